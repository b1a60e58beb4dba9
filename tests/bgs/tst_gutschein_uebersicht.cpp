// The voucher summary: which groups and items get rows and with which tags, the totals for the
// exploration labels, and removing a group or an item by hand so that replayed journal lines do
// not bring it back.

#include "bgs/gutschein_modell.h"
#include "bgs/gutschein_uebersicht.h"
#include "bgs/gutscheine.h"
#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/gel_item.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QSignalSpy>
#include <QtTest>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
using Grund_funktionen::gutschein_zeile;

namespace {

const QLocale k_deutsch(QLocale::German, QLocale::Germany);

ed_item_kgb_cb_uc_ptr item(qint64 wert, qint64 zeit = 20230420101500, qint64 zeile = 7)
{
    auto i = std::make_shared<ed_item_kgb_cb_uc>();
    i->m_wert = wert;
    i->m_time = zeit;
    i->w_zeile = zeile;
    i->e_body = QStringLiteral("Ziel %1").arg(wert);
    return i;
}

ed_kgb_cb_uc_ptr gruppe(const QString& typ, const QList<qint64>& werte, qint64 fraktion = -1)
{
    auto g = std::make_shared<ed_kgb_cb_uc>();
    g->e_typ = typ;
    g->w_fraktion_id = fraktion;
    for (qsizetype n = 0; n < werte.size(); ++n) {
        g->cl_items.append(item(werte.at(n), 20230420101500 + n, 7 + n));
        g->m_ges_summe += werte.at(n);
    }
    return g;
}

std::shared_ptr<ed_cmdr> cmdr_mit(const QList<ed_kgb_cb_uc_ptr>& buch)
{
    auto c = std::make_shared<ed_cmdr>();
    c->cl_items_kgb_etc = buch;
    ea::cl_cmdrs = {c};
    ea::w_aktueller_cmdr_index = 0;
    return c;
}

QStringList tags(const QList<gutschein_zeile>& zeilen)
{
    QStringList t;
    for (const auto& z : zeilen) {
        t << z.tag;
        for (const auto& k : z.kinder)
            t << k.tag;
    }
    return t;
}

}

class tst_gutschein_uebersicht : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }
    void cleanup() { Uhr::echte_zeit(); }

    // Groups without a total get no row but keep their index in the tags; items up to 50 cr get
    // no row and leave a gap in the item tags.
    void zeilen_und_tags()
    {
        const qint64 alpha = Suchen::Fraktions_nr_ermitteln(QStringLiteral("Alpha Beta Gamma"));
        auto leer = gruppe(QStringLiteral("KGB"), {});
        auto kgb = gruppe(QStringLiteral("KGB"), {100, 20, 300, 50, 51}, alpha);
        auto ohne = gruppe(QStringLiteral("CBD"), {4500}, 9999);
        auto minus = gruppe(QStringLiteral("ucc"), {}, -1);
        minus->m_ges_summe = -70;
        const auto c = cmdr_mit({leer, kgb, ohne, minus});
        const auto zeilen = Grund_funktionen::gutschein_zeilen(*c, k_deutsch);
        QCOMPARE(tags(zeilen), (QStringList{"1", "1;0", "1;2", "1;4", "2", "2;0", "3"}));
        QCOMPARE(zeilen.at(0).spalten[1], QString("ABG"));
        QCOMPARE(zeilen.at(0).spalten[2], QString("521"));
        QCOMPARE(zeilen.at(1).spalten[1], QString("ohne"));
        QCOMPARE(zeilen.at(1).spalten[2], QString("4.500"));
        // The kind as stored, matched without regard to case; a negative total is listed.
        QCOMPARE(zeilen.at(2).spalten[0], QString("ucc"));
        QCOMPARE(zeilen.at(2).spalten[1], QString("0 Syst."));
        QCOMPARE(zeilen.at(2).spalten[2], QString("-70"));
        const gutschein_zeile& kind = zeilen.at(0).kinder.at(1);
        QCOMPARE(kind.spalten[0], QString("20.04.23"));
        QCOMPARE(kind.spalten[1], QString("Ziel 300"));
        QCOMPARE(kind.spalten[2], QString("300"));
    }

    void beschreibung_nach_art_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("spalte1");
        QTest::addColumn<QString>("beschreibung");
        QTest::newRow("Kopfgeld") << "KGB" << "ohne" << "Pirat, der Böse";
        QTest::newRow("Bio") << "bio" << "1 Scans" << "Bacterium Aurasus";
        QTest::newRow("Codex") << "CDX" << "1 Eintrg." << " Ammoniak-Leben";
        QTest::newRow("Kartografie") << "UCC" << "1 Syst." << "Oskarn";
    }
    void beschreibung_nach_art()
    {
        QFETCH(QString, typ);
        QFETCH(QString, spalte1);
        QFETCH(QString, beschreibung);
        auto g = gruppe(typ, {1000});
        auto& i = *g->cl_items.front();
        i.e_body = QStringLiteral("Pirat, der Böse");
        if (typ == "CDX")
            i.e_body = QStringLiteral("Region: Inner Orion, Name: Ammoniak-Leben, System: Oskarn");
        i.e_species_local = QStringLiteral("Bacterium Aurasus");
        i.cl_system = std::make_shared<ed_systeme>();
        i.cl_system->e_name = QStringLiteral("Oskarn");
        const auto zeilen = Grund_funktionen::gutschein_zeilen(*cmdr_mit({g}), k_deutsch);
        QCOMPARE(zeilen.at(0).spalten[1], spalte1);
        QCOMPARE(zeilen.at(0).kinder.at(0).spalten[1], beschreibung);
    }

    void summen_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QList<qint64>>("werte");
        QTest::addColumn<QString>("spalte1");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("UCC") << "UCC" << QList<qint64>{40, 51, 1000000} << "2 Syst." << "1.000.091 (750.068 cr)"
                             << "3 Syst. ca.: 1.000.091 (750.068 cr)";
        QTest::newRow("UCC gleich 50") << "UCC" << QList<qint64>{50, 50, 51} << "1 Syst." << "151 (113 cr)"
                                       << "3 Syst. ca.: 151 (113 cr)";
        QTest::newRow("BIO") << "BIO" << QList<qint64>{12345000, 678} << "2 Scans" << "12.345.678 cr (62 Mcr)"
                             << "2 Bios ca.: 12.345.678 cr (62 Mcr)";
        QTest::newRow("BIO klein") << "BIO" << QList<qint64>{50000} << "1 Scans" << "50.000 cr (0 Mcr)"
                                   << "1 Bios ca.: 50.000 cr (0 Mcr)";
        // At and near the 64-bit limit the shares are exact in every digit.
        QTest::newRow("UCC 2^63 - 1") << "UCC" << QList<qint64>{std::numeric_limits<qint64>::max()} << "1 Syst."
                                      << "9.223.372.036.854.775.807 (6.917.529.027.641.081.855 cr)"
                                      << "1 Syst. ca.: 9.223.372.036.854.775.807 (6.917.529.027.641.081.855 cr)";
        QTest::newRow("UCC 2^53 + 1") << "UCC" << QList<qint64>{9007199254740993LL} << "1 Syst."
                                      << "9.007.199.254.740.993 (6.755.399.441.055.745 cr)"
                                      << "1 Syst. ca.: 9.007.199.254.740.993 (6.755.399.441.055.745 cr)";
        QTest::newRow("BIO 2^63 - 1") << "BIO" << QList<qint64>{std::numeric_limits<qint64>::max()} << "1 Scans"
                                      << "9.223.372.036.854.775.807 cr (46116860184274 Mcr)"
                                      << "1 Bios ca.: 9.223.372.036.854.775.807 cr (46116860184274 Mcr)";
        QTest::newRow("BIO knapp unter einem halben Mcr") << "BIO" << QList<qint64>{9223372036854699999LL} << "1 Scans"
                                                          << "9.223.372.036.854.699.999 cr (46116860184273 Mcr)"
                                                          << "1 Bios ca.: 9.223.372.036.854.699.999 cr (46116860184273 Mcr)";
    }
    void summen()
    {
        QFETCH(QString, typ);
        QFETCH(QList<qint64>, werte);
        QFETCH(QString, spalte1);
        QFETCH(QString, label);
        QFETCH(QString, fenster);
        Grund_funktionen::gutschein_summen s;
        const auto zeilen = Grund_funktionen::gutschein_zeilen(*cmdr_mit({gruppe(typ, werte)}), k_deutsch, &s);
        QCOMPARE(zeilen.at(0).spalten[1], spalte1);
        const bool ucc = typ == "UCC";
        QCOMPARE(ucc ? s.ucc_text() : s.bio_text(), label);
        QCOMPARE(ucc ? s.ucc_fenster_text() : s.bio_fenster_text(), fenster);
        // The other kind keeps its start values.
        QCOMPARE(ucc ? s.bio_text() : s.ucc_text(), QString("0 cr"));
        QCOMPARE(ucc ? s.bio_fenster_text() : s.ucc_fenster_text(),
                 QString(ucc ? "Keine Bio-Daten vorhanden" : "Keine UCC Daten vorhanden"));
    }

    // Removing the second shown item (tag g;2) takes out the item worth 300, not the hidden one
    // worth 20; removing a group row empties the group and stamps its hand-in time.
    void entfernen_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("erwartet");
        QTest::addColumn<qint64>("summe");
        QTest::addColumn<int>("items");
        QTest::newRow("Item") << "0;2" << true << qint64(120) << 2;
        QTest::newRow("Gruppe") << "0" << true << qint64(0) << 0;
        QTest::newRow("Item ausserhalb") << "0;3" << false << qint64(420) << 3;
        QTest::newRow("Gruppe ausserhalb") << "4" << false << qint64(420) << 3;
        QTest::newRow("kein Tag") << "" << false << qint64(420) << 3;
    }
    void entfernen()
    {
        QFETCH(QString, tag);
        QFETCH(bool, erwartet);
        QFETCH(qint64, summe);
        QFETCH(int, items);
        Uhr::setze_jetzt(QDateTime(QDate(2023, 4, 21), QTime(9, 0), QTimeZone::utc()));
        auto g = gruppe(QStringLiteral("KGB"), {100, 20, 300}, 3);
        g->m_letztes_abgabe_datum = 20230101000000;
        cmdr_mit({g});
        QSignalSpy neu(&aenderungs_meldungen::missionen(), &missions_meldungen::gutscheine_geaendert);
        QCOMPARE(Grund_funktionen::gutschein_entfernen(tag), erwartet);
        QCOMPARE(neu.size(), erwartet ? 1 : 0);
        QCOMPARE(g->m_ges_summe, summe);
        QCOMPARE(g->cl_items.size(), items);
        if (tag == "0;2")
            QCOMPARE(g->cl_items.at(1)->m_wert, 20);
        QCOMPARE(g->m_letztes_abgabe_datum, tag == "0" ? 20230421090000 : 20230101000000);
    }

    // A removed item stays removed when its journal line is read again; another faction's
    // voucher of the same line, and a later line, are still taken.
    void entferntes_item_kommt_nicht_wieder()
    {
        auto g = gruppe(QStringLiteral("KGB"), {100, 300}, 3);
        g->m_letztes_abgabe_datum = 20230101000000;
        auto c = cmdr_mit({g});
        const ed_item_kgb_cb_uc wieder = *g->cl_items.at(1);
        QVERIFY(Grund_funktionen::gutschein_entfernen(QStringLiteral("0;1")));
        QCOMPARE(zvf::cl_gel_items.size(), 1);
        auto& buch = c->cl_items_kgb_etc;
        QVERIFY(!Grund_funktionen::gutschein_eintragen(buch, QStringLiteral("kgb"), 3, std::make_shared<ed_item_kgb_cb_uc>(wieder)));
        QVERIFY(Grund_funktionen::gutschein_eintragen(buch, QStringLiteral("KGB"), 4, std::make_shared<ed_item_kgb_cb_uc>(wieder)));
        auto spaeter = std::make_shared<ed_item_kgb_cb_uc>(wieder);
        spaeter->w_zeile += 1;
        QVERIFY(Grund_funktionen::gutschein_eintragen(buch, QStringLiteral("KGB"), 3, spaeter));
        QCOMPARE(g->m_ges_summe, 400);
    }

    // The model follows the voucher notice and stays empty while the main tabs are disabled.
    void modell_folgt_den_meldungen()
    {
        auto g = gruppe(QStringLiteral("KGB"), {100, 20, 300}, 3);
        cmdr_mit({g});
        gutschein_modell modell;
        QCOMPARE(modell.rowCount(), 1);
        const QModelIndex gruppe_index = modell.index(0, 0);
        QCOMPARE(modell.rowCount(gruppe_index), 2);
        QCOMPARE(modell.index(1, 2, gruppe_index).data().toString(), QLocale().toString(300));
        QCOMPARE(modell.index(1, 0, gruppe_index).data(gutschein_modell::tag_rolle).toString(), QString("0;2"));
        QCOMPARE(modell.parent(modell.index(1, 0, gruppe_index)), gruppe_index);
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(false);
        QCOMPARE(modell.rowCount(), 0);
        QVERIFY(Grund_funktionen::gutschein_entfernen(QStringLiteral("0;2")));
        QCOMPARE(modell.rowCount(), 0);
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        Grund_funktionen::datiere_kgb_cB_uc_auf();
        QCOMPARE(modell.rowCount(), 1);
        QCOMPARE(modell.rowCount(modell.index(0, 0)), 1);
        QCOMPARE(modell.index(0, 2).data().toString(), QLocale().toString(120));
    }
};

QTEST_GUILESS_MAIN(tst_gutschein_uebersicht)
#include "tst_gutschein_uebersicht.moc"
