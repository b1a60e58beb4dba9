// The settings' test of the speech output, against a speech server of the test's own that
// accepts and never answers, takes the text and never ends it, speaks, refuses or closes after
// taking the text, with and without a sound output and a German voice, or first not running and
// then hanging on its first client: the window answers all the while, the result beside the
// button names the cause, and the log holds what was said.

#include "core/aenderungs_meldungen.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "programm/anbindungen.h"
#include "programm/einstellungs_eingaben.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/bei_dialog.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/sprach_server.h"
#include "ui/app/korvane_app.h"
#include "ui/app/sitzungs_ende.h"
#include "ui/app/sprach_ausgabe.h"
#include "ui/einstellungen/einstellungs_fenster.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

using namespace korvane_test;
namespace ein = Einstellungen;
namespace gf = Grund_funktionen;

namespace {

QString nicht(sprach_ausgabe::ursache u) { return QStringLiteral("Nicht gesprochen. ") + sprach_ausgabe::ursachen_text(u); }

// Opens the settings window at its sound page, with the choice that speaks a player's message, and
// finds the test's button and the text beside it.
void zeige_ton_test(QPushButton*& test, QLabel*& ergebnis)
{
    vyk_einstellungen* f = vyk_einstellungen::zeige();
    QVERIFY(f);
    KORVANE_WARTE_GEZEIGT(f);
    f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"))->setCurrentIndex(1);
    QTest::mouseClick(f->rb_ton_bei_spieler_nachricht_tx(2), Qt::LeftButton);
    test = f->steuerelement<QPushButton>(QStringLiteral("pb_test_ton"));
    ergebnis = f->steuerelement<QLabel>(QStringLiteral("la_test_ton_ergebnis"));
    QVERIFY(test && ergebnis);
    QVERIFY(test->isEnabled());
    QVERIFY(ergebnis->text().isEmpty());
}

void schliesse_einstellungen()
{
    if (auto* f = vyk_einstellungen::wenn_offen()) {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}

class tst_sprach_test_einstellungen : public QObject {
    Q_OBJECT

private slots:
    // As in the program, a service that closes its end makes the client's write fail, and ends
    // nothing.
    void initTestCase() { schreibfehler_statt_sigpipe(); }

    void init()
    {
        gf::alle_module_zuruecksetzen();
        gf::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
    }

    // The settings' test, clicked: beside the button the window says at once that the text is
    // tried, and within the text's time whether it was spoken or why not, with what helps for
    // the cause found; no box comes up, the window answers throughout. Clicked again during the
    // pause after a failure, it says the same at once. The log holds what the window and the
    // error line said.
    void einstellungen_test_data()
    {
        using ursache = sprach_ausgabe::ursache;
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("tonausgabe");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("nimmt an, antwortet nie") << int(sprach_server::art::stumm) << true << true << nicht(ursache::keine_antwort);
        QTest::newRow("ohne Tonausgabe") << int(sprach_server::art::endlos) << false << true << nicht(ursache::keine_tonausgabe);
        QTest::newRow("ohne Tonausgabe, antwortet nie")
            << int(sprach_server::art::stumm) << false << true << nicht(ursache::keine_tonausgabe);
        QTest::newRow("ohne deutsche Stimme")
            << int(sprach_server::art::endlos) << true << false << nicht(ursache::keine_deutsche_stimme);
        QTest::newRow("nimmt den Text, endet nie") << int(sprach_server::art::endlos) << true << true << nicht(ursache::spricht_nicht);
        QTest::newRow("spricht") << int(sprach_server::art::spricht) << true << true << QStringLiteral("Gesprochen.");
        // With a sound output and no service: nothing runs that a new login or killall would help.
        QTest::newRow("kein Dienst") << int(sprach_server::art::weist_ab) << true << true << nicht(ursache::kein_dienst);
        // A service that ends while the client hands it the text: taken, and never ended.
        QTest::newRow("schließt nach SPEAK")
            << int(sprach_server::art::schliesst_nach_speak) << true << true << nicht(ursache::spricht_nicht);
        QTest::newRow("spricht ohne deutsche Stimme")
            << int(sprach_server::art::spricht) << true << false
            << QStringLiteral("Gesprochen. ") + sprach_ausgabe::ursachen_text(sprach_ausgabe::ursache::keine_deutsche_stimme);
    }
    void einstellungen_test()
    {
        NUR_IM_EIGENEN_PROZESS();
        QFETCH(int, art);
        QFETCH(bool, tonausgabe);
        QFETCH(bool, deutsch);
        QFETCH(QString, bericht);
        sprach_umgebung u{sprach_server::art(art), tonausgabe, deutsch};
        QVERIFY(u.server.lauscht());
        QVERIFY(Protokoll::einrichten(u.o.pfad()));
        const auto zurueck = qScopeGuard([] {
            Protokoll::beenden();
            schliesse_einstellungen();
        });
        QPushButton* test = nullptr;
        QLabel* ergebnis = nullptr;
        zeige_ton_test(test, ergebnis);
        if (QTest::currentTestFailed())
            return;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QStringList boxen;
        bei_dialog antwort([&boxen](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                boxen << box->text();
                box->accept();
            }
        });
        const QString laeuft = QString::fromUtf16(ein::k_test_laeuft);
        const QString ansage = QStringLiteral("Nachricht von Spieler x y z");
        const bool gesprochen = sprach_server::art(art) == sprach_server::art::spricht;

        const qint64 frist = sprach_ausgabe::frist_fuer(ansage).count();
        if (!gesprochen)
            warte_auf_die_frueheste_rundung(frist);
        antwort_messung messung;
        // From before the click, which starts the text's time: not a millisecond of it is early.
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(test, Qt::LeftButton);
        QCOMPARE(ergebnis->text(), laeuft);
        QTRY_VERIFY2_WITH_TIMEOUT(ergebnis->text() != laeuft, "keine Antwort neben dem Knopf", k_warte_ms);
        const qint64 gedauert = uhr.elapsed();
        QCOMPARE(ergebnis->text(), bericht);
        QCOMPARE(ergebnis->toolTip(), bericht);
        // A text the engine holds is given its whole time, and no more is waited; one no service
        // takes is told at once.
        if (sprach_server::art(art) == sprach_server::art::weist_ab) {
            QVERIFY2(gedauert < frist, qPrintable(QStringLiteral("%1 ms, Frist %2 ms").arg(gedauert).arg(frist)));
        } else if (!gesprochen) {
            QVERIFY2(gedauert >= frist, qPrintable(QStringLiteral("nach %1 ms aufgegeben, vor der Frist von %2 ms").arg(gedauert).arg(frist)));
            QVERIFY2(gedauert < frist + 4000, qPrintable(QStringLiteral("%1 ms, Frist %2 ms").arg(gedauert).arg(frist)));
        }
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
        QCOMPARE(texte(fehlerzeile), gesprochen ? QStringList{} : QStringList{nicht_gesprochen(ansage)});

        // Again, during the pause after a failure: told at once, the same cause.
        QTest::mouseClick(test, Qt::LeftButton);
        if (gesprochen) {
            QCOMPARE(ergebnis->text(), laeuft);
            QTRY_COMPARE_WITH_TIMEOUT(ergebnis->text(), bericht, k_warte_ms);
        } else {
            QCOMPARE(ergebnis->text(), bericht);
        }
        QTest::qWait(50);
        QVERIFY2(boxen.isEmpty(), qPrintable(boxen.join(u'|')));
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));

        // The log holds what the window said, and every text the error line showed, each once.
        Protokoll::beenden();
        QFile log(u.o.datei(QStringLiteral("Korvane.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(log.readAll());
        QVERIFY2(inhalt.count(QStringLiteral("Test der Sprachausgabe: ") + bericht) == 2, qPrintable(inhalt));
        if (!gesprochen)
            QVERIFY2(inhalt.count(nicht_gesprochen(ansage)) == 2, qPrintable(inhalt));
    }

    // The test as a player tries it with a service that did not run, then started and left its
    // first client hanging: the first click names the missing service; the click after the pause
    // says, once the text's time is over, that the service does not answer; the click after the
    // next pause is spoken on a new connection. The window answers throughout.
    void einstellungen_test_nach_haengender_verbindung()
    {
        NUR_IM_EIGENEN_PROZESS();
        using ursache = sprach_ausgabe::ursache;
        sprach_umgebung u{sprach_server::art::weist_ab};
        QVERIFY(u.server.lauscht());
        const auto zurueck = qScopeGuard(&schliesse_einstellungen);
        QPushButton* test = nullptr;
        QLabel* ergebnis = nullptr;
        zeige_ton_test(test, ergebnis);
        if (QTest::currentTestFailed())
            return;
        const QString laeuft = QString::fromUtf16(ein::k_test_laeuft);
        antwort_messung messung;
        QElapsedTimer seit_dem_fehler;
        const auto versuche = [&](const QString& bericht) {
            if (seit_dem_fehler.isValid())
                QTest::qWait(int(std::max<qint64>(0, sprach_ausgabe::k_pause_nach_fehler.count() + 200 - seit_dem_fehler.elapsed())));
            QTest::mouseClick(test, Qt::LeftButton);
            QCOMPARE(ergebnis->text(), laeuft);
            QTRY_VERIFY2_WITH_TIMEOUT(ergebnis->text() != laeuft, "keine Antwort neben dem Knopf", k_warte_ms);
            seit_dem_fehler.start();
            QCOMPARE(ergebnis->text(), bericht);
        };
        versuche(nicht(ursache::kein_dienst));
        if (QTest::currentTestFailed())
            return;
        u.server.neu_starten(sprach_server::art::haengt_erste_dann_spricht);
        versuche(nicht(ursache::keine_antwort));
        if (QTest::currentTestFailed())
            return;
        versuche(QStringLiteral("Gesprochen."));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(u.server.texte(), QStringList{QStringLiteral("Nachricht von Spieler x y z")});
        QVERIFY2(messung.groesste_luecke() < k_antwort_ms, qPrintable(QString::number(messung.groesste_luecke())));
    }
};

int main(int argc, char* argv[])
{
    // Each row runs in a process of its own, which ends within its limit: all rows of the
    // function (which share QtTest's limit for it) still end within this one.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(10 * k_kind_ms));
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_sprach_test_einstellungen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sprach_test_einstellungen.moc"
