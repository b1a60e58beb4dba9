// The BGS evaluation page of the main window: choosing a tick, editing the tick list by hand,
// the result list and the Discord text.

#include "ui/hauptfenster/haupt_fenster.h"

#include "bgs/bgs_auswertung.h"
#include "bgs/bgs_ergebnis_modell.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/anschluss_aufruf.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_anschluesse.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

void alle_ticks_neu_berechnen()
{
    Grund_funktionen::rufe_anschluss(Grund_funktionen::anschluesse().ticks_neu_berechnen, "ticks_neu_berechnen", true);
}

}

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

    auto& ticks = aenderungs_meldungen::ticks();
    connect(&ticks, &tick_meldungen::pop_up_zeilen_geaendert, this, [this] {
        // Filling the pop-up chooses no tick; the caller chooses a row afterwards.
        const QSignalBlocker sperre(co_alle_ticks);
        co_alle_ticks->clear();
        co_alle_ticks->addItems(Event_auswertung::e_tick_pop_up_zeilen);
        co_alle_ticks->setCurrentIndex(-1);
    });
    connect(&ticks, &tick_meldungen::pop_up_auswahl_geaendert, this, [this](qint64 zeile) { waehle_tick_zeile(zeile); });
    connect(&ticks, &tick_meldungen::ergebnisse_geaendert, this, [this](qint64 tick_index, bool alle) {
        bgs_ergebnisse_darstellen(tick_index < 0 ? Grund_funktionen::w_akt_bgs_tick_index : tick_index, alle);
    });
    connect(&ticks, &tick_meldungen::neuer_tick, this, [this](const QString& text) {
        if (la_neuer_tick)
            la_neuer_tick->setText(text);
    });
}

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
    if (tick_index < 0 || tick_index >= ticks.size() || !ticks.at(tick_index)) {
        m_bgs_ergebnisse->setze_zeilen({});
        return;
    }
    const QString fraktionen = alle ? QString() : zvf::e_akt_gew_fraktionen;
    const QString systeme = alle ? QString() : zvf::e_akt_gew_systeme;
    m_bgs_ergebnisse->setze_zeilen(Grund_funktionen::bgs_ergebnis_zeilen(*ticks.at(tick_index), fraktionen, systeme));
    const int spalte = lb_bgs_ergebnisse->header()->sortIndicatorSection();
    if (spalte >= 0)
        m_bgs_ergebnisse->sort(spalte, lb_bgs_ergebnisse->header()->sortIndicatorOrder());
}

void Haupt_fenster::co_alle_ticks_SelectionChanged()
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
    const qint64 neu = utc < 0 ? -1 : Grund_funktionen::tick_verschieben(i, utc, &fehler);
    if (neu < 0) {
        dienste().piep();
        Grund_funktionen::fehler_anzeige(fehler);
        return;
    }
    Event_auswertung::tick_pop_up_belegen();
    alle_ticks_neu_berechnen();
    waehle_tick_zeile(neu < co_alle_ticks->count() ? neu : -1);
}

void Haupt_fenster::pb_tick_loeschen_Pressed()
{
    qint64 i = co_alle_ticks->currentIndex();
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
    dienste().in_zwischenablage(
        Grund_funktionen::discord_text(m_bgs_ergebnisse->zeilen(), cb_fraktion_abkuerzen->isChecked(), QLocale()));
}

void Haupt_fenster::cb_fraktion_abkuerzen_ValueChanged()
{
    zvf::flag_fraktion_abkuerzen = cb_fraktion_abkuerzen->isChecked() ? 1 : 0;
}
