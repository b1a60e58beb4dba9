#pragma once
// Journal events name factions thousands of times; a hash of the folded names spares the scan
// of the whole faction table (`zentrale_variablen_festlegungen::e_alle_fraktionen`). The index
// covers the table's first entries; entries appended since are taken in at the next look-up.
// Any other change to the table (emptying, replacing, reordering) must be told through
// `ungueltig()`, after which the next look-up builds the index anew.

#include <QHash>
#include <QString>
#include <QStringList>

class fraktions_index {
public:
    // Position of the last of the first `laenge` entries of `namen` equal to `name` (letter
    // case ignored); -1 none.
    qsizetype suche(const QStringList& namen, qsizetype laenge, const QString& name);
    // The table was changed other than by appending.
    void ungueltig();

private:
    QHash<QString, qsizetype> m_position; // folded name -> last position with that name
    qsizetype m_erfasst = 0;              // entries of the table the hash covers
};
