#pragma once
// Routes from outside: a route CSV of the Spansh route planner (neutron and fleet-carrier
// routes), the game's NavRoute.json and the program's own route tables, taken into the route
// lists.

#include "core/ed_route.h"

#include <QString>

namespace Datei_ein_und_ausgabe {

// A Spansh route CSV as a new route (no id, no owner, in no list). The header names the columns
// in any order; "Neutron" in it makes a neutron route (type 4), "Tritium" a carrier route
// (type 2). Any other table is read only after the user confirms the warning "Import ist keine
// Neutron oder FC Route" with "Trotzdem Importieren"; nullptr when the user stops, and for an
// empty text.
ed_route_ptr import_spange_csv(const QString& text);

}

namespace Routenbearbeitung {

// Imports a route text as the routes tab's import buttons and the planner download hand it over:
// a text holding "NavRoute" as the game's nav route (a ship route), for `art` 2 or more as the
// program's own route table (a table naming no type becomes type art - 1), else as a Spansh CSV.
// The route gets the next id and goes to the carrier routes (type 2) or the ship routes; the
// route choice is told, and the new route chosen unless a route of its kind is followed.
void spansh_route_bearbeiten(const QString& text, qint64 art);

// The address of the Spansh route planner's page at `pfad` ("/plotter", "/fleet-carrier").
QString spansh_adresse(const QString& pfad);
// Opens that page in the user's browser, where a route is planned and downloaded for import; a
// page that cannot be opened is told on the error line.
void spansh_planer_oeffnen(const QString& pfad);

}
