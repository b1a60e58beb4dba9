// A file record holds its lines as the file's bytes and converts a line only when it is asked
// for; the dispatcher reads a line's head from its first bytes. Both must give exactly what the
// text reader gives, line for line, and a replay from the bytes must book what a replay of the
// texts books.

#include "bgs/tick_ergebnis_dump.h"
#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/journal_zeilen.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QtTest>

using namespace korvane_test;
namespace gf = Grund_funktionen;
namespace ea = Event_auswertung;
namespace dio = Datei_ein_und_ausgabe;

// Sets two ways of reading the same journal bytes against each other: the bytes-backed lines
// against the text reader's list, and a head taken from raw bytes against one read from the whole
// line in read form. Written rows cover the edge cases, and passes over the journal folder repeat
// both comparisons on its files. A replay test then runs the evaluation once from each form and
// compares what it leaves in the global state, which has to be reset before each run. The last two
// tests cover changing, releasing and handing over lines that are held as bytes.
class tst_journal_zeilen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    // Qt Test calls this before each test function and each data row, but not between two replays
    // within one test; wiedergeben() therefore resets the state itself.
    void init() { journal_test::sauberer_zustand(); }
    void elemente_wie_text_leser_data();
    void elemente_wie_text_leser();
    void elemente_wie_text_leser_in_allen_journalen();
    void kopf_aus_ersten_bytes_data();
    void kopf_aus_ersten_bytes();
    void kopf_aus_ersten_bytes_in_allen_journalen();
    void wiedergabe_aus_bytes_bucht_wie_aus_texten();
    void live_anhaengen_und_freigeben();
    void abgegeben_wird_nur_ungeteiltes();
};

namespace {

QStringList journal_dateien()
{
    return QDir(journal_ordner()).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray lies(const QString& name)
{
    QFile f(journal_ordner() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the dispatcher reads of a line's head when it has the whole line in read form.
struct kopf_werte {
    // The defaults stand for a head that was not read, so two failed reads compare as equal.
    bool gelesen = false;
    QString name;
    QString zeitstempel;
    qint64 zeit = 0;
    // Compares gelesen along with the values, so a head that was read never equals one that was
    // not, even if its name is empty.
    bool operator==(const kopf_werte&) const = default;
};

// The reference for the head tests. Name and timestamp are copied into strings of their own before
// the local trimmed text ends, so the result depends on nothing in this function.
kopf_werte kopf_der_ganzen_zeile(const QString& zeile)
{
    const QString getrimmt = zeile.trimmed();
    gf::event_kopf k;
    if (!gf::event_kopf_lesen(getrimmt, k))
        return {};
    return {true, k.name.toString(), k.zeitstempel.toString(), k.zeit};
}

kopf_werte kopf_aus_bytes(QLatin1StringView roh)
{
    // The buffer must outlive k for as long as k is read; the toString() calls below make the
    // result independent of both.
    gf::kopf_puffer puffer;
    gf::event_kopf k;
    if (!gf::event_kopf_aus_roh(roh, puffer, k))
        return {};
    return {true, k.name.toString(), k.zeitstempel.toString(), k.zeit};
}

// The text is a heap array from QTest::toString that belongs to the caller. Name and timestamp go
// in with one arg() call, so a place marker inside the name is not filled with the timestamp.
char* als_text(const kopf_werte& k)
{
    return QTest::toString(QStringLiteral("%1 %2 %3 %4").arg(k.gelesen).arg(k.name, k.zeitstempel).arg(k.zeit));
}

}

// The rows carry input only: what is expected comes from the text reader when the test runs.
void tst_journal_zeilen::elemente_wie_text_leser_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("leer") << QByteArray();
    QTest::newRow("spiel layout")
        << QByteArray("{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\", \"MusicTrack\":\"NoTrack\" }\r\n"
                      "{ \"timestamp\":\"2023-04-22T10:00:01Z\", \"event\":\"Docked\", \"StationName\":\"A\" }\r\n");
    QTest::newRow("kompakt") << QByteArray(R"({"timestamp":"2023-04-22T10:00:00Z","event":"Docked","A":[1,2]})" "\n");
    QTest::newRow("bom und text davor")
        << QByteArray("\xEF\xBB\xBFvorweg \"x\"\n{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\" }\n");
    // The line break falls inside the message, so the second line does not begin an event although
    // it follows a line end.
    QTest::newRow("text nach einem event")
        << QByteArray("{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"ReceiveText\", \"Message\":\"a\n"
                      "b\" }\n{ \"timestamp\":\"2023-04-22T10:00:01Z\", \"event\":\"Music\" }\n");
    // In UTF-8 this station name has seven bytes for five characters, so positions in the bytes
    // and in the converted text drift apart.
    QTest::newRow("umlaute")
        << QByteArray("{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Docked\", \"StationName\":\"Grüße\" }\n"
                      "{ \"timestamp\":\"2023-04-22T10:00:01Z\", \"event\":\"Music\" }\n");
    QTest::newRow("leerzeilen und leerraum")
        << QByteArray("\n  \t\n   { \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\" }   \n\n");
    // The last line breaks off inside its timestamp with no line end, as in a file still being
    // written.
    QTest::newRow("halbe letzte zeile")
        << QByteArray("{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\" }\n{ \"timestamp\":\"2023-04");
    QTest::newRow("letzte zeile ganz ohne zeilenende")
        << QByteArray("{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\" }\n"
                      "{ \"timestamp\":\"2023-04-22T10:00:01Z\", \"event\":\"Shutdown\" }");
    QTest::newRow("kein event") << QByteArray("nur Text\nund mehr\n");
    QTest::newRow("anfuehrung am ende") << QByteArray("{ \"timestamp\":\"x\", \"event\":\"A\" } \"\n");
}

void tst_journal_zeilen::elemente_wie_text_leser()
{
    QFETCH(QByteArray, inhalt);
    const journal_zeilen zeilen = dio::journal_zeilen_aus_bytes(inhalt);
    const QStringList erwartet = dio::journal_events_aus_text(inhalt);
    QCOMPARE(zeilen.liste(), erwartet);
    QCOMPARE(zeilen.size(), erwartet.size());
    // Counting alone must come to the same number and last element as holding the lines. The row
    // "leer" passes here too, so back() must bear content without any event.
    const auto zusammenfassung = dio::journal_events_zaehlen(inhalt);
    QCOMPARE(zusammenfassung.anzahl, zeilen.size());
    QCOMPARE(zusammenfassung.letztes, zeilen.back());
}

void tst_journal_zeilen::elemente_wie_text_leser_in_allen_journalen()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "*.log");
    const QStringList namen = journal_dateien();
    QVERIFY(namen.size() > 10);
    // The share is checked at the end in whole numbers: of 200 elements, 191 held as bytes pass
    // (19100 > 19000), while 190 do not (19000 > 19000).
    qsizetype als_bytes = 0;
    qsizetype alle = 0;
    for (const QString& name : namen) {
        const QByteArray inhalt = lies(name);
        const journal_zeilen zeilen = dio::journal_zeilen_aus_bytes(inhalt);
        const QStringList erwartet = dio::journal_events_aus_text(inhalt);
        // Compared before the loop, so that at(i) stays within range for both lists.
        QCOMPARE(zeilen.size(), erwartet.size());
        for (qsizetype i = 0; i < erwartet.size(); ++i) {
            if (zeilen.at(i) != erwartet.at(i))
                QFAIL(qPrintable(QStringLiteral("%1, Element %2").arg(name).arg(i)));
            // A null view marks an element that is not held as bytes; the bool adds 1 or 0.
            als_bytes += !zeilen.roh(i).isNull();
        }
        alle += zeilen.size();
    }
    // Nearly every line is held as bytes, not as a text of its own.
    QVERIFY2(als_bytes * 100 > alle * 95, qPrintable(QStringLiteral("%1 von %2").arg(als_bytes).arg(alle)));
}

void tst_journal_zeilen::kopf_aus_ersten_bytes_data()
{
    QTest::addColumn<QByteArray>("roh");
    // 1: the head is read from the first bytes alone; 0: the whole line must be read; -1: either
    QTest::addColumn<int>("aus_kopf");
    const QByteArray lang_text(300, 'x');
    // These 38 bytes start most rows. With the nine bytes of "event":" after them, the name begins
    // at byte 47, counted from zero.
    const QByteArray kopf = "{ \"timestamp\":\"2023-04-22T10:00:00Z\", ";
    QTest::newRow("kurz") << QByteArray(kopf + "\"event\":\"Music\" }") << 1;
    QTest::newRow("lang") << QByteArray(kopf + "\"event\":\"Scan\", \"Text\":\"" + lang_text + "\" }") << 1;
    QTest::newRow("kompakt lang")
        << QByteArray("{\"timestamp\":\"2023-04-22T10:00:00Z\",\"event\":\"Scan\",\"Text\":\"" + lang_text + "\"}") << 1;
    QTest::newRow("kompakt kurz") << QByteArray(R"({"timestamp":"2023-04-22T10:00:00Z","event":"Music"})") << 1;
    // The name field runs past the first bytes: the whole line decides.
    QTest::newRow("langer name") << QByteArray(kopf + "\"event\":\"" + lang_text + "\", \"A\":1 }") << 0;
    QTest::newRow("name ohne weiteres feld") << QByteArray(kopf + "\"event\":\"" + lang_text + "\" }") << 0;
    QTest::newRow("name 40") << QByteArray(kopf + "\"event\":\"" + QByteArray(40, 'N') + "\", \"B\":\"" + lang_text + "\" }") << 1;
    QTest::newRow("name 100") << QByteArray(kopf + "\"event\":\"" + QByteArray(100, 'N') + "\", \"B\":\"" + lang_text + "\" }") << 1;
    // The ", " after the name falls on the last bytes read, with blanks and quotes around it.
    for (int fuell = 60; fuell <= 100; ++fuell) {
        // With 60 letters the name fills bytes 47 to 106 and the comma stands at byte 108; with
        // 100 letters it stands at 148. In the compact form both lie two bytes earlier. Stepping
        // by one letter puts the separator on each position between.
        const QByteArray name(fuell, 'N');
        QTest::newRow(qPrintable(QStringLiteral("grenze %1").arg(fuell)))
            << QByteArray(kopf + "\"event\":\"" + name + "\", \"B\":\"" + lang_text + "\" }") << -1;
        QTest::newRow(qPrintable(QStringLiteral("grenze kompakt %1").arg(fuell)))
            << QByteArray("{\"timestamp\":\"2023-04-22T10:00:00Z\",\"event\":\"" + name + "\",\"B\":\"" + lang_text + "\"}")
            << -1;
        // Only blanks follow the comma for 200 bytes, so the first bytes show no next field and
        // the head must be refused at each of these lengths.
        QTest::newRow(qPrintable(QStringLiteral("grenze nur leerraum danach %1").arg(fuell)))
            << QByteArray(kopf + "\"event\":\"" + name + "\", " + QByteArray(200, ' ') + "x }") << 0;
    }
    QTest::newRow("name mit bindestrich") << QByteArray(kopf + "\"event\":\"Mu-sic\", \"Text\":\"" + lang_text + "\" }") << 1;
    QTest::newRow("name mit leerzeichen") << QByteArray(kopf + "\"event\":\"Mu sic\", \"A\":1 }") << 1;
    QTest::newRow("naechster schluessel ohne anfuehrung") << QByteArray(kopf + "\"event\":\"Music\", A:1 }") << 1;
    // A blank in place of the T, or a missing Z in the next row, is enough for the short way to
    // refuse the head.
    QTest::newRow("zeit mit leerzeichen") << QByteArray("{ \"timestamp\":\"2023-04-22 10:00:00Z\", \"event\":\"Music\" }") << 0;
    QTest::newRow("zeit ohne zone") << QByteArray("{ \"timestamp\":\"2023-04-22T10:00:00\", \"event\":\"Music\" }") << 0;
    // The key differs in its capital letter only. The head still counts as read, and its values
    // must be those the whole line gives.
    QTest::newRow("event an zweiter stelle fehlt") << QByteArray(kopf + "\"Event\":\"Music\" }") << 1;
    // An empty name is a head that was read, not a failure: only the return value tells the two
    // apart.
    QTest::newRow("leerer name") << QByteArray(kopf + "\"event\":\"\", \"A\":1 }") << 1;
    // One blank after the colon of the timestamp leaves the expected layout, whereas blanks around
    // the event's name, as in the last row, are accepted.
    QTest::newRow("anderes layout") << QByteArray("{ \"timestamp\": \"2023-04-22T10:00:00Z\", \"event\":\"Music\" }") << 0;
    QTest::newRow("name mit anfuehrung")
        << QByteArray(kopf + "\"event\":\"Mu\\\"sic\", \"Text\":\"" + lang_text + "\" }") << 1;
    QTest::newRow("name mit leerraum") << QByteArray(kopf + "\"event\": \"Music\" , \"Text\":\"" + lang_text + "\" }")
                                       << 1;
}

void tst_journal_zeilen::kopf_aus_ersten_bytes()
{
    QFETCH(QByteArray, roh);
    QFETCH(int, aus_kopf);
    // The view only points into roh, which must stay unchanged while the view is used.
    const QLatin1StringView ansicht(roh);
    const kopf_werte ganz = kopf_der_ganzen_zeile(gf::in_lese_form(ansicht));
    const kopf_werte kopf = kopf_aus_bytes(ansicht);
    // A refused head is not compared, since refusing is allowed. A head that was read must match
    // in full, so the bytes may not yield one where the whole line yields none.
    if (kopf.gelesen)
        QCOMPARE(kopf, ganz);
    // The fast way is taken where it can be; where it is not, the whole line is read.
    if (aus_kopf >= 0)
        QCOMPARE(kopf.gelesen, aus_kopf == 1);
}

void tst_journal_zeilen::kopf_aus_ersten_bytes_in_allen_journalen()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "*.log");
    // A mismatch ends the test at once, so each head counted in schnell is also counted in
    // ganz_lesbar. Equal totals at the end therefore mean that no readable head was refused.
    qsizetype roh_zeilen = 0;
    qsizetype schnell = 0;
    qsizetype ganz_lesbar = 0;
    for (const QString& name : journal_dateien()) {
        const journal_zeilen zeilen = dio::journal_zeilen_aus_bytes(lies(name));
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QLatin1StringView roh = zeilen.roh(i);
            if (roh.isNull())
                continue;
            ++roh_zeilen;
            const kopf_werte ganz = kopf_der_ganzen_zeile(zeilen.at(i));
            const kopf_werte kopf = kopf_aus_bytes(roh);
            ganz_lesbar += ganz.gelesen;
            if (!kopf.gelesen)
                continue;
            ++schnell;
            // Compared by hand instead of with QCOMPARE, so that the message can name the file and
            // the element.
            if (!(kopf == ganz))
                QFAIL(qPrintable(QStringLiteral("%1, Element %2: %3 / %4")
                                     .arg(name)
                                     .arg(i)
                                     .arg(QString::fromLatin1(als_text(kopf)), QString::fromLatin1(als_text(ganz)))));
        }
    }
    // Keeps the comparison of the totals from passing as 0 = 0 on an empty or nearly empty folder.
    QVERIFY(roh_zeilen > 10000);
    // Every line whose head reads in one pass reads so from its first bytes.
    QCOMPARE(schnell, ganz_lesbar);
}

namespace {

// Copies of what one replay leaves behind, taken because the next replay overwrites the global
// values.
struct wiedergabe {
    QStringList ticks;
    QStringList fehler;
    QString cmdr;
    QString system;
    qint64 zeit = 0;
};

// Every journal replayed from records holding their lines as `bytes` or as texts.
wiedergabe wiedergeben(bool bytes)
{
    // Both replays run within one test, so the second would otherwise start from what the first
    // has booked.
    journal_test::sauberer_zustand();
    TestUhr uhr(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    ea::m_last_ticks = {-1};
    // If the tick file cannot be read, ticks holds just this message; the caller's demand for more
    // than 20 entries then fails, instead of two equally empty replays passing.
    if (!ea::ticks_aus_datei_laden(QStringLiteral(KORVANE_TESTDATEN "/ticks_2023-04-17.txt")))
        return {{QStringLiteral("Tickdatei nicht lesbar")}, {}, {}, {}, 0};
    zentrale_variablen_festlegungen::bgs_aufdatieren_flag = true;
    QStringList namen = journal_dateien();
    // The listing is ordered by name; the replay needs the order that journal_datei_vor gives.
    std::sort(namen.begin(), namen.end(), dio::journal_datei_vor);
    // The list is global, so files of the previous replay would be evaluated a second time.
    gf::geladene_dateien.clear();
    for (const QString& name : std::as_const(namen)) {
        auto datei = std::make_shared<cl_datei>();
        datei->e_datei_name = name;
        const QByteArray inhalt = lies(name);
        // Both forms come from the same bytes, so a difference in the results can only stem from
        // how the lines are held.
        datei->zeilen_setzen(bytes ? dio::journal_zeilen_aus_bytes(inhalt)
                                   : journal_zeilen(dio::journal_events_aus_text(inhalt)));
        gf::geladene_dateien.append(datei);
    }
    // A signal spy records only what is emitted while it exists, so it must stand before the
    // evaluation starts.
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    ea::event_auswertung_von_files1();
    return {ea::tick_ergebnisse_als_zeilen(), texte(fehlerzeile), ea::e_aktueller_cmdr, ea::e_aktuelles_system,
            ea::m_aktuelle_event_zeit};
}

}

void tst_journal_zeilen::wiedergabe_aus_bytes_bucht_wie_aus_texten()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "*.log");
    const wiedergabe texte = wiedergeben(false);
    const wiedergabe bytes = wiedergeben(true);
    // Equality alone would also hold for two replays that booked nothing.
    QVERIFY(texte.ticks.size() > 20);
    QCOMPARE(bytes.ticks, texte.ticks);
    QCOMPARE(bytes.fehler, texte.fehler);
    QCOMPARE(bytes.cmdr, texte.cmdr);
    QCOMPARE(bytes.system, texte.system);
    QCOMPARE(bytes.zeit, texte.zeit);
}

void tst_journal_zeilen::live_anhaengen_und_freigeben()
{
    const QByteArray inhalt = "{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\" }\n"
                              "{ \"timestamp\":\"2023-04-22T10:00:01Z\", \"event\":\"Docked\", \"StationName\":\"A\" }\n";
    cl_datei d;
    d.zeilen_setzen(dio::journal_zeilen_aus_bytes(inhalt));
    // Two events make three elements: element 0 is kept for text before the first event and is
    // empty here.
    QCOMPARE(d.event_anzahl(), 3);
    QCOMPARE(d.e_letztes_event, QStringLiteral("{ timestamp:2023-04-22T10:00:01Z, event:Docked, StationName:A }"));
    // Text that comes before the first new event joins the element held as bytes.
    d.events.an_letztes_anhaengen(QStringLiteral(" Rest"));
    // The order matters: once this event is appended it is the last element, and the rest would
    // join it instead of the Docked line.
    d.events.append(QStringLiteral("{ timestamp:2023-04-22T10:00:02Z, event:Undocked }"));
    QCOMPARE(d.events.liste(),
             QStringList({QString(), QStringLiteral("{ timestamp:2023-04-22T10:00:00Z, event:Music }"),
                          QStringLiteral("{ timestamp:2023-04-22T10:00:01Z, event:Docked, StationName:A } Rest"),
                          QStringLiteral("{ timestamp:2023-04-22T10:00:02Z, event:Undocked }")}));
    // The test changed d.events directly, past the record, so the release has to take over the
    // last event from the lines before they go. The count (the empty element and three events)
    // must outlive them as well.
    d.zeilen_freigeben();
    QVERIFY(d.zeilen_freigegeben());
    QCOMPARE(d.event_anzahl(), 4);
    QCOMPARE(d.e_letztes_event, QStringLiteral("{ timestamp:2023-04-22T10:00:02Z, event:Undocked }"));
}

void tst_journal_zeilen::abgegeben_wird_nur_ungeteiltes()
{
    // What a file's lines hold is handed to another thread to free only where nothing else
    // shares it: a part still shared (the bytes with a record's copy, a text a handler kept) is
    // let go on the thread that shares it, so that no other thread ever touches it.
    const QByteArray inhalt = "{ \"timestamp\":\"2023-04-22T10:00:00Z\", \"event\":\"Music\" }\n"
                              "{ \"timestamp\":\"2023-04-22T10:00:01Z\", \"event\":\"Docked\", \"StationName\":\"A\" }\n";
    // Built from pointer and length to force a deep copy. If z shared its data with inhalt, bytes
    // could never become the sole owner below.
    journal_zeilen z = dio::journal_zeilen_aus_bytes(QByteArray(inhalt.constData(), inhalt.size()));
    // A heap text on purpose: the static data of a QStringLiteral never counts as detached, so the
    // later check on behalten could not succeed.
    z.append(QString::fromLatin1("{ timestamp:2023-04-22T10:00:02Z, event:Undocked }"));
    // This copy and the one of element 3, the appended text, are the second owners. The check
    // after them proves that both really share with z before anything is handed over.
    QByteArray bytes = z.bytes();
    QString behalten = z.at(3);
    QVERIFY(!bytes.isDetached() && !behalten.isDetached());
    const std::shared_ptr<const void> weg = z.alles_abgeben();
    QVERIFY(weg);
    QVERIFY(z.isEmpty());
    // weg is still alive here, so being sole owner shows that the shared parts were let go by z
    // and did not move into weg.
    QVERIFY(bytes.isDetached());
    QVERIFY(behalten.isDetached());
    QCOMPARE(behalten, QStringLiteral("{ timestamp:2023-04-22T10:00:02Z, event:Undocked }"));
    QCOMPARE(bytes, inhalt);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_journal_zeilen)
#include "tst_journal_zeilen.moc"
