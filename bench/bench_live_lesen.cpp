// Live reading while the game writes: a journal grows by one real event line every few
// milliseconds (written from a second thread, as the game would), while the program's scheduler
// runs every 200 ms on the main thread with the live reader and the real event dispatcher.
// Prints the delay from a line's append to its dispatch (median and maximum), the main thread's
// CPU time per second, and how many bytes the reader read against the file's final size. A line
// counts as dispatched whether the live reader or the scheduler's periodic recompute of the
// recent ticks evaluated it first; the program fails when a line was never evaluated.
//
//   bench_live_lesen [seconds] [interval_ms] [source journal]
//   defaults: 60 seconds, 5 ms, a journal of the real journals the project carries

#include "bench_daten.h"
#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/periodische_auswertung.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

QList<QByteArray> quell_zeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> zeilen;
    for (const QByteArray& z : f.readAll().split('\n')) {
        if (z.trimmed().startsWith('{'))
            zeilen.append(z.trimmed() + "\r\n");
    }
    return zeilen;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sekunden = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    const int intervall_ms = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QString quelle = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                    : bench_journal_ordner() + QStringLiteral("/Journal.2023-04-17T080947.01.log");
    const QList<QByteArray> zeilen = quell_zeilen(quelle);
    if (zeilen.size() < 10) {
        std::fprintf(stderr, "Kein brauchbares Quelljournal: %s\n", qPrintable(quelle));
        return 1;
    }
    bench_kopf("Live-Lesen, während ein Journal alle 5 ms um eine Zeile wächst, 60 s lang ohne Angabe: die "
               "Verzögerung vom Anhängen bis zur Auswertung und die CPU-Zeit des Hauptthreads; weniger ist besser",
               "Median 300 ms, höchstens 800 ms vom Anhängen bis zur Auswertung (der Takt ist 200 ms), "
               "3,1 ms CPU-Zeit je Sekunde");

    Grund_funktionen::alle_module_zuruecksetzen();
    Grund_funktionen::alle_anbindungen_einrichten();
    Grund_funktionen::e_datei_trenner = QStringLiteral("/");
    Textdaten::definiere_texte();
    QTemporaryDir ordner;
    Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner.path() + QLatin1Char('/');
    const QString name = QStringLiteral("Journal.%1.01.log")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHHmmss")));
    const QString pfad = ordner.path() + QLatin1Char('/') + name;
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 5; ++i)
            f.write(zeilen.at(i));
    }
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    Datei_ein_und_ausgabe::Lade_Files1(heute, heute);
    zentrale_variablen_festlegungen::f_start_flag = false;
    zentrale_variablen_festlegungen::flag_periodische_tick_auswertung = 1;

    QElapsedTimer uhr;
    uhr.start();
    std::mutex sperre;
    std::vector<qint64> angehaengt; // ns of each appended line
    std::vector<qint64> verzoegerung;
    std::atomic<bool> ende{false};
    qint64 gelesen = 0;
    qint64 verteilt = 0;

    // A line's index in the file record tells which appended line it is: the five lines written
    // before loading are elements 1 to 5, the first appended line is element 6.
    constexpr qint64 k_erstes_angehaengtes = 6;
    qint64 gezaehlt_bis = k_erstes_angehaengtes - 1;
    const auto bis_zaehlen = [&](qint64 bis) {
        const qint64 jetzt = uhr.nsecsElapsed();
        std::lock_guard<std::mutex> lock(sperre);
        for (; gezaehlt_bis < bis; ++verteilt) {
            const qint64 nr = ++gezaehlt_bis - k_erstes_angehaengtes;
            if (nr < qint64(angehaengt.size()))
                verzoegerung.push_back(jetzt - angehaengt.at(size_t(nr)));
        }
    };

    namespace pa = Periodische_auswertung;
    pa::jobs.datei_pruefen = [&] {
        const auto e = Live_leser::letzte_datei_auf_veraenderung_pruefen(
            [&](const QString& zeile, qint64 index, const QString& datei) {
                Event_auswertung::event_auswertung(zeile, index, datei);
                bis_zaehlen(index);
            });
        gelesen += e.gelesene_bytes;
    };
    // The scheduler's periodic recompute of the recent ticks also evaluates the followed file to
    // its end, by the replay rather than the live reader: such lines count when the file's record
    // shows them evaluated, looked at every 10 ms while a recompute runs and once after it.
    const auto bis_zum_satz_zaehlen = [&] {
        const qint64 k = Datei_ein_und_ausgabe::suche_geladenen_datei_index(name);
        if (k >= 0 && Grund_funktionen::geladene_dateien.at(k))
            bis_zaehlen(Grund_funktionen::geladene_dateien.at(k)->m_letzte_zeile);
    };
    QTimer nachschau;
    nachschau.setInterval(10);
    QObject::connect(&nachschau, &QTimer::timeout, [&] {
        bis_zum_satz_zaehlen();
        if (!Ticks_neuberechnung::laeuft())
            nachschau.stop();
    });

    std::thread schreiber([&] {
        QFile f(pfad);
        if (!f.open(QIODevice::Append))
            return;
        qsizetype i = 5;
        while (!ende) {
            f.write(zeilen.at(i % zeilen.size()));
            f.flush();
            {
                std::lock_guard<std::mutex> lock(sperre);
                angehaengt.push_back(uhr.nsecsElapsed());
            }
            ++i;
            std::this_thread::sleep_for(std::chrono::milliseconds(intervall_ms));
        }
    });

    QTimer scheduler;
    scheduler.setInterval(200);
    QObject::connect(&scheduler, &QTimer::timeout, [&] {
        pa::timer_periodische_tickauswertung_Action();
        if (Ticks_neuberechnung::laeuft() && !nachschau.isActive())
            nachschau.start();
    });
    const qint64 cpu_start = thread_cpu_ns();
    scheduler.start();
    QTimer::singleShot(sekunden * 1000, &app, [&] {
        ende = true;
        schreiber.join();
        // One last check takes what was written before the writer stopped.
        pa::jobs.datei_pruefen();
        bis_zum_satz_zaehlen();
        app.quit();
    });
    app.exec();
    const double cpu_ms_pro_s = double(thread_cpu_ns() - cpu_start) / 1e6 / sekunden;

    std::sort(verzoegerung.begin(), verzoegerung.end());
    const double median = verzoegerung.empty() ? 0 : verzoegerung.at(verzoegerung.size() / 2) / 1e6;
    const double maximum = verzoegerung.empty() ? 0 : verzoegerung.back() / 1e6;
    std::printf("Angehängte Zeilen:       %zu\n", angehaengt.size());
    std::printf("Ausgewertete Zeilen:     %lld\n", static_cast<long long>(verteilt));
    std::printf("Anhängen bis Auswertung: Median %.1f ms, höchstens %.1f ms\n", median, maximum);
    std::printf("CPU-Zeit Hauptthread:    %.2f ms je Sekunde\n", cpu_ms_pro_s);
    std::printf("Vom Leser gelesen:       %lld Bytes (Datei am Ende %lld Bytes)\n", static_cast<long long>(gelesen),
                static_cast<long long>(QFileInfo(pfad).size()));
    return verteilt == qint64(angehaengt.size()) ? 0 : 2;
}
