#pragma once
// The keyboard order of a window as the user meets it: the focus is put on `start` in its active
// window, then Tab is pressed `anzahl` times; the controls the focus lands on, by name (a member
// of a control set as "name[index]").

#include <QStringList>

class QWidget;

namespace korvane_test {

QStringList tab_folge(QWidget* start, int anzahl);

}
