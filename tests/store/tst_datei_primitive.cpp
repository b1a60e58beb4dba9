/*
 * Checks the file primitives of `dea` against real files in a temporary folder and compares bytes
 * on disk, returned texts and shared variables with fixed expectations. Slots that need the user
 * interface put an `AufzeichnendeDienste` object in place first; it records messages and dialog
 * calls and can be given answers in advance. Disk trouble is produced by hooks in `dea`, by folder
 * permissions or by a system limit, and is switched off again before the results are compared. The
 * primitives keep state in namespace variables such as `m_letzte_geladene_dateilaenge`, so the
 * modules are reset ahead of each slot.
 */
#include "core/dateityp.h"
#include "core/grund_funktionen_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_intern.h"
#include "support/anderer_benutzer.h"
#include "support/test_umgebung.h"
#include "programm/module_zuruecksetzen.h"

#include <QStandardPaths>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;

// Reading, writing, deleting and renaming whole text files.
class tst_datei_primitive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    // QtTest calls this before each test function and, for data-driven ones, before each row. The
    // variables checked here live outside the test object and would otherwise carry values from
    // one row into the next.
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    // A missing file, a folder and an empty path must give the same marker, so a caller needs one
    // comparison to learn that there is no text to work on.
    void fehlende_datei_und_ordner_geben_die_marke()
    {
        TestOrdner o;
        QCOMPARE(dea::lade_text_file(o.datei(QStringLiteral("fehlt.txt")), false), dea::e_no_file);
        QCOMPARE(dea::lade_text_file(o.pfad(), false), dea::e_no_file);
        QCOMPARE(dea::lade_text_file(QString(), false), dea::e_no_file);
        // An existing empty file is the empty text, not the marker.
        QCOMPARE(dea::lade_text_file(o.schreibe(QStringLiteral("leer.txt"), {}), false), QString());
    }

    void startposition_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("erwartete_laenge");
        // Zero, a negative start, a start equal to the length and one beyond it are all expected
        // to give the whole text, so 100 characters. A stored position that no longer fits the
        // file thus leads to a full read and not to an empty result.
        QTest::newRow("null") << qint64(0) << 100;
        QTest::newRow("minus eins") << qint64(-1) << 100;
        QTest::newRow("gleich der Laenge") << qint64(100) << 100;
        QTest::newRow("hinter dem Ende") << qint64(500) << 100;
        QTest::newRow("zehn") << qint64(10) << 90;
    }
    void startposition()
    {
        QFETCH(qint64, start);
        QFETCH(int, erwartete_laenge);
        TestOrdner o;
        QByteArray inhalt;
        // The letters repeat after 26, so a shifted result shows up as different text and not
        // merely as a different length. With start 10 the text must begin with 'k', which is 'a' +
        // 10, and hold the last 90 characters.
        for (int i = 0; i < 100; ++i)
            inhalt.append(char('a' + i % 26));
        const QString pfad = o.schreibe(QStringLiteral("x.txt"), inhalt);
        const QString text = dea::lade_text_file_mit_startpos(pfad, false, start);
        QCOMPARE(text.size(), erwartete_laenge);
        QCOMPARE(text, QString::fromLatin1(inhalt.right(erwartete_laenge)));
        // The recorded length is that of the file, not of the part returned: with start 10 the
        // text has 90 characters and this value is still 100.
        QCOMPARE(dea::m_letzte_geladene_dateilaenge, qint64(100));
    }

    void journal_flag_merkt_die_aktive_datei()
    {
        TestOrdner o;
        const QString pfad = o.schreibe(QStringLiteral("Journal.1.log"), "abcd");
        // The 7 matches neither file length used below (4 and 2), so a load that wrongly touched
        // this variable would be noticed.
        dea::m_letzte_geladene_dateilaenge = 7;
        dea::lade_text_file(pfad, true);
        // With the flag set, the name without its folder and the length 4 go to
        // `Grund_funktionen`, and the general length keeps its 7. The second load, without the
        // flag, does the reverse: the general length becomes 2 and the active file's length stays
        // 4. The two lengths must not overwrite each other.
        QCOMPARE(Grund_funktionen::e_aktive_datei, QStringLiteral("Journal.1.log"));
        QCOMPARE(Grund_funktionen::m_aktive_datei_laenge, qint64(4));
        QCOMPARE(dea::m_letzte_geladene_dateilaenge, qint64(7));
        dea::lade_text_file(o.schreibe(QStringLiteral("b.txt"), "xy"), false);
        QCOMPARE(dea::m_letzte_geladene_dateilaenge, qint64(2));
        QCOMPARE(Grund_funktionen::m_aktive_datei_laenge, qint64(4));
    }

    void schreiben_ohne_bom_als_utf8()
    {
        TestOrdner o;
        const QString pfad = o.datei(QStringLiteral("t.txt"));
        // The CR LF in the text must reach the disk as it is. A file opened in text mode on
        // Windows would turn the LF into another CR LF pair.
        dea::text_daten_speichern(QStringLiteral("a\r\nb"), pfad);
        QCOMPARE(o.lies(QStringLiteral("t.txt")), QByteArray("a\r\nb"));
        // One character becomes the two bytes C3 84. Comparing the whole content also proves that
        // no byte order mark precedes them.
        dea::text_daten_speichern(QStringLiteral("Ä"), pfad);
        QCOMPARE(o.lies(QStringLiteral("t.txt")), QByteArray("\xc3\x84"));
        // The previous version stays beside it.
        QCOMPARE(o.lies(QStringLiteral("t.txt.bak")), QByteArray("a\r\nb"));
    }

    // Saving does not create missing folders. The failure must reach the user as one message
    // naming the full path, and nothing may appear at the target.
    void schreiben_in_fehlenden_ordner_meldet_den_grund()
    {
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        const QString pfad = o.datei(QStringLiteral("gibtsnicht/t.txt"));
        dea::text_daten_speichern(QStringLiteral("x"), pfad);
        const QStringList meldungen = fake.texte(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen.first().startsWith(QStringLiteral("Die Datei \"") + pfad +
                                              QStringLiteral("\" konnte nicht gespeichert werden: ")) &&
                     meldungen.first().size() > pfad.size() + 45,
                 qPrintable(meldungen.first()));
        QVERIFY(!QFileInfo::exists(pfad));
    }

    void abgebrochenes_schreiben_behaelt_die_alte_datei()
    {
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        const QString pfad = o.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\nalt");
        // The hook takes a bare file name and makes the write to that file fail as if the disk
        // were full. It is cleared before the comparisons, because a failing QCOMPARE returns from
        // the slot at once and would skip a later reset.
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Daten.txt"));
        dea::text_daten_speichern(QStringLiteral("VRS:157\r\nneu und viel laenger"), pfad);
        dea::setze_schreibfehler_fuer_test(QString());
        // The new text is longer than the old one, so a write straight into the target would have
        // left a visible mixture or a cut-off text here.
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), QByteArray("VRS:157\r\nalt"));
        QCOMPARE(fake.texte(QStringLiteral("meldung")),
                 QStringList{QStringLiteral("Der Datenträger ist voll: Die Datei \"") + pfad +
                             QStringLiteral("\" konnte nicht gespeichert werden.")});
        // No temporary file is left behind.
        QCOMPARE(QDir(o.pfad()).entryList(QDir::Files), QStringList{QStringLiteral("VYK_Daten.txt")});
    }

    // A file that cannot grow past a limit stands in for a disk that fills up during the write:
    // the system takes part of the text, then refuses the rest. Small texts wait in the write
    // buffer and fail only when it is emptied; large ones are cut short at once.
    void kurzes_schreiben_behaelt_die_alte_datei_data()
    {
        QTest::addColumn<int>("groesse");
        // Both sizes exceed the 12288 bytes that the test allows: 14000 by 1712 bytes, 30000 by
        // 17712. They differ in the moment at which the error surfaces, so both paths have to pass
        // it on.
        QTest::newRow("im Puffer") << 14000;
        QTest::newRow("direkt geschrieben") << 30000;
    }
    void kurzes_schreiben_behaelt_die_alte_datei()
    {
#ifndef Q_OS_LINUX
        QSKIP("needs a file size limit");
#else
        QFETCH(int, groesse);
        TestOrdner o;
        const QString pfad = o.schreibe(QStringLiteral("VYK_Daten.txt"), "alt");
        dea::schreib_fehler fehler;
        bool geschrieben = true;
        {
            // Going over the limit raises SIGXFSZ, whose default action ends the process. Ignored,
            // it lets the write call return an error instead, which is what the code under test
            // has to handle.
            const auto alter_signal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit alte_grenze{};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &alte_grenze) == 0);
            rlimit grenze = alte_grenze;
            // Only the soft limit is lowered. The hard limit stays as it was, so the process may
            // raise the soft one again afterwards without special rights.
            grenze.rlim_cur = 12288;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &grenze) == 0);
            // The limit applies to the whole process, including files that the test framework may
            // write. Therefore nothing but this call runs under it, and the result is kept in a
            // variable and checked after the old limit is back.
            geschrieben = dea::schreibe_datei_atomar(QByteArray(groesse, 'x'), pfad, false, &fehler);
            ::setrlimit(RLIMIT_FSIZE, &alte_grenze);
            std::signal(SIGXFSZ, alter_signal);
        }
        QVERIFY(!geschrieben);
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), QByteArray("alt"));
        // The error record names the requested target, not the temporary file that was actually
        // being written.
        QCOMPARE(fehler.datei, pfad);
        // The reason the system gave, not a write that merely came up short.
        QVERIFY2(!fehler.grund.isEmpty() && !fehler.grund.contains(QStringLiteral("Unknown error")),
                 qPrintable(fehler.grund));
        QCOMPARE(QDir(o.pfad()).entryList(QDir::Files), QStringList{QStringLiteral("VYK_Daten.txt")});
#endif
    }

    // A single file and its backup copy must fit beside the old file before anything is written.
    void zu_wenig_platz_fuer_datei_und_sicherung_data()
    {
        // The need is the new text plus the copy of the old one: 1000 + 200 = 1200 bytes, shown as
        // 1,2 kB. So 0 and 1000 free bytes are refused, although 1000 would hold the new file
        // itself, and exactly 1200 is accepted.
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<QString>("meldung"); // empty: written
        QTest::newRow("kein Byte") << qint64(0)
                                   << "Gebraucht werden 1,2 kB für die Datei und ihre Sicherungskopie, frei sind nur 0 Byte.";
        QTest::newRow("nur fuer die Datei") << qint64(1000)
                                            << "Gebraucht werden 1,2 kB für die Datei und ihre Sicherungskopie, frei "
                                               "sind nur 1000 Byte.";
        QTest::newRow("genug") << qint64(1200) << QString();
    }
    void zu_wenig_platz_fuer_datei_und_sicherung()
    {
        QFETCH(qint64, frei);
        QFETCH(QString, meldung);
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        const QByteArray alt(200, 'a');
        const QString pfad = o.schreibe(QStringLiteral("t.txt"), alt);
        dea::setze_freien_platz_fuer_test(frei);
        dea::text_daten_speichern(QString(1000, QLatin1Char('n')), pfad);
        // A negative value ends the simulation. As with the write error, this comes before the
        // comparisons so that an early return cannot leave it active.
        dea::setze_freien_platz_fuer_test(-1);
        // The accepted row ends here: the new text is in place and the 200 old bytes are in the
        // backup. The refused rows go on and must find neither a backup nor a temporary file,
        // since the space is checked first.
        if (meldung.isEmpty()) {
            QCOMPARE(o.lies(QStringLiteral("t.txt")), QByteArray(1000, 'n'));
            QCOMPARE(o.lies(QStringLiteral("t.txt.bak")), alt);
            return;
        }
        QCOMPARE(fake.texte(QStringLiteral("meldung")),
                 QStringList{QStringLiteral("Der Datenträger ist voll: Die Datei \"") + pfad +
                             QStringLiteral("\" konnte nicht gespeichert werden. ") + meldung});
        QCOMPARE(QDir(o.pfad()).entryList(QDir::Files), QStringList{QStringLiteral("t.txt")});
        QCOMPARE(o.lies(QStringLiteral("t.txt")), alt);
    }

    void schreibgeschuetzter_ordner_behaelt_die_datei()
    {
        // Root is not bound by the permission bits of a folder, so the save would succeed and the
        // test would prove nothing.
        KORVANE_NICHT_ALS_ROOT();
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        const QString pfad = o.schreibe(QStringLiteral("ro/VYK_Daten.txt"), "alt");
        // Replacing a file through a temporary one needs write permission on the folder, not on
        // the file. Read and execute stay set so that the file in it can still be reached.
        QFile::setPermissions(o.datei(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        dea::text_daten_speichern(QStringLiteral("neu"), pfad);
        // Write permission returns before the checks, since entries of a folder without it cannot
        // be removed when the test cleans up.
        QFile::setPermissions(o.datei(QStringLiteral("ro")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(o.lies(QStringLiteral("ro/VYK_Daten.txt")), QByteArray("alt"));
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 1);
    }

    void speichern_ueber_dialog_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("zwei Zeilen") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QByteArray("a\r\nb");
        // An empty list still has to create the chosen file, with zero bytes. For two lines the
        // separator stands between them and not after the last one.
        QTest::newRow("keine Zeile") << QStringList{} << QByteArray();
    }
    void speichern_ueber_dialog()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QByteArray, erwartet);
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        // The answer must be in place before the call, as the dialog is asked from within it. What
        // it returns is the path that gets written.
        fake.antworte(QStringLiteral("datei_speichern_dialog"), o.datei(QStringLiteral("export.txt")));
        dea::Speichere_Text_daten(zeilen, QStringLiteral("vorschlag.txt"), QStringLiteral("Titel"), QStringLiteral("Text"));
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("export.txt"))));
        QCOMPARE(o.lies(QStringLiteral("export.txt")), erwartet);
        const auto aufrufe = fake.aufrufe_von(QStringLiteral("datei_speichern_dialog"));
        QCOMPARE(aufrufe.size(), 1);
        // Documents, the suggestion, title and prompt as given, and the text file types.
        QCOMPARE(aufrufe.first().argumente,
                 (QVariantList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                               QStringLiteral("vorschlag.txt"), QStringLiteral("Titel"), QStringLiteral("Text"),
                               FileTypeGroup1::Text().erweiterungen}));
    }

    void abgebrochener_dialog_schreibt_nichts()
    {
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        // No answer is prepared here, which stands for a cancelled dialog. Cancelling is not an
        // error, so no message is expected.
        dea::Speichere_Text_daten({QStringLiteral("a")}, QStringLiteral("x.txt"), QString(), QString());
        QCOMPARE(QDir(o.pfad()).entryList(QDir::Files).size(), 0);
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
    }

    void loeschen_und_umbenennen()
    {
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        // Deleting something that does not exist counts as done and leaves the error line alone.
        dea::loesche_datei(o.datei(QStringLiteral("fehlt.txt")));
        QCOMPARE(fehlerzeile.count(), 0);

        const QString pfad = o.schreibe(QStringLiteral("weg.txt"), "x");
        // On Windows a read-only file cannot be deleted until that attribute is removed, so the
        // function has to cope with it by itself.
        QFile(pfad).setPermissions(QFileDevice::ReadOwner);
        dea::loesche_datei(pfad);
        QVERIFY(!QFileInfo::exists(pfad));

        dea::nenne_datei_um(o.datei(QStringLiteral("fehlt.txt")), o.datei(QStringLiteral("neu.txt")));
        QVERIFY(!QFileInfo::exists(o.datei(QStringLiteral("neu.txt"))));

        const QString bio = o.schreibe(QStringLiteral("VYK_bio_Daten.txt"), "bio");
        // The target already exists. QFile::rename refuses to overwrite, so a plain call to it
        // would leave "alt" here; the expected result is that the source replaces the target.
        o.schreibe(QStringLiteral("VYK_bio_Daten.bak"), "alt");
        dea::nenne_datei_um(bio, o.datei(QStringLiteral("VYK_bio_Daten.bak")));
        QVERIFY(!QFileInfo::exists(bio));
        QCOMPARE(o.lies(QStringLiteral("VYK_bio_Daten.bak")), QByteArray("bio"));
    }

    void zeilen_bei_lf_und_crlf()
    {
        QCOMPARE(dea::zeilen_von(QStringLiteral("a\r\nb\nc")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        // A line end at the close of the text yields a further, empty line. Code that counts or
        // joins lines must expect it.
        QCOMPARE(dea::zeilen_von(QStringLiteral("a\r\n")), (QStringList{QStringLiteral("a"), QString()}));
        // A lone CR ends a line too; LF then CR are two line ends.
        QCOMPARE(dea::zeilen_von(QStringLiteral("a\rb\n\rc\r")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c"), QString()}));
    }

    void system_pfade()
    {
        // The separator is set before the call because the path checked below has to end in
        // exactly one of them.
        Grund_funktionen::e_datei_trenner = QStringLiteral("/");
        dea::checke_system_pfade();
        QVERIFY(dea::inf_datei_folder_system.endsWith(QLatin1Char('/')));
        QVERIFY(!dea::inf_datei_folder_system.endsWith(QStringLiteral("//")));
        QCOMPARE(dea::e_user_folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(zentrale_variablen_festlegungen::e_download_folder, dea::e_user_folder);
    }

    void marke_erkennen()
    {
        QVERIFY(dea::ist_keine_datei(dea::e_no_file));
        // An empty text counts as no file too, so callers of this function do not need a separate
        // check for it.
        QVERIFY(dea::ist_keine_datei(QString()));
        QVERIFY(!dea::ist_keine_datei(QStringLiteral("VRS:157")));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in this .cpp, which is why its generated .moc has to be included after it.
QTEST_GUILESS_MAIN(tst_datei_primitive)
#include "tst_datei_primitive.moc"
