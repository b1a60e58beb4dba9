#include "routes/spansh_route_import.h"

namespace Routenbearbeitung {

void spansh_route_bearbeiten(const QString& text, qint64 art)
{
    // The route import is not part of the program yet; the planner already hands its downloads here.
    Q_UNUSED(text)
    Q_UNUSED(art)
}

}
