// Makes the seed folders of the fuzz entry points from the real journals, the game's status
// files and the test data: `korvane_fuzz_saaten <folder>` writes <folder>/<entry point>/*.
// The data files come from the program's own writers after the journals were replayed, so the
// seeds hold every record kind the journals give rise to, besides the small fixture beside this
// file that holds the rest.

#include "fuzz_hilfe.h"
#include "fuzz_journal.h"

#include "core/grund_funktionen_zustand.h"
#include "exploration/bio_referenz.h"
#include "journal/event_auswertung.h"
#include "journal/event_register.h"
#include "journal/journal_test_hilfe.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/sternsysteme_datei.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

namespace dea = Datei_ein_und_ausgabe;
namespace ea = Event_auswertung;

namespace {

QString g_ziel;
int g_anzahl = 0;

// Writes one seed, named by its content (the same seed twice is one file).
void saat(const QString& ziel, const QByteArray& inhalt)
{
    QDir().mkpath(g_ziel + u'/' + ziel);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha1).toHex());
    QFile f(g_ziel + u'/' + ziel + u'/' + name);
    if (f.exists())
        return;
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
        std::exit(1);
    }
    ++g_anzahl;
}

QByteArray mit_wahl(char wahl, const QString& text)
{
    return QByteArray(1, wahl) + text.toUtf8();
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The seeds one main data file gives: itself, each record for the record target, and the
// exploration records inside its voucher items.
void hauptdatei_saaten(const QString& text)
{
    saat(QStringLiteral("fuzz_daten_datei"), text.toUtf8());
    const QStringList& tags = korvane_fuzz::satz_tags();
    QSet<QString> gesehen;
    for (const QString& zeile : dea::zeilen_von(text)) {
        const qsizetype k = tags.indexOf(zeile.left(3).toUpper());
        // A few of each kind: long files repeat the same shapes.
        if (k >= 0 && zeile.size() < 4000) {
            const QString schluessel = zeile.left(3) + QString::number(zeile.size() / 200);
            if (!gesehen.contains(schluessel)) {
                gesehen.insert(schluessel);
                saat(QStringLiteral("fuzz_daten_satz"), mit_wahl(char(k), zeile.mid(4)));
            }
        }
        if (!zeile.startsWith(QStringLiteral("KUC:")))
            continue;
        for (const QString& teil : zeile.split(u'\t')) {
            if (teil.startsWith(QStringLiteral("STS:")))
                saat(QStringLiteral("fuzz_erkundungs_satz"), mit_wahl(0, teil));
            else if (teil.startsWith(QStringLiteral("BIO:")))
                saat(QStringLiteral("fuzz_erkundungs_satz"), mit_wahl(1, teil.mid(4)));
        }
    }
}

void journale_wiedergeben(const QString& ordner)
{
    QList<std::shared_ptr<cl_datei>> dateien;
    for (const QString& n : QDir(ordner).entryList({QStringLiteral("Journal.*.log")}, QDir::Files, QDir::Name)) {
        if (auto d = journal_test::journal_datei_laden(ordner + n))
            dateien << d;
    }
    Grund_funktionen::geladene_dateien = dateien;
    ea::event_auswertung_von_files1();
}

// A seed of the journal target and the event its line is of.
struct journal_saat {
    QString event;
    QByteArray zeile;
};

// Journal lines, a few of each event, for the journal target, in the form the dispatcher reads
// them (the seeds are what the mutations start from); their coordinates for the typed
// coordinates; those with a position on a body for the status file.
QList<journal_saat> journal_saaten(const QString& ordner)
{
    static const QRegularExpression event(QStringLiteral("\"event\":\"([A-Za-z]+)\""));
    static const QRegularExpression zahl(QStringLiteral("\"(?:Latitude|Longitude)\":(-?[0-9.eE+-]+)"));
    QHash<QString, int> je_event, je_zahl, je_status;
    QList<journal_saat> saaten;
    for (const QString& n : QDir(ordner).entryList({QStringLiteral("Journal.*.log")}, QDir::Files, QDir::Name)) {
        for (const QByteArray& zeile : lies(ordner + n).split('\n')) {
            const QString text = QString::fromUtf8(zeile).trimmed();
            const QString name = event.match(text).captured(1);
            if (!name.isEmpty() && je_event[name]++ < 3) {
                const QStringList gelesen = korvane_fuzz::journal_ereignisse(zeile);
                if (gelesen.size() == 1) {
                    saaten.append({name, gelesen.first().toUtf8()});
                    saat(QStringLiteral("fuzz_journal_zeile"), saaten.last().zeile);
                }
            }
            auto it = zahl.globalMatch(text);
            bool hat_position = false;
            while (it.hasNext()) {
                hat_position = true;
                const QString wert = it.next().captured(1);
                if (je_zahl[wert.left(4)]++ < 2)
                    saat(QStringLiteral("fuzz_koordinate"), wert.toUtf8());
            }
            if (hat_position && je_status[name]++ < 3)
                saat(QStringLiteral("fuzz_status_datei"), text.toUtf8());
        }
    }
    return saaten;
}

int g_handler_erreicht = 0;

void handler_probe(const ereignis&)
{
    ++g_handler_erreicht;
}

// Each seed of the journal target, fed as the target feeds it to a fresh process, reaches a
// handler registered for its event. A seed that the dispatcher cannot read (a line kept with
// its double quotes, say) would only exercise the reading of the event name. Names the
// failing seeds; false when there is one.
bool journal_saaten_pruefen(const QList<journal_saat>& saaten)
{
    // Lines of these two events come by the hundred and the dispatcher passes them over before
    // any handler.
    static const QStringList k_ohne_handler = {QStringLiteral("FSSSignalDiscovered"), QStringLiteral("UnderAttack")};
    QStringList verfehlt;
    qsizetype geprueft = 0;
    for (const journal_saat& s : saaten) {
        if (k_ohne_handler.contains(s.event))
            continue;
        ++geprueft;
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        korvane_fuzz::journal_ziel_einrichten();
        const Event_auswertung::handler_auf_zeit probe(s.event, &handler_probe);
        g_handler_erreicht = 0;
        korvane_fuzz::journal_auswerten(s.zeile);
        if (g_handler_erreicht == 0)
            verfehlt << s.event + QStringLiteral(": ") + QString::fromUtf8(s.zeile.left(160));
    }
    for (const QString& v : std::as_const(verfehlt))
        std::fprintf(stderr, "Saat erreicht keinen Handler: %s\n", qPrintable(v));
    std::printf("%lld von %lld Journal-Saaten erreichen den Handler ihres Events\n",
                static_cast<long long>(geprueft - verfehlt.size()), static_cast<long long>(geprueft));
    return verfehlt.isEmpty();
}

}

int main(int argc, char** argv)
{
    korvane_fuzz::einrichten(&argc, &argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    g_ziel = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString journale = korvane_test::journal_ordner();
    const QString json = korvane_test::json_ordner();
    const QString testdaten = korvane_test::testdaten_ordner();
    const QString hier = QStringLiteral(KORVANE_FUZZ_QUELLEN "/saaten/");

    // The fixture of every record kind, as it stands.
    for (const QString& n : QDir(hier).entryList({QStringLiteral("daten_*.txt")}, QDir::Files))
        hauptdatei_saaten(QString::fromUtf8(lies(hier + n)));

    // The journals replayed; the data files as the writers write them then.
    korvane_fuzz::sauberer_zustand();
    Bio_referenz::import_zusatzdaten(QString::fromUtf8(lies(testdaten + QStringLiteral("bio/VYK_bio_Daten.txt"))));
    journale_wiedergeben(journale);
    hauptdatei_saaten(dea::export_aller_daten());
    const QString sterne = dea::export_fraktionen_sternensysteme(true);
    saat(QStringLiteral("fuzz_sternsysteme_datei"), mit_wahl(0, sterne));
    QStringList alt;
    dea::ausgabe_Sternen_systeme_mit_fraktionen(alt, true);
    saat(QStringLiteral("fuzz_sternsysteme_datei"), mit_wahl(1, alt.join(QStringLiteral("\r\n"))));
    // Small star files too: the first lines only, so the fuzzer starts from short inputs as well.
    saat(QStringLiteral("fuzz_sternsysteme_datei"), mit_wahl(0, dea::zeilen_von(sterne).mid(0, 4).join(QStringLiteral("\r\n"))));
    saat(QStringLiteral("fuzz_bio_referenz"), Bio_referenz::export_zusatzdaten().toUtf8());
    saat(QStringLiteral("fuzz_bio_referenz"), lies(testdaten + QStringLiteral("bio/VYK_bio_Daten.txt")));

    const QList<journal_saat> journal = journal_saaten(journale);
    for (const QString& n : QDir(json).entryList({QStringLiteral("Status*.json")}, QDir::Files))
        saat(QStringLiteral("fuzz_status_datei"), lies(json + n));
    for (const char* t : {"12,5", " -0.000001 ", "90", "-180.0", "1e2", "0x10"})
        saat(QStringLiteral("fuzz_koordinate"), QByteArray(t));
    for (const QString& n : QDir(testdaten).entryList({QStringLiteral("ticks_*.txt")}, QDir::Files))
        saat(QStringLiteral("fuzz_tick_liste"), lies(testdaten + n));

    std::printf("%d Saaten in %s\n", g_anzahl, qPrintable(g_ziel));
    // Last: it starts the dispatcher afresh.
    return journal_saaten_pruefen(journal) ? 0 : 1;
}
