#pragma once
// The settings window `vyk_einstellungen`: four pages of settings built from its control tables.
// It shows the settings as they stand when it opens and changes them only when the user takes
// the inputs over; cancel, Escape and the close box change nothing (and end the program during a
// first start). At most one exists; it is built anew each time it is opened and ends when it is
// closed.

#include "programm/einstellungs_eingaben.h"

#include <QDialog>

#include <memory>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QModelIndex;
class QRadioButton;
class QStandardItemModel;
class QStackedWidget;
class fenster_bauer;

class vyk_einstellungen : public QDialog {
    Q_OBJECT
public:
    // Shows the window, built anew when none is open, else brought forward with its edits.
    static vyk_einstellungen* zeige();
    // The same during a first start: leaving the window without taking anything over ends the
    // program.
    static vyk_einstellungen* zeige_im_ersten_start();
    // The window when it is open, else nullptr; never creates it.
    static vyk_einstellungen* wenn_offen();
    ~vyk_einstellungen() override;

    // A control by name (a set member as "name[index]"), of kind T; nullptr when there is none of
    // that name and kind.
    template <class T> T* steuerelement(const QString& name) const { return qobject_cast<T*>(element(name)); }
    QObject* element(const QString& name) const;
    QStringList namen() const;
    // The members of the control sets; nullptr for an index outside the set.
    QLineEdit* tf_bkz_min_wert(qint64 index) const;
    QLineEdit* tf_rkz_min_wert(qint64 index) const;
    QRadioButton* rb_ton_bei_spieler_nachricht(qint64 index) const;
    QLabel* rb_ton_bei_spieler_nachricht_tx(qint64 index) const;

    // What the controls hold now, as the take-over reads it.
    Einstellungen::einstellungs_eingaben lies_eingaben() const;
    // Fills the favourite list for a search text.
    void belege_fraktionen_auswahl(const QString& such_text);
    // The favourite list's rows as shown.
    QList<Einstellungen::fraktions_zeile> fraktions_zeilen() const;

    // The window's working copy of the ticked favourites, joined by tabs.
    QString e_vorgew_fraktionen;
    // The favourite row pressed last, -1 none.
    qint64 gew_zeile = -1;

public slots:
    void cell_klick_Action();
    void pb_aenderungen_uebernehmen_Pressed();
    void pb_cancel_fraktionen_uebernahme_Pressed();
    void lb_bevorzugte_fraktionen_CellPressed(const QModelIndex& zelle);
    void tf_suche_fuer_fraktionen_TextChanged(const QString& text);
    void cb_zusatzfenster_expl_dat_zeigen_ValueChanged(bool an);
    void cb_bio_daten_ermitteln_erlauben_ValueChanged(bool an);
    void rb_ton_bei_spieler_nachricht_ValueChanged(bool an);
    void pb_test_ton_Pressed();
    void Button1_Pressed();
    void bb_hilfe_einst_gesamt_Pressed();

    // Escape, like the cancel button and the close box, closes without taking anything over.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    explicit vyk_einstellungen(bool erster_start);
    static vyk_einstellungen* oeffne(bool erster_start);
    bool erster_start() const;
    // The controls' texts, fonts, colours and values as the window opens.
    void beim_oeffnen();
    void initialisiere_fenster();
    void zeige_eingaben(const Einstellungen::einstellungs_eingaben& e);
    void setze_fraktions_zeilen(const QList<Einstellungen::fraktions_zeile>& zeilen);
    void ton_freigaben();
    // A caption follows its text: its width is the text's (at most `kappe`), the field behind it
    // starts 2 points later, and the label behind the field 2 points after the field.
    void passe_zeile_an(const char* beschriftung, int kappe, const char* feld, const char* danach);
    void passe_zeilen_an();
    void wende_haupt_fenster_folgen_an(const Einstellungen::haupt_fenster_folgen& f);

    std::unique_ptr<fenster_bauer> m_bauer;
    QStandardItemModel* m_fraktionen = nullptr;
    // What the controls showed when the window opened; pop-ups without a row keep these values.
    Einstellungen::einstellungs_eingaben m_beim_oeffnen;
    bool m_erster_start = false;
    bool m_uebernommen = false;
    QString m_baufehler;
};
