/*
 * Makes a hook that `rufe_anschluss` found unset visible by its name.
 */
#include "core/anschluss_aufruf.h"

#include "core/grund_funktionen_hilfe.h"

#include <QString>
#include <QtGlobal>

namespace Grund_funktionen {

void anschluss_fehlt(const char* name)
{
    // Release builds compile this out and go on to the error line.
    Q_ASSERT_X(false, name, "hook called before the program's wiring set it");
    fehler_anzeige(QStringLiteral("Interner Fehler: Die Verbindung \"%1\" ist nicht eingerichtet.")
                       .arg(QString::fromLatin1(name)));
}

}
