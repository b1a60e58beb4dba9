// Vouchers and unsold data of a commander: a "CKC:" line per group, followed by a "KUC:" line per
// item worth more than 50 cr. A smaller item is left out, with one exception: a system the
// commander made the discovery scan of. Until a body of it is valued it is worth 0 cr, yet its
// honk and body count are known only from that scan, which lies in a journal already read; left
// out, a scan of its bodies after the next start would make a new entry without them, worth less
// than the replay of the week makes it. It is written with its system record, so a replay finds
// it again by name and adds nothing. Every other small item has no system worth keeping, would
// not be found again by a replay, and is left out.

#include "store/cmdr_saetze.h"

#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/protokoll.h"
#include "store/erkundungs_saetze.h"
#include "store/satz_felder.h"

#include <algorithm>
#include <limits>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");
// Items up to this value are not written.
constexpr qint64 k_hoechster_ungeschriebener_wert = 50;

// The parts of an item given inside its group line (the older form).
constexpr feld_regel<ed_item_kgb_cb_uc> k_inline_felder[] = {
    {"BUN", &ed_item_kgb_cb_uc::e_body},
    {"STS", &ed_item_kgb_cb_uc::e_system},
    {"BDS", &ed_item_kgb_cb_uc::w_anz_ges},
    {"BDA", &ed_item_kgb_cb_uc::w_anz_scan_est_val},
    {"VLB", &ed_item_kgb_cb_uc::m_sys_wert},
    {"VLH", &ed_item_kgb_cb_uc::w_honk_bonus},
    {"TME", &ed_item_kgb_cb_uc::m_time},
    {"VAL", &ed_item_kgb_cb_uc::m_wert},
    {"FLG", &ed_item_kgb_cb_uc::flag_bkz_gescannt, feld_art::ja_bei_eins},
};

// The fields of a group line; "KUC" (an item inside it) does more.
constexpr feld_regel<ed_kgb_cb_uc> k_gruppen_felder[] = {
    {"TYP", &ed_kgb_cb_uc::e_typ},
    {"FRA", &ed_kgb_cb_uc::w_fraktion_id},
    {"GVL", &ed_kgb_cb_uc::m_ges_summe},
    {"LAG", &ed_kgb_cb_uc::m_letztes_abgabe_datum},
};

// An item given inside its group line (the older form): parts separated by character 7.
std::shared_ptr<ed_item_kgb_cb_uc> inline_item(const QString& wert)
{
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    for (const QString& teil : wert.split(QChar(7)))
        tabellen_feld_lesen<ed_item_kgb_cb_uc>(*item, k_inline_felder, teil.left(3).toUpper(), teil.mid(4), u"KUC");
    return item;
}

}

QString export_kgb_etc(const ed_cmdr& cmdr)
{
    QStringList zeilen;
    const QString id = QString::number(cmdr.w_interne_id);
    for (const auto& g : cmdr.cl_items_kgb_etc) {
        if (!g)
            continue;
        QString zeile = QStringLiteral("CKC:") + id + k_tab + QStringLiteral("TYP:") + feld_text(g->e_typ);
        if (g->w_fraktion_id > 0)
            zeile += k_tab + QStringLiteral("FRA:") + QString::number(g->w_fraktion_id);
        if (g->m_ges_summe != 0)
            zeile += k_tab + QStringLiteral("GVL:") + QString::number(g->m_ges_summe);
        if (g->m_letztes_abgabe_datum != 0)
            zeile += k_tab + QStringLiteral("LAG:") + QString::number(g->m_letztes_abgabe_datum);
        zeilen << zeile;
        const bool bio = g->e_typ.compare(ed_kgb_cb_uc::k_bio, Qt::CaseInsensitive) == 0;
        // Item lines of this group that could not be read go back where they stood.
        const auto unlesbare_bis = [&](qsizetype stelle) {
            for (unlesbares_gutschein_item& u : cl_unlesbare_gutschein_items) {
                if (!u.geschrieben && u.stelle <= stelle && u.gruppe.lock() == g) {
                    zeilen << u.zeile;
                    u.geschrieben = true;
                }
            }
        };
        const bool mit_unlesbaren = !cl_unlesbare_gutschein_items.isEmpty();
        for (qsizetype i = 0; i < g->cl_items.size(); ++i) {
            if (mit_unlesbaren)
                unlesbare_bis(i);
            const auto& item = g->cl_items.at(i);
            if (!item)
                continue;
            const bool gehonkt = item->cl_system && item->cl_system->flag_honk;
            if (item->m_wert <= k_hoechster_ungeschriebener_wert && !gehonkt)
                continue;
            QStringList f;
            f << QStringLiteral("TME:") + QString::number(item->m_time);
            f << QStringLiteral("VAL:") + QString::number(item->m_wert);
            if (!item->e_body.isEmpty())
                f << QStringLiteral("BUN:") + feld_text(item->e_body);
            if (item->cl_system && (item->cl_system->w_system_wert > 0 || gehonkt))
                f << feld_text(export_ucc_system(*item->cl_system));
            else if (!item->e_sts_satz.isEmpty())
                f << item->e_sts_satz;
            if (bio)
                f << export_bio_daten(*item);
            if (item->flag_bkz_gescannt)
                f << QStringLiteral("FLG:1");
            zeilen << QStringLiteral("KUC:") + f.join(k_tab);
        }
        if (mit_unlesbaren)
            unlesbare_bis(std::numeric_limits<qsizetype>::max());
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

void gutschein_item_unlesbar(const std::shared_ptr<ed_kgb_cb_uc>& gruppe, qsizetype stelle, const QString& zeile,
                             const QString& datei, qint64 zeile_nr)
{
    cl_unlesbare_gutschein_items.append({gruppe, stelle, zeile, datei, zeile_nr, false});
}

void unlesbare_gutschein_items_beginnen()
{
    for (unlesbares_gutschein_item& u : cl_unlesbare_gutschein_items)
        u.geschrieben = false;
}

void unlesbare_gutschein_items_ohne_gruppe_aufbewahren()
{
    // A line without its group would be passed over at the next load: it is kept under a tag of
    // its own instead, unchanged behind it, and from then on written back as an unknown record.
    cl_unlesbare_gutschein_items.removeIf([](const unlesbares_gutschein_item& u) {
        if (u.geschrieben)
            return false;
        Grund_funktionen::melde_fehler(
            korvane_store(),
            QStringLiteral("Datensatz \"KUC\" aus %1, Zeile %2 hat keine Gutscheingruppe mehr").arg(u.datei).arg(u.zeile_nr),
            QStringLiteral("Die Zeile bleibt unverändert als Satz \"%1\" in der Datei erhalten.").arg(k_item_ohne_gruppe_tag),
            Protokoll::ort_text(u.datei, u.zeile_nr, u.zeile));
        cl_unbekannte_zeilen.append(k_item_ohne_gruppe_tag + u':' + u.zeile);
        return true;
    });
    unlesbare_gutschein_items_beginnen();
}

std::shared_ptr<ed_kgb_cb_uc> import_kgb_etc(const QString& zeile)
{
    auto g = std::make_shared<ed_kgb_cb_uc>();
    for (const QString& feld : zeile.split(k_tab)) {
        const QString tag = feld.left(3).toUpper();
        const QString wert = feld.mid(4);
        if (!tabellen_feld_lesen<ed_kgb_cb_uc>(*g, k_gruppen_felder, tag, wert, u"CKC") && tag == QStringLiteral("KUC"))
            g->cl_items.append(inline_item(wert));
    }
    if (g->e_typ.compare(ed_kgb_cb_uc::k_bio, Qt::CaseInsensitive) == 0) {
        for (const auto& item : g->cl_items)
            bio_wert_untergrenze(*item);
    }
    return g;
}

}
