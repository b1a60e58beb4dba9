/*
 * Sets up the screen for the offscreen platform through a JSON file and an environment variable,
 * both read when the application object starts; the size may come from the run's environment.
 */
#include "support/ui/offscreen_schirm.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>

QSize schirm_des_laufs(QSize vorgabe)
{
    const QStringList teile = qEnvironmentVariable("KORVANE_TEST_SCHIRM").split(u'x');
    // Two positive numbers are needed: "1366x768" counts, while "1366", "0x768" or an unset
    // variable gives the default, since toInt() yields 0 for what is no number.
    if (teile.size() == 2 && teile.at(0).toInt() > 0 && teile.at(1).toInt() > 0)
        return {teile.at(0).toInt(), teile.at(1).toInt()};
    return vorgabe;
}

bool offscreen_schirm_festlegen(const QTemporaryDir& ordner, QSize groesse)
{
    const QString datei = ordner.filePath(QStringLiteral("schirm.json"));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral(R"({"screens": [{"name": "Schirm", "x": 0, "y": 0, "width": %1, "height": %2,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(groesse.width())
                .arg(groesse.height())
                .toUtf8());
    // Closed before the path is passed on, so that the whole text is in the file when the platform
    // reads it.
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(datei));
    return true;
}
