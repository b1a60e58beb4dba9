// An evening of play as a player has it, on an X server with a window manager of this run's own
// (tests/ui/app/eigene_x_anzeige.sh starts one for the run's screen): the windows over the game
// open as play opens them and grow and shrink with their rows, "Bio-Daten auf Planet" shows one
// body after another, the pointer goes onto the heading, the first and the last row of the planets'
// bio list, the player turns every page, opens the settings and the colonisation window from the
// menu (and play goes on while each is open), the carrier jumps on to the next system, he drags the main window by its title bar and
// sizes it at its corner, and drags "Interessante Planeten" to each edge of the screen, pointing at
// its first and last bio rows there. After every step, once the window manager has framed and
// placed every window, the frames as the X server has them are checked as
// tests/support/ui/abend_pruefung.h says; besides:
// - the compass, capture and carrier jump windows stand in their row (at their places, or just
//   below the main window's menu bar where the row lies within the main window);
// - a window of the menu opens with its title bar clear of every window over the game; while it
//   is open, its controls are those it shows (read off its widgets);
// - "Bio-Daten im System" stands beside the row the pointer is on where a place there is clear,
//   else no further from it than its own larger side where a place that near spares what must stay
//   free and the others;
// - "Bio-Daten auf Planet", opened again at the next system, stands where it stood if that is
//   clear.
// A failure names the cell, the step and the window.
//
// The cells: the run's screen (KORVANE_TEST_SCHIRM, one of the six of the layout table) at the five
// font settings of that table (`abend`), and on 1280x800 and 1366x768 desktops in Noto Sans,
// Cantarell and Nimbus Sans at 10 and 11 points (`abend_in_desktop_familien`); a few cells once more
// under an openbox whose title bars are higher than its usual 20 pixels (tests/CMakeLists.txt).
// With KORVANE_BILDER_ORDNER naming a folder, the screen is drawn there after every step.

#include "core/ed_body.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/spielabend.h"
#include "support/ui/x_werkzeug.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
using Seitenfenster::fenster;
using abend::stand;
using abend::teil;
using abend::text;

namespace {

// Where each window the program placed belongs as the evening sees it, but those of the row (their
// row's check holds them) and the one that follows the pointer: where it stood clear of the
// others and of what must stay free as it opened, changed size, or opened again after it closed
// (where it stood then, while the main window stood still), and anew once the main window moved
// or changed size. A window that goes back there moved for a reason.
class eigene_plaetze {
public:
    void ergaenzen(QList<stand>& l) const
    {
        for (int i = k_reihen_zahl; i < l.size(); ++i)
            if (i != k_bios)
                l[i].heim = m_heim.value(i);
    }
    void nach_dem_schritt(const spielabend& a, const QList<stand>& vorher)
    {
        const QRect haupt = x_rahmen_von(a.haupt);
        if (haupt != m_haupt)
            m_heim.clear();
        const bool gezogen = haupt != m_haupt;
        m_haupt = haupt;
        const QList<stand> jetzt = a.staende();
        QList<QRect> meiden;
        for (const teil& t : a.alles_frei_zu_haltende())
            meiden << t.rahmen;
        const auto frei = [&](int i, const QRect& r) {
            for (int j = 0; j < jetzt.size(); ++j)
                if (j != i && jetzt.at(j).rahmen.intersects(r))
                    return false;
            return a.frei().contains(r) && std::none_of(meiden.begin(), meiden.end(), [&](const QRect& m) { return m.intersects(r); });
        };
        for (int i = k_reihen_zahl; i < jetzt.size() && i < vorher.size(); ++i) {
            const QRect v = vorher.at(i).rahmen, n = jetzt.at(i).rahmen;
            if (i == k_bios || jetzt.at(i).vom_spieler)
                m_heim.remove(i);
            else if (n.isEmpty() && !v.isEmpty() && !gezogen && frei(i, v))
                m_heim[i] = v;
            else if (!n.isEmpty() && (v.isEmpty() || v.size() != n.size() || !m_heim.contains(i)) && frei(i, n))
                m_heim[i] = n;
        }
    }

private:
    QHash<int, QRect> m_heim;
    QRect m_haupt;
};

struct schrift_fall {
    const char* name;
    int desktop;
    int einstellung;
};
constexpr schrift_fall k_schriften[] = {
    {"9 pt", 9, 0}, {"Desktop 10", 10, 0}, {"Desktop 11", 11, 0}, {"Desktop 12", 12, 0}, {"Einstellung 16", 9, 16}};

}

class tst_spielabend : public QObject {
    Q_OBJECT

    QFont m_grund;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QVERIFY2(unter_x11(), "tst_spielabend läuft auf einem X-Server mit Fenstermanager: bash tests/ui/app/eigene_x_anzeige.sh 1366x768 "
                              "build/asan/tests/tst_spielabend (ctest startet ihn so)");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), schirm_des_laufs(QSize()));
        QVERIFY2(x_werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).value_or(QString()).contains(QStringLiteral("window id")),
                 "Kein Fenstermanager auf der Anzeige");
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup()
    {
        schliesse_alle();
        static_cast<void>(QTest::qWaitFor([] {
            return std::none_of(std::begin(k_abend_fenster), std::end(k_abend_fenster), [](const abend_fenster& t) { return offenes(t.f); });
        }, 5000));
        schrift_und_massstab_zurueck(m_grund);
        zvf::e_prospector_ergebnisse.clear();
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    void abend_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        const QSize s = schirm_des_laufs(QSize());
        for (const schrift_fall& f : k_schriften)
            QTest::addRow("%dx%d %s", s.width(), s.height(), f.name) << QString() << f.desktop << f.einstellung;
    }
    void abend() { spielen(); }

    void abend_in_desktop_familien_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        const QSize s = schirm_des_laufs(QSize());
        if (s != QSize(1280, 800) && s != QSize(1366, 768))
            return;
        for (const QString& familie : desktop_familien())
            if (familie != QStringLiteral("DejaVu Sans"))
                for (const int punkte : {10, 11})
                    QTest::addRow("%dx%d %s %d pt", s.width(), s.height(), qPrintable(familie), punkte) << familie << punkte << 0;
    }
    void abend_in_desktop_familien() { spielen(); }

private:
    void spielen()
    {
        QFETCH(QString, familie);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (!familie.isEmpty()) {
            const QString fehlt = familie_laden(familie);
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        }
        schirm_dienste dienste;
        const QRect frei = anordnung::zelle_einrichten(familie, desktop, einstellung);
        anordnung::spielstand_des_abends();

        spielabend a(zelle, frei);
        eigene_plaetze plaetze;
        a.ergaenze = [&](QList<stand>& l) { plaetze.ergaenzen(l); };
        a.immer_pruefen([&](const QString&, const QList<stand>& vorher) { plaetze.nach_dem_schritt(a, vorher); });
        a.schritt(QStringLiteral("Hauptfenster geöffnet"), [&] { a.haupt = anordnung::haupt_fenster_zeigen(true); });
        QVERIFY2(a.haupt && a.haupt->isVisible(), qPrintable(zelle));
        const auto oeffne = [&](int i) {
            a.schritt(QString::fromUtf8(k_abend_fenster[i].name) + QStringLiteral(" geöffnet"), [&] { Seitenfenster::zeige(k_abend_fenster[i].f); });
        };
        for (int i = 0; i < 5; ++i)
            oeffne(i);
        a.schritt(QStringLiteral("Missionswaren im Markt gefüllt"), [] {
            Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
                {QStringLiteral("Gold\t12\t40//Hafen A\t8\r\nHafen B\t4"), QStringLiteral("Wasser\t3\t100K"), QStringLiteral("Silber\t7\t12")});
        });
        oeffne(k_hval);
        auto* hval = qobject_cast<HighValExplorer*>(a.fenster_von(k_hval));
        QVERIFY2(hval, qPrintable(zelle));
        a.schritt(QStringLiteral("Interessante Planeten gefüllt"), [&] {
            hval->fuelle({anordnung::planeten_zeile(QStringLiteral("Col 285 A 1")), anordnung::planeten_zeile(QStringLiteral("Col 285 A 2"))},
                         anordnung::bio_planeten());
        });
        a.schritt(QStringLiteral("Bio-Daten auf Planet geöffnet, drei Arten"), [&] {
            Seitenfenster::zeige(fenster::bio_daten_planet);
            if (auto* planet = Bio_daten_planet::wenn_offen()) {
                planet->datiere_anzeigen_auf(ed_body());
                anordnung::arten_zeigen(planet, 3);
            }
        });
        for (const auto& [was, n] : {qMakePair(QStringLiteral("sechs"), 6), qMakePair(QStringLiteral("einer"), 1),
                                     qMakePair(QStringLiteral("vier"), 4), qMakePair(QStringLiteral("drei"), 3)})
            a.schritt(QStringLiteral("Bio-Daten auf Planet: ein Körper mit %1 Arten").arg(was), [n = n] {
                if (auto* planet = Bio_daten_planet::wenn_offen())
                    anordnung::arten_zeigen(planet, n);
            });
        a.schritt(QStringLiteral("Prospektor geöffnet"), [] {
            zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch")};
            Seitenfenster::zeige(fenster::prospektor);
        });
        for (const QString& ergebnis : {QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel"),
                                        QStringLiteral("Gold\t22.0\r\nSilber\t11.5\r\nPalladium\t3.0\r\nMaterialgehalt\t Niedrig")})
            a.schritt(QStringLiteral("weiterer Prospekt"), [ergebnis] {
                zvf::e_prospector_ergebnisse.append(ergebnis);
                emit Handel::prospektor().datiere_anzeigen_auf();
            });

        // The pointer onto the planets' bio list: its heading (where `mit_kopf`), its first and its
        // last row; then away, and "Bio-Daten im System" goes.
        const auto auf_die_bio_liste = [&](const QString& wo, bool mit_kopf) {
            if (!hval)
                return;
            const QRect kopf_rahmen = spielabend::bio_zeile(hval, -1);
            // From row to row the pointer goes straight: "Bio-Daten im System" goes beside the row
            // it goes onto.
            if (mit_kopf) {
                a.zeiger_auf_neue_zeile();
                a.schritt(QStringLiteral("Zeiger auf der Kopfzeile der Bio-Liste%1").arg(wo), [&] { a.zeiger(kopf_rahmen.center()); },
                          [&](const QString& s, const QList<stand>&) { a.bios_neben_der_zeile(s, kopf_rahmen); });
            }
            for (const bool erste : {true, false}) {
                if (!hval)
                    return;
                const QRect zeile = spielabend::bio_zeile(hval, erste ? 0 : hval->modell_bio()->rowCount() - 1);
                a.zeiger_auf_neue_zeile();
                a.schritt(QStringLiteral("Zeiger auf der %1 Bio-Zeile%2").arg(erste ? QStringLiteral("ersten") : QStringLiteral("letzten"), wo),
                          [&] { a.zeiger(zeile.center()); }, [&](const QString& s, const QList<stand>&) { a.bios_neben_der_zeile(s, zeile); });
            }
            a.schritt(QStringLiteral("Zeiger von der Bio-Liste weg%1").arg(wo), [&] {
                a.zeiger(QPoint(frei.right() - 1, frei.bottom() - 1));
                static_cast<void>(QTest::qWaitFor([] { return !offenes(fenster::bios_im_system); }, 5000));
            });
        };
        auf_die_bio_liste(QString(), true);

        // Every page in turn, each tab clicked at its middle.
        if (auto* leiste = a.haupt ? a.haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb")) : nullptr) {
            for (int t = 1; t <= leiste->anzahl(); ++t) {
                QPushButton* tab = leiste->segment(t % leiste->anzahl());
                a.schritt(QStringLiteral("Tab „%1“").arg(tab->text()), [&] { a.klick(tab->mapToGlobal(tab->rect().center())); });
            }
        } else {
            a.melde(QStringLiteral("Tabs"), QStringLiteral("keine Tab-Leiste tp_main_tab_sb im Hauptfenster"));
        }

        // The settings and the colonisation window from the menu, by their keys.
        const auto menue_fenster = [&](const QString& name, const QString& taste, const std::function<QWidget*()>& offen) {
            a.schritt(QStringLiteral("%1 geöffnet").arg(name), [&] { a.menue_taste(taste, offen); }, [&](const QString& s, const QList<stand>&) {
                if (QWidget* w = offen())
                    a.titel_frei(s, w);
                else
                    a.melde(s, QStringLiteral("%1 nicht geöffnet").arg(name));
            });
            // Play goes on while it is open: the planet's bio window shows other bodies, a prospect
            // comes in, the pointer goes onto the planets' bio list.
            const QString dabei = QStringLiteral(" (%1 offen)").arg(name);
            for (const auto& [was, n] : {qMakePair(QStringLiteral("sechs"), 6), qMakePair(QStringLiteral("drei"), 3)})
                a.schritt(QStringLiteral("Bio-Daten auf Planet: ein Körper mit %1 Arten%2").arg(was, dabei), [n = n] {
                    if (auto* planet = Bio_daten_planet::wenn_offen())
                        anordnung::arten_zeigen(planet, n);
                });
            a.schritt(QStringLiteral("weiterer Prospekt%1").arg(dabei), [] {
                zvf::e_prospector_ergebnisse.append(QStringLiteral("Osmium\t9.5\r\nPlatin\t2.0\r\nMaterialgehalt\t Mittel"));
                emit Handel::prospektor().datiere_anzeigen_auf();
            });
            auf_die_bio_liste(dabei, false);
            a.schritt(QStringLiteral("%1 geschlossen").arg(name), [&] {
                if (QWidget* w = offen())
                    w->close();
            });
        };
        menue_fenster(QStringLiteral("Einstellungen"), QStringLiteral("ctrl+e"), [] { return static_cast<QWidget*>(vyk_einstellungen::wenn_offen()); });
        menue_fenster(QStringLiteral("Kolonisationsfenster"), QStringLiteral("ctrl+k"),
                      [] { return static_cast<QWidget*>(kolonisations_fenster::wenn_offen()); });

        // The jump to the next system: the planet's bio window goes with it and opens again at its
        // first body with species, where it stood if that is clear.
        QRect planet_vorher;
        a.schritt(QStringLiteral("Sprung ins nächste System"), [&] {
            planet_vorher = x_rahmen_von(a.fenster_von(k_planet));
            Seitenfenster::schliesse_wenn_offen(fenster::bio_daten_planet);
            anordnung::system_mit_bios(5);
            if (hval) {
                hval->leeren();
                hval->fuelle({anordnung::planeten_zeile(QStringLiteral("Col 285 B 1"))}, anordnung::bio_planeten());
            }
        });
        a.schritt(QStringLiteral("Bio-Daten auf Planet im nächsten System geöffnet"), [&] {
            Seitenfenster::zeige(fenster::bio_daten_planet);
            if (auto* planet = Bio_daten_planet::wenn_offen()) {
                planet->datiere_anzeigen_auf(ed_body());
                anordnung::arten_zeigen(planet, 3);
            }
        }, [&](const QString& s, const QList<stand>&) {
            const QList<stand> jetzt = a.staende();
            const QRect r = jetzt.at(k_planet).rahmen;
            if (r.isEmpty() || planet_vorher.isEmpty() || r.size() != planet_vorher.size() || r == planet_vorher)
                return;
            bool frei_dort = frei.contains(planet_vorher);
            for (int i = 0; i < jetzt.size(); ++i)
                frei_dort = frei_dort && (i == k_planet || !jetzt.at(i).rahmen.intersects(planet_vorher));
            for (const teil& t : a.alles_frei_zu_haltende())
                frei_dort = frei_dort && !t.rahmen.intersects(planet_vorher);
            if (frei_dort)
                a.melde(s, QStringLiteral("Bio-Daten auf Planet (%1) nicht, wo es stand (%2), wo dort frei ist").arg(text(r), text(planet_vorher)));
        });
        auf_die_bio_liste(QStringLiteral(" im nächsten System"), true);

        // The player drags the main window by its title bar, then makes it smaller at its lower
        // right corner: the windows the program placed follow it.
        // (Sideways and down: dragged up into the row at the top, the row would have to go.)
        if (a.haupt) {
            const QRect r = x_rahmen_von(a.haupt);
            const QPoint weg(r.center().x() < frei.center().x() ? 60 : -60, std::clamp(frei.bottom() - r.bottom(), 0, 40));
            a.schritt(QStringLiteral("Hauptfenster an der Titelleiste gezogen"), [&] {
                if (!a.an_der_titelleiste_ziehen(a.haupt, weg))
                    a.melde(QStringLiteral("Hauptfenster an der Titelleiste gezogen"), QStringLiteral("xdotool zieht nicht"));
            });
            // Its size as the player gives it through the window manager (the windows over the game
            // may lie over its corners): asked of the window manager, which sizes the window.
            a.schritt(QStringLiteral("Hauptfenster kleiner gezogen"), [&] {
                const QSize jetzt = a.haupt->size() - QSize(50, 30);
                if (!xdo({QStringLiteral("windowsize"), QString::number(a.haupt->winId()), QString::number(jetzt.width()), QString::number(jetzt.height())}))
                    a.melde(QStringLiteral("Hauptfenster kleiner gezogen"), QStringLiteral("xdotool windowsize geht nicht"));
            });
        }

        // "Interessante Planeten" dragged by the player to each edge of the screen, below the row
        // at the top, and pointed at there.
        int reihe_unten = frei.top();
        for (int i = 0; i < 3; ++i)
            if (const QWidget* w = a.fenster_von(i))
                reihe_unten = std::max(reihe_unten, x_rahmen_von(w).bottom() + 1);
        for (const QString& rand : {QStringLiteral("linken"), QStringLiteral("rechten"), QStringLiteral("unteren"), QStringLiteral("oberen")}) {
            if (!hval)
                break;
            const QRect h = x_rahmen_von(hval);
            QPoint ziel = h.topLeft();
            if (rand == QStringLiteral("linken"))
                ziel = QPoint(frei.left(), frei.center().y() - h.height() / 2);
            else if (rand == QStringLiteral("rechten"))
                ziel = QPoint(frei.right() + 1 - h.width(), frei.center().y() - h.height() / 2);
            else if (rand == QStringLiteral("unteren"))
                ziel = QPoint(frei.center().x() - h.width() / 2, frei.bottom() + 1 - h.height());
            else
                ziel = QPoint(frei.center().x() - h.width() / 2, std::min(reihe_unten, frei.bottom() + 1 - h.height()));
            const QString name = QStringLiteral("Interessante Planeten an den %1 Rand gezogen").arg(rand);
            a.schritt(name, [&] {
                a.vom_spieler(k_hval);
                if (!a.an_der_titelleiste_ziehen(hval, ziel - h.topLeft()))
                    a.melde(name, QStringLiteral("xdotool zieht nicht"));
            });
            auf_die_bio_liste(QStringLiteral(" am %1 Rand").arg(rand), false);
        }

        for (const QString& f : std::as_const(a.fehler))
            qWarning().noquote() << f;
        QVERIFY2(a.fehler.isEmpty(), qPrintable(QStringLiteral("%1: %2 Befunde").arg(zelle).arg(a.fehler.size())));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_spielabend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spielabend.moc"
