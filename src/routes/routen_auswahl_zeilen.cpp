/*
 * Builds the rows of a route choice from the carrier or the ship route list, which it only reads.
 * Texts and ids grow in step, so one row number fits both.
 */
#include "routes/routen_auswahl_zeilen.h"

#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "store/routen_zustand.h"

namespace Routenbearbeitung {

namespace {

const QList<ed_route_ptr>& liste(routen_art art) { return art == routen_art::fc ? cl_fc_routen : cl_rs_routen; }

QString praefix(routen_art art, qint64 typ)
{
    // The type does not matter for a carrier route; otherwise a type not listed below gets "Neu -
    // ".
    if (art == routen_art::fc)
        return QStringLiteral("FC - ");
    switch (typ) {
    case route_typ::normal: return QStringLiteral("Nor - ");
    case route_typ::nav: return QStringLiteral("Nav - ");
    case route_typ::nav_temporaer: return QStringLiteral("Tmp - ");
    default: return QStringLiteral("Neu - ");
    }
}

}

QString routen_zeilen_text(routen_art art, qint64 index)
{
    const ed_route_ptr r = liste(art).value(index);
    return r ? praefix(art, r->w_typ) + r->e_name : QString();
}

routen_auswahl_liste routen_auswahl_aufbauen(routen_art art, qint64 behalten)
{
    const auto& routen = liste(art);
    routen_auswahl_liste a;
    if (routen.isEmpty()) {
        a.zeilen.append(art == routen_art::fc ? QStringLiteral("Keine FC Routen vorhanden")
                                              : QStringLiteral("Keine Routen vorhanden"));
        a.ids.append(-1);
        return a;
    }
    a.aktiv = true;
    a.zeilen.append(QStringLiteral("Keine Route ausgewählt"));
    a.ids.append(-1);
    for (qsizetype i = 0; i < routen.size(); ++i) {
        a.zeilen.append(routen_zeilen_text(art, i));
        // A null entry keeps its row, with no text and id -1, so the rows after it still match
        // their routes.
        a.ids.append(routen.at(i) ? routen.at(i)->id : -1);
        // The test of `behalten` keeps -1 from matching a route whose own id is -1. The first
        // match wins; at index 2 it chooses row 3.
        if (behalten >= 0 && a.gewaehlt == 0 && routen.at(i) && routen.at(i)->id == behalten)
            a.gewaehlt = i + 1;
    }
    return a;
}

}
