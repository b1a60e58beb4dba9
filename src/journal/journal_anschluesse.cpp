/*
 * Keeps the chosen ship route's state in step and owns the shared hook table.
 */
#include "journal/journal_anschluesse.h"

#include "core/aenderungs_meldungen.h"

namespace Routenbearbeitung {

void waehle_rs_routen_zeile(qint64 zeile)
{
    w_rs_routen_auswahl_zeile = zeile;
    // Rows count from 1, routes from 0: row 3 is route 2.
    w_akt_rs_route = zeile - 1;
    emit aenderungs_meldungen::routen().rs_zeile_gewaehlt(zeile);
}

}

namespace Grund_funktionen {

journal_anschluesse& anschluesse()
{
    static journal_anschluesse verbindungen; // kein Modulzustand: hook table, set once at start
    return verbindungen;
}

}
