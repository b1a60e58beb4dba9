/*
 * Each test drives the running application's own objects and compares what comes back: menu items
 * are looked up by name and triggered, link strings are decoded, pictures and sounds are fetched
 * twice. The menu tests share the single menu bar and the table of window handlers, so one test
 * replaces handlers with recorders and the cleanup after every test sets the table again. Two
 * tests are fed by the data functions of the same name with the suffix _data. The application
 * object is created first in main, because widgets and pixmaps need it.
 */
#include "support/test_umgebung.h"
#include "ui/app/about_window.h"
#include "ui/app/daten_link.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/main_menu_bar.h"
#include "ui/app/medien.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QSoundEffect>
#include <QTimer>
#include <QtTest>

using namespace korvane_test;

// The menu bar's items and their wiring, the data-link decoder of the route planner, and the
// built-in pictures and sounds.
class tst_menue_und_medien : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test and data row, also after a failed one, so no main window
    // or recording handler reaches the next test.
    void cleanup()
    {
        // Deleting a null pointer does nothing, so tests that opened no main window pass through
        // here too.
        delete fenster_zugang::haupt_fenster_wenn_offen();
        // The recording handlers hold a reference to a list local to their test; they must not run
        // once that test has returned.
        fenster_zugang::setze_platzhalter();
    }

    void eintraege_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kuerzel");
        // The name serves both as row label and as lookup key. The text goes through UTF-8 because
        // the About label holds a character beyond ASCII.
        const auto zeile = [](const char* name, const char* text, const char* kuerzel) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << QString::fromLatin1(kuerzel);
        };
        zeile("FileQuit", "&Quit", "Ctrl+Q");
        zeile("About", "\u00DCberKorvane", "Ctrl+I");
        zeile("EditUndo", "&Undo", "Ctrl+Z");
        zeile("EditCut", "Cu&t", "Ctrl+X");
        zeile("EditCopy", "&Copy", "Ctrl+C");
        zeile("EditPaste", "&Paste", "Ctrl+V");
        // The empty third column demands an item without a shortcut, since an empty string gives
        // an empty key sequence.
        zeile("EditClear", "&Delete", "");
        zeile("EditSelectAll", "Select &All", "Ctrl+A");
        zeile("editeinstellungen", "Einstellungen", "Ctrl+E");
        zeile("editmen_fensterpos_edit", "Fensterpositionen editieren", "Ctrl+L");
        zeile("FensterKolonisation", "Kolonisationsfenster", "Ctrl+K");
        zeile("FensterFraktionenfenster", "Fraktionenfenster", "Ctrl+T");
    }

    void eintraege()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, kuerzel);
        // The pointer is checked before use; a failed check leaves the function, so a missing name
        // is reported instead of crashing.
        QAction* a = MainMenuBar::instanz()->eintrag(name);
        QVERIFY2(a, qPrintable(name));
        // The text is compared with its ampersand, which marks the mnemonic letter.
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), QKeySequence(kuerzel));
        QVERIFY(a->isVisible() && a->isEnabled());
    }

    // Each of the program's own items runs the application's handler of its name, which opens
    // its window (or ends the program).
    void eigene_eintraege_sind_verdrahtet()
    {
        QStringList aufgerufen;
        auto& z = fenster_zugang::eintraege();
        // Builds a handler that only notes its word, so triggering an item opens no window and
        // does not end the test run.
        const auto merke = [&aufgerufen](const char* was) { return [&aufgerufen, was] { aufgerufen << QString::fromLatin1(was); }; };
        z.beende_programm = merke("ende");
        z.zeige_einstellungen = merke("einstellungen");
        z.zeige_fensterdaten_modal = merke("fensterdaten");
        z.zeige_kolonisation = merke("kolonisation");
        z.zeige_fraktionen = merke("fraktionen");

        MainMenuBar* m = MainMenuBar::instanz();
        for (const char* name : {"FileQuit", "editeinstellungen", "editmen_fensterpos_edit", "FensterKolonisation",
                                 "FensterFraktionenfenster"})
            m->eintrag(QString::fromLatin1(name))->trigger();
        // The whole list is compared, so a swapped, missing or doubled call fails as well.
        QCOMPARE(aufgerufen, (QStringList{QStringLiteral("ende"), QStringLiteral("einstellungen"),
                                          QStringLiteral("fensterdaten"), QStringLiteral("kolonisation"),
                                          QStringLiteral("fraktionen")}));

        // The about item shows the about window modally over the main window and returns when
        // it is closed.
        bool gesehen = false;
        // Queued before the trigger because the modal window blocks there; the timer fires inside
        // its event loop, looks at the window and closes it so that the trigger can return.
        QTimer::singleShot(0, [&gesehen] {
            AboutWindow* w = AboutWindow::wenn_offen();
            gesehen = w && w->isModal() && w->parentWidget() == fenster_zugang::haupt_fenster_wenn_offen();
            if (w)
                w->close();
        });
        m->eintrag(QStringLiteral("About"))->trigger();
        QVERIFY(gesehen);
    }

    void edit_eintraege_erreichen_fokus()
    {
        QWidget fenster;
        auto* feld = new QLineEdit(QStringLiteral("Sol Achenar"), &fenster);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        feld->setFocus();
        // The edit items act on the focused widget, so the test waits until the field really has
        // the focus.
        QTRY_COMPARE(QApplication::focusWidget(), feld);

        MainMenuBar* m = MainMenuBar::instanz();
        m->eintrag(QStringLiteral("EditSelectAll"))->trigger();
        QCOMPARE(feld->selectedText(), QStringLiteral("Sol Achenar"));
        m->eintrag(QStringLiteral("EditCopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Sol Achenar"));
        // Select-all still holds here, so delete empties the field while the clipboard keeps its
        // text.
        m->eintrag(QStringLiteral("EditClear"))->trigger();
        QCOMPARE(feld->text(), QString());
        m->eintrag(QStringLiteral("EditPaste"))->trigger();
        // Pasting twice gives the text doubled; one undo then takes back just the second paste.
        m->eintrag(QStringLiteral("EditPaste"))->trigger();
        QCOMPARE(feld->text(), QStringLiteral("Sol AchenarSol Achenar"));
        m->eintrag(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(feld->text(), QStringLiteral("Sol Achenar"));
    }

    void daten_link_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("ist_download");
        QTest::addColumn<QString>("text");

        // "System Name,Jumps\n" in Base64.
        const QString csv = QStringLiteral("U3lzdGVtIE5hbWUsSnVtcHMK");
        QTest::newRow("CSV-Download") << QStringLiteral("data:text/csv;base64,") + csv << true
                                      << QStringLiteral("System Name,Jumps\n");
        // Line breaks inside the payload are skipped: without them it equals the payload of the
        // first row.
        QTest::newRow("mit Zeilenumbruechen") << QStringLiteral("data:text/csv;base64,U3lzdGVt\r\nIE5hbW\nUsSnVtcHMK")
                                              << true << QStringLiteral("System Name,Jumps\n");
        // QUJD gives ABC and REVG gives DEF; the second comma is dropped, not taken as a
        // separator.
        QTest::newRow("Komma in der Nutzlast: alles nach dem ersten")
            << QStringLiteral("data:text/csv;base64,QUJD,REVG") << true << QStringLiteral("ABCDEF");
        // Percent codes are resolved first, to a line break and two padding signs; w6Rw then gives
        // the bytes C3 A4 70, read as UTF-8 into two characters.
        QTest::newRow("prozentkodiert") << QStringLiteral("data:text/csv;base64,w6Rw%0A%3D%3D") << true
                                        << QString::fromUtf8("\u00E4p");
        QTest::newRow("Grossbuchstaben") << QStringLiteral("DATA:text/csv;BASE64,") + csv << true
                                         << QStringLiteral("System Name,Jumps\n");
        // An empty payload is still a download: the result is present and holds an empty text,
        // unlike the rows below, which give no result.
        QTest::newRow("leere Nutzlast") << QStringLiteral("data:text/csv;base64,") << true << QString();
        QTest::newRow("ohne Komma") << QStringLiteral("data:text/csv;base64") << false << QString();
        QTest::newRow("ohne base64") << QStringLiteral("data:text/csv,a,b") << false << QString();
        QTest::newRow("gewoehnliche Seite mit att") << QStringLiteral("https://spansh.co.uk/route?pattern=Sol,att")
                                                    << false << QString();
    }

    void daten_link()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, ist_download);
        QFETCH(QString, text);
        const std::optional<QString> ergebnis = daten_link::inhalt(adresse);
        // A failed comparison returns here, so the result is dereferenced only when it holds a
        // value.
        QCOMPARE(ergebnis.has_value(), ist_download);
        if (ist_download)
            QCOMPARE(*ergebnis, text);
    }

    void bilder_einmal_geladen()
    {
        const QList<QPixmap (*)()> zugaenge{&_x_Fragezeichen24x24::Fragezeichen24x24,
                                           &_x_fragezeichen_gelb::fragezeichen_gelb,
                                           &_x_pendrel128x128::pendrel128x128, &_x_korvane::korvane};
        // Paired with the functions above by position; both lists must keep the same length and
        // order.
        const QList<QSize> groessen{QSize(24, 24), QSize(24, 24), QSize(128, 128), QSize(128, 128)};
        for (qsizetype i = 0; i < zugaenge.size(); ++i) {
            const QPixmap erstes = zugaenge[i]();
            QCOMPARE(erstes.size(), groessen[i]);
            // The same picture object, shared rather than read again.
            QCOMPARE(zugaenge[i]().cacheKey(), erstes.cacheKey());
        }
    }

    void toene_nach_index()
    {
        for (qint64 i = 0; i <= 5; ++i) {
            QSoundEffect* ton = korvane_medien::ton_zu_index(i);
            QVERIFY2(ton, qPrintable(QString::number(i)));
            // A second request must give the same object, not a new player.
            QCOMPARE(korvane_medien::ton_zu_index(i), ton);
            // The file is a sound the player can read.
            QTRY_COMPARE(ton->status(), QSoundEffect::Ready);
        }
        // Indexes just above and below the range give null, so callers have to check the pointer.
        QCOMPARE(korvane_medien::ton_zu_index(6), nullptr);
        QCOMPARE(korvane_medien::ton_zu_index(-2), nullptr);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_menue_und_medien test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menue_und_medien.moc"
