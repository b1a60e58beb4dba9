#include "routes/fc_sprung.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "store/fc_sprung_countdown.h"
#include "store/routen_haken.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"

#include <QDateTime>
#include <QTimeZone>

namespace Event_auswertung {

namespace {

namespace rb = Routenbearbeitung;
namespace gf = Grund_funktionen;

// Requests of the run whose target the followed route does not hold, before it is stopped.
constexpr qint64 k_max_fehlende_ziele = 3;

std::shared_ptr<ed_cmdr> aktueller_befehlshaber()
{
    const qint64 i = w_aktueller_cmdr_index;
    return i >= 0 && i < cl_cmdrs.size() ? cl_cmdrs.at(i) : nullptr;
}

// The target of the request: the line's own "SystemName".
QString sprung_ziel(const ereignis& e)
{
    QString ziel = gf::wert_bis(e.zeile, u"SystemName:", u",");
    ziel.remove(u'}');
    return ziel.trimmed();
}

// The moment (s since 1970) from which the jump of request `e` can no longer be cancelled: ten
// minutes before its departure (without one, or with one that is no time, counted from the
// request as the countdown counts); 0 for a line without a time.
qint64 abbruch_frist(const ereignis& e)
{
    std::optional<qint64> abflug = rb::abflug_zeit(gf::extrahiere_typ_aus_event(u"DepartureTime", e.zeile));
    if (!abflug) {
        QDateTime anfrage = QDateTime::fromString(QString::number(e.zeit), QStringLiteral("yyyyMMddHHmmss"));
        anfrage.setTimeZone(QTimeZone::utc());
        if (!anfrage.isValid())
            return 0;
        abflug = anfrage.toSecsSinceEpoch() + rb::k_abflug_ohne_zeit;
    }
    return *abflug - rb::k_letzter_abbruch_vor_abflug;
}

// The commander's carrier moves to the request's target; the position before it is kept, in the
// run and in the commander's record, for a cancel to put back, with the moment it is of no more
// use: live the countdown forgets it then, for a line read again the record is written without
// it from then on.
void position_merken(ed_cmdr& cmdr, const ereignis& e, const QString& ziel)
{
    rb::e_alte_fc_position = cmdr.e_fc_pos;
    cmdr.e_alte_fc_pos = cmdr.e_fc_pos;
    cmdr.m_alte_fc_pos_frist = abbruch_frist(e);
    cmdr.e_fc_pos = ziel;
    Cmdr_stempel::setzen(cmdr, e);
}

// A replayed request: the commander's first carrier route catches up to the line's target.
// Returns the targets it marked, for a cancel of this jump to take back: the carrier never went
// there.
QList<ed_routen_item_ptr> nachholen(const QString& ziel)
{
    QList<ed_routen_item_ptr> markiert;
    for (const auto& r : std::as_const(rb::cl_fc_routen)) {
        if (!r || r->w_cmdr_id != m_aktuelle_interne_cmdr_fid)
            continue;
        const qint64 n = rb::suche_system_in_route(r, ziel);
        for (qint64 i = n; i >= 0; --i) {
            const auto& p = r->cl_sprung_ziele.at(i);
            if (!p || p->flag_erreicht)
                break;
            p->flag_erreicht = true;
            markiert.append(p);
        }
        break;
    }
    return markiert;
}

// The targets of `route` not marked reached.
QList<ed_routen_item_ptr> offene_ziele(const ed_route& route)
{
    QList<ed_routen_item_ptr> offen;
    for (const auto& p : route.cl_sprung_ziele) {
        if (p && !p->flag_erreicht)
            offen.append(p);
    }
    return offen;
}

}

void event_CarrierJumpRequest(const ereignis& e)
{
    const QString ziel = sprung_ziel(e);
    const auto cmdr = aktueller_befehlshaber();
    if (!e.live) {
        // A line the commander's record holds already moved the carrier and its route when it
        // was first read: read again, it changes nothing.
        if (cmdr && Cmdr_stempel::schon_ausgewertet(*cmdr, e))
            return;
        // The line's own target: the stored one is the last live request's, which a replay from
        // the start has not seen yet.
        rb::fc_anfrage_merken(e.zeit, e.zeilen_index, nachholen(ziel));
        if (cmdr)
            position_merken(*cmdr, e, ziel);
        return;
    }
    QList<ed_routen_item_ptr> markiert;
    const QString callsign = Suchen::fc_rufzeichen_der_zeile(e.zeile);
    // Another carrier's countdown that runs goes on by itself.
    rb::fc_sprung_beiseite_legen(callsign);
    rb::e_fc_jump_ziel = ziel;
    QString abflug = gf::extrahiere_typ_aus_event(u"DepartureTime", e.zeile);
    if (abflug.isEmpty())
        abflug = QStringLiteral("nn");
    rb::e_akt_sprung_fc_cs = callsign;
    // Whose carrier jumps: the countdown's end of the cancel window clears that commander's kept
    // position, whoever is current by then.
    rb::m_sprung_fc_cmdr_fid = cmdr ? cmdr->m_fid : -1;
    qint64 p = -1;
    const ed_route_ptr route = rb::flag_fc_route_ist_aktiv ? rb::cl_fc_routen.value(w_akt_fc_route) : nullptr;
    if (route) {
        p = rb::suche_system_in_route(route, ziel);
        if (p >= 0) {
            rb::fc_jump_bearbeiten(abflug);
            markiert = offene_ziele(*route);
            route->cl_sprung_ziele.at(p)->flag_erreicht = true;
            rb::checke_fc_routen_haken(p);
            rb::w_akt_fc_sprung_ziel_index = p + 1;
            markiert.removeIf([](const ed_routen_item_ptr& z) { return !z->flag_erreicht; });
        } else if (++rb::w_fc_anzahl_nicht_gefunden > k_max_fehlende_ziele) {
            // Every miss of the run counts, also across a hit, a stop or another route: a route
            // the carrier keeps leaving is no longer followed.
            rb::flag_fc_route_ist_aktiv = false;
            w_routen_typ = 0;
            emit aenderungs_meldungen::routen().fc_route_ist_aktiv_geaendert(false);
        }
    }
    if (p < 0)
        rb::fc_jump_bearbeiten(abflug);
    rb::fc_anfrage_merken(e.zeit, e.zeilen_index, markiert);
    if (zentrale_variablen_festlegungen::flag_einst_fc_ansage_sprung_eingeleitet)
        dienste().ansage(Textdaten::wtxt_oder(Textdaten::k_wtxt_FC_Sprung_wurde_eingeleitet,
                                              QStringLiteral("FC-Sprung wurde eingeleitet")));
    if (cmdr)
        position_merken(*cmdr, e, ziel);
}

void event_carrierlocation(const ereignis& e)
{
    const auto cmdr = aktueller_befehlshaber();
    // Without a commander (a journal's first lines) there is no carrier to place.
    if (!cmdr)
        return;
    if (cmdr->m_lst_upd_time > e.zeit)
        return;
    if (gf::extrahiere_typ_aus_event(u"CarrierType", e.zeile).compare(u"SquadronCarrier", Qt::CaseInsensitive) == 0)
        return;
    const QString ort = gf::extrahiere_typ_aus_event(u"StarSystem", e.zeile);
    // The game tells where the carrier stands at each login and as it arrives after a jump: that
    // is its place ("FC Position"), which the next request keeps for its cancel to put back, also
    // before the carrier's statistics have come.
    if (!ort.isEmpty())
        cmdr->e_fc_pos = ort;
    Cmdr_stempel::setzen(*cmdr, e);
    if (!cmdr->cl_fc_daten)
        return;
    cmdr->cl_fc_daten->e_akt_position = ort;
    const QString id = gf::extrahiere_typ_aus_event(u"CarrierID", e.zeile);
    if (!id.isEmpty())
        cmdr->cl_fc_daten->id = Basiczusatzfunktionen::mystringtoint64(id);
}

}
