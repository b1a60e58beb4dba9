#pragma once
// A script run on the page a web view shows, its answer waited for. Header only: the support
// library does not link the web engine, only the tests of the web windows do.

#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace korvane_test {

// What `skript` gives on the page of `ansicht`; an invalid value when no answer comes within
// `warte_ms`.
inline QVariant seiten_skript(QWebEngineView* ansicht, const QString& skript, int warte_ms)
{
    // Shared with the callback: an answer that comes after the wait has given up finds it still.
    struct antwort_platz {
        QVariant antwort;
        bool da = false;
    };
    const auto platz = std::make_shared<antwort_platz>();
    ansicht->page()->runJavaScript(skript, [platz](const QVariant& v) {
        platz->antwort = v;
        platz->da = true;
    });
    if (!QTest::qWaitFor([&] { return platz->da; }, warte_ms))
        return {};
    return platz->antwort;
}

}
