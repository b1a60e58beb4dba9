/*
 * Converts between 14-digit tick times and UTC instants and places ticks into the shared list
 * `Event_auswertung::c_ticks` by comparing those numbers. A stored time is first turned into an
 * instant, then into a tick, and `sortiere_tick_ein` checks it against the deletion records before
 * it looks for a place. Insertions go through `tick_einfuegen`, so the chosen tick's index follows
 * its entry. Saving walks the same list front to back. No state is held here: list, deletion
 * records and chosen index are globals.
 */
#include "bgs/tick_liste.h"

#include "core/gel_item.h"
#include "core/plattform_dienste.h"
#include "core/listen_einfuegen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <stdexcept>

namespace Grund_funktionen {

namespace {

// The caution dialog for a tick the user once deleted; true when the user takes it back.
bool geloeschten_tick_zuruecknehmen()
{
    using namespace Textdaten;
    // The order counts: the answer is a button index, and only 0 takes the tick back.
    const QStringList knoepfe{wtxt(k_wtxt_neuen_Tick_uebernehmen), wtxt(k_wtxt_Diesen_Tick_geloescht_lassen)};
    // Nobody to ask: the deletion stands. "Diesen Tick gelöscht lassen" is the cancel button, so
    // closing the dialog keeps the deletion too.
    const int gewaehlt =
        dienste().warn_dialog(wtxt(k_wtxt_bitte_auswahl_treffen), wtxt(k_wtxt_erkl_tick_ist_geloescht), knoepfe, 1, 1);
    return gewaehlt == 0;
}

}

QDateTime tick_zeit_als_utc(qint64 zeit)
{
    const QString ziffern = QString::number(zeit);
    if (ziffern.size() != 14)
        return {};
    // For example, 20240307061530 splits into "20240307" and "061530", giving 2024-03-07 06:15:30
    // UTC.
    const QDate tag = QDate::fromString(ziffern.left(8), QStringLiteral("yyyyMMdd"));
    const QTime uhrzeit = QTime::fromString(ziffern.mid(8), QStringLiteral("HHmmss"));
    if (!tag.isValid() || !uhrzeit.isValid())
        return {};
    return QDateTime(tag, uhrzeit, QTimeZone::utc());
}

ed_tick_ergebnis_ptr tick_zum_zeitpunkt(const QDateTime& zeitpunkt)
{
    const QDateTime utc = zeitpunkt.toUTC();
    auto tick = std::make_shared<ed_tick_ergebnis>();
    // With the year first and a fixed width, comparing two of these numbers compares their times;
    // the sorting relies on that.
    tick->w_last_tick = utc.toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong();
    tick->m_tick_datum_in_sek = utc.toSecsSinceEpoch();
    return tick;
}

qint64 geloeschter_tick_index(qint64 zeit)
{
    const auto& items = zentrale_variablen_festlegungen::cl_gel_items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& item = items.at(i);
        // Records of other kinds share this list, so a matching id alone is not enough.
        if (item && item->w_typ == gel_item::k_tick && item->id == zeit)
            return i;
    }
    return -1;
}

void tick_einfuegen(qsizetype position, const ed_tick_ergebnis_ptr& tick)
{
    einfuegen_mit_indexen(Event_auswertung::c_ticks, position, tick, {&w_akt_bgs_tick_index});
}

qint64 sortiere_tick_ein(const ed_tick_ergebnis_ptr& tick, bool fragen)
{
    if (!tick)
        return -1;
    const qint64 neu = tick->w_last_tick;
    const qint64 geloescht = geloeschter_tick_index(neu);
    if (geloescht >= 0) {
        if (!fragen || !geloeschten_tick_zuruecknehmen())
            return -1;
        // The record goes before the place is searched, so it is gone even if the time turns out
        // to be listed already.
        zentrale_variablen_festlegungen::cl_gel_items.removeAt(geloescht);
    }

    auto& ticks = Event_auswertung::c_ticks;
    if (ticks.isEmpty()) {
        tick_einfuegen(0, tick);
        return k_tick_in_leere_liste;
    }
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const ed_tick_ergebnis_ptr& alt = ticks.at(i);
        if (!alt)
            continue;
        if (alt->w_last_tick > neu)
            continue;
        // A duplicate of the newest tick gives -(0 + 1) = -1, the same value as a refused tick.
        if (alt->w_last_tick == neu)
            return -(i + 1);
        // Must precede the insertion: `alt` refers into the list, and inserting shifts or
        // reallocates its entries.
        alt->w_next_tick = neu;
        tick_einfuegen(i, tick);
        // At the front there is no newer neighbour, so the tick keeps the `w_next_tick` it came
        // with.
        if (i > 0 && ticks.at(i - 1))
            tick->w_next_tick = ticks.at(i - 1)->w_last_tick;
        return i;
    }
    // Reached when no entry is as old as the new tick; the list was not empty, so `index - 1`
    // below is valid.
    tick_einfuegen(ticks.size(), tick);
    const qsizetype index = ticks.size() - 1;
    if (ticks.at(index - 1))
        tick->w_next_tick = ticks.at(index - 1)->w_last_tick;
    return index;
}

void loesche_tick_ergebnisse(qint64 index)
{
    auto& ticks = Event_auswertung::c_ticks;
    // Negative results of `sortiere_tick_ein` must not be passed on as an index: they would empty
    // every tick.
    if (index < 0) {
        for (const ed_tick_ergebnis_ptr& tick : std::as_const(ticks)) {
            if (tick)
                tick->ergebnisse_loeschen();
        }
        return;
    }
    if (index >= ticks.size())
        throw std::out_of_range("loesche_tick_ergebnisse: index beyond the tick list");
    if (const ed_tick_ergebnis_ptr& tick = ticks.at(index))
        tick->ergebnisse_loeschen();
}

void gespeicherten_tick_einfuegen(qint64 zeit, bool geloescht)
{
    const QDateTime zeitpunkt = tick_zeit_als_utc(zeit);
    // A stored entry that names no instant would open a period nobody can book into.
    if (!zeitpunkt.isValid())
        return;
    ed_tick_ergebnis_ptr tick = tick_zum_zeitpunkt(zeitpunkt);
    tick->flag_tick_not_internet = true;
    // Despite the field's name, -1 marks the tick as deleted; it still takes its place in the
    // list.
    if (geloescht)
        tick->flag_tick_not_deleted = -1;
    // The result is ignored, so an entry whose time is already listed or has a deletion record is
    // dropped silently.
    sortiere_tick_ein(tick, false);
}

QList<qint64> gespeicherte_tick_eintraege()
{
    QList<qint64> eintraege;
    for (const ed_tick_ergebnis_ptr& tick : std::as_const(Event_auswertung::c_ticks)) {
        if (tick)
            eintraege.append(tick->gespeicherte_zeit());
    }
    return eintraege;
}

void tick_liste_anbinden()
{
    namespace dea = Datei_ein_und_ausgabe;
    // The ticks kept in the main data file's "TKS" record.
    dea::einstellung_eintragen(QStringLiteral("TKS"), {.lesen = [](const QString& wert) {
                                                           dea::tick_eintraege_lesen(wert, &gespeicherten_tick_einfuegen);
                                                       },
                                                       .schreiben = [] {
                                                           return dea::tick_eintraege_text(gespeicherte_tick_eintraege());
                                                       }});
}

}
