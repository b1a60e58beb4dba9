// The trade and cargo events: market sales and purchases, cargo transfers, cargo reports and
// the stock of a carrier's market.

#include "trade/handel.h"
#include "journal/event_register.h"
#include "journal/event_auswertung.h"
#include "trade/handel_intern.h"
#include "trade/handel_zustand.h"
#include "trade/ladung.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/ereignis_zeit.h"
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

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace bzf = Basiczusatzfunktionen;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace Handel {

void kolonisation_laderaum_auffrischen(qint64 zeit, qint64 cmdr_index)
{
    // The window itself knows whether a project is chosen; closed, it is not asked.
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().beladung_auffrischen(
            zeit, cmdr_index < 0 ? Event_auswertung::w_aktueller_cmdr_index : cmdr_index);
}

void kolonisation_fc_beladung_auffrischen(qint64 cmdr_index, qint64 zeit)
{
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().fc_beladung_geaendert(zeit, cmdr_index);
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

// Reads a trade line: the market id (stored as the current one; a known carrier's id marks the
// station as a carrier) and the keys after it. The amounts are whole numbers that stay at the
// Int64 limit they pass.
handel lies_handel(const QString& zeile)
{
    handel h;
    const QString u = bzf::mynthfield(zeile, u"MarketID:", 2);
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
            h.verkauf_gesamt = bzf::betrag_begrenzt(wert);
        else if (bzf::gleich(schluessel, u"AvgPricePaid"))
            h.preis_bezahlt = bzf::betrag_begrenzt(wert);
        else if (bzf::gleich(schluessel, u"TotalCost"))
            h.kosten_gesamt = bzf::betrag_begrenzt(wert);
        else if (bzf::gleich(schluessel, u"BlackMarket") && bzf::gleich(wert, u"true"))
            h.schwarzmarkt = true;
    }
    return h;
}

// A change to commander `index` is applied only when the commander's record does not hold event
// `e` yet; applying it moves the stamp to the event (`Cmdr_stempel`). A replay thus changes
// nothing twice, and a line of the stamp's own second is new when it comes after the lines
// already applied (the game writes a cargo report and the sale after it, or two sales, in one
// second).
bool stempel_neuer(qint64 index, const ereignis& e)
{
    const auto cmdr = Handel::cmdr_bei(index);
    if (!cmdr || Cmdr_stempel::schon_ausgewertet(*cmdr, e))
        return false;
    Cmdr_stempel::setzen(*cmdr, e);
    return true;
}

// Whether trade `e` is new to the ship of the current commander and to the carrier whose market
// it is. When the carrier is the commander's own, one stamp decides both halves of the one
// event: the ship's booking must not make the carrier's look like a replay.
struct handel_neu {
    bool schiff = false;
    bool carrier = false;
};
handel_neu handel_neu_fuer(const handel& h, const ereignis& e)
{
    handel_neu n;
    n.schiff = stempel_neuer(w_aktueller_cmdr_index, e);
    if (zvf::flag_station_is_fc)
        n.carrier = h.fc_besitzer >= 0 && h.fc_besitzer == w_aktueller_cmdr_index ? n.schiff : stempel_neuer(h.fc_besitzer, e);
    return n;
}

// The seven-day gate of the missions, for a trade line at `zeit`. Such a line is no mission
// acceptance, so the mission end the gate also asks about is "none" (k_kein_ende): the gate is
// open unless tick booking is off.
bool buchung_offen(qint64 zeit)
{
    if (zvf::flag_keine_tick_daten_auswerten)
        return false;
    return zvf::w_datumzeit_vor_sieben_tagen < zeit || zvf::flag_alle_daten_auswerten
        || zvf::w_datumzeit_vor_sieben_tagen < k_kein_ende;
}

QString warenname(const handel& h)
{
    QString n = h.typ_lokal.isEmpty() ? h.typ : h.typ_lokal;
    if (!n.isEmpty())
        n[0] = n.at(0).toUpper();
    return n;
}

// The sale multiplier of the sale at `zeit`: reduced when the loaded market of this station asks
// for fewer units than were sold (and the option is on), else what an earlier evaluation of this
// sale stored.
double verkaufs_multiplikator(const handel& h, const QString& ware, qint64 id, qint64 zeit)
{
    const bool eigener_markt = !e_aktueller_market.isEmpty()
        && bzf::finde(e_aktueller_market, QString(u':' + e_aktuelle_markt_id + u',')) >= 0;
    if (!eigener_markt)
        return Suchen::suche_vergangene_verk_multipl(zeit, id);
    // The whole name between ":" and ",": "Water" must not find the demand of "Water Purifiers".
    const QString a = bzf::mynthfield(e_aktueller_market, QString(u':' + ware + u','), 2);
    const QString b = bzf::mynthfield(a, u"Demand:", 2);
    const qint64 nachfrage = bzf::dezimal_ganzzahl(bzf::mynthfield(b, u",", 1));
    if (h.anzahl > nachfrage && zvf::flag_bgs_verkauf_faktor) {
        const double m = zvf::m_bgs_verkaufsmultiplikator_zu_wenig;
        zvf::e_verk_multipl.append(bzf::myint64tostring(zeit) + u';' + bzf::myint64tostring(id) + u';'
                                   + bzf::mystr(m));
        return m;
    }
    return 1;
}

// Books the trade of event `e` as a finished pseudo-mission of `typ`.
void buche_handel(const handel& h, qint64 typ, const ereignis& e)
{
    const qint64 id = pseudo_mission_id(e.zeit, e.zeilen_index);
    const QString ware = warenname(h);
    auto m = gf::pseudo_mission_hier();
    m->m_abgabe_zeit = e.zeit;
    m->c_abgabe_zeit = ereignis_zeit_objekt(e);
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
        m->m_bezahlung = bzf::differenz_begrenzt(h.verkauf_gesamt, bzf::produkt_begrenzt(h.anzahl, h.preis_bezahlt));
        m->m_bgs_verkauf_multiplikator = verkaufs_multiplikator(h, ware, id, e.zeit);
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

void event_market_sell(const ereignis& e)
{
    const handel h = lies_handel(e.zeile);
    const handel_neu neu = handel_neu_fuer(h, e);
    if (neu.schiff) {
        gf::datiere_schiffladung_auf(w_aktueller_cmdr_index, h.typ, -h.anzahl, &e);
        Handel::kolonisation_laderaum_auffrischen(e.zeit);
    }
    if (zvf::flag_station_is_fc) {
        if (neu.carrier)
            gf::datiere_fc_ladung_auf(h.fc_besitzer, h.typ, h.anzahl, true, &e);
    } else if (buchung_offen(e.zeit)) {
        buche_handel(h, h.schwarzmarkt ? missions_typ_code::schwarzmarkt : missions_typ_code::handel, e);
    }
    Handel::kolonisation_fc_beladung_auffrischen(w_akt_fc_cmdr_index, e.zeit);
    Handel::fc_ladungs_editor_auffrischen();
}

void event_market_buy(const ereignis& e)
{
    const handel h = lies_handel(e.zeile);
    if (!zvf::flag_station_is_fc && zvf::flag_bgs_kaufpreis_anrechnen && buchung_offen(e.zeit))
        buche_handel(h, missions_typ_code::markt_einkauf, e);
    const handel_neu neu = handel_neu_fuer(h, e);
    if (neu.carrier) {
        gf::datiere_fc_ladung_auf(h.fc_besitzer, h.typ, -h.anzahl, false, &e);
        Handel::kolonisation_fc_beladung_auffrischen(h.fc_besitzer, e.zeit);
        Handel::fc_ladungs_editor_auffrischen();
    }
    if (neu.schiff) {
        gf::datiere_schiffladung_auf(w_aktueller_cmdr_index, h.typ, h.anzahl, &e);
        Handel::kolonisation_laderaum_auffrischen(e.zeit);
    }
}

// A transfer is a change to the commander's cargo like a trade: in its second it is new after
// the lines applied before it (a cargo report, a sale), and a replay does not move it again.
void event_cargo_transfer(const ereignis& e)
{
    const auto cmdr = Handel::cmdr_bei(w_aktueller_cmdr_index);
    if (!cmdr || Cmdr_stempel::schon_ausgewertet(*cmdr, e))
        return;
    const QString transfers = gf::extrahiere_typ_aus_event("Transfers", e.zeile);
    for (const QString& stueck : transfers.split(u'}')) {
        if (stueck.size() < 10)
            continue;
        const QString richtung = gf::extrahiere_typ_aus_event("Direction", stueck);
        const QString name = gf::extrahiere_typ_aus_event("Type", stueck);
        const qint64 einheiten = bzf::journal_ganzzahl(gf::extrahiere_typ_aus_event("Count", stueck), 0);
        const qint64 aenderung = bzf::gleich(richtung, u"toship") ? einheiten : bzf::differenz_begrenzt(0, einheiten);
        gf::datiere_schiffladung_auf(w_aktueller_cmdr_index, name, aenderung, &e);
        // The SRV's hold is not the carrier.
        if (!flag_im_srv)
            gf::datiere_fc_ladung_auf(w_aktueller_cmdr_index, name, bzf::differenz_begrenzt(0, aenderung), false, &e);
        Cmdr_stempel::setzen(*cmdr, e);
    }
    if (Kolonisation::flag_fenster_kolonisation_open) {
        Handel::kolonisation_fc_beladung_auffrischen(w_aktueller_cmdr_index, e.zeit);
        Handel::kolonisation_laderaum_auffrischen(e.zeit);
    }
    Handel::fc_ladungs_editor_auffrischen();
}

namespace {

// The hold a cargo report with its inventory gives: "Gesamt:<total>", then "<name>:<count>" for
// each good, TAB between them.
QString ladung_aus_bericht(const QString& l)
{
    QString gesamt = bzf::mynthfield(bzf::mynthfield(l, u"Count:", 2), u",", 1);
    gesamt.remove(QStringLiteral(" }"));
    QStringList eintraege{QStringLiteral("Gesamt:") + gesamt.trimmed()};
    const QStringList stuecke = l.split(QStringLiteral("Name:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 1; i < stuecke.size(); ++i) {
        const QString& s = stuecke.at(i);
        eintraege.append(bzf::mynthfield(s, u",", 1).trimmed() + u':'
                         + bzf::mynthfield(bzf::mynthfield(s, u"count:", 2), u",", 1).trimmed());
    }
    return eintraege.join(u'\t');
}

// The goods of a hold text (entries after the total) by their names, letter case ignored.
QHash<QString, std::pair<QString, qint64>> waren_der_ladung(const QString& ladung)
{
    QHash<QString, std::pair<QString, qint64>> waren;
    const QStringList eintraege = ladung.split(u'\t', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < eintraege.size(); ++i) {
        const QString name = Handel::name_teil(eintraege.at(i));
        auto& ware = waren[name.toCaseFolded()];
        ware.first = name;
        ware.second = bzf::summe_begrenzt(ware.second, bzf::mystringtoint64(Handel::zahl_teil(eintraege.at(i))));
    }
    return waren;
}

// Cargo.json read for the Cargo line of commander `cmdr_index` that asked for it: the file is his
// hold at that line. Taken as that line's report, with what the lines after it booked before the
// file came (the hold's change since `vorher`) booked on top of it again.
void ladung_fuer_ihre_zeile(const QString& l, qint64 zeit, qint64 cmdr_index, const QString& vorher)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    const auto davor = waren_der_ladung(vorher);
    const auto seither = waren_der_ladung(cmdr->e_ship_cargo);
    cmdr->e_ship_cargo = ladung_aus_bericht(l);
    Cmdr_stempel::setzen(*cmdr, zeit, QString(), -1);
    QSet<QString> namen;
    for (auto it = davor.cbegin(); it != davor.cend(); ++it)
        namen.insert(it.key());
    for (auto it = seither.cbegin(); it != seither.cend(); ++it)
        namen.insert(it.key());
    for (const QString& schluessel : std::as_const(namen)) {
        const auto alt = davor.value(schluessel);
        const auto neu = seither.value(schluessel);
        const qint64 gebucht = bzf::differenz_begrenzt(neu.second, alt.second);
        if (gebucht != 0)
            gf::datiere_schiffladung_auf(cmdr_index, neu.first.isEmpty() ? alt.first : neu.first, gebucht, nullptr);
    }
}

// The cargo snapshot of `l` (a Cargo line, `e` its event; or Cargo.json, `e` null) written at
// `zeit` of the ship of commander `cmdr_index`, while the event at `event_zeit` with line
// `event_zeile` is the one evaluated.
void ladung_auswerten(const QString& l, qint64 zeit, qint64 cmdr_index, const ereignis* e, qint64 event_zeit,
                      const QString& event_zeile)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    // Cargo.json arriving with no commander current has nobody to belong to. A report the record
    // holds already is not taken again: one written before a trade of its second would undo the
    // trade. The companion file is no journal line: only its time places it.
    const QString keine_datei;
    const QString& datei = e ? e->datei : keine_datei;
    const qint64 zeile = e ? e->zeilen_index : -1;
    const auto stempeln = [&] { Cmdr_stempel::setzen(*cmdr, zeit, datei, zeile); };
    if (cmdr && !Cmdr_stempel::schon_ausgewertet(*cmdr, zeit, datei, zeile)) {
        if (bzf::finde(l, u"Vessel:Ship") >= 0) {
            QString gesamt = bzf::mynthfield(bzf::mynthfield(l, u"Count:", 2), u",", 1);
            gesamt.remove(QStringLiteral(" }"));
            gesamt = gesamt.trimmed();
            if (bzf::finde(l, u"Inventory:") >= 0) {
                cmdr->e_ship_cargo = ladung_aus_bericht(l);
                stempeln();
                // A whole report after a line that awaits its file: the file would be older.
                Handel::w_ladung_vor_datei.remove(cmdr_index);
            } else if (bzf::myval(gesamt) > 0) {
                // Only a total: the goods are in Cargo.json, which a live event has just written.
                // The file is this commander's: another game account's journal may be read
                // before it is. It is the hold at this line, whatever is booked before it comes.
                if (event_zeit > gf::aktuelle_zulu_zeit(-60, 0).toLongLong()) {
                    gf::externe_zusatzdaten_laden_anstossen(QStringLiteral("Cargo\t") + bzf::myint64tostring(event_zeit)
                                                            + u'\t' + bzf::myint64tostring(cmdr_index));
                    Handel::w_ladung_vor_datei.insert(cmdr_index, {event_zeit, cmdr->e_ship_cargo});
                }
            } else {
                cmdr->e_ship_cargo.clear();
                stempeln();
                Handel::w_ladung_vor_datei.remove(cmdr_index);
            }
        }
        Handel::kolonisation_laderaum_auffrischen(event_zeit, cmdr_index);
    }
    if (zvf::flag_interne_daten_zeigen)
        gf::interne_daten_ersetzen(0, bzf::mynthfield(event_zeile, u"event", 1));
}

}

void event_cargo(const ereignis& e)
{
    // A cargo line with no commander current has nobody to belong to.
    if (w_aktueller_cmdr_index < 0)
        return;
    ladung_auswerten(e.zeile, e.zeit, w_aktueller_cmdr_index, &e, e.zeit, e.zeile);
}

void event_cargo_text(const QString& text, qint64 cmdr_index, qint64 event_zeit, const QString& event_zeile)
{
    const qint64 zeit = gf::extrahiere_event_zeit(text);
    // The file the commander's Cargo line asked for is read for that line, also where a booking
    // line of his came after it (a contribution right after the report) and moved his stamp on.
    const auto wartend = Handel::w_ladung_vor_datei.constFind(cmdr_index);
    if (wartend != Handel::w_ladung_vor_datei.constEnd() && wartend->zeit == event_zeit && Handel::cmdr_bei(cmdr_index)
        && bzf::finde(text, u"Vessel:Ship") >= 0 && bzf::finde(text, u"Inventory:") >= 0) {
        const QString vorher = wartend->ladung;
        Handel::w_ladung_vor_datei.remove(cmdr_index);
        ladung_fuer_ihre_zeile(text, zeit, cmdr_index, vorher);
        Handel::kolonisation_laderaum_auffrischen(event_zeit, cmdr_index);
        if (zvf::flag_interne_daten_zeigen)
            gf::interne_daten_ersetzen(0, bzf::mynthfield(event_zeile, u"event", 1));
        return;
    }
    ladung_auswerten(text, zeit, cmdr_index, nullptr, event_zeit, event_zeile);
}

void event_market_fuer_fc(const QString& text, qint64 cmdr_index, qint64 zeit)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    if (!cmdr || !cmdr->cl_fc_daten)
        return;
    ed_carrier& fc = *cmdr->cl_fc_daten;
    const QString waren = bzf::mynthfield(text, u"Items:", 2);
    const QStringList stuecke = waren.split(QStringLiteral("Stock:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 1; i < stuecke.size(); ++i) {
        // The game writes the stock with a blank before it ("Stock": 0), and a commodity the
        // carrier only buys stands in its market with a stock of 0: that says nothing about what
        // the carrier holds, so only a stock above 0, however written, is taken.
        const qint64 bestand = bzf::journal_ganzzahl(bzf::mynthfield(stuecke.at(i), u",", 1).trimmed(), 0);
        if (bestand <= 0)
            continue;
        const QString bestand_text = QString::number(bestand);
        QString name = bzf::mynthfield(bzf::mynthfield(stuecke.at(i - 1), u"Name:", 2), u"_", 1);
        name.remove(u'$');
        name = name.trimmed();
        const qint64 k = Suchen::suche_ware_in_fc(name, cmdr_index, -1);
        qint64 unterschied = bestand;
        if (k < 0) {
            fc.e_cargo.append(name + u':' + bestand_text);
        } else {
            unterschied = bzf::differenz_begrenzt(unterschied, bzf::journal_ganzzahl(Handel::zahl_teil(fc.e_cargo.at(k)), 0));
            fc.e_cargo[k] = name + u':' + bestand_text;
        }
        fc.w_free_space = Handel::carrier_nicht_unter_null(*cmdr, bzf::differenz_begrenzt(fc.w_free_space, unterschied),
                                                           QStringLiteral("Der freie Platz des Carriers"), nullptr);
        fc.w_cargo_space = Handel::carrier_nicht_unter_null(*cmdr, bzf::summe_begrenzt(fc.w_cargo_space, unterschied),
                                                            QStringLiteral("Die Ladung des Carriers"), nullptr);
    }
    Handel::kolonisation_fc_beladung_auffrischen(cmdr_index, zeit);
    Handel::fc_ladungs_editor_auffrischen();
}

}

namespace Grund_funktionen {

void handel_anbinden()
{
    namespace ea = Event_auswertung;
    namespace am = aenderungs_meldungen;
    ea::registriere_handler(u"CargoTransfer", &ea::event_cargo_transfer);
    ea::registriere_handler(u"LaunchDrone", &ea::event_ProspectedAsteroid);
    ea::registriere_handler(u"ProspectedAsteroid", &ea::event_ProspectedAsteroid);
    ea::registriere_handler(u"Loadout", &ea::event_loadout);
    ea::registriere_handler(u"Cargo", &ea::event_cargo);
    ea::registriere_handler(u"MarketBuy", &ea::event_market_buy);
    ea::registriere_handler(u"MarketSell", &ea::event_market_sell);
    // The companion files hand over no event: they are read while the event last evaluated is
    // the dispatcher's.
    QObject* verdrahtung = &am::verdrahtung();
    QObject::connect(&am::journal(), &journal_meldungen::fc_markt_datei_gelesen, verdrahtung,
                     [](const QString& text, qint64 cmdr_index) {
                         ea::event_market_fuer_fc(text, cmdr_index, ea::m_aktuelle_event_zeit);
                     },
                     Qt::DirectConnection);
    QObject::connect(&am::journal(), &journal_meldungen::cargo_datei_gelesen, verdrahtung,
                     [](const QString& text, qint64 cmdr_index, qint64 event_zeit) {
                         ea::event_cargo_text(text, cmdr_index, event_zeit, ea::aktuelles_event());
                     },
                     Qt::DirectConnection);
    QObject::connect(&am::kolonisation(), &kolonisations_meldungen::ware_abgegeben, verdrahtung,
                     [](qint64 cmdr_index, const QString& ware, qint64 menge) {
                         Grund_funktionen::datiere_schiffladung_auf(cmdr_index, ware, bzf::differenz_begrenzt(0, menge), nullptr);
                     },
                     Qt::DirectConnection);
}

}
