/*
 * Checks the readers that take name, time and key values out of a journal line held as text,
 * mostly with its double quotes removed. Short made-up lines pin down the edge cases in data
 * tables; recorded journals are then compared with known values and with a JSON parser. Name and
 * time can be read in two ways: by a one-pass reader for the usual layout, and by general routines
 * that also handle lines it refuses. Some tests put marker values into the global state first and
 * look at them afterwards, because reading must leave that state alone.
 */
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "support/test_umgebung.h"
#include "programm/module_zuruecksetzen.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

using namespace Grund_funktionen;
using namespace korvane_test;

namespace {

// The order of the keys matters to the tables below: StationName and StationType stand before the
// Name inside StationFaction, so a search for a key's tail finds the station's value first.
const QString L = QStringLiteral(
    "{ timestamp:2025-03-14T18:22:05Z, event:Docked, StationName:Tarn Gateway, StationType:Orbis, "
    "MarketID:128123456, StationFaction:{ Name:Blue Union, FactionState:Boom }, "
    "StationServices:[ dock, refuel, repair ], Taxi:false }");

// The first line of a shared journal file that holds `merkmal`, without its double quotes.
QString journal_zeile(const QString& datei, const QString& merkmal)
{
    QFile f(journal_ordner() + datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    while (!f.atEnd()) {
        QString zeile = QString::fromUtf8(f.readLine());
        // The search runs on the raw line, so `merkmal` must carry its double quotes; they are
        // removed only from the line that is returned.
        if (zeile.contains(merkmal)) {
            zeile.remove(u'"');
            return zeile.trimmed();
        }
    }
    // A file that cannot be opened and one without a match both give an empty string, so a caller
    // has to test for it or compare with a non-empty value.
    return {};
}

}

// Event name, event time and key values of journal lines.
class tst_ereignis_werte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        // QtTest calls init before each data row as well, so marker texts and a current event set
        // by one test do not reach the next.
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    void event_name_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("name");
        QTest::newRow("docked") << L << "Docked";
        QTest::newRow("letzter eintrag") << "{ timestamp:2025-03-14T18:22:05Z, event:Shutdown }" << "Shutdown";
        // A name is given only for a line with a timestamp: event:Docked stands here and still the
        // result is empty.
        QTest::newRow("ohne timestamp") << "{ zeit:2025-03-14T18:22:05Z, event:Docked }" << "";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("mit anfuehrungszeichen") << "{ \"timestamp\":\"x\", \"event\":\"Music\" }" << "Music";
        // Lines the game wrote without blanks.
        QTest::newRow("kompakt") << "{timestamp:2023-11-29T22:02:12Z,event:FSSSignalDiscovered,SystemAddress:1}"
                                 << "FSSSignalDiscovered";
        // The comma right behind the name ends it; the later one inside the message text has no
        // effect.
        QTest::newRow("kompakt mit komma im text")
            << "{timestamp:2023-11-29T15:02:00Z,event:ReceiveText,Message_Localised:Welcome back, Commander.,Channel:npc}"
            << "ReceiveText";
    }
    void event_name()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, name);
        zentrale_variablen_festlegungen::e_letztes_bearbeites_event = QStringLiteral("vorher");
        QCOMPARE(Extrahiere_event_type(zeile), name);
        // Reading a line changes nothing else: a search over other lines leaves the shown event.
        QCOMPARE(zentrale_variablen_festlegungen::e_letztes_bearbeites_event, QStringLiteral("vorher"));
    }

    // Time, timestamp text and mission end of a line, read without changing any state.
    void event_zeit()
    {
        e_aktuelle_event_zeit = QStringLiteral("vorher");
        // The time is a decimal number made of the timestamp's digits, year first:
        // 2025-03-14T18:22:05Z becomes 20250314182205. Later times are larger numbers, so they can
        // be compared directly.
        QCOMPARE(extrahiere_event_zeit(L), qint64(20250314182205));
        auto t = event_zeit_lesen(L, QStringView(u"Docked"));
        QVERIFY(t.gelesen);
        QCOMPARE(t.zeitstempel.toString(), QStringLiteral("2025-03-14T18:22:05Z"));
        // A line without a mission end gives fourteen nines, which is larger than the number of
        // any real event time in this form.
        QCOMPARE(t.mission_ende, qint64(99999999999999));

        const QString annahme = QStringLiteral(
            "{ timestamp:2025-03-15T08:00:00Z, event:MissionAccepted, Faction:A, Expiry:2025-03-20T10:00:00Z, "
            "MissionID:77 }");
        QCOMPARE(extrahiere_event_zeit(annahme), qint64(20250315080000));
        // The caller hands in the event name; for MissionAccepted the Expiry is read into
        // mission_ende in the same number form as the time.
        t = event_zeit_lesen(annahme, QStringView(u"MissionAccepted"));
        QCOMPARE(t.mission_ende, qint64(20250320100000));
        // A line the one-pass reader does not take gives its timestamp as a text of its own.
        t = event_zeit_lesen(QStringLiteral("{timestamp:2025-03-15T08:00:00Z,event:MissionAccepted,Expiry:2025-03-20T10:00:00Z}"),
                             QStringView(u"MissionAccepted"));
        QCOMPARE(t.zeitstempel_text, QStringLiteral("2025-03-15T08:00:00Z"));
        QCOMPARE(t.zeit, qint64(20250315080000));

        // Zero stands for no time, both for an empty line and for one without a timestamp;
        // `gelesen` says the same for the full result.
        QCOMPARE(extrahiere_event_zeit(QString()), qint64(0));
        QCOMPARE(extrahiere_event_zeit(QStringLiteral("{ event:Music }")), qint64(0));
        QVERIFY(!event_zeit_lesen(QStringLiteral("{ event:Music }"), QStringView(u"Music")).gelesen);
        QCOMPARE(e_aktuelle_event_zeit, QStringLiteral("vorher"));
        // The accepted mission above ended at 20250320100000, which went into the returned result
        // only: the global mission end still has its reset value.
        QCOMPARE(Event_auswertung::m_aktuelle_Mission_end_zeit, qint64(99999999999999));
    }

    // The one-pass reader of a line's head takes the game's own layout and leaves every other
    // line to the general routines; both give the same name and time.
    void event_kopf_data()
    {
        QTest::addColumn<QString>("zeile");
        // True where event_kopf_lesen takes the line. Name and time are filled in for refused
        // lines too, because the general routines must still deliver them.
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("zeit");
        const qint64 t = 20250314182205;
        QTest::newRow("docked") << L << true << "Docked" << t;
        QTest::newRow("letzter eintrag") << "{ timestamp:2025-03-14T18:22:05Z, event:Shutdown }" << true << "Shutdown" << t;
        QTest::newRow("name mit blanks") << "{ timestamp:2025-03-14T18:22:05Z, event: Music , x:1 }" << true << "Music" << t;
        // The name runs from the first colon to the next one, so A:B gives A.
        QTest::newRow("zweiter doppelpunkt") << "{ timestamp:2025-03-14T18:22:05Z, event:A:B, x:1 }" << true << "A" << t;
        // A line can be taken without yielding a name: an entry without a colon, or no entry at
        // all as in the next row, leaves it empty.
        QTest::newRow("ohne doppelpunkt") << "{ timestamp:2025-03-14T18:22:05Z, Music, x:1 }" << true << "" << t;
        QTest::newRow("nur zeit") << "{ timestamp:2025-03-14T18:22:05Z, " << true << "" << t;
        // A quote or a closing brace inside the name makes the one-pass reader refuse the line.
        // The general routine drops the character and joins the rest to Music.
        QTest::newRow("anfuehrungszeichen im namen") << "{ timestamp:2025-03-14T18:22:05Z, event:Mu\"sic }" << false
                                                     << "Music" << t;
        QTest::newRow("klammer im namen") << "{ timestamp:2025-03-14T18:22:05Z, event:Mu}sic, x:1 }" << false << "Music" << t;
        // The one-pass reader wants the exact layout. Missing blanks after the brace or comma,
        // other capitals in the key, or a blank in place of the T leave the line to the general
        // routines.
        QTest::newRow("kompakt") << "{timestamp:2025-03-14T18:22:05Z,event:Music}" << false << "Music" << t;
        QTest::newRow("ohne blank nach dem komma") << "{ timestamp:2025-03-14T18:22:05Z,event:Music }" << false
                                                   << "Music" << t;
        QTest::newRow("gross geschrieben") << "{ TimeStamp:2025-03-14T18:22:05Z, event:Music }" << false << "Music" << t;
        QTest::newRow("blank statt T") << "{ timestamp:2025-03-14 18:22:05Z, event:Music }" << false << "Music" << t;
        // A fraction adds its digits to the number: 05.5 loses its dot and becomes 055, so the
        // result has fifteen digits instead of fourteen.
        QTest::newRow("sekundenbruchteile") << "{ timestamp:2025-03-14T18:22:05.5Z, event:Music }" << false << "Music"
                                            << qint64(202503141822055);
        // With the dashes gone, digits count up to the first other character: 2025-03-1x leaves
        // 2025031.
        QTest::newRow("buchstabe statt ziffer") << "{ timestamp:2025-03-1xT18:22:05Z, event:Music }" << false << "Music"
                                                << qint64(2025031);
        QTest::newRow("ohne zeit") << "{ event:Music }" << false << "" << qint64(0);
    }
    void event_kopf()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, gelesen);
        QFETCH(QString, name);
        QFETCH(qint64, zeit);
        Grund_funktionen::event_kopf kopf;
        QCOMPARE(event_kopf_lesen(zeile, kopf), gelesen);
        QCOMPARE(Extrahiere_event_type(zeile), name);
        QCOMPARE(extrahiere_event_zeit(zeile), zeit);
        // After a refusal nothing is promised about the content of `kopf`, so it is compared only
        // when the reader took the line.
        if (gelesen) {
            QCOMPARE(kopf.name.toString(), name);
            QCOMPARE(kopf.zeit, zeit);
            // The overload that is given the head must agree with the one that reads the line
            // alone, so a caller may pass on a head it already has.
            QCOMPARE(extrahiere_event_zeit(zeile, kopf), zeit);
            // The head's timestamp is the one the general reader would store.
            QCOMPARE(event_zeit_lesen(zeile, kopf).zeitstempel.toString(),
                     wert_bis_getrimmt(zeile, u"timestamp:", u","));
        }
    }

    void zeitstempel_als_zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        QTest::newRow("journal") << "2025-03-14T18:22:05Z" << qint64(20250314182205);
        QTest::newRow("blank statt T") << "2025-03-14 18:22:05Z" << qint64(20250314182205);
        QTest::newRow("mit komma") << "2025-03-14T18:22:05Z," << qint64(20250314182205);
        QTest::newRow("leer") << "" << qint64(0);
        // Without the zone letter the time is cut before the first occurrence of its last digit.
        QTest::newRow("ohne zonenbuchstabe") << "2025-03-14 18:22:05" << qint64(2025031418220);
    }
    void zeitstempel_als_zahl()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        QCOMPARE(event_time_in_integer(text), zahl);
    }

    void schluessel_wert_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("wert");
        QTest::newRow("zahl") << "MarketID" << L << "128123456";
        QTest::newRow("mit doppelpunkt") << "MarketID:" << L << "128123456";
        QTest::newRow("gross klein") << "marketid" << L << "128123456";
        QTest::newRow("letzter eintrag") << "Taxi" << L << "false";
        // For an object or a list the outer brackets are dropped and the commas inside stay,
        // whereas a plain value ends at its first comma.
        QTest::newRow("objekt") << "StationFaction" << L << "Name:Blue Union, FactionState:Boom";
        QTest::newRow("liste") << "StationServices" << L << "dock, refuel, repair";
        // The key is found as plain text, not as a whole word: the first "Name:" is the tail of
        // "StationName:", which hides the faction's Blue Union.
        QTest::newRow("ende eines laengeren schluessels") << "Name" << L << "Tarn Gateway";
        QTest::newRow("Type in StationType") << "Type" << L << "Orbis";
        QTest::newRow("fehlt") << "Government" << L << "";
        QTest::newRow("komma im text") << "Name_Localised" << "{ x:1, Name_Localised:Alpha, Beta, y:2 }" << "Alpha";
        // A list ends at the first closing bracket, here that of the inner ActiveStates, and
        // opening brackets are removed. Faction B is therefore not part of the value, nor is the
        // closing brace of faction A.
        QTest::newRow("verschachtelte liste")
            << "Factions" << "{ Factions:[ { Name:A, ActiveStates:[ { State:Boom } ] }, { Name:B } ] }"
            << "{ Name:A, ActiveStates: { State:Boom }";
        QTest::newRow("leerer wert") << "Leer" << "{ Leer:, x:1 }" << "";
    }
    void schluessel_wert()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, zeile);
        QFETCH(QString, wert);
        QCOMPARE(extrahiere_typ_aus_event(schluessel, zeile), wert);
    }

    void wert_bis_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("getrimmt");
        QTest::newRow("bis zum ende") << L << "StationName:" << ", " << "Tarn Gateway" << "Tarn Gateway";
        // wert_bis keeps the blanks around the value; only wert_bis_getrimmt removes them.
        QTest::newRow("blanks bleiben ungetrimmt") << "{ a: x , b:1 }" << "a:" << "," << " x " << "x";
        QTest::newRow("gross klein") << L << "stationname:" << "," << "Tarn Gateway" << "Tarn Gateway";
        QTest::newRow("fehlt") << L << "Government:" << "," << "" << "";
        // A missing end mark lets the value run to the end of the line. Unlike
        // extrahiere_typ_aus_event, these two readers leave the opening bracket in place.
        QTest::newRow("ohne ende bis zum zeilenende") << "{ a:1, Resources:[ x, y" << "Resources:" << "]"
                                                       << "[ x, y" << "[ x, y";
        // A repeat of the key also ends the value: it stops at the next "Name:" or at the comma,
        // whichever comes first. Here the key comes first and leaves "A " with its blank; in the
        // next row the comma does.
        QTest::newRow("zweiter schluessel vor dem ende") << "{ Name:A Name:B, x:1 }" << "Name:" << "," << "A " << "A";
        QTest::newRow("ende vor dem zweiten schluessel") << "{ Name:A, Name:B }" << "Name:" << "," << "A" << "A";
        // Carriage return and line feed are removed from inside the value as well, so x and y join
        // up.
        QTest::newRow("zeilenenden fallen weg") << "{ a:x\r\ny, b:1 }" << "a:" << "," << "xy" << "xy";
        QTest::newRow("erstes vorkommen, auch als ende eines schluessels") << L << "Name:" << "," << "Tarn Gateway"
                                                                          << "Tarn Gateway";
    }
    void wert_bis()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, schluessel);
        QFETCH(QString, ende);
        QFETCH(QString, wert);
        QFETCH(QString, getrimmt);
        QCOMPARE(Grund_funktionen::wert_bis(zeile, schluessel, ende), wert);
        QCOMPARE(Grund_funktionen::wert_bis_getrimmt(zeile, schluessel, ende), getrimmt);
    }

    void event_zeile_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("event");
        QTest::addColumn<QString>("normalform");
        QTest::newRow("ohne anfuehrungszeichen") << "{ timestamp:x, event:A }" << true << "{ timestamp:x, event:A }";
        QTest::newRow("roh") << "{ \"timestamp\":\"x\" }" << true << "{ \"timestamp\":\"x\" }";
        QTest::newRow("kompakt") << "{\"timestamp\":\"x\"}" << true << "{\"timestamp\":\"x\"}";
        QTest::newRow("leerraum davor und danach") << " \t{ timestamp:x } \r" << true << "{ timestamp:x }";
        // Capitals and a blank before the colon do not matter to the check, and the normal form
        // keeps both as written.
        QTest::newRow("blank vor dem doppelpunkt, gross") << "{ TimeStamp :x }" << true << "{ TimeStamp :x }";
        // The timestamp has to be the first key and match as a whole: a line that has it second,
        // or whose first key merely begins with it, is no event line.
        QTest::newRow("anderer erster schluessel") << "{ event:A, timestamp:x }" << false << "{ event:A, timestamp:x }";
        QTest::newRow("laengerer schluessel") << "{ timestamps:x }" << false << "{ timestamps:x }";
        QTest::newRow("ohne klammer") << "timestamp:x" << false << "timestamp:x";
        // The normal form is trimmed even when the line is no event, so a non-empty result does
        // not replace a call of ist_event_zeile.
        QTest::newRow("nur klammer") << "  {" << false << "{";
        QTest::newRow("leer") << "" << false << "";
    }
    void event_zeile()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, event);
        QFETCH(QString, normalform);
        QCOMPARE(Grund_funktionen::ist_event_zeile(zeile), event);
        QCOMPARE(Grund_funktionen::event_zeile_normalform(zeile).toString(), normalform);
    }

    // A reader reads the line it is given, never the dispatcher's current one.
    void leere_zeile_gibt_nichts()
    {
        // Filled so that a fallback to the global line would show: it would give 128123456 instead
        // of an empty string.
        Event_auswertung::e_aktuelles_event = L;
        QCOMPARE(extrahiere_typ_aus_event(u"MarketID", QString()), QString());
    }

    // Real lines of the shared journals, with the quotes removed as the reader does.
    void echte_journalzeilen()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-20T122920.01.log", "Journal.2023-04-17T123711.01.log",
                            "Journal.2023-11-29T095556.01.log");
        const QString sprung = journal_zeile(QStringLiteral("Journal.2023-04-20T122920.01.log"),
                                             QStringLiteral("\"event\":\"FSDJump\""));
        QVERIFY(!sprung.isEmpty());
        QCOMPARE(Extrahiere_event_type(sprung), QStringLiteral("FSDJump"));
        QCOMPARE(extrahiere_event_zeit(sprung), qint64(20230420113953));
        QCOMPARE(extrahiere_typ_aus_event("StarSystem", sprung), QStringLiteral("BD+41 3013"));
        // "System:" first stands as the tail of "StarSystem:", not in "SystemAddress:".
        QCOMPARE(extrahiere_typ_aus_event("System", sprung), QStringLiteral("BD+41 3013"));
        QCOMPARE(extrahiere_typ_aus_event("SystemAddress", sprung), QStringLiteral("113539811691"));
        QCOMPARE(extrahiere_typ_aus_event("Economy", sprung), QStringLiteral("$economy_Colony;"));
        // The three coordinates stay together although commas separate them, because the value is
        // a list; its brackets are gone.
        QCOMPARE(extrahiere_typ_aus_event("StarPos", sprung), QStringLiteral("-94.06250,45.12500,36.40625"));
        QCOMPARE(extrahiere_typ_aus_event("Powers", sprung), QStringLiteral("Yuri Grom"));
        // "Name:" first occurs inside the faction list.
        QCOMPARE(extrahiere_typ_aus_event("Name", sprung), QStringLiteral("BD+41 3013 Crimson Vision Dev"));
        const QString fraktionen = extrahiere_typ_aus_event("Factions", sprung);
        QVERIFY(fraktionen.startsWith(QStringLiteral("{ Name:BD+41 3013 Crimson Vision Dev, FactionState:CivilWar")));
        // The value stops at the first inner closing bracket, as in the made-up nested list, so
        // the whole faction list cannot be had this way.
        QVERIFY(fraktionen.endsWith(QStringLiteral("ActiveStates: { State:CivilWar }")));

        const QString angedockt = journal_zeile(QStringLiteral("Journal.2023-04-20T122920.01.log"),
                                                QStringLiteral("\"event\":\"Docked\""));
        QCOMPARE(extrahiere_typ_aus_event("StationFaction", angedockt),
                 QStringLiteral("Name:Movement for Dharipai Future"));
        QCOMPARE(extrahiere_typ_aus_event("LandingPads", angedockt), QStringLiteral("Small:0, Medium:0, Large:1"));
        // A key inside a nested object can be asked for directly. Large is the last entry of
        // LandingPads, so its value ends at the brace and not at a comma.
        QCOMPARE(extrahiere_typ_aus_event("Large", angedockt), QStringLiteral("1"));
        QCOMPARE(extrahiere_typ_aus_event("Name", angedockt), QStringLiteral("Goto Chemical Enterprise"));

        const QString annahme = journal_zeile(QStringLiteral("Journal.2023-04-17T123711.01.log"),
                                              QStringLiteral("\"timestamp\":\"2023-04-17T14:42:08Z\""));
        QCOMPARE(extrahiere_event_zeit(annahme), qint64(20230417144208));
        QCOMPARE(event_zeit_lesen(annahme, Extrahiere_event_type(annahme)).mission_ende, qint64(20230417181254));
        QCOMPARE(extrahiere_typ_aus_event("MissionID", annahme), QStringLiteral("924409814"));
        // A comma inside a text value ends it.
        QCOMPARE(extrahiere_typ_aus_event("LocalisedName", annahme), QStringLiteral("Donate 300"));

        const QString kompakt = journal_zeile(QStringLiteral("Journal.2023-11-29T095556.01.log"),
                                              QStringLiteral("\"event\":\"FSSSignalDiscovered\""));
        QCOMPARE(Extrahiere_event_type(kompakt), QStringLiteral("FSSSignalDiscovered"));
        QVERIFY(extrahiere_event_zeit(kompakt) > 20231129000000);
    }

    // Every line of every shared journal, spaced or compact: name and time as a JSON reader
    // sees them.
    void alle_journalzeilen_name_und_zeit()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "*.log");
        const QFileInfoList dateien = QDir(journal_ordner()).entryInfoList({QStringLiteral("*.log")}, QDir::Files);
        // Without files the loop would not run and the test would pass having read nothing; the
        // line count after the loop guards against empty files in the same way.
        QVERIFY(dateien.size() > 10);
        qint64 zeilen = 0;
        qint64 im_spiel_layout = 0;
        for (const QFileInfo& datei : dateien) {
            QFile f(datei.absoluteFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> roh = f.readAll().split('\n');
            for (const QByteArray& zeile : roh) {
                // The parser needs the quotes, so it gets the untouched bytes. What is not a
                // filled JSON object, such as the empty piece after the last newline, is skipped.
                const QJsonObject json = QJsonDocument::fromJson(zeile).object();
                if (json.isEmpty())
                    continue;
                // Splitting at the newline can leave a carriage return at the end of a line;
                // trimming takes it off.
                QString ohne = QString::fromUtf8(zeile).trimmed();
                ohne.remove(u'"');
                const QString erwartet_zeit = json.value(QStringLiteral("timestamp")).toString().remove(u'-').remove(u':');
                // 2023-04-20T11:39:53Z has become 20230420T113953Z by now. The first eight digits
                // times 1000000 make room for the six from position 9, behind the T:
                // 20230420113953.
                const qint64 erwartet = erwartet_zeit.left(8).toLongLong() * 1000000 + erwartet_zeit.mid(9, 6).toLongLong();
                QCOMPARE(Extrahiere_event_type(ohne), json.value(QStringLiteral("event")).toString());
                QCOMPARE(extrahiere_event_zeit(ohne), erwartet);
                // In the read form a compact line is in the game's layout as well.
                const QString lese_form = in_lese_form(QString::fromUtf8(zeile).trimmed());
                Grund_funktionen::event_kopf kopf;
                // The read form is made from the line with its quotes, not from `ohne`. A refusal
                // is no failure here; the line is merely missing from the count checked at the
                // end.
                if (event_kopf_lesen(lese_form, kopf)) {
                    QCOMPARE(kopf.name.toString(), json.value(QStringLiteral("event")).toString());
                    QCOMPARE(kopf.zeit, erwartet);
                    ++im_spiel_layout;
                }
                ++zeilen;
            }
        }
        QVERIFY(zeilen > 50000);
        // The game's own layout is the usual one: nearly every read line is read by its head.
        QVERIFY(im_spiel_layout > zeilen * 9 / 10);
    }

    // The worker thread reads lines of its own: the GUI thread's current texts stay as they were.
    void anderer_thread_laesst_die_aktuellen_werte()
    {
        QCOMPARE(Extrahiere_event_type(L), QStringLiteral("Docked"));
        QCOMPARE(extrahiere_event_zeit(L), qint64(20250314182205));
        // Gives the worker's empty line something to fall back to by mistake: StationType would
        // then read Orbis instead of nothing.
        Event_auswertung::e_aktuelles_event = L;

        // Differs from L in name and time, so a result mixed up between the threads would show in
        // the comparisons.
        const QString annahme = QStringLiteral(
            "{ timestamp:2024-01-01T00:00:00Z, event:MissionAccepted, Expiry:2024-01-02T00:00:00Z }");
        QString name_im_worker;
        qint64 zeit_im_worker = 0;
        // The question mark shows that the worker really wrote its result, since the expected
        // empty text would otherwise be there from the start.
        QString ohne_zeile_im_worker = QStringLiteral("?");
        // The results are captured by reference without a lock: the worker alone writes them, and
        // this thread reads them only after wait() has returned.
        QThread* worker = QThread::create([&] {
            for (int i = 0; i < 1000; ++i) {
                name_im_worker = Extrahiere_event_type(annahme);
                zeit_im_worker = extrahiere_event_zeit(annahme);
            }
            ohne_zeile_im_worker = extrahiere_typ_aus_event("StationType", QString());
        });
        worker->start();
        // Reads on this thread while the worker may be running its own thousand rounds, so that
        // state shared inside the readers has a chance to show.
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Extrahiere_event_type(L), QStringLiteral("Docked"));
        // Has to come before the delete as well as before the comparisons, because destroying a
        // QThread that is still running ends the program.
        worker->wait();
        delete worker;

        QCOMPARE(name_im_worker, QStringLiteral("MissionAccepted"));
        QCOMPARE(zeit_im_worker, qint64(20240101000000));
        QCOMPARE(ohne_zeile_im_worker, QString());
        // Reading lines changes no state, on either thread.
        QCOMPARE(zentrale_variablen_festlegungen::e_letztes_bearbeites_event, QString());
        QCOMPARE(e_aktuelle_event_zeit, QString());
        QCOMPARE(Event_auswertung::m_aktuelle_Mission_end_zeit, qint64(99999999999999));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ereignis_werte)
#include "tst_ereignis_werte.moc"
