// The side-window table: the logic's controller reaches a window through its entry, "only if
// open" never builds one, and a window without an entry is left alone.

#include "core/fenster_positionen.h"
#include "core/textdaten.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QPointer>
#include <QWindow>
#include <QSet>
#include <QWidget>
#include <QtTest>

using namespace korvane_test;
using Seitenfenster::fenster;
namespace reg = seitenfenster_register;

class tst_seitenfenster_register : public QObject {
    Q_OBJECT

    // The window of the stand-in entry and how often the entry built one.
    QPointer<QWidget> m_fenster;
    int m_gebaut = 0;

    reg::eintrag test_eintrag()
    {
        return {[this] {
                    if (!m_fenster) {
                        m_fenster = new QWidget();
                        m_fenster->setAttribute(Qt::WA_DeleteOnClose);
                        ++m_gebaut;
                    }
                    return m_fenster.data();
                },
                [this] { return m_fenster.data(); }, fenster_nummer::kompass_window};
    }

private slots:
    void initTestCase()
    {
        // The windows opened below take their texts from the text table, as in the program.
        if (Textdaten::e_alle_texte.isEmpty())
            Textdaten::definiere_texte();
        fenster_zugang::seitenfenster_verbinden();
    }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        m_gebaut = 0;
    }
    void cleanup() { delete m_fenster; }

    // Opened and closed by its enum through the logic's controller, as journal events do; a
    // second request shows the window that is open.
    void oeffnen_und_schliessen_ueber_die_tabelle()
    {
        reg::vorlaeufiger_eintrag eintrag(fenster::kompass, test_eintrag());
        Seitenfenster::zeige(fenster::kompass);
        QVERIFY(m_fenster && m_fenster->isVisible());
        QVERIFY(Seitenfenster::offen(fenster::kompass));
        QCOMPARE(reg::wenn_offen(fenster::kompass), m_fenster.data());
        Seitenfenster::zeige(fenster::kompass);
        QCOMPARE(m_gebaut, 1);

        Seitenfenster::schliesse_wenn_offen(fenster::kompass);
        QVERIFY(!Seitenfenster::offen(fenster::kompass));
        QTRY_VERIFY(!m_fenster);
        QVERIFY(!reg::wenn_offen(fenster::kompass));
    }

    // Asking for the window only if open, or closing it while none is open (the logic's flag
    // set from a read-in without windows), builds nothing.
    void nur_wenn_offen_baut_nie()
    {
        reg::vorlaeufiger_eintrag eintrag(fenster::kompass, test_eintrag());
        QVERIFY(!reg::wenn_offen(fenster::kompass));
        reg::schliesse(fenster::kompass);
        Seitenfenster::offen(fenster::kompass) = true;
        Seitenfenster::schliesse_wenn_offen(fenster::kompass);
        QCOMPARE(m_gebaut, 0);
        QVERIFY(!m_fenster);
        QVERIFY(!Seitenfenster::offen(fenster::kompass));
    }

    // A window without an entry (not built yet, or taken out): showing and closing it do
    // nothing and no window appears; the logic keeps its flag as before.
    void ohne_eintrag_geschieht_nichts_data()
    {
        QTest::addColumn<fenster>("f");
        QTest::newRow("Kompass") << fenster::kompass;
        QTest::newRow("Bio-Daten Planet") << fenster::bio_daten_planet;
        QTest::newRow("Kolonisation") << fenster::kolonisation;
        QTest::newRow("Prospektor ausgetragen") << fenster::prospektor;
    }
    void ohne_eintrag_geschieht_nichts()
    {
        QFETCH(fenster, f);
        reg::vorlaeufiger_eintrag ohne(f, std::nullopt);
        const qsizetype fenster_vorher = QApplication::topLevelWidgets().size();
        QVERIFY(!reg::finde(f));
        Seitenfenster::zeige(f);
        QVERIFY(Seitenfenster::offen(f));
        QVERIFY(!reg::wenn_offen(f));
        Seitenfenster::schliesse_wenn_offen(f);
        QVERIFY(!Seitenfenster::offen(f));
        QCOMPARE(QApplication::topLevelWidgets().size(), fenster_vorher);
    }

    // The stand-in entry ends with its holder: the entry before is back, or none.
    void vorlaeufiger_eintrag_endet_mit_dem_test()
    {
        const reg::eintrag* prospektor = reg::finde(fenster::prospektor);
        QVERIFY(prospektor && prospektor->satz_nummer);
        QVERIFY(reg::finde(fenster::kompass));
        {
            reg::vorlaeufiger_eintrag ersetzt(fenster::prospektor, test_eintrag());
            reg::vorlaeufiger_eintrag ohne(fenster::kompass, std::nullopt);
            {
                reg::vorlaeufiger_eintrag neu(fenster::kompass, test_eintrag());
                QCOMPARE(reg::finde(fenster::prospektor)->satz_nummer, std::optional<int>(fenster_nummer::kompass_window));
                QVERIFY(reg::finde(fenster::kompass));
            }
            QVERIFY(!reg::finde(fenster::kompass));
        }
        QCOMPARE(reg::finde(fenster::prospektor)->satz_nummer, std::optional<int>(fenster_nummer::anzeige_prospektor));
        QCOMPARE(reg::finde(fenster::kompass)->satz_nummer, std::optional<int>(fenster_nummer::kompass_window));
    }

    // Every window the program registers opens and closes by its enum, and the window its
    // "only if open" accessor returns is the one its factory built. Each has a window record of
    // its own, which the window positions editor edits.
    void eingetragene_fenster_data()
    {
        QTest::addColumn<fenster>("f");
        fenster_zugang::seitenfenster_verbinden();
        QVERIFY(!reg::alle().empty());
        for (const auto& [f, eintrag] : reg::alle())
            QTest::newRow(qPrintable(Seitenfenster::name(f))) << f;
    }
    void eingetragene_fenster()
    {
        QFETCH(fenster, f);
        const reg::eintrag* e = reg::finde(f);
        QVERIFY(e);
        QVERIFY(!reg::wenn_offen(f));

        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QCOMPARE(e->fenster(), w.data());

        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
        QVERIFY(!w || !w->isVisible());
    }
    // Closed and shown again in one step, while the closed window still waits to be deleted (as
    // the carrier countdown does when the fourth request off the route stops the route): one
    // window of the kind stays on screen once the closed one is gone, the logic's flag is set,
    // and "only if open" returns that window; closing it then clears the flag.
    void schliessen_und_gleich_wieder_zeigen_data() { eingetragene_fenster_data(); }
    void schliessen_und_gleich_wieder_zeigen()
    {
        QFETCH(fenster, f);
        Seitenfenster::zeige(f);
        QPointer<QWidget> erstes = reg::wenn_offen(f);
        QVERIFY(erstes && erstes->isVisible());
        const QString art = QString::fromLatin1(erstes->metaObject()->className());

        Seitenfenster::schliesse_wenn_offen(f);
        Seitenfenster::zeige(f);
        QTRY_VERIFY(!erstes);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QVERIFY(Seitenfenster::offen(f));
        int sichtbar = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && QString::fromLatin1(t->metaObject()->className()) == art)
                ++sichtbar;
        QCOMPARE(sichtbar, 1);

        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!w);
        QVERIFY(!reg::wenn_offen(f));
        QVERIFY(!Seitenfenster::offen(f));
    }

    // The windows that stand over the game show and take a click without taking the keyboard
    // from the window that has it (the game): the window system is asked not to give them the
    // focus (a click, hovering and scrolling need none), and showing them does not activate them.
    void ueber_dem_spiel_ohne_tastatur_data()
    {
        QTest::addColumn<fenster>("f");
        for (const fenster f : {fenster::kompass, fenster::fc_routen, fenster::weg_punkt_aufnehmen, fenster::mat_anzeige_kolonisation,
                                fenster::hval_explorer, fenster::bios_im_system, fenster::bio_daten_planet})
            QTest::newRow(qPrintable(Seitenfenster::name(f))) << f;
    }
    void ueber_dem_spiel_ohne_tastatur()
    {
        QFETCH(fenster, f);
        QWidget spiel;
        auto* eingabe = new QLineEdit(&spiel);
        spiel.show();
        spiel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&spiel));
        eingabe->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), eingabe);

        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        // Under a window system the game keeps the keyboard when the window shows (a click the
        // window system delivers is refused by the flag above); the offscreen platform activates
        // every window it shows, whatever it asks.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
            QTest::qWait(200);
            QCOMPARE(QApplication::activeWindow(), &spiel);
            QCOMPARE(QApplication::focusWidget(), eingabe);
        }

        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
    }

    // The windows over the game are never the active window (the game is): the pointer resting on
    // one of their controls still shows its tool tip, such as the capture button's whole reason
    // why a position was not taken.
    void ueber_dem_spiel_mit_tool_tips_data()
    {
        QTest::addColumn<fenster>("f");
        // The system bio window has no control but its list (its cells' tool tips: the
        // exploration windows' tests).
        for (const fenster f : {fenster::kompass, fenster::fc_routen, fenster::weg_punkt_aufnehmen, fenster::mat_anzeige_kolonisation,
                                fenster::hval_explorer, fenster::bio_daten_planet})
            QTest::newRow(qPrintable(Seitenfenster::name(f))) << f;
    }
    void ueber_dem_spiel_mit_tool_tips()
    {
        QFETCH(fenster, f);
        QWidget spiel;
        // Away from the side windows, so that the pointer over them is not over the game.
        spiel.setGeometry(700, 560, 60, 30);
        spiel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spiel));
        Seitenfenster::zeige(f);
        QPointer<QWidget> w = reg::wenn_offen(f);
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The offscreen platform activates every window it shows; the game keeps the keyboard.
        QApplication::setActiveWindow(&spiel);
        QTRY_VERIFY(!w->isActiveWindow());
        QWidget* ziel = nullptr;
        for (QWidget* k : w->findChildren<QWidget*>())
            if ((qobject_cast<QLabel*>(k) || qobject_cast<QAbstractButton*>(k)) && k->isVisible() && k->width() > 8 && k->height() > 8) {
                ziel = k;
                break;
            }
        QVERIFY(ziel);
        const QString grund = QStringLiteral("Position ung\u00fcltig oder nicht vom Spiel gemeldet");
        ziel->setToolTip(grund);
        QToolTip::hideText();
        QTest::mouseMove(ziel, ziel->rect().center() - QPoint(2, 0));
        QTest::mouseMove(ziel, ziel->rect().center());
        QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(ziel->objectName()));
        QCOMPARE(QToolTip::text(), grund);
        QToolTip::hideText();
        Seitenfenster::schliesse_wenn_offen(f);
        QTRY_VERIFY(!reg::wenn_offen(f));
    }

    void fenster_saetze_sind_eigene()
    {
        QSet<int> saetze;
        for (const auto& [f, eintrag] : reg::alle()) {
            // The material overlay keeps its place for the run only and is not in the editor; the
            // bio windows keep no record of their own: they open under the interesting-planets window.
            if (f == fenster::mat_anzeige_kolonisation || f == fenster::bio_daten_planet || f == fenster::bios_im_system) {
                QVERIFY2(!eintrag.satz_nummer, qPrintable(Seitenfenster::name(f)));
                continue;
            }
            QVERIFY2(eintrag.satz_nummer, qPrintable(Seitenfenster::name(f)));
            const int nr = *eintrag.satz_nummer;
            QVERIFY(nr > fenster_nummer::haupt_fenster && nr <= fenster_nummer::letzte);
            QVERIFY2(!saetze.contains(nr), qPrintable(Seitenfenster::name(f)));
            saetze.insert(nr);
        }
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_seitenfenster_register test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_seitenfenster_register.moc"
