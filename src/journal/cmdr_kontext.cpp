#include "journal/cmdr_kontext.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/system_suche.h"
#include "journal/event_auswertung.h"
#include "journal/ucc_suche.h"
#include "journal/journal_dateien.h"

#include <algorithm>
#include <memory>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::finde;
using Basiczusatzfunktionen::mynthfield;

namespace {

bool ist_leer(const QString& text) { return text.trimmed().isEmpty(); }

using Basiczusatzfunktionen::gleich;

const ed_cmdr* cmdr_an(qint64 index)
{
    const auto& cmdrs = ea::cl_cmdrs;
    if (index < 0 || index >= cmdrs.size())
        return nullptr;
    return cmdrs[index].get();
}

void ladungskapazitaet_setzen(const ed_cmdr& cmdr)
{
    // A Loadout line without a readable capacity counts as an empty hold.
    ea::w_aktuelle_ladungskpazitaet = cmdr.e_ship.isEmpty()
        ? 0
        : Datei_ein_und_ausgabe::fuehrende_zahl(Grund_funktionen::extrahiere_typ_aus_event("CargoCapacity", cmdr.e_ship));
}

void cmdr_werte_uebernehmen(const ed_cmdr& cmdr)
{
    ea::w_aktuelle_interne_cmdr_id = cmdr.w_interne_id;
    ea::e_aktuelle_cmdr_fid = cmdr.e_fid;
    ea::m_aktuelle_interne_cmdr_fid = cmdr.m_fid;
}

// The commander of a Commander line becomes the current one; `zeit` is what the colonisation
// window compares its loading view with (0: refresh in any case).
void cmdr_schritt(QStringView zeile, qint64 zeit)
{
    const QString fid = Grund_funktionen::wert_bis_getrimmt(zeile, u"FID:", u",");
    const QString name = Grund_funktionen::wert_bis_getrimmt(zeile, u"Name:", u"}");
    ea::e_aktueller_cmdr = name;
    const qint64 index = Suchen::checke_cmdr(fid, name);
    ea::w_aktueller_cmdr_index = index;
    const ed_cmdr* cmdr = cmdr_an(index);
    if (!cmdr) {
        ea::w_aktuelle_interne_cmdr_id = -1;
        ea::e_aktuelle_cmdr_fid.clear();
        ea::m_aktuelle_interne_cmdr_fid = -1;
        return;
    }
    cmdr_werte_uebernehmen(*cmdr);
    ladungskapazitaet_setzen(*cmdr);
    emit aenderungs_meldungen::kolonisation().beladung_auffrischen(zeit, index);
}

// The Odyssey mark of a header or load line.
void odyssey_lesen(QStringView zeile)
{
    zvf::f_odyssey_flag = gleich(Grund_funktionen::wert_bis_getrimmt(zeile, u"Odyssey:", u","), QStringLiteral("true"));
}

void kopfzeile_lesen(QStringView zeile)
{
    odyssey_lesen(zeile);
    ea::e_akt_game_lng = Grund_funktionen::extrahiere_typ_aus_event("language", zeile);
}

bool ist_cmdr_zeile(QStringView zeile) { return finde(zeile, u"event:Commander,") >= 0; }
bool ist_kopfzeile(QStringView zeile) { return finde(zeile, u"Fileheader") >= 0; }
bool ist_ladezeile(QStringView zeile) { return finde(zeile, u"event:LoadGame,") >= 0; }

}

namespace Suchen {

qint64 checke_cmdr(const QString& fid, const QString& name)
{
    auto& cmdrs = ea::cl_cmdrs;
    const bool fid_leer = ist_leer(fid);
    const bool name_leer = ist_leer(name);
    if (!cmdrs.isEmpty()) {
        for (qsizetype i = 0; i < cmdrs.size(); ++i) {
            const ed_cmdr* c = cmdrs[i].get();
            if (!c)
                continue;
            // A blank value identifies nobody: a look-up by name alone must not land on a
            // commander whose stored account id is empty, and the reverse.
            if ((!fid_leer && gleich(c->e_fid, fid)) || (!name_leer && gleich(c->name, name)))
                return i;
        }
    }
    if (fid_leer || name_leer)
        return cmdrs.isEmpty() ? -10 : -1;

    auto neu = std::make_shared<ed_cmdr>();
    neu->name = name;
    neu->e_fid = fid;
    // The account number from the start, as a load gives it: what the commander owns in this
    // session (a route followed) is still theirs after a restart.
    neu->m_fid = Grund_funktionen::interne_cmdr_id_aus_fid_berechnen(fid);
    neu->w_interne_id = Grund_funktionen::next_cmdr_id++;
    cmdrs.append(neu);
    emit aenderungs_meldungen::cmdr().liste_geaendert();
    return cmdrs.size() - 1;
}

qint64 suche_fc_cmdr_index(const QString& callsign, qint64 carrier_id)
{
    qint64 ergebnis = -1;
    const auto& cmdrs = ea::cl_cmdrs;
    for (qsizetype i = 0; i < cmdrs.size(); ++i) {
        if (!cmdrs[i] || !cmdrs[i]->cl_fc_daten)
            continue;
        const ed_carrier& fc = *cmdrs[i]->cl_fc_daten;
        if ((!callsign.isEmpty() && gleich(callsign, fc.e_callsign)) || (carrier_id != 0 && carrier_id == fc.id))
            ergebnis = i;
    }
    return ergebnis;
}

QString fc_rufzeichen_der_zeile(const QString& zeile)
{
    if (!ea::e_akt_mngmt_fc_id.isEmpty() && zeile.contains(ea::e_akt_mngmt_fc_id, Qt::CaseInsensitive))
        return ea::e_akt_mngmt_fc_cs;
    const qint64 id = Basiczusatzfunktionen::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event(u"CarrierID", zeile));
    const qint64 besitzer = id > 0 ? suche_fc_cmdr_index({}, id) : -1;
    const auto cmdr = ea::cl_cmdrs.value(besitzer);
    if (cmdr && cmdr->cl_fc_daten && !cmdr->cl_fc_daten->e_callsign.trimmed().isEmpty())
        return cmdr->cl_fc_daten->e_callsign.trimmed();
    return QStringLiteral("FC");
}

namespace {
template <class Passt>
qint64 erster_index(Passt passt)
{
    const auto& cmdrs = ea::cl_cmdrs;
    for (qsizetype i = 0; i < cmdrs.size(); ++i) {
        if (cmdrs[i] && passt(*cmdrs[i]))
            return i;
    }
    return -1;
}
}

qint64 cmdr_index_aus_fid_ermitteln(const QString& fid)
{
    return erster_index([&](const ed_cmdr& c) { return gleich(c.e_fid, fid); });
}

qint64 cmdr_index_aus_name_ermitteln(const QString& name)
{
    return erster_index([&](const ed_cmdr& c) { return gleich(c.name, name); });
}

qint64 cmdr_index_aus_interne_id_ermitteln(qint64 nummer)
{
    if (nummer < k_kleinste_fid_nummer)
        return erster_index([&](const ed_cmdr& c) { return c.w_interne_id == nummer; });
    return erster_index([&](const ed_cmdr& c) { return c.m_fid == nummer; });
}

QString cmdr_name_aus_interne_id_ermitteln(qint64 nummer)
{
    const ed_cmdr* c = cmdr_an(cmdr_index_aus_interne_id_ermitteln(nummer));
    return c ? c->name : QString();
}

void cmdr_aus_aktuellen_dateifile_ermitteln()
{
    const auto& datei = ea::cl_aktueller_dateifile;
    if (!datei)
        return;
    for (const QString& zeile : datei->events) {
        if (ist_cmdr_zeile(zeile)) {
            cmdr_schritt(zeile, 0);
            return;
        }
    }
}

}

namespace Grund_funktionen {

void aktuelle_daten_des_files_setzen(const cl_datei& d)
{
    // Short files (a start and quit at the main menu) carry no commander worth switching to.
    const bool genug_zeilen = d.events.size() > 11;

    // The game edition and language of the file, however short it is: a start right after the
    // game's own start goes on with a journal of a few lines, read before, whose header is not
    // dispatched again. Its lines up to the game's load say what the dispatcher said of them:
    // the header, and the Odyssey mark of the load after it. The game writes its load sequence
    // in a file's first lines; a continued part has none, and its many lines are not walked.
    constexpr qsizetype k_kopf_zeilen = 100;
    for (qsizetype i = 0; i < std::min(d.events.size(), k_kopf_zeilen); ++i) {
        const QString zeile = d.events.at(i);
        if (ist_kopfzeile(zeile)) {
            kopfzeile_lesen(zeile);
        } else if (ist_ladezeile(zeile)) {
            odyssey_lesen(zeile);
            break;
        }
    }
    if (d.e_cmdr.isEmpty() && genug_zeilen) {
        for (const QString& zeile : d.events) {
            if (ist_kopfzeile(zeile))
                kopfzeile_lesen(zeile);
            if (ist_cmdr_zeile(zeile)) {
                cmdr_schritt(zeile, ea::m_aktuelle_event_zeit);
                break;
            }
        }
    }
    if (!d.e_cmdr.isEmpty()) {
        ea::e_aktueller_cmdr = d.e_cmdr;
        ea::w_aktuelle_interne_cmdr_id = d.w_interne_cmdr_id;
        ea::m_aktuelle_interne_cmdr_fid = d.m_fid;
    }
    if (ea::e_aktueller_cmdr.isEmpty()) {
        Event_auswertung::loesche_zusatzdaten(true);
        return;
    }

    // A file none of whose lines was evaluated yet has no place of its own: a continued part
    // goes on where the part before it ended, any other file's header clears the place itself.
    if (d.m_letzte_zeile > 0 || !d.e_akt_system.isEmpty() || !d.e_akt_station.isEmpty()) {
        ea::e_aktuelles_system = d.e_akt_system;
        ea::e_aktuelle_station = d.e_akt_station;
        // A record stores the name the player was shown only where it is not the station itself.
        ea::e_aktuelle_station_anzeige = d.e_akt_station_anzeige.isEmpty() ? d.e_akt_station : d.e_akt_station_anzeige;
        zvf::flag_station_is_fc = finde(d.e_akt_station, u"Fleetc") >= 0;
        // The record keeps no state text, but a station only while the commander is docked
        // there: after a restart the position reads docked, as it did when the program closed.
        if (ea::e_aktueller_zustand.isEmpty() && !d.e_akt_station.isEmpty())
            ea::e_aktueller_zustand = QStringLiteral(" gedockt");
        ea::e_aktuelle_system_fraktion = d.e_akt_system_fraktion;
        ea::e_aktuelle_stations_fraktion = d.e_akt_station_fraktion;
    }

    qint64 index = ea::w_aktueller_cmdr_index;
    if (ea::w_aktuelle_interne_cmdr_id >= 0)
        index = Suchen::cmdr_index_aus_interne_id_ermitteln(ea::w_aktuelle_interne_cmdr_id);
    else if (ea::m_aktuelle_interne_cmdr_fid > 0)
        index = Suchen::cmdr_index_aus_interne_id_ermitteln(ea::m_aktuelle_interne_cmdr_fid);
    if (index < 0)
        index = Suchen::cmdr_index_aus_name_ermitteln(ea::e_aktueller_cmdr);
    ea::w_aktueller_cmdr_index = index;

    if (const ed_cmdr* cmdr = cmdr_an(index)) {
        ea::e_aktueller_cmdr = cmdr->name;
        cmdr_werte_uebernehmen(*cmdr);
        ladungskapazitaet_setzen(*cmdr);
        emit aenderungs_meldungen::kolonisation().beladung_auffrischen(0, index);
    }

    ea::w_aktueller_system_index = Suchen::Suche_System(ea::e_aktuelles_system, -1);
    ea::w_akt_ucc_index = -1;
    ea::w_akt_ucc_item_index = Suchen::suche_sternsystem_in_ucc_daten(ea::e_aktuelles_system, ea::w_aktueller_cmdr_index,
                                                                      qint64(-1), ea::w_akt_ucc_index, false,
                                                                      ea::m_aktuelle_event_zeit);

    const auto& systeme = Grund_funktionen::Systeme;
    if (ea::w_aktueller_system_index >= 0 && ea::w_aktueller_system_index < systeme.size()
        && systeme[ea::w_aktueller_system_index]) {
        ea::m_aktuelles_system_nr = systeme[ea::w_aktueller_system_index]->m_system_id;
        Routenbearbeitung::w_akt_body_id = d.w_akt_body_id;
        ea::e_akt_body = d.e_akt_body;
    }
}

}
