#pragma once
// The main window's exploration page: the current system's bodies and values, and beside them the
// valuable planets, the planets with biological signals, the species of the system and the
// systems whose data are not yet sold. Its handlers come with the exploration displays.

#include "exploration/erkundungs_anzeige.h"
#include "ui/gemeinsam/tab_seite.h"

#include <memory>

class anzeige_modell;
class ed_systeme;
class gutschein_modell;

// clang-format off
#define EXPLORATION_SEITE_ELEMENTE(X, S) \
    X(listen_feld, LB_starsystem, "") \
    X(QLabel, la_akt_sys_ges_wert, "") \
    X(QLabel, la_text_Bonus1, "") \
    X(haken_beschriftung, cb_hval_window_anzeigen_tx, "") \
    X(QCheckBox, cb_hval_window_anzeigen, "ValueChanged") \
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
    X(segment_knopf, tp_alle_sys_besond_sb, "Pressed") \
    X(QStackedWidget, tp_alle_sys_besond_pp, "PanelChanged") \
    X(rechteck, gb_wertv_planeten, "") \
    X(QLabel, gb_wertv_planeten_txt, "") \
    X(listen_feld, lb_hval_planeten, "") \
    X(rechteck, gb_bio_sign, "") \
    X(QLabel, gb_bio_sign_tx, "") \
    X(listen_feld, lb_bio_signale, "") \
    X(listen_feld, LB_nicht_abgegebene_systeme, "") \
    X(QLabel, Label20, "") \
    X(QComboBox, pu_cmdr_for_eplor_ausw, "SelectionChanged") \
    X(listen_feld, lb_alle_bios_system, "")
// clang-format on

class exploration_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 3 of the frame's panel. The two totals show the sums of `gutscheine`, the BGS page's
    // voucher summary.
    // Nothing is drawn while `haupt_tab`, the main window's tab strip, is disabled (read-in).
    exploration_seite(fenster_bauer& rahmen, const gutschein_modell* gutscheine, const QWidget* haupt_tab = nullptr);

    TAB_SEITE_MITGLIEDER(EXPLORATION_SEITE_ELEMENTE)

    // Draws `system` (none: the empty state) on the page and decides about the
    // interesting-planets window.
    void stelle_akt_system_daten_dar(const std::shared_ptr<ed_systeme>& system);
    // The unsold systems of the commander with account id `fid` (empty: all commanders).
    void cmdr_nicht_abgebene_systeme_darstellen(const QString& fid);
    // After commander `cmdr_index`'s unsold data changed: refills the list when it shows them.
    void datiere_nicht_abgegebenes_system_auf(qint64 cmdr_index);
    // Removes the unsold system of the selected row from its commander's data.
    void nicht_abgegebenes_system_entfernen();

    anzeige_modell* modell_bodies() const { return m_bodies; }
    anzeige_modell* modell_hval() const { return m_hval; }
    anzeige_modell* modell_bio() const { return m_bio; }
    anzeige_modell* modell_alle_bios() const { return m_alle_bios; }
    const QList<erkundungs_anzeige::offenes_system>& offene_systeme() const { return m_offene; }

public slots:
    void cb_hval_window_anzeigen_ValueChanged(bool an);
    void tp_alle_sys_besond_sb_Pressed(int segment);
    void tp_alle_sys_besond_pp_PanelChanged(int seite);
    void pu_cmdr_for_eplor_ausw_SelectionChanged(int zeile);

private:
    void einrichten();
    // The two groups of the first side page share the window's height above its minimum.
    void gruppen_anpassen();
    bool tab_aktiv() const;
    // Draws the system of the current commander's current cartographic item, when there is one.
    void aktuelles_item_zeigen();
    void zeige_system(const ed_systeme* system);

    const QWidget* m_haupt_tab;
    anzeige_modell* m_bodies = nullptr;
    anzeige_modell* m_hval = nullptr;
    anzeige_modell* m_bio = nullptr;
    anzeige_modell* m_alle_bios = nullptr;
    QList<erkundungs_anzeige::offenes_system> m_offene;
    anzeige_modell* m_offene_modell = nullptr;
    int m_alte_differenz = 0;
};
