// The windows over the game that the program opens by itself, laid out together: what the
// player placed stays, the others make room, the help window stays below the row at the top. The
// table of every screen and font is tst_anordnungs_tabelle (and its programs for other families).
//
// The offscreen screen is fixed for a run of the program: the rows of another screen run the test
// program once more on that screen (KORVANE_TEST_SCHIRM=WxH).
// With KORVANE_BILDER_ORDNER naming a folder, the help's cells are drawn there as the screen shows them.

#include "core/fenster_anordnung.h"
#include "core/grund_funktionen_zustand.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/erkundungs_anzeige.h"
#include "core/ed_body.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/alle_fenster.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/rahmen_platz.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
using Seitenfenster::fenster;

namespace {

constexpr QSize k_eigener{1920, 1080};

QSize schirm_des_laufs() { return ::schirm_des_laufs(k_eigener); }

QString text(const QRect& a) { return QStringLiteral("%1,%2 %3x%4").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height()); }

// The real screen: the built-in places follow it.
struct schirm_dienste : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
    }
};

// The output of the runs on the other screens, by screen.
QMap<QString, QString>& laeufe()
{
    static QMap<QString, QString> l;
    return l;
}

// The row `tag` of test function `funktion` on its screen `schirm`, from the run of this program
// on that screen with all that screen's rows (made at the first of them).
bool auf_anderem_schirm(QSize schirm, const QString& funktion, const QString& tag, const QStringList& tags)
{
    const QString s = QStringLiteral("%1x%2").arg(schirm.width()).arg(schirm.height());
    if (!laeufe().contains(s + funktion)) {
        QStringList zeilen;
        for (const QString& t : std::as_const(tags))
            zeilen << QStringLiteral("%1:%2").arg(funktion, t);
        QProcess lauf;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_TEST_SCHIRM"), s);
        lauf.setProcessEnvironment(umgebung);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        lauf.start(QCoreApplication::applicationFilePath(), zeilen);
        if (!lauf.waitForStarted(60000) || !lauf.waitForFinished(240000)) {
            lauf.kill();
            lauf.waitForFinished(10000);
            laeufe()[s + funktion] = QStringLiteral("Der Lauf auf %1 endet nicht in 240 s").arg(s);
        } else {
            laeufe()[s + funktion] = QString::fromUtf8(lauf.readAll());
        }
    }
    const QString ausgabe = laeufe().value(s + funktion);
    const QString bestanden = QStringLiteral("PASS   : tst_seitenfenster_anordnung::%1(%2)").arg(funktion, tag);
    if (ausgabe.contains(bestanden))
        return true;
    // The findings of this row, or the whole output where it has none.
    QStringList befunde;
    for (const QString& z : ausgabe.split(u'\n'))
        if (z.contains(tag))
            befunde << z;
    for (const QString& z : befunde.isEmpty() ? ausgabe.split(u'\n') : befunde)
        qWarning().noquote() << z;
    return false;
}

QWidget* offenes(fenster f)
{
    const auto* e = seitenfenster_register::finde(f);
    return e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
}

// The main window at its record's place, shown, with its tab strip active where `tabs_aktiv` (as
// after the start's read-in).
QPointer<Haupt_fenster> haupt_fenster_zeigen(bool tabs_aktiv)
{
    QPointer<Haupt_fenster> haupt = new Haupt_fenster();
    haupt->setAttribute(Qt::WA_DeleteOnClose);
    const fenster_positionen& h = *Grund_funktionen::cl_fenster_daten.at(fenster_nummer::haupt_fenster);
    haupt->setGeometry(int(h.left), int(h.top), int(h.width), int(h.height));
    if (tabs_aktiv)
        haupt->setze_tab_leiste_aktiv(true);
    haupt->show();
    return haupt;
}

// The screen as it shows the windows (the main window first, the others over it).
void bild_der_zelle(QSize schirm, const QWidget* haupt, const QList<QPair<QString, QPointer<QWidget>>>& fenster_liste,
                    const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QImage bild(schirm, QImage::Format_RGB32);
    bild.fill(QColor(40, 60, 80));
    QPainter maler(&bild);
    const auto zeichne = [&](QWidget* w) {
        const QRect r = rahmen_mindestens(w);
        maler.fillRect(r, QColor(200, 200, 200));
        maler.setPen(Qt::black);
        maler.drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, w->windowTitle());
        maler.drawPixmap(w->geometry().topLeft(), w->grab());
        maler.setPen(Qt::yellow);
        maler.drawRect(r.adjusted(0, 0, -1, -1));
    };
    zeichne(const_cast<QWidget*>(haupt));
    for (const auto& [n, w] : fenster_liste)
        if (w)
            zeichne(w);
    maler.end();
    QDir().mkpath(ordner);
    bild.save(QDir(ordner).filePath(name));
}

}

class tst_seitenfenster_anordnung : public QObject {
    Q_OBJECT

    QFont m_grund;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), schirm_des_laufs());
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup()
    {
        schliesse_alle();
        schrift_und_massstab_zurueck(m_grund);
        zvf::e_prospector_ergebnisse.clear();
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    // A window the player placed keeps his place, also where it lies over the main window's tab
    // buttons; the same window at its built-in place there is laid clear of them.
    void platz_des_spielers_bleibt_data()
    {
        QTest::addColumn<bool>("vom_spieler");
        QTest::newRow("vom Spieler") << true;
        QTest::newRow("eingebaut") << false;
    }
    void platz_des_spielers_bleibt()
    {
        QFETCH(bool, vom_spieler);
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        Event_auswertung::c_aktive_missionen = {mission(1, 20261215084400)};
        QPointer<Haupt_fenster> haupt = haupt_fenster_zeigen(false);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        auto* leiste = haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"));
        QVERIFY(leiste);
        const QRect tabs(leiste->mapToGlobal(QPoint(0, 0)), leiste->size());
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        satz->left = tabs.left() + 40;
        satz->top = tabs.top();
        if (vom_spieler)
            satz->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QWidget* w = offenes(fenster::faellige_missionen);
        QVERIFY(w);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (vom_spieler)
            QCOMPARE(w->geometry().topLeft(), QPoint(tabs.left() + 40, tabs.top()));
        else
            QVERIFY2(!rahmen_mindestens(w).intersects(tabs), qPrintable(text(rahmen_mindestens(w))));
    }

    // On 1280 by 800 every place of the colonisation overlay clear of the main window's free
    // parts meets the missions due, whether the program laid them at the foot of the screen's
    // right edge or the player put them right of the main window's middle: the missions due the
    // program placed make room for it; those the player placed stay.
    void platz_machen_nur_wer_nicht_vom_spieler_liegt_data()
    {
        QTest::addColumn<bool>("vom_spieler");
        QTest::newRow("1280x800 vom Spieler") << true;
        QTest::newRow("1280x800 eingebaut") << false;
    }
    void platz_machen_nur_wer_nicht_vom_spieler_liegt()
    {
        QFETCH(bool, vom_spieler);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        const QSize schirm(1280, 800);
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("platz_machen_nur_wer_nicht_vom_spieler_liegt"), zelle,
                                        {QStringLiteral("1280x800 vom Spieler"), QStringLiteral("1280x800 eingebaut")}),
                     qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        Korvane::lege_massstab_fest(QGuiApplication::primaryScreen()->availableGeometry().size());
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        Event_auswertung::c_aktive_missionen = {mission(1, 20261215084400), mission(2, 20261214222800), mission(3, 20261215120000)};
        zvf::flag_hilfe_ist_da = true;
        QPointer<Haupt_fenster> haupt = haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::startanzeige_faellige_missionen);
        const QPoint platz(900, 400);
        satz->left = platz.x();
        satz->top = platz.y();
        if (vom_spieler)
            satz->vom_spieler |= k_platz_vom_spieler;
        Seitenfenster::zeige(fenster::faellige_missionen);
        QPointer<QWidget> faellige = offenes(fenster::faellige_missionen);
        QVERIFY(faellige);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QRect vorher = faellige->geometry();
        Seitenfenster::zeige(fenster::mat_anzeige_kolonisation);
        QPointer<QWidget> kolonisation = offenes(fenster::mat_anzeige_kolonisation);
        QVERIFY(kolonisation);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QString lage = QStringLiteral("Fällige Missionen %1, Materialanzeige %2")
                                 .arg(text(rahmen_mindestens(faellige)), text(rahmen_mindestens(kolonisation)));
        if (vom_spieler)
            QVERIFY2(faellige->geometry() == vorher && vorher.topLeft() == platz, qPrintable(lage));
        else
            QVERIFY2(!rahmen_mindestens(faellige).intersects(rahmen_mindestens(kolonisation)), qPrintable(lage));
    }

    // The help asked for from the main window, with the row at the top open: beside the main
    // window where the screen has room, and with its title bar below the windows over the game,
    // which stay in front of it.
    void hilfe_unter_der_oberen_reihe_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void hilfe_unter_der_oberen_reihe()
    {
        QFETCH(QSize, schirm);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("hilfe_unter_der_oberen_reihe"), zelle, {zelle}), qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());
        QPointer<Haupt_fenster> haupt = haupt_fenster_zeigen(false);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        QList<QPair<QString, QPointer<QWidget>>> reihe;
        for (const auto& [name, f] : {qMakePair(QStringLiteral("Kompass"), fenster::kompass),
                                      qMakePair(QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen),
                                      qMakePair(QStringLiteral("FC-Sprung"), fenster::fc_routen)}) {
            Seitenfenster::zeige(f);
            reihe.append({name, offenes(f)});
            QVERIFY2(reihe.constLast().second, qPrintable(name));
        }
        QCoreApplication::processEvents();
        haupt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(haupt));
        QVERIFY(help_viewer::zeige_seite(QStringLiteral("about:blank")));
        QPointer<help_viewer> hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe && hilfe->isVisible());
        QCoreApplication::processEvents();
        const QRect a = rahmen_mindestens(hilfe);
        QVERIFY2(frei.contains(a), qPrintable(QStringLiteral("%1: Hilfe (%2) nicht ganz auf dem Bildschirm").arg(zelle, text(a))));
        // Its title bar: the frame's top down to the window.
        const QRect titel(a.left(), a.top(), a.width(), hilfe->geometry().top() - a.top());
        for (const auto& [name, w] : std::as_const(reihe))
            QVERIFY2(!rahmen_mindestens(w).intersects(titel),
                     qPrintable(QStringLiteral("%1: %2 (%3) über der Titelleiste der Hilfe (%4)").arg(zelle, name, text(rahmen_mindestens(w)), text(titel))));
        bild_der_zelle(schirm, haupt, reihe + QList<QPair<QString, QPointer<QWidget>>>{{QStringLiteral("Hilfe"), hilfe.data()}},
                       QStringLiteral("hilfe_%1.png").arg(zelle));
        hilfe->close();
    }
};

int main(int argc, char* argv[])
{
    const QSize schirm = schirm_des_laufs();
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, schirm))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_seitenfenster_anordnung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_seitenfenster_anordnung.moc"
