// The exobiology events through the dispatcher: the species states of organic scans, live sample
// positions, body signals growing the body list, the genus list, codex confirmations, the sale of
// organic data with its booking, and a replay of the real journals checked by hand.

#include "bgs/gutschein_uebersicht.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/ed_mission.h"
#include "core/pseudo_mission_id.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "erkundung_test_hilfe.h"
#include "exploration/bio_system_liste.h"
#include "exploration/exobiologie_events.h"
#include "journal/event_auswertung.h"
#include "journal/journal_test_hilfe.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <limits>

using namespace erkundung_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace rb = Routenbearbeitung;
using korvane_test::TestUhr;

namespace {

const QString k_system = QStringLiteral("Blu Thua HR-W d1-65");
constexpr qint64 k_adresse = 2243877161491LL;
const QString k_bact_01 = QStringLiteral("$Codex_Ent_Bacterial_01_Name;");
const QString k_bact_02 = QStringLiteral("$Codex_Ent_Bacterial_02_Name;");
const QString k_strat_02 = QStringLiteral("$Codex_Ent_Stratum_02_Name;");

std::shared_ptr<ed_bio_daten> genus(qint64 id, const QString& name)
{
    auto g = std::make_shared<ed_bio_daten>();
    g->id = id;
    g->e_generelle_bezeichnug = name;
    g->m_wert = 500;
    return g;
}

// A species of the table, admitted to prediction on bodies of any atmosphere code 100 to 199.
std::shared_ptr<ed_bio_daten> spezies(qint64 id, const QString& code, qint64 wert)
{
    auto s = std::make_shared<ed_bio_daten>();
    s->id = id;
    s->e_generelle_bezeichnug = QString(code).remove(u';');
    s->m_wert = wert;
    QStringList atmo;
    for (int i = 100; i < 200; ++i)
        atmo << QString::number(i);
    atmo << QStringLiteral("999");
    s->e_atmo = atmo.join(u',');
    return s;
}

QString zeit_text(qint64 sekunde) { return QStringLiteral("2025-03-14T12:00:%1Z").arg(sekunde, 2, 10, QLatin1Char('0')); }
qint64 zeit_zahl(qint64 sekunde) { return 20250314120000LL + sekunde; }

QString organisch(const QString& typ, const QString& spezies_code, qint64 body, qint64 sekunde,
                  const QString& variante = QStringLiteral("Bacterium Aurasus - Teal"), qint64 adresse = k_adresse)
{
    return zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"ScanOrganic\", \"ScanType\":\"%2\", "
                                "\"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", \"Genus_Localised\":\"Bacterium\", "
                                "\"Species\":\"%3\", \"Species_Localised\":\"Art\", \"Variant\":\"$V;\", "
                                "\"Variant_Localised\":\"%4\", \"SystemAddress\":%5, \"Body\":%6 }")
                     .arg(zeit_text(sekunde), typ, spezies_code, variante)
                     .arg(adresse)
                     .arg(body));
}

QString signale(const QString& event, qint64 body, const QString& liste, const QString& rest = {}, qint64 adresse = k_adresse)
{
    return zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"%2\", \"BodyName\":\"%3 %4 a\", \"BodyID\":%4, "
                                "\"SystemAddress\":%5, \"Signals\":[ %6 ]%7 }")
                     .arg(zeit_text(30), event, k_system)
                     .arg(body)
                     .arg(adresse)
                     .arg(liste, rest));
}

QString signal(const QString& typ, qint64 anzahl)
{
    return QStringLiteral("{ \"Type\":\"$SAA_SignalType_%1;\", \"Type_Localised\":\"%1\", \"Count\":%2 }").arg(typ).arg(anzahl);
}

QString verkaufs_zeile(qint64 sekunde, const QStringList& arten)
{
    QStringList eintraege;
    for (const QString& a : arten)
        eintraege << QStringLiteral("{ \"Genus\":\"$G;\", \"Species\":\"%1\", \"Species_Localised\":\"Art\", \"Value\":1000000, "
                                    "\"Bonus\":4000000 }")
                         .arg(a);
    return zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"SellOrganicData\", \"MarketID\":1, \"BioData\":[ %2 ] }")
                     .arg(zeit_text(sekunde), eintraege.join(QStringLiteral(", "))));
}

ed_kgb_cb_uc_ptr bio_gruppe()
{
    const auto cmdr = ea::aktueller_cmdr();
    for (const auto& g : cmdr->cl_items_kgb_etc)
        if (g && g->e_typ == ed_kgb_cb_uc::k_bio)
            return g;
    return nullptr;
}

QList<ed_mission_ptr> bio_verkaeufe()
{
    QList<ed_mission_ptr> l;
    for (const auto& m : ea::c_beendete_missionen)
        if (m && m->missions_typ == missions_typ_code::bio_daten)
            l << m;
    return l;
}

}

class tst_exobiologie_events : public QObject {
    Q_OBJECT

    ed_systeme_ptr m_system;

    ed_body& body(qint64 id) { return *m_system->bodies.at(id); }

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        cmdr_im_system(k_system, k_adresse);
        zvf::cl_bio_entf = {genus(101, QStringLiteral("$Codex_Ent_Bacterial")), genus(102, QStringLiteral("$Codex_Ent_Stratum"))};
        zvf::cl_liste_aller_gef_bios = {spezies(101102, k_bact_01, 1000000), spezies(101103, k_bact_02, 2000000),
                                        spezies(102103, k_strat_02, 3000000)};
        // The current system's item with seven bodies; bodies 5 and 6 have predictions.
        qint64 g = -1;
        const qint64 i = Suchen::suche_sternsystem_in_ucc_daten(k_system, 0, -1, g, true, 20250314000000LL);
        ea::w_akt_ucc_index = g;
        ea::w_akt_ucc_item_index = i;
        m_system = item_von(k_system)->cl_system;
        m_system->m_system_id = k_adresse;
        for (int b = 0; b < 7; ++b) {
            m_system->bodies.append(std::make_shared<ed_body>());
            m_system->bodies.last()->w_body_id = b;
        }
        body(5).e_name = QStringLiteral("A 5");
        body(5).e_bio_spzies = {QStringLiteral("101102=-1"), QStringLiteral("101103=-1"), QStringLiteral("102103=-1")};
        body(5).w_anz_bio_signale = 2;
        body(6).e_name = QStringLiteral("A 6");
        body(6).e_bio_spzies = {QStringLiteral("101102=-1"), QStringLiteral("102103=-1")};
        body(6).w_anz_bio_signale = 2;
    }

    // Where an analysis was made: live, the body approached (or the scanned body as the live
    // samples name it); replayed, where no live approach is followed, the event's own body, named
    // from the system's record as live, else by the name the journal's approach gave it (a body
    // never scanned: its id is no part of its name), else the system, as live without a body.
    void ort_der_analyse_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("angeflogen");
        QTest::addColumn<QString>("anflug");
        QTest::addColumn<qint64>("anflug_id");
        QTest::addColumn<bool>("verlassen");
        QTest::addColumn<qint64>("body_id");
        QTest::addColumn<QString>("ort");
        const QString ohne;
        QTest::newRow("live am Körper") << true << k_system + QStringLiteral(" A 5") << ohne << qint64(-1) << false
                                        << qint64(5) << k_system + QStringLiteral(" A 5");
        QTest::newRow("live ohne Körper") << true << ohne << ohne << qint64(-1) << false << qint64(5)
                                          << k_system + QStringLiteral(" A 5");
        QTest::newRow("live, unbekannter Körper angeflogen")
            << true << ohne << k_system + QStringLiteral(" 11") << qint64(12) << false << qint64(12)
            << k_system + QStringLiteral(" 11");
        QTest::newRow("Wiederholung, Körper benannt") << false << ohne << ohne << qint64(-1) << false << qint64(5)
                                                      << k_system + QStringLiteral(" A 5");
        QTest::newRow("Wiederholung, alter Körper") << false << k_system + QStringLiteral(" A 6") << ohne << qint64(-1)
                                                    << false << qint64(5) << k_system + QStringLiteral(" A 5");
        QTest::newRow("Wiederholung, Körper ohne Namen") << false << ohne << ohne << qint64(-1) << false << qint64(3)
                                                         << k_system;
        QTest::newRow("Wiederholung, Körper unbekannt") << false << ohne << ohne << qint64(-1) << false << qint64(12)
                                                        << k_system;
        QTest::newRow("Wiederholung, Körper unbekannt, angeflogen")
            << false << ohne << k_system + QStringLiteral(" 11") << qint64(12) << false << qint64(12)
            << k_system + QStringLiteral(" 11");
        QTest::newRow("Wiederholung, Körper ohne Namen, angeflogen")
            << false << ohne << k_system + QStringLiteral(" 2 b") << qint64(3) << false << qint64(3)
            << k_system + QStringLiteral(" 2 b");
        QTest::newRow("Wiederholung, anderer Körper angeflogen")
            << false << ohne << k_system + QStringLiteral(" 10") << qint64(11) << false << qint64(12) << k_system;
        QTest::newRow("Wiederholung, Körper verlassen")
            << false << ohne << k_system + QStringLiteral(" 11") << qint64(12) << true << qint64(12) << k_system;
    }
    void ort_der_analyse()
    {
        QFETCH(bool, live);
        QFETCH(QString, angeflogen);
        QFETCH(QString, anflug);
        QFETCH(qint64, anflug_id);
        QFETCH(bool, verlassen);
        QFETCH(qint64, body_id);
        QFETCH(QString, ort);
        TestUhr uhr(live ? QStringLiteral("2025-03-14 12:00:10") : QStringLiteral("2025-03-20 09:00:00"));
        ea::e_akt_body = angeflogen;
        const QString koerper =
            QStringLiteral("\"StarSystem\":\"%1\", \"SystemAddress\":%2, \"Body\":\"%3\", \"BodyID\":%4")
                .arg(k_system)
                .arg(k_adresse)
                .arg(anflug)
                .arg(anflug_id);
        if (!anflug.isEmpty())
            ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"ApproachBody\", %2 }")
                                           .arg(zeit_text(1), koerper)));
        if (verlassen)
            ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"LeaveBody\", %2 }")
                                           .arg(zeit_text(2), koerper)));
        ea::event_auswertung(organisch(QStringLiteral("Analyse"), k_bact_01, body_id, 4));
        const auto g = bio_gruppe();
        QVERIFY(g);
        QCOMPARE(g->cl_items.size(), 1);
        QCOMPARE(g->cl_items.at(0)->e_system, ort);
    }

    // Replayed, the approach names a body the system's record does not know; the analysis made
    // there takes that name. A jump away and back, or a new session of the game, between the
    // approach and the analysis leaves nothing approached: the analysis names the system.
    void ort_der_analyse_nach_dem_anflug_data()
    {
        QTest::addColumn<QString>("dazwischen");
        QTest::addColumn<QString>("ort");
        QTest::newRow("nichts dazwischen") << QString() << k_system + QStringLiteral(" 11");
        QTest::newRow("Sprung weg und zurück") << QStringLiteral("Sprung") << k_system;
        QTest::newRow("neue Sitzung") << QStringLiteral("Sitzung") << k_system;
    }
    void ort_der_analyse_nach_dem_anflug()
    {
        QFETCH(QString, dazwischen);
        QFETCH(QString, ort);
        TestUhr uhr(QStringLiteral("2025-03-20 09:00:00"));
        auto& cmdr = *ea::cl_cmdrs.first();
        cmdr.name = QStringLiteral("Tester");
        cmdr.e_fid = QStringLiteral("F77");
        const auto sprung = [](qint64 sekunde, const QString& system, qint64 adresse) {
            return zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"FSDJump\", \"StarSystem\":\"%2\", "
                                        "\"SystemAddress\":%3, \"StarPos\":[ 1.0, 2.0, 3.0 ], \"JumpDist\":10.0 }")
                             .arg(zeit_text(sekunde), system)
                             .arg(adresse));
        };
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"ApproachBody\", \"StarSystem\":\"%2\", "
                                                  "\"SystemAddress\":%3, \"Body\":\"%2 11\", \"BodyID\":12 }")
                                       .arg(zeit_text(1), k_system)
                                       .arg(k_adresse)));
        if (dazwischen == u"Sprung") {
            ea::event_auswertung(sprung(2, QStringLiteral("Anderes System"), 99887766));
            ea::event_auswertung(sprung(3, k_system, k_adresse));
        } else if (dazwischen == u"Sitzung") {
            ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Fileheader\", \"part\":1, "
                                                      "\"language\":\"English/UK\", \"Odyssey\":true, \"gameversion\":\"4.0.0.1904\" }")
                                           .arg(zeit_text(2))));
            ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Commander\", \"FID\":\"F77\", "
                                                      "\"Name\":\"Tester\" }")
                                           .arg(zeit_text(3))));
            ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Location\", \"Docked\":false, "
                                                      "\"StarSystem\":\"%2\", \"SystemAddress\":%3, \"StarPos\":[ 1.0, 2.0, 3.0 ] }")
                                           .arg(zeit_text(3), k_system)
                                           .arg(k_adresse)));
        }
        QCOMPARE(ea::w_aktueller_cmdr_index, 0);
        ea::event_auswertung(organisch(QStringLiteral("Analyse"), k_bact_01, 12, 4));
        const auto g = bio_gruppe();
        QVERIFY(g);
        QCOMPARE(g->cl_items.size(), 1);
        QCOMPARE(g->cl_items.at(0)->e_system, ort);
    }

    // A body analysed on foot and never scanned heads its rows on the "Bios" page with the name
    // the journal gave it at the approach, the name its analysis takes too, live or replayed; a
    // body the system's record names keeps that name, and an approach to another body names none.
    void bios_seite_nennt_ungescannten_koerper_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("anflug");
        QTest::addColumn<qint64>("anflug_id");
        QTest::addColumn<qint64>("body_id");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("ort");
        QTest::newRow("Wiederholung, Körper unbekannt") << false << QStringLiteral("11") << qint64(12) << qint64(12)
                                                        << QStringLiteral("Planet: 11") << k_system + QStringLiteral(" 11");
        QTest::newRow("live, Körper unbekannt") << true << QStringLiteral("11") << qint64(12) << qint64(12)
                                                << QStringLiteral("Planet: 11") << k_system + QStringLiteral(" 11");
        QTest::newRow("Wiederholung, Satz ohne Namen") << false << QStringLiteral("2 b") << qint64(3) << qint64(3)
                                                       << QStringLiteral("Planet: 2 b") << k_system + QStringLiteral(" 2 b");
        QTest::newRow("live, Satz ohne Namen") << true << QStringLiteral("2 b") << qint64(3) << qint64(3)
                                               << QStringLiteral("Planet: 2 b") << k_system + QStringLiteral(" 2 b");
        QTest::newRow("benannter Körper") << false << QStringLiteral("Anders") << qint64(5) << qint64(5)
                                          << QStringLiteral("Planet: A 5") << k_system + QStringLiteral(" A 5");
        QTest::newRow("anderer Körper angeflogen") << false << QStringLiteral("10") << qint64(11) << qint64(12)
                                                   << QStringLiteral("Planet: ") << k_system;
    }
    void bios_seite_nennt_ungescannten_koerper()
    {
        QFETCH(bool, live);
        QFETCH(QString, anflug);
        QFETCH(qint64, anflug_id);
        QFETCH(qint64, body_id);
        QFETCH(QString, kopf);
        QFETCH(QString, ort);
        Textdaten::definiere_texte_in_arrray();
        TestUhr uhr(live ? QStringLiteral("2025-03-14 12:00:10") : QStringLiteral("2025-03-20 09:00:00"));
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"ApproachBody\", \"StarSystem\":\"%2\", "
                                                  "\"SystemAddress\":%3, \"Body\":\"%2 %4\", \"BodyID\":%5 }")
                                       .arg(zeit_text(1), k_system)
                                       .arg(k_adresse)
                                       .arg(anflug)
                                       .arg(anflug_id)));
        for (const QString& art : {QStringLiteral("Log"), QStringLiteral("Sample"), QStringLiteral("Sample"), QStringLiteral("Analyse")})
            ea::event_auswertung(organisch(art, k_bact_01, body_id, 4));
        const auto g = bio_gruppe();
        QVERIFY(g);
        QCOMPARE(g->cl_items.size(), 1);
        QCOMPARE(g->cl_items.at(0)->e_system, ort);

        QStringList bloecke;
        Grund_funktionen::erstelle_liste_bio_eines_system(*m_system, bloecke);
        // Bodies 5 and 6 hold their predictions; the analysed body is the one with the state 4.
        QString analysiert;
        for (const QString& b : std::as_const(bloecke))
            if (b.contains(QStringLiteral("\r\n4\t")))
                analysiert = b.section(QStringLiteral("\r\n"), 0, 0).section(u'\t', 1, 1);
        QCOMPARE(analysiert, kopf);
    }

    // Log, Sample, Sample, Analyse: states 1 to 4, the genus narrowed to the species, one
    // organic-data item; the same lines read again change nothing.
    void scan_folge_und_wiederholung()
    {
        TestUhr uhr(QStringLiteral("2025-03-20 09:00:00"));
        const QStringList folge{QStringLiteral("Log"), QStringLiteral("Sample"), QStringLiteral("Sample"), QStringLiteral("Analyse")};
        for (int runde = 0; runde < 2; ++runde) {
            for (int i = 0; i < folge.size(); ++i) {
                ea::event_auswertung(organisch(folge.at(i), k_bact_01, 5, i + 1));
                QCOMPARE(body(5).e_bio_spzies,
                         (QStringList{QStringLiteral("101102=%1").arg(i + 1), QStringLiteral("102103=-1")}));
            }
            QCOMPARE(body(5).w_anz_bio_scans, 1);
            QCOMPARE(body(5).w_akt_bio_scan_index, -1);
            QVERIFY(!body(5).cl_scan_positionen);
            const auto g = bio_gruppe();
            QVERIFY(g);
            QCOMPARE(g->cl_items.size(), 1);
            QCOMPARE(g->cl_items.at(0)->m_time, zeit_zahl(4));
            QCOMPARE(g->cl_items.at(0)->e_species_gen, QStringLiteral("$Codex_Ent_Bacterial_01_Name"));
            QCOMPARE(g->cl_items.at(0)->m_wert, 1000000);
            QVERIFY(g->cl_items.at(0)->flag_bkz_gescannt);
        }
    }

    // A Sample without a Log counts 2, a fourth and later Sample stays at 3; Log of A, then Log
    // of B: A is present again without samples, and A stays the species being sampled.
    void zaehler_und_artwechsel()
    {
        TestUhr uhr(QStringLiteral("2025-03-20 09:00:00"));
        ea::event_auswertung(organisch(QStringLiteral("Sample"), k_bact_01, 5, 1));
        QCOMPARE(body(5).e_bio_spzies.first(), QStringLiteral("101102=2"));
        ea::event_auswertung(organisch(QStringLiteral("Sample"), k_bact_01, 5, 2));
        ea::event_auswertung(organisch(QStringLiteral("Sample"), k_bact_01, 5, 3));
        QCOMPARE(body(5).e_bio_spzies.first(), QStringLiteral("101102=3"));

        ea::event_auswertung(organisch(QStringLiteral("Log"), k_bact_01, 6, 4));
        QCOMPARE(body(6).e_bio_spzies, (QStringList{QStringLiteral("101102=1"), QStringLiteral("102103=-1")}));
        ea::event_auswertung(organisch(QStringLiteral("Log"), k_strat_02, 6, 5));
        QCOMPARE(body(6).e_bio_spzies, (QStringList{QStringLiteral("101102=0"), QStringLiteral("102103=1")}));
        QCOMPARE(body(6).w_akt_bio_scan_index, 101102);
    }

    // A species whose genus the tables do not know has no id; it must not touch the entries of
    // other species (its id -1 is part of every predicted entry's text).
    void unbekannte_gattung_aendert_nichts()
    {
        TestUhr uhr(QStringLiteral("2025-03-20 09:00:00"));
        const QStringList vorher = body(5).e_bio_spzies;
        ea::event_auswertung(organisch(QStringLiteral("Log"), QStringLiteral("$Codex_Ent_Unbekannt_01_Name;"), 5, 1));
        QCOMPARE(body(5).e_bio_spzies, vorher);
        ea::event_auswertung(zeile(QStringLiteral(
            "{ \"timestamp\":\"2025-03-14T12:00:02Z\", \"event\":\"CodexEntry\", \"Name\":\"$Codex_Ent_Unbekannt_01_A_Name;\", "
            "\"Name_Localised\":\"X\", \"SubCategory\":\"$Codex_SubCategory_Organic_Structures;\", "
            "\"Category\":\"$Codex_Category_Biology;\", \"System\":\"%1\", \"SystemAddress\":%2, \"BodyID\":5 }")
                                     .arg(k_system)
                                     .arg(k_adresse)));
        QCOMPARE(body(5).e_bio_spzies, vorher);
    }

    // A codex entry confirms its species: the others of its genus go, another genus stays.
    void codex_bestaetigt_art()
    {
        ea::event_auswertung(zeile(QStringLiteral(
            "{ \"timestamp\":\"2025-03-14T12:00:02Z\", \"event\":\"CodexEntry\", \"Name\":\"$Codex_Ent_Bacterial_02_K_Name;\", "
            "\"Name_Localised\":\"X\", \"SubCategory\":\"$Codex_SubCategory_Organic_Structures;\", "
            "\"Category\":\"$Codex_Category_Biology;\", \"System\":\"%1\", \"SystemAddress\":%2, \"BodyID\":5 }")
                                     .arg(k_system)
                                     .arg(k_adresse)));
        QCOMPARE(body(5).e_bio_spzies, (QStringList{QStringLiteral("101103=0"), QStringLiteral("102103=-1")}));
    }

    // Live samples go into one list per species and body; a Sample on another body or of
    // another species starts a list of its own and leaves the earlier points where they were.
    void live_proben_data()
    {
        QTest::addColumn<qint64>("zweiter_body");
        QTest::addColumn<QString>("zweite_variante");
        QTest::newRow("anderer Körper") << qint64(6) << QStringLiteral("Bacterium Aurasus - Teal");
        QTest::newRow("andere Art") << qint64(5) << QStringLiteral("Bacterium Nebulus - Red");
    }

    void live_proben()
    {
        QFETCH(qint64, zweiter_body);
        QFETCH(QString, zweite_variante);
        TestUhr uhr(QStringLiteral("2025-03-14 12:00:01"));
        ea::d_akt_lat = 10.5;
        ea::d_akt_lng = -20.25;
        ea::event_auswertung(organisch(QStringLiteral("Log"), k_bact_01, 5, 1));
        const auto erste = ea::aktueller_cmdr()->cl_bio_scan_positionen;
        QVERIFY(erste);
        QCOMPARE(erste->way_points.size(), 1);
        QCOMPARE(erste->way_points.at(0)->e_kommentar, QStringLiteral("Bacterium Aurasus Scan 1"));
        QCOMPARE(erste->w_body_id, 5);
        QCOMPARE(erste->m_wert, 1000000);
        QCOMPARE(body(5).cl_scan_positionen, erste);
        // The first live scan on the body made its planet route of samples.
        QCOMPARE(rb::cl_planet_routen.size(), 1);
        QCOMPARE(rb::cl_planet_routen.at(0)->w_typ, planet_route_typ::bio_scan);
        QCOMPARE(rb::cl_planet_routen.at(0)->way_points.size(), 1);

        uhr.setze(QDateTime(QDate(2025, 3, 14), QTime(12, 0, 2), QTimeZone::utc()));
        ea::d_akt_lat = 11.0;
        ea::event_auswertung(organisch(QStringLiteral("Sample"), k_bact_01, zweiter_body, 2, zweite_variante));
        const auto zweite = ea::aktueller_cmdr()->cl_bio_scan_positionen;
        QVERIFY(zweite);
        QCOMPARE(zweite->way_points.size(), 1);
        QCOMPARE(zweite->w_body_id, zweiter_body);
        QCOMPARE(zweite->e_name, zweite_variante.section(QLatin1Char('-'), 0, 0).trimmed());
        QCOMPARE(zweite->way_points.at(0)->m_lat, 11.0);
        QCOMPARE(erste->way_points.size(), 1);
        QCOMPARE(erste->w_body_id, 5);
    }

    // The body signals of the full-spectrum scan and of the surface mapping grow the body list
    // to the body, with records in the gap and the new body named from the line.
    void body_liste_waechst_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("FSSBodySignals") << QStringLiteral("FSSBodySignals");
        QTest::newRow("SAASignalsFound") << QStringLiteral("SAASignalsFound");
    }

    void body_liste_waechst()
    {
        QFETCH(QString, event);
        const QString rest = event == u"SAASignalsFound" ? QStringLiteral(", \"Genuses\":[ ]") : QString();
        ea::event_auswertung(signale(event, 10, signal(QStringLiteral("Biological"), 2) + QStringLiteral(", ")
                                                     + signal(QStringLiteral("Geological"), 3), rest));
        QCOMPARE(m_system->bodies.size(), 11);
        QCOMPARE(m_system->w_total_body_count, 10);
        for (int i = 7; i < 10; ++i) {
            QVERIFY(m_system->bodies.at(i));
            QCOMPARE(m_system->bodies.at(i)->w_body_id, -1);
        }
        const ed_body& b = body(10);
        QCOMPARE(b.e_name, QStringLiteral(" 10 a"));
        QCOMPARE(b.w_body_id, 10);
        QCOMPARE(b.d_masse, 0.000001);
        QCOMPARE(b.w_anz_bio_signale, 2);
        QCOMPARE(b.w_anz_geo_signale, 3);
        QCOMPARE(b.e_signale, QStringLiteral("2 Bio, 3 Geo"));
        QCOMPARE(body(5).e_name, QStringLiteral("A 5"));
    }

    // Signal counts at the 64-bit limit, and beyond it, stay at the limit on the body.
    void signalzahlen_am_64_bit_rand_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<qint64>("zahl");
        for (const char* event : {"FSSBodySignals", "SAASignalsFound"}) {
            QTest::addRow("%s, 2^63 - 1", event) << QString::fromLatin1(event) << "9223372036854775807"
                                                  << std::numeric_limits<qint64>::max();
            QTest::addRow("%s, über 2^63", event) << QString::fromLatin1(event) << "99999999999999999999"
                                                   << std::numeric_limits<qint64>::max();
            QTest::addRow("%s, 2^53 + 1", event) << QString::fromLatin1(event) << "9007199254740993"
                                                  << qint64(9007199254740993LL);
        }
    }
    void signalzahlen_am_64_bit_rand()
    {
        QFETCH(QString, event);
        QFETCH(QString, anzahl);
        QFETCH(qint64, zahl);
        const QString rest = event == u"SAASignalsFound" ? QStringLiteral(", \"Genuses\":[ ]") : QString();
        const auto liste = [&](const char* typ) {
            return QStringLiteral("{ \"Type\":\"$SAA_SignalType_%1;\", \"Type_Localised\":\"%1\", \"Count\":%2 }")
                .arg(QLatin1String(typ), anzahl);
        };
        ea::event_auswertung(signale(event, 4, liste("Biological") + QStringLiteral(", ") + liste("Geological"), rest));
        QCOMPARE(body(4).w_anz_bio_signale, zahl);
        QCOMPARE(body(4).w_anz_geo_signale, zahl);
    }

    // The genus list of the mapping narrows the prediction to its genera.
    void gattungen_begrenzen_vorhersage()
    {
        body(4).e_atmosph_typ = QStringLiteral("103");
        ea::event_auswertung(signale(QStringLiteral("SAASignalsFound"), 4, signal(QStringLiteral("Biological"), 1),
                                     QStringLiteral(", \"Genuses\":[ { \"Genus\":\"$Codex_Ent_Stratum_Genus_Name;\", "
                                                    "\"Genus_Localised\":\"Stratum\" } ]")));
        QCOMPARE(body(4).e_bio_arten, QStringLiteral(",102"));
        QCOMPARE(body(4).e_bio_spzies, QStringList{QStringLiteral("102103=-1")});
        QCOMPARE(body(4).w_bio_min_wert, 3000000);
    }

    // What the body signals predict: only on a body whose scan was read (one without keeps no
    // predicted species, its confirmed ones stay), and with the region a codex entry named since
    // the arrival, never the region the system's record holds from a later codex entry (a read
    // over stored data). The second Bacterium species grows in region 118, the first is not known
    // there.
    void signale_sagen_vorher_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("gescannt");
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<qint64>("anzahl");
        QTest::addColumn<QString>("region_im_satz");
        QTest::addColumn<QString>("region_seit_ankunft");
        QTest::addColumn<QStringList>("arten");
        const QString saa = QStringLiteral("SAASignalsFound");
        const QString fss = QStringLiteral("FSSBodySignals");
        const QStringList beide{QStringLiteral("101102=-1"), QStringLiteral("101103=-1")};
        const QStringList mit_region{QStringLiteral("101103=-1")};
        const QString r = QStringLiteral("118");
        const QStringList keine;
        QTest::newRow("Kartierung, Region nur im Satz") << saa << true << keine << qint64(1) << r << QString() << beide;
        QTest::newRow("Kartierung, Region seit der Ankunft") << saa << true << keine << qint64(1) << r << r << mit_region;
        QTest::newRow("Signale, Region nur im Satz") << fss << true << keine << qint64(1) << r << QString()
                                                     << (beide + QStringList{QStringLiteral("102103=-1")});
        QTest::newRow("Signale, Region seit der Ankunft") << fss << true << keine << qint64(1) << r << r << mit_region;
        QTest::newRow("Kartierung ohne Scan") << saa << false << keine << qint64(1) << r << r << keine;
        QTest::newRow("Kartierung ohne Scan, alte Vorhersage")
            << saa << false << QStringList{QStringLiteral("101102=-1"), QStringLiteral("102103=0")} << qint64(2) << r
            << r << QStringList{QStringLiteral("102103=0")};
        QTest::newRow("Signale ohne Scan") << fss << false << keine << qint64(1) << r << r << keine;
        // The scan of a body whose signals came before predicts it itself, with the region named
        // since the arrival, not the one a later entry left in the stored system.
        const QString scan = QStringLiteral("Scan");
        QTest::newRow("Scan nach Signalen, Region nur im Satz") << scan << true << keine << qint64(1) << r << QString()
                                                                << (beide + QStringList{QStringLiteral("102103=-1")});
        QTest::newRow("Scan nach Signalen, Region seit der Ankunft") << scan << true << keine << qint64(1) << r << r
                                                                     << mit_region;
    }

    void signale_sagen_vorher()
    {
        QFETCH(QString, event);
        QFETCH(bool, gescannt);
        QFETCH(QStringList, vorher);
        QFETCH(qint64, anzahl);
        QFETCH(QString, region_im_satz);
        QFETCH(QString, region_seit_ankunft);
        QFETCH(QStringList, arten);
        zvf::cl_liste_aller_gef_bios.at(1)->e_regions = QStringLiteral("118");
        m_system->e_galactic_region_nr = region_im_satz;
        ea::e_akt_gal_reg_nr = region_seit_ankunft;
        if (gescannt)
            body(4).e_atmosph_typ = QStringLiteral("103");
        body(4).e_bio_spzies = vorher;
        if (event == u"Scan") {
            body(4).w_anz_bio_signale = anzahl;
            ea::event_auswertung(zeile(
                QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Scan\", \"ScanType\":\"Detailed\", "
                               "\"BodyName\":\"%2 4 a\", \"BodyID\":4, \"StarSystem\":\"%2\", \"SystemAddress\":%3, "
                               "\"PlanetClass\":\"Rocky body\", \"Atmosphere\":\"thin ammonia atmosphere\", "
                               "\"AtmosphereType\":\"Ammonia\", \"Volcanism\":\"\", \"MassEM\":0.01, "
                               "\"SurfaceGravity\":1.5, \"SurfaceTemperature\":170.0, \"SurfacePressure\":200.0, "
                               "\"Landable\":true }")
                    .arg(zeit_text(30), k_system)
                    .arg(k_adresse)));
            QCOMPARE(body(4).e_bio_spzies, arten);
            return;
        }
        const QString gattungen =
            event == u"SAASignalsFound"
                ? QStringLiteral(", \"Genuses\":[ { \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", "
                                 "\"Genus_Localised\":\"Bacterium\" } ]")
                : QString();
        ea::event_auswertung(signale(event, 4, signal(QStringLiteral("Biological"), anzahl), gattungen));
        QCOMPARE(body(4).e_bio_spzies, arten);
    }

    // A negative body id is refused by both signal events with one error line naming the event,
    // before anything is looked up or made.
    void negative_body_id_data() { body_liste_waechst_data(); }

    void negative_body_id()
    {
        QFETCH(QString, event);
        ea::cl_cmdrs.first()->cl_items_kgb_etc.clear();
        ea::w_akt_ucc_index = -1;
        ea::w_akt_ucc_item_index = -1;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        ea::event_auswertung(signale(event, -1, signal(QStringLiteral("Biological"), 2), QStringLiteral(", \"Genuses\":[ ]")));
        QCOMPARE(fehler.size(), 1);
        QVERIFY(korvane_test::texte(fehler).first().contains(event));
        QVERIFY(ea::cl_cmdrs.first()->cl_items_kgb_etc.isEmpty());
    }

    // The remembered item names another system than the line (its items moved): the signals go
    // to the item of the line's system. Deleting an item forgets the remembered place.
    void fremde_systemadresse_data() { body_liste_waechst_data(); }

    void fremde_systemadresse()
    {
        QFETCH(QString, event);
        // An older system's item before the current one; the remembered place points at it.
        const auto gruppe = ucc_gruppe();
        auto alt = std::make_shared<ed_item_kgb_cb_uc>();
        alt->cl_system = std::make_shared<ed_systeme>();
        alt->cl_system->e_name = QStringLiteral("Altes System");
        alt->cl_system->m_system_id = 42;
        gruppe->cl_items.prepend(alt);
        ea::w_akt_ucc_item_index = 0;

        ea::event_auswertung(signale(event, 3, signal(QStringLiteral("Biological"), 4), QStringLiteral(", \"Genuses\":[ ]")));
        QVERIFY(alt->cl_system->bodies.isEmpty());
        QCOMPARE(body(3).w_anz_bio_signale, 4);
        QCOMPARE(ea::w_akt_ucc_item_index, 1);

        QVERIFY(Grund_funktionen::gutschein_entfernen(QStringLiteral("%1;0").arg(ea::w_akt_ucc_index)));
        QCOMPARE(ea::w_akt_ucc_index, -1);
        QCOMPARE(ea::w_akt_ucc_item_index, -1);
    }

    // The sale: booked as a pseudo-mission of the station's faction only after the seven-day
    // mark and while booking is on; the sold items analysed before the sale go in any case, an
    // item analysed at the sale's time stays.
    void verkauf_data()
    {
        QTest::addColumn<qint64>("sieben_tage");
        QTest::addColumn<bool>("neuaufbau");
        QTest::addColumn<bool>("gebucht");
        QTest::newRow("nach der Grenze") << zeit_zahl(19) << false << true;
        QTest::newRow("auf der Grenze") << zeit_zahl(20) << false << false;
        QTest::newRow("Neuaufbau") << zeit_zahl(0) << true << false;
    }

    void verkauf()
    {
        QFETCH(qint64, sieben_tage);
        QFETCH(bool, neuaufbau);
        QFETCH(bool, gebucht);
        TestUhr uhr(QStringLiteral("2025-03-20 09:00:00"));
        // Analyses at :04 (Bacterial 01), :08 (Bacterial 02) and :20, the sale's second (Bacterial 01).
        for (const auto& [sek, code] : {std::pair{4, k_bact_01}, std::pair{8, k_bact_02}, std::pair{20, k_bact_01}})
            ea::event_auswertung(organisch(QStringLiteral("Analyse"), code, 6, sek));
        QCOMPARE(bio_gruppe()->cl_items.size(), 3);
        zvf::w_datumzeit_vor_sieben_tagen = sieben_tage;
        zvf::flag_keine_tick_daten_auswerten = neuaufbau;
        ea::e_aktuelle_stations_fraktion = QStringLiteral("Aeipoetue Meritocracy");
        ea::e_aktuelle_station = QStringLiteral("Grandin City");

        const QString z = verkaufs_zeile(20, {k_bact_01, k_bact_01, k_bact_02});
        ea::event_auswertung(z, 77);
        const auto g = bio_gruppe();
        QCOMPARE(g->cl_items.size(), 1);
        QCOMPARE(g->cl_items.at(0)->m_time, zeit_zahl(20));
        QCOMPARE(g->m_ges_summe, g->cl_items.at(0)->m_wert);
        QCOMPARE(g->m_letztes_abgabe_datum, zeit_zahl(20));
        const auto verkaeufe = bio_verkaeufe();
        QCOMPARE(verkaeufe.size(), gebucht ? 1 : 0);
        if (gebucht) {
            const ed_mission& m = *verkaeufe.first();
            QCOMPARE(m.id, pseudo_mission_id(zeit_zahl(20), 77));
            QCOMPARE(m.m_bezahlung, 15000000);
            QCOMPARE(m.quell_fraktion, QStringLiteral("Aeipoetue Meritocracy"));
            QCOMPARE(m.quell_station, QStringLiteral("Grandin City"));
            QCOMPARE(m.quell_system, k_system);
            QCOMPARE(m.e_mission_typ, QStringLiteral("Mission_intern_sell_bio"));
            QCOMPARE(m.e_missions_name, QStringLiteral("Verkauf von organischen Daten"));
            QCOMPARE(m.m_abgabe_zeit, zeit_zahl(20));
        }
        // Read again: nothing booked twice, the item at the sale's time stays.
        ea::event_auswertung(z, 77);
        QCOMPARE(bio_verkaeufe().size(), gebucht ? 1 : 0);
        QCOMPARE(bio_gruppe()->cl_items.size(), 1);
    }

    // The sale's amount is the sum of every entry's Value and Bonus as the journal gives them:
    // amounts near the 64-bit range stay at its limit instead of wrapping round (the sale of a
    // line read at every start must neither abort nor show a negative amount); a sum just below
    // the limit is exact.
    void verkauf_summe_an_der_grenze_data()
    {
        QTest::addColumn<QStringList>("betraege");
        QTest::addColumn<qint64>("summe");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("Wert und Bonus darüber") << QStringList{"9000000000000000000", "9000000000000000000"} << max;
        QTest::newRow("zwei Einträge darüber")
            << QStringList{"5000000000000000000", "0", "5000000000000000000", "0"} << max;
        // Amounts the journal's decimal reading keeps exactly: 2^62 and 2^62 - 1024.
        QTest::newRow("eins über der Grenze") << QStringList{"4611686018427387904", "4611686018427387904"} << max;
        QTest::newRow("knapp darunter") << QStringList{"4611686018427387904", "4611686018427386880"}
                                        << qint64(9223372036854774784LL);
        // Read as whole numbers: every digit of a value near the limit, and the limit itself.
        QTest::newRow("Wert nahe der Grenze") << QStringList{"9223372036854775000", "0"} << qint64(9223372036854775000LL);
        QTest::newRow("Wert an der Grenze") << QStringList{"9223372036854775807", "0"} << max;
        QTest::newRow("negativ darüber")
            << QStringList{"-9000000000000000000", "-9000000000000000000"} << std::numeric_limits<qint64>::min();
    }

    void verkauf_summe_an_der_grenze()
    {
        QFETCH(QStringList, betraege);
        QFETCH(qint64, summe);
        TestUhr uhr(QStringLiteral("2025-03-20 09:00:00"));
        zvf::w_datumzeit_vor_sieben_tagen = zeit_zahl(0);
        zvf::flag_keine_tick_daten_auswerten = false;
        QStringList eintraege;
        for (qsizetype i = 0; i + 1 < betraege.size(); i += 2)
            eintraege << QStringLiteral("{ \"Genus\":\"$G;\", \"Species\":\"%1\", \"Species_Localised\":\"Art\", "
                                        "\"Value\":%2, \"Bonus\":%3 }")
                             .arg(k_bact_01, betraege.at(i), betraege.at(i + 1));
        ea::event_auswertung(zeile(QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"SellOrganicData\", \"MarketID\":1, "
                                                  "\"BioData\":[ %2 ] }")
                                       .arg(zeit_text(20), eintraege.join(QStringLiteral(", ")))),
                             78);
        const auto verkaeufe = bio_verkaeufe();
        QCOMPARE(verkaeufe.size(), 1);
        QCOMPARE(verkaeufe.first()->m_bezahlung, summe);
    }

    // Without a current commander a sale books nothing and is told on the error line.
    void verkauf_ohne_cmdr()
    {
        ea::w_aktueller_cmdr_index = -1;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        ea::event_auswertung(verkaufs_zeile(20, {k_bact_01}));
        QCOMPARE(fehler.size(), 1);
        QVERIFY(korvane_test::texte(fehler).first().contains(QStringLiteral("SellOrganicData")));
        QVERIFY(bio_verkaeufe().isEmpty());
    }

    // A run of lines tells the exploration tab once, at its end.
    void ein_hinweis_je_lauf()
    {
        QSignalSpy system_daten(&aenderungs_meldungen::erkundung(), &erkundungs_meldungen::akt_system_daten_geaendert);
        {
            const Grund_funktionen::meldungs_lauf lauf;
            for (int i = 1; i <= 4; ++i)
                ea::event_auswertung(organisch(i == 1 ? QStringLiteral("Log") : QStringLiteral("Sample"), k_bact_01, 5, i));
            ea::event_auswertung(signale(QStringLiteral("FSSBodySignals"), 2, signal(QStringLiteral("Geological"), 1)));
            QCOMPARE(system_daten.size(), 0);
        }
        QCOMPARE(system_daten.size(), 1);
        QCOMPARE(system_daten.at(0).at(0).value<std::shared_ptr<ed_systeme>>(), m_system);
    }

    // The organic scans of two real sessions, read in as at a start: states, analysis counts and
    // organic-data items checked against the lines by hand.
    //  - 21 April 2023: Bacterium Cerbrus on Rutchao TL-P c5-8 A 4 (body 11), Bacterium Aurasus
    //    on Prooe Bloae SO-X d2-42 A 4 (body 8); 22 April: Tussock Propagito and Frutexa
    //    Metallicum on the same body 8. Each Log, Sample, Sample, Analyse.
    //  - 2 February 2025: eleven analyses (Cactoida, Clypeus, Electricae, eight Stratum
    //    Tectonicas), then at 06:16:57 the sale of 31 entries at Grandin City (Har Itariu, faction
    //    Aeipoetue Meritocracy): 2456778000 cr of value and bonus, 23 of them Stratum
    //    Tectonicas; every item held is sold.
    void echte_journale()
    {
        TestUhr uhr(QStringLiteral("2025-02-03 09:00:00"));
        zvf::cl_bio_entf = {genus(101, QStringLiteral("$Codex_Ent_Bacterial")), genus(115, QStringLiteral("$Codex_Ent_Tussocks")),
                            genus(107, QStringLiteral("$Codex_Ent_Shrubs"))};
        zvf::cl_liste_aller_gef_bios = {spezies(101102, QStringLiteral("$Codex_Ent_Bacterial_01_Name"), 1000000),
                                        spezies(101113, QStringLiteral("$Codex_Ent_Bacterial_12_Name"), 1689800),
                                        spezies(107110, QStringLiteral("$Codex_Ent_Shrubs_03_Name"), 1628800),
                                        spezies(115124, QStringLiteral("$Codex_Ent_Tussocks_09_Name"), 1849000)};
        ea::cl_cmdrs.clear();
        ea::w_aktueller_cmdr_index = -1;
        ea::w_akt_ucc_index = -1;
        ea::w_akt_ucc_item_index = -1;
        ea::m_last_ticks = {-1};
        KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.2023-04-21T173137.01.log",
                            "Journal.2023-04-22T072018.01.log", "Journal.2025-02-01T224952.01.log");
        for (const char* name : {"Journal.2023-04-21T173137.01.log", "Journal.2023-04-22T072018.01.log"}) {
            const auto datei = journal_test::journal_datei_laden(korvane_test::journal_ordner() + QLatin1String(name));
            QVERIFY(datei);
            Grund_funktionen::geladene_dateien.append(datei);
        }
        QSignalSpy system_daten(&aenderungs_meldungen::erkundung(), &erkundungs_meldungen::akt_system_daten_geaendert);
        ea::event_auswertung_von_files1();
        QCOMPARE(system_daten.size(), 1);

        const auto koerper = [](const QString& system, qint64 id) -> ed_body_ptr {
            const auto item = item_von(system);
            return item ? item->cl_system->body(id) : nullptr;
        };
        const auto rutchao = koerper(QStringLiteral("Rutchao TL-P c5-8"), 11);
        QVERIFY(rutchao);
        QVERIFY2(rutchao->e_bio_spzies.contains(QStringLiteral("101113=4")), qPrintable(rutchao->e_bio_spzies.join(u' ')));
        QCOMPARE(rutchao->w_anz_bio_scans, 1);
        const auto prooe = koerper(QStringLiteral("Prooe Bloae SO-X d2-42"), 8);
        QVERIFY(prooe);
        for (const char* e : {"101102=4", "115124=4", "107110=4"})
            QVERIFY2(prooe->e_bio_spzies.contains(QLatin1String(e)), qPrintable(prooe->e_bio_spzies.join(u' ')));
        QCOMPARE(prooe->w_anz_bio_scans, 3);
        QCOMPARE(prooe->w_akt_bio_scan_index, -1);
        QList<qint64> zeiten;
        for (const auto& i : bio_gruppe()->cl_items)
            zeiten << i->m_time;
        QCOMPARE(zeiten, (QList<qint64>{20230421164902, 20230421172751, 20230422062408, 20230422065202}));

        // The 2025 session, its sale inside the evaluated week.
        zvf::w_datumzeit_vor_sieben_tagen = 20250127000000;
        const auto datei = journal_test::journal_datei_laden(korvane_test::journal_ordner()
                                                             + QStringLiteral("Journal.2025-02-01T224952.01.log"));
        QVERIFY(datei);
        Grund_funktionen::geladene_dateien.append(datei);
        ea::event_auswertung_von_files1();
        const auto gruppe = bio_gruppe();
        QVERIFY(gruppe->cl_items.isEmpty());
        QCOMPARE(gruppe->m_ges_summe, 0);
        QCOMPARE(gruppe->m_letztes_abgabe_datum, 20250202061657);
        const auto verkaeufe = bio_verkaeufe();
        QCOMPARE(verkaeufe.size(), 1);
        const ed_mission& m = *verkaeufe.first();
        QCOMPARE(m.m_bezahlung, 2456778000);
        QCOMPARE(m.quell_fraktion, QStringLiteral("Aeipoetue Meritocracy"));
        QCOMPARE(m.quell_system, QStringLiteral("Har Itariu"));
        QCOMPARE(m.quell_station, QStringLiteral("Grandin City"));
        QCOMPARE(m.m_abgabe_zeit, 20250202061657);
        QVERIFY(m.id < 0);
        QVERIFY(!m.tick_flag);

        // The whole replay again (the seven-day recompute): nothing booked twice.
        for (const auto& d : Grund_funktionen::geladene_dateien)
            d->m_letzte_zeile = -1;
        ea::event_auswertung_von_files1();
        QCOMPARE(bio_verkaeufe().size(), 1);
        QVERIFY(bio_gruppe()->cl_items.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_exobiologie_events)
#include "tst_exobiologie_events.moc"
