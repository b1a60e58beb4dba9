// Replay of journal files through the dispatcher: the loaded files from behind their stored
// progress (start-up, rebuild, seven-day recompute), and listed files from their first line.

#include "journal/event_auswertung.h"

#include "core/basiczusatzfunktionen.h"
#include "core/cl_datei.h"
#include "core/entsorgung.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/journal_dateien.h"
#include "journal/journal_vorbereitung.h"
#include "journal/live_leser.h"
#include "store/datei_ein_und_ausgabe.h"

#include <memory>
#include <utility>
#include <vector>

namespace zvf = zentrale_variablen_festlegungen;

namespace Event_auswertung {

// The game state after a line, kept in the file record so that a later start resumes there.
void zustand_in_datei_schreiben(cl_datei& datei)
{
    using Basiczusatzfunktionen::selber_text;
    // Run after every line. A name the record holds in a text of its own, written exactly as the
    // current one, takes the current one's text, so that the lines after it compare no letters.
    if (!e_aktueller_cmdr.isEmpty() && !selber_text(e_aktueller_cmdr, datei.e_cmdr)) {
        if (!Basiczusatzfunktionen::gleich(e_aktueller_cmdr, datei.e_cmdr)) {
            datei.e_cmdr = e_aktueller_cmdr;
            datei.w_interne_cmdr_id = w_aktuelle_interne_cmdr_id;
            datei.m_fid = m_aktuelle_interne_cmdr_fid;
        } else if (e_aktueller_cmdr == datei.e_cmdr) {
            datei.e_cmdr = e_aktueller_cmdr;
        }
    }
    // After almost every line each holds its value already.
    using Basiczusatzfunktionen::zuweisen;
    zuweisen(datei.e_akt_system, e_aktuelles_system);
    zuweisen(datei.e_akt_station, e_aktuelle_station);
    zuweisen(datei.e_akt_station_anzeige, e_aktuelle_station_anzeige);
    zuweisen(datei.e_akt_system_fraktion, e_aktuelle_system_fraktion);
    zuweisen(datei.e_akt_station_fraktion, e_aktuelle_stations_fraktion);
    if (!selber_text(e_akt_body, datei.e_akt_body)) {
        if (!Basiczusatzfunktionen::gleich(e_akt_body, datei.e_akt_body)) {
            datei.e_akt_body = e_akt_body;
            datei.w_akt_body_id = Routenbearbeitung::w_akt_body_id;
        } else if (!e_akt_body.isEmpty() && e_akt_body == datei.e_akt_body) {
            datei.e_akt_body = e_akt_body;
        }
    }
}

namespace {

// The last line read of `d`, in read form; empty when none was read or it is not at hand.
QString letzte_gelesene_zeile(const cl_datei& d)
{
    if (d.m_letzte_zeile < 1)
        return {};
    if (!d.events.isEmpty() && d.m_letzte_zeile < d.events.size())
        return d.events.at(d.m_letzte_zeile);
    if (d.m_letzte_zeile >= d.event_anzahl() - 1)
        return d.e_letztes_event;
    return {};
}

// The time of the last line read of `d`; 0 when none was read.
qint64 zeit_der_letzten_gelesenen_zeile(const cl_datei& d)
{
    return Grund_funktionen::extrahiere_event_zeit(letzte_gelesene_zeile(d));
}

// "Letztes Event" for the last line read of `d`, as the dispatcher shows a line it reads.
void letztes_event_der_datei_zeigen(const cl_datei& d)
{
    if (zvf::flag_erster_start || !aenderungs_meldungen::spiel_zustand().letztes_event_verbunden())
        return;
    const QString zeile = letzte_gelesene_zeile(d);
    if (!zeile.isEmpty())
        Datei_ein_und_ausgabe::letztes_event_der_zeile_zeigen(zeile);
}

}

std::shared_ptr<cl_datei> zuletzt_geschriebene_datei()
{
    std::shared_ptr<cl_datei> beste;
    qint64 beste_zeit = 0;
    for (const auto& d : Grund_funktionen::geladene_dateien) {
        if (!d)
            continue;
        const qint64 zeit = zeit_der_letzten_gelesenen_zeile(*d);
        if (zeit > 0 && zeit >= beste_zeit) {
            beste = d;
            beste_zeit = zeit;
        }
    }
    return beste;
}

void zuletzt_geschriebene_datei_setzen()
{
    const auto zuletzt = zuletzt_geschriebene_datei();
    if (!zuletzt || Basiczusatzfunktionen::gleich(e_kontext_datei, zuletzt->e_datei_name))
        return;
    // Its record holds its commander and place after its last line; its commander's values
    // between lines come back with him.
    cl_aktueller_dateifile = zuletzt;
    Grund_funktionen::aktuelle_daten_des_files_setzen(*zuletzt);
    // "Letztes Event" names that journal's newest line, beside its commander on the status line,
    // not the older line of the other journal read after it.
    letztes_event_der_datei_zeigen(*zuletzt);
}

letztes_event_danach::letztes_event_danach() : m_vorher(std::exchange(flag_letztes_event_je_datei, true)) {}

letztes_event_danach::~letztes_event_danach() { flag_letztes_event_je_datei = m_vorher; }

void letztes_event_der_neuesten_datei_zeigen()
{
    if (const auto zuletzt = zuletzt_geschriebene_datei())
        letztes_event_der_datei_zeigen(*zuletzt);
}

void event_auswertung_von_files1(Datei_ein_und_ausgabe::vorrat_nach_pfad* vorrat)
{
    neue_events_flag = false;
    const Grund_funktionen::meldungs_lauf lauf;
    // A copy of the list: a handler that loads files must not pull the list from under the loop.
    const auto dateien = Grund_funktionen::geladene_dateien;
    // The files whose lines were let go at loading are read again, on the read-in's threads
    // ahead of the loop, which takes them in its order.
    QList<Datei_ein_und_ausgabe::journal_vorbereitung::auftrag> auftraege;
    QList<qsizetype> auftrag_von(dateien.size(), -1);
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const auto& d = dateien.at(i);
        if (d && d->m_letzte_zeile < d->event_anzahl() - 1 && d->zeilen_freigegeben()) {
            const QString pfad = Datei_ein_und_ausgabe::zeilen_pfad(*d);
            if (vorrat && vorrat->hat(pfad))
                continue; // prepared there
            auftrag_von[i] = auftraege.size();
            auftraege.append({pfad, Datei_ein_und_ausgabe::vorbereitungs_art::zeilen});
        }
    }
    Datei_ein_und_ausgabe::journal_vorbereitung vorbereitung(std::move(auftraege));
    // The unsold data a death or a sale lets go of are freed there as well, handed over with
    // what was prepared for the file (one hand-over, one thread woken, per file).
    entsorgung::sammlung liegen;
    const entsorgung::uebergabe uebergabe(liegen);
    QByteArray puffer; // for a file not read ahead
    bool gelesen = false;
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const auto& datei = dateien.at(i);
        if (!datei)
            continue;
        // Evaluated to its end: only the newest file and the one the live reader follows (the
        // files the game may still write) keep their lines, and nothing prepared for them.
        const auto freigeben_ausser_neuester = [&datei, &vorbereitung, &liegen, vorrat] {
            // What was prepared for it is freed on the read-in's threads, between their files
            // (those of the job's files prepared ahead, where there are such).
            auto weg = entsorgung::zusammen(datei->events.vorbereitung_abgeben(), liegen);
            if (vorrat)
                vorrat->entsorgen(std::move(weg));
            else
                vorbereitung.entsorgen(std::move(weg));
            const auto& liste = Grund_funktionen::geladene_dateien;
            if ((liste.isEmpty() || datei != liste.back()) && !Live_leser::wird_verfolgt(*datei))
                datei->zeilen_freigeben();
        };
        cl_aktueller_dateifile = datei;
        if (datei->m_letzte_zeile >= datei->event_anzahl() - 1) {
            freigeben_ausser_neuester();
            continue;
        }
        // Lines let go at loading are read again now, one file at a time.
        if (datei->zeilen_freigegeben()) {
            const QString pfad = Datei_ein_und_ausgabe::zeilen_pfad(*datei);
            const auto vorab = auftrag_von.at(i) < 0 && vorrat ? vorrat->nimm(pfad) : vorbereitung.nimm(auftrag_von.at(i));
            if (vorab && vorab->pfad == pfad
                    ? !Datei_ein_und_ausgabe::zeilen_uebernehmen(*datei, *vorab)
                    : !Datei_ein_und_ausgabe::zeilen_laden(*datei, puffer))
                continue;
        }
        const qint64 letzte = datei->events.size() - 1;
        if (zvf::f_start_flag)
            Grund_funktionen::zeige_status(QStringLiteral("Bearbeite Events in Datei: ") + datei->e_datei_name);
        Grund_funktionen::aktuelle_daten_des_files_setzen(*datei);
        gelesen = true;
        for (qint64 j = std::max<qint64>(datei->m_letzte_zeile + 1, 0); j <= letzte; ++j) {
            event_auswertung(datei->events, j);
            if (zvf::flag_datei_abgeschlossen)
                datei->flag_beendet = true;
            zustand_in_datei_schreiben(*datei);
        }
        datei->m_letzte_zeile = letzte;
        // The current line is taken out of the file's bytes before they are let go, so the
        // buffer is free for the next file.
        aktuelles_event();
        freigeben_ausser_neuester();
    }
    if (gelesen)
        zuletzt_geschriebene_datei_setzen();
    if (zvf::f_start_flag)
        Grund_funktionen::zeige_status(Grund_funktionen::e_game_mode);
}

void Suche_events_in_file(const QString& pfad)
{
    const QString text = Datei_ein_und_ausgabe::lade_text_file(pfad, true);
    if (text == Datei_ein_und_ausgabe::e_no_file) {
        Grund_funktionen::fehler_anzeige(Textdaten::wtxt(Textdaten::k_wtxt_Datei_nicht_gefunden_dp) + pfad);
        return;
    }
    // Cut at line ends, not before every "{ timestamp:": a chat message holding that text must
    // not become an event of its own.
    const QStringList zeilen = Datei_ein_und_ausgabe::journal_events_aus_text(text.toUtf8());
    const Grund_funktionen::meldungs_lauf lauf;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        event_auswertung(zeilen.at(i), i, pfad);
    if (!Grund_funktionen::e_aktive_datei.isEmpty() || !e_aktueller_cmdr.isEmpty())
        loesche_zusatzdaten(true);
}

void event_auswertung_von_files()
{
    for (qsizetype i = 0; i < Grund_funktionen::Datei_namen.size(); ++i)
        Suche_events_in_file(Grund_funktionen::Datei_namen.at(i));
}

}
