#pragma once
// The windows of the program, for the checks that go over all of them: the main window with all
// its pages, every side window of the side-window table, and the program's own dialogs. Each is
// made and handed back open (the side windows need `fenster_zugang::seitenfenster_verbinden()`).

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace korvane_test {

struct fenster_fall {
    QString name;
    std::function<QWidget*()> oeffne;
};

QList<fenster_fall> fenster_liste();

// Closes every window shown, and lets those that delete themselves go, so that a test that
// failed midway leaves none open for the next.
void schliesse_alle();

}
