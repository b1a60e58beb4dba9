#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The fonts a test shows its windows at: the desktop's point size and the font setting, with the
// run's scale factor fixed from both as the start fixes it. All three are put back when the scope
// ends, also when a check in it fails, so the next test runs at the design font.
class schrift_auf_zeit {
public:
    schrift_auf_zeit(int desktop_punkte, qint64 einstellung);
    // The same on a desktop whose font is `familie` (one of `desktop_familien`, loaded first with
    // `familie_laden`), and with a valid `schirm` the run's font and factor as the start fixes them
    // on a screen of that free room (lowered where the main window does not fit).
    schrift_auf_zeit(const QString& familie, int desktop_punkte, qint64 einstellung, QSize schirm = {});
    ~schrift_auf_zeit();
    schrift_auf_zeit(const schrift_auf_zeit&) = delete;
    schrift_auf_zeit& operator=(const schrift_auf_zeit&) = delete;

private:
    QFont m_vorher;
    qint64 m_einstellung_vorher;
    double m_faktor_vorher;
    bool m_lauf = false;
};

namespace korvane_test {

// The families players' desktops draw in: the tests' own DejaVu Sans, and Noto Sans (Plasma, the
// Steam Deck), Cantarell (GNOME) and Nimbus Sans. Their line heights and widths differ at one
// point size, so a height or width that fits one family only fails in another.
QStringList desktop_familien();
// Makes `familie` one the tests can draw in, from its Debian package's files (the tests' own font
// configuration knows DejaVu alone). An empty text, or what is missing with the package to
// install: a test of the family fails with it, it does not skip.
QString familie_laden(const QString& familie);

// After a window test that set fonts or the scale: the application's font back at `grund`, the
// font setting and the factor at the design's, no cap, and the run's font let go.
void schrift_und_massstab_zurueck(const QFont& grund);

}
