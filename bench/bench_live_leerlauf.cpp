// The live reader's idle check in a journal folder of many files: the game writes nothing, and
// the scheduler still calls the check about twice a second on the main thread. Builds a
// temporary folder of `dateien` journals (one line each, one per hour back from now, the newest
// followed as the program follows it after its start), then runs `pruefungen` idle checks with
// the event loop turned between them, as the scheduler does. The folder has been still for an hour
// (its time is set back so), as between two sessions of the game. Prints the wall and CPU time of
// one check. Then the game begins a new journal: the check that finds it is measured on its own
// (it lists the folder); the program fails when that journal was not taken up.
//
//   bench_live_leerlauf [dateien] [pruefungen]
//   defaults: 20000 files, 400 checks

#include "bench_daten.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString journal_name(const QDateTime& zeit)
{
    return QStringLiteral("Journal.%1.01.log").arg(zeit.toString(QStringLiteral("yyyy-MM-ddTHHmmss")));
}

QByteArray kopfzeile(const QDateTime& zeit)
{
    return QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Fileheader\", \"part\":1 }\r\n")
        .arg(zeit.toUTC().toString(Qt::ISODate))
        .toUtf8();
}

// Sets the folder's last change back, as a folder nothing was made in for that long.
bool zeit_setzen(const QString& pfad, const QDateTime& zeit)
{
    timespec zeiten[2];
    zeiten[0].tv_sec = zeiten[1].tv_sec = zeit.toSecsSinceEpoch();
    zeiten[0].tv_nsec = zeiten[1].tv_nsec = 0;
    return utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0) == 0;
}

bool schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

struct messung {
    double wand_us = 0;   // median wall time of one check
    double cpu_us = 0;    // CPU time of one check, averaged
    qint64 neue = 0;      // journals taken up during the pass
};

messung idle_pruefungen(int anzahl)
{
    const Live_leser::verteiler nichts = [](const QString&, qint64, const QString&) {};
    std::vector<qint64> zeiten;
    zeiten.reserve(size_t(anzahl));
    messung m;
    qint64 cpu = 0;
    for (int i = 0; i < anzahl; ++i) {
        // The scheduler's timer comes from the event loop: whatever the loop delivers in between
        // (a file-system notice, say) is delivered here too, outside the measured time.
        QCoreApplication::processEvents();
        const qint64 cpu_vorher = thread_cpu_ns();
        QElapsedTimer uhr;
        uhr.start();
        m.neue += Live_leser::letzte_datei_auf_veraenderung_pruefen(nichts).neue_dateien;
        zeiten.push_back(uhr.nsecsElapsed());
        cpu += thread_cpu_ns() - cpu_vorher;
    }
    std::sort(zeiten.begin(), zeiten.end());
    m.wand_us = zeiten.empty() ? 0 : double(zeiten.at(zeiten.size() / 2)) / 1e3;
    m.cpu_us = anzahl > 0 ? double(cpu) / 1e3 / anzahl : 0;
    return m;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int dateien = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;
    const int pruefungen = argc > 2 ? std::max(1, atoi(argv[2])) : 400;
    bench_kopf("die Prüfung des Live-Lesers auf neue Zeilen, während das Spiel nichts schreibt, in einem "
               "Ordner von 20.001 Journalen ohne Angabe; weniger µs ist besser",
               "20 µs Wandzeit je Prüfung im Leerlauf, 53 ms für die Prüfung, die ein neues Journal findet");

    Grund_funktionen::alle_module_zuruecksetzen();
    Grund_funktionen::alle_anbindungen_einrichten();
    Grund_funktionen::e_datei_trenner = QStringLiteral("/");
    Textdaten::definiere_texte();
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    const QString pfad = ordner.path() + QLatin1Char('/');
    Datei_ein_und_ausgabe::e_gamefolder_pfad = pfad;

    // One journal per hour back from now; the newest is the one the game writes.
    const QDateTime jetzt = QDateTime::currentDateTime().addSecs(-60);
    for (int i = dateien - 1; i >= 0; --i) {
        const QDateTime zeit = jetzt.addSecs(-3600LL * i);
        if (!schreibe(pfad + journal_name(zeit), kopfzeile(zeit)))
            return 1;
    }
    const QString heute = jetzt.toString(QStringLiteral("yyMMdd"));
    Grund_funktionen::e_aktuelles_datei_datum = heute;
    Datei_ein_und_ausgabe::Lade_Files1(heute, heute);
    if (Grund_funktionen::geladene_dateien.isEmpty())
        return 1;
    zentrale_variablen_festlegungen::f_start_flag = false;

    if (!zeit_setzen(ordner.path(), QDateTime::currentDateTimeUtc().addSecs(-3600)))
        return 1;
    // The first checks set up what the reader keeps; they are not counted.
    idle_pruefungen(5);
    const messung ruhig = idle_pruefungen(pruefungen);

    // The game begins a new journal: the one check that finds it.
    const QDateTime neu_zeit = QDateTime::currentDateTime();
    if (!schreibe(pfad + journal_name(neu_zeit.addSecs(5)), kopfzeile(neu_zeit)))
        return 1;
    const messung danach = idle_pruefungen(1);

    std::printf("Journale im Ordner:         %d\n", dateien + 1);
    std::printf("Prüfung im Leerlauf:        %.1f µs Wandzeit (Median), %.1f µs CPU-Zeit (Mittel)\n", ruhig.wand_us,
                ruhig.cpu_us);
    std::printf("Prüfung, die ein neues Journal findet: %.1f µs Wandzeit, %.1f µs CPU-Zeit, %lld aufgenommen\n",
                danach.wand_us, danach.cpu_us, static_cast<long long>(danach.neue));
    std::printf("CPU-Anteil bei 2 Prüfungen/s: %.3f %% eines Kerns\n", ruhig.cpu_us * 2 / 1e4);
    return danach.neue == 1 ? 0 : 2;
}
