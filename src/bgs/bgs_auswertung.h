#pragma once
// The BGS evaluation page's logic: the rows of the result list with their order, the Discord
// text built from them, the whole-name faction and system selections, and the hand edits of
// the tick list (add, move, delete) with the periods kept consistent.

#include "core/ed_tick_ergebnis.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtGlobal>

namespace Grund_funktionen {

// One row of the BGS result list: a star system and a faction with the values booked there.
// The figures are kept as numbers so that the Discord text never reads them back from a
// display text (whose group separator depends on the locale).
struct bgs_ergebnis_zeile {
    QString system;
    QString fraktion;
    QString influenz; // whole number, possibly followed by "+" and more
    qint64 profit = 0, kopfgeld = 0, kampfbonds = 0, uc_daten = 0, schwarzmarkt = 0;
    QString kampfzonen{};
};

// The columns of the result list.
enum bgs_spalte : int {
    k_sp_system = 0,
    k_sp_fraktion,
    k_sp_influenz,
    k_sp_profit,
    k_sp_kopfgeld,
    k_sp_kampfbonds,
    k_sp_uc_daten,
    k_sp_schwarzmarkt,
    k_sp_kampfzonen,
    k_bgs_spalten_anzahl
};

// Whether `name` is one of the tab-separated names of `auswahl`: whole names, blanks trimmed,
// case ignored ("Beta" is not in "Beta Union").
bool name_in_auswahl(const QString& name, const QString& auswahl);

// The rows of tick `tick`, one per faction and star system, in booking order; a non-empty
// selection keeps only the factions (systems) it names.
QList<bgs_ergebnis_zeile> bgs_ergebnis_zeilen(const ed_tick_ergebnis& tick, const QString& fraktions_auswahl,
                                              const QString& system_auswahl);

// The whole number at the start of an influence text ("3+1" gives 3, "" gives 0).
qint64 influenz_zahl(const QString& text);

// -1, 0 or 1: the order of two rows by column `spalte` (names by text without regard to case,
// influence by its leading number, amounts by value). Equal rows give 0, so "less" built on it
// is strict.
int bgs_zeilen_vergleich(const bgs_ergebnis_zeile& a, const bgs_ergebnis_zeile& b, int spalte);

// An amount as the result list shows it: grouped thousands in `sprache`'s form, with its
// minus sign when negative; nothing for 0, so the figures booked stand out.
QString bgs_betrag_text(qint64 betrag, const QLocale& sprache);

// The Discord text of `zeilen` in their order: per row "**system** / faction: " followed by the
// non-zero values ("3 Inf", "1,2 Mio Profit", "85.000 KGB", "KB", "UC", "SchwM", combat zones),
// joined by ", "; rows joined by CR LF, none after the last. `abkuerzen`: short faction names.
QString discord_text(const QList<bgs_ergebnis_zeile>& zeilen, bool abkuerzen, const QLocale& sprache);

// The tick time a user typed: date d.m.yyyy and time hh:mm in the display zone, as
// yyyymmddhhmmss in UTC; -1 with `fehler` set (German, for the error line) when the entry
// names no valid time or a time in the future.
qint64 tick_zeit_aus_eingabe(const QString& datum, const QString& zeit, QString* fehler);

// The display texts of a stored tick time: date d.m.yyyy and time hh:mm in the display zone.
struct tick_eingabe_text {
    QString datum;
    QString zeit;
};
tick_eingabe_text tick_zeit_als_eingabe(qint64 utc_zeit);

// The time-zone label: "Zeitzone: " + the zone's abbreviation at `zeitpunkt` + "/GMT" + its
// offset in hours with sign and one decimal, no digit before the point below one hour
// ("+1.0", "-5.0", "+.5") + " h".
QString zeitzonen_beschriftung(const QTimeZone& zone, const QDateTime& zeitpunkt);

// "Neuer Tick": a tick at `utc_zeit`, placed through `sortiere_tick_ein` (asking when the time
// was deleted before). Returns what `sortiere_tick_ein` returns. A time before the seven days
// the tick pop-up lists and the recompute evaluates is refused with -1 and `fehler` set (German,
// for the error line): such a tick could be neither chosen, evaluated nor deleted again. So is a
// time in the minute of a tick the list holds (the entry gives minutes, a tick may have seconds):
// nothing is placed, as a move onto another tick's time places nothing.
qint64 tick_hinzufuegen(qint64 utc_zeit, QString* fehler = nullptr);

// "Neue Tick Zeit": moves the tick at `index` to `utc_zeit`. The old time is recorded as
// deleted, the tick is taken out and placed again by time with its neighbours relinked.
// Returns the tick's new index; -1 with `fehler` set when the index names no tick or another
// tick stands in that minute (nothing changed then).
qint64 tick_verschieben(qint64 index, qint64 utc_zeit, QString* fehler);

// "Tick löschen": records the time of the tick at `index` as deleted, removes it and links
// the older neighbour's period to the newer one. False when the index names no tick.
bool tick_loeschen(qint64 index);

}
