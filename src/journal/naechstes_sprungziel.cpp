#include "journal/naechstes_sprungziel.h"

#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "journal/event_auswertung.h"
#include "store/routen_zustand.h"

namespace Event_auswertung {

void next_jump_target_to_clipbd(const ed_route_ptr& route, qint64 index)
{
    if (!flag_akt_event_zeit_ist_jetzt && !Routenbearbeitung::flag_button_pressed)
        return;
    if (!route || index < 0 || index >= route->cl_sprung_ziele.size())
        return;
    const ed_routen_item_ptr& ziel = route->cl_sprung_ziele.at(index);
    if (!ziel)
        return;
    // The copy is a convenience for the player; a clipboard that refuses must not end the
    // evaluation of the event that asked for it.
    try {
        dienste().in_zwischenablage(ziel->e_name);
    } catch (const std::exception& e) {
        qCWarning(korvane_routes).noquote() << "Zwischenablage nicht beschrieben:" << e.what();
    } catch (...) {
        qCWarning(korvane_routes).noquote() << "Zwischenablage nicht beschrieben: unbekannter Fehler";
    }
}

}
