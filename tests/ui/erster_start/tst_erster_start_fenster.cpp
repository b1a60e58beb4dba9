// The first-start window on an offscreen screen: how it opens, every way out, the journal-folder
// choice and the data folder, and one whole first start from the Steam folder of a fresh home
// folder to the main window and a restart that loads what it saved.

#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/erster_start.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/gemeinsam/punkte_label.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

void alles_zuruecksetzen()
{
    Grund_funktionen::alle_module_zuruecksetzen();
    fenster_zugang::setze_platzhalter();
}

// A journal folder `name` in `ordner`; with `journale` it holds one journal file.
QString journal_ordner(const TestOrdner& ordner, const QString& name, bool journale)
{
    QDir(ordner.pfad()).mkpath(name);
    if (journale)
        ordner.schreibe(name + QStringLiteral("/Journal.2023-04-16T000453.01.log"), "{}\r\n");
    return ordner.pfad() + name + u'/';
}

// The window of a first start on the journal folder `spielordner`, opened and on screen.
vyk_erster_start* oeffne(const QString& spielordner)
{
    zvf::flag_erster_start = true;
    dea::e_gamefolder_pfad = spielordner;
    vyk_erster_start* f = vyk_erster_start::instanz();
    f->show();
    return QTest::qWaitForWindowExposed(f) ? f : nullptr;
}

QColor text_farbe(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

void bild(QWidget* fenster, const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QCoreApplication::processEvents();
    fenster->grab().save(QDir(ordner).filePath(QStringLiteral("erster_start_%1.png").arg(name)));
}

}

class tst_erster_start_fenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        alles_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
        Grund_funktionen::e_datei_trenner = QStringLiteral("/");
    }
    void cleanup()
    {
        delete vyk_erster_start::wenn_offen();
        delete fenster_zugang::haupt_fenster_wenn_offen();
        delete AboutWindow::wenn_offen();
        Protokoll::beenden();
        alles_zuruecksetzen();
    }

    // Opening on a folder without journals: every period, the shortest chosen, the start
    // disabled and the red prompt; the recommended Documents folder chosen.
    void oeffnen_ohne_journale()
    {
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Dokumente/Korvane");
        dea::inf_datei_folder_programm = ordner.pfad() + QStringLiteral("Programm/Data");
        vyk_erster_start* f = oeffne(journal_ordner(ordner, QStringLiteral("leer"), false));
        QVERIFY(f);
        QCOMPARE(f->size(), QSize(600, 400));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->windowTitle(), QStringLiteral("Korvane: Erster Start"));
        QVERIFY(f->flag_closing);
        QVERIFY(f->offene_ereignisse().isEmpty());

        QCOMPARE(f->pu_daten_einlese_zeitraum->count(), 7);
        QCOMPARE(f->pu_daten_einlese_zeitraum->currentText(), QStringLiteral("14 Tage"));
        QCOMPARE(f->pu_daten_einlese_zeitraum->itemText(6), QStringLiteral("Ab 15.12.2015 (Start Horizon)"));
        QVERIFY(!f->pb_aenderungen_uebernehmen->isEnabled());
        QCOMPARE(f->pb_aenderungen_uebernehmen->text(), QStringLiteral("Programm starten"));
        QCOMPARE(f->tl_pfad_ordner_spielstands_dateien->toolTip(), QString::fromUtf8(Erster_start::k_ordner_hinweis));
        QCOMPARE(text_farbe(f->tl_pfad_ordner_spielstands_dateien), QColor(255, 0, 0));
        QVERIFY(f->gb_daten_speicherort->isEnabled());
        QVERIFY(f->rb_system_pfad->isChecked());
        QCOMPARE(f->rb_system_pfad->text(), dea::e_user_folder + QStringLiteral("  (empfohlen)"));
        QCOMPARE(f->rb_programm_pfad->text(), QStringLiteral("Im Ordner des Programmes: ") + dea::inf_datei_folder_programm);
        f->rb_programm_pfad->click();
        QVERIFY(!f->rb_system_pfad->isChecked());
        f->rb_system_pfad->click();
        bild(f, QStringLiteral("ohne_journale"));
    }

    // "Abbruch" and Escape always quit; the close box quits during a first start only; Return
    // presses nothing.
    void wege_hinaus_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("erster_start");
        QTest::addColumn<int>("beendet");
        QTest::newRow("Abbruch") << "Abbruch" << true << 1;
        QTest::newRow("Escape") << "Escape" << true << 1;
        QTest::newRow("Schliessfeld") << "Schliessfeld" << true << 1;
        QTest::newRow("Schliessfeld ohne ersten Start") << "Schliessfeld" << false << 0;
        QTest::newRow("Return") << "Return" << true << 0;
    }
    void wege_hinaus()
    {
        QFETCH(QString, weg);
        QFETCH(bool, erster_start);
        QFETCH(int, beendet);
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        vyk_erster_start* f = oeffne(journal_ordner(ordner, QStringLiteral("spiel"), true));
        QVERIFY(f);
        QVERIFY(f->pb_aenderungen_uebernehmen->isEnabled());
        zvf::flag_erster_start = erster_start;
        if (weg == u"Abbruch")
            f->pb_cancel_fraktionen_uebernahme->click();
        else if (weg == u"Escape")
            QTest::keyClick(f, Qt::Key_Escape);
        else if (weg == u"Return")
            QTest::keyClick(f, Qt::Key_Return);
        else
            f->close();
        QCOMPARE(fake.anzahl(QStringLiteral("anwendung_beenden")), beendet);
        if (beendet)
            QCOMPARE(fake.aufrufe_von(QStringLiteral("anwendung_beenden")).constFirst().argumente.value(0).toInt(), 0);
        QVERIFY(!fenster_zugang::haupt_fenster_wenn_offen());
    }

    // A folder without journals after a good one: the start is disabled again, the label shows the
    // red prompt, and the folder the read-in would use stays the good one.
    void abgelehnter_ordner_sperrt_den_start()
    {
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        const QString gut = journal_ordner(ordner, QStringLiteral("spiel"), true);
        vyk_erster_start* f = oeffne(gut);
        QVERIFY(f);
        QCOMPARE(f->tl_pfad_ordner_spielstands_dateien->toolTip(), gut);
        QCOMPARE(text_farbe(f->tl_pfad_ordner_spielstands_dateien), QColor(0, 0, 0));
        bild(f, QStringLiteral("mit_journalen"));

        fake.antworte(QStringLiteral("ordner_auswahl_dialog"), journal_ordner(ordner, QStringLiteral("leer"), false));
        f->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QVERIFY(!f->pb_aenderungen_uebernehmen->isEnabled());
        QCOMPARE(text_farbe(f->tl_pfad_ordner_spielstands_dateien), QColor(255, 0, 0));
        QCOMPARE(dea::e_gamefolder_pfad, gut);
        QVERIFY(!zvf::flag_spielstands_ordner_vorhanden);
    }

    // A folder chosen with "Ordnerauswahl" gets the periods a folder found at the start gets,
    // with the shortest chosen; a cancelled or refused choice keeps the list and the user's row.
    // The window opens on an empty folder (the game's folder not where it is looked for), whose
    // list offers every period.
    void gewaehlter_ordner_baut_die_zeitraeume_neu_data()
    {
        QTest::addColumn<QStringList>("journale");
        QTest::addColumn<QString>("jetzt");
        QTest::addColumn<QStringList>("zeitraeume");
        QTest::addColumn<QString>("gewaehlt");
        const QString horizon = QStringLiteral("Ab 15.12.2015 (Start Horizon)");
        const QStringList alle{"14 Tage", "30 Tage", "90 Tage", "180 Tage", "365 Tage/1 Jahr", "730 Tage/2 Jahre", horizon};
        QTest::newRow("eine Woche bis gestern")
            << QStringList{"Journal.2023-04-16T000453.01.log", "Journal.2023-04-19T101010.01.log",
                           "Journal.2023-04-22T080947.01.log"}
            << "2023-04-23 12:00:00" << QStringList{horizon} << horizon;
        QTest::newRow("sieben Wochen, die neueste vor 20 Tagen")
            << QStringList{"Journal.2023-03-01T090000.01.log", "Journal.230401120000.01.log",
                           "Journal.2023-04-16T180000.01.log"}
            << "2023-05-06 12:00:00" << QStringList{"30 Tage", horizon} << "30 Tage";
        QTest::newRow("Ordner ohne Journale") << QStringList{} << "2023-05-06 12:00:00" << alle << "90 Tage";
        QTest::newRow("Dialog abgebrochen") << QStringList{"-"} << "2023-05-06 12:00:00" << alle << "90 Tage";
    }
    void gewaehlter_ordner_baut_die_zeitraeume_neu()
    {
        QFETCH(QStringList, journale);
        QFETCH(QString, jetzt);
        QFETCH(QStringList, zeitraeume);
        QFETCH(QString, gewaehlt);
        TestUhr uhr(jetzt);
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        vyk_erster_start* f = oeffne(journal_ordner(ordner, QStringLiteral("leer"), false));
        QVERIFY(f);
        QCOMPARE(f->pu_daten_einlese_zeitraum->count(), 7);
        f->pu_daten_einlese_zeitraum->setCurrentIndex(2); // "90 Tage", the user's choice so far

        QString wahl;
        if (journale != QStringList{QStringLiteral("-")}) {
            QDir(ordner.pfad()).mkpath(QStringLiteral("spiel"));
            for (const QString& name : std::as_const(journale))
                ordner.schreibe(QStringLiteral("spiel/") + name, "{}\r\n");
            wahl = ordner.pfad() + QStringLiteral("spiel");
        }
        fake.antworte(QStringLiteral("ordner_auswahl_dialog"), wahl);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(fake.anzahl(QStringLiteral("ordner_auswahl_dialog")), 1);

        QStringList gezeigt;
        for (int i = 0; i < f->pu_daten_einlese_zeitraum->count(); ++i)
            gezeigt << f->pu_daten_einlese_zeitraum->itemText(i);
        QCOMPARE(gezeigt, zeitraeume);
        QCOMPARE(f->pu_daten_einlese_zeitraum->currentText(), gewaehlt);
        QCOMPARE(f->pb_aenderungen_uebernehmen->isEnabled(), !journale.isEmpty() && journale.constFirst() != u"-");
        bild(f, QStringLiteral("gewaehlt_") + QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0));
    }

    // A data folder that cannot be made is told; the window stays open for another choice.
    void datenordner_nicht_anlegbar_laesst_das_fenster_offen()
    {
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        dea::e_user_folder = ordner.schreibe(QStringLiteral("Dokumente/Korvane"), "eine Datei");
        vyk_erster_start* f = oeffne(journal_ordner(ordner, QStringLiteral("spiel"), true));
        QVERIFY(f);
        f->pb_aenderungen_uebernehmen->click();
        QCOMPARE(vyk_erster_start::wenn_offen(), f);
        QVERIFY(f->isVisible());
        QVERIFY(f->flag_closing);
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 1);
        QCOMPARE(fake.anzahl(QStringLiteral("anwendung_beenden")), 0);
        QVERIFY(!fenster_zugang::haupt_fenster_wenn_offen());
    }

    // A fresh home folder whose Steam prefix holds the game's journals: the start finds no data,
    // the window proposes that folder, "Programm starten" reads everything in, saves into
    // Documents/Korvane and opens the main window; the next start loads those files.
    void erster_start_bis_zum_hauptfenster()
    {
        TestOrdner heim;
        const QByteArray altes_heim = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(QDir(heim.pfad()).absolutePath()));
        const auto zurueck = qScopeGuard([&] { qputenv("HOME", altes_heim); });
        const QString spiel = heim.pfad()
            + QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                             "Saved Games/Frontier Developments/Elite Dangerous/");
        QVERIFY(QDir().mkpath(spiel));
        KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.2023-04-16T000453.01.log",
                            "Journal.2023-04-16T100506.01.log", "Journal.2023-04-17T080947.01.log",
                            "Journal.2023-04-17T161711.01.log");
        for (const char* name : {"Journal.2023-04-16T000453.01.log", "Journal.2023-04-16T100506.01.log",
                                 "Journal.2023-04-17T080947.01.log", "Journal.2023-04-17T161711.01.log"})
            QVERIFY(QFile::copy(korvane_test::journal_ordner() + u'/' + QLatin1String(name), spiel + QLatin1String(name)));

        AufzeichnendeDienste fake;
        auto& z = fenster_zugang::eintraege();
        QStringList gerufen;
        z.lade_ticks = [&gerufen](const std::function<void()>& danach) {
            gerufen << QStringLiteral("ticks");
            danach();
        };
        z.beende_programm = [&gerufen] { gerufen << QStringLiteral("ende"); };
        start_ablauf::start_schritte schritte = Korvane::programm_schritte();
        // Another copy of the program on this machine must not turn this into a second instance.
        schritte.laeuft_schon = [] { return false; };

        QCOMPARE(Korvane::instanz()->Event_Opening(schritte), start_ablauf::start_weg::erster_start);
        vyk_erster_start* f = vyk_erster_start::wenn_offen();
        QVERIFY(f && QTest::qWaitForWindowExposed(f));
        QVERIFY(!fenster_zugang::haupt_fenster_wenn_offen());
        const QString dokumente = QDir(heim.pfad()).filePath(QStringLiteral("Documents/Korvane"));
        QCOMPARE(dea::e_user_folder, dokumente);
        QCOMPARE(f->tl_pfad_ordner_spielstands_dateien->toolTip(), spiel);
        // The long path gives way in its middle, as every shortened text does with "..": its
        // beginning, ".." and its end within the label's room, and drawn so: the label draws
        // just what it draws with that shorter text as its own, which fits. Also when the
        // window's font grows after the path was set.
        auto* pfad = qobject_cast<punkte_label*>(f->tl_pfad_ordner_spielstands_dateien);
        QVERIFY(pfad);
        QCOMPARE(pfad->text(), spiel);
        for (const int punkte : {0, 14}) {
            if (punkte > 0) {
                QFont groesser = pfad->font();
                groesser.setPointSize(punkte);
                pfad->setFont(groesser);
            }
            const QImage gemalt = pfad->grab().toImage();
            const QString gezeigt = pfad->gezeigter_text();
            // The kept beginning may itself end in a dot (the home folder's ".steam"), so the
            // ".." that was put in is any of the pairs of dots that splits the text into a
            // beginning and an end of the path.
            bool geteilt = false;
            for (qsizetype stelle = gezeigt.indexOf(QStringLiteral("..")); stelle >= 0 && !geteilt;
                 stelle = gezeigt.indexOf(QStringLiteral(".."), stelle + 1))
                geteilt = stelle > 0 && spiel.startsWith(gezeigt.left(stelle)) && spiel.endsWith(gezeigt.mid(stelle + 2));
            QVERIFY2(!gezeigt.contains(QChar(0x2026)), qPrintable(gezeigt));
            QVERIFY2(geteilt, qPrintable(gezeigt));
            QVERIFY2(gezeigt.endsWith(QStringLiteral("Elite Dangerous/")), qPrintable(gezeigt));
            QVERIFY(pfad->fontMetrics().horizontalAdvance(gezeigt) <= pfad->contentsRect().width() - 2 * pfad->margin());
            pfad->setText(gezeigt);
            QCOMPARE(pfad->gezeigter_text(), gezeigt);
            QVERIFY2(pfad->grab().toImage() == gemalt, qPrintable(gezeigt));
            pfad->setText(spiel);
        }
        QVERIFY(f->pb_aenderungen_uebernehmen->isEnabled());
        f->pu_daten_einlese_zeitraum->setCurrentIndex(f->pu_daten_einlese_zeitraum->count() - 1);
        f->pb_aenderungen_uebernehmen->click();

        QTRY_VERIFY(!vyk_erster_start::wenn_offen());
        haupt_fenster_basis* haupt = fenster_zugang::haupt_fenster_wenn_offen();
        QVERIFY(haupt && haupt->isVisible());
        // Once shown, the program puts the window at the place of its window record (its size at
        // least the window's least size, which holds its menu bar), as a normal start puts it at
        // the stored one; it is not left where the platform happened to place it.
        const auto satz = Grund_funktionen::cl_fenster_daten.value(0);
        QVERIFY(satz);
        QTRY_COMPARE(haupt->geometry(), QRect(QPoint(int(satz->left), int(satz->top)),
                                              QSize(int(satz->width), int(satz->height)).expandedTo(haupt->minimumSize())));
        QCOMPARE(gerufen, QStringList{QStringLiteral("ticks")});
        QTRY_VERIFY_WITH_TIMEOUT(zvf::flag_alle_daten_speichern, 300000);
        QVERIFY(!zvf::flag_erster_start);
        // The first save is written beside the window: on a busy disk it is not there yet.
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        QVERIFY(QFileInfo(dokumente + QStringLiteral("/VYK_Daten.txt")).size() > 0);
        QVERIFY(QFile::exists(dokumente + QStringLiteral("/VYK_Sternensysteme.txt")));
        const qsizetype cmdrs = Event_auswertung::cl_cmdrs.size();
        QVERIFY(cmdrs > 0);
        QCOMPARE(fake.anzahl(QStringLiteral("anwendung_beenden")), 0);

        // The restart: the data folder search finds the files, the start-up loads them.
        delete haupt;
        delete AboutWindow::wenn_offen();
        Protokoll::beenden();
        alles_zuruecksetzen();
        fenster_zugang::eintraege().lade_ticks = [](const std::function<void()>& danach) { danach(); };
        QCOMPARE(Korvane::instanz()->Event_Opening(schritte), start_ablauf::start_weg::normaler_start);
        QVERIFY(!vyk_erster_start::wenn_offen());
        QTRY_VERIFY_WITH_TIMEOUT(zvf::flag_alle_daten_speichern, 60000);
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), cmdrs);
        QCOMPARE(dea::daten_pfad, dokumente + QStringLiteral("/VYK_Daten.txt"));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_erster_start_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_erster_start_fenster.moc"
