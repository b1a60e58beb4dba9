#pragma once
// The rows of the ship route and carrier route choices of the routes tab: row 0 stands for no
// route, row k for route k - 1 of its list, shown with a prefix for its kind and its name.

#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace Routenbearbeitung {

enum class routen_art : qint64 { rs = 1, fc = 2 };

struct routen_auswahl_liste {
    QStringList zeilen;
    QList<qint64> ids;   // per row the route's id; -1 for row 0
    qint64 gewaehlt = 0; // the row the choice stands on after the rebuild
    bool aktiv = false;  // the choice lists routes
};

// The row text of route `index` of the list of `art` ("FC - ", "Nor - ", "Nav - ", "Tmp - ",
// "Neu - " and the name).
QString routen_zeilen_text(routen_art art, qint64 index);

// The whole choice. The route with id `behalten` (the one chosen before, -1 none) stays chosen
// wherever it moved; when it is gone row 0 is chosen and no route of that kind is current.
routen_auswahl_liste routen_auswahl_aufbauen(routen_art art, qint64 behalten);

}
