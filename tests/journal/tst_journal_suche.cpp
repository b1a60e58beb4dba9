// The data tab's journal searches over a temporary journal folder: the three modes of the event
// search, the planets with biological signals, and the worker that runs them on a thread and
// hands the result back by signal.

#include "journal/auswertung_von_files_zustand.h"
#include "journal/journal_such_arbeiter.h"
#include "journal/journal_suche.h"
#include "journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>
#include <tuple>

using namespace korvane_test;
namespace avf = Auswertung_von_files;

namespace {

QByteArray zeile(const char* zeit, const char* event, const char* rest)
{
    return QByteArray("{ \"timestamp\":\"2024-01-10T") + zeit + "Z\", \"event\":\"" + event + "\", " + rest + " }";
}

// One event in three spellings of its name and value: the last two are longer than the first
// and of equal length.
const QByteArray k_kopf = zeile("10:00:00", "Fileheader", "\"part\":1");
const QByteArray k_kurz = zeile("10:01:00", "Music", "\"MusicTrack\":\"NoTrack\"");
const QByteArray k_lang = zeile("10:02:00", "music", "\"MusicTrack\":\"notrack\", \"Extra\":1");
const QByteArray k_gleich_lang = zeile("10:03:00", "MUSIC", "\"MusicTrack\":\"NOTRACK\", \"Extra\":2");

// Body 5 of system 1234: landable with atmosphere, 3 biological signals, two genera, two species
// logged (one of them twice as sample and analysis). Body 6: genera but no species. Body 7:
// biological signals but never scanned. Body 8: scanned without atmosphere.
struct such_ordner {
    TestOrdner ordner;
    QStringList dateien;
    such_ordner()
    {
        const QByteArray a = zeile("10:00:00", "Fileheader", "\"part\":1") + "\r\n"
            + zeile("10:01:00", "Scan",
                    "\"ScanType\":\"Detailed\", \"BodyName\":\"Alpha 1 a\", \"BodyID\":5, \"SystemAddress\":1234, "
                    "\"PlanetClass\":\"Rocky body\", \"Atmosphere\":\"thin ammonia atmosphere\", \"AtmosphereType\":\"Ammonia\", "
                    "\"AtmosphereComposition\":[ { \"Name\":\"Ammonia\", \"Percent\":99.0 }, { \"Name\":\"Argon\", \"Percent\":1.0 } ], "
                    "\"Volcanism\":\"\", \"SurfaceGravity\":2.58, \"SurfaceTemperature\":170, \"SurfacePressure\":130.25, "
                    "\"Landable\":true, \"Materials\":[ { \"Name\":\"iron\", \"Percent\":20.1 }, { \"Name\":\"nickel\", \"Percent\":15.2 } ]")
            + "\r\n"
            + zeile("10:02:00", "FSSBodySignals",
                    "\"BodyName\":\"Alpha 1 a\", \"BodyID\":5, \"SystemAddress\":1234, \"Signals\":[ "
                    "{ \"Type\":\"$SAA_SignalType_Geological;\", \"Type_Localised\":\"Geologisch\", \"Count\":2 }, "
                    "{ \"Type\":\"$SAA_SignalType_Biological;\", \"Type_Localised\":\"Biologisch\", \"Count\":3 } ]")
            + "\r\n"
            + zeile("10:03:00", "SAASignalsFound",
                    "\"BodyName\":\"Alpha 1 a\", \"SystemAddress\":1234, \"BodyID\":5, \"Genuses\":[ "
                    "{ \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", \"Genus_Localised\":\"Bacterium\" }, "
                    "{ \"Genus\":\"$Codex_Ent_Stratum_Genus_Name;\", \"Genus_Localised\":\"Stratum\" } ]")
            + "\r\n"
            + zeile("10:04:00", "Scan",
                    "\"ScanType\":\"Detailed\", \"BodyName\":\"Alpha 1 b\", \"BodyID\":6, \"SystemAddress\":1234, "
                    "\"PlanetClass\":\"Icy body\", \"Atmosphere\":\"thin neon atmosphere\", \"Landable\":true")
            + "\r\n"
            + zeile("10:05:00", "SAASignalsFound",
                    "\"BodyName\":\"Alpha 1 b\", \"SystemAddress\":1234, \"BodyID\":6, \"Genuses\":[ "
                    "{ \"Genus\":\"$Codex_Ent_Fonticulus_Genus_Name;\", \"Genus_Localised\":\"Fonticulua\" } ]")
            + "\r\n"
            + zeile("10:06:00", "Scan",
                    "\"ScanType\":\"Detailed\", \"BodyName\":\"Alpha 1 c\", \"BodyID\":8, \"SystemAddress\":1234, "
                    "\"Atmosphere\":\"\", \"Landable\":true")
            + "\r\n";
        // A later file with LF line ends: the species logged there meet the scan of the first.
        const QByteArray b = zeile("11:00:00", "Fileheader", "\"part\":1") + "\n"
            + zeile("11:01:00", "ScanOrganic",
                    "\"ScanType\":\"Log\", \"Genus_Localised\":\"Bacterium\", \"Species_Localised\":\"Bacterium Aurasus\", "
                    "\"SystemAddress\":1234, \"Body\":5")
            + "\n"
            + zeile("11:02:00", "ScanOrganic",
                    "\"ScanType\":\"Sample\", \"Genus_Localised\":\"Stratum\", \"Species_Localised\":\"Stratum Tectonicas\", "
                    "\"SystemAddress\":1234, \"Body\":5")
            + "\n"
            + zeile("11:03:00", "ScanOrganic",
                    "\"ScanType\":\"Log\", \"Genus_Localised\":\"Stratum\", \"Species_Localised\":\"Stratum Tectonicas\", "
                    "\"SystemAddress\":1234, \"Body\":5")
            + "\n"
            + zeile("11:04:00", "FSSBodySignals",
                    "\"BodyName\":\"Alpha 2\", \"BodyID\":7, \"SystemAddress\":1234, \"Signals\":[ "
                    "{ \"Type\":\"$SAA_SignalType_Biological;\", \"Count\":1 } ]")
            + "\n";
        dateien << ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"), a)
                << ordner.schreibe(QStringLiteral("Journal.2024-01-10T110000.01.log"), b)
                << ordner.datei(QStringLiteral("Journal.2024-01-09T090000.01.log")); // missing: passed over
    }
};

QStringList erste_felder(const QStringList& liste)
{
    QStringList f;
    for (const QString& e : liste)
        f.append(e.section(u'\t', 0, 0));
    return f;
}

}

class tst_journal_suche : public QObject {
    Q_OBJECT
private slots:
    void init() { journal_test::sauberer_zustand(); }

    void event_suche_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("untertyp_event");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QStringList>("erste");
        QTest::addColumn<QString>("enthalten");

        QTest::newRow("alle Events, sortiert, längste Zeile")
            << QString() << QString() << QString()
            << QStringList{"FSSBodySignals", "Fileheader", "SAASignalsFound", "Scan", "ScanOrganic"}
            << QStringLiteral("Scan\t{ \"timestamp\":\"2024-01-10T10:01:00Z\"");
        QTest::newRow("ein Event in Dateifolge, Groß/klein egal")
            << QStringLiteral("scanorganic") << QString() << QString()
            << QStringList{"{ timestamp:2024-01-10T11:01:00Z", "{ timestamp:2024-01-10T11:02:00Z",
                           "{ timestamp:2024-01-10T11:03:00Z"}
            << QStringLiteral("Species_Localised:Bacterium Aurasus");
        QTest::newRow("Untertypen eines Schlüssels")
            << QString() << QStringLiteral("ScanOrganic") << QStringLiteral("ScanType:")
            << QStringList{"Log", "Sample"} << QStringLiteral("Log\t{ \"timestamp\":\"2024-01-10T11:01:00Z\"");
    }

    // The three modes of the event search, each over the same folder.
    void event_suche()
    {
        QFETCH(QString, event);
        QFETCH(QString, untertyp_event);
        QFETCH(QString, schluessel);
        QFETCH(QStringList, erste);
        QFETCH(QString, enthalten);
        such_ordner j;
        avf::such_auftrag auftrag{j.dateien, event, untertyp_event, schluessel};
        QStringList fortschritt;
        const QStringList ergebnis
            = avf::suche_alle_events(auftrag, {.fortschritt = [&](const QString& t) { fortschritt.append(t); }});
        QStringList gekuerzt;
        for (const QString& e : ergebnis)
            gekuerzt.append(event.isEmpty() ? e.section(u'\t', 0, 0) : e.section(u',', 0, 0));
        QCOMPARE(gekuerzt, erste);
        QVERIFY2(std::any_of(ergebnis.begin(), ergebnis.end(), [&](const QString& e) { return e.contains(enthalten); }),
                 qPrintable(ergebnis.join(u'\n')));
        // The counter starts at 0 and ends at the number of files.
        QCOMPARE(fortschritt, (QStringList{QStringLiteral("0/3"), QStringLiteral("3/3")}));
    }

    // Every 25th file is counted, and the last one: 61 files end at "61/61", not "50/61".
    void event_suche_zaehlt_bis_zum_ende()
    {
        TestOrdner ordner;
        const QString pfad = ordner.schreibe(QStringLiteral("Journal.log"), zeile("10:00:00", "Fileheader", "\"part\":1") + "\r\n");
        avf::such_auftrag auftrag{QStringList(61, pfad), {}, {}, {}};
        QStringList fortschritt;
        avf::suche_alle_events(auftrag, {.fortschritt = [&](const QString& t) { fortschritt.append(t); }});
        QCOMPARE(fortschritt, (QStringList{"0/61", "25/61", "50/61", "61/61"}));
    }

    // The search tells each file it reads and each listed file it cannot read (missing, or a
    // folder in place of a file); those count for the progress all the same.
    void event_suche_meldet_dateien()
    {
        such_ordner j;
        const QString ordner_statt_datei = j.ordner.pfad();
        QStringList gelesen, fehlt, fortschritt;
        const avf::such_auftrag auftrag{j.dateien + QStringList{ordner_statt_datei}, {}, {}, {}};
        const QStringList ergebnis = avf::suche_alle_events(
            auftrag, {.fortschritt = [&](const QString& t) { fortschritt.append(t); },
                      .datei_beginnt = [&](const QString& p) { gelesen.append(p); },
                      .datei_fehlt = [&](const QString& p) { fehlt.append(p); }});
        QCOMPARE(gelesen, j.dateien.mid(0, 2));
        QCOMPARE(fehlt, (QStringList{j.dateien.at(2), ordner_statt_datei}));
        QCOMPARE(fortschritt, (QStringList{"0/4", "4/4"}));
        QCOMPARE(ergebnis.size(), 5);
    }

    // Event names and values that differ only in letter case are one entry; its example is the
    // longest line, as the file holds it (the first of equal length), double quotes and all.
    void gross_und_klein_sind_ein_eintrag_data()
    {
        QTest::addColumn<QString>("untertyp_event");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Eventnamen") << QString()
                                    << QStringList{QStringLiteral("Fileheader\t") + QString::fromUtf8(k_kopf),
                                                   QStringLiteral("music\t") + QString::fromUtf8(k_lang)};
        QTest::newRow("Untertypen") << QStringLiteral("MUSIC")
                                    << QStringList{QStringLiteral("NoTrack\t") + QString::fromUtf8(k_kurz)};
    }
    void gross_und_klein_sind_ein_eintrag()
    {
        QFETCH(QString, untertyp_event);
        QFETCH(QStringList, erwartet);
        TestOrdner ordner;
        const QString pfad = ordner.schreibe(QStringLiteral("Journal.log"),
                                             k_kopf + "\r\n" + k_kurz + "\r\n" + k_lang + "\r\n" + k_gleich_lang + "\r\n");
        const avf::such_auftrag auftrag{{pfad}, {}, untertyp_event, QStringLiteral("MusicTrack:")};
        QCOMPARE(avf::suche_alle_events(auftrag), erwartet);
    }

    void planeten_mit_bios_data()
    {
        QTest::addColumn<bool>("nur_mit_scans");
        QTest::addColumn<bool>("mit_event_spalte");
        QTest::addColumn<QStringList>("zeilen");
        const QString kopf = QStringLiteral("BodyName:\tPlanetClass:\tAtmosphere:\tAtmosphereType:\tAtmosphereComposition\t"
                                            "SurfaceGravity:\tSurfacePressure:\tSurfaceTemperature:\tMaterials:\tVolcanism:\t"
                                            "Bios\tArten\tSpezies");
        const QString a = QStringLiteral("Alpha 1 a\tRocky body\tthin ammonia atmosphere\tAmmonia\tAmmonia;Argon;\t2,58\t"
                                         "130,25\t170\tiron;nickel;\t\t3\tBacterium;Stratum\t");
        const QString b = QStringLiteral("Alpha 1 b\tIcy body\tthin neon atmosphere\t\t\t\t\t\t\t\t\tFonticulua\t");
        QTest::newRow("alle") << false << false
                              << QStringList{kopf, a + QStringLiteral("Stratum Tectonicas"), a + QStringLiteral("Bacterium Aurasus"),
                                             b + QStringLiteral("Unbekannt")};
        QTest::newRow("nur mit BioScans") << true << false
                                          << QStringList{kopf, a + QStringLiteral("Stratum Tectonicas"),
                                                         a + QStringLiteral("Bacterium Aurasus")};
        // Developer mode: the heading's column "Event", and each body's scan line (without
        // double quotes) on its first row only.
        const QString scan_a = QStringLiteral("{ timestamp:2024-01-10T10:01:00Z, event:Scan, ScanType:Detailed, BodyName:Alpha 1 a");
        const QString scan_b = QStringLiteral("{ timestamp:2024-01-10T10:04:00Z, event:Scan, ScanType:Detailed, BodyName:Alpha 1 b");
        QTest::newRow("mit Event-Spalte") << false << true
                                          << QStringList{kopf + QStringLiteral("\tEvent"),
                                                         a + QStringLiteral("Stratum Tectonicas\t") + scan_a,
                                                         a + QStringLiteral("Bacterium Aurasus"),
                                                         b + QStringLiteral("Unbekannt\t") + scan_b};
    }

    // A row per body and logged species, the species of a later file with the scan of an
    // earlier one; a body without scan or atmosphere gives none; progress after every file.
    void planeten_mit_bios()
    {
        QFETCH(bool, nur_mit_scans);
        QFETCH(bool, mit_event_spalte);
        QFETCH(QStringList, zeilen);
        such_ordner j;
        QStringList fortschritt;
        QStringList ergebnis = avf::suche_planeten_mit_bios(j.dateien, nur_mit_scans, QStringLiteral("Unbekannt"),
                                                            [&](const QString& t) { fortschritt.append(t); }, mit_event_spalte);
        // A scan line is compared by its head: the rest is the fixture's line as read.
        for (QString& z : ergebnis) {
            const qsizetype event = z.indexOf(QStringLiteral("\t{ timestamp:"));
            if (event >= 0) {
                QVERIFY2(z.endsWith(u'}'), qPrintable(z));
                z = z.left(z.indexOf(QStringLiteral(", BodyID:"), event));
            }
        }
        QCOMPARE(ergebnis, zeilen);
        QCOMPARE(fortschritt, (QStringList{"1/3", "2/3"}));
    }

    // Bodies are told apart by system and body id as a whole: body 4 of system 1123 is not
    // body 4 of system 123, whose key "123-4" ends its own.
    void koerper_exakter_schluessel()
    {
        TestOrdner ordner;
        QByteArray text = zeile("10:00:00", "Fileheader", "\"part\":1") + "\r\n";
        for (const auto& [adresse, name, anzahl] : {std::tuple{"1123", "Beta 4", "1"}, std::tuple{"123", "Gamma 4", "2"}}) {
            const QByteArray kopf = QByteArray("\"BodyName\":\"") + name + "\", \"BodyID\":4, \"SystemAddress\":" + adresse;
            text += zeile("10:01:00", "Scan",
                          kopf + ", \"ScanType\":\"Detailed\", \"PlanetClass\":\"Rocky body\", "
                                 "\"Atmosphere\":\"thin ammonia atmosphere\", \"Landable\":true")
                + "\r\n";
            text += zeile("10:02:00", "FSSBodySignals",
                          kopf + ", \"Signals\":[ { \"Type\":\"$SAA_SignalType_Biological;\", \"Count\":" + anzahl + " } ]")
                + "\r\n";
            text += zeile("10:03:00", "SAASignalsFound",
                          kopf + ", \"Genuses\":[ { \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", "
                                 "\"Genus_Localised\":\"Bacterium\" } ]")
                + "\r\n";
        }
        const QString datei = ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"), text);
        const QStringList ergebnis = avf::suche_planeten_mit_bios({datei}, false, QStringLiteral("Unbekannt"));
        QCOMPARE(ergebnis.size(), 3);
        QCOMPARE(ergebnis.at(1).section(u'\t', 0, 0), QStringLiteral("Beta 4"));
        QCOMPARE(ergebnis.at(1).section(u'\t', 10, 10), QStringLiteral("1"));
        QCOMPARE(ergebnis.at(2).section(u'\t', 0, 0), QStringLiteral("Gamma 4"));
        QCOMPARE(ergebnis.at(2).section(u'\t', 10, 10), QStringLiteral("2"));
    }

    void fortschritt_schritte_data()
    {
        QTest::addColumn<int>("dateien");
        QTest::addColumn<int>("meldungen");
        QTest::addColumn<QString>("letzte");
        QTest::newRow("keine") << 0 << 0 << QString();
        QTest::newRow("7: jede") << 7 << 7 << QStringLiteral("7/7");
        QTest::newRow("57: jede fünfte, am Ende alle") << 57 << 12 << QStringLiteral("57/57");
        QTest::newRow("250: jede zehnte") << 250 << 25 << QStringLiteral("250/250");
    }

    void fortschritt_schritte()
    {
        QFETCH(int, dateien);
        QFETCH(int, meldungen);
        QFETCH(QString, letzte);
        TestOrdner ordner;
        const QString pfad = ordner.schreibe(QStringLiteral("Journal.log"), zeile("10:00:00", "Fileheader", "\"part\":1") + "\r\n");
        QStringList fortschritt;
        const QStringList ergebnis = avf::suche_planeten_mit_bios(QStringList(dateien, pfad), false, QString(),
                                                                  [&](const QString& t) { fortschritt.append(t); });
        QCOMPARE(ergebnis.size(), 1);
        QCOMPARE(fortschritt.size(), meldungen);
        QCOMPARE(fortschritt.value(fortschritt.size() - 1), letzte);
    }

    // The worker runs the search on another thread; progress and result arrive by signal on
    // this one, one search at a time.
    void arbeiter_liefert_per_signal()
    {
        such_ordner j;
        journal_such_arbeiter arbeiter;
        QSignalSpy fertig(&arbeiter, &journal_such_arbeiter::fertig);
        QSignalSpy fortschritt(&arbeiter, &journal_such_arbeiter::fortschritt);
        const QThread* haupt = QThread::currentThread();
        const QThread* such_faden = nullptr;
        const auto dateien = j.dateien;
        QVERIFY(arbeiter.starte(journal_such_arbeiter::art::planeten, [&, dateien](const avf::such_meldungen& m) {
            such_faden = QThread::currentThread();
            return avf::suche_planeten_mit_bios(dateien, true, QString(), m.fortschritt);
        }));
        QVERIFY(arbeiter.laeuft());
        QVERIFY(!arbeiter.starte(journal_such_arbeiter::art::alle_events,
                                 [](const avf::such_meldungen&) { return QStringList(); }));
        QVERIFY(fertig.wait(10000));
        QVERIFY(such_faden && such_faden != haupt);
        QVERIFY(!arbeiter.laeuft());
        QCOMPARE(fertig.at(0).at(0).value<journal_such_arbeiter::art>(), journal_such_arbeiter::art::planeten);
        QCOMPARE(fertig.at(0).at(1).toStringList().size(), 3);
        QCOMPARE(texte(fortschritt), (QStringList{"1/3", "2/3"}));
        // The shared lists are the window's to write: the search left them alone.
        QVERIFY(avf::Event_namen.isEmpty());

        // The next search may start once the result is in; the files it reads and the one it
        // cannot read arrive by signal too, in their order.
        QSignalSpy beginnt(&arbeiter, &journal_such_arbeiter::datei_beginnt);
        QSignalSpy fehlt(&arbeiter, &journal_such_arbeiter::datei_fehlt);
        avf::such_auftrag auftrag{j.dateien, {}, {}, {}};
        QVERIFY(arbeiter.starte(journal_such_arbeiter::art::alle_events,
                                [auftrag](const avf::such_meldungen& m) { return avf::suche_alle_events(auftrag, m); }));
        QVERIFY(fertig.wait(10000));
        QCOMPARE(erste_felder(fertig.at(1).at(1).toStringList()).size(), 5);
        QCOMPARE(texte(beginnt), j.dateien.mid(0, 2));
        QCOMPARE(texte(fehlt), QStringList{j.dateien.at(2)});
    }

    // An error inside the search comes back as a failure with its reason, and the worker is
    // free for the next search.
    void arbeiter_meldet_fehler()
    {
        journal_such_arbeiter arbeiter;
        QSignalSpy fertig(&arbeiter, &journal_such_arbeiter::fertig);
        QSignalSpy fehler(&arbeiter, &journal_such_arbeiter::fehlgeschlagen);
        QVERIFY(arbeiter.starte(journal_such_arbeiter::art::planeten, [](const avf::such_meldungen&) -> QStringList {
            throw std::runtime_error("Datei kaputt");
        }));
        QVERIFY(fehler.wait(10000));
        QCOMPARE(fehler.at(0).at(0).value<journal_such_arbeiter::art>(), journal_such_arbeiter::art::planeten);
        QCOMPARE(fehler.at(0).at(1).toString(), QStringLiteral("Datei kaputt"));
        QCOMPARE(fertig.size(), 0);
        QVERIFY(!arbeiter.laeuft());
        QVERIFY(arbeiter.starte(journal_such_arbeiter::art::alle_events,
                                [](const avf::such_meldungen&) { return QStringList{QStringLiteral("x")}; }));
        QVERIFY(fertig.wait(10000));
    }
};

QTEST_GUILESS_MAIN(tst_journal_suche)
#include "tst_journal_suche.moc"
