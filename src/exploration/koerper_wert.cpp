#include "exploration/koerper_wert.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/ucc_suche.h"
#include "journal/cmdr_kontext.h"

#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace Grund_funktionen {

namespace {

namespace ea = Event_auswertung;
using Basiczusatzfunktionen::gleich;

constexpr double k_q = 0.56591828;
constexpr double k_erstentdeckung = 2.6;
constexpr double k_effizienz = 1.25;
constexpr double k_mindestwert = 500;
constexpr double k_platzhalter_masse = 0.000001;

struct planet_klasse {
    QStringView name;
    QStringView kurz;
    qint64 k;
    qint64 k_terraformierbar;
};

constexpr planet_klasse k_planeten[] = {
    {u"Ammonia world", u"AW", 96932, 96932},
    {u"Earthlike body", u"EL", 181127, 181127},
    {u"Gas giant with ammonia based life", u"GGA", 300, 93328},
    {u"Gas giant with water based life", u"GGW", 300, 93328},
    {u"High metal content body", u"HMC", 9654, 110331},
    {u"Icy body", u"I", 300, 93328},
    {u"Metal rich body", u"MR", 21790, 21790},
    {u"Rocky body", u"R", 300, 93328},
    {u"Rocky ice body", u"RI", 300, 93328},
    {u"Sudarsky class I gas giant", u"SG1", 1656, 1656},
    {u"Sudarsky class II gas giant", u"SG2", 9654, 100677},
    {u"Sudarsky class III gas giant", u"SG3", 300, 93328},
    {u"Sudarsky class IV gas giant", u"SG4", 300, 93328},
    {u"Sudarsky class V gas giant", u"SG5", 300, 93328},
    {u"Water giant", u"WG", 300, 93328},
    {u"Water world", u"WW", 64831, 181127},
};

// The records on the way from a commander to one of its bodies; every step is checked.
struct koerper_pfad {
    ed_kgb_cb_uc* gruppe = nullptr;
    ed_item_kgb_cb_uc* item = nullptr;
    ed_systeme* system = nullptr;
    ed_body* body = nullptr;
};

koerper_pfad pfad_zu(qint64 cmdr_index, qint64 gruppen_index, qint64 item_index, qint64 body_id)
{
    const auto cmdr = cmdr_index < 0 ? nullptr : ea::cl_cmdrs.value(cmdr_index);
    if (!cmdr)
        throw std::out_of_range("Kommandant der Kartografiedaten fehlt");
    const auto gruppe = gruppen_index < 0 ? nullptr : cmdr->cl_items_kgb_etc.value(gruppen_index);
    if (!gruppe)
        throw std::out_of_range("Gruppe der Kartografiedaten fehlt");
    const auto item = item_index < 0 ? nullptr : gruppe->cl_items.value(item_index);
    if (!item || !item->cl_system)
        throw std::out_of_range("System der Kartografiedaten fehlt");
    // Body id -1: the path to the system alone.
    const auto body = body_id < 0 ? nullptr : item->cl_system->body(body_id);
    if (!body && body_id >= 0)
        throw std::out_of_range("Himmelskörper der Kartografiedaten fehlt");
    return {gruppe.get(), item.get(), item->cl_system.get(), body.get()};
}

// A body's value in whole credits; one beyond the Int64 range (a mass no body has, from a damaged
// line) stays at the limit, as the sums of values do.
qint64 gerundet(double wert)
{
    return Basiczusatzfunktionen::ganzzahl_begrenzt(std::round(wert));
}

void stern_bewerten(ed_body& body, ed_systeme& system)
{
    if (body.w_wert != 0)
        return;
    const double k = double(body.w_k);
    double v = k * body.d_masse / 66.25 + k;
    if (!body.flag_discovered) {
        v *= k_erstentdeckung;
        body.m_fd_faktor = k_erstentdeckung;
    }
    body.w_wert = gerundet(v);
    system.w_system_wert = Basiczusatzfunktionen::summe_begrenzt(system.w_system_wert, body.w_wert);
}

// One pass of the planet formula: 0 the value as the commander's data stand, 1 the value once
// mapped efficiently.
double planet_pass(ed_body& body, int pass, double& multiplikator)
{
    const bool gemappt = body.flag_wurde_gemappt || pass == 1;
    if (gemappt) {
        if (!body.flag_discovered)
            multiplikator = body.flag_ist_gemappt ? 3.333333333 : 3.699622554;
        else
            multiplikator = body.flag_ist_gemappt ? 3.333333333 : 8.0956;
    }
    const double k = double(body.w_k);
    const double kq = k * k_q;
    double v = (std::pow(body.d_masse, 0.2) * kq + k) * multiplikator;
    if (pass == 0)
        body.mp_faktor = multiplikator;
    if (gemappt) {
        if (zentrale_variablen_festlegungen::f_odyssey_flag)
            v += std::max(v * 0.3, 555.0);
        if (body.flag_effz_mapped || pass == 1) {
            v *= k_effizienz;
            if (pass == 0)
                body.m_effz_faktor = k_effizienz;
        }
    }
    v = std::max(k_mindestwert, v);
    if (!body.flag_discovered) {
        v *= k_erstentdeckung;
        body.m_fd_faktor = k_erstentdeckung;
    }
    if (pass == 1)
        body.w_max_wert = gerundet(v);
    return v;
}

// A body has a value once a Scan of its own gave it a mass: not a ring or belt (no mass), not a
// body known only from a mapping or a signal event (placeholder), not one known only from a nav
// beacon.
bool hat_wert(const ed_body& body)
{
    return body.w_body_id >= 0 && body.d_masse > 0 && body.d_masse != k_platzhalter_masse && !body.flag_nur_navboje;
}

// The honk share of a valued body: a third of its base value (for a planet at least 500 cr),
// times 2.6 in a system the commander discovered first.
double honk_anteil(const ed_body& body, const ed_systeme& system)
{
    const double k = double(body.w_k);
    double v = body.flag_is_sun ? (k * body.d_masse / 66.25 + k) / 3
                                : std::max(k_mindestwert, (std::pow(body.d_masse, 0.2) * (k * k_q) + k) / 3);
    if (system.flag_erste_entdkg)
        v *= k_erstentdeckung;
    return v;
}

// The game pays the honk share for every valued body but the main star, whichever came first,
// the honk or the scans: the bonus is the sum over the bodies as they stand.
void honk_bonus_neu(ed_systeme& system)
{
    qint64 summe = 0;
    if (system.flag_honk) {
        for (const auto& b : system.bodies) {
            if (b && hat_wert(*b) && b->w_wert > 0 && !b->flag_is_main_star)
                summe = Basiczusatzfunktionen::summe_begrenzt(summe, gerundet(honk_anteil(*b, system)));
        }
    }
    system.w_honk_bonus = summe;
}

void planet_bewerten(ed_body& body, ed_systeme& system)
{
    double multiplikator = 1.0;
    const int letzter_pass = body.w_max_wert < 200 ? 1 : 0;
    const qint64 vorher = body.w_wert;
    for (int pass = 0; pass <= letzter_pass; ++pass) {
        const double v = planet_pass(body, pass, multiplikator);
        if (pass == 0) {
            body.w_wert = gerundet(v);
            // The system's value is the sum of its bodies' values: a body valued again moves it
            // by its change, also when the value fell (a mapping above the efficiency target).
            system.w_system_wert = Basiczusatzfunktionen::summe_begrenzt(system.w_system_wert, Basiczusatzfunktionen::differenz_begrenzt(body.w_wert, vorher));
        }
    }
}

// The system's worth (value and honk bonus) as the item's value; the group's total moves with
// it. The item follows a fall as well, or a mapping that lowered a body would stay credited.
void wert_gutschreiben(ed_kgb_cb_uc& gruppe, ed_item_kgb_cb_uc& item, const ed_systeme& system)
{
    const qint64 wert = Basiczusatzfunktionen::summe_begrenzt(system.w_system_wert, system.w_honk_bonus);
    if (item.m_wert == wert)
        return;
    gruppe.m_ges_summe = Basiczusatzfunktionen::summe_begrenzt(gruppe.m_ges_summe, Basiczusatzfunktionen::differenz_begrenzt(wert, item.m_wert));
    item.m_wert = wert;
    datiere_kgb_cB_uc_auf();
}

}

koerper_klasse faktor_k(const QString& typ, bool terraformierbar, bool stern)
{
    if (stern) {
        const QString buchstabe = typ.contains(QLatin1String("Black"), Qt::CaseInsensitive) ? QStringLiteral("H") : typ.left(1);
        if (gleich(buchstabe, u"N"))
            return {QStringLiteral("NS"), 22628};
        if (gleich(buchstabe, u"D"))
            return {QStringLiteral("DW"), 14057};
        if (gleich(buchstabe, u"H"))
            return {QStringLiteral("BH"), 22628};
        return {buchstabe, 1200};
    }
    return planeten_klasse(planeten_klasse_nr(typ), terraformierbar);
}

int planeten_klasse_nr(QStringView typ)
{
    for (int nr = 0; nr < int(std::size(k_planeten)); ++nr) {
        if (gleich(typ, k_planeten[nr].name))
            return nr;
    }
    return -1;
}

koerper_klasse planeten_klasse(int nr, bool terraformierbar)
{
    if (nr < 0 || nr >= int(std::size(k_planeten)))
        return {QString(), terraformierbar ? 93328 : 300};
    // The abbreviations made once: a scan takes one for each planet.
    static const std::array<QString, std::size(k_planeten)> k_kurz = [] {
        std::array<QString, std::size(k_planeten)> kurz;
        for (size_t i = 0; i < kurz.size(); ++i)
            kurz[i] = k_planeten[i].kurz.toString();
        return kurz;
    }();
    const planet_klasse& p = k_planeten[nr];
    return {k_kurz[size_t(nr)], terraformierbar ? p.k_terraformierbar : p.k};
}

QString bestimme_faktor_k(const QString& typ, bool terraformierbar, bool stern)
{
    const koerper_klasse r = faktor_k(typ, terraformierbar, stern);
    return r.kurz + QLatin1Char('\t') + QString::number(r.k);
}

void Berechne_ucc_body_wert(qint64 cmdr_index, qint64 gruppen_index, qint64 item_index, qint64 body_id)
{
    const koerper_pfad p = pfad_zu(cmdr_index, gruppen_index, item_index, body_id);
    if (!hat_wert(*p.body)) {
        p.system->w_system_wert = Basiczusatzfunktionen::differenz_begrenzt(p.system->w_system_wert, p.body->w_wert);
        p.body->w_wert = 0;
    } else if (p.body->flag_is_sun) {
        stern_bewerten(*p.body, *p.system);
    } else {
        planet_bewerten(*p.body, *p.system);
    }
    honk_bonus_neu(*p.system);
    wert_gutschreiben(*p.gruppe, *p.item, *p.system);
}

void ucc_system_wert_neu(qint64 cmdr_index, qint64 gruppen_index, qint64 item_index)
{
    const koerper_pfad p = pfad_zu(cmdr_index, gruppen_index, item_index, -1);
    honk_bonus_neu(*p.system);
    wert_gutschreiben(*p.gruppe, *p.item, *p.system);
}

void ucc_wert_eines_cmdrs_neu_berechnen(qint64 cmdr_index, qint64 cmdr_id)
{
    const qint64 c = cmdr_index >= 0 ? cmdr_index : Suchen::cmdr_index_aus_interne_id_ermitteln(cmdr_id);
    const qint64 g = Suchen::ucc_gruppen_index(c);
    if (g < 0)
        return;
    ed_kgb_cb_uc& gruppe = *ea::cl_cmdrs.at(c)->cl_items_kgb_etc.at(g);
    gruppe.m_ges_summe = 0;
    for (const auto& item : gruppe.cl_items) {
        if (item)
            gruppe.m_ges_summe = Basiczusatzfunktionen::summe_begrenzt(gruppe.m_ges_summe, item->m_wert);
    }
}

}
