#include "ui/app/qt_ui_schnittstelle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));

    qt_ui_schnittstelle oberflaeche;
    setze_ui(&oberflaeche);

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Korvane"));
    fenster.resize(1200, 800);
    auto* fehlerzeile = new QLabel(&fenster);
    fenster.statusBar()->addWidget(fehlerzeile, 1);
    oberflaeche.setze_fehlerzeile(fehlerzeile);
    fenster.show();

    const int rc = app.exec();
    setze_ui(nullptr);
    return rc;
}
