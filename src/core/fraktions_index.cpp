#include "core/fraktions_index.h"

#include "core/gefalteter_schluessel.h"

fraktions_namen_liste::fraktions_namen_liste(std::initializer_list<QString> namen)
{
    setzen(QStringList(namen));
}

void fraktions_namen_liste::setzen(const QStringList& namen)
{
    clear();
    m_namen.reserve(namen.size());
    for (const QString& name : namen)
        append(name);
}

void fraktions_namen_liste::append(const QString& name)
{
    m_position.insert(name.toCaseFolded(), m_namen.size());
    m_namen.append(name);
}

void fraktions_namen_liste::clear()
{
    m_namen.clear();
    m_position.clear();
}

qsizetype fraktions_namen_liste::suche(const QString& name, qsizetype laenge) const
{
    laenge = qMin(laenge, m_namen.size());
    const gefalteter_schluessel schluessel(name);
    const QString& gefaltet = schluessel.text();
    const qsizetype p = m_position.value(gefaltet, -1);
    if (p < laenge)
        return p;
    // The last entry of that name lies beyond the part asked for (the number list beside the
    // names is shorter): an earlier one may still lie within it.
    for (qsizetype i = laenge - 1; i >= 0; --i) {
        if (m_namen.at(i).toCaseFolded() == gefaltet)
            return i;
    }
    return -1;
}
