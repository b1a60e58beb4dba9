#include "journal/event_register.h"

#include "core/aenderungs_meldungen.h"
#include "core/cl_datei.h"
#include "journal/event_auswertung.h"
#include "journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <stdexcept>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// What the test handlers saw, in the order they ran. Handlers are plain functions: nothing a
// test registers can hold on to the test's locals.
struct gesehen {
    QString wer;
    ereignis e;
};
QList<gesehen>& protokoll()
{
    static QList<gesehen> p;
    return p;
}
void erster(const ereignis& e) { protokoll().append({QStringLiteral("erster"), e}); }
void zweiter(const ereignis& e) { protokoll().append({QStringLiteral("zweiter"), e}); }
void wirft(const ereignis&) { throw std::runtime_error("Testfehler im Handler"); }

QString zeile(const QString& zeit, const QString& event, const QString& rest = {})
{
    return QStringLiteral("{ timestamp:%1, event:%2%3 }").arg(zeit, event, rest.isEmpty() ? QString() : QStringLiteral(", ") + rest);
}

}

class tst_event_register : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        init_test_umgebung();
        journal_test::sauberer_zustand();
        protokoll().clear();
    }

    // The handler gets the line, its name as written, time, live flag, file and line index.
    void handler_bekommt_das_ereignis_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<bool>("live");
        // A name the dispatcher has a branch for, one it only knows, and one new to it.
        QTest::newRow("mit eigenem Zweig") << QStringLiteral("Music") << QStringLiteral("2025-03-14T18:22:20Z") << true;
        QTest::newRow("nur bekannt") << QStringLiteral("Friends") << QStringLiteral("2025-03-14T10:00:00Z") << false;
        QTest::newRow("neu") << QStringLiteral("CommunityGoalJoin") << QStringLiteral("2025-03-14T18:22:10Z") << true;
    }
    void handler_bekommt_das_ereignis()
    {
        QFETCH(QString, event);
        QFETCH(QString, zeit);
        QFETCH(bool, live);
        TestUhr uhr(QStringLiteral("2025-03-14 18:22:25"));
        ea::handler_auf_zeit h(event.toLower(), &erster);
        const QString z = zeile(zeit, event, QStringLiteral("Name:x"));
        ea::event_auswertung(z, 41, QStringLiteral("Journal.2025-03-14T100000.01.log"));
        QCOMPARE(protokoll().size(), 1);
        const ereignis& e = protokoll().first().e;
        QCOMPARE(e.zeile, z);
        QCOMPARE(e.name, event);
        QCOMPARE(e.zeit, QString(zeit).remove(u'-').remove(u':').remove(u'T').remove(u'Z').toLongLong());
        QCOMPARE(e.live, live);
        QCOMPARE(e.datei, QStringLiteral("Journal.2025-03-14T100000.01.log"));
        QCOMPARE(e.zeilen_index, 41);
    }

    // Several handlers of one name run in the order registered, after the dispatcher's own
    // branch; a handler registered twice runs once; a scoped one is gone with its scope and
    // leaves the wiring's own handlers in place.
    void reihenfolge_und_lebensdauer()
    {
        const auto vorher = ea::handler_von(u"MarketSell");
        QVERIFY(!vorher.isEmpty()); // the trade part's own handler
        {
            ea::handler_auf_zeit a(u"Docked", &erster);
            ea::handler_auf_zeit b(u"Docked", &zweiter);
            ea::handler_auf_zeit c(u"DOCKED", &erster);
            ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("Docked"),
                                       QStringLiteral("StationName:Tarn Gateway, StarSystem:Gamma, SystemAddress:333")));
            QCOMPARE(protokoll().size(), 2);
            QCOMPARE(protokoll().at(0).wer, QStringLiteral("erster"));
            QCOMPARE(protokoll().at(1).wer, QStringLiteral("zweiter"));
            // The dispatcher's branch ran first: the handlers saw its state.
            QCOMPARE(ea::e_aktuelle_station, QStringLiteral("Tarn Gateway"));
            ea::handler_auf_zeit d(u"MarketSell", vorher.first());
        }
        QVERIFY(ea::handler_von(u"Docked").isEmpty());
        QCOMPARE(ea::handler_von(u"MarketSell"), vorher);
    }

    // Mission handlers run only where the seven-day gate lets the line through: an acceptance
    // older than the window whose mission ended before it is not booked.
    void missions_tor_gilt_fuer_handler_data()
    {
        QTest::addColumn<bool>("ohne_buchung");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("ablauf");
        QTest::addColumn<int>("laeufe");
        QTest::newRow("in der Woche") << false << QStringLiteral("2025-03-13T12:00:00Z") << QStringLiteral("2025-03-20T12:00:00Z") << 1;
        QTest::newRow("alt, läuft in die Woche") << false << QStringLiteral("2025-02-28T12:00:00Z") << QStringLiteral("2025-03-10T12:00:00Z") << 1;
        QTest::newRow("alt, vor der Woche beendet") << false << QStringLiteral("2025-02-28T12:00:00Z") << QStringLiteral("2025-03-01T12:00:00Z") << 0;
        QTest::newRow("Neuaufbau") << true << QStringLiteral("2025-03-13T12:00:00Z") << QStringLiteral("2025-03-20T12:00:00Z") << 0;
    }
    void missions_tor_gilt_fuer_handler()
    {
        QFETCH(bool, ohne_buchung);
        QFETCH(QString, zeit);
        QFETCH(QString, ablauf);
        QFETCH(int, laeufe);
        ea::alle_handler_entfernen();
        ea::handler_auf_zeit h(u"MissionAccepted", &erster);
        zvf::w_datumzeit_vor_sieben_tagen = 20250307000000LL;
        zvf::flag_keine_tick_daten_auswerten = ohne_buchung;
        ea::event_auswertung(zeile(zeit, QStringLiteral("MissionAccepted"),
                                   QStringLiteral("Faction:Gamma Rat, Expiry:%1, MissionID:7").arg(ablauf)));
        QCOMPARE(protokoll().size(), laeufe);
    }

    // A handler that fails is reported with the event's name on the error line, with the reason
    // in the log; the next line is evaluated as usual.
    void fehler_im_handler()
    {
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        ea::handler_auf_zeit a(u"Friends", &wirft);
        ea::handler_auf_zeit b(u"Music", &erster);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Friends: Testfehler im Handler")));
        ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:00Z"), QStringLiteral("Friends")));
        ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:00:01Z"), QStringLiteral("Music")));
        QCOMPARE(fehlerzeile.count(), 1);
        QCOMPARE(korvane_test::texte(fehlerzeile).first(), QStringLiteral("Fehler bei Auswertung von Event: Friends"));
        QCOMPARE(protokoll().size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_event_register)
#include "tst_event_register.moc"
