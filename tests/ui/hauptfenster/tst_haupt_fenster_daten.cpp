// The data tab's journal evaluation page and database viewer, and the commander data tab's
// cargo editor, as a user works them in the main window.

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "journal/auswertung_von_files_zustand.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/rohr_wache.h"
#include "support/sqlite_test_dateien.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/zellen_ansicht.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/handel/fc_ladungs_editor_seite.h"
#include "ui/entwickler/interne_daten_fenster.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QHeaderView>
#include "core/ed_bio_daten.h"
#include "exploration/bio_referenz.h"
#include "support/http_test_server.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QStandardItemModel>
#include <QSqlQuery>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QtTest>

#include "journal/event_auswertung.h"
#include "ui/hauptfenster/journal_auswertungs_seite.h"

#include <algorithm>
#include <utility>

using namespace korvane_test;

namespace {

// The row of the species `name` in the bio reference list, -1 where it is not listed.
// The data tab's bio editor of `f`, its page chosen, before the window is shown.
datenbearbeitungs_seite* bio_editor_waehlen(Haupt_fenster& f)
{
    auto* daten = f.seite_daten();
    auto* editor = daten->datenbearbeitung();
    f.tp_main_tab_pp->setCurrentIndex(5);
    daten->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
    editor->tp_datenbearbeitung_pp->setCurrentIndex(0);
    return editor;
}

int zeile_der_art(const QAbstractItemView* liste, const QString& name)
{
    for (int z = 0; z < liste->model()->rowCount(); ++z)
        if (liste->model()->index(z, 1).data().toString() == name)
            return z;
    return -1;
}

// Clicks the row `zeile` of the bio reference list as the player does; false where there is none.
bool art_anklicken(QAbstractItemView* liste, int zeile)
{
    if (zeile < 0)
        return false;
    const QModelIndex i = liste->model()->index(zeile, 1);
    liste->scrollTo(i);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
    return true;
}

QByteArray zeile(const char* zeit, const char* event, const char* rest)
{
    return QByteArray("{ \"timestamp\":\"2024-01-") + zeit + "Z\", \"event\":\"" + event + "\", " + rest + " }\r\n";
}

// Opens the data tab on its journal evaluation page and shows the window; true once it is
// on the screen.
bool auswertung_zeigen(Haupt_fenster& f)
{
    f.tp_main_tab_pp->setCurrentIndex(5);
    f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(0);
    f.show();
    return QTest::qWaitForWindowExposed(&f);
}

// Lists the folder's journal files and searches them for their event names, by the buttons.
void events_suchen(journal_auswertungs_seite* s)
{
    QTest::mouseClick(s->Load_files, Qt::LeftButton);
    QTest::mouseClick(s->Eventsuche, Qt::LeftButton);
}

}

class tst_haupt_fenster_daten : public QObject {
    Q_OBJECT
private slots:
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // The date field counts the digits typed: the tenth character enables the range listing.
    void datum_freigabe()
    {
        Haupt_fenster f;
        QCOMPARE(f.seite_daten()->tp_Daten_auswertungs_panel_pp->currentIndex(), 1);
        QVERIFY(!f.seite_daten()->journal_auswertung()->Lade_tag_files->isEnabled());
        QCOMPARE(f.seite_daten()->journal_auswertung()->Lade_tag_files->text(), QStringLiteral("Zeige Files von ... bis"));
        // Before anything is typed the fields show what to type, not their mask's separators.
        for (QLineEdit* feld : {f.seite_daten()->journal_auswertung()->TextField1, f.seite_daten()->journal_auswertung()->TextField2}) {
            QVERIFY2(feld->displayText().isEmpty(), qPrintable(feld->displayText()));
            QCOMPARE(feld->placeholderText(), QStringLiteral("TT.MM.JJJJ"));
            QFocusEvent rein(QEvent::FocusIn);
            QCoreApplication::sendEvent(feld, &rein);
            QFocusEvent raus(QEvent::FocusOut);
            QCoreApplication::sendEvent(feld, &raus);
            QVERIFY2(feld->displayText().isEmpty(), qPrintable(feld->displayText()));
        }
        // The century stands in the mask: two year digits complete the date.
        QLineEdit* feld = f.seite_daten()->journal_auswertung()->TextField1;
        feld->setFocus();
        feld->setCursorPosition(0);
        QTest::keyClicks(feld, QStringLiteral("16102"));
        QCOMPARE(feld->text(), QStringLiteral("16.10.202"));
        QVERIFY(!f.seite_daten()->journal_auswertung()->Lade_tag_files->isEnabled());
        QTest::keyClicks(feld, QStringLiteral("4"));
        QCOMPARE(feld->text(), QStringLiteral("16.10.2024"));
        QVERIFY(f.seite_daten()->journal_auswertung()->Lade_tag_files->isEnabled());
        QTest::keyClick(feld, Qt::Key_Backspace);
        QVERIFY(!f.seite_daten()->journal_auswertung()->Lade_tag_files->isEnabled());
    }

    // Dates typed as a user types them, digits only, into both fields: the range's journal
    // files are listed, whichever field holds the later day.
    void datum_bereich_getippt_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("gelistet");
        const QString tag15 = QStringLiteral("Journal.2024-10-15T100000.01.log");
        const QString tag16 = QStringLiteral("Journal.2024-10-16T100000.01.log");
        const QString tag18 = QStringLiteral("Journal.2024-10-18T100000.01.log");
        QTest::newRow("16. bis 18.") << QStringLiteral("161024") << QStringLiteral("181024") << QStringList{tag16, tag18};
        QTest::newRow("rückwärts") << QStringLiteral("181024") << QStringLiteral("151024")
                                   << QStringList{tag15, tag16, tag18};
        QTest::newRow("ein Tag") << QStringLiteral("161024") << QString() << QStringList{tag16};
    }
    void datum_bereich_getippt()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, gelistet);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        for (const char* tag : {"2024-10-15", "2024-10-16", "2024-10-18", "2024-11-16"})
            ordner.schreibe(QStringLiteral("Journal.%1T100000.01.log").arg(QLatin1String(tag)),
                            "{ \"timestamp\":\"" + QByteArray(tag) + "T10:00:00Z\", \"event\":\"Fileheader\" }\r\n");
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        Haupt_fenster f;
        auto* seite = f.seite_daten()->journal_auswertung();
        QVERIFY(auswertung_zeigen(f));
        // A click anywhere into the empty field, as a user does, then the digits.
        for (const auto& [feld, text] : {std::pair{seite->TextField1, von}, std::pair{seite->TextField2, bis}}) {
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 4, feld->height() / 2));
            QTest::keyClicks(feld, text);
        }
        QCOMPARE(seite->TextField1->text(), von.left(2) + u'.' + von.mid(2, 2) + QStringLiteral(".20") + von.mid(4));
        QVERIFY(seite->Lade_tag_files->isEnabled());
        QTest::mouseClick(seite->Lade_tag_files, Qt::LeftButton);
        QStringList namen;
        for (int i = 0; i < seite->Auflistung_ergebnisse->model()->rowCount(); ++i)
            namen.append(QFileInfo(seite->Auflistung_ergebnisse->model()->index(i, 0).data().toString()).fileName());
        QCOMPARE(namen, gelistet);
        QVERIFY(dienste.texte(QStringLiteral("meldung")).isEmpty());
    }

    // Listing, the event search on the worker, one event's lines and the planet search's end.
    void journal_auswertung()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                        zeile("10T10:00:00", "Fileheader", "\"part\":1")
                            + zeile("10T10:01:00", "Music", "\"MusicTrack\":\"NoTrack\"")
                            + zeile("10T10:02:00", "Music", "\"MusicTrack\":\"MainMenu\""));
        ordner.schreibe(QStringLiteral("Journal.2024-01-12T100000.01.log"), zeile("12T10:00:00", "Fileheader", "\"part\":1"));
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        Haupt_fenster f;
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(0);

        f.seite_daten()->journal_auswertung()->Load_files->click();
        QCOMPARE(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->model()->rowCount(), 2);
        // Paths of one folder differ at their end: a cut one loses its middle, not its name.
        QCOMPARE(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->textElideMode(), Qt::ElideMiddle);
        {
            // Drawn in a row too narrow for it, the path keeps its beginning and the file's name
            // and loses its middle to "..", as every shortened text, not to the toolkit's "…".
            auto* liste = f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse;
            liste->header()->resizeSection(0, liste->fontMetrics().horizontalAdvance(QStringLiteral("Journal.2024-01-10T100000.01.log")));
            const QModelIndex zelle = liste->model()->index(0, 0);
            const QString ganz = zelle.data().toString();
            const QString gezeigt = korvane_test::gezeigter_zellen_text(liste, zelle);
            QVERIFY2(gezeigt.contains(QStringLiteral("..")) && !gezeigt.contains(QChar(0x2026)), qPrintable(gezeigt));
            const qsizetype punkte = gezeigt.indexOf(QStringLiteral(".."));
            QVERIFY2(punkte > 0 && ganz.startsWith(gezeigt.left(punkte)) && ganz.endsWith(gezeigt.mid(punkte + 2)), qPrintable(gezeigt));
            QVERIFY(gezeigt.size() < ganz.size());
        }
        QVERIFY(f.seite_daten()->journal_auswertung()->Eventsuche->isEnabled() && f.seite_daten()->journal_auswertung()->pb_planeten_mit_bios_suchen->isEnabled());

        // Names and examples in columns of one width. Measured, not asked of the font: some
        // monospace fonts (Noto Sans Mono) are not flagged fixed-pitch though every letter of
        // a journal line is equally wide in them.
        {
            const QFontMetricsF masse(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->font());
            for (const QChar zeichen : QStringLiteral("iW0:{\" _"))
                QCOMPARE(masse.horizontalAdvance(zeichen), masse.horizontalAdvance(u'm'));
        }

        // With the developer window open, its trace area shows the file being read; a listed
        // file gone meanwhile is named on the error line, and the others are searched.
        vyk_Interne_daten* entwickler = vyk_Interne_daten::instanz();
        entwickler->stelle_daten_dar(1, QStringLiteral("vorher"));
        const QString spaeter = ordner.schreibe(QStringLiteral("Journal.2024-01-13T100000.01.log"), zeile("13T10:00:00", "Fileheader", "\"part\":1"));
        f.seite_daten()->journal_auswertung()->Load_files->click();
        QVERIFY(QFile::remove(spaeter));
        QSignalSpy fehler_zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        f.seite_daten()->journal_auswertung()->Eventsuche->click();
        QTRY_COMPARE(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->model()->rowCount(), 2);
        QTRY_COMPARE(Auswertung_von_files::Event_namen.size(), 2);
        QCOMPARE(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->model()->index(1, 0).data().toString(), QStringLiteral("Music"));
        QVERIFY(f.seite_daten()->journal_auswertung()->pb_speicher_eventbeispiele->isEnabled());
        QCOMPARE(texte(fehler_zeile), QStringList{QStringLiteral("Datei nicht gefunden: ") + spaeter});
        QCOMPARE(entwickler->ta_darstellung.value(1)->toPlainText(),
                 ordner.pfad() + QStringLiteral("Journal.2024-01-12T100000.01.log\n"));
        delete entwickler;

        // The examples are saved as the files hold them, double quotes included.
        const QString beispiele = ordner.datei(QStringLiteral("Beispiele.txt"));
        dienste.antworte(QStringLiteral("datei_speichern_dialog"), beispiele);
        f.seite_daten()->journal_auswertung()->pb_speicher_eventbeispiele->click();
        QVERIFY2(ordner.lies(QStringLiteral("Beispiele.txt")).contains(zeile("10T10:02:00", "Music", "\"MusicTrack\":\"MainMenu\"").trimmed()),
                 ordner.lies(QStringLiteral("Beispiele.txt")).constData());

        // A row pressed: its example shown, its name chosen for the one-event search.
        const QRect zelle = f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->visualRect(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->model()->index(1, 0));
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(f.seite_daten()->journal_auswertung()->tl_event_name->text(), QStringLiteral("Music"));
        QVERIFY(f.seite_daten()->journal_auswertung()->Text_darstellung->toPlainText().contains(QStringLiteral("\"MusicTrack\":\"MainMenu\"")));
        QVERIFY(f.seite_daten()->journal_auswertung()->pb_suche_ein_event->isEnabled());
        f.seite_daten()->journal_auswertung()->pb_suche_ein_event->click();
        QTRY_VERIFY(f.seite_daten()->journal_auswertung()->event_untertypen_speichern->isEnabled());
        QCOMPARE(f.seite_daten()->journal_auswertung()->Text_darstellung->toPlainText().split(u'\n', Qt::SkipEmptyParts).size(), 2);
        QCOMPARE(Auswertung_von_files::event_texte.size(), 2);

        // The range given end first lists the same single day as the start day alone.
        f.seite_daten()->journal_auswertung()->TextField1->setText(QStringLiteral("12.01.2024"));
        f.seite_daten()->journal_auswertung()->TextField2->setText(QStringLiteral("11.01.2024"));
        f.seite_daten()->journal_auswertung()->Lade_tag_files->click();
        QCOMPARE(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->model()->rowCount(), 1);
        fenster_bild(f, QStringLiteral("daten_auswertung.png"));

        // The planet search: disabled while it runs, the result offered for saving at its end;
        // in developer mode with the column "Event".
        zentrale_variablen_festlegungen::flag_debug_build = true;
        f.seite_daten()->journal_auswertung()->pb_planeten_mit_bios_suchen->click();
        zentrale_variablen_festlegungen::flag_debug_build = false;
        QVERIFY(!f.seite_daten()->journal_auswertung()->pb_planeten_mit_bios_suchen->isEnabled());
        QTRY_VERIFY(f.seite_daten()->journal_auswertung()->pb_planeten_mit_bios_suchen->isEnabled());
        QCOMPARE(dienste.aufrufe_von(QStringLiteral("datei_speichern_dialog")).size(), 2);
        QCOMPARE(f.seite_daten()->journal_auswertung()->Auflistung_ergebnisse->model()->index(0, 0).data().toString(), QStringLiteral("BodyName:"));
        QVERIFY2(Auswertung_von_files::Event_namen.value(0).endsWith(QStringLiteral("\tSpezies\tEvent")),
                 qPrintable(Auswertung_von_files::Event_namen.value(0)));
    }

    // A sub-type search with no event chosen has no event to take values of: the search lists
    // every event's name instead, into the event examples, while the list keeps its rows; the
    // text view is emptied and "Speichern" switched off, so no earlier result is offered.
    void untertypen_ohne_event()
    {
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                        zeile("10T10:00:00", "Fileheader", "\"part\":1")
                            + zeile("10T10:01:00", "Music", "\"MusicTrack\":\"NoTrack\""));
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        Haupt_fenster f;
        QVERIFY(auswertung_zeigen(f));
        journal_auswertungs_seite* s = f.seite_daten()->journal_auswertung();
        events_suchen(s);
        QTRY_COMPARE(s->Auflistung_ergebnisse->model()->rowCount(), 2);
        // A one-event search leaves its lines and "Speichern" on.
        QTest::mouseClick(s->Auflistung_ergebnisse->viewport(), Qt::LeftButton, {},
                          s->Auflistung_ergebnisse->visualRect(s->Auflistung_ergebnisse->model()->index(1, 0)).center());
        QTest::mouseClick(s->pb_suche_ein_event, Qt::LeftButton);
        QTRY_VERIFY(s->event_untertypen_speichern->isEnabled());
        QVERIFY(!s->Text_darstellung->toPlainText().isEmpty());

        // The event search empties the chosen name; the sub-type search then runs without one.
        Auswertung_von_files::Event_namen.clear();
        QTest::mouseClick(s->Eventsuche, Qt::LeftButton);
        QVERIFY(s->tl_event_name->text().isEmpty());
        QTRY_COMPARE(Auswertung_von_files::Event_namen.size(), 2);
        const QStringList zeilen_vorher = {s->Auflistung_ergebnisse->model()->index(0, 0).data().toString(),
                                           s->Auflistung_ergebnisse->model()->index(1, 0).data().toString()};
        Auswertung_von_files::Event_namen.clear();
        QTest::keyClicks(s->tf_unter_typ, QStringLiteral("MusicTrack"));
        QVERIFY(s->pb_suche_unter_typen->isEnabled());
        QVERIFY(s->event_untertypen_speichern->isEnabled());
        QTest::mouseClick(s->pb_suche_unter_typen, Qt::LeftButton);
        QTRY_VERIFY(!s->event_untertypen_speichern->isEnabled());
        QCOMPARE(s->Text_darstellung->toPlainText(), QString());
        QVERIFY(Grund_funktionen::Event_untertyp_namen.isEmpty());
        QCOMPARE(Auswertung_von_files::Event_namen.size(), 2);
        QCOMPARE(s->Auflistung_ergebnisse->model()->rowCount(), 2);
        QCOMPARE(s->Auflistung_ergebnisse->model()->index(0, 0).data().toString(), zeilen_vorher.at(0));
        QCOMPARE(s->Auflistung_ergebnisse->model()->index(1, 0).data().toString(), zeilen_vorher.at(1));
    }

#ifdef Q_OS_UNIX
    // "nur Planeten mit BioScans" counts as it stands when the search builds its rows: ticked
    // while the files are still being read, it leaves out the body whose species nobody logged.
    // The second file is a pipe, which the search passes over with a line in the log: the test's
    // log handler holds the search there, in its file phase, until the box is ticked. A search
    // that opened the pipe would wait in that open for a writer: the watch on the pipe lets it go,
    // and the test fails instead of holding every test after it.
    void bio_scans_haken_waehrend_des_lesens()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QString erste = ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                        zeile("10T10:00:00", "Fileheader", "\"part\":1")
                            + zeile("10T10:04:00", "Scan",
                                    "\"ScanType\":\"Detailed\", \"BodyName\":\"Alpha 1 b\", \"BodyID\":6, \"SystemAddress\":1234, "
                                    "\"PlanetClass\":\"Icy body\", \"Atmosphere\":\"thin neon atmosphere\", \"Landable\":true")
                            + zeile("10T10:05:00", "SAASignalsFound",
                                    "\"BodyName\":\"Alpha 1 b\", \"SystemAddress\":1234, \"BodyID\":6, \"Genuses\":[ "
                                    "{ \"Genus\":\"$Codex_Ent_Fonticulus_Genus_Name;\", \"Genus_Localised\":\"Fonticulua\" } ]"));
        const QString rohr = ordner.datei(QStringLiteral("Journal.2024-01-11T100000.01.log"));
        const RohrWache wache(rohr);
        QVERIFY(wache.ok());
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        Haupt_fenster f;
        // The search's thread stops in the log line of the pipe until it is let go.
        static QSemaphore angekommen, weiter;
        static QtMessageHandler vorher = nullptr;
        angekommen.acquire(angekommen.available());
        weiter.acquire(weiter.available());
        vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
            if (text.startsWith(QStringLiteral("Übergangen")) && QThread::currentThread() != qApp->thread()) {
                angekommen.release();
                weiter.acquire();
            }
            if (vorher)
                vorher(typ, ort, text);
        });
        // Also when a check fails: the search must not wait for ever.
        const auto freigabe = qScopeGuard([] {
            weiter.release(1000);
            qInstallMessageHandler(vorher);
        });
        QVERIFY(auswertung_zeigen(f));
        journal_auswertungs_seite* s = f.seite_daten()->journal_auswertung();
        QTest::mouseClick(s->Load_files, Qt::LeftButton);
        Grund_funktionen::Datei_namen = {erste, rohr};
        QVERIFY(!s->CheckBox1->isChecked());
        QTest::mouseClick(s->pb_planeten_mit_bios_suchen, Qt::LeftButton);
        QVERIFY(!s->pb_planeten_mit_bios_suchen->isEnabled());
        QVERIFY2(QTest::qWaitFor([&] { return angekommen.available() > 0 || wache.geoeffnet() > 0; }, 60000),
                 "Die Suche übergeht das Rohr nicht in 60 s");
        QVERIFY2(wache.geoeffnet() == 0, "Die Suche öffnet das Rohr");
        QVERIFY(angekommen.tryAcquire());
        QTest::mouseClick(s->CheckBox1, Qt::LeftButton);
        QVERIFY(s->CheckBox1->isChecked());
        weiter.release();
        QTRY_VERIFY(s->pb_planeten_mit_bios_suchen->isEnabled());
        QCOMPARE(Auswertung_von_files::Event_namen.size(), 1);
        QVERIFY(Auswertung_von_files::Event_namen.at(0).startsWith(QStringLiteral("BodyName:")));

        // Unticked, the same files give the body with its species unknown.
        QTest::mouseClick(s->CheckBox1, Qt::LeftButton);
        Grund_funktionen::Datei_namen = {erste};
        QTest::mouseClick(s->pb_planeten_mit_bios_suchen, Qt::LeftButton);
        QTRY_VERIFY(s->pb_planeten_mit_bios_suchen->isEnabled());
        QCOMPARE(Auswertung_von_files::Event_namen.size(), 2);
        QVERIFY(Auswertung_von_files::Event_namen.at(1).endsWith(QStringLiteral("\tUnbekannt")));
    }
#endif

    // Leaving a station empties the text view when it shows a market (as after a search for the
    // event "Market"), and leaves any other text standing.
    void text_ansicht_beim_abdocken_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("geleert");
        QTest::newRow("Market") << "Market" << true;
        QTest::newRow("Music") << "Music" << false;
    }
    void text_ansicht_beim_abdocken()
    {
        QFETCH(QString, event);
        QFETCH(bool, geleert);
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                        zeile("10T10:00:00", "Fileheader", "\"part\":1")
                            + zeile("10T10:01:00", "Market", "\"MarketID\":3228342528, \"StationName\":\"Hub\"")
                            + zeile("10T10:02:00", "Music", "\"MusicTrack\":\"NoTrack\""));
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        Haupt_fenster f;
        QVERIFY(auswertung_zeigen(f));
        journal_auswertungs_seite* s = f.seite_daten()->journal_auswertung();
        events_suchen(s);
        QTRY_COMPARE(s->Auflistung_ergebnisse->model()->rowCount(), 3);
        int zeile_nr = -1;
        for (int r = 0; r < 3; ++r)
            if (s->Auflistung_ergebnisse->model()->index(r, 0).data().toString() == event)
                zeile_nr = r;
        QVERIFY(zeile_nr >= 0);
        QTest::mouseClick(s->Auflistung_ergebnisse->viewport(), Qt::LeftButton, {},
                          s->Auflistung_ergebnisse->visualRect(s->Auflistung_ergebnisse->model()->index(zeile_nr, 0)).center());
        QTest::mouseClick(s->pb_suche_ein_event, Qt::LeftButton);
        QTRY_VERIFY(s->event_untertypen_speichern->isEnabled());
        const QString gezeigt = s->Text_darstellung->toPlainText();
        QVERIFY2(gezeigt.contains(QStringLiteral("event:") + event), qPrintable(gezeigt));

        Event_auswertung::event_auswertung(
            QStringLiteral("{ \"timestamp\":\"2024-01-10T10:03:00Z\", \"event\":\"Undocked\", \"StationName\":\"Hub\" }"));
        QCOMPARE(s->Text_darstellung->toPlainText(), geleert ? QString() : gezeigt);
    }

    // "Suche Bio Werte": the sales of the listed files teach the species table its values on a
    // worker; the table with its values then stands in the text view. Like every journal search
    // it empties the event-name list and, with the developer window open, that window's file
    // trace, and writes nothing there itself.
    void bio_werte_suche()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                        zeile("10T10:00:00", "Fileheader", "\"part\":1")
                            + zeile("10T10:05:00", "SellOrganicData",
                                    "\"MarketID\":1, \"BioData\":[ { \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", "
                                    "\"Species\":\"$Codex_Ent_Bacterial_01_Name;\", \"Species_Localised\":\"Bacterium Aurasus\", "
                                    "\"Value\":1234567, \"Bonus\":0 } ]"));
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();
        auto art = std::make_shared<ed_bio_daten>();
        art->e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_Bacterial_01_Name");
        art->e_lokale_bezeichnung = QStringLiteral("Bacterium Aurasus");
        art->id = 101102;
        art->m_wert = 1000000;
        zentrale_variablen_festlegungen::cl_liste_aller_gef_bios = {art};
        Haupt_fenster f;
        auto* seite = f.seite_daten()->journal_auswertung();
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(0);
        QVERIFY(!seite->pb_suche_bio_werte->isEnabled());
        seite->Load_files->click();
        QVERIFY(seite->pb_suche_bio_werte->isEnabled());
        vyk_Interne_daten* entwickler = vyk_Interne_daten::instanz();
        entwickler->stelle_daten_dar(0, QStringLiteral("Bereich 0"));
        entwickler->stelle_daten_dar(1, QStringLiteral("vorher"));
        Auswertung_von_files::Event_namen = {QStringLiteral("Music\tvorher")};
        QTest::mouseClick(seite->pb_suche_bio_werte, Qt::LeftButton);
        QVERIFY(!seite->pb_suche_bio_werte->isEnabled());
        QCOMPARE(entwickler->ta_darstellung.value(1)->toPlainText(), QString());
        QVERIFY(Auswertung_von_files::Event_namen.isEmpty());
        QTRY_VERIFY(seite->pb_suche_bio_werte->isEnabled());
        QCOMPARE(entwickler->ta_darstellung.value(1)->toPlainText(), QString());
        QCOMPARE(entwickler->ta_darstellung.value(0)->toPlainText(), QStringLiteral("Bereich 0"));
        delete entwickler;
        QCOMPARE(art->m_wert, 1234567);
        QCOMPARE(seite->Text_darstellung->toPlainText(),
                 QStringLiteral("$Codex_Ent_Bacterial_01_Name; Bacterium Aurasus: ") + QLocale().toString(qint64(1234567)));
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fenster_bild(f, QStringLiteral("daten_bio_werte.png"));
    }

    // The Canonn update on the bio editor page (developer mode): the species list shows the
    // shipped reference, the update reads the statistics from the local server and redraws it.
    void canon_aufdatierung()
    {
        KORVANE_ECHTE_DATEN(canonn_ordner(), "biostats/Aleoida Arcus.json");
        AufzeichnendeDienste dienste;
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        QCOMPARE(zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.size(), 90);
        auto art = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.front();
        art->d_max_temp = 999;
        korvane_test::HttpTestServer server;
        QVERIFY(server.starte());
        Datei_ein_und_ausgabe::e_html_pfad_cannon_bios = server.adresse() + QStringLiteral("/query/biostats/");
        QFile dokument(canonn_ordner() + QStringLiteral("biostats/Aleoida Arcus.json"));
        QVERIFY(dokument.open(QIODevice::ReadOnly));
        server.setze(QStringLiteral("/query/biostats/Aleoida%20Arcus"), 200, dokument.readAll());
        zentrale_variablen_festlegungen::flag_debug_build = true;
        Haupt_fenster f;
        zentrale_variablen_festlegungen::flag_debug_build = false;
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        seite->pp_eingabe_bio_daten->setCurrentIndex(1);
        QVERIFY(seite->lb_anz_bio_daten->model()->rowCount() >= 90);
        QVERIFY(seite->pb_bio_daten_aus_internet_aufdatieren->isEnabled());
        seite->pb_bio_daten_aus_internet_aufdatieren->click();
        QVERIFY(!seite->pb_bio_daten_aus_internet_aufdatieren->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(seite->pb_bio_daten_aus_internet_aufdatieren->isEnabled(), 60000);
        QCOMPARE(art->d_max_temp, 180.0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fenster_bild(f, QStringLiteral("daten_bio_referenz.png"));
    }

    // A shown species keeps its internal id and game identifier disabled; a press with Shift
    // enables the field pressed (and only that one), a plain press does not. Whether it can be
    // typed in stays as developer mode made it when the window opened.
    void bio_schluessel_mit_umschalt_data()
    {
        QTest::addColumn<bool>("entwickler");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("umschalt");
        QTest::newRow("id, Entwickler, Umschalt") << true << QStringLiteral("tf_interne_id") << true;
        QTest::newRow("FDEV, Entwickler, Umschalt") << true << QStringLiteral("tf_fdev_name") << true;
        QTest::newRow("FDEV, Entwickler, ohne") << true << QStringLiteral("tf_fdev_name") << false;
        QTest::newRow("id, Nutzer, Umschalt") << false << QStringLiteral("tf_interne_id") << true;
        QTest::newRow("id, Nutzer, ohne") << false << QStringLiteral("tf_interne_id") << false;
    }
    void bio_schluessel_mit_umschalt()
    {
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        QFETCH(bool, entwickler);
        zentrale_variablen_festlegungen::flag_debug_build = entwickler;
        Haupt_fenster f;
        zentrale_variablen_festlegungen::flag_debug_build = false;
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        seite->lb_anz_bio_daten->selectionModel()->select(seite->lb_anz_bio_daten->model()->index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(!seite->tf_interne_id->isEnabled() && !seite->tf_fdev_name->isEnabled());
        QFETCH(QString, feld);
        QFETCH(bool, umschalt);
        QLineEdit* gedrueckt = feld == u"tf_interne_id" ? seite->tf_interne_id : seite->tf_fdev_name;
        QLineEdit* anderes = gedrueckt == seite->tf_interne_id ? seite->tf_fdev_name : seite->tf_interne_id;
        QTest::mouseClick(gedrueckt, Qt::LeftButton, umschalt ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(gedrueckt->isEnabled(), umschalt);
        QVERIFY(!anderes->isEnabled());
        QCOMPARE(gedrueckt->isReadOnly(), !entwickler);
        if (umschalt && entwickler) {
            // In developer mode the enabled field takes what is typed.
            gedrueckt->selectAll();
            QTest::keyClicks(gedrueckt, QStringLiteral("7"));
            QCOMPARE(gedrueckt->text(), QStringLiteral("7"));
        }
    }

    // A chosen species stays chosen: a Ctrl+click or Ctrl+Space on its row keeps the entry
    // filled. Another row can be chosen, and "Abbruch" still empties the entry.
    void bio_wahl_bleibt()
    {
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = seite->lb_anz_bio_daten;
        const auto klick = [liste](int zeile, Qt::KeyboardModifiers tasten) {
            const QRect zelle = liste->visualRect(liste->model()->index(zeile, 1));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, zelle.center());
        };
        const auto gewaehlt = [liste] {
            const QModelIndexList z = liste->selectionModel()->selectedRows();
            return z.isEmpty() ? -1 : z.first().row();
        };
        const QString erste = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.at(0)->e_lokale_bezeichnung;
        const QString zweite = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.at(1)->e_lokale_bezeichnung;
        klick(0, {});
        QCOMPARE(gewaehlt(), 0);
        QCOMPARE(seite->tf_lokaler_name->text(), erste);
        klick(0, Qt::ControlModifier);
        QCOMPARE(gewaehlt(), 0);
        QCOMPARE(seite->tf_lokaler_name->text(), erste);
        QVERIFY(!seite->tf_interne_id->isEnabled());
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(gewaehlt(), 0);
        QCOMPARE(seite->tf_lokaler_name->text(), erste);

        klick(1, Qt::ControlModifier);
        QCOMPARE(gewaehlt(), 1);
        QCOMPARE(seite->tf_lokaler_name->text(), zweite);
        seite->pb_verwerfe_bio_daten->click();
        QCOMPARE(gewaehlt(), -1);
        QVERIFY(seite->tf_lokaler_name->text().isEmpty());
        QVERIFY(seite->tf_interne_id->isEnabled());
    }

    // The entry of the chosen species shows what the table holds whenever the table changes: after
    // "Suche Bio Werte" learnt a new value of Bacterium Acies (1,234,500 for its 1,000,000), its
    // row stays chosen, the list and the entry show the new value, and "Übernehmen" keeps it.
    void bio_eingabe_zeigt_gelernten_wert()
    {
        AufzeichnendeDienste dienste;
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        const auto& arten = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios;
        const auto acies = std::find_if(arten.cbegin(), arten.cend(), [](const auto& a) {
            return a->e_generelle_bezeichnug == QStringLiteral("$Codex_Ent_Bacterial_04_Name");
        });
        QVERIFY(acies != arten.cend());
        const std::shared_ptr<ed_bio_daten> art = *acies;
        QCOMPARE(art->m_wert, 1000000);
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                        zeile("10T10:00:00", "Fileheader", "\"part\":1")
                            + zeile("10T10:05:00", "SellOrganicData",
                                    "\"MarketID\":1, \"BioData\":[ { \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", "
                                    "\"Species\":\"$Codex_Ent_Bacterial_04_Name;\", \"Species_Localised\":\"Bacterium Acies\", "
                                    "\"Value\":1234500, \"Bonus\":0 } ]"));
        Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.pfad();

        Haupt_fenster f;
        auto* daten = f.seite_daten();
        auto* auswertung = daten->journal_auswertung();
        auto* editor = bio_editor_waehlen(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = editor->lb_anz_bio_daten;
        const auto zeile_von_acies = [liste] { return zeile_der_art(liste, QStringLiteral("Bacterium Acies")); };
        QVERIFY(art_anklicken(liste, zeile_von_acies()));
        QCOMPARE(editor->tf_lokaler_name->text(), QStringLiteral("Bacterium Acies"));
        QCOMPARE(editor->tf_wert->text(), QStringLiteral("1000000"));

        daten->tp_Daten_auswertungs_panel_pp->setCurrentIndex(0);
        QTest::mouseClick(auswertung->Load_files, Qt::LeftButton);
        QVERIFY(auswertung->pb_suche_bio_werte->isEnabled());
        QTest::mouseClick(auswertung->pb_suche_bio_werte, Qt::LeftButton);
        QTRY_VERIFY(auswertung->pb_suche_bio_werte->isEnabled());
        QCOMPARE(art->m_wert, 1234500);

        daten->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        const QModelIndexList gewaehlt = liste->selectionModel()->selectedRows();
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.front().row(), zeile_von_acies());
        QCOMPARE(liste->model()->index(gewaehlt.front().row(), 4).data().toString(), QLocale().toString(qint64(1234500)));
        QCOMPARE(editor->tf_lokaler_name->text(), QStringLiteral("Bacterium Acies"));
        QCOMPARE(editor->tf_wert->text(), QStringLiteral("1234500"));
        fenster_bild(f, QStringLiteral("daten_bio_gelernter_wert.png"));
        QTest::mouseClick(editor->pb_ubernehme_bio_daten, Qt::LeftButton);
        QCOMPARE(art->m_wert, 1234500);
    }

    // "Wert in cr" takes nine digits as typed, but a value learnt longer (a sale's values
    // saturating) is shown whole, from its beginning and in the field's tool tip, and
    // "Übernehmen" keeps it as it is; the next species shown gives the field its nine digits back.
    void bio_wert_ueber_neun_stellen_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::newRow("9 Stellen") << qint64(123456789);
        QTest::newRow("10 Stellen") << qint64(1234567890);
        QTest::newRow("19 Stellen") << qint64(9000000000000000000LL);
        QTest::newRow("größter Wert") << std::numeric_limits<qint64>::max();
    }
    void bio_wert_ueber_neun_stellen()
    {
        QFETCH(qint64, wert);
        AufzeichnendeDienste dienste;
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        const auto art = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.at(0);
        art->m_wert = wert;
        Haupt_fenster f;
        auto* editor = bio_editor_waehlen(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = editor->lb_anz_bio_daten;
        QVERIFY(art_anklicken(liste, zeile_der_art(liste, art->e_lokale_bezeichnung)));
        const QString text = QString::number(wert);
        QCOMPARE(editor->tf_wert->text(), text);
        QCOMPARE(editor->tf_wert->maxLength(), std::max(9, int(text.size())));
        if (text.size() > 9)
            QCOMPARE(editor->tf_wert->cursorPosition(), 0);
        QCOMPARE(editor->tf_wert->toolTip(), text.size() > 9 ? text : QString());
        fenster_bild(f, QStringLiteral("daten_bio_wert_%1_stellen.png").arg(text.size()));
        QTest::mouseClick(editor->pb_ubernehme_bio_daten, Qt::LeftButton);
        QCOMPARE(art->m_wert, wert);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        const auto zweite = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.at(1);
        QVERIFY(art_anklicken(liste, zeile_der_art(liste, zweite->e_lokale_bezeichnung)));
        QCOMPARE(editor->tf_wert->text(), QString::number(zweite->m_wert));
        QCOMPARE(editor->tf_wert->toolTip(), QString());
        editor->tf_wert->setFocus();
        QTest::keyClick(editor->tf_wert, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->tf_wert, QStringLiteral("123456789012"));
        QCOMPARE(editor->tf_wert->text(), QStringLiteral("123456789"));
    }

    // Bacterium Aurasus chosen in the editor, a field typed in or a planet class ticked and not
    // taken, then a live sale of Aurasus teaches 1,234,567 cr: the row stays chosen and shows the
    // new value, what the player typed or ticked stays, and the value learnt reaches its own
    // field unless he typed there too, where his typing wins. "Übernehmen" takes what the entry
    // then shows.
    void bio_eingabe_behaelt_getipptes_data()
    {
        QTest::addColumn<QString>("feld"); // the field typed in; empty: none
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("haken"); // "Icy body" ticked in the check list
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("max_tem");
        QTest::newRow("nichts geändert") << "" << "" << false << "1234567" << "412";
        QTest::newRow("Temperatur getippt") << "tf_max_tem" << "450" << false << "1234567" << "450";
        QTest::newRow("Wert getippt") << "tf_wert" << "2000000" << false << "2000000" << "412";
        QTest::newRow("Planetenklasse angehakt") << "" << "" << true << "1234567" << "412";
        QTest::newRow("Temperatur getippt, Klasse angehakt") << "tf_max_tem" << "450" << true << "1234567" << "450";
    }
    void bio_eingabe_behaelt_getipptes()
    {
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(bool, haken);
        QFETCH(QString, wert);
        QFETCH(QString, max_tem);
        AufzeichnendeDienste dienste;
        TestUhr uhr(QStringLiteral("2025-03-14 12:00:10"));
        Grund_funktionen::alle_anbindungen_einrichten();
        zentrale_variablen_festlegungen::vyk_umwelt_daten();
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        const auto& arten = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios;
        const auto aurasus = std::find_if(arten.cbegin(), arten.cend(), [](const auto& a) {
            return a->e_generelle_bezeichnug == QStringLiteral("$Codex_Ent_Bacterial_01_Name");
        });
        QVERIFY(aurasus != arten.cend());
        const std::shared_ptr<ed_bio_daten> art = *aurasus;
        QCOMPARE(art->d_max_temp, 412.0);
        Event_auswertung::cl_cmdrs = {std::make_shared<ed_cmdr>()};
        Event_auswertung::w_aktueller_cmdr_index = 0;

        Haupt_fenster f;
        auto* editor = bio_editor_waehlen(f);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = editor->lb_anz_bio_daten;
        const auto zeile_von_aurasus = [liste] { return zeile_der_art(liste, QStringLiteral("Bacterium Aurasus")); };
        QVERIFY(art_anklicken(liste, zeile_von_aurasus()));
        QCOMPARE(editor->tf_lokaler_name->text(), QStringLiteral("Bacterium Aurasus"));
        QCOMPARE(editor->tf_max_tem->text(), QStringLiteral("412"));
        QCOMPARE(editor->tf_wert->text(), QStringLiteral("1000000"));
        const QString min_tem = editor->tf_min_tem->text();

        if (!feld.isEmpty()) {
            auto* eingabe = editor->findChild<QLineEdit*>(feld);
            QVERIFY(eingabe);
            eingabe->setFocus();
            QTest::keyClick(eingabe, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(eingabe, getippt);
            QCOMPARE(eingabe->text(), getippt);
        }
        QAbstractItemView* auswahl = editor->lb_auswahl_daten_fuer_bios;
        const QAbstractItemModel* klassen = auswahl->model();
        QCOMPARE(editor->pu_auswahl_eingabe->currentText(), QStringLiteral("Planetentypen"));
        const QModelIndex eis = klassen->index(2, 0);
        QCOMPARE(eis.data().toString(), QStringLiteral("Icy body"));
        QCOMPARE(eis.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        if (haken) {
            auswahl->setFocus();
            auswahl->setCurrentIndex(eis);
            QTest::keyClick(auswahl, Qt::Key_Space);
            QCOMPARE(klassen->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        }
        const QString klassen_vorher = editor->e_bio_ein_body_typen;

        Event_auswertung::event_auswertung(Grund_funktionen::in_lese_form(QStringLiteral(
            "{ \"timestamp\":\"2025-03-14T12:00:05Z\", \"event\":\"SellOrganicData\", \"MarketID\":1, \"BioData\":[ "
            "{ \"Genus\":\"$Codex_Ent_Bacterial_Genus_Name;\", \"Genus_Localised\":\"Bacterium\", "
            "\"Species\":\"$Codex_Ent_Bacterial_01_Name;\", \"Species_Localised\":\"Bacterium Aurasus\", "
            "\"Value\":1234567, \"Bonus\":0 } ] }")));
        QCOMPARE(art->m_wert, 1234567);

        const QModelIndexList gewaehlt = liste->selectionModel()->selectedRows();
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.front().row(), zeile_von_aurasus());
        QCOMPARE(liste->model()->index(gewaehlt.front().row(), 4).data().toString(), QLocale().toString(qint64(1234567)));
        QCOMPARE(editor->tf_lokaler_name->text(), QStringLiteral("Bacterium Aurasus"));
        QCOMPARE(editor->tf_wert->text(), wert);
        QCOMPARE(editor->tf_max_tem->text(), max_tem);
        QCOMPARE(editor->tf_min_tem->text(), min_tem);
        QCOMPARE(editor->e_bio_ein_body_typen, klassen_vorher);
        QCOMPARE(auswahl->model()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(haken ? Qt::Checked : Qt::Unchecked));

        QTest::mouseClick(editor->pb_ubernehme_bio_daten, Qt::LeftButton);
        QCOMPARE(art->m_wert, wert.toLongLong());
        QCOMPARE(art->d_max_temp, max_tem.toDouble());
        QCOMPARE(art->e_body_typen, klassen_vorher);
    }

    // "Planetentypen" offers the classes on which a species can grow: the five before the
    // Earth-like class, none of the worlds and giants after it. A tick rewrites the entry's
    // classes at once.
    void bio_planetentypen()
    {
        zentrale_variablen_festlegungen::vyk_umwelt_daten();
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.at(0)->e_body_typen = QStringLiteral(";HMC;;MR;");
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* arten = seite->lb_anz_bio_daten;
        QTest::mouseClick(arten->viewport(), Qt::LeftButton, {}, arten->visualRect(arten->model()->index(0, 1)).center());
        QCOMPARE(seite->pu_auswahl_eingabe->currentText(), QStringLiteral("Planetentypen"));
        QAbstractItemView* auswahl = seite->lb_auswahl_daten_fuer_bios;
        const QAbstractItemModel* zeilen = auswahl->model();
        QStringList texte, angehakt;
        for (int i = 0; i < zeilen->rowCount(); ++i) {
            texte.append(zeilen->index(i, 0).data().toString());
            if (zeilen->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                angehakt.append(texte.constLast());
        }
        QCOMPARE(texte, (QStringList{"High metal content body", "Rocky body", "Icy body", "Rocky ice body", "Metal rich body"}));
        QCOMPARE(angehakt, (QStringList{"High metal content body", "Metal rich body"}));
        QCOMPARE(seite->tl_anz_von_ausgew->text(), QStringLiteral("2  von 5 ausgewählt"));

        // The rocky class ticked from the keyboard: read back in list order, without commas.
        auswahl->setFocus();
        auswahl->setCurrentIndex(zeilen->index(1, 0));
        QTest::keyClick(auswahl, Qt::Key_Space);
        QCOMPARE(seite->e_bio_ein_body_typen, QStringLiteral(";HMC;;R;;MR;"));
        QCOMPARE(seite->tl_anz_von_ausgew->text(), QStringLiteral("3  von 5 ausgewählt"));
        fenster_bild(f, QStringLiteral("daten_bio_planetentypen.png"));
    }

    // The numbers of the species list as the list shows them on a German and an English system:
    // the limits (temperature, gravity, pressure) without group separators, also the defaults
    // 9999; the distance and the value with them. The pictures at the setting 16 in the light
    // and the dark scheme.
    void bio_liste_zahlen_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<QStringList>("gemessen");
        QTest::addColumn<QStringList>("vorgaben");
        // Columns 3, 4, then 8 to 13.
        QTest::newRow("deutsch") << QLocale(QLocale::German, QLocale::Germany) << false
                                 << QStringList{"2.500", "1.500.000", "170", "2704", "0,045", "1,5", "1234,568", "2500,5"}
                                 << QStringList{"", "0", "0", "9999", "0,0", "9999,0", "0", "9999"};
        QTest::newRow("englisch") << QLocale(QLocale::English, QLocale::UnitedStates) << true
                                  << QStringList{"2,500", "1,500,000", "170", "2704", "0.045", "1.5", "1234.568", "2500.5"}
                                  << QStringList{"", "0", "0", "9999", "0.0", "9999.0", "0", "9999"};
    }
    void bio_liste_zahlen()
    {
        QFETCH(QLocale, sprache);
        QFETCH(bool, dunkel);
        QFETCH(QStringList, gemessen);
        QFETCH(QStringList, vorgaben);
        zentrale_variablen_festlegungen::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(40, 40, 40) : farbe_rgb(239, 239, 239),
                                                              dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(0, 0, 0));
        zentrale_variablen_festlegungen::k_font_size = 16;
        auto art = std::make_shared<ed_bio_daten>();
        art->id = 12001;
        art->e_lokale_bezeichnung = QStringLiteral("Stratum Tectonicas");
        art->m_wert = 1500000;
        art->w_anzahl = 2500;
        art->d_min_temp = 170;
        art->d_max_temp = 2704;
        art->d_min_g = 0.045;
        art->d_max_g = 1.5;
        art->d_min_p = 1234.5678;
        art->d_max_p = 2500.5;
        auto neu = std::make_shared<ed_bio_daten>();
        neu->id = 12002;
        neu->e_lokale_bezeichnung = QStringLiteral("Neue Art");
        zentrale_variablen_festlegungen::cl_liste_aller_gef_bios = {art, neu};
        const QLocale vorher;
        QLocale::setDefault(sprache);
        Haupt_fenster f;
        QLocale::setDefault(vorher);
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QAbstractItemModel* m = seite->lb_anz_bio_daten->model();
        const auto zeile = [m](int z) {
            QStringList texte;
            for (int spalte : {3, 4, 8, 9, 10, 11, 12, 13})
                texte.append(m->index(z, spalte).data().toString());
            return texte;
        };
        QCOMPARE(zeile(0), gemessen);
        QCOMPARE(zeile(1), vorgaben);
        // The picture shows the number columns at the list's right end.
        seite->lb_anz_bio_daten->horizontalScrollBar()->setValue(seite->lb_anz_bio_daten->horizontalScrollBar()->maximum());
        fenster_bild(f, QStringLiteral("daten_bio_zahlen_16_%1.png").arg(QTest::currentDataTag()));
    }

    // The genus rows below the species show no entry: a click on the first empties the form as
    // no choice does (the key fields free again), a click on a later one leaves the species shown.
    void bio_gattung_gewaehlt_data()
    {
        QTest::addColumn<int>("gattung");
        QTest::addColumn<bool>("geleert");
        QTest::newRow("erste Gattung") << 0 << true;
        QTest::newRow("zweite Gattung") << 1 << false;
    }
    void bio_gattung_gewaehlt()
    {
        QFETCH(int, gattung);
        QFETCH(bool, geleert);
        QFile referenz(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"));
        QVERIFY(referenz.open(QIODevice::ReadOnly));
        Bio_referenz::import_zusatzdaten(QString::fromUtf8(referenz.readAll()));
        QVERIFY(zentrale_variablen_festlegungen::cl_bio_entf.size() >= 2);
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbearbeitung();
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* liste = seite->lb_anz_bio_daten;
        const auto klick = [liste](int zeile) {
            liste->scrollTo(liste->model()->index(zeile, 1));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(zeile, 1)).center());
        };
        const QString art = zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.at(0)->e_lokale_bezeichnung;
        klick(0);
        QCOMPARE(seite->tf_lokaler_name->text(), art);
        QVERIFY(!seite->tf_interne_id->isEnabled());
        const int genus_zeile = int(zentrale_variablen_festlegungen::cl_liste_aller_gef_bios.size()) + 1 + gattung;
        klick(genus_zeile);
        QCOMPARE(seite->w_gewaehlte_bio_eingabe, Bio_referenz::k_tag_erster_genus + gattung);
        QCOMPARE(seite->tf_lokaler_name->text().isEmpty(), geleert);
        QCOMPARE(seite->tf_interne_id->isEnabled(), geleert);
        QCOMPARE(seite->tf_fdev_name->isEnabled(), geleert);
        QCOMPARE(seite->tf_min_tem->text().isEmpty(), geleert);
    }

    // The two buttons that read the journals again take the font-size setting: at 16 when the
    // window opens; "Bestehende Daten ergänzen" takes it again when pressed, so a setting changed
    // since then shows on it.
    void neuaufbau_knoepfe_schrift()
    {
        korvane_test::AufzeichnendeDienste dienste;
        TestOrdner daten;
        Datei_ein_und_ausgabe::daten_pfad = daten.schreibe(QStringLiteral("VYK_Daten.txt"), "VRS:157\r\n");
        Datei_ein_und_ausgabe::sternen_systeme_pfad = daten.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "STS:Sol\r\n");
        zentrale_variablen_festlegungen::k_font_size = 16;
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbearbeitung();
        QCOMPARE(seite->pb_besthende_daten_ergänzen->font().pointSize(), 16);
        QCOMPARE(seite->pb_bio_daten_ergänzen->font().pointSize(), 16);
        QCOMPARE(seite->pb_daten_neu_einlesen->font().pointSize(), 16);
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        seite->tp_datenbearbeitung_pp->setCurrentIndex(1);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fenster_bild(f, QStringLiteral("daten_allgemein_16.png"));
        zentrale_variablen_festlegungen::k_font_size = 12;
        QTest::mouseClick(seite->pb_besthende_daten_ergänzen, Qt::LeftButton);
        // The rebuild's timer starts once the copies before it are made beside the window.
        QVERIFY(Datei_ein_und_ausgabe::kopien_abwarten());
        f.timer_datiere_datenbank_auf->stop();
        QVERIFY(!seite->pb_besthende_daten_ergänzen->isEnabled());
        QCOMPARE(seite->pb_besthende_daten_ergänzen->font().pointSize(), 12);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // Wider than 1018 pixels the species list shares its room among the atmosphere, planet and
    // volcanism columns; up to 1018 they keep 63 pixels and the list scrolls.
    void bio_liste_spalten_data()
    {
        QTest::addColumn<int>("listen_breite");
        QTest::addColumn<bool>("geteilt");
        QTest::newRow("kleinstes Fenster") << 353 << false;
        QTest::newRow("1018") << 1018 << false;
        QTest::newRow("1019") << 1019 << true;
    }
    void bio_liste_spalten()
    {
        QFETCH(int, listen_breite);
        QFETCH(bool, geteilt);
        Haupt_fenster f;
        listen_feld* liste = f.seite_daten()->datenbearbeitung()->lb_anz_bio_daten;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QSize rand = f.size() - f.inhalt()->size();
        f.resize(QSize(970 + listen_breite - 353, 590) + rand);
        QTRY_COMPARE(f.inhalt()->width(), 970 + listen_breite - 353);
        QTRY_COMPARE(liste->width(), listen_breite);
        QCOMPARE(liste->breiten_angabe(), geteilt ? QStringLiteral("53,215,160,44,73,,,,44,44,44,44,44,44")
                                                  : QStringLiteral("53,215,160,44,73,63,63,63,44,44,44,44,44,44"));
        if (!geteilt)
            QTRY_COMPARE(liste->header()->sectionSize(5), 63);
    }

    // The viewer through the window: the file chosen in the platform's dialog, a table pressed,
    // columns shown; a file of another kind gives the message and no database.
    void datenbank_betrachter()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QString pfad = ordner.datei(QStringLiteral("daten bank.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bau"));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE \"Event \"\"Log\"\"\" (id INTEGER, zeit TEXT, x TEXT, typ INTEGER, name TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO \"Event \"\"Log\"\"\" VALUES (1, 'a', 'b', 3, 'Scan'), (2, 'c', 'd', 7, 'Docked'), "
                                          "(3, 'e', 'f', 3, 'Scan')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bau"));
        const QString kein = ordner.schreibe(QStringLiteral("notizen.txt"), QByteArray("Keine Datenbank\r\n").repeated(100));

        Haupt_fenster f;
        QCOMPARE(f.seite_daten()->datenbank()->la_datenbank_anzeige->text(), QStringLiteral("Keine Datenbank geöffnet"));
        QVERIFY(f.seite_daten()->datenbank()->la_zeilenzahl->text().isEmpty());
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), pfad);
        f.seite_daten()->datenbank()->pb_opendata_base->click();
        // A file of any type may be a database: no filter.
        QCOMPARE(dienste.aufrufe_von(QStringLiteral("datei_oeffnen_dialog")).last().argumente.at(2).toString(), QString());
        QCOMPARE(f.seite_daten()->datenbank()->la_datenbank_anzeige->text(), QStringLiteral("daten bank.sqlite"));
        QCOMPARE(f.seite_daten()->datenbank()->LB_Database_tables->model()->rowCount(), 1);
        const QModelIndex tabelle = f.seite_daten()->datenbank()->LB_Database_tables->model()->index(0, 0);
        QCOMPARE(tabelle.data().toString(), QStringLiteral("Event \"Log\""));
        f.seite_daten()->datenbank()->cb_table_spalten->setChecked(true);
        emit f.seite_daten()->datenbank()->LB_Database_tables->pressed(tabelle);
        QVERIFY(!f.seite_daten()->datenbank()->cb_table_spalten->isChecked());
        QCOMPARE(f.seite_daten()->datenbank()->la_zeilenzahl->text(), QStringLiteral("3"));
        QCOMPARE(f.seite_daten()->datenbank()->LB_spalten_namen_gew_table->model()->rowCount(), 5);
        f.seite_daten()->datenbank()->cb_table_spalten->setChecked(true);
        f.seite_daten()->datenbank()->cb_gewaehlte_spalten_darstellen->click();
        QCOMPARE(f.seite_daten()->datenbank()->lb_daten_zeilen->model()->columnCount(), 5);
        QCOMPARE(f.seite_daten()->datenbank()->lb_daten_zeilen->model()->rowCount(), 3);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(2);
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fenster_bild(f, QStringLiteral("daten_datenbank.png"));
        f.seite_daten()->datenbank()->pb_ravazi_events_darstellen->click();
        QCOMPARE(f.seite_daten()->datenbank()->lb_daten_zeilen->model()->rowCount(), 2);
        QCOMPARE(f.seite_daten()->datenbank()->lb_daten_zeilen->model()->index(0, 0).data().toString(), QStringLiteral("7"));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), kein);
        f.seite_daten()->datenbank()->pb_opendata_base->click();
        QCOMPARE(f.seite_daten()->datenbank()->LB_Database_tables->model()->rowCount(), 0);
        QCOMPARE(f.seite_daten()->datenbank()->la_datenbank_anzeige->text(), QStringLiteral("Keine Datenbank geöffnet"));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
        QVERIFY(dienste.texte(QStringLiteral("meldung")).at(0).startsWith(
            QStringLiteral("DB Connection Error: Die Datei ist keine lesbare SQLite-Datenbank")));
    }

    // Opens, table choices, shows and closes in any order, each sequence followed by one more open
    // of the first file: the program goes on, every open shows its own rows, the REAL values
    // whole as text, and each failure its message. Steps: "öffne <file>" (a, b, kein, kaputt,
    // leer), "abbrechen" (the dialog cancelled), "wähle <row>", "zeige", "events".
    void datenbank_folgen_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("meldungen");
        const QString kein = QStringLiteral("DB Connection Error: Die Datei ist keine lesbare SQLite-Datenbank (file is not a database – ");
        const QString kaputt = QStringLiteral("DB Connection Error: Die Datei ist keine lesbare SQLite-Datenbank (database disk image is malformed – ");
        const QString leer = QStringLiteral("This database has no tables.");
        QTest::newRow("gezeigt, zweite gut") << QStringList{"öffne a", "wähle 0", "zeige", "öffne b"} << QStringList{};
        QTest::newRow("gezeigt, zweite gut gezeigt")
            << QStringList{"öffne a", "wähle 0", "zeige", "öffne b", "wähle 0", "zeige"} << QStringList{};
        QTest::newRow("nicht gezeigt, zweite gut") << QStringList{"öffne a", "wähle 0", "öffne b", "wähle 0"} << QStringList{};
        QTest::newRow("gezeigt, dieselbe noch einmal")
            << QStringList{"öffne a", "wähle 0", "zeige", "öffne a", "wähle 0", "zeige"} << QStringList{};
        QTest::newRow("gezeigt, zweite keine Datenbank")
            << QStringList{"öffne a", "wähle 0", "zeige", "öffne kein"} << QStringList{kein};
        QTest::newRow("gezeigt, zweite keine Datenbank, gezeigt und gezählt")
            << QStringList{"öffne a", "wähle 0", "zeige", "öffne kein", "zeige", "events"} << QStringList{kein};
        QTest::newRow("gezeigt, zweite beschädigt")
            << QStringList{"öffne a", "wähle 0", "zeige", "öffne kaputt", "wähle 1", "zeige", "wähle 0", "zeige"}
            << QStringList{kaputt};
        QTest::newRow("nicht gezeigt, zweite beschädigt") << QStringList{"öffne a", "wähle 0", "öffne kaputt", "wähle 1"}
                                                          << QStringList{kaputt};
        QTest::newRow("gezeigt, zweite leer") << QStringList{"öffne a", "wähle 0", "zeige", "öffne leer"} << QStringList{leer};
        QTest::newRow("gezeigt, geschlossen") << QStringList{"öffne a", "wähle 0", "zeige", "abbrechen"} << QStringList{};
        QTest::newRow("gezeigt, geschlossen, gezeigt")
            << QStringList{"öffne a", "wähle 0", "zeige", "abbrechen", "zeige", "events", "abbrechen"} << QStringList{};
        QTest::newRow("keine, beschädigt, leer, gut nacheinander")
            << QStringList{"öffne kein", "öffne kaputt", "wähle 0", "zeige", "öffne leer", "öffne b", "wähle 0", "zeige"}
            << QStringList{kein, leer};
    }
    void datenbank_folgen()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, meldungen);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QList<double> a_werte{74.65625, 1234567.5, 0.1};
        const QHash<QString, QString> dateien{
            {QStringLiteral("a"), baue_messwerte(ordner, QStringLiteral("a.sqlite"), a_werte)},
            {QStringLiteral("b"), baue_messwerte(ordner, QStringLiteral("b.sqlite"), {2.5, 7.75})},
            {QStringLiteral("kein"), ordner.schreibe(QStringLiteral("notizen.txt"), QByteArray("Keine Datenbank\r\n").repeated(100))},
            {QStringLiteral("kaputt"), baue_beschaedigte_datenbank(ordner, QStringLiteral("kaputt.sqlite"))},
            {QStringLiteral("leer"), ordner.schreibe(QStringLiteral("leer.sqlite"), QByteArray())},
        };
        for (const QString& pfad : dateien)
            QVERIFY(!pfad.isEmpty());

        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbank();
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(2);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto klick = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
        const auto tue = [&](const QString& schritt) {
            const QString was = schritt.section(u' ', 0, 0);
            const QString wert = schritt.section(u' ', 1);
            if (was == u"öffne" || was == u"abbrechen") {
                if (was == u"öffne")
                    dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), dateien.value(wert));
                klick(seite->pb_opendata_base);
            } else if (was == u"wähle") {
                listen_feld* tabellen = seite->LB_Database_tables;
                const QModelIndex zeile = tabellen->model()->index(wert.toInt(), 0);
                QVERIFY2(zeile.isValid(), qPrintable(schritt));
                QTest::mouseClick(tabellen->viewport(), Qt::LeftButton, {}, tabellen->visualRect(zeile).center());
            } else if (was == u"zeige") {
                if (!seite->cb_table_spalten->isChecked())
                    klick(seite->cb_table_spalten);
                klick(seite->cb_gewaehlte_spalten_darstellen);
            } else {
                QCOMPARE(was, QStringLiteral("events"));
                klick(seite->pb_ravazi_events_darstellen);
            }
            QCoreApplication::processEvents();
        };
        for (const QString& schritt : std::as_const(schritte)) {
            tue(schritt);
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList gezeigt = dienste.texte(QStringLiteral("meldung"));
        QCOMPARE(gezeigt.size(), meldungen.size());
        for (qsizetype i = 0; i < meldungen.size(); ++i)
            QVERIFY2(gezeigt.at(i).startsWith(meldungen.at(i)), qPrintable(gezeigt.at(i)));

        // One more open of the first file: its rows, whole.
        for (const QString& schritt : {QStringLiteral("öffne a"), QStringLiteral("wähle 0"), QStringLiteral("zeige")}) {
            tue(schritt);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), meldungen.size());
        QCOMPARE(seite->la_datenbank_anzeige->text(), QStringLiteral("a.sqlite"));
        QCOMPARE(seite->la_zeilenzahl->text(), QStringLiteral("3"));
        const QAbstractItemModel* zeilen = seite->lb_daten_zeilen->model();
        QCOMPARE(zeilen->columnCount(), 3);
        QCOMPARE(zeilen->headerData(2, Qt::Horizontal).toString(), QStringLiteral("wert"));
        // As the list draws them, in columns wide enough for every text.
        for (int s = 1; s <= 2; ++s)
            seite->lb_daten_zeilen->setColumnWidth(s, 300);
        QStringList texte;
        for (int z = 0; z < zeilen->rowCount(); ++z)
            texte << gezeigter_zellen_text(seite->lb_daten_zeilen, zeilen->index(z, 1)) + u' '
                         + gezeigter_zellen_text(seite->lb_daten_zeilen, zeilen->index(z, 2));
        QCOMPARE(texte, (QStringList{"a.sqlite0 74.65625", "a.sqlite1 1234567.5", "a.sqlite2 0.1"}));
    }

    // A table of 3 rows chosen, then "Wähle Datenbank" again: a file refused leaves no database
    // open and no row count beside it; a damaged file opens, and its table that cannot be read
    // leaves no count either, where the count of the table chosen before stood. A cancelled
    // dialog keeps the count as it keeps the row list's columns.
    void datenbank_zeilenzahl_nach_abgelehnter_datei_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("tabelle"); // pressed after the open; -1 none
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("anzeige");
        QTest::newRow("keine Datenbank") << "kein" << -1 << "" << "Keine Datenbank geöffnet";
        QTest::newRow("beschädigte Tabelle") << "kaputt" << 1 << "" << "kaputt.sqlite";
        QTest::newRow("abgebrochen") << "" << -1 << "3" << "";
    }
    void datenbank_zeilenzahl_nach_abgelehnter_datei()
    {
        QFETCH(QString, datei);
        QFETCH(int, tabelle);
        QFETCH(QString, zahl);
        QFETCH(QString, anzeige);
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QHash<QString, QString> dateien{
            {QStringLiteral("a"), baue_messwerte(ordner, QStringLiteral("a.sqlite"), {74.65625, 1234567.5, 0.1})},
            {QStringLiteral("kein"), ordner.schreibe(QStringLiteral("notizen.txt"), QByteArray("Keine Datenbank\r\n").repeated(100))},
            {QStringLiteral("kaputt"), baue_beschaedigte_datenbank(ordner, QStringLiteral("kaputt.sqlite"))},
        };
        for (const QString& pfad : dateien)
            QVERIFY(!pfad.isEmpty());
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbank();
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(2);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* tabellen = seite->LB_Database_tables;
        const auto waehle = [tabellen](int zeile) {
            const QModelIndex i = tabellen->model()->index(zeile, 0);
            QVERIFY(i.isValid());
            QTest::mouseClick(tabellen->viewport(), Qt::LeftButton, {}, tabellen->visualRect(i).center());
        };
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), dateien.value(QStringLiteral("a")));
        QTest::mouseClick(seite->pb_opendata_base, Qt::LeftButton);
        waehle(0);
        QCOMPARE(seite->la_zeilenzahl->text(), QStringLiteral("3"));

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), dateien.value(datei));
        QTest::mouseClick(seite->pb_opendata_base, Qt::LeftButton);
        if (tabelle >= 0)
            waehle(tabelle);
        QCOMPARE(seite->la_datenbank_anzeige->text(), anzeige);
        QCOMPARE(seite->la_zeilenzahl->text(), zahl);
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), datei.isEmpty() ? 0 : 1);
        QVERIFY(dienste.texte(QStringLiteral("meldung")).value(0).startsWith(datei.isEmpty() ? QString() : QStringLiteral("DB Connection Error: ")));
    }

    // The database page with a table of many wide columns: the row list heads "Table Inhalt"
    // until rows are shown, then scrolls sideways instead of cutting every column to a few
    // letters; the chosen rows of the table list and the row list are blue with white text and
    // stay chosen on a Ctrl+click; the open button pressed again and its dialog cancelled leaves
    // the row list's columns and headings (without rows) and the row count.
    void datenbank_seite_listen()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QString pfad = ordner.datei(QStringLiteral("breit.sqlite"));
        constexpr int k_spalten = 24;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bau"));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QStringList spalten;
            QStringList werte;
            for (int i = 0; i < k_spalten; ++i) {
                spalten << QStringLiteral("spalte_mit_langem_namen_%1 TEXT").arg(i);
                werte << QStringLiteral("'Wert %1 einer Zeile'").arg(i);
            }
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE breit (%1)").arg(spalten.join(u','))));
            for (int z = 0; z < 4; ++z)
                QVERIFY(q.exec(QStringLiteral("INSERT INTO breit VALUES (%1)").arg(werte.join(u','))));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bau"));

        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbank();
        f.seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(2);
        f.tp_main_tab_pp->setCurrentIndex(5);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        listen_feld* zeilen = seite->lb_daten_zeilen;
        QCOMPARE(zeilen->model()->columnCount(), 1);
        QCOMPARE(zeilen->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Table Inhalt"));
        QVERIFY(!zeilen->header()->isHidden());

        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), pfad);
        seite->pb_opendata_base->click();
        listen_feld* tabellen = seite->LB_Database_tables;
        QTest::mouseClick(tabellen->viewport(), Qt::LeftButton, {}, tabellen->visualRect(tabellen->model()->index(0, 0)).center());
        QCOMPARE(seite->la_zeilenzahl->text(), QStringLiteral("4"));
        // Before rows are shown the heading stays.
        QCOMPARE(zeilen->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Table Inhalt"));
        seite->cb_table_spalten->setChecked(true);
        seite->cb_gewaehlte_spalten_darstellen->click();
        QCoreApplication::processEvents();
        QCOMPARE(zeilen->model()->columnCount(), k_spalten);
        QCOMPARE(zeilen->model()->rowCount(), 4);
        // Every column as wide as its heading needs; the rest is reached by scrolling.
        const QFontMetrics mass(zeilen->header()->font());
        for (int s = 0; s < k_spalten; ++s)
            QVERIFY2(zeilen->columnWidth(s) >= mass.horizontalAdvance(zeilen->model()->headerData(s, Qt::Horizontal).toString()),
                     qPrintable(QString::number(s)));
        QVERIFY(zeilen->horizontalScrollBar()->isVisible());
        QVERIFY(zeilen->horizontalScrollBar()->maximum() > 0);

        // The chosen rows stay chosen on a Ctrl+click, and show blue with white text.
        QTest::mouseClick(zeilen->viewport(), Qt::LeftButton, {}, zeilen->visualRect(zeilen->model()->index(1, 0)).center());
        for (listen_feld* l : {tabellen, zeilen}) {
            const int zeile = l == tabellen ? 0 : 1;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualRect(l->model()->index(zeile, 0)).center());
            QCOMPARE(l->selectionModel()->selectedRows().size(), 1);
            QCOMPARE(l->selectionModel()->selectedRows().at(0).row(), zeile);
            l->clearFocus();
            QCoreApplication::processEvents();
            const QRect r = l->visualRect(l->model()->index(zeile, 0));
            const QImage bild = l->viewport()->grab().toImage();
            QCOMPARE(bild.pixelColor(r.right() - 2, r.center().y()), QColor(0, 0, 255));
        }
        fenster_bild(f, QStringLiteral("daten_datenbank_breit.png"));

        // Open again and cancel: no database, the row list without rows but with its columns,
        // the count as it was.
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), QString());
        seite->pb_opendata_base->click();
        QVERIFY(seite->la_datenbank_anzeige->text().isEmpty());
        QCOMPARE(tabellen->model()->rowCount(), 0);
        QCOMPARE(zeilen->model()->rowCount(), 0);
        QCOMPARE(zeilen->model()->columnCount(), k_spalten);
        QCOMPARE(zeilen->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("spalte_mit_langem_namen_3"));
        QCOMPARE(seite->la_zeilenzahl->text(), QStringLiteral("4"));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }

    // Each list whose chosen row the user cannot take away, as the main window builds it: a
    // Ctrl+click on its only chosen row keeps it.
    void auswahl_bleibt_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"lb_wp_planeten", "LB_Database_tables", "lb_daten_zeilen", "lb_anz_bio_daten"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void auswahl_bleibt()
    {
        QFETCH(QString, name);
        Haupt_fenster f;
        auto* liste = f.findChild<listen_feld*>(name);
        QVERIFY(liste);
        QVERIFY(liste->auswahl_erforderlich());
        // Two columns: the waypoint list's first column ticks boxes instead of choosing.
        QStandardItemModel modell(0, 2);
        for (const char* text : {"eins", "zwei"})
            modell.appendRow({new QStandardItem(QString::fromLatin1(text)), new QStandardItem(QStringLiteral("x"))});
        liste->setModel(&modell);
        liste->resize(200, 150);
        liste->setParent(nullptr);
        liste->show();
        QVERIFY(QTest::qWaitForWindowExposed(liste));
        const auto klick = [liste](int zeile, Qt::KeyboardModifiers tasten) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, liste->visualRect(liste->model()->index(zeile, 1)).center());
        };
        klick(1, {});
        QCOMPARE(liste->selectionModel()->selectedRows().size(), 1);
        klick(1, Qt::ControlModifier);
        QCOMPARE(liste->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(liste->selectionModel()->selectedRows().at(0).row(), 1);
        liste->setModel(nullptr);
        delete liste;
    }

    // The row count stands as a plain number, without group separators, in any locale.
    void datenbank_zeilenzahl_ohne_trenner()
    {
        AufzeichnendeDienste dienste;
        TestOrdner ordner;
        const QString pfad = ordner.datei(QStringLiteral("gross.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bau"));
            db.setDatabaseName(pfad);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE ev (id INTEGER)")));
            QVERIFY(q.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 12345) "
                                          "INSERT INTO ev SELECT x FROM n")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bau"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Haupt_fenster f;
        auto* seite = f.seite_daten()->datenbank();
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), pfad);
        seite->pb_opendata_base->click();
        emit seite->LB_Database_tables->pressed(seite->LB_Database_tables->model()->index(0, 0));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(seite->la_zeilenzahl->text(), QStringLiteral("12345"));
    }

    // The commander data tab: the labels' texts, the cargo editor offered for a commander with
    // a carrier, its headings not cut off.
    void cmdr_daten_und_fc_ladung()
    {
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->e_fid = QStringLiteral("F1");
        c->e_position = QStringLiteral("Shinrarta Dezhra / Jameson Memorial");
        c->e_fc_status = QStringLiteral("{ event:CarrierStats }");
        c->e_squadron = QStringLiteral("Fuel Rats");
        c->cl_fc_daten->e_cargo = {QStringLiteral("gold:30"), QStringLiteral("tritium:1200")};
        Event_auswertung::cl_cmdrs = {c};
        Haupt_fenster f;
        QVERIFY(f.seite_cmdr_daten()->tl_cmdr_pos->text().isEmpty());
        QCOMPARE(f.seite_cmdr_daten()->tl_fc_pos->text(), QStringLiteral("n. a."));
        f.seite_cmdr_daten()->pu_cmdr_for_data_ausw->clear();
        f.seite_cmdr_daten()->pu_cmdr_for_data_ausw->addItem(QStringLiteral("keiner gew."));
        f.seite_cmdr_daten()->pu_cmdr_for_data_ausw->addItem(c->name, c->e_fid);
        f.seite_cmdr_daten()->pu_cmdr_for_data_ausw->setCurrentIndex(1);
        QCOMPARE(f.seite_cmdr_daten()->tl_cmdr_pos->text(), c->e_position);
        QCOMPARE(f.seite_cmdr_daten()->tl_squadron->text(), QStringLiteral("Fuel Rats"));
        QCOMPARE(f.seite_cmdr_daten()->tl_power->text(), QStringLiteral("n. a."));
        const int fcl = f.seite_cmdr_daten()->pu_cmdr_daten_ausw->findData(QStringLiteral("FCL"));
        QVERIFY(fcl > 0);
        f.seite_cmdr_daten()->pu_cmdr_daten_ausw->setCurrentIndex(fcl);
        QCOMPARE(f.seite_cmdr_daten()->pp_umschaltung_fc_beladung->currentIndex(), 1);
        auto* editor = f.findChild<fc_ladungs_editor_seite*>();
        QVERIFY(editor);
        QCOMPARE(editor->lb_fc_ladungs_daten->model()->rowCount(), 2);
        f.tp_main_tab_pp->setCurrentIndex(3);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QHeaderView* kopf = editor->lb_fc_ladungs_daten->horizontalHeader();
        for (int spalte = 0; spalte < 3; ++spalte)
            QVERIFY2(kopf->sectionSize(spalte) >= kopf->sectionSizeHint(spalte), qPrintable(QString::number(spalte)));
        QVERIFY(editor->Label60->isVisible());
        fenster_bild(f, QStringLiteral("cmdr_fc_ladung.png"));

        // "keiner gew.": positions emptied, squadron kept.
        f.seite_cmdr_daten()->pu_cmdr_for_data_ausw->setCurrentIndex(0);
        QVERIFY(f.seite_cmdr_daten()->tl_cmdr_pos->text().isEmpty());
        QCOMPARE(f.seite_cmdr_daten()->tl_squadron->text(), QStringLiteral("Fuel Rats"));
        QCOMPARE(f.seite_cmdr_daten()->pp_umschaltung_fc_beladung->currentIndex(), 0);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_haupt_fenster_daten test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_haupt_fenster_daten.moc"
