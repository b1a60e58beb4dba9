// The commander-data page through its controls: the two pop-ups and what a change of either
// does, the list in its layouts, the context menu's deletion, and every category of the real
// journals drawn (pictures into $KORVANE_BILDER_ORDNER when it is set).

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "programm/anbindungen.h"
#include "programm/cmdr_rohdaten_modell.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/periodische_auswertung.h"
#include "store/cmdr_saetze.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/punkte_pruefung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Whether the label's text fits its box (wrapped where the label wraps).
bool passt_ganz(const QLabel& l)
{
    const QRect noetig = QFontMetrics(l.font()).boundingRect(QRect(0, 0, l.width(), 10000),
                                                              l.wordWrap() ? int(Qt::TextWordWrap) : 0, l.text());
    return noetig.width() <= l.width() && noetig.height() <= l.height();
}

// The commander pop-up as the frame fills it: "keiner gew.", then one row per commander with its
// account id as the row tag.
void cmdr_pop_up(cmdr_daten_seite& s)
{
    const QSignalBlocker sperre(s.pu_cmdr_for_data_ausw);
    s.pu_cmdr_for_data_ausw->clear();
    s.pu_cmdr_for_data_ausw->addItem(QStringLiteral("keiner gew."), QStringLiteral("keiner gew."));
    for (const auto& c : ea::cl_cmdrs)
        s.pu_cmdr_for_data_ausw->addItem(c->name, c->e_fid);
    s.pu_cmdr_for_data_ausw->setCurrentIndex(0);
}

QStringList zeilen_texte(const QAbstractItemModel& m)
{
    QStringList t;
    for (int z = 0; z < m.rowCount(); ++z)
        t.append(m.index(z, 0).data().toString());
    return t;
}

}

class tst_cmdr_daten_seite : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        // The light scheme, as the application fixes it at start.
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }

    // Choosing a commander fills the pop-up and the labels and shows the category; choosing row
    // 0 resets the page; an unknown commander leaves no label of the one before.
    void auswahl_und_zuruecksetzen()
    {
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->e_fid = QStringLiteral("F1");
        c->e_position = QStringLiteral("Sol");
        c->e_squadron = QStringLiteral("Fuel Rats");
        c->e_powerplay = QStringLiteral("{ timestamp:2024-06-01T10:00:00Z, event:Powerplay, Power:Edmund Mahon, Rank:6 }");
        c->e_rank = QStringLiteral("{ timestamp:2024-06-01T10:00:00Z, event:Rank, Combat:2, Trade:8 }");
        ea::cl_cmdrs = {c};
        Haupt_fenster f;
        cmdr_daten_seite& s = *f.seite_cmdr_daten();
        cmdr_pop_up(s);
        s.pu_cmdr_for_data_ausw->setCurrentIndex(1);
        QVERIFY(s.pu_cmdr_daten_ausw->isEnabled());
        QCOMPARE(s.pu_cmdr_daten_ausw->count(), 10);
        QCOMPARE(s.pu_cmdr_daten_ausw->itemData(9).toString(), QStringLiteral("CPP"));
        QCOMPARE(s.tl_power->text(), QStringLiteral("Edmund Mahon"));
        QCOMPARE(s.tl_squadron->text(), QStringLiteral("Fuel Rats"));
        QCOMPARE(zeilen_texte(*s.lb_cmdr_daten->model()), QStringList{QStringLiteral("Keine Daten verfügbar")});

        s.pu_cmdr_daten_ausw->setCurrentIndex(s.pu_cmdr_daten_ausw->findData(QStringLiteral("RNG")));
        QCOMPARE(s.tl_ueberschrift->text(), QStringLiteral("Stand vom: 01.06.2024 10:00"));
        QCOMPARE(zeilen_texte(*s.lb_cmdr_daten->model()), (QStringList{"Combat", "Trade"}));
        QCOMPARE(s.lb_cmdr_daten->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tätigkeit"));
        QCOMPARE(s.lb_cmdr_daten->selectionMode(), QAbstractItemView::ExtendedSelection);
        // In the snapshot views a chosen row stays chosen: a Ctrl+click on it keeps it.
        QVERIFY(s.lb_cmdr_daten->auswahl_erforderlich());
        {
            listen_feld* l = s.lb_cmdr_daten;
            f.tp_main_tab_pp->setCurrentIndex(3);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            const QPoint ort = l->visualRect(l->model()->index(1, 0)).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ort);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, ort);
            QCOMPARE(l->selectionModel()->selectedRows().size(), 1);
        }

        // Row 0: one column headed by a blank, heading and positions empty, squadron kept, the
        // category pop-up on "Keine Auswahl" and disabled.
        s.pu_cmdr_for_data_ausw->setCurrentIndex(0);
        QCOMPARE(s.lb_cmdr_daten->model()->rowCount(), 0);
        QCOMPARE(s.lb_cmdr_daten->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" "));
        QVERIFY(s.tl_ueberschrift->text().isEmpty());
        QVERIFY(s.tl_cmdr_pos->text().isEmpty());
        // "Alle Cmdrs" switches the required selection off.
        QVERIFY(!s.lb_cmdr_daten->auswahl_erforderlich());
        QCOMPARE(s.tl_squadron->text(), QStringLiteral("Fuel Rats"));
        QCOMPARE(s.pu_cmdr_daten_ausw->currentIndex(), 0);
        QVERIFY(!s.pu_cmdr_daten_ausw->isEnabled());

        // The category chosen before stays over a change of commander while it is offered.
        s.pu_cmdr_for_data_ausw->setCurrentIndex(1);
        s.pu_cmdr_daten_ausw->setCurrentIndex(s.pu_cmdr_daten_ausw->findData(QStringLiteral("RNG")));
        s.pu_cmdr_for_data_ausw->setItemData(1, QStringLiteral("F404"));
        s.belege_cmdr_daten_auswahl();
        for (QLabel* l : {s.tl_cmdr_pos, s.tl_fc_pos, s.tl_squadron, s.tl_power})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QCOMPARE(s.pu_cmdr_daten_ausw->currentData().toString(), QStringLiteral("RNG"));
        QCOMPARE(zeilen_texte(*s.lb_cmdr_daten->model()), QStringList{QStringLiteral("Keine Daten verfügbar")});
    }

    // A squadron name longer than its label, at the design font and at the setting 16: drawn as
    // a beginning and "..", whole in the tool tip; the captions beside it whole or the same way.
    void lange_staffel_mit_punkten_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::newRow("9 pt") << 0;
        QTest::newRow("16") << 16;
    }
    void lange_staffel_mit_punkten()
    {
        QFETCH(int, einstellung);
        const schrift_auf_zeit schrift(9, einstellung);
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->e_fid = QStringLiteral("F1");
        c->e_position = QStringLiteral("Sol");
        const QString staffel = QStringLiteral("TOADS INTERSYSTEM TRADE SERVICES");
        c->e_squadron = staffel;
        ea::cl_cmdrs = {c};
        Haupt_fenster f;
        cmdr_daten_seite& s = *f.seite_cmdr_daten();
        cmdr_pop_up(s);
        s.pu_cmdr_for_data_ausw->setCurrentIndex(1);
        f.tp_main_tab_pp->setCurrentIndex(3);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QString fehler = punkte_fehler(s.tl_squadron, staffel, true);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        for (const char* name : {"tl_cmdr_pos1", "tl_squadron_txt", "tl_squadron3"}) {
            auto* l = f.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(l, name);
            const QString f2 = punkte_fehler(l, l->text(), false);
            QVERIFY2(f2.isEmpty(), qPrintable(f2));
        }
        fenster_bild(f, QStringLiteral("cmdr_daten_staffel_%1.png").arg(einstellung ? 16 : 9));
    }

    // The voucher views select one row at a time; deleting the selected row through the page
    // redraws the list with the remaining items.
    void gutschein_loeschen()
    {
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->e_fid = QStringLiteral("F1");
        auto g = std::make_shared<ed_kgb_cb_uc>();
        g->e_typ = QStringLiteral("CDX");
        for (qint64 wert : {1000, 2500, 400}) {
            auto i = std::make_shared<ed_item_kgb_cb_uc>();
            i->m_wert = wert;
            i->m_time = 20240601103045;
            i->e_body = QStringLiteral("Eintrag %1").arg(wert);
            g->cl_items.append(i);
            g->m_ges_summe += wert;
        }
        c->cl_items_kgb_etc = {g};
        ea::cl_cmdrs = {c};
        Haupt_fenster f;
        cmdr_daten_seite& s = *f.seite_cmdr_daten();
        cmdr_pop_up(s);
        s.pu_cmdr_for_data_ausw->setCurrentIndex(1);
        s.pu_cmdr_daten_ausw->setCurrentIndex(s.pu_cmdr_daten_ausw->findData(QStringLiteral("CDX")));
        QCOMPARE(s.lb_cmdr_daten->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(s.lb_cmdr_daten->auswahl_erforderlich());
        QCOMPARE(s.lb_cmdr_daten->model()->rowCount(), 3);
        QVERIFY(!s.item_loeschen()); // nothing selected
        s.lb_cmdr_daten->setCurrentIndex(s.lb_cmdr_daten->model()->index(0, 0));
        f.tp_main_tab_pp->setCurrentIndex(3);
        fenster_bild(f, QStringLiteral("cmdr_auswahl.png"));
        QVERIFY(s.item_loeschen());
        QCOMPARE(g->m_ges_summe, 2900);
        QCOMPARE(s.lb_cmdr_daten->model()->rowCount(), 2);
        QCOMPARE(s.rohdaten_modell()->schluessel(0), QStringLiteral("0;0"));
        QCOMPARE(s.lb_cmdr_daten->model()->index(0, 1).data().toString(), QStringLiteral("Eintrag 2500"));
        QVERIFY(s.tl_ueberschrift->text().endsWith(QStringLiteral("Gesamtsumme: ") + QLocale().toString(2900)));
    }

    // After a material change the scheduler redraws the materials view, only for the
    // commander whose journal is read.
    void materialien_folgen()
    {
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->e_fid = QStringLiteral("F1");
        c->e_materials = QStringLiteral("{ timestamp:2024-06-01T10:00:00Z, event:Materials, Raw:[ { Name:iron, Count:3 } ] }");
        ea::cl_cmdrs = {c};
        Haupt_fenster f;
        cmdr_daten_seite& s = *f.seite_cmdr_daten();
        cmdr_pop_up(s);
        s.pu_cmdr_for_data_ausw->setCurrentIndex(1);
        s.pu_cmdr_daten_ausw->setCurrentIndex(s.pu_cmdr_daten_ausw->findData(QStringLiteral("MAT")));
        QCOMPARE(s.lb_cmdr_daten->model()->index(0, 2).data().toString(), QStringLiteral("3"));
        c->e_materials.replace(QStringLiteral("Count:3"), QStringLiteral("Count:5"));
        ea::w_aktueller_cmdr_index = -1;
        emit Periodische_auswertung::meldungen().materialien_auffrischen();
        QCOMPARE(s.lb_cmdr_daten->model()->index(0, 2).data().toString(), QStringLiteral("3"));
        ea::w_aktueller_cmdr_index = 0;
        emit Periodische_auswertung::meldungen().materialien_auffrischen();
        QCOMPARE(s.lb_cmdr_daten->model()->index(0, 2).data().toString(), QStringLiteral("5"));
    }

    // Cargo moved between ship and carrier after the carrier's last CarrierStats: the carrier
    // data show the cargo and free space the carrier has now when they are drawn again (here:
    // chosen again after a look at the cargo editor), the same as after a restart.
    void fc_daten_nach_ladungs_umlagerung()
    {
        Grund_funktionen::alle_anbindungen_einrichten();
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const auto lesen = [](const QByteArray& zeile, qint64 nr) {
            const QStringList teile = Datei_ein_und_ausgabe::journal_events_aus_text(zeile + "\r\n");
            QCOMPARE(teile.size(), 2);
            ea::event_auswertung(teile.at(1), nr, QStringLiteral("Journal.2023-11-29T095556.01.log"));
        };
        lesen(R"({ "timestamp":"2023-11-29T14:50:00Z", "event":"Commander", "FID":"F1", "Name":"Jameson" })", 1);
        lesen(R"({ "timestamp":"2023-11-29T14:57:15Z", "event":"CarrierStats", "CarrierID":3702454272, "Callsign":"H3X-8QN", )"
              R"("Name":"KORVANE", "DockingAccess":"none", "AllowNotorious":true, "FuelLevel":941, "JumpRangeCurr":500.000000, )"
              R"("JumpRangeMax":500.000000, "PendingDecommission":false, "SpaceUsage":{ "TotalCapacity":25000, "Crew":930, )"
              R"("Cargo":20175, "CargoSpaceReserved":0, "ShipPacks":0, "ModulePacks":0, "FreeSpace":3895 }, )"
              R"("Finance":{ "CarrierBalance":5424356110, "ReserveBalance":0, "AvailableBalance":5424356110, "ReservePercent":0 }, )"
              R"("Crew":[ { "CrewRole":"Captain", "Activated":true, "Enabled":true, "CrewName":"Kerry Brennan" } ], )"
              R"("ShipPacks":[  ], "ModulePacks":[  ] })",
              2);
        QCOMPARE(ea::cl_cmdrs.size(), 1);
        Haupt_fenster f;
        cmdr_daten_seite& s = *f.seite_cmdr_daten();
        cmdr_pop_up(s);
        s.pu_cmdr_for_data_ausw->setCurrentIndex(1);
        const int fcd = s.pu_cmdr_daten_ausw->findData(QStringLiteral("FCD"));
        const int fcl = s.pu_cmdr_daten_ausw->findData(QStringLiteral("FCL"));
        QVERIFY(fcd > 0 && fcl > 0);
        s.pu_cmdr_daten_ausw->setCurrentIndex(fcd);
        // The value of a space-usage row, by its key as the list shows it.
        const auto raum = [&s](const QString& schluessel) {
            const QAbstractItemModel& m = *s.lb_cmdr_daten->model();
            for (int z = 0; z < m.rowCount(); ++z)
                if (m.index(z, 0).data().toString() == u"Capacity" && m.index(z, 1).data().toString().trimmed() == schluessel)
                    return m.index(z, 2).data().toString().trimmed();
            return QStringLiteral("fehlt");
        };
        QCOMPARE(raum(QStringLiteral("Cargo")), QStringLiteral("20175"));
        QCOMPARE(raum(QStringLiteral("FreeSpace")), QStringLiteral("3895"));

        lesen(R"({ "timestamp":"2023-11-29T15:00:00Z", "event":"Cargo", "Vessel":"Ship", "Count":300, "Inventory":[ { "Name":"steel", "Count":300, "Stolen":0 } ] })", 3);
        lesen(R"({ "timestamp":"2023-11-29T15:08:07Z", "event":"CargoTransfer", "Transfers":[ { "Type":"steel", "Count":300, "Direction":"tocarrier" }, { "Type":"tritium", "Count":82, "Direction":"toship" } ] })", 4);
        lesen(R"({ "timestamp":"2023-11-29T15:08:20Z", "event":"CargoTransfer", "Transfers":[ { "Type":"tritium", "Count":23, "Direction":"tocarrier" } ] })", 5);
        s.pu_cmdr_daten_ausw->setCurrentIndex(fcl);
        s.pu_cmdr_daten_ausw->setCurrentIndex(fcd);
        QCOMPARE(s.pp_umschaltung_fc_beladung->currentIndex(), 0);
        QCOMPARE(raum(QStringLiteral("Cargo")), QStringLiteral("20416"));
        QCOMPARE(raum(QStringLiteral("FreeSpace")), QStringLiteral("3654"));
        // The heading keeps the time of the carrier's report.
        QCOMPARE(s.tl_ueberschrift->text(), QStringLiteral("Stand vom: 29.11.2023 14:57"));
        const QStringList vorher = zeilen_texte(*s.lb_cmdr_daten->model());

        // After a restart: the commander read back from what the save writes.
        const QString gespeichert = Datei_ein_und_ausgabe::exportiere_fc_daten(*ea::cl_cmdrs.first());
        auto neu = std::make_shared<ed_cmdr>();
        neu->name = QStringLiteral("Jameson");
        neu->e_fid = QStringLiteral("F1");
        ea::cl_cmdrs = {neu};
        Datei_ein_und_ausgabe::importiere_fc_daten(gespeichert, 0);
        s.pu_cmdr_daten_ausw->setCurrentIndex(fcl);
        s.pu_cmdr_daten_ausw->setCurrentIndex(fcd);
        QCOMPARE(raum(QStringLiteral("Cargo")), QStringLiteral("20416"));
        QCOMPARE(raum(QStringLiteral("FreeSpace")), QStringLiteral("3654"));
        QCOMPARE(zeilen_texte(*s.lb_cmdr_daten->model()), vorher);
        QCOMPARE(fehler.count(), 0);
    }

    // The factions button: a click with Shift (or Alt) switches it off without pressing it, a
    // second one (which the disabled button's parent receives) on again; a plain click presses it.
    void fraktions_knopf_schalter_data()
    {
        QTest::addColumn<Qt::KeyboardModifier>("taste");
        QTest::newRow("Umschalt") << Qt::ShiftModifier;
        QTest::newRow("Alt") << Qt::AltModifier;
    }
    void fraktions_knopf_schalter()
    {
        QFETCH(Qt::KeyboardModifier, taste);
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.tp_main_tab_pp->setCurrentIndex(0);
        QPushButton* k = f.seite_bgs()->pb_inara_fenster_oeffnen;
        QVERIFY(k->isVisible());
        QSignalSpy gedrueckt(k, &QAbstractButton::clicked);
        QTest::mouseClick(k, Qt::LeftButton, taste);
        QVERIFY(!k->isEnabled());
        QTest::mouseClick(k, Qt::LeftButton, taste);
        QVERIFY(k->isEnabled());
        QCOMPARE(gedrueckt.size(), 0);
        QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(gedrueckt.size(), 1);
    }

    // Every category of the commanders of the real journals: the page shows rows and, in the
    // snapshot views, the snapshot's time in the heading.
    void alle_kategorien_der_journale()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
        TestOrdner daten;
        Grund_funktionen::alle_anbindungen_einrichten();
        namespace dea = Datei_ein_und_ausgabe;
        dea::e_gamefolder_pfad = QDir(journal_ordner()).absolutePath() + QDir::separator();
        dea::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
        dea::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
        dea::allgemeiner_daten_pfad = daten.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
        dea::Lade_Files1({}, {});
        ea::event_auswertung_von_files1();
        QVERIFY(!ea::cl_cmdrs.isEmpty());

        Haupt_fenster f;
        f.resize(1000, 620);
        f.tp_main_tab_pp->setCurrentIndex(3);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        cmdr_daten_seite& s = *f.seite_cmdr_daten();
        cmdr_pop_up(s);
        for (int c = 1; c < s.pu_cmdr_for_data_ausw->count(); ++c) {
            s.pu_cmdr_for_data_ausw->setCurrentIndex(c);
            for (int k = 1; k < s.pu_cmdr_daten_ausw->count(); ++k) {
                s.pu_cmdr_daten_ausw->setCurrentIndex(k);
                const QString code = s.pu_cmdr_daten_ausw->currentData().toString();
                // The last EngineerProgress of these journals is the update of one engineer,
                // which holds no engineer list: the view shows its heading and titles only.
                if (code != u"ING" && code != u"FCL")
                    QVERIFY2(s.lb_cmdr_daten->model()->rowCount() > 0, qPrintable(code));
                if (code != u"FCL" && !code.startsWith(u"K") && !code.startsWith(u"C") && code != u"UCC" && code != u"BIO")
                    QVERIFY2(s.tl_ueberschrift->text().startsWith(QStringLiteral("Stand vom: ")), qPrintable(code));
                // The heading holds the total of the voucher kinds: it must be readable whole.
                QVERIFY2(passt_ganz(*s.tl_ueberschrift), qPrintable(code + u' ' + s.tl_ueberschrift->text()));
                fenster_bild(f, QStringLiteral("cmdr_%1_%2.png").arg(c).arg(code));
            }
        }
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_cmdr_daten_seite test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cmdr_daten_seite.moc"
