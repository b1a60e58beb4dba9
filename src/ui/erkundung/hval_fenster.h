#pragma once
// The interesting-planets window: a narrow tool window above all others with the current
// commander's unsold totals, the current system's valuable planets and its planets with
// biological signals. The exploration tab fills it; hovering its bio list shows the system bio
// window for the body under the pointer.

#include "exploration/erkundungs_anzeige.h"

#include <QWidget>

#include <memory>

class anzeige_modell;
class fenster_bauer;
class listen_feld;
class QLabel;

class HighValExplorer : public QWidget {
    Q_OBJECT
public:
    explicit HighValExplorer(QWidget* eltern = nullptr);
    ~HighValExplorer() override;

    // The one window, created when none is open; the open one or nullptr, never creating it.
    static HighValExplorer* instanz();
    static HighValExplorer* wenn_offen();

    // Where the bio windows place themselves below: this window while it is open, else its
    // stored place.
    static QRect bezug();

    void leeren();
    // Adds the rows of the current system (tags: state letter, bio key after its ":").
    void fuelle(const QList<erkundungs_anzeige::anzeige_zeile>& hval, const QList<erkundungs_anzeige::anzeige_zeile>& bio);

    listen_feld* lb_hval_planeten = nullptr;
    listen_feld* lb_bio_signale = nullptr;
    QLabel* tl_wertv_ucc_ges_wert = nullptr;
    QLabel* tl_wertv_planeten = nullptr;
    QLabel* tl_wertv_bio_ges_wert = nullptr;
    QLabel* tl_bio_sign = nullptr;
    anzeige_modell* modell_hval() const { return m_hval; }
    anzeige_modell* modell_bio() const { return m_bio; }

    // The body name last under the pointer in the bio list.
    QString e_akt_bio_planet_maus;
    // Where on the screen the row of the bio list last under the pointer stands, or the list's
    // heading where the pointer came in over it: "Bio-Daten im System" stands beside it where it
    // has no room below this window.
    QRect zeile_unter_zeiger() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // The pointer over the bio list: entering over the body `name` (empty: over the heading row
    // or below the rows), moving to `ort` (viewport coordinates), leaving.
    void bio_liste_betreten(const QString& name);
    // Entering at `ort` (the list's coordinates): over the row there, or over no body.
    void bio_liste_betreten_bei(const QPoint& ort);
    void bio_liste_bewegt(const QPoint& ort);
    // The body under the pointer, empty over the heading row or below the rows: an open system
    // bio window shows that body, or all bodies.
    void bio_planet_unter_zeiger(const QString& name);
    void bio_liste_verlassen();
    void band_anwenden(bool oeffnen);
    // The band's column widths at the lists' present widths.
    void breiten_anwenden();
    // The window as high as its two lists need to hold the rows they are made for in their font,
    // at least the design's height; the lower labels and list go down by what the upper list
    // grows.
    void hoehe_nach_schrift();
    void listen_legen();

    std::unique_ptr<fenster_bauer> m_bauer;
    anzeige_modell* m_hval = nullptr;
    anzeige_modell* m_bio = nullptr;
    bool m_geoeffnet = false;
    QString m_hval_breiten;
    QString m_bio_breiten;
    // What each list is higher than the design's, in pixels.
    int m_mehr_hval = 0;
    int m_mehr_bio = 0;
    // The bio list's row last under the pointer, in the list's viewport; empty over its heading.
    QRect m_zeiger_zeile;
    // The pointer came into the bio list while it had no rows: the first rows, where it rests,
    // or its first move onto a row open "Bio-Daten im System" as coming in there would have.
    bool m_leer_betreten = false;
    // Where on the screen the pointer last came into the bio list or moved over it: it rests
    // there until the next move, whatever moves under it.
    QPoint m_zeiger_ort;
};
