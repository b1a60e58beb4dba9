#pragma once
// The font size setting applied to one control.

#include <QFont>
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
