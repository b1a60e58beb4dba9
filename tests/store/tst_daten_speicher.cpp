/*
 * Runs the store through whole program starts and ends: `checke_dateien` inspects the folder and
 * reads settings, `lade_alle_daten` reads the records, `speichere_alle_daten_neu` writes the
 * files. `sauberer_start` stands for a fresh process, so what a later step knows must come from
 * disk. Readers and writers are registered per record tag, block or file, and the slots register
 * small lambdas to watch which one is called and with what. Two flags govern saving:
 * `flag_alle_daten_speichern` must be set before anything is written, and
 * `flag_speichern_gesperrt` blocks it after unreadable data.
 */
#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/textdaten.h"
#include "exploration/bio_referenz.h"
#include "speicher_test_hilfe.h"
#include "store/speicher_intern.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

using namespace korvane_test;
using namespace speicher_test;

namespace {

// The smallest header the slots load: version, font size 9, and a percentage that is read as a
// factor, 60 becoming 0.6. It has no trailing line end, so users add "\r\n" before further
// records. It is three lines long, which the line number expected in
// `fehler_eines_satzes_nennt_die_zeile` depends on.
const QByteArray k_kopf = "VRS:157\r\nFNT:9\r\nMMP:60\t1";

// Commander records and records of a newer version, none of which this store reads itself.
const QByteArray k_fremde_saetze = "CDR:1\tCmdr Eins\tF1\r\nCLT:1\t20250305120000\r\nZZZ:ein neuer Satz\r\n"
                                   "FLS:Journal.2025-03-05T120000.01.log\t123\r\nMSN:4711\tMission";

// A data file's text without its closing record.
QByteArray ohne_abschluss(const QByteArray& text)
{
    // Saved files end in a closing record that the registered writers do not produce. Taking it
    // off allows a comparison with exactly what the writer returned.
    return dea::rahmen_abnehmen(QString::fromUtf8(text)).text.toUtf8();
}

// Lists the files directly in the folder and not those in subfolders. Sorting makes two listings
// comparable, so a stray backup, marker or temporary file shows up as a difference.
QStringList dateien_in(const TestOrdner& o)
{
    QStringList namen = QDir(o.pfad()).entryList(QDir::Files);
    namen.sort();
    return namen;
}

}

// The main data file's frame, loading and saving everything, and the rule that files which
// could not be read are never saved over.
class tst_daten_speicher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    void fremde_saetze_werden_unveraendert_zurueckgeschrieben()
    {
        TestOrdner o;
        sauberer_start(o);
        // The text goes in without any file, so this covers the parser and the writer alone. The
        // five records have no reader here and must come out as one block, in the same order and
        // with the same bytes.
        dea::import_aller_daten(QString::fromUtf8(k_kopf + "\r\n\r\n" + k_fremde_saetze));
        const QString geschrieben = dea::export_aller_daten();
        QVERIFY(geschrieben.contains(QString::fromUtf8("\r\n" + k_fremde_saetze + "\r\n")));
        QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.6);
        // Settings of the start-up check are not kept twice: the writer writes them anew.
        QCOMPARE(geschrieben.count(QStringLiteral("FNT:")), 1);

        // After the reset, everything in the second export has to stem from the first one.
        // Equality means that repeated loading and saving settles at once: nothing is added, lost
        // or reordered from one run to the next.
        sauberer_start(o);
        dea::import_aller_daten(geschrieben);
        QCOMPARE(dea::export_aller_daten(), geschrieben);
    }

    void lf_zeilenenden_werden_gelesen()
    {
        TestOrdner o;
        QByteArray text = k_kopf + "\r\n" + k_fremde_saetze;
        // Header and records now have bare LF ends, as after editing in another program. The
        // star-systems file is written as well, because a main file without it counts as damaged.
        text.replace("\r\n", "\n");
        o.schreibe(QStringLiteral("VYK_Daten.txt"), text);
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x");
        sauberer_start(o);
        // False means that this is not a first start. The check already takes in the settings, so
        // font size and version are known before the records are loaded.
        QVERIFY(!dea::checke_dateien());
        QCOMPARE(zvf::k_font_size, qint64(9));
        QCOMPARE(zvf::w_daten_version, qint64(157));
        dea::lade_alle_daten();
        QVERIFY(!zvf::flag_erster_start);
        QCOMPARE(dea::cl_unbekannte_zeilen.size(), 5);
        QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.6);
    }

    void leere_bloecke_lassen_leere_zeilen()
    {
        TestOrdner o;
        sauberer_start(o);
        const QString text = dea::export_aller_daten();
        // With no writers registered for missions or colonisation, the text still closes with an
        // empty line.
        QVERIFY(text.endsWith(QStringLiteral("WFM:2;0\t0\t0\r\n\r\n")));
        dea::register_sicherung sicherung;
        dea::block_schreiber_eintragen(dea::daten_block::aktive_missionen, [] { return QStringLiteral("MSN:1"); });
        dea::block_schreiber_eintragen(dea::daten_block::beendete_missionen, [] { return QStringLiteral("MSN:2"); });
        // This writer is registered but returns nothing. Its line stays in the text all the same:
        // three line ends now precede MSN:1, where the text without these blocks closed with two.
        // Dropping empty blocks would change the layout of the file.
        dea::block_schreiber_eintragen(dea::daten_block::kolonisation, [] { return QString(); });
        QVERIFY(dea::export_aller_daten().endsWith(QStringLiteral("\r\n\r\n\r\nMSN:1\r\nMSN:2")));
    }

    void verteiler_und_befehlshaber_schritt()
    {
        dea::register_sicherung sicherung;
        TestOrdner o;
        sauberer_start(o);
        QStringList gelesen;
        // Notes tag, commander index, voucher group and the rest of the record in one string.
        // "KUC@0/0 TME:2" therefore means that the reader was called with index 0, group 0 and the
        // text after the first colon. An entry that is absent from the list means the dispatcher
        // held the record back.
        const auto merke = [&](const QString& tag, const QString& rest, const QString&, dea::lese_zustand& z) {
            gelesen << tag + QLatin1Char('@') + QString::number(z.cmdr_index) + QLatin1Char('/') +
                           QString::number(z.gutschein_gruppe) + QLatin1Char(' ') + rest;
        };
        const auto befehlshaber = dea::daten_block::befehlshaber;
        // Number 3 is the one known commander, at index 0; other numbers and all names give -1 for
        // not found. The reader for CDR below sets the same pair, so the lookup and the state
        // agree.
        dea::befehlshaber_suche_eintragen({.nach_nummer = [](qint64 id) { return id == 3 ? qint64(0) : qint64(-1); },
                                           .nach_name = [](const QString&) { return qint64(-1); }});
        dea::satz_leser_eintragen(QStringLiteral("CDR"), befehlshaber,
                                  [&](const QString& t, const QString& r, const QString& l, dea::lese_zustand& z) {
                                      z.cmdr_index = 0;
                                      z.cmdr_id = 3;
                                      // A new commander starts without a voucher group. The
                                      // following KUC must therefore be held back until a CKC has
                                      // opened a group.
                                      z.gutschein_gruppe = -1;
                                      merke(t, r, l, z);
                                  });
        // Opens group 0. Records with the tag KUC carry no commander number of their own and
        // depend on this state, so their place in the file decides whom they belong to.
        dea::satz_leser_eintragen(QStringLiteral("CKC"), befehlshaber,
                                  [&](const QString& t, const QString& r, const QString& l, dea::lese_zustand& z) {
                                      z.gutschein_gruppe = 0;
                                      merke(t, r, l, z);
                                  });
        dea::satz_leser_eintragen(QStringLiteral("KUC"), befehlshaber, merke);
        dea::satz_leser_eintragen(QStringLiteral("CST"), befehlshaber, merke);
        dea::import_aller_daten(QStringLiteral("CDR:3\tEins\r\n"
                                               "KUC:TME:1\r\n"       // no voucher group yet
                                               "ckc:3\tgruppe\r\n"   // lower-case tag
                                               "KUC:TME:2\r\n"
                                               "CST:9\tfremd\r\n"    // unknown commander: ends the group
                                               "KUC:TME:3\r\n"
                                               "CST\r\n"             // no rest
                                               "CST:3\tStatistik"));
        // Of eight records four arrive. TME:1 comes before a group exists, CST:9 names an unknown
        // commander, TME:3 follows after that has closed the group, and the bare CST has no
        // content. The lower-case "ckc" reaches its reader as CKC. The last entry shows group -1,
        // so the closed group does not come back with the next known commander.
        QCOMPARE(gelesen, (QStringList{QStringLiteral("CDR@0/-1 3\tEins"), QStringLiteral("CKC@0/0 3\tgruppe"),
                                       QStringLiteral("KUC@0/0 TME:2"), QStringLiteral("CST@0/-1 3\tStatistik")}));
        // The four held-back records have registered tags. They are not treated as unknown lines,
        // so they will not be written back either.
        QVERIFY(dea::cl_unbekannte_zeilen.isEmpty());
    }

    void erster_start_nur_ohne_beide_dateien()
    {
        AufzeichnendeDienste fake;
        TestOrdner o;
        sauberer_start(o);
        // True stands for a first start: both files are absent, which is a normal state and must
        // not lead to a question.
        QVERIFY(dea::checke_dateien());
        dea::lade_alle_daten();
        QVERIFY(zvf::flag_erster_start);
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 0);
        // A main data file whose version record follows an empty line is a folder of this
        // program, not a first start.
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x");
        // The tag is in lower case and an empty line precedes it; both are accepted, and the font
        // size 7 shows that the settings after it were read. Compare the row "ohne Versionssatz"
        // below, where another record in front of the version makes the file unreadable.
        o.schreibe(QStringLiteral("VYK_Daten.txt"), "\r\nvrs:157\r\nFNT:7");
        QVERIFY(!dea::checke_dateien());
        QCOMPARE(zvf::k_font_size, qint64(7));
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 0);
    }

    void sternendatei_ohne_systeme_laedt_die_daten()
    {
        TestOrdner o;
        // No system kept: the star-systems file holds its closing record alone.
        o.schreibe(QStringLiteral("VYK_Daten.txt"), k_kopf + "\r\n" + k_fremde_saetze + "\r\nABS:7");
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "ABS:7");
        sauberer_start(o);
        // Called without `checke_dateien` before it, so loading has to reach the same verdict on
        // the files by itself.
        dea::lade_alle_daten();
        QVERIFY(!zvf::flag_erster_start);
        // Five, not six: the closing record of the main file belongs to the frame and must not end
        // up among the unknown lines, or the next save would write it back as data.
        QCOMPARE(dea::cl_unbekannte_zeilen.size(), 5);
    }

    void unlesbare_datei_bleibt_unberuehrt_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("mit_sternen");
        QTest::addColumn<QString>("in_meldung");
        QTest::newRow("abgeschnitten mit Nullbytes")
            << (k_kopf + "\r\nCDR:1\tEins" + QByteArray(64, '\0')) << true << QStringLiteral("Nullbytes");
        QTest::newRow("kein UTF-8") << (k_kopf + "\r\nGFN:\xff\xfe") << true << QStringLiteral("UTF-8");
        QTest::newRow("Sternendatei fehlt") << (k_kopf + "\r\n" + k_fremde_saetze) << false
                                            << QStringLiteral("VYK_Sternensysteme.txt");
        QTest::newRow("ohne Versionssatz") << QByteArray("WDW:1\t2\t3\t4\r\nVRS:157") << true << QStringLiteral("Zeile 1");
    }
    void unlesbare_datei_bleibt_unberuehrt()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, mit_sternen);
        QFETCH(QString, in_meldung);
        AufzeichnendeDienste fake;
        TestOrdner o;
        o.schreibe(QStringLiteral("VYK_Daten.txt"), daten);
        if (mit_sternen)
            o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        // Taken before the first call, so a copy, marker or backup made by any later step would
        // make the final comparison fail.
        const QStringList vorher = dateien_in(o);
        sauberer_start(o);
        // The user declines to start anew. The result is then neither a first start nor a load but
        // a locked store, which the next two checks confirm.
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        QVERIFY(!dea::checke_dateien());
        QVERIFY(dea::flag_speichern_gesperrt);
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        // The check may ask once and not for each file it looks at. The size is compared first
        // because `first()` on an empty list is not allowed.
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen.first().contains(in_meldung), qPrintable(fragen.first()));
        QVERIFY(fragen.first().contains(QStringLiteral("konnte nicht gelesen werden")) ||
                fragen.first().contains(QStringLiteral("fehlt")));

        // The program runs on and ends: the start sequence arms saving, the end saves.
        zvf::flag_alle_daten_speichern = true;
        dea::lade_alle_daten();
        // Saving is armed at this point, so the lock alone keeps the file from being replaced by
        // an almost empty one. Content and folder listing must both be as before the start.
        dea::speichere_alle_daten_neu();
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), daten);
        QCOMPARE(dateien_in(o), vorher);
    }

    void neu_beginnen_behaelt_eine_kopie()
    {
        AufzeichnendeDienste fake;
        // With the clock fixed, the suffix of the copies is known in advance: the day, a hyphen
        // and the time, without separators inside.
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        const QByteArray kaputt = k_kopf + QByteArray(8, '\0');
        o.schreibe(QStringLiteral("VYK_Daten.txt"), kaputt);
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        sauberer_start(o);
        fake.antworte(QStringLiteral("frage_ja_nein"), true);
        // Agreeing turns the damaged folder into a first start and lifts the lock. Both files are
        // set aside under the same suffix, including the star-systems file, which was not the
        // damaged one, since the two belong together.
        QVERIFY(dea::checke_dateien());
        QVERIFY(!dea::flag_speichern_gesperrt);
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt.unlesbar-20250308-100000")), kaputt);
        QCOMPARE(o.lies(QStringLiteral("VYK_Sternensysteme.txt.unlesbar-20250308-100000")), QByteArray("SYS:alt"));
        zvf::flag_alle_daten_speichern = true;
        // Nothing from the damaged file is needed for this save. It writes a new file that opens
        // with the current version record, while the damaged bytes remain available in the copy.
        dea::speichere_alle_daten_neu();
        QVERIFY(o.lies(QStringLiteral("VYK_Daten.txt")).startsWith("VRS:157\r\n"));
    }

    // One record that cannot be read is skipped and named; the file still loads and saving
    // writes the record back as it stood.
    void fehler_eines_satzes_nennt_die_zeile()
    {
        AufzeichnendeDienste fake;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(),
                          &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        const QByteArray daten = k_kopf + "\r\n" + k_fremde_saetze;
        o.schreibe(QStringLiteral("VYK_Daten.txt"), daten);
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        dea::register_sicherung sicherung;
        sauberer_start(o);
        // Stands in for a reader that meets a record with a field missing. The exception must stop
        // at this record and not end the load.
        dea::satz_leser_eintragen(QStringLiteral("MSN"), dea::daten_block::aktive_missionen,
                                  [](const QString&, const QString&, const QString&, dea::lese_zustand&) {
                                      throw std::out_of_range("Feld fehlt");
                                  });
        // Records read are written back by their block: no mission is open.
        dea::block_schreiber_eintragen(dea::daten_block::aktive_missionen, [] { return QString(); });
        QVERIFY(!dea::checke_dateien());
        zvf::flag_alle_daten_speichern = true;
        dea::lade_alle_daten();
        QVERIFY(!zvf::flag_erster_start);
        QVERIFY(!dea::flag_speichern_gesperrt);
        QVERIFY(fake.texte(QStringLiteral("frage_ja_nein")).isEmpty());
        QCOMPARE(fehler.size(), 1);
        const QString meldung = fehler.at(0).at(0).toString();
        QVERIFY2(meldung.contains(QStringLiteral("\"MSN\"")) && meldung.contains(QStringLiteral("Zeile 8")) &&
                     meldung.contains(QStringLiteral("Feld fehlt")),
                 qPrintable(meldung));
        dea::speichere_alle_daten_neu();
        // The block writer returns nothing, so the record can only have come from the lines kept
        // because they could not be read. Without that, a reading error would turn into lost data
        // at the next save.
        QVERIFY(o.lies(QStringLiteral("VYK_Daten.txt")).contains("\r\nMSN:4711\tMission"));
    }

    // A save that fails on a full disk asks whether to try again and says what is on the disk:
    // the files of the last save, unchanged; or, where no save has written any yet (a first
    // start), that nothing is saved and the next start reads the journals again.
    void fehlgeschlagenes_speichern_sagt_was_bleibt_data()
    {
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("stand");
        // The closing sentence depends on whether files from an earlier save exist. Claiming
        // unchanged files on a first start would be false, so each case has its own text.
        QTest::newRow("Dateien des letzten Speicherns")
            << true << QStringLiteral("Die zuletzt gespeicherten Dateien sind unverändert. Erneut versuchen?");
        QTest::newRow("erster Start, noch nichts gespeichert")
            << false
            << QStringLiteral("Es wurde noch nichts gespeichert; ohne Speichern werden die Journale beim nächsten "
                              "Start erneut eingelesen. Erneut versuchen?");
    }
    void fehlgeschlagenes_speichern_sagt_was_bleibt()
    {
        QFETCH(bool, gespeichert);
        QFETCH(QString, stand);
        AufzeichnendeDienste fake;
        TestOrdner o;
        const QByteArray alt = k_kopf + "\r\n" + k_fremde_saetze;
        if (gespeichert) {
            o.schreibe(QStringLiteral("VYK_Daten.txt"), alt);
            o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        }
        sauberer_start(o);
        // With files present the check returns false, without them true, hence the negation.
        // Loading follows only in the first case.
        QCOMPARE(dea::checke_dateien(), !gespeichert);
        if (gespeichert)
            dea::lade_alle_daten();
        zvf::flag_alle_daten_speichern = true;
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Daten.txt"));
        // No answer is prepared for the question whether to try again, and the single question
        // below shows that this counts as no. The save then reports failure to its caller.
        QVERIFY(!dea::speichere_alle_daten_neu());
        dea::setze_schreibfehler_fuer_test(QString());
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen.first().startsWith(QStringLiteral("Der Datenträger ist voll")), qPrintable(fragen.first()));
        QVERIFY2(fragen.first().endsWith(QStringLiteral("\n\n") + stand), qPrintable(fragen.first()));
        // After a failed first save no main file may exist. A partial one would be taken for real
        // data at the next start and keep the journals from being read again.
        QCOMPARE(QFileInfo::exists(o.datei(QStringLiteral("VYK_Daten.txt"))), gespeichert);
        if (gespeichert)
            QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), alt);
    }

    void unterbrochenes_speichern_behaelt_die_alte_datei()
    {
        AufzeichnendeDienste fake;
        TestOrdner o;
        const QByteArray alt = k_kopf + "\r\n" + k_fremde_saetze;
        o.schreibe(QStringLiteral("VYK_Daten.txt"), alt);
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:alt");
        sauberer_start(o);
        QVERIFY(!dea::checke_dateien());
        dea::lade_alle_daten();
        // Changed from the 9 in the file, so the later save can be told apart from the old version
        // by this number.
        zvf::k_font_size = 12;
        zvf::flag_alle_daten_speichern = true;
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Daten.txt"));
        // Saving remains armed after the failure: the second call below writes without the flag
        // being set again.
        dea::speichere_alle_daten_neu();
        dea::setze_schreibfehler_fuer_test(QString());
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), alt);
        // `value(0)` gives an empty string if no question was asked, so the test then fails at
        // this comparison instead of reading past the end of the list.
        QVERIFY(fake.texte(QStringLiteral("frage_ja_nein")).value(0).startsWith(QStringLiteral("Der Datenträger ist voll")));

        // The next save goes through and keeps the previous version beside it; the file has no
        // closing record, so it is kept as found rather than as the backup.
        dea::speichere_alle_daten_neu();
        QVERIFY(o.lies(QStringLiteral("VYK_Daten.txt")).contains("FNT:12"));
        // The suffix holds a time that is not fixed in this slot, so the copy is found by pattern.
        // There must be exactly one, and no .bak file beside it: that name is reserved for
        // versions with a closing record, whose completeness can be checked.
        const QStringList kopien = QDir(o.pfad()).entryList({QStringLiteral("VYK_Daten.txt.vor-*")}, QDir::Files);
        QCOMPARE(kopien.size(), 1);
        QCOMPARE(o.lies(kopien.first()), alt);
        QVERIFY(!QFileInfo::exists(o.datei(QStringLiteral("VYK_Daten.txt.bak"))));
    }

    void speichern_nur_wenn_scharf()
    {
        TestOrdner o;
        sauberer_start(o);
        o.schreibe(QStringLiteral("VYK_Routen.txt"), "RTE:alt");
        // Not armed yet, so the call must leave the folder with just the file placed there by
        // hand.
        dea::speichere_alle_daten_neu();
        QCOMPARE(dateien_in(o), QStringList{QStringLiteral("VYK_Routen.txt")});

        zvf::flag_alle_daten_speichern = true;
        bool routen = false;
        dea::register_sicherung sicherung;
        // `hat_daten` is asked at the time of saving and `routen` is captured by reference, so
        // changing the variable further down is enough to change the answer. The lambda refers to
        // a local, so it must not stay registered after the slot ends.
        dea::datei_eintragen(dea::daten_datei::routen, {.schreiben = [] { return QStringLiteral("RTE:neu"); },
                                                        .hat_daten = [&] { return routen; }});
        dea::speichere_alle_daten_neu();
        // With no route at all the routes file keeps its old routes.
        QCOMPARE(o.lies(QStringLiteral("VYK_Routen.txt")), QByteArray("RTE:alt"));
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("VYK_Daten.txt"))));
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("VYK_Sternensysteme.txt"))));
        routen = true;
        // Now that routes exist, the same call replaces the old file. The flag is not set again,
        // so a successful save does not disarm saving either.
        dea::speichere_alle_daten_neu();
        QCOMPARE(ohne_abschluss(o.lies(QStringLiteral("VYK_Routen.txt"))), QByteArray("RTE:neu"));
    }

    void geloeschte_routen_kommen_nicht_wieder()
    {
        TestOrdner o;
        o.schreibe(QStringLiteral("VYK_Daten.txt"), k_kopf);
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x");
        o.schreibe(QStringLiteral("VYK_Routen.txt"), "RTE:alt");
        dea::register_sicherung sicherung;
        sauberer_start(o);
        QStringList routen;
        // Reader, writer and `hat_daten` share the local list, so the slot sees what was loaded
        // and can delete it as a user would.
        dea::datei_eintragen(dea::daten_datei::routen,
                             {.lesen = [&](const QString& t) { routen = {t}; },
                              .schreiben = [&] { return routen.join(QStringLiteral("\r\n")); },
                              .hat_daten = [&] { return !routen.isEmpty(); }});
        // This load is what separates the case from `speichern_nur_wenn_scharf`. There the routes
        // file had not been read, and an empty list proves nothing about it. Here its content was
        // in memory, so an empty list afterwards means that the user removed the routes.
        dea::lade_alle_daten();
        QCOMPARE(routen, QStringList{QStringLiteral("RTE:alt")});
        routen.clear(); // the user deletes the last route
        zvf::flag_alle_daten_speichern = true;
        dea::speichere_alle_daten_neu();
        // The file is written although `hat_daten` says no. Keeping the old content, as in the
        // slot before, would bring the deleted route back at the next start.
        QCOMPARE(ohne_abschluss(o.lies(QStringLiteral("VYK_Routen.txt"))), QByteArray());
    }

    // The shipped bio file is merged once: the program folder is not written to (a normal
    // install cannot), a marker in the data folder remembers what was merged, and a changed
    // shipped file is merged again. The user's file is read first, the shipped one over it by the
    // reader that only adds. Missing genus distances are told in a caution dialog with "Weiter"
    // at the check itself, not on the error line, where the next text would cover them.
    void zusammengefuehrte_bio_datei_wird_einmal_uebernommen()
    {
        dea::register_sicherung sicherung;
        AufzeichnendeDienste fake;
        TestOrdner o;
        sauberer_start(o);
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        zvf::e_sonderdaten_extra_pfad = o.schreibe(QStringLiteral("prg/VYK_bio_Daten.txt"), "BIO:1");
        zvf::e_sonderdaten_bak_pfad = o.datei(QStringLiteral("prg/VYK_bio_Daten.bak"));
        QStringList gemischt;
        // Both ways of reading go into one list, the adding one with a prefix. The list thus shows
        // which function was used as well as the order: the user's text first, then the shipped
        // one. In the reverse order the function that only adds could not protect what the user
        // changed.
        dea::datei_eintragen(dea::daten_datei::sonstige_daten,
                             {.lesen = [&](const QString& t) { gemischt << t; },
                              .schreiben = [] { return QStringLiteral("BIO:eigen"); },
                              .ergaenzen = [&](const QString& t) { gemischt << QStringLiteral("ergänzt ") + t; }});
        dea::datei_eintragen(dea::daten_datei::sternensysteme,
                             {.lesen = [](const QString&) {}, .schreiben = [] { return QStringLiteral("SYS:x"); }});
        o.schreibe(QStringLiteral("VYK_Daten.txt"), k_kopf);
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x");
        o.schreibe(QStringLiteral("VYK_sonstige_Daten.txt"), "BIO:eigen");
        // A value that none of the files contains. Finding it unchanged after the check shows that
        // merging did not alter this version number.
        zvf::w_version_zusatzdaten = 123;
        QVERIFY(!dea::checke_dateien());
        QCOMPARE(gemischt, (QStringList{QStringLiteral("BIO:eigen"), QStringLiteral("ergänzt BIO:1")}));
        QCOMPARE(zvf::w_version_zusatzdaten, qint64(123));
        // Tells the later save that a shipped file was merged in this run. It is gone again after
        // the save, once the marker is written.
        QVERIFY(zvf::flag_sonderdaten_gefunden);
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), 0);
        QCOMPARE(fehler.size(), 0);
        // The stub records hold no distances, so one notice is due. It has to come as a dialog of
        // the warning kind, with neither an entry on the error line nor the older kind of warning
        // dialog.
        const auto hinweise = fake.aufrufe_von(QStringLiteral("hinweis_weiter"));
        QCOMPARE(hinweise.size(), 1);
        QCOMPARE(hinweise.front().argumente,
                 (QVariantList{QStringLiteral("Keine Entfernungen für biologische Daten gefunden."),
                               QStringLiteral("Es können im Kompassfenster keine Entfernungen angezeigt werden. Im "
                                              "Programmordner die Datei VYK_bio_Daten.bak in VYK_bio_Daten.txt "
                                              "umbenenen und dann neu starten."),
                               int(plattform_dienste::hinweis_art::warnung)}));

        zvf::flag_alle_daten_speichern = true;
        dea::speichere_alle_daten_neu();
        // The shipped file must keep its content and must not be renamed, as its folder may be
        // read-only. The record of the merge is a file in the data folder instead.
        QCOMPARE(o.lies(QStringLiteral("prg/VYK_bio_Daten.txt")), QByteArray("BIO:1"));
        QVERIFY(!QFileInfo::exists(zvf::e_sonderdaten_bak_pfad));
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("VYK_bio_Daten.zusammengefuehrt"))));
        QVERIFY(!zvf::flag_sonderdaten_gefunden);

        gemischt.clear();
        // The same shipped file is still there, but the marker accounts for it. One text is read
        // and the flag stays off, so nothing more is due at the next save.
        QVERIFY(!dea::checke_dateien());
        QCOMPARE(gemischt.size(), 1); // the user's file alone
        QVERIFY(gemischt.front().startsWith(QStringLiteral("BIO:eigen")));
        QVERIFY(!zvf::flag_sonderdaten_gefunden);

        // The new content has the same length as the old and differs in one character. A marker
        // that remembered only the size would miss this change.
        o.schreibe(QStringLiteral("prg/VYK_bio_Daten.txt"), "BIO:2");
        gemischt.clear();
        QVERIFY(!dea::checke_dateien());
        QCOMPARE(gemischt.size(), 2);
        QVERIFY(gemischt.front().startsWith(QStringLiteral("BIO:eigen")));
        QCOMPARE(gemischt.back(), QStringLiteral("ergänzt BIO:2"));
    }

    // The start checks the folder beside the program first, where a player whose data live in
    // Documents has none: that check merges the shipped file for a first start. The check of
    // the Documents folder then holds his file alone, read as he saved it (the species' name he
    // gave, a value below 1,000,000), and, the marker there naming the shipped file, does not
    // merge it again. With the shipped file changed, its species that his file lacks are added.
    void bio_daten_des_spielers_nach_ordner_ohne_daten()
    {
        dea::register_sicherung sicherung;
        AufzeichnendeDienste fake;
        TestOrdner o;
        QFile mitgeliefert(testdaten_ordner() + QStringLiteral("bio/VYK_bio_Daten.txt"));
        QVERIFY2(mitgeliefert.open(QIODevice::ReadOnly), "tests/data/bio/VYK_bio_Daten.txt fehlt");
        const QByteArray referenz = mitgeliefert.readAll();
        const QString stratum = QStringLiteral("$Codex_Ent_Stratum_07_Name");
        // Looks up one species by its general name in the global list and returns the shared entry
        // itself, so assignments through it change the loaded data. `std::as_const` keeps the
        // range-for from detaching a shared Qt container.
        const auto art = [&stratum]() -> std::shared_ptr<ed_bio_daten> {
            for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios))
                if (s->e_generelle_bezeichnug == stratum)
                    return s;
            return nullptr;
        };
        // Plays the check of one folder at program start. The reset comes first, since the paths
        // and registrations that follow would otherwise be lost. The registered functions are the
        // real ones from `Bio_referenz`, unlike in the slot before, because the result of the
        // merge itself matters here.
        const auto pruefe_ordner = [&o](const QString& ordner) {
            sauberer_start(o);
            // The file's header names a column from the text table.
            if (Textdaten::e_alle_texte.isEmpty())
                Textdaten::definiere_texte();
            dea::register_leeren();
            dea::datei_eintragen(dea::daten_datei::sonstige_daten,
                                 {.lesen = &Bio_referenz::import_gespeicherte_zusatzdaten,
                                  .schreiben = &Bio_referenz::export_zusatzdaten,
                                  .ergaenzen = &Bio_referenz::ergaenze_zusatzdaten});
            dea::datei_eintragen(dea::daten_datei::sternensysteme,
                                 {.lesen = [](const QString&) {}, .schreiben = [] { return QStringLiteral("SYS:x"); }});
            zvf::e_sonderdaten_extra_pfad = o.datei(QStringLiteral("prg/VYK_bio_Daten.txt"));
            zvf::e_sonderdaten_bak_pfad = o.datei(QStringLiteral("prg/VYK_bio_Daten.bak"));
            // Moves the four data files into the given folder and keeps their names, so
            // VYK_Daten.txt becomes Dokumente/VYK_Daten.txt. The shipped file's path stays the
            // same for both folders.
            for (auto* pfad : {&dea::daten_pfad, &dea::sternen_systeme_pfad, &dea::allgemeiner_daten_pfad, &dea::e_routen_pfad})
                *pfad = o.datei(ordner + u'/' + QFileInfo(*pfad).fileName());
            return dea::checke_dateien();
        };
        o.schreibe(QStringLiteral("prg/VYK_bio_Daten.txt"), referenz);
        // Makes the data folder beside the program exist without any data file in it, so its check
        // has to report a first start.
        o.schreibe(QStringLiteral("prg/Data/.leer"), "");
        o.schreibe(QStringLiteral("Dokumente/VYK_Daten.txt"), k_kopf);
        o.schreibe(QStringLiteral("Dokumente/VYK_Sternensysteme.txt"), "SYS:x");
        // The first start's save: the shipped file taken in, the marker written.
        QVERIFY(!pruefe_ordner(QStringLiteral("Dokumente")));
        QVERIFY(zvf::flag_sonderdaten_gefunden);
        QVERIFY(art());
        // The player's own name and a value one below a million. The entry is changed in memory
        // and reaches the disk with the save that follows.
        art()->e_lokale_bezeichnung = QStringLiteral("Mein Stratum");
        art()->m_wert = 999999;
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(dea::speichere_alle_daten_neu());
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("Dokumente/VYK_bio_Daten.zusammengefuehrt"))));

        // Three rounds, because an error that adds an entry or restores a shipped value may show
        // only after another save and load. Each round checks the program's folder first, which
        // merges the shipped file, and then the player's folder, which must not profit from it or
        // be changed by it.
        for (int start = 0; start < 3; ++start) {
            QVERIFY(pruefe_ordner(QStringLiteral("prg/Data")));
            QVERIFY(zvf::flag_sonderdaten_gefunden);
            QVERIFY(!pruefe_ordner(QStringLiteral("Dokumente")));
            QVERIFY(!zvf::flag_sonderdaten_gefunden);
            QVERIFY(art());
            QCOMPARE(art()->e_lokale_bezeichnung, QStringLiteral("Mein Stratum"));
            QCOMPARE(art()->m_wert, 999999);
            // The shipped file holds three species. Six or another number would mean that the
            // entries of the first check were still in the list when the second one ran.
            QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 3);
            zvf::flag_alle_daten_speichern = true;
            // The paths still point to the folder checked last, so this writes to Dokumente and
            // feeds the next round.
            QVERIFY(dea::speichere_alle_daten_neu());
        }

        // A new version of the program: its file names the species anew and brings one more.
        o.schreibe(QStringLiteral("prg/VYK_bio_Daten.txt"),
                   QByteArray(referenz).replace("Stratum Tectonicas\t19010800", "Stratum Neu\t20000000")
                       + "\r\nBIO:$Codex_Ent_Stratum_08_Name\tStratum Zwei\t3000000\t0\t1108\r\n");
        QVERIFY(pruefe_ordner(QStringLiteral("prg/Data")));
        QVERIFY(!pruefe_ordner(QStringLiteral("Dokumente")));
        QVERIFY(zvf::flag_sonderdaten_gefunden);
        // The changed file is merged, but the species already in the player's list keeps his name
        // and his 999999 instead of the shipped 20000000. Only the species he lacked is added, so
        // three become four.
        QCOMPARE(art()->e_lokale_bezeichnung, QStringLiteral("Mein Stratum"));
        QCOMPARE(art()->m_wert, 999999);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 4);
        // The reference file contains distances, so the notice expected in the previous slot must
        // not appear here.
        QCOMPARE(fake.anzahl(QStringLiteral("hinweis_weiter")), 0);
    }

    void altes_format_wird_einmal_umgewandelt()
    {
        AufzeichnendeDienste fake;
        TestOrdner o;
        // Korvane.inf is the settings file of the old format. Its values are chosen at the edges:
        // a window off the screen and too small, a number with a fraction, and a record after MSN.
        o.schreibe(QStringLiteral("Korvane.inf"),
                   "VRS:999\r\nWDW:-50\t-20\t800\t400\r\nFLG:0\t1\t1\r\nMMP:75\t1\r\nBVP:true\r\nCNI:12.9\r\n"
                   "\r\nCDR:1\tAlter Cmdr\r\nMSN:1\tMission\r\nGFN:hinter MSN");
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "fni:alte Systeme");
        // A main file next to the old settings is required for the conversion. Its record must
        // survive as well and is looked for at the end.
        o.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:140\r\nFLS:Journal.log\t1");
        dea::register_sicherung sicherung;
        sauberer_start(o);
        QString alte_systeme;
        // The old star systems have their own reader, while the writer belongs to the new file.
        // Conversion means reading through the one and writing through the other.
        dea::datei_eintragen(dea::daten_datei::sternensysteme_alt, {.lesen = [&](const QString& t) { alte_systeme = t; }});
        dea::datei_eintragen(dea::daten_datei::sternensysteme, {.schreiben = [] { return QStringLiteral("SYS:neu"); }});
        // A single call reads the old files, writes the new ones and removes the old settings
        // file. Saving is not armed by the slot, so the conversion does not wait for the end of
        // the program.
        dea::lade_alle_daten();

        QVERIFY(!zvf::flag_erster_start);
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), 0);
        QCOMPARE(alte_systeme, QStringLiteral("fni:alte Systeme"));
        const fenster_positionen& haupt = *Grund_funktionen::cl_fenster_daten.at(0);
        // The stored -50 and -20 are raised to 0, and 800 by 400 to the minimum of 970 by 590, so
        // the window cannot open out of reach.
        QCOMPARE((QList<qint64>{haupt.left, haupt.top, haupt.width, haupt.height}), (QList<qint64>{0, 0, 970, 590}));
        QCOMPARE(zvf::flag_periodische_tick_auswertung, qint64(0));
        QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.75);
        QVERIFY(zvf::flag_bgs_verkauf_faktor);
        QVERIFY(!zvf::flag_bgs_kaufpreis_anrechnen);
        // From 12.9 the fraction is cut off; rounding would give 13.
        QCOMPARE(Grund_funktionen::next_cmdr_id, qint64(12));
        // The GFN record stands after MSN, where reading of the old settings has already stopped,
        // so no faction is taken over.
        QVERIFY(zvf::e_gewaehlte_fraktionen.isEmpty());
        QVERIFY(zvf::bgs_aufdatieren_flag);

        QVERIFY(!QFileInfo::exists(o.datei(QStringLiteral("Korvane.inf"))));
        QCOMPARE(ohne_abschluss(o.lies(QStringLiteral("VYK_Sternensysteme.txt"))), QByteArray("SYS:neu"));
        const QByteArray daten = o.lies(QStringLiteral("VYK_Daten.txt"));
        // The new file carries the current version, neither the 999 of the old settings nor the
        // 140 of the main file.
        QVERIFY(daten.startsWith("VRS:157\r\n"));
        // The old commander and the main file's records are kept in the new file.
        QVERIFY(daten.contains("\r\nCDR:1\tAlter Cmdr\r\nFLS:Journal.log\t1"));
    }

    // The old format has no closing records: the conversion keeps the files as found, once, and
    // makes no backup copy from them.
    void altes_format_wird_einmal_aufbewahrt()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        o.schreibe(QStringLiteral("Korvane.inf"), "FLG:0\t1");
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "FNI:alt");
        o.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\nFNT:9");
        sauberer_start(o);
        QVERIFY(!dea::checke_dateien());
        // The conversion saves at once, and both files it replaces are first kept under the stamp
        // of the fixed clock.
        dea::lade_alle_daten();
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt.vor-20250308-100000")), QByteArray("VRS:157\r\nFNT:9"));
        QCOMPARE(o.lies(QStringLiteral("VYK_Sternensysteme.txt.vor-20250308-100000")), QByteArray("FNI:alt"));
        QVERIFY(!QFileInfo::exists(o.datei(QStringLiteral("VYK_Daten.txt.bak"))));

        // Moves the clock on, so a second copy would get a new name and raise the count instead of
        // hiding behind the first.
        uhr.weiter(60);
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(dea::speichere_alle_daten_neu());
        // Still two copies. The main file now has a closing record from the conversion, so this
        // save makes an ordinary .bak of it.
        QCOMPARE(dateien_in(o).filter(QStringLiteral(".vor-")).size(), 2);
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("VYK_Daten.txt.bak"))));
    }

    void altes_format_bleibt_wenn_nichts_sicher_ist()
    {
        TestOrdner o;
        o.schreibe(QStringLiteral("Korvane.inf"), "FLG:0\t1");
        o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "FNI:alt");
        // First half: old settings and star systems exist, but no main file. The old file is the
        // last place that holds these settings, so it may be removed only after a successful save.
        sauberer_start(o);
        // Without a main data file nothing is written and the old file stays.
        dea::import_alte_daten();
        QVERIFY(zvf::flag_erster_start);
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("Korvane.inf"))));
        QVERIFY(!QFileInfo::exists(o.datei(QStringLiteral("VYK_Daten.txt"))));

        // A save that fails keeps the old settings file too.
        o.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157");
        sauberer_start(o);
        // Second half: the main file exists this time, but writing it fails. Both it and the old
        // settings must then be as before, so the conversion can be repeated at the next start.
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Daten.txt"));
        dea::import_alte_daten();
        dea::setze_schreibfehler_fuer_test(QString());
        QVERIFY(QFileInfo::exists(o.datei(QStringLiteral("Korvane.inf"))));
        QCOMPARE(o.lies(QStringLiteral("VYK_Daten.txt")), QByteArray("VRS:157"));
    }
};

// Runs with a QCoreApplication; questions and notices go to the recording services, so no window
// is required.
QTEST_GUILESS_MAIN(tst_daten_speicher)
#include "tst_daten_speicher.moc"
