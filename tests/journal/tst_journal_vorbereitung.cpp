// The read-in's threads prepare journal files ahead of the evaluation: each line's head, the read
// form and the ":" of the lines the dispatcher takes whole. What they prepare must be exactly what
// the dispatcher makes itself from the bytes, line for line; the files come to the caller in its
// order whatever the number of threads, a file no thread has prepared is left to the caller, and
// the threads leave the read-in at its end, however far it got, to be given to the next.

#include "journal/journal_vorbereitung.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/journal_zeilen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace korvane_test;
namespace dio = Datei_ein_und_ausgabe;
namespace gf = Grund_funktionen;

namespace {

QStringList journal_namen()
{
    return QDir(journal_ordner()).entryList({QStringLiteral("Journal*.log")}, QDir::Files, QDir::Name);
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The threads of this process, as the system counts them.
qsizetype faeden_im_prozess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Compares what was prepared for `zeilen` with what the dispatcher makes of each line itself;
// the first difference as a message, empty when there is none. `umgewandelt` counts the read
// forms made ahead.
QString vergleiche_mit_eigenem(const journal_zeilen& zeilen, const namens_auswahl& namen, qsizetype& umgewandelt)
{
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QLatin1StringView roh = zeilen.roh(i);
        gf::event_kopf vorab;
        const auto stand = zeilen.kopf_vorbereitet(i, vorab);
        const QString* form = zeilen.lese_form_vorbereitet(i);
        if (roh.isNull()) {
            if (stand != journal_zeilen::kopf_stand::offen || form)
                return QStringLiteral("Element %1 (kein Bytes-Element) vorbereitet").arg(i);
            continue;
        }
        gf::kopf_puffer puffer;
        gf::event_kopf eigen;
        const bool gelesen = gf::event_kopf_aus_roh(roh, puffer, eigen);
        if (stand != (gelesen ? journal_zeilen::kopf_stand::gelesen : journal_zeilen::kopf_stand::nicht_lesbar))
            return QStringLiteral("Zeile %1: Kopf %2 statt %3: %4").arg(i).arg(int(stand)).arg(gelesen).arg(roh);
        if (gelesen
            && (vorab.name != eigen.name || vorab.zeitstempel != eigen.zeitstempel || vorab.zeit != eigen.zeit
                || vorab.name_hash != gf::event_namens_hash(eigen.name)))
            return QStringLiteral("Zeile %1: Kopf %2 %3 statt %4 %5")
                .arg(i)
                .arg(vorab.name, vorab.zeitstempel, eigen.name, eigen.zeitstempel);
        // Passed over: the lines of the names the dispatcher passes over, written as its table.
        const QString* weg = zeilen.uebersprungen_vorbereitet(i);
        const QString* soll_weg = gelesen ? namen.uebersprungen(eigen.name) : nullptr;
        if ((weg != nullptr) != (soll_weg != nullptr) || (weg && *weg != eigen.name.toString()))
            return QStringLiteral("Zeile %1: übergangen %2 statt %3: %4").arg(i).arg(weg != nullptr).arg(soll_weg != nullptr).arg(roh);
        if (weg) {
            if (form)
                return QStringLiteral("Zeile %1: Leseform einer übergangenen Zeile").arg(i);
            continue;
        }
        // Taken whole: the lines of the chosen names, and those whose head the bytes do not give.
        const bool ganz = !gelesen || namen.enthaelt(eigen.name);
        if (ganz != (form != nullptr))
            return QStringLiteral("Zeile %1: Leseform %2 vorbereitet: %3").arg(i).arg(form != nullptr).arg(roh);
        if (!form)
            continue;
        ++umgewandelt;
        const QString selbst = gf::in_lese_form(roh);
        if (*form != selbst)
            return QStringLiteral("Zeile %1: Leseform\n%2\nstatt\n%3").arg(i).arg(*form, selbst);
        if (zeilen.at(i) != selbst)
            return QStringLiteral("Zeile %1: at() gibt nicht die Leseform").arg(i);
        const qint32* stellen = nullptr;
        const uchar* vorzeichen = nullptr;
        qsizetype anzahl = 0;
        if (!zeilen.doppelpunkte_vorbereitet(i, stellen, vorzeichen, anzahl))
            return QStringLiteral("Zeile %1: keine Doppelpunkte vorbereitet").arg(i);
        QList<qint32> soll;
        QList<uchar> soll_davor;
        for (qsizetype p = selbst.indexOf(u':'); p >= 0; p = selbst.indexOf(u':', p + 1)) {
            soll.append(qint32(p));
            const char16_t davor = p > 0 ? QChar(selbst.at(p - 1)).toCaseFolded().unicode() : char16_t(0xFFFF);
            soll_davor.append(davor < 0x80 ? uchar(davor) : uchar(0xFF));
        }
        if (QList<qint32>(stellen, stellen + anzahl) != soll || QList<uchar>(vorzeichen, vorzeichen + anzahl) != soll_davor)
            return QStringLiteral("Zeile %1: Doppelpunkte anders").arg(i);
    }
    return {};
}

}

class tst_journal_vorbereitung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    void vorbereitet_wie_selbst_gemacht_data();
    void vorbereitet_wie_selbst_gemacht();
    void vorbereitet_wie_selbst_gemacht_in_allen_journalen();
    void aenderung_laesst_vorbereitetes_los();
    void reihenfolge_bei_jeder_zahl_von_faeden_data();
    void reihenfolge_bei_jeder_zahl_von_faeden();
    void ausgelassene_auftraege();
    void faeden_enden_mitten_im_einlesen();
    void speicher_nach_dem_einlesen_zurueck();
    void vorrat_nach_pfad_nur_was_noch_so_ist();
};

void tst_journal_vorbereitung::vorbereitet_wie_selbst_gemacht_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    const QByteArray kopf = R"({ "timestamp":"2023-04-22T12:00:00Z", "event":"Fileheader", "part":1 })" "\r\n";
    QTest::newRow("Spielform") << kopf + R"({ "timestamp":"2023-04-22T12:00:01Z", "event":"Docked", "StationName":"Tarn", "MarketID":3 })" "\r\n";
    QTest::newRow("kompakt") << QByteArray(R"({"timestamp":"2023-04-22T12:00:01Z","event":"Docked","StationName":"Tarn","Factions":[{"Name":"A"}]})" "\n");
    QTest::newRow("nicht ausgewertet") << kopf + R"({ "timestamp":"2023-04-22T12:00:01Z", "event":"FSSSignalDiscovered", "SignalName":"x" })" "\n"
                                                  R"({ "timestamp":"2023-04-22T12:00:02Z", "event":"UnderAttack", "Target":"You" })" "\n"
                                                  R"({ "timestamp":"2023-04-22T12:00:03Z", "event":"underattack", "Target":"You" })" "\n";
    QTest::newRow("unbekannter Name") << kopf + R"({ "timestamp":"2023-04-22T12:00:01Z", "event":"GanzNeu", "x":1 })" "\n";
    QTest::newRow("Name in anderer Schreibung") << kopf + R"({ "timestamp":"2023-04-22T12:00:01Z", "event":"docked", "x":1 })" "\n";
    QTest::newRow("Kopf nur aus der ganzen Zeile")
        << kopf + R"({ "timestamp" : "2023-04-22T12:00:01Z" , "event" : "Docked", "x":")" + QByteArray(300, 'a') + "\" }\n";
    QTest::newRow("Zeit ohne Form des Spiels") << kopf + R"({ "timestamp":"gestern", "event":"Docked" })" "\n";
    QTest::newRow("Umlaute") << kopf + "{ \"timestamp\":\"2023-04-22T12:00:01Z\", \"event\":\"ReceiveText\", \"Message\":\"Gr\xc3\xbc\xc3\x9f" "e\" }\n";
    QTest::newRow("Text zwischen Zeilen") << kopf + "kein Ereignis\r\n" + R"({ "timestamp":"2023-04-22T12:00:01Z", "event":"Music", "MusicTrack":"x" })";
    QTest::newRow("halbe letzte Zeile") << kopf + "{ \"timestamp\":\"2023-04-22T12:00:01Z\", \"event\":\"Docked\", \"Sta";
}

void tst_journal_vorbereitung::vorbereitet_wie_selbst_gemacht()
{
    QFETCH(QByteArray, inhalt);
    const auto namen = Event_auswertung::ausgewertete_namen();
    journal_zeilen zeilen = dio::journal_zeilen_aus_bytes(inhalt);
    const QStringList vorher = zeilen.liste();
    zeilen.vorbereiten(*namen);
    QVERIFY(zeilen.ist_vorbereitet());
    qsizetype umgewandelt = 0;
    const QString fehler = vergleiche_mit_eigenem(zeilen, *namen, umgewandelt);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(zeilen.liste(), vorher);
}

void tst_journal_vorbereitung::vorbereitet_wie_selbst_gemacht_in_allen_journalen()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    const auto namen = Event_auswertung::ausgewertete_namen();
    qsizetype zeilen_gesamt = 0;
    qsizetype umgewandelt = 0;
    for (const QString& name : journal_namen()) {
        journal_zeilen zeilen = dio::journal_zeilen_aus_bytes(lies(journal_ordner() + name));
        zeilen.vorbereiten(*namen);
        const QString fehler = vergleiche_mit_eigenem(zeilen, *namen, umgewandelt);
        QVERIFY2(fehler.isEmpty(), qPrintable(name + QStringLiteral(": ") + fehler));
        zeilen_gesamt += zeilen.size();
    }
    // Most lines are of names nobody evaluates; many of those evaluated stand among them.
    QVERIFY(zeilen_gesamt > 50000);
    QVERIFY(umgewandelt > 10000);
    QVERIFY(umgewandelt < zeilen_gesamt);
}

void tst_journal_vorbereitung::aenderung_laesst_vorbereitetes_los()
{
    // The live reader changes the newest file's lines: what was prepared for them then no longer
    // holds and is let go, so a line replaced is never read in its old form.
    const QByteArray inhalt = R"({ "timestamp":"2023-04-22T12:00:00Z", "event":"Docked", "StationName":"Alt" })" "\n";
    for (int art = 0; art < 3; ++art) {
        journal_zeilen zeilen = dio::journal_zeilen_aus_bytes(inhalt);
        zeilen.vorbereiten(*Event_auswertung::ausgewertete_namen());
        QVERIFY(zeilen.lese_form_vorbereitet(1));
        const QString neu = QStringLiteral("{ timestamp:2023-04-22T12:00:01Z, event:Docked, StationName:Neu }");
        if (art == 0)
            zeilen.letztes_ersetzen(neu);
        else if (art == 1)
            zeilen.append(neu);
        else
            zeilen.an_letztes_anhaengen(QStringLiteral(" mehr"));
        QVERIFY(!zeilen.ist_vorbereitet());
        QVERIFY(!zeilen.lese_form_vorbereitet(1));
        gf::event_kopf kopf;
        QCOMPARE(int(zeilen.kopf_vorbereitet(1, kopf)), int(journal_zeilen::kopf_stand::offen));
    }
}

void tst_journal_vorbereitung::reihenfolge_bei_jeder_zahl_von_faeden_data()
{
    QTest::addColumn<int>("faeden");
    QTest::addColumn<int>("art");
    for (int faeden : {1, 2, 8, 32}) {
        for (int art : {int(dio::vorbereitungs_art::zaehlen), int(dio::vorbereitungs_art::zeilen), int(dio::vorbereitungs_art::text)})
            QTest::addRow("%d Fäden, Art %d", faeden, art) << faeden << art;
    }
}

void tst_journal_vorbereitung::reihenfolge_bei_jeder_zahl_von_faeden()
{
    QFETCH(int, faeden);
    QFETCH(int, art);
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    // The project's journals, a file gone since the listing and an empty one among them.
    TestOrdner ordner;
    QList<dio::journal_vorbereitung::auftrag> auftraege;
    for (const QString& name : journal_namen())
        auftraege.append({ordner.kopiere_hinein(journal_ordner() + name), dio::vorbereitungs_art(art)});
    auftraege.insert(3, {ordner.datei(QStringLiteral("Journal.2023-04-16T000000.01.log")), dio::vorbereitungs_art(art)});
    auftraege.insert(7, {ordner.schreibe(QStringLiteral("Journal.2023-04-17T000000.01.log"), {}), dio::vorbereitungs_art(art)});
    const auto namen = Event_auswertung::ausgewertete_namen();

    dio::journal_vorbereitung vorbereitung(auftraege, faeden);
    // Files that hold their lines: as many threads as may be ahead; files only counted: as many
    // as there are files after the first.
    const int ahead = art == int(dio::vorbereitungs_art::zaehlen) ? int(auftraege.size()) - 1 : 64;
    QCOMPARE(vorbereitung.arbeiter(), std::min(faeden - 1, ahead));
    // The threads prepare files ahead before the first is taken, from the second on: the first
    // is the caller's own. One thread prepares them one after the other; of several, one may
    // still be at a file when the caller comes to it, and the caller then reads it itself.
    if (faeden > 1)
        QTRY_VERIFY_WITH_TIMEOUT(vorbereitung.von_faeden_vorbereitet() >= 8, 120000);
    qsizetype von_faeden = 0;
    for (qsizetype i = 0; i < auftraege.size(); ++i) {
        const auto selbst = dio::datei_vorbereiten(auftraege.at(i).pfad, dio::vorbereitungs_art(art), *namen, false);
        std::unique_ptr<dio::vorbereitete_datei> d = vorbereitung.nimm(i);
        if (faeden == 1 || i == 0)
            QVERIFY(!d);
        else if (faeden == 2 && i <= 8)
            QVERIFY(d);
        if (!d)
            continue;
        ++von_faeden;
        QCOMPARE(d->pfad, auftraege.at(i).pfad);
        QCOMPARE(int(d->befund.geoeffnet), int(selbst->befund.geoeffnet));
        QCOMPARE(d->befund.gelesen, selbst->befund.gelesen);
        QCOMPARE(d->laenge, selbst->laenge);
        QCOMPARE(d->text_gelesen, selbst->text_gelesen);
        QCOMPARE(d->laenge_danach, selbst->laenge_danach);
        QCOMPARE(d->zusammenfassung.anzahl, selbst->zusammenfassung.anzahl);
        QCOMPARE(d->zusammenfassung.letztes, selbst->zusammenfassung.letztes);
        QCOMPARE(d->zeilen.liste(), selbst->zeilen.liste());
        if (art != int(dio::vorbereitungs_art::zaehlen) && d->zeilen.size() > 1) {
            QVERIFY(d->zeilen.ist_vorbereitet());
            qsizetype umgewandelt = 0;
            const QString fehler = vergleiche_mit_eigenem(d->zeilen, *namen, umgewandelt);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
    }
    // Orders taken once only.
    QVERIFY(!vorbereitung.nimm(0));
    QVERIFY(!vorbereitung.nimm(auftraege.size()));
    QCOMPARE(von_faeden, vorbereitung.von_faeden_vorbereitet());
    QCOMPARE(von_faeden > 0, faeden > 1);
}

void tst_journal_vorbereitung::ausgelassene_auftraege()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    QList<dio::journal_vorbereitung::auftrag> auftraege;
    for (const QString& name : journal_namen())
        auftraege.append({journal_ordner() + name, dio::vorbereitungs_art::zeilen});
    dio::journal_vorbereitung vorbereitung(auftraege, 4);
    // Taken from the sixth on: the five before are let go, and so is a later one passed over.
    const auto sechste = vorbereitung.nimm(5);
    if (sechste)
        QCOMPARE(sechste->pfad, auftraege.at(5).pfad);
    for (qsizetype i : {0, 4, 5})
        QVERIFY(!vorbereitung.nimm(i));
    const auto zehnte = vorbereitung.nimm(9);
    if (zehnte)
        QCOMPARE(zehnte->pfad, auftraege.at(9).pfad);
    QVERIFY(!vorbereitung.nimm(8));
    QVERIFY(!vorbereitung.nimm(-1));
}

void tst_journal_vorbereitung::faeden_enden_mitten_im_einlesen()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    // A read-in that stops after two of several hundred files (an error, the program's end): its
    // threads leave it, those waiting for room ahead and those preparing a file alike, and the
    // next read-in is given the same threads, not new ones.
    QList<dio::journal_vorbereitung::auftrag> auftraege;
    for (int mal = 0; mal < 10; ++mal) {
        for (const QString& name : journal_namen())
            auftraege.append({journal_ordner() + name, dio::vorbereitungs_art::text});
    }
    qsizetype nach_dem_ersten = 0;
    for (int lauf = 0; lauf < 4; ++lauf) {
        const qsizetype vorher = faeden_im_prozess();
        {
            dio::journal_vorbereitung vorbereitung(auftraege, 8);
            QCOMPARE(vorbereitung.arbeiter(), 7);
            QVERIFY(faeden_im_prozess() <= vorher + 7);
            for (qsizetype i = 0; i < 2; ++i)
                vorbereitung.nimm(i);
            // Files begun and prepared ahead are let go with it; its end waits for no file.
        }
        if (lauf == 0)
            nach_dem_ersten = faeden_im_prozess();
    }
    // A thread whose job has just returned may not be waiting yet when the next read-in asks:
    // a few may be begun then, never seven for every read-in.
    QVERIFY(faeden_im_prozess() < nach_dem_ersten + 7);
    // The same for the short read-ins of the list's first lines.
    std::atomic<int> gelaufen{0};
    for (int lauf = 0; lauf < 4; ++lauf)
        dio::parallel_fuer(100, 8, [&gelaufen](qsizetype) { ++gelaufen; });
    QCOMPARE(gelaufen.load(), 400);
    QVERIFY(faeden_im_prozess() < nach_dem_ersten + 7);
}

void tst_journal_vorbereitung::speicher_nach_dem_einlesen_zurueck()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    // The kept threads give the free memory of the heaps back once a quiet while has followed a
    // read-in: not while a read-in still holds them (the rebuild's from one run to the next, with
    // the window free between the runs), and once only after it, however long they wait then.
    // Nothing of an earlier test's read-in may still be due.
    QTest::qWait(1500);
    const qsizetype vorher = dio::speicher_rueckgaben();
    QList<dio::journal_vorbereitung::auftrag> auftraege;
    for (const QString& name : journal_namen())
        auftraege.append({journal_ordner() + name, dio::vorbereitungs_art::zeilen});
    {
        dio::journal_vorbereitung vorbereitung(auftraege, 4);
        QCOMPARE(vorbereitung.arbeiter(), 3);
        for (qsizetype i = 0; i < 3; ++i)
            vorbereitung.nimm(i);
        // A short job of other threads ends meanwhile (the first lines of the list read on them);
        // those of the read-in have little to do now, but it goes on.
        dio::parallel_fuer(10, 2, [](qsizetype) {});
        QTest::qWait(1500);
        QCOMPARE(dio::speicher_rueckgaben(), vorher);
        for (qsizetype i = 3; i < vorbereitung.anzahl(); ++i)
            vorbereitung.nimm(i);
    }
    QTRY_COMPARE_WITH_TIMEOUT(dio::speicher_rueckgaben(), vorher + 1, 10000);
    QTest::qWait(1500);
    QCOMPARE(dio::speicher_rueckgaben(), vorher + 1);
    // The next read-in's end gives back once more.
    dio::parallel_fuer(100, 4, [](qsizetype) {});
    QTRY_COMPARE_WITH_TIMEOUT(dio::speicher_rueckgaben(), vorher + 2, 10000);
}

void tst_journal_vorbereitung::vorrat_nach_pfad_nur_was_noch_so_ist()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    // A job's files prepared ahead and taken by path in steps: a file as it was read comes with
    // the lines the caller would read itself; one grown or gone since, one not listed, one taken
    // before and one passed over come as nothing, so the caller reads it as it stands now.
    TestOrdner ordner;
    QStringList pfade;
    for (const QString& name : journal_namen().mid(0, 6))
        pfade.append(ordner.kopiere_hinein(journal_ordner() + name));
    QCOMPARE(pfade.size(), 6);
    dio::vorrat_nach_pfad vorrat(pfade, 2);
    // One thread, from the second file on (the first is the caller's own).
    QTRY_COMPARE_WITH_TIMEOUT(vorrat.von_faeden_vorbereitet(), qsizetype(5), 120000);
    {
        QFile datei(pfade.at(3));
        QVERIFY(datei.open(QIODevice::Append));
        datei.write("{ \"timestamp\":\"2023-04-23T09:30:00Z\", \"event\":\"Music\", \"MusicTrack\":\"U\" }\r\n");
    }
    QVERIFY(QFile::remove(pfade.at(4)));
    const auto namen = Event_auswertung::ausgewertete_namen();

    QVERIFY(!vorrat.nimm(pfade.at(0)));
    QVERIFY(!vorrat.hat(ordner.datei(QStringLiteral("Journal.2023-01-01T000000.01.log"))));
    QVERIFY(!vorrat.nimm(ordner.datei(QStringLiteral("Journal.2023-01-01T000000.01.log"))));
    const auto dritte = vorrat.nimm(pfade.at(2));
    QVERIFY(dritte);
    const auto selbst = dio::datei_vorbereiten(pfade.at(2), dio::vorbereitungs_art::zeilen, *namen, false);
    QCOMPARE(dritte->zeilen.liste(), selbst->zeilen.liste());
    QCOMPARE(dritte->laenge, selbst->laenge);
    QVERIFY(dritte->zeilen.ist_vorbereitet());
    QVERIFY(!vorrat.nimm(pfade.at(1))); // passed over
    QVERIFY(!vorrat.nimm(pfade.at(2))); // taken
    QVERIFY(!vorrat.nimm(pfade.at(3))); // grown
    QVERIFY(!vorrat.nimm(pfade.at(4))); // gone
    QVERIFY(vorrat.nimm(pfade.at(5)));
}

QTEST_GUILESS_MAIN(tst_journal_vorbereitung)
#include "tst_journal_vorbereitung.moc"
