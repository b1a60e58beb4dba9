#include "speicher_test_hilfe.h"
#include "core/aenderungs_meldungen.h"
#include "core/fenster_vorgaben.h"

#include <QtTest>

using namespace korvane_test;
using namespace speicher_test;

namespace {

fenster_positionen& aktuell(int i) { return *Grund_funktionen::cl_fenster_daten.at(i); }
fenster_positionen& vorgabe(int i) { return *Grund_funktionen::cl_default_fenster_daten.at(i); }

// One display of 1920 by 1200 pixels, whenever the logic asks.
struct ein_schirm : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override { return {bildschirm{0, 0, 1920, 1200}}; }
};

QList<qint64> lage(const fenster_positionen& f) { return {f.left, f.top, f.width, f.height}; }

QString eintrag(qint64 l, qint64 t, qint64 b, qint64 h)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(l).arg(t).arg(b).arg(h);
}

}

// The window records "WDW:" and "WDD:": form, screen correction, lower limits and the defaults
// laid over the current geometry at start.
class tst_fenster_saetze : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    void neue_form_an_den_bildschirm_geklemmt_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QList<qint64>>("erwartet"); // left, top, width, height
        QTest::newRow("links zu weit") << 2 << eintrag(-50, 100, 400, 300) << QList<qint64>{0, 100, 400, 300};
        QTest::newRow("rechts hinaus") << 2 << eintrag(2000, 100, 400, 300) << QList<qint64>{1520, 100, 400, 300};
        QTest::newRow("ragt nur hinaus") << 2 << eintrag(1800, 100, 400, 300) << QList<qint64>{1800, 100, 400, 300};
        QTest::newRow("top unter 40") << 2 << eintrag(10, 5, 100, 300) << QList<qint64>{10, 40, 100, 300};
        QTest::newRow("top unter 40 vom Spieler gelegt") << 2 << eintrag(643, 22, 160, 326) + QStringLiteral("\t1")
                                                         << QList<qint64>{643, 22, 160, 326};
        // The compass's built-in place lies at 20: only its size is the player's.
        QTest::newRow("top unter 40, nur die Groesse vom Spieler") << 1 << eintrag(643, 22, 400, 60) + QStringLiteral("\t2")
                                                                   << QList<qint64>{1170, 40, 400, 60};
        QTest::newRow("Hauptfenster Mindestgroesse") << 0 << eintrag(10, 50, 500, 200) << QList<qint64>{10, 50, 970, 590};
        QTest::newRow("Fenster 5 immer 60 hoch") << 5 << eintrag(10, 50, 300, 300) << QList<qint64>{10, 50, 300, 60};
        QTest::newRow("leerer Eintrag") << 2 << QString() << QList<qint64>{0, 40, 0, 0};
    }
    void neue_form_an_den_bildschirm_geklemmt()
    {
        QFETCH(int, fenster);
        QFETCH(QString, gespeichert);
        QFETCH(QList<qint64>, erwartet);
        TestOrdner o;
        sauberer_start(o);
        QStringList eintraege;
        for (int i = 0; i <= fenster_nummer::letzte; ++i)
            eintraege << (i == fenster ? gespeichert : eintrag(100, 100, 1000, 600));
        QString wert = eintraege.mid(0, 4).join(QLatin1Char(';'));
        for (int i = 4; i <= fenster_nummer::letzte; ++i)
            wert += QStringLiteral("\t#") + eintraege.at(i);
        dea::lese_fenster_daten(wert);
        const fenster_positionen& f = aktuell(fenster);
        QCOMPARE((QList<qint64>{f.left, f.top, f.width, f.height}), erwartet);
    }

    void alte_form_nur_hauptfenster()
    {
        TestOrdner o;
        sauberer_start(o);
        const fenster_positionen vorher = aktuell(3);
        dea::lese_fenster_daten(eintrag(-50, 5, 500, 400));
        QCOMPARE((QList<qint64>{aktuell(0).left, aktuell(0).top, aktuell(0).width, aktuell(0).height}),
                 (QList<qint64>{0, 20, 970, 590}));
        QCOMPARE(aktuell(3).left, vorher.left);
        QCOMPARE(aktuell(3).top, vorher.top);
    }

    void mehr_eintraege_verlaengern_die_liste()
    {
        TestOrdner o;
        sauberer_start(o);
        QString wert = QStringList(4, eintrag(100, 100, 1000, 600)).join(QLatin1Char(';'));
        for (int i = 4; i < 13; ++i)
            wert += QStringLiteral("\t#") + eintrag(100, 100, 1000, 600);
        dea::lese_fenster_daten(wert);
        QCOMPARE(Grund_funktionen::cl_fenster_daten.size(), 13);
        const QString wdw = dea::export_inf_daten().split(QStringLiteral("\r\n")).at(1);
        QCOMPARE(wdw.count(QStringLiteral("\t#")), 9);
        QCOMPARE(wdw.count(QLatin1Char(';')), 3);
    }

    void vorgaben_lesen_und_beim_start_anwenden()
    {
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        sauberer_start(o);
        QStringList eintraege;
        for (int i = 0; i < 20; ++i)
            eintraege << eintrag(10 + i, 200, 640, 480) + QStringLiteral("\t-3");
        eintraege[2] = eintrag(12, 200, 640, 480) + QStringLiteral("\t1");
        eintraege[4] = eintrag(14, 200, 640, 480); // no fifth value: off
        eintraege[9] = QStringLiteral("7");        // short entry from window 9 on: reading ends
        const fenster_positionen alt9 = vorgabe(9);
        dea::lese_default_fenster_daten(eintraege.join(QLatin1Char(';')));
        QCOMPARE(vorgabe(0).window, qint64(0));
        QCOMPARE(vorgabe(2).window, qint64(1));
        QCOMPARE(vorgabe(4).window, qint64(0));
        QCOMPARE(vorgabe(8).left, qint64(18));
        QCOMPARE(vorgabe(9).left, alt9.left);
        QCOMPARE(Grund_funktionen::cl_default_fenster_daten.size(), fenster_nummer::letzte + 1);

        dea::lese_fenster_daten(QStringList(fenster_nummer::letzte + 1, eintrag(900, 900, 300, 300)).join(QLatin1Char(';')));
        dea::fenster_daten_vervollstaendigen();
        QCOMPARE((QList<qint64>{aktuell(2).left, aktuell(2).top, aktuell(2).width, aktuell(2).height}),
                 (QList<qint64>{12, 200, 640, 480}));
        QCOMPARE(aktuell(3).left, qint64(900));

        dea::lese_default_fenster_daten(QString());
        QCOMPARE(korvane_test::texte(fehlerzeile),
                 QStringList{QStringLiteral("Default Fensterdaten konnten nicht gelesen werden")});
        QCOMPARE(vorgabe(2).window, qint64(1));
    }

    void sechzehn_vorgaben_hoechstens()
    {
        TestOrdner o;
        sauberer_start(o);
        QStringList eintraege;
        for (int i = 0; i < 20; ++i)
            eintraege << eintrag(10 + i, 200, 640, 480) + QStringLiteral("\t0");
        dea::lese_default_fenster_daten(eintraege.join(QLatin1Char(';')));
        QCOMPARE(Grund_funktionen::cl_default_fenster_daten.size(), 16);
    }

    void schreiben_und_lesen_geben_dieselben_plaetze()
    {
        TestOrdner o;
        sauberer_start(o);
        for (int i = 0; i <= fenster_nummer::letzte; ++i) {
            aktuell(i).left = 100 + i;
            aktuell(i).top = 50 + i;
            aktuell(i).width = 1000 + i;
            aktuell(i).height = 600 + i;
            aktuell(i).vom_spieler = k_platz_vom_spieler | k_groesse_vom_spieler;
        }
        const QStringList zeilen = dea::export_inf_daten().split(QStringLiteral("\r\n"));
        sauberer_start(o);
        dea::lese_fenster_daten(zeilen.at(1).mid(4));
        dea::lese_default_fenster_daten(zeilen.at(2).mid(4));
        for (int i = 0; i <= fenster_nummer::letzte; ++i) {
            QCOMPARE(aktuell(i).left, qint64(100 + i));
            QCOMPARE(aktuell(i).height, i == 5 ? qint64(60) : qint64(600 + i));
        }
    }

    // A run at a large font draws the windows the player never placed at their built-in geometry
    // at its factor; the file keeps the design values, so that the next run at the design font
    // shows them at their design size again. What the player set is written as it stands.
    void eingebaute_lage_eines_grossen_laufs_bleibt_entwurf()
    {
        TestOrdner o;
        AufzeichnendeDienste fake;
        const QVariantList schirm{QVariantList{0, 0, 1920, 1200}};
        for (int i = 0; i < 4; ++i)
            fake.antworte(QStringLiteral("bildschirme"), schirm);
        sauberer_start(o);
        const fenster_positionen entwurf4 = aktuell(4), entwurf10 = vorgabe(10);
        zvf::fenster_daten_an_faktor_anpassen(1.75);
        QCOMPARE(aktuell(4).width, qint64(1698)); // drawn at the factor during the run
        aktuell(9).left = 500; // the colonisation window, placed by the player
        aktuell(9).top = 500;
        aktuell(9).vom_spieler = k_platz_vom_spieler;
        aktuell(0).left = 300; // the main window moved, but not sized, by the player
        aktuell(0).top = 60;
        aktuell(0).vom_spieler = k_platz_vom_spieler;
        aktuell(1).width = 700; // the carrier jump strip sized by the player
        aktuell(1).vom_spieler = k_groesse_vom_spieler;
        const QStringList zeilen = dea::export_inf_daten().split(QStringLiteral("\r\n"));

        fake.antworte(QStringLiteral("bildschirme"), schirm);
        sauberer_start(o); // the next run, at the design font
        dea::lese_default_fenster_daten(zeilen.at(2).mid(4));
        dea::lese_fenster_daten(zeilen.at(1).mid(4));
        const auto lage = [](const fenster_positionen& f) { return QList<qint64>{f.left, f.top, f.width, f.height}; };
        QCOMPARE(lage(aktuell(4)), lage(entwurf4));
        QCOMPARE(lage(vorgabe(10)), lage(entwurf10));
        QCOMPARE(lage(aktuell(9)), (QList<qint64>{500, 500, 970, 590})); // its size not the player's
        QCOMPARE(lage(aktuell(0)), (QList<qint64>{300, 60, 970, 590}));
        QCOMPARE(aktuell(1).width, qint64(700));
    }

    // What the player gave is told by the mark the file writes beside a record, where its values
    // cannot tell it: during a run at a large font the player moved the interesting-planets
    // window exactly onto its place at the design font (a current record), or set a default
    // record to exactly the design size. The next run at that font keeps what he gave; read by
    // its values alone the record would be the built-in one and take the built-in geometry.
    void das_zeichen_des_spielers_wird_gelesen_data()
    {
        QTest::addColumn<bool>("aktuell_satz"); // the current record, else the default record
        QTest::addColumn<qint64>("teil");
        QTest::newRow("WDW Platz") << true << k_platz_vom_spieler;
        QTest::newRow("WDW Größe") << true << k_groesse_vom_spieler;
        QTest::newRow("WDD Platz") << false << k_platz_vom_spieler;
        QTest::newRow("WDD Größe") << false << k_groesse_vom_spieler;
    }
    void das_zeichen_des_spielers_wird_gelesen()
    {
        QFETCH(bool, aktuell_satz);
        QFETCH(qint64, teil);
        constexpr double k_faktor = 1.75;
        constexpr int k_planeten = fenster_nummer::high_val_explorer;
        TestOrdner o;
        ein_schirm schirm;
        sauberer_start(o);
        const fenster_positionen entwurf = zvf::eingebauter_satz(k_planeten);
        zvf::fenster_daten_an_faktor_anpassen(k_faktor);
        fenster_positionen& satz = aktuell_satz ? aktuell(k_planeten) : vorgabe(k_planeten);
        const QList<qint64> beim_faktor = lage(satz);
        QVERIFY(beim_faktor != lage(entwurf));
        if (teil == k_platz_vom_spieler) {
            satz.left = entwurf.left;
            satz.top = entwurf.top;
        } else {
            satz.width = entwurf.width;
            satz.height = entwurf.height;
        }
        satz.vom_spieler = teil;
        const QList<qint64> gegeben = lage(satz);
        const QStringList zeilen = dea::export_inf_daten().split(QStringLiteral("\r\n"));

        sauberer_start(o); // the next run, at the same font
        dea::lese_default_fenster_daten(zeilen.at(2).mid(4));
        dea::lese_fenster_daten(zeilen.at(1).mid(4));
        zvf::fenster_daten_an_faktor_anpassen(k_faktor);
        const fenster_positionen& gelesen = aktuell_satz ? aktuell(k_planeten) : vorgabe(k_planeten);
        QCOMPARE(gelesen.vom_spieler, teil);
        QCOMPARE(lage(gelesen), gegeben);
    }

    // The built-in places of the top row and of the missions due are the run's own: the file
    // keeps the design values an older version wrote for them, and reads them back as the
    // built-in ones.
    void obere_reihe_in_der_datei_wie_bisher_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("Kompass") << int(fenster_nummer::kompass_window) << QStringLiteral("755\t20\t314\t48");
        QTest::newRow("fällige Missionen") << int(fenster_nummer::startanzeige_faellige_missionen)
                                           << QStringLiteral("200\t200\t360\t60");
    }
    void obere_reihe_in_der_datei_wie_bisher()
    {
        QFETCH(int, nummer);
        QFETCH(QString, eintrag);
        TestOrdner o;
        ein_schirm schirm;
        sauberer_start(o);
        zvf::fenster_daten_an_faktor_anpassen(1.0);
        const fenster_positionen lauf = aktuell(nummer);
        QVERIFY(QStringLiteral("%1\t%2").arg(lauf.left).arg(lauf.top) != eintrag.section(u'\t', 0, 1));
        const QStringList zeilen = dea::export_inf_daten().split(QStringLiteral("\r\n"));
        // "WDW:" holds the first four windows apart by ";", the others by "\t#".
        QCOMPARE(zeilen.at(1).mid(4).split(QRegularExpression(QStringLiteral(";|\t#"))).value(nummer),
                 eintrag + QStringLiteral("\t0"));

        sauberer_start(o);
        dea::lese_fenster_daten(zeilen.at(1).mid(4));
        // An older file: the same entry without the mark.
        QVERIFY(zeilen.at(2).contains(eintrag + QStringLiteral("\t-1\t0")));
        dea::lese_default_fenster_daten(
            zeilen.at(2).mid(4).replace(eintrag + QStringLiteral("\t-1\t0"), eintrag + QStringLiteral("\t-1")));
        zvf::fenster_daten_an_faktor_anpassen(1.0);
        QCOMPARE(lage(aktuell(nummer)), lage(lauf));
        QCOMPARE(aktuell(nummer).vom_spieler, 0);
        QCOMPARE(lage(vorgabe(nummer)), lage(lauf));
    }
};

QTEST_GUILESS_MAIN(tst_fenster_saetze)
#include "tst_fenster_saetze.moc"
