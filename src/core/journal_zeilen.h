#pragma once
// The lines of one journal file as a file record holds them: the file's bytes, read once, and
// per element where it stands in them. An element is turned into its read form (the text the
// value readers take, see core/grund_funktionen_ereignis.h) only when someone asks for it, so
// the many lines no handler looks at are never converted, and holding a file costs its bytes
// and sixteen bytes per line instead of a text of its own for every line.
//
// Element 0 holds what precedes the first event (usually nothing), elements 1 and up one event
// each, as the journal splitter makes them. Most elements are an event line of ASCII bytes,
// held as a view; the few others (lines with other bytes, an event followed by text outside
// events, elements added by the live reader or a test) are held as finished texts.

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <initializer_list>
#include <iterator>

class journal_zeilen {
public:
    journal_zeilen() = default;
    // Elements given as finished texts in read form.
    journal_zeilen(const QStringList& texte); // NOLINT: used where a list of texts was used before
    journal_zeilen(std::initializer_list<QString> texte);

    qsizetype size() const { return m_elemente.size(); }
    bool isEmpty() const { return m_elemente.isEmpty(); }
    // Element `i` in read form (built from the bytes when it is held as bytes).
    QString at(qsizetype i) const;
    QString operator[](qsizetype i) const { return at(i); }
    // Element `i`, or the empty text when there is none.
    QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }
    QString back() const { return at(size() - 1); }
    // An event line of ASCII bytes, trimmed and not yet in read form, when element `i` is held
    // that way; a null view when it is held as a text.
    QLatin1StringView roh(qsizetype i) const;
    // Every element in read form.
    QStringList liste() const;

    void append(const QString& text);
    journal_zeilen& operator<<(const QString& text)
    {
        append(text);
        return *this;
    }
    // Puts `text` (already in read form) behind the last element.
    void an_letztes_anhaengen(const QString& text);
    // Replaces the last element by `text`.
    void letztes_ersetzen(QString text);

    // ---- building from a file's bytes (the journal splitter) ----
    // The bytes the views of `roh_anhaengen` point into; the array is shared, not copied.
    void bytes_setzen(const QByteArray& bytes) { m_bytes = bytes; }
    const QByteArray& bytes() const { return m_bytes; }
    // An element held as the bytes [ab, ab + laenge) of those set: an ASCII event line, trimmed.
    void roh_anhaengen(qsizetype ab, qsizetype laenge);

    // Iterates the elements in read form, each built as it is reached.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;
        const_iterator() = default;
        const_iterator(const journal_zeilen* z, qsizetype i) : m_z(z), m_i(i) {}
        QString operator*() const { return m_z->at(m_i); }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator alt = *this;
            ++m_i;
            return alt;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const journal_zeilen* m_z = nullptr;
        qsizetype m_i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Bytes [ab, ab + laenge) when `text` < 0, else `m_texte[text]`.
    struct element {
        qsizetype ab = 0;
        qint32 laenge = 0;
        qint32 text = -1;
    };
    QByteArray m_bytes;
    QList<element> m_elemente;
    QStringList m_texte;
};
