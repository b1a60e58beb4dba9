#include "core/basiczusatzfunktionen.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"

#include <QCoreApplication>
#include <QtNumeric>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The thread that loaded the program: static initialisation runs there, before main().
const std::thread::id g_lade_thread = std::this_thread::get_id();

// The last result of `myticks`, so that it never falls.
std::atomic<qint64> g_letzte_ticks{0}; // kein Modulzustand: keeps the count from falling for the whole process; a reset must not let it fall

bool ist_zeilenende(QChar c) { return c == u'\r' || c == u'\n'; }

// `feld` as a new text without CR and LF: one allocation, none for the search.
QString ohne_zeilenenden(QStringView feld)
{
    qsizetype erstes = 0;
    while (erstes < feld.size() && !ist_zeilenende(feld[erstes]))
        ++erstes;
    if (erstes == feld.size())
        return feld.toString();
    QString ergebnis;
    ergebnis.reserve(feld.size() - 1);
    ergebnis.append(feld.first(erstes));
    for (qsizetype i = erstes + 1; i < feld.size(); ++i) {
        if (!ist_zeilenende(feld[i]))
            ergebnis.append(feld[i]);
    }
    return ergebnis;
}

bool ist_ascii_ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The one unit outside ASCII whose case-folded form is the ASCII letter `ascii` (the Kelvin sign
// folds to "k", the long s to "s"); 0 for every other character. A test holds this against
// the Unicode tables of the Qt in use.
constexpr char16_t fremd_gefaltet_zu(char16_t ascii)
{
    return ascii == u'k' ? char16_t(0x212A) : ascii == u's' ? char16_t(0x017F) : char16_t(0);
}

// The case-folded form of one UTF-16 unit: a table look-up only outside ASCII.
inline char16_t gefaltet(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

}

namespace Basiczusatzfunktionen {

bool gleich_ohne_fall(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    // Equal as they stand (the usual case) is equal whatever the letter case; texts that differ
    // mostly do so in their first character already.
    if (a.size() == b.size() && (n == 0 || (x[0] == y[0] && std::memcmp(x, y, size_t(n) * sizeof(char16_t)) == 0)))
        return true;
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] >= 0x80 || y[i] >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        // Both ASCII: Qt folds them the same way, and a difference here is one for it as well.
        if (gefaltet(x[i]) != gefaltet(y[i]))
            return false;
    }
    if (a.size() == b.size())
        return true;
    // Of different lengths: only letters outside ASCII in the longer one's rest could fold
    // into something else.
    const QStringView rest = (a.size() > b.size() ? a : b).sliced(n);
    for (QChar c : rest) {
        if (c.unicode() >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    return false;
}

// ---- fields ----

namespace {

// Hands the place of every ":" of `text` to `f`, in order, eight characters at a time.
template <typename F>
void doppelpunkte_sammeln(QStringView text, F&& f)
{
    const char16_t* daten = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i dp = _mm_set1_epi16(short(u':'));
    for (; i + 8 <= n; i += 8) {
        unsigned maske = unsigned(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i)), dp)));
        while (maske != 0) {
            f(qint32(i + std::countr_zero(maske) / 2));
            maske &= ~(3u << (std::countr_zero(maske) & ~1));
        }
    }
#endif
    for (; i < n; ++i) {
        if (daten[i] == u':')
            f(qint32(i));
    }
}

// The folded character before the ":" at `stelle` as the index keeps it: an ASCII character, or
// 0xFF where none stands there or it folds to none (it can then begin no key of ASCII).
uchar vorzeichen_an(const char16_t* daten, qint32 stelle)
{
    if (stelle == 0)
        return 0xFF;
    const char16_t f = gefaltet(daten[stelle - 1]);
    return f < 0x80 ? uchar(f) : uchar(0xFF);
}

// The registered line of this thread and the index of its ":", made on first use, or given with
// it (made ahead by the thread that prepared the line).
struct zeilen_index {
    QStringView zeile;
    bool gebaut = false;
    const qint32* vorab_stellen = nullptr;
    const uchar* vorab_vorzeichen = nullptr;
    qsizetype vorab_anzahl = 0;
    QVarLengthArray<qint32, 128> stellen;
    QVarLengthArray<uchar, 128> vorzeichen;
};
thread_local zeilen_index t_aktive_zeile; // kein Modulzustand: set only while one line is evaluated, one per thread

// The index of `text` when it is the registered line; false for any other text.
struct index_ansicht {
    const qint32* stellen = nullptr;
    const uchar* vorzeichen = nullptr;
    qsizetype anzahl = 0;
};
bool index_von(QStringView text, index_ansicht& index)
{
    zeilen_index& z = t_aktive_zeile;
    if (z.zeile.isNull() || text.data() != z.zeile.data() || text.size() != z.zeile.size())
        return false;
    if (z.vorab_stellen) {
        index = {z.vorab_stellen, z.vorab_vorzeichen, z.vorab_anzahl};
        return true;
    }
    if (!z.gebaut) {
        z.stellen.clear();
        z.vorzeichen.clear();
        const char16_t* daten = text.utf16();
        doppelpunkte_sammeln(text, [&z, daten](qint32 stelle) {
            z.stellen.append(stelle);
            z.vorzeichen.append(vorzeichen_an(daten, stelle));
        });
        z.gebaut = true;
    }
    index = {z.stellen.constData(), z.vorzeichen.constData(), z.stellen.size()};
    return true;
}

bool ist_ascii_buchstabe(char16_t c)
{
    const char16_t klein = c | 0x20;
    return klein >= u'a' && klein <= u'z';
}

// The first place at or after `ab` of the character `c`, compared as it stands.
qsizetype finde_zeichen(const char16_t* daten, qsizetype n, qsizetype ab, char16_t c)
{
    qsizetype i = ab;
#ifdef __SSE2__
    const __m128i zeichen = _mm_set1_epi16(short(c));
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i)), zeichen);
        const __m128i b = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i + 8)), zeichen);
        const unsigned maske = unsigned(_mm_movemask_epi8(_mm_packs_epi16(a, b)));
        if (maske != 0)
            return i + std::countr_zero(maske);
    }
#endif
    for (; i < n; ++i) {
        if (daten[i] == c)
            return i;
    }
    return -1;
}

// Whether the ASCII text `roh` (`laenge` characters) stands at `daten`, letter case ignored. Keys
// stand in the letter case they are asked in, nearly always: characters are folded only where
// they differ.
inline bool steht_da(const char16_t* daten, const char16_t* roh, qsizetype laenge)
{
#ifdef __SSE2__
    // Eight characters at a time, the last eight overlapping the ones before; only a block that
    // differs is folded character by character.
    if (laenge >= 8) {
        const auto block_gleich = [daten, roh](qsizetype ab) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + ab));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(roh + ab));
            return _mm_movemask_epi8(_mm_cmpeq_epi16(a, b)) == 0xFFFF;
        };
        const auto block_gefaltet_gleich = [daten, roh](qsizetype ab) {
            for (qsizetype k = ab; k < ab + 8; ++k) {
                if (daten[k] != roh[k] && gefaltet(daten[k]) != gefaltet(roh[k]))
                    return false;
            }
            return true;
        };
        for (qsizetype ab = 0;; ab += 8) {
            const qsizetype block = std::min(ab, laenge - 8);
            if (!block_gleich(block) && !block_gefaltet_gleich(block))
                return false;
            if (block == laenge - 8)
                return true;
        }
    }
#endif
    for (qsizetype k = 0; k < laenge; ++k) {
        if (daten[k] != roh[k] && gefaltet(daten[k]) != gefaltet(roh[k]))
            return false;
    }
    return true;
}

// Where a search found its text: the place (-1 none), and for a search through the index of the
// registered line the entry of the ":" its first ":" stands on (-1 otherwise), so that a search
// for the same text further on can go on from there.
struct fund {
    qsizetype stelle = -1;
    qsizetype eintrag = -1;
};

// The search of `finde`, of a search text of ASCII holding a letter, for a place in [ab, letzte].
// `ab_eintrag`, where not -1, is an entry of the index no later than the first that can hold a
// place from `ab` on (the one after a match found before).
fund finde_ascii(QStringView text, const char16_t* roh, qsizetype laenge, qsizetype doppelpunkt, qsizetype ab,
                 qsizetype letzte, qsizetype ab_eintrag = -1)
{
    const char16_t* daten = text.utf16();
    index_ansicht index;
    // A search text holding ":" in the line being evaluated: only the places that put its first
    // ":" on one of the line's can match, and they come in the order of those. The character
    // before that ":" must then be the one the index keeps for it.
    if (doppelpunkt >= 0 && index_von(text, index)) {
        // The ":" that can hold the search text's first one, from `ab` on (most searches begin at
        // the line's start, the others in its middle); they end past `letzte`.
        const qint32* const alle = index.stellen;
        const qint32 erste = qint32(ab + doppelpunkt);
        qsizetype n = 0;
        if (ab_eintrag >= 0) {
            n = std::min(ab_eintrag, index.anzahl);
            while (n < index.anzahl && alle[n] < erste)
                ++n;
        } else if (ab > 0) {
            n = std::lower_bound(alle, alle + index.anzahl, erste) - alle;
        } else {
            while (n < index.anzahl && alle[n] < erste)
                ++n;
        }
        const qsizetype hinter = letzte + doppelpunkt; // a ":" beyond it ends the search
        if (doppelpunkt == 0) {
            for (; n < index.anzahl && alle[n] <= hinter; ++n) {
                if (steht_da(daten + alle[n], roh, laenge))
                    return {alle[n], n};
            }
            return {};
        }
        const uchar davor = uchar(gefaltet(roh[doppelpunkt - 1]));
#ifdef __SSE2__
        const __m128i zeichen = _mm_set1_epi8(char(davor));
        for (; n + 16 <= index.anzahl && alle[n] <= hinter; n += 16) {
            unsigned maske = unsigned(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(index.vorzeichen + n)), zeichen)));
            for (; maske != 0; maske &= maske - 1) {
                const qsizetype i = n + std::countr_zero(maske);
                const qsizetype stelle = alle[i];
                if (stelle > hinter)
                    return {};
                if (steht_da(daten + (stelle - doppelpunkt), roh, laenge))
                    return {stelle - doppelpunkt, i};
            }
        }
#endif
        for (; n < index.anzahl && alle[n] <= hinter; ++n) {
            if (index.vorzeichen[n] == davor && steht_da(daten + (alle[n] - doppelpunkt), roh, laenge))
                return {alle[n] - doppelpunkt, n};
        }
        return {};
    }
    const char16_t erstes = gefaltet(roh[0]);
    const char16_t erstes_gross = (erstes >= u'a' && erstes <= u'z') ? char16_t(erstes - 32) : erstes;
    const auto kandidat = [erstes, erstes_gross](char16_t c) {
        return c == erstes || c == erstes_gross || (c >= 0x80 && gefaltet(c) == erstes);
    };
    qsizetype i = ab;
#ifdef __SSE2__
    // Eight places at a time: a place is a candidate only when both its first and the search
    // text's last character could match. A single letter such as the "s" of a key stands
    // everywhere in a line; together with the ":" at the key's end it rarely does. Setting bit 5
    // folds ASCII letters (and lets a few other characters through, which the check drops); the
    // only characters outside ASCII that fold to an ASCII letter are compared as they are.
    const char16_t letztes = gefaltet(roh[laenge - 1]);
    const __m128i bit5 = _mm_set1_epi16(0x20);
    const __m128i erstes_v = _mm_set1_epi16(short(erstes | 0x20));
    const __m128i erstes_fremd = _mm_set1_epi16(short(fremd_gefaltet_zu(erstes)));
    const __m128i letztes_v = _mm_set1_epi16(short(letztes | 0x20));
    const __m128i letztes_fremd = _mm_set1_epi16(short(fremd_gefaltet_zu(letztes)));
    const auto moeglich = [&bit5](const __m128i block, const __m128i zeichen, const __m128i fremd) {
        return _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(block, bit5), zeichen), _mm_cmpeq_epi16(block, fremd));
    };
    for (; i + 8 <= letzte + 1; i += 8) {
        const __m128i vorn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i));
        const __m128i hinten = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i + laenge - 1));
        unsigned maske = unsigned(_mm_movemask_epi8(
            _mm_and_si128(moeglich(vorn, erstes_v, erstes_fremd), moeglich(hinten, letztes_v, letztes_fremd))));
        while (maske != 0) {
            const qsizetype pos = i + (std::countr_zero(maske) / 2);
            if (kandidat(daten[pos]) && steht_da(daten + pos + 1, roh + 1, laenge - 1))
                return {pos, -1};
            maske &= ~(3u << (std::countr_zero(maske) & ~1));
        }
    }
#endif
    for (; i <= letzte; ++i) {
        if (kandidat(daten[i]) && steht_da(daten + i + 1, roh + 1, laenge - 1))
            return {i, -1};
    }
    return {};
}

// What the search of a search text needs to know of it: whether it is all ASCII, whether it
// holds an ASCII letter, and where its first ":" stands (-1 none). Eight characters at a time:
// the keys of journal values are ten to twenty characters long, and this runs for each search.
struct blick {
    bool ascii = true;
    bool buchstaben = false;
    qsizetype doppelpunkt = -1;
};
inline blick ansehen(const char16_t* roh, qsizetype laenge)
{
    blick b;
    qsizetype k = 0;
    unsigned oder = 0;
#ifdef __SSE2__
    const __m128i doppelpunkt = _mm_set1_epi16(short(u':'));
    __m128i alle = _mm_setzero_si128();
    for (; k + 8 <= laenge; k += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(roh + k));
        alle = _mm_or_si128(alle, block);
        if (b.doppelpunkt < 0) {
            const unsigned maske = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, doppelpunkt)));
            if (maske != 0)
                b.doppelpunkt = k + std::countr_zero(maske) / 2;
        }
    }
    // Any bit above the seventh in any character: not ASCII.
    const __m128i hoch = _mm_and_si128(alle, _mm_set1_epi16(short(0xFF80)));
    oder = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(hoch, _mm_setzero_si128()))) != 0xFFFFu ? 0x80u : 0u;
#endif
    for (; k < laenge; ++k) {
        oder |= roh[k];
        if (b.doppelpunkt < 0 && roh[k] == u':')
            b.doppelpunkt = k;
    }
    b.ascii = oder < 0x80;
    // Keys begin with a letter: the look ends at once.
    for (k = 0; k < laenge && !b.buchstaben; ++k)
        b.buchstaben = ist_ascii_buchstabe(roh[k]);
    return b;
}

// A search text looked at once, for the searches of one value.
struct suchtext_blick {
    QStringView text;
    blick b;
    explicit suchtext_blick(QStringView t) : text(t), b(ansehen(t.utf16(), t.size())) {}
};

// `finde` for the places whose match ends at or before `ende` (0 <= ende <= text.size()), of a
// search text looked at already; `ab_eintrag` as for `finde_ascii`.
fund finde_mit(QStringView text, const suchtext_blick& gesucht, qsizetype ab, qsizetype ende, qsizetype ab_eintrag = -1)
{
    const qsizetype laenge = gesucht.text.size();
    if (ab < 0)
        ab = 0;
    if (laenge == 0)
        return {ab <= ende ? ab : -1, -1};
    const qsizetype letzte = ende - laenge;
    if (ab > letzte)
        return {};
    // A search text with letters outside ASCII takes the general route. This runs for nearly
    // every value read: the search text is looked at once and folded as it is compared.
    const char16_t* roh = gesucht.text.utf16();
    if (!gesucht.b.ascii)
        return {text.first(ende).indexOf(gesucht.text, ab, Qt::CaseInsensitive), -1};
    // Without a letter the search text matches only itself: no character outside ASCII folds
    // into an ASCII character other than a letter, and letter case touches letters alone.
    if (!gesucht.b.buchstaben) {
        const char16_t* daten = text.utf16();
        for (qsizetype i = ab; i <= letzte;) {
            const qsizetype p = finde_zeichen(daten, letzte + 1, i, roh[0]);
            if (p < 0)
                return {};
            if (std::equal(roh + 1, roh + laenge, daten + p + 1))
                return {p, -1};
            i = p + 1;
        }
        return {};
    }
    // One place only (is the key right there?): compared where it stands.
    if (ab == letzte)
        return {steht_da(text.utf16() + ab, roh, laenge) ? ab : -1, -1};
    return finde_ascii(text, roh, laenge, gesucht.b.doppelpunkt, ab, letzte, ab_eintrag);
}

qsizetype finde_bis(QStringView text, QStringView gesucht, qsizetype ab, qsizetype ende)
{
    return finde_mit(text, suchtext_blick(gesucht), ab, ende).stelle;
}

// `wert_ansicht_ab` of a key looked at already, found by a search that gave `eintrag`.
QStringView wert_ab_mit(QStringView text, qsizetype ab, const suchtext_blick& schluessel, QStringView ende,
                        qsizetype eintrag)
{
    if (ab < 0 || ab > text.size())
        return {};
    if (schluessel.text.isEmpty() || ende.isEmpty())
        return feld_ansicht(feld_ansicht(text.sliced(ab), schluessel.text, 1), ende, 1);
    const qsizetype q = finde(text, ende, ab);
    // Only a key that begins before the end of `ende` can cut the value short.
    const qsizetype grenze = q < 0 ? text.size() : q + ende.size();
    const qsizetype r
        = finde_mit(text, schluessel, ab, std::min(text.size(), grenze - 1 + schluessel.text.size()),
                    eintrag < 0 ? -1 : eintrag + 1)
              .stelle;
    if (r < 0)
        return text.sliced(ab, (q < 0 ? text.size() : q) - ab);
    // The value ends at the second key unless `ende` lies wholly before it.
    return text.sliced(ab, (q >= 0 && q + ende.size() <= r ? q : r) - ab);
}

}

void doppelpunkte_anhaengen(QStringView text, std::vector<qint32>& stellen, std::vector<uchar>& vorzeichen)
{
    const char16_t* daten = text.utf16();
    doppelpunkte_sammeln(text, [&stellen, &vorzeichen, daten](qint32 stelle) {
        stellen.push_back(stelle);
        vorzeichen.push_back(vorzeichen_an(daten, stelle));
    });
}

aktive_zeile::aktive_zeile(QStringView zeile) : aktive_zeile(zeile, nullptr, nullptr, 0) {}

aktive_zeile::aktive_zeile(QStringView zeile, const qint32* doppelpunkte, const uchar* vorzeichen, qsizetype anzahl)
    : m_vorher(t_aktive_zeile.zeile), m_vorher_stellen(t_aktive_zeile.vorab_stellen),
      m_vorher_vorzeichen(t_aktive_zeile.vorab_vorzeichen), m_vorher_anzahl(t_aktive_zeile.vorab_anzahl)
{
    // Places are kept as 32-bit numbers; a longer text is searched the usual way.
    t_aktive_zeile.zeile = zeile.size() < std::numeric_limits<qint32>::max() ? zeile : QStringView();
    t_aktive_zeile.gebaut = false;
    const bool vorab = doppelpunkte && vorzeichen;
    t_aktive_zeile.vorab_stellen = vorab ? doppelpunkte : nullptr;
    t_aktive_zeile.vorab_vorzeichen = vorab ? vorzeichen : nullptr;
    t_aktive_zeile.vorab_anzahl = vorab ? anzahl : 0;
}

aktive_zeile::~aktive_zeile()
{
    t_aktive_zeile.zeile = m_vorher;
    t_aktive_zeile.gebaut = false;
    t_aktive_zeile.vorab_stellen = m_vorher_stellen;
    t_aktive_zeile.vorab_vorzeichen = m_vorher_vorzeichen;
    t_aktive_zeile.vorab_anzahl = m_vorher_anzahl;
}

qsizetype finde(QStringView text, QStringView gesucht, qsizetype ab)
{
    return finde_bis(text, gesucht, ab, text.size());
}

qsizetype finde_vor(QStringView text, QStringView gesucht, qsizetype ab, qsizetype ende)
{
    return finde_bis(text, gesucht, ab, std::clamp<qsizetype>(ende, 0, text.size()));
}

QStringView feld_ansicht(QStringView text, QStringView trenner, qint64 n)
{
    if (n < 1)
        return {};
    if (trenner.isEmpty())
        return n == 1 ? text : QStringView();
    qsizetype anfang = 0;
    for (qint64 feld = 1;; ++feld) {
        const qsizetype fund = finde(text, trenner, anfang);
        if (fund < 0)
            return feld == n ? text.sliced(anfang) : QStringView();
        if (feld == n)
            return text.sliced(anfang, fund - anfang);
        anfang = fund + trenner.size();
    }
}

QStringView wert_ansicht(QStringView text, QStringView schluessel, QStringView ende)
{
    if (schluessel.isEmpty())
        return {};
    const suchtext_blick blick(schluessel);
    const fund f = finde_mit(text, blick, 0, text.size());
    return f.stelle < 0 ? QStringView() : wert_ab_mit(text, f.stelle + schluessel.size(), blick, ende, f.eintrag);
}

QStringView wert_ansicht_ab(QStringView text, qsizetype ab, QStringView schluessel, QStringView ende)
{
    return wert_ab_mit(text, ab, suchtext_blick(schluessel), ende, -1);
}

schluessel_wert schluessel_wert_ansicht(QStringView zeile, QStringView schluessel)
{
    // The value is field 2 of the line split at the key, trimmed, up to its end mark; it is
    // empty when the key does not occur or a second key follows after blanks only. The value is
    // found from the key on, without splitting the whole line.
    if (schluessel.isEmpty())
        return {};
    const suchtext_blick blick(schluessel);
    const fund f = finde_mit(zeile, blick, 0, zeile.size());
    if (f.stelle < 0)
        return {};
    qsizetype anfang = f.stelle + schluessel.size();
    while (anfang < zeile.size() && zeile[anfang].isSpace())
        ++anfang;
    if (anfang >= zeile.size()
        || finde_mit(zeile, blick, anfang, std::min(zeile.size(), anfang + schluessel.size())).stelle == anfang)
        return {};
    const QChar vorne = zeile[anfang];
    const QStringView ende = vorne == u'[' ? QStringView(u"]") : vorne == u'{' ? QStringView(u"}") : QStringView(u",");
    return {wert_ab_mit(zeile, anfang, blick, ende, f.eintrag), vorne, true};
}

QString mynthfield1(QStringView text, QAnyStringView trenner, qint64 n)
{
    const suchtext such(trenner);
    return ohne_zeilenenden(feld_ansicht(text, such.ansicht(), n));
}

QString mynthfield(QStringView text, QAnyStringView trenner, qint64 n)
{
    return mynthfield1(text, trenner, n);
}

suchtext::suchtext(QAnyStringView text, QStringView anhang)
{
    text.visit([&](auto ansicht) {
        using art = std::decay_t<decltype(ansicht)>;
        if constexpr (std::is_same_v<art, QStringView>) {
            if (anhang.isEmpty()) {
                m_ansicht = ansicht; // no copy needed
                return;
            }
            m_puffer.append(reinterpret_cast<const char16_t*>(ansicht.data()), ansicht.size());
        } else {
            // Latin-1, or UTF-8 that is plain ASCII (every key and separator): widen byte by byte.
            bool einzeln = std::is_same_v<art, QLatin1StringView>;
            if (!einzeln) {
                einzeln = true;
                for (auto c : ansicht)
                    einzeln = einzeln && static_cast<unsigned char>(c) < 0x80;
            }
            if (einzeln) {
                for (auto c : ansicht)
                    m_puffer.append(char16_t(static_cast<unsigned char>(c)));
            } else {
                const QString umgewandelt = ansicht.toString();
                m_puffer.append(reinterpret_cast<const char16_t*>(umgewandelt.utf16()), umgewandelt.size());
            }
        }
        m_puffer.append(reinterpret_cast<const char16_t*>(anhang.data()), anhang.size());
        m_ansicht = QStringView(m_puffer.constData(), m_puffer.size());
    });
}

// ---- numbers ----

namespace {
// Moves `i` past leading blanks and one sign; true when that sign was "-".
bool ueberspringe_vorzeichen(QStringView text, qsizetype& i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        return text[i++] == u'-';
    return false;
}
}

qint64 mystringtoint64(QStringView text)
{
    qsizetype i = 0;
    const qsizetype ende = text.size();
    const bool negativ = ueberspringe_vorzeichen(text, i);
    // Accumulated as a negative number, whose range is one larger.
    constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
    qint64 wert = 0;
    bool ueberlauf = false;
    for (; i < ende; ++i) {
        const QChar c = text[i];
        if (c == u'.' || c == u',')
            continue;
        if (!ist_ascii_ziffer(c))
            break;
        const int ziffer = c.unicode() - u'0';
        if (wert < (kleinste + ziffer) / 10)
            ueberlauf = true;
        else
            wert = wert * 10 - ziffer;
    }
    if (ueberlauf)
        return negativ ? kleinste : std::numeric_limits<qint64>::max();
    if (negativ)
        return wert;
    return wert == kleinste ? std::numeric_limits<qint64>::max() : -wert;
}

qint64 journal_ganzzahl(QStringView text, qint64 unbekannt)
{
    const QStringView t = text.trimmed();
    // Digit runs (system addresses beyond a double's precision) are read exactly.
    bool ok = false;
    const qint64 genau = t.toLongLong(&ok);
    if (ok)
        return genau;
    const double wert = t.toDouble(&ok);
    return ok ? ganzzahl_aus(wert, unbekannt) : unbekannt;
}

qint64 ganzzahl_aus(double wert, qint64 unbekannt)
{
    if (!std::isfinite(wert))
        return unbekannt;
    const double ganz = std::trunc(wert);
    // 2^63 is exact as a double; everything from there on has no Int64 value.
    constexpr double grenze = 9223372036854775808.0;
    if (ganz >= grenze || ganz < -grenze)
        return unbekannt;
    return static_cast<qint64>(ganz);
}

qint64 summe_begrenzt(qint64 a, qint64 b)
{
    qint64 ergebnis = 0;
    if (!qAddOverflow(a, b, &ergebnis))
        return ergebnis;
    // Both have the sign the sum passed its limit with.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 differenz_begrenzt(qint64 a, qint64 b)
{
    qint64 ergebnis = 0;
    if (!qSubOverflow(a, b, &ergebnis))
        return ergebnis;
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 produkt_begrenzt(qint64 a, qint64 b)
{
    qint64 ergebnis = 0;
    if (!qMulOverflow(a, b, &ergebnis))
        return ergebnis;
    return (a < 0) == (b < 0) ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 ganzzahl_begrenzt(double wert)
{
    if (std::isnan(wert))
        return 0;
    // 2^63 is exact as a double; from there on no value has an Int64 form.
    constexpr double grenze = 9223372036854775808.0;
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(wert));
}

qint64 betrag_begrenzt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype ende = text.size();
    const bool negativ = ueberspringe_vorzeichen(text, i);
    const qsizetype anfang = i;
    // Accumulated as a negative number, whose range is one larger.
    constexpr qint64 kleinste = std::numeric_limits<qint64>::min();
    constexpr qint64 groesste = std::numeric_limits<qint64>::max();
    qint64 wert = 0;
    bool ueberlauf = false;
    bool nicht_null = false;
    for (; i < ende && ist_ascii_ziffer(text[i]); ++i) {
        const int ziffer = text[i].unicode() - u'0';
        nicht_null = nicht_null || ziffer != 0;
        if (ueberlauf || wert < (kleinste + ziffer) / 10)
            ueberlauf = true;
        else
            wert = wert * 10 - ziffer;
    }
    if (i == anfang)
        return 0;
    if (i < ende && text[i] == u'.') {
        for (++i; i < ende && ist_ascii_ziffer(text[i]); ++i)
            nicht_null = nicht_null || text[i] != u'0';
    }
    // An exponent ("1.5e6") moves the decimal point: rare in an amount, and read as a decimal.
    if (i < ende && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        const bool klein = j < ende && text[j] == u'-';
        if (j < ende && (text[j] == u'-' || text[j] == u'+'))
            ++j;
        const qsizetype exponent_anfang = j;
        while (j < ende && ist_ascii_ziffer(text[j]))
            ++j;
        if (j > exponent_anfang) {
            if (const std::optional<double> dezimal = dezimal_geprueft(text.sliced(anfang, j - anfang)))
                return ganzzahl_begrenzt(negativ ? -*dezimal : *dezimal);
            // Beyond a double's range: next to 0 with a negative exponent, else past a limit.
            if (klein || !nicht_null)
                return 0;
            return negativ ? kleinste : groesste;
        }
    }
    if (ueberlauf)
        return negativ ? kleinste : groesste;
    if (negativ)
        return wert;
    return wert == kleinste ? groesste : -wert;
}

qint64 anteil_gerundet(qint64 betrag, qint64 zaehler, qint64 nenner)
{
    constexpr qint64 grenze = qint64(1) << 31;
    if (nenner <= 0 || nenner > grenze || zaehler > grenze || zaehler < -grenze)
        return 0;
    // betrag = q * nenner + r, so betrag * zaehler / nenner = q * zaehler + r * zaehler / nenner,
    // whose second part fits: |r| < nenner and |zaehler| are at most 2^31.
    const qint64 q = betrag / nenner;
    const qint64 r = betrag % nenner;
    const qint64 rest = r * zaehler;
    qint64 ergebnis = summe_begrenzt(produkt_begrenzt(q, zaehler), rest / nenner);
    const qint64 uebrig = rest % nenner;
    // The remainder is below nenner in magnitude: twice it fits as well.
    if (2 * (uebrig < 0 ? -uebrig : uebrig) >= nenner)
        ergebnis = summe_begrenzt(ergebnis, uebrig < 0 ? -1 : 1);
    return ergebnis;
}

QString millionen_text(qint64 betrag, int stellen, const QLocale& sprache)
{
    stellen = std::max(stellen, 0);
    // The amount's magnitude in units of the last decimal shown (up to a credit, a millionth).
    const int genau = std::min(stellen, 6);
    quint64 teiler = 1;
    for (int i = genau; i < 6; ++i)
        teiler *= 10;
    const quint64 menge = betrag < 0 ? 0 - static_cast<quint64>(betrag) : static_cast<quint64>(betrag);
    const quint64 einheiten = menge / teiler + (menge % teiler >= teiler - menge % teiler ? 1 : 0);
    quint64 je_million = 1;
    for (int i = 0; i < genau; ++i)
        je_million *= 10;
    QString text = betrag < 0 && einheiten > 0 ? sprache.negativeSign() : QString();
    text += sprache.toString(static_cast<qulonglong>(einheiten / je_million));
    if (stellen == 0)
        return text;
    QLocale ohne_gruppen = sprache;
    ohne_gruppen.setNumberOptions(sprache.numberOptions() | QLocale::OmitGroupSeparator);
    QString nachkomma = ohne_gruppen.toString(static_cast<qulonglong>(einheiten % je_million));
    while (nachkomma.size() < genau)
        nachkomma.prepend(sprache.zeroDigit());
    while (nachkomma.size() < stellen)
        nachkomma.append(sprache.zeroDigit());
    return text + sprache.decimalPoint() + nachkomma;
}

QString myint64tostring(qint64 n) { return QString::number(n); }

namespace {

// Which sign of a decimal number is its decimal sign and which one is dropped, decided by their
// first occurrences.
struct dezimal_zeichen {
    char16_t weglassen = 0;         // dropped everywhere
    qsizetype komma_als_punkt = -1; // the one comma that becomes the decimal point
};
dezimal_zeichen dezimal_zeichen_von(QStringView text)
{
    const qsizetype erster_punkt = text.indexOf(u'.');
    const qsizetype erstes_komma = text.indexOf(u',');
    dezimal_zeichen z;
    if (erster_punkt >= 0 && erstes_komma >= 0) {
        if (erster_punkt > erstes_komma) {
            z.weglassen = u',';
        } else {
            z.weglassen = u'.';
            z.komma_als_punkt = erstes_komma;
        }
    } else if (erstes_komma >= 0) {
        z.komma_als_punkt = erstes_komma;
    }
    return z;
}

}

qint64 dezimal_ganzzahl(QStringView text)
{
    // The text with "." as its one decimal sign, as `dezimal_geprueft` reads it, read as an amount.
    const dezimal_zeichen z = dezimal_zeichen_von(text);
    QVarLengthArray<char16_t, 64> normal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != z.weglassen)
            normal.append(i == z.komma_als_punkt ? u'.' : c);
    }
    return betrag_begrenzt(QStringView(normal.constData(), normal.size()));
}

std::optional<double> dezimal_geprueft(QStringView text)
{
    const dezimal_zeichen wahl = dezimal_zeichen_von(text);
    const char16_t weglassen = wahl.weglassen;
    const qsizetype komma_als_punkt = wahl.komma_als_punkt;

    // The leading number of the normalised text, as plain ASCII for a locale-free conversion.
    QVarLengthArray<char, 64> zahl;
    qsizetype i = 0;
    const qsizetype ende = text.size();
    // The character at `i` after normalisation; 0 for one that is dropped.
    auto zeichen = [&](qsizetype pos) -> char16_t {
        const char16_t c = text[pos].unicode();
        if (c == weglassen)
            return 0;
        if (pos == komma_als_punkt)
            return u'.';
        return c;
    };
    const bool negativ = ueberspringe_vorzeichen(text, i);
    bool ziffern = false;
    bool punkt = false;
    for (; i < ende; ++i) {
        const char16_t c = zeichen(i);
        if (c == 0)
            continue;
        if (c >= u'0' && c <= u'9') {
            zahl.append(char(c));
            ziffern = true;
        } else if (c == u'.' && !punkt) {
            zahl.append('.');
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern)
        return std::nullopt;
    // An exponent counts only with at least one digit.
    if (i < ende && (zeichen(i) == u'e' || zeichen(i) == u'E')) {
        qsizetype j = i + 1;
        QVarLengthArray<char, 16> exponent;
        exponent.append('e');
        while (j < ende && zeichen(j) == 0)
            ++j;
        if (j < ende && (zeichen(j) == u'-' || zeichen(j) == u'+')) {
            exponent.append(char(zeichen(j)));
            ++j;
        }
        bool exponent_ziffern = false;
        for (; j < ende; ++j) {
            const char16_t c = zeichen(j);
            if (c == 0)
                continue;
            if (c < u'0' || c > u'9')
                break;
            exponent.append(char(c));
            exponent_ziffern = true;
        }
        if (exponent_ziffern)
            zahl.append(exponent.constData(), exponent.size());
    }
    double wert = 0.0;
    const auto [rest, fehler] = std::from_chars(zahl.constData(), zahl.constData() + zahl.size(), wert);
    Q_UNUSED(rest)
    // Too large (or too small even for a subnormal): what would be stored is not what was read.
    if (fehler != std::errc())
        return std::nullopt;
    return negativ ? -wert : wert;
}

double myval(QStringView text)
{
    return dezimal_geprueft(text).value_or(0.0);
}

double journal_dezimal(QStringView text, double unbekannt)
{
    return dezimal_geprueft(text).value_or(unbekannt);
}

QString mystr(double x, int stellen)
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    // 'f' formatting rounds, is locale-free and writes ".".
    QString text = QString::number(x, 'f', stellen);
    if (const qsizetype punkt = text.indexOf(u'.'); punkt >= 0) {
        qsizetype ende = text.size();
        while (ende > punkt + 1 && text[ende - 1] == u'0')
            --ende;
        if (ende == punkt + 1)
            ende = punkt; // all decimals zero: the whole part alone
        text.truncate(ende);
    }
    // A value that rounds to zero is "0", not "-0".
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

// ---- time ----

qint64 plattform_ticks()
{
    const auto seit = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(seit).count() * 60 / 1000;
}

qint64 myticks()
{
    const qint64 jetzt = plattform_ticks();
    qint64 ticks = jetzt - Grund_funktionen::m_start_ticks;
    const qint64 letzte = g_letzte_ticks.load(std::memory_order_relaxed);
    if (ticks < letzte) {
        // The count went back below the start: go on from the last result. Only the thread that
        // owns the module state moves the start count; others just keep to the last result.
        ticks = letzte;
        if (ist_hauptthread())
            Grund_funktionen::m_start_ticks = jetzt - letzte;
    }
    qint64 bisher = letzte;
    while (ticks > bisher && !g_letzte_ticks.compare_exchange_weak(bisher, ticks, std::memory_order_relaxed)) {
    }
    return ticks;
}

bool ist_hauptthread()
{
    if (const QCoreApplication* app = QCoreApplication::instance())
        return QThread::currentThread() == app->thread();
    return std::this_thread::get_id() == g_lade_thread;
}

}

namespace Grund_funktionen {

double MeasureString(const QString& text, const QString& schrift, double groesse)
{
    // "system" keeps the platform's default size: the user interface takes 0 as "no size".
    if (schrift.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0)
        groesse = 0;
    return dienste().text_breite(text, schrift, groesse);
}

}
