#include "journal/bio_planet_fenster.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_body.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/ucc_suche.h"

namespace Grund_funktionen {

namespace zvf = zentrale_variablen_festlegungen;

void oeffne_datiere_bio_daten_fenster_auf(qint64 body_id)
{
    if (!zvf::flag_zeige_bio_dat_auf_planet)
        return;
    ed_body_ptr body;
    if (body_id >= 0)
        body = Suchen::suche_planet_in_aktuellen_uc_daten(-1, -1, body_id);
    auto& meldungen = aenderungs_meldungen::erkundung();
    if (body && !body->e_bio_spzies.isEmpty()) {
        // The window opens only beside the interesting-planets window; the open flag is the
        // window's own, set when it has opened.
        const bool oeffnen = !zvf::flag_bio_daten_planet_open && zvf::flag_hval_window_open;
        if (oeffnen || zvf::flag_bio_daten_planet_open)
            emit meldungen.bio_daten_planet_zeigen(body, oeffnen);
    } else if (zvf::flag_bio_daten_planet_open) {
        emit meldungen.bio_daten_planet_schliessen_vormerken();
    }
}

}
