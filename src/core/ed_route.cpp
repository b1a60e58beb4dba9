/*
 * Derives a route's distances and jump counts from its legs in two passes, skipping null items in
 * both.
 */
#include "core/ed_route.h"

void ed_route::strecken_berechnen()
{
    double summe = 0;
    for (const ed_routen_item_ptr& item : cl_sprung_ziele) {
        if (!item)
            continue;
        summe += item->d_distanz_n_ziel;
        item->d_gesamt_teil_strecke = summe;
    }
    d_gesamt_strecke = summe;

    // Counted from the end: three items with one jump each get 2, 1, 0. The last non-null item's
    // own jump count is ignored.
    qint64 spruenge_danach = 0;
    bool letztes = true;
    for (auto it = cl_sprung_ziele.rbegin(); it != cl_sprung_ziele.rend(); ++it) {
        const ed_routen_item_ptr& item = *it;
        if (!item)
            continue;
        if (letztes) {
            item->w_anzahl_ges_spruenge = 0;
            letztes = false;
        } else {
            item->w_anzahl_ges_spruenge = spruenge_danach + item->w_anzahL_spruenge_nxt_ziel;
        }
        spruenge_danach = item->w_anzahl_ges_spruenge;
    }
}
