/*
 * Shows the mission lists in a window of their own, built from the page's table with other
 * positions. At most one window is current: `instanz()` creates and opens it, and `closeEvent`
 * releases the pointer so that the next request builds anew. The window has its own list
 * controller and its own commander choice, which is coupled to the page's only while
 * `flag_gleiche_cmdr_wahl` is set. Redraw requests for changed missions come from the main
 * window's side; a choice made here rebuilds the lists directly. Opening and closing set the
 * shared open flag first and then the page's box, because the box's handler tests that flag.
 */
#include "ui/missionen/missions_fenster.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/spieler_wahl.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/missionen/missionen_seite.h"
#include "ui/missionen/missions_listen_steuerung.h"
#include "ui/gemeinsam/massstab.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <list>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr QSize k_entwurf{970, 590};

// The window shows the missions tab's controls, with their kinds, texts, columns and settings,
// directly in the window and at these places.
// The pop-up, the two lists and the button keep the system's font size here.
struct platz {
    // Must equal the row's name in the page's table exactly; a control without an entry here, such
    // as the box `cb_extra_mission_fenster`, is not built in this window.
    const char* name;
    int links, oben, breite, hoehe;
    bool ohne_schrift = false;
};
constexpr platz k_plaetze[] = {
    {"Label7", 52, 21, 183, 20},
    {"Label8", 386, 21, 161, 20},
    {"label_anzahl_akt_missionen", 559, 21, 33, 20},
    {"PU_cmdr_auswahl_mission", 238, 22, 136, 20, true},
    {"tp_missionen", 37, 62, 922, 508},
    {"tp_missionen_sb", 37, 62, 462, 22},
    {"tp_missionen_pp", 38, 82, 920, 486},
    {"lb_aktive_missionen", 48, 97, 901, 462, true},
    {"pb_beendete_mission_speichern", 413, 543, 211, 22, true},
    {"lb_beendete_missionen", 48, 92, 901, 434, true},
};

// The rows of the tab's table at this window's places; `texte` keeps the settings changed here.
std::vector<element_zeile> steuerelemente(std::list<QByteArray>& texte)
{
    // The result follows the order of the page's table, not that of `k_plaetze`.
    std::vector<element_zeile> zeilen;
    for (const element_zeile& z : missionen_seite::tabelle())
        for (const platz& p : k_plaetze) {
            if (qstrcmp(z.name, p.name) != 0)
                continue;
            // Works on a copy, so the page's own table stays as it is; whatever is not overwritten
            // below, such as texts, events and column settings, is taken over.
            element_zeile n = z;
            if (p.ohne_schrift) {
                // Takes the font entry out of the settings: "abbrechen;schrift" becomes
                // "abbrechen", and a list loses "schrift=14" but keeps its "gitter=beide".
                QList<QByteArray> teile = QByteArray(z.einstellungen).split(';');
                teile.removeIf([](const QByteArray& t) { return t == "schrift" || t.startsWith("schrift="); });
                // The row only points at this text, so `texte` must live until the rows have been
                // used. A std::list does not move its elements when it grows, so earlier rows keep
                // valid pointers.
                n.einstellungen = texte.emplace_back(teile.join(';')).constData();
            }
            if (qstrcmp(n.eltern, "tp_main_tab_pp") == 0) {
                n.eltern = "";
                n.seite = 0;
            }
            n.links = p.links;
            n.oben = p.oben;
            n.breite = p.breite;
            n.hoehe = p.hoehe;
            zeilen.push_back(n);
        }
    return zeilen;
}

QPointer<Missions_fenster>& einziges() // kein Modulzustand: the one window while it lives, no data
{
    // QPointer turns null by itself when the window is destroyed, so no caller gets a dangling
    // pointer.
    static QPointer<Missions_fenster> fenster;
    return fenster;
}

Haupt_fenster* haupt() { return qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen()); }

// The main window's missions page while the main window is open.
missionen_seite* haupt_seite()
{
    // Null while no main window is open; callers have to test the result.
    Haupt_fenster* h = haupt();
    return h ? h->seite_missionen() : nullptr;
}


}

Missions_fenster* Missions_fenster::instanz()
{
    if (!einziges()) {
        // Stored before `oeffnen()`, so that handlers run by the opening already find this window
        // through `wenn_offen()`.
        einziges() = new Missions_fenster();
        einziges()->oeffnen();
    }
    return einziges();
}

Missions_fenster* Missions_fenster::wenn_offen() { return einziges(); }

Missions_fenster::Missions_fenster() : QWidget(nullptr, Qt::Window)
{
    // Qt deletes the window once its closing is accepted, so no holder of the pointer may delete
    // it or use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane: Missionsfenster"));
    setMinimumSize(massstab::px(k_entwurf));
    setMaximumSize(32000, 32000);
    resize(massstab::px(k_entwurf));
    m_bauer = std::make_unique<fenster_bauer>(this, k_entwurf, this);
    // Holds the changed settings the rows point to, and so has to be declared outside the call and
    // last beyond `baue`.
    std::list<QByteArray> texte;
    const std::vector<element_zeile> zeilen = steuerelemente(texte);
    const QString fehler = m_bauer->baue(zeilen);
    m_bauer->schliesse_ab();
    // An incomplete build is reported, but the construction goes on.
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Missionsfenster unvollständig"), fehler);
    label_anzahl_akt_missionen = m_bauer->element_als<QLabel>(QStringLiteral("label_anzahl_akt_missionen"));
    PU_cmdr_auswahl_mission = m_bauer->element_als<QComboBox>(QStringLiteral("PU_cmdr_auswahl_mission"));
    // The tab's pop-up follows a choice made here: it is the player's there as well.
    spieler_wahl::beobachten(PU_cmdr_auswahl_mission, [] {
        // Returning null leaves the page's pop-up out of it while the choices are not coupled or
        // no main window is open.
        missionen_seite* h = zvf::flag_gleiche_cmdr_wahl ? haupt_seite() : nullptr;
        return h ? h->PU_cmdr_auswahl_mission : static_cast<QComboBox*>(nullptr);
    });
    lb_aktive_missionen = m_bauer->element_als<listen_feld>(QStringLiteral("lb_aktive_missionen"));
    lb_beendete_missionen = m_bauer->element_als<listen_feld>(QStringLiteral("lb_beendete_missionen"));
    pb_beendete_mission_speichern = m_bauer->element_als<QPushButton>(QStringLiteral("pb_beendete_mission_speichern"));
    missions_listen_steuerung::segment_texte_setzen(m_bauer->element_als<segment_knopf>(QStringLiteral("tp_missionen_sb")));
    // Reads this window's own `e_akt_gew_cmdr`, where the page's controller reads the shared one
    // in `zvf`; uncoupled, the two can show different commanders.
    m_listen = new missions_listen_steuerung(lb_aktive_missionen, lb_beendete_missionen, label_anzahl_akt_missionen,
                                             pb_beendete_mission_speichern, [this] { return e_akt_gew_cmdr; }, this);
}

// Defined here, where `fenster_bauer` is a complete type, as the unique_ptr needs to delete it.
Missions_fenster::~Missions_fenster() = default;

QObject* Missions_fenster::element(const QString& name) const { return m_bauer->element(name); }

QStringList Missions_fenster::offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

void Missions_fenster::oeffnen()
{
    // Set before the box is ticked below, whose handler would otherwise take the window for closed
    // and ask for it again.
    zvf::flag_missions_fenster_offen = true;
    // A start value that differs from a commander's name, so the first choice rebuilds the lists.
    e_letzte_wahl = QStringLiteral("1111111");
    // Without a stored record the window keeps the size set in the constructor.
    if (const auto s = fenster_satz(fenster_nummer::missions_fenster))
        auf_schirm_legen(this, QRect(int(s->left), int(s->top), int(s->width), int(s->height)));
    // The pop-up must be filled before the page's row is set below; on an empty QComboBox that row
    // would select nothing.
    cmdr_pop_up_aufdatieren();
    show();
    missionen_seite* h = haupt_seite();
    if (h && h->cb_extra_mission_fenster)
        h->cb_extra_mission_fenster->setChecked(true);
    // Starts with the page's commander even when the two choices are not coupled.
    if (h && h->PU_cmdr_auswahl_mission)
        PU_cmdr_auswahl_mission->setCurrentIndex(h->PU_cmdr_auswahl_mission->currentIndex());
}

void Missions_fenster::geometrie_merken() const
{
    fenster_lage_merken(this, fenster_nummer::missions_fenster);
}

void Missions_fenster::closeEvent(QCloseEvent* ereignis)
{
    // The position is stored only while the flag is still set, so a repeated close event does not
    // write it again.
    if (zvf::flag_missions_fenster_offen)
        geometrie_merken();
    // Cleared before the box is unticked: its handler then sees a closed window and does not call
    // `close()` again.
    zvf::flag_missions_fenster_offen = false;
    if (missionen_seite* h = haupt_seite(); h && h->cb_extra_mission_fenster)
        h->cb_extra_mission_fenster->setChecked(false);
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    ereignis->accept();
}

void Missions_fenster::stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen)
{
    // No check of the tab frame here; the main window's methods make it before they pass a request
    // on.
    m_listen->stelle_akt_missionen_dar(index, sofort_zeichnen);
}

void Missions_fenster::stelle_beendete_missionen_dar(qint64 index) { m_listen->stelle_beendete_missionen_dar(index); }

void Missions_fenster::loesche_aktive_mission_aus_darstellung(qint64 id)
{
    m_listen->loesche_aktive_mission_aus_darstellung(id);
}

void Missions_fenster::cmdr_pop_up_aufdatieren() { missions_listen_steuerung::cmdr_pop_up_fuellen(PU_cmdr_auswahl_mission); }

void Missions_fenster::PU_cmdr_auswahl_mission_SelectionChanged(int zeile)
{
    // No row chosen (the pop-up being refilled): nothing to take over.
    if (zeile < 0)
        return;
    // Set before the rebuild, since this window's controller reads the member through its lambda.
    e_akt_gew_cmdr = missions_listen_steuerung::cmdr_wahl_uebernehmen(PU_cmdr_auswahl_mission, zeile);
    if (e_letzte_wahl.compare(e_akt_gew_cmdr, Qt::CaseInsensitive) != 0) {
        Haupt_fenster* h = haupt();
        // Without a main window the lists are rebuilt all the same; with one, its tab frame has to
        // be enabled.
        if (!h || h->tab_leiste_aktiv()) {
            m_listen->stelle_akt_missionen_dar(-1, true);
            m_listen->stelle_beendete_missionen_dar(-1);
        }
        e_letzte_wahl = e_akt_gew_cmdr;
    }
    if (zvf::flag_gleiche_cmdr_wahl) {
        missionen_seite* h = haupt_seite();
        // Row 2 is passed on only if the page's pop-up has at least three entries. The page's
        // handler then stores the shared choice and redraws.
        if (h && h->PU_cmdr_auswahl_mission && h->PU_cmdr_auswahl_mission->count() > zeile)
            h->PU_cmdr_auswahl_mission->setCurrentIndex(zeile);
    }
}

// Header and button presses go to this window's own controller, not to the page's.
void Missions_fenster::lb_aktive_missionen_HeaderPressed(int spalte) { m_listen->aktive_kopf_gedrueckt(spalte); }

void Missions_fenster::lb_beendete_missionen_HeaderPressed(int spalte) { m_listen->beendete_kopf_gedrueckt(spalte); }

void Missions_fenster::pb_beendete_mission_speichern_Pressed() { m_listen->speichern_gedrueckt(); }
