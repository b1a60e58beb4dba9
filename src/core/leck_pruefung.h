#pragma once
// The leak check of a build with AddressSanitizer (the sanitized tests'): memory nothing points at
// when the process ends is reported as lost. What the program keeps to the end on purpose is told
// to it where it is kept, so that a report is always a real leak.

// Whether this build has the check (GCC says so in one way, clang in another).
#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_LECK_PRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_LECK_PRUEFUNG 1
#endif
#endif

#ifdef KORVANE_LECK_PRUEFUNG
#include <sanitizer/lsan_interface.h>
#endif

// The object at `p`, taken with new, and whatever it points at are kept on purpose: never a leak.
// Nothing in a build without the check.
inline void absichtlich_behalten([[maybe_unused]] const void* p)
{
#ifdef KORVANE_LECK_PRUEFUNG
    __lsan_ignore_object(p);
#endif
}
