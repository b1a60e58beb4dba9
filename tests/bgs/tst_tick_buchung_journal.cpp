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

QTEST_GUILESS_MAIN(tst_tick_buchung_journal)
#include "tst_tick_buchung_journal.moc"
