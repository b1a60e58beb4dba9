// The developer window as a developer sees it: built from its table, open only through its
// accessor, following the program's traces while open and never opened by them, its live
// labels, the replay buttons, the relay listener against a local server and the address test.

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/textdaten.h"
#include "core/event_auswertung_zustand.h"
#include "bgs/tick_zeiten_zustand.h"
#include "programm/relay_hoerer.h"
#include "journal/event_auswertung.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"
#include "ui/app/korvane_app.h"
#include "ui/entwickler/interne_daten_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/hauptfenster/bgs_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryFile>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// For a look at a window: KORVANE_BILDER_ORDNER names a folder for the picture.
void bild(QWidget& w, const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (!ordner.isEmpty())
        QVERIFY(w.grab().save(QDir(ordner).filePath(name)));
}

QString text(const vyk_Interne_daten& f, int bereich) { return f.ta_darstellung.value(bereich)->toPlainText(); }

// The developer window with its listener aimed at a local port and trace area 1 holding `vorher`.
vyk_Interne_daten* fenster_am_relay(quint16 port, const QString& vorher)
{
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    f->relay_host = QStringLiteral("127.0.0.1");
    f->relay_port = port;
    f->stelle_daten_dar(1, vorher);
    return f;
}

}

class tst_interne_daten_fenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
    }
    void cleanup()
    {
        if (auto* f = vyk_Interne_daten::wenn_offen())
            delete f;
    }

    void tabelle_passt_zum_fenster();
    void oeffnen_und_schliessen();
    void spuren_nur_bei_offenem_fenster();
    void live_labels();
    void wiedergabe_ueber_die_knoepfe();
    void liste_der_systeme_und_escape();
    void relay_im_fenster();
    void relay_erster_fehlschlag_im_fenster();
    void eigentick_feld_data();
    void eigentick_feld();
    void adresstest_nur_web();
    void entwickler_knopf_im_hauptfenster();
    void entwickler_modus_beim_laden_data();
    void entwickler_modus_beim_laden();
};

void tst_interne_daten_fenster::tabelle_passt_zum_fenster()
{
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    QCOMPARE(f->bau_fehler(), QString());
    QCOMPARE(f->windowTitle(), QStringLiteral("Korvane: Interne Daten"));
    QCOMPARE(f->size(), QSize(805, 670));
    QCOMPARE(f->ta_darstellung.size(), 2);
    QCOMPARE(f->tf_zusatzdaten.size(), 2);
    QVERIFY(!f->sl_transparenz->isVisible());
    QCOMPARE(f->sl_transparenz->value(), 255);
    QCOMPARE(f->la_max_bearb_zeit->text(), QStringLiteral("Untitled"));
    // Only events the window's own opening calls stay open, and the relay timer's, whose
    // retries the listener runs itself.
    QStringList offen = f->offene_ereignisse();
    offen.sort();
    QCOMPARE(offen, (QStringList{"Cb_debug_flag_Opening", "Label1_Opening", "Label2_Opening", "Label4_Opening",
                                 "Label5_Opening", "lb_akt_body_name_Opening", "lb_akt_body_nr_Opening",
                                 "lb_akt_kurs_Opening", "lb_akt_system_Opening", "lb_test_ausgabe_SelectionChanged",
                                 "pb_anzeigen_aufdatieren_Opening", "pm_test_alle_cmdr_Opening",
                                 "sl_transparenz_Opening"}));
    f->sl_transparenz->setValue(100);
    QCOMPARE(f->windowOpacity(), 100.0 / 255.0);
}

void tst_interne_daten_fenster::oeffnen_und_schliessen()
{
    QVERIFY(!vyk_Interne_daten::wenn_offen());
    QVERIFY(!zvf::flag_interne_daten_zeigen);
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    QCOMPARE(vyk_Interne_daten::instanz(), f);
    QCOMPARE(vyk_Interne_daten::wenn_offen(), f);
    QVERIFY(zvf::flag_interne_daten_zeigen);
    QVERIFY(f->timer_interne_daten_update->isActive());
    f->stelle_daten_dar(1, QStringLiteral("abc"));
    QCOMPARE(text(*f, 1), QStringLiteral("abc"));
    f->CheckBox1->setChecked(true);
    QVERIFY(zvf::flag_debug_timerzeit_anzeigen);
    QCOMPARE(f->la_max_bearb_zeit->text(), QString());
    f->close();
    QTRY_VERIFY(!vyk_Interne_daten::wenn_offen());
    QVERIFY(!zvf::flag_interne_daten_zeigen);
    // Opened again: built anew, the box cleared though the switch stays on.
    vyk_Interne_daten* neu = vyk_Interne_daten::instanz();
    QCOMPARE(text(*neu, 1), QString());
    QVERIFY(!neu->CheckBox1->isChecked());
    QVERIFY(zvf::flag_debug_timerzeit_anzeigen);
    QCOMPARE(neu->wiedergabe().w_event_counter(), qint64(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, vyk_Interne_daten::fehler_initieren());
}

void tst_interne_daten_fenster::spuren_nur_bei_offenem_fenster()
{
    // Closed: a trace goes nowhere and opens nothing.
    Grund_funktionen::interne_daten_ersetzen(0, QStringLiteral("ungesehen"));
    QVERIFY(!vyk_Interne_daten::wenn_offen());
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    Grund_funktionen::interne_daten_ersetzen(0, QStringLiteral("Zeile 1\r\n"));
    Grund_funktionen::interne_daten_anhaengen(0, QStringLiteral("Zeile 2"));
    QCOMPARE(text(*f, 0), QStringLiteral("Zeile 1\nZeile 2"));
    Grund_funktionen::interne_daten_test_zeile(QStringLiteral("Wiederholzeit: 1.0"));
    QCOMPARE(f->test_zeilen(), QStringList{QStringLiteral("Wiederholzeit: 1.0")});
    Grund_funktionen::interne_daten_max_zeit(QStringLiteral("Max: 3.00 ms"));
    QCOMPARE(f->la_max_bearb_zeit->text(), QStringLiteral("Max: 3.00 ms"));
    // The extra-data fields are the input of the tests that read them.
    f->tf_zusatzdaten.value(0)->setText(QStringLiteral("Sol"));
    QCOMPARE(zvf::e_interne_daten_zusatzdaten.value(0), QStringLiteral("Sol"));
}

void tst_interne_daten_fenster::live_labels()
{
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    QCOMPARE(f->lb_akt_system->text(), QString());
    QCOMPARE(f->Label4->text(), QStringLiteral("Akt. Kurs"));
    ea::e_aktuelles_system = QStringLiteral("Shinrarta Dezhra");
    ea::e_akt_body = QStringLiteral("Shinrarta Dezhra A 1");
    Routenbearbeitung::w_akt_body_id = 14;
    Routenbearbeitung::w_akt_kurs = 237;
    f->timer_interne_daten_update_Action();
    QCOMPARE(f->lb_akt_system->text(), QStringLiteral("Shinrarta Dezhra"));
    QCOMPARE(f->lb_akt_body_name->text(), QStringLiteral("Shinrarta Dezhra A 1"));
    QCOMPARE(f->lb_akt_body_nr->text(), QStringLiteral("14"));
    QCOMPARE(f->lb_akt_kurs->text(), QStringLiteral("237"));
    Grund_funktionen::interne_daten_ersetzen(0, QStringLiteral("{ timestamp:2025-06-01T12:00:00Z, \r\nStatus.json"));
    Grund_funktionen::interne_daten_ersetzen(1, QStringLiteral("Zeit: 1.25 ms - datumsanz\r\nZeit: 2.50 ms - akt. datei"));
    Grund_funktionen::interne_daten_max_zeit(QStringLiteral("Max: 2.00 ms"));
    f->tf_zusatzdaten.value(0)->setText(QStringLiteral("Sol"));
    bild(*f, QStringLiteral("interne_daten.png"));
    // A name that changes only in letter case stays; a body that goes shows "N.N".
    ea::e_aktuelles_system = QStringLiteral("SHINRARTA DEZHRA");
    ea::e_akt_body.clear();
    f->timer_interne_daten_update_Action();
    QCOMPARE(f->lb_akt_system->text(), QStringLiteral("Shinrarta Dezhra"));
    QCOMPARE(f->lb_akt_body_name->text(), QStringLiteral("N.N"));
}

void tst_interne_daten_fenster::wiedergabe_ueber_die_knoepfe()
{
    TestUhr uhr(QStringLiteral("2025-06-01 12:00:00"));
    AufzeichnendeDienste dienste;
    dienste.antworte(QStringLiteral("frage_ja_nein"), true);
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    f->Button9->click();
    QVERIFY(text(*f, 0).contains(u"event:Fileheader"));
    f->Button8->click();
    f->Button8->click();
    // The preview shows the next line; the commander of the second is current.
    QVERIFY(text(*f, 0).contains(u"event:SquadronStartup"));
    QCOMPARE(ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index)->name, QStringLiteral("Wendel Aurich"));
    f->cb_flag_on_foot->setChecked(true);
    f->Button8->click();
    QVERIFY(ea::flag_on_foot);
}

void tst_interne_daten_fenster::liste_der_systeme_und_escape()
{
    auto s = std::make_shared<ed_systeme>();
    s->e_name = QStringLiteral("Alpha");
    auto b = std::make_shared<ed_body>();
    b->e_name = QStringLiteral("Alpha A");
    b->w_body_id = 0;
    b->d_masse = 1;
    s->bodies = {b};
    auto c = std::make_shared<ed_cmdr>();
    c->name = QStringLiteral("Eins");
    auto g = std::make_shared<ed_kgb_cb_uc>();
    g->e_typ = QStringLiteral("UCC");
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->cl_system = s;
    g->cl_items = {item};
    c->cl_items_kgb_etc = {g};
    ea::cl_cmdrs = {c};
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    QCOMPARE(f->pm_test_alle_cmdr->currentText(), QStringLiteral("Eins"));
    Grund_funktionen::interne_daten_test_zeile(QStringLiteral("Wiederholzeit: 5.0"));
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f->ta_darstellung.value(1), Qt::Key_Escape);
    QCOMPARE(f->test_zeilen(), QStringList{QStringLiteral("Alpha;0;0;0")});
    f->lb_test_ausgabe->setCurrentIndex(f->lb_test_ausgabe->model()->index(0, 0));
    QVERIFY(text(*f, 0).startsWith(u"Alpha A, "));
    QCOMPARE(f->cl_test_system, s);
}

void tst_interne_daten_fenster::relay_im_fenster()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    vyk_Interne_daten* f = fenster_am_relay(server.serverPort(), QStringLiteral("Error: alt"));
    f->Button16->click();
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTcpSocket* gegenueber = server.nextPendingConnection();
    QTRY_COMPARE(text(*f, 1), QStringLiteral("Connected  %1\nError: alt").arg(server.serverPort()));
    gegenueber->write(QByteArray("{\"a\":1}\x01", 8));
    QTRY_COMPARE(text(*f, 0), QStringLiteral("{\"a\":1}\\x01"));
    gegenueber->write("zweiter Block");
    QTRY_COMPARE(text(*f, 0), QStringLiteral("zweiter Block"));
    // A connection that was up and is lost: the loss on top, and taken up again by itself.
    const QString bisher = text(*f, 1);
    gegenueber->abort();
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTRY_VERIFY(text(*f, 1).startsWith(QStringLiteral("Connected  %1\nError: ").arg(server.serverPort())));
    QVERIFY(text(*f, 1).endsWith(u'\n' + bisher));
    QTest::mouseClick(f->Button17, Qt::LeftButton);
    QVERIFY(!f->eddn_listener()->wartet_auf_neuversuch());
}

// A relay that refuses the first connect: one "Error: " entry on top, and no retry until
// "Connect EEDN" is pressed again.
void tst_interne_daten_fenster::relay_erster_fehlschlag_im_fenster()
{
    QTcpServer frei;
    QVERIFY(frei.listen(QHostAddress::LocalHost));
    const quint16 port = frei.serverPort();
    frei.close();
    vyk_Interne_daten* f = fenster_am_relay(port, QStringLiteral("alt"));
    QTest::mouseClick(f->Button16, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(text(*f, 1).startsWith(u"Error: "), 5000);
    const QString eintrag = text(*f, 1).section(u'\n', 0, 0);
    QVERIFY(eintrag.size() > QStringLiteral("Error: ").size());
    QCOMPARE(text(*f, 1), eintrag + QStringLiteral("\nalt"));
    // Long enough for several retries, were there any.
    QTest::qWait(relay_hoerer::k_erste_pause_ms * 8);
    QCOMPARE(text(*f, 1), eintrag + QStringLiteral("\nalt"));
    QVERIFY(!f->eddn_listener()->wartet_auf_neuversuch());
    // Pressed again: tried once more, told once more.
    QTest::mouseClick(f->Button16, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(text(*f, 1).count(u"Error: "), 2, 5000);
    QTest::qWait(relay_hoerer::k_erste_pause_ms * 8);
    QCOMPARE(text(*f, 1).count(u"Error: "), 2);
    QVERIFY(text(*f, 1).endsWith(QStringLiteral("\nalt")));
}

// "Eigentick" reads the typed field: any text, blanks alone included, is the test of one
// system (blanks alone the default system); only an empty field reads every tick system.
void tst_interne_daten_fenster::eigentick_feld_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QStringList>("seiten");
    const QString suche = QStringLiteral("/elite/starsystem/?search=");
    QTest::newRow("nur Leerzeichen") << QStringLiteral("   ") << QStringList{suche + "Shinrarta%20Dezhra"};
    QTest::newRow("ein Name") << QStringLiteral("Wolf 397") << QStringList{suche + "Wolf%20397"};
    QTest::newRow("leer") << QString() << QStringList{suche + "Sol", suche + "Colonia"};
}

void tst_interne_daten_fenster::eigentick_feld()
{
    QFETCH(QString, getippt);
    QFETCH(QStringList, seiten);
    korvane_test::HttpTestServer server;
    QVERIFY(server.starte());
    for (const QString& ziel : seiten)
        server.setze(ziel, 200, "<html>keine Karte</html>");
    Auswertung_von_files::e_inara_server = server.adresse();
    zvf::e_tick_systeme = {QStringLiteral("Sol"), QStringLiteral("Colonia")};
    const auto ticks_vorher = ea::m_last_ticks;
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    f->stelle_daten_dar(0, QStringLiteral("alt 0"));
    f->stelle_daten_dar(1, QStringLiteral("alt 1"));
    QTest::keyClicks(f->tf_zusatzdaten.value(0), getippt);
    QTest::mouseClick(f->Button15, Qt::LeftButton);
    QCOMPARE(text(*f, 1), QString());
    QTRY_COMPARE_WITH_TIMEOUT(server.anfragen, seiten, 10000);
    QTest::qWait(100);
    QCOMPARE(server.anfragen, seiten);
    QCOMPARE(ea::m_last_ticks, ticks_vorher);
    // A single page leaves area 0 empty; the full run writes its tick lines there.
    QCOMPARE(text(*f, 0).isEmpty(), seiten.size() == 1);
}

void tst_interne_daten_fenster::adresstest_nur_web()
{
    vyk_Interne_daten* f = vyk_Interne_daten::instanz();
    QTemporaryFile geheim;
    QVERIFY(geheim.open());
    geheim.write("geheimer Inhalt");
    geheim.flush();
    f->tf_zusatzdaten.value(0)->setText(QStringLiteral("file://") + geheim.fileName());
    f->stelle_daten_dar(1, QStringLiteral("alt"));
    f->Button13->click();
    QTRY_VERIFY(text(*f, 1).startsWith(u"////NoFile////"));
    QVERIFY(!text(*f, 1).contains(u"geheimer"));
}

void tst_interne_daten_fenster::entwickler_knopf_im_hauptfenster()
{
    Haupt_fenster h;
    QPushButton* knopf = h.seite_bgs()->pb_interne_daten;
    QVERIFY(!knopf->isEnabled());
    // Loading a developer commander switches developer mode on while the window is shown.
    zvf::flag_eigener_cmdr = true;
    emit aenderungs_meldungen::spiel_zustand().entwickler_modus_an();
    QVERIFY(knopf->isEnabled());
    knopf->click();
    QVERIFY(vyk_Interne_daten::wenn_offen());
}

// The account named by the environment when the program starts switches developer mode on as
// its commander is loaded from the data file: the BGS tab's button then opens the developer
// window. Another account, no name, or a commander without an account id switch nothing on, nor
// does the named account meeting the program in the journal: only the loaded data do.
void tst_interne_daten_fenster::entwickler_modus_beim_laden_data()
{
    QTest::addColumn<QVariant>("variable"); // none: not set
    QTest::addColumn<QString>("fid");
    QTest::addColumn<bool>("an");
    QTest::newRow("das genannte Konto") << QVariant(QStringLiteral("F4711")) << QStringLiteral("F4711") << true;
    QTest::newRow("Groß/klein und Leerzeichen") << QVariant(QStringLiteral(" f4711 ")) << QStringLiteral("F4711") << true;
    QTest::newRow("ein anderes Konto") << QVariant(QStringLiteral("F4711")) << QStringLiteral("F47110") << false;
    QTest::newRow("ohne Variable") << QVariant() << QStringLiteral("F4711") << false;
    QTest::newRow("leere Variable, Commander ohne Konto") << QVariant(QString()) << QString() << false;
}

void tst_interne_daten_fenster::entwickler_modus_beim_laden()
{
    QFETCH(QVariant, variable);
    QFETCH(QString, fid);
    QFETCH(bool, an);
    struct variable_zuruecksetzen {
        ~variable_zuruecksetzen() { qunsetenv(zvf::k_entwickler_fid_variable); }
    } zuruecksetzen;
    if (variable.isValid())
        qputenv(zvf::k_entwickler_fid_variable, variable.toString().toUtf8());
    else
        qunsetenv(zvf::k_entwickler_fid_variable);
    AufzeichnendeDienste dienste;
    zvf::definiere_grundvariablen();
    TestOrdner ordner;
    Datei_ein_und_ausgabe::daten_pfad = ordner.schreibe(
        QStringLiteral("VYK_Daten.txt"), (QStringLiteral("VRS:157\r\n\r\nCDR:Cmdr Werkstatt\t") + fid + QStringLiteral("\t1")).toUtf8());
    Datei_ein_und_ausgabe::sternen_systeme_pfad = ordner.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x");
    Datei_ein_und_ausgabe::allgemeiner_daten_pfad = ordner.datei(QStringLiteral("VYK_sonstige_Daten.txt"));
    Datei_ein_und_ausgabe::e_routen_pfad = ordner.datei(QStringLiteral("VYK_Routen.txt"));

    Haupt_fenster h;
    QPushButton* knopf = h.seite_bgs()->pb_interne_daten;
    QVERIFY(!knopf->isEnabled());
    Datei_ein_und_ausgabe::lade_alle_daten();
    QCOMPARE(ea::cl_cmdrs.size(), 1);
    QCOMPARE(zvf::flag_debug_build, an);
    QCOMPARE(zvf::flag_eigener_cmdr, an);
    QCOMPARE(knopf->isEnabled(), an);
    // The data tab's developer tools follow, though the window was built before the load.
    auto* daten = h.seite_daten()->datenbearbeitung();
    QCOMPARE(daten->pb_bio_daten_aus_internet_aufdatieren->isEnabled(), an);
    QCOMPARE(daten->tf_interne_id->isReadOnly(), !an);
    if (an) {
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(vyk_Interne_daten::wenn_offen());
        return;
    }
    ea::event_auswertung(QStringLiteral("{ timestamp:2025-03-05T12:00:00Z, event:Commander, FID:F4711, Name:Cmdr Werkstatt }"));
    QVERIFY(!zvf::flag_debug_build);
    QVERIFY(!knopf->isEnabled());
}

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_interne_daten_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interne_daten_fenster.moc"
