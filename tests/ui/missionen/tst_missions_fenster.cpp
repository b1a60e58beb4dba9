// The missions tab, the missions window and the two mission side windows with real journals:
// what the lists show, how the windows open, close and keep their places.

#include "bgs/missionen.h"
#include "bgs/missions_listen_aktionen.h"
#include "bgs/missions_listen_modell.h"
#include "bgs/missions_seitenfenster_daten.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/tipp_beim_verweilen.h"
#include "support/ui/zellen_ansicht.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/gemeinsam/spieler_wahl.h"
#include "ui/hauptfenster/alle_seiten.h"
#include "ui/missionen/missions_fenster.h"
#include "ui/missionen/missions_listen_steuerung.h"
#include "ui/missionen/missions_seitenfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QTimer>
#include <QToolTip>
#include <QPainter>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace ea = Event_auswertung;
namespace pa = Periodische_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;
using korvane_test::mission;
using korvane_test::zeit_ab_jetzt;

namespace {

// Reads the journals of a few days of the real player, as the start-up replay does.
void journale_lesen()
{
    KORVANE_ECHTE_DATEN(korvane_test::journal_ordner(), "Journal.2023-04-1*.log");
    QList<std::shared_ptr<cl_datei>> dateien;
    const QStringList namen = QDir(korvane_test::journal_ordner())
                                  .entryList({QStringLiteral("Journal.2023-04-1*.log")}, QDir::Files, QDir::Name);
    for (const QString& n : namen)
        if (auto d = journal_test::journal_datei_laden(korvane_test::journal_ordner() + u'/' + n))
            dateien << d;
    gf::geladene_dateien = dateien;
    ea::event_auswertung_von_files1();
}

ed_cmdr_ptr cmdr(const QString& name, const QString& fid, qint64 interne_id)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = name;
    c->e_fid = fid;
    c->w_interne_id = interne_id;
    return c;
}

QStringList spalten_texte(const QAbstractItemModel* m, int s)
{
    QStringList texte;
    for (int r = 0; r < m->rowCount(); ++r)
        texte << m->index(r, s).data().toString();
    return texte;
}

QString bilder_ordner() { return qEnvironmentVariable("KORVANE_BILDER_ORDNER"); }

void bild(QWidget* w, const QString& name)
{
    if (bilder_ordner().isEmpty())
        return;
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QDir(bilder_ordner()).filePath(name + QStringLiteral(".png"))));
}

// "Missionswaren im Markt" opened from a record of its own at `platz`, as the side windows open.
missions_waren_im_markt* missions_waren_oeffnen(const QRect& platz)
{
    const auto satz = fenster_satz(fenster_nummer::missions_waren_im_markt);
    *satz = fenster_positionen();
    satz->left = platz.left();
    satz->top = platz.top();
    satz->width = platz.width();
    satz->height = platz.height();
    fenster_zugang::seitenfenster_verbinden();
    Seitenfenster::zeige(Seitenfenster::fenster::missions_waren);
    return missions_waren_im_markt::wenn_offen();
}

}

class tst_missions_fenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        zvf::k_txt_tab = QStringLiteral("\t");
        zvf::zeit_zone = QTimeZone::utc();
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Missions_fenster*>(w) || qobject_cast<startanzeige_faellige_missionen*>(w)
                || qobject_cast<missions_waren_im_markt*>(w))
                w->close();
        QCoreApplication::processEvents();
        Uhr::setze_jetzt(QDateTime());
    }

    void reiter_und_fenster_zeigen_die_journale()
    {
        journale_lesen();
        QVERIFY(!ea::c_beendete_missionen.isEmpty());
        auto* f = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(f);
        f->show();
        // While the tab strip is disabled, nothing is drawn.
        f->setze_tab_leiste_aktiv(false);
        gf::stelle_akt_missionen_dar();
        gf::stelle_beendete_missionen_dar();
        QCOMPARE(f->seite_missionen()->lb_beendete_missionen->model()->rowCount(), 0);
        QCOMPARE(f->seite_missionen()->label_anzahl_akt_missionen->text(), QStringLiteral("00"));

        f->setze_tab_leiste_aktiv(true);
        missions_listen_steuerung::cmdr_pop_up_fuellen(f->seite_missionen()->PU_cmdr_auswahl_mission);
        f->seite_missionen()->PU_cmdr_auswahl_mission->setCurrentIndex(0);
        QCOMPARE(f->seite_missionen()->lb_beendete_missionen->model()->rowCount(), int(ea::c_beendete_missionen.size()));
        QCOMPARE(f->seite_missionen()->label_anzahl_akt_missionen->text(), QString::number(ea::c_aktive_missionen.size()));
        // Both lists keep every line of their rows in view and show no selection highlight.
        for (const listen_feld* l : {f->seite_missionen()->lb_aktive_missionen, f->seite_missionen()->lb_beendete_missionen})
            QVERIFY(l->wachsende_zeilen() && !l->auswahl_sichtbar());
        QVERIFY(!f->offene_ereignisse().contains(QStringLiteral("lb_aktive_missionen_HeaderPressed")));
        f->tp_main_tab_pp->setCurrentIndex(1);
        bild(f, QStringLiteral("missionen_reiter_aktiv"));
        f->seite_missionen()->tp_missionen_pp->setCurrentIndex(1);
        bild(f, QStringLiteral("missionen_reiter_beendet"));

        // Ticking the box opens the missions window, which takes the tab's commander choice.
        auto& satz = gf::cl_fenster_daten[fenster_nummer::missions_fenster];
        if (!satz)
            satz = std::make_shared<fenster_positionen>();
        satz->left = 40;
        satz->top = 50;
        f->seite_missionen()->cb_extra_mission_fenster->setChecked(true);
        Missions_fenster* mf = Missions_fenster::wenn_offen();
        QVERIFY(mf);
        QVERIFY(zvf::flag_missions_fenster_offen);
        QVERIFY(mf->offene_ereignisse().filter(QStringLiteral("HeaderPressed")).isEmpty());
        QCOMPARE(mf->PU_cmdr_auswahl_mission->currentIndex(), 0);
        QCOMPARE(mf->lb_beendete_missionen->model()->rowCount(), int(ea::c_beendete_missionen.size()));
        QCOMPARE(mf->label_anzahl_akt_missionen->text(), f->seite_missionen()->label_anzahl_akt_missionen->text());
        QVERIFY(mf->minimumSize() == QSize(970, 590));
        // Both strips are captioned from the text table.
        for (QObject* o : {mf->element(QStringLiteral("tp_missionen_sb")), static_cast<QObject*>(f->seite_missionen()->tp_missionen_sb)}) {
            auto* leiste = qobject_cast<segment_knopf*>(o);
            QVERIFY(leiste);
            QCOMPARE(leiste->segment_text(0), QStringLiteral("aktive Missionen"));
            QCOMPARE(leiste->segment_text(1), QStringLiteral("Beendete Missionen"));
        }
        bild(mf, QStringLiteral("missionen_fenster"));

        // A header click sorts both windows' next rebuilds the same way round.
        mf->lb_aktive_missionen_HeaderPressed(0);
        QCOMPARE(zvf::w_akt_missionen_liste_richtung, qint64(1));
        mf->lb_aktive_missionen_HeaderPressed(0);
        QCOMPARE(zvf::w_akt_missionen_liste_richtung, qint64(-1));

        // Closing keeps its place and unticks the box.
        mf->setGeometry(70, 80, 1000, 600);
        mf->close();
        QCoreApplication::processEvents();
        QVERIFY(!zvf::flag_missions_fenster_offen);
        QVERIFY(!f->seite_missionen()->cb_extra_mission_fenster->isChecked());
        QCOMPARE(satz->left, qint64(70));
        f->close();
    }

    // A mouse click on a heading of each of the four mission lists sorts the list by that
    // column, the date columns by their times and the others by their texts; a second click on
    // the same heading turns the order round, and the direction is kept for the rebuilds.
    void kopf_klick_sortiert_data()
    {
        QTest::addColumn<bool>("eigenes_fenster");
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<int>("spalte");
        QTest::newRow("Reiter, aktive, Bezeichnung") << false << true << 3;
        QTest::newRow("Reiter, aktive, Enddatum") << false << true << 0;
        QTest::newRow("Reiter, beendete, Bezeichnung") << false << false << 2;
        QTest::newRow("Reiter, beendete, Beendet") << false << false << 0;
        QTest::newRow("Fenster, aktive, Ziel") << true << true << 5;
        QTest::newRow("Fenster, aktive, Startdatum") << true << true << 1;
        QTest::newRow("Fenster, beendete, Start") << true << false << 3;
        QTest::newRow("Fenster, beendete, Beendet") << true << false << 0;
    }
    void kopf_klick_sortiert()
    {
        QFETCH(bool, eigenes_fenster);
        QFETCH(bool, aktiv);
        QFETCH(int, spalte);
        journale_lesen();
        auto* f = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(f);
        f->show();
        f->setze_tab_leiste_aktiv(true);
        f->tp_main_tab_pp->setCurrentIndex(1);
        missions_listen_steuerung::cmdr_pop_up_fuellen(f->seite_missionen()->PU_cmdr_auswahl_mission);
        f->seite_missionen()->PU_cmdr_auswahl_mission->setCurrentIndex(0);
        listen_feld* liste = nullptr;
        if (eigenes_fenster) {
            f->seite_missionen()->cb_extra_mission_fenster->setChecked(true);
            Missions_fenster* mf = Missions_fenster::wenn_offen();
            QVERIFY(mf);
            mf->PU_cmdr_auswahl_mission->setCurrentIndex(0);
            auto* seiten = qobject_cast<QStackedWidget*>(mf->element(QStringLiteral("tp_missionen_pp")));
            QVERIFY(seiten);
            seiten->setCurrentIndex(aktiv ? 0 : 1);
            liste = aktiv ? mf->lb_aktive_missionen : mf->lb_beendete_missionen;
        } else {
            f->seite_missionen()->tp_missionen_pp->setCurrentIndex(aktiv ? 0 : 1);
            liste = aktiv ? f->seite_missionen()->lb_aktive_missionen : f->seite_missionen()->lb_beendete_missionen;
        }
        QVERIFY(QTest::qWaitForWindowExposed(liste->window()));
        const QAbstractItemModel* m = liste->model();
        QVERIFY(m->rowCount() >= 3);
        QHeaderView* kopf = liste->header();
        QVERIFY(kopf->isVisible());

        const bool nach_zeit = aktiv ? spalte < 2 : spalte == 0;
        const auto reihe = [&] {
            QList<std::pair<QVariant, qint64>> r;
            for (int z = 0; z < m->rowCount(); ++z)
                r.append({nach_zeit ? m->index(z, spalte).data(missions_listen_modell::schluessel_rolle)
                                    : m->index(z, spalte).data(),
                          m->index(z, 0).data(missions_listen_modell::id_rolle).toLongLong()});
            return r;
        };
        const auto klick = [&] {
            const QPoint mitte(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
        };
        const auto schluessel_texte = [](const QList<std::pair<QVariant, qint64>>& r) {
            QStringList t;
            for (const auto& [s, id] : r)
                t << s.toString();
            return t;
        };
        const auto vorher = reihe();

        klick();
        const auto auf = reihe();
        QCOMPARE(auf.size(), vorher.size());
        if (nach_zeit) {
            for (qsizetype i = 1; i < auf.size(); ++i)
                QVERIFY(auf.at(i - 1).first.toLongLong() <= auf.at(i).first.toLongLong());
        } else {
            QStringList sortiert = schluessel_texte(vorher);
            std::sort(sortiert.begin(), sortiert.end());
            QCOMPARE(schluessel_texte(auf), sortiert);
        }
        QCOMPARE(aktiv ? zvf::w_akt_missionen_liste_richtung : zvf::w_beend_missionen_liste_richtung, qint64(1));

        klick();
        auto ab = reihe();
        std::reverse(ab.begin(), ab.end());
        QCOMPARE(ab, auf);
        QCOMPARE(aktiv ? zvf::w_akt_missionen_liste_richtung : zvf::w_beend_missionen_liste_richtung, qint64(-1));

        // A click on another heading starts that column the right way round again.
        const int andere = spalte == 2 ? 3 : 2;
        const QPoint mitte(kopf->sectionViewportPosition(andere) + kopf->sectionSize(andere) / 2, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
        QCOMPARE(aktiv ? zvf::w_akt_missionen_liste_richtung : zvf::w_beend_missionen_liste_richtung, qint64(1));
        if (Missions_fenster* mf = Missions_fenster::wenn_offen())
            mf->close();
        f->close();
    }

    // An entry of the active list's context menu, chosen by the mouse in either window, takes the
    // mission's row off both lists, and both count labels follow the rows at once.
    void kontextmenue_zaehlt_nach_data()
    {
        QTest::addColumn<bool>("im_fenster");
        QTest::addColumn<int>("eintrag");
        QTest::newRow("Reiter, erfolgreich beenden") << false << 0;
        QTest::newRow("Reiter, verwerfen/löschen") << false << 2;
        QTest::newRow("Fenster, erfolgreich beenden") << true << 0;
        QTest::newRow("Fenster, fehlgeschlagen") << true << 1;
        QTest::newRow("Fenster, verwerfen/löschen") << true << 2;
    }
    void kontextmenue_zaehlt_nach()
    {
        QFETCH(bool, im_fenster);
        QFETCH(int, eintrag);
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        for (qint64 id = 1; id <= 4; ++id)
            ea::c_aktive_missionen.append(mission(id, zeit_ab_jetzt(id * 3600)));
        auto* f = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(f);
        f->show();
        f->setze_tab_leiste_aktiv(true);
        f->tp_main_tab_pp->setCurrentIndex(1);
        f->seite_missionen()->tp_missionen_pp->setCurrentIndex(0);
        f->seite_missionen()->cb_extra_mission_fenster->setChecked(true);
        Missions_fenster* mf = Missions_fenster::wenn_offen();
        QVERIFY(mf);
        gf::stelle_akt_missionen_dar();
        QLabel* anzahl_reiter = f->seite_missionen()->label_anzahl_akt_missionen;
        QLabel* anzahl_fenster = mf->label_anzahl_akt_missionen;
        QCOMPARE(anzahl_reiter->text(), QStringLiteral("4"));
        QCOMPARE(anzahl_fenster->text(), QStringLiteral("4"));

        // Two missions ended one after the other, each by a right click on its row.
        listen_feld* liste = im_fenster ? mf->lb_aktive_missionen : f->seite_missionen()->lb_aktive_missionen;
        QVERIFY(QTest::qWaitForWindowExposed(liste->window()));
        const QString text = gf::missions_kontextmenue_eintraege().at(eintrag);
        for (const int rest : {3, 2}) {
            const QPoint ort = liste->visualRect(liste->model()->index(1, 2)).center();
            const qint64 id = liste->model()->index(1, 0).data(missions_listen_modell::id_rolle).toLongLong();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort);
            QString gewaehlt;
            QTimer::singleShot(0, this, [&gewaehlt, &text] {
                auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menue)
                    return;
                for (QAction* a : menue->actions())
                    if (a->text() == text) {
                        gewaehlt = a->text();
                        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
                        return;
                    }
                menue->close();
            });
            QContextMenuEvent rechts(QContextMenuEvent::Mouse, ort, liste->viewport()->mapToGlobal(ort));
            QApplication::sendEvent(liste->viewport(), &rechts);
            QCOMPARE(gewaehlt, text);
            QCOMPARE(int(ea::c_aktive_missionen.size()), rest);
            QVERIFY(Suchen::Index_zu_aktiver_mission_suchen(id) < 0);
            for (const listen_feld* l : {f->seite_missionen()->lb_aktive_missionen, mf->lb_aktive_missionen})
                QCOMPARE(l->model()->rowCount(), rest);
            QCOMPARE(anzahl_reiter->text(), QString::number(rest));
            QCOMPARE(anzahl_fenster->text(), QString::number(rest));
        }
        bild(im_fenster ? static_cast<QWidget*>(mf) : f, QStringLiteral("missionen_nach_kontextmenue"));
        mf->close();
        f->close();
    }

    void faellige_missionen_fenster()
    {
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        ea::c_aktive_missionen = {mission(1, zeit_ab_jetzt(3600)), mission(2, zeit_ab_jetzt(-60)),
                                  mission(3, zeit_ab_jetzt(40 * 3600))};
        auto* f = startanzeige_faellige_missionen::instanz();
        QVERIFY(zvf::flag_start_anz_fael_mis_open);
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f->windowFlags() & Qt::Tool);
        QCOMPARE(f->tm_close_timer->interval(), 2 * 60000);
        const QAbstractItemModel* m = f->lb_missionen->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Auftrag 2"));
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        QCOMPARE(m->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 255, 255));
        QCOMPARE(f->height(), gf::faellige_fenster_hoehe(0, f->lb_missionen->sizeHintForRow(0), 2));
        // A selected row is drawn black like the others: no highlight behind its cells.
        f->lb_missionen->setCurrentIndex(m->index(1, 0));
        QVERIFY(f->lb_missionen->selectionModel()->isRowSelected(1, QModelIndex()));
        QCoreApplication::processEvents();
        const QRect zelle = f->lb_missionen->visualRect(m->index(1, 3));
        const QImage bild_liste = f->lb_missionen->viewport()->grab().toImage();
        const QPoint hinter_text(std::min(zelle.right(), bild_liste.width() - 1) - 3, zelle.center().y());
        QVERIFY(zelle.contains(hinter_text) && bild_liste.rect().contains(hinter_text));
        QCOMPARE(bild_liste.pixelColor(hinter_text).rgb(), qRgb(0, 0, 0));
        bild(f, QStringLiteral("faellige_missionen"));

        // A quit while it is open keeps where it is now.
        f->setGeometry(300, 310, 400, 100);
        fenster_zugang::seitenfenster_verbinden();
        fenster_lagen::offene_merken();
        QCOMPARE(gf::cl_fenster_daten[fenster_nummer::startanzeige_faellige_missionen]->left, qint64(300));
        f->close();
        QVERIFY(!zvf::flag_start_anz_fael_mis_open);
    }

    void zeilen_wachsen_mit_dem_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("waechst");
        const QString lang = QStringLiteral("Liefere 24 Einheiten Gold an die Station im Zielsystem, "
                                            "bevor die Frist abläuft, und kehre danach zurück");
        QTest::newRow("kurz") << QStringLiteral("Sol") << 150 << false;
        QTest::newRow("umgebrochen") << lang << 150 << true;
        QTest::newRow("Zeilenenden") << QStringLiteral("1\n2\n3\n4\n5\n6") << 150 << true;
        QTest::newRow("verborgene Spalte") << lang << 0 << false;
        QTest::newRow("leer") << QString() << 150 << false;
    }
    void zeilen_wachsen_mit_dem_text()
    {
        QFETCH(QString, text);
        QFETCH(int, breite);
        QFETCH(bool, waechst);
        listen_feld l;
        l.setze_spalten({QStringLiteral("A"), QStringLiteral("B")}, 2, QStringLiteral("100,%1").arg(breite));
        l.setWordWrap(true);
        l.setze_wachsende_zeilen(3);
        l.resize(290, 400);
        const int grund = l.zeilen_hoehe();
        QVERIFY(grund >= 3 * l.fontMetrics().lineSpacing());
        l.setze_zeilen({{QStringLiteral("a"), QStringLiteral("kurz")}, {QStringLiteral("b"), text}});
        l.show();
        l.grab();
        QCoreApplication::processEvents();
        const QStandardItemModel* m = l.entwurfs_modell();
        if (!waechst) {
            QCOMPARE(l.zeilen_hoehe(), grund);
            QCOMPARE(l.visualRect(m->index(1, 0)).height(), grund);
            return;
        }
        // All rows take the height the tallest text needs at its column's width.
        const int noetig = l.fontMetrics().boundingRect(QRect(0, 0, breite - 8, 10000), Qt::TextWordWrap, text).height();
        QVERIFY2(l.zeilen_hoehe() >= noetig && l.zeilen_hoehe() > grund, qPrintable(QString::number(l.zeilen_hoehe())));
        QCOMPARE(l.visualRect(m->index(1, 1)).height(), l.zeilen_hoehe());
        QCOMPARE(l.visualRect(m->index(0, 0)).height(), l.zeilen_hoehe());
        // A rebuild with short texts only does not shrink them again.
        const int gewachsen = l.zeilen_hoehe();
        l.setze_zeilen({{QStringLiteral("a"), QStringLiteral("kurz")}});
        l.grab();
        QCoreApplication::processEvents();
        QCOMPARE(l.visualRect(m->index(0, 0)).height(), gewachsen);
    }

    void faellige_nach_zahlen_sortiert_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("aufsteigend");
        // Read as text, "10" would come before "9" and "2,5".
        QTest::newRow("Text: erstes Wort als ganze Zahl")
            << 2 << QStringList{"10 t Gold", "9 Passagiere", "Kein Wert", "2,5 Tonnen"}
            << QStringList{"Kein Wert", "2,5 Tonnen", "9 Passagiere", "10 t Gold"};
        QTest::newRow("Ziel: Zahl am Anfang")
            << 3 << QStringList{"12 Trianguli", "Sol", "3 Kappa Fornacis"}
            << QStringList{"Sol, ", "3 Kappa Fornacis, ", "12 Trianguli, "};
    }
    void faellige_nach_zahlen_sortiert()
    {
        QFETCH(int, spalte);
        QFETCH(QStringList, texte);
        QFETCH(QStringList, aufsteigend);
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        for (int i = 0; i < texte.size(); ++i) {
            auto m = mission(i + 1, zeit_ab_jetzt(3600 * (i + 1)));
            (spalte == 2 ? m->e_missions_name : m->ziel_system) = texte[i];
            ea::c_aktive_missionen << m;
        }
        auto* f = startanzeige_faellige_missionen::instanz();
        f->lb_missionen->sortByColumn(spalte, Qt::AscendingOrder);
        QCOMPARE(spalten_texte(f->lb_missionen->model(), spalte), aufsteigend);
        f->lb_missionen->sortByColumn(spalte, Qt::DescendingOrder);
        std::reverse(aufsteigend.begin(), aufsteigend.end());
        QCOMPARE(spalten_texte(f->lb_missionen->model(), spalte), aufsteigend);
    }

    // The window opens as wide as its record says, whatever its texts need; the columns take
    // the texts' widths only where all four fit into that width.
    void faellige_behaelt_die_breite_ihres_satzes_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("texte_passen");
        QTest::newRow("zu schmal für die Texte") << 360 << false;
        QTest::newRow("breit genug") << 760 << true;
    }
    void faellige_behaelt_die_breite_ihres_satzes()
    {
        QFETCH(int, breite);
        QFETCH(bool, texte_passen);
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        auto m = mission(1, zeit_ab_jetzt(3600));
        m->e_missions_name = QStringLiteral("Auftrag: 48 Einheiten Gold liefern an die Station im Zielsystem");
        m->e_cmdr = QStringLiteral("Jameson");
        m->ziel_station = QStringLiteral("Abraham Lincoln Orbital");
        ea::c_aktive_missionen = {m};
        const auto satz = fenster_satz(fenster_nummer::startanzeige_faellige_missionen);
        *satz = fenster_positionen();
        satz->left = 200;
        satz->top = 200;
        satz->width = breite;
        satz->height = 60;
        auto* f = startanzeige_faellige_missionen::instanz();
        QCoreApplication::processEvents();
        QCOMPARE(f->width(), breite);
        const listen_feld* l = f->lb_missionen;
        QCOMPARE(l->width(), breite);
        bool alle_passen = true;
        for (int s = 0; s < 4; ++s) {
            const QString t = l->model()->index(0, s).data().toString();
            alle_passen = alle_passen && l->fontMetrics().horizontalAdvance(t) + 6 <= l->header()->sectionSize(s);
        }
        QCOMPARE(alle_passen, texte_passen);
        // Too narrow: the due time's column at least as wide as a whole date and time needs, the
        // commander's as wide as the name needs up to the share it was made with (22 % of
        // "110,22%,,29%"), the mission's text the rest.
        if (!texte_passen) {
            QVERIFY(l->header()->sectionSize(0) >= 110);
            QVERIFY(l->header()->sectionSize(1) <= l->viewport()->width() * 22 / 100);
            QCOMPARE(korvane_test::gezeigter_zellen_text(l, l->model()->index(0, 1)), QStringLiteral("Jameson"));
            QCOMPARE(korvane_test::gezeigter_zellen_text(l, l->model()->index(0, 0)), l->model()->index(0, 0).data().toString());
        }
        // A later refresh keeps the width as well.
        f->datiere_anzeigen_auf();
        QCOMPARE(f->width(), breite);
        // Resized, the list still fills the window.
        f->resize(breite + 40, f->height() + 30);
        QCOMPARE(l->geometry(), f->rect());
        bild(f, QStringLiteral("faellige_missionen_%1").arg(breite));
    }

    // At its default width of 360 and its least of 300, the time a mission is due shows whole
    // ("15.12.2026 08:44", not "15.12.2026 08:.."), with commanders' names, a long mission
    // text and a target that do not fit; the other columns keep their shares.
    void faellige_zeit_ganz_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("Vorgabe 360") << 360;
        QTest::newRow("kleinste 300") << 300;
    }
    void faellige_zeit_ganz()
    {
        QFETCH(int, breite);
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
        QCOMPARE(fenster_satz(fenster_nummer::startanzeige_faellige_missionen)->width, qint64(360));
        fenster_satz(fenster_nummer::startanzeige_faellige_missionen)->width = breite;
        auto m = mission(1, 20261215084400);
        m->e_missions_name = QStringLiteral("Liefere 48 Einheiten Gold an die Station im Zielsystem");
        m->e_cmdr = QStringLiteral("Jameson Harkonnen");
        m->ziel_station = QStringLiteral("Abraham Lincoln Orbital");
        auto zweite = mission(2, 20261214222800);
        zweite->e_cmdr = QStringLiteral("Jameson Harkonnen");
        ea::c_aktive_missionen = {m, zweite};
        auto* f = startanzeige_faellige_missionen::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->width(), breite);
        const listen_feld* l = f->lb_missionen;
        QCOMPARE(l->model()->rowCount(), 2);
        QCOMPARE(l->model()->index(1, 0).data().toString(), QStringLiteral("15.12.2026 08:44"));
        for (int zeile : {0, 1})
            QCOMPARE(korvane_test::gezeigter_zellen_text(l, l->model()->index(zeile, 0)),
                     l->model()->index(zeile, 0).data().toString());
        QVERIFY(korvane_test::gezeigter_zellen_text(l, l->model()->index(1, 2)).endsWith(QStringLiteral("..")));
        QCOMPARE(l->header()->sectionSize(1), l->viewport()->width() * 22 / 100);
        // The mission's text at least as wide as its heading: where the shares leave it less (at
        // the least width), the target gives it what it lacks.
        const auto* kopf = qobject_cast<const listen_kopf*>(l->header());
        QVERIFY(kopf);
        QVERIFY(l->header()->sectionSize(2) >= std::max(k_kleinste_spalte, kopf->text_bedarf(2)));
        QCOMPARE(l->header()->sectionSize(3),
                 std::min(l->viewport()->width() * 29 / 100,
                          l->viewport()->width() - l->header()->sectionSize(0) - l->header()->sectionSize(1) - kopf->text_bedarf(2)));
        bild(f, QStringLiteral("faellige_missionen_zeit_%1").arg(breite));
    }

    void faellige_oeffnen_beim_start()
    {
        QVERIFY(fenster_zugang::haupt_fenster());
        zvf::flag_periodische_tick_auswertung = 0;
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        ea::c_aktive_missionen = {mission(1, zeit_ab_jetzt(3600))};
        // Without the start-up's request the scheduler leaves it closed.
        pa::lauf(Basiczusatzfunktionen::myticks());
        QVERIFY(!startanzeige_faellige_missionen::wenn_offen());
        // With it, the next run opens it and takes the request back.
        pa::flag_startanz_fael_mis_oeffnen = true;
        pa::lauf(Basiczusatzfunktionen::myticks() + 1000);
        QVERIFY(startanzeige_faellige_missionen::wenn_offen());
        QVERIFY(!pa::flag_startanz_fael_mis_oeffnen);
        // Once only: after it is closed, later runs do not bring it back.
        startanzeige_faellige_missionen::wenn_offen()->close();
        QCoreApplication::processEvents();
        pa::lauf(Basiczusatzfunktionen::myticks() + 2000);
        QVERIFY(!startanzeige_faellige_missionen::wenn_offen());
    }

    void cmdr_pop_up_gefuellt()
    {
        auto* f = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(f);
        f->setze_tab_leiste_aktiv(true);
        ea::cl_cmdrs = {cmdr(QStringLiteral("Jameson"), QStringLiteral("F100"), 0),
                        cmdr(QStringLiteral("Rivera"), QStringLiteral("F200"), 1)};
        emit aenderungs_meldungen::cmdr().liste_geaendert();
        QComboBox* p = f->seite_missionen()->PU_cmdr_auswahl_mission;
        QCOMPARE(p->count(), 3);
        QCOMPARE(p->itemText(0), QStringLiteral("Alle Cmdrs"));
        QCOMPARE(p->itemText(2), QStringLiteral("Rivera"));
        QCOMPARE(p->itemData(2).toString(), QStringLiteral("F200"));
        QCOMPARE(p->currentIndex(), 0);
        QCOMPARE(zvf::w_akt_gew_cmdr_id, qint64(-1));

        // The choice survives a refill that moves its row, and the lists follow it.
        p->setCurrentIndex(2);
        QCOMPARE(zvf::w_akt_gew_cmdr_id, qint64(1));
        f->seite_missionen()->cb_extra_mission_fenster->setChecked(true);
        ea::cl_cmdrs.prepend(cmdr(QStringLiteral("Okoye"), QStringLiteral("F300"), 2));
        emit aenderungs_meldungen::cmdr().liste_geaendert();
        QCOMPARE(p->currentIndex(), 3);
        QCOMPARE(zvf::e_akt_gew_cmdr, QStringLiteral("Rivera"));
        // The open missions window is refilled as well.
        Missions_fenster* mf = Missions_fenster::wenn_offen();
        QVERIFY(mf);
        QCOMPARE(mf->PU_cmdr_auswahl_mission->count(), 4);
        QCOMPARE(mf->PU_cmdr_auswahl_mission->itemText(1), QStringLiteral("Okoye"));

        // The chosen commander gone: all commanders.
        ea::cl_cmdrs = {cmdr(QStringLiteral("Jameson"), QStringLiteral("F100"), 0)};
        emit aenderungs_meldungen::cmdr().liste_geaendert();
        QCOMPARE(p->currentIndex(), 0);
        QCOMPARE(zvf::w_akt_gew_cmdr_id, qint64(-1));
        mf->close();
        f->close();
    }

    // The program turns the commander views to the commander it shows first and to one who logs
    // in; a pop-up whose row the player chose himself (here with the keys) keeps it, also where
    // he chose it in the missions window, which the tab follows.
    void vom_spieler_gewaehlter_cmdr_bleibt()
    {
        auto* f = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(f);
        f->setze_tab_leiste_aktiv(true);
        f->show();
        ea::cl_cmdrs = {cmdr(QStringLiteral("Jameson"), QStringLiteral("F100"), 0),
                        cmdr(QStringLiteral("Rivera"), QStringLiteral("F200"), 1)};
        emit aenderungs_meldungen::cmdr().liste_geaendert();
        QComboBox* missionen = f->seite_missionen()->PU_cmdr_auswahl_mission;
        auto* erkundung = f->findChild<QComboBox*>(QStringLiteral("pu_cmdr_for_eplor_ausw"));
        auto* daten = f->findChild<QComboBox*>(QStringLiteral("pu_cmdr_for_data_ausw"));
        QVERIFY(missionen && erkundung && daten);
        const auto gewaehlt = [](const QComboBox* p) { return p->currentData().toString(); };
        emit pa::meldungen().cmdr_auswahl(QStringLiteral("F200"), true);
        QCOMPARE(gewaehlt(missionen), QStringLiteral("F200"));
        QCOMPARE(gewaehlt(daten), QStringLiteral("F200"));

        // The player chooses Jameson in the missions tab and in "Cmdr Daten".
        for (QComboBox* p : {missionen, daten}) {
            p->setFocus();
            QTest::keyClick(p, Qt::Key_Up);
            QCOMPARE(gewaehlt(p), QStringLiteral("F100"));
        }
        QCOMPARE(zvf::e_akt_gew_cmdr, QStringLiteral("Jameson"));
        // Rivera logs in, then Jameson, then Rivera again: only the view he did not choose follows.
        for (const char* fid : {"F200", "F100", "F200"}) {
            emit pa::meldungen().cmdr_auswahl(QString::fromLatin1(fid), true);
            QCOMPARE(gewaehlt(erkundung), QString::fromLatin1(fid));
            QCOMPARE(gewaehlt(missionen), QStringLiteral("F100"));
            QCOMPARE(gewaehlt(daten), QStringLiteral("F100"));
        }
        QCOMPARE(zvf::e_akt_gew_cmdr, QStringLiteral("Jameson"));
        for (QComboBox* p : {missionen, daten})
            p->setProperty(spieler_wahl::k_eigenschaft, false);
        f->close();
    }

    void im_missions_fenster_gewaehlter_cmdr_bleibt()
    {
        auto* f = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(f);
        f->setze_tab_leiste_aktiv(true);
        ea::cl_cmdrs = {cmdr(QStringLiteral("Jameson"), QStringLiteral("F100"), 0),
                        cmdr(QStringLiteral("Rivera"), QStringLiteral("F200"), 1)};
        emit aenderungs_meldungen::cmdr().liste_geaendert();
        f->seite_missionen()->cb_extra_mission_fenster->setChecked(true);
        Missions_fenster* mf = Missions_fenster::wenn_offen();
        QVERIFY(mf);
        QComboBox* reiter = f->seite_missionen()->PU_cmdr_auswahl_mission;
        emit pa::meldungen().cmdr_auswahl(QStringLiteral("F100"), true);
        QCOMPARE(reiter->currentData().toString(), QStringLiteral("F100"));
        mf->PU_cmdr_auswahl_mission->setFocus();
        QTest::keyClick(mf->PU_cmdr_auswahl_mission, Qt::Key_Down);
        QCOMPARE(reiter->currentData().toString(), QStringLiteral("F200"));
        emit pa::meldungen().cmdr_auswahl(QStringLiteral("F100"), true);
        QCOMPARE(reiter->currentData().toString(), QStringLiteral("F200"));
        QCOMPARE(mf->PU_cmdr_auswahl_mission->currentData().toString(), QStringLiteral("F200"));
        reiter->setProperty(spieler_wahl::k_eigenschaft, false);
        mf->close();
        f->close();
    }

    // The goods list opens with the widths it is made with (the rest, 48, 52); only the user's
    // resizing, which the window system reports, sets them by the window's width. The expand
    // arrow of a goods row shows on the black rows, and a number that fits its cell is drawn
    // whole.
    void missions_waren_spalten_und_zellen()
    {
        auto* f = missions_waren_oeffnen(QRect(300, 100, 260, 60));
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
            {QStringLiteral("Hochleistungsgeräte\t12\t99999//Hafen A\t8\r\nHafen B\t4"), QStringLiteral("Wasser\t3\t100K"),
             QStringLiteral("Gold\t1\t5")});
        listen_feld* l = f->lb_alle_vorh_waren;
        const QAbstractItemModel* m = l->model();
        const auto spalten = [l] {
            return QList<int>{l->header()->sectionSize(0), l->header()->sectionSize(1), l->header()->sectionSize(2)};
        };
        QCOMPARE(f->width(), 260);
        QCOMPARE(spalten(), (QList<int>{l->viewport()->width() - 100, 48, 52}));
        const QRect name = l->visualRect(m->index(0, 0));
        QVERIFY(l->fontMetrics().horizontalAdvance(m->index(0, 0).data().toString()) < name.width());
        // The window's own height change leaves them.
        l->expand(m->index(0, 0));
        QVERIFY(f->height() > 60);
        QCOMPARE(spalten(), (QList<int>{l->viewport()->width() - 100, 48, 52}));
        bild(f, QStringLiteral("missionswaren_geoeffnet"));

        // The user's resizing: the window system changes the window and reports it (after the
        // reports of the window's own changes).
        QCoreApplication::processEvents();
        f->windowHandle()->resize(200, f->height());
        QTRY_COMPARE(f->width(), 200);
        QCOMPARE(spalten(), (QList<int>{l->viewport()->width() - 84, 40, 44}));
        f->windowHandle()->resize(260, f->height());
        QTRY_COMPARE(f->width(), 260);
        QCOMPARE(spalten(), (QList<int>{l->viewport()->width() - 188, 92, 96}));
        f->windowHandle()->resize(200, f->height());
        QTRY_COMPARE(f->width(), 200);
        bild(f, QStringLiteral("missionswaren_schmal"));

        // The bright pixels of `bild` within `r`.
        const auto tinte = [](const QImage& bild, const QRect& r) {
            QRect hell;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (bild.rect().contains(x, y) && qGray(bild.pixel(x, y)) > 128)
                        hell |= QRect(x, y, 1, 1);
            return hell;
        };
        const QImage bild_liste = l->viewport()->grab().toImage();
        // The arrow left of the goods name.
        const QRect zeile = l->visualRect(m->index(0, 0));
        QVERIFY(!tinte(bild_liste, QRect(0, zeile.top(), zeile.left(), zeile.height())).isEmpty());
        // "99999" in the 44-pixel column: all five digits, as wide as they are drawn alone.
        const QRect zelle = l->visualRect(m->index(0, 2));
        QCOMPARE(zelle.width(), 44);
        QImage allein(100, 40, QImage::Format_RGB32);
        allein.fill(Qt::black);
        {
            QPainter maler(&allein);
            maler.setPen(Qt::white);
            maler.setFont(l->font());
            maler.drawText(10, 30, QStringLiteral("99999"));
        }
        const QRect gezeichnet = tinte(bild_liste, zelle.adjusted(0, 0, -1, -1));
        const QRect ganz = tinte(allein, allein.rect());
        QVERIFY2(gezeichnet.width() == ganz.width(),
                 qPrintable(QStringLiteral("%1 statt %2").arg(gezeichnet.width()).arg(ganz.width())));
        // It ends 3 pixels before the cell's edge (its last ink a pixel or two before that).
        QVERIFY(zelle.right() - gezeichnet.right() >= 3 && zelle.right() - gezeichnet.right() <= 6);
    }

    // The window lies over the game, which is the active window: the pointer resting on a
    // station's name cut in a mission's row (shown by a click on its goods' arrow), or on a
    // heading cut where the desktop's theme gives headings a larger font, shows the whole text
    // as its tool tip; a text that fits has none.
    void missions_waren_tool_tips_neben_dem_spiel_data()
    {
        QTest::addColumn<int>("kopf_punkte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("tipp");
        QTest::newRow("Station") << 0 << 0 << 0 << QStringLiteral("Wacera Hub Orbital Station");
        QTest::newRow("Station ganz") << 0 << 1 << 0 << QString();
        QTest::newRow("Menge") << 0 << 0 << 1 << QString();
        QTest::newRow("Kopf") << 16 << -1 << 0 << QStringLiteral("Warenname");
        QTest::newRow("Kopf ganz") << 0 << -1 << 0 << QString();
    }
    void missions_waren_tool_tips_neben_dem_spiel()
    {
        QFETCH(int, kopf_punkte);
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, tipp);
        const QFont kopf_vorher = QApplication::font("QHeaderView");
        auto zurueck = qScopeGuard([&kopf_vorher] { QApplication::setFont(kopf_vorher, "QHeaderView"); });
        if (kopf_punkte > 0) {
            QFont gross = kopf_vorher;
            gross.setPointSize(kopf_punkte);
            QApplication::setFont(gross, "QHeaderView");
        }
        auto* f = missions_waren_oeffnen(QRect(20, 40, 200, 60));
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
            {QStringLiteral("Hochleistungsgeräte\t12\t40//Wacera Hub Orbital Station\t8\r\nHafen B\t4")});
        const auto spiel = korvane_test::spiel_aktiv();
        QTRY_VERIFY(!f->isActiveWindow());
        listen_feld* l = f->lb_alle_vorh_waren;
        const QAbstractItemModel* m = l->model();
        const QModelIndex ware = m->index(0, 0);
        // The goods' arrow, left of its name.
        const QRect name = l->visualRect(ware);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(name.left() - l->indentation() / 2, name.center().y()));
        QTRY_VERIFY(l->isExpanded(ware));
        QWidget* ziel = l->viewport();
        QRect ort;
        QString ganz;
        if (zeile < 0) {
            ziel = l->header()->viewport();
            ort = QRect(l->header()->sectionViewportPosition(spalte), 0, l->header()->sectionSize(spalte), l->header()->height());
            ganz = m->headerData(spalte, Qt::Horizontal).toString();
        } else {
            const QModelIndex zelle = m->index(zeile, spalte, ware);
            ort = l->visualRect(zelle);
            ganz = zelle.data().toString();
        }
        // The text is as wide as the row means it: cut (a heading's room ends 10 pixels short of
        // its section's width), or whole.
        const QFont schrift = zeile < 0 ? l->header()->font() : l->font();
        QVERIFY2((QFontMetrics(schrift).horizontalAdvance(ganz) > ort.width() - (zeile < 0 ? 10 : 0)) == !tipp.isEmpty(),
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(QFontMetrics(schrift).horizontalAdvance(ganz)).arg(ort.width())));
        QCOMPARE(korvane_test::tipp_beim_verweilen(ziel, ort.center()), tipp);
        if (!tipp.isEmpty())
            korvane_test::bild_mit_tipp(*f, QStringLiteral("missionswaren_tipp_%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        QToolTip::hideText();
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::missions_waren);
        QTRY_VERIFY(!missions_waren_im_markt::wenn_offen());
    }

    void missions_waren_fenster()
    {
        fenster_zugang::seitenfenster_verbinden();
        Seitenfenster::zeige(Seitenfenster::fenster::missions_waren);
        auto* f = missions_waren_im_markt::wenn_offen();
        QVERIFY(f);
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
            {QStringLiteral("Gold\t12\t40//Hafen A\t8\r\nHafen B\t4\r\nHafen C\t1"), QStringLiteral("Wasser\t3\t100K")});
        const QAbstractItemModel* m = f->lb_alle_vorh_waren->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->rowCount(m->index(0, 0)), 3);
        QCOMPARE(f->height(), 60);
        f->lb_alle_vorh_waren->expand(m->index(0, 0));
        const int zeile = f->lb_alle_vorh_waren->sizeHintForRow(0);
        QCOMPARE(f->height(), std::min(600, 5 * zeile + 40));
        bild(f, QStringLiteral("missionswaren_im_markt"));
        f->lb_alle_vorh_waren->collapse(m->index(0, 0));
        QCOMPARE(f->height(), 60);
        // "vorh." sorts by its number: 40 before 100K.
        f->lb_alle_vorh_waren->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Wasser"));
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::missions_waren);
        QCoreApplication::processEvents();
        QVERIFY(!missions_waren_im_markt::wenn_offen());
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    korvane_test::init_test_umgebung();
    tst_missions_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missions_fenster.moc"
