#pragma once
// The main window's exploration page: the current system's bodies and values, and beside them the
// valuable planets, the planets with biological signals, the species of the system and the
// systems whose data are not yet sold. Its handlers come with the exploration displays.

#include "ui/gemeinsam/tab_seite.h"

class gutschein_modell;

// clang-format off
#define EXPLORATION_SEITE_ELEMENTE(X, S) \
    X(listen_feld, LB_starsystem, "") \
    X(QLabel, la_akt_sys_ges_wert, "") \
    X(QLabel, la_text_Bonus1, "") \
    X(haken_beschriftung, cb_hval_window_anzeigen_tx, "") \
    X(QCheckBox, cb_hval_window_anzeigen, "") \
    X(QLabel, Label27, "") \
    X(QLabel, la_akt_system_gesamt_wert, "") \
    X(QLabel, la_text_Wert, "") \
    X(QLabel, la_text_akt_anz_hk, "") \
    X(QLabel, la_text_system, "") \
    X(QLabel, la_akt_system, "") \
    X(QLabel, la_akt_honk_bonus, "") \
    X(QLabel, la_text_Bonus, "") \
    X(QLabel, Label25, "") \
    X(QLabel, La_anzeige_ucc_gesamtwert, "") \
    X(QLabel, La_anzeige_bio_gesamtwert, "") \
    X(tab_leiste, tp_alle_sys_besond, "") \
    X(segment_knopf, tp_alle_sys_besond_sb, "") \
    X(QStackedWidget, tp_alle_sys_besond_pp, "") \
    X(rechteck, gb_wertv_planeten, "") \
    X(QLabel, gb_wertv_planeten_txt, "") \
    X(listen_feld, lb_hval_planeten, "") \
    X(rechteck, gb_bio_sign, "") \
    X(haken_beschriftung, gb_bio_sign_tx, "") \
    X(listen_feld, lb_bio_signale, "") \
    X(listen_feld, LB_nicht_abgegebene_systeme, "") \
    X(QLabel, Label20, "") \
    X(QComboBox, pu_cmdr_for_eplor_ausw, "") \
    X(listen_feld, lb_alle_bios_system, "")
// clang-format on

class exploration_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 3 of the frame's panel. The two totals show the sums of `gutscheine`, the BGS page's
    // voucher summary.
    exploration_seite(fenster_bauer& rahmen, const gutschein_modell* gutscheine);

    TAB_SEITE_MITGLIEDER(EXPLORATION_SEITE_ELEMENTE)
};
