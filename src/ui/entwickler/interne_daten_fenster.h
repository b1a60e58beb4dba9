#pragma once
// The developer window "Korvane: Interne Daten", reachable in developer mode from the BGS page.
// While it is open the rest of the program writes trace text into its two areas (through the
// trace notices, which it follows only while it exists), and its buttons run the developer's
// tests: sample journal lines through the real dispatcher, a simulated carrier jump, the systems
// with planets among the unsold data with their body dump and export, the side windows, the web
// look-ups and a listener on the game-data relay.
//
// At most one exists: `instanz()` creates and opens it, `wenn_offen()` never does. Closing ends
// it; the next opening builds it anew with its starting values.

#include "programm/interne_daten.h"
#include "programm/relay_hoerer.h"
#include "ui/gemeinsam/tab_seite.h"

#include <QWidget>

#include <memory>

class QSlider;
class web_leser;

namespace Auswertung_von_files {
class inara_tick_abruf;
}

// clang-format off
#define INTERNE_DATEN_ELEMENTE(X, S) \
    S(QTextEdit, ta_darstellung, "") \
    X(QComboBox, ComboBox1, "") \
    X(QComboBox, ComboBox2, "SelectionChanged") \
    X(QCheckBox, Cb_debug_flag, "ValueChanged") \
    X(QPushButton, pb_anzeigen_aufdatieren, "Pressed") \
    X(QPushButton, Button1, "Pressed") \
    X(QPushButton, Button2, "Pressed") \
    X(QPushButton, Button3, "Pressed") \
    X(QPushButton, pb_tick_auswerten, "Pressed") \
    X(listen_feld, lb_test_ausgabe, "") \
    X(QComboBox, pm_test_alle_cmdr, "SelectionChanged") \
    X(QSlider, sl_transparenz, "ValueChanged") \
    X(QPushButton, Button4, "Pressed") \
    X(QPushButton, Button5, "Pressed") \
    X(QPushButton, Button6, "Pressed") \
    X(QPushButton, Button7, "Pressed") \
    X(QPushButton, Button8, "Pressed") \
    X(QCheckBox, CheckBox1, "ValueChanged") \
    X(QLabel, Label1, "") \
    X(QLabel, Label2, "") \
    X(QLabel, lb_akt_system, "") \
    X(QLabel, Label4, "") \
    X(QLabel, Label5, "") \
    X(QLabel, lb_akt_body_name, "") \
    X(QLabel, lb_akt_body_nr, "") \
    X(QTimer, timer_interne_daten_update, "Action") \
    X(QLabel, lb_akt_kurs, "") \
    S(QLineEdit, tf_zusatzdaten, "") \
    X(QLabel, lb_anzeige_zusatzdaten, "") \
    X(QPushButton, Button9, "Pressed") \
    X(QPushButton, Button10, "Pressed") \
    X(QCheckBox, cb_flag_on_foot, "") \
    X(QPushButton, Button11, "Pressed") \
    X(QPushButton, Button12, "Pressed") \
    X(QPushButton, Button13, "Pressed") \
    X(QPushButton, Button14, "Pressed") \
    X(QPushButton, Button15, "Pressed") \
    X(QPushButton, Button16, "Pressed") \
    X(QPushButton, Button17, "Pressed") \
    X(QPushButton, Button18, "Pressed") \
    X(QTimer, Timer_listener_pull, "") \
    X(QLabel, la_max_bearb_zeit, "")
// clang-format on

class vyk_Interne_daten : public QWidget {
    Q_OBJECT
public:
    // The window, created and opened when none is open.
    static vyk_Interne_daten* instanz();
    // The window while it is open, else nullptr; never creates it.
    static vyk_Interne_daten* wenn_offen();
    ~vyk_Interne_daten() override;

    TAB_SEITE_MITGLIEDER(INTERNE_DATEN_ELEMENTE)

    // The build's failures against the member list; empty when the table matched.
    const QString& bau_fehler() const { return m_bau_fehler; }
    QStringList offene_ereignisse() const;

    // Replaces the whole text of trace area `index` (0 or 1; another index does nothing).
    void stelle_daten_dar(qint64 index, const QString& text);
    // Raises the out-of-bounds error that the button "Programmfehler initieren" lets pass on.
    static void fehler_initieren();
    // Dumps the system of the selected row of `lb_test_ausgabe` and shows it on the exploration
    // tab; nothing without a selected system row.
    void stelle_system_daten_dar(qint64 art);
    void vorgefertigte_events_laden();
    // Test rows in the main window's bio list.
    void teste_bio_daten_pop_up();
    static qint64 mfid_aus_fid_berechnen(const QString& text) { return Interne_daten::mfid_aus_fid_berechnen(text); }
    static QString efid_aus_mfid_berechnen(qint64 zahl) { return Interne_daten::efid_aus_mfid_berechnen(zahl); }
    void Verbinde_mit_EDDN() {}

    // The window's own properties.
    ed_systeme_ptr cl_test_system;
    ed_systeme_ptr neu_system;
    ed_body_ptr cl_test_planet;
    Interne_daten::event_wiedergabe& wiedergabe() { return m_wiedergabe; }
    relay_hoerer* eddn_listener() const { return m_relay.get(); }
    // Where "Connect EEDN" connects (tests put a local server here).
    QString relay_host = QString::fromUtf16(relay_hoerer::k_relay_host);
    quint16 relay_port = Interne_daten::k_relay_port;
    // The rows of the test list, in order.
    QStringList test_zeilen() const;

public slots:
    void ComboBox2_SelectionChanged(int zeile);
    void Cb_debug_flag_ValueChanged(bool wert);
    void pb_anzeigen_aufdatieren_Pressed();
    void Button1_Pressed();
    void Button2_Pressed();
    void Button3_Pressed();
    void pb_tick_auswerten_Pressed();
    void pm_test_alle_cmdr_SelectionChanged();
    void sl_transparenz_ValueChanged(int wert);
    void Button4_Pressed();
    void Button5_Pressed();
    void Button6_Pressed();
    void Button7_Pressed();
    void Button8_Pressed();
    void CheckBox1_ValueChanged(bool wert);
    void timer_interne_daten_update_Action();
    void Button9_Pressed();
    void Button10_Pressed();
    void Button11_Pressed();
    void Button12_Pressed();
    void Button13_Pressed();
    void Button14_Pressed();
    void Button15_Pressed();
    void Button16_Pressed();
    void Button17_Pressed();
    void Button18_Pressed();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    vyk_Interne_daten();
    fenster_bauer& bauer() const { return *m_bauer; }
    void Event_Opening();
    void Event_Closing();
    // The Opening events of the controls that have one.
    void labels_einrichten();
    void pm_test_alle_cmdr_Opening();
    // Puts an entry on top of trace area 1 (the relay's log, newest first).
    void eintrag_oben(const QString& eintrag);
    // The developer window's message for a window that is not part of this version.
    void fenster_fehlt(const QString& name);

    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_bau_fehler;
    bool m_geschlossen = false;
    Interne_daten::event_wiedergabe m_wiedergabe;
    std::unique_ptr<relay_hoerer> m_relay;
    std::unique_ptr<Auswertung_von_files::inara_tick_abruf> m_inara;
    web_leser* m_web = nullptr;
};
