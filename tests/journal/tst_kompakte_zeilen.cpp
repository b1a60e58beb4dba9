// Journal lines written as compact JSON ({"timestamp":"...","event":"..."}) must be read exactly
// as the same events in the game's layout ({ "timestamp":"...", "event":"..." }), and lines
// already in the game's layout must come out as before: only their quotes go.
//
// The re-layouts below are written by hand on purpose: a JSON library rewrites numbers and
// order, so it could not show that nothing but the blanks differs.

#include "bgs/tick_ergebnis_dump.h"
#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_ereignis.h"
#include "journal/journal_test_hilfe.h"
#include "support/test_umgebung.h"

#include <QtTest>

using namespace korvane_test;
namespace gf = Grund_funktionen;
namespace ea = Event_auswertung;

class tst_kompakte_zeilen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }
    void zeile_in_lese_form_data();
    void zeile_in_lese_form();
    void dateien_im_spiel_layout_bleiben_unveraendert();
    void kompakte_dateien_wie_im_spiel_layout_data();
    void kompakte_dateien_wie_im_spiel_layout();
    void kompakte_missionsbuchung_wie_von_hand_geprueft();
};

namespace {

const QStringList k_kompakte_dateien = {
    QStringLiteral("Journal.2023-11-29T095556.01.log"), QStringLiteral("Journal.2023-12-22T170057.01.log"),
    QStringLiteral("Journal.2025-02-01T224952.01.log"), QStringLiteral("Journal.2025-04-09T133314.01.log"),
    QStringLiteral("Journal.2025-04-18T210728.01.log"), QStringLiteral("Journal.220904170833.01.log"),
};

bool ist_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Walks the bytes of one line, telling `aus` for every byte outside a string value whether it
// may be changed; quotes and everything between them are handed on unchanged.
template <typename Aus>
QByteArray umschreiben(const QByteArray& zeile, Aus aus)
{
    QByteArray ergebnis;
    bool in_text = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (in_text) {
            ergebnis += c;
            if (c == '\\' && i + 1 < zeile.size())
                ergebnis += zeile[++i];
            else if (c == '"')
                in_text = false;
        } else if (c == '"') {
            in_text = true;
            ergebnis += c;
        } else {
            aus(ergebnis, zeile, i);
        }
    }
    return ergebnis;
}

// A compact line in the game's layout: a blank after "{", "[", "," and before "}", "]".
QByteArray ins_spiel_layout(const QByteArray& zeile)
{
    return umschreiben(zeile, [](QByteArray& aus, const QByteArray& z, qsizetype i) {
        const char c = z[i];
        if ((c == '}' || c == ']') && i > 0 && !ist_blank(z[i - 1]))
            aus += ' ';
        aus += c;
        if ((c == '{' || c == '[' || c == ',') && i + 1 < z.size() && !ist_blank(z[i + 1]))
            aus += ' ';
    });
}

// The other way: a line in the game's layout made compact, as tools that rewrite journals do.
QByteArray kompakt(const QByteArray& zeile)
{
    return umschreiben(zeile, [](QByteArray& aus, const QByteArray& z, qsizetype i) {
        const char c = z[i];
        const bool nach_zeichen = i > 0 && (z[i - 1] == '{' || z[i - 1] == '[' || z[i - 1] == ',');
        const bool vor_zeichen = i + 1 < z.size() && (z[i + 1] == '}' || z[i + 1] == ']');
        if (c != ' ' || !(nach_zeichen || vor_zeichen))
            aus += c;
    });
}

QByteArray jede_zeile(const QByteArray& inhalt, QByteArray (*umschreiben)(const QByteArray&))
{
    QList<QByteArray> zeilen = inhalt.split('\n');
    for (QByteArray& z : zeilen)
        z = umschreiben(z);
    return zeilen.join('\n');
}

QByteArray datei_inhalt(const QString& name)
{
    QFile f(journal_ordner() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The events of `inhalt` read in as the program reads a file at start, a day after its last
// event; the booked tick results, and the error lines shown. The ticks come from `tick_datei`,
// or else one a day at 15:00 UTC from the day before the first event to the day after the last.
struct buchung {
    QStringList zeilen;
    QStringList fehler;
};

buchung gebucht(const QByteArray& inhalt, const QString& name, const QString& tick_datei = {})
{
    journal_test::sauberer_zustand();
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = name;
    datei->events = Datei_ein_und_ausgabe::journal_events_aus_text(inhalt);

    QDateTime erste, letzte;
    for (const QString& e : std::as_const(datei->events)) {
        const QString stempel = gf::wert_bis_getrimmt(e, u"timestamp:", u",");
        const QDateTime t = QDateTime::fromString(stempel, Qt::ISODate);
        if (!t.isValid())
            continue;
        if (!erste.isValid())
            erste = t;
        letzte = t;
    }
    if (!erste.isValid())
        return {{QStringLiteral("keine Zeitstempel in ") + name}, {}};

    QTemporaryDir ordner;
    QFile ticks(ordner.filePath(QStringLiteral("ticks.txt")));
    if (!ticks.open(QIODevice::WriteOnly))
        return {{QStringLiteral("Tickdatei nicht schreibbar")}, {}};
    for (QDate d = erste.date().addDays(-1); d <= letzte.date().addDays(1); d = d.addDays(1))
        ticks.write(d.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "150000\n");
    ticks.close();

    TestUhr uhr(letzte.addDays(1));
    QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
    ea::m_last_ticks = {-1};
    if (!ea::ticks_aus_datei_laden(tick_datei.isEmpty() ? ticks.fileName() : tick_datei))
        return {{QStringLiteral("Tickdatei nicht lesbar")}, {}};
    zentrale_variablen_festlegungen::bgs_aufdatieren_flag = true;
    gf::geladene_dateien = {datei};
    ea::event_auswertung_von_files1();
    return {ea::tick_ergebnisse_als_zeilen(), texte(fehlerzeile)};
}

QString ohne_anfuehrungszeichen(QByteArray zeile)
{
    return QString::fromUtf8(zeile.replace('"', QByteArray()));
}

}

void tst_kompakte_zeilen::zeile_in_lese_form_data()
{
    QTest::addColumn<QByteArray>("kompakt");
    QTest::addColumn<QByteArray>("spiel_layout");

    QTest::newRow("einfach") << QByteArray(R"({"timestamp":"2025-04-09T11:33:10Z","event":"Docked","StationName":"Tarn"})")
                             << QByteArray(R"({ "timestamp":"2025-04-09T11:33:10Z", "event":"Docked", "StationName":"Tarn" })");
    QTest::newRow("verschachtelt")
        << QByteArray(R"({"event":"MissionCompleted","FactionEffects":[{"Faction":"A","Influence":[{"SystemAddress":1,"Influence":"++"}]},{"Faction":"B"}],"Reward":5})")
        << QByteArray(R"({ "event":"MissionCompleted", "FactionEffects":[ { "Faction":"A", "Influence":[ { "SystemAddress":1, "Influence":"++" } ] }, { "Faction":"B" } ], "Reward":5 })");
    QTest::newRow("leer") << QByteArray(R"({"event":"Missions","Active":[],"Crew":{}})")
                          << QByteArray(R"({ "event":"Missions", "Active":[  ], "Crew":{  } })");
    QTest::newRow("zahlenliste") << QByteArray(R"({"event":"FSDJump","StarPos":[-94.09375,39.84375,31.28125]})")
                                 << QByteArray(R"({ "event":"FSDJump", "StarPos":[ -94.09375, 39.84375, 31.28125 ] })");
    QTest::newRow("text mit komma und anfuehrung")
        << QByteArray(R"({"event":"SendText","Message":"a,\"b\",c","To":"x"})")
        << QByteArray(R"({ "event":"SendText", "Message":"a,\"b\",c", "To":"x" })");
    QTest::newRow("text mit klammern")
        << QByteArray(R"({"event":"ReceiveText","Message":"{x}[y],{","Channel":"npc"})")
        << QByteArray(R"({ "event":"ReceiveText", "Message":"{x}[y],{", "Channel":"npc" })");
    QTest::newRow("backslash am textende")
        << QByteArray(R"({"event":"SendText","Message":"c:\\","To":"y"})")
        << QByteArray(R"({ "event":"SendText", "Message":"c:\\", "To":"y" })");
    QTest::newRow("teils kompakt") << QByteArray(R"({"event":"A", "B":[1, 2],"C":3 })")
                                   << QByteArray(R"({ "event":"A", "B":[ 1, 2 ], "C":3 })");
    QTest::newRow("leerraum davor") << QByteArray(" \t{\"event\":\"A\"}") << QByteArray(" \t{ \"event\":\"A\" }");
    // The game's own layout is not uniform; such a line stays as it is.
    QTest::newRow("spiel layout")
        << QByteArray(R"({ "event":"Scan", "Parents":[ {"Null":0} ], "StarPos":[1.5,-2.0,3.0], "Others":[] })")
        << QByteArray(R"({ "event":"Scan", "Parents":[ {"Null":0} ], "StarPos":[1.5,-2.0,3.0], "Others":[] })");
    QTest::newRow("kein objekt") << QByteArray(R"(Text,"mit"[Zeichen])") << QByteArray(R"(Text,"mit"[Zeichen])");
}

void tst_kompakte_zeilen::zeile_in_lese_form()
{
    QFETCH(QByteArray, kompakt);
    QFETCH(QByteArray, spiel_layout);
    const QString erwartet = ohne_anfuehrungszeichen(spiel_layout);
    QCOMPARE(gf::in_lese_form(QString::fromUtf8(kompakt)), erwartet);
    QCOMPARE(gf::in_lese_form(QString::fromUtf8(spiel_layout)), erwartet);
    // Written behind text already held, as the splitter does for text outside an event.
    QString ziel = QStringLiteral("vorher");
    gf::in_lese_form_anhaengen(ziel, QString::fromUtf8(kompakt));
    QCOMPARE(ziel, QStringLiteral("vorher") + erwartet);
}

void tst_kompakte_zeilen::dateien_im_spiel_layout_bleiben_unveraendert()
{
    KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
    const QStringList namen = QDir(journal_ordner()).entryList({QStringLiteral("Journal*.log")}, QDir::Files);
    int dateien = 0;
    for (const QString& name : namen) {
        if (k_kompakte_dateien.contains(name))
            continue;
        const QByteArray inhalt = datei_inhalt(name);
        QVERIFY2(inhalt.startsWith("{ \"timestamp\""), qPrintable(name));
        ++dateien;
        for (QByteArray zeile : inhalt.split('\n')) {
            if (zeile.endsWith('\r'))
                zeile.chop(1);
            const QString text = QString::fromUtf8(zeile);
            const QString ist = gf::in_lese_form(text);
            if (ist != ohne_anfuehrungszeichen(zeile))
                QFAIL(qPrintable(name + QStringLiteral(": ") + text));
        }
    }
    QVERIFY(dateien >= 20);
}

void tst_kompakte_zeilen::kompakte_dateien_wie_im_spiel_layout_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : k_kompakte_dateien)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_kompakte_zeilen::kompakte_dateien_wie_im_spiel_layout()
{
    QFETCH(QString, name);
    KORVANE_ECHTE_DATEN(journal_ordner(), name);
    const QByteArray inhalt = datei_inhalt(name);
    QVERIFY2(inhalt.startsWith("{\"timestamp\""), qPrintable(name));
    const QByteArray im_spiel_layout = jede_zeile(inhalt, ins_spiel_layout);
    QVERIFY(im_spiel_layout.startsWith("{ \"timestamp\""));

    // Every event the same, value for value: the dispatcher cannot tell the two apart.
    QCOMPARE(Datei_ein_und_ausgabe::journal_events_aus_text(inhalt),
             Datei_ein_und_ausgabe::journal_events_aus_text(im_spiel_layout));

    // These files finish no mission, so today their tick results are empty alike; they hold
    // vouchers, trade and exploration sales, which count here once they are booked.
    const buchung aus_kompakt = gebucht(inhalt, name);
    const buchung aus_spiel_layout = gebucht(im_spiel_layout, name);
    QCOMPARE(aus_kompakt.fehler, aus_spiel_layout.fehler);
    QCOMPARE(aus_kompakt.zeilen, aus_spiel_layout.zeilen);
}

void tst_kompakte_zeilen::kompakte_missionsbuchung_wie_von_hand_geprueft()
{
    // The six compact files hold no finished mission; this file's bookings were checked by hand
    // (tests/data/tick_buchung_2023-04-17.tsv), so its compact form must give them as well.
    const QString name = QStringLiteral("Journal.2023-04-17T170538.01.log");
    KORVANE_ECHTE_DATEN(journal_ordner(), name);
    const QByteArray kompakte_datei = jede_zeile(datei_inhalt(name), kompakt);
    QVERIFY(kompakte_datei.contains(R"({"timestamp":"2023-04-17T16:24:42Z","event":"MissionCompleted","Faction":"Fatal Shadows",)"));

    const buchung b = gebucht(kompakte_datei, name, testdaten_ordner() + QStringLiteral("ticks_2023-04-17.txt"));
    // The file's combat-bond hand-in names no faction; that is said, as in the game's layout.
    QCOMPARE(b.fehler, QStringList{QStringLiteral(
                           "Abgabe CB: Fraktion fehlt im Logfile oder nicht erkannt und konnte interne CB nicht löschen")});
    // Two courier missions for Fatal Shadows, "++" each, in the period from 16:00 to 17:30.
    QVERIFY(b.zeilen.contains(QStringLiteral("20230417160000\t20230417173000\tIah Bulu\tFatal Shadows\t4\t0\t0\t0\t0\t0\t")));

    QFile f(testdaten_ordner() + QStringLiteral("tick_buchung_2023-04-17.tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(b.zeilen, QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts));
}

QTEST_GUILESS_MAIN(tst_kompakte_zeilen)
#include "tst_kompakte_zeilen.moc"
