#pragma once
// Values inside the records of the data files: user text made safe for a TAB-separated line,
// and numbers written and read the same way under every locale. Not for use outside the store.

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <span>
#include <variant>

namespace Datei_ein_und_ausgabe {

// A text value of a record: a TAB becomes a blank and a line break (CR LF, CR or LF) a blank,
// so the value can never split its field or its line.
QString feld_text(const QString& text);

// A decimal number with "." as decimal sign and a "-" for negatives, at most `stellen` decimals
// (rounded), trailing zeros dropped; with `eine_stelle` at least one decimal ("-3.0").
QString dezimal_text(double wert, int stellen, bool eine_stelle);

// The whole number of a record field: an optional sign and digits, optionally followed by "."
// or "," and further digits (old files under a German locale), blanks around ignored. The part
// after the decimal sign is cut off. Throws `std::invalid_argument` naming `was` for anything
// else (an empty text included) and for a number beyond the 64-bit range.
qint64 satz_ganzzahl(QStringView text, const QString& was);
// The same as a double, "." or "," as decimal sign.
double satz_dezimal(QStringView text, const QString& was);


// ---- reading a record's fields by table ----
// How the text of a field becomes its member's value.
enum class feld_art {
    text,              // as it stands
    text_getrimmt,     // blanks around removed
    ganzzahl,          // `satz_ganzzahl`: a text that is no number makes the record unreadable
    dezimal,           // `satz_dezimal`, likewise
    ja_bei_eins,       // true for the text "1" alone
    ja_bei_positiv,    // true for a number above 0 (`satz_dezimal`)
    ja_gefuellt_positiv, // true for a number above 0; an empty text is false
    ganzzahl_locker,   // `ganzzahl` of speicher_intern.h: a text that is no number gives 0
    zeitstempel,       // the digits with "." and "," ignored (`int64_ohne_trenner`)
};

// One field of a record: its key, the member it fills and how. A table of them is built at
// compile time; a kind that does not fit its member's type does not compile.
template <typename T>
struct feld_regel {
    using ziel_t = std::variant<QString T::*, qint64 T::*, double T::*, bool T::*>;
    QLatin1String schluessel;
    ziel_t ziel;
    feld_art art;

    constexpr feld_regel(const char* s, QString T::*m, feld_art a = feld_art::text) : schluessel(s), ziel(m), art(a)
    {
        if (a != feld_art::text && a != feld_art::text_getrimmt)
            throw "Textfeld mit Zahlart";
    }
    constexpr feld_regel(const char* s, qint64 T::*m, feld_art a = feld_art::ganzzahl) : schluessel(s), ziel(m), art(a)
    {
        if (a != feld_art::ganzzahl && a != feld_art::ganzzahl_locker && a != feld_art::zeitstempel)
            throw "Ganzzahlfeld mit anderer Art";
    }
    constexpr feld_regel(const char* s, double T::*m, feld_art a = feld_art::dezimal) : schluessel(s), ziel(m), art(a)
    {
        if (a != feld_art::dezimal)
            throw "Dezimalfeld mit anderer Art";
    }
    constexpr feld_regel(const char* s, bool T::*m, feld_art a) : schluessel(s), ziel(m), art(a)
    {
        if (a != feld_art::ja_bei_eins && a != feld_art::ja_bei_positiv && a != feld_art::ja_gefuellt_positiv)
            throw "Ja-nein-Feld mit anderer Art";
    }
};

namespace tabellen_feld_intern {
qint64 ganzzahl_nach_art(feld_art art, const QString& wert, QStringView satz, QStringView schluessel);
double dezimal_nach_art(const QString& wert, QStringView satz, QStringView schluessel);
bool ja_nach_art(feld_art art, const QString& wert, QStringView satz, QStringView schluessel);
QString text_nach_art(feld_art art, const QString& wert);
}

// Sets the member of the field `schluessel` (compared exactly) from `wert`. False when the table
// has no such field, so the caller reads the fields with rules of their own. A number that
// cannot be read throws, naming `satz` and the key ("MSN MEZ").
template <typename T>
bool tabellen_feld_lesen(T& objekt, std::span<const feld_regel<T>> regeln, QStringView schluessel, const QString& wert,
                QStringView satz)
{
    namespace fi = tabellen_feld_intern;
    for (const feld_regel<T>& r : regeln) {
        if (schluessel != r.schluessel)
            continue;
        std::visit(
            [&](auto glied) {
                auto& ziel = objekt.*glied;
                using wert_t = std::decay_t<decltype(ziel)>;
                if constexpr (std::is_same_v<wert_t, QString>)
                    ziel = fi::text_nach_art(r.art, wert);
                else if constexpr (std::is_same_v<wert_t, qint64>)
                    ziel = fi::ganzzahl_nach_art(r.art, wert, satz, schluessel);
                else if constexpr (std::is_same_v<wert_t, double>)
                    ziel = fi::dezimal_nach_art(wert, satz, schluessel);
                else
                    ziel = fi::ja_nach_art(r.art, wert, satz, schluessel);
            },
            r.ziel);
        return true;
    }
    return false;
}

}
