#pragma once
// The main window's routes tab: its strip with the ship route (page 1), the carrier route (page 2)
// and the planet route (page 3), each a page of its own, and its help button.

#include "ui/gemeinsam/tab_seite.h"

class fc_routen_seite;
class planeten_routen_seite;
class raumschiff_routen_seite;

// clang-format off
#define ROUTEN_SEITE_ELEMENTE(X, S) \
    X(tab_leiste, tp_routen1, "") \
    X(segment_knopf, tp_routen_sb, "") \
    X(QStackedWidget, tp_routen_pp, "") \
    X(QToolButton, bb_hile_hf_utab_routen, "Pressed")
// clang-format on

class routen_seite : public tab_seite {
    Q_OBJECT
public:
    // Page 5 of the frame's panel.
    explicit routen_seite(fenster_bauer& rahmen);

    TAB_SEITE_MITGLIEDER(ROUTEN_SEITE_ELEMENTE)

    raumschiff_routen_seite* raumschiff() const { return m_raumschiff; }
    fc_routen_seite* fc() const { return m_fc; }
    planeten_routen_seite* planeten() const { return m_planeten; }

public slots:
    void bb_hile_hf_utab_routen_Pressed();

private:
    raumschiff_routen_seite* m_raumschiff = nullptr;
    fc_routen_seite* m_fc = nullptr;
    planeten_routen_seite* m_planeten = nullptr;
};
