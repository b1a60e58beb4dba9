// The start-up read-in as the program runs it: the journal files of a folder are listed and
// loaded into file records, then every line is replayed through the event dispatcher with all
// handlers built so far. The data folder is a temporary one, so nothing of the user's is
// touched. Prints MB/s, events/s and peak memory, the threads the read-in used, the number of
// error lines shown and of the warnings the log would get (counted, not printed), and, where
// simdjson was found at the build, the time of a plain pass over the same bytes with it: each
// file read whole and parsed as a stream of JSON documents, taking only each line's event name.
//
//   bench_einlesen [--ticks FILE] [--dump] [--speichern ORDNER] [--fach N] [--faeden N]
//                  [--vergleich PROGRAMM] [journal folder] [passes]
//   folder: default the real journals the project carries; passes: default 3 (best counts)
//   --ticks: the tick times from FILE (lines as in the web tick list, yyyymmddhhmmss UTC) instead
//            of the web sources, so a run repeats without the network
//   --dump:  the booked tick results as tab-separated lines on stdout after the read-in; the
//            figures then go to stderr so the lines can be piped on their own
//   --speichern ORDNER: the data files written into ORDNER after the last pass, as the program
//            writes them, so that two builds' results can be compared file by file
//   --fach N: reads a folder of N copies of the journal folder instead (built in a temporary
//            folder first), as years of journals would be: every copy's files get their own,
//            later date stamps, so the copies follow each other in the journal order
//   --faeden N: the read-in's threads (the evaluating one included); default as many as the
//            machine has cores, at most 8
//   --vergleich PROGRAMM: another build of this benchmark (an older version of the program) reads
//            the same folder in the same run, its passes taking turns with these; both figures
//            and how many times as fast this one is are printed

#include "bench_daten.h"
#include "bench_vielfach.h"
#include "bgs/tick_ergebnis_dump.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/journal_vorbereitung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef KORVANE_MIT_SIMDJSON
#include <simdjson.h>
#endif

namespace {

// Counts the error lines; everything else the read-in tells the windows is dropped.
struct fehler_zaehler {
    qint64 fehler = 0;
    QString erster_fehler;
};

struct ergebnis {
    qint64 bytes = 0;
    qint64 events = 0;
    qint64 laden_ns = 0;
    qint64 auflisten_ns = 0; // the listing alone, in the order the files are read
    qint64 dateien = 0;
    qint64 auswerten_ns = 0;
    qint64 laden_cpu_ns = 0;
    qint64 auswerten_cpu_ns = 0;
    qint64 fehler = 0;
    QString erster_fehler;
};

// CPU time of this thread: on a machine busy with other work the wall time also counts the
// waits for a free core, the CPU time only the read-in's own work.
qint64 cpu_ns()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

ergebnis ein_durchgang(const QString& ordner, const QString& daten_ordner, const QString& tick_datei, int faeden)
{
    // Every module at its start values, wired as the program wires them at start.
    Grund_funktionen::alle_module_zuruecksetzen();
    Grund_funktionen::alle_anbindungen_einrichten();
    Datei_ein_und_ausgabe::w_einlese_faeden = faeden;
    zentrale_variablen_festlegungen::f_start_flag = true;
    zentrale_variablen_festlegungen::flag_erster_start = false;
    Event_auswertung::m_last_ticks = {-1};
    // The tick list is filled only after the reset above, which would empty it again. With ticks
    // the finished missions are booked, as at the program's start once its data file is loaded.
    if (!tick_datei.isEmpty()) {
        Event_auswertung::ticks_aus_datei_laden(tick_datei);
        zentrale_variablen_festlegungen::bgs_aufdatieren_flag = true;
    }
    Datei_ein_und_ausgabe::e_gamefolder_pfad = QDir(ordner).absolutePath() + QDir::separator();
    Datei_ein_und_ausgabe::daten_pfad = daten_ordner + QStringLiteral("/VYK_Daten.txt");
    Datei_ein_und_ausgabe::sternen_systeme_pfad = daten_ordner + QStringLiteral("/VYK_Sternensysteme.txt");
    Datei_ein_und_ausgabe::allgemeiner_daten_pfad = daten_ordner + QStringLiteral("/VYK_sonstige_Daten.txt");

    fehler_zaehler zaehler;
    QObject kontext;
    QObject::connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile, &kontext,
                     [&zaehler](const QString& text) {
                         if (zaehler.fehler++ == 0)
                             zaehler.erster_fehler = text;
                     });

    ergebnis e;
    QElapsedTimer uhr;
    uhr.start();
    QStringList pfade;
    Datei_ein_und_ausgabe::Lade_Files({}, {}, pfade);
    e.auflisten_ns = uhr.nsecsElapsed();
    e.dateien = pfade.size();
    qint64 cpu = cpu_ns();
    uhr.start();
    Datei_ein_und_ausgabe::Lade_Files1({}, {});
    e.laden_ns = uhr.nsecsElapsed();
    e.laden_cpu_ns = cpu_ns() - cpu;
    for (const auto& d : Grund_funktionen::geladene_dateien) {
        e.bytes += d->m_letzte_datei_laenge;
        e.events += d->event_anzahl() - 1;
    }
    cpu = cpu_ns();
    uhr.start();
    Event_auswertung::event_auswertung_von_files1();
    e.auswerten_ns = uhr.nsecsElapsed();
    e.auswerten_cpu_ns = cpu_ns() - cpu;
    e.fehler = zaehler.fehler;
    e.erster_fehler = zaehler.erster_fehler;
    return e;
}

double spitzen_speicher_mb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

// The plain pass over the same bytes: each file read whole and parsed as a stream of JSON
// documents, of each only its event name taken.
struct strom_ergebnis {
    bool gemacht = false;
    qint64 ns = 0;
    qint64 bytes = 0;
    qint64 events = 0;
};

strom_ergebnis simdjson_durchgang(const QStringList& pfade)
{
    strom_ergebnis e;
#ifdef KORVANE_MIT_SIMDJSON
    e.gemacht = true;
    // One buffer and one parser for all files, each as large as the largest file: the pass
    // measures reading and parsing, not taking memory from the system for every file.
    qint64 groesste = 1 << 20;
    for (const QString& pfad : pfade)
        groesste = std::max(groesste, QFileInfo(pfad).size());
    std::vector<char> puffer(size_t(groesste) + simdjson::SIMDJSON_PADDING);
    QElapsedTimer uhr;
    uhr.start();
    simdjson::ondemand::parser parser;
    for (const QString& pfad : pfade) {
        std::FILE* f = std::fopen(QFile::encodeName(pfad).constData(), "rb");
        if (!f)
            continue;
        size_t laenge = std::fread(puffer.data(), 1, puffer.size() - simdjson::SIMDJSON_PADDING, f);
        std::fclose(f);
        e.bytes += qint64(laenge);
        simdjson::ondemand::document_stream dokumente;
        if (parser.iterate_many(puffer.data(), laenge, size_t(groesste)).get(dokumente))
            continue;
        for (auto dokument : dokumente) {
            std::string_view name;
            if (!dokument["event"].get_string().get(name))
                ++e.events;
        }
    }
    e.ns = uhr.nsecsElapsed();
#else
    Q_UNUSED(pfade);
#endif
    return e;
}

// What the other build printed of one pass.
struct fremd_ergebnis {
    bool gelesen = false;
    double laden_s = 0;
    double auswerten_s = 0;
    double mb = 0;
    qint64 events = 0;
    double spitze_mb = 0;
    double s() const { return laden_s + auswerten_s; }
};

fremd_ergebnis fremder_durchgang(const QString& programm, const QString& ordner, const QString& tick_datei)
{
    QStringList argumente;
    if (!tick_datei.isEmpty())
        argumente << QStringLiteral("--ticks") << tick_datei;
    argumente << ordner << QStringLiteral("1");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    fremd_ergebnis e;
    // Its peak memory as the system counts it for the program it runs (its own figure counts
    // this one's memory too: a process started from another inherits its peak). Looked at while
    // it runs, a few times a second.
    const QString status = QStringLiteral("/proc/%1/status").arg(p.processId());
    double spitze_kb = 0;
    while (!p.waitForFinished(5)) {
        if (p.state() == QProcess::NotRunning)
            break;
        QFile f(status);
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray& zeile : f.readAll().split('\n')) {
                if (zeile.startsWith("VmHWM:"))
                    spitze_kb = std::max(spitze_kb, zeile.mid(6).trimmed().split(' ').value(0).toDouble());
            }
        }
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return e;
    const QString text = QString::fromUtf8(p.readAll());
    const auto zahl = [&text](const QString& muster) {
        const QRegularExpressionMatch m = QRegularExpression(muster).match(text);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    e.laden_s = zahl(QStringLiteral("Laden:\\s+([0-9.]+) s"));
    e.auswerten_s = zahl(QStringLiteral("Auswerten:\\s+([0-9.]+) s"));
    e.mb = zahl(QStringLiteral("Daten:\\s+([0-9.]+) MB"));
    e.events = qint64(zahl(QStringLiteral("MB, ([0-9]+) Events")));
    e.spitze_mb = spitze_kb / 1024.0;
    e.gelesen = e.laden_s >= 0 && e.auswerten_s >= 0;
    return e;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench_warnungen_zaehlen();
    QStringList args = app.arguments();
    QString tick_datei;
    QString vergleich;
    bool dump = false;
    QString speicher_ordner;
    int fach = 0;
    int faeden = 0;
    for (qsizetype i = 1; i < args.size();) {
        if (args.at(i) == QLatin1String("--dump")) {
            dump = true;
            args.removeAt(i);
        } else if (args.at(i) == QLatin1String("--speichern") && i + 1 < args.size()) {
            speicher_ordner = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--fach") && i + 1 < args.size()) {
            fach = std::max(1, args.at(i + 1).toInt());
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--faeden") && i + 1 < args.size()) {
            faeden = std::max(1, args.at(i + 1).toInt());
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--vergleich") && i + 1 < args.size()) {
            vergleich = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--ticks") && i + 1 < args.size()) {
            tick_datei = args.at(i + 1);
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (!vergleich.isEmpty() && !QFileInfo(vergleich).isExecutable()) {
        std::fprintf(stderr, "Vergleichsprogramm nicht ausführbar: %s\n", qPrintable(vergleich));
        return 1;
    }
    if (!tick_datei.isEmpty() && !QFile(tick_datei).open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Tickdatei nicht lesbar: %s\n", qPrintable(tick_datei));
        return 1;
    }
    QString ordner = args.size() > 1 ? args.at(1) : bench_journal_ordner();
    const int durchgaenge = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 3;
    if (!QFileInfo(ordner).isDir()) {
        std::fprintf(stderr, "Journalordner nicht gefunden: %s\n", qPrintable(ordner));
        return 1;
    }
    QTemporaryDir daten;
    if (!daten.isValid()) {
        std::fprintf(stderr, "Kein temporärer Datenordner\n");
        return 1;
    }
    QTemporaryDir vielfach;
    if (fach > 0) {
        if (!vielfach.isValid() || !vielfachen_ordner_bauen(ordner, vielfach.path(), fach)) {
            std::fprintf(stderr, "Vielfacher Journalordner nicht anzulegen\n");
            return 1;
        }
        ordner = vielfach.path();
    }
    Textdaten::definiere_texte();
    FILE* zahlen = dump ? stderr : stdout;
    bench_kopf("das Einlesen beim Start, Journale laden und jede Zeile durch den Event-Dispatcher, "
               "bester von mehreren Durchgängen; mehr MB/s ist besser",
               "25,3 MB, 57.426 Events in 0,11 s (Laden 0,011 s, Auswerten 0,099 s), 230 MB/s, "
               "Spitzenspeicher 22 MB", zahlen);

    // The passes of the other build take turns with these, so both meet the machine alike.
    ergebnis bestes;
    qint64 bestes_ns = -1;
    fremd_ergebnis bestes_fremd;
    strom_ergebnis bester_strom;
    for (int i = 0; i < durchgaenge; ++i) {
        const ergebnis e = ein_durchgang(ordner, daten.path(), tick_datei, faeden);
        const qint64 ns = e.laden_ns + e.auswerten_ns;
        if (bestes_ns < 0 || ns < bestes_ns) {
            bestes = e;
            bestes_ns = ns;
        }
        if (!vergleich.isEmpty()) {
            const fremd_ergebnis f = fremder_durchgang(vergleich, ordner, tick_datei);
            if (f.gelesen && (!bestes_fremd.gelesen || f.s() < bestes_fremd.s()))
                bestes_fremd = f;
        }
    }
    // The plain pass reads the files the read-in listed, in that order.
    QStringList pfade;
    Datei_ein_und_ausgabe::Lade_Files({}, {}, pfade);
    for (int i = 0; i < durchgaenge; ++i) {
        const strom_ergebnis st = simdjson_durchgang(pfade);
        if (!bester_strom.gemacht || st.ns < bester_strom.ns)
            bester_strom = st;
    }
    // The lines are those of the last pass; every pass starts from the same state.
    if (dump) {
        for (const QString& zeile : Event_auswertung::tick_ergebnisse_als_zeilen())
            std::printf("%s\n", qPrintable(zeile));
        std::fflush(stdout);
    }
    if (!speicher_ordner.isEmpty()) {
        const QString ziel = QDir(speicher_ordner).absolutePath();
        Datei_ein_und_ausgabe::daten_pfad = ziel + QStringLiteral("/VYK_Daten.txt");
        Datei_ein_und_ausgabe::sternen_systeme_pfad = ziel + QStringLiteral("/VYK_Sternensysteme.txt");
        Datei_ein_und_ausgabe::allgemeiner_daten_pfad = ziel + QStringLiteral("/VYK_sonstige_Daten.txt");
        Datei_ein_und_ausgabe::e_routen_pfad = ziel + QStringLiteral("/VYK_Routen.txt");
        zentrale_variablen_festlegungen::flag_alle_daten_speichern = true;
        if (!QDir().mkpath(ziel) || !Datei_ein_und_ausgabe::speichere_alle_daten_neu()) {
            std::fprintf(stderr, "Daten nicht zu speichern in %s\n", qPrintable(ziel));
            return 1;
        }
    }
    const double s = double(bestes_ns) / 1e9;
    const double mb = double(bestes.bytes) / (1024.0 * 1024.0);
    std::fprintf(zahlen, "Ordner:        %s\n", qPrintable(ordner));
    std::fprintf(zahlen, "Daten:         %.1f MB, %lld Events\n", mb, static_cast<long long>(bestes.events));
    std::fprintf(zahlen, "Auflisten:     %lld Dateien, %.1f ms\n", static_cast<long long>(bestes.dateien),
                 double(bestes.auflisten_ns) / 1e6);
    std::fprintf(zahlen, "Laden:         %.3f s\n", double(bestes.laden_ns) / 1e9);
    std::fprintf(zahlen, "Auswerten:     %.3f s\n", double(bestes.auswerten_ns) / 1e9);
    std::fprintf(zahlen, "Durchsatz:     %.1f MB/s, %.0f Events/s\n", mb / s, double(bestes.events) / s);
    const double cpu_s = double(bestes.laden_cpu_ns + bestes.auswerten_cpu_ns) / 1e9;
    std::fprintf(zahlen, "CPU-Zeit:      Laden %.3f s (%.1f MB/s), Auswerten %.3f s; %.1f MB/s, %.0f Events/s\n",
                 double(bestes.laden_cpu_ns) / 1e9, mb / (double(bestes.laden_cpu_ns) / 1e9),
                 double(bestes.auswerten_cpu_ns) / 1e9, mb / cpu_s, double(bestes.events) / cpu_s);
    std::fprintf(zahlen, "Spitzenspeicher: %.1f MB\n", spitzen_speicher_mb());
    Datei_ein_und_ausgabe::w_einlese_faeden = faeden;
    const int genommen = Datei_ein_und_ausgabe::einlese_faeden();
    std::fprintf(zahlen, "Fäden:         %d (einer wertet aus, %d bereiten Dateien vor)\n", genommen, genommen - 1);
    if (bester_strom.gemacht && bester_strom.ns > 0) {
        const double strom_s = double(bester_strom.ns) / 1e9;
        std::fprintf(zahlen, "simdjson:      %.3f s über dieselben Bytes (%.1f MB/s, %lld Eventnamen); "
                             "das Einlesen hat das %.2f-fache seiner Geschwindigkeit\n",
                     strom_s, double(bester_strom.bytes) / (1024.0 * 1024.0) / strom_s,
                     static_cast<long long>(bester_strom.events), strom_s / s);
    } else {
        std::fprintf(zahlen, "simdjson:      übersprungen (beim Bauen nicht gefunden; Debian-Paket libsimdjson-dev)\n");
    }
    if (!vergleich.isEmpty()) {
        if (bestes_fremd.gelesen) {
            std::fprintf(zahlen, "Vergleich:     %s: Laden %.3f s, Auswerten %.3f s, %.1f MB/s, %.0f Events/s, "
                                 "Spitzenspeicher %.1f MB (von außen gesehen)\n",
                         qPrintable(vergleich), bestes_fremd.laden_s, bestes_fremd.auswerten_s,
                         bestes_fremd.mb / bestes_fremd.s(), double(bestes_fremd.events) / bestes_fremd.s(),
                         bestes_fremd.spitze_mb);
            std::fprintf(zahlen, "               dieses Einlesen ist %.2f-mal so schnell\n", bestes_fremd.s() / s);
        } else {
            std::fprintf(zahlen, "Vergleich:     %s lief nicht durch\n", qPrintable(vergleich));
        }
    }
    std::fprintf(zahlen, "Fehlerzeilen:  %lld%s%s\n", static_cast<long long>(bestes.fehler),
                bestes.fehler ? "  erste: " : "", qPrintable(bestes.erster_fehler));
    std::fprintf(zahlen, "Warnungen:     %lld im Protokoll je Durchgang (nicht ausgegeben)\n",
                 static_cast<long long>(bench_warnungen() / durchgaenge));
    return 0;
}
