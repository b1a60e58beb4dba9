/*
 * Turns a tick's results into table rows and Discord text, and lets the user add, move or delete
 * ticks by hand. Rows are gathered first through the faction and system filters, then compared,
 * shown or written out from the same row type. Typed times are read as local time and become UTC
 * numbers of the form yyyymmddhhmmss, which the tick functions expect. Those functions change the
 * shared tick list, the deleted-item records and the chosen tick index together, so the three must
 * stay in step.
 */
#include "bgs/bgs_auswertung.h"

#include "bgs/fraktionen.h"
#include "bgs/tick_liste.h"
#include "core/gel_item.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstdlib>

namespace Grund_funktionen {

namespace {

const QChar k_tab(u'\t');

// Reduces a 64-bit difference to its sign before it becomes an int; a plain cast could lose the
// upper bits, and 4294967296 would come out as 0, thus as equal.
int vorzeichen(qint64 wert) { return wert < 0 ? -1 : (wert > 0 ? 1 : 0); }

// Discord's short form of an amount: grouped below the threshold, millions with one decimal
// from it on. `mit_minus`: negative amounts reach the million form by magnitude as well.
// The million form's whole part shows only significant digits, so 250000 is ",3 Mio" (not
// "0,3"); it is rounded half away from zero on whole tenths, exact for every amount.
QString discord_betrag(qint64 betrag, bool mit_minus, const QLocale& sprache)
{
    // Without `mit_minus`, -250000 stays a grouped number; with it, the amount takes the million
    // form.
    const bool gross = mit_minus ? (betrag >= 100000 || betrag <= -100000) : betrag >= 100000;
    if (!gross)
        return sprache.toString(betrag);
    // Negating in unsigned arithmetic also works for the smallest qint64, whose magnitude does not
    // fit a qint64.
    const quint64 betrag_abs = betrag < 0 ? 0 - static_cast<quint64>(betrag) : static_cast<quint64>(betrag);
    // Counts tenths of a million: 1949999 gives 19 and so 1.9, while 1950000 gives 20 and so 2.0,
    // with the locale's decimal sign.
    const quint64 zehntel = betrag_abs / 100000 + (betrag_abs % 100000 >= 50000 ? 1 : 0);
    const quint64 ganz = zehntel / 10;
    QString text = betrag < 0 ? sprache.negativeSign() : QString();
    if (ganz > 0)
        text += sprache.toString(ganz);
    return text + sprache.decimalPoint() + sprache.toString(static_cast<int>(zehntel % 10)) + QStringLiteral(" Mio");
}

// A tick time (UTC yyyymmddhhmmss) as the user reads it: local date and time.
QString tick_zeit_text(qint64 utc_zeit)
{
    return Integerzeit_zu_text(zeitzone_umrechnen(QString::number(utc_zeit), 1).toLongLong(), true);
}

// Records the tick's time as both id and date. `tick_verschieben` looks such a record up by time
// when a tick is moved back onto it.
void zeitpunkt_als_geloescht_merken(qint64 zeit)
{
    auto item = std::make_shared<gel_item>();
    item->id = zeit;
    item->w_typ = gel_item::k_tick;
    item->m_datum = zeit;
    zentrale_variablen_festlegungen::cl_gel_items.append(item);
}

// Takes the tick at `index` out of the list; its older neighbour's period now ends where the
// removed tick's did, and the chosen tick index follows the entries it pointed at.
void tick_herausnehmen(qsizetype index)
{
    auto& ticks = Event_auswertung::c_ticks;
    // Read before the removal, while the entry is still there. With ticks at 12:00, 10:00 and
    // 08:00, newest first, removing 10:00 leaves 08:00 at its index, and that tick's period now
    // ends at 12:00.
    const qint64 ende = ticks.at(index) ? ticks.at(index)->w_next_tick : ed_tick_ergebnis::k_offenes_ende;
    ticks.removeAt(index);
    if (index < ticks.size() && ticks.at(index))
        ticks.at(index)->w_next_tick = ende;
    // With index 3 chosen, removing entry 1 makes it 2, and removing entry 3 itself makes it -1,
    // no choice. Entries before the removed one keep their index.
    qint64& gewaehlt = w_akt_bgs_tick_index;
    if (gewaehlt == index)
        gewaehlt = -1;
    else if (gewaehlt > index)
        --gewaehlt;
}

}

// The selection is a list of names separated by tabs. Whole names are compared, without regard to
// case or outer spaces. An empty selection matches nothing here, so callers that mean "no filter"
// must test for it first.
bool name_in_auswahl(const QString& name, const QString& auswahl)
{
    const QString gesucht = name.trimmed();
    for (const QString& eintrag : auswahl.split(k_tab, Qt::SkipEmptyParts)) {
        if (eintrag.trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Gives one row for each pair of faction and system that passes both filters, in the order of the
// tick's lists. An empty selection lets every name through; null entries are skipped.
QList<bgs_ergebnis_zeile> bgs_ergebnis_zeilen(const ed_tick_ergebnis& tick, const QString& fraktions_auswahl,
                                              const QString& system_auswahl)
{
    QList<bgs_ergebnis_zeile> zeilen;
    for (const bgs_fraktion_ptr& fraktion : tick.c_fraktionen) {
        if (!fraktion)
            continue;
        if (!fraktions_auswahl.isEmpty() && !name_in_auswahl(fraktion->name, fraktions_auswahl))
            continue;
        for (const bgs_star_system_ptr& system : fraktion->c_systeme) {
            if (!system)
                continue;
            if (!system_auswahl.isEmpty() && !name_in_auswahl(system->system_name, system_auswahl))
                continue;
            bgs_ergebnis_zeile zeile;
            zeile.system = system->system_name;
            zeile.fraktion = fraktion->name.trimmed();
            zeile.influenz = QString::number(system->w_ergebnisse[bgs_star_system::k_influenz]);
            zeile.profit = system->w_ergebnisse[bgs_star_system::k_profit];
            zeile.kopfgeld = system->w_ergebnisse[bgs_star_system::k_kopfgeld];
            zeile.kampfbonds = system->w_ergebnisse[bgs_star_system::k_kampfbonds];
            zeile.uc_daten = system->w_ergebnisse[bgs_star_system::k_uc_daten];
            zeile.schwarzmarkt = system->w_ergebnisse[bgs_star_system::k_schwarzmarkt];
            zeile.kampfzonen = ed_cz::texte(system->cl_cz);
            zeilen.append(zeile);
        }
    }
    return zeilen;
}

// Reads only the number before the first plus sign, so "3+2" counts as 3. Text that is no number
// counts as 0.
qint64 influenz_zahl(const QString& text)
{
    const QString vorne = text.section(u'+', 0, 0).trimmed();
    bool ok = false;
    const qint64 zahl = vorne.toLongLong(&ok);
    return ok ? zahl : 0;
}

// Compares two rows by one column and returns -1, 0 or 1. Influence is compared as a number, so
// "10" comes after "9", and an unknown column makes all rows equal.
int bgs_zeilen_vergleich(const bgs_ergebnis_zeile& a, const bgs_ergebnis_zeile& b, int spalte)
{
    const auto text_vergleich = [](const QString& x, const QString& y) {
        const int c = x.compare(y, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    switch (spalte) {
    case k_sp_system: return text_vergleich(a.system, b.system);
    case k_sp_fraktion: return text_vergleich(a.fraktion, b.fraktion);
    case k_sp_influenz: return vorzeichen(influenz_zahl(a.influenz) - influenz_zahl(b.influenz));
    case k_sp_profit: return vorzeichen(a.profit - b.profit);
    case k_sp_kopfgeld: return vorzeichen(a.kopfgeld - b.kopfgeld);
    case k_sp_kampfbonds: return vorzeichen(a.kampfbonds - b.kampfbonds);
    case k_sp_uc_daten: return vorzeichen(a.uc_daten - b.uc_daten);
    case k_sp_schwarzmarkt: return vorzeichen(a.schwarzmarkt - b.schwarzmarkt);
    case k_sp_kampfzonen: return text_vergleich(a.kampfzonen, b.kampfzonen);
    default: return 0;
    }
}

QString bgs_betrag_text(qint64 betrag, const QLocale& sprache)
{
    return betrag == 0 ? QString() : sprache.toString(betrag);
}

// Writes one line per row and leaves out results that are zero or empty. With a decimal comma,
// influence 5 and a profit of 250000 give "5 Inf, ,3 Mio Profit" after the names.
QString discord_text(const QList<bgs_ergebnis_zeile>& zeilen, bool abkuerzen, const QLocale& sprache)
{
    QStringList texte;
    for (const bgs_ergebnis_zeile& z : zeilen) {
        QStringList eintraege;
        // The number only decides whether influence appears; the text is written as it stands, so
        // "3+2" becomes "3+2 Inf".
        if (influenz_zahl(z.influenz) != 0)
            eintraege << z.influenz + QStringLiteral(" Inf");
        // Profit can be a loss, so it is the one amount shortened by magnitude: -250000 ends as
        // "-,3 Mio" with a decimal comma.
        if (z.profit != 0)
            eintraege << discord_betrag(z.profit, true, sprache) + QStringLiteral(" Profit");
        const std::pair<qint64, const char*> betraege[] = {
            {z.kopfgeld, " KGB"}, {z.kampfbonds, " KB"}, {z.uc_daten, " UC"}, {z.schwarzmarkt, " SchwM"}};
        for (const auto& [betrag, endung] : betraege) {
            if (betrag != 0)
                eintraege << discord_betrag(betrag, false, sprache) + QLatin1String(endung);
        }
        if (!z.kampfzonen.isEmpty())
            eintraege << z.kampfzonen;
        const QString fraktion = abkuerzen ? fraktions_name_abkuerzen(z.fraktion) : z.fraktion;
        // Both names go in through one `arg` call, so a "%2" inside a system name is not replaced.
        // The entries are appended afterwards for the same reason.
        texte << QStringLiteral("**%1** / %2: ").arg(z.system, fraktion) + eintraege.join(QStringLiteral(", "));
    }
    return texte.join(QStringLiteral("\r\n"));
}

// Reads a typed local date and time and returns the UTC number, or -1 with the reason in `fehler`
// when that pointer is given. The checks run from the form of the text to the calendar, then the
// time zone, and last the present time.
qint64 tick_zeit_aus_eingabe(const QString& datum, const QString& zeit, QString* fehler)
{
    const auto scheitern = [fehler](const QString& text) {
        if (fehler)
            *fehler = text;
        return qint64(-1);
    };
    const QStringList d = datum.trimmed().split(u'.');
    const QStringList z = zeit.trimmed().split(u':');
    // The counts must be right before the parts are taken by index below.
    if (d.size() != 3 || z.size() != 2)
        return scheitern(QStringLiteral("Falsches Datum oder falsche Zeit: bitte Datum als T.M.JJJJ und Zeit als hh:mm eingeben"));
    // `toInt` gives 0 for text that is no number, and 0 is a valid hour: without these flags
    // "xx:10" would pass as 00:10.
    bool ok[5] = {};
    const QDate tag(d.at(2).toInt(&ok[0]), d.at(1).toInt(&ok[1]), d.at(0).toInt(&ok[2]));
    const QTime uhrzeit(z.at(0).toInt(&ok[3]), z.at(1).toInt(&ok[4]));
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || !tag.isValid() || !uhrzeit.isValid()
        || tag.year() < 1000 || tag.year() > 9999)
        return scheitern(QStringLiteral("Falsches Datum oder falsche Zeit: %1 %2 gibt es nicht").arg(datum, zeit));
    // Padding restores the fixed width: "5.3.2024" and "7:05" become 20240305070500. The year
    // limits above keep the year at four digits.
    const QString eingabe = tag.toString(QStringLiteral("yyyyMMdd")) + uhrzeit.toString(QStringLiteral("HHmm")) + QStringLiteral("00");
    const QString utc = zeitzone_umrechnen(eingabe, -1);
    const QDateTime zeitpunkt = tick_zeit_als_utc(utc.toLongLong());
    if (utc.isEmpty() || !zeitpunkt.isValid())
        return scheitern(QStringLiteral("Falsches Datum oder falsche Zeit: %1 %2 gibt es in der gewählten Zeitzone nicht").arg(datum, zeit));
    if (zeitpunkt > akt_gmt_zeit())
        return scheitern(QStringLiteral("Der Tick %1 %2 liegt in der Zukunft").arg(datum, zeit));
    return utc.toLongLong();
}

// The way back from `tick_zeit_aus_eingabe`: 20240305070542 in local time gives "5.3.2024" and
// "07:05". The seconds are lost, which is why ticks are compared by the minute further down.
tick_eingabe_text tick_zeit_als_eingabe(qint64 utc_zeit)
{
    const QString lokal = zeitzone_umrechnen(QString::number(utc_zeit), 1);
    // The cuts below rely on fixed positions, so a result of any other length gives empty fields.
    if (lokal.size() != 14)
        return {};
    tick_eingabe_text text;
    text.datum = QStringLiteral("%1.%2.%3").arg(lokal.mid(6, 2).toInt()).arg(lokal.mid(4, 2).toInt()).arg(lokal.left(4));
    text.zeit = lokal.mid(8, 2) + u':' + lokal.mid(10, 2);
    return text;
}

QString zeitzonen_beschriftung(const QTimeZone& zone, const QDateTime& zeitpunkt)
{
    // The offset is taken at the given moment, so summer time counts when it applies then.
    const int sekunden = zone.offsetFromUtc(zeitpunkt);
    // The sign is written separately, so the leading zero can be cut alike on both sides of GMT:
    // 1800 seconds give "+.5 h", 19800 give "+5.5 h".
    QString stunden = QString::number(std::abs(sekunden) / 3600.0, 'f', 1);
    if (stunden.startsWith(QLatin1String("0.")))
        stunden.remove(0, 1);
    return Textdaten::wtxt_oder(Textdaten::k_wtxt_zeitzone, QStringLiteral("Zeitzone")) + QStringLiteral(": ") + zone.abbreviation(zeitpunkt)
        + QStringLiteral("/GMT") + (sekunden < 0 ? u'-' : u'+') + stunden + QStringLiteral(" h");
}

// Returns -1 when the tick is refused, otherwise what `sortiere_tick_ein` returns. An invalid time
// is refused without a text in `fehler`; the other two refusals explain themselves.
qint64 tick_hinzufuegen(qint64 utc_zeit, QString* fehler)
{
    const QDateTime zeitpunkt = tick_zeit_als_utc(utc_zeit);
    if (!zeitpunkt.isValid())
        return -1;
    if (utc_zeit < zentrale_variablen_festlegungen::w_datumzeit_vor_sieben_tagen) {
        if (fehler)
            *fehler = QStringLiteral("Der Tick %1 wurde nicht angelegt: er liegt mehr als sieben Tage zurück, und "
                                     "ausgewertet und zur Wahl gestellt werden nur die Ticks der letzten sieben Tage.")
                          .arg(tick_zeit_text(utc_zeit));
        return -1;
    }
    // The entry gives whole minutes, and the sources' ticks have seconds: the tick the player
    // sees at that minute is the one he means. A second tick there would take that tick's
    // period from it and leave it a tick of seconds.
    for (const ed_tick_ergebnis_ptr& anderer : std::as_const(Event_auswertung::c_ticks)) {
        // Dividing by 100 drops the seconds: 20240305070542 and 20240305070500 both become
        // 202403050705 and count as the same tick.
        if (anderer && anderer->w_last_tick / 100 == utc_zeit / 100) {
            if (fehler)
                *fehler = QStringLiteral("Zu dieser Zeit gibt es schon einen Tick: %1").arg(tick_zeit_text(anderer->w_last_tick));
            return -1;
        }
    }
    ed_tick_ergebnis_ptr tick = tick_zum_zeitpunkt(zeitpunkt);
    tick->flag_tick_not_internet = true;
    return sortiere_tick_ein(tick, true);
}

// Moves a tick by taking it out and sorting it in again. All refusals come before the first
// change, so a failed move leaves the list and the records as they were. Indexes held from before
// a successful move may be stale; the returned one is the tick's new place.
qint64 tick_verschieben(qint64 index, qint64 utc_zeit, QString* fehler)
{
    auto& ticks = Event_auswertung::c_ticks;
    const auto scheitern = [fehler](const QString& text) {
        if (fehler)
            *fehler = text;
        return qint64(-1);
    };
    if (index < 0 || index >= ticks.size() || !ticks.at(index))
        return scheitern(QStringLiteral("Kein Tick gewählt"));
    const QDateTime zeitpunkt = tick_zeit_als_utc(utc_zeit);
    if (!zeitpunkt.isValid())
        return scheitern(QStringLiteral("Falsches Datum oder falsche Zeit"));
    // This shared pointer keeps the tick alive while it is out of the list.
    ed_tick_ergebnis_ptr tick = ticks.at(index);
    // Nothing to move, and going on would record the tick's own time as deleted.
    if (tick->w_last_tick == utc_zeit)
        return index;
    // In whole minutes, as the entry gives them: a tick of seconds stands at its minute.
    for (const ed_tick_ergebnis_ptr& anderer : std::as_const(ticks)) {
        // The tick itself is exempt, so it can move within its own minute, from 07:05:42 to
        // 07:05:00.
        if (anderer && anderer != tick && anderer->w_last_tick / 100 == utc_zeit / 100)
            return scheitern(QStringLiteral("Zu dieser Zeit gibt es schon einen Tick: %1")
                                 .arg(tick_zeit_text(anderer->w_last_tick)));
    }
    // Moving onto a time the user once deleted is the user's explicit choice: the record goes.
    if (const qint64 geloescht = geloeschter_tick_index(utc_zeit); geloescht >= 0)
        zentrale_variablen_festlegungen::cl_gel_items.removeAt(geloescht);
    // The old time must be recorded before it is overwritten below.
    zeitpunkt_als_geloescht_merken(tick->w_last_tick);
    // Has to run before `w_next_tick` is reset, because the older neighbour inherits that value as
    // the end of its period.
    tick_herausnehmen(index);
    tick->w_last_tick = utc_zeit;
    // The same moment is held a second time as epoch seconds, so both fields must change together.
    tick->m_tick_datum_in_sek = zeitpunkt.toSecsSinceEpoch();
    tick->w_next_tick = ed_tick_ergebnis::k_offenes_ende;
    tick->flag_tick_not_internet = true;
    const qint64 neu = sortiere_tick_ein(tick, false);
    // The special result for an empty list becomes 0, the index of the only tick.
    return neu == k_tick_in_leere_liste ? 0 : neu;
}

// Returns false only for an index outside the list. An empty entry is removed too, but leaves no
// deleted record since it has no time.
bool tick_loeschen(qint64 index)
{
    auto& ticks = Event_auswertung::c_ticks;
    if (index < 0 || index >= ticks.size())
        return false;
    if (ticks.at(index))
        zeitpunkt_als_geloescht_merken(ticks.at(index)->w_last_tick);
    tick_herausnehmen(index);
    return true;
}

}
