// The windows over the game that the program opens by itself, filled as in play, over the main
// window at its built-in place, on six common screens at five font settings: none stands over
// another, none over the main window's title and menu bars, tab buttons, "?" buttons or error
// line; where the room beside the main window holds them, none over any control of it; each
// whole on its screen. A failure names the cell and what covers what.
//
// The offscreen screen is fixed for a run of the program: the rows of another screen run the test
// program once more on that screen (KORVANE_TEST_SCHIRM=WxH), all that screen's rows in one run.
// With KORVANE_BILDER_ORDNER naming a folder, each cell is drawn there as the screen shows it.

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

constexpr QSize k_schirme[] = {{1280, 720}, {1280, 800}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};
constexpr QSize k_eigener{1920, 1080};

struct schrift_fall {
    const char* name;
    int desktop;
    int einstellung;
};
constexpr schrift_fall k_schriften[] = {
    {"9 pt", 9, 0}, {"Desktop 10", 10, 0}, {"Desktop 11", 11, 0}, {"Desktop 12", 12, 0}, {"Einstellung 16", 9, 16}};

// The cells with the colonisation overlay open besides: a player who builds a colony has it open
// beside the others, most players never.
constexpr const char* k_mit_kolonisation = " mit Kolonisation";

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
bool auf_anderem_schirm(QSize schirm, const QString& funktion, const QString& tag, QStringList tags = {})
{
    const QString s = QStringLiteral("%1x%2").arg(schirm.width()).arg(schirm.height());
    if (tags.isEmpty())
        for (const schrift_fall& f : k_schriften)
            for (const char* mit : {"", k_mit_kolonisation})
                tags << QStringLiteral("%1 %2%3").arg(s, QString::fromLatin1(f.name), QString::fromLatin1(mit));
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

erkundungs_anzeige::anzeige_zeile planeten_zeile(const QString& body)
{
    return {{body, QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("5,2")}, QStringLiteral("w"), {}};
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

    // The 30 cells: the screen and the font, and whether the room beside the main window holds
    // the windows there; each without and with the colonisation overlay.
    void fenster_stehen_frei_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<bool>("raum_daneben");
        QTest::addColumn<bool>("mit_kolonisation");
        for (const QSize s : k_schirme)
            for (const schrift_fall& f : k_schriften)
                for (const bool mit : {false, true})
                    QTest::addRow("%dx%d %s%s", s.width(), s.height(), f.name, mit ? k_mit_kolonisation : "")
                        << s << f.desktop << f.einstellung
                        << (s.width() >= 1920 || (s.width() == 1600 && f.desktop <= 10 && f.einstellung == 0)) << mit;
    }
    void fenster_stehen_frei()
    {
        QFETCH(QSize, schirm);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(bool, raum_daneben);
        QFETCH(bool, mit_kolonisation);
        const QString zelle = QString::fromUtf8(QTest::currentDataTag());
        if (schirm != schirm_des_laufs()) {
            QVERIFY2(auf_anderem_schirm(schirm, QStringLiteral("fenster_stehen_frei"), zelle), qPrintable(zelle));
            return;
        }
        schirm_dienste dienste;
        QFont f = QApplication::font();
        f.setPointSize(desktop);
        QApplication::setFont(f);
        zvf::k_font_size = einstellung;
        // The records as the start makes them: built in for this screen, at the run's factor.
        zvf::definiere_grundvariablen();
        fenster_zugang::seitenfenster_verbinden();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        Korvane::lege_massstab_fest(frei.size());

        // What the windows show in play: two missions due, six goods of the colonisation
        // projects, goods on sale, six bio planets, a planet with three species, two prospects.
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        auto m = mission(1, 20261215084400);
        m->e_cmdr = QStringLiteral("Jameson");
        m->ziel_station = QStringLiteral("Abraham Lincoln Orbital");
        Event_auswertung::c_aktive_missionen = {m, mission(2, 20261214222800), mission(3, 20261215120000)};
        zvf::flag_hilfe_ist_da = true;
        zvf::w_max_anz_akt_prospektoren = 4;

        QPointer<Haupt_fenster> haupt = haupt_fenster_zeigen(true);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));

        QList<QPair<QString, QPointer<QWidget>>> fenster_liste;
        const auto zeige = [&](const QString& name, fenster art) {
            Seitenfenster::zeige(art);
            QWidget* w = offenes(art);
            QVERIFY2(w && w->isVisible(), qPrintable(name));
            fenster_liste.append({name, w});
            QCoreApplication::processEvents();
        };
        // In the order play opens them: the row at the top, the missions due at the start, the
        // colonisation overlay as the player goes back to the game from the colonisation window
        // where he chose his projects, then the goods on sale at a station, the planets of a
        // system and one of them, the prospector.
        zeige(QStringLiteral("Kompass"), fenster::kompass);
        zeige(QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen);
        zeige(QStringLiteral("FC-Sprung"), fenster::fc_routen);
        zeige(QStringLiteral("Fällige Missionen"), fenster::faellige_missionen);
        Mat_anzeige_kolonisation* kolonisation = nullptr;
        if (mit_kolonisation) {
            zeige(QStringLiteral("Materialanzeige Kolonisation"), fenster::mat_anzeige_kolonisation);
            kolonisation = Mat_anzeige_kolonisation::wenn_offen();
            QVERIFY(kolonisation);
            QList<QStringList> material;
            for (int i = 0; i < 6; ++i)
                material.append({QStringLiteral("Aluminium %1").arg(i), QStringLiteral("1200"), QStringLiteral("800"), QStringLiteral("400")});
            kolonisation->lb_mat_anzeige_gen()->setze_zeilen(material);
            QCoreApplication::processEvents();
        }
        zeige(QStringLiteral("Missionswaren im Markt"), fenster::missions_waren);
        Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
            {QStringLiteral("Gold\t12\t40//Hafen A\t8\r\nHafen B\t4"), QStringLiteral("Wasser\t3\t100K"),
             QStringLiteral("Silber\t7\t12")});
        QCoreApplication::processEvents();
        zeige(QStringLiteral("Interessante Planeten"), fenster::hval_explorer);
        auto* hval = qobject_cast<HighValExplorer*>(offenes(fenster::hval_explorer));
        QVERIFY(hval);
        hval->fuelle({planeten_zeile(QStringLiteral("Col 285 A 1")), planeten_zeile(QStringLiteral("Col 285 A 2"))},
                     {planeten_zeile(QStringLiteral("A 1")), planeten_zeile(QStringLiteral("A 2")), planeten_zeile(QStringLiteral("B 1")),
                      planeten_zeile(QStringLiteral("B 2")), planeten_zeile(QStringLiteral("C 1")), planeten_zeile(QStringLiteral("C 3"))});
        QCoreApplication::processEvents();
        zeige(QStringLiteral("Bio-Daten auf Planet"), fenster::bio_daten_planet);
        auto* planet = Bio_daten_planet::wenn_offen();
        QVERIFY(planet);
        planet->datiere_anzeigen_auf(ed_body());
        planet->modell()->setze_zeilen({{{QStringLiteral("Fonticulua Segmentatus"), QStringLiteral("3/3"), QStringLiteral("19.010")},
                                         QStringLiteral("3"), {}},
                                        {{QStringLiteral("Bakterium Cerbrus"), QStringLiteral("0/3"), QStringLiteral("1.689")},
                                         QStringLiteral("0"), {}},
                                        {{QStringLiteral("Stratum Tectonicas"), QStringLiteral("1/3"), QStringLiteral("19.010")},
                                         QStringLiteral("1"), {}}});
        QCoreApplication::processEvents();
        // The first prospect opens the window; the second makes it grow.
        zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch")};
        zeige(QStringLiteral("Prospektor"), fenster::prospektor);
        zvf::e_prospector_ergebnisse.append(
            QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel"));
        emit Handel::prospektor().datiere_anzeigen_auf();
        QCoreApplication::processEvents();
        // The layout's turns.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        // The main window's parts that stay free, and its controls.
        const QRect r = rahmen_mindestens(haupt);
        const int menue_unten = haupt->menuBar()->mapToGlobal(QPoint(0, haupt->menuBar()->height())).y();
        QList<QPair<QString, QRect>> frei_halten{{QStringLiteral("Titel- und Menüleiste"), QRect(r.left(), r.top(), r.width(), menue_unten - r.top())}};
        QList<QPair<QString, QRect>> bedienelemente;
        for (QWidget* c : haupt->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(haupt) || c->window() != haupt.data())
                continue;
            const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
            const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (qobject_cast<segment_knopf*>(c) || name.startsWith(QStringLiteral("bb_zentraler_tab"))
                || name.startsWith(QStringLiteral("BevelButton")) || name == QStringLiteral("la_fehleranzeige"))
                frei_halten.append({name, g});
            else if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c)
                     || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QAbstractItemView*>(c) || qobject_cast<QTextEdit*>(c)
                     || (qobject_cast<QLabel*>(c) && !static_cast<QLabel*>(c)->text().isEmpty()))
                bedienelemente.append({name, g});
        }

        // Where the main window at this font leaves the room beside it narrower than these windows
        // (1920 by 1080 at the setting 16: 401 px beside it for windows up to 429 px wide, and
        // below it 78 px of the screen), they have to go over it there too: over its lists and
        // labels, not over the parts that stay free. (Moving the main window to the screen's left
        // edge would leave 541 px: one column, which these windows, about 1,370 px high together,
        // do not fit into.) The colonisation overlay is reckoned below.
        int breitester = 0;
        for (qsizetype i = 3; i < fenster_liste.size(); ++i) // below the row at the top
            if (const QWidget* w = fenster_liste.at(i).second; w && w != kolonisation)
                breitester = std::max(breitester, rahmen_mindestens(w).width());
        if (raum_daneben && frei.right() - r.right() < breitester) {
            qInfo().noquote() << QStringLiteral("%1: neben dem Hauptfenster (%2) nur %3 px frei, das breiteste Fenster braucht %4")
                                     .arg(zelle, text(r)).arg(frei.right() - r.right()).arg(breitester);
            raum_daneben = false;
        }
        // The colonisation overlay, the largest of them, in the room right of the main window: the
        // windows too wide to stand beside it there stand above or below it, but for those that
        // fit below the main window. Where that column is taller than the screen (1600 by 900 at
        // 9 and 10 pt, 1920 by 1080 at 11 pt: the room right of 528, 438 and 579 px leaves beside
        // the overlay of 394, 427 and 492 px no room for "Interessante Planeten" (164, 178, 204 px)
        // and the prospector (184, 199, 229 px), which are higher than the room below the main
        // window; with the overlay's 530, 573 and 657 px the column is 1198, 1441 and 1408 px
        // high), the room beside does not hold them all.
        if (raum_daneben && kolonisation) {
            const QRect ov = rahmen_mindestens(kolonisation);
            const int rechts = frei.right() - r.right(), unten = frei.bottom() - r.bottom();
            int hoehe = ov.height();
            QStringList darueber;
            for (qsizetype i = 3; i < fenster_liste.size(); ++i)
                if (const QWidget* w = fenster_liste.at(i).second; w && w != kolonisation) {
                    const QRect a = rahmen_mindestens(w);
                    if (ov.width() + a.width() > rechts && a.height() > unten) {
                        hoehe += a.height();
                        darueber << QStringLiteral("%1 %2").arg(fenster_liste.at(i).first, text(a));
                    }
                }
            if (hoehe > frei.height()) {
                qInfo().noquote() << QStringLiteral("%1: rechts neben dem Hauptfenster (%2) %3 px frei, neben der Materialanzeige (%4) "
                                                    "zu schmal für %5, zusammen %6 px hoch auf %7 px")
                                         .arg(zelle, text(r))
                                         .arg(rechts)
                                         .arg(text(ov), darueber.join(QStringLiteral(", ")))
                                         .arg(hoehe)
                                         .arg(frei.height());
                raum_daneben = false;
            }
        }
        QStringList fehler;
        for (int i = 0; i < fenster_liste.size(); ++i) {
            const auto& [name, w] = fenster_liste.at(i);
            if (!w) {
                fehler << QStringLiteral("%1: %2 geschlossen").arg(zelle, name);
                continue;
            }
            const QRect a = rahmen_mindestens(w);
            if (!frei.contains(a))
                fehler << QStringLiteral("%1: %2 (%3) nicht ganz auf dem Bildschirm").arg(zelle, name, text(a));
            for (int j = i + 1; j < fenster_liste.size(); ++j)
                if (const auto& [anderer, v] = fenster_liste.at(j); v && a.intersects(rahmen_mindestens(v)))
                    fehler << QStringLiteral("%1: %2 (%3) über %4 (%5)").arg(zelle, name, text(a), anderer, text(rahmen_mindestens(v)));
            // Also the colonisation overlay on 1280 by 720 (at its 394 by 530 px higher than the
            // 511 px below the tab strip, the gaps in the row of the tab strip and the "?" buttons
            // 110, 206 and 222 px wide), on 1280 by 800 and 1366 by 768 at 10 pt (427 by 573 px)
            // and on 1600 by 900 at 11 pt (492 by 657 px): where its height finds no free place,
            // it is made lower.
            for (const auto& [teil, g] : std::as_const(frei_halten))
                if (a.intersects(g))
                    fehler << QStringLiteral("%1: %2 (%3) über %4 des Hauptfensters (%5)").arg(zelle, name, text(a), teil, text(g));
            if (raum_daneben)
                for (const auto& [teil, g] : std::as_const(bedienelemente))
                    if (a.intersects(g))
                        fehler << QStringLiteral("%1: %2 (%3) über %4 des Hauptfensters (%5)").arg(zelle, name, text(a), teil, text(g));
        }
        bild_der_zelle(schirm, haupt, fenster_liste, QStringLiteral("anordnung_%1.png").arg(zelle).replace(u' ', u'_'));
        for (const QString& t : std::as_const(fehler))
            qWarning().noquote() << t;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1: %2 Überdeckungen").arg(zelle).arg(fehler.size())));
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
