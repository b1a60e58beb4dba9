#pragma once
// Values of journal event lines, found by plain text search.
//
// A journal event is handled as one line of text in the game's layout with all double quotes
// removed (`in_lese_form`):
//   { timestamp:2025-03-14T18:22:05Z, event:Docked, StationName:Tarn Gateway, ... }
// The value of a key is found by searching the key followed by ":" without regard to letter
// case; the first occurrence counts wherever it stands, so a key also matches as the tail of a
// longer key ("Name:" inside "StationName:"). A plain value runs to the next ",", an array from
// "[" to the first "]", an object from "{" to the first "}"; nesting is not followed and no
// JSON reader is used. Companion status files are read in the same form.
//
// Current-line texts: the last event name, the last timestamp text and the current mission end
// time are kept for the GUI thread, which evaluates events and shows them. The journal-analysis
// worker thread calls the same routines with lines of its own; its calls leave those values
// alone, so the GUI never sees a half-written text or another thread's time.

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <QLatin1StringView>
#include <QtGlobal>

#include <cstddef>

namespace Basiczusatzfunktionen {
struct schluessel_wert;
}

namespace Grund_funktionen {

// True when `zeile` is an event line: after optional blanks "{", then the key "timestamp"
// (quoted or not, letter case ignored) and its ":". The one definition for both readers of a
// journal: the splitter makes an event of exactly these lines, the dispatcher evaluates exactly
// these, each in its normal form below.
bool ist_event_zeile(QStringView zeile);
// An event line as it is kept and evaluated: without the blanks around it.
inline QStringView event_zeile_normalform(QStringView zeile) { return zeile.trimmed(); }

// A raw journal line as the value readers take it: without its double quotes (escaped ones
// too, their backslash stays) and in the game's layout. The game writes a blank after "{", "["
// and "," and before "}" and "]" of an event's entries; tools that rewrite journals leave them
// out ({"timestamp":"...","event":"..."}), and the readers, which cut values at ", " and "}",
// would then read past a value's end. A line whose opening "{" is followed by a character other
// than a blank is such a compact line and gets every missing blank outside its string values;
// any other text keeps its layout byte for byte, as the game's own layout is not uniform
// ("Parents":[ {"Null":0} ], "StarPos":[1.0,2.0,3.0], "Others":[]). Companion files and
// journal lines take this one step alike.
QString in_lese_form(QStringView zeile);
// The same for a line of ASCII bytes, read without decoding it first.
QString in_lese_form(QLatin1StringView zeile);
// The same, written behind what `ziel` holds.
void in_lese_form_anhaengen(QString& ziel, QStringView zeile);

// The event name of a line: the text after "event:" in the line's second ", " field, without
// double quotes and "}", trimmed; empty when the line's first field holds no "timestamp".
// A line written without blanks ({timestamp:...,event:...}) is cut at "," instead.
QString Extrahiere_event_type(QStringView zeile);

// The head of an event line in the game's own layout, read in one pass over its first
// characters: "{ timestamp:" at the very start, a timestamp "yyyy-mm-ddThh:mm:ssZ", ", " and the
// second field, whose value is the event name. Most lines of a journal are of this form; they
// are read without allocating. The views point into the line.
struct event_kopf {
    QStringView zeitstempel; // the timestamp text as `extrahiere_event_zeit` stores it
    QStringView name;        // the event name as `Extrahiere_event_type` gives it
    qint64 zeit = 0;         // the timestamp as yyyymmddhhmmss
    size_t name_hash = 0;    // `event_namens_hash(name)` where it was reckoned ahead, else 0
};
// True, with `kopf` filled, for a line of that form; false for any other line, which the
// general routines below read (they give the same name and time for a line of that form).
// `feld2_ende`, when given, takes where the ", " after the name field stands (-1 when the field
// runs to the line's end).
bool event_kopf_lesen(QStringView zeile, event_kopf& kopf, qsizetype* feld2_ende = nullptr);

// The hash by which the dispatcher finds an event name in its table: letter case of ASCII
// letters ignored. A thread that prepares lines ahead reckons it for the line's name.
inline size_t event_namens_hash(QStringView name) noexcept
{
    size_t h = 1469598103934665603ULL;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        h ^= (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
        h *= 1099511628211ULL;
    }
    return h;
}

// Room for the read form of a line's first bytes.
struct kopf_puffer {
    static constexpr qsizetype k_bytes = 128;
    char16_t text[2 * k_bytes + 32];
};
// The head of an event line of ASCII bytes (trimmed, not in read form), read from the read form
// of its first bytes only, so a line no handler wants is never converted whole. True, with
// `kopf` pointing into `puffer`, only when that gives exactly what `event_kopf_lesen` gives for
// the whole line in read form, trimmed; false when the whole line must be read to know it.
bool event_kopf_aus_roh(QLatin1StringView roh, kopf_puffer& puffer, event_kopf& kopf);

// The event time of a line as yyyymmddhhmmss (UTC); 0 when the line is empty or holds no
// "timestamp:".
qint64 extrahiere_event_zeit(QStringView zeile);
// The same for a line whose event name the caller has already read.
qint64 extrahiere_event_zeit(QStringView zeile, QStringView event_name);
// The same for a line whose head the caller has read with `event_kopf_lesen`.
qint64 extrahiere_event_zeit(QStringView zeile, const event_kopf& kopf);

// Everything the dispatcher keeps of a line's time: the time, the timestamp text (a view into
// the line when its head was read in one pass, else a text of its own) and the end time of the
// line's mission (the "Expiry:" of a MissionAccepted event, else `k_kein_ende`).
struct event_zeit_teile {
    bool gelesen = false; // the line holds a timestamp; otherwise nothing else is set
    qint64 zeit = 0;
    QStringView zeitstempel;  // set when the line's head was read in one pass
    QString zeitstempel_text; // set otherwise
    qint64 mission_ende = 99999999999999LL;
};
event_zeit_teile event_zeit_lesen(QStringView zeile, QStringView event_name);
event_zeit_teile event_zeit_lesen(QStringView zeile, const event_kopf& kopf);

// A journal timestamp text as yyyymmddhhmmss: "2025-03-14T18:22:05Z" gives 20250314182205.
// Date and time are separated by a blank when the text holds one, else by "T"; the time is cut
// at its first "," and before the first occurrence of its own last character (the zone
// letter). Callers pass the trimmed timestamp alone.
qint64 event_time_in_integer(QStringView zeitstempel);

// The text after the first `schluessel` (letter case ignored) up to the next `ende`; a second
// `schluessel` before `ende` ends it as well. CR and LF are left out; empty when the key does not
// occur. The reader for a value whose end the caller names; `extrahiere_typ_aus_event` below
// chooses the end from the value itself.
QString wert_bis(QStringView zeile, QStringView schluessel, QStringView ende);
// The same, trimmed.
QString wert_bis_getrimmt(QStringView zeile, QStringView schluessel, QStringView ende);
// What `wert_bis_getrimmt` makes of the value `wert_ansicht` found for it.
QString getrimmter_wert(QStringView wert);
// What `extrahiere_typ_aus_event` makes of the value `schluessel_wert_ansicht` found for it.
QString typ_aus_wert(const Basiczusatzfunktionen::schluessel_wert& w);

// The value of `schluessel` (":" appended unless it ends with one) in `zeile`; the empty text
// when the key does not occur or the line is empty. It reads only the line it is given, on any
// thread.
QString extrahiere_typ_aus_event(QAnyStringView schluessel, QStringView zeile);

}
