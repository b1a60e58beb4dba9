#include "core/grund_funktionen_ereignis.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/event_auswertung_zustand.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using Basiczusatzfunktionen::feld_ansicht;

namespace {

bool ist_zeilenende(QChar c) { return c == u'\r' || c == u'\n'; }

// Whether any of the `n` characters at `daten` is CR, LF or one of `weg` (at most two characters).
bool haelt_wegfallendes(const char16_t* daten, qsizetype n, QStringView weg)
{
    const char16_t w0 = weg.size() > 0 ? weg.utf16()[0] : u'\n';
    const char16_t w1 = weg.size() > 1 ? weg.utf16()[1] : w0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Values are read for nearly every line, some of them hundreds of characters long (a
    // planet's materials): eight characters at a time.
    const __m128i cr = _mm_set1_epi16(short(u'\r'));
    const __m128i lf = _mm_set1_epi16(short(u'\n'));
    const __m128i a = _mm_set1_epi16(short(w0));
    const __m128i b = _mm_set1_epi16(short(w1));
    for (; i + 8 <= n; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i));
        const __m128i treffer = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, cr), _mm_cmpeq_epi16(block, lf)),
                                             _mm_or_si128(_mm_cmpeq_epi16(block, a), _mm_cmpeq_epi16(block, b)));
        if (_mm_movemask_epi8(treffer) != 0)
            return true;
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = daten[i];
        if (c == u'\r' || c == u'\n' || c == w0 || c == w1)
            return true;
    }
    return false;
}

// `wert` without CR, LF and the characters of `weg` (at most two), then trimmed: one allocation.
QString bereinigt(QStringView wert, QStringView weg = {})
{
    Q_ASSERT(weg.size() <= 2);
    // `weg` holds a character or two: compared in place, not searched as a text per character.
    auto faellt_weg = [&](QChar c) {
        if (ist_zeilenende(c))
            return true;
        for (QChar w : weg) {
            if (w == c)
                return true;
        }
        return false;
    };
    qsizetype anfang = 0;
    qsizetype ende = wert.size();
    while (anfang < ende && (faellt_weg(wert[anfang]) || wert[anfang].isSpace()))
        ++anfang;
    while (ende > anfang && (faellt_weg(wert[ende - 1]) || wert[ende - 1].isSpace()))
        --ende;
    // Most values hold nothing to drop inside: then they are copied as they stand.
    if (ende > anfang && !haelt_wegfallendes(wert.utf16() + anfang, ende - anfang, weg))
        return wert.sliced(anfang, ende - anfang).toString();
    QString ergebnis;
    ergebnis.reserve(ende - anfang);
    for (qsizetype i = anfang; i < ende; ++i) {
        if (!faellt_weg(wert[i]))
            ergebnis.append(wert[i]);
    }
    return ergebnis;
}

// `wert` without CR and LF; a copy of the view when it holds none (a journal line never does).
QString ohne_zeilenenden(QStringView wert)
{
    if (!wert.contains(u'\r') && !wert.contains(u'\n'))
        return wert.toString();
    QString ergebnis;
    ergebnis.reserve(wert.size());
    for (QChar c : wert) {
        if (!ist_zeilenende(c))
            ergebnis.append(c);
    }
    return ergebnis;
}

bool ist_leerraum(QChar c) { return c == u' ' || c == u'\t' || ist_zeilenende(c); }

// True when the text opens with "{" (after blanks) and no blank follows it. `Ansicht` is
// QStringView, or QLatin1StringView for a line of ASCII bytes.
template <typename Ansicht>
bool ist_kompakt(Ansicht zeile)
{
    qsizetype i = 0;
    while (i < zeile.size() && ist_leerraum(QChar(zeile[i])))
        ++i;
    return i + 1 < zeile.size() && QChar(zeile[i]) == u'{' && !ist_leerraum(QChar(zeile[i + 1]));
}

// One walk over a compact line, handing each character of its read form to `aus`: quotes
// dropped, a blank added after "{", "[", "," and before "}", "]" where none stands, outside
// string values only. Lines of ASCII bytes take `kompakt_breit`, which follows the same rules.
template <typename Aus>
void kompakt_durchlaufen(QStringView zeile, Aus&& aus)
{
    const qsizetype n = zeile.size();
    bool in_text = false;
    bool maskiert = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = QChar(zeile[i]);
        if (in_text) {
            if (maskiert)
                maskiert = false;
            else if (c == u'\\')
                maskiert = true;
            else if (c == u'"')
                in_text = false;
            if (c != u'"')
                aus(c);
            continue;
        }
        if (c == u'"') {
            in_text = true;
            continue;
        }
        if ((c == u'}' || c == u']') && i > 0 && !ist_leerraum(QChar(zeile[i - 1])))
            aus(QChar(u' '));
        aus(c);
        if ((c == u'{' || c == u'[' || c == u',') && i + 1 < n && !ist_leerraum(QChar(zeile[i + 1])))
            aus(QChar(u' '));
    }
}

bool ist_ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The timestamp form the game writes: yyyy-mm-ddThh:mm:ssZ.
bool ist_spiel_zeitstempel(QStringView t)
{
    static constexpr char16_t k_muster[] = u"0000-00-00T00:00:00Z";
    constexpr qsizetype k_laenge = std::size(k_muster) - 1;
    if (t.size() != k_laenge)
        return false;
    for (qsizetype i = 0; i < k_laenge; ++i) {
        if (k_muster[i] == u'0' ? !ist_ziffer(t[i]) : t[i] != QChar(k_muster[i]))
            return false;
    }
    return true;
}

// The digits of a timestamp of that form as one number.
qint64 spiel_zeitstempel_zahl(QStringView t)
{
    qint64 zahl = 0;
    for (QChar c : t) {
        if (ist_ziffer(c))
            zahl = zahl * 10 + (c.unicode() - u'0');
    }
    return zahl;
}

// The event name without storing it.
QString event_name(QStringView zeile)
{
    Grund_funktionen::event_kopf kopf;
    if (Grund_funktionen::event_kopf_lesen(zeile, kopf))
        return kopf.name.toString();
    // The game separates entries by ", "; some journals were written without the blank
    // ({"timestamp":"...","event":"..."}). Such a compact line, told by the "," right after its
    // time, is cut at "," (its texts may still hold ", ", so the choice is not made on that).
    const qsizetype zeit = Basiczusatzfunktionen::finde(zeile, u"timestamp:");
    const qsizetype komma = zeit < 0 ? -1 : zeile.indexOf(u',', zeit);
    const bool kompakt = komma >= 0 && komma + 1 < zeile.size() && zeile[komma + 1] != u' ';
    const QStringView trenner = kompakt ? QStringView(u",") : QStringView(u", ");
    if (Basiczusatzfunktionen::finde(feld_ansicht(zeile, trenner, 1), u"timestamp") < 0)
        return {};
    return bereinigt(feld_ansicht(feld_ansicht(zeile, trenner, 2), u":", 2), u"\"}");
}

}

namespace Grund_funktionen {

namespace {

void lese_form_anhaengen(QString& ziel, QStringView zeile)
{
    const qsizetype alt = ziel.size();
    if (ist_kompakt(zeile)) {
        // At most one blank comes with each character; the line is built on the stack and
        // copied once, so `ziel` takes only what it holds.
        QVarLengthArray<QChar, 4096> puffer(2 * zeile.size());
        QChar* schreib = puffer.data();
        kompakt_durchlaufen(zeile, [&schreib](QChar c) { *schreib++ = c; });
        ziel.append(puffer.constData(), schreib - puffer.constData());
        return;
    }
    ziel.resize(alt + zeile.size());
    QChar* schreib = ziel.data() + alt;
    // Without a branch: a journal line is about one tenth quotes, too many for prediction.
    for (const QChar c : zeile) {
        *schreib = c;
        schreib += c != u'"';
    }
    ziel.resize(schreib - ziel.constData());
}

QString lese_form(QStringView zeile)
{
    QString ergebnis;
    lese_form_anhaengen(ergebnis, zeile);
    // Kept lines take only what they hold: dropped quotes leave room behind the text.
    ergebnis.squeeze();
    return ergebnis;
}

}

void in_lese_form_anhaengen(QString& ziel, QStringView zeile) { lese_form_anhaengen(ziel, zeile); }

QString in_lese_form(QStringView zeile) { return lese_form(zeile); }

namespace {

bool ist_leerraum_byte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The bytes [p, ende) widened to UTF-16 at `ziel` without their double quotes; returns the end
// of what was written. Sixteen bytes at a time: each piece between quotes is loaded again from
// where it begins and stored as a whole block, the write position moving on only over the
// piece, so `ziel` needs room for sixteen units beyond the bytes. The blocks follow each other
// at a fixed step and the pieces of a block depend on its quote mask only, so the work of
// consecutive pieces overlaps instead of waiting on each other.
char16_t* ohne_anfuehrungen_breit(const char* p, const char* const ende, char16_t* ziel)
{
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i null = _mm_setzero_si128();
    const auto breit_speichern = [&null](char16_t* an, __m128i bytes) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(an), _mm_unpacklo_epi8(bytes, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(an + 8), _mm_unpackhi_epi8(bytes, null));
    };
    // A piece may begin anywhere in a block and is loaded sixteen bytes wide: two blocks of
    // bytes must be left.
    while (ende - p >= 32) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote)));
        if (quotes == 0) {
            breit_speichern(ziel, block);
            ziel += 16;
            p += 16;
            continue;
        }
        unsigned stueck_ab = 0;
        do {
            const unsigned stelle = unsigned(std::countr_zero(quotes));
            breit_speichern(ziel, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + stueck_ab)));
            ziel += stelle - stueck_ab;
            stueck_ab = stelle + 1;
            quotes &= quotes - 1;
        } while (quotes != 0);
        breit_speichern(ziel, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + stueck_ab)));
        ziel += 16 - stueck_ab;
        p += 16;
    }
#endif
    for (; p < ende; ++p) {
        *ziel = char16_t(uchar(*p));
        ziel += *p != '"';
    }
    return ziel;
}

// A run of text inside a string value, [p, ende) at most, up to its first quote or backslash,
// widened to `ziel` (room for sixteen units beyond it); returns where the run stopped.
const char* textlauf_breit(const char* p, const char* const ende, char16_t*& ziel)
{
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i rueck = _mm_set1_epi8('\\');
    const __m128i null = _mm_setzero_si128();
    while (ende - p >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_unpacklo_epi8(block, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + 8), _mm_unpackhi_epi8(block, null));
        const unsigned halt = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, rueck))));
        if (halt != 0) {
            const int n = std::countr_zero(halt);
            ziel += n;
            return p + n;
        }
        ziel += 16;
        p += 16;
    }
#endif
    for (; p < ende && *p != '"' && *p != '\\'; ++p)
        *ziel++ = char16_t(uchar(*p));
    return p;
}

// `kompakt_durchlaufen` for bytes, the runs of text inside string values taken sixteen bytes at a
// time. `ziel` needs room for twice the bytes and sixteen units more.
char16_t* kompakt_breit(const char* const z, const qsizetype n, char16_t* ziel)
{
    const char* const ende = z + n;
    const char* p = z;
    while (p < ende) {
        const char c = *p;
        if (c == '"') {
            // A string value: its text as it stands, escapes kept, up to the quote that is not
            // escaped; quotes are dropped, escaped ones too.
            ++p;
            while (p < ende) {
                p = textlauf_breit(p, ende, ziel);
                if (p == ende)
                    break;
                if (*p == '"') {
                    ++p;
                    break;
                }
                *ziel++ = u'\\';
                if (++p < ende) {
                    if (*p != '"')
                        *ziel++ = char16_t(uchar(*p));
                    ++p;
                }
            }
            continue;
        }
        if ((c == '}' || c == ']') && p > z && !ist_leerraum_byte(p[-1]))
            *ziel++ = u' ';
        *ziel++ = char16_t(uchar(c));
        if ((c == '{' || c == '[' || c == ',') && p + 1 < ende && !ist_leerraum_byte(p[1]))
            *ziel++ = u' ';
        ++p;
    }
    return ziel;
}

}

QString in_lese_form(QLatin1StringView zeile)
{
    // Built on the stack and copied once into a text of its exact size.
    const qsizetype n = zeile.size();
    const bool kompakt = ist_kompakt(zeile);
    QVarLengthArray<char16_t, 4096> puffer((kompakt ? 2 * n : n) + 16);
    const char16_t* const ende = kompakt ? kompakt_breit(zeile.data(), n, puffer.data())
                                         : ohne_anfuehrungen_breit(zeile.data(), zeile.data() + n, puffer.data());
    return QString(reinterpret_cast<const QChar*>(puffer.constData()), ende - puffer.constData());
}

namespace {

bool ist_namens_byte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The head of a line as the game writes it, or in the compact form, read straight from the
// bytes: {"timestamp":"yyyy-mm-ddThh:mm:ssZ", "event":"Name", "Key"... with or without the blanks
// after "{" and ",", the name of letters, digits and "_", followed by the next key or by the
// line's end ("Name" }). In read form such a line is "{ timestamp:..., event:Name, Key:..." or
// ends in "event:Name }", whose head `event_kopf_lesen` reads as the name and time here. Any
// other line is left to the read form.
bool kopf_aus_spiel_bytes(QLatin1StringView roh, kopf_puffer& puffer, event_kopf& kopf)
{
    const char* const p = roh.data();
    const qsizetype n = roh.size();
    static constexpr char k_anfang[] = "{ \"timestamp\":\"";
    static constexpr char k_mitte[] = "\", \"event\":\"";
    static constexpr char k_anfang_kompakt[] = "{\"timestamp\":\"";
    static constexpr char k_mitte_kompakt[] = "\",\"event\":\"";
    constexpr qsizetype k_zeit_laenge = 20;
    bool kompakt = false;
    qsizetype i = 0;
    if (n > qsizetype(sizeof(k_anfang) - 1) && std::memcmp(p, k_anfang, sizeof(k_anfang) - 1) == 0) {
        i = sizeof(k_anfang) - 1;
    } else if (n > qsizetype(sizeof(k_anfang_kompakt) - 1)
               && std::memcmp(p, k_anfang_kompakt, sizeof(k_anfang_kompakt) - 1) == 0) {
        i = sizeof(k_anfang_kompakt) - 1;
        kompakt = true;
    } else {
        return false;
    }
    if (n - i < k_zeit_laenge)
        return false;
    // yyyy-mm-ddThh:mm:ssZ, its digits read as one number on the way.
    const char* const zeit = p + i;
    if (zeit[4] != '-' || zeit[7] != '-' || zeit[10] != 'T' || zeit[13] != ':' || zeit[16] != ':' || zeit[19] != 'Z')
        return false;
    static constexpr int k_ziffern[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    qint64 zahl = 0;
    for (int k : k_ziffern) {
        const unsigned ziffer = unsigned(uchar(zeit[k])) - unsigned('0');
        if (ziffer > 9)
            return false;
        zahl = zahl * 10 + ziffer;
    }
    i += k_zeit_laenge;
    const char* const mitte = kompakt ? k_mitte_kompakt : k_mitte;
    const qsizetype mitte_laenge = qsizetype(kompakt ? sizeof(k_mitte_kompakt) : sizeof(k_mitte)) - 1;
    if (n - i < mitte_laenge || std::memcmp(p + i, mitte, mitte_laenge) != 0)
        return false;
    i += mitte_laenge;
    const qsizetype name_ab = i;
    while (i < n && ist_namens_byte(p[i]))
        ++i;
    const qsizetype name_laenge = i - name_ab;
    if (name_laenge == 0 || k_zeit_laenge + name_laenge > qsizetype(std::size(puffer.text)))
        return false;
    // What follows the name: the next key, or the line's end.
    const char* const rest = p + i;
    const qsizetype rest_laenge = n - i;
    const bool naechster_schluessel = kompakt
        ? rest_laenge > 3 && rest[0] == '"' && rest[1] == ',' && rest[2] == '"' && ist_namens_byte(rest[3])
        : rest_laenge > 4 && rest[0] == '"' && rest[1] == ',' && rest[2] == ' ' && rest[3] == '"'
            && ist_namens_byte(rest[4]);
    const bool zeilenende = kompakt ? rest_laenge == 2 && rest[0] == '"' && rest[1] == '}'
                                    : rest_laenge == 3 && rest[0] == '"' && rest[1] == ' ' && rest[2] == '}';
    if (!naechster_schluessel && !zeilenende)
        return false;
    char16_t* ziel = puffer.text;
    for (qsizetype k = 0; k < k_zeit_laenge; ++k)
        ziel[k] = char16_t(uchar(zeit[k]));
    for (qsizetype k = 0; k < name_laenge; ++k)
        ziel[k_zeit_laenge + k] = char16_t(uchar(p[name_ab + k]));
    kopf.zeitstempel = QStringView(ziel, k_zeit_laenge);
    kopf.name = QStringView(ziel + k_zeit_laenge, name_laenge);
    kopf.zeit = zahl;
    return true;
}

}

bool event_kopf_aus_roh(QLatin1StringView roh, kopf_puffer& puffer, event_kopf& kopf)
{
    if (kopf_aus_spiel_bytes(roh, puffer, kopf))
        return true;
    // The read form is made in one walk from the front: the read form of the first bytes is the
    // front of the whole line's, save at most its last character (a compact line gets a blank
    // after "," only when the next byte is known). The head is taken when its name field ends,
    // with a key after it, before that last character; the whole line's read form, trimmed,
    // then holds the same characters up to there.
    const bool ganz = roh.size() <= kopf_puffer::k_bytes;
    const QLatin1StringView teil = ganz ? roh : roh.first(kopf_puffer::k_bytes);
    const char16_t* const ende = ist_kompakt(teil)
        ? kompakt_breit(teil.data(), teil.size(), puffer.text)
        : ohne_anfuehrungen_breit(teil.data(), teil.data() + teil.size(), puffer.text);
    QStringView text(puffer.text, ende - puffer.text);
    if (ganz)
        return event_kopf_lesen(text.trimmed(), kopf);
    qsizetype feld2_ende = -1;
    if (!event_kopf_lesen(text, kopf, &feld2_ende))
        return false;
    return feld2_ende >= 0 && feld2_ende + 2 <= text.size() - 2 && !text[feld2_ende + 2].isSpace();
}

bool event_kopf_lesen(QStringView zeile, event_kopf& kopf, qsizetype* feld2_ende)
{
    // What the general routines do with such a line, step by step: the first "timestamp:" is at
    // 2; the first "," follows the timestamp and a blank follows it, so fields are cut at ", ";
    // field 1 holds "timestamp"; the timestamp has no second "timestamp:", no blank and no line
    // end, so it stands trimmed as it is and its digits are the time.
    constexpr QStringView k_anfang = u"{ timestamp:";
    constexpr qsizetype k_zeit_ab = k_anfang.size();
    constexpr qsizetype k_zeit_laenge = 20;
    constexpr qsizetype k_feld2_ab = k_zeit_ab + k_zeit_laenge + 2;
    if (zeile.size() < k_feld2_ab || !zeile.startsWith(k_anfang))
        return false;
    const QStringView zeitstempel = zeile.sliced(k_zeit_ab, k_zeit_laenge);
    if (!ist_spiel_zeitstempel(zeitstempel) || zeile[k_zeit_ab + k_zeit_laenge] != u','
        || zeile[k_zeit_ab + k_zeit_laenge + 1] != u' ')
        return false;
    // Field 2 runs to the next ", "; the name is its second field at ":", cleaned as
    // `Extrahiere_event_type` cleans it: CR, LF, double quotes and "}" dropped, blanks trimmed.
    // A name that would need more than trimming is left to the general routine.
    // The next ", ": a few characters on, so a plain walk beats a text search.
    qsizetype feld_ende_fund = -1;
    for (qsizetype i = k_feld2_ab; i + 1 < zeile.size(); ++i) {
        if (zeile[i] == u',' && zeile[i + 1] == u' ') {
            feld_ende_fund = i;
            break;
        }
    }
    if (feld2_ende)
        *feld2_ende = feld_ende_fund;
    const QStringView feld2 = zeile.sliced(k_feld2_ab, (feld_ende_fund < 0 ? zeile.size() : feld_ende_fund) - k_feld2_ab);
    const qsizetype doppelpunkt = feld2.indexOf(u':');
    QStringView name;
    if (doppelpunkt >= 0) {
        name = feld2.sliced(doppelpunkt + 1);
        const qsizetype zweiter = name.indexOf(u':');
        if (zweiter >= 0)
            name = name.first(zweiter);
    }
    auto faellt_weg = [](QChar c) { return ist_zeilenende(c) || c == u'"' || c == u'}'; };
    while (!name.isEmpty() && (faellt_weg(name.front()) || name.front().isSpace()))
        name = name.sliced(1);
    while (!name.isEmpty() && (faellt_weg(name.back()) || name.back().isSpace()))
        name.chop(1);
    for (QChar c : name) {
        if (faellt_weg(c))
            return false;
    }
    kopf.zeitstempel = zeitstempel;
    kopf.name = name;
    kopf.zeit = spiel_zeitstempel_zahl(zeitstempel);
    return true;
}

bool ist_event_zeile(QStringView zeile)
{
    qsizetype i = 0;
    const qsizetype n = zeile.size();
    while (i < n && zeile[i].isSpace())
        ++i;
    if (i >= n || zeile[i] != u'{')
        return false;
    ++i;
    while (i < n && zeile[i].isSpace())
        ++i;
    if (i < n && zeile[i] == u'"')
        ++i;
    constexpr QStringView k_schluessel = u"timestamp";
    if (!zeile.sliced(i).startsWith(k_schluessel, Qt::CaseInsensitive))
        return false;
    i += k_schluessel.size();
    if (i < n && zeile[i] == u'"')
        ++i;
    while (i < n && zeile[i].isSpace())
        ++i;
    return i < n && zeile[i] == u':';
}

QString Extrahiere_event_type(QStringView zeile) { return event_name(zeile); }

qint64 extrahiere_event_zeit(QStringView zeile) { return extrahiere_event_zeit(zeile, event_name(zeile)); }

namespace {

// The end time of the line's mission: the "Expiry:" time of a MissionAccepted event, else none.
qint64 mission_ende_von(QStringView zeile, QStringView name)
{
    if (Basiczusatzfunktionen::gleich_ohne_fall(name, u"MissionAccepted"))
        return event_time_in_integer(wert_bis_getrimmt(zeile, u"Expiry:", u","));
    return Event_auswertung::k_kein_ende;
}

}

event_zeit_teile event_zeit_lesen(QStringView zeile, QStringView name)
{
    event_zeit_teile t;
    event_kopf kopf;
    if (event_kopf_lesen(zeile, kopf))
        return event_zeit_lesen(zeile, kopf);
    if (zeile.isEmpty() || Basiczusatzfunktionen::finde(zeile, u"timestamp:") < 0)
        return t;
    t.gelesen = true;
    t.zeitstempel_text = wert_bis_getrimmt(zeile, u"timestamp:", u",");
    t.zeit = event_time_in_integer(t.zeitstempel_text);
    t.mission_ende = mission_ende_von(zeile, name);
    return t;
}

event_zeit_teile event_zeit_lesen(QStringView zeile, const event_kopf& kopf)
{
    event_zeit_teile t;
    t.gelesen = true;
    t.zeitstempel = kopf.zeitstempel;
    t.zeit = kopf.zeit;
    t.mission_ende = mission_ende_von(zeile, kopf.name);
    return t;
}

qint64 extrahiere_event_zeit(QStringView zeile, QStringView name) { return event_zeit_lesen(zeile, name).zeit; }

qint64 extrahiere_event_zeit(QStringView zeile, const event_kopf& kopf) { return kopf.zeit; }

qint64 event_time_in_integer(QStringView zeitstempel)
{
    // Every field is taken free of line ends; a text holding them is cleaned first.
    if (zeitstempel.contains(u'\r') || zeitstempel.contains(u'\n')) {
        QString sauber = zeitstempel.toString();
        sauber.remove(u'\r');
        sauber.remove(u'\n');
        return event_time_in_integer(sauber);
    }
    const QStringView trenner = zeitstempel.contains(u' ') ? QStringView(u" ") : QStringView(u"T");
    const QStringView datum = feld_ansicht(zeitstempel, trenner, 1);
    QStringView zeit = feld_ansicht(feld_ansicht(zeitstempel, trenner, 2), u",", 1);
    // Cut before the first occurrence of the time's last character: the zone letter "Z".
    if (!zeit.isEmpty()) {
        const QChar letztes = zeit.back();
        zeit = feld_ansicht(zeit, QStringView(&letztes, 1), 1);
    }
    QVarLengthArray<QChar, 32> ziffern;
    for (QStringView teil : {datum, zeit}) {
        for (QChar c : teil) {
            if (c != u':' && c != u'-')
                ziffern.append(c);
        }
    }
    return Basiczusatzfunktionen::mystringtoint64(QStringView(ziffern.constData(), ziffern.size()));
}

QString wert_bis(QStringView zeile, QStringView schluessel, QStringView ende)
{
    return ohne_zeilenenden(Basiczusatzfunktionen::wert_ansicht(zeile, schluessel, ende));
}

QString wert_bis_getrimmt(QStringView zeile, QStringView schluessel, QStringView ende)
{
    return getrimmter_wert(Basiczusatzfunktionen::wert_ansicht(zeile, schluessel, ende));
}

QString getrimmter_wert(QStringView wert)
{
    return bereinigt(wert);
}

QString typ_aus_wert(const Basiczusatzfunktionen::schluessel_wert& w)
{
    if (!w.da)
        return {};
    const QStringView weg = w.vorne == u'[' ? QStringView(u"[") : w.vorne == u'{' ? QStringView(u"{") : QStringView(u"}");
    return bereinigt(w.wert, weg);
}

QString extrahiere_typ_aus_event(QAnyStringView schluessel, QStringView zeile)
{
    // The key with its ":" (appended unless it ends with one).
    const bool hat_doppelpunkt = schluessel.size() > 0 && schluessel.back() == u':';
    const Basiczusatzfunktionen::suchtext such(schluessel, hat_doppelpunkt ? QStringView() : QStringView(u":"));
    return typ_aus_wert(Basiczusatzfunktionen::schluessel_wert_ansicht(zeile, such.ansicht()));
}

}
