/*
 * Exercises the log from outside: tests open it in a test folder, send warnings through Qt's
 * logging categories or the program's error line, then read the file back and compare the entries.
 * The log is state shared by the whole process, so cleanup closes it after each test. Messages
 * also reach the test's own handler, which is why an expected warning is announced with
 * ignoreMessage before it is sent.
 */
#include "core/protokoll.h"
#include "core/aenderungs_meldungen.h"

#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using namespace korvane_test;

namespace {

// Also called while the log is still open, so an entry has to be written out by the time its
// message call returns. A file that cannot be opened gives an empty list, the same as an empty
// file.
QStringList zeilen_in(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "<time> <level> <category>: <text>", nothing else, nothing mixed.
const QRegularExpression k_eintrag(
    QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z WARNUNG korvane\.\w+: .*$)"));

}

// The log file: what an entry holds, rotation at the size limit, logging from several threads.
class tst_protokoll : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    // Runs after each data row too, even a failed one. Without it the second row of
    // verlegen_nachgeholt would begin with the first row's file still open, though it expects an
    // empty path.
    void cleanup() { Protokoll::beenden(); }

    void eintrag_mit_bereich_und_grund()
    {
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner ordner;
        // pfad() ends in a separator, so "neu" lies inside the test folder. Nothing here creates
        // it; einrichten has to do so before it opens the file.
        QVERIFY(Protokoll::einrichten(ordner.pfad() + QStringLiteral("neu")));
        QCOMPARE(Protokoll::datei_pfad(), ordner.pfad() + QStringLiteral("neu/Korvane.log"));
        // The message still reaches the handler before (here the test's own).
        QTest::ignoreMessage(QtWarningMsg, "Nicht gebucht: Index 7 (Datei Journal.1.log, Zeile 3)");
        // The place is passed as a text of its own because the two receivers differ: the log entry
        // ends in file and line, the error line gets just text and reason.
        Grund_funktionen::melde_fehler(korvane_bgs(), QStringLiteral("Nicht gebucht"), QStringLiteral("Index 7"),
                                       Protokoll::ort_text(QStringLiteral("Journal.1.log"), 3, {}));
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{QStringLiteral("Nicht gebucht: Index 7")});
        const QStringList zeilen = zeilen_in(Protokoll::datei_pfad());
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(k_eintrag.match(zeilen.first()).hasMatch(), qPrintable(zeilen.first()));
        QVERIFY(zeilen.first().endsWith(
            QStringLiteral("korvane.bgs: Nicht gebucht: Index 7 (Datei Journal.1.log, Zeile 3)")));
    }

    // Before the log's folder is known its lines are held, then written first into the file the
    // folder names; a later move takes the log along, and without a log nothing moves.
    void vorgemerkt_und_verlegt()
    {
        TestOrdner ordner;
        // Nothing is open or held yet, so there is no log to move. The failed call must not leave
        // the target folder behind.
        QVERIFY(!Protokoll::verlegen(ordner.pfad() + QStringLiteral("nirgends")));
        QVERIFY(!QFileInfo::exists(ordner.pfad() + QStringLiteral("nirgends")));
        Protokoll::vormerken();
        QTest::ignoreMessage(QtWarningMsg, "Einstellung vor dem Ordner");
        qCWarning(korvane_store).noquote() << "Einstellung vor dem Ordner";
        QVERIFY(Protokoll::datei_pfad().isEmpty());
        QVERIFY(Protokoll::einrichten(ordner.pfad() + QStringLiteral("Einstellungen")));
        QTest::ignoreMessage(QtWarningMsg, "danach");
        qCWarning(korvane_store).noquote() << "danach";
        QStringList zeilen = zeilen_in(Protokoll::datei_pfad());
        QCOMPARE(zeilen.size(), 2);
        QVERIFY(zeilen.at(0).endsWith(QStringLiteral("korvane.store: Einstellung vor dem Ordner")));
        QVERIFY(zeilen.at(1).endsWith(QStringLiteral("korvane.store: danach")));

        QVERIFY(Protokoll::verlegen(ordner.pfad() + QStringLiteral("Daten")));
        QCOMPARE(Protokoll::datei_pfad(), ordner.pfad() + QStringLiteral("Daten/Korvane.log"));
        QTest::ignoreMessage(QtWarningMsg, "im Datenordner");
        qCWarning(korvane_store).noquote() << "im Datenordner";
        zeilen = zeilen_in(Protokoll::datei_pfad());
        // One line, not three: a move opens the log in the new folder without copying what the old
        // file holds.
        QCOMPARE(zeilen.size(), 1);
        QVERIFY(zeilen.at(0).endsWith(QStringLiteral("im Datenordner")));
    }

    // A folder the log cannot be opened in at first (something stands where its file would be):
    // the log stays in the file it was in, or without one holds its lines, and the next try, once
    // the folder can be written, opens it there with the held lines first.
    void verlegen_nachgeholt_data()
    {
        QTest::addColumn<bool>("vorher_offen");
        QTest::newRow("aus dem Einstellungsordner") << true;
        QTest::newRow("noch ohne Datei") << false;
    }
    void verlegen_nachgeholt()
    {
        QFETCH(bool, vorher_offen);
        TestOrdner ordner;
        const QString einstellungen = ordner.pfad() + QStringLiteral("Einstellungen");
        const QString daten = ordner.pfad() + QStringLiteral("Daten");
        // No move has failed yet, so there is nothing to make up for. This relies on cleanup
        // having dropped what an earlier row left.
        QVERIFY(!Protokoll::verlegen_nachholen());
        if (vorher_offen)
            QVERIFY(Protokoll::einrichten(einstellungen));
        else
            Protokoll::vormerken();
        // Not to be opened: a folder in the file's place.
        QVERIFY(QDir().mkpath(daten + QStringLiteral("/Korvane.log")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Die Protokolldatei in .* kann nicht geschrieben werden")));
        // The move fails but its target is remembered: verlegen_nachholen takes no folder and
        // still opens the log in this one later. In the row without a file the warning about the
        // failure is held like other lines.
        QVERIFY(!Protokoll::verlegen(daten));
        QTest::ignoreMessage(QtWarningMsg, "vor dem Speichern");
        qCWarning(korvane_store).noquote() << "vor dem Speichern";
        QCOMPARE(Protokoll::datei_pfad(), vorher_offen ? einstellungen + QStringLiteral("/Korvane.log") : QString());
        // Still not: nothing changes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Die Protokolldatei in .* kann nicht geschrieben werden")));
        QVERIFY(!Protokoll::verlegen_nachholen());

        QVERIFY(QDir(daten + QStringLiteral("/Korvane.log")).removeRecursively());
        QVERIFY(Protokoll::verlegen_nachholen());
        QCOMPARE(Protokoll::datei_pfad(), daten + QStringLiteral("/Korvane.log"));
        QTest::ignoreMessage(QtWarningMsg, "danach");
        qCWarning(korvane_store).noquote() << "danach";
        const QStringList zeilen = zeilen_in(Protokoll::datei_pfad());
        // section cuts at the first colon followed by a blank, the one after the category; the
        // colons inside the time have no blank. "... korvane.store: danach" becomes "danach".
        QStringList texte;
        for (const QString& z : zeilen)
            texte << z.section(QStringLiteral(": "), 1);
        if (vorher_offen) {
            // With a file open nothing was held, so the earlier message stays in the old file and
            // the new one begins after the move.
            QCOMPARE(texte, QStringList{QStringLiteral("danach")});
            QVERIFY(zeilen_in(einstellungen + QStringLiteral("/Korvane.log")).join(u'\n').contains(QStringLiteral("vor dem Speichern")));
        } else {
            // The held lines first, the two failed tries among them, in their order.
            const QString warnung = QStringLiteral("Die Protokolldatei in %1 kann nicht geschrieben werden.").arg(daten);
            QCOMPARE(texte, (QStringList{warnung, QStringLiteral("vor dem Speichern"), warnung, QStringLiteral("danach")}));
        }
        // Done: nothing is outstanding.
        QVERIFY(!Protokoll::verlegen_nachholen());
    }

    // Whatever stands on the error line reaches the log once, with its place where it has one.
    void fehlerzeile_im_protokoll()
    {
        TestOrdner ordner;
        QVERIFY(Protokoll::einrichten(ordner.pfad()));
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QTest::ignoreMessage(QtWarningMsg, "Keine Verbindung zu BGS-Webseiten");
        Grund_funktionen::fehler_anzeige(QStringLiteral("Keine Verbindung zu BGS-Webseiten"));
        QTest::ignoreMessage(QtWarningMsg, "Kaputt: Grund (Datei VYK_Daten.txt, Zeile 4)");
        Grund_funktionen::melde_fehler(korvane_store(), QStringLiteral("Kaputt"), QStringLiteral("Grund"),
                                       Protokoll::ort_text(QStringLiteral("VYK_Daten.txt"), 4, {}));
        // Clearing the line is no message.
        Grund_funktionen::fehler_anzeige(QString());
        // Three signals but two entries: both messages and the clearing are announced, while the
        // empty text is not logged.
        QCOMPARE(fehlerzeile.size(), 3);
        const QStringList zeilen = zeilen_in(Protokoll::datei_pfad());
        QCOMPARE(zeilen.size(), 2);
        QVERIFY(zeilen.at(0).endsWith(QStringLiteral("korvane.programm: Keine Verbindung zu BGS-Webseiten")));
        QVERIFY(zeilen.at(1).endsWith(QStringLiteral("korvane.store: Kaputt: Grund (Datei VYK_Daten.txt, Zeile 4)")));
    }

    void ort_text_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<qint64>("zeile");
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("text");
        // The parts present are joined by a comma and a blank; a missing part takes its separator
        // with it. Empty texts and line -1 count as missing, whereas 0 is a real line index.
        QTest::newRow("alles") << "J.log" << qint64(12) << "{ a:1 }" << "Datei J.log, Zeile 12, { a:1 }";
        QTest::newRow("zeile 0 zaehlt") << "J.log" << qint64(0) << "" << "Datei J.log, Zeile 0";
        QTest::newRow("ohne datei und zeile") << "" << qint64(-1) << "{ a:1 }" << "{ a:1 }";
        QTest::newRow("nichts") << "" << qint64(-1) << "" << "";
        // One character over the limit: the first k_max_zeilen_text characters stay and a blank
        // with an ellipsis is added, so the result ends up two characters longer than the limit.
        QTest::newRow("lange zeile gekuerzt") << "" << qint64(-1) << QString(Protokoll::k_max_zeilen_text + 1, u'x')
                                            << QString(Protokoll::k_max_zeilen_text, u'x') + QStringLiteral(" …");
        QTest::newRow("genau die grenze bleibt") << "" << qint64(-1) << QString(Protokoll::k_max_zeilen_text, u'y')
                                               << QString(Protokoll::k_max_zeilen_text, u'y');
    }
    void ort_text()
    {
        QFETCH(QString, datei);
        QFETCH(qint64, zeile);
        QFETCH(QString, inhalt);
        QFETCH(QString, text);
        QCOMPARE(Protokoll::ort_text(datei, zeile, inhalt), text);
    }

    void rotation_an_der_grenze()
    {
        TestOrdner ordner;
        constexpr qint64 grenze = 1000;
        QVERIFY(Protokoll::einrichten(ordner.pfad(), grenze));
        const QString pfad = Protokoll::datei_pfad();
        // About 100 bytes an entry: ten entries fill a file, 45 give four rotations.
        for (int i = 0; i < 45; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Eintrag ")));
            // Padding to three digits gives the entries equal length and lets the number be cut
            // out by position below. An entry is 24 characters of time, 7 of level, 13 of
            // category, 52 of text and 4 of separators, 100 before the line end.
            qCWarning(korvane_store).noquote() << QStringLiteral("Eintrag %1 ").arg(i, 3, 10, QLatin1Char('0'))
                    + QString(40, u'.');
        }
        for (const QString& name : {pfad, pfad + QStringLiteral(".1"), pfad + QStringLiteral(".2")}) {
            QVERIFY2(QFile::exists(name), qPrintable(name));
            // An entry that would take the file past the limit has to start the next file, so
            // rotation must come before writing.
            QVERIFY2(QFileInfo(name).size() <= grenze, qPrintable(name));
            for (const QString& z : zeilen_in(name))
                QVERIFY2(k_eintrag.match(z).hasMatch(), qPrintable(z));
        }
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".3")));
        // The newest entry in the current file, the oldest kept ones in ".2"; nothing in between lost.
        QVERIFY(zeilen_in(pfad).last().contains(QStringLiteral("Eintrag 044")));
        const QStringList alle = zeilen_in(pfad + QStringLiteral(".2")) + zeilen_in(pfad + QStringLiteral(".1"))
            + zeilen_in(pfad);
        // "Eintrag 018 ..." gives 18. The result must be above 0, because the rotations push the
        // first entries out of the kept files.
        const int erste = alle.first().section(QStringLiteral("Eintrag "), 1).left(3).toInt();
        QVERIFY(erste > 0);
        for (int i = 0; i < alle.size(); ++i)
            QVERIFY2(alle.at(i).contains(QStringLiteral("Eintrag %1").arg(erste + i, 3, 10, QLatin1Char('0'))),
                     qPrintable(alle.at(i)));
        // Ties the unbroken count to the last entry, 44: if 18 were the first one kept, 27 entries
        // would have to follow from there, 18 + 27 = 45.
        QCOMPARE(erste + alle.size(), 45);
    }

    void mehrere_threads()
    {
        // Only the file is looked at here; the messages go nowhere else.
        const QtMessageHandler test_handler =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        TestOrdner ordner;
        // Opened after the silent handler was put in and closed before the test's handler is put
        // back, so the changes of handler nest.
        QVERIFY(Protokoll::einrichten(ordner.pfad()));

        constexpr int k_threads = 4;
        constexpr int k_je_thread = 300;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < k_threads; ++t) {
            // t is captured by value, since the loop goes on changing it while the thread runs.
            threads.emplace_back(QThread::create([t] {
                for (int i = 0; i < k_je_thread; ++i)
                    qCWarning(korvane_journal).noquote() << QStringLiteral("Thread %1 Nachricht %2").arg(t).arg(i);
            }));
            threads.back()->start();
        }
        for (int i = 0; i < k_je_thread; ++i)
            qCWarning(korvane_journal).noquote() << QStringLiteral("Haupt Nachricht %1").arg(i);
        // A QThread must have finished before it is destroyed, and the log is closed only once no
        // thread writes any more.
        for (auto& t : threads)
            QVERIFY(t->wait(30000));
        Protokoll::beenden();
        qInstallMessageHandler(test_handler);

        const QStringList zeilen = zeilen_in(ordner.pfad() + QStringLiteral("Korvane.log"));
        // (4 + 1) * 300 = 1500 lines. At up to 73 bytes each they come to about 110 000 bytes; the
        // default limit has to be higher, or rotation would move some of them out of this file.
        QCOMPARE(zeilen.size(), (k_threads + 1) * k_je_thread);
        // The next number expected from each thread. Sources may mix in the file, but the entries
        // of one have to count up from 0 without a gap or a repeat.
        QList<int> naechste(k_threads, 0);
        int haupt = 0;
        for (const QString& z : zeilen) {
            QVERIFY2(k_eintrag.match(z).hasMatch(), qPrintable(z));
            // Each thread's entries in its own order.
            const QString text = z.section(QStringLiteral("korvane.journal: "), 1);
            if (text.startsWith(QStringLiteral("Haupt"))) {
                QCOMPARE(text, QStringLiteral("Haupt Nachricht %1").arg(haupt++));
            } else {
                const int t = text.section(u' ', 1, 1).toInt();
                QCOMPARE(text, QStringLiteral("Thread %1 Nachricht %2").arg(t).arg(naechste[t]++));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_protokoll)
#include "tst_protokoll.moc"
