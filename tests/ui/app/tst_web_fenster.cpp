#include "core/zentrale_variablen_festlegungen.h"
#include "support/test_umgebung.h"
#include "support/ui/farbschema.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/seiten_skript.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/gemeinsam/massstab.h"

#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace korvane_test;

namespace {

// What `skript` gives on the page of `ansicht`; an invalid value when no answer comes.
QVariant im_seite(QWebEngineView* ansicht, const QString& skript) { return seiten_skript(ansicht, skript, 15000); }

// Waits until the view shows `adresse` and its page has loaded.
bool geladen(QWebEngineView* ansicht, const QString& adresse)
{
    return QTest::qWaitFor([&] { return ansicht->url() == QUrl(adresse); }, 30000)
           && QTest::qWaitFor([&] { return im_seite(ansicht, QStringLiteral("document.readyState")).toString()
                                           == QLatin1String("complete"); },
                              30000);
}

// A help page as the help folder has them: the one style sheet, a link to a second page.
QString hilfe_seite(const TestOrdner& ordner, const QString& name, const QString& ziel = {})
{
    static const QString k_stil = QStringLiteral(KORVANE_QUELLEN "/Hilfe/hilfe.css");
    if (!QFileInfo::exists(ordner.datei(QStringLiteral("Hilfe/hilfe.css"))))
        ordner.kopiere_hinein(k_stil, QStringLiteral("Hilfe/hilfe.css"));
    QByteArray text = "<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>" + name.toUtf8()
                      + "</title><link rel=\"stylesheet\" href=\"hilfe.css\"></head><body><h1>" + name.toUtf8()
                      + "</h1>";
    if (!ziel.isEmpty())
        text += "<p><a id=\"weiter\" href=\"" + ziel.toUtf8() + "\">Weiter</a></p>";
    for (int i = 0; i < 80; ++i)
        text += "<p>Zeile " + QByteArray::number(i) + "</p>";
    text += "</body></html>";
    return QUrl::fromLocalFile(ordner.schreibe(QStringLiteral("Hilfe/") + name, text)).toString();
}

void hilfe_schliessen()
{
    if (help_viewer* h = help_viewer::wenn_offen())
        h->close();
    if (!QTest::qWaitFor([] { return !help_viewer::wenn_offen(); }, 5000))
        qWarning("Das Hilfefenster ist nicht geschlossen");
}

}

// The two web windows open with the web engine: the help viewer with its address bar hidden, the
// route planner taking only Base64 data links as downloads.
class tst_web_fenster : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        massstab::setze_faktor(1.0);
        // A test that failed midway leaves no window open for the next one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QTest::qWaitFor([] { return !help_viewer::wenn_offen() && !rs_routen_viewer::wenn_offen(); }, 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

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
        const QRect frei = w->screen()->availableGeometry();
        // What is wrong with the window's place, empty when nothing is.
        const auto fehler = [&]() -> QString {
            const QRect rahmen = fenster_rahmen(w);
            const QString text = QStringLiteral("Rahmen %1,%2 %3x%4 auf %5x%6")
                                     .arg(rahmen.left()).arg(rahmen.top()).arg(rahmen.width()).arg(rahmen.height())
                                     .arg(frei.width()).arg(frei.height());
            if (rahmen.height() > frei.height())
                return text;
            // Where the screen is wide enough for the window's least width, it lies wholly on it.
            if (w->minimumWidth() <= frei.width() ? !frei.contains(rahmen) : rahmen.top() < frei.top() || rahmen.bottom() > frei.bottom())
                return text;
            return {};
        };
        // Under a window manager the window is framed after it appears and may be moved once
        // more with its frame: the place counts once the frame is there and the place is right,
        // or once that has not come in a long time.
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
            QVERIFY2(QTest::qWaitFor([&] { return !w->windowHandle()->frameMargins().isNull(); }, 60000), "kein Rahmen");
        QTest::qWaitFor([&] { return fehler().isEmpty(); }, 30000);
        QVERIFY2(fehler().isEmpty(), qPrintable(fehler()));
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
        // Under a window manager the window is framed after it appears and may be moved once more
        // with its frame, a moment later (under load some seconds later).
        QTRY_VERIFY2_WITH_TIMEOUT(frei.contains(fenster_rahmen(&sizable)),
                                  qPrintable(QStringLiteral("%1x%2 bei %3,%4").arg(sizable.width()).arg(sizable.height())
                                                 .arg(fenster_rahmen(&sizable).left()).arg(fenster_rahmen(&sizable).top())), 30000);

        QWidget gross(nullptr, Qt::Window);
        gross.setMinimumSize(frei.width() + 100, 200);
        gross.resize(frei.width() + 300, frei.height() + 300);
        gross.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gross));
        QTRY_COMPARE_WITH_TIMEOUT(gross.width(), frei.width() + 100, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(fenster_rahmen(&gross).height() <= frei.height(), 30000);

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

    // A help request while the window is minimised brings it out of the task bar with the new
    // page; a maximised window stays maximised.
    void minimiertes_hilfe_fenster_kommt_zurueck_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("normal") << false;
        QTest::newRow("maximiert") << true;
    }
    void minimiertes_hilfe_fenster_kommt_zurueck()
    {
        QFETCH(bool, maximiert);
        TestOrdner ordner;
        const QString erste = hilfe_seite(ordner, QStringLiteral("erste.html"));
        const QString zweite = hilfe_seite(ordner, QStringLiteral("zweite.html"));
        QVERIFY(help_viewer::zeige_seite(erste));
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        if (maximiert)
            hilfe->setWindowState(Qt::WindowMaximized);
        hilfe->showMinimized();
        QTRY_VERIFY(hilfe->isMinimized());

        QVERIFY(help_viewer::zeige_seite(zweite));
        QCOMPARE(help_viewer::wenn_offen(), hilfe);
        QVERIFY(!hilfe->isMinimized());
        QVERIFY(hilfe->isVisible());
        QCOMPARE(hilfe->isMaximized(), maximiert);
        QCOMPARE(hilfe->TextArea1->text(), zweite);
        QVERIFY(geladen(hilfe->HTML_bereich, zweite));
        hilfe_schliessen();
    }

    // The page is drawn at the run's window scale, as every window's texts are: the page itself
    // is laid out that much narrower, on the first page and on one reached by a link.
    void hilfe_seite_im_massstab_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::newRow("9 pt") << 1.0;
        QTest::newRow("Einstellung 16") << 1.751;
    }
    void hilfe_seite_im_massstab()
    {
        QFETCH(double, faktor);
        hilfe_schliessen();
        massstab::setze_faktor(faktor);
        TestOrdner ordner;
        const QString zweite = hilfe_seite(ordner, QStringLiteral("zweite.html"));
        const QString erste = hilfe_seite(ordner, QStringLiteral("erste.html"), QStringLiteral("zweite.html"));
        QVERIFY(help_viewer::zeige_seite(erste));
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        QWebEngineView* ansicht = hilfe->HTML_bereich;
        for (const QString& adresse : {erste, zweite}) {
            if (adresse == zweite)
                ansicht->page()->runJavaScript(QStringLiteral("document.getElementById('weiter').click()"));
            QVERIFY2(geladen(ansicht, adresse), qPrintable(adresse));
            QCOMPARE(ansicht->zoomFactor(), faktor);
            // The page's own width in CSS pixels: the view's width at the factor.
            const double breite = im_seite(ansicht, QStringLiteral("window.innerWidth")).toDouble();
            QVERIFY2(qAbs(breite - ansicht->width() / faktor) <= 2,
                     qPrintable(QStringLiteral("%1 statt %2").arg(breite).arg(ansicht->width() / faktor)));
        }
        hilfe_schliessen();
    }

    // The pages take the program's scheme: in the dark one the page and its texts have the
    // program's colours, its system colours the dark ones; the light one stays black on white.
    void hilfe_seite_im_farbschema_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void hilfe_seite_im_farbschema()
    {
        QFETCH(bool, dunkel);
        hilfe_schliessen();
        farbschema_setzen(dunkel);
        TestOrdner ordner;
        const QString seite = hilfe_seite(ordner, QStringLiteral("seite.html"));
        QVERIFY(help_viewer::zeige_seite(seite));
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        QVERIFY(geladen(hilfe->HTML_bereich, seite));
        const auto css = [](const QColor& c) {
            return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        const QPalette p = QApplication::palette();
        const QString grund = im_seite(hilfe->HTML_bereich,
                                       QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString();
        const QString text = im_seite(hilfe->HTML_bereich, QStringLiteral("getComputedStyle(document.body).color")).toString();
        const QString schema = im_seite(hilfe->HTML_bereich,
                                        QStringLiteral("getComputedStyle(document.documentElement).colorScheme")).toString();
        farbschema_setzen(false);
        QCOMPARE(grund, css(p.color(QPalette::Base)));
        QCOMPARE(text, css(p.color(QPalette::Text)));
        QCOMPARE(schema, dunkel ? QStringLiteral("dark") : QStringLiteral("light"));
        if (!dunkel)
            QCOMPARE(grund, QStringLiteral("rgb(255, 255, 255)"));
        hilfe_schliessen();
    }

    // The page's context menu, opened by a right click on the page and on a link, offers nothing
    // that would do nothing here: no saving of the page or of a link's file, no source or link in
    // a window of its own.
    void kontextmenue_nur_was_geht_data()
    {
        QTest::addColumn<bool>("auf_verweis");
        QTest::newRow("Seite") << false;
        QTest::newRow("Verweis") << true;
    }
    void kontextmenue_nur_was_geht()
    {
        QFETCH(bool, auf_verweis);
        TestOrdner ordner;
        hilfe_seite(ordner, QStringLiteral("zweite.html"));
        const QString seite = hilfe_seite(ordner, QStringLiteral("seite.html"), QStringLiteral("zweite.html"));
        QVERIFY(help_viewer::zeige_seite(seite));
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        QWebEngineView* ansicht = hilfe->HTML_bereich;
        QVERIFY(geladen(ansicht, seite));
        QWidget* flaeche = ansicht->focusProxy();
        QVERIFY(flaeche);
        QStringList nicht;
        for (const auto aktion : {QWebEnginePage::SavePage, QWebEnginePage::ViewSource,
                                  QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
                                  QWebEnginePage::OpenLinkInNewBackgroundTab, QWebEnginePage::DownloadLinkToDisk})
            nicht << ansicht->pageAction(aktion)->text();
        QPoint stelle(ansicht->width() / 2, ansicht->height() - 40);
        if (auf_verweis) {
            const QVariantList r = im_seite(ansicht, QStringLiteral("(function(){var r=document.getElementById('weiter')"
                                                                    ".getBoundingClientRect();return [r.left+4,r.top+r.height/2];})()"))
                                       .toList();
            QCOMPARE(r.size(), 2);
            stelle = QPoint(qRound(r.at(0).toDouble() * ansicht->zoomFactor()), qRound(r.at(1).toDouble() * ansicht->zoomFactor()));
        }
        QMenu* menue = nullptr;
        QTest::mouseClick(flaeche, Qt::RightButton, {}, stelle);
        QVERIFY(QTest::qWaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if ((menue = qobject_cast<QMenu*>(w)) && menue->isVisible())
                    return true;
            return false;
        }, 15000));
        QStringList eintraege;
        for (QAction* a : menue->actions())
            if (a->isVisible() && !a->isSeparator())
                eintraege << a->text();
        menue->close();
        QVERIFY2(!eintraege.isEmpty(), "leeres Menü");
        // The link's own menu, not the page's.
        QCOMPARE(eintraege.contains(ansicht->pageAction(QWebEnginePage::CopyLinkToClipboard)->text()), auf_verweis);
        for (const QString& n : std::as_const(nicht))
            QVERIFY2(!eintraege.contains(n), qPrintable(eintraege.join(u'|')));
        hilfe_schliessen();
    }

    // The program ends with the help window and the route planner open, each with its page: the
    // pages go before the web engine's profile, which warns otherwise. Run in a program of its own,
    // which ends as the program does.
    void ende_mit_offenen_web_fenstern()
    {
        QProcess lauf;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_TEST_ENDE_MIT_WEB_FENSTERN"), QStringLiteral("1"));
        lauf.setProcessEnvironment(umgebung);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        lauf.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(lauf.waitForFinished(120000));
        const QString ausgabe = QString::fromUtf8(lauf.readAll());
        QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, qPrintable(ausgabe));
        QVERIFY2(ausgabe.contains(QStringLiteral("beide Seiten geladen")), qPrintable(ausgabe));
        QVERIFY2(!ausgabe.contains(QStringLiteral("WebEnginePage still not deleted")), qPrintable(ausgabe));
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

namespace {

// The program's end with both web windows open on a page: the event loop runs and ends as the
// program's does.
int ende_mit_web_fenstern(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Korvane app(argc, argv);
    init_test_umgebung();
    TestOrdner ordner;
    const QString seite = hilfe_seite(ordner, QStringLiteral("seite.html"));
    if (!help_viewer::zeige_seite(seite))
        return 2;
    rs_routen_viewer::e_planer_adresse = seite;
    rs_routen_viewer* planer = rs_routen_viewer::zeige_planer();
    if (!geladen(help_viewer::wenn_offen()->HTML_bereich, seite) || !geladen(planer->HTML_bereich, seite))
        return 3;
    qInfo("beide Seiten geladen");
    // The program's own end: its event loop ends, no window is closed first.
    qt_plattform_dienste plattform;
    QTimer::singleShot(0, &app, [&plattform] { plattform.anwendung_beenden(0); });
    return app.exec();
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("KORVANE_TEST_ENDE_MIT_WEB_FENSTERN"))
        return ende_mit_web_fenstern(argc, argv);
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
