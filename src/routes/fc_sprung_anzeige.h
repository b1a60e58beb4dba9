#pragma once
// What the carrier jump display needs of the carrier routes: its title and the copy of the next
// jump target when it is clicked.

#include <QString>

namespace Routenbearbeitung {

// "Korvane: " and the chosen carrier route's name, or "Routenanzeiger" while none is chosen.
QString fc_fenster_titel();
// The next jump target of the chosen carrier route on the clipboard (only after a live event,
// and only for a target within the route); nothing without a chosen route.
void fc_naechstes_ziel_kopieren();

}
