#pragma once
// The data tab's editing page: its inner strip with the biological reference editor (page 1) and
// the maintenance page (page 2) with the rebuild from the journal files.

#include "exploration/bio_referenz.h"
#include "ui/gemeinsam/tab_seite.h"

#include <memory>

class QStandardItemModel;
class ed_bio_daten;
class bio_referenz_modell;
class bio_werte_ergaenzung;
namespace Auswertung_von_files {
class canon_bio_import;
}

// clang-format off
#define DATENBEARBEITUNGS_SEITE_ELEMENTE(X, S) \
    X(tab_leiste, tp_datenbearbeitung_grd, "") \
    X(segment_knopf, tp_datenbearbeitung_sb, "") \
    X(QToolButton, bb_hile_hf_utab_daten2, "") \
    X(QStackedWidget, tp_datenbearbeitung_pp, "") \
    X(rechteck, GroupBox1, "") \
    X(QLabel, GroupBox1_txt, "") \
    X(rechteck, GroupBox6, "") \
    X(QLabel, GroupBox6_txt, "") \
    X(QLabel, Label2, "") \
    X(QComboBox, pu_daten_einlese_zeitraum, "") \
    X(QLabel, Label40, "") \
    X(QPushButton, pb_besthende_daten_ergänzen, "") \
    X(QPushButton, pb_daten_neu_einlesen, "Pressed") \
    X(rechteck, GroupBox7, "") \
    X(QLabel, GroupBox7_txt, "") \
    X(QStackedWidget, pp_bio_daten_2, "") \
    X(QPushButton, pb_bio_daten_ergänzen, "") \
    X(QLabel, Label31, "") \
    S(QPushButton, pb_lade_bio_daten, "Pressed") \
    X(QPushButton, pb_fenster_zuruecksetzen, "Pressed") \
    X(listen_feld, lb_anz_bio_daten, "") \
    X(rechteck, GroupBox2, "") \
    X(QLabel, GroupBox2_txt, "") \
    X(QLabel, Label41, "") \
    X(QLabel, Label42, "") \
    X(QLabel, Label43, "") \
    X(QLabel, Label44, "") \
    X(QLabel, Label26, "") \
    X(QLabel, Label45, "") \
    X(QLineEdit, tf_min_tem, "") \
    X(QLineEdit, tf_max_tem, "") \
    X(QLineEdit, tf_min_g, "") \
    X(QLineEdit, tf_max_g, "") \
    X(QLineEdit, tf_min_p, "") \
    X(QLineEdit, tf_max_p, "") \
    X(QLineEdit, tf_min_dist, "") \
    X(QLabel, Label46, "") \
    X(QLabel, Label47, "") \
    X(QLabel, Label48, "") \
    X(QLineEdit, tf_interne_id, "TextChanged") \
    X(QLineEdit, tf_lokaler_name, "TextChanged") \
    X(QLineEdit, tf_fdev_name, "TextChanged") \
    X(QLineEdit, tf_wert, "") \
    X(QLabel, Label12, "") \
    X(QComboBox, pu_auswahl_eingabe, "SelectionChanged") \
    X(listen_feld, lb_auswahl_daten_fuer_bios, "") \
    X(QLabel, tl_anz_von_ausgew, "") \
    X(QPushButton, pb_ubernehme_bio_daten, "Pressed") \
    X(QPushButton, pb_verwerfe_bio_daten, "Pressed") \
    X(QPushButton, pb_neue_bio_daten, "Pressed") \
    X(QLabel, Label49, "") \
    X(QLabel, Label50, "") \
    X(QLineEdit, tf_genus, "") \
    X(QLabel, Label52, "") \
    X(QPushButton, pb_alle_temp_rs_routen_loeschen, "Pressed") \
    X(QStackedWidget, pp_eingabe_bio_daten, "") \
    X(QCheckBox, cb_cannon_daten_speichern, "") \
    X(haken_beschriftung, cb_cannon_daten_speichern_tx, "") \
    X(QPushButton, pb_bio_daten_aus_internet_aufdatieren, "Pressed") \
    X(QPushButton, pb_alle_temp_rs_routen_loeschen1, "Pressed") \
    X(QLabel, Label53, "")
// clang-format on

class datenbearbeitungs_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 2 of the data tab's panel. `neuaufbau` is the frame's rebuild timer, started once a
    // rebuild has begun.
    datenbearbeitungs_seite(fenster_bauer& eltern, QTimer* neuaufbau);

    TAB_SEITE_MITGLIEDER(DATENBEARBEITUNGS_SEITE_ELEMENTE)

    // The entry's condition lists and the chosen species (-1 none).
    QString e_bio_ein_atmos;
    QString e_bio_ein_body_typen;
    QString e_bio_ein_local_stars;
    QString e_bio_ein_mats;
    QString e_bio_ein_regions;
    QString e_bio_ein_vulkanismus;
    qint64 w_gewaehlte_bio_eingabe = -1;

public slots:
    // Maintenance.
    void pb_daten_neu_einlesen_Pressed();
    void pb_fenster_zuruecksetzen_Pressed();
    void pb_alle_temp_rs_routen_loeschen_Pressed();
    void pb_alle_temp_rs_routen_loeschen1_Pressed();
    void pb_lade_bio_daten_Pressed();
    void pb_bio_daten_aus_internet_aufdatieren_Pressed();
    // The biological reference editor.
    void pu_auswahl_eingabe_SelectionChanged();
    void pb_ubernehme_bio_daten_Pressed();
    void pb_verwerfe_bio_daten_Pressed();
    void pb_neue_bio_daten_Pressed();
    void tf_interne_id_TextChanged();
    void tf_lokaler_name_TextChanged();
    void tf_fdev_name_TextChanged();

protected:
    // A press with Shift on the internal id or the game identifier.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anbinden();
    // A mouse press on `tf_interne_id` or `tf_fdev_name`: with Shift held it enables the field,
    // which a shown entry keeps disabled; the press then takes its normal course. Whether the
    // field can be typed in stays as developer mode set it.
    void schluessel_feld_MouseDown(QLineEdit* feld, Qt::KeyboardModifiers tasten);
    // Disables the three rebuild buttons and starts the rebuild of the chosen period.
    void daten_neu_einlesen_starten();
    // The same, `loeschen` after clearing the data: the timer starts once the copies before the
    // rebuild are made; the buttons come back when the rebuild does not begin.
    void neuaufbau_starten(bool loeschen);
    void setze_neuaufbau_knoepfe_aktiv(bool aktiv);
    // `stelle_bio_umweltdaten_dar`: the reference list anew, at its scroll position, nothing chosen.
    void stelle_bio_umweltdaten_dar();
    // The reference tables changed under the list (a sale taught a value, an event added a
    // species): the list anew, the species chosen chosen again at its new row. The entry takes
    // what the table now holds in each field the player has not changed since it was filled;
    // what he typed or ticked and has not taken stays.
    void bio_referenz_geaendert();
    // `belege_biodaten_eingabe`: the entry for a row tag (a species; -1 none and the first genus
    // row: emptied; a later genus row: unchanged).
    void belege_biodaten_eingabe(qint64 tag);
    // `belege_bio_daten_gem_auswahl`: the check list for the pop-up's choice.
    void belege_bio_daten_gem_auswahl();
    // `bio_daten_aus_lb_auslesen`: the ticks into the entry's list of the current choice.
    void bio_daten_aus_lb_auslesen();
    void bio_liste_waehlen(int zeile);
    void neue_bio_daten_pruefen();

    QTimer* m_neuaufbau;
    bio_referenz_modell* m_bio_liste = nullptr;
    bio_werte_ergaenzung* m_bio_ergaenzung = nullptr;
    Auswertung_von_files::canon_bio_import* m_canon_import = nullptr;
    QStandardItemModel* m_bio_auswahl = nullptr;
    // The species of the chosen row: its row tag is its index in the table, which an added
    // species moves.
    std::weak_ptr<ed_bio_daten> m_gewaehlte_art;
    // What the entry was last filled with from the table (empty when emptied): a field that
    // differs from it holds what the player changed.
    Bio_referenz::bio_eingabe m_belegt;
    // Set while the list is filled anew and its row chosen again: that choice fills nothing.
    bool m_liste_wird_neu_gefuellt = false;
};
