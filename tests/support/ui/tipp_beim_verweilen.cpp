#include "support/ui/tipp_beim_verweilen.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

namespace korvane_test {

std::unique_ptr<QWidget> spiel_aktiv()
{
    auto spiel = std::make_unique<QWidget>();
    spiel->setWindowTitle(QStringLiteral("Spiel"));
    // Away from the side windows, so that the pointer over them is not over the game.
    spiel->setGeometry(700, 560, 60, 30);
    spiel->show();
    if (!QTest::qWaitForWindowExposed(spiel.get()))
        qWarning("Das Spielfenster erscheint nicht");
    // The offscreen platform activates every window it shows; the game keeps the keyboard.
    QApplication::setActiveWindow(spiel.get());
    return spiel;
}

QString tipp_beim_verweilen(QWidget* ziel, const QPoint& ort)
{
    QToolTip::hideText();
    // The window's own activation would let every tool tip come: the test is beside the game.
    if (QApplication::activeWindow() == ziel->window())
        qWarning("Das Fenster unter dem Zeiger ist das aktive");
    QTest::mouseMove(ziel, ort - QPoint(2, 0));
    QTest::mouseMove(ziel, ort);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000))
        return QString();
    return QToolTip::text();
}

void bild_mit_tipp(QWidget& fenster, const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QCoreApplication::processEvents();
    QWidget* tipp = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("qtooltip_label") && w->isVisible())
            tipp = w;
    const QRect fenster_ort(fenster.mapToGlobal(QPoint(0, 0)), fenster.size());
    const QRect tipp_ort = tipp ? QRect(tipp->mapToGlobal(QPoint(0, 0)), tipp->size()) : QRect();
    const QRect alles = fenster_ort.united(tipp_ort);
    QImage bild(alles.size(), QImage::Format_RGB32);
    bild.fill(QColor(90, 90, 90));
    QPainter maler(&bild);
    maler.drawPixmap(fenster_ort.topLeft() - alles.topLeft(), fenster.grab());
    if (tipp)
        maler.drawPixmap(tipp_ort.topLeft() - alles.topLeft(), tipp->grab());
    maler.end();
    QVERIFY(bild.save(QDir(ordner).filePath(name)));
}

}
