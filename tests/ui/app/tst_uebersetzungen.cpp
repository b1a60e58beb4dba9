#include "support/test_umgebung.h"
#include "ui/app/korvane_app.h"
#include "ui/app/uebersetzungen.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace korvane_test;

// The toolkit's own texts in German: which systems want them, and a message box's standard
// buttons as the program shows them.
class tst_uebersetzungen : public QObject {
    Q_OBJECT

    static bool uebersetzung_installiert()
    {
        return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
    }

private slots:
    void deutsch_gewuenscht_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("Deutschland") << QStringLiteral("de_DE") << true;
        QTest::newRow("Schweiz") << QStringLiteral("de_CH") << true;
        QTest::newRow("keine Sprache gesetzt") << QStringLiteral("C") << true;
        QTest::newRow("Englisch") << QStringLiteral("en_US") << false;
        QTest::newRow("Französisch") << QStringLiteral("fr_FR") << false;
    }
    void deutsch_gewuenscht()
    {
        QFETCH(QString, locale);
        QFETCH(bool, deutsch);
        QCOMPARE(uebersetzungen::deutsch_gewuenscht(QLocale(locale)), deutsch);
        // Another language loads nothing.
        if (!deutsch)
            QVERIFY(uebersetzungen::lade_qt_uebersetzungen(*QCoreApplication::instance(), QLocale(locale)).isEmpty());
    }

    // The program's application object has loaded the toolkit's German texts (the tests run
    // without a language set): a question's buttons read "Ja" and "Nein".
    void ja_und_nein_auf_deutsch()
    {
        if (!uebersetzung_installiert())
            QSKIP("qt6-translations-l10n ist nicht installiert");
        QVERIFY(uebersetzungen::deutsch_gewuenscht(QLocale::system()));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
    }

    // A folder that holds no translations loads nothing, and nothing fails.
    void fehlende_uebersetzung_ist_kein_fehler()
    {
        TestOrdner leer;
        QVERIFY(uebersetzungen::lade_qt_uebersetzungen(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")),
                                                       leer.pfad())
                    .isEmpty());
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_uebersetzungen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uebersetzungen.moc"
