/*
 * Feeds journal lines about arrivals, dockings, approaches to a body and moves to the evaluation,
 * then compares the global state and the notices that follow. The lines are assembled as text by
 * small helpers and mostly go in through ea::event_auswertung; the results are read back from the
 * globals in ea, gf, rb and zvf and from signal spies. Because that state is global, it is reset
 * before each data row, and a test must set its starting values before it evaluates the line in
 * question. The last test calls the branches directly, once with places read ahead and once
 * without, and compares the whole resulting state as one text.
 */
#include "journal/event_auswertung.h"
#include "core/aenderungs_meldungen.h"
#include "store/routen_haken.h"
#include "journal/seitenfenster.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/ed_mission.h"
#include "core/grund_funktionen_zustand.h"
#include "core/journal_zeilen.h"
#include "journal/event_intern.h"
#include "journal_test_hilfe.h"
#include "neustart_journale.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The three times belong together: k_live lies five seconds before k_jetzt and k_alt more than six
// hours before it. Rows marked live use k_live, replayed rows use k_alt, so moving one of them
// means checking the distance to the others.
const QString k_jetzt = QStringLiteral("2025-03-14 18:22:25");
const QString k_live = QStringLiteral("2025-03-14T18:22:20Z");
const QString k_alt = QStringLiteral("2025-03-14T12:00:00Z");
// Number of the first commander made by cmdr_anlegen; route owners are given relative to it, k_fid
// for the own routes and k_fid + 1 for a foreign one.
const qint64 k_fid = 4711;

// Builds a line in read form, without quotation marks. An empty rest adds no comma, so
// zeile(k_alt, "Docked") gives "{ timestamp:2025-03-14T12:00:00Z, event:Docked }".
QString zeile(const QString& zeit, const QString& event, const QString& rest = {})
{
    // The three texts go in through one arg call, which replaces the places in a single pass; a
    // percent sign inside rest is therefore not taken for a further place.
    return QStringLiteral("{ timestamp:%1, event:%2%3 }")
        .arg(zeit, event, rest.isEmpty() ? QString() : QStringLiteral(", ") + rest);
}

// The system keys of an arrival line.
QString system_teil(const QString& name, qint64 adresse)
{
    // The name is used twice: system_teil("Alpha", 111) also yields the controlling faction "Alpha
    // Rat", which later checks rely on. The position is the same [1,2,3] for each system, so
    // systems differ here only in name and address.
    return QStringLiteral("StarSystem:%1, SystemAddress:%2, StarPos:[1,2,3], SystemFaction:{ Name:%1 Rat }")
        .arg(name)
        .arg(adresse);
}

// Appends a commander to the global list and returns the shared pointer, so that a test can go on
// filling in the same object the evaluation sees.
std::shared_ptr<ed_cmdr> cmdr_anlegen(const QString& name)
{
    auto c = std::make_shared<ed_cmdr>();
    c->name = name;
    // The size is read before the append, so the numbers run upwards with the index: the first
    // commander gets 4711, the second 4712.
    c->m_fid = k_fid + ea::cl_cmdrs.size();
    ea::cl_cmdrs.append(c);
    return c;
}

// Makes "Tester" the current commander. Index 0 and k_fid only fit him while the list is still
// empty, so this has to come before any other cmdr_anlegen.
void aktueller_cmdr()
{
    cmdr_anlegen(QStringLiteral("Tester"));
    ea::w_aktueller_cmdr_index = 0;
    ea::m_aktuelle_interne_cmdr_fid = k_fid;
}

// Builds a route whose reached marks come from a text of ones and zeros, one character per system.
// "11000" marks the first two of five systems.
ed_route_ptr route_aus(const QStringList& systeme, qint64 besitzer, const QString& erreicht = {})
{
    auto r = std::make_shared<ed_route>();
    r->w_cmdr_id = besitzer;
    for (qsizetype i = 0; i < systeme.size(); ++i) {
        auto z = std::make_shared<ed_routen_item>();
        z->e_name = systeme.at(i);
        // Past the end of the text mid returns an empty string, which is not "1"; a short or
        // omitted text therefore leaves the remaining systems unreached.
        z->flag_erreicht = erreicht.mid(i, 1) == u"1";
        r->cl_sprung_ziele.append(z);
    }
    return r;
}

// The reverse of the marks in route_aus: the flags come back as text, so one comparison covers the
// whole route and a failure shows which jump differs.
QString erreicht_text(const ed_route_ptr& r)
{
    QString t;
    for (const auto& z : r->cl_sprung_ziele)
        t += z->flag_erreicht ? u'1' : u'0';
    return t;
}

// Planet routes given as "type:body:system:body id" items.
void planet_routen(const QStringList& angaben)
{
    // "5:Alpha 1:111:4" becomes type 5, body "Alpha 1", system address 111 and body id 4. Four
    // parts are required, and a body name must not contain a colon. Entries are appended in the
    // order given, so the position in the list is the index the rows expect.
    for (const QString& a : angaben) {
        const QStringList f = a.split(u':');
        auto w = std::make_shared<ed_wegpunkte>();
        w->w_typ = f.at(0).toLongLong();
        w->e_body = f.at(1);
        w->m_system_nr = f.at(2).toLongLong();
        w->w_body_id = f.at(3).toLongLong();
        rb::cl_planet_routen.append(w);
    }
}

// The notices one evaluated line may send, caught while the test runs.
struct meldungs_spione {
    // The spies connect when the struct is built, so it has to exist before the line is evaluated.
    // They also record what the setup lines send; a test that wants only the last line's notices
    // clears them in between.
    QSignalSpy fehlerzeile{&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile};
    QSignalSpy schliessen{&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::schliessen};
    QSignalSpy oeffnen{&Seitenfenster::fenster_steuerung(), &Seitenfenster::steuerung::oeffnen};
    QSignalSpy wp_zeile{&aenderungs_meldungen::routen(), &routen_meldungen::wp_zeile_gewaehlt};
    QSignalSpy system_daten{&aenderungs_meldungen::erkundung(), &erkundungs_meldungen::akt_system_daten_geaendert};
};

// Reduces a spy to the first argument of each emission, in order, so a whole sequence can be
// compared with a list from the data row.
QVariantList erste_argumente(const QSignalSpy& spion)
{
    QVariantList r;
    // value(0) gives an invalid QVariant for an emission without arguments, where at(0) would not
    // be allowed.
    for (const QList<QVariant>& argumente : spion)
        r.append(argumente.value(0));
    return r;
}

// The columns of the planet-route look-up on Location and ApproachBody: the stored routes, the
// line's body part, the situation, and what is chosen and shown afterwards.
void planetenrouten_spalten()
{
    // The values of a row are streamed in this order with exactly these types. pop_up holds row
    // numbers counted from one: index 0 appears as 1, and an approach that finds no route reports
    // 0.
    QTest::addColumn<QStringList>("routen");
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<bool>("verfolgt");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("kompass_offen");
    QTest::addColumn<qint64>("route");
    QTest::addColumn<qint64>("scan");
    QTest::addColumn<QVariantList>("pop_up");
    QTest::addColumn<int>("kompass_gezeigt");
}

// The chosen planet route, scan list and pop-up row against the row's expectations.
void planetenroute_pruefen(const QSignalSpy& wp_zeile)
{
    // QFETCH looks the values up in the current data row, so it works in a helper as well. A
    // failed QCOMPARE only leaves this helper: the test is marked as failed, but the caller runs
    // on.
    QFETCH(qint64, route);
    QFETCH(qint64, scan);
    QFETCH(QVariantList, pop_up);
    QCOMPARE(rb::w_akt_wp_route, route);
    QCOMPARE(rb::w_akt_wp_scan_index, scan);
    QCOMPARE(erste_argumente(wp_zeile), pop_up);
}

// A text as it stands, a null text told apart from an empty one.
QString als_text(const QString& t)
{
    // QString() and "" are equal to operator==, so a plain comparison would not notice if one way
    // of reading left a null text and the other an empty one. As <null> and "" they differ.
    return t.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + t + QLatin1Char('"');
}

// Everything an arrival or a docking writes: the register with its factions, the current system
// and station, the commander's state and the body he is at.
QString ort_zustand()
{
    // The state is gathered as one text so that two evaluations can be compared in full with a
    // single QCOMPARE. A new global written by an arrival or a docking is only compared once it is
    // added here.
    QStringList z;
    for (qsizetype i = 0; i < gf::Systeme.size(); ++i) {
        const auto& s = gf::Systeme.at(i);
        // An empty slot in the register is written out as a line of its own instead of being
        // followed, so it shows up as a difference too.
        if (!s) {
            z << QStringLiteral("System %1 fehlt").arg(i);
            continue;
        }
        // Each arg call fills the lowest numbered places still open, and the call with four texts
        // fills %5 to %8 at once. The order of the calls therefore has to follow the numbering.
        z << QStringLiteral("System %1: %2 %3 Bev. %4 Lage %5/%6/%7 Kontrolle %8 %9")
                 .arg(i)
                 .arg(als_text(s->e_name))
                 .arg(s->m_system_id)
                 .arg(s->w_system_population)
                 .arg(QString::number(s->d_x_pos, 'g', 17), QString::number(s->d_y_pos, 'g', 17),
                      QString::number(s->d_z_pos, 'g', 17), als_text(s->e_system_fraktion))
                 .arg(s->w_system_fraktion_interne_nr);
        // The faction's own name and its name() are both written, next to its number, so a faction
        // tied to the wrong table entry is noticed even if its spelling is right.
        for (const auto& f : s->c_fraktionen)
            z << (f ? QStringLiteral("  Fraktion %1 Nr. %2 Tabelle %3").arg(als_text(f->e_name)).arg(f->interne_id).arg(als_text(f->name()))
                    : QStringLiteral("  Fraktion fehlt"));
    }
    z << QStringLiteral("aktuell %1 %2 %3 Kontrolle %4")
             .arg(ea::w_aktueller_system_index)
             .arg(als_text(ea::e_aktuelles_system))
             .arg(ea::m_aktuelles_system_nr)
             .arg(als_text(ea::e_aktuelle_system_fraktion));
    z << QStringLiteral("Station %1 Anzeige %2 Fraktion %3 Typ %4 Carrier %5 %6")
             .arg(als_text(ea::e_aktuelle_station), als_text(ea::e_aktuelle_station_anzeige),
                  als_text(ea::e_aktuelle_stations_fraktion), als_text(ea::e_akt_stations_typ))
             .arg(zvf::flag_station_is_fc)
             .arg(ea::w_akt_fc_cmdr_index);
    // The remembered body in c_journal_koerper is written alongside the current one, since the two
    // are separate state and may differ.
    z << QStringLiteral("Zustand %1 zu Fuß %2 SRV %3 Körper %4 %5 gemerkt %6/%7/%8")
             .arg(als_text(ea::e_aktueller_zustand))
             .arg(ea::flag_on_foot)
             .arg(ea::flag_im_srv)
             .arg(rb::w_akt_body_id)
             .arg(als_text(ea::e_akt_body))
             .arg(ea::c_journal_koerper.system_nr)
             .arg(ea::c_journal_koerper.body_id)
             .arg(als_text(ea::c_journal_koerper.name));
    return z.join(u'\n');
}

// Evaluates the arrival or docking `zeile` of event `name` by its branch (any other name: the
// check of the position on a move of the ship or the commander), with the places its
// reader finds ahead or without; the state afterwards, or the fault it was refused for.
QString ort_auswerten(const QString& name, const QString& zeile, bool vorab, bool& vorab_gefunden)
{
    // The event later holds a bare pointer into this vector, so it must outlive the evaluation and
    // must not grow once data() has been taken.
    std::vector<vorab_stelle> stellen;
    vorab_gefunden = false;
    if (vorab) {
        const vorab_leser leser = ea::ausgewertete_namen()->leser(name);
        // Without a reader the returned text cannot equal a state text, so the comparison with the
        // other run fails and names the event.
        if (!leser)
            return QStringLiteral("kein Leser für ") + name;
        // Places count as found only if the reader agrees and has delivered at least one;
        // otherwise the event gets a null pointer and a count of zero, as in the run without
        // reading ahead.
        vorab_gefunden = leser(zeile, stellen) && !stellen.empty();
    }
    ereignis e;
    e.zeile = zeile;
    e.name = name;
    // The same moment as the timestamp 2025-03-14T12:05:00Z in the line, written as digits.
    // Whoever changes one has to change the other.
    e.zeit = 20250314120500;
    e.vorab = vorab_gefunden ? stellen.data() : nullptr;
    e.vorab_anzahl = vorab_gefunden ? qsizetype(stellen.size()) : 0;
    QString fehler;
    try {
        // The branches are called directly, past event_auswertung, because only here can the
        // places be handed over or withheld for the same line.
        if (name == u"FSDJump")
            ea::event_fsdjump(e);
        else if (name == u"Location")
            ea::event_location(e);
        else if (name == u"CarrierJump")
            ea::zweige::carrier_jump(e);
        else if (name == u"Docked")
            ea::event_docked(e);
        else
            gf::checke_aktuelle_positions_daten(e);
    } catch (const std::exception& x) {
        // A refusal becomes part of the compared text instead of ending the test. Both ways of
        // reading must then refuse for the same reason and leave the same state behind.
        fehler = QStringLiteral("abgelehnt: ") + QString::fromUtf8(x.what());
    }
    return fehler + u'\n' + ort_zustand();
}

// The two routes share no system name, so it is clear from the system of arrival which of them
// could be meant.
const QStringList k_route_a = {QStringLiteral("Start"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                               QStringLiteral("Gamma"), QStringLiteral("Delta")};
const QStringList k_route_b = {QStringLiteral("Xi"), QStringLiteral("Omikron")};

}

// Qt Test pairs each test slot with the slot of the same name ending in _data: the latter fills
// the table, the former runs once per row. Slots that are renamed have to be renamed in pairs.
class tst_event_ort : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once per test. Rows count on the reset:
    // andocken, for example, expects exactly one system in the register and index 0 for it.
    void init()
    {
        init_test_umgebung();
        journal_test::sauberer_zustand();
    }

    void suche_system_in_route_data();
    void suche_system_in_route();
    void ankunft_mit_schiffsroute_data();
    void ankunft_mit_schiffsroute();
    void systemwechsel_vergisst_koerper_und_zeigt_system_data();
    void systemwechsel_vergisst_koerper_und_zeigt_system();
    void sprung_schliesst_prospektor_data();
    void sprung_schliesst_prospektor();
    void location_zustand_data();
    void location_zustand();
    void location_planetenroute_data();
    void location_planetenroute();
    void annaeherung_data();
    void annaeherung();
    void annaeherung_abfrage_takt_data();
    void annaeherung_abfrage_takt();
    void andocken_data();
    void andocken();
    void stations_name_fuer_den_spieler_data();
    void stations_name_fuer_den_spieler();
    void positions_check_data();
    void positions_check();
    void unmoegliche_zahlen_data();
    void unmoegliche_zahlen();
    void ankunft_ohne_sternposition_data();
    void ankunft_ohne_sternposition();
    void neue_datei_im_selben_system_data();
    void neue_datei_im_selben_system();
    void kopf_nach_continued_data();
    void kopf_nach_continued();
    void vorab_gelesen_wie_selbst_gelesen_data();
    void vorab_gelesen_wie_selbst_gelesen();
};

void tst_event_ort::suche_system_in_route_data()
{
    // The index counts from 0, and -1 stands for not found. Upper and lower case do not matter,
    // but the whole name does: "Solati" is not found in a route that holds "Sol". Of two equal
    // names the first one counts.
    QTest::addColumn<QStringList>("systeme");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("index");
    QTest::newRow("Groß- und Kleinschreibung") << QStringList{QStringLiteral("Achenar"), QStringLiteral("Sol")}
                                             << QStringLiteral("sol") << qint64(1);
    QTest::newRow("erster von zweien") << QStringList{QStringLiteral("Sol"), QStringLiteral("Lave"), QStringLiteral("Lave")}
                                       << QStringLiteral("Lave") << qint64(1);
    QTest::newRow("nicht enthalten") << QStringList{QStringLiteral("Sol")} << QStringLiteral("Solati") << qint64(-1);
    QTest::newRow("leere Route") << QStringList() << QStringLiteral("Sol") << qint64(-1);
}

void tst_event_ort::suche_system_in_route()
{
    QFETCH(QStringList, systeme);
    QFETCH(QString, name);
    QFETCH(qint64, index);
    QCOMPARE(rb::suche_system_in_route(route_aus(systeme, -1), name), index);
    // A missing route is asked for as well and must give -1 like an empty one, so callers may pass
    // a null pointer.
    QCOMPARE(rb::suche_system_in_route(nullptr, name), qint64(-1));
}

void tst_event_ort::ankunft_mit_schiffsroute_data()
{
    // Only the sign of gewaehlt matters: the test turns 0 into index 1 of the route list, where
    // the own five-system route stands, and -1 into no choice. naechstes is an index within the
    // chosen route.
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<qint64>("gewaehlt");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("system");
    QTest::addColumn<qint64>("naechstes");
    QTest::addColumn<QStringList>("zwischenablage");
    QTest::addColumn<QString>("erreicht_a");
    QTest::addColumn<QString>("erreicht_b");
    QTest::addColumn<bool>("fraktionsroute");

    const QString beta = QStringLiteral("Beta");
    // Beta has index 2 in the route, so the next target is 3 and its name, Gamma, goes to the
    // clipboard. The marks grow from 11000 to 11100.
    QTest::newRow("gewählte Route, System darauf")
        << true << qint64(0) << true << beta << qint64(3) << QStringList{QStringLiteral("Gamma")}
        << QStringLiteral("11100") << QStringLiteral("00") << false;
    // At the last system the target does not run past the end: it stays at 4 and Delta itself is
    // copied. The clipboard has the spelling of the route, not the DELTA of the line. Gamma, which
    // was skipped, is marked as reached too.
    QTest::newRow("gewählte Route, Ziel erreicht")
        << true << qint64(0) << true << QStringLiteral("DELTA") << qint64(4)
        << QStringList{QStringLiteral("Delta")} << QStringLiteral("11111") << QStringLiteral("00") << false;
    // With a chosen route that is being flown, a system not on it changes no marks, and the notice
    // for the faction route is held back as well.
    QTest::newRow("gewählte Route, System fehlt")
        << true << qint64(0) << true << QStringLiteral("Omega") << qint64(-1) << QStringList()
        << QStringLiteral("11000") << QStringLiteral("00") << false;
    // Without a choice the marks are still set up to Delta, but there is no next target and
    // nothing is copied.
    QTest::newRow("ohne Wahl: Sprünge bis zum System erreicht")
        << true << qint64(-1) << true << QStringLiteral("Delta") << qint64(-1) << QStringList()
        << QStringLiteral("11111") << QStringLiteral("00") << false;
    // Omikron lies only on the second own route. The walk ends at the first own route, so neither
    // route gets a mark, and this time the notice for the faction route is sent.
    QTest::newRow("ohne Wahl: nur die erste eigene Route zählt")
        << true << qint64(-1) << true << QStringLiteral("Omikron") << qint64(-1) << QStringList()
        << QStringLiteral("11000") << QStringLiteral("00") << true;
    // With the ship's route switched off a choice has no effect, and the same arrival in Beta
    // counts for the faction route instead.
    QTest::newRow("Route nicht ausgeführt")
        << false << qint64(0) << true << beta << qint64(-1) << QStringList() << QStringLiteral("11000")
        << QStringLiteral("00") << true;
    QTest::newRow("wiedergegeben") << true << qint64(0) << false << beta << qint64(-1) << QStringList()
                                   << QStringLiteral("11000") << QStringLiteral("00") << false;
}

void tst_event_ort::ankunft_mit_schiffsroute()
{
    QFETCH(bool, aktiv);
    QFETCH(qint64, gewaehlt);
    QFETCH(bool, live);
    QFETCH(QString, system);
    QFETCH(qint64, naechstes);
    QFETCH(QStringList, zwischenablage);
    QFETCH(QString, erreicht_a);
    QFETCH(QString, erreicht_b);
    QFETCH(bool, fraktionsroute);
    TestUhr uhr(k_jetzt);
    AufzeichnendeDienste plattform;
    meldungs_spione spione;
    aktueller_cmdr();
    // A foreign route first: the walk without a chosen route skips it.
    const auto fremd = route_aus(k_route_a, k_fid + 1);
    const auto a = route_aus(k_route_a, k_fid, QStringLiteral("11000"));
    const auto b = route_aus(k_route_b, k_fid);
    // The foreign route takes index 0, which is why the chosen own route is index 1 below.
    rb::cl_rs_routen = {fremd, a, b};
    rb::flag_rs_route_ist_aktiv = aktiv;
    rb::w_akt_rs_route = gewaehlt < 0 ? -1 : 1;
    // Both switches of the faction route are on in each row, so whether its notice comes depends
    // only on the ship's route and on the age of the line.
    zvf::flag_fraktionswindow_offen = true;
    zvf::flag_fraktions_route_ausfuehren = true;
    QSignalSpy fraktions_sprung(&aenderungs_meldungen::journal(), &journal_meldungen::fraktionsroute_system_erreicht);

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("FSDJump"), system_teil(system, 900)));

    // The system is taken over in the spelling of the line and also on replay, even where none of
    // the route's effects may follow.
    QCOMPARE(ea::e_aktuelles_system, system);
    QCOMPARE(rb::w_akt_rs_sprung_ziel_index, naechstes);
    QCOMPARE(plattform.texte(QStringLiteral("in_zwischenablage")), zwischenablage);
    QCOMPARE(erreicht_text(a), erreicht_a);
    QCOMPARE(erreicht_text(b), erreicht_b);
    QCOMPARE(erreicht_text(fremd), QStringLiteral("00000"));
    QCOMPARE(korvane_test::texte(fraktions_sprung), fraktionsroute ? QStringList{system} : QStringList());
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

void tst_event_ort::systemwechsel_vergisst_koerper_und_zeigt_system_data()
{
    // leer_anzeigen counts notices that carry no system, mit_system_anzeigen those that carry one.
    // A live jump sends exactly one of the two kinds, a replayed jump neither.
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("ucc_daten");
    QTest::addColumn<int>("leer_anzeigen");
    QTest::addColumn<int>("mit_system_anzeigen");
    QTest::newRow("live mit Kartographie-Daten") << true << true << 0 << 1;
    QTest::newRow("live ohne Kartographie-Daten") << true << false << 1 << 0;
    QTest::newRow("wiedergegeben") << false << true << 0 << 0;
}

void tst_event_ort::systemwechsel_vergisst_koerper_und_zeigt_system()
{
    QFETCH(bool, live);
    QFETCH(bool, ucc_daten);
    QFETCH(int, leer_anzeigen);
    QFETCH(int, mit_system_anzeigen);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    aktueller_cmdr();
    // Only the name is set on the system, not the address, so the match with the jump to Beta
    // rests on the name.
    auto system = std::make_shared<ed_systeme>();
    system->e_name = QStringLiteral("Beta");
    auto gruppe = std::make_shared<ed_kgb_cb_uc>();
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->cl_system = system;
    gruppe->cl_items = {item};
    // Without cartographic data the commander holds only a voucher group.
    gruppe->e_typ = ucc_daten ? QString(ed_kgb_cb_uc::k_kartographie) : QStringLiteral("KGB");
    ea::cl_cmdrs.first()->cl_items_kgb_etc = {gruppe};
    // Each of these starting values differs from what is expected after the jump; a value that is
    // not reset therefore cannot pass by chance.
    ea::e_akt_body = QStringLiteral("Alpha 1");
    ea::e_akt_stations_typ = QStringLiteral("Orbis");
    rb::w_akt_body_id = 4;
    rb::w_akt_kurs = 90;
    rb::d_akt_planet_radius = 1200000.0;
    ea::d_akt_lat = 10.0;
    ea::d_akt_lng = 20.0;
    ea::d_akt_height = 300.0;

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Beta"), 222)));

    QCOMPARE(ea::m_aktuelles_system_nr, 222);
    QVERIFY(ea::e_akt_body.isEmpty());
    QVERIFY(ea::e_akt_stations_typ.isEmpty());
    QCOMPARE(rb::w_akt_body_id, -1);
    // 999 lies outside any course, latitude or longitude and so means unknown, whereas 0 would be
    // a real value. For the radius, the height and the body id, -1 has this role.
    QCOMPARE(rb::w_akt_kurs, 999);
    QCOMPARE(rb::d_akt_planet_radius, -1.0);
    QCOMPARE(ea::d_akt_lat, 999.0);
    QCOMPARE(ea::d_akt_lng, 999.0);
    QCOMPARE(ea::d_akt_height, -1.0);
    // The index is found on replay too; what the age of the line holds back is only the notice.
    QCOMPARE(ea::w_akt_ucc_item_index, ucc_daten ? 0 : -1);
    int leer = 0;
    QList<ed_systeme_ptr> mit;
    // The notices are sorted by whether their first argument holds a system. as_const keeps the
    // loop from iterating over a non-const list, which could make it detach.
    for (const QList<QVariant>& argumente : std::as_const(spione.system_daten)) {
        const auto gezeigt = argumente.value(0).value<ed_systeme_ptr>();
        if (gezeigt)
            mit.append(gezeigt);
        else
            ++leer;
    }
    QCOMPARE(leer, leer_anzeigen);
    QCOMPARE(mit.size(), mit_system_anzeigen);
    // first() needs a non-empty list. Comparing the shared pointers asks for the very object held
    // by the commander's item, so a copy with the same name would not pass.
    if (!mit.isEmpty())
        QCOMPARE(mit.first(), system);
}

void tst_event_ort::sprung_schliesst_prospektor_data()
{
    // A replayed jump clears the station as a live one does, but it must leave the window and its
    // flag alone.
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("geschlossen");
    QTest::newRow("FSDJump live") << QStringLiteral("FSDJump") << true << true;
    QTest::newRow("CarrierJump live") << QStringLiteral("CarrierJump") << true << true;
    QTest::newRow("FSDJump wiedergegeben") << QStringLiteral("FSDJump") << false << false;
}

void tst_event_ort::sprung_schliesst_prospektor()
{
    QFETCH(QString, event);
    QFETCH(bool, live);
    QFETCH(bool, geschlossen);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    // Already in the target system: no change of system, the station context goes all the same.
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    // Station and body are set only after the first jump, because that one is a change of system
    // and would wipe them again.
    ea::e_aktuelle_station = QStringLiteral("Alpha Hub");
    ea::e_akt_body = QStringLiteral("Alpha 2");
    zvf::flag_prospector_anzeige_open = true;
    // The spies have been listening since before the first jump; after clearing, the counts below
    // belong to the second line alone.
    spione.fehlerzeile.clear();
    spione.schliessen.clear();

    ea::event_auswertung(zeile(live ? k_live : k_alt, event,
                               system_teil(QStringLiteral("Alpha"), 111) + QStringLiteral(", StationName:X9Z-1T2")));

    QCOMPARE(ea::e_akt_body, QStringLiteral("Alpha 2"));
    // Both events get the same StationName. Only the carrier jump takes it over, since the ship is
    // still on board afterwards; an FSDJump ends with no station.
    QCOMPARE(ea::e_aktuelle_station, event == u"CarrierJump" ? QStringLiteral("X9Z-1T2") : QString());
    QCOMPARE(spione.schliessen.count(), geschlossen ? 1 : 0);
    // at(0) is only allowed when a notice was recorded; the count above has already ended the test
    // if it was missing.
    if (geschlossen)
        QCOMPARE(spione.schliessen.at(0).at(0).value<Seitenfenster::fenster>(), Seitenfenster::fenster::prospektor);
    QCOMPARE(zvf::flag_prospector_anzeige_open, !geschlossen);
}

void tst_event_ort::location_zustand_data()
{
    // The test puts "Vorher" into station, type and station faction and 5 into the carrier index.
    // Where a row expects one of these again, the line must leave the value alone. The states
    // begin with a space because they are appended to other text.
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("zustand");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("carrier");
    QTest::addColumn<qint64>("carrier_cmdr");
    QTest::addColumn<QString>("stations_fraktion");
    QTest::addColumn<bool>("zu_fuss");

    const QString vorher = QStringLiteral("Vorher");
    // Free in space, the station and its faction are emptied, while the station type and the
    // carrier index keep their old values.
    QTest::newRow("frei im All") << QStringLiteral("Docked:false") << QStringLiteral(" im All") << QString() << vorher
                                 << false << qint64(5) << QString() << false;
    QTest::newRow("an einer Station")
        << QStringLiteral("Docked:true, StationName:Alpha Hub, StationType:Orbis, MarketID:1, "
                          "StationFaction:{ Name:Alpha Rat }, OnFoot:false")
        << QStringLiteral(" gedockt") << QStringLiteral("Alpha Hub") << QStringLiteral("Orbis") << false << qint64(-1)
        << QStringLiteral("Alpha Rat") << false;
    // The callsign matches the current commander, which gives index 0. The faction FleetCarrier in
    // the line is not taken over, so "Vorher" remains, and the station name gets the prefix
    // "Fleetcarrier ".
    QTest::newRow("am eigenen Carrier")
        << QStringLiteral("Docked:true, StationName:ABC-123, StationType:FleetCarrier, MarketID:3700000001, "
                          "StationFaction:{ Name:FleetCarrier }")
        << QStringLiteral(" gedockt") << QStringLiteral("Fleetcarrier ABC-123") << QStringLiteral("FleetCarrier") << true
        << qint64(0) << vorher << false;
    // A carrier that belongs to no known commander is still recognised as a carrier; its index
    // becomes -1 rather than keeping the 5.
    QTest::newRow("fremder unbekannter Carrier")
        << QStringLiteral("Docked:true, StationName:ZZZ-999, StationType:FleetCarrier, MarketID:3700000009")
        << QStringLiteral(" gedockt") << QStringLiteral("Fleetcarrier ZZZ-999") << QStringLiteral("FleetCarrier") << true
        << qint64(-1) << vorher << false;
    // Docked on a planet reads as landed, not as docked. Apart from that the station is treated
    // like one in space, with its name, type and faction.
    QTest::newRow("Planetenstation")
        << QStringLiteral("Docked:true, StationName:Port, StationType:CraterOutpost, StationFaction:{ Name:Alpha Rat }, "
                          "Body:Alpha 1, BodyID:4, BodyType:Planet")
        << QStringLiteral(" gelandet") << QStringLiteral("Port") << QStringLiteral("CraterOutpost") << false << qint64(-1)
        << QStringLiteral("Alpha Rat") << false;
    QTest::newRow("zu Fuß auf einem Planeten")
        << QStringLiteral("Docked:false, OnFoot:true, Body:Alpha 1, BodyID:4, BodyType:Planet")
        << QStringLiteral(" gelandet") << QString() << vorher << false << qint64(5) << QString() << true;
    QTest::newRow("im Taxi im All") << QStringLiteral("Docked:false, Taxi:true, Body:Alpha, BodyID:0, BodyType:Star")
                                    << QStringLiteral(" m Taxi") << QString() << vorher << false << qint64(5) << QString()
                                    << false;
    // The state is put together from parts: " gedockt", then " zu Fuß", then " im SRV". The taxi
    // row above shows a state that stands in place of " im All" instead of following it.
    QTest::newRow("gedockt, zu Fuß, im SRV") << QStringLiteral("Docked:true, StationName:Hub, StationType:Orbis, "
                                                               "StationFaction:{ Name:Alpha Rat }, OnFoot:true, InSRV:true")
                                             << QStringLiteral(" gedockt zu Fuß im SRV") << QStringLiteral("Hub")
                                             << QStringLiteral("Orbis") << false << qint64(-1)
                                             << QStringLiteral("Alpha Rat") << true;
}

void tst_event_ort::location_zustand()
{
    QFETCH(QString, rest);
    QFETCH(QString, zustand);
    QFETCH(QString, station);
    QFETCH(QString, typ);
    QFETCH(bool, carrier);
    QFETCH(qint64, carrier_cmdr);
    QFETCH(QString, stations_fraktion);
    QFETCH(bool, zu_fuss);
    meldungs_spione spione;
    aktueller_cmdr();
    // Ties the callsign of the two carrier rows to the only commander: ABC-123 leads to him,
    // ZZZ-999 to nobody.
    ea::cl_cmdrs.first()->cl_fc_daten->e_callsign = QStringLiteral("ABC-123");
    // Already in Alpha, so that no system change clears the station type.
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    ea::e_akt_stations_typ = QStringLiteral("Vorher");
    ea::e_aktuelle_stations_fraktion = QStringLiteral("Vorher");
    // With one commander in the list 5 is no valid index, so it can only be a leftover and never a
    // match.
    ea::w_akt_fc_cmdr_index = 5;
    ea::e_aktuelle_station = QStringLiteral("Vorher");

    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:05:00Z"), QStringLiteral("Location"),
                               system_teil(QStringLiteral("Alpha"), 111) + QStringLiteral(", ") + rest));

    QCOMPARE(ea::e_aktueller_zustand, zustand);
    QCOMPARE(ea::e_aktuelle_station, station);
    QCOMPARE(ea::e_akt_stations_typ, typ);
    QCOMPARE(zvf::flag_station_is_fc, carrier);
    QCOMPARE(ea::w_akt_fc_cmdr_index, carrier_cmdr);
    QCOMPARE(ea::e_aktuelle_stations_fraktion, stations_fraktion);
    QCOMPARE(ea::flag_on_foot, zu_fuss);
    // The system's faction comes from system_teil, independent of the station's faction, and has
    // to be right in each row, docked or not.
    QCOMPARE(ea::e_aktuelle_system_fraktion, QStringLiteral("Alpha Rat"));
    QVERIFY(rb::flag_im_normalen_raum);
    // Only the row with the own carrier gives index 0; there the position of the carrier has to
    // follow to the system of the line.
    if (carrier_cmdr == 0)
        QCOMPARE(ea::cl_cmdrs.first()->e_fc_pos, QStringLiteral("Alpha"));
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

void tst_event_ort::location_planetenroute_data()
{
    planetenrouten_spalten();

    const QString planet = QStringLiteral("Body:Alpha 1, BodyID:4, BodyType:Planet");
    // The scan list stands first and wins here over the manual route to the same body: both
    // indices are expected at 0 and the row shown is 1. On ApproachBody a scan list sets only the
    // scan index.
    QTest::newRow("Scanliste vor manueller Route")
        << QStringList{QStringLiteral("5:Alpha 1:111:4"), QStringLiteral("1:Alpha 1:111:4")} << planet << false << true
        << false << qint64(0) << qint64(0) << QVariantList{1} << 1;
    // The stored name differs, but address 111 and body id 4 agree, so entry 1 is chosen and row 2
    // shown. Entry 0 has the same body id in another system and must not match. The scan index
    // goes to -1 because type 3 is no scan list.
    QTest::newRow("anderer Name, gleiche Adresse und Id")
        << QStringList{QStringLiteral("1:Beta 2:222:4"), QStringLiteral("3:Alpha 1 neu:111:4")} << planet << false
        << true << false << qint64(1) << qint64(-1) << QVariantList{2} << 1;
    // Without a matching route the selection is cleared and no row is shown, yet the compass opens
    // all the same.
    QTest::newRow("keine Route zum Körper") << QStringList{QStringLiteral("1:Beta 2:222:4")} << planet << false << true
                                            << false << qint64(-1) << qint64(-1) << QVariantList() << 1;
    // Entry 1 would match the body, but a route being followed is not replaced: the index stays at
    // 2, and row 3 is shown for it.
    QTest::newRow("verfolgte Route bleibt")
        << QStringList{QStringLiteral("1:Beta 2:222:4"), QStringLiteral("1:Alpha 1:111:4"), QStringLiteral("1:Gamma:333:1")}
        << planet << true << true << false << qint64(2) << qint64(-1) << QVariantList{3} << 1;
    QTest::newRow("wiedergegeben: Auswahl ja, Kompass nein")
        << QStringList{QStringLiteral("1:Alpha 1:111:4")} << planet << false << false << false << qint64(0) << qint64(-1)
        << QVariantList{1} << 0;
    QTest::newRow("Kompass schon offen") << QStringList{QStringLiteral("1:Alpha 1:111:4")} << planet << false << true
                                         << true << qint64(0) << qint64(-1) << QVariantList{1} << 0;
    // A star clears the selection even though a route to Alpha 1 exists, and it does not open the
    // compass.
    QTest::newRow("kein Planet: Auswahl gelöscht")
        << QStringList{QStringLiteral("1:Alpha 1:111:4")} << QStringLiteral("Body:Alpha, BodyID:0, BodyType:Star")
        << false << true << false << qint64(-1) << qint64(-1) << QVariantList() << 0;
}

void tst_event_ort::location_planetenroute()
{
    QFETCH(QStringList, routen);
    QFETCH(QString, koerper);
    QFETCH(bool, verfolgt);
    QFETCH(bool, live);
    QFETCH(bool, kompass_offen);
    QFETCH(int, kompass_gezeigt);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    planet_routen(routen);
    rb::flag_wp_route_ist_aktiv = verfolgt;
    // The starting index is 0 when no route is followed, so a cleared selection shows as a change
    // to -1. When one is followed, 2 points to the last of three entries, which does not match the
    // body.
    rb::w_akt_wp_route = verfolgt ? 2 : 0;
    rb::w_akt_wp_scan_index = verfolgt ? -1 : 0;
    rb::flag_kompass_window_open = kompass_offen;

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("Location"),
                               system_teil(QStringLiteral("Alpha"), 111) + QStringLiteral(", Docked:false, ") + koerper));

    planetenroute_pruefen(spione.wp_zeile);
    QCOMPARE(spione.oeffnen.count(), kompass_gezeigt);
    // The flag has to agree with the window: true if it was open before or has just been opened by
    // this line.
    QCOMPARE(rb::flag_kompass_window_open, kompass_offen || kompass_gezeigt > 0);
    // The row with the star is left out here, as it names another body.
    if (koerper.contains(u"Planet")) {
        QCOMPARE(ea::e_akt_body, QStringLiteral("Alpha 1"));
        QCOMPARE(rb::w_akt_body_id, 4);
    }
}

void tst_event_ort::annaeherung_data()
{
    planetenrouten_spalten();

    const QString alpha = QStringLiteral("Body:Alpha 1, BodyID:4");
    // The test starts with 7 for the route and 6 for the scan list. A row that expects 7 and 6
    // therefore says that the line must not touch the selection, while -1 says that it was
    // cleared.
    QTest::newRow("manuelle Route vor Scanliste")
        << QStringList{QStringLiteral("1:Alpha 1:111:4"), QStringLiteral("5:Alpha 1:111:4")} << alpha << false << true
        << false << qint64(0) << qint64(-1) << QVariantList{1} << 1;
    // A scan list alone leaves the route at -1 and sets only the scan index to 1; the row shown is
    // 2.
    QTest::newRow("nur Scanliste") << QStringList{QStringLiteral("1:Beta:222:1"), QStringLiteral("5:Alpha 1:111:4")}
                                   << alpha << false << true << false << qint64(-1) << qint64(1) << QVariantList{2} << 1;
    // Here the name alone is enough, in any spelling: address 999 and body id 9 do not fit the
    // line, and the route is chosen nevertheless.
    QTest::newRow("Name in anderer Schreibung") << QStringList{QStringLiteral("1:ALPHA 1:999:9")} << alpha << false << true
                                                << false << qint64(0) << qint64(-1) << QVariantList{1} << 1;
    QTest::newRow("anderer Name, gleiche Adresse und Id")
        << QStringList{QStringLiteral("3:Alpha 1 alt:111:4")} << alpha << false << true << false << qint64(0) << qint64(-1)
        << QVariantList{1} << 1;
    // Same system but another body, so nothing matches. Unlike Location, the approach still sends
    // a row, and it is 0, that is index -1 plus one.
    QTest::newRow("keine Route") << QStringList{QStringLiteral("3:Alpha 2:111:5")} << alpha << false << true << false
                                 << qint64(-1) << qint64(-1) << QVariantList{0} << 1;
    // A followed route keeps the selection and sends no row at all, whereas Location shows the row
    // of the followed route again. The compass opens in both cases.
    QTest::newRow("verfolgte Route bleibt") << QStringList{QStringLiteral("1:Alpha 1:111:4")} << alpha << true << true
                                            << false << qint64(7) << qint64(6) << QVariantList() << 1;
    QTest::newRow("Kompass schon offen") << QStringList{QStringLiteral("1:Alpha 1:111:4")} << alpha << false << true
                                         << true << qint64(0) << qint64(-1) << QVariantList{1} << 0;
    // A replayed approach changes nothing, neither the selection nor the body. A replayed Location
    // does choose a route.
    QTest::newRow("wiedergegeben") << QStringList{QStringLiteral("1:Alpha 1:111:4")} << alpha << false << false << false
                                   << qint64(7) << qint64(6) << QVariantList() << 0;
}

void tst_event_ort::annaeherung()
{
    QFETCH(QStringList, routen);
    QFETCH(QString, koerper);
    QFETCH(bool, verfolgt);
    QFETCH(bool, live);
    QFETCH(bool, kompass_offen);
    QFETCH(int, kompass_gezeigt);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    planet_routen(routen);
    rb::flag_wp_route_ist_aktiv = verfolgt;
    rb::w_akt_wp_route = 7;
    rb::w_akt_wp_scan_index = 6;
    rb::flag_kompass_window_open = kompass_offen;
    // Values the line cannot produce, so that a replayed approach can be seen to leave the body
    // untouched.
    ea::e_akt_body = QStringLiteral("vorher");
    rb::w_akt_body_id = 99;

    ea::event_auswertung(zeile(live ? k_live : k_alt, QStringLiteral("ApproachBody"),
                               QStringLiteral("StarSystem:Alpha, SystemAddress:111, ") + koerper));

    planetenroute_pruefen(spione.wp_zeile);
    QCOMPARE(spione.oeffnen.count(), kompass_gezeigt ? 1 : 0);
    if (kompass_gezeigt)
        QCOMPARE(spione.oeffnen.at(0).at(0).value<Seitenfenster::fenster>(), Seitenfenster::fenster::kompass);
    QCOMPARE(ea::e_akt_body, live ? QStringLiteral("Alpha 1") : QStringLiteral("vorher"));
    QCOMPARE(rb::w_akt_body_id, live ? 4 : 99);
}

void tst_event_ort::annaeherung_abfrage_takt_data()
{
    QTest::addColumn<QString>("koerper");
    QTest::addColumn<bool>("frueher_faellig");
    QTest::addColumn<qint64>("body_id");
    // frueher_faellig says whether a reading is due sooner than the approach would ask for. The
    // last row shows that a body without BodyID counts as no body, even though it has a name.
    QTest::newRow("nächste Lesung bald") << QStringLiteral("Body:Alpha 1, BodyID:4") << false << qint64(4);
    QTest::newRow("frühere Lesung bleibt") << QStringLiteral("Body:Alpha 1, BodyID:4") << true << qint64(4);
    QTest::newRow("ohne BodyID kein Körper") << QStringLiteral("Body:Alpha 1") << false << qint64(-1);
}

void tst_event_ort::annaeherung_abfrage_takt()
{
    QFETCH(QString, koerper);
    QFETCH(bool, frueher_faellig);
    QFETCH(qint64, body_id);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    rb::m_timer_diff_lade_statusdaten = 300;
    // Taken before the evaluation, so it is a lower bound for the clock value the evaluation sees.
    const qint64 vorher = Basiczusatzfunktionen::myticks();
    // Due in 2 ticks is earlier than the 6 the approach asks for, due in 300 is later. Only the
    // later date may be moved.
    rb::m_timer_lade_statudaten = frueher_faellig ? vorher + 2 : vorher + 300;

    ea::event_auswertung(zeile(k_live, QStringLiteral("ApproachBody"),
                               QStringLiteral("StarSystem:Alpha, SystemAddress:111, ") + koerper));

    // The interval drops from 300 to 12 in each row, also where the next date stays as it is.
    QCOMPARE(rb::m_timer_diff_lade_statusdaten, 12);
    if (frueher_faellig) {
        QCOMPARE(rb::m_timer_lade_statudaten, vorher + 2);
    } else {
        // The clock may move on during the evaluation, so an exact value cannot be expected. The
        // date has to lie between six ticks after the first reading and six ticks after now.
        QVERIFY(rb::m_timer_lade_statudaten >= vorher + 6);
        QVERIFY(rb::m_timer_lade_statudaten <= Basiczusatzfunktionen::myticks() + 6);
    }
    QCOMPARE(rb::w_akt_body_id, body_id);
}

void tst_event_ort::andocken_data()
{
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("fraktion");
    QTest::addColumn<bool>("carrier");
    QTest::addColumn<qint64>("carrier_cmdr");
    // The spaces around the station name are dropped. At an ordinary station the carrier index
    // stays at 5; Location sets it to -1 in the same situation.
    QTest::newRow("Station") << QStringLiteral("StationName: Beta Hub , StationType:Orbis, StationFaction:{ Name:Beta Rat }, "
                                               "MarketID:1")
                             << QStringLiteral("Beta Hub") << QStringLiteral("Beta Rat") << false << qint64(5);
    // This carrier is found by its MarketID, which equals the carrier id of the second commander,
    // hence index 1. The station faction ends up empty here, while Location would keep the earlier
    // one.
    QTest::newRow("fremder bekannter Carrier")
        << QStringLiteral("StationName:XYZ-999, StationType:FleetCarrier, MarketID:3700000002, "
                          "StationFaction:{ Name:FleetCarrier }")
        << QStringLiteral("Fleetcarrier XYZ-999") << QString() << true << qint64(1);
    QTest::newRow("unbekannter Carrier") << QStringLiteral("StationName:QQQ-111, StationType:FleetCarrier, MarketID:1")
                                         << QStringLiteral("Fleetcarrier QQQ-111") << QString() << true << qint64(-1);
}

void tst_event_ort::andocken()
{
    QFETCH(QString, rest);
    QFETCH(QString, station);
    QFETCH(QString, fraktion);
    QFETCH(bool, carrier);
    QFETCH(qint64, carrier_cmdr);
    meldungs_spione spione;
    aktueller_cmdr();
    // The second commander owns the carrier but is not the current one, so the index 1 shows that
    // the whole list is searched and not just the commander playing.
    auto andere = cmdr_anlegen(QStringLiteral("Andere"));
    andere->cl_fc_daten->id = 3700000002LL;
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    ea::w_akt_fc_cmdr_index = 5;

    // A docking line naming another system: name and address follow the line, the index does not.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:05:00Z"), QStringLiteral("Docked"),
                               rest + QStringLiteral(", StarSystem:Beta, SystemAddress:222")));

    QCOMPARE(ea::e_aktuelle_station, station);
    QCOMPARE(ea::e_aktuelle_stations_fraktion, fraktion);
    QCOMPARE(zvf::flag_station_is_fc, carrier);
    QCOMPARE(ea::w_akt_fc_cmdr_index, carrier_cmdr);
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Beta"));
    QCOMPARE(ea::m_aktuelles_system_nr, 222);
    // Index 0 still points to Alpha although name and address now say Beta. Docking adds no system
    // to the register either; that is left to the arrivals.
    QCOMPARE(ea::w_aktueller_system_index, 0);
    QCOMPARE(gf::Systeme.size(), 1);
    // The carrier's position is passed on only to the commander whose carrier it is; in the other
    // rows his position stays empty.
    QCOMPARE(andere->e_fc_pos, carrier_cmdr == 1 ? QStringLiteral("Beta") : QString());
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

void tst_event_ort::stations_name_fuer_den_spieler_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("anzeige");
    // The game's key itself contains a colon, a hash sign and a semicolon, so the value has to be
    // read up to the comma and not up to the next punctuation mark.
    const QString schiff = QStringLiteral("StationName:$EXT_PANEL_ColonisationShip:#index=1;, "
                                          "StationName_Localised:System Colonisation Ship, StationType:SurfaceStation, "
                                          "MarketID:3958981890, StationFaction:{ Name:The Northern Culture }");
    QTest::newRow("Docked, Kolonisationsschiff")
        << QStringLiteral("Docked") << schiff + QStringLiteral(", StarSystem:Alpha, SystemAddress:111")
        << QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;") << QStringLiteral("System Colonisation Ship");
    QTest::newRow("Location, Kolonisationsschiff")
        << QStringLiteral("Location") << QStringLiteral("Docked:true, ") + schiff + QStringLiteral(", ") + system_teil(QStringLiteral("Alpha"), 111)
        << QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;") << QStringLiteral("System Colonisation Ship");
    // Here the localised name is the last key, so it is ended by the closing brace of the line and
    // not by a comma.
    QTest::newRow("zuletzt im Satz")
        << QStringLiteral("Docked") << QStringLiteral("StarSystem:Alpha, SystemAddress:111, StationName:$EXT_PANEL_ColonisationShip:#index=1;, "
                                                      "StationName_Localised:System Colonisation Ship")
        << QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;") << QStringLiteral("System Colonisation Ship");
    // Without a localised name the name itself is shown. The carrier below is shown with its
    // prefix in both places.
    QTest::newRow("Station ohne eigenen Namen")
        << QStringLiteral("Docked") << QStringLiteral("StationName:Beta Hub, StationType:Orbis, MarketID:1, StarSystem:Alpha, SystemAddress:111")
        << QStringLiteral("Beta Hub") << QStringLiteral("Beta Hub");
    QTest::newRow("Carrier") << QStringLiteral("Docked")
                             << QStringLiteral("StationName:QQQ-111, StationType:FleetCarrier, MarketID:1, StarSystem:Alpha, SystemAddress:111")
                             << QStringLiteral("Fleetcarrier QQQ-111") << QStringLiteral("Fleetcarrier QQQ-111");
}

// The station's name as the player knows it goes to the position text; the game's key for it
// stays the station's name that sites and carriers are matched by. Leaving the station clears both.
void tst_event_ort::stations_name_fuer_den_spieler()
{
    QFETCH(QString, event);
    QFETCH(QString, rest);
    QFETCH(QString, station);
    QFETCH(QString, anzeige);
    meldungs_spione spione;
    aktueller_cmdr();
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:05:00Z"), event, rest));
    QCOMPARE(ea::e_aktuelle_station, station);
    QCOMPARE(ea::e_aktuelle_station_anzeige, anzeige);
    // The dollar sign is how the game's key would show itself: its absence proves that the
    // position text was made from the display name.
    QVERIFY2(ea::e_aktuelle_position.contains(anzeige) && !ea::e_aktuelle_position.contains(u'$'),
             qPrintable(ea::e_aktuelle_position));
    QCOMPARE(ea::cl_cmdrs.at(0)->e_position, ea::e_aktuelle_position);

    // Undocking and then jumping to another system; after both lines neither of the two names may
    // be left, nor any trace in the position text.
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:10:00Z"), QStringLiteral("Undocked"), QStringLiteral("StationName:x")));
    ea::event_auswertung(zeile(QStringLiteral("2025-03-14T12:20:00Z"), QStringLiteral("FSDJump"), system_teil(QStringLiteral("Beta"), 222)));
    QCOMPARE(ea::e_aktuelle_station, QString());
    QCOMPARE(ea::e_aktuelle_station_anzeige, QString());
    QVERIFY2(!ea::e_aktuelle_position.contains(anzeige), qPrintable(ea::e_aktuelle_position));
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

void tst_event_ort::positions_check_data()
{
    QTest::addColumn<bool>("mit_cmdr");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("system");
    QTest::addColumn<qint64>("body_id");
    // Each row starts in Alpha at body 7, with Beta in the register and Gamma unknown to it. A
    // line without position keys leaves both as they are.
    QTest::newRow("ohne Schlüssel") << true << QStringLiteral("PlayerControlled:true") << QStringLiteral("Alpha")
                                    << qint64(7);
    QTest::newRow("gleiches System, gleicher Körper")
        << true << QStringLiteral("StarSystem:Alpha, SystemAddress:111, Body:Alpha 1, BodyID:7") << QStringLiteral("Alpha")
        << qint64(7);
    // A body number with decimals is cut off, not rounded: 3.9 gives 3.
    QTest::newRow("anderer Körper") << true << QStringLiteral("StarSystem:Alpha, SystemAddress:111, BodyID:3.9")
                                    << QStringLiteral("Alpha") << qint64(3);
    QTest::newRow("bekanntes anderes System")
        << true << QStringLiteral("StarSystem:Beta, SystemAddress:222, BodyID:2") << QStringLiteral("Beta") << qint64(2);
    // A move may only change to a system the register knows, so the system remains Alpha. The body
    // id is taken over regardless and becomes 2.
    QTest::newRow("unbekanntes System, Körper trotzdem")
        << true << QStringLiteral("StarSystem:Gamma, SystemAddress:333, BodyID:2") << QStringLiteral("Alpha") << qint64(2);
    // Without a current commander the position is not checked at all, although Beta is known.
    QTest::newRow("kein Kommandant") << false << QStringLiteral("StarSystem:Beta, SystemAddress:222, BodyID:2")
                                     << QStringLiteral("Alpha") << qint64(7);
}

void tst_event_ort::positions_check()
{
    QFETCH(bool, mit_cmdr);
    QFETCH(QString, rest);
    QFETCH(QString, system);
    QFETCH(qint64, body_id);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    if (mit_cmdr)
        aktueller_cmdr();
    // The order matters: the jump to Beta only enters it in the register, the one to Alpha makes
    // that the current system.
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Beta"), 222)));
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    // Set after the jumps, as each change of system sets the body back to unknown.
    rb::w_akt_body_id = 7;
    ea::e_akt_body = QStringLiteral("Alpha 1");

    ea::event_auswertung(zeile(k_live, QStringLiteral("Touchdown"), rest));

    QCOMPARE(ea::e_aktuelles_system, system);
    QCOMPARE(rb::w_akt_body_id, body_id);
    // The body name is the approach's business; only a change of system forgets it.
    QCOMPARE(ea::e_akt_body, system == u"Alpha" ? QStringLiteral("Alpha 1") : QString());
    // The state changes in each row, even without a commander; it does not depend on the check of
    // the position.
    QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" gelandet"));
    QCOMPARE(spione.fehlerzeile.count(), 0);
}

// A number no whole number can hold counts as unknown; the rest of the line still counts.
void tst_event_ort::unmoegliche_zahlen_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("rest");
    // %1 takes the number under test. Address and position are in order, so the population alone
    // is out of the ordinary.
    const QString neu = QStringLiteral("StarSystem:Neu, SystemAddress:1, StarPos:[0,0,0], Population:%1");
    // qPrintable points into a temporary that lives until the end of the statement; that is
    // enough, since newRow copies the name of the row.
    for (const QString& event : {QStringLiteral("FSDJump"), QStringLiteral("Location"), QStringLiteral("CarrierJump")})
        QTest::newRow(qPrintable(event + QStringLiteral(" 1e20"))) << event << neu.arg(QStringLiteral("1e20"));
    // The largest qint64 is 9223372036854775807, about 9.2e18. 1e20 and the twenty nines lie above
    // it, -1e308 lies far below the smallest one, and nan has no order at all, so a check by
    // comparison has to cover it separately.
    QTest::newRow("FSDJump -1e308") << QStringLiteral("FSDJump") << neu.arg(QStringLiteral("-1e308"));
    QTest::newRow("FSDJump 20 Ziffern") << QStringLiteral("FSDJump") << neu.arg(QStringLiteral("99999999999999999999"));
    QTest::newRow("FSDJump nan") << QStringLiteral("FSDJump") << neu.arg(QStringLiteral("nan"));
    // These events carry no population; here the body number is the one that does not fit.
    for (const QString& event : {QStringLiteral("Touchdown"), QStringLiteral("Liftoff"), QStringLiteral("Embark"),
                                 QStringLiteral("Disembark")})
        QTest::newRow(qPrintable(event)) << event
                                         << QStringLiteral("StarSystem:Neu, SystemAddress:1, BodyID:1e20");
}

void tst_event_ort::unmoegliche_zahlen()
{
    QFETCH(QString, event);
    QFETCH(QString, rest);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    aktueller_cmdr();
    // Neu has to be in the register beforehand, because a move changes only to known systems. The
    // jump to Alpha afterwards makes sure that the line really has to bring about a change.
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Neu"), 1)));
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    rb::w_akt_body_id = 7;

    ea::event_auswertung(zeile(k_alt, event, rest));

    QCOMPARE(spione.fehlerzeile.count(), 0);
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Neu"));
    // Searched by name and address, since the index depends on the order in which the systems were
    // entered.
    const qint64 index = ea::suche_system_index(QStringLiteral("Neu"), 1);
    QVERIFY(index >= 0);
    QCOMPARE(gf::Systeme.at(index)->w_system_population, qint64(0));
    // The body must become unknown, neither keeping the 7 nor turning into a number cut down to
    // size.
    if (rest.contains(u"BodyID"))
        QCOMPARE(rb::w_akt_body_id, qint64(-1));
}

// An arrival without three coordinates changes nothing and says why.
void tst_event_ort::ankunft_ohne_sternposition_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("position");
    // Two coordinates, no key at all and an empty list. Each text brings its own comma, so the row
    // without the key leaves no gap in the line.
    QTest::newRow("FSDJump zwei") << QStringLiteral("FSDJump") << QStringLiteral("StarPos:[1,2], ");
    QTest::newRow("Location keine") << QStringLiteral("Location") << QString();
    QTest::newRow("CarrierJump leer") << QStringLiteral("CarrierJump") << QStringLiteral("StarPos:[], ");
}

void tst_event_ort::ankunft_ohne_sternposition()
{
    QFETCH(QString, event);
    QFETCH(QString, position);
    TestUhr uhr(k_jetzt);
    meldungs_spione spione;
    aktueller_cmdr();
    ea::event_auswertung(zeile(k_alt, QStringLiteral("FSDJump"), system_teil(QStringLiteral("Alpha"), 111)));
    const qsizetype vorher = gf::Systeme.size();
    // Set by hand so that a state written before the refusal would be noticed.
    ea::e_aktueller_zustand = QStringLiteral(" im All");

    // The error line names the event, the log also the reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Fehler bei Auswertung von Event: ") + event
                                                          + QStringLiteral(": StarPos mit weniger als drei Koordinaten")));
    // Population and faction are valid here; that nothing of them remains shows that the position
    // is checked before anything is written.
    ea::event_auswertung(zeile(k_alt, event,
                               QStringLiteral("StarSystem:Neu, SystemAddress:5, ") + position
                                   + QStringLiteral("Population:10, SystemFaction:{ Name:Neu Rat }")));

    QCOMPARE(gf::Systeme.size(), vorher);
    QCOMPARE(ea::suche_system_index(QStringLiteral("Neu"), 5), qint64(-1));
    QCOMPARE(ea::e_aktuelles_system, QStringLiteral("Alpha"));
    QCOMPARE(ea::e_aktueller_zustand, QStringLiteral(" im All"));
    QCOMPARE(spione.fehlerzeile.count(), 1);
    // The notice carries the event only, while the reason after the second colon goes to the log
    // alone.
    QCOMPARE(spione.fehlerzeile.at(0).at(0).toString(), QStringLiteral("Fehler bei Auswertung von Event: ") + event);
}

// The next journal file begins where the last one ended: a game restarted in the same system
// (its header clears the context, its Location names the system again) or a part that
// continues the journal (its header keeps the context). Either way the system is named again,
// the body's signals land in the system's one item, and the mission taken there has its
// commander and source system. Without the Location the register still names the item.
void tst_event_ort::neue_datei_im_selben_system_data()
{
    using neustart_journale::beginn;
    // The kind of beginning is passed as an int and turned back into the enumeration in the test.
    // The four kinds of row are repeated for both layouts, which makes eight rows.
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("ohne_location");
    QTest::addColumn<bool>("kompakt");
    QTest::addColumn<QString>("system");
    const QString x = neustart_journale::k_system;
    for (const bool kompakt : {false, true}) {
        const char* layout = kompakt ? " (kompakt)" : " (Spiel-Layout)";
        QTest::addRow("Neustart im System%s", layout) << int(beginn::neustart) << false << kompakt << x;
        QTest::addRow("Teil 2 nach Continued%s", layout) << int(beginn::nach_continued) << false << kompakt << x;
        QTest::addRow("Teil 3 ohne Continued%s", layout) << int(beginn::teil_ohne_hinweis) << false << kompakt << x;
        // After a restart whose Location is left out, nothing names the current system, so the
        // expected name is empty, while the address is still checked.
        QTest::addRow("Neustart ohne Location%s", layout) << int(beginn::neustart) << true << kompakt << QString();
    }
}

void tst_event_ort::neue_datei_im_selben_system()
{
    namespace nj = neustart_journale;
    QFETCH(int, art);
    QFETCH(bool, ohne_location);
    QFETCH(bool, kompakt);
    QFETCH(QString, system);
    const auto b = nj::beginn(art);
    meldungs_spione spione;
    // Reads a text the way a file is read: split into events, then evaluated one by one with index
    // and file name. The conversion to the compact layout comes before the splitting, so the
    // splitting is tested with both layouts.
    const auto lesen = [&](QByteArray text, const QString& datei) {
        if (kompakt)
            text = nj::kompakt(text);
        const QStringList teile = Datei_ein_und_ausgabe::journal_events_aus_text(text);
        // The loop begins at 1, so the first piece of the split text is not evaluated and i
        // remains the position within the whole list.
        for (qsizetype i = 1; i < teile.size(); ++i) {
            // Location is dropped from the second file only. The first one needs it, because the
            // check between the two files expects the system to be known.
            if (ohne_location && teile.at(i).contains(QStringLiteral("event:Location")) && datei == nj::k_datei_2)
                continue;
            ea::event_auswertung(teile.at(i), i, datei);
        }
    };
    lesen(nj::erste_datei(b), nj::k_datei_1);
    QCOMPARE(ea::e_aktuelles_system, nj::k_system);
    lesen(nj::zweite_datei(b), nj::k_datei_2);

    QCOMPARE(spione.fehlerzeile.count(), 0);
    QCOMPARE(ea::e_aktueller_cmdr, nj::k_cmdr);
    QCOMPARE(ea::e_aktuelles_system, system);
    // The address is expected even where the name is empty, so it has to be known from something
    // other than Location.
    QCOMPARE(ea::m_aktuelles_system_nr, nj::k_adresse);
    if (!system.isEmpty())
        QVERIFY2(ea::e_aktuelle_position.startsWith(system + u' '), qPrintable(ea::e_aktuelle_position));

    const auto cmdr = ea::aktueller_cmdr();
    QVERIFY(cmdr);
    const auto [systeme, x] = journal_test::kartografie_von(*cmdr, nj::k_adresse);
    // Exactly one entry is allowed. If the new file had opened a second item for the same system,
    // the list would have two names.
    QCOMPARE(systeme, QStringList{nj::k_system});
    QVERIFY(x);
    // A missing body gives -1 and ends the test here, so the next line may follow the pointer
    // without asking again.
    QCOMPARE(x->body(3) ? x->body(3)->w_anz_bio_signale : -1, qint64(2));
    QVERIFY(x->body(3)->flag_wurde_gemappt);

    // The count comes first because first() on an empty list is not allowed.
    QCOMPARE(ea::c_aktive_missionen.size(), 1);
    const ed_mission& m = *ea::c_aktive_missionen.first();
    QCOMPARE(m.e_cmdr, nj::k_cmdr);
    // Where Location is missing, the mission has no source system either; its commander must be
    // right in each row.
    QCOMPARE(m.quell_system, system);
}

// Which header goes on from the file before: one with part 2 or up, or one without a part
// number after "Continued". Part 1 begins a new session, "Continued" or not.
void tst_event_ort::kopf_nach_continued_data()
{
    QTest::addColumn<bool>("continued");
    QTest::addColumn<QString>("teil");
    QTest::addColumn<QString>("system");
    // An empty expected system also means that the commander is forgotten, and "Alpha" that he is
    // kept. The texts for teil end with a comma because the language key follows directly.
    QTest::newRow("Teil 1 nach Continued") << true << "part:1, " << "";
    QTest::newRow("ohne Teil nach Continued") << true << "" << "Alpha";
    QTest::newRow("ohne Teil, kein Continued") << false << "" << "";
    QTest::newRow("Teil 2, kein Continued") << false << "part:2, " << "Alpha";
}

void tst_event_ort::kopf_nach_continued()
{
    QFETCH(bool, continued);
    QFETCH(QString, teil);
    QFETCH(QString, system);
    ea::event_auswertung(zeile(k_alt, QStringLiteral("Commander"), QStringLiteral("FID:F1, Name:Tester")));
    ea::event_auswertung(zeile(k_alt, QStringLiteral("Location"), QStringLiteral("Docked:false, ") + system_teil(QStringLiteral("Alpha"), 7)));
    // The hint names part 2 in each case. What decides in the end is the header: with part 1 a new
    // session begins although the hint was there.
    if (continued)
        ea::event_auswertung(zeile(k_alt, QStringLiteral("Continued"), QStringLiteral("Part:2")));
    ea::event_auswertung(zeile(k_alt, QStringLiteral("Fileheader"), teil + QStringLiteral("language:English/UK")));
    QCOMPARE(ea::e_aktuelles_system, system);
    // System and commander share one fate: a header that goes on keeps both, one that begins anew
    // clears both.
    QCOMPARE(ea::e_aktueller_cmdr, system.isEmpty() ? QString() : QStringLiteral("Tester"));
}

void tst_event_ort::vorab_gelesen_wie_selbst_gelesen_data()
{
    // The lines before (evaluated as every line is) and the arrival or docking itself, in read
    // form; whether its reader gives its places.
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<bool>("vorab");

    // The coordinates are chosen to exercise the number reader: a decimal fraction, a negative
    // value and one with an exponent, 3e2, which is 300.
    const QString system = QStringLiteral("StarSystem:Alpha, SystemAddress:111, StarPos:[1.5,-2.25,3e2], Population:4200");
    // The second faction contains a list of its own, so the first closing bracket belongs to
    // ActiveStates and not to Factions. A reader that stopped there would lose Gamma Front.
    const QString fraktionen = QStringLiteral(
        "Factions:[ { Name:Alpha Rat, FactionState:None, Influence:0.5 }, { Name:Beta Co, FactionState:War, "
        "Influence:0.3, ActiveStates:[ { State:War } ] }, { Name:Gamma Front, Influence:0.2 } ], "
        "SystemFaction:{ Name:Alpha Rat }");
    const auto fsd = [](const QString& rest) { return zeile(k_alt, QStringLiteral("FSDJump"), rest); };
    const QString vorher_alpha = fsd(system + QStringLiteral(", ") + fraktionen);
    // A different system as the last stop before the line, so that arriving in Alpha is a change
    // into a system already in the register.
    const QString vorher_weit = fsd(QStringLiteral("StarSystem:Weit, SystemAddress:999, StarPos:[9,9,9]"));

    QTest::newRow("neues System mit Fraktionen") << QStringList() << QStringLiteral("FSDJump")
                                                 << system + QStringLiteral(", ") + fraktionen << true;
    QTest::newRow("bekanntes System, Fraktionen wie zuvor")
        << QStringList{vorher_alpha, vorher_weit} << QStringLiteral("FSDJump") << system + QStringLiteral(", ") + fraktionen
        << true;
    QTest::newRow("Fraktionen in anderer Schreibung, eine fort, eine neu")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system
               + QStringLiteral(", Factions:[ { Name:ALPHA rat, Influence:0.6 }, { Name:Delta League, Influence:0.4 } ], "
                                "SystemFaction:{ Name:alpha RAT }")
        << true;
    // The keys are recognised in any case, and Name_Localised must not be taken for Name even
    // though it begins with it and stands before it.
    QTest::newRow("Namensschlüssel in anderer Schreibung")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system
               + QStringLiteral(", Factions:[ { NAME:Alpha Rat, Influence:0.6 }, { name:Beta Co }, { Name_Localised:x, "
                                "Name:Gamma Front } ], SystemFaction:{ name:Alpha Rat }")
        << true;
    // U+212A is the Kelvin sign and U+017F the long s. In Unicode they fold to k and s, so these
    // two names are equal when case is ignored, though comparing ASCII letters alone would keep
    // them apart.
    QTest::newRow("Namen mit Anführungen und Zeichen außerhalb ASCII")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system
               + QStringLiteral(u", Factions:[ { Name:The \\Best\\ Co, Influence:0.5 }, { Name:Ærø Ölkompanie }, "
                                u"{ Name:\u212Aelvin Stra\u017Fe }, { Name:kelvin STRASE } ], "
                                u"SystemFaction:{ Name:ærø ölkompanie }")
        << true;
    QTest::newRow("ohne Fraktionen") << QStringList{vorher_alpha} << QStringLiteral("FSDJump") << system << true;
    QTest::newRow("kontrollierende Fraktion ohne Liste")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system + QStringLiteral(", SystemFaction:{ Name:Beta Co }") << true;
    // An empty name in the list and an empty controlling faction: both ways have to treat them
    // alike, including the difference between null and empty text.
    QTest::newRow("leere Liste und leerer Name")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system + QStringLiteral(", Factions:[ { Name: , Influence:0 }, { Name:Beta Co } ], SystemFaction:{ Name: }")
        << true;
    // Three entries for one name, one of them in another spelling; the number of factions and
    // their spelling have to come out the same either way.
    QTest::newRow("ein Name doppelt")
        << QStringList() << QStringLiteral("FSDJump")
        << system + QStringLiteral(", Factions:[ { Name:Beta Co }, { Name:beta co }, { Name:Beta Co } ], "
                                   "SystemFaction:{ Name:Beta Co }")
        << true;
    // The list is cut off inside the second entry. zeile still adds its closing brace, so the line
    // ends with an entry without a name and a list without its bracket.
    QTest::newRow("beschädigte Liste")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system + QStringLiteral(", Factions:[ { Name:Beta Co, Influence:0.3 }, { Name:") << true;
    QTest::newRow("Liste hinter der kontrollierenden Fraktion")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << system + QStringLiteral(", SystemFaction:{ Name:Beta Co }, Factions:[ { Name:Beta Co }, { Name:Zeta } ]")
        << true;
    // The register first gets a system named "n.n." at address 111; the line then brings the real
    // name and the factions for the same address.
    QTest::newRow("Platzhalter bekommt seine Schlüssel")
        << QStringList{fsd(QStringLiteral("StarSystem:n.n., SystemAddress:111, StarPos:[0,0,0]"))}
        << QStringLiteral("FSDJump") << system + QStringLiteral(", ") + fraktionen << true;
    // The population has more digits than a qint64 holds, and the coordinates range from 1e300
    // through a negative zero to a millionth.
    QTest::newRow("ohne Adresse, riesige Zahlen")
        << QStringList() << QStringLiteral("FSDJump")
        << QStringLiteral("StarSystem: Beta , StarPos:[1e300,-0,0.000001], Population:99999999999999999999999, "
                          "SystemFaction:{ Name:Beta Co }")
        << true;
    QTest::newRow("Adresse in anderer Schreibung, riesig")
        << QStringList() << QStringLiteral("FSDJump")
        << QStringLiteral("starsystem:Beta, SYSTEMADDRESS:123456789012345678901234, STARPOS:[1,2,3]") << true;
    // If the arrival is refused, the reason and the state left behind form the compared text, so
    // neither way may have written something before it gives up.
    QTest::newRow("Sternposition mit zwei Koordinaten")
        << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
        << QStringLiteral("StarSystem:Beta, SystemAddress:222, StarPos:[1,2], ") + fraktionen << true;
    // 1e999 lies beyond the largest double, about 1.8e308, although there are three coordinates.
    QTest::newRow("Sternposition jenseits eines double")
        << QStringList{vorher_alpha} << QStringLiteral("Location")
        << QStringLiteral("StarSystem:Beta, SystemAddress:222, StarPos:[1,1e999,2], Docked:true, StationName:Hub") << true;
    QTest::newRow("ohne Sternposition") << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
                                        << QStringLiteral("StarSystem:Beta, SystemAddress:222") << true;
    // The carriage return ends up before the closing brace. For this line the reader must not give
    // any places, which is why the last column is false; the branch then reads the line itself in
    // both runs.
    QTest::newRow("Zeile mit Zeilenende") << QStringList{vorher_alpha} << QStringLiteral("FSDJump")
                                          << system + QStringLiteral(", ") + fraktionen + QStringLiteral("\r") << false;
    QTest::newRow("Location an einer Station zu Fuß im SRV")
        << QStringList{vorher_alpha} << QStringLiteral("Location")
        << system
               + QStringLiteral(", Docked:true, StationName:Alpha Hub, StationName_Localised:Alpha-Hafen, "
                                "StationType:Orbis, StationFaction:{ Name:Beta Co }, OnFoot:true, InSRV:True, Taxi:true, ")
               + fraktionen
        << true;
    // The value TRUE has a space behind it and the station type is written in lower case, so both
    // have to be trimmed and compared without regard to case.
    QTest::newRow("Location am Carrier")
        << QStringList{vorher_alpha} << QStringLiteral("Location")
        << system
               + QStringLiteral(", Docked:TRUE , StationName:ABC-123, StationType:fleetcarrier, MarketID:3700000001, "
                                "StationFaction:{ Name:FleetCarrier }, ")
               + fraktionen
        << true;
    // Braces inside values: one pair around the body name and a single one within a faction name.
    // In addition BodyID is 4x, which begins like a number but is none.
    QTest::newRow("Location auf einem Planeten, Klammern im Namen")
        << QStringList{vorher_alpha} << QStringLiteral("Location")
        << system
               + QStringLiteral(", Docked:false, Body:{ Alpha 1 }, BodyID:4x, BodyType: planet , "
                                "SystemFaction:{ Name:Be}ta Co } }")
        << true;
    QTest::newRow("Location ohne Schlüssel der Station")
        << QStringList{vorher_alpha} << QStringLiteral("Location")
        << QStringLiteral("StarSystem:Alpha, SystemAddress:111, StarPos:[1,2,3], Docked:true, BodyType:Planet") << true;
    QTest::newRow("Location, Zeichen außerhalb ASCII")
        << QStringList{vorher_alpha} << QStringLiteral("Location")
        << QStringLiteral(u"StarSystem:Ål Phä, SystemAddress:333, StarPos:[1,2,3], Docked:true, StationName:Hübsch, "
                          u"StationType:Orbis, StationFaction:{ Name:Ærø }, Body:Ål Phä 1, BodyType:Planet, BodyID:2, "
                          u"Factions:[ { Name:Ærø } ], SystemFaction:{ Name:ærø }")
        << true;
    QTest::newRow("CarrierJump") << QStringList{vorher_alpha} << QStringLiteral("CarrierJump")
                                 << QStringLiteral("Docked:true, StationName:ABC-123, StationType:FleetCarrier, ")
                                        + system + QStringLiteral(", ") + fraktionen
                                 << true;
    // The services contain FleetCarrierVendor, but the station is a Coriolis. Only the value of
    // StationType may decide whether it is a carrier.
    QTest::newRow("Docked an einer Station")
        << QStringList{vorher_alpha} << QStringLiteral("Docked")
        << QStringLiteral("StationName: Alpha Hub , StationType:Coriolis, StarSystem:Alpha, SystemAddress:111, "
                          "MarketID:1, StationFaction:{ Name:Beta Co }, StationServices:[ dock, FleetCarrierVendor ], "
                          "StationName_Localised:Hafen }")
        << true;
    QTest::newRow("Docked am Carrier")
        << QStringList{vorher_alpha} << QStringLiteral("Docked")
        << QStringLiteral("StationName:ABC-123, StationType:FleetCarrier, StarSystem:Alpha, SystemAddress:1.1.1, "
                          "StationFaction:{ Name:FleetCarrier }")
        << true;
    // None of the keys a docking needs is there, and yet the reader is expected to give places: a
    // missing key is also a result and not a reason to hand the line back.
    QTest::newRow("Docked ohne Schlüssel") << QStringList{vorher_alpha} << QStringLiteral("Docked")
                                           << QStringLiteral("Foo:bar") << true;
    // The Kelvin sign in the station type folds to k and gives "fleekcarrier", which is still not
    // "fleetcarrier"; a loose comparison would be noticed here.
    QTest::newRow("Docked, Zeichen außerhalb ASCII, andere Schreibung")
        << QStringList{vorher_alpha} << QStringLiteral("Docked")
        << QStringLiteral(u"stationname:Hübsch, STATIONTYPE:Flee\u212Acarrier, starsystem:Ål, systemaddress:-5, "
                          u"stationfaction:{ name:Ærø } }")
        << true;
    // The check of the position on a move: into a system of the register, within the current
    // one, on lines without or with odd keys.
    QTest::newRow("Supercruise verlassen in einem anderen System")
        << QStringList{vorher_alpha, vorher_weit} << QStringLiteral("SupercruiseExit")
        << QStringLiteral("StarSystem:Alpha, SystemAddress:111, Body:Alpha 1, BodyID:7, BodyType:Planet") << true;
    QTest::newRow("Aufsetzen, Schlüssel in anderer Schreibung")
        << QStringList{vorher_alpha} << QStringLiteral("Touchdown")
        << QStringLiteral("starsystem:ALPHA, systemaddress:111 , bodyid: 12 }") << true;
    // The move names a system by its name only, and one the register does not hold, together with
    // a body number too large for a qint64.
    QTest::newRow("Aussteigen ohne Adresse, riesige Körpernummer")
        << QStringList{vorher_alpha} << QStringLiteral("Disembark")
        << QStringLiteral("StarSystem:Weit, BodyID:99999999999999999999999") << true;
    QTest::newRow("Einsteigen, System nur über den Namen, außerhalb ASCII")
        << QStringList{vorher_alpha, vorher_weit} << QStringLiteral("Embark")
        << QStringLiteral(u"StarSystem:weit, SystemAddress:, BodyID:x, Body:Ål") << true;
    // Weit was not entered beforehand in this row, so neither the name, written as a list, nor
    // address 999 leads to a known system. The body number is negative.
    QTest::newRow("Abheben, Adresse eines unbekannten Systems, Name als Liste")
        << QStringList{vorher_alpha} << QStringLiteral("Liftoff")
        << QStringLiteral("StarSystem:[ Weit ], SystemAddress:999, BodyID:-3") << true;
}

void tst_event_ort::vorab_gelesen_wie_selbst_gelesen()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, name);
    QFETCH(QString, rest);
    QFETCH(bool, vorab);
    // The time has to match the one ort_auswerten writes into the event.
    const QString z = zeile(QStringLiteral("2025-03-14T12:05:00Z"), name, rest);
    QString ergebnis[2];
    // First the run without reading ahead, then the one with it. Both start from the same state;
    // without the reset the second run would already find the system and its factions in the
    // register.
    for (int mit : {0, 1}) {
        journal_test::sauberer_zustand();
        aktueller_cmdr();
        // The lines before go through the normal evaluation, so both runs meet a register that was
        // filled in the usual way.
        for (const QString& v : vorher)
            ea::event_auswertung(v);
        bool gefunden = false;
        ergebnis[mit] = ort_auswerten(name, z, mit == 1, gefunden);
        // Only the second run reads ahead; in the first one the flag is false whatever the row
        // says.
        if (mit == 1)
            QCOMPARE(gefunden, vorab);
    }
    // The run without reading ahead is the yardstick. This shows that both ways agree, not that
    // the values are right; the values are checked by the tests above.
    QCOMPARE(ergebnis[1], ergebnis[0]);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_event_ort)
#include "tst_event_ort.moc"
