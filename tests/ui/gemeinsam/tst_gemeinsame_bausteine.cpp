// The building blocks every window shares: the column width parser, the tab strip that keeps
// segments and pages in step, the caption that toggles its check box, and the builder that makes
// controls from a table and wires their events by name.

#include "support/test_umgebung.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/gemeinsam/tab_leiste.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace korvane_test;

// Receives the events of the builder's test table by slot name.
class empfaenger : public QObject {
    Q_OBJECT
public:
    int gedrueckt = 0;
public slots:
    void pb_eins_Pressed() { ++gedrueckt; }
};

class tst_gemeinsame_bausteine : public QObject {
    Q_OBJECT
private slots:
    void spalten_breiten_data()
    {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<QList<int>>("erwartet");
        // 15 % of 1000 is 150; the two stars share what 60+4*80+85+150 leave, the last one the odd pixel.
        QTest::newRow("Sterne, Pixel und Anteil") << "*,*,60,80,80,80,80,85,15%" << 9 << 1000
                                                  << QList<int>{192, 193, 60, 80, 80, 80, 80, 85, 150};
        QTest::newRow("gewichteter Stern allein") << "82,80*,78" << 3 << 242 << QList<int>{82, 82, 78};
        QTest::newRow("gewichtete Sterne") << "1*,3*" << 2 << 400 << QList<int>{100, 300};
        QTest::newRow("leere Angaben teilen den Rest") << "54,40,30,," << 5 << 256 << QList<int>{54, 40, 30, 66, 66};
        QTest::newRow("erste Spalte leer") << ",10%,12%" << 3 << 200 << QList<int>{156, 20, 24};
        QTest::newRow("unsichtbare letzte Spalte") << "99,120,30%,*,90,*,90,0" << 8 << 901
                                                   << QList<int>{99, 120, 270, 116, 90, 116, 90, 0};
        QTest::newRow("fehlende Angaben") << "50" << 3 << 250 << QList<int>{50, 100, 100};
        QTest::newRow("zu breite feste Spalten") << "300,*,200" << 3 << 400 << QList<int>{300, 0, 200};
        QTest::newRow("unlesbar wie Stern") << "abc,-5,40" << 3 << 100 << QList<int>{30, 30, 40};
        QTest::newRow("keine Angabe") << "" << 2 << 201 << QList<int>{100, 101};
        QTest::newRow("keine Spalten") << "10,20" << 0 << 100 << QList<int>{};
    }
    void spalten_breiten()
    {
        QFETCH(QString, angabe);
        QFETCH(int, spalten);
        QFETCH(int, gesamt);
        QFETCH(QList<int>, erwartet);
        QCOMPARE(::spalten_breiten(angabe, spalten, gesamt), erwartet);
    }

    // Segment and page agree whichever side changes, and a press on the chosen segment changes nothing.
    void tab_leiste_bleibt_im_takt()
    {
        tab_leiste rahmen;
        auto* knopf = new segment_knopf(&rahmen);
        knopf->resize(300, 22);
        for (const char* text : {"A", "B", "C"})
            knopf->fuege_segment_hinzu(QString::fromLatin1(text), 50);
        knopf->passe_an();
        auto* seiten = new QStackedWidget(&rahmen);
        for (int i = 0; i < 3; ++i)
            seiten->addWidget(new QWidget(seiten));
        rahmen.verbinde(knopf, seiten);
        QCOMPARE(knopf->segment_breite(0) + knopf->segment_breite(1) + knopf->segment_breite(2), 300);
        QCOMPARE(knopf->gewaehlt(), 0);

        QSignalSpy gewechselt(seiten, &QStackedWidget::currentChanged);
        knopf->segment(2)->click();
        QCOMPARE(seiten->currentIndex(), 2);
        QCOMPARE(knopf->gewaehlt(), 2);
        knopf->segment(2)->click();
        QCOMPARE(seiten->currentIndex(), 2);
        QCOMPARE(knopf->gewaehlt(), 2);
        QCOMPARE(gewechselt.size(), 1);

        seiten->setCurrentIndex(1);
        QCOMPARE(knopf->gewaehlt(), 1);
        QVERIFY(knopf->segment(1)->isChecked() && !knopf->segment(2)->isChecked());
    }

    void beschriftung_schaltet_ihren_haken()
    {
        QWidget seite;
        auto* box = new QCheckBox(&seite);
        auto* text = new haken_beschriftung(&seite);
        text->setText(QStringLiteral("Alle Fraktionen selektieren"));
        text->verbinde(box);
        const QColor vorher = text->palette().color(QPalette::WindowText);
        seite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seite));

        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(!box->isChecked());

        QEvent raus(QEvent::Leave);
        QApplication::sendEvent(text, &raus);
        QCOMPARE(text->palette().color(QPalette::WindowText), vorher);
        QEnterEvent rein(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(box, &rein);
        QCOMPARE(text->palette().color(QPalette::WindowText), haken_beschriftung::hover_farbe());
        QApplication::sendEvent(box, &raus);
        QCOMPARE(text->palette().color(QPalette::WindowText), vorher);

        // A disabled caption, or a disabled box, is not a way around the disabling.
        text->setEnabled(false);
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QApplication::sendEvent(text, &rein);
        QCOMPARE(text->palette().color(QPalette::WindowText), vorher);
        text->setEnabled(true);
        box->setEnabled(false);
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(!box->isChecked());
    }

    // A table builds its controls under their names, in their parents' coordinates, with the events
    // wired to the slots that exist; a wrong parent stops the build with a reason and keeps the rest.
    void bauer_baut_nach_tabelle()
    {
        using enum element_art;
        static constexpr element_zeile tabelle[] = {
            {"tp_x", tab_rahmen, "", 0, 10, 10, 300, 200, "LTRB", 0, "", "", "Opening"},
            {"tp_x_pp", seiten_feld, "tp_x", 0, 10, 32, 300, 178, "LTRB", 1, "", "seiten=2;kein_tab", "PanelChanged"},
            {"pb_eins", knopf, "tp_x_pp", 2, 20, 180, 80, 20, "RB", 0, "Eins", "", "Pressed,Opening"},
            {"pb_satz", knopf, "tp_x_pp", 1, 20, 40, 80, 20, "", 1, "Null", "index=0", "Pressed"},
            {"tp_x_sb", segment_knopf, "tp_x", 0, 10, 10, 200, 22, "", 0, "A\nB", "segment=100;kein_tab", "Pressed"},
        };
        static constexpr element_zeile falsch[] = {
            {"la_gut", label, "", 0, 0, 0, 10, 10, "", 0, "", "", ""},
            {"la_schlecht", label, "gibt_es_nicht", 0, 0, 0, 10, 10, "", 0, "", "", ""},
            {"la_nie", label, "", 0, 0, 0, 10, 10, "", 0, "", "", ""},
        };
        QWidget wurzel;
        wurzel.resize(400, 300);
        empfaenger e;
        fenster_bauer bauer(&wurzel, QSize(400, 300), &e);
        QCOMPARE(bauer.baue(tabelle), QString());
        bauer.schliesse_ab();

        auto* eins = bauer.element_als<QPushButton>(QStringLiteral("pb_eins"));
        QVERIFY(eins);
        QCOMPARE(eins->objectName(), QStringLiteral("pb_eins"));
        QCOMPARE(eins->mapTo(&wurzel, QPoint(0, 0)), QPoint(20, 180));
        QVERIFY(bauer.element_als<QPushButton>(QStringLiteral("pb_satz[0]")));
        QCOMPARE(bauer.element(QStringLiteral("pb_satz[0]"))->property("element_index").toInt(), 0);

        eins->click();
        QCOMPARE(e.gedrueckt, 1);
        QVERIFY(bauer.offene_ereignisse().contains(QStringLiteral("pb_eins_Opening")));
        QVERIFY(!bauer.offene_ereignisse().contains(QStringLiteral("pb_eins_Pressed")));

        // The strip and the panel found each other through their frame.
        auto* leiste = bauer.element_als<::segment_knopf>(QStringLiteral("tp_x_sb"));
        auto* seiten = bauer.element_als<QStackedWidget>(QStringLiteral("tp_x_pp"));
        leiste->segment(1)->click();
        QCOMPARE(seiten->currentIndex(), 1);

        // Anchors: the frame and panel grow, the right-bottom button moves, also on the hidden page.
        seiten->setCurrentIndex(0);
        wurzel.resize(450, 330);
        bauer.anker().wende_an();
        QCOMPARE(eins->mapTo(&wurzel, QPoint(0, 0)), QPoint(70, 210));
        QCOMPARE(seiten->size(), QSize(350, 208));

        QWidget andere;
        fenster_bauer zweiter(&andere, QSize(100, 100), &e);
        const QString fehler = zweiter.baue(falsch);
        QVERIFY2(fehler.contains(QStringLiteral("gibt_es_nicht")), qPrintable(fehler));
        QVERIFY(zweiter.element(QStringLiteral("la_gut")));
        QVERIFY(!zweiter.element(QStringLiteral("la_nie")));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_gemeinsame_bausteine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gemeinsame_bausteine.moc"
