/*
 * Grabs a widget into an image file; a failed save is recorded by QVERIFY, which returns from this
 * helper only, so the calling test runs on.
 */
#include "support/ui/fenster_bild.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

namespace korvane_test {

void fenster_bild(QWidget& w, const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QCoreApplication::processEvents();
    QVERIFY(w.grab().save(QDir(ordner).filePath(name)));
}

}
