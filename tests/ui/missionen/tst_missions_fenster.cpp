// The missions tab, the missions window and the two mission side windows with real journals:
// what the lists show, how the windows open, close and keep their places.

#include "bgs/missions_seitenfenster_daten.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_mission.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/missionen/missions_fenster.h"
#include "ui/missionen/missions_listen_steuerung.h"
#include "ui/missionen/missions_seitenfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTimeZone>
#include <QtTest>

namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Reads the journals of a few days of the real player, as the start-up replay does.
void journale_lesen()
{
    QList<std::shared_ptr<cl_datei>> dateien;
    const QStringList namen = QDir(korvane_test::journal_ordner())
                                  .entryList({QStringLiteral("Journal.2023-04-1*.log")}, QDir::Files, QDir::Name);
    for (const QString& n : namen)
        if (auto d = journal_test::journal_datei_laden(korvane_test::journal_ordner() + u'/' + n))
            dateien << d;
    gf::geladene_dateien = dateien;
    ea::event_auswertung_von_files1();
}

ed_mission_ptr mission(qint64 id, qint64 ablauf)
{
    auto m = std::make_shared<ed_mission>();
    m->id = id;
    m->m_ablauf_datum = ablauf;
    m->e_missions_name = QStringLiteral("Auftrag %1").arg(id);
    m->ziel_system = QStringLiteral("Sol");
    return m;
}

qint64 zeit_ab_jetzt(qint64 sekunden)
{
    return Uhr::jetzt_utc().addSecs(sekunden).toString(QStringLiteral("yyyyMMddhhmmss")).toLongLong();
}

QString bilder_ordner() { return qEnvironmentVariable("KORVANE_BILDER_ORDNER"); }

void bild(QWidget* w, const QString& name)
{
    if (bilder_ordner().isEmpty())
        return;
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QDir(bilder_ordner()).filePath(name + QStringLiteral(".png"))));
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
        QCOMPARE(f->lb_beendete_missionen->model()->rowCount(), 0);
        QCOMPARE(f->label_anzahl_akt_missionen->text(), QStringLiteral("00"));

        f->setze_tab_leiste_aktiv(true);
        missions_listen_steuerung::cmdr_pop_up_fuellen(f->PU_cmdr_auswahl_mission);
        f->PU_cmdr_auswahl_mission->setCurrentIndex(0);
        QCOMPARE(f->lb_beendete_missionen->model()->rowCount(), int(ea::c_beendete_missionen.size()));
        QCOMPARE(f->label_anzahl_akt_missionen->text(), QString::number(ea::c_aktive_missionen.size()));
        QVERIFY(!f->offene_ereignisse().contains(QStringLiteral("lb_aktive_missionen_HeaderPressed")));
        f->tp_main_tab_pp->setCurrentIndex(1);
        bild(f, QStringLiteral("missionen_reiter_aktiv"));
        f->tp_missionen_pp->setCurrentIndex(1);
        bild(f, QStringLiteral("missionen_reiter_beendet"));

        // Ticking the box opens the missions window, which takes the tab's commander choice.
        auto& satz = gf::cl_fenster_daten[fenster_nummer::missions_fenster];
        if (!satz)
            satz = std::make_shared<fenster_positionen>();
        satz->left = 40;
        satz->top = 50;
        f->cb_extra_mission_fenster->setChecked(true);
        Missions_fenster* mf = Missions_fenster::wenn_offen();
        QVERIFY(mf);
        QVERIFY(zvf::flag_missions_fenster_offen);
        QVERIFY(mf->offene_ereignisse().filter(QStringLiteral("HeaderPressed")).isEmpty());
        QCOMPARE(mf->PU_cmdr_auswahl_mission->currentIndex(), 0);
        QCOMPARE(mf->lb_beendete_missionen->model()->rowCount(), int(ea::c_beendete_missionen.size()));
        QCOMPARE(mf->label_anzahl_akt_missionen->text(), f->label_anzahl_akt_missionen->text());
        QVERIFY(mf->minimumSize() == QSize(970, 590));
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
        QVERIFY(!f->cb_extra_mission_fenster->isChecked());
        QCOMPARE(satz->left, qint64(70));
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
        bild(f, QStringLiteral("faellige_missionen"));

        // A quit while it is open keeps where it is now.
        f->setGeometry(300, 310, 400, 100);
        missions_fenster_geometrie_merken();
        QCOMPARE(gf::cl_fenster_daten[fenster_nummer::startanzeige_faellige_missionen]->left, qint64(300));
        f->close();
        QVERIFY(!zvf::flag_start_anz_fael_mis_open);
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
