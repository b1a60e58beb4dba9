// The tick results as text lines, after booking hand-made missions.

#include "bgs/bgs_buchung.h"
#include "core/aenderungs_meldungen.h"
#include "bgs/tick_ergebnis_dump.h"
#include "core/ed_mission.h"
#include "core/ed_tick_ergebnis.h"
#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace ea = Event_auswertung;

namespace {

// Tick times are integers made of the digits yyyyMMddHHmmss, so comparing them as numbers orders
// them in time. The three lie a week apart, each at 12:00:00.
constexpr qint64 k_tick_alt = 20260103120000;
constexpr qint64 k_tick_mitte = 20260110120000;
constexpr qint64 k_tick_neu = 20260117120000;

ed_tick_ergebnis_ptr tick(qint64 start, qint64 naechster)
{
    auto t = std::make_shared<ed_tick_ergebnis>();
    t->w_last_tick = start;
    t->w_next_tick = naechster;
    return t;
}

ed_mission_ptr kopfgeld(qint64 id, const QString& fraktion, qint64 zeit, qint64 betrag)
{
    auto m = std::make_shared<ed_mission>();
    m->id = id;
    m->missions_typ = missions_typ_code::kopfgeld;
    m->quell_fraktion = fraktion;
    m->quell_system = QStringLiteral("Sol");
    m->quell_system_nr = 10477373803;
    m->ziel_system = QStringLiteral("Sol");
    m->ziel_system_nr = 10477373803;
    // The hand-in time decides which tick books the mission: 20260105080000 lies between
    // 20260103120000 and 20260110120000, so it belongs to the oldest tick.
    m->m_abgabe_zeit = zeit;
    m->m_bezahlung = betrag;
    m->e_missions_name = QStringLiteral("Testauftrag");
    m->e_stations_typ = QStringLiteral("Coriolis");
    return m;
}

}

class tst_tick_ergebnis_dump : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
    }

    // Runs after each test function, so booked ticks in the shared c_ticks do not reach the next
    // one.
    void cleanup() { ea::setze_zustand_zurueck(); }

    void zeilen_je_tick_fraktion_und_system()
    {
        ea::setze_zustand_zurueck();
        // Newest first, and each older tick ends exactly where the one before it in the list
        // starts, so no hand-in time falls into a gap.
        ea::c_ticks = {tick(k_tick_neu, ed_tick_ergebnis::k_offenes_ende), tick(k_tick_mitte, k_tick_neu),
                       tick(k_tick_alt, k_tick_mitte)};
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // The older booking is made first, yet its line is expected last: the output follows the
        // tick list, not the order of booking.
        ea::bgs_mission_auswertung(kopfgeld(-1, QStringLiteral("Fraktion B"), 20260105080000, 500), -1);
        ea::bgs_mission_auswertung(kopfgeld(-2, QStringLiteral("Fraktion A"), 20260118080000, 1000), -1);

        // The middle tick has no booking and so no line; the newest tick comes first.
        const QStringList erwartet{
            QStringLiteral("20260117120000\t99991231235959\tSol\tFraktion A\t0\t0\t1000\t0\t0\t0\t"),
            QStringLiteral("20260103120000\t20260110120000\tSol\tFraktion B\t0\t0\t500\t0\t0\t0\t"),
        };
        // The open end of the newest tick prints as 99991231235959. Both lines end in a tab
        // because their last field is empty.
        QCOMPARE(ea::tick_ergebnisse_als_zeilen(), erwartet);
        QCOMPARE(fehlerzeile.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_tick_ergebnis_dump)
#include "tst_tick_ergebnis_dump.moc"
