#include "journal/zusatzdaten.h"

#include "journal/seitenfenster.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "journal/zwischenstand.h"
#include "journal/seitenfenster.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_haken.h"
#include "store/routen_suche.h"
#include "store/routen_zustand.h"

#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
namespace zs = Datei_ein_und_ausgabe::zusatz_daten_laden_zustand;

namespace Datei_ein_und_ausgabe {

namespace {

// Steps per request; after the last one without a usable file the request is given up.
constexpr qint64 k_max_versuche = 3; // a step count above this ends the request
constexpr qint64 k_erledigt = 10;

// Pending requests stand one per line in the slot; their own fields are TAB-separated.
constexpr QChar k_anfrage_trenner = u'\n';

QString anfrage_feld(const QString& anfrage, qint64 n)
{
    return Basiczusatzfunktionen::mynthfield1(anfrage, u"\t", n);
}

// The game names the kind; "market" and "Market" are one kind.
QString art_schluessel(const QString& anfrage)
{
    return anfrage_feld(anfrage, 1).toCaseFolded();
}

// A request takes the place of a pending one of its kind, else it joins the end.
void anfrage_einreihen(QStringList& anfragen, const QString& anfrage)
{
    const QString art = art_schluessel(anfrage);
    for (QString& a : anfragen) {
        if (art_schluessel(a) == art) {
            a = anfrage;
            return;
        }
    }
    anfragen.append(anfrage);
}

// The pending requests, at most one per kind even if the slot was written by hand.
QStringList anstehende_anfragen()
{
    QStringList anfragen;
    for (const QString& zeile : zvf::e_zusatzdaten.split(k_anfrage_trenner, Qt::SkipEmptyParts))
        anfrage_einreihen(anfragen, zeile);
    return anfragen;
}

void speichere_anfragen(const QStringList& anfragen)
{
    zvf::e_zusatzdaten = anfragen.join(k_anfrage_trenner);
}

QString datei_name_fuer(const QString& art)
{
    if (art.compare(u"Market", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Market.json");
    if (art.compare(u"Cargo", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cargo.json");
    if (art.compare(u"NavRoute", Qt::CaseInsensitive) == 0)
        return QStringLiteral("NavRoute.json");
    return {};
}

// The commander a request was placed for: the one whose journal line asked for the file (field
// `feld` of the request); the current one where the request names none. Both game accounts
// write their companion files into the one folder, and the other account's journal may have
// been read in the 1.5 s before the file is.
qint64 anfrage_cmdr(const QString& anfrage, qint64 feld)
{
    const QString text = anfrage_feld(anfrage, feld).trimmed();
    if (text.isEmpty())
        return ea::w_aktueller_cmdr_index;
    return fuehrende_zahl(text);
}

// The values between lines of the commander `index` when they are put aside (another
// commander's lines are being read); nullptr when they are the ones held.
zwischenstand* fremder_zwischenstand(qint64 index)
{
    if (index < 0 || index == ea::w_aktueller_cmdr_index)
        return nullptr;
    return ea::beiseite_gelegter_zwischenstand(index);
}

// Each handler says whether the file belonged to the request and was used.
bool market_behandeln(const QString& text, qint64 datei_zeit, const QString& anfrage)
{
    // The id is compared as a whole value: the game may write a blank after the ":", and one
    // id must not match inside a longer one.
    const QString id = Grund_funktionen::extrahiere_typ_aus_event("MarketID", text);
    auto& meldungen = aenderungs_meldungen::journal();
    if (zwischenstand* fremd = fremder_zwischenstand(anfrage_cmdr(anfrage, 4))) {
        // The market of a commander whose journal is not the one read now: it is his market
        // that is awaited, kept with his values; his carrier's stock is taken, and what is shown
        // stays that of the game read now.
        const bool passt = datei_zeit == fremd->m_market_time && !fremd->e_aktuelle_markt_id.trimmed().isEmpty()
            && id == fremd->e_aktuelle_markt_id.trimmed();
        if (!passt) {
            fremd->e_aktueller_market.clear();
            return false;
        }
        fremd->e_aktueller_market = text;
        if (fremd->w_akt_fc_cmdr_index >= 0
            && Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::fc_markt_datei_gelesen,
                                                    "fc_markt_datei_gelesen"))
            emit meldungen.fc_markt_datei_gelesen(text, fremd->w_akt_fc_cmdr_index);
        return true;
    }
    const bool passt = datei_zeit == ea::m_market_time && !ea::e_aktuelle_markt_id.trimmed().isEmpty()
        && id == ea::e_aktuelle_markt_id.trimmed();
    if (!passt) {
        // The previous market's marks must not stay while this one is awaited.
        ea::e_aktueller_market.clear();
        Seitenfenster::kolonisation_market_kennzeichnen();
        return false;
    }
    if (zvf::flag_interne_daten_zeigen)
        Grund_funktionen::interne_daten_anhaengen(0, QStringLiteral("\r\nMarketdaten: \r\n") + text);
    ea::e_aktueller_market = text;
    if (zvf::flag_einst_zeige_fehlende_waren
        && Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::markt_datei_gelesen, "markt_datei_gelesen"))
        emit meldungen.markt_datei_gelesen();
    if (zvf::flag_station_is_fc && ea::w_akt_fc_cmdr_index >= 0
        && Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::fc_markt_datei_gelesen,
                                                "fc_markt_datei_gelesen"))
        emit meldungen.fc_markt_datei_gelesen(ea::e_aktueller_market, ea::w_akt_fc_cmdr_index);
    Seitenfenster::kolonisation_market_kennzeichnen();
    return true;
}

bool cargo_behandeln(const QString& text, qint64 datei_zeit, qint64 event_zeit, const QString& anfrage)
{
    if (datei_zeit != event_zeit)
        return false;
    auto& meldungen = aenderungs_meldungen::journal();
    if (Grund_funktionen::pflicht_empfaenger(meldungen, &journal_meldungen::cargo_datei_gelesen, "cargo_datei_gelesen"))
        emit meldungen.cargo_datei_gelesen(text, anfrage_cmdr(anfrage, 3), event_zeit);
    if (zvf::flag_interne_daten_zeigen)
        Grund_funktionen::interne_daten_ersetzen(1, text);
    return true;
}

// The owner of a new temporary route: the account number of the commander the request was
// placed for.
qint64 nav_route_besitzer(const QString& anfrage)
{
    const qint64 fuer = anfrage_cmdr(anfrage, 3);
    if (fuer >= 0 && fuer != ea::w_aktueller_cmdr_index) {
        const auto cmdr = ea::cl_cmdrs.value(fuer);
        return cmdr ? cmdr->m_fid : -1;
    }
    if (ea::m_aktuelle_interne_cmdr_fid > 1000)
        return ea::m_aktuelle_interne_cmdr_fid;
    const auto& cmdrs = ea::cl_cmdrs;
    qint64 index = ea::w_aktueller_cmdr_index;
    if (index < 0 || index >= cmdrs.size())
        index = Suchen::cmdr_index_aus_interne_id_ermitteln(ea::w_aktuelle_interne_cmdr_id);
    if (index < 0 || index >= cmdrs.size() || !cmdrs[index])
        return -1;
    ea::m_aktuelle_interne_cmdr_fid = cmdrs[index]->m_fid;
    return cmdrs[index]->m_fid;
}

// A matching file is used whatever becomes of the route: too short or refused, it is not
// read again.
bool nav_route_behandeln(const QString& text, qint64 datei_zeit, qint64 event_zeit, const QString& anfrage)
{
    if (datei_zeit != event_zeit)
        return false;
    // The routes part fills the jump targets; while none is connected the route stays empty.
    const ed_route_ptr route = std::make_shared<ed_route>();
    emit aenderungs_meldungen::journal().navroute_datei_gelesen(text, route);
    route->m_time = datei_zeit;
    route->w_typ = route_typ::nav_temporaer;
    const qint64 besitzer = nav_route_besitzer(anfrage);
    route->w_cmdr_id = besitzer;

    // The commander's earlier temporary route gives way to the new one.
    auto& routen = Routenbearbeitung::cl_rs_routen;
    QList<qint64> entfernt;
    if (besitzer > k_kleinste_fid_nummer) {
        for (qsizetype i = routen.size() - 1; i >= 0; --i) {
            if (routen[i] && routen[i]->w_typ == route_typ::nav_temporaer && routen[i]->w_cmdr_id == besitzer) {
                routen.removeAt(i);
                entfernt.append(i);
            }
        }
    }

    if (route->cl_sprung_ziele.size() <= Routenbearbeitung::w_min_sprung_anz_tmp_rte) {
        if (!entfernt.isEmpty()) {
            if (entfernt.contains(Routenbearbeitung::w_rs_routen_auswahl_zeile - 1)) {
                Routenbearbeitung::w_akt_rs_route = -1;
                Routenbearbeitung::waehle_rs_routen_zeile(0);
                Routenbearbeitung::flag_tmp_routen_darstellen = true;
                emit aenderungs_meldungen::routen().nav_route_darstellen_geaendert(true);
            }
            emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
        }
        return true;
    }
    if (zvf::flag_fraktionswindow_offen && zvf::flag_fraktions_route_ausfuehren)
        return true;

    routen.append(route);
    const qint64 k = routen.size() - 1;
    // Where the commander was when he plotted it (the request says, the current system may be
    // another commander's by now).
    const QString system = anfrage_feld(anfrage, 4).trimmed();
    const qint64 j = Routenbearbeitung::suche_system_in_route(route, system.isEmpty() ? ea::e_aktuelles_system : system);
    if (j >= 0 && j < route->cl_sprung_ziele.size() && route->cl_sprung_ziele[j])
        route->cl_sprung_ziele[j]->flag_erreicht = true;
    if (Routenbearbeitung::flag_tmp_routen_darstellen) {
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
        if (Routenbearbeitung::w_rs_routen_auswahl_zeile - 1 == k)
            emit aenderungs_meldungen::routen().route_darstellen();
        else
            Routenbearbeitung::waehle_rs_routen_zeile(k + 1);
        Routenbearbeitung::setze_rs_route_ist_aktiv(true);
    }
    return true;
}

// One attempt at one request; true when the request has ended, served or given up.
bool versuch(const QString& anfrage)
{
    const QString art = anfrage_feld(anfrage, 1);
    const QString name = datei_name_fuer(art);
    QString pfad = e_gamefolder_pfad;
    const QString& trenner = Grund_funktionen::e_datei_trenner;
    if (!pfad.endsWith(trenner))
        pfad += trenner;
    pfad += name;

    // Kept in a local: the handlers reach into other modules, which may place new requests.
    qint64 versuche = zs::w_versuche.value(art.toCaseFolded()) + 1;
    QString text = name.isEmpty() ? e_no_file : lade_text_file(pfad, false);
    const bool fehlt = text == e_no_file;
    if (fehlt) {
        if (!zs::w_fehlend_gemeldet.contains(pfad)) {
            zs::w_fehlend_gemeldet.insert(pfad);
            Grund_funktionen::fehler_anzeige(Textdaten::wtxt(Textdaten::k_wtxt_Datei_nicht_gefunden_dp) + pfad);
        }
    } else {
        zs::w_fehlend_gemeldet.remove(pfad);
        zs::w_aufgabe_gemeldet.remove(pfad);
        text = Grund_funktionen::in_lese_form(text);
        const qint64 datei_zeit = Grund_funktionen::extrahiere_event_zeit(text);
        const qint64 event_zeit = fuehrende_zahl(anfrage_feld(anfrage, 2).trimmed());
        bool benutzt = false;
        if (art.compare(u"Market", Qt::CaseInsensitive) == 0)
            benutzt = market_behandeln(text, datei_zeit, anfrage);
        else if (art.compare(u"Cargo", Qt::CaseInsensitive) == 0)
            benutzt = cargo_behandeln(text, datei_zeit, event_zeit, anfrage);
        else
            benutzt = nav_route_behandeln(text, datei_zeit, event_zeit, anfrage);
        if (benutzt)
            versuche = k_erledigt;
    }

    if (versuche <= k_max_versuche) {
        zs::w_versuche.insert(art.toCaseFolded(), versuche);
        return false;
    }
    // A file that is not there is given up at every event that wants it: said once until the
    // file is found again. A file that is there but never matched is said for each request.
    if (versuche < k_erledigt && !(fehlt && zs::w_aufgabe_gemeldet.contains(pfad))) {
        if (fehlt)
            zs::w_aufgabe_gemeldet.insert(pfad);
        Grund_funktionen::fehler_anzeige(QStringLiteral("Konnte folgende Zusatzdaten nicht laden: ") + art);
    }
    zs::w_versuche.remove(art.toCaseFolded());
    return true;
}

}

void zusatz_daten_laden()
{
    const QStringList anfragen = anstehende_anfragen();

    // A kind whose request is gone from the slot starts anew with its next request.
    QSet<QString> arten;
    for (const QString& a : anfragen)
        arten.insert(art_schluessel(a));
    zs::w_versuche.removeIf([&](const auto& eintrag) { return !arten.contains(eintrag.key()); });

    QStringList beendet;
    for (const QString& a : anfragen) {
        if (versuch(a))
            beendet.append(a);
    }

    // Read the slot again: a handler may have placed a newer request of some kind, which stays.
    QStringList bleibend = anstehende_anfragen();
    bleibend.removeIf([&](const QString& a) { return beendet.contains(a); });
    speichere_anfragen(bleibend);
}

QTimer& timer_lade_zusatz_daten()
{
    static QTimer* timer = [] { // kein Modulzustand: the one timer object; the reset stops it and puts its period back
        auto* t = new QTimer();
        t->setInterval(zs::intervall_ms);
        QObject::connect(t, &QTimer::timeout, t, [t] {
            if (!zvf::e_zusatzdaten.isEmpty())
                zusatz_daten_laden();
            if (zvf::e_zusatzdaten.isEmpty())
                t->stop();
        });
        return t;
    }();
    return *timer;
}

void setze_zusatz_daten_intervall(int ms)
{
    zs::intervall_ms = ms;
    timer_lade_zusatz_daten().setInterval(ms);
}

void markt_des_dockplatzes_laden()
{
    const QString station = ea::e_aktuelle_station.trimmed();
    if (station.isEmpty() || !ea::e_aktueller_market.isEmpty())
        return;
    QString pfad = e_gamefolder_pfad;
    if (pfad.isEmpty())
        return;
    if (!pfad.endsWith(Grund_funktionen::e_datei_trenner))
        pfad += Grund_funktionen::e_datei_trenner;
    const QString roh = lade_text_file(pfad + QStringLiteral("Market.json"), false);
    if (roh == e_no_file)
        return;
    const QString text = Grund_funktionen::in_lese_form(roh);
    const QString name = Grund_funktionen::extrahiere_typ_aus_event("StationName", text).trimmed();
    const QString system = Grund_funktionen::extrahiere_typ_aus_event("StarSystem", text).trimmed();
    const QString id = Grund_funktionen::extrahiere_typ_aus_event("MarketID", text).trimmed();
    // A carrier's station reads "Fleetcarrier <callsign>", its market file the callsign alone.
    const bool gleiche_station = !name.isEmpty()
        && (Basiczusatzfunktionen::gleich(name, station)
            || (zvf::flag_station_is_fc && Basiczusatzfunktionen::gleich(QStringLiteral("Fleetcarrier ") + name, station)));
    const bool gleiches_system = system.isEmpty() || ea::e_aktuelles_system.trimmed().isEmpty()
        || Basiczusatzfunktionen::gleich(system, ea::e_aktuelles_system.trimmed());
    if (!gleiche_station || !gleiches_system || id.isEmpty())
        return;
    ea::e_aktueller_market = text;
    ea::e_aktuelle_markt_id = id;
    ea::m_market_time = Grund_funktionen::extrahiere_event_zeit(text);
    Seitenfenster::kolonisation_market_kennzeichnen();
}

void zusatz_daten_zuruecksetzen()
{
    zvf::e_zusatzdaten.clear();
    {
        using namespace zusatz_daten_laden_zustand;
        KORVANE_ZUSATZ_DATEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
    }
    timer_lade_zusatz_daten().stop();
    timer_lade_zusatz_daten().setInterval(zs::intervall_ms);
}

}

namespace Grund_funktionen {

void externe_zusatzdaten_laden_anstossen(const QString& anfrage)
{
    QStringList anfragen = Datei_ein_und_ausgabe::anstehende_anfragen();
    Datei_ein_und_ausgabe::anfrage_einreihen(anfragen, anfrage);
    Datei_ein_und_ausgabe::speichere_anfragen(anfragen);
    QTimer& timer = Datei_ein_und_ausgabe::timer_lade_zusatz_daten();
    if (!timer.isActive())
        timer.start();
}

}
