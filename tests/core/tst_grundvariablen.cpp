/*
 * Checks what definiere_grundvariablen() leaves in the global variables: paths, file dates, window
 * collections, screen limits and the game's save folder. The results are spread over globals of
 * several namespaces, so everything is reset before each run, and a test that sets up twice resets
 * in between. Clock, home folder and platform answers are replaced by objects on the stack. They
 * have to exist before the set-up is called, because it reads them while it runs.
 */
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "programm/module_zuruecksetzen.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtTest>

#include <ctime>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace dea = Datei_ein_und_ausgabe;

namespace {

void alles_zuruecksetzen()
{
    Grund_funktionen::alle_module_zuruecksetzen();
}

// Points the user's home folder at `heim` while it lives.
class TestHeim {
public:
    // The old value is saved in the initialiser, before the body overwrites HOME; in the other
    // order the test folder would be saved as the old home.
    explicit TestHeim(const QString& heim) : m_vorher(qgetenv("HOME")) { qputenv("HOME", heim.toUtf8()); }
    // Also runs when a failed check returns early from the test function, so a later test never
    // sees the temporary home.
    ~TestHeim() { qputenv("HOME", m_vorher); }

private:
    QByteArray m_vorher;
};

// Relative and closed by "/", since it is appended both to the plain home folder and to the Steam
// prefix, which end in "/" themselves.
const QString k_spiel = QStringLiteral("Saved Games/Frontier Developments/Elite Dangerous/");

}

class tst_grundvariablen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Dates are taken in local time: fix the zone so the expected days hold on every machine.
        qputenv("TZ", "UTC");
        // The C library keeps the zone it has already read; tzset() makes it read TZ again, so it
        // has to follow qputenv().
        tzset();
        init_test_umgebung();
    }
    // Qt Test calls init() before every test function and every data row, so no row sees the
    // values of the one before. cleanupTestCase() clears what the last one left.
    void init() { alles_zuruecksetzen(); }
    void cleanupTestCase() { alles_zuruecksetzen(); }

    void pfade_und_trenner()
    {
        TestUhr uhr(QStringLiteral("2024-03-05 12:00:00"));
        // The default before the set-up is a backslash, so the second comparison proves that the
        // set-up itself switches to "/".
        QCOMPARE(Grund_funktionen::e_datei_trenner, QStringLiteral("\\"));
        zvf::definiere_grundvariablen();
        QCOMPARE(Grund_funktionen::e_datei_trenner, QStringLiteral("/"));

        // applicationDirPath() gives the folder without a closing "/". It is added here because
        // e_programm_pfad carries one and file names are appended to it directly.
        const QString programm = QCoreApplication::applicationDirPath() + QStringLiteral("/");
        const QString einstellungen = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The preferences folder is the platform's test folder while tests run.
        QVERIFY2(einstellungen.contains(QStringLiteral("qttest")), qPrintable(einstellungen));

        QCOMPARE(zvf::e_programm_pfad, programm);
        QCOMPARE(zvf::e_sonderdaten_extra_pfad, programm + "VYK_bio_Daten.txt");
        QCOMPARE(zvf::e_sonderdaten_bak_pfad, programm + "VYK_bio_Daten.bak");
        QCOMPARE(zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad, programm + "kolonisation_materialien.txt");
        QCOMPARE(dea::e_pfad_fdev_texte_prg_pfad, programm + "VYK_Mat_Texte.txt");

        // These folders carry no closing "/", unlike e_programm_pfad, so whoever appends a file
        // name has to put the separator in between.
        QCOMPARE(dea::inf_datei_folder_programm, programm + "Data");
        QCOMPARE(dea::inf_datei_folder_system, einstellungen + "/Korvane");
        QCOMPARE(dea::e_user_folder, dokumente + "/Korvane");
        QCOMPARE(zvf::e_download_folder, dokumente);
        QCOMPARE(zvf::e_beta_Baum_pfad, dokumente + "/VYK-Baumassnahmen.txt");

        const QString daten = programm + "Data/";
        QCOMPARE(Grund_funktionen::inf_datei_pfad, daten + "Korvane.inf");
        QCOMPARE(dea::sternen_systeme_pfad, daten + "VYK_Sternensysteme.txt");
        QCOMPARE(dea::daten_pfad, daten + "VYK_Daten.txt");
        QCOMPARE(dea::allgemeiner_daten_pfad, daten + "VYK_sonstige_Daten.txt");
        QCOMPARE(dea::e_routen_pfad, daten + "VYK_Routen.txt");
        // Same file name as the one expected directly in the program folder above; only "Data/"
        // tells the two paths apart, so mixing them up shows here.
        QCOMPARE(zvf::e_pfad_kolonisierungs_grunddaten_user_pfd, daten + "kolonisation_materialien.txt");
        QCOMPARE(dea::e_pfad_fdev_texte_user_folder, dokumente + "/Korvane/VYK_Mat_Texte.txt");
        QCOMPARE(zvf::e_inara_fraktions_pfad, dokumente + "/Korvane/VYK_inara_fraktionen.txt");

        // Every composed path uses "/" once between its parts.
        const QStringList alle = {zvf::e_programm_pfad, dea::inf_datei_folder_programm, dea::inf_datei_folder_system,
                                  dea::e_user_folder, dea::daten_pfad, zvf::e_inara_fraktions_pfad,
                                  Grund_funktionen::inf_datei_pfad, zvf::e_beta_Baum_pfad};
        // A double "/" arises when a folder that already ends in one gets another, as
        // e_programm_pfad + "/Data" would. A backslash arises when a path is composed before the
        // separator has been switched.
        for (const QString& p : alle) {
            QVERIFY2(!p.contains(QStringLiteral("//")), qPrintable(p));
            QVERIFY2(!p.contains(QLatin1Char('\\')), qPrintable(p));
        }
    }

    // What the set-up derives from the clock and builds: the date seven days back, the time
    // zone, both window collections (the current records taking the defaults) and the tables.
    void einrichtung_aus_uhr_und_tabellen()
    {
        TestUhr uhr(QStringLiteral("2024-03-05 12:00:00"));
        zvf::definiere_grundvariablen();
        // 2024 is a leap year, so seven days before 5 March is 27 February. The number is written
        // as year, month, day, hour, minute, second, and 12:00:00 is cut to midnight, which gives
        // the six zeros at the end.
        QCOMPARE(zvf::w_datumzeit_vor_sieben_tagen, 20240227000000);
        QCOMPARE(Grund_funktionen::e_aktuelles_datei_datum, QStringLiteral("240305"));
        QCOMPARE(Grund_funktionen::e_vor_sieben_tagen, QStringLiteral("240227"));
        QVERIFY(!zvf::e_aktuelle_zeitzone.isEmpty());
        QVERIFY(zvf::zeit_zone.isValid());

        // The window numbers run from 0 to letzte inclusive, hence one entry more than letzte.
        QCOMPARE(Grund_funktionen::cl_fenster_daten.size(), fenster_nummer::letzte + 1);
        for (int i = 0; i <= fenster_nummer::letzte; ++i) {
            const auto& a = Grund_funktionen::cl_fenster_daten[i];
            const auto& d = Grund_funktionen::cl_default_fenster_daten[i];
            // Has to come before the comparison, which reads through both entries.
            QVERIFY(a && d);
            QCOMPARE(QList<qint64>({a->left, a->top, a->width, a->height}),
                     QList<qint64>({d->left, d->top, d->width, d->height}));
        }
        QCOMPARE(Textdaten::e_alle_texte.size(), Textdaten::k_anzahl_texte);
        // Only shows that the set-up fills the help table too; its entries depend on whether help
        // lies beside the program.
        QVERIFY(zvf::e_hilfe_pfade.size() > 1);
    }

    // Each display is a list of left, top, width and height. The upper limit is the largest right
    // edge, not the largest left: with displays at 0 and -1280 the right edges are 1920 and 0, so
    // the range is -1280 to 1920. A single display at 100 with width 1280 ends at 1380, while the
    // lower limit stays 0.
    void bildschirmgrenzen_data()
    {
        QTest::addColumn<QVariantList>("bildschirme");
        QTest::addColumn<qint64>("min_left");
        QTest::addColumn<qint64>("max_left");
        QTest::newRow("one display") << QVariantList{QVariantList{0, 0, 1920, 1080}} << qint64(0) << qint64(1920);
        QTest::newRow("second display left")
            << QVariantList{QVariantList{0, 0, 1920, 1080}, QVariantList{-1280, 0, 1280, 1024}} << qint64(-1280)
            << qint64(1920);
        // The range always holds 0.
        QTest::newRow("one display off 0") << QVariantList{QVariantList{100, 0, 1280, 800}} << qint64(0)
                                           << qint64(1380);
    }
    void bildschirmgrenzen()
    {
        QFETCH(QVariantList, bildschirme);
        QFETCH(qint64, min_left);
        QFETCH(qint64, max_left);
        AufzeichnendeDienste fake;
        // Asked once for the window defaults and once for the span.
        fake.antworte(QStringLiteral("bildschirme"), bildschirme);
        fake.antworte(QStringLiteral("bildschirme"), bildschirme);
        zvf::definiere_grundvariablen();
        QCOMPARE(zvf::w_min_left, min_left);
        QCOMPARE(zvf::w_max_left, max_left);
        // The window defaults follow the first display.
        const int breite = bildschirme.first().toList().value(2).toInt();
        // Only the width of the first display counts, not its offset: 1920 gives 1558, and the
        // display that starts at 100 with width 1280 gives 918.
        QCOMPARE(Grund_funktionen::cl_default_fenster_daten[5]->left, breite - 362);
    }

    // Runs the set-up with a plain home, with a home that holds the Steam prefix, and with a
    // missing one. The reset between them keeps the path of one run from passing as the result of
    // the next.
    void spielstandsordner()
    {
        TestOrdner heim;
        {
            TestHeim h(heim.pfad());
            zvf::definiere_grundvariablen();
            // The test has created no game folder at this point, so the path below an existing
            // home is taken without the game's folder having to exist.
            QCOMPARE(dea::e_gamefolder_pfad, heim.pfad() + k_spiel);
        }
        // Under Linux the game's folder in the Steam compatibility prefix wins when it exists.
        const QString proton =
            heim.pfad() + QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/")
            + k_spiel;
        // Creates the whole chain of folders. It has to happen before the set-up, whose choice
        // depends on the folder being there.
        QVERIFY(QDir().mkpath(proton));
        alles_zuruecksetzen();
        {
            TestHeim h(heim.pfad());
            zvf::definiere_grundvariablen();
#ifdef Q_OS_WIN
            // On Windows the prefix folder is ignored even though it exists on disk here.
            QCOMPARE(dea::e_gamefolder_pfad, heim.pfad() + k_spiel);
#else
            QCOMPARE(dea::e_gamefolder_pfad, proton);
#endif
        }
        // A missing home folder is no error: the default stays empty.
        alles_zuruecksetzen();
        {
            TestHeim h(heim.pfad() + QStringLiteral("gibt_es_nicht"));
            zvf::definiere_grundvariablen();
            QVERIFY(dea::e_gamefolder_pfad.isEmpty());
        }
    }

    void datei_datum_data()
    {
        QTest::addColumn<QString>("jetzt");
        QTest::addColumn<QString>("heute");
        QTest::addColumn<QString>("vor_sieben");
        // The expected days are two-digit year, month and day. Going back from 1 March 2024 passes
        // 29 February and ends on the 23rd; from 3 January 2025 it ends on 27 December 2024. In
        // 2100 the keys are "000102" and "991226", so across a century the earlier day has the
        // larger key.
        QTest::newRow("march") << "2024-03-05 12:00:00" << "240305" << "240227";
        QTest::newRow("leap day back") << "2024-03-01 00:00:01" << "240301" << "240223";
        QTest::newRow("over new year") << "2025-01-03 23:59:59" << "250103" << "241227";
        QTest::newRow("new year's eve") << "2024-12-31 12:00:00" << "241231" << "241224";
        QTest::newRow("year 2100") << "2100-01-02 08:00:00" << "000102" << "991226";
    }
    void datei_datum()
    {
        QFETCH(QString, jetzt);
        QFETCH(QString, heute);
        QFETCH(QString, vor_sieben);
        TestUhr uhr(jetzt);
        // Datei_datum_festlegen() runs alone here, without the whole set-up, so the seven-day
        // interval is filled in by hand before the call.
        Grund_funktionen::woche_intervall = datums_intervall::von_tagen(7);
        zvf::Datei_datum_festlegen();
        QCOMPARE(Grund_funktionen::e_aktuelles_datei_datum, heute);
        QCOMPARE(Grund_funktionen::e_vor_sieben_tagen, vor_sieben);
    }
};

// Creates a QCoreApplication without a display; applicationDirPath() needs that object to know the
// program folder.
QTEST_GUILESS_MAIN(tst_grundvariablen)
#include "tst_grundvariablen.moc"
