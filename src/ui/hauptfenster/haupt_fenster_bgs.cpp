// The BGS evaluation page of the main window: choosing a tick, editing the tick list by hand,
// the result list and the Discord text.

#include "ui/hauptfenster/haupt_fenster.h"

#include "bgs/bgs_auswertung.h"
#include "bgs/bgs_ergebnis_modell.h"
#include "bgs/gutschein_modell.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/periodische_auswertung.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QCheckBox>
#include <QComboBox>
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

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Lets the user pick and edit ticks by hand, see one tick's results through filters, keep the
// voucher list and copy the results as Discord text. The binding method has to run first, because
// it creates the models and connects the signals. A tick edit changes the shared tick list,
// refills the pop-up and asks for a recompute; change signals then lead back to the redraw of one
// tick. The filter state sits in one object that the lists and boxes mirror. The current tick
// index is shared through Grund_funktionen, so a filter change can redraw without naming a tick.
void alle_ticks_neu_berechnen()
{
    Periodische_auswertung::jobs.ticks_neu_berechnen(true);
}

}

// Without the result list or the tick pop-up nothing is bound, and the voucher list and the
// filters stay unbound with them. Stored switches are put into their boxes with signals blocked,
// so that no change handler takes the set-up for a user's click.
void Haupt_fenster::bgs_seite_anbinden()
{
    if (!lb_bgs_ergebnisse || !co_alle_ticks)
        return;
    m_bgs_ergebnisse = new bgs_ergebnis_modell(this);
    lb_bgs_ergebnisse->setModel(m_bgs_ergebnisse);
    lb_bgs_ergebnisse->setSortingEnabled(true);
    // No column is sorted until the user asks: the rows keep their booking order.
    lb_bgs_ergebnisse->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // The fields show the chosen tick's time; with no tick chosen they stay empty, so that
    // "Neuer Tick" never takes a placeholder for a time.
    // The ticks are edited in the two text fields; their page of the panel is the one shown.
    if (pp_datum_uhrzeit_win_lin && tf_linux_datum && tf_linux_datum->parentWidget())
        pp_datum_uhrzeit_win_lin->setCurrentWidget(tf_linux_datum->parentWidget());
    if (tf_linux_datum)
        tf_linux_datum->clear();
    if (tf_linux_zeit)
        tf_linux_zeit->clear();
    if (cb_fraktion_abkuerzen) {
        const QSignalBlocker sperre(cb_fraktion_abkuerzen);
        cb_fraktion_abkuerzen->setChecked(zvf::flag_fraktion_abkuerzen != 0);
    }

    if (cb_periodische_tickauswertung) {
        // Set from the stored switch. The start-up timer starts the scheduler in any case.
        const QSignalBlocker sperre(cb_periodische_tickauswertung);
        // A stored value above 0 counts as on. The running flag is copied by hand in the next
        // line, because the blocked signal keeps the change handler from doing it.
        cb_periodische_tickauswertung->setChecked(zvf::flag_periodische_tick_auswertung > 0);
        Periodische_auswertung::flag_cb_periodische_tickauswertung = cb_periodische_tickauswertung->isChecked();
    }
    if (angezeigte_zeitzone) {
        // A stored zone that is not valid gives way to the system's zone. The caption is asked for
        // with the present time, since a zone's offset can change with daylight saving.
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
    // A negative index in the signal stands for the tick chosen at present. With tick 5 chosen, -1
    // redraws tick 5, while 2 draws tick 2 and leaves the choice at 5.
    connect(&ticks, &tick_meldungen::ergebnisse_geaendert, this, [this](qint64 tick_index, bool alle) {
        bgs_ergebnisse_darstellen(tick_index < 0 ? Grund_funktionen::w_akt_bgs_tick_index : tick_index, alle);
    });
    connect(&ticks, &tick_meldungen::neuer_tick, this, [this](const QString& text) {
        if (la_neuer_tick)
            la_neuer_tick->setText(text);
    });
}

// Chooses a pop-up row from code. The signal is blocked while the index is set and the handler is
// then called directly, so it runs once even when the row stays the same, where the combo box
// would send nothing. With 4 rows, a row of 4 or more becomes -1, no choice. The inner braces end
// the blocking before the handler runs.
void Haupt_fenster::waehle_tick_zeile(qint64 zeile)
{
    {
        const QSignalBlocker sperre(co_alle_ticks);
        co_alle_ticks->setCurrentIndex(zeile < co_alle_ticks->count() ? int(zeile) : -1);
    }
    co_alle_ticks_SelectionChanged();
}

void Haupt_fenster::bgs_ergebnisse_darstellen(qint64 tick_index, bool alle)
{
    if (!m_bgs_ergebnisse)
        return;
    const auto& ticks = Event_auswertung::c_ticks;
    // A missing tick empties the list, so that results of an earlier tick do not stay under a
    // choice that no longer exists. The filter lists are left as they are in that case.
    if (tick_index < 0 || tick_index >= ticks.size() || !ticks.at(tick_index)) {
        m_bgs_ergebnisse->setze_zeilen({});
        return;
    }
    // The filter object picks the rows and may change its own lists and boxes while doing so, so
    // the filter widgets are refreshed after it and not before.
    m_bgs_ergebnisse->setze_zeilen(m_bgs_filter.darstellen(ticks.at(tick_index).get(), alle));
    filter_zeigen();
    // Fresh rows come in the filter's order, so the sorting the user chose by a heading has to be
    // applied again. A section of -1 means that no heading was chosen, and the order stays.
    const int spalte = lb_bgs_ergebnisse->header()->sortIndicatorSection();
    if (spalte >= 0)
        m_bgs_ergebnisse->sort(spalte, lb_bgs_ergebnisse->header()->sortIndicatorOrder());
}

void Haupt_fenster::co_alle_ticks_SelectionChanged()
{
    // The pop-up row serves directly as index into c_ticks, so both must keep the same order. The
    // index is stored before the range check, so that "no choice" (-1) is recorded too and later
    // redraws do not fall back on the former tick.
    const qint64 i = co_alle_ticks->currentIndex();
    Grund_funktionen::w_akt_bgs_tick_index = i;
    const auto& ticks = Event_auswertung::c_ticks;
    if (i < 0 || i >= ticks.size() || !ticks.at(i))
        return;
    const auto eingabe = Grund_funktionen::tick_zeit_als_eingabe(ticks.at(i)->w_last_tick);
    tf_linux_datum->setText(eingabe.datum);
    tf_linux_zeit->setText(eingabe.zeit);
    // The row above counts as the following tick: for row 3 the text of row 2 is shown. Row 0 has
    // no row above it and gets "N.N.".
    la_nxt_tick->setText(i > 0 ? co_alle_ticks->itemText(int(i) - 1) : QStringLiteral("N.N."));
    const QString zeile = co_alle_ticks->itemText(int(i));
    // Choosing the tick that the notice announces removes the notice. The test for an empty row
    // text is needed because every text contains the empty one, which would clear the notice
    // wrongly.
    if (!zeile.isEmpty() && la_neuer_tick->text().contains(zeile))
        la_neuer_tick->clear();
    bgs_ergebnisse_darstellen(i, false);
}

void Haupt_fenster::pb_tick_auswerten_Pressed()
{
    alle_ticks_neu_berechnen();
    pb_tick_auswerten->setText(QStringLiteral("Neue Tickauswertung"));
}

void Haupt_fenster::pb_neuer_tick_Pressed()
{
    QString fehler;
    // A negative time marks input that could not be used. The reason is in `fehler`, and the tick
    // list is not touched.
    const qint64 utc = Grund_funktionen::tick_zeit_aus_eingabe(tf_linux_datum->text(), tf_linux_zeit->text(), &fehler);
    if (utc < 0) {
        dienste().piep();
        Grund_funktionen::fehler_anzeige(fehler);
        return;
    }
    Grund_funktionen::tick_hinzufuegen(utc);
    Event_auswertung::tick_pop_up_belegen();
    alle_ticks_neu_berechnen();
    // The row of the tick at that time, whether new or already there; none when the pop-up does
    // not list it (older than seven days, or left deleted).
    const auto& ticks = Event_auswertung::c_ticks;
    // The search goes by time and not by position, because the new tick can land on any row. It
    // stops at the shorter of the two lists, as the pop-up may show fewer rows than c_ticks has
    // ticks.
    for (int zeile = 0; zeile < co_alle_ticks->count() && zeile < ticks.size(); ++zeile) {
        if (ticks.at(zeile) && ticks.at(zeile)->w_last_tick == utc) {
            waehle_tick_zeile(zeile);
            return;
        }
    }
    waehle_tick_zeile(-1);
}

void Haupt_fenster::pb_neue_tick_zeit_Pressed()
{
    const qint64 i = co_alle_ticks->currentIndex();
    if (i < 0)
        return;
    QString fehler;
    const qint64 utc = Grund_funktionen::tick_zeit_aus_eingabe(tf_linux_datum->text(), tf_linux_zeit->text(), &fehler);
    // The move is tried only with a usable time. Both steps write their reason into the same
    // `fehler` and both report failure as a negative value, so one check below covers them.
    const qint64 neu = utc < 0 ? -1 : Grund_funktionen::tick_verschieben(i, utc, &fehler);
    if (neu < 0) {
        dienste().piep();
        Grund_funktionen::fehler_anzeige(fehler);
        return;
    }
    Event_auswertung::tick_pop_up_belegen();
    alle_ticks_neu_berechnen();
    // The move returns the tick's new index, which can differ from `i` because another time can
    // mean another place in the list. An index past the end of the pop-up leaves no row chosen.
    waehle_tick_zeile(neu < co_alle_ticks->count() ? neu : -1);
}

void Haupt_fenster::pb_tick_loeschen_Pressed()
{
    qint64 i = co_alle_ticks->currentIndex();
    // After a deletion the choice goes one row up: deleting row 3 chooses row 2, and deleting row
    // 0 gives -1, which the maximum below turns into 0. If nothing was deleted, the index stays.
    // An empty pop-up gets no choice.
    if (i >= 0 && Grund_funktionen::tick_loeschen(i))
        --i;
    Event_auswertung::tick_pop_up_belegen();
    waehle_tick_zeile(co_alle_ticks->count() > 0 ? std::max<qint64>(0, i) : -1);
    alle_ticks_neu_berechnen();
}

void Haupt_fenster::pb_discord_kopieren_Pressed()
{
    if (!m_bgs_ergebnisse)
        return;
    // The text is built from the rows in the result model, so what the filters hide is not copied.
    // Numbers and dates can follow the default locale passed here.
    dienste().in_zwischenablage(
        Grund_funktionen::discord_text(m_bgs_ergebnisse->zeilen(), cb_fraktion_abkuerzen->isChecked(), QLocale()));
}

void Haupt_fenster::cb_fraktion_abkuerzen_ValueChanged()
{
    zvf::flag_fraktion_abkuerzen = cb_fraktion_abkuerzen->isChecked() ? 1 : 0;
}

void Haupt_fenster::cb_periodische_tickauswertung_ValueChanged()
{
    const bool an = cb_periodische_tickauswertung->isChecked();
    // The running flag is set before the start signal goes out, so that a receiver called directly
    // by the signal already sees the new state.
    Periodische_auswertung::flag_cb_periodische_tickauswertung = an;
    // Cleared, the scheduler runs on for the clocks and only skips the journal work.
    if (an) {
        emit Periodische_auswertung::meldungen().scheduler_starten();
        zvf::flag_periodische_tick_auswertung = 1;
    } else {
        zvf::flag_periodische_tick_auswertung = 0;
    }
}

void Haupt_fenster::gutscheine_anbinden()
{
    if (!LB_kgb_anz_etc)
        return;
    // The model has the window as parent and lives as long as it does. The two total labels follow
    // the model's signal, so they need no update from the places that change vouchers.
    m_gutscheine = new gutschein_modell(this);
    LB_kgb_anz_etc->setModel(m_gutscheine);
    // A click on a heading never sorts this list.
    LB_kgb_anz_etc->setSortingEnabled(false);
    LB_kgb_anz_etc->header()->setSectionsClickable(false);
    LB_kgb_anz_etc->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_gutscheine, &gutschein_modell::summen_geaendert, this, [this] {
        const auto& summen = m_gutscheine->summen();
        if (La_anzeige_ucc_gesamtwert)
            La_anzeige_ucc_gesamtwert->setText(summen.ucc_text());
        if (La_anzeige_bio_gesamtwert)
            La_anzeige_bio_gesamtwert->setText(summen.bio_text());
    });
    // The entry is offered on every right-click; it acts on the selected row.
    LB_kgb_anz_etc->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LB_kgb_anz_etc, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        QMenu menue(LB_kgb_anz_etc);
        QAction* loeschen = menue.addAction(Textdaten::wtxt_oder(Textdaten::k_wtxt_item_loeschen, QStringLiteral("Item löschen")));
        // The menu runs its own event loop, so the list can change while it is open. The row is
        // therefore read after the menu closes. The current index can remain without being
        // selected, hence both tests, and the voucher is removed by its tag and not by its row
        // number.
        if (menue.exec(LB_kgb_anz_etc->viewport()->mapToGlobal(punkt)) != loeschen)
            return;
        const QModelIndex gewaehlt = LB_kgb_anz_etc->currentIndex();
        if (gewaehlt.isValid() && LB_kgb_anz_etc->selectionModel()->isSelected(gewaehlt))
            Grund_funktionen::gutschein_entfernen(gewaehlt.data(gutschein_modell::tag_rolle).toString());
    });
}

void Haupt_fenster::filter_anbinden()
{
    if (!lb_fraktionen_bgs || !lb_sternen_systeme_bgs)
        return;
    // The model is handed over as a reference to the member pointer, so that the member is set
    // here. The inner handler captures the pointer's value by copy, which stays valid after this
    // method returns, and compares it with the member to find the list a tick mark belongs to.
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
        });
    };
    liste_einrichten(lb_fraktionen_bgs, QStringLiteral("Fraktionen"), m_fraktions_filter);
    liste_einrichten(lb_sternen_systeme_bgs, QStringLiteral(" Sternensysteme"), m_system_filter);
    if (timer_tm_check_setzer) {
        // Starting a running timer begins its second anew, so quick clicks end in one redraw.
        // Clicks at 0, 0.4 and 0.9 seconds lead to a single run at 1.9 seconds.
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

void Haupt_fenster::filter_zeigen()
{
    if (!m_fraktions_filter || !m_system_filter)
        return;
    const auto liste_zeigen = [](QStandardItemModel* modell, const bgs_filter::liste& l) {
        // Blocked signals keep the refill from being written back into the filter as if the user
        // had changed the marks. Setting the row count to 0 deletes the old items but keeps the
        // heading, which clear() would remove. The model owns the new items once they are
        // appended.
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

void Haupt_fenster::filter_folge(bgs_filter::folge folge)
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
    // The redraw of an existing tick refreshes the filter widgets itself, so this case returns and
    // does not reach the refresh below the switch.
    case bgs_filter::folge::neu_darstellen:
        bgs_ergebnisse_darstellen(Grund_funktionen::w_akt_bgs_tick_index, false);
        return;
    case bgs_filter::folge::nichts:
        break;
    }
    filter_zeigen();
}

void Haupt_fenster::cb_fraktionen_ValueChanged()
{
    // The filter object decides first and the caption is read from its new state. Whether the box
    // is enabled is asked before the follow-up, because that refresh can enable or disable the
    // box.
    const bgs_filter::folge folge = m_bgs_filter.cb_fraktionen_geaendert(cb_fraktionen->isChecked());
    if (cb_fraktionen_tx && cb_fraktionen->isEnabled())
        cb_fraktionen_tx->setText(m_bgs_filter.cb_fraktionen_text());
    filter_folge(folge);
}

void Haupt_fenster::cb_sternensysteme_ValueChanged()
{
    const bgs_filter::folge folge = m_bgs_filter.cb_sternensysteme_geaendert(cb_sternensysteme->isChecked());
    if (cb_sternensysteme_tx && cb_sternensysteme->isEnabled())
        cb_sternensysteme_tx->setText(m_bgs_filter.cb_sternensysteme_text());
    filter_folge(folge);
}

void Haupt_fenster::cb_bevorzugte_fraktionen_anzeigen_ValueChanged()
{
    // Kept from before the call, so that the caption depends on the state the box had when it was
    // clicked, even if handling the click changes it.
    const bool war_aktiv = m_bgs_filter.cb_bevorzugte_aktiv;
    const bgs_filter::folge folge = m_bgs_filter.cb_bevorzugte_geaendert(cb_bevorzugte_fraktionen_anzeigen->isChecked());
    if (war_aktiv && cb_fraktionen_tx && m_bgs_filter.cb_bevorzugte_fraktionen_anzeigen)
        cb_fraktionen_tx->setText(m_bgs_filter.cb_fraktionen_text());
    filter_folge(folge);
}

void Haupt_fenster::lb_fraktionen_bgs_CellPressed(const QModelIndex& zelle)
{
    // The first argument names the list: 1 for the factions, 2 for the star systems. A press
    // always starts the delayed check and does not redraw the results at once.
    m_bgs_filter.zelle_gedrueckt(1, zelle.row());
    filter_folge(bgs_filter::folge::check_setzer_starten);
}

void Haupt_fenster::lb_sternen_systeme_bgs_CellPressed(const QModelIndex& zelle)
{
    m_bgs_filter.zelle_gedrueckt(2, zelle.row());
    filter_folge(bgs_filter::folge::check_setzer_starten);
}

void Haupt_fenster::timer_tm_check_setzer_Action()
{
    // The delayed check can switch the faction box by itself. Its caption is rewritten only if the
    // box really changed, while the star system caption is set on each run.
    const bool fraktionen_vorher = m_bgs_filter.cb_fraktionen;
    m_bgs_filter.check_setzer();
    if (cb_fraktionen_tx && fraktionen_vorher != m_bgs_filter.cb_fraktionen)
        cb_fraktionen_tx->setText(m_bgs_filter.cb_fraktionen_text());
    if (cb_sternensysteme_tx)
        cb_sternensysteme_tx->setText(m_bgs_filter.cb_sternensysteme_text());
    bgs_ergebnisse_darstellen(Grund_funktionen::w_akt_bgs_tick_index, false);
}
