#pragma once
// A commander pop-up whose row the player chose himself keeps it: the program turns the views to
// the commander it reads (the first one shown, one who logs in), but never over the player's own
// choice. Only a row the player picks (by mouse or keys) counts; the program's own choices do not.

#include <QComboBox>
#include <QVariant>

namespace spieler_wahl {

inline constexpr const char* k_eigenschaft = "korvane_vom_spieler_gewaehlt";

inline void merken(QComboBox* pop_up)
{
    if (pop_up)
        pop_up->setProperty(k_eigenschaft, true);
}

inline bool getroffen(const QComboBox* pop_up) { return pop_up && pop_up->property(k_eigenschaft).toBool(); }

// Marks `pop_up` when the player picks a row in it; `auch` (when given) is marked with it (a
// pop-up that follows this one's choice).
inline void beobachten(QComboBox* pop_up, QComboBox* (*auch)() = nullptr)
{
    if (!pop_up)
        return;
    QObject::connect(pop_up, &QComboBox::activated, pop_up, [pop_up, auch] {
        merken(pop_up);
        if (auch)
            merken(auch());
    });
}

}
