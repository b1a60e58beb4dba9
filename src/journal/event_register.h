#pragma once
// The dispatcher's table from event name to the handlers of the parts that evaluate it.
//
// Each part registers its handlers in its own `…_anbinden()`, called from the program's one
// wiring function, so the journal side names no function of the parts above it. An event with no
// handler is simply passed over: most of the game's events are of no interest. Several handlers
// of one name run in the order they were registered, after the dispatcher's own branch for that
// name (position, commander snapshots), and only where its gates let the line through: mission
// events only inside the seven-day window (or for every line when everything is evaluated).
//
// Registration happens at start, before any line is read; the look-up per line is one probe of
// the name table the dispatcher already makes.

#include "core/ereignis.h"

#include <QStringView>

namespace Event_auswertung {

using event_handler = void (*)(const ereignis&);

// Adds `handler` for event `name` (letter case ignored). The same handler twice for one name is
// registered once.
void registriere_handler(QStringView name, event_handler handler);
// Removes `handler` from event `name`; nothing happens when it is not registered.
void entferne_handler(QStringView name, event_handler handler);
// The handlers of event `name` in the order they run; empty for a name nobody handles.
QList<event_handler> handler_von(QStringView name);
// Names the reader that finds the places of the values event `name`'s handler reads, on the
// threads that prepare the journal files ahead (see core/vorab_stellen.h); the handler gets them
// as `ereignis::vorab`. Null takes it back.
void registriere_vorab_leser(QStringView name, vorab_leser leser);
// Removes every registered handler (the wiring registers them again).
void alle_handler_entfernen();

// A handler registered for the life of a scope: tests use it so that nothing they register
// outlives them. It takes back exactly its own registration.
class handler_auf_zeit {
public:
    handler_auf_zeit(QStringView name, event_handler handler);
    ~handler_auf_zeit();
    handler_auf_zeit(const handler_auf_zeit&) = delete;
    handler_auf_zeit& operator=(const handler_auf_zeit&) = delete;

private:
    QString m_name;
    event_handler m_handler;
    bool m_war_da;
};

}
