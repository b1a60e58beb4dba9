#pragma once
// A commander's unredeemed vouchers and unsold data, held as groups of one kind
// (and, for faction vouchers, one faction). Plain records.

#include "core/ed_systeme.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// One voucher or data item.
class ed_item_kgb_cb_uc {
public:
    QString e_body;              // the item's description (body, voucher text)
    qint64 m_time = 0;           // yyyymmddhhmmss of the event that earned it
    qint64 w_zeile = -1;         // index of that event's line in its journal file; -1 unknown
    qint64 m_wert = 0;           // cr
    QString e_genus_gen;         // organic: genus code
    QString e_genus_local;       // organic: genus display name
    QString e_genus_short;
    QString e_species_gen;       // organic: species code (key of a sale)
    QString e_species_local;     // organic: species display name
    QString e_system;            // system (cartographic, codex) or body of an analysis
    qint64 w_anz_scan_est_val = 0; // cartographic: bodies valued from scans
    bool flag_bkz_gescannt = false; // organic: analysed
    qint64 w_anz_ges = 0;        // cartographic: body count of the system
    qint64 w_honk_bonus = 0;     // cartographic: discovery-scan bonus
    qint64 m_sys_wert = 0;       // cartographic: value of the whole system
    ed_systeme_ptr cl_system;    // cartographic: the exploration record of the system
    QString e_planet;
    // cartographic: the star-system record as read, written back unchanged while no reader of
    // that record is part of the program
    QString e_sts_satz;
};
using ed_item_kgb_cb_uc_ptr = std::shared_ptr<ed_item_kgb_cb_uc>;

// One group of items of one kind.
class ed_kgb_cb_uc {
public:
    // Kind codes.
    static inline const QString k_kopfgeld = QStringLiteral("KGB");
    static inline const QString k_kampfbonds = QStringLiteral("CBD");
    static inline const QString k_codex = QStringLiteral("CDX");
    static inline const QString k_siedlung = QStringLiteral("STT");
    static inline const QString k_scannable = QStringLiteral("SCA");
    static inline const QString k_bio = QStringLiteral("BIO");
    static inline const QString k_kartographie = QStringLiteral("UCC");

    QString e_body;
    qint64 w_cmdr_id = 0;
    qint64 m_time = 0;
    qint64 m_wert = 0;
    qint64 w_fraktion_id = -1;        // awarding faction's number; -1 for kinds without one
    QString e_typ;                    // kind code
    QString e_typ_kurz;               // short text of the kind
    qint64 m_ges_summe = 0;           // running total of the items' values
    qint64 m_letztes_abgabe_datum = 0; // last hand-in or sale (a new group: its event's time - 1)
    QList<ed_item_kgb_cb_uc_ptr> cl_items;
    qint64 m_fid = -1;                // owner's numeric FID; -1 unset

    // The kind code of a journal event's kind name, ignoring case: "Bounty" -> "KGB",
    // "CapShipBond" -> "CBD", "Codex" -> "CDX", "ScanOrganic" -> "BIO", ...; a name not
    // in the table gives its first three characters as passed ("Trade" -> "Tra").
    static QString typ_code(const QString& art);
};
using ed_kgb_cb_uc_ptr = std::shared_ptr<ed_kgb_cb_uc>;
