#pragma once
// What the dispatcher keeps from one journal line to the next about the game a commander is
// playing: a combat zone being fought, the ship's state, the market of the station docked at, the
// body last approached, the sample being taken, the carrier request that a cancel would take
// back. It lives in module values that the handlers read and write as the lines come.
//
// Two game accounts write two journals at once, and the program reads them in turns: the live
// file, the other one at the periodic catch-up. Each commander keeps his own of these values:
// when a line of another commander's journal comes, the values of the one before are put aside
// and the other's are taken up (a commander not met before in this run begins with the start
// values), so two journals read in turns give what each gives read alone.

#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// (type, namespace, name, start value) of every value that belongs to the commander's game. The
// start values are those of the values' own modules. First those of the combat zone being fought.
#define KORVANE_ZWISCHENSTAND_KAMPFZONE(X)                                                         \
    X(qint64, Event_auswertung, w_flag_in_cz, -1)                                                  \
    X(qint64, Event_auswertung, w_flag_in_rkz, -1)                                                 \
    X(qint64, Event_auswertung, w_rkz_anz_zerst_spec_ops, -1)                                      \
    X(bool, Event_auswertung, flag_rkz_ziel_ist_spez_targed, false)                                \
    X(qint64, Event_auswertung, w_rkz_anz_zerstoerter_ziele, 0)                                    \
    X(qint64, Event_auswertung, m_rkz_start_zeit, 0)                                               \
    X(qint64, Event_auswertung, w_rkz_start_zeile, -1)                                             \
    X(QString, Event_auswertung, e_rkz_allied_fra, {})                                             \
    X(QString, Event_auswertung, e_rkz_target_fra, {})                                             \
    X(bool, Event_auswertung, flag_cz_on_foot, false)                                              \
    X(qint64, Event_auswertung, w_cz_max_reward, 0)
#define KORVANE_ZWISCHENSTAND_WERTE(X)                                                             \
    /* the combat zone being fought */                                                             \
    KORVANE_ZWISCHENSTAND_KAMPFZONE(X)                                                             \
    /* the ship: its state text, on foot, in the SRV, in a wing, in normal space */                \
    X(QString, Event_auswertung, e_aktueller_zustand, {})                                          \
    X(bool, Event_auswertung, flag_on_foot, false)                                                 \
    X(bool, Event_auswertung, flag_im_srv, false)                                                  \
    X(bool, Event_auswertung, flag_in_wing, false)                                                 \
    X(bool, Routenbearbeitung, flag_im_normalen_raum, true)                                        \
    /* the journal ended with "Continued": its next part goes on from it */                        \
    X(bool, Event_auswertung, flag_journal_fortgesetzt, false)                                     \
    /* the station docked at: its kind, its market, the carrier owner */                           \
    X(QString, Event_auswertung, e_akt_stations_typ, {})                                           \
    X(qint64, Event_auswertung, m_market_time, 0)                                                  \
    X(QString, Event_auswertung, e_aktuelle_markt_id, {})                                          \
    X(QString, Event_auswertung, e_aktueller_market, {})                                           \
    X(qint64, Event_auswertung, w_akt_fc_cmdr_index, -1)                                           \
    /* the body last approached and the galactic region */                                         \
    X(Event_auswertung::journal_koerper, Event_auswertung, c_journal_koerper, {})                  \
    X(QString, Event_auswertung, e_akt_gal_reg_nr, {})                                             \
    /* the organic sample being taken */                                                           \
    X(qint64, Event_auswertung, w_anz_scans, 0)                                                    \
    X(qint64, Event_auswertung, w_anz_bio_scans, 0)                                                \
    /* the carrier last shown on the game's management screen */                                   \
    X(QString, Event_auswertung, e_akt_mngmt_fc_id, {})                                            \
    X(QString, Event_auswertung, e_akt_mngmt_fc_cs, {})                                            \
    /* the carrier jump request a cancel takes back, and the position before it */                 \
    X(QString, Routenbearbeitung, e_alte_fc_position, {})                                          \
    X(qint64, Routenbearbeitung, m_fc_anfrage_zeit, 0)                                             \
    X(qint64, Routenbearbeitung, w_fc_anfrage_zeile, -1)                                           \
    X(QList<ed_routen_item_ptr>, Routenbearbeitung, cl_fc_angefragte_ziele, {})

// One commander's values, put aside while another commander's lines are read.
struct zwischenstand {
#define KORVANE_ZWISCHENSTAND_FELD(typ, modul, name, vorgabe) typ name = vorgabe;
    KORVANE_ZWISCHENSTAND_WERTE(KORVANE_ZWISCHENSTAND_FELD)
#undef KORVANE_ZWISCHENSTAND_FELD
};

namespace Event_auswertung {

// The values become those of commander `index` (of `cl_cmdrs`; kept by his name, which stays the
// same when a rebuild makes the commanders anew). The values held belonged to the
// commander who had them last: they are put aside for him, and those put aside for `index` are
// taken up, or the start values for a commander not met before. Nobody (a negative index, the
// journal's first lines before its Commander line) takes nothing over: the values stay with the
// commander who had them. Values nobody had yet (at the start of a run) are taken over by the
// first commander.
void zwischenstand_fuer_cmdr(qint64 index);

// The values put aside for commander `index`; nullptr while they are those held (he is the
// commander whose values they are) or when none were put aside for him.
zwischenstand* beiseite_gelegter_zwischenstand(qint64 index);

// The combat zones being fought, every commander's, back to their start values: the week's
// recompute and a rebuild read journal lines again, the bonds of a zone still being fought among
// them, and build each zone anew from its first bond. The other values stay as they are (a
// carrier request read again finds the one kept).
void kampfzonen_zuruecksetzen();

}
