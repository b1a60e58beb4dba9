#pragma once
// The material overlay `Mat_anzeige_kolonisation`: a small window above all others, the game's
// included, that mirrors the goods list the colonisation window shows (materials or carrier
// loading) with its heading lines and totals, so the player sees it while flying. It takes no
// focus and has no close button; the colonisation window opens, refreshes and closes it.
// `instanz()` creates it, `wenn_offen()` never does.

#include <QWidget>

#include <memory>

class QLabel;
class fenster_bauer;
class listen_feld;

#define MAT_ANZEIGE_KOLONISATION_ELEMENTE(X) \
    X(QLabel, la_uebrschrift_zeile1)         \
    X(QLabel, la_uebrschrift_zeile3)         \
    X(QLabel, la_uebrschrift_zeile2)         \
    X(QLabel, la_anz_1)                      \
    X(listen_feld, lb_mat_anzeige_gen)       \
    X(QLabel, la_gesamtmenge)                \
    X(QLabel, la_waren_gesamtmenge)

#define MAT_ANZEIGE_ZUGRIFF(typ, name) typ* name() const;

class Mat_anzeige_kolonisation : public QWidget {
    Q_OBJECT
public:
    // The one overlay, created and shown when none is open.
    static Mat_anzeige_kolonisation* instanz();
    // The overlay when it is open, else nullptr; never creates it.
    static Mat_anzeige_kolonisation* wenn_offen();
    // Shows the overlay: opens it when none is open, else brings the open one forward (without
    // taking the focus from the game).
    static Mat_anzeige_kolonisation* zeige();
    ~Mat_anzeige_kolonisation() override;

    MAT_ANZEIGE_KOLONISATION_ELEMENTE(MAT_ANZEIGE_ZUGRIFF)
    const QString& bau_fehler() const { return m_baufehler; }

    // Copies the colonisation window's list, heading lines and totals; nothing while that
    // window is closed.
    void lb_aufdatieren();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    Mat_anzeige_kolonisation();

    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_baufehler;
    bool m_geoeffnet = false;
};

// Enters the overlay in the side-window table.
void mat_anzeige_kolonisation_anbinden();
