#pragma once
// What the live journal reader remembers between its checks: which journal it follows, which
// journals its last listing of the folder saw, and what keeps a message from repeating every
// second. Its progress lives in the journal file records.

#include "core/modulzustand.h"
#include "journal/ordner_beobachter.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <memory>

#define KORVANE_LIVE_LESER_ZUSTAND(X)                                                              \
    /* the journal folder whose absence has been told; empty when none was told, so the message  */ \
    /* comes once per missing folder and again only after the folder setting changed            */ \
    X(QString, e_gemeldeter_fehlender_ordner, {})                                                  \
    /* when the absence was last put on the error line: it is put there again before that line */ \
    /* clears itself, for as long as the folder stays away                                      */ \
    X(QDateTime, m_fehlen_gezeigt_um, {})                                                          \
    /* the missing folder for which the journal dialog was closed without an answer: it is not */ \
    /* asked again until the folder was there in between                                       */ \
    X(QString, e_dialog_geschlossen_fuer, {})                                                      \
    /* the journal file followed (its record's name); empty: the last loaded record            */ \
    X(QString, e_verfolgte_datei, {})                                                              \
    /* where in `Grund_funktionen::geladene_dateien` its record was last found                 */ \
    X(qint64, m_verfolgte_stelle, -1)                                                              \
    /* the journal names of the last listing of the folder `e_gelisteter_ordner`; a name not   */ \
    /* among them is a file that appeared since                                                */ \
    X(QSet<QString>, e_gelistete_namen, {})                                                        \
    X(QString, e_gelisteter_ordner, {})                                                            \
    /* the next check lists the folder whatever the watch says (the followed record was lost)  */ \
    X(bool, flag_neu_auflisten, false)                                                             \
    /* tells whether the journal folder changed since its last listing                         */ \
    X(std::shared_ptr<ordner_beobachter>, m_beobachter, {})

namespace Live_leser {

KORVANE_LIVE_LESER_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value.
void setze_zustand_zurueck();

}
