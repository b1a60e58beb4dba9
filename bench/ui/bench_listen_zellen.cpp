// The lists' cells holding whole journal lines, as the data tab shows the result of "Suche Events
// plus 1 Beispiel": the shortening of one line of 50,000 characters into a cell of 400 pixels,
// then a result list of the event search over a journal folder (each row its event's longest
// line) drawn at its first size, maximised, restored and rolled through page by page. Prints the
// time of each part. Runs without a screen (the offscreen platform unless another is set).
//
//   bench_listen_zellen [journal folder]
//   folder: default the real journals the project carries; other arguments (the other
//   benchmarks' options) are passed over

#include "bench_daten.h"
#include "journal/journal_suche.h"
#include "programm/datenbank_betrachter.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

namespace {

double ms(const QElapsedTimer& uhr) { return uhr.nsecsElapsed() / 1e6; }

// The longest line of the folder's journal files.
QString laengste_zeile(const QStringList& dateien)
{
    QString laengste;
    for (const QString& pfad : dateien) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (zeile.size() > laengste.size())
                laengste = QString::fromUtf8(zeile).trimmed();
    }
    return laengste;
}

// Draws what the list shows now, as a paint event would.
void zeichne(listen_feld& liste)
{
    QCoreApplication::processEvents();
    liste.viewport()->grab();
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString ordner = bench_journal_ordner();
    for (const QString& arg : app.arguments().mid(1))
        if (QFileInfo(arg).isDir())
            ordner = arg;
    QStringList dateien;
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("Journal.*.log")}, QDir::Files, QDir::Name))
        dateien.append(QDir(ordner).filePath(name));
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "Keine Journaldateien in %s\n", qPrintable(ordner));
        return 1;
    }
    bench_kopf("Listenzellen mit ganzen Journalzeilen: eine Zeile von 50.000 Zeichen kürzen, dann die "
               "Ergebnisliste der Eventsuche zeichnen, maximieren, wiederherstellen und durchrollen; weniger ms "
               "ist besser",
               "Kürzen 0,25 ms, Eventsuche über 34 Dateien 77 ms, maximiert 160 ms, je Seite beim Rollen 13 ms");
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QElapsedTimer uhr;

    // One shortening of a 50,000-character line, counted and timed.
    {
        QString text;
        const QString zeile = laengste_zeile(dateien);
        while (text.size() < 50000)
            text += zeile;
        text.truncate(50000);
        const QFontMetrics mass(fest);
        int messungen = 0;
        const listen_feld::text_mass messen = [&](const QString& t) {
            ++messungen;
            return mass.horizontalAdvance(t);
        };
        constexpr int k_laeufe = 200;
        QString gekuerzt;
        uhr.start();
        for (int i = 0; i < k_laeufe; ++i)
            gekuerzt = listen_feld::mit_punkten(text, messen, 400);
        std::printf("50.000 Zeichen auf 400 px kürzen: %.3f ms je Kürzung, %d Messungen, %lld Zeichen bleiben\n",
                    ms(uhr) / k_laeufe, messungen / k_laeufe, qlonglong(gekuerzt.size()));
    }

    // The result list of the event search, as the data tab builds it.
    uhr.start();
    Auswertung_von_files::such_auftrag auftrag;
    auftrag.dateien = dateien;
    const QStringList ergebnis = Auswertung_von_files::suche_alle_events(auftrag);
    QList<QStringList> zeilen;
    qsizetype laengste = 0;
    for (const QString& z : ergebnis) {
        const qsizetype tab = z.indexOf(u'\t');
        zeilen.append({z.left(tab), tab < 0 ? QString() : z.mid(tab + 1)});
        laengste = std::max(laengste, zeilen.last().at(1).size());
    }
    std::printf("Eventsuche über %lld Dateien: %.0f ms, %lld Zeilen, längste %lld Zeichen\n", qlonglong(dateien.size()),
                ms(uhr), qlonglong(zeilen.size()), qlonglong(laengste));

    text_zeilen_modell modell({QStringLiteral("Liste"), QStringLiteral("Text")});
    modell.setze(zeilen);
    listen_feld liste;
    liste.setFont(fest);
    liste.setModel(&modell);
    liste.setze_breiten_angabe(QStringLiteral("20%,80%"));
    liste.resize(895, 200);
    uhr.start();
    liste.show();
    zeichne(liste);
    std::printf("erstes Zeichnen (895 x 200): %.1f ms\n", ms(uhr));
    // Twice: the first time also draws each letter for the first time at the new size.
    for (int runde = 1; runde <= 2; ++runde) {
        uhr.start();
        liste.resize(1920, 1100);
        zeichne(liste);
        std::printf("%d. maximiert (1920 x 1100): %.1f ms\n", runde, ms(uhr));
        uhr.start();
        liste.resize(895, 200);
        zeichne(liste);
        std::printf("%d. wiederhergestellt: %.1f ms\n", runde, ms(uhr));
    }
    uhr.start();
    QScrollBar* leiste = liste.verticalScrollBar();
    int seiten = 0;
    for (int wert = 0; wert <= leiste->maximum(); wert += std::max(1, leiste->pageStep())) {
        leiste->setValue(wert);
        zeichne(liste);
        ++seiten;
    }
    std::printf("durchgerollt, %d Seiten: %.1f ms je Seite\n", seiten, ms(uhr) / std::max(1, seiten));

    // For comparison the same rows with each line cut to 300 characters, more than a row shows:
    // what the drawing costs without the lines' length.
    QList<QStringList> kurz = zeilen;
    for (QStringList& z : kurz)
        z[1].truncate(300);
    modell.setze(kurz);
    leiste->setValue(0);
    liste.resize(895, 200);
    zeichne(liste);
    uhr.start();
    liste.resize(1920, 1100);
    zeichne(liste);
    std::printf("zum Vergleich, Zeilen auf 300 Zeichen gekürzt, maximiert: %.1f ms\n", ms(uhr));
    return 0;
}
