#pragma once
// The colonisation window `kolonisations_fenster`: the followed construction projects with the
// materials they still need (and, beside them, the carrier loading plan), and the catalogue of
// build types with five cascading filters, from which a build plan becomes a followed project.
// Built from its control tables; at most one exists. `instanz()` creates it, `wenn_offen()`
// never does: code outside the window uses the second.
//
// The construction pages (projects, details, materials with hold, flights and market marks, hand
// edits) live in kolonisations_fenster_bau.cpp; the material list shows `bau_material_modell`.
// The carrier page's rows, plan, corrections, carrier choice and options, and the material
// overlay's opening and refresh, are in kolonisations_fenster_fc.cpp.

#include "colonisation/bau_material.h"
#include "ui/kolonisation/kolonisations_fenster_elemente.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class bau_material_modell;
class fenster_bauer;
class listen_feld;
class segment_knopf;
class tab_leiste;

// One accessor per control, named like it and typed as its kind.
#define KOLONISATIONS_ZUGRIFF(typ, name) typ* name() const;

class kolonisations_fenster : public QWidget {
    Q_OBJECT
public:
    // The one window, created and shown when none is open.
    static kolonisations_fenster* instanz();
    // The window when it is open, else nullptr; never creates it.
    static kolonisations_fenster* wenn_offen();
    ~kolonisations_fenster() override;

    QObject* element(const QString& name) const;
    template <class T> T* element_als(const QString& name) const { return qobject_cast<T*>(element(name)); }
    QStringList namen() const;
    // The failures of the build; empty when every table was built.
    const QString& bau_fehler() const { return m_baufehler; }

    KOLONISATIONS_FENSTER_ELEMENTE(KOLONISATIONS_ZUGRIFF)

    // Display state.
    QString e_gew_cmdr_fid;
    QStringList e_basis_alle_mats;
    qint64 index_ausgew_baumassnahme = -1;
    QStringList e_mats_fuer_basis_auswahl;
    qint64 w_gesamt_menge_bau_mats = 0;
    qint64 w_akt_fc_auswahl_kolonisation = -1;
    qint64 w_cmdr_index_angez_fc_beladung = -1;
    QString e_market_id_zwi;
    QString e_ausgew_mats_fuer_fc;
    QString e_ausgew_mats;
    qint64 w_menge_ben_fc_mats = 0;
    // True only while the window itself refills lists or switches boxes.
    bool flag_keine_typ_aufdatierung = false;
    QString e_neue_cmdr_id;

    void cmdr_pop_up_aufdatieren();
    void fc_pop_up_aufdatieren();
    void belege_auswahl_lb();
    void stelle_neue_auswahl_fuer_init_dar();
    void belege_auswahl_bauvorhaben();
    void belege_ausgew_baumassnahme(qint64 index);
    void belege_baumaterial_fuer_ausgew_baum(qint64 index);
    void belege_multiple_baumassnahmen();
    // The number of selected rows of the project list.
    int ausgewaehlte_projekte() const;
    // The main window came to the front: with this window open, a project chosen and the
    // overlay option ticked, the overlay opens (when it is not open) and is refreshed every
    // second, as when this window goes to the background.
    static void haupt_fenster_aktiviert();

    // The construction project's materials (kolonisations_fenster_bau.cpp).
    bau_material_modell* material_modell() const { return m_material; }
    void belege_mit_aktueller_beladung(qint64 zeit);
    void market_inhalt_kennzeichen();
    void ausgew_mats_festlegen();
    void uebernehme_geaenderte_mat_fuer_akt_baum();
    // Refills the materials from the stored projects, keeping hand edits not yet applied.
    void material_auffrischen();
    // Carrier page. The plan for the carrier of the chosen commander (else of `cmdr_index` when it
    // is 0 or more, else of the current one) as of `zeit` (0: in any case); a time older than the
    // newest one shown for that commander leaves the page as it is.
    void belege_mit_fc_beladung(qint64 zeit, qint64 cmdr_index);
    void uebernehme_geaenderte_mat_fuer_fc();
    void ladungskapazitaet_geaendert(qint64 zeit, qint64 cmdr_index);

public slots:
    void PU_cmdr_auswahl_kolonisation_SelectionChanged(int);
    void cb_akt_baum_zeigen_ValueChanged(bool);
    void pb_gew_baum_loeschen_Pressed();
    void tf_kol_system_TextChanged(const QString& text);
    void pb_cmdr_pos_uebernehmen_Pressed();
    void pb_bauplan_aktivieren_Pressed();
    void bb_zentraler_tab_Pressed();
    void bb_hile_hf_utab_kolonisattion_Pressed();
    void timer_allgemeine_dienste_Action();
    void PU_cmdr_akt_baumassnahme_SelectionChanged(int zeile);
    void cb_ausgew_mats_zeigen_ValueChanged(bool);
    void pb_bau_mat_uebernehmen_Pressed();
    void pb_ausgew_mat_loeschen_Pressed();
    void tf_bau_system_TextChanged(const QString& text);
    void tf_bau_station_TextChanged(const QString& text);
    void pb_cmdr_pos_uebernehmen_fuer_baum_Pressed();
    void pb_aenderung_uebernehmen_akt_baum_Pressed();
    void pb_aenderung_verwerfen_akt_baum_Pressed();
    void PU_fc_auswahl_kolonisation_SelectionChanged(int zeile);
    void cb_ausgew_FC_mats_zeigen_ValueChanged(bool an);
    void cb_FC_entladung_ValueChanged(bool an);
    void cb_FC_alle_mats_zeigen_ValueChanged(bool an);
    void pb_aenderung_uebernehmen_FC_beladung_Pressed();
    void pb_aenderung_verwerfen_FC_beladung_Pressed();
    void tm_checke_front_Action();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    // Shows the material overlay when projects are chosen and its box is ticked.
    void overlay_zeigen_wenn_gewuenscht();
    kolonisations_fenster();
    void beim_oeffnen();
    // `Label8` as wide as its text plus 3, the count 2 points right of it: at opening and after
    // the anchors have placed the controls again.
    void anzahl_beschriftung_einpassen();
    // After the anchors: the catalogue (`GroupBox1` with `lb_aufbau`) ends where the data
    // display `GroupBox2` begins, however wide the window is.
    void katalog_breite_begrenzen();
    void event_opening();
    void verbinde_listen();
    void lb_filter_SelectionChanged(listen_feld* liste);
    void lb_ort_SelectionChanged();
    void lb_aufbau_SelectionChanged();
    void lb_auswahl_bauvorhaben_SelectionChanged();
    void projekt_geaendert(qint64 index);
    void plan_sortieren(int spalte);
    // A heading click on a catalogue list: ascending first, then the other way at each click.
    void katalog_sortieren(listen_feld* liste);
    // A refilled catalogue list is in its own order again: no sort is shown or remembered.
    void katalog_sortierung_vergessen(listen_feld* liste);
    void bau_einrichten();
    void material_fuellen(const QStringList& eintraege, bool einzeln);
    void lb_mat_anz_fuer_baudaten_SelectionChanged();
    void aenderung_anzeigen();
    void bau_aenderungen_vergessen();
    void auswahl_material_anbieten(const QString& schluessel);
    // Carrier page (kolonisations_fenster_fc.cpp).
    void fc_seite_einrichten();
    void fc_liste_belegen(const QList<Kolonisation::bau_zeile>& waren, qint64 gesamt, bool einzeln);
    void fc_materialien_neu_belegen();
    void fc_korrektur_begonnen();
    void fc_ladung_bearbeitet(qint64 cmdr_index);
    void fc_liste_sortieren(int spalte);
    // Sorts the carrier list again by the column and direction the user chose last, if any.
    void fc_liste_nachsortieren();
    void lb_mat_anz_FC_beladung_SelectionChanged();

    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_baufehler;
    bool m_geoeffnet = false;
    int m_plan_spalte = -1;
    bool m_plan_absteigend = false;
    bau_material_modell* m_material = nullptr;
    // Hand edits not yet applied: typed amounts by key, removed goods.
    QHash<QString, QString> m_bau_mengen;
    QStringList m_bau_weg;
    // The plan writes the carrier list (its own changes are no corrections); the buttons end the
    // corrections (a refill does not keep them).
    bool m_fc_schreibt = false;
    bool m_fc_korrektur_ende = false;
    // The goods (tags in lower case) whose carrier amount the player typed on the carrier page
    // since the last refill that dropped the corrections: only these are written back.
    QSet<QString> m_fc_getippte_waren;
    bool m_fc_nachziehen_vorgemerkt = false;
    int m_fc_spalte = -1;
    bool m_fc_absteigend = false;
    // The catalogue lists the user has sorted since their last refill: true for descending.
    QHash<const listen_feld*, bool> m_katalog_absteigend;
};

// Enters the window in the side-window table and as the menu's colonisation window.
void kolonisations_fenster_anbinden();
