// The BGS page as a player uses it: a faction and system filter set by hand that outlives the
// seven-day recompute a tick button starts, the result list drawn once at its end and not while
// the journals are read again, the newest tick shown when none is chosen, the preferred-factions
// box, the font size setting, and the interesting-planets window's totals following the voucher
// summary while it is open, the all-systems caption under clicks on the filters, the filter
// lists' current row drawn like the others, the faction and result rows' heights, and the
// voucher summary's chosen row.

#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "bgs/tick_zeiten_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_tick_ergebnis.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/ticks_neuberechnung.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/zellen_ansicht.h"
#include "ui/app/korvane_app.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QStackedWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QTimeZone>
#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The program as started on 23 April 2023 (the computer in UTC), reading the shared journals,
// with one tick a day at 14:00 UTC from 16 to 23 April.
void woche_gestartet()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-*.log");
    Uhr::setze_jetzt(QDateTime(QDate(2023, 4, 23), QTime(12, 0), QTimeZone::utc()));
    Grund_funktionen::e_aktuelles_datei_datum = QStringLiteral("230423");
    Grund_funktionen::e_vor_sieben_tagen = QStringLiteral("230416");
    zvf::w_datumzeit_vor_sieben_tagen = 20230416000000;
    zvf::flag_erster_start = false;
    zvf::bgs_aufdatieren_flag = true;
    zvf::zeit_zone = QTimeZone::utc();
    ea::m_last_ticks = {-1};
    Datei_ein_und_ausgabe::e_gamefolder_pfad = journal_ordner() + u'/';
    ea::c_ticks.clear();
    for (int tag = 16; tag <= 23; ++tag) {
        auto t = std::make_shared<ed_tick_ergebnis>();
        t->w_last_tick = 20230400140000 + tag * 1000000LL;
        Grund_funktionen::sortiere_tick_ein(t, false);
    }
}

// With the main window made: the tick pop-up filled and the week's journals read again, as the
// start does.
void woche_neu_berechnen()
{
    ea::tick_pop_up_belegen();
    Ticks_neuberechnung::ticks_neu_berechnen(true);
    Ticks_neuberechnung::zu_ende_fuehren();
}

// A filter list as the player sees it: each row's text with "+" before a checked one.
QStringList filter_zeilen(const listen_feld* liste)
{
    QStringList zeilen;
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        const QModelIndex i = m->index(z, 0);
        zeilen.append((i.data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'+' : u' ') + i.data().toString());
    }
    return zeilen;
}

// The result list's rows, cells joined by "|".
QStringList ergebnis_zeilen(const listen_feld* liste)
{
    QStringList zeilen;
    const QAbstractItemModel* m = liste->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < m->columnCount(); ++s)
            zellen.append(m->index(z, s).data().toString());
        zeilen.append(zellen.join(u'|'));
    }
    return zeilen;
}

// One tick of 14 December 2026 (the program on 15 December) whose factions are booked in Oskarn.
void tick_mit_fraktionen(const QStringList& fraktionen)
{
    Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
    zvf::w_datumzeit_vor_sieben_tagen = 20261208000000;
    auto t = std::make_shared<ed_tick_ergebnis>();
    t->w_last_tick = 20261214100000;
    for (const QString& name : fraktionen) {
        auto fraktion = std::make_shared<bgs_fraktion>();
        fraktion->name = name;
        auto system = std::make_shared<bgs_star_system>();
        system->system_name = QStringLiteral("Oskarn");
        system->w_ergebnisse[bgs_star_system::k_influenz] = 1;
        fraktion->c_systeme.append(system);
        t->c_fraktionen.append(fraktion);
    }
    Grund_funktionen::sortiere_tick_ein(t, false);
}

// The tick of two factions, the second booked in Vorn as well: three result rows, two systems.
void tick_mit_zwei_systemen()
{
    tick_mit_fraktionen({QStringLiteral("Oskarn Union"), QStringLiteral("Vorn Partei")});
    auto vorn = std::make_shared<bgs_star_system>();
    vorn->system_name = QStringLiteral("Vorn");
    vorn->w_ergebnisse[bgs_star_system::k_influenz] = 2;
    ea::c_ticks.first()->c_fraktionen.at(1)->c_systeme.append(vorn);
}

// The BGS page with the newest tick chosen, shown on the screen.
void zeige_tick(Haupt_fenster& f)
{
    ea::tick_pop_up_belegen();
    Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(0, true);
    f.tp_main_tab_pp->setCurrentIndex(0);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
}

// The player unchecks row `zeile` of a filter list; the check-setter runs as its timer would.
void haken_weg(bgs_seite& s, listen_feld* liste, int zeile)
{
    auto* m = qobject_cast<QStandardItemModel*>(liste->model());
    QVERIFY(m && zeile < m->rowCount());
    m->item(zeile)->setCheckState(Qt::Unchecked);
    if (liste == s.lb_fraktionen_bgs)
        s.lb_fraktionen_bgs_CellPressed(m->index(zeile, 0));
    else
        s.lb_sternen_systeme_bgs_CellPressed(m->index(zeile, 0));
    s.timer_tm_check_setzer_Action();
}

// A commander with a bounty group of two items and a codex group of one, the current one.
void cmdr_mit_gutscheinen()
{
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->name = QStringLiteral("Tester");
    for (const char* typ : {"KGB", "CDX"}) {
        auto gruppe = std::make_shared<ed_kgb_cb_uc>();
        gruppe->e_typ = QString::fromLatin1(typ);
        for (const qint64 wert : {12000LL, 3500LL}) {
            auto item = std::make_shared<ed_item_kgb_cb_uc>();
            item->m_wert = wert;
            item->m_time = 20261214103000;
            item->e_body = QStringLiteral("Eintrag %1").arg(wert);
            gruppe->cl_items.append(item);
            gruppe->m_ges_summe += wert;
        }
        cmdr->cl_items_kgb_etc.append(gruppe);
    }
    ea::cl_cmdrs = {cmdr};
    ea::w_aktueller_cmdr_index = 0;
}

// True when every pixel of `r` lies between pure blue and white (blue under white text, its
// edges blended), and both show.
bool nur_blau_und_weiss(const QImage& bild, const QRect& r, QString& abweichung)
{
    int blau = 0;
    int weiss = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.blue() != 255 || std::abs(c.red() - c.green()) > 2) {
                abweichung = QStringLiteral("(%1,%2): %3,%4,%5").arg(x).arg(y).arg(c.red()).arg(c.green()).arg(c.blue());
                return false;
            }
            blau += c.red() == 0;
            weiss += c.red() == 255;
        }
    abweichung = QStringLiteral("%1 blau, %2 weiss").arg(blau).arg(weiss);
    return blau > r.width() * r.height() / 2 && weiss > 0;
}

}

class tst_bgs_seite : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
    }
    void cleanup()
    {
        if (HighValExplorer* f = HighValExplorer::wenn_offen())
            f->close();
        Uhr::echte_zeit();
    }

    // A faction and a system unchecked by hand, then a tick button's recompute: both filter
    // lists and the rows are as before, the list was drawn once (at the end) and not during the
    // replay, whose voucher hand-ins ask for a drawing while the ticks are still empty.
    void filter_ueberstehen_die_neuberechnung()
    {
        woche_gestartet();
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        woche_neu_berechnen();
        QVERIFY(s.pb_tick_auswerten->isEnabled());
        // The tick of 19 April: combat bonds for six factions in Aurai and Ross 671.
        ea::waehle_tick_pop_up_zeile(4);
        QCOMPARE(s.co_alle_ticks->currentIndex(), 4);
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 6);

        haken_weg(s, s.lb_fraktionen_bgs, 1);
        haken_weg(s, s.lb_sternen_systeme_bgs, 1);
        const QStringList fraktionen = filter_zeilen(s.lb_fraktionen_bgs);
        const QStringList systeme = filter_zeilen(s.lb_sternen_systeme_bgs);
        const QStringList zeilen = ergebnis_zeilen(s.lb_bgs_ergebnisse);
        QCOMPARE(fraktionen.size(), 6);
        QCOMPARE(fraktionen.filter(QRegularExpression(QStringLiteral("^\\+"))).size(), 5);
        QCOMPARE(systeme.size(), 2);
        QCOMPARE(systeme.filter(QRegularExpression(QStringLiteral("^\\+"))).size(), 1);
        QVERIFY(!zeilen.isEmpty() && zeilen.size() < 6);

        QSignalSpy gezeichnet(s.lb_bgs_ergebnisse->model(), &QAbstractItemModel::modelReset);
        s.pb_tick_auswerten->click();
        QVERIFY(Ticks_neuberechnung::laeuft());
        Ticks_neuberechnung::zu_ende_fuehren();
        QCOMPARE(gezeichnet.size(), 1);
        QCOMPARE(filter_zeilen(s.lb_fraktionen_bgs), fraktionen);
        QCOMPARE(filter_zeilen(s.lb_sternen_systeme_bgs), systeme);
        QCOMPARE(ergebnis_zeilen(s.lb_bgs_ergebnisse), zeilen);
        QVERIFY(!s.cb_fraktionen->isChecked() && !s.cb_sternensysteme->isChecked());
    }

    // A click on a row's box (which the view reports as no press) filters as well, once the
    // check-setter's moment has passed.
    void haken_allein_filtert()
    {
        woche_gestartet();
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        woche_neu_berechnen();
        ea::waehle_tick_pop_up_zeile(4);
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 6);
        auto* m = qobject_cast<QStandardItemModel*>(s.lb_fraktionen_bgs->model());
        m->item(0)->setCheckState(Qt::Unchecked);
        QTRY_COMPARE_WITH_TIMEOUT(s.lb_bgs_ergebnisse->model()->rowCount(), 5, 5000);
        QVERIFY(!s.cb_fraktionen->isChecked());
    }

    // With no tick chosen in the pop-up, a drawing for "the chosen tick" shows the newest.
    void ohne_wahl_der_neueste_tick()
    {
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
        zvf::w_datumzeit_vor_sieben_tagen = 20261208000000;
        for (const qint64 zeit : {20261214100000LL, 20261213100000LL}) {
            auto t = std::make_shared<ed_tick_ergebnis>();
            t->w_last_tick = zeit;
            Grund_funktionen::sortiere_tick_ein(t, false);
        }
        auto fraktion = std::make_shared<bgs_fraktion>();
        fraktion->name = QStringLiteral("Oskarn Union");
        auto system = std::make_shared<bgs_star_system>();
        system->system_name = QStringLiteral("Oskarn");
        system->w_ergebnisse[bgs_star_system::k_influenz] = 3;
        fraktion->c_systeme.append(system);
        ea::c_ticks[0]->c_fraktionen.append(fraktion);
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        ea::tick_pop_up_belegen();
        QCOMPARE(s.co_alle_ticks->currentIndex(), -1);
        Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(-1, false);
        QCOMPARE(ergebnis_zeilen(s.lb_bgs_ergebnisse), QStringList{QStringLiteral("Oskarn|Oskarn Union|3||||||")});
    }

    // The preferred box with the settings' favourites just the tick's factions: a full listing
    // leaves it unchecked beside the checked all-factions box, a click shows the preferred view
    // and a second click leaves it again.
    void bevorzugte_box_laesst_sich_abwaehlen()
    {
        tick_mit_fraktionen({QStringLiteral("Oskarn Union"), QStringLiteral("Vorn Partei")});
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Vorn Partei\tOskarn Union");
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        ea::tick_pop_up_belegen();
        Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(0, true);
        QVERIFY(s.cb_fraktionen->isChecked());
        QVERIFY(!s.cb_bevorzugte_fraktionen_anzeigen->isChecked());
        QVERIFY(s.cb_bevorzugte_fraktionen_anzeigen->isEnabled());
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 2);

        s.cb_bevorzugte_fraktionen_anzeigen->click();
        QVERIFY(s.cb_bevorzugte_fraktionen_anzeigen->isChecked());
        QVERIFY(!s.cb_fraktionen->isChecked());
        QCOMPARE(s.cb_fraktionen_tx->text(), QStringLiteral("Alle Fraktionen selektieren"));
        QCOMPARE(filter_zeilen(s.lb_fraktionen_bgs), (QStringList{QStringLiteral("+Oskarn Union"), QStringLiteral("+Vorn Partei")}));
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 2);

        s.cb_bevorzugte_fraktionen_anzeigen->click();
        QVERIFY(!s.cb_bevorzugte_fraktionen_anzeigen->isChecked());
        QVERIFY(!s.cb_fraktionen->isChecked());
        QCOMPARE(filter_zeilen(s.lb_fraktionen_bgs), (QStringList{QStringLiteral(" Oskarn Union"), QStringLiteral(" Vorn Partei")}));
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 0);
    }

    // The preferred view with fewer favourites than the tick has factions: checking the last
    // unchecked row makes it all factions, and the preferred box goes off.
    void bevorzugte_ansicht_alle_markiert_wird_alle_fraktionen()
    {
        tick_mit_fraktionen({QStringLiteral("Oskarn Union"), QStringLiteral("Vorn Partei"), QStringLiteral("Zeta Bund")});
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Oskarn Union\tVorn Partei");
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        ea::tick_pop_up_belegen();
        Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(0, true);
        s.cb_bevorzugte_fraktionen_anzeigen->click();
        QCOMPARE(filter_zeilen(s.lb_fraktionen_bgs),
                 (QStringList{QStringLiteral("+Oskarn Union"), QStringLiteral("+Vorn Partei"), QStringLiteral(" Zeta Bund")}));
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 2);

        auto* m = qobject_cast<QStandardItemModel*>(s.lb_fraktionen_bgs->model());
        m->item(2)->setCheckState(Qt::Checked);
        s.timer_tm_check_setzer_Action();
        QVERIFY(s.cb_fraktionen->isChecked());
        QVERIFY(!s.cb_bevorzugte_fraktionen_anzeigen->isChecked());
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 3);
        QVERIFY(zvf::e_akt_gew_fraktionen.isEmpty());
    }

    // The all-systems caption changes only with its own box while the box is enabled: clicks on
    // faction rows (on a row's box or its text) leave the opening caption beside the checked box
    // as it stands; clicks on the box switch it, and so does an unmarked system row, which clears
    // the checked box.
    void sternensysteme_beschriftung()
    {
        tick_mit_zwei_systemen();
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        zeige_tick(f);
        QCOMPARE(s.lb_bgs_ergebnisse->model()->rowCount(), 3);
        QVERIFY(s.cb_sternensysteme->isChecked() && s.cb_sternensysteme->isEnabled());
        const QString selektieren = QStringLiteral("Alle Sternensysteme selektieren");
        const QString deselektieren = QStringLiteral("Alle Sternensysteme deselektieren");
        QCOMPARE(s.cb_sternensysteme_tx->text(), selektieren);

        QSignalSpy gezeichnet(s.lb_bgs_ergebnisse->model(), &QAbstractItemModel::modelReset);
        const auto zeile = [](listen_feld* l, const QString& text) {
            for (int z = 0; z < l->model()->rowCount(); ++z)
                if (l->model()->index(z, 0).data().toString() == text)
                    return l->model()->index(z, 0);
            return QModelIndex();
        };
        const auto haken_klick = [&](listen_feld* l, const QString& text) {
            const QModelIndex i = zeile(l, text);
            QVERIFY2(i.isValid(), qPrintable(text));
            const QRect haken = haken_rechteck(l, i);
            QVERIFY(haken.isValid());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, haken.center());
        };
        const auto text_klick = [&](listen_feld* l, const QString& text) {
            const QModelIndex i = zeile(l, text);
            QVERIFY2(i.isValid(), qPrintable(text));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center() + QPoint(20, 0));
        };
        // A faction's box: the row loses its mark, the redraw follows the check-setter.
        haken_klick(s.lb_fraktionen_bgs, QStringLiteral("Oskarn Union"));
        QVERIFY(gezeichnet.wait(5000));
        QVERIFY(filter_zeilen(s.lb_fraktionen_bgs).contains(QStringLiteral(" Oskarn Union")));
        QCOMPARE(s.cb_sternensysteme_tx->text(), selektieren);
        // A faction's text.
        gezeichnet.clear();
        text_klick(s.lb_fraktionen_bgs, QStringLiteral("Vorn Partei"));
        QVERIFY(gezeichnet.wait(5000));
        QCOMPARE(s.cb_sternensysteme_tx->text(), selektieren);
        QVERIFY(s.cb_sternensysteme->isChecked());

        // The box itself, enabled: unchecked, then checked again.
        QTest::mouseClick(s.cb_sternensysteme, Qt::LeftButton);
        QVERIFY(!s.cb_sternensysteme->isChecked());
        QCOMPARE(s.cb_sternensysteme_tx->text(), selektieren);
        gezeichnet.clear();
        QTest::mouseClick(s.cb_sternensysteme, Qt::LeftButton);
        QVERIFY(s.cb_sternensysteme->isChecked());
        QCOMPARE(s.cb_sternensysteme_tx->text(), deselektieren);
        QVERIFY(gezeichnet.wait(5000));
        QCOMPARE(s.cb_sternensysteme_tx->text(), deselektieren);

        // An unmarked system row clears the checked box, which switches the caption.
        QVERIFY(s.cb_sternensysteme->isEnabled());
        gezeichnet.clear();
        haken_klick(s.lb_sternen_systeme_bgs, QStringLiteral("Vorn"));
        QVERIFY(gezeichnet.wait(5000));
        QVERIFY(!s.cb_sternensysteme->isChecked());
        QCOMPARE(s.cb_sternensysteme_tx->text(), selektieren);
    }

    // The font size setting: labels, buttons, the lists and the tick pop-up take it, the two date
    // fields at most 14 points; 0 keeps the system's size. The result list's system and faction
    // columns keep room for their headings. The date fields keep their sample.
    void schrift_groesse_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("datum");
        const int system = QApplication::font().pointSize();
        QTest::newRow("Systemfont") << qint64(0) << system << system;
        QTest::newRow("12") << qint64(12) << 12 << 12;
        QTest::newRow("16") << qint64(16) << 16 << 14;
    }
    void schrift_groesse()
    {
        QFETCH(qint64, einstellung);
        QFETCH(int, gross);
        QFETCH(int, datum);
        zvf::k_font_size = einstellung;
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        for (QWidget* w : std::initializer_list<QWidget*>{s.Label4, s.la_nxt_tick, s.cb_fraktionen_tx, s.pb_neuer_tick,
                                                         s.pb_discord_kopieren, s.co_alle_ticks, s.lb_bgs_ergebnisse,
                                                         s.lb_fraktionen_bgs, s.lb_sternen_systeme_bgs, s.LB_kgb_anz_etc})
            QVERIFY2(w->font().pointSize() == gross, qPrintable(w->objectName() + QStringLiteral(": %1").arg(w->font().pointSize())));
        QCOMPARE(s.tf_linux_datum->font().pointSize(), datum);
        QCOMPARE(s.tf_linux_zeit->font().pointSize(), datum);
        QCOMPARE(s.tf_linux_datum->text(), QStringLiteral("25.12.9999"));
        QCOMPARE(s.tf_linux_zeit->text(), QStringLiteral("23:59"));
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QHeaderView* kopf = s.lb_bgs_ergebnisse->header();
        for (int spalte : {0, 1})
            QVERIFY2(kopf->sectionSize(spalte) >= kopf->sectionSizeHint(spalte) * 3 / 4,
                     qPrintable(QStringLiteral("Spalte %1: %2 von %3").arg(spalte).arg(kopf->sectionSize(spalte)).arg(kopf->sectionSizeHint(spalte))));
        zvf::k_font_size = 0;
    }

    // At the font setting 16 the faction choice gives each row the height of its own name: a
    // short name one line, a long one wrapped whole over several, so more factions show than if
    // every row took the longest one's height.
    void fraktionen_zeilen_nach_text()
    {
        zvf::k_font_size = 16;
        const QString lang = QStringLiteral("Alliance Rapid-reaction Corps of Col 285 Sector");
        tick_mit_fraktionen({lang, QStringLiteral("Oskarn Union"), QStringLiteral("Vorn"), QStringLiteral("Kuki An"),
                             QStringLiteral("Lave Ltd"), QStringLiteral("Zeta"), QStringLiteral("Ross Blau")});
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        ea::tick_pop_up_belegen();
        Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(0, true);
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCoreApplication::processEvents();
        fenster_bild(f, QStringLiteral("bgs_fraktionen_16.png"));
        listen_feld* l = s.lb_fraktionen_bgs;
        QCOMPARE(l->model()->rowCount(), 7);
        const QFontMetrics mass(l->font());
        int lange_zeile = -1;
        int sichtbar = 0;
        int hoechste = 0;
        for (int z = 0; z < l->model()->rowCount(); ++z) {
            const QModelIndex i = l->model()->index(z, 0);
            const QRect r = l->visualRect(i);
            hoechste = std::max(hoechste, r.height());
            if (r.isValid() && r.bottom() < l->viewport()->height())
                ++sichtbar;
            if (i.data().toString() == lang) {
                lange_zeile = z;
                // Wrapped, and whole: its row holds every line the name needs at the text's width.
                const QRect text = l->visualRect(i).adjusted(haken_rechteck(l, i).right() - r.left() + 1, 0, 0, 0);
                const QRect noetig = mass.boundingRect(QRect(0, 0, text.width() - 6, 1000), Qt::TextWordWrap, lang);
                QVERIFY2(r.height() >= 2 * mass.lineSpacing() && noetig.height() <= r.height(),
                         qPrintable(QStringLiteral("%1 in %2").arg(noetig.height()).arg(r.height())));
            } else {
                QVERIFY2(r.height() < 2 * mass.lineSpacing(), qPrintable(i.data().toString()));
            }
        }
        QVERIFY(lange_zeile >= 0);
        const int alle_gleich = l->viewport()->height() / hoechste;
        QVERIFY2(sichtbar > alle_gleich, qPrintable(QStringLiteral("%1 <= %2").arg(sichtbar).arg(alle_gleich)));
        zvf::k_font_size = 0;
    }

    // The results at a first start's window width: the row of a long faction and system name is
    // as high as its wrapped texts, each whole; the other rows keep one line. Widened, that row
    // takes one line as well; narrowed again, its lines come back. Another tick shown keeps it so.
    void ergebnis_zeilen_nach_text()
    {
        const QString lang = QStringLiteral("Alliance Rapid-reaction Corps of Col 285 Sector");
        tick_mit_fraktionen({QStringLiteral("Oskarn Union"), lang, QStringLiteral("Vorn Partei")});
        ea::c_ticks.first()->c_fraktionen.at(1)->c_systeme.first()->system_name = QStringLiteral("Col 285 Sector AB-C d12-34");
        Haupt_fenster f;
        f.resize(970, 640);
        zeige_tick(f);
        listen_feld* l = f.seite_bgs()->lb_bgs_ergebnisse;
        QCOMPARE(l->model()->rowCount(), 3);
        const int linie = l->fontMetrics().lineSpacing();
        const auto hoehe = [&](int zeile) {
            QCoreApplication::processEvents();
            l->viewport()->grab();
            QCoreApplication::processEvents();
            return l->visualRect(l->model()->index(zeile, 0)).height();
        };
        int lange_zeile = -1;
        for (int z = 0; z < 3; ++z)
            if (l->model()->index(z, 1).data().toString() == lang)
                lange_zeile = z;
        QVERIFY(lange_zeile >= 0);
        // Every text of the long row whole in its cell, as the painter wraps it.
        const auto ganz = [&] {
            for (int spalte : {0, 1}) {
                const QModelIndex zelle = l->model()->index(lange_zeile, spalte);
                const QRect platz = l->visualRect(zelle).adjusted(4, 0, -4, 0);
                const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, platz.width(), 1000), Qt::TextWordWrap,
                                                                  zelle.data().toString());
                if (noetig.width() > platz.width() || noetig.height() > platz.height())
                    return false;
            }
            return true;
        };
        const int schmal = hoehe(lange_zeile);
        QVERIFY2(schmal >= 2 * linie && ganz(), qPrintable(QString::number(schmal)));
        for (int z = 0; z < 3; ++z)
            if (z != lange_zeile)
                QVERIFY2(hoehe(z) < 2 * linie, qPrintable(QString::number(hoehe(z))));
        fenster_bild(f, QStringLiteral("bgs_ergebnisse_970.png"));

        f.resize(1800, 640);
        QTRY_VERIFY(l->width() > 1600);
        QVERIFY2(hoehe(lange_zeile) < 2 * linie, qPrintable(QString::number(hoehe(lange_zeile))));
        QVERIFY(ganz());
        f.resize(970, 640);
        QTRY_VERIFY(l->width() < 1000);
        QCOMPARE(hoehe(lange_zeile), schmal);
        QVERIFY(ganz());
        // Shown again (a recompute's redraw): the short rows stay one line high.
        Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(0, true);
        for (int z = 0; z < 3; ++z)
            QVERIFY(hoehe(z) < 2 * linie || l->model()->index(z, 1).data().toString() == lang);
    }

    // The filter lists draw a row alike whatever the user did with it: after a click on its
    // text, with the keyboard focus brought back to the list and after a move by the arrow key,
    // the current row shows no highlight, focus frame or tint, only the scheme's fill, its text
    // and its box, in the light and the dark scheme.
    void filter_zeile_ohne_rahmen_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<bool>("systeme");
        for (const bool dunkel : {false, true})
            for (const bool systeme : {false, true})
                QTest::addRow("%s %s", systeme ? "Sternensysteme" : "Fraktionen", dunkel ? "dunkel" : "hell")
                    << dunkel << systeme;
    }
    void filter_zeile_ohne_rahmen()
    {
        QFETCH(bool, dunkel);
        QFETCH(bool, systeme);
        if (dunkel)
            zvf::lege_farbschema_fest(true, farbe_rgb(42, 46, 50), farbe_rgb(230, 230, 230));
        tick_mit_zwei_systemen();
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        zeige_tick(f);
        listen_feld* l = systeme ? s.lb_sternen_systeme_bgs : s.lb_fraktionen_bgs;
        QCOMPARE(l->model()->rowCount(), 2);
        const QColor grund = QColor::fromRgb(zvf::my_fill_color.rgb());
        const QColor text = QColor::fromRgb(zvf::my_text_color.rgb());
        const auto pruefe = [&](int zeile, const char* wann) {
            QCoreApplication::processEvents();
            const QModelIndex i = l->model()->index(zeile, 0);
            QVERIFY(haken_rechteck(l, i).isValid());
            const QString fremd = fremder_punkt_in_zelle(l, i, l->viewport()->grab().toImage(), grund, text, false);
            QVERIFY2(fremd.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(wann), fremd)));
        };
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(0, 0)).center() + QPoint(20, 0));
        QVERIFY(l->hasFocus());
        pruefe(0, "Klick");
        QTest::keyClick(l, Qt::Key_Tab);
        QVERIFY(!l->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(l->hasFocus());
        QVERIFY(l->currentIndex().isValid());
        pruefe(l->currentIndex().row(), "Tastaturfokus");
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->currentIndex().row(), 1);
        pruefe(1, "Pfeiltaste");
        fenster_bild(*l, QStringLiteral("filter_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    // The chosen row of the voucher summary, a group row or an item row chosen by a click: pure
    // blue with white text over the whole row, in the light and the dark scheme, whether the list
    // has the focus or not.
    void gutschein_auswahl_blau_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<bool>("item");
        QTest::addColumn<bool>("fokus");
        for (const bool dunkel : {false, true})
            for (const bool item : {false, true})
                for (const bool fokus : {true, false})
                    QTest::addRow("%s %s %s", dunkel ? "dunkel" : "hell", item ? "Item" : "Gruppe",
                                  fokus ? "mit Fokus" : "ohne Fokus")
                        << dunkel << item << fokus;
    }
    void gutschein_auswahl_blau()
    {
        QFETCH(bool, dunkel);
        QFETCH(bool, item);
        QFETCH(bool, fokus);
        if (dunkel)
            zvf::lege_farbschema_fest(true, farbe_rgb(42, 46, 50), farbe_rgb(230, 230, 230));
        cmdr_mit_gutscheinen();
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* l = s.LB_kgb_anz_etc;
        QCOMPARE(l->model()->rowCount(), 2);
        QModelIndex zeile = l->model()->index(1, 0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(zeile).center());
        if (item) {
            // The group opens from the keyboard; its second item is chosen by a click.
            QTest::keyClick(l, Qt::Key_Right);
            QVERIFY(l->isExpanded(zeile));
            QCOMPARE(l->model()->rowCount(zeile), 2);
            zeile = l->model()->index(1, 0, zeile);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(zeile).center());
        }
        QCOMPARE(l->selectionModel()->selectedRows(), QModelIndexList{zeile});
        if (!fokus)
            QTest::keyClick(l, Qt::Key_Tab);
        QCOMPARE(l->hasFocus(), fokus);
        QCoreApplication::processEvents();
        fenster_bild(*l, QStringLiteral("gutschein_auswahl_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        const QImage bild = l->viewport()->grab().toImage();
        // The whole row to the last column's end, from the viewport's left edge: an item's
        // indent included; a group row's disclosure triangle (the toolkit's own) stands on blue.
        const QRect ende = l->visualRect(zeile.siblingAtColumn(2));
        const int links = item ? 0 : l->indentation();
        const QRect reihe(links, ende.top(), ende.right() + 1 - links, ende.height());
        QString abweichung;
        QVERIFY2(nur_blau_und_weiss(bild, reihe, abweichung), qPrintable(abweichung));
        QCOMPARE(bild.pixelColor(1, ende.top() + 1), QColor(0, 0, 255));
        // The other rows keep the scheme's fill.
        const QRect andere = l->visualRect(l->model()->index(0, 2));
        QCOMPARE(bild.pixelColor(andere.left() + 2, andere.center().y()), QColor::fromRgb(zvf::my_fill_color.rgb()));
    }

    // The player clicks a tick in the pop-up; then the galaxy tick source reports a new tick
    // while the program runs: the new tick takes the first row, the chosen tick stays chosen
    // one row lower, with its own result rows and Discord text.
    void gewaehlter_tick_bleibt_beim_neuen_tick_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("stockt"); // the program held up just as the pop-up's pause ends
        QTest::newRow("neuester") << 0 << false;
        QTest::newRow("dritter") << 2 << false;
        QTest::newRow("letzter") << 7 << false;
        QTest::newRow("dritter, Rechner stockt") << 2 << true;
    }
    void gewaehlter_tick_bleibt_beim_neuen_tick()
    {
        QFETCH(int, zeile);
        QFETCH(bool, stockt);
        HttpTestServer server;
        QVERIFY(server.starte());
        Auswertung_von_files::e_galaxie_tick_server = server.adresse();
        Auswertung_von_files::e_tick_liste_server = server.adresse();
        Auswertung_von_files::e_inara_server = server.adresse();
        AufzeichnendeDienste dienste;
        woche_gestartet();
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        woche_neu_berechnen();
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(s.co_alle_ticks->count(), 8);

        // Chosen as a player chooses: the pop-up opened by a click, the row clicked in its list.
        // A busy machine may hold the program up for a while just as the pop-up's pause ends.
        const int pause = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QTimer stocken;
        stocken.setSingleShot(true);
        stocken.setTimerType(Qt::PreciseTimer);
        connect(&stocken, &QTimer::timeout, [pause] { QThread::msleep(pause + 200); });
        QTest::mouseClick(s.co_alle_ticks, Qt::LeftButton);
        QElapsedTimer offen;
        offen.start();
        if (stockt)
            stocken.start(pause / 2);
        QAbstractItemView* liste = s.co_alle_ticks->view();
        QTRY_VERIFY(liste->isVisible());
        const QRect r = liste->visualRect(liste->model()->index(zeile, 0));
        QVERIFY(liste->viewport()->rect().contains(r.center()));
        // A freshly opened pop-up takes no release for a double-click's time, so that the
        // release of the opening click chooses nothing.
        warte_bis_popup_klicks_nimmt(offen);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!liste->isVisible());
        QCOMPARE(s.co_alle_ticks->currentIndex(), zeile);
        const QString tick = s.co_alle_ticks->currentText();
        const QStringList zeilen = ergebnis_zeilen(s.lb_bgs_ergebnisse);
        // The newest tick of the shared journals has no results, the older two have.
        QCOMPARE(zeilen.isEmpty(), zeile == 0);
        QTest::mouseClick(s.pb_discord_kopieren, Qt::LeftButton);
        const QStringList discord = dienste.texte(QStringLiteral("in_zwischenablage"));
        QCOMPARE(discord.size(), 1);

        TestUhr uhr(QDateTime(QDate(2023, 4, 24), QTime(16, 0), QTimeZone::utc()));
        server.setze(QStringLiteral("/galtick.json"), 200, QByteArrayLiteral("{\"lastGalaxyTick\":\"2023-04-24T14:00:00.000Z\"}"));
        bool gelesen = false;
        QVERIFY(ea::checke_akt_ticks([&gelesen](qint64) { gelesen = true; }));
        QTRY_VERIFY_WITH_TIMEOUT(gelesen, 30000);
        Ticks_neuberechnung::zu_ende_fuehren();

        QCOMPARE(ea::c_ticks.first()->w_last_tick, 20230424140000);
        QCOMPARE(s.co_alle_ticks->count(), 9);
        QCOMPARE(s.co_alle_ticks->currentIndex(), zeile + 1);
        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, qint64(zeile + 1));
        QCOMPARE(s.co_alle_ticks->currentText(), tick);
        QCOMPARE(ergebnis_zeilen(s.lb_bgs_ergebnisse), zeilen);
        QTest::mouseClick(s.pb_discord_kopieren, Qt::LeftButton);
        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")), (QStringList{discord.first(), discord.first()}));
    }

    // "Neuer Tick" at the minute of a tick the list holds, a tick of a source with seconds or one
    // of whole minutes, the fields as the choice of that tick filled them or typed by the
    // player: refused with a beep and its reason, the list as it was and the tick still chosen.
    // A free minute is taken.
    void neuer_tick_zur_zeit_eines_ticks_data()
    {
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<QString>("datum"); // typed; empty: the fields as the choice filled them
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("meldung"); // empty: taken
        const QString schon = QStringLiteral("Zu dieser Zeit gibt es schon einen Tick: ");
        QTest::newRow("gewählter Tick mit Sekunden") << 0 << QString() << QString() << schon + "14.12.2026 10:05";
        QTest::newRow("gewählter Tick ganzer Minute") << 1 << QString() << QString() << schon + "13.12.2026 10:00";
        QTest::newRow("Minute eines anderen Ticks getippt") << 1 << "14.12.2026" << "10:05" << schon + "14.12.2026 10:05";
        QTest::newRow("freie Minute getippt") << 1 << "14.12.2026" << "10:06" << QString();
    }
    void neuer_tick_zur_zeit_eines_ticks()
    {
        QFETCH(int, gewaehlt);
        QFETCH(QString, datum);
        QFETCH(QString, zeit);
        QFETCH(QString, meldung);
        AufzeichnendeDienste dienste;
        int neu_berechnet = 0;
        Periodische_auswertung::jobs.ticks_neu_berechnen = [&](bool) { ++neu_berechnet; };
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc()));
        zvf::zeit_zone = QTimeZone::utc();
        zvf::w_datumzeit_vor_sieben_tagen = 20261208000000;
        for (const qint64 zeit : {20261214100527LL, 20261213100000LL, 20261212100000LL}) {
            auto t = std::make_shared<ed_tick_ergebnis>();
            t->w_last_tick = zeit;
            Grund_funktionen::sortiere_tick_ein(t, false);
        }
        Haupt_fenster f;
        bgs_seite& s = *f.seite_bgs();
        ea::tick_pop_up_belegen();
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        s.co_alle_ticks->setFocus();
        QTest::keyClick(s.co_alle_ticks, Qt::Key_Home);
        for (int i = 0; i < gewaehlt; ++i)
            QTest::keyClick(s.co_alle_ticks, Qt::Key_Down);
        QCOMPARE(s.co_alle_ticks->currentIndex(), gewaehlt);
        QCOMPARE(s.tf_linux_datum->text(), gewaehlt == 0 ? QStringLiteral("14.12.2026") : QStringLiteral("13.12.2026"));
        if (!datum.isEmpty()) {
            for (const auto& [feld, text] : {std::pair{s.tf_linux_datum, datum}, std::pair{s.tf_linux_zeit, zeit}}) {
                QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(feld, text);
                QCOMPARE(feld->text(), text);
            }
        }
        const qint64 naechster = ea::c_ticks.at(1)->w_next_tick;
        QTest::mouseClick(s.pb_neuer_tick, Qt::LeftButton);
        if (meldung.isEmpty()) {
            QCOMPARE(ea::c_ticks.size(), 4);
            QCOMPARE(ea::c_ticks.at(0)->w_last_tick, 20261214100600LL);
            QCOMPARE(s.co_alle_ticks->currentIndex(), 0);
            QCOMPARE(neu_berechnet, 1);
            return;
        }
        QVERIFY2(f.la_fehleranzeige->text().contains(meldung), qPrintable(f.la_fehleranzeige->text()));
        QCOMPARE(dienste.anzahl(QStringLiteral("piep")), 1);
        QList<qint64> zeiten;
        for (const auto& t : std::as_const(ea::c_ticks))
            zeiten << t->w_last_tick;
        QCOMPARE(zeiten, (QList<qint64>{20261214100527LL, 20261213100000LL, 20261212100000LL}));
        QCOMPARE(ea::c_ticks.at(1)->w_next_tick, naechster);
        QCOMPARE(s.co_alle_ticks->count(), 3);
        QCOMPARE(s.co_alle_ticks->currentIndex(), gewaehlt);
        QCOMPARE(neu_berechnet, 0);

        // The next "Neuer Tick", at a free minute, makes and chooses its tick: what the refusal
        // said of the ticks is no longer so, and it leaves the error line.
        for (const auto& [feld, text] : {std::pair{s.tf_linux_datum, QStringLiteral("14.12.2026")},
                                         std::pair{s.tf_linux_zeit, QStringLiteral("10:06")}}) {
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, text);
        }
        QTest::mouseClick(s.pb_neuer_tick, Qt::LeftButton);
        QCOMPARE(ea::c_ticks.size(), 4);
        QCOMPARE(ea::c_ticks.at(0)->w_last_tick, 20261214100600LL);
        QCOMPARE(s.co_alle_ticks->currentIndex(), 0);
        QVERIFY2(!f.la_fehleranzeige->text().contains(meldung), qPrintable(f.la_fehleranzeige->text()));
    }

    // While the interesting-planets window is open, every rebuild of the voucher summary writes
    // its two totals: a sale of part of the data lowers them, selling the rest empties them.
    void planeten_fenster_summen_folgen()
    {
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->name = QStringLiteral("Tester");
        auto ucc = std::make_shared<ed_kgb_cb_uc>();
        ucc->e_typ = QStringLiteral("UCC");
        for (const qint64 wert : {400000LL, 600000LL}) {
            auto item = std::make_shared<ed_item_kgb_cb_uc>();
            item->m_wert = wert;
            ucc->cl_items.append(item);
        }
        ucc->m_ges_summe = 1000000;
        cmdr->cl_items_kgb_etc.append(ucc);
        ea::cl_cmdrs = {cmdr};
        ea::w_aktueller_cmdr_index = 0;
        Haupt_fenster f;
        HighValExplorer* fenster = HighValExplorer::instanz();
        fenster->show();
        QVERIFY(zvf::flag_hval_window_open);
        QLocale sprache;

        ucc->cl_items.removeFirst();
        ucc->m_ges_summe = 600000;
        Grund_funktionen::datiere_kgb_cB_uc_auf();
        QCOMPARE(fenster->tl_wertv_ucc_ges_wert->text(),
                 QStringLiteral("1 Syst. ca.: %1 (%2 cr)").arg(sprache.toString(600000), sprache.toString(450000)));
        QCOMPARE(fenster->tl_wertv_bio_ges_wert->text(), QStringLiteral("Keine Bio-Daten vorhanden"));

        ucc->cl_items.clear();
        ucc->m_ges_summe = 0;
        Grund_funktionen::datiere_kgb_cB_uc_auf();
        QCOMPARE(fenster->tl_wertv_ucc_ges_wert->text(), QStringLiteral("Keine UCC Daten vorhanden"));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_bgs_seite test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bgs_seite.moc"
