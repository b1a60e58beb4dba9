// The organic scans of a species on a body: "Log", "Sample", "Sample", "Analyse".

#include "exploration/exobiologie_events.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/system_suche.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_arten.h"
#include "exploration/bio_suche.h"
#include "exploration/bio_vorhersage.h"
#include "exploration/erkundungs_events.h"
#include "exploration/kartografie_item.h"
#include "exploration/organische_daten.h"
#include "journal/bio_planet_fenster.h"
#include "journal/event_auswertung.h"
#include "journal/ucc_suche.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"

#include <algorithm>
#include <cmath>

namespace Event_auswertung {

namespace {

namespace zvf = zentrale_variablen_festlegungen;
namespace bz = Basiczusatzfunktionen;
namespace rb = Routenbearbeitung;
using bz::gleich;
using Grund_funktionen::extrahiere_typ_aus_event;

enum class scan_art { log, sample, analyse, andere };

scan_art art_von(const QString& text)
{
    if (gleich(text, u"Log"))
        return scan_art::log;
    if (gleich(text, u"Sample"))
        return scan_art::sample;
    if (gleich(text, u"Analyse"))
        return scan_art::analyse;
    return scan_art::andere;
}

// The body the scan is on, while the species states are kept: in the current system's item,
// looked up (made when missing) when the remembered item is not the line's system, and made in
// the system's body list when that does not reach it yet. The game records the analysis
// whatever the program learnt of the body before: a body analysed before it is scanned or
// mapped (the scan may come in a later journal) keeps its species as a read over stored data
// keeps them. nullptr for a scan of another system than the current one, or without a commander.
ed_body_ptr gescannter_body(const std::shared_ptr<ed_cmdr>& cmdr, qint64 adresse, qint64 body_id, qint64 zeit,
                            ed_systeme_ptr& system)
{
    if (!cmdr || !zvf::flag_bio_daten_ermitteln_erlaubt || body_id < 0 || body_id > k_max_body_id)
        return nullptr;
    auto item = gemerktes_item(adresse);
    if (!item) {
        const bool hier = adresse < 0 || m_aktuelles_system_nr <= 0 || adresse == m_aktuelles_system_nr;
        if (!hier || e_aktuelles_system.trimmed().isEmpty())
            return nullptr;
        item = item_neu_suchen(e_aktuelles_system, adresse >= 0 ? adresse : m_aktuelles_system_nr, zeit);
    }
    if (!item || !item->cl_system)
        return nullptr;
    system = item->cl_system;
    const ed_body_ptr body = body_mit_satz(*system, body_id);
    // A body analysed before any scan of it has no name of its own: it takes the one the journal
    // gave it, as the analysis does, so its rows are headed with its name.
    body_nach_anflug_benennen(*system, adresse, body_id, *body);
    return body;
}

// Value and minimum sample distance of the species into the sample list.
void wert_und_abstand(ed_wegpunkte& liste, const QString& code)
{
    liste.m_wert = Suchen::suche_organic_val(code, true);
    liste.w_typ = zvf::w_min_bio_entf;
    zvf::w_min_bio_entf_gen = zvf::w_min_bio_entf;
}

// A new sample list for the species `code` on body `body_id` of system `system_nr`.
ed_wegpunkte_ptr neue_probenliste(qint64 system_nr, qint64 body_id, const QString& code, const QString& anzeige)
{
    auto l = std::make_shared<ed_wegpunkte>();
    l->m_system_nr = system_nr;
    l->w_body_id = body_id;
    l->d_radius = rb::d_akt_planet_radius;
    l->e_genus = code;
    l->e_name = anzeige;
    l->e_body = e_akt_body;
    wert_und_abstand(*l, code);
    return l;
}

// The current position as the next sample of `liste` (and of the body's planet route of
// samples, when one is kept).
void probe_aufnehmen(ed_wegpunkte& liste)
{
    if (!(std::abs(d_akt_lat) < 361 && std::abs(d_akt_lng) < 361))
        return;
    liste.w_akt_wp_index = w_anz_scans;
    auto p = std::make_shared<ed_wegpunkt_position>();
    p->m_lat = d_akt_lat;
    p->m_lng = d_akt_lng;
    p->e_kommentar = liste.e_name + QStringLiteral(" Scan ") + QString::number(w_anz_scans);
    p->flag_erreicht = true;
    liste.way_points.append(p);
    if (!rb::flag_einst_bio_scans_als_route_speichern || rb::w_akt_wp_scan_index < 0)
        return;
    const auto route = rb::cl_planet_routen.value(rb::w_akt_wp_scan_index);
    if (!route)
        return;
    route->way_points.append(p);
    if (!rb::flag_wp_route_ist_aktiv && rb::w_akt_wp_route == rb::w_akt_wp_scan_index)
        emit aenderungs_meldungen::routen().wp_route_darstellen();
}

// The body's planet route of samples: found again by system, body and type, or made and chosen.
void proben_route()
{
    rb::w_akt_wp_scan_index =
        rb::suche_wp_route_mit_sysnr_bdyid(m_aktuelles_system_nr, rb::w_akt_body_id, planet_route_typ::bio_scan);
    if (rb::w_akt_wp_scan_index >= 0)
        return;
    auto route = rb::erstelle_neue_wp_route();
    route->w_typ = planet_route_typ::bio_scan;
    rb::cl_planet_routen.append(route);
    rb::w_akt_wp_scan_index = rb::cl_planet_routen.size() - 1;
    auto& routen = aenderungs_meldungen::routen();
    emit routen.wp_auswahl_aufdatieren();
    if (!rb::flag_wp_route_ist_aktiv) {
        // Row k + 1 of the route choice is route k.
        rb::w_akt_wp_route = rb::w_akt_wp_scan_index;
        emit routen.wp_zeile_gewaehlt(rb::w_akt_wp_scan_index + 1);
    }
}

// The live part of a scan: current body, planet route, sample positions.
void live_proben(const ereignis& e, scan_art art, const QString& code, qint64 body_id, const ed_body_ptr& body,
                 const std::shared_ptr<ed_cmdr>& cmdr)
{
    const QString& z = e.zeile;
    const qint64 system_nr = bz::mystringtoint64(extrahiere_typ_aus_event(u"SystemAddress:", z));
    QString anzeige = bz::mynthfield(extrahiere_typ_aus_event(u"Variant_Localised:", z), u"-", 1).trimmed();
    if (anzeige.isEmpty())
        anzeige = extrahiere_typ_aus_event(u"Genus_Localised:", z);

    if (rb::w_akt_body_id < 0 || (body_id != rb::w_akt_body_id && body_id >= 1)) {
        rb::w_akt_body_id = body_id;
        if (body && !e_aktuelles_system.isEmpty() && !body->e_name.isEmpty())
            e_akt_body = e_aktuelles_system + QLatin1Char(' ') + body->e_name;
    }
    if (rb::flag_einst_bio_scans_als_route_speichern)
        proben_route();

    const bool position_bekannt = d_akt_lat < 361;
    if (art == scan_art::log) {
        w_anz_scans = 1;
        if (!position_bekannt || !cmdr)
            return;
        auto liste = neue_probenliste(system_nr, body_id, code, anzeige);
        probe_aufnehmen(*liste);
        cmdr->cl_bio_scan_positionen = liste;
        if (body)
            body->cl_scan_positionen = liste;
    } else if (art == scan_art::sample) {
        w_anz_scans = std::clamp<qint64>(w_anz_scans + 1, 2, 3);
        if (!position_bekannt || !cmdr)
            return;
        auto liste = cmdr->cl_bio_scan_positionen;
        // Samples of another body or another species are no measure for this one: their points
        // stay with the list of the body they were taken on, and this species starts a list of
        // its own.
        if (!liste || liste->m_system_nr != system_nr || liste->w_body_id != body_id
            || liste->e_name.compare(anzeige, Qt::CaseInsensitive) != 0)
            liste = neue_probenliste(system_nr, body_id, code, anzeige);
        probe_aufnehmen(*liste);
        cmdr->cl_bio_scan_positionen = liste;
        if (body)
            body->cl_scan_positionen = liste;
    }
}

// Where an analysis was made, as the live scan names it: the body approached ("system body"),
// or the system while no body is known. A replay does not follow the live approach, so it names
// the body from the event's own system and body id: the body's name from the commander's
// exploration record of that system, else the name the journal gave the body at its approach
// (a body never scanned, known only by its id, which is no part of its name), else the system.
QString ort_der_analyse(const ereignis& e, const std::shared_ptr<ed_cmdr>& cmdr)
{
    const QString bisher = e_akt_body.isEmpty() ? e_aktuelles_system : e_akt_body;
    if (e.live)
        return bisher;
    const QString& z = e.zeile;
    const qint64 adresse = zeilen_adresse(z);
    QString system;
    ed_body_ptr body;
    const QString body_text = extrahiere_typ_aus_event(u"Body", z);
    const qint64 body_id = body_text.isEmpty() ? -1 : bz::journal_ganzzahl(body_text, -1);
    if (cmdr && adresse > 0) {
        const auto gruppe = cmdr->cl_items_kgb_etc.value(Suchen::ucc_gruppen_index(w_aktueller_cmdr_index));
        const auto item = gruppe ? gruppe->cl_items.value(ucc_systeme.suche_adresse(gruppe, adresse)) : nullptr;
        if (item && item->cl_system) {
            system = item->cl_system->e_name;
            body = item->cl_system->body(body_id);
        }
    }
    if (system.isEmpty() && adresse > 0) {
        const auto eintrag = Grund_funktionen::Systeme.value(Suchen::Suche_System(QString(), adresse));
        if (eintrag && eintrag->m_system_id == adresse)
            system = eintrag->e_name;
    }
    if (system.isEmpty() && (adresse <= 0 || adresse == m_aktuelles_system_nr))
        system = e_aktuelles_system;
    if (system.isEmpty() || body_id < 0)
        return bisher;
    // Only the body's own record names it: the slots a list grew by carry another body's name.
    const QString name = body && body->w_body_id == body_id ? body->e_name.trimmed() : QString();
    if (!name.isEmpty())
        return system + QLatin1Char(' ') + name;
    const QString angeflogen = angeflogener_name(adresse, body_id);
    return angeflogen.isEmpty() ? system : angeflogen;
}

}

void event_ScanOrganic(const ereignis& e)
{
    const QString& z = e.zeile;
    const scan_art art = art_von(extrahiere_typ_aus_event(u"ScanType:", z));
    const QString code = extrahiere_typ_aus_event(u"Species:", z);
    if (Suchen::ermittele_bio_id(code, false) < 0)
        Grund_funktionen::erstelle_neues_bio_item(code, extrahiere_typ_aus_event(u"Genus_Localised:", z), 1000000);
    // A species whose genus the tables do not know has no id: its states cannot be kept, where
    // the id -1 would have matched every predicted entry of the body.
    const bool spezies_bekannt = Suchen::ermittele_bio_id(code, false) >= 0;
    const qint64 body_id = bz::ganzzahl_aus(bz::journal_dezimal(Grund_funktionen::wert_bis_getrimmt(z, u"Body:", u","), 0.0), 0);

    const auto cmdr = aktueller_cmdr();
    ed_systeme_ptr system;
    const ed_body_ptr body = spezies_bekannt ? gescannter_body(cmdr, zeilen_adresse(z), body_id, e.zeit, system) : nullptr;

    qsizetype eintrag = -1;
    if (body) {
        auto& liste = body->e_bio_spzies;
        // A body without species yet (none predicted: not scanned, or nothing fits) gets the
        // scanned one as its first.
        if (liste.isEmpty())
            liste.append(QString::number(Suchen::ermittele_bio_id(code, false)) + QStringLiteral("=0"));
        const QString id = QString::number(Suchen::ermittele_ueberflüssige_spezie(code, *body));
        for (qsizetype i = 0; i < liste.size() && eintrag < 0; ++i) {
            if (liste.at(i).startsWith(id))
                eintrag = i;
        }
        if (eintrag < 0) {
            liste.append(id + QStringLiteral("=0"));
            eintrag = liste.size() - 1;
        }
        const qint64 s = id.toLongLong();
        if (body->w_akt_bio_scan_index < 0) {
            body->w_akt_bio_scan_index = s;
        } else if (body->w_akt_bio_scan_index != s) {
            // The player turned to another species before analysing this one: it is present
            // again, without a valid sample.
            const QString vorher = QString::number(body->w_akt_bio_scan_index);
            for (QString& t : liste) {
                if (t.startsWith(vorher))
                    t = vorher + QStringLiteral("=0");
            }
        }
    }

    if (e.live)
        live_proben(e, art, code, body_id, body, cmdr);

    switch (art) {
    case scan_art::log: w_anz_bio_scans = e.live ? w_anz_scans : 1; break;
    case scan_art::sample:
        w_anz_bio_scans = e.live ? w_anz_scans : std::clamp<qint64>(w_anz_bio_scans + 1, 2, 3);
        break;
    case scan_art::analyse:
        w_anz_bio_scans = 4;
        w_anz_scans = 0;
        break;
    case scan_art::andere: break;
    }

    if (art == scan_art::analyse) {
        auto item = Grund_funktionen::extrahiere_organic(z);
        item->e_system = ort_der_analyse(e, cmdr);
        item->m_wert = Suchen::suche_organic_val(item->e_species_gen, true);
        item->flag_bkz_gescannt = true;
        item->m_time = e.zeit;
        if (cmdr) {
            Grund_funktionen::add_bio_daten_zu_cmdr(w_aktueller_cmdr_index, -1, item);
            cmdr->cl_bio_scan_positionen = nullptr;
        }
        zvf::w_min_bio_entf_gen = 0;
        if (body) {
            body->cl_scan_positionen = nullptr;
            body->w_akt_bio_scan_index = -1;
        }
    }

    if (body) {
        QString& t = body->e_bio_spzies[eintrag];
        t = t.left(6) + QLatin1Char('=') + QString::number(w_anz_bio_scans);
        // The body's analyses are its analysed species, as the data file reads them back: an
        // analysis read again by a replay is not counted twice.
        if (w_anz_bio_scans == 4)
            body->w_anz_bio_scans = std::count_if(body->e_bio_spzies.cbegin(), body->e_bio_spzies.cend(),
                                                  [](const QString& a) { return a.endsWith(QLatin1String("=4")); });
        if (e.live)
            Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(body_id);
        Grund_funktionen::stelle_akt_system_daten_dar(system);
    }

    if (e.live && rb::flag_kompass_window_open)
        emit aenderungs_meldungen::routen().kompass_aufdatieren();
}

}
