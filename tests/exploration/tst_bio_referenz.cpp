// The biological reference table: reading and writing its file, the prepared file and its
// backup, the editor's take-over and check list, and the rows of its list.

#include "exploration/bio_referenz.h"
#include "exploration/bio_referenz_modell.h"

#include "core/ed_bio_daten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QFile>
#include <QtTest>

using namespace korvane_test;
namespace br = Bio_referenz;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

QString fixtur_text()
{
    QFile f(testdaten_ordner() + QStringLiteral("bio/VYK_bio_Daten.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList dea_zeilen(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

QStringList codes_der_spezies()
{
    QStringList codes;
    for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios))
        codes.append(s->e_generelle_bezeichnug);
    return codes;
}

// A filled-in entry for a species, as the fields would hold it.
br::bio_eingabe eingabe(const QString& fdev)
{
    br::bio_eingabe e;
    e.fdev_name = fdev;
    e.lokaler_name = QStringLiteral("Neu");
    e.interne_id = QStringLiteral("1299");
    e.wert = QStringLiteral("2500000");
    e.min_g = QStringLiteral("0,05");
    e.genus = QStringLiteral("Bacterial");
    return e;
}

}

class tst_bio_referenz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    // The prepared file: species sorted with the special ones last, genus distances handed to
    // their species, old material codes renumbered, the version taken; writing it and reading
    // the result into empty tables gives the same text.
    void datei_lesen_und_schreiben()
    {
        br::import_zusatzdaten(fixtur_text());
        QCOMPARE(codes_der_spezies(), (QStringList{QStringLiteral("$Codex_Ent_Bacterial_01_Name"),
                                                   QStringLiteral("$Codex_Ent_Stratum_07_Name"),
                                                   QStringLiteral("$Codex_Ent_Seed_Name")}));
        const auto& stratum = *zvf::cl_liste_aller_gef_bios.at(1);
        QCOMPARE(stratum.w_anzahl, 500);
        QCOMPARE(stratum.e_mats, QStringLiteral("474,439"));
        QCOMPARE(stratum.d_max_p, 0.1);
        QCOMPARE(stratum.e_genus, QStringLiteral("$Codex_Ent_Stratum_Genus_Name"));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(2)->e_genus, QStringLiteral("$Codex_Ent_Seed_Genus_Name"));
        QCOMPARE(zvf::cl_bio_entf.size(), 2);
        QCOMPARE(zvf::w_version_zusatzdaten, 107);
        QVERIFY(!zvf::flag_keine_bio_daten_zum_ermitteln);
        // Only the first atmosphere line is taken, as its fields.
        QCOMPARE(zvf::e_atmosphaeren_typen, (QStringList{QStringLiteral("Ammoniak"), QStringLiteral("3")}));

        const QString geschrieben = br::export_zusatzdaten();
        journal_test::sauberer_zustand();
        br::import_zusatzdaten(geschrieben);
        QCOMPARE(br::export_zusatzdaten(), geschrieben);
        QCOMPARE(zvf::e_atmosphaeren_typen, (QStringList{QStringLiteral("Ammoniak"), QStringLiteral("3")}));
    }

    // A second file merges: a known species keeps its name and takes a new value only from
    // 1000000 on; lines ending in LF alone are read as well.
    void zweite_datei_fuehrt_zusammen()
    {
        br::import_zusatzdaten(fixtur_text());
        br::import_zusatzdaten(QStringLiteral("BIO:$codex_ent_bacterial_01_name\tAnders\t999999\n"
                                              "BIO:$Codex_Ent_Stratum_07_Name\tAnders\t1500000\n"));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 3);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->m_wert, 1000000);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->e_lokale_bezeichnung, QStringLiteral("Bacterium Aurasus"));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(1)->m_wert, 1500000);
    }

    // A genus row ahead of its species gives them its distance as one after them does, so a
    // file gives the same distances when it is read and when its saved form is read again.
    void genus_vor_spezies()
    {
        br::import_zusatzdaten(QStringLiteral("BIE:$Codex_Ent_Stratum\t500\t107\tStratum\r\n"
                                              "BIO:$Codex_Ent_Stratum_07_Name\tStratum Tectonicas\t19010800\t0\t1107\r\n"));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->w_anzahl, 500);
        const QString geschrieben = br::export_zusatzdaten();
        journal_test::sauberer_zustand();
        br::import_zusatzdaten(geschrieben);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->w_anzahl, 500);
    }

    // A file the reader takes reads back the same after a save, by the merge and by the start's
    // reader of the user's own file: genus rows whose names hold one another, species codes that
    // differ only by ";", codes holding an old material code.
    void gesichert_wie_gelesen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<qint64>("distanz"); // of the first species after either read
        QTest::newRow("Genus-Namen ineinander")
            << QStringLiteral("BIE:$Codex_Ent_Stratum\t145\r\nBIE:$Codex_Ent_S\t500\r\nBIE:$Codex_Ent_Stratum\t900\r\n"
                              "BIO:$Codex_Ent_Stratum_07_Name\tX\t1000000\t0\t1107\r\n")
            << qint64(500);
        QTest::newRow("Genus wird umbenannt")
            << QStringLiteral("BIE:Ab\t5\r\nBIE:Q\t145\r\nBIE:QAb\t500\r\nBIO:xQAbx\tX\t1000000\t7\t1107\r\n"
                              "BIO:xQx\tY\t1000000\t9\t1108\r\n")
            << qint64(145);
        QTest::newRow("Spezies mit und ohne Semikolon")
            << QStringLiteral("BIO:$Codex_Ent_Seed_Name;\tA\t1000000\t10\t900004\r\n"
                              "BIO:$Codex_Ent_Seed_Name\tB\t2000000\t20\t900004\r\n")
            << qint64(20);
        QTest::newRow("alte Materialcodes") << QStringLiteral(
            "BIO:$Codex_Ent_X_01_Name\tA\t1000000\t10\t1201\t1\t2\t0.1\t0.2\t0\t0\t;1;\t\t\t\t\t\t2243,274;12744\r\n")
                                            << qint64(10);
    }
    void gesichert_wie_gelesen()
    {
        QFETCH(QString, datei);
        QFETCH(qint64, distanz);
        br::import_zusatzdaten(datei);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->w_anzahl, distanz);
        const QString geschrieben = br::export_zusatzdaten();
        journal_test::sauberer_zustand();
        br::import_zusatzdaten(geschrieben);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->w_anzahl, distanz);
        const QString wieder = br::export_zusatzdaten();
        QCOMPARE(dea_zeilen(wieder), dea_zeilen(geschrieben));
        // The start reads the saved file as the user's own: the same again.
        journal_test::sauberer_zustand();
        br::import_gespeicherte_zusatzdaten(geschrieben);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(0)->w_anzahl, distanz);
        QCOMPARE(dea_zeilen(br::export_zusatzdaten()), dea_zeilen(geschrieben));
    }

    // What "Übernehmen" took for a species is what the next start holds: the user's file is read
    // as it was written, and a shipped file of a newer version read over it (here the prepared
    // file itself, whose values for the species differ from the user's) changes none of it.
    void uebernommenes_bleibt_ueber_den_start_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::newRow("lokaler Name") << "lokaler_name" << "Stratum Tectonicas X";
        QTest::newRow("Wert unter 1000000") << "wert" << "999999";
        QTest::newRow("Höchsttemperatur 0") << "max_tem" << "0";
        QTest::newRow("Höchstdruck 0") << "max_p" << "0";
        QTest::newRow("Mindestschwerkraft 0") << "min_g" << "0";
        QTest::newRow("Entfernung") << "min_dist" << "77";
        QTest::newRow("Atmosphären geleert") << "atmos" << "";
        QTest::newRow("Planetentypen geleert") << "body_typen" << "";
        QTest::newRow("Materialien geleert") << "mats" << "";
        QTest::newRow("nichts geändert") << "" << "";
    }
    void uebernommenes_bleibt_ueber_den_start()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        // The first start: the prepared file, then a more exact gravity than the field shows.
        br::import_zusatzdaten(fixtur_text());
        const QString code = QStringLiteral("$Codex_Ent_Stratum_07_Name");
        const auto art = [&code] {
            for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios))
                if (s->e_generelle_bezeichnug == code)
                    return s;
            return std::shared_ptr<ed_bio_daten>();
        };
        art()->d_max_g = 0.61234567;
        br::bio_eingabe e = br::eingabe_aus_spezies(*art());
        const std::pair<const char*, QString br::bio_eingabe::*> felder[] = {
            {"lokaler_name", &br::bio_eingabe::lokaler_name}, {"wert", &br::bio_eingabe::wert},
            {"max_tem", &br::bio_eingabe::max_tem},           {"max_p", &br::bio_eingabe::max_p},
            {"min_g", &br::bio_eingabe::min_g},               {"min_dist", &br::bio_eingabe::min_dist},
            {"atmos", &br::bio_eingabe::atmos},               {"body_typen", &br::bio_eingabe::body_typen},
            {"mats", &br::bio_eingabe::mats}};
        for (const auto& [name, teil] : felder)
            if (feld == QLatin1String(name))
                e.*teil = wert;
        const qint64 index = zvf::cl_liste_aller_gef_bios.indexOf(art());
        QCOMPARE(br::uebernehme_bio_daten(index, e), index);
        // The gravity limit nobody touched keeps all its decimals.
        QCOMPARE(art()->d_max_g, 0.61234567);
        const ed_bio_daten genommen = *art();
        const QString gespeichert = br::export_zusatzdaten();

        // Three starts, each saving at its end, the last after a new version of the shipped file.
        QString datei = gespeichert;
        for (int start = 0; start < 3; ++start) {
            journal_test::sauberer_zustand();
            br::import_gespeicherte_zusatzdaten(datei);
            if (start == 2)
                br::ergaenze_zusatzdaten(fixtur_text());
            datei = br::export_zusatzdaten();
        }
        QVERIFY(art());
        const ed_bio_daten& s = *art();
        QCOMPARE(s.e_lokale_bezeichnung, genommen.e_lokale_bezeichnung);
        QCOMPARE(s.m_wert, genommen.m_wert);
        QCOMPARE(s.w_anzahl, genommen.w_anzahl);
        QCOMPARE(s.id, genommen.id);
        QCOMPARE((QList<double>{s.d_min_temp, s.d_max_temp, s.d_min_g, s.d_max_g, s.d_min_p, s.d_max_p}),
                 (QList<double>{genommen.d_min_temp, genommen.d_max_temp, genommen.d_min_g, genommen.d_max_g,
                                genommen.d_min_p, genommen.d_max_p}));
        QCOMPARE((QStringList{s.e_atmo, s.e_body_typen, s.e_vulkanismus, s.e_local_stars, s.e_primary_stars, s.e_regions, s.e_mats}),
                 (QStringList{genommen.e_atmo, genommen.e_body_typen, genommen.e_vulkanismus, genommen.e_local_stars,
                              genommen.e_primary_stars, genommen.e_regions, genommen.e_mats}));
        QCOMPARE((QList<double>{s.d_min_d, s.d_max_d}), (QList<double>{genommen.d_min_d, genommen.d_max_d}));
        QCOMPARE(s.w_flags, genommen.w_flags);
        QCOMPARE(s.e_genus, genommen.e_genus);
        QCOMPARE(dea_zeilen(br::export_zusatzdaten()), dea_zeilen(gespeichert));
    }

    // The shipped file read over the user's adds the species and genera his file lacks, with
    // their values and the distance of their genus, and changes nothing of those he has: not a
    // name, a value, a condition, a genus distance; nor the atmosphere list his file gave. His
    // file is read into empty tables, whatever an earlier read left in them.
    void mitgelieferte_datei_ergaenzt_nur()
    {
        br::import_zusatzdaten(fixtur_text());
        br::import_gespeicherte_zusatzdaten(QStringLiteral(
            "Start:\tVRS:105\r\n"
            "BIO:$Codex_Ent_Stratum_07_Name\tMein Stratum\t500\t150\t1107\t10\t20\t0.1\t0.2\t0\t0\t\t;3;\t\t\t\t\t\t0\t0\t1000000\r\n"
            "BIE:$Codex_Ent_Stratum\t777\t107\tStratum\r\n"
            "ATM:Eigene\t9\r\n"));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 1);
        QCOMPARE(zvf::cl_bio_entf.size(), 1);
        QCOMPARE(zvf::e_atmosphaeren_typen, (QStringList{QStringLiteral("Eigene"), QStringLiteral("9")}));
        // His species' own distance stays, though his genus row says another.
        QCOMPARE(zvf::cl_liste_aller_gef_bios.front()->w_anzahl, 150);
        const QString vorher = br::export_zusatzdaten();
        br::ergaenze_zusatzdaten(fixtur_text());

        QCOMPARE(codes_der_spezies(), (QStringList{QStringLiteral("$Codex_Ent_Bacterial_01_Name"),
                                                   QStringLiteral("$Codex_Ent_Stratum_07_Name"),
                                                   QStringLiteral("$Codex_Ent_Seed_Name")}));
        const ed_bio_daten& stratum = *zvf::cl_liste_aller_gef_bios.at(1);
        QCOMPARE(stratum.e_lokale_bezeichnung, QStringLiteral("Mein Stratum"));
        QCOMPARE(stratum.m_wert, 500);
        QCOMPARE(stratum.d_max_temp, 20.0);
        QCOMPARE(stratum.d_max_p, 0.0);
        QCOMPARE(stratum.e_atmo, QString());
        QCOMPARE(stratum.e_body_typen, QStringLiteral(";3;"));
        QCOMPARE(stratum.w_anzahl, 150);
        const ed_bio_daten& neu = *zvf::cl_liste_aller_gef_bios.at(0);
        QCOMPARE(neu.e_lokale_bezeichnung, QStringLiteral("Bacterium Aurasus"));
        QCOMPARE(neu.d_max_temp, 400.0);
        QCOMPARE(neu.w_anzahl, 500); // its genus is new, and its distance reaches it
        QCOMPARE(zvf::cl_bio_entf.size(), 2);
        QCOMPARE(zvf::cl_bio_entf.front()->m_wert, 777);
        QCOMPARE(zvf::e_atmosphaeren_typen, (QStringList{QStringLiteral("Eigene"), QStringLiteral("9")}));
        // His species' row is written as it was.
        const QStringList zeilen = dea_zeilen(br::export_zusatzdaten());
        for (const QString& z : dea_zeilen(vorher))
            if (z.startsWith(QStringLiteral("BIO:$Codex_Ent_Stratum")))
                QVERIFY2(zeilen.contains(z), qPrintable(z));

        // Read once more, the same shipped file adds nothing.
        const QString danach = br::export_zusatzdaten();
        br::ergaenze_zusatzdaten(fixtur_text());
        QCOMPARE(br::export_zusatzdaten(), danach);
    }

    // "Übernehmen" takes whole numbers digit by digit: a value of 19 digits is stored as typed,
    // not through a double that holds 15 to 17 of them.
    void uebernehmen_ganzer_zahlen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("wert");
        QTest::newRow("19 Stellen") << "9000000000000000001" << qint64(9000000000000000001LL);
        QTest::newRow("größter Wert") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("mit Nachkommastellen") << "12,9" << qint64(12);
        QTest::newRow("leer") << "" << qint64(0);
    }
    void uebernehmen_ganzer_zahlen()
    {
        QFETCH(QString, text);
        QFETCH(qint64, wert);
        br::import_zusatzdaten(fixtur_text());
        AufzeichnendeDienste dienste;
        br::bio_eingabe e = br::eingabe_aus_spezies(*zvf::cl_liste_aller_gef_bios.at(1));
        e.wert = text;
        QCOMPARE(br::uebernehme_bio_daten(1, e), qint64(1));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(1)->m_wert, wert);
        // The entry shows it again as it was typed.
        if (wert > 1000)
            QCOMPARE(br::eingabe_aus_spezies(*zvf::cl_liste_aller_gef_bios.at(1)).wert, text);
    }

    // A value of 19 digits in the file is read digit by digit, not through a double: the entry's
    // "Wert in cr", the list and the file written again show it as it stands, and one beyond the
    // Int64 range at the limit. So does a new species' value as typed.
    void wert_nahe_der_grenze_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("wert");
        QTest::newRow("nahe 2^63") << "9223372036854775000" << qint64(9223372036854775000LL);
        QTest::newRow("größter Wert") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("über dem Bereich") << "99999999999999999999" << std::numeric_limits<qint64>::max();
    }
    void wert_nahe_der_grenze()
    {
        QFETCH(QString, text);
        QFETCH(qint64, wert);
        const QString datei = fixtur_text();
        QVERIFY2(datei.contains(QStringLiteral("\t19010800\t")), "tests/data/bio/VYK_bio_Daten.txt: die Stratum-Zeile fehlt");
        br::import_zusatzdaten(QString(datei).replace(QStringLiteral("\t19010800\t"), u'\t' + text + u'\t'));
        const auto& s = *zvf::cl_liste_aller_gef_bios.at(1);
        QCOMPARE(s.e_generelle_bezeichnug, QStringLiteral("$Codex_Ent_Stratum_07_Name"));
        QCOMPARE(s.m_wert, wert);
        const QString gezeigt = QString::number(wert);
        QCOMPARE(br::eingabe_aus_spezies(s).wert, gezeigt);
        bio_referenz_modell m;
        m.setze_sprache(QLocale::c());
        m.neu_fuellen();
        QCOMPARE(m.index(1, 4).data().toString(), QLocale::c().toString(wert));
        QVERIFY(dea_zeilen(br::export_zusatzdaten()).filter(QStringLiteral("BIO:$Codex_Ent_Stratum_07_Name\t")).value(0).contains(
            u'\t' + gezeigt + u'\t'));

        AufzeichnendeDienste dienste;
        br::bio_eingabe e = eingabe(QStringLiteral("$Codex_Ent_Neu_01_Name"));
        e.interne_id = QStringLiteral("1001");
        e.wert = text;
        QCOMPARE(int(br::neues_bio(e)), int(br::neues_bio_ergebnis::spezies));
        QCOMPARE(zvf::cl_liste_aller_gef_bios.front()->m_wert, wert);
    }

    void vorgefertigte_datei_data()
    {
        QTest::addColumn<bool>("txt");
        QTest::addColumn<bool>("bak");
        QTest::addColumn<bool>("geladen");
        QTest::newRow("txt") << true << false << true;
        QTest::newRow("nur bak") << false << true << true;
        QTest::newRow("keine") << false << false << false;
    }
    void vorgefertigte_datei()
    {
        QFETCH(bool, txt);
        QFETCH(bool, bak);
        QFETCH(bool, geladen);
        TestOrdner ordner;
        zvf::e_sonderdaten_extra_pfad = ordner.datei(QStringLiteral("VYK_bio_Daten.txt"));
        zvf::e_sonderdaten_bak_pfad = ordner.datei(QStringLiteral("VYK_bio_Daten.bak"));
        if (txt)
            ordner.schreibe(QStringLiteral("VYK_bio_Daten.txt"), fixtur_text().toUtf8());
        if (bak)
            ordner.schreibe(QStringLiteral("VYK_bio_Daten.bak"), fixtur_text().toUtf8());
        QCOMPARE(br::lade_vorgefertigte_bio_daten(), geladen);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), geladen ? 3 : 0);
    }

    // "Uebernehmen": a species row writes that species; no row appends one; a genus row, a row
    // that no longer exists and an entry without game identifier are refused and change nothing.
    void uebernehmen_data()
    {
        QTest::addColumn<qint64>("gewaehlt");
        QTest::addColumn<QString>("fdev");
        QTest::addColumn<qint64>("ergebnis");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Spezies") << qint64(1) << "$Codex_Ent_Stratum_07_Name" << qint64(1) << 3;
        QTest::newRow("keine Zeile: neue Spezies") << qint64(-1) << "$Codex_Ent_Bacterial_02_Name" << qint64(3) << 4;
        QTest::newRow("Genus") << qint64(1000) << "$Codex_Ent_Stratum_07_Name" << qint64(-1) << 3;
        QTest::newRow("zweiter Genus") << qint64(1001) << "$Codex_Ent_Bacterial" << qint64(-1) << 3;
        QTest::newRow("keine Zeile, leer") << qint64(-1) << "  " << qint64(-1) << 3;
        QTest::newRow("Zeile gibt es nicht mehr") << qint64(3) << "$Codex_Ent_X_Name" << qint64(-1) << 3;
    }
    void uebernehmen()
    {
        QFETCH(qint64, gewaehlt);
        QFETCH(QString, fdev);
        QFETCH(qint64, ergebnis);
        QFETCH(int, anzahl);
        br::import_zusatzdaten(fixtur_text());
        const QString vorher = br::export_zusatzdaten();
        AufzeichnendeDienste dienste;

        QCOMPARE(br::uebernehme_bio_daten(gewaehlt, eingabe(fdev)), ergebnis);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), anzahl);
        if (ergebnis < 0) {
            QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
            QCOMPARE(br::export_zusatzdaten(), vorher);
            return;
        }
        const auto& s = *zvf::cl_liste_aller_gef_bios.at(ergebnis);
        QCOMPARE(s.e_generelle_bezeichnug, fdev);
        QCOMPARE(s.m_wert, 2500000);
        QCOMPARE(s.d_min_g, 0.05);
        QCOMPARE(s.id, 1299);
        if (gewaehlt < 0)
            QCOMPARE(s.e_genus, QStringLiteral("$Codex_Ent_Bacterial_Genus_Name"));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    void neues_bio_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<int>("spezies");
        QTest::addColumn<int>("genera");
        QTest::newRow("Id unter 100") << "99" << int(br::neues_bio_ergebnis::abgelehnt) << 3 << 2;
        QTest::newRow("Genus") << "1000" << int(br::neues_bio_ergebnis::genus) << 3 << 3;
        QTest::newRow("Spezies") << "1001" << int(br::neues_bio_ergebnis::spezies) << 4 << 2;
    }
    void neues_bio()
    {
        QFETCH(QString, id);
        QFETCH(int, ergebnis);
        QFETCH(int, spezies);
        QFETCH(int, genera);
        br::import_zusatzdaten(fixtur_text());
        AufzeichnendeDienste dienste;
        br::bio_eingabe e = eingabe(QStringLiteral("$Codex_Ent_Neu_01_Name"));
        e.interne_id = id;
        e.wert = QStringLiteral("5");
        QCOMPARE(int(br::neues_bio(e)), ergebnis);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), spezies);
        QCOMPARE(zvf::cl_bio_entf.size(), genera);
        if (ergebnis == int(br::neues_bio_ergebnis::spezies)) {
            // Sorted by id: 1001 comes first, with the least value a species may have.
            QCOMPARE(zvf::cl_liste_aller_gef_bios.front()->id, 1001);
            QCOMPARE(zvf::cl_liste_aller_gef_bios.front()->m_wert, 1000000);
        }
    }

    // The check list: rows from the reference table (the planet classes up to the first
    // Earth-like one, the volcanism without "None", some by text), ticked where the entry's own
    // list holds the row's whole code.
    void auswahl_data()
    {
        const QStringList planeten{"Felsig\t3", "Eisig\t7", "earth-like world\t5", "Gasriese\t9", "Earthlike body\t11"};
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("planeten");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("angehakt");
        QTest::newRow("Planeten vor der ersten Earth-Zeile")
            << int(br::bedingung::planetentypen) << planeten << ";3;;9;" << QStringList{"Felsig", "Eisig"}
            << QStringList{";3;"};
        QTest::newRow("Planeten ohne Earth-Zeile: alle")
            << int(br::bedingung::planetentypen) << QStringList{"Felsig\t3", "Gasriese\t9"} << ";9;"
            << QStringList{"Felsig", "Gasriese"} << QStringList{";9;"};
        QTest::newRow("Atmosphären: ganze Codes") << int(br::bedingung::atmosphaeren) << planeten << "1,12"
                                                  << QStringList{"Ammoniak", "Argon", "Wasser"} << QStringList{"1", "12"};
        QTest::newRow("Vulkanismus nach Text, ohne None") << int(br::bedingung::vulkanismus) << planeten << ";2;"
                                                          << QStringList{"Eis", "Silikat"} << QStringList{"2"};
        QTest::newRow("Materialien der Spezies") << int(br::bedingung::materialien) << planeten << "474,439"
                                                 << QStringList{"Polonium", "Wolfram", "Yttrium"}
                                                 << QStringList{"474", "439"};
    }
    void auswahl()
    {
        QFETCH(int, art);
        QFETCH(QStringList, planeten);
        QFETCH(QString, liste);
        QFETCH(QStringList, texte);
        QFETCH(QStringList, angehakt);
        zvf::e_k_planeten_daten = planeten;
        zvf::e_k_atmosphaeren_typen = {"Ammoniak\t1", "Argon\t2", "Wasser\t12"};
        zvf::e_k_vulkanismus_typen = {"Silikat\t1", "None\t0", "Eis\t2", "NONE\t4"};
        zvf::e_vyk_mats = {"Polonium\tPo\t484", "Wolfram\tW\t474", "Yttrium\tY\t439"};
        br::bio_eingabe e;
        const auto b = br::bedingung(art);
        br::bedingungs_liste(e, b) = liste;

        QList<br::auswahl_zeile> zeilen = br::auswahl_zeilen(b, e);
        QStringList gezeigt, haken;
        for (const auto& z : std::as_const(zeilen)) {
            gezeigt.append(z.text);
            if (z.haken)
                haken.append(z.tag);
        }
        QCOMPARE(gezeigt, texte);
        QCOMPARE(haken, angehakt);

        // Ticking one more row adds its code to what the entry had.
        zeilen.front().haken = true;
        br::auswahl_uebernehmen(e, b, zeilen);
        QStringList erwartet;
        for (const auto& z : std::as_const(zeilen)) {
            if (z.haken)
                erwartet.append(z.tag);
        }
        QCOMPARE(br::bedingungs_liste(e, b), erwartet.join(b == br::bedingung::planetentypen ? "" : ","));
        QCOMPARE(br::zaehl_text(erwartet.size(), zeilen.size()),
                 QStringLiteral("%1  von %2 ausgewählt").arg(erwartet.size()).arg(zeilen.size()));
    }

    // The list: species, the heading row, the genera; tags; an empty distance for a species
    // without value; condition codes shown with ",".
    void liste()
    {
        br::import_zusatzdaten(fixtur_text());
        zvf::cl_liste_aller_gef_bios.at(2)->m_wert = 0;
        bio_referenz_modell m;
        m.setze_sprache(QLocale(QLocale::English));
        m.neu_fuellen();
        QCOMPARE(m.rowCount(), 3 + 1 + 2);
        const auto zelle = [&](int zeile, int spalte) { return m.index(zeile, spalte).data().toString(); };
        QCOMPARE(m.tag(1), 1);
        QCOMPARE(m.tag(3), br::k_tag_ueberschrift);
        QCOMPARE(m.tag(5), br::k_tag_erster_genus + 1);
        QCOMPARE(zelle(1, 3), QStringLiteral("500"));
        QCOMPARE(zelle(1, 4), QStringLiteral("19,010,800"));
        QCOMPARE(zelle(1, 5), QStringLiteral("2,5"));
        QCOMPARE(zelle(1, 10), QStringLiteral("0.045"));
        QCOMPARE(zelle(1, 13), QStringLiteral("0.1"));
        QCOMPARE(zelle(2, 3), QString());
        QCOMPARE(zelle(3, 1), QStringLiteral("Genus"));
        QVERIFY(m.index(3, 1).data(bio_referenz_modell::fett_rolle).toBool());
        QCOMPARE(zelle(4, 1), QStringLiteral("$Codex_Ent_Stratum"));
        QCOMPARE(zelle(4, 3), QStringLiteral("500"));
    }

    // The entry of a species: decimals with the system's decimal sign, whole numbers without
    // separators, the genus word from the genus code. What the entry shows is what a take-over
    // stores again, whichever sign the system writes.
    void eingabe_der_spezies_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<QString>("min_g");
        QTest::addColumn<QString>("max_g");
        QTest::addColumn<QString>("max_p");
        QTest::newRow("deutsch") << QLocale(QLocale::German, QLocale::Germany) << "0,03846" << "9999,0" << "720379,942";
        QTest::newRow("englisch") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.03846" << "9999.0" << "720379.942";
        QTest::newRow("C") << QLocale::c() << "0.03846" << "9999.0" << "720379.942";
    }
    void eingabe_der_spezies()
    {
        QFETCH(QLocale, sprache);
        QFETCH(QString, min_g);
        QFETCH(QString, max_g);
        QFETCH(QString, max_p);
        br::import_zusatzdaten(fixtur_text());
        ed_bio_daten& s = *zvf::cl_liste_aller_gef_bios.at(1);
        s.d_min_g = 0.03846;
        s.d_max_g = 9999.0;
        s.d_max_p = 720379.942;
        s.m_wert = 1500000;
        // The default: the system's locale, whatever it was set to.
        const QLocale vorher;
        QLocale::setDefault(sprache);
        const br::bio_eingabe e = br::eingabe_aus_spezies(s);
        QLocale::setDefault(vorher);
        QCOMPARE(e.genus, QStringLiteral("Stratum"));
        QCOMPARE(e.min_g, min_g);
        QCOMPARE(e.max_g, max_g);
        QCOMPARE(e.min_p, QStringLiteral("0") + sprache.decimalPoint() + QStringLiteral("0"));
        QCOMPARE(e.max_p, max_p);
        QCOMPARE(e.min_tem, QStringLiteral("165"));
        QCOMPARE(e.wert, QStringLiteral("1500000"));
        QCOMPARE(e.mats, QStringLiteral("474,439"));

        const double min_p = s.d_min_p;
        const double min_temp = s.d_min_temp;
        QCOMPARE(br::uebernehme_bio_daten(1, e), qint64(1));
        QCOMPARE(s.d_min_g, 0.03846);
        QCOMPARE(s.d_max_g, 9999.0);
        QCOMPARE(s.d_max_p, 720379.942);
        QCOMPARE(s.d_min_p, min_p);
        QCOMPARE(s.d_min_temp, min_temp);
        QCOMPARE(s.m_wert, qint64(1500000));
    }
};

QTEST_GUILESS_MAIN(tst_bio_referenz)
#include "tst_bio_referenz.moc"
