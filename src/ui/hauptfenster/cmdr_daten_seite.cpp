#include "ui/hauptfenster/cmdr_daten_seite.h"

#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/handel/fc_ladungs_editor_seite.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"Label10", label, "", 0, 22, 96, 77, 20, "LT", 1, "Akt. Cmdr:", k_schwarz, "Opening"},
    {"pu_cmdr_for_data_ausw", popup, "", 0, 142, 96, 201, 20, "LT", 2, "", "", "SelectionChanged,Opening"},
    {"Label11", label, "", 0, 22, 121, 121, 20, "LT", 3, "Wähle Rohdaten", k_schwarz, "Opening"},
    {"pu_cmdr_daten_ausw", popup, "", 0, 142, 121, 201, 20, "LT", 4,
     "Keine Auswahl\nMaterialien\nStatistik\nIngenieursfortschritt\nRaenge\nReputation\nFortschritt\nSchifflager\nRucksack", "gewaehlt=0",
     "SelectionChanged,Opening"},
    {"tl_ueberschrift", label, "", 0, 22, 146, 321, 20, "LT", 5, "Untitled", k_schwarz, "Opening"},
    {"tl_cmdr_pos", label, "", 0, 457, 96, 483, 20, "", 6, "Untitled", k_schwarz, "Opening"},
    {"tl_cmdr_pos1", label, "", 0, 356, 96, 100, 18, "", 7, "Cmdr Position:", k_schwarz, "Opening"},
    {"tl_fc_pos", label, "", 0, 457, 121, 490, 20, "", 8, "Untitled", k_schwarz, "Opening"},
    {"tl_fc_pos1", label, "", 0, 356, 121, 100, 20, "", 9, "FC Position:", k_schwarz, "Opening"},
    {"tl_power", label, "", 0, 725, 146, 222, 20, "", 10, "n.a", k_schwarz, "Opening"},
    {"tl_squadron3", label, "", 0, 650, 146, 70, 20, "", 11, "Macht:", k_schwarz, "Opening"},
    {"tl_squadron_txt", label, "", 0, 350, 146, 84, 20, "", 12, "Staffel:", k_schwarz, "Opening"},
    {"tl_squadron", label, "", 0, 407, 146, 200, 20, "", 13, "n.a", k_schwarz, "Opening"},
    {"pp_umschaltung_fc_beladung", seiten_feld, "", 0, 20, 178, 920, 364, "LTRB", 16, "", "seiten=2;kein_tab;transparent", ""},
    {"lb_cmdr_daten", liste, "pp_umschaltung_fc_beladung", 1, 31, 194, 400, 328, "LTB", 0, " ", "breiten=100%;mehrfach", "Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(CMDR_DATEN_SEITE_ELEMENTE)};

}

cmdr_daten_seite::cmdr_daten_seite(fenster_bauer& rahmen)
    : tab_seite(rahmen, "tp_main_tab_pp", 4)
{
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(CMDR_DATEN_SEITE_ELEMENTE)

    tl_cmdr_pos->clear();
    for (QLabel* l : {tl_fc_pos, tl_power, tl_squadron})
        l->setText(QStringLiteral("n. a."));
    // The carrier cargo editor fills the second page.
    QWidget* seite = pp_umschaltung_fc_beladung->widget(1);
    m_fc_ladungs_editor = new fc_ladungs_editor_seite(seite);
    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(m_fc_ladungs_editor);
    pp_umschaltung_fc_beladung->setCurrentIndex(0);
}

void cmdr_daten_seite::pu_cmdr_for_data_ausw_SelectionChanged(int zeile)
{
    zvf::w_cmdr_daten_auswahl_zeile = std::max(zeile, 0);
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    const std::shared_ptr<ed_cmdr> cmdr = zeile > 0 && zeile <= cmdrs.size() ? cmdrs.at(zeile - 1) : nullptr;
    if (!cmdr) {
        // "Alle Cmdrs": the positions go, squadron and power keep the last commander's texts.
        tl_cmdr_pos->clear();
        tl_fc_pos->clear();
        pp_umschaltung_fc_beladung->setCurrentIndex(0);
        m_fc_ladungs_editor->setze_cmdr_index(-1);
        return;
    }
    const auto oder_na = [](const QString& text) { return text.isEmpty() ? QStringLiteral("n. a.") : text; };
    tl_cmdr_pos->setText(cmdr->e_position);
    tl_fc_pos->setText(oder_na(cmdr->e_fc_pos));
    tl_squadron->setText(oder_na(cmdr->e_squadron));
    tl_power->setText(oder_na(Grund_funktionen::extrahiere_typ_aus_event(u"Power:", cmdr->e_powerplay).trimmed()));
    // The cargo editor is offered for a commander whose carrier is recorded.
    const QSignalBlocker sperre(pu_cmdr_daten_ausw);
    const int fcl = pu_cmdr_daten_ausw->findData(QStringLiteral("FCL"));
    if (cmdr->e_fc_status.isEmpty() && fcl >= 0)
        pu_cmdr_daten_ausw->removeItem(fcl);
    else if (!cmdr->e_fc_status.isEmpty() && fcl < 0)
        pu_cmdr_daten_ausw->addItem(Textdaten::wtxt_oder(Textdaten::k_wtxt_fc_ladung_bearbeiten,
                                                         QStringLiteral("FC-Ladung bearbeiten")),
                                    QStringLiteral("FCL"));
    pu_cmdr_daten_ausw_SelectionChanged(pu_cmdr_daten_ausw->currentIndex());
}

void cmdr_daten_seite::pu_cmdr_daten_ausw_SelectionChanged(int zeile)
{
    const QString kennung = zeile >= 0 ? pu_cmdr_daten_ausw->itemData(zeile).toString() : QString();
    zvf::e_cmdr_daten_auswahl_kennung = kennung;
    const bool fc_ladung = kennung == u"FCL" && zvf::w_cmdr_daten_auswahl_zeile > 0;
    pp_umschaltung_fc_beladung->setCurrentIndex(fc_ladung ? 1 : 0);
    if (fc_ladung)
        m_fc_ladungs_editor->setze_cmdr_index(zvf::w_cmdr_daten_auswahl_zeile - 1);
}
