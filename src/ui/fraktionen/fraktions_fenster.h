#pragma once
// The factions window `Fraktionswindow`: page 1 shows a faction list's systems as the faction's
// Inara presence page lists them and flies them as a route; page 2 edits the faction lists,
// their systems, and imports and exports system lists. Built from its control table with the
// shared builder; at most one exists, created when it is shown and ended when it is closed.
// Everything it works on is logic (`fraktions_bearbeitung`, `fraktions_uebersicht_modell`,
// `inara_abruf`); the window shows it and passes on what the user does.

#include "factions/fraktions_bearbeitung.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QWidget>

#include <span>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class fenster_bauer;
struct element_zeile;
class fraktions_uebersicht_modell;
class inara_abruf;
class listen_feld;

class Fraktionswindow : public QWidget {
    Q_OBJECT
public:
    // The window, created and shown when it is not open; an open one comes to the front.
    static Fraktionswindow* zeige();
    // The window when it is open, else nullptr; never creates it.
    static Fraktionswindow* wenn_offen();
    // Its control table: where its controls stand while it is closed (the windows over the game
    // keep clear of them where they can).
    static std::span<const element_zeile> tabelle();
    ~Fraktionswindow() override;

    QObject* element(const QString& name) const;
    fraktions_bearbeitung& daten() { return m_daten; }
    fraktions_uebersicht_modell& uebersicht() { return *m_uebersicht; }

    void belege_fraktions_auswahl();
    void ausgew_fraktionsliste_darstellen(qint64 index);
    void belege_alle_fraktionssysteme_fuer_auswahl();
    void naechstes_sprungsystem(const QString& system);
    // The ship route was switched on or off (`an`): the faction route ends, and it can be
    // switched on only while no ship route is followed. The routes tab calls it on the open window.
    void schiffsroute_geaendert(bool an);

public slots:
    void bb_zentraler_tab_Pressed();
    void pu_inara_fraktionsauswahl_SelectionChanged(int zeile);
    void pb_lade_daten_fuer_anzeige_Pressed();
    void cb_fraktions_route_ausfuehren_ValueChanged(bool an);
    void tf_inara_weblink_TextChanged(const QString& text);
    void pb_lade_daten_fuer_system_Pressed();
    void pu_exportauswahl_SelectionChanged(int zeile);
    void pb_exportieren_Pressed();
    void pb_ausgew_systeme_importieren_Pressed();
    void pb_daten_loeschen_Pressed();
    void pb_daten_uebernehmen_Pressed();
    void tf_system_such_text_TextChanged(const QString& text);
    void cb_nur_unausgew_systeme_ValueChanged(bool an);
    void pb_ausgew_aus_liste_entf_Pressed();
    void tm_neue_fraktionen_position_Action();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // Presses on the two lists whose cells react to where in the cell they land.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Fraktionswindow();
    void oeffnen();
    void auswahl_geaendert();
    void haken_geaendert(QStandardItem* item);
    // A press on a cell, `x` pixels right of the cell's left edge. True when the press is
    // handled here, so that the list does not select the row.
    bool lb_system_uebersicht_fraktionen_CellPressed(const QModelIndex& zelle, int x);
    // In route mode the strip of a system's cell whose press ticks its box.
    bool uebersicht_haken_bereich(const QModelIndex& zelle, int x) const;
    void lb_unausgew_inara_systeme_CellPressed(const QModelIndex& zelle, int x);
    void export_regel();
    void uebersicht_da(const ed_inara_webseite& seite);
    void systeme_da(const ed_inara_webseite& seite);
    // Each page's request, its notice of the last one hidden until the answer says otherwise.
    void uebersicht_lesen(const QString& link);
    void systeme_lesen(const QString& link);

    std::unique_ptr<fenster_bauer> m_bauer;
    fraktions_bearbeitung m_daten;
    fraktions_uebersicht_modell* m_uebersicht = nullptr;
    inara_abruf* m_abruf_uebersicht = nullptr;
    inara_abruf* m_abruf_system = nullptr;
    // The notice of a page without systems, as the table gives it; the label shows a request's
    // network error in its place.
    QString m_keine_web_daten_text;
    QStandardItemModel* m_alle = nullptr;
    QStandardItemModel* m_gewaehlt = nullptr;
    QStandardItemModel* m_eintraege = nullptr;
    bool m_fuellt = false;
    QTimer* tm_neue_fraktionen_position = nullptr;
    QPersistentModelIndex m_gezogen;
    // The last press on the systems overview was handled here: its release is too.
    bool m_druck_behandelt = false;

    QComboBox* pu_inara_fraktionsauswahl = nullptr;
    QLabel* la_systeme_von = nullptr;
    QCheckBox* cb_fraktions_route_ausfuehren = nullptr;
    listen_feld* lb_system_uebersicht_fraktionen = nullptr;
    listen_feld* lb_auswahl_fraktion = nullptr;
    QLineEdit* tf_anzeigename = nullptr;
    QLabel* tl_fraktions_name = nullptr;
    QLineEdit* tf_inara_weblink = nullptr;
    QPushButton* pb_lade_daten_fuer_system = nullptr;
    QLabel* tl_keine_web_daten = nullptr;
    QLabel* tl_web_fehler_uebersicht = nullptr;
    QComboBox* pu_exportauswahl = nullptr;
    QPushButton* pb_exportieren = nullptr;
    QPushButton* pb_ausgew_systeme_importieren = nullptr;
    QPushButton* pb_daten_uebernehmen = nullptr;
    QPushButton* pb_daten_loeschen = nullptr;
    QLineEdit* tf_system_such_text = nullptr;
    QLabel* tl_anz_aller_systeme = nullptr;
    listen_feld* lb_unausgew_inara_systeme = nullptr;
    QLabel* tl_anz_ausgew_systeme = nullptr;
    listen_feld* lb_ausgew_inara_systeme = nullptr;
    QPushButton* pb_ausgew_aus_liste_entf = nullptr;
};


// Enters the factions window in the side-window table.
void fraktions_fenster_anbinden();
