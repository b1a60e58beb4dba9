#include "programm/journal_neuaufbau.h"

#include "core/aenderungs_meldungen.h"
#include "core/cl_datei.h"
#include "core/entsorgung.h"
#include "core/einfache_datei.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/o_datum.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/journal_vorbereitung.h"
#include "journal/live_stand.h"
#include "journal/zwischenstand.h"
#include "programm/erster_start.h"
#include "programm/journal_neuaufbau_zustand.h"
#include "programm/periodische_auswertung.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimeZone>

#include <exception>
#include <memory>
#include <utility>

namespace zvf = zentrale_variablen_festlegungen;

namespace Journal_neuaufbau {

QString start_datum_aus_zeitraum(const QString& tag, const QDateTime& jetzt)
{
    bool ok = false;
    const double wert = tag.trimmed().toDouble(&ok);
    if (!ok)
        return {};
    if (static_cast<qint64>(wert) == k_tag_start_horizon)
        return QString::number(k_tag_start_horizon);
    const QDateTime beginn = jetzt.toLocalTime().addSecs(-static_cast<qint64>(wert));
    return beginn.toString(QStringLiteral("yyyyMMdd"));
}

void setze_zustand_zurueck() { KORVANE_JOURNAL_NEUAUFBAU_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

namespace {

QString tag_text(const QDateTime& zeit) { return zeit.toString(QStringLiteral("yyMMdd")); }

// The status line's progress; once a quit waits for the job, it says so in front, short enough
// for the label to show the count beside it. Sent for every file; the label is painted at once
// only where `sofort` (the last file of a run, after which the window is free again) or where it
// was not painted a moment ago.
void zeige_fortschritt(bool sofort)
{
    const QString vorn = flag_beenden_danach ? QStringLiteral("Beenden nach Neuaufbau: ") : QString();
    Grund_funktionen::zeige_fortschritts_status(vorn + QString::number(naechste_datei) + e_anzahl, sofort);
}

// The job is over, ended or stopped: the timer is not to fire again, and a quit that waited for
// it goes ahead.
void zu_ende_melden(bool beenden) { emit Periodische_auswertung::meldungen().neuaufbau_zu_ende(beenden); }

void einrichten()
{
    m_vorbereitung.reset();
    heute = Uhr::jetzt_utc().toLocalTime();
    e_heute = tag_text(heute);
    const QDate tag = QDate::fromString(zvf::e_datei_start_datum_alle_dateien.left(8), QStringLiteral("yyyyMMdd"));
    start_datum = QDateTime(tag, QTime(0, 0, 1), QTimeZone::utc());
    e_beginn_datum = tag_text(start_datum);
    Datei_ein_und_ausgabe::Lade_Files(e_beginn_datum, e_heute, e_dateien);
    e_anzahl = QStringLiteral(" von ") + QString::number(e_dateien.size()) + QStringLiteral(" Dateien bearbeitet");

    emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(false);
    Periodische_auswertung::angezeigtes_leeren();
    Grund_funktionen::zeige_letztes_event(QString(), QString());
    zvf::f_start_flag = true;
    flag_erster_lauf = false;
    Event_auswertung::cmdr_stand_als_gelesen_merken();
    // The journals are read from the period's first line: a zone still being fought is built
    // anew from its first bond, not counted on from what is held.
    Event_auswertung::kampfzonen_zuruecksetzen();
}

// Replays the file at `pfad`, read ahead as `vorab` (read here when it was not).
void datei_wiedergeben(const QString& pfad, Datei_ein_und_ausgabe::journal_vorbereitung& vorbereitung, qsizetype nr,
                       entsorgung::sammlung& liegen)
{
    namespace dio = Datei_ein_und_ausgabe;
    std::unique_ptr<dio::vorbereitete_datei> vorab = vorbereitung.nimm(nr);
    // Prepared a while ago maybe (the threads work ahead between the runs): a file gone, grown
    // or not read then is read again at its turn, as it stands now.
    if (vorab && vorab->pfad == pfad && !dio::noch_wie_gelesen(*vorab))
        vorab.reset();
    if (!vorab || vorab->pfad != pfad)
        vorab = dio::datei_vorbereiten(pfad, dio::vorbereitungs_art::text, namens_auswahl({}), false);
    // A pipe or a device named like a journal is passed over; a file gone since the listing is
    // told below.
    if (vorab->eintrag == dio::eintrag_art::keine_datei) {
        dio::uebergangen_melden(pfad, vorab->eintrag_grund);
        return;
    }
    // Read as the active journal file, as every text read of a journal is.
    if (vorab->text_gelesen) {
        Grund_funktionen::e_aktive_datei = QFileInfo(pfad).fileName();
        Grund_funktionen::m_aktive_datei_laenge = vorab->laenge_danach;
    }
    if (!vorab->text_gelesen || vorab->text_ist_fehlanzeige) {
        Grund_funktionen::melde_fehler(korvane_journal(), Textdaten::wtxt(Textdaten::k_wtxt_Datei_nicht_gefunden_dp) + pfad,
                                       QStringLiteral("beim Neuaufbau übersprungen"));
        return;
    }
    // The file being read is the current file for its events: a mission without a commander
    // takes the commander of this file's Commander line, never that of the file the program
    // followed before the rebuild (which would make that commander first of all after
    // "Alle Daten löschen", where a first start over the same journals makes it later).
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QFileInfo(pfad).fileName();
    datei->zeilen_setzen(std::move(vorab->zeilen));
    {
        auto& aktuelle = Event_auswertung::cl_aktueller_dateifile;
        const auto danach = qScopeGuard([&aktuelle, vorher = std::exchange(aktuelle, datei)] { aktuelle = vorher; });
        // Its lines are those of the commander whose journal it is, from its first line on: with
        // two game accounts the journals of both stand in the folder, one after the other.
        Grund_funktionen::aktuelle_daten_des_files_setzen(*datei);
        for (qsizetype i = 0; i < datei->events.size(); ++i)
            Event_auswertung::event_auswertung(datei->events, i, pfad);
    }
    // The record goes with this file. Its lines and what was prepared for them (a text for nearly
    // every line) are freed on the read-in's threads, between their files, as the start's read-in
    // frees what was prepared: freed here they cost the rebuild a sixth of its time. A record still
    // held elsewhere keeps them; what a death or a sale in it let go of goes in either case.
    vorbereitung.entsorgen(
        entsorgung::zusammen(datei.use_count() == 1 ? datei->events.alles_abgeben() : nullptr, liegen));
}

void stapel()
{
    const Grund_funktionen::meldungs_lauf lauf;
    // The job's files are read and prepared on the read-in's threads while they are replayed
    // one after the other here, from its first run to its last: begun anew for each run, the
    // replay waited at every run's start for the threads' first files.
    if (!m_vorbereitung) {
        QList<Datei_ein_und_ausgabe::journal_vorbereitung::auftrag> auftraege;
        for (qint64 i = naechste_datei; i < e_dateien.size(); ++i)
            auftraege.append({e_dateien.at(i), Datei_ein_und_ausgabe::vorbereitungs_art::text});
        m_vorbereitung = std::make_shared<Datei_ein_und_ausgabe::journal_vorbereitung>(std::move(auftraege));
        m_vorbereitung_ab = naechste_datei;
    }
    Datei_ein_und_ausgabe::journal_vorbereitung& vorbereitung = *m_vorbereitung;
    // The last event is shown after each file below: shown for every line as well, it cost the
    // rebuild half its time (a time text and two labels set per line) for nothing the window draws.
    const Event_auswertung::letztes_event_danach danach;
    // The unsold data a death or a sale lets go of are freed there as well, with a file's
    // prepared data.
    entsorgung::sammlung liegen;
    const entsorgung::uebergabe uebergabe(liegen);
    for (int zaehler = 0; zaehler < k_dateien_pro_lauf; ++zaehler) {
        if (naechste_datei >= e_dateien.size()) {
            flag = false;
            return;
        }
        zeige_fortschritt(zaehler == k_dateien_pro_lauf - 1 || naechste_datei + 1 == e_dateien.size());
        emit Periodische_auswertung::meldungen().neuaufbau_fortschritt(naechste_datei, e_dateien.size());
        datei_wiedergeben(e_dateien.at(naechste_datei), vorbereitung, naechste_datei - m_vorbereitung_ab, liegen);
        ++naechste_datei;
        const auto& zeit = Event_auswertung::c_aktuelle_event_zeit;
        Grund_funktionen::zeige_letztes_event(zvf::e_letztes_bearbeites_event,
                                              zeit ? zeit->datum_zeit_zu_text(true) : QString());
    }
}

void abschliessen()
{
    // From here the data are whole: the first start's save below, and a save inside the
    // recompute started below, must not try to finish this job once more.
    flag_job_offen = false;
    zvf::flag_keine_tick_daten_auswerten = false;
    if (!zvf::flag_erster_start) {
        zvf::bgs_aufdatieren_flag = true;
        Periodische_auswertung::starte_periodische_tickauswertung(Periodische_auswertung::pause_grund::neuaufbau);
        // The recompute runs on in steps; its end enables the tabs and the tick buttons again.
        Periodische_auswertung::jobs.ticks_neu_berechnen(true);
    } else {
        // Until a save has written the data files, the next start is a first start again.
        Erster_start::eingelesen_vermerken();
        Grund_funktionen::geladene_dateien.clear();
        const QString ordner = QDir::fromNativeSeparators(zvf::e_daten_folder);
        if (!QDir().mkpath(ordner) || !QDir(ordner).exists()) {
            dienste().meldung(QStringLiteral("Fehler bei Einrichten Ordner Korvane"));
            dienste().anwendung_beenden(0);
            return;
        }
        // A first start reads live from here on: the switch is set on, and the read-in and the
        // first start pause no more.
        zvf::flag_periodische_tick_auswertung = 1;
        Periodische_auswertung::fortsetzen(Periodische_auswertung::pause_grund::neuaufbau);
        Periodische_auswertung::fortsetzen(Periodische_auswertung::pause_grund::erster_start);
        // Writes only where saving is on already; else the start's end, which switches it on,
        // saves. Either save takes the first start's mark away.
        Datei_ein_und_ausgabe::speichere_alle_daten_im_hintergrund();
        emit Periodische_auswertung::meldungen().start_ablauf_anstossen();
    }
    Live_stand::weg_endet(Live_stand::weg::neuaufbau);
    const bool beenden = flag_beenden_danach;
    setze_zustand_zurueck();
    zu_ende_melden(beenden);
}

// One run; the caller holds the busy flag. True when files remain.
bool lauf_ausfuehren()
{
    flag_job_offen = true;
    try {
        if (flag_erster_lauf) {
            flag_fehlgeschlagen = false;
            einrichten();
        }
        stapel();
        if (flag)
            return true;
        abschliessen();
    } catch (const std::exception& e) {
        // The job keeps its place, so a later start goes on from there; what it built so far
        // is incomplete and must not replace the data files.
        flag_fehlgeschlagen = true;
        zvf::flag_alle_daten_speichern = false;
        // A later start goes on with files prepared anew.
        m_vorbereitung.reset();
        Grund_funktionen::melde_fehler(korvane_journal(), QStringLiteral("Neuaufbau aus den Logdateien abgebrochen"),
                                       QString::fromUtf8(e.what()),
                                       e_dateien.value(naechste_datei));
        const bool beenden = flag_beenden_danach;
        flag_job_offen = false;
        flag_beenden_danach = false;
        Live_stand::weg_endet(Live_stand::weg::neuaufbau);
        zu_ende_melden(beenden);
    }
    return false;
}

}

bool timer_datiere_datenbank_auf_Action()
{
    Periodische_auswertung::beschaeftigt_sperre sperre;
    if (!sperre.erhalten())
        return true;
    return lauf_ausfuehren();
}

void job_anmelden()
{
    flag_job_offen = true;
}

bool laeuft() { return flag_job_offen && !flag_fehlgeschlagen; }

bool vor_dem_speichern()
{
    if (!laeuft())
        return true;
    {
        // Saved now, the files would hold the replay up to the file it has reached. The rest is run
        // here, so the save writes the job's end; from inside other work it cannot be, and then
        // the save writes nothing.
        Periodische_auswertung::beschaeftigt_sperre sperre;
        if (!sperre.erhalten()) {
            qCWarning(korvane_journal) << "Nicht gespeichert: Der Neuaufbau aus den Logdateien läuft noch";
            return false;
        }
        while (lauf_ausfuehren()) {
        }
    }
    // The end of a rebuild in a running program has begun the recompute of the week, which empties
    // the missions and results to fill them anew in steps: it too runs to its end before the save.
    return Ticks_neuberechnung::vor_dem_speichern();
}

bool beenden_aufschieben()
{
    if (!zvf::flag_alle_daten_speichern || !laeuft())
        return false;
    flag_beenden_danach = true;
    if (!flag_erster_lauf)
        zeige_fortschritt(true);
    return true;
}

void anbinden()
{
    // A program ended while the job runs lets its files go before the program's own data go:
    // the threads that prepare them read tables of the program.
    static const bool beim_ende = [] {
        qAddPostRoutine([] { m_vorbereitung.reset(); });
        return true;
    }();
    Q_UNUSED(beim_ende);
    // A save that cannot first finish the job writes nothing: the files keep the last whole state.
    Datei_ein_und_ausgabe::vor_dem_speichern_eintragen([] { return vor_dem_speichern(); });
}

}
