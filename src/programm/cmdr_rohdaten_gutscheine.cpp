// The voucher and unsold-data views of the commander raw-data list, and "Item löschen" on them.
// Unlike the snapshot views they read the commander's voucher groups; every item row carries the
// key "g;i" (group index in `cl_items_kgb_etc`, item index in the group) so that a row can be
// deleted. The keys hold only until the next display.

#include "programm/cmdr_rohdaten.h"

#include "bgs/gutscheine.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "journal/cmdr_kontext.h"

namespace cmdr_rohdaten {

namespace bzf = Basiczusatzfunktionen;

namespace {

const QString k_tab = QStringLiteral("\t");

// An entry without `zusatz` also switches the layout: its rows get the faction column and each
// shown group ends with a total row. An entry with one has neither.
struct gutschein_art {
    const char16_t* code;
    const char16_t* titel; // the description column
    const char16_t* zusatz; // heading suffix of the kinds with the total in the heading; none for faction vouchers
    qint64 listen_breite;
    const char16_t* breiten;
};

// The widths match the columns the builder writes: "140,,,75" has four places for date, faction,
// description and sum, "150,,75" has three because the faction is missing.
constexpr gutschein_art k_arten[] = {
    {u"KGB", u"Ziel", nullptr, 600, u"140,,,75"},
    {u"CBD", u"Gegnerfraktion", nullptr, 600, u"140,,,75"},
    {u"UCC", u"Gescanntes System", u" Systemwerte", 400, u"30%,45%,25%"},
    {u"CDX", u"Codexeintrag", u" Codexsummen", 900, u"150,,75"},
    {u"BIO", u"Pflanzenspezie", u" Plfanzenwert", 400, u"30%,45%,25%"},
};

// The result points into the static table and stays valid; a code outside the table gives null, on
// which `baue_gutscheine` shows nothing.
const gutschein_art* art_von(QStringView code)
{
    for (const gutschein_art& a : k_arten) {
        if (bzf::gleich(code, QStringView(a.code)))
            return &a;
    }
    return nullptr;
}

// A body text wins for every kind. Only without it do BIO items fall back to the species and UCC
// items to the system's name, empty when the item has no system; a CDX item without a body reads
// "n.b. ".
QString beschreibung(const gutschein_art& art, const ed_item_kgb_cb_uc& item)
{
    if (!item.e_body.isEmpty())
        return item.e_body;
    if (bzf::gleich(art.code, u"BIO"))
        return item.e_species_local;
    if (bzf::gleich(art.code, u"UCC"))
        return item.cl_system ? item.cl_system->e_name : QString();
    return QStringLiteral("n.b. ");
}

}

// Appends the rows group by group, in the order the commander holds them. With no groups or an
// unknown code `u` stays exactly as it came, its widths and selection mode included.
void baue_gutscheine(const ed_cmdr& cmdr, uebergabe& u)
{
    const auto& gruppen = cmdr.cl_items_kgb_etc;
    const gutschein_art* art = art_von(u.code);
    if (gruppen.isEmpty() || !art)
        return;
    u.auswahl_modus = 1;
    u.listen_breite = art->listen_breite;
    u.breiten = QString::fromUtf16(art->breiten);
    const bool mit_fraktion = !art->zusatz;
    u.mit_schluessel = mit_fraktion;
    QStringList titel{QStringLiteral("Datum")};
    if (mit_fraktion)
        titel.append(QStringLiteral("Fraktion"));
    titel << QString::fromUtf16(art->titel) << QStringLiteral("Summe");
    const QString titel_zeile = titel.join(k_tab);
    bool erste = true;
    // `g` also counts the groups skipped below, because `items_loeschen` uses it as an index into
    // the same list: with groups of the kinds UCC, KGB, KGB, the item rows of the last one begin
    // with "2;".
    for (qsizetype g = 0; g < gruppen.size(); ++g) {
        const ed_kgb_cb_uc* gruppe = gruppen.at(g).get();
        // A group with a total of 0 is left out together with its items, whatever their single
        // values are.
        if (!gruppe || !bzf::gleich(gruppe->e_typ, u.code) || gruppe->m_ges_summe == 0)
            continue;
        QString fraktion;
        QString summen_zeile;
        if (mit_fraktion) {
            fraktion = Suchen::fraktion_aus_nr_ermitteln(gruppe->w_fraktion_id);
            // "-1:" stands where item rows have their key. It holds no ";", so `items_loeschen`
            // passes over a total row handed to it along with items.
            summen_zeile = QStringList{QStringLiteral("-1:"), fraktion, QStringLiteral("Gesamtsumme"),
                                       u.sprache.toString(gruppe->m_ges_summe)}
                               .join(k_tab);
            // Faction vouchers get heading and titles once, before the first group shown; the
            // other kinds repeat them per group, since each heading holds that group's total.
            if (erste) {
                u.zeilen.append(u.kategorie_text);
                u.zeilen.append(titel_zeile);
            }
        } else {
            // The total stands in the heading; the caption line after it is never shown.
            u.zeilen.append(u.kategorie_text + QString::fromUtf16(art->zusatz) + QStringLiteral("  Gesamtsumme: ")
                            + u.sprache.toString(gruppe->m_ges_summe));
            u.zeilen.append(QStringLiteral("Einzelne Positionen mit: "));
            u.zeilen.append(titel_zeile);
        }
        erste = false;
        for (qsizetype i = 0; i < gruppe->cl_items.size(); ++i) {
            const ed_item_kgb_cb_uc* item = gruppe->cl_items.at(i).get();
            if (!item)
                continue;
            QStringList zellen{Grund_funktionen::Integerzeit_zu_text(item->m_time, true)};
            if (mit_fraktion)
                zellen.append(fraktion);
            zellen << beschreibung(*art, *item) << u.sprache.toString(item->m_wert);
            // Item 3 of group 2 gives "2;3:" and then its cells. Null items are skipped but still
            // counted, so the number remains the item's true position.
            u.zeilen.append(QString::number(g) + QLatin1Char(';') + QString::number(i) + QLatin1Char(':') + zellen.join(k_tab));
        }
        if (!summen_zeile.isEmpty())
            u.zeilen.append(summen_zeile);
    }
}

// Deletes from groups of kind `code` only. An unknown commander gives false and leaves `fehler`
// untouched; a bad key ends the run with a message, and items removed before it stay removed.
bool items_loeschen(const QString& fid, const QString& code, const QStringList& schluessel, QString* fehler)
{
    const qint64 index = fid.isEmpty() ? -1 : Suchen::checke_cmdr(fid, QString());
    const auto cmdr = index < 0 ? nullptr : Event_auswertung::cl_cmdrs.value(index);
    if (!cmdr)
        return false;
    auto& gruppen = cmdr->cl_items_kgb_etc;
    bool ok = true;
    // Back to front, because a removal moves the later items forward: for "2;1" and "2;3", taking
    // 3 first leaves 1 in place. This relies on the keys coming in display order and without
    // duplicates.
    for (auto it = schluessel.crbegin(); it != schluessel.crend(); ++it) {
        const QString& key = *it;
        if (!key.contains(u';'))
            continue;
        bool ok_g = false;
        bool ok_i = false;
        const qint64 g = key.section(u';', 0, 0).trimmed().toLongLong(&ok_g);
        const qint64 i = key.section(u';', 1, 1).trimmed().toLongLong(&ok_i);
        // `value` gives null beyond the end of the list, so an unreadable, negative or too large
        // group number meets the same check below.
        const auto gruppe = ok_g && g >= 0 ? gruppen.value(g) : nullptr;
        if (!gruppe) {
            ok = false;
            break;
        }
        // A key into a group of another kind is no error; it is skipped before its item number is
        // checked.
        if (!bzf::gleich(gruppe->e_typ, code))
            continue;
        if (!ok_i || i < 0 || !gruppe->cl_items.value(i)) {
            ok = false;
            break;
        }
        Grund_funktionen::gutschein_item_entfernen(*gruppe, i);
        // The items behind it moved forward: the current system's place in the cartographic
        // data is looked up anew by the next exploration event.
        if (index == Event_auswertung::w_aktueller_cmdr_index && g == Event_auswertung::w_akt_ucc_index) {
            Event_auswertung::w_akt_ucc_index = -1;
            Event_auswertung::w_akt_ucc_item_index = -1;
        }
    }
    if (!ok) {
        if (fehler)
            *fehler = Textdaten::wtxt_oder(Textdaten::k_wtxt_fehler_loschen_ucc_etc_daten,
                                           QStringLiteral("Fehler beim Löschen von UCC-, KGB-, CB- oder Codex-Daten. "
                                                          "Löschen abgebrochen"));
        return false;
    }
    // Also reached when no key named an item of this kind: true means that nothing failed, not
    // that something was removed.
    Grund_funktionen::datiere_kgb_cB_uc_auf();
    return true;
}

}
