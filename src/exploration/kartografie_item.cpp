/*
 * Resolves the system and body ids of a journal line to records in the current commander's
 * cartographic data. An event asks gemerktes_item for the remembered item first; item_neu_suchen
 * is the slower way, which searches by name and overwrites the two shared positions. With the item
 * in hand, body_mit_satz or body_liste_verlaengern provide the body's slot, for which
 * body_id_aus_wert has bounded the id. Names come last: body_nach_anflug_benennen fills one in
 * from the body the journal last named. Missing commanders, unusable ids and failed lookups throw,
 * while a stale remembered position only yields nullptr.
 */
#include "exploration/kartografie_item.h"

#include "core/basiczusatzfunktionen.h"
#include "core/event_auswertung_zustand.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/system_suche.h"
#include "exploration/erkundungs_events.h"
#include "journal/event_auswertung.h"
#include "journal/ucc_suche.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Event_auswertung {

std::shared_ptr<ed_cmdr> cmdr_pflicht()
{
    const auto cmdr = aktueller_cmdr();
    if (!cmdr)
        throw std::out_of_range("kein aktueller Kommandant");
    return cmdr;
}

ed_item_kgb_cb_uc_ptr gemerktes_item(qint64 adresse)
{
    const auto cmdr = cmdr_pflicht();
    if (w_akt_ucc_index < 0 || w_akt_ucc_item_index < 0)
        return nullptr;
    // Looked at where they stand: this runs for every scan.
    const auto& gruppen = std::as_const(cmdr->cl_items_kgb_etc);
    // The positions can outlive the lists they were taken from, so both are checked against the
    // present sizes before at() is called.
    if (w_akt_ucc_index >= gruppen.size())
        return nullptr;
    const auto& gruppe = gruppen.at(w_akt_ucc_index);
    if (!gruppe || !Basiczusatzfunktionen::gleich(gruppe->e_typ, ed_kgb_cb_uc::k_kartographie))
        return nullptr;
    const auto& items = std::as_const(gruppe->cl_items);
    if (w_akt_ucc_item_index >= items.size())
        return nullptr;
    const auto& item = items.at(w_akt_ucc_item_index);
    // A system with a negative address counts as unidentified and is refused even when the caller
    // asks for no particular address.
    if (!item || !item->cl_system || item->cl_system->m_system_id < 0)
        return nullptr;
    // With -1, the result of zeilen_adresse for a line without an address, this comparison is
    // skipped and the remembered system is accepted whichever it is.
    if (adresse >= 0 && item->cl_system->m_system_id != adresse)
        return nullptr;
    return item;
}

ed_item_kgb_cb_uc_ptr item_neu_suchen(const QString& name, qint64 adresse, qint64 zeit)
{
    // Without the system's name (no arrival read yet in this file) the register may know it by
    // its address; an item without a name is never made.
    QString system_name = name;
    if (system_name.trimmed().isEmpty() && adresse > 0) {
        const auto eintrag = Grund_funktionen::Systeme.value(Suchen::Suche_System(QString(), adresse));
        // The entry must carry the very address asked for, and the placeholder name "n.n." counts
        // as no name; otherwise the name stays blank.
        if (eintrag && eintrag->m_system_id == adresse && !Basiczusatzfunktionen::gleich(eintrag->e_name, u"n.n."))
            system_name = eintrag->e_name;
    }
    // Cleared first so that a search that finds nothing cannot leave the old group index paired
    // with a new item index.
    w_akt_ucc_index = -1;
    w_akt_ucc_item_index = Suchen::suche_sternsystem_in_ucc_daten(system_name, w_aktueller_cmdr_index, -1, w_akt_ucc_index,
                                                                  true, zeit, adresse);
    const auto cmdr = cmdr_pflicht();
    // value() gives a null pointer for an index outside the list, so a failed search ends in the
    // errors below instead of an invalid access.
    const auto gruppe = cmdr->cl_items_kgb_etc.value(w_akt_ucc_index);
    const auto item = gruppe ? gruppe->cl_items.value(w_akt_ucc_item_index) : nullptr;
    if (!item && system_name.trimmed().isEmpty())
        throw std::runtime_error(QStringLiteral("System %1 ohne Namen: keine Kartografiedaten angelegt")
                                     .arg(adresse)
                                     .toStdString());
    if (!item || !item->cl_system)
        throw std::out_of_range("Kartografiedaten des Systems nicht gefunden");
    item->cl_system->m_system_id = adresse;
    return item;
}

qint64 zeilen_adresse(QStringView zeile)
{
    if (Basiczusatzfunktionen::finde(zeile, u"SystemAddress:") < 0)
        return -1;
    return adresse_aus_wert(true, Basiczusatzfunktionen::wert_ansicht(zeile, u"SystemAddress:", u","));
}

qint64 adresse_aus_wert(bool da, QStringView wert)
{
    if (!da)
        return -1;
    return Basiczusatzfunktionen::mystringtoint64(Grund_funktionen::getrimmter_wert(wert));
}

qint64 body_id_der_zeile(QStringView zeile, QStringView schluessel)
{
    return body_id_aus_wert(Basiczusatzfunktionen::wert_ansicht(zeile, schluessel, u","));
}

qint64 body_id_aus_wert(QStringView wert)
{
    const QString text = Grund_funktionen::getrimmter_wert(wert);
    const qint64 id = Basiczusatzfunktionen::ganzzahl_aus(Basiczusatzfunktionen::journal_dezimal(text, 0.0), 0);
    // The id becomes a list index, and body_liste_verlaengern resizes to id + 1, so this bound
    // also limits how far one line can grow the list.
    if (id < 0 || id > k_max_body_id)
        throw std::out_of_range(QStringLiteral("BodyID %1 liegt außerhalb von 0 bis %2")
                                    .arg(id)
                                    .arg(k_max_body_id)
                                    .toStdString());
    return id;
}

QString name_nach_system(const QString& body_name, const QString& system_name)
{
    if (system_name.isEmpty())
        return {};
    const qsizetype p = body_name.indexOf(system_name);
    if (p < 0)
        return {};
    const qsizetype ab = p + system_name.size();
    // A second occurrence of the system's name ends the result. For system "Sol", "Sol 3" gives "
    // 3"; without a second occurrence the length -1 makes mid() take the whole rest.
    const qsizetype weiter = body_name.indexOf(system_name, ab);
    return body_name.mid(ab, weiter < 0 ? -1 : weiter - ab);
}

bool body_liste_verlaengern(ed_systeme& system, qint64 body_id, const QString& name, bool alle_benennen)
{
    // Ids count from 0: a list of 3 holds ids 0 to 2, so id 2 returns here with its record
    // untouched, while id 5 grows the list to 6.
    if (system.bodies.size() - 1 >= body_id)
        return false;
    // The count of the system's bodies grows with a body beyond it and never shrinks: the
    // discovery scan's count stands, whatever order a replay meets the scans in.
    system.w_total_body_count = std::max(system.w_total_body_count, body_id);
    system.bodies.resize(body_id + 1);
    for (auto& b : system.bodies) {
        if (!b) {
            b = std::make_shared<ed_body>();
            if (alle_benennen)
                b->e_name = name;
        }
    }
    ed_body& body = *system.bodies[body_id];
    body.e_name = name;
    // Only this record receives the id. The other new slots do not, even when they share the name,
    // and body_nach_anflug_benennen relies on that to tell them apart.
    body.w_body_id = body_id;
    body.d_masse = k_platzhalter_masse;
    return true;
}

const QString& region_der_vorhersage() { return e_akt_gal_reg_nr; }

ed_body_ptr body_mit_satz(ed_systeme& system, qint64 body_id)
{
    body_liste_verlaengern(system, body_id, QString(), false);
    auto& slot = system.bodies[body_id];
    // A list that was already long enough is not filled by the call above, so its slot may still
    // be empty. The slot is a reference, so the new record stays in the system's list.
    if (!slot)
        slot = std::make_shared<ed_body>();
    return slot;
}

QString angeflogener_name(qint64 adresse, qint64 body_id)
{
    const journal_koerper& angeflogen = c_journal_koerper;
    if (body_id < 0 || angeflogen.body_id != body_id || angeflogen.name.isEmpty())
        return {};
    // The addresses are compared only when both are known, meaning above 0; otherwise the matching
    // body id alone decides.
    if (adresse > 0 && angeflogen.system_nr > 0 && angeflogen.system_nr != adresse)
        return {};
    return angeflogen.name;
}

void body_nach_anflug_benennen(const ed_systeme& system, qint64 adresse, qint64 body_id, ed_body& body)
{
    // Only the body's own record names it: the slots a list grew by carry another body's name.
    if (body.w_body_id == body_id && !body.e_name.trimmed().isEmpty())
        return;
    const QString voll = angeflogener_name(adresse, body_id);
    if (voll.isEmpty())
        return;
    const QString kurz = name_nach_system(voll, system.e_name).trimmed();
    // The full name is kept when nothing follows the system's name or the body name does not
    // contain it. For system "Sol", "Sol 3" is stored as "3".
    body.e_name = kurz.isEmpty() ? voll : kurz;
}

}
