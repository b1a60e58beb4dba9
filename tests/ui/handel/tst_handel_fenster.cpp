// The two trade windows as a user sees them: the prospector results window growing upward from
// its anchor, and the carrier-cargo editor page taking keys in its amount cells, its colours,
// its headings and its cut names.

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/fdev_texte.h"
#include "support/test_umgebung.h"
#include "support/ui/tab_folge.h"
#include "support/ui/tipp_beim_verweilen.h"
#include "support/ui/zellen_ansicht.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_lage_melder.h"
#include "ui/app/korvane_app.h"
#include "ui/handel/fc_ladungs_editor_seite.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/handel/prospektor_fenster.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// For a look at a window: KORVANE_BILDER_ORDNER names a folder for the picture.
void bild(QWidget& w, const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (!ordner.isEmpty())
        QVERIFY(w.grab().save(QDir(ordner).filePath(name)));
}

// Two prospects of three materials and the content, and of two and the content.
const QStringList k_zwei_prospekte{QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch"),
                                   QStringLiteral("Bromellit\t12.0\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel")};

// The records at their built-in values but the prospector's: at 300, 700 (its anchor), `breite`
// wide, of the base height.
std::shared_ptr<fenster_positionen> prospektor_satz(int breite)
{
    zvf::default_fenster_daten(-1);
    zvf::setze_default_fensterdaten(-1);
    const auto satz = fenster_satz(fenster_nummer::anzeige_prospektor);
    if (satz) {
        satz->left = 300;
        satz->top = 700;
        satz->width = breite;
        satz->height = 90;
    }
    return satz;
}

// The player sizes `w` to `groesse`, as the window system reports it; false where the window does
// not take that size.
bool vom_spieler_gezogen(QWidget* w, QSize groesse)
{
    w->windowHandle()->resize(groesse);
    return QTest::qWaitFor([&] { return w->size() == groesse; }, 5000);
}

// A commander whose carrier holds `ladung`, and the cargo editor shown for him at `groesse`.
std::shared_ptr<ed_cmdr> zeige_ladung(fc_ladungs_editor_seite& seite, const QStringList& ladung, const QSize& groesse)
{
    auto c = std::make_shared<ed_cmdr>();
    c->cl_fc_daten->e_cargo = ladung;
    Event_auswertung::cl_cmdrs = {c};
    seite.resize(groesse);
    seite.setze_cmdr_index(0);
    seite.show();
    return c;
}

}

class tst_handel_fenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The window in the side-window table and the judge of which sizes are the player's, as
        // the program sets them up at start.
        handel_fenster::seitenfenster_anbinden();
        fenster_lage_melder::einrichten();
    }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        zvf::k_txt_tab = QStringLiteral("\t");
    }

    // Two results of three materials and a content line: ten rows; the window grows upward from
    // its anchor, and its own moves leave the anchor alone.
    void prospektor_fenster_waechst_nach_oben()
    {
        zvf::w_max_anz_akt_prospektoren = 4;
        zvf::e_prospector_ergebnisse = {
            QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch"),
            QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel")};
        auto* fenster = handel_fenster::anzeige_prospektor();
        QVERIFY(!handel_fenster::anzeige_prospektor_wenn_offen() || handel_fenster::anzeige_prospektor_wenn_offen() == fenster);
        fenster->move(100, 600);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY(zvf::flag_prospector_anzeige_open);
        QCOMPARE(fenster->modell().rowCount(), 10);
        QCOMPARE(fenster->modell().index(0, 0).data().toString(), QStringLiteral("Prospektor 2/4"));
        const int hoehe = fenster->height();
        QVERIFY(hoehe > 90 && hoehe <= 300);
        QCOMPARE(fenster->geometry().top(), int(fenster->w_start_fenster_Position) - (hoehe - 90));
        bild(*fenster, QStringLiteral("prospektor_fenster.png"));

        // Emptied: back to 90 pixels at the anchor.
        const qint64 anker = fenster->w_start_fenster_Position;
        zvf::e_prospector_ergebnisse.clear();
        emit Handel::prospektor().datiere_anzeigen_auf();
        QCOMPARE(fenster->height(), 90);
        QCOMPARE(fenster->geometry().top(), int(anker));
        QCOMPARE(fenster->w_start_fenster_Position, anker);

        fenster->close();
        QVERIFY(!zvf::flag_prospector_anzeige_open);
        QTRY_VERIFY(!handel_fenster::anzeige_prospektor_wenn_offen());
    }

    // The window at its record's place, refreshed several times: its bottom stays where a
    // 90-pixel window at the anchor ends, its frame (under a window manager) with it; closed and
    // opened again it comes back to the same place. Its rows are as high as the list's font
    // needs, at each of the widths that choose the font.
    void prospektor_fenster_bleibt_am_anker_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("180") << 180;
        QTest::newRow("210") << 210;
        QTest::newRow("220") << 220;
    }
    void prospektor_fenster_bleibt_am_anker()
    {
        QFETCH(int, breite);
        zvf::w_max_anz_akt_prospektoren = 4;
        const QStringList& ergebnisse = k_zwei_prospekte;
        const auto satz = prospektor_satz(breite);
        QVERIFY(satz);
        for (int oeffnung = 0; oeffnung < 3; ++oeffnung) {
            zvf::e_prospector_ergebnisse = ergebnisse;
            auto* fenster = handel_fenster::anzeige_prospektor();
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
            QCOMPARE(fenster->w_start_fenster_Position, qint64(700));
            QCOMPARE(fenster->geometry().left(), 300);
            QCOMPARE(fenster->width(), breite);
            const QTableView* liste = fenster->lb_prospektor_inhalt_anz();
            const int zeile = liste->rowHeight(0);
            QCOMPARE(zeile, liste->fontMetrics().height() + 4);
            QCOMPARE(fenster->height(), qMin(300, (fenster->modell().rowCount() + 2) * zeile));
            QRect rahmen;
            for (int i = 0; i < 4; ++i) {
                emit Handel::prospektor().datiere_anzeigen_auf();
                QCoreApplication::processEvents();
                QCOMPARE(fenster->geometry().bottom() + 1, 790);
                QCOMPARE(fenster->w_start_fenster_Position, qint64(700));
                if (i > 0)
                    QCOMPARE(fenster->frameGeometry(), rahmen);
                rahmen = fenster->frameGeometry();
            }
            if (oeffnung == 0 && breite == 180)
                bild(*fenster, QStringLiteral("prospektor_fenster_am_anker.png"));
            fenster->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(satz->left, qint64(300));
            QCOMPARE(satz->top, qint64(700));
        }
    }

    // The player moves the grown window: it stays where he put it at the next prospect, and
    // closed and opened again with as many prospects it comes back there; with fewer it keeps its
    // bottom there. Each row with the window at its place or one moved 50 pixels lower.
    void prospektor_bleibt_wo_der_spieler_ihn_hinlegt_data()
    {
        QTest::addColumn<int>("oben");
        QTest::newRow("oben 300") << 300;
        QTest::newRow("oben 350") << 350;
    }
    void prospektor_bleibt_wo_der_spieler_ihn_hinlegt()
    {
        QFETCH(int, oben);
        zvf::w_max_anz_akt_prospektoren = 4;
        const QStringList& zwei = k_zwei_prospekte;
        QVERIFY(prospektor_satz(180));
        zvf::e_prospector_ergebnisse = zwei;
        auto* fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        const int hoehe = fenster->height();
        QVERIFY(hoehe > 90);
        // The program's own move is over; this one is the player's.
        QTRY_VERIFY(!fenster->flag_auto_bewegt);
        fenster->move(400, oben);
        QCoreApplication::processEvents();
        const QPoint hin = fenster->geometry().topLeft();
        emit Handel::prospektor().datiere_anzeigen_auf();
        QCoreApplication::processEvents();
        QCOMPARE(fenster->geometry().topLeft(), hin);
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        zvf::e_prospector_ergebnisse = zwei;
        fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QCOMPARE(fenster->geometry(), QRect(hin, QSize(180, hoehe)));
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        zvf::e_prospector_ergebnisse = {zwei.first()};
        fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QCOMPARE(fenster->geometry().bottom(), hin.y() + hoehe - 1);
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The headings start 4 pixels into their cells: "   %" shows its sign after the three blanks.
    void prospektor_ueberschriften_links()
    {
        zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2")};
        auto* fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QHeaderView* kopf = fenster->lb_prospektor_inhalt_anz()->horizontalHeader();
        const QImage bild_kopf = kopf->grab().toImage();
        const auto erste_helle_spalte = [&bild_kopf](int von, int bis) {
            for (int x = von; x < bis; ++x)
                for (int y = 2; y < bild_kopf.height() - 2; ++y)
                    if (qGray(bild_kopf.pixel(x, y)) > 160)
                        return x;
            return -1;
        };
        const QFontMetrics mass(kopf->font());
        for (int s = 0; s < 2; ++s) {
            const QString text = fenster->modell().headerData(s, Qt::Horizontal).toString();
            const int start = kopf->sectionViewportPosition(s);
            const int erwartet = start + 4 + mass.horizontalAdvance(text.left(text.size() - text.trimmed().size()))
                + mass.leftBearing(text.trimmed().at(0));
            const int x = erste_helle_spalte(start + 2, start + kopf->sectionSize(s) - 1);
            QVERIFY2(std::abs(x - erwartet) <= 1, qPrintable(QStringLiteral("%1: %2 statt %3").arg(text).arg(x).arg(erwartet)));
        }
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list draws in the system font at its size until the player sizes the window: not at
    // its opening, nor when it grows with its rows, nor when the program gives it a width or a
    // place (the positions editor's values, the layout of the windows over the game); the
    // player's sizing then chooses the font by the width.
    void prospektor_systemschrift_bis_zum_ziehen()
    {
        zvf::w_max_anz_akt_prospektoren = 4;
        QVERIFY(prospektor_satz(210));
        zvf::e_prospector_ergebnisse = {k_zwei_prospekte.first()};
        auto* fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QTableView* liste = fenster->lb_prospektor_inhalt_anz();
        const QFont system = QApplication::font();
        const auto systemschrift = [&](const char* wann) {
            const QFont f = liste->font();
            QVERIFY2(f.pointSize() == system.pointSize() && f.family() == system.family(),
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(wann), f.toString())));
            QCOMPARE(liste->horizontalHeader()->font().pointSize(), system.pointSize());
            QCOMPARE(liste->rowHeight(0), QFontMetrics(system).height() + 4);
        };
        systemschrift("geöffnet");
        zvf::e_prospector_ergebnisse = k_zwei_prospekte;
        emit Handel::prospektor().datiere_anzeigen_auf();
        QCoreApplication::processEvents();
        QVERIFY(fenster->height() > 90);
        systemschrift("gewachsen");
        fenster->setGeometry(QRect(fenster->geometry().topLeft(), QSize(190, fenster->height())));
        QCoreApplication::processEvents();
        systemschrift("Breite vom Programm");
        fenster->angeordnet_bei(QPoint(150, 300));
        QCoreApplication::processEvents();
        systemschrift("angeordnet");

        QVERIFY(vom_spieler_gezogen(fenster, QSize(210, fenster->height() + 10)));
        QCOMPARE(liste->font().pointSize(), 14);
        QCOMPARE(liste->rowHeight(0), liste->fontMetrics().height() + 4);
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The width the player gives the window chooses the list's font in points: above 218 15,
    // from 200 to 218 14, below 13. The heading "Material/Prospektor", wider than its room at
    // these sizes, ends in ".." after the last letter that fits instead of being cut through one.
    void prospektor_schrift_nach_breite_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("punkte");
        QTest::newRow("180") << 180 << 13;
        QTest::newRow("199") << 199 << 13;
        QTest::newRow("200") << 200 << 14;
        QTest::newRow("218") << 218 << 14;
        QTest::newRow("219") << 219 << 15;
        QTest::newRow("220") << 220 << 15;
    }
    void prospektor_schrift_nach_breite()
    {
        QFETCH(int, breite);
        QFETCH(int, punkte);
        zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nMaterialgehalt\t Hoch")};
        auto* fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        // A different width first, so that the one chosen is a change.
        QVERIFY(vom_spieler_gezogen(fenster, QSize(breite == 190 ? 210 : 190, fenster->height())));
        QVERIFY(vom_spieler_gezogen(fenster, QSize(breite, fenster->height())));
        QTableView* liste = fenster->lb_prospektor_inhalt_anz();
        QCOMPARE(liste->font().pointSize(), punkte);
        QCOMPARE(liste->font().pixelSize(), -1);
        QHeaderView* kopf = liste->horizontalHeader();
        QCOMPARE(kopf->font().pointSize(), punkte);

        const QString text = fenster->modell().headerData(0, Qt::Horizontal).toString();
        QCOMPARE(text, QStringLiteral("Material/Prospektor"));
        const QFontMetrics mass(kopf->font());
        const int start = kopf->sectionViewportPosition(0);
        // The heading's room: from 4 pixels into its cell to 6 before its right edge.
        const int platz = kopf->sectionSize(0) - 10;
        QVERIFY2(mass.horizontalAdvance(text) > platz, qPrintable(QString::number(platz)));
        const QString gezeigt = listen_feld::mit_punkten(text, mass, platz + 1);
        QVERIFY(gezeigt.endsWith(QStringLiteral("..")) && gezeigt.size() > 4);
        const QImage bild_kopf = kopf->grab().toImage();
        int rechts = -1;
        for (int x = start + 2; x < start + kopf->sectionSize(0) - 1; ++x)
            for (int y = 2; y < bild_kopf.height() - 2; ++y)
                if (qGray(bild_kopf.pixel(x, y)) > 160)
                    rechts = x;
        // The drawn text ends where the shortened heading's dots end, short of the room's edge.
        const int ende = start + 4 + mass.horizontalAdvance(gezeigt);
        QVERIFY2(rechts <= ende + 1 && rechts >= ende - mass.horizontalAdvance(QStringLiteral("..")),
                 qPrintable(QStringLiteral("%1 statt bis %2").arg(rechts).arg(ende)));
        bild(*fenster, QStringLiteral("prospektor_schrift_%1.png").arg(breite));
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Tab passes the buttons before the lists, in the editor's own order; the help button shows
    // the question mark and takes no focus.
    void fc_ladungs_editor_tab_reihenfolge()
    {
        zvf::flag_hilfe_ist_da = true;
        fc_ladungs_editor_seite seite;
        zeige_ladung(seite, {QStringLiteral("gold:30")}, QSize(920, 364));
        QVERIFY(seite.bb_zentraler_tab1->isVisible());
        QCOMPARE(seite.bb_zentraler_tab1->focusPolicy(), Qt::NoFocus);
        QVERIFY(seite.bb_zentraler_tab1->text().isEmpty());
        QVERIFY(!seite.bb_zentraler_tab1->icon().isNull());
        QVERIFY(seite.bb_zentraler_tab1->autoRaise());
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        bild(seite, QStringLiteral("fc_ladungs_editor_hilfe.png"));
        // All four buttons enabled, so that none is skipped.
        for (QPushButton* b : {seite.pb_fc_aenderung_uebernehmen, seite.pb_fc_aenderung_verwerfen,
                               seite.pb_ausgew_fc_mat_loeschen, seite.pb_fc_mat_uebernehmen})
            b->setEnabled(true);
        QCOMPARE(tab_folge(seite.pb_fc_aenderung_uebernehmen, 7),
                 (QStringList{"pb_ausgew_fc_mat_loeschen", "pb_fc_mat_uebernehmen", "lb_auswahl_material_fuer_fc",
                              "lb_auswahl_mat_kat", "pb_fc_aenderung_verwerfen", "lb_fc_ladungs_daten",
                              "pb_fc_aenderung_uebernehmen"}));
    }

    // Keys in an amount cell: digits typed, a letter swallowed, Return goes on to the next row;
    // accepting stores the new amount.
    void fc_ladungs_editor_tasten_und_uebernehmen()
    {
        fc_ladungs_editor_seite seite;
        const auto c = zeige_ladung(seite, {QStringLiteral("gold:30"), QStringLiteral("tritium:1200"), QStringLiteral("steel:9")},
                                    QSize(760, 320));
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        QTableView* liste = seite.lb_fc_ladungs_daten;
        QCOMPARE(liste->model()->rowCount(), 3);
        QVERIFY(!seite.pb_fc_aenderung_uebernehmen->isEnabled());

        const QModelIndex menge = liste->model()->index(0, 1);
        liste->setCurrentIndex(menge);
        liste->edit(menge);
        auto* feld = liste->findChild<QLineEdit*>();
        QVERIFY(feld);
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("4x2"));
        QCOMPARE(feld->text(), QStringLiteral("42"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(liste->currentIndex().row(), 1);
        QCOMPARE(menge.data().toString(), QStringLiteral("42"));
        QVERIFY(seite.pb_fc_aenderung_uebernehmen->isEnabled());
        bild(seite, QStringLiteral("fc_ladungs_editor.png"));

        seite.pb_fc_aenderung_uebernehmen->click();
        QCOMPARE(c->cl_fc_daten->e_cargo, (QStringList{"gold:42", "tritium:1200", "steel:9"}));
        QVERIFY(!seite.pb_fc_aenderung_uebernehmen->isEnabled());
    }

    // The game refills the cargo while the user types an amount: the cell stays open with what
    // was typed, the cursor where it was, and the other rows show the game's new amounts; no
    // editor is left to the list ("does not belong to this view"). Accept and discard are usable
    // from the first typed digit on, and accepting stores the typed amount. A cell only opened,
    // not typed in, shows the game's new amount after the refill and changes nothing.
    void fc_ladungs_editor_auffrischung_beim_tippen()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
        fc_ladungs_editor_seite seite;
        const auto c = zeige_ladung(seite, {QStringLiteral("gold:30"), QStringLiteral("tritium:1200"), QStringLiteral("steel:9")},
                                    QSize(760, 320));
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        QTableView* liste = seite.lb_fc_ladungs_daten;
        const auto feld = [liste] { return qobject_cast<QLineEdit*>(liste->indexWidget(liste->currentIndex())); };
        const auto mengen = [liste] {
            QStringList t;
            for (int r = 0; r < liste->model()->rowCount(); ++r)
                t << liste->model()->index(r, 1).data().toString();
            return t;
        };
        const auto spiel_fuellt = [&c](const QStringList& ladung) {
            c->cl_fc_daten->e_cargo = ladung;
            emit aenderungs_meldungen::cmdr().fc_beladung_geaendert();
        };

        // Only opened: the refill shows the game's amount in the open cell.
        liste->setCurrentIndex(liste->model()->index(2, 1));
        QTest::keyClick(liste, Qt::Key_F2);
        QVERIFY(feld());
        QCOMPARE(feld()->text(), QStringLiteral("9"));
        spiel_fuellt({QStringLiteral("gold:30"), QStringLiteral("tritium:1200"), QStringLiteral("steel:11")});
        QVERIFY(feld() && feld()->isVisible());
        QCOMPARE(liste->currentIndex().row(), 2);
        QCOMPARE(feld()->text(), QStringLiteral("11"));
        QVERIFY(!seite.pb_fc_aenderung_uebernehmen->isEnabled());
        QTest::keyClick(feld(), Qt::Key_Escape);
        QVERIFY(!feld());

        // Typed: the buttons come with the first digit, before anything is committed.
        liste->setCurrentIndex(liste->model()->index(0, 1));
        QTest::keyClick(liste, Qt::Key_F2);
        QVERIFY(feld());
        QTest::keyClick(feld(), Qt::Key_End);
        QTest::keyClick(feld(), Qt::Key_Backspace);
        QVERIFY(seite.pb_fc_aenderung_uebernehmen->isEnabled());
        QVERIFY(seite.pb_fc_aenderung_verwerfen->isEnabled());
        QTest::keyClicks(feld(), QStringLiteral("45"));
        QTest::keyClick(feld(), Qt::Key_Left);
        QCOMPARE(feld()->text(), QStringLiteral("345"));
        QCOMPARE(mengen().first(), QStringLiteral("30"));

        spiel_fuellt({QStringLiteral("gold:31"), QStringLiteral("tritium:1000"), QStringLiteral("steel:12")});
        QVERIFY(feld() && feld()->isVisible());
        QCOMPARE(liste->currentIndex().row(), 0);
        QCOMPARE(feld()->text(), QStringLiteral("345"));
        QCOMPARE(feld()->cursorPosition(), 2);
        QCOMPARE(mengen().mid(1), (QStringList{"1000", "12"}));
        QVERIFY(seite.pb_fc_aenderung_uebernehmen->isEnabled());

        // Typing goes on where it was; a second refill keeps it as well.
        QTest::keyClick(feld(), Qt::Key_6);
        spiel_fuellt({QStringLiteral("gold:31"), QStringLiteral("tritium:900"), QStringLiteral("steel:12")});
        QVERIFY(feld());
        QCOMPARE(feld()->text(), QStringLiteral("3465"));
        QTest::keyClick(feld(), Qt::Key_Return);
        QCOMPARE(mengen(), (QStringList{"3465", "900", "12"}));
        QTest::mouseClick(seite.pb_fc_aenderung_uebernehmen, Qt::LeftButton);
        QCOMPARE(c->cl_fc_daten->e_cargo, (QStringList{"gold:3465", "tritium:900", "steel:12"}));
        QVERIFY(!seite.pb_fc_aenderung_uebernehmen->isEnabled());
    }

    // The editor's three tables in the colour scheme, as the user sees them after clicking a
    // cargo row, a category and a commodity: the clicked rows pure blue with white text, the
    // other rows and the room below them in the scheme's fill, the headings in its header fill.
    // Blue and white are the same in the light and the dark scheme.
    void fc_ladungs_editor_farben_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void fc_ladungs_editor_farben()
    {
        QFETCH(bool, dunkel);
        zvf::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(40, 40, 40) : farbe_rgb(239, 239, 239),
                                  dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(0, 0, 0));
        Datei_ein_und_ausgabe::import_fdev_texte(QStringLiteral(
            "Name\tTyp\tEnglish\tGerman\r\nmetals\ttpp\tMetals\tMetalle\r\nchemicals\ttpp\tChemicals\tChemikalien\r\n"
            "gold\tmtl;metals\tGold\tGold\r\nsilver\tmtl;metals\tSilver\tSilber\r\nsteel\tmtl;metals\tSteel\tStahl\r\n"
            "hydrogenfuel\tmtl;chemicals\tHydrogen Fuel\tWasserstoff"));
        fc_ladungs_editor_seite seite;
        zeige_ladung(seite, {QStringLiteral("gold:30"), QStringLiteral("steel:9")}, QSize(920, 364));
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        QTableView* ladung = seite.lb_fc_ladungs_daten;
        QTableView* kategorien = seite.lb_auswahl_mat_kat;
        QTableView* auswahl = seite.lb_auswahl_material_fuer_fc;
        const auto klicke = [](QTableView* l, int zeile) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(zeile, 0)).center());
        };
        QCOMPARE(ladung->model()->rowCount(), 2);
        klicke(ladung, 1);
        QCOMPARE(kategorien->model()->rowCount(), 3);
        klicke(kategorien, 1);
        QCOMPARE(auswahl->model()->rowCount(), 1);
        klicke(auswahl, 0);
        QCoreApplication::processEvents();
        bild(seite, QStringLiteral("fc_ladungs_editor_%1.png").arg(dunkel ? QStringLiteral("dunkel") : QStringLiteral("hell")));

        const QColor blau(0, 0, 255);
        const QColor weiss(255, 255, 255);
        const QColor fuellung = QColor::fromRgb(zvf::my_fill_color.rgb());
        const QColor kopf_fuellung = QColor::fromRgb(zvf::my_fill_header_color.rgb());
        const auto farbe_bei = [](QTableView* l, const QPoint& ort) { return l->viewport()->grab().toImage().pixelColor(ort); };
        // A cell's fill, taken where its text is not: the right end of a left-aligned cell, the
        // left end of the right-aligned amount.
        const auto zelle = [&](QTableView* l, int zeile, int spalte) {
            const QRect r = l->visualRect(l->model()->index(zeile, spalte));
            return farbe_bei(l, QPoint(l == ladung && spalte == 1 ? r.left() + 3 : r.right() - 2, r.center().y()));
        };
        const auto hat_farbe = [](QTableView* l, int zeile, const QColor& farbe) {
            const QImage bild = l->viewport()->grab().toImage();
            const QRect r = l->visualRect(l->model()->index(zeile, 0));
            for (int x = r.left(); x < r.left() + 60 && x < bild.width(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (bild.pixelColor(x, y) == farbe)
                        return true;
            return false;
        };
        for (QTableView* l : {ladung, kategorien, auswahl}) {
            const int gewaehlt = l == ladung ? 1 : l == kategorien ? 1 : 0;
            QVERIFY2(l->selectionModel()->isRowSelected(gewaehlt, {}), qPrintable(l->objectName()));
            QCOMPARE(zelle(l, gewaehlt, 0), blau);
            QVERIFY2(hat_farbe(l, gewaehlt, weiss), qPrintable(l->objectName()));
            if (l->model()->rowCount() > 1) {
                const int andere = gewaehlt == 0 ? 1 : 0;
                QCOMPARE(zelle(l, andere, 0), fuellung);
                QVERIFY2(hat_farbe(l, andere, QColor::fromRgb(zvf::my_text_color.rgb())), qPrintable(l->objectName()));
            }
            // Below the last row.
            QCOMPARE(farbe_bei(l, QPoint(5, l->viewport()->height() - 3)), fuellung);
            QHeaderView* kopf = l->horizontalHeader();
            QCOMPARE(kopf->palette().color(QPalette::Button), kopf_fuellung);
            QCOMPARE(kopf->palette().color(QPalette::ButtonText), QColor::fromRgb(zvf::my_txt_header_color.rgb()));
        }
        // The amount cell, which has an editor of its own, is painted like its row.
        QCOMPARE(zelle(ladung, 1, 1), blau);
        QCOMPARE(zelle(ladung, 0, 1), fuellung);

        // Lines between the cargo list's columns and between its rows, as the program's lists with
        // a grid draw them; none in the category list.
        {
            const QRect r = ladung->visualRect(ladung->model()->index(0, 0));
            QVERIFY(farbe_bei(ladung, QPoint(r.right(), r.bottom() - 2)) != fuellung);
            QVERIFY(farbe_bei(ladung, QPoint(r.center().x() + r.width() / 4, r.bottom())) != fuellung);
        }
        {
            // An unchosen category row (the chosen material row is blue to its edges).
            const QRect r = kategorien->visualRect(kategorien->model()->index(0, 0));
            QCOMPARE(farbe_bei(kategorien, QPoint(r.right(), r.bottom() - 2)), fuellung);
            QCOMPARE(farbe_bei(kategorien, QPoint(r.right() - 4, r.bottom())), fuellung);
        }
        // The headings painted in the scheme's heading fill.
        for (QTableView* l : {ladung, kategorien, auswahl}) {
            QHeaderView* kopf = l->horizontalHeader();
            const QImage bild = kopf->grab().toImage();
            QCOMPARE(bild.pixelColor(kopf->sectionViewportPosition(0) + kopf->sectionSize(0) - 4, kopf->height() / 2), kopf_fuellung);
        }
        // The chosen category stays chosen on a Ctrl+click; the chosen good does not.
        const auto strg_klick = [](QTableView* l, int zeile) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualRect(l->model()->index(zeile, 0)).center());
        };
        strg_klick(kategorien, 1);
        QVERIFY(kategorien->selectionModel()->isRowSelected(1, {}));
        strg_klick(auswahl, 0);
        QVERIFY(!auswahl->selectionModel()->hasSelection());
    }

    // The editor page at the scale 1.5: every control at its design rectangle half as large
    // again, and when the page grows the lists grow downwards, the buttons and their caption keep
    // their distance to the bottom edge, the help button to the right edge, the categories stay.
    void fc_ladungs_editor_anker_beim_faktor()
    {
        massstab::setze_faktor(1.5);
        zvf::flag_hilfe_ist_da = true;
        fc_ladungs_editor_seite seite;
        zeige_ladung(seite, {QStringLiteral("gold:9")}, QSize(1380, 546));
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        QCOMPARE(seite.minimumSize(), QSize(1380, 546));
        const struct {
            QWidget* element;
            QRect offen;
            QRect groesser; // the page 100 wider and 60 higher
        } faelle[] = {
            {seite.Label60, {828, 477, 126, 30}, {828, 537, 126, 30}},
            {seite.pb_fc_aenderung_uebernehmen, {972, 477, 185, 30}, {972, 537, 185, 30}},
            {seite.pb_fc_aenderung_verwerfen, {1175, 477, 163, 30}, {1175, 537, 163, 30}},
            {seite.pb_ausgew_fc_mat_loeschen, {941, 429, 294, 30}, {941, 489, 294, 30}},
            {seite.pb_fc_mat_uebernehmen, {356, 500, 258, 30}, {356, 560, 258, 30}},
            {seite.lb_fc_ladungs_daten, {752, 17, 586, 406}, {752, 17, 586, 466}},
            {seite.lb_auswahl_material_fuer_fc, {275, 17, 459, 465}, {275, 17, 459, 525}},
            {seite.lb_auswahl_mat_kat, {18, 17, 239, 465}, {18, 17, 239, 465}},
            {seite.bb_zentraler_tab1, {1347, 0, 33, 33}, {1447, 0, 33, 33}},
        };
        for (const auto& f : faelle)
            QCOMPARE(f.element->geometry(), f.offen);
        seite.resize(1480, 606);
        QCoreApplication::processEvents();
        for (const auto& f : faelle)
            QCOMPARE(f.element->geometry(), f.groesser);
        massstab::setze_faktor(1.0);
        zvf::flag_hilfe_ist_da = false;
    }

    // The editor as it opens at the setting 16, in the light and the dark scheme: no heading
    // shows a sort mark until the user clicks one, and a click on "Anzahl" then sorts by amount;
    // a name too wide for its column ends in ".." in each of the three lists (never in the
    // toolkit's ellipsis), a name that fits stays whole.
    void fc_ladungs_editor_kopf_und_kuerzung_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << false;
        QTest::newRow("dunkel") << true;
    }
    void fc_ladungs_editor_kopf_und_kuerzung()
    {
        QFETCH(bool, dunkel);
        zvf::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(40, 40, 40) : farbe_rgb(239, 239, 239),
                                  dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(0, 0, 0));
        zvf::k_font_size = 16;
        Datei_ein_und_ausgabe::import_fdev_texte(QStringLiteral(
            "Name\tTyp\tEnglish\tGerman\r\n"
            "salvage\ttpp\tSalvage\tBergungsgut aus Wracks und verlassenen Siedlungen\r\n"
            "metals\ttpp\tMetals\tMetalle\r\n"
            "unknownbiologicalmatter\tmtl;salvage\tThargoid Tissue Sample\tGewebeprobe von Thargoidenschiffstyp Medusa\r\n"
            "thargoidtissuesampletype2\tmtl;salvage\tThargoid Tissue Sample\tGewebeprobe von Thargoidenschiffstyp Hydra\r\n"
            "gold\tmtl;metals\tGold\tGold\r\nsteel\tmtl;metals\tSteel\tStahl"));
        fc_ladungs_editor_seite seite;
        zeige_ladung(seite, {QStringLiteral("unknownbiologicalmatter:10"), QStringLiteral("gold:9"), QStringLiteral("steel:100")},
                     QSize(920, 364));
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        QTableView* ladung = seite.lb_fc_ladungs_daten;
        QTableView* kategorien = seite.lb_auswahl_mat_kat;
        QTableView* auswahl = seite.lb_auswahl_material_fuer_fc;
        QCOMPARE(ladung->font().pointSize(), 16);
        bild(seite, QStringLiteral("fc_ladungs_editor_16_%1.png").arg(QTest::currentDataTag()));

        // No list opens with a sort mark.
        for (QTableView* l : {ladung, kategorien, auswahl}) {
            const QHeaderView* kopf = l->horizontalHeader();
            const bool markiert = kopf->isSortIndicatorShown() && kopf->sortIndicatorSection() >= 0
                && kopf->sortIndicatorSection() < kopf->count();
            QVERIFY2(!markiert, qPrintable(l->objectName()));
        }
        // As drawn: a click on "Anzahl" puts a mark there and changes nothing of "Material", which
        // a mark at opening would have left. The rows then stand by amount.
        QHeaderView* kopf = ladung->horizontalHeader();
        const auto abschnitt = [kopf](int spalte) {
            return kopf->grab(QRect(kopf->sectionViewportPosition(spalte), 0, kopf->sectionSize(spalte), kopf->height())).toImage();
        };
        const QImage material_vorher = abschnitt(0);
        const QImage anzahl_vorher = abschnitt(1);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(1) + kopf->sectionSize(1) / 2, kopf->height() / 2));
        QCOMPARE(kopf->sortIndicatorSection(), 1);
        QVERIFY(abschnitt(1) != anzahl_vorher);
        QCOMPARE(abschnitt(0), material_vorher);
        QStringList mengen;
        for (int z = 0; z < ladung->model()->rowCount(); ++z)
            mengen.append(ladung->model()->index(z, 1).data().toString());
        QCOMPARE(mengen, (QStringList{"9", "10", "100"}));

        // The cuts, as the lists' painter draws them.
        const auto zeile_mit = [](QTableView* l, const QString& text) {
            for (int z = 0; z < l->model()->rowCount(); ++z)
                if (l->model()->index(z, 0).data().toString() == text)
                    return l->model()->index(z, 0);
            return QModelIndex();
        };
        const struct {
            QTableView* liste;
            QString text;
            bool gekuerzt;
        } faelle[] = {
            {ladung, QStringLiteral("Gewebeprobe von Thargoidenschiffstyp Medusa"), true},
            {kategorien, QStringLiteral("Bergungsgut aus Wracks und verlassenen Siedlungen"), true},
            {kategorien, QStringLiteral("Metalle"), false},
            {auswahl, QStringLiteral("Gewebeprobe von Thargoidenschiffstyp Hydra"), true},
        };
        for (const auto& f : faelle) {
            const QModelIndex zelle = zeile_mit(f.liste, f.text);
            QVERIFY2(zelle.isValid(), qPrintable(f.text));
            const QString gezeigt = gezeigter_zellen_text(f.liste, zelle);
            if (!f.gekuerzt) {
                QCOMPARE(gezeigt, f.text);
                continue;
            }
            QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && !gezeigt.endsWith(QStringLiteral("...")), qPrintable(gezeigt));
            QVERIFY2(!gezeigt.contains(QChar(0x2026)), qPrintable(gezeigt));
            QVERIFY2(f.text.startsWith(gezeigt.chopped(2)) && gezeigt.size() <= f.text.size(), qPrintable(gezeigt));
            QVERIFY2(QFontMetrics(f.liste->font()).horizontalAdvance(gezeigt) < f.liste->visualRect(zelle).width(),
                     qPrintable(gezeigt));
        }
    }

    // The editor's lists fill each cell wholly, in blue when its row is chosen, else in the
    // scheme's fill: the current cell of a row not chosen shows no focus frame or tint, in the
    // light and the dark scheme. In the cargo list the keyboard moves there (Ctrl and an arrow
    // key); in the materials on offer the row stays current when "Material übernehmen" has taken
    // the chosen one and the focus comes back. (The categories' current row is always the chosen.)
    void fc_ladungs_editor_ohne_fokusrahmen_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<bool>("ladung");
        for (const bool dunkel : {false, true})
            for (const bool ladung : {true, false})
                QTest::addRow("%s %s", dunkel ? "dunkel" : "hell", ladung ? "Ladung" : "Auswahl") << dunkel << ladung;
    }
    void fc_ladungs_editor_ohne_fokusrahmen()
    {
        QFETCH(bool, dunkel);
        QFETCH(bool, ladung);
        zvf::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(40, 40, 40) : farbe_rgb(239, 239, 239),
                                  dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(0, 0, 0));
        Datei_ein_und_ausgabe::import_fdev_texte(QStringLiteral(
            "Name\tTyp\tEnglish\tGerman\r\n"
            "metals\ttpp\tMetals\tMetalle\r\n"
            "gold\tmtl;metals\tGold\tGold\r\nsteel\tmtl;metals\tSteel\tStahl\r\nsilver\tmtl;metals\tSilver\tSilber\r\n"
            "osmium\tmtl;metals\tOsmium\tOsmium\r\nplatinum\tmtl;metals\tPlatinum\tPlatin\r\n"
            "palladium\tmtl;metals\tPalladium\tPalladium\r\ncobalt\tmtl;metals\tCobalt\tKobalt"));
        fc_ladungs_editor_seite seite;
        zeige_ladung(seite, {QStringLiteral("gold:9"), QStringLiteral("steel:100"), QStringLiteral("silver:12")}, QSize(920, 364));
        QVERIFY(QTest::qWaitForWindowExposed(&seite));
        QTableView* l = ladung ? seite.lb_fc_ladungs_daten : seite.lb_auswahl_material_fuer_fc;
        QVERIFY(l->model()->rowCount() >= 3);
        const auto klick = [l](int zeile) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(zeile, 0)).center());
        };
        if (ladung) {
            klick(0);
            QTest::keyClick(l, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(l, Qt::Key_Down, Qt::ControlModifier);
        } else {
            klick(2);
            QTest::mouseClick(seite.pb_fc_mat_uebernehmen, Qt::LeftButton);
            l->setFocus(Qt::BacktabFocusReason);
        }
        QCoreApplication::processEvents();
        QVERIFY(l->hasFocus());
        const QModelIndex aktuell = l->currentIndex();
        QCOMPARE(aktuell.row(), 2);
        QVERIFY(!l->selectionModel()->isSelected(aktuell));
        const QImage bild = l->viewport()->grab().toImage();
        const QString fremd = fremder_punkt_in_zelle(l, aktuell, bild, QColor::fromRgb(zvf::my_fill_color.rgb()),
                                                     QColor::fromRgb(zvf::my_text_color.rgb()), true);
        QVERIFY2(fremd.isEmpty(), qPrintable(fremd));
    }

    // The window lies over the game, which is the active window: the pointer resting on a
    // material's name cut at its cell's edge, or on the cut heading, shows the whole text as its
    // tool tip; a name that fits has none. The heading is cut once the player has sized the
    // window (its font 13 points), whole in the system font before.
    void prospektor_tool_tips_neben_dem_spiel_data()
    {
        QTest::addColumn<bool>("kopf");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("gezogen");
        QTest::addColumn<QString>("tipp");
        QTest::newRow("Zelle") << false << 1 << false << QStringLiteral("Low Temperature Diamonds");
        QTest::newRow("ganz") << false << 2 << false << QString();
        QTest::newRow("Kopf") << true << 0 << true << QStringLiteral("Material/Prospektor");
        QTest::newRow("Kopf ganz") << true << 0 << false << QString();
    }
    void prospektor_tool_tips_neben_dem_spiel()
    {
        QFETCH(bool, kopf);
        QFETCH(int, zeile);
        QFETCH(bool, gezogen);
        QFETCH(QString, tipp);
        zvf::w_max_anz_akt_prospektoren = 4;
        zvf::e_prospector_ergebnisse = {
            QStringLiteral("Low Temperature Diamonds\t31.2\r\nGold\t7.3\r\nMaterial Content\t Hoch")};
        auto* fenster = handel_fenster::anzeige_prospektor();
        fenster->move(20, 40);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        const auto spiel = spiel_aktiv();
        QTRY_VERIFY(!fenster->isActiveWindow());
        if (gezogen)
            QVERIFY(vom_spieler_gezogen(fenster, fenster->size() + QSize(0, 10)));
        QTableView* liste = fenster->lb_prospektor_inhalt_anz();
        QHeaderView* k = liste->horizontalHeader();
        QWidget* ziel = kopf ? k->viewport() : liste->viewport();
        const QRect zelle = kopf ? QRect(k->sectionViewportPosition(0), 0, k->sectionSize(0), k->height())
                                 : liste->visualRect(fenster->modell().index(zeile, 0));
        const QString ganz = kopf ? fenster->modell().headerData(0, Qt::Horizontal).toString()
                                  : fenster->modell().index(zeile, 0).data().toString();
        // The row's text is as wide as the test means it: cut (the heading's room ends 10 pixels
        // short of its section's width), or whole.
        const QFont schrift = kopf ? k->font() : liste->font();
        QVERIFY2((QFontMetrics(schrift).horizontalAdvance(ganz) > zelle.width() - (kopf ? 10 : 0)) == !tipp.isEmpty(),
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(QFontMetrics(schrift).horizontalAdvance(ganz)).arg(zelle.width())));
        QCOMPARE(tipp_beim_verweilen(ziel, zelle.center()), tipp);
        if (!tipp.isEmpty())
            bild_mit_tipp(*fenster, QStringLiteral("prospektor_tipp_%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        QToolTip::hideText();
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A platform whose theme gives headings a font of their own (a larger one): the prospector
    // window's headings still take the list's font, the system's and then the one the player's
    // width chooses. Last, as the application keeps the headings' font for the rest of the program.
    void prospektor_ueberschriften_in_der_schrift_der_liste()
    {
        QFont gross = QApplication::font();
        gross.setPixelSize(24);
        QApplication::setFont(gross, "QHeaderView");
        zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2")};
        auto* fenster = handel_fenster::anzeige_prospektor();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        const QTableView* liste = fenster->lb_prospektor_inhalt_anz();
        QCOMPARE(liste->font().pointSize(), QApplication::font().pointSize());
        QCOMPARE(liste->horizontalHeader()->font().pointSize(), QApplication::font().pointSize());
        QCOMPARE(liste->horizontalHeader()->font().pixelSize(), -1);
        QVERIFY(vom_spieler_gezogen(fenster, fenster->size() + QSize(0, 10)));
        QCOMPARE(liste->font().pointSize(), 13);
        QCOMPARE(liste->horizontalHeader()->font().pointSize(), 13);
        QCOMPARE(liste->horizontalHeader()->font().pixelSize(), -1);
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setFont(QApplication::font(), "QHeaderView");
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_handel_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handel_fenster.moc"
