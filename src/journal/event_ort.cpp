// Where the commander is: arrival in a system (with the star-system register and its factions),
// the system change, docking, body approach, the station-context reset and player messages.

#include "journal/event_auswertung.h"
#include "journal/bio_planet_fenster.h"
#include "journal/event_intern.h"
#include "journal/event_register.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/plattform_dienste.h"
#include "core/system_suche.h"
#include "core/listen_einfuegen.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/naechstes_sprungziel.h"
#include "journal/seitenfenster.h"
#include "journal/ucc_suche.h"
#include "store/routen_haken.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;
namespace rb = Routenbearbeitung;
using Grund_funktionen::wert_bis;
using Grund_funktionen::wert_bis_getrimmt;

namespace Event_auswertung {

namespace {

using Basiczusatzfunktionen::gleich;

// A faction name out of an object value ("{ Name:X, ... }" or "{ Name:X }").
QStringView fraktions_ansicht(QStringView wert)
{
    return bzf::wert_ansicht(wert, u":", u"}").trimmed();
}

// The controlling faction named by an arrival line; empty when it names none.
QString kontrollierende_fraktion(const QString& zeile)
{
    const QString wert = wert_bis(zeile, u"SystemFaction:", u", ");
    return wert.isEmpty() ? QString() : fraktions_ansicht(wert).toString();
}

// The factions listed in `liste` (an arrival line's "Factions:" value), in its order, each as a
// view into `liste`: the names the line lists.
template <typename F>
void fraktionen_durchgehen(QStringView liste, F&& f)
{
    qsizetype start = bzf::finde(liste, u"Name:");
    while (start >= 0) {
        start += 5;
        const qsizetype naechster = bzf::finde(liste, u"Name:", start);
        const QStringView stueck = liste.mid(start, naechster < 0 ? -1 : naechster - start);
        f(bzf::feld_ansicht(stueck, u", ", 1).trimmed());
        start = naechster;
    }
}

// The factions listed by an arrival line, in its order; empty when it lists none.
QStringList gelistete_fraktionen(const QString& zeile)
{
    const QString liste = wert_bis(zeile, u"Factions:", u"SystemFaction:");
    QStringList namen;
    fraktionen_durchgehen(liste, [&namen](QStringView name) { namen.append(name.toString()); });
    return namen;
}

using namens_ansichten = QVarLengthArray<QStringView, 32>;

// What the table of all factions names each entry of `system.c_fraktionen` (empty for a missing
// entry), in order: the names the comparisons below take, asked for once per entry.
void vorhandene_namen(const ed_systeme& system, QVarLengthArray<QString, 32>& namen)
{
    namen.clear();
    for (const auto& f : system.c_fraktionen)
        namen.append(f ? f->name() : QString());
}

void fraktion_anfuegen(ed_systeme& system, const QString& name)
{
    auto f = std::make_shared<ed_system_fraktion>();
    f->e_name = name;
    f->interne_id = Suchen::Fraktions_nr_ermitteln(name);
    system.c_fraktionen.append(f);
}

// Appends each of `namen` the system does not hold yet (by its table name, letter case ignored).
// `vorhanden` holds the table names of the system's entries and is kept so.
void fehlende_fraktionen_anfuegen(ed_systeme& system, const namens_ansichten& namen,
                                  QVarLengthArray<QString, 32>& vorhanden)
{
    for (qsizetype k = 0; k < namen.size(); ++k) {
        const QStringView name = namen.at(k);
        // A system mostly lists its factions in the order it held them: the entry at the name's
        // own place is asked first.
        const auto gleicher_eintrag = [&](qsizetype i) {
            return system.c_fraktionen.at(i) && gleich(vorhanden.at(i), name);
        };
        bool da = k < system.c_fraktionen.size() && gleicher_eintrag(k);
        for (qsizetype i = 0; i < system.c_fraktionen.size() && !da; ++i)
            da = gleicher_eintrag(i);
        if (da)
            continue;
        fraktion_anfuegen(system, name.toString());
        // A new faction may have entered the table: every name is asked for again.
        vorhandene_namen(system, vorhanden);
    }
}

// Whether `name` is among `namen`, letter case ignored, as a list's `contains` finds it; the
// name at `zuerst` is asked first.
bool enthalten(const namens_ansichten& namen, QStringView name, qsizetype zuerst)
{
    const auto gleich_wie = [name](QStringView n) { return n.size() == name.size() && bzf::gleich_ohne_fall(n, name); };
    if (zuerst >= 0 && zuerst < namen.size() && gleich_wie(namen.at(zuerst)))
        return true;
    for (const QStringView n : namen) {
        if (gleich_wie(n))
            return true;
    }
    return false;
}

// The body id of a journal value; -1 (no body) when the line gives none or no number, so that
// a line without a body never claims body 0, which is mostly the star.
qint64 body_id_aus(const QString& wert)
{
    return bzf::journal_ganzzahl(wert, -1);
}

// The station's name as the game shows it, out of the "StationName_Localised:" value (up to
// ","): the game's own keys ("$EXT_PANEL_…;") come with it; as the last key of a line the name
// would carry the closing brace along.
void station_anzeige_aus(QString lokal)
{
    lokal.remove(u'}');
    lokal = lokal.trimmed();
    e_aktuelle_station_anzeige = lokal.isEmpty() ? e_aktuelle_station : lokal;
}

bool wahr(QStringView zeile, QStringView schluessel)
{
    return gleich(QStringView(wert_bis(zeile, schluessel, u", ")).trimmed(), u"true");
}

// The field of a faction's name out of the text after its key (up to ", "): its second field at
// ":", with the "}" that may close the object still in it.
QStringView fraktions_feld(QStringView wert)
{
    return bzf::feld_ansicht(wert, u":", 2);
}

QString ohne_klammern(QString f)
{
    f.remove(u'}');
    return f.trimmed();
}

// The station faction of a Location line: every "}" removed.
QString stations_fraktion_location(const QString& zeile)
{
    return ohne_klammern(fraktions_feld(QStringView(wert_bis(zeile, u"StationFaction:", u", "))).toString());
}

// ---- an arrival line's values, found ahead ----

// What an arrival (FSDJump, Location, CarrierJump) reads of its line, each found ahead as a
// place (see core/vorab_stellen.h) on a thread that prepares the journal files, or looked up
// when the handler runs. A populated system's line lists every faction with its states and is
// long; looked up, its values took the arrival most of its time. Numbers are kept whole in a
// place's two halves.
enum ankunft_nr : int {
    a_kopf,         // `ab`: how many names of listed factions follow the fixed places
    a_stern_system, // "StarSystem:" up to ","
    a_adresse,      // the SystemAddress as a number, -1 for none
    a_population,   // the Population as a number
    a_x,            // the StarPos coordinates as numbers; `da` here: the position is sound
    a_y,
    a_z,
    a_kontrolle,    // the controlling faction, null for none
    // A Location line's own (`laenge` of the head 1 where they were read):
    o_gedockt,           // `da`: "Docked:" true
    o_station,           // "StationName:" up to ", "
    o_station_lokal,     // "StationName_Localised:" up to ","
    o_fc,                // `da`: the rest after "StationType:" names a FleetCarrier
    o_stations_typ,      // "StationType:" up to ","
    o_stations_fraktion, // the station faction's field, before its "}" are removed
    o_zu_fuss,           // `da`: "OnFoot:" true
    o_im_srv,            // `da`: "InSRV" true
    o_taxi,              // `da`: "Taxi" true
    o_system_fraktion,   // the controlling faction's field, before its "}" are removed
    o_planet,            // `da`: the line names a body of type "Planet"
    o_body_id,           // the BodyID as a number, -1 for none
    o_body,              // the value of "Body", as its own type of value
    k_ankunft_fest       // the names of the listed factions follow, in the line's order
};
// Marks the head of an arrival's places.
constexpr char16_t k_ankunft_marke = u'A';

void zahl_setzen(vorab_stelle& s, qint64 zahl)
{
    const quint64 bits = quint64(zahl);
    s.ab = qint32(quint32(bits));
    s.laenge = qint32(quint32(bits >> 32));
}

qint64 zahl_von(const vorab_stelle& s)
{
    return qint64(quint64(quint32(s.ab)) | (quint64(quint32(s.laenge)) << 32));
}

// The three StarPos coordinates of a line as texts; throws, naming the fault, where
// `sternposition` refuses the line.
QStringList sternposition_von(QStringView zeile)
{
    const QStringList stuecke = wert_bis(zeile, u"StarPos:[", u"]").split(u',');
    if (stuecke.size() < 3)
        throw std::runtime_error("StarPos mit weniger als drei Koordinaten");
    // A coordinate beyond the range of a double could not be stored: the arrival is refused.
    for (qsizetype k = 0; k < 3; ++k) {
        if (!bzf::dezimal_geprueft(stuecke.at(k).trimmed()))
            throw std::runtime_error("StarPos mit ungültiger Koordinate: " + stuecke.at(k).trimmed().left(40).toStdString());
    }
    return stuecke;
}

// The three StarPos coordinates as the arrival reads them; false where `sternposition` refuses
// the line (the handler then reads it itself and reports why).
bool lage_lesen(QStringView z, double (&lage)[3])
{
    lage[0] = lage[1] = lage[2] = 0.0;
    try {
        const QStringList stuecke = sternposition_von(z);
        for (int k = 0; k < 3; ++k)
            lage[k] = bzf::myval(stuecke.at(k).trimmed());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The values a Location line gives beyond an arrival's.
bool ort_stellen_lesen(QStringView z, vorab_stelle* stellen)
{
    stellen[o_gedockt].da = wahr(z, u"Docked:");
    if (!vorab_stelle_von(z, bzf::wert_ansicht(z, u"StationName:", u", "), stellen[o_station])
        || !vorab_stelle_von(z, bzf::wert_ansicht(z, u"StationName_Localised:", u","), stellen[o_station_lokal])
        || !vorab_stelle_von(z, bzf::wert_ansicht(z, u"StationType:", u","), stellen[o_stations_typ])
        || !vorab_stelle_von(z, fraktions_feld(bzf::wert_ansicht(z, u"StationFaction:", u", ")),
                             stellen[o_stations_fraktion])
        || !vorab_stelle_von(z, fraktions_feld(bzf::wert_ansicht(z, u"SystemFaction:", u", ")),
                             stellen[o_system_fraktion]))
        return false;
    stellen[o_fc].da = bzf::feld_ansicht(z, u"StationType:", 2).contains(u"FleetCarrier", Qt::CaseInsensitive);
    stellen[o_zu_fuss].da = wahr(z, u"OnFoot:");
    stellen[o_im_srv].da = gleich(Grund_funktionen::extrahiere_typ_aus_event("InSRV", z), u"true");
    stellen[o_taxi].da = gleich(Grund_funktionen::extrahiere_typ_aus_event("Taxi", z), u"true");
    stellen[o_planet].da = z.contains(u"BodyType:", Qt::CaseInsensitive)
        && gleich(Grund_funktionen::extrahiere_typ_aus_event("BodyType", z).trimmed(), u"Planet");
    zahl_setzen(stellen[o_body_id], body_id_aus(Grund_funktionen::extrahiere_typ_aus_event("BodyID", z)));
    const auto body = bzf::schluessel_wert_ansicht(z, u"Body:");
    if (!vorab_stelle_von(z, body.wert, stellen[o_body]))
        return false;
    stellen[o_body].vorne = body.vorne.unicode();
    stellen[o_body].da = body.da;
    return true;
}

// The places of an arrival line's values, on a thread that prepares the journal files; `ort`:
// also a Location line's own.
bool ankunft_lesen(QStringView z, std::vector<vorab_stelle>& aus, bool ort)
{
    // The copies the arrival makes of its values are the line's characters as they stand only
    // where the line holds no line end (the value readers drop those); such a line is left to
    // the handler.
    if (z.contains(u'\r') || z.contains(u'\n'))
        return false;
    const size_t anfang = aus.size();
    aus.resize(anfang + k_ankunft_fest);
    const auto stelle = [&aus, anfang](int nr) -> vorab_stelle& { return aus[anfang + size_t(nr)]; };
    if (!vorab_stelle_von(z, bzf::wert_ansicht(z, u"StarSystem:", u","), stelle(a_stern_system)))
        return false;
    const QString adresse = Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", z);
    zahl_setzen(stelle(a_adresse), adresse.isEmpty() ? -1 : bzf::mystringtoint64(adresse));
    stelle(a_adresse).da = !adresse.isEmpty();
    zahl_setzen(stelle(a_population),
                bzf::journal_ganzzahl(Grund_funktionen::extrahiere_typ_aus_event("Population", z), 0));
    double lage[3];
    stelle(a_x).da = lage_lesen(z, lage);
    for (int k = 0; k < 3; ++k)
        zahl_setzen(stelle(a_x + k), std::bit_cast<qint64>(lage[k]));
    const QStringView kontrolle = bzf::wert_ansicht(z, u"SystemFaction:", u", ");
    if (!vorab_stelle_von(z, kontrolle.isEmpty() ? QStringView() : fraktions_ansicht(kontrolle),
                          stelle(a_kontrolle)))
        return false;
    qint32 anzahl = 0;
    bool in_zeile = true;
    fraktionen_durchgehen(bzf::wert_ansicht(z, u"Factions:", u"SystemFaction:"), [&](QStringView name) {
        vorab_stelle s;
        in_zeile = in_zeile && vorab_stelle_von(z, name, s);
        aus.push_back(s);
        ++anzahl;
    });
    if (!in_zeile || (ort && !ort_stellen_lesen(z, &stelle(0))))
        return false;
    stelle(a_kopf).ab = anzahl;
    stelle(a_kopf).laenge = ort ? 1 : 0;
    stelle(a_kopf).vorne = k_ankunft_marke;
    stelle(a_kopf).da = true;
    return true;
}

bool ankunft_stellen_lesen(QStringView z, std::vector<vorab_stelle>& aus) { return ankunft_lesen(z, aus, false); }
bool location_stellen_lesen(QStringView z, std::vector<vorab_stelle>& aus) { return ankunft_lesen(z, aus, true); }

// The values of an arrival line: from the places found ahead, or looked up in the line.
class ankunft_werte {
public:
    explicit ankunft_werte(const QString& zeile) : m_z(zeile) {}
    explicit ankunft_werte(const ereignis& e) : m_z(e.zeile)
    {
        const vorab_stelle* s = e.vorab;
        if (s && e.vorab_anzahl >= k_ankunft_fest && s[a_kopf].vorne == k_ankunft_marke && s[a_kopf].da
            && e.vorab_anzahl == k_ankunft_fest + qsizetype(s[a_kopf].ab))
            m_s = s;
    }
    const QString& zeile() const { return m_z; }
    QString name() const
    {
        return m_s ? Grund_funktionen::getrimmter_wert(vorab_ansicht(m_z, m_s[a_stern_system]))
                   : wert_bis_getrimmt(m_z, u"StarSystem:", u",");
    }
    qint64 adresse() const
    {
        if (m_s)
            return zahl_von(m_s[a_adresse]);
        const QString text = Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", m_z);
        return text.isEmpty() ? -1 : bzf::mystringtoint64(text);
    }
    // The SystemAddress as a whole number read from its text, 0 where there is none.
    qint64 adresse_oder_null() const
    {
        if (m_s)
            return m_s[a_adresse].da ? zahl_von(m_s[a_adresse]) : 0;
        return bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", m_z));
    }
    qint64 population() const
    {
        return m_s ? zahl_von(m_s[a_population])
                   : bzf::journal_ganzzahl(Grund_funktionen::extrahiere_typ_aus_event("Population", m_z), 0);
    }
    // The star position; throws as `sternposition` does where the line gives none sound.
    std::array<double, 3> lage() const
    {
        if (m_s && m_s[a_x].da)
            return {std::bit_cast<double>(zahl_von(m_s[a_x])), std::bit_cast<double>(zahl_von(m_s[a_y])),
                    std::bit_cast<double>(zahl_von(m_s[a_z]))};
        const QStringList stuecke = sternposition(m_z);
        return {bzf::myval(stuecke.at(0).trimmed()), bzf::myval(stuecke.at(1).trimmed()),
                bzf::myval(stuecke.at(2).trimmed())};
    }
    QString kontrolle() const
    {
        return m_s ? vorab_ansicht(m_z, m_s[a_kontrolle]).toString() : kontrollierende_fraktion(m_z);
    }
    // The names of the listed factions; `halter` holds what they view where they were looked up.
    void namen(namens_ansichten& aus, QStringList& halter) const
    {
        aus.clear();
        if (m_s) {
            for (qint32 i = 0; i < m_s[a_kopf].ab; ++i)
                aus.append(vorab_ansicht(m_z, m_s[k_ankunft_fest + i]));
            return;
        }
        halter = gelistete_fraktionen(m_z);
        for (const QString& n : std::as_const(halter))
            aus.append(QStringView(n));
    }

    // A Location line's own values, found ahead: null where they were not.
    const vorab_stelle* ort() const { return m_s && m_s[a_kopf].laenge == 1 ? m_s : nullptr; }

private:
    const QString& m_z;
    const vorab_stelle* m_s = nullptr;
};

// What docking reads of a Docked line, each found ahead as a place, as for an arrival.
enum andock_nr : int {
    d_kopf,          // `vorne`: k_andock_marke
    d_station,       // "StationName:" up to ","
    d_station_lokal, // "StationName_Localised:" up to ","
    d_system,        // "StarSystem:" up to ", "
    d_adresse,       // "SystemAddress:" up to ", " as a number
    d_fc,            // `da`: the rest after "StationType:" names a FleetCarrier
    d_typ,           // "StationType:" up to ","
    d_fraktion,      // the station faction's field
    k_andock_stellen
};
constexpr char16_t k_andock_marke = u'D';

// The places of a Docked line's values, on a thread that prepares the journal files.
bool andock_stellen_lesen(QStringView z, std::vector<vorab_stelle>& aus)
{
    // As for an arrival: only a line without line ends gives its values as they stand.
    if (z.contains(u'\r') || z.contains(u'\n'))
        return false;
    const size_t anfang = aus.size();
    aus.resize(anfang + k_andock_stellen);
    vorab_stelle* const s = aus.data() + anfang;
    if (!vorab_stelle_von(z, bzf::wert_ansicht(z, u"StationName:", u","), s[d_station])
        || !vorab_stelle_von(z, bzf::wert_ansicht(z, u"StationName_Localised:", u","), s[d_station_lokal])
        || !vorab_stelle_von(z, bzf::wert_ansicht(z, u"StarSystem:", u", "), s[d_system])
        || !vorab_stelle_von(z, bzf::wert_ansicht(z, u"StationType:", u","), s[d_typ])
        || !vorab_stelle_von(z, fraktions_feld(bzf::wert_ansicht(z, u"StationFaction:", u", ")), s[d_fraktion]))
        return false;
    zahl_setzen(s[d_adresse], bzf::mystringtoint64(bzf::wert_ansicht(z, u"SystemAddress:", u", ")));
    s[d_fc].da = bzf::feld_ansicht(z, u"StationType:", 2).contains(u"FleetCarrier", Qt::CaseInsensitive);
    s[d_kopf].vorne = k_andock_marke;
    s[d_kopf].da = true;
    return true;
}

// The places found ahead for a Docked line; null where none were.
const vorab_stelle* andock_stellen(const ereignis& e)
{
    return e.vorab && e.vorab_anzahl == k_andock_stellen && e.vorab[d_kopf].vorne == k_andock_marke && e.vorab[d_kopf].da
        ? e.vorab
        : nullptr;
}

// What the check of the position reads of a line on which the ship or the commander moves
// (SupercruiseExit, Touchdown, Embark, ...), each found ahead as a place, as for an arrival.
enum positions_nr : int {
    p_kopf,    // `vorne`: k_positions_marke
    p_adresse, // the SystemAddress as a number; `da`: its text is not empty
    p_system,  // the value of "StarSystem", as its own type of value
    p_body_id, // the BodyID as a number, -1 for none; `da`: its text is not empty
    k_positions_stellen
};
constexpr char16_t k_positions_marke = u'P';

// The places of such a line's values, on a thread that prepares the journal files.
bool positions_stellen_lesen(QStringView z, std::vector<vorab_stelle>& aus)
{
    const size_t anfang = aus.size();
    aus.resize(anfang + k_positions_stellen);
    vorab_stelle* const s = aus.data() + anfang;
    const QString adresse = Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", z);
    zahl_setzen(s[p_adresse], bzf::mystringtoint64(adresse));
    s[p_adresse].da = !adresse.isEmpty();
    const auto system = bzf::schluessel_wert_ansicht(z, u"StarSystem:");
    if (!vorab_stelle_von(z, system.wert, s[p_system]))
        return false;
    s[p_system].vorne = system.vorne.unicode();
    s[p_system].da = system.da;
    const QString body_id = Grund_funktionen::extrahiere_typ_aus_event("BodyID", z);
    zahl_setzen(s[p_body_id], bzf::journal_ganzzahl(body_id, -1));
    s[p_body_id].da = !body_id.isEmpty();
    s[p_kopf].vorne = k_positions_marke;
    s[p_kopf].da = true;
    return true;
}

// The places found ahead for such a line; null where none were.
const vorab_stelle* positions_stellen(const ereignis& e)
{
    return e.vorab && e.vorab_anzahl == k_positions_stellen && e.vorab[p_kopf].vorne == k_positions_marke
            && e.vorab[p_kopf].da
        ? e.vorab
        : nullptr;
}

qint64 neues_system(const ankunft_werte& w);

ed_systeme& system_im_register(qint64 index)
{
    if (index < 0 || index >= Grund_funktionen::Systeme.size() || !Grund_funktionen::Systeme.at(index))
        throw std::out_of_range("Systemindex außerhalb des Registers");
    return *Grund_funktionen::Systeme.at(index);
}

// The arrival system is another system than the current one. The register puts a new system
// with a controlling faction in front of all others, so an index alone does not tell; the
// system address does.
bool anderes_system(qint64 index)
{
    const auto eintrag = Grund_funktionen::Systeme.value(index);
    if (!eintrag)
        return index != w_aktueller_system_index;
    return index != w_aktueller_system_index || eintrag->m_system_id != m_aktuelles_system_nr;
}

void ankunft_registrieren(const ankunft_werte& w, const ereignis& e)
{
    const qint64 i = neues_system(w);
    if (anderes_system(i))
        Grund_funktionen::system_wechsel(w_aktueller_system_index, i, w_aktueller_cmdr_index, e);
    else
        Grund_funktionen::system_bestaetigen(i, e);
}

// The body the line names (an approach, a start on the surface) as the one the commander is at,
// for every reading: what a replay knows of the body approached, where the live approach and the
// status file are not followed.
void journal_koerper_merken(const QString& zeile)
{
    c_journal_koerper = {bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", zeile)),
                         body_id_aus(Grund_funktionen::extrahiere_typ_aus_event("BodyID", zeile)),
                         Grund_funktionen::extrahiere_typ_aus_event("Body", zeile).trimmed()};
}

// Looks up the stored planet route of the current body: the first one with the body's name, or
// with system address `system_nr` and the current body id. A list of scan positions becomes the
// scan index, any other route the route index; without a match both stay as they are.
void planet_route_des_koerpers_suchen(qint64 system_nr)
{
    const auto& routen = rb::cl_planet_routen;
    for (qsizetype i = 0; i < routen.size(); ++i) {
        const auto& r = routen.at(i);
        if (!r)
            continue;
        if (gleich(r->e_body, e_akt_body) || (r->m_system_nr == system_nr && r->w_body_id == rb::w_akt_body_id)) {
            if (r->w_typ == planet_route_typ::bio_scan)
                rb::w_akt_wp_scan_index = i;
            else
                rb::w_akt_wp_route = i;
            return;
        }
    }
}

// Shows the compass on a body, live, when the option is on and the compass is not open yet.
void kompass_zeigen()
{
    if (rb::flag_zeige_kurs_window && !rb::flag_kompass_window_open)
        Seitenfenster::zeige(Seitenfenster::fenster::kompass);
}

}

// ---- star-system register ----

qint64 suche_system_index(const QString& name, qint64 adresse)
{
    // One register look-up for the whole program: by SystemAddress, else by name.
    return Suchen::Suche_System(name, adresse);
}

namespace {

// Gives a new or placeholder entry its controlling faction and listed factions.
void fraktionen_erstellen(ed_systeme& system, const ankunft_werte& w)
{
    const QString kontrolle = w.kontrolle();
    if (kontrolle.isEmpty())
        return;
    system.e_system_fraktion = kontrolle;
    system.w_system_fraktion_interne_nr = Suchen::Fraktions_nr_ermitteln(kontrolle);
    QStringList halter;
    namens_ansichten namen;
    w.namen(namen, halter);
    QVarLengthArray<QString, 32> vorhanden;
    vorhandene_namen(system, vorhanden);
    fehlende_fraktionen_anfuegen(system, namen, vorhanden);
}

// Brings the factions of register entry `index` up to date from an arrival line.
void fraktionen_abgleichen(const ankunft_werte& w, qint64 index)
{
    ed_systeme& system = system_im_register(index);
    const QString kontrolle = w.kontrolle();
    if (kontrolle.isEmpty())
        return;
    if (!gleich(system.e_system_fraktion, kontrolle)) {
        system.e_system_fraktion = kontrolle;
        system.w_system_fraktion_interne_nr = Suchen::Fraktions_nr_ermitteln(kontrolle);
    }
    QStringList halter;
    namens_ansichten namen;
    w.namen(namen, halter);
    if (namen.isEmpty())
        return;
    QVarLengthArray<QString, 32> vorhanden;
    vorhandene_namen(system, vorhanden);
    for (qsizetype i = system.c_fraktionen.size() - 1; i >= 0; --i) {
        const QString& n = vorhanden.at(i);
        if (n.isEmpty() || !enthalten(namen, n, i)) {
            system.c_fraktionen.removeAt(i);
            vorhanden.remove(i);
        }
    }
    fehlende_fraktionen_anfuegen(system, namen, vorhanden);
}

qint64 neues_system(const ankunft_werte& w)
{
    const QString name = w.name();
    const qint64 adresse = w.adresse();
    // Checked before the register changes: a line that fails leaves it as it was.
    const std::array<double, 3> lage = w.lage();

    qint64 index = suche_system_index(name, adresse);
    const auto gefunden = Grund_funktionen::Systeme.value(index);
    if (gefunden && !gleich(gefunden->e_name, u"n.n.")) {
        fraktionen_abgleichen(w, index);
    } else {
        auto neu = gefunden ? gefunden : std::make_shared<ed_systeme>();
        neu->w_system_population = w.population();
        neu->m_system_id = adresse;
        neu->e_name = name;
        if (gefunden)
            Grund_funktionen::Systeme.schluessel_geaendert(); // a placeholder took its real keys
        fraktionen_erstellen(*neu, w);
        if (!gefunden) {
            if (!neu->e_system_fraktion.isEmpty()) {
                index = 0;
                system_einfuegen(index, neu);
            } else {
                index = Grund_funktionen::Systeme.size();
                system_einfuegen(index, neu);
            }
        }
    }

    ed_systeme& s = system_im_register(index);
    s.d_x_pos = lage[0];
    s.d_y_pos = lage[1];
    s.d_z_pos = lage[2];
    return index;
}

}

void erstelle_system_fraktionen(ed_systeme& system, const QString& zeile)
{
    fraktionen_erstellen(system, ankunft_werte(zeile));
}

void Checke_system_fraktionen(const QString& zeile, qint64 index)
{
    fraktionen_abgleichen(ankunft_werte(zeile), index);
}

void system_einfuegen(qsizetype position, const std::shared_ptr<ed_systeme>& system)
{
    // The start value 0 of the current index names no entry while the register is empty.
    Grund_funktionen::einfuegen_mit_indexen(Grund_funktionen::Systeme, position, system, {&w_aktueller_system_index});
}

QStringList sternposition(const QString& zeile)
{
    return sternposition_von(zeile);
}

qint64 checke_neues_system(const QString& zeile)
{
    return neues_system(ankunft_werte(zeile));
}

void ort_anbinden()
{
    // Arrival and docking are the dispatcher's own branches; only their readers are registered here.
    for (const QStringView name : {QStringView(u"FSDJump"), QStringView(u"Location"), QStringView(u"CarrierJump")})
        registriere_vorab_leser(name, name == u"Location" ? &location_stellen_lesen : &ankunft_stellen_lesen);
    registriere_vorab_leser(u"Docked", &andock_stellen_lesen);
    for (const QStringView name : {QStringView(u"SupercruiseExit"), QStringView(u"Touchdown"), QStringView(u"Liftoff"),
                                   QStringView(u"LaunchSRV"), QStringView(u"DockSRV"), QStringView(u"Disembark"),
                                   QStringView(u"Embark")})
        registriere_vorab_leser(name, &positions_stellen_lesen);
}

// ---- arrival ----

void event_fsdjump(const ereignis& e)
{
    // The registration checks the star position before it changes anything.
    ankunft_registrieren(ankunft_werte(e), e);
    loesche_zusatzdaten(false);
    // The prospector results belong to the asteroid field left behind.
    if (e.live)
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::prospektor);
}

void event_location(const ereignis& e)
{
    const QString& zeile = e.zeile;
    const ankunft_werte w(e);
    w.lage();
    const vorab_stelle* const o = w.ort();
    flag_on_foot = false;
    flag_im_srv = false;
    ankunft_registrieren(w, e);
    e_aktueller_zustand.clear();

    if (o ? o[o_gedockt].da : wahr(zeile, u"Docked:")) {
        e_aktueller_zustand = QStringLiteral(" gedockt");
        e_aktuelle_station = o ? vorab_ansicht(zeile, o[o_station]).toString() : wert_bis(zeile, u"StationName:", u", ");
        if (o)
            station_anzeige_aus(vorab_ansicht(zeile, o[o_station_lokal]).toString());
        else
            station_anzeige_setzen(zeile);
        const bool fc = o ? o[o_fc].da
                          : bzf::feld_ansicht(zeile, u"StationType:", 2).toString().contains(u"FleetCarrier", Qt::CaseInsensitive);
        if (fc) {
            zweige::fleet_carrier_erkennen(e);
        } else {
            zvf::flag_station_is_fc = false;
            w_akt_fc_cmdr_index = -1;
        }
        e_akt_stations_typ = o ? Grund_funktionen::getrimmter_wert(vorab_ansicht(zeile, o[o_stations_typ]))
                               : wert_bis_getrimmt(zeile, u"StationType:", u",");
        if (!zvf::flag_station_is_fc)
            e_aktuelle_stations_fraktion = o ? ohne_klammern(vorab_ansicht(zeile, o[o_stations_fraktion]).toString())
                                             : stations_fraktion_location(zeile);
    } else {
        e_aktuelle_station.clear();
        e_aktuelle_station_anzeige.clear();
        e_aktuelle_stations_fraktion.clear();
        zvf::flag_station_is_fc = false;
    }

    if (o ? o[o_zu_fuss].da : wahr(zeile, u"OnFoot:")) {
        flag_on_foot = true;
        e_aktueller_zustand += QStringLiteral(" zu Fuß");
    }
    if (o ? o[o_im_srv].da : gleich(Grund_funktionen::extrahiere_typ_aus_event("InSRV", zeile), u"true")) {
        flag_im_srv = true;
        e_aktueller_zustand += QStringLiteral(" im SRV");
    }
    if (o ? o[o_taxi].da : gleich(Grund_funktionen::extrahiere_typ_aus_event("Taxi", zeile), u"true"))
        e_aktueller_zustand += QStringLiteral(" m Taxi");

    e_aktuelle_system_fraktion
        = ohne_klammern((o ? vorab_ansicht(zeile, o[o_system_fraktion])
                           : fraktions_feld(QStringView(wert_bis(zeile, u"SystemFaction:", u", "))))
                            .toString());

    // A followed planet route stays; otherwise an arrival starts with none chosen.
    if (!rb::flag_wp_route_ist_aktiv) {
        rb::w_akt_wp_route = -1;
        rb::w_akt_wp_scan_index = -1;
    }

    if (o ? o[o_planet].da
          : zeile.contains(u"BodyType:", Qt::CaseInsensitive)
                && gleich(Grund_funktionen::extrahiere_typ_aus_event("BodyType", zeile).trimmed(), u"Planet")) {
        e_aktueller_zustand = QStringLiteral(" gelandet");
        rb::w_akt_body_id = o ? zahl_von(o[o_body_id]) : body_id_aus(Grund_funktionen::extrahiere_typ_aus_event("BodyID", zeile));
        if (e.live)
            Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(rb::w_akt_body_id);
        const QString body = o ? Grund_funktionen::typ_aus_wert({vorab_ansicht(zeile, o[o_body]), QChar(o[o_body].vorne),
                                                                 o[o_body].da})
                                     .trimmed()
                               : Grund_funktionen::extrahiere_typ_aus_event("Body", zeile).trimmed();
        e_akt_body = body;
        if (o)
            c_journal_koerper = {w.adresse_oder_null(), zahl_von(o[o_body_id]), body};
        else
            journal_koerper_merken(zeile);
        if (!rb::flag_wp_route_ist_aktiv)
            planet_route_des_koerpers_suchen(m_aktuelles_system_nr);
        // Without a route of its own the body is steered by its scan positions.
        if (rb::w_akt_wp_route < 0 && rb::w_akt_wp_scan_index >= 0)
            rb::w_akt_wp_route = rb::w_akt_wp_scan_index;
        if (rb::w_akt_wp_route >= 0)
            emit aenderungs_meldungen::routen().wp_zeile_gewaehlt(rb::w_akt_wp_route + 1);
        if (e.live)
            kompass_zeigen();
    }

    if (e_aktueller_zustand.isEmpty())
        e_aktueller_zustand = QStringLiteral(" im All");
    Routenbearbeitung::flag_im_normalen_raum = true;
}

// ---- docking ----

void event_docked(const ereignis& e)
{
    const QString& zeile = e.zeile;
    const vorab_stelle* const d = andock_stellen(e);
    e_aktuelle_station = d ? Grund_funktionen::getrimmter_wert(vorab_ansicht(zeile, d[d_station]))
                           : wert_bis_getrimmt(zeile, u"StationName:", u",");
    if (d)
        station_anzeige_aus(vorab_ansicht(zeile, d[d_station_lokal]).toString());
    else
        station_anzeige_setzen(zeile);
    e_aktuelles_system = d ? vorab_ansicht(zeile, d[d_system]).toString() : wert_bis(zeile, u"StarSystem:", u", ");
    m_aktuelles_system_nr = d ? zahl_von(d[d_adresse]) : bzf::mystringtoint64(wert_bis(zeile, u"SystemAddress:", u", "));
    e_akt_stations_typ = d ? Grund_funktionen::getrimmter_wert(vorab_ansicht(zeile, d[d_typ]))
                           : wert_bis_getrimmt(zeile, u"StationType:", u",");
    const bool fc = d ? d[d_fc].da
                      : bzf::feld_ansicht(zeile, u"StationType:", 2).toString().contains(u"FleetCarrier", Qt::CaseInsensitive);
    if (fc)
        zweige::fleet_carrier_erkennen(e);
    else
        zvf::flag_station_is_fc = false;
    QString f = (d ? vorab_ansicht(zeile, d[d_fraktion]) : fraktions_feld(QStringView(wert_bis(zeile, u"StationFaction:", u", "))))
                    .toString();
    if (zvf::flag_station_is_fc)
        f.clear();
    e_aktuelle_stations_fraktion = bzf::feld_ansicht(f, u"}", 1).trimmed().toString();
}

// ---- body approach ----

void event_approachBody(const ereignis& e)
{
    journal_koerper_merken(e.zeile);
    // A replayed approach is long over: the ship may be anywhere by now.
    if (!e.live)
        return;
    kompass_zeigen();
    const qint64 system_nr = bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", e.zeile));
    rb::w_akt_body_id = body_id_aus(Grund_funktionen::extrahiere_typ_aus_event("BodyID", e.zeile));
    e_akt_body = Grund_funktionen::extrahiere_typ_aus_event("Body", e.zeile).trimmed();

    // Near the surface the compass needs fresh positions: the next reading within 0.1 s, then
    // every 0.2 s. A reading already due sooner keeps its time.
    rb::m_timer_diff_lade_statusdaten = 12;
    rb::m_timer_lade_statudaten = std::min(rb::m_timer_lade_statudaten, bzf::myticks() + 6);

    Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(rb::w_akt_body_id);

    if (rb::flag_wp_route_ist_aktiv)
        return;
    rb::w_akt_wp_route = -1;
    rb::w_akt_wp_scan_index = -1;
    planet_route_des_koerpers_suchen(system_nr);
    // The body's scan positions come before its route; row 0 is the pop-up's "no route".
    qint64 zeile = 0;
    if (rb::w_akt_wp_scan_index >= 0)
        zeile = rb::w_akt_wp_scan_index + 1;
    else if (rb::w_akt_wp_route >= 0)
        zeile = rb::w_akt_wp_route + 1;
    emit aenderungs_meldungen::routen().wp_zeile_gewaehlt(zeile);
}

// ---- player messages ----

void event_ReceiveText(const ereignis& e)
{
    if (!e.live || zvf::w_flag_ton_auswahl <= 0)
        return;
    const QString& zeile = e.zeile;
    if (!gleich(wert_bis_getrimmt(zeile, u"Channel:", u"}"), u"player"))
        return;
    const QString von = QStringLiteral("Nachricht von ") + wert_bis_getrimmt(zeile, u"From:", u",");
    switch (zvf::w_flag_ton_auswahl) {
    case 1: dienste().spiele_benachrichtigung(zvf::w_index_tonauswahl); break;
    case 2: dienste().ansage(von); break;
    case 3:
        // Without an engine the error line names the sender; the message stays in the game.
        if (dienste().ansage(von))
            dienste().ansage(wert_bis_getrimmt(zeile, u"Message:", u","));
        break;
    default: break;
    }
}

// ---- station context ----

void station_anzeige_setzen(const QString& zeile)
{
    station_anzeige_aus(wert_bis(zeile, u"StationName_Localised:", u","));
}

void loesche_zusatzdaten(bool alles)
{
    e_aktuelle_station.clear();
    e_aktuelle_station_anzeige.clear();
    e_aktuelle_stations_fraktion.clear();
    e_akt_stations_typ.clear();
    e_aktueller_market.clear();
    // With the market text empty the colonisation window takes its market marks off.
    Seitenfenster::kolonisation_market_kennzeichnen();
    e_aktuelle_markt_id.clear();
    m_market_time = 0;
    zvf::flag_station_is_fc = false;
    w_akt_fc_cmdr_index = -1;
    // A market shown in the data tab belongs to the station just left; any other line stays.
    if (zvf::e_text_darstellung.contains(u"event:market", Qt::CaseInsensitive))
        Grund_funktionen::leere_text_darstellung();
    if (!alles)
        return;
    e_aktueller_cmdr.clear();
    w_aktueller_cmdr_index = -1;
    w_aktuelle_interne_cmdr_id = -1;
    m_aktuelle_interne_cmdr_fid = -1;
    e_aktuelle_cmdr_fid.clear();
    e_aktuelle_system_fraktion.clear();
    e_aktuelles_system.clear();
    Grund_funktionen::m_aktive_datei_laenge = 0;
    Grund_funktionen::e_aktive_datei.clear();
    w_akt_ucc_index = -1;
    w_akt_ucc_item_index = -1;
    e_akt_gal_reg_nr.clear();
    c_journal_koerper = {};
    Grund_funktionen::stelle_akt_system_daten_dar();
    Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::kompass);
    Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::bio_daten_planet);
}

}

namespace Grund_funktionen {

namespace {

namespace ea = Event_auswertung;

// Advances the followed ship route to the system just reached; true when the route took the
// jump. A chosen route takes every jump, found on it or not: it ticks the reached rows and puts
// the next target on the clipboard. Without a chosen route the commander's first route (in list
// order) takes the jump only when the system is on it, and just marks the jumps up to it reached.
bool schiffsroute_nachfuehren()
{
    if (!rb::flag_rs_route_ist_aktiv)
        return false;
    const QString& system = ea::e_aktuelles_system;
    if (rb::w_akt_rs_route >= 0) {
        const ed_route_ptr route = rb::cl_rs_routen.value(rb::w_akt_rs_route);
        if (!route)
            throw std::out_of_range("Schiffsroute außerhalb der Routenliste");
        const qint64 n = rb::suche_system_in_route(route, system);
        if (n >= 0) {
            rb::setze_rs_route_haken(n);
            rb::checke_rs_routen_haken(n);
            // At the destination the destination itself stays the next target.
            rb::w_akt_rs_sprung_ziel_index = std::min<qint64>(n + 1, route->cl_sprung_ziele.size() - 1);
            ea::next_jump_target_to_clipbd(route, rb::w_akt_rs_sprung_ziel_index);
        }
        return true;
    }
    for (const ed_route_ptr& route : rb::cl_rs_routen) {
        if (!route || route->w_cmdr_id != ea::m_aktuelle_interne_cmdr_fid)
            continue;
        const qint64 n = rb::suche_system_in_route(route, system);
        if (n < 0)
            return false;
        // Down to the first jump already reached: everything before it was marked then.
        for (qint64 j = n; j >= 0; --j) {
            const auto& ziel = route->cl_sprung_ziele.at(j);
            if (!ziel || ziel->flag_erreicht)
                break;
            ziel->flag_erreicht = true;
        }
        return true;
    }
    return false;
}

// The exploration tab shows the current system's unsold cartographic data, or its empty view.
void akt_system_daten_darstellen()
{
    ed_systeme_ptr system;
    if (ea::w_akt_ucc_index >= 0 && ea::w_akt_ucc_item_index >= 0 && ea::w_aktueller_cmdr_index >= 0) {
        const auto cmdr = ea::aktueller_cmdr();
        const auto gruppe = cmdr ? cmdr->cl_items_kgb_etc.value(ea::w_akt_ucc_index) : nullptr;
        const auto item = gruppe ? gruppe->cl_items.value(ea::w_akt_ucc_item_index) : nullptr;
        if (!item)
            throw std::out_of_range("Kartographie-Eintrag außerhalb der Liste");
        system = item->cl_system;
    }
    Grund_funktionen::stelle_akt_system_daten_dar(system);
}

}

void system_wechsel(qint64 alt, qint64 neu, qint64 cmdr_index, const ereignis& e)
{
    // Callers pass the current system and commander; only the new index is needed.
    Q_UNUSED(alt)
    Q_UNUSED(cmdr_index)
    ea::zweige::kampfzone_beenden();
    const ed_systeme& s = ea::system_im_register(neu);
    ea::w_aktueller_system_index = neu;
    ea::e_aktuelles_system = s.e_name;
    ea::m_aktuelles_system_nr = s.m_system_id;

    rb::w_akt_body_id = -1;
    ea::d_akt_height = -1.0;
    rb::w_akt_kurs = 999;
    rb::d_akt_planet_radius = -1.0;
    ea::e_akt_body.clear();
    ea::e_akt_stations_typ.clear();
    ea::d_akt_lat = 999.0;
    ea::d_akt_lng = 999.0;
    // The region belongs to the system left; the next codex entry names the new one.
    ea::e_akt_gal_reg_nr.clear();
    ea::c_journal_koerper = {};
    ea::e_aktuelle_system_fraktion = s.e_system_fraktion;

    ea::w_akt_ucc_item_index = Suchen::suche_sternsystem_in_ucc_daten(ea::e_aktuelles_system, ea::w_aktueller_cmdr_index,
                                                                      qint64(-1), ea::w_akt_ucc_index, false,
                                                                      ea::m_aktuelle_event_zeit, ea::m_aktuelles_system_nr);

    // Routes, clipboard and display follow the player only; a replay just moves the system.
    if (!e.live)
        return;
    const bool route_hat_sprung = schiffsroute_nachfuehren();
    // A ship route that took the jump keeps the clipboard for its own next target.
    if (!route_hat_sprung && zvf::flag_fraktionswindow_offen && zvf::flag_fraktions_route_ausfuehren)
        emit aenderungs_meldungen::journal().fraktionsroute_system_erreicht(ea::e_aktuelles_system);
    akt_system_daten_darstellen();
}

void system_bestaetigen(qint64 index, const ereignis& e)
{
    const ed_systeme& s = ea::system_im_register(index);
    ea::w_aktueller_system_index = index;
    ea::e_aktuelles_system = s.e_name;
    ea::m_aktuelles_system_nr = s.m_system_id;
    if (ea::e_aktuelle_system_fraktion.isEmpty())
        ea::e_aktuelle_system_fraktion = s.e_system_fraktion;
    // A new file's header let go of the system's cartographic item with the rest of the context.
    if (ea::w_akt_ucc_item_index < 0)
        ea::w_akt_ucc_item_index = Suchen::suche_sternsystem_in_ucc_daten(
            ea::e_aktuelles_system, ea::w_aktueller_cmdr_index, qint64(-1), ea::w_akt_ucc_index, false, e.zeit,
            ea::m_aktuelles_system_nr);
}

void checke_aktuelle_positions_daten(const ereignis& e)
{
    if (ea::w_aktueller_cmdr_index < 0)
        return;
    const QString& z = e.zeile;
    const vorab_stelle* const p = ea::positions_stellen(e);
    QString adresse_text;
    if (!p)
        adresse_text = extrahiere_typ_aus_event("SystemAddress", z);
    const qint64 adresse = p ? ea::zahl_von(p[ea::p_adresse]) : bzf::mystringtoint64(adresse_text);
    const bool anderes = adresse != ea::m_aktuelles_system_nr;
    if ((p ? p[ea::p_adresse].da : !adresse_text.isEmpty()) && (anderes || ea::e_aktuelles_system.isEmpty())) {
        const QString system
            = p ? typ_aus_wert({vorab_ansicht(z, p[ea::p_system]), QChar(p[ea::p_system].vorne), p[ea::p_system].da})
                : extrahiere_typ_aus_event("StarSystem", z);
        const qint64 index = ea::suche_system_index(system, adresse);
        if (index >= 0 && anderes)
            system_wechsel(ea::w_aktueller_system_index, index, ea::w_aktueller_cmdr_index, e);
        else if (index >= 0)
            system_bestaetigen(index, e);
    }
    QString body_id;
    if (!p)
        body_id = extrahiere_typ_aus_event("BodyID", z);
    if (p ? !p[ea::p_body_id].da : body_id.isEmpty())
        return;
    const qint64 id = p ? ea::zahl_von(p[ea::p_body_id]) : bzf::journal_ganzzahl(body_id, -1);
    if (id != Routenbearbeitung::w_akt_body_id) {
        Routenbearbeitung::w_akt_body_id = id;
        if (e.live)
            oeffne_datiere_bio_daten_fenster_auf(id);
    }
}

}

namespace Grund_funktionen {

std::shared_ptr<ed_mission> pseudo_mission_hier()
{
    namespace ea = Event_auswertung;
    auto m = std::make_shared<ed_mission>();
    m->quell_system = ea::e_aktuelles_system;
    m->quell_system_nr = ea::m_aktuelles_system_nr;
    m->m_abgabe_zeit = ea::m_aktuelle_event_zeit;
    m->c_abgabe_zeit = ea::c_aktuelle_event_zeit;
    m->e_cmdr = ea::e_aktueller_cmdr;
    m->w_interne_cmdr_id = ea::w_aktuelle_interne_cmdr_id;
    m->m_fid = ea::m_aktuelle_interne_cmdr_fid;
    return m;
}

}
