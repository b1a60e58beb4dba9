/*
 * Connects the station the commander is at with the followed construction projects, and lets a new
 * project be chosen from the building catalogue and started. A search returns catalogue indexes,
 * an index gives the goods list, and `bauplan_aktivieren` turns the finished plan into a project
 * at the end of `cl_aktive_kolonisationen`. `checke_auf_baum` later finds such a project again by
 * market or by name. The commander and station come from the shared state of `Event_auswertung`,
 * and a successful search also replaces the shared selection lists `e_colony_art`,
 * `e_colony_grundtyp` and `e_colony_typ`.
 */
#include "colonisation/kolonisation.h"

#include "colonisation/kolonisation_daten_zustand.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"

#include <algorithm>
#include <numeric>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;

namespace Kolonisation {

namespace {

QString aktuelle_cmdr_fid()
{
    const qint64 i = Event_auswertung::w_aktueller_cmdr_index;
    // The index may lie outside the list or point to an empty slot; an empty account id then
    // stands for "no current commander".
    if (i < 0 || i >= Event_auswertung::cl_cmdrs.size() || !Event_auswertung::cl_cmdrs.at(i))
        return {};
    return Event_auswertung::cl_cmdrs.at(i)->e_fid;
}

// The site's name as the user names a project: the text after "Construction Site:", else the
// whole station name.
QString baustellen_name(const QString& station)
{
    const qsizetype stelle = station.indexOf(u"Construction Site:", 0, Qt::CaseInsensitive);
    if (stelle < 0)
        return station.trimmed();
    // Takes what follows the marker, so "Orbital Construction Site: Alpha" becomes "Alpha".
    return station.mid(stelle + qsizetype(std::char_traits<char16_t>::length(u"Construction Site:"))).trimmed();
}

// Of the indexes that matched, the current commander's own project, else the first.
qint64 bevorzugt(const QList<qint64>& treffer)
{
    // No match gives -1, which `checke_auf_baum` passes on as "no project here".
    if (treffer.isEmpty())
        return -1;
    const QString fid = aktuelle_cmdr_fid();
    if (!fid.isEmpty()) {
        // The entries are read without a null check, so `treffer` may hold only indexes of
        // existing projects, as `checke_auf_baum` collects them.
        for (qint64 i : treffer)
            if (bzf::gleich(cl_aktive_kolonisationen.at(i)->e_fid, fid))
                return i;
    }
    return treffer.first();
}

// Adds `wert` unless the list holds it already as a whole value (letter case ignored).
void sammle(QStringList& liste, const QString& wert)
{
    if (!liste.contains(wert, Qt::CaseInsensitive))
        liste.append(wert);
}

}

QString waren_schluessel(QStringView name)
{
    // Cuts at the first underscore and then drops the dollar signs: "$steel_name;" becomes
    // "steel". A name without an underscore is kept whole apart from dollar signs and outer
    // spaces.
    const qsizetype strich = name.indexOf(u'_');
    QString schluessel = (strich < 0 ? name : name.left(strich)).toString();
    schluessel.remove(u'$');
    return schluessel.trimmed();
}

qint64 checke_auf_baum(const QString& market_id)
{
    const QString& station = Event_auswertung::e_aktuelle_station;
    // Away from a colonisation ship or construction site there is nothing to match, even if the
    // market id belongs to a project.
    if (!station.contains(u"ColonisationShip", Qt::CaseInsensitive) && !station.contains(u"Construction", Qt::CaseInsensitive))
        return -1;
    const QString markt = market_id.trimmed();
    QList<qint64> per_markt;
    QList<qint64> per_name;
    const QString site = baustellen_name(station);
    // A project named after the station as the game shows it (the colonisation ship's
    // "System Colonisation Ship" for its key "$EXT_PANEL_ColonisationShip:#index=1;").
    const QString& anzeige = Event_auswertung::e_aktuelle_station_anzeige;
    const QString anzeige_site = baustellen_name(anzeige);
    const bool schiff = station.contains(u"ColonisationShip", Qt::CaseInsensitive);
    for (qsizetype i = 0; i < cl_aktive_kolonisationen.size(); ++i) {
        const auto& p = cl_aktive_kolonisationen.at(i);
        if (!p)
            continue;
        // The market id decides before the names do. The `continue` keeps a project out of the
        // name list once its market has matched.
        if (!markt.isEmpty() && bzf::gleich(p->e_market_id.trimmed(), markt)) {
            per_markt.append(i);
            continue;
        }
        // Names are compared only within the current system, because sites in different systems
        // can share a name. A project without a station name can be found by its market alone.
        if (p->e_station_name.trimmed().isEmpty() || !bzf::gleich(p->e_system_name.trimmed(), Event_auswertung::e_aktuelles_system.trimmed()))
            continue;
        // A plan activated without a station name follows the system's colonisation ship.
        const bool ist_schiff = schiff && bzf::gleich(p->e_station_name.trimmed(), u"ColonisationShip");
        const QString name = p->e_station_name.trimmed();
        const bool nach_anzeige = !anzeige.trimmed().isEmpty()
            && (bzf::gleich(name, anzeige_site) || bzf::gleich(name, anzeige.trimmed()));
        if (ist_schiff || bzf::gleich(name, site) || bzf::gleich(name, station.trimmed()) || nach_anzeige)
            per_name.append(i);
    }
    // A market match beats a name match, even when the name match belongs to the current commander
    // and the market match does not.
    if (!per_markt.isEmpty())
        return bevorzugt(per_markt);
    return bevorzugt(per_name);
}

QString kol_ausgew_FC_mats_festlegen(const QList<auswahl_zeile>& zeilen, QString& anzahl_text)
{
    // Keys are enclosed in semicolons on both sides, as in ";steel;water;", so a search for
    // ";steel;" finds whole keys and not parts of longer ones.
    QString ergebnis = QStringLiteral(";");
    qint64 anzahl = 0;
    for (const auswahl_zeile& z : zeilen) {
        if (!z.ausgewaehlt || bzf::gleich(z.tag, u"gesmng"))
            continue;
        ergebnis += z.tag + u';';
        ++anzahl;
    }
    // Without a selection the result is empty and not a lone ";", so callers can test for it with
    // `isEmpty`.
    if (anzahl == 0) {
        anzahl_text.clear();
        return {};
    }
    anzahl_text = QString::number(anzahl) + QStringLiteral(" Mats ausgew\u00e4hlt");
    return ergebnis;
}

QString suche_nach_kriterien(const QString& typ, const QString& art, const QString& ort, const QString& grundtyp,
                             const QString& tier)
{
    QStringList arten, grundtypen, typen, treffer;
    const auto& katalog = zvf::cl_kolonie_grund_daten;
    for (qsizetype i = 0; i < katalog.size(); ++i) {
        const auto& k = katalog.at(i);
        if (!k)
            continue;
        if (!tier.isEmpty() && !bzf::gleich(QString::number(k->w_tier), tier))
            continue;
        if (!ort.isEmpty() && !bzf::gleich(k->e_ort, ort))
            continue;
        // Each value is collected before its own criterion is tested, so the list still offers the
        // alternatives to the current choice. Tier and place narrow all three lists, `art` narrows
        // the two after it, and `grundtyp` narrows the types. The order of these steps must
        // therefore stay.
        sammle(arten, k->e_art);
        if (!art.isEmpty() && !bzf::gleich(k->e_art, art))
            continue;
        sammle(grundtypen, k->e_grundtyp);
        if (!grundtyp.isEmpty() && !bzf::gleich(k->e_grundtyp, grundtyp))
            continue;
        sammle(typen, k->e_stationswirtschaftstyp);
        if (!typ.isEmpty() && !bzf::gleich(k->e_stationswirtschaftstyp, typ))
            continue;
        treffer.append(QString::number(i));
    }
    // Without a hit the shared selection lists keep their earlier contents, so the choices do not
    // run empty.
    if (treffer.isEmpty())
        return {};
    e_colony_art = arten;
    e_colony_grundtyp = grundtypen;
    e_colony_typ = typen;
    // Catalogue indexes as text, separated by tabs: hits at 3 and 7 give "3", a tab and "7".
    return treffer.join(u'\t');
}

qint64 suche_index_für_aufbau(const QString& aufbau)
{
    const auto& katalog = zvf::cl_kolonie_grund_daten;
    for (qsizetype i = 0; i < katalog.size(); ++i)
        if (katalog.at(i) && bzf::gleich(katalog.at(i)->e_aufbau, aufbau))
            return i;
    return -1;
}

QList<plan_ware> plan_waren(qint64 index)
{
    const auto& katalog = zvf::cl_kolonie_grund_daten;
    if (index < 0 || index >= katalog.size() || !katalog.at(index))
        return {};
    QStringList eintraege = katalog.at(index)->e_benoetigte_waren.split(u';');
    // Sorts the whole "key:amount" texts, so the goods start out ordered by key and not by
    // displayed name.
    std::sort(eintraege.begin(), eintraege.end());
    QList<plan_ware> waren;
    for (const QString& e : std::as_const(eintraege))
        waren.append({e.section(u':', 0, 0), e.section(u':', 1, 1)});
    return waren;
}

void sortiere_plan_waren(QList<plan_ware>& waren, int spalte, bool absteigend)
{
    // A strict order: "less" for equal amounts would break the sort's promise.
    const auto kleiner = [spalte](const plan_ware& a, const plan_ware& b) {
        if (spalte == 1)
            return bzf::myval(a.menge) < bzf::myval(b.menge);
        // Compares the names in the display language, so the order follows what the user reads and
        // can differ from the order of the keys.
        return Textdaten::fdev_bez_zu_sprache(a.kennung, {}, {}).compare(Textdaten::fdev_bez_zu_sprache(b.kennung, {}, {}),
                                                                         Qt::CaseInsensitive) < 0;
    };
    // Descending order swaps the arguments instead of reversing the sorted list, so goods with
    // equal values keep their earlier order in both directions.
    if (absteigend)
        std::stable_sort(waren.begin(), waren.end(), [&](const plan_ware& a, const plan_ware& b) { return kleiner(b, a); });
    else
        std::stable_sort(waren.begin(), waren.end(), kleiner);
}

QList<int> katalog_sortier_folge(const QStringList& texte, bool absteigend, bool alle_oben, const QString& alle)
{
    QList<int> folge(texte.size());
    std::iota(folge.begin(), folge.end(), 0);
    const auto ist_alle = [&](int r) { return alle_oben && bzf::gleich(texte.at(r), alle); };
    // A strict order: the "Alle" row before every other in both directions, the rest by text.
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        // Decided before `absteigend` is looked at, so the direction has no effect on this row.
        // With `alle_oben` off, `ist_alle` is false throughout and the row sorts by its text.
        if (ist_alle(a) != ist_alle(b))
            return ist_alle(a);
        const int v = texte.at(a).compare(texte.at(b), Qt::CaseInsensitive);
        return absteigend ? v > 0 : v < 0;
    });
    return folge;
}

std::shared_ptr<ed_aktive_kolonisierungen> bauplan_aktivieren(const bauplan& plan, QString& grund)
{
    const auto& katalog = zvf::cl_kolonie_grund_daten;
    // Both checks come before anything is created, so a refused plan leaves the project list
    // unchanged and gives its reason in `grund`.
    if (plan.katalog_index < 0 || plan.katalog_index >= katalog.size() || !katalog.at(plan.katalog_index)) {
        grund = QStringLiteral("Bitte zuerst einen Aufbau ausw\u00e4hlen.");
        return nullptr;
    }
    // A project without an owner would belong to no commander's list and could never be matched
    // to the commander who builds it.
    if (!plan.cmdr_gewaehlt) {
        grund = QStringLiteral("Bitte zuerst einen Cmdr ausw\u00e4hlen, f\u00fcr den die Baumassnahme angelegt wird.");
        return nullptr;
    }
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    p->e_aufbau = katalog.at(plan.katalog_index)->e_aufbau;
    p->e_fid = plan.cmdr_fid;
    p->e_station_name = plan.station.isEmpty() ? QStringLiteral("ColonisationShip") : plan.station;
    p->e_system_name = plan.system;
    QStringList eintraege;
    for (const plan_ware& w : plan.waren)
        eintraege.append(w.kennung + u':' + w.menge);
    p->e_waren = eintraege.join(u';').split(u';');
    // Splitting an empty text still yields one empty entry. The list is cleared because
    // `projekt_zeilen` recognises a project without open goods by an empty `e_waren`.
    if (plan.waren.isEmpty())
        p->e_waren.clear();
    p->m_lst_update = Grund_funktionen::aktuelle_zulu_zeit(0, 0).toLongLong();
    // Appending keeps the indexes of the existing projects valid. The list and the caller share
    // the same object, so later changes through the returned pointer show in the list as well.
    cl_aktive_kolonisationen.append(p);
    grund.clear();
    return p;
}

}
