#include "journal/journal_dateien.h"
#include "journal/gemeldete_zeilen.h"
#include "core/aenderungs_meldungen.h"

#include "core/ed_cmdr.h"
#include "core/grund_funktionen_ereignis.h"
#include "journal_test_hilfe.h"
#include "support/rohr_wache.h"
#include "core/protokoll.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QtTest>

#include <memory>
#include <vector>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_neu = QStringLiteral("Journal.2023-04-22T122232.01.log");  // 2 events, LF
const QString k_neu2 = QStringLiteral("Journal.2023-04-22T123523.01.log"); // 2 events, LF
const QString k_alt = QStringLiteral("Journal.220904170833.01.log");       // 4 events, last one unterminated

QByteArray zeile(const QString& event, const QString& rest = {})
{
    return QStringLiteral("{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"event\":\"%1\"%2 }\r\n").arg(event, rest).toUtf8();
}

void anhaengen(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::Append));
    f.write(text);
}

// The split as the whole text decoded at once, cut at LF, each line trimmed, tested and brought
// into the read form gives it: the reader's one pass over bytes must give exactly this.
QStringList events_ueber_den_ganzen_text(const QByteArray& inhalt, qsizetype laenge)
{
    QString text = QString::fromUtf8(inhalt.constData(), laenge);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList events{QString()};
    for (QStringView z : QStringView(text).tokenize(u'\n')) {
        if (z.endsWith(u'\r'))
            z.chop(1);
        if (z.trimmed().isEmpty())
            continue;
        if (gf::ist_event_zeile(z))
            events.append(gf::in_lese_form(gf::event_zeile_normalform(z)));
        else
            gf::in_lese_form_anhaengen(events.back(), z);
    }
    return events;
}

std::shared_ptr<cl_datei> geladen(const QString& name)
{
    const qint64 i = dea::suche_geladenen_datei_index(name);
    return i >= 0 ? gf::geladene_dateien[i] : nullptr;
}

}

// Listing journal files by the date in their names, loading them into event lines, and the
// per-file progress records.
class tst_journal_dateien : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    void datums_schluessel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<qint64>("datum");
        QTest::addColumn<qint64>("datei_datum");
        QTest::newRow("neue Form") << "Journal.2024-03-05T101500.01.log" << "240305101500" << 240305LL << 240305LL;
        QTest::newRow("zweiter Teil") << "Journal.2024-03-05T101500.02.log" << "240305101500" << 240305LL << 240305LL;
        QTest::newRow("alte Form") << "Journal.220315093000.01.log" << "220315093000" << 220315LL << 220315LL;
        QTest::newRow("Statusdatei") << "Status.json" << "json" << 0LL << 0LL;
        QTest::newRow("ohne Punkt") << "Journal" << "" << 0LL << 0LL;
    }
    void datums_schluessel()
    {
        QFETCH(QString, name);
        QFETCH(QString, schluessel);
        QFETCH(qint64, datum);
        QFETCH(qint64, datei_datum);
        QCOMPARE(dea::journal_datums_schluessel(name), schluessel);
        QCOMPARE(dea::datum_aus_schluessel(dea::journal_datums_schluessel(name)), datum);
        QCOMPARE(dea::datei_datum_aus_name(name), datei_datum);
    }

    void reihenfolge_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("a_vor_b");
        QTest::newRow("frueherer tag") << "Journal.2024-03-05T101500.01.log" << "Journal.2024-03-06T090000.01.log" << true;
        QTest::newRow("spaeterer tag") << "Journal.2024-03-06T090000.01.log" << "Journal.2024-03-05T101500.01.log" << false;
        QTest::newRow("teile einer sitzung") << "Journal.2024-03-05T101500.01.log" << "Journal.2024-03-05T101500.02.log"
                                            << true;
        QTest::newRow("zweiter teil nach erstem") << "Journal.2024-03-05T101500.02.log"
                                                 << "Journal.2024-03-05T101500.01.log" << false;
        QTest::newRow("alte vor neuer form") << "Journal.221128093000.01.log" << "Journal.2022-11-29T101500.01.log" << true;
        QTest::newRow("nach schluessel, nicht nach name") << "Journal.2024-03-05T101500.01.log"
                                                         << "Journal.220101000000.01.log" << false;
        QTest::newRow("streng: nicht vor sich selbst") << "Journal.2024-03-05T101500.01.log"
                                                      << "Journal.2024-03-05T101500.01.log" << false;
    }
    void reihenfolge()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, a_vor_b);
        QCOMPARE(dea::journal_datei_vor(a, b), a_vor_b);
    }

    void auflistung_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("namen");
        const QStringList tag = {"Journal.2023-04-22T122232.01.log", "Journal.2023-04-22T123000.01.txt",
                                 "JournalAlpha.2023-04-22T123100.01.log", "Journal.2023-04-22T123523.01.log"};
        QTest::newRow("ein Tag") << "230422" << "230422" << tag;
        QTest::newRow("vertauscht") << "230423" << "230421" << tag;
        // An empty upper bound runs the period from 0.
        // Within a period nothing but the date is tested: a name without a date counts as 0.
        QTest::newRow("bis leer") << "220904" << "" << QStringList{"Journal.200920073149.01.log",
                                                                   "Journal.220904170833.01.log", "Cargo.json"};
        // Without a period: ".log" files whose name holds no "Alpha", every date.
        QTest::newRow("alle") << "" << "" << QStringList{"Journal.200920073149.01.log", "Journal.220904170833.01.log",
                                                         "Journal.2023-04-22T122232.01.log",
                                                         "Journal.2023-04-22T123523.01.log"};
    }
    void auflistung()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, namen);
        // A folder whose own path holds "Alpha" still lists its files: the name decides.
        TestOrdner o;
        const QString ordner = QStringLiteral("Alpha.logs/");
        KORVANE_ECHTE_DATEN(journal_ordner(), k_neu, k_neu2, k_alt, "Journal.200920073149.01.log");
        KORVANE_ECHTE_DATEN(json_ordner(), "Cargo.json");
        for (const QString& n : {k_neu, k_neu2, k_alt, QStringLiteral("Journal.200920073149.01.log")})
            o.kopiere_hinein(journal_ordner() + n, ordner + n);
        o.kopiere_hinein(journal_ordner() + k_neu, ordner + "Journal.2023-04-22T123000.01.txt");
        o.kopiere_hinein(journal_ordner() + k_neu, ordner + "JournalAlpha.2023-04-22T123100.01.log");
        o.kopiere_hinein(json_ordner() + "Cargo.json", ordner + "Cargo.json");
        dea::e_gamefolder_pfad = o.datei(ordner);

        QStringList pfade{QStringLiteral("alt")};
        dea::Lade_Files(von, bis, pfade);
        QStringList gefunden;
        for (const QString& p : pfade)
            gefunden << QFileInfo(p).fileName();
        QCOMPARE(gefunden, namen);
    }

    // The game names a journal by the local time it began; after the clock went back (the
    // repeated hour at the end of summer time, a flight to another time zone) a new journal's
    // name sorts before older ones. Files are listed and loaded in the order they were begun: by
    // their first event (the header), a file without one by the stamp of its name, files begun in
    // the same second by their names. `namen` in that order; the files are written the other way
    // round, so neither the folder's order nor the files' times can give it.
    void reihenfolge_des_beginns_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QByteArrayList>("inhalte");
        QTest::addColumn<QString>("neueste"); // empty: the last of `namen`
        const auto kopf = [](const char* zeit) {
            return QByteArray("{ \"timestamp\":\"") + zeit + "\", \"event\":\"Fileheader\", \"part\":1 }\r\n"
                   + "{ \"timestamp\":\"" + zeit + "\", \"event\":\"Music\" }\r\n";
        };
        QTest::newRow("Uhr in der Nacht zurückgestellt")
            << "231029" << "231029"
            << QStringList{"Journal.2023-10-29T023000.01.log", "Journal.2023-10-29T021500.01.log",
                           "Journal.2023-10-29T024500.01.log"}
            << QByteArrayList{kopf("2023-10-29T00:30:00Z"), kopf("2023-10-29T01:15:00Z"), kopf("2023-10-29T01:45:00Z")}
            << QString();
        QTest::newRow("über Mitternacht zurück, alte Form des Namens")
            << "221028" << "221029"
            << QStringList{"Journal.221029001000.01.log", "Journal.2022-10-28T190000.01.log"}
            << QByteArrayList{kopf("2022-10-28T23:10:00Z"), kopf("2022-10-29T00:00:00Z")} << QString();
        QTest::newRow("Teile in derselben Sekunde nach dem Namen")
            << "231029" << "231029" << QStringList{"Journal.2023-10-29T100000.01.log", "Journal.2023-10-29T100000.02.log"}
            << QByteArrayList{kopf("2023-10-29T09:00:00Z"), kopf("2023-10-29T09:00:00Z")} << QString();
        // The header the way the game may write it: compact, after a blank line, longer than
        // the first bytes read.
        QTest::newRow("kompakt, Leerzeile davor, langer Kopf")
            << "231029" << "231029"
            << QStringList{"Journal.2023-10-29T070000.01.log", "Journal.2023-10-29T060000.01.log"}
            << QByteArrayList{"\r\n{\"timestamp\":\"2023-10-29T05:00:00Z\",\"event\":\"Fileheader\"}\n",
                              "{ \"timestamp\":\"2023-10-29T06:00:00Z\", \"event\":\"Fileheader\", \"build\":\""
                                  + QByteArray(5000, 'x') + "\" }\r\n"}
            << QString();
        // A file that holds no event yet stands where its name puts it, days apart from the
        // others whatever the computer's time zone. The newest journal is looked for among those
        // named on the newest name's day and the day before: no clock goes back further.
        QTest::newRow("ohne Event nach dem Namen")
            << "231027" << "231031"
            << QStringList{"Journal.2023-10-31T080000.01.log", "Journal.2023-10-29T120000.01.log",
                           "Journal.2023-10-27T080000.01.log"}
            << QByteArrayList{kopf("2023-10-26T08:00:00Z"), "kein Event\r\n", kopf("2023-11-01T08:00:00Z")}
            << QStringLiteral("Journal.2023-10-31T080000.01.log");
    }
    void reihenfolge_des_beginns()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, namen);
        QFETCH(QByteArrayList, inhalte);
        QFETCH(QString, neueste);
        TestOrdner o;
        for (qsizetype i = namen.size() - 1; i >= 0; --i)
            o.schreibe(namen.at(i), inhalte.at(i));
        dea::e_gamefolder_pfad = o.pfad();

        // The listing of the rebuild and the first start.
        QStringList pfade;
        dea::Lade_Files(von, bis, pfade);
        QStringList gelistet;
        for (const QString& p : std::as_const(pfade))
            gelistet.append(QFileInfo(p).fileName());
        QCOMPARE(gelistet, namen);
        // The records of the start-up read-in and the recompute, loaded in one pass and day by
        // day; the newest journal is the one begun last.
        dea::Lade_Files1(von, bis);
        QStringList geladen;
        for (const auto& d : std::as_const(gf::geladene_dateien))
            geladen.append(d->e_datei_name);
        QCOMPARE(geladen, namen);
        gf::geladene_dateien.clear();
        const QDate erster = QDate::fromString(QStringLiteral("20") + std::min(von, bis), QStringLiteral("yyyyMMdd"));
        const QDate letzter = QDate::fromString(QStringLiteral("20") + std::max(von, bis), QStringLiteral("yyyyMMdd"));
        for (QDate tag = erster; tag <= letzter; tag = tag.addDays(1))
            dea::Lade_Files1(tag.toString(QStringLiteral("yyMMdd")), tag.toString(QStringLiteral("yyMMdd")));
        geladen.clear();
        for (const auto& d : std::as_const(gf::geladene_dateien))
            geladen.append(d->e_datei_name);
        QCOMPARE(geladen, namen);
        QCOMPARE(dea::neueste_journal_datei(), neueste.isEmpty() ? namen.back() : neueste);
    }

    // One look at the folder for a step of a job that lists it several times: the step's
    // listings take what the first of them found. After the step, in another folder, and after
    // the journal dialog (the user may put a drive back while it asks), they look anew.
    void ein_blick_in_den_ordner()
    {
        AufzeichnendeDienste plattform;
        const auto kopf = [](const char* zeit) {
            return QByteArray("{ \"timestamp\":\"") + zeit + "\", \"event\":\"Fileheader\" }\r\n";
        };
        const QString a = QStringLiteral("Journal.2024-01-10T100000.01.log");
        const QString b = QStringLiteral("Journal.2024-01-11T100000.01.log");
        const QString c = QStringLiteral("Journal.2024-01-12T100000.01.log");
        const QString d = QStringLiteral("Journal.2024-01-13T100000.01.log");
        TestOrdner o, anderer;
        o.schreibe(a, kopf("2024-01-10T09:00:00Z"));
        anderer.schreibe(d, kopf("2024-01-13T09:00:00Z"));
        dea::e_gamefolder_pfad = o.pfad();
        {
            const dea::ordner_blick blick;
            QCOMPARE(dea::neueste_journal_datei(), a);
            o.schreibe(b, kopf("2024-01-11T09:00:00Z"));
            QCOMPARE(dea::neueste_journal_datei(), a);
            QCOMPARE(dea::journal_namen_zum_laden(QStringLiteral("240110"), QStringLiteral("240111")), QStringList{a});
            dea::e_gamefolder_pfad = anderer.pfad();
            QCOMPARE(dea::neueste_journal_datei(), d);
            dea::e_gamefolder_pfad = o.pfad();
            QCOMPARE(dea::neueste_journal_datei(), b);
            o.schreibe(c, kopf("2024-01-12T09:00:00Z"));
            plattform.antworte(QStringLiteral("warn_dialog"), int(plattform_dienste::k_schliessen_ohne_knopf));
            QVERIFY(!dea::journal_ordner_dialog());
            QCOMPARE(dea::journal_namen_zum_laden(QStringLiteral("240110"), QStringLiteral("240112")), (QStringList{a, b, c}));
            o.schreibe(d, kopf("2024-01-13T09:00:00Z"));
        }
        QCOMPARE(dea::neueste_journal_datei(), d);
        QCOMPARE(dea::journal_namen_zum_laden(QStringLiteral("240110"), QStringLiteral("240113")), (QStringList{a, b, c, d}));
    }

    // A pipe in the journal folder, named like a journal, is listed without being opened: opened,
    // it would hold the listing until something wrote into it.
    void rohr_im_ordner_haelt_die_auflistung_nicht_auf()
    {
        TestOrdner o;
        o.schreibe(QStringLiteral("Journal.2024-01-10T100000.01.log"),
                   "{ \"timestamp\":\"2024-01-10T09:00:00Z\", \"event\":\"Fileheader\" }\r\n");
        // A listing that opened the pipe would wait there for a writer: the watch lets it go.
        const RohrWache rohr(o.datei(QStringLiteral("Journal.2024-01-11T100000.01.log")));
        QVERIFY(rohr.ok());
        dea::e_gamefolder_pfad = o.pfad();
        QStringList pfade;
        dea::Lade_Files(QString(), QString(), pfade);
        QVERIFY2(rohr.geoeffnet() == 0, "Die Auflistung öffnet das Rohr");
        QStringList namen;
        for (const QString& p : std::as_const(pfade))
            namen.append(QFileInfo(p).fileName());
        QCOMPARE(namen, (QStringList{QStringLiteral("Journal.2024-01-10T100000.01.log"),
                                     QStringLiteral("Journal.2024-01-11T100000.01.log")}));
    }

    // A file is named by the moment its session began: the one begun the evening before the
    // first day whose events go on past midnight is found, whatever the length of its lines.
    void ueber_die_grenze_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("gefunden");
        const auto ereignis = [](const char* zeit, const QByteArray& rest = {}) {
            return QByteArray("{ \"timestamp\":\"") + zeit + "\", \"event\":\"Music\"" + rest + " }\r\n";
        };
        const QByteArray lang = ", \"Text\":\"" + QByteArray(20000, 'x') + "\"";
        const QString abend = QStringLiteral("Journal.2023-04-15T210000.01.log");
        QTest::newRow("über Mitternacht") << abend
                                          << ereignis("2023-04-15T21:00:00Z") + ereignis("2023-04-16T00:30:00Z") << true;
        QTest::newRow("genau Mitternacht") << abend << ereignis("2023-04-15T21:00:00Z") + ereignis("2023-04-16T00:00:00Z")
                                           << true;
        QTest::newRow("vor Mitternacht zu Ende") << abend
                                                 << ereignis("2023-04-15T21:00:00Z") + ereignis("2023-04-15T23:59:59Z")
                                                 << false;
        // Only the end of a long file is read, unless its last line is longer than that end.
        QTest::newRow("lange Datei") << abend
                                     << ereignis("2023-04-15T21:00:00Z", lang) + ereignis("2023-04-16T00:30:00Z") << true;
        QTest::newRow("lange letzte Zeile") << abend
                                            << ereignis("2023-04-15T21:00:00Z") + ereignis("2023-04-16T00:30:00Z", lang)
                                            << true;
        QTest::newRow("lange Datei vor Mitternacht zu Ende")
            << abend << ereignis("2023-04-16T00:30:00Z", lang).replace("2023-04-16", "2023-04-15") + ereignis("2023-04-15T23:00:00Z")
            << false;
        // A file of the first day is read with that day.
        QTest::newRow("am ersten Tag begonnen") << QStringLiteral("Journal.2023-04-16T010000.01.log")
                                                << ereignis("2023-04-16T01:00:00Z") << false;
        QTest::newRow("ohne Event") << abend << QByteArray("kein Event\r\n") << false;
        // Begun before the evening before: older than every period a first start reads, and no
        // more read by the recompute, however far its events reach.
        QTest::newRow("zwei Tage davor begonnen") << QStringLiteral("Journal.2023-04-14T210000.01.log")
                                                  << ereignis("2023-04-14T21:00:00Z") + ereignis("2023-04-16T00:30:00Z")
                                                  << false;
    }
    void ueber_die_grenze()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, gefunden);
        TestOrdner o;
        o.schreibe(name, inhalt);
        dea::e_gamefolder_pfad = o.pfad();
        QCOMPARE(dea::journal_dateien_ueber_grenze(QStringLiteral("230416"), 20230416000000),
                 gefunden ? QStringList{name} : QStringList{});
        // Without a mark no file reaches past it.
        QCOMPARE(dea::journal_dateien_ueber_grenze(QStringLiteral("230416"), 0), QStringList{});
    }

    void fehlender_ordner_laesst_liste_und_meldet()
    {
        AufzeichnendeDienste plattform;
        dea::e_gamefolder_pfad = QStringLiteral("/gibt/es/nicht/");
        QStringList pfade{QStringLiteral("bleibt")};
        dea::Lade_Files(QStringLiteral("230101"), QStringLiteral("230101"), pfade);
        QCOMPARE(pfade, QStringList{QStringLiteral("bleibt")});
        QCOMPARE(plattform.texte(QStringLiteral("meldung")), QStringList{QStringLiteral("keinen Spielstandordner gefunden")});
        // Loading brings the journal dialog; its first button asks for a first start.
        plattform.antworte(QStringLiteral("warn_dialog"), 0);
        dea::Lade_Files1(QStringLiteral("230101"), QStringLiteral("230101"));
        QCOMPARE(plattform.anzahl(QStringLiteral("warn_dialog")), 1);
        QVERIFY(zvf::flag_erster_start);
    }

    // The journal dialog of a load without the journal folder (a drive that dropped): Escape or
    // the close box (no cancel button is shown) change nothing; "1. Start initialisieren" asks
    // for a first start; "Programm beenden" ends the program as a quit does, once the load has
    // returned: with the data saved ("FLS:" of the loaded journal included) or, where the main
    // window takes the notice, through the main window's own quit.
    void journal_dialog_antworten_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("fenster_beendet");
        QTest::addColumn<bool>("erster_start");
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<int>("notiz");
        QTest::newRow("geschlossen") << int(plattform_dienste::k_schliessen_ohne_knopf) << false << false << false << 0;
        QTest::newRow("1. Start initialisieren") << 0 << false << true << false << 0;
        QTest::newRow("Programm beenden") << 1 << false << false << true << 0;
        QTest::newRow("Programm beenden über das Hauptfenster") << 1 << true << false << false << 1;
    }
    void journal_dialog_antworten()
    {
        QFETCH(int, antwort);
        QFETCH(bool, fenster_beendet);
        QFETCH(bool, erster_start);
        QFETCH(bool, gespeichert);
        QFETCH(int, notiz);
        AufzeichnendeDienste plattform;
        TestOrdner o;
        o.schreibe(QStringLiteral("journale/") + k_neu, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("Music")));
        dea::e_gamefolder_pfad = o.pfad() + QStringLiteral("journale/");
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), 1);
        dea::daten_pfad = o.datei(QStringLiteral("daten/VYK_Daten.txt"));
        dea::sternen_systeme_pfad = o.datei(QStringLiteral("daten/VYK_Sternensysteme.txt"));
        dea::e_routen_pfad = o.datei(QStringLiteral("daten/VYK_Routen.txt"));
        dea::allgemeiner_daten_pfad = o.datei(QStringLiteral("daten/VYK_Allgemein.txt"));
        zvf::flag_alle_daten_speichern = true;
        QObject fenster;
        int beenden_ueber_fenster = 0;
        if (fenster_beendet)
            connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::programm_ende_angefordert, &fenster,
                    [&] { ++beenden_ueber_fenster; });

        QVERIFY(QDir().rename(o.pfad() + QStringLiteral("journale"), o.pfad() + QStringLiteral("weg")));
        plattform.antworte(QStringLiteral("warn_dialog"), antwort);
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(plattform.anzahl(QStringLiteral("warn_dialog")), 1);
        const auto frage = plattform.aufrufe_von(QStringLiteral("warn_dialog")).front().argumente;
        QCOMPARE(frage.at(0).toString(), QStringLiteral("Möchtest Du das Programm weiter benutzen, muss ein 1. Start durchgeführt werden"));
        QCOMPARE(frage.at(2).toStringList().size(), 2);
        QCOMPARE(frage.at(3).toInt(), int(plattform_dienste::k_schliessen_ohne_knopf));
        // Nothing ends inside the load.
        QCOMPARE(plattform.anzahl(QStringLiteral("anwendung_beenden")), 0);
        QVERIFY(!QFileInfo::exists(dea::daten_pfad));
        QCoreApplication::processEvents();

        QCOMPARE(zvf::flag_erster_start, erster_start);
        QCOMPARE(beenden_ueber_fenster, notiz);
        QCOMPARE(plattform.anzahl(QStringLiteral("anwendung_beenden")), gespeichert ? 1 : 0);
        QCOMPARE(QFileInfo::exists(dea::daten_pfad), gespeichert);
        QCOMPARE(gf::geladene_dateien.size(), 1);
        if (gespeichert) {
            QFile f(dea::daten_pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains(("FLS:" + k_neu).toUtf8()));
        }
        zvf::flag_erster_start = false;
        zvf::flag_alle_daten_speichern = false;
    }

    void laden_beider_namensformen()
    {
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        QSignalSpy letztes_event(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::letztes_event);
        KORVANE_ECHTE_DATEN(journal_ordner(), k_neu, k_neu2, k_alt);
        TestOrdner o;
        o.kopiere_hinein(journal_ordner() + k_neu2);
        o.kopiere_hinein(journal_ordner() + k_alt);
        o.kopiere_hinein(journal_ordner() + k_neu);
        o.kopiere_hinein(journal_ordner() + k_neu, "Journal.2023-04-22T123000.01.txt");
        o.schreibe(QStringLiteral("Journal.2023-04-22T124000.01.log"), {});
        // An older stamp from the time the newer form came is no game journal.
        o.kopiere_hinein(journal_ordner() + k_alt, "Journal.221129095900.01.log");
        dea::e_gamefolder_pfad = o.pfad();

        dea::Lade_Files1(QStringLiteral("220101"), QStringLiteral("231231"));
        QStringList namen;
        for (const auto& d : gf::geladene_dateien)
            namen << d->e_datei_name;
        QCOMPARE(namen, (QStringList{k_alt, k_neu, k_neu2}));

        const auto alt = geladen(k_alt);
        // Only the newest file keeps its lines from loading; the others are counted, and read
        // again when their turn to be evaluated comes.
        QVERIFY(alt->zeilen_freigegeben());
        QCOMPARE(alt->event_anzahl(), 5);
        QCOMPARE(alt->e_letztes_event, QStringLiteral("{ timestamp:2022-09-04T15:12:30Z, event:Shutdown }"));
        QVERIFY(dea::zeilen_laden(*alt));
        // Element 0 is what precedes the first event; the last line has no line end but is a
        // whole event, so it counts. The file is written compact; its events are kept in the
        // game's layout.
        QCOMPARE(alt->events.size(), 5);
        QCOMPARE(alt->events[0], QString());
        QVERIFY(alt->events[1].startsWith(QStringLiteral("{ timestamp:2022-09-04T15:08:33Z, event:Fileheader")));
        QCOMPARE(alt->events[4], QStringLiteral("{ timestamp:2022-09-04T15:12:30Z, event:Shutdown }"));
        QCOMPARE(alt->m_datei_datum, 220904);
        QCOMPARE(alt->m_letzte_zeile, -1);
        QCOMPARE(alt->m_letzte_datei_laenge, QFileInfo(o.datei(k_alt)).size());
        const auto neu = geladen(k_neu);
        QCOMPARE(neu->event_anzahl(), 3);
        QVERIFY(dea::zeilen_laden(*neu));
        QCOMPARE(neu->events.size(), 3);
        QVERIFY(!neu->events[1].contains(u'"') && !neu->events[1].contains(u'\n'));
        QVERIFY(neu->events[2].startsWith(QStringLiteral("{ timestamp:2023-04-22T11:34:16Z, event:Shutdown")));
        // The status strip names the files read and ends with the newest event.
        QVERIFY(korvane_test::texte(statuszeile).contains(QStringLiteral("Lade Datei: ") + k_neu));
        QVERIFY(!letztes_event.isEmpty());
        QCOMPARE(letztes_event.last().value(0).toString(),
                 QStringLiteral("Shutdown"));
        QCOMPARE(dea::suche_geladenen_datei_index(k_neu.toLower()), dea::suche_geladenen_datei_index(k_neu));
        QCOMPARE(dea::suche_geladenen_datei_index(QStringLiteral("fehlt.log")), -1);
    }

    void nur_geaenderte_dateien_werden_neu_gelesen()
    {
        TestOrdner o;
        const QString pfad = o.schreibe(k_neu, zeile("Fileheader") + zeile("Music"));
        dea::e_gamefolder_pfad = o.pfad();
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        auto d = geladen(k_neu);
        QVERIFY(d);
        QCOMPARE(d->events.size(), 3);
        d->m_letzte_zeile = 2;
        d->e_cmdr = QStringLiteral("Jameson");

        // Same length, other content: not read again.
        o.schreibe(k_neu, zeile("Fileheader") + zeile("Xusic"));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QVERIFY(d->events[2].contains(QStringLiteral("event:Music")));

        // Grown: the new events stand behind the old ones at the same places; progress and
        // commander stay.
        o.schreibe(k_neu, zeile("Fileheader") + zeile("Music") + zeile("Docked", ", \"StationName\":\"Jameson Memorial\""));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(d->events.size(), 4);
        QVERIFY(d->events[2].contains(QStringLiteral("event:Music")));
        QCOMPARE(d->events[3], QStringLiteral("{ timestamp:2023-04-22T12:00:00Z, event:Docked, StationName:Jameson Memorial }"));
        QCOMPARE(d->m_letzte_zeile, 2);
        QCOMPARE(d->e_cmdr, QStringLiteral("Jameson"));
        QCOMPARE(d->m_letzte_datei_laenge, QFileInfo(pfad).size());
    }

    // A record is known by its file's name, letter case ignored: the first record of that name
    // takes what the file gained, wherever it stands and however many files the load reads.
    void satz_in_anderer_schreibung_wird_weitergelesen_data()
    {
        QTest::addColumn<QStringList>("saetze");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("klein") << QStringList{k_neu2, k_neu.toLower()} << 1;
        QTest::newRow("gross vor klein") << QStringList{k_neu.toUpper(), k_neu2, k_neu.toLower()} << 0;
        QTest::newRow("wie die datei") << QStringList{k_neu2, k_neu} << 1;
    }
    void satz_in_anderer_schreibung_wird_weitergelesen()
    {
        QFETCH(QStringList, saetze);
        QFETCH(int, erwartet);
        TestOrdner o;
        o.schreibe(k_neu2, zeile("Fileheader"));
        o.schreibe(k_neu, zeile("Fileheader") + zeile("Music"));
        dea::e_gamefolder_pfad = o.pfad();
        for (const QString& name : saetze) {
            auto d = std::make_shared<cl_datei>();
            d->e_datei_name = name;
            d->m_letzte_datei_laenge = 1;
            gf::geladene_dateien.append(d);
        }
        const auto soll = gf::geladene_dateien.at(erwartet);
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), saetze.size());
        QCOMPARE(soll->m_letzte_datei_laenge, QFileInfo(o.datei(k_neu)).size());
        QCOMPARE(soll->event_anzahl(), 3);
    }

    void halbe_letzte_zeile_wartet_auf_ihr_ende()
    {
        TestOrdner o;
        const QByteArray fertig = zeile("Fileheader") + zeile("Music");
        const QString pfad = o.schreibe(k_neu, fertig);
        anhaengen(pfad, "{ \"timestamp\":\"2023-04-22T12:00:05Z\", \"event\":\"ReceiveText\", \"Message\":\"{ time");
        dea::e_gamefolder_pfad = o.pfad();
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        auto d = geladen(k_neu);
        QCOMPARE(d->events.size(), 3);
        // The bytes read are recorded, so the line's end makes the length differ.
        QCOMPARE(d->m_letzte_datei_laenge, QFileInfo(pfad).size());

        // Its end arrives; a chat text holding "{ timestamp:" stays inside its event.
        anhaengen(pfad, "stamp: hallo\", \"Channel\":\"local\" }\r\n");
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(d->events.size(), 4);
        QCOMPARE(d->events[3], QStringLiteral("{ timestamp:2023-04-22T12:00:05Z, event:ReceiveText, "
                                              "Message:{ timestamp: hallo, Channel:local }"));
        QCOMPARE(d->m_letzte_datei_laenge, QFileInfo(pfad).size());
    }

    void datei_nur_mit_halber_zeile_bekommt_keinen_satz()
    {
        TestOrdner o;
        const QString pfad = o.schreibe(k_neu, "{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"ev");
        dea::e_gamefolder_pfad = o.pfad();
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QVERIFY(gf::geladene_dateien.isEmpty());
        anhaengen(pfad, "ent\":\"Fileheader\" }\r\n");
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(gf::geladene_dateien[0]->events.size(), 2);
    }

    void zeilen_wie_aus_dem_ganzen_text_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("Spielform, CRLF") << QByteArray("{ \"timestamp\":\"2023-04-22T12:00:00Z\", \"event\":\"Music\" }\r\n");
        QTest::newRow("LF, Leerzeilen, Blanks") << QByteArray("\n  { \"timestamp\":\"x\", \"event\":\"A\" }  \n\r\n\t\n");
        QTest::newRow("Tab nach der Klammer") << QByteArray("{\t\"timestamp\":\"x\", \"event\":\"A\" }\n");
        QTest::newRow("kompakt") << QByteArray("{\"timestamp\":\"x\",\"event\":\"A\",\"L\":[1,2]}\n");
        QTest::newRow("Vertikaltab nach der Klammer") << QByteArray("{\v\"timestamp\":\"x\", \"event\":\"A\" }\n");
        QTest::newRow("Umlaute") << QByteArray("{ \"timestamp\":\"x\", \"event\":\"Docked\", \"StationName\":\"M\xc3\xbcller \xe2\x80\x9c" "A\xe2\x80\x9d\" }\n");
        QTest::newRow("BOM") << QByteArray("\xef\xbb\xbf{ \"timestamp\":\"x\", \"event\":\"A\" }\n");
        QTest::newRow("Schluessel anders geschrieben") << QByteArray("{ TimeStamp : x, \"event\":\"A\" }\n{ \"time\":1 }\n");
        QTest::newRow("Text zwischen Events") << QByteArray("Kopf\n{ \"timestamp\":\"x\", \"event\":\"A\" }\nmitten \"drin\"\n{\n");
        QTest::newRow("nur Klammer und Blank") << QByteArray("{ \n{\n");
        QTest::newRow("CR mitten in der Zeile") << QByteArray("{ \"timestamp\":\"x\",\r \"event\":\"A\" }\r\r\n");
        QTest::newRow("ungueltiges UTF-8") << QByteArray("{ \"timestamp\":\"x\", \"event\":\"\xff\xc3\" }\n");
        QTest::newRow("Text hinter dem letzten Event") << QByteArray("{ \"timestamp\":\"x\", \"event\":\"A\" }\n{ \"timestamp\":\"y\", \"event\":\"B\" }\nnach \"B\"\n\xc3\xbc\n");
        QTest::newRow("kein Event, nur Text") << QByteArray("nur Text\nzweite Zeile\n");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("halbe letzte Zeile") << QByteArray("{ \"timestamp\":\"x\", \"event\":\"A\" }\n{ \"timestamp\":\"y\", \"ev");
        QTest::newRow("letzte Zeile ohne Ende, ganz") << QByteArray("{ \"timestamp\":\"x\", \"event\":\"A\" }");
        // Lines are walked sixteen bytes at a time: line ends, quotes and other than ASCII bytes at
        // every place around the block edges, compact and spaced.
        QByteArray laengen;
        QByteArray umlaute;
        QByteArray kompakte;
        QByteArray maskierte;
        for (int k = 0; k < 40; ++k) {
            maskierte += "{\"timestamp\":\"x\",\"event\":\"A\",\"T\":\"" + QByteArray(k, 'a') + "\\\"b\\\\c,[d]\",\"L\":[" + QByteArray(k % 5, '1') + ",{\"N\":\"\"}]}\n";
            laengen += "{ \"timestamp\":\"x\", \"event\":\"" + QByteArray(k, 'A') + "\" }" + (k % 2 ? "\r\n" : "\n");
            umlaute += "{ \"timestamp\":\"x\", \"event\":\"A" + QByteArray(k, 'a') + "\xc3\xbc\" }\n";
            kompakte += "{\"timestamp\":\"x\",\"event\":\"" + QByteArray(k, '"') + "\"}\n" + QByteArray(k % 17, ' ') + "\n";
        }
        QTest::newRow("Zeilen aller Laengen") << laengen;
        QTest::newRow("Umlaut an jeder Stelle") << umlaute;
        QTest::newRow("kompakt, Anfuehrungszeichen und Blankzeilen aller Laengen") << kompakte;
        QTest::newRow("kompakt, maskierte Zeichen an jeder Stelle") << maskierte;
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal*.log");
        for (const QFileInfo& info : QDir(journal_ordner()).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile f(info.absoluteFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(info.fileName())) << f.readAll();
        }
    }
    void zeilen_wie_aus_dem_ganzen_text()
    {
        QFETCH(QByteArray, inhalt);
        const QStringList events = dea::journal_events_aus_text(inhalt);
        // A last line without end that is no whole object is left for the next read.
        const qsizetype laenge = inhalt.endsWith("\"ev") ? inhalt.lastIndexOf('\n') + 1 : inhalt.size();
        QCOMPARE(events, events_ueber_den_ganzen_text(inhalt, laenge));
        for (qsizetype i = 1; i < events.size(); ++i)
            QCOMPARE(events[i].capacity(), events[i].size()); // kept at their exact size
        // A file beyond the loader's bound is only counted: count and last line as split.
        const dea::journal_zusammenfassung z = dea::journal_events_zaehlen(inhalt);
        QCOMPARE(z.anzahl, events.size());
        QCOMPARE(z.letztes, events.back());
    }

    void beendete_datei_gibt_ihre_zeilen_frei()
    {
        TestOrdner o;
        const QString pfad = o.schreibe(k_neu, zeile("Fileheader") + zeile("Music"));
        o.schreibe(k_neu2, zeile("Fileheader") + zeile("Music", ", \"MusicTrack\":\"Space\""));
        dea::e_gamefolder_pfad = o.pfad();
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        auto alt = geladen(k_neu);
        auto neu = geladen(k_neu2);
        QVERIFY(alt && neu);
        // Not the newest: counted only, the evaluation reads the file again when its turn comes.
        QVERIFY(alt->zeilen_freigegeben());
        QCOMPARE(alt->event_anzahl(), 3);
        Event_auswertung::event_auswertung_von_files1();
        QCOMPARE(alt->m_letzte_zeile, 2);
        QCOMPARE(neu->m_letzte_zeile, 2);
        // Evaluated: the older file keeps its record without its text, the newest keeps its lines.
        QVERIFY(alt->events.isEmpty());
        QCOMPARE(alt->event_anzahl(), 3);
        QCOMPARE(alt->e_letztes_event, QStringLiteral("{ timestamp:2023-04-22T12:00:00Z, event:Music }"));
        QCOMPARE(neu->events.size(), 3);
        QVERIFY(dea::aktuelle_dateidaten_ausgeben().contains(k_neu + QStringLiteral("\t") + QString::number(QFileInfo(pfad).size()) + QStringLiteral("\t2\t")));

        // Unchanged, it is not read again.
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QVERIFY(alt->events.isEmpty());

        // Grown, it is read again and its new line evaluated at its place, then let go again.
        anhaengen(pfad, zeile("Docked", ", \"StationName\":\"Jameson Memorial\""));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(alt->event_anzahl(), 4);
        QCOMPARE(alt->m_letzte_zeile, 2);
        Event_auswertung::event_auswertung_von_files1();
        QCOMPARE(alt->m_letzte_zeile, 3);
        QVERIFY(alt->events.isEmpty());
        QCOMPARE(alt->event_anzahl(), 4);
        QCOMPARE(alt->m_letzte_datei_laenge, QFileInfo(pfad).size());
    }

    void text_vor_dem_ersten_event_und_ohne_event()
    {
        const QStringList mit = dea::journal_events_aus_text("Kopf\r\n{ \"timestamp\":\"x\", \"event\":\"A\" }\r\n");
        QCOMPARE(mit, (QStringList{QStringLiteral("Kopf"), QStringLiteral("{ timestamp:x, event:A }")}));
        QCOMPARE(dea::journal_events_aus_text("nur Text\nzweite Zeile\n"), QStringList{QStringLiteral("nur Textzweite Zeile")});
    }

    void unlesbare_dateien_data()
    {
        QTest::addColumn<int>("kaputt");
        QTest::addColumn<bool>("gute_danach");
        QTest::addColumn<int>("dialoge");
        QTest::newRow("sechs") << 6 << false << 1;
        QTest::newRow("fuenf") << 5 << false << 0;
        QTest::newRow("sechs, dann eine lesbare") << 6 << true << 0;
    }
    void unlesbare_dateien()
    {
        QFETCH(int, kaputt);
        QFETCH(bool, gute_danach);
        QFETCH(int, dialoge);
        AufzeichnendeDienste plattform;
        plattform.antworte(QStringLiteral("warn_dialog"), -1);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QSignalSpy statuszeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::status);
        TestOrdner o;
        // Links to nowhere are listed but cannot be opened; begun before the readable one, whose
        // header says 11:22 UTC: an hour before it, named in local time as the game names its
        // journals (in a zone far west of UTC that is the day before).
        const QDateTime beginn = QDateTime(QDate(2023, 4, 22), QTime(10, 22), QTimeZone::utc()).toLocalTime();
        const auto link_name = [&](int i) {
            return QStringLiteral("Journal.%1.01.log").arg(beginn.addSecs(i).toString(QStringLiteral("yyyy-MM-ddTHHmmss")));
        };
        for (int i = 0; i < kaputt; ++i)
            QFile::link(o.datei(QStringLiteral("fehlt")), o.datei(link_name(i)));
        if (gute_danach) {
            KORVANE_ECHTE_DATEN(journal_ordner(), k_neu);
            o.kopiere_hinein(journal_ordner() + k_neu);
        }
        dea::e_gamefolder_pfad = o.pfad();
        dea::Lade_Files1(beginn.toString(QStringLiteral("yyMMdd")), QStringLiteral("230422"));
        QCOMPARE(plattform.anzahl(QStringLiteral("warn_dialog")), dialoge);
        const QStringList fehler = korvane_test::texte(fehlerzeile);
        QCOMPARE(fehler.size(), kaputt);
        QCOMPARE(fehler.value(0), QStringLiteral("Datei nicht gefunden: ") + o.datei(link_name(0)));
        QCOMPARE(gf::geladene_dateien.size(), gute_danach ? 1 : 0);
        QVERIFY(!zvf::flag_erster_start);
    }

    // A link to nothing named like a journal stays in the folder's listing: the reading that
    // comes back to the folder every 10 seconds tells it once, on the error line and in the log,
    // not at every pass, nor once the link is gone.
    void verknuepfung_ohne_ziel_einmal_gemeldet()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), k_neu);
        AufzeichnendeDienste plattform;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o;
        TestOrdner log_ordner;
        QVERIFY(Protokoll::einrichten(log_ordner.pfad()));
        auto zu = qScopeGuard([] { Protokoll::beenden(); });
        const QString link = o.datei(QStringLiteral("Journal.2023-04-22T100000.01.log"));
        QVERIFY(QFile::link(o.datei(QStringLiteral("fehlt")), link));
        o.kopiere_hinein(journal_ordner() + k_neu);
        dea::e_gamefolder_pfad = o.pfad();
        for (int lauf = 0; lauf < 3; ++lauf)
            dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QVERIFY(QFile::remove(link));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        const QString text = QStringLiteral("Datei nicht gefunden: ") + link;
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList{text});
        QCOMPARE(gf::geladene_dateien.size(), 1);
        Protokoll::beenden();
        QFile log(log_ordner.datei(QStringLiteral("Korvane.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(log.readAll());
        QVERIFY2(inhalt.count(text) == 1, qPrintable(inhalt));
    }

    // Entries named like journals that are no files: pipes, devices, folders, links to a folder.
    // More of them than the read errors that make the folder count as unusable: the read-in
    // passes each over with a line in the log, opens none, puts nothing on the error line and
    // asks nothing, and loads the journal beside them.
    void keine_dateien_werden_uebergangen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("Rohr") << QStringLiteral("rohr");
        QTest::newRow("Gerät") << QStringLiteral("geraet");
        QTest::newRow("Ordner") << QStringLiteral("ordner");
        QTest::newRow("Verknüpfung auf einen Ordner") << QStringLiteral("ordner_verknuepfung");
    }
    void keine_dateien_werden_uebergangen()
    {
        QFETCH(QString, art);
        KORVANE_ECHTE_DATEN(journal_ordner(), k_neu);
        AufzeichnendeDienste plattform;
        plattform.antworte(QStringLiteral("warn_dialog"), -1);
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner o, anderer;
        std::vector<std::unique_ptr<RohrWache>> rohre;
        constexpr int k_anzahl = 6;
        QStringList namen;
        for (int i = 0; i < k_anzahl; ++i) {
            // Of both letter cases: they are told in the order of their names, letter case aside.
            const QString name = QStringLiteral("%1ournal.2023-04-22T10000%2.01.log").arg(QChar(i % 2 ? u'j' : u'J')).arg(i);
            namen.append(name);
            const QString pfad = o.datei(name);
            if (art == u"rohr") {
                rohre.push_back(std::make_unique<RohrWache>(pfad));
                QVERIFY(rohre.back()->ok());
            } else if (art == u"geraet") {
                QVERIFY(QFile::link(QStringLiteral("/dev/null"), pfad));
            } else if (art == u"ordner") {
                QVERIFY(QDir().mkpath(pfad));
            } else {
                QVERIFY(QFile::link(anderer.pfad(), pfad));
            }
        }
        o.kopiere_hinein(journal_ordner() + k_neu);
        dea::e_gamefolder_pfad = o.pfad();
        static QStringList protokoll;
        protokoll.clear();
        const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtWarningMsg && text.startsWith(QStringLiteral("Übergangen")))
                protokoll.append(text);
        });
        const auto danach = qScopeGuard([vorher] { qInstallMessageHandler(vorher); });
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(gf::geladene_dateien.front()->e_datei_name, k_neu);
        QCOMPARE(korvane_test::texte(fehlerzeile), QStringList());
        QCOMPARE(plattform.anzahl(QStringLiteral("warn_dialog")), 0);
        for (const auto& rohr : rohre)
            QCOMPARE(rohr->geoeffnet(), 0);
        QCOMPARE(protokoll.size(), k_anzahl);
        for (qsizetype i = 0; i < namen.size(); ++i)
            QVERIFY2(protokoll.at(i).endsWith(namen.at(i)), qPrintable(protokoll.join(u'\n')));
        // Looked at again (the live reading's next turn), they are not told once more.
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(protokoll.size(), k_anzahl);
    }

    // ---- progress records ----

    void fls_hin_und_zurueck()
    {
        auto d = std::make_shared<cl_datei>();
        d->e_datei_name = QStringLiteral("Journal.2024-03-05T101500.01.log");
        d->m_letzte_datei_laenge = 512;
        d->m_letzte_zeile = 57;
        d->e_cmdr = QStringLiteral("Jameson");
        d->e_akt_system = QStringLiteral("Shinrarta Dezhra");
        d->e_akt_station = QStringLiteral("Jameson Memorial");
        d->e_akt_system_fraktion = QStringLiteral("Pilots' Federation");
        d->e_akt_station_fraktion = QString();
        d->w_interne_cmdr_id = 3;
        d->m_fid = 221000;
        gf::geladene_dateien = {d};
        const QString block = dea::aktuelle_dateidaten_ausgeben();
        QCOMPARE(block, QStringLiteral("FLS:Journal.2024-03-05T101500.01.log\t512\t57\tJameson\tShinrarta Dezhra\t"
                                       "Jameson Memorial\tPilots' Federation\t\t3\t221000"));

        dea::letzte_benutzte_dateien_laden(block.mid(4));
        QCOMPARE(gf::aus_inf_datei_geladene_dateien.size(), 1);
        const cl_datei& r = *gf::aus_inf_datei_geladene_dateien[0];
        QCOMPARE(r.e_datei_name, d->e_datei_name);
        QCOMPARE(r.m_letzte_datei_laenge, 512);
        QCOMPARE(r.m_letzte_zeile, 57);
        QCOMPARE(r.e_cmdr, d->e_cmdr);
        QCOMPARE(r.e_akt_system, d->e_akt_system);
        QCOMPARE(r.e_akt_station, d->e_akt_station);
        QCOMPARE(r.e_akt_system_fraktion, d->e_akt_system_fraktion);
        QCOMPARE(r.e_akt_station_fraktion, QString());
        QCOMPARE(r.w_interne_cmdr_id, 3);
        QCOMPARE(r.m_fid, 221000);
        QCOMPARE(r.m_datei_datum, 240305);
        QCOMPARE(gf::m_datum_letzte_datei, 240305);
        QCOMPARE(r.e_akt_station_anzeige, QString());

        // A station the game knows by a key keeps the name the player was shown, as an
        // eleventh field; the ten fields before it read as they did.
        d->e_akt_station = QStringLiteral("$EXT_PANEL_ColonisationShip:#index=1;");
        d->e_akt_station_anzeige = QStringLiteral("System Colonisation Ship");
        const QString mit_name = dea::aktuelle_dateidaten_ausgeben();
        QCOMPARE(mit_name, QStringLiteral("FLS:Journal.2024-03-05T101500.01.log\t512\t57\tJameson\tShinrarta Dezhra\t"
                                          "$EXT_PANEL_ColonisationShip:#index=1;\tPilots' Federation\t\t3\t221000\t"
                                          "System Colonisation Ship"));
        gf::aus_inf_datei_geladene_dateien.clear();
        dea::letzte_benutzte_dateien_laden(mit_name.mid(4));
        QCOMPARE(gf::aus_inf_datei_geladene_dateien.size(), 1);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[0]->e_akt_station, d->e_akt_station);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[0]->e_akt_station_anzeige, d->e_akt_station_anzeige);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[0]->m_fid, 221000);
    }

    void fls_schreiber_vervollstaendigt()
    {
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->name = QStringLiteral("Jameson");
        cmdr->w_interne_id = 4;
        cmdr->m_fid = 221000;
        Event_auswertung::cl_cmdrs = {cmdr};
        auto a = std::make_shared<cl_datei>();
        a->e_datei_name = QStringLiteral("a.log");
        a->events = QStringList(12);
        a->m_letzte_zeile = 0;
        a->e_cmdr = QStringLiteral("jameson");
        auto b = std::make_shared<cl_datei>();
        b->e_datei_name = QStringLiteral("b.log");
        b->events = QStringList(1);
        b->m_letzte_zeile = 0;
        b->m_letzte_datei_laenge = -5;
        gf::geladene_dateien = {a, b};
        const QStringList zeilen = dea::aktuelle_dateidaten_ausgeben().split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen, (QStringList{QStringLiteral("FLS:a.log\t0\t11\tjameson\t\t\t\t\t4\t221000"),
                                      QStringLiteral("FLS:b.log\t-5\t0\t\t\t\t\t\t-1\t0")}));
        QCOMPARE(a->m_letzte_zeile, 11);
        QCOMPARE(a->w_interne_cmdr_id, 4);
        QCOMPARE(Event_auswertung::cl_cmdrs.size(), 1);
        gf::geladene_dateien.clear();
        QCOMPARE(dea::aktuelle_dateidaten_ausgeben(), QString());
    }

    void fls_feldanzahl_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("fid");
        // Eight fields: the id comes from the commander of that name.
        QTest::newRow("acht") << "Journal.220315093000.01.log\t10\t2\tJameson\tSol\t\t\t" << 1 << 7LL << 221234LL;
        QTest::newRow("zehn") << "x.log\t10\t2\tJameson\tSol\t\t\t\t5\t229" << 1 << 5LL << 229LL;
        QTest::newRow("zehn, id negativ") << "x.log\t10\t2\tJameson\tSol\t\t\t\t-1\t229" << 1 << 7LL << 221234LL;
        QTest::newRow("elf") << "x.log\t10\t2\tNiemand\tSol\t\t\t\t5\t229\tmehr" << 1 << 5LL << 229LL;
        QTest::newRow("sieben") << "x.log\t10\t2\tJameson\tSol\t\t" << 0 << 0LL << 0LL;
    }
    void fls_feldanzahl()
    {
        QFETCH(QString, payload);
        QFETCH(int, anzahl);
        QFETCH(qint64, id);
        QFETCH(qint64, fid);
        auto cmdr = std::make_shared<ed_cmdr>();
        cmdr->name = QStringLiteral("Jameson");
        cmdr->w_interne_id = 7;
        cmdr->m_fid = 221234;
        Event_auswertung::cl_cmdrs = {cmdr};
        dea::letzte_benutzte_dateien_laden(payload);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien.size(), anzahl);
        if (anzahl == 0)
            return;
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[0]->w_interne_cmdr_id, id);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[0]->m_fid, fid);
    }

    void fls_datum_und_alte_form()
    {
        dea::letzte_benutzte_dateien_laden(QStringLiteral("Journal.2024-03-05T101500.01.log\t1\t1\t\t\t\t\t"));
        dea::letzte_benutzte_dateien_laden(QStringLiteral("Journal.2025-01-02T101500.01.log\t1\t1\t\t\t\t\t"));
        dea::letzte_benutzte_dateien_laden(QStringLiteral("Journal.220315093000.01.log\t1\t1\t\t\t\t\t"));
        dea::letzte_benutzte_dateien_laden(QStringLiteral("Status.json\t1\t1\t\t\t\t\t"));
        QCOMPARE(gf::m_datum_letzte_datei, 250102);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien.size(), 4);

        // The older form replaces every state read before and leaves the date alone.
        const QChar c8(8);
        dea::letzte_benutzte_dateien_laden(QStringLiteral("a.log\t1\t1\t\t\t\t\t") + c8 + QStringLiteral("b.log\t2\t2\t\t\t\t\t\t9")
                                           + c8 + QStringLiteral("Journal.2026-01-01T000000.01.log\t3\t3\t\t\t\t\t"));
        QCOMPARE(gf::aus_inf_datei_geladene_dateien.size(), 3);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[1]->w_interne_cmdr_id, 9);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien[2]->m_datei_datum, 0);
        QCOMPARE(gf::m_datum_letzte_datei, 250102);
    }

    void gespeicherter_fortschritt_beim_start()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), k_neu, k_neu2, k_alt);
        TestOrdner o;
        o.kopiere_hinein(journal_ordner() + k_neu);
        o.kopiere_hinein(journal_ordner() + k_neu2);
        dea::e_gamefolder_pfad = o.pfad();
        // The first state of a name counts, letter case ignored; a file shorter than its stored
        // length keeps the stored one, so the next load reads it again.
        dea::letzte_benutzte_dateien_laden(k_neu.toUpper() + QStringLiteral("\t99999\t1\tJameson\tSol\tAbe\tF1\tF2\t-1\t0"));
        dea::letzte_benutzte_dateien_laden(k_neu + QStringLiteral("\t1\t2\tAnders\t\t\t\t\t-1\t0"));
        dea::letzte_benutzte_dateien_laden(k_neu2 + QStringLiteral("\t10\t1\tJameson\t\t\t\t\t7\t221007"));
        zvf::f_start_flag = true;
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        const auto a = geladen(k_neu);
        QCOMPARE(a->m_letzte_zeile, 1);
        QCOMPARE(a->e_cmdr, QStringLiteral("Jameson"));
        QCOMPARE(a->e_akt_station, QStringLiteral("Abe"));
        QCOMPARE(a->e_akt_station_fraktion, QStringLiteral("F2"));
        QCOMPARE(a->m_letzte_datei_laenge, 99999);
        QCOMPARE(geladen(k_neu2)->m_letzte_datei_laenge, QFileInfo(o.datei(k_neu2)).size());
        // The commander with his number and account: the file's lines are his, whoever is
        // current when they are read.
        QCOMPARE(geladen(k_neu2)->w_interne_cmdr_id, 7);
        QCOMPARE(geladen(k_neu2)->m_fid, 221007);

        // After start-up a new file no longer takes over stored progress.
        zvf::f_start_flag = false;
        o.kopiere_hinein(journal_ordner() + k_alt, QStringLiteral("Journal.2023-04-22T130000.01.log"));
        dea::letzte_benutzte_dateien_laden(QStringLiteral("Journal.2023-04-22T130000.01.log\t1\t3\tX\t\t\t\t\t-1\t0"));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(geladen(QStringLiteral("Journal.2023-04-22T130000.01.log"))->m_letzte_zeile, -1);
    }

    void fls_ueber_den_datenspeicher()
    {
        dea::journal_anbindungen_einrichten();
        const dea::speicher_register& a = dea::registrierung();
        QVERIFY(a.satz_leser.contains(QStringLiteral("FLS")));
        QVERIFY(a.satz_leser.value(QStringLiteral("FLS")).block == dea::daten_block::dateizustaende);
        dea::lese_zustand z;
        a.satz_leser.value(QStringLiteral("FLS")).leser(QStringLiteral("FLS"), QStringLiteral("x.log\t1\t2\t\t\t\t\t"),
                                                         QStringLiteral("FLS:x.log\t1\t2\t\t\t\t\t"), z);
        QCOMPARE(gf::aus_inf_datei_geladene_dateien.size(), 1);
        QVERIFY(a.block_schreiber.at(std::size_t(dea::daten_block::dateizustaende)));
        QVERIFY(a.einstellungen.contains(QStringLiteral("SOP")) && a.suche.nach_nummer && a.suche.nach_name);
    }

    // The lines that told the player something are kept in the data file, per journal and
    // whichever way the journal was named, and come back read in the next run: none of them
    // comes for the first time again, every other line does. A record with an index that is no
    // number is named, kept as it stands, and none of its lines counts as told.
    void gemeldete_zeilen_ueber_die_datei()
    {
        auto& gelesen = Event_auswertung::c_gelesene_zeilen;
        gelesen.gemeldet(QStringLiteral("/spiel/Journal.2024-03-05T101500.01.log"), 57);
        gelesen.gemeldet(QStringLiteral("Journal.2024-03-05T101500.01.log"), 12);
        gelesen.gemeldet(QStringLiteral("Journal.2024-03-06T090000.01.log"), 3);
        gelesen.gemeldet(QString(), 4);
        gelesen.gemeldet(QStringLiteral("Journal.2024-03-06T090000.01.log"), -1);
        const QString gespeichert = dea::gemeldete_zeilen_ausgeben();
        QCOMPARE(gespeichert, QStringLiteral("FLM:Journal.2024-03-05T101500.01.log\t12\t57\r\n"
                                             "FLM:Journal.2024-03-06T090000.01.log\t3"));

        journal_test::sauberer_zustand();
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString beschaedigt = QStringLiteral("FLM:Journal.2024-03-07T090000.01.log\t8\tacht");
        dea::import_aller_daten(gespeichert + QStringLiteral("\r\n") + beschaedigt);
        QCOMPARE(fehlerzeile.size(), 1);
        QCOMPARE(dea::cl_unbekannte_zeilen, QStringList{beschaedigt});
        const QString erste = QStringLiteral("Journal.2024-03-05T101500.01.log");
        QVERIFY(gelesen.erstmals(erste, 11));
        QVERIFY(!gelesen.erstmals(QStringLiteral("C:\\Spiel\\") + erste, 12));
        QVERIFY(gelesen.erstmals(erste, 13));
        QVERIFY(!gelesen.erstmals(erste, 57));
        QVERIFY(gelesen.erstmals(erste, 58));
        QVERIFY(!gelesen.erstmals(QStringLiteral("Journal.2024-03-06T090000.01.log"), 3));
        QVERIFY(gelesen.erstmals(QStringLiteral("Journal.2024-03-07T090000.01.log"), 8));
        QCOMPARE(dea::gemeldete_zeilen_ausgeben(), gespeichert);
    }
};

QTEST_GUILESS_MAIN(tst_journal_dateien)
#include "tst_journal_dateien.moc"
