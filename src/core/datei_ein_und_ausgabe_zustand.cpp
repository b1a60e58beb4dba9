/*
 * Resets the store's shared state and fills its user folders from the platform's standard
 * locations.
 */
#include "core/datei_ein_und_ausgabe_zustand.h"

#include "core/ed_mission.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QDir>
#include <QStandardPaths>

namespace Datei_ein_und_ausgabe {

void setze_zustand_zurueck()
{
    // Expands the header's value list, so an entry added there is reset here too.
    KORVANE_DATEI_EIN_UND_AUSGABE_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

void checke_system_pfade()
{
    // The user's preferences folder is the platform's general configuration folder.
    const QString pref = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString docs = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // An empty separator would match every path's end, so nothing would be appended below; "/"
    // stands in.
    const QString trenner =
        Grund_funktionen::e_datei_trenner.isEmpty() ? QStringLiteral("/") : Grund_funktionen::e_datei_trenner;
    inf_datei_folder_system = pref;
    e_user_folder = docs;
    zentrale_variablen_festlegungen::e_download_folder = docs;
    // Only this folder gains a closing separator; both Documents values stay as delivered.
    if (!inf_datei_folder_system.endsWith(trenner))
        inf_datei_folder_system += trenner;
}

}
