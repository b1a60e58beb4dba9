#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/system_suche.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"

#include <QtTest>

#include <memory>

namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;

namespace {

// The look-ups as a scan of the whole list answers them: what the hashes must give.
qint64 system_durch_scan(const QString& name, qint64 adresse)
{
    for (qsizetype i = 0; i < gf::Systeme.size(); ++i) {
        const auto& s = gf::Systeme.at(i);
        if (!s)
            continue;
        if ((adresse >= 0 && s->m_system_id == adresse)
            || (!name.isEmpty() && s->e_name.compare(name, Qt::CaseInsensitive) == 0))
            return i;
    }
    return -1;
}

qint64 mission_durch_scan(qint64 id)
{
    for (qsizetype i = 0; i < ea::c_beendete_missionen.size(); ++i) {
        if (ea::c_beendete_missionen.at(i) && ea::c_beendete_missionen.at(i)->id == id)
            return i;
    }
    return -1;
}

std::shared_ptr<ed_systeme> system(const QString& name, qint64 adresse)
{
    auto s = std::make_shared<ed_systeme>();
    s->e_name = name;
    s->m_system_id = adresse;
    return s;
}

}

// Star systems by address and name, finished missions by id: the hashes kept by the lists must
// answer as a scan of the list would, after every kind of change.
class tst_schluessel_suche : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gf::alle_module_zuruecksetzen();
        gf::alle_anbindungen_einrichten();
    }

    // Each step changes the register one way ("v name adresse": at the front, "h": at the back,
    // "m pos name adresse": in the middle, "x pos": removed, "u pos name adresse": keys changed
    // in place, "0": an empty entry at the back, "c": emptied, "r": every module reset); after
    // each step every name and address of the rows is looked up alone and together, in other
    // letter case too.
    void systeme_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::newRow("vorne und hinten") << QStringList{"h Sol 10", "v Achenar 20", "h Lave 30", "v Shinrarta 40"};
        QTest::newRow("gleicher Name, andere Adresse")
            << QStringList{"h Sol 10", "h sol 11", "v SOL 12", "h Lave 11"};
        QTest::newRow("Mitte und Entfernen")
            << QStringList{"h Sol 10", "h Lave 30", "m 1 Achenar 20", "x 0", "v Sol 10", "x 2", "h Diso 50"};
        QTest::newRow("Platzhalter bekommt seine Schluessel")
            << QStringList{"h Sol 10", "v n.n. -1", "u 0 Lave 30", "h Lave 31"};
        QTest::newRow("leere Eintraege") << QStringList{"0", "h Sol 10", "0", "v Lave 30"};
        QTest::newRow("geleert und zurueckgesetzt")
            << QStringList{"h Sol 10", "v Lave 30", "c", "h Diso 50", "r", "v Sol 10", "h Lave 30"};
    }
    void systeme()
    {
        QFETCH(QStringList, schritte);
        QStringList namen;
        QList<qint64> adressen{-1, 999};
        for (const QString& schritt : schritte) {
            const QStringList t = schritt.split(u' ');
            const QString art = t.at(0);
            if (art == u"v" || art == u"h") {
                const qint64 pos = art == u"v" ? 0 : gf::Systeme.size();
                ea::system_einfuegen(pos, system(t.at(1), t.at(2).toLongLong()));
            } else if (art == u"m") {
                gf::Systeme.insert(t.at(1).toLongLong(), system(t.at(2), t.at(3).toLongLong()));
            } else if (art == u"x") {
                gf::Systeme.removeAt(t.at(1).toLongLong());
            } else if (art == u"u") {
                const auto& s = gf::Systeme.at(t.at(1).toLongLong());
                s->e_name = t.at(2);
                s->m_system_id = t.at(3).toLongLong();
                gf::Systeme.schluessel_geaendert();
            } else if (art == u"0") {
                gf::Systeme.append(nullptr);
            } else if (art == u"c") {
                gf::Systeme.clear();
            } else if (art == u"r") {
                gf::alle_module_zuruecksetzen();
            }
            if (t.size() >= 3) {
                namen << t.at(t.size() - 2);
                adressen << t.back().toLongLong();
            }
            for (const QString& name : std::as_const(namen)) {
                for (const QString& form : {name, name.toUpper(), name.toLower()}) {
                    QCOMPARE(Suchen::Suche_System(form, -1), system_durch_scan(form, -1));
                    for (qint64 adresse : std::as_const(adressen))
                        QCOMPARE(Suchen::Suche_System(form, adresse), system_durch_scan(form, adresse));
                }
            }
            for (qint64 adresse : std::as_const(adressen))
                QCOMPARE(Suchen::Suche_System(QString(), adresse), system_durch_scan(QString(), adresse));
        }
    }

    void system_einfuegen_haelt_den_aktuellen_index()
    {
        ea::system_einfuegen(0, system(QStringLiteral("Sol"), 10));
        ea::w_aktueller_system_index = Suchen::Suche_System(QStringLiteral("Sol"), 10);
        ea::system_einfuegen(0, system(QStringLiteral("Lave"), 30));
        QCOMPARE(ea::w_aktueller_system_index, 1);
        QCOMPARE(Suchen::Suche_System(QStringLiteral("Sol"), -1), 1);
        QCOMPARE(gf::Systeme.at(ea::w_aktueller_system_index)->e_name, QStringLiteral("Sol"));
    }

    void beendete_missionen()
    {
        auto mission = [](qint64 id) {
            auto m = std::make_shared<ed_mission>();
            m->id = id;
            return m;
        };
        auto& liste = ea::c_beendete_missionen;
        const QList<qint64> ids{5, 7, 9, -3, 11};
        auto pruefen = [&] {
            for (qint64 id : ids)
                QCOMPARE(Suchen::Index_zu_erledigter_mission_suchen(id), mission_durch_scan(id));
        };
        liste.append(mission(5));
        liste.append(mission(7));
        liste.append(mission(5)); // a second booking of the same id: the first one counts
        liste.append(nullptr);
        liste.append(mission(-3));
        pruefen();
        liste.removeAt(0);
        pruefen();
        QCOMPARE(Suchen::Index_zu_erledigter_mission_suchen(5), 1);
        liste.append(mission(9));
        pruefen();
        liste = {mission(11), mission(7)};
        pruefen();
        gf::alle_module_zuruecksetzen();
        pruefen();
        QCOMPARE(Suchen::Index_zu_erledigter_mission_suchen(7), -1);
    }
};

QTEST_GUILESS_MAIN(tst_schluessel_suche)
#include "tst_schluessel_suche.moc"
