/*
 * Follows a mission from acceptance to booking: journal events and manual finishes create entries,
 * change them and move them between the active list, the finished list and the list of deleted
 * items. Handlers find a mission by its id, and beende_mission is the one place here that adds to
 * the finished list; it refuses an id already there, so journals read again book nothing twice.
 * Deleted items keep an earlier decision, which wins over a repeated line. Commander, system and
 * station come from state shared with other handlers, so events must be handled in journal order.
 * missionen_anbinden has to run before events can reach the handlers.
 */
#include "bgs/missionen.h"
#include "journal/event_register.h"

#include "bgs/bgs_buchung.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ereignis_zeit.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/system_suche.h"
#include "core/gel_item.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/o_datum.h"
#include "core/aenderungs_meldungen.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "journal/materialien.h"
#include "bgs/suchen_missionen.h"
#include "core/verkaufs_multiplikatoren.h"

#include <QObject>
#include "store/cmdr_saetze.h"
#include "store/datei_ein_und_ausgabe.h"

#include <cmath>
#include <limits>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using Basiczusatzfunktionen::mynthfield;
using Basiczusatzfunktionen::mystringtoint64;

namespace {

// The raw value of `schluessel` in `zeile`: from its first occurrence to its next one.
QString roh(QStringView zeile, QStringView schluessel)
{
    return mynthfield(zeile, schluessel, 2);
}

// `text` up to the first `trenner` (all of it when there is none).
QString schnitt(const QString& text, QStringView trenner)
{
    return mynthfield(text, trenner, 1);
}

using Grund_funktionen::wert_bis;
using Grund_funktionen::wert_bis_getrimmt;

bool enthaelt(const QString& text, QLatin1String wort)
{
    // Case is ignored because the same word is looked for in different spellings, such as
    // "Mission_Salvage" and "salvage".
    return text.contains(wort, Qt::CaseInsensitive);
}

using Basiczusatzfunktionen::gleich;

gel_item_ptr geloeschtes_item(qint64 id)
{
    // A search without a hit gives -1, for which value() returns a null pointer; callers therefore
    // test just the pointer.
    return zvf::cl_gel_items.value(Suchen::checke_auf_geloescht(id, gel_item::k_mission));
}

void aktuellen_cmdr_eintragen(ed_mission& m)
{
    // Name, internal id and FID describe one commander and are copied together, so a mission never
    // gets a mix of two.
    m.e_cmdr = ea::e_aktueller_cmdr;
    m.w_interne_cmdr_id = ea::w_aktuelle_interne_cmdr_id;
    m.m_fid = ea::m_aktuelle_interne_cmdr_fid;
}

// Takes the active mission at `index` out of the list; its row goes with the notices.
ed_mission_ptr aus_aktiven_nehmen(qint64 index)
{
    // Callers pass a search result straight in: a miss arrives as a negative index and ends here
    // with a null pointer, before any notice is sent.
    if (index < 0 || index >= ea::c_aktive_missionen.size())
        return nullptr;
    auto& meldungen = aenderungs_meldungen::missionen();
    // The two notices must enclose the removal: the first goes out while the row still exists, the
    // second once the list is shorter, with the id of the mission that left (0 for an empty
    // entry).
    emit meldungen.aktive_entfernen_beginnt(index);
    ed_mission_ptr m = ea::c_aktive_missionen.takeAt(index);
    emit meldungen.aktive_entfernt(index, m ? m->id : 0);
    return m;
}

// The expiry of an acceptance line: its "Expiry:" time, or one day after the event's time
// `annahme`.
void ablauf_setzen(ed_mission& m, const QString& z, const o_datum_ptr& annahme)
{
    if (enthaelt(z, QLatin1String("Expiry:"))) {
        const QString text = wert_bis_getrimmt(z, u"Expiry:", u", ");
        // A text of 5 characters or fewer is not taken as a time and leaves the expiry unset. The
        // one-day rule below does not step in then, as it is for lines without the key.
        if (text.size() > 5) {
            m.m_ablauf_datum = Grund_funktionen::event_time_in_integer(text);
            m.c_ablauf_datum = Grund_funktionen::erstelle_zeit_objekt(text);
        }
        return;
    }
    if (!annahme || !annahme->isValid())
        return;
    // The interval is a fixed day; before the start-up set-up filled it, a day is still meant.
    const datums_intervall tag =
        zvf::ein_tag_intervall.ist_leer() ? datums_intervall::von_tagen(1) : zvf::ein_tag_intervall;
    // The day is added to the point in time: an acceptance at 18:00 expires at 18:00 on the next
    // day. The number form is taken from the same object, so both fields agree.
    m.c_ablauf_datum = o_datum::erstelle(tag.nach(annahme->zeitpunkt()));
    m.m_ablauf_datum = m.c_ablauf_datum->m_datum_zeit;
}

} // namespace

namespace Suchen {

qint64 Index_zu_erledigter_mission_suchen(qint64 id)
{
    return ea::c_beendete_missionen.erste_mit_zahl(id);
}

qint64 Index_zu_aktiver_mission_suchen(qint64 id)
{
    return Datei_ein_und_ausgabe::Index_zu_unerledigter_mission_suchen(id);
}

qint64 checke_auf_geloescht(qint64 id, qint64 typ)
{
    const auto& items = zvf::cl_gel_items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Id and type must both match, since the list can hold other kinds of items whose ids
        // could coincide. Empty entries are passed over and the first match counts.
        if (items.at(i) && items.at(i)->w_typ == typ && items.at(i)->id == id)
            return i;
    }
    return -1;
}

} // namespace Suchen

namespace Event_auswertung {

// Earlier decisions are checked first, then both mission lists, and only then is a new mission
// built from the line. It joins the active list as the last step, so each early return before that
// leaves the lists as they were, apart from the rebooking of a mission finished by hand.
void event_mission_accepted(const ereignis& e)
{
    const QString& z = e.zeile;
    const qint64 id = mystringtoint64(schnitt(schnitt(roh(z, u"MissionID:"), u" "), u", "));
    const gel_item_ptr item = geloeschtes_item(id);
    if (item && item->w_flag == gel_item::k_verworfen)
        return; // discarded by the user or abandoned in this run: a replay must not bring it back
    if (Suchen::Index_zu_erledigter_mission_suchen(id) >= 0 || Suchen::Index_zu_aktiver_mission_suchen(id) >= 0)
        return;
    if (item) {
        // Finished by hand: book that decision again instead of reopening the mission. An item
        // read back from the data file holds no mission; then there is nothing to finish.
        if (item->mission)
            beende_mission(item->mission);
        return;
    }

    auto m = std::make_shared<ed_mission>();
    m->id = id;
    // The raw line is kept in debug builds alone, as is the completion line later.
    if (zvf::flag_debug_build)
        m->e_accepted = z;
    m->missions_typ = missions_typ_code::mission;
    m->m_start_time = e.zeit;
    m->c_start_zeit = ereignis_zeit_objekt(e);
    // "Faction:" is also the end of the key "TargetFaction:", so this reading relies on the source
    // faction standing first in the line.
    m->quell_fraktion = wert_bis(z, u"Faction:", u", ");
    m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(m->quell_fraktion);
    m->e_missions_name = wert_bis(z, u"LocalisedName:", u", ");
    const QString ziel = wert_bis_getrimmt(z, u"TargetFaction:", u", ");
    if (!ziel.isEmpty()) {
        m->ziel_fraction = ziel;
        m->w_interne_ziel_frkt_id = Suchen::Fraktions_nr_ermitteln(ziel);
    } else if ((enthaelt(z, QLatin1String("Mission_Passenger")) || enthaelt(z, QLatin1String("Mission_Salvage")))
               && enthaelt(z, QLatin1String("DestinationSystem"))) {
        // passenger and salvage missions name a destination but no faction there
    } else if (enthaelt(z, QLatin1String("Altruism"))) {
        // The flag makes the payment a cost: a "Donation:" of 100000 is held as -100000 below, and
        // event_mission_completed uses the flag again for the amount really donated.
        m->flag_spende = true;
    }
    if (enthaelt(z, QLatin1String("DestinationSystem:"))) {
        const QString y = roh(z, u"DestinationSystem:");
        const QLatin1String mehrfach("$MISSIONUTIL_MULTIPLE_FINAL_SEPARATOR");
        // With two destinations the value reads like "A$MISSIONUTIL_MULTIPLE_FINAL_SEPARATOR;B";
        // the text before the separator, "A", is kept.
        m->ziel_system = y.contains(mehrfach, Qt::CaseInsensitive) ? schnitt(y, u"$MISSIONUTIL_MULTIPLE_FINAL_SEPARATOR")
                                                                   : schnitt(y, u", ");
    }
    if (enthaelt(z, QLatin1String("DestinationStation:")))
        m->ziel_station = wert_bis(z, u"DestinationStation:", u", ");
    // Read after the station on purpose of order: when a line names both, the settlement replaces
    // the station.
    if (enthaelt(z, QLatin1String("DestinationSettlement:")))
        m->ziel_station = wert_bis(z, u"DestinationSettlement:", u", ");
    ablauf_setzen(*m, z, m->c_start_zeit);
    // "PassengerCount:" contains "Count:" and must be asked for first, or passengers would be
    // taken for an amount to deliver. They are stored negative, 6 passengers as -6, which is the
    // mark the mission rows go by.
    if (enthaelt(z, QLatin1String("PassengerCount:")))
        m->w_zu_liefernde_menge = Basiczusatzfunktionen::differenz_begrenzt(0, mystringtoint64(wert_bis(z, u"Count:", u", ")));
    else if (enthaelt(z, QLatin1String("Count:")))
        m->w_zu_liefernde_menge = mystringtoint64(wert_bis(z, u"Count:", u", "));
    // The line does not supply the source system here; it is the system the commander is in at
    // this event. The system number and the station below come from the same shared state.
    m->quell_system = e_aktuelles_system;
    // The promised effect is written as plus signs, so the length of the text is its size: "++"
    // gives 2.
    m->w_mission_inf = wert_bis(z, u"Influence:", u",").size();
    m->w_mission_rep = wert_bis(z, u"Reputation:", u",").size();
    m->flag_wing_mission = gleich(wert_bis(z, u"Wing:", u", "), QStringLiteral("true"));
    m->m_bezahlung = m->flag_spende ? -mystringtoint64(wert_bis(z, u"Donation:", u", "))
                                    : mystringtoint64(wert_bis(z, u"Reward:", u", "));
    m->quell_system_nr = m_aktuelles_system_nr;
    m->quell_station = e_aktuelle_station;
    // "LocalisedName:" ends in "Name:" too; the internal type name has to come first in the line
    // for this to find it. Later handlers look for words such as "salvage" in it.
    m->e_mission_typ = wert_bis(z, u"Name:", u" ");
    // For types other than these e_commody stays empty.
    if (enthaelt(m->e_mission_typ, QLatin1String("Collect")) || enthaelt(m->e_mission_typ, QLatin1String("Mining"))
        || enthaelt(m->e_mission_typ, QLatin1String("Altruism")))
        m->e_commody = wert_bis(z, u"Commodity:", u",");
    m->missions_typ = missions_typ_code::mission;
    // This must happen before the stamp below, which copies whatever commander is current at that
    // moment.
    if (e_aktueller_cmdr.trimmed().isEmpty())
        Suchen::cmdr_aus_aktuellen_dateifile_ermitteln();
    aktuellen_cmdr_eintragen(*m);

    // A mission without a display name or a positive id is dropped; it could not be shown sensibly
    // or found again by later events.
    if (m->e_missions_name.isEmpty() || m->id <= 0)
        return;
    const qint64 index = Grund_funktionen::aktive_mission_anhaengen(m);
    neue_events_flag = true;
    if (Grund_funktionen::missions_update_flag)
        Grund_funktionen::stelle_akt_missionen_dar_ab(index, false);
}

std::shared_ptr<ed_mission> completed_mission_ohne_mission_auswerten(const ereignis& e)
{
    const QString& z = e.zeile;
    auto m = std::make_shared<ed_mission>();
    m->quell_fraktion = wert_bis_getrimmt(z, u"Faction:", u",");
    m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(m->quell_fraktion);
    const QString ziel_system = wert_bis_getrimmt(z, u"DestinationSystem:", u",");
    const QString ziel_station = wert_bis_getrimmt(z, u"DestinationStation:", u",");
    // A target faction means that source and destination differ, so the destination fields fill
    // the target side and the source system must be found through the effects.
    const bool mit_ziel_fraktion = enthaelt(z, QLatin1String("TargetFaction:"));
    if (mit_ziel_fraktion) {
        m->ziel_fraction = wert_bis_getrimmt(z, u"TargetFaction:", u",");
        m->ziel_system = ziel_system;
        m->ziel_station = ziel_station;
        // The source system is the one of the source faction's first influence entry.
        const QString effekte = roh(z, u"FactionEffects:");
        // Cutting at the source faction's name leaves the text behind its first mention, up to the
        // next one; the first system address in there belongs to that faction's own entry.
        const QString abschnitt = mynthfield(effekte, m->quell_fraktion, 2);
        m->quell_system_nr = mystringtoint64(wert_bis_getrimmt(abschnitt, u"SystemAddress:", u","));
        const qint64 i = Suchen::Suche_System(QString(), m->quell_system_nr);
        const ed_systeme_ptr s = Grund_funktionen::Systeme.value(i);
        // An unknown system keeps its number in a placeholder name: number 42 gives "n.n.
        // SystemNr.: 42".
        m->quell_system = s ? s->e_name
                            : QStringLiteral("n.n. SystemNr.: ") + Basiczusatzfunktionen::myint64tostring(m->quell_system_nr);
    } else {
        // Without a target faction the mission was handed in where it led to.
        m->quell_system = ziel_system;
        m->quell_station = ziel_station;
        m->quell_system_nr = mystringtoint64(wert_bis_getrimmt(z, u"SystemAddress:", u","));
    }
    m->m_bezahlung = mystringtoint64(wert_bis_getrimmt(z, u"Reward:", u","));
    // Turns an internal name into readable text: "Mission_Delivery_name" becomes "Mission Delivery
    // name".
    m->e_missions_name = wert_bis_getrimmt(z, u"Name:", u",").replace(QLatin1Char('_'), QLatin1Char(' '));
    m->missions_typ = missions_typ_code::mission;
    aktuellen_cmdr_eintragen(*m);
    // The acceptance time is unknown here, so the mission starts at the time of its completion.
    m->m_start_time = e.zeit;
    return m;
}

// The order of the steps matters: the material reward comes before the check for finished
// missions, and the booking comes last, once amount, targets, effects and hand-in time are filled
// in.
void event_mission_completed(const ereignis& e)
{
    const QString& z = e.zeile;
    const qint64 id = mystringtoint64(wert_bis_getrimmt(z, u"MissionID:", u", "));
    const gel_item_ptr item = geloeschtes_item(id);
    if (item && item->flag_do_not_save)
        return; // abandoned earlier in this run
    // The material reward goes into the commander's records, which the commander's rule guards:
    // a mission listed as finished already (a rebuild of the commander data keeps the missions)
    // still brings its reward into records that do not hold it yet.
    if (enthaelt(z, QLatin1String("MaterialsReward:")))
        auswertung_material_belohnung(e);
    if (Suchen::Index_zu_erledigter_mission_suchen(id) >= 0)
        return;
    // Taking the mission out before booking keeps it from standing in both lists. A null pointer
    // means that it was not active, and a substitute is built from the line.
    ed_mission_ptr r = aus_aktiven_nehmen(Suchen::Index_zu_aktiver_mission_suchen(id));
    if (!r) {
        r = completed_mission_ohne_mission_auswerten(e);
        // Without the id beende_mission could not recognise the mission when the same line is read
        // again.
        r->id = id;
    }
    if (zvf::flag_debug_build && r->missions_typ == missions_typ_code::mission)
        r->e_completed = z;
    // The amounts are read as whole numbers, never through a double; a donation counts against.
    r->m_bezahlung = r->flag_spende
        ? Basiczusatzfunktionen::differenz_begrenzt(0, Basiczusatzfunktionen::betrag_begrenzt(wert_bis(z, u"Donated:", u",")))
        : Basiczusatzfunktionen::betrag_begrenzt(wert_bis(z, u"Reward:", u","));
    // Salvage missions lose their target here, so just the source side remains. A mission built
    // from the completion line has an empty type and keeps its target.
    if (enthaelt(r->e_mission_typ, QLatin1String("salvage"))) {
        r->ziel_station.clear();
        r->ziel_system.clear();
        r->ziel_fraction.clear();
        r->ziel_system_nr = -1;
        r->w_interne_ziel_frkt_id = -1;
    }
    Auswertung_fraktionen_effekt(*r, z);
    r->m_abgabe_zeit = e.zeit;
    r->c_abgabe_zeit = ereignis_zeit_objekt(e);
    beende_mission(r);
}

// All ways of finishing end here. A decision kept in a deleted item is applied first, then the
// mission goes into the list with its notices, and the BGS booking follows with the final values.
void beende_mission(const std::shared_ptr<ed_mission>& mission)
{
    if (!mission)
        return;
    if (Suchen::Index_zu_erledigter_mission_suchen(mission->id) >= 0)
        return;
    const gel_item_ptr item = geloeschtes_item(mission->id);
    // An item marked flag_do_not_save comes from event_mission_abandoned and passes this check, so
    // that a failure reported after the abandonment can still be booked.
    if (item && item->w_flag == gel_item::k_verworfen && !item->flag_do_not_save)
        return; // the user discarded it
    ed_mission_ptr r = mission;
    if (item) {
        if (item->mission) {
            // The mission kept in the item carries the values of the manual finish and replaces
            // the one passed in, whose values are dropped.
            r = item->mission;
        } else if (item->w_flag < 0) {
            // failed by hand before the last save; values already negative stay as they are
            if (r->w_mission_inf > 0) {
                // A promised 2 becomes -2, and the source side gets the same -2. A second run
                // finds a negative value and does not turn it back to plus.
                r->w_mission_inf = -r->w_mission_inf;
                r->w_quell_system_inf = r->w_mission_inf;
            }
            if (r->w_mission_rep > 0) {
                r->w_mission_rep = -r->w_mission_rep;
                r->w_quell_system_rep = r->w_mission_rep;
            }
            // A failure counts against the source faction; the target side gets no effect.
            r->w_ziel_system_inf = 0;
            r->w_ziel_system_rep = 0;
            // Booked where the user finished it; a record of an older version knows only the
            // expiry.
            r->m_abgabe_zeit = item->m_abgabe_zeit > 0 ? item->m_abgabe_zeit : item->m_datum;
        }
        r->tick_flag = false;
    }
    neue_events_flag = true;
    // Either a name or an internal id is enough to leave the commander alone; a mission with
    // neither gets the one found for the current journal file.
    if (r->e_cmdr.trimmed().isEmpty() && r->w_interne_cmdr_id < 0) {
        Suchen::cmdr_aus_aktuellen_dateifile_ermitteln();
        aktuellen_cmdr_eintragen(*r);
    }
    auto& meldungen = aenderungs_meldungen::missionen();
    // The size before the append is the index of the new row, which both notices and the display
    // need.
    const qint64 index = c_beendete_missionen.size();
    emit meldungen.beendete_einfuegen_beginnt(index);
    c_beendete_missionen.append(r);
    emit meldungen.beendete_eingefuegt(index);
    if (Grund_funktionen::missions_update_flag)
        Grund_funktionen::stelle_beendete_missionen_dar_ab(index);
    // Comes after the list entry and depends on its own switch: with the switch off the mission is
    // listed but not booked.
    if (zvf::bgs_aufdatieren_flag)
        bgs_mission_auswertung(r, -1);
}

void event_mission_redirected(const ereignis& e)
{
    const QString& z = e.zeile;
    const qint64 id = mystringtoint64(wert_bis_getrimmt(z, u"MissionID:", u","));
    // Any deleted item for this id stops the change, whatever its flag, so a redirect cannot alter
    // a mission already decided on.
    if (Suchen::checke_auf_geloescht(id, gel_item::k_mission) >= 0)
        return;
    if (Suchen::Index_zu_erledigter_mission_suchen(id) >= 0)
        return;
    // A miss gives -1 and so a null pointer, which ends the handler; a redirect creates no
    // mission.
    const ed_mission_ptr m = c_aktive_missionen.value(Suchen::Index_zu_aktiver_mission_suchen(id));
    if (!m)
        return;
    neue_events_flag = true;
    const QString station = wert_bis_getrimmt(z, u"NewDestinationStation:", u",");
    const QString system = wert_bis(z, u"NewDestinationSystem:", u",");
    if (enthaelt(m->e_mission_typ, QLatin1String("salvage"))) {
        // back where it was taken: no target of its own
        m->ziel_station = gleich(station, m->quell_station) ? QString() : station;
        m->ziel_system = gleich(system, m->quell_system) ? QString() : system;
        return;
    }
    // A mission without a target is handed in at its source, so there the new destination replaces
    // the source fields. Station and system decide this each for itself, and an empty new station
    // does not wipe out the source station.
    if (!m->ziel_station.isEmpty())
        m->ziel_station = station;
    else if (!station.isEmpty())
        m->quell_station = station;
    if (!m->ziel_system.isEmpty())
        m->ziel_system = system;
    else
        m->quell_system = system;
}

// Turns the mission into a failure with negative effects and no payment, books it, and then
// removes what stood for it: the active entry or the item of an abandonment.
void event_mission_failed(const ereignis& ev)
{
    const QString& z = ev.zeile;
    const qint64 id = mystringtoint64(wert_bis_getrimmt(z, u"MissionID:", u"}"));
    if (Suchen::Index_zu_erledigter_mission_suchen(id) >= 0)
        return;
    const qint64 p = Suchen::Index_zu_aktiver_mission_suchen(id);
    ed_mission_ptr r = c_aktive_missionen.value(p);
    qint64 e = -1;
    if (!r) {
        // An abandoned mission has left the active list, but its item still holds it, so the
        // failure can be booked from there.
        e = Suchen::checke_auf_geloescht(id, gel_item::k_mission);
        if (const gel_item_ptr item = zvf::cl_gel_items.value(e))
            r = item->mission;
    }
    neue_events_flag = true;
    if (!r)
        return;
    r->m_abgabe_zeit = ev.zeit;
    r->c_abgabe_zeit = ereignis_zeit_objekt(ev);
    r->flag_erfolgreich = false;
    // The source side gets the promised effect with its sign turned: 3 promised counts as -3. The
    // promise itself stays positive here, unlike in a manual failure.
    r->w_quell_system_inf = -r->w_mission_inf;
    r->w_quell_system_rep = -r->w_mission_rep;
    r->m_bezahlung = 0;
    // The check keeps the prefix from being put in front twice.
    if (!enthaelt(r->e_missions_name, QLatin1String("FAILED MISSION")))
        r->e_missions_name = QStringLiteral("FAILED MISSION - ") + r->e_missions_name;
    beende_mission(r);
    if (p >= 0) {
        // the finishing may not have moved the list, but look again rather than trust `p`
        aus_aktiven_nehmen(Suchen::Index_zu_aktiver_mission_suchen(id));
    } else if (e >= 0 && e < zvf::cl_gel_items.size() && zvf::cl_gel_items.at(e)
               && zvf::cl_gel_items.at(e)->flag_do_not_save) {
        // The item has done its work: the finished list now holds the id, and that alone stops a
        // repeated acceptance line. Items without flag_do_not_save stay. The index is tested again
        // because the booking ran in between.
        zvf::cl_gel_items.removeAt(e);
    }
}

// The mission is not booked here but kept in a deleted item, where a following failure event can
// find it. For a mission that is not active no item is made.
void event_mission_abandoned(const ereignis& e)
{
    const QString& z = e.zeile;
    const qint64 id = mystringtoint64(wert_bis_getrimmt(z, u"MissionID:", u"}"));
    if (const ed_mission_ptr m = c_aktive_missionen.value(Suchen::Index_zu_aktiver_mission_suchen(id))) {
        auto item = std::make_shared<gel_item>();
        item->id = id;
        item->w_typ = gel_item::k_mission;
        item->w_flag = gel_item::k_verworfen;
        item->mission = m;
        item->m_datum = e.zeit;
        // Marks the item as belonging to this run; event_mission_completed ignores the mission by
        // this flag, and event_mission_failed removes the item by it.
        item->flag_do_not_save = true;
        zvf::cl_gel_items.append(item);
    }
    // Must come after the item was made, since the mission is looked up in the active list for it.
    Grund_funktionen::aktive_mission_loeschen(id);
    neue_events_flag = true;
}

void event_CargoDepot(const ereignis& e)
{
    const QString& z = e.zeile;
    // Other update types, such as collecting, do not change the delivered amount.
    if (!enthaelt(z, QLatin1String("UpdateType:Deliver")) && !enthaelt(z, QLatin1String("UpdateType:WingUpdate")))
        return;
    const qint64 id = mystringtoint64(wert_bis(z, u"MissionID:", u","));
    const qint64 index = Suchen::Index_zu_aktiver_mission_suchen(id);
    if (const ed_mission_ptr m = c_aktive_missionen.value(index)) {
        // The line gives the total so far, so it is assigned and not added: reading the line twice
        // leaves the same number.
        m->w_gelieferte_menge = mystringtoint64(wert_bis(z, u"ItemsDelivered:", u","));
        emit aenderungs_meldungen::missionen().aktive_zeile_geaendert(index);
    }
    // The row notice above goes out for every delivery found, this display update just for live
    // events.
    if (e.live)
        Grund_funktionen::stelle_akt_missionen_dar_ab(-1, true);
}

// Finishes an active mission by the user's decision, without a journal line to read effects from.
// The mission is booked at once and also kept in a deleted item, so that the decision outlasts a
// new reading of the journals.
void event_manuell_mission_beenden(qint64 mission_id, bool erfolg)
{
    const o_datum_ptr jetzt = o_datum::erstelle(Uhr::jetzt_utc());
    const ed_mission_ptr m = aus_aktiven_nehmen(Suchen::Index_zu_aktiver_mission_suchen(mission_id));
    if (!m)
        return;
    qint64 flag = gel_item::k_erfolg;
    if (erfolg) {
        // The effect is assumed to be as promised: 2 promised counts as 2 for the source and, when
        // a target faction is named, as 2 for the target.
        m->w_quell_system_inf = m->w_mission_inf;
        m->w_quell_system_rep = m->w_mission_rep;
        if (!m->ziel_fraction.isEmpty()) {
            m->w_ziel_system_inf = m->w_mission_inf;
            m->w_ziel_system_rep = m->w_mission_rep;
        }
    } else {
        m->w_quell_system_inf = -m->w_mission_inf;
        m->w_quell_system_rep = -m->w_mission_rep;
        // The promise is made negative as well; beende_mission treats values below zero as already
        // turned and leaves them so.
        m->w_mission_inf = m->w_quell_system_inf;
        m->w_mission_rep = m->w_quell_system_rep;
        m->m_bezahlung = 0;
        m->e_missions_name = QStringLiteral("FAILED MISSION - ") + m->e_missions_name;
        flag = gel_item::k_fehlschlag;
    }
    // The hand-in cannot lie after the expiry: with an expiry at 10:00 and a finish at 12:00 the
    // mission counts for 10:00, with an expiry at 14:00 for 12:00.
    if (m->m_ablauf_datum < jetzt->m_datum_zeit) {
        m->m_abgabe_zeit = m->m_ablauf_datum;
        m->c_abgabe_zeit = m->c_ablauf_datum;
    } else {
        m->m_abgabe_zeit = jetzt->m_datum_zeit;
        m->c_abgabe_zeit = jetzt;
    }
    auto item = std::make_shared<gel_item>();
    item->id = mission_id;
    item->m_datum = m->m_ablauf_datum;
    item->m_abgabe_zeit = m->m_abgabe_zeit;
    item->mission = m;
    item->w_typ = gel_item::k_mission;
    item->w_flag = flag;
    const bool vorher = Grund_funktionen::missions_update_flag;
    // Makes beende_mission show the new row whatever the switch was; the former value is put back
    // at the end.
    Grund_funktionen::missions_update_flag = true;
    beende_mission(m);
    Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(-1, false);
    m->tick_flag = false;
    // From now on a repeated acceptance line meets this item: event_mission_accepted does not
    // reopen the mission, and if the finished list no longer holds it, it books the kept one
    // again.
    zvf::cl_gel_items.append(item);
    Grund_funktionen::missions_update_flag = vorher;
}

void auswertung_material_belohnung(const ereignis& e)
{
    const ed_cmdr_ptr cmdr = cl_cmdrs.value(w_aktueller_cmdr_index);
    // The commander's stamp tells whether this event is already in the records; without the check
    // a second reading would add the reward twice.
    if (w_aktueller_cmdr_index < 0 || !cmdr || Cmdr_stempel::schon_ausgewertet(*cmdr, e))
        return;
    // The reward list ends at its closing bracket; what follows in the line must not be counted as
    // material.
    QString r = schnitt(roh(e.zeile, u"MaterialsReward:"), u"]");
    r.remove(QStringLiteral("$MICRORESOURCE_CATEGORY_"), Qt::CaseInsensitive);
    r.replace(QStringLiteral(";,"), QStringLiteral(","));
    r.remove(QLatin1Char('['));
    const QString schluessel = QStringLiteral("Category_Localised:");
    // Every pass removes one pair, so the loop ends. "Category:Manufactured, Category_Localised:X,
    // Count:5" becomes "Category:Manufactured,  Count:5", and the replacement after the loop
    // closes the double space.
    for (qsizetype p = r.indexOf(schluessel, 0, Qt::CaseInsensitive); p >= 0;
         p = r.indexOf(schluessel, 0, Qt::CaseInsensitive)) {
        // key, value and the comma after it; without a comma the rest of the list is that value
        const qsizetype komma = r.indexOf(QLatin1Char(','), p + schluessel.size());
        r.remove(p, komma < 0 ? r.size() - p : komma + 1 - p);
    }
    r.replace(QStringLiteral("  "), QStringLiteral(" "));
    // One ship category anywhere sends the whole reward to the ship materials, otherwise it goes
    // to the ship locker. The comma belongs to the search, so that a longer word beginning with
    // "Raw" does not match.
    const bool schiff = enthaelt(r, QLatin1String("Raw,")) || enthaelt(r, QLatin1String("Manufactured,"))
        || enthaelt(r, QLatin1String("Encoded,"));
    // A reference, so the assignment below changes the commander's own record.
    QString& schnappschuss = schiff ? cmdr->e_materials : cmdr->e_shiplocker;
    schnappschuss = Grund_funktionen::material_anzahl_veraendern(
        ereignis{e.zeile, QStringLiteral("MissionCompleted"), e.zeit, e.live, e.datei, e.zeilen_index}, r, schnappschuss);
    // Set after the record was changed, so that the stamp never stands for a reward that is not in
    // it yet.
    Cmdr_stempel::setzen(*cmdr, e);
}

} // namespace Event_auswertung

namespace Grund_funktionen {

void aktive_mission_loeschen(qint64 mission_id)
{
    // An id that is not active does nothing, as the search then gives no valid index.
    aus_aktiven_nehmen(Suchen::Index_zu_aktiver_mission_suchen(mission_id));
}

qint64 aktive_mission_anhaengen(const std::shared_ptr<ed_mission>& mission)
{
    auto& meldungen = aenderungs_meldungen::missionen();
    // The size before the append is the new row's index; callers get it back to show that row.
    const qint64 index = ea::c_aktive_missionen.size();
    emit meldungen.aktive_einfuegen_beginnt(index);
    ea::c_aktive_missionen.append(mission);
    emit meldungen.aktive_eingefuegt(index);
    return index;
}

void abgelaufene_missionen_bereinigen()
{
    // Runs from the end because a removal moves the later entries forward: with 1 and 2 expired,
    // removing 1 first would put the old 2 at index 1, and a forward loop would step over it.
    for (qsizetype i = ea::c_aktive_missionen.size() - 1; i >= 0; --i) {
        const ed_mission_ptr& m = ea::c_aktive_missionen.at(i);
        if (m && m->m_ablauf_datum < zvf::w_datumzeit_vor_sieben_tagen)
            aus_aktiven_nehmen(i);
    }
}

// Connects this code with the rest of the program: handlers by journal event name, then the
// notices, the stored setting and the loading step.
void missionen_anbinden()
{
    namespace ea = Event_auswertung;
    namespace am = aenderungs_meldungen;
    ea::registriere_handler(u"CargoDepot", &ea::event_CargoDepot);
    ea::registriere_handler(u"MissionAbandoned", &ea::event_mission_abandoned);
    ea::registriere_handler(u"MissionAccepted", &ea::event_mission_accepted);
    ea::registriere_handler(u"MissionCompleted", &ea::event_mission_completed);
    ea::registriere_handler(u"MissionFailed", &ea::event_mission_failed);
    ea::registriere_handler(u"MissionRedirected", &ea::event_mission_redirected);
    QObject* verdrahtung = &am::verdrahtung();
    // The direct connection runs the booking inside the emit, so the sender finds the mission
    // booked when the emit returns.
    QObject::connect(&am::missionen(), &missions_meldungen::mission_zu_buchen, verdrahtung,
                     [](const ed_mission_ptr& m) { ea::beende_mission(m); }, Qt::DirectConnection);
    QObject::connect(&am::journal(), &journal_meldungen::live_missionen_geaendert, verdrahtung,
                     [] { abgelaufene_missionen_bereinigen(); }, Qt::DirectConnection);
    QObject::connect(&am::journal(), &journal_meldungen::markt_datei_gelesen, verdrahtung,
                     [] { Suchen::ermittele_ob_benoetigte_commodies_vorhanden(); }, Qt::DirectConnection);
    namespace dea = Datei_ein_und_ausgabe;
    // The sale multipliers of the "MPL" record; the vouchers shown anew once the data are loaded.
    dea::einstellung_eintragen(QStringLiteral("MPL"), {.lesen = &verkauf_mtpl_indexe_erstellen, .schreiben = [] {
                                                           return zentrale_variablen_festlegungen::e_verk_multipl.join(
                                                               QLatin1Char('\t'));
                                                       }});
    dea::lade_schritt_eintragen(dea::lade_moment::daten_geladen, &datiere_kgb_cB_uc_auf);
}

} // namespace Grund_funktionen
