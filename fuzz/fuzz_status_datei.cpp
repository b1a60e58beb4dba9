// The game's status file of any content: its position taken over as the program takes it, taken
// as a waypoint after one at 0/0 when near the surface, and the route shown with bearings and
// distances between the two.

#include "fuzz_hilfe.h"

#include "routes/planet_routen.h"
#include "routes/status_datei.h"
#include "store/routen_zustand.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace rb = Routenbearbeitung;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    korvane_fuzz::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    korvane_fuzz::sauberer_zustand();
    const rb::status_position s =
        rb::status_position_lesen(QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    rb::status_position_uebernehmen(rb::status_position{.auf_koerper = true, .hoehe = 100, .lat = 0, .lng = 0,
                                                        .kurs = 0, .body = s.body, .radius = 1000});
    rb::Aktuelle_position_in_planetenroute_uebernehmen();
    rb::status_position_uebernehmen(s);
    if (s.hoehe >= 0 && s.hoehe < rb::k_wegpunkt_hoehe)
        rb::Aktuelle_position_in_planetenroute_uebernehmen();
    rb::wp_route_darstellen(rb::w_akt_wp_route);
    return 0;
}
