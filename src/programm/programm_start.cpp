#include "programm/programm_start.h"

#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_bio_daten.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_referenz.h"
#include "journal/event_auswertung.h"
#include "store/routen_auswahl.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "store/start_meldungen.h"

namespace zvf = zentrale_variablen_festlegungen;
namespace rb = Routenbearbeitung;

namespace Programm_start {

namespace {

// Every 300 scheduler ticks (5 s) while the compass option is on.
constexpr qint64 k_statusdaten_takt = 300;

using bio_datei = Bio_referenz::vorgefertigte_datei;

// Merges the prepared bio reference, only adding what the tables lack: the data-folder check
// has read it already, and the values the first start's journals taught since (a sale teaches
// its value at its first read only) stay. A file that is there but cannot be read is told with
// its reason at once; a missing one only by the bio check, as the reference is optional.
bio_datei bio_referenz_laden()
{
    bio_datei datei;
    try {
        datei = Bio_referenz::lade_vorgefertigte_bio_datei(true);
    } catch (const std::exception& e) {
        datei = {bio_datei::art::unlesbar, {}, QString::fromUtf8(e.what())};
    }
    if (datei.ergebnis == bio_datei::art::unlesbar) {
        const QString was = datei.datei.isEmpty()
            ? QStringLiteral("Die Bio-Referenzdaten konnten nicht übernommen werden")
            : QStringLiteral("Die Bio-Referenzdatei \"%1\" ist nicht lesbar").arg(datei.datei);
        Grund_funktionen::melde_fehler(korvane_programm(), was, datei.grund);
    }
    return datei;
}

void bio_pruefen(const bio_datei& datei)
{
    const auto& bios = zvf::cl_liste_aller_gef_bios;
    if (!bios.isEmpty() && bios.front() && bios.front()->id >= 100)
        return;
    // A file that is there but unreadable is not called missing.
    const QString erklaerung = datei.ergebnis != bio_datei::art::unlesbar
        ? QStringLiteral("Es muss im Programmordner die Datei VYK_bio_Daten.txt/bak vorhanden sein, "
                         "ohne diese ist eine Vorhersage nicht möglich")
        : (datei.datei.isEmpty() ? QStringLiteral("Die Bio-Referenzdaten sind nicht lesbar")
                                 : QStringLiteral("Die Datei \"%1\" ist nicht lesbar").arg(datei.datei))
            + QStringLiteral(": ") + datei.grund + QStringLiteral(" Ohne sie ist eine Vorhersage nicht möglich.");
    // A dialog, not the error line: the first start's next texts would cover it at once, and the
    // prediction stays off for good until the file is there.
    const QString meldung = QStringLiteral("Es wurden keine gültigen Biodaten für die Voraussagen von Bio`s ofrt "
                                           "keine Bio-Id's gefunden\r\nDie Vorhersage wird deaktiviert");
    qCWarning(korvane_programm).noquote() << meldung << erklaerung;
    dienste().piep();
    dienste().hinweis_weiter(meldung, erklaerung);
    zvf::flag_keine_bio_daten_zum_ermitteln = true;
    zvf::flag_einst_bio_daten_ermitteln_erlaubt = false;
}

void erster_start_abschliessen()
{
    const bio_datei bio = bio_referenz_laden();
    // Saved before the recompute begins: it empties the missions and results at once and fills
    // them in steps after this start has returned, so a save after it would write an almost
    // empty week. The recompute's end is saved with the program's end.
    zvf::flag_alle_daten_speichern = true;
    Datei_ein_und_ausgabe::speichere_alle_daten_im_hintergrund();
    Periodische_auswertung::jobs.ticks_neu_berechnen(true);
    Grund_funktionen::datiere_kgb_cB_uc_auf();
    Grund_funktionen::zeige_status(Grund_funktionen::e_game_mode);
    emit aenderungs_meldungen::ticks().neuer_tick(QString());
    bio_pruefen(bio);
}

}

lade_ergebnis alle_daten_laden()
{
    lade_ergebnis ergebnis = Datei_ein_und_ausgabe::lade_alle_daten();
    if (Datei_ein_und_ausgabe::flag_speichern_gesperrt) {
        ergebnis.ergebnis = lade_ergebnis::art::unlesbar;
        if (ergebnis.meldung.isEmpty())
            ergebnis.meldung = Datei_ein_und_ausgabe::e_lesefehler_meldung;
    } else if (zvf::flag_erster_start) {
        ergebnis.ergebnis = lade_ergebnis::art::erster_start;
    }
    return ergebnis;
}

int start_tab_index(qint64 einstellung)
{
    return int(einstellung < 10 ? einstellung : einstellung - 10);
}

start_anzeige timer_Starte_programm_Action(const std::function<void()>& datei_ueberwachung)
{
    Periodische_auswertung::beschaeftigt_sperre sperre;
    start_anzeige anzeige;
    Grund_funktionen::zeige_status(QStringLiteral("Starte Programm"));
    QString pfad = Datei_ein_und_ausgabe::e_gamefolder_pfad;
    if (!pfad.endsWith(Grund_funktionen::e_datei_trenner))
        pfad += Grund_funktionen::e_datei_trenner;
    zvf::e_status_datei_pfad = pfad + QStringLiteral("Status.json");

    if (zvf::flag_erster_start) {
        zvf::flag_erster_start = false;
        anzeige.erster_start_lauf = true;
        // The first start read only the program's copies, before the user chose the data folder.
        Datei_ein_und_ausgabe::lade_katalog_und_spieltexte();
        // The read-on below takes the start window's journals from their first lines again, all
        // of which the first start has just read: the newest second is in the records in full,
        // also its lines in a journal other than the one whose line the stamp names (a login
        // again within that second begins a new journal).
        Event_auswertung::cmdr_stand_als_gelesen_merken();
    } else {
        anzeige.laden = alle_daten_laden();
    }
    datei_ueberwachung();
    zvf::f_start_flag = false;
    emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
    anzeige.bevorzugte_fraktionen = !zvf::e_gewaehlte_fraktionen.isEmpty();
    if (anzeige.erster_start_lauf) {
        erster_start_abschliessen();
        anzeige.einstellungen_zeigen = true;
    }

    if (zvf::flag_einst_zeige_start_anz_fael_mis && !Event_auswertung::c_aktive_missionen.isEmpty())
        Periodische_auswertung::flag_startanz_fael_mis_oeffnen = true;
    const qint64 tab = zvf::w_einst_tab_bei_programmstart;
    anzeige.start_tab = start_tab_index(tab);
    if (tab == 11) {
        anzeige.missionen_alle_cmdrs = true;
        zvf::flag_start_tab_wahl = true;
    }
    anzeige.kompass = rb::flag_einst_zeige_kompassfenster;
    if (anzeige.kompass) {
        rb::m_timer_diff_lade_statusdaten = k_statusdaten_takt;
        rb::flag_timer_lade_statudaten_an = true;
    }
    anzeige.hval_fenster = zvf::flag_einst_zeige_hval;
    anzeige.missions_fenster = zvf::flag_zeige_missions_fenster;
    rb::cmdr_aktive_routen_checken();

    // A start that turned into a first start, or that found a data file it could not read,
    // leaves saving off: what is in memory is not the whole of what is on disk.
    if (!zvf::flag_erster_start && anzeige.laden.ergebnis == lade_ergebnis::art::ok)
        zvf::flag_alle_daten_speichern = true;
    return anzeige;
}

void start_meldungen_zeigen()
{
    if (!Datei_ein_und_ausgabe::start_msg_zu_zeigen())
        return;
    dienste().piep();
    dienste().hinweis_weiter(zvf::e_start_msg.join(QStringLiteral("\r\n")), {}, plattform_dienste::hinweis_art::notiz);
}

}
