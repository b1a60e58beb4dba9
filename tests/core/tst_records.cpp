#include "core/cl_datei.h"
#include "core/ed_bio_daten.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/ed_tick_ergebnis.h"
#include "core/gel_item.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QtTest>

class tst_records : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        zentrale_variablen_festlegungen::e_alle_fraktionen.clear();
        zentrale_variablen_festlegungen::w_alle_fraktionen_interne_nr.clear();
    }

    // What a freshly made record holds: the values that callers test for "unset".
    void vorgaben_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<QVariant>("erwartet");
        const auto zeile = [](const char* name, const QVariant& wert, const QVariant& erwartet) {
            QTest::newRow(name) << wert << erwartet;
        };
        const auto n = [](qint64 v) { return QVariant::fromValue(v); };

        const ed_mission m;
        zeile("mission id", n(m.id), n(0));
        zeile("mission erfolgreich", m.flag_erfolgreich, true);
        zeile("mission quell_system_nr", n(m.quell_system_nr), n(-1));
        zeile("mission ziel_system_nr", n(m.ziel_system_nr), n(0));
        zeile("mission cmdr id", n(m.w_interne_cmdr_id), n(-1));
        zeile("mission quell frkt id", n(m.w_interne_quell_frkt_id), n(-1));
        zeile("mission ziel frkt id", n(m.w_interne_ziel_frkt_id), n(-1));
        zeile("mission fid", n(m.m_fid), n(-1));
        zeile("mission bracket", m.m_bracket_multiplikator, 1.0);
        zeile("mission verkauf", m.m_bgs_verkauf_multiplikator, 1.0);
        zeile("mission ohne datum", bool(m.c_start_zeit || m.c_abgabe_zeit || m.c_ablauf_datum), false);
        zeile("mission aktiv", m.ist_aktiv(), true);

        const gel_item g;
        zeile("gel_item typ", n(g.w_typ), n(0));
        zeile("gel_item flag", n(g.w_flag), n(0));
        zeile("gel_item ohne mission", bool(g.mission), false);
        zeile("gel_item speichern", g.flag_do_not_save, false);

        const ed_cmdr c;
        zeile("cmdr interne id", n(c.w_interne_id), n(-1));
        zeile("cmdr fid", n(c.m_fid), n(-1));
        zeile("cmdr hat carrier", bool(c.cl_fc_daten), true);
        zeile("cmdr ohne scanpositionen", bool(c.cl_bio_scan_positionen), false);
        zeile("carrier kapazitaet", n(c.cl_fc_daten->w_total_capacity), n(25000));
        zeile("carrier id", n(c.cl_fc_daten->id), n(0));
        zeile("carrier cmdr id", n(c.cl_fc_daten->w_interne_cmdr_id), n(-1));
        zeile("carrier fid", n(c.cl_fc_daten->m_fid), n(-1));
        zeile("carrier frei", n(c.cl_fc_daten->w_free_space), n(0));

        const ed_kgb_cb_uc gruppe;
        zeile("gruppe fraktion", n(gruppe.w_fraktion_id), n(-1));
        zeile("gruppe fid", n(gruppe.m_fid), n(-1));
        zeile("gruppe leer", n(gruppe.cl_items.size()), n(0));
        const ed_item_kgb_cb_uc item;
        zeile("item gescannt", item.flag_bkz_gescannt, false);
        zeile("item ohne system", bool(item.cl_system), false);

        const ed_tick_ergebnis tick;
        zeile("tick last", n(tick.w_last_tick), n(-1));
        zeile("tick next", n(tick.w_next_tick), n(99991231235959));
        zeile("tick nicht geloescht", n(tick.flag_tick_not_deleted), n(1));
        zeile("tick sekunden", n(tick.m_tick_datum_in_sek), n(-1));
        zeile("tick nicht internet", tick.flag_tick_not_internet, false);
        const bgs_star_system sys;
        zeile("bgs system sechs nullen", sys.w_ergebnisse == std::array<qint64, 6>{}, true);
        const ed_cz cz;
        zeile("cz gewonnen", n(cz.w_won_lost), n(1));
        zeile("cz typ leer", cz.e_typ.isEmpty(), true);

        const ed_systeme s;
        zeile("system id", n(s.m_system_id), n(-1));
        zeile("system interne id", n(s.w_interne_id), n(-1));
        zeile("system x", s.d_x_pos, 0.1);
        zeile("system y", s.d_y_pos, 0.2);
        zeile("system z", s.d_z_pos, 0.3);
        zeile("system file position", n(s.m_file_position), n(-1));
        zeile("system ohne position", s.hat_position(), false);

        const ed_body b;
        zeile("body id", n(b.w_body_id), n(-1));
        zeile("body bio index", n(b.w_akt_bio_scan_index), n(-1));
        zeile("body mp", b.mp_faktor, 1.0);
        zeile("body fd", b.m_fd_faktor, 1.0);
        zeile("body effz", b.m_effz_faktor, 1.0);

        const cl_datei d;
        zeile("datei letzte zeile", n(d.m_letzte_zeile), n(-1));
        zeile("datei naechste zeile", n(d.naechste_zeile()), n(0));
        zeile("datei cmdr id", n(d.w_interne_cmdr_id), n(-1));
        zeile("datei body id", n(d.w_akt_body_id), n(-1));
        zeile("datei fid", n(d.m_fid), n(0));
        zeile("datei beendet", d.flag_beendet, false);

        const ed_route r;
        zeile("route typ", n(r.w_typ), n(0));
        zeile("route cmdr", n(r.w_cmdr_id), n(-1));
        zeile("route id", n(r.id), n(0));
        zeile("route ohne ziele", n(r.cl_sprung_ziele.size()), n(0));
        const ed_routen_item ri;
        zeile("routen item spruenge", n(ri.w_anzahL_spruenge_nxt_ziel), n(1));
        const ed_wegpunkte w;
        zeile("wegpunkte system", n(w.m_system_nr), n(-1));
        zeile("wegpunkte body", n(w.w_body_id), n(-1));
        zeile("wegpunkte index", n(w.w_akt_wp_index), n(-1));
        const ed_wegpunkt_position p;
        zeile("position lat", p.m_lat, -1.0);
        zeile("position lng", p.m_lng, -1.0);

        const ed_bio_daten bio;
        zeile("bio temp max", bio.d_max_temp, 9999.0);
        zeile("bio g max", bio.d_max_g, 9999.0);
        zeile("bio p max", bio.d_max_p, 9999.0);
        zeile("bio d max", bio.d_max_d, 1000000.0);
        zeile("bio d min", bio.d_min_d, 0.0);
        const ed_bio_auswertung aus;
        zeile("auswertung data", n(aus.e_data.size()), n(9));
        zeile("auswertung minmax", n(aus.e_minmax_typ.size()), n(9));
        zeile("auswertung namen", n(aus.e_namen.size()), n(0));
        zeile("auswertung body typen", n(aus.e_body_typen.size()), n(1));
        zeile("auswertung ges anz", n(aus.w_ges_anz.size()), n(1));
        zeile("auswertung min dist", aus.d_min_dist, 9999999999.0);
        zeile("auswertung min g", aus.d_min_gravity, 9999.0);
    }
    void vorgaben()
    {
        QFETCH(QVariant, wert);
        QFETCH(QVariant, erwartet);
        QCOMPARE(wert, erwartet);
    }

    void fid_nummer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("F und ziffern") << "F1000" << qint64(221000) << "F1000";
        QTest::newRow("kleines f") << "f1000" << qint64(541000) << "f1000";
        QTest::newRow("zwei buchstaben") << "AB7" << qint64(17187) << "A187";
        QTest::newRow("fuehrende null") << "F0042" << qint64(220042) << "F0042";
        QTest::newRow("leer") << "" << qint64(0) << "";
        QTest::newRow("nur ziffern") << "1234567" << qint64(1234567) << "1234567";
        // Characters below "0" stay and end the number.
        QTest::newRow("bindestrich") << "F10-5" << qint64(2210) << "F10";
        // Too long for 64 bits: no number rather than an undefined conversion.
        QTest::newRow("zu lang") << "F123456789012345678901234" << qint64(0) << "";
    }
    void fid_nummer()
    {
        QFETCH(QString, text);
        QFETCH(qint64, nummer);
        QCOMPARE(Grund_funktionen::interne_cmdr_id_aus_fid_berechnen(text), nummer);
        QTEST(Grund_funktionen::fid_text_aus_nummer(nummer), "zurueck");
    }

    void gutschein_typ_code_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("code");
        QTest::newRow("bounty") << "Bounty" << "KGB";
        QTest::newRow("capshipbond klein") << "capshipbond" << "CBD";
        QTest::newRow("factionkillbond") << "FactionKillBond" << "CBD";
        QTest::newRow("combatbond") << "CombatBond" << "CBD";
        QTest::newRow("codex") << "Codex" << "CDX";
        QTest::newRow("codexentry") << "CodexEntry" << "CDX";
        QTest::newRow("settlement") << "Settlement" << "STT";
        QTest::newRow("scannable") << "scannable" << "SCA";
        QTest::newRow("scanorganic") << "ScanOrganic" << "BIO";
        QTest::newRow("unbekannt") << "Trade" << "Tra";
        QTest::newRow("kurz") << "ab" << "ab";
    }
    void gutschein_typ_code()
    {
        QFETCH(QString, art);
        QTEST(ed_kgb_cb_uc::typ_code(art), "code");
    }

    void tick_periode_data()
    {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("next");
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<bool>("drin");
        const qint64 tick = 20250305120000;
        const qint64 neuer = 20250306120000;
        QTest::newRow("gleich dem tick") << tick << neuer << tick << true;
        QTest::newRow("eine sekunde davor") << tick << neuer << tick - 1 << false;
        QTest::newRow("gleich dem naechsten tick") << tick << neuer << neuer << false;
        QTest::newRow("kurz vor dem naechsten") << tick << neuer << neuer - 1 << true;
        QTest::newRow("neuester tick offen") << tick << ed_tick_ergebnis::k_offenes_ende << qint64(99991231235958)
                                            << true;
        QTest::newRow("offenes ende selbst") << tick << ed_tick_ergebnis::k_offenes_ende
                                            << ed_tick_ergebnis::k_offenes_ende << false;
    }
    void tick_periode()
    {
        QFETCH(qint64, last);
        QFETCH(qint64, next);
        QFETCH(qint64, zeit);
        ed_tick_ergebnis t;
        t.w_last_tick = last;
        t.w_next_tick = next;
        QTEST(t.enthaelt(zeit), "drin");
    }

    void tick_gespeicherte_zeit_und_leeren()
    {
        ed_tick_ergebnis t;
        t.w_last_tick = 20250305120000;
        t.flag_tick_not_deleted = -1;
        QCOMPARE(t.gespeicherte_zeit(), qint64(-20250305120000));
        t.c_fraktionen << std::make_shared<bgs_fraktion>();
        t.e_system_liste << QStringLiteral("Sol");
        t.e_fraktions_liste << QStringLiteral("X");
        t.ergebnisse_loeschen();
        QVERIFY(t.c_fraktionen.isEmpty() && t.e_system_liste.isEmpty() && t.e_fraktions_liste.isEmpty());
        QCOMPARE(t.w_last_tick, qint64(20250305120000));
    }

    void kampfzonen_text_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("boden");
        QTest::addColumn<qint64>("anzahl");
        QTest::addColumn<qint64>("specops");
        QTest::addColumn<QString>("buchstabe");
        QTest::addColumn<QString>("text");
        QTest::newRow("zwei hohe raum") << qint64(3) << false << qint64(2) << qint64(0) << "H" << "2 HRCZ";
        QTest::newRow("verloren hoch raum") << qint64(-3) << false << qint64(1) << qint64(0) << "H" << "-1 HRCZ";
        QTest::newRow("verloren hoch boden") << qint64(-3) << true << qint64(1) << qint64(0) << "H" << "-1 HBCZ";
        QTest::newRow("leicht mit specops") << qint64(1) << true << qint64(3) << qint64(2) << "L"
                                            << "3 LBCZ SpecOps";
        QTest::newRow("mittel specops fraglich") << qint64(2) << false << qint64(1) << qint64(1) << "M"
                                                 << "1 MRCZ SpecOps(?)";
        QTest::newRow("unbestimmt") << qint64(0) << false << qint64(1) << qint64(0) << "?" << "1 ?RCZ";
        QTest::newRow("unbekannte stufe") << qint64(7) << false << qint64(1) << qint64(0) << "" << "1 RCZ";
    }
    void kampfzonen_text()
    {
        QFETCH(qint64, level);
        ed_cz cz;
        cz.setze_typ(level);
        QFETCH(bool, boden);
        cz.flag_bcz = boden;
        QFETCH(qint64, anzahl);
        cz.w_anz = anzahl;
        QFETCH(qint64, specops);
        cz.w_flag_spec_ops = specops;
        QTEST(cz.e_typ, "buchstabe");
        QCOMPARE(cz.w_won_lost, level < 0 ? qint64(-1) : qint64(1));
        QTEST(cz.text(), "text");
    }

    void kampfzonen_liste()
    {
        auto a = std::make_shared<ed_cz>();
        a->setze_typ(3);
        a->w_anz = 2;
        auto b = std::make_shared<ed_cz>();
        b->setze_typ(-1);
        b->flag_bcz = true;
        b->w_anz = 1;
        QCOMPARE(ed_cz::texte({a, nullptr, b}), QStringLiteral("2 HRCZ, -1 LBCZ"));
        QCOMPARE(ed_cz::texte({}), QString());
    }

    void routen_strecken()
    {
        ed_route r;
        const auto item = [](double leg, qint64 spruenge) {
            auto i = std::make_shared<ed_routen_item>();
            i->d_distanz_n_ziel = leg;
            i->w_anzahL_spruenge_nxt_ziel = spruenge;
            return i;
        };
        r.cl_sprung_ziele = {item(0, 2), item(10.5, 1), item(20, 3), item(4.5, 0)};
        r.strecken_berechnen();
        QCOMPARE(r.d_gesamt_strecke, 35.0);
        QList<double> teil;
        QList<qint64> spruenge;
        for (const auto& i : r.cl_sprung_ziele) {
            teil << i->d_gesamt_teil_strecke;
            spruenge << i->w_anzahl_ges_spruenge;
        }
        QCOMPARE(teil, (QList<double>{0, 10.5, 30.5, 35}));
        QCOMPARE(spruenge, (QList<qint64>{6, 4, 3, 0}));

        // One item: no jumps left, the total is its only leg.
        ed_route einzeln;
        einzeln.cl_sprung_ziele = {item(7.25, 1)};
        einzeln.strecken_berechnen();
        QCOMPARE(einzeln.d_gesamt_strecke, 7.25);
        QCOMPARE(einzeln.cl_sprung_ziele.first()->w_anzahl_ges_spruenge, qint64(0));

        ed_route leer;
        leer.strecken_berechnen();
        QCOMPARE(leer.d_gesamt_strecke, 0.0);
    }

    void geteilte_wegpunktliste()
    {
        // One list of sample positions seen by the commander and by the body.
        ed_cmdr c;
        ed_body b;
        c.cl_bio_scan_positionen = std::make_shared<ed_wegpunkte>();
        b.cl_scan_positionen = c.cl_bio_scan_positionen;
        c.cl_bio_scan_positionen->way_points << std::make_shared<ed_wegpunkt_position>();
        QCOMPARE(b.cl_scan_positionen->way_points.size(), 1);
    }

    void system_position_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<bool>("bekannt");
        QTest::newRow("genau die vorgaben") << 0.1 << 0.2 << 0.3 << false;
        QTest::newRow("nur x") << 0.1 << 5.0 << 6.0 << true;
        QTest::newRow("x und y") << 0.1 << 0.2 << 6.0 << true;
        QTest::newRow("sol") << 0.0 << 0.0 << 0.0 << true;
    }
    void system_position()
    {
        ed_systeme s;
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        s.d_x_pos = x;
        s.d_y_pos = y;
        s.d_z_pos = z;
        QTEST(s.hat_position(), "bekannt");
    }

    void system_body_zugriff_geprueft()
    {
        ed_systeme s;
        s.bodies = {std::make_shared<ed_body>(), nullptr};
        QVERIFY(s.body(0));
        QVERIFY(!s.body(1));
        QVERIFY(!s.body(2));
        QVERIFY(!s.body(-1));
    }

    void fraktionsname_aus_nummer()
    {
        namespace zvf = zentrale_variablen_festlegungen;
        ed_system_fraktion f;
        f.e_name = QStringLiteral("Alte Schreibweise");
        f.interne_id = 2;
        QVERIFY(f.name().isEmpty());
        // Number 2 at its own position; number 5 elsewhere after a merge of the table.
        zvf::e_alle_fraktionen = {QStringLiteral("Erste"), QStringLiteral("Neue Schreibweise"), QStringLiteral("Fuenfte")};
        zvf::w_alle_fraktionen_interne_nr = {1, 2, 5};
        QCOMPARE(f.name(), QStringLiteral("Neue Schreibweise"));
        f.interne_id = 5;
        QCOMPARE(f.name(), QStringLiteral("Fuenfte"));
        for (qint64 fehlt : {qint64(0), qint64(-1), qint64(3), qint64(4)}) {
            f.interne_id = fehlt;
            QVERIFY2(f.name().isEmpty(), qPrintable(QString::number(fehlt)));
        }
        // A table whose two lists differ in length is read only as far as both go.
        zvf::w_alle_fraktionen_interne_nr << 4;
        QVERIFY(f.name().isEmpty());
    }

    void body_einheiten()
    {
        QCOMPARE(ed_body::schwerkraft_aus_journal(9.98), 1.0);
        QCOMPARE(ed_body::druck_aus_journal(101325.0), 1.0);
        QCOMPARE(ed_body::druck_aus_journal(0.0), 0.0);
    }
};

QTEST_GUILESS_MAIN(tst_records)
#include "tst_records.moc"
