#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "support/test_umgebung.h"
#include "ui/app/korvane_app.h"

#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace korvane_test;

// An error class of the program's own, outside the standard library.
class eigener_fehler : public std::exception {};

// Errors that leave a slot reach the application's handler instead of ending the program; the
// handler numbers them, offers to save them at most once per quiet period, and keeps them when
// saving fails.
class tst_fehler_berichte : public QObject {
    Q_OBJECT

    qint64 m_jetzt = 0;

    static unbehandelte_fehler& handler() { return Korvane::instanz()->fehler_berichte(); }

    // Lets a timer slot throw `fehler` through the event loop.
    template <typename F>
    void wirf_in_slot(F fehler)
    {
        bool gelaufen = false;
        // The template keeps the concrete type of the error, so the handler can report its class
        // name; a std::exception parameter would slice it.
        QTimer::singleShot(0, Korvane::instanz(), [&gelaufen, fehler] {
            // Set before the throw, since nothing behind the throw runs.
            gelaufen = true;
            throw fehler;
        });
        // Waiting here runs the event loop that fires the timer. The flag is looked at between
        // rounds of event processing, and it must not go out of scope before the slot has written
        // to it.
        QTRY_VERIFY(gelaufen);
    }

private slots:
    void initTestCase()
    {
        // The expected start of the saved file is read from these texts, so they must be filled
        // before the tests run.
        Textdaten::definiere_texte();
        handler().ticks = [this] { return m_jetzt; };
    }

    void init()
    {
        // A fresh handler, its quiet period over.
        handler() = unbehandelte_fehler();
        // The assignment above replaced the tick function along with the rest, so the test clock
        // has to be set again after it.
        handler().ticks = [this] { return m_jetzt; };
        m_jetzt = 1000;
    }

    void ruhezeit_grenze_data()
    {
        QTest::addColumn<qint64>("abstand");
        QTest::addColumn<bool>("dialog");
        // The first error comes at 1000 and sets the next dialog time to 4600. A second one at
        // exactly 4600 is still quiet, one at 4601 opens a dialog: the limit itself belongs to the
        // quiet period.
        QTest::newRow("genau 3600 Ticks: noch Ruhezeit") << qint64(3600) << false;
        QTest::newRow("3601 Ticks: neuer Dialog") << qint64(3601) << true;
    }

    void ruhezeit_grenze()
    {
        QFETCH(qint64, abstand);
        QFETCH(bool, dialog);

        AufzeichnendeDienste plattform;
        plattform.antworte(QStringLiteral("warn_dialog"), 1); // cancel
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        wirf_in_slot(std::runtime_error("erster"));
        QCOMPARE(plattform.anzahl(QStringLiteral("warn_dialog")), 1);
        // The first error's dialog shows the class name alone.
        QCOMPARE(plattform.aufrufe_von(QStringLiteral("warn_dialog")).constFirst().argumente.value(0).toString(),
                 QStringLiteral("std::runtime_error"));
        // Cancelling also ends the count, so the next error is number 1 again.
        QCOMPARE(handler().fehler_counter(), 0);
        QCOMPARE(handler().next_error_time(), 1000 + 3600);

        m_jetzt += abstand;
        plattform.antworte(QStringLiteral("warn_dialog"), 1);
        wirf_in_slot(eigener_fehler());
        // The count includes the first error's dialog.
        QCOMPARE(plattform.anzahl(QStringLiteral("warn_dialog")), dialog ? 2 : 1);
        if (dialog) {
            // An error that opens a dialog emits no error line; only one inside the quiet period
            // does.
            QVERIFY(korvane_test::texte(fehlerzeile).isEmpty());
        } else {
            QCOMPARE(korvane_test::texte(fehlerzeile),
                     QStringList{QStringLiteral("Programmfehler Nr.: 1 abgefangen!!  Fehlertyp ist: eigener_fehler")});
            QCOMPARE(handler().e_alle_fehler().size(), 1);
        }
    }

    // Errors inside a quiet period are collected; the next dialog covers all of them and saves
    // them in order.
    void gesammelte_berichte_speichern()
    {
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // Cancelling drops this report and starts the quiet period up to 4600, so "vorab" must not
        // turn up in the file below.
        fake.antworte(QStringLiteral("warn_dialog"), 1);
        wirf_in_slot(std::runtime_error("vorab"));

        m_jetzt += 10;
        wirf_in_slot(std::runtime_error("eins"));
        wirf_in_slot(std::logic_error("zwei"));
        wirf_in_slot(eigener_fehler());
        // The clock goes from 1010 to 4611, past 4600, so the fourth error opens the dialog for
        // itself and the three collected before it.
        m_jetzt += 3601;
        // Answers are positions in the dialog's button list: 0 saves, 1 cancels.
        fake.antworte(QStringLiteral("warn_dialog"), 0);
        fake.antworte(QStringLiteral("datei_speichern_dialog"), ordner.datei(QStringLiteral("Korvane_fehler.txt")));
        wirf_in_slot(std::out_of_range("vier"));

        const QVariantList dialog = fake.aufrufe_von(QStringLiteral("warn_dialog")).constLast().argumente;
        QCOMPARE(dialog.value(0).toString(),
                 QStringLiteral("std::out_of_range\nEs ist ein Fehler aufgetreten. Bitte im folgenden Dialog die "
                                "Fehlerdatei abspeichern\n4 Programmfehler seit der letzten Anzeige."));
        // "Abbrechen" is the cancel button, which Escape and the close box press too.
        QCOMPARE(dialog.value(2).toStringList(), (QStringList{QStringLiteral("Fehlerdatei speichern"), QStringLiteral("Abbrechen")}));
        QCOMPARE(dialog.value(3).toInt(), 1);
        QCOMPARE(fake.aufrufe_von(QStringLiteral("datei_speichern_dialog")).constFirst().argumente.value(1).toString(),
                 QStringLiteral("Korvane_fehler.txt"));

        const QString text = QString::fromUtf8(ordner.lies(QStringLiteral("Korvane_fehler.txt")));
        // Number 1 belongs to "eins", which shows that the cancelled report is gone and numbering
        // began anew.
        QVERIFY(text.startsWith(Textdaten::e_alle_texte.at(Textdaten::k_wtxt_an_tarrowby_senden) +
                                QStringLiteral("\n\nFehler start \nFehlerNr: 1\nFehler ist :std::runtime_error\neins\n")));
        const QStringList klassen{QStringLiteral("std::runtime_error"), QStringLiteral("std::logic_error"),
                                  QStringLiteral("eigener_fehler"), QStringLiteral("std::out_of_range")};
        qsizetype position = 0;
        for (int n = 1; n <= 4; ++n) {
            const QString kopf = QStringLiteral("Fehler start \nFehlerNr: %1\nFehler ist :%2\n").arg(n).arg(klassen[n - 1]);
            const qsizetype gefunden = text.indexOf(kopf, position);
            // A missing heading gives -1 and one out of order is not found behind the previous
            // position, so both fail here. The first heading also lies beyond 0, because the
            // introductory text precedes it.
            QVERIFY2(gefunden > position, qPrintable(kopf));
            position = gefunden;
        }
        // Reports are separated by an empty line; the file ends with the last report's line end.
        QCOMPARE(text.count(QStringLiteral("Fehler ende\n\nFehler start ")), 3);
        QVERIFY(text.endsWith(QStringLiteral("Fehler ende\n")));
        // A successful save empties the list and resets the count.
        QVERIFY(handler().e_alle_fehler().isEmpty());
        QCOMPARE(handler().fehler_counter(), 0);
    }

    // A report file that cannot be written keeps every report, so the next error offers them again.
    void fehlgeschlagenes_speichern_behaelt_berichte()
    {
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        fake.antworte(QStringLiteral("warn_dialog"), 0);
        // The path leads through folders the test does not create, so the file cannot be opened
        // for writing.
        fake.antworte(QStringLiteral("datei_speichern_dialog"), ordner.datei(QStringLiteral("fehlt/gibt_es_nicht/x.txt")));
        wirf_in_slot(std::runtime_error("a"));
        QCOMPARE(handler().e_alle_fehler().size(), 1);
        // A failed save starts no quiet period. The clock stays at 1000, yet the error "b" below
        // opens a second dialog at once.
        QCOMPARE(handler().next_error_time(), 0);
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 1);

        fake.antworte(QStringLiteral("warn_dialog"), 1);
        wirf_in_slot(std::runtime_error("b"));
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), 2);
        // The count covers the kept report "a" as well as "b".
        QVERIFY(fake.aufrufe_von(QStringLiteral("warn_dialog")).constLast().argumente.value(0).toString().contains(
            QStringLiteral("2 Programmfehler")));
    }

    void bericht_form_data()
    {
        QTest::addColumn<QStringList>("stapel");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("ohne Stapel: vier Zeilen")
            << QStringList{} << QStringLiteral("Fehler start \nFehlerNr: 7\nFehler ist :X\nFehler ende\n");
        // Stack entries are joined by line ends, with none after the last, so the closing words
        // follow "b" on the same line.
        QTest::newRow("mit Stapel: Ende hinter dem letzten Eintrag")
            << QStringList{QStringLiteral("a"), QStringLiteral("b")}
            << QStringLiteral("Fehler start \nFehlerNr: 7\nFehler ist :X\na\nbFehler ende\n");
    }

    void bericht_form()
    {
        QFETCH(QStringList, stapel);
        QFETCH(QString, erwartet);
        QCOMPARE(unbehandelte_fehler::bericht(7, fehler_info{QStringLiteral("X"), stapel}), erwartet);
    }

    void ohne_fehlerobjekt_nichts()
    {
        AufzeichnendeDienste plattform;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        // A null error object counts as handled: the call returns true but numbers nothing, emits
        // no line and requests no dialog.
        QVERIFY(handler().Event_UnhandledException(nullptr));
        QCOMPARE(handler().fehler_counter(), 0);
        QVERIFY(fehlerzeile.isEmpty());
        QVERIFY(plattform.aufrufe.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    // The application must exist before the tests run, because the handler and the timer's context
    // object are both reached through Korvane::instanz().
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_fehler_berichte test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fehler_berichte.moc"
