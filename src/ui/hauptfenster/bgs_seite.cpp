#include "ui/hauptfenster/bgs_seite.h"

#include "ui/app/fenster_zugang.h"

#include "bgs/bgs_auswertung.h"
#include "bgs/bgs_ergebnis_modell.h"
#include "bgs/gutschein_modell.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/fehlerzeile.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/periodische_auswertung.h"
#include "ui/entwickler/interne_daten_fenster.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"timer_tm_check_setzer", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"pb_tick_loeschen", knopf, "", 0, 114, 256, 114, 20, "LT", 13, "Tick löschen", "schrift", "Pressed,Opening"},
    {"la_nxt_tick", label, "", 0, 135, 172, 143, 20, "LT", 8, "N.N.", k_schema, "Opening"},
    {"Label9", label, "", 0, 19, 172, 100, 20, "LT", 7, "Tickdauer bis", k_schema_transparent, "Opening"},
    {"pb_interne_daten", knopf, "", 0, 570, 337, 120, 20, "LT", 23, "Interne Daten", "schrift", "Pressed,Opening"},
    {"cb_periodische_tickauswertung", haken, "", 0, 27, 313, 20, 20, "LT", 15, "", "transparent", "ValueChanged,MouseEnter,MouseExit"},
    {"pb_neue_tick_zeit", knopf, "", 0, 146, 228, 132, 20, "LT", 12, "Neue Tick Zeit", "schrift", "Pressed,Opening"},
    {"pb_neuer_tick", knopf, "", 0, 32, 228, 97, 20, "LT", 11, "Neuer Tick", "schrift", "Pressed,Opening"},
    {"Label5", label, "", 0, 19, 200, 100, 20, "LT", 9, "Tick bearbeiten", k_schema, "Opening"},
    {"co_alle_ticks", popup, "", 0, 122, 144, 156, 22, "LT", 6, "", "schrift", "SelectionChanged,Opening"},
    {"auswertung_events", knopf, "", 0, 54, 336, 174, 22, "LT", 24, "Werte Missionen aus", "aus;unsichtbar;kein_fokus", "Pressed,Opening,MouseEnter,MouseExit,MouseDown"},
    {"pb_tick_auswerten", knopf, "", 0, 46, 279, 203, 22, "LT", 14, "Alle Ticks neu berechnen", "aus;abbrechen;schrift", "Pressed,Opening"},
    {"cb_sternensysteme", haken, "", 0, 515, 313, 20, 20, "LT", 19, "", "aus", "ValueChanged,Opening,MouseExit,MouseEnter"},
    {"cb_fraktionen", haken, "", 0, 290, 313, 20, 20, "LT", 17, "", "aus", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"lb_bgs_ergebnisse", liste, "", 0, 19, 369, 932, 151, "LTRB", 25,
     "Sternensystem\tFraktion\tInfluenz\tProfit\tKopfgeld\tKampfbel.\tUC-Daten\tSchwarzmarkt\tKampfzonen","breiten=*,*,60,80,80,80,80,85,15%;mehrfach;gitter;schrift;auswahl=keine;ohne_sortierpfeil;umbruch", "Opening,RowComparison,PaintHeaderBackground,PaintCellBackground,PaintHeaderContent,PaintCellText"},
    {"lb_sternen_systeme_bgs", liste, "", 0, 497, 112, 210, 200, "LT", 3, " Sternensysteme", "schrift;auswahl=keine", "Opening,CellPressed,PaintHeaderBackground,PaintHeaderContent,PaintCellText,PaintCellBackground"},
    {"lb_fraktionen_bgs", liste, "", 0, 284, 112, 210, 200, "LT", 2, "Fraktionen", "schrift;auswahl=keine", "Opening,CellPressed,PaintHeaderBackground,PaintHeaderContent,PaintCellBackground,PaintCellText"},
    {"cb_bevorzugte_fraktionen_anzeigen", haken, "", 0, 289, 337, 20, 20, "LT", 21, "", "aus", "ValueChanged,MouseEnter,MouseExit"},
    {"Label4", label, "", 0, 19, 144, 91, 20, "LT", 5, "Tickauswahl", k_schema_transparent, "Opening"},
    {"angezeigte_zeitzone", label, "", 0, 19, 112, 265, 20, "LT", 1, "Zeitzone: ", k_schema_transparent, "Opening"},
    {"cb_periodische_tickauswertung_tx", label, "", 0, 48, 313, 220, 20, "LT", 16, "periodische Dateiauswertung", k_schema_transparent, k_haken_beschriftung},
    {"cb_fraktionen_tx", label, "", 0, 311, 313, 199, 20, "LT", 18, "Alle Fraktionen selektieren", "schrift;schema_text;transparent;schaltet_auch_aus", k_haken_beschriftung},
    {"cb_bevorzugte_fraktionen_anzeigen_tx", label, "", 0, 310, 336, 227, 20, "LT", 22, "bevorzugte Fraktionen anzeigen", "schrift;schema_text;transparent;schaltet_auch_aus", k_haken_beschriftung},
    {"cb_sternensysteme_tx", label, "", 0, 536, 313, 234, 20, "LT", 20, "Alle sternensysteme selektieren", "schrift;schema_text;transparent;schaltet_auch_aus", k_haken_beschriftung},
    {"pb_discord_kopieren", knopf, "", 0, 368, 524, 215, 22, "RB", 26, "Kopiere für Discord", "abbrechen;schrift", "Pressed,Opening"},
    {"cb_fraktion_abkuerzen_tx", label, "", 0, 618, 524, 189, 20, "RB", 28, "Fraktionen abkürzen", k_schema_transparent, k_haken_beschriftung},
    {"cb_fraktion_abkuerzen", haken, "", 0, 595, 524, 20, 20, "RB", 27, "", "", "ValueChanged"},
    {"LB_kgb_anz_etc", liste, "", 0, 709, 112, 242, 200, "LTR", 4, "Typ\tFra./Sys./etc\tSumme", "breiten=82,80*,78;aufklappbar;schrift;rechts=2;auswahl=blau",
     "Opening,ConstructContextualMenu,ContextualMenuItemSelected,RowExpanded,HeaderPressed,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"pb_inara_fenster_oeffnen", knopf, "", 0, 746, 337, 174, 22, "", 29, "Öffne Fraktionsfenster", "schrift", "Pressed,Opening,MouseEnter,MouseExit,MouseDown"},
    {"pp_datum_uhrzeit_win_lin", seiten_feld, "", 0, 122, 200, 158, 28, "", 30, "", "seiten=2;kein_tab", "Opening"},
    {"neues_tick_datum", datum_zeit, "pp_datum_uhrzeit_win_lin", 1, 122, 200, 156, 22, "", 0, "", "", "Opening"},
    {"tf_linux_datum", textfeld, "pp_datum_uhrzeit_win_lin", 2, 122, 200, 90, 22, "", 0, "25.12.9999", "max=10;schrift=14;schema_text", "Opening"},
    {"tf_linux_zeit", textfeld, "pp_datum_uhrzeit_win_lin", 2, 214, 200, 62, 22, "", 1, "23:59", "max=5;schrift=14;schema_text", "Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(BGS_SEITE_ELEMENTE)};

void alle_ticks_neu_berechnen()
{
    Periodische_auswertung::jobs.ticks_neu_berechnen(true);
}

}

bgs_seite::bgs_seite(fenster_bauer& rahmen, QLabel* neuer_tick, QWidget* haupt_tab)
    : tab_seite(rahmen, {"tp_main_tab_pp", 1}), m_neuer_tick(neuer_tick), m_haupt_tab(haupt_tab)
{
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(BGS_SEITE_ELEMENTE)
    // The developer window exists only in developer mode, which loading a developer commander
    // may switch on while the page is shown.
    if (pb_interne_daten) {
        pb_interne_daten->setEnabled(zvf::flag_eigener_cmdr);
        connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::entwickler_modus_an, pb_interne_daten,
                [this] { pb_interne_daten->setEnabled(true); });
    }
    anbinden();
    connect(&bauer().anker(), &anker_helfer::angewendet, this, &bgs_seite::resize_tp_alle_syst_bes);
    resize_tp_alle_syst_bes();
}

void bgs_seite::pb_interne_daten_Pressed()
{
    if (!zvf::flag_eigener_cmdr)
        return;
    vyk_Interne_daten* fenster = vyk_Interne_daten::instanz();
    fenster->raise();
    fenster->activateWindow();
}

void bgs_seite::resize_tp_alle_syst_bes()
{
    if (!LB_kgb_anz_etc || !m_haupt_tab)
        return;
    int breite = LB_kgb_anz_etc->width();
    if (m_haupt_tab->width() > massstab::px(1100) || breite > massstab::px(395))
        breite = massstab::px(395);
    if (breite < massstab::px(245))
        breite = massstab::px(245);
    if (breite != LB_kgb_anz_etc->width())
        LB_kgb_anz_etc->resize(breite, LB_kgb_anz_etc->height());
}

void bgs_seite::anbinden()
{
    if (!lb_bgs_ergebnisse || !co_alle_ticks)
        return;
    m_bgs_ergebnisse = new bgs_ergebnis_modell(this);
    lb_bgs_ergebnisse->setModel(m_bgs_ergebnisse);
    lb_bgs_ergebnisse->setSortingEnabled(true);
    // Profit, bounties, bonds, data and black market in credits show every digit, the system and
    // faction columns giving way.
    for (int spalte = 3; spalte <= 7; ++spalte)
        lb_bgs_ergebnisse->setze_betrags_spalte(spalte);
    // Faction names are longer than their column at the window's design size: they wrap instead
    // of being cut. Each row is as high as its own texts at the columns' widths, so that a long
    // name does not make every short one take its room, and a row takes one line again when the
    // window is widened. The faction choice's rows follow their names alike.
    lb_bgs_ergebnisse->setze_zeilen_nach_text(true);
    if (lb_fraktionen_bgs)
        lb_fraktionen_bgs->setze_zeilen_nach_text(true);
    // No column is sorted until the user asks: the rows come by system, then by faction.
    lb_bgs_ergebnisse->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // The ticks are edited in the two text fields; their page of the panel is the one shown. They
    // show their design sample ("25.12.9999", "23:59") until a tick is chosen: taken as a tick by
    // "Neuer Tick", that time lies in the future and is refused with its reason.
    if (pp_datum_uhrzeit_win_lin && tf_linux_datum && tf_linux_datum->parentWidget())
        pp_datum_uhrzeit_win_lin->setCurrentWidget(tf_linux_datum->parentWidget());
    gespeicherte_schalter_zeigen();
    // Each start of the journal watch shows them anew: a first start inside a running program
    // (the journal folder gone) ends with the live evaluation switched on, whatever the box
    // showed before.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::vorauswahl_geaendert, this,
            &bgs_seite::gespeicherte_schalter_zeigen);
    if (angezeigte_zeitzone) {
        const QTimeZone zone = zvf::zeit_zone.isValid() ? zvf::zeit_zone : QTimeZone::systemTimeZone();
        angezeigte_zeitzone->setText(Grund_funktionen::zeitzonen_beschriftung(zone, Uhr::jetzt_utc()));
    }
    // During a full recompute the tick buttons wait for its end.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::auswertungs_knoepfe_aktiv, this,
            [this](bool aktiv) {
                for (QPushButton* knopf : {pb_neuer_tick, pb_neue_tick_zeit, pb_tick_auswerten}) {
                    if (knopf)
                        knopf->setEnabled(aktiv);
                }
            });
    gutscheine_anbinden();
    filter_anbinden();

    auto& ticks = aenderungs_meldungen::ticks();
    connect(&ticks, &tick_meldungen::pop_up_zeilen_geaendert, this, [this] {
        // Filling the pop-up chooses no tick; the caller chooses a row afterwards.
        const QSignalBlocker sperre(co_alle_ticks);
        co_alle_ticks->clear();
        co_alle_ticks->addItems(Event_auswertung::e_tick_pop_up_zeilen);
        co_alle_ticks->setCurrentIndex(-1);
    });
    connect(&ticks, &tick_meldungen::pop_up_auswahl_geaendert, this, [this](qint64 zeile) { waehle_tick_zeile(zeile); });
    connect(&ticks, &tick_meldungen::ergebnisse_geaendert, this, &bgs_seite::bgs_ergebnisse_darstellen);
    connect(&ticks, &tick_meldungen::neuer_tick, this, [this](const QString& text) {
        if (m_neuer_tick)
            m_neuer_tick->setText(text);
    });
}

void bgs_seite::waehle_tick_zeile(qint64 zeile)
{
    {
        const QSignalBlocker sperre(co_alle_ticks);
        co_alle_ticks->setCurrentIndex(zeile < co_alle_ticks->count() ? int(zeile) : -1);
    }
    co_alle_ticks_SelectionChanged();
}

void bgs_seite::bgs_ergebnisse_darstellen(qint64 tick_index, bool alle)
{
    // While the main tabs are disabled the journals are being read again and the ticks hold
    // half their results: drawing now would rebuild the filter lists from those and lose the
    // user's choice. The reading draws once when it ends.
    if (!m_bgs_ergebnisse || !m_haupt_tab || !m_haupt_tab->isEnabled())
        return;
    // No tick given: the one chosen in the pop-up, the newest when none is chosen.
    if (tick_index < 0)
        tick_index = std::max(0, co_alle_ticks->currentIndex());
    const auto& ticks = Event_auswertung::c_ticks;
    if (tick_index >= ticks.size() || !ticks.at(tick_index)) {
        m_bgs_ergebnisse->setze_zeilen({});
        return;
    }
    m_bgs_ergebnisse->setze_zeilen(m_bgs_filter.darstellen(ticks.at(tick_index).get(), alle));
    filter_zeigen();
    const int spalte = lb_bgs_ergebnisse->header()->sortIndicatorSection();
    if (spalte >= 0)
        m_bgs_ergebnisse->sort(spalte, lb_bgs_ergebnisse->header()->sortIndicatorOrder());
}

void bgs_seite::co_alle_ticks_SelectionChanged()
{
    const qint64 i = co_alle_ticks->currentIndex();
    Grund_funktionen::w_akt_bgs_tick_index = i;
    const auto& ticks = Event_auswertung::c_ticks;
    if (i < 0 || i >= ticks.size() || !ticks.at(i))
        return;
    const auto eingabe = Grund_funktionen::tick_zeit_als_eingabe(ticks.at(i)->w_last_tick);
    tf_linux_datum->setText(eingabe.datum);
    tf_linux_zeit->setText(eingabe.zeit);
    la_nxt_tick->setText(i > 0 ? co_alle_ticks->itemText(int(i) - 1) : QStringLiteral("N.N."));
    const QString zeile = co_alle_ticks->itemText(int(i));
    if (!zeile.isEmpty() && m_neuer_tick && m_neuer_tick->text().contains(zeile))
        m_neuer_tick->clear();
    bgs_ergebnisse_darstellen(i, false);
}

void bgs_seite::pb_tick_auswerten_Pressed()
{
    alle_ticks_neu_berechnen();
    pb_tick_auswerten->setText(QStringLiteral("Neue Tickauswertung"));
}

void bgs_seite::pb_neuer_tick_Pressed()
{
    QString fehler;
    const qint64 utc = Grund_funktionen::tick_zeit_aus_eingabe(tf_linux_datum->text(), tf_linux_zeit->text(), &fehler);
    if (utc >= 0)
        Grund_funktionen::tick_hinzufuegen(utc, &fehler);
    if (!fehler.isEmpty()) {
        tick_verweigert(fehler);
        return;
    }
    tick_geaendert();
    // The tick chosen before, by its time: the insertion moves its row.
    const auto& ticks = Event_auswertung::c_ticks;
    const int gewaehlt = co_alle_ticks->currentIndex();
    const qint64 vorher = gewaehlt >= 0 && gewaehlt < ticks.size() && ticks.at(gewaehlt) ? ticks.at(gewaehlt)->w_last_tick : -1;
    Event_auswertung::tick_pop_up_belegen();
    alle_ticks_neu_berechnen();
    // The row of the new tick; when the pop-up does not list it (the user kept it deleted), the
    // tick chosen before stays chosen.
    for (const qint64 zeit : {utc, vorher}) {
        for (int zeile = 0; zeit >= 0 && zeile < co_alle_ticks->count() && zeile < ticks.size(); ++zeile) {
            if (ticks.at(zeile) && ticks.at(zeile)->w_last_tick == zeit) {
                waehle_tick_zeile(zeile);
                return;
            }
        }
    }
    waehle_tick_zeile(-1);
}

void bgs_seite::pb_neue_tick_zeit_Pressed()
{
    const qint64 i = co_alle_ticks->currentIndex();
    if (i < 0)
        return;
    QString fehler;
    const qint64 utc = Grund_funktionen::tick_zeit_aus_eingabe(tf_linux_datum->text(), tf_linux_zeit->text(), &fehler);
    const qint64 neu = utc < 0 ? -1 : Grund_funktionen::tick_verschieben(i, utc, &fehler);
    if (neu < 0) {
        tick_verweigert(fehler);
        return;
    }
    tick_geaendert();
    Event_auswertung::tick_pop_up_belegen();
    alle_ticks_neu_berechnen();
    waehle_tick_zeile(neu < co_alle_ticks->count() ? neu : -1);
}

void bgs_seite::pb_tick_loeschen_Pressed()
{
    qint64 i = co_alle_ticks->currentIndex();
    if (i >= 0 && Grund_funktionen::tick_loeschen(i)) {
        --i;
        tick_geaendert();
    }
    Event_auswertung::tick_pop_up_belegen();
    waehle_tick_zeile(co_alle_ticks->count() > 0 ? std::max<qint64>(0, i) : -1);
    alle_ticks_neu_berechnen();
}

void bgs_seite::tick_verweigert(const QString& grund)
{
    dienste().piep();
    // A refusal before it that still stands on the line gives way to this one.
    tick_geaendert();
    m_tick_verweigert = grund;
    Grund_funktionen::fehler_anzeige(grund);
}

void bgs_seite::tick_geaendert()
{
    // The refusal spoke of the ticks as they were ("Zu dieser Zeit gibt es schon einen Tick"):
    // once they have changed it may no longer be so, and it leaves the line.
    Grund_funktionen::nimm_fehlerzeile_zurueck(std::exchange(m_tick_verweigert, {}));
}

void bgs_seite::pb_discord_kopieren_Pressed()
{
    if (!m_bgs_ergebnisse)
        return;
    dienste().in_zwischenablage(
        Grund_funktionen::discord_text(m_bgs_ergebnisse->zeilen(), cb_fraktion_abkuerzen->isChecked(), QLocale()));
}

void bgs_seite::gespeicherte_schalter_zeigen()
{
    if (cb_fraktion_abkuerzen) {
        const QSignalBlocker sperre(cb_fraktion_abkuerzen);
        cb_fraktion_abkuerzen->setChecked(zvf::flag_fraktion_abkuerzen != 0);
    }
    if (cb_periodische_tickauswertung) {
        // Set from the stored switch. The start-up timer starts the scheduler in any case.
        const QSignalBlocker sperre(cb_periodische_tickauswertung);
        cb_periodische_tickauswertung->setChecked(zvf::flag_periodische_tick_auswertung > 0);
    }
}

void bgs_seite::cb_fraktion_abkuerzen_ValueChanged()
{
    zvf::flag_fraktion_abkuerzen = cb_fraktion_abkuerzen->isChecked() ? 1 : 0;
}

void bgs_seite::cb_periodische_tickauswertung_ValueChanged()
{
    // Cleared, the scheduler runs on for the clocks and only skips the journal work.
    Periodische_auswertung::schalter_gesetzt(cb_periodische_tickauswertung->isChecked());
}

void bgs_seite::gutscheine_anbinden()
{
    if (!LB_kgb_anz_etc)
        return;
    m_gutscheine = new gutschein_modell(this);
    LB_kgb_anz_etc->setModel(m_gutscheine);
    // An item's date stands in the first column, indented below its group: the column makes
    // room for it where the list has room.
    LB_kgb_anz_etc->setze_zeilen_muster(0, QStringLiteral("00.00.00"));
    // The totals, the point of the list (an explorer's unsold data reach hundreds of millions):
    // every digit shows, the faction column giving way for them before the date's room.
    LB_kgb_anz_etc->setze_betrags_spalte(2);
    // A click on a heading never sorts this list.
    LB_kgb_anz_etc->setSortingEnabled(false);
    LB_kgb_anz_etc->header()->setSectionsClickable(false);
    LB_kgb_anz_etc->setSelectionMode(QAbstractItemView::SingleSelection);
    // The entry is offered on every right-click; it acts on the selected row.
    LB_kgb_anz_etc->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LB_kgb_anz_etc, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        QMenu menue(LB_kgb_anz_etc);
        QAction* loeschen = menue.addAction(Textdaten::wtxt_oder(Textdaten::k_wtxt_item_loeschen, QStringLiteral("Item löschen")));
        if (menue.exec(LB_kgb_anz_etc->viewport()->mapToGlobal(punkt)) != loeschen)
            return;
        const QModelIndex gewaehlt = LB_kgb_anz_etc->currentIndex();
        if (gewaehlt.isValid() && LB_kgb_anz_etc->selectionModel()->isSelected(gewaehlt))
            Grund_funktionen::gutschein_entfernen(gewaehlt.data(gutschein_modell::tag_rolle).toString());
    });
}

void bgs_seite::filter_anbinden()
{
    if (!lb_fraktionen_bgs || !lb_sternen_systeme_bgs)
        return;
    const auto liste_einrichten = [this](listen_feld* feld, const QString& kopf, QStandardItemModel*& modell) {
        modell = new QStandardItemModel(0, 1, this);
        modell->setHorizontalHeaderLabels({kopf});
        feld->setModel(modell);
        feld->setSelectionMode(QAbstractItemView::SingleSelection);
        feld->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(modell, &QStandardItemModel::itemChanged, this, [this, modell](QStandardItem* item) {
            bgs_filter::liste& l = modell == m_fraktions_filter ? m_bgs_filter.fraktionen : m_bgs_filter.systeme;
            if (item->row() < l.haken.size())
                l.haken[item->row()] = item->checkState() == Qt::Checked;
            // A click on the box itself is taken by the view and reported as no press: it
            // runs the check-setter as a press on the row does.
            if (modell == m_fraktions_filter)
                lb_fraktionen_bgs_CellPressed(item->index());
            else
                lb_sternen_systeme_bgs_CellPressed(item->index());
        });
    };
    liste_einrichten(lb_fraktionen_bgs, QStringLiteral("Fraktionen"), m_fraktions_filter);
    liste_einrichten(lb_sternen_systeme_bgs, QStringLiteral(" Sternensysteme"), m_system_filter);
    if (timer_tm_check_setzer) {
        timer_tm_check_setzer->setSingleShot(true);
        timer_tm_check_setzer->setInterval(1000);
    }
    if (Label4)
        Label4->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Tickauswahl, QStringLiteral("Tickauswahl")));
    filter_zeigen();
    // The boxes wait for the first result display.
    if (cb_sternensysteme_tx)
        cb_sternensysteme_tx->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_alle_sternensysteme_selektieren, QStringLiteral("Alle Sternensysteme selektieren")));
    if (cb_bevorzugte_fraktionen_anzeigen_tx)
        cb_bevorzugte_fraktionen_anzeigen_tx->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_bevorzugte_Fraktionen_anzeigen, QStringLiteral("Bevorzugte Fraktionen anzeigen")));
}

void bgs_seite::filter_zeigen()
{
    if (!m_fraktions_filter || !m_system_filter)
        return;
    const auto liste_zeigen = [](QStandardItemModel* modell, const bgs_filter::liste& l) {
        const QSignalBlocker sperre(modell);
        modell->setRowCount(0);
        for (qsizetype i = 0; i < l.namen.size(); ++i) {
            auto* item = new QStandardItem(l.namen.at(i));
            item->setCheckable(true);
            item->setCheckState(l.haken.value(i) ? Qt::Checked : Qt::Unchecked);
            modell->appendRow(item);
        }
    };
    liste_zeigen(m_fraktions_filter, m_bgs_filter.fraktionen);
    liste_zeigen(m_system_filter, m_bgs_filter.systeme);
    // A model filled with its signals blocked: the views take the rows from a reset.
    lb_fraktionen_bgs->reset();
    lb_sternen_systeme_bgs->reset();
    const auto box_zeigen = [](QCheckBox* box, bool wert, bool aktiv) {
        if (!box)
            return;
        const QSignalBlocker sperre(box);
        box->setChecked(wert);
        box->setEnabled(aktiv);
    };
    box_zeigen(cb_fraktionen, m_bgs_filter.cb_fraktionen, m_bgs_filter.cb_fraktionen_aktiv);
    box_zeigen(cb_sternensysteme, m_bgs_filter.cb_sternensysteme, m_bgs_filter.cb_sternensysteme_aktiv);
    box_zeigen(cb_bevorzugte_fraktionen_anzeigen, m_bgs_filter.cb_bevorzugte_fraktionen_anzeigen,
               m_bgs_filter.cb_bevorzugte_aktiv);
}

void bgs_seite::filter_folge(bgs_filter::folge folge)
{
    switch (folge) {
    case bgs_filter::folge::check_setzer_starten:
        if (timer_tm_check_setzer)
            timer_tm_check_setzer->start();
        break;
    case bgs_filter::folge::ergebnisse_leeren:
        if (m_bgs_ergebnisse)
            m_bgs_ergebnisse->setze_zeilen({});
        break;
    case bgs_filter::folge::neu_darstellen:
        bgs_ergebnisse_darstellen(Grund_funktionen::w_akt_bgs_tick_index, false);
        return;
    case bgs_filter::folge::nichts:
        break;
    }
    filter_zeigen();
}

void bgs_seite::cb_fraktionen_ValueChanged()
{
    const bgs_filter::folge folge = m_bgs_filter.cb_fraktionen_geaendert(cb_fraktionen->isChecked());
    if (cb_fraktionen_tx && cb_fraktionen->isEnabled())
        cb_fraktionen_tx->setText(m_bgs_filter.cb_fraktionen_text());
    filter_folge(folge);
}

void bgs_seite::cb_sternensysteme_ValueChanged()
{
    const bgs_filter::folge folge = m_bgs_filter.cb_sternensysteme_geaendert(cb_sternensysteme->isChecked());
    if (cb_sternensysteme_tx && cb_sternensysteme->isEnabled())
        cb_sternensysteme_tx->setText(m_bgs_filter.cb_sternensysteme_text());
    filter_folge(folge);
}

void bgs_seite::cb_bevorzugte_fraktionen_anzeigen_ValueChanged()
{
    const bool war_aktiv = m_bgs_filter.cb_bevorzugte_aktiv;
    const bgs_filter::folge folge = m_bgs_filter.cb_bevorzugte_geaendert(cb_bevorzugte_fraktionen_anzeigen->isChecked());
    if (war_aktiv && cb_fraktionen_tx && m_bgs_filter.cb_bevorzugte_fraktionen_anzeigen)
        cb_fraktionen_tx->setText(m_bgs_filter.cb_fraktionen_text());
    filter_folge(folge);
}

void bgs_seite::lb_fraktionen_bgs_CellPressed(const QModelIndex& zelle)
{
    m_bgs_filter.zelle_gedrueckt(1, zelle.row());
    filter_folge(bgs_filter::folge::check_setzer_starten);
}

void bgs_seite::lb_sternen_systeme_bgs_CellPressed(const QModelIndex& zelle)
{
    m_bgs_filter.zelle_gedrueckt(2, zelle.row());
    filter_folge(bgs_filter::folge::check_setzer_starten);
}

void bgs_seite::timer_tm_check_setzer_Action()
{
    const bool fraktionen_vorher = m_bgs_filter.cb_fraktionen;
    const bool systeme_vorher = m_bgs_filter.cb_sternensysteme;
    m_bgs_filter.check_setzer();
    if (cb_fraktionen_tx && fraktionen_vorher != m_bgs_filter.cb_fraktionen)
        cb_fraktionen_tx->setText(m_bgs_filter.cb_fraktionen_text());
    // The systems' caption follows only its own box, changed while enabled (here: cleared by an
    // unmarked system row); a faction row leaves it as it stands, also where it does not match
    // the box, as after opening.
    if (cb_sternensysteme_tx && systeme_vorher != m_bgs_filter.cb_sternensysteme && m_bgs_filter.cb_sternensysteme_aktiv)
        cb_sternensysteme_tx->setText(m_bgs_filter.cb_sternensysteme_text());
    bgs_ergebnisse_darstellen(Grund_funktionen::w_akt_bgs_tick_index, false);
}

void bgs_seite::pb_inara_fenster_oeffnen_Pressed() { fenster_zugang::eintraege().zeige_fraktionen(); }
