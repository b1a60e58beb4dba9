#pragma once
// The program's central window: the frame of the main tab strip. It holds the status strip at the
// top, the tab strip with its page panel, the error line and version label at the bottom, and the
// program's central timers; each timer is created stopped, and the code that needs it starts it.
//
// Each tab is a page class of its own (bgs_seite, missionen_seite, exploration_seite,
// cmdr_daten_seite, routen_seite, daten_seite) that owns its control table, its controls and its
// slots. The frame builds its table (haupt_fenster_layout.cpp), lets each page take its place in
// the panel, then builds the strip above them.

#include "ui/app/fenster_zugang.h"
#include "ui/gemeinsam/fenster_bauer.h"

#include <QDateTime>

#include <memory>

class QLabel;
class QStackedWidget;
class QTimer;
class QToolButton;
class bgs_seite;
class cmdr_daten_seite;
class daten_seite;
class exploration_seite;
class missionen_seite;
class routen_seite;
class segment_knopf;
class tab_leiste;

// The frame's controls, with their type and the events the frame handles.
// clang-format off
#define HAUPT_FENSTER_ELEMENTE(X, S) \
    X(QLabel, la_fehleranzeige, "") \
    X(QTimer, timer_LB_aufdatieren, "") \
    X(QTimer, timer_tick_ueberwachung, "") \
    X(QTimer, timer_Starte_programm, "") \
    X(QLabel, Label6, "") \
    X(QTimer, timer_periodische_tickauswertung, "") \
    X(QLabel, la_anzeige_status, "") \
    X(QTimer, timer_lade_zusatz_daten, "") \
    X(QTimer, timer_resizing_at_start, "") \
    X(QLabel, Label14, "") \
    X(QLabel, la_game_time, "") \
    X(QTimer, timer_loesche_fehleranzeige, "Action") \
    X(QLabel, Label17, "") \
    X(QLabel, la_akt_cmdr, "") \
    X(QLabel, Label15, "") \
    X(QLabel, Label18, "") \
    X(QLabel, La_anzeige_letztes_event, "") \
    X(QLabel, Label19, "") \
    X(QLabel, la_akt_event_zeit, "") \
    X(QTimer, timer_datiere_datenbank_auf, "") \
    X(QLabel, la_neuer_tick, "") \
    X(QToolButton, BevelButton1, "") \
    X(QLabel, la_fc_jump_anzeige, "") \
    X(QTimer, Timer_lade_statusdaten, "") \
    X(QLabel, la_cmdr_position, "") \
    X(tab_leiste, tp_main_tab, "") \
    X(QStackedWidget, tp_main_tab_pp, "") \
    X(segment_knopf, tp_main_tab_sb, "") \
    X(QToolButton, bb_zentraler_tab, "")
// clang-format on

class Haupt_fenster : public haupt_fenster_basis {
    Q_OBJECT
public:
    explicit Haupt_fenster(QWidget* parent = nullptr);
    ~Haupt_fenster() override;

    void setze_tab_leiste_aktiv(bool aktiv) override;
    void starte_start_timer() override;

    // A control of the frame or of a page by its name; a member of a control set as
    // "name[index]". nullptr when unknown.
    QObject* element(const QString& name) const;
    template <class T> T* element_als(const QString& name) const { return qobject_cast<T*>(element(name)); }
    // The content area that holds all controls; its coordinates are the tables' coordinates.
    QWidget* inhalt() const { return m_inhalt; }
    // The failures of the building of the frame and its pages; empty when all were built.
    QString bau_fehler() const;
    // The events of the frame's and all pages' tables that reach no slot yet ("control_event").
    QStringList offene_ereignisse() const;
    // The frame's own events that reach no slot (its timers are driven by haupt_fenster_ablauf).
    const QStringList& eigene_offene_ereignisse() const;
    const QStringList& eigene_wartende_ereignisse() const;

    // Whether the main tab strip is enabled, that is the data are loaded and no long job runs.
    bool tab_leiste_aktiv() const;

    // The pages of the main tab strip.
    bgs_seite* seite_bgs() const { return m_bgs; }
    missionen_seite* seite_missionen() const { return m_missionen; }
    exploration_seite* seite_exploration() const { return m_exploration; }
    cmdr_daten_seite* seite_cmdr_daten() const { return m_cmdr_daten; }
    routen_seite* seite_routen() const { return m_routen; }
    daten_seite* seite_daten() const { return m_daten; }

#define HAUPT_FENSTER_MITGLIED(typ, name, ereignisse) typ* name = nullptr;
    HAUPT_FENSTER_ELEMENTE(HAUPT_FENSTER_MITGLIED, HAUPT_FENSTER_MITGLIED)
#undef HAUPT_FENSTER_MITGLIED

    bool flag_button_test = false;

public slots:
    // Empties the error line once 30 seconds have passed since the last error text.
    void timer_loesche_fehleranzeige_Action();

private:
    void Layout();
    void CreateControls();
    // The Opening texts of the frame's labels.
    void anzeigen_oeffnen();
    void zeige_fehler(const QString& text);
    // The error line from the texts on it and the tick sources' notice, and its tool tip.
    void fehlerzeile_zeigen();

    QWidget* m_inhalt = nullptr;
    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_bau_fehler;
    QDateTime m_letzter_fehler;
    // The error texts told since the line last emptied, oldest first: the newest stands first
    // on the line, the others are counted there. Until the line's 30 seconds are over.
    QStringList m_fehler_texte;
    // Every error text of the last minutes with its time, oldest first, for the tool tip.
    struct fehler_eintrag {
        QDateTime zeit;
        QString text;
        QString zeit_text; // its local time as the tool tip shows it, written once
    };
    QList<fehler_eintrag> m_fehler_verlauf;
    bgs_seite* m_bgs = nullptr;
    missionen_seite* m_missionen = nullptr;
    exploration_seite* m_exploration = nullptr;
    cmdr_daten_seite* m_cmdr_daten = nullptr;
    routen_seite* m_routen = nullptr;
    daten_seite* m_daten = nullptr;
};
