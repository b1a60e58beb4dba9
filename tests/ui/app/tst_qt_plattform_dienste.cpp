// The platform services done with Qt, as far as a test sees them without a person: the notice
// with "Weiter" is a modal box without a parent window, with the message, the explanation when
// there is one, the icon of its kind and one button, which closes it. The caution dialog's cancel
// button answers Escape and the close box; the file and folder dialogs show their prompt,
// captions and file types.

#include "bgs/tick_liste.h"
#include "core/dateityp.h"
#include "core/gel_item.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "store/datei_ein_und_ausgabe.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/bei_dialog.h"
#include "ui/app/qt_plattform_dienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using korvane_test::bei_dialog;

namespace {

// Holds copies of what the handler read while the box was up, since the checks run only after the
// call has returned and the box is closed. The defaults describe a box that never came: gefunden
// stays false and the first check after the call fails.
struct gesehene_box {
    bool gefunden = false;
    QString text;
    QString erklaerung;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    bool ohne_eltern = false;
    bool modal = false;
    QStringList knoepfe;
};

// Empty when the variable is not set; the callers then skip the picture, so a normal run writes no
// images.
QString bild_ordner() { return qEnvironmentVariable("KORVANE_BILDER_ORDNER"); }

}

// The dialog calls block until the dialog closes, so each test arms its handler before the call.
// The handler runs inside the dialog's own event loop, notes what it sees and closes the dialog;
// the checks on the notes follow once the call has returned. A QVERIFY inside a handler leaves
// only the handler, not the test function, so results must still be checked outside it.
class tst_qt_plattform_dienste : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot once, before the first test function.
    void initTestCase() { korvane_test::init_test_umgebung(); }

    // QtTest calls the slot with the suffix _data first and then runs the function of the same
    // name once for every row. QFETCH finds a value by column name and type, so both must agree
    // with addColumn.
    void hinweis_weiter_data()
    {
        // The enum values travel as int and are cast back at the call, which spares registering
        // them as meta types.
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("erklaerung");
        QTest::addColumn<int>("symbol");
        QTest::newRow("Warnung mit Erklärung") << int(plattform_dienste::hinweis_art::warnung)
                                               << QStringLiteral("Im Programmordner nachsehen.") << int(QMessageBox::Warning);
        // A null QString stands for no explanation. It compares equal to the empty informativeText
        // of the box, so the same QCOMPARE serves both rows.
        QTest::newRow("Notiz ohne Erklärung") << int(plattform_dienste::hinweis_art::notiz) << QString()
                                              << int(QMessageBox::Information);
    }
    void hinweis_weiter()
    {
        QFETCH(int, art);
        QFETCH(QString, erklaerung);
        QFETCH(int, symbol);
        qt_plattform_dienste plattform;
        // Captured by reference in the handler, so it has to be declared before the timer and
        // outlive the blocking call.
        gesehene_box gesehen;
        // Looks at the box once it is up and presses its one button; should no box come, the
        // safety closes whatever waits, so that the test cannot hang.
        QTimer::singleShot(0, this, [&gesehen] {
            // The zero timer fires on the first turn of the event loop, which is the one the box
            // starts. It looks only once: if another widget or none is modal, gefunden stays false
            // and the box is left to the safety timer.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The values are assigned by position, so their order must follow the fields of
            // gesehene_box: true goes to gefunden and the last empty braces to knoepfe, which the
            // loop then fills.
            gesehen = {true,          box->text(), box->informativeText(), box->icon(), box->parentWidget() == nullptr,
                       box->isModal(), {}};
            for (QAbstractButton* k : box->buttons())
                gesehen.knoepfe.append(k->text());
            if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
                box->grab().save(ordner + QStringLiteral("/hinweis_weiter_%1.png").arg(int(box->icon())));
            // Clicking ends the box and lets hinweis_weiter return. The check for an empty list
            // comes first because constFirst must not be called on one.
            if (!box->buttons().isEmpty())
                box->buttons().constFirst()->click();
        });
        // A local timer: when the test function ends within the ten seconds, it is destroyed and
        // never fires. It closes whichever widget is modal, also one that is not a QMessageBox.
        QTimer sicherung;
        sicherung.setSingleShot(true);
        connect(&sicherung, &QTimer::timeout, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        sicherung.start(10000);
        // The line break is deliberately a carriage return plus line feed, as the box has to hand
        // back exactly the text it was given.
        const QString meldung = QStringLiteral("Erste Zeile\r\nZweite Zeile");
        plattform.hinweis_weiter(meldung, erklaerung, plattform_dienste::hinweis_art(art));
        QVERIFY(gesehen.gefunden);
        QCOMPARE(gesehen.text, meldung);
        QCOMPARE(gesehen.erklaerung, erklaerung);
        QCOMPARE(int(gesehen.symbol), symbol);
        QVERIFY(gesehen.ohne_eltern);
        QVERIFY(gesehen.modal);
        QCOMPARE(gesehen.knoepfe, QStringList{QStringLiteral("Weiter")});
        // A box left open would be the active modal widget for the tests that follow and be taken
        // for their dialog.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A dialog raised while a modal window is open (the positions editor, kept in front of the
    // other windows) belongs to that window, so that the window manager keeps it in front of it:
    // its native window stands for that one. The notice and the caution dialog stay windows of
    // their own, without a parent widget.
    void dialog_gehoert_zum_modalen_fenster_data()
    {
        QTest::addColumn<QString>("dialog");
        // Says whether the dialog is expected without a parent widget. The file dialog is, too;
        // the native window is expected to belong to the modal one in every row, whatever this
        // column says.
        QTest::addColumn<bool>("ohne_eltern");
        QTest::newRow("Hinweis") << QStringLiteral("hinweis_weiter") << true;
        QTest::newRow("Warnung") << QStringLiteral("warn_dialog") << true;
        QTest::newRow("Meldung") << QStringLiteral("meldung") << false;
        QTest::newRow("Frage") << QStringLiteral("frage_ja_nein") << false;
        QTest::newRow("Datei") << QStringLiteral("datei_oeffnen_dialog") << true;
    }
    void dialog_gehoert_zum_modalen_fenster()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, ohne_eltern);
        qt_plattform_dienste plattform;
        // Opened with show, which does not block, so the test can go on and raise the second
        // dialog over it. It is a plain QWidget and no QDialog, so the handler's cast could not
        // close it by mistake.
        QWidget modal(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        modal.setWindowTitle(QStringLiteral("Korvane: Fenstereditor"));
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        // Once exposed, the window has its native handle. Without it the comparison below could
        // match two null pointers.
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        QWindow* steht_fuer = nullptr;
        bool eigenes_fenster = false;
        bool gesehen = false;
        bei_dialog antwort([&](QWidget* d) {
            // The helper window is modal itself, so merely finding a modal widget proves nothing;
            // only a different one counts as the dialog.
            gesehen = d != &modal;
            // Has to be read while the dialog is open. A dialog without a native window gives
            // null, which fails the comparison with the handle of the modal window.
            steht_fuer = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
            eigenes_fenster = d->parentWidget() == nullptr;
            // Ends any kind of dialog without needing to know its buttons. What the calls return
            // is not looked at in this test.
            if (auto* box = qobject_cast<QDialog*>(d))
                box->done(QDialog::Rejected);
        });
        if (dialog == u"hinweis_weiter")
            plattform.hinweis_weiter(QStringLiteral("Der Ordner der Journale fehlt."), QString(), plattform_dienste::hinweis_art::warnung);
        else if (dialog == u"warn_dialog")
            plattform.warn_dialog(QStringLiteral("Der Pfad zu den Logdateien ist nicht gültig."), QString(),
                                  {QStringLiteral("1. Start initialisieren")}, 0, plattform_dienste::k_schliessen_ohne_knopf);
        else if (dialog == u"meldung")
            plattform.meldung(QStringLiteral("Es gibt keine Logfiles im Ordner."));
        else if (dialog == u"frage_ja_nein")
            plattform.frage_ja_nein(QStringLiteral("Weiter?"), false);
        else
            plattform.datei_oeffnen_dialog(QStringLiteral("Route öffnen"), QDir::tempPath(), QStringLiteral(".csv"), QString(),
                                           QString(), QString());
        QVERIFY(gesehen);
        QCOMPARE(steht_fuer, modal.windowHandle());
        QCOMPARE(eigenes_fenster, ohne_eltern);
    }

    // The caution dialog: its cancel button has the cancel role, so Escape and the close box
    // press it; without a cancel button neither does anything and the dialog waits.
    void warn_dialog_abbruch_data()
    {
        // The index of the cancel button in the list of captions, or -1 for none. With 1 the
        // second button is the cancel button, and Escape is expected to return 1 as if that button
        // had been pressed.
        QTest::addColumn<int>("abbruch");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("blieb_offen");
        QTest::newRow("Escape drückt Abbruch") << 1 << QStringLiteral("escape") << 1 << false;
        QTest::newRow("Schließfeld drückt Abbruch") << 1 << QStringLiteral("schliessen") << 1 << false;
        QTest::newRow("Knopf") << 1 << QStringLiteral("knopf0") << 0 << false;
        // The 0 does not come from Escape. The dialog stays open, the handler then clicks the
        // first button to end it, and that button's index is returned; blieb_offen tells this
        // apart from a dialog that closed at once.
        QTest::newRow("ohne Abbruch wirkt Escape nicht") << -1 << QStringLiteral("escape") << 0 << true;
        QTest::newRow("ohne Abbruch wirkt Schließen nicht") << -1 << QStringLiteral("schliessen") << 0 << true;
    }
    void warn_dialog_abbruch()
    {
        QFETCH(int, abbruch);
        QFETCH(QString, weg);
        QFETCH(int, ergebnis);
        QFETCH(bool, blieb_offen);
        qt_plattform_dienste plattform;
        const QStringList knoepfe{QStringLiteral("Neuen Tick übernehmen"), QStringLiteral("Diesen Tick gelöscht lassen")};
        // Buttons are looked up by caption, because the order of box->buttons() need not follow
        // the order in which the captions were given.
        const auto knopf = [&knoepfe](QMessageBox* box, int nr) { return korvane_test::knopf_mit_text(box, knoepfe.at(nr)); };
        bool offen_danach = false;
        QStringList rollen;
        bei_dialog d([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            // Taken before the dialog is answered. Each entry is caption, equals sign and role
            // number: with abbruch 1 the second button gives "Diesen Tick gelöscht lassen=1"
            // (RejectRole), with -1 it gives "=3" (ActionRole).
            for (QAbstractButton* k : box->buttons())
                rollen.append(k->text() + u'=' + QString::number(int(box->buttonRole(k))));
            if (weg == u"escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (weg == u"schliessen")
                box->close();
            else
                knopf(box, 0)->click();
            // Lets pending events run first, so that a close still in progress is not mistaken for
            // a dialog that stayed open.
            QCoreApplication::processEvents();
            offen_danach = box->isVisible();
            // What is left open is answered with its first button.
            if (offen_danach)
                knopf(box, 0)->click();
        });
        // Does not return before the handler has ended. If the dialog ignored Escape and nobody
        // clicked afterwards, the test would wait here.
        QCOMPARE(plattform.warn_dialog(QStringLiteral("Bitte eine Auswahl treffen !"), QStringLiteral("Erklärung"),
                                       knoepfe, 1, abbruch),
                 ergebnis);
        QCOMPARE(offen_danach, blieb_offen);
        // The role follows the abbruch argument and not the position: the same second button is a
        // plain action button when there is no cancel button.
        QVERIFY(rollen.contains(knoepfe.at(1) + u'='
                                + QString::number(int(abbruch == 1 ? QMessageBox::RejectRole : QMessageBox::ActionRole))));
        QVERIFY(rollen.contains(knoepfe.at(0) + u'=' + QString::number(int(QMessageBox::ActionRole))));
    }

    // Closable without a cancel button: only the given buttons are shown, and Escape and the
    // close box close the dialog with the value that says so; a button still gives its index.
    void warn_dialog_schliessbar_ohne_knopf_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("ergebnis");
        // The same constant is passed in as the cancel argument and expected back as the result,
        // so a caller can tell closing from a button, whose index would be 0 or 1 here.
        QTest::newRow("Escape") << QStringLiteral("escape") << int(plattform_dienste::k_schliessen_ohne_knopf);
        QTest::newRow("Schließfeld") << QStringLiteral("schliessen") << int(plattform_dienste::k_schliessen_ohne_knopf);
        QTest::newRow("zweiter Knopf") << QStringLiteral("knopf1") << 1;
    }
    void warn_dialog_schliessbar_ohne_knopf()
    {
        QFETCH(QString, weg);
        QFETCH(int, ergebnis);
        qt_plattform_dienste plattform;
        const QStringList knoepfe{QStringLiteral("1. Start initialisieren"), QStringLiteral("Programm beenden")};
        QStringList sichtbar;
        bool offen_danach = false;
        bei_dialog d([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            // Only visible buttons are collected, so a button that exists in the box but is not
            // shown does not count as one the user sees.
            for (QAbstractButton* k : box->buttons()) {
                if (k->isVisible())
                    sichtbar.append(k->text());
            }
            if (weg == u"escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (weg == u"schliessen")
                box->close();
            else
                QTest::mouseClick(korvane_test::knopf_mit_text(box, knoepfe.at(1)), Qt::LeftButton);
            QCoreApplication::processEvents();
            offen_danach = box->isVisible();
            // Answers a dialog that failed to close, so that the call returns and the check on
            // offen_danach can report it instead of the test hanging.
            if (offen_danach)
                korvane_test::knopf_mit_text(box, knoepfe.at(0))->click();
        });
        QCOMPARE(plattform.warn_dialog(QStringLiteral("Möchtest Du das Programm weiter benutzen, muss ein 1. Start durchgeführt werden"),
                                       QStringLiteral("Erklärung"), knoepfe, 0, plattform_dienste::k_schliessen_ohne_knopf),
                 ergebnis);
        QVERIFY(!offen_danach);
        // The order of the buttons in the box is not part of the test. The expected list is not
        // sorted here, so its captions must already stand in ascending order: "1. Start…" comes
        // before "Programm…".
        sichtbar.sort();
        QCOMPARE(sichtbar, knoepfe);
    }

    // A tick the user once deleted comes again from a source: Escape on the real dialog leaves it
    // deleted, the list unchanged.
    void geloeschter_tick_bleibt_bei_escape()
    {
        // The lists used below are static members shared by the whole process. Leftovers of an
        // earlier test could spoil the final check that c_ticks is empty.
        Grund_funktionen::alle_module_zuruecksetzen();
        Textdaten::definiere_texte();
        // Needs 64 bits. The deleted entry and the incoming tick carry the same value, and this
        // match is what brings up the question.
        constexpr qint64 zeit = 20250310150000;
        auto merker = std::make_shared<gel_item>();
        merker->w_typ = gel_item::k_tick;
        merker->id = zeit;
        zentrale_variablen_festlegungen::cl_gel_items.append(merker);
        auto tick = std::make_shared<ed_tick_ergebnis>();
        tick->w_last_tick = zeit;

        qt_plattform_dienste plattform;
        // The services are reached through a pointer to a local object, so it has to be reset
        // before the object goes out of scope. The reset stands ahead of the comparisons because a
        // failing one leaves the function at once.
        setze_dienste(&plattform);
        QString gesehen;
        bei_dialog d([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                gesehen = box->text() + u'|' + box->informativeText();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        const qint64 ergebnis = Grund_funktionen::sortiere_tick_ein(tick, true);
        setze_dienste(nullptr);
        QCOMPARE(gesehen, QStringLiteral("Bitte eine Auswahl treffen !|Achtung!! Dieser Tick ist schon mal gelöscht worden"));
        // Three traces of the refusal: no position is returned, nothing was inserted, and the note
        // of the deletion is still there, so the same tick would be recognised again.
        QCOMPARE(ergebnis, -1);
        QVERIFY(Event_auswertung::c_ticks.isEmpty());
        QVERIFY(Grund_funktionen::geloeschter_tick_index(zeit) >= 0);
    }

    // The file dialogs as the imports and exports open them: the prompt as a line of text above
    // the files, the captions of the accept and cancel buttons, the file types and the start
    // folder. The save dialog keeps the platform's accept caption, so the name field keeps its
    // room; the event examples' save lists files of any type.
    void datei_dialoge_data()
    {
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("filter");
        // An empty knopf or abbruch means that no exact caption is expected. For the list of
        // types, empty means one single entry that admits every file.
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("abbruch");
        QTest::addColumn<QStringList>("typen");
        QTest::newRow("Fraktionssysteme importieren")
            << false << QStringLiteral("Wähle Datei aus") << QStringLiteral("Wähle eine Datei mit Systemen aus")
            << QStringLiteral(".txt") << QStringLiteral("Datei") << QStringLiteral("Abbruch")
            << QStringList{QStringLiteral("txt-Dateien (*.txt)"), QStringLiteral("Alle Dateien (*)")};
        QTest::newRow("Route importieren") << false << QStringLiteral("Wähle Datei aus") << QStringLiteral("Wähle eine Datei aus")
                                           << QStringLiteral(".csv") << QStringLiteral("Datei") << QStringLiteral("Abbruch")
                                           << QStringList{QStringLiteral("csv-Dateien (*.csv)"), QStringLiteral("Alle Dateien (*)")};
        QTest::newRow("Planetenroute importieren") << false << QStringLiteral("Select Files") << QStringLiteral("Select one file")
                                                   << QString() << QStringLiteral("Select Files") << QStringLiteral("Cancel")
                                                   << QStringList();
        QTest::newRow("Bio-Daten speichern")
            << true << QStringLiteral("Bio-Daten speichern") << QStringLiteral("Die gefundenen Bio-Daten werden als Textfile gespeichert")
            << FileTypeGroup1::Text().erweiterungen << QString() << QString() << QStringList{FileTypeGroup1::Text().filter()};
        QTest::newRow("Eventbeispiele speichern") << true << QStringLiteral("Speichern von Daten")
                                                  << QStringLiteral("Speichern der Eventbeispiele") << QString() << QString()
                                                  << QString() << QStringList();
    }
    void datei_dialoge()
    {
        QFETCH(bool, speichern);
        QFETCH(QString, titel);
        QFETCH(QString, prompt);
        QFETCH(QString, filter);
        QFETCH(QString, knopf);
        QFETCH(QString, abbruch);
        QFETCH(QStringList, typen);
        korvane_test::TestOrdner ordner;
        // An existing file that matches the first extension of the filter, so the dialog lists it:
        // ".csv" gives "a.csv", an empty filter "a.txt", and of several extensions parted by
        // semicolons the first is taken.
        const QString vorhanden = ordner.schreibe(QStringLiteral("a") + (filter.isEmpty() ? QStringLiteral(".txt") : filter.section(u';', 0, 0)), "Sol");
        qt_plattform_dienste plattform;
        struct {
            QString titel, prompt, knopf, abbruch, name;
            QStringList typen;
            bool prompt_oben = false;
            int name_breite = 0;
        } gesehen;
        bei_dialog d([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            gesehen.titel = dialog->windowTitle();
            // The label is found by its object name, which has to stay "prompt". Its lower edge
            // must lie in the top third: in a dialog 480 pixels high, above 160.
            if (auto* zeile = dialog->findChild<QLabel*>(QStringLiteral("prompt"))) {
                gesehen.prompt = zeile->text();
                gesehen.prompt_oben = zeile->isVisible() && zeile->geometry().bottom() < dialog->height() / 3;
            }
            auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(knoepfe);
            // A dialog has either the Open or the Save button; button() returns null for the other
            // one.
            gesehen.knopf = knoepfe->button(QDialogButtonBox::Open) ? knoepfe->button(QDialogButtonBox::Open)->text()
                                                                    : knoepfe->button(QDialogButtonBox::Save)->text();
            gesehen.abbruch = knoepfe->button(QDialogButtonBox::Cancel)->text();
            gesehen.typen = dialog->nameFilters();
            // Belongs to Qt's own widget dialog; a native dialog has no such child. Name and width
            // are noted here because the field is cleared further down.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                gesehen.name = name->text();
                gesehen.name_breite = name->width();
            }
            if (const QString o = bild_ordner(); !o.isEmpty())
                dialog->grab().save(o + QStringLiteral("/datei_dialog_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
            // The file's name typed into the name field of the dialog once it is active, as the
            // player does, and taken with the accept button. Chosen with selectFile, the name
            // stays out of the field where the dialog already has the focus there; typed before
            // the dialog is active, the accept button stays off.
            auto* name_feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name_feld);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // Keys are sent only once the field really has the focus, which can arrive later than
            // the setFocus call.
            name_feld->setFocus();
            QTRY_VERIFY(name_feld->hasFocus());
            // Removes the suggested name, which would otherwise run together with the typed one.
            name_feld->selectAll();
            QTest::keyClick(name_feld, Qt::Key_Delete);
            // Only the bare name is typed, so the dialog has to complete it with its current
            // folder; the path that comes back thus also proves the start folder. When saving,
            // "neu.txt" does not exist yet, so no question about overwriting gets in the way.
            QTest::keyClicks(name_feld, QFileInfo(speichern ? ordner.datei(QStringLiteral("neu.txt")) : vorhanden).fileName());
            QAbstractButton* annehmen = knoepfe->button(speichern ? QDialogButtonBox::Save : QDialogButtonBox::Open);
            // A click on a disabled button does nothing and the dialog would stay open.
            QVERIFY(annehmen->isEnabled());
            annehmen->click();
        });
        // The two calls order their arguments differently: saving starts with folder and suggested
        // name, opening with the title. All are strings, so the compiler would not notice a swap.
        // The captions are passed only when opening.
        const QString pfad = speichern ? plattform.datei_speichern_dialog(ordner.pfad(), QStringLiteral("vorschlag.txt"), titel, prompt, filter)
                                       : plattform.datei_oeffnen_dialog(titel, ordner.pfad(), filter, prompt, knopf, abbruch);
        QCOMPARE(pfad, speichern ? ordner.datei(QStringLiteral("neu.txt")) : vorhanden);
        QCOMPARE(gesehen.titel, titel);
        QCOMPARE(gesehen.prompt, prompt);
        QVERIFY(gesehen.prompt_oben);
        // Without a caption of its own the accept button is only checked for not carrying the
        // prompt, as such a long text would squeeze the name field.
        if (!knopf.isEmpty())
            QCOMPARE(gesehen.knopf, knopf);
        else
            QVERIFY2(!gesehen.knopf.contains(prompt), qPrintable(gesehen.knopf));
        if (!abbruch.isEmpty())
            QCOMPARE(gesehen.abbruch, abbruch);
        if (typen.isEmpty())
            QVERIFY2(gesehen.typen.size() == 1 && gesehen.typen.constFirst().endsWith(QStringLiteral("(*)")),
                     qPrintable(gesehen.typen.join(u'|')));
        else
            QCOMPARE(gesehen.typen, typen);
        if (speichern) {
            QCOMPARE(gesehen.name, QStringLiteral("vorschlag.txt"));
            QVERIFY2(gesehen.name_breite > 200, qPrintable(QString::number(gesehen.name_breite)));
        }
    }
    // The folder dialogs as the journal-folder choice and the download-folder button open them:
    // the title as given, the prompt as a whole line above the folders, "Auswahl" on the accept
    // button (also once another folder is opened), the start folder; the folder opened and taken
    // with that button comes back.
    void ordner_dialog_data()
    {
        // Chooses the way to the dialog. With true the program's own function opens it and
        // supplies title and prompt, so the columns are only expectations; with false they are
        // also the arguments.
        QTest::addColumn<bool>("spieldateien");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Spieldateiordner") << true << QStringLiteral("Ordnerauswahl")
                                          << QStringLiteral("Wähle den Spieldateiordner (normalerweise unter gespeicherte Spiele)");
        QTest::newRow("Downloadordner") << false << QStringLiteral("Downloadordnerauswahl")
                                        << QStringLiteral("Wähle den Ordner für die Downloaddaten von Spansh aus");
    }
    void ordner_dialog()
    {
        QFETCH(bool, spieldateien);
        QFETCH(QString, titel);
        QFETCH(QString, prompt);
        Grund_funktionen::alle_module_zuruecksetzen();
        Textdaten::definiere_texte();
        // Set after the reset, so that the reset cannot overwrite it.
        Grund_funktionen::e_datei_trenner = QStringLiteral("/");
        korvane_test::TestOrdner start;
        korvane_test::TestOrdner ziel;
        KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.220904170833.01.log");
        ziel.kopiere_hinein(korvane_test::journal_ordner() + QStringLiteral("Journal.220904170833.01.log"));
        // Paths are compared in cleaned form on both sides, because a trailing slash must not
        // matter: "/tmp/a/" and "/tmp/a" name the same folder.
        const QString ziel_ordner = QDir::cleanPath(ziel.pfad());
        qt_plattform_dienste plattform;
        setze_dienste(&plattform);
        struct {
            QString titel, prompt, knopf, knopf_danach, ordner;
            bool prompt_ganz = false, prompt_oben = false;
        } gesehen;
        bei_dialog d([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
            gesehen.titel = dialog->windowTitle();
            // Read before the handler moves to another folder, as this is the start folder that is
            // checked at the end.
            gesehen.ordner = QDir::cleanPath(dialog->directory().absolutePath());
            auto* ordner_liste = dialog->findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(ordner_liste);
            if (auto* zeile = dialog->findChild<QLabel*>(QStringLiteral("prompt"))) {
                gesehen.prompt = zeile->text();
                // Both positions are converted to the dialog's coordinates, since label and list
                // may sit in different parents. The label has to end where the list begins or
                // higher.
                gesehen.prompt_oben = zeile->isVisible()
                                      && zeile->mapTo(dialog, QPoint(0, zeile->height())).y()
                                             <= ordner_liste->mapTo(dialog, QPoint(0, 0)).y();
                // Catches a prompt that is cut off: if the text wraps to two lines at the current
                // width, a label only one line high fails. The width must also reach the label's
                // minimum.
                gesehen.prompt_ganz = zeile->height() >= zeile->heightForWidth(zeile->width())
                                      && zeile->width() >= zeile->minimumSizeHint().width();
            }
            auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(knoepfe);
            QAbstractButton* annehmen = knoepfe->button(QDialogButtonBox::Open);
            QVERIFY(annehmen);
            gesehen.knopf = annehmen->text();
            if (const QString o = bild_ordner(); !o.isEmpty())
                dialog->grab().save(o + QStringLiteral("/ordner_dialog_%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
            // The folder opened, then taken with the accept button.
            dialog->setDirectory(ziel_ordner);
            // Gives the dialog the chance to react to the new folder; a caption that falls back to
            // the standard text would show only after that.
            QCoreApplication::processEvents();
            gesehen.knopf_danach = annehmen->text();
            // No entry in the list is selected, so the button has to take the opened folder
            // itself.
            QVERIFY(annehmen->isEnabled());
            QTest::mouseClick(annehmen, Qt::LeftButton);
        });
        QString gewaehlt;
        if (spieldateien) {
            // Returns nothing that is used here; the choice is read from the static path, and the
            // flag must report that the folder is there.
            Grund_funktionen::spielstandsordner_auswaehlen();
            gewaehlt = Datei_ein_und_ausgabe::e_gamefolder_pfad;
            QVERIFY(zentrale_variablen_festlegungen::flag_spielstands_ordner_vorhanden);
        } else {
            gewaehlt = plattform.ordner_auswahl_dialog(titel, prompt, QStringLiteral("Auswahl"), start.pfad());
        }
        setze_dienste(nullptr);
        QCOMPARE(QDir::cleanPath(gewaehlt), ziel_ordner);
        QCOMPARE(gesehen.titel, titel);
        QCOMPARE(gesehen.prompt, prompt);
        QVERIFY(gesehen.prompt_oben);
        QVERIFY(gesehen.prompt_ganz);
        QCOMPARE(gesehen.knopf, QStringLiteral("Auswahl"));
        QCOMPARE(gesehen.knopf_danach, QStringLiteral("Auswahl"));
        // The program's function is expected to start in the home folder, the direct call in the
        // folder it was given.
        QCOMPARE(gesehen.ordner, QDir::cleanPath(spieldateien ? QDir::homePath() : start.pfad()));
    }
};

// Creates the application object, which widgets need, and runs the slots. The moc include after it
// is required because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_qt_plattform_dienste)
#include "tst_qt_plattform_dienste.moc"
