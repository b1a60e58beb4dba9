#include "ui/app/platzhalter_fenster.h"

#include "ui/app/main_menu_bar.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

platzhalter_haupt_fenster::platzhalter_haupt_fenster(QWidget* parent) : haupt_fenster_basis(parent)
{
    setWindowTitle(QStringLiteral("Korvane: Hauptfenster"));
    setMinimumSize(970, 590);
    resize(970, 590);
    setMenuBar(MainMenuBar::instanz());

    // The status strip's upper rows, the tab strip and the error line; the behaviour comes from
    // `haupt_fenster_ablauf`, which finds them by name.
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    auto* zeilen = new QGridLayout();
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    la_anzeige_status = label("la_anzeige_status");
    la_fehleranzeige = label("la_fehleranzeige");
    zeilen->addWidget(new QLabel(QStringLiteral("Zeit im Spiel:"), this), 0, 0);
    zeilen->addWidget(label("la_game_time"), 0, 1);
    zeilen->addWidget(label("la_neuer_tick"), 0, 3);
    zeilen->addWidget(new QLabel(QStringLiteral("Aktueller Cmdr:"), this), 1, 0);
    zeilen->addWidget(label("la_akt_cmdr"), 1, 1);
    zeilen->addWidget(label("La_anzeige_letztes_event"), 1, 2);
    zeilen->addWidget(label("la_akt_event_zeit"), 1, 3);
    zeilen->addWidget(new QLabel(QStringLiteral("Position:"), this), 2, 0);
    zeilen->addWidget(label("la_cmdr_position"), 2, 1, 1, 3);
    spalte->addLayout(zeilen);

    tp_main_tab = new QTabWidget(mitte);
    tp_main_tab->setObjectName(QStringLiteral("tp_main_tab"));
    // The tab widget's own bar and page stack are the strip's segments and pages.
    tp_main_tab->tabBar()->setObjectName(QStringLiteral("tp_main_tab_sb"));
    for (int i = 0; i < 6; ++i)
        tp_main_tab->addTab(new QWidget(tp_main_tab), QString());
    if (auto* seiten = tp_main_tab->findChild<QStackedWidget*>())
        seiten->setObjectName(QStringLiteral("tp_main_tab_pp"));
    auto* hilfe = new QToolButton(tp_main_tab);
    hilfe->setObjectName(QStringLiteral("bb_zentraler_tab"));
    hilfe->setText(QStringLiteral("?"));
    tp_main_tab->setCornerWidget(hilfe);
    spalte->addWidget(tp_main_tab, 1);
    setCentralWidget(mitte);
    statusBar()->addWidget(la_anzeige_status, 1);
    statusBar()->addWidget(la_fehleranzeige, 2);

    const auto timer = [this](const char* name, int ms, bool einmal) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(ms);
        t->setSingleShot(einmal);
        return t;
    };
    timer_Starte_programm = timer("timer_Starte_programm", 100, true);
    timer("timer_periodische_tickauswertung", 200, false);
    timer("timer_tick_ueberwachung", 1000, false);
    timer("timer_datiere_datenbank_auf", 5, true);
    timer("timer_resizing_at_start", 1, true);
    timer("timer_loesche_fehleranzeige", 30000, true);

    new haupt_fenster_ablauf(this);
}

platzhalter_haupt_fenster::~platzhalter_haupt_fenster() = default;

void platzhalter_haupt_fenster::setze_tab_leiste_aktiv(bool aktiv) { tp_main_tab->setEnabled(aktiv); }

void platzhalter_haupt_fenster::starte_start_timer()
{
    timer_Starte_programm->setSingleShot(true);
    timer_Starte_programm->start();
}

platzhalter_erster_start::platzhalter_erster_start(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane \u2013 Erster Start"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Es wurden keine Korvane-Daten gefunden.\n"
                       "Die Einrichtung beim ersten Start ist in dieser Version noch nicht enthalten."),
        this));
    auto* beenden = new QPushButton(QStringLiteral("Programm beenden"), this);
    layout->addWidget(beenden);
    // Nothing is armed yet, so ending here writes no file.
    connect(beenden, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
}
