#include "satz_test_hilfe.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_systeme.h"
#include "store/speicher_intern.h"
#include "store/sternsysteme_datei.h"

#include <QTimeZone>
#include <QtTest>

using namespace korvane_test;
using namespace speicher_test;

namespace {

// Another Korvane on the same folder quits: its own state (another font size, another line)
// goes over the files, ending in `abschluss` (empty: no closing record, as an older version
// writes). The bytes it wrote, by file name.
QHash<QString, QByteArray> anderes_korvane_speichert(const TestOrdner& o, const QString& abschluss)
{
    QHash<QString, QByteArray> fremd;
    for (const QString& name : {k_daten_datei, k_sterne_datei, k_sonstige_datei}) {
        QString text = inhalt(o, name);
        text = name == k_daten_datei ? text.replace(QStringLiteral("FNT:9"), QStringLiteral("FNT:11"))
                                     : text + QStringLiteral("\r\nZZZ:anders");
        if (!abschluss.isEmpty())
            text += QStringLiteral("\r\n") + abschluss;
        fremd.insert(name, text.toUtf8());
        o.schreibe(name, fremd.value(name));
    }
    return fremd;
}

}

// Damaged data files, the backup copy, saves that span several files, a full disk and hostile
// values: no start and no save may lose what the last good save kept.
class tst_datensicherheit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    void beschaedigte_dateien_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("schaden");
        QTest::addColumn<QString>("in_meldung"); // empty: the file is read whole, nothing is said
        QTest::newRow("abgeschnitten") << k_daten_datei << "halb" << "Abschlusssatz fehlt";
        QTest::newRow("leer") << k_daten_datei << "leer" << "leer";
        QTest::newRow("nur Leerzeilen") << k_daten_datei << "leerzeilen" << "leer";
        QTest::newRow("Nullbytes") << k_daten_datei << "nullbytes" << "Nullbytes";
        QTest::newRow("Ordner statt Datei") << k_daten_datei << "ordner" << "Ordner";
        QTest::newRow("leere Sternendatei") << k_sterne_datei << "leer" << "leer";
        QTest::newRow("Sternendatei abgeschnitten") << k_sterne_datei << "ohne_abschluss" << "Abschlusssatz fehlt";
        QTest::newRow("sonstige Daten kein UTF-8") << k_sonstige_datei << "utf8" << "UTF-8";
        QTest::newRow("nur CR") << k_daten_datei << "cr" << QString();
        QTest::newRow("gemischte Zeilenenden") << k_daten_datei << "gemischt" << QString();
    }
    void beschaedigte_dateien()
    {
        QFETCH(QString, datei);
        QFETCH(QString, schaden);
        QFETCH(QString, in_meldung);
        TestOrdner o;
        guter_satz(o);
        const QByteArray gut = o.lies(datei);
        const QByteArray sicherung = o.lies(datei + QStringLiteral(".bak"));
        QByteArray kaputt;
        if (schaden == QStringLiteral("halb")) {
            kaputt = gut.left(gut.lastIndexOf("\r\n", gut.size() / 2) + 2);
        } else if (schaden == QStringLiteral("leerzeilen")) {
            kaputt = "\r\n\r\n  \r\n";
        } else if (schaden == QStringLiteral("nullbytes")) {
            kaputt = gut;
            kaputt.replace(gut.size() / 2, 40, QByteArray(40, '\0'));
        } else if (schaden == QStringLiteral("ohne_abschluss")) {
            kaputt = inhalt(o, datei).toUtf8();
        } else if (schaden == QStringLiteral("utf8")) {
            kaputt = QByteArray(gut).replace("BIO:1", "BIO:\xff");
        } else if (schaden == QStringLiteral("cr")) {
            kaputt = gut;
            kaputt.replace("\r\n", "\r");
        } else if (schaden == QStringLiteral("gemischt")) {
            kaputt = gut;
            kaputt.replace("FNT:9\r\n", "FNT:9\n").replace("MMP:60\t1\r\n", "MMP:60\t1\r");
        }
        QFile::remove(o.datei(datei));
        if (schaden == QStringLiteral("ordner"))
            QVERIFY(QDir(o.pfad()).mkdir(datei));
        else
            o.schreibe(datei, kaputt);
        const QStringList vorher = dateien_in(o);

        AufzeichnendeDienste fake;
        sauberer_start(o);
        // No to the backup copy, no to starting anew: the files stay as they are.
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        const dea::lade_ergebnis pruefung = dea::pruefe_dateien();
        zvf::flag_alle_daten_speichern = true;
        dea::lade_alle_daten();
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        if (in_meldung.isEmpty()) {
            QCOMPARE(pruefung.ergebnis, dea::lade_ergebnis::art::ok);
            QCOMPARE(fragen, QStringList());
            QCOMPARE(zvf::k_font_size, qint64(9));
            QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.6);
            QCOMPARE(dea::cl_unbekannte_zeilen.size(), 5);
            return;
        }
        QCOMPARE(pruefung.ergebnis, dea::lade_ergebnis::art::unlesbar);
        QCOMPARE(QFileInfo(pruefung.datei).fileName(), datei);
        QVERIFY2(pruefung.grund.contains(in_meldung), qPrintable(pruefung.grund));
        QCOMPARE(fragen.size(), 2);
        QVERIFY2(fragen.at(0).contains(datei) && fragen.at(0).contains(QStringLiteral("Sicherungskopie")),
                 qPrintable(fragen.at(0)));
        QVERIFY(dea::flag_speichern_gesperrt);

        dea::speichere_alle_daten_neu();
        QCOMPARE(dateien_in(o), vorher);
        if (schaden != QStringLiteral("ordner"))
            QCOMPARE(o.lies(datei), kaputt);
        QCOMPARE(o.lies(datei + QStringLiteral(".bak")), sicherung);
    }

    void sicherung_wird_geladen()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        guter_satz(o);
        const QByteArray gut = o.lies(k_daten_datei);
        o.schreibe(k_daten_datei, gut.left(gut.size() / 2));
        // The user had edited the file after the backup: the backup is what comes back.
        o.schreibe(QStringLiteral("VYK_Daten.txt.bak"), QByteArray(gut).replace("FNT:9", "FNT:11"));
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt.bak"), o.lies(k_sterne_datei));
        o.schreibe(k_sonstige_datei + QStringLiteral(".bak"), o.lies(k_sonstige_datei));

        AufzeichnendeDienste fake;
        sauberer_start(o);
        fake.antworte(QStringLiteral("frage_ja_nein"), true);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 1);
        QCOMPARE(zvf::k_font_size, qint64(11));
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt.unlesbar-20250308-100000")), gut.left(gut.size() / 2));
        dea::lade_alle_daten();
        QVERIFY(!dea::flag_speichern_gesperrt);
        QCOMPARE(dea::cl_unbekannte_zeilen.size(), 5);
    }

    // A backup copy that cannot be put back is named on the error line with the reason, and the
    // damaged file stays for the user's next choice.
    void sicherung_laesst_sich_nicht_zurueckholen()
    {
        TestOrdner o;
        guter_satz(o);
        const QByteArray gut = o.lies(k_daten_datei);
        o.schreibe(k_daten_datei, gut.left(gut.size() / 2));
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        sauberer_start(o);
        fake.antworte(QStringLiteral("frage_ja_nein"), true);  // load the backup
        fake.antworte(QStringLiteral("frage_ja_nein"), false); // do not start anew
        // Room for the copy of the cut-off file ("….unlesbar-…"), not for the whole backup.
        dea::setze_freien_platz_fuer_test(gut.size() * 3 / 4);
        const dea::lade_ergebnis e = dea::pruefe_dateien();
        dea::setze_freien_platz_fuer_test(-1);
        QCOMPARE(e.ergebnis, dea::lade_ergebnis::art::unlesbar);
        const QStringList zeilen = texte(fehlerzeile).filter(QStringLiteral("Sicherungskopie nicht geladen"));
        QCOMPARE(zeilen.size(), 1);
        QVERIFY2(zeilen.first().contains(QStringLiteral("Der Datenträger ist voll")), qPrintable(zeilen.first()));
        QCOMPARE(o.lies(k_daten_datei), gut.left(gut.size() / 2));
    }

    // The copies of the damaged files ("<name>.unlesbar-…") promised before loading the backup
    // or starting anew cannot be made (a full disk): neither happens, the user is told which
    // file and why, and the files stay as they are, also through the save at the end.
    void unlesbar_kopie_scheitert_data()
    {
        QTest::addColumn<QList<bool>>("antworten");
        QTest::newRow("Sicherung laden") << QList<bool>{true};
        QTest::newRow("neu aufbauen") << QList<bool>{false, true};
    }
    void unlesbar_kopie_scheitert()
    {
        QFETCH(QList<bool>, antworten);
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        guter_satz(o);
        const QByteArray kaputt = o.lies(k_daten_datei).left(20);
        o.schreibe(k_daten_datei, kaputt);
        const QStringList vorher = dateien_in(o);
        AufzeichnendeDienste fake;
        sauberer_start(o);
        for (bool a : antworten)
            fake.antworte(QStringLiteral("frage_ja_nein"), a);
        dea::setze_schreibfehler_fuer_test(QStringLiteral(".unlesbar-"));
        const dea::lade_ergebnis e = dea::pruefe_dateien();
        dea::setze_schreibfehler_fuer_test(QString());
        QCOMPARE(e.ergebnis, dea::lade_ergebnis::art::unlesbar);
        QVERIFY(dea::flag_speichern_gesperrt);
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), antworten.size());
        const QStringList meldungen = fake.texte(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen.first().contains(QStringLiteral("VYK_Daten.txt")) &&
                     meldungen.first().contains(QStringLiteral("Der Datenträger ist voll")),
                 qPrintable(meldungen.first()));

        zvf::flag_alle_daten_speichern = true;
        dea::lade_alle_daten();
        QVERIFY(!zvf::flag_erster_start);
        dea::speichere_alle_daten_neu();
        QCOMPARE(o.lies(k_daten_datei), kaputt);
        QCOMPARE(dateien_in(o), vorher);
    }

    void unterbrochenes_speichern_und_gemischter_satz()
    {
        TestOrdner o;
        guter_satz(o);
        const QByteArray sterne_a = o.lies(k_sterne_datei);
        const QByteArray daten_a = o.lies(k_daten_datei);

        // The second file of the save cannot be written: nothing of the save is put in place.
        AufzeichnendeDienste fake;
        zvf::k_font_size = 12;
        dea::setze_schreibfehler_fuer_test(k_daten_datei);
        QVERIFY(!dea::speichere_alle_daten_neu());
        dea::setze_schreibfehler_fuer_test(QString());
        QCOMPARE(o.lies(k_sterne_datei), sterne_a);
        QCOMPARE(o.lies(k_daten_datei), daten_a);
        QCOMPARE(dateien_in(o).size(), 6);

        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 1);

        // A kill while the files are put in place leaves files of two saves, and temporary files.
        dea::lade_alle_daten();
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(dea::speichere_alle_daten_neu());
        o.schreibe(k_sterne_datei, sterne_a);
        o.schreibe(QStringLiteral("VYK_Daten.txt.tmp-20250308100000000-1a"), "VRS:1");
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt.bak.tmp-20250308100000000-1a"), "SYS");
        fake.leeren();
        sauberer_start(o);
        const dea::lade_ergebnis e = dea::pruefe_dateien();
        QCOMPARE(e.ergebnis, dea::lade_ergebnis::art::unlesbar);
        QCOMPARE(QFileInfo(e.datei).fileName(), k_sterne_datei);
        QVERIFY2(e.meldung.contains(QStringLiteral("anderen Speichervorgang")), qPrintable(e.meldung));
        QVERIFY(dea::flag_speichern_gesperrt);
        QCOMPARE(dateien_in(o), (QStringList{QStringLiteral("VYK_Daten.txt"), QStringLiteral("VYK_Daten.txt.bak"),
                                             QStringLiteral("VYK_Sternensysteme.txt"),
                                             QStringLiteral("VYK_Sternensysteme.txt.bak"), k_sonstige_datei,
                                             k_sonstige_datei + QStringLiteral(".bak")}));
    }

    // A set of two saves names the file left from the older save, whichever it is, beside a
    // file of the newer one.
    void gemischter_satz_nennt_die_aeltere_datei_data()
    {
        QTest::addColumn<QString>("aelter");
        QTest::newRow("Hauptdatei") << k_daten_datei;
        QTest::newRow("Sternendatei") << k_sterne_datei;
        QTest::newRow("sonstige Daten") << k_sonstige_datei;
    }
    void gemischter_satz_nennt_die_aeltere_datei()
    {
        QFETCH(QString, aelter);
        TestOrdner o;
        guter_satz(o);
        for (const QString& name : {k_daten_datei, k_sterne_datei, k_sonstige_datei}) {
            const QString kennung = name == aelter ? QStringLiteral("20250308100000000-1a")
                                                   : QStringLiteral("20250308100500000-2b");
            o.schreibe(name, (inhalt(o, name) + QStringLiteral("\r\n") + dea::k_abschluss_tag + u':' + kennung).toUtf8());
        }
        AufzeichnendeDienste fake;
        sauberer_start(o);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        const dea::lade_ergebnis e = dea::pruefe_dateien();
        QCOMPARE(e.ergebnis, dea::lade_ergebnis::art::unlesbar);
        QCOMPARE(QFileInfo(e.datei).fileName(), aelter);
        const QString neuer = o.datei(aelter == k_daten_datei ? k_sterne_datei : k_daten_datei);
        QVERIFY2(e.grund.contains(QStringLiteral("anderen Speichervorgang als \"%1\" und ist älter").arg(neuer)),
                 qPrintable(e.grund));
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 2);
        QVERIFY2(fragen.at(0).contains(o.datei(aelter)), qPrintable(fragen.at(0)));
    }

    // The main file and its backup copy are both damaged: after the backup was loaded the user
    // is told that it is unreadable too, and is asked only whether to start anew; the files stay.
    void sicherung_ebenfalls_unlesbar()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        guter_satz(o);
        const QString bak = k_daten_datei + QStringLiteral(".bak");
        const QByteArray kaputt = o.lies(k_daten_datei).left(o.lies(k_daten_datei).size() / 2);
        const QByteArray bak_kaputt = o.lies(bak).left(o.lies(bak).size() / 3);
        o.schreibe(k_daten_datei, kaputt);
        o.schreibe(bak, bak_kaputt);
        AufzeichnendeDienste fake;
        sauberer_start(o);
        fake.antworte(QStringLiteral("frage_ja_nein"), true);  // load the backup
        fake.antworte(QStringLiteral("frage_ja_nein"), false); // do not start anew
        const dea::lade_ergebnis e = dea::pruefe_dateien();
        QCOMPARE(e.ergebnis, dea::lade_ergebnis::art::unlesbar);
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 2);
        QVERIFY2(fragen.at(0).contains(QStringLiteral("Soll sie geladen werden?")) &&
                     !fragen.at(0).contains(QStringLiteral("Auch die Sicherungskopie")),
                 qPrintable(fragen.at(0)));
        const QString auch = QStringLiteral("Auch die Sicherungskopie \"%1\" ist unlesbar.").arg(o.datei(bak));
        QVERIFY2(fragen.at(1).startsWith(auch) && !fragen.at(1).contains(QStringLiteral("Soll sie geladen werden?")) &&
                     fragen.at(1).contains(QStringLiteral("Sollen die Daten neu aufgebaut werden?")),
                 qPrintable(fragen.at(1)));
        QVERIFY(dea::e_lesefehler_meldung.startsWith(auch));
        QVERIFY(dea::flag_speichern_gesperrt);

        // The start goes on: nothing more is asked, nothing is saved, the damaged main file is
        // kept in its copy and the backup stays.
        zvf::flag_alle_daten_speichern = true;
        dea::lade_alle_daten();
        dea::speichere_alle_daten_neu();
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 2);
        QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".unlesbar-20250308-100000")), kaputt);
        QCOMPARE(o.lies(bak), bak_kaputt);
        QCOMPARE(o.lies(k_daten_datei), bak_kaputt);
    }

    void voller_datentraeger_fragt_nach()
    {
        TestOrdner o;
        guter_satz(o);
        const QByteArray daten = o.lies(k_daten_datei);
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        zvf::k_font_size = 12;
        dea::setze_schreibfehler_fuer_test(k_sterne_datei);
        fake.antworte(QStringLiteral("frage_ja_nein"), true); // try again: the disk is still full
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        QVERIFY(!dea::speichere_alle_daten_neu());
        dea::setze_schreibfehler_fuer_test(QString());
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 2);
        QVERIFY2(fragen.at(0).startsWith(QStringLiteral("Der Datenträger ist voll")) &&
                     fragen.at(0).contains(k_sterne_datei) && fragen.at(0).contains(QStringLiteral("Erneut versuchen?")),
                 qPrintable(fragen.at(0)));
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
        QCOMPARE(fehlerzeile.size(), 2);
        QCOMPARE(o.lies(k_daten_datei), daten);

        // Room made, the same run saves.
        QVERIFY(dea::speichere_alle_daten_neu());
        QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")));
    }

    // A set written before the closing record existed (or by another program) cannot show that a
    // file is whole: a cut main file loads as it is. The first save keeps each file and its backup
    // as found, and makes no backup from them; later saves rotate the backup from their own files.
    void satz_ohne_abschluss_wird_nicht_zur_sicherung()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        const QByteArray ganz = QByteArray(k_daten).replace("\tMission", "\tMission\r\nMSN:4712\tMission");
        const QByteArray abgeschnitten = ganz.left(ganz.indexOf("ZZZ:"));
        o.schreibe(k_daten_datei, abgeschnitten);
        o.schreibe(k_daten_datei + QStringLiteral(".bak"), ganz);
        o.schreibe(k_sterne_datei, "SYS:alt");
        o.schreibe(k_sterne_datei + QStringLiteral(".bak"), "SYS:alt");

        AufzeichnendeDienste fake;
        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        QCOMPARE(dea::lade_alle_daten().ergebnis, dea::lade_ergebnis::art::ok);
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(dea::speichere_alle_daten_neu());
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 0);
        const QString stempel = QStringLiteral(".vor-20250308-100000");
        QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".bak")), ganz);
        QCOMPARE(o.lies(k_daten_datei + stempel), abgeschnitten);
        QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".bak") + stempel), ganz);
        QCOMPARE(o.lies(k_sterne_datei + stempel), QByteArray("SYS:alt"));
        QVERIFY(!inhalt(o, k_daten_datei).isEmpty());

        // The set now ends in closing records: the next save takes its backup from it and keeps no
        // further copies.
        uhr.weiter(60);
        const QByteArray erster = o.lies(k_daten_datei);
        QVERIFY(dea::speichere_alle_daten_neu());
        QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".bak")), erster);
        QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".bak") + stempel), ganz);
        QCOMPARE(dateien_in(o).filter(QStringLiteral(".vor-")).size(), 4);
    }

    // A backup copy that cannot be made stops the save before anything is replaced, and the
    // message says which copy failed and why.
    void sicherungskopie_scheitert_mit_grund()
    {
        TestOrdner o;
        guter_satz(o);
        const QByteArray daten = o.lies(k_daten_datei);
        const QByteArray sicherung = o.lies(k_daten_datei + QStringLiteral(".bak"));
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        zvf::k_font_size = 12;
        dea::setze_schreibfehler_fuer_test(k_daten_datei + QStringLiteral(".bak"));
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        QVERIFY(!dea::speichere_alle_daten_neu());
        dea::setze_schreibfehler_fuer_test(QString());
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen.at(0).contains(k_daten_datei + QStringLiteral(".bak")) &&
                     fragen.at(0).startsWith(QStringLiteral("Der Datenträger ist voll")),
                 qPrintable(fragen.at(0)));
        QCOMPARE(o.lies(k_daten_datei), daten);
        QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".bak")), sicherung);
        QCOMPARE(dateien_in(o).size(), 6);
    }

    // The free space is checked before anything is written against the most the save holds on
    // the disk at once, a block per file: each backup copy replaces its old copy before the next
    // is written, then the new files lie beside the old ones. The message names the first file,
    // in the order of writing, that finds no room, and what was needed and free.
    void zu_wenig_platz_wird_vorher_gemeldet_data()
    {
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<QString>("genannt"); // empty: the save goes through
        QTest::newRow("nichts frei") << qint64(0) << k_sterne_datei + QStringLiteral(".bak");
        QTest::newRow("einige Kilobyte") << qint64(5000) << k_daten_datei;
        QTest::newRow("nicht fuer alle neuen Dateien") << qint64(8192) << k_sonstige_datei;
        QTest::newRow("genug") << qint64(12288) << QString();
    }
    void zu_wenig_platz_wird_vorher_gemeldet()
    {
        QFETCH(qint64, frei);
        QFETCH(QString, genannt);
        TestOrdner o;
        guter_satz(o);
        const QStringList vorher = dateien_in(o);
        const QByteArray daten = o.lies(k_daten_datei);
        AufzeichnendeDienste fake;
        zvf::k_font_size = 12;
        dea::setze_freien_platz_fuer_test(frei);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        const bool gespeichert = dea::speichere_alle_daten_neu();
        dea::setze_freien_platz_fuer_test(-1);
        if (genannt.isEmpty()) {
            QVERIFY(gespeichert);
            QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")));
            return;
        }
        QVERIFY(!gespeichert);
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 1);
        const QString erwartet = QStringLiteral("Der Datenträger ist voll: Die Datei \"%1\" konnte nicht gespeichert "
                                                "werden. Gebraucht werden 12,0 kB für die Dateien und ihre "
                                                "Sicherungskopien, frei sind nur %2.")
                                     .arg(o.datei(genannt), dea::groesse_text(frei));
        QVERIFY2(fragen.at(0).startsWith(erwartet), qPrintable(fragen.at(0)));
        QCOMPARE(dateien_in(o), vorher);
        QCOMPARE(o.lies(k_daten_datei), daten);
    }

    // A save of about 228 kB whose backup copies are there holds little more than its new files
    // at once: each old copy is replaced before the next is written, and the new files are
    // written after. So a disk with 436 kB free takes it, and the need told is that most.
    void platz_fuer_eine_grosse_speicherung_data()
    {
        QTest::addColumn<qint64>("frei"); // 0 or less: what the save needs, less that many bytes
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("436 kB frei") << qint64(436 * 1024) << true;
        QTest::newRow("genau der Bedarf") << qint64(0) << true;
        QTest::newRow("ein Block zu wenig") << qint64(-4096) << false;
    }
    void platz_fuer_eine_grosse_speicherung()
    {
        QFETCH(qint64, frei);
        QFETCH(bool, gespeichert);
        QByteArray daten = k_daten;
        for (int i = 0; i < 3250; ++i)
            daten += "\r\nZZZ:" + QByteArray::number(100000 + i) + QByteArray(56, 'x');
        TestOrdner o;
        guter_satz(o, daten);
        const qint64 hauptdatei = (o.lies(k_daten_datei).size() + 4095) / 4096 * 4096;
        QVERIFY2(hauptdatei > 210 * 1024 && hauptdatei < 228 * 1024, qPrintable(QString::number(hauptdatei)));
        // The new main file has the size of the old one; the two small files a block each.
        const qint64 bedarf = hauptdatei + 2 * 4096;
        if (frei <= 0)
            frei += bedarf;
        const QStringList vorher = dateien_in(o);
        const QByteArray alt = o.lies(k_daten_datei);
        AufzeichnendeDienste fake;
        zvf::k_font_size = 12;
        dea::setze_freien_platz_fuer_test(frei);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        QCOMPARE(dea::speichere_alle_daten_neu(), gespeichert);
        dea::setze_freien_platz_fuer_test(-1);
        QCOMPARE(dateien_in(o), vorher);
        if (gespeichert) {
            QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 0);
            QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")));
            QCOMPARE(o.lies(k_daten_datei + QStringLiteral(".bak")), alt);
            return;
        }
        // The need is at its most with the last new file written.
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 1);
        const QString erwartet = QStringLiteral("Der Datenträger ist voll: Die Datei \"%1\" konnte nicht gespeichert "
                                                "werden. Gebraucht werden %2 für die Dateien und ihre "
                                                "Sicherungskopien, frei sind nur %3.")
                                     .arg(o.datei(k_sonstige_datei), dea::groesse_text(bedarf), dea::groesse_text(frei));
        QVERIFY2(fragen.at(0).startsWith(erwartet), qPrintable(fragen.at(0)));
        QCOMPARE(o.lies(k_daten_datei), alt);
    }

    // Two Korvane on one data folder: after this run had read the files another saved its own
    // state over them (another save id in their closing records, or none from an older version).
    // This run's save asks before it replaces them. Keeping both leaves the other's files as a
    // copy beside this run's; not saving writes nothing. Nobody else wrote: nothing is asked.
    void anderes_korvane_hat_gespeichert_data()
    {
        QTest::addColumn<QString>("anderer_abschluss"); // "-": nobody else saved; empty: no closing record
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("gross");                // a main file far longer than the end that is read
        QTest::newRow("niemand sonst") << "-" << 0 << false;
        QTest::newRow("niemand sonst, große Datei") << "-" << 0 << true;
        QTest::newRow("beide behalten") << "ABS:20250308100500000-2b" << 0 << false;
        QTest::newRow("beide behalten, große Datei") << "ABS:20250308100500000-2b" << 0 << true;
        QTest::newRow("ohne Abschlusssatz, beide behalten") << "" << 0 << false;
        QTest::newRow("nicht speichern") << "ABS:20250308100500000-2b" << 1 << false;
    }
    void anderes_korvane_hat_gespeichert()
    {
        QFETCH(QString, anderer_abschluss);
        QFETCH(int, antwort);
        QFETCH(bool, gross);
        TestUhr uhr(QStringLiteral("2025-03-08 10:10:00"));
        TestOrdner o;
        QByteArray daten = k_daten;
        for (int i = 0; gross && i < 2000; ++i)
            daten += "\r\nZZZ:" + QByteArray::number(100000 + i) + QByteArray(56, 'x');
        guter_satz(o, daten);
        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        QCOMPARE(dea::lade_alle_daten().ergebnis, dea::lade_ergebnis::art::ok);
        zvf::flag_alle_daten_speichern = true;

        const QStringList namen{k_daten_datei, k_sterne_datei, k_sonstige_datei};
        const QHash<QString, QByteArray> fremd =
            anderer_abschluss == u"-" ? QHash<QString, QByteArray>() : anderes_korvane_speichert(o, anderer_abschluss);
        const QStringList vorher = dateien_in(o);
        AufzeichnendeDienste fake;
        fake.antworte(QStringLiteral("warn_dialog"), antwort);
        zvf::k_font_size = 12;
        QVERIFY(dea::speichere_alle_daten_neu());
        const QList<Aufzeichner::aufzeichnung> fragen = fake.aufrufe_von(QStringLiteral("warn_dialog"));
        if (fremd.isEmpty()) {
            QCOMPARE(fragen.size(), 0);
            QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")));
            QCOMPARE(dateien_in(o), vorher);
            return;
        }
        QCOMPARE(fragen.size(), 1);
        const QString meldung = fragen.first().argumente.value(0).toString();
        const QString erklaerung = fragen.first().argumente.value(1).toString();
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Daten wurden inzwischen von einem anderen Korvane gespeichert")),
                 qPrintable(meldung));
        // The time of the other's save is told, in local time, when its closing record holds it.
        const QString gespeichert = QDateTime(QDate(2025, 3, 8), QTime(10, 5), QTimeZone::utc())
                                        .toLocalTime()
                                        .toString(QStringLiteral("'am 'dd.MM.yyyy' um 'HH:mm' Uhr'"));
        if (anderer_abschluss.isEmpty())
            QVERIFY2(!meldung.contains(QStringLiteral("zuletzt am ")), qPrintable(meldung));
        else
            QVERIFY2(meldung.contains(QStringLiteral(", zuletzt ") + gespeichert), qPrintable(meldung));
        const QString endung = QStringLiteral(".anderes-korvane-20250308-101000");
        QVERIFY2(erklaerung.contains(endung), qPrintable(erklaerung));
        QCOMPARE(fragen.first().argumente.value(2).toStringList(),
                 (QStringList{QStringLiteral("Beide behalten"), QStringLiteral("Nicht speichern")}));
        QCOMPARE(fragen.first().argumente.value(3).toInt(), 1); // Escape and the close box: not saved

        if (antwort == 1) {
            QCOMPARE(dateien_in(o), vorher);
            for (const QString& name : namen)
                QCOMPARE(o.lies(name), fremd.value(name));
            return;
        }
        QStringList danach = vorher;
        for (const QString& name : namen) {
            QCOMPARE(o.lies(name + endung), fremd.value(name));
            danach << name + endung;
        }
        danach.sort();
        QCOMPARE(dateien_in(o), danach);
        QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")));
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);

        // The files are this run's own now: the next save asks nothing and keeps no copy.
        uhr.weiter(60);
        zvf::k_font_size = 13;
        QVERIFY(dea::speichere_alle_daten_neu());
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), 1);
        QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:13")));
        QCOMPARE(dateien_in(o), danach);
    }

    // The copy of the other's files cannot be made (a full disk): nothing is replaced, the user
    // is told which copy failed and why and may try again, and is asked again then.
    void anderes_korvane_kopie_scheitert()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:10:00"));
        TestOrdner o;
        guter_satz(o);
        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        dea::lade_alle_daten();
        zvf::flag_alle_daten_speichern = true;
        const QHash<QString, QByteArray> fremd = anderes_korvane_speichert(o, QStringLiteral("ABS:20250308100500000-2b"));
        const QStringList vorher = dateien_in(o);
        AufzeichnendeDienste fake;
        fake.antworte(QStringLiteral("warn_dialog"), 0);
        fake.antworte(QStringLiteral("frage_ja_nein"), true); // try again: the disk is still full
        fake.antworte(QStringLiteral("warn_dialog"), 0);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        dea::setze_schreibfehler_fuer_test(QStringLiteral(".anderes-korvane-"));
        QVERIFY(!dea::speichere_alle_daten_neu());
        dea::setze_schreibfehler_fuer_test(QString());
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), 2);
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 2);
        QVERIFY2(fragen.at(0).startsWith(QStringLiteral("Der Datenträger ist voll: Die Datei \"%1.anderes-korvane-")
                                             .arg(o.datei(k_daten_datei)))
                     && fragen.at(0).contains(QStringLiteral("Erneut versuchen?")),
                 qPrintable(fragen.at(0)));
        QCOMPARE(dateien_in(o), vorher);
        for (auto it = fremd.cbegin(); it != fremd.cend(); ++it)
            QCOMPARE(o.lies(it.key()), it.value());
    }

    // A data folder that cannot be made is named with the reason, before any file is tried; the
    // user may try again, and nothing is written.
    void datenordner_laesst_sich_nicht_anlegen()
    {
        TestOrdner o;
        sauberer_start(o);
        o.schreibe(QStringLiteral("Daten"), "eine Datei, wo der Ordner hin soll");
        dea::daten_pfad = o.datei(QStringLiteral("Daten/Korvane/VYK_Daten.txt"));
        dea::sternen_systeme_pfad = o.datei(QStringLiteral("Daten/Korvane/VYK_Sternensysteme.txt"));
        zvf::flag_alle_daten_speichern = true;
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        QVERIFY(!dea::speichere_alle_daten_neu());
        QCOMPARE(fehlerzeile.size(), 1);
        const QString zeile = fehlerzeile.at(0).at(0).toString();
        QVERIFY2(zeile.contains(QStringLiteral("lässt sich nicht anlegen")) &&
                     zeile.contains(QStringLiteral("ist eine Datei, kein Ordner")),
                 qPrintable(zeile));
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 1);
        QVERIFY(fragen.at(0).contains(QStringLiteral("Erneut versuchen?")));
        QCOMPARE(o.lies(QStringLiteral("Daten")), QByteArray("eine Datei, wo der Ordner hin soll"));
    }

    void feindliche_einstellungswerte_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Fensterbreite") << "WDW:5000\t0\t-9223372036854775808\t0;1\t1\t1\t1";
        QTest::newRow("Tickzeit kleinste Zahl") << "TKS:-9223372036854775808";
        QTest::newRow("Tickzeit zu lang") << "TKS:-99999999999999999999";
        QTest::newRow("Routenoption gross") << "ROI:0:3\t4:9223372036854775807";
        QTest::newRow("Routenoption Exponent") << "ROI:4:3e150";
        QTest::newRow("Verkaufsmultiplikator") << "MPL:1e300";
        QTest::newRow("Schriftgroesse") << "FNT:1e300";
    }
    void feindliche_einstellungswerte()
    {
        QFETCH(QString, zeile);
        TestOrdner o;
        sauberer_start(o);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString tag = zeile.left(3);
        const QString wert = zeile.mid(4);
        const qint64 abstand = zvf::w_min_abst_rs_nxt_wp;
        const qint64 schrift = zvf::k_font_size;
        if (!dea::einstellungs_satz_lesen(tag, wert))
            QVERIFY(dea::einstellung_beim_laden(tag, wert));
        QCOMPARE(fehlerzeile.size(), 1);
        QVERIFY2(texte(fehlerzeile).first().contains(tag), qPrintable(texte(fehlerzeile).first()));
        // Each takes its default.
        QCOMPARE(zvf::w_min_abst_rs_nxt_wp, abstand);
        QCOMPARE(ticks, QList<qint64>());
        QCOMPARE(zvf::k_font_size, schrift);
        QVERIFY(zvf::e_verk_multipl.isEmpty());
        for (const auto& f : std::as_const(Grund_funktionen::cl_fenster_daten))
            QVERIFY(f && f->width >= 0 && f->width <= 1000000);
    }

    // A star-systems file with more than one faction table (a damaged or joined file; the
    // program writes one): a later table adds to the first, renumbering what clashes, so every
    // system keeps its controlling faction and its factions through a save and the next load,
    // and the file then written is written alike again.
    void mehrere_fraktionstabellen_data()
    {
        QTest::addColumn<QByteArray>("sterne");
        QTest::addColumn<QStringList>("systeme"); // "system: controlling faction | factions"
        QTest::newRow("zweite Tabelle mit eigener Nummer")
            << QByteArray("AFN:8\x07" "F\t9\x07" "G\r\n"
                          "STS:Sol\tSID:10477373803\tSFR:8\tFRN:8\tFRN:9\r\n"
                          "AFN:1\x07" "H\r\n"
                          "STS:Achenar\tSID:164098653\tSFR:1\tFRN:1")
            << QStringList{QStringLiteral("Sol: F | F, G"), QStringLiteral("Achenar: H | H")};
        // The second table gives 1 and 2 to other names, and 1 twice (the first counts); it
        // knows B by another number and in small letters; the number 7 it does not name means
        // what the first table said.
        QTest::newRow("Nummern anders vergeben")
            << QByteArray("AFN:1\x07" "A\t2\x07" "B\t7\x07" "E\r\n"
                          "STS:Eins\tSID:1\tSFR:1\tFRN:1\tFRN:2\r\n"
                          "AFN:1\x07" "C\t5\x07" "b\t2\x07" "D\t1\x07" "X\r\n"
                          "STS:Zwei\tSID:2\tSFR:1\tFRN:1\tFRN:5\tFRN:2\tFRN:7\r\n"
                          "STS:Drei\tSID:3\tSFR:5\tFRN:5")
            << QStringList{QStringLiteral("Eins: A | A, B"), QStringLiteral("Zwei: C | C, B, D, E"),
                           QStringLiteral("Drei: B | B")};
    }
    void mehrere_fraktionstabellen()
    {
        QFETCH(QByteArray, sterne);
        QFETCH(QStringList, systeme);
        TestOrdner o;
        o.schreibe(k_daten_datei, k_daten);
        o.schreibe(k_sterne_datei, sterne);
        const auto gelesen = [] {
            QStringList zeilen;
            for (const auto& s : std::as_const(Grund_funktionen::Systeme)) {
                QStringList namen;
                for (const auto& f : s->c_fraktionen)
                    namen << f->name();
                zeilen << s->e_name + QStringLiteral(": ") + s->e_system_fraktion + QStringLiteral(" | ")
                              + namen.join(QStringLiteral(", "));
            }
            return zeilen;
        };
        QString geschrieben;
        for (int lauf = 0; lauf < 3; ++lauf) {
            sauberer_start(o);
            dea::register_sicherung sicherung;
            dea::sternsysteme_anbinden();
            QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
            QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
            QCOMPARE(dea::lade_alle_daten().ergebnis, dea::lade_ergebnis::art::ok);
            QCOMPARE(gelesen(), systeme);
            QCOMPARE(texte(fehlerzeile), QStringList());
            zvf::flag_alle_daten_speichern = true;
            QVERIFY(dea::speichere_alle_daten_neu());
            const QString text = inhalt(o, k_sterne_datei);
            QCOMPARE(text.count(QStringLiteral("AFN:")), 1);
            if (lauf > 0)
                QCOMPARE(text, geschrieben);
            geschrieben = text;
        }
    }

    void fenstersatz_hat_eine_obergrenze()
    {
        TestOrdner o;
        sauberer_start(o);
        QStringList eintraege(200000, QStringLiteral("1\t1\t1\t1"));
        dea::lese_fenster_daten(eintraege.join(QLatin1Char(';')));
        QVERIFY(Grund_funktionen::cl_fenster_daten.size() <= 64);
    }
};

QTEST_GUILESS_MAIN(tst_datensicherheit)
#include "tst_datensicherheit.moc"
