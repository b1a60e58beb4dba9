// The windows over the game that the program opens by itself, filled and grown as in play, in the
// tests' own font: the table of tests/support/ui/anordnungs_tabelle.h, without the colonisation
// overlay (tst_anordnungs_tabelle_kolonisation has the cells with it).

#include "core/textdaten.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/ui/offscreen_schirm.h"
#include "ui/app/korvane_app.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane_test;

class tst_anordnungs_tabelle : public QObject {
    Q_OBJECT

    QFont m_grund;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), anordnung::schirm_des_laufs());
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup() { anordnung::nach_der_zelle(m_grund); }

    void fenster_stehen_frei_data() { anordnung::zellen_zeilen(false, true); }
    void fenster_stehen_frei() { anordnung::zelle_pruefen("tst_anordnungs_tabelle", "fenster_stehen_frei", QString()); }
};

int main(int argc, char* argv[])
{
    QTemporaryDir ordner;
    if (!offscreen_schirm_festlegen(ordner, anordnung::schirm_des_laufs()))
        return 1;
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_anordnungs_tabelle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anordnungs_tabelle.moc"
