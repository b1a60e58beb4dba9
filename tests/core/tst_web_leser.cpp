// The asynchronous web reader against a real HTTP server on 127.0.0.1: documents, error
// statuses, empty bodies, slow servers, refused ports and addresses, replaced requests and the
// abort at the end.

#include "core/web_leser.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// A port on 127.0.0.1 on which nothing listens.
quint16 freier_port()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

web_antwort antwort_aus(const QSignalSpy& spy, qsizetype i) { return spy.at(i).at(0).value<web_antwort>(); }

}

class tst_web_leser : public QObject {
    Q_OBJECT

    korvane_test::HttpTestServer m_server;

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        QVERIFY(m_server.starte());
    }
    void init() { m_server.leeren(); }

    // One request, one result: what the server sent, or why it is no document.
    void lesen_data()
    {
        QTest::addColumn<QString>("ziel");           // what the server answers; empty: nothing
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("verzoegerung_ms");
        QTest::addColumn<QString>("angefragt");      // a path on the server, or a whole address
        QTest::addColumn<int>("zeitlimit_ms");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("status_erwartet");
        QTest::addColumn<QString>("grund");          // the reason's beginning
        QTest::addColumn<QByteArray>("inhalt_erwartet");

        const QString ungueltig = QStringLiteral("Keine gültige http- oder https-Adresse");
        QTest::newRow("200 mit Text") << "/text" << 200 << QByteArray("Hallo Welt\r\n") << 0 << "/text" << 5000
                                      << true << 200 << "" << QByteArray("Hallo Welt\r\n");
        QTest::newRow("200 leer") << "/leer" << 200 << QByteArray() << 0 << "/leer" << 5000 << false << 200
                                  << "Leere Antwort" << QByteArray();
        QTest::newRow("404 mit Text") << "/fehlt" << 404 << QByteArray("<html>Nicht da</html>") << 0 << "/fehlt"
                                      << 5000 << false << 404 << "Server antwortet mit Status 404"
                                      << QByteArray("<html>Nicht da</html>");
        QTest::newRow("500") << "/kaputt" << 500 << QByteArray("Fehler") << 0 << "/kaputt" << 5000 << false << 500
                             << "Server antwortet mit Status 500" << QByteArray("Fehler");
        QTest::newRow("Leerzeichen und Umlaut") << "/zwei%20worte?search=Wolf%20397%20%C3%BC" << 200
                                                << QByteArray("ok") << 0 << "/zwei worte?search=Wolf 397 ü"
                                                << 5000 << true << 200 << "" << QByteArray("ok");
        QTest::newRow("langsam, in der Zeit") << "/etwas_langsam" << 200 << QByteArray("rechtzeitig") << 200
                                              << "/etwas_langsam" << 2000 << true << 200 << ""
                                              << QByteArray("rechtzeitig");
        QTest::newRow("zu langsam") << "/langsam" << 200 << QByteArray("spät") << 1500 << "/langsam" << 150 << false
                                    << 0 << "Zeitüberschreitung" << QByteArray();
        QTest::newRow("Port ohne Server") << "" << 0 << QByteArray() << 0
                                          << QStringLiteral("http://127.0.0.1:%1/x").arg(freier_port()) << 5000
                                          << false << 0 << "Verbindung abgelehnt" << QByteArray();
        QTest::newRow("leere Adresse") << "" << 0 << QByteArray() << 0 << "" << 5000 << false << 0 << ungueltig
                                       << QByteArray();
        QTest::newRow("Datei-Adresse") << "" << 0 << QByteArray() << 0 << "file:///etc/hostname" << 5000 << false
                                       << 0 << ungueltig << QByteArray();
        QTest::newRow("ohne Host") << "" << 0 << QByteArray() << 0 << "http:///x" << 5000 << false << 0 << ungueltig
                                   << QByteArray();
    }
    void lesen()
    {
        QFETCH(QString, ziel);
        QFETCH(int, status);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, verzoegerung_ms);
        QFETCH(QString, angefragt);
        QFETCH(int, zeitlimit_ms);
        QFETCH(bool, ok);
        QFETCH(int, status_erwartet);
        QFETCH(QString, grund);
        QFETCH(QByteArray, inhalt_erwartet);
        if (!ziel.isEmpty())
            m_server.setze(ziel, status, inhalt, verzoegerung_ms);
        const QString adresse = angefragt.startsWith(u'/') ? m_server.adresse() + angefragt : angefragt;

        web_leser leser;
        QSignalSpy fertig(&leser, &web_leser::fertig);
        QElapsedTimer uhr;
        uhr.start();
        const qint64 nummer = leser.lese(adresse, zeitlimit_ms);
        // Never inside the call, also not for a refused address.
        QCOMPARE(fertig.count(), 0);
        QVERIFY(leser.laeuft());
        QVERIFY(fertig.wait(10000));
        // The failure comes at the time-out, not when the slow answer arrives.
        if (verzoegerung_ms > zeitlimit_ms)
            QVERIFY2(uhr.elapsed() < verzoegerung_ms - 300, qPrintable(QString::number(uhr.elapsed())));
        QVERIFY(!leser.laeuft());

        QCOMPARE(fertig.count(), 1);
        const web_antwort a = antwort_aus(fertig, 0);
        QCOMPARE(a.nummer, nummer);
        QCOMPARE(a.adresse, adresse);
        QCOMPARE(a.ok, ok);
        QCOMPARE(a.status, status_erwartet);
        QVERIFY2(ok ? a.grund.isEmpty() : a.grund.startsWith(grund), qPrintable(a.grund));
        QCOMPARE(a.inhalt, inhalt_erwartet);
        // A network error's number exactly where no answer came; a server's error page has none.
        QCOMPARE(a.fehler_nummer != 0, !ok && status_erwartet == 0);
        QCOMPARE(m_server.anfragen, ziel.isEmpty() ? QStringList{} : QStringList{ziel});
    }

    // A new request replaces the running one: the old one is aborted, and its late answer never
    // comes through, while the new one's does.
    void spaete_antwort_der_alten_anfrage_verworfen()
    {
        m_server.setze(QStringLiteral("/alt"), 200, "alt", 400);
        m_server.setze(QStringLiteral("/neu"), 200, "neu", 0);
        web_leser leser;
        QSignalSpy fertig(&leser, &web_leser::fertig);
        const qint64 alt = leser.lese(m_server.adresse() + QStringLiteral("/alt"), 5000);
        QTRY_COMPARE(m_server.anzahl_anfragen(QStringLiteral("/alt")), 1);
        const qint64 neu = leser.lese(m_server.adresse() + QStringLiteral("/neu"), 5000);
        QVERIFY(neu > alt);
        QCOMPARE(leser.letzte_nummer(), neu);

        QVERIFY(fertig.wait(5000));
        QTest::qWait(700);
        QCOMPARE(fertig.count(), 1);
        const web_antwort a = antwort_aus(fertig, 0);
        QCOMPARE(a.nummer, neu);
        QCOMPARE(a.inhalt, QByteArray("neu"));
        QTRY_COMPARE(m_server.abgebrochen, 1);
    }

    // At the end (the object goes, or the caller aborts) the running request is aborted on the
    // wire and no result is delivered.
    void abbruch_am_ende_data()
    {
        QTest::addColumn<bool>("zerstoeren");
        QTest::newRow("abbrechen") << false;
        QTest::newRow("Leser zerstört") << true;
    }
    void abbruch_am_ende()
    {
        QFETCH(bool, zerstoeren);
        m_server.setze(QStringLiteral("/langsam"), 200, "spät", 400);
        auto leser = std::make_unique<web_leser>();
        int ergebnisse = 0;
        QObject::connect(leser.get(), &web_leser::fertig, [&ergebnisse] { ++ergebnisse; });
        leser->lese(m_server.adresse() + QStringLiteral("/langsam"), 5000);
        QTRY_COMPARE(m_server.anzahl_anfragen(QStringLiteral("/langsam")), 1);

        if (zerstoeren) {
            leser.reset();
        } else {
            leser->abbrechen();
            QVERIFY(!leser->laeuft());
        }
        QTRY_COMPARE(m_server.abgebrochen, 1);
        QTest::qWait(700);
        QCOMPARE(ergebnisse, 0);

        // An aborted reader reads again.
        if (leser) {
            m_server.setze(QStringLiteral("/wieder"), 200, "da");
            leser->lese(m_server.adresse() + QStringLiteral("/wieder"), 5000);
            QTRY_COMPARE(ergebnisse, 1);
        }
    }

    // A refused address that is replaced before its result was due gives no result either.
    void abgelehnte_adresse_ersetzt()
    {
        m_server.setze(QStringLiteral("/gut"), 200, "gut");
        web_leser leser;
        QSignalSpy fertig(&leser, &web_leser::fertig);
        leser.lese(QStringLiteral("ftp://127.0.0.1/x"), 5000);
        const qint64 gut = leser.lese(m_server.adresse() + QStringLiteral("/gut"), 5000);
        QVERIFY(fertig.wait(5000));
        QTest::qWait(100);
        QCOMPARE(fertig.count(), 1);
        QCOMPARE(antwort_aus(fertig, 0).nummer, gut);
        QVERIFY(antwort_aus(fertig, 0).ok);
    }

    void wert_wird_ganz_kodiert()
    {
        QCOMPARE(web_leser::mit_wert(QStringLiteral("https://x.de/?q="), QStringLiteral("A&B #1+/ü")),
                 QStringLiteral("https://x.de/?q=A%26B%20%231%2B%2F%C3%BC"));
    }
};

QTEST_GUILESS_MAIN(tst_web_leser)
#include "tst_web_leser.moc"
