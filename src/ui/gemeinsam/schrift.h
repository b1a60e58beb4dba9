#pragma once
// The font size setting and the text colour applied to one control.

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/massstab.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <QtGlobal>

// `w` in `punkte` points; 0 or less (the setting "Systemfont") and a missing control leave it
// as it is.
inline void schrift_groesse_setzen(QWidget* w, qint64 punkte)
{
    if (!w || punkte <= 0)
        return;
    QFont f = w->font();
    f.setPointSize(int(punkte));
    w->setFont(f);
}

// `w` at a point size its window's design gives for the 9-point font, grown by the run's factor
// as the window's controls are.
inline void entwurfs_schrift_setzen(QWidget* w, int entwurf_punkte)
{
    if (!w)
        return;
    QFont f = w->font();
    f.setPointSize(massstab::punkte(entwurf_punkte));
    w->setFont(f);
}

// The text of `w` in `farbe` while it is enabled; a disabled control keeps the palette's disabled
// colour, so that it looks disabled beside its greyed box.
inline void text_farbe_setzen(QWidget* w, const QColor& farbe)
{
    if (!w)
        return;
    QPalette p = w->palette();
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::WindowText, farbe);
        p.setColor(gruppe, QPalette::Text, farbe);
        p.setColor(gruppe, QPalette::ButtonText, farbe);
    }
    w->setPalette(p);
}

// Black, the colour that texts on the window's own ground are given. A dark scheme draws that
// ground dark grey, where black cannot be read: there such texts take the scheme's text colour.
inline QColor schwarz_auf_fenstergrund()
{
    namespace zvf = zentrale_variablen_festlegungen;
    return zvf::flag_dunkle_darstellung ? QColor::fromRgb(zvf::my_text_color.rgb()) : QColor(Qt::black);
}
