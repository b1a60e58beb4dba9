#include "routes/route_tabelle_import.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_zeit.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "store/datei_ein_und_ausgabe.h"

#include <optional>

namespace Datei_ein_und_ausgabe {

namespace {

namespace bzf = Basiczusatzfunktionen;
namespace td = Textdaten;

// The carrier list of a route with waypoints shows each target's stored remaining distance
// under "WP Distanz" and, under "Restdistanz", the remainder it works out from the legs. The
// stored one is what the route keeps, whatever the order of the columns; read as the leg, it
// made every leg, the total and the tritium plan of an exported and re-imported route wrong.
enum class spalte { keine, system, distanz, rest, wp_rest, tank, sonnenklasse, spruenge, markt, verbrauch };

QString text_von(qint64 index, const char* vorgabe)
{
    return td::wtxt_oder(index, QString::fromUtf8(vorgabe));
}

spalte spalte_von(const QString& name)
{
    const struct {
        qint64 index;
        const char* vorgabe;
        spalte art;
    } k_spalten[] = {
        {td::k_wtxt_System, "System", spalte::system},
        {td::k_wtxt_Distanz, "Distanz", spalte::distanz},
        {td::k_wtxt_WP_Distanz, "WP Distanz", spalte::wp_rest},
        {td::k_wtxt_Restdistanz, "Restdistanz", spalte::rest},
        {td::k_wtxt_Tank, "Tank", spalte::tank},
        {td::k_wtxt_Sonnenkl_pkt, "Sonnenkl.", spalte::sonnenklasse},
        {td::k_wtxt_Spruenge, "Sprünge", spalte::spruenge},
        {td::k_wtxt_Markt, "Markt", spalte::markt},
        {td::k_wtxt_Verbrauch, "Verbrauch", spalte::verbrauch},
    };
    for (const auto& s : k_spalten) {
        if (bzf::gleich(name, text_von(s.index, s.vorgabe)))
            return s.art;
    }
    return spalte::keine;
}

qint64 typ_aus_kopf(const QString& kopf)
{
    const qsizetype marke = kopf.indexOf(u"TYP:", 0, Qt::CaseInsensitive);
    if (marke >= 0) {
        QString wort = kopf.mid(marke + 4);
        const qsizetype weitere = wort.indexOf(u"TYP:", 0, Qt::CaseInsensitive);
        if (weitere >= 0)
            wort = wort.left(weitere);
        wort = wort.trimmed();
        if (bzf::gleich(wort, u"RS") || bzf::gleich(wort, u"NAV"))
            return route_typ::nav;
        if (bzf::gleich(wort, u"NEU"))
            return route_typ::neutron_eigen;
        if (bzf::gleich(wort, u"FC"))
            return route_typ::carrier;
        return -1;
    }
    if (kopf.contains(u"Sonnenkl.", Qt::CaseInsensitive))
        return route_typ::nav;
    if (kopf.contains(u"Markt", Qt::CaseInsensitive))
        return route_typ::carrier;
    return -1;
}

}

double tabellen_dezimal(const QString& text)
{
    return bzf::myval(text.trimmed());
}

qint64 tabellen_ganzzahl(const QString& text)
{
    // Group separators of either kind dropped; read digit by digit, so a long amount keeps every
    // digit, and beyond the Int64 range it stays at the limit.
    return bzf::mystringtoint64(text);
}

ed_route_ptr import_route_vom_korvane(const QString& text)
{
    const QStringList zeilen = zeilen_von(text);
    const QString kopf = zeilen.value(0);
    const QStringList namen = kopf.split(u'\t');
    QList<spalte> spalten;
    for (const QString& n : namen)
        spalten << spalte_von(n);
    // "System" must be a column of its own: a file of another form (a Spansh CSV taken in with
    // the wrong button) merely holding the word would give a route of empty rows.
    if (!spalten.contains(spalte::system)) {
        dienste().warn_dialog(QStringLiteral("Import ist keine Raumschiff- oder FC Route"),
                              QStringLiteral("Es wurde keine Spalte mit der Überschrift ** System ** gefunden."),
                              {text_von(td::k_wtxt_abbruch, "Abbruch")}, 0);
        return nullptr;
    }
    const bool mit_distanz = kopf.contains(text_von(td::k_wtxt_Distanz, "Distanz"), Qt::CaseInsensitive);
    // Only the list of a route with waypoints has that column: the route comes back as one.
    const bool mit_wegpunkten = spalten.contains(spalte::wp_rest);

    auto route = std::make_shared<ed_route>();
    auto& ziele = route->cl_sprung_ziele;
    QString start;
    QString ziel;
    double summe = 0;
    bool wiederholung = false;
    for (qsizetype z = 1; z < zeilen.size(); ++z) {
        const QStringList f = zeilen.at(z).split(u'\t');
        if (f.size() < namen.size())
            continue;
        auto p = std::make_shared<ed_routen_item>();
        std::optional<double> wp_rest;
        for (qsizetype k = 0; k < spalten.size(); ++k) {
            const QString& wert = f.at(k);
            switch (spalten.at(k)) {
            case spalte::system:
                p->e_name = wert;
                if (start.isEmpty())
                    start = wert;
                else
                    ziel = wert;
                break;
            case spalte::distanz: p->d_distanz_n_ziel = tabellen_dezimal(wert); break;
            case spalte::rest: p->d_rest_strecke = tabellen_dezimal(wert); break;
            case spalte::wp_rest: wp_rest = tabellen_dezimal(wert); break;
            case spalte::tank: p->m_tankinhalt = tabellen_ganzzahl(wert); break;
            case spalte::sonnenklasse: p->e_sonnen_klasse = wert; break;
            case spalte::spruenge: p->w_anzahl_ges_spruenge = tabellen_ganzzahl(wert); break;
            case spalte::markt: p->m_tritium_in_market = tabellen_ganzzahl(wert); break;
            case spalte::verbrauch: p->m_est_verbrauch = tabellen_ganzzahl(wert); break;
            case spalte::keine: break;
            }
        }
        if (wp_rest)
            p->d_rest_strecke = *wp_rest;
        if (mit_distanz) {
            if (p->d_distanz_n_ziel != 0)
                summe += p->d_distanz_n_ziel;
            else if (ziele.size() <= 1)
                p->flag_erreicht = true;
            else if (bzf::gleich(p->e_name, ziele.last()->e_name))
                wiederholung = true;
            p->d_gesamt_teil_strecke = summe;
        }
        ziele.append(p);
    }
    route->e_name = text_von(td::k_wtxt_route, "Route") + u' ' + start + QStringLiteral(" -") + u' ' + ziel;
    route->e_start = start;
    route->e_ziel = ziel;
    route->w_typ = typ_aus_kopf(kopf);
    route->flag_wp = wiederholung || mit_wegpunkten;
    route->d_gesamt_strecke = summe;
    route->m_time = Grund_funktionen::aktuelle_zulu_zeit(0, 0).toLongLong();
    if (wiederholung) {
        for (qsizetype i = ziele.size() - 2; i >= 1; --i) {
            if (ziele.at(i)->d_distanz_n_ziel == 0 && bzf::gleich(ziele.at(i)->e_name, ziele.at(i - 1)->e_name)) {
                ziele.at(i - 1)->d_rest_strecke = ziele.at(i)->d_rest_strecke;
                ziele.at(i - 1)->flag_wp = true;
                ziele.removeAt(i);
            }
        }
    }
    for (qsizetype i = ziele.size() - 2; i >= 0; --i)
        ziele.at(i)->w_anzahl_ges_spruenge = ziele.at(i + 1)->w_anzahl_ges_spruenge + ziele.at(i)->w_anzahL_spruenge_nxt_ziel;
    return route;
}

}
