// The bio reference editor over restarts of the whole program. A player whose data live in
// Documents (the program's folder holding the shipped reference file and no data) makes his
// first start, renames a species in the editor and changes its value, a gravity limit and its
// atmospheres, takes it with "Übernehmen" and closes the main window. Every later start shows
// what he took, also after a new version of the program brought another shipped file, which
// adds its new species and changes none of his.

#include "core/ed_bio_daten.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/hauptfenster/datenbearbeitungs_seite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_code = QStringLiteral("$Codex_Ent_Aleoids_01_Name");
const QString k_neuer_name = QStringLiteral("Aleoida Arcus X");

void alles_zuruecksetzen()
{
    Grund_funktionen::alle_module_zuruecksetzen();
    fenster_zugang::setze_platzhalter();
}

std::shared_ptr<ed_bio_daten> art(const QString& code)
{
    for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios))
        if (s && s->e_generelle_bezeichnug == code)
            return s;
    return nullptr;
}

// The main window on its bio editor page, on the screen.
datenbearbeitungs_seite* bio_editor(Haupt_fenster& f)
{
    auto* daten = f.seite_daten();
    f.tp_main_tab_pp->setCurrentIndex(5);
    daten->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
    daten->datenbearbeitung()->tp_datenbearbeitung_pp->setCurrentIndex(0);
    return QTest::qWaitForWindowExposed(&f) ? daten->datenbearbeitung() : nullptr;
}

// Clicks the species list's row whose name is `name`, as the player does; false where none is.
bool art_anklicken(QAbstractItemView* liste, const QString& name)
{
    for (int z = 0; z < liste->model()->rowCount(); ++z) {
        const QModelIndex i = liste->model()->index(z, 1);
        if (i.data().toString() != name)
            continue;
        liste->scrollTo(i);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
        return true;
    }
    return false;
}

void tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
}

}

class tst_bio_editor_neustart : public QObject {
    Q_OBJECT

    TestOrdner m_heim;
    QString m_programm; // the program's folder, with the shipped reference file
    start_ablauf::start_schritte m_schritte;

    // The program's own start, up to the main window with the data loaded and saving armed.
    Haupt_fenster* starten(start_ablauf::start_weg weg)
    {
        alles_zuruecksetzen();
        fenster_zugang::eintraege().lade_ticks = [](const std::function<void()>& danach) { danach(); };
        if (Korvane::instanz()->Event_Opening(m_schritte) != weg) {
            qWarning("Der Start nahm einen anderen Weg als erwartet");
            return nullptr;
        }
        if (weg == start_ablauf::start_weg::erster_start) {
            vyk_erster_start* erster = vyk_erster_start::wenn_offen();
            if (!erster || !QTest::qWaitForWindowExposed(erster))
                return nullptr;
            erster->pu_daten_einlese_zeitraum->setCurrentIndex(erster->pu_daten_einlese_zeitraum->count() - 1);
            QTest::mouseClick(erster->pb_aenderungen_uebernehmen, Qt::LeftButton);
        }
        if (!QTest::qWaitFor([] { return zvf::flag_alle_daten_speichern; }, 120000))
            return nullptr;
        auto* f = dynamic_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
        // The tabs take clicks once the tick recompute after the start has run its steps.
        auto* tabs = f ? f->findChild<QWidget*>(QStringLiteral("tp_main_tab")) : nullptr;
        if (!tabs || !QTest::qWaitFor([tabs] { return tabs->isEnabled(); }, 120000))
            return nullptr;
        return f;
    }

    // The player closes the main window: the program saves and ends (once work still running
    // has come to its end).
    static void beenden(Haupt_fenster* f, AufzeichnendeDienste& dienste)
    {
        const qsizetype vorher = dienste.anzahl(QStringLiteral("anwendung_beenden"));
        const QPointer<Haupt_fenster> fenster(f);
        f->close();
        QTRY_COMPARE_WITH_TIMEOUT(dienste.anzahl(QStringLiteral("anwendung_beenden")), vorher + 1, 60000);
        delete fenster.data();
        delete AboutWindow::wenn_offen();
        Protokoll::beenden();
    }

    // What the editor shows of the species after a start, and what the table holds.
    void zeigt_das_genommene(Haupt_fenster& f)
    {
        datenbearbeitungs_seite* editor = bio_editor(f);
        QVERIFY(editor);
        QVERIFY2(art_anklicken(editor->lb_anz_bio_daten, k_neuer_name), "die umbenannte Art fehlt in der Liste");
        QCOMPARE(editor->tf_lokaler_name->text(), k_neuer_name);
        QCOMPARE(editor->tf_wert->text(), QStringLiteral("999999"));
        QCOMPARE(editor->tf_max_g->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0"));
        const auto s = art(k_code);
        QVERIFY(s);
        QCOMPARE(s->e_lokale_bezeichnung, k_neuer_name);
        QCOMPARE(s->m_wert, 999999);
        QCOMPARE(s->d_max_g, 0.0);
        // What he did not touch stays as it was, the decimals the field does not show included.
        QCOMPARE(s->d_min_g, 0.04187387);
        QCOMPARE(s->d_max_p, 0.09860606);
        QCOMPARE(s->e_atmo, QString());
        QCOMPARE(s->e_body_typen, QStringLiteral(";R;"));
        QCOMPARE(s->d_max_temp, 180.0);
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(QDir(m_heim.pfad()).absolutePath()));
        const QString spiel = m_heim.pfad()
            + QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                             "Saved Games/Frontier Developments/Elite Dangerous/");
        QVERIFY(QDir().mkpath(spiel));
        KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.2023-04-16T000453.01.log");
        QVERIFY(QFile::copy(korvane_test::journal_ordner() + QStringLiteral("/Journal.2023-04-16T000453.01.log"),
                            spiel + QStringLiteral("Journal.2023-04-16T000453.01.log")));
        m_programm = m_heim.pfad() + QStringLiteral("programm/");
        QVERIFY(QDir().mkpath(m_programm));
        const QString mitgeliefert = QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt");
        QVERIFY2(QFileInfo::exists(mitgeliefert), "data/VYK_bio_Daten.txt fehlt");
        QVERIFY(QFile::copy(mitgeliefert, m_programm + QStringLiteral("VYK_bio_Daten.txt")));

        m_schritte = Korvane::programm_schritte();
        // Another copy of the program on this machine must not turn this into a second instance.
        m_schritte.laeuft_schon = [] { return false; };
        // The program's folder is the test's: the shipped file and the folder "Data" beside it.
        m_schritte.definiere_grundvariablen = [grund = m_schritte.definiere_grundvariablen, this] {
            grund();
            zvf::e_sonderdaten_extra_pfad = m_programm + QStringLiteral("VYK_bio_Daten.txt");
            zvf::e_sonderdaten_bak_pfad = m_programm + QStringLiteral("VYK_bio_Daten.bak");
            dea::inf_datei_folder_programm = m_programm + QStringLiteral("Data");
            start_ablauf::setze_datenpfade(dea::inf_datei_folder_programm, dea::e_user_folder);
        };
    }

    void umbenennung_bleibt_ueber_jeden_neustart()
    {
        AufzeichnendeDienste dienste;
        Haupt_fenster* f = starten(start_ablauf::start_weg::erster_start);
        QVERIFY(f);
        const QString dokumente = QDir(m_heim.pfad()).filePath(QStringLiteral("Documents/Korvane"));
        QCOMPARE(dea::daten_pfad, dokumente + QStringLiteral("/VYK_Daten.txt"));
        // The start's save, marker included, is written beside the window: on a busy disk it is
        // not on the disk yet when the window is ready.
        QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
        QVERIFY(QFileInfo::exists(dokumente + QStringLiteral("/VYK_bio_Daten.zusammengefuehrt")));

        // The player edits Aleoida Arcus and takes it.
        datenbearbeitungs_seite* editor = bio_editor(*f);
        QVERIFY(editor);
        QVERIFY(art_anklicken(editor->lb_anz_bio_daten, QStringLiteral("Aleoida Arcus")));
        QCOMPARE(editor->tf_min_g->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("04187"));
        tippe(editor->tf_lokaler_name, k_neuer_name);
        tippe(editor->tf_wert, QStringLiteral("999999"));
        tippe(editor->tf_max_g, QStringLiteral("0"));
        // His atmospheres: the one ticked is unticked.
        editor->pu_auswahl_eingabe->setFocus();
        QTest::keyClick(editor->pu_auswahl_eingabe, Qt::Key_Down);
        QCOMPARE(editor->pu_auswahl_eingabe->currentText(), QStringLiteral("Atmosphären"));
        QAbstractItemView* bedingungen = editor->lb_auswahl_daten_fuer_bios;
        bedingungen->setFocus();
        int abgehakt = 0;
        for (int z = 0; z < bedingungen->model()->rowCount(); ++z) {
            const QModelIndex i = bedingungen->model()->index(z, 0);
            if (i.data(Qt::CheckStateRole).toInt() != Qt::Checked)
                continue;
            bedingungen->setCurrentIndex(i);
            QTest::keyClick(bedingungen, Qt::Key_Space);
            QCOMPARE(i.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            ++abgehakt;
        }
        QCOMPARE(abgehakt, 1);
        QTest::mouseClick(editor->pb_ubernehme_bio_daten, Qt::LeftButton);
        QCOMPARE(art(k_code)->e_lokale_bezeichnung, k_neuer_name);
        beenden(f, dienste);

        for (int start = 1; start <= 3; ++start) {
            f = starten(start_ablauf::start_weg::normaler_start);
            QVERIFY(f);
            QCOMPARE(dea::daten_pfad, dokumente + QStringLiteral("/VYK_Daten.txt"));
            // The marker names the shipped file: it is not merged again.
            QVERIFY(!zvf::flag_sonderdaten_gefunden);
            zeigt_das_genommene(*f);
            if (QTest::currentTestFailed())
                return;
            beenden(f, dienste);
        }

        // A new version of the program: its file gives the species another name, value and
        // limits, and brings one species more.
        QFile datei(m_programm + QStringLiteral("VYK_bio_Daten.txt"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QByteArray neu = datei.readAll();
        datei.close();
        QVERIFY(neu.contains("Aleoida Arcus\t7252500\t150\t101102\t175\t180\t0.04187387\t0.26956827"));
        neu.replace("Aleoida Arcus\t7252500\t150\t101102\t175\t180\t0.04187387\t0.26956827",
                    "Aleoida Arcus Neu\t8000000\t150\t101102\t170\t190\t0.05\t0.3");
        neu.replace("END:BIO-Werte", "BIO:$Codex_Ent_Aleoids_06_Name\tAleoida Nova\t4000000\t150\t101107\r\nEND:BIO-Werte");
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(neu);
        datei.close();

        for (int start = 1; start <= 2; ++start) {
            f = starten(start_ablauf::start_weg::normaler_start);
            QVERIFY(f);
            // Merged once, at the first start of the new version.
            QCOMPARE(zvf::flag_sonderdaten_gefunden, start == 1);
            zeigt_das_genommene(*f);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(art(QStringLiteral("$Codex_Ent_Aleoids_06_Name")));
            QVERIFY(art_anklicken(bio_editor(*f)->lb_anz_bio_daten, QStringLiteral("Aleoida Nova")));
            QCOMPARE(bio_editor(*f)->tf_wert->text(), QStringLiteral("4000000"));
            beenden(f, dienste);
        }
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_bio_editor_neustart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bio_editor_neustart.moc"
