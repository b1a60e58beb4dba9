/*
 * Holds the table as one function-local map, built on first use, and looks a window up in it anew
 * for each request, which then goes through the entry's own accessors.
 */
#include "ui/app/seitenfenster_register.h"

#include <QWidget>

namespace seitenfenster_register {

namespace {

std::map<Seitenfenster::fenster, eintrag>& tabelle()
{
    static std::map<Seitenfenster::fenster, eintrag> t; // kein Modulzustand: wiring, filled once at start
    return t;
}

}

void registriere(Seitenfenster::fenster f, eintrag e) { tabelle()[f] = std::move(e); }

void entferne(Seitenfenster::fenster f) { tabelle().erase(f); }

// The pointer leads into the table: entering other windows leaves it valid, entering `f` again
// changes what it points to, `entferne(f)` leaves it dangling.
const eintrag* finde(Seitenfenster::fenster f)
{
    const auto& t = tabelle();
    const auto it = t.find(f);
    return it == t.end() ? nullptr : &it->second;
}

const std::map<Seitenfenster::fenster, eintrag>& alle() { return tabelle(); }

void zeige(Seitenfenster::fenster f)
{
    const eintrag* e = finde(f);
    if (!e || !e->fenster)
        return;
    if (QWidget* w = e->fenster())
        w->show();
}

void schliesse(Seitenfenster::fenster f)
{
    if (QWidget* w = wenn_offen(f))
        w->close();
}

QWidget* wenn_offen(Seitenfenster::fenster f)
{
    const eintrag* e = finde(f);
    // Calling an empty `std::function` would throw, hence the test before the call.
    return e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
}

vorlaeufiger_eintrag::vorlaeufiger_eintrag(Seitenfenster::fenster f, std::optional<eintrag> e) : m_fenster(f)
{
    // Copied before the table changes, since `registriere` overwrites the very entry `vorher`
    // points to.
    if (const eintrag* vorher = finde(f))
        m_vorher = *vorher;
    if (e)
        registriere(f, std::move(*e));
    else
        entferne(f);
}

// Nested objects for one window must end in reverse order, else an outer one's entry comes back
// last.
vorlaeufiger_eintrag::~vorlaeufiger_eintrag()
{
    if (m_vorher)
        registriere(m_fenster, std::move(*m_vorher));
    else
        entferne(m_fenster);
}

}
