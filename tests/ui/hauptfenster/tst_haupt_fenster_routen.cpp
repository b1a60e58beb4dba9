// The ship and carrier route pages of the main window: an imported route shown and chosen on the
// page of its kind, the choice kept across a rebuild, following a route, the reached boxes of
// the list, the carrier jump window after requests off the followed route, the game's routes
// taken over after it cleared one, the carrier choice and a row unticked by hand after a restart,
// no frame on the lists' current row, and pictures of both pages for a look.

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/zusatzdaten.h"
#include "programm/anbindungen.h"
#include "programm/journal_neuaufbau.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/ticks_neuberechnung.h"
#include "routes/spansh_route_import.h"
#include "routes/sprung_liste_modell.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/fc_sprung_countdown.h"
#include "store/routen_auswahl.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/zellen_ansicht.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/hauptfenster/datenbearbeitungs_seite.h"
#include "ui/routen/fc_routen_fenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeZone>
#include <QtTest>

using namespace korvane_test;
namespace rb = Routenbearbeitung;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_fc_csv = QStringLiteral("System Name,Distance,Distance Remaining,Tritium in market,Fuel Used,Restock Tritium\n"
                                        "Sol,0,1500,0,0,No\n"
                                        "Wolf 359,480.5,1019.5,100,50,Yes\n"
                                        "Colonia Gateway,499.5,520,0,60,No\n"
                                        "Eol Prou LW-L c8-76,420,100,0,65,No\n"
                                        "Colonia,100,0,20,70,No\n");
const QString k_neutron_csv = QStringLiteral("\"System Name\",\"Distance To Arrival\",\"Distance Remaining\",\"Neutron Star\",\"Jumps\"\n"
                                             "\"Sol\",\"0\",\"22000\",\"No\",\"0\"\n"
                                             "\"Achenar\",\"12000.25\",\"10000\",\"yes\",\"3\"\n"
                                             "\"Colonia\",\"10000\",\"0\",\"yes\",\"2\"\n");

ed_route_ptr route(qint64 id, const QString& name, const QStringList& systeme)
{
    auto r = std::make_shared<ed_route>();
    r->id = id;
    r->e_name = name;
    for (const QString& s : systeme) {
        auto z = std::make_shared<ed_routen_item>();
        z->e_name = s;
        r->cl_sprung_ziele.append(z);
    }
    return r;
}

// Commander Ann's carrier KORVANE EINS, its status of `zeit`, and its route "Reise", as the
// stored data bring them.
void anns_carrier_mit_route(const QString& zeit)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = QStringLiteral("Ann");
    c->m_fid = 221000;
    c->e_fid = QStringLiteral("F221000");
    c->e_fc_status = QStringLiteral("{ timestamp:%1, event:CarrierStats, Name:KORVANE EINS }").arg(zeit);
    c->cl_fc_daten->e_name = QStringLiteral("KORVANE EINS");
    c->cl_fc_daten->w_free_space = 17000;
    c->cl_fc_daten->w_reserved_space = 680;
    ea::cl_cmdrs = {c};
    auto r = route(1, QStringLiteral("Reise"), {"Sol", "Wolf 359", "Colonia"});
    r->w_cmdr_id = 221000;
    rb::cl_fc_routen = {r};
}

QStringList systeme(const listen_feld& l)
{
    QStringList t;
    for (int i = 0; i < l.model()->rowCount(); ++i)
        t.append(l.model()->index(i, 0).data().toString());
    return t;
}

QString marken(const listen_feld& l)
{
    QString s;
    for (int i = 0; i < l.model()->rowCount(); ++i)
        s += l.model()->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'1' : u'0';
    return s;
}

// A click on the reached box of row `zeile`.
void haken_klicken(listen_feld& l, int zeile)
{
    const QRect zelle = l.visualRect(l.model()->index(zeile, 0));
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, QPoint(zelle.left() + 10, zelle.center().y()));
}

// The game's NavRoute.json of time `zeit` (journal form) for the route through `systeme`, laid
// out as the game writes it.
QByteArray nav_route_datei(const QString& zeit, const QStringList& systeme)
{
    QStringList ziele;
    for (int i = 0; i < systeme.size(); ++i)
        ziele << QStringLiteral("    {\r\n      \"StarSystem\": \"%1\",\r\n      \"SystemAddress\": %2,\r\n"
                                "      \"StarPos\": [\r\n        %3.00000,\r\n        0.00000,\r\n        0.00000\r\n"
                                "      ],\r\n      \"StarClass\": \"K\"\r\n    }")
                     .arg(systeme.at(i))
                     .arg(1000 + i)
                     .arg(i * 20);
    return QStringLiteral("{\r\n  \"timestamp\": \"%1\",\r\n  \"event\": \"NavRoute\",\r\n  \"Route\": [\r\n%2\r\n  ]\r\n}\r\n")
        .arg(zeit, ziele.join(QStringLiteral(",\r\n")))
        .toUtf8();
}

// The text table, as the program sets it up before its windows.
void texte_festlegen()
{
    if (Textdaten::e_alle_texte.isEmpty())
        Textdaten::definiere_texte();
}

// The carrier jump windows on screen.
int sprungfenster_auf_dem_schirm()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<fc_RoutenWindow*>(w) && w->isVisible())
            ++n;
    return n;
}

}

class tst_haupt_fenster_routen : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }

    // A carrier CSV imported with the ship page's "Spansh" button lands on the carrier page,
    // chosen and shown; the user's box clicks carry the marks along the route.
    void import_landet_auf_der_seite_seiner_art()
    {
        AufzeichnendeDienste dienste;
        TestOrdner o;
        const QString pfad = o.schreibe(QStringLiteral("fc.csv"), k_fc_csv.toUtf8());
        Haupt_fenster f;
        f.show();
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, -1);
        auto* rs = f.seite_routen()->raumschiff();
        auto* fc = f.seite_routen()->fc();
        QCOMPARE(fc->pu_fc_routen_auswahl->itemText(0), QStringLiteral("Keine FC Routen vorhanden"));

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), QString());
        rs->pb_lade_spange_csv.value(1)->click();
        QVERIFY(rb::cl_fc_routen.isEmpty());

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), pfad);
        rs->pb_lade_spange_csv.value(1)->click();
        // The dialog starts in the download folder and lists CSV files, with its prompt and captions.
        const auto dialog = dienste.aufrufe_von(QStringLiteral("datei_oeffnen_dialog")).last().argumente;
        QCOMPARE(dialog, (QVariantList{QStringLiteral("Wähle Datei aus"), zvf::e_download_folder, QStringLiteral(".csv"),
                                       QStringLiteral("Wähle eine Datei aus"), QStringLiteral("Datei"),
                                       QStringLiteral("Abbruch")}));
        QCOMPARE(rb::cl_fc_routen.size(), 1);
        QVERIFY(rb::cl_rs_routen.isEmpty());
        QCOMPARE(fc->pu_fc_routen_auswahl->currentIndex(), 1);
        QVERIFY(fc->pu_fc_routen_auswahl->currentText().startsWith(QStringLiteral("FC - ")));
        QCOMPARE(f.seite_routen()->tp_routen_pp->currentIndex(), 1);
        QCOMPARE(systeme(*fc->lb_fc_route).size(), 5);
        QCOMPARE(fc->tf_fc_routen_name->text(), rb::cl_fc_routen.first()->e_name);
        QCOMPARE(marken(*fc->lb_fc_route), QStringLiteral("10000"));
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, qint64(1));
        QVERIFY(fc->cb_fc_route_ist_aktiv->isEnabled());

        haken_klicken(*fc->lb_fc_route, 3);
        QCOMPARE(marken(*fc->lb_fc_route), QStringLiteral("11110"));
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, qint64(4));
        haken_klicken(*fc->lb_fc_route, 2);
        QCOMPARE(marken(*fc->lb_fc_route), QStringLiteral("11000"));
        QCOMPARE(rb::w_akt_fc_sprung_ziel_index, qint64(2));
    }

    // When the stored data are loaded, both route choices show them, also when there are none
    // (before, the ship choice kept its opening row until the first import).
    void auswahl_nach_dem_laden()
    {
        rb::cl_rs_routen = {route(1, QStringLiteral("A"), {"S1", "S2"})};
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        auto* rs = f.seite_routen()->raumschiff();
        auto* fc = f.seite_routen()->fc();
        QCOMPARE(rs->pu_rs_routen_auswahl->count(), 2);
        QCOMPARE(rs->pu_rs_routen_auswahl->itemText(1), QStringLiteral("Nor - A"));
        QVERIFY(rs->pu_rs_routen_auswahl->isEnabled());
        QCOMPARE(fc->pu_fc_routen_auswahl->itemText(0), QStringLiteral("Keine FC Routen vorhanden"));
    }

    // The chosen route is found again by its id when the list changes under it; deleting it
    // empties the page.
    void wahl_bleibt_nach_id()
    {
        AufzeichnendeDienste dienste;
        rb::cl_rs_routen = {route(1, QStringLiteral("A"), {"S1", "S2"}), route(2, QStringLiteral("B"), {"S1"}),
                            route(3, QStringLiteral("C"), {"X", "Y", "Z"})};
        Haupt_fenster f;
        auto* rs = f.seite_routen()->raumschiff();
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
        rs->pu_rs_routen_auswahl->setCurrentIndex(3);
        QCOMPARE(rs->tf_rs_routen_name->text(), QStringLiteral("C"));

        rb::cl_rs_routen.removeFirst();
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 2);
        QCOMPARE(rs->pu_rs_routen_auswahl->currentText(), QStringLiteral("Nor - C"));
        QCOMPARE(rb::w_akt_rs_route, qint64(1));
        QCOMPARE(systeme(*rs->lb_rs_route), (QStringList{"X", "Y", "Z"}));

        rs->pb_rs_route_loeschen->click();
        QCOMPARE(rb::cl_rs_routen.size(), 1);
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 0);
        QCOMPARE(rb::w_akt_rs_route, qint64(-1));
        QVERIFY(systeme(*rs->lb_rs_route).isEmpty());
        QVERIFY(rs->tf_rs_routen_name->text().isEmpty());
        QVERIFY(!rs->pb_rs_route_loeschen->isEnabled());
    }

    // Following route A–D from B by a click on the caption: C goes to the clipboard and the
    // route becomes the commander's.
    void route_folgen()
    {
        AufzeichnendeDienste dienste;
        rb::cl_rs_routen = {route(1, QStringLiteral("Reise"), {"A", "B", "C", "D"})};
        ea::e_aktuelles_system = QStringLiteral("B");
        ea::m_aktuelle_interne_cmdr_fid = 42;
        Haupt_fenster f;
        f.show();
        auto* rs = f.seite_routen()->raumschiff();
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
        rs->pu_rs_routen_auswahl->setCurrentIndex(1);
        QVERIFY(rs->cb_rs_route_ist_aktiv->isEnabled());

        QTest::mouseClick(rs->cb_rs_route_ist_aktiv_tx, Qt::LeftButton);
        QVERIFY(rs->cb_rs_route_ist_aktiv->isChecked());
        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")), QStringList{"C"});
        QCOMPARE(marken(*rs->lb_rs_route), QStringLiteral("0100"));
        QCOMPARE(rb::cl_rs_routen.first()->w_cmdr_id, qint64(42));
        QVERIFY(rs->pb_rs_nxt_ziel_kopieren->isEnabled());

        // A change of the choice by the program only stops following; the owner stays.
        emit aenderungs_meldungen::routen().rs_zeile_gewaehlt(0);
        QVERIFY(!rs->cb_rs_route_ist_aktiv->isChecked());
        QVERIFY(!rb::flag_rs_route_ist_aktiv);
        QCOMPARE(rb::cl_rs_routen.first()->w_cmdr_id, qint64(42));
    }

    // The player follows route A–D from B and unticks B's row by hand. The next run switches the
    // route on again for him, at the start and when the program shows him: B stays unticked, and
    // the next target is B, the first open one. A click of his own on the box still marks it.
    void abgewaehlter_haken_bleibt_ueber_den_start_data()
    {
        QTest::addColumn<bool>("bei_der_anzeige"); // switched on when the commander is shown
        QTest::newRow("Start") << false;
        QTest::newRow("Anzeige des Cmdrs") << true;
    }
    void abgewaehlter_haken_bleibt_ueber_den_start()
    {
        QFETCH(bool, bei_der_anzeige);
        AufzeichnendeDienste dienste;
        rb::cl_rs_routen = {route(1, QStringLiteral("Reise"), {"A", "B", "C", "D"})};
        ea::e_aktuelles_system = QStringLiteral("B");
        ea::m_aktuelle_interne_cmdr_fid = 42;
        {
            Haupt_fenster f;
            f.show();
            auto* rs = f.seite_routen()->raumschiff();
            emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
            rs->pu_rs_routen_auswahl->setCurrentIndex(1);
            QTest::mouseClick(rs->cb_rs_route_ist_aktiv_tx, Qt::LeftButton);
            QCOMPARE(marken(*rs->lb_rs_route), QStringLiteral("0100"));
            haken_klicken(*rs->lb_rs_route, 1);
            QCOMPARE(marken(*rs->lb_rs_route), QStringLiteral("0000"));
            QCOMPARE(rb::cl_rs_routen.first()->w_cmdr_id, qint64(42));
        }

        // The next run: the stored routes and the commander's place, nothing chosen yet.
        rb::w_akt_rs_route = -1;
        rb::w_rs_routen_auswahl_zeile = 0;
        rb::w_akt_rs_sprung_ziel_index = -1;
        rb::flag_rs_route_ist_aktiv = false;
        zvf::w_akt_rs_selection = 0;
        Haupt_fenster f;
        f.show();
        auto* rs = f.seite_routen()->raumschiff();
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        if (bei_der_anzeige)
            rb::checke_routen_auswahl(42);
        else
            rb::cmdr_aktive_routen_checken();
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 1);
        QVERIFY(rs->cb_rs_route_ist_aktiv->isChecked());
        QVERIFY(rb::flag_rs_route_ist_aktiv);
        QCOMPARE(marken(*rs->lb_rs_route), QStringLiteral("0000"));
        QCOMPARE(rb::w_akt_rs_sprung_ziel_index, qint64(1));

        // Off and on again by the player: his switch marks the row of the system he is in.
        QTest::mouseClick(rs->cb_rs_route_ist_aktiv_tx, Qt::LeftButton);
        QVERIFY(!rs->cb_rs_route_ist_aktiv->isChecked());
        QTest::mouseClick(rs->cb_rs_route_ist_aktiv_tx, Qt::LeftButton);
        QCOMPARE(marken(*rs->lb_rs_route), QStringLiteral("0100"));
        QCOMPARE(rb::w_akt_rs_sprung_ziel_index, qint64(2));
    }

    // While the route box, the nav-route option and their captions are off, hovering the
    // nav-route caption or its box still colours the caption, and so does hovering the route
    // box; hovering the route caption does not. Leaving gives back the colours of before, and a
    // press on an off caption toggles nothing.
    void beschriftungen_im_hover_data()
    {
        QTest::addColumn<bool>("nav_route");
        QTest::addColumn<bool>("ueber_box");
        QTest::addColumn<bool>("gefaerbt");
        QTest::newRow("Route, Beschriftung") << false << false << false;
        QTest::newRow("Route, Haken") << false << true << true;
        QTest::newRow("Nav-Route, Beschriftung") << true << false << true;
        QTest::newRow("Nav-Route, Haken") << true << true << true;
    }
    void beschriftungen_im_hover()
    {
        QFETCH(bool, nav_route);
        QFETCH(bool, ueber_box);
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* rs = f.seite_routen()->raumschiff();
        haken_beschriftung* text = nav_route ? rs->cb_rs_akt_nav_route_darstellen_tx : rs->cb_rs_route_ist_aktiv_tx;
        QAbstractButton* box = text->box();
        QVERIFY(box);
        text->setEnabled(false);
        box->setEnabled(false);
        const bool haken = box->isChecked();
        const QPalette vorher = text->palette();
        QWidget* ziel = ueber_box ? static_cast<QWidget*>(box) : text;
        QEnterEvent rein(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(ziel, &rein);
        QTEST(text->palette().color(QPalette::Disabled, QPalette::WindowText) == haken_beschriftung::hover_farbe(), "gefaerbt");
        QEvent raus(QEvent::Leave);
        QApplication::sendEvent(ziel, &raus);
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(text->palette().color(gruppe, QPalette::WindowText), vorher.color(gruppe, QPalette::WindowText));
        QTest::mouseClick(text, Qt::LeftButton);
        QCOMPARE(box->isChecked(), haken);
    }

    // The carrier jump countdown in the main window's status strip, with the jump window
    // closed: a request without departure time opens no window, and with the window option off
    // a request with one opens none either. The line follows the phases, and stopping the
    // carrier route or the end of the countdown clears it.
    void sprung_countdown_im_hauptfenster_data()
    {
        QTest::addColumn<QString>("marke");
        QTest::addColumn<bool>("fenster_option");
        QTest::addColumn<QString>("anfangs");
        QTest::newRow("ohne Abflugzeit") << QStringLiteral("nn") << true
                                         << QStringLiteral("X9Z-12A springt in: 15:10 Sprungabbruch möglich");
        QTest::newRow("Fensteroption aus") << QStringLiteral("2026-12-18T01:12:34Z") << false
                                           << QStringLiteral("X9Z-12A springt in: 12:34 Sprungabbruch möglich");
    }
    void sprung_countdown_im_hauptfenster()
    {
        QFETCH(QString, marke);
        QFETCH(bool, fenster_option);
        QFETCH(QString, anfangs);
        AufzeichnendeDienste dienste;
        TestUhr uhr(QStringLiteral("2026-12-18 01:00:00"));
        rb::flag_zeige_fc_sprungfenster = fenster_option;
        rb::e_akt_sprung_fc_cs = QStringLiteral("X9Z-12A");
        rb::e_fc_jump_ziel = QStringLiteral("Colonia");
        rb::cl_fc_routen = {route(1, QStringLiteral("Reise"), {"Sol", "Colonia"})};
        ea::w_akt_fc_route = 0;
        Haupt_fenster f;
        auto* fc = f.seite_routen()->fc();
        fc->cb_fc_route_ist_aktiv->setEnabled(true);
        fc->cb_fc_route_ist_aktiv->setChecked(true);
        QSignalSpy auf(&aenderungs_meldungen::routen(), &routen_meldungen::fc_sprungfenster_zeigen);

        rb::fc_jump_bearbeiten(marke);
        QCOMPARE(f.la_fc_jump_anzeige->text(), anfangs);
        QVERIFY(auf.isEmpty());
        QVERIFY(!rb::flag_fc_routen_window_open);
        // The scheduler's steps move it on: the jump lies 754 s ahead, then 10 s behind.
        uhr.setze(QDateTime::fromSecsSinceEpoch(rb::m_fc_jump_time - 754, QTimeZone::utc()));
        rb::fc_jump_bearbeiten(QString());
        QCOMPARE(f.la_fc_jump_anzeige->text(), QStringLiteral("X9Z-12A springt in: 12:34 Sprungabbruch möglich"));
        uhr.setze(QDateTime::fromSecsSinceEpoch(rb::m_fc_jump_time + 10, QTimeZone::utc()));
        rb::fc_jump_bearbeiten(QString());
        QCOMPARE(f.la_fc_jump_anzeige->text(), QStringLiteral("X9Z-12A ist im Hyperraum"));

        // The user stops the carrier route: the line goes at once.
        fc->cb_fc_route_ist_aktiv->setChecked(false);
        QVERIFY(f.la_fc_jump_anzeige->text().isEmpty());
        // The next step writes it again; once the jump is long over it is cleared for good.
        rb::fc_jump_bearbeiten(QString());
        QCOMPARE(f.la_fc_jump_anzeige->text(), QStringLiteral("X9Z-12A ist im Hyperraum"));
        uhr.setze(QDateTime::fromSecsSinceEpoch(rb::m_fc_jump_time + 601, QTimeZone::utc()));
        rb::fc_jump_bearbeiten(QString());
        QVERIFY(f.la_fc_jump_anzeige->text().isEmpty());
        QVERIFY(!rb::flag_timer_fc_an);
    }

    // Four live jump requests whose targets the followed carrier route lacks: the fourth stops
    // the route, which closes the jump window, and the countdown it starts shows the window
    // again at once. Once the closed window is gone, one window is on screen and the program
    // knows it open; a fifth request with "FC-Sprungfenster automatisch öffnen" ticked keeps that
    // one window, and after the user closed it the next request opens it again.
    void sprungfenster_nach_vier_fehlzielen()
    {
        AufzeichnendeDienste dienste;
        texte_festlegen();
        TestUhr uhr(QStringLiteral("2026-12-18 01:00:10"));
        Grund_funktionen::alle_anbindungen_einrichten();
        fenster_zugang::seitenfenster_verbinden();
        rb::cl_fc_routen = {route(1, QStringLiteral("Reise"), {"Sol", "Colonia"})};
        Haupt_fenster f;
        f.show();
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, -1);
        auto* fc = f.seite_routen()->fc();
        fc->pu_fc_routen_auswahl->setFocus();
        QTest::keyClick(fc->pu_fc_routen_auswahl, Qt::Key_Down);
        QCOMPARE(fc->pu_fc_routen_auswahl->currentIndex(), 1);
        QVERIFY(fc->cb_fc_sprungfenster_darstellen->isChecked());
        QTest::mouseClick(fc->cb_fc_route_ist_aktiv_tx, Qt::LeftButton);
        QVERIFY(fc->cb_fc_route_ist_aktiv->isChecked());
        QVERIFY(rb::flag_fc_route_ist_aktiv);
        const auto anfrage = [](int n) {
            ea::event_auswertung(QStringLiteral("{ timestamp:2026-12-18T01:00:0%1Z, event:CarrierJumpRequest, "
                                                "CarrierType:FleetCarrier, CarrierID:3700000000, SystemName:Achenar, "
                                                "Body:Achenar, DepartureTime:2026-12-18T01:15:00Z }")
                                     .arg(n),
                                 n);
        };

        anfrage(1);
        QPointer<fc_RoutenWindow> erstes = fc_RoutenWindow::wenn_offen();
        QVERIFY(erstes && erstes->isVisible());
        QVERIFY(rb::flag_fc_routen_window_open);
        for (int n = 2; n <= 3; ++n)
            anfrage(n);
        QVERIFY(rb::flag_fc_route_ist_aktiv);
        QCOMPARE(fc_RoutenWindow::wenn_offen(), erstes.data());

        anfrage(4);
        QVERIFY(!rb::flag_fc_route_ist_aktiv);
        QVERIFY(!fc->cb_fc_route_ist_aktiv->isChecked());
        QTRY_VERIFY(!erstes);
        QCOMPARE(sprungfenster_auf_dem_schirm(), 1);
        QVERIFY(rb::flag_fc_routen_window_open);
        QPointer<fc_RoutenWindow> offen = fc_RoutenWindow::wenn_offen();
        QVERIFY(offen && offen->isVisible());
        QVERIFY(offen->lb_sprung_info->text().contains(QStringLiteral("Sprungabbruch möglich")));

        anfrage(5);
        QCoreApplication::processEvents();
        QCOMPARE(sprungfenster_auf_dem_schirm(), 1);
        QCOMPARE(fc_RoutenWindow::wenn_offen(), offen.data());

        offen->close();
        QVERIFY(!rb::flag_fc_routen_window_open);
        anfrage(6);
        QTRY_VERIFY(!offen);
        QCOMPARE(sprungfenster_auf_dem_schirm(), 1);
        QVERIFY(rb::flag_fc_routen_window_open);
        fc_RoutenWindow::wenn_offen()->close();
    }

    // The game plots a route, clears it and plots another: each is taken over as the
    // commander's temporary route, chosen, shown and followed. The clearing resets the page to
    // its first row with "akt. Nav-Route laden und darstellen" ticked again, as it was before.
    // Unticked by the user, the option stays off across the next clearing and plot.
    void nav_route_nach_dem_loeschen()
    {
        AufzeichnendeDienste dienste;
        texte_festlegen();
        TestUhr uhr(QStringLiteral("2026-12-18 01:00:10"));
        TestOrdner spiel;
        Datei_ein_und_ausgabe::e_gamefolder_pfad = spiel.pfad().chopped(1);
        Grund_funktionen::e_datei_trenner = QStringLiteral("/");
        Datei_ein_und_ausgabe::setze_zusatz_daten_intervall(5);
        Grund_funktionen::alle_anbindungen_einrichten();
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Ann");
        c->m_fid = 221000;
        c->e_fid = QStringLiteral("F221000");
        ea::cl_cmdrs = {c};
        ea::w_aktueller_cmdr_index = 0;
        ea::m_aktuelle_interne_cmdr_fid = 221000;
        ea::e_aktuelles_system = QStringLiteral("Sol");
        Haupt_fenster f;
        f.show();
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        auto* rs = f.seite_routen()->raumschiff();
        QVERIFY(rs->cb_rs_akt_nav_route_darstellen->isChecked());
        const auto geplant = [&](int sekunde, const QStringList& ziele) {
            const QString zeit = QStringLiteral("2026-12-18T01:00:0%1Z").arg(sekunde);
            spiel.schreibe(QStringLiteral("NavRoute.json"), nav_route_datei(zeit, ziele));
            ea::event_auswertung(QStringLiteral("{ timestamp:%1, event:NavRoute }").arg(zeit), sekunde);
            QTRY_VERIFY(!Datei_ein_und_ausgabe::timer_lade_zusatz_daten().isActive());
        };
        const auto geloescht = [](int sekunde) {
            ea::event_auswertung(QStringLiteral("{ timestamp:2026-12-18T01:00:0%1Z, event:NavRouteClear }").arg(sekunde),
                                 sekunde);
        };
        const QStringList erste{"Sol", "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
        const QStringList zweite{"Sol", "Eta", "Theta", "Iota", "Kappa", "Lambda", "My"};

        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        geplant(1, erste);
        QCOMPARE(rb::cl_rs_routen.size(), 1);
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 1);
        QCOMPARE(systeme(*rs->lb_rs_route), erste);
        QVERIFY(rs->cb_rs_route_ist_aktiv->isChecked());

        geloescht(2);
        QVERIFY(rb::cl_rs_routen.isEmpty());
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 0);
        QVERIFY(systeme(*rs->lb_rs_route).isEmpty());
        QVERIFY(rs->cb_rs_akt_nav_route_darstellen->isEnabled());
        QVERIFY(rs->cb_rs_akt_nav_route_darstellen->isChecked());
        QVERIFY(rb::flag_tmp_routen_darstellen);

        geplant(3, zweite);
        QCOMPARE(rb::cl_rs_routen.size(), 1);
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 1);
        QCOMPARE(systeme(*rs->lb_rs_route), zweite);
        QVERIFY(rs->cb_rs_route_ist_aktiv->isChecked());
        QVERIFY(rb::flag_rs_route_ist_aktiv);
        QVERIFY(rs->pb_rs_nxt_ziel_kopieren->isEnabled());
        // A plot over the shown one: the new route takes its place, shown and followed.
        geplant(4, erste);
        QCOMPARE(systeme(*rs->lb_rs_route), erste);
        QVERIFY(rs->cb_rs_route_ist_aktiv->isChecked());

        // The user's own untick is kept: no route is taken over after the next clearing.
        QTest::mouseClick(rs->cb_rs_akt_nav_route_darstellen_tx, Qt::LeftButton);
        QVERIFY(!rb::flag_tmp_routen_darstellen);
        geloescht(5);
        QVERIFY(!rs->cb_rs_akt_nav_route_darstellen->isChecked());
        geplant(6, zweite);
        QCOMPARE(rs->pu_rs_routen_auswahl->currentIndex(), 0);
        QVERIFY(!rb::flag_rs_route_ist_aktiv);
        QVERIFY(fehler.isEmpty());
        Datei_ein_und_ausgabe::setze_zusatz_daten_intervall(Datei_ein_und_ausgabe::k_zusatz_daten_intervall);
    }

    // After a restart the carriers come from the stored data: the start's refill of the
    // commander pop-ups fills "Wähle FC" with the stored commander's carrier before the game
    // reports it again, and choosing the commander's carrier route plans with that carrier's
    // weight.
    void fc_wahl_nach_dem_neustart()
    {
        AufzeichnendeDienste dienste;
        texte_festlegen();
        Haupt_fenster f;
        f.show();
        auto* fc = f.seite_routen()->fc();
        QCOMPARE(fc->pu_fc_auswahl->count(), 1);
        // The stored data are loaded after the window is built.
        anns_carrier_mit_route(QStringLiteral("2026-12-17T20:00:00Z"));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        emit aenderungs_meldungen::spiel_zustand().vorauswahl_geaendert();

        QStringList texte;
        for (int i = 0; i < fc->pu_fc_auswahl->count(); ++i)
            texte << fc->pu_fc_auswahl->itemText(i);
        QCOMPARE(texte, (QStringList{"Kein FC ausgewählt", "KORVANE EINS - Ann"}));
        fc->pu_fc_routen_auswahl->setFocus();
        QTest::keyClick(fc->pu_fc_routen_auswahl, Qt::Key_Down);
        QCOMPARE(fc->pu_fc_routen_auswahl->currentIndex(), 1);
        QCOMPARE(fc->pu_fc_auswahl->currentText(), QStringLiteral("KORVANE EINS - Ann"));
        QCOMPARE(fc->tf_fc_gesamt_gewicht->text(), QStringLiteral("7320"));
    }

    // "Alle Daten löschen und neu einlesen" empties the commanders and reads them again from the
    // journals: the carrier chosen with its route stays chosen once its commander and carrier
    // statistics are read again, and the fuel planning keeps its weight.
    void fc_wahl_bleibt_beim_neuaufbau()
    {
        AufzeichnendeDienste dienste;
        texte_festlegen();
        Grund_funktionen::alle_anbindungen_einrichten();
        TestUhr uhr(QStringLiteral("2026-12-17 21:00:00"));
        TestOrdner spiel;
        TestOrdner daten;
        spiel.schreibe(QStringLiteral("Journal.2026-12-17T200000.01.log"),
                       "{ \"timestamp\":\"2026-12-17T20:00:00Z\", \"event\":\"Commander\", \"FID\":\"F221000\", \"Name\":\"Ann\" }\r\n"
                       "{ \"timestamp\":\"2026-12-17T20:00:05Z\", \"event\":\"CarrierStats\", \"CarrierID\":3700000001, "
                       "\"Callsign\":\"ANN-001\", \"Name\":\"KORVANE EINS\", \"DockingAccess\":\"all\", \"FuelLevel\":500, "
                       "\"SpaceUsage\":{ \"TotalCapacity\":25000, \"Crew\":0, \"Cargo\":7320, \"CargoSpaceReserved\":680, "
                       "\"ShipPacks\":0, \"ModulePacks\":0, \"FreeSpace\":17000 } }\r\n");
        Datei_ein_und_ausgabe::e_gamefolder_pfad = spiel.pfad();
        Datei_ein_und_ausgabe::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
        Datei_ein_und_ausgabe::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
        Datei_ein_und_ausgabe::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
        Haupt_fenster f;
        f.show();
        auto* fc = f.seite_routen()->fc();
        anns_carrier_mit_route(QStringLiteral("2026-12-17T20:00:05Z"));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        emit aenderungs_meldungen::spiel_zustand().vorauswahl_geaendert();
        fc->pu_fc_routen_auswahl->setFocus();
        QTest::keyClick(fc->pu_fc_routen_auswahl, Qt::Key_Down);
        QCOMPARE(fc->pu_fc_auswahl->currentText(), QStringLiteral("KORVANE EINS - Ann"));

        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->click();
        // The rebuild begins once its copies of the data files are made beside the window.
        QVERIFY(Datei_ein_und_ausgabe::kopien_abwarten());
        QVERIFY(Journal_neuaufbau::laeuft());
        QTRY_VERIFY_WITH_TIMEOUT(!Journal_neuaufbau::laeuft() && !Ticks_neuberechnung::laeuft(), 60000);
        QCOMPARE(ea::cl_cmdrs.size(), 1);
        QCOMPARE(fc->pu_fc_routen_auswahl->currentIndex(), 1);
        QCOMPARE(fc->pu_fc_auswahl->currentText(), QStringLiteral("KORVANE EINS - Ann"));
        QCOMPARE(fc->tf_fc_gesamt_gewicht->text(), QStringLiteral("7320"));
    }

    // The two planner buttons open the Spansh pages in the user's browser through the platform
    // services, not the built-in planner window; a page that cannot be opened is told.
    void planer_im_browser()
    {
        AufzeichnendeDienste dienste;
        Haupt_fenster f;
        f.seite_routen()->raumschiff()->pb_spansh_website.value(0)->click();
        f.seite_routen()->fc()->pb_spansh_website.value(1)->click();
        QCOMPARE(dienste.texte(QStringLiteral("webseite_oeffnen")),
                 (QStringList{"https://spansh.co.uk/plotter", "https://spansh.co.uk/fleet-carrier"}));
        QVERIFY(!rs_routen_viewer::wenn_offen());

        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        dienste.antworte(QStringLiteral("webseite_oeffnen"), false);
        f.seite_routen()->fc()->pb_spansh_website.value(1)->click();
        QCOMPARE(texte(fehler), QStringList{"Webseite konnte nicht geöffnet werden: https://spansh.co.uk/fleet-carrier"});
    }

    // The route lists take no choice of a row: after a click on a row's system name (away from
    // its box), with the keyboard focus brought back to the list and after a move by the arrow
    // key, the current row's cells show no focus frame or tint, only the scheme's fill, their
    // texts and the box, in the light and the dark scheme.
    void routen_liste_ohne_rahmen_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<bool>("fc");
        for (const bool dunkel : {false, true})
            for (const bool fc : {false, true})
                QTest::addRow("%s %s", fc ? "FC" : "Schiff", dunkel ? "dunkel" : "hell") << dunkel << fc;
    }
    void routen_liste_ohne_rahmen()
    {
        QFETCH(bool, dunkel);
        QFETCH(bool, fc);
        if (dunkel)
            zvf::lege_farbschema_fest(true, farbe_rgb(42, 46, 50), farbe_rgb(230, 230, 230));
        AufzeichnendeDienste dienste;
        Haupt_fenster f;
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, -1);
        rb::spansh_route_bearbeiten(fc ? k_fc_csv : k_neutron_csv, fc ? 0 : 1);
        f.tp_main_tab_pp->setCurrentIndex(4);
        f.seite_routen()->tp_routen_pp->setCurrentIndex(fc ? 1 : 0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* l = fc ? f.seite_routen()->fc()->lb_fc_route : f.seite_routen()->raumschiff()->lb_rs_route;
        QVERIFY(l->model()->rowCount() >= 3);
        const QString marken_vorher = marken(*l);
        const QColor grund = QColor::fromRgb(zvf::my_fill_color.rgb());
        const QColor text = QColor::fromRgb(zvf::my_text_color.rgb());
        const auto pruefe = [&](int zeile, const char* wann) {
            QCoreApplication::processEvents();
            QCOMPARE(l->currentIndex().row(), zeile);
            const QImage bild = l->viewport()->grab().toImage();
            for (int spalte = 0; spalte < l->model()->columnCount(); ++spalte) {
                const QString fremd = fremder_punkt_in_zelle(l, l->model()->index(zeile, spalte), bild, grund, text, true);
                QVERIFY2(fremd.isEmpty(), qPrintable(QStringLiteral("%1, Spalte %2: %3").arg(QLatin1String(wann)).arg(spalte).arg(fremd)));
            }
        };
        const QRect zelle = l->visualRect(l->model()->index(1, 0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(zelle.left() + 40, zelle.center().y()));
        QVERIFY(l->hasFocus());
        QCOMPARE(marken(*l), marken_vorher);
        pruefe(1, "Klick");
        QTest::keyClick(l, Qt::Key_Tab);
        QVERIFY(!l->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(l->hasFocus());
        pruefe(1, "Tastaturfokus");
        QTest::keyClick(l, Qt::Key_Down);
        pruefe(2, "Pfeiltaste");
        fenster_bild(*l, QStringLiteral("route_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    // Both pages with an imported route, drawn for a look.
    void bilder()
    {
        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (ordner.isEmpty())
            QSKIP("KORVANE_BILDER_ORDNER nicht gesetzt");
        AufzeichnendeDienste dienste;
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, -1);
        rb::spansh_route_bearbeiten(k_neutron_csv, 1);
        rb::spansh_route_bearbeiten(k_fc_csv, 0);
        f.tp_main_tab_pp->setCurrentIndex(4);
        f.seite_routen()->tp_routen_pp->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("haupt_fenster_schiffsroute.png"))));
        f.seite_routen()->tp_routen_pp->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("haupt_fenster_fc_route.png"))));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_haupt_fenster_routen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_haupt_fenster_routen.moc"
