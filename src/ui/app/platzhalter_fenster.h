#pragma once
// Stand-ins for windows whose own parts are not in the program yet.

#include <QWidget>

// The stand-in of the first-start window: tells the user that the first-start set-up is not
// available yet and lets them end the program.
class platzhalter_erster_start : public QWidget {
    Q_OBJECT
public:
    explicit platzhalter_erster_start(QWidget* parent = nullptr);
};
