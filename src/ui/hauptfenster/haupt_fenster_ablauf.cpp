#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/spieler_wahl.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/textdaten_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/bio_werte_ergaenzung.h"
#include "programm/erster_start.h"
#include "programm/haupt_fenster_geometrie.h"
#include "programm/journal_neuaufbau.h"
#include "programm/periodische_auswertung.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/missionen/missions_fenster.h"
#include "ui/missionen/missions_listen_steuerung.h"
#include "ui/missionen/missions_seitenfenster.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTimer>

namespace zvf = zentrale_variablen_festlegungen;
namespace pa = Periodische_auswertung;

namespace {

// The window's laid-out and minimum size.
constexpr int k_breite = 970;
constexpr int k_hoehe = 590;

constexpr qint64 k_tab_texte[] = {Textdaten::k_wtxt_BGS_Auswertung, Textdaten::k_wtxt_missionen,
                                  Textdaten::k_wtxt_Exploration,    Textdaten::k_wtxt_cmdr_daten,
                                  Textdaten::k_wtxt_routen,         Textdaten::k_wtxt_Daten};
constexpr qint64 k_tab_hilfe[] = {zvf::k_w_hilfe_index_hf_tab_bgs_auswertung,
                                  zvf::k_w_hilfe_index_hf_tab_missionen,
                                  zvf::k_w_hilfe_index_hf_tab_exploration,
                                  zvf::k_w_hilfe_index_hf_tab_cmdr_daten,
                                  zvf::k_w_hilfe_index_hf_tab_routen,
                                  zvf::k_w_hilfe_index_hf_tab_daten};

std::shared_ptr<fenster_positionen> haupt_satz() { return fenster_satz(fenster_nummer::haupt_fenster); }

// Under Wayland a program cannot place its windows: the compositor does, so only the size is
// given.
bool kann_platzieren() { return QGuiApplication::platformName() != QStringLiteral("wayland"); }

// The pop-ups' first rows; the commander-data pop-up's first row means "none chosen".
struct pop_up_art {
    const char* name;
    bool keiner;
    bool missionen;
};
constexpr pop_up_art k_cmdr_pop_ups[] = {{"PU_cmdr_auswahl_mission", false, true},
                                         {"pu_cmdr_for_data_ausw", true, false},
                                         {"pu_cmdr_for_eplor_ausw", false, false}};

}

haupt_fenster_ablauf::haupt_fenster_ablauf(QMainWindow* fenster) : QObject(fenster), m_fenster(fenster)
{
    fenster->installEventFilter(this);
    verbinde_timer();
    verbinde_anzeigen();
    verbinde_tab_leiste();
    for (const pop_up_art& art : k_cmdr_pop_ups)
        spieler_wahl::beobachten(m_fenster->findChild<QComboBox*>(QLatin1String(art.name)));
}

qint64 haupt_fenster_ablauf::hilfe_seite(int tab_index)
{
    if (tab_index < 0 || tab_index >= int(std::size(k_tab_hilfe)))
        return zvf::k_w_hilfe_index_hauptfenster;
    return k_tab_hilfe[tab_index];
}

QStringList haupt_fenster_ablauf::tab_beschriftungen()
{
    QStringList texte;
    for (qint64 nr : k_tab_texte)
        texte.append(Textdaten::wtxt(nr));
    return texte;
}

void haupt_fenster_ablauf::setze_text(const char* name, const QString& text)
{
    if (auto* label = m_fenster->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
}

void haupt_fenster_ablauf::verbinde_timer()
{
    if (auto* t = m_fenster->findChild<QTimer*>(QStringLiteral("timer_periodische_tickauswertung"))) {
        connect(t, &QTimer::timeout, this, [this] {
            pa::timer_periodische_tickauswertung_Action();
            // The key chord Shift + Alt + Control puts the window back where it can be reached.
            const Qt::KeyboardModifiers tasten = QGuiApplication::queryKeyboardModifiers();
            if ((tasten & Qt::ShiftModifier) && (tasten & Qt::AltModifier) && (tasten & Qt::ControlModifier)) {
                // At the window scale: the place's distance and the window's least size.
                const QRect platz(massstab::px(QPoint(100, 100)), massstab::px(QSize(k_breite, k_hoehe)));
                if (auto satz = haupt_satz()) {
                    satz->left = platz.left();
                    satz->top = platz.top();
                    satz->width = platz.width();
                    satz->height = platz.height();
                    satz->vom_spieler = 0; // the built-in place and size again
                }
                m_fenster->setGeometry(platz);
                // On a small screen the scaled least size may reach below it: the frame stays on it.
                mit_rahmen_auf_schirm(m_fenster);
            }
        });
        connect(&pa::meldungen(), &haupt_fenster_meldungen::scheduler_starten, t, [t] {
            if (!t->isActive())
                t->start();
        });
    }
    if (auto* t = m_fenster->findChild<QTimer*>(QStringLiteral("timer_tick_ueberwachung"))) {
        connect(t, &QTimer::timeout, this, [] { pa::timer_tick_ueberwachung_Action(); });
        connect(&pa::meldungen(), &haupt_fenster_meldungen::tick_ueberwachung, t, [t](bool an, qint64 periode) {
            t->setInterval(int(periode));
            if (!an)
                t->stop();
            else if (!t->isActive())
                t->start();
        });
        connect(&aenderungs_meldungen::ticks(), &tick_meldungen::ueberwachung_starten, t, [t] {
            t->start();
        });
    }
    m_neuaufbau = m_fenster->findChild<QTimer*>(QStringLiteral("timer_datiere_datenbank_auf"));
    if (m_neuaufbau) {
        m_neuaufbau->setSingleShot(true);
        connect(m_neuaufbau, &QTimer::timeout, this, [this] {
            if (Journal_neuaufbau::timer_datiere_datenbank_auf_Action())
                m_neuaufbau->start();
        });
        // The job may also end inside a save, which runs its rest at once: a run still planned
        // would begin a new job. A quit that waited for the job closes the window once the run
        // that ended it has returned, so the save is not made inside that run.
        connect(&pa::meldungen(), &haupt_fenster_meldungen::neuaufbau_zu_ende, this, [this](bool beenden) {
            m_neuaufbau->stop();
            if (beenden)
                QMetaObject::invokeMethod(m_fenster, [f = m_fenster] { f->close(); }, Qt::QueuedConnection);
        });
    }
    if (auto* t = m_fenster->findChild<QTimer*>(QStringLiteral("timer_Starte_programm"))) {
        connect(t, &QTimer::timeout, this, &haupt_fenster_ablauf::timer_Starte_programm_Action);
        // Asked for at the end of a first start's read-in, with the window long shown: the
        // start-up goes on as soon as the window is free, not after the start's pause for it.
        connect(&pa::meldungen(), &haupt_fenster_meldungen::start_ablauf_anstossen, t, [t] {
            t->setSingleShot(true);
            t->start(0);
        });
    }
    if (auto* t = m_fenster->findChild<QTimer*>(QStringLiteral("timer_resizing_at_start"))) {
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, &haupt_fenster_ablauf::timer_resizing_at_start_Action);
    }
}

void haupt_fenster_ablauf::verbinde_anzeigen()
{
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    // The error line, the status line and the last event are the window's own display.
    connect(&zustand, &spiel_zustand_meldungen::haupt_tabs_aktiv, this, [this](bool aktiv) {
        if (auto* tabs = m_fenster->findChild<QWidget*>(QStringLiteral("tp_main_tab")))
            tabs->setEnabled(aktiv);
    });
    connect(&zustand, &spiel_zustand_meldungen::vorauswahl_geaendert, this, &haupt_fenster_ablauf::cmdr_pop_up_aufdatieren);
    connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::liste_geaendert, this,
            &haupt_fenster_ablauf::cmdr_pop_up_aufdatieren);
    connect(&aenderungs_meldungen::ticks(), &tick_meldungen::neuer_tick, this, [this](const QString& text) {
        setze_text("la_neuer_tick", text);
    });

    auto& m = pa::meldungen();
    connect(&m, &haupt_fenster_meldungen::spielzeit, this, [this](const QString& t) { setze_text("la_game_time", t); });
    connect(&m, &haupt_fenster_meldungen::cmdr, this, [this](const QString& t) { setze_text("la_akt_cmdr", t); });
    connect(&m, &haupt_fenster_meldungen::position, this, [this](const QString& t) { setze_text("la_cmdr_position", t); });
    connect(&m, &haupt_fenster_meldungen::system, this, [this](const QString& t) { setze_text("la_akt_system", t); });
    connect(&m, &haupt_fenster_meldungen::cmdr_auswahl, this, &haupt_fenster_ablauf::waehle_cmdr);
    connect(&m, &haupt_fenster_meldungen::faellige_missionen_zeigen, this,
            [] { startanzeige_faellige_missionen::instanz(); });
}

void haupt_fenster_ablauf::verbinde_tab_leiste()
{
    m_tab_leiste = m_fenster->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
    m_seiten = m_fenster->findChild<QStackedWidget*>(QStringLiteral("tp_main_tab_pp"));
    // Before the text table is set up (a window made on its own) the captions stay as laid out.
    // The strip itself keeps segments and pages in step.
    if (m_tab_leiste && !Textdaten::e_alle_texte.isEmpty()) {
        const QStringList texte = tab_beschriftungen();
        for (int i = 0; i < m_tab_leiste->anzahl() && i < texte.size(); ++i)
            m_tab_leiste->setze_segment_text(i, texte.at(i));
    }
    if (auto* hilfe = m_fenster->findChild<QAbstractButton*>(QStringLiteral("bb_zentraler_tab"))) {
        hilfe->setVisible(zvf::flag_hilfe_ist_da);
        connect(hilfe, &QAbstractButton::clicked, this, [this] {
            Grund_funktionen::zeige_hilfe(hilfe_seite(m_seiten ? m_seiten->currentIndex() : -1));
        });
    }
    if (auto* hilfe = m_fenster->findChild<QAbstractButton*>(QStringLiteral("BevelButton1"))) {
        hilfe->setVisible(zvf::flag_hilfe_ist_da);
        connect(hilfe, &QAbstractButton::clicked, this,
                [] { Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_hauptfenster); });
    }
}

void haupt_fenster_ablauf::cmdr_pop_up_aufdatieren()
{
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    for (const pop_up_art& art : k_cmdr_pop_ups) {
        auto* pop_up = m_fenster->findChild<QComboBox*>(QLatin1String(art.name));
        if (!pop_up)
            continue;
        const QString behalten = pop_up->currentIndex() > 0 ? pop_up->currentData().toString() : QString();
        const int zeile = behalten.isEmpty() ? 0 : -1;
        if (art.missionen) {
            // Choosing the row again runs the pop-up's handler: the mission lists follow the
            // commander chosen, or all commanders when the chosen one is gone.
            missions_listen_steuerung::cmdr_pop_up_fuellen(pop_up);
            if (!cmdrs.isEmpty())
                pop_up->setCurrentIndex(std::max(zeile < 0 ? pop_up->findData(behalten) : zeile, 0));
            continue;
        }
        const QSignalBlocker sperre(pop_up);
        pop_up->clear();
        const QString erste = art.keiner ? Textdaten::wtxt(Textdaten::k_wtxt_keiner_gew_dp) : QStringLiteral("Alle Cmdrs");
        pop_up->addItem(erste, erste);
        if (cmdrs.isEmpty()) {
            pop_up->setCurrentIndex(-1);
            continue;
        }
        for (const auto& c : cmdrs) {
            if (c)
                pop_up->addItem(c->name, c->e_fid);
        }
        pop_up->setCurrentIndex(std::max(zeile < 0 ? pop_up->findData(behalten) : zeile, 0));
    }
    if (zvf::flag_missions_fenster_offen)
        if (Missions_fenster* f = Missions_fenster::wenn_offen())
            f->cmdr_pop_up_aufdatieren();
}

void haupt_fenster_ablauf::waehle_cmdr(const QString& fid, bool missionen_auch)
{
    for (const pop_up_art& art : k_cmdr_pop_ups) {
        if (!missionen_auch && qstrcmp(art.name, "PU_cmdr_auswahl_mission") == 0)
            continue;
        auto* pop_up = m_fenster->findChild<QComboBox*>(QLatin1String(art.name));
        // What the player chose there himself stays until he changes it.
        if (!pop_up || spieler_wahl::getroffen(pop_up))
            continue;
        const int zeile = pop_up->findData(fid);
        if (zeile >= 0)
            pop_up->setCurrentIndex(zeile);
    }
}

void haupt_fenster_ablauf::timer_Starte_programm_Action()
{
    const Programm_start::start_anzeige anzeige =
        Programm_start::timer_Starte_programm_Action([] { fenster_zugang::eintraege().starte_datei_ueberwachung(); });
    if (anzeige.einstellungen_zeigen && fenster_zugang::eintraege().zeige_einstellungen)
        fenster_zugang::eintraege().zeige_einstellungen();
    if (AboutWindow* splash = AboutWindow::wenn_offen())
        splash->close();
    if (m_seiten && anzeige.start_tab >= 0 && anzeige.start_tab < m_seiten->count())
        m_seiten->setCurrentIndex(anzeige.start_tab);
    if (anzeige.missionen_alle_cmdrs) {
        if (auto* pop_up = m_fenster->findChild<QComboBox*>(QStringLiteral("PU_cmdr_auswahl_mission"));
            pop_up && pop_up->count() > 0)
            pop_up->setCurrentIndex(0);
    }
    // The missions window comes back when it was open at the last end: the box opens it.
    if (auto* box = m_fenster->findChild<QAbstractButton*>(QStringLiteral("cb_extra_mission_fenster")))
        box->setChecked(anzeige.missions_fenster);
    // The scheduler runs from now on whatever the evaluation switch says: the clock, the carrier
    // countdown and the compass depend on it.
    if (auto* t = m_fenster->findChild<QTimer*>(QStringLiteral("timer_periodische_tickauswertung")); t && !t->isActive())
        t->start();
    Programm_start::start_meldungen_zeigen();
}

void haupt_fenster_ablauf::timer_resizing_at_start_Action()
{
    const auto satz = haupt_satz();
    if (!satz)
        return;
    // The window manager's frame lies outside the window's geometry: the displays are narrowed by
    // it, so that a window grown with its font keeps its title bar and its lower edge on screen.
    const QMargins rahmen = rahmen_fuer(m_fenster);
    const int links = rahmen.left(), oben = rahmen.top(), rechts = rahmen.right(), unten = rahmen.bottom();
    QList<plattform_dienste::bildschirm> bildschirme = dienste().bildschirme();
    for (plattform_dienste::bildschirm& b : bildschirme) {
        b.links += links;
        b.oben += oben;
        b.breite -= links + rechts;
        b.hoehe -= oben + unten;
    }
    const auto r = Haupt_fenster_geometrie::auf_bildschirm(*satz, bildschirme, m_fenster->minimumWidth(),
                                                          m_fenster->minimumHeight());
    if (kann_platzieren())
        auf_schirm_legen(m_fenster, QRect(int(satz->left), int(satz->top), int(satz->width), int(satz->height)),
                         QRect(int(r.links), int(r.oben), int(r.breite), int(r.hoehe)));
    else
        m_fenster->resize(int(r.breite), int(r.hoehe));
}

void haupt_fenster_ablauf::beim_oeffnen()
{
    auto* menue = m_fenster->findChild<QAction*>(QStringLiteral("editeinstellungen"));
    if (menue && !Textdaten::e_alle_texte.isEmpty())
        menue->setText(Textdaten::wtxt(Textdaten::k_wtxt_Einstellungen));
    if (auto satz = haupt_satz())
        Haupt_fenster_geometrie::beim_oeffnen(*satz);
    if (!zvf::e_gewaehlte_fraktionen.isEmpty())
        zvf::e_akt_gew_fraktionen = zvf::e_gewaehlte_fraktionen;
    // A first start's session as every later one: the window at its record.
    if (zvf::f_start_flag)
        timer_resizing_at_start_Action();
    // Once more when the window is on screen: a window manager may have placed it meanwhile.
    if (auto* t = m_fenster->findChild<QTimer*>(QStringLiteral("timer_resizing_at_start")))
        t->start();
    // And held there, however late the window manager frames and places it on a busy machine:
    // its answers to the opening (its own place for the window, or a place it reported before it
    // had moved its frame) would otherwise stand instead of the record's. A move by the player
    // stays his.
    lage_halten(m_fenster);
}

bool haupt_fenster_ablauf::beenden_aufschieben()
{
    // Only a rebuild whose next run is planned comes to its end by itself; any other is run to
    // its end by the save.
    if (m_neuaufbau && m_neuaufbau->isActive() && Journal_neuaufbau::beenden_aufschieben())
        return true;
    // An organic-value search reads on a worker and then teaches the tables in slices: the quit
    // waits for its end, so the species values are saved whole.
    bool aufgeschoben = false;
    for (bio_werte_ergaenzung* suche : m_fenster->findChildren<bio_werte_ergaenzung*>()) {
        if (!suche->beenden_aufschieben())
            continue;
        connect(suche, &bio_werte_ergaenzung::beenden_faellig, this, &haupt_fenster_ablauf::aufgeschoben_beenden,
                Qt::UniqueConnection);
        aufgeschoben = true;
    }
    return aufgeschoben;
}

void haupt_fenster_ablauf::aufgeschoben_beenden()
{
    // After the job's last slice has returned, so the save is not made inside it.
    QMetaObject::invokeMethod(m_fenster, [f = m_fenster] { f->close(); }, Qt::QueuedConnection);
}

void haupt_fenster_ablauf::beim_schliessen()
{
    // Before the start-up has armed saving nothing is written: the files of the last run stay.
    if (!zvf::flag_alle_daten_speichern) {
        Erster_start::beenden_ohne_speichern_melden(QStringLiteral("Hauptfenster geschlossen"));
        dienste().anwendung_beenden(0);
        return;
    }
    fenster_lage_merken(m_fenster, fenster_nummer::haupt_fenster);
    // Every open side window gives its place before the data files are written.
    fenster_lagen::programm_beenden();
}

bool haupt_fenster_ablauf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_fenster) {
        if (ereignis->type() == QEvent::Show && !m_geoeffnet) {
            m_geoeffnet = true;
            beim_oeffnen();
        } else if (ereignis->type() == QEvent::Close) {
            // A rebuild from the journals holds its data half replayed: the window stays until it
            // has ended and then closes, with its data saved whole.
            if (beenden_aufschieben()) {
                ereignis->ignore();
                return true;
            }
            beim_schliessen();
        } else if (ereignis->type() == QEvent::WindowActivate) {
            // Back from the game: the colonisation overlay comes up when its window wants it.
            kolonisations_fenster::haupt_fenster_aktiviert();
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
