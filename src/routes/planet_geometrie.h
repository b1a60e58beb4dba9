#pragma once
// The navigation arithmetic: distances and bearings on the surface of a body, taken as a sphere,
// the distance text the planet route list and the compass show, the steering difference of the
// compass, and straight-line distances between star positions. All pure functions.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Routenbearbeitung {

double f_grad_in_rad(double grad);
double f_rad_in_grad(double rad);

// Great-circle distance between two surface points (degrees), in the unit of `radius`.
double CalcDistanz(double lat1, double lng1, double lat2, double lng2, double radius);
// Initial bearing from point 1 to point 2 in degrees, 0 (north) up to below 360.
double CalcPeilung(double lat1, double lng1, double lat2, double lng2);
// A distance in metres as text: "1.50 tkm" from a million metres, "12.34 km" from 1000, else
// whole metres ("999 m"). The unit is chosen on the unrounded value.
QString format_abstand(double meter);

// Straight-line distance between two points in space.
double Distanz_berechnen(double x1, double y1, double z1, double x2, double y2, double z2);
// Distance between two positions written "x,y,z" (a star's StarPos); fields after the third are
// ignored, a field that is no number counts 0, and a text of fewer than three fields gives 0.
double e_distanz_berechnen(QStringView pos1, QStringView pos2);

// The heading `kurs` minus the bearing `peilung` (whole degrees 0..359) brought into -179..180:
// positive when the shorter turn towards the bearing is to the left.
qint64 plg_diff_berechnen(qint64 kurs, qint64 peilung);

}
