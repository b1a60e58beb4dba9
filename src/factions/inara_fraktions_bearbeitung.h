#pragma once
// The user's Inara faction lists and the state of the factions window's current Inara page
// load. Each list entry holds, separated by TAB: the list's display name, the faction's name,
// the address of its Inara presence page, the followed systems one per field, and the closing
// field "fraktionsende:" (readers take the fields before it). The faction file stores each
// entry behind the tag "INA:". All of it lives for the whole run, on the GUI thread.

#include "factions/inara_fraktions_bearbeitung_zustand.h"
