#include "journal/live_leser.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "journal/event_auswertung.h"
#include "journal_test_hilfe.h"
#include "neustart_journale.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString k_datei = QStringLiteral("Journal.2023-04-22T122232.01.log");
const QString k_nach_mitternacht = QStringLiteral("Journal.2023-04-23T000512.01.log");

}

using namespace korvane_test;
namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

QByteArray zeile(const QString& event, int nr = 0)
{
    return QStringLiteral("{ \"timestamp\":\"2023-04-22T12:00:%1Z\", \"event\":\"%2\" }\r\n")
        .arg(nr % 60, 2, 10, QLatin1Char('0'))
        .arg(event)
        .toUtf8();
}

void anhaengen(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::Append));
    QCOMPARE(f.write(text), text.size());
}

// Collects what the reader hands on, instead of the dispatcher.
struct sammler {
    QStringList zeilen;
    QList<qint64> indizes;
    Live_leser::verteiler verteiler()
    {
        return [this](const QString& z, qint64 i, const QString&) {
            zeilen.append(z);
            indizes.append(i);
        };
    }
};

}

// The live journal reader: only appended complete lines, exactly the lines of the whole file,
// nothing from a file that shrank or was replaced, newer files followed.
class tst_live_leser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    void init()
    {
        journal_test::sauberer_zustand();
        m_uhr = std::make_unique<TestUhr>(QStringLiteral("2023-04-22 13:00:00"));
    }
    void cleanup() { m_uhr.reset(); }

    // A real journal grows piece by piece, cut in the middle of lines too: the lines handed on
    // are those of the whole file after the part loaded at start, in order, each once.
    void angehaengte_stuecke_geben_genau_die_zeilen_der_ganzen_datei_data()
    {
        QTest::addColumn<int>("stueck");
        QTest::newRow("kleine Stücke, mitten in Zeilen") << 97;
        QTest::newRow("große Stücke") << 4093;
    }
    void angehaengte_stuecke_geben_genau_die_zeilen_der_ganzen_datei()
    {
        QFETCH(int, stueck);
        KORVANE_ECHTE_DATEN(journal_ordner(), "Journal.2023-04-17T080947.01.log");
        QFile quelle(journal_ordner() + QStringLiteral("Journal.2023-04-17T080947.01.log"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        const QByteArray ganz = quelle.readAll();
        const QStringList erwartet = dea::journal_events_aus_text(ganz);
        QVERIFY(erwartet.size() > 20);

        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const qsizetype start = ganz.size() / 3;
        const QString pfad = ordner.schreibe(k_datei, ganz.left(start));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        QCOMPARE(gf::geladene_dateien.size(), 1);
        const auto satz = gf::geladene_dateien.front();
        const qint64 geladen = satz->events.size();

        sammler s;
        for (qsizetype pos = start; pos < ganz.size(); pos += stueck) {
            anhaengen(pfad, ganz.mid(pos, stueck));
            Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        }
        QCOMPARE(s.zeilen, erwartet.mid(geladen));
        QCOMPARE(satz->events.liste(), erwartet);
        QCOMPARE(s.indizes.front(), geladen);
        QCOMPARE(satz->m_letzte_zeile, erwartet.size() - 1);
        QCOMPARE(satz->m_letzte_datei_laenge, qint64(ganz.size()));
    }

    void halbe_zeile_wartet_auf_ihr_ende()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        const QString pfad = ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;

        const QByteArray halb = zeile(QStringLiteral("Docked"), 2);
        anhaengen(pfad, zeile(QStringLiteral("Location"), 1) + halb.left(20));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 0);
        anhaengen(pfad, halb.mid(20));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(s.zeilen.size(), 2);
        QVERIFY(s.zeilen.at(1).contains(QStringLiteral("event:Docked")));
        // An idle check reads nothing at all.
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).gelesene_bytes, 0);
    }

    void geschrumpfte_oder_fremde_datei_gibt_nichts_data()
    {
        QTest::addColumn<QByteArray>("neuer_inhalt");
        QTest::newRow("geschrumpft") << zeile(QStringLiteral("Fileheader"));
        QTest::newRow("fremd und länger") << zeile(QStringLiteral("Fileheader"), 7) + zeile(QStringLiteral("Music"), 8)
                                                   + zeile(QStringLiteral("Docked"), 9)
                                                   + zeile(QStringLiteral("Undocked"), 10);
    }
    void geschrumpfte_oder_fremde_datei_gibt_nichts()
    {
        QFETCH(QByteArray, neuer_inhalt);
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("Location"), 1));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        const auto satz = gf::geladene_dateien.front();
        const QStringList vorher = satz->events.liste();
        const qint64 laenge = satz->m_letzte_datei_laenge;

        ordner.schreibe(k_datei, neuer_inhalt);
        sammler s;
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 0);
        QVERIFY(s.zeilen.isEmpty());
        QCOMPARE(satz->events.liste(), vorher);
        QCOMPARE(satz->m_letzte_datei_laenge, laenge);
    }

    // The game begins a new journal after midnight: the followed file's last lines come first,
    // then the new file from its first line, and it is followed from then on.
    void datei_nach_mitternacht_wird_gefolgt()
    {
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        const QString alt = ordner.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        sammler s;

        m_uhr->setze(QDateTime(QDate(2023, 4, 23), QTime(0, 10), QTimeZone::utc()));
        anhaengen(alt, zeile(QStringLiteral("Shutdown"), 1));
        const QString neu = ordner.schreibe(k_nach_mitternacht, zeile(QStringLiteral("Fileheader"), 3)
                                                                    + zeile(QStringLiteral("LoadGame"), 4));
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(e.neue_dateien, 1);
        QCOMPARE(s.zeilen.size(), 3);
        QVERIFY(s.zeilen.at(0).contains(QStringLiteral("event:Shutdown")));
        QVERIFY(s.zeilen.at(2).contains(QStringLiteral("event:LoadGame")));
        QCOMPARE(gf::geladene_dateien.size(), 2);
        QCOMPARE(gf::geladene_dateien.back()->e_datei_name, k_nach_mitternacht);

        anhaengen(neu, zeile(QStringLiteral("Location"), 5));
        QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler()).verteilt, 1);
        QCOMPARE(gf::geladene_dateien.size(), 2);
        QCOMPARE(s.indizes.back(), 3);
    }

    // The game goes on in a new journal file while the program runs: a continued part (its
    // header says part 2 or 3) that the live reader takes up. The first file was read at the
    // start; the new one begins with its header alone and gets its lines one by one, each when
    // the game writes it. Its lines keep the commander and the place of the part before: the
    // scans land in the system's one item, the mission has its commander and source system.
    void fortgesetzter_teil_behaelt_cmdr_und_ort_data()
    {
        using neustart_journale::beginn;
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("kompakt");
        for (const bool kompakt : {false, true}) {
            const char* layout = kompakt ? " (kompakt)" : " (Spiel-Layout)";
            QTest::addRow("Teil 2 nach Continued%s", layout) << int(beginn::nach_continued) << kompakt;
            QTest::addRow("Teil 3 ohne Continued%s", layout) << int(beginn::teil_ohne_hinweis) << kompakt;
        }
    }
    void fortgesetzter_teil_behaelt_cmdr_und_ort()
    {
        namespace nj = neustart_journale;
        QFETCH(int, art);
        QFETCH(bool, kompakt);
        const auto b = nj::beginn(art);
        const auto layout = [kompakt](QByteArray text) { return kompakt ? nj::kompakt(text) : text; };
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        TestOrdner ordner;
        dea::e_gamefolder_pfad = ordner.pfad();
        gf::e_aktuelles_datei_datum = QStringLiteral("230422");
        m_uhr->setze(QDateTime(QDate(2023, 4, 22), QTime(11, 0), QTimeZone::utc()));
        ordner.schreibe(nj::k_datei_1, layout(nj::erste_datei(b)));
        dea::Lade_Files1(QStringLiteral("230422"), QStringLiteral("230422"));
        ea::event_auswertung_von_files1();
        QCOMPARE(ea::e_aktuelles_system, nj::k_system);

        QList<QByteArray> zeilen = layout(nj::zweite_datei(b)).split('\n');
        zeilen.removeAll(QByteArray());
        const QString pfad = ordner.schreibe(nj::k_datei_2, QByteArray());
        for (const QByteArray& z : std::as_const(zeilen)) {
            const qsizetype t = z.indexOf("2023-04-22T");
            m_uhr->setze(QDateTime::fromString(QString::fromLatin1(z.mid(t, 20)), Qt::ISODate).addSecs(1));
            anhaengen(pfad, z + '\n');
            QCOMPARE(Live_leser::letzte_datei_auf_veraenderung_pruefen().verteilt, 1);
            QCOMPARE(ea::e_aktueller_cmdr, nj::k_cmdr);
            QCOMPARE(ea::e_aktuelles_system, nj::k_system);
        }
        QCOMPARE(gf::geladene_dateien.size(), 2);
        QCOMPARE(gf::geladene_dateien.back()->e_datei_name, nj::k_datei_2);
        QCOMPARE(ea::m_aktuelles_system_nr, nj::k_adresse);
        QVERIFY2(ea::e_aktuelle_position.startsWith(nj::k_system + u' '), qPrintable(ea::e_aktuelle_position));

        const auto cmdr = ea::aktueller_cmdr();
        QVERIFY(cmdr);
        QCOMPARE(cmdr->name, nj::k_cmdr);
        const auto [systeme, x] = journal_test::kartografie_von(*cmdr, nj::k_adresse);
        QCOMPARE(systeme, QStringList{nj::k_system});
        QVERIFY(x && x->body(3));
        QCOMPARE(x->body(3)->w_anz_bio_signale, qint64(2));
        QVERIFY(x->body(3)->flag_wurde_gemappt);
        QCOMPARE(ea::c_aktive_missionen.size(), 1);
        QCOMPARE(ea::c_aktive_missionen.first()->e_cmdr, nj::k_cmdr);
        QCOMPARE(ea::c_aktive_missionen.first()->quell_system, nj::k_system);
        QCOMPARE(texte(fehler), QStringList());
    }

    void fehlender_ordner_wird_einmal_gemeldet()
    {
        AufzeichnendeDienste dienste;
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        auto satz = std::make_shared<cl_datei>();
        satz->e_datei_name = k_datei;
        gf::geladene_dateien.append(satz);
        dea::e_gamefolder_pfad = QStringLiteral("/gibt/es/nicht/");
        for (int i = 0; i < 3; ++i)
            Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        QCOMPARE(fehler.size(), 1);
        QVERIFY(texte(fehler).front().contains(QStringLiteral("/gibt/es/nicht/")));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 0);

        dea::e_gamefolder_pfad = QStringLiteral("/gibt/es/auch/nicht/");
        Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        QCOMPARE(fehler.size(), 2);
    }

    // With no journal loaded, only a missing or unreadable folder asks for a first start; a
    // usable one is followed from its newest journal on, however old, or waited on while it
    // holds none.
    void ohne_geladene_datei_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("kein Ordner eingestellt") << "" << true << 0;
        QTest::newRow("Ordner fehlt") << "fehlt" << true << 0;
        QTest::newRow("Ordner ohne Journal") << "leer" << false << 0;
        QTest::newRow("nur Journale vor 30 Tagen") << "alt" << false << 2;
    }
    void ohne_geladene_datei()
    {
        QFETCH(QString, ordner);
        QFETCH(bool, dialog);
        QFETCH(int, zeilen);
        AufzeichnendeDienste dienste;
        QSignalSpy stopp(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::periodische_auswertung_stoppen);
        QSignalSpy erster_start(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::erster_start_zeigen);
        m_uhr->setze(QDateTime(QDate(2023, 5, 22), QTime(13, 0), QTimeZone::utc()));
        TestOrdner o;
        QDir(o.pfad()).mkpath(QStringLiteral("leer"));
        o.schreibe(QStringLiteral("alt/Journal.2023-04-21T100000.01.log"), zeile(QStringLiteral("Fileheader")));
        o.schreibe(QStringLiteral("alt/") + k_datei, zeile(QStringLiteral("Fileheader")) + zeile(QStringLiteral("LoadGame"), 1));
        dea::e_gamefolder_pfad = ordner.isEmpty() ? QString() : o.pfad() + ordner + u'/';
        dienste.antworte(QStringLiteral("warn_dialog"), 0);
        sammler s;

        // The periodic evaluation runs on: every check asks again, or none does.
        for (int i = 0; i < 3; ++i)
            Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), dialog ? 3 : 0);
        QCOMPARE(zvf::flag_erster_start, dialog);
        QCOMPARE(stopp.size(), dialog ? 3 : 0);
        QCOMPARE(erster_start.size(), dialog ? 3 : 0);
        QCOMPARE(s.zeilen.size(), zeilen);
        if (zeilen == 0)
            return;
        // The newest journal is followed, and a journal the game begins later is taken up.
        QCOMPARE(gf::geladene_dateien.size(), 1);
        QCOMPARE(gf::geladene_dateien.constLast()->e_datei_name, k_datei);
        QVERIFY(s.zeilen.constLast().contains(QStringLiteral("LoadGame")));
        o.schreibe(QStringLiteral("alt/Journal.2023-05-22T125900.01.log"), zeile(QStringLiteral("Commander")));
        const auto ergebnis = Live_leser::letzte_datei_auf_veraenderung_pruefen(s.verteiler());
        QCOMPARE(ergebnis.neue_dateien, 1);
        QVERIFY(s.zeilen.constLast().contains(QStringLiteral("Commander")));
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 0);
    }

    // A folder the program may not list is unusable as a missing one is.
    void unlesbarer_ordner_fragt_nach_erstem_start()
    {
        TestOrdner o;
        o.schreibe(k_datei, zeile(QStringLiteral("Fileheader")));
        QFile::setPermissions(o.pfad(), QFileDevice::WriteOwner);
        if (QDir(o.pfad()).isReadable()) {
            QFile::setPermissions(o.pfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("Dieser Benutzer liest jeden Ordner (root)");
        }
        AufzeichnendeDienste dienste;
        dea::e_gamefolder_pfad = o.pfad();
        Live_leser::letzte_datei_auf_veraenderung_pruefen([](const QString&, qint64, const QString&) {});
        QFile::setPermissions(o.pfad(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(dienste.anzahl(QStringLiteral("warn_dialog")), 1);
    }

private:
    std::unique_ptr<TestUhr> m_uhr;
};

QTEST_GUILESS_MAIN(tst_live_leser)
#include "tst_live_leser.moc"
