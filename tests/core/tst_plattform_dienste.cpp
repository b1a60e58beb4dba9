/*
 * Checks the exchangeable platform services and the answers they give by default. dienste()
 * returns the object in use; setze_dienste() installs another one, hands back the one installed
 * before, or null, and returns to the default when given nullptr. The choice holds for the whole
 * process and the installed object is used by its address, so it has to be taken back before that
 * object dies.
 */
#include "core/plattform_dienste.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;

// The platform door without a platform: logic that asks must get harmless answers, since tests
// and the benchmark run it with nothing installed.
class tst_plattform_dienste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    // Each row names a call and carries its expected answer as a QVariant, so one column can hold
    // truth values, numbers, texts and a list.
    void vorgaben_ohne_plattform_data()
    {
        QTest::addColumn<QString>("aufruf");
        QTest::addColumn<QVariant>("erwartet");
        QTest::newRow("Frage, Vorgabe ja") << QStringLiteral("frage_ja") << QVariant(true);
        QTest::newRow("Frage, Vorgabe nein") << QStringLiteral("frage_nein") << QVariant(false);
        // The default 2 comes back as it was given, although the call offers only one button text;
        // it is not checked against that list.
        QTest::newRow("Warnung gibt ihre Vorgabe") << QStringLiteral("warn_dialog") << QVariant(2);
        QTest::newRow("Speicherdialog leer") << QStringLiteral("datei_speichern_dialog") << QVariant(QString());
        QTest::newRow("Ordnerdialog leer") << QStringLiteral("ordner_auswahl_dialog") << QVariant(QString());
        QTest::newRow("ein Bildschirm der Vorgabegröße")
            << QStringLiteral("bildschirme") << QVariant(QVariantList{0, 0, 1920, 1080});
        // The estimate for "Hallo" in size 10 is 30, which is 6 for each of the five characters.
        QTest::newRow("Textbreite geschätzt") << QStringLiteral("text_breite") << QVariant(30.0);
        QTest::newRow("Hilfeseite gilt als gezeigt") << QStringLiteral("zeige_hilfeseite") << QVariant(true);
        QTest::newRow("Webseite gilt als geöffnet") << QStringLiteral("webseite_oeffnen") << QVariant(true);
    }

    void vorgaben_ohne_plattform()
    {
        QFETCH(QString, aufruf);
        QFETCH(QVariant, erwartet);
        // Null proves that no earlier test left its services installed, so the default object is
        // the one being asked.
        QVERIFY(!setze_dienste(nullptr));
        plattform_dienste& d = dienste();
        // The calls that answer nothing must simply return.
        d.meldung(QStringLiteral("m"));
        d.in_zwischenablage(QStringLiteral("z"));
        d.sprich(QStringLiteral("s"));
        d.hinweis_weiter(QStringLiteral("h"));
        d.spiele_benachrichtigung(0);
        // Has to return without ending the process, or the checks below would never be reached.
        d.anwendung_beenden(0);

        // Stays invalid if a row names a call that no branch knows; the comparison at the end then
        // fails instead of passing unnoticed.
        QVariant antwort;
        if (aufruf == QLatin1String("frage_ja"))
            antwort = d.frage_ja_nein(QStringLiteral("?"), true);
        else if (aufruf == QLatin1String("frage_nein"))
            antwort = d.frage_ja_nein(QStringLiteral("?"));
        else if (aufruf == QLatin1String("warn_dialog"))
            antwort = d.warn_dialog(QStringLiteral("m"), QStringLiteral("e"), {QStringLiteral("a")}, 2);
        else if (aufruf == QLatin1String("datei_speichern_dialog"))
            antwort = d.datei_speichern_dialog(QStringLiteral("/tmp"), QStringLiteral("a.txt"), QStringLiteral("t"),
                                               QStringLiteral("p"), QStringLiteral(".txt"));
        else if (aufruf == QLatin1String("ordner_auswahl_dialog"))
            antwort = d.ordner_auswahl_dialog(QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("k"),
                                              QStringLiteral("/tmp"));
        else if (aufruf == QLatin1String("bildschirme")) {
            const auto liste = d.bildschirme();
            // Has to come before the access to the first element, which an empty list does not
            // have.
            QCOMPARE(liste.size(), 1);
            antwort = QVariantList{liste[0].links, liste[0].oben, liste[0].breite, liste[0].hoehe};
        } else if (aufruf == QLatin1String("text_breite"))
            antwort = d.text_breite(QStringLiteral("Hallo"), QStringLiteral("Arial"), 10);
        else if (aufruf == QLatin1String("zeige_hilfeseite"))
            antwort = d.zeige_hilfeseite(QStringLiteral("gibt_es_nicht.html"));
        else if (aufruf == QLatin1String("webseite_oeffnen"))
            antwort = d.webseite_oeffnen(QStringLiteral("https://example.org/"));
        QCOMPARE(antwort, erwartet);
    }

    void installieren_und_zuruecknehmen()
    {
        plattform_dienste eigene;
        QVERIFY(!setze_dienste(&eigene));
        QCOMPARE(&dienste(), &eigene);
        // Hands the object back while it is still alive; without this step dienste() would refer
        // to a dead object once the function has ended.
        QCOMPARE(setze_dienste(nullptr), &eigene);
        QVERIFY(&dienste() != &eigene);
        QVERIFY(!setze_dienste(nullptr));
    }

    // The sound index of the settings: -1 the beep, 0 to 5 the built-in sounds in pop-up order,
    // anything else nothing at all.
    void benachrichtigung_nach_ton_index_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("-1 piept") << qint64(-1) << QStringList{QStringLiteral("piep")};
        QTest::newRow("0 erster Ton") << qint64(0) << QStringList{QStringLiteral("spiele_ton SMSTonSchiffshorn")};
        QTest::newRow("5 letzter Ton") << qint64(5) << QStringList{QStringLiteral("spiele_ton FairydustSound")};
        // 6 and -2 lie directly beside the ends of the valid range from -1 to 5, so a limit that
        // is off by one shows here.
        QTest::newRow("6 nichts") << qint64(6) << QStringList{};
        QTest::newRow("-2 nichts") << qint64(-2) << QStringList{};
    }

    void benachrichtigung_nach_ton_index()
    {
        QFETCH(qint64, index);
        QFETCH(QStringList, erwartet);
        AufzeichnendeDienste fake;
        // The call goes through dienste(), and the fake records which sound call the index leads
        // to.
        dienste().spiele_benachrichtigung(index);
        QStringList gespielt;
        // value(0) gives an empty QVariant for a call without arguments, so the beep first becomes
        // "piep " and trimmed() removes the blank left at the end.
        for (const auto& a : fake.aufrufe)
            gespielt << (a.name + QLatin1Char(' ') + a.argumente.value(0).toString()).trimmed();
        // Comparing whole lists also catches a second sound, or any sound for an index that should
        // stay silent.
        QCOMPARE(gespielt, erwartet);
    }
};

QTEST_GUILESS_MAIN(tst_plattform_dienste)
#include "tst_plattform_dienste.moc"
