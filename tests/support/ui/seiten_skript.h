#pragma once
// A script run on the page a web view shows, its answer waited for. Header only: the support
// library does not link the web engine, only the tests of the web windows do.

#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace korvane_test {

// What `skript` gives on the page of `ansicht`; an invalid value when no answer comes within
// `warte_ms`.
inline QVariant seiten_skript(QWebEngineView* ansicht, const QString& skript, int warte_ms)
{
    QVariant antwort;
    bool da = false;
    ansicht->page()->runJavaScript(skript, [&](const QVariant& v) {
        antwort = v;
        da = true;
    });
    if (!QTest::qWaitFor([&] { return da; }, warte_ms))
        return {};
    return antwort;
}

}
