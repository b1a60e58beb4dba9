#include "core/entsorgung.h"

#include <utility>

namespace entsorgung {

namespace {

// Per thread: a read-in hands over only what its own evaluating thread lets go of.
thread_local std::function<void(std::shared_ptr<const void>)> t_ziel; // kein Modulzustand: set only while a read-in runs, one per thread

}

void abgeben(std::shared_ptr<const void> was)
{
    if (was && t_ziel)
        t_ziel(std::move(was));
}

uebergabe::uebergabe(std::function<void(std::shared_ptr<const void>)> ziel)
    : m_vorher(std::exchange(t_ziel, std::move(ziel)))
{
}

uebergabe::~uebergabe()
{
    t_ziel = std::move(m_vorher);
}

}
