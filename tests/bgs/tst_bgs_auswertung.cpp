// The BGS page's logic: the Discord text from stored values, the result order, whole-name
// selections, typed tick times in the display zone, hand edits of the tick list that keep
// every booking in its period, and the faction and system filters (the check-setter after a
// press on a row, the all boxes, the preferred-factions view, the display taking its selection
// from the marks).

#include "bgs/bgs_auswertung.h"
#include "bgs/bgs_ergebnis_modell.h"
#include "bgs/bgs_filter.h"
#include "bgs/tick_liste.h"
#include "core/gel_item.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"

#include <QTimeZone>
#include <QtTest>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
using Grund_funktionen::bgs_ergebnis_zeile;
using folge = bgs_filter::folge;

namespace {

bgs_ergebnis_zeile zeile(const QString& system, const QString& fraktion, const QString& inf, qint64 profit,
                         qint64 kgb, qint64 kb = 0, const QString& cz = {})
{
    return {system, fraktion, inf, profit, kgb, kb, 0, 0, cz};
}

QList<qint64> zeiten()
{
    QList<qint64> z;
    for (const auto& t : std::as_const(Event_auswertung::c_ticks))
        z.append(t->w_last_tick);
    return z;
}

// Every tick's period ends where the next newer tick begins; the newest stays open.
bool perioden_verkettet()
{
    const auto& t = Event_auswertung::c_ticks;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qint64 ende = i == 0 ? ed_tick_ergebnis::k_offenes_ende : t.at(i - 1)->w_last_tick;
        if (t.at(i)->w_next_tick != ende)
            return false;
        if (i > 0 && t.at(i)->w_last_tick >= t.at(i - 1)->w_last_tick)
            return false;
    }
    return true;
}

void ticks_setzen(const QList<qint64>& neueste_zuerst)
{
    Event_auswertung::c_ticks.clear();
    for (qint64 zeit : neueste_zuerst) {
        auto t = std::make_shared<ed_tick_ergebnis>();
        t->w_last_tick = zeit;
        Grund_funktionen::sortiere_tick_ein(t, false);
    }
}


bgs_filter::liste liste(const QStringList& namen, const QList<bool>& haken) { return {namen, haken}; }

// A filter after a result display: boxes enabled, both update flags set.
bgs_filter gezeigt(const bgs_filter::liste& fraktionen, const bgs_filter::liste& systeme, bool alle_fraktionen,
                   bool alle_systeme)
{
    bgs_filter f;
    f.fraktionen = fraktionen;
    f.systeme = systeme;
    f.cb_fraktionen = alle_fraktionen;
    f.cb_sternensysteme = alle_systeme;
    f.cb_fraktionen_aktiv = f.cb_sternensysteme_aktiv = f.cb_bevorzugte_aktiv = true;
    return f;
}

// A tick with the given factions, each booked in the given systems.
ed_tick_ergebnis tick(const QStringList& fraktionen, const QStringList& systeme)
{
    ed_tick_ergebnis t;
    for (const QString& name : fraktionen) {
        auto f = std::make_shared<bgs_fraktion>();
        f->name = name;
        for (const QString& sys : systeme) {
            auto s = std::make_shared<bgs_star_system>();
            s->system_name = sys;
            s->w_ergebnisse[bgs_star_system::k_profit] = 100;
            f->c_systeme.append(s);
        }
        t.c_fraktionen.append(f);
    }
    return t;
}

// A tick booked in the order given: each faction with its systems.
ed_tick_ergebnis tick_gebucht(const QList<std::pair<QString, QStringList>>& buchungen)
{
    ed_tick_ergebnis t;
    for (const auto& [name, systeme] : buchungen) {
        auto f = std::make_shared<bgs_fraktion>();
        f->name = name;
        for (const QString& sys : systeme) {
            auto s = std::make_shared<bgs_star_system>();
            s->system_name = sys;
            s->w_ergebnisse[bgs_star_system::k_influenz] = 1;
            f->c_systeme.append(s);
        }
        t.c_fraktionen.append(f);
    }
    return t;
}

}

class tst_bgs_auswertung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Textdaten::definiere_texte();
        zvf::zeit_zone = QTimeZone::utc();
        Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc()));
    }
    void cleanup() { Uhr::echte_zeit(); }

    void discord_text_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("abkuerzen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("deutsch") << "de_DE" << false
                                 << "**Oskarn** / Blue Kettle Collective: 3 Inf, 1,2 Mio Profit, 85.000 KGB\r\n"
                                    "**Oskarn** / Oskarn Union: -1 Inf, -12.000 Profit, 1,5 Mio KB\r\n"
                                    "**Vorn** / Vorn: -99.999 Profit, 99.999 KB, 1 HRCZ\r\n"
                                    "**Vorn** / Oskarn Union: -,1 Mio Profit, ,1 Mio KGB\r\n"
                                    "**Leer** / Leer Partei: ";
        QTest::newRow("abgekuerzt") << "de_DE" << true
                                    << "**Oskarn** / BKC: 3 Inf, 1,2 Mio Profit, 85.000 KGB\r\n"
                                       "**Oskarn** / OU: -1 Inf, -12.000 Profit, 1,5 Mio KB\r\n"
                                       "**Vorn** / Vor: -99.999 Profit, 99.999 KB, 1 HRCZ\r\n"
                                       "**Vorn** / OU: -,1 Mio Profit, ,1 Mio KGB\r\n"
                                       "**Leer** / LP: ";
        // The figures come from the stored values, so another locale only changes separators.
        QTest::newRow("englisch") << "en_US" << false
                                  << "**Oskarn** / Blue Kettle Collective: 3 Inf, 1.2 Mio Profit, 85,000 KGB\r\n"
                                     "**Oskarn** / Oskarn Union: -1 Inf, -12,000 Profit, 1.5 Mio KB\r\n"
                                     "**Vorn** / Vorn: -99,999 Profit, 99,999 KB, 1 HRCZ\r\n"
                                     "**Vorn** / Oskarn Union: -.1 Mio Profit, .1 Mio KGB\r\n"
                                     "**Leer** / Leer Partei: ";
    }
    void discord_text()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, abkuerzen);
        QFETCH(QString, erwartet);
        // Just below the threshold the grouped form, from 100000 on (a loss by its magnitude) the
        // million form; zero and empty values are left out.
        const QList<bgs_ergebnis_zeile> zeilen{
            zeile("Oskarn", "Blue Kettle Collective", "3", 1234567, 85000),
            zeile("Oskarn", "Oskarn Union", "-1", -12000, 0, 1500000),
            zeile("Vorn", "Vorn", "0", -99999, 0, 99999, "1 HRCZ"),
            zeile("Vorn", "Oskarn Union", "", -100000, 100000),
            zeile("Leer", "Leer Partei", "0", 0, 0),
        };
        QCOMPARE(Grund_funktionen::discord_text(zeilen, abkuerzen, QLocale(sprache)), erwartet);
        QCOMPARE(Grund_funktionen::discord_text({}, false, QLocale(sprache)), QString());
    }

    // The million form shows the whole part's digits only where significant and rounds to the
    // tenth; the profit column takes losses into it by magnitude, the others only gains.
    void discord_betraege_data()
    {
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QString>("kopfgeld");
        QTest::newRow("unter der schwelle") << qint64(99999) << "99.999 Profit" << "99.999 KGB";
        QTest::newRow("schwelle") << qint64(100000) << ",1 Mio Profit" << ",1 Mio KGB";
        QTest::newRow("abgerundet") << qint64(149000) << ",1 Mio Profit" << ",1 Mio KGB";
        QTest::newRow("halbe aufgerundet") << qint64(250000) << ",3 Mio Profit" << ",3 Mio KGB";
        QTest::newRow("fast eine million") << qint64(999999) << "1,0 Mio Profit" << "1,0 Mio KGB";
        QTest::newRow("millionen") << qint64(1250000) << "1,3 Mio Profit" << "1,3 Mio KGB";
        QTest::newRow("tausend millionen") << qint64(1234567890) << "1.234,6 Mio Profit" << "1.234,6 Mio KGB";
        QTest::newRow("verlust unter der schwelle") << qint64(-99999) << "-99.999 Profit" << "-99.999 KGB";
        QTest::newRow("verlust") << qint64(-250000) << "-,3 Mio Profit" << "-250.000 KGB";
        QTest::newRow("verlust millionen") << qint64(-1500000) << "-1,5 Mio Profit" << "-1.500.000 KGB";
    }
    void discord_betraege()
    {
        QFETCH(qint64, betrag);
        QFETCH(QString, profit);
        QFETCH(QString, kopfgeld);
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        QCOMPARE(Grund_funktionen::discord_text({zeile("S", "F", "0", betrag, 0)}, false, deutsch), "**S** / F: " + profit);
        QCOMPARE(Grund_funktionen::discord_text({zeile("S", "F", "0", 0, betrag)}, false, deutsch), "**S** / F: " + kopfgeld);
        // Another locale changes only the signs it uses.
        const QString englisch = Grund_funktionen::discord_text({zeile("S", "F", "0", betrag, 0)}, false, QLocale(QLocale::English));
        QString erwartet = profit;
        for (QChar& c : erwartet)
            c = c == u'.' ? u',' : (c == u',' ? u'.' : c);
        QCOMPARE(englisch, "**S** / F: " + erwartet);
    }

    void vergleich_ist_streng()
    {
        QList<bgs_ergebnis_zeile> zeilen{
            zeile("B", "x", "2+1", 5, 0), zeile("a", "y", "10", 5, 0), zeile("A", "z", "-3", -7, 0)};
        for (int spalte = 0; spalte < Grund_funktionen::k_bgs_spalten_anzahl; ++spalte) {
            for (const auto& a : zeilen) {
                QCOMPARE(Grund_funktionen::bgs_zeilen_vergleich(a, a, spalte), 0);
                for (const auto& b : zeilen)
                    QCOMPARE(Grund_funktionen::bgs_zeilen_vergleich(a, b, spalte),
                             -Grund_funktionen::bgs_zeilen_vergleich(b, a, spalte));
            }
        }
        // Influence by its leading number ("10" after "2+1"), names without regard to case.
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
            return Grund_funktionen::bgs_zeilen_vergleich(a, b, Grund_funktionen::k_sp_influenz) < 0;
        });
        QCOMPARE(zeilen.at(0).influenz, QString("-3"));
        QCOMPARE(zeilen.at(2).influenz, QString("10"));
        QCOMPARE(Grund_funktionen::bgs_zeilen_vergleich(zeilen.at(0), zeilen.at(2), Grund_funktionen::k_sp_system), 0);
    }

    void filter_ganze_namen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("gleich") << "Beta" << "Alpha\tBeta" << true;
        QTest::newRow("gross klein, Rand") << " beta " << "Alpha\tBETA" << true;
        QTest::newRow("Teil eines Namens") << "Beta" << "Alpha\tBeta Union" << false;
        QTest::newRow("Name enthaelt Auswahl") << "Alliance Party" << "Alliance" << false;
        QTest::newRow("leer") << "Beta" << "" << false;
    }
    void filter_ganze_namen()
    {
        QFETCH(QString, name);
        QFETCH(QString, auswahl);
        QFETCH(bool, erwartet);
        QCOMPARE(Grund_funktionen::name_in_auswahl(name, auswahl), erwartet);
    }

    void ergebnis_zeilen_gefiltert()
    {
        ed_tick_ergebnis tick;
        for (const char* name : {"Beta", "Beta Union"}) {
            auto f = std::make_shared<bgs_fraktion>();
            f->name = QString::fromLatin1(name);
            for (const char* sys : {"Oskarn", "Oskarn Prime"}) {
                auto s = std::make_shared<bgs_star_system>();
                s->system_name = QString::fromLatin1(sys);
                s->w_ergebnisse[bgs_star_system::k_profit] = 1000;
                f->c_systeme.append(s);
            }
            tick.c_fraktionen.append(f);
        }
        QCOMPARE(Grund_funktionen::bgs_ergebnis_zeilen(tick, {}, {}).size(), 4);
        const auto zeilen = Grund_funktionen::bgs_ergebnis_zeilen(tick, "Beta", "Oskarn");
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen.at(0).fraktion, QString("Beta"));
        QCOMPARE(zeilen.at(0).system, QString("Oskarn"));
        QCOMPARE(zeilen.at(0).profit, 1000);
    }

    void tick_eingabe_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("UTC+1") << "Europe/Berlin" << "14.12.2026" << "10:05" << qint64(20261214090500);
        QTest::newRow("Sommerzeit") << "Europe/Berlin" << "5.7.2026" << "10:05" << qint64(20260705080500);
        QTest::newRow("UTC") << "UTC" << "05.03.2026" << "09:07" << qint64(20260305090700);
        QTest::newRow("31. Februar") << "UTC" << "31.2.2026" << "10:05" << qint64(-1);
        QTest::newRow("zwei Teile") << "UTC" << "14.12" << "10:05" << qint64(-1);
        QTest::newRow("25 Uhr") << "UTC" << "14.12.2026" << "25:00" << qint64(-1);
        QTest::newRow("ohne Minuten") << "UTC" << "14.12.2026" << "10" << qint64(-1);
        QTest::newRow("leer") << "UTC" << "" << "" << qint64(-1);
        // The old placeholder would make a tick in the year 9999 the newest forever.
        QTest::newRow("Zukunft") << "UTC" << "25.12.9999" << "23:59" << qint64(-1);
    }
    void tick_eingabe()
    {
        QFETCH(QString, zone);
        QFETCH(QString, datum);
        QFETCH(QString, zeit);
        QFETCH(qint64, erwartet);
        zvf::zeit_zone = QTimeZone(zone.toLatin1());
        QString fehler;
        QCOMPARE(Grund_funktionen::tick_zeit_aus_eingabe(datum, zeit, &fehler), erwartet);
        QCOMPARE(fehler.isEmpty(), erwartet >= 0);
        if (erwartet >= 0) {
            const auto text = Grund_funktionen::tick_zeit_als_eingabe(erwartet);
            QCOMPARE(text.datum, QDate::fromString(datum, "d.M.yyyy").toString("d.M.yyyy"));
            QCOMPARE(text.zeit, zeit);
        }
    }

    // The offset has a sign always and one decimal, and no digit before the point below an hour.
    void zeitzonen_beschriftung_data()
    {
        QTest::addColumn<QTimeZone>("zone");
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QString>("versatz");
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc());
        const QDateTime sommer(QDate(2026, 7, 15), QTime(12, 0), QTimeZone::utc());
        QTest::newRow("Berlin Winter") << QTimeZone("Europe/Berlin") << winter << "+1.0";
        QTest::newRow("Berlin Sommer") << QTimeZone("Europe/Berlin") << sommer << "+2.0";
        QTest::newRow("Kolkata") << QTimeZone("Asia/Kolkata") << winter << "+5.5";
        QTest::newRow("New York") << QTimeZone("America/New_York") << winter << "-5.0";
        QTest::newRow("halbe Stunde") << QTimeZone(1800) << winter << "+.5";
        QTest::newRow("minus halbe Stunde") << QTimeZone(-1800) << winter << "-.5";
        QTest::newRow("UTC") << QTimeZone::utc() << winter << "+.0";
    }
    void zeitzonen_beschriftung()
    {
        QFETCH(QTimeZone, zone);
        QFETCH(QDateTime, zeit);
        QFETCH(QString, versatz);
        QCOMPARE(Grund_funktionen::zeitzonen_beschriftung(zone, zeit),
                 "Zeitzone: " + zone.abbreviation(zeit) + "/GMT" + versatz + " h");
    }

    // Zone names from settings: IANA names, and the Windows names a Windows machine stores.
    void zone_nach_name_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("utc");
        QTest::newRow("IANA") << "Europe/Berlin" << QDateTime(QDate(2026, 12, 14), QTime(9, 5), QTimeZone::utc());
        QTest::newRow("Windows") << "W. Europe Standard Time" << QDateTime(QDate(2026, 12, 14), QTime(9, 5), QTimeZone::utc());
        QTest::newRow("Windows Indien") << "India Standard Time" << QDateTime(QDate(2026, 12, 14), QTime(4, 35), QTimeZone::utc());
    }
    void zone_nach_name()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, utc);
        QCOMPARE(Grund_funktionen::neues_zeit_objekt("14.12.2026 10:05", zone).toUTC(), utc);
    }

    void tick_verschieben_ordnet_neu()
    {
        ticks_setzen({20261214100000, 20261213100000, 20261212100000});
        Grund_funktionen::w_akt_bgs_tick_index = 0;
        // The newest tick moved behind the oldest: it takes its place by time.
        QString fehler;
        QCOMPARE(Grund_funktionen::tick_verschieben(0, 20261211100000, &fehler), 2);
        QCOMPARE(zeiten(), (QList<qint64>{20261213100000, 20261212100000, 20261211100000}));
        QVERIFY(perioden_verkettet());
        QCOMPARE(Grund_funktionen::geloeschter_tick_index(20261214100000), 0);
        // Onto another tick's time: refused, nothing changed.
        QCOMPARE(Grund_funktionen::tick_verschieben(2, 20261213100000, &fehler), -1);
        QVERIFY(fehler.contains("schon einen Tick"));
        QCOMPARE(zeiten(), (QList<qint64>{20261213100000, 20261212100000, 20261211100000}));
        QCOMPARE(zvf::cl_gel_items.size(), 1);
        // Back onto the deleted time: the user's choice, the record goes and the old one is kept.
        QCOMPARE(Grund_funktionen::tick_verschieben(2, 20261214100000, &fehler), 0);
        QCOMPARE(zeiten(), (QList<qint64>{20261214100000, 20261213100000, 20261212100000}));
        QVERIFY(perioden_verkettet());
        QCOMPARE(Grund_funktionen::geloeschter_tick_index(20261214100000), -1);
        QCOMPARE(Grund_funktionen::geloeschter_tick_index(20261211100000), 0);
    }

    // A new tick, or a tick moved, into the minute of another tick (a source's tick has seconds,
    // the entry gives minutes) is refused naming that tick, and the list stays as it was; the
    // next minute is taken.
    void tick_in_der_minute_eines_anderen_data()
    {
        QTest::addColumn<bool>("verschieben");
        QTest::addColumn<qint64>("zeit");
        QTest::addColumn<QString>("meldung"); // empty: taken
        const QString schon = QStringLiteral("Zu dieser Zeit gibt es schon einen Tick: 14.12.2026 10:05");
        QTest::newRow("neu, Minute eines Ticks mit Sekunden") << false << qint64(20261214100500) << schon;
        QTest::newRow("neu, dieselbe Sekunde") << false << qint64(20261214100527) << schon;
        QTest::newRow("neu, nächste Minute") << false << qint64(20261214100600) << QString();
        QTest::newRow("verschoben, Minute eines Ticks mit Sekunden") << true << qint64(20261214100500) << schon;
        QTest::newRow("verschoben, nächste Minute") << true << qint64(20261214100600) << QString();
    }
    void tick_in_der_minute_eines_anderen()
    {
        QFETCH(bool, verschieben);
        QFETCH(qint64, zeit);
        QFETCH(QString, meldung);
        zvf::w_datumzeit_vor_sieben_tagen = 20261208000000;
        const QList<qint64> vorher{20261214100527, 20261213100000, 20261212100000};
        ticks_setzen(vorher);
        QString fehler;
        const qint64 ergebnis = verschieben ? Grund_funktionen::tick_verschieben(2, zeit, &fehler)
                                            : Grund_funktionen::tick_hinzufuegen(zeit, &fehler);
        QCOMPARE(fehler, meldung);
        if (!meldung.isEmpty()) {
            QCOMPARE(ergebnis, -1);
            QCOMPARE(zeiten(), vorher);
            QVERIFY(perioden_verkettet());
            QVERIFY(zvf::cl_gel_items.isEmpty());
            return;
        }
        QCOMPARE(ergebnis, 0);
        QCOMPARE(zeiten().first(), zeit);
        QVERIFY(perioden_verkettet());
    }

    void tick_loeschen_verkettet_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::newRow("neuester") << qint64(0);
        QTest::newRow("mitte") << qint64(1);
        QTest::newRow("aeltester") << qint64(2);
    }
    void tick_loeschen_verkettet()
    {
        QFETCH(qint64, index);
        ticks_setzen({20261214100000, 20261213100000, 20261212100000});
        const qint64 zeit = Event_auswertung::c_ticks.at(index)->w_last_tick;
        Grund_funktionen::w_akt_bgs_tick_index = 2;
        QVERIFY(Grund_funktionen::tick_loeschen(index));
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
        QVERIFY(perioden_verkettet());
        QCOMPARE(Grund_funktionen::geloeschter_tick_index(zeit), 0);
        // The chosen tick index follows its tick, or is cleared with it.
        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, index == 2 ? -1 : 1);
        QVERIFY(!Grund_funktionen::tick_loeschen(5));
        // A booking at 13.12. 11:00 lands in the period that now covers it.
        const qint64 buchung = 20261213110000;
        const auto treffer = std::count_if(Event_auswertung::c_ticks.cbegin(), Event_auswertung::c_ticks.cend(),
                                           [&](const auto& t) { return t->enthaelt(buchung); });
        QCOMPARE(treffer, 1);
    }

    void neuer_tick_in_der_zone()
    {
        zvf::zeit_zone = QTimeZone("Europe/Berlin");
        ticks_setzen({20261213100000});
        const qint64 utc = Grund_funktionen::tick_zeit_aus_eingabe("14.12.2026", "10:05", nullptr);
        QCOMPARE(Grund_funktionen::tick_hinzufuegen(utc), 0);
        const auto& neu = Event_auswertung::c_ticks.at(0);
        QCOMPARE(neu->w_last_tick, 20261214090500);
        QCOMPARE(neu->m_tick_datum_in_sek, QDateTime(QDate(2026, 12, 14), QTime(9, 5), QTimeZone::utc()).toSecsSinceEpoch());
        QVERIFY(neu->flag_tick_not_internet);
        QVERIFY(perioden_verkettet());
        // The same time again places nothing.
        QCOMPARE(Grund_funktionen::tick_hinzufuegen(utc), -1);
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
        // A time before the seven days evaluated is refused and says why; one on their border is taken.
        zvf::w_datumzeit_vor_sieben_tagen = 20261207100000;
        QString fehler;
        QCOMPARE(Grund_funktionen::tick_hinzufuegen(20261207095900, &fehler), -1);
        QVERIFY2(fehler.contains(QStringLiteral("07.12.2026")) && fehler.contains(QStringLiteral("sieben Tage")),
                 qPrintable(fehler));
        QCOMPARE(Event_auswertung::c_ticks.size(), 2);
        fehler.clear();
        QCOMPARE(Grund_funktionen::tick_hinzufuegen(20261207100000, &fehler), 2);
        QVERIFY(fehler.isEmpty());
    }

    // A press on a faction row that is now unmarked, a second later.
    void check_setzer_fraktion_data()
    {
        QTest::addColumn<QString>("bevorzugt");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<bool>("alle_box");
        QTest::addColumn<QList<bool>>("haken");
        QTest::addColumn<QString>("auswahl_danach");
        QTest::addColumn<bool>("bevorzugt_box_danach");
        // The all box is cleared without passing it on: only the pressed row lost its mark.
        QTest::newRow("bevorzugte nicht gezeigt") << "Alpha" << "" << true << QList<bool>{true, false, true} << ""
                                                  << false;
        // Both texts empty: the all box's clearing reaches every row.
        QTest::newRow("keine bevorzugten") << "" << "" << true << QList<bool>{false, false, false} << "" << false;
        // The preferred view: the name leaves the selection, and the preferred box is cleared.
        QTest::newRow("bevorzugte gezeigt") << "Alpha\tBeta\tGamma" << "Alpha\tBeta\tGamma" << false
                                            << QList<bool>{true, false, true} << "Alpha\tGamma" << false;
    }
    void check_setzer_fraktion()
    {
        QFETCH(QString, bevorzugt);
        QFETCH(QString, auswahl);
        QFETCH(bool, alle_box);
        QFETCH(QList<bool>, haken);
        QFETCH(QString, auswahl_danach);
        QFETCH(bool, bevorzugt_box_danach);
        zvf::e_gewaehlte_fraktionen = bevorzugt;
        zvf::e_akt_gew_fraktionen = auswahl;
        bgs_filter f = gezeigt(liste({"Alpha", "Beta", "Gamma"}, {true, false, true}), {}, alle_box, true);
        f.cb_bevorzugte_fraktionen_anzeigen = !auswahl.isEmpty();
        f.zelle_gedrueckt(1, 1);
        f.check_setzer();
        QCOMPARE(f.fraktionen.haken, haken);
        QVERIFY(!f.cb_fraktionen);
        QCOMPARE(zvf::e_akt_gew_fraktionen, auswahl_danach);
        QCOMPARE(f.cb_bevorzugte_fraktionen_anzeigen, bevorzugt_box_danach);
        QCOMPARE(f.lb_check_schalter, 0);
        QVERIFY(f.cb_bevorzugte_aktiv);
        QCOMPARE(f.cb_fraktionen_text(), QString("Alle Fraktionen selektieren"));
    }

    void check_setzer_system()
    {
        bgs_filter f = gezeigt({}, liste({"Oskarn", "Vorn"}, {false, true}), false, true);
        f.zelle_gedrueckt(2, 0);
        f.check_setzer();
        QCOMPARE(f.systeme.haken, (QList<bool>{false, true}));
        QVERIFY(!f.cb_sternensysteme);
    }

    void alle_systeme_data()
    {
        QTest::addColumn<bool>("wert");
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<QList<bool>>("haken");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("auswahl");
        QTest::newRow("an") << true << true << QList<bool>{true, true} << int(folge::check_setzer_starten) << "";
        QTest::newRow("aus") << false << true << QList<bool>{false, false} << int(folge::ergebnisse_leeren) << "True";
        QTest::newRow("gesperrt") << false << false << QList<bool>{true, false} << int(folge::nichts) << "True";
    }
    void alle_systeme()
    {
        QFETCH(bool, wert);
        QFETCH(bool, aktiv);
        QFETCH(QList<bool>, haken);
        QFETCH(int, erwartet);
        QFETCH(QString, auswahl);
        zvf::e_akt_gew_systeme = "True";
        bgs_filter f = gezeigt({}, liste({"Oskarn", "Vorn"}, {true, false}), false, !wert);
        f.cb_sternensysteme_aktiv = aktiv;
        f.cb_sternensysteme_aufdatierungs_flag = aktiv;
        QCOMPARE(int(f.cb_sternensysteme_geaendert(wert)), erwartet);
        QCOMPARE(f.systeme.haken, haken);
        QCOMPARE(zvf::e_akt_gew_systeme, auswahl);
        QVERIFY(f.cb_sternensysteme_aufdatierungs_flag);
    }

    // Every enabled change of the all-factions box clears the preferred box; a disabled one
    // does nothing.
    void alle_fraktionen()
    {
        bgs_filter f = gezeigt(liste({"Alpha", "Beta"}, {false, true}), {}, false, true);
        f.cb_bevorzugte_fraktionen_anzeigen = true;
        QCOMPARE(f.cb_fraktionen_geaendert(true), folge::check_setzer_starten);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true}));
        QVERIFY(!f.cb_bevorzugte_fraktionen_anzeigen);
        QCOMPARE(f.cb_fraktionen_text(), QString("Alle Fraktionen deselektieren"));
        f.cb_fraktionen_aktiv = false;
        QCOMPARE(f.cb_fraktionen_geaendert(false), folge::nichts);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true}));
    }

    // The preferred factions come first and marked, also those the tick lacks; a faction whose
    // name is only part of a preferred one is not preferred.
    void bevorzugte_ansicht()
    {
        zvf::e_gewaehlte_fraktionen = "Alpha\tBeta Union";
        bgs_filter f = gezeigt(liste({"Beta Union", "Gamma", "Beta"}, {true, true, true}), {}, true, true);
        QCOMPARE(f.cb_bevorzugte_geaendert(true), folge::neu_darstellen);
        QCOMPARE(f.fraktionen.namen, (QStringList{"Alpha", "Beta Union", "Beta", "Gamma"}));
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true, false, false}));
        QCOMPARE(zvf::e_akt_gew_fraktionen, zvf::e_gewaehlte_fraktionen);
        QVERIFY(!f.cb_fraktionen);
        QVERIFY(f.cb_fraktionen_aktiv);

        // The result display shows the preferred factions only and keeps the view.
        const ed_tick_ergebnis t = tick({"Beta Union", "Gamma", "Beta"}, {"Oskarn"});
        const auto zeilen = f.darstellen(&t, false);
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen.at(0).fraktion, QString("Beta Union"));
        QVERIFY(f.cb_bevorzugte_fraktionen_anzeigen);

        // Leaving the view unmarks the preferred rows, not "Beta".
        f.fraktionen = liste({"Beta Union", "Gamma", "Beta"}, {true, true, true});
        QCOMPARE(f.cb_bevorzugte_geaendert(false), folge::neu_darstellen);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{false, true, true}));
        QVERIFY(zvf::e_akt_gew_fraktionen.isEmpty());
    }

    // The preferred box ends checked only while a faction restriction is in force and the checked
    // factions are the preferred ones (letter case aside); with no restriction, and after a full
    // listing, it ends unchecked even when the tick's factions are just the preferred ones.
    void bevorzugte_box_nach_darstellung_data()
    {
        const QString alle_vier = QStringLiteral("Alpha\tBeta\tGamma\tDelta");
        QTest::addColumn<QString>("bevorzugt");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QList<bool>>("haken"); // of Alpha, Beta, Gamma, Delta; none: lists never filled
        QTest::addColumn<bool>("alle_box");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("box");
        QTest::newRow("volle Liste") << alle_vier << "" << QList<bool>{false, false, false, false} << false << true
                                     << false;
        QTest::newRow("alle Fraktionen und Systeme")
            << alle_vier << "" << QList<bool>{true, true, true, true} << true << false << false;
        QTest::newRow("erste Darstellung ohne Auswahl") << alle_vier << "" << QList<bool>() << false << false << false;
        QTest::newRow("Auswahl gleich den bevorzugten")
            << "gamma\tALPHA" << "True" << QList<bool>{true, false, true, false} << false << false << true;
        QTest::newRow("eine Fraktion mehr")
            << "Alpha\tGamma" << "True" << QList<bool>{true, true, true, false} << false << false << false;
        QTest::newRow("eine Fraktion weniger")
            << "Alpha\tGamma" << "True" << QList<bool>{true, false, false, false} << false << false << false;
    }
    void bevorzugte_box_nach_darstellung()
    {
        QFETCH(QString, bevorzugt);
        QFETCH(QString, auswahl);
        QFETCH(QList<bool>, haken);
        QFETCH(bool, alle_box);
        QFETCH(bool, neu);
        QFETCH(bool, box);
        zvf::e_gewaehlte_fraktionen = bevorzugt;
        zvf::e_akt_gew_fraktionen = auswahl;
        const ed_tick_ergebnis t = tick({"Alpha", "Beta", "Gamma", "Delta"}, {"Vorn"});
        const QStringList namen = haken.isEmpty() ? QStringList() : QStringList{"Alpha", "Beta", "Gamma", "Delta"};
        bgs_filter f = gezeigt(liste(namen, haken), haken.isEmpty() ? bgs_filter::liste{} : liste({"Vorn"}, {true}),
                               alle_box, true);
        f.darstellen(&t, neu);
        QCOMPARE(f.cb_bevorzugte_fraktionen_anzeigen, box);
    }

    // Every row checked while the preferred factions are shown: as many preferred factions as
    // rows keep the preferred view; any other number makes it the choice of all factions.
    void bevorzugte_alle_markiert_data()
    {
        QTest::addColumn<QString>("bevorzugt");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("so viele wie Zeilen") << "Alpha\tBeta\tGamma" << true;
        QTest::newRow("weniger als Zeilen") << "Alpha\tBeta" << false;
    }
    void bevorzugte_alle_markiert()
    {
        QFETCH(QString, bevorzugt);
        QFETCH(bool, bleibt);
        zvf::e_gewaehlte_fraktionen = bevorzugt;
        zvf::e_akt_gew_fraktionen = bevorzugt;
        zvf::e_akt_gew_systeme = QStringLiteral("True");
        const ed_tick_ergebnis t = tick({"Alpha", "Beta", "Gamma"}, {"Vorn"});
        bgs_filter f = gezeigt(liste({"Alpha", "Beta", "Gamma"}, {true, true, true}), liste({"Vorn"}, {true}), false, true);
        f.cb_bevorzugte_fraktionen_anzeigen = true;
        QCOMPARE(f.darstellen(&t, false).size(), 3);
        QCOMPARE(f.cb_bevorzugte_fraktionen_anzeigen, bleibt);
        QCOMPARE(f.cb_fraktionen, !bleibt);
        QCOMPARE(zvf::e_akt_gew_fraktionen, bleibt ? QStringLiteral("True") : QString());
        // All factions and all systems: the full listing, which holds no restriction.
        QCOMPARE(zvf::e_akt_gew_systeme.isEmpty(), !bleibt);
        QCOMPARE(f.fraktionen.haken, (QList<bool>{true, true, true}));
    }

    // Cells of the result list: an amount of 0 leaves its cell empty, the influence shows "0",
    // a negative amount keeps its minus sign.
    void betrag_zellen_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("Influenz 0") << int(Grund_funktionen::k_sp_influenz) << qint64(0) << "0";
        QTest::newRow("Influenz negativ") << int(Grund_funktionen::k_sp_influenz) << qint64(-2) << "-2";
        QTest::newRow("Profit 0") << int(Grund_funktionen::k_sp_profit) << qint64(0) << "";
        QTest::newRow("Profit negativ") << int(Grund_funktionen::k_sp_profit) << qint64(-1234567) << "-1.234.567";
        QTest::newRow("Kopfgeld 0") << int(Grund_funktionen::k_sp_kopfgeld) << qint64(0) << "";
        QTest::newRow("Kampfbonds") << int(Grund_funktionen::k_sp_kampfbonds) << qint64(85000) << "85.000";
        QTest::newRow("UC-Daten 0") << int(Grund_funktionen::k_sp_uc_daten) << qint64(0) << "";
        QTest::newRow("Schwarzmarkt 0") << int(Grund_funktionen::k_sp_schwarzmarkt) << qint64(0) << "";
    }
    void betrag_zellen()
    {
        QFETCH(int, spalte);
        QFETCH(qint64, wert);
        QFETCH(QString, text);
        bgs_ergebnis_zeile z{"Oskarn", "Alpha", QString::number(spalte == Grund_funktionen::k_sp_influenz ? wert : 0)};
        switch (spalte) {
        case Grund_funktionen::k_sp_profit: z.profit = wert; break;
        case Grund_funktionen::k_sp_kopfgeld: z.kopfgeld = wert; break;
        case Grund_funktionen::k_sp_kampfbonds: z.kampfbonds = wert; break;
        case Grund_funktionen::k_sp_uc_daten: z.uc_daten = wert; break;
        case Grund_funktionen::k_sp_schwarzmarkt: z.schwarzmarkt = wert; break;
        default: break;
        }
        bgs_ergebnis_modell m;
        m.setze_sprache(QLocale(QLocale::German, QLocale::Germany));
        m.setze_zeilen({z});
        QCOMPARE(m.index(0, spalte).data().toString(), text);
        // The other amounts of the row are 0: empty as well.
        for (int s = Grund_funktionen::k_sp_profit; s <= Grund_funktionen::k_sp_schwarzmarkt; ++s) {
            if (s != spalte)
                QCOMPARE(m.index(0, s).data().toString(), QString());
        }
    }

    // The rows come by system and, within a system, by faction (letter case aside), whatever
    // order the booking made them in.
    void zeilen_nach_system_und_fraktion()
    {
        const ed_tick_ergebnis t = tick_gebucht({{"Zeta", {"Vorn", "Oskarn"}},
                                                 {"beta", {"Oskarn"}},
                                                 {"Alpha", {"Vorn", "oskarn prime", "Oskarn"}}});
        bgs_filter f = gezeigt({}, {}, true, true);
        QStringList paare;
        for (const auto& z : f.darstellen(&t, false))
            paare.append(z.system + u'/' + z.fraktion);
        QCOMPARE(paare, (QStringList{"Oskarn/Alpha", "Oskarn/beta", "Oskarn/Zeta", "oskarn prime/Alpha", "Vorn/Alpha",
                                     "Vorn/Zeta"}));
    }

    // The filter lists after a display: the checked names first, then the others, each part in
    // ascending order; a checked name the tick does not hold stays, checked, and selects nothing.
    void filter_listen_geordnet_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<bool>>("haken");
        QTest::addColumn<bool>("alle_box");
        QTest::addColumn<QStringList>("namen_danach");
        QTest::addColumn<QList<bool>>("haken_danach");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::newRow("Auswahl mit fehlendem Namen")
            << QStringList{"Gamma", "Epsilon", "alpha", "Beta", "Delta"} << QList<bool>{true, true, false, true, false}
            << false << QStringList{"Beta", "Epsilon", "Gamma", "alpha", "Delta"}
            << QList<bool>{true, true, true, false, false} << QStringList{"Beta", "Gamma"};
        QTest::newRow("alle") << QStringList{"Gamma", "Beta"} << QList<bool>{true, false} << true
                              << QStringList{"alpha", "Beta", "Delta", "Gamma"} << QList<bool>{true, true, true, true}
                              << QStringList{"alpha", "Beta", "Delta", "Gamma"};
    }
    void filter_listen_geordnet()
    {
        QFETCH(QStringList, namen);
        QFETCH(QList<bool>, haken);
        QFETCH(bool, alle_box);
        QFETCH(QStringList, namen_danach);
        QFETCH(QList<bool>, haken_danach);
        QFETCH(QStringList, sichtbar);
        zvf::e_akt_gew_fraktionen = alle_box ? QString() : QStringLiteral("True");
        const ed_tick_ergebnis t =
            tick_gebucht({{"Gamma", {"Vorn"}}, {"alpha", {"Vorn"}}, {"Beta", {"Vorn"}}, {"Delta", {"Vorn"}}});
        bgs_filter f = gezeigt(liste(namen, haken), liste({"Vorn"}, {true}), alle_box, true);
        QStringList fraktionen;
        for (const auto& z : f.darstellen(&t, false))
            fraktionen.append(z.fraktion);
        QCOMPARE(fraktionen, sichtbar);
        QCOMPARE(f.fraktionen.namen, namen_danach);
        QCOMPARE(f.fraktionen.haken, haken_danach);

        // Another tick without those factions: the checked names stay checked.
        const ed_tick_ergebnis anderer = tick_gebucht({{"Omega", {"Vorn"}}});
        f.darstellen(&anderer, false);
        QStringList gewaehlt;
        for (qsizetype i = 0; i < f.fraktionen.namen.size(); ++i) {
            if (f.fraktionen.haken.at(i))
                gewaehlt.append(f.fraktionen.namen.at(i));
        }
        QCOMPARE(gewaehlt, (alle_box ? QStringList{"Omega"} : QStringList{"Beta", "Epsilon", "Gamma"}));
    }

    // The display takes the marked rows, refills the lists from the tick and enables the boxes;
    // a list with no row marked shows nothing; a new tick shows everything.
    void darstellen_data()
    {
        QTest::addColumn<QList<bool>>("fraktions_haken");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("alle_box");
        QTest::newRow("eine Fraktion") << QList<bool>{true, false} << false << 2 << false;
        QTest::newRow("alle markiert") << QList<bool>{true, true} << false << 4 << true;
        QTest::newRow("keine") << QList<bool>{false, false} << false << 0 << false;
        QTest::newRow("neu") << QList<bool>{false, false} << true << 4 << true;
    }
    void darstellen()
    {
        QFETCH(QList<bool>, fraktions_haken);
        QFETCH(bool, neu);
        QFETCH(int, zeilen);
        QFETCH(bool, alle_box);
        const ed_tick_ergebnis t = tick({"Alpha", "Beta"}, {"Oskarn", "Vorn"});
        bgs_filter f = gezeigt(liste({"Alpha", "Beta"}, fraktions_haken), liste({"Oskarn", "Vorn"}, {true, true}), false, false);
        f.cb_fraktionen_aktiv = f.cb_sternensysteme_aktiv = f.cb_bevorzugte_aktiv = false;
        QCOMPARE(f.darstellen(&t, neu).size(), zeilen);
        QCOMPARE(f.cb_fraktionen, alle_box);
        QCOMPARE(f.fraktionen.namen, (QStringList{"Alpha", "Beta"}));
        QCOMPARE(f.systeme.haken, (QList<bool>{true, true}));
        QVERIFY(f.cb_fraktionen_aktiv && f.cb_sternensysteme_aktiv && f.cb_bevorzugte_aktiv);
    }
};

QTEST_GUILESS_MAIN(tst_bgs_auswertung)
#include "tst_bgs_auswertung.moc"
