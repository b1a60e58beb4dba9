#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"
#include "support/ui/bei_dialog.h"
#include "support/ui/farbschema.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/gemeinsam/eigene_farben.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "programm/module_zuruecksetzen.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include "programm/anbindungen.h"
#include <QtTest>

using namespace korvane_test;
using start_ablauf::start_weg;
namespace zvf = zentrale_variablen_festlegungen;

Q_DECLARE_METATYPE(start_ablauf::start_weg)

namespace {

// Notes down, at each start notice, whether the about window still stood on the screen.
struct start_dienste : AufzeichnendeDienste {
    QList<bool> ueber_fenster_sichtbar;
    void hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art) override
    {
        if (art == hinweis_art::notiz) {
            const AboutWindow* ueber = AboutWindow::wenn_offen();
            ueber_fenster_sichtbar.append(ueber && ueber->isVisible());
        }
        AufzeichnendeDienste::hinweis_weiter(meldung, erklaerung, art);
    }
};

}

// The start-up's order, its second-instance dialog, the data-folder search over three temporary
// candidate folders, and the flags it leaves behind.
class tst_anwendungs_start : public QObject {
    Q_OBJECT

    // Records the steps in order; a candidate folder holds data when both data files are there.
    struct aufzeichnung {
        TestOrdner ordner;
        QStringList schritte;
        bool vorarbeit_fertig = false; // version, colours and semaphore stood before the set-up
        bool laeuft_schon = false;
        bool check_beendet = false;

        QString kandidat(const QString& name) const { return ordner.pfad() + name; }

        start_ablauf::start_schritte schritte_zum_start()
        {
            start_ablauf::start_schritte s;
            s.definiere_grundvariablen = [this] {
                schritte << QStringLiteral("grundvariablen");
                const QSemaphore* sem = Korvane::instanz()->Biodaten_berechnung();
                vorarbeit_fertig = !Grund_funktionen::e_version.isEmpty() && sem && sem->available() == 1 &&
                                   (zvf::my_tab_fillcolor == farbe_rgb(230, 230, 230) ||
                                    zvf::my_tab_fillcolor == farbe_rgb(37, 37, 37));
                Textdaten::definiere_texte();
                Grund_funktionen::e_datei_trenner = QStringLiteral("/");
                Datei_ein_und_ausgabe::e_user_folder = kandidat(QStringLiteral("Dokumente/Korvane"));
                Datei_ein_und_ausgabe::inf_datei_folder_system = kandidat(QStringLiteral("Einstellungen/Korvane"));
                start_ablauf::setze_datenpfade(kandidat(QStringLiteral("Data")), Datei_ein_und_ausgabe::e_user_folder);
            };
            s.laeuft_schon = [this] {
                schritte << QStringLiteral("laeuft_schon");
                return laeuft_schon;
            };
            s.checke_dateien = [this] {
                schritte << QStringLiteral("checke_dateien");
                // As the check's own warnings do, before the log's folder is known.
                QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Pr\u00fcfe ") + Datei_ein_und_ausgabe::daten_pfad));
                qCWarning(korvane_store).noquote() << QStringLiteral("Pr\u00fcfe ") + Datei_ein_und_ausgabe::daten_pfad;
                if (check_beendet)
                    dienste().anwendung_beenden(0);
                return !(QFile::exists(Datei_ein_und_ausgabe::daten_pfad) &&
                         QFile::exists(Datei_ein_und_ausgabe::sternen_systeme_pfad));
            };
            s.ende_angefordert = [] {
                auto* fake = dynamic_cast<AufzeichnendeDienste*>(&dienste());
                return fake && fake->anzahl(QStringLiteral("anwendung_beenden")) > 0;
            };
            s.erster_start = [this] { schritte << QStringLiteral("erster_start"); };
            s.normaler_start = [this] { schritte << QStringLiteral("normaler_start"); };
            return s;
        }

        void lege_daten_an(const QString& name)
        {
            ordner.schreibe(name + QStringLiteral("/VYK_Daten.txt"), "VRS:157\r\n");
            ordner.schreibe(name + QStringLiteral("/VYK_Sternensysteme.txt"), "\r\n");
        }
    };

    static void alles_zuruecksetzen()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        fenster_zugang::setze_platzhalter();
    }

private slots:
    void init() { alles_zuruecksetzen(); }
    void cleanup()
    {
        massstab::setze_faktor(1.0);
        massstab::setze_schrift_kappe(0);
        massstab::lauf_einstellung_loesen();
        delete fenster_zugang::haupt_fenster_wenn_offen();
        delete AboutWindow::wenn_offen();
        Protokoll::beenden();
        alles_zuruecksetzen();
    }

    void reihenfolge_und_zweite_instanz_data()
    {
        QTest::addColumn<bool>("laeuft_schon");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<start_weg>("weg");

        const QStringList ganz{QStringLiteral("grundvariablen"), QStringLiteral("laeuft_schon"),
                               QStringLiteral("checke_dateien"), QStringLiteral("normaler_start")};
        QTest::newRow("allein") << false << 0 << ganz << start_weg::normaler_start;
        QTest::newRow("zweite, Programm beenden")
            << true << 0 << QStringList{QStringLiteral("grundvariablen"), QStringLiteral("laeuft_schon")}
            << start_weg::beendet;
        QTest::newRow("zweite, Trotzdem Starten") << true << 1 << ganz << start_weg::normaler_start;
        QTest::newRow("zweite, Dialog geschlossen") << true << -1 << ganz << start_weg::normaler_start;
    }

    void reihenfolge_und_zweite_instanz()
    {
        QFETCH(bool, laeuft_schon);
        QFETCH(int, antwort);
        QFETCH(QStringList, erwartet);
        QFETCH(start_weg, weg);

        aufzeichnung a;
        a.lege_daten_an(QStringLiteral("Data"));
        a.laeuft_schon = laeuft_schon;
        AufzeichnendeDienste fake;
        fake.antworte(QStringLiteral("warn_dialog"), antwort);
        // Saving stands armed here only to see that the quit answer clears it.
        zvf::flag_alle_daten_speichern = true;

        QCOMPARE(Korvane::instanz()->Event_Opening(a.schritte_zum_start()), weg);
        QCOMPARE(a.schritte, erwartet);
        QVERIFY2(a.vorarbeit_fertig, "Version, Farben und Semaphor vor der Grundeinrichtung");
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), laeuft_schon ? 1 : 0);
        if (laeuft_schon) {
            const QVariantList argumente = fake.aufrufe_von(QStringLiteral("warn_dialog")).constFirst().argumente;
            QCOMPARE(argumente.value(0).toString(),
                     QStringLiteral("Startest Du das Programm trotzdem, l\u00E4uft das Programm mindestens 2 Mal"));
            // What two on one data folder risk is said before the choice.
            const QString erklaerung = argumente.value(1).toString();
            QVERIFY2(erklaerung.startsWith(QStringLiteral("Das Programm ist schon am Laufen"))
                         && erklaerung.contains(QStringLiteral("Daten des einen von denen des anderen \u00FCberschrieben")),
                     qPrintable(erklaerung));
            QCOMPARE(argumente.value(2).toStringList(),
                     (QStringList{QStringLiteral("Programm beenden"), QStringLiteral("Trotzdem Starten")}));
            QCOMPARE(argumente.value(3).toInt(), 1); // "Trotzdem Starten" is the cancel button
        }
        if (weg == start_weg::beendet)
            QVERIFY(!zvf::flag_alle_daten_speichern);
    }

    // The real dialog: Escape and the close box go on with the start as "Trotzdem Starten" does,
    // since that is its cancel button; only "Programm beenden" ends the start.
    void zweite_instanz_echter_dialog_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<start_weg>("weg_danach");
        QTest::newRow("Escape") << QStringLiteral("escape") << start_weg::normaler_start;
        QTest::newRow("Schließfeld") << QStringLiteral("schliessen") << start_weg::normaler_start;
        QTest::newRow("Trotzdem Starten") << QStringLiteral("Trotzdem Starten") << start_weg::normaler_start;
        QTest::newRow("Programm beenden") << QStringLiteral("Programm beenden") << start_weg::beendet;
    }
    void zweite_instanz_echter_dialog()
    {
        QFETCH(QString, weg);
        QFETCH(start_weg, weg_danach);
        aufzeichnung a;
        a.lege_daten_an(QStringLiteral("Data"));
        a.laeuft_schon = true;
        qt_plattform_dienste plattform;
        setze_dienste(&plattform);
        bool blieb_offen = false;
        QString gesehen;
        bei_dialog d([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            gesehen = box->text() + u'|' + box->informativeText();
            QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), knopf_mit_text(box, QStringLiteral("Programm beenden")));
            if (const QString o = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !o.isEmpty() && weg == u"escape")
                box->grab().save(o + QStringLiteral("/zweite_instanz.png"));
            if (weg == u"escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (weg == u"schliessen")
                box->close();
            else
                QTest::mouseClick(knopf_mit_text(box, weg), Qt::LeftButton);
            QCoreApplication::processEvents();
            blieb_offen = box->isVisible();
            // A dialog that ignored the key or the close box is answered with its quit button.
            if (blieb_offen)
                knopf_mit_text(box, QStringLiteral("Programm beenden"))->click();
        });
        const start_weg ergebnis = Korvane::instanz()->Event_Opening(a.schritte_zum_start());
        setze_dienste(nullptr);
        QVERIFY(!blieb_offen);
        QCOMPARE(ergebnis, weg_danach);
        QVERIFY2(gesehen.startsWith(QStringLiteral("Startest Du das Programm trotzdem, l\u00E4uft das Programm mindestens 2 Mal|"
                                                  "Das Programm ist schon am Laufen"))
                     && gesehen.contains(QStringLiteral("\u00FCberschrieben")),
                 qPrintable(gesehen));
        QCOMPARE(a.schritte.contains(QStringLiteral("normaler_start")), weg_danach == start_weg::normaler_start);
    }

    void datenordner_suche_data()
    {
        QTest::addColumn<QStringList>("mit_daten");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("pruefungen");
        QTest::addColumn<start_weg>("weg");

        const QString data = QStringLiteral("Data");
        const QString dok = QStringLiteral("Dokumente/Korvane");
        const QString einst = QStringLiteral("Einstellungen/Korvane");
        QTest::newRow("nur beim Programm") << QStringList{data} << data << 1 << start_weg::normaler_start;
        QTest::newRow("nur in Dokumente") << QStringList{dok} << dok << 2 << start_weg::normaler_start;
        QTest::newRow("nur in Einstellungen") << QStringList{einst} << einst << 3 << start_weg::normaler_start;
        QTest::newRow("Programm vor Dokumente") << QStringList{dok, data} << data << 1 << start_weg::normaler_start;
        QTest::newRow("nirgends: erster Start") << QStringList{} << einst << 3 << start_weg::erster_start;
    }

    void datenordner_suche()
    {
        QFETCH(QStringList, mit_daten);
        QFETCH(QString, gewaehlt);
        QFETCH(int, pruefungen);
        QFETCH(start_weg, weg);

        aufzeichnung a;
        for (const QString& name : mit_daten)
            a.lege_daten_an(name);
        AufzeichnendeDienste plattform;

        QCOMPARE(Korvane::instanz()->Event_Opening(a.schritte_zum_start()), weg);
        QCOMPARE(a.schritte.count(QStringLiteral("checke_dateien")), pruefungen);
        QCOMPARE(zvf::flag_erster_start, weg == start_weg::erster_start);
        QCOMPARE(a.schritte.constLast(),
                 weg == start_weg::erster_start ? QStringLiteral("erster_start") : QStringLiteral("normaler_start"));

        const QString ordner = a.kandidat(gewaehlt) + QLatin1Char('/');
        QCOMPARE(Grund_funktionen::inf_datei_pfad, ordner + QStringLiteral("Korvane.inf"));
        QCOMPARE(Datei_ein_und_ausgabe::sternen_systeme_pfad, ordner + QStringLiteral("VYK_Sternensysteme.txt"));
        QCOMPARE(Datei_ein_und_ausgabe::daten_pfad, ordner + QStringLiteral("VYK_Daten.txt"));
        QCOMPARE(Datei_ein_und_ausgabe::allgemeiner_daten_pfad, ordner + QStringLiteral("VYK_sonstige_Daten.txt"));
        QCOMPARE(Datei_ein_und_ausgabe::e_routen_pfad, ordner + QStringLiteral("VYK_Routen.txt"));
        // The log is kept beside the data files of the folder found (during a first start in the
        // configuration folder), and holds the check's warnings from before it was known.
        QCOMPARE(Protokoll::datei_pfad(), ordner + QStringLiteral("Korvane.log"));
        QFile log(Protokoll::datei_pfad());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()).count(QStringLiteral("korvane.store: Pr\u00fcfe ")), pruefungen);
        QCOMPARE(zvf::e_pfad_kolonisierungs_grunddaten_user_pfd, ordner + QStringLiteral("kolonisation_materialien.txt"));
        // The user's copy of the display texts is always looked for in Documents.
        QCOMPARE(Datei_ein_und_ausgabe::e_pfad_fdev_texte_user_folder,
                 a.kandidat(QStringLiteral("Dokumente/Korvane/VYK_Mat_Texte.txt")));
    }

    void pruefung_beendet_den_start()
    {
        aufzeichnung a;
        a.check_beendet = true;
        AufzeichnendeDienste fake;
        QCOMPARE(Korvane::instanz()->Event_Opening(a.schritte_zum_start()), start_weg::beendet);
        QCOMPARE(a.schritte.count(QStringLiteral("checke_dateien")), 1);
        // What the check said is in the log all the same.
        QVERIFY(!Protokoll::datei_pfad().isEmpty());
        QVERIFY(!a.schritte.contains(QStringLiteral("erster_start")));
        QVERIFY(!zvf::flag_alle_daten_speichern);
    }

    // The colour scheme the start finds (light or dark) stays the run's: a desktop theme that
    // sets another palette later (qt6ct with a changed scheme, a desktop going dark in the
    // evening) is set back, so that the texts the start coloured for its scheme stay readable.
    void farbschema_des_starts_bleibt_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell, Desktop wird dunkel") << false;
        QTest::newRow("dunkel, Desktop wird hell") << true;
    }
    void farbschema_des_starts_bleibt()
    {
        QFETCH(bool, dunkel);
        const QPalette vorher = QApplication::palette();
        farbschema_setzen(dunkel);
        const QPalette beim_start = QApplication::palette();
        aufzeichnung a;
        a.lege_daten_an(QStringLiteral("Data"));
        AufzeichnendeDienste fake;
        QCOMPARE(Korvane::instanz()->Event_Opening(a.schritte_zum_start()), start_weg::normaler_start);
        QCOMPARE(zvf::flag_dunkle_darstellung, dunkel);

        farbschema_setzen(!dunkel);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Farben des Desktops während des Laufs geändert")));
        const bool zurueck = QTest::qWaitFor([&] { return QApplication::palette() == beim_start; }, 5000);
        const QColor fenster = QApplication::palette().color(QPalette::Window);
        eigene_farben::schema_loesen(*qApp);
        QApplication::setPalette(vorher);
        QVERIFY2(zurueck, qPrintable(QStringLiteral("Fensterfarbe %1 statt %2").arg(fenster.name(), beim_start.color(QPalette::Window).name())));
    }

    // The windows' scale factor is fixed once the settings are read and before the first window
    // is built, from the font-size setting (0: the desktop's font), within the screen's room.
    void massstab_vor_dem_ersten_fenster_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<bool>("erster_start");
        QTest::newRow("desktop") << 0 << false;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("16 erster Start") << 16 << true;
    }
    void massstab_vor_dem_ersten_fenster()
    {
        QFETCH(int, einstellung);
        QFETCH(bool, erster_start);
        aufzeichnung a;
        if (!erster_start)
            a.lege_daten_an(QStringLiteral("Data"));
        AufzeichnendeDienste fake;
        start_ablauf::start_schritte s = a.schritte_zum_start();
        const auto pruefe = s.checke_dateien;
        // The settings' font size is known once the data files are read.
        s.checke_dateien = [pruefe, einstellung] {
            zvf::k_font_size = einstellung;
            return pruefe();
        };
        double beim_start = 0;
        const auto merke = [&beim_start] { beim_start = massstab::faktor(); };
        s.normaler_start = merke;
        s.erster_start = merke;
        Korvane::instanz()->Event_Opening(s);

        const double ohne_grenze = massstab::faktor_fuer_einstellung(QApplication::font(), einstellung);
        QCOMPARE(beim_start, massstab::faktor());
        QVERIFY(beim_start >= 1.0 && beim_start <= ohne_grenze);
        // The main window at the factor fits the screen's room.
        const QSize frei = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(massstab::px(haupt_fenster_layout::k_entwurf).width() <= std::max(frei.width(), 970));
        QVERIFY(massstab::px(haupt_fenster_layout::k_entwurf).height() <= std::max(frei.height(), 590));
        if (einstellung == 0 && QApplication::font().pointSize() == 9)
            QCOMPARE(beim_start, 1.0);
        // Where the screen capped the factor, the texts were capped with it: the factor is that
        // of the lowered font, and the setting as the windows take it no larger.
        if (const int kappe = massstab::schrift_kappe(); kappe > 0) {
            QFont wirksam = QApplication::font();
            wirksam.setPointSize(kappe);
            QCOMPARE(beim_start, massstab::faktor_fuer(wirksam));
            QVERIFY(massstab::einstellungs_punkte() <= kappe);
            QCOMPARE(zvf::k_font_size, qint64(einstellung));
        }
    }

    // The normal way with the stand-in main window: saving is armed only by the start-up timer,
    // which also closes the splash and enables the tab strip.
    void normaler_start_schaerft_speichern_erst_mit_timer()
    {
        // The start-up's first-start steps reach the tick recompute through its hook.
        Grund_funktionen::alle_anbindungen_einrichten();
        start_dienste plattform;
        // Settings changed by the loader: told once the start is through.
        zvf::e_start_msg = {QStringLiteral("Folgende automatische Änderungen bei den Einstellungen: "),
                            QStringLiteral("Min. Anzahl von Bios zur Anzeige wurde auf 1 gesetzt")};
        Grund_funktionen::cl_fenster_daten[0] = std::make_shared<fenster_positionen>();
        Grund_funktionen::cl_fenster_daten[0]->left = 100;
        Grund_funktionen::cl_fenster_daten[0]->top = 50;
        Grund_funktionen::cl_fenster_daten[0]->width = 1000;
        Grund_funktionen::cl_fenster_daten[0]->height = 700;
        // A first start pending: the timer then loads no data files.
        zvf::flag_erster_start = true;
        QStringList gerufen;
        auto& z = fenster_zugang::eintraege();
        z.beende_programm = [&gerufen] { gerufen << QStringLiteral("ende"); };
        z.lade_ticks = [&gerufen](const std::function<void()>& danach) {
            gerufen << QStringLiteral("ticks");
            danach();
        };
        z.starte_datei_ueberwachung = [&gerufen] { gerufen << QStringLiteral("journale"); };

        Korvane::normaler_start();
        haupt_fenster_basis* haupt = fenster_zugang::haupt_fenster_wenn_offen();
        QVERIFY(haupt && haupt->isVisible());
        QCOMPARE(haupt->geometry().size(), QSize(1000, 700));
        auto* tabs = haupt->findChild<QWidget*>(QStringLiteral("tp_main_tab"));
        QVERIFY(tabs && !tabs->isEnabled());
        QVERIFY(AboutWindow::wenn_offen());
        QVERIFY(!zvf::flag_alle_daten_speichern);
        QCOMPARE(gerufen, QStringList{QStringLiteral("ticks")});

        QTRY_VERIFY(zvf::flag_alle_daten_speichern);
        QVERIFY(!zvf::flag_erster_start);
        // The strip comes back once the tick recompute that follows the start has run its steps.
        QTRY_VERIFY(tabs->isEnabled());
        QTRY_VERIFY(!AboutWindow::wenn_offen());
        // The notice came last, after the about window had gone: it is not hidden behind it.
        QCOMPARE(plattform.ueber_fenster_sichtbar, QList<bool>{false});
        QVERIFY(plattform.texte(QStringLiteral("hinweis_weiter")).contains(zvf::e_start_msg.join(QStringLiteral("\r\n"))));

        // Closing with saving armed goes through the orderly end.
        haupt->close();
        QCOMPARE(gerufen, (QStringList{QStringLiteral("ticks"), QStringLiteral("journale"), QStringLiteral("ende")}));
    }

    // The first-start way imports the shipped reference files that exist and skips a missing
    // one without a message, then opens the first-start window; saving stays unarmed.
    void erster_start_importiert_mitgelieferte_dateien()
    {
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad =
            ordner.schreibe(QStringLiteral("kolonisation_materialien.txt"), "Typ\tName\r\n");
        Datei_ein_und_ausgabe::e_pfad_fdev_texte_prg_pfad = ordner.datei(QStringLiteral("VYK_Mat_Texte.txt"));
        QStringList importiert;
        namespace dea = Datei_ein_und_ausgabe;
        dea::register_sicherung sicherung;
        dea::datei_eintragen(dea::daten_datei::kolonisations_grunddaten,
                             {.lesen = [&importiert](const QString& t) { importiert << QStringLiteral("kolonie:") + t; }});
        dea::datei_eintragen(dea::daten_datei::fdev_texte,
                             {.lesen = [&importiert](const QString& t) { importiert << QStringLiteral("texte:") + t; }});
        bool fenster = false;
        fenster_zugang::eintraege().zeige_erster_start = [&fenster] { fenster = true; };

        Korvane::erster_start();

        QCOMPARE(importiert, QStringList{QStringLiteral("kolonie:Typ\tName\r\n")});
        QVERIFY(fenster);
        QVERIFY(zvf::flag_erster_start);
        QVERIFY(!zvf::flag_alle_daten_speichern);
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
    }

    void about_fenster_mittig_ueber_hauptfenster_data()
    {
        QTest::addColumn<QRect>("haupt");
        QTest::addColumn<QPoint>("erwartet");
        QTest::newRow("gewoehnlich") << QRect(100, 50, 1000, 700) << QPoint(330, 315);
        QTest::newRow("halber Punkt abgeschnitten") << QRect(100, 50, 1001, 700) << QPoint(330, 315);
        QTest::newRow("kleiner als das Fenster") << QRect(0, 0, 400, 100) << QPoint(-70, -35);
    }

    void about_fenster_mittig_ueber_hauptfenster()
    {
        QFETCH(QRect, haupt);
        QFETCH(QPoint, erwartet);
        QCOMPARE(AboutWindow::position_ueber(haupt, QSize(540, 170)), erwartet);
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_anwendungs_start test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_anwendungs_start.moc"
