#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/farbschema.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/seiten_skript.h"
#include "support/ui/x_werkzeug.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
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

// A help page all in one colour that no window of the program has: where it was drawn over a
// window, what is left of it on the screen shows.
QString bunte_seite(const TestOrdner& ordner)
{
    return QUrl::fromLocalFile(ordner.schreibe(QStringLiteral("Hilfe/bunt.html"),
                                               "<!DOCTYPE html><html><body style=\"background-color:#ff00ff;margin:0\">"
                                               "<div style=\"height:3000px\"></div></body></html>"))
        .toString();
}

// The pixels of `w` as the screen shows them now (under a window system, what is really on the
// screen where the window lies), counted where they have the page's colour. The native window is
// named by the window's handle: once the toolkit has built it anew (as for the web view's first
// page), the widget's own `winId()` may still name the old one.
int seitenfarbe_auf_dem_schirm(QWidget* w)
{
    const QImage bild = w->screen()->grabWindow(w->windowHandle()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if (qRed(zeile[x]) > 230 && qGreen(zeile[x]) < 30 && qBlue(zeile[x]) > 230)
                ++n;
    }
    return n;
}

QString lage_text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()); }

// What the screen shows of `w` that differs from how it draws itself now, empty when at most one
// pixel in fifty does: how many differ and the rectangle that holds them.
QString anders_als_gezeichnet(QWidget* w)
{
    const QImage schirm = w->screen()->grabWindow(w->windowHandle()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage selbst = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (schirm.size() != selbst.size())
        return QStringLiteral("auf dem Bildschirm %1x%2 Punkte groß, gezeichnet %3x%4")
            .arg(schirm.width())
            .arg(schirm.height())
            .arg(selbst.width())
            .arg(selbst.height());
    qint64 anders = 0;
    QRect wo;
    for (int y = 0; y < schirm.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(schirm.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(selbst.constScanLine(y));
        for (int x = 0; x < schirm.width(); ++x)
            if (a[x] != b[x]) {
                ++anders;
                wo |= QRect(x, y, 1, 1);
            }
    }
    if (anders * 50 <= qint64(schirm.width()) * schirm.height())
        return {};
    return QStringLiteral("%1 von %2 Punkten auf dem Bildschirm anders als gezeichnet, in %3")
        .arg(anders)
        .arg(qint64(schirm.width()) * schirm.height())
        .arg(lage_text(wo));
}

// No positions editor open, nor one closed and not yet gone: the next one is made anew.
bool ohne_fenstereditor()
{
    if (QWidget* alt = vyk_fensterdaten::wenn_offen())
        alt->close();
    return QTest::qWaitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !vyk_fensterdaten::wenn_offen();
    }, 10000);
}

// No help window and no positions editor open, the program's state as at its start: the editor
// needs the text table.
bool ohne_hilfe_und_fenstereditor()
{
    hilfe_schliessen();
    if (!ohne_fenstereditor())
        return false;
    Grund_funktionen::alle_module_zuruecksetzen();
    Textdaten::definiere_texte();
    return !help_viewer::wenn_offen();
}

// Moves the shown window `w` to `ziel` once the window system has put it on the screen, and waits
// until it stands there. The window takes a place it is given at once, but the window system's
// answer to its opening comes later and puts it back for a while where it opened: a window asked
// for beside it then would go beside that place. That answer comes before the window is framed
// and shown on the screen.
bool verschoben(QWidget* w, QPoint ziel)
{
    if (!QTest::qWaitForWindowExposed(w, k_fenster_warte_ms))
        return false;
    const bool schirm = !QGuiApplication::platformName().startsWith(QLatin1String("offscreen"));
    if (schirm && !QTest::qWaitFor([w] { return ist_gerahmt(w); }, k_fenster_warte_ms))
        return false;
    w->move(ziel);
    return QTest::qWaitFor([&] { return w->pos() == ziel; }, k_fenster_warte_ms);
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
        QVERIFY2(QTest::qWaitFor([] { return !help_viewer::wenn_offen() && !rs_routen_viewer::wenn_offen(); }, 5000),
                 "Hilfe oder Routenansicht nach 5 s noch offen");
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
        KORVANE_WARTE_GEZEIGT(&klein);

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
        QVERIFY(w);
        KORVANE_WARTE_GEZEIGT(w);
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
            QVERIFY2(QTest::qWaitFor([&] { return !w->windowHandle()->frameMargins().isNull(); }, k_fenster_warte_ms), "kein Rahmen");
        QVERIFY2(QTest::qWaitFor([&] { return fehler().isEmpty(); }, k_fenster_warte_ms), qPrintable(fehler()));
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
        KORVANE_WARTE_GEZEIGT(&sizable);
        // Under a window manager the window is framed after it appears and may be moved once more
        // with its frame, a moment later (under load some seconds later).
        QTRY_VERIFY2_WITH_TIMEOUT(frei.contains(fenster_rahmen(&sizable)),
                                  qPrintable(QStringLiteral("%1x%2 bei %3,%4").arg(sizable.width()).arg(sizable.height())
                                                 .arg(fenster_rahmen(&sizable).left()).arg(fenster_rahmen(&sizable).top())), k_fenster_warte_ms);

        QWidget gross(nullptr, Qt::Window);
        gross.setMinimumSize(frei.width() + 100, 200);
        gross.resize(frei.width() + 300, frei.height() + 300);
        gross.show();
        KORVANE_WARTE_GEZEIGT(&gross);
        QTRY_COMPARE_WITH_TIMEOUT(gross.width(), frei.width() + 100, k_fenster_warte_ms);
        QTRY_VERIFY_WITH_TIMEOUT(fenster_rahmen(&gross).height() <= frei.height(), k_fenster_warte_ms);

        QWidget fest(nullptr, Qt::Tool);
        fest.setFixedSize(frei.width() + 50, 100);
        fest.show();
        KORVANE_WARTE_GEZEIGT(&fest);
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
        KORVANE_WARTE_GEZEIGT(hilfe);
        if (maximiert)
            hilfe->setWindowState(Qt::WindowMaximized);
        hilfe->showMinimized();
        QTRY_VERIFY2_WITH_TIMEOUT(hilfe->isMinimized(), "Hilfe nicht minimiert", k_fenster_warte_ms);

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
        KORVANE_WARTE_GEZEIGT(hilfe);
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
            // Its text starts from the windows' text size, the design's 9 points, which the factor
            // makes as large as the windows' texts.
            QFont entwurf = QApplication::font();
            entwurf.setPointSizeF(9);
            QCOMPARE(im_seite(ansicht, QStringLiteral("getComputedStyle(document.body).fontSize")).toString(),
                     QStringLiteral("%1px").arg(QFontInfo(entwurf).pixelSize()));
        }
        hilfe_schliessen();
    }

    // The help asked for from the modal positions editor (open already, or opened by it) lies over
    // it in front, is minimised, comes back and is moved off: each time the editor is drawn again
    // where the page lay, on the screen itself (under a window system what really shows there),
    // and the page still takes input.
    void modaler_editor_nach_der_hilfe_neu_gezeichnet_data()
    {
        QTest::addColumn<bool>("schon_offen");
        QTest::newRow("Hilfe schon offen") << true;
        QTest::newRow("Hilfe vom Editor geoeffnet") << false;
    }
    void modaler_editor_nach_der_hilfe_neu_gezeichnet()
    {
        QVERIFY(ohne_hilfe_und_fenstereditor());
        QFETCH(bool, schon_offen);
        // Open already, as when the player read a page before he opened the editor.
        TestOrdner ordner;
        const QString seite = bunte_seite(ordner);
        if (schon_offen) {
            QVERIFY(help_viewer::zeige_seite(seite));
            QVERIFY(help_viewer::wenn_offen());
            KORVANE_WARTE_GEZEIGT(help_viewer::wenn_offen());
            QVERIFY(geladen(help_viewer::wenn_offen()->HTML_bereich, seite));
            QVERIFY(!help_viewer::wenn_offen()->besitzer());
        }
        QPointer<help_viewer> hilfe = help_viewer::wenn_offen();
        QPointer<QWidget> editor = vyk_fensterdaten::zeige_modal();
        QVERIFY(editor);
        KORVANE_WARTE_GEZEIGT(editor);
        QCOMPARE(QApplication::activeModalWidget(), editor.data());
        // With room beside it for the help.
        QVERIFY(verschoben(editor, QPoint(20, 100)));
        // Asked for from the editor.
        QVERIFY(help_viewer::zeige_seite(seite));
        if (hilfe)
            QCOMPARE(help_viewer::wenn_offen(), hilfe.data());
        hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe);
        KORVANE_WARTE_GEZEIGT(hilfe);
        QVERIFY(geladen(hilfe->HTML_bereich, seite));
        QCOMPARE(hilfe->besitzer(), editor.data());
        QVERIFY(hilfe->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The offscreen platform keeps each window's pixels apart: what lies over a window shows
        // only on a real screen.
        const bool schirm = !QGuiApplication::platformName().startsWith(QLatin1String("offscreen"));
        const auto bedeckt = [&] { return !schirm || seitenfarbe_auf_dem_schirm(editor) > editor->width() * editor->height() / 4; };
        const auto rest = [&](const char* wann) {
            return QStringLiteral("%1 Punkte der Seite %2").arg(seitenfarbe_auf_dem_schirm(editor)).arg(QLatin1String(wann));
        };
        // Where the help lay the editor is drawn again, compared once the window manager has taken
        // the help's frame off the editor on the X server: while it minimises the help it draws
        // that frame over the editor on its way to the task bar for a while, and the screen cannot
        // show the editor through it. Where the editor stays different, it is drawn once more:
        // what the screen shows then tells an editor left undrawn from one something covers.
        const auto wie_gezeichnet = [&](const char* wann) -> QString {
            if (schirm) {
                std::optional<QRect> rahmen;
                const auto frei = [&] {
                    rahmen = x_rahmen(hilfe->windowHandle()->winId());
                    const std::optional<QRect> unter = x_rahmen(editor->windowHandle()->winId());
                    return rahmen && unter && !rahmen->intersects(*unter);
                };
                if (!QTest::qWaitFor(frei, k_fenster_warte_ms))
                    return QStringLiteral("%1: der Rahmen der Hilfe liegt beim X-Server nach %2 s noch bei %3 über dem Editor bei %4")
                        .arg(QLatin1String(wann))
                        .arg(k_fenster_warte_ms / 1000)
                        .arg(rahmen ? lage_text(*rahmen) : QStringLiteral("-"),
                             x_rahmen(editor->windowHandle()->winId()).value_or(QRect()).isValid()
                                 ? lage_text(*x_rahmen(editor->windowHandle()->winId()))
                                 : QStringLiteral("-"));
            }
            QString anders;
            if (QTest::qWaitFor([&] { return (anders = anders_als_gezeichnet(editor)).isEmpty(); }, k_fenster_warte_ms))
                return {};
            editor->repaint();
            const QString danach = anders_als_gezeichnet(editor);
            return QStringLiteral("%1, nach %2 s: %3; einmal neu gezeichnet: %4")
                .arg(QLatin1String(wann))
                .arg(k_fenster_warte_ms / 1000)
                .arg(anders, danach.isEmpty() ? QStringLiteral("wie gezeichnet") : danach);
        };
        // Over the editor, as the player drags it there.
        const QRect daneben(QPoint(editor->frameGeometry().right() + 40, editor->y()), hilfe->size());
        hilfe->move(editor->pos());
        QTRY_VERIFY_WITH_TIMEOUT(bedeckt(), k_fenster_warte_ms);

        hilfe->showMinimized();
        QTRY_VERIFY2_WITH_TIMEOUT(hilfe->isMinimized(), "Hilfe nicht minimiert", k_fenster_warte_ms);
        QTRY_VERIFY2_WITH_TIMEOUT(seitenfarbe_auf_dem_schirm(editor) == 0, qPrintable(rest("nach dem Minimieren")), k_fenster_warte_ms);
        // The editor itself stays on the screen, drawn as it is.
        QVERIFY(editor->isVisible() && !editor->isMinimized());
        if (const QString f = wie_gezeichnet("nach dem Minimieren"); !f.isEmpty())
            QFAIL(qPrintable(f));

        QVERIFY(help_viewer::zeige_seite(seite));
        QVERIFY(!hilfe->isMinimized());
        hilfe->move(editor->pos());
        QTRY_VERIFY_WITH_TIMEOUT(bedeckt(), k_fenster_warte_ms);
        hilfe->setGeometry(daneben);
        QTRY_VERIFY2_WITH_TIMEOUT(!hilfe->frameGeometry().intersects(editor->frameGeometry()),
                                  qPrintable(lage_text(hilfe->frameGeometry()) + QStringLiteral(" über ")
                                             + lage_text(editor->frameGeometry())), k_fenster_warte_ms);
        QTRY_VERIFY2_WITH_TIMEOUT(seitenfarbe_auf_dem_schirm(editor) == 0, qPrintable(rest("nach dem Wegziehen")), k_fenster_warte_ms);
        if (const QString f = wie_gezeichnet("nach dem Wegziehen"); !f.isEmpty())
            QFAIL(qPrintable(f));

        // The page still takes a key from the window system while the editor is modal. The key
        // goes once the view has the keyboard focus and its page is shown again (after the
        // window came back from the task bar): the page process learns of that later, on a busy
        // machine a good while later.
        hilfe->activateWindow();
        KORVANE_WARTE_AKTIV(hilfe);
        hilfe->HTML_bereich->setFocus();
        const auto seiten_zustand = [&] {
            const QWindow* fenster = hilfe ? hilfe->windowHandle() : nullptr;
            return QStringLiteral("Seite: %1; aktives Fenster %2, Fokus %3, modal %4, Hilfe gehört zu %5")
                .arg(im_seite(hilfe->HTML_bereich,
                              QStringLiteral("JSON.stringify({fokus: document.hasFocus(), sichtbar: document.visibilityState, "
                                             "y: window.scrollY})"))
                         .toString(),
                     QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QStringLiteral("keins"),
                     QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                                 : QStringLiteral("keiner"),
                     QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle() : QStringLiteral("keins"),
                     fenster && fenster->transientParent() ? fenster->transientParent()->title() : QStringLiteral("keinem"));
        };
        QVERIFY2(QTest::qWaitFor([&] {
                     return hilfe->HTML_bereich->hasFocus()
                            && im_seite(hilfe->HTML_bereich, QStringLiteral("document.visibilityState == 'visible'")).toBool();
                 }, 30000),
                 qPrintable(seiten_zustand()));
        // On a busy machine the web engine has lost such a key with the page focused and shown:
        // the key goes again while the page has not moved (End once more changes nothing). A
        // window the modal editor blocks takes none of them.
        int tasten = 0;
        QElapsedTimer seit_der_taste;
        const bool gerollt = QTest::qWaitFor([&] {
            if (tasten == 0 || seit_der_taste.elapsed() > 2000) {
                QTest::keyClick(hilfe->windowHandle(), Qt::Key_End);
                ++tasten;
                seit_der_taste.start();
            }
            return im_seite(hilfe->HTML_bereich, QStringLiteral("window.scrollY")).toDouble() > 0;
        }, 30000);
        QVERIFY2(gerollt, qPrintable(QStringLiteral("%1 Tasten; ").arg(tasten) + seiten_zustand()));
        QCOMPARE(QApplication::activeModalWidget(), editor.data());
        editor->close();
        QTRY_VERIFY(!hilfe->besitzer());
        hilfe_schliessen();
        QVERIFY(ohne_fenstereditor());
    }

    // The help opens beside the window that asked for it (the active window, or the modal one),
    // not over it; asked for again after the player put it over that window, it goes beside it
    // again; put where it leaves the window free, it stays there.
    void hilfe_neben_dem_fragenden_fenster_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("Fenster") << false;
        QTest::newRow("modaler Fenstereditor") << true;
    }
    void hilfe_neben_dem_fragenden_fenster()
    {
        QFETCH(bool, modal);
        QVERIFY(ohne_hilfe_und_fenstereditor());
        QWidget fenster;
        fenster.setWindowTitle(QStringLiteral("fragt"));
        fenster.resize(640, 480);
        QPointer<QWidget> frager = &fenster;
        if (modal)
            frager = vyk_fensterdaten::zeige_modal();
        else
            fenster.show();
        QVERIFY(frager);
        KORVANE_WARTE_GEZEIGT(frager);
        QVERIFY(verschoben(frager, QPoint(120, 90)));
        frager->activateWindow();
        KORVANE_WARTE_AKTIV(frager);
        if (!QGuiApplication::platformName().startsWith(QLatin1String("offscreen")))
            QTRY_VERIFY_WITH_TIMEOUT(ist_gerahmt(frager), k_fenster_warte_ms);
        const auto frei = [&] {
            return !help_viewer::wenn_offen()->frameGeometry().intersects(frager->frameGeometry());
        };
        const auto text = [&] {
            return QStringLiteral("Hilfe %1, Fenster %2").arg(lage_text(help_viewer::wenn_offen()->frameGeometry()),
                                                               lage_text(frager->frameGeometry()));
        };
        TestOrdner ordner;
        const QString seite = hilfe_seite(ordner, QStringLiteral("seite.html"));
        QVERIFY(help_viewer::zeige_seite(seite));
        help_viewer* hilfe = help_viewer::wenn_offen();
        KORVANE_WARTE_GEZEIGT(hilfe);
        QTRY_VERIFY2_WITH_TIMEOUT(frei(), qPrintable(text()), k_fenster_warte_ms);
        const QRect schirm = frager->screen()->availableGeometry();
        QVERIFY2(schirm.contains(hilfe->frameGeometry()), qPrintable(text()));

        // Put over it by the player: asked for again, beside it again.
        hilfe->move(frager->pos());
        QTRY_VERIFY_WITH_TIMEOUT(!frei(), k_fenster_warte_ms);
        frager->activateWindow();
        KORVANE_WARTE_AKTIV(frager);
        QVERIFY(help_viewer::zeige_seite(seite));
        QTRY_VERIFY2_WITH_TIMEOUT(frei(), qPrintable(text()), k_fenster_warte_ms);

        // Put elsewhere, leaving the window free: it stays there.
        const QPoint platz(schirm.left() + schirm.width() - hilfe->frameGeometry().width(), schirm.top());
        hilfe->move(platz);
        QTRY_COMPARE_WITH_TIMEOUT(hilfe->pos(), platz, k_fenster_warte_ms);
        QVERIFY2(frei(), qPrintable(text()));
        frager->activateWindow();
        KORVANE_WARTE_AKTIV(frager);
        // Seen at once: a late answer of the window system to an earlier move cannot blur it.
        QVERIFY(help_viewer::zeige_seite(seite));
        QCOMPARE(hilfe->pos(), platz);
        hilfe_schliessen();
        QVERIFY(ohne_fenstereditor());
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
        KORVANE_WARTE_GEZEIGT(hilfe);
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
        KORVANE_WARTE_GEZEIGT(hilfe);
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
        KORVANE_WARTE_AUF_KIND(lauf, 120000);
        const QString ausgabe = QString::fromUtf8(lauf.readAll());
        KORVANE_VERIFY_GANZ(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0,
                            kind_ende_bericht(lauf.exitStatus() == QProcess::CrashExit, lauf.exitCode(), ausgabe));
        KORVANE_VERIFY_GANZ(ausgabe.contains(QStringLiteral("beide Seiten geladen")), ausgabe);
        KORVANE_VERIFY_GANZ(!ausgabe.contains(QStringLiteral("WebEnginePage still not deleted")), ausgabe);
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
