#pragma once
// The start messages of the settings loader (`zentrale_variablen_festlegungen::e_start_msg`):
// the heading it puts first when it reads data of an old version, and whether there is anything
// to show the player.

namespace Datei_ein_und_ausgabe {

inline constexpr char16_t k_start_msg_kopf[] = u"Folgende automatische Änderungen bei den Einstellungen: ";

// True when `e_start_msg` holds a notice: any entry besides the heading, which alone says
// nothing. A single notice of newer data, which come without the heading, counts.
bool start_msg_zu_zeigen();

}
