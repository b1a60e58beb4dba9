// The faction table and the faction effects of a completed mission: signed influence and
// reputation per side, systems and the target faction taken from the effects list.

#include "bgs/fraktionen.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "support/test_umgebung.h"
#include "programm/module_zuruecksetzen.h"

#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr qint64 k_iah_bulu = 2868635706801;

// Real completion lines (quotes removed) and hand-made ones where they show a case better.
const char* const k_zwei_bloecke =
    "{ timestamp:2023-04-17T16:18:58Z, event:MissionCompleted, Faction:Dingos of Duwali, Name:Mission_Courier_name, "
    "MissionID:924420505, TargetFaction:Nationals of BD+43 2989, DestinationSystem:BD+43 2989, DestinationStation:Levi-Strauss "
    "Hub, Reward:70000, FactionEffects:[ { Faction:Nationals of BD+43 2989, Effects:[ { "
    "Effect:$MISSIONUTIL_Interaction_Summary_EP_up;, Effect_Localised:The economic status of $#MinorFaction; has improved "
    "in the $#System; system., Trend:UpGood } ], Influence:[ { SystemAddress:2007863694042, Trend:UpGood, Influence:+ } ], "
    "ReputationTrend:UpGood, Reputation:+ }, { Faction:Dingos of Duwali, Effects:[ { "
    "Effect:$MISSIONUTIL_Interaction_Summary_EP_up;, Effect_Localised:The economic status of $#MinorFaction; has improved "
    "in the $#System; system., Trend:UpGood } ], Influence:[ { SystemAddress:2868635706801, Trend:UpGood, Influence:+++ } "
    "], ReputationTrend:UpGood, Reputation:++ } ] }";

const char* const k_salvage =
    "{ timestamp:2023-04-20T14:52:11Z, event:MissionCompleted, Faction:Workers of Iah Bulu Future, "
    "Name:Mission_OnFoot_Salvage_MB_name, MissionID:924797128, Commodity:$PersonalDocuments_Name;, "
    "Commodity_Localised:Personal Documents, Count:1, Reward:85363, MaterialsReward:[ { Name:CombatTrainingMaterial, "
    "Name_Localised:Combat Training Material, Category:$MICRORESOURCE_CATEGORY_Data;, Category_Localised:Data, Count:2 } "
    "], FactionEffects:[ { Faction:Workers of Iah Bulu Future, Effects:[  ], Influence:[ { SystemAddress:2868635706801, "
    "Trend:UpGood, Influence:++ } ], ReputationTrend:UpGood, Reputation:++ } ] }";

QString block(const QString& fraktion, const QString& einfluss, const QString& rep_trend, const QString& rep)
{
    return QStringLiteral("{ Faction:%1, Effects:[ { Effect:x, Trend:UpGood } ], Influence:[ %2 ], ReputationTrend:%3, "
                          "Reputation:%4 }")
        .arg(fraktion, einfluss, rep_trend, rep);
}

QString eintrag(qint64 adresse, const QString& trend, const QString& plus)
{
    return QStringLiteral("{ SystemAddress:%1, Trend:%2, Influence:%3 }").arg(adresse).arg(trend, plus);
}

QString zeile(const QStringList& bloecke)
{
    return QStringLiteral("{ timestamp:2025-03-10T12:00:00Z, event:MissionCompleted, Faction:A, MissionID:1, "
                          "FactionEffects:[ %1 ] }")
        .arg(bloecke.join(QStringLiteral(", ")));
}

} // namespace

class tst_fraktion_effekte : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        auto s = std::make_shared<ed_systeme>();
        s->m_system_id = k_iah_bulu;
        s->e_name = QStringLiteral("Iah Bulu");
        Grund_funktionen::Systeme.append(s);
    }

    void effekte_data()
    {
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("ziel_system");
        QTest::addColumn<qint64>("ziel_nr_vorher");
        // expected: source inf, source rep, target inf, target rep, target faction, source system
        // number, target system number
        QTest::addColumn<QList<qint64>>("werte");
        QTest::addColumn<QString>("ziel_nachher");

        const QString bad2 = eintrag(5, QStringLiteral("DownBad"), QStringLiteral("++"));
        QTest::newRow("journal: two blocks, target first")
            << QString::fromLatin1(k_zwei_bloecke) << "Dingos of Duwali" << "Nationals of BD+43 2989" << "BD+43 2989"
            << qint64(0) << QList<qint64>{3, 2, 1, 1, k_iah_bulu, 2007863694042} << "Nationals of BD+43 2989";
        QTest::newRow("bad trend on the target side")
            << zeile({block("A", eintrag(4, "UpGood", "+++"), "UpGood", "++"), block("B", bad2, "DownBad", "+")}) << "A"
            << "B" << "Ziel" << qint64(0) << QList<qint64>{3, 2, -2, -1, 4, 5} << "B";
        QTest::newRow("one block, two systems")
            << zeile({block("A", eintrag(4, "UpGood", "+++") + ", " + eintrag(6, "UpGood", "+"), "UpGood", "++")})
            << "A" << "" << "" << qint64(0) << QList<qint64>{3, 7, 1, 2, 4, 6} << "A";
        // The second entry is not in the journal: it borrows nothing and its side keeps its value.
        QTest::newRow("one block, one entry, bad: no second entry to lend to")
            << zeile({block("A", bad2, "UpGood", "+")}) << "A" << "" << "" << qint64(0)
            << QList<qint64>{-2, 7, 9, 1, 5, 0} << "";
        QTest::newRow("one block, one entry, target faction named: nothing for the target")
            << zeile({block("A", eintrag(4, "UpGood", "++"), "UpGood", "++")}) << "A" << "B" << "" << qint64(0)
            << QList<qint64>{2, 7, 9, 2, 4, 0} << "B";
        QTest::newRow("empty list: promised values, reputation text of row 0")
            << QStringLiteral("{ timestamp:2025-03-10T12:00:00Z, event:MissionCompleted, Faction:A, FactionEffects:[ ] }")
            << "A" << "" << "" << qint64(0) << QList<qint64>{2, 7, 2, 1, 0, 0} << "";
        QTest::newRow("journal: salvage keeps its target empty")
            << QString::fromLatin1(k_salvage) << "Workers of Iah Bulu Future" << "" << "" << qint64(-1)
            << QList<qint64>{2, 7, 9, 2, k_iah_bulu, -1} << "";
        QTest::newRow("no effects list: nothing changes")
            << QStringLiteral("{ timestamp:2025-03-10T12:00:00Z, event:MissionCompleted, Faction:A }") << "A" << "B"
            << "" << qint64(0) << QList<qint64>{9, 7, 9, 9, 0, 0} << "B";
        QTest::newRow("target taken from block 0 when block 1 is the source")
            << zeile({block("C", eintrag(8, "UpGood", "+"), "UpGood", "+"), block("a", eintrag(4, "UpGood", "++"), "UpGood", "++")})
            << "A" << "" << "Zielsystem" << qint64(0) << QList<qint64>{2, 2, 1, 1, 4, 8} << "C";
        QTest::newRow("no target system: target faction stays empty")
            << zeile({block("C", eintrag(8, "UpGood", "+"), "UpGood", "+"), block("A", eintrag(4, "UpGood", "++"), "UpGood", "++")})
            << "A" << "" << "" << qint64(0) << QList<qint64>{2, 2, 9, 9, 4, 0} << "";
        QTest::newRow("two empty influence lists: both take the promised count")
            << zeile({block("A", "", "UpGood", "+"), block("B", "", "UpGood", "+")}) << "A" << "B" << "Z" << qint64(0)
            << QList<qint64>{2, 1, 2, 1, 0, 0} << "B";
    }

    void effekte()
    {
        QFETCH(QString, ereignis);
        QFETCH(QString, quelle);
        QFETCH(QString, ziel);
        QFETCH(QString, ziel_system);
        QFETCH(qint64, ziel_nr_vorher);
        QFETCH(QList<qint64>, werte);
        QFETCH(QString, ziel_nachher);

        ed_mission m;
        m.quell_fraktion = quelle;
        m.ziel_fraction = ziel;
        m.ziel_system = ziel_system;
        m.ziel_system_nr = ziel_nr_vorher;
        m.quell_system_nr = 0;
        m.w_mission_inf = 2;
        m.w_mission_rep = 3;
        m.w_quell_system_inf = 9;
        m.w_quell_system_rep = 7;
        m.w_ziel_system_inf = 9;
        m.w_ziel_system_rep = 9;
        Event_auswertung::Auswertung_fraktionen_effekt(m, ereignis);

        QCOMPARE(QList<qint64>({m.w_quell_system_inf, m.w_quell_system_rep, m.w_ziel_system_inf, m.w_ziel_system_rep,
                                m.quell_system_nr, m.ziel_system_nr}),
                 werte);
        QCOMPARE(m.ziel_fraction, ziel_nachher);
        if (m.quell_system_nr == k_iah_bulu)
            QCOMPARE(m.quell_system, QStringLiteral("Iah Bulu"));
    }

    void ziel_fraktion_bekommt_nummer()
    {
        ed_mission m;
        m.quell_fraktion = QStringLiteral("A");
        m.ziel_system = QStringLiteral("Z");
        Event_auswertung::Auswertung_fraktionen_effekt(
            m, zeile({block("C", eintrag(8, "UpGood", "+"), "UpGood", "+"), block("A", eintrag(4, "UpGood", "+"), "UpGood", "+")}));
        QCOMPARE(m.ziel_fraction, QStringLiteral("C"));
        QVERIFY(m.w_interne_ziel_frkt_id > 0);
        QCOMPARE(Suchen::fraktion_aus_nr_ermitteln(m.w_interne_ziel_frkt_id), QStringLiteral("C"));
    }

    void fraktions_tabelle()
    {
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QString()), qint64(-1));
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("  \t")), qint64(-1));
        QVERIFY(zvf::e_alle_fraktionen.isEmpty());
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("Iah Bulu League")), qint64(1));
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("Fatal")), qint64(2));
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("IAH BULU LEAGUE")), qint64(1));
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral(" Fatal")), qint64(3));
        QCOMPARE(zvf::e_alle_fraktionen.first(), QStringLiteral("Iah Bulu League"));
        QCOMPARE(zvf::w_next_frn_index, qint64(4));
        QVERIFY(Grund_funktionen::merge_alle_fraktionen().startsWith(
            QStringLiteral("1") + QChar(7) + QStringLiteral("Iah Bulu League\t2") + QChar(7) + QStringLiteral("Fatal\t3")));

        // A table written elsewhere (restored with gaps, then emptied and refilled) is read as it
        // stands now, not as the name index last saw it.
        zvf::e_alle_fraktionen = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("y")};
        zvf::w_alle_fraktionen_interne_nr = {1, 5, 7};
        zvf::w_next_frn_index = 8;
        QCOMPARE(Suchen::fraktion_aus_nr_ermitteln(5), QStringLiteral("Y"));
        QCOMPARE(Suchen::fraktion_aus_nr_ermitteln(6), QString());
        QCOMPARE(Suchen::fraktion_aus_nr_ermitteln(-1), QString());
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("Y")), qint64(7));
        // With a number list shorter than the names, the last name within its length counts.
        zvf::w_alle_fraktionen_interne_nr = {1, 5};
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("Y")), qint64(5));
        zvf::w_alle_fraktionen_interne_nr = {1, 5, 7};
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("Fatal")), qint64(8));
        zvf::e_alle_fraktionen.clear();
        zvf::w_alle_fraktionen_interne_nr.clear();
        zvf::w_next_frn_index = 1;
        QCOMPARE(Suchen::Fraktions_nr_ermitteln(QStringLiteral("Y")), qint64(1));
        QCOMPARE(Grund_funktionen::merge_alle_fraktionen(), QStringLiteral("1") + QChar(7) + QStringLiteral("Y"));
    }

    void abkuerzungen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initialen");
        QTest::addColumn<QString>("kurzform");
        QTest::newRow("three words, two blanks") << "Iah  Bulu League" << "IBL" << "IBL";
        QTest::newRow("one word of five") << "Fatal" << "F" << "Fat";
        QTest::newRow("one word of two") << "Fa" << "F" << "Fa";
        QTest::newRow("two words") << "Fatal Shadows" << "FS" << "FS";
        QTest::newRow("empty") << "" << "" << "";
    }

    void abkuerzungen()
    {
        QFETCH(QString, name);
        QFETCH(QString, initialen);
        QFETCH(QString, kurzform);
        QCOMPARE(Grund_funktionen::fraktion_abkuerzen(name), initialen);
        QCOMPARE(Grund_funktionen::fraktions_name_abkuerzen(name), kurzform);
    }
};

QTEST_GUILESS_MAIN(tst_fraktion_effekte)
#include "tst_fraktion_effekte.moc"
