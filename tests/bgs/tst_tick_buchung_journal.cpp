// One real journal file read in with a fixed tick list: the booked tick results must match the
// lines checked by hand once (tests/data/tick_buchung_2023-04-17.tsv).
//
// The file holds nine completed courier missions (all "++", each also for its target faction),
// a failed and an abandoned on-foot mission and one completed "+" mission. The tick at 17:30
// splits them: the couriers land in the period from 16:00, the on-foot missions after 17:30,
// where the failure (-2) and the completion (+1) give -1 and the abandonment books nothing.
// Vouchers, checked by hand against the file: of the sixteen bounties of Blood Brothers from
// Alrai the eight before the death on foot at 17:51 are lost; the eight from 18:04 to 18:08 make
// 16600 cr, handed in at Illy City, Corbin, at 18:16, which lands in the bounty slot of Corbin
// after 17:30 and leaves the bounty group empty. The combat-bond hand-in of 16:30 names no
// faction ("Faction":""): it books nothing and says so on the error line.

#include "bgs/tick_ergebnis_dump.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/aenderungs_meldungen.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
using namespace korvane_test;

class tst_tick_buchung_journal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }
    void echte_datei_ergibt_die_geprueften_ergebnisse();
    void handelsgewinn_aus_echter_datei_data();
    void handelsgewinn_aus_echter_datei();
};

namespace {

QStringList zeilen_aus(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("nicht lesbar: ") + pfad};
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

}

void tst_tick_buchung_journal::echte_datei_ergibt_die_geprueften_ergebnisse()
{
    // Read in on the morning after the session, as a player would start the program.
    TestUhr uhr(QStringLiteral("2023-04-18 09:00:00"));
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    ea::m_last_ticks = {-1};

    QVERIFY(ea::ticks_aus_datei_laden(testdaten_ordner() + QStringLiteral("ticks_2023-04-17.txt")));
    QCOMPARE(ea::c_ticks.size(), 4);
    zentrale_variablen_festlegungen::bgs_aufdatieren_flag = true;

    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-17T170538.01.log");
    const QString pfad = journal_ordner() + QStringLiteral("Journal.2023-04-17T170538.01.log");
    const auto datei = journal_test::journal_datei_laden(pfad);
    QVERIFY2(datei, qPrintable(pfad));
    gf::geladene_dateien = {datei};

    ea::event_auswertung_von_files1();

    QCOMPARE(korvane_test::texte(fehlerzeile),
             QStringList{QStringLiteral("Abgabe CB: Fraktion fehlt im Logfile oder nicht erkannt und konnte interne CB nicht löschen")});
    const QStringList erwartet = zeilen_aus(testdaten_ordner() + QStringLiteral("tick_buchung_2023-04-17.tsv"));
    const QStringList ist = ea::tick_ergebnisse_als_zeilen();
    if (ist != erwartet)
        qWarning().noquote() << "Gebuchte Zeilen:\n" + ist.join(QLatin1Char('\n'));
    QCOMPARE(ist, erwartet);

    const auto cmdr = ea::aktueller_cmdr();
    QVERIFY(cmdr);
    qsizetype kopfgeld_gruppen = 0;
    for (const auto& g : std::as_const(cmdr->cl_items_kgb_etc)) {
        if (g && g->e_typ == ed_kgb_cb_uc::k_kopfgeld) {
            ++kopfgeld_gruppen;
            QCOMPARE(g->m_ges_summe, qint64(0));
            QVERIFY(g->cl_items.isEmpty());
            QCOMPARE(g->m_letztes_abgabe_datum, qint64(20230417181624));
        }
    }
    QCOMPARE(kopfgeld_gruppen, 1);

    // With the program's wiring the register knows the system the session ended in.
    QVERIFY(!ea::e_aktuelles_system.isEmpty());
    QVERIFY(ea::w_aktueller_system_index >= 0 && ea::w_aktueller_system_index < gf::Systeme.size());
    QCOMPARE(gf::Systeme.at(ea::w_aktueller_system_index)->e_name, ea::e_aktuelles_system);
}

// The trade profit of a real session, checked by hand against its MarketSell lines: per station
// the sales' proceeds minus the average price paid times the count (multiplier 1), in slot 1 of
// the period, for the station's faction; nothing on the black market (slot 5).
void tst_tick_buchung_journal::handelsgewinn_aus_echter_datei_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("fraktion");
    QTest::addColumn<qint64>("gewinn");

    // Fallows Enterprise: five sales of mined goods bought for nothing.
    QTest::newRow("Fallows Enterprise") << "Alrai Sector NN-K a8-4" << "51 Aquilae Independents"
                                        << qint64(1568842 + 5768780 + 72864 + 470493 + 574752);
    // Oliver Enterprise: ten sales, one of them below the price paid (12 cooling hoses at 1832).
    QTest::newRow("Oliver Enterprise") << "Lwen" << "Diamond Frogs"
                                       << qint64(30532 + 61464 + 68364 + 179626 + 111720 + 5104140 + 114862 + 83643
                                                 + (9420 - 12 * 1832) + 45374);
    // McIntyre's Folly: reactive armour bought for 1567 a unit.
    QTest::newRow("McIntyre's Folly") << "Lwen" << "Lwen Labour" << qint64(348668 - 134 * 1567);
}

void tst_tick_buchung_journal::handelsgewinn_aus_echter_datei()
{
    QFETCH(QString, system);
    QFETCH(QString, fraktion);
    QFETCH(qint64, gewinn);
    TestUhr uhr(QStringLiteral("2025-06-09 09:00:00"));
    ea::m_last_ticks = {-1};
    QVERIFY(ea::ticks_aus_datei_laden(testdaten_ordner() + QStringLiteral("ticks_2025-06-08.txt")));
    zentrale_variablen_festlegungen::bgs_aufdatieren_flag = true;
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2025-06-08T171834.01.log");
    const QString pfad = journal_ordner() + QStringLiteral("Journal.2025-06-08T171834.01.log");
    const auto datei = journal_test::journal_datei_laden(pfad);
    QVERIFY2(datei, qPrintable(pfad));
    gf::geladene_dateien = {datei};

    ea::event_auswertung_von_files1();

    QStringList gefunden;
    for (const QString& z : ea::tick_ergebnisse_als_zeilen()) {
        const QStringList f = z.split(QLatin1Char('\t'));
        if (f.value(2) == system && f.value(3) == fraktion)
            gefunden.append(z);
    }
    QCOMPARE(gefunden.size(), 1);
    const QStringList f = gefunden.at(0).split(QLatin1Char('\t'));
    QCOMPARE(f.value(0), QStringLiteral("20250608150000"));
    QCOMPARE(f.value(4 + 1).toLongLong(), gewinn);
    QCOMPARE(f.value(4 + 5).toLongLong(), 0);
}

QTEST_GUILESS_MAIN(tst_tick_buchung_journal)
#include "tst_tick_buchung_journal.moc"
