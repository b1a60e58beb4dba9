// Vouchers and unsold data of a commander: a "CKC:" line per group, followed by a "KUC:" line per
// item. Every item is written, whatever its value, so a group's total and its items agree after
// a restart.

#include "store/cmdr_saetze.h"

#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "store/erkundungs_saetze.h"
#include "store/satz_felder.h"

#include <algorithm>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");

// An item given inside its group line (the older form): parts separated by character 7.
std::shared_ptr<ed_item_kgb_cb_uc> inline_item(const QString& wert)
{
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    for (const QString& teil : wert.split(QChar(7))) {
        const QString tag = teil.left(3).toUpper();
        const QString w = teil.mid(4);
        const QString was = QStringLiteral("KUC ") + tag;
        if (tag == QStringLiteral("BUN"))
            item->e_body = w;
        else if (tag == QStringLiteral("STS"))
            item->e_system = w;
        else if (tag == QStringLiteral("BDS"))
            item->w_anz_ges = satz_ganzzahl(w, was);
        else if (tag == QStringLiteral("BDA"))
            item->w_anz_scan_est_val = satz_ganzzahl(w, was);
        else if (tag == QStringLiteral("VLB"))
            item->m_sys_wert = satz_ganzzahl(w, was);
        else if (tag == QStringLiteral("VLH"))
            item->w_honk_bonus = satz_ganzzahl(w, was);
        else if (tag == QStringLiteral("TME"))
            item->m_time = satz_ganzzahl(w, was);
        else if (tag == QStringLiteral("VAL"))
            item->m_wert = satz_ganzzahl(w, was);
        else if (tag == QStringLiteral("FLG"))
            item->flag_bkz_gescannt = w == QStringLiteral("1");
    }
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
        for (const auto& item : g->cl_items) {
            if (!item)
                continue;
            QStringList f;
            f << QStringLiteral("TME:") + QString::number(item->m_time);
            f << QStringLiteral("VAL:") + QString::number(item->m_wert);
            if (!item->e_body.isEmpty())
                f << QStringLiteral("BUN:") + feld_text(item->e_body);
            const auto& sys_export = anbindung().export_ucc_system;
            if (item->cl_system && item->cl_system->w_system_wert > 0 && sys_export)
                f << feld_text(sys_export(*item->cl_system));
            else if (!item->e_sts_satz.isEmpty())
                f << item->e_sts_satz;
            if (bio)
                f << export_bio_daten(*item);
            if (item->flag_bkz_gescannt)
                f << QStringLiteral("FLG:1");
            zeilen << QStringLiteral("KUC:") + f.join(k_tab);
        }
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

std::shared_ptr<ed_kgb_cb_uc> import_kgb_etc(const QString& zeile)
{
    auto g = std::make_shared<ed_kgb_cb_uc>();
    for (const QString& feld : zeile.split(k_tab)) {
        const QString tag = feld.left(3).toUpper();
        const QString wert = feld.mid(4);
        const QString was = QStringLiteral("CKC ") + tag;
        if (tag == QStringLiteral("TYP"))
            g->e_typ = wert;
        else if (tag == QStringLiteral("FRA"))
            g->w_fraktion_id = satz_ganzzahl(wert, was);
        else if (tag == QStringLiteral("GVL"))
            g->m_ges_summe = satz_ganzzahl(wert, was);
        else if (tag == QStringLiteral("LAG"))
            g->m_letztes_abgabe_datum = satz_ganzzahl(wert, was);
        else if (tag == QStringLiteral("KUC"))
            g->cl_items.append(inline_item(wert));
    }
    return g;
}

}
