// The folded look-up key of a name, made in a buffer for ASCII names: it must be the text that
// Unicode case folding gives, so that the look-ups of faction names and of systems in the unsold
// data find what they found with the folded copy.

#include "core/fraktions_index.h"
#include "core/gefalteter_schluessel.h"

#include <QtTest>

namespace {

QString text(const char16_t* zeichen) { return QStringView(zeichen).toString(); }

}

class tst_gefalteter_schluessel : public QObject {
    Q_OBJECT

private slots:
    void wie_gefaltet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("gross und klein") << QStringLiteral("Pilots' Federation Local Branch");
        QTest::newRow("schon klein") << QStringLiteral("hip 12345");
        QTest::newRow("ziffern und zeichen") << QStringLiteral("[]{}@`Z^_ 09");
        QTest::newRow("leer") << QString();
        QTest::newRow("leer, nicht null") << QStringLiteral("");
        QTest::newRow("volle puffer") << QString(128, QLatin1Char('Q'));
        QTest::newRow("laenger als der puffer") << QString(129, QLatin1Char('Q'));
        QTest::newRow("umlaut") << text(u"G\u00D6TTER");
        QTest::newRow("kelvin") << text(u"\u212Aappa");
        QTest::newRow("fremd am ende") << text(u"ABC\u00C9");
        QTest::newRow("scharfes s") << text(u"Stra\u00DFe");
        QTest::newRow("ausserhalb der ebene") << text(u"X\U00010400");
    }
    // The key is the folded text; a list of names finds the name by it in every spelling, the
    // last of equal names within the part asked for, as a scan with folded copies finds it.
    void wie_gefaltet()
    {
        QFETCH(QString, name);
        const gefalteter_schluessel schluessel(name);
        QCOMPARE(schluessel.text(), name.toCaseFolded());

        fraktions_namen_liste liste{QStringLiteral("Andere"), name.toUpper(), name, QStringLiteral("Weitere"), name.toLower()};
        for (qsizetype laenge = 0; laenge <= liste.size(); ++laenge) {
            for (const QString& gesucht : {name, name.toUpper(), name.toLower()}) {
                qsizetype erwartet = -1;
                for (qsizetype i = 0; i < laenge; ++i) {
                    if (liste.at(i).toCaseFolded() == gesucht.toCaseFolded())
                        erwartet = i;
                }
                QCOMPARE(liste.suche(gesucht, laenge), erwartet);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_gefalteter_schluessel)
#include "tst_gefalteter_schluessel.moc"
