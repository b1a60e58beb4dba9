#pragma once
// The logic's door to the windows.
//
// Logic never includes a widget header. Whatever it needs of a window (redraw a list, the error
// line, whether a side window is open, the value of a control) it asks through this class;
// messages, questions, dialogs, clipboard, speech and sounds go through `plattform_dienste`.
// Every method has a harmless default, so logic runs without any window; the program installs
// its real implementation at start and tests install a recording fake.
//
// Every default implementation reports itself through `aufruf` (and questions through
// `antwort`), so a recording fake sees each call without overriding each method.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class ed_systeme;

class ui_schnittstelle {
public:
    virtual ~ui_schnittstelle() = default;

    // ---- generic hooks: a fake records here ----
    virtual void aufruf(const QString& name, const QVariantList& argumente) { Q_UNUSED(name) Q_UNUSED(argumente) }
    virtual QVariant antwort(const QString& name, const QVariantList& argumente, const QVariant& vorgabe)
    {
        Q_UNUSED(name) Q_UNUSED(argumente)
        return vorgabe;
    }

    // ---- error line ----
    // Writes the text into the main window's error line and restarts the timer that clears it.
    // While no main window exists the text is dropped.
    virtual void fehler_anzeige(const QString& text) { aufruf(QStringLiteral("fehler_anzeige"), {text}); }

    // ---- main window redraws (called by the logic after it changed data) ----
    virtual void stelle_akt_missionen_dar() { aufruf(QStringLiteral("stelle_akt_missionen_dar"), {}); }
    virtual void stelle_beendete_missionen_dar() { aufruf(QStringLiteral("stelle_beendete_missionen_dar"), {}); }
    virtual void stelle_tick_ergebnisse_dar() { aufruf(QStringLiteral("stelle_tick_ergebnisse_dar"), {}); }
    virtual void stelle_akt_system_daten_dar() { aufruf(QStringLiteral("stelle_akt_system_daten_dar"), {}); }
    // Mission lists: `index` 0 or more adds the row of that entry of the active (finished)
    // missions, below 0 rebuilds the list; `sofort` repaints at once. Removes the active
    // mission's row whose tag is `mission_id`.
    virtual void stelle_akt_missionen_dar_ab(qint64 index, bool sofort)
    {
        aufruf(QStringLiteral("stelle_akt_missionen_dar_ab"), {index, sofort});
    }
    virtual void stelle_beendete_missionen_dar_ab(qint64 index)
    {
        aufruf(QStringLiteral("stelle_beendete_missionen_dar_ab"), {index});
    }
    virtual void loesche_aktive_mission_aus_darstellung(qint64 mission_id)
    {
        aufruf(QStringLiteral("loesche_aktive_mission_aus_darstellung"), {mission_id});
    }
    // The voucher summary and the commander data view of the main window (when it exists).
    virtual void stelle_kgb_cB_uc_dar() { aufruf(QStringLiteral("stelle_kgb_cB_uc_dar"), {}); }
    virtual void cmdr_raw_data_darstellen() { aufruf(QStringLiteral("cmdr_raw_data_darstellen"), {}); }
    // Side window of mission goods in the market: open it at top, left and width; refill it
    // with "cells//details" lines (restarts its self-closing timer).
    virtual void missions_waren_im_markt_zeigen(qint64 oben, qint64 links, qint64 breite)
    {
        aufruf(QStringLiteral("missions_waren_im_markt_zeigen"), {oben, links, breite});
    }
    virtual void missions_waren_im_markt_datiere_anzeigen_auf(const QStringList& zeilen)
    {
        aufruf(QStringLiteral("missions_waren_im_markt_datiere_anzeigen_auf"), {zeilen});
    }

    // The main window's status label, redrawn at once.
    virtual void zeige_status(const QString& text) { aufruf(QStringLiteral("zeige_status"), {text}); }

    // ---- journal files, start-up read-in and program end ----
    // The status strip's last event name and its time text.
    virtual void zeige_letztes_event(const QString& name, const QString& zeit)
    {
        aufruf(QStringLiteral("zeige_letztes_event"), {name, zeit});
    }
    // Start-up read-in: stop the live evaluation and open the first-start window instead.
    virtual void stoppe_periodische_auswertung() { aufruf(QStringLiteral("stoppe_periodische_auswertung"), {}); }
    virtual void zeige_erster_start_fenster() { aufruf(QStringLiteral("zeige_erster_start_fenster"), {}); }
    // Start-up read-in done: the main tabs, the tick results of one tick (`alle`: every faction
    // and system), the evaluation buttons, the stored preselections, the tick watch and the
    // goods categories.
    virtual void setze_haupt_tabs_aktiv(bool aktiv) { aufruf(QStringLiteral("setze_haupt_tabs_aktiv"), {aktiv}); }
    virtual void stelle_tick_ergebnisse_dar_fuer(qint64 tick_index, bool alle)
    {
        aufruf(QStringLiteral("stelle_tick_ergebnisse_dar_fuer"), {tick_index, alle});
    }
    virtual void setze_auswertungs_knoepfe_aktiv(bool aktiv)
    {
        aufruf(QStringLiteral("setze_auswertungs_knoepfe_aktiv"), {aktiv});
    }
    virtual void datiere_vorauswahl_auf() { aufruf(QStringLiteral("datiere_vorauswahl_auf"), {}); }
    virtual void starte_tick_ueberwachung() { aufruf(QStringLiteral("starte_tick_ueberwachung"), {}); }
    virtual void belege_waren_kategorien() { aufruf(QStringLiteral("belege_waren_kategorien"), {}); }
    // Whether the main window's box for the separate missions window is ticked; `vorgabe`
    // while there is no main window.
    virtual bool extra_missions_fenster_gewaehlt(bool vorgabe)
    {
        return antwort(QStringLiteral("extra_missions_fenster_gewaehlt"), {}, vorgabe).toBool();
    }
    // The commander pop-ups of the main window and, while it is open, of the colonisation window.
    virtual void cmdr_pop_up_aufdatieren() { aufruf(QStringLiteral("cmdr_pop_up_aufdatieren"), {}); }
    // Colonisation window, only while it is open with a project selected: carrier and ship
    // loading as of `zeit` (0: in any case) for commander `cmdr_index`.
    virtual void kolonisation_beladung_auffrischen(qint64 zeit, qint64 cmdr_index)
    {
        aufruf(QStringLiteral("kolonisation_beladung_auffrischen"), {zeit, cmdr_index});
    }
    // Colonisation window, only while it is open: mark the goods of the current market anew.
    virtual void kolonisation_market_kennzeichen() { aufruf(QStringLiteral("kolonisation_market_kennzeichen"), {}); }
    // Colonisation window: the current commander's cargo capacity changed as of `zeit`.
    virtual void kolonisation_ladungskapazitaet_geaendert(qint64 zeit, qint64 cmdr_index)
    {
        aufruf(QStringLiteral("kolonisation_ladungskapazitaet_geaendert"), {zeit, cmdr_index});
    }
    // ---- side windows closed by journal events ----
    // Closes the side window of that name ("kompass_Window", "missions_waren_im_markt",
    // "Bio_daten_planet", "Anzeige_prospektor", "kolonisations_fenster"). The logic calls it only
    // while the window's open flag is set.
    virtual void schliesse_seitenfenster(const QString& name)
    {
        aufruf(QStringLiteral("schliesse_seitenfenster"), {name});
    }
    // Starts the planet bio window's close timer for one run; the window closes when it fires.
    virtual void starte_bio_fenster_schliess_timer() { aufruf(QStringLiteral("starte_bio_fenster_schliess_timer"), {}); }
    // The main window's text area of the data tab: its text, and emptying it.
    virtual QString text_darstellung()
    {
        return antwort(QStringLiteral("text_darstellung"), {}, QString()).toString();
    }
    virtual void leere_text_darstellung() { aufruf(QStringLiteral("leere_text_darstellung"), {}); }
    // Developer window trace area `bereich`: append a text, or replace its whole text.
    virtual void interne_daten_anhaengen(int bereich, const QString& text)
    {
        aufruf(QStringLiteral("interne_daten_anhaengen"), {bereich, text});
    }
    virtual void interne_daten_ersetzen(int bereich, const QString& text)
    {
        aufruf(QStringLiteral("interne_daten_ersetzen"), {bereich, text});
    }
    // Ship-route page: the selected row of the route pop-up (row 0 is "none"), choosing a row or
    // the route with an id, the two check boxes "akt. Nav-Route laden und darstellen" and
    // "Route wird ausgeführt", rebuilding the route pop-ups and showing the chosen route.
    virtual qint64 rs_routen_auswahl_zeile()
    {
        return antwort(QStringLiteral("rs_routen_auswahl_zeile"), {}, qint64(0)).toLongLong();
    }
    virtual void waehle_rs_routen_zeile(qint64 zeile) { aufruf(QStringLiteral("waehle_rs_routen_zeile"), {zeile}); }
    virtual void waehle_rs_route_mit_id(qint64 id) { aufruf(QStringLiteral("waehle_rs_route_mit_id"), {id}); }
    virtual bool nav_route_darstellen(bool vorgabe)
    {
        return antwort(QStringLiteral("nav_route_darstellen"), {}, vorgabe).toBool();
    }
    virtual void setze_nav_route_darstellen(bool an) { aufruf(QStringLiteral("setze_nav_route_darstellen"), {an}); }
    virtual void setze_route_ist_aktiv(bool an) { aufruf(QStringLiteral("setze_route_ist_aktiv"), {an}); }
    virtual void datiere_routen_auswahl_auf(qint64 route, qint64 auswahl)
    {
        aufruf(QStringLiteral("datiere_routen_auswahl_auf"), {route, auswahl});
    }
    virtual void stelle_route_dar() { aufruf(QStringLiteral("stelle_route_dar"), {}); }
    // Factions window: whether it is open with "Liste als Route abfliegen" ticked.
    virtual bool fraktions_route_ausfuehren()
    {
        return antwort(QStringLiteral("fraktions_route_ausfuehren"), {}, false).toBool();
    }
    // BGS tab's tick pop-up: refill it from the tick list (ticks of the last seven days, newest
    // first, selection left to the caller), its selected row (-1 none), its number of rows, the
    // text of one row, and selecting a row (-1: none).
    virtual void tick_pop_up_belegen() { aufruf(QStringLiteral("tick_pop_up_belegen"), {}); }
    virtual qint64 tick_pop_up_auswahl()
    {
        return antwort(QStringLiteral("tick_pop_up_auswahl"), {}, qint64(-1)).toLongLong();
    }
    virtual qint64 tick_pop_up_anzahl()
    {
        return antwort(QStringLiteral("tick_pop_up_anzahl"), {}, qint64(0)).toLongLong();
    }
    virtual QString tick_pop_up_text(qint64 zeile)
    {
        return antwort(QStringLiteral("tick_pop_up_text"), {zeile}, QString()).toString();
    }
    virtual void waehle_tick_pop_up_zeile(qint64 zeile) { aufruf(QStringLiteral("waehle_tick_pop_up_zeile"), {zeile}); }
    // Recomputes missions and tick results of the last seven days from the journal files
    // (`alle` true: everything) and redraws the displays.
    virtual void ticks_neu_berechnen(bool alle) { aufruf(QStringLiteral("ticks_neu_berechnen"), {alle}); }
    // The main window's notice of a new tick: sets its text, shows it and redraws it at once.
    virtual void zeige_neuer_tick(const QString& text) { aufruf(QStringLiteral("zeige_neuer_tick"), {text}); }
    // Developer window: the text of extra-data field `feld` (0 or 1); empty while it is closed.
    virtual QString interne_daten_zusatzdaten(int feld)
    {
        return antwort(QStringLiteral("interne_daten_zusatzdaten"), {feld}, QString()).toString();
    }

    // ---- ship state and station windows ----
    // Routes page, carrier route list `lb_fc_route`: clears the reached mark of one row; and
    // carries the mark of one row to the rows before it, copies the marks into the followed
    // carrier route and sets its next jump target.
    virtual void fc_route_haken_loeschen(qint64 zeile) { aufruf(QStringLiteral("fc_route_haken_loeschen"), {zeile}); }
    virtual void checke_fc_routen_haken(qint64 zeile) { aufruf(QStringLiteral("checke_fc_routen_haken"), {zeile}); }
    // Routes page: the carrier fuel-planning fields for that commander's carrier (`modus` -2:
    // after new carrier statistics).
    virtual void belege_tritium_werte(qint64 modus, qint64 cmdr_index)
    {
        aufruf(QStringLiteral("belege_tritium_werte"), {modus, cmdr_index});
    }
    // Commander-data page: the selected row of the category pop-up (0: the first row) and that
    // row's category code ("FCL": the carrier-cargo editor); refilling the carrier-cargo editor.
    virtual qint64 cmdr_daten_auswahl_zeile()
    {
        return antwort(QStringLiteral("cmdr_daten_auswahl_zeile"), {}, qint64(0)).toLongLong();
    }
    virtual QString cmdr_daten_auswahl_kennung()
    {
        return antwort(QStringLiteral("cmdr_daten_auswahl_kennung"), {}, QString()).toString();
    }
    virtual void belege_mit_fc_beladung() { aufruf(QStringLiteral("belege_mit_fc_beladung"), {}); }
    // Colonisation window, called only while it is open: its carrier-loading list for that
    // commander's carrier as of `zeit`.
    virtual void kolonisation_belege_mit_fc_beladung(qint64 zeit, qint64 cmdr_index)
    {
        aufruf(QStringLiteral("kolonisation_belege_mit_fc_beladung"), {zeit, cmdr_index});
    }

    // ---- arrival, docking and position ----
    // Shows the side window of that name ("kompass_Window"), creating it when it does not exist.
    virtual void oeffne_seitenfenster(const QString& name) { aufruf(QStringLiteral("oeffne_seitenfenster"), {name}); }
    // Planet-route page: selects row `zeile` of the route pop-up (row k + 1 is planet route k,
    // row 0 "no route"); the pop-up's own selection handling shows that route.
    virtual void waehle_wp_routen_zeile(qint64 zeile) { aufruf(QStringLiteral("waehle_wp_routen_zeile"), {zeile}); }
    // Ship-route list `lb_rs_route`: ticks the reached box of row `zeile`; and carries the mark
    // of one row to the rows before it, into the followed route's jumps and its next target.
    virtual void setze_rs_route_haken(qint64 zeile) { aufruf(QStringLiteral("setze_rs_route_haken"), {zeile}); }
    virtual void checke_rs_routen_haken(qint64 zeile) { aufruf(QStringLiteral("checke_rs_routen_haken"), {zeile}); }
    // Factions window, open with "Liste als Route abfliegen" ticked: ticks the system just
    // reached in its system list and puts the first unticked system on the clipboard.
    virtual void fraktions_naechstes_sprungsystem(const QString& system)
    {
        aufruf(QStringLiteral("fraktions_naechstes_sprungsystem"), {system});
    }
    // Exploration tab: the current system's unsold cartographic data (`stelle_akt_system_daten_dar`
    // above shows the view without a system).
    virtual void stelle_akt_system_daten_dar_mit(const std::shared_ptr<ed_systeme>& system)
    {
        aufruf(QStringLiteral("stelle_akt_system_daten_dar_mit"), {QVariant::fromValue(system)});
    }
};

// The installed implementation; a default one with harmless answers until something is installed.
ui_schnittstelle& ui();
// Installs `neu` (not owned; nullptr restores the default). Returns the previous one.
ui_schnittstelle* setze_ui(ui_schnittstelle* neu);
