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
#include "journal/zwischenstand.h"
#include "journal/zwischenstand_zustand.h"

#include <algorithm>
#include <memory>
#include <vector>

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

// The commander of account `fid` named `name` becomes the current one; `zeit` is what the
// colonisation window compares its loading view with (0: refresh in any case).
void cmdr_werden(const QString& fid, const QString& name, qint64 zeit)
{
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
    // His values between lines come with him.
    Event_auswertung::zwischenstand_fuer_cmdr(index);
    emit aenderungs_meldungen::kolonisation().beladung_auffrischen(zeit, index);
}

// The commander of a Commander line.
void cmdr_schritt(QStringView zeile, qint64 zeit)
{
    cmdr_werden(Grund_funktionen::wert_bis_getrimmt(zeile, u"FID:", u","),
                Grund_funktionen::wert_bis_getrimmt(zeile, u"Name:", u"}"), zeit);
}

// The commander a LoadGame line names ("Commander"), for a journal without a Commander line.
void ladezeilen_schritt(QStringView zeile, qint64 zeit)
{
    cmdr_werden(Grund_funktionen::wert_bis_getrimmt(zeile, u"FID:", u","),
                Grund_funktionen::wert_bis_getrimmt(zeile, u"Commander:", u","), zeit);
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

// The game writes its load sequence in a file's first lines; a continued part has none, and its
// many lines are not walked.
constexpr qsizetype k_kopf_zeilen = 100;

// The file's first lines with their indexes in its record: those it holds, then those about to
// be read into it. Each is brought into read form when it is first looked at: the walks below
// stop after the first few lines, and this runs for every file read.
struct kopf_zeile {
    qint64 index;
    QString text;
};
class kopf_zeilen {
public:
    kopf_zeilen(const cl_datei& d, const QStringList* kommende)
        : m_d(d), m_kommende(kommende), m_gehalten(std::min(d.events.size(), k_kopf_zeilen))
    {
        m_anzahl = m_gehalten;
        if (kommende && d.events.size() < k_kopf_zeilen) {
            m_erste = std::max<qsizetype>(d.events.size(), 1);
            m_anzahl += std::min(kommende->size(), k_kopf_zeilen - m_gehalten);
        }
        // Room for all of them: what a walk returned stays where it is.
        m_zeilen.reserve(size_t(m_anzahl));
    }
    qsizetype size() const { return m_anzahl; }
    const kopf_zeile& operator[](qsizetype k) const
    {
        while (qsizetype(m_zeilen.size()) <= k) {
            const qsizetype i = qsizetype(m_zeilen.size());
            if (i < m_gehalten)
                m_zeilen.push_back({i, m_d.events.at(i)});
            else
                m_zeilen.push_back({m_erste + (i - m_gehalten), m_kommende->at(i - m_gehalten)});
        }
        return m_zeilen[size_t(k)];
    }

private:
    const cl_datei& m_d;
    const QStringList* m_kommende;
    qsizetype m_gehalten;
    qsizetype m_anzahl = 0;
    qsizetype m_erste = 0;
    mutable std::vector<kopf_zeile> m_zeilen;
};

const kopf_zeile* erste_cmdr_zeile(const kopf_zeilen& zeilen)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        if (ist_cmdr_zeile(zeilen[k].text))
            return &zeilen[k];
    }
    return nullptr;
}

// The first LoadGame line that names a commander.
const kopf_zeile* erste_ladezeile_mit_cmdr(const kopf_zeilen& zeilen)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const kopf_zeile& z = zeilen[k];
        if (ist_ladezeile(z.text) && !ist_leer(Grund_funktionen::wert_bis_getrimmt(z.text, u"Commander:", u",")))
            return &z;
    }
    return nullptr;
}

// The part number of the file's header; 0 without one.
qint64 teil_des_kopfs(const kopf_zeilen& zeilen)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const kopf_zeile& z = zeilen[k];
        if (ist_kopfzeile(z.text))
            return Basiczusatzfunktionen::journal_ganzzahl(
                Grund_funktionen::extrahiere_typ_aus_event("part", z.text).trimmed(), 0);
    }
    return 0;
}

QString letzte_zeile_von(const cl_datei& d) { return d.events.size() > 1 ? d.events.back() : d.e_letztes_event; }

// The line a journal ends with when the game goes on in its part `teil`.
bool setzt_fort(const QString& zeile, qint64 teil)
{
    if (finde(zeile, u"event:Continued") < 0)
        return false;
    const QString nummer = Grund_funktionen::extrahiere_typ_aus_event("Part", zeile).trimmed();
    return nummer.isEmpty() || Basiczusatzfunktionen::journal_ganzzahl(nummer, 0) == teil;
}

// The record of the part that the file `d` (part `teil`) continues: the nearest loaded record
// before it that ends with the game's "Continued", else the commander and place at the last
// "Continued" line read; nullptr when neither is known.
std::shared_ptr<cl_datei> fortgesetzter_teil(const cl_datei& d, qint64 teil)
{
    // Only a loaded record has its place among the others; a file read once without a record
    // (a rebuild) goes by the last "Continued" read.
    const auto& dateien = Grund_funktionen::geladene_dateien;
    qsizetype bis = 0;
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        if (dateien[i].get() == &d) {
            bis = i;
            break;
        }
    }
    for (qsizetype i = bis - 1; i >= 0; --i) {
        const auto& v = dateien[i];
        if (v && !v->e_cmdr.isEmpty() && setzt_fort(letzte_zeile_von(*v), teil))
            return v;
    }
    const auto& gemerkt = Zwischenstand::c_fortgesetzt;
    if (gemerkt && !gemerkt->e_cmdr.isEmpty()
        && gemerkt->e_datei_name.compare(d.e_datei_name, Qt::CaseInsensitive) != 0)
        return gemerkt;
    return nullptr;
}

// The commander a record names: by its internal id, then its account number, each only where
// the commander found has the record's name (a number from another data file may name someone
// else), then by its name; -1 when nobody known has it.
qint64 cmdr_des_satzes(const cl_datei& d)
{
    const auto passt = [&d](qint64 i) {
        const ed_cmdr* c = cmdr_an(i);
        return c && gleich(c->name, d.e_cmdr);
    };
    if (d.w_interne_cmdr_id >= 0) {
        const qint64 i = Suchen::cmdr_index_aus_interne_id_ermitteln(d.w_interne_cmdr_id);
        if (passt(i))
            return i;
    }
    if (d.m_fid >= k_kleinste_fid_nummer) {
        const qint64 i = Suchen::cmdr_index_aus_interne_id_ermitteln(d.m_fid);
        if (passt(i))
            return i;
    }
    return Suchen::cmdr_index_aus_name_ermitteln(d.e_cmdr);
}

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

void aktuelle_daten_des_files_setzen(const cl_datei& d, const QStringList* kommende)
{
    // From here the state held is this file's.
    ea::e_kontext_datei = d.e_datei_name;
    // Short files (a start and quit at the main menu) carry no commander worth switching to.
    const bool genug_zeilen = d.events.size() > 11;

    // The game edition and language of the file, however short it is: a start right after the
    // game's own start goes on with a journal of a few lines, read before, whose header is not
    // dispatched again. Its lines up to the game's load say what the dispatcher said of them:
    // the header, and the Odyssey mark of the load after it. The game writes its load sequence
    // in a file's first lines; a continued part has none, and its many lines are not walked.
    const kopf_zeilen kopf(d, kommende);
    for (qsizetype k = 0; k < kopf.size(); ++k) {
        const kopf_zeile& z = kopf[k];
        if (ist_kopfzeile(z.text)) {
            kopfzeile_lesen(z.text);
        } else if (ist_ladezeile(z.text)) {
            odyssey_lesen(z.text);
            break;
        }
    }

    // Whose journal it is. A record that names no commander yet belongs to the commander its own
    // Commander line names (one not evaluated yet, or in a file long enough to count), or, for a
    // continued part, to the commander of the part it continues; never to whoever was read before
    // it, as another game account may write beside it. A session's journal without a Commander
    // line (the game began it without one) belongs to the commander its own LoadGame line
    // names, which the dispatcher makes current there too; one that names nobody at all is
    // nobody's, its lines and its record alike.
    const cl_datei* satz = &d;
    std::shared_ptr<cl_datei> vorheriger_teil;
    bool cmdr_aus_zeile = false;
    bool niemandes = false;
    if (d.e_cmdr.isEmpty()) {
        const kopf_zeile* cmdr_zeile = erste_cmdr_zeile(kopf);
        if (cmdr_zeile && (cmdr_zeile->index > d.m_letzte_zeile || genug_zeilen)) {
            cmdr_schritt(cmdr_zeile->text, ea::m_aktuelle_event_zeit);
            cmdr_aus_zeile = true;
        } else if (!cmdr_zeile) {
            if (const qint64 teil = teil_des_kopfs(kopf); teil > 1) {
                vorheriger_teil = fortgesetzter_teil(d, teil);
                if (vorheriger_teil)
                    satz = vorheriger_teil.get();
            } else if (const kopf_zeile* ladezeile = erste_ladezeile_mit_cmdr(kopf)) {
                ladezeilen_schritt(ladezeile->text, ea::m_aktuelle_event_zeit);
                cmdr_aus_zeile = true;
            } else {
                // A short file (a start and quit at the main menu) books nothing either way:
                // the commander read before stays, as for a short file read before.
                niemandes = genug_zeilen;
            }
        }
    }
    qint64 index = ea::w_aktueller_cmdr_index;
    const bool aus_satz = !satz->e_cmdr.isEmpty();
    if (aus_satz) {
        ea::e_aktueller_cmdr = satz->e_cmdr;
        ea::w_aktuelle_interne_cmdr_id = satz->w_interne_cmdr_id;
        ea::m_aktuelle_interne_cmdr_fid = satz->m_fid;
        // The record's commander, whoever is current: a record that names nobody known books
        // its lines to nobody rather than to the commander of the journal read before it.
        index = cmdr_des_satzes(*satz);
        ea::w_aktueller_cmdr_index = index;
    }
    if (ea::e_aktueller_cmdr.isEmpty() || niemandes) {
        Event_auswertung::loesche_zusatzdaten(true);
        return;
    }

    if (!aus_satz && !cmdr_aus_zeile) {
        if (ea::w_aktuelle_interne_cmdr_id >= 0)
            index = Suchen::cmdr_index_aus_interne_id_ermitteln(ea::w_aktuelle_interne_cmdr_id);
        else if (ea::m_aktuelle_interne_cmdr_fid > 0)
            index = Suchen::cmdr_index_aus_interne_id_ermitteln(ea::m_aktuelle_interne_cmdr_fid);
        if (index < 0)
            index = Suchen::cmdr_index_aus_name_ermitteln(ea::e_aktueller_cmdr);
        ea::w_aktueller_cmdr_index = index;
    }
    index = ea::w_aktueller_cmdr_index;
    // What the commander's game was doing when his last line was read: his, not the values the
    // journal read before left.
    Event_auswertung::zwischenstand_fuer_cmdr(index);

    // A file none of whose lines was evaluated yet has no place of its own: a continued part
    // goes on where the part before it ended, any other file's header clears the place itself.
    if (satz->m_letzte_zeile > 0 || !satz->e_akt_system.isEmpty() || !satz->e_akt_station.isEmpty()) {
        ea::e_aktuelles_system = satz->e_akt_system;
        ea::e_aktuelle_station = satz->e_akt_station;
        // A record stores the name the player was shown only where it is not the station itself.
        ea::e_aktuelle_station_anzeige = satz->e_akt_station_anzeige.isEmpty() ? satz->e_akt_station : satz->e_akt_station_anzeige;
        zvf::flag_station_is_fc = finde(satz->e_akt_station, u"Fleetc") >= 0;
        // The record keeps no state text, but a station only while the commander is docked
        // there: after a restart the position reads docked, as it did when the program closed.
        if (ea::e_aktueller_zustand.isEmpty() && !satz->e_akt_station.isEmpty())
            ea::e_aktueller_zustand = QStringLiteral(" gedockt");
        ea::e_aktuelle_system_fraktion = satz->e_akt_system_fraktion;
        ea::e_aktuelle_stations_fraktion = satz->e_akt_station_fraktion;
    }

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
        Routenbearbeitung::w_akt_body_id = satz->w_akt_body_id;
        ea::e_akt_body = satz->e_akt_body;
    }
}

}
