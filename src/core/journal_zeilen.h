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

#include <atomic>
#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include "core/vorab_stellen.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Grund_funktionen {
struct event_kopf;
}

// A set of event names, letter case ignored, that does not change once it is made: the names
// whose lines the dispatcher takes into read form. Threads that prepare files share one.
class namens_auswahl {
public:
    // `uebersprungen`: the names whose lines the dispatcher passes over once it has read their
    // name, as its table writes them (texts that stay as long as the program).
    // `leser`: for names whose handler finds its values' places ahead, the reader of them.
    explicit namens_auswahl(const QStringList& namen, std::vector<QString> uebersprungen = {},
                            std::vector<std::pair<QString, vorab_leser>> leser = {});
    bool enthaelt(QStringView name) const;
    // The text of `name` among those passed over when it is written exactly so; null otherwise.
    const QString* uebersprungen(QStringView name) const;
    // The reader of the places of `name`'s values (letter case ignored); null for none.
    vorab_leser leser(QStringView name) const;

private:
    std::vector<std::u16string> m_namen; // case-folded, sorted
    std::vector<QString> m_uebersprungen;
    std::vector<std::pair<QString, vorab_leser>> m_leser;
};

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
    void bytes_setzen(const QByteArray& bytes)
    {
        m_bytes = bytes;
        m_vorbereitung.reset();
    }
    const QByteArray& bytes() const { return m_bytes; }
    // An element held as the bytes [ab, ab + laenge) of those set: an ASCII event line, trimmed.
    void roh_anhaengen(qsizetype ab, qsizetype laenge);

    // ---- prepared ahead (on a thread that prepares files for the evaluation) ----
    // Reads the head of every event line held as bytes, as the dispatcher reads it, and brings
    // into read form the lines it will take whole: those of the names in `auswahl` and those
    // whose head cannot be read from the bytes alone. The dispatcher then takes both from here
    // instead of making them; what it gets is what it would have made. Only the thread that
    // holds these lines may call it; any change to the elements lets go of what it prepared.
    // Once `abbrechen` is set it stops and prepares nothing (the lines are as they were).
    void vorbereiten(const namens_auswahl& auswahl, const std::atomic<bool>* abbrechen = nullptr);
    // Whether element `i`'s head was read ahead: `gelesen` with `kopf` pointing into these lines
    // (as `Grund_funktionen::event_kopf_aus_roh` would fill it), `nicht_lesbar` when that
    // reading failed, `offen` when nothing was prepared for the element.
    enum class kopf_stand { offen, gelesen, nicht_lesbar };
    kopf_stand kopf_vorbereitet(qsizetype i, Grund_funktionen::event_kopf& kopf) const;
    // Element `i` in read form as prepared ahead; null when it was not (or was let go).
    const QString* lese_form_vorbereitet(qsizetype i) const;
    // The event name of element `i` when it was found ahead to be one the dispatcher passes over
    // (written exactly as in its table); null otherwise.
    const QString* uebersprungen_vorbereitet(qsizetype i) const;
    // The index of the ":" of that read form (`Basiczusatzfunktionen::doppelpunkte_anhaengen`);
    // false when it was not prepared.
    bool doppelpunkte_vorbereitet(qsizetype i, const qint32*& stellen, const uchar*& vorzeichen, qsizetype& anzahl) const;
    // The places of that read form's values its event's reader found (`namens_auswahl::leser`);
    // false when none were found ahead.
    bool stellen_vorbereitet(qsizetype i, const vorab_stelle*& stellen, qsizetype& anzahl) const;
    bool ist_vorbereitet() const { return m_vorbereitung != nullptr; }
    // Asks the processor to fetch what was prepared for element `i` into its cache, while the
    // line before it is evaluated: another thread wrote it, so it is in none of this thread's
    // caches yet. Changes nothing.
    void vorbereitetes_vorab_holen(qsizetype i) const;
    // Lets go of what was prepared (a file evaluated to its end keeps only its lines).
    void vorbereitung_freigeben() { m_vorbereitung.reset(); }
    // The same, for another thread to free: what was prepared, given up by these lines, with
    // nothing in it any other text or copy still shares (those parts are let go here); null when
    // nothing was prepared or a copy of these lines still shares it. Freeing the read forms of a
    // file, one block each, costs the thread that evaluates the lines nearly a tenth of its time.
    std::shared_ptr<const void> vorbereitung_abgeben();
    // The same for all these lines hold (what was prepared, the file's bytes, the elements and
    // texts), where nothing else shares it; the lines are empty afterwards. Freeing a file's
    // record cost the evaluating thread another tenth of its time, the memory given back to the
    // system included.
    std::shared_ptr<const void> alles_abgeben();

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
    // What `vorbereiten` made, per element: the head's time and where its timestamp (twenty
    // characters) and name stand in `kopf_texte`, and the index of its read form.
    struct vorbereitung {
        struct zeile {
            qint64 zeit = 0;
            size_t name_hash = 0;
            qint32 text_ab = 0;
            qint32 lese_form = -1;
            qint16 name_laenge = 0;
            qint8 stand = 0;          // a kopf_stand
            qint8 uebersprungen = -1; // its name among those the dispatcher passes over
        };
        std::vector<zeile> zeilen;
        std::u16string kopf_texte;
        QStringList lese_formen;
        // per read form: where its ":" begin in `doppelpunkte`; one more behind the last
        std::vector<qint32> doppelpunkte_ab;
        std::vector<qint32> doppelpunkte;
        std::vector<uchar> vorzeichen; // beside `doppelpunkte`
        // per read form: where the places its reader found begin in `stellen`; one more behind
        // the last
        std::vector<qint32> stellen_ab;
        std::vector<vorab_stelle> stellen;
        std::vector<QString> uebersprungen; // the names passed over, as the table writes them
    };
    QByteArray m_bytes;
    QList<element> m_elemente;
    QStringList m_texte;
    std::shared_ptr<const vorbereitung> m_vorbereitung;
};
