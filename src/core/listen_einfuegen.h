#pragma once
// Lists that get entries at the front are referred to elsewhere by position. Their one insert
// function goes through this, so every held position moves with the entry it named.

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace Grund_funktionen {

// Puts `eintrag` at `position` of `liste` (clamped to 0 .. size()) and moves each held index
// that named an entry at or behind it one place on. An index that named no entry (negative, or
// beyond the list, such as a start value) keeps its value.
template <typename Liste>
void einfuegen_mit_indexen(Liste& liste, qsizetype position, const typename Liste::value_type& eintrag,
                           std::initializer_list<qint64*> indexe)
{
    const qsizetype vorher = liste.size();
    position = std::clamp<qsizetype>(position, 0, vorher);
    liste.insert(position, eintrag);
    for (qint64* index : indexe) {
        if (*index >= position && *index < vorher)
            ++*index;
    }
}

}
