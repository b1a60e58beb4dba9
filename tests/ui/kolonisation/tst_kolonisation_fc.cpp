// The colonisation window's carrier page offscreen: the plan over the carrier list with its
// options, stale events per commander, hand corrections with the keys of the carrier column,
// the carrier choice (refilled at the start from the stored carriers too), and the material
// overlay (pictures when KORVANE_BILDER_ORDNER is set).

#include "bgs/missions_seitenfenster_daten.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/kolonisation_zustand.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/tab_folge.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/punkte_pruefung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/handel/fc_ladungs_editor_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/kolonisation/kolonisations_listen.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace kol = Kolonisation;
namespace ea = Event_auswertung;

namespace {

// Hands back the one window instance only once it is really exposed. On a timeout it returns null,
// so each caller follows with QVERIFY(f) before touching the window; an instance that did not
// become visible in time is still there and is closed by cleanup().
kolonisations_fenster* oeffnen()
{
    kolonisations_fenster* f = kolonisations_fenster::instanz();
    return f && QTest::qWaitForWindowExposed(f) ? f : nullptr;
}

// Takes the overlay down before the colonisation window. Both are fetched with wenn_offen(), so a
// test that opened neither passes through without creating a window just to close it.
void schliessen()
{
    if (auto* a = Mat_anzeige_kolonisation::wenn_offen())
        a->close();
    if (auto* f = kolonisations_fenster::wenn_offen())
        f->close();
    // A deferred deletion is a posted event, and no application event loop runs between the tests
    // to deliver it, so it is delivered by hand. The second pass covers a deletion that is set off
    // while the first one runs. Without this a window of one test could still be the open instance
    // in the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adds a commander to the global list and returns the same shared object, so a test can change the
// carrier's cargo or name later and the list sees it. The order of the calls gives the index: the
// first commander is 0, the second 1. Cargo entries have the form "good:tonnes". Nothing is
// announced to an open window; a test that adds commanders later has to send the notice itself.
std::shared_ptr<ed_cmdr> cmdr(const QString& name, const QStringList& ladung = {}, qint64 frei = 25000)
{
    auto c = std::make_shared<ed_cmdr>();
    c->e_fid = QStringLiteral("F") + name;
    c->name = name;
    c->cl_fc_daten->e_name = QStringLiteral("FC ") + name;
    c->cl_fc_daten->e_cargo = ladung;
    c->cl_fc_daten->w_free_space = frei;
    c->cl_fc_daten->w_reserved_space = 1200;
    ea::cl_cmdrs.append(c);
    return c;
}

// Adds a building project whose needs are written as "good:tonnes". It belongs to the first
// commander, so cmdr() has to run before it; with an empty list value(0) is a null pointer and the
// project gets an empty e_fid instead of a crash.
void projekt(const QStringList& waren)
{
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    p->e_aufbau = QStringLiteral("Dodec");
    p->e_system_name = QStringLiteral("Col 285 Sector GF-F b12-5");
    p->e_station_name = QStringLiteral("ColonisationShip");
    p->e_fid = ea::cl_cmdrs.value(0) ? ea::cl_cmdrs.value(0)->e_fid : QString();
    p->e_waren = waren;
    kol::cl_aktive_kolonisationen.append(p);
}

// The model behind the carrier list. Its indexes are handed straight to the view and its selection
// model in the tests, which works only because it is the model the view itself uses.
QStandardItemModel* fc_liste(kolonisations_fenster* f) { return f->lb_mat_anz_FC_beladung()->entwurfs_modell(); }

// The rows as "name need/carrier/move/hold/flights".
QStringList zeilen(QStandardItemModel* m)
{
    QStringList t;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList zellen;
        // Figures start at column 1, since the name is set in front separately. A cell without an
        // item counts as empty text, which keeps the places fixed: "steel 500/200/300//1" is need
        // 500, aboard 200, to move 300, an empty hold and 1 flight.
        for (int s = 1; s < m->columnCount(); ++s)
            zellen << (m->item(r, s) ? m->item(r, s)->text() : QString());
        t << (m->item(r, 0) ? m->item(r, 0)->text() : QString()) + u' ' + zellen.join(u'/');
    }
    return t;
}

// The project selected, its materials and the carrier list filled.
void waehle_projekt(kolonisations_fenster* f)
{
    // Picks the first project by its whole row, so at least one project must be in the list by
    // now. ClearAndSelect drops an earlier choice first.
    f->lb_auswahl_bauvorhaben()->selectionModel()->select(f->lb_auswahl_bauvorhaben()->model()->index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Lets work queued by the selection run before the caller reads the lists.
    QCoreApplication::processEvents();
}

// Feeds a stored journal through the normal event evaluation, which fills commanders, cargo and
// projects as in play. A failed check in here leaves only this helper, not the test that called
// it, so the caller has to check the resulting state before it relies on it.
void journal_abspielen(const QString& name)
{
    KORVANE_ECHTE_DATEN(journal_ordner(), name);
    QFile datei(journal_ordner() + name);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
    // Playing begins with element 1, and the same index goes along as the event's number. With an
    // empty or one-element list the loop does nothing.
    for (qsizetype i = 1; i < events.size(); ++i)
        Event_auswertung::event_auswertung(events.at(i), i, name);
}

}

class tst_kolonisation_fc : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, and before each data row. The tests count on empty lists, because
    // they address commanders by fixed indexes from 0 and choose the project in row 0.
    void init()
    {
        // The reset comes first and the connections between the modules are set up after it, then
        // the texts, which must be defined before a window or a comparison of a label uses them.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
        zvf::k_txt_tab = QStringLiteral("\t");
        // Fixed colours, so the pictures do not depend on a stored scheme.
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }
    // Qt Test calls this also after a test that failed and returned early, so a window left open
    // by it does not reach the next test.
    void cleanup() { schliessen(); }

    // A carrier name longer than its label, at the design font and at the setting 16: a
    // beginning and "..", whole in the tool tip.
    void langer_fc_name_mit_punkten_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::newRow("9 pt") << 0;
        QTest::newRow("16") << 16;
    }
    void langer_fc_name_mit_punkten()
    {
        QFETCH(int, einstellung);
        // Has to be created before the window, which is laid out with the font in force at that
        // time, and it stays in force to the end of the test. The value 0 is the row with the
        // design font.
        const schrift_auf_zeit schrift(9, einstellung);
        const QString name = QStringLiteral("SPONSORED BY THARGOID RELIEF FUND");
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")})->cl_fc_daten->e_name = name;
        ea::w_aktueller_cmdr_index = 0;
        projekt({QStringLiteral("steel:500")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        // The label sits on the second tab, so that page is brought to the front before its text
        // is measured against its width.
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        // The helper answers with a description of what is wrong, and an empty string means the
        // label passes; that text then becomes the failure message.
        const QString fehler = punkte_fehler(f->la_anz_bel_fc_name(), name, true);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        fenster_bild(*f, QStringLiteral("kolonisation_fc_name_%1.png").arg(einstellung ? 16 : 9));
    }

    void plan_und_optionen()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200"), QStringLiteral("aluminium:800")});
        ea::w_aktueller_cmdr_index = 0;
        // The capacity decides the flights, so it is set before the plan is made.
        ea::w_aktuelle_ladungskpazitaet = 700;
        projekt({QStringLiteral("steel:500"), QStringLiteral("aluminium:500"), QStringLiteral("titanium:100")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        QStandardItemModel* m = fc_liste(f);
        // Load 500 - 200 = 300 steel and 100 - 0 = 100 titanium; aluminium is left out because 800
        // aboard cover the 500 needed, and it is missing from the totals too. Flights in the
        // totals row come from its own amount, 400 t at 700 t a flight = 1, not from adding up the
        // rows, which would give 2.
        QCOMPARE(zeilen(m), (QStringList{QStringLiteral("steel 500/200/300//1"), QStringLiteral("titanium 100//100//1"),
                                         QStringLiteral("Gesamtmengen 600/200/400//1")}));
        QVERIFY(m->item(2, 0)->font().bold());
        QCOMPARE(f->la_anz_bel_fc_name()->text(), QStringLiteral("FC Ann"));
        // A begun flight counts as a whole one: 25000 / 700 = 35.7, so 36.
        QCOMPARE(f->la_anz_freie_fc_kappa()->text(), QStringLiteral("25000 t freie FC-Kapazit\u00e4t noch 36 Fl\u00fcge"));
        QCOMPARE(f->la_anz_reservierte_fc_kappa()->text(), QStringLiteral("1200 t Reservierte FC Kapazit\u00e4t"));
        QCOMPARE(f->la_gel_FC_waren_gesamtmenge()->text(), QStringLiteral("1+(1) ben\u00f6tigte Waren im Frachtraum in t: 700"));
        QCOMPARE(f->w_cmdr_index_angez_fc_beladung, qint64(0));
        fenster_bild(*f, QStringLiteral("kolonisation_fc_plan.png"));

        // Show all: the good with enough aboard is back with nothing to load.
        f->cb_FC_alle_mats_zeigen()->setChecked(true);
        // With 800 aboard for a need of 500 the amount to load stops at 0 and does not become
        // -300, and 0 t need 0 flights.
        QVERIFY(zeilen(m).contains(QStringLiteral("aluminium 500/800/0//0")));
        // Unloading: show-all goes off, the column reads "entladen", the good not aboard leaves.
        f->cb_FC_entladung()->setChecked(true);
        // The two boxes exclude each other: ticking one unticks the other, here and in the
        // opposite direction below.
        QVERIFY(!f->cb_FC_alle_mats_zeigen()->isChecked());
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("entladen"));
        // For unloading, the amount moved is the smaller of need and stock: aluminium min(500,
        // 800) = 500, steel min(500, 200) = 200. Titanium has nothing aboard and drops out. The
        // total of 700 t fills exactly one hold of 700, so it is 1 flight and not 2.
        QCOMPARE(zeilen(m), (QStringList{QStringLiteral("aluminium 500/800/500//1"), QStringLiteral("steel 500/200/200//1"),
                                         QStringLiteral("Gesamtmengen 1000/1000/700//1")}));
        f->cb_FC_alle_mats_zeigen()->setChecked(true);
        QVERIFY(!f->cb_FC_entladung()->isChecked());
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("zu laden"));
    }

    void nur_ausgewaehlte_zeigen()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        ea::w_aktueller_cmdr_index = 0;
        ea::w_aktuelle_ladungskpazitaet = 720;
        projekt({QStringLiteral("steel:500"), QStringLiteral("titanium:100"), QStringLiteral("water:50")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        waehle_projekt(f);
        QCheckBox* box = f->cb_ausgew_FC_mats_zeigen();
        // Nothing is selected yet, so there is nothing the filter could show.
        QVERIFY(!box->isEnabled());
        f->cb_FC_alle_mats_zeigen()->setChecked(true);
        listen_feld* liste = f->lb_mat_anz_FC_beladung();
        // With everything shown the rows are steel, titanium, water and the totals. Rows 0, 2 and
        // 3 are taken, so the totals row is selected on purpose: it must neither enter the filter
        // nor be counted.
        for (int r : {0, 2, 3})
            liste->selectionModel()->select(fc_liste(f)->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(box->isEnabled());
        box->setChecked(true);
        // Each name has a semicolon on both sides, also the first and the last. The totals row is
        // not among them, and the count beside it is 2 for three selected rows.
        QCOMPARE(f->e_ausgew_mats_fuer_fc, QStringLiteral(";steel;water;"));
        QCOMPARE(f->la_anz_ausgew_fc_mats()->text(), QStringLiteral("2 Mats ausgew\u00e4hlt"));
        QVERIFY(!f->cb_FC_alle_mats_zeigen()->isChecked());
        // The totals cover only the filtered goods: need 500 + 50 = 550, aboard 200, to load 300 +
        // 50 = 350. Titanium's 100 are not in them.
        QCOMPARE(zeilen(fc_liste(f)), (QStringList{QStringLiteral("steel 500/200/300//1"), QStringLiteral("water 50//50//1"),
                                                   QStringLiteral("Gesamtmengen 550/200/350//1")}));
        // While the filter is on, the list allows only a single selected row. The box has to stay
        // enabled all the same, as unticking it is what ends the filter.
        QCOMPARE(liste->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(box->isEnabled());
        // Unticked: the filter ends, every good is back, the box waits for a new selection.
        box->setChecked(false);
        QVERIFY(f->e_ausgew_mats_fuer_fc.isEmpty());
        QVERIFY(f->la_anz_ausgew_fc_mats()->text().isEmpty());
        QVERIFY(!box->isEnabled());
        // Steel, titanium, water and the totals row.
        QCOMPARE(fc_liste(f)->rowCount(), 4);
    }

    void sortieren()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        ea::w_aktueller_cmdr_index = 0;
        projekt({QStringLiteral("steel:500"), QStringLiteral("titanium:100"), QStringLiteral("aluminium:300")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        waehle_projekt(f);
        QHeaderView* kopf = f->lb_mat_anz_FC_beladung()->header();
        // Reads the names from the model at the moment of the call, so each comparison sees the
        // order after the latest click.
        const auto spalte0 = [&] {
            QStringList t;
            for (int r = 0; r < fc_liste(f)->rowCount(); ++r)
                t << fc_liste(f)->item(r, 0)->text();
            return t;
        };
        // By material the totals row stays last in both directions.
        emit kopf->sectionClicked(0);
        // A first click on a heading sorts upwards, a second on the same one downwards. A plain
        // text sort would put "Gesamtmengen" between aluminium and steel, so this order shows that
        // the row is held at the end.
        QCOMPARE(spalte0(), (QStringList{"aluminium", "steel", "titanium", "Gesamtmengen"}));
        emit kopf->sectionClicked(0);
        QCOMPARE(spalte0(), (QStringList{"titanium", "steel", "aluminium", "Gesamtmengen"}));
        // By a figure it moves with its number.
        emit kopf->sectionClicked(1);
        emit kopf->sectionClicked(1);
        // Downwards by need: 900 in total, then 500, 300 and 100. Here the totals row is sorted
        // like any other and comes first.
        QCOMPARE(spalte0(), (QStringList{"Gesamtmengen", "steel", "aluminium", "titanium"}));
    }

    // A sort the user chose by a heading click holds over a refill of the list; the plan still
    // writes the totals row, which stays last when sorted by material.
    void sortierung_bleibt_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("klicks");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("material ab") << 0 << 2 << QStringList({"titanium", "steel", "aluminium", "Gesamtmengen"});
        QTest::newRow("benoetigt auf") << 1 << 1 << QStringList({"titanium", "aluminium", "steel", "Gesamtmengen"});
        // Steel, 500 - 200, and aluminium, 300 - 0, both have 300 to load, so this row also fixes
        // the order of a tie: aluminium before steel. The total is 300 + 100 + 300 = 700.
        QTest::newRow("zu laden ab") << 3 << 2 << QStringList({"Gesamtmengen", "aluminium", "steel", "titanium"});
    }
    void sortierung_bleibt()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        ea::w_aktueller_cmdr_index = 0;
        projekt({QStringLiteral("steel:500"), QStringLiteral("titanium:100"), QStringLiteral("aluminium:300")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        // The clicks below are real mouse clicks on the heading, so the page has to be in front
        // with its columns laid out.
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        QFETCH(int, spalte);
        QFETCH(int, klicks);
        QHeaderView* kopf = f->lb_mat_anz_FC_beladung()->header();
        // The click lands 5 pixels inside the column's left edge and at half height, away from the
        // edge where dragging would change the width. Unlike the emitted signal in sortieren(),
        // this goes through the heading's own mouse handling.
        for (int i = 0; i < klicks; ++i)
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                              QPoint(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2));
        const auto spalte0 = [&] {
            QStringList t;
            for (int r = 0; r < fc_liste(f)->rowCount(); ++r)
                t << fc_liste(f)->item(r, 0)->text();
            return t;
        };
        QTEST(spalte0(), "erwartet");
        // Showing all goods refills the list from the project.
        f->cb_FC_alle_mats_zeigen()->setChecked(true);
        // The same expected order is checked before and after the refill, since a refill that
        // appended rows without sorting again would bring back the project's order.
        QTEST(spalte0(), "erwartet");
        QVERIFY(kopf->isSortIndicatorShown());
        QCOMPARE(kopf->sortIndicatorSection(), spalte);
        // The totals row is looked up by name because its place differs between the data rows. Its
        // figures must still be sums: 500 + 100 + 300 = 900 needed and 300 + 100 + 300 = 700 to
        // load.
        const int summe = int(spalte0().indexOf(QStringLiteral("Gesamtmengen")));
        QCOMPARE(fc_liste(f)->item(summe, 1)->text(), QStringLiteral("900"));
        QCOMPARE(fc_liste(f)->item(summe, 3)->text(), QStringLiteral("700"));
    }

    void veraltete_zeit_je_cmdr()
    {
        auto ann = cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        cmdr(QStringLiteral("Bo"), {QStringLiteral("steel:50")});
        ea::w_aktueller_cmdr_index = 0;
        ea::w_aktuelle_ladungskpazitaet = 720;
        projekt({QStringLiteral("steel:500")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        waehle_projekt(f);
        // Times are numbers written as year, month, day, hour, minute and second, so a plain
        // comparison puts them in order. The second argument is the commander's index. This call
        // sets the newest time shown for Ann.
        f->belege_mit_fc_beladung(20250410120000, 0);
        ann->cl_fc_daten->e_cargo = {QStringLiteral("steel:400")};
        // Older than what was shown for Ann: the page stays as it is.
        f->belege_mit_fc_beladung(20250410115959, 0);
        // The stored cargo already says 400, yet the row must still show 200: a call one second
        // older than the newest one for Ann is dropped before the list is filled.
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/200/300//1"));
        // Bo's own older event is not stale for him.
        f->belege_mit_fc_beladung(20250409000000, 1);
        // The time is a day before Ann's but the first for Bo, so it counts. One time shared by
        // all commanders would reject it. Bo's row gives 500 - 50 = 450.
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/50/450//1"));
        QCOMPARE(f->w_cmdr_index_angez_fc_beladung, qint64(1));
        f->belege_mit_fc_beladung(20250410120000, 0);
        // A time equal to the newest one shown for Ann is still accepted, and only now do her 400
        // t appear, leaving 100 to load.
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/400/100//1"));
    }

    // Tab passes the loading page's controls in the order of its table: the buttons, the plan,
    // the carrier choice, then the three boxes from the filter down, "FC wird entladen" before
    // "Alle Mats. zeigen". Every control enabled, so that none is skipped.
    void tab_reihenfolge_beladung()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:120")});
        ea::w_aktueller_cmdr_index = 0;
        projekt({QStringLiteral("steel:500")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        for (QWidget* w : f->tp_mat_baum_fc_bel_pp()->widget(1)->findChildren<QWidget*>())
            w->setEnabled(true);
        // The walk starts at the discard button, which is therefore not in the result, and
        // collects the names of the next six controls that receive the focus. A new control on
        // this page changes this list.
        QCOMPARE(korvane_test::tab_folge(f->pb_aenderung_verwerfen_FC_beladung(), 6),
                 (QStringList{"pb_aenderung_uebernehmen_FC_beladung", "lb_mat_anz_FC_beladung", "PU_fc_auswahl_kolonisation",
                              "cb_ausgew_FC_mats_zeigen", "cb_FC_entladung", "cb_FC_alle_mats_zeigen"}));
    }

    void korrekturen()
    {
        // Water is aboard but not needed by the project, and titanium is needed but not aboard. So
        // the write below has to leave one good alone and add another.
        auto ann = cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:120"), QStringLiteral("water:30")}, 1000);
        ea::w_aktueller_cmdr_index = 0;
        ea::w_aktuelle_ladungskpazitaet = 720;
        projekt({QStringLiteral("steel:500"), QStringLiteral("titanium:100")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        // The cell editors are found through the focus widget, and that exists only in an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(f));
        listen_feld* liste = f->lb_mat_anz_FC_beladung();
        QStandardItemModel* m = fc_liste(f);
        QVERIFY(!f->pb_aenderung_uebernehmen_FC_beladung()->isEnabled());

        // Typing in the carrier column: letters are swallowed, Return moves to the next row.
        liste->setCurrentIndex(m->index(0, 2));
        liste->edit(m->index(0, 2));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("0x07"));
        // The x is refused but the zeros stay: the cell holds the text as typed. It becomes the
        // number 7 only when the corrections are taken over.
        QCOMPARE(editor->text(), QStringLiteral("007"));
        QVERIFY(f->pb_aenderung_uebernehmen_FC_beladung()->isEnabled());
        QTest::keyClick(editor, Qt::Key_Return);
        // The next editor may open a little later, so this waits. The old editor is compared only
        // as an address from here on and must not be used, as it may already be deleted.
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) && QApplication::focusWidget() != editor);
        QCOMPARE(m->item(0, 2)->text(), QStringLiteral("007"));
        auto* zweiter = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(zweiter);
        QTest::keyClicks(zweiter, QStringLiteral("50"));
        QTest::keyClick(zweiter, Qt::Key_Up);
        // Leaving the cell with the Up key has to store its text just as Return does.
        QTRY_COMPARE(m->item(1, 2)->text(), QStringLiteral("50"));

        // A refill from the game while corrections wait keeps them.
        f->belege_mit_fc_beladung(0, -1);
        QCOMPARE(m->item(0, 2)->text(), QStringLiteral("007"));
        QVERIFY(f->pb_aenderung_uebernehmen_FC_beladung()->isEnabled());

        f->pb_aenderung_uebernehmen_FC_beladung()->click();
        // Steel is overwritten in place, water, which has no row on the page, is untouched, and
        // titanium, not aboard before, is appended.
        QCOMPARE(ann->cl_fc_daten->e_cargo, (QStringList{QStringLiteral("steel:7"), QStringLiteral("water:30"),
                                                          QStringLiteral("titanium:50")}));
        // The free space moves against the cargo: 1000 plus the 120 steel that were there, less
        // the 7 now entered and the 50 new titanium, gives 1063.
        QCOMPARE(ann->cl_fc_daten->w_free_space, qint64(1000 + 120 - 7 - 50));
        QVERIFY(!f->pb_aenderung_uebernehmen_FC_beladung()->isEnabled());
        // After the write the plan is worked out anew with the number 7 in place of the text
        // "007": 500 - 7 = 493.
        QCOMPARE(zeilen(m).first(), QStringLiteral("steel 500/7/493//1"));

        // Discard puts the carrier's amounts back.
        m->item(0, 2)->setText(QStringLiteral("300"));
        QVERIFY(f->pb_aenderung_verwerfen_FC_beladung()->isEnabled());
        f->pb_aenderung_verwerfen_FC_beladung()->click();
        // The value comes back from the stored cargo, now 7 after the write above and not the 120
        // from the start. Discarding changes the list only, the cargo stays as it was.
        QCOMPARE(m->item(0, 2)->text(), QStringLiteral("7"));
        QVERIFY(!f->pb_aenderung_verwerfen_FC_beladung()->isEnabled());
        QCOMPARE(ann->cl_fc_daten->e_cargo.first(), QStringLiteral("steel:7"));
    }

    // The carrier's cargo edited in both views, each with its own controls: the amount set in
    // the carrier-cargo editor shows on the carrier page at once, also while the player has a
    // correction of another good waiting there, and the page's "Übernehmen" writes only the good
    // typed on it, so the editor's amount stays. So does a change of the stored cargo that the
    // page passed over (a game event older than the newest it shows): the page's row of that
    // good is older than the stored cargo, and it is not written back.
    void fc_ladung_in_zwei_fenstern_data()
    {
        QTest::addColumn<bool>("vorher_getippt");
        QTest::addColumn<bool>("spiel_danach");
        QTest::newRow("danach getippt") << false << false;
        QTest::newRow("vorher getippt") << true << false;
        QTest::newRow("vorher getippt, Stahl danach im Spiel") << true << true;
    }
    void fc_ladung_in_zwei_fenstern()
    {
        QFETCH(bool, vorher_getippt);
        QFETCH(bool, spiel_danach);
        auto ann = cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:1266"), QStringLiteral("aluminium:500")}, 17680);
        ea::w_aktueller_cmdr_index = 0;
        ea::w_aktuelle_ladungskpazitaet = 720;
        projekt({QStringLiteral("steel:5000"), QStringLiteral("aluminium:2000")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        listen_feld* seite = f->lb_mat_anz_FC_beladung();
        QStandardItemModel* m = fc_liste(f);
        // Finds a good by the tag stored in the item, not by its text or a fixed row, so it still
        // works after a refill has moved the rows. It returns -1 for a good that is not listed;
        // this is checked for both goods before the row number is used.
        const auto zeile_von = [m](const QString& tag) {
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->item(r, 0) && m->item(r, 0)->data(kolonisations_listen::k_tag_rolle).toString() == tag)
                    return r;
            return -1;
        };
        QVERIFY(zeile_von(QStringLiteral("steel")) >= 0 && zeile_von(QStringLiteral("aluminium")) >= 0);
        QCOMPARE(m->item(zeile_von(QStringLiteral("steel")), 2)->text(), QStringLiteral("1266"));
        // The page's carrier cell of a good: clicked, opened with F2, typed, ended with Return.
        const auto auf_der_seite_tippen = [&](const QString& tag, const QString& menge) {
            // A check that fails inside this lambda returns from the lambda only. The comparisons
            // after it in the test then report the missing amount.
            QVERIFY(QTest::qWaitForWindowActive(f));
            const QRect r = seite->visualRect(m->index(zeile_von(tag), 2));
            QTest::mouseClick(seite->viewport(), Qt::LeftButton, {}, r.center());
            QTest::keyClick(seite, Qt::Key_F2);
            auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(feld);
            feld->selectAll();
            QTest::keyClicks(feld, menge);
            QTest::keyClick(feld, Qt::Key_Return);
            QTRY_COMPARE(m->item(zeile_von(tag), 2)->text(), menge);
        };
        // A correction of aluminium is left waiting on the page while the editor changes steel,
        // which tests that the page can refresh one row and keep the other.
        if (vorher_getippt)
            auf_der_seite_tippen(QStringLiteral("aluminium"), QStringLiteral("590"));

        fc_ladungs_editor_seite editor;
        editor.resize(760, 320);
        // The editor works on the same commander as the page, index 0, so both show one and the
        // same stored cargo.
        editor.setze_cmdr_index(0);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTableView* ladung = editor.lb_fc_ladungs_daten;
        QCOMPARE(ladung->model()->index(0, 1).data().toString(), QStringLiteral("1266"));
        QTest::mouseClick(ladung->viewport(), Qt::LeftButton, {}, ladung->visualRect(ladung->model()->index(0, 1)).center());
        QTest::keyClick(ladung, Qt::Key_F2);
        // Asks the table for the editor of the current cell instead of using the focus widget, so
        // an edit field in the other window cannot be picked up by mistake.
        auto* feld = qobject_cast<QLineEdit*>(ladung->indexWidget(ladung->currentIndex()));
        QVERIFY(feld);
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("2000"));
        QTest::keyClick(feld, Qt::Key_Return);
        QTest::mouseClick(editor.pb_fc_aenderung_uebernehmen, Qt::LeftButton);
        // The editor's write concerns steel only. The 590 typed on the page is not stored yet, so
        // aluminium is still 500 in both cases.
        QCOMPARE(ann->cl_fc_daten->e_cargo, (QStringList{QStringLiteral("steel:2000"), QStringLiteral("aluminium:500")}));

        // The page shows the stored steel; a correction waiting there stays.
        QCOMPARE(m->item(zeile_von(QStringLiteral("steel")), 2)->text(), QStringLiteral("2000"));
        QCOMPARE(m->item(zeile_von(QStringLiteral("aluminium")), 2)->text(),
                 vorher_getippt ? QStringLiteral("590") : QStringLiteral("500"));
        // A refresh of steel alone must not count as a correction: the button is enabled only
        // where the player has typed something on the page.
        QCOMPARE(f->pb_aenderung_uebernehmen_FC_beladung()->isEnabled(), vorher_getippt);

        const QString stahl = spiel_danach ? QStringLiteral("2100") : QStringLiteral("2000");
        if (spiel_danach) {
            // A game event refreshes the page; one older than it, which puts more steel on the
            // carrier, changes the stored cargo and leaves the page as it is.
            auto& kolonisation = aenderungs_meldungen::kolonisation();
            // The first notice makes 12:05 the newest time shown. The second, at 12:00, is
            // therefore passed over, which leaves the page at 2000 while 2100 is stored, exactly
            // the difference the write below must not carry back.
            emit kolonisation.fc_beladung_geaendert(20250310120500, 0);
            ann->cl_fc_daten->e_cargo[0] = QStringLiteral("steel:2100");
            emit kolonisation.fc_beladung_geaendert(20250310120000, 0);
            QCOMPARE(m->item(zeile_von(QStringLiteral("steel")), 2)->text(), QStringLiteral("2000"));
            QCOMPARE(m->item(zeile_von(QStringLiteral("aluminium")), 2)->text(), QStringLiteral("590"));
        }

        f->activateWindow();
        // In the first data row the correction comes only now, after the editor's write, so both
        // orders of typing are covered.
        if (!vorher_getippt)
            auf_der_seite_tippen(QStringLiteral("aluminium"), QStringLiteral("590"));
        QTest::mouseClick(f->pb_aenderung_uebernehmen_FC_beladung(), Qt::LeftButton);
        // Only aluminium, the good typed on the page, is written. Steel keeps the stored 2000 or
        // 2100; writing every visible row would put the 2000 back over the 2100 in the last data
        // row.
        QCOMPARE(ann->cl_fc_daten->e_cargo, (QStringList{QStringLiteral("steel:") + stahl, QStringLiteral("aluminium:590")}));
        // The page's correction adds 590 - 500 = 90 t, and that is the only amount taken from this
        // free space.
        QCOMPARE(ann->cl_fc_daten->w_free_space, qint64(17680 - 90));
        QCOMPARE(m->item(zeile_von(QStringLiteral("steel")), 2)->text(), stahl);
        // The editor follows the page's write.
        QCOMPARE(ladung->model()->index(0, 1).data().toString(), stahl);
        QCOMPARE(ladung->model()->index(1, 1).data().toString(), QStringLiteral("590"));
    }

    void carrier_wahl()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        auto bo = cmdr(QStringLiteral("Bo"), {QStringLiteral("steel:50")});
        auto cy = cmdr(QStringLiteral("Cy"), {QStringLiteral("steel:70")});
        // Bo and Cy get a carrier status, Ann does not. That is what brings a commander into the
        // choice, so the box has three rows: the current commander's carrier, Bo and Cy.
        bo->e_fc_status = QStringLiteral("{ event:CarrierStats }");
        cy->e_fc_status = QStringLiteral("{ event:CarrierStats }");
        ea::w_aktueller_cmdr_index = 0;
        ea::w_aktuelle_ladungskpazitaet = 720;
        projekt({QStringLiteral("steel:500")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        waehle_projekt(f);
        QComboBox* wahl = f->PU_fc_auswahl_kolonisation();
        QCOMPARE(wahl->count(), 3);
        QCOMPARE(wahl->itemText(0), QStringLiteral("FC des aktuellen Cmdr nutzen"));
        // The data of a row is the commander's index in the global list. Code that needs the
        // commander has to read it, because the row number agrees only by chance, here 2 and 2 for
        // Cy.
        QCOMPARE(wahl->itemData(2).toLongLong(), qint64(2));
        wahl->setCurrentIndex(2);
        QCOMPARE(f->w_akt_fc_auswahl_kolonisation, qint64(2));
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/70/430//1"));
        // A commander change keeps a chosen carrier.
        f->ladungskapazitaet_geaendert(0, 1);
        QCOMPARE(f->w_akt_fc_auswahl_kolonisation, qint64(2));
        // The chosen carrier renamed: the refill falls back to the current commander's carrier.
        cy->cl_fc_daten->e_name = QStringLiteral("Neu");
        f->fc_pop_up_aufdatieren();
        // The refill looks for the carrier chosen before and no longer finds it under its new
        // name. It goes back to row 0 and stores -1, meaning no fixed carrier, and the plan is
        // made again with Ann's 200.
        QCOMPARE(wahl->currentIndex(), 0);
        QCOMPARE(f->w_akt_fc_auswahl_kolonisation, qint64(-1));
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/200/300//1"));
        // On the first row a commander change takes that commander's carrier.
        f->ladungskapazitaet_geaendert(0, 1);
        // With row 0 chosen the same call that changed nothing before now takes over index 1, and
        // the plan uses Bo's 50 t.
        QCOMPARE(f->w_akt_fc_auswahl_kolonisation, qint64(1));
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/50/450//1"));
    }

    // After a restart the carriers come from the stored data, loaded after the window opened
    // and without a notice of the commander list: the start's notice refills the carrier choice,
    // and choosing the stored carrier plans with its cargo.
    void carrier_wahl_nach_dem_neustart()
    {
        ea::w_aktuelle_ladungskpazitaet = 720;
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        QComboBox* wahl = f->PU_fc_auswahl_kolonisation();
        // No commander exists yet, so only the row for the current commander's carrier is there.
        QCOMPARE(wahl->count(), 1);
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        auto bo = cmdr(QStringLiteral("Bo"), {QStringLiteral("steel:50")});
        bo->e_fc_status = QStringLiteral("{ event:CarrierStats }");
        ea::w_aktueller_cmdr_index = 0;
        projekt({QStringLiteral("steel:500")});
        // cmdr() and projekt() change the lists silently, so this notice is the only thing that
        // can tell the open window about them.
        emit aenderungs_meldungen::spiel_zustand().vorauswahl_geaendert();

        QStringList texte;
        for (int i = 0; i < wahl->count(); ++i)
            texte << wahl->itemText(i);
        // A row's text is the carrier's name, a dash and the commander's name. Ann is missing
        // because she has no carrier status.
        QCOMPARE(texte, (QStringList{QStringLiteral("FC des aktuellen Cmdr nutzen"), QStringLiteral("FC Bo - Bo")}));
        waehle_projekt(f);
        wahl->setFocus();
        // The choice is made by keyboard, as a user would, so the box's own change signal has to
        // reach the plan.
        QTest::keyClick(wahl, Qt::Key_Down);
        QCOMPARE(wahl->currentIndex(), 1);
        QCOMPARE(f->w_akt_fc_auswahl_kolonisation, qint64(1));
        QCOMPARE(zeilen(fc_liste(f)).first(), QStringLiteral("steel 500/50/450//1"));
    }

    void overlay()
    {
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        ea::w_aktueller_cmdr_index = 0;
        ea::w_aktuelle_ladungskpazitaet = 700;
        projekt({QStringLiteral("steel:500"), QStringLiteral("titanium:100")});
        // The stored place is set before the window opens, because the overlay's expected place
        // below belongs to these values.
        auto satz = fenster_satz(fenster_nummer::kolonisations_fenster);
        satz->top = 120;
        satz->left = 300;
        satz->width = 970;
        satz->height = 590;
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        waehle_projekt(f);
        f->cb_extra_mat_anzeige()->setChecked(true);

        Mat_anzeige_kolonisation* a = Mat_anzeige_kolonisation::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QVERIFY(kol::flag_fenster_kolonisation_mat_anz_open);
        // The overlay has to stay above the other windows and must not take the keyboard focus
        // from the one being used.
        QVERIFY(a->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(a->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // The expected rectangle goes through the same limit to the screens as the real one, so
        // the comparison also holds on a small offscreen screen.
        QCOMPARE(a->geometry(), Grund_funktionen::auf_bildschirme_begrenzt(QRect(855, 120, 390, 505)));
        QCOMPARE(a->lb_mat_anzeige_gen()->entwurfs_modell()->columnCount(), 4);
        QCOMPARE(a->la_uebrschrift_zeile1()->text(), QStringLiteral("System: Col 285 Sector GF-F b12-5"));
        QCOMPARE(a->la_uebrschrift_zeile3()->text(), QStringLiteral("Station: ColonisationShip"));
        // With the first tab in front the overlay mirrors the material list, with four columns and
        // no loading line.
        QCOMPARE(a->la_anz_1()->text(), QString());

        // The carrier page: six columns, its totals row bold, the loading line.
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        // Runs the timer's work directly, so the test does not have to wait for the next tick
        // before the overlay follows the change of tab.
        f->tm_checke_front_Action();
        QStandardItemModel* m = a->lb_mat_anzeige_gen()->entwurfs_modell();
        QCOMPARE(m->columnCount(), 6);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("FC-Ldg."));
        QCOMPARE(a->lb_mat_anzeige_gen()->breiten_angabe(), f->lb_mat_anz_FC_beladung()->breiten_angabe());
        // The overlay repeats the rows of the page, totals included, so a change to the plan must
        // not be made in one of the two only.
        QCOMPARE(zeilen(m), zeilen(fc_liste(f)));
        QVERIFY(m->item(m->rowCount() - 1, 1)->font().bold());
        QVERIFY(!m->item(0, 1)->font().bold());
        QCOMPARE(a->la_anz_1()->text(), QStringLiteral("FC-Beladung: 25000 t freie FC-Kapazit\u00e4t noch 36 Fl\u00fcge"));
        QCOMPARE(a->la_waren_gesamtmenge()->text(), f->la_gel_FC_waren_gesamtmenge()->text());
        fenster_bild(*a, QStringLiteral("kolonisation_overlay.png"));

        // Closed, it keeps its place for the next opening; the colonisation window in front closes it.
        a->setGeometry(Grund_funktionen::auf_bildschirme_begrenzt(QRect(40, 60, 420, 400)));
        // The place is read back from the window, as the limit to the screens may have changed the
        // rectangle that was asked for.
        const QRect platz = a->geometry();
        a->close();
        // The closed overlay has to be really gone here. Otherwise instanz() could return the old
        // object, and its place would prove nothing about the stored one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!kol::flag_fenster_kolonisation_mat_anz_open);
        QCOMPARE(kol::w_mat_anz_kol_left, qint64(platz.left()));
        a = Mat_anzeige_kolonisation::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QCOMPARE(a->geometry(), platz);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the colonisation window was closed by the test; the overlay has to go with it.
        QVERIFY(!Mat_anzeige_kolonisation::wenn_offen());
    }

    // Back at the main window: the overlay opens when the colonisation window is open with a
    // project chosen and its option ticked, and is refreshed every second from then on; an
    // overlay already open stays the one open.
    void hauptfenster_vorn_oeffnet_overlay_data()
    {
        QTest::addColumn<bool>("projekt_gewaehlt");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<bool>("schon_offen");
        QTest::addColumn<bool>("offen");
        QTest::newRow("alles erfuellt") << true << true << false << true;
        QTest::newRow("kein Projekt") << false << true << false << false;
        QTest::newRow("Option aus") << true << false << false << false;
        QTest::newRow("schon offen") << true << true << true << true;
    }
    void hauptfenster_vorn_oeffnet_overlay()
    {
        QFETCH(bool, projekt_gewaehlt);
        QFETCH(bool, haken);
        QFETCH(bool, schon_offen);
        QFETCH(bool, offen);
        cmdr(QStringLiteral("Ann"), {QStringLiteral("steel:200")});
        ea::w_aktueller_cmdr_index = 0;
        projekt({QStringLiteral("steel:500")});
        // The main window is never shown. The test sends it the activation event itself, so the
        // result does not depend on the platform's window handling.
        Haupt_fenster haupt;
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        if (projekt_gewaehlt)
            waehle_projekt(f);
        {
            // Ticking the box normally opens the overlay at once, as overlay() shows. With its
            // signals blocked only the state of the box changes, and the opening is left to the
            // main window's event.
            const QSignalBlocker still(f->cb_extra_mat_anzeige());
            f->cb_extra_mat_anzeige()->setChecked(haken);
        }
        // Whatever the window's own activation did so far is undone.
        if (auto* a = Mat_anzeige_kolonisation::wenn_offen(); a && !schon_offen) {
            a->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The guarded pointer turns null if the overlay is deleted, so an overlay that was closed
        // and opened anew would fail the comparison below.
        QPointer<Mat_anzeige_kolonisation> vorher = schon_offen ? Mat_anzeige_kolonisation::instanz() : nullptr;
        // Stopped beforehand, so that a running timer afterwards can only have been started by the
        // activation.
        f->tm_checke_front()->stop();

        QEvent vorn(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&haupt, &vorn);
        QCOMPARE(Mat_anzeige_kolonisation::wenn_offen() != nullptr, offen);
        QCOMPARE(kol::flag_fenster_kolonisation_mat_anz_open, offen);
        // The timer starts only together with a newly opened overlay. In the row "schon offen" the
        // activation leaves things as they are, and the stopped timer stays stopped.
        QCOMPARE(f->tm_checke_front()->isActive(), offen && !schon_offen);
        if (schon_offen)
            QCOMPARE(Mat_anzeige_kolonisation::wenn_offen(), vorher.data());

        // With the colonisation window closed nothing opens.
        schliessen();
        // The choice and the tick were made in the window now closed, so the main window must cope
        // with there being no such window and must not create one.
        QEvent wieder(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&haupt, &wieder);
        QVERIFY(!Mat_anzeige_kolonisation::wenn_offen());
    }

    // The project and carrier of the real journal on the carrier page, and the overlay beside it.
    void journal_bilder()
    {
        auto p = std::make_shared<ed_aktive_kolonisierungen>();
        p->e_aufbau = QStringLiteral("Dodec");
        p->e_system_name = QStringLiteral("Col 285 Sector GF-F b12-5");
        p->e_station_name = QStringLiteral("ColonisationShip");
        p->e_fid = QStringLiteral("F123456789");
        p->e_waren = {QStringLiteral("steel:1")};
        // The project is in the list before the replay, so the journal's events find it there.
        kol::cl_aktive_kolonisationen.append(p);
        journal_abspielen(QStringLiteral("Journal.2025-04-09T133314.01.log"));
        // Both checks are needed before going on: a helper that gave up early leaves no valid
        // commander, and the index is used with at() further down, which does not allow a negative
        // one.
        QVERIFY(ea::w_aktueller_cmdr_index >= 0);
        QVERIFY(ea::w_aktuelle_ladungskpazitaet > 0);
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        waehle_projekt(f);
        // More than one row means at least one good besides the totals row.
        QCOMPARE(fc_liste(f)->rowCount() > 1, true);
        QVERIFY(f->la_anz_freie_fc_kappa()->text().contains(QStringLiteral(" Fl\u00fcge")));
        QCOMPARE(f->la_anz_bel_fc_name()->text(), ea::cl_cmdrs.at(ea::w_aktueller_cmdr_index)->cl_fc_daten->e_name);
        fenster_bild(*f, QStringLiteral("kolonisation_fc_journal.png"));
        f->cb_extra_mat_anzeige()->setChecked(true);
        // Refreshes the overlay for the carrier page before its picture is taken, without waiting
        // for the timer.
        f->tm_checke_front_Action();
        QVERIFY(Mat_anzeige_kolonisation::wenn_offen());
        fenster_bild(*Mat_anzeige_kolonisation::wenn_offen(), QStringLiteral("kolonisation_overlay_journal.png"));
    }
};

// The application object has to exist before any window is made, and the test environment is set
// up before the first test runs. qExec returns the number of failed tests, so the program ends
// with 0 only if none failed.
int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_kolonisation_fc test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kolonisation_fc.moc"
