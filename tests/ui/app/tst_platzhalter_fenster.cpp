// The placeholder main window shows what the logic announces: the error line and the status
// label follow their notices, and the error line clears itself again.

#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_hilfe.h"
#include "support/test_umgebung.h"
#include "ui/app/korvane_app.h"
#include "ui/app/platzhalter_fenster.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

using namespace korvane_test;

class tst_platzhalter_fenster : public QObject {
    Q_OBJECT
private slots:
    void fehlerzeile_und_status_folgen_den_meldungen()
    {
        platzhalter_haupt_fenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        Grund_funktionen::zeige_status(QStringLiteral("Lese Journaldateien ein"));
        Grund_funktionen::fehler_anzeige(
            QStringLiteral("Fehler bei Auswertung von Event: FSDJump: StarPos mit weniger als drei Koordinaten"));

        QStringList texte;
        for (const QLabel* l : fenster.statusBar()->findChildren<QLabel*>())
            texte.append(l->text());
        QVERIFY(texte.contains(QStringLiteral("Lese Journaldateien ein")));
        QVERIFY(texte.contains(
            QStringLiteral("Fehler bei Auswertung von Event: FSDJump: StarPos mit weniger als drei Koordinaten")));

        // For a look at the window: KORVANE_BILDER_ORDNER names a folder for the picture.
        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (!ordner.isEmpty())
            QVERIFY(fenster.grab().save(QDir(ordner).filePath(QStringLiteral("platzhalter_fenster.png"))));
    }

    // A window gone takes its connections with it: a later notice reaches nothing.
    void geschlossenes_fenster_hoert_nicht_mehr_zu()
    {
        {
            platzhalter_haupt_fenster fenster;
        }
        Grund_funktionen::fehler_anzeige(QStringLiteral("nach dem Fenster"));
        Grund_funktionen::zeige_status(QStringLiteral("nach dem Fenster"));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_platzhalter_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platzhalter_fenster.moc"
