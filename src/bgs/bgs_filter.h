#pragma once
// The faction and star-system filters of the BGS page: two check lists (a row per faction or
// system of the shown tick, its mark meaning "shown"), the all-factions, all-systems and
// preferred-factions boxes, and the deferred check-setter that reads a list's marks a moment
// after a press. The page owns one of these and mirrors it onto its controls; the selection
// texts `e_akt_gew_fraktionen` and `e_akt_gew_systeme` are the shared ones.
//
// The boxes' enabled state is part of the protocol: the result display disables them while it
// sets their values, and a change that arrives while a box is disabled does no work. Names are
// matched as whole names (a faction "Beta" is not the preferred "Beta Union").

#include "bgs/bgs_auswertung.h"

#include <QList>
#include <QString>
#include <QStringList>

class bgs_filter {
public:
    struct liste {
        QStringList namen;
        QList<bool> haken;
    };
    // What a box change asks of the page.
    enum class folge { nichts, check_setzer_starten, ergebnisse_leeren, neu_darstellen };

    liste fraktionen;
    liste systeme;
    bool cb_fraktionen = false;
    bool cb_sternensysteme = true;
    bool cb_bevorzugte_fraktionen_anzeigen = false;
    // Enabled states of the three boxes (all off until the first result display ends).
    bool cb_fraktionen_aktiv = false;
    bool cb_sternensysteme_aktiv = false;
    bool cb_bevorzugte_aktiv = false;
    bool cb_fraktionen_aufdatierungs_flag = true;
    bool cb_sternensysteme_aufdatierungs_flag = true;
    // The pending press: 0 none, 1 the faction list, 2 the system list; and its row.
    qint64 lb_check_schalter = 0;
    qint64 lb_check_row = 0;

    // A press on a row of list 1 (factions) or 2 (systems): the check-setter is to run.
    void zelle_gedrueckt(qint64 schalter, qint64 zeile);
    // The check-setter's run; the results are to be drawn anew afterwards.
    void check_setzer();
    folge cb_fraktionen_geaendert(bool wert);
    folge cb_sternensysteme_geaendert(bool wert);
    folge cb_bevorzugte_geaendert(bool wert);

    // The result display of `tick` (null: none) with the filters applied, rows by system and
    // faction; `neu` shows the whole tick and resets the filters. Refills both lists from the
    // tick, the marked names first (also those the tick lacks), and leaves the boxes enabled with
    // both update flags set.
    QList<Grund_funktionen::bgs_ergebnis_zeile> darstellen(const ed_tick_ergebnis* tick, bool neu);

    // The caption texts of the two all boxes for their present values.
    QString cb_fraktionen_text() const;
    QString cb_sternensysteme_text() const;
};
