#pragma once
// The window positions editor "Korvane: Fenstereditor". The user picks one of the eleven windows
// that keep their place (the row of the list is the window's record number), sees its stored
// current and default place and size and the window's live place while it moves, types new
// values, takes them over, copies them, puts the built-in defaults back, applies them to the
// open window and opens the window.
//
// At most one exists: `zeige_modal()` (the menu) and `zeige()` (the developer window) create it
// when none is open, centred on the first display; a further request shows the open one as it
// is. Closing ends it; its flag `flag_fenstereditor_offen` tells the positioned windows whether to
// report their moves (see `fenster_lage_melder`).
//
// Stored and applied places are kept usable: no size below the window's minimum, no place off
// every display.

#include "ui/gemeinsam/tab_seite.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class haken_beschriftung;
class listen_feld;

// clang-format off
#define FENSTERDATEN_ELEMENTE(X, S) \
    X(listen_feld, lb_fensterauswahl, "") \
    X(QGroupBox, gb_gespeicherte_positionen, "") \
    X(QLabel, Label1, "") \
    X(QLabel, Label2, "") \
    X(QLabel, Label3, "") \
    X(QLabel, Label4, "") \
    S(QLineEdit, tf_ist_fensterpositionen, "TextChanged") \
    X(QPushButton, pb_akt_fensterposition_uebernehmen, "Pressed") \
    X(QPushButton, pb_akt_fensterposition_als_def_wert, "Pressed") \
    X(QGroupBox, GB_default_positionen, "") \
    X(QLabel, Label5, "") \
    X(QLabel, Label6, "") \
    X(QLabel, Label7, "") \
    X(QLabel, Label8, "") \
    S(QLineEdit, tf_def_fensterpositionen, "TextChanged") \
    X(QPushButton, pb_def_fensterposition_uebernehmen, "Pressed") \
    X(QPushButton, pb_akt_fensterposition_anwenden, "Pressed") \
    X(QPushButton, pb_progr_def_werte, "Pressed") \
    X(haken_beschriftung, cb_def_fensterpos_bei_start_setzen_tx, "") \
    X(QCheckBox, cb_def_fensterpos_bei_start_setzen, "ValueChanged") \
    X(QToolButton, BevelButton3, "Pressed") \
    X(QPushButton, pb_ausgew_fenster_oeffnen, "Pressed") \
    X(QLabel, tl_plattform_hinweis, "")
// clang-format on

class vyk_fensterdaten : public QWidget {
    Q_OBJECT
public:
    // The editor, created, centred and shown when none is open; an open one is shown as it is.
    static vyk_fensterdaten* zeige();
    // The same, kept above the rest of the program until it is closed (the menu's way).
    static vyk_fensterdaten* zeige_modal();
    // The editor while it is open, else nullptr; never creates it.
    static vyk_fensterdaten* wenn_offen();
    ~vyk_fensterdaten() override;

    TAB_SEITE_MITGLIEDER(FENSTERDATEN_ELEMENTE)

    const QString& bau_fehler() const { return m_bau_fehler; }
    QStringList offene_ereignisse() const;

    // The selected row of the window list (the record number of the window shown), -1 for none.
    int gewaehlte_zeile() const;
    // Selects row `zeile` of the window list, or none for -1, as a click does.
    void waehle_zeile(int zeile);

    // Both field sets and the start-up box from the chosen window's records (the current fields
    // only while no edit of them is pending).
    void fensterwerte_darstellen();
    // The chosen window, when it is open, takes the place of its current record.
    void fenster_positionen_auf_fenster_anwenden();
    // The live place of window `nummer`, when it is open, into the current fields.
    void aktuelle_fensterdaten_darstellen(qint64 nummer);
    // Shows the note for a platform that cannot place windows (none where it can).
    void zeige_plattform_hinweis(const QString& plattform_name);

    // The window's own state, from its opening to its closing.
    qint64 w_gewaehlter_fenster_index = 0;
    qint64 w_flag_def_werte_geaendert = 0;
    qint64 w_flag_ist_werte_geaendert = 0;
    qint64 w_max_height = 32000;
    qint64 w_max_width = 32000;

    // The list's selection changed (the list reports it through its selection model).
    void lb_fensterauswahl_SelectionChanged();

public slots:
    void tf_ist_fensterpositionen_TextChanged(const QString& text);
    void tf_def_fensterpositionen_TextChanged(const QString& text);
    void pb_akt_fensterposition_uebernehmen_Pressed();
    void pb_akt_fensterposition_als_def_wert_Pressed();
    void pb_def_fensterposition_uebernehmen_Pressed();
    void pb_akt_fensterposition_anwenden_Pressed();
    void pb_progr_def_werte_Pressed();
    void cb_def_fensterpos_bei_start_setzen_ValueChanged(bool an);
    void BevelButton3_Pressed();
    void pb_ausgew_fenster_oeffnen_Pressed();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // Escape closes the editor, as it closes a dialog, also with a modifier key held: opened
    // modal, it holds every other window of the program until it is closed.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    vyk_fensterdaten();
    static vyk_fensterdaten* oeffnen();
    fenster_bauer& bauer() const { return *m_bauer; }
    void beschriften();
    // The list as high as its rows in the run's font, the row below it and the window going down
    // by what it needs beyond the design's height.
    void hoehe_nach_zeilen();
    void unten_legen();
    // A field's text from the program: its change handling runs also when the text stays.
    void setze_feld(QLineEdit* feld, const QString& text);
    void feld_geaendert(QLineEdit* feld, bool ist);
    // The four fields of a set as a place, cut to the limits and kept usable for the chosen
    // window.
    QRect lage_aus(const QMap<int, QLineEdit*>& satz) const;

    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_bau_fehler;
    int m_mehr = 0; // the list's height beyond the design's
};
