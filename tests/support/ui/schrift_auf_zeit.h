#pragma once

#include <QFont>
#include <QtGlobal>

// The fonts a test shows its windows at: the desktop's point size and the font setting, with the
// run's scale factor fixed from both as the start fixes it. All three are put back when the scope
// ends, also when a check in it fails, so the next test runs at the design font.
class schrift_auf_zeit {
public:
    schrift_auf_zeit(int desktop_punkte, qint64 einstellung);
    ~schrift_auf_zeit();
    schrift_auf_zeit(const schrift_auf_zeit&) = delete;
    schrift_auf_zeit& operator=(const schrift_auf_zeit&) = delete;

private:
    QFont m_vorher;
    qint64 m_einstellung_vorher;
    double m_faktor_vorher;
};
