// Every window follows the font-size setting and the colour scheme: each window is built at the
// setting 16 in the light and a dark scheme, and its named controls are checked against one table
// (point size, text colour, background); the tab frames are checked as drawn, and so are the
// texts the layouts give black on the window's own ground. The check-box captions are checked
// with enter, leave and press events on the box and the caption.
#include "core/grund_funktionen_zustand.h"
#include "factions/inara_fraktions_bearbeitung.h"
#include "programm/module_zuruecksetzen.h"
#include "core/textdaten.h"
#include "store/datei_ein_und_ausgabe.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"
#include "support/ui/farbschema.h"
#include "ui/app/about_window.h"
#include "ui/app/korvane_app.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/entwickler/interne_daten_fenster.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/missionen/missions_fenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

enum class fenster { haupt, missionen, einstellungen, fraktionen, kolonisation, entwickler, fensterdaten, ueber };

// What a control must show at the setting 16. Size: 16 or 14 points, or 0 for the size it has
// without the setting. Text: the scheme's text colour, fixed black, black on the window's own
// ground (the scheme's text colour in a dark scheme, where that ground is dark), or not checked.
enum class text { schema, schwarz, fenster_schwarz, egal };
struct erwartung {
    fenster wo;
    const char* name;
    int punkte;
    text farbe;
    bool weiss_grund = false; // text fields: white background and black text in both schemes
};

// clang-format off
constexpr erwartung k_erwartungen[] = {
    // Status strip: the version keeps its layout size 10, the red notices their colour.
    {fenster::haupt, "Label14", 16, text::schema},
    {fenster::haupt, "la_game_time", 16, text::schema},
    {fenster::haupt, "la_cmdr_position", 16, text::schema},
    {fenster::haupt, "Label6", 10, text::schema},
    {fenster::haupt, "la_anzeige_status", 16, text::egal},
    {fenster::haupt, "la_fehleranzeige", 0, text::egal},
    // BGS page: its lists and the tick pop-up too; the date fields at most 14.
    {fenster::haupt, "la_nxt_tick", 16, text::schema},
    {fenster::haupt, "angezeigte_zeitzone", 16, text::schema},
    {fenster::haupt, "cb_fraktion_abkuerzen_tx", 16, text::schema},
    {fenster::haupt, "co_alle_ticks", 16, text::egal},
    {fenster::haupt, "lb_bgs_ergebnisse", 16, text::egal},
    {fenster::haupt, "LB_kgb_anz_etc", 16, text::egal},
    {fenster::haupt, "tf_linux_datum", 14, text::schema},
    // Missions tab: the lists at most 14.
    {fenster::haupt, "Label7", 16, text::schema},
    {fenster::haupt, "cb_extra_mission_fenster_tx", 16, text::schema},
    {fenster::haupt, "lb_aktive_missionen", 14, text::egal},
    // Exploration: headers and captions; lists at most 14.
    {fenster::haupt, "la_text_system", 16, text::schema},
    {fenster::haupt, "Label25", 16, text::schema},
    {fenster::haupt, "gb_bio_sign_tx", 16, text::schema},
    {fenster::haupt, "LB_starsystem", 14, text::egal},
    {fenster::haupt, "pu_cmdr_for_eplor_ausw", 16, text::egal},
    // Commander data and the carrier cargo editor.
    {fenster::haupt, "Label10", 16, text::schema},
    {fenster::haupt, "tl_ueberschrift", 16, text::schema},
    {fenster::haupt, "tl_squadron", 16, text::schema},
    {fenster::haupt, "lb_cmdr_daten", 16, text::egal},
    {fenster::haupt, "pb_fc_mat_uebernehmen", 16, text::egal},
    {fenster::haupt, "Label60", 16, text::schema},
    // Routes.
    {fenster::haupt, "Label28", 16, text::schema},
    {fenster::haupt, "tl_wp_planet", 16, text::schema},
    {fenster::haupt, "cb_zeige_kompassfenster_tx", 16, text::schema},
    {fenster::haupt, "cb_fc_sprungfenster_darstellen_tx", 16, text::schema},
    {fenster::haupt, "Label35", 16, text::schema},
    {fenster::haupt, "Label22", 16, text::schema},
    {fenster::haupt, "lb_rs_route", 16, text::egal},
    {fenster::haupt, "bb_hile_hf_utab_routen", 16, text::egal},
    // Bio editor and data tab.
    {fenster::haupt, "Label49", 16, text::schema},
    {fenster::haupt, "GroupBox2_txt", 16, text::schema},
    {fenster::haupt, "cb_cannon_daten_speichern_tx", 16, text::schema},
    {fenster::haupt, "tf_min_g", 16, text::schema},
    {fenster::haupt, "Label1", 14, text::schema},
    {fenster::haupt, "tl_event_name", 16, text::schema},
    {fenster::haupt, "Eventsuche", 14, text::egal},
    {fenster::haupt, "Load_files", 0, text::egal},
    {fenster::haupt, "la_datenbank_anzeige", 16, text::schema},
    {fenster::haupt, "LB_spalten_namen_gew_table", 14, text::egal},
    {fenster::haupt, "Label53", 16, text::schema},
    {fenster::haupt, "la_fortschritt_anz", 0, text::fenster_schwarz},
    {fenster::haupt, "pb_besthende_daten_ergänzen", 16, text::egal},
    {fenster::haupt, "pb_bio_daten_ergänzen", 16, text::egal},
    // Missions window: its pop-up, lists and button keep the system's size.
    {fenster::missionen, "Label7", 16, text::schema},
    {fenster::missionen, "label_anzahl_akt_missionen", 16, text::schema},
    {fenster::missionen, "PU_cmdr_auswahl_mission", 0, text::egal},
    {fenster::missionen, "lb_aktive_missionen", 0, text::egal},
    {fenster::missionen, "lb_beendete_missionen", 0, text::egal},
    // Settings: text fields fixed white and black; the sound test waits for its first press.
    {fenster::einstellungen, "tf_suche_fuer_fraktionen", 0, text::schwarz, true},
    {fenster::einstellungen, "tf_faktor_ueber_demand", 0, text::schwarz, true},
    {fenster::einstellungen, "pb_test_ton", 0, text::egal},
    // Factions: every text control, the two captions in the scheme, the fields fixed.
    {fenster::fraktionen, "Label1", 16, text::fenster_schwarz},
    {fenster::fraktionen, "la_systeme_von", 16, text::fenster_schwarz},
    {fenster::fraktionen, "Label2", 16, text::fenster_schwarz},
    {fenster::fraktionen, "Label3", 16, text::fenster_schwarz},
    {fenster::fraktionen, "Label4", 16, text::fenster_schwarz},
    {fenster::fraktionen, "Label5", 16, text::fenster_schwarz},
    {fenster::fraktionen, "tl_fraktions_name", 16, text::fenster_schwarz},
    {fenster::fraktionen, "tl_anz_aller_systeme", 16, text::fenster_schwarz},
    {fenster::fraktionen, "tl_anz_ausgew_systeme", 16, text::fenster_schwarz},
    {fenster::fraktionen, "pb_lade_daten_fuer_anzeige", 16, text::egal},
    {fenster::fraktionen, "lb_system_uebersicht_fraktionen", 16, text::egal},
    {fenster::fraktionen, "cb_nur_unausgew_systeme_tx", 16, text::schema},
    {fenster::fraktionen, "cb_fraktions_route_ausfuehren_tx", 16, text::schema},
    {fenster::fraktionen, "tf_anzeigename", 16, text::schwarz, true},
    {fenster::fraktionen, "tf_inara_weblink", 16, text::schwarz, true},
    {fenster::fraktionen, "tf_system_such_text", 16, text::schwarz, true},
    // Colonisation: the carrier list at most 14, the construction fields fixed.
    {fenster::kolonisation, "lb_mat_anz_FC_beladung", 14, text::egal},
    {fenster::kolonisation, "Label7", 16, text::schema},
    {fenster::kolonisation, "cb_ausgew_mats_zeigen_tx", 16, text::schema},
    {fenster::kolonisation, "tf_bau_system", 16, text::schwarz, true},
    {fenster::kolonisation, "tf_kol_system", 16, text::schwarz, true},
    // Developer window: two labels black on the window's ground at the system size.
    {fenster::entwickler, "Label1", 16, text::schema},
    {fenster::entwickler, "lb_anzeige_zusatzdaten", 0, text::fenster_schwarz},
    {fenster::entwickler, "la_max_bearb_zeit", 0, text::fenster_schwarz},
    {fenster::entwickler, "tf_zusatzdaten", 0, text::schwarz, true},
    // Window positions editor: at most 14; the labels black on the window's ground, the check-box
    // caption in the scheme, the fields fixed.
    {fenster::fensterdaten, "Label1", 14, text::fenster_schwarz},
    {fenster::fensterdaten, "Label4", 14, text::fenster_schwarz},
    {fenster::fensterdaten, "Label5", 14, text::fenster_schwarz},
    {fenster::fensterdaten, "Label8", 14, text::fenster_schwarz},
    {fenster::fensterdaten, "cb_def_fensterpos_bei_start_setzen_tx", 14, text::schema},
    {fenster::fensterdaten, "tf_ist_fensterpositionen", 14, text::schwarz, true},
    {fenster::fensterdaten, "tf_def_fensterpositionen", 14, text::schwarz, true},
    // About window: its own sizes, black on the window's ground.
    {fenster::ueber, "StaticText1", 20, text::fenster_schwarz},
    {fenster::ueber, "Version", 0, text::fenster_schwarz},
    {fenster::ueber, "StaticText3", 0, text::fenster_schwarz},
    {fenster::ueber, "StaticText4", 0, text::fenster_schwarz},
};

// The home-made tab strips and the carrier data frame: the system's frame colour around the tab fill.
constexpr const char* k_rahmen[] = {
    "tp_main_tab", "tp_missionen", "tp_alle_sys_besond", "tp_routen1", "tp_planeten_man_pos",
    "tp_Daten_auswertungs_panel", "tp_datenbearbeitung_grd", "gb_fc_daten_eingabe", "GroupBox2",
};
// clang-format on

QColor schema_text() { return QColor::fromRgb(zvf::my_text_color.rgb()); }

// The colour a control draws its text in while enabled.
QColor text_farbe(const QWidget* w)
{
    const auto rolle = qobject_cast<const QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText;
    return w->palette().color(QPalette::Active, rolle);
}

void schema_festlegen(bool dunkel) { farbschema_setzen(dunkel); }

// A label's text as drawn in its window's picture: the ground (the colour most of its pixels
// have) and the ink (the pixel farthest in lightness from the ground).
struct gezeichnet_text {
    QColor grund;
    QColor tinte;
};
gezeichnet_text gezeichnet_in(const QImage& bild, const QWidget* fenster, const QWidget* l)
{
    const QRect r = QRect(l->mapTo(fenster, QPoint(0, 0)), l->size()).intersected(bild.rect());
    QHash<QRgb, int> anzahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y)];
    QRgb grund = 0;
    int meiste = -1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > meiste) {
            meiste = it.value();
            grund = it.key();
        }
    const int grund_hell = QColor(grund).lightness();
    QRgb tinte = grund;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (std::abs(QColor(it.key()).lightness() - grund_hell) > std::abs(QColor(tinte).lightness() - grund_hell))
            tinte = it.key();
    return {QColor(grund), QColor(tinte)};
}

// The rectangle alone, without its children: the border on the left edge, the fill inside.
std::pair<QColor, QColor> gezeichnet(QWidget* r)
{
    QImage bild(r->size(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    r->render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
    const int y = bild.height() / 2;
    return {bild.pixelColor(0, y), bild.pixelColor(bild.width() / 2, y)};
}

}

class tst_schrift_und_farbschema : public QObject {
    Q_OBJECT

private:
    AbgelehnterPort m_abgelehnt;

    QStringList pruefe(fenster wo, QWidget* w)
    {
        QStringList fehler;
        const int system = QApplication::font().pointSize();
        for (const erwartung& e : k_erwartungen) {
            if (e.wo != wo)
                continue;
            auto* c = w->findChild<QWidget*>(QString::fromUtf8(e.name));
            if (!c) {
                fehler << QStringLiteral("%1 fehlt").arg(e.name);
                continue;
            }
            const int punkte = e.punkte == 0 ? system : e.punkte;
            // The version label's layout size 10 stands in for "as without the setting".
            if (c->font().pointSize() != punkte)
                fehler << QStringLiteral("%1: %2 pt statt %3").arg(e.name).arg(c->font().pointSize()).arg(punkte);
            const QColor soll = e.farbe == text::schema || (e.farbe == text::fenster_schwarz && zvf::flag_dunkle_darstellung)
                                    ? schema_text()
                                    : QColor(0, 0, 0);
            if (e.farbe != text::egal && text_farbe(c) != soll)
                fehler << QStringLiteral("%1: Text %2 statt %3").arg(e.name, text_farbe(c).name(), soll.name());
            if (e.weiss_grund && c->palette().color(QPalette::Active, QPalette::Base) != QColor(255, 255, 255))
                fehler << QStringLiteral("%1: Grund %2").arg(e.name, c->palette().color(QPalette::Base).name());
        }
        return fehler;
    }

private slots:
    void initTestCase() { Textdaten::definiere_texte(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        // The factions window asks its server for a page when it opens; no test asks outside the
        // machine, so its address is a local port that refuses.
        QVERIFY(m_abgelehnt.port() > 0);
        Inara_fraktions_bearbeitung::e_inara_server = m_abgelehnt.adresse();
    }
    void cleanup()
    {
        zvf::k_font_size = 0;
        QApplication::setPalette(QApplication::style()->standardPalette());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fenster_bei_16_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void fenster_bei_16()
    {
        QFETCH(bool, dunkel);
        schema_festlegen(dunkel);
        zvf::k_font_size = 16;
        QStringList fehler;
        {
            Haupt_fenster f;
            fehler << pruefe(fenster::haupt, &f);
            // Disabled captions look disabled beside their greyed boxes.
            for (const char* name : {"cb_rs_route_ist_aktiv_tx", "cb_fc_route_ist_aktiv_tx", "Label30"}) {
                auto* l = f.findChild<QLabel*>(QString::fromLatin1(name));
                if (l && !l->isEnabled() && l->palette().color(QPalette::Disabled, QPalette::WindowText) == schema_text())
                    fehler << QStringLiteral("%1 sieht nicht deaktiviert aus").arg(name);
                if (l && l->isEnabled())
                    fehler << QStringLiteral("%1 ist nicht deaktiviert").arg(name);
            }
            for (const char* name : k_rahmen) {
                auto* r = f.findChild<rechteck*>(QString::fromLatin1(name));
                if (!r) {
                    fehler << QStringLiteral("%1 fehlt").arg(name);
                    continue;
                }
                const QColor rand = r->parentWidget()->palette().color(QPalette::Mid);
                const QColor fuellung = QColor::fromRgb(zvf::my_tab_fillcolor.rgb());
                const auto [links, mitte] = gezeichnet(r);
                if (links.rgb() != rand.rgb() || mitte.rgb() != fuellung.rgb())
                    fehler << QStringLiteral("%1: Rand %2 statt %3, Füllung %4 statt %5")
                                  .arg(name, links.name(), rand.name(), mitte.name(), fuellung.name());
            }
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
                for (int seite = 0; seite < 6; ++seite) {
                    f.tp_main_tab_pp->setCurrentIndex(seite);
                    f.grab().save(QDir(ordner).filePath(
                        QStringLiteral("schema_%1_seite%2.png").arg(QTest::currentDataTag()).arg(seite + 1)));
                }
            Missions_fenster* m = Missions_fenster::instanz();
            QVERIFY(m);
            fehler << pruefe(fenster::missionen, m);
            m->close();
        }
        QPointer<vyk_einstellungen> e = vyk_einstellungen::zeige();
        QVERIFY(e);
        fehler << pruefe(fenster::einstellungen, e);
        e->close();
        QPointer<Fraktionswindow> fr = Fraktionswindow::zeige();
        QVERIFY(fr);
        fehler << pruefe(fenster::fraktionen, fr);
        fr->close();
        kolonisations_fenster* k = kolonisations_fenster::instanz();
        QVERIFY(k);
        fehler << pruefe(fenster::kolonisation, k);
        k->close();
        vyk_Interne_daten* d = vyk_Interne_daten::instanz();
        QVERIFY(d);
        fehler << pruefe(fenster::entwickler, d);
        d->close();
        QPointer<vyk_fensterdaten> fd = vyk_fensterdaten::zeige();
        QVERIFY(fd);
        fehler << pruefe(fenster::fensterdaten, fd);
        fd->close();
        QPointer<AboutWindow> ueber = AboutWindow::instanz();
        QVERIFY(ueber);
        fehler << pruefe(fenster::ueber, ueber);
        ueber->close();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // The texts that the layouts give black on the window's own ground, as drawn at the setting
    // 16 in each window: black in the light scheme; in a dark one, where that ground is dark
    // grey, light enough to be read. The about window, the factions window's two pages, the
    // first start's journal folder, the window positions editor, the developer window and the
    // data tab's progress.
    void schwarze_texte_gezeichnet_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void schwarze_texte_gezeichnet()
    {
        QFETCH(bool, dunkel);
        schema_festlegen(dunkel);
        zvf::k_font_size = 16;
        const QString schema = QString::fromLatin1(QTest::currentDataTag());
        QStringList fehler;
        const auto pruefe_bild = [&](QWidget* fenster, const QStringList& namen, const QString& bild_name) {
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
            for (const QString& name : namen) {
                auto* l = fenster->findChild<QLabel*>(name);
                if (!l || !l->isVisible()) {
                    fehler << QStringLiteral("%1 fehlt oder ist nicht zu sehen").arg(name);
                    continue;
                }
                // What the program writes into the labels it empties when they open.
                if (l->text().isEmpty())
                    l->setText(QStringLiteral("0/120"));
            }
            QCoreApplication::processEvents();
            const QImage bild = fenster->grab().toImage();
            if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
                bild.save(QDir(ordner).filePath(QStringLiteral("schwarz_%1_%2.png").arg(bild_name, schema)));
            for (const QString& name : namen) {
                auto* l = fenster->findChild<QLabel*>(name);
                if (!l || !l->isVisible())
                    continue;
                const gezeichnet_text t = gezeichnet_in(bild, fenster, l);
                const int abstand = std::abs(t.tinte.lightness() - t.grund.lightness());
                if (abstand < 120 || (!dunkel && t.tinte.lightness() > 40))
                    fehler << QStringLiteral("%1: Text %2 auf %3").arg(name, t.tinte.name(), t.grund.name());
            }
        };

        {
            QPointer<AboutWindow> ueber = AboutWindow::instanz();
            pruefe_bild(ueber, {QStringLiteral("StaticText1"), QStringLiteral("Version"), QStringLiteral("StaticText3"),
                                QStringLiteral("StaticText4")},
                        QStringLiteral("ueber"));
            ueber->close();
        }
        {
            QPointer<Fraktionswindow> fr = Fraktionswindow::zeige();
            auto* seiten = fr->findChild<QStackedWidget*>(QStringLiteral("tp_fraktion_uebersicht_pp"));
            QVERIFY(seiten);
            seiten->setCurrentIndex(0);
            pruefe_bild(fr, {QStringLiteral("Label1"), QStringLiteral("la_systeme_von")}, QStringLiteral("fraktionen_1"));
            seiten->setCurrentIndex(1);
            pruefe_bild(fr,
                        {QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label5"),
                         QStringLiteral("tl_fraktions_name"), QStringLiteral("tl_anz_aller_systeme"),
                         QStringLiteral("tl_anz_ausgew_systeme")},
                        QStringLiteral("fraktionen_2"));
            fr->close();
        }
        {
            // A first start whose journal folder holds a journal: its path in the label.
            TestOrdner spiel;
            spiel.schreibe(QStringLiteral("Journal.2023-04-16T000453.01.log"), "{}\r\n");
            zvf::flag_erster_start = true;
            Grund_funktionen::e_datei_trenner = QStringLiteral("/");
            Datei_ein_und_ausgabe::e_gamefolder_pfad = spiel.pfad();
            QPointer<vyk_erster_start> erst = vyk_erster_start::instanz();
            pruefe_bild(erst, {QStringLiteral("tl_pfad_ordner_spielstands_dateien")}, QStringLiteral("erster_start"));
            erst->flag_closing = false;
            erst->close();
            zvf::flag_erster_start = false;
        }
        {
            QPointer<vyk_fensterdaten> fd = vyk_fensterdaten::zeige();
            QVERIFY(QTest::qWaitForWindowExposed(fd));
            // A window chosen in the list, so that its fields and their captions are enabled.
            auto* liste = fd->findChild<QTreeView*>(QStringLiteral("lb_fensterauswahl"));
            QVERIFY(liste);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(1, 0)).center());
            QStringList namen;
            for (int i = 1; i <= 8; ++i)
                namen << QStringLiteral("Label%1").arg(i);
            pruefe_bild(fd, namen, QStringLiteral("fensterdaten"));
            fd->close();
        }
        {
            QPointer<vyk_Interne_daten> d = vyk_Interne_daten::instanz();
            pruefe_bild(d, {QStringLiteral("lb_anzeige_zusatzdaten"), QStringLiteral("la_max_bearb_zeit")},
                        QStringLiteral("entwickler"));
            d->close();
        }
        {
            Haupt_fenster f;
            // The page panels around the label show the pages it lies on.
            auto* fortschritt = f.findChild<QLabel*>(QStringLiteral("la_fortschritt_anz"));
            QVERIFY(fortschritt);
            for (QWidget* w = fortschritt; w->parentWidget(); w = w->parentWidget())
                if (auto* seiten = qobject_cast<QStackedWidget*>(w->parentWidget()))
                    seiten->setCurrentWidget(w);
            pruefe_bild(&f, {QStringLiteral("la_fortschritt_anz")}, QStringLiteral("daten"));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // Which pointer colours a caption, and which press toggles its box: a box whose table row
    // reports no pointer leaves its caption alone; a heading named like a caption is a plain
    // label; two route captions colour also while disabled; a BGS filter caption toggles its
    // box while the box is still disabled.
    void beschriftungen_und_hover()
    {
        schema_festlegen(false);
        Haupt_fenster f;
        const QColor hover = haken_beschriftung::hover_farbe();
        const auto betreten = [](QWidget* w) {
            QEnterEvent ein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(w, &ein);
        };
        const auto verlassen = [](QWidget* w) {
            QEvent aus(QEvent::Leave);
            QApplication::sendEvent(w, &aus);
        };
        const auto farbe = [](QLabel* l) { return l->palette().color(QPalette::WindowText); };

        for (const auto& [box, beschriftung] : {std::pair{"cb_fraktion_abkuerzen", "cb_fraktion_abkuerzen_tx"},
                                                std::pair{"cb_zeige_kompassfenster", "cb_zeige_kompassfenster_tx"}}) {
            auto* b = f.findChild<QCheckBox*>(QString::fromLatin1(box));
            auto* l = f.findChild<haken_beschriftung*>(QString::fromLatin1(beschriftung));
            QVERIFY2(b && l, box);
            betreten(b);
            QCOMPARE(farbe(l), schema_text());
            verlassen(b);
            betreten(l);
            QCOMPARE(farbe(l), hover);
            verlassen(l);
            QCOMPARE(farbe(l), schema_text());
        }
        auto* bio = f.findChild<QLabel*>(QStringLiteral("gb_bio_sign_tx"));
        QVERIFY(bio);
        QVERIFY(!qobject_cast<haken_beschriftung*>(bio));

        for (const auto& [box, beschriftung] : {std::pair{"cb_fc_route_ist_aktiv", "cb_fc_route_ist_aktiv_tx"},
                                                std::pair{"cb_cannon_daten_speichern", "cb_cannon_daten_speichern_tx"}}) {
            auto* b = f.findChild<QCheckBox*>(QString::fromLatin1(box));
            auto* l = f.findChild<haken_beschriftung*>(QString::fromLatin1(beschriftung));
            QVERIFY2(b && l, box);
            l->setEnabled(false);
            b->setEnabled(false);
            for (QWidget* ziel : {static_cast<QWidget*>(b), static_cast<QWidget*>(l)}) {
                betreten(ziel);
                QVERIFY2(l->palette().color(QPalette::Disabled, QPalette::WindowText) == hover, beschriftung);
                verlassen(ziel);
                QVERIFY2(l->palette().color(QPalette::Disabled, QPalette::WindowText) != hover, beschriftung);
            }
        }

        bgs_seite& s = *f.seite_bgs();
        f.tp_main_tab_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!s.cb_fraktionen->isEnabled());
        const bool vorher = s.cb_fraktionen->isChecked();
        QTest::mouseClick(s.cb_fraktionen_tx, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(s.cb_fraktionen->isChecked(), !vorher);
        // A caption of a box without that allowance still ignores a disabled box.
        QVERIFY(!s.cb_fraktion_abkuerzen_tx->isHidden());
        s.cb_fraktion_abkuerzen->setEnabled(false);
        const bool abk = s.cb_fraktion_abkuerzen->isChecked();
        QTest::mouseClick(s.cb_fraktion_abkuerzen_tx, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(s.cb_fraktion_abkuerzen->isChecked(), abk);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_schrift_und_farbschema test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_schrift_und_farbschema.moc"
