#include "core/fraktions_index.h"

qsizetype fraktions_index::suche(const QStringList& namen, qsizetype laenge, const QString& name)
{
    laenge = qMin(laenge, namen.size());
    // A shorter table than covered cannot come from appending; only a missed `ungueltig()` leads
    // here, and a fresh index is the safe answer.
    if (m_erfasst > laenge)
        ungueltig();
    for (qsizetype i = m_erfasst; i < laenge; ++i)
        m_position.insert(namen.at(i).toCaseFolded(), i);
    m_erfasst = laenge;
    return m_position.value(name.toCaseFolded(), -1);
}

void fraktions_index::ungueltig()
{
    m_position.clear();
    m_erfasst = 0;
}
