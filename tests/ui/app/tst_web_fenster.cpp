#include "support/test_umgebung.h"
#include "support/ui/offscreen_schirm.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/massstab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

using namespace korvane_test;

// The two web windows open with the web engine: the help viewer with its address bar hidden, the
// route planner taking only Base64 data links as downloads.
class tst_web_fenster : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { massstab::setze_faktor(1.0); }

    // The first frame of each web window through a real show, at the design font and at the
    // setting 16, with a framed window of the program open beside it: the window is no larger
    // than the free room of its screen, frame included, and lies wholly on it.
    void erster_rahmen_auf_dem_schirm_data()
    {
        QTest::addColumn<bool>("hilfe");
        QTest::addColumn<double>("faktor");
        for (const double f : {1.0, 1.751}) {
            QTest::addRow("Hilfe %.3f", f) << true << f;
            QTest::addRow("Spansh %.3f", f) << false << f;
        }
    }
    void erster_rahmen_auf_dem_schirm()
    {
        QFETCH(bool, hilfe);
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        // A small window of fixed size on the screen, as the compass stands there.
        QWidget klein(nullptr, Qt::Tool);
        klein.setFixedSize(200, 40);
        klein.move(300, 30);
        klein.show();
        QVERIFY(QTest::qWaitForWindowExposed(&klein));

        TestOrdner ordner;
        QWidget* w = nullptr;
        if (hilfe) {
            const QString seite = ordner.schreibe(QStringLiteral("Hilfe/vorwort.html"), "<html><body>Hilfe</body></html>");
            QVERIFY(help_viewer::zeige_seite(QUrl::fromLocalFile(seite).toString()));
            w = help_viewer::wenn_offen();
        } else {
            rs_routen_viewer::e_planer_adresse = QStringLiteral("about:blank");
            w = rs_routen_viewer::zeige_planer();
        }
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QRect frei = w->screen()->availableGeometry();
        const QRect rahmen = w->frameGeometry();
        const QString text = QStringLiteral("Rahmen %1,%2 %3x%4 auf %5x%6")
                                 .arg(rahmen.left()).arg(rahmen.top()).arg(rahmen.width()).arg(rahmen.height())
                                 .arg(frei.width()).arg(frei.height());
        QVERIFY2(rahmen.height() <= frei.height(), qPrintable(text));
        // Where the screen is wide enough for the window's least width, it lies wholly on it.
        if (w->minimumWidth() <= frei.width())
            QVERIFY2(frei.contains(rahmen), qPrintable(text));
        else
            QVERIFY2(rahmen.top() >= frei.top() && rahmen.bottom() <= frei.bottom(), qPrintable(text));
        w->close();
        QTRY_VERIFY(!(hilfe ? static_cast<QWidget*>(help_viewer::wenn_offen()) : rs_routen_viewer::wenn_offen()));
    }

    // Whatever made a window larger than its screen before it appears (its size at the font, a
    // record, a size hint): one the player may size appears within the free room, frame
    // included, never below its least size; one of fixed size keeps its size.
    void groesser_als_der_schirm_erscheint_darin()
    {
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget sizable(nullptr, Qt::Window);
        sizable.setMinimumSize(300, 200);
        sizable.setGeometry(40, 60, frei.width() + 600, frei.height() + 400);
        sizable.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sizable));
        // Under a window manager the window is framed after it appears and moved once more with
        // its frame, a moment later.
        QTRY_VERIFY2(frei.contains(sizable.frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2").arg(sizable.width()).arg(sizable.height())));

        QWidget gross(nullptr, Qt::Window);
        gross.setMinimumSize(frei.width() + 100, 200);
        gross.resize(frei.width() + 300, frei.height() + 300);
        gross.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gross));
        QTRY_COMPARE(gross.width(), frei.width() + 100);
        QTRY_VERIFY(gross.frameGeometry().height() <= frei.height());

        QWidget fest(nullptr, Qt::Tool);
        fest.setFixedSize(frei.width() + 50, 100);
        fest.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fest));
        QCOMPARE(fest.size(), QSize(frei.width() + 50, 100));
    }

    void hilfe_fenster_oeffnet()
    {
        TestOrdner ordner;
        const QString seite = ordner.schreibe(QStringLiteral("Hilfe/vorwort.html"), "<html><body>Hilfe</body></html>");
        const QString adresse = QUrl::fromLocalFile(seite).toString();
        QVERIFY(help_viewer::zeige_seite(adresse));
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe && hilfe->isVisible());
        QCOMPARE(hilfe->windowTitle(), QStringLiteral("Korvane Hilfe"));
        QCOMPARE(hilfe->width(), 1064);
        QVERIFY(!hilfe->TextArea1->isVisible() && !hilfe->PushButton1->isVisible());
        QCOMPARE(hilfe->TextArea1->text(), adresse);
        // A second request reuses the open window.
        QVERIFY(help_viewer::zeige_seite(adresse));
        QCOMPARE(help_viewer::wenn_offen(), hilfe);
        // No load in the help viewer is cancelled.
        QVERIFY(!hilfe->HTML_bereich_CancelLoad(QStringLiteral("data:text/csv;base64,QUJD")));
        hilfe->close();
        QTRY_VERIFY(!help_viewer::wenn_offen());
    }

    void planer_fenster_oeffnet_und_nimmt_nur_datenlinks()
    {
        QStringList importiert;
        rs_routen_viewer::route_importieren = [&importiert](const QString& text) { importiert << text; };
        rs_routen_viewer::e_planer_adresse = QStringLiteral("about:blank");

        rs_routen_viewer* planer = rs_routen_viewer::zeige_planer();
        QVERIFY(planer->isVisible());
        QCOMPARE(planer->windowTitle(), QStringLiteral("Korvane Spansh Routen Ploter (RS)"));
        QCOMPARE(planer->minimumSize(), QSize(1024, 200));
        QVERIFY(planer->TextArea1->isVisible());
        QCOMPARE(planer->TextArea1->text(), QStringLiteral("about:blank"));

        QVERIFY(!planer->HTML_bereich_CancelLoad(QStringLiteral("https://spansh.co.uk/fleet-carrier?pattern=att")));
        QVERIFY(!planer->HTML_bereich_CancelLoad(QStringLiteral("https://example.org/att")));
        QVERIFY(importiert.isEmpty());
        QVERIFY(planer->HTML_bereich_CancelLoad(QStringLiteral("data:text/csv;base64,QUJD")));
        QCOMPARE(importiert, QStringList{QStringLiteral("ABC")});

        // The zoom keys change the page's zoom and are never consumed.
        const qreal vorher = planer->HTML_bereich->zoomFactor();
        QVERIFY(!planer->HTML_bereich_KeyDown(QStringLiteral("+")));
        QVERIFY(planer->HTML_bereich->zoomFactor() > vorher);
        QVERIFY(!planer->HTML_bereich_KeyDown(QStringLiteral("-")));
        QCOMPARE(planer->HTML_bereich->zoomFactor(), vorher);
        planer->close();
        QTRY_VERIFY(!rs_routen_viewer::wenn_offen());
    }
};

int main(int argc, char* argv[])
{
    // On the offscreen platform a screen of a common desktop size; under a window system its own.
    QTemporaryDir ordner;
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))
        && !offscreen_schirm_festlegen(ordner, QSize(1920, 1200)))
        return 1;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_web_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_fenster.moc"
