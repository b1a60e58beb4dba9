// The row text of the mission lists and the active missions model that shows it.

#include "bgs/aktive_missionen_modell.h"
#include "bgs/mission_zu_text.h"
#include "bgs/missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/journal_ablauf.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/ereignis_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QAbstractItemModelTester>
#include <QTimeZone>
#include <QtTest>

// Checks the tab-separated row text made by Mission_zu_text and the model that lists the active
// missions. The first test is table-driven: zeile_data pairs missions built from a common base
// with the fields expected, and zeile splits the real text and compares. The second sends
// accepted-mission events through the journal handler and watches the signals of the model. Both
// depend on global state, namely time zone, locale, separator and commander list, which init sets
// up again before each run.
Q_DECLARE_METATYPE(ed_mission_ptr)

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The base mission that the cases alter, so each case shows just what it is about. Times are
// numbers in the form yyyymmddhhmmss in UTC: 20250102153000 appears as 02.01.2025 16:30 in the
// zone set by init. Start and hand-in time are equal here.
ed_mission_ptr mission(qint64 id, qint64 typ)
{
    auto m = std::make_shared<ed_mission>();
    m->id = id;
    m->missions_typ = typ;
    m->m_ablauf_datum = 20250102153000;
    m->m_start_time = 20250101120000;
    m->m_abgabe_zeit = 20250101120000;
    m->e_missions_name = QStringLiteral("Auftrag");
    m->quell_system = QStringLiteral("Sol");
    m->quell_station = QStringLiteral("Abraham Lincoln");
    m->quell_fraktion = QStringLiteral("Mutter Erde");
    return m;
}

// Joins the lines of one multi-line field. Empty pieces keep their line, so three empty pieces
// give two line breaks, which is a different expectation from an empty field.
QString zeilen(std::initializer_list<const char*> teile)
{
    QStringList l;
    for (const char* t : teile)
        l << QString::fromUtf8(t);
    return l.join(u'\n');
}

// Sends an accepted mission through the same handler as a journal event. The id fills both places
// marked %2, so mission 102 is named "Kurier 102". The time has to be the first argument, because
// arg replaces the lowest-numbered marker left.
void annahme(qint64 id, const QString& zeit)
{
    ea::event_mission_accepted(korvane_test::ereignis_aus_zeile(
        QStringLiteral("{ timestamp:%1, event:MissionAccepted, Faction:Quelle, Name:Mission_Courier, "
                       "LocalisedName:Kurier %2, Expiry:2025-05-03T10:00:00Z, Reward:1000, MissionID:%2 }")
            .arg(zeit)
            .arg(id)));
}

}

class tst_aktive_missionen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        // The reset comes before the settings below, so it cannot undo them, and the connections
        // are set up again after it. Without this a test would see missions left by the one
        // before.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        // The separator that zeile splits on; the two have to agree.
        zvf::k_txt_tab = QStringLiteral("\t");
        // One hour ahead of UTC in winter.
        zvf::zeit_zone = QTimeZone("Europe/Berlin");
        // The expected amounts use German grouping, such as 1.250.000, so the result must not
        // depend on the locale of the machine.
        QLocale::setDefault(QLocale::German);
        // One commander with internal id 0 makes up the whole list. An id of 0 is thus a valid
        // hit, while 7 in the cases below finds nobody.
        auto c = std::make_shared<ed_cmdr>();
        c->name = QStringLiteral("Jameson");
        c->w_interne_id = 0;
        ea::cl_cmdrs = {c};
        ea::e_aktueller_cmdr = QStringLiteral("Jameson");
        ea::w_aktuelle_interne_cmdr_id = 0;
    }
    // The default locale belongs to the whole process, so it is set back to the C locale at the
    // end.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // Qt Test calls this before init, so the missions and expected texts must be built without
    // relying on what init sets. The second column chooses the form of the row: 1 for an active
    // mission with eight fields, 0 for a finished one with nine.
    void zeile_data()
    {
        QTest::addColumn<ed_mission_ptr>("m");
        QTest::addColumn<qint64>("art");
        QTest::addColumn<QStringList>("felder");

        // The full active row. The amount still to deliver is 25 - 10 = 15, and the commander's
        // name is found through the internal id 0.
        auto aktiv = mission(987, 0);
        aktiv->m_bezahlung = 1250000;
        aktiv->w_mission_inf = 3;
        aktiv->w_mission_rep = 2;
        aktiv->w_zu_liefernde_menge = 25;
        aktiv->w_gelieferte_menge = 10;
        aktiv->w_interne_cmdr_id = 0;
        aktiv->ziel_system = QStringLiteral("Alpha");
        aktiv->ziel_station = QStringLiteral("Hafen");
        aktiv->ziel_fraction = QStringLiteral("Ziel");
        QTest::newRow("aktiv, Beispiel") << aktiv << qint64(1)
            << QStringList{"987", "02.01.2025 16:30", zeilen({"01.01.2025 13:00", "Id: 987"}), "Jameson",
                           zeilen({"Auftrag", "Noch zu liefern: 15"}), zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"Alpha", "Hafen", "Ziel"}), zeilen({"1.250.000", "3+ Inf", "2+ Rep"})};

        // A negative amount to deliver stands for passengers and is shown without its sign, -4 as
        // 4. No internal id is set, so the name stored in the mission is used. Without a target
        // the field is empty, whereas a missing reward keeps its empty first line above Inf and
        // Rep.
        auto passagiere = mission(5, 0);
        passagiere->w_zu_liefernde_menge = -4;
        passagiere->e_cmdr = QStringLiteral("Ohne Id");
        QTest::newRow("aktiv, Passagiere, ohne Belohnung, Cmdr aus dem Namen") << passagiere << qint64(1)
            << QStringList{"5", "02.01.2025 16:30", zeilen({"01.01.2025 13:00", "Id: 5"}), "Ohne Id",
                           zeilen({"Auftrag", "Passagieranzahl: 4"}), zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           "", zeilen({"", "0+ Inf", "0+ Rep"})};

        // An internal id that matches no commander leaves the name empty, even though the mission
        // carries one. Delivering 7 of 5 gives -2: the remainder is not held at zero.
        auto fehlt = mission(6, 0);
        fehlt->w_interne_cmdr_id = 7;
        fehlt->e_cmdr = QStringLiteral("Wird nicht gezeigt");
        fehlt->w_zu_liefernde_menge = 5;
        fehlt->w_gelieferte_menge = 7;
        QTest::newRow("aktiv, unbekannter Cmdr, zu viel geliefert") << fehlt << qint64(1)
            << QStringList{"6", "02.01.2025 16:30", zeilen({"01.01.2025 13:00", "Id: 6"}), "",
                           zeilen({"Auftrag", "Noch zu liefern: -2"}), zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           "", zeilen({"", "0+ Inf", "0+ Rep"})};

        // For type 8 the influence gives the size and the outcome: 2 reads as MRCZ and, being
        // positive, as won. The opponent's side gets the opposite outcome. With no target system
        // set, the target field shows the source system and station together with the opposing
        // faction.
        auto rcz = mission(-8, 8);
        rcz->ziel_fraction = QStringLiteral("Feind");
        rcz->w_quell_system_inf = 2;
        rcz->w_quell_system_rep = 2;
        const QString rcz_ziel = zeilen({"Sol", "Abraham Lincoln", "Feind"});
        QTest::newRow("beendet, Raumkampfzone gewonnen") << rcz << qint64(0)
            << QStringList{"-8", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"MRCZ", "gew(?)", "mit SpecOps"}), rcz_ziel,
                           zeilen({"MRCZ", "verl(?)", "mit SpecOps"}), zeilen({"MRCZ", "verl(?)", "mit SpecOps"})};

        // The sign decides the outcome and the amount the size: -3 reads as HRCZ and lost, so the
        // opponent has won. Reputation 1 gives the SpecOps note with a question mark, where 2 in
        // the case before gives it without. The missing opponent still keeps its empty third line.
        auto rcz_verloren = mission(-9, 8);
        rcz_verloren->w_quell_system_inf = -3;
        rcz_verloren->w_quell_system_rep = 1;
        QTest::newRow("beendet, Raumkampfzone verloren") << rcz_verloren << qint64(0)
            << QStringList{"-9", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"HRCZ", "verl(?)", "(mit SpecOps)?"}), zeilen({"Sol", "Abraham Lincoln", ""}),
                           zeilen({"HRCZ", "gew(?)", "(mit SpecOps)?"}), zeilen({"HRCZ", "gew(?)", "(mit SpecOps)?"})};

        // Type 11 with influence 1 reads as LBCZ on the opponent's side, while the source side
        // shows the plain influence. Reputation is not set, so the line for SpecOps stays empty.
        auto bcz = mission(-11, 11);
        bcz->w_quell_system_inf = 1;
        QTest::newRow("beendet, Bodenkampfzone") << bcz << qint64(0)
            << QStringList{"-11", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"", "1+ Inf", ""}), "", zeilen({"LBCZ", "verl(?)", ""}), zeilen({"LBCZ", "verl(?)", ""})};

        // Type 99 shows its amount with a note that it does not count for the BGS, and the effect
        // field for the source keeps three empty lines.
        auto bio = mission(-99, 99);
        bio->m_bezahlung = 2000;
        QTest::newRow("beendet, Biodaten") << bio << qint64(0)
            << QStringList{"-99", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"", "", ""}), "", zeilen({"2.000", "nicht BGS", "relevant"}), ""};

        // A sale shows two amounts: 1000 times the multiplier 1.5 gives 1.500 in the source's
        // effect field, and the plain 1.000 stands in the later one.
        auto handel = mission(-1, 1);
        handel->m_bezahlung = 1000;
        handel->m_bgs_verkauf_multiplikator = 1.5;
        QTest::newRow("beendet, Handel") << handel << qint64(0)
            << QStringList{"-1", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           "1.500", "", "1.000", ""};

        // Amounts held at the Int64 limit (sales whose values saturated) show as they are, also
        // through the trade's sale multiplier; a product beyond the limit stays at it.
        constexpr qint64 oben = std::numeric_limits<qint64>::max();
        const QString oben_text = QStringLiteral("9.223.372.036.854.775.807");
        auto bio_grenze = mission(-98, 99);
        bio_grenze->m_bezahlung = oben;
        QTest::newRow("beendet, Biodaten an der Grenze") << bio_grenze << qint64(0)
            << QStringList{"-98", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"", "", ""}), "", oben_text + QStringLiteral("\nnicht BGS\nrelevant"), ""};
        // No multiplier is set here, and the limit value must come through unchanged. A detour
        // through double would round it up to 2^63, which no longer fits into qint64.
        auto handel_grenze = mission(-2, 1);
        handel_grenze->m_bezahlung = oben;
        QTest::newRow("beendet, Handel an der Grenze") << handel_grenze << qint64(0)
            << QStringList{"-2", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           oben_text, "", oben_text, ""};
        // Half the limit plus one is 2^62, or 4.611.686.018.427.387.904. Three times that exceeds
        // the limit, so the first amount stays at the limit, while the second shows the plain
        // value.
        auto handel_jenseits = mission(-3, 1);
        handel_jenseits->m_bezahlung = oben / 2 + 1;
        handel_jenseits->m_bgs_verkauf_multiplikator = 3;
        QTest::newRow("beendet, Handel, Faktor über die Grenze") << handel_jenseits << qint64(0)
            << QStringList{"-3", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           oben_text, "", QStringLiteral("4.611.686.018.427.387.904"), ""};
        // The smallest value has no positive counterpart in qint64, so formatting that negates the
        // number first would overflow on it.
        auto verlust = mission(-4, 1);
        verlust->m_bezahlung = std::numeric_limits<qint64>::min();
        QTest::newRow("beendet, Handel an der unteren Grenze") << verlust << qint64(0)
            << QStringList{"-4", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           QStringLiteral("-9.223.372.036.854.775.808"), "", QStringLiteral("-9.223.372.036.854.775.808"), ""};
        // The same limit in an active row, where the amount shares its field with Inf and Rep.
        // Neither a commander id nor a name is set, so that field is empty.
        auto aktiv_grenze = mission(13, 0);
        aktiv_grenze->m_bezahlung = oben;
        QTest::newRow("aktiv, Belohnung an der Grenze") << aktiv_grenze << qint64(1)
            << QStringList{"13", "02.01.2025 16:30", zeilen({"01.01.2025 13:00", "Id: 13"}), "",
                           "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}), "",
                           oben_text + QStringLiteral("\n0+ Inf\n0+ Rep")};

        // A finished mission of type 0 with a target system but no effects: the target appears in
        // two fields, and its unset station and faction keep their empty lines.
        auto ohne_wirkung = mission(12, 0);
        ohne_wirkung->m_bezahlung = 500;
        ohne_wirkung->ziel_system = QStringLiteral("Alpha");
        const QString ziel = zeilen({"Alpha", "", ""});
        QTest::newRow("beendet, Mission ohne Zielwirkung") << ohne_wirkung << qint64(0)
            << QStringList{"12", "01.01.2025 13:00", "", "Auftrag", zeilen({"Sol", "Abraham Lincoln", "Mutter Erde"}),
                           zeilen({"", "", ""}), ziel, zeilen({"500", "", ""}), ziel};
    }
    void zeile()
    {
        QFETCH(ed_mission_ptr, m);
        QFETCH(qint64, art);
        QFETCH(QStringList, felder);
        // Comparing whole lists also catches a missing or extra field, not just a wrong one.
        QCOMPARE(Grund_funktionen::Mission_zu_text(*m, art).split(u'\t'), felder);
    }

    // Rows come and go exactly where the list changes; the tester checks every signal's order.
    void modell_folgt_der_liste()
    {
        aktive_missionen_modell modell;
        QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are attached before the first event, so their counts cover everything the
        // model reports.
        QSignalSpy eingefuegt(&modell, &QAbstractItemModel::rowsInserted);
        QSignalSpy entfernt(&modell, &QAbstractItemModel::rowsRemoved);
        QSignalSpy zurueck(&modell, &QAbstractItemModel::modelReset);

        annahme(101, QStringLiteral("2025-05-01T10:00:00Z"));
        annahme(102, QStringLiteral("2025-05-01T11:00:00Z"));
        annahme(103, QStringLiteral("2025-05-01T12:00:00Z"));
        QCOMPARE(modell.rowCount(), 3);
        QCOMPARE(eingefuegt.count(), 3);
        // The arguments of rowsInserted are parent, first and last, so this is the first row of
        // the third insertion: new missions go to the end.
        QCOMPARE(eingefuegt.at(2).at(1).toInt(), 2);
        // The model's columns are the fields of the row text without the leading id: the name,
        // field 4 of the text, is in column 3, and the reward, field 7, in column 6. The id is
        // read through its own role.
        QCOMPARE(modell.index(1, 3).data().toString(), QStringLiteral("Kurier 102"));
        QCOMPARE(modell.index(1, 0).data(aktive_missionen_modell::id_rolle).toLongLong(), 102);
        // The sort role gives the start time as a UTC number instead of the displayed local text,
        // so that sorting follows time and not the day at the front of the text.
        QCOMPARE(modell.index(1, 1).data(aktive_missionen_modell::sortier_rolle).toLongLong(), 20250501110000);
        QCOMPARE(modell.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Bel. + BGS"));

        // Removing the middle row shows that the right one goes: the signal names row 1, and
        // mission 103 moves up into it.
        Grund_funktionen::aktive_mission_loeschen(102);
        QCOMPARE(entfernt.count(), 1);
        QCOMPARE(entfernt.at(0).at(1).toInt(), 1);
        QCOMPARE(modell.rowCount(), 2);
        QCOMPARE(modell.index(1, 0).data(aktive_missionen_modell::id_rolle).toLongLong(), 103);
        // An unknown id changes nothing.
        Grund_funktionen::aktive_mission_loeschen(999);
        QCOMPARE(entfernt.count(), 1);
        QCOMPARE(zurueck.count(), 0);

        // Clearing the event data reaches the model as a single reset, even with two missions left
        // in the list.
        Grund_funktionen::loesche_event_daten();
        QCOMPARE(zurueck.count(), 1);
        QCOMPARE(modell.rowCount(), 0);
    }
};

// The guiless main starts only a core application, so the test runs without a display. The moc
// file is included below because the test class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_aktive_missionen)
#include "tst_aktive_missionen.moc"
