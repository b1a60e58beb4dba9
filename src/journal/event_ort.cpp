// Where the commander is: arrival in a system (with the star-system register and its factions),
// the system change, docking, body approach, the station-context reset and player messages.

#include "journal/event_auswertung.h"
#include "journal/event_handler_spaeter.h"
#include "journal/event_intern.h"

#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/ui_schnittstelle.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_anschluesse.h"

#include <stdexcept>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;
using Event_auswertung::zweige::wert_bis;
using Event_auswertung::zweige::wert_bis_getrimmt;

namespace Event_auswertung {

namespace {

using Basiczusatzfunktionen::gleich;

// A faction name out of an object value ("{ Name:X, ... }" or "{ Name:X }").
QString fraktions_name(QStringView wert)
{
    return bzf::feld_ansicht(bzf::feld_ansicht(wert, u":", 2), u"}", 1).trimmed().toString();
}

// The controlling faction named by an arrival line; empty when it names none.
QString kontrollierende_fraktion(const QString& zeile)
{
    const QString wert = wert_bis(zeile, u"SystemFaction:", u", ");
    return wert.isEmpty() ? QString() : fraktions_name(wert);
}

// The factions listed by an arrival line, in its order; empty when it lists none.
QStringList gelistete_fraktionen(const QString& zeile)
{
    const QString liste = wert_bis(zeile, u"Factions:", u"SystemFaction:");
    QStringList namen;
    qsizetype start = bzf::finde(liste, u"Name:");
    while (start >= 0) {
        start += 5;
        const qsizetype naechster = bzf::finde(liste, u"Name:", start);
        const QStringView stueck = QStringView(liste).mid(start, naechster < 0 ? -1 : naechster - start);
        namen.append(bzf::feld_ansicht(stueck, u", ", 1).trimmed().toString());
        start = naechster;
    }
    return namen;
}

qsizetype fraktion_index(const ed_systeme& system, const QString& name)
{
    for (qsizetype i = 0; i < system.c_fraktionen.size(); ++i)
        if (system.c_fraktionen.at(i) && gleich(system.c_fraktionen.at(i)->name(), name))
            return i;
    return -1;
}

void fraktion_anfuegen(ed_systeme& system, const QString& name)
{
    auto f = std::make_shared<ed_system_fraktion>();
    f->e_name = name;
    f->interne_id = Suchen::Fraktions_nr_ermitteln(name);
    system.c_fraktionen.append(f);
}

void fehlende_fraktionen_anfuegen(ed_systeme& system, const QStringList& namen)
{
    for (const QString& name : namen)
        if (fraktion_index(system, name) < 0)
            fraktion_anfuegen(system, name);
}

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

void ankunft_registrieren()
{
    const qint64 i = checke_neues_system(e_aktuelles_event);
    if (anderes_system(i))
        Grund_funktionen::system_wechsel(w_aktueller_system_index, i, w_aktueller_cmdr_index);
}

// The station faction of a Location line: every "}" removed.
QString stations_fraktion_location(const QString& zeile)
{
    QString f = bzf::feld_ansicht(QStringView(wert_bis(zeile, u"StationFaction:", u", ")), u":", 2).toString();
    f.remove(u'}');
    return f.trimmed();
}

bool wahr(const QString& zeile, QStringView schluessel)
{
    return gleich(QStringView(wert_bis(zeile, schluessel, u", ")).trimmed(), u"true");
}

}

// ---- star-system register ----

qint64 suche_system_index(const QString& name, qint64 adresse)
{
    // One register look-up for the whole program: by SystemAddress, else by name.
    return Suchen::Suche_System(name, adresse);
}

void erstelle_system_fraktionen(ed_systeme& system, const QString& zeile)
{
    const QString kontrolle = kontrollierende_fraktion(zeile);
    if (kontrolle.isEmpty())
        return;
    system.e_system_fraktion = kontrolle;
    system.w_system_fraktion_interne_nr = Suchen::Fraktions_nr_ermitteln(kontrolle);
    fehlende_fraktionen_anfuegen(system, gelistete_fraktionen(zeile));
}

void Checke_system_fraktionen(const QString& zeile, qint64 index)
{
    ed_systeme& system = system_im_register(index);
    const QString kontrolle = kontrollierende_fraktion(zeile);
    if (kontrolle.isEmpty())
        return;
    if (!gleich(system.e_system_fraktion, kontrolle)) {
        system.e_system_fraktion = kontrolle;
        system.w_system_fraktion_interne_nr = Suchen::Fraktions_nr_ermitteln(kontrolle);
    }
    const QStringList namen = gelistete_fraktionen(zeile);
    if (namen.isEmpty())
        return;
    for (qsizetype i = system.c_fraktionen.size() - 1; i >= 0; --i) {
        const auto& f = system.c_fraktionen.at(i);
        const QString n = f ? f->name() : QString();
        if (!namen.contains(n, Qt::CaseInsensitive) || n.isEmpty())
            system.c_fraktionen.removeAt(i);
    }
    fehlende_fraktionen_anfuegen(system, namen);
}

qint64 checke_neues_system(const QString& zeile)
{
    const QString name = wert_bis_getrimmt(zeile, u"StarSystem:", u",");
    const QString adresse_text = Grund_funktionen::extrahiere_typ_aus_event("SystemAddress", zeile);
    const qint64 adresse = adresse_text.isEmpty() ? -1 : bzf::mystringtoint64(adresse_text);
    const QStringList stuecke = wert_bis(zeile, u"StarPos:[", u"]").split(u',');

    qint64 index = suche_system_index(name, adresse);
    const auto gefunden = Grund_funktionen::Systeme.value(index);
    if (gefunden && gefunden->e_name != QStringLiteral("n.n.")) {
        Checke_system_fraktionen(zeile, index);
    } else {
        auto neu = gefunden ? gefunden : std::make_shared<ed_systeme>();
        neu->w_system_population =
            qint64(bzf::myval(Grund_funktionen::extrahiere_typ_aus_event("Population", zeile)));
        neu->m_system_id = adresse;
        neu->e_name = name;
        erstelle_system_fraktionen(*neu, zeile);
        if (!gefunden) {
            if (!neu->e_system_fraktion.isEmpty()) {
                Grund_funktionen::Systeme.prepend(neu);
                index = 0;
                // The current system moved one place back with everything else; keep pointing
                // at it, not at the newcomer.
                if (w_aktueller_system_index >= 0 && w_aktueller_system_index + 1 < Grund_funktionen::Systeme.size())
                    ++w_aktueller_system_index;
            } else {
                Grund_funktionen::Systeme.append(neu);
                index = Grund_funktionen::Systeme.size() - 1;
            }
        }
    }

    ed_systeme& s = system_im_register(index);
    double* ziele[] = {&s.d_x_pos, &s.d_y_pos, &s.d_z_pos};
    for (qsizetype k = 0; k < 3 && k < stuecke.size(); ++k)
        *ziele[k] = bzf::myval(stuecke.at(k).trimmed());
    if (stuecke.size() < 3)
        throw std::runtime_error("StarPos mit weniger als drei Koordinaten");
    return index;
}

// ---- arrival ----

void event_fsdjump()
{
    ankunft_registrieren();
    loesche_zusatzdaten(false);
}

void event_location()
{
    const QString& zeile = e_aktuelles_event;
    flag_on_foot = false;
    flag_im_srv = false;
    ankunft_registrieren();
    e_aktueller_zustand.clear();

    if (wahr(zeile, u"Docked:")) {
        e_aktueller_zustand = QStringLiteral(" gedockt");
        e_aktuelle_station = wert_bis(zeile, u"StationName:", u", ");
        const QString typ_rest = bzf::feld_ansicht(zeile, u"StationType:", 2).toString();
        if (typ_rest.contains(u"FleetCarrier", Qt::CaseInsensitive)) {
            zweige::fleet_carrier_erkennen(zeile);
        } else {
            zvf::flag_station_is_fc = false;
            w_akt_fc_cmdr_index = -1;
        }
        e_akt_stations_typ = bzf::feld_ansicht(typ_rest, u",", 1).trimmed().toString();
        if (!zvf::flag_station_is_fc)
            e_aktuelle_stations_fraktion = stations_fraktion_location(zeile);
    } else {
        e_aktuelle_station.clear();
        e_aktuelle_stations_fraktion.clear();
        zvf::flag_station_is_fc = false;
    }

    if (wahr(zeile, u"OnFoot:")) {
        flag_on_foot = true;
        e_aktueller_zustand += QStringLiteral(" zu Fuß");
    }
    if (gleich(Grund_funktionen::extrahiere_typ_aus_event("InSRV", zeile), u"true")) {
        flag_im_srv = true;
        e_aktueller_zustand += QStringLiteral(" im SRV");
    }
    if (gleich(Grund_funktionen::extrahiere_typ_aus_event("Taxi", zeile), u"true"))
        e_aktueller_zustand += QStringLiteral(" m Taxi");

    {
        QString f = bzf::feld_ansicht(QStringView(wert_bis(zeile, u"SystemFaction:", u", ")), u":", 2).toString();
        f.remove(u'}');
        e_aktuelle_system_fraktion = f.trimmed();
    }

    if (zeile.contains(u"BodyType:", Qt::CaseInsensitive)
        && gleich(Grund_funktionen::extrahiere_typ_aus_event("BodyType", zeile).trimmed(), u"Planet")) {
        e_aktueller_zustand = QStringLiteral(" gelandet");
        Routenbearbeitung::w_akt_body_id = bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("BodyID", zeile));
        if (flag_akt_event_zeit_ist_jetzt)
            Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(Routenbearbeitung::w_akt_body_id);
        e_akt_body = Grund_funktionen::extrahiere_typ_aus_event("Body", zeile).trimmed();
    }

    if (e_aktueller_zustand.isEmpty())
        e_aktueller_zustand = QStringLiteral(" im All");
    Routenbearbeitung::flag_im_normalen_raum = true;
}

// ---- docking ----

void event_docked()
{
    const QString& zeile = e_aktuelles_event;
    e_aktuelle_station = wert_bis_getrimmt(zeile, u"StationName:", u",");
    e_aktuelles_system = wert_bis(zeile, u"StarSystem:", u", ");
    m_aktuelles_system_nr = bzf::mystringtoint64(wert_bis(zeile, u"SystemAddress:", u", "));
    const QString typ_rest = bzf::feld_ansicht(zeile, u"StationType:", 2).toString();
    e_akt_stations_typ = bzf::feld_ansicht(typ_rest, u",", 1).trimmed().toString();
    if (typ_rest.contains(u"FleetCarrier", Qt::CaseInsensitive))
        zweige::fleet_carrier_erkennen(zeile);
    else
        zvf::flag_station_is_fc = false;
    QString f = bzf::feld_ansicht(QStringView(wert_bis(zeile, u"StationFaction:", u", ")), u":", 2).toString();
    if (zvf::flag_station_is_fc)
        f.clear();
    e_aktuelle_stations_fraktion = bzf::feld_ansicht(f, u"}", 1).trimmed().toString();
}

// ---- body approach ----

void event_approachBody()
{
    if (!flag_akt_event_zeit_ist_jetzt)
        return;
    Routenbearbeitung::w_akt_body_id = bzf::mystringtoint64(Grund_funktionen::extrahiere_typ_aus_event("BodyID"));
    e_akt_body = Grund_funktionen::extrahiere_typ_aus_event("Body").trimmed();
    Grund_funktionen::oeffne_datiere_bio_daten_fenster_auf(Routenbearbeitung::w_akt_body_id);
}

// ---- player messages ----

void event_ReceiveText()
{
    if (!flag_akt_event_zeit_ist_jetzt || zvf::w_flag_ton_auswahl <= 0)
        return;
    const QString& zeile = e_aktuelles_event;
    if (!gleich(wert_bis_getrimmt(zeile, u"Channel:", u"}"), u"player"))
        return;
    const QString von = QStringLiteral("Nachricht von ") + wert_bis_getrimmt(zeile, u"From:", u",");
    switch (zvf::w_flag_ton_auswahl) {
    case 1: ui().spiele_benachrichtigung(zvf::w_index_tonauswahl); break;
    case 2: ui().sprich(von); break;
    case 3:
        ui().sprich(von);
        ui().sprich(wert_bis_getrimmt(zeile, u"Message:", u","));
        break;
    default: break;
    }
}

// ---- station context ----

void loesche_zusatzdaten(bool alles)
{
    e_aktuelle_station.clear();
    e_aktuelle_stations_fraktion.clear();
    e_akt_stations_typ.clear();
    e_aktueller_market.clear();
    ui().kolonisation_market_kennzeichen();
    e_aktuelle_markt_id.clear();
    m_market_time = 0;
    zvf::flag_station_is_fc = false;
    w_akt_fc_cmdr_index = -1;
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
    ui().stelle_akt_system_daten_dar();
}

}

namespace Grund_funktionen {

void system_wechsel(qint64 alt, qint64 neu, qint64 cmdr_index)
{
    Q_UNUSED(alt)
    namespace ea = Event_auswertung;
    ea::event_beende_kampfzone();
    const ed_systeme& s = ea::system_im_register(neu);
    ea::w_aktueller_system_index = neu;
    ea::e_aktuelles_system = s.e_name;
    ea::m_aktuelles_system_nr = s.m_system_id;

    Routenbearbeitung::w_akt_body_id = -1;
    ea::d_akt_height = -1.0;
    Routenbearbeitung::koerper_position_vergessen();
    ea::e_akt_body.clear();
    ea::e_akt_stations_typ.clear();
    ea::d_akt_lat = 999.0;
    ea::d_akt_lng = 999.0;
    // The region belongs to the system left; the next codex entry names the new one.
    ea::e_akt_gal_reg_nr.clear();
    ea::e_aktuelle_system_fraktion = s.e_system_fraktion;

    const auto& a = anschluesse();
    ea::w_akt_ucc_item_index = a.suche_sternsystem_in_ucc_daten
        ? a.suche_sternsystem_in_ucc_daten(ea::e_aktuelles_system, cmdr_index, -1, ea::w_akt_ucc_index, false)
        : -1;

    if (ea::flag_akt_event_zeit_ist_jetzt)
        ui().stelle_akt_system_daten_dar();
}

void checke_aktuelle_positions_daten(const QString& zeile)
{
    namespace ea = Event_auswertung;
    if (ea::w_aktueller_cmdr_index < 0)
        return;
    const QString& z = zeile.isEmpty() ? ea::e_aktuelles_event : zeile;
    const QString adresse_text = extrahiere_typ_aus_event("SystemAddress", z);
    const qint64 adresse = bzf::mystringtoint64(adresse_text);
    if (!adresse_text.isEmpty() && adresse != ea::m_aktuelles_system_nr) {
        const qint64 index = ea::suche_system_index(extrahiere_typ_aus_event("StarSystem", z), adresse);
        if (index >= 0)
            system_wechsel(ea::w_aktueller_system_index, index, ea::w_aktueller_cmdr_index);
    }
    const QString body_id = extrahiere_typ_aus_event("BodyID", z);
    if (body_id.isEmpty())
        return;
    const qint64 id = qint64(bzf::myval(body_id));
    if (id != Routenbearbeitung::w_akt_body_id) {
        Routenbearbeitung::w_akt_body_id = id;
        if (ea::flag_akt_event_zeit_ist_jetzt)
            oeffne_datiere_bio_daten_fenster_auf(id);
    }
}

}
