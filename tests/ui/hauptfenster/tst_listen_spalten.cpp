// The column widths of the main window's lists with the rows of real journals, at the font-size
// setting 16 and at the system size: no column pushed to nothing or past the list's edge, no
// amount losing digits without a visible cut, the voucher summary's total and dates where the
// list has room for them, the carrier cargo list without a sideways scroll bar; and pictures of
// the pages for a look.

#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_tick_ergebnis.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/fraktions_tabelle.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/bio_referenz.h"
#include "exploration/erkundungs_anzeige.h"
#include "journal/journal_test_hilfe.h"
#include "store/fdev_texte.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/zellen_ansicht.h"
#include "support/ui/erkundungs_hilfe.h"
#include "ui/app/korvane_app.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/handel/fc_ladungs_editor_seite.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/missionen/missions_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLocale>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimeZone>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The largest amount the voucher summary shows every digit of at the design font.
constexpr qint64 k_groesster_betrag = 99'999'999'999;

// A few days of the real player (missions, bounties, scans), then a long exploration trip.
void journale_lesen()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-1*.log", "Journal.2025-02-01T224952.01.log");
    QStringList namen = QDir(journal_ordner()).entryList({QStringLiteral("Journal.2023-04-1*.log")}, QDir::Files, QDir::Name);
    namen << QStringLiteral("Journal.2025-02-01T224952.01.log");
    QList<std::shared_ptr<cl_datei>> dateien;
    for (const QString& n : std::as_const(namen))
        if (auto d = journal_test::journal_datei_laden(journal_ordner() + u'/' + n))
            dateien << d;
    gf::geladene_dateien = dateien;
    ea::event_auswertung_von_files1();
}

// Bounty vouchers of `gruppen` factions before the current commander's book as the journals
// left it (`buch`), each with items of 14.600 and 1.129.921 cr earned on 13.12.26.
void gutscheine(int gruppen, const QList<ed_kgb_cb_uc_ptr>& buch)
{
    auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    QVERIFY(cmdr);
    cmdr->cl_items_kgb_etc = buch;
    for (int g = gruppen - 1; g >= 0; --g) {
        auto gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = ed_kgb_cb_uc::k_kopfgeld;
        gruppe->w_fraktion_id = Suchen::Fraktions_nr_ermitteln(QStringLiteral("Alliance Rapid-reaction Corps %1").arg(g));
        for (const qint64 wert : {qint64(14600), qint64(1129921)}) {
            auto item = std::make_shared<ed_item_kgb_cb_uc>();
            item->m_wert = wert;
            item->m_time = 20261213101500LL;
            item->e_body = QStringLiteral("Col 285 Sector AB-C d12-34");
            gruppe->cl_items.append(item);
            gruppe->m_ges_summe += wert;
        }
        cmdr->cl_items_kgb_etc.prepend(gruppe);
    }
}

// An explorer's unsold data before the current commander's book (`buch`): cartographic data of
// two systems worth 176.757.912 cr together, organic data of one scan worth 556.748.632 cr, and
// the largest amount the list is drawn for, 99.999.999.999 cr, in one scan of a second group.
void entdecker_summen(const QList<ed_kgb_cb_uc_ptr>& buch)
{
    auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    QVERIFY(cmdr);
    cmdr->cl_items_kgb_etc = buch;
    const struct {
        const QString& typ;
        QList<qint64> werte;
    } gruppen[] = {{ed_kgb_cb_uc::k_kartographie, {76757912, 100000000}},
                   {ed_kgb_cb_uc::k_bio, {556748632}},
                   {ed_kgb_cb_uc::k_bio, {k_groesster_betrag}}};
    for (auto g = std::rbegin(gruppen); g != std::rend(gruppen); ++g) {
        auto gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = g->typ;
        for (const qint64 wert : g->werte) {
            auto item = std::make_shared<ed_item_kgb_cb_uc>();
            item->m_wert = wert;
            item->m_time = 20261213101500LL;
            item->e_system = QStringLiteral("Col 285 Sector AB-C d12-34");
            gruppe->cl_items.append(item);
            gruppe->m_ges_summe += wert;
        }
        cmdr->cl_items_kgb_etc.prepend(gruppe);
    }
}

// The amounts in column `spalte` of `liste`, its rows and their children, as the text the cell
// draws at its column's real width against the whole amount, for every one not drawn whole.
QStringList nicht_ganze_betraege(const listen_feld* liste, int spalte, const QModelIndex& eltern = {})
{
    QStringList fehler;
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(eltern); ++z) {
        const QModelIndex zelle = m->index(z, spalte, eltern);
        const QString gezeigt = gezeigter_zellen_text(liste, zelle);
        if (gezeigt != zelle.data().toString())
            fehler << QStringLiteral("%1 als \"%2\" in %3 px").arg(zelle.data().toString(), gezeigt).arg(liste->columnWidth(spalte));
        fehler << nicht_ganze_betraege(liste, spalte, m->index(z, 0, eltern));
    }
    return fehler;
}

// The tool tip the list shows for `zelle` when the pointer rests on it.
QString tipp_fuer(QAbstractItemView* liste, const QModelIndex& zelle) { return zellen_tipp(liste, zelle); }

// The amounts among the cells in view (and their open children) that end in ".." without the
// whole amount in their tool tip, where the row has no tool tip of its own.
QStringList gekuerzte_zahlen_ohne_tipp(QAbstractItemView* liste, const QModelIndex& eltern = {})
{
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9][0-9.,]*$"));
    QStringList fehler;
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(eltern); ++z) {
        for (int s = 0; s < m->columnCount(eltern); ++s) {
            const QModelIndex zelle = m->index(z, s, eltern);
            if (!liste->visualRect(zelle).intersects(liste->viewport()->rect()))
                continue;
            const QString text = zelle.data().toString();
            // A list whose rows have tool tips of their own keeps them.
            if (!zahl.match(text).hasMatch() || zelle.data(Qt::ToolTipRole).isValid())
                continue;
            const QString gezeigt = gezeigter_zellen_text(liste, zelle);
            if (gezeigt != text && gezeigt.endsWith(QStringLiteral("..")) && tipp_fuer(liste, zelle) != text)
                fehler << QStringLiteral("%1 als %2 ohne Tipp").arg(text, gezeigt);
        }
        const QModelIndex zeile = m->index(z, 0, eltern);
        if (const auto* baum = qobject_cast<const QTreeView*>(liste); baum && baum->isExpanded(zeile))
            fehler << gekuerzte_zahlen_ohne_tipp(liste, zeile);
    }
    QToolTip::hideText();
    return fehler;
}

// The current commander's carrier holds goods with long German names.
void ladung()
{
    Datei_ein_und_ausgabe::import_fdev_texte(QStringLiteral(
        "Name\tTyp\tEnglish\tGerman\r\n"
        "salvage\ttpp\tSalvage\tBergungsgut\r\n"
        "metals\ttpp\tMetals\tMetalle\r\n"
        "unknownbiologicalmatter\tmtl;salvage\tThargoid Tissue Sample\tGewebeprobe von Thargoidenschiffstyp Medusa\r\n"
        "lowtemperaturediamond\tmtl;metals\tLow Temperature Diamonds\tNiedertemperaturdiamanten\r\n"
        "gold\tmtl;metals\tGold\tGold\r\n"));
    auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    QVERIFY(cmdr && cmdr->cl_fc_daten);
    cmdr->cl_fc_daten->e_cargo = {QStringLiteral("unknownbiologicalmatter:10"), QStringLiteral("lowtemperaturediamond:21504"),
                                  QStringLiteral("gold:9")};
}

// Two ticks, the older with the results of two factions of long names, large amounts among them.
void bgs_ergebnisse()
{
    for (const qint64 zeit : {20261214100500LL, 20261213100000LL}) {
        auto tick = std::make_shared<ed_tick_ergebnis>();
        tick->w_last_tick = zeit;
        Grund_funktionen::sortiere_tick_ein(tick, false);
    }
    QVERIFY(ea::c_ticks.size() >= 2);
    for (const char* name : {"Alliance Rapid-reaction Corps of Col 285 Sector", "Oskarn Union"}) {
        auto fraktion = std::make_shared<bgs_fraktion>();
        fraktion->name = QString::fromLatin1(name);
        auto system = std::make_shared<bgs_star_system>();
        system->system_name = QStringLiteral("Col 285 Sector AB-C d12-34");
        system->w_ergebnisse = {12, 1129921, 21504000, 4256592, 14600, 987654321};
        fraktion->c_systeme.append(system);
        ea::c_ticks[1]->c_fraktionen.append(fraktion);
    }
}

// The main window as the user has it after the start-up read: the commander pop-ups filled, the
// richest unsold system shown, the vouchers of `gruppen` factions, the carrier's cargo in the
// editor.
struct gefuelltes_fenster {
    Haupt_fenster f;

    gefuelltes_fenster(int gruppen, const QList<ed_kgb_cb_uc_ptr>& buch)
    {
        f.show();
        if (!QTest::qWaitForWindowExposed(&f))
            return;
        emit aenderungs_meldungen::cmdr().liste_geaendert();
        exploration_seite& s = *f.seite_exploration();
        s.pu_cmdr_for_eplor_ausw->setCurrentIndex(-1);
        s.pu_cmdr_for_eplor_ausw->setCurrentIndex(0);
        const int zeile = reichste_zeile(s);
        s.LB_nicht_abgegebene_systeme->selectionModel()->select(s.LB_nicht_abgegebene_systeme->model()->index(zeile, 0),
                                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        gutscheine(gruppen, buch);
        emit aenderungs_meldungen::missionen().gutscheine_geaendert();
        if (auto* editor = f.findChild<fc_ladungs_editor_seite*>())
            editor->setze_cmdr_index(ea::w_aktueller_cmdr_index);
        ea::tick_pop_up_belegen();
        ea::waehle_tick_pop_up_zeile(1);
        QCoreApplication::processEvents();
    }
};

// Shows every page and panel page on the way to `w`.
void zeige(QWidget* w)
{
    for (QWidget* teil = w; teil; teil = teil->parentWidget())
        if (auto* stapel = qobject_cast<QStackedWidget*>(teil->parentWidget()))
            stapel->setCurrentWidget(teil);
    QCoreApplication::processEvents();
}

QHeaderView* kopf_von(const QAbstractItemView* liste)
{
    if (const auto* baum = qobject_cast<const QTreeView*>(liste))
        return baum->header();
    return qobject_cast<const QTableView*>(liste)->horizontalHeader();
}

// Columns hidden on purpose: those the width text gives 0 pixels.
bool versteckt(const QAbstractItemView* liste, int spalte)
{
    const auto* feld = qobject_cast<const listen_feld*>(liste);
    return feld && feld->breiten_angabe().split(u',').value(spalte).trimmed() == QStringLiteral("0");
}

// What is wrong with the columns of `liste`: a visible one narrower than the smallest column or
// all together wider than the viewport; in a list that scrolls sideways, a column of pixels
// narrower than its heading.
QStringList spalten_fehler(const QAbstractItemView* liste, bool rollt = false)
{
    QStringList fehler;
    const QHeaderView* kopf = kopf_von(liste);
    int summe = 0;
    for (int i = 0; i < kopf->count(); ++i) {
        if (versteckt(liste, i))
            continue;
        summe += kopf->sectionSize(i);
        if (kopf->sectionSize(i) < k_kleinste_spalte)
            fehler << QStringLiteral("Spalte %1 \"%2\": %3 px")
                          .arg(i)
                          .arg(liste->model()->headerData(i, Qt::Horizontal).toString())
                          .arg(kopf->sectionSize(i));
        bool pixel = false;
        if (const auto* feld = qobject_cast<const listen_feld*>(liste))
            feld->breiten_angabe().split(u',').value(i).trimmed().toInt(&pixel);
        if (rollt && pixel && kopf->sectionSize(i) < kopf->sectionSizeHint(i))
            fehler << QStringLiteral("Spalte %1 \"%2\": %3 px für %4")
                          .arg(i)
                          .arg(liste->model()->headerData(i, Qt::Horizontal).toString())
                          .arg(kopf->sectionSize(i))
                          .arg(kopf->sectionSizeHint(i));
    }
    if (!rollt && summe > liste->viewport()->width())
        fehler << QStringLiteral("Spalten %1 px, Liste %2 px").arg(summe).arg(liste->viewport()->width());
    return fehler;
}

// The amounts among the cells in view (and their children's, where a row is open) that lose
// digits: shown whole but wider than their cell's room for text.
QStringList abgeschnittene_zahlen(const QAbstractItemView* liste, const QModelIndex& eltern = {})
{
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9][0-9.,]*$"));
    const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    QStringList fehler;
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(eltern); ++z) {
        for (int s = 0; s < m->columnCount(eltern); ++s) {
            const QModelIndex zelle = m->index(z, s, eltern);
            const QRect platz = liste->visualRect(zelle);
            if (!platz.intersects(liste->viewport()->rect()))
                continue;
            const QString text = zelle.data().toString();
            if (!zahl.match(text).hasMatch())
                continue;
            const QString gezeigt = gezeigter_zellen_text(liste, zelle);
            const int breite = liste->fontMetrics().horizontalAdvance(gezeigt);
            if (gezeigt == text && breite >= platz.width() - rand)
                fehler << QStringLiteral("%1 in %2 px").arg(text).arg(platz.width());
        }
        const QModelIndex zeile = m->index(z, 0, eltern);
        if (const auto* baum = qobject_cast<const QTreeView*>(liste); baum && baum->isExpanded(zeile))
            fehler << abgeschnittene_zahlen(liste, zeile);
    }
    return fehler;
}

}

class tst_listen_spalten : public QObject {
    Q_OBJECT
private slots:
    // The journals are read once: each case builds its own window from what they left.
    void initTestCase()
    {
        journal_test::sauberer_zustand();
        zvf::k_txt_tab = QStringLiteral("\t");
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        journale_lesen();
        ladung();
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
        bgs_ergebnisse();
        const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
        QVERIFY(cmdr);
        m_buch = cmdr->cl_items_kgb_etc;
    }
    void cleanupTestCase() { Uhr::echte_zeit(); }
    void init() { zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0)); }
    // The side windows a case opened (the interesting-planets window takes the planets off the
    // main window's lists) close with it.
    void cleanup()
    {
        if (Missions_fenster* mf = Missions_fenster::wenn_offen())
            mf->close();
        erkundungs_seitenfenster_schliessen();
        QCoreApplication::processEvents();
    }

    // Each named list of the main window (and of the missions window) at the font-size setting
    // 16 (most lists capped at 14) and at the system size: every column not hidden on purpose at
    // least 20 pixels, all within the viewport, every amount in view whole or visibly cut with the
    // whole amount in its tool tip.
    void spalten_im_sichtfeld_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("missions_fenster");
        QTest::addColumn<int>("schrift");
        QTest::addColumn<bool>("zahlen_ganz");
        const struct {
            const char* name;
            bool fenster;
            bool zahlen_ganz;
        } listen[] = {
            // Scrolls sideways: its fixed columns keep their headings' room beyond the edge.
            {"lb_anz_bio_daten", false, true},
            {"LB_starsystem", false, true},
            {"lb_hval_planeten", false, true},
            {"lb_bio_signale", false, true},
            {"LB_nicht_abgegebene_systeme", false, true},
            // The species list clips every text at its cell's edge, its values too, as drawn.
            {"lb_alle_bios_system", false, false},
            {"lb_bgs_ergebnisse", false, true},
            {"LB_kgb_anz_etc", false, true},
            {"lb_aktive_missionen", false, true},
            {"lb_beendete_missionen", false, true},
            {"lb_fc_ladungs_daten", false, true},
            {"lb_aktive_missionen", true, true},
            {"lb_beendete_missionen", true, true},
        };
        for (const int schrift : {0, 16})
            for (const auto& l : listen)
                QTest::addRow("%s%s, %s", l.fenster ? "Missionsfenster " : "", l.name, schrift ? "16" : "Systemgröße")
                    << QString::fromLatin1(l.name) << l.fenster << schrift << l.zahlen_ganz;
    }
    void spalten_im_sichtfeld()
    {
        QFETCH(QString, liste);
        QFETCH(bool, missions_fenster);
        QFETCH(int, schrift);
        QFETCH(bool, zahlen_ganz);
        zvf::k_font_size = schrift;
        gefuelltes_fenster g(1, m_buch);
        QWidget* fenster = &g.f;
        if (missions_fenster) {
            QTest::mouseClick(g.f.seite_missionen()->cb_extra_mission_fenster, Qt::LeftButton);
            Missions_fenster* mf = Missions_fenster::wenn_offen();
            QVERIFY(mf);
            QVERIFY(QTest::qWaitForWindowExposed(mf));
            mf->PU_cmdr_auswahl_mission->setCurrentIndex(0);
            fenster = mf;
        }
        auto* l = fenster->findChild<QAbstractItemView*>(liste);
        QVERIFY(l);
        zeige(l);
        QTRY_VERIFY(l->isVisible());
        QVERIFY(l->model()->rowCount() > 0);
        const bool rollt = l->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && qobject_cast<listen_feld*>(l);
        const QStringList spalten = spalten_fehler(l, rollt);
        QVERIFY2(spalten.isEmpty(), qPrintable(spalten.join(QStringLiteral("; "))));
        QCOMPARE(l->horizontalScrollBar()->isVisible(), rollt);
        if (!zahlen_ganz)
            return;
        const QStringList zahlen = abgeschnittene_zahlen(l);
        QVERIFY2(zahlen.isEmpty(), qPrintable(zahlen.join(QStringLiteral("; "))));
        const QStringList ohne_tipp = gekuerzte_zahlen_ohne_tipp(l);
        QVERIFY2(ohne_tipp.isEmpty(), qPrintable(ohne_tipp.join(QStringLiteral("; "))));
    }

    // The voucher summary with a faction's group opened by a click on its mark: the total column
    // wholly inside the list, also with so many groups that the vertical scroll bar shows; an
    // item's date, indented below its group as the tree draws it, shows whole where the list has
    // room; opening the group leaves the widths alone. At 16 the middle column gives at most a
    // third of its room, to the totals first: an amount of five digits shows whole, the date and
    // the faction are cut, visibly.
    void gutscheine_data()
    {
        QTest::addColumn<int>("schrift");
        QTest::addColumn<int>("gruppen");
        QTest::addColumn<bool>("datum_ganz");
        QTest::newRow("Systemgröße") << 0 << 1 << true;
        QTest::newRow("Systemgröße, Rollbalken") << 0 << 20 << true;
        QTest::newRow("16") << 16 << 1 << false;
        QTest::newRow("16, Rollbalken") << 16 << 20 << false;
    }
    void gutscheine()
    {
        QFETCH(int, schrift);
        QFETCH(int, gruppen);
        QFETCH(bool, datum_ganz);
        zvf::k_font_size = schrift;
        gefuelltes_fenster g(gruppen, m_buch);
        listen_feld* liste = g.f.seite_bgs()->LB_kgb_anz_etc;
        zeige(liste);
        QVERIFY(liste->model()->rowCount() > gruppen);
        QTRY_COMPARE(liste->verticalScrollBar()->isVisible(), gruppen > 1);
        const QModelIndex gruppe = liste->model()->index(0, 0);
        QCOMPARE(liste->model()->rowCount(gruppe), 2);
        const QList<int> vorher{liste->columnWidth(0), liste->columnWidth(1), liste->columnWidth(2)};
        // The group's disclosure mark lies in the indentation left of its row's first cell.
        const QPoint dreieck(liste->header()->sectionViewportPosition(0) + liste->indentation() / 2,
                             liste->visualRect(gruppe).center().y());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, dreieck);
        QVERIFY(liste->isExpanded(gruppe));
        QCoreApplication::processEvents();
        QCOMPARE(liste->verticalScrollBar()->isVisible(), gruppen > 1);
        QCOMPARE((QList<int>{liste->columnWidth(0), liste->columnWidth(1), liste->columnWidth(2)}), vorher);

        const QStringList spalten = spalten_fehler(liste);
        QVERIFY2(spalten.isEmpty(), qPrintable(spalten.join(QStringLiteral("; "))));
        const QHeaderView* kopf = liste->header();
        QVERIFY2(kopf->sectionViewportPosition(2) + kopf->sectionSize(2) <= liste->viewport()->width(),
                 qPrintable(QStringLiteral("Summe bis %1, Liste %2")
                                .arg(kopf->sectionViewportPosition(2) + kopf->sectionSize(2))
                                .arg(liste->viewport()->width())));
        const QStringList zahlen = abgeschnittene_zahlen(liste);
        QVERIFY2(zahlen.isEmpty(), qPrintable(zahlen.join(QStringLiteral("; "))));
        // The group's faction, a short form of a few letters, beside the date's room.
        const QString fraktion = gezeigter_zellen_text(liste, gruppe.siblingAtColumn(1));
        if (datum_ganz)
            QCOMPARE(fraktion, gruppe.siblingAtColumn(1).data().toString());
        else
            QVERIFY2(fraktion.endsWith(QStringLiteral("..")) && fraktion.size() >= 3, qPrintable(fraktion));

        const QModelIndex kind = liste->model()->index(0, 0, gruppe);
        QCOMPARE(kind.data().toString(), QStringLiteral("13.12.26"));
        // The date's cell starts where the tree indents the item's row.
        const QRect zelle = liste->visualRect(kind);
        QCOMPARE(zelle.x() - kopf->sectionViewportPosition(0), liste->einzug(1));
        const QString datum = gezeigter_zellen_text(liste, kind);
        if (datum_ganz)
            QCOMPARE(datum, QStringLiteral("13.12.26"));
        else
            QVERIFY2(datum.endsWith(QStringLiteral("..")) && datum.size() >= 3, qPrintable(datum));
        QCOMPARE(kind.siblingAtColumn(2).data().toString().size(), 6);
        QCOMPARE(gezeigter_zellen_text(liste, kind.siblingAtColumn(2)), kind.siblingAtColumn(2).data().toString());
        fenster_bild(g.f, QStringLiteral("gutscheine_%1_%2.png").arg(schrift).arg(gruppen));
    }

    // An explorer's unsold sums in the voucher summary at the design font and at 16, the main
    // window at its size: every digit drawn, of the totals and of the items below them, up to
    // 99.999.999.999 cr; the faction column gives way for them, still showing a few letters. In a
    // list narrower than the main window lets it be, an amount that cannot show whole ends in ".."
    // and its tool tip holds it whole; one drawn whole has no tool tip.
    void entdecker_summen_ganz_data()
    {
        QTest::addColumn<int>("schrift");
        QTest::newRow("Systemgröße") << 0;
        QTest::newRow("16") << 16;
    }
    void entdecker_summen_ganz()
    {
        QFETCH(int, schrift);
        // The setting with the scale the start gives it on a large screen.
        const schrift_auf_zeit groesse(QApplication::font().pointSize(), schrift);
        gefuelltes_fenster g(0, m_buch);
        entdecker_summen(m_buch);
        emit aenderungs_meldungen::missionen().gutscheine_geaendert();
        listen_feld* liste = g.f.seite_bgs()->LB_kgb_anz_etc;
        zeige(liste);
        liste->expandAll();
        QCoreApplication::processEvents();
        const QAbstractItemModel* m = liste->model();
        QVERIFY(m->rowCount() >= 3);
        QCOMPARE(m->index(0, 2).data().toString(), QLocale().toString(qint64(176757912)));
        QCOMPARE(m->index(2, 2).data().toString(), QLocale().toString(k_groesster_betrag));
        const QStringList fehler = nicht_ganze_betraege(liste, 2);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        const QHeaderView* kopf = liste->header();
        QVERIFY(kopf->sectionViewportPosition(2) + kopf->sectionSize(2) <= liste->viewport()->width());
        QVERIFY2(kopf->sectionSize(1) >= k_kleinste_spalte, qPrintable(QString::number(kopf->sectionSize(1))));
        QVERIFY(tipp_fuer(liste, m->index(2, 2)).isEmpty());
        fenster_bild(g.f, QStringLiteral("entdecker_summen_%1.png").arg(schrift));

        // Narrower than the page ever makes it: the largest amount no longer fits.
        liste->resize(liste->width() / 2, liste->height());
        QCoreApplication::processEvents();
        const QModelIndex groesste = m->index(2, 2);
        const QString gezeigt = gezeigter_zellen_text(liste, groesste);
        QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && gezeigt != groesste.data().toString(), qPrintable(gezeigt));
        QCOMPARE(tipp_fuer(liste, groesste), groesste.data().toString());
        QToolTip::hideText();
    }

    // The BGS results of a faction with amounts of up to 99.999.999.999 cr, at the design font
    // and at the setting 16 with the scale the start gives it: profit, bounties, bonds, data and
    // black market drawn with every digit, the system and faction columns giving way.
    void bgs_betraege_ganz_data()
    {
        QTest::addColumn<int>("schrift");
        QTest::newRow("Systemgröße") << 0;
        QTest::newRow("16") << 16;
    }
    void bgs_betraege_ganz()
    {
        QFETCH(int, schrift);
        QVERIFY(ea::c_ticks.size() >= 2 && !ea::c_ticks[1]->c_fraktionen.isEmpty());
        auto& werte = ea::c_ticks[1]->c_fraktionen.first()->c_systeme.first()->w_ergebnisse;
        const auto vorher = werte;
        werte = {12, k_groesster_betrag, 9'876'543'210, 555'555'555, 88'888'888'888, k_groesster_betrag};
        const auto zurueck = qScopeGuard([&] { werte = vorher; });
        const schrift_auf_zeit groesse(QApplication::font().pointSize(), schrift);
        gefuelltes_fenster g(1, m_buch);
        listen_feld* l = g.f.seite_bgs()->lb_bgs_ergebnisse;
        zeige(l);
        QCoreApplication::processEvents();
        QVERIFY(l->model()->rowCount() > 0);
        QStringList fehler;
        for (int z = 0; z < l->model()->rowCount(); ++z)
            for (int s = 3; s <= 7; ++s) {
                const QModelIndex zelle = l->model()->index(z, s);
                const QString gezeigt = gezeigter_zellen_text(l, zelle);
                if (gezeigt != zelle.data().toString())
                    fehler << QStringLiteral("%1 als %2 in %3 px").arg(zelle.data().toString(), gezeigt).arg(l->columnWidth(s));
            }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("; "))));
        const QStringList spalten = spalten_fehler(l);
        QVERIFY2(spalten.isEmpty(), qPrintable(spalten.join(QStringLiteral("; "))));
        fenster_bild(g.f, QStringLiteral("bgs_betraege_%1.png").arg(schrift));
    }

    // A system's bodies and its interesting planets with values of up to 99.999.999.999 cr, at
    // the design font and at the setting 16 with its scale: the values drawn with every digit.
    void koerper_werte_ganz_data() { bgs_betraege_ganz_data(); }
    void koerper_werte_ganz()
    {
        QFETCH(int, schrift);
        const schrift_auf_zeit groesse(QApplication::font().pointSize(), schrift);
        gefuelltes_fenster g(1, m_buch);
        exploration_seite& s = *g.f.seite_exploration();
        const QString gross = erkundungs_anzeige::betrag(k_groesster_betrag);
        const QString mittel = erkundungs_anzeige::betrag(2'345'678'901);
        const struct {
            listen_feld* liste;
            QList<int> spalten;
        } listen[] = {{s.LB_starsystem, {8, 9}}, {s.lb_hval_planeten, {3}}};
        for (const auto& l : listen) {
            auto* m = qobject_cast<anzeige_modell*>(l.liste->model());
            QVERIFY(m);
            QStringList zellen(m->columnCount(), QStringLiteral("A 1"));
            for (const int spalte : l.spalten)
                zellen[spalte] = spalte == l.spalten.last() ? gross : mittel;
            m->setze_zeilen({{zellen, QStringLiteral("0"), {}}});
            zeige(l.liste);
            QCoreApplication::processEvents();
            for (const int spalte : l.spalten) {
                const QModelIndex zelle = m->index(0, spalte);
                QCOMPARE(gezeigter_zellen_text(l.liste, zelle), zelle.data().toString());
            }
            const QStringList spalten = spalten_fehler(l.liste);
            QVERIFY2(spalten.isEmpty(), qPrintable(spalten.join(QStringLiteral("; "))));
        }
    }

    // The carrier cargo list at 16: the name keeps its share of the room, amount and category
    // grow towards their headings only as far as that leaves; no sideways scroll bar. A refill
    // keeps the widths.
    void ladungs_liste_data()
    {
        QTest::addColumn<int>("schrift");
        QTest::newRow("Systemgröße") << 0;
        QTest::newRow("16") << 16;
    }
    void ladungs_liste()
    {
        QFETCH(int, schrift);
        zvf::k_font_size = schrift;
        gefuelltes_fenster g(1, m_buch);
        auto* editor = g.f.findChild<fc_ladungs_editor_seite*>();
        QVERIFY(editor);
        QTableView* liste = editor->lb_fc_ladungs_daten;
        zeige(liste);
        QCOMPARE(liste->model()->rowCount(), 3);
        const QHeaderView* kopf = liste->horizontalHeader();
        const int breite = liste->viewport()->width();
        QCOMPARE(kopf->sectionSize(0) + kopf->sectionSize(1) + kopf->sectionSize(2), breite);
        QVERIFY(!liste->horizontalScrollBar()->isVisible());
        // "Material" has at least what the given widths leave it, or its heading where that is less.
        QVERIFY2(kopf->sectionSize(0) >= std::min(breite - 190, kopf->sectionSizeHint(0)),
                 qPrintable(QString::number(kopf->sectionSize(0))));
        QVERIFY(kopf->sectionSize(1) >= 70 && kopf->sectionSize(2) >= 120);
        const QList<int> vorher{kopf->sectionSize(0), kopf->sectionSize(1), kopf->sectionSize(2)};
        editor->belege_mit_fc_beladung();
        QCOMPARE((QList<int>{kopf->sectionSize(0), kopf->sectionSize(1), kopf->sectionSize(2)}), vorher);
        const QStringList zahlen = abgeschnittene_zahlen(liste);
        QVERIFY2(zahlen.isEmpty(), qPrintable(zahlen.join(QStringLiteral("; "))));
    }

    // For a look: KORVANE_BILDER_ORDNER names a folder for pictures of the pages with the named
    // lists, at the system size and at 16 in the light and the dark scheme.
    void bilder_data()
    {
        QTest::addColumn<int>("schrift");
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("system_hell") << 0 << false;
        QTest::newRow("16_hell") << 16 << false;
        QTest::newRow("16_dunkel") << 16 << true;
    }
    void bilder()
    {
        if (qEnvironmentVariableIsEmpty("KORVANE_BILDER_ORDNER"))
            QSKIP("KORVANE_BILDER_ORDNER nicht gesetzt");
        QFETCH(int, schrift);
        QFETCH(bool, dunkel);
        zvf::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(40, 40, 40) : farbe_rgb(255, 255, 255),
                                  dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(0, 0, 0));
        zvf::k_font_size = schrift;
        gefuelltes_fenster g(3, m_buch);
        const QString art = QString::fromLatin1(QTest::currentDataTag());
        exploration_seite& s = *g.f.seite_exploration();
        for (int seite = 0; seite < 3; ++seite) {
            zeige(s.tp_alle_sys_besond_pp->widget(seite));
            fenster_bild(g.f, QStringLiteral("spalten_erkundung%1_%2.png").arg(seite + 1).arg(art));
        }
        listen_feld* gutschein_liste = g.f.seite_bgs()->LB_kgb_anz_etc;
        zeige(gutschein_liste);
        gutschein_liste->expandAll();
        fenster_bild(g.f, QStringLiteral("spalten_bgs_%1.png").arg(art));
        for (listen_feld* l : {g.f.seite_missionen()->lb_aktive_missionen, g.f.seite_missionen()->lb_beendete_missionen}) {
            zeige(l);
            fenster_bild(g.f, QStringLiteral("spalten_%1_%2.png").arg(l->objectName(), art));
        }
        zeige(g.f.findChild<fc_ladungs_editor_seite*>());
        fenster_bild(g.f, QStringLiteral("spalten_ladung_%1.png").arg(art));
    }

private:
    // The current commander's vouchers and unsold data as the journals left them.
    QList<ed_kgb_cb_uc_ptr> m_buch;
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_listen_spalten test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listen_spalten.moc"
