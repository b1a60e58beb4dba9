/*
 * Turns the catalogue's text into the list of build types, the list of goods and the value lists
 * of the filters. The header line gives each column its meaning, and every later line is read cell
 * by cell against it, one line making at most one build type. The results go into shared state
 * that outlives the call. The build types are emptied before reading, so a second read replaces
 * them rather than adding to them.
 */
#include "colonisation/kolonisation_katalog_datei.h"

#include "colonisation/kolonisation_daten_zustand.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_kolonisierung.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <cmath>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;

namespace Datei_ein_und_ausgabe {

namespace {

// The number at the start of a cell, its fraction dropped towards zero; 0 when the cell does not
// begin with a number.
qint64 zahl_am_anfang(const QString& zelle)
{
    qsizetype n = 0;
    if (n < zelle.size() && (zelle.at(n) == u'-' || zelle.at(n) == u'+'))
        ++n;
    // A comma ends the number, so "12,5" gives 12, and "-3.7" gives -3. "1.2.3" is taken whole,
    // fails to convert and gives 0.
    while (n < zelle.size() && (zelle.at(n).isDigit() || zelle.at(n) == u'.'))
        ++n;
    bool ok = false;
    const double wert = zelle.left(n).toDouble(&ok);
    return ok ? bzf::ganzzahl_aus(std::trunc(wert), 0) : 0;
}

// Adds `wert` to a collected text unless the text already holds it (as the catalogue's value
// lists are collected).
void sammle(QString& gesammelt, const QString& wert)
{
    // The first value goes in without a TAB before it, so splitting the text later yields no empty
    // first entry.
    if (gesammelt.isEmpty())
        gesammelt = wert;
    else if (!gesammelt.contains(wert, Qt::CaseInsensitive))
        gesammelt += u'\t' + wert;
}

// `ware` is shared by all columns whose title is not in the table below; the title itself then
// tells the goods apart.
enum class spalte { tier, ort, art, grundtyp, typ, aufbau, voraussetzung, kosten, belohnung, landeplatz,
                    stationswirtschaft, systemwirtschaft, sicherheit, techlevel, reichtum, lebenstandart,
                    entwicklungsstufe, bemerkung, ware };

spalte spalte_von(const QString& titel)
{
    static constexpr std::pair<const char16_t*, spalte> k_titel[] = {
        {u"Tier", spalte::tier}, {u"Ort", spalte::ort}, {u"Art", spalte::art}, {u"Grundtyp", spalte::grundtyp},
        {u"Typ", spalte::typ}, {u"Aufbau", spalte::aufbau}, {u"Voraussetzung", spalte::voraussetzung},
        {u"Kosten", spalte::kosten}, {u"Belohnung", spalte::belohnung}, {u"Landeplatz", spalte::landeplatz},
        {u"Stationswirtschaftstyp", spalte::stationswirtschaft}, {u"Systemwirtschaftstyp", spalte::systemwirtschaft},
        {u"Sicherheit", spalte::sicherheit}, {u"Tech Level", spalte::techlevel}, {u"Reichtum", spalte::reichtum},
        {u"Lebenstandart", spalte::lebenstandart}, {u"Entwicklungsstufe", spalte::entwicklungsstufe},
        {u"Bemerkung", spalte::bemerkung}};
    for (const auto& [t, s] : k_titel)
        if (bzf::gleich(titel, QStringView(t)))
            return s;
    // An unknown title counts as a good, so a new good in the catalogue needs no change here. A
    // new column of another kind needs its own entry in the table, or its cells would be listed as
    // goods.
    return spalte::ware;
}

}

void import_externe_basis_kolonisationsdaten(const QString& text)
{
    namespace kol = Kolonisation;
    zvf::cl_kolonie_grund_daten.clear();
    // Lines may end in LF or CR alone (hand-edited files, other systems), not only in CR LF.
    const QStringList zeilen = zeilen_von(text);
    // Without a header line the build types and the goods end up empty, while the filter value
    // lists keep what they held.
    if (zeilen.isEmpty()) {
        kol::e_alle_mats_fuer_kolonísierung.clear();
        return;
    }
    const QString& kopf = zeilen.first();
    const QStringList titel = kopf.split(u'\t');

    // The goods columns stand between "Entwicklungsstufe" and "Bemerkung".
    QString alle_mats;
    const QString nach = QStringLiteral("Entwicklungsstufe\t");
    const qsizetype anfang = kopf.indexOf(nach, 0, Qt::CaseInsensitive);
    // A header ending in "Entwicklungsstufe", "Stahl", "Wasser", "Bemerkung" leaves "Stahl" and
    // "Wasser" joined by their TAB. Without a "Bemerkung" column the goods run to the end of the
    // line.
    if (anfang >= 0) {
        alle_mats = kopf.mid(anfang + nach.size());
        const qsizetype ende = alle_mats.indexOf(QStringLiteral("\tBemerkung"), 0, Qt::CaseInsensitive);
        if (ende >= 0)
            alle_mats = alle_mats.left(ende);
    }
    kol::e_alle_mats_fuer_kolonísierung = alle_mats;

    // Runs parallel to `titel`, so one index fits title, kind and cell, and the titles are matched
    // once instead of for every row.
    QList<spalte> spalten;
    for (const QString& t : titel)
        spalten.append(spalte_von(t));

    QString orte, arten, grundtypen, typen;
    for (qsizetype z = 1; z < zeilen.size(); ++z) {
        const QStringList zellen = zeilen.at(z).split(u'\t');
        // A row with fewer cells than the header is dropped whole, which keeps `zellen.at(s)` in
        // range below. Surplus cells are ignored.
        if (zellen.size() < titel.size())
            continue;
        auto k = std::make_shared<ed_kolonisierungs_grunddaten>();
        for (qsizetype s = 0; s < titel.size(); ++s) {
            const QString wert = zellen.at(s).trimmed();
            // An empty cell leaves its field at the start value and adds neither a filter value
            // nor a good.
            if (wert.isEmpty())
                continue;
            switch (spalten.at(s)) {
            case spalte::tier: k->w_tier = zahl_am_anfang(wert); break;
            case spalte::ort: k->e_ort = wert; sammle(orte, wert); break;
            case spalte::art: k->e_art = wert; sammle(arten, wert); break;
            case spalte::grundtyp: k->e_grundtyp = wert; sammle(grundtypen, wert); break;
            case spalte::typ: k->e_typ = wert; break;
            case spalte::aufbau: k->e_aufbau = wert; break;
            case spalte::voraussetzung: k->e_voraussetzung = wert; break;
            case spalte::kosten: k->e_kosten = wert; break;
            case spalte::belohnung: k->e_belohnung = wert; break;
            case spalte::landeplatz: k->e_landeplatz = wert; break;
            // This column feeds the filter list `e_colony_typ`; the "Typ" column goes into the
            // entry alone.
            case spalte::stationswirtschaft: k->e_stationswirtschaftstyp = wert; sammle(typen, wert); break;
            case spalte::systemwirtschaft: k->e_Systemwirtschaftstyp = wert; break;
            case spalte::sicherheit: k->w_Sicherheit = zahl_am_anfang(wert); break;
            case spalte::techlevel: k->w_TechLevel = zahl_am_anfang(wert); break;
            case spalte::reichtum: k->w_Reichtum = zahl_am_anfang(wert); break;
            case spalte::lebenstandart: k->w_lebenstandart = zahl_am_anfang(wert); break;
            case spalte::entwicklungsstufe: k->w_Entwicklungsstufe = zahl_am_anfang(wert); break;
            // Recognised only so that remarks do not fall through to the goods; the text is not
            // kept.
            case spalte::bemerkung: break;
            case spalte::ware:
                if (!k->e_benoetigte_waren.isEmpty())
                    k->e_benoetigte_waren += u';';
                // Cells "120" under "Stahl" and "40" under "Wasser" give "Stahl:120;Wasser:40", in
                // the order of the columns.
                k->e_benoetigte_waren += titel.at(s) + u':' + wert;
                break;
            }
        }
        // An entry's index therefore counts the rows kept here, not the lines of the text.
        if (!k->e_aufbau.isEmpty() && !k->e_benoetigte_waren.isEmpty())
            zvf::cl_kolonie_grund_daten.append(k);
    }
    // Each filter list is replaced only when the catalogue supplied a value for it, so a missing
    // column leaves the former choices standing.
    if (!orte.isEmpty())
        kol::e_colony_ort = orte.split(u'\t');
    if (!arten.isEmpty())
        kol::e_colony_art = arten.split(u'\t');
    if (!grundtypen.isEmpty())
        kol::e_colony_grundtyp = grundtypen.split(u'\t');
    if (!typen.isEmpty())
        kol::e_colony_typ = typen.split(u'\t');
}

}
