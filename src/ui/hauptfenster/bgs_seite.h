#pragma once
// The main window's BGS evaluation page: choosing a tick, editing the tick list by hand, the
// result list with its faction and system filters, the voucher summary and the Discord text.

#include "bgs/bgs_filter.h"
#include "ui/gemeinsam/tab_seite.h"

class QStandardItemModel;
class bgs_ergebnis_modell;
class gutschein_modell;

// clang-format off
#define BGS_SEITE_ELEMENTE(X, S) \
    X(QTimer, timer_tm_check_setzer, "Action") \
    X(QPushButton, pb_tick_loeschen, "Pressed") \
    X(QLabel, la_nxt_tick, "") \
    X(QLabel, Label9, "") \
    X(QPushButton, pb_interne_daten, "Pressed") \
    X(QCheckBox, cb_periodische_tickauswertung, "ValueChanged") \
    X(QPushButton, pb_neue_tick_zeit, "Pressed") \
    X(QPushButton, pb_neuer_tick, "Pressed") \
    X(QLabel, Label5, "") \
    X(QComboBox, co_alle_ticks, "SelectionChanged") \
    X(QPushButton, auswertung_events, "") \
    X(QPushButton, pb_tick_auswerten, "Pressed") \
    X(QCheckBox, cb_sternensysteme, "ValueChanged") \
    X(QCheckBox, cb_fraktionen, "ValueChanged") \
    X(listen_feld, lb_bgs_ergebnisse, "") \
    X(listen_feld, lb_sternen_systeme_bgs, "CellPressed") \
    X(listen_feld, lb_fraktionen_bgs, "CellPressed") \
    X(QCheckBox, cb_bevorzugte_fraktionen_anzeigen, "ValueChanged") \
    X(QLabel, Label4, "") \
    X(QLabel, angezeigte_zeitzone, "") \
    X(haken_beschriftung, cb_periodische_tickauswertung_tx, "") \
    X(haken_beschriftung, cb_fraktionen_tx, "") \
    X(haken_beschriftung, cb_bevorzugte_fraktionen_anzeigen_tx, "") \
    X(haken_beschriftung, cb_sternensysteme_tx, "") \
    X(QPushButton, pb_discord_kopieren, "Pressed") \
    X(haken_beschriftung, cb_fraktion_abkuerzen_tx, "") \
    X(QCheckBox, cb_fraktion_abkuerzen, "ValueChanged") \
    X(listen_feld, LB_kgb_anz_etc, "") \
    X(QPushButton, pb_inara_fenster_oeffnen, "Pressed") \
    X(QStackedWidget, pp_datum_uhrzeit_win_lin, "") \
    X(QDateTimeEdit, neues_tick_datum, "") \
    X(QLineEdit, tf_linux_datum, "") \
    X(QLineEdit, tf_linux_zeit, "")
// clang-format on

class bgs_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 1 of the frame's panel. `neuer_tick` is the frame's new-tick line, which a chosen tick
    // clears; the voucher summary's width follows the main tab frame `haupt_tab`.
    bgs_seite(fenster_bauer& rahmen, QLabel* neuer_tick, QWidget* haupt_tab);

    TAB_SEITE_MITGLIEDER(BGS_SEITE_ELEMENTE)

    // The voucher summary's model; its sums are shown on the exploration page.
    gutschein_modell* gutscheine() const { return m_gutscheine; }

    // The page's display state.
    bool cb_fraktionen_aufdatierungs_flag = true;
    bool cb_sternensysteme_aufdatierungs_flag = true;
    qint64 lb_check_schalter = 0;
    qint64 lb_check_row = 0;

public slots:
    // Shows the developer window; usable only in developer mode.
    void pb_interne_daten_Pressed();
    void pb_inara_fenster_oeffnen_Pressed();
    void co_alle_ticks_SelectionChanged();
    void pb_tick_auswerten_Pressed();
    void pb_neuer_tick_Pressed();
    void pb_neue_tick_zeit_Pressed();
    void pb_tick_loeschen_Pressed();
    void pb_discord_kopieren_Pressed();
    void cb_fraktion_abkuerzen_ValueChanged();
    void cb_periodische_tickauswertung_ValueChanged();
    void cb_fraktionen_ValueChanged();
    void cb_sternensysteme_ValueChanged();
    void cb_bevorzugte_fraktionen_anzeigen_ValueChanged();
    void lb_fraktionen_bgs_CellPressed(const QModelIndex& zelle);
    void lb_sternen_systeme_bgs_CellPressed(const QModelIndex& zelle);
    void timer_tm_check_setzer_Action();
    // Keeps the voucher summary between 245 and 395 pixels wide after the anchors have placed it.
    void resize_tp_alle_syst_bes();

private:
    void anbinden();
    // The boxes of the stored switches "Fraktionen abkürzen" and "periodische Dateiauswertung"
    // set from the switches, without their change handling.
    void gespeicherte_schalter_zeigen();
    // Chooses row `zeile` of the tick pop-up (-1: none) and runs the choice's steps.
    void waehle_tick_zeile(qint64 zeile);
    void bgs_ergebnisse_darstellen(qint64 tick_index, bool alle);
    // The voucher summary with its "Item löschen" menu.
    void gutscheine_anbinden();
    // The faction and system filters and their two check lists.
    void filter_anbinden();
    void filter_zeigen();
    void filter_folge(bgs_filter::folge folge);

    // Why the last press of "Neuer Tick" or "Neue Tick Zeit" was refused, as the error line
    // shows it; taken back from the line once a press of a tick button has changed the ticks.
    void tick_verweigert(const QString& grund);
    void tick_geaendert();
    QString m_tick_verweigert;

    QLabel* m_neuer_tick;
    QWidget* m_haupt_tab;
    bgs_ergebnis_modell* m_bgs_ergebnisse = nullptr;
    gutschein_modell* m_gutscheine = nullptr;
    bgs_filter m_bgs_filter;
    QStandardItemModel* m_fraktions_filter = nullptr;
    QStandardItemModel* m_system_filter = nullptr;
};
