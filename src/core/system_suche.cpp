#include "core/system_suche.h"

#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"

namespace Suchen {

qint64 Suche_System(const QString& name, qint64 adresse)
{
    // The first entry that matches either way: the register keeps a hash for each key.
    const auto& systeme = Grund_funktionen::Systeme;
    qint64 gefunden = adresse >= 0 ? systeme.erste_mit_zahl(adresse) : -1;
    if (!name.isEmpty()) {
        const qint64 nach_name = systeme.erste_mit_text(name.toCaseFolded());
        if (nach_name >= 0 && (gefunden < 0 || nach_name < gefunden))
            gefunden = nach_name;
    }
    return gefunden;
}

}
