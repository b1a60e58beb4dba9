// Booking of finished missions and pseudo-missions into the BGS tick results.

#include "bgs/bgs_buchung.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_mission.h"
#include "core/ed_tick_ergebnis.h"
#include "core/fraktions_tabelle.h"
#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <stdexcept>
#include <tuple>

namespace ea = Event_auswertung;
namespace mt = missions_typ_code;

namespace {

// Checks how finished missions and pseudo-missions are booked into per-faction results of the tick
// period their time falls in. Each test builds records with mission(), passes them to
// bgs_mission_auswertung() and reads the outcome back through eintrag(), which searches the shared
// list ea::c_ticks. That list is rebuilt before each data row, so the tests don't depend on each
// other's bookings, but within one test the order of calls matters because later bookings add to
// earlier ones. The last two tests call the faction look-up directly, without a mission. Expected
// values for the data-driven tests come from the matching _data slots.
constexpr qint64 k_tick_alt = 20260103120000;
constexpr qint64 k_tick_neu = 20260110120000;
// Lies after k_tick_neu, so a record built with the default time belongs to index 0 of the tick
// list.
constexpr qint64 k_in_neu = 20260111080000;

// Two periods, newest first: [k_tick_neu, open end) and [k_tick_alt, k_tick_neu).
void setze_ticks()
{
    // Only the older period gets an end. w_next_tick is left at its default here, which stands for
    // the open end.
    auto neu = std::make_shared<ed_tick_ergebnis>();
    neu->w_last_tick = k_tick_neu;
    auto alt = std::make_shared<ed_tick_ergebnis>();
    alt->w_last_tick = k_tick_alt;
    alt->w_next_tick = k_tick_neu;
    // The order matters: the tests address the newer period as index 0 and the older one as index
    // 1.
    ea::c_ticks = {neu, alt};
}

// Builds a record with the fields the booking tests rely on. Source and target system are both
// Sol, so one look-up in eintrag() can find either side. Payment, influence and the success flag
// keep their defaults unless a test sets them.
ed_mission_ptr mission(qint64 typ, const QString& quelle, const QString& ziel = QString(), qint64 zeit = k_in_neu)
{
    auto m = std::make_shared<ed_mission>();
    static qint64 naechste_id = 1;
    // The counter is static and is not reset between rows, so ids stay unique for the whole run.
    // The zone tests need this to tell which records an entry has collected.
    m->id = -(naechste_id++);
    m->missions_typ = typ;
    m->quell_fraktion = quelle;
    m->ziel_fraction = ziel;
    m->quell_system = QStringLiteral("Sol");
    m->quell_system_nr = 10477373803;
    m->ziel_system = QStringLiteral("Sol");
    m->ziel_system_nr = 10477373803;
    m->m_abgabe_zeit = zeit;
    m->e_missions_name = QStringLiteral("Testauftrag");
    m->e_stations_typ = QStringLiteral("Coriolis");
    return m;
}

// The system entry "Sol" of `fraktion` in tick `tick`; null when there is none.
bgs_star_system_ptr eintrag(qsizetype tick, const QString& fraktion)
{
    // The range is tested before at() is called, because at() requires a valid index.
    if (tick < 0 || tick >= ea::c_ticks.size() || !ea::c_ticks.at(tick))
        return nullptr;
    // as_const keeps the range loop from detaching the implicitly shared Qt list. The name
    // comparison is exact, unlike the look-up under test, so a row stored under another spelling
    // is not found here.
    for (const auto& f : std::as_const(ea::c_ticks.at(tick)->c_fraktionen)) {
        if (f && f->name == fraktion) {
            for (const auto& s : std::as_const(f->c_systeme)) {
                if (s && s->system_name == QLatin1String("Sol"))
                    return s;
            }
        }
    }
    return nullptr;
}

// The empty braces value-initialise the array, so each slot is 0. Tests change one slot and
// compare the whole array, which also catches an amount landing in the wrong slot.
std::array<qint64, bgs_star_system::k_anzahl_ergebnisse> nullen() { return {}; }

}

// Qt Test runs init() and cleanup() around each data row, not just around each test function. A
// slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending.
class tst_bgs_buchung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
    }

    void init()
    {
        // Reset comes first, then two new tick objects are installed, so no faction booked by an
        // earlier row can be found.
        ea::setze_zustand_zurueck();
        setze_ticks();
    }

    void cleanup() { ea::setze_zustand_zurueck(); }

    // Pins down the half-open periods: the start of a period belongs to it, the end belongs to the
    // next one. A time before the oldest start has no period at all.
    void tickgrenzen_data()
    {
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<int>("tick"); // expected period, -1 none
        QTest::newRow("genau am aelteren tick") << k_tick_alt << 1;
        // One less than 20260110120000 is 20260110119999, which is no clock time. The row
        // therefore relies on times being ordered as plain numbers.
        QTest::newRow("kurz vor dem naechsten tick") << (k_tick_neu - 1) << 1;
        QTest::newRow("genau am naechsten tick") << k_tick_neu << 0;
        QTest::newRow("vor dem aeltesten tick") << (k_tick_alt - 1) << -1;
    }

    void tickgrenzen()
    {
        QFETCH(qint64, zeit);
        QFETCH(int, tick);
        // A spy records only signals emitted after it is constructed, so it has to exist before
        // the booking call.
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        auto m = mission(mt::kopfgeld, QStringLiteral("Fraktion A"), QString(), zeit);
        m->m_bezahlung = 1000;
        // With -1 as second argument the booking is not limited to one period; the record's time
        // alone decides.
        ea::bgs_mission_auswertung(m, -1);

        // The flag is set only when a period was found. A record outside both periods stays
        // unmarked.
        QCOMPARE(m->tick_flag, tick >= 0);
        for (int t = 0; t < 2; ++t) {
            const auto s = eintrag(t, QStringLiteral("Fraktion A"));
            if (t == tick) {
                QVERIFY(s);
                QCOMPARE(s->w_ergebnisse.at(bgs_star_system::k_kopfgeld), 1000);
            } else {
                QVERIFY(!s);
                // The other period must not even hold an empty faction row, since a look-up in the
                // wrong tick would create one.
                QVERIFY(ea::c_ticks.at(t)->c_fraktionen.isEmpty());
            }
        }
        // A time outside the known periods is skipped silently and is not reported as an error.
        QCOMPARE(fehlerzeile.count(), 0);
    }

    void tickfilter_anderer_periode_bucht_nicht()
    {
        auto m = mission(mt::kopfgeld, QStringLiteral("Fraktion A"));
        // The record belongs to period 0 but the call is limited to period 1. It must stay
        // unmarked, otherwise the following call for period 0 would pass over it as already
        // booked.
        ea::bgs_mission_auswertung(m, 1);
        QVERIFY(!m->tick_flag);
        QVERIFY(ea::c_ticks.at(0)->c_fraktionen.isEmpty());
        ea::bgs_mission_auswertung(m, 0);
        QVERIFY(m->tick_flag);
        QVERIFY(eintrag(0, QStringLiteral("Fraktion A")));
    }

    // The sign of the level decides the outcome and its size the letter. Level 2 gives the source
    // 1 and the target -1, both with M; level -2 swaps the outcomes and keeps M. Level 0 is
    // undecided: both sides get 1 and a question mark.
    void kampfzone_einzeln_data()
    {
        QTest::addColumn<qint64>("typ");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<qint64>("q_won_lost");
        QTest::addColumn<QString>("q_buchstabe");
        QTest::addColumn<qint64>("z_won_lost");
        QTest::addColumn<QString>("z_buchstabe");
        QTest::newRow("raum gewonnen M") << mt::raumkampfzone << qint64(2) << qint64(1) << "M" << qint64(-1) << "M";
        QTest::newRow("raum verloren M") << mt::raumkampfzone << qint64(-2) << qint64(-1) << "M" << qint64(1) << "M";
        QTest::newRow("raum unbestimmt") << mt::raumkampfzone << qint64(0) << qint64(1) << "?" << qint64(1) << "?";
        QTest::newRow("boden H") << mt::bodenkampfzone << qint64(3) << qint64(1) << "H" << qint64(-1) << "H";
        QTest::newRow("boden unbestimmt") << mt::bodenkampfzone << qint64(0) << qint64(1) << "?" << qint64(1) << "?";
    }

    void kampfzone_einzeln()
    {
        QFETCH(qint64, typ);
        QFETCH(qint64, level);
        QFETCH(qint64, q_won_lost);
        QFETCH(QString, q_buchstabe);
        QFETCH(qint64, z_won_lost);
        QFETCH(QString, z_buchstabe);
        auto m = mission(typ, QStringLiteral("Fraktion A"), QStringLiteral("Fraktion B"));
        // For combat zones the source influence field carries the signed level, not influence
        // points.
        m->w_quell_system_inf = level;
        // A zone is booked on both sides even when the record is not marked successful.
        m->flag_erfolgreich = false;
        ea::bgs_mission_auswertung(m, -1);

        const auto q = eintrag(0, QStringLiteral("Fraktion A"));
        const auto z = eintrag(0, QStringLiteral("Fraktion B"));
        QVERIFY(q && z);
        QCOMPARE(q->cl_cz.size(), 1);
        QCOMPARE(z->cl_cz.size(), 1);
        const bool boden = typ == mt::bodenkampfzone;
        // Runs the same checks for both sides; only the outcome and the letter come from
        // side-specific columns.
        for (const auto& [cz, won_lost, buchstabe] :
             {std::tuple{q->cl_cz.at(0), q_won_lost, q_buchstabe}, std::tuple{z->cl_cz.at(0), z_won_lost, z_buchstabe}}) {
            // The level is stored with its sign on both sides, so a lost zone keeps -2 for the
            // target too, even though the target's outcome is 1.
            QCOMPARE(cz->w_typ, level);
            QCOMPARE(cz->w_won_lost, won_lost);
            QCOMPARE(cz->e_typ, buchstabe);
            QCOMPARE(cz->flag_bcz, boden);
            QCOMPARE(cz->w_anz, 1);
            QCOMPARE(cz->m_id, QList<qint64>{m->id});
        }
        // Zones are kept only in cl_cz. Neither side may gain influence or credits in the result
        // slots from them.
        QCOMPARE(q->w_ergebnisse, nullen());
        QCOMPARE(z->w_ergebnisse, nullen());
    }

    // Decides when two zones share one entry. Space zones need the same marker, while ground zones
    // merge even when the markers 0 and 2 differ. Space and ground stay separate, as do a win and
    // a defeat of the same faction.
    void kampfzone_zusammenfassen_data()
    {
        QTest::addColumn<qint64>("typ_a");
        QTest::addColumn<qint64>("marker_a");
        QTest::addColumn<qint64>("typ_b");
        QTest::addColumn<qint64>("marker_b");
        QTest::addColumn<bool>("b_als_gegner"); // A is the enemy in the second zone
        QTest::addColumn<int>("eintraege");      // entries in the list of A
        QTest::addColumn<qint64>("anz_erster");
        QTest::newRow("raum gleich") << mt::raumkampfzone << qint64(1) << mt::raumkampfzone << qint64(1) << false << 1
                                     << qint64(2);
        QTest::newRow("raum anderer marker") << mt::raumkampfzone << qint64(0) << mt::raumkampfzone << qint64(2) << false
                                             << 2 << qint64(1);
        QTest::newRow("boden anderer marker") << mt::bodenkampfzone << qint64(0) << mt::bodenkampfzone << qint64(2)
                                              << false << 1 << qint64(2);
        QTest::newRow("raum und boden") << mt::raumkampfzone << qint64(0) << mt::bodenkampfzone << qint64(0) << false
                                        << 2 << qint64(1);
        // A won and a lost zone of the same level stay apart.
        QTest::newRow("boden sieger und gegner") << mt::bodenkampfzone << qint64(0) << mt::bodenkampfzone << qint64(0)
                                                 << true << 2 << qint64(1);
        QTest::newRow("raum gegner zweimal") << mt::raumkampfzone << qint64(0) << mt::raumkampfzone << qint64(0)
                                             << true << 2 << qint64(1);
    }

    void kampfzone_zusammenfassen()
    {
        QFETCH(qint64, typ_a);
        QFETCH(qint64, marker_a);
        QFETCH(qint64, typ_b);
        QFETCH(qint64, marker_b);
        QFETCH(bool, b_als_gegner);
        QFETCH(int, eintraege);
        QFETCH(qint64, anz_erster);
        const QString a = QStringLiteral("Fraktion A");
        const QString b = QStringLiteral("Fraktion B");
        auto m1 = mission(typ_a, a, b);
        m1->w_quell_system_inf = 2;
        // The source reputation field carries the marker for combat zones.
        m1->w_quell_system_rep = marker_a;
        // Swapping the factions makes A the target of the second zone. Its level is positive, so
        // the source B wins and A is booked with -1.
        auto m2 = b_als_gegner ? mission(typ_b, b, a) : mission(typ_b, a, b);
        m2->w_quell_system_inf = 2;
        m2->w_quell_system_rep = marker_b;
        ea::bgs_mission_auswertung(m1, -1);
        ea::bgs_mission_auswertung(m2, -1);

        const auto s = eintrag(0, a);
        QVERIFY(s);
        QCOMPARE(s->cl_cz.size(), eintraege);
        const auto erster = s->cl_cz.at(0);
        QCOMPARE(erster->w_anz, anz_erster);
        // The id list grows together with the counter: one id for each zone merged into the entry.
        QCOMPARE(erster->m_id.size(), anz_erster);
        // The entry keeps the outcome of the zone that made it.
        QCOMPARE(erster->w_won_lost, 1);
        if (anz_erster == 2)
            QCOMPARE(erster->m_id, (QList<qint64>{m1->id, m2->id}));
        // The second zone is appended behind the first, so the defeat is the last entry and holds
        // only the id of m2.
        if (b_als_gegner) {
            QCOMPARE(s->cl_cz.last()->w_won_lost, -1);
            QCOMPARE(s->cl_cz.last()->m_id, QList<qint64>{m2->id});
        }
    }

    // An entry list may already hold two entries that match the same zone. The next booking raises
    // both of them instead of stopping at the first match.
    void kampfzone_zwei_passende_eintraege_werden_beide_gezaehlt()
    {
        auto m1 = mission(mt::raumkampfzone, QStringLiteral("Fraktion A"));
        m1->w_quell_system_inf = 1;
        ea::bgs_mission_auswertung(m1, -1);
        auto s = eintrag(0, QStringLiteral("Fraktion A"));
        QVERIFY(s);
        // Copies the object, not just the pointer. With a shared pointer both entries would be one
        // object, and raising both would count it twice, from 1 to 3.
        s->cl_cz.append(std::make_shared<ed_cz>(*s->cl_cz.at(0)));
        auto m2 = mission(mt::raumkampfzone, QStringLiteral("Fraktion A"));
        m2->w_quell_system_inf = 1;
        ea::bgs_mission_auswertung(m2, -1);
        // Both entries go from 1 to 2 and no third one is added. The handle s, fetched before the
        // second booking, sees the change because it refers to the live entry.
        QCOMPARE(s->cl_cz.size(), 2);
        QCOMPARE(s->cl_cz.at(0)->w_anz, 2);
        QCOMPARE(s->cl_cz.at(1)->w_anz, 2);
        QCOMPARE(s->cl_cz.at(1)->m_id.last(), m2->id);
        // No target faction: only the source side exists.
        QCOMPARE(ea::c_ticks.at(0)->c_fraktionen.size(), 1);
    }

    // Each row first books vorher, then books betrag with its multiplier as often as buchungen
    // says. The expected total is cut to a whole number after each addition.
    void profit_data()
    {
        QTest::addColumn<qint64>("typ");
        QTest::addColumn<qint64>("vorher");
        QTest::addColumn<double>("multiplikator");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<int>("buchungen");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("multiplikator 1") << mt::handel << qint64(0) << 1.0 << qint64(250) << 1 << qint64(250);
        QTest::newRow("halb einmal") << mt::handel << qint64(0) << 0.5 << qint64(101) << 1 << qint64(50);
        // 101 at 0.5 is 50.5. The first booking leaves 50, the second gives 100.5 and leaves 100;
        // the lost halves don't add up to 101.
        QTest::newRow("halb zweimal") << mt::handel << qint64(0) << 0.5 << qint64(101) << 2 << qint64(100);
        // 10 - 30.5 is -20.5, and cutting towards zero gives -20. Rounding down would give -21.
        QTest::newRow("negativ zur null hin") << mt::handel << qint64(10) << 0.5 << qint64(-61) << 1 << qint64(-20);
        // 100 - 30.5 is 69.5 and becomes 69. This shows that the sum is cut and not the product:
        // cutting -30.5 to -30 first would give 70.
        QTest::newRow("positiv abgeschnitten") << mt::handel << qint64(100) << 0.5 << qint64(-61) << 1 << qint64(69);
        QTest::newRow("einkauf") << mt::markt_einkauf << qint64(0) << 1.0 << qint64(300) << 1 << qint64(300);
        // This code and the negative one below have no slot of their own, and their amounts are
        // expected in the profit slot.
        QTest::newRow("unbenutzter code") << qint64(12) << qint64(0) << 1.0 << qint64(40) << 1 << qint64(40);
        QTest::newRow("negativer code") << qint64(-3) << qint64(0) << 1.0 << qint64(40) << 1 << qint64(40);
        // Amounts held at the Int64 limit (sums that saturated) are booked as they are, and a
        // total beyond it stays at the limit it passed; an amount beyond 2^53 is booked exactly.
        constexpr qint64 oben = std::numeric_limits<qint64>::max();
        constexpr qint64 unten = std::numeric_limits<qint64>::min();
        QTest::newRow("an der oberen Grenze") << mt::handel << qint64(0) << 1.0 << oben << 1 << oben;
        QTest::newRow("über die obere Grenze") << mt::handel << oben << 1.0 << qint64(1000) << 1 << oben;
        // The product alone already exceeds the limit, so the clamp has to cover the
        // multiplication as well as the sum.
        QTest::newRow("Faktor über die Grenze") << mt::handel << qint64(0) << 1.5 << oben << 1 << oben;
        // The first booking reaches the lower limit exactly. The second would wrap around in plain
        // 64-bit addition, but the total has to stay at the limit.
        QTest::newRow("unter die untere Grenze") << mt::handel << qint64(0) << 1.0 << unten << 2 << unten;
        QTest::newRow("Faktor unter die Grenze") << mt::handel << qint64(-10) << 2.0 << unten << 1 << unten;
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Passing the
        // amount through a double would turn it into 9007199254740992.
        QTest::newRow("genau über 2^53") << mt::handel << qint64(0) << 1.0 << qint64(9007199254740993) << 1
                                         << qint64(9007199254740993);
    }

    void profit()
    {
        QFETCH(qint64, typ);
        QFETCH(qint64, vorher);
        QFETCH(double, multiplikator);
        QFETCH(qint64, betrag);
        QFETCH(int, buchungen);
        QFETCH(qint64, erwartet);
        const QString a = QStringLiteral("Fraktion A");
        // Brings in the starting total as an ordinary trade booking with the default multiplier.
        // The rows with 10 and 100 expect it to count in full.
        auto start = mission(mt::handel, a);
        start->m_bezahlung = vorher;
        ea::bgs_mission_auswertung(start, -1);
        for (int i = 0; i < buchungen; ++i) {
            auto m = mission(typ, a);
            m->m_bezahlung = betrag;
            m->m_bgs_verkauf_multiplikator = multiplikator;
            ea::bgs_mission_auswertung(m, -1);
        }
        const auto s = eintrag(0, a);
        QVERIFY(s);
        // Comparing all slots makes sure that the amount shows up as profit and nowhere else.
        auto soll = nullen();
        soll.at(bgs_star_system::k_profit) = erwartet;
        QCOMPARE(s->w_ergebnisse, soll);
    }

    // Crosses five record types with five station types. A fleet carrier suppresses the amount
    // whatever the case of its spelling, while an empty station type is treated like a normal
    // station.
    void gutscheine_und_flottentraeger_data()
    {
        QTest::addColumn<qint64>("typ");
        QTest::addColumn<QString>("stationstyp");
        QTest::addColumn<int>("slot"); // -1: nothing booked
        const QList<std::pair<qint64, int>> typen{{mt::kopfgeld, bgs_star_system::k_kopfgeld},
                                                  {mt::kampfbonds, bgs_star_system::k_kampfbonds},
                                                  {mt::kartographie, bgs_star_system::k_uc_daten},
                                                  {mt::schwarzmarkt, bgs_star_system::k_schwarzmarkt},
                                                  {mt::handel, bgs_star_system::k_profit}};
        for (const auto& [typ, slot] : typen) {
            const QByteArray t = QByteArray::number(typ);
            QTest::newRow(("typ " + t + " station").constData()) << typ << QStringLiteral("Coriolis") << slot;
            QTest::newRow(("typ " + t + " leer").constData()) << typ << QString() << slot;
            for (const QString& fc : {QStringLiteral("FleetCarrier"), QStringLiteral("fleetcarrier"),
                                      QStringLiteral("FLEETCARRIER")})
                QTest::newRow(("typ " + t + " " + fc.toLatin1()).constData()) << typ << fc << -1;
        }
    }

    void gutscheine_und_flottentraeger()
    {
        QFETCH(qint64, typ);
        QFETCH(QString, stationstyp);
        QFETCH(int, slot);
        auto m = mission(typ, QStringLiteral("Fraktion A"), QStringLiteral("Fraktion B"));
        m->e_stations_typ = stationstyp;
        m->m_bezahlung = 4000;
        // Only trade profit is weighted; vouchers and black-market sales count in full.
        m->m_bgs_verkauf_multiplikator = typ == mt::handel ? 1.0 : 0.5;
        ea::bgs_mission_auswertung(m, -1);
        // A fleet carrier record still counts as processed and still creates the faction entry;
        // only its credits are left out.
        QVERIFY(m->tick_flag);
        const auto s = eintrag(0, QStringLiteral("Fraktion A"));
        QVERIFY(s);
        auto soll = nullen();
        // For -1 all slots stay 0. The check is also needed because -1 cast to size_t would be a
        // huge index and at() would throw.
        if (slot >= 0)
            soll.at(static_cast<std::size_t>(slot)) = 4000;
        QCOMPARE(s->w_ergebnisse, soll);
        // The target side gets an entry from the look-up, but no credits.
        const auto z = eintrag(0, QStringLiteral("Fraktion B"));
        QVERIFY(z);
        QCOMPARE(z->w_ergebnisse, nullen());
    }

    // A failed mission still gives the source its 3 points, but the target gets nothing, not even
    // an entry.
    void gewoehnliche_mission_data()
    {
        QTest::addColumn<bool>("erfolgreich");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<qint64>("quelle_soll");
        QTest::addColumn<qint64>("ziel_soll"); // -1000: no target entry
        QTest::newRow("erfolgreich") << true << "Fraktion B" << qint64(3) << qint64(1);
        QTest::newRow("gescheitert") << false << "Fraktion B" << qint64(3) << qint64(-1000);
        QTest::newRow("ohne ziel") << true << "" << qint64(3) << qint64(-1000);
        // The target name matches the source after trimming and ignoring case, so both shares go
        // to one row: 3 + 1 = 4, with no second faction.
        QTest::newRow("gleiche fraktion") << true << "fraktion a " << qint64(4) << qint64(-1000);
    }

    void gewoehnliche_mission()
    {
        QFETCH(bool, erfolgreich);
        QFETCH(QString, ziel);
        QFETCH(qint64, quelle_soll);
        QFETCH(qint64, ziel_soll);
        auto m = mission(mt::mission, QStringLiteral("Fraktion A"), ziel);
        m->w_quell_system_inf = 3;
        m->w_ziel_system_inf = 1;
        m->flag_erfolgreich = erfolgreich;
        ea::bgs_mission_auswertung(m, -1);
        const auto q = eintrag(0, QStringLiteral("Fraktion A"));
        QVERIFY(q);
        auto soll = nullen();
        soll.at(bgs_star_system::k_influenz) = quelle_soll;
        QCOMPARE(q->w_ergebnisse, soll);
        const auto z = eintrag(0, QStringLiteral("Fraktion B"));
        // -1000 is only a marker for a missing entry. It is kept apart from 0, which would mean an
        // entry without influence.
        if (ziel_soll == -1000) {
            QVERIFY(!z);
        } else {
            QVERIFY(z);
            QCOMPARE(z->w_ergebnisse.at(bgs_star_system::k_influenz), ziel_soll);
        }
        // The row keeps the spelling of the source, even when the target names the same faction
        // differently.
        QCOMPARE(ea::c_ticks.at(0)->e_fraktions_liste.first(), QStringLiteral("Fraktion A"));
    }

    // Covers influence, voucher, zone and trade records, so each of these kinds of booking has to
    // handle the same failure.
    void fehlerhafte_buchung_meldet_und_naechste_bucht_data()
    {
        QTest::addColumn<qint64>("typ");
        QTest::newRow("mission") << mt::mission;
        QTest::newRow("kopfgeld") << mt::kopfgeld;
        QTest::newRow("kampfzone") << mt::raumkampfzone;
        QTest::newRow("handel") << mt::handel;
    }

    void fehlerhafte_buchung_meldet_und_naechste_bucht()
    {
        QFETCH(qint64, typ);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // The name consists of blanks, so it is not empty and passes the entry check, but the
        // faction look-up finds nothing usable in it. A truly empty name is skipped silently
        // instead, as eingangspruefung() shows.
        auto kaputt = mission(typ, QStringLiteral("   "));
        kaputt->e_missions_name = QStringLiteral("Kaputt");
        kaputt->m_bezahlung = 500;
        // Has to be registered before the call. It also acts as a check, because Qt Test fails the
        // test when the announced message doesn't appear.
        QTest::ignoreMessage(QtWarningMsg, "Mission: Kaputt konnte nicht korrekt im BGS ausgewertet werden: fraktion");
        ea::bgs_mission_auswertung(kaputt, -1);
        // The record stays marked, so it is not booked again.
        QVERIFY(kaputt->tick_flag);
        const QStringList texte = korvane_test::texte(fehlerzeile);
        QVERIFY(!texte.isEmpty());
        // The error line says which record failed, the log (above) also why.
        QCOMPARE(texte.last(), QStringLiteral("Mission: Kaputt konnte nicht korrekt im BGS ausgewertet werden"));
        // The failed booking must not leave a half-made faction row behind.
        QVERIFY(ea::c_ticks.at(0)->c_fraktionen.isEmpty());

        // Clears the recorded error, so the count at the end covers only the second booking.
        fehlerzeile.clear();
        auto gut = mission(mt::kopfgeld, QStringLiteral("Fraktion A"));
        gut->m_bezahlung = 700;
        ea::bgs_mission_auswertung(gut, -1);
        const auto s = eintrag(0, QStringLiteral("Fraktion A"));
        QVERIFY(s);
        QCOMPARE(s->w_ergebnisse.at(bgs_star_system::k_kopfgeld), 700);
        QCOMPARE(fehlerzeile.count(), 0);
    }

    // Records that are turned away before booking: no source faction, already marked, or a type
    // that is not booked here even with a valid faction.
    void eingangspruefung_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<bool>("schon_gebucht");
        QTest::addColumn<qint64>("typ");
        QTest::newRow("leere quelle") << "" << false << mt::kopfgeld;
        QTest::newRow("schon gebucht") << "Fraktion A" << true << mt::kopfgeld;
        QTest::newRow("biodaten") << "Fraktion A" << false << mt::bio_daten;
    }

    void eingangspruefung()
    {
        QFETCH(QString, quelle);
        QFETCH(bool, schon_gebucht);
        QFETCH(qint64, typ);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        auto m = mission(typ, quelle);
        m->tick_flag = schon_gebucht;
        m->m_bezahlung = 100;
        ea::bgs_mission_auswertung(m, -1);
        // A null record is accepted and ignored, just as quietly as the others.
        ea::bgs_mission_auswertung(nullptr, -1);
        // Turning a record away leaves its flag as it was: an unmarked one stays unmarked, a
        // marked one stays marked.
        QCOMPARE(m->tick_flag, schon_gebucht);
        QVERIFY(ea::c_ticks.at(0)->c_fraktionen.isEmpty());
        QCOMPARE(fehlerzeile.count(), 0);
    }

    void fraktion_in_tick()
    {
        // The look-up creates the row when the faction is missing and returns its index, so the
        // first name gets 0 and the next new one gets 1.
        QCOMPARE(Suchen::suche_fraktion_in_tick(0, QStringLiteral("Fraktion A")), 0);
        QCOMPARE(Suchen::suche_fraktion_in_tick(0, QStringLiteral("  fraktion a ")), 0);
        // A name made only of blanks gives -1 and adds no row, which is why the next faction still
        // gets index 1.
        QCOMPARE(Suchen::suche_fraktion_in_tick(0, QStringLiteral("   ")), -1);
        QCOMPARE(Suchen::suche_fraktion_in_tick(0, QStringLiteral(" Fraktion B")), 1);
        // A name first booked with blanks is found again without them.
        QCOMPARE(Suchen::suche_fraktion_in_tick(0, QStringLiteral("Fraktion B")), 1);
        // Blanks and case are ignored only for comparing. The list keeps each name as first passed
        // in, here with its leading blank.
        QCOMPARE(ea::c_ticks.at(0)->e_fraktions_liste, (QStringList{"Fraktion A", " Fraktion B"}));
        QCOMPARE(ea::c_ticks.at(0)->c_fraktionen.at(0)->name, QStringLiteral("Fraktion A"));
        // Only ticks 0 and 1 exist. An invalid tick index throws, unlike an unusable name, which
        // returns -1.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Suchen::suche_fraktion_in_tick(5, QStringLiteral("X")));
    }

    // The game writes its own factions by their key in some events and by their shown name in
    // others (combat bonds earned for "Pilots' Federation", handed in for "PilotsFederation"):
    // one faction, one row and one number, under the shown name. Names that only look alike
    // stay apart.
    void eine_fraktion_unter_zwei_namen_data()
    {
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("zweite");
        QTest::addColumn<QStringList>("zeilen");
        const QString pf = QStringLiteral("Pilots' Federation");
        // This row and the next use both orders, because the shown name has to be stored even when
        // the key arrives first.
        QTest::newRow("Name, dann Schlüssel") << pf << "PilotsFederation" << QStringList{pf};
        QTest::newRow("Schlüssel, dann Name") << "PilotsFederation" << pf << QStringList{pf};
        // The key is also recognised inside the $faction_...; wrapper, and in lower case with a
        // leading blank.
        QTest::newRow("internes Kennzeichen") << "$faction_PilotsFederation;" << " pilotsfederation" << QStringList{pf};
        QTest::newRow("ähnliche Namen") << "Sol Workers' Party" << "Sol Workers Party"
                                        << QStringList{"Sol Workers' Party", "Sol Workers Party"};
        // The wrapper is not simply stripped from each name. Here the wrapped and the bare form
        // remain two factions with two rows.
        QTest::newRow("anderer Schlüssel") << "$faction_Empire;" << "Empire" << QStringList{"$faction_Empire;", "Empire"};
    }
    void eine_fraktion_unter_zwei_namen()
    {
        QFETCH(QString, erste);
        QFETCH(QString, zweite);
        QFETCH(QStringList, zeilen);
        Suchen::suche_fraktion_in_tick(0, erste);
        Suchen::suche_fraktion_in_tick(0, zweite);
        QCOMPARE(ea::c_ticks.at(0)->e_fraktions_liste, zeilen);
        // The faction numbers have to agree with the rows in both directions: equal when the names
        // share one row, different when there are two.
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(erste) == Suchen::Fraktions_nr_ermitteln(zweite), zeilen.size() == 1);
    }
};

// Generates a main() with a QCoreApplication, so the test needs no display. The moc file is
// included below because a Q_OBJECT class defined in a source file needs its generated code in the
// same translation unit.
QTEST_GUILESS_MAIN(tst_bgs_buchung)
#include "tst_bgs_buchung.moc"
