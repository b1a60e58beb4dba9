// The window positions editor as a user meets it: built from its table, opened with no window
// chosen, the fields and limits of the chosen window, the change marks and stores, applying and
// opening through the side-window table, the start-up box, and the live place of the chosen
// window only.

#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/tab_folge.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace korvane_test;
using Seitenfenster::fenster;
namespace reg = seitenfenster_register;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

QStringList texte(const QMap<int, QLineEdit*>& satz)
{
    QStringList t;
    for (int i = 0; i < 4; ++i)
        t << satz.value(i)->text();
    return t;
}

void tippe(QLineEdit* feld, const QString& text)
{
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

fenster_positionen& satz(QList<std::shared_ptr<fenster_positionen>>& liste, int nr)
{
    if (!liste[nr])
        liste[nr] = std::make_shared<fenster_positionen>();
    return *liste[nr];
}

void setze(fenster_positionen& s, qint64 oben, qint64 links, qint64 breite, qint64 hoehe)
{
    s.top = oben;
    s.left = links;
    s.width = breite;
    s.height = hoehe;
}

}

class tst_fensterdaten_fenster : public QObject {
    Q_OBJECT

    // One display of 1920 x 1080 at the origin, whatever the test platform has.
    AufzeichnendeDienste m_dienste;

    // Stand-ins for two positioned windows: the compass (record 3) and the factions window
    // (record 10), entered in the side-window table for one test.
    QPointer<QWidget> m_kompass;
    QPointer<QWidget> m_fraktion;

    reg::eintrag stellvertreter(QPointer<QWidget>& zeiger, int nummer)
    {
        return {[&zeiger] {
                    if (!zeiger) {
                        zeiger = new QWidget(nullptr, Qt::Window);
                        zeiger->setAttribute(Qt::WA_DeleteOnClose);
                        zeiger->setMinimumSize(120, 40);
                        zeiger->setGeometry(300, 200, 314, 48);
                    }
                    return zeiger.data();
                },
                [&zeiger] { return zeiger.data(); }, nummer};
    }

    vyk_fensterdaten* editor()
    {
        vyk_fensterdaten* f = vyk_fensterdaten::zeige();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(f)); }();
        return f;
    }

private slots:
    void initTestCase()
    {
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        fenster_zugang::seitenfenster_verbinden();
    }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
    }
    void cleanup()
    {
        massstab::setze_faktor(1.0);
        delete vyk_fensterdaten::wenn_offen();
        delete m_kompass;
        delete m_fraktion;
        zvf::flag_fenstereditor_offen = false;
    }

    void tabelle_passt_zum_fenster()
    {
        vyk_fensterdaten* f = editor();
        QVERIFY2(f->bau_fehler().isEmpty(), qPrintable(f->bau_fehler()));
        QCOMPARE(f->size(), QSize(626, 278));
        QCOMPARE(f->maximumSize(), QSize(626, 278));
        QCOMPARE(f->windowTitle(), QStringLiteral("Korvane: Fenstereditor"));
        // A row for each window record, in number order.
        QCOMPARE(f->lb_fensterauswahl->model()->rowCount(), fenster_nummer::letzte + 1);
        QCOMPARE(f->lb_fensterauswahl->model()->index(8, 0).data().toString(), QStringLiteral("Prospektor"));
        QCOMPARE(f->Label1->text(), QStringLiteral("Oben"));
        QCOMPARE(f->Label8->text(), QStringLiteral("Höhe"));
        QCOMPARE(f->pb_progr_def_werte->text(), QStringLiteral("Programm def. Werte"));
    }

    // The font setting, capped at 14; 0 keeps the system size.
    void schriftgroesse_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::addColumn<int>("groesse");
        QTest::newRow("16 wird 14") << qint64(16) << 14;
        QTest::newRow("12 bleibt") << qint64(12) << 12;
        QTest::newRow("0 System") << qint64(0) << QApplication::font().pointSize();
    }
    void schriftgroesse()
    {
        QFETCH(qint64, einstellung);
        QFETCH(int, groesse);
        zvf::k_font_size = einstellung;
        vyk_fensterdaten* f = editor();
        for (QWidget* w : {static_cast<QWidget*>(f->Label3), static_cast<QWidget*>(f->tf_def_fensterpositionen.value(2)),
                           static_cast<QWidget*>(f->pb_progr_def_werte), static_cast<QWidget*>(f->lb_fensterauswahl)})
            QCOMPARE(w->font().pointSize(), groesse);
    }

    // Opened, the editor is centred on the first display with no window chosen: both groups
    // closed and empty, so no button can write into a record nobody chose. Closed and opened
    // again, it starts afresh.
    void oeffnet_ohne_gewaehltes_fenster()
    {
        vyk_fensterdaten* f = editor();
        QVERIFY(zvf::flag_fenstereditor_offen);
        QCOMPARE(f->pos(), QPoint(647, 401));
        QCOMPARE(f->gewaehlte_zeile(), -1);
        QCOMPARE(f->w_gewaehlter_fenster_index, qint64(-1));
        QVERIFY(!f->gb_gespeicherte_positionen->isEnabled());
        QVERIFY(!f->GB_default_positionen->isEnabled());
        QVERIFY(!f->cb_def_fensterpos_bei_start_setzen->isEnabled());
        QVERIFY(f->pb_ausgew_fenster_oeffnen->isEnabled());
        QCOMPARE(texte(f->tf_ist_fensterpositionen), QStringList(4, QString()));

        // The first choice may well be the main window.
        f->waehle_zeile(0);
        QCOMPARE(f->w_gewaehlter_fenster_index, qint64(0));
        QVERIFY(f->gb_gespeicherte_positionen->isEnabled());
        QVERIFY(!f->tf_ist_fensterpositionen.value(0)->text().isEmpty());

        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("555"));
        f->close();
        QVERIFY(!zvf::flag_fenstereditor_offen);
        QTRY_VERIFY(!vyk_fensterdaten::wenn_offen());
        f = editor();
        QCOMPARE(f->w_flag_ist_werte_geaendert, qint64(0));
        QCOMPARE(f->w_gewaehlter_fenster_index, qint64(-1));
        QCOMPARE(texte(f->tf_ist_fensterpositionen), QStringList(4, QString()));
    }

    // The menu's way opens it modal; a second request shows the open editor as it is.
    void menue_oeffnet_modal()
    {
        fenster_zugang::setze_platzhalter();
        fenster_zugang::eintraege().zeige_fensterdaten_modal();
        vyk_fensterdaten* f = vyk_fensterdaten::wenn_offen();
        QVERIFY(f);
        QVERIFY(f->isModal());
        f->waehle_zeile(4);
        f->move(10, 10);
        fenster_zugang::eintraege().zeige_fensterdaten_modal();
        QCOMPARE(vyk_fensterdaten::wenn_offen(), f);
        QCOMPARE(f->pos(), QPoint(10, 10));
        QCOMPARE(f->gewaehlte_zeile(), 4);
    }

    // Each window's size fields and limits; choosing another window undoes the last one's.
    void grenzen_je_fenster_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("breite_aus");
        QTest::addColumn<bool>("hoehe_aus");
        QTest::addColumn<qint64>("max_breite");
        QTest::addColumn<qint64>("max_hoehe");
        QTest::newRow("Hauptfenster") << 0 << false << false << qint64(32000) << qint64(32000);
        QTest::newRow("FC-Sprunganzeige") << 1 << true << true << qint64(314) << qint64(48);
        QTest::newRow("Interessante Planeten") << 2 << false << true << qint64(240) << qint64(326);
        QTest::newRow("Kompass") << 3 << true << true << qint64(410) << qint64(48);
        QTest::newRow("Missionswaren im Markt") << 5 << false << false << qint64(300) << qint64(600);
        QTest::newRow("Wegpunkte") << 6 << true << true << qint64(218) << qint64(38);
        QTest::newRow("Fällige Missionen") << 7 << false << false << qint64(800) << qint64(700);
        QTest::newRow("Fraktion") << 10 << false << false << qint64(32000) << qint64(32000);
    }
    void grenzen_je_fenster()
    {
        QFETCH(int, zeile);
        QFETCH(bool, breite_aus);
        QFETCH(bool, hoehe_aus);
        QFETCH(qint64, max_breite);
        QFETCH(qint64, max_hoehe);
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(6); // the waypoint window locks both sizes first
        f->waehle_zeile(zeile);
        for (const auto* satz : {&f->tf_ist_fensterpositionen, &f->tf_def_fensterpositionen}) {
            QVERIFY(satz->value(0)->isEnabled());
            QVERIFY(satz->value(1)->isEnabled());
            QCOMPARE(satz->value(2)->isEnabled(), !breite_aus);
            QCOMPARE(satz->value(3)->isEnabled(), !hoehe_aus);
        }
        QCOMPARE(f->w_max_width, max_breite);
        QCOMPARE(f->w_max_height, max_hoehe);
    }

    // Typing marks what differs and enables the group's button; typing the stored value back
    // clears the mark. Fields take digits only (and a minus for a place).
    void aenderungen_und_eingabe()
    {
        setze(satz(Grund_funktionen::cl_fenster_daten, 7), 200, 300, 360, 60);
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(7);
        QCOMPARE(texte(f->tf_ist_fensterpositionen), (QStringList{"200", "300", "360", "60"}));
        QVERIFY(!f->pb_akt_fensterposition_uebernehmen->isEnabled());

        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("400"));
        QCOMPARE(f->w_flag_ist_werte_geaendert, qint64(4));
        QVERIFY(f->pb_akt_fensterposition_uebernehmen->isEnabled());
        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("360"));
        QCOMPARE(f->w_flag_ist_werte_geaendert, qint64(0));
        QVERIFY(!f->pb_akt_fensterposition_uebernehmen->isEnabled());

        tippe(f->tf_ist_fensterpositionen.value(1), QStringLiteral("-2x0.5"));
        QCOMPARE(f->tf_ist_fensterpositionen.value(1)->text(), QStringLiteral("-205"));
        tippe(f->tf_ist_fensterpositionen.value(3), QStringLiteral("-7a"));
        QCOMPARE(f->tf_ist_fensterpositionen.value(3)->text(), QStringLiteral("7"));
        QCOMPARE(f->w_flag_ist_werte_geaendert, qint64(2 | 8));
        QVERIFY(f->pb_akt_fensterposition_uebernehmen->isEnabled());
        QVERIFY(!f->pb_def_fensterposition_uebernehmen->isEnabled());
    }

    // The buttons store what is entered: width and height cut to the window's limits, no lower
    // bound, negative and zero numbers and places off every display as typed; only the chosen
    // window's records change.
    void speichern_wie_eingegeben()
    {
        setze(satz(Grund_funktionen::cl_fenster_daten, 5), 100, 1500, 200, 60);
        const fenster_positionen andere = satz(Grund_funktionen::cl_fenster_daten, 4);
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(5);
        tippe(f->tf_ist_fensterpositionen.value(0), QStringLiteral("-4000"));
        tippe(f->tf_ist_fensterpositionen.value(1), QStringLiteral("90000"));
        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("0"));
        tippe(f->tf_ist_fensterpositionen.value(3), QStringLiteral("40000"));
        QTest::mouseClick(f->pb_akt_fensterposition_uebernehmen, Qt::LeftButton);
        const fenster_positionen& s = satz(Grund_funktionen::cl_fenster_daten, 5);
        QCOMPARE((QList<qint64>{s.top, s.left, s.width, s.height}), (QList<qint64>{-4000, 90000, 0, 600}));
        QCOMPARE(f->w_flag_ist_werte_geaendert, qint64(0));
        QCOMPARE(texte(f->tf_ist_fensterpositionen), (QStringList{"-4000", "90000", "0", "600"}));
        QCOMPARE(satz(Grund_funktionen::cl_fenster_daten, 4).width, andere.width);

        // "Als Default übernehmen" takes the current fields and the start-up box.
        f->cb_def_fensterpos_bei_start_setzen->setChecked(true);
        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("50000"));
        f->pb_akt_fensterposition_als_def_wert->click();
        const fenster_positionen& d = satz(Grund_funktionen::cl_default_fenster_daten, 5);
        QCOMPARE(d.width, qint64(300));
        QCOMPARE(d.window, qint64(1));
        QCOMPARE(s.width, qint64(0));

        // Back to the built-in default: the start-up flag is off again (the unticked box then
        // writes its 0 over the new record's -1).
        f->pb_progr_def_werte->click();
        QVERIFY(satz(Grund_funktionen::cl_default_fenster_daten, 5).window <= 0);
        QVERIFY(!f->cb_def_fensterpos_bei_start_setzen->isChecked());
    }

    // With the main window open, whose least size holds its menu bar: a default width of 900 and
    // the built-in height that "Programm def. Werte" writes are stored as they are, at this store
    // and the next; a current width of 900 too, while the window itself keeps its least size.
    void hauptfenster_unter_seiner_mindestgroesse()
    {
        fenster_zugang::setze_platzhalter();
        QPointer<QWidget> haupt = fenster_zugang::haupt_fenster();
        haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QVERIFY2(haupt->minimumWidth() > 900 && haupt->minimumHeight() > 590,
                 qPrintable(QStringLiteral("%1x%2").arg(haupt->minimumWidth()).arg(haupt->minimumHeight())));
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(0);
        // "Programm def. Werte" makes the default record anew: it is looked up each time.
        const auto d = [] {
            const fenster_positionen& v = satz(Grund_funktionen::cl_default_fenster_daten, 0);
            return QList<qint64>{v.top, v.left, v.width, v.height};
        };
        tippe(f->tf_def_fensterpositionen.value(2), QStringLiteral("900"));
        QTest::mouseClick(f->pb_def_fensterposition_uebernehmen, Qt::LeftButton);
        QCOMPARE(d().value(2), qint64(900));
        QCOMPARE(texte(f->tf_def_fensterpositionen).value(2), QStringLiteral("900"));

        QTest::mouseClick(f->pb_progr_def_werte, Qt::LeftButton);
        QCOMPARE(texte(f->tf_def_fensterpositionen), (QStringList{"100", "100", "970", "590"}));
        // The next store, of another field, keeps the built-in height.
        tippe(f->tf_def_fensterpositionen.value(0), QStringLiteral("120"));
        QTest::mouseClick(f->pb_def_fensterposition_uebernehmen, Qt::LeftButton);
        QCOMPARE(d(), (QList<qint64>{120, 100, 970, 590}));

        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("900"));
        QTest::mouseClick(f->pb_akt_fensterposition_uebernehmen, Qt::LeftButton);
        QCOMPARE(satz(Grund_funktionen::cl_fenster_daten, 0).width, qint64(900));
        QTRY_COMPARE(haupt->width(), haupt->minimumWidth());
        delete haupt;
        fenster_zugang::setze_platzhalter();
    }

    // An entry stored for an open window that cannot take it (the missions window, 900 wide
    // below its least size): the quit keeps the entry, not the window's own size, the data file
    // holds it, and the next start reads what the editor showed as stored.
    void eintrag_eines_offenen_fensters_bleibt_beim_beenden()
    {
        Seitenfenster::zeige(fenster::missions_fenster);
        QPointer<QWidget> w = reg::alle().at(fenster::missions_fenster).fenster_wenn_offen();
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->minimumWidth() > 900);
        vyk_fensterdaten* f = editor();
        auto* liste = f->lb_fensterauswahl;
        const QModelIndex zeile = liste->model()->index(fenster_nummer::missions_fenster, 0);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(zeile).center());
        QCOMPARE(f->gewaehlte_zeile(), int(fenster_nummer::missions_fenster));
        tippe(f->tf_ist_fensterpositionen.value(2), QStringLiteral("900"));
        tippe(f->tf_ist_fensterpositionen.value(3), QStringLiteral("590"));
        QTest::mouseClick(f->pb_akt_fensterposition_uebernehmen, Qt::LeftButton);
        const auto lage = [] {
            const fenster_positionen& s = satz(Grund_funktionen::cl_fenster_daten, fenster_nummer::missions_fenster);
            return QList<qint64>{s.width, s.height};
        };
        QCOMPARE(lage(), (QList<qint64>{900, 590}));
        QTRY_COMPARE(w->width(), w->minimumWidth());

        // The quit: every open window's place into its record, then the data file.
        fenster_lagen::offene_merken();
        QCOMPARE(lage(), (QList<qint64>{900, 590}));
        const QStringList zeilen = Datei_ein_und_ausgabe::export_inf_daten().split(QStringLiteral("\r\n"));
        delete vyk_fensterdaten::wenn_offen();
        delete w;
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        QCOMPARE(lage(), (QList<qint64>{970, 590}));
        QVERIFY(zeilen.size() > 1 && zeilen.at(1).startsWith(QStringLiteral("WDW:")));
        Datei_ein_und_ausgabe::lese_fenster_daten(zeilen.at(1).mid(4));
        QCOMPARE(lage(), (QList<qint64>{900, 590}));
    }

    // An entry stored for an open window, which then takes it; afterwards the player drags or
    // sizes the window: that is his new place and size, which the quit stores (with his mark),
    // not the editor's entry.
    void zug_des_spielers_nach_einem_eintrag_data()
    {
        QTest::addColumn<bool>("gezogen");
        QTest::newRow("verschoben") << false;
        QTest::newRow("größer gezogen") << true;
    }
    void zug_des_spielers_nach_einem_eintrag()
    {
        QFETCH(bool, gezogen);
        Seitenfenster::zeige(fenster::missions_fenster);
        QPointer<QWidget> w = reg::alle().at(fenster::missions_fenster).fenster_wenn_offen();
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(fenster_nummer::missions_fenster);
        const QRect eintrag(250, 150, w->width() + 20, w->height() + 10);
        tippe(f->tf_ist_fensterpositionen.value(0), QString::number(eintrag.top()));
        tippe(f->tf_ist_fensterpositionen.value(1), QString::number(eintrag.left()));
        tippe(f->tf_ist_fensterpositionen.value(2), QString::number(eintrag.width()));
        tippe(f->tf_ist_fensterpositionen.value(3), QString::number(eintrag.height()));
        QTest::mouseClick(f->pb_akt_fensterposition_uebernehmen, Qt::LeftButton);
        QTRY_COMPARE(w->geometry(), eintrag);
        fenster_positionen& s = satz(Grund_funktionen::cl_fenster_daten, fenster_nummer::missions_fenster);
        s.vom_spieler = 0;

        // The window system moves or sizes it, as the player's drag does.
        QRect neu = eintrag;
        if (gezogen) {
            neu.setSize(eintrag.size() + QSize(60, 40));
            w->windowHandle()->resize(neu.size());
        } else {
            neu.moveTopLeft(eintrag.topLeft() + QPoint(70, 45));
            w->windowHandle()->setPosition(neu.topLeft());
        }
        QTRY_COMPARE(w->geometry(), neu);
        fenster_lagen::offene_merken();
        QCOMPARE(QRect(int(s.left), int(s.top), int(s.width), int(s.height)), neu);
        QCOMPARE(s.vom_spieler, gezogen ? k_groesse_vom_spieler : k_platz_vom_spieler);
        delete vyk_fensterdaten::wenn_offen();
        delete w;
    }

    // Only what is typed is the player's: a place typed for a window leaves its size the
    // built-in one (the carrier jump window's size cannot be typed at all); a size typed is his
    // too.
    void eintrag_zeichnet_was_getippt_ist_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QList<int>>("felder");
        QTest::addColumn<qint64>("zeichen");
        QTest::newRow("FC-Sprunganzeige, Platz") << int(fenster_nummer::fc_routen_window) << QList<int>{0, 1}
                                                 << k_platz_vom_spieler;
        QTest::newRow("Missionsfenster, Platz") << int(fenster_nummer::missions_fenster) << QList<int>{1}
                                                << k_platz_vom_spieler;
        QTest::newRow("Missionsfenster, Breite") << int(fenster_nummer::missions_fenster) << QList<int>{2}
                                                 << (k_platz_vom_spieler | k_groesse_vom_spieler);
    }
    void eintrag_zeichnet_was_getippt_ist()
    {
        QFETCH(int, nummer);
        QFETCH(QList<int>, felder);
        QFETCH(qint64, zeichen);
        fenster_positionen& s = satz(Grund_funktionen::cl_fenster_daten, nummer);
        QCOMPARE(s.vom_spieler, qint64(0));
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(nummer);
        for (int feld : felder)
            tippe(f->tf_ist_fensterpositionen.value(feld), QString::number(f->tf_ist_fensterpositionen.value(feld)->text().toInt() + 17));
        QVERIFY(f->pb_akt_fensterposition_uebernehmen->isEnabled());
        QTest::mouseClick(f->pb_akt_fensterposition_uebernehmen, Qt::LeftButton);
        QCOMPARE(s.vom_spieler, zeichen);
    }

    // With windows drawn larger for a larger font, the program's own values are the built-in
    // place and size at the run's factor, as the window would take them at a reset.
    void programm_werte_beim_faktor()
    {
        massstab::setze_faktor(1.5);
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(1);
        QTest::mouseClick(f->pb_progr_def_werte, Qt::LeftButton);
        massstab::setze_faktor(1.0);
        const fenster_positionen& d = satz(Grund_funktionen::cl_default_fenster_daten, 1);
        QCOMPARE((QList<qint64>{d.left, d.top, d.width, d.height}), (QList<qint64>{1200, 20, 471, 72}));
        QCOMPARE(texte(f->tf_def_fensterpositionen), (QStringList{"20", "1200", "471", "72"}));
    }

    // Tab runs through each group whole before the next: the list, the current group's fields
    // (top, left, height, width as they were made) and buttons, the default group likewise, then
    // the start-up box and the open button; never a label, a group or the help button.
    void tab_reihenfolge()
    {
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(0);
        // Both "Übernehmen" buttons as after a change, so that Tab can reach them.
        f->pb_akt_fensterposition_uebernehmen->setEnabled(true);
        f->pb_def_fensterposition_uebernehmen->setEnabled(true);
        QCOMPARE(tab_folge(f->lb_fensterauswahl, 16),
                 (QStringList{"tf_ist_fensterpositionen[0]", "tf_ist_fensterpositionen[1]", "tf_ist_fensterpositionen[3]",
                              "tf_ist_fensterpositionen[2]", "pb_akt_fensterposition_uebernehmen",
                              "pb_akt_fensterposition_als_def_wert", "tf_def_fensterpositionen[0]",
                              "tf_def_fensterpositionen[1]", "tf_def_fensterpositionen[3]", "tf_def_fensterpositionen[2]",
                              "pb_def_fensterposition_uebernehmen", "pb_akt_fensterposition_anwenden", "pb_progr_def_werte",
                              "cb_def_fensterpos_bei_start_setzen", "pb_ausgew_fenster_oeffnen", "lb_fensterauswahl"}));
    }

    // The start-up box writes the chosen window's flag only while it is enabled.
    void start_schalter()
    {
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(3);
        f->cb_def_fensterpos_bei_start_setzen->setChecked(true);
        QCOMPARE(satz(Grund_funktionen::cl_default_fenster_daten, 3).window, qint64(1));
        // A click on the caption toggles the box, which writes the flag.
        QTest::mouseClick(f->cb_def_fensterpos_bei_start_setzen_tx, Qt::LeftButton);
        QVERIFY(!f->cb_def_fensterpos_bei_start_setzen->isChecked());
        QCOMPARE(satz(Grund_funktionen::cl_default_fenster_daten, 3).window, qint64(0));
        f->waehle_zeile(-1);
        QVERIFY(!f->cb_def_fensterpos_bei_start_setzen->isEnabled());
        QCOMPARE(satz(Grund_funktionen::cl_default_fenster_daten, 3).window, qint64(0));
    }

    // The factions window is applied and opened like the others; a closed window is not created
    // by applying, and an open one takes a place it can be reached at.
    void anwenden_und_oeffnen_auch_fuer_fraktion()
    {
        reg::vorlaeufiger_eintrag eintrag(fenster::fraktion, stellvertreter(m_fraktion, fenster_nummer::fraktionswindow));
        vyk_fensterdaten* f = editor();
        f->waehle_zeile(10);
        tippe(f->tf_def_fensterpositionen.value(0), QStringLiteral("40"));
        f->pb_akt_fensterposition_anwenden->click();
        QVERIFY(!m_fraktion);
        QCOMPARE(satz(Grund_funktionen::cl_fenster_daten, 10).top, qint64(40));

        f->pb_ausgew_fenster_oeffnen->click();
        QVERIFY(m_fraktion && m_fraktion->isVisible());
        QWidget* offen = m_fraktion;
        f->pb_ausgew_fenster_oeffnen->click();
        QCOMPARE(m_fraktion.data(), offen);

        tippe(f->tf_def_fensterpositionen.value(0), QStringLiteral("-900"));
        tippe(f->tf_def_fensterpositionen.value(1), QStringLiteral("8000"));
        tippe(f->tf_def_fensterpositionen.value(2), QStringLiteral("0"));
        tippe(f->tf_def_fensterpositionen.value(3), QStringLiteral("0"));
        f->pb_akt_fensterposition_anwenden->click();
        QTRY_COMPARE(m_fraktion->geometry(), QRect(1920 - 120, 0, 120, 40));
    }

    // Only the chosen window reports its moves, only while the editor is open, and a closed
    // editor is not created by them.
    void live_lage_nur_fuer_die_gewaehlte_zeile()
    {
        reg::vorlaeufiger_eintrag kompass(fenster::kompass, stellvertreter(m_kompass, fenster_nummer::kompass_window));
        reg::vorlaeufiger_eintrag fraktion(fenster::fraktion, stellvertreter(m_fraktion, fenster_nummer::fraktionswindow));
        reg::zeige(fenster::kompass);
        reg::zeige(fenster::fraktion);
        QVERIFY(QTest::qWaitForWindowExposed(m_kompass));
        QVERIFY(QTest::qWaitForWindowExposed(m_fraktion));

        m_kompass->move(111, 222);
        QCoreApplication::processEvents();
        QVERIFY(!vyk_fensterdaten::wenn_offen());

        vyk_fensterdaten* f = editor();
        f->waehle_zeile(10);
        const QStringList vorher = texte(f->tf_ist_fensterpositionen);
        m_kompass->move(150, 250);
        QCoreApplication::processEvents();
        QCOMPARE(texte(f->tf_ist_fensterpositionen), vorher);

        m_fraktion->setGeometry(-40, 60, 500, 300);
        QTRY_COMPARE(texte(f->tf_ist_fensterpositionen), (QStringList{"60", "-40", "500", "300"}));
        QVERIFY(f->pb_akt_fensterposition_uebernehmen->isEnabled());

        f->waehle_zeile(-1);
        m_fraktion->move(10, 70);
        QCoreApplication::processEvents();
        QCOMPARE(texte(f->tf_ist_fensterpositionen), QStringList(4, QString()));

        // Moving places the frame; the fields show the window's own area, as applying sets it.
        f->waehle_zeile(3);
        m_kompass->move(170, 260);
        QTRY_COMPARE(f->tf_ist_fensterpositionen.value(1)->text(), QString::number(m_kompass->geometry().left()));
        QCOMPARE(f->tf_ist_fensterpositionen.value(0)->text(), QString::number(m_kompass->geometry().top()));
        QVERIFY(m_kompass->geometry().left() >= 170);
    }

    // The main window reports like the side windows, and choosing an open window takes its
    // live place into its record first.
    void hauptfenster_und_offenes_fenster_beim_waehlen()
    {
        class haupt_stellvertreter : public haupt_fenster_basis {
        public:
            void setze_tab_leiste_aktiv(bool) override {}
            void starte_start_timer() override {}
        };
        fenster_zugang::setze_platzhalter();
        fenster_zugang::eintraege().erzeuge_haupt_fenster = [] { return new haupt_stellvertreter(); };
        QPointer<QWidget> haupt = fenster_zugang::haupt_fenster();
        haupt->setGeometry(100, 100, 400, 300);
        haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt));

        vyk_fensterdaten* f = editor();
        f->waehle_zeile(0);
        const fenster_positionen& s = satz(Grund_funktionen::cl_fenster_daten, 0);
        QCOMPARE((QList<qint64>{s.left, s.top, s.width, s.height}), (QList<qint64>{100, 100, 400, 300}));
        haupt->resize(500, 350);
        QTRY_COMPARE(texte(f->tf_ist_fensterpositionen), (QStringList{"100", "100", "500", "350"}));
        QCOMPARE(s.width, qint64(400)); // a report shows, it stores nothing
        delete haupt;
        fenster_zugang::setze_platzhalter();
    }

    void plattform_hinweis()
    {
        vyk_fensterdaten* f = editor();
        QVERIFY(!f->tl_plattform_hinweis->isVisible());
        f->zeige_plattform_hinweis(QStringLiteral("wayland"));
        QVERIFY(f->tl_plattform_hinweis->isVisible());
        QVERIFY(f->tl_plattform_hinweis->text().contains(QStringLiteral("Wayland")));
    }

    // Pictures of the editor with the compass chosen, with the platform's note, and with no
    // window chosen: into KORVANE_BILDER_ORDNER where it is set, else into a folder of the test's
    // own. Each is drawn at the window's size, and what changed between them is drawn.
    void bild_mit_gewaehltem_fenster()
    {
        QTemporaryDir eigener;
        QVERIFY(eigener.isValid());
        const bool gesetzt = qEnvironmentVariableIsSet("KORVANE_BILDER_ORDNER");
        if (!gesetzt)
            qputenv("KORVANE_BILDER_ORDNER", QFile::encodeName(eigener.path()));
        const auto zurueck = qScopeGuard([gesetzt] {
            if (!gesetzt)
                qunsetenv("KORVANE_BILDER_ORDNER");
        });
        const QDir ordner(qEnvironmentVariable("KORVANE_BILDER_ORDNER"));
        vyk_fensterdaten* f = editor();
        QImage bild;
        const auto zeichne = [&](const QString& name) {
            QFile::remove(ordner.filePath(name));
            fenster_bild(*f, name);
            bild = QImage(ordner.filePath(name));
            QVERIFY2(!bild.isNull(), qPrintable(ordner.filePath(name)));
            QCOMPARE(bild.size(), f->size() * f->devicePixelRatio());
        };
        f->waehle_zeile(3);
        tippe(f->tf_ist_fensterpositionen.value(0), QStringLiteral("25"));
        zeichne(QStringLiteral("fensterdaten_kompass.png"));
        const QImage kompass = bild;
        f->zeige_plattform_hinweis(QStringLiteral("wayland"));
        zeichne(QStringLiteral("fensterdaten_wayland.png"));
        const QImage wayland = bild;
        // The note, red, in its strip above the groups.
        const QRect hinweis = f->tl_plattform_hinweis->geometry();
        QVERIFY(kompass.copy(hinweis) != wayland.copy(hinweis));
        f->waehle_zeile(-1);
        zeichne(QStringLiteral("fensterdaten_leer.png"));
        // The fields emptied and greyed with their groups.
        const QRect gruppe = f->gb_gespeicherte_positionen->geometry();
        QVERIFY(wayland.copy(gruppe) != bild.copy(gruppe));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_fensterdaten_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fensterdaten_fenster.moc"
