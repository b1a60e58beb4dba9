#include "ui/missionen/missions_fenster.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/missionen/missions_listen_steuerung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

using enum element_art;

constexpr QSize k_entwurf{970, 590};
constexpr const char* k_listen_malen = "PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent";

// clang-format off
constexpr element_zeile k_steuerelemente[] = {
    {"Label7", label, "", 0, 52, 21, 183, 20, "LT", 0, "Missionen anzeigen für Cmdr", "farbe=0,0,0", "Opening"},
    {"Label8", label, "", 0, 386, 21, 161, 20, "LT", 0, "Anzahl aktiver Missionen", "farbe=0,0,0", "Opening"},
    {"label_anzahl_akt_missionen", label, "", 0, 559, 21, 33, 20, "LT", 0, "00", "farbe=0,0,0;transparent", "Opening"},
    {"PU_cmdr_auswahl_mission", popup, "", 0, 238, 22, 136, 20, "LT", 1, "", "", "SelectionChanged"},
    {"tp_missionen", tab_rahmen, "", 0, 37, 62, 922, 508, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155", "Opening"},
    {"tp_missionen_sb", segment_knopf, "tp_missionen", 0, 37, 62, 462, 22, "LT", 0, "Aktive Missionen\nBeendete Missionen", "segment=227;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_missionen_pp", seiten_feld, "tp_missionen", 0, 38, 82, 920, 486, "LTRB", 2, "", "seiten=2;kein_tab;transparent", "PanelChanged,Opening"},
    {"lb_aktive_missionen", liste, "tp_missionen_pp", 1, 48, 97, 901, 462, "LTRB", 0,
     "Enddatum\tStartdatum\tCmdr\tBezeichnung\tStart\tZiel\tBel. + BGS", "breiten=99,99,120,*,*,*,90;gitter",
     "Opening,PaintCellText,HeaderPressed,SelectionChanged,ConstructContextualMenu,ContextualMenuItemSelected,PaintCellBackground,PaintHeaderBackground,PaintHeaderContent"},
    {"pb_beendete_mission_speichern", knopf, "tp_missionen_pp", 2, 413, 543, 211, 22, "RB", 1, "Beendete Missionen speichern", "abbrechen", "Pressed,Opening"},
    {"lb_beendete_missionen", liste, "tp_missionen_pp", 2, 48, 92, 901, 434, "LTRB", 0,
     "Beendet\tCmdr\tBezeichnung\tStart\tStart BGS\tZiel\tBel. + Ziel-BGS", "spalten=8;breiten=99,120,30%,*,90,*,90,0;gitter",
     "Opening,PaintCellText,HeaderPressed,PaintCellBackground,PaintHeaderBackground,PaintHeaderContent"},
};
// clang-format on

QPointer<Missions_fenster>& einziges() // kein Modulzustand: the one window while it lives, no data
{
    static QPointer<Missions_fenster> fenster;
    return fenster;
}

Haupt_fenster* haupt() { return qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen()); }

std::shared_ptr<fenster_positionen> satz()
{
    auto& daten = Grund_funktionen::cl_fenster_daten;
    const qsizetype nr = fenster_nummer::missions_fenster;
    if (nr >= daten.size())
        return nullptr;
    if (!daten[nr])
        daten[nr] = std::make_shared<fenster_positionen>();
    return daten[nr];
}

}

Missions_fenster* Missions_fenster::instanz()
{
    if (!einziges()) {
        einziges() = new Missions_fenster();
        einziges()->oeffnen();
    }
    return einziges();
}

Missions_fenster* Missions_fenster::wenn_offen() { return einziges(); }

Missions_fenster::Missions_fenster() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane: Missionsfenster"));
    setMinimumSize(k_entwurf);
    setMaximumSize(32000, 32000);
    resize(k_entwurf);
    m_bauer = std::make_unique<fenster_bauer>(this, k_entwurf, this);
    const QString fehler = m_bauer->baue(k_steuerelemente);
    m_bauer->schliesse_ab();
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Missionsfenster unvollständig"), fehler);
    label_anzahl_akt_missionen = m_bauer->element_als<QLabel>(QStringLiteral("label_anzahl_akt_missionen"));
    PU_cmdr_auswahl_mission = m_bauer->element_als<QComboBox>(QStringLiteral("PU_cmdr_auswahl_mission"));
    lb_aktive_missionen = m_bauer->element_als<listen_feld>(QStringLiteral("lb_aktive_missionen"));
    lb_beendete_missionen = m_bauer->element_als<listen_feld>(QStringLiteral("lb_beendete_missionen"));
    pb_beendete_mission_speichern = m_bauer->element_als<QPushButton>(QStringLiteral("pb_beendete_mission_speichern"));
    m_listen = new missions_listen_steuerung(lb_aktive_missionen, lb_beendete_missionen, label_anzahl_akt_missionen,
                                             pb_beendete_mission_speichern, [this] { return e_akt_gew_cmdr; }, this);
}

Missions_fenster::~Missions_fenster() = default;

QObject* Missions_fenster::element(const QString& name) const { return m_bauer->element(name); }

QStringList Missions_fenster::offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

void Missions_fenster::oeffnen()
{
    zvf::flag_missions_fenster_offen = true;
    e_letzte_wahl = QStringLiteral("1111111");
    if (const auto s = satz())
        setGeometry(Grund_funktionen::auf_bildschirme_begrenzt(QRect(int(s->left), int(s->top), int(s->width), int(s->height))));
    cmdr_pop_up_aufdatieren();
    show();
    Haupt_fenster* h = haupt();
    if (h && h->cb_extra_mission_fenster)
        h->cb_extra_mission_fenster->setChecked(true);
    if (h && h->PU_cmdr_auswahl_mission)
        PU_cmdr_auswahl_mission->setCurrentIndex(h->PU_cmdr_auswahl_mission->currentIndex());
}

void Missions_fenster::geometrie_merken() const
{
    if (const auto s = satz()) {
        s->left = geometry().left();
        s->top = geometry().top();
        s->width = geometry().width();
        s->height = geometry().height();
    }
}

void Missions_fenster::closeEvent(QCloseEvent* ereignis)
{
    if (zvf::flag_missions_fenster_offen)
        geometrie_merken();
    zvf::flag_missions_fenster_offen = false;
    if (Haupt_fenster* h = haupt(); h && h->cb_extra_mission_fenster)
        h->cb_extra_mission_fenster->setChecked(false);
    ereignis->accept();
}

void Missions_fenster::stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen)
{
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
    e_akt_gew_cmdr = missions_listen_steuerung::cmdr_wahl_uebernehmen(PU_cmdr_auswahl_mission, zeile);
    if (e_letzte_wahl.compare(e_akt_gew_cmdr, Qt::CaseInsensitive) != 0) {
        Haupt_fenster* h = haupt();
        if (!h || h->tab_leiste_aktiv()) {
            m_listen->stelle_akt_missionen_dar(-1, true);
            m_listen->stelle_beendete_missionen_dar(-1);
        }
        e_letzte_wahl = e_akt_gew_cmdr;
    }
    if (zvf::flag_gleiche_cmdr_wahl) {
        Haupt_fenster* h = haupt();
        if (h && h->PU_cmdr_auswahl_mission && h->PU_cmdr_auswahl_mission->count() > zeile)
            h->PU_cmdr_auswahl_mission->setCurrentIndex(zeile);
    }
}

void Missions_fenster::lb_aktive_missionen_HeaderPressed(int spalte) { m_listen->aktive_kopf_gedrueckt(spalte); }

void Missions_fenster::lb_beendete_missionen_HeaderPressed(int spalte) { m_listen->beendete_kopf_gedrueckt(spalte); }

void Missions_fenster::pb_beendete_mission_speichern_Pressed() { m_listen->speichern_gedrueckt(); }
