#pragma once
// The routines through which the whole program cuts texts into fields and turns numbers into
// texts and back, independent of the user's locale.
//
// Number texts: what the program writes carries no group separator and "." as decimal sign;
// every number is read back with `myval` or `mystringtoint64`, which accept "." and "," alike,
// so files written under one locale read correctly under another.
//
// Field splitting runs for every value of every journal line, on the GUI thread and on the
// journal-analysis worker thread. It works on views of the caller's text and shares nothing
// between calls, so it needs no lock; it builds one QString for the result.

#include <QAnyStringView>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace Basiczusatzfunktionen {

// Texts are compared without regard to letter case throughout the program.
// The same as `a.compare(b, Qt::CaseInsensitive) == 0`. Letters of ASCII, which nearly every
// compared text holds only, are folded by hand; any other letter is left to Qt's case folding.
bool gleich_ohne_fall(QStringView a, QStringView b);
// Two views of one shared text (the usual case for a value copied from another) are equal
// without a look at their letters.
inline bool gleich(QStringView a, QStringView b)
{
    if (a.size() == b.size() && a.data() == b.data())
        return true;
    return gleich_ohne_fall(a, b);
}
// True when `a` and `b` are one text: the same characters in the same memory held the same way
// (one a copy of the other, or both the same literal). Equal then without a look at them, and
// either may stand for the other.
inline bool selber_text(const QString& a, const QString& b)
{
    auto& x = const_cast<QString::DataPointer&>(a.data_ptr());
    auto& y = const_cast<QString::DataPointer&>(b.data_ptr());
    return x.d_ptr() == y.d_ptr() && x.data() == y.data() && x.size == y.size;
}
// `a == b`, letter case counting, and as quick where one is a copy of the other: every line
// read compares values it mostly took from each other.
inline bool genau_gleich(const QString& a, const QString& b) { return selber_text(a, b) || a == b; }
// `ziel = quelle`, left alone where `ziel` holds that text already (counting the references of a
// text for nothing costs more than the look).
inline void zuweisen(QString& ziel, const QString& quelle)
{
    if (!selber_text(ziel, quelle))
        ziel = quelle;
}


// ---- fields ----

// Field `n` (counted from 1) of `text` split at every occurrence of `trenner`, which may be
// several characters long and is matched without regard to letter case; occurrences do not
// overlap. Field 1 is the whole text when the separator does not occur (or is empty); a field
// number below 1 or beyond the last field gives the empty text. Every CR and LF is removed from
// the result (the split itself sees them, so a separator may hold them). Any thread may call it.
QString mynthfield(QStringView text, QAnyStringView trenner, qint64 n);
// The same; both names are in use.
QString mynthfield1(QStringView text, QAnyStringView trenner, qint64 n);

// The position of the first occurrence of `gesucht` in `text` at or after `ab`, letter case
// ignored as everywhere in the field split (Unicode case folding); -1 when there is none.
// Fast for the usual ASCII keys and separators.
qsizetype finde(QStringView text, QStringView gesucht, qsizetype ab = 0);
// The same as `finde(text.first(ende), gesucht, ab)`, with the line registered below still known
// as that line.
qsizetype finde_vor(QStringView text, QStringView gesucht, qsizetype ab, qsizetype ende);

// Field `n` as a view into `text`: no CR/LF removal, no allocation. The building block of the
// routines above and of the journal value routines, which clean only what they return.
QStringView feld_ansicht(QStringView text, QStringView trenner, qint64 n);

// While one of these lives, the text it names is the line being evaluated on this thread: a
// search in exactly that text (same characters in memory, same length) for a key holding a ":"
// walks an index of the line's ":" built on the first such search, instead of the whole line.
// Every match of such a key has its first ":" at one of the line's, so the index finds the same
// first place. The line
// must stay unchanged while registered; a registration made inside another restores the outer.
class aktive_zeile {
public:
    explicit aktive_zeile(QStringView zeile);
    // The same with the index of the line's ":" made already (`doppelpunkte_anhaengen`); it must
    // stay while the line is registered.
    aktive_zeile(QStringView zeile, const qint32* doppelpunkte, const uchar* vorzeichen, qsizetype anzahl);
    ~aktive_zeile();
    aktive_zeile(const aktive_zeile&) = delete;
    aktive_zeile& operator=(const aktive_zeile&) = delete;

private:
    QStringView m_vorher;
    const qint32* m_vorher_stellen = nullptr;
    const uchar* m_vorher_vorzeichen = nullptr;
    qsizetype m_vorher_anzahl = 0;
};
// The index a search in a registered line walks, behind what the two lists hold: the place of
// every ":" of `text`, in order, and the character before each, folded (0xFF where none stands
// there or it folds to no ASCII character). Any thread.
void doppelpunkte_anhaengen(QStringView text, std::vector<qint32>& stellen, std::vector<uchar>& vorzeichen);

// The text after the first `schluessel` up to the next `ende`: the same view as field 1 at `ende`
// of field 2 at `schluessel`, so a second `schluessel` before `ende` still ends it. Unlike the
// two splits it does not search the rest of a long line for that second key.
QStringView wert_ansicht(QStringView text, QStringView schluessel, QStringView ende);
// The same from position `ab`, which stands just behind a `schluessel`.
QStringView wert_ansicht_ab(QStringView text, qsizetype ab, QStringView schluessel, QStringView ende);
// The value of the key `schluessel` (with its ":") as the journal's value reader takes it: from
// the first `schluessel` on, blanks passed over, up to the end its first character gives ("["
// to "]", "{" to "}", else ","), or to a second `schluessel` before that end; nothing (`da`
// false) when the key does not occur or stands again right behind itself. `vorne` is the
// value's first character.
struct schluessel_wert {
    QStringView wert;
    QChar vorne;
    bool da = false;
};
schluessel_wert schluessel_wert_ansicht(QStringView zeile, QStringView schluessel);

// A search text in UTF-16, whatever form the caller passed, optionally with a text appended
// (a key and its ":"). Short texts stay on the stack.
class suchtext {
public:
    explicit suchtext(QAnyStringView text, QStringView anhang = {});
    QStringView ansicht() const { return m_ansicht; }
    suchtext(const suchtext&) = delete;
    suchtext& operator=(const suchtext&) = delete;

private:
    QVarLengthArray<char16_t, 64> m_puffer;
    QStringView m_ansicht;
};

// ---- numbers ----

// The text with every "." and "," removed, read as a signed whole number: leading blanks, an
// optional sign, then digits up to the first other character ("123 }" gives 123). A text
// without digits gives 0; a number beyond the Int64 range stops at its limit.
qint64 mystringtoint64(QStringView text);
// A journal number (JSON: sign, digits, fraction, exponent) as a whole number, cut toward zero;
// `unbekannt` (the field's unset value) when the text is no number, not finite or beyond the
// Int64 range. Every journal number that becomes a whole number goes through here.
qint64 journal_ganzzahl(QStringView text, qint64 unbekannt);
// A read number as a whole number, cut toward zero; `unbekannt` when it is not finite or beyond
// the Int64 range (a plain cast would be undefined there).
qint64 ganzzahl_aus(double wert, qint64 unbekannt);
// Sums, differences and products of amounts read from a journal or a data file. A result beyond
// the Int64 range stays at the limit it passed, as a number too long for the range does when it
// is read: a damaged line gives an absurd figure, never undefined behaviour, and its other
// entries still count.
qint64 summe_begrenzt(qint64 a, qint64 b);
qint64 differenz_begrenzt(qint64 a, qint64 b);
qint64 produkt_begrenzt(qint64 a, qint64 b);
// A reckoned amount (an amount times a factor, a value from a formula) as a whole number, cut
// toward zero; beyond the Int64 range it stays at the limit it passed, as the sums above do,
// and a value that is no number gives 0. A plain cast, or std::llround, is undefined or wrong
// there: 2^63, the double nearest the upper limit, would come out as the lower one.
qint64 ganzzahl_begrenzt(double wert);
// An amount of a journal line or a data file (credits, a sale, a reward) as a whole number, read
// digit by digit and never through a double, which holds only 15 to 17 digits: the leading
// number (blanks, a sign, digits), a fraction after "." cut off, an exponent applied. Beyond the
// Int64 range it stays at the limit it passed, as the sums above do; a text that does not begin
// with a number gives 0.
qint64 betrag_begrenzt(QStringView text);
// The share `zaehler`/`nenner` of an amount (three quarters, five millionths), reckoned in whole
// numbers and rounded half away from zero: exact in every digit, where a double holds only 15 to
// 17 of them. Beyond the Int64 range it stays at the limit it passed, as the sums above do. For
// 0 < `nenner` <= 2^31 and |`zaehler`| <= 2^31; 0 for another `nenner`.
qint64 anteil_gerundet(qint64 betrag, qint64 zaehler, qint64 nenner);
// A decimal number as `myval` reads it ("." or "," as decimal sign, the other dropped) as a whole
// number, cut toward zero: read digit by digit, exact however long, never through a double.
// Beyond the Int64 range it stays at the limit it passed; a text without a leading number gives 0.
qint64 dezimal_ganzzahl(QStringView text);
// Plain decimal digits, "-" before a negative value, no group separators.
QString myint64tostring(qint64 n);
// An amount of credits in millions with `stellen` decimals (rounded half away from zero), made
// from the whole number: every digit of the amount shows, where a double would round the last
// ones away. In the number format of `sprache` (its decimal sign and minus, its group separators
// unless it omits them); never "-0".
QString millionen_text(qint64 betrag, int stellen, const QLocale& sprache);
// A decimal number with "." or "," as decimal sign: with both, the later first occurrence is the
// decimal sign and the other sign is dropped everywhere; a lone "," becomes the decimal sign
// (only the first one). Then the leading number (sign, digits, one decimal sign, exponent) is
// read; characters after it are ignored. Nothing when there is no leading number or when it
// lies beyond the range of a double ("1e999", "1e-400"): never infinite, never NaN.
std::optional<double> dezimal_geprueft(QStringView text);
// `dezimal_geprueft` with 0 for a text it refuses.
double myval(QStringView text);
// A journal number as a decimal, read as `myval` reads it; `unbekannt` (the field's unset value)
// when the text is no number or one beyond the range of a double. Every journal number that
// becomes a decimal goes through here, as every whole one goes through `journal_ganzzahl`.
double journal_dezimal(QStringView text, double unbekannt);
// The number with up to `stellen` decimals (rounded), "." as decimal sign whatever the locale,
// no group separators; without decimals when they are all zero (3.0 gives "3", 1/3 gives
// "0.33333333"), never "-0". Infinity and NaN, which no reader takes back, are written as "0".
QString mystr(double x, int stellen = 8);

// ---- time ----

// Ticks of 1/60 s since the program start (`Grund_funktionen::m_start_ticks`): never negative,
// never falling. Should the platform count stand below the start count, the start count is
// moved so that the result keeps going on from the last one.
qint64 myticks();
// The platform's tick count in 1/60 s from a monotonic clock; the start-up notes it in
// `Grund_funktionen::m_start_ticks`.
qint64 plattform_ticks();

// True on the thread that runs the application (the GUI thread); without an application object,
// on the thread that loaded the program.
bool ist_hauptthread();

}

namespace Grund_funktionen {
// Width in points of `text` in the font `schrift` at `groesse` points, measured by the user
// interface; an empty font name is the standard font, "system" (any letter case) keeps the
// platform's default size whatever size is passed. Called on the GUI thread only.
double MeasureString(const QString& text, const QString& schrift, double groesse);
}
