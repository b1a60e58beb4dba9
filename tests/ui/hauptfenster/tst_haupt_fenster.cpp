// The main window as built from its tables: the tab strips, the timers, the error line, the ship route page's enabled states,
// captions that fit their controls, and pictures of every page for a look.

#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_tick_ergebnis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "journal/event_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_intern.h"
#include "core/ed_bio_daten.h"
#include "exploration/bio_referenz.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "ui/hauptfenster/haupt_fenster_groesse.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/punkte_pruefung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/tipp_beim_verweilen.h"
#include "programm/periodische_auswertung.h"
#include "routes/status_datei.h"
#include "ui/app/korvane_app.h"
#include "ui/app/start_ablauf.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/gemeinsam/tab_seite.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {


// Ticks at the times `zeiten` (UTC yyyymmddhhmmss), each placed by time.
void ticks_anlegen(std::initializer_list<qint64> zeiten)
{
    for (qint64 zeit : zeiten) {
        auto t = std::make_shared<ed_tick_ergebnis>();
        t->w_last_tick = zeit;
        Grund_funktionen::sortiere_tick_ein(t, false);
    }
}

// Faction `name` with one system of `system_name` and an influence of 2 in the results of the
// tick at `tick_index`; the system, for more results.
std::shared_ptr<bgs_star_system> fraktion_in_tick(qsizetype tick_index, const QString& name, const QString& system_name)
{
    auto fraktion = std::make_shared<bgs_fraktion>();
    fraktion->name = name;
    auto system = std::make_shared<bgs_star_system>();
    system->system_name = system_name;
    system->w_ergebnisse[bgs_star_system::k_influenz] = 2;
    fraktion->c_systeme.append(system);
    Event_auswertung::c_ticks[tick_index]->c_fraktionen.append(fraktion);
    return system;
}

// Where `meldungs_verbindungen` collects what Qt writes of the objects' connections.
QStringList* g_verbindungs_zeilen = nullptr;

// The connections of the logic's notice objects, as Qt lists them (`QObject::dumpObjectInfo`):
// one entry per connection, "object: signal receiver" (a function connected names no receiver),
// sorted. A connection made without a receiver of the window's own stays when the window goes.
QStringList meldungs_verbindungen()
{
    QStringList zeilen;
    g_verbindungs_zeilen = &zeilen;
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { g_verbindungs_zeilen->append(text); });
    namespace am = aenderungs_meldungen;
    const QList<QObject*> objekte{&am::missionen(), &am::ticks(), &am::spiel_zustand(), &am::routen(), &am::erkundung(),
                                  &am::kolonisation(), &am::cmdr(), &am::journal(), &Periodische_auswertung::meldungen()};
    QStringList verbindungen;
    for (QObject* o : objekte) {
        zeilen.clear();
        o->dumpObjectInfo();
        QString signal;
        bool ausgehend = false;
        for (const QString& z : std::as_const(zeilen)) {
            const QString t = z.trimmed();
            if (t.startsWith(QStringLiteral("SIGNALS")))
                ausgehend = t == QStringLiteral("SIGNALS OUT");
            else if (ausgehend && t.startsWith(QStringLiteral("signal:")))
                signal = t.mid(7).trimmed();
            else if (ausgehend && !t.isEmpty() && !t.startsWith(QStringLiteral("OBJECT")))
                // "--> receiver slot", or for a function "<functor or function pointer>".
                verbindungen << QStringLiteral("%1: %2 %3").arg(QString::fromLatin1(o->metaObject()->className()), signal, t);
        }
    }
    qInstallMessageHandler(vorher);
    g_verbindungs_zeilen = nullptr;
    verbindungen.sort();
    return verbindungen;
}

// What `nachher` holds more than `vorher` (each entry counted).
QStringList mehr_als(QStringList nachher, const QStringList& vorher)
{
    for (const QString& v : vorher)
        nachher.removeOne(v);
    return nachher;
}

ed_route_ptr route(qint64 typ, double strecke, const QString& position)
{
    auto r = std::make_shared<ed_route>();
    r->w_typ = typ;
    r->d_gesamt_strecke = strecke;
    auto start = std::make_shared<ed_routen_item>();
    start->e_name = QStringLiteral("Sol");
    start->e_position = position;
    r->cl_sprung_ziele.append(start);
    return r;
}

}

class tst_haupt_fenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    void fenster_einstellungen()
    {
        Haupt_fenster f;
        QVERIFY(f.bau_fehler().isEmpty());
        QCOMPARE(f.windowTitle(), QStringLiteral("Korvane: Hauptfenster"));
        QCOMPARE(f.inhalt()->size(), QSize(970, 590));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The window cannot be made smaller than its design size.
        f.resize(600, 400);
        QTRY_COMPARE(f.inhalt()->size(), QSize(970, 590));
        QCOMPARE(f.seite_cmdr_daten()->e_ausgew_waren_kategorie, QStringLiteral("mtl"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->w_gewaehlte_bio_eingabe, -1);
        QVERIFY(f.seite_bgs()->cb_fraktionen_aufdatierungs_flag && f.seite_bgs()->cb_sternensysteme_aufdatierungs_flag);
    }

    // Every strip and its panel agree, whichever side changes; the pages have their counts.
    void tab_leisten_im_takt_data()
    {
        QTest::addColumn<QString>("leiste");
        QTest::addColumn<QStringList>("segmente");
        QTest::newRow("Hauptfenster") << "tp_main_tab"
                                      << QStringList{"BGS-Auswertung", "Missionen", "Exploration", "Cmdr Daten", "Routen", "Daten"};
        QTest::newRow("Missionen") << "tp_missionen" << QStringList{"aktive Missionen", "Beendete Missionen"};
        QTest::newRow("Exploration") << "tp_alle_sys_besond" << QStringList{"Besonderheiten", "Bios", "Alle Systeme"};
        QTest::newRow("Routen") << "tp_routen1" << QStringList{"Raumschiffroute", "FC-Route", "Planetenroute"};
    }
    void tab_leisten_im_takt()
    {
        QFETCH(QString, leiste);
        QFETCH(QStringList, segmente);
        Haupt_fenster f;
        auto* rahmen = f.element_als<tab_leiste>(leiste);
        QVERIFY(rahmen && rahmen->knopf() && rahmen->seiten());
        segment_knopf* knopf = rahmen->knopf();
        QStackedWidget* seiten = rahmen->seiten();
        QCOMPARE(knopf->anzahl(), segmente.size());
        QCOMPARE(seiten->count(), segmente.size());
        for (int i = 0; i < segmente.size(); ++i)
            QCOMPARE(knopf->segment_text(i), segmente.at(i));
        QCOMPARE(knopf->gewaehlt(), 0);
        QCOMPARE(seiten->currentIndex(), 0);

        const int letzte = int(segmente.size()) - 1;
        seiten->setCurrentIndex(letzte);
        QCOMPARE(knopf->gewaehlt(), letzte);
        knopf->segment(1)->click();
        QCOMPARE(seiten->currentIndex(), 1);
        knopf->segment(1)->click();
        QCOMPARE(seiten->currentIndex(), 1);
        QCOMPARE(knopf->gewaehlt(), 1);
    }

    // The data pages' inner strip marks no segment until its page changes; the group captions
    // are in the plain font, as the group boxes' own; the help button takes no focus.
    void datenbearbeitung_leiste_und_gruppen()
    {
        Haupt_fenster f;
        datenbearbeitungs_seite* d = f.seite_daten()->datenbearbeitung();
        QCOMPARE(d->tp_datenbearbeitung_sb->segment_text(0), QStringLiteral("Biologische Daten"));
        QCOMPARE(d->tp_datenbearbeitung_sb->gewaehlt(), -1);
        QCOMPARE(d->tp_datenbearbeitung_pp->currentIndex(), 0);
        d->tp_datenbearbeitung_pp->setCurrentIndex(1);
        QCOMPARE(d->tp_datenbearbeitung_sb->gewaehlt(), 1);
        d->tp_datenbearbeitung_sb->segment(0)->click();
        QCOMPARE(d->tp_datenbearbeitung_pp->currentIndex(), 0);
        QCOMPARE(d->tp_datenbearbeitung_sb->gewaehlt(), 0);
        for (const char* name : {"GroupBox1_txt", "GroupBox6_txt", "GroupBox7_txt", "GroupBox2_txt"}) {
            auto* l = f.element_als<QLabel>(QString::fromLatin1(name));
            QVERIFY2(l && !l->font().bold() && l->font().pointSize() == QApplication::font().pointSize(), name);
        }
        QCOMPARE(f.element_als<QWidget>(QStringLiteral("BevelButton1"))->focusPolicy(), Qt::NoFocus);
    }

    void segment_breiten()
    {
        Haupt_fenster f;
        // The first tab's caption is the longest: 160 for it, 112 for each of the others.
        QCOMPARE(f.tp_main_tab_sb->segment_breite(0), 160);
        QCOMPARE(f.tp_main_tab_sb->segment_breite(5), 112);
        // Fitted to the control: 462 over two, 422 over three (the last takes the odd pixel).
        QCOMPARE(f.seite_missionen()->tp_missionen_sb->segment_breite(1), 231);
        QCOMPARE(f.seite_routen()->tp_routen_sb->segment_breite(0) + f.seite_routen()->tp_routen_sb->segment_breite(1) + f.seite_routen()->tp_routen_sb->segment_breite(2),
                 422);
    }

    void entwurfs_zustand()
    {
        Haupt_fenster f;
        QCOMPARE(f.seite_cmdr_daten()->pu_cmdr_daten_ausw->count(), 9);
        QCOMPARE(f.seite_cmdr_daten()->pu_cmdr_daten_ausw->currentIndex(), 0);
        QCOMPARE(f.seite_cmdr_daten()->pu_cmdr_for_data_ausw->currentIndex(), -1);
        QCOMPARE(f.seite_missionen()->lb_beendete_missionen->model()->columnCount(), 8);
        QCOMPARE(f.seite_bgs()->lb_bgs_ergebnisse->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(f.seite_bgs()->lb_fraktionen_bgs->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(f.seite_bgs()->lb_sternen_systeme_bgs->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" Sternensysteme"));
        QCOMPARE(f.seite_exploration()->lb_alle_bios_system->model()->rowCount(), 1);
        QVERIFY(!f.seite_bgs()->auswertung_events->isVisibleTo(&f) && f.seite_bgs()->auswertung_events->focusPolicy() == Qt::NoFocus);
        QVERIFY(!f.seite_bgs()->pb_tick_auswerten->isEnabled() && !f.seite_bgs()->cb_fraktionen->isEnabled());
        QVERIFY(f.seite_bgs()->cb_fraktionen_tx->isEnabled());
        // The import buttons form one set over the ship and the carrier route pages.
        const auto& rs_import = f.seite_routen()->raumschiff()->pb_lade_spange_csv;
        const auto& fc_import = f.seite_routen()->fc()->pb_lade_spange_csv;
        QCOMPARE(rs_import.keys(), (QList<int>{1, 2}));
        QCOMPARE(fc_import.keys(), (QList<int>{0, 3}));
        QCOMPARE(fc_import.value(3)->text(), QStringLiteral("Korvane"));
        QCOMPARE(f.seite_routen()->raumschiff()->pb_spansh_website.keys(), QList<int>{0});
        QCOMPARE(f.seite_routen()->fc()->pb_spansh_website.keys(), QList<int>{1});
        QCOMPARE(f.seite_routen()->fc()->tf_eingabe_tritium_tank->property("anzeige_format").toString(), QStringLiteral("####"));
        QCOMPARE(f.seite_routen()->fc()->tf_eingabe_tritium_tank->alignment() & Qt::AlignRight, Qt::AlignRight);
        // The first column of the carrier route list takes what the six fixed shares leave.
        const int breite = f.seite_routen()->fc()->lb_fc_route->viewport()->width();
        QCOMPARE(f.seite_routen()->fc()->lb_fc_route->columnWidth(0), breite - (breite * 10 / 100 + breite * 12 / 100 + breite * 8 / 100
                                                         + breite * 11 / 100 + breite * 12 / 100 + breite * 10 / 100));
        // Events of later parts reach no slot yet; the window's own ones do.
        QVERIFY(f.offene_ereignisse().contains(QStringLiteral("LB_kgb_anz_etc_RowExpanded")));
        QVERIFY(!f.offene_ereignisse().contains(QStringLiteral("timer_loesche_fehleranzeige_Action")));
        QVERIFY(!f.offene_ereignisse().contains(QStringLiteral("lb_fraktionen_bgs_CellPressed")));
    }

    // The BGS page: choosing a tick fills the fields and the period's end, the list shows its
    // results, the Discord text goes to the clipboard, and deleting relinks the periods.
    void bgs_seite_tick_wahl_und_discord()
    {
        korvane_test::AufzeichnendeDienste dienste;
        int neu_berechnet = 0;
        Periodische_auswertung::jobs.ticks_neu_berechnen = [&](bool) { ++neu_berechnet; };
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
        zvf::zeit_zone = QTimeZone("Europe/Berlin");
        ticks_anlegen({20261214100500LL, 20261213100000LL, 20261212100000LL});
        fraktion_in_tick(1, QStringLiteral("Oskarn Union"), QStringLiteral("Oskarn"))->w_ergebnisse[bgs_star_system::k_profit] =
            1234567;

        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        Haupt_fenster f;
        // Until a tick is chosen the fields show their sample, which as a tick lies in the future.
        QCOMPARE(f.seite_bgs()->tf_linux_datum->text(), QStringLiteral("25.12.9999"));
        QCOMPARE(f.seite_bgs()->tf_linux_zeit->text(), QStringLiteral("23:59"));
        f.seite_bgs()->pb_neuer_tick->click();
        QCOMPARE(Event_auswertung::c_ticks.size(), 3);
        QVERIFY2(f.la_fehleranzeige->text().contains(QStringLiteral("Zukunft")), qPrintable(f.la_fehleranzeige->text()));
        QCOMPARE(neu_berechnet, 0);
        Event_auswertung::tick_pop_up_belegen();
        Event_auswertung::waehle_tick_pop_up_zeile(1);
        QCOMPARE(f.seite_bgs()->co_alle_ticks->count(), 3);
        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, 1);
        QCOMPARE(f.seite_bgs()->tf_linux_datum->text(), QStringLiteral("13.12.2026"));
        QCOMPARE(f.seite_bgs()->tf_linux_zeit->text(), QStringLiteral("11:00"));
        QCOMPARE(f.seite_bgs()->la_nxt_tick->text(), f.seite_bgs()->co_alle_ticks->itemText(0));
        QCOMPARE(f.seite_bgs()->lb_bgs_ergebnisse->model()->rowCount(), 1);
        f.seite_bgs()->cb_fraktion_abkuerzen->setChecked(true);
        f.seite_bgs()->pb_discord_kopieren->click();
        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")).value(0).section(u'/', 1),
                 QLocale().toString(1.2, 'f', 1).prepend(QStringLiteral(" OU: 2 Inf, ")) + QStringLiteral(" Mio Profit"));

        f.seite_bgs()->pb_tick_loeschen->click();
        QCOMPARE(f.seite_bgs()->co_alle_ticks->count(), 2);
        QCOMPARE(f.seite_bgs()->co_alle_ticks->currentIndex(), 0);
        QCOMPARE(f.seite_bgs()->la_nxt_tick->text(), QStringLiteral("N.N."));
        QCOMPARE(Event_auswertung::c_ticks.at(1)->w_next_tick, 20261214100500LL);
        QCOMPARE(neu_berechnet, 1);

        // A time that does not exist changes nothing and says why.
        f.seite_bgs()->tf_linux_datum->setText(QStringLiteral("31.2.2026"));
        f.seite_bgs()->pb_neuer_tick->click();
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
        QVERIFY(f.la_fehleranzeige->text().startsWith(QStringLiteral("Falsches Datum")));

        // A time before the seven days the pop-up lists is refused with its reason, and the tick
        // chosen stays chosen.
        zvf::w_datumzeit_vor_sieben_tagen = 20261208120000LL;
        Event_auswertung::waehle_tick_pop_up_zeile(1);
        const auto neuer_tick = [&](const char* datum, const char* zeit) {
            f.seite_bgs()->tf_linux_datum->setText(QString::fromLatin1(datum));
            f.seite_bgs()->tf_linux_zeit->setText(QString::fromLatin1(zeit));
            f.seite_bgs()->pb_neuer_tick->click();
        };
        neuer_tick("15.11.2026", "10:00");
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
        QVERIFY(f.la_fehleranzeige->text().contains(QStringLiteral("15.11.2026")));
        QVERIFY(f.la_fehleranzeige->text().contains(QStringLiteral("sieben Tage")));
        QCOMPARE(f.seite_bgs()->co_alle_ticks->currentIndex(), 1);
        QCOMPARE(neu_berechnet, 1);
        // The deleted time, kept deleted: nothing added, the choice stays.
        Textdaten::definiere_texte();
        dienste.antworte(QStringLiteral("warn_dialog"), 1);
        neuer_tick("13.12.2026", "11:00");
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
        QCOMPARE(f.seite_bgs()->co_alle_ticks->currentIndex(), 1);
        // A time inside the seven days is added and chosen.
        neuer_tick("14.12.2026", "20:00");
        QCOMPARE(Event_auswertung::c_ticks.size(), 3);
        QCOMPARE(f.seite_bgs()->co_alle_ticks->currentIndex(), 0);
        QCOMPARE(Event_auswertung::c_ticks.at(0)->w_last_tick, 20261214190000LL);
        Uhr::echte_zeit();
    }

    // The events a control reports that reach no slot yet, page by page: the handlers still to be
    // written, and those that others connect by hand (the frame's timers and help buttons in
    // haupt_fenster_ablauf, the strips inside tab_leiste). A misspelt slot or table event lands
    // here and changes a list.
    void wartende_ereignisse_je_seite_data()
    {
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("haupt_fenster") << QStringList{
                   "timer_LB_aufdatieren_Action",
                   "timer_tick_ueberwachung_Action",
                   "timer_Starte_programm_Action",
                   "timer_periodische_tickauswertung_Action",
                   "timer_lade_zusatz_daten_Action",
                   "timer_resizing_at_start_Action",
                   "timer_datiere_datenbank_auf_Action",
                   "BevelButton1_Pressed",
                   "Timer_lade_statusdaten_Action",
                   "tp_main_tab_pp_PanelChanged",
                   "tp_main_tab_sb_Pressed",
                   "bb_zentraler_tab_Pressed"};
        QTest::newRow("bgs_seite") << QStringList{
                   "auswertung_events_Pressed",
                   "LB_kgb_anz_etc_HeaderPressed"};
        QTest::newRow("missionen_seite") << QStringList{
                   "tp_missionen_sb_Pressed",
                   "tp_missionen_pp_PanelChanged"};
        QTest::newRow("exploration_seite") << QStringList{};
        QTest::newRow("cmdr_daten_seite") << QStringList{};
        QTest::newRow("routen_seite") << QStringList{
                   "tp_routen_sb_Pressed",
                   "tp_routen_pp_PanelChanged"};
        QTest::newRow("raumschiff_routen_seite") << QStringList{};
        QTest::newRow("fc_routen_seite") << QStringList{};
        QTest::newRow("planeten_routen_seite") << QStringList{
                   "tp_planetn_man_pos_sb_Pressed",
                   "tp_planetn_man_pos_pp_PanelChanged"};
        QTest::newRow("daten_seite") << QStringList{
                   "tp_Daten_auswertungs_panel_sb_Pressed",
                   "tp_Daten_auswertungs_panel_pp_PanelChanged"};
        QTest::newRow("journal_auswertungs_seite") << QStringList{};
        QTest::newRow("datenbearbeitungs_seite") << QStringList{
                   "tp_datenbearbeitung_sb_Pressed",
                   "bb_hile_hf_utab_daten2_Pressed",
                   "tp_datenbearbeitung_pp_PanelChanged",
                   "pb_besthende_daten_ergänzen_Pressed",
                   "pb_bio_daten_ergänzen_Pressed"};
        QTest::newRow("datenbank_seite") << QStringList{
                   "LB_spalten_namen_gew_table_HeaderPressed"};
    }
    void wartende_ereignisse_je_seite()
    {
        QFETCH(QStringList, erwartet);
        Haupt_fenster f;
        QVERIFY2(f.bau_fehler().isEmpty(), qPrintable(f.bau_fehler()));
        const QString seite = QString::fromLatin1(QTest::currentDataTag());
        if (seite == u"haupt_fenster") {
            QCOMPARE(f.eigene_wartende_ereignisse(), erwartet);
            return;
        }
        tab_seite* gefunden = nullptr;
        for (tab_seite* s : f.findChildren<tab_seite*>())
            if (QString::fromLatin1(s->metaObject()->className()) == seite)
                gefunden = s;
        QVERIFY(gefunden);
        QCOMPARE(gefunden->wartende_ereignisse(), erwartet);
    }

    void kein_timer_laeuft_nach_dem_bau()
    {
        Haupt_fenster f;
        // The frame's nine and the BGS page's filter timer.
        QList<QTimer*> timer = f.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        timer += f.seite_bgs()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(timer.size(), 10);
        QList<std::shared_ptr<QSignalSpy>> spione;
        for (QTimer* t : timer) {
            QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
            spione.append(std::make_shared<QSignalSpy>(t, &QTimer::timeout));
        }
        QCOMPARE(f.timer_periodische_tickauswertung->interval(), 200);
        QCOMPARE(f.timer_loesche_fehleranzeige->interval(), 30000);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::qWait(150);
        // Opening fires the one-shot geometry timer once, by design; every other timer waits
        // for the start-up to start it.
        for (qsizetype i = 0; i < timer.size(); ++i)
            QCOMPARE(spione.at(i)->size(), timer.at(i) == f.timer_resizing_at_start ? spione.at(i)->size() : 0);
        QVERIFY(!f.timer_resizing_at_start->isActive());
    }

    // The error line is emptied 30 seconds after the last error, by the program's clock.
    void fehlerzeile_leert_sich_nach_30_sekunden()
    {
        TestUhr uhr(QStringLiteral("2026-03-01 12:00:00"));
        Haupt_fenster f;
        Grund_funktionen::fehler_anzeige(QStringLiteral("Erster Fehler"));
        QCOMPARE(f.la_fehleranzeige->text(), QStringLiteral("Erster Fehler"));
        QVERIFY(f.timer_loesche_fehleranzeige->isActive() && f.timer_loesche_fehleranzeige->isSingleShot());

        uhr.weiter(20);
        Grund_funktionen::fehler_anzeige(QStringLiteral("Zweiter Fehler"));
        uhr.weiter(20);
        f.timer_loesche_fehleranzeige_Action(); // 40 s after the first, 20 s after the last
        QCOMPARE(f.la_fehleranzeige->text(), QStringLiteral("Zweiter Fehler (und 1 weitere, siehe Tooltip)"));
        QVERIFY(f.timer_loesche_fehleranzeige->isActive());
        QCOMPARE(f.timer_loesche_fehleranzeige->interval(), 10000);

        uhr.weiter(10);
        f.timer_loesche_fehleranzeige_Action();
        QVERIFY(f.la_fehleranzeige->text().isEmpty());
        // The tool tip still tells what the line said.
        QVERIFY2(f.la_fehleranzeige->toolTip().endsWith(QStringLiteral("Erster Fehler")), qPrintable(f.la_fehleranzeige->toolTip()));
    }

    // A Status.json read while the game writes it puts its fault on the error line; the file
    // read whole (within the same second) clears it, but not another text shown after it.
    void statusdatei_fehler_geht_mit_der_ganzen_datei()
    {
        TestUhr uhr(QStringLiteral("2024-07-10 22:06:06"));
        TestOrdner ordner;
        const QString pfad = ordner.datei(QStringLiteral("Status.json"));
        zvf::e_status_datei_pfad = pfad;
        int ms = 0;
        const auto schreibe = [&](const QByteArray& inhalt) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(inhalt);
            datei.flush();
            ms += 100;
            QVERIFY(datei.setFileTime(QDateTime(QDate(2024, 7, 10), QTime(22, 6, 5, ms), QTimeZone::utc()),
                                      QFileDevice::FileModificationTime));
        };
        const QByteArray halb("{ \"timestamp\":\"2024-07-10T22:06:05Z\", \"event\":\"Status\", \"Alti");
        const QByteArray ganz("{ \"timestamp\":\"2024-07-10T22:06:05Z\", \"event\":\"Status\", \"Altitude\":150, "
                              "\"Latitude\":11.5, \"Longitude\":137.25, \"Heading\":10 }");
        Haupt_fenster f;
        schreibe(halb);
        Routenbearbeitung::lade_statusdaten();
        QVERIFY2(f.la_fehleranzeige->text().startsWith(QStringLiteral("Statusdatei nicht lesbar")),
                 qPrintable(f.la_fehleranzeige->text()));
        schreibe(ganz);
        Routenbearbeitung::lade_statusdaten();
        QVERIFY2(f.la_fehleranzeige->text().isEmpty(), qPrintable(f.la_fehleranzeige->text()));
        QVERIFY(!f.timer_loesche_fehleranzeige->isActive());

        // Another fault told after the file's: it stays when the file is read whole again.
        schreibe(halb);
        Routenbearbeitung::lade_statusdaten();
        QVERIFY(f.la_fehleranzeige->text().startsWith(QStringLiteral("Statusdatei nicht lesbar")));
        Grund_funktionen::fehler_anzeige(QStringLiteral("Gutschein verfällt"));
        schreibe(ganz);
        Routenbearbeitung::lade_statusdaten();
        QCOMPARE(f.la_fehleranzeige->text(), QStringLiteral("Gutschein verfällt"));
        QVERIFY(f.timer_loesche_fehleranzeige->isActive());
    }

    // With no tick source answering, the notice stands on the error line behind later texts (a
    // voucher warning), so it pushes none out of sight, and alone once their 30 seconds are
    // over, until a source answers.
    void tick_verbindungs_hinweis_bleibt_bis_eine_quelle_antwortet()
    {
        TestUhr uhr(QStringLiteral("2026-03-01 12:00:00"));
        Textdaten::definiere_texte();
        const QString hinweis = QStringLiteral("Keine Verbindung zu BGS-Webseiten. Konnte keine Ticks laden");
        Haupt_fenster f;
        Event_auswertung::setze_tick_verbindungs_hinweis(true);
        QCOMPARE(f.la_fehleranzeige->text(), hinweis);
        Grund_funktionen::fehler_anzeige(QStringLiteral("Gutschein verfällt"));
        QCOMPARE(f.la_fehleranzeige->text(), QStringLiteral("Gutschein verfällt \u2013 ") + hinweis);
        uhr.weiter(30);
        f.timer_loesche_fehleranzeige_Action();
        QCOMPARE(f.la_fehleranzeige->text(), hinweis);
        Event_auswertung::setze_tick_verbindungs_hinweis(false);
        QVERIFY(f.la_fehleranzeige->text().isEmpty());
    }

    // Four announcements failing within a second (a burst of live lines), offline: the error
    // line shows the newest first and whole, counts the others, and keeps the lasting notice
    // behind them; its tool tip lists all four with their times, newest first; the log holds
    // each text once.
    void fehlerzeile_nach_vier_texten()
    {
        TestUhr uhr(QStringLiteral("2025-03-14 18:22:25"));
        Textdaten::definiere_texte();
        TestOrdner o;
        QVERIFY(Protokoll::einrichten(o.pfad()));
        auto protokoll_zu = qScopeGuard([] { Protokoll::beenden(); });
        AufzeichnendeDienste d;
        zvf::w_flag_ton_auswahl = 2;
        const QString hinweis = QStringLiteral("Keine Verbindung zu BGS-Webseiten. Konnte keine Ticks laden");
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Event_auswertung::setze_tick_verbindungs_hinweis(true);
        const QStringList von{QStringLiteral("Kira"), QStringLiteral("Jon"), QStringLiteral("Ada"), QStringLiteral("Mo")};
        QStringList nicht;
        for (const QString& name : von) {
            d.antworte(QStringLiteral("sprich"), false);
            Event_auswertung::event_auswertung(
                QStringLiteral("{ timestamp:2025-03-14T18:22:24Z, event:ReceiveText, From:%1, Message:Hallo, Channel:player }").arg(name));
            nicht << plattform_dienste::keine_sprachausgabe_text(QStringLiteral("Nachricht von ") + name);
        }
        QCOMPARE(d.anzahl(QStringLiteral("sprich")), 4);
        QCOMPARE(f.la_fehleranzeige->text(),
                 nicht.constLast() + QStringLiteral(" (und 3 weitere, siehe Tooltip) \u2013 ") + hinweis);
        // The newest text is drawn whole.
        const QFontMetrics fm(f.la_fehleranzeige->font());
        QVERIFY2(fm.horizontalAdvance(nicht.constLast()) < f.la_fehleranzeige->contentsRect().width(),
                 qPrintable(QString::number(f.la_fehleranzeige->contentsRect().width())));
        const QString zeit = QDateTime(QDate(2025, 3, 14), QTime(18, 22, 25), QTimeZone::utc()).toLocalTime().toString(QStringLiteral("HH:mm:ss"));
        QStringList tipp;
        for (qsizetype i = nicht.size() - 1; i >= 0; --i)
            tipp << zeit + QStringLiteral("  ") + nicht.at(i);
        tipp << QStringLiteral("Bis eine Tick-Quelle antwortet: ") + hinweis;
        QCOMPARE(f.la_fehleranzeige->toolTip().split(u'\n'), tipp);

        Protokoll::beenden();
        QFile log(o.datei(QStringLiteral("Korvane.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(log.readAll());
        for (const QString& t : std::as_const(nicht))
            QVERIFY2(inhalt.count(t) == 1, qPrintable(inhalt));
    }

    // A missing file under Proton, whose path alone is some 150 letters: the error line keeps the
    // message, the file's name and the count of the others told meanwhile, the path giving way in
    // its middle; at the design size, at 1366x768 and behind the lasting notice of no tick source.
    void fehlerzeile_mit_langem_pfad_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("weitere");
        QTest::addColumn<bool>("tick_hinweis");
        QTest::newRow("Entwurf") << QSize(970, 590) << 0 << false;
        QTest::newRow("1366x768") << QSize(1366, 740) << 2 << false;
        QTest::newRow("1366x768 ohne Ticks") << QSize(1366, 740) << 1 << true;
    }
    void fehlerzeile_mit_langem_pfad()
    {
        QFETCH(QSize, groesse);
        QFETCH(int, weitere);
        QFETCH(bool, tick_hinweis);
        Textdaten::definiere_texte();
        const QString meldung = QStringLiteral("Datei nicht gefunden: ");
        const QString pfad = QStringLiteral("/home/spielerin/.steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/"
                                            "steamuser/Saved Games/Frontier Developments/Elite Dangerous/Status.json");
        QVERIFY(pfad.size() >= 140);
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto spiel = spiel_aktiv();
        // Sized once the game is active: on the offscreen platform a size set before the game's
        // window came was lost again.
        groesse_setzen(f, groesse.width() - 970, groesse.height() - 590);
        if (tick_hinweis)
            Event_auswertung::setze_tick_verbindungs_hinweis(true);
        auto kein_hinweis = qScopeGuard([] { Event_auswertung::setze_tick_verbindungs_hinweis(false); });
        for (int i = 0; i < weitere; ++i)
            Grund_funktionen::fehler_anzeige(QStringLiteral("Gutschein %1 verfällt").arg(i));
        Grund_funktionen::fehler_anzeige(meldung + pfad);
        auto* zeile = qobject_cast<punkte_label*>(f.la_fehleranzeige);
        QVERIFY(zeile);
        QVERIFY(zeile->text().startsWith(meldung + pfad));
        QVERIFY2(zeile->gekuerzt(), qPrintable(zeile->text()));
        const QString gezeigt = zeile->gezeigter_text();
        QVERIFY2(gezeigt.startsWith(meldung + QStringLiteral("/home/")), qPrintable(gezeigt));
        QVERIFY2(gezeigt.contains(QStringLiteral("..")) && gezeigt.contains(QStringLiteral("/Status.json")), qPrintable(gezeigt));
        if (weitere > 0)
            QVERIFY2(gezeigt.contains(QStringLiteral("/Status.json (und %1 weitere, siehe Tooltip)").arg(weitere)), qPrintable(gezeigt));
        // What is drawn fits the line.
        QVERIFY(QFontMetrics(zeile->font()).horizontalAdvance(gezeigt) <= zeile->contentsRect().width());
        fenster_bild(f, QStringLiteral("fehlerzeile_proton_pfad_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    void statuszeilen_folgen_den_meldungen()
    {
        Haupt_fenster f;
        Grund_funktionen::zeige_status(QStringLiteral("Lese Journaldateien ein"));
        Grund_funktionen::zeige_letztes_event(QStringLiteral("FSDJump"), QStringLiteral("01.03.3312 12:00"));
        QCOMPARE(f.la_anzeige_status->text(), QStringLiteral("Lese Journaldateien ein"));
        QCOMPARE(f.La_anzeige_letztes_event->text(), QStringLiteral("FSDJump"));
        QCOMPARE(f.la_akt_event_zeit->text(), QStringLiteral("01.03.3312 12:00"));
    }

    // The status label is painted while the window thread is still busy: every status text at
    // once, and so a rebuild's count for the last file of a run; a count for one of the files
    // before may wait for the next paint, but the label holds it already. A status text sent
    // right after such a count is painted at once all the same.
    void statuszeile_zeichnet_waehrend_der_arbeit()
    {
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList gezeichnet;
        struct maler : QObject {
            QStringList* texte = nullptr;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    texte->append(static_cast<QLabel*>(o)->text());
                return false;
            }
        } beobachter;
        beobachter.texte = &gezeichnet;
        f.la_anzeige_status->installEventFilter(&beobachter);
        QCoreApplication::processEvents();
        gezeichnet.clear();

        QStringList gesendet{QStringLiteral("Lese Journaldateien ein")};
        Grund_funktionen::zeige_status(gesendet.back());
        QCOMPARE(gezeichnet, gesendet);
        for (int datei = 0; datei < 24; ++datei) {
            gesendet.append(QStringLiteral("%1 von 25 Dateien bearbeitet").arg(datei));
            Grund_funktionen::zeige_fortschritts_status(gesendet.back(), false);
            QCOMPARE(f.la_anzeige_status->text(), gesendet.back());
        }
        gesendet.append(QStringLiteral("24 von 25 Dateien bearbeitet"));
        Grund_funktionen::zeige_fortschritts_status(gesendet.back(), true);
        QCOMPARE(gezeichnet.back(), gesendet.back());
        gesendet.append(QStringLiteral("25 von 26 Dateien bearbeitet"));
        Grund_funktionen::zeige_fortschritts_status(gesendet.back(), false);
        gesendet.append(QStringLiteral("Lade Ticks"));
        Grund_funktionen::zeige_status(gesendet.back());
        QCOMPARE(gezeichnet.back(), gesendet.back());
        f.la_anzeige_status->removeEventFilter(&beobachter);
        // Each paint showed the text of its moment: the texts painted came in the order sent.
        qsizetype naechster = 0;
        for (const QString& text : gezeichnet) {
            naechster = gesendet.indexOf(text, naechster);
            QVERIFY2(naechster >= 0, qPrintable(gezeichnet.join(u'|')));
            ++naechster;
        }
    }

    // The data tab's read-in period with its longest row chosen, at the design font and at the
    // setting 16: whole where it fits, else a beginning and "..", never a letter cut in half.
    void einlese_zeitraum_mit_punkten_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::newRow("9 pt") << 0;
        QTest::newRow("16") << 16;
    }
    void einlese_zeitraum_mit_punkten()
    {
        QFETCH(int, einstellung);
        const schrift_auf_zeit schrift(9, einstellung);
        Textdaten::definiere_texte();
        Haupt_fenster f;
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QComboBox* p = f.seite_daten()->datenbearbeitung()->pu_daten_einlese_zeitraum;
        p->setCurrentIndex(p->count() - 1);
        QCOMPARE(p->currentText(), QStringLiteral("Ab 15.12.2015 (Start Horizon)"));
        const QString fehler = punkte_fehler(p, p->currentText(), false);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        // A narrower field at the same font must shorten it.
        p->resize(p->width() * 2 / 3, p->height());
        const QString schmal = punkte_fehler(p, p->currentText(), true);
        QVERIFY2(schmal.isEmpty(), qPrintable(schmal));
    }

    // The position line at the design font and at the setting 16 at its scale: a position that
    // fits shows whole, a long station name ends in ".." after the letters that fit, never cut
    // through a letter at the label's edge.
    void positionszeile_ganz_oder_mit_punkten_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("ganz");
        const QString lang = QStringLiteral("Col 285 Sector AB-C d12-34 Station: Obervatorium der vereinigten Forschungsflotten");
        QTest::newRow("9, kurz") << 0 << QStringLiteral("Sol Station: Abraham Lincoln") << true;
        QTest::newRow("9, lang") << 0 << lang << false;
        QTest::newRow("16, kurz") << 16 << QStringLiteral("Sol Station: Abraham Lincoln") << true;
        QTest::newRow("16, lang") << 16 << lang << false;
    }
    void positionszeile_ganz_oder_mit_punkten()
    {
        QFETCH(int, einstellung);
        QFETCH(QString, position);
        QFETCH(bool, ganz);
        zvf::k_font_size = einstellung;
        massstab::setze_faktor(massstab::faktor_fuer_einstellung(QApplication::font(), einstellung));
        {
            Haupt_fenster f;
            emit Periodische_auswertung::meldungen().position(position);
            auto* l = qobject_cast<punkte_label*>(f.la_cmdr_position);
            QVERIFY(l);
            QCOMPARE(l->text(), position);
            const QString gezeigt = l->gezeigter_text();
            QVERIFY2(l->fontMetrics().horizontalAdvance(gezeigt) <= l->contentsRect().width(), qPrintable(gezeigt));
            if (ganz) {
                QCOMPARE(gezeigt, position);
            } else {
                QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && position.startsWith(gezeigt.chopped(2)), qPrintable(gezeigt));
                QVERIFY(gezeigt.size() > 20);
            }
        }
        zvf::k_font_size = 0;
        massstab::setze_faktor(1.0);
    }

    // A window gone takes its connections with it: a later notice reaches nothing. Seen in the
    // connections the notice objects keep, so a connection left behind fails here with its name
    // rather than by a crash at some later notice.
    void geschlossenes_fenster_hoert_nicht_mehr_zu()
    {
        // What a first window makes once and keeps for the run is not the window's.
        {
            Haupt_fenster erstes;
        }
        const QStringList vorher = meldungs_verbindungen();
        {
            Haupt_fenster f;
            QVERIFY2(!mehr_als(meldungs_verbindungen(), vorher).isEmpty(), "Das offene Hauptfenster hört auf keine Meldung der Logik");
        }
        const QStringList geblieben = mehr_als(meldungs_verbindungen(), vorher);
        QVERIFY2(geblieben.isEmpty(),
                 qPrintable(QStringLiteral("Nach dem Hauptfenster noch verbunden (ohne Empfänger des Fensters):\n") + geblieben.join(u'\n')));
        // And what the logic tells then reaches nobody.
        Grund_funktionen::fehler_anzeige(QStringLiteral("nach dem Fenster"));
        Grund_funktionen::zeige_status(QStringLiteral("nach dem Fenster"));
    }

    // The ship route page's enabled states by the chosen row. The first row leaves "Nächstes
    // Ziel kopieren" to the route box: off with the box unticked from a followed route, as it was
    // where no route was followed.
    void rs_routen_zustand_data()
    {
        QTest::addColumn<ed_route_ptr>("gewaehlt"); // nullptr: the first row
        QTest::addColumn<bool>("verfolgt");         // the route box ticked before
        // aktiv, nav box, nav ticked, FC route, convert, copy, delete, export
        QTest::addColumn<QList<bool>>("erwartet");
        QTest::newRow("temporäre Route") << route(route_typ::nav_temporaer, 800, QStringLiteral("1,2,3")) << true
                                         << QList<bool>{true, true, true, true, true, true, true, true};
        QTest::newRow("andere Route") << route(route_typ::normal, 800, QStringLiteral("1,2,3")) << true
                                      << QList<bool>{true, false, false, true, false, true, true, true};
        QTest::newRow("500 ly reichen nicht") << route(route_typ::neutron_spansh, 500, QStringLiteral("1,2,3")) << true
                                              << QList<bool>{true, false, false, false, false, true, true, true};
        QTest::newRow("Start ohne Position") << route(route_typ::nav, 5000, QString()) << true
                                             << QList<bool>{true, false, false, false, false, true, true, true};
        QTest::newRow("erste Zeile") << ed_route_ptr() << true << QList<bool>{false, true, true, false, false, false, false, false};
        QTest::newRow("erste Zeile, nicht verfolgt")
            << ed_route_ptr() << false << QList<bool>{false, true, true, false, false, true, false, false};
    }
    void rs_routen_zustand()
    {
        QFETCH(ed_route_ptr, gewaehlt);
        QFETCH(bool, verfolgt);
        QFETCH(QList<bool>, erwartet);
        Haupt_fenster f;
        // A usable FC button must not stay usable for a route that cannot give a carrier route.
        f.seite_routen()->raumschiff()->pb_fc_route_berechnen->setEnabled(true);
        f.seite_routen()->raumschiff()->pb_rs_nxt_ziel_kopieren->setEnabled(true);
        f.seite_routen()->raumschiff()->cb_rs_route_ist_aktiv->setEnabled(true);
        f.seite_routen()->raumschiff()->cb_rs_route_ist_aktiv->setChecked(verfolgt);
        f.seite_routen()->raumschiff()->setze_rs_routen_zustand(gewaehlt.get());
        const QList<bool> ist = {f.seite_routen()->raumschiff()->cb_rs_route_ist_aktiv->isEnabled() && f.seite_routen()->raumschiff()->cb_rs_route_ist_aktiv_tx->isEnabled(),
                              f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isEnabled() && f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen_tx->isEnabled(),
                              f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isChecked(),
                              f.seite_routen()->raumschiff()->pb_fc_route_berechnen->isEnabled(),
                              f.seite_routen()->raumschiff()->pb_in_nav_route_umwandeln->isEnabled(),
                              f.seite_routen()->raumschiff()->pb_rs_nxt_ziel_kopieren->isEnabled(),
                              f.seite_routen()->raumschiff()->pb_rs_route_loeschen->isEnabled(),
                              f.seite_routen()->raumschiff()->pb_rs_route_exportieren->isEnabled()};
        QCOMPARE(ist, erwartet);
        QVERIFY(!f.seite_routen()->raumschiff()->cb_rs_route_ist_aktiv->isChecked());
    }

    // The nav-route box keeps the user's value across routes that disable it.
    void nav_route_haken_wird_gemerkt()
    {
        Haupt_fenster f;
        const auto normal = route(route_typ::normal, 800, QStringLiteral("1,2,3"));
        const auto temporaer = route(route_typ::nav_temporaer, 800, QStringLiteral("1,2,3"));
        f.seite_routen()->raumschiff()->setze_rs_routen_zustand(nullptr);
        QVERIFY(f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isChecked());
        f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->setChecked(false);
        f.seite_routen()->raumschiff()->setze_rs_routen_zustand(normal.get());
        QVERIFY(!f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isEnabled());
        f.seite_routen()->raumschiff()->setze_rs_routen_zustand(temporaer.get());
        QVERIFY(f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isEnabled() && !f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isChecked());
        f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->setChecked(true);
        f.seite_routen()->raumschiff()->setze_rs_routen_zustand(normal.get());
        f.seite_routen()->raumschiff()->setze_rs_routen_zustand(nullptr);
        QVERIFY(f.seite_routen()->raumschiff()->cb_rs_akt_nav_route_darstellen->isChecked());
    }

    // The data editing page: the read-in periods replace the design rows; a rebuild that clears
    // the data is asked first and starts only on "yes"; the reference editor loads a species into
    // the entry, writes it back, and refuses a genus row without touching the tables.
    void datenbearbeitung()
    {
        Grund_funktionen::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
        korvane_test::AufzeichnendeDienste dienste;
        zvf::e_sonderdaten_extra_pfad = korvane_test::testdaten_ordner() + QStringLiteral("bio/VYK_bio_Daten.txt");
        Haupt_fenster f;
        // The editor's buttons are captioned from the text table, not the layout's "Uebernehmen".
        QCOMPARE(f.seite_daten()->datenbearbeitung()->pb_ubernehme_bio_daten->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->pb_verwerfe_bio_daten->text(), QStringLiteral("Abbruch"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->pu_daten_einlese_zeitraum->count(), 7);
        QCOMPARE(f.seite_daten()->datenbearbeitung()->pu_daten_einlese_zeitraum->currentText(), QStringLiteral("14 Tage"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->pu_daten_einlese_zeitraum->currentData().toString(), QStringLiteral("1209600"));
        QVERIFY(f.seite_daten()->datenbearbeitung()->bb_hile_hf_utab_daten2->isHidden());

        dienste.antworte(QStringLiteral("frage_ja_nein"), false);
        f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->click();
        QVERIFY(f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->isEnabled() && !f.timer_datiere_datenbank_auf->isActive());
        // "Yes", but the copies before the rebuild cannot be made: the data stay as they are and
        // no rebuild starts, so the end's save cannot write emptied data.
        TestOrdner ordner;
        Datei_ein_und_ausgabe::daten_pfad = ordner.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\nABS:1\r\n");
        Datei_ein_und_ausgabe::sternen_systeme_pfad = ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "STS:Sol\r\n");
        Event_auswertung::cl_cmdrs = {std::make_shared<ed_cmdr>()};
        Grund_funktionen::Systeme.append(std::make_shared<ed_systeme>());
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        Datei_ein_und_ausgabe::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Daten.txt.vor-neuaufbau"));
        f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->click();
        // The copies are made beside the window: what follows them is waited for.
        QVERIFY(Datei_ein_und_ausgabe::kopien_abwarten());
        Datei_ein_und_ausgabe::setze_schreibfehler_fuer_test(QString());
        QVERIFY(f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->isEnabled() && !f.timer_datiere_datenbank_auf->isActive());
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), 1);
        QCOMPARE(Grund_funktionen::Systeme.size(), 1);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
        dienste.leeren();
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->click();
        QVERIFY(Datei_ein_und_ausgabe::kopien_abwarten());
        QVERIFY(!f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->isEnabled() && !f.seite_daten()->datenbearbeitung()->pb_besthende_daten_ergänzen->isEnabled());
        QVERIFY(f.timer_datiere_datenbank_auf->isActive());
        f.timer_datiere_datenbank_auf->stop();
        emit aenderungs_meldungen::spiel_zustand().auswertungs_knoepfe_aktiv(true);
        QVERIFY(f.seite_daten()->datenbearbeitung()->pb_daten_neu_einlesen->isEnabled() && f.seite_daten()->datenbearbeitung()->pb_bio_daten_ergänzen->isEnabled());

        QCOMPARE(f.seite_daten()->datenbearbeitung()->pb_lade_bio_daten.size(), 2);
        f.seite_daten()->datenbearbeitung()->pb_lade_bio_daten.value(1)->click();
        auto* liste = f.seite_daten()->datenbearbeitung()->lb_anz_bio_daten;
        QCOMPARE(liste->model()->rowCount(), 6);
        const auto waehle = [&](int zeile) {
            liste->selectionModel()->select(liste->model()->index(zeile, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        };
        waehle(4);
        QCOMPARE(f.seite_daten()->datenbearbeitung()->w_gewaehlte_bio_eingabe, 1000);
        f.seite_daten()->datenbearbeitung()->pb_ubernehme_bio_daten->click();
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 3);

        waehle(1);
        QCOMPARE(f.seite_daten()->datenbearbeitung()->tf_fdev_name->text(), QStringLiteral("$Codex_Ent_Stratum_07_Name"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->tf_genus->text(), QStringLiteral("Stratum"));
        QVERIFY(!f.seite_daten()->datenbearbeitung()->tf_interne_id->isEnabled());
        f.seite_daten()->datenbearbeitung()->tf_wert->setText(QStringLiteral("20000000"));
        f.seite_daten()->datenbearbeitung()->pb_ubernehme_bio_daten->click();
        QCOMPARE(zvf::cl_liste_aller_gef_bios.at(1)->m_wert, 20000000);
        QCOMPARE(zvf::cl_liste_aller_gef_bios.size(), 3);
        QCOMPARE(f.seite_daten()->datenbearbeitung()->w_gewaehlte_bio_eingabe, -1);
        QVERIFY(f.seite_daten()->datenbearbeitung()->tf_fdev_name->text().isEmpty() && f.seite_daten()->datenbearbeitung()->tf_interne_id->isEnabled());

        // Number fields take digits (and one decimal sign where a fraction is possible).
        QTest::keyClicks(f.seite_daten()->datenbearbeitung()->tf_min_tem, QStringLiteral("1a-2.5"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->tf_min_tem->text(), QStringLiteral("125"));
        QTest::keyClicks(f.seite_daten()->datenbearbeitung()->tf_min_g, QStringLiteral("0,1.5"));
        QCOMPARE(f.seite_daten()->datenbearbeitung()->tf_min_g->text(), QStringLiteral("0,15"));
    }

    // The bio editor on a German system, as the user works it: a species clicked in the list
    // shows gravity and pressure with ","; taking it over as shown keeps its numbers.
    void bio_eingabe_im_systemformat()
    {
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        Textdaten::definiere_texte();
        korvane_test::AufzeichnendeDienste dienste;
        QFile referenz(korvane_test::testdaten_ordner() + QStringLiteral("bio/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        ed_bio_daten& art = *zvf::cl_liste_aller_gef_bios.at(1);
        art.d_min_g = 0.03846;
        art.d_max_g = 0.61;
        art.d_min_p = 0;
        art.d_max_p = 720379.942;
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = seite->lb_anz_bio_daten;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(1, 1)).center());
        const QStringList gezeigt{seite->tf_min_g->text(), seite->tf_max_g->text(), seite->tf_min_p->text(),
                                  seite->tf_max_p->text()};
        if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
            QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("bio_editor_deutsch.png"))));
        seite->pb_ubernehme_bio_daten->click();
        QLocale::setDefault(vorher);
        QCOMPARE(seite->w_gewaehlte_bio_eingabe, -1);
        QCOMPARE(gezeigt, (QStringList{"0,03846", "0,61", "0,0", "720379,942"}));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
        QCOMPARE(art.d_min_g, 0.03846);
        QCOMPARE(art.d_max_g, 0.61);
        QCOMPARE(art.d_min_p, 0.0);
        QCOMPARE(art.d_max_p, 720379.942);
    }

    // The exploration tab's two groups follow the colour scheme: white with a black border in
    // the light one, the lists' fill with a white border in the dark one; their captions take
    // the scheme's text colour.
    void erkundungs_gruppen_im_farbschema_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<QColor>("fuellung");
        QTest::addColumn<QColor>("rand");
        QTest::newRow("hell") << false << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("dunkel") << true << QColor(40, 40, 40) << QColor(255, 255, 255);
    }
    void erkundungs_gruppen_im_farbschema()
    {
        QFETCH(bool, dunkel);
        QFETCH(QColor, fuellung);
        QFETCH(QColor, rand);
        const farbe_rgb text = dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(20, 20, 20);
        zvf::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(40, 40, 40) : farbe_rgb(239, 239, 239), text);
        Haupt_fenster f;
        auto* s = f.seite_exploration();
        f.tp_main_tab_pp->setCurrentIndex(2);
        s->tp_alle_sys_besond_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (::rechteck* gruppe : {s->gb_wertv_planeten, s->gb_bio_sign}) {
            QCOMPARE(gruppe->fuell_farbe(), fuellung);
            QCOMPARE(gruppe->rand_farbe(), rand);
            // As drawn: the border on the left edge, the fill just inside it.
            const QImage bild = gruppe->grab().toImage();
            QCOMPARE(bild.pixelColor(0, bild.height() / 2), rand);
            QCOMPARE(bild.pixelColor(3, bild.height() / 2), fuellung);
        }
        for (QLabel* beschriftung : {static_cast<QLabel*>(s->gb_wertv_planeten_txt), static_cast<QLabel*>(s->gb_bio_sign_tx)})
            QCOMPARE(beschriftung->palette().color(QPalette::WindowText), QColor::fromRgb(text.rgb()));
        if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
            QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("erkundung_gruppen_%1.png").arg(QTest::currentDataTag()))));
    }

    // The layout's placeholder texts are not what the window opens with: the notices of a new
    // tick and of a carrier jump stand only while there is one, the values stay empty until
    // they are known, the exploration caption is the text its key names, and the version
    // label carries the build's version. The game's time stands from the start, before the
    // scheduler first writes it.
    void anzeigen_beim_oeffnen()
    {
        Textdaten::definiere_texte();
        Grund_funktionen::e_version = start_ablauf::version_text();
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 34, 56), QTimeZone::utc()));
        Haupt_fenster f;
        QCOMPARE(f.la_game_time->text(), QStringLiteral("15.12.3312 12:34"));
        Uhr::echte_zeit();
        for (QLabel* leer : {f.la_neuer_tick, f.la_fc_jump_anzeige, f.la_akt_cmdr, f.la_cmdr_position,
                             f.La_anzeige_letztes_event, f.la_akt_event_zeit, f.la_fehleranzeige})
            QVERIFY2(leer->text().isEmpty(), qPrintable(leer->objectName() + u'=' + leer->text()));
        QCOMPARE(f.seite_exploration()->Label27->text(), QStringLiteral("BIO Gesamtwert:"));
        const QString nummer = QStringLiteral(KORVANE_VERSION).section(u'.', 0, 1);
        QVERIFY2(f.Label6->text().startsWith(nummer + QStringLiteral(" b")),
                 qPrintable(f.Label6->text()));
        // A tick notice comes and goes with its text.
        emit aenderungs_meldungen::ticks().neuer_tick(QStringLiteral("Achtung neuer Tick am: 17.12.2026, 14:00"));
        QCOMPARE(f.la_neuer_tick->text(), QStringLiteral("Achtung neuer Tick am: 17.12.2026, 14:00"));
    }

    // No heading of a column of fixed pixels is cut at the window's design size: the column is
    // at least as wide as its heading ("Bel. + Ziel-BGS", "Schwarzmarkt").
    void ueberschriften_passen()
    {
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList zu_schmal;
        for (listen_feld* l : f.inhalt()->findChildren<listen_feld*>()) {
            // A list lays out its columns for the room it has once its page shows.
            for (QWidget* w = l; w && w != &f; w = w->parentWidget())
                if (auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    stapel->setCurrentWidget(w);
            QCoreApplication::processEvents();
            const QStringList breiten = l->breiten_angabe().split(u',');
            for (int i = 0; i < l->model()->columnCount(); ++i) {
                const QString text = l->model()->headerData(i, Qt::Horizontal).toString();
                bool pixel = false;
                breiten.value(i).trimmed().toInt(&pixel);
                if (!pixel || text.isEmpty() || l->header()->isHidden() || l->header()->sectionSize(i) == 0)
                    continue;
                if (l->header()->sectionSize(i) < l->header()->sectionSizeHint(i))
                    zu_schmal.append(l->objectName() + QStringLiteral(": ") + text
                                     + QStringLiteral(" %1<%2").arg(l->header()->sectionSize(i)).arg(l->header()->sectionSizeHint(i)));
            }
        }
        QVERIFY2(zu_schmal.isEmpty(), qPrintable(zu_schmal.join(QStringLiteral("; "))));
    }

    // At the design size a long faction name in the BGS results wraps within its row instead of
    // being cut, and a voucher's date fits its column below its group.
    void bgs_namen_und_gutschein_daten_passen()
    {
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
        ticks_anlegen({20261214100500LL, 20261213100000LL});
        fraktion_in_tick(1, QStringLiteral("Alliance Rapid-reaction Corps of Col 285 Sector"),
                         QStringLiteral("Col 285 Sector AB-C d12-34"));
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));

        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Event_auswertung::tick_pop_up_belegen();
        Event_auswertung::waehle_tick_pop_up_zeile(1);
        listen_feld* liste = f.seite_bgs()->lb_bgs_ergebnisse;
        QCOMPARE(liste->model()->rowCount(), 1);
        // Painting lets the rows grow to what their texts need.
        liste->viewport()->repaint();
        QCoreApplication::processEvents();
        liste->viewport()->repaint();
        for (int spalte : {0, 1}) {
            const QModelIndex zelle = liste->model()->index(0, spalte);
            const QRect platz = liste->visualRect(zelle).adjusted(4, 0, -4, 0);
            const QRect noetig =
                liste->fontMetrics().boundingRect(QRect(0, 0, platz.width(), 1000), Qt::TextWordWrap, zelle.data().toString());
            QVERIFY2(noetig.width() <= platz.width() && noetig.height() <= platz.height(),
                     qPrintable(zelle.data().toString() + QStringLiteral(": %1x%2 in %3x%4").arg(noetig.width()).arg(noetig.height())
                                    .arg(platz.width()).arg(platz.height())));
        }
        listen_feld* gutscheine = f.seite_bgs()->LB_kgb_anz_etc;
        const int datum = gutscheine->indentation() + gutscheine->fontMetrics().horizontalAdvance(QStringLiteral("17.12.26")) + 8;
        QVERIFY2(gutscheine->columnWidth(0) >= datum, qPrintable(QStringLiteral("%1 < %2").arg(gutscheine->columnWidth(0)).arg(datum)));
        Uhr::echte_zeit();
    }

    // Captions and button texts are not cut off by their controls.
    void texte_passen()
    {
        Haupt_fenster f;
        QStringList zu_lang;
        for (const char* name : {"Label14", "Label15", "Label17", "Label18", "Label19", "la_game_time", "Label9",
                                    "Label4", "Label5", "cb_periodische_tickauswertung_tx", "cb_fraktionen_tx",
                                    "cb_sternensysteme_tx", "cb_bevorzugte_fraktionen_anzeigen_tx", "cb_fraktion_abkuerzen_tx",
                                    "Label7", "Label8", "cb_extra_mission_fenster_tx", "Label25", "la_text_system",
                                    "la_text_Wert", "la_text_Bonus", "la_text_Bonus1", "cb_hval_window_anzeigen_tx",
                                    "gb_wertv_planeten_txt", "gb_bio_sign_tx", "Label20", "Label10", "Label11", "Label21",
                                    "Label22", "Label23", "Label24", "Label38", "Label35", "Label36", "Label37", "Label39",
                                    "Label54", "Label55", "Label56", "Label57", "Label58", "Label59",
                                    "cb_fc_route_ist_aktiv_tx", "cb_fc_sprungfenster_darstellen_tx",
                                    "cb_rs_route_ist_aktiv_tx", "cb_rs_akt_nav_route_darstellen_tx", "Label2", "Label40",
                                    "GroupBox1_txt", "GroupBox6_txt", "GroupBox7_txt", "GroupBox2_txt", "Label41",
                                    "Label42", "Label43", "Label44", "Label26", "Label45", "Label46", "Label47",
                                    "Label48", "Label49", "Label50", "Label52", "Label53", "tl_anz_von_ausgew",
                                    "cb_cannon_daten_speichern_tx", "Label27", "Label6"}) {
            auto* l = f.element_als<QLabel>(QString::fromLatin1(name));
            QVERIFY2(l, name);
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->width())
                zu_lang.append(QString::fromLatin1(name));
        }
        // A segment may use its whole width: the strip is fitted to its segments.
        for (QPushButton* k : f.inhalt()->findChildren<QPushButton*>()) {
            const int rand = qobject_cast<segment_knopf*>(k->parentWidget()) ? 0 : 6;
            if (k->fontMetrics().horizontalAdvance(k->text()) + rand > k->width())
                zu_lang.append(k->objectName());
        }
        QVERIFY2(zu_lang.isEmpty(), qPrintable(zu_lang.join(u' ')));
    }

    // For a look at the window: KORVANE_BILDER_ORDNER names a folder for a picture of every page
    // (run with QT_SCALE_FACTOR to see it scaled).
    // A mouse click on a heading reaches the lists that sort by it (the view hands it to the
    // list's model, which sorts) and leaves the lists that are never sorted as they are.
    void kopf_klick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("sortiert");
        QTest::newRow("lb_bgs_ergebnisse") << QStringLiteral("lb_bgs_ergebnisse") << 2 << true;
        QTest::newRow("LB_starsystem") << QStringLiteral("LB_starsystem") << 1 << true;
        QTest::newRow("lb_hval_planeten") << QStringLiteral("lb_hval_planeten") << 3 << true;
        QTest::newRow("lb_bio_signale") << QStringLiteral("lb_bio_signale") << 1 << true;
        QTest::newRow("lb_fc_ladungs_daten") << QStringLiteral("lb_fc_ladungs_daten") << 1 << true;
        QTest::newRow("LB_kgb_anz_etc") << QStringLiteral("LB_kgb_anz_etc") << 2 << false;
        QTest::newRow("lb_rs_route") << QStringLiteral("lb_rs_route") << 1 << false;
        QTest::newRow("lb_wp_planeten") << QStringLiteral("lb_wp_planeten") << 1 << false;
        QTest::newRow("LB_spalten_namen_gew_table") << QStringLiteral("LB_spalten_namen_gew_table") << 0 << false;
        QTest::newRow("lb_anz_bio_daten") << QStringLiteral("lb_anz_bio_daten") << 1 << false;
    }
    void kopf_klick()
    {
        QFETCH(QString, name);
        QFETCH(int, spalte);
        QFETCH(bool, sortiert);
        Haupt_fenster f;
        // The cargo editor's list is a table of its own page, not one of the window's controls.
        auto* liste = f.findChild<QAbstractItemView*>(name);
        QVERIFY(liste);
        auto* baum = qobject_cast<QTreeView*>(liste);
        auto* tabelle = qobject_cast<QTableView*>(liste);
        QVERIFY(baum || tabelle);
        // Every page and panel page on the way to the list shows.
        for (QWidget* w = liste; w && w != &f; w = w->parentWidget())
            if (auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget()))
                stapel->setCurrentWidget(w);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_VERIFY(liste->isVisible());
        QHeaderView* kopf = baum ? baum->header() : tabelle->horizontalHeader();
        QVERIFY(kopf->isVisible() && kopf->sectionSize(spalte) > 0);
        const int vorher = kopf->sortIndicatorSection();
        const auto klick = [&] {
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                              QPoint(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2));
        };
        klick();
        QCOMPARE(kopf->sectionsClickable(), sortiert);
        QCOMPARE(baum ? baum->isSortingEnabled() : tabelle->isSortingEnabled(), sortiert);
        if (!sortiert) {
            QCOMPARE(kopf->sortIndicatorSection(), vorher);
            return;
        }
        QCOMPARE(kopf->sortIndicatorSection(), spalte);
        const Qt::SortOrder erste = kopf->sortIndicatorOrder();
        klick();
        QCOMPARE(kopf->sortIndicatorOrder(), erste == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    }

    void bilder_aller_seiten()
    {
        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (ordner.isEmpty())
            QSKIP("KORVANE_BILDER_ORDNER nicht gesetzt");
        const QString faktor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        // A tick with a long faction name in its results.
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
        ticks_anlegen({20261214100500LL, 20261213100000LL});
        for (const char* name : {"Alliance Rapid-reaction Corps of Col 285 Sector", "Oskarn Union"})
            fraktion_in_tick(1, QString::fromLatin1(name), QStringLiteral("Col 285 Sector AB-C d12-34"));
        // Journal files in the game's deep folder for the data tab's file list.
        korvane_test::TestOrdner journale;
        const QString spiel = QStringLiteral(
            "steamapps/compatdata/359320/pfx/drive_c/users/steamuser/Saved Games/Frontier Developments/Elite Dangerous/");
        for (const char* name : {"Journal.2026-12-10T100000.01.log", "Journal.2026-12-11T100000.01.log"})
            journale.schreibe(spiel + QString::fromLatin1(name), "{ \"timestamp\":\"2026-12-10T10:00:00Z\", \"event\":\"Fileheader\" }\r\n");
        Datei_ein_und_ausgabe::e_gamefolder_pfad = journale.pfad() + spiel;
        // The colours as the program sets them at start (the reset before each case clears them).
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Event_auswertung::tick_pop_up_belegen();
        Event_auswertung::waehle_tick_pop_up_zeile(1);
        Grund_funktionen::zeige_status(QStringLiteral("Starte Programm"));
        Grund_funktionen::fehler_anzeige(QStringLiteral("Fehler bei Auswertung von Event: Beispiel"));
        const auto bild = [&](const QString& name) {
            // Twice: rows that grow with their wrapped texts are laid out after a painting.
            for (int i = 0; i < 2; ++i) {
                f.grab();
                QCoreApplication::processEvents();
            }
            QVERIFY(f.grab().save(QDir(ordner).filePath(QStringLiteral("haupt_fenster_%1_%2.png").arg(name, faktor))));
        };
        for (int seite = 0; seite < 6; ++seite) {
            f.tp_main_tab_pp->setCurrentIndex(seite);
            bild(QStringLiteral("seite%1").arg(seite + 1));
        }
        f.tp_main_tab_pp->setCurrentIndex(1);
        f.seite_missionen()->tp_missionen_pp->setCurrentIndex(1);
        bild(QStringLiteral("missionen_beendet"));
        f.tp_main_tab_pp->setCurrentIndex(2);
        for (int seite = 1; seite < 3; ++seite) {
            f.seite_exploration()->tp_alle_sys_besond_pp->setCurrentIndex(seite);
            bild(QStringLiteral("exploration_seite%1").arg(seite + 1));
        }
        f.tp_main_tab_pp->setCurrentIndex(4);
        f.seite_routen()->tp_routen_pp->setCurrentIndex(1);
        bild(QStringLiteral("routen_fc"));
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(0);
        bild(QStringLiteral("datenauswertung_leer"));
        f.seite_daten()->journal_auswertung()->Load_files->click();
        f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->clearSelection();
        bild(QStringLiteral("datenauswertung_dateien"));
        // The colours as the program sets them at start (the reset before each case clears them).
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        Textdaten::definiere_texte();
        zvf::e_sonderdaten_extra_pfad = korvane_test::testdaten_ordner() + QStringLiteral("bio/VYK_bio_Daten.txt");
        f.seite_daten()->datenbearbeitung()->pb_lade_bio_daten.value(0)->click();
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        for (int seite = 0; seite < 2; ++seite) {
            f.seite_daten()->datenbearbeitung()->tp_datenbearbeitung_pp->setCurrentIndex(seite);
            bild(QStringLiteral("datenbearbeitung%1").arg(seite + 1));
        }
        groesse_setzen(f, 200, 100);
        f.tp_main_tab_pp->setCurrentIndex(0);
        bild(QStringLiteral("seite1_groesser"));
        Uhr::echte_zeit();
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_haupt_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_haupt_fenster.moc"
