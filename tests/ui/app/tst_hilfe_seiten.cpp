// The help pages as they ship: every page of the help table in the folder "Hilfe" of the
// repository and beside the built program, the two anchors in their pages, every link and picture
// between the pages there; and every help button of every window, with that folder beside the
// program, visible and opening its page in the help window through a click, hidden without it.

#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/seiten_skript.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/html_fenster.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "factions/inara_fraktions_bearbeitung.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <functional>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_quellen_hilfe = QStringLiteral(KORVANE_QUELLEN "/Hilfe/");
// The folder the built program lies in (the start command runs it from there).
const QString k_programm_ordner = QStringLiteral(KORVANE_PROGRAMM_ORDNER "/");

QString lies(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The page names of the table, without anchors, each once.
QStringList seiten_dateien()
{
    QStringList dateien;
    for (const QString& s : zvf::k_hilfe_seiten) {
        const QString datei = s.section(u'#', 0, 0);
        if (!dateien.contains(datei))
            dateien << datei;
    }
    return dateien;
}

// The text of a page's <title>.
QString titel_von(const QString& pfad)
{
    static const QRegularExpression titel(QStringLiteral("<title>([^<]*)</title>"));
    return titel.match(lies(pfad)).captured(1);
}

// The ids a page gives its elements (the targets of "#…" links).
QSet<QString> anker_von(const QString& text)
{
    QSet<QString> anker;
    static const QRegularExpression id(QStringLiteral("\\b(?:id|name)\\s*=\\s*\"([^\"]+)\""));
    for (auto it = id.globalMatch(text); it.hasNext();)
        anker.insert(it.next().captured(1));
    return anker;
}

// What `skript` gives on the page of `ansicht`; an invalid value when no answer comes.
QVariant js(QWebEngineView* ansicht, const QString& skript) { return seiten_skript(ansicht, skript, 10000); }

// The platform with the program's real help window, the rest recorded.
struct hilfe_dienste : AufzeichnendeDienste {
    qt_plattform_dienste echt;
    bool zeige_hilfeseite(const QString& pfad) override
    {
        aufrufe.append({QStringLiteral("zeige_hilfeseite"), {pfad}});
        return echt.zeige_hilfeseite(pfad);
    }
};

// Selects segment `index` of strip `leiste` in `fenster` by a click on it.
bool klicke_segment(QWidget* fenster, const char* leiste, int index)
{
    auto* sb = fenster->findChild<segment_knopf*>(QLatin1String(leiste));
    if (!sb || index >= sb->anzahl() || !sb->segment(index)->isVisible())
        return false;
    QTest::mouseClick(sb->segment(index), Qt::LeftButton);
    QCoreApplication::processEvents();
    return sb->gewaehlt() == index;
}

// One help button in the state its window is brought to: the window, how to bring it there
// (false when it could not), the button and the page it opens, named here as the help folder
// names it (with its anchor), not taken from the program's own table.
struct knopf_fall {
    const char* name;
    std::function<QWidget*()> fenster;
    std::function<bool(QWidget*)> vorbereiten;
    const char* knopf;
    const char* seite;
};

QWidget* haupt_fenster()
{
    auto* f = new Haupt_fenster();
    f->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* leiste = f->findChild<QWidget*>(QStringLiteral("tp_main_tab")))
        leiste->setEnabled(true);
    f->show();
    return f;
}
QWidget* einstellungen() { return vyk_einstellungen::zeige(); }
QWidget* kolonisation() { return kolonisations_fenster::instanz(); }
QWidget* fraktionen() { return Fraktionswindow::zeige(); }

std::function<bool(QWidget*)> segmente(std::initializer_list<std::pair<const char*, int>> folge)
{
    const std::vector<std::pair<const char*, int>> schritte(folge);
    return [schritte](QWidget* f) {
        for (const auto& [leiste, index] : schritte)
            if (!klicke_segment(f, leiste, index))
                return false;
        return true;
    };
}

const std::function<bool(QWidget*)> k_wie_geoeffnet = [](QWidget*) { return true; };

QList<knopf_fall> knopf_faelle()
{
    return {
        {"Hauptfenster BGS-Auswertung", haupt_fenster, segmente({{"tp_main_tab_sb", 0}}), "bb_zentraler_tab",
         "hf_tab_bgs-auswertung.html"},
        {"Hauptfenster Missionen", haupt_fenster, segmente({{"tp_main_tab_sb", 1}}), "bb_zentraler_tab",
         "hf_tab_missionen.html"},
        {"Hauptfenster Exploration", haupt_fenster, segmente({{"tp_main_tab_sb", 2}}), "bb_zentraler_tab",
         "hf_tab_exploration.html"},
        {"Hauptfenster Cmdr Daten", haupt_fenster, segmente({{"tp_main_tab_sb", 3}}), "bb_zentraler_tab",
         "hf_tab_cmdr_daten.html"},
        {"Hauptfenster Routen", haupt_fenster, segmente({{"tp_main_tab_sb", 4}}), "bb_zentraler_tab",
         "hf_tab_routen.html"},
        {"Hauptfenster Daten", haupt_fenster, segmente({{"tp_main_tab_sb", 5}}), "bb_zentraler_tab",
         "hf_tab_daten.html"},
        {"Hauptfenster", haupt_fenster, k_wie_geoeffnet, "BevelButton1", "hauptfenster.html"},
        {"Raumschiffroute", haupt_fenster, segmente({{"tp_main_tab_sb", 4}, {"tp_routen_sb", 0}}),
         "bb_hile_hf_utab_routen", "hf_tab_routen_rs.html"},
        {"FC-Route", haupt_fenster, segmente({{"tp_main_tab_sb", 4}, {"tp_routen_sb", 1}}), "bb_hile_hf_utab_routen",
         "hf_tab_routen_fc.html"},
        {"Planetenroute", haupt_fenster, segmente({{"tp_main_tab_sb", 4}, {"tp_routen_sb", 2}}),
         "bb_hile_hf_utab_routen", "hf_tab_routen_pl.html"},
        {"Datenauswertung", haupt_fenster, segmente({{"tp_main_tab_sb", 5}, {"tp_Daten_auswertungs_panel_sb", 0}}),
         "bb_hile_hf_utab_daten", "hf_tab_daten_ausw.html"},
        {"Datenbearbeitung", haupt_fenster, segmente({{"tp_main_tab_sb", 5}, {"tp_Daten_auswertungs_panel_sb", 1}}),
         "bb_hile_hf_utab_daten", "hf_tab_daten_bear.html"},
        {"RAVAZI-Bearbeitung", haupt_fenster,
         segmente({{"tp_main_tab_sb", 5}, {"tp_Daten_auswertungs_panel_sb", 2}}), "bb_hile_hf_utab_daten",
         "hf_tab_daten_ravazi.html"},
        {"FC-Beladung", haupt_fenster,
         [](QWidget* f) {
             if (!klicke_segment(f, "tp_main_tab_sb", 3))
                 return false;
             // The commander data tab shows the cargo editor for the carrier's cargo.
             auto* seiten = f->findChild<QStackedWidget*>(QStringLiteral("pp_umschaltung_fc_beladung"));
             if (!seiten)
                 return false;
             seiten->setCurrentIndex(1);
             return true;
         },
         "bb_zentraler_tab1", "hf_tab_cmdr_daten.html#fcbeladung"},
        {"Einstellungen Pers.", einstellungen, segmente({{"tp_einstellungen", 0}}), "bb_hilfe_einst_gesamt",
         "einstellungen.html"},
        {"Einstellungen BGS", einstellungen, segmente({{"tp_einstellungen", 1}}), "bb_hilfe_einst_gesamt",
         "einstellungen_bgs.html"},
        {"Einstellungen Exploration", einstellungen, segmente({{"tp_einstellungen", 2}}), "bb_hilfe_einst_gesamt",
         "einstellungen_expl.html"},
        {"Einstellungen Routen", einstellungen, segmente({{"tp_einstellungen", 3}}), "bb_hilfe_einst_gesamt",
         "einstellungen_routen.html"},
        {"Einstellungen im ersten Start", [] {
             zvf::flag_erster_start = true;
             return einstellungen();
         },
         segmente({{"tp_einstellungen", 1}}), "bb_hilfe_einst_gesamt", "erster_start.html"},
        {"Einstellungen Interessante Planeten", einstellungen, segmente({{"tp_einstellungen", 2}}),
         "bb_hilfe_einst_interressante_planeten", "fenster_int_planeten.html"},
        {"Einstellungen Bio-Fenster", einstellungen, segmente({{"tp_einstellungen", 2}}),
         "bb_hilfe_einst_erkennung_bkz_rkz1", "fenster_int_planeten.html"},
        {"Einstellungen Kompass", einstellungen, segmente({{"tp_einstellungen", 3}}),
         "bb_hilfe_einst_interressante_planeten1", "kompassfenster.html"},
        {"Einstellungen Prospektor", einstellungen, segmente({{"tp_einstellungen", 0}}),
         "bb_hilfe_einst_prospektorfenster", "Fenster_Prospektor.html"},
        {"Einstellungen Missionswaren", einstellungen, segmente({{"tp_einstellungen", 0}}),
         "bb_hilfe_einst_missionswaren", "missionswaren_im_markt.html"},
        {"Einstellungen RKZ/BKZ", einstellungen, segmente({{"tp_einstellungen", 1}}),
         "bb_hilfe_einst_erkennung_bkz_rkz", "erkennung_rkz_bkz.html"},
        {"Erster Start", [] {
             vyk_erster_start* f = vyk_erster_start::instanz();
             f->show();
             return static_cast<QWidget*>(f);
         },
         k_wie_geoeffnet, "BevelButton11", "erster_start.html"},
        {"Fensterpositionen", [] { return static_cast<QWidget*>(vyk_fensterdaten::zeige()); }, k_wie_geoeffnet,
         "BevelButton3", "fenstereditor.html"},
        {"Kolonisation", kolonisation, k_wie_geoeffnet, "bb_zentraler_tab", "kolonisation.html"},
        {"Kolonisation Materialien", kolonisation,
         segmente({{"tp_koloniesierung_sb", 0}, {"tp_mat_baum_fc_bel_sb", 0}}), "bb_hile_hf_utab_kolonisattion",
         "kolonisation_mats.html"},
        {"Kolonisation Beladung FC", kolonisation,
         segmente({{"tp_koloniesierung_sb", 0}, {"tp_mat_baum_fc_bel_sb", 1}}), "bb_hile_hf_utab_kolonisattion",
         "kolonisation_fc.html"},
        {"Fraktionen Systemübersicht", fraktionen, segmente({{"tp_fraktion_uebersicht_sb", 0}}), "bb_zentraler_tab",
         "inara_auswertung.html"},
        {"Fraktionslisten Bearbeiten", fraktionen, segmente({{"tp_fraktion_uebersicht_sb", 1}}), "bb_zentraler_tab",
         "inara_auswertung.html#fraktionslisten_berabeitung"},
    };
}

// Closes every window but the help window, which is only hidden: the web engine of this toolkit
// version trips the sanitizer's new/delete check when a view that has loaded a page is destroyed,
// so the one help window lives through the whole run, as it may in the program.
void schliesse_alle()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != help_viewer::wenn_offen())
            w->close();
    if (help_viewer* hilfe = help_viewer::wenn_offen()) {
        hilfe->hide();
        hilfe->TextArea1->clear();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

class tst_hilfe_seiten : public QObject {
    Q_OBJECT

    hilfe_dienste m_dienste;
    QFont m_grund;
    AbgelehnterPort m_abgelehnt;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        init_test_umgebung();
        Textdaten::definiere_texte();
    }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        fenster_zugang::seitenfenster_verbinden();
        m_dienste.aufrufe.clear();
        // The factions window asks its server for a page when it opens; no test asks outside the
        // machine, so its address is a local port that refuses.
        QVERIFY(m_abgelehnt.port() > 0);
        Inara_fraktions_bearbeitung::e_inara_server = m_abgelehnt.adresse();
    }
    void cleanup()
    {
        schliesse_alle();
        zvf::flag_erster_start = false;
        schrift_und_massstab_zurueck(m_grund);
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    // Every page of the table in the repository's help folder and, the same, beside the built
    // program; the anchors of the table in their pages.
    void jede_seite_da_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("Repository") << k_quellen_hilfe;
        QTest::newRow("beim Programm") << k_programm_ordner + QStringLiteral("Hilfe/");
    }
    void jede_seite_da()
    {
        QFETCH(QString, ordner);
        QCOMPARE(zvf::k_hilfe_seiten.size(), 33);
        QCOMPARE(seiten_dateien().size(), 31);
        QStringList fehlt;
        for (const QString& datei : seiten_dateien()) {
            const QString text = lies(ordner + datei);
            // The exact name, letter case included: the program asks for it so.
            if (text.isEmpty() || !QDir(ordner).entryList(QDir::Files).contains(datei))
                fehlt << datei;
            else if (text != lies(k_quellen_hilfe + datei))
                fehlt << datei + QStringLiteral(" (nicht wie im Repository)");
        }
        QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("fehlt in %1: %2").arg(ordner, fehlt.join(u','))));
        for (const QString& s : zvf::k_hilfe_seiten) {
            if (!s.contains(u'#'))
                continue;
            const QString anker = s.section(u'#', 1);
            QVERIFY2(anker_von(lies(ordner + s.section(u'#', 0, 0))).contains(anker), qPrintable(s));
        }
    }

    // Every link and picture of every page leads to a file of the folder, and a link's anchor to
    // an element of its page; the foreword links every other page; every page is in German and
    // follows the light and the dark scheme through the one style sheet.
    void links_und_bilder_loesen_auf()
    {
        QDir ordner(k_quellen_hilfe);
        const QStringList seiten = ordner.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(seiten.size() >= 31);
        static const QRegularExpression ziel(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""));
        QStringList fehler;
        QSet<QString> vom_vorwort;
        for (const QString& seite : seiten) {
            const QString text = lies(ordner.filePath(seite));
            if (!text.contains(QStringLiteral("<html lang=\"de\">")))
                fehler << seite + QStringLiteral(": nicht als deutsch ausgezeichnet");
            if (!text.contains(QStringLiteral("href=\"hilfe.css\"")))
                fehler << seite + QStringLiteral(": ohne die Stilvorlage");
            for (auto it = ziel.globalMatch(text); it.hasNext();) {
                const QString adresse = it.next().captured(2);
                if (adresse.startsWith(QStringLiteral("https://")) || adresse.startsWith(QStringLiteral("http://")))
                    continue;
                const QString datei = adresse.section(u'#', 0, 0);
                const QString anker = adresse.section(u'#', 1);
                const QString pfad = datei.isEmpty() ? ordner.filePath(seite) : ordner.filePath(datei);
                if (!QFileInfo(pfad).isFile() || QFileInfo(pfad).canonicalFilePath().isEmpty()
                    || !QFileInfo(pfad).canonicalFilePath().startsWith(ordner.canonicalPath())) {
                    fehler << seite + QStringLiteral(": ") + adresse;
                    continue;
                }
                // The file as named, letter case included.
                if (!QDir(QFileInfo(pfad).absolutePath()).entryList(QDir::Files).contains(QFileInfo(pfad).fileName()))
                    fehler << seite + QStringLiteral(": ") + adresse + QStringLiteral(" (Schreibweise)");
                if (!anker.isEmpty() && !anker_von(lies(pfad)).contains(anker))
                    fehler << seite + QStringLiteral(": ") + adresse + QStringLiteral(" (Anker)");
                if (seite == QLatin1String("vorwort.html"))
                    vom_vorwort.insert(datei);
            }
        }
        for (const QString& datei : seiten_dateien())
            if (datei != QLatin1String("vorwort.html") && !vom_vorwort.contains(datei))
                fehler << QStringLiteral("vorwort.html verweist nicht auf ") + datei;
        const QString stil = lies(ordner.filePath(QStringLiteral("hilfe.css")));
        if (!stil.contains(QStringLiteral("color-scheme: light dark")))
            fehler << QStringLiteral("hilfe.css: ohne helles und dunkles Schema");
        // Sizes relative to the reader's font, so that the setting 16 enlarges the page.
        static const QRegularExpression px(QStringLiteral("\\d+px"));
        if (stil.contains(px))
            fehler << QStringLiteral("hilfe.css: feste Größen in px");
        for (const QString& f : std::as_const(fehler))
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fehler in den Hilfeseiten").arg(fehler.size())));
    }

    // With the help beside the program every help button shows in its window's state and opens
    // its page in the help window; without it the button stays hidden.
    void hilfe_knopf_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("hilfe_da");
        const QList<knopf_fall> faelle = knopf_faelle();
        for (int i = 0; i < faelle.size(); ++i) {
            QTest::addRow("%s", faelle.at(i).name) << i << true;
            QTest::addRow("%s ohne Hilfe", faelle.at(i).name) << i << false;
        }
    }
    void hilfe_knopf()
    {
        QFETCH(int, fall);
        QFETCH(bool, hilfe_da);
        const knopf_fall f = knopf_faelle().at(fall);
        TestOrdner ohne;
        // The start's help set-up, with the built program's folder or one without help.
        zvf::e_programm_pfad = hilfe_da ? k_programm_ordner : ohne.pfad();
        zvf::hilfe_pfade();
        QCOMPARE(zvf::flag_hilfe_ist_da, hilfe_da);

        QPointer<QWidget> fenster = f.fenster();
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY2(f.vorbereiten(fenster), "Fenster nicht in den Zustand des Knopfs gebracht");
        auto* knopf = fenster->findChild<QAbstractButton*>(QLatin1String(f.knopf));
        QVERIFY(knopf);
        if (!hilfe_da) {
            QVERIFY(!knopf->isVisible());
            return;
        }
        QVERIFY(knopf->isVisible());
        QTest::mouseClick(knopf, Qt::LeftButton);
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe && hilfe->isVisible());
        const QString adresse = zvf::e_grund_hilfe_pfad + QLatin1String(f.seite);
        QCOMPARE(hilfe->TextArea1->text(), adresse);
        QVERIFY(QFileInfo(QUrl(adresse).toLocalFile()).isFile());
        // The page itself is shown: the view is at the address and has the page's own title.
        QTRY_COMPARE_WITH_TIMEOUT(hilfe->HTML_bereich->url().toString(QUrl::FullyEncoded), adresse, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(hilfe->HTML_bereich->title(), titel_von(QUrl(adresse).toLocalFile()), 30000);
        // No message box: neither "Diese Hilfe ist noch nicht verfügbar" nor "Hilfe ist nicht installiert".
        QStringList meldungen;
        for (const auto& a : m_dienste.aufrufe_von(QStringLiteral("meldung")))
            if (a.argumente.value(0).toString().contains(QStringLiteral("Hilfe")))
                meldungen << a.argumente.value(0).toString();
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u';')));
    }

    // On a 1366 by 768 screen, at the design font and at the setting 16 (where the start lowers the
    // font until the main window fits), the help window opened by a help button lies whole on the
    // screen with its frame and shows its page.
    void hilfe_fenster_ganz_auf_kleinem_schirm_data()
    {
        QTest::addColumn<qint64>("einstellung");
        QTest::newRow("Einstellung 0") << qint64(0);
        QTest::newRow("Einstellung 16") << qint64(16);
    }
    void hilfe_fenster_ganz_auf_kleinem_schirm()
    {
        QFETCH(qint64, einstellung);
        const QString zeile = QString::fromUtf8(QTest::currentDataTag());
        if (qEnvironmentVariable("KORVANE_TEST_ZEILE") != zeile) {
            // The row in a run of its own, so that its help window is made at that run's font as
            // the program makes it, not kept from an earlier row.
            QProcess lauf;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("KORVANE_TEST_ZEILE"), zeile);
            lauf.setProcessEnvironment(umgebung);
            lauf.setProcessChannelMode(QProcess::MergedChannels);
            lauf.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("hilfe_fenster_ganz_auf_kleinem_schirm:") + zeile});
            KORVANE_WARTE_AUF_KIND(lauf, 240000);
            const QString ausgabe = QString::fromUtf8(lauf.readAll());
            const bool bestanden = lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0
                                   && ausgabe.contains(QStringLiteral("PASS   : tst_hilfe_seiten::hilfe_fenster_ganz_auf_kleinem_schirm"));
            if (!bestanden)
                for (const QString& z : korvane_test::befund_zeilen(ausgabe, {QStringLiteral("Rahmen"), QStringLiteral("ERROR")}))
                    qWarning().noquote() << z;
            QVERIFY2(bestanden, qPrintable(zeile));
            return;
        }
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QFont neun = m_grund;
        neun.setPointSize(9);
        QApplication::setFont(neun);
        zvf::k_font_size = einstellung;
        Korvane::lege_massstab_fest(frei.size());
        if (einstellung == 16)
            QVERIFY(massstab::faktor() > 1.0);
        zvf::e_programm_pfad = k_programm_ordner;
        zvf::hilfe_pfade();

        QPointer<QWidget> fenster = haupt_fenster();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        auto* knopf = fenster->findChild<QAbstractButton*>(QStringLiteral("BevelButton1"));
        QVERIFY(knopf && knopf->isVisible());
        QVERIFY(!help_viewer::wenn_offen());
        QTest::mouseClick(knopf, Qt::LeftButton);
        help_viewer* hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        QCoreApplication::processEvents();
        const QRect rahmen = hilfe->frameGeometry();
        QVERIFY2(frei.contains(rahmen), qPrintable(QStringLiteral("Rahmen %1,%2 %3x%4 auf %5x%6")
                                                       .arg(rahmen.left()).arg(rahmen.top())
                                                       .arg(rahmen.width()).arg(rahmen.height())
                                                       .arg(frei.width()).arg(frei.height())));
        QCOMPARE(hilfe->TextArea1->text(), zvf::e_grund_hilfe_pfad + QStringLiteral("hauptfenster.html"));
        QTRY_COMPARE_WITH_TIMEOUT(hilfe->HTML_bereich->title(), QStringLiteral("Korvane Hilfe: Das Hauptfenster"), 30000);
    }

    // The help opened by the "?" of the positions editor, shown modal as the menu shows it, can be
    // used while the editor stays open: a click on a link and a key, both from the window system,
    // which holds back whatever goes to a window the modal one blocks, follow the link and scroll
    // the page, and the help window closes; the editor stays open and modal throughout.
    void hilfe_neben_modalem_fenstereditor()
    {
        zvf::e_programm_pfad = k_programm_ordner;
        zvf::hilfe_pfade();
        QPointer<QWidget> editor = vyk_fensterdaten::zeige_modal();
        QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
        QCOMPARE(QApplication::activeModalWidget(), editor.data());
        auto* knopf = editor->findChild<QAbstractButton*>(QStringLiteral("BevelButton3"));
        QVERIFY(knopf && knopf->isVisible());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QPointer<help_viewer> hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe && QTest::qWaitForWindowExposed(hilfe));
        // In front of the editor, which is kept on top.
        QVERIFY(hilfe->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QWebEngineView* ansicht = hilfe->HTML_bereich;
        QTRY_COMPARE_WITH_TIMEOUT(ansicht->title(), titel_von(k_programm_ordner + QStringLiteral("Hilfe/fenstereditor.html")), 30000);
        // Low enough that every page scrolls.
        hilfe->resize(hilfe->width(), hilfe->minimumHeight());
        hilfe->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hilfe));

        // The first link of the page's navigation ("Übersicht", the foreword).
        QVariant ort;
        QTRY_VERIFY_WITH_TIMEOUT((ort = js(ansicht, QStringLiteral(
                                      "(function(){var a=document.querySelector('nav a');if(!a)return null;"
                                      "var r=a.getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")))
                                     .toList().size() == 2,
                                 10000);
        const QVariantList r = ort.toList();
        const QPoint stelle = ansicht->mapTo(hilfe, QPoint(qRound(r.at(0).toDouble() * ansicht->zoomFactor()),
                                                           qRound(r.at(1).toDouble() * ansicht->zoomFactor())));
        QTest::mouseClick(hilfe->windowHandle(), Qt::LeftButton, {}, stelle);
        QTRY_VERIFY_WITH_TIMEOUT(ansicht->url().toString().endsWith(QLatin1String("/vorwort.html")), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(js(ansicht, QStringLiteral("document.readyState")).toString(), QStringLiteral("complete"), 15000);

        ansicht->setFocus();
        QTest::keyClick(hilfe->windowHandle(), Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(js(ansicht, QStringLiteral("window.scrollY")).toDouble() > 0, 15000);

        QVERIFY(editor && editor->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), editor.data());
        QVERIFY(hilfe->close());
        QTRY_VERIFY(!help_viewer::wenn_offen());
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), editor.data());
        editor->close();
    }

    // The help window asked for from the modal editor stays open when the editor closes, and is
    // then a window of its own again: a later "?" of the main window shows its page in it.
    void hilfe_bleibt_nach_dem_fenstereditor()
    {
        zvf::e_programm_pfad = k_programm_ordner;
        zvf::hilfe_pfade();
        QPointer<QWidget> editor = vyk_fensterdaten::zeige_modal();
        QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
        QTest::mouseClick(editor->findChild<QAbstractButton*>(QStringLiteral("BevelButton3")), Qt::LeftButton);
        QPointer<help_viewer> hilfe = help_viewer::wenn_offen();
        QVERIFY(hilfe && QTest::qWaitForWindowExposed(hilfe));
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!editor);
        QVERIFY(hilfe);
        QVERIFY(hilfe->isVisible());
        QVERIFY(!hilfe->parentWidget());
        QVERIFY(!hilfe->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        QPointer<QWidget> fenster = haupt_fenster();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QTest::mouseClick(fenster->findChild<QAbstractButton*>(QStringLiteral("BevelButton1")), Qt::LeftButton);
        QCOMPARE(help_viewer::wenn_offen(), hilfe.data());
        QCOMPARE(hilfe->TextArea1->text(), zvf::e_grund_hilfe_pfad + QStringLiteral("hauptfenster.html"));
        QTRY_COMPARE_WITH_TIMEOUT(hilfe->HTML_bereich->title(), titel_von(k_programm_ordner + QStringLiteral("Hilfe/hauptfenster.html")), 30000);
    }

    // The hidden help button of the data-editing strip stays hidden with the help beside the
    // program as well.
    void datenbearbeitung_zweiter_knopf_bleibt_verborgen()
    {
        zvf::e_programm_pfad = k_programm_ordner;
        zvf::hilfe_pfade();
        QVERIFY(zvf::flag_hilfe_ist_da);
        QPointer<QWidget> fenster = haupt_fenster();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY(klicke_segment(fenster, "tp_main_tab_sb", 5));
        QVERIFY(klicke_segment(fenster, "tp_Daten_auswertungs_panel_sb", 1));
        auto* knopf = fenster->findChild<QAbstractButton*>(QStringLiteral("bb_hile_hf_utab_daten2"));
        QVERIFY(knopf);
        QVERIFY(!knopf->isVisible());
    }
};

int main(int argc, char* argv[])
{
    // A small screen, as many players' laptops have.
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, QSize(1366, 768)))
        return 1;
    Korvane app(argc, argv);
    tst_hilfe_seiten test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hilfe_seiten.moc"
