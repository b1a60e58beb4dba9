#include "journal/journal_anschluesse.h"

namespace Grund_funktionen {

journal_anschluesse& anschluesse()
{
    static journal_anschluesse verbindungen; // kein Modulzustand: hook table, set once at start
    return verbindungen;
}

}
