/*
 * Runs one layout table as a complete QtTest program: it fixes the offscreen screen, starts the
 * application and gives the family and flags to a test object, whose one data-driven function
 * passes them to the shared cell code. The screen has to be settled first, because Qt loads its
 * platform plugin while the application object is built.
 */
#include "core/textdaten.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/schrift_auf_zeit.h"
#include "ui/app/korvane_app.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace korvane_test;

// The table's one test function over the cells of one program: its family, with or without the
// colonisation overlay.
class anordnungs_tabelle : public QObject {
    Q_OBJECT

public:
    anordnungs_tabelle(QString familie, bool mit_kolonisation, bool eigene_schrift)
        : m_familie(std::move(familie)), m_mit_kolonisation(mit_kolonisation), m_eigene_schrift(eigene_schrift)
    {
    }

private slots:
    void initTestCase()
    {
        // Taken before the first cell runs, so that cleanup hands the same starting font back
        // after each row.
        m_grund = QApplication::font();
        // A mismatch here makes QtTest skip the rows, so no cell is judged on a screen of another
        // size.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), anordnung::schirm_des_laufs());
        if (!m_familie.isEmpty()) {
            const QString fehlt = familie_laden(m_familie);
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        }
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup() { anordnung::nach_der_zelle(m_grund); }

    // QtTest calls this once for the rows, then the slot below per row, between init and cleanup.
    void fenster_stehen_frei_data() { anordnung::zellen_zeilen(m_mit_kolonisation, m_eigene_schrift); }
    void fenster_stehen_frei() { anordnung::zelle_pruefen(metaObject()->className(), "fenster_stehen_frei", m_familie); }

private:
    QString m_familie;
    bool m_mit_kolonisation;
    bool m_eigene_schrift;
    QFont m_grund;
};

}

namespace korvane_test::anordnung {

int tabellen_programm(int argc, char* argv[], const QString& familie, bool mit_kolonisation, bool eigene_schrift)
{
    // Declared before the application, so the folder is removed only after the application is
    // gone.
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, schirm_des_laufs()))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    anordnungs_tabelle test(familie, mit_kolonisation, eigene_schrift);
    return QTest::qExec(&test, argc, argv);
}

}

#include "anordnungs_tabellen_programm.moc"
