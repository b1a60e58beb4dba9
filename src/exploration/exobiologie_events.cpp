#include "exploration/exobiologie_events.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ereignis_zeit.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/pseudo_mission_id.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_arten.h"
#include "exploration/bio_suche.h"
#include "exploration/bio_vorhersage.h"
#include "exploration/erkundungs_events.h"
#include "exploration/kartografie_item.h"
#include "journal/bio_planet_fenster.h"
#include "journal/event_auswertung.h"
#include "journal/event_register.h"
#include "journal/ucc_suche.h"

#include <cmath>
#include <stdexcept>

namespace Event_auswertung {

namespace {

namespace zvf = zentrale_variablen_festlegungen;
namespace bz = Basiczusatzfunktionen;
using bz::finde;
using bz::gleich;
using Grund_funktionen::extrahiere_typ_aus_event;

bool enthaelt(QStringView zeile, QStringView schluessel) { return finde(zeile, schluessel) >= 0; }

// The whole number a count text starts with; 0 when it starts with none.
qint64 zahl_am_anfang(QStringView text)
{
    text = text.trimmed();
    qsizetype n = 0;
    if (n < text.size() && (text[n] == u'-' || text[n] == u'+'))
        ++n;
    while (n < text.size() && (text[n].isDigit() || text[n] == u'.'))
        ++n;
    // Digit by digit: a count beyond the Int64 range stays at the limit.
    return bz::betrag_begrenzt(text.left(n));
}

// The signal list of a body (from after "$SAA_SignalType_" on, one piece per signal) put on the
// body: counts of biological and geological signals, the signal text "2 Bio, 3 Geo". `bio`
// and `geo` are told each count the list holds; returns the signal text.
template <typename Bio, typename Geo> QString signale_lesen(const QString& liste, Bio bio, Geo geo)
{
    QString text;
    const QStringList teile = liste.split(QStringLiteral("$SAA_SignalType_"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString& teil = teile.at(i);
        const QString nach_count = bz::mynthfield(teil, u"Count:", 2);
        const QString anzahl_text = bz::mynthfield(nach_count, u" ", 1).trimmed();
        const qint64 anzahl = zahl_am_anfang(anzahl_text);
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += anzahl_text;
        const QString typ = teil.left(4).trimmed();
        text += QLatin1Char(' ') + typ.left(3);
        if (gleich(typ, u"Biol"))
            bio(anzahl);
        else if (gleich(typ, u"Geol"))
            geo(anzahl);
    }
    return text;
}

// The body's scan has been read: it gave the body its environment (a planet's atmosphere code is
// never empty after it, "100" standing for none).
bool hat_scan_daten(const ed_body& body) { return !body.e_atmosph_typ.isEmpty(); }

// The current system's item for a line of body signals. A line that names another system than
// the one the commander is in belongs to a system left behind: nullptr. The remembered item is
// taken only when its address is the line's, so signals never land in another system's item
// after the items moved.
ed_item_kgb_cb_uc_ptr item_fuer_signale(const ereignis& e)
{
    const qint64 adresse = zeilen_adresse(e.zeile);
    if (adresse >= 0 && m_aktuelles_system_nr > 0 && adresse != m_aktuelles_system_nr)
        return nullptr;
    if (auto item = gemerktes_item(adresse))
        return item;
    return item_neu_suchen(e_aktuelles_system, adresse >= 0 ? adresse : m_aktuelles_system_nr, e.zeit);
}

// The body of `body_id` in `system`, the list grown to it when shorter (the new body named from
// the line's "BodyName:").
ed_body& body_fuer_signale(ed_systeme& system, qint64 body_id, const QString& zeile)
{
    if (system.bodies.size() - 1 < body_id)
        body_liste_verlaengern(system, body_id, name_nach_system(extrahiere_typ_aus_event(u"BodyName:", zeile), system.e_name),
                               false);
    auto& slot = system.bodies[body_id];
    if (!slot)
        slot = std::make_shared<ed_body>();
    return *slot;
}

void anzeigen(const ed_systeme_ptr& system)
{
    Grund_funktionen::stelle_akt_system_daten_dar(system);
    Grund_funktionen::datiere_nicht_abgegebenes_system_auf(w_aktueller_cmdr_index);
}

// The species code of a codex variant name: "$Codex_Ent_Aleoids_02_K_Name;" gives
// "$Codex_Ent_Aleoids_02_Name" (the variant letter and the closing ";" fall away).
QString codex_spezies_code(const QString& name)
{
    QStringList felder = name.split(QLatin1Char('_'));
    const qsizetype behalten = felder.size() > 4 ? 4 : 3;
    while (felder.size() < behalten)
        felder.append(QString());
    felder = felder.mid(0, behalten);
    felder.append(QStringLiteral("Name"));
    return felder.join(QLatin1Char('_'));
}

// The total paid of a sale: value and bonus of every entry after "BioData:", each read as whole
// credits, never through a double.
qint64 verkaufs_summe(const QString& zeile)
{
    const QString daten = bz::mynthfield(zeile, u"BioData:", 2);
    const QStringList eintraege = daten.split(QLatin1Char('{'));
    qint64 summe = 0;
    for (qsizetype i = 1; i < eintraege.size(); ++i) {
        const QString& eintrag = eintraege.at(i);
        const auto betrag = [&eintrag](QStringView schluessel) -> qint64 {
            if (!enthaelt(eintrag, schluessel))
                return 0;
            return bz::betrag_begrenzt(bz::mynthfield(bz::mynthfield(eintrag, schluessel, 2), u",", 1));
        };
        // The amounts are the game's: a sum beyond the range stays at its limit.
        summe = bz::summe_begrenzt(summe, betrag(u"Value:"));
        summe = bz::summe_begrenzt(summe, betrag(u"Bonus:"));
    }
    return summe;
}

}

void event_FSSBodySignals(const ereignis& e)
{
    const QString& z = e.zeile;
    // Checked before anything is looked up or made: a line naming no body of a system changes
    // nothing and is told on the error line.
    const qint64 body_id = body_id_der_zeile(z);
    const ed_item_kgb_cb_uc_ptr item = item_fuer_signale(e);
    if (!item)
        return;
    const ed_systeme_ptr system_ptr = item->cl_system;
    ed_systeme& system = *system_ptr;
    ed_body& body = body_fuer_signale(system, body_id, z);

    const QString liste = bz::mynthfield(z, u"Signals:", 2).trimmed();
    body.e_signale = signale_lesen(
        liste,
        [&](qint64 anzahl) {
            body.w_anz_bio_signale = anzahl;
            if (hat_scan_daten(body) && body.e_bio_spzies.isEmpty() && zvf::flag_bio_daten_ermitteln_erlaubt)
                Suchen::ermittele_mgl_bios_aus_scan1(body, QString(), region_der_vorhersage(), false);
        },
        [&](qint64 anzahl) { body.w_anz_geo_signale = anzahl; });
    item->m_time = e.zeit;
    anzeigen(system_ptr);
}

void event_SAASignalsFound(const ereignis& e)
{
    const QString& z = e.zeile;
    const qint64 body_id = body_id_der_zeile(z);
    const ed_item_kgb_cb_uc_ptr item = item_fuer_signale(e);
    if (!item)
        return;
    const ed_systeme_ptr system_ptr = item->cl_system;
    ed_systeme& system = *system_ptr;
    ed_body& body = body_fuer_signale(system, body_id, z);

    bool auffrischen = false;
    const QString signal_text = signale_lesen(
        extrahiere_typ_aus_event(u"Signals:", z),
        [&](qint64 anzahl) {
            body.w_anz_bio_signale = anzahl;
            auffrischen = true;
        },
        [&](qint64 anzahl) {
            if (body.w_anz_geo_signale != anzahl) {
                body.w_anz_geo_signale = anzahl;
                auffrischen = true;
            }
        });
    if (!enthaelt(z, u"Genuses:"))
        return;

    const QStringList gattungen =
        extrahiere_typ_aus_event(u"Genuses:", z).split(QStringLiteral("Genus:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (gattungen.size() > 1) {
        body.e_bio_arten.clear();
        if (zvf::flag_bio_daten_ermitteln_erlaubt) {
            for (qsizetype i = 1; i < gattungen.size(); ++i) {
                const QString code = bz::mynthfield(gattungen.at(i), u",", 1).trimmed();
                body.e_bio_arten += QLatin1Char(',') + QString::number(Suchen::ermittele_bio_id(code, true));
            }
            // Without the body's scan its environment is unknown, and every species would be
            // scored on empty values: it gets no predicted species (earlier ones go) until the
            // scan predicts them, as a first read of the same lines has it.
            if (body.w_anz_bio_signale > 0 && hat_scan_daten(body))
                Suchen::ermittele_mgl_bios_aus_scan1(body, QString(), region_der_vorhersage(), false);
            else if (!hat_scan_daten(body))
                body.e_bio_spzies.removeIf([](const QString& a) { return bz::feld_ansicht(a, u"=", 2) == u"-1"; });
            Suchen::ermittele_min_max_bio_wert(body);
        }
    }
    body.flag_autoscan = false;
    if (!auffrischen)
        return;
    body.e_signale = signal_text;
    item->m_time = e.zeit;
    anzeigen(system_ptr);
    if (e.live)
        Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(body_id);
}

void event_CodexEntry_bio(const ereignis& e)
{
    const auto cmdr = aktueller_cmdr();
    if (!cmdr)
        return;
    const QString& z = e.zeile;
    const QString name = extrahiere_typ_aus_event(u"Name:", z);
    const QString system_name = extrahiere_typ_aus_event(u"System:", z);
    const qint64 adresse = bz::mystringtoint64(extrahiere_typ_aus_event(u"SystemAddress:", z));
    const qint64 body_id =
        bz::ganzzahl_aus(bz::journal_dezimal(Grund_funktionen::wert_bis_getrimmt(z, u"BodyID:", u","), 0.0), 0);

    const QString code = codex_spezies_code(name);
    if (Suchen::ermittele_bio_id(code, false) < 0)
        Grund_funktionen::erstelle_neues_bio_item(code, extrahiere_typ_aus_event(u"Name_Localised:", z), 1000000);
    if (body_id <= 0 || adresse <= 0)
        return;

    // The remembered item when it is this event's system; else the system's own, looked up by
    // name. The remembered positions stay: the event may name a system the commander is not in.
    ed_item_kgb_cb_uc_ptr item = gemerktes_item(adresse);
    if (!item) {
        qint64 gruppe = -1;
        const qint64 i = Suchen::suche_sternsystem_in_ucc_daten(system_name, w_aktueller_cmdr_index, -1, gruppe, true, e.zeit,
                                                                adresse);
        const auto g = cmdr->cl_items_kgb_etc.value(gruppe);
        item = g ? g->cl_items.value(i) : nullptr;
        if (!item || !item->cl_system)
            throw std::out_of_range("Kartografiedaten des Systems nicht gefunden");
        item->cl_system->m_system_id = adresse;
    }
    // A species the table could not take (its genus is unknown) has no id: it confirms nothing,
    // where its id -1 would have matched every predicted entry.
    const qint64 id = Suchen::ermittele_bio_id(code, false);
    if (id < 0 || body_id > k_max_body_id)
        return;
    // The entry names its body: the species is on it whatever the program learnt of the body
    // before (a body not scanned yet is made in the list, one without species gets this one), so
    // a first read gives the body what a read over stored data gives it.
    const ed_body_ptr body = body_mit_satz(*item->cl_system, body_id);
    body_nach_anflug_benennen(*item->cl_system, adresse, body_id, *body);
    if (body->e_bio_spzies.isEmpty())
        body->e_bio_spzies.append(QString::number(id) + QStringLiteral("=0"));
    Suchen::ermittele_ueberflüssige_spezie(code, *body);
    if (e.live) {
        Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(body_id);
        Grund_funktionen::stelle_akt_system_daten_dar(item->cl_system);
    }
}

void event_sell_organic_data(const ereignis& e)
{
    const QString& z = e.zeile;
    // Without a commander the sold items cannot be removed: nothing is booked either, and the
    // dispatcher tells it on the error line.
    const auto cmdr = cmdr_pflicht();

    if (!zvf::flag_keine_tick_daten_auswerten && zvf::w_datumzeit_vor_sieben_tagen < e.zeit) {
        auto m = Grund_funktionen::pseudo_mission_hier();
        m->id = pseudo_mission_id(e.zeit, e.zeilen_index);
        m->m_abgabe_zeit = e.zeit;
        m->c_abgabe_zeit = ereignis_zeit_objekt(e);
        m->missions_typ = missions_typ_code::bio_daten;
        m->e_mission_typ = QStringLiteral("Mission_intern_sell_bio");
        m->e_missions_name = QStringLiteral("Verkauf von organischen Daten");
        m->m_bezahlung = verkaufs_summe(z);
        m->quell_fraktion = e_aktuelle_stations_fraktion;
        m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(m->quell_fraktion);
        m->quell_station = e_aktuelle_station;
        auto& meldungen = aenderungs_meldungen::missionen();
        if (Grund_funktionen::pflicht_empfaenger(meldungen, &missions_meldungen::mission_zu_buchen, "mission_zu_buchen"))
            emit meldungen.mission_zu_buchen(m);
    }

    // A sale teaches the species table its values once, at its first read: read again (the week's
    // recompute, a rebuild, a later run) it leaves what the player took in the editor since. The
    // line is marked so, for the later runs too, whatever journals their saved progress names.
    const QStringList verkauft = Grund_funktionen::organische_werte_aus_verkauf_ermitteln(z, e.erstmals)
                                     .split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    if (e.erstmals && Grund_funktionen::verkauf_lehrt_werte(e.zeit))
        c_gelesene_zeilen.gemeldet(e.datei, e.zeilen_index);

    ed_kgb_cb_uc_ptr gruppe;
    for (const auto& g : std::as_const(cmdr->cl_items_kgb_etc)) {
        if (g && gleich(g->e_typ, ed_kgb_cb_uc::k_bio)) {
            gruppe = g;
            break;
        }
    }
    if (!gruppe)
        return;
    // Each sold entry takes the earliest item of its species analysed before the sale, once: a
    // line read again (the week's recompute, a rebuild over the data, a new start) finds the
    // sold items gone already, and would take the next of the species that the player still
    // holds. The time of the last sale is the same however often it is read.
    if (!Cmdr_stempel::schon_ausgewertet(*cmdr, e)) {
        for (const QString& spezies : verkauft) {
            const QString code = spezies.trimmed();
            for (qsizetype i = 0; i < gruppe->cl_items.size(); ++i) {
                const auto& item = gruppe->cl_items.at(i);
                if (item && gleich(item->e_species_gen, code) && item->m_time < e.zeit) {
                    gruppe->cl_items.removeAt(i);
                    break;
                }
            }
        }
        Cmdr_stempel::setzen(*cmdr, e);
    }
    gruppe->m_ges_summe = 0;
    if (gruppe->m_letztes_abgabe_datum < e.zeit)
        gruppe->m_letztes_abgabe_datum = e.zeit;
    for (const auto& item : std::as_const(gruppe->cl_items)) {
        if (item)
            gruppe->m_ges_summe = Basiczusatzfunktionen::summe_begrenzt(gruppe->m_ges_summe, item->m_wert);
    }
    Grund_funktionen::datiere_kgb_cB_uc_auf();
}

void exobiologie_anbinden()
{
    registriere_handler(u"FSSBodySignals", &event_FSSBodySignals);
    registriere_handler(u"SAASignalsFound", &event_SAASignalsFound);
    registriere_handler(u"ScanOrganic", &event_ScanOrganic);
    registriere_handler(u"SellOrganicData", &event_sell_organic_data);
    registriere_handler(u"CodexEntry", [](const ereignis& e) {
        if (enthaelt(e.zeile, u"$Codex_Category_Biology;") && enthaelt(e.zeile, u"$Codex_SubCategory_Organic_Structures;"))
            event_CodexEntry_bio(e);
    });
}

}
