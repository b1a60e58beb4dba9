#include "core/entsorgung.h"

#include <utility>

namespace entsorgung {

namespace {

// Per thread: a read-in hands over only what its own evaluating thread lets go of.
thread_local sammlung* t_ziel = nullptr; // kein Modulzustand: set only while a read-in runs, one per thread

}

void abgeben(std::shared_ptr<const void> was)
{
    if (was && t_ziel)
        t_ziel->push_back(std::move(was));
}

std::shared_ptr<const void> zusammen(std::shared_ptr<const void> weg, sammlung& liegen)
{
    if (liegen.empty())
        return weg;
    liegen.push_back(std::move(weg));
    return std::make_shared<sammlung>(std::exchange(liegen, {}));
}

uebergabe::uebergabe(sammlung& ziel)
    : m_vorher(std::exchange(t_ziel, &ziel))
{
}

uebergabe::~uebergabe()
{
    t_ziel = m_vorher;
}

}
