#pragma once
// Records the evaluation lets go of in bulk (the unsold data a death or a sale takes: items with
// their systems and bodies) are freed, while a read-in runs, by the read-in's preparing threads
// instead of the thread that evaluates the lines in journal order. What is handed over must hold
// nothing whose freeing touches state shared without atomic counts: these records hold texts,
// lists and shared pointers only, whose counts are atomic, so a part still shared with a live
// record merely loses one reference there. Outside a read-in (live reading) it is freed at once,
// as before.

#include <memory>
#include <vector>

namespace entsorgung {

// Frees `was` on a thread of the running read-in of this thread, or here at once outside one.
void abgeben(std::shared_ptr<const void> was);

// What `abgeben` collects while a read-in runs on this thread, for the read-in to hand to its
// threads with the next file's prepared data (one hand-over, one thread woken, per file).
using sammlung = std::vector<std::shared_ptr<const void>>;

// `weg` and what `liegen` collected as one thing to free (`liegen` is left empty).
std::shared_ptr<const void> zusammen(std::shared_ptr<const void> weg, sammlung& liegen);

// While it lives, `abgeben` on this thread puts what it is given into `ziel`; the collection
// before it comes back at its end.
class uebergabe {
public:
    explicit uebergabe(sammlung& ziel);
    ~uebergabe();
    uebergabe(const uebergabe&) = delete;
    uebergabe& operator=(const uebergabe&) = delete;

private:
    sammlung* m_vorher;
};
}
