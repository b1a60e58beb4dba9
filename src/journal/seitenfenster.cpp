#include "journal/seitenfenster.h"

#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/live_stand.h"

namespace Seitenfenster {

void kein_fenster(fenster f) { qFatal("Seitenfenster: %d ist kein Fenster", int(f)); }

steuerung& fenster_steuerung()
{
    static steuerung s; // kein Modulzustand: holds only connections, the open flags are logic state
    return s;
}

QString name(fenster f) { return QString::fromLatin1(daten(f).name); }

bool& offen(fenster f) { return *daten(f).offen; }

void schliesse_wenn_offen(fenster f)
{
    bool& flag = offen(f);
    if (!flag)
        return;
    // A line replayed by a way of reading run during play closes the window for its evaluation
    // only: the player's window stays.
    if (!Live_stand::nur_fuer_die_auswertung_schliessen(f))
        emit fenster_steuerung().schliessen(f);
    flag = false;
}

void zeige(fenster f, qint64 oben, qint64 links, qint64 breite)
{
    emit fenster_steuerung().oeffnen(f, oben, links, breite);
    offen(f) = true;
}

void starte_bio_fenster_schliess_timer()
{
    // Asked by a replayed line: the window belongs to the game being played.
    if (Live_stand::beiseite())
        return;
    emit fenster_steuerung().bio_schliess_timer_starten();
}

void missions_waren_im_markt_datiere_anzeigen_auf(const QStringList& zeilen)
{
    emit fenster_steuerung().missions_waren_zeilen(zeilen);
}

void kolonisation_market_kennzeichnen()
{
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().market_kennzeichnen();
}

}
