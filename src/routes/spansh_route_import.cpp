/*
 * Turns route text from outside into an entry of the route lists. spansh_route_bearbeiten picks
 * the importer by the text's content and by art, numbers the route unless the nav importer did,
 * appends it to the carrier or ship list and reports the change. import_spange_csv reads planner
 * files: the header becomes a list of column kinds, each row becomes one target, and two later
 * passes merge repeated systems and total the jumps. Those passes look at neighbouring rows, so
 * they run after the reading loop.
 */
#include "routes/spansh_route_import.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "routes/csv_leser.h"
#include "routes/navroute_import.h"
#include "routes/route_tabelle_import.h"
#include "store/routen_haken.h"
#include "store/routen_zustand.h"

#include <array>

namespace Datei_ein_und_ausgabe {

namespace {

namespace bzf = Basiczusatzfunktionen;

enum class spalte { keine, system, distanz, rest, tank, markt, verbrauch, spruenge, neutron, tanken };

struct spalten_name {
    const char16_t* name;
    spalte art;
};

// Several captions may feed one field. A file holding both "Distance" and "Distance To Arrival"
// ends with the value of the later column, because each cell overwrites the field.
constexpr std::array<spalten_name, 12> k_spalten = {{
    {u"System Name", spalte::system},
    {u"Distance", spalte::distanz},
    {u"Distance To Arrival", spalte::distanz},
    {u"Distance Remaining", spalte::rest},
    {u"Tritium in tank", spalte::tank},
    {u"Fuel Left", spalte::tank},
    {u"Tritium in market", spalte::markt},
    {u"Fuel Used", spalte::verbrauch},
    {u"Jumps", spalte::spruenge},
    {u"Neutron Star", spalte::neutron},
    {u"Refuel", spalte::tanken},
    {u"Restock Tritium", spalte::tanken},
}};

spalte spalte_von(const QString& name)
{
    const QString n = name.trimmed();
    for (const auto& s : k_spalten) {
        if (bzf::gleich(n, QStringView(s.name)))
            return s.art;
    }
    return spalte::keine;
}

// A whole number of the file (tritium in t, jumps): read digit by digit, never through a double,
// which would drop the last digits of a long one; beyond the Int64 range it stays at the limit.
qint64 ganz(const QString& wert)
{
    return bzf::dezimal_ganzzahl(wert);
}

}

ed_route_ptr import_spange_csv(const QString& text)
{
    const QList<QStringList> zeilen = Routenbearbeitung::csv_zeilen(text);
    if (zeilen.isEmpty())
        return nullptr;
    const QStringList& kopf = zeilen.first();
    const QString kopf_text = kopf.join(u',');
    qint64 typ = route_typ::normal;
    if (kopf_text.contains(u"Tritium", Qt::CaseInsensitive))
        typ = route_typ::carrier;
    // Tested second, so a header naming both Tritium and Neutron ends as a neutron route.
    if (kopf_text.contains(u"Neutron", Qt::CaseInsensitive))
        typ = route_typ::neutron_spansh;
    if (typ == route_typ::normal) {
        // The answer is the button's index counted from 0, so the test for 1 below depends on the
        // order of these two captions.
        const int wahl = dienste().warn_dialog(
            QStringLiteral("Import ist keine Neutron oder FC Route"),
            QStringLiteral("Es können zur Zeit nur Neutronen und FC-Routen korrekt verarbeitet werden. Die anderen "
                           "Routentypen haben Mehrfachnennungen eines Systems, was das Programm derzeit nicht abfängt"),
            {Textdaten::wtxt_oder(Textdaten::k_wtxt_abbruch, QStringLiteral("Abbruch")),
             QStringLiteral("Trotzdem Importieren")},
            0);
        // Only the explicit "import anyway" goes on; closing the dialog stops as "Abbruch" does.
        if (wahl != 1)
            return nullptr;
    }
    // Unknown captions get an entry too (keine), so index k means the same column here and in each
    // row's cells.
    QList<spalte> spalten;
    for (const QString& name : kopf)
        spalten << spalte_von(name);

    auto route = std::make_shared<ed_route>();
    QString start;
    QString ziel;
    double summe = 0;
    qint64 tank_stand = 0;
    bool wiederholung = false;
    for (qsizetype z = 1; z < zeilen.size(); ++z) {
        const QStringList& f = zeilen.at(z);
        // The loop below reads one cell per header column, so a shorter row, such as a blank last
        // line, is dropped. Surplus cells of a longer row are ignored.
        if (f.size() < kopf.size())
            continue;
        auto p = std::make_shared<ed_routen_item>();
        for (qsizetype k = 0; k < spalten.size(); ++k) {
            const QString& wert = f.at(k);
            switch (spalten.at(k)) {
            case spalte::system:
                p->e_name = wert;
                // The first non-empty name stays the start and each later one replaces the
                // destination: A, B, C gives start A and destination C. A single row leaves the
                // destination empty.
                if (start.isEmpty())
                    start = wert;
                else
                    ziel = wert;
                break;
            case spalte::distanz: p->d_distanz_n_ziel = bzf::myval(wert.trimmed()); break;
            case spalte::rest: p->d_rest_strecke = bzf::myval(wert.trimmed()); break;
            case spalte::tank: p->m_tankinhalt = ganz(wert); break;
            case spalte::markt: p->m_tritium_in_market = ganz(wert); break;
            case spalte::verbrauch: p->m_est_verbrauch = ganz(wert); break;
            // At least one jump is counted, even where the cell reads as 0.
            case spalte::spruenge: p->w_anzahL_spruenge_nxt_ziel = std::max<qint64>(1, ganz(wert)); break;
            case spalte::neutron:
                p->e_sonnen_klasse = bzf::gleich(wert.trimmed(), u"Yes") ? QStringLiteral("NS") : QStringLiteral("n.n.");
                break;
            case spalte::tanken:
                if (bzf::gleich(wert.trimmed(), u"Yes"))
                    p->e_tanken = QStringLiteral("X");
                break;
            case spalte::keine: break;
            }
        }
        auto& ziele = route->cl_sprung_ziele;
        // p is not in the list yet, so a size of 0 or 1 means the first or second row: with
        // distance 0 these count as reached. From the third row on, distance 0 with the previous
        // row's name marks a repeated system.
        if (p->d_distanz_n_ziel == 0) {
            if (ziele.size() <= 1)
                p->flag_erreicht = true;
            else if (bzf::gleich(p->e_name, ziele.last()->e_name))
                wiederholung = true;
        } else {
            summe += p->d_distanz_n_ziel;
        }
        // Fills in the tank of a carrier row whose file gives none or 0. Where the market holds
        // more than the row uses, the tank is set to 1000; otherwise use is taken off and market
        // added. After 1000, a row using 120 with an empty market gives 880. The running level
        // spans rows, so they must be handled in file order.
        if (typ == route_typ::carrier && p->m_tankinhalt == 0) {
            if (p->m_est_verbrauch < p->m_tritium_in_market) {
                p->m_tankinhalt = 1000;
                tank_stand = 1000;
            } else {
                tank_stand = bzf::summe_begrenzt(bzf::differenz_begrenzt(tank_stand, p->m_est_verbrauch),
                                                 std::max<qint64>(0, p->m_tritium_in_market));
                p->m_tankinhalt = std::max<qint64>(0, tank_stand);
            }
        }
        // The partial sum already includes this row's own distance: 0, 500, 700 gives 0, 500,
        // 1200.
        p->d_gesamt_teil_strecke = summe;
        ziele.append(p);
    }
    route->e_name = Textdaten::wtxt_oder(Textdaten::k_wtxt_route, QStringLiteral("Route")) + u' ' + start
                    + QStringLiteral(" -") + u' ' + ziel;
    route->e_start = start;
    route->e_ziel = ziel;
    route->w_typ = typ;
    // For a carrier route this flag also switches the jump list to its layout with the extra
    // waypoint distance column.
    route->flag_wp = wiederholung;
    route->d_gesamt_strecke = summe;
    route->m_time = Grund_funktionen::aktuelle_zulu_zeit(0, 0).toLongLong();
    auto& ziele = route->cl_sprung_ziele;
    if (wiederholung) {
        // Folds a repeated row into the one before it, which takes over the remaining distance and
        // becomes a waypoint. Going backwards keeps the indexes still to be visited valid after
        // removeAt, and lets a run of three equal systems collapse into its first row.
        for (qsizetype i = ziele.size() - 2; i >= 1; --i) {
            if (ziele.at(i)->d_distanz_n_ziel == 0 && bzf::gleich(ziele.at(i)->e_name, ziele.at(i - 1)->e_name)) {
                ziele.at(i - 1)->d_rest_strecke = ziele.at(i)->d_rest_strecke;
                ziele.at(i - 1)->flag_wp = true;
                ziele.removeAt(i);
            }
        }
    }
    // Runs from the end because each total builds on the one in the row below. With jump counts 1,
    // 3, 2 and a last total of 0, the totals become 4, 3, 0. A list of fewer than two targets
    // skips the loop.
    for (qsizetype i = ziele.size() - 2; i >= 0; --i)
        ziele.at(i)->w_anzahl_ges_spruenge =
            bzf::summe_begrenzt(ziele.at(i + 1)->w_anzahl_ges_spruenge, ziele.at(i)->w_anzahL_spruenge_nxt_ziel);
    return route;
}

}

namespace Routenbearbeitung {

QString spansh_adresse(const QString& pfad) { return QStringLiteral("https://spansh.co.uk") + pfad; }

void spansh_planer_oeffnen(const QString& pfad)
{
    const QString adresse = spansh_adresse(pfad);
    if (!dienste().webseite_oeffnen(adresse))
        Grund_funktionen::fehler_anzeige(QStringLiteral("Webseite konnte nicht geöffnet werden: ") + adresse);
}

void spansh_route_bearbeiten(const QString& text, qint64 art)
{
    namespace dea = Datei_ein_und_ausgabe;
    auto& meldungen = aenderungs_meldungen::routen();
    ed_route_ptr r;
    // Tested before art, so a nav route text is recognised whichever button delivered it.
    if (text.contains(u"NavRoute", Qt::CaseInsensitive)) {
        // The importer gives the game's route its id and owner itself.
        r = dea::import_navroute(text);
        if (!r)
            return;
    } else {
        if (art >= 2) {
            r = dea::import_route_vom_korvane(text);
            // A table without a type takes it from the button: art 2 gives type 1, art 3 gives
            // type 2 and thereby the carrier list.
            if (r && r->w_typ < 0)
                r->w_typ = art - 1;
        } else {
            r = dea::import_spange_csv(text);
        }
        if (!r)
            return;
        // Counted up only after the null test, so a failed or cancelled import uses no id.
        r->id = ++w_next_routen_id;
    }
    // The route's type, not the page of the button, decides its list. A new route is chosen at
    // once unless a route of its kind is being followed.
    if (r->w_typ == route_typ::carrier) {
        cl_fc_routen.append(r);
        emit meldungen.auswahl_geaendert(cl_fc_routen.size() - 1, 2);
        if (!flag_fc_route_ist_aktiv) {
            // The list index is one less than the pop-up row, because row 0 means no route: a
            // third route has index 2 and row 3. The index is set before the signal, so its
            // receivers already find the new choice.
            Event_auswertung::w_akt_fc_route = cl_fc_routen.size() - 1;
            emit meldungen.fc_zeile_gewaehlt(cl_fc_routen.size());
        }
    } else {
        cl_rs_routen.append(r);
        emit meldungen.auswahl_geaendert(cl_rs_routen.size() - 1, 1);
        if (!flag_rs_route_ist_aktiv)
            waehle_rs_routen_zeile(cl_rs_routen.size());
    }
}

}
