#include "journal/live_leser.h"

#include "core/aenderungs_meldungen.h"
#include "core/einfache_datei.h"
#include "core/event_auswertung_zustand.h"
#include "core/fehlerzeile.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/live_leser_zustand.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace Live_leser {

void setze_zustand_zurueck() { KORVANE_LIVE_LESER_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

namespace {

// The header check reads at most this much of a file's first line.
constexpr qint64 k_max_kopfzeile = 64 * 1024;

QString ordner_mit_trenner()
{
    QString ordner = Datei_ein_und_ausgabe::e_gamefolder_pfad;
    if (!ordner.isEmpty() && !ordner.endsWith(Grund_funktionen::e_datei_trenner))
        ordner += Grund_funktionen::e_datei_trenner;
    return ordner;
}

// The error line clears itself after half a minute: the absence is put there again before.
constexpr qint64 k_fehlen_wieder_zeigen_s = 25;

// An empty setting is remembered as a marker, so that it too is told once.
QString ordner_merker()
{
    const QString& ordner = Datei_ein_und_ausgabe::e_gamefolder_pfad;
    return ordner.isEmpty() ? QStringLiteral("-") : ordner;
}

// The folder is gone: told once in the log, and on the error line for as long as it stays away.
void fehlen_melden()
{
    const QString merker = ordner_merker();
    const QDateTime jetzt = Uhr::jetzt_utc();
    const QString text = QStringLiteral("Ordner der Logdateien nicht erreichbar, die Live-Auswertung wartet, bis er "
                                        "wieder da ist: ")
                         + Datei_ein_und_ausgabe::e_gamefolder_pfad;
    if (e_gemeldeter_fehlender_ordner != merker) {
        e_gemeldeter_fehlender_ordner = merker;
        m_fehlen_gezeigt_um = jetzt;
        Grund_funktionen::melde_fehler(korvane_journal(), text, QString());
    } else if (!m_fehlen_gezeigt_um.isValid() || m_fehlen_gezeigt_um.secsTo(jetzt) >= k_fehlen_wieder_zeigen_s) {
        m_fehlen_gezeigt_um = jetzt;
        Grund_funktionen::zeige_protokollierte_fehlerzeile(text);
    }
}

// The folder is there: an absence told before is over.
void wieder_da_melden()
{
    if (e_gemeldeter_fehlender_ordner.isEmpty())
        return;
    e_gemeldeter_fehlender_ordner.clear();
    m_fehlen_gezeigt_um = {};
    Grund_funktionen::melde_fehler(korvane_journal(),
                                   QStringLiteral("Ordner der Logdateien wieder erreichbar, die Live-Auswertung "
                                                  "geht weiter: ")
                                       + Datei_ein_und_ausgabe::e_gamefolder_pfad,
                                   QString());
}

ordner_beobachter& beobachter()
{
    if (!m_beobachter)
        m_beobachter = std::make_shared<ordner_beobachter>();
    return *m_beobachter;
}

// One look at the journal folder; its absence or its return is told.
ordner_beobachter::stand ordner_ansehen()
{
    const ordner_beobachter::stand stand = beobachter().nachsehen(Datei_ein_und_ausgabe::e_gamefolder_pfad);
    if (stand == ordner_beobachter::stand::fehlt)
        fehlen_melden();
    else
        wieder_da_melden();
    return stand;
}

// The first event line of the file, in the record's form; empty when it has none yet.
QString erste_event_zeile(QFile& datei)
{
    if (!datei.seek(0))
        return {};
    const QByteArray kopf = datei.readLine(k_max_kopfzeile);
    const QStringList teile = Datei_ein_und_ausgabe::journal_events_aus_text(kopf);
    return teile.value(1);
}

// The same file as the record's: the record's first event is still the file's first line.
// A record without events (a file first seen empty) fits every file.
bool gleiche_datei(QFile& datei, const cl_datei& satz)
{
    if (satz.events.size() < 2)
        return true;
    return erste_event_zeile(datei) == satz.events.at(1);
}

// A record whose lines the evaluation let go (every record but the last loaded one's, after a
// recompute) gets them back from the part of the file it was read to, so that new lines take
// their places behind them. False when that part no longer ends in the record's last line.
bool zeilen_zurueckholen(QFile& datei, cl_datei& satz)
{
    if (!satz.zeilen_freigegeben())
        return true;
    if (!datei.seek(0))
        return false;
    const QByteArray bekannt = datei.read(satz.m_letzte_datei_laenge);
    if (bekannt.size() != satz.m_letzte_datei_laenge)
        return false;
    journal_zeilen zeilen = Datei_ein_und_ausgabe::journal_zeilen_aus_bytes(bekannt);
    if (zeilen.size() != satz.m_event_anzahl || zeilen.back() != satz.e_letztes_event)
        return false;
    satz.zeilen_setzen(std::move(zeilen));
    return true;
}

// An empty record of the journal file `name`, read from its first line when it is followed.
std::shared_ptr<cl_datei> neuer_satz(const QString& name)
{
    auto satz = std::make_shared<cl_datei>();
    satz->e_datei_name = name;
    satz->m_datei_datum = Datei_ein_und_ausgabe::datei_datum_aus_name(name);
    satz->events.append(QString());
    return satz;
}

// Puts a new record where the loader keeps it, in the order the game wrote the files. A file
// without its header yet is the one the game is beginning now: it goes last, and the loader
// places it by its header once it has one.
void satz_einordnen(const std::shared_ptr<cl_datei>& satz, const QString& ordner)
{
    auto& dateien = Grund_funktionen::geladene_dateien;
    bool aus_kopf = false;
    const qint64 beginn = Datei_ein_und_ausgabe::journal_beginn(ordner + satz->e_datei_name, &aus_kopf);
    qsizetype i = dateien.size();
    if (aus_kopf) {
        satz->m_beginn = beginn;
        while (i > 0 && dateien[i - 1] && dateien[i - 1]->m_beginn > 0
               && Datei_ein_und_ausgabe::journal_datei_frueher(beginn, satz->e_datei_name, dateien[i - 1]->m_beginn,
                                                              dateien[i - 1]->e_datei_name))
            --i;
    }
    dateien.insert(i, satz);
}

// The record followed: the one named `e_verfolgte_datei`, else the last loaded record. A followed
// record that is no longer loaded (a recompute read the week anew) gives way to the last one, and
// the next check looks through the whole folder again for a newer journal.
std::shared_ptr<cl_datei> verfolgter_satz()
{
    const auto& dateien = Grund_funktionen::geladene_dateien;
    const auto passt = [](qint64 i) {
        const auto& d = Grund_funktionen::geladene_dateien;
        return i >= 0 && i < d.size() && d[i] && d[i]->e_datei_name.compare(e_verfolgte_datei, Qt::CaseInsensitive) == 0;
    };
    if (!e_verfolgte_datei.isEmpty()) {
        if (passt(m_verfolgte_stelle))
            return dateien[m_verfolgte_stelle];
        if (passt(dateien.size() - 1)) {
            m_verfolgte_stelle = dateien.size() - 1;
            return dateien.back();
        }
        const qint64 i = Datei_ein_und_ausgabe::suche_geladenen_datei_index(e_verfolgte_datei);
        if (passt(i)) {
            m_verfolgte_stelle = i;
            return dateien[i];
        }
        flag_neu_auflisten = true;
    }
    e_verfolgte_datei = dateien.back()->e_datei_name;
    m_verfolgte_stelle = dateien.size() - 1;
    return dateien.back();
}

// Of the last loaded records (the start-up read ends in them), the one whose file was written
// last is followed from the first check on: after a clock went back the journal the game writes
// has a name that sorts before the one written before it.
constexpr qsizetype k_letzte_saetze = 8;

QDateTime geaendert_um(const QString& pfad)
{
    return QFileInfo(pfad).fileTime(QFileDevice::FileModificationTime).toUTC();
}

void ersten_satz_waehlen(const QString& ordner)
{
    const auto& dateien = Grund_funktionen::geladene_dateien;
    qsizetype beste = dateien.size() - 1;
    QDateTime beste_zeit = geaendert_um(ordner + dateien.back()->e_datei_name);
    for (qsizetype i = dateien.size() - 2; i >= 0 && i >= dateien.size() - k_letzte_saetze; --i) {
        if (!dateien[i])
            continue;
        const QDateTime zeit = geaendert_um(ordner + dateien[i]->e_datei_name);
        if (zeit.isValid() && (!beste_zeit.isValid() || zeit > beste_zeit)) {
            beste = i;
            beste_zeit = zeit;
        }
    }
    e_verfolgte_datei = dateien[beste]->e_datei_name;
    m_verfolgte_stelle = beste;
}

// A journal the game may write: a ".log" whose stamp begins with a digit.
bool ist_journal_name(const QString& name)
{
    return name.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive) && Datei_ein_und_ausgabe::datei_datum_aus_name(name) > 0;
}

// The journals begun after the followed one, oldest first, each with its record: the one a
// recompute already made for it, else a new empty one (read from its first line). Called only
// when the folder changed. "Begun after" is decided by what happened, not by the name alone:
// - a journal that appeared since the last listing and was written to no earlier than the
//   followed one: the game's clock may have gone back (the change from summer time, another
//   time zone), so its name can sort before the followed one's; a copy of an old journal put into
//   the folder keeps its old time and is not followed;
// - a journal without a record whose name sorts after the followed one's and whose day has
//   come (one begun before the first listing, or after midnight).
//
// Names known from the last listing were looked at then; only the first listing of a folder, and
// one after the followed record was lost, look at every name again.
QList<std::shared_ptr<cl_datei>> neuere_dateien(const cl_datei& aktuell, const QString& ordner, bool alle_namen)
{
    const QString heute = Uhr::jetzt_utc().toLocalTime().toString(QStringLiteral("yyMMdd"));
    const qint64 heute_zahl = heute.toLongLong();
    const bool mit_vorigem = e_gelisteter_ordner == ordner;
    alle_namen = alle_namen || !mit_vorigem;
    QSet<QString> jetzt_gelistet;
    jetzt_gelistet.reserve(e_gelistete_namen.size() + 16);
    QDateTime aktuell_zeit;
    bool aktuell_zeit_bekannt = false;

    struct kandidat {
        QString name;
        QDateTime zeit;
        qint64 index; // of its record in `Grund_funktionen::geladene_dateien`, -1 without one
    };
    QList<kandidat> kandidaten;
    // Names only, unsorted, one after the other: the folder may hold years of journals, and a
    // name costs no query of its file (a sorted list of all entries costs several times more).
    QDirIterator eintraege(ordner, QDir::Files | QDir::System | QDir::Hidden);
    while (eintraege.hasNext()) {
        eintraege.next();
        const QString name = eintraege.fileName();
        if (!name.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive))
            continue;
        jetzt_gelistet.insert(name);
        const bool erschienen = mit_vorigem && !e_gelistete_namen.contains(name);
        if ((!erschienen && !alle_namen) || !ist_journal_name(name)
            || name.compare(aktuell.e_datei_name, Qt::CaseInsensitive) == 0)
            continue;
        const bool nach_namen = Datei_ein_und_ausgabe::journal_datei_vor(aktuell.e_datei_name, name)
                                && Datei_ein_und_ausgabe::datei_datum_aus_name(name) <= heute_zahl;
        if (!erschienen && !nach_namen)
            continue;
        const qint64 index = Datei_ein_und_ausgabe::suche_geladenen_datei_index(name);
        if (!erschienen && index >= 0)
            continue;
        // A pipe or a device named like a journal is never followed: the game writes none.
        const QFileInfo info(ordner + name);
        QString grund;
        if (Datei_ein_und_ausgabe::eintrag_pruefen(info, &grund) != Datei_ein_und_ausgabe::eintrag_art::datei) {
            Datei_ein_und_ausgabe::uebergangen_melden(info.filePath(), grund);
            continue;
        }
        const QDateTime zeit = info.fileTime(QFileDevice::FileModificationTime).toUTC();
        if (erschienen && !nach_namen) {
            if (!aktuell_zeit_bekannt) {
                aktuell_zeit = geaendert_um(ordner + aktuell.e_datei_name);
                aktuell_zeit_bekannt = true;
            }
            if (aktuell_zeit.isValid() && zeit < aktuell_zeit)
                continue;
        }
        kandidaten.append({name, zeit, index});
    }
    e_gelistete_namen = std::move(jetzt_gelistet);
    e_gelisteter_ordner = ordner;

    // In the order the game began them; parts of one session by their names.
    std::sort(kandidaten.begin(), kandidaten.end(), [](const kandidat& a, const kandidat& b) {
        if (a.zeit != b.zeit)
            return a.zeit < b.zeit;
        return Datei_ein_und_ausgabe::journal_datei_vor(a.name, b.name);
    });
    QList<std::shared_ptr<cl_datei>> neu;
    for (const kandidat& k : std::as_const(kandidaten)) {
        if (k.index >= 0) {
            // The recompute met it first: its record goes on, one record per file.
            neu.append(Grund_funktionen::geladene_dateien[k.index]);
            continue;
        }
        // The record begins empty: the file's own Commander line says whose it is, and a
        // continued part goes on from the part it continues (see `aktuelle_daten_des_files_setzen`);
        // the followed journal may be another game account's.
        neu.append(neuer_satz(k.name));
    }
    return neu;
}

// The loaded journals before the new journal `neu` that grew since they were read (the one
// followed was read just now): the game may have ended one of them with "Continued" just before
// it began `neu`, and the other game account's journal is read only by the catch-up. Their lines
// are read first, so that `neu` goes on from what was written before it.
void vorherige_nachlesen(const cl_datei& neu, const cl_datei& gelesen, const QString& ordner, const verteiler& verteile,
                         pruef_ergebnis& ergebnis)
{
    // A copy: reading may put a record into the list.
    const auto dateien = Grund_funktionen::geladene_dateien;
    for (const auto& d : dateien) {
        if (!d)
            continue;
        if (d.get() == &neu)
            break;
        if (d.get() == &gelesen || QFileInfo(ordner + d->e_datei_name).size() <= d->m_letzte_datei_laenge)
            continue;
        ea::cl_aktueller_dateifile = d;
        const pruef_ergebnis teil = datei_nachlesen(*d, ordner + d->e_datei_name, verteile);
        ergebnis.verteilt += teil.verteilt;
        ergebnis.gelesene_bytes += teil.gelesene_bytes;
    }
}

void standard_verteiler(const QString& zeile, qint64 index, const QString& datei)
{
    ea::event_auswertung(zeile, index, datei);
}

}

pruef_ergebnis datei_nachlesen(cl_datei& datei, const QString& pfad, const verteiler& verteile)
{
    pruef_ergebnis ergebnis;
    QFile f(pfad);
    if (Datei_ein_und_ausgabe::einfache_datei_lesend_oeffnen(f, pfad) != Datei_ein_und_ausgabe::oeffnen_ergebnis::offen)
        return ergebnis;
    const qint64 bekannt = datei.m_letzte_datei_laenge;
    const qint64 groesse = f.size();
    // An unchanged file costs one size query; a shrunk one is no longer the file read.
    if (groesse <= bekannt)
        return ergebnis;
    if (bekannt > 0 && (!zeilen_zurueckholen(f, datei) || !gleiche_datei(f, datei)))
        return ergebnis;
    // The loader records the bytes it read, a held-back half line included: reading goes on
    // from the start of that line.
    qint64 start = bekannt;
    char letztes = '\n';
    if (bekannt > 0 && (!f.seek(bekannt - 1) || !f.getChar(&letztes)))
        return ergebnis;
    if (letztes != '\n') {
        const qint64 von = std::max<qint64>(0, bekannt - k_max_kopfzeile);
        if (!f.seek(von))
            return ergebnis;
        start = von + Datei_ein_und_ausgabe::journal_vollstaendige_laenge(f.read(bekannt - von));
    }
    if (!f.seek(start))
        return ergebnis;
    const QByteArray neu = f.readAll();
    ergebnis.gelesene_bytes = neu.size();
    const qsizetype ganz = Datei_ein_und_ausgabe::journal_vollstaendige_laenge(neu);
    if (ganz == 0)
        return ergebnis;
    const QStringList teile = Datei_ein_und_ausgabe::journal_events_aus_text(neu.left(ganz));

    if (datei.events.isEmpty())
        datei.events.append(QString());
    // Text before the first new event line belongs to the line before it, as in the whole file.
    if (!teile.front().isEmpty())
        datei.events.an_letztes_anhaengen(teile.front());

    // The state held is another journal's when the last line read stood there (the catch-up read
    // the other game account's) or another record set it since: this file's commander and place
    // come back before its lines are read.
    if (ea::e_kontext_datei.compare(datei.e_datei_name, Qt::CaseInsensitive) != 0
        || ea::e_aktueller_cmdr.isEmpty()) {
        const QStringList kommende = teile.mid(1);
        Grund_funktionen::aktuelle_daten_des_files_setzen(datei, &kommende);
    }

    const Grund_funktionen::meldungs_lauf lauf;
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const qint64 index = datei.events.size();
        verteile(teile.at(i), index, datei.e_datei_name);
        ea::zustand_in_datei_schreiben(datei);
        if (datei.w_interne_cmdr_id < -1) {
            datei.e_cmdr = ea::e_aktueller_cmdr;
            datei.w_interne_cmdr_id = ea::w_aktuelle_interne_cmdr_id;
            datei.m_fid = ea::m_aktuelle_interne_cmdr_fid;
        }
        datei.events.append(teile.at(i));
        if (zvf::flag_datei_abgeschlossen)
            datei.flag_beendet = true;
        ++ergebnis.verteilt;
    }
    datei.m_letzte_zeile = datei.events.size() - 1;
    datei.m_letzte_datei_laenge = start + ganz;
    return ergebnis;
}

bool wird_verfolgt(const cl_datei& datei)
{
    return !e_verfolgte_datei.isEmpty() && datei.e_datei_name.compare(e_verfolgte_datei, Qt::CaseInsensitive) == 0;
}

bool journal_ordner_abwarten()
{
    if (ordner_ansehen() == ordner_beobachter::stand::fehlt)
        return false;
    // This look may have been the first since the folder came back: the live check, which did
    // not see it, lists the folder all the same.
    flag_neu_auflisten = true;
    return true;
}

pruef_ergebnis letzte_datei_auf_veraenderung_pruefen(const verteiler& verteile)
{
    const verteiler& weiter = verteile ? verteile : verteiler(standard_verteiler);
    pruef_ergebnis ergebnis;
    ea::neue_events_flag = false;
    auto& dateien = Grund_funktionen::geladene_dateien;
    if (dateien.isEmpty() || !dateien.back()) {
        // Only a folder that is missing or cannot be read asks for a first start. A usable one
        // without a journal loaded (all older than the start-up read, or none yet) is followed
        // from its newest journal on, as soon as there is one.
        if (!Datei_ein_und_ausgabe::journal_ordner_lesbar()) {
            fehlen_melden();
            // Closed without an answer, the question waits until the folder was back: asked at
            // every check it would stand in the way of everything else.
            if (e_dialog_geschlossen_fuer != ordner_merker() && !Datei_ein_und_ausgabe::journal_ordner_erfragen())
                e_dialog_geschlossen_fuer = ordner_merker();
            return ergebnis;
        }
        e_dialog_geschlossen_fuer.clear();
        const QString neueste = Datei_ein_und_ausgabe::neueste_journal_datei();
        if (neueste.isEmpty())
            return ergebnis;
        dateien.append(neuer_satz(neueste));
        e_verfolgte_datei = neueste;
        m_verfolgte_stelle = dateien.size() - 1;
        ++ergebnis.neue_dateien;
    }
    const ordner_beobachter::stand stand = ordner_ansehen();
    // Gone for a moment, perhaps: nothing is read and nothing changes until it is back.
    if (stand == ordner_beobachter::stand::fehlt)
        return ergebnis;
    e_dialog_geschlossen_fuer.clear();

    const qsizetype aktive_vorher = ea::c_aktive_missionen.size();
    const qsizetype beendete_vorher = ea::c_beendete_missionen.size();
    const QString ordner = ordner_mit_trenner();

    if (e_verfolgte_datei.isEmpty())
        ersten_satz_waehlen(ordner);
    auto aktuell = verfolgter_satz();
    ea::cl_aktueller_dateifile = aktuell;
    auto teil = datei_nachlesen(*aktuell, ordner + aktuell->e_datei_name, weiter);
    ergebnis.verteilt += teil.verteilt;
    ergebnis.gelesene_bytes += teil.gelesene_bytes;

    // The followed file's last lines first, then the newer files in the order they were begun.
    // Only a changed folder can hold a new journal: an idle check lists nothing.
    if (stand == ordner_beobachter::stand::geaendert || flag_neu_auflisten || e_gelisteter_ordner != ordner) {
        const bool alle_namen = flag_neu_auflisten;
        flag_neu_auflisten = false;
        ergebnis.gelistet = true;
        for (const auto& neu : neuere_dateien(*aktuell, ordner, alle_namen)) {
            if (Datei_ein_und_ausgabe::suche_geladenen_datei_index(neu->e_datei_name) < 0)
                satz_einordnen(neu, ordner);
            vorherige_nachlesen(*neu, *aktuell, ordner, weiter, ergebnis);
            e_verfolgte_datei = neu->e_datei_name;
            m_verfolgte_stelle = -1;
            ea::cl_aktueller_dateifile = neu;
            ++ergebnis.neue_dateien;
            teil = datei_nachlesen(*neu, ordner + neu->e_datei_name, weiter);
            ergebnis.verteilt += teil.verteilt;
            ergebnis.gelesene_bytes += teil.gelesene_bytes;
        }
    }

    if (ea::neue_events_flag || ea::c_aktive_missionen.size() != aktive_vorher
        || ea::c_beendete_missionen.size() != beendete_vorher) {
        auto& meldungen = aenderungs_meldungen::journal();
        if (Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::live_missionen_geaendert,
                                                 "live_missionen_geaendert"))
            emit meldungen.live_missionen_geaendert();
        Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(Grund_funktionen::w_akt_bgs_tick_index, false);
        Grund_funktionen::stelle_akt_missionen_dar_ab(-1, true);
        Grund_funktionen::stelle_beendete_missionen_dar_ab(-1);
    }
    return ergebnis;
}

}
