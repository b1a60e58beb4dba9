#pragma once
// A list of shared records that is searched by key thousands of times per read-in (star systems
// by address and name, finished missions by id). It reads like a QList, but every change goes
// through it, so its hashes of keys to positions are right after each change instead of being
// guessed from the outside.
//
// Positions: entries are only put at the front or the back in normal use, so every entry gets a
// rank that never changes (one below the first for the front, one above the last for the back)
// and its position is its rank minus the rank of the first entry. Any other change (an insert in
// the middle, a removal, a key of an entry changed in place) marks the hashes stale; the next
// look-up builds them anew once, so a batch of removals costs one pass, not one per removal.
//
// `Schluessel` names the keys of an entry, with the entry type complete only where they are
// defined:
//   static qint64 zahl(const T&);                  the number key
//   static constexpr bool mit_text;                whether there is a text key
//   static QString text(const T&);                 the text key, already folded (if mit_text)

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <utility>

template <typename T, typename Schluessel>
class schluessel_liste {
public:
    using eintrag = std::shared_ptr<T>;
    using value_type = eintrag;
    using const_iterator = typename QList<eintrag>::const_iterator;
    using iterator = const_iterator; // entries are replaced only through the methods below

    schluessel_liste() = default;
    schluessel_liste(std::initializer_list<eintrag> eintraege) : m_liste(eintraege) { m_veraltet = true; }
    schluessel_liste(const QList<eintrag>& eintraege) : m_liste(eintraege) { m_veraltet = true; } // NOLINT: as a QList

    // ---- reading, as a QList ----
    qsizetype size() const { return m_liste.size(); }
    qsizetype count() const { return m_liste.size(); }
    bool isEmpty() const { return m_liste.isEmpty(); }
    bool empty() const { return m_liste.isEmpty(); }
    const eintrag& at(qsizetype i) const { return m_liste.at(i); }
    const eintrag& operator[](qsizetype i) const { return m_liste.at(i); }
    eintrag value(qsizetype i) const { return m_liste.value(i); }
    const eintrag& first() const { return m_liste.first(); }
    const eintrag& last() const { return m_liste.last(); }
    const eintrag& front() const { return m_liste.front(); }
    const eintrag& back() const { return m_liste.back(); }
    const_iterator begin() const { return m_liste.cbegin(); }
    const_iterator end() const { return m_liste.cend(); }
    const_iterator cbegin() const { return m_liste.cbegin(); }
    const_iterator cend() const { return m_liste.cend(); }
    qsizetype indexOf(const eintrag& e) const { return m_liste.indexOf(e); }
    bool contains(const eintrag& e) const { return m_liste.contains(e); }
    const QList<eintrag>& liste() const { return m_liste; }
    operator const QList<eintrag>&() const { return m_liste; } // NOLINT: reads as the QList it wraps

    // ---- changes ----
    void append(const eintrag& e) { insert(m_liste.size(), e); }
    void push_back(const eintrag& e) { insert(m_liste.size(), e); }
    void prepend(const eintrag& e) { insert(0, e); }
    void insert(qsizetype position, const eintrag& e)
    {
        if (position == m_liste.size()) {
            m_liste.append(e);
            if (!m_veraltet)
                eintragen(e, m_erster_rang + m_liste.size() - 1, false);
        } else if (position == 0) {
            m_liste.prepend(e);
            --m_erster_rang;
            if (!m_veraltet)
                eintragen(e, m_erster_rang, true);
        } else {
            m_liste.insert(position, e);
            m_veraltet = true;
        }
    }
    void removeAt(qsizetype i)
    {
        m_liste.removeAt(i);
        m_veraltet = true;
    }
    void clear()
    {
        m_liste.clear();
        m_nach_zahl.clear();
        m_nach_text.clear();
        m_erster_rang = 0;
        m_veraltet = false;
    }
    void reserve(qsizetype n) { m_liste.reserve(n); }
    // An entry's key was changed in place: the hashes are made anew at the next look-up.
    void schluessel_geaendert() { m_veraltet = true; }

    // ---- look-ups ----
    // Position of the first entry whose number key is `zahl`; -1 none.
    qsizetype erste_mit_zahl(qint64 zahl) const
    {
        aktualisieren();
        const auto it = m_nach_zahl.constFind(zahl);
        return it == m_nach_zahl.cend() ? -1 : qsizetype(*it - m_erster_rang);
    }
    // Position of the first entry whose folded text key is `gefaltet`; -1 none.
    qsizetype erste_mit_text(const QString& gefaltet) const
    {
        aktualisieren();
        const auto it = m_nach_text.constFind(gefaltet);
        return it == m_nach_text.cend() ? -1 : qsizetype(*it - m_erster_rang);
    }

private:
    // Records the keys of `e` at `rang`; `vorne` says that the rank is below every other one.
    void eintragen(const eintrag& e, qint64 rang, bool vorne) const
    {
        if (!e)
            return;
        const qint64 zahl = Schluessel::zahl(*e);
        if (vorne)
            m_nach_zahl.insert(zahl, rang);
        else
            if (!m_nach_zahl.contains(zahl))
                m_nach_zahl.insert(zahl, rang);
        if constexpr (Schluessel::mit_text) {
            QString text = Schluessel::text(*e);
            if (vorne)
                m_nach_text.insert(std::move(text), rang);
            else
                if (!m_nach_text.contains(text))
                    m_nach_text.insert(std::move(text), rang);
        }
    }
    void aktualisieren() const
    {
        if (!m_veraltet)
            return;
        m_nach_zahl.clear();
        m_nach_text.clear();
        m_erster_rang = 0;
        m_nach_zahl.reserve(m_liste.size());
        if constexpr (Schluessel::mit_text)
            m_nach_text.reserve(m_liste.size());
        for (qsizetype i = 0; i < m_liste.size(); ++i)
            eintragen(m_liste.at(i), i, false);
        m_veraltet = false;
    }

    QList<eintrag> m_liste;
    // The hashes are a cache of the list; look-ups on a const list bring them up to date.
    mutable QHash<qint64, qint64> m_nach_zahl;  // number key -> rank of its first entry
    mutable QHash<QString, qint64> m_nach_text; // folded text key -> rank of its first entry
    mutable qint64 m_erster_rang = 0;           // rank of the entry at position 0
    mutable bool m_veraltet = false;            // the hashes do not describe the list
};
