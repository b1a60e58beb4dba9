#pragma once
// The user's Inara faction lists and the state of the factions window's current Inara page
// load. Each list entry holds, separated by TAB: the list's display name, the faction's name,
// the address of its Inara presence page, the followed systems one per field, and the closing
// field "fraktionsende:" (readers take the fields before it). The faction file stores each
// entry behind the tag "INA:". All of it lives for the whole run, on the GUI thread.

#include <QString>
#include <QStringList>

namespace Inara_fraktions_bearbeitung {

// The faction lists, in the order the factions window shows them.
inline QStringList e_inara_fraktionen;
// The address of the presence page the factions window loads next.
inline QString e_aktueller_inara_link;
// The faction name of the list chosen in the factions window.
inline QString e_aktuelle_inara_fraktion;
// The chosen list's fields while its page is loaded and compared: afterwards the systems the
// page does not show, and "fraktionsende:".
inline QStringList e_fraktion_systeme;

// Every value back to empty (tests start clean with it).
void setze_zustand_zurueck();

}
