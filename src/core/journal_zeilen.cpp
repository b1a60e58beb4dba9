/*
 * Keeps a file's lines as byte ranges or finished texts and turns a byte range into read form on
 * request, or ahead of time in one pass. That pass, `vorbereiten`, folds and looks up each event
 * name in a `namens_auswahl` and collects heads, read forms, ":" positions and value places in
 * shared flat arrays, addressed by offsets per line. The `..._vorbereitet` readers turn those
 * offsets back into pointers, which hold only as long as the preparation does. The preparation
 * goes by element index, so functions that change the elements drop it first. At the end the two
 * `..._abgeben` functions hand over the memory so that another thread can free it.
 */
#include "core/journal_zeilen.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_ereignis.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

// The case-folded form of an event name: ASCII letters by hand, any other name by Qt.
std::u16string gefaltet(QStringView name)
{
    // One character outside ASCII discards what was folded so far and gives the whole name to Qt,
    // so a result never mixes the two ways. An ASCII name such as "AbC" becomes "abc" here, which
    // is also what Qt would return.
    std::u16string ergebnis;
    ergebnis.reserve(size_t(name.size()));
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            const QString qt = name.toString().toCaseFolded();
            return std::u16string(reinterpret_cast<const char16_t*>(qt.utf16()), size_t(qt.size()));
        }
        const char16_t u = c.unicode();
        ergebnis.push_back((u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u);
    }
    return ergebnis;
}

}

namens_auswahl::namens_auswahl(const QStringList& namen, std::vector<QString> uebersprungen,
                               std::vector<std::pair<QString, vorab_leser>> leser)
    : m_uebersprungen(std::move(uebersprungen)), m_leser(std::move(leser))
{
    // Folding comes before sorting, so names that differ only in letter case end up side by side
    // and `unique` keeps one of them. The order is by UTF-16 unit, and the binary searches in
    // `enthaelt` rely on exactly that order.
    m_namen.reserve(size_t(namen.size()));
    for (const QString& n : namen)
        m_namen.push_back(gefaltet(n));
    std::sort(m_namen.begin(), m_namen.end());
    m_namen.erase(std::unique(m_namen.begin(), m_namen.end()), m_namen.end());
}

bool namens_auswahl::enthaelt(QStringView name) const
{
    // Folded on the stack: this runs for every line prepared.
    char16_t puffer[64];
    // Names of up to 64 characters need no heap memory. A longer one, or one with a character
    // outside ASCII, goes through `gefaltet`, the function that folded the stored names, so all
    // paths compare like with like.
    if (name.size() <= qsizetype(std::size(puffer))) {
        qsizetype n = 0;
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            if (u >= 0x80)
                return std::binary_search(m_namen.begin(), m_namen.end(), gefaltet(name));
            puffer[n++] = (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
        }
        const std::u16string_view gesucht(puffer, size_t(n));
        // The comparison goes through views because the searched name lies in the stack buffer;
        // building a string for it would bring back the allocation that the buffer avoids.
        return std::binary_search(m_namen.begin(), m_namen.end(), gesucht,
                                  [](const auto& a, const auto& b) { return std::u16string_view(a) < std::u16string_view(b); });
    }
    return std::binary_search(m_namen.begin(), m_namen.end(), gefaltet(name));
}

vorab_leser namens_auswahl::leser(QStringView name) const
{
    // The first match wins, so if a name is listed twice the later reader is not reached.
    for (const auto& [n, l] : m_leser) {
        if (Basiczusatzfunktionen::gleich_ohne_fall(name, n))
            return l;
    }
    return nullptr;
}

const QString* namens_auswahl::uebersprungen(QStringView name) const
{
    // Letter case counts here, unlike in `enthaelt` and `leser`. The pointer refers to this
    // object's own list and is valid only while the object lives.
    for (const QString& n : m_uebersprungen) {
        if (QStringView(n) == name)
            return &n;
    }
    return nullptr;
}

journal_zeilen::journal_zeilen(const QStringList& texte)
{
    m_elemente.reserve(texte.size());
    for (const QString& t : texte)
        append(t);
}

journal_zeilen::journal_zeilen(std::initializer_list<QString> texte)
{
    m_elemente.reserve(qsizetype(texte.size()));
    for (const QString& t : texte)
        append(t);
}

QString journal_zeilen::at(qsizetype i) const
{
    const element& e = m_elemente.at(i);
    // A `text` of 0 or more marks a finished text, and then `ab` and `laenge` mean nothing. An
    // element of no bytes gives a null text without asking the preparation.
    if (e.text >= 0)
        return m_texte.at(e.text);
    if (e.laenge == 0)
        return QString();
    // A prepared read form is returned as a copy that shares its characters, which is why
    // `vorbereitung_abgeben` has to look for texts still in use elsewhere.
    if (const QString* fertig = lese_form_vorbereitet(i))
        return *fertig;
    return Grund_funktionen::in_lese_form(QLatin1StringView(m_bytes.constData() + e.ab, e.laenge));
}

QLatin1StringView journal_zeilen::roh(qsizetype i) const
{
    // An empty byte element gives the same null view as a text element, so `vorbereiten` skips
    // both. Any other view points into `m_bytes` and ends with it.
    const element& e = m_elemente.at(i);
    if (e.text >= 0 || e.laenge == 0)
        return {};
    return QLatin1StringView(m_bytes.constData() + e.ab, e.laenge);
}

QStringList journal_zeilen::liste() const
{
    QStringList l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        l.append(at(i));
    return l;
}

void journal_zeilen::append(const QString& text)
{
    m_vorbereitung.reset();
    // The position in `m_texte` is stored as a qint32, so the limit is checked before either list
    // changes. The element takes the list's present size, which is the index its text gets in the
    // next step.
    if (m_texte.size() >= std::numeric_limits<qint32>::max())
        throw std::length_error("Zu viele Journalzeilen");
    m_elemente.append({0, 0, qint32(m_texte.size())});
    m_texte.append(text);
}

void journal_zeilen::an_letztes_anhaengen(const QString& text)
{
    if (m_elemente.isEmpty()) {
        append(text);
        return;
    }
    // `back` returns its own text, built from the bytes if need be, before `letztes_ersetzen`
    // drops the preparation. A last element held as bytes is a finished text afterwards.
    letztes_ersetzen(back() + text);
}

void journal_zeilen::letztes_ersetzen(QString text)
{
    m_vorbereitung.reset();
    // There must be a last element; `an_letztes_anhaengen` handles the empty case before it calls
    // this.
    element& e = m_elemente.last();
    if (e.text >= 0) {
        m_texte[e.text] = std::move(text);
        return;
    }
    // An element held as bytes becomes a text element here: its range is cleared and `text` names
    // the entry appended next. The bytes themselves stay in `m_bytes`, since other elements point
    // into them.
    e = {0, 0, qint32(m_texte.size())};
    m_texte.append(std::move(text));
}

void journal_zeilen::roh_anhaengen(qsizetype ab, qsizetype laenge)
{
    m_vorbereitung.reset();
    // A journal line is far shorter; a longer one is kept as a text rather than cut.
    if (laenge > std::numeric_limits<qint32>::max()) {
        append(Grund_funktionen::in_lese_form(QLatin1StringView(m_bytes.constData() + ab, laenge)));
        return;
    }
    // The -1 marks the element as held in bytes. The range counts from the start of the array
    // given to `bytes_setzen` and must lie within it, as it is stored unchecked.
    m_elemente.append({ab, qint32(laenge), -1});
}

void journal_zeilen::vorbereiten(const namens_auswahl& auswahl, const std::atomic<bool>* abbrechen)
{
    // Everything is built in a local object and put in place only by the last statement, so
    // stopping early leaves no half-filled preparation behind.
    auto v = std::make_shared<vorbereitung>();
    v->zeilen.resize(size_t(m_elemente.size()));
    // About one line in three is taken whole; the heads take some thirty characters each.
    v->kopf_texte.reserve(size_t(m_elemente.size()) * 32);
    v->lese_formen.reserve(m_elemente.size() / 2);
    v->doppelpunkte_ab.reserve(size_t(m_elemente.size()) / 2 + 1);
    v->stellen_ab.reserve(size_t(m_elemente.size()) / 2 + 1);
    for (qsizetype i = 0; i < m_elemente.size(); ++i) {
        // Asked every few hundred lines: a file let go while it is prepared is left at once.
        if (abbrechen && i % 256 == 0 && abbrechen->load(std::memory_order_relaxed))
            return;
        const QLatin1StringView bytes = roh(i);
        // A skipped element keeps the default entry: head `offen`, no read form (-1), no
        // passed-over name (-1).
        if (bytes.isNull())
            continue;
        vorbereitung::zeile& z = v->zeilen[size_t(i)];
        Grund_funktionen::kopf_puffer puffer;
        Grund_funktionen::event_kopf kopf;
        bool ganz = true;
        vorab_leser leser = nullptr;
        // The timestamp must have exactly 20 characters because only the name's length is stored.
        // The other two limits keep that length within qint16 and the offset within qint32; a head
        // failing any of them counts as not readable.
        if (Grund_funktionen::event_kopf_aus_roh(bytes, puffer, kopf) && kopf.zeitstempel.size() == 20
            && kopf.name.size() <= std::numeric_limits<qint16>::max()
            && v->kopf_texte.size() + 20 + size_t(kopf.name.size()) <= size_t(std::numeric_limits<qint32>::max())) {
            z.stand = qint8(kopf_stand::gelesen);
            z.zeit = kopf.zeit;
            // Offsets are stored, not pointers, because `kopf_texte` may move as it grows. With a
            // first name of 7 characters, the timestamp fills 0 to 19, the name 20 to 26, and the
            // next head starts at 27.
            z.text_ab = qint32(v->kopf_texte.size());
            z.name_laenge = qint16(kopf.name.size());
            z.name_hash = Grund_funktionen::event_namens_hash(kopf.name);
            v->kopf_texte.append(reinterpret_cast<const char16_t*>(kopf.zeitstempel.utf16()), 20);
            v->kopf_texte.append(reinterpret_cast<const char16_t*>(kopf.name.utf16()), size_t(kopf.name.size()));
            if (const QString* weg = auswahl.uebersprungen(kopf.name)) {
                // Comparing the data pointers is enough, since the stored copy shares its
                // characters with the entry in `auswahl`. Lines that name A, B and A again get the
                // numbers 0, 1 and 0.
                const auto stelle = std::find_if(v->uebersprungen.cbegin(), v->uebersprungen.cend(),
                                                 [weg](const QString& n) { return n.constData() == weg->constData(); });
                if (stelle == v->uebersprungen.cend()) {
                    z.uebersprungen = qint8(v->uebersprungen.size());
                    v->uebersprungen.push_back(*weg);
                } else {
                    z.uebersprungen = qint8(stelle - v->uebersprungen.cbegin());
                }
                continue; // nobody takes its line
            }
            ganz = auswahl.enthaelt(kopf.name);
            leser = ganz ? auswahl.leser(kopf.name) : nullptr;
        } else {
            // The dispatcher then reads the head from the whole line in read form.
            z.stand = qint8(kopf_stand::nicht_lesbar);
        }
        // The starts in `doppelpunkte_ab` are qint32, so the line's byte count is added as an
        // estimate before anything is appended. A line that does not fit keeps `lese_form` at -1,
        // and `at` converts it on request.
        if (ganz && v->doppelpunkte.size() + size_t(bytes.size()) < size_t(std::numeric_limits<qint32>::max())) {
            z.lese_form = qint32(v->lese_formen.size());
            v->lese_formen.append(Grund_funktionen::in_lese_form(bytes));
            // The start is noted before the ":" are added. Read forms with 4, 0 and 6 of them get
            // the starts 0, 4 and 4, and the closing entry after the loop is 10; each count is the
            // next start minus its own.
            v->doppelpunkte_ab.push_back(qint32(v->doppelpunkte.size()));
            Basiczusatzfunktionen::doppelpunkte_anhaengen(v->lese_formen.constLast(), v->doppelpunkte, v->vorzeichen);
            v->stellen_ab.push_back(qint32(v->stellen.size()));
            // The places the handler would look up, found through the index just made.
            if (leser && v->stellen.size() < size_t(std::numeric_limits<qint32>::max() / 2)) {
                const QString& form = v->lese_formen.constLast();
                const size_t dp_ab = size_t(v->doppelpunkte_ab.back());
                const size_t vorher = v->stellen.size();
                // The pointers lead into vectors that do not grow again before the reader has
                // returned. They start at this line's own ":", so the index covers this read form
                // alone.
                const Basiczusatzfunktionen::aktive_zeile aktiv(form, v->doppelpunkte.data() + dp_ab,
                                                                v->vorzeichen.data() + dp_ab,
                                                                qsizetype(v->doppelpunkte.size() - dp_ab));
                // A reader that reports failure may already have added places; cutting back to the
                // old size leaves this line with none, and `stellen_vorbereitet` then returns
                // false.
                if (!leser(form, v->stellen))
                    v->stellen.resize(vorher);
            }
        }
    }
    v->doppelpunkte_ab.push_back(qint32(v->doppelpunkte.size()));
    v->stellen_ab.push_back(qint32(v->stellen.size()));
    m_vorbereitung = std::move(v);
}

journal_zeilen::kopf_stand journal_zeilen::kopf_vorbereitet(qsizetype i, Grund_funktionen::event_kopf& kopf) const
{
    if (!m_vorbereitung || i < 0 || size_t(i) >= m_vorbereitung->zeilen.size())
        return kopf_stand::offen;
    const vorbereitung::zeile& z = m_vorbereitung->zeilen[size_t(i)];
    const auto stand = kopf_stand(z.stand);
    // `kopf` is filled only in this case and is left untouched otherwise. Its two views point into
    // the preparation, so they must not be used after a change to the elements or a release.
    if (stand == kopf_stand::gelesen) {
        const char16_t* text = m_vorbereitung->kopf_texte.data() + z.text_ab;
        kopf.zeitstempel = QStringView(text, 20);
        kopf.name = QStringView(text + 20, z.name_laenge);
        kopf.zeit = z.zeit;
        kopf.name_hash = z.name_hash;
    }
    return stand;
}

bool journal_zeilen::doppelpunkte_vorbereitet(qsizetype i, const qint32*& stellen, const uchar*& vorzeichen,
                                              qsizetype& anzahl) const
{
    if (!m_vorbereitung || i < 0 || size_t(i) >= m_vorbereitung->zeilen.size())
        return false;
    const qint32 nr = m_vorbereitung->zeilen[size_t(i)].lese_form;
    if (nr < 0 || m_vorbereitung->lese_formen.at(nr).isNull())
        return false;
    // The same start serves both arrays because they run side by side. The result can be true with
    // `anzahl` 0, for a read form without ":"; on false the three outputs are not set.
    const auto& ab = m_vorbereitung->doppelpunkte_ab;
    stellen = m_vorbereitung->doppelpunkte.data() + ab[size_t(nr)];
    vorzeichen = m_vorbereitung->vorzeichen.data() + ab[size_t(nr)];
    anzahl = ab[size_t(nr) + 1] - ab[size_t(nr)];
    return true;
}

bool journal_zeilen::stellen_vorbereitet(qsizetype i, const vorab_stelle*& stellen, qsizetype& anzahl) const
{
    if (!m_vorbereitung || i < 0 || size_t(i) >= m_vorbereitung->zeilen.size())
        return false;
    const qint32 nr = m_vorbereitung->zeilen[size_t(i)].lese_form;
    if (nr < 0 || m_vorbereitung->lese_formen.at(nr).isNull())
        return false;
    const auto& ab = m_vorbereitung->stellen_ab;
    // Here a count of 0 gives false, although both outputs have been written by then, so the
    // caller should go by the return value.
    anzahl = ab[size_t(nr) + 1] - ab[size_t(nr)];
    stellen = m_vorbereitung->stellen.data() + ab[size_t(nr)];
    return anzahl > 0;
}

void journal_zeilen::vorbereitetes_vorab_holen(qsizetype i) const
{
#if defined(__GNUC__) || defined(__clang__)
    if (!m_vorbereitung || i < 0 || size_t(i) >= m_vorbereitung->zeilen.size())
        return;
    const vorbereitung::zeile& z = m_vorbereitung->zeilen[size_t(i)];
    __builtin_prefetch(m_vorbereitung->kopf_texte.data() + z.text_ab);
    if (z.lese_form < 0)
        return;
    // The line's first two kilobytes and its ":": the value readers walk them first; the
    // processor follows on by itself from there.
    const QString& form = m_vorbereitung->lese_formen.at(z.lese_form);
    const char* text = reinterpret_cast<const char*>(form.constData());
    // A QString character takes two bytes. A read form of 100 characters is 200 bytes and gets
    // four requests, at 0, 64, 128 and 192; a long one stops after 32.
    const qsizetype bytes = std::min<qsizetype>(form.size() * 2, 2048);
    for (qsizetype ab = 0; ab < bytes; ab += 64)
        __builtin_prefetch(text + ab);
    const qint32 dp_ab = m_vorbereitung->doppelpunkte_ab[size_t(z.lese_form)];
    __builtin_prefetch(m_vorbereitung->doppelpunkte.data() + dp_ab);
    // Sixteen qint32 positions are 64 bytes, so this asks for the stretch right behind the
    // previous request. The entries of `vorzeichen` take one byte each, so one request reaches
    // further there.
    __builtin_prefetch(m_vorbereitung->doppelpunkte.data() + dp_ab + 16);
    __builtin_prefetch(m_vorbereitung->vorzeichen.data() + dp_ab);
#else
    Q_UNUSED(i);
#endif
}

const QString* journal_zeilen::lese_form_vorbereitet(qsizetype i) const
{
    if (!m_vorbereitung || i < 0 || size_t(i) >= m_vorbereitung->zeilen.size())
        return nullptr;
    const qint32 nr = m_vorbereitung->zeilen[size_t(i)].lese_form;
    // A null read form (of a line holding nothing) is left to `at`, which makes it as before.
    if (nr < 0 || m_vorbereitung->lese_formen.at(nr).isNull())
        return nullptr;
    return &m_vorbereitung->lese_formen.at(nr);
}

std::shared_ptr<const void> journal_zeilen::vorbereitung_abgeben()
{
    // The move empties `m_vorbereitung` in every case, so these lines are unprepared afterwards
    // even when null is returned. It also makes the count meaningful: 1 means that no copy of
    // these lines holds the preparation.
    std::shared_ptr<const vorbereitung> v = std::move(m_vorbereitung);
    // Shared with a copy of these lines, it stays theirs (and is let go with the last of them).
    if (!v || v.use_count() != 1)
        return nullptr;
    // Made as no constant (`vorbereiten`) and held by nothing else now: what it holds that
    // other texts share (a record keeps the line it was made of, a name was copied) is let go
    // here, on the thread that shares it; what is left no other thread refers to.
    auto& eigen = const_cast<vorbereitung&>(*v);
    // Walking a shared list for writing would first copy it, so a list held elsewhere too is not
    // handed on.
    if (!eigen.lese_formen.isDetached())
        return nullptr;
    for (QString& form : eigen.lese_formen) {
        if (!form.isDetached())
            form = QString();
    }
    for (QString& name : eigen.uebersprungen) {
        if (!name.isDetached())
            name = QString();
    }
    return v;
}

std::shared_ptr<const void> journal_zeilen::alles_abgeben()
{
    struct teile {
        std::shared_ptr<const void> vorbereitung;
        QByteArray bytes;
        QList<element> elemente;
        QStringList texte;
    };
    // The returned pointer hides the type, but the deleter made here still destroys a `teile` with
    // all its members, on whichever thread drops the last reference.
    auto t = std::make_shared<teile>();
    t->vorbereitung = vorbereitung_abgeben();
    // As there: what another text or copy shares is let go here, the rest goes.
    if (m_bytes.isDetached())
        t->bytes = std::move(m_bytes);
    // A part that is still shared stays in these lines and is let go when they are set to empty at
    // the end, on the calling thread. The result is never null, even when no part could be moved
    // into it.
    if (m_elemente.isDetached())
        t->elemente = std::move(m_elemente);
    if (m_texte.isDetached()) {
        for (QString& text : m_texte) {
            if (!text.isDetached())
                text = QString();
        }
        t->texte = std::move(m_texte);
    }
    *this = journal_zeilen();
    return t;
}

const QString* journal_zeilen::uebersprungen_vorbereitet(qsizetype i) const
{
    if (!m_vorbereitung || i < 0 || size_t(i) >= m_vorbereitung->zeilen.size())
        return nullptr;
    const qint8 nr = m_vorbereitung->zeilen[size_t(i)].uebersprungen;
    // The pointer leads into the preparation's own list of names, not into the `namens_auswahl`,
    // so it ends with the preparation.
    return nr < 0 ? nullptr : &m_vorbereitung->uebersprungen[size_t(nr)];
}

