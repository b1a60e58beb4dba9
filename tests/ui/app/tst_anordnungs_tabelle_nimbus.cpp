// The windows over the game that the program opens by itself, filled and grown as in play, on a
// desktop whose font is Nimbus Sans: the table of tests/support/ui/anordnungs_tabelle.h. Its line
// heights and widths differ from the tests' own font, and so do the windows' sizes.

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

using namespace korvane_test;

namespace {
const QString k_familie = QStringLiteral("Nimbus Sans");
}

class tst_anordnungs_tabelle_nimbus : public QObject {
    Q_OBJECT

    QFont m_grund;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), anordnung::schirm_des_laufs());
        const QString fehlt = familie_laden(k_familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup() { anordnung::nach_der_zelle(m_grund); }

    void fenster_stehen_frei_data() { anordnung::zellen_zeilen(false, false); }
    void fenster_stehen_frei() { anordnung::zelle_pruefen("tst_anordnungs_tabelle_nimbus", "fenster_stehen_frei", k_familie); }
};

int main(int argc, char* argv[])
{
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, anordnung::schirm_des_laufs()))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_anordnungs_tabelle_nimbus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anordnungs_tabelle_nimbus.moc"
