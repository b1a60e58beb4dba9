// Completing the species values from the journals' organic-data sales: the files are read on a
// worker with the read-in's line walk (CR LF and LF files alike), the tables change on the
// tables' thread once the run ends, progress reaches the status strip, and a file that cannot
// be read is named on the error line.

#include "programm/bio_werte_ergaenzung.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "programm/module_zuruecksetzen.h"
#include "support/rohr_wache.h"
#include "support/test_umgebung.h"

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

std::shared_ptr<ed_bio_daten> bio(qint64 id, const QString& code, qint64 wert)
{
    auto s = std::make_shared<ed_bio_daten>();
    s->id = id;
    s->e_generelle_bezeichnug = code;
    s->m_wert = wert;
    return s;
}

QByteArray verkauf(const char* zeit, const char* art, const char* name, qint64 wert)
{
    return QByteArray("{ \"timestamp\":\"") + zeit +
           "\", \"event\":\"SellOrganicData\", \"MarketID\":1, \"BioData\":[ { \"Genus\":\"$Codex_Ent_Stratum_Genus_Name;\", "
           "\"Species\":\"" + art + "\", \"Species_Localised\":\"" + name + "\", \"Value\":" + QByteArray::number(wert) +
           ", \"Bonus\":0 } ] }";
}

}

class tst_bio_werte_ergaenzung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte_in_arrray();
    }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::cl_liste_aller_gef_bios = {bio(102001, QStringLiteral("$Codex_Ent_Stratum_01_Name"), 5000000),
                                        bio(900001, QStringLiteral("$Codex_Ent_Seed_Name"), 1)};
        auto genus = bio(102, QStringLiteral("Stratum"), 500);
        zvf::cl_bio_entf = {genus};
    }

    void verkaeufe_aus_den_journalen()
    {
        korvane_test::TestOrdner ordner;
        const QByteArray kopf = "{ \"timestamp\":\"2023-01-05T10:00:00Z\", \"event\":\"Fileheader\", \"part\":1 }";
        // A sale of a known species in a CR LF file, an unknown one in an LF file, with other
        // events around and a text that names the event without being one.
        const QString a = ordner.schreibe(QStringLiteral("Journal.2023-01-05T100000.01.log"),
                                          kopf + "\r\n" + verkauf("2023-01-05T11:00:00Z", "$Codex_Ent_Stratum_01_Name;", "Stratum Excutitor", 2500000) +
                                              "\r\n{ \"timestamp\":\"2023-01-05T11:01:00Z\", \"event\":\"Music\", \"MusicTrack\":\"SellOrganicData\" }\r\n");
        const QString b = ordner.schreibe(QStringLiteral("Journal.2023-02-01T100000.01.log"),
                                          kopf + "\n" + verkauf("2023-02-01T11:00:00Z", "$Codex_Ent_Stratum_07_Name;", "Stratum Tectonicas - Grün", 19010800) + "\n");
        const QString fehlt = ordner.datei(QStringLiteral("Journal.2023-03-01T100000.01.log"));

        bio_werte_ergaenzung lauf;
        QSignalSpy status(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy laeuft(&lauf, &bio_werte_ergaenzung::laeuft_geaendert);
        QSignalSpy fertig(&lauf, &bio_werte_ergaenzung::fertig);
        QVERIFY(lauf.starte_mit({a, b, fehlt}));
        QVERIFY(!lauf.starte_mit({a})); // one run at a time
        // Nothing is changed until the run ends on this thread.
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 2);
        QVERIFY(fertig.wait(10000));
        QCOMPARE(fertig.at(0).at(0).value<qsizetype>(), 3); // the music line names the event too
        QCOMPARE(laeuft.size(), 2);
        QVERIFY(!lauf.laeuft());

        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->m_wert, 2500000);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 3);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(1)->e_lokale_bezeichnung, QStringLiteral("Stratum Tectonicas"));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(1)->m_wert, 19010800);

        QStringList texte;
        for (const auto& s : std::as_const(status))
            texte.append(s.at(0).toString());
        QVERIFY2(texte.contains(QStringLiteral("Biodaten: 3/3")), qPrintable(texte.join(u'|')));
        QCOMPARE(fehler.size(), 1);
        QCOMPARE(fehler.at(0).at(0).toString(), QStringLiteral("Datei nicht gefunden: ") + fehlt);
    }

    // A pipe named like a journal among the files the search lists itself (a reader of it would
    // wait for a writer for good; the watch lets such a reader go, so a fault fails here instead
    // of hanging): it is passed over with a line in the log, never opened and never told on the
    // error line, and the journals around it are read.
    void rohr_unter_den_journalen()
    {
        korvane_test::TestOrdner ordner;
        const QByteArray kopf = "{ \"timestamp\":\"2023-01-05T10:00:00Z\", \"event\":\"Fileheader\", \"part\":1 }\r\n";
        ordner.schreibe(QStringLiteral("Journal.2023-01-04T100000.01.log"),
                        kopf + verkauf("2023-01-04T11:00:00Z", "$Codex_Ent_Stratum_01_Name;", "Stratum Excutitor", 2500000) + "\r\n");
        const QString rohr_pfad = ordner.datei(QStringLiteral("Journal.2023-01-05T100000.01.log"));
        korvane_test::RohrWache rohr(rohr_pfad);
        QVERIFY(rohr.ok());
        ordner.schreibe(QStringLiteral("Journal.2023-01-06T100000.01.log"),
                        kopf + verkauf("2023-01-06T11:00:00Z", "$Codex_Ent_Stratum_01_Name;", "Stratum Excutitor", 2600000) + "\r\n");
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        Grund_funktionen::e_aktuelles_datei_datum = QStringLiteral("230110");
        // The worker writes the log line from its own thread.
        static QMutex sperre;
        static QStringList protokoll;
        protokoll.clear();
        const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtWarningMsg && text.startsWith(QStringLiteral("Übergangen"))) {
                const QMutexLocker halten(&sperre);
                protokoll.append(text);
            }
        });
        const auto danach = qScopeGuard([vorher] { qInstallMessageHandler(vorher); });

        bio_werte_ergaenzung lauf;
        QSignalSpy status(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy fertig(&lauf, &bio_werte_ergaenzung::fertig);
        QVERIFY(lauf.starte());
        QVERIFY2(fertig.wait(20000), "Die Suche ist nicht in 20 s zu Ende gekommen");
        QCOMPARE(fertig.at(0).at(0).value<qsizetype>(), 2);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->m_wert, 2600000);
        QVERIFY2(rohr.geoeffnet() == 0, qPrintable(QStringLiteral("Das Rohr wurde %1-mal geöffnet").arg(rohr.geoeffnet())));
        QCOMPARE(korvane_test::texte(fehler), QStringList());
        QVERIFY2(korvane_test::texte(status).contains(QStringLiteral("Biodaten: 3/3")), qPrintable(korvane_test::texte(status).join(u'|')));
        const QMutexLocker halten(&sperre);
        QVERIFY2(protokoll.filter(QDir::toNativeSeparators(rohr_pfad)).size() == 1, qPrintable(protokoll.join(u'\n')));
    }

    // Sales before the day the values changed teach nothing, even when their file is listed.
    void alte_verkaeufe_lehren_nichts()
    {
        korvane_test::TestOrdner ordner;
        const QString a = ordner.schreibe(QStringLiteral("Journal.2022-11-29T100000.01.log"),
                                          verkauf("2022-11-29T11:00:00Z", "$Codex_Ent_Stratum_01_Name;", "Stratum Excutitor", 2500000) + "\r\n");
        const bio_verkaufs_funde funde = bio_verkaeufe_aus_journalen({a});
        QCOMPARE(funde.verkaeufe.size(), 1);
        QCOMPARE(bio_verkaeufe_uebernehmen(funde), 1);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->m_wert, 5000000);
    }
};

QTEST_GUILESS_MAIN(tst_bio_werte_ergaenzung)
#include "tst_bio_werte_ergaenzung.moc"
