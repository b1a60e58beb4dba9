#pragma once
// What the journal-line entry point hands the dispatcher, shared with the seed maker, which
// checks that its seeds reach the dispatcher's handlers.

#include "core/ed_cmdr.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/journal_zeilen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <memory>

namespace korvane_fuzz {

// A commander and a known system in place, as after the start of a game session.
inline void journal_ziel_einrichten()
{
    namespace ea = Event_auswertung;
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->name = QStringLiteral("Tester");
    cmdr->m_fid = 4711;
    ea::cl_cmdrs.append(cmdr);
    ea::w_aktueller_cmdr_index = 0;
    ea::m_aktuelle_interne_cmdr_fid = 4711;
    ea::event_auswertung(QStringLiteral("{ timestamp:2023-04-16T09:00:00Z, event:FSDJump, StarSystem:Alt, "
                                        "SystemAddress:2, StarPos:[1,2,3], Population:10 }"),
                         0, QString());
}

// The event lines of journal bytes as the journal reader hands them to the dispatcher: each in
// its read form (no double quotes, the game's layout). A last line without line end counts too.
inline QStringList journal_ereignisse(QByteArrayView bytes)
{
    QByteArray text(bytes.data(), bytes.size());
    text.append('\n');
    QStringList ereignisse = Datei_ein_und_ausgabe::journal_events_aus_text(text);
    ereignisse.removeFirst(); // what stands before the first event line
    return ereignisse;
}

// The input read as a piece of a journal file: its event lines through the dispatcher in turn.
// Every commander's data count as older than any line first: the commander branches pass over a
// line older than the commander's last update, so one input with a far-future timestamp would
// close them for the rest of the run.
inline void journal_auswerten(QByteArrayView bytes)
{
    for (const auto& cmdr : std::as_const(Event_auswertung::cl_cmdrs)) {
        if (cmdr)
            cmdr->m_lst_upd_time = 0;
    }
    // As a file record holds them: bytes, each line brought into read form when it is taken.
    QByteArray text(bytes.data(), bytes.size());
    text.append('\n');
    const journal_zeilen zeilen = Datei_ein_und_ausgabe::journal_zeilen_aus_bytes(text);
    // The record's elements are the text reader's, and a head read from a line's first bytes is
    // the head of the whole line.
    if (zeilen.liste() != Datei_ein_und_ausgabe::journal_events_aus_text(text))
        std::abort();
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QLatin1StringView roh = zeilen.roh(i);
        Grund_funktionen::kopf_puffer puffer;
        Grund_funktionen::event_kopf kurz;
        if (!roh.isNull() && Grund_funktionen::event_kopf_aus_roh(roh, puffer, kurz)) {
            Grund_funktionen::event_kopf ganz;
            const QString zeile = zeilen.at(i).trimmed();
            if (!Grund_funktionen::event_kopf_lesen(zeile, ganz) || ganz.name != kurz.name
                || ganz.zeitstempel != kurz.zeitstempel || ganz.zeit != kurz.zeit)
                std::abort();
        }
        Event_auswertung::event_auswertung(zeilen, i);
    }
}

}
