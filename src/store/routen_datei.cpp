/*
 * Writes the ship, carrier and planet routes as lines of text and reads them back into the shared
 * lists of Routenbearbeitung. A header line ("RTE" or "WPE") opens a route and the "RTI" or "WPI"
 * lines after it add its points, so the order of lines carries the structure. While reading, the
 * open route is held in a lese_lauf and enters its list only when the next header or the end of
 * the text closes it. After that the import tidies the routes and sets the current waypoints. A
 * line that cannot be read is noted and skipped.
 */
#include "store/routen_datei.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zeit.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/cmdr_saetze.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "store/satz_felder.h"
#include "store/speicher_register.h"

#include <stdexcept>

namespace Datei_ein_und_ausgabe {

namespace {

namespace rb = Routenbearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

// Shared by writer and reader; both sides have to agree on it.
const QString k_tab = QStringLiteral("\t");


// The keys "0" to "7" are the ones rte_lesen knows; a key changed here has to change there too.
// The free space is written only for the carrier list and only above 0.
QString export_rte(const ed_route& r, bool carrier_block)
{
    QString z = QStringLiteral("RTE:0:") + QString::number(r.m_time);
    z += k_tab + QStringLiteral("1:") + feld_text(r.e_name);
    z += k_tab + QStringLiteral("2:") + feld_text(r.e_start);
    z += k_tab + QStringLiteral("3:") + feld_text(r.e_ziel);
    z += k_tab + QStringLiteral("4:") + dezimal_text(r.d_gesamt_strecke, 6, true);
    z += k_tab + QStringLiteral("5:") + QString::number(r.w_typ);
    z += k_tab + QStringLiteral("6:") + QString::number(r.w_cmdr_id);
    if (carrier_block && r.w_fc_free_space > 0)
        z += k_tab + QStringLiteral("7:") + QString::number(r.w_fc_free_space);
    return z;
}

// `typ` is the type of the route, not of the target, since field "6" depends on it. Key "0" comes
// late and holds the total number of jumps; the reader goes by key, so the order does not matter
// to it.
QString export_rti(const ed_routen_item& p, qint64 typ)
{
    QString z = QStringLiteral("RTI:1:") + feld_text(p.e_name);
    z += k_tab + QStringLiteral("2:") + dezimal_text(p.d_distanz_n_ziel, 6, true);
    z += k_tab + QStringLiteral("3:") + dezimal_text(p.d_rest_strecke, 6, true);
    z += k_tab + QStringLiteral("4:") + dezimal_text(p.d_gesamt_teil_strecke, 6, true);
    z += k_tab + QStringLiteral("5:") + QString::number(p.m_tankinhalt);
    // Left out for ship routes, because the reader takes a "6" in them for the number of jumps.
    if (typ == route_typ::carrier)
        z += k_tab + QStringLiteral("6:") + QString::number(p.m_tritium_in_market);
    z += k_tab + QStringLiteral("7:") + QString::number(p.m_est_verbrauch);
    z += k_tab + QStringLiteral("8:") + (p.flag_erreicht ? QStringLiteral("1") : QStringLiteral("0"));
    // The blank behind the colon does no harm: rti_lesen trims this value, unlike the other texts.
    z += k_tab + QStringLiteral("9: ") + feld_text(p.e_tanken);
    z += k_tab + QStringLiteral("0:") + QString::number(p.w_anzahl_ges_spruenge);
    z += k_tab + QStringLiteral("a:") + QString::number(p.w_anzahL_spruenge_nxt_ziel);
    // Written only when set, as the reader takes the mere presence of "b" for true, whatever its
    // value.
    if (p.flag_wp)
        z += k_tab + QStringLiteral("b:1");
    if (!p.e_position.isEmpty())
        z += k_tab + QStringLiteral("c:") + feld_text(p.e_position);
    if (!p.e_sonnen_klasse.isEmpty())
        z += k_tab + QStringLiteral("d:") + feld_text(p.e_sonnen_klasse);
    return z;
}

// A route without targets is not written, so it does not outlast a save and reload. Empty slots in
// either list are passed over.
void routen_block(QStringList& zeilen, const QList<ed_route_ptr>& routen, bool carrier_block)
{
    for (const auto& r : routen) {
        if (!r || r->cl_sprung_ziele.isEmpty())
            continue;
        zeilen << export_rte(*r, carrier_block);
        for (const auto& p : r->cl_sprung_ziele) {
            if (p)
                zeilen << export_rti(*p, r->w_typ);
        }
    }
}

// Waypoints without a position are dropped from the output; the header line is written as soon as
// the list holds any entry.
void wegpunkt_liste(QStringList& zeilen, const ed_wegpunkte& l)
{
    if (l.way_points.isEmpty())
        return;
    zeilen << export_wpe(l);
    for (const auto& p : l.way_points) {
        if (p && wegpunkt_hat_position(*p))
            zeilen << export_wpi(*p);
    }
}

// ---- reading ----

// A line the reader cannot take: why, in German.
struct zeilen_fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Key and value of a keyed field: the text before the first ":" and everything after it.
bool schluessel_wert(const QString& feld, QString& schluessel, QString& wert)
{
    // Only the first colon counts, so a value may contain colons. The key is trimmed and lowered,
    // which makes "A:" the same as "a:"; the value is left untouched.
    const qsizetype doppelpunkt = feld.indexOf(QLatin1Char(':'));
    if (doppelpunkt < 0)
        return false;
    schluessel = feld.left(doppelpunkt).trimmed().toLower();
    wert = feld.mid(doppelpunkt + 1);
    return true;
}

qint64 ganz(const QString& wert, const char* was)
{
    return satz_ganzzahl(wert, QString::fromLatin1(was));
}

double dezimal(const QString& wert, const char* was)
{
    return satz_dezimal(wert, QString::fromLatin1(was));
}

// State of one pass over a text. At most one route and one planet route are open at a time, and
// both have to be closed after the last line or they are lost.
struct lese_lauf {
    ed_route_ptr route;           // the open route
    ed_wegpunkte_ptr planet;      // the open planet route
    double summe = 0;             // the open route's legs so far
    bool route_verworfen = false; // the open route's line was refused: its targets go with it
    // Keeps the waypoints after a refused "WPE:" line from being reported one by one.
    bool planet_verworfen = false;
    QStringList uebersprungen;    // "Zeile n: reason"
};

// Moves the open route into its list. It is taken out of the run first, so a second call does
// nothing.
void route_abschliessen(lese_lauf& l, bool mit_summe)
{
    if (!l.route)
        return;
    const ed_route_ptr r = l.route;
    l.route.reset();
    r->id = rb::w_next_routen_id++;
    // A time below 100 counts as none and is replaced by the current one. The offset grows by 2
    // with each such route, so the next one is given a different offset.
    if (r->m_time < 100) {
        r->m_time = Grund_funktionen::aktuelle_zulu_zeit(rb::w_routen_zeit_versatz, 0).toLongLong();
        rb::w_routen_zeit_versatz += 2;
    }
    // The legs outweigh the stored length: legs of 40 and 50 under a stored 100 give 90.
    if (mit_summe && r->d_gesamt_strecke != l.summe)
        r->d_gesamt_strecke = l.summe;
    // An owner from 0 to 9999 on a temporary route is taken as a commander's internal number and
    // exchanged for that commander's m_fid, by which routes are matched to their owner elsewhere.
    // If no such commander is found, the value stays. Has to come before the choice of list below,
    // which looks at the owner.
    if (r->w_typ == route_typ::nav_temporaer && r->w_cmdr_id >= 0 && r->w_cmdr_id <= 9999) {
        const qint64 index = befehlshaber_nach_nummer(r->w_cmdr_id);
        const auto& cmdrs = Event_auswertung::cl_cmdrs;
        if (index >= 0 && index < cmdrs.size() && cmdrs.at(index))
            r->w_cmdr_id = cmdrs.at(index)->m_fid;
    }
    // Temporary routes without an owner end up in neither list, though they have used up an id by
    // then. Other ship routes are kept without an owner.
    if (r->w_typ == route_typ::carrier)
        rb::cl_fc_routen.append(r);
    else if (!(r->w_typ == route_typ::nav_temporaer && r->w_cmdr_id < 0))
        rb::cl_rs_routen.append(r);
}

void planet_abschliessen(lese_lauf& l)
{
    if (!l.planet)
        return;
    const ed_wegpunkte_ptr p = l.planet;
    l.planet.reset();
    // Scan routes no younger than the limit are dropped while reading, before an id is given out.
    if (p->w_typ == planet_route_typ::bio_scan && p->m_erstellungs_datum <= zvf::w_datumzeit_vor_sieben_tagen)
        return;
    p->id = rb::w_next_routen_id++;
    rb::cl_planet_routen.append(p);
}

void rte_lesen(lese_lauf& l, const QString& rest)
{
    // The route before is complete once a new header appears, and it is closed even if this header
    // turns out to be unusable.
    route_abschliessen(l, true);
    l.summe = 0;
    l.route_verworfen = false;
    const QStringList felder = rest.split(k_tab);
    if (felder.size() < 3)
        return;
    auto r = std::make_shared<ed_route>();
    // Set before the fields are read and cleared only at the end. If a field throws in between, no
    // route is open and the flag stays, so rti_lesen passes over the targets without a message for
    // each.
    l.route_verworfen = true;
    // A colon in the first field marks the keyed form; without one the fields are read by
    // position.
    if (felder.first().contains(QLatin1Char(':'))) {
        for (const QString& feld : felder) {
            QString s;
            QString w;
            if (!schluessel_wert(feld, s, w))
                continue;
            if (s == u"0")
                r->m_time = ganz(w, "Zeit");
            else if (s == u"1")
                r->e_name = w;
            else if (s == u"2")
                r->e_start = w;
            else if (s == u"3")
                r->e_ziel = w;
            else if (s == u"4")
                r->d_gesamt_strecke = dezimal(w, "Gesamtstrecke");
            else if (s == u"5")
                r->w_typ = ganz(w, "Routentyp");
            else if (s == u"6")
                r->w_cmdr_id = ganz(w, "Befehlshaber");
            else if (s == u"7")
                r->w_fc_free_space = ganz(w, "freier Platz");
        }
    } else {
        if (felder.size() < 5)
            throw zeilen_fehler("Route in alter Form mit zu wenigen Feldern");
        r->e_name = felder.at(0);
        r->e_start = felder.at(1);
        r->e_ziel = felder.at(2);
        // A length containing a comma is not read, so the member keeps its initial value until the
        // sum of the legs replaces it.
        if (!felder.at(3).contains(QLatin1Char(',')))
            r->d_gesamt_strecke = Basiczusatzfunktionen::myval(felder.at(3));
        r->w_typ = ganz(felder.at(4), "Routentyp");
    }
    l.route = r;
    l.route_verworfen = false;
}

void rti_lesen(lese_lauf& l, const QString& rest)
{
    const QStringList felder = rest.split(k_tab);
    if (felder.size() < 3)
        return;
    if (!l.route) {
        // The targets of a refused route go with it; it was named once.
        if (l.route_verworfen)
            return;
        throw zeilen_fehler("Sprungziel ohne Route");
    }
    auto p = std::make_shared<ed_routen_item>();
    if (felder.first().contains(QLatin1Char(':'))) {
        for (const QString& feld : felder) {
            QString s;
            QString w;
            if (!schluessel_wert(feld, s, w))
                continue;
            if (s == u"1") {
                p->e_name = w;
            } else if (s == u"2") {
                p->d_distanz_n_ziel = dezimal(w, "Distanz");
            } else if (s == u"3") {
                p->d_rest_strecke = dezimal(w, "Restdistanz");
            } else if (s == u"4") {
                p->d_gesamt_teil_strecke = dezimal(w, "Teilstrecke");
            } else if (s == u"5") {
                p->m_tankinhalt = ganz(w, "Tank");
            } else if (s == u"6") {
                // Key "6" has two meanings: market stock in a carrier route, jumps to the next
                // target in any other. The type has to be known by now, which it is because the
                // "RTE" line comes first. Jumps are raised to at least 1.
                if (l.route->w_typ == route_typ::carrier)
                    p->m_tritium_in_market = ganz(w, "Markt");
                else
                    p->w_anzahL_spruenge_nxt_ziel = std::max<qint64>(1, ganz(w, "Sprünge"));
            } else if (s == u"7") {
                p->m_est_verbrauch = ganz(w, "Verbrauch");
            } else if (s == u"8") {
                // A blank value means not reached and is kept away from the number reader.
                p->flag_erreicht = !w.trimmed().isEmpty() && dezimal(w, "erreicht") > 0;
            } else if (s == u"9") {
                p->e_tanken = w.trimmed();
            } else if (s == u"0") {
                p->w_anzahl_ges_spruenge = ganz(w, "Sprünge gesamt");
            } else if (s == u"a") {
                p->w_anzahL_spruenge_nxt_ziel = std::max<qint64>(1, ganz(w, "Sprünge"));
            } else if (s == u"b") {
                // The route's own flag is not part of the "RTE" line; it is regained here from its
                // targets.
                p->flag_wp = true;
                l.route->flag_wp = true;
            } else if (s == u"c") {
                p->e_position = w;
            } else if (s == u"d") {
                p->e_sonnen_klasse = w;
            }
        }
        // Summed only once the line was read whole: a refused line adds nothing.
        l.summe += p->d_distanz_n_ziel;
    } else {
        // The old form has exactly these columns by position, and the sixth goes to the market
        // stock whatever the type of the route.
        if (felder.size() < 8)
            throw zeilen_fehler("Sprungziel in alter Form mit zu wenigen Feldern");
        p->e_name = felder.at(0);
        p->d_distanz_n_ziel = dezimal(felder.at(1), "Distanz");
        p->d_rest_strecke = dezimal(felder.at(2), "Restdistanz");
        p->d_gesamt_teil_strecke = dezimal(felder.at(3), "Teilstrecke");
        p->m_tankinhalt = ganz(felder.at(4), "Tank");
        p->m_tritium_in_market = ganz(felder.at(5), "Markt");
        p->m_est_verbrauch = ganz(felder.at(6), "Verbrauch");
        p->flag_erreicht = !felder.at(7).trimmed().isEmpty() && dezimal(felder.at(7), "erreicht") > 0;
        l.summe += p->d_distanz_n_ziel;
    }
    l.route->cl_sprung_ziele.append(p);
}

void wpe_lesen(lese_lauf& l, const QString& rest)
{
    planet_abschliessen(l);
    // Same pattern as in rte_lesen: if import_wpe throws, the flag stays set. The previous planet
    // route is already closed, so stray waypoints cannot land in it.
    l.planet_verworfen = true;
    l.planet = import_wpe(rest);
    l.planet_verworfen = false;
}

void wpi_lesen(lese_lauf& l, const QString& rest)
{
    // Read before the check for an open route, so a line that yields no waypoint is ignored
    // wherever it stands.
    auto p = import_wpi(rest);
    if (!p)
        return;
    if (!l.planet) {
        if (l.planet_verworfen)
            return;
        throw zeilen_fehler("Wegpunkt ohne Planetenroute");
    }
    l.planet->way_points.append(p);
}

// Restores what follows from the order of the targets. They are dereferenced without a test, so
// the list must not hold empty entries; rti_lesen appends none.
void route_aufraeumen(ed_route& r)
{
    auto& z = r.cl_sprung_ziele;
    if (z.isEmpty())
        return;
    z.first()->flag_erreicht = true;
    z.last()->w_anzahL_spruenge_nxt_ziel = 0;
    // Neighbours of the same name become one target marked as waypoint: A, B, B, C turns into A,
    // B, C with B marked. Going backwards, a removal does not shift the entries still to be
    // visited.
    for (qsizetype i = z.size() - 2; i >= 0; --i) {
        if (Basiczusatzfunktionen::gleich(z.at(i)->e_name, z.at(i + 1)->e_name)) {
            z.removeAt(i + 1);
            z.at(i)->flag_wp = true;
            r.flag_wp = true;
        }
    }
    // Runs from the end because each total builds on the one after it, and after the merging so
    // that removed targets do not count. With 3, 2 and 0 jumps to the next target and a last total
    // of 0, the totals become 5, 2 and 0.
    for (qsizetype i = z.size() - 2; i >= 0; --i)
        z.at(i)->w_anzahl_ges_spruenge = z.at(i + 1)->w_anzahl_ges_spruenge + z.at(i)->w_anzahL_spruenge_nxt_ziel;
    // The last target decides the destination, even against the one stored in the route.
    if (!Basiczusatzfunktionen::gleich(r.e_ziel, z.last()->e_name))
        r.e_ziel = z.last()->e_name;
}

// Picks the first waypoint not yet reached. If all are reached, a valid index is kept and a
// negative one moves to the last waypoint; for an empty list that is -1 again.
void akt_wegpunkt_setzen(ed_wegpunkte& w)
{
    for (qsizetype i = 0; i < w.way_points.size(); ++i) {
        if (w.way_points.at(i) && !w.way_points.at(i)->flag_erreicht) {
            w.w_akt_wp_index = i;
            return;
        }
    }
    if (w.w_akt_wp_index < 0)
        w.w_akt_wp_index = w.way_points.size() - 1;
}

}

// Not a pure read: the call with -1 also removes surplus scan routes from the live list.
QString export_routen()
{
    QStringList zeilen;
    routen_block(zeilen, rb::cl_rs_routen, false);
    routen_block(zeilen, rb::cl_fc_routen, true);
    export_wegpunkt_route(zeilen, -1);
    return zeilen.join(QStringLiteral("\r\n"));
}

void export_wegpunkt_route(QStringList& zeilen, qint64 index)
{
    auto& listen = rb::cl_planet_routen;
    // A single route is exported without touching the list; an index beyond the end adds nothing.
    if (index >= 0) {
        if (index < listen.size() && listen.at(index))
            wegpunkt_liste(zeilen, *listen.at(index));
        return;
    }
    qint64 behalten = 0;
    // Counts scan routes from the end, so the ones added last are kept. With a maximum of 2 and
    // scans at 0, 3 and 5, those at 5 and 3 stay and 0 goes.
    for (qsizetype i = listen.size() - 1; i >= 0; --i) {
        if (!listen.at(i) || listen.at(i)->w_typ != planet_route_typ::bio_scan)
            continue;
        if (behalten < rb::w_max_bio_scans_als_route) {
            ++behalten;
            continue;
        }
        listen.removeAt(i);
        // The indexes held into the list move with it.
        for (qint64* gehalten : {&rb::w_akt_wp_route, &rb::w_akt_wp_scan_index}) {
            // After removing entry 2, a held index 4 becomes 3, a held 2 becomes -1 and a held 1
            // stays. Without this the choice would slip to a different route.
            if (*gehalten == i)
                *gehalten = -1;
            else if (*gehalten > i)
                --*gehalten;
        }
    }
    for (const auto& l : std::as_const(listen)) {
        if (l)
            wegpunkt_liste(zeilen, *l);
    }
}

// Adds to the lists and does not empty them first. Lines with an unknown tag are passed over
// without a message.
void import_routen(const QString& text)
{
    lese_lauf l;
    const QStringList zeilen = zeilen_von(text);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        if (zeile.trimmed().isEmpty())
            continue;
        const QString tag = zeile.left(3).toUpper();
        const QString rest = zeile.mid(4);
        try {
            if (tag == u"RTE")
                rte_lesen(l, rest);
            else if (tag == u"RTI")
                rti_lesen(l, rest);
            else if (tag == u"WPE")
                wpe_lesen(l, rest);
            else if (tag == u"WPI")
                wpi_lesen(l, rest);
        } catch (const std::exception& e) {
            // One bad line costs that line (and the targets of a refused route), never the
            // other routes nor the start.
            const QString grund = QString::fromUtf8(e.what());
            l.uebersprungen << QStringLiteral("Zeile %1: %2").arg(i + 1).arg(grund);
            qCWarning(korvane_store).noquote()
                << Protokoll::ort_text(e_routen_pfad, i + 1, zeile) << grund;
        }
    }
    // The last route has no header after it to close it. This has to happen before the loops
    // below, or it would miss the tidying.
    route_abschliessen(l, false);
    for (const auto& r : std::as_const(rb::cl_rs_routen))
        if (r)
            route_aufraeumen(*r);
    for (const auto& r : std::as_const(rb::cl_fc_routen))
        if (r)
            route_aufraeumen(*r);
    // Likewise before its loop, so that the last planet route gets its current waypoint too.
    planet_abschliessen(l);
    for (const auto& w : std::as_const(rb::cl_planet_routen))
        if (w)
            akt_wegpunkt_setzen(*w);
    // The user gets one message for the whole file, with the full count but only the first three
    // reasons; the log has a line for each.
    if (!l.uebersprungen.isEmpty()) {
        Grund_funktionen::melde_fehler(
            korvane_store(), QStringLiteral("Routendatei: %1 Zeile(n) übersprungen").arg(l.uebersprungen.size()),
            l.uebersprungen.mid(0, 3).join(QStringLiteral("; ")));
    }
    emit aenderungs_meldungen::routen().auswahl_geaendert(-1, -1);
    emit aenderungs_meldungen::routen().wp_auswahl_aufdatieren();
}

// Takes only planet routes from a text and leaves other lines alone. Unlike import_routen it sends
// no signals and shows no message; the caller learns the outcome from the result.
wegpunkt_routen_ergebnis import_wegpunkt_routen(const QString& text)
{
    wegpunkt_routen_ergebnis ergebnis;
    lese_lauf l;
    // Closed routes are appended at the end, so the ones from this index on are the new ones.
    const qsizetype vorher = rb::cl_planet_routen.size();
    const QStringList zeilen = zeilen_von(text);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        const bool wpe = zeile.startsWith(QStringLiteral("WPE:"), Qt::CaseInsensitive);
        if (!wpe && !zeile.startsWith(QStringLiteral("WPI:"), Qt::CaseInsensitive))
            continue;
        try {
            if (wpe) {
                // Set before the line is read, so it tells that the text held a route line even if
                // that line was refused.
                ergebnis.listen_gefunden = true;
                wpe_lesen(l, zeile.mid(4));
            } else {
                wpi_lesen(l, zeile.mid(4));
            }
        } catch (const std::exception& e) {
            // A bad line costs that line (a bad "WPE:" line its waypoints as well), never the
            // other routes of the file.
            ergebnis.fehler << QStringLiteral("Zeile %1: %2").arg(i + 1).arg(QString::fromUtf8(e.what()));
        }
    }
    planet_abschliessen(l);
    for (qsizetype i = vorher; i < rb::cl_planet_routen.size(); ++i)
        if (const auto& w = rb::cl_planet_routen.at(i))
            akt_wegpunkt_setzen(*w);
    // Counts what really entered the list. Scan routes dropped for their age are missing, so this
    // can be 0 although lists were found and no error is noted.
    ergebnis.neu = rb::cl_planet_routen.size() - vorher;
    return ergebnis;
}

// Hands the register the functions for this file; reading, writing and the test for data work on
// the same shared lists.
void routen_datei_anbinden()
{
    datei_eintragen(daten_datei::routen,
                    {.lesen = &import_routen,
                     .schreiben = &export_routen,
                     .hat_daten = [] {
                         return !rb::cl_rs_routen.isEmpty() || !rb::cl_fc_routen.isEmpty()
                                || !rb::cl_planet_routen.isEmpty();
                     }});
}

}
