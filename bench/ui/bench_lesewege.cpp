// The ways of reading journals as the window runs them: the first start ("Ab 15.12.2015", from
// the click on "Programm starten" until its data files are written), "Bestehende Daten ergänzen"
// and "Alle Daten löschen und neu einlesen" (from the click until the rebuild and the week's
// recompute after it have ended and what they saved is on the disk), each in a program of its
// own: the real application, offscreen, with a temporary home whose Steam prefix holds the
// journals, its buttons clicked as the player clicks them. For each it prints the time, the
// longest gap of the window thread's event loop (a probe timer firing every 5 ms), the peak
// resident memory during the way and the resident memory once the program has been idle a
// while after it; beside them the read-in of `bench_einlesen` (from the same folder as this
// program) over the same journals, in the same run, as what the ways are held against.
//
//   bench_lesewege [--fach N] [--durchgaenge N] [--weg erster_start|ergaenzen|neu_einlesen]...
//                  [--ruhe SEKUNDEN] [--behalten ORDNER] [--speichern ORDNER] [--vergleich PROGRAMM]
//                  [journal folder]
//   folder: default the real journals the project carries
//   --fach N: a folder of N copies of the journals instead (as bench_einlesen --fach builds it)
//   --durchgaenge N: the turns, default 3 (best and median are printed)
//   --weg: only the ways named (default all three)
//   --ruhe: how long the program stays idle after a way before its memory is read, default 3 s
//   --behalten ORDNER: the journals and the programs' homes made in ORDNER and left there, for a
//            look at them (or a program run by hand in one of them) afterwards
//   --speichern ORDNER: the data files each way wrote, copied to ORDNER/<program>/<way>/ after
//            the last turn, so that two builds' results can be compared file by file
//   --vergleich PROGRAMM: this benchmark built from another revision's sources; its turns take
//            their turns with these, and both figures and how many times as fast this one is
//            are printed
// One program of either build runs one way (`--kind WEG HEIM`); the home of the first start's
// turn is kept as the start of the other ways' turns.

#include "bench_daten.h"
#include "bench_vielfach.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/journal_neuaufbau.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/hauptfenster/alle_seiten.h"

#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

const char* const k_wege[] = {"erster_start", "ergaenzen", "neu_einlesen"};

// ---- one way, in a program of its own ----

// The application's own services, but no dialog that waits for a click: every question answered
// "yes" (the rebuild's "Fortfahren?"), a choice by its default, a message or notice printed, and
// no quit taken.
class bench_dienste : public qt_plattform_dienste {
public:
    bool frage_ja_nein(const QString&, bool) override { return true; }
    void meldung(const QString& text) override { std::fprintf(stderr, "Meldung: %s\n", qPrintable(text)); }
    int warn_dialog(const QString& text, const QString&, const QStringList&, int vorgabe, int) override
    {
        std::fprintf(stderr, "Warnung: %s\n", qPrintable(text));
        return vorgabe;
    }
    void hinweis_weiter(const QString& text, const QString&, hinweis_art) override
    {
        std::fprintf(stderr, "Hinweis: %s\n", qPrintable(text));
    }
    void anwendung_beenden(int) override {}
};

qint64 proc_kb(const char* feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith(feld))
            return zeile.mid(qsizetype(qstrlen(feld))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak resident memory counted from now on.
void spitze_zuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Runs the event loop until `fertig` holds (looked at every 5 ms) or `grenze_ms` has passed.
bool warten_bis(const std::function<bool()>& fertig, int grenze_ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig()) {
        if (uhr.elapsed() > grenze_ms)
            return false;
        QEventLoop schleife;
        QTimer::singleShot(5, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    return true;
}

// The data files' closing records: the files are written when each has one and none is being
// written (no temporary file of a save beside them).
QString satz_stand(const QString& ordner)
{
    QString stand;
    for (const QFileInfo& info : QDir(ordner).entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = info.fileName();
        if (name.contains(QStringLiteral(".tmp-")))
            return {};
        if (!name.startsWith(QStringLiteral("VYK_")) || !name.endsWith(QStringLiteral(".txt")))
            continue;
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
            return {};
        f.seek(std::max<qint64>(0, f.size() - 80));
        const QByteArray ende = f.readAll();
        const qsizetype abs = ende.lastIndexOf("ABS:");
        if (abs < 0)
            return {};
        stand += name + ende.mid(abs) + u'|';
    }
    return stand;
}

bool jobs_ruhen()
{
    return zvf::flag_alle_daten_speichern && !Journal_neuaufbau::laeuft() && !Ticks_neuberechnung::laeuft();
}

int ein_weg(const QString& weg, const QString& heim, int ruhe_s, const QString& speichern)
{
    // The biological reference beside the program, as the program's build puts it there.
    const QString bio = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VYK_bio_Daten.txt"));
    if (!QFileInfo::exists(bio))
        QFile::copy(QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt"), bio);
    bench_dienste plattform;
    setze_dienste(&plattform);
    if (Textdaten::e_alle_texte.isEmpty())
        Textdaten::definiere_texte();
    fenster_zugang::eintraege().lade_ticks = [](const std::function<void()>& danach) { danach(); };
    start_ablauf::start_schritte schritte = Korvane::programm_schritte();
    schritte.laeuft_schon = [] { return false; };
    const start_ablauf::start_weg start = Korvane::instanz()->Event_Opening(schritte);

    QPushButton* knopf = nullptr;
    const QString daten = QDir(heim).filePath(QStringLiteral("Documents/Korvane"));
    const QString stand_vorher = satz_stand(daten);
    if (weg == u"erster_start") {
        if (start != start_ablauf::start_weg::erster_start) {
            std::fprintf(stderr, "Kein erster Start in %s\n", qPrintable(heim));
            return 1;
        }
        vyk_erster_start* erst = vyk_erster_start::wenn_offen();
        if (!erst || !warten_bis([erst] { return erst->isVisible(); }, 10000))
            return 1;
        erst->pu_daten_einlese_zeitraum->setCurrentIndex(erst->pu_daten_einlese_zeitraum->count() - 1);
        knopf = erst->pb_aenderungen_uebernehmen;
    } else {
        if (start != start_ablauf::start_weg::normaler_start) {
            std::fprintf(stderr, "Kein normaler Start in %s\n", qPrintable(heim));
            return 1;
        }
        if (!warten_bis([] { return jobs_ruhen() && fenster_zugang::haupt_fenster_wenn_offen(); }, 600000))
            return 1;
        auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen());
        if (!haupt)
            return 1;
        // The data tab, its page "Datenbearbeitung", as the player opens it.
        haupt->tp_main_tab_pp->setCurrentIndex(5);
        haupt->seite_daten()->tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);
        auto* seite = haupt->seite_daten()->datenbearbeitung();
        seite->tp_datenbearbeitung_pp->setCurrentIndex(1);
        auto* zeitraum = seite->findChild<QComboBox*>(QStringLiteral("pu_daten_einlese_zeitraum"));
        if (zeitraum)
            zeitraum->setCurrentIndex(zeitraum->count() - 1);
        knopf = seite->findChild<QPushButton*>(weg == u"ergaenzen" ? QStringLiteral("pb_besthende_daten_ergänzen")
                                                                   : QStringLiteral("pb_daten_neu_einlesen"));
        // A quiet moment first, as a player's click comes.
        warten_bis([] { return false; }, 500);
    }
    if (!knopf) {
        std::fprintf(stderr, "Knopf für %s nicht gefunden\n", qPrintable(weg));
        return 1;
    }

    // The probe: the longest time between two of its firings while the way runs.
    QElapsedTimer probe_uhr;
    qint64 letzte = -1;
    qint64 laengste = 0;
    qint64 laengste_bei = 0; // where it ended, from the click
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 jetzt = probe_uhr.nsecsElapsed();
        if (letzte >= 0 && jetzt - letzte > laengste) {
            laengste = jetzt - letzte;
            laengste_bei = jetzt;
        }
        letzte = jetzt;
    });
    spitze_zuruecksetzen();
    probe_uhr.start();
    probe.start();
    // A rebuild begins only once its copies of the data files are made beside the window: until
    // then no job runs, and the way has not ended before its job was seen to run.
    bool job_gesehen = weg == u"erster_start";
    QElapsedTimer uhr;
    uhr.start();
    knopf->click();
    const bool fertig = warten_bis(
        [&] {
            job_gesehen = job_gesehen || Journal_neuaufbau::laeuft();
            if (!job_gesehen || !jobs_ruhen())
                return false;
            const QString stand = satz_stand(daten);
            return !stand.isEmpty() && (weg != u"erster_start" || stand != stand_vorher);
        },
        1800000);
    const qint64 ns = uhr.nsecsElapsed();
    // The probe's last firing up to the end counts too.
    if (probe_uhr.nsecsElapsed() - letzte > laengste) {
        laengste = probe_uhr.nsecsElapsed() - letzte;
        laengste_bei = probe_uhr.nsecsElapsed();
    }
    probe.stop();
    const qint64 spitze = proc_kb("VmHWM:");
    if (!fertig) {
        std::fprintf(stderr, "%s nicht fertig geworden\n", qPrintable(weg));
        return 1;
    }
    warten_bis([] { return false; }, ruhe_s * 1000);
    const qint64 ruhe = proc_kb("VmRSS:");
    if (!speichern.isEmpty()) {
        QDir().mkpath(speichern);
        for (const QFileInfo& info : QDir(daten).entryInfoList({QStringLiteral("VYK_*.txt")}, QDir::Files)) {
            QFile::remove(QDir(speichern).filePath(info.fileName()));
            QFile::copy(info.filePath(), QDir(speichern).filePath(info.fileName()));
        }
    }
    std::printf("ERGEBNIS %s s=%.3f luecke_ms=%.1f spitze_mb=%.1f ruhe_mb=%.1f luecke_bei_s=%.3f\n", qPrintable(weg),
                double(ns) / 1e9, double(laengste) / 1e6, double(spitze) / 1024.0, double(ruhe) / 1024.0,
                double(laengste_bei) / 1e9);
    std::fflush(stdout);
    // The end of a run is not measured: the process goes at once.
    ::_exit(0);
}

// ---- the turns ----

struct messung {
    bool ok = false;
    double s = 0, luecke_ms = 0, spitze_mb = 0, ruhe_mb = 0;
    double luecke_bei_s = 0; // where the longest gap ended, from the click
};

// The Steam prefix's journal folder of a home, as the first start finds it.
QString spiel_ordner(const QString& heim)
{
    return QDir(heim).filePath(QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                                              "Saved Games/Frontier Developments/Elite Dangerous"));
}

bool heim_anlegen(const QString& heim, const QString& journale)
{
    const QString spiel = spiel_ordner(heim);
    return QDir().mkpath(QFileInfo(spiel).absolutePath()) && QFile::link(journale, spiel);
}

bool ordner_kopieren(const QString& von, const QString& nach)
{
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), von + QStringLiteral("/."), nach});
    return cp.waitForFinished(600000) && cp.exitCode() == 0;
}

messung kind_lauf(const QString& programm, const QString& weg, const QString& heim, int ruhe_s, const QString& speichern)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), heim);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* weg_damit : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR",
                                  "KORVANE_ENTWICKLER_FID"})
        umgebung.remove(QString::fromLatin1(weg_damit));
    p.setProcessEnvironment(umgebung);
    // What the program tells on the way (the journals' faults, the web sources it cannot reach)
    // is shown only where the way did not run through.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList argumente{QStringLiteral("--kind"), weg, heim, QStringLiteral("--ruhe"), QString::number(ruhe_s)};
    if (!speichern.isEmpty())
        argumente << QStringLiteral("--speichern") << speichern;
    p.start(programm, argumente);
    messung m;
    if (!p.waitForFinished(3600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", p.readAllStandardError().right(4000).constData());
        return m;
    }
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch t = QRegularExpression(
        QStringLiteral("ERGEBNIS \\S+ s=([0-9.]+) luecke_ms=([0-9.]+) spitze_mb=([0-9.]+) ruhe_mb=([0-9.]+)( luecke_bei_s=([0-9.]+))?"))
        .match(text);
    if (!t.hasMatch())
        return m;
    m = {true, t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble(), t.captured(4).toDouble(),
         t.captured(6).toDouble()};
    return m;
}

// One pass of bench_einlesen over the folder: its read-in's time (listing, loading, evaluating).
double einlesen_lauf(const QString& programm, const QString& ordner)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, {ordner, QStringLiteral("1")});
    if (!p.waitForFinished(3600000) || p.exitCode() != 0)
        return -1;
    const QString text = QString::fromUtf8(p.readAll());
    const auto zahl = [&text](const char* muster) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(muster)).match(text);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const double laden = zahl("Laden:\\s+([0-9.]+) s"), auswerten = zahl("Auswerten:\\s+([0-9.]+) s");
    return laden < 0 || auswerten < 0 ? -1 : laden + auswerten;
}

double median(std::vector<double> w)
{
    if (w.empty())
        return 0;
    std::sort(w.begin(), w.end());
    return w.size() % 2 ? w[w.size() / 2] : (w[w.size() / 2 - 1] + w[w.size() / 2]) / 2;
}

struct reihe {
    std::vector<messung> laeufe;
    void dazu(const messung& m)
    {
        if (m.ok)
            laeufe.push_back(m);
    }
    std::vector<double> werte(double messung::*feld) const
    {
        std::vector<double> w;
        for (const messung& m : laeufe)
            w.push_back(m.*feld);
        return w;
    }
    double bestes(double messung::*feld) const
    {
        const std::vector<double> w = werte(feld);
        return w.empty() ? 0 : *std::min_element(w.begin(), w.end());
    }
    double hoechstes(double messung::*feld) const
    {
        const std::vector<double> w = werte(feld);
        return w.empty() ? 0 : *std::max_element(w.begin(), w.end());
    }
};

void zeile(const char* wer, const reihe& r, double einlesen_s)
{
    if (r.laeufe.empty()) {
        std::printf("  %-10s lief nicht durch\n", wer);
        return;
    }
    std::printf("  %-10s %.2f s (Median %.2f s, %.2f-mal das Einlesen), längste Lücke %.0f ms (Median %.0f), "
                "Spitze %.0f MB (höchste), Ruhe %.0f MB (höchste)\n",
                wer, r.bestes(&messung::s), median(r.werte(&messung::s)), median(r.werte(&messung::s)) / einlesen_s,
                r.hoechstes(&messung::luecke_ms), median(r.werte(&messung::luecke_ms)), r.hoechstes(&messung::spitze_mb),
                r.hoechstes(&messung::ruhe_mb));
}

}

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int ruhe_s = 3;
    QString speichern;
    if (const qsizetype r = args.indexOf(QStringLiteral("--ruhe")); r > 0 && r + 1 < args.size()) {
        ruhe_s = std::max(0, args.at(r + 1).toInt());
        args.remove(r, 2);
    }
    if (const qsizetype r = args.indexOf(QStringLiteral("--speichern")); r > 0 && r + 1 < args.size()) {
        speichern = args.at(r + 1);
        args.remove(r, 2);
    }
    if (args.size() >= 4 && args.at(1) == u"--kind") {
        Korvane app(argc, argv);
        return ein_weg(args.at(2), args.at(3), ruhe_s, speichern);
    }

    QCoreApplication app(argc, argv);
    int fach = 0;
    int durchgaenge = 3;
    QString vergleich;
    QString behalten;
    QStringList wege;
    for (qsizetype i = 1; i < args.size();) {
        const bool wert = i + 1 < args.size();
        if (args.at(i) == u"--fach" && wert) {
            fach = std::max(1, args.at(i + 1).toInt());
            args.remove(i, 2);
        } else if (args.at(i) == u"--durchgaenge" && wert) {
            durchgaenge = std::max(1, args.at(i + 1).toInt());
            args.remove(i, 2);
        } else if (args.at(i) == u"--weg" && wert) {
            wege << args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == u"--behalten" && wert) {
            behalten = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i) == u"--vergleich" && wert) {
            vergleich = QFileInfo(args.at(i + 1)).absoluteFilePath();
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (wege.isEmpty())
        for (const char* w : k_wege)
            wege << QString::fromLatin1(w);
    for (const QString& w : std::as_const(wege)) {
        if (std::none_of(std::begin(k_wege), std::end(k_wege), [&w](const char* k) { return w == QLatin1String(k); })) {
            std::fprintf(stderr, "Unbekannter Weg: %s\n", qPrintable(w));
            return 2;
        }
    }
    if (!vergleich.isEmpty() && !QFileInfo(vergleich).isExecutable()) {
        std::fprintf(stderr, "Vergleichsprogramm nicht ausführbar: %s\n", qPrintable(vergleich));
        return 1;
    }
    QString ordner = QDir(args.size() > 1 ? args.at(1) : bench_journal_ordner()).absolutePath();
    if (!QFileInfo(ordner).isDir()) {
        std::fprintf(stderr, "Journalordner nicht gefunden: %s\n", qPrintable(ordner));
        return 1;
    }
    const QString selbst = QCoreApplication::applicationFilePath();
    const QString einlesen = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_einlesen"));
    if (!QFileInfo(einlesen).isExecutable()) {
        std::fprintf(stderr, "bench_einlesen nicht gefunden neben diesem Programm: %s\n", qPrintable(einlesen));
        return 1;
    }
    QTemporaryDir arbeit_temp;
    if (!arbeit_temp.isValid())
        return 1;
    // The folder of the journals and the homes: a temporary one, or one kept for a look afterwards.
    const QDir arbeit(behalten.isEmpty() ? arbeit_temp.path() : QDir(behalten).absolutePath());
    if (!behalten.isEmpty() && !QDir().mkpath(arbeit.path()))
        return 1;
    if (fach > 0) {
        const QString vielfach = arbeit.filePath(QStringLiteral("journale"));
        // A file a day, the last yesterday: every way reads them all, the week's recompute the last week's.
        qint64 je_kopie = 0;
        for (const QFileInfo& info : QDir(ordner).entryInfoList(QDir::Files))
            je_kopie += Datei_ein_und_ausgabe::datei_datum_aus_name(info.fileName()) > 0 ? 1 : 0;
        const QDate erster = QDate::currentDate().addDays(-je_kopie * fach);
        if (!QDir().mkpath(vielfach) || !vielfachen_ordner_bauen(ordner, vielfach, fach, erster)) {
            std::fprintf(stderr, "Vielfacher Journalordner nicht anzulegen\n");
            return 1;
        }
        ordner = vielfach;
    }
    bench_kopf("die Wege des Einlesens im Fenster (erster Start mit Speichern, \"Bestehende Daten ergänzen\", "
               "\"Alle Daten löschen und neu einlesen\"), jeder in einem Programm für sich; weniger ist besser",
               "über --fach 25 (850 Dateien, 633 MB): Einlesen 0,87 s; erster Start 1,23 s, Ergänzen 1,06 s, "
               "neu Einlesen 1,15 s (Mediane), längste Lücke 73 ms, Spitze 216 MB, Ruhe 92 MB (offscreen)");
    qint64 bytes = 0, dateien = 0;
    for (QDirIterator it(ordner, QDir::Files); it.hasNext();) {
        it.next();
        bytes += it.fileInfo().size();
        ++dateien;
    }
    std::printf("Ordner:        %s (%lld Dateien, %.0f MB)\n", qPrintable(ordner), static_cast<long long>(dateien),
                double(bytes) / (1024.0 * 1024.0));
    std::fflush(stdout);

    struct programm {
        QString pfad;
        QString name;
        QString vorlage; // the home after its first start
        std::map<QString, reihe> reihen;
    };
    std::vector<programm> programme{{selbst, QStringLiteral("dieses"), {}, {}}};
    if (!vergleich.isEmpty())
        programme.push_back({vergleich, QStringLiteral("Vergleich"), {}, {}});
    std::vector<double> einlese_zeiten;
    int nummer = 0;
    for (int d = 0; d < durchgaenge; ++d) {
        if (const double e = einlesen_lauf(einlesen, ordner); e > 0)
            einlese_zeiten.push_back(e);
        for (const QString& weg : std::as_const(wege)) {
            for (programm& p : programme) {
                const QString heim = arbeit.filePath(QStringLiteral("heim-%1").arg(++nummer));
                if (!heim_anlegen(heim, ordner))
                    return 1;
                // The other ways begin with the data of a first start of the same build.
                const bool vorlage_noetig = weg != u"erster_start";
                if (vorlage_noetig && p.vorlage.isEmpty()) {
                    const QString v = arbeit.filePath(QStringLiteral("vorlage-%1").arg(p.name));
                    if (!heim_anlegen(v, ordner) || !kind_lauf(p.pfad, QStringLiteral("erster_start"), v, 0, {}).ok) {
                        std::fprintf(stderr, "Erster Start für die Vorlage von %s lief nicht durch\n", qPrintable(p.name));
                        return 1;
                    }
                    p.vorlage = v;
                }
                if (vorlage_noetig && !ordner_kopieren(p.vorlage + QStringLiteral("/Documents"), heim + QStringLiteral("/Documents")))
                    return 1;
                if (vorlage_noetig)
                    ordner_kopieren(p.vorlage + QStringLiteral("/.config"), heim + QStringLiteral("/.config"));
                const QString ablage = !speichern.isEmpty() && d == durchgaenge - 1
                    ? QDir(speichern).filePath(p.name + u'/' + weg) : QString();
                const messung m = kind_lauf(p.pfad, weg, heim, ruhe_s, ablage);
                p.reihen[weg].dazu(m);
                std::printf("  [%d] %-12s %-9s %s\n", d + 1, qPrintable(weg), qPrintable(p.name),
                            m.ok ? qPrintable(QStringLiteral("%1 s, Lücke %2 ms (bis %5 s), Spitze %3 MB, Ruhe %4 MB")
                                                  .arg(m.s, 0, 'f', 2).arg(m.luecke_ms, 0, 'f', 0)
                                                  .arg(m.spitze_mb, 0, 'f', 0).arg(m.ruhe_mb, 0, 'f', 0)
                                                  .arg(m.luecke_bei_s, 0, 'f', 2))
                                 : "lief nicht durch");
                std::fflush(stdout);
                if (m.ok && !vorlage_noetig && p.vorlage.isEmpty())
                    p.vorlage = heim; // kept: the next ways start from it
                else if (behalten.isEmpty())
                    QDir(heim).removeRecursively();
                if (!behalten.isEmpty())
                    std::printf("      (Heim %s)\n", qPrintable(heim));
            }
        }
    }
    const double einlesen_s = median(einlese_zeiten);
    std::printf("Einlesen:      %.2f s (bench_einlesen, Median von %zu)\n", einlesen_s, einlese_zeiten.size());
    for (const QString& weg : std::as_const(wege)) {
        std::printf("%s:\n", qPrintable(weg));
        for (const programm& p : programme) {
            const auto r = p.reihen.find(weg);
            zeile(qPrintable(p.name), r == p.reihen.end() ? reihe{} : r->second, einlesen_s);
        }
        if (programme.size() > 1) {
            const auto a = programme[0].reihen.find(weg), b = programme[1].reihen.find(weg);
            if (a != programme[0].reihen.end() && b != programme[1].reihen.end() && !a->second.laeufe.empty()
                && !b->second.laeufe.empty())
                std::printf("  dieser Weg ist %.2f-mal so schnell\n",
                            median(b->second.werte(&messung::s)) / median(a->second.werte(&messung::s)));
        }
    }
    return 0;
}
