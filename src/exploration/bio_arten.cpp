/*
 * Extends the shared species table from what the journal names. A sale line is split into its
 * entries, each code is looked up, and the species is either created or given the paid value. Both
 * paths announce the change through the same signal after the table is updated.
 */
#include "exploration/bio_arten.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_suche.h"

#include <algorithm>

namespace Grund_funktionen {

namespace zvf = zentrale_variablen_festlegungen;
namespace bz = Basiczusatzfunktionen;

namespace {

constexpr qint64 k_mindest_wert = 1000000;
constexpr qint64 k_erster_block_genus = 900;
// Sales before this time paid other values; they teach nothing.
constexpr qint64 k_werte_ab = 20221129120000;

}

qint64 erstelle_neues_bio_item(const QString& code, const QString& lokaler_name, qint64 wert)
{
    auto neu = std::make_shared<ed_bio_daten>();
    neu->m_wert = std::max(wert, k_mindest_wert);
    neu->e_generelle_bezeichnug = QString(code).remove(u';');
    neu->e_lokale_bezeichnung = lokaler_name.contains(u'-') ? bz::mynthfield(lokaler_name, u"-", 1).trimmed() : lokaler_name;
    const QString rest = bz::mynthfield(code, u"Ent_", 2);
    const QString genus_wort = bz::mynthfield(rest, u"_", 1);
    // For "$Codex_Ent_Abc_02_Name;" the genus word is "Abc" and the number 2.
    const qint64 nummer = bz::ganzzahl_aus(bz::myval(bz::mynthfield(rest, u"_", 2)), 0);
    const qint64 genus = Suchen::ermittele_bio_id(QString(QStringLiteral("_Genus_") + genus_wort), true);
    if (genus < 0)
        return -1;
    auto& liste = zvf::cl_liste_aller_gef_bios;
    if (genus < k_erster_block_genus) {
        // Genus 100 with number 2 gets 100 × 1001 + 2 = 100102.
        neu->id = genus * 1001 + nummer;
    } else {
        // The code's number is not used here. With 900004 as the highest id in block 900 the next
        // is 900005; an empty block starts at 900001.
        qint64 hoechste = -1;
        for (const auto& s : std::as_const(liste)) {
            if (s && s->id > genus * 1000 && s->id < (genus + 1) * 1000)
                hoechste = std::max(hoechste, s->id);
        }
        neu->id = genus * 1000 + (hoechste < 0 ? 1 : hoechste % 1000 + 1);
    }
    const auto& gattungen = zvf::cl_bio_entf;
    if (w_inf_biodaten_index >= 0 && w_inf_biodaten_index < gattungen.size() && gattungen.at(w_inf_biodaten_index))
        neu->w_anzahl = gattungen.at(w_inf_biodaten_index)->m_wert;
    qsizetype index = 0;
    // Empty entries and those with id 0 are passed over, and an equal id stays ahead of the new
    // one.
    while (index < liste.size() && !(liste.at(index) && liste.at(index)->id != 0 && liste.at(index)->id > neu->id))
        ++index;
    liste.insert(index, neu);
    emit aenderungs_meldungen::erkundung().bio_referenz_geaendert();
    return index;
}

// The bound itself does not count. Times written as yyyymmddhhmmss compare as plain integers in
// time order.
bool verkauf_lehrt_werte(qint64 zeit) { return zeit > k_werte_ab; }

QString organische_werte_aus_verkauf_ermitteln(const QString& zeile, bool erstmals)
{
    QString daten = bz::mynthfield(zeile, u"BioData:", 2);
    for (const QChar c : {u'[', u']', u';', u'}'})
        daten.remove(c);
    QStringList eintraege = daten.split(u'{');
    // The piece before the first "{" is no entry. A line without any "{" leaves the list empty,
    // and the result is an empty text.
    eintraege.removeFirst();
    const bool lernen = verkauf_lehrt_werte(extrahiere_event_zeit(zeile));
    QStringList codes;
    bool gelernt = false;
    for (const QString& eintrag : std::as_const(eintraege)) {
        const qint64 wert = bz::mystringtoint64(wert_bis_getrimmt(eintrag, u"Value:", u","));
        const QString code = wert_bis_getrimmt(eintrag, u"Species:", u",");
        if (lernen) {
            // Looked up anew for each entry, because an insertion can shift the indexes behind it.
            const qint64 index = Suchen::suche_organic_val(code, false);
            if (index < 0) {
                // Sends its own signal, so `gelernt` stays unset. A species whose genus is unknown
                // is not added, yet its code is still returned.
                erstelle_neues_bio_item(code, wert_bis_getrimmt(eintrag, u"Species_Localised:", u","), wert);
            } else if (erstmals) {
                ed_bio_daten& s = *zvf::cl_liste_aller_gef_bios.at(index);
                // The minimum applies before comparing, so a paid 50000 against a stored 1000000
                // is no change and sends no signal.
                const qint64 neu = std::max(wert, k_mindest_wert);
                if (s.m_wert != neu) {
                    s.m_wert = neu;
                    gelernt = true;
                }
            }
        }
        codes.append(code);
    }
    // A value learnt is told like a species added: what shows the table (the reference editor
    // and its entry) shows the new value.
    if (gelernt)
        emit aenderungs_meldungen::erkundung().bio_referenz_geaendert();
    return codes.join(u'\t');
}

}
