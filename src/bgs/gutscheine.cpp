// The voucher book: recording bounty, bond and codex vouchers, and the Bounty and CodexEntry
// handlers. The hand-in is in gutscheine_abgabe.cpp, the combat bonds in kampfzonen.cpp.

#include "bgs/gutscheine.h"
#include "journal/event_register.h"

#include "bgs/kampfzonen.h"
#include "bgs/suchen_missionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/fraktions_tabelle.h"
#include "core/gel_item.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/ucc_suche.h"

#include <QObject>

#include <array>

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::gleich;
using Basiczusatzfunktionen::mynthfield;

namespace {

qint64 zeit_von(const ed_item_kgb_cb_uc_ptr& item) { return item ? item->m_time : 0; }

// The item into a found group, by the rules told in the header.
bool in_gruppe_eintragen(ed_kgb_cb_uc& gruppe, const ed_item_kgb_cb_uc_ptr& item)
{
    const qint64 zeit = item->m_time;
    if (gruppe.m_letztes_abgabe_datum >= zeit)
        return false;
    auto& items = gruppe.cl_items;
    qsizetype p = 0;
    while (p < items.size() && zeit_von(items.at(p)) < zeit)
        ++p;
    // Items of the same second stand in line order; the line read again is among them.
    for (; p < items.size() && zeit_von(items.at(p)) == zeit; ++p) {
        const qint64 zeile = items.at(p) ? items.at(p)->w_zeile : -1;
        if (zeile < 0 || item->w_zeile < 0 || zeile == item->w_zeile)
            return false;
        if (zeile > item->w_zeile)
            break;
    }
    items.insert(p, item);
    gruppe.m_ges_summe = Basiczusatzfunktionen::summe_begrenzt(gruppe.m_ges_summe, item->m_wert);
    return true;
}

void neue_gruppe(QList<ed_kgb_cb_uc_ptr>& buch, const QString& typ, qint64 fraktion, const ed_item_kgb_cb_uc_ptr& item)
{
    auto gruppe = std::make_shared<ed_kgb_cb_uc>();
    gruppe->e_typ = typ;
    gruppe->e_typ_kurz = typ;
    gruppe->w_fraktion_id = fraktion;
    // One below the creating event, so that it and every later event pass the hand-in test.
    gruppe->m_letztes_abgabe_datum = item->m_time - 1;
    gruppe->m_ges_summe = item->m_wert;
    gruppe->cl_items.append(item);
    buch.append(gruppe);
}

}

namespace Grund_funktionen {

bool gutschein_eintragen(QList<ed_kgb_cb_uc_ptr>& buch, const QString& typ, qint64 fraktion,
                         const ed_item_kgb_cb_uc_ptr& item)
{
    if (!item || gutschein_entfernt(typ, fraktion, *item))
        return false;
    for (const auto& gruppe : std::as_const(buch)) {
        if (gruppe && gleich(gruppe->e_typ, typ) && gruppe->w_fraktion_id == fraktion)
            return in_gruppe_eintragen(*gruppe, item);
    }
    if (fraktion < 0 || typ.trimmed().isEmpty())
        return false;
    neue_gruppe(buch, typ, fraktion, item);
    return true;
}

qint64 gutschein_betrag(const QString& text)
{
    return Basiczusatzfunktionen::betrag_begrenzt(text);
}

void gutschein_gruppe_leeren(ed_kgb_cb_uc& gruppe, qint64 zeit)
{
    gruppe.m_ges_summe = 0;
    gruppe.cl_items.clear();
    gruppe.m_letztes_abgabe_datum = zeit;
}

void gutschein_als_entfernt_merken(const ed_kgb_cb_uc& gruppe, const ed_item_kgb_cb_uc& item)
{
    auto eintrag = std::make_shared<gel_item>();
    eintrag->w_typ = gel_item::k_gutschein;
    eintrag->m_datum = item.m_time;
    eintrag->id = item.m_time;
    eintrag->e_typ = gruppe.e_typ;
    eintrag->w_fraktion_id = gruppe.w_fraktion_id;
    eintrag->w_zeile = item.w_zeile;
    zvf::cl_gel_items.append(eintrag);
}

void gutschein_item_entfernen(ed_kgb_cb_uc& gruppe, qsizetype i)
{
    const ed_item_kgb_cb_uc& item = *gruppe.cl_items.at(i);
    gruppe.m_ges_summe = Basiczusatzfunktionen::differenz_begrenzt(gruppe.m_ges_summe, item.m_wert);
    // Replaying the journals would add the item again: its hand-in time lies before it.
    gutschein_als_entfernt_merken(gruppe, item);
    gruppe.cl_items.removeAt(i);
}

bool gutschein_entfernt(const QString& typ, qint64 fraktion, const ed_item_kgb_cb_uc& item)
{
    for (const gel_item_ptr& e : std::as_const(zvf::cl_gel_items)) {
        if (!e || e->w_typ != gel_item::k_gutschein || e->m_datum != item.m_time || e->w_fraktion_id != fraktion
            || !gleich(e->e_typ, typ))
            continue;
        if (e->w_zeile < 0 || item.w_zeile < 0 || e->w_zeile == item.w_zeile)
            return true;
    }
    return false;
}

void gutscheine_anbinden()
{
    namespace ea = Event_auswertung;
    ea::registriere_handler(u"FactionKillBond", &ea::event_factionKillBound);
    ea::registriere_handler(u"Bounty", &ea::event_bounty);
    ea::registriere_handler(u"RedeemVoucher", &ea::event_redeem_voucher);
    // After the dispatcher's own branch, which takes the entry's region.
    ea::registriere_handler(u"CodexEntry", [](const ereignis& e) {
        if (Basiczusatzfunktionen::finde(e.zeile, u"VoucherAmount") >= 0)
            ea::event_CdexEntry(e);
    });
    // The dispatcher's own branch sends this without handing the event over: the zone ends at
    // the event the dispatcher is evaluating.
    QObject::connect(&aenderungs_meldungen::journal(), &journal_meldungen::kampfzone_verlassen,
                     &aenderungs_meldungen::verdrahtung(),
                     [] {
                         ea::event_beende_kampfzone({ea::aktuelles_event(), QString(), ea::m_aktuelle_event_zeit,
                                                     ea::flag_akt_event_zeit_ist_jetzt, QString(), ea::w_aktuelle_zeile});
                     },
                     Qt::DirectConnection);
}

}

namespace Event_auswertung {

void event_bounty(const ereignis& e)
{
    const auto cmdr = aktueller_cmdr();
    if (!cmdr)
        return;
    const QString& z = e.zeile;
    const QString typ = Grund_funktionen::Bounty_etc_zu_three_ltr(e.name);
    // The outer field of a field is taken from a view of the inner one: its separator is one
    // character, so the line ends the inner copy would have dropped change no field boundary, and
    // the outer copy drops them as well.
    using Basiczusatzfunktionen::feld_ansicht;
    const QString liste = mynthfield(feld_ansicht(z, u"Rewards:", 2), "]", 1);
    QStringList eintraege = liste.split(QStringLiteral("Faction:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    eintraege.removeFirst(); // the text before the first faction
    const QString ziel = mynthfield(feld_ansicht(z, u"Target:", 2), ",", 1).trimmed();
    for (const QString& eintrag : std::as_const(eintraege)) {
        auto item = std::make_shared<ed_item_kgb_cb_uc>();
        item->m_time = e.zeit;
        item->w_zeile = e.zeilen_index;
        item->m_wert = Grund_funktionen::gutschein_betrag(mynthfield(feld_ansicht(eintrag, u"Reward:", 2), "}", 1));
        item->e_body = ziel;
        const qint64 fraktion = Suchen::Fraktions_nr_ermitteln(mynthfield(eintrag, ",", 1).trimmed());
        Grund_funktionen::gutschein_eintragen(cmdr->cl_items_kgb_etc, typ, fraktion, item);
    }
    Grund_funktionen::datiere_kgb_cB_uc_auf();
}

namespace {

// The positions of a codex voucher's description, in their order.
enum codex_stelle { c_region, c_name, c_system, c_unterkategorie, c_kategorie, c_body, c_lat, c_long, c_neu, c_anzahl };

// A biological entry ties the current system's entry of the unsold cartographic data to the
// system's address; it is looked up again only when the held indexes no longer reach one.
void bio_eintrag_verknuepfen(const ed_cmdr& cmdr)
{
    const auto gruppe = cmdr.cl_items_kgb_etc.value(w_akt_ucc_index);
    const auto item = (gruppe && gleich(gruppe->e_typ, ed_kgb_cb_uc::k_kartographie))
        ? gruppe->cl_items.value(w_akt_ucc_item_index)
        : nullptr;
    const bool gueltig = w_akt_ucc_index >= 0 && w_akt_ucc_item_index >= 0 && item && item->cl_system
        && item->cl_system->m_system_id >= 0;
    if (gueltig)
        return;
    w_akt_ucc_index = -1;
    w_akt_ucc_item_index =
        Suchen::suche_sternsystem_in_ucc_daten(e_aktuelles_system, w_aktueller_cmdr_index, qint64(-1), w_akt_ucc_index, true,
                                               m_aktuelle_event_zeit, m_aktuelles_system_nr);
    const auto neue_gruppe = cmdr.cl_items_kgb_etc.value(w_akt_ucc_index);
    const auto neues_item = neue_gruppe ? neue_gruppe->cl_items.value(w_akt_ucc_item_index) : nullptr;
    if (neues_item && neues_item->cl_system)
        neues_item->cl_system->m_system_id = m_aktuelles_system_nr;
}

}

void event_CdexEntry(const ereignis& e)
{
    const auto cmdr = aktueller_cmdr();
    if (!cmdr)
        return;
    namespace tx = Textdaten;
    const QString typ = Grund_funktionen::Bounty_etc_zu_three_ltr(e.name);
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->m_time = e.zeit;
    item->w_zeile = e.zeilen_index;

    std::array<QString, c_anzahl> teile;
    QString bio_marke;
    qint64 body = 0;
    qint64 adresse = 0;
    const QStringList stuecke = e.zeile.split(QStringLiteral(", "));
    for (const QString& stueck : stuecke) {
        const QString schluessel = mynthfield(stueck, ":", 1).trimmed();
        const QString wert = mynthfield(stueck, ":", 2).trimmed();
        const auto ist = [&](const char* name) { return schluessel.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (ist("Region_Localised"))
            teile[c_region] = zvf::k_txt_Region + QStringLiteral(" :") + wert;
        else if (ist("Name_Localised"))
            teile[c_name] = tx::wtxt(tx::k_wtxt_name) + QStringLiteral(": ") + wert;
        else if (ist("System"))
            teile[c_system] = tx::wtxt(tx::k_wtxt_System) + QStringLiteral(" :") + wert;
        else if (ist("SubCategory_Localised"))
            teile[c_unterkategorie] = tx::wtxt(tx::k_wtxt_Unterkategorie) + QStringLiteral(" :") + wert;
        else if (ist("Category_Localised"))
            teile[c_kategorie] = tx::wtxt(tx::k_wtxt_Kategorie) + QStringLiteral(" :") + wert;
        else if (ist("BodyID")) {
            teile[c_body] = QStringLiteral("BodyID :") + wert;
            body = Grund_funktionen::gutschein_betrag(wert);
        } else if (ist("Latitude"))
            teile[c_lat] = QStringLiteral("Lat :") + wert;
        else if (ist("Longitude"))
            teile[c_long] = QStringLiteral("Long :") + wert;
        else if (ist("IsNewEntry"))
            teile[c_neu] = tx::wtxt(tx::k_wtxt_neuer_eintrag);
        else if (ist("Category") && wert.contains(u"$Codex_Category_Biology;", Qt::CaseInsensitive))
            bio_marke = wert;
        else if (ist("VoucherAmount"))
            item->m_wert = Grund_funktionen::gutschein_betrag(mynthfield(wert, "}", 1));
        else if (ist("SystemAddress"))
            adresse = Basiczusatzfunktionen::mystringtoint64(wert);
    }
    QStringList beschreibung;
    for (const QString& teil : teile) {
        if (!teil.isEmpty())
            beschreibung.append(teil);
    }
    item->e_body = beschreibung.join(QStringLiteral(", "));

    // Codex vouchers are not split by faction: the commander's first codex group takes them all.
    auto& buch = cmdr->cl_items_kgb_etc;
    ed_kgb_cb_uc_ptr gruppe;
    for (const auto& g : std::as_const(buch)) {
        if (g && gleich(g->e_typ, typ)) {
            gruppe = g;
            break;
        }
    }
    if (gruppe)
        in_gruppe_eintragen(*gruppe, item);
    else
        neue_gruppe(buch, typ, -1, item);

    if (!bio_marke.isEmpty() && body > 0 && adresse > 0)
        bio_eintrag_verknuepfen(*cmdr);
    Grund_funktionen::datiere_kgb_cB_uc_auf();
}

}
