// The trade and cargo events: market sales and purchases, cargo transfers, cargo reports and
// the stock of a carrier's market.

#include "trade/handel.h"
#include "journal/event_register.h"
#include "journal/event_auswertung.h"
#include "trade/handel_intern.h"
#include "trade/ladung.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/pseudo_mission_id.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "core/verkaufs_multiplikatoren.h"
#include "journal/kolonisation_zustand.h"
#include "journal/zusatzdaten.h"

#include <QStringList>

namespace bzf = Basiczusatzfunktionen;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace Handel {

void kolonisation_laderaum_auffrischen()
{
    // The window itself knows whether a project is chosen; closed, it is not asked.
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().beladung_auffrischen(Event_auswertung::m_aktuelle_event_zeit,
                                                                       Event_auswertung::w_aktueller_cmdr_index);
}

void kolonisation_fc_beladung_auffrischen(qint64 cmdr_index)
{
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().fc_beladung_geaendert(Event_auswertung::m_aktuelle_event_zeit, cmdr_index);
}

void fc_ladungs_editor_auffrischen()
{
    if (zvf::w_cmdr_daten_auswahl_zeile > 0 && bzf::gleich(zvf::e_cmdr_daten_auswahl_kennung, u"FCL"))
        emit aenderungs_meldungen::cmdr().fc_beladung_geaendert();
}

}

namespace Event_auswertung {

namespace {

// The values of a MarketSell or MarketBuy line.
struct handel {
    QString typ;
    QString typ_lokal;
    qint64 anzahl = 0;
    qint64 verkauf_gesamt = 0;
    qint64 preis_bezahlt = 0;
    qint64 kosten_gesamt = 0;
    bool schwarzmarkt = false;
    qint64 fc_besitzer = -1;
};

// Reads the current line: the market id (stored as the current one; a known carrier's id marks
// the station as a carrier) and the keys after it.
handel lies_handel()
{
    handel h;
    const QString u = bzf::mynthfield(e_aktuelles_event, u"MarketID:", 2);
    e_aktuelle_markt_id = bzf::mynthfield(u, u",", 1).trimmed();
    h.fc_besitzer = Suchen::suche_fc_cmdr_index(QString(), bzf::mystringtoint64(e_aktuelle_markt_id));
    if (h.fc_besitzer >= 0)
        zvf::flag_station_is_fc = true;
    const QString rest = bzf::mynthfield(u, u"}", 1).trimmed();
    for (const QString& stueck : rest.split(u',')) {
        const QString schluessel = bzf::mynthfield(stueck, u":", 1).trimmed();
        const QString wert = bzf::mynthfield(stueck, u":", 2).trimmed();
        if (bzf::gleich(schluessel, u"Type"))
            h.typ = wert;
        else if (bzf::gleich(schluessel, u"Type_Localised"))
            h.typ_lokal = wert;
        else if (bzf::gleich(schluessel, u"Count"))
            h.anzahl = bzf::journal_ganzzahl(wert, 0);
        else if (bzf::gleich(schluessel, u"TotalSale"))
            h.verkauf_gesamt = bzf::journal_ganzzahl(wert, 0);
        else if (bzf::gleich(schluessel, u"AvgPricePaid"))
            h.preis_bezahlt = bzf::journal_ganzzahl(wert, 0);
        else if (bzf::gleich(schluessel, u"TotalCost"))
            h.kosten_gesamt = bzf::journal_ganzzahl(wert, 0);
        else if (bzf::gleich(schluessel, u"BlackMarket") && bzf::gleich(wert, u"true"))
            h.schwarzmarkt = true;
    }
    return h;
}

// A change to commander `index` is applied only when the event is newer than everything already
// applied to that commander; applying it moves the stamp. A replay thus changes nothing twice.
bool stempel_neuer(qint64 index)
{
    const auto cmdr = Handel::cmdr_bei(index);
    if (!cmdr || cmdr->m_lst_upd_time >= m_aktuelle_event_zeit)
        return false;
    cmdr->m_lst_upd_time = m_aktuelle_event_zeit;
    return true;
}

bool buchung_offen()
{
    if (zvf::flag_keine_tick_daten_auswerten)
        return false;
    return zvf::w_datumzeit_vor_sieben_tagen < m_aktuelle_event_zeit || zvf::flag_alle_daten_auswerten
        || zvf::w_datumzeit_vor_sieben_tagen < m_aktuelle_Mission_end_zeit;
}

QString warenname(const handel& h)
{
    QString n = h.typ_lokal.isEmpty() ? h.typ : h.typ_lokal;
    if (!n.isEmpty())
        n[0] = n.at(0).toUpper();
    return n;
}

// The sale multiplier: reduced when the loaded market of this station asks for fewer units than
// were sold (and the option is on), else what an earlier evaluation of this sale stored.
double verkaufs_multiplikator(const handel& h, const QString& ware, qint64 id)
{
    const bool eigener_markt = !e_aktueller_market.isEmpty()
        && bzf::finde(e_aktueller_market, QString(u':' + e_aktuelle_markt_id + u',')) >= 0;
    if (!eigener_markt)
        return Suchen::suche_vergangene_verk_multipl(m_aktuelle_event_zeit, id);
    // The whole name between ":" and ",": "Water" must not find the demand of "Water Purifiers".
    const QString a = bzf::mynthfield(e_aktueller_market, QString(u':' + ware + u','), 2);
    const QString b = bzf::mynthfield(a, u"Demand:", 2);
    const qint64 nachfrage = bzf::ganzzahl_aus(bzf::myval(bzf::mynthfield(b, u",", 1)), 0);
    if (h.anzahl > nachfrage && zvf::flag_bgs_verkauf_faktor) {
        const double m = zvf::m_bgs_verkaufsmultiplikator_zu_wenig;
        zvf::e_verk_multipl.append(bzf::myint64tostring(m_aktuelle_event_zeit) + u';' + bzf::myint64tostring(id) + u';'
                                   + bzf::mystr(m));
        return m;
    }
    return 1;
}

// Books the trade as a finished pseudo-mission of `typ`.
void buche_handel(const handel& h, qint64 typ)
{
    const qint64 id = pseudo_mission_id(m_aktuelle_event_zeit, w_aktuelle_zeile);
    const QString ware = warenname(h);
    auto m = gf::pseudo_mission_hier();
    m->id = id;
    m->missions_typ = typ;
    const QString anzahl = bzf::myint64tostring(h.anzahl);
    if (typ == missions_typ_code::markt_einkauf) {
        m->e_mission_typ = QStringLiteral("Mission_intern_market_buy");
        m->e_missions_name = QStringLiteral("Kauf von ") + anzahl + u' ' + ware + QStringLiteral(" Einkaufspreis ")
            + bzf::myint64tostring(h.kosten_gesamt) + QStringLiteral(" cr");
        m->m_bezahlung = h.kosten_gesamt;
    } else {
        const bool bm = typ == missions_typ_code::schwarzmarkt;
        m->e_mission_typ = bm ? QStringLiteral("Mission_intern_sell_bm") : QStringLiteral("Mission_intern_sell_profit");
        m->e_missions_name = (bm ? QStringLiteral("Schwarzmarktverkauf von ") : QStringLiteral("Verkauf von ")) + anzahl
            + u' ' + ware + QStringLiteral(" Verkaufserlös ") + bzf::myint64tostring(h.verkauf_gesamt)
            + QStringLiteral(" cr");
        m->m_bezahlung = h.verkauf_gesamt - h.anzahl * h.preis_bezahlt;
        m->m_bgs_verkauf_multiplikator = verkaufs_multiplikator(h, ware, id);
    }
    m->quell_fraktion = e_aktuelle_stations_fraktion.trimmed().isEmpty() ? e_aktuelle_system_fraktion
                                                                          : e_aktuelle_stations_fraktion;
    m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(m->quell_fraktion);
    m->quell_station = e_aktuelle_station;
    m->e_stations_typ = e_akt_stations_typ;
    // A replayed line has the same id, which the finished missions already hold: booked once.
    auto& meldungen = aenderungs_meldungen::missionen();
    if (gf::pflicht_empfaenger(meldungen, &missions_meldungen::mission_zu_buchen, "mission_zu_buchen"))
        emit meldungen.mission_zu_buchen(m);
}

}

void event_market_sell()
{
    const handel h = lies_handel();
    if (stempel_neuer(w_aktueller_cmdr_index)) {
        gf::datiere_schiffladung_auf(w_aktueller_cmdr_index, h.typ, -h.anzahl);
        Handel::kolonisation_laderaum_auffrischen();
    }
    if (zvf::flag_station_is_fc) {
        if (stempel_neuer(h.fc_besitzer))
            gf::datiere_fc_ladung_auf(h.fc_besitzer, h.typ, h.anzahl, true);
    } else if (buchung_offen()) {
        buche_handel(h, h.schwarzmarkt ? missions_typ_code::schwarzmarkt : missions_typ_code::handel);
    }
    Handel::kolonisation_fc_beladung_auffrischen(w_akt_fc_cmdr_index);
    Handel::fc_ladungs_editor_auffrischen();
}

void event_market_buy()
{
    const handel h = lies_handel();
    if (!zvf::flag_station_is_fc && zvf::flag_bgs_kaufpreis_anrechnen && buchung_offen())
        buche_handel(h, missions_typ_code::markt_einkauf);
    if (zvf::flag_station_is_fc && stempel_neuer(h.fc_besitzer)) {
        gf::datiere_fc_ladung_auf(h.fc_besitzer, h.typ, -h.anzahl, false);
        Handel::kolonisation_fc_beladung_auffrischen(h.fc_besitzer);
        Handel::fc_ladungs_editor_auffrischen();
    }
    if (stempel_neuer(w_aktueller_cmdr_index)) {
        gf::datiere_schiffladung_auf(w_aktueller_cmdr_index, h.typ, h.anzahl);
        Handel::kolonisation_laderaum_auffrischen();
    }
}

void event_cargo_transfer()
{
    const auto cmdr = Handel::cmdr_bei(w_aktueller_cmdr_index);
    if (!cmdr || cmdr->m_lst_upd_time >= m_aktuelle_event_zeit)
        return;
    const QString transfers = gf::extrahiere_typ_aus_event("Transfers");
    for (const QString& stueck : transfers.split(u'}')) {
        if (stueck.size() < 10)
            continue;
        const QString richtung = gf::extrahiere_typ_aus_event("Direction", stueck);
        const QString name = gf::extrahiere_typ_aus_event("Type", stueck);
        const qint64 einheiten = bzf::journal_ganzzahl(gf::extrahiere_typ_aus_event("Count", stueck), 0);
        const qint64 aenderung = bzf::gleich(richtung, u"toship") ? einheiten : -einheiten;
        gf::datiere_schiffladung_auf(w_aktueller_cmdr_index, name, aenderung);
        // The SRV's hold is not the carrier.
        if (!flag_im_srv)
            gf::datiere_fc_ladung_auf(w_aktueller_cmdr_index, name, -aenderung, false);
        cmdr->m_lst_upd_time = m_aktuelle_event_zeit;
    }
    if (Kolonisation::flag_fenster_kolonisation_open) {
        Handel::kolonisation_fc_beladung_auffrischen(w_aktueller_cmdr_index);
        Handel::kolonisation_laderaum_auffrischen();
    }
    Handel::fc_ladungs_editor_auffrischen();
}

void event_cargo(const QString& text)
{
    const QString& l = text.isEmpty() ? e_aktuelles_event : text;
    const qint64 zeit = text.isEmpty() ? m_aktuelle_event_zeit : gf::extrahiere_event_zeit(text);
    const auto cmdr = Handel::cmdr_bei(w_aktueller_cmdr_index);
    // Cargo.json arriving with no commander current has nobody to belong to.
    if (cmdr && cmdr->m_lst_upd_time <= zeit) {
        if (bzf::finde(l, u"Vessel:Ship") >= 0) {
            QString gesamt = bzf::mynthfield(bzf::mynthfield(l, u"Count:", 2), u",", 1);
            gesamt.remove(QStringLiteral(" }"));
            gesamt = gesamt.trimmed();
            if (bzf::finde(l, u"Inventory:") >= 0) {
                QStringList eintraege{QStringLiteral("Gesamt:") + gesamt};
                const QStringList stuecke = l.split(QStringLiteral("Name:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
                for (qsizetype i = 1; i < stuecke.size(); ++i) {
                    const QString& s = stuecke.at(i);
                    eintraege.append(bzf::mynthfield(s, u",", 1).trimmed() + u':'
                                     + bzf::mynthfield(bzf::mynthfield(s, u"count:", 2), u",", 1).trimmed());
                }
                cmdr->e_ship_cargo = eintraege.join(u'\t');
                cmdr->m_lst_upd_time = zeit;
            } else if (bzf::myval(gesamt) > 0) {
                // Only a total: the goods are in Cargo.json, which a live event has just written.
                if (m_aktuelle_event_zeit > gf::aktuelle_zulu_zeit(-60, 0).toLongLong())
                    gf::externe_zusatzdaten_laden_anstossen(QStringLiteral("Cargo\t")
                                                            + bzf::myint64tostring(m_aktuelle_event_zeit) + u'\t');
            } else {
                cmdr->e_ship_cargo.clear();
                cmdr->m_lst_upd_time = zeit;
            }
        }
        Handel::kolonisation_laderaum_auffrischen();
    }
    if (zvf::flag_interne_daten_zeigen)
        gf::interne_daten_ersetzen(0, bzf::mynthfield(e_aktuelles_event, u"event", 1));
}

void event_market_fuer_fc(const QString& text, qint64 cmdr_index)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    if (!cmdr || !cmdr->cl_fc_daten)
        return;
    ed_carrier& fc = *cmdr->cl_fc_daten;
    const QString waren = bzf::mynthfield(text, u"Items:", 2);
    const QStringList stuecke = waren.split(QStringLiteral("Stock:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 1; i < stuecke.size(); ++i) {
        const QString& p = stuecke.at(i);
        if (p.startsWith(u'0'))
            continue;
        const QString bestand_text = bzf::mynthfield(p, u",", 1).trimmed();
        const qint64 bestand = bzf::mystringtoint64(bestand_text);
        QString name = bzf::mynthfield(bzf::mynthfield(stuecke.at(i - 1), u"Name:", 2), u"_", 1);
        name.remove(u'$');
        name = name.trimmed();
        const qint64 k = Suchen::suche_ware_in_fc(name, cmdr_index, -1);
        qint64 unterschied = bestand;
        if (k < 0) {
            fc.e_cargo.append(name + u':' + bestand_text);
        } else {
            unterschied -= bzf::journal_ganzzahl(Handel::zahl_teil(fc.e_cargo.at(k)), 0);
            fc.e_cargo[k] = name + u':' + bestand_text;
        }
        fc.w_free_space = Handel::nicht_unter_null(fc.w_free_space - unterschied, QStringLiteral("Der freie Platz des Carriers"));
        fc.w_cargo_space = Handel::nicht_unter_null(fc.w_cargo_space + unterschied, QStringLiteral("Die Ladung des Carriers"));
    }
    Handel::kolonisation_fc_beladung_auffrischen(cmdr_index);
    Handel::fc_ladungs_editor_auffrischen();
}

}

namespace Grund_funktionen {

void handel_anbinden()
{
    namespace ea = Event_auswertung;
    namespace am = aenderungs_meldungen;
    ea::registriere_handler(u"CargoTransfer", [](const ereignis&) { ea::event_cargo_transfer(); });
    ea::registriere_handler(u"LaunchDrone", [](const ereignis& e) { ea::event_ProspectedAsteroid(e.name); });
    ea::registriere_handler(u"ProspectedAsteroid", [](const ereignis& e) { ea::event_ProspectedAsteroid(e.name); });
    ea::registriere_handler(u"Loadout", [](const ereignis&) { ea::event_loadout(); });
    // A cargo line with no commander current has nobody to belong to.
    ea::registriere_handler(u"Cargo", [](const ereignis&) {
        if (ea::w_aktueller_cmdr_index >= 0)
            ea::event_cargo(QString());
    });
    ea::registriere_handler(u"MarketBuy", [](const ereignis&) { ea::event_market_buy(); });
    ea::registriere_handler(u"MarketSell", [](const ereignis&) { ea::event_market_sell(); });
    QObject* verdrahtung = &am::verdrahtung();
    QObject::connect(&am::journal(), &journal_meldungen::fc_markt_datei_gelesen, verdrahtung,
                     [](const QString& text, qint64 cmdr_index) { ea::event_market_fuer_fc(text, cmdr_index); },
                     Qt::DirectConnection);
    QObject::connect(&am::journal(), &journal_meldungen::cargo_datei_gelesen, verdrahtung,
                     [](const QString& text) { ea::event_cargo(text); }, Qt::DirectConnection);
}

}
