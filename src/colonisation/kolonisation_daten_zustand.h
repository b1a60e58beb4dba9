#pragma once
// The colonisation module's state above the journal: the catalogue's filter values, the goods of
// the catalogue and the material overlay's geometry. The followed projects and the
// window's open flag live with the journal side (`journal/kolonisation_zustand.h`), which the
// cargo and market handlers read as well.

#include "core/modulzustand.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Kolonisation {
// Per commander (account id, lower case) a newest journal time.
using zeiten_je_cmdr = QHash<QString, qint64>;
}

#define KORVANE_KOLONISATION_DATEN_ZUSTAND(X)                                                      \
    /* the values the catalogue's location, kind, base-type and station-economy lists offer */     \
    X(QStringList, e_colony_ort, {})                                                               \
    X(QStringList, e_colony_art, {})                                                               \
    X(QStringList, e_colony_grundtyp, {})                                                          \
    X(QStringList, e_colony_typ, {})                                                               \
    /* the catalogue's goods columns, joined by TAB */                                             \
    X(QString, e_alle_mats_fuer_kolonísierung, {})                                                 \
    /* the floating material overlay's last place and size (pixels) */                             \
    X(qint64, w_mat_anz_kol_top, 0)                                                                \
    X(qint64, w_mat_anz_kol_left, 0)                                                               \
    X(qint64, w_mat_anz_kol_height, 505)                                                           \
    X(qint64, w_mat_anz_kol_width, 390)                                                            \
    /* the newest cargo event time that filled the hold column, per commander (account id) */     \
    X(zeiten_je_cmdr, m_ladung_zeit_je_cmdr, {})                                                   \
    /* the newest event time the carrier loading plan has shown, per commander (account id) */     \
    X(zeiten_je_cmdr, m_datum_fc_beladung, {})

namespace Kolonisation {

KORVANE_KOLONISATION_DATEN_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_daten_zustand_zurueck();

}
