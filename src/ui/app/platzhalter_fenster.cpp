#include "ui/app/platzhalter_fenster.h"

#include "core/aenderungs_meldungen.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/about_window.h"
#include "ui/app/main_menu_bar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zvf = zentrale_variablen_festlegungen;

platzhalter_haupt_fenster::platzhalter_haupt_fenster(QWidget* parent) : haupt_fenster_basis(parent)
{
    setWindowTitle(QStringLiteral("Korvane"));
    resize(1200, 800);
    setMenuBar(MainMenuBar::instanz());

    tp_main_tab = new QTabWidget(this);
    tp_main_tab->setObjectName(QStringLiteral("tp_main_tab"));
    tp_main_tab->addTab(new QLabel(QStringLiteral("Korvane"), tp_main_tab), QStringLiteral("Start"));
    setCentralWidget(tp_main_tab);

    la_anzeige_status = new QLabel(this);
    la_fehleranzeige = new QLabel(this);
    statusBar()->addWidget(la_anzeige_status, 1);
    statusBar()->addWidget(la_fehleranzeige, 2);
    // The error line clears itself 30 seconds after its last text.
    auto* loesche_fehleranzeige = new QTimer(this);
    loesche_fehleranzeige->setSingleShot(true);
    loesche_fehleranzeige->setInterval(30000);
    connect(loesche_fehleranzeige, &QTimer::timeout, la_fehleranzeige, &QLabel::clear);
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    connect(&zustand, &spiel_zustand_meldungen::fehler_zeile, this, [this, loesche_fehleranzeige](const QString& text) {
        la_fehleranzeige->setText(text);
        loesche_fehleranzeige->start();
    });
    connect(&zustand, &spiel_zustand_meldungen::status, this, [this](const QString& text) {
        la_anzeige_status->setText(text);
        la_anzeige_status->repaint();
    });

    timer_Starte_programm = new QTimer(this);
    timer_Starte_programm->setInterval(100);
    connect(timer_Starte_programm, &QTimer::timeout, this, &platzhalter_haupt_fenster::timer_Starte_programm_Action);
}

platzhalter_haupt_fenster::~platzhalter_haupt_fenster() = default;

void platzhalter_haupt_fenster::setze_tab_leiste_aktiv(bool aktiv) { tp_main_tab->setEnabled(aktiv); }

void platzhalter_haupt_fenster::starte_start_timer()
{
    timer_Starte_programm->setSingleShot(true);
    timer_Starte_programm->start();
}

void platzhalter_haupt_fenster::timer_Starte_programm_Action()
{
    Grund_funktionen::zeige_status(QStringLiteral("Starte Programm"));
    if (zvf::flag_erster_start)
        zvf::flag_erster_start = false;
    else
        Datei_ein_und_ausgabe::lade_alle_daten();
    fenster_zugang::eintraege().starte_datei_ueberwachung();
    zvf::f_start_flag = false;
    setze_tab_leiste_aktiv(true);
    if (AboutWindow* splash = AboutWindow::wenn_offen())
        splash->close();
    tp_main_tab->setCurrentIndex(0);
    // The only place that arms saving at exit: everything before it ends without writing.
    zvf::flag_alle_daten_speichern = true;
}

void platzhalter_haupt_fenster::closeEvent(QCloseEvent* ereignis)
{
    ereignis->accept();
    if (!zvf::flag_alle_daten_speichern) {
        QCoreApplication::exit(0);
        return;
    }
    const qsizetype nr = fenster_nummer::haupt_fenster;
    auto& daten = Grund_funktionen::cl_fenster_daten;
    if (nr < daten.size()) {
        if (!daten[nr])
            daten[nr] = std::make_shared<fenster_positionen>();
        daten[nr]->left = geometry().left();
        daten[nr]->top = geometry().top();
        daten[nr]->width = geometry().width();
        daten[nr]->height = geometry().height();
    }
    fenster_zugang::eintraege().beende_programm();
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
