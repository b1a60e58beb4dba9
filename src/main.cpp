#include "core/protokoll.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/app/sitzungs_ende.h"

#include <QWidget>

#include <unistd.h>

namespace {

// Settings that must stand before the application object exists.
void vor_dem_start()
{
    // Before any thread or connection exists: a peer that closes (a speech service that ends, a
    // terminal closed behind the program) makes a write fail, it does not end the program.
    schreibfehler_statt_sigpipe();
    // The web engine's sandbox refuses to run as root.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Under Wayland a program can neither place its windows nor keep them in front; the X
    // server's compatibility layer can, so prefer it when one is there.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The web views share their drawing contexts with the rest of the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool ein_fenster_offen()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

}

int main(int argc, char* argv[])
{
    vor_dem_start();
    Korvane app(argc, argv);
    qt_plattform_dienste plattform;
    setze_dienste(&plattform);
    app.sitzungs_ende_abfangen();

    int rc = 0;
    bool weiter = true;
    try {
        // An end asked for while the start was still running (a signal served by one of its
        // dialogs) ends the program here: the event loop was not running to take it.
        if (app.Event_Opening(Korvane::programm_schritte()) == start_ablauf::start_weg::beendet
            || plattform.ende_angefordert()) {
            rc = plattform.ende_angefordert().value_or(0);
            weiter = false;
        }
    } catch (...) {
        // The start stopped in the failing step; the user gets the error report. Without any
        // window left there is nothing to go on with.
        app.melde_ausnahme(std::current_exception());
        weiter = ein_fenster_offen();
        rc = 1;
    }
    if (weiter)
        rc = app.exec();
    // However the program ends, a save still being written beside the window is waited for
    // (for a while; the log says so when it is not done by then).
    Datei_ein_und_ausgabe::speichern_abwarten();

    // The log file is closed while the program's objects still exist; later messages go to the
    // standard output only.
    Protokoll::beenden();
    setze_dienste(nullptr);
    return rc;
}
