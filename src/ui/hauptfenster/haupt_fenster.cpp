#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/fehlerzeile.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/about_window.h"
#include "ui/app/main_menu_bar.h"
#include "ui/app/start_ablauf.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/gemeinsam/tab_seite.h"
#include "ui/hauptfenster/bgs_seite.h"
#include "ui/hauptfenster/cmdr_daten_seite.h"
#include "ui/hauptfenster/fraktions_knopf_schalter.h"
#include "ui/hauptfenster/daten_seite.h"
#include "ui/hauptfenster/exploration_seite.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/hauptfenster/routen_seite.h"
#include "ui/missionen/missionen_seite.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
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
// How far back the error line's tool tip lists what it said.
constexpr qint64 k_fehler_verlauf_s = 10 * 60;

#define HAUPT_FENSTER_ERWARTUNG(typ, name, ereignisse) element_erwartung{#name, &typ::staticMetaObject, ereignisse, false},
constexpr element_erwartung k_erwartet[] = {HAUPT_FENSTER_ELEMENTE(HAUPT_FENSTER_ERWARTUNG, HAUPT_FENSTER_ERWARTUNG)};
#undef HAUPT_FENSTER_ERWARTUNG

}

Haupt_fenster::Haupt_fenster(QWidget* parent) : haupt_fenster_basis(parent)
{
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("haupt_fenster_inhalt"));
    m_inhalt->setMinimumSize(massstab::px(haupt_fenster_layout::k_entwurf));
    m_inhalt->resize(massstab::px(haupt_fenster_layout::k_entwurf));
    setCentralWidget(m_inhalt);
    Layout();
    CreateControls();
    anzeigen_oeffnen();

    auto& zustand = aenderungs_meldungen::spiel_zustand();
    if (la_fehleranzeige) {
        // A message naming a file (a journal folder under Proton alone is some 150 letters) keeps
        // the file's name, the path giving way in its middle.
        if (auto* zeile = qobject_cast<punkte_label*>(la_fehleranzeige))
            zeile->setze_pfad_kuerzen(true);
        connect(&zustand, &spiel_zustand_meldungen::fehler_zeile, this, &Haupt_fenster::zeige_fehler);
        // A fault that is over leaves the line, unless a later text has taken its place.
        connect(&zustand, &spiel_zustand_meldungen::fehler_zeile_zurueck, this, [this](const QString& text) {
            if (m_fehler_texte.removeAll(text) == 0)
                return;
            fehlerzeile_zeigen();
            if (m_fehler_texte.isEmpty())
                timer_loesche_fehleranzeige->stop();
        });
        // What went wrong before the window existed (reference files at start, for instance).
        for (const QString& gehalten : Grund_funktionen::gehaltene_fehlerzeilen_nehmen())
            zeige_fehler(gehalten);
        // Without tick sources the week stays empty until ticks are added by hand: the notice
        // stays on the error line until a source answers.
        connect(&aenderungs_meldungen::ticks(), &tick_meldungen::verbindungs_hinweis, this,
                &Haupt_fenster::fehlerzeile_zeigen);
    }
    // The label is painted at once, for the window thread may be busy for long after; a count
    // sent for every file of the rebuild is painted at most every 50 ms (the eye sees it rise no
    // better, and a paint per file cost the rebuild a twentieth of its time), its text set each
    // time, so the next paint shows the newest.
    if (la_anzeige_status)
        connect(&zustand, &spiel_zustand_meldungen::status, this,
                [this, &zustand, gezeichnet = QElapsedTimer()](const QString& text) mutable {
                    la_anzeige_status->setText(text);
                    if (zustand.status_darf_warten() && gezeichnet.isValid() && gezeichnet.elapsed() < 50)
                        return;
                    la_anzeige_status->repaint();
                    gezeichnet.start();
                });
    if (La_anzeige_letztes_event && la_akt_event_zeit)
        connect(&zustand, &spiel_zustand_meldungen::letztes_event, this, [this](const QString& name, const QString& zeit) {
            La_anzeige_letztes_event->setText(name);
            la_akt_event_zeit->setText(zeit);
        });
    // The carrier jump countdown stands in the status strip whether or not its window is open;
    // an empty line (the countdown over, the carrier route stopped) clears it.
    if (la_fc_jump_anzeige)
        connect(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprung_anzeige, la_fc_jump_anzeige,
                [this](const QString& info) { la_fc_jump_anzeige->setText(info); });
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
    const QSize entwurf = massstab::px(haupt_fenster_layout::k_entwurf);
    resize(entwurf.width(), entwurf.height() + menue);
}

void Haupt_fenster::CreateControls()
{
    using namespace haupt_fenster_layout;
    m_bauer = std::make_unique<fenster_bauer>(m_inhalt, k_entwurf, this);
    m_bauer->erwarte(k_erwartet);
    QStringList fehler;
    const auto merke = [&fehler](const QString& f) {
        if (!f.isEmpty())
            fehler.append(f);
    };
    merke(m_bauer->baue(rahmen()));
#define HAUPT_FENSTER_ZUWEISUNG(typ, name, ereignisse) name = m_bauer->element_als<typ>(QStringLiteral(#name));
    HAUPT_FENSTER_ELEMENTE(HAUPT_FENSTER_ZUWEISUNG, HAUPT_FENSTER_ZUWEISUNG)
    // Each page takes its place in the panel and builds its table; they report their own failures.
    m_bgs = new bgs_seite(*m_bauer, la_neuer_tick, tp_main_tab);
    m_missionen = new missionen_seite(*m_bauer, tp_main_tab);
    m_exploration = new exploration_seite(*m_bauer, m_bgs->gutscheine(), tp_main_tab);
    m_cmdr_daten = new cmdr_daten_seite(*m_bauer);
    m_routen = new routen_seite(*m_bauer);
    m_daten = new daten_seite(*m_bauer, m_bgs->auswertung_events, timer_datiere_datenbank_auf);
    // The strip goes last, so that it lies above the pages.
    merke(m_bauer->baue(haupt_tab_leiste()));
    merke(m_bauer->pruefe_vollstaendig());
    m_bauer->schliesse_ab();
    HAUPT_FENSTER_ELEMENTE(HAUPT_FENSTER_ZUWEISUNG, HAUPT_FENSTER_ZUWEISUNG)
#undef HAUPT_FENSTER_ZUWEISUNG
    new fraktions_knopf_schalter(m_bgs->pb_inara_fenster_oeffnen, flag_button_test);
    m_bau_fehler = fehler.join(u'\n');
    if (!m_bau_fehler.isEmpty())
        melde_bau_fehler(QStringLiteral("Hauptfenster"), m_bau_fehler);
}

void Haupt_fenster::anzeigen_oeffnen()
{
    // The layout's texts are placeholders for the designer: the value labels open empty (a red
    // tick notice or carrier countdown stands only while there is one), the version label shows
    // this build's version.
    for (QLabel* leer : {la_fehleranzeige, la_anzeige_status, la_akt_cmdr, La_anzeige_letztes_event, la_akt_event_zeit,
                         la_cmdr_position, la_neuer_tick, la_fc_jump_anzeige})
        if (leer)
            leer->clear();
    // The game's time stands from the first paint; the scheduler keeps it current once it runs,
    // which a first start's read-in can put off for minutes.
    if (la_game_time)
        la_game_time->setText(Grund_funktionen::aktuelle_spielzeit());
    if (Label6) {
        const QString version =
            Grund_funktionen::e_version.isEmpty() ? start_ablauf::version_text() : Grund_funktionen::e_version;
        Label6->setText(version);
    }
    // The first tab's caption is the longest: its segment is 160 wide, and the strip as wide as
    // its segments (after every placing of the anchors, which give it its laid-out width).
    if (tp_main_tab_sb && tp_main_tab_sb->anzahl() > 0) {
        tp_main_tab_sb->setze_segment_breite(0, massstab::px(160));
        const auto breite_anwenden = [leiste = tp_main_tab_sb] {
            int breite = 0;
            for (int i = 0; i < leiste->anzahl(); ++i)
                breite += leiste->segment_breite(i);
            leiste->resize(breite, leiste->height());
        };
        breite_anwenden();
        connect(&m_bauer->anker(), &anker_helfer::angewendet, tp_main_tab_sb, breite_anwenden);
    }
}

namespace {

void sammle_seiten(tab_seite* seite, QList<tab_seite*>& seiten)
{
    seiten.append(seite);
    for (tab_seite* unter : seite->unterseiten())
        sammle_seiten(unter, seiten);
}

// The pages put into `oben` and the pages inside them, parents first.
QList<tab_seite*> alle_seiten(const QList<QWidget*>& oben)
{
    QList<tab_seite*> seiten;
    for (QWidget* w : oben)
        if (auto* s = qobject_cast<tab_seite*>(w))
            sammle_seiten(s, seiten);
    return seiten;
}

}

QObject* Haupt_fenster::element(const QString& name) const
{
    if (!m_bauer)
        return nullptr;
    if (QObject* o = m_bauer->element(name))
        return o;
    for (QWidget* w : m_bauer->seiten())
        if (auto* s = qobject_cast<tab_seite*>(w))
            if (QObject* o = s->element(name))
                return o;
    return nullptr;
}

QString Haupt_fenster::bau_fehler() const
{
    QStringList fehler;
    if (!m_bau_fehler.isEmpty())
        fehler.append(m_bau_fehler);
    if (m_bauer)
        for (tab_seite* s : alle_seiten(m_bauer->seiten()))
            if (!s->bau_fehler().isEmpty())
                fehler.append(s->bau_fehler());
    return fehler.join(u'\n');
}

QStringList Haupt_fenster::offene_ereignisse() const
{
    if (!m_bauer)
        return {};
    QStringList offen = m_bauer->offene_ereignisse();
    for (tab_seite* s : alle_seiten(m_bauer->seiten()))
        offen += s->offene_ereignisse();
    return offen;
}

const QStringList& Haupt_fenster::eigene_offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

const QStringList& Haupt_fenster::eigene_wartende_ereignisse() const { return m_bauer->wartende_ereignisse(); }

bool Haupt_fenster::tab_leiste_aktiv() const { return tp_main_tab && tp_main_tab->isEnabled(); }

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

void Haupt_fenster::fehlerzeile_zeigen()
{
    // The newest text first, readable in full; the others told meanwhile are counted after it
    // and listed in the tool tip; a lasting notice (no tick source) stands behind them all.
    QString zeile;
    if (!m_fehler_texte.isEmpty()) {
        zeile = m_fehler_texte.constLast();
        if (m_fehler_texte.size() > 1)
            zeile += QStringLiteral(" (und %1 weitere, siehe Tooltip)").arg(m_fehler_texte.size() - 1);
    }
    la_fehleranzeige->setText(Event_auswertung::fehlerzeile_mit_tick_hinweis(zeile));
    QStringList tipp;
    for (auto it = m_fehler_verlauf.crbegin(); it != m_fehler_verlauf.crend(); ++it)
        tipp.append(it->zeit_text + QStringLiteral("  ") + it->text);
    if (!Event_auswertung::e_tick_verbindungs_hinweis.isEmpty())
        tipp.append(QStringLiteral("Bis eine Tick-Quelle antwortet: ") + Event_auswertung::e_tick_verbindungs_hinweis);
    la_fehleranzeige->setToolTip(tipp.join(u'\n'));
}

void Haupt_fenster::zeige_fehler(const QString& text)
{
    const QDateTime jetzt = Uhr::jetzt_utc();
    m_fehler_verlauf.removeIf([&jetzt](const fehler_eintrag& e) { return e.zeit.secsTo(jetzt) > k_fehler_verlauf_s; });
    if (!text.trimmed().isEmpty()) {
        // The same text told again moves to the front instead of standing twice.
        m_fehler_texte.removeAll(text);
        m_fehler_texte.append(text);
        // The local time written once: a rebuild tells hundreds within the tool tip's minutes,
        // and the list is written anew for each.
        m_fehler_verlauf.append({jetzt, text, jetzt.toLocalTime().toString(QStringLiteral("HH:mm:ss"))});
    }
    fehlerzeile_zeigen();
    m_letzter_fehler = jetzt;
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
        m_fehler_texte.clear();
        const QDateTime jetzt = Uhr::jetzt_utc();
        m_fehler_verlauf.removeIf([&jetzt](const fehler_eintrag& e) { return e.zeit.secsTo(jetzt) > k_fehler_verlauf_s; });
        fehlerzeile_zeigen();
        timer_loesche_fehleranzeige->setInterval(int(k_fehler_anzeige_ms));
        return;
    }
    timer_loesche_fehleranzeige->setSingleShot(true);
    timer_loesche_fehleranzeige->start(int(k_fehler_anzeige_ms - vergangen));
}
