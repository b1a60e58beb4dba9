// Every window the program builds, with all its pages, builds without a failure. A release build
// of the program goes on after a failure (a row it cannot build, a wrong settings mark, a member
// list that does not match its table) and shows it only on the error line; the builders keep
// every failure they tell, so this fails on one in every build type.
#include "core/textdaten.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/alle_fenster.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/fenster_bauer.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace korvane_test;

namespace {

// The failures told since `vorher` failures were.
QStringList neue_bau_fehler(qsizetype vorher) { return gemeldete_bau_fehler().mid(vorher); }

}

class tst_fenster_bau : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Textdaten::definiere_texte();
        fenster_zugang::seitenfenster_verbinden();
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup() { schliesse_alle(); }

    // Each way a builder tells a failure is kept, with the window and the control named, and
    // the mark as it is written: a wrong mark of a checked table, a row that cannot be built, a
    // member of the list that no row builds.
    void bau_fehler_werden_gemerkt_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QStringList>("genannt");
        QTest::newRow("Marke vertippt") << 0 << QStringList{QStringLiteral("lb_liste"), QStringLiteral("gitter=beid")};
        QTest::newRow("Zeile ohne Eltern") << 1 << QStringList{QStringLiteral("la_drin"), QStringLiteral("gibt_es_nicht")};
        QTest::newRow("Mitglied ohne Zeile") << 2 << QStringList{QStringLiteral("la_fehlt")};
    }
    void bau_fehler_werden_gemerkt()
    {
        QFETCH(int, fall);
        QFETCH(QStringList, genannt);
        // clang-format off
        const element_zeile liste[] = {
            {"lb_liste", element_art::liste, "", 0, 0, 0, 100, 60, "", 0, "A", "spalten=1;gitter=beid", ""},
        };
        const element_zeile ohne_eltern[] = {
            {"la_drin", element_art::label, "gibt_es_nicht", 0, 0, 0, 100, 20, "", 0, "A", "", ""},
        };
        const element_zeile label[] = {
            {"la_da", element_art::label, "", 0, 0, 0, 100, 20, "", 0, "A", "", ""},
        };
        // clang-format on
        const element_erwartung erwartet_liste[] = {{"lb_liste", &QWidget::staticMetaObject, ""}};
        const element_erwartung erwartet_label[] = {{"la_da", &QLabel::staticMetaObject, ""},
                                                    {"la_fehlt", &QLabel::staticMetaObject, ""}};
        QWidget fenster;
        fenster.setWindowTitle(QStringLiteral("Probefenster"));
        fenster_bauer bauer(&fenster, QSize(200, 100), &fenster);
        const qsizetype vorher = gemeldete_bau_fehler().size();
        QString erhalten;
        if (fall == 0) {
            bauer.erwarte(erwartet_liste);
            erhalten = bauer.baue(liste);
        } else if (fall == 1) {
            erhalten = bauer.baue(ohne_eltern);
        } else {
            bauer.erwarte(erwartet_label);
            QCOMPARE(bauer.baue(label), QString());
            erhalten = bauer.pruefe_vollstaendig();
        }
        QVERIFY(!erhalten.isEmpty());
        const QStringList neu = neue_bau_fehler(vorher);
        QCOMPARE(neu, QStringList{QStringLiteral("Probefenster: ") + erhalten});
        for (const QString& name : std::as_const(genannt))
            QVERIFY2(neu.first().contains(name), qPrintable(neu.first()));
    }

    // Every window with all its pages: no builder tells a failure.
    void alle_fenster_ohne_bau_fehler_data()
    {
        QTest::addColumn<int>("fenster");
        const QList<fenster_fall> liste = fenster_liste();
        for (qsizetype i = 0; i < liste.size(); ++i)
            QTest::newRow(qPrintable(liste.at(i).name)) << int(i);
    }
    void alle_fenster_ohne_bau_fehler()
    {
        QFETCH(int, fenster);
        AufzeichnendeDienste dienste;
        const qsizetype vorher = gemeldete_bau_fehler().size();
        QPointer<QWidget> w = fenster_liste().at(fenster).oeffne();
        QVERIFY(w);
        const QStringList neu = neue_bau_fehler(vorher);
        QVERIFY2(neu.isEmpty(), qPrintable(neu.join(u'\n')));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_fenster_bau test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenster_bau.moc"
