#pragma once
// Clean state for the journal tests: every module back at its start values and wired as the
// program wires itself, the texts set up, "/" as path separator. And a journal file's record
// for replays.

#include "core/cl_datei.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/seitenfenster.h"
#include "journal/zusatzdaten.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/routen_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "programm/module_zuruecksetzen.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>

namespace journal_test {

inline void sauberer_zustand()
{
    Grund_funktionen::alle_module_zuruecksetzen();
    // Wired as the program wires itself at start, and nothing else: the wiring replaces every
    // handler and connection of its own made before (tests register theirs for a scope only).
    Grund_funktionen::alle_anbindungen_einrichten();
    Grund_funktionen::e_datei_trenner = QStringLiteral("/");
    if (Textdaten::e_alle_texte.isEmpty())
        Textdaten::definiere_texte();
}

// A journal file's record with its events, as the loader makes it; nullptr when it is unreadable.
inline std::shared_ptr<cl_datei> journal_datei_laden(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    auto datei = std::make_shared<cl_datei>();
    datei->e_datei_name = QFileInfo(pfad).fileName();
    datei->events = Datei_ein_und_ausgabe::journal_zeilen_aus_bytes(f.readAll());
    return datei;
}

// The systems of a commander's unsold cartographic data, in the order of their items, and the
// one among them at `adresse` (nullptr where none is).
struct kartografie_systeme {
    QStringList namen;
    ed_systeme_ptr bei_adresse;
};
inline kartografie_systeme kartografie_von(const ed_cmdr& cmdr, qint64 adresse)
{
    kartografie_systeme k;
    for (const auto& gruppe : cmdr.cl_items_kgb_etc) {
        if (!gruppe || gruppe->e_typ != ed_kgb_cb_uc::k_kartographie)
            continue;
        for (const auto& item : gruppe->cl_items) {
            k.namen.append(item->cl_system->e_name);
            if (item->cl_system->m_system_id == adresse)
                k.bei_adresse = item->cl_system;
        }
    }
    return k;
}

}
