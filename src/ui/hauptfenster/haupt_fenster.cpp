#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include "core/aenderungs_meldungen.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "routes/rs_routen_seite.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/about_window.h"
#include "ui/app/main_menu_bar.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/missionen/missions_seitenfenster.h"
#include "programm/datenbank_betrachter.h"
#include "journal/journal_such_arbeiter.h"
#include "ui/handel/fc_ladungs_editor_seite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr qint64 k_fehler_anzeige_ms = 30000;

}

Haupt_fenster::Haupt_fenster(QWidget* parent) : haupt_fenster_basis(parent)
{
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("haupt_fenster_inhalt"));
    m_inhalt->setMinimumSize(haupt_fenster_layout::k_entwurf);
    m_inhalt->resize(haupt_fenster_layout::k_entwurf);
    setCentralWidget(m_inhalt);
    Layout();
    CreateControls();
    missionen_einrichten();
    bgs_seite_anbinden();
    datenbearbeitung_anbinden();
    planeten_routen_seite_anbinden();
    daten_seite_anbinden();
    cmdr_daten_seite_anbinden();

    auto& zustand = aenderungs_meldungen::spiel_zustand();
    if (la_fehleranzeige)
        connect(&zustand, &spiel_zustand_meldungen::fehler_zeile, this, &Haupt_fenster::zeige_fehler);
    if (la_anzeige_status)
        connect(&zustand, &spiel_zustand_meldungen::status, this, [this](const QString& text) {
            la_anzeige_status->setText(text);
            la_anzeige_status->repaint();
        });
    if (La_anzeige_letztes_event && la_akt_event_zeit)
        connect(&zustand, &spiel_zustand_meldungen::letztes_event, this, [this](const QString& name, const QString& zeit) {
            La_anzeige_letztes_event->setText(name);
            la_akt_event_zeit->setText(zeit);
        });
    // Window events, timers, start-up and the status strip's other texts.
    new haupt_fenster_ablauf(this);
}

Haupt_fenster::~Haupt_fenster() = default;

void Haupt_fenster::Layout()
{
    setMenuBar(MainMenuBar::instanz());
    setWindowTitle(QStringLiteral("Korvane: Hauptfenster"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMaximumSize(32000, 32000);
    const int menue = menuBar() ? menuBar()->sizeHint().height() : 0;
    resize(haupt_fenster_layout::k_entwurf.width(), haupt_fenster_layout::k_entwurf.height() + menue);
}

void Haupt_fenster::CreateControls()
{
    using namespace haupt_fenster_layout;
    m_bauer = std::make_unique<fenster_bauer>(m_inhalt, k_entwurf, this);
    // Pages of later parts of the window go before the last table, whose strip must lie on top.
    const std::span<const element_zeile> tabellen[] = {
        rahmen(),      bgs_seite(),   missionen_seite(),       exploration_seite(), cmdr_seite(),
        routen_seite(), raumschiff_routen_seite(), fc_routen_zusatz(), daten_tab_rahmen(),
        datenbearbeitung_seite(), planeten_routen_seite(),
        daten_auswertung_seite(), datenbank_seite(), cmdr_daten_zusatz(),
        haupt_tab_zusatz(),
    };
    for (const auto& tabelle : tabellen) {
        m_bau_fehler = m_bauer->baue(tabelle);
        if (!m_bau_fehler.isEmpty()) {
            Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Hauptfenster unvollständig"),
                                           m_bau_fehler);
            break;
        }
    }
    m_bauer->schliesse_ab();

#define HAUPT_FENSTER_ZUWEISUNG(typ, name) name = m_bauer->element_als<typ>(QStringLiteral(#name));
    HAUPT_FENSTER_ELEMENTE(HAUPT_FENSTER_ZUWEISUNG)
#undef HAUPT_FENSTER_ZUWEISUNG
    for (int i = 0;; ++i) {
        auto* k = m_bauer->element_als<QPushButton>(QStringLiteral("pb_lade_spange_csv[%1]").arg(i));
        if (!k)
            break;
        pb_lade_spange_csv.append(k);
    }
    for (int i = 0;; ++i) {
        auto* k = m_bauer->element_als<QPushButton>(QStringLiteral("pb_spansh_website[%1]").arg(i));
        if (!k)
            break;
        pb_spansh_website.append(k);
    }
    connect(&m_bauer->anker(), &anker_helfer::angewendet, this, &Haupt_fenster::resize_tp_alle_syst_bes);
    resize_tp_alle_syst_bes();
}

QObject* Haupt_fenster::element(const QString& name) const { return m_bauer ? m_bauer->element(name) : nullptr; }

QStringList Haupt_fenster::offene_ereignisse() const { return m_bauer ? m_bauer->offene_ereignisse() : QStringList(); }

void Haupt_fenster::setze_tab_leiste_aktiv(bool aktiv)
{
    if (tp_main_tab)
        tp_main_tab->setEnabled(aktiv);
}

void Haupt_fenster::starte_start_timer()
{
    timer_Starte_programm->setSingleShot(true);
    timer_Starte_programm->start();
}

void Haupt_fenster::zeige_fehler(const QString& text)
{
    la_fehleranzeige->setText(text);
    m_letzter_fehler = Uhr::jetzt_utc();
    timer_loesche_fehleranzeige->stop();
    timer_loesche_fehleranzeige->setSingleShot(true);
    timer_loesche_fehleranzeige->start(int(k_fehler_anzeige_ms));
}

void Haupt_fenster::timer_loesche_fehleranzeige_Action()
{
    // The program's clock decides, so a timer that fires early (or a test clock) is answered
    // with the time still left.
    const qint64 vergangen = m_letzter_fehler.isValid() ? m_letzter_fehler.msecsTo(Uhr::jetzt_utc()) : k_fehler_anzeige_ms;
    if (vergangen >= k_fehler_anzeige_ms) {
        la_fehleranzeige->clear();
        timer_loesche_fehleranzeige->setInterval(int(k_fehler_anzeige_ms));
        return;
    }
    timer_loesche_fehleranzeige->setSingleShot(true);
    timer_loesche_fehleranzeige->start(int(k_fehler_anzeige_ms - vergangen));
}

void Haupt_fenster::resize_tp_alle_syst_bes()
{
    if (!LB_kgb_anz_etc || !tp_main_tab)
        return;
    int breite = LB_kgb_anz_etc->width();
    if (tp_main_tab->width() > 1100 || breite > 395)
        breite = 395;
    if (breite < 245)
        breite = 245;
    if (breite != LB_kgb_anz_etc->width())
        LB_kgb_anz_etc->resize(breite, LB_kgb_anz_etc->height());
}

void Haupt_fenster::setze_rs_routen_zustand(const ed_route* route)
{
    if (cb_rs_akt_nav_route_darstellen->isEnabled())
        m_nav_route_gemerkt = cb_rs_akt_nav_route_darstellen->isChecked();
    const Routenbearbeitung::rs_seiten_zustand z = Routenbearbeitung::rs_seiten_zustand_fuer(route, m_nav_route_gemerkt);
    cb_rs_route_ist_aktiv->setChecked(false);
    cb_rs_route_ist_aktiv->setEnabled(z.route_ist_aktiv);
    cb_rs_route_ist_aktiv_tx->setEnabled(z.route_ist_aktiv);
    cb_rs_akt_nav_route_darstellen->setChecked(z.nav_route_haken);
    cb_rs_akt_nav_route_darstellen->setEnabled(z.nav_route);
    cb_rs_akt_nav_route_darstellen_tx->setEnabled(z.nav_route);
    pb_fc_route_berechnen->setEnabled(z.fc_route_berechnen);
    pb_in_nav_route_umwandeln->setEnabled(z.in_nav_route_umwandeln);
    pb_rs_nxt_ziel_kopieren->setEnabled(z.naechstes_ziel_kopieren);
    pb_rs_route_loeschen->setEnabled(z.route_loeschen);
    pb_rs_route_exportieren->setEnabled(z.route_exportieren);
}

