/*
 * Gives the route windows their common look and their stored place. einrichten must run before
 * lage_einnehmen, which reads the window's size to build the target rectangle.
 */
#include "ui/routen/werkzeug_fenster.h"

#include "core/fenster_positionen.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace werkzeug_fenster {

void einrichten(QWidget* w, QSize groesse, const QString& titel)
{
    ueber_dem_spiel::einrichten(w);
    w->setWindowTitle(titel);
    w->setFixedSize(massstab::px(groesse));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Corrects the top and left edges only: with a usable area starting at 30, a stored top of 0
// becomes 30, while 500 stays.
void an_nutzflaeche_korrigieren(fenster_positionen& satz, const QRect& verfuegbar)
{
    if (satz.top <= verfuegbar.top())
        satz.top = verfuegbar.top();
    if (satz.left < verfuegbar.left())
        satz.left = verfuegbar.left();
}

void lage_einnehmen(QWidget* w, int nr, bool korrigieren)
{
    const auto satz = fenster_satz(nr);
    // Without a record the window is not moved.
    if (!satz)
        return;
    if (korrigieren)
        if (const QScreen* schirm = QGuiApplication::primaryScreen())
            an_nutzflaeche_korrigieren(*satz, schirm->availableGeometry());
    // A place on a display no longer present would leave the window out of reach.
    auf_schirm_legen(w, QRect(int(satz->left), int(satz->top), w->width(), w->height()));
}

}
