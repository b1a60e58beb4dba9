// The game's display-texts file: its lines into the display-text table, whatever the line ends,
// and read through the store's registry so that the game-name look-up finds its texts.

#include "store/fdev_texte.h"

#include "core/ed_kolonisierung.h"
#include "core/textdaten.h"
#include "core/textdaten_zustand.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace dea = Datei_ein_und_ausgabe;

namespace {

// The table as "name|value|value" lines.
QStringList tabelle()
{
    QStringList t;
    for (const auto& e : std::as_const(Textdaten::cl_fdev_bezeichnungen))
        t.append((QStringList{e->e_fdev_wert} + e->e_sprachwerte).join(QLatin1Char('|')));
    return t;
}

const QStringList k_zeilen = {
    QStringLiteral("Name\tTyp\tGerman\tEnglish"),
    QStringLiteral("steel\tmtl;metals\tStahl\tSteel"),
    QString(),
    QStringLiteral("ohne_werte"),
    QStringLiteral(" gold \t\t Gold\tGold"),
};
const QStringList k_erwartet = {
    QStringLiteral("Name|Typ|German|English"),
    QStringLiteral("steel|mtl;metals|Stahl|Steel"),
    QStringLiteral(" gold || Gold|Gold"),
};

}

class tst_fdev_texte : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }

    // Lines of fewer than two cells are skipped; cells, blanks and empty ones included, stay as
    // they stand; the line end makes no difference.
    void zeilenenden_data()
    {
        QTest::addColumn<QString>("ende");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("LF") << QStringLiteral("\n");
        QTest::newRow("CR") << QStringLiteral("\r");
    }
    void zeilenenden()
    {
        QFETCH(QString, ende);
        dea::import_fdev_texte(k_zeilen.join(ende) + ende);
        QCOMPARE(tabelle(), k_erwartet);
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("Steel"), {}, {}), QStringLiteral("Stahl"));
    }

    void erste_gespeicherte_zeile_ist_der_kopf()
    {
        dea::import_fdev_texte(QStringLiteral("\r\nName\tGerman\r\nsteel\tStahl"));
        QCOMPARE(tabelle(), (QStringList{"Name|German", "steel|Stahl"}));
    }

    // The shipped copy read at a first start, then the user's copy: only the user's lines stay.
    void zweites_lesen_ersetzt_die_tabelle()
    {
        korvane_test::TestOrdner ordner;
        const QString programm = ordner.schreibe(QStringLiteral("prg/VYK_Mat_Texte.txt"),
                                                 "Name\tGerman\r\nsteel\tStahl\r\ngold\tGold\r\n");
        const QString benutzer = ordner.schreibe(QStringLiteral("user/VYK_Mat_Texte.txt"),
                                                 "Name\tGerman\nsteel\tEdelstahl\n");
        Grund_funktionen::alle_anbindungen_einrichten();
        QVERIFY(dea::datei_lesen(dea::daten_datei::fdev_texte, programm));
        QCOMPARE(Textdaten::cl_fdev_bezeichnungen.size(), 3);
        QVERIFY(dea::datei_lesen(dea::daten_datei::fdev_texte, benutzer));
        QCOMPARE(tabelle(), (QStringList{"Name|German", "steel|Edelstahl"}));
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), {}, {}), QStringLiteral("gold"));
        // A missing copy never reaches the reader and leaves the table as it is.
        QVERIFY(!dea::datei_lesen(dea::daten_datei::fdev_texte, ordner.datei(QStringLiteral("fehlt.txt"))));
        QCOMPARE(Textdaten::cl_fdev_bezeichnungen.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_fdev_texte)
#include "tst_fdev_texte.moc"
