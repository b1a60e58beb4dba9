#pragma once
// Distances and bearings on the surface of a body, taken as a sphere, and the distance text the
// planet route list and the compass show.

#include <QString>

namespace Routenbearbeitung {

// Great-circle distance between two surface points (degrees), in the unit of `radius`.
double CalcDistanz(double lat1, double lng1, double lat2, double lng2, double radius);
// Initial bearing from point 1 to point 2 in degrees, 0 (north) up to below 360.
double CalcPeilung(double lat1, double lng1, double lat2, double lng2);
// A distance in metres as text: "1.50 tkm" from a million metres, "12.34 km" from 1000, else
// whole metres ("999 m"). The unit is chosen on the unrounded value.
QString format_abstand(double meter);

}
