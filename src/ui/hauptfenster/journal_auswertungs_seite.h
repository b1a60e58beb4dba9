#pragma once
// The data tab's journal evaluation page: the journal files of a period, the events they hold
// with one example each, the lines of one event or its sub-types, and the planets with biology.
//
// The journal searches run one at a time on a worker thread: each gets copies of the file list
// and of its search terms when it starts, and its result comes back by signal. Only this page,
// on the window's thread, writes the module lists that the save buttons read.

#include "ui/gemeinsam/tab_seite.h"

#include <atomic>
#include <memory>

class bio_werte_ergaenzung;
class journal_such_arbeiter;
class text_zeilen_modell;

// clang-format off
#define JOURNAL_AUSWERTUNGS_SEITE_ELEMENTE(X, S) \
    X(QLabel, tl_event_name, "") \
    X(QPushButton, pb_speicher_eventbeispiele, "Pressed") \
    X(QPushButton, Eventsuche, "Pressed") \
    X(QLineEdit, TextField2, "") \
    X(QPushButton, Lade_tag_files, "Pressed") \
    X(QLineEdit, TextField1, "TextChanged") \
    X(QPushButton, Load_files, "Pressed") \
    X(listen_feld, Auflistung_ergebnisse, "CellPressed") \
    X(QTextEdit, Text_darstellung, "") \
    X(QLabel, Label1, "") \
    X(QPushButton, pb_suche_ein_event, "Pressed") \
    X(QLabel, Label3, "") \
    X(QLineEdit, tf_unter_typ, "TextChanged") \
    X(QPushButton, pb_suche_unter_typen, "Pressed") \
    X(QPushButton, event_untertypen_speichern, "Pressed") \
    X(QPushButton, pb_suche_bio_werte, "Pressed") \
    X(QPushButton, Speicher_sternensysteme, "Pressed") \
    X(QLabel, la_fortschritt_anz, "") \
    X(QPushButton, pb_planeten_mit_bios_suchen, "Pressed") \
    X(QCheckBox, CheckBox1, "ValueChanged")
// clang-format on

class journal_auswertungs_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 1 of the data tab's panel. Loading the files of a period enables `auswertung_events`
    // (a button of the BGS page).
    journal_auswertungs_seite(fenster_bauer& eltern, QPushButton* auswertung_events);

    TAB_SEITE_MITGLIEDER(JOURNAL_AUSWERTUNGS_SEITE_ELEMENTE)

public slots:
    void Load_files_Pressed();
    void TextField1_TextChanged(const QString& text);
    void Lade_tag_files_Pressed();
    void Eventsuche_Pressed();
    void pb_speicher_eventbeispiele_Pressed();
    void Auflistung_ergebnisse_CellPressed(const QModelIndex& index);
    void pb_suche_ein_event_Pressed();
    void tf_unter_typ_TextChanged(const QString& text);
    void pb_suche_unter_typen_Pressed();
    void event_untertypen_speichern_Pressed();
    void pb_suche_bio_werte_Pressed();
    void Speicher_sternensysteme_Pressed();
    void pb_planeten_mit_bios_suchen_Pressed();
    void CheckBox1_ValueChanged(bool an);

private:
    void Datei_namen_in_listbox();
    // `zeilen`: "first TAB second" entries; `dritte_anhaengen` joins a third field with " - ".
    void ergebnisse_in_listbox(const QStringList& zeilen, const QString& breiten, bool dritte_anhaengen);
    void ergebnis_zeile_zeigen(int zeile, bool suche_freigeben);
    bool starte_event_suche(int was);
    void such_ergebnis(int was, const QStringList& ergebnis);
    void such_fehler(int was, const QString& grund);

    QPushButton* m_auswertung_events;
    journal_such_arbeiter* m_such_arbeiter = nullptr;
    bio_werte_ergaenzung* m_bio_werte = nullptr;
    text_zeilen_modell* m_auflistung = nullptr;
    // "nur Planeten mit BioScans" as the planet search reads it on its thread.
    std::shared_ptr<std::atomic_bool> m_nur_mit_scans = std::make_shared<std::atomic_bool>(false);
};
