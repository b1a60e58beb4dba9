#pragma once
// The names of the faction table (`zentrale_variablen_festlegungen::e_alle_fraktionen`) with a
// hash from the folded name to its last position. Journal events name factions thousands of
// times; the hash spares the scan of the whole table. The names are reached read-only; every
// change goes through the list's own members, which keep the hash right, so it can never be
// stale.

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>

class fraktions_namen_liste {
public:
    fraktions_namen_liste() = default;
    fraktions_namen_liste(std::initializer_list<QString> namen);
    fraktions_namen_liste& operator=(const QStringList& namen)
    {
        setzen(namen);
        return *this;
    }
    fraktions_namen_liste& operator=(std::initializer_list<QString> namen)
    {
        setzen(QStringList(namen));
        return *this;
    }

    // ---- reading, as a QStringList ----
    const QStringList& liste() const { return m_namen; }
    operator const QStringList&() const { return m_namen; }
    qsizetype size() const { return m_namen.size(); }
    bool isEmpty() const { return m_namen.isEmpty(); }
    const QString& at(qsizetype i) const { return m_namen.at(i); }
    const QString& first() const { return m_namen.first(); }
    const QString& last() const { return m_namen.last(); }
    QStringList::const_iterator begin() const { return m_namen.cbegin(); }
    QStringList::const_iterator end() const { return m_namen.cend(); }
    friend bool operator==(const fraktions_namen_liste& a, const QStringList& b) { return a.m_namen == b; }

    // ---- changing ----
    void append(const QString& name);
    fraktions_namen_liste& operator<<(const QString& name)
    {
        append(name);
        return *this;
    }
    void clear();
    // The list becomes `namen`.
    void setzen(const QStringList& namen);

    // ---- looking up ----
    // Position of the last of the first `laenge` entries equal to `name` (letter case ignored,
    // Unicode case folding); -1 none.
    qsizetype suche(const QString& name, qsizetype laenge) const;

private:
    QStringList m_namen;
    QHash<QString, qsizetype> m_position; // folded name -> last position with that name
};
