#include "programm/erster_start.h"

#include "core/aenderungs_meldungen.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "programm/journal_ablauf.h"
#include "programm/journal_neuaufbau.h"
#include "programm/periodische_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_intern.h"
#include "store/speicher_register.h"
#include "core/grund_funktionen_zeit.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QTimeZone>
#include <QtTest>

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace es = Erster_start;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The take-over's steps for a test that looks only at what it does before the read-in: the tick
// times never come, so the read-in never starts.
es::uebernahme_schritte ohne_einlesen()
{
    es::uebernahme_schritte s;
    s.haupt_fenster_zeigen = [] {};
    s.lade_ticks = [](const std::function<void()>&) {};
    s.neuaufbau_starten = [] {};
    return s;
}

constexpr qint64 k_tag = 86400;

QDateTime utc(int j, int m, int t, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, min, s), QTimeZone::utc());
}

// A journal file name stamped with `zeit` in the game's current form: the game stamps its file
// names with the computer's local time (its lines carry UTC).
QString name_fuer(const QDateTime& zeit)
{
    return QStringLiteral("Journal.") + zeit.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHHmmss"))
        + QStringLiteral(".01.log");
}

const QString k_horizon = QStringLiteral("Ab 15.12.2015 (Start Horizon)");
// The clock of the period tests: midday, so a day counted back in any zone near UTC is the
// same calendar day.
const QDateTime k_jetzt = QDateTime(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::utc());

}

// The read-in periods from the journal span, the journal-folder choice, and taking the inputs
// over into the data folder.
class tst_erster_start : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init() { journal_test::sauberer_zustand(); }

    void stempel_zeit_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QDateTime>("zeit");
        const QDateTime moment = utc(2023, 3, 5, 12, 34, 56);
        QTest::newRow("Stempel mit Bindestrichen") << "Journal.2023-03-05T123456.01.log" << moment;
        QTest::newRow("alter Stempel") << "Journal.230305123456.01.log" << moment;
        QTest::newRow("Punkt im Ordnernamen") << "/home/cmdr/.lokal/a.b/Journal.230305123456.02.log" << moment;
        QTest::newRow("ohne Datumsstempel") << "Journal.Beta.01.log" << QDateTime();
        QTest::newRow("Stempel zu kurz") << "Journal.2303051234.01.log" << QDateTime();
    }
    void stempel_zeit()
    {
        QFETCH(QString, pfad);
        QFETCH(QDateTime, zeit);
        const QDateTime gelesen = es::stempel_zeit(pfad);
        QCOMPARE(gelesen.isValid(), zeit.isValid());
        if (zeit.isValid())
            QCOMPARE(gelesen.toSecsSinceEpoch(), zeit.toSecsSinceEpoch());
    }

    // A period is offered when it holds the newest journal's day and starts after the oldest
    // one's (else it reads nothing, or what "Ab 15.12.2015" reads); the first row, which the
    // window selects, is the shortest that holds the newest journal.
    void zeitraum_zeilen_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("zeilen");
        const QDateTime jetzt = k_jetzt;
        const QStringList alle{"14 Tage", "30 Tage", "90 Tage", "180 Tage", "365 Tage/1 Jahr", "730 Tage/2 Jahre", k_horizon};
        QTest::newRow("neuestes 30 Tage alt")
            << QStringList{name_fuer(jetzt.addDays(-60)), "Journal.Beta.01.log", name_fuer(jetzt.addDays(-30))}
            << QStringList{"30 Tage", k_horizon};
        QTest::newRow("neuestes 31 Tage alt")
            << QStringList{name_fuer(jetzt.addDays(-200)), name_fuer(jetzt.addDays(-31))}
            << QStringList{"90 Tage", "180 Tage", k_horizon};
        QTest::newRow("neuestes 5 Monate alt")
            << QStringList{name_fuer(jetzt.addDays(-400)), name_fuer(jetzt.addDays(-150))}
            << QStringList{"180 Tage", "365 Tage/1 Jahr", k_horizon};
        QTest::newRow("heute gespielt, seit anderthalb Jahren")
            << QStringList{name_fuer(jetzt.addDays(-548)), name_fuer(jetzt.addSecs(-3600))}
            << QStringList{"14 Tage", "30 Tage", "90 Tage", "180 Tage", "365 Tage/1 Jahr", k_horizon};
        QTest::newRow("seit drei Jahren") << QStringList{name_fuer(jetzt.addDays(-1100)), name_fuer(jetzt.addDays(-2))}
                                          << alle;
        // Journals that end a year ago and span 31 days: no period short of everything holds one.
        QTest::newRow("vor einem Jahr, 31 Tage lang")
            << QStringList{name_fuer(jetzt.addDays(-400)), name_fuer(jetzt.addDays(-369))} << QStringList{k_horizon};
        QTest::newRow("eine Datei vor 30 Tagen") << QStringList{name_fuer(jetzt.addDays(-30))} << QStringList{k_horizon};
        QTest::newRow("beide Stempelformen, ein Moment")
            << QStringList{"Journal.2023-03-05T123456.01.log", "Journal.230305123456.01.log"} << QStringList{k_horizon};
        QTest::newRow("leerer Ordner") << QStringList{} << alle;
        QTest::newRow("nur Dateien ohne Stempel") << QStringList{"Journal.Beta.01.log"} << alle;
    }
    void zeitraum_zeilen()
    {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, zeilen);
        const QList<es::zeitraum_zeile> gebaut = es::zeitraum_zeilen(namen, k_jetzt);
        QStringList texte;
        for (const auto& z : gebaut)
            texte << z.text;
        QCOMPARE(texte, zeilen);
        // A period's tag is its length in seconds; the last row's is the Horizon date.
        for (const auto& z : gebaut.first(gebaut.size() - 1))
            QCOMPARE(z.tag, QString::number(z.text.section(u' ', 0, 0).toLongLong() * k_tag));
        QCOMPARE(gebaut.constLast().tag, QStringLiteral("20151215"));
    }

    // The journal folder as the first-start window lists it, with the program's clock: a player
    // whose newest journal is 30 days old gets "30 Tage" first, and that period reads it.
    void zeitraum_des_journal_ordners_mit_altem_journal()
    {
        TestOrdner ordner;
        const QDateTime jetzt = k_jetzt;
        TestUhr uhr(jetzt);
        ordner.schreibe(name_fuer(jetzt.addDays(-45)), "{ \"timestamp\":\"x\", \"event\":\"Fileheader\" }\r\n");
        ordner.schreibe(name_fuer(jetzt.addDays(-30)), "{ \"timestamp\":\"x\", \"event\":\"Fileheader\" }\r\n");
        dea::e_gamefolder_pfad = ordner.pfad();
        const QList<es::zeitraum_zeile> zeilen = es::zeitraum_zeilen_des_journal_ordners();
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen.constFirst().text, QStringLiteral("30 Tage"));
        const QString beginn = Journal_neuaufbau::start_datum_aus_zeitraum(zeilen.constFirst().tag, jetzt);
        QCOMPARE(beginn, jetzt.addDays(-30).toLocalTime().toString(QStringLiteral("yyyyMMdd")));
    }

    // Only a folder that passes the check is stored; one without journals leaves the folder the
    // read-in would use as it was and disables the start, a cancelled dialog changes nothing.
    void journal_ordner_waehlen_data()
    {
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("meldungen");
        QTest::addColumn<bool>("neu_gewaehlt");
        QTest::newRow("Ordner mit Journalen") << "neu" << true << "neu" << 0 << true;
        QTest::newRow("Ordner ohne Journale") << "leer" << false << "alt" << 1 << false;
        QTest::newRow("Dialog abgebrochen") << "" << true << "alt" << 1 << false;
    }
    void journal_ordner_waehlen()
    {
        QFETCH(QString, wahl);
        QFETCH(bool, gueltig);
        QFETCH(QString, gespeichert);
        QFETCH(int, meldungen);
        QFETCH(bool, neu_gewaehlt);
        TestOrdner ordner;
        ordner.schreibe(QStringLiteral("alt/Journal.230305123456.01.log"), "{}\r\n");
        ordner.schreibe(QStringLiteral("neu/Journal.2023-03-06T123456.01.log"), "{}\r\n");
        QDir(ordner.pfad()).mkpath(QStringLiteral("leer"));
        AufzeichnendeDienste fake;
        dea::e_gamefolder_pfad = ordner.pfad() + QStringLiteral("alt/");
        QVERIFY(es::journal_ordner_pruefen().gueltig);
        fake.antworte(QStringLiteral("ordner_auswahl_dialog"), wahl.isEmpty() ? QString() : ordner.pfad() + wahl);

        const es::ordner_anzeige anzeige = es::journal_ordner_waehlen();
        QCOMPARE(anzeige.gueltig, gueltig);
        QCOMPARE(zvf::flag_spielstands_ordner_vorhanden, gueltig);
        QCOMPARE(dea::e_gamefolder_pfad, ordner.pfad() + gespeichert + u'/');
        QCOMPARE(anzeige.text, gueltig ? dea::e_gamefolder_pfad : QString::fromUtf8(es::k_ordner_hinweis));
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), meldungen);
        QCOMPARE(anzeige.neu_gewaehlt, neu_gewaehlt);
    }

    // The data folder is made when missing (nothing else in it changes), the paths point into
    // it, and the read-in starts after the main window and the tick times. A folder that cannot
    // be made is told and stops the take-over before anything changed.
    void eingaben_uebernehmen_data()
    {
        QTest::addColumn<bool>("system_pfad");
        QTest::addColumn<QByteArray>("im_weg");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("Dokumente") << true << QByteArray() << true;
        QTest::newRow("Programmordner") << false << QByteArray() << true;
        QTest::newRow("Dokumente: Datei im Weg") << true << QByteArray("Korvane") << false;
        QTest::newRow("Programmordner: Datei im Weg") << false << QByteArray("Data") << false;
    }
    void eingaben_uebernehmen()
    {
        QFETCH(bool, system_pfad);
        QFETCH(QByteArray, im_weg);
        QFETCH(bool, angenommen);
        TestOrdner ordner;
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Dokumente/Korvane");
        dea::inf_datei_folder_programm = ordner.pfad() + QStringLiteral("Programm/Data");
        if (!im_weg.isEmpty())
            ordner.schreibe((im_weg == "Data" ? QStringLiteral("Programm/") : QStringLiteral("Dokumente/")) + im_weg,
                            "kein Ordner");
        const QString daten_vorher = dea::daten_pfad;
        zvf::flag_alle_systeme_speichern = false;
        zvf::flag_periodische_tick_auswertung = 1;
        AufzeichnendeDienste fake;
        QStringList schritte;
        es::uebernahme_schritte s;
        s.haupt_fenster_zeigen = [&] { schritte << QStringLiteral("hauptfenster"); };
        s.lade_ticks = [&](const std::function<void()>& danach) {
            schritte << QStringLiteral("ticks");
            danach();
        };
        s.neuaufbau_starten = [&] { schritte << QStringLiteral("neuaufbau:") + zvf::e_datei_start_datum_alle_dateien; };

        QCOMPARE(es::eingaben_uebernehmen({system_pfad, QStringLiteral("20151215")}, s), angenommen);
        if (!angenommen) {
            QVERIFY(schritte.isEmpty());
            QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 1);
            QVERIFY(fake.texte(QStringLiteral("meldung")).constFirst().contains(QStringLiteral("kann nicht angelegt werden")));
            QCOMPARE(dea::daten_pfad, daten_vorher);
            QVERIFY(!zvf::flag_alle_systeme_speichern);
            return;
        }
        const QString daten = system_pfad ? dea::e_user_folder : dea::inf_datei_folder_programm;
        QVERIFY(QFileInfo(daten).isDir());
        QCOMPARE(QFileInfo::exists(dea::e_user_folder), system_pfad);
        QCOMPARE(zvf::e_daten_folder, daten);
        QCOMPARE(dea::daten_pfad, daten + QStringLiteral("/VYK_Daten.txt"));
        QCOMPARE(dea::e_routen_pfad, daten + QStringLiteral("/VYK_Routen.txt"));
        QCOMPARE(dea::e_pfad_fdev_texte_user_folder, dea::e_user_folder + QStringLiteral("/VYK_Mat_Texte.txt"));
        QVERIFY(zvf::flag_alle_systeme_speichern);
        // The read-in pauses the live evaluation; the switch stays as it was.
        QCOMPARE(zvf::flag_periodische_tick_auswertung, 1);
        QVERIFY(Periodische_auswertung::pausiert(Periodische_auswertung::pause_grund::neuaufbau));
        QCOMPARE(schritte, (QStringList{"hauptfenster", "ticks", "neuaufbau:20151215"}));
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
    }

    // The read-in saves over data files already in the chosen folder (a start anew after a
    // damaged file): each keeps a copy first.
    void datenordner_mit_dateien_behaelt_kopien()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner ordner;
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Korvane");
        const QByteArray sterne(115000, 'S');
        ordner.schreibe(QStringLiteral("Korvane/VYK_Daten.txt"), "VRS:157\r\nCDR:abgeschni");
        ordner.schreibe(QStringLiteral("Korvane/VYK_Sternensysteme.txt"), sterne);
        AufzeichnendeDienste fake;
        es::uebernahme_schritte s;
        s.haupt_fenster_zeigen = [] {};
        s.lade_ticks = [](const std::function<void()>& danach) { danach(); };
        s.neuaufbau_starten = [] {};
        QVERIFY(es::eingaben_uebernehmen({true, QStringLiteral("1209600")}, s));
        QCOMPARE(ordner.lies(QStringLiteral("Korvane/VYK_Sternensysteme.txt.vor-neuaufbau-20250308-100000")), sterne);
        QCOMPARE(ordner.lies(QStringLiteral("Korvane/VYK_Daten.txt.vor-neuaufbau-20250308-100000")),
                 QByteArray("VRS:157\r\nCDR:abgeschni"));
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
    }

    // A first start into a folder used before: it holds the copies of earlier rebuilds beside
    // the data files. Of those only the copies this start makes stay; the user's own files of
    // other names (a copy named by hand, a copy of an unreadable file) stay as well.
    void benutzter_datenordner_behaelt_nur_die_neuesten_kopien()
    {
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner ordner;
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Korvane");
        ordner.schreibe(QStringLiteral("Korvane/VYK_Daten.txt"), "VRS:157\r\nABS:3\r\n");
        ordner.schreibe(QStringLiteral("Korvane/VYK_Sternensysteme.txt"), "STS:Sol\r\nABS:3\r\n");
        for (const char* alt : {"20250301-080000", "20250307-223000"}) {
            ordner.schreibe(QStringLiteral("Korvane/VYK_Daten.txt.vor-neuaufbau-%1").arg(QLatin1String(alt)), "alt");
            ordner.schreibe(QStringLiteral("Korvane/VYK_Sternensysteme.txt.vor-neuaufbau-%1").arg(QLatin1String(alt)), "alt");
        }
        ordner.schreibe(QStringLiteral("Korvane/VYK_Daten.txt.vor-neuaufbau-meine"), "eigen");
        ordner.schreibe(QStringLiteral("Korvane/VYK_Daten.txt.unlesbar-20250301-080000"), "unlesbar");
        AufzeichnendeDienste fake;
        es::uebernahme_schritte s;
        s.haupt_fenster_zeigen = [] {};
        s.lade_ticks = [](const std::function<void()>& danach) { danach(); };
        s.neuaufbau_starten = [] {};
        QVERIFY(es::eingaben_uebernehmen({true, QStringLiteral("1209600")}, s));
        const QStringList kopien =
            QDir(dea::e_user_folder).entryList({QStringLiteral("VYK_*.*-*")}, QDir::Files, QDir::Name);
        QCOMPARE(kopien, (QStringList{QStringLiteral("VYK_Daten.txt.unlesbar-20250301-080000"),
                                      QStringLiteral("VYK_Daten.txt.vor-neuaufbau-20250308-100000"),
                                      QStringLiteral("VYK_Daten.txt.vor-neuaufbau-meine"),
                                      QStringLiteral("VYK_Sternensysteme.txt.vor-neuaufbau-20250308-100000")}));
        QCOMPARE(ordner.lies(QStringLiteral("Korvane/VYK_Daten.txt.vor-neuaufbau-20250308-100000")),
                 QByteArray("VRS:157\r\nABS:3\r\n"));
        QCOMPARE(ordner.lies(QStringLiteral("Korvane/VYK_Daten.txt.vor-neuaufbau-meine")), QByteArray("eigen"));
        QCOMPARE(fake.anzahl(QStringLiteral("meldung")), 0);
    }

    // Until the data folder is chosen the log is in the configuration folder; from then on
    // beside the data files.
    void protokoll_zieht_in_den_datenordner()
    {
        TestOrdner ordner;
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Dokumente/Korvane");
        QVERIFY(Protokoll::einrichten(ordner.pfad() + QStringLiteral("Einstellungen/Korvane")));
        AufzeichnendeDienste fake;
        QVERIFY(es::eingaben_uebernehmen({true, QStringLiteral("20151215")}, ohne_einlesen()));
        const QString pfad = Protokoll::datei_pfad();
        Protokoll::beenden();
        QCOMPARE(pfad, dea::e_user_folder + QStringLiteral("/Korvane.log"));
    }

    // A first start whose data folder cannot be written at first: the log stays in the
    // configuration folder, the first save fails and says so, and once the folder can be
    // written the save after it writes the data files and the log moves beside them, so that
    // the rest of the run is written to "Korvane.log" there.
    void protokoll_folgt_dem_gelungenen_speichern()
    {
        TestOrdner ordner;
        const QString einstellungen = ordner.pfad() + QStringLiteral("Einstellungen/Korvane");
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Dokumente/Korvane");
        dea::inf_datei_folder_system = einstellungen;
        QVERIFY(Protokoll::einrichten(einstellungen));
        auto zu = qScopeGuard([] {
            Protokoll::beenden();
            dea::setze_schreibfehler_fuer_test(QString());
        });
        // What stands in the way: a folder where the log's file would be, a disk that takes no
        // data file.
        QVERIFY(QDir().mkpath(dea::e_user_folder + QStringLiteral("/Korvane.log")));
        dea::setze_schreibfehler_fuer_test(QStringLiteral("VYK_Daten.txt"));
        AufzeichnendeDienste fake;
        QVERIFY(es::eingaben_uebernehmen({true, QStringLiteral("20151215")}, ohne_einlesen()));
        QCOMPARE(Protokoll::datei_pfad(), einstellungen + QStringLiteral("/Korvane.log"));
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(!dea::speichere_alle_daten_neu());
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 1);

        QVERIFY(QDir(dea::e_user_folder + QStringLiteral("/Korvane.log")).removeRecursively());
        dea::setze_schreibfehler_fuer_test(QString());
        QVERIFY(dea::speichere_alle_daten_neu());
        QVERIFY(QFileInfo(dea::daten_pfad).isFile());
        QCOMPARE(Protokoll::datei_pfad(), dea::e_user_folder + QStringLiteral("/Korvane.log"));
        QTest::ignoreMessage(QtWarningMsg, "nach dem Speichern");
        qCWarning(korvane_programm).noquote() << "nach dem Speichern";
        Protokoll::beenden();
        QFile log(dea::e_user_folder + QStringLiteral("/Korvane.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("nach dem Speichern")));
        // The failed save is in the log it was written to.
        QFile vorher(einstellungen + QStringLiteral("/Korvane.log"));
        QVERIFY(vorher.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(vorher.readAll()).contains(QStringLiteral("Speichern fehlgeschlagen")));
    }

    // A first start left before the end of its read-in saves nothing, and the next start is a
    // first start again: that one is told, in the log and on the error line, that the last was
    // not finished, once (the first-start window shows the text it is given). One whose read-in
    // ended but whose save wrote nothing is told so.
    void unvollendeter_erster_start_beim_naechsten_gemeldet_data()
    {
        QTest::addColumn<bool>("eingelesen");
        QTest::addColumn<QString>("text");
        QTest::newRow("vor dem Ende des Einlesens beendet")
            << false
            << "Der letzte erste Start (begonnen %1) wurde vor dem Ende des Einlesens beendet und hat nichts gespeichert: "
               "die Journale werden neu eingelesen.";
        QTest::newRow("eingelesen, nicht gespeichert")
            << true
            << "Der letzte erste Start (begonnen %1) hat die Journale eingelesen, seine Daten aber nicht gespeichert: "
               "die Journale werden neu eingelesen.";
    }
    void unvollendeter_erster_start_beim_naechsten_gemeldet()
    {
        QFETCH(bool, eingelesen);
        QFETCH(QString, text);
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner ordner;
        const QString einstellungen = ordner.pfad() + QStringLiteral("Einstellungen/Korvane");
        dea::e_user_folder = ordner.pfad() + QStringLiteral("Dokumente/Korvane");
        dea::inf_datei_folder_system = einstellungen;
        QVERIFY(Protokoll::einrichten(einstellungen));
        auto zu = qScopeGuard([] { Protokoll::beenden(); });
        AufzeichnendeDienste fake;
        QVERIFY(es::eingaben_uebernehmen({true, QStringLiteral("20151215")}, ohne_einlesen()));
        const QString marke = einstellungen + u'/' + QLatin1String(es::k_unvollendet_datei);
        QVERIFY(QFileInfo::exists(marke));
        if (eingelesen)
            es::eingelesen_vermerken();
        QVERIFY(QFileInfo::exists(marke));
        Protokoll::beenden();

        // The quit came before the read-in's end, or the save after it failed; the next start
        // finds no data again.
        journal_test::sauberer_zustand();
        dea::inf_datei_folder_system = einstellungen;
        QVERIFY(Protokoll::einrichten(einstellungen));
        zvf::flag_erster_start = true;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString beginn = QDateTime(QDate(2025, 3, 8), QTime(10, 0), QTimeZone::utc()).toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        text = text.arg(beginn);
        QCOMPARE(es::unvollendeten_melden(), text);
        QCOMPARE(texte(fehlerzeile), QStringList{text});
        QVERIFY(!QFileInfo::exists(marke));
        QCOMPARE(es::unvollendeten_melden(), QString());
        QCOMPARE(fehlerzeile.size(), 1);
        Protokoll::beenden();
        QFile log(einstellungen + QStringLiteral("/Korvane.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(text));
    }

    // The mark of a first start goes with the save that writes the data files, whichever it is,
    // also one written beside the window, and only with one that writes them: a save while
    // saving is still off, one that cannot make the data folder, one that meets a full disk and
    // one that work under way holds back leave it.
    void marke_geht_mit_dem_speichern_data()
    {
        QTest::addColumn<bool>("speichern_an");
        QTest::addColumn<bool>("erzwungen");
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<bool>("beiseite");
        QTest::newRow("Speichern an") << true << false << "" << true << false;
        QTest::newRow("Speichern an, beiseite") << true << false << "" << true << true;
        QTest::newRow("Speichern noch aus") << false << false << "" << false << false;
        QTest::newRow("Speichern noch aus, beiseite") << false << false << "" << false << true;
        QTest::newRow("Speichern aus, erzwungen") << false << true << "" << true << false;
        QTest::newRow("Datenordner ist eine Datei") << true << false << "ordner" << false << false;
        QTest::newRow("Datenordner ist eine Datei, beiseite") << true << false << "ordner" << false << true;
        QTest::newRow("Datenträger voll") << true << false << "voll" << false << false;
        QTest::newRow("Datenträger voll, beiseite") << true << false << "voll" << false << true;
        QTest::newRow("laufende Arbeit hält das Speichern an") << true << false << "arbeit" << false << false;
        QTest::newRow("laufende Arbeit hält das Speichern an, beiseite") << true << false << "arbeit" << false << true;
    }
    void marke_geht_mit_dem_speichern()
    {
        QFETCH(bool, speichern_an);
        QFETCH(bool, erzwungen);
        QFETCH(QString, hindernis);
        QFETCH(bool, geschrieben);
        QFETCH(bool, beiseite);
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner ordner;
        AufzeichnendeDienste fake;
        dea::inf_datei_folder_system = ordner.pfad() + QStringLiteral("Einstellungen/Korvane");
        const QString daten = ordner.pfad() + QStringLiteral("Dokumente/Korvane");
        if (hindernis == u"ordner")
            ordner.schreibe(QStringLiteral("Dokumente/Korvane"), "eine Datei");
        es::setze_datenpfade(daten, daten);
        zvf::e_daten_folder = daten;
        es::unvollendet_vermerken(Grund_funktionen::akt_gmt_zeit());
        const QString marke = dea::inf_datei_folder_system + u'/' + QLatin1String(es::k_unvollendet_datei);
        QVERIFY(QFileInfo::exists(marke));
        const dea::register_sicherung sicherung;
        if (hindernis == u"arbeit")
            dea::vor_dem_speichern_eintragen([] { return false; });
        const auto platz = qScopeGuard([] { dea::setze_schreibfehler_fuer_test(QString()); });
        if (hindernis == u"voll")
            dea::setze_schreibfehler_fuer_test(QStringLiteral(".txt.tmp-"));
        zvf::flag_alle_daten_speichern = speichern_an;

        if (beiseite) {
            dea::speichere_alle_daten_im_hintergrund();
            QTRY_VERIFY(!dea::speichern_laeuft());
        } else {
            dea::speichere_alle_daten_neu(erzwungen);
        }
        if (hindernis == u"voll" || hindernis == u"ordner")
            QVERIFY2(fake.texte(QStringLiteral("frage_ja_nein")).value(0).contains(QStringLiteral("Erneut versuchen?")),
                     qPrintable(fake.texte(QStringLiteral("frage_ja_nein")).join(u'|')));
        QCOMPARE(QFileInfo(dea::daten_pfad).isFile(), geschrieben);
        QCOMPARE(QFileInfo::exists(marke), !geschrieben);
    }
};

QTEST_GUILESS_MAIN(tst_erster_start)
#include "tst_erster_start.moc"
