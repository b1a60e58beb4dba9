#include "journal/live_leser.h"

#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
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

#include <QFile>
#include <QFileInfo>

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

// True when the folder exists. A missing folder is told once; the message comes again only for
// another folder, after the folder was there in between, or after a reset.
bool ordner_pruefen()
{
    const QString& ordner = Datei_ein_und_ausgabe::e_gamefolder_pfad;
    const QFileInfo info(ordner);
    if (!ordner.isEmpty() && info.isDir()) {
        e_gemeldeter_fehlender_ordner.clear();
        return true;
    }
    // An empty setting is remembered as a marker, so that it too is told once.
    const QString merker = ordner.isEmpty() ? QStringLiteral("-") : ordner;
    if (e_gemeldeter_fehlender_ordner != merker) {
        e_gemeldeter_fehlender_ordner = merker;
        Grund_funktionen::melde_fehler(korvane_journal(), QStringLiteral("Live-Auswertung der Logdateien angehalten"),
                                       QStringLiteral("keinen Spielstandordner gefunden: ") + ordner);
    }
    return false;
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

// An empty record of the journal file `name`, read from its first line when it is followed.
std::shared_ptr<cl_datei> neuer_satz(const QString& name)
{
    auto satz = std::make_shared<cl_datei>();
    satz->e_datei_name = name;
    satz->m_datei_datum = Datei_ein_und_ausgabe::datei_datum_aus_name(name);
    satz->events.append(QString());
    return satz;
}

// The records of journal files newer than the followed one, created empty so that they are read
// from their first line; in file order.
QList<std::shared_ptr<cl_datei>> neuere_dateien(const cl_datei& aktuell)
{
    const qint64 datum = aktuell.m_datei_datum > 0 ? aktuell.m_datei_datum
                                                   : Datei_ein_und_ausgabe::datei_datum_aus_name(aktuell.e_datei_name);
    const QString heute = Uhr::jetzt_utc().toLocalTime().toString(QStringLiteral("yyMMdd"));
    QStringList pfade;
    Datei_ein_und_ausgabe::Lade_Files(datum > 0 ? QString::number(datum) : heute, heute, pfade);
    QList<std::shared_ptr<cl_datei>> neu;
    for (const QString& pfad : pfade) {
        const QString name = QFileInfo(pfad).fileName();
        if (!name.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive)
            || !Datei_ein_und_ausgabe::journal_datei_vor(aktuell.e_datei_name, name)
            || Datei_ein_und_ausgabe::suche_geladenen_datei_index(name) >= 0)
            continue;
        auto satz = neuer_satz(name);
        // The game state carries over: the new file's own header lines set it anew.
        satz->e_cmdr = aktuell.e_cmdr;
        satz->w_interne_cmdr_id = aktuell.w_interne_cmdr_id;
        satz->m_fid = aktuell.m_fid;
        satz->e_akt_system = aktuell.e_akt_system;
        satz->e_akt_station = aktuell.e_akt_station;
        satz->e_akt_system_fraktion = aktuell.e_akt_system_fraktion;
        satz->e_akt_station_fraktion = aktuell.e_akt_station_fraktion;
        satz->e_akt_body = aktuell.e_akt_body;
        satz->w_akt_body_id = aktuell.w_akt_body_id;
        neu.append(satz);
    }
    return neu;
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
    if (!f.open(QIODevice::ReadOnly))
        return ergebnis;
    const qint64 bekannt = datei.m_letzte_datei_laenge;
    const qint64 groesse = f.size();
    // An unchanged file costs one size query; a shrunk one is no longer the file read.
    if (groesse <= bekannt)
        return ergebnis;
    if (bekannt > 0 && !gleiche_datei(f, datei))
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

    if (Grund_funktionen::e_aktive_datei.compare(datei.e_datei_name, Qt::CaseInsensitive) != 0
        || ea::e_aktueller_cmdr.isEmpty())
        Grund_funktionen::aktuelle_daten_des_files_setzen(datei);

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
            Datei_ein_und_ausgabe::journal_ordner_erfragen();
            return ergebnis;
        }
        const QString neueste = Datei_ein_und_ausgabe::neueste_journal_datei();
        if (neueste.isEmpty())
            return ergebnis;
        dateien.append(neuer_satz(neueste));
        ++ergebnis.neue_dateien;
    }
    if (!ordner_pruefen())
        return ergebnis;

    const qsizetype aktive_vorher = ea::c_aktive_missionen.size();
    const qsizetype beendete_vorher = ea::c_beendete_missionen.size();
    const QString ordner = ordner_mit_trenner();

    auto aktuell = dateien.back();
    ea::cl_aktueller_dateifile = aktuell;
    auto teil = datei_nachlesen(*aktuell, ordner + aktuell->e_datei_name, weiter);
    ergebnis.verteilt += teil.verteilt;
    ergebnis.gelesene_bytes += teil.gelesene_bytes;

    // The followed file's last lines first, then the newer files in their order.
    for (const auto& neu : neuere_dateien(*aktuell)) {
        dateien.append(neu);
        ea::cl_aktueller_dateifile = neu;
        ++ergebnis.neue_dateien;
        teil = datei_nachlesen(*neu, ordner + neu->e_datei_name, weiter);
        ergebnis.verteilt += teil.verteilt;
        ergebnis.gelesene_bytes += teil.gelesene_bytes;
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
