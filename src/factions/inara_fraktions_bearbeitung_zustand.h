#pragma once
// State of the factions window's Inara lists and its current page load.

#include "core/modulzustand.h"

#include <QString>
#include <QStringList>

namespace Inara_fraktions_bearbeitung {
// The Inara site's address (scheme, host, optional port; no trailing "/").
inline const QString k_vorgabe_inara_server = QStringLiteral("https://inara.cz");
}

#define KORVANE_INARA_FRAKTIONS_BEARBEITUNG_ZUSTAND(X)                                             \
    /* the Inara site the faction pages come from (a setting with a built-in default) */          \
    X(QString, e_inara_server, k_vorgabe_inara_server)                                             \
    /* the faction lists, in the order the factions window shows them */                          \
    X(QStringList, e_inara_fraktionen, {})                                                         \
    /* the address of the presence page the factions window loads next */                         \
    X(QString, e_aktueller_inara_link, {})                                                         \
    /* the faction name of the list chosen in the factions window */                              \
    X(QString, e_aktuelle_inara_fraktion, {})                                                      \
    /* the chosen list's fields while its page is loaded and compared: afterwards the systems  */ \
    /* the page does not show, and "fraktionsende:"                                             */ \
    X(QStringList, e_fraktion_systeme, {})                                                         \
    /* how long a faction page may take before its request fails, in milliseconds */             \
    X(qint64, w_zeitlimit_inara_seite_ms, 60000)

namespace Inara_fraktions_bearbeitung {

KORVANE_INARA_FRAKTIONS_BEARBEITUNG_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}
