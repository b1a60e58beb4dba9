// The exploration page and its three side windows with the systems of a real journal: the
// unsold-systems list, a chosen system's bodies and side lists, nothing drawn while the tab strip
// is disabled, the interesting-planets window opened by a redraw of the current system, the
// hover over its bio list, the planet bio window, removing an unsold system, the unsold list's
// place across a refill, and how too wide cells of the side lists are drawn.

#include "bgs/bgs_auswertung.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/bio_referenz.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "journal/seitenfenster.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/journal_ablauf.h"
#include "programm/neuberechnung_test_hilfe.h"
#include "routes/status_datei.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/gezeichneter_text.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/erkundungs_hilfe.h"
#include "support/ui/zellen_ansicht.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/zellen_delegat.h"
#include "ui/hauptfenster/exploration_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/routen/kompass_fenster.h"

#include <QPointer>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QHeaderView>
#include <QMouseEvent>
#include <QEnterEvent>
#include <QWindow>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using namespace korvane_test;

namespace {

// The pointer moves into the interesting-planets window's bio list over its heading row (the
// system bio window then shows every body), from a place of the window off the list, as the
// window system brings the moves.
void zeiger_auf_bio_liste(HighValExplorer& hval)
{
    QWindow* fenster = hval.windowHandle();
    QVERIFY(fenster);
    QTest::mouseMove(fenster, hval.tl_wertv_ucc_ges_wert->mapTo(&hval, QPoint(5, 5)));
    const QHeaderView* kopf = hval.lb_bio_signale->header();
    QTest::mouseMove(fenster, kopf->viewport()->mapTo(&hval, QPoint(5, kopf->height() / 2)));
}

// The platform services with one screen of the given size, however often it is asked.
class ein_schirm : public AufzeichnendeDienste {
public:
    explicit ein_schirm(const QSize& groesse) : m_groesse(groesse) {}
    QList<bildschirm> bildschirme() override { return {bildschirm{0, 0, m_groesse.width(), m_groesse.height()}}; }

private:
    QSize m_groesse;
};

const QString k_journal = QStringLiteral("Journal.2025-02-01T224952.01.log");

void journal_abspielen(const QString& name)
{
    KORVANE_ECHTE_DATEN(journal_ordner(), name);
    QFile datei(journal_ordner() + name);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
    for (qsizetype i = 1; i < events.size(); ++i)
        ea::event_auswertung(events.at(i), i, name);
}

void waehle(exploration_seite& s, int zeile)
{
    s.LB_nicht_abgegebene_systeme->selectionModel()->select(
        s.LB_nicht_abgegebene_systeme->model()->index(zeile, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A commander whose unsold data are `anzahl` systems of one body each.
void unverkaufte_systeme(int anzahl)
{
    auto gruppe = std::make_shared<ed_kgb_cb_uc>();
    gruppe->e_typ = QStringLiteral("UCC");
    for (int i = 0; i < anzahl; ++i) {
        auto item = std::make_shared<ed_item_kgb_cb_uc>();
        item->m_wert = 1000 + i;
        item->cl_system = std::make_shared<ed_systeme>();
        item->cl_system->e_name = QStringLiteral("System %1").arg(i);
        auto body = std::make_shared<ed_body>();
        body->e_name = item->cl_system->e_name + QStringLiteral(" A");
        item->cl_system->bodies = {body};
        gruppe->cl_items.append(item);
    }
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->e_fid = QStringLiteral("F1");
    cmdr->cl_items_kgb_etc = {gruppe};
    ea::cl_cmdrs = {cmdr};
}

// A commander with unsold cartographic data of `systeme` systems worth `ucc` in all and organic
// data of `scans` scans worth `bio`, the current one.
void entdecker(int systeme, qint64 ucc, int scans, qint64 bio)
{
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->e_fid = QStringLiteral("F1");
    for (const auto& [typ, anzahl, summe] :
         {std::tuple{ed_kgb_cb_uc::k_kartographie, systeme, ucc}, std::tuple{ed_kgb_cb_uc::k_bio, scans, bio}}) {
        auto gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = typ;
        for (int i = 0; i < anzahl; ++i) {
            auto item = std::make_shared<ed_item_kgb_cb_uc>();
            item->m_wert = summe / anzahl + (i == 0 ? summe % anzahl : 0);
            item->e_system = QStringLiteral("System %1").arg(i);
            gruppe->cl_items.append(item);
        }
        gruppe->m_ges_summe = summe;
        cmdr->cl_items_kgb_etc.append(gruppe);
    }
    ea::cl_cmdrs = {cmdr};
    ea::w_aktueller_cmdr_index = 0;
}

// What is wrong with the label as drawn: `betrag` (an amount with its unit) not drawn whole, the
// drawn text wider than the label's room, or a shortened text without the whole one as its tool tip.
QString betrag_fehler(QLabel* l, const QString& betrag)
{
    const QStringList gezeichnet = gezeichnete_texte(l);
    if (gezeichnet.size() != 1)
        return QStringLiteral("%1 zeichnet %2").arg(l->objectName(), gezeichnet.join(u'|'));
    const QString text = gezeichnet.first();
    const QString wo = QStringLiteral("%1 (%2 px) zeigt \u201E%3\u201C").arg(l->objectName()).arg(l->contentsRect().width()).arg(text);
    if (!text.contains(betrag))
        return wo + QStringLiteral(" ohne \u201E%1\u201C von \u201E%2\u201C").arg(betrag, l->text());
    const QFontMetrics mass(l->font());
    if (mass.horizontalAdvance(text) - mass.rightBearing(text.back()) > l->contentsRect().width())
        return wo + QStringLiteral(": breiter als der Platz");
    if (text != l->text()) {
        const QPoint mitte = l->rect().center();
        QHelpEvent frage(QEvent::ToolTip, mitte, l->mapToGlobal(mitte));
        QApplication::sendEvent(l, &frage);
        const QString tipp = QToolTip::text();
        QToolTip::hideText();
        if (tipp != l->text())
            return wo + QStringLiteral(": Tool-Tip \u201E%1\u201C statt \u201E%2\u201C").arg(tipp, l->text());
    }
    return {};
}

// The fonts the side windows are looked at in: the design font, the desktop fonts 10 and 12, the
// setting 16 on a desktop of 9 points.
void vier_schriften()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<qint64>("einstellung");
    QTest::newRow("9") << 9 << qint64(0);
    QTest::newRow("desktop 10") << 10 << qint64(0);
    QTest::newRow("desktop 12") << 12 << qint64(0);
    QTest::newRow("16") << 9 << qint64(16);
}

// The unsold system in row `zeile` of the page's list as the commander's current system, drawn
// with the switch for the interesting-planets window on: a system with rows opens the window.
void als_aktuelles_system(exploration_seite& s, int zeile)
{
    const auto& offen = s.offene_systeme().at(zeile);
    ea::e_aktuelles_system = offen.name;
    ea::w_aktueller_cmdr_index = offen.cmdr;
    ea::w_akt_ucc_index = offen.gruppe;
    ea::w_akt_ucc_item_index = offen.item;
    s.cb_hval_window_anzeigen->setChecked(true);
    waehle(s, -1);
    waehle(s, zeile);
}

// The journal's system with the most planets with biological signals drawn on the exploration
// tab as the current system, which opens the interesting-planets window; its row in the unsold list.
int echtes_system_zeigen(Haupt_fenster& f)
{
    exploration_seite& s = *f.seite_exploration();
    journal_abspielen(k_journal);
    f.setze_tab_leiste_aktiv(true);
    f.tp_main_tab_pp->setCurrentIndex(2);
    s.pu_cmdr_for_eplor_ausw->setCurrentIndex(-1);
    s.pu_cmdr_for_eplor_ausw->setCurrentIndex(0);
    const int zeile = reichste_zeile(s);
    if (zeile >= 0)
        als_aktuelles_system(s, zeile);
    return zeile;
}

// The cells of `spalten` in `liste` not drawn whole, and the headings not drawn whole, one fault
// a line.
QStringList nicht_ganz(listen_feld* liste, const QList<int>& spalten)
{
    QStringList fehler;
    const QAbstractItemModel* m = liste->model();
    const QString name = liste->objectName();
    for (int z = 0; z < m->rowCount(); ++z)
        for (const int s : spalten) {
            const QModelIndex zelle = m->index(z, s);
            if (const QString gezeigt = gezeigter_zellen_text(liste, zelle); gezeigt != zelle.data().toString())
                fehler << QStringLiteral("%1, Zeile %2, Spalte %3 (%4 px): \u201E%5\u201C als \u201E%6\u201C")
                              .arg(name).arg(z).arg(s).arg(liste->visualRect(zelle).width()).arg(zelle.data().toString(), gezeigt);
        }
    const auto* kopf = qobject_cast<const listen_kopf*>(liste->header());
    for (int s = 0; kopf && s < m->columnCount(); ++s) {
        const QString ganz = m->headerData(s, Qt::Horizontal).toString();
        if (const QString gezeigt = kopf->gezeigter_text(s); gezeigt != ganz)
            fehler << QStringLiteral("%1, Kopf %2 (%3 px): \u201E%4\u201C als \u201E%5\u201C")
                          .arg(name).arg(s).arg(kopf->sectionSize(s)).arg(ganz, gezeigt);
    }
    return fehler;
}

// The bio list of "Interessante Planeten" as `nicht_ganz` tells it for its bodies, types and
// signals: but that the value's heading, which gives way to a distance of four digits, may end in
// ".." at 9 and 10 points (the window's 160 design pixels hold the rest, not that heading besides).
QStringList bio_liste_nicht_ganz(HighValExplorer* hval)
{
    QStringList fehler;
    for (const QString& f : nicht_ganz(hval->lb_bio_signale, {0, 1, 2}))
        if (!f.startsWith(QStringLiteral("lb_bio_signale, Kopf 4")) || qRound(9 * massstab::faktor()) > 10)
            fehler << f;
    return fehler;
}

int erste_sichtbare_zeile(const listen_feld* liste) { return liste->indexAt(QPoint(1, 1)).row(); }

// Shows the main window at 1100 x 700 on the exploration tab's unsold systems, the tab strip
// enabled; true once it is on the screen.
bool unverkaufte_zeigen(Haupt_fenster& f)
{
    f.setze_tab_leiste_aktiv(true);
    f.tp_main_tab_pp->setCurrentIndex(2);
    f.seite_exploration()->tp_alle_sys_besond_pp->setCurrentIndex(2);
    f.resize(1100, 700);
    f.show();
    return QTest::qWaitForWindowExposed(&f);
}

// The interesting-planets window's stored place, as if the user had left it there.
void hval_platz_setzen(const QRect& platz)
{
    const auto satz = fenster_satz(fenster_nummer::high_val_explorer);
    satz->left = platz.left();
    satz->top = platz.top();
    satz->width = platz.width();
    satz->height = platz.height();
}

// A commander on foot on "Col 285 Sector ZE-C d8-1 6" (body 7) on 22 April 2023, the program
// started at 12:00 over her journal: Bacterium Aurasus sampled and analysed there before, then
// Stratum Tectonicas logged and sampled while the program runs (see
// `probenahme_uebersteht_jeden_einleseweg`).
namespace probenahme {

const QString k_datei = QStringLiteral("Journal.2023-04-22T110000.01.log");
constexpr double k_radius = 1500000;

QByteArray zeile(const QString& zeit, const QString& rest)
{
    return QStringLiteral(R"({"timestamp":"2023-04-22T%1Z",%2})").arg(zeit, rest).toUtf8() + "\r\n";
}

// An organic scan of Bacterium Aurasus ('A') or Stratum Tectonicas ('T') on body 7.
QByteArray scan(const QString& zeit, const char* art, char spezies)
{
    const bool a = spezies == 'A';
    return zeile(zeit, QStringLiteral(R"("event":"ScanOrganic","ScanType":"%1","Genus":"%2","Genus_Localised":"%3","Species":"%4","Species_Localised":"%5","Variant":"%6","Variant_Localised":"%7","SystemAddress":45071541066,"Body":7)")
                           .arg(QLatin1String(art), a ? "$Codex_Ent_Bacterial_Genus_Name;" : "$Codex_Ent_Stratum_Genus_Name;",
                                a ? "Bacterium" : "Stratum", a ? "$Codex_Ent_Bacterial_01_Name;" : "$Codex_Ent_Stratum_07_Name;",
                                a ? "Bacterium Aurasus" : "Stratum Tectonicas",
                                a ? "$Codex_Ent_Bacterial_01_F_Name;" : "$Codex_Ent_Stratum_07_K_Name;",
                                a ? "Bacterium Aurasus - Teal" : "Stratum Tectonicas - Green"));
}

// The journal up to the program's start: the landing, and the first species taken whole.
QByteArray vorher()
{
    QByteArray text;
    text += zeile(QStringLiteral("11:00:00"), QStringLiteral(R"("event":"Fileheader","part":1,"language":"English/UK","Odyssey":true,"gameversion":"4.0.0.1904","build":"r308767/r0 ")"));
    text += zeile(QStringLiteral("11:00:05"), QStringLiteral(R"("event":"Commander","FID":"F5500","Name":"Sammlerin")"));
    text += zeile(QStringLiteral("11:00:06"), QStringLiteral(R"("event":"LoadGame","FID":"F5500","Commander":"Sammlerin","Horizons":true,"Odyssey":true,"Ship":"Mandalay","ShipID":35,"GameMode":"Solo","Credits":1000000,"Loan":0)"));
    text += zeile(QStringLiteral("11:01:00"), QStringLiteral(R"("event":"FSDJump","Taxi":false,"Multicrew":false,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"StarPos":[-421.5,-210.25,4321.75],"SystemAllegiance":"","Population":0,"Body":"Col 285 Sector ZE-C d8-1","BodyID":0,"BodyType":"Star","JumpDist":38.112,"FuelUsed":1.402118,"FuelLevel":26.118724)"));
    text += zeile(QStringLiteral("11:02:00"), QStringLiteral(R"("event":"ApproachBody","StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7)"));
    text += zeile(QStringLiteral("11:03:00"), QStringLiteral(R"("event":"Touchdown","PlayerControlled":true,"Taxi":false,"Multicrew":false,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7,"OnStation":false,"OnPlanet":true,"Latitude":12.25,"Longitude":-40.5,"NearestDestination":"")"));
    text += zeile(QStringLiteral("11:03:30"), QStringLiteral(R"("event":"Disembark","SRV":false,"Taxi":false,"Multicrew":false,"ID":35,"StarSystem":"Col 285 Sector ZE-C d8-1","SystemAddress":45071541066,"Body":"Col 285 Sector ZE-C d8-1 6","BodyID":7,"OnStation":false,"OnPlanet":true)"));
    text += scan(QStringLiteral("11:10:00"), "Log", 'A');
    text += scan(QStringLiteral("11:20:00"), "Sample", 'A');
    text += scan(QStringLiteral("11:30:00"), "Sample", 'A');
    text += scan(QStringLiteral("11:31:00"), "Analyse", 'A');
    return text;
}

// The game's status with the commander on foot at `meter_ost` east of (12.25, -40.5).
QByteArray status(const QString& zeit, double meter_ost)
{
    const double lng = -40.5 + meter_ost / (k_radius * std::cos(12.25 * M_PI / 180)) * 180 / M_PI;
    return QStringLiteral(R"({"timestamp":"2023-04-22T%1Z","event":"Status","Flags":0,"Flags2":16,"Oxygen":1.0,"Health":1.0,"Temperature":293.0,"SelectedWeapon":"$humanoid_companalyser_name;","Gravity":0.3,"Latitude":12.250000,"Longitude":%2,"Heading":90,"BodyName":"Col 285 Sector ZE-C d8-1 6","PlanetRadius":%3})")
        .arg(zeit)
        .arg(lng, 0, 'f', 6)
        .arg(k_radius, 0, 'f', 1)
        .toUtf8();
}

// What the compass shows: the scans line, the species, the two distances.
QStringList kompass_texte(const kompass_Window* k)
{
    return {k->lb_wp_txt->text(), k->lb_wp_pos->text(), k->lb_plg_dist1->text(), k->lb_plg_dist2->text()};
}

// The rows of "Bio-Daten auf Planet": each species with its scans and value.
QStringList bio_zeilen(const Bio_daten_planet* w)
{
    QStringList zeilen;
    const QAbstractItemModel* m = w->lb_bio_werte->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < m->columnCount(); ++s)
            zellen << m->index(z, s).data().toString();
        zeilen << zellen.join(u'|');
    }
    return zeilen;
}

}

// The cell painter's view of a cell: its text and alignment as they are drawn.
class zellen_blick : public zellen_delegat {
public:
    using zellen_delegat::zellen_delegat;
    QStyleOptionViewItem option(listen_feld* liste, const QModelIndex& index) const
    {
        QStyleOptionViewItem o;
        o.initFrom(liste);
        o.widget = liste;
        o.font = liste->font();
        o.fontMetrics = liste->fontMetrics();
        o.textElideMode = liste->textElideMode();
        o.rect = liste->visualRect(index);
        initStyleOption(&o, index);
        return o;
    }
};

}

class tst_erkundungs_fenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        fenster_zugang::seitenfenster_verbinden();
        Textdaten::definiere_texte();
        zvf::k_txt_tab = QStringLiteral("\t");
        zvf::lege_farbschema_fest(true, farbe_rgb(40, 40, 40), farbe_rgb(230, 230, 230));
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
    }
    void cleanup()
    {
        erkundungs_seitenfenster_schliessen();
    }

    void seite_und_seitenfenster()
    {
        Haupt_fenster f;
        exploration_seite& s = *f.seite_exploration();
        f.setze_tab_leiste_aktiv(false);
        journal_abspielen(k_journal);
        // Nothing is drawn during the read-in.
        QCOMPARE(s.modell_bodies()->rowCount(), 0);
        f.setze_tab_leiste_aktiv(true);
        f.tp_main_tab_pp->setCurrentIndex(2);
        s.pu_cmdr_for_eplor_ausw->setCurrentIndex(-1);
        s.pu_cmdr_for_eplor_ausw->setCurrentIndex(0);
        QVERIFY(s.offene_systeme().size() > 0);
        QCOMPARE(s.LB_nicht_abgegebene_systeme->model()->rowCount(), s.offene_systeme().size());

        const int zeile = reichste_zeile(s);
        const QString name = s.offene_systeme().at(zeile).name;
        waehle(s, zeile);
        QCOMPARE(s.la_akt_system->text(), name);
        QVERIFY(s.modell_bodies()->rowCount() > 3);
        f.resize(1100, 700);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fenster_bild(f, QStringLiteral("erkundung_seite.png"));
        s.tp_alle_sys_besond_pp->setCurrentIndex(1);
        fenster_bild(f, QStringLiteral("erkundung_seite_bios.png"));
        s.tp_alle_sys_besond_pp->setCurrentIndex(2);
        fenster_bild(f, QStringLiteral("erkundung_seite_alle_systeme.png"));

        // A disabled tab strip leaves the picture as it is, also for "no system".
        f.setze_tab_leiste_aktiv(false);
        s.stelle_akt_system_daten_dar(nullptr);
        QCOMPARE(s.la_akt_system->text(), name);
        f.setze_tab_leiste_aktiv(true);

        // The current system with rows opens the interesting-planets window while the switch is on.
        als_aktuelles_system(s, zeile);
        QVERIFY(zvf::flag_hval_window_open);
        HighValExplorer* hval = HighValExplorer::wenn_offen();
        QVERIFY(hval);
        QCOMPARE(hval->modell_hval()->rowCount(), s.modell_hval()->rowCount());
        QCOMPARE(hval->modell_bio()->rowCount(), s.modell_bio()->rowCount());
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        fenster_bild(*hval, QStringLiteral("erkundung_interessante_planeten.png"));

        // Below the last bio row the pointer is over no row.
        QVERIFY(hval->modell_bio()->rowCount() > 0);
        {
            auto* liste = hval->lb_bio_signale;
            QWindow* fenster = hval->windowHandle();
            const auto in_der_liste = [&](QPoint ort) { return liste->viewport()->mapTo(hval, ort); };
            const QRect letzte = liste->visualRect(hval->modell_bio()->index(hval->modell_bio()->rowCount() - 1, 0));
            zeiger_auf_bio_liste(*hval);
            QVERIFY(zvf::flag_bios_im_system_open);
            QTest::mouseMove(fenster, in_der_liste(QPoint(5, letzte.center().y())));
            QCOMPARE(hval->e_akt_bio_planet_maus, hval->modell_bio()->index(hval->modell_bio()->rowCount() - 1, 0).data().toString());
            QVERIFY2(letzte.bottom() + 1 < liste->viewport()->height(), "Kein Platz unter der letzten Zeile");
            QTest::mouseMove(fenster, in_der_liste(QPoint(5, letzte.bottom() + 1)));
            QCOMPARE(hval->e_akt_bio_planet_maus, QString());
            Bios_im_System* bios = Bios_im_System::wenn_offen();
            QVERIFY(bios);
            QVERIFY(bios->modell()->rowCount() > 0);
            QVERIFY(QTest::qWaitForWindowExposed(bios));
            fenster_bild(*bios, QStringLiteral("erkundung_bios_im_system.png"));

            // From a row onto the heading the pointer stays in the list: the window shows all
            // bodies again and stays open; leaving the list itself starts its close, coming back
            // stops it.
            const int alle = bios->modell()->rowCount();
            QTest::mouseMove(fenster, in_der_liste(QPoint(5, liste->visualRect(hval->modell_bio()->index(0, 0)).center().y())));
            QCOMPARE(hval->e_akt_bio_planet_maus, hval->modell_bio()->index(0, 0).data().toString());
            QTest::mouseMove(fenster, liste->header()->viewport()->mapTo(hval, QPoint(5, 5)));
            QCOMPARE(hval->e_akt_bio_planet_maus, QString());
            QCOMPARE(bios->modell()->rowCount(), alle);
            QVERIFY(!bios->tm_close_timer.isActive());
            QTest::mouseMove(fenster, hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
            QVERIFY(bios->tm_close_timer.isActive());
            QTest::mouseMove(fenster, in_der_liste(QPoint(5, liste->visualRect(hval->modell_bio()->index(0, 0)).center().y())));
            QVERIFY(!bios->tm_close_timer.isActive());
        }

        // The planet bio window for a body with species.
        const auto system = erkundungs_anzeige::system_von(s.offene_systeme().at(zeile));
        ed_body_ptr mit_arten;
        for (const auto& b : system->bodies)
            if (b && !b->e_bio_spzies.isEmpty())
                mit_arten = b;
        QVERIFY(mit_arten);
        {
            emit aenderungs_meldungen::erkundung().bio_daten_planet_zeigen(mit_arten, true);
            Bio_daten_planet* planet = Bio_daten_planet::wenn_offen();
            QVERIFY(planet);
            QVERIFY(planet->modell()->rowCount() > 0);
            QVERIFY(QTest::qWaitForWindowExposed(planet));
            fenster_bild(*planet, QStringLiteral("erkundung_bio_planet.png"));
        }

        // Switching off closes the window.
        s.cb_hval_window_anzeigen->setChecked(false);
        QVERIFY(!zvf::flag_hval_window_open);
    }

    // The pointer's own moves over the interesting-planets window (what the window system
    // reports): entering the bio list opens the system bio window, a row shows its body, the
    // heading row all bodies again, and leaving the list starts the close. The system bio window
    // stands beside the row the pointer came in over, on the side of the interesting-planets
    // window with more room, its top level with the row's where the screen lets it, never over
    // the list.
    void bio_liste_unter_dem_zeiger_data()
    {
        QTest::addColumn<QRect>("platz");
        QTest::addColumn<bool>("links");
        // One screen of 1920 x 1080; the system bio window is 270 wide and 284 high when it opens.
        QTest::newRow("links oben") << QRect(100, 100, 160, 326) << false;
        QTest::newRow("unten rechts") << QRect(1760, 680, 160, 326) << true;
        QTest::newRow("unten links") << QRect(10, 680, 160, 326) << false;
    }
    void bio_liste_unter_dem_zeiger()
    {
        QFETCH(QRect, platz);
        QFETCH(bool, links);
        AufzeichnendeDienste dienste;
        zvf::flag_zeige_bio_dat_im_system = true;
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        hval_platz_setzen(platz);
        HighValExplorer* hval = HighValExplorer::instanz();
        hval->show();
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        const QRect schirm(0, 0, 1920, 1080);
        // The window's height is its own (its lists' rows in the run's font), not the record's.
        QCOMPARE(hval->minimumHeight(), hval->maximumHeight());
        QCOMPARE(hval->geometry(), mit_rahmen_auf(QRect(platz.topLeft(), QSize(platz.width(), hval->height())), hval, schirm));
        const auto zeile = [](const QString& body) {
            return erkundungs_anzeige::anzeige_zeile{{body, QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("100"),
                                                      QStringLiteral("5,2")}, QStringLiteral("w"), {}};
        };
        hval->fuelle({}, {zeile(QStringLiteral("A 1")), zeile(QStringLiteral("B 2")), zeile(QStringLiteral("C 3"))});
        listen_feld* liste = hval->lb_bio_signale;
        QWindow* fenster = hval->windowHandle();
        const auto auf_zeile = [&](int r) {
            return liste->viewport()->mapTo(hval, liste->visualRect(hval->modell_bio()->index(r, 0)).center());
        };
        const QPoint ueber_der_liste = hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5));

        QTest::mouseMove(fenster, ueber_der_liste);
        QVERIFY(!zvf::flag_bios_im_system_open);
        QTest::mouseMove(fenster, auf_zeile(0));
        Bios_im_System* bios = Bios_im_System::wenn_offen();
        QVERIFY(bios);
        QCOMPARE(hval->e_akt_bio_planet_maus, QStringLiteral("A 1"));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Beside it, frame by frame, with the frame a window manager draws at the least; whole on
        // the screen; its top at the row's where the screen leaves room below.
        const QRect b = rahmen_mindestens(bios), h = rahmen_mindestens(hval);
        const int zeile_oben = liste->viewport()->mapToGlobal(liste->visualRect(hval->modell_bio()->index(0, 0)).topLeft()).y();
        const QString lage = QStringLiteral("Bio-Daten im System %1,%2 %3x%4, Interessante Planeten %5,%6 %7x%8, Zeile oben bei %9")
                                 .arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height())
                                 .arg(h.left()).arg(h.top()).arg(h.width()).arg(h.height())
                                 .arg(zeile_oben);
        QVERIFY2(schirm.contains(b), qPrintable(lage));
        QVERIFY2(links ? b.right() + 1 == h.left() : b.left() == h.right() + 1, qPrintable(lage));
        QVERIFY2(bios->geometry().top() == std::min(zeile_oben, schirm.bottom() - (b.bottom() - bios->geometry().bottom()) - bios->height() + 1),
                 qPrintable(lage));
        QVERIFY(!bios->geometry().intersects(QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size())));
        QVERIFY(!bios->geometry().intersects(hval->geometry()));
        QTest::mouseMove(fenster, auf_zeile(2));
        QCOMPARE(hval->e_akt_bio_planet_maus, QStringLiteral("C 3"));
        QTest::mouseMove(fenster, liste->header()->viewport()->mapTo(hval, QPoint(5, liste->header()->height() / 2)));
        QCOMPARE(hval->e_akt_bio_planet_maus, QString());
        QVERIFY(!bios->tm_close_timer.isActive());
        QTest::mouseMove(fenster, auf_zeile(1));
        QCOMPARE(hval->e_akt_bio_planet_maus, QStringLiteral("B 2"));
        QTest::mouseMove(fenster, ueber_der_liste);
        QVERIFY(bios->tm_close_timer.isActive());
    }

    // "Interessante Planeten" closed by the program (a new system, say) while the pointer rests on
    // its bio list: the system bio window it opened goes with it and does not stay over the game.
    void bio_fenster_geht_mit_dem_hval_fenster()
    {
        AufzeichnendeDienste dienste;
        zvf::flag_zeige_bio_dat_im_system = true;
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        hval_platz_setzen(QRect(100, 100, 160, 326));
        Seitenfenster::zeige(Seitenfenster::fenster::hval_explorer);
        HighValExplorer* hval = HighValExplorer::wenn_offen();
        QVERIFY(hval);
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        hval->fuelle({}, {erkundungs_anzeige::anzeige_zeile{{QStringLiteral("A 1"), QStringLiteral("E"), QStringLiteral("3"),
                                                             QStringLiteral("100"), QStringLiteral("5,2")},
                                                            QStringLiteral("w"), {}}});
        listen_feld* liste = hval->lb_bio_signale;
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        QTest::mouseMove(hval->windowHandle(),
                         liste->viewport()->mapTo(hval, liste->visualRect(hval->modell_bio()->index(0, 0)).center()));
        QPointer<Bios_im_System> bios = Bios_im_System::wenn_offen();
        QVERIFY(bios);
        QVERIFY(!bios->tm_close_timer.isActive());

        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::hval_explorer);
        QVERIFY(!zvf::flag_hval_window_open);
        QTRY_VERIFY2_WITH_TIMEOUT(!zvf::flag_bios_im_system_open && (!bios || !bios->isVisible()),
                                  "„Bio-Daten im System“ bleibt nach dem Schließen von „Interessante Planeten“ offen", 5000);
    }

    // The pointer rests in the empty bio list while the window moves away under it (the layout
    // makes room, say) and a body with signals is scanned: the row comes where the pointer is
    // not, and opens nothing; the pointer's next move onto the new row opens "Bio-Daten im
    // System" with that body, as coming in over the row does.
    void bio_liste_gefuellt_unter_dem_ruhenden_zeiger()
    {
        AufzeichnendeDienste dienste;
        zvf::flag_zeige_bio_dat_im_system = true;
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        hval_platz_setzen(QRect(100, 100, 160, 326));
        Seitenfenster::zeige(Seitenfenster::fenster::hval_explorer);
        HighValExplorer* hval = HighValExplorer::wenn_offen();
        QVERIFY(hval);
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        hval->fuelle({}, {});
        listen_feld* liste = hval->lb_bio_signale;
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        QTest::mouseMove(hval->windowHandle(), liste->viewport()->mapTo(hval, QPoint(8, 4)));
        QVERIFY(!zvf::flag_bios_im_system_open);
        const int links = hval->geometry().left();
        hval->move(hval->pos() + QPoint(hval->width() + 40, 0));
        QTRY_VERIFY(hval->geometry().left() >= links + hval->width());

        hval->fuelle({}, {erkundungs_anzeige::anzeige_zeile{{QStringLiteral("A 1"), QStringLiteral("E"), QStringLiteral("3"),
                                                             QStringLiteral("100"), QStringLiteral("5,2")},
                                                            QStringLiteral("w"), {}}});
        QVERIFY(!zvf::flag_bios_im_system_open);
        QTest::mouseMove(hval->windowHandle(),
                         liste->viewport()->mapTo(hval, liste->visualRect(hval->modell_bio()->index(0, 0)).center()));
        QVERIFY2(zvf::flag_bios_im_system_open && Bios_im_System::wenn_offen(),
                 "„Bio-Daten im System“ öffnet nicht, als der Zeiger auf die neue Zeile geht");
        QCOMPARE(hval->e_akt_bio_planet_maus, QStringLiteral("A 1"));
    }

    // The pointer rests in the empty bio list, and no move follows, when the rows come: on the
    // heading or where the first row will stand, in a window made anew under the pointer (a
    // rebuild closes and opens it, the pointer stays), or after it has gone off the list again.
    // Where it rests over the list with rows, "Bio-Daten im System" opens with what is under it.
    void bio_liste_gefuellt_wo_der_zeiger_ruht_data()
    {
        QTest::addColumn<bool>("kopfzeile");
        QTest::addColumn<bool>("neu_gemacht");
        QTest::addColumn<bool>("weg");
        QTest::addColumn<QString>("planet"); // shown; none: all bodies
        QTest::addColumn<bool>("offen");
        QTest::newRow("auf der Kopfzeile") << true << false << false << QString() << true;
        QTest::newRow("wo die erste Zeile kommt") << false << false << false << QStringLiteral("A 1") << true;
        QTest::newRow("Fenster neu unter dem Zeiger") << true << true << false << QString() << true;
        QTest::newRow("Zeiger schon wieder weg") << true << false << true << QString() << false;
    }
    void bio_liste_gefuellt_wo_der_zeiger_ruht()
    {
        QFETCH(bool, kopfzeile);
        QFETCH(bool, neu_gemacht);
        QFETCH(bool, weg);
        QFETCH(QString, planet);
        QFETCH(bool, offen);
        AufzeichnendeDienste dienste;
        zvf::flag_zeige_bio_dat_im_system = true;
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        hval_platz_setzen(QRect(100, 100, 160, 326));
        const QList<erkundungs_anzeige::anzeige_zeile> zeilen{
            {{QStringLiteral("A 1"), QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("5,2")}, QStringLiteral("w"), {}}};
        const auto oeffnen = [] {
            Seitenfenster::zeige(Seitenfenster::fenster::hval_explorer);
            HighValExplorer* hval = HighValExplorer::wenn_offen();
            return hval && QTest::qWaitForWindowExposed(hval) ? hval : nullptr;
        };
        HighValExplorer* hval = oeffnen();
        QVERIFY(hval);
        // Where the pointer goes: the heading's middle, or the first row's place below it.
        const auto ziel = [&kopfzeile](HighValExplorer* h) {
            const QHeaderView* kopf = h->lb_bio_signale->header();
            return kopfzeile ? kopf->viewport()->mapTo(h, QPoint(kopf->width() / 2, kopf->height() / 2))
                             : h->lb_bio_signale->viewport()->mapTo(h, QPoint(8, 4));
        };
        QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        if (neu_gemacht) {
            // The pointer on the list with rows, "Bio-Daten im System" open; the window goes
            // under the pointer, which gets no leave, and comes again with its list empty.
            hval->fuelle({}, zeilen);
            QTest::mouseMove(hval->windowHandle(), ziel(hval));
            QVERIFY(zvf::flag_bios_im_system_open);
            Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::hval_explorer);
            QTRY_VERIFY_WITH_TIMEOUT(!zvf::flag_bios_im_system_open, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!HighValExplorer::wenn_offen(), 5000);
            hval = oeffnen();
            QVERIFY(hval);
            QCOMPARE(hval->modell_bio()->rowCount(), 0);
        }
        if (neu_gemacht) {
            // The window shown under the resting pointer: the window system tells it the pointer
            // came in, where it rests; no move follows.
            QEnterEvent hinein(ziel(hval), ziel(hval), hval->mapToGlobal(ziel(hval)));
            QCoreApplication::sendEvent(hval->windowHandle(), &hinein);
        } else
            QTest::mouseMove(hval->windowHandle(), ziel(hval));
        QVERIFY(hval->lb_bio_signale->underMouse());
        QVERIFY(!zvf::flag_bios_im_system_open);
        if (weg)
            QTest::mouseMove(hval->windowHandle(), hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));

        hval->fuelle({}, zeilen);
        QCoreApplication::processEvents();
        Bios_im_System* bios = Bios_im_System::wenn_offen();
        QVERIFY2(offen == (zvf::flag_bios_im_system_open && bios && bios->isVisible()),
                 offen ? "„Bio-Daten im System“ öffnet nicht, als die Zeilen unter dem ruhenden Zeiger kommen"
                       : "„Bio-Daten im System“ öffnet, obwohl der Zeiger nicht mehr auf der Liste ist");
        if (!offen)
            return;
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        QCOMPARE(hval->e_akt_bio_planet_maus, planet);
        QVERIFY(!bios->tm_close_timer.isActive());
    }

    // The planet bio window opens below the interesting-planets window where the screen has room
    // for it; at that window's built-in place (the first screen's bottom right, no room below) it
    // goes beside it as the system bio window does, never over its bio list, whose hover opens
    // "Bio-Daten im System". Either way it stays on the screen.
    void bio_planet_neben_der_liste_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<QRect>("platz"); // none: the built-in place
        QTest::addColumn<QPoint>("bio_ecke");
        QTest::addColumn<bool>("untere_ecke"); // the corner is the window's lower left, else its upper left
        // The planet bio window is 180 wide when it opens; beside the list it stands on the
        // screen's lower edge.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect() << QPoint(1550, 1080) << true;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << QRect() << QPoint(910, 720) << true;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QRect() << QPoint(2190, 1440) << true;
        QTest::newRow("Platz darunter") << QSize(1920, 1080) << QRect(100, 100, 160, 326) << QPoint(100, 460) << false;
    }
    void bio_planet_neben_der_liste()
    {
        QFETCH(QSize, schirm);
        QFETCH(QRect, platz);
        QFETCH(QPoint, bio_ecke);
        QFETCH(bool, untere_ecke);
        ein_schirm dienste(schirm);
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        if (platz.isValid())
            hval_platz_setzen(platz);
        HighValExplorer* hval = HighValExplorer::instanz();
        hval->show();
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        const QRect eingebaut = platz.isValid() ? QRect(platz.topLeft(), QSize(platz.width(), hval->height()))
                                                : QRect(schirm.width() - 160, schirm.height() - 400, 160, hval->height());
        QCOMPARE(hval->geometry(), mit_rahmen_auf(eingebaut, hval, QRect(QPoint(0, 0), schirm)));
        const QPoint verschoben = hval->geometry().topLeft() - eingebaut.topLeft();

        emit aenderungs_meldungen::erkundung().bio_daten_planet_zeigen(std::make_shared<ed_body>(), true);
        Bio_daten_planet* planet = Bio_daten_planet::wenn_offen();
        QVERIFY(planet && planet->isVisible());
        // Beside the list as its corner says; its frame on the screen may lift it by the frame.
        const QPoint ecke = bio_ecke + verschoben;
        QCOMPARE(planet->geometry().left(), ecke.x());
        const int y = untere_ecke ? planet->geometry().bottom() + 1 : planet->geometry().top();
        QVERIFY2(y <= ecke.y() && y >= ecke.y() - 4, qPrintable(QString::number(y)));
        QVERIFY(QRect(QPoint(0, 0), schirm).contains(planet->frameGeometry()));
        const QRect liste(hval->lb_bio_signale->mapToGlobal(QPoint(0, 0)), hval->lb_bio_signale->size());
        QVERIFY(!planet->geometry().intersects(liste));
        QVERIFY(!planet->geometry().intersects(hval->geometry()));
        QVERIFY(QRect(QPoint(0, 0), schirm).contains(planet->geometry()));
    }

    // A refill keeps the view's distance from the end of the list: rows added scroll it down by
    // as many rows; a new choice of commander starts from the top. The first fill of an empty
    // list, by a refresh or by the first choice, shows its end. The view never goes beyond its
    // last page.
    void unverkaufte_liste_behaelt_ihren_platz_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("oben");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<bool>("neue_wahl");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("zwei dazu") << 100 << 40 << 102 << false << 42;
        QTest::newRow("drei weniger") << 100 << 40 << 97 << false << 37;
        QTest::newRow("unter null: oben") << 100 << 40 << 30 << false << 0;
        QTest::newRow("neue Wahl, weniger") << 100 << 40 << 40 << true << 0;
        QTest::newRow("neue Wahl, mehr") << 10 << 0 << 100 << true << 90;
        QTest::newRow("erste Füllung: das Ende") << 0 << 0 << 100 << false << 100;
        QTest::newRow("erste Wahl: das Ende") << 0 << 0 << 100 << true << 100;
        QTest::newRow("erste Füllung, passt ganz") << 0 << 0 << 5 << false << 0;
    }
    void unverkaufte_liste_behaelt_ihren_platz()
    {
        QFETCH(int, vorher);
        QFETCH(int, oben);
        QFETCH(int, nachher);
        QFETCH(bool, neue_wahl);
        QFETCH(int, erwartet);
        Haupt_fenster f;
        exploration_seite& s = *f.seite_exploration();
        QVERIFY(unverkaufte_zeigen(f));
        listen_feld* liste = s.LB_nicht_abgegebene_systeme;

        unverkaufte_systeme(vorher);
        s.cmdr_nicht_abgebene_systeme_darstellen({});
        QCOMPARE(liste->model()->rowCount(), vorher);
        if (vorher > 0) {
            liste->scrollTo(liste->model()->index(oben, 0), QAbstractItemView::PositionAtTop);
            QCOMPARE(erste_sichtbare_zeile(liste), oben);
        }

        unverkaufte_systeme(nachher);
        if (neue_wahl)
            s.pu_cmdr_for_eplor_ausw_SelectionChanged(0);
        else
            s.cmdr_nicht_abgebene_systeme_darstellen({});
        QCOMPARE(liste->model()->rowCount(), nachher);
        const int letzte_seite = nachher - liste->viewport()->height() / liste->visualRect(liste->model()->index(0, 0)).height();
        QCOMPARE(erste_sichtbare_zeile(liste), std::min(erwartet, std::max(0, letzte_seite)));
    }

    // The first fill happens while the window shows another tab (as at the program's start):
    // once the list's page is shown, the list shows its end.
    void unverkaufte_liste_erste_fuellung_verborgen()
    {
        Haupt_fenster f;
        exploration_seite& s = *f.seite_exploration();
        f.setze_tab_leiste_aktiv(true);
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.resize(1100, 700);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = s.LB_nicht_abgegebene_systeme;
        QVERIFY(!liste->isVisible());
        unverkaufte_systeme(100);
        s.cmdr_nicht_abgebene_systeme_darstellen({});
        f.tp_main_tab_pp->setCurrentIndex(2);
        s.tp_alle_sys_besond_pp->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCoreApplication::processEvents();
        QVERIFY(liste->isVisible());
        const int letzte_seite = 100 - liste->viewport()->height() / liste->visualRect(liste->model()->index(0, 0)).height();
        QVERIFY(letzte_seite > 0);
        QCOMPARE(erste_sichtbare_zeile(liste), letzte_seite);
    }

    // The page's lists follow the font size setting up to 14 points; 0 keeps the system's size.
    void schrift_der_listen_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<int>("punkte");
        QTest::newRow("gross") << qint64(20) << 14;
        QTest::newRow("klein") << qint64(10) << 10;
        QTest::newRow("System") << qint64(0) << QApplication::font().pointSize();
    }
    void schrift_der_listen()
    {
        QFETCH(qint64, einstellung);
        QFETCH(int, punkte);
        zvf::k_font_size = einstellung;
        Haupt_fenster f;
        const exploration_seite& s = *f.seite_exploration();
        for (const listen_feld* l : {s.LB_starsystem, s.lb_hval_planeten, s.lb_bio_signale, s.lb_alle_bios_system,
                                     s.LB_nicht_abgegebene_systeme})
            QCOMPARE(l->font().pointSize(), punkte);
    }

    // The interesting-planets window ends what does not fit in "..", an amount too wide even
    // after the other columns gave way as well, with the whole amount as its tool tip; a right-
    // aligned amount that fits ends at its cell's right edge; a value range is written anew with
    // fewer digits.
    void enge_zellen_im_fenster()
    {
        const QString zu_breit = QLocale().toString(qint64(123'456'789'012'345'678LL));
        HighValExplorer* w = HighValExplorer::instanz();
        w->fuelle({{{QStringLiteral("A 1"), QStringLiteral("HMC"), zu_breit, QStringLiteral("1")}, {}, {}}},
                  {{{QStringLiteral("A 1"), QStringLiteral("HMC"), QStringLiteral("5"), QStringLiteral("1"),
                     QStringLiteral("2.345-15.678")}, {}, {}}});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QModelIndex entf = w->modell_hval()->index(0, 2);
        const QString gezeigt = gezeigter_zellen_text(w->lb_hval_planeten, entf);
        QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && zu_breit.startsWith(gezeigt.chopped(2)), qPrintable(gezeigt));
        QCOMPARE(zellen_tipp(w->lb_hval_planeten, entf), zu_breit);
        zellen_blick blick_hval(w->lb_hval_planeten);
        const QStyleOptionViewItem passt = blick_hval.option(w->lb_hval_planeten, w->modell_hval()->index(0, 3));
        QVERIFY(passt.displayAlignment & Qt::AlignRight);

        // The range written anew where that fits its cell, else that too ends in "..".
        zellen_blick blick_bio(w->lb_bio_signale);
        const QStyleOptionViewItem wert = blick_bio.option(w->lb_bio_signale, w->modell_bio()->index(0, 4));
        const QString kurz = QLocale().toString(2.3, 'f', 1) + QStringLiteral("-16");
        const bool kurz_passt = wert.fontMetrics.horizontalAdvance(kurz) < wert.rect.width() - 2 * zellen_delegat::text_rand(w->lb_bio_signale);
        if (kurz_passt)
            QCOMPARE(wert.text, kurz);
        else
            QVERIFY2(wert.text.endsWith(QStringLiteral("..")) && kurz.startsWith(wert.text.chopped(2)), qPrintable(wert.text));
        QCOMPARE(zellen_tipp(w->lb_bio_signale, w->modell_bio()->index(0, 4)), QStringLiteral("2.345-15.678"));
        fenster_bild(*w, QStringLiteral("erkundung_interessante_planeten_eng.png"));
    }

    // The three exploration windows at the design font, at the desktop fonts 10 and 12 and at the
    // setting 16: their texts grow by the run's factor as the windows do (labels of 10 and lists
    // of 9 design points); every amount of their lists shows whole or ends in ".." with the whole
    // amount as its tool tip, never cut at the cell's edge; a shortened text has the whole text
    // as its tool tip. Bodies, types, signals, sample counts and every heading show whole.
    void seitenfenster_texte_bei_der_schrift_data() { vier_schriften(); }
    void seitenfenster_texte_bei_der_schrift()
    {
        QFETCH(int, desktop);
        QFETCH(qint64, einstellung);
        const schrift_auf_zeit schrift(desktop, einstellung);
        const double faktor = massstab::faktor();
        const int label_punkte = qRound(10 * faktor);
        const int listen_punkte = qRound(9 * faktor);
        if (einstellung == 16)
            QVERIFY(label_punkte >= 17 && listen_punkte >= 15);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const auto b = [](qint64 wert) { return QLocale().toString(wert); };
        const auto punkte_fehler = [](QWidget* w, int punkte) {
            return w->font().pointSize() == punkte
                ? QString()
                : QStringLiteral("%1: %2 pt statt %3").arg(w->objectName()).arg(w->font().pointSize()).arg(punkte);
        };
        QStringList fehler;

        HighValExplorer* hval = HighValExplorer::instanz();
        hval->fuelle({{{QStringLiteral("A 1"), QStringLiteral("HMC"), b(21218), b(4503146)}, QStringLiteral("g"), {}},
                      {{QStringLiteral("AB 12 a"), QStringLiteral("Wasserwelt"), b(1234567), b(2397571)}, QStringLiteral("y"), {}}},
                     {{{QStringLiteral("A 1"), QStringLiteral("HMC"), QStringLiteral("3"), b(21218), QStringLiteral("2.345-15.678")},
                       QStringLiteral("0#g"), {}},
                      {{QStringLiteral("A 2"), QStringLiteral("HMC"), QStringLiteral("3"), b(1524), QStringLiteral("1.689-19.010")},
                       QStringLiteral("0#g"), {}}});
        hval->show();
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        QCoreApplication::processEvents();
        fenster_bild(*hval, QStringLiteral("erkundung_interessante_planeten_%1.png").arg(name));
        for (QWidget* l : {hval->tl_wertv_ucc_ges_wert, hval->tl_wertv_planeten, hval->tl_wertv_bio_ges_wert, hval->tl_bio_sign})
            fehler << punkte_fehler(l, label_punkte);
        for (listen_feld* l : {hval->lb_hval_planeten, hval->lb_bio_signale})
            fehler << punkte_fehler(l, listen_punkte) << unlesbare_zellen(l);
        // Which planet to fly to: bodies, types and signals whole at the window's opening width,
        // and every heading; the amounts give them room. (A type is a code of up to three
        // letters; the long one made up here ends in "..".) In the bio list a distance of four
        // digits shows whole too: there the value gives way first, at 9 and 10 points its
        // heading with it (the window's 160 design pixels hold the rest and the distance, not
        // the value's heading besides).
        fehler << nicht_ganz(hval->lb_hval_planeten, {0}) << bio_liste_nicht_ganz(hval);
        if (const QString d = gezeigter_zellen_text(hval->lb_bio_signale, hval->modell_bio()->index(1, 3)); d != b(1524))
            fehler << QStringLiteral("lb_bio_signale, Distanz %1 als %2").arg(b(1524), d);
        fehler << QStringList{gezeigter_zellen_text(hval->lb_hval_planeten, hval->modell_hval()->index(0, 1))}.filter(QStringLiteral(".."));

        auto* planet = Bio_daten_planet::instanz();
        planet->show();
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        const QString lang = QStringLiteral("Bacterium Cerbrus Limonengrün Tectonicas");
        planet->modell()->setze_zeilen({{{lang, QStringLiteral("3/3"), QStringLiteral("19.010")}, QStringLiteral("3"), {}},
                                        {{QStringLiteral("Stratum"), QStringLiteral("0/3"), QStringLiteral("1.689")}, QStringLiteral("0"), {}}});
        QCoreApplication::processEvents();
        fenster_bild(*planet, QStringLiteral("erkundung_bio_planet_schrift_%1.png").arg(name));
        for (QWidget* w : {static_cast<QWidget*>(planet->tl_wert_von_bis), static_cast<QWidget*>(planet->tl_akt_wert),
                           static_cast<QWidget*>(planet->lb_bio_werte)})
            fehler << punkte_fehler(w, label_punkte);
        QVERIFY(gezeigter_zellen_text(planet->lb_bio_werte, planet->modell()->index(0, 0)) != lang);
        // The sample count and the values whole.
        fehler << unlesbare_zellen(planet->lb_bio_werte) << nicht_ganz(planet->lb_bio_werte, {1, 2});

        auto* bios = Bios_im_System::instanz();
        bios->modell()->setze_zeilen({{{QStringLiteral("Planet: Col 285 Sector AB-C d12-34 A 1"), QString(), QStringLiteral("1.68-19.0")},
                                       QStringLiteral("0#w"), {}},
                                      {{lang, QStringLiteral("1000"), QStringLiteral("19.0100")}, QStringLiteral("4"), {}}});
        bios->show();
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        QCoreApplication::processEvents();
        fenster_bild(*bios, QStringLiteral("erkundung_bios_im_system_schrift_%1.png").arg(name));
        fehler << punkte_fehler(bios->lb_alle_bio_werte, std::max(listen_punkte, desktop)) << unlesbare_zellen(bios->lb_alle_bio_werte)
               << nicht_ganz(bios->lb_alle_bio_werte, {});
        fehler.removeAll(QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // A real explorer's day at the design font, the desktop fonts 10 and 12 and the setting 16:
    // the interesting-planets window opened by the redraw of the journal's richest system, the
    // system bio window by the pointer on its bio list, the planet bio window for a planet with
    // species. Bodies, types, signals and sample counts show whole, as every heading does; an
    // amount shows whole or ends in ".." with the whole amount as its tool tip.
    void echter_tag_bei_der_schrift_data() { vier_schriften(); }
    void echter_tag_bei_der_schrift()
    {
        QFETCH(int, desktop);
        QFETCH(qint64, einstellung);
        const schrift_auf_zeit schrift(desktop, einstellung);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        ein_schirm dienste(QSize(1920, 1200));
        zvf::flag_zeige_bio_dat_im_system = true;
        Haupt_fenster f;
        const int zeile = echtes_system_zeigen(f);
        QVERIFY(zeile >= 0);
        HighValExplorer* hval = HighValExplorer::wenn_offen();
        QVERIFY(hval);
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        QVERIFY(hval->modell_hval()->rowCount() > 3 && hval->modell_bio()->rowCount() > 0);
        QCoreApplication::processEvents();
        fenster_bild(*hval, QStringLiteral("echter_tag_interessante_planeten_%1.png").arg(name));
        QStringList fehler;
        fehler << unlesbare_zellen(hval->lb_hval_planeten) << unlesbare_zellen(hval->lb_bio_signale)
               << nicht_ganz(hval->lb_hval_planeten, {0, 1}) << bio_liste_nicht_ganz(hval);

        zeiger_auf_bio_liste(*hval);
        Bios_im_System* bios = Bios_im_System::wenn_offen();
        QVERIFY(bios);
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        QVERIFY(bios->modell()->rowCount() > 3);
        QCoreApplication::processEvents();
        fenster_bild(*bios, QStringLiteral("echter_tag_bios_im_system_%1.png").arg(name));
        fehler << unlesbare_zellen(bios->lb_alle_bio_werte) << nicht_ganz(bios->lb_alle_bio_werte, {});
        // The window as high as its rows, below its heading row of two lines.
        const int letzte = bios->lb_alle_bio_werte->visualRect(bios->modell()->index(bios->modell()->rowCount() - 1, 0)).bottom();
        QVERIFY2(letzte < bios->lb_alle_bio_werte->viewport()->height(),
                 qPrintable(QStringLiteral("%1 in %2").arg(letzte).arg(bios->lb_alle_bio_werte->viewport()->height())));

        ed_body_ptr mit_arten;
        for (const auto& b : erkundungs_anzeige::system_von(f.seite_exploration()->offene_systeme().at(zeile))->bodies)
            if (b && !b->e_bio_spzies.isEmpty())
                mit_arten = b;
        QVERIFY(mit_arten);
        emit aenderungs_meldungen::erkundung().bio_daten_planet_zeigen(mit_arten, true);
        Bio_daten_planet* planet = Bio_daten_planet::wenn_offen();
        QVERIFY(planet);
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        QVERIFY(planet->modell()->rowCount() > 0);
        QCoreApplication::processEvents();
        fenster_bild(*planet, QStringLiteral("echter_tag_bio_planet_%1.png").arg(name));
        fehler << unlesbare_zellen(planet->lb_bio_werte) << nicht_ganz(planet->lb_bio_werte, {1, 2});
        fehler.removeAll(QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // The system bio window grows with its rows where it stands by the interesting-planets
    // window; it stays on its screen, and off the bio list, on a laptop's screen as on a large one.
    void bios_im_system_waechst_auf_dem_schirm_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1920 x 1200") << QSize(1920, 1200);
    }
    void bios_im_system_waechst_auf_dem_schirm()
    {
        QFETCH(QSize, schirm);
        ein_schirm dienste(schirm);
        zvf::flag_zeige_bio_dat_im_system = true;
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        Haupt_fenster f;
        const int zeile = echtes_system_zeigen(f);
        QVERIFY(zeile >= 0);
        HighValExplorer* hval = HighValExplorer::wenn_offen();
        QVERIFY(hval);
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        // A richer system: its planets with species five times over, more rows than a laptop's
        // screen is high.
        const auto system = erkundungs_anzeige::system_von(f.seite_exploration()->offene_systeme().at(zeile));
        for (const auto& b : QList<ed_body_ptr>(system->bodies))
            if (b && !b->e_bio_spzies.isEmpty())
                for (const QString& zusatz : {QStringLiteral(" w"), QStringLiteral(" x"), QStringLiteral(" y"), QStringLiteral(" z")}) {
                    auto kopie = std::make_shared<ed_body>(*b);
                    kopie->e_name += zusatz;
                    system->bodies.append(kopie);
                }
        zeiger_auf_bio_liste(*hval);
        Bios_im_System* bios = Bios_im_System::wenn_offen();
        QVERIFY(bios);
        // Where it is put as it grows: a window system that confirms the new size later reports
        // a change of its own, after which the program's check of the screen does not come.
        const QRect gewachsen = bios->geometry();
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        QVERIFY2(bios->modell()->rowCount() >= 40, qPrintable(QString::number(bios->modell()->rowCount())));
        QCoreApplication::processEvents();
        const QRect auf(QPoint(0, 0), schirm);
        const listen_feld* liste = hval->lb_bio_signale;
        for (const QRect& r : {gewachsen, bios->geometry()}) {
            QVERIFY2(auf.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            QVERIFY(!r.intersects(QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size())));
        }
        fenster_bild(*bios, QStringLiteral("bios_im_system_%1.png").arg(schirm.width()));
    }

    // The unsold totals in the interesting-planets window and on the exploration page, up to the
    // largest sums an explorer brings home, at the design font and at the setting 16: each label
    // draws its amount with every digit; what stands around it gives way, and a shortened text
    // has the whole one as its tool tip.
    void summen_ganz_gezeichnet_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<int>("systeme");
        QTest::addColumn<qint64>("ucc");
        QTest::addColumn<int>("scans");
        QTest::addColumn<qint64>("bio");
        for (const qint64 einstellung : {qint64(0), qint64(16)}) {
            const QByteArray bei = einstellung ? " 16" : " 9";
            QTest::newRow("Reise" + bei) << einstellung << 46 << qint64(1'129'920'431) << 12 << qint64(176'757'912);
            QTest::newRow("Hunderte Millionen" + bei) << einstellung << 212 << qint64(556'748'632) << 130 << qint64(899'999'999);
            QTest::newRow("groesste" + bei) << einstellung << 999 << qint64(99'999'999'999) << 999 << qint64(99'999'999'999);
        }
    }
    void summen_ganz_gezeichnet()
    {
        QFETCH(qint64, einstellung);
        QFETCH(int, systeme);
        QFETCH(qint64, ucc);
        QFETCH(int, scans);
        QFETCH(qint64, bio);
        const schrift_auf_zeit schrift(9, einstellung);
        Haupt_fenster f;
        entdecker(systeme, ucc, scans, bio);
        f.setze_tab_leiste_aktiv(true);
        f.tp_main_tab_pp->setCurrentIndex(2);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        HighValExplorer* w = HighValExplorer::instanz();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The cartographic total stands without its unit in the voucher summary's texts.
        const QString ucc_betrag = QLocale().toString(ucc);
        const QString bio_betrag = QLocale().toString(bio) + QStringLiteral(" cr");
        // As the window computes them when it opens, then as the voucher summary rewrites them.
        for (int runde = 0; runde < 2; ++runde) {
            QVERIFY(w->tl_wertv_ucc_ges_wert->text().startsWith(QString::number(systeme) + QStringLiteral(" Syst. ca.: ")));
            QVERIFY(w->tl_wertv_bio_ges_wert->text().startsWith(QString::number(scans) + QStringLiteral(" Bios ca.: ")));
            for (const auto& [label, betrag] : {std::pair{w->tl_wertv_ucc_ges_wert, ucc_betrag}, std::pair{w->tl_wertv_bio_ges_wert, bio_betrag}}) {
                const QString fehler = betrag_fehler(label, betrag);
                QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            }
            emit aenderungs_meldungen::missionen().gutscheine_geaendert();
        }
        const exploration_seite& s = *f.seite_exploration();
        QVERIFY(s.La_anzeige_ucc_gesamtwert->text().contains(ucc_betrag));
        for (const auto& [label, betrag] : {std::pair{s.La_anzeige_ucc_gesamtwert, ucc_betrag}, std::pair{s.La_anzeige_bio_gesamtwert, bio_betrag}}) {
            const QString fehler = betrag_fehler(label, betrag);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        }
        fenster_bild(*w, QStringLiteral("erkundung_summen_%1_%2.png").arg(einstellung).arg(ucc));
        fenster_bild(f, QStringLiteral("erkundung_seite_summen_%1_%2.png").arg(einstellung).arg(ucc));
    }

    // The window over the game is never the active one: the pointer resting on a shortened total
    // still shows the whole text as the tool tip.
    void summe_im_tool_tip_ohne_aktives_fenster()
    {
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        entdecker(46, 1'129'920'431, 12, 176'757'912);
        HighValExplorer* w = HighValExplorer::instanz();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The offscreen platform activates every window it shows; the game keeps the keyboard.
        QApplication::setActiveWindow(&f);
        QTRY_VERIFY(!w->isActiveWindow());
        QLabel* l = w->tl_wertv_ucc_ges_wert;
        QVERIFY(qobject_cast<punkte_label*>(l) && qobject_cast<punkte_label*>(l)->gekuerzt());
        QTest::mouseMove(l, l->rect().center() - QPoint(2, 0));
        QTest::mouseMove(l, l->rect().center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), l->text());
        QToolTip::hideText();
    }

    // The planet bio window's value range, from a planet's few species up to the richest planet,
    // at the design font and at the setting 16: the range is drawn with every digit.
    void bio_planet_werte_ganz_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<qint64>("von");
        QTest::addColumn<qint64>("bis");
        for (const qint64 einstellung : {qint64(0), qint64(16)}) {
            const QByteArray bei = einstellung ? " 16" : " 9";
            QTest::newRow("Planet" + bei) << einstellung << qint64(1'234'567) << qint64(98'765'432);
            QTest::newRow("reichster" + bei) << einstellung << qint64(123'456'789) << qint64(987'654'321);
        }
    }
    void bio_planet_werte_ganz()
    {
        QFETCH(qint64, einstellung);
        QFETCH(qint64, von);
        QFETCH(qint64, bis);
        const schrift_auf_zeit schrift(9, einstellung);
        auto body = std::make_shared<ed_body>();
        body->w_bio_min_wert = von;
        body->w_bio_max_wert = bis;
        emit aenderungs_meldungen::erkundung().bio_daten_planet_zeigen(body, true);
        Bio_daten_planet* planet = Bio_daten_planet::wenn_offen();
        QVERIFY(planet && planet->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        // The range as the window writes it, with its unit.
        const QString text = planet->tl_wert_von_bis->text();
        QVERIFY2(text.startsWith(QStringLiteral("Wert von (bis): ")) && text.endsWith(QStringLiteral(" Mcr")), qPrintable(text));
        const QString spanne = text.section(QStringLiteral(": "), 1);
        QVERIFY(spanne.contains(u'-'));
        const QString fehler = betrag_fehler(planet->tl_wert_von_bis, spanne);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        fenster_bild(*planet, QStringLiteral("erkundung_bio_planet_%1_%2.png").arg(einstellung).arg(bis));
    }

    // The planet bio window opened by the exobiology notice for a body with up to three species,
    // as most bodies have: the window system shows it, and its first frame is drawn, at the
    // height it keeps, that of three rows, with no row cut and less than a row left empty below
    // the third.
    void bio_planet_oeffnet_in_der_hoehe_seiner_zeilen_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<int>("arten");
        for (const qint64 einstellung : {qint64(0), qint64(16)})
            for (const int arten : {1, 2, 3})
                QTest::newRow(QByteArray::number(arten) + " Arten bei " + QByteArray::number(einstellung)) << einstellung << arten;
    }
    void bio_planet_oeffnet_in_der_hoehe_seiner_zeilen()
    {
        QFETCH(qint64, einstellung);
        QFETCH(int, arten);
        const schrift_auf_zeit schrift(9, einstellung);
        const auto vorher = zvf::cl_liste_aller_gef_bios;
        const auto zurueck = qScopeGuard([&] { zvf::cl_liste_aller_gef_bios = vorher; });
        zvf::cl_liste_aller_gef_bios.clear();
        auto body = std::make_shared<ed_body>();
        for (int i = 0; i < arten; ++i) {
            auto art = std::make_shared<ed_bio_daten>();
            art->id = 200001 + i;
            art->e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_Art_%1_Name;").arg(i);
            art->e_lokale_bezeichnung = QStringLiteral("Bacterium Art %1").arg(i + 1);
            art->m_wert = 1'689'800;
            zvf::cl_liste_aller_gef_bios.append(art);
            body->e_bio_spzies << QStringLiteral("%1=%2").arg(200001 + i).arg(i % 4);
        }
        // The heights the window system shows the window at and the window is drawn at, from
        // its first frame on.
        struct gezeichnete_hoehen : QObject {
            QPointer<QWidget> fenster;
            QList<int> hoehen;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && o == fenster)
                    hoehen << fenster->height();
                if (auto* w = qobject_cast<QWindow*>(o); w && e->type() == QEvent::Show && fenster && w == fenster->windowHandle())
                    hoehen << w->height();
                return false;
            }
        } gezeichnet;
        gezeichnet.fenster = Bio_daten_planet::instanz();
        qApp->installEventFilter(&gezeichnet);
        const auto filter_weg = qScopeGuard([&] { qApp->removeEventFilter(&gezeichnet); });
        emit aenderungs_meldungen::erkundung().bio_daten_planet_zeigen(body, true);
        Bio_daten_planet* planet = Bio_daten_planet::wenn_offen();
        QVERIFY(planet && planet->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        QCOMPARE(planet->modell()->rowCount(), arten);
        QTRY_VERIFY(!gezeichnet.hoehen.isEmpty());
        QTest::qWait(50);
        QCoreApplication::processEvents();
        fenster_bild(*planet, QStringLiteral("bio_planet_oeffnet_%1_%2.png").arg(arten).arg(einstellung));
        for (const int h : std::as_const(gezeichnet.hoehen))
            QVERIFY2(h == planet->height(), qPrintable(QStringLiteral("drawn %1 px high, then %2 px").arg(h).arg(planet->height())));
        const listen_feld* liste = planet->lb_bio_werte;
        const QRect letzte = liste->visualRect(planet->modell()->index(arten - 1, 0));
        const int leer = liste->viewport()->height() - 1 - letzte.bottom();
        // A window at its greatest height shows the rest of its rows by scrolling.
        QVERIFY2(leer >= 0 || planet->height() == planet->maximumHeight(), qPrintable(QStringLiteral("last row cut by %1 px").arg(-leer)));
        QVERIFY2(leer < (std::max(3, arten) - arten + 1) * letzte.height(),
                 qPrintable(QStringLiteral("%1 px empty below %2 rows of %3 px").arg(leer).arg(arten).arg(letzte.height())));
    }

    // The system bio window's list at a large system font: a species name wider than its
    // column ends in ".." after the letters that fit, a body's heading row too; a value that
    // fits its right-aligned column shows whole.
    void alle_bios_gekuerzt_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::newRow("System") << 0;
        QTest::newRow("14") << 14;
        QTest::newRow("18") << 18;
    }
    void alle_bios_gekuerzt()
    {
        QFETCH(int, punkte);
        const QFont vorher = QApplication::font();
        if (punkte > 0) {
            QFont gross = vorher;
            gross.setPointSize(punkte);
            QApplication::setFont(gross);
        }
        Bios_im_System* w = Bios_im_System::instanz();
        w->modell()->setze_zeilen({{{QStringLiteral("Planet: Col 285 Sector AB-C d12-34 A 1"), QString(), QStringLiteral("19.0")},
                                    QStringLiteral("0#w"), {}},
                                   {{QStringLiteral("Stratum Tectonicas Limonengrün"), QStringLiteral("100"), QStringLiteral("19.0")},
                                    QStringLiteral("1"), {}},
                                   {{QStringLiteral("Bakterium Cerbrus"), QStringLiteral("1000"), QStringLiteral("1.2")},
                                    QStringLiteral("4"), {}}});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        listen_feld* l = w->lb_alle_bio_werte;
        const QFontMetrics mass(l->font());
        for (int zeile : {0, 1}) {
            const QModelIndex zelle = l->model()->index(zeile, 0);
            const QString gezeigt = gezeigter_zellen_text(l, zelle);
            QVERIFY2(gezeigt.endsWith(QStringLiteral("..")), qPrintable(gezeigt));
            QVERIFY(zelle.data().toString().startsWith(gezeigt.chopped(2)));
            QVERIFY(mass.horizontalAdvance(gezeigt) < l->visualRect(zelle).width());
        }
        QCOMPARE(gezeigter_zellen_text(l, l->model()->index(2, 2)), QStringLiteral("1.2"));
        fenster_bild(*w, QStringLiteral("erkundung_alle_bios_%1.png").arg(punkte));
        w->close();
        QApplication::setFont(vorher);
    }

    // Removing the selected unsold system: the list is built anew and each row still shows its
    // own system.
    void unverkauftes_system_entfernen()
    {
        AufzeichnendeDienste dienste;
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        Haupt_fenster f;
        exploration_seite& s = *f.seite_exploration();
        f.setze_tab_leiste_aktiv(false);
        journal_abspielen(k_journal);
        f.setze_tab_leiste_aktiv(true);
        s.pu_cmdr_for_eplor_ausw->setCurrentIndex(-1);
        s.pu_cmdr_for_eplor_ausw->setCurrentIndex(0);
        const auto vorher = s.offene_systeme();
        QVERIFY(vorher.size() >= 2);
        waehle(s, 0);
        s.nicht_abgegebenes_system_entfernen();
        QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 1);
        QCOMPARE(s.offene_systeme().size(), vorher.size() - 1);
        QCOMPARE(ea::w_akt_ucc_index, -1);
        for (int i = 0; i < s.offene_systeme().size(); ++i) {
            waehle(s, i);
            QCOMPARE(s.la_akt_system->text(), vorher.at(i + 1).name);
        }
    }

    // "Item löschen" in the unsold systems' menu asks first, naming the system; only a "yes"
    // removes it, a "no" keeps the list as it was.
    void unverkauftes_system_loeschen_fragt_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("ja") << true;
        QTest::newRow("nein") << false;
    }
    void unverkauftes_system_loeschen_fragt()
    {
        QFETCH(bool, ja);
        AufzeichnendeDienste dienste;
        dienste.antworte(QStringLiteral("frage_ja_nein"), ja);
        Haupt_fenster f;
        exploration_seite& s = *f.seite_exploration();
        QVERIFY(unverkaufte_zeigen(f));
        unverkaufte_systeme(3);
        s.cmdr_nicht_abgebene_systeme_darstellen({});
        listen_feld* liste = s.LB_nicht_abgegebene_systeme;
        QCOMPARE(liste->model()->rowCount(), 3);
        const QPoint ort = liste->visualRect(liste->model()->index(1, 0)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort);
        QCOMPARE(s.la_akt_system->text(), QStringLiteral("System 1"));

        // The menu opens modally: its entry is chosen by a click once it shows.
        QString eintrag;
        QTimer::singleShot(0, this, [&eintrag] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue || menue->actions().isEmpty())
                return;
            QAction* a = menue->actions().first();
            eintrag = a->text();
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
        });
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, ort, liste->viewport()->mapToGlobal(ort));
        QApplication::sendEvent(liste->viewport(), &rechts);
        QCOMPARE(eintrag, QStringLiteral("Item löschen"));
        QCOMPARE(dienste.texte(QStringLiteral("frage_ja_nein")),
                 QStringList{QStringLiteral("Das System \u201ESystem 1\u201C aus den nicht abgegebenen Systemen löschen?")});
        QStringList namen;
        for (const auto& o : s.offene_systeme())
            namen << o.name;
        QCOMPARE(namen, ja ? QStringList({"System 0", "System 2"}) : QStringList({"System 0", "System 1", "System 2"}));
        QCOMPARE(liste->model()->rowCount(), ja ? 2 : 3);
    }

    // Sampling on foot while the program runs, the main window, "Interessante Planeten", the
    // compass and "Bio-Daten auf Planet" open at the second sample of a species: a way of reading
    // the journals again ("Alle Ticks neu berechnen", the recompute of "Neuer Tick", "Bestehende
    // Daten ergänzen", "Alle Daten löschen und neu einlesen") leaves the windows open as they
    // stood, the compass with its species, its count and the distances to both samples; the next
    // sample counts on to the third, also one the game wrote while the way ran, which the way
    // reads first.
    void probenahme_uebersteht_jeden_einleseweg_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("probe_im_weg");
        for (const char* weg : {"Alle Ticks neu berechnen", "Neuer Tick", "Bestehende Daten ergänzen",
                                "Alle Daten löschen und neu einlesen"}) {
            QTest::addRow("%s", weg) << QString::fromUtf8(weg) << false;
            QTest::addRow("%s, dritte Probe währenddessen", weg) << QString::fromUtf8(weg) << true;
        }
    }
    void probenahme_uebersteht_jeden_einleseweg()
    {
        QFETCH(QString, weg);
        QFETCH(bool, probe_im_weg);
        using namespace neuberechnung_test;
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        TestOrdner daten;
        const QDate tag(2023, 4, 22);
        const QString horizon = QString::number(Journal_neuaufbau::k_tag_start_horizon);
        const auto um = [&tag](const char* zeit) {
            Uhr::setze_jetzt(QDateTime(tag, QTime::fromString(QLatin1String(zeit), QStringLiteral("hh:mm:ss")), QTimeZone::utc()));
        };
        auto uhr_zurueck = qScopeGuard([] { Uhr::echte_zeit(); });
        ordner.schreibe(probenahme::k_datei, probenahme::vorher());
        journal_test::sauberer_zustand();
        fenster_zugang::seitenfenster_verbinden();
        erster_start_vorbereiten(tag, ordner, daten, horizon);
        alle_daten_pfade(daten);
        ticks_setzen(ticks_bis(tag.addDays(-1)));
        Erster_start::daten_neu_einlesen_starten(horizon, Uhr::jetzt_utc(), [] {});
        erster_start_zu_ende();
        if (QTest::currentTestFailed())
            return;
        // The player's settings keep "Interessante Planeten" open, beside which the planet's bio
        // window opens.
        zvf::flag_einst_zeige_hval = true;
        zvf::flag_einst_zeige_hval_perm = true;
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
        QTRY_VERIFY(HighValExplorer::wenn_offen());
        auto fenster_zu = qScopeGuard([] {
            if (auto* k = kompass_Window::wenn_offen())
                k->close();
        });
        // What the game writes while the program runs: the status file and the journal's lines.
        zvf::e_status_datei_pfad = ordner.datei(QStringLiteral("Status.json"));
        const auto status = [&](const char* zeit, double meter_ost) {
            um(zeit);
            const QString pfad = ordner.schreibe(QStringLiteral("Status.json"), probenahme::status(QString::fromLatin1(zeit), meter_ost));
            // Written at the time it names: the reader tells a new file by its time.
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(Uhr::jetzt_utc(), QFileDevice::FileModificationTime));
            datei.close();
            Routenbearbeitung::lade_statusdaten();
        };
        const auto schreibe = [&](const QByteArray& text) {
            QFile datei(ordner.datei(probenahme::k_datei));
            QVERIFY(datei.open(QIODevice::Append));
            datei.write(text);
        };
        const auto live = [&](const QByteArray& text) {
            schreibe(text);
            QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
        };

        const QPointer<HighValExplorer> hval = HighValExplorer::wenn_offen();
        status("12:00:00", 0);
        const QPointer<kompass_Window> kompass = kompass_Window::wenn_offen();
        QVERIFY2(kompass && kompass->isVisible(), "der Kompass öffnet sich nicht mit dem Status auf dem Planeten");
        live(probenahme::scan(QStringLiteral("12:00:00"), "Log", 'T'));
        status("12:01:00", 120);
        live(probenahme::scan(QStringLiteral("12:01:00"), "Sample", 'T'));
        status("12:01:05", 150);
        const QPointer<Bio_daten_planet> bio = Bio_daten_planet::wenn_offen();
        QVERIFY2(bio && bio->isVisible(), "„Bio-Daten auf Planet“ öffnet sich nicht mit der Probe");
        QVERIFY2(hval && hval->isVisible(), "„Interessante Planeten“ schließt sich beim Probennehmen");
        const QStringList kompass_vorher = probenahme::kompass_texte(kompass);
        QVERIFY2(kompass_vorher.front().endsWith(QStringLiteral("Scans: 2/3 von:")), qPrintable(kompass_vorher.join(u'|')));
        QCOMPARE(kompass_vorher.at(1), QStringLiteral("Stratum Tectonicas"));
        const QStringList bio_vorher = probenahme::bio_zeilen(bio);
        QVERIFY2(bio_vorher.join(u'\n').contains(QStringLiteral("Stratum Tectonicas|2/3")), qPrintable(bio_vorher.join(u'\n')));

        // The player walks on and takes the third sample: at once, or while the way runs, where
        // the game writes the line and the status before the way has read the journal.
        const auto dritte_probe = [&] {
            status("12:02:30", 300);
            schreibe(probenahme::scan(QStringLiteral("12:02:30"), "Sample", 'T'));
        };
        um("12:02:00");
        if (weg == u"Alle Daten löschen und neu einlesen") {
            dienste.antworte(QStringLiteral("frage_ja_nein"), true);
            QVERIFY(Daten_bearbeitung::alle_daten_loeschen(horizon));
        } else if (weg == u"Bestehende Daten ergänzen") {
            QVERIFY(Daten_bearbeitung::daten_neu_einlesen_starten(horizon));
        } else {
            if (weg == u"Neuer Tick") {
                QCOMPARE(Grund_funktionen::tick_hinzufuegen(20230422113000), qint64(0));
                ea::tick_pop_up_belegen();
            }
            Ticks_neuberechnung::ticks_neu_berechnen(true);
        }
        if (probe_im_weg)
            dritte_probe();
        // The rebuild's timer runs it file by file; its end starts the recompute, whose steps run.
        while (Journal_neuaufbau::laeuft() && Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        Ticks_neuberechnung::zu_ende_fuehren();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(kompass && kompass->isVisible(), "der Kompass wurde geschlossen");
        QVERIFY2(bio && bio->isVisible(), "„Bio-Daten auf Planet“ wurde geschlossen");
        QVERIFY2(hval && hval->isVisible(), "„Interessante Planeten“ wurde geschlossen");
        if (!probe_im_weg) {
            QCOMPARE(probenahme::bio_zeilen(bio), bio_vorher);
            // The game writes its status on, the commander standing where he stood.
            status("12:02:05", 150);
            QCOMPARE(probenahme::kompass_texte(kompass), kompass_vorher);
            dritte_probe();
            QVERIFY(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt > 0);
        }
        status("12:02:35", 300);
        QVERIFY2(kompass->lb_wp_txt->text().endsWith(QStringLiteral("Scans: 3/3 von:")), qPrintable(kompass->lb_wp_txt->text()));
        QCOMPARE(kompass->lb_wp_pos->text(), QStringLiteral("Stratum Tectonicas"));
        // Both distances, to the third sample and to the second, 180 m west of it.
        QCOMPARE(kompass->lb_plg_dist1->text(), QStringLiteral("0 - 0 m"));
        QCOMPARE(kompass->lb_plg_dist2->text(), QStringLiteral("270 - 180 m"));
        QVERIFY2(probenahme::bio_zeilen(bio).join(u'\n').contains(QStringLiteral("Stratum Tectonicas|3/3")),
                 qPrintable(probenahme::bio_zeilen(bio).join(u'\n')));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_erkundungs_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_erkundungs_fenster.moc"
