#include "support/test_umgebung.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineView>
#include <QtTest>

using namespace korvane_test;

// The two web windows open with the web engine: the help viewer with its address bar hidden, the
// route planner taking only Base64 data links as downloads.
class tst_web_fenster : public QObject {
    Q_OBJECT

private slots:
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
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_web_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_fenster.moc"
