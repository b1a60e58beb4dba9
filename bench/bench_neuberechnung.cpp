// The seven-day recompute of the tick results as the program runs it at start-up and after a
// tick edit: everything the journals gave is emptied and the journal files of the week before
// the start day are replayed, one day of files per step. Prints the whole time and the longest
// step (the longest the window is held), with the data folder a temporary one.
//
//   bench_neuberechnung [--dump] [--ticks FILE] [--faeden N] [start day yyyy-mm-dd] [journal folder] [passes]
//   start day: default 2023-04-23 (the week of 16 to 23 April 2023 in the project's journals)
//   --ticks:   the tick times from FILE (yyyymmddhhmmss UTC a line); default one tick a day at
//              14:00 UTC over the week
//   --faeden:  the read-in's threads (the evaluating one included); default as many as the
//              machine has cores, at most 8
//   --dump:    the booked tick results as tab-separated lines on stdout; figures on stderr

#include "bench_daten.h"
#include "bgs/tick_ergebnis_dump.h"
#include "bgs/tick_liste.h"
#include "core/cl_datei.h"
#include "core/ed_tick_ergebnis.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/ticks_neuberechnung.h"
#include "programm/ticks_neuberechnung_zustand.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

struct ergebnis {
    qint64 gesamt_ms = 0;
    qint64 laengster_schritt_ms = 0;
    qint64 schritte = 0;
};

void einrichten(const QString& ordner, const QString& daten, const QDate& start_tag, const QString& tick_datei,
                int faeden)
{
    Grund_funktionen::alle_module_zuruecksetzen();
    Datei_ein_und_ausgabe::w_einlese_faeden = faeden;
    Grund_funktionen::alle_anbindungen_einrichten();
    Uhr::setze_jetzt(QDateTime(start_tag, QTime(12, 0), QTimeZone::utc()));
    zvf::zeit_zone = QTimeZone::utc();
    zvf::flag_erster_start = false;
    const QDate vorher = start_tag.addDays(-7);
    Grund_funktionen::e_aktuelles_datei_datum = start_tag.toString(QStringLiteral("yyMMdd"));
    Grund_funktionen::e_vor_sieben_tagen = vorher.toString(QStringLiteral("yyMMdd"));
    zvf::w_datumzeit_vor_sieben_tagen = (vorher.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000")).toLongLong();
    Event_auswertung::m_last_ticks = {-1};
    if (!tick_datei.isEmpty()) {
        Event_auswertung::ticks_aus_datei_laden(tick_datei);
    } else {
        for (QDate tag = vorher; tag <= start_tag; tag = tag.addDays(1)) {
            auto tick = std::make_shared<ed_tick_ergebnis>();
            tick->w_last_tick = (tag.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("140000")).toLongLong();
            Grund_funktionen::sortiere_tick_ein(tick, false);
        }
    }
    zvf::bgs_aufdatieren_flag = true;
    Datei_ein_und_ausgabe::e_gamefolder_pfad = QDir(ordner).absolutePath() + QDir::separator();
    Datei_ein_und_ausgabe::daten_pfad = daten + QStringLiteral("/VYK_Daten.txt");
    Datei_ein_und_ausgabe::sternen_systeme_pfad = daten + QStringLiteral("/VYK_Sternensysteme.txt");
    Datei_ein_und_ausgabe::allgemeiner_daten_pfad = daten + QStringLiteral("/VYK_sonstige_Daten.txt");
}

ergebnis ein_durchgang()
{
    ergebnis e;
    QElapsedTimer uhr;
    uhr.start();
    Ticks_neuberechnung::ticks_neu_berechnen(true);
    e.laengster_schritt_ms = uhr.elapsed();
    while (Ticks_neuberechnung::laeuft()) {
        Ticks_neuberechnung::schritt();
        ++e.schritte;
    }
    e.gesamt_ms = uhr.elapsed();
    e.laengster_schritt_ms = std::max(e.laengster_schritt_ms, Ticks_neuberechnung::m_laengster_schritt_ms);
    return e;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench_warnungen_zaehlen();
    QStringList args = app.arguments();
    bool dump = false;
    QString tick_datei;
    int faeden = 0;
    for (qsizetype i = 1; i < args.size();) {
        if (args.at(i) == QLatin1String("--dump")) {
            dump = true;
            args.removeAt(i);
        } else if (args.at(i) == QLatin1String("--faeden") && i + 1 < args.size()) {
            faeden = std::max(1, args.at(i + 1).toInt());
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--ticks") && i + 1 < args.size()) {
            tick_datei = args.at(i + 1);
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    const QDate start_tag = QDate::fromString(args.value(1, QStringLiteral("2023-04-23")), Qt::ISODate);
    const QString ordner = args.value(2, bench_journal_ordner());
    const int durchgaenge = std::max(1, args.value(3, QStringLiteral("3")).toInt());
    if (!start_tag.isValid() || !QFileInfo(ordner).isDir()) {
        std::fprintf(stderr, "Starttag oder Journalordner ungültig\n");
        return 1;
    }
    QTemporaryDir daten;
    if (!daten.isValid())
        return 1;
    Textdaten::definiere_texte();
    FILE* zahlen = dump ? stderr : stdout;
    bench_kopf("die Neuberechnung der Ticks der sieben Tage vor dem Starttag in Schritten zu einem Tag, "
               "bester von mehreren Durchgängen: die ganze Zeit und der längste Schritt, so lange steht das "
               "Fenster; weniger ms ist besser",
               "Woche bis 23.04.2023: 73 ms in 10 Schritten, längster Schritt 18 ms", zahlen);

    ergebnis bestes;
    for (int i = 0; i < durchgaenge; ++i) {
        einrichten(ordner, daten.path(), start_tag, tick_datei, faeden);
        const ergebnis e = ein_durchgang();
        if (i == 0 || e.gesamt_ms < bestes.gesamt_ms)
            bestes = e;
    }
    if (dump) {
        for (const QString& zeile : Event_auswertung::tick_ergebnisse_als_zeilen())
            std::printf("%s\n", qPrintable(zeile));
        std::fflush(stdout);
    }
    qint64 bytes = 0;
    for (const auto& d : Grund_funktionen::geladene_dateien)
        bytes += d ? d->m_letzte_datei_laenge : 0;
    std::fprintf(zahlen, "Woche bis:        %s (%lld Dateien, %.1f MB)\n", qPrintable(start_tag.toString(Qt::ISODate)),
                 static_cast<long long>(Grund_funktionen::geladene_dateien.size()), double(bytes) / (1024.0 * 1024.0));
    std::fprintf(zahlen, "Neuberechnung:    %lld ms in %lld Schritten\n", static_cast<long long>(bestes.gesamt_ms),
                 static_cast<long long>(bestes.schritte));
    std::fprintf(zahlen, "Längster Schritt: %lld ms\n", static_cast<long long>(bestes.laengster_schritt_ms));
    std::fprintf(zahlen, "Aktive Missionen: %lld, beendete: %lld\n",
                 static_cast<long long>(Event_auswertung::c_aktive_missionen.size()),
                 static_cast<long long>(Event_auswertung::c_beendete_missionen.size()));
    std::fprintf(zahlen, "Warnungen:        %lld im Protokoll je Durchgang (nicht ausgegeben)\n",
                 static_cast<long long>(bench_warnungen() / durchgaenge));
    return 0;
}
