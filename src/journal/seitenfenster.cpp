#include "journal/seitenfenster.h"

#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"

namespace zvf = zentrale_variablen_festlegungen;

namespace Seitenfenster {

steuerung& fenster_steuerung()
{
    static steuerung s; // kein Modulzustand: holds only connections, the open flags are logic state
    return s;
}

QString name(fenster f)
{
    switch (f) {
    case fenster::kompass: return QStringLiteral("kompass_Window");
    case fenster::missions_waren: return QStringLiteral("missions_waren_im_markt");
    case fenster::bio_daten_planet: return QStringLiteral("Bio_daten_planet");
    case fenster::prospektor: return QStringLiteral("Anzeige_prospektor");
    case fenster::kolonisation: return QStringLiteral("kolonisations_fenster");
    case fenster::mat_anzeige_kolonisation: return QStringLiteral("Mat_anzeige_kolonisation");
    case fenster::missions_fenster: return QStringLiteral("Missions_fenster");
    case fenster::faellige_missionen: return QStringLiteral("startanzeige_faellige_missionen");
    case fenster::fraktion: return QStringLiteral("Fraktionswindow");
    case fenster::fc_routen: return QStringLiteral("fc_RoutenWindow");
    case fenster::weg_punkt_aufnehmen: return QStringLiteral("weg_punkt_aufnehmen");
    case fenster::hval_explorer: return QStringLiteral("HighValExplorer");
    case fenster::bios_im_system: return QStringLiteral("Bios_im_System");
    }
    return {};
}

bool& offen(fenster f)
{
    switch (f) {
    case fenster::kompass: return Routenbearbeitung::flag_kompass_window_open;
    case fenster::missions_waren: return zvf::flag_window_waren_vorh_open;
    case fenster::bio_daten_planet: return zvf::flag_bio_daten_planet_open;
    case fenster::prospektor: return zvf::flag_prospector_anzeige_open;
    case fenster::kolonisation: return Kolonisation::flag_fenster_kolonisation_open;
    case fenster::mat_anzeige_kolonisation: return Kolonisation::flag_fenster_kolonisation_mat_anz_open;
    case fenster::missions_fenster: return zvf::flag_missions_fenster_offen;
    case fenster::faellige_missionen: return zvf::flag_start_anz_fael_mis_open;
    case fenster::fraktion: return zvf::flag_fraktionswindow_offen;
    case fenster::fc_routen: return Routenbearbeitung::flag_fc_routen_window_open;
    case fenster::weg_punkt_aufnehmen: return zvf::flag_pos_wdw_uebern_open;
    case fenster::hval_explorer: return zvf::flag_hval_window_open;
    case fenster::bios_im_system: return zvf::flag_bios_im_system_open;
    }
    return Routenbearbeitung::flag_kompass_window_open;
}

void schliesse_wenn_offen(fenster f)
{
    bool& flag = offen(f);
    if (!flag)
        return;
    emit fenster_steuerung().schliessen(f);
    flag = false;
}

void zeige(fenster f, qint64 oben, qint64 links, qint64 breite)
{
    emit fenster_steuerung().oeffnen(f, oben, links, breite);
    offen(f) = true;
}

void starte_bio_fenster_schliess_timer() { emit fenster_steuerung().bio_schliess_timer_starten(); }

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
