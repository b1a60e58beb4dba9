// The data tab's maintenance page: the read-in periods, starting a rebuild, clearing all data
// before it (asked first, copies kept), and deleting the temporary routes.

#include "programm/daten_bearbeitung.h"

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "programm/journal_neuaufbau.h"
#include "programm/periodische_auswertung.h"
#include "store/routen_zustand.h"
#include "store/speicher_intern.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace korvane_test;
namespace db = Daten_bearbeitung;
namespace dea = Datei_ein_und_ausgabe;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The data files in the folder: the main file and the star systems written (the systems with
// the given contents), the other data and the routes only named.
void daten_dateien_anlegen(TestOrdner& ordner, const QByteArray& sternen_systeme = "STS:Sol\r\nABS:1\r\n")
{
    dea::daten_pfad = ordner.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\nABS:1\r\n");
    dea::sternen_systeme_pfad = ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), sternen_systeme);
    dea::allgemeiner_daten_pfad = ordner.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
    dea::e_routen_pfad = ordner.datei(QStringLiteral("VYK_Routen.txt"));
}

// Either rebuild action over a folder of data files with one commander loaded, the question
// answered "yes".
struct aktion_anfang {
    TestUhr uhr{QStringLiteral("2025-03-08 10:00:00")};
    TestOrdner ordner;
    AufzeichnendeDienste dienste;
    aktion_anfang()
    {
        daten_dateien_anlegen(ordner);
        Event_auswertung::cl_cmdrs = {std::make_shared<ed_cmdr>()};
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
    }
};

void beide_aktionen_data()
{
    QTest::addColumn<bool>("loeschen");
    QTest::newRow("Alle Daten löschen") << true;
    QTest::newRow("neu einlesen") << false;
}

ed_route_ptr rs_route(const QString& name, qint64 typ)
{
    auto r = std::make_shared<ed_route>();
    r->e_name = name;
    r->w_typ = typ;
    return r;
}

ed_wegpunkte_ptr wp_route(const QString& name, qint64 typ)
{
    auto r = std::make_shared<ed_wegpunkte>();
    r->e_name = name;
    r->w_typ = typ;
    return r;
}

QStringList namen(const auto& liste)
{
    QStringList n;
    for (const auto& r : liste)
        n.append(r->e_name);
    return n;
}

}

class tst_daten_bearbeitung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    // The pop-up offers exactly these seven periods; each tag starts the read-in where it says
    // (on 10 January 2024 at noon).
    void zeitraeume_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("start");
        QTest::newRow("0") << "14 Tage" << "1209600" << "20231227";
        QTest::newRow("1") << "30 Tage" << "2592000" << "20231211";
        QTest::newRow("2") << "90 Tage" << "7776000" << "20231012";
        QTest::newRow("3") << "180 Tage" << "15552000" << "20230714";
        QTest::newRow("4") << "365 Tage/1 Jahr" << "31536000" << "20230110";
        QTest::newRow("5") << "730 Tage/2 Jahre" << "63072000" << "20220110";
        QTest::newRow("6") << "Ab 15.12.2015 (Start Horizon)" << "20151215" << "20151215";
    }
    void zeitraeume()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(QString, start);
        const auto zeilen = db::einlese_zeitraeume();
        QCOMPARE(zeilen.size(), 7);
        const int i = QString::fromLatin1(QTest::currentDataTag()).toInt();
        QCOMPARE(zeilen.at(i).text, text);
        QCOMPARE(zeilen.at(i).tag, tag);

        TestUhr uhr(QDateTime(QDate(2024, 1, 10), QTime(12, 0), Qt::LocalTime).toUTC());
        zvf::flag_periodische_tick_auswertung = 1;
        QVERIFY(db::daten_neu_einlesen_starten(zeilen.at(i).tag));
        QCOMPARE(zvf::e_datei_start_datum_alle_dateien, start);
        // The rebuild pauses the live evaluation; the player's switch stays as it was.
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(!Periodische_auswertung::live_auswertung_an());
    }

    void ohne_zeitraum_kein_start()
    {
        AufzeichnendeDienste dienste;
        zvf::e_datei_start_datum_alle_dateien = QStringLiteral("20230420");
        QVERIFY(!db::daten_neu_einlesen_starten(QString()));
        QCOMPARE(zvf::e_datei_start_datum_alle_dateien, QStringLiteral("20230420"));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
    }

    // "Alle Daten löschen": asked first; "no" (or nobody to ask) deletes nothing and copies
    // nothing; "yes" keeps a copy of every data file and then empties the data, but only when
    // the rebuild can start: without a period nothing is emptied, so nothing empty is saved.
    void alle_daten_loeschen_data()
    {
        QTest::addColumn<QVariant>("antwort");
        QTest::addColumn<QString>("zeitraum");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("nein") << QVariant(false) << QStringLiteral("1209600") << false;
        QTest::newRow("keine Antwort") << QVariant() << QStringLiteral("1209600") << false;
        QTest::newRow("ja") << QVariant(true) << QStringLiteral("1209600") << true;
        QTest::newRow("ja, ohne Zeitraum") << QVariant(true) << QString() << false;
    }
    void alle_daten_loeschen()
    {
        QFETCH(QVariant, antwort);
        QFETCH(QString, zeitraum);
        QFETCH(bool, geloescht);
        TestOrdner ordner;
        daten_dateien_anlegen(ordner);
        Event_auswertung::cl_cmdrs.append(std::make_shared<ed_cmdr>());
        zvf::e_alle_fraktionen = {QStringLiteral("Fraktion")};
        zvf::w_alle_fraktionen_interne_nr = {1};
        zvf::w_next_frn_index = 2;
        Grund_funktionen::next_cmdr_id = 4;
        AufzeichnendeDienste dienste;
        if (antwort.isValid())
            dienste.antworte(QStringLiteral("frage_ja_nein"), antwort);
        QSignalSpy cmdr_liste(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::liste_geaendert);

        QCOMPARE(db::alle_daten_loeschen(zeitraum), geloescht);
        QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 1);
        // Asked "yes" without a period: the user is told to choose one.
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), antwort.toBool() && !geloescht ? 1 : 0);
        QCOMPARE(zvf::e_datei_start_datum_alle_dateien.isEmpty(), !geloescht);
        const QStringList kopien = QDir(ordner.pfad()).entryList({QStringLiteral("*.vor-neuaufbau-*")}, QDir::Files);
        QCOMPARE(Event_auswertung::cl_cmdrs.isEmpty(), geloescht);
        QCOMPARE(zvf::e_alle_fraktionen.isEmpty(), geloescht);
        QCOMPARE(cmdr_liste.size(), geloescht ? 1 : 0);
        if (!geloescht) {
            QVERIFY(kopien.isEmpty());
            QCOMPARE(Grund_funktionen::next_cmdr_id, 4);
            return;
        }
        QCOMPARE(kopien.size(), 2);
        for (const QString& kopie : kopien) {
            const QString original = kopie.section(QStringLiteral(".vor-neuaufbau-"), 0, 0);
            QCOMPARE(ordner.lies(kopie), ordner.lies(original));
        }
        QCOMPARE(Grund_funktionen::next_cmdr_id, 0);
        QCOMPARE(zvf::w_next_frn_index, 1);
    }

    // A rebuild saves over the data files: each keeps a copy first. After "Alle Daten löschen"
    // made its copies in the same second, that one copy stands.
    void neu_einlesen_behaelt_kopien()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner ordner;
        daten_dateien_anlegen(ordner, QByteArray(115000, 'S'));
        AufzeichnendeDienste dienste;
        const auto kopien = [&ordner] {
            return QDir(ordner.pfad()).entryList({QStringLiteral("*.vor-neuaufbau-*")}, QDir::Files, QDir::Name);
        };

        QVERIFY(db::daten_neu_einlesen_starten(QStringLiteral("1209600")));
        QCOMPARE(kopien(), (QStringList{QStringLiteral("VYK_Daten.txt.vor-neuaufbau-20250308-100000"),
                                        QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau-20250308-100000")}));
        QCOMPARE(ordner.lies(kopien().at(1)), QByteArray(115000, 'S'));

        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        QVERIFY(db::alle_daten_loeschen(QStringLiteral("1209600")));
        QVERIFY(db::daten_neu_einlesen_starten(QStringLiteral("1209600")));
        QCOMPARE(kopien().size(), 2);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // Each rebuild keeps copies; only those of the newest rebuild stay. Files of other names
    // beside them (the user's own, another kind of copy) stay; a rebuild whose copy fails
    // leaves the older copies where they are.
    void nur_kopien_des_neuesten_neuaufbaus_bleiben()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner ordner;
        daten_dateien_anlegen(ordner);
        ordner.schreibe(QStringLiteral("VYK_Daten.txt.vor-neuaufbau-meine"), "eigen");
        ordner.schreibe(QStringLiteral("VYK_Daten.txt.unlesbar-20250301-080000"), "alt");
        AufzeichnendeDienste dienste;
        const auto kopien = [&ordner] {
            return QDir(ordner.pfad()).entryList({QStringLiteral("VYK_*.*-*")}, QDir::Files, QDir::Name);
        };

        QVERIFY(db::daten_neu_einlesen_starten(QStringLiteral("1209600")));
        uhr.weiter(3600);
        ordner.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\nABS:2\r\n");
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        QVERIFY(db::alle_daten_loeschen(QStringLiteral("1209600")));
        const QStringList nach_zweitem{QStringLiteral("VYK_Daten.txt.unlesbar-20250301-080000"),
                                       QStringLiteral("VYK_Daten.txt.vor-neuaufbau-20250308-110000"),
                                       QStringLiteral("VYK_Daten.txt.vor-neuaufbau-meine"),
                                       QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau-20250308-110000")};
        QCOMPARE(kopien(), nach_zweitem);
        QCOMPARE(ordner.lies(QStringLiteral("VYK_Daten.txt.vor-neuaufbau-20250308-110000")), QByteArray("VRS:157\r\nABS:2\r\n"));

        uhr.weiter(3600);
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau"));
        QVERIFY(!db::daten_neu_einlesen_starten(QStringLiteral("1209600")));
        dea::setze_schreibfehler_fuer_test(QString());
        QVERIFY(kopien().contains(QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau-20250308-110000")));
        QVERIFY(kopien().contains(QStringLiteral("VYK_Daten.txt.vor-neuaufbau-20250308-110000")));
    }

    // The copies are the disk's work, made beside the window in their place among the saves.
    // Pressed while a save is being written, the action returns at once with nothing changed and
    // no copy made; once that save is written, the copies are made of its files (a whole set),
    // and then, from the event loop, the rebuild is prepared and told to start.
    void kopien_beiseite_data() { beide_aktionen_data(); }
    void kopien_beiseite()
    {
        QFETCH(bool, loeschen);
        aktion_anfang anfang;
        TestOrdner& ordner = anfang.ordner;
        const auto kopien = [&ordner] {
            return QDir(ordner.pfad()).entryList({QStringLiteral("*.vor-neuaufbau-*")}, QDir::Files, QDir::Name);
        };

        struct halt {
            std::mutex sperre;
            std::condition_variable geaendert;
            bool erreicht = false;
            bool frei = false;
        };
        const auto h = std::make_shared<halt>();
        const auto freigeben = [h] {
            std::lock_guard lock(h->sperre);
            h->frei = true;
            h->geaendert.notify_all();
        };
        // A check that fails leaves no writing thread held for the rows after it.
        const auto zum_schluss = qScopeGuard([&freigeben] {
            freigeben();
            dea::setze_schreib_halt_fuer_test({});
        });
        dea::setze_schreib_halt_fuer_test([h](const QString& schritt, const QString&) {
            std::unique_lock lock(h->sperre);
            if (schritt != u"temporaer" || h->erreicht)
                return;
            h->erreicht = true;
            h->geaendert.notify_all();
            h->geaendert.wait(lock, [&h] { return h->frei; });
        });
        zvf::flag_alle_daten_speichern = true;
        dea::speichere_alle_daten_im_hintergrund();
        {
            std::unique_lock lock(h->sperre);
            QVERIFY(h->geaendert.wait_for(lock, std::chrono::seconds(30), [&h] { return h->erreicht; }));
        }

        int gerufen = 0;
        bool begonnen = false;
        QVERIFY(db::neuaufbau_vorbereiten(QStringLiteral("1209600"), loeschen, [&](bool b) {
            ++gerufen;
            begonnen = b;
        }));
        QCoreApplication::processEvents();
        QCOMPARE(gerufen, 0);
        QVERIFY(!Journal_neuaufbau::laeuft());
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), 1);
        QCOMPARE(kopien(), QStringList());
        freigeben();
        QTRY_COMPARE(gerufen, 1);
        QVERIFY(begonnen);
        QVERIFY(Journal_neuaufbau::laeuft());
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), loeschen ? 0 : 1);
        QCOMPARE(anfang.dienste.anzahl(QStringLiteral("meldung")), 0);
        // The save wrote the other data's file too: it has its copy as well.
        QCOMPARE(kopien(), (QStringList{QStringLiteral("VYK_Daten.txt.vor-neuaufbau-20250308-100000"),
                                        QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau-20250308-100000"),
                                        QStringLiteral("VYK_sonstige_Daten.txt.vor-neuaufbau-20250308-100000")}));
        QVERIFY(ordner.lies(QStringLiteral("VYK_Daten.txt")) != QByteArray("VRS:157\r\nABS:1\r\n"));
        for (const QString& kopie : kopien())
            QCOMPARE(ordner.lies(kopie), ordner.lies(kopie.section(QStringLiteral(".vor-neuaufbau-"), 0, 0)));
    }

    // A copy that cannot be made (here: a full disk) stops both actions before anything goes;
    // the user is told which file and why.
    void kopie_scheitert_mit_grund_data() { beide_aktionen_data(); }
    void kopie_scheitert_mit_grund()
    {
        QFETCH(bool, loeschen);
        aktion_anfang anfang;
        TestOrdner& ordner = anfang.ordner;
        AufzeichnendeDienste& dienste = anfang.dienste;
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau"));
        const bool gemacht = loeschen ? db::alle_daten_loeschen(QStringLiteral("1209600"))
                                      : db::daten_neu_einlesen_starten(QStringLiteral("1209600"));
        dea::setze_schreibfehler_fuer_test(QString());
        QVERIFY(!gemacht);
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), 1);
        const QStringList meldungen = dienste.texte(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen.first().contains(QStringLiteral("VYK_Sternensysteme.txt")) &&
                     meldungen.first().contains(QStringLiteral("Der Datenträger ist voll")),
                 qPrintable(meldungen.first()));
        QCOMPARE(ordner.lies(QStringLiteral("VYK_Sternensysteme.txt")), QByteArray("STS:Sol\r\nABS:1\r\n"));
    }

    // Temporary routes go; the others stay in their order, the held choice follows its route
    // (or is dropped with it), and only a deletion tells the pop-ups.
    void temporaere_routen_data()
    {
        QTest::addColumn<bool>("planeten");
        QTest::addColumn<QList<qint64>>("typen");
        QTest::addColumn<qint64>("gewaehlt");
        QTest::addColumn<QStringList>("bleiben");
        QTest::addColumn<qint64>("danach");
        const qint64 rs = route_typ::nav_temporaer;
        const qint64 wp = planet_route_typ::bio_scan;
        QTest::newRow("Schiff: Wahl rückt nach") << false << QList<qint64>{rs, 0, rs, 1} << qint64(3) << QStringList{"r1", "r3"} << qint64(1);
        QTest::newRow("Schiff: gewählte geht") << false << QList<qint64>{0, rs} << qint64(1) << QStringList{"r0"} << qint64(-1);
        QTest::newRow("Schiff: keine temporäre") << false << QList<qint64>{0, 3} << qint64(1) << QStringList{"r0", "r1"} << qint64(1);
        QTest::newRow("Planet: Wahl rückt nach") << true << QList<qint64>{wp, 1, 3, wp} << qint64(2) << QStringList{"r1", "r2"} << qint64(1);
        QTest::newRow("Planet: keine temporäre") << true << QList<qint64>{1, 3} << qint64(0) << QStringList{"r0", "r1"} << qint64(0);
    }
    void temporaere_routen()
    {
        QFETCH(bool, planeten);
        QFETCH(QList<qint64>, typen);
        QFETCH(qint64, gewaehlt);
        QFETCH(QStringList, bleiben);
        QFETCH(qint64, danach);
        for (qsizetype i = 0; i < typen.size(); ++i) {
            const QString name = QStringLiteral("r%1").arg(i);
            if (planeten)
                rb::cl_planet_routen.append(wp_route(name, typen.at(i)));
            else
                rb::cl_rs_routen.append(rs_route(name, typen.at(i)));
        }
        (planeten ? rb::w_akt_wp_route : rb::w_akt_rs_route) = gewaehlt;
        QSignalSpy rs_pop_up(&aenderungs_meldungen::routen(), &routen_meldungen::auswahl_geaendert);
        QSignalSpy wp_pop_up(&aenderungs_meldungen::routen(), &routen_meldungen::wp_zeile_gewaehlt);

        const qsizetype entfernt = planeten ? db::temporaere_planeten_routen_loeschen() : db::temporaere_rs_routen_loeschen();
        QCOMPARE(entfernt, typen.size() - bleiben.size());
        QCOMPARE(planeten ? namen(rb::cl_planet_routen) : namen(rb::cl_rs_routen), bleiben);
        QCOMPARE(planeten ? rb::w_akt_wp_route : rb::w_akt_rs_route, danach);
        QCOMPARE((planeten ? wp_pop_up : rs_pop_up).size(), entfernt > 0 ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(tst_daten_bearbeitung)
#include "tst_daten_bearbeitung.moc"
