// Saves written beside the window, by the thread that writes them while the window goes on: the
// files are those a save that waits for its writing leaves, two saves made one after the other
// end as the second and whole, a save that waits (the quit's) waits for one still being written,
// a full disk is told and loses nothing, another Korvane's files are asked about, and a kill while
// the thread writes leaves a whole set for the next start.

#include "satz_test_hilfe.h"
#include "core/aenderungs_meldungen.h"
#include "store/speicher_register.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace korvane_test;
using namespace speicher_test;

namespace {

// Holds the writing of the saves before its `nummer`th step `schritt` (counted over every save
// made while it lives) until it is released.
class schreib_sperre {
public:
    schreib_sperre(const QString& schritt, int nummer) : m_z(std::make_shared<zustand>())
    {
        m_z->schritt = schritt;
        m_z->nummer = nummer;
        dea::setze_schreib_halt_fuer_test([z = m_z](const QString& s, const QString&) {
            std::unique_lock lock(z->sperre);
            if (s != z->schritt || ++z->gezaehlt != z->nummer)
                return;
            z->erreicht = true;
            z->geaendert.notify_all();
            z->geaendert.wait(lock, [&z] { return z->frei; });
        });
    }
    ~schreib_sperre()
    {
        freigeben();
        dea::setze_schreib_halt_fuer_test({});
    }
    schreib_sperre(const schreib_sperre&) = delete;
    schreib_sperre& operator=(const schreib_sperre&) = delete;

    // Whether the writing stands at the step, waited for a while.
    bool erreicht()
    {
        std::unique_lock lock(m_z->sperre);
        return m_z->geaendert.wait_for(lock, std::chrono::seconds(30), [this] { return m_z->erreicht; });
    }
    void freigeben()
    {
        std::lock_guard lock(m_z->sperre);
        m_z->frei = true;
        m_z->geaendert.notify_all();
    }

private:
    struct zustand {
        std::mutex sperre;
        std::condition_variable geaendert;
        QString schritt;
        int nummer = 0;
        int gezaehlt = 0;
        bool erreicht = false;
        bool frei = false;
    };
    std::shared_ptr<zustand> m_z;
};

// Every file below `ordner` by its path there, the save id of each closing record put aside:
// two saves of the same data differ in nothing else.
QMap<QString, QByteArray> abbild(const QString& ordner)
{
    static const QRegularExpression k_kennung(QStringLiteral("ABS:\\d{17}-[0-9a-f]+"));
    QMap<QString, QByteArray> dateien;
    for (QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString pfad = it.next();
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        dateien.insert(QDir(ordner).relativeFilePath(pfad),
                       QString::fromUtf8(f.readAll()).replace(k_kennung, QStringLiteral("ABS:*")).toUtf8());
    }
    return dateien;
}

// The routes a test's routes writer keeps.
QStringList g_routen;

// The data folder `o` as a run finds it at the start named by `anfang`, its files loaded and
// saving armed: "leer" a first start (no files, the data in memory, the star systems written by
// a writer of their own, as in the program), "ganzer_satz" one whole
// save, "ohne_abschluss" files of a version before the closing record, "routen_geloescht" a
// whole save with routes, all deleted since, "inara_und_bio" a whole save, with the Inara
// factions' file and the bio reference's mark to be written beside it.
void anfang_herstellen(const TestOrdner& o, const QString& anfang)
{
    const auto routen_anbinden = [] {
        dea::datei_eintragen(dea::daten_datei::routen,
                             {.lesen = [](const QString& text) { g_routen = dea::zeilen_von(text); },
                              .schreiben = [] { return g_routen.join(QStringLiteral("\r\n")); },
                              .hat_daten = [] { return !g_routen.isEmpty(); }});
    };
    const auto laden = [&] {
        sauberer_start(o);
        if (anfang == u"routen_geloescht")
            routen_anbinden();
        QVERIFY(!dea::checke_dateien());
        QCOMPARE(dea::lade_alle_daten().ergebnis, dea::lade_ergebnis::art::ok);
        zvf::flag_alle_daten_speichern = true;
    };
    if (anfang == u"leer") {
        sauberer_start(o);
        dea::datei_eintragen(dea::daten_datei::sternensysteme,
                             {.lesen = [](const QString&) {}, .schreiben = [] { return QStringLiteral("SYS:neu"); }});
        dea::import_aller_daten(QString::fromUtf8(k_daten));
        zvf::flag_alle_daten_speichern = true;
        return;
    }
    if (anfang == u"ohne_abschluss") {
        o.schreibe(k_daten_datei, k_daten);
        o.schreibe(k_daten_datei + QStringLiteral(".bak"), k_daten);
        o.schreibe(k_sterne_datei, "SYS:alt");
        laden();
        return;
    }
    guter_satz(o);
    if (anfang == u"routen_geloescht") {
        // Of the same save as the others.
        const QString kennung = dea::lies_abschluss(o.datei(k_daten_datei)).kennung;
        o.schreibe(QStringLiteral("VYK_Routen.txt"), "RTE:eins\r\nABS:" + kennung.toUtf8());
        laden();
        QCOMPARE(g_routen, QStringList{QStringLiteral("RTE:eins")});
        QVERIFY(dea::speichere_alle_daten_neu());
        laden();
        g_routen.clear();
        return;
    }
    laden();
    if (anfang == u"inara_und_bio") {
        dea::datei_eintragen(dea::daten_datei::inara_fraktionen,
                             {.lesen = [](const QString&) {}, .schreiben = [] { return QStringLiteral("INA:Liste"); },
                              .hat_daten = [] { return true; }});
        zvf::e_inara_fraktions_pfad = o.datei(QStringLiteral("Inara/VYK_inara_fraktionen.txt"));
        zvf::e_sonderdaten_extra_pfad = o.schreibe(QStringLiteral("Programm/VYK_bio_Daten.txt"), "BIO:geliefert");
        zvf::flag_sonderdaten_gefunden = true;
    }
}

// The other Korvane's save over the three files of `o`: another line in each, its own save id.
QMap<QString, QByteArray> anderes_korvane_speichert(const TestOrdner& o)
{
    QMap<QString, QByteArray> fremd;
    for (const QString& name : {k_daten_datei, k_sterne_datei, k_sonstige_datei}) {
        fremd.insert(name, (inhalt(o, name) + QStringLiteral("\r\nZZZ:anders\r\nABS:20250308100500000-2b")).toUtf8());
        o.schreibe(name, fremd.value(name));
    }
    return fremd;
}

QStringList reste(const TestOrdner& o)
{
    return dateien_in(o).filter(QStringLiteral(".tmp-"));
}

// Whether the user was asked or told anything.
bool gefragt(const AufzeichnendeDienste& fake)
{
    for (const char* name : {"frage_ja_nein", "warn_dialog", "meldung", "hinweis_weiter"}) {
        if (fake.anzahl(QString::fromLatin1(name)) > 0)
            return true;
    }
    return false;
}

}

class tst_speichern_beiseite : public QObject {
    Q_OBJECT

    // Counts the steps that follow a save that wrote the files; registered until the next clean start.
    int m_nach_dem_speichern = 0;
    void nach_dem_speichern_zaehlen()
    {
        m_nach_dem_speichern = 0;
        dea::nach_dem_speichern_eintragen([this] { ++m_nach_dem_speichern; });
    }

private slots:
    void initTestCase() { init_test_umgebung(); }
    void cleanup()
    {
        dea::setze_schreibfehler_fuer_test(QString());
        dea::setze_freien_platz_fuer_test(-1);
        Grund_funktionen::alle_module_zuruecksetzen();
        dea::register_leeren();
    }

    // The same data saved by a save that waits for its writing and by one written beside the
    // window: the same files, record by record, and the next save after each, which goes by what
    // the first did (the backup copies, the closing records it left, the files it kept as found),
    // writes the same again without asking anything.
    void beiseite_wie_beim_warten_data()
    {
        QTest::addColumn<QString>("anfang");
        QTest::newRow("erster Start") << "leer";
        QTest::newRow("über einen ganzen Satz") << "ganzer_satz";
        QTest::newRow("Satz ohne Abschlusssatz") << "ohne_abschluss";
        QTest::newRow("alle Routen gelöscht") << "routen_geloescht";
        QTest::newRow("mit Inara-Fraktionen und Bio-Marke") << "inara_und_bio";
    }
    void beiseite_wie_beim_warten()
    {
        QFETCH(QString, anfang);
        const QDateTime beginn(QDate(2025, 3, 8), QTime(10, 0), QTimeZone::utc());
        TestUhr uhr(beginn);
        AufzeichnendeDienste fake;
        TestOrdner wartend, beiseite;
        for (const TestOrdner* o : {&wartend, &beiseite}) {
            uhr.setze(beginn);
            anfang_herstellen(*o, anfang);
            nach_dem_speichern_zaehlen();
            zvf::k_font_size = 12;
            if (o == &wartend) {
                QVERIFY(dea::speichere_alle_daten_neu());
            } else {
                dea::speichere_alle_daten_im_hintergrund();
                QTRY_VERIFY(!dea::speichern_laeuft());
            }
            QCOMPARE(m_nach_dem_speichern, 1);
            QCOMPARE(zvf::flag_sonderdaten_gefunden, false);
            uhr.weiter(60);
            zvf::k_font_size = 13;
            QVERIFY(dea::speichere_alle_daten_neu());
            QCOMPARE(m_nach_dem_speichern, 2);
        }
        QVERIFY(!gefragt(fake));
        const QMap<QString, QByteArray> soll = abbild(wartend.pfad());
        QVERIFY(soll.value(k_daten_datei).contains("FNT:13"));
        QVERIFY(soll.value(k_daten_datei + QStringLiteral(".bak")).contains("FNT:12"));
        QCOMPARE(abbild(beiseite.pfad()), soll);
    }

    // A second save made while the first is still being written: the files end as the second's,
    // one whole set; its backup copies are the first's files, it keeps no copy of them as found
    // and does not take them for another Korvane's; each is followed by its steps.
    void zwei_nacheinander_data()
    {
        QTest::addColumn<QString>("anfang");
        QTest::newRow("erster Start") << "leer";
        QTest::newRow("über einen ganzen Satz") << "ganzer_satz";
        QTest::newRow("Satz ohne Abschlusssatz") << "ohne_abschluss";
    }
    void zwei_nacheinander()
    {
        QFETCH(QString, anfang);
        TestUhr uhr(QStringLiteral("2025-03-08 10:00:00"));
        TestOrdner o;
        anfang_herstellen(o, anfang);
        nach_dem_speichern_zaehlen();
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QStringList kopien_vorher = dateien_in(o).filter(QStringLiteral(".vor-"));
        {
            schreib_sperre sperre(QStringLiteral("temporaer"), 1);
            zvf::k_font_size = 12;
            dea::speichere_alle_daten_im_hintergrund();
            QVERIFY(sperre.erreicht());
            uhr.weiter(60);
            zvf::k_font_size = 13;
            dea::speichere_alle_daten_im_hintergrund();
            QVERIFY(dea::speichern_laeuft());
        }
        QTRY_VERIFY(!dea::speichern_laeuft());
        QCOMPARE(m_nach_dem_speichern, 2);
        QVERIFY(!gefragt(fake));
        QCOMPARE(texte(fehlerzeile), QStringList());
        QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:13")));
        QVERIFY(inhalt(o, k_daten_datei + QStringLiteral(".bak")).contains(QStringLiteral("FNT:12")));
        // Only the first save found the files as they were.
        const QStringList kopien = dateien_in(o).filter(QStringLiteral(".vor-"));
        QCOMPARE(kopien.filter(QStringLiteral("-20250308-100100")), QStringList());
        if (anfang == u"ohne_abschluss")
            QCOMPARE(kopien.size(), 3);
        else
            QCOMPARE(kopien, kopien_vorher);
        QCOMPARE(reste(o), QStringList());
        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        QCOMPARE(zvf::k_font_size, qint64(13));
        QVERIFY(!gefragt(fake));
    }

    // The quit's save while a save is being written beside the window (stopped between its
    // files): a wait with a short bound runs out and says so in the log; the quit's save waits
    // for it and then writes its own, so the files end as the quit's, whole.
    void beenden_wartet_auf_das_schreiben()
    {
        TestOrdner o;
        anfang_herstellen(o, QStringLiteral("ganzer_satz"));
        nach_dem_speichern_zaehlen();
        AufzeichnendeDienste fake;
        schreib_sperre sperre(QStringLiteral("umbenennen"), 2);
        zvf::k_font_size = 12;
        dea::speichere_alle_daten_im_hintergrund();
        QVERIFY(sperre.erreicht());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("noch nicht fertig gespeichert")));
        QVERIFY(!dea::speichern_abwarten(50));
        QVERIFY(dea::speichern_laeuft());
        QCOMPARE(m_nach_dem_speichern, 0);

        // The save beside the window goes on once the quit's own save waits behind it.
        std::thread freigabe([&sperre] {
            while (dea::letzter_speicher_auftrag() < 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sperre.freigeben();
        });
        zvf::k_font_size = 13;
        const bool gespeichert = dea::speichere_alle_daten_neu();
        freigabe.join();
        QVERIFY(gespeichert);
        QVERIFY(!dea::speichern_laeuft());
        QCOMPARE(m_nach_dem_speichern, 2);
        QVERIFY(!gefragt(fake));
        QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:13")));
        QVERIFY(inhalt(o, k_daten_datei + QStringLiteral(".bak")).contains(QStringLiteral("FNT:12")));
        QCOMPARE(reste(o), QStringList());
        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
    }

    // A full disk met by a save beside the window (a file cut short, no room told before, a backup
    // copy that cannot be made): told on the error line and asked whether to try again, as a save
    // that waits tells it; nothing of the last save is lost, nothing is left beside it, and no step
    // that follows a written save runs. Once there is room, the next save writes.
    void voller_datentraeger_beiseite_data()
    {
        QTest::addColumn<QString>("schaden"); // what a write fails at; empty: no room told before
        QTest::newRow("kein Platz") << "";
        QTest::newRow("Sicherungskopie abgeschnitten") << ".txt.bak.tmp-";
        QTest::newRow("neue Datei abgeschnitten") << ".txt.tmp-";
    }
    void voller_datentraeger_beiseite()
    {
        QFETCH(QString, schaden);
        TestOrdner o;
        anfang_herstellen(o, QStringLiteral("ganzer_satz"));
        nach_dem_speichern_zaehlen();
        const QMap<QString, QByteArray> vorher = abbild(o.pfad());
        AufzeichnendeDienste fake;
        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        fake.antworte(QStringLiteral("frage_ja_nein"), true); // try again: the disk is still full
        fake.antworte(QStringLiteral("frage_ja_nein"), false);
        if (schaden.isEmpty())
            dea::setze_freien_platz_fuer_test(0);
        else
            dea::setze_schreibfehler_fuer_test(schaden);
        zvf::k_font_size = 12;
        dea::speichere_alle_daten_im_hintergrund();
        QTRY_VERIFY(fake.anzahl(QStringLiteral("frage_ja_nein")) == 2 && !dea::speichern_laeuft());
        dea::setze_schreibfehler_fuer_test(QString());
        dea::setze_freien_platz_fuer_test(-1);
        for (const QString& frage : fake.texte(QStringLiteral("frage_ja_nein")))
            QVERIFY2(frage.startsWith(QStringLiteral("Der Datenträger ist voll")) && frage.contains(QStringLiteral("Erneut versuchen?")),
                     qPrintable(frage));
        const QStringList zeilen = texte(fehlerzeile);
        QCOMPARE(zeilen.filter(QStringLiteral("Speichern fehlgeschlagen")).size(), 2);
        // The backup copies may have been renewed from the files in place before the write that
        // failed; the files in place are untouched.
        const QMap<QString, QByteArray> danach = abbild(o.pfad());
        for (const QString& name : {k_daten_datei, k_sterne_datei, k_sonstige_datei})
            QCOMPARE(danach.value(name), vorher.value(name));
        QCOMPARE(reste(o), QStringList());
        QCOMPARE(m_nach_dem_speichern, 0);

        dea::speichere_alle_daten_im_hintergrund();
        QTRY_VERIFY(!dea::speichern_laeuft());
        QCOMPARE(m_nach_dem_speichern, 1);
        QVERIFY(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")));
        QCOMPARE(fake.anzahl(QStringLiteral("frage_ja_nein")), 2);
    }

    // Another Korvane saved over the files since this run read them, and this run saves beside
    // the window: nothing is written over them before the user is asked; keeping both keeps the
    // other's files as copies and then writes this run's, not saving leaves the other's.
    void anderes_korvane_beiseite_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::newRow("beide behalten") << 0;
        QTest::newRow("nicht speichern") << 1;
    }
    void anderes_korvane_beiseite()
    {
        QFETCH(int, antwort);
        TestUhr uhr(QStringLiteral("2025-03-08 10:10:00"));
        TestOrdner o;
        anfang_herstellen(o, QStringLiteral("ganzer_satz"));
        nach_dem_speichern_zaehlen();
        const QMap<QString, QByteArray> fremd = anderes_korvane_speichert(o);
        AufzeichnendeDienste fake;
        fake.antworte(QStringLiteral("warn_dialog"), antwort);
        zvf::k_font_size = 12;
        dea::speichere_alle_daten_im_hintergrund();
        QTRY_VERIFY(fake.anzahl(QStringLiteral("warn_dialog")) == 1 && !dea::speichern_laeuft());
        QVERIFY(fake.texte(QStringLiteral("warn_dialog"))
                    .constFirst()
                    .startsWith(QStringLiteral("Die Daten wurden inzwischen von einem anderen Korvane gespeichert")));
        for (auto it = fremd.cbegin(); it != fremd.cend(); ++it) {
            const QString kopie = it.key() + QStringLiteral(".anderes-korvane-20250308-101000");
            QCOMPARE(o.lies(antwort == 0 ? kopie : it.key()), it.value());
            QCOMPARE(QFileInfo::exists(o.datei(kopie)), antwort == 0);
        }
        QCOMPARE(m_nach_dem_speichern, antwort == 0 ? 1 : 0);
        QCOMPARE(inhalt(o, k_daten_datei).contains(QStringLiteral("FNT:12")), antwort == 0);
        QCOMPARE(fake.anzahl(QStringLiteral("warn_dialog")), 1);
    }

    // The program killed while the thread writes a save beside the window, at each step of it:
    // the next start finds one whole set, the last save's. Killed before any new file is put in
    // place, the files are the last save's as they were; killed between the renames, the files
    // are of two saves, which the start tells, and the backup copies it offers are the last
    // save's whole. Nothing of the killed save is left beside them.
    void abbruch_beim_schreiben_data()
    {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("aus_der_sicherung");
        QTest::newRow("vor der ersten Sicherungskopie") << "sicherung" << 1 << false;
        QTest::newRow("zwischen den Sicherungskopien") << "sicherung" << 3 << false;
        QTest::newRow("vor der ersten neuen Datei") << "temporaer" << 1 << false;
        QTest::newRow("zwischen den neuen Dateien") << "temporaer" << 3 << false;
        QTest::newRow("vor der ersten Umbenennung") << "umbenennen" << 1 << false;
        QTest::newRow("zwischen den Umbenennungen") << "umbenennen" << 2 << true;
        QTest::newRow("vor der letzten Umbenennung") << "umbenennen" << 3 << true;
    }
    void abbruch_beim_schreiben()
    {
        QFETCH(QString, schritt);
        QFETCH(int, nummer);
        QFETCH(bool, aus_der_sicherung);
        const char* const k_ordner = "KORVANE_ABBRUCH_ORDNER";
        const char* const k_marke = "KORVANE_ABBRUCH_MARKE";
        if (qEnvironmentVariableIsSet(k_ordner)) {
            // The program: its data loaded, a save beside the window, stopped at the step. What
            // stops it says so, and waits to be killed.
            sauberer_start(qEnvironmentVariable(k_ordner));
            QVERIFY(!dea::checke_dateien());
            dea::lade_alle_daten();
            zvf::flag_alle_daten_speichern = true;
            zvf::k_font_size = 12;
            const QString marke = qEnvironmentVariable(k_marke);
            auto gezaehlt = std::make_shared<int>(0);
            dea::setze_schreib_halt_fuer_test([=](const QString& s, const QString&) {
                if (s != schritt || ++*gezaehlt != nummer)
                    return;
                QFile f(marke);
                if (f.open(QIODevice::WriteOnly))
                    f.close();
                for (;;)
                    std::this_thread::sleep_for(std::chrono::seconds(1));
            });
            dea::speichere_alle_daten_im_hintergrund();
            QTest::qWait(120000);
            QFAIL("nicht abgebrochen");
        }
        TestOrdner o;
        anfang_herstellen(o, QStringLiteral("ganzer_satz"));
        const QMap<QString, QByteArray> vorher = abbild(o.pfad());
        TestOrdner halt;
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(k_ordner), o.pfad());
        umgebung.insert(QString::fromLatin1(k_marke), halt.datei(QStringLiteral("angehalten")));
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("abbruch_beim_schreiben:") + QString::fromUtf8(QTest::currentDataTag())});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(halt.datei(QStringLiteral("angehalten")))
                                     || kind.state() == QProcess::NotRunning,
                                 60000);
        QVERIFY2(QFileInfo::exists(halt.datei(QStringLiteral("angehalten"))), kind.readAll().right(3000).constData());
        kind.kill();
        KORVANE_WARTE_AUF_KIND(kind, 30000);
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

        // The next start: the backup copies loaded where it offers them.
        AufzeichnendeDienste fake;
        fake.antworte(QStringLiteral("frage_ja_nein"), true);
        sauberer_start(o);
        QCOMPARE(dea::pruefe_dateien().ergebnis, dea::lade_ergebnis::art::ok);
        const QStringList fragen = fake.texte(QStringLiteral("frage_ja_nein"));
        QCOMPARE(fragen.size(), aus_der_sicherung ? 1 : 0);
        if (aus_der_sicherung)
            QVERIFY2(fragen.front().contains(QStringLiteral("anderen Speichervorgang"))
                         && fragen.front().contains(QStringLiteral("Sicherungskopie")),
                     qPrintable(fragen.front()));
        QCOMPARE(zvf::k_font_size, qint64(9));
        QCOMPARE(dea::lade_alle_daten().ergebnis, dea::lade_ergebnis::art::ok);
        QCOMPARE(dea::cl_unbekannte_zeilen.size(), 5);
        const QMap<QString, QByteArray> danach = abbild(o.pfad());
        for (const QString& name : {k_daten_datei, k_sterne_datei, k_sonstige_datei})
            QCOMPARE(danach.value(name), vorher.value(name));
        QCOMPARE(reste(o), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_speichern_beiseite)
#include "tst_speichern_beiseite.moc"
