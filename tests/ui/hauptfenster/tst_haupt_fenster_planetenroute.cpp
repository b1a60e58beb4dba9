// The planet route page of the main window: the route choice and the controls it switches, a
// position typed by hand, the reached boxes, the ship's position button and a picture of the
// page for a look.

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "routes/kompass.h"
#include "routes/planet_routen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace korvane_test;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

ed_wegpunkte_ptr route(qint64 id, const QString& name, const QList<QPair<double, double>>& punkte)
{
    auto r = std::make_shared<ed_wegpunkte>();
    r->id = id;
    r->e_name = name;
    r->e_body = QStringLiteral("Hypiae Aed DS-J c22-0 6");
    r->d_radius = 1782178;
    for (const auto& [lat, lng] : punkte) {
        auto p = std::make_shared<ed_wegpunkt_position>();
        p->m_lat = lat;
        p->m_lng = lng;
        r->way_points.append(p);
    }
    return r;
}

QStringList spalte(const Haupt_fenster& f, int s)
{
    QStringList t;
    const auto* m = f.seite_routen()->planeten()->lb_wp_planeten->model();
    for (int i = 0; i < m->rowCount(); ++i)
        t.append(m->index(i, s).data().toString());
    return t;
}

}

class tst_haupt_fenster_planetenroute : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }

    // Without routes the choice says so and only "Route manuell erstellen" is usable; a new
    // manual route is chosen at once and opens the panel; typed positions are appended, the
    // placeholder empties the page again.
    void routen_wahl_und_man_position()
    {
        AufzeichnendeDienste dienste;
        Haupt_fenster f;
        QVERIFY(!f.seite_routen()->planeten()->pu_wp_routen_auswahl->isEnabled());
        QCOMPARE(f.seite_routen()->planeten()->pu_wp_routen_auswahl->itemText(0), QStringLiteral("Keine Roten vorhanden"));
        QCOMPARE(f.seite_routen()->planeten()->pu_export_format_wp->currentText(), QStringLiteral("Als Tab getrennter Text"));
        QCOMPARE(f.seite_routen()->planeten()->pb_position_uebernehmen->text(), QStringLiteral("Übernehmen"));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        QCOMPARE(f.seite_routen()->planeten()->pu_wp_routen_auswahl->currentText(), QStringLiteral("Keine Route vorhanden"));
        QVERIFY(!f.seite_routen()->planeten()->pu_wp_routen_auswahl->isEnabled() && !f.seite_routen()->planeten()->tf_wp_routen_name->isEnabled());
        QVERIFY(f.seite_routen()->planeten()->pb_wp_route_manuell->isEnabled() && !f.seite_routen()->planeten()->pb_wp_route_loeschen->isEnabled());
        QVERIFY(!f.seite_routen()->planeten()->pb_exportiere_route->isEnabled() && !f.seite_routen()->planeten()->tp_planeten_man_pos->isEnabled());
        QCOMPARE(f.seite_routen()->planeten()->lb_wp_planeten->model()->rowCount(), 0);

        f.seite_routen()->tp_routen_pp->setCurrentIndex(0);
        f.seite_routen()->planeten()->pb_wp_route_manuell->click();
        QCOMPARE(f.seite_routen()->planeten()->pu_wp_routen_auswahl->currentText(), QStringLiteral("Man - Manuelle Route"));
        QCOMPARE(f.seite_routen()->tp_routen_pp->currentIndex(), 2);
        QCOMPARE(rb::w_akt_wp_route, qint64(0));
        QCOMPARE(f.seite_routen()->planeten()->tl_wp_planet->text(), QStringLiteral("N.N."));
        QVERIFY(f.seite_routen()->planeten()->tp_planeten_man_pos->isEnabled() && f.seite_routen()->planeten()->pb_wp_route_loeschen->isEnabled());
        QVERIFY(!f.seite_routen()->planeten()->pb_wp_route_manuell->isEnabled() && f.seite_routen()->planeten()->cb_wp_route_ist_aktiv->isEnabled());

        // Letters never reach the field; one character in a field keeps the button off.
        int stelle = 0;
        QString buchstaben = QStringLiteral("ab");
        QCOMPARE(f.seite_routen()->planeten()->tf_breite->validator()->validate(buchstaben, stelle), QValidator::Invalid);
        f.seite_routen()->planeten()->tf_breite->setText(QStringLiteral("12,5"));
        f.seite_routen()->planeten()->tf_laenge->setText(QStringLiteral("7"));
        QVERIFY(!f.seite_routen()->planeten()->pb_position_uebernehmen->isEnabled());
        f.seite_routen()->planeten()->tf_laenge->setText(QStringLiteral("7 3,25"));
        QVERIFY(f.seite_routen()->planeten()->pb_position_uebernehmen->isEnabled());
        f.seite_routen()->planeten()->pb_position_uebernehmen->click();
        f.seite_routen()->planeten()->tf_breite->setText(QStringLiteral("90.0001"));
        f.seite_routen()->planeten()->tf_laenge->setText(QStringLiteral("0.0"));
        f.seite_routen()->planeten()->pb_position_uebernehmen->click();
        QCOMPARE(spalte(f, 1), QStringList{QStringLiteral("12.5")});
        QCOMPARE(spalte(f, 2), QStringList{QStringLiteral("73.25")});
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
        // With no waypoint chosen, the fields keep what was typed, the refused pair too.
        QCOMPARE(f.seite_routen()->planeten()->tf_breite->text(), QStringLiteral("90.0001"));
        QCOMPARE(f.seite_routen()->planeten()->tf_laenge->text(), QStringLiteral("0.0"));
        f.seite_routen()->planeten()->tf_breite->setText(QStringLiteral("-1,5"));
        f.seite_routen()->planeten()->pb_position_uebernehmen->click();
        QCOMPARE(spalte(f, 1).size(), 2);
        QCOMPARE(f.seite_routen()->planeten()->tf_breite->text(), QStringLiteral("-1,5"));
        QCOMPARE(f.seite_routen()->planeten()->tf_laenge->text(), QStringLiteral("0.0"));
        QVERIFY(f.seite_routen()->planeten()->pb_position_uebernehmen->isEnabled());

        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(0);
        QCOMPARE(rb::w_akt_wp_route, qint64(-1));
        QCOMPARE(f.seite_routen()->planeten()->lb_wp_planeten->model()->rowCount(), 0);
        QVERIFY(f.seite_routen()->planeten()->tl_wp_zusatz_infos->text().isEmpty() && f.seite_routen()->planeten()->tf_planeten_radius->text().isEmpty());
        QVERIFY(!f.seite_routen()->planeten()->tp_planeten_man_pos->isEnabled() && !f.seite_routen()->planeten()->pb_wp_route_loeschen->isEnabled());
        QVERIFY(f.seite_routen()->planeten()->pb_wp_route_manuell->isEnabled());
    }

    // Return in either coordinate field presses "Übernehmen" while it is enabled, and does
    // nothing while it is not (the main window has no default button of its own).
    void eingabetaste_uebernimmt_position()
    {
        AufzeichnendeDienste dienste;
        rb::cl_planet_routen = {route(1, QStringLiteral("A"), {{1, 2}})};
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        auto* s = f.seite_routen()->planeten();
        s->pu_wp_routen_auswahl->setCurrentIndex(1);
        const auto& punkte = rb::cl_planet_routen.first()->way_points;

        s->tf_breite->setText(QStringLiteral("-5,5"));
        s->tf_laenge->setText(QStringLiteral("7"));
        QVERIFY(!s->pb_position_uebernehmen->isEnabled());
        QTest::keyClick(s->tf_laenge, Qt::Key_Return);
        QCOMPARE(punkte.size(), 1);

        s->tf_laenge->setText(QStringLiteral("7,25"));
        QTest::keyClick(s->tf_laenge, Qt::Key_Return);
        QCOMPARE(punkte.size(), 2);
        QCOMPARE(punkte.last()->m_lat, -5.5);
        QCOMPARE(punkte.last()->m_lng, 7.25);
        s->tf_breite->setText(QStringLiteral("12.25"));
        s->tf_laenge->setText(QStringLiteral("34.5"));
        QTest::keyClick(s->tf_breite, Qt::Key_Enter);
        QCOMPARE(punkte.size(), 3);
        QCOMPARE(punkte.last()->m_lat, 12.25);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        // No route chosen: the panel is off and Return takes nothing anywhere.
        s->pu_wp_routen_auswahl->setCurrentIndex(0);
        s->tf_breite->setText(QStringLiteral("12.25"));
        s->tf_laenge->setText(QStringLiteral("34.5"));
        QTest::keyClick(s->tf_breite, Qt::Key_Return);
        QCOMPARE(punkte.size(), 3);
    }

    // Following a route ends when "Route wird ausgeführt" is unticked or another route is
    // chosen: the open compass's steering marks empty at once. Choosing the same route again
    // ends nothing; a closed compass is neither touched nor opened.
    void folgen_endet_leert_kompass_zeiger_data()
    {
        QTest::addColumn<bool>("routenwechsel");
        QTest::newRow("Haken abgewählt") << false;
        QTest::newRow("andere Route") << true;
    }
    void folgen_endet_leert_kompass_zeiger()
    {
        QFETCH(bool, routenwechsel);
        AufzeichnendeDienste dienste;
        rb::cl_planet_routen = {route(1, QStringLiteral("A"), {{1, 2}, {3, 4}}), route(2, QStringLiteral("B"), {{5, 6}})};
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        auto* s = f.seite_routen()->planeten();
        const auto beenden = [&] {
            if (routenwechsel)
                s->pu_wp_routen_auswahl->setCurrentIndex(s->pu_wp_routen_auswahl->currentIndex() == 1 ? 2 : 1);
            else
                s->cb_wp_route_ist_aktiv->setChecked(false);
        };
        const auto zeiger_setzen = [] {
            Kompass::anzeige.lb_zeiger_links.text = QStringLiteral("<<<");
            Kompass::anzeige.lb_zeiger_rechts.text = QStringLiteral(">");
        };
        s->pu_wp_routen_auswahl->setCurrentIndex(1);
        s->cb_wp_route_ist_aktiv->setChecked(true);
        QVERIFY(rb::flag_wp_route_ist_aktiv);
        Kompass::geoeffnet();
        zeiger_setzen();
        QSignalSpy neu(&aenderungs_meldungen::routen(), &routen_meldungen::kompass_anzeige_geaendert);
        s->pu_wp_routen_auswahl_SelectionChanged(1);
        QVERIFY(s->cb_wp_route_ist_aktiv->isChecked() && rb::flag_wp_route_ist_aktiv);
        QCOMPARE(Kompass::anzeige.lb_zeiger_links.text, QStringLiteral("<<<"));
        beenden();
        QVERIFY(!s->cb_wp_route_ist_aktiv->isChecked());
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QVERIFY(Kompass::anzeige.lb_zeiger_links.text.isEmpty() && Kompass::anzeige.lb_zeiger_rechts.text.isEmpty());
        QCOMPARE(neu.size(), 1);

        Kompass::geschlossen();
        s->cb_wp_route_ist_aktiv->setChecked(true);
        zeiger_setzen();
        QSignalSpy auf(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::oeffnen);
        beenden();
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QCOMPARE(Kompass::anzeige.lb_zeiger_links.text, QStringLiteral("<<<"));
        QCOMPARE(neu.size(), 1);
        QVERIFY(auf.isEmpty());
    }

    // The list and the chosen waypoint's fields show latitude and longitude with the system's
    // decimal sign; what the fields show is taken back as the same place.
    void koordinaten_im_systemformat()
    {
        AufzeichnendeDienste dienste;
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        rb::cl_planet_routen = {route(1, QStringLiteral("A"), {{11.391524, -137.25}, {12.5, 137.0}})};
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        auto* s = f.seite_routen()->planeten();
        s->pu_wp_routen_auswahl->setCurrentIndex(1);
        const QStringList breiten = spalte(f, 1);
        const QStringList laengen = spalte(f, 2);
        s->lb_wp_planeten->setCurrentIndex(s->lb_wp_planeten->model()->index(0, 1));
        const QString feld_breite = s->tf_breite->text();
        const QString feld_laenge = s->tf_laenge->text();
        s->pb_position_uebernehmen->click();
        QLocale::setDefault(vorher);
        QCOMPARE(breiten, (QStringList{QStringLiteral("11,391524"), QStringLiteral("12,5")}));
        QCOMPARE(laengen, (QStringList{QStringLiteral("-137,25"), QStringLiteral("137,0")}));
        QCOMPARE(feld_breite, QStringLiteral("11,39152"));
        QCOMPARE(feld_laenge, QStringLiteral("-137,25"));
        QCOMPARE(rb::cl_planet_routen.first()->way_points.size(), 2);
        QCOMPARE(rb::cl_planet_routen.first()->way_points.first()->m_lng, -137.25);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // A typed name goes into the route that was shown when another one is chosen; a chosen
    // waypoint's position fills the fields and is moved by a typed one.
    void name_und_gewaehlter_wegpunkt()
    {
        AufzeichnendeDienste dienste;
        rb::cl_planet_routen = {route(1, QStringLiteral("A"), {{1, 2}, {3, 4}}), route(2, QStringLiteral("B"), {})};
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(1);
        f.seite_routen()->planeten()->tf_wp_routen_name->setText(QStringLiteral("Neuer Name"));
        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(2);
        QCOMPARE(rb::cl_planet_routen.at(0)->e_name, QStringLiteral("Neuer Name"));
        QCOMPARE(f.seite_routen()->planeten()->tf_wp_routen_name->text(), QStringLiteral("B"));

        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(1);
        f.seite_routen()->planeten()->lb_wp_planeten->setCurrentIndex(f.seite_routen()->planeten()->lb_wp_planeten->model()->index(1, 1));
        QCOMPARE(f.seite_routen()->planeten()->tf_breite->text(), QStringLiteral("3.0"));
        QVERIFY(f.seite_routen()->planeten()->pb_deselekt_wp_route->isEnabled());
        f.seite_routen()->planeten()->tf_breite->setText(QStringLiteral("-5,5"));
        f.seite_routen()->planeten()->pb_position_uebernehmen->click();
        QCOMPARE(rb::cl_planet_routen.at(0)->way_points.size(), 2);
        QCOMPARE(rb::cl_planet_routen.at(0)->way_points.at(1)->m_lat, -5.5);
        // The redraw leaves no waypoint chosen.
        QVERIFY(f.seite_routen()->planeten()->tf_breite->text().isEmpty() && !f.seite_routen()->planeten()->pb_deselekt_wp_route->isEnabled());
    }

    // The status reader's verdict switches the ship's position button; a route whose last
    // waypoint is reached cannot be followed.
    void position_knopf_und_beendete_route()
    {
        AufzeichnendeDienste dienste;
        auto r = route(1, QStringLiteral("A"), {{1, 2}});
        r->way_points.first()->flag_erreicht = true;
        rb::cl_planet_routen = {r};
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        QVERIFY(!f.seite_routen()->planeten()->pb_akt_position_uebernehmen->isEnabled());
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(true);
        QVERIFY(f.seite_routen()->planeten()->pb_akt_position_uebernehmen->isEnabled());
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(false);
        QVERIFY(!f.seite_routen()->planeten()->pb_akt_position_uebernehmen->isEnabled());

        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(1);
        f.seite_routen()->planeten()->cb_wp_route_ist_aktiv->setChecked(true);
        QVERIFY(!f.seite_routen()->planeten()->cb_wp_route_ist_aktiv->isChecked());
        QVERIFY(!rb::flag_wp_route_ist_aktiv);
        QCOMPARE(dienste.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("Route ist beendet")});

        // Switching the compass option off stops the status reading and closes an open compass.
        rb::flag_kompass_window_open = true;
        QSignalSpy zu(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::schliessen);
        f.seite_routen()->planeten()->cb_zeige_kompassfenster->setChecked(true);
        f.seite_routen()->planeten()->cb_zeige_kompassfenster->setChecked(false);
        QCOMPARE(zu.size(), 1);
        QVERIFY(!rb::flag_kompass_window_open && !rb::flag_timer_lade_statudaten_an && !rb::flag_zeige_kurs_window);
    }

    // "Akt. Position übernehmen" clicked while the status reader allows it: without a position
    // of the ship (none read yet, or one beyond the globe) a message says so and no route is
    // made; with one, it is the waypoint of a new route, chosen and listed on the page.
    void akt_position_uebernehmen_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("laenge");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("keine Position") << 999.0 << 999.0 << false;
        QTest::newRow("Länge außerhalb") << 11.5 << 180.5 << false;
        QTest::newRow("Position") << 11.5 << 137.25 << true;
    }
    void akt_position_uebernehmen()
    {
        QFETCH(double, breite);
        QFETCH(double, laenge);
        QFETCH(bool, uebernommen);
        AufzeichnendeDienste dienste;
        Event_auswertung::e_akt_body = QStringLiteral("Hypiae Aed DS-J c22-0 6");
        Event_auswertung::d_akt_lat = breite;
        Event_auswertung::d_akt_lng = laenge;
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        f.tp_main_tab_pp->setCurrentIndex(4);
        f.seite_routen()->tp_routen_pp->setCurrentIndex(2);
        auto* seite = f.seite_routen()->planeten();
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(true);
        QPushButton* knopf = seite->pb_akt_position_uebernehmen;
        QVERIFY(knopf->isVisible());
        QVERIFY(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        if (!uebernommen) {
            QCOMPARE(dienste.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("Position ungültig oder nicht vorhanden")});
            QVERIFY(rb::cl_planet_routen.isEmpty());
            QCOMPARE(seite->lb_wp_planeten->model()->rowCount(), 0);
            return;
        }
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        QCOMPARE(rb::cl_planet_routen.size(), 1);
        QCOMPARE(rb::w_akt_wp_route, qint64(0));
        QCOMPARE(seite->pu_wp_routen_auswahl->currentIndex(), 1);
        QCOMPARE(spalte(f, 1), QStringList{QStringLiteral("11.5")});
        QCOMPARE(spalte(f, 2), QStringList{QStringLiteral("137.25")});
    }

    // "Positionsübernahmefenster zeigen": ticking it shows the capture window only at a known
    // altitude of at most 2000 m, otherwise closes an open one; later status reads near the
    // surface show it while the box is ticked, a read higher up closes it.
    void capture_fenster_nach_hoehe_data()
    {
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<bool>("gezeigt");
        QTest::newRow("am Boden") << 0.0 << true;
        QTest::newRow("genau 2000 m") << 2000.0 << true;
        QTest::newRow("2000.5 m") << 2000.5 << false;
        QTest::newRow("keine Höhe") << -1.0 << false;
    }
    void capture_fenster_nach_hoehe()
    {
        QFETCH(double, hoehe);
        QFETCH(bool, gezeigt);
        Haupt_fenster f;
        auto* seite = f.seite_routen()->planeten();
        Event_auswertung::d_akt_height = hoehe;
        zvf::flag_pos_wdw_uebern_open = true; // an open window is closed unless it is to be shown
        QSignalSpy auf(&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::oeffnen);
        seite->cb_positions_uebernahme_fenster->setChecked(true);
        QCOMPARE(zvf::flag_pos_wdw_uebern_open, gezeigt);
        QCOMPARE(auf.size(), gezeigt ? 1 : 0);

        // The status reader: near the surface it shows the window while the box is ticked; a
        // read without planet data leaves it open, one from higher up closes it.
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(true);
        QVERIFY(zvf::flag_pos_wdw_uebern_open);
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(false, false);
        QVERIFY(zvf::flag_pos_wdw_uebern_open);
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(false);
        QVERIFY(!zvf::flag_pos_wdw_uebern_open);
        seite->cb_positions_uebernahme_fenster->setChecked(false);
        emit aenderungs_meldungen::routen().akt_position_uebernehmbar(true);
        QVERIFY(!zvf::flag_pos_wdw_uebern_open);
    }

    // A route exported from the page comes back through its import button as the last row of
    // the choice, shown at once when no route was chosen; a chosen route stays chosen.
    void export_und_import()
    {
        AufzeichnendeDienste dienste;
        TestOrdner o;
        rb::cl_planet_routen = {route(1, QStringLiteral("Fonticula"), {{11.391524, 137.176407}, {11.5, 137.3}, {-12.25, 140.0}})};
        rb::cl_planet_routen.first()->way_points.first()->e_kommentar = QStringLiteral("Fonticula scan 1");
        rb::w_next_routen_id = 2;
        Haupt_fenster f;
        auto* s = f.seite_routen()->planeten();
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        s->pu_wp_routen_auswahl->setCurrentIndex(1);
        QVERIFY(s->pb_exportiere_route->isEnabled());
        const QString datei = o.datei(QStringLiteral("planetenwegpunktroute.txt"));
        dienste.antworte(QStringLiteral("datei_speichern_dialog"), datei);
        s->pb_exportiere_route->click();
        QVERIFY(QString::fromUtf8(o.lies(QStringLiteral("planetenwegpunktroute.txt"))).contains(
            QStringLiteral("\r\n1\t11.391524\t137.176407\t")));

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), datei);
        s->pb_importiere_route->click();
        QCOMPARE(s->pu_wp_routen_auswahl->count(), 3);
        QCOMPARE(s->pu_wp_routen_auswahl->currentIndex(), 1);
        QCOMPARE(rb::w_akt_wp_route, qint64(0));

        s->pu_wp_routen_auswahl->setCurrentIndex(0);
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), datei);
        s->pb_importiere_route->click();
        QCOMPARE(s->pu_wp_routen_auswahl->count(), 4);
        QCOMPARE(s->pu_wp_routen_auswahl->currentIndex(), 3);
        QCOMPARE(s->pu_wp_routen_auswahl->currentText(), QStringLiteral("Fonticula"));
        QCOMPARE(rb::w_akt_wp_route, qint64(2));
        QCOMPARE(spalte(f, 4), (QStringList{QStringLiteral("Fonticula scan 1"), QString(), QString()}));
        QCOMPARE(s->tl_wp_zusatz_infos->text(), rb::wp_route_darstellen(0).zusatz);

        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (!ordner.isEmpty()) {
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            f.tp_main_tab_pp->setCurrentIndex(4);
            QCoreApplication::processEvents();
            QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("haupt_fenster_planetenroute_import.png"))));
        }
    }

    // A press in the number column never chooses its waypoint: near the box it ticks or clears
    // the box, which carries the mark along the route; further right it does nothing. A press
    // in another column chooses the waypoint.
    void druck_in_der_nummernspalte_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("klicks");
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<QList<bool>>("erreicht");
        QTest::newRow("Haken") << 0 << 5 << 1 << false << QList<bool>{true, true, false};
        QTest::newRow("Haken zweimal") << 0 << 5 << 2 << false << QList<bool>{true, false, false};
        QTest::newRow("Nummer") << 0 << 30 << 1 << false << QList<bool>{false, false, false};
        QTest::newRow("Breite") << 1 << 10 << 1 << true << QList<bool>{false, false, false};
    }
    void druck_in_der_nummernspalte()
    {
        QFETCH(int, spalte);
        QFETCH(int, x);
        QFETCH(int, klicks);
        QFETCH(bool, gewaehlt);
        QFETCH(QList<bool>, erreicht);
        AufzeichnendeDienste dienste;
        rb::cl_planet_routen = {route(1, QStringLiteral("A"), {{1, 2}, {3, 4}, {5, 6}})};
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        f.tp_main_tab_pp->setCurrentIndex(4);
        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(1);
        QCoreApplication::processEvents();
        listen_feld* liste = f.seite_routen()->planeten()->lb_wp_planeten;
        const QRect zelle = liste->visualRect(liste->model()->index(1, spalte));
        QVERIFY(zelle.isValid());
        for (int i = 0; i < klicks; ++i)
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(zelle.left() + x, zelle.center().y()));
        QCOMPARE(!liste->selectionModel()->selectedRows().isEmpty(), gewaehlt);
        QList<bool> marken;
        for (const auto& p : rb::cl_planet_routen.first()->way_points)
            marken.append(p->flag_erreicht);
        QCOMPARE(marken, erreicht);
        QCOMPARE(liste->model()->index(1, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked, erreicht.at(1));
    }

    // For a look at the page: KORVANE_BILDER_ORDNER names a folder for its pictures.
    void bild_der_seite()
    {
        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (ordner.isEmpty())
            QSKIP("KORVANE_BILDER_ORDNER nicht gesetzt");
        rb::cl_planet_routen = {route(1, QStringLiteral("Fonticula"), {{11.391524, 137.176407}, {11.5, 137.3}, {-12.25, 140.0}})};
        rb::cl_planet_routen.first()->way_points.first()->flag_erreicht = true;
        rb::cl_planet_routen.first()->way_points.first()->e_kommentar = QStringLiteral("Fonticula scan 1");
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        f.tp_main_tab_pp->setCurrentIndex(4);
        f.seite_routen()->planeten()->pu_wp_routen_auswahl->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("haupt_fenster_planetenroute.png"))));
        f.seite_routen()->planeten()->tp_planetn_man_pos_pp->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("haupt_fenster_planetenroute_daten.png"))));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_haupt_fenster_planetenroute test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_haupt_fenster_planetenroute.moc"
