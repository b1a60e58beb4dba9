/*
 * Strips symbol-style commodity names to their bare part, leaving others untouched.
 */
#include "core/waren_name.h"

namespace Grund_funktionen {

QString normalisierter_warenname(const QString& name)
{
    if (!name.contains(u'_'))
        return name;
    // A name starting with "_" becomes empty here.
    QString n = name.left(name.indexOf(u'_')).trimmed();
    n.remove(u'$');
    return n;
}

}
