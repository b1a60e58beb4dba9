// The main window's behaviour on an offscreen window: where it opens, what closing writes, the
// tab strip's coupling and help pages.

#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/haupt_fenster_geometrie.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/segment_knopf.h"

#include <QPushButton>
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QtTest>

using namespace korvane_test;
namespace hg = Haupt_fenster_geometrie;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

fenster_positionen satz(qint64 links, qint64 oben, qint64 breite, qint64 hoehe)
{
    fenster_positionen f;
    f.left = links;
    f.top = oben;
    f.width = breite;
    f.height = hoehe;
    return f;
}

QList<qint64> werte(const fenster_positionen& f) { return {f.left, f.top, f.width, f.height}; }

std::shared_ptr<fenster_positionen> haupt_satz() { return Grund_funktionen::cl_fenster_daten.value(0); }

}

class tst_haupt_fenster_ablauf : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        fenster_zugang::setze_platzhalter();
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
    }

    void oeffnen_data()
    {
        QTest::addColumn<QList<qint64>>("gespeichert");
        QTest::addColumn<QList<qint64>>("erwartet");
        QTest::newRow("oben 12 wird 40") << QList<qint64>{300, 12, 1000, 600} << QList<qint64>{300, 40, 1000, 600};
        QTest::newRow("oben 40 bleibt") << QList<qint64>{300, 40, 1000, 600} << QList<qint64>{300, 40, 1000, 600};
    }
    void oeffnen()
    {
        QFETCH(QList<qint64>, gespeichert);
        QFETCH(QList<qint64>, erwartet);
        fenster_positionen f = satz(gespeichert[0], gespeichert[1], gespeichert[2], gespeichert[3]);
        hg::beim_oeffnen(f);
        QCOMPARE(werte(f), erwartet);
    }

    // The window is kept on the display it was saved on, and on a display present.
    void auf_bildschirm_data()
    {
        QTest::addColumn<QList<qint64>>("gespeichert");
        QTest::addColumn<QList<qint64>>("erwartet");
        QTest::newRow("auf der zweiten Anzeige") << QList<qint64>{2000, 100, 1000, 600}
                                                  << QList<qint64>{2000, 100, 1000, 600};
        QTest::newRow("über den rechten Rand") << QList<qint64>{3500, 100, 1000, 600}
                                                << QList<qint64>{3280, 100, 1000, 600};
        QTest::newRow("Anzeige nicht mehr da") << QList<qint64>{5000, 2000, 1000, 600}
                                                << QList<qint64>{920, 480, 1000, 600};
        QTest::newRow("zu klein gespeichert") << QList<qint64>{10, 40, 100, 100} << QList<qint64>{10, 40, 970, 590};
    }
    void auf_bildschirm()
    {
        QFETCH(QList<qint64>, gespeichert);
        QFETCH(QList<qint64>, erwartet);
        QList<plattform_dienste::bildschirm> anzeigen(2);
        anzeigen[1].links = 1920;
        anzeigen[1].breite = 2360;
        anzeigen[1].hoehe = 1440;
        const auto r = hg::auf_bildschirm(satz(gespeichert[0], gespeichert[1], gespeichert[2], gespeichert[3]),
                                          anzeigen, 970, 590);
        QCOMPARE((QList<qint64>{r.links, r.oben, r.breite, r.hoehe}), erwartet);
    }

    // A first start's session looks like every later one: the main window, shown as the first
    // start shows it, stands at the place of record 0 (the built-in one on this display), which
    // the first start stores and every later start gives it; so the windows that open at their
    // built-in places beside it (the compass) leave its menu bar free.
    void erster_start_am_platz_von_satz_0_data()
    {
        QTest::addColumn<QSize>("anzeige");
        QTest::newRow("1920 × 1200") << QSize(1920, 1200);
        QTest::newRow("1366 × 768") << QSize(1366, 768);
    }
    void erster_start_am_platz_von_satz_0()
    {
        QFETCH(QSize, anzeige);
        struct feste_anzeige : AufzeichnendeDienste {
            QSize groesse;
            QList<bildschirm> bildschirme() override { return {bildschirm{0, 0, groesse.width(), groesse.height()}}; }
        } dienste;
        dienste.groesse = anzeige;
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        const QList<qint64> satz_0 = werte(*haupt_satz());
        QVERIFY(satz_0[1] >= hg::k_min_oben);
        // Shown and placed once more by its start-up timer, as the start shows it.
        const auto zeige = [] {
            QPointer<haupt_fenster_basis> haupt = fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen();
            auto* zeitgeber = haupt ? haupt->findChild<QTimer*>(QStringLiteral("timer_resizing_at_start")) : nullptr;
            const bool gelegt = zeitgeber && QTest::qWaitFor([zeitgeber] { return !zeitgeber->isActive(); }, 10000);
            return gelegt && QTest::qWaitForWindowExposed(haupt) ? haupt : nullptr;
        };
        const auto aufraeumen = qScopeGuard([] {
            delete fenster_zugang::haupt_fenster_wenn_offen();
            zvf::flag_erster_start = false;
        });
        zvf::flag_erster_start = true;
        zvf::f_start_flag = true;
        QPointer<haupt_fenster_basis> erster = zeige();
        QVERIFY(erster);
        QTRY_COMPARE(erster->geometry().topLeft(), QPoint(int(satz_0[0]), int(satz_0[1])));
        QCOMPARE(werte(*haupt_satz()).mid(0, 2), satz_0.mid(0, 2));
        const QRect im_ersten_lauf = erster->geometry();
        delete erster.data();

        zvf::flag_erster_start = false;
        QPointer<haupt_fenster_basis> spaeter = zeige();
        QVERIFY(spaeter);
        QTRY_COMPARE(spaeter->geometry(), im_ersten_lauf);
    }

    // Placed on its display, the window keeps its frame on the display too: a record at the
    // lower right corner moves in by the frame's width; its size stays. (Offscreen no frame is
    // drawn; under the test command's window manager the widget learns its frame as the native
    // window does, so no test shows a window manager that frames without a word.)
    void rahmen_bleibt_auf_der_anzeige()
    {
        AufzeichnendeDienste dienste;
        for (int i = 0; i < 4; ++i)
            dienste.antworte(QStringLiteral("bildschirme"), QVariantList{QVariantList{0, 0, 1920, 1080}});
        Haupt_fenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSize groesse = fenster.size();
        *haupt_satz() = satz(1920 - groesse.width(), 1080 - groesse.height(), groesse.width(), groesse.height());
        auto* ablauf = fenster.findChild<haupt_fenster_ablauf*>();
        QVERIFY(ablauf);
        ablauf->timer_resizing_at_start_Action();
        QTRY_COMPARE(fenster.size(), groesse);
        const QRect rahmen = fenster.frameGeometry();
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(rahmen),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(rahmen.x()).arg(rahmen.y()).arg(rahmen.width()).arg(rahmen.height())));
        // Without a frame to allow for (none drawn), the place is the record's.
        if (rahmen == fenster.geometry())
            QCOMPARE(fenster.geometry().topLeft(), QPoint(1920 - groesse.width(), 1080 - groesse.height()));
    }

    void schliessen_data()
    {
        QTest::addColumn<bool>("scharf");
        QTest::newRow("Speichern nicht scharf") << false;
        QTest::newRow("Speichern scharf") << true;
    }
    void schliessen()
    {
        QFETCH(bool, scharf);
        AufzeichnendeDienste dienste;
        int beendet = 0;
        fenster_zugang::eintraege().beende_programm = [&] { ++beendet; };
        *haupt_satz() = satz(100, 100, 970, 590);
        Haupt_fenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.setGeometry(200, 150, 1000, 620);
        zvf::flag_alle_daten_speichern = scharf;
        fenster.close();
        QCOMPARE(beendet, scharf ? 1 : 0);
        QCOMPARE(dienste.anzahl(QStringLiteral("anwendung_beenden")), scharf ? 0 : 1);
        QCOMPARE(haupt_satz()->width, scharf ? 1000 : 970);
    }

    void tab_leiste()
    {
        Haupt_fenster fenster;
        auto* leiste = fenster.findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
        auto* seiten = fenster.findChild<QStackedWidget*>(QStringLiteral("tp_main_tab_pp"));
        QVERIFY(leiste && seiten);
        QCOMPARE(leiste->segment_text(4), QStringLiteral("Routen"));
        QCOMPARE(leiste->segment_breite(0), 160);
        QCOMPARE(leiste->segment_breite(5), 112);
        QCOMPARE(leiste->segment(5)->geometry().right(), 719);
        QCOMPARE(leiste->segment_text(3), QStringLiteral("Cmdr Daten"));
        seiten->setCurrentIndex(1);
        QCOMPARE(leiste->gewaehlt(), 1);
        QCOMPARE(haupt_fenster_ablauf::hilfe_seite(3), 5);
        QCOMPARE(haupt_fenster_ablauf::hilfe_seite(4), 9);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_haupt_fenster_ablauf test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_haupt_fenster_ablauf.moc"
