// The colonisation window offscreen: its 129 controls, how it looks right after opening, the
// catalogue filters, activating a build plan, and the projects the journal's depot and
// contribution events keep (with pictures of every page when KORVANE_BILDER_ORDNER is set).

#include "colonisation/kolonisation_daten_zustand.h"
#include "colonisation/kolonisation.h"
#include "colonisation/kolonisation_katalog_datei.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/kolonisation_zustand.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/ticks_neuberechnung.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "programm/erster_start.h"
#include "programm/journal_ablauf.h"
#include "programm/programm_start.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/fenster_bild.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "colonisation/bau_material_modell.h"
#include "core/aenderungs_meldungen.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace kol = Kolonisation;

namespace {

kolonisations_fenster* oeffnen()
{
    kolonisations_fenster* f = kolonisations_fenster::instanz();
    return f && QTest::qWaitForWindowExposed(f) ? f : nullptr;
}

void schliessen()
{
    if (auto* f = kolonisations_fenster::wenn_offen()) {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void katalog_laden()
{
    QFile datei(testdaten_ordner() + QStringLiteral("kolonisation_materialien.txt"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(QString::fromUtf8(datei.readAll()));
}

QStringList zeilen(listen_feld* l, int spalte = 0)
{
    QStringList t;
    for (int r = 0; r < l->entwurfs_modell()->rowCount(); ++r)
        t << l->entwurfs_modell()->item(r, spalte)->text();
    return t;
}

void klicke(listen_feld* l, int zeile)
{
    l->selectionModel()->select(l->entwurfs_modell()->index(zeile, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A mouse click on row `zeile` of a shown list, with the keys held that the user holds.
void maus_klick(listen_feld* l, int zeile, Qt::KeyboardModifiers tasten = {})
{
    const QRect zelle = l->visualRect(l->model()->index(zeile, 0));
    QVERIFY(zelle.isValid());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, tasten, zelle.center());
}

// A click on the list's heading, as the user makes it.
void ueberschrift_klicken(listen_feld* l)
{
    QHeaderView* kopf = l->header();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(0) + 10, kopf->height() / 2));
}

QString gewaehlt(listen_feld* l)
{
    const QModelIndexList z = l->selectionModel()->selectedRows();
    return z.isEmpty() ? QString() : l->entwurfs_modell()->item(z.first().row())->text();
}

void cmdr(const QString& fid, const QString& name)
{
    auto c = std::make_shared<ed_cmdr>();
    c->e_fid = fid;
    c->name = name;
    Event_auswertung::cl_cmdrs.append(c);
}

// The colonisation lines of one real journal through the program's dispatcher.
void journal_abspielen(const QString& name)
{
    KORVANE_ECHTE_DATEN(journal_ordner(), name);
    QFile datei(journal_ordner() + name);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
    for (qsizetype i = 1; i < events.size(); ++i)
        Event_auswertung::event_auswertung(events.at(i), i, name);
}


std::shared_ptr<ed_aktive_kolonisierungen> projekt(const QString& fid, const QString& aufbau, const QStringList& waren)
{
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    p->e_aufbau = aufbau;
    p->e_system_name = QStringLiteral("Col 285 Sector GF-F b12-5");
    p->e_station_name = QStringLiteral("ColonisationShip");
    p->e_fid = fid;
    p->e_waren = waren;
    kol::cl_aktive_kolonisationen.append(p);
    return p;
}

// The rows' cells of one column of the material list.
QStringList material(kolonisations_fenster* f, int spalte)
{
    QStringList t;
    for (int r = 0; r < f->material_modell()->rowCount(); ++r)
        t << f->material_modell()->index(r, spalte).data().toString();
    return t;
}

// The window with the projects of every commander listed and project row `zeile` shown.
kolonisations_fenster* zeige_projekt(int zeile)
{
    kolonisations_fenster* f = oeffnen();
    if (!f)
        return nullptr;
    f->PU_cmdr_auswahl_kolonisation()->setCurrentIndex(0);
    klicke(f->lb_auswahl_bauvorhaben(), zeile);
    return f;
}

}

class tst_kolonisations_fenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
        zvf::k_txt_tab = QStringLiteral("\t");
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        katalog_laden();
        cmdr(QStringLiteral("F123456789"), QStringLiteral("TEST"));
        cmdr(QStringLiteral("F2"), QStringLiteral("Zweiter"));
        // Amounts are grouped as the user's locale does: a German user's, unless a case says.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanup()
    {
        schliessen();
        QLocale::setDefault(QLocale::system());
    }

    void alle_steuerelemente_da()
    {
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        QCOMPARE(f->bau_fehler(), QString());
        QCOMPARE(f->namen().size(), 129);
        int n = 0;
#define PRUEFE(typ, name)                                                                                    \
    QVERIFY2(f->name() != nullptr, #name);                                                                   \
    QCOMPARE(f->namen().at(n++), QStringLiteral(#name));
        KOLONISATIONS_FENSTER_ELEMENTE(PRUEFE)
#undef PRUEFE
        QVERIFY(kol::flag_fenster_kolonisation_open);
        QCOMPARE(kolonisations_fenster::wenn_offen(), f);
        schliessen();
        QVERIFY(!kol::flag_fenster_kolonisation_open);
        QVERIFY(!kolonisations_fenster::wenn_offen());
    }

    void nach_dem_oeffnen()
    {
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        // No sample of the layout shows.
        const QStringList muster = {"2-1", "-1", "M", "Voraussetzung", "Orbital", "Untitled", "2 Mats ausgew\u00e4hlt",
                                    "Waren mit Menge in t", "Waren im Frachtraum in t:", "00",
                                    "Daten anzeigen f\u00fcr Stationswirtschaft", "Daten anzeigen f\u00fcr Systemswirtschaft",
                                    "25.000t noch 367 Fl\u00fcge"};
        for (const QString& name : f->namen())
            if (auto* l = f->element_als<QLabel>(name); l && l->isVisibleTo(f))
                QVERIFY2(!muster.contains(l->text()), qPrintable(name + u'=' + l->text()));
        QVERIFY(!f->pb_gew_baum_loeschen()->isEnabled());
        QVERIFY(!f->pb_bauplan_aktivieren()->isEnabled());
        QVERIFY(f->cb_akt_baum_zeigen()->isChecked());
        QCOMPARE(f->tp_koloniesierung_pp()->currentIndex(), 0);
        // The catalogue: every filter on "Alle", every build type listed in catalogue order.
        QCOMPARE(zeilen(f->lb_tier()), QStringList({"Alle", "1", "2", "3"}));
        QCOMPARE(zeilen(f->lb_aufbau()), QStringList({"Hermes", "Vulcan", "Dodec", "Tellus", "Aphrodite", "Ares"}));
        QCOMPARE(zeilen(f->lb_ort()), QStringList({"Alle", "Weltraum", "Planet"}));
        QCOMPARE(zeilen(f->lb_typ()).first(), QStringLiteral("Alle"));
        for (listen_feld* l : {f->lb_tier(), f->lb_ort(), f->lb_art(), f->lb_grundtyp(), f->lb_typ()})
            QCOMPARE(l->selectionModel()->selectedRows().first().row(), 0);
        QCOMPARE(f->PU_cmdr_auswahl_kolonisation()->itemText(0), QStringLiteral("Alle Cmdrs"));
        QCOMPARE(f->PU_cmdr_init_baum()->count(), 2);
    }

    // The count of active projects and its caption at the system size and the setting 16, in the
    // light and the dark scheme: the caption as wide as its text plus 3, the count 2 points right
    // of it, when the window opens and after the user has made it wider and taller.
    void anzahl_beschriftung_data()
    {
        QTest::addColumn<qint64>("schrift");
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("Systemfont hell") << qint64(0) << false;
        QTest::newRow("16 hell") << qint64(16) << false;
        QTest::newRow("16 dunkel") << qint64(16) << true;
    }
    void anzahl_beschriftung()
    {
        QFETCH(qint64, schrift);
        QFETCH(bool, dunkel);
        zvf::k_font_size = schrift;
        if (dunkel)
            zvf::lege_farbschema_fest(true, farbe_rgb(40, 40, 40), farbe_rgb(230, 230, 230));
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:100")});
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        QLabel* beschriftung = f->Label8();
        QLabel* anzahl = f->la_anzahl_akt_kolonisation();
        QCOMPARE(beschriftung->text(), QStringLiteral("Anzahl aktiver Stationen im Aufbau"));
        // Places in window coordinates, as the design gives them.
        const auto im_fenster = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
        const auto pruefe = [&] {
            const int breite = beschriftung->fontMetrics().horizontalAdvance(beschriftung->text()) + 3;
            QCOMPARE(im_fenster(beschriftung), QRect(453, 42, breite, 20));
            QCOMPARE(im_fenster(anzahl), QRect(453 + breite + 2, 42, 33, 20));
        };
        pruefe();
        QCOMPARE(anzahl->text(), QStringLiteral("1"));
        const QSize gross = f->size() + QSize(110, 100);
        f->resize(gross);
        QTRY_COMPARE(f->size(), gross);
        // The anchors have moved the help button with the right edge.
        QTRY_COMPARE(im_fenster(f->bb_hile_hf_utab_kolonisattion()).x(), 932 + 110);
        pruefe();
        fenster_bild(*f, QStringLiteral("kolonisation_anzahl_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    // "Art" and "Grundtyp" keep a chosen row: a Ctrl+click on it changes neither the choice nor
    // what "Aufbau" lists. "Stationswirtschaft" can be cleared, and then stands at "Alle" again.
    void strg_klick_auf_gewaehlte_zeile_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("aufbau");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QStringList>("aufbau_danach");
        const QStringList alle = {"Hermes", "Vulcan", "Dodec", "Tellus", "Aphrodite", "Ares"};
        QTest::newRow("Art") << QStringLiteral("lb_art") << QStringLiteral("Siedlung") << QStringList({"Tellus", "Ares"})
                             << QStringLiteral("Siedlung") << QStringList({"Tellus", "Ares"});
        QTest::newRow("Grundtyp") << QStringLiteral("lb_grundtyp") << QStringLiteral("Au\u00dfenposten")
                                  << QStringList({"Hermes", "Vulcan", "Ares"}) << QStringLiteral("Au\u00dfenposten")
                                  << QStringList({"Hermes", "Vulcan", "Ares"});
        QTest::newRow("Stationswirtschaft") << QStringLiteral("lb_typ") << QStringLiteral("Industrial Installation")
                                            << QStringList({"Vulcan", "Aphrodite"}) << QStringLiteral("Alle") << alle;
    }
    void strg_klick_auf_gewaehlte_zeile()
    {
        QFETCH(QString, liste);
        QFETCH(QString, wert);
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        auto* l = f->element_als<listen_feld>(liste);
        QVERIFY(l);
        const int zeile = int(zeilen(l).indexOf(wert));
        QVERIFY(zeile > 0);
        maus_klick(l, zeile);
        QCOMPARE(gewaehlt(l), wert);
        QTEST(zeilen(f->lb_aufbau()), "aufbau");
        maus_klick(l, int(zeilen(l).indexOf(wert)), Qt::ControlModifier);
        QTEST(gewaehlt(l), "danach");
        QTEST(zeilen(f->lb_aufbau()), "aufbau_danach");
        // Another row can still be chosen.
        maus_klick(l, 0);
        QCOMPARE(gewaehlt(l), QStringLiteral("Alle"));
        QCOMPARE(zeilen(f->lb_aufbau()).size(), 6);
    }

    // Without a catalogue (as every user starts) the three narrowing lists open with the single
    // row "Alle", and "Aufbau" keeps its one row "keine Anzeige", so the player sees why it
    // offers nothing; choosing a tier searches, finds nothing and empties "Aufbau", the
    // narrowing lists staying as they were.
    void ohne_katalog()
    {
        zvf::cl_kolonie_grund_daten.clear();
        Kolonisation::setze_daten_zustand_zurueck();
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        const auto pruefe = [f](const QStringList& aufbau) {
            for (listen_feld* l : {f->lb_art(), f->lb_grundtyp(), f->lb_typ(), f->lb_ort()}) {
                QCOMPARE(zeilen(l), QStringList({"Alle"}));
                QCOMPARE(gewaehlt(l), QStringLiteral("Alle"));
            }
            QCOMPARE(zeilen(f->lb_tier()), QStringList({"Alle", "1", "2", "3"}));
            QCOMPARE(zeilen(f->lb_aufbau()), aufbau);
            QVERIFY(f->lb_mat_anz_fuer_ausw()->entwurfs_modell()->rowCount() == 0);
        };
        pruefe({QStringLiteral("keine Anzeige")});
        QCOMPARE(gewaehlt(f->lb_tier()), QStringLiteral("Alle"));
        // Its row names no build type: a click on it shows nothing.
        maus_klick(f->lb_aufbau(), 0);
        QVERIFY(f->lb_mat_anz_fuer_ausw()->entwurfs_modell()->rowCount() == 0);
        QVERIFY(f->la_typ_init()->text().isEmpty());
        fenster_bild(*f, QStringLiteral("kolonisation_ohne_katalog.png"));
        maus_klick(f->lb_tier(), 1);
        QCOMPARE(gewaehlt(f->lb_tier()), QStringLiteral("1"));
        pruefe({});
        maus_klick(f->lb_art(), 0, Qt::ControlModifier);
        pruefe({});
    }

    // A new choice in any filter list builds "Aufbau" anew with no row chosen, also where the
    // build type shown before is still among the results: its data and goods go from the display.
    void filterwechsel_leert_die_anzeige_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("aufbau");
        QTest::newRow("Tier") << QStringLiteral("lb_tier") << QStringLiteral("2") << QStringList({"Dodec", "Tellus"});
        QTest::newRow("Ort") << QStringLiteral("lb_ort") << QStringLiteral("Planet") << QStringList({"Tellus", "Aphrodite", "Ares"});
        QTest::newRow("Art") << QStringLiteral("lb_art") << QStringLiteral("Siedlung") << QStringList({"Tellus", "Ares"});
        QTest::newRow("Grundtyp") << QStringLiteral("lb_grundtyp") << QStringLiteral("Siedlung") << QStringList({"Tellus"});
        QTest::newRow("Stationswirtschaft") << QStringLiteral("lb_typ") << QStringLiteral("Agricultural Installation")
                                            << QStringList({"Tellus"});
        QTest::newRow("Art ohne Tellus") << QStringLiteral("lb_art") << QStringLiteral("Hub") << QStringList({"Aphrodite"});
    }
    void filterwechsel_leert_die_anzeige()
    {
        QFETCH(QString, liste);
        QFETCH(QString, wert);
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        maus_klick(f->lb_aufbau(), 3);
        QCOMPARE(gewaehlt(f->lb_aufbau()), QStringLiteral("Tellus"));
        QCOMPARE(zeilen(f->lb_mat_anz_fuer_ausw()).size(), 7);
        QCOMPARE(f->la_landepad()->text(), QStringLiteral("L"));
        QVERIFY(!f->la_gesamtmenge()->text().isEmpty());

        auto* l = f->element_als<listen_feld>(liste);
        QVERIFY(l);
        const int zeile = int(zeilen(l).indexOf(wert));
        QVERIFY2(zeile > 0, qPrintable(zeilen(l).join(u',')));
        maus_klick(l, zeile);
        QCOMPARE(gewaehlt(l), wert);
        QTEST(zeilen(f->lb_aufbau()), "aufbau");
        QVERIFY(f->lb_aufbau()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(zeilen(f->lb_mat_anz_fuer_ausw()).isEmpty());
        for (QLabel* d : {f->La_kosten(), f->la_stationswirtschaft(), f->la_Systemwirtschaft(), f->la_typ_init(),
                          f->la_belohnung(), f->la_voraussetzung(), f->la_landepad(), f->la_entwicklungsstufe(),
                          f->la_reichtum(), f->la_sicherheit(), f->la_techlevel(), f->la_lebenstandart(), f->la_gesamtmenge()})
            QVERIFY2(d->text().isEmpty(), qPrintable(d->objectName() + u'=' + d->text()));
        // A build type chosen after that is shown again.
        maus_klick(f->lb_aufbau(), 0);
        QCOMPARE(gewaehlt(f->lb_aufbau()), zeilen(f->lb_aufbau()).first());
        QVERIFY(!zeilen(f->lb_mat_anz_fuer_ausw()).isEmpty());
    }

    // Every totals line groups the thousands with the user's own separator: the chosen build
    // type's goods, the project's materials, its carrier page and the overlay that repeats them.
    void summen_im_gebietsschema_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("projekt");
        QTest::newRow("deutsch") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("7 Waren mit Menge in t: 9.440")
                                 << QStringLiteral("2 Waren mit Menge in t: 12.345");
        QTest::newRow("englisch") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringLiteral("7 Waren mit Menge in t: 9,440") << QStringLiteral("2 Waren mit Menge in t: 12,345");
    }
    void summen_im_gebietsschema()
    {
        QFETCH(QLocale, sprache);
        QLocale::setDefault(sprache);
        Event_auswertung::w_aktuelle_ladungskpazitaet = 0;
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:12000"), QStringLiteral("water:345")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QTEST(f->la_bau_gesamtmenge()->text(), "projekt");
        QTEST(f->la_bau_gesamtmenge_FC_beladung()->text(), "projekt");
        f->cb_extra_mat_anzeige()->setChecked(true);
        Mat_anzeige_kolonisation* a = Mat_anzeige_kolonisation::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(a));
        a->lb_aufdatieren();
        QTEST(a->la_gesamtmenge()->text(), "projekt");
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        a->lb_aufdatieren();
        QTEST(a->la_gesamtmenge()->text(), "projekt");
        a->close();

        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        maus_klick(f->lb_aufbau(), 3); // Tellus
        QTEST(f->la_gesamtmenge()->text(), "plan");
    }

    // The sums of amounts that come from outside stay at the 64-bit limit instead of wrapping
    // round: the goods of a build type of the catalogue file, and the hold the game's cargo line
    // reports beside the carrier's loading.
    void summen_an_der_grenze()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QFile datei(testdaten_ordner() + QStringLiteral("kolonisation_materialien.txt"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString kopf = QString::fromUtf8(datei.readLine()).trimmed();
        const QStringList spalten = kopf.split(u'\t');
        QStringList zeile(spalten.size());
        const QStringList werte = {QStringLiteral("1"), QStringLiteral("Weltraum"), QStringLiteral("Außenposten"),
                                   QStringLiteral("Außenposten"), QStringLiteral("Zivil"), QStringLiteral("Riesig")};
        for (qsizetype i = 0; i < werte.size(); ++i)
            zeile[i] = werte.at(i);
        zeile[spalten.indexOf(QStringLiteral("steel"))] = QStringLiteral("5000000000000000000");
        zeile[spalten.indexOf(QStringLiteral("water"))] = QStringLiteral("5000000000000000000");
        Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(kopf + u'\n' + zeile.join(u'\t') + u'\n');

        Event_auswertung::w_aktueller_cmdr_index = 0;
        Event_auswertung::w_aktuelle_ladungskpazitaet = 720;
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:10"), QStringLiteral("water:10")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(
            "{ \"timestamp\":\"2025-04-09T12:00:00Z\", \"event\":\"Cargo\", \"Vessel\":\"Ship\", \"Count\":720, "
            "\"Inventory\":[ { \"Name\":\"steel\", \"Count\":5000000000000000000, \"Stolen\":0 }, "
            "{ \"Name\":\"water\", \"Count\":5000000000000000000, \"Stolen\":0 } ] }\n");
        QCOMPARE(events.size(), 2);
        Event_auswertung::event_auswertung(events.at(1), 1, QStringLiteral("Journal.2025-04-09T120000.01.log"));
        QStandardItemModel* fc = f->lb_mat_anz_FC_beladung()->entwurfs_modell();
        QCOMPARE(fc->rowCount(), 3);
        QCOMPARE(fc->item(0, 4)->text(), QStringLiteral("5000000000000000000"));
        QCOMPARE(fc->item(2, 0)->text(), QStringLiteral("Gesamtmengen"));
        QCOMPARE(fc->item(2, 4)->text(), QStringLiteral("9223372036854775807"));

        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        const int riesig = zeilen(f->lb_aufbau()).indexOf(QStringLiteral("Riesig"));
        QVERIFY(riesig >= 0);
        maus_klick(f->lb_aufbau(), riesig);
        QCOMPARE(f->la_gesamtmenge()->text(), QStringLiteral("2 Waren mit Menge in t: 9,223,372,036,854,775,807"));
    }

    // However wide the window is made, the catalogue and its build list stop at the data
    // display's left edge, while the display takes the width; taller, all three grow downwards.
    void katalog_bleibt_vor_der_anzeige_data()
    {
        QTest::addColumn<int>("breiter");
        QTest::addColumn<int>("hoeher");
        QTest::newRow("Entwurf") << 0 << 0;
        QTest::newRow("breiter") << 60 << 0;
        QTest::newRow("ganz breit und hoeher") << 110 << 80;
    }
    void katalog_bleibt_vor_der_anzeige()
    {
        QFETCH(int, breiter);
        QFETCH(int, hoeher);
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        const QSize groesse(970 + breiter, 590 + hoeher);
        f->resize(groesse);
        QTRY_COMPARE(f->size(), groesse);
        const auto im_fenster = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
        QTRY_COMPARE(im_fenster(f->GroupBox2()), QRect(366, 37, 591 + breiter, 521 + hoeher));
        QCOMPARE(im_fenster(f->GroupBox1()), QRect(14, 37, 358, 521 + hoeher));
        QCOMPARE(im_fenster(f->lb_aufbau()), QRect(215, 64, 137, 484 + hoeher));
        QCOMPARE(im_fenster(f->lb_art()), QRect(34, 163, 169, 119));
        fenster_bild(*f, QStringLiteral("kolonisation_katalog_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        // Back to the design size, the same places.
        f->resize(970, 590);
        QTRY_COMPARE(im_fenster(f->GroupBox1()), QRect(14, 37, 358, 521));
        QCOMPARE(im_fenster(f->lb_aufbau()), QRect(215, 64, 137, 484));
    }

    // The plan's goods show a selected row like any other: no highlight in the cell's colour.
    void plan_waren_ohne_hervorhebung()
    {
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        klicke(f->lb_aufbau(), 3); // Tellus
        listen_feld* plan = f->lb_mat_anz_fuer_ausw();
        QVERIFY(plan->model()->rowCount() >= 2);
        maus_klick(plan, 1);
        QCOMPARE(plan->selectionModel()->selectedRows().size(), 1);
        QCoreApplication::processEvents();
        const QImage bild = plan->viewport()->grab().toImage();
        // A spot of the wide name column to the right of the short names.
        const auto farbe = [&](int zeile) {
            const QRect zelle = plan->visualRect(plan->model()->index(zeile, 0));
            return bild.pixelColor(zelle.right() - 4, zelle.center().y());
        };
        QCOMPARE(farbe(1), QColor(255, 255, 255));
        QCOMPARE(farbe(1), farbe(0));
    }

    void filter_ohne_sperrzeit()
    {
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        // Tier 1, then at once (no 500 ms wait) a base type: both clicks count.
        klicke(f->lb_tier(), 1);
        QCOMPARE(zeilen(f->lb_aufbau()), QStringList({"Hermes", "Vulcan", "Ares"}));
        const int aussenposten = int(zeilen(f->lb_grundtyp()).indexOf(QStringLiteral("Au\u00dfenposten")));
        QVERIFY(aussenposten > 0);
        klicke(f->lb_typ(), int(zeilen(f->lb_typ()).indexOf(QStringLiteral("Industrial Installation"))));
        QCOMPARE(zeilen(f->lb_aufbau()), QStringList({"Vulcan"}));
        // A location resets the three narrowing lists.
        klicke(f->lb_ort(), 2);
        QCOMPARE(f->lb_typ()->selectionModel()->selectedRows().first().row(), 0);
        QCOMPARE(zeilen(f->lb_aufbau()), QStringList({"Ares"}));
    }

    // A heading click sorts a catalogue list ascending, the next one descending; the three
    // narrowing lists keep "Alle" on top, the others sort it like any other text.
    void katalog_nach_ueberschrift_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("aufsteigend");
        QTest::addColumn<QStringList>("absteigend");
        QTest::newRow("art") << QStringLiteral("lb_art")
                             << QStringList({"Alle", "Au\u00dfenposten", "Hub", "Siedlung", "Sternenhafen"})
                             << QStringList({"Alle", "Sternenhafen", "Siedlung", "Hub", "Au\u00dfenposten"});
        QTest::newRow("grundtyp") << QStringLiteral("lb_grundtyp")
                                  << QStringList({"Alle", "Au\u00dfenposten", "Planetenhafen", "Siedlung", "Sternenhafen"})
                                  << QStringList({"Alle", "Sternenhafen", "Siedlung", "Planetenhafen", "Au\u00dfenposten"});
        QTest::newRow("typ") << QStringLiteral("lb_typ")
                             << QStringList({"Alle", "Agricultural Installation", "Comms Installation", "Industrial Installation",
                                             "Pirate Installation", "Satellite Installation"})
                             << QStringList({"Alle", "Satellite Installation", "Pirate Installation", "Industrial Installation",
                                             "Comms Installation", "Agricultural Installation"});
        QTest::newRow("ort") << QStringLiteral("lb_ort") << QStringList({"Alle", "Planet", "Weltraum"})
                             << QStringList({"Weltraum", "Planet", "Alle"});
        QTest::newRow("tier") << QStringLiteral("lb_tier") << QStringList({"1", "2", "3", "Alle"})
                              << QStringList({"Alle", "3", "2", "1"});
        QTest::newRow("aufbau") << QStringLiteral("lb_aufbau")
                                << QStringList({"Aphrodite", "Ares", "Dodec", "Hermes", "Tellus", "Vulcan"})
                                << QStringList({"Vulcan", "Tellus", "Hermes", "Dodec", "Ares", "Aphrodite"});
    }
    void katalog_nach_ueberschrift()
    {
        QFETCH(QString, liste);
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        auto* l = f->element_als<listen_feld>(liste);
        QVERIFY(l);
        const QString vorher = gewaehlt(l);
        const QStringList aufbau = zeilen(f->lb_aufbau());
        ueberschrift_klicken(l);
        QTEST(zeilen(l), "aufsteigend");
        QCOMPARE(l->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        ueberschrift_klicken(l);
        QTEST(zeilen(l), "absteigend");
        QCOMPARE(l->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The chosen row stays chosen, and sorting is no new choice: no search runs.
        QCOMPARE(gewaehlt(l), vorher);
        if (l != f->lb_aufbau())
            QCOMPARE(zeilen(f->lb_aufbau()), aufbau);
    }

    // Sorted rows keep their values: a click on a moved row filters by that row's value. The
    // refill after the search brings the rows back in their own order, with no sort shown.
    void katalog_sortiert_filtern()
    {
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        ueberschrift_klicken(f->lb_typ());
        ueberschrift_klicken(f->lb_typ());
        QCOMPARE(zeilen(f->lb_typ()).at(3), QStringLiteral("Industrial Installation"));
        klicke(f->lb_typ(), 3);
        QCOMPARE(zeilen(f->lb_aufbau()), QStringList({"Vulcan", "Aphrodite"}));
        QCOMPARE(gewaehlt(f->lb_typ()), QStringLiteral("Industrial Installation"));
        QCOMPARE(zeilen(f->lb_typ()).at(1), QStringLiteral("Satellite Installation"));
        QVERIFY(!f->lb_typ()->header()->isSortIndicatorShown());
        // The next click sorts ascending again.
        ueberschrift_klicken(f->lb_typ());
        QCOMPARE(zeilen(f->lb_typ()).at(1), QStringLiteral("Agricultural Installation"));
        fenster_bild(*f, QStringLiteral("kolonisation_katalog_sortiert.png"));
    }

    void bauplan_aktivieren()
    {
        AufzeichnendeDienste dienste;
        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        klicke(f->lb_aufbau(), 3); // Tellus
        QCOMPARE(zeilen(f->lb_mat_anz_fuer_ausw(), 1).size(), 7);
        QCOMPARE(f->la_landepad()->text(), QStringLiteral("L"));
        QCOMPARE(f->La_kosten()->text(), QStringLiteral("1-1"));
        f->tf_kol_system()->setText(QStringLiteral("Ab"));
        QVERIFY(!f->pb_bauplan_aktivieren()->isEnabled());
        f->tf_kol_system()->setText(QStringLiteral("Abc"));
        QVERIFY(f->pb_bauplan_aktivieren()->isEnabled());
        f->PU_cmdr_init_baum()->setCurrentIndex(1);
        f->pb_bauplan_aktivieren()->click();
        QCOMPARE(kol::cl_aktive_kolonisationen.size(), 1);
        const auto& p = *kol::cl_aktive_kolonisationen.first();
        QCOMPARE(p.e_station_name, QStringLiteral("ColonisationShip"));
        QCOMPARE(p.e_fid, QStringLiteral("F2"));
        QCOMPARE(p.e_aufbau, QStringLiteral("Tellus"));
        QVERIFY(f->lb_aufbau()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(zeilen(f->lb_mat_anz_fuer_ausw()).isEmpty());
        QVERIFY(!f->pb_bauplan_aktivieren()->isEnabled());
        QCOMPARE(f->la_anzahl_akt_kolonisation()->text(), QStringLiteral("1"));
        // Without a commander to build for: a message, no project.
        f->PU_cmdr_init_baum()->clear();
        klicke(f->lb_aufbau(), 0);
        f->tf_kol_system()->setText(QStringLiteral("Abc"));
        f->pb_bauplan_aktivieren()->click();
        QCOMPARE(kol::cl_aktive_kolonisationen.size(), 1);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
    }

    // Still docked, the market's marks outlive what empties the market text: a start, and after
    // it "Alle Ticks neu berechnen", which replays the week's journals. The game's Market.json
    // brings the market back when it is the market of the station the commander is docked at;
    // another station's, or one of the same name in another system, marks nothing.
    void markt_marken_nach_start_und_neuberechnung_data()
    {
        QTest::addColumn<QString>("dock");
        QTest::addColumn<QString>("dock_typ");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("markiert");
        QTest::newRow("diese Station") << "Metcalf Ring" << "Coriolis" << "Metcalf Ring" << "Duwali" << true;
        QTest::newRow("dieser Carrier") << "H3X-8QN" << "FleetCarrier" << "H3X-8QN" << "Duwali" << true;
        QTest::newRow("andere Station") << "Metcalf Ring" << "Coriolis" << "Haxel Port" << "Duwali" << false;
        QTest::newRow("gleicher Name, anderes System") << "Metcalf Ring" << "Coriolis" << "Metcalf Ring" << "Sol" << false;
    }
    void markt_marken_nach_start_und_neuberechnung()
    {
        QFETCH(QString, dock);
        QFETCH(QString, dock_typ);
        QFETCH(QString, station);
        QFETCH(QString, system);
        QFETCH(bool, markiert);
        // A carrier's station is known by its kind and callsign, its market file by the callsign.
        const QString dock_station = dock_typ == QLatin1String("FleetCarrier") ? QStringLiteral("Fleetcarrier ") + dock : dock;
        TestUhr uhr(QStringLiteral("2026-12-28 10:30:00"));
        TestOrdner o;
        o.schreibe(QStringLiteral("Journal.2026-12-28T100000.01.log"),
                   QByteArray("{ \"timestamp\":\"2026-12-28T10:00:00Z\", \"event\":\"Fileheader\", \"part\":1, \"language\":\"English/UK\", "
                   "\"Odyssey\":true, \"gameversion\":\"4.0.0.1904\", \"build\":\"r308767/r0 \" }\r\n"
                   "{ \"timestamp\":\"2026-12-28T10:00:05Z\", \"event\":\"Commander\", \"FID\":\"F123456789\", \"Name\":\"TEST\" }\r\n"
                   "{ \"timestamp\":\"2026-12-28T10:00:20Z\", \"event\":\"Location\", \"DistFromStarLS\":11.07, \"Docked\":true, "
                   "\"StationName\":\"%1\", \"StationType\":\"%2\", \"MarketID\":3226858240, "
                   "\"StationFaction\":{ \"Name\":\"Dingos of Duwali\" }, \"Taxi\":false, \"Multicrew\":false, "
                   "\"StarSystem\":\"Duwali\", \"SystemAddress\":3107442365130, \"StarPos\":[-21.15625,-55.12500,-82.40625], "
                   "\"SystemAllegiance\":\"Independent\", \"SystemFaction\":{ \"Name\":\"Dingos of Duwali\" }, "
                   "\"Population\":2343441, \"Body\":\"Metcalf Ring\", \"BodyID\":26, \"BodyType\":\"Station\" }\r\n"
                   "{ \"timestamp\":\"2026-12-28T10:01:00Z\", \"event\":\"Market\", \"MarketID\":3226858240, "
                   "\"StationName\":\"%1\", \"StationType\":\"%2\", \"StarSystem\":\"Duwali\" }\r\n")
                       .replace("%1", dock.toUtf8())
                       .replace("%2", dock_typ.toUtf8()));
        o.schreibe(QStringLiteral("Market.json"),
                   QStringLiteral("{ \"timestamp\":\"2026-12-28T10:01:00Z\", \"event\":\"Market\", \"MarketID\":3226858240, "
                                  "\"StationName\":\"%1\", \"StationType\":\"%3\", \"StarSystem\":\"%2\", \"Items\":[ "
                                  "{ \"id\":128049204, \"Name\":\"$steel_name;\", \"Name_Localised\":\"Steel\", \"BuyPrice\":4313, "
                                  "\"Stock\":5000, \"Demand\":0 }, { \"id\":128049205, \"Name\":\"$aluminium_name;\", "
                                  "\"Name_Localised\":\"Aluminium\", \"BuyPrice\":0, \"Stock\":0, \"Demand\":900 } ] }\r\n")
                       .arg(station, system, dock_typ)
                       .toUtf8());
        Datei_ein_und_ausgabe::e_gamefolder_pfad = o.pfad();
        Grund_funktionen::e_datei_trenner = QStringLiteral("/");
        Grund_funktionen::e_vor_sieben_tagen = QStringLiteral("261221");
        Grund_funktionen::e_aktuelles_datei_datum = QStringLiteral("261228");
        zvf::w_datumzeit_vor_sieben_tagen = 20261221000000;
        zvf::flag_erster_start = false;
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:1441"), QStringLiteral("aluminium:1440")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QCOMPARE(material(f, 0), QStringList({"aluminium", "steel"}));
        const QStringList erwartet = markiert ? QStringList({"aluminium", "steel (5000)"}) : QStringList({"aluminium", "steel"});

        Grund_funktionen::Starte_datei_ueberwachung();
        QCOMPARE(Event_auswertung::e_aktuelle_station, dock_station);
        QCOMPARE(material(f, 0), erwartet);
        QCOMPARE(f->material_modell()->index(1, 0).data(bau_material_modell::fett_rolle).toBool(), markiert);

        Ticks_neuberechnung::ticks_neu_berechnen(true);
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(Event_auswertung::e_aktuelle_station, dock_station);
        QCOMPARE(material(f, 0), erwartet);
        QCOMPARE(f->material_modell()->index(1, 0).data(bau_material_modell::fett_rolle).toBool(), markiert);

        // A start that finds every line read before knows no place until the first periodic run
        // takes it from the newest journal's record.
        Event_auswertung::loesche_zusatzdaten(true);
        Periodische_auswertung::e_angez_cmdr.clear();
        QCOMPARE(material(f, 0), QStringList({"aluminium", "steel"}));
        Periodische_auswertung::lauf(1000000);
        QCOMPARE(Event_auswertung::e_aktuelle_station, dock_station);
        QCOMPARE(material(f, 0), erwartet);
    }

    // Flights at the ship's capacity, the totals line and the hold beside each good.
    void materialien_mit_ladung()
    {
        Event_auswertung::w_aktuelle_ladungskpazitaet = 720;
        Event_auswertung::w_aktueller_cmdr_index = 0;
        Event_auswertung::cl_cmdrs.first()->e_ship_cargo = QStringLiteral("Gesamt:415\tsteel:400\tsteel:15");
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"),
                {QStringLiteral("steel:1441"), QStringLiteral("copper:0"), QStringLiteral("aluminium:1440")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QCOMPARE(material(f, 0), QStringList({"aluminium", "copper", "steel"}));
        QCOMPARE(material(f, 3), QStringList({"2", "0", "3"}));
        QCOMPARE(material(f, 2), QStringList({"", "", "415"}));
        // Sorted by the hold, descending, the order holds over a refill, whose hold figures
        // come after its rows.
        QHeaderView* kopf = f->lb_mat_anz_fuer_baudaten()->header();
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(2) + 5, kopf->height() / 2));
        QCOMPARE(material(f, 0), QStringList({"steel", "aluminium", "copper"}));
        f->belege_baumaterial_fuer_ausgew_baum(0);
        QCOMPARE(material(f, 0), QStringList({"steel", "aluminium", "copper"}));
        emit kopf->sectionClicked(0);
        QCOMPARE(material(f, 0), QStringList({"aluminium", "copper", "steel"}));
        QCOMPARE(f->la_bau_gesamtmenge()->text(), QStringLiteral("3 Waren mit Menge in t: 2.881 noch 5 Fl\u00fcge"));
        QCOMPARE(f->la_gel_waren_gesamtmenge()->text(), QStringLiteral("1 ben\u00f6tigte Waren im Frachtraum in t: 415"));
        // The carrier list: the same goods, the totals row with the hold.
        QStandardItemModel* fc = f->lb_mat_anz_FC_beladung()->entwurfs_modell();
        QCOMPARE(fc->rowCount(), 4);
        QCOMPARE(fc->item(3, 0)->text(), QStringLiteral("Gesamtmengen"));
        QCOMPARE(fc->item(3, 1)->text(), QStringLiteral("2881"));
        QCOMPARE(fc->item(3, 4)->text(), QStringLiteral("415"));

        // A cargo event older than the one shown leaves the column alone; one of another
        // commander's time does not hold this commander back.
        f->belege_mit_aktueller_beladung(20250409120000);
        Event_auswertung::cl_cmdrs.first()->e_ship_cargo = QStringLiteral("Gesamt:10\tsteel:10");
        f->belege_mit_aktueller_beladung(20250409110000);
        QCOMPARE(material(f, 2), QStringList({"", "", "415"}));
        QVERIFY(Kolonisation::ladung_zeit_aktuell(QStringLiteral("F2"), 20250409110000));
        f->belege_mit_aktueller_beladung(0);
        QCOMPARE(material(f, 2), QStringList({"", "", "10"}));

        // What the docked market sells is marked in both lists; not when it is the loaded
        // carrier's own market, and no longer after undocking.
        Event_auswertung::e_aktueller_market = QStringLiteral(
            "{ Items:[ { Name:$steel_name;, Stock:2500, Demand:0 }, { Name:$copper_name;, Stock:0, Demand:300 } ] }");
        Event_auswertung::e_aktuelle_markt_id = QStringLiteral("3700000001");
        f->w_cmdr_index_angez_fc_beladung = 0;
        Event_auswertung::cl_cmdrs.first()->cl_fc_daten->id = 3700000001;
        f->market_inhalt_kennzeichen();
        QCOMPARE(material(f, 0), QStringList({"aluminium", "copper", "steel (2500)"}));
        QVERIFY(f->material_modell()->index(2, 0).data(bau_material_modell::fett_rolle).toBool());
        QCOMPARE(fc->item(2, 0)->text(), QStringLiteral("steel"));
        Event_auswertung::cl_cmdrs.first()->cl_fc_daten->id = 3700000002;
        f->market_inhalt_kennzeichen();
        QCOMPARE(fc->item(2, 0)->text(), QStringLiteral("steel (2500)"));
        QVERIFY(fc->item(2, 0)->font().bold());
        // The totals row keeps its name and the bold cells the carrier plan gave it.
        QVERIFY(fc->item(3, 0)->font().bold() && fc->item(3, 0)->text() == QStringLiteral("Gesamtmengen"));
        Event_auswertung::e_aktueller_market.clear();
        emit aenderungs_meldungen::kolonisation().market_kennzeichnen();
        QCOMPARE(material(f, 0), QStringList({"aluminium", "copper", "steel"}));
        QCOMPARE(fc->item(2, 0)->text(), QStringLiteral("steel"));
        QVERIFY(!fc->item(2, 0)->font().bold());
    }

    // The project's location at the fonts the windows take, at their scale: whole where it fits
    // its label, else ending in ".." after the letters that fit, never cut through a letter.
    void standort_ganz_oder_mit_punkten_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("12") << 9 << 12;
        QTest::newRow("16") << 9 << 16;
        QTest::newRow("desktop 12") << 12 << 0;
    }
    void standort_ganz_oder_mit_punkten()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        const schrift_auf_zeit schrift(desktop, einstellung);
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:100")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        const QString ort = zvf::cl_kolonie_grund_daten.at(kol::suche_index_für_aufbau(QStringLiteral("Dodec")))->e_ort;
        QVERIFY(!ort.isEmpty());
        auto* l = qobject_cast<punkte_label*>(f->la_standort());
        QVERIFY(l);
        QCOMPARE(l->text(), ort);
        const QString gezeigt = l->gezeigter_text();
        const int platz = l->contentsRect().width();
        QVERIFY2(l->fontMetrics().horizontalAdvance(gezeigt) <= platz, qPrintable(gezeigt));
        if (gezeigt != ort) {
            QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && ort.startsWith(gezeigt.chopped(2)), qPrintable(gezeigt));
            QVERIFY(l->fontMetrics().horizontalAdvance(ort) > platz);
        }
        schliessen();
    }

    // A proposed owner belongs to its project; an unknown build type shows no other project's values.
    void projektwechsel_vergisst_vorschlaege()
    {
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:500")});
        projekt(QStringLiteral("F123456789"), QStringLiteral("Unbekannt"), {QStringLiteral("copper:300")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QCOMPARE(f->la_bau_landepad()->text(), QStringLiteral("L"));
        QVERIFY(!f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        f->PU_cmdr_akt_baumassnahme()->setCurrentIndex(1);
        QCOMPARE(f->e_neue_cmdr_id, QStringLiteral("F2"));
        QVERIFY(f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        QCOMPARE(kol::cl_aktive_kolonisationen.at(0)->e_fid, QStringLiteral("F123456789"));
        f->e_market_id_zwi = QStringLiteral("3700000000");

        klicke(f->lb_auswahl_bauvorhaben(), 1);
        QCOMPARE(f->index_ausgew_baumassnahme, qint64(1));
        QCOMPARE(f->e_neue_cmdr_id, QString());
        QCOMPARE(f->e_market_id_zwi, QString());
        QVERIFY(!f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        QCOMPARE(f->la_bau_aufbau()->text(), QStringLiteral("Unbekannt"));
        for (QLabel* l : {f->la_bau_landepad(), f->la_bau_kosten(), f->la_bau_typ(), f->la_bau_sicherheit()})
            QCOMPARE(l->text(), QString());
    }

    // With the filter on, an apply keeps the goods the filter hides.
    void filter_und_uebernehmen()
    {
        const auto p = projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"),
                               {QStringLiteral("aluminium:100"), QStringLiteral("copper:200"), QStringLiteral("steel:300")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QVERIFY(!f->cb_ausgew_mats_zeigen()->isEnabled());
        f->lb_mat_anz_fuer_baudaten()->selectionModel()->select(f->lb_mat_anz_fuer_baudaten()->model()->index(2, 0),
                                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(f->cb_ausgew_mats_zeigen()->isEnabled());
        f->cb_ausgew_mats_zeigen()->setChecked(true);
        QCOMPARE(f->e_ausgew_mats, QStringLiteral(";steel;"));
        QCOMPARE(f->la_anz_ausgew_mats()->text(), QStringLiteral("1 Mats ausgew\u00e4hlt"));
        QCOMPARE(material(f, 0), QStringList({"steel"}));
        QVERIFY(f->la_bau_gesamtmenge()->text().startsWith(QStringLiteral("1 von 3 Waren mit Menge in t: 300")));

        QVERIFY(f->material_modell()->setData(f->material_modell()->index(0, 1), QStringLiteral("007")));
        QVERIFY(f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        f->pb_aenderung_uebernehmen_akt_baum()->click();
        QCOMPARE(p->e_waren, QStringList({"aluminium:100", "copper:200", "steel:007"}));
        QVERIFY(!f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());

        // Unticked: every good again.
        f->cb_ausgew_mats_zeigen()->setChecked(false);
        QCOMPARE(f->e_ausgew_mats, QString());
        QCOMPARE(material(f, 0).size(), 3);
        QVERIFY(!f->cb_ausgew_mats_zeigen()->isEnabled());
    }

    // A depot event while the user edits: the edits stay laid over the new goods.
    void auffrischen_behaelt_aenderungen()
    {
        const auto p = projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"),
                               {QStringLiteral("aluminium:100"), QStringLiteral("copper:200"), QStringLiteral("steel:300")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QVERIFY(f->material_modell()->setData(f->material_modell()->index(2, 1), QStringLiteral("250")));
        f->lb_mat_anz_fuer_baudaten()->selectionModel()->select(f->lb_mat_anz_fuer_baudaten()->model()->index(0, 0),
                                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        f->pb_ausgew_mat_loeschen()->click();
        QCOMPARE(material(f, 0), QStringList({"copper", "steel"}));

        p->e_waren = {QStringLiteral("aluminium:90"), QStringLiteral("copper:150"), QStringLiteral("steel:280")};
        emit aenderungs_meldungen::kolonisation().projekt_geaendert(0);
        QCOMPARE(material(f, 0), QStringList({"copper", "steel"}));
        QCOMPARE(material(f, 1), QStringList({"150", "250"}));
        QVERIFY(f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        QVERIFY(zeilen(f->lb_auswahl_material()).contains(QStringLiteral("aluminium")));

        // Discarding shows the project as stored.
        f->pb_aenderung_verwerfen_akt_baum()->click();
        QCOMPARE(material(f, 1), QStringList({"90", "150", "280"}));
        QVERIFY(!f->pb_aenderung_verwerfen_akt_baum()->isEnabled());
    }

    // The amount cells take digits; Return moves on to the next row's amount.
    void mengen_editor()
    {
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"),
                {QStringLiteral("aluminium:100"), QStringLiteral("copper:200"), QStringLiteral("steel:300")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        listen_feld* liste = f->lb_mat_anz_fuer_baudaten();
        const QModelIndex zelle = liste->model()->index(0, 1);
        liste->setCurrentIndex(zelle);
        liste->edit(zelle);
        auto* editor = liste->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("a-4,2"));
        QCOMPARE(editor->text(), QStringLiteral("42"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(material(f, 1).first(), QStringLiteral("42"));
        QVERIFY(f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        QTRY_COMPARE(liste->currentIndex().row(), 1);
        QTRY_VERIFY(liste->viewport()->findChild<QLineEdit*>());

        // A press on the filter's caption ticks the box once.
        liste->selectionModel()->select(f->lb_mat_anz_fuer_baudaten()->model()->index(2, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::mouseClick(f->cb_ausgew_mats_zeigen_tx(), Qt::LeftButton);
        QVERIFY(f->cb_ausgew_mats_zeigen()->isChecked());
        QCOMPARE(f->e_ausgew_mats, QStringLiteral(";steel;"));
    }

    // Typing in an amount makes the change pending at once, before the cell takes the text, and
    // also when the text ends as it was: Return then stores nothing new and both stay enabled.
    void mengen_tippen_meldet_aenderung_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("neue Menge") << QStringLiteral("7") << QStringLiteral("7");
        QTest::newRow("dieselbe Menge") << QStringLiteral("100") << QStringLiteral("100");
    }
    void mengen_tippen_meldet_aenderung()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("aluminium:100"), QStringLiteral("copper:200")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QVERIFY(!f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        listen_feld* liste = f->lb_mat_anz_fuer_baudaten();
        const QModelIndex zelle = liste->model()->index(0, 1);
        QCOMPARE(zelle.data().toString(), QStringLiteral("100"));
        liste->setCurrentIndex(zelle);
        liste->edit(zelle);
        auto* editor = liste->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, getippt);
        QCOMPARE(editor->text(), getippt);
        QCOMPARE(zelle.data().toString(), QStringLiteral("100"));
        QVERIFY(f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        QVERIFY(f->pb_aenderung_verwerfen_akt_baum()->isEnabled());
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(material(f, 1).first(), gespeichert);
        QVERIFY(f->pb_aenderung_uebernehmen_akt_baum()->isEnabled());
        QVERIFY(f->pb_aenderung_verwerfen_akt_baum()->isEnabled());
    }

    // Two selected projects: one row per good, amounts added, nothing editable.
    void summierte_projekte()
    {
        Event_auswertung::w_aktuelle_ladungskpazitaet = 0;
        // A commander with a carrier, so the carrier plan writes the totals row from the goods.
        Event_auswertung::w_aktueller_cmdr_index = 0;
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("Steel:500"), QStringLiteral("water:10")});
        projekt(QStringLiteral("F2"), QStringLiteral("Tellus"), {QStringLiteral("steel:200"), QStringLiteral("copper:30")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        QVERIFY(f->material_modell()->editierbar());
        f->lb_auswahl_bauvorhaben()->selectionModel()->select(f->lb_auswahl_bauvorhaben()->entwurfs_modell()->index(1, 0),
                                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(f->index_ausgew_baumassnahme, qint64(-1));
        QCOMPARE(material(f, 0), QStringList({"Steel", "copper", "water"}));
        QCOMPARE(material(f, 1), QStringList({"700", "30", "10"}));
        QCOMPARE(material(f, 3), QStringList({" ? ", " ? ", " ? "}));
        QVERIFY(!f->material_modell()->editierbar());
        QVERIFY(!f->tf_bau_system()->isEnabled());
        QVERIFY(!f->lb_auswahl_material()->isEnabled());
        QCOMPARE(f->la_bau_gesamtmenge()->text(), QStringLiteral("3 Waren mit Menge in t: 740"));
        QStandardItemModel* fc = f->lb_mat_anz_FC_beladung()->entwurfs_modell();
        QCOMPARE(fc->item(3, 1)->text(), QStringLiteral("740"));
        QVERIFY(fc->item(3, 0)->font().bold());
        // The projects' own lists stay as they were.
        QCOMPARE(kol::cl_aktive_kolonisationen.at(0)->e_waren, QStringList({"Steel:500", "water:10"}));

        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (!ordner.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(f->grab().save(QDir(ordner).filePath(QStringLiteral("kolonisation_summe.png"))));
        }
    }

    void loeschen_fragt_zuerst()
    {
        AufzeichnendeDienste dienste;
        projekt(QStringLiteral("F123456789"), QStringLiteral("Dodec"), {QStringLiteral("steel:500")});
        projekt(QStringLiteral("F123456789"), QStringLiteral("Tellus"), {QStringLiteral("copper:300")});
        kolonisations_fenster* f = zeige_projekt(0);
        QVERIFY(f);
        dienste.antworte(QStringLiteral("frage_ja_nein"), false);
        f->pb_gew_baum_loeschen()->click();
        QCOMPARE(kol::cl_aktive_kolonisationen.size(), 2);
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        f->pb_gew_baum_loeschen()->click();
        QCOMPARE(kol::cl_aktive_kolonisationen.size(), 1);
        QCOMPARE(kol::cl_aktive_kolonisationen.first()->e_aufbau, QStringLiteral("Tellus"));
        QCOMPARE(zeilen(f->lb_auswahl_bauvorhaben()).size(), 1);
        QVERIFY(f->lb_auswahl_bauvorhaben()->selectionModel()->selectedRows().isEmpty());
    }

    // The project at the colonisation ship of the real journal, kept by its depot and
    // contribution events, shown on the projects page; pictures of every page.
    // Docked at the colonisation ship (the journal's own line), "akt. Position des Cmdr
    // übernehmen" names the station as the game shows it, not by its key; the project activated
    // with it is the ship's, which the depot's lines find.
    void station_wie_im_spiel()
    {
        const QString name = QStringLiteral("Journal.2025-04-09T133314.01.log");
        KORVANE_ECHTE_DATEN(journal_ordner(), name);
        QFile datei(journal_ordner() + name);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
        qsizetype bis = 1;
        while (bis < events.size()
               && !(events.at(bis).contains(u"event:Docked,") && events.at(bis).contains(u"ColonisationShip")))
            ++bis;
        QVERIFY2(bis < events.size(), "kein Andocken am Kolonisationsschiff im Journal");
        for (qsizetype i = 1; i <= bis; ++i)
            Event_auswertung::event_auswertung(events.at(i), i, name);
        QCOMPARE(Event_auswertung::e_aktuelle_station, QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;"));

        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTest::mouseClick(f->pb_cmdr_pos_uebernehmen(), Qt::LeftButton);
        QCOMPARE(f->tf_kol_station()->text(), QStringLiteral("System Colonisation Ship"));
        QCOMPARE(f->tf_kol_system()->text(), QStringLiteral("Col 285 Sector GF-F b12-5"));
        klicke(f->lb_aufbau(), 3);
        f->PU_cmdr_init_baum()->setCurrentIndex(0);
        QTest::mouseClick(f->pb_bauplan_aktivieren(), Qt::LeftButton);
        QCOMPARE(kol::cl_aktive_kolonisationen.size(), 1);
        QCOMPARE(kol::cl_aktive_kolonisationen.first()->e_station_name, QStringLiteral("System Colonisation Ship"));
        QCOMPARE(kol::checke_auf_baum(QString()), qint64(0));
        fenster_bild(*f, QStringLiteral("kolonisation_station_wie_im_spiel.png"));
    }

    // Docked at a station, a carrier and a colonisation ship, the data saved, the program
    // started again with no journal line new: "akt. Position des Cmdr übernehmen" writes the
    // station as it wrote it before the quit, never the game's key for it.
    void station_nach_dem_neustart_data()
    {
        QTest::addColumn<QString>("andocken");
        QTest::addColumn<QString>("station");
        QTest::newRow("Station") << QStringLiteral("\"StationName\":\"Metcalf Ring\", \"StationType\":\"Coriolis\", \"MarketID\":3226858240")
                                 << QStringLiteral("Metcalf Ring");
        QTest::newRow("Carrier") << QStringLiteral("\"StationName\":\"X7J-B9Z\", \"StationType\":\"FleetCarrier\", \"MarketID\":3700000001")
                                 << QStringLiteral("Fleetcarrier X7J-B9Z");
        QTest::newRow("Kolonisationsschiff")
            << QStringLiteral("\"StationName\":\"$EXT_PANEL_ColonisationShip:#index=1;\", "
                              "\"StationName_Localised\":\"System Colonisation Ship\", \"StationType\":\"SurfaceStation\", "
                              "\"MarketID\":3958981890")
            << QStringLiteral("System Colonisation Ship");
    }
    void station_nach_dem_neustart()
    {
        QFETCH(QString, andocken);
        QFETCH(QString, station);
        TestUhr uhr(QStringLiteral("2026-12-28 10:30:00"));
        TestOrdner o;
        o.schreibe(QStringLiteral("Journal.2026-12-28T100000.01.log"),
                   "{ \"timestamp\":\"2026-12-28T10:00:00Z\", \"event\":\"Fileheader\", \"part\":1, \"language\":\"English/UK\", "
                   "\"Odyssey\":true, \"gameversion\":\"4.0.0.1904\", \"build\":\"r308767/r0 \" }\r\n"
                   "{ \"timestamp\":\"2026-12-28T10:00:05Z\", \"event\":\"Commander\", \"FID\":\"F123456789\", \"Name\":\"TEST\" }\r\n"
                   "{ \"timestamp\":\"2026-12-28T10:00:20Z\", \"event\":\"Location\", \"Docked\":true, "
                       + andocken.toUtf8()
                       + ", \"StarSystem\":\"Col 285 Sector GF-F b12-5\", \"SystemAddress\":3107442365130, "
                         "\"StarPos\":[-21.15625,-55.12500,-82.40625] }\r\n");
        const auto einrichten = [&o] {
            Grund_funktionen::alle_module_zuruecksetzen();
            Grund_funktionen::alle_anbindungen_einrichten();
            Grund_funktionen::e_datei_trenner = QStringLiteral("/");
            Erster_start::setze_datenpfade(o.pfad(), o.pfad());
            Datei_ein_und_ausgabe::e_gamefolder_pfad = o.pfad();
            Grund_funktionen::e_vor_sieben_tagen = QStringLiteral("261221");
            Grund_funktionen::e_aktuelles_datei_datum = QStringLiteral("261228");
            zvf::w_datumzeit_vor_sieben_tagen = 20261221000000;
        };
        const auto uebernehmen = [] {
            kolonisations_fenster* f = oeffnen();
            if (!f)
                return QStringList();
            f->tp_koloniesierung_pp()->setCurrentIndex(1);
            QTest::mouseClick(f->pb_cmdr_pos_uebernehmen(), Qt::LeftButton);
            const QStringList ort{f->tf_kol_system()->text(), f->tf_kol_station()->text()};
            schliessen();
            return ort;
        };
        const QStringList soll{QStringLiteral("Col 285 Sector GF-F b12-5"), station};

        // Before the quit: the journal read, the station taken over, everything saved.
        einrichten();
        Grund_funktionen::Starte_datei_ueberwachung();
        QCOMPARE(uebernehmen(), soll);
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(Datei_ein_und_ausgabe::speichere_alle_daten_neu());

        // The restart: the data file loaded, the first run of the scheduler.
        einrichten();
        Programm_start::timer_Starte_programm_Action(&Grund_funktionen::Starte_datei_ueberwachung);
        Periodische_auswertung::lauf(1000000);
        QCOMPARE(uebernehmen(), soll);
    }

    void journal_projekt_und_bilder()
    {
        auto p = std::make_shared<ed_aktive_kolonisierungen>();
        p->e_aufbau = QStringLiteral("Dodec");
        p->e_system_name = QStringLiteral("Col 285 Sector GF-F b12-5");
        p->e_station_name = QStringLiteral("ColonisationShip");
        p->e_fid = QStringLiteral("F123456789");
        p->e_waren = {QStringLiteral("steel:1")};
        kol::cl_aktive_kolonisationen.append(p);
        journal_abspielen(QStringLiteral("Journal.2025-04-09T133314.01.log"));
        QVERIFY(!p->e_waren.isEmpty());
        QVERIFY(p->m_lst_update >= 20250409203911);
        const QStringList vorher = p->e_waren;
        // Passed again, the goods come out the same.
        journal_abspielen(QStringLiteral("Journal.2025-04-09T133314.01.log"));
        QCOMPARE(p->e_waren, vorher);

        kolonisations_fenster* f = oeffnen();
        QVERIFY(f);
        QCOMPARE(zeilen(f->lb_auswahl_bauvorhaben()).size(), 1);
        klicke(f->lb_auswahl_bauvorhaben(), 0);
        QCOMPARE(f->index_ausgew_baumassnahme, qint64(0));
        QCOMPARE(f->material_modell()->rowCount(), vorher.size());
        QVERIFY(f->pb_gew_baum_loeschen()->isEnabled());
        QCOMPARE(f->la_bau_landepad()->text(), QStringLiteral("L"));

        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (ordner.isEmpty())
            return;
        const auto bild = [&](const QString& name) {
            QCoreApplication::processEvents();
            QVERIFY(f->grab().save(QDir(ordner).filePath(name)));
        };
        // Something in the hold and a market that sells a needed good.
        Event_auswertung::w_aktueller_cmdr_index = 0;
        Event_auswertung::cl_cmdrs.first()->e_ship_cargo = QStringLiteral("Gesamt:720\tsteel:400\twater:320");
        Event_auswertung::e_aktueller_market = QStringLiteral("{ Items:[ { Name:$titanium_name;, Stock:5000, Demand:0 } ] }");
        f->belege_mit_aktueller_beladung(0);
        f->market_inhalt_kennzeichen();
        bild(QStringLiteral("kolonisation_projekte_materialien.png"));
        f->tp_mat_baum_fc_bel_pp()->setCurrentIndex(1);
        bild(QStringLiteral("kolonisation_projekte_fc_beladung.png"));
        f->tp_koloniesierung_pp()->setCurrentIndex(1);
        klicke(f->lb_aufbau(), 2);
        f->tf_kol_system()->setText(QStringLiteral("Col 285 Sector GF-F b12-5"));
        bild(QStringLiteral("kolonisation_katalog.png"));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_kolonisations_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kolonisations_fenster.moc"
