#pragma once
// A point in time with ready-made texts and numbers of itself, so that lists, status
// texts and comparisons need not format the time again.
//
// The instant and its zone never change after construction (a shifted time is a new
// object), so the texts filled by `init` stay true. That is why the date-time base is
// private: its setters are not reachable, its reading operations are.
//
// Objects are shared (a mission keeps the very object the dispatcher made for its
// event), so they travel as `std::shared_ptr<o_datum>`; an empty pointer is "no time".

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <memory>

class o_datum : private QDateTime {
public:
    // An invalid time; `init` leaves its values at 0 and empty.
    o_datum() = default;
    // Holds the same instant in the same zone as `zeit`. Does not run `init`.
    explicit o_datum(const QDateTime& zeit);

    // The usual way to make one: same instant and zone, `init` already run.
    static std::shared_ptr<o_datum> erstelle(const QDateTime& zeit);

    // ---- ready-made values, filled by `init` ----
    qint64 m_datum_zeit = 0;   // yyyymmddhhmmss (20250305070409)
    QString e_datum;           // d.m.yyyy without leading zeros (5.3.2025)
    QString e_zeit;            // hh:mm:ss (07:04:09)
    QString e_datum_zeit;      // e_datum, a blank, e_zeit
    QString e_datei_datum;     // yymmdd, the day key of journal file names (250305)
    qint64 m_datum = 0;        // yyyymmdd (20250305)

    // Fills the six values above from the object's date and time in its own zone.
    // An invalid time leaves them at 0 and empty.
    void init();
    // `e_datum_zeit` with time, else `e_datum`; runs `init` first when it never ran.
    QString datum_zeit_zu_text(bool mit_zeit);

    // ---- the date-time itself (read only) ----
    const QDateTime& zeitpunkt() const { return *this; }
    using QDateTime::date;
    using QDateTime::time;
    using QDateTime::timeZone;
    using QDateTime::timeSpec;
    using QDateTime::offsetFromUtc;
    using QDateTime::isValid;
    using QDateTime::isNull;
    using QDateTime::toSecsSinceEpoch;
    using QDateTime::toMSecsSinceEpoch;
    using QDateTime::toUTC;
    using QDateTime::toLocalTime;
    using QDateTime::toTimeZone;
    using QDateTime::toString;
    using QDateTime::secsTo;
    using QDateTime::daysTo;
    // Shifted times are plain date-times; make an `o_datum` of them where one is needed.
    using QDateTime::addSecs;
    using QDateTime::addDays;
    using QDateTime::addMonths;
    using QDateTime::addYears;

    friend bool operator==(const o_datum& a, const o_datum& b) { return a.zeitpunkt() == b.zeitpunkt(); }
    friend bool operator!=(const o_datum& a, const o_datum& b) { return !(a == b); }
    friend bool operator<(const o_datum& a, const o_datum& b) { return a.zeitpunkt() < b.zeitpunkt(); }
    friend bool operator>(const o_datum& a, const o_datum& b) { return b < a; }
    friend bool operator<=(const o_datum& a, const o_datum& b) { return !(b < a); }
    friend bool operator>=(const o_datum& a, const o_datum& b) { return !(a < b); }
};

using o_datum_ptr = std::shared_ptr<o_datum>;
