#pragma once
// Calls from a lower layer up to a higher one go through hook tables that the program's wiring
// fills at start. Every such call goes through `rufe_anschluss`: a hook that nobody set is a
// fault of the wiring, never a silent no-op. In a debug build it stops at once with the hook's
// name; in the program it shows an error line naming the hook and the call gives the result
// type's empty value.

#include <functional>
#include <type_traits>
#include <utility>

namespace Grund_funktionen {

// Reports the unset hook `name` (see above).
void anschluss_fehlt(const char* name);

template <typename R, typename... P, typename... A>
R rufe_anschluss(const std::function<R(P...)>& anschluss, const char* name, A&&... argumente)
{
    if (!anschluss) [[unlikely]] {
        anschluss_fehlt(name);
        if constexpr (std::is_void_v<R>)
            return;
        else
            return R{};
    }
    return anschluss(std::forward<A>(argumente)...);
}

}
