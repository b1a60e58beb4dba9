#pragma once
// Tells the window positions editor when a positioned window moves or changes size.
//
// One event filter serves every positioned window: the main window and each window of the
// side-window table that has a window record. It is put on a window when the window is first
// shown, so a window entered in the table needs nothing more to report. A report reaches the
// editor only while the editor is open and shows that window's row; it reads the window's
// place. Of the window's record it sets only the player's mark: for a move or resize that the
// window system brings and the program did not ask for. A side window it holds, as it is shown,
// where the program shows it against the window manager's own placing (`lage_halten`).

#include <QObject>

class QWidget;

class fenster_lage_melder : public QObject {
    Q_OBJECT
public:
    // The one filter, and the watch that puts it on the positioned windows as they are shown
    // (once; a further call changes nothing).
    static void einrichten();
    static fenster_lage_melder& einziger();

    // The record number of `w` when it is the main window or an open window of the side-window
    // table with a record; -1 for any other widget.
    static int satz_nummer_von(const QWidget* w);
    // The open window of record number `nummer` (the main window for 0), else nullptr; never
    // creates one.
    static QWidget* fenster_wenn_offen(int nummer);
    // Puts the filter on `w` (again without harm).
    void beobachte(QWidget* w);

signals:
    // The player moved (`platz`) or sized the positioned window `w`: the window system brought
    // the change unasked. Sent before the window's own handling of the move or resize.
    void vom_spieler_geaendert(QWidget* w, bool platz);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    using QObject::QObject;
};
