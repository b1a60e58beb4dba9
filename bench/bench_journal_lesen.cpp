// Reads every file of a journal folder the way the journal reader does (split at line ends, brought
// into the read form) and takes from each event line its name, its time and three values with the
// program's own routines. Prints throughput and peak memory.
//
//   bench_journal_lesen [folder] [passes]
//   folder: default the real journals the project carries; passes: default 5 (best counts)

#include "bench_daten.h"
#include "core/grund_funktionen_ereignis.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

struct ergebnis {
    qint64 bytes = 0;
    qint64 zeilen = 0;
    qint64 events = 0;
    qint64 pruefsumme = 0; // keeps the work from being optimised away
    qint64 lese_ns = 0;    // reading and splitting
    qint64 werte_ns = 0;   // the value routines
};

// The event lines of one file: split at line ends first (so no text inside an event can start
// a new one), CR dropped, then in the read form the value routines take.
QStringList event_zeilen(const QByteArray& inhalt)
{
    QStringList zeilen;
    const QString text = QString::fromUtf8(inhalt);
    for (QStringView zeile : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (!zeile.trimmed().startsWith(u'{'))
            continue;
        zeilen.append(Grund_funktionen::in_lese_form(zeile));
    }
    return zeilen;
}

ergebnis ein_durchgang(const QStringList& dateien)
{
    ergebnis e;
    QElapsedTimer uhr;
    for (const QString& pfad : dateien) {
        uhr.start();
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhalt = f.readAll();
        e.bytes += inhalt.size();
        const QStringList zeilen = event_zeilen(inhalt);
        e.zeilen += zeilen.size();
        e.lese_ns += uhr.nsecsElapsed();

        uhr.start();
        for (const QString& zeile : zeilen) {
            const QString name = Grund_funktionen::Extrahiere_event_type(zeile);
            if (name.isEmpty())
                continue;
            ++e.events;
            e.pruefsumme += Grund_funktionen::extrahiere_event_zeit(zeile) % 1000;
            e.pruefsumme += Grund_funktionen::extrahiere_typ_aus_event("StarSystem", zeile).size();
            e.pruefsumme += Grund_funktionen::extrahiere_typ_aus_event("MissionID", zeile).size();
            e.pruefsumme += Grund_funktionen::extrahiere_typ_aus_event("Faction", zeile).size();
        }
        e.werte_ns += uhr.nsecsElapsed();
    }
    return e;
}

}

int main(int argc, char** argv)
{
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench_journal_ordner();
    const int durchgaenge = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QStringList dateien;
    // The journals alone: a licence or a read-me beside them is no journal.
    for (const QFileInfo& info : QDir(ordner).entryInfoList({QStringLiteral("Journal.*.log")}, QDir::Files, QDir::Name))
        dateien.append(info.absoluteFilePath());
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "Keine Dateien in %s\n", qPrintable(ordner));
        return 1;
    }
    bench_kopf("Journale lesen, an den Zeilenenden teilen und je Zeile Name, Zeit und 3 Werte mit den "
               "Routinen des Programms nehmen, bester von mehreren Durchgängen; mehr MB/s ist besser",
               "25,3 MB in 0,17 s, 154 MB/s, 349.000 Zeilen/s");

    ergebnis bestes;
    qint64 beste_ns = std::numeric_limits<qint64>::max();
    for (int i = 0; i < durchgaenge; ++i) {
        const ergebnis e = ein_durchgang(dateien);
        if (e.lese_ns + e.werte_ns < beste_ns) {
            beste_ns = e.lese_ns + e.werte_ns;
            bestes = e;
        }
    }

    rusage nutzung {};
    getrusage(RUSAGE_SELF, &nutzung);
    const double sekunden = double(beste_ns) / 1e9;
    const double mb = double(bestes.bytes) / (1024.0 * 1024.0);
    std::printf("Ordner:        %s (%lld Dateien)\n", qPrintable(ordner), static_cast<long long>(dateien.size()));
    std::printf("Daten:         %.1f MB, %lld Zeilen, %lld Events (bester von %d Durchgängen)\n", mb,
                static_cast<long long>(bestes.zeilen), static_cast<long long>(bestes.events), durchgaenge);
    std::printf("Gesamt:        %.3f s, %.1f MB/s, %.0f Zeilen/s\n", sekunden, mb / sekunden,
                double(bestes.zeilen) / sekunden);
    std::printf("  Lesen+Teilen: %.3f s\n", double(bestes.lese_ns) / 1e9);
    std::printf("  Werte:        %.3f s, %.0f Zeilen/s (Name, Zeit, 3 Werte je Zeile)\n",
                double(bestes.werte_ns) / 1e9, double(bestes.zeilen) / (double(bestes.werte_ns) / 1e9));
    std::printf("Spitzenspeicher: %.1f MB\n", double(nutzung.ru_maxrss) / 1024.0);
    std::printf("Prüfsumme:     %lld\n", static_cast<long long>(bestes.pruefsumme));
    return 0;
}
