#pragma once
// State of the data store: the data folders and file paths (native full paths; set at start,
// re-pointed by the data-folder search), what the last load left, and the save lock. It lives
// below the store because the start-up set-up of the basic values fills a path.

#include "core/modulzustand.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ed_kgb_cb_uc;
class ed_mission;

namespace Datei_ein_und_ausgabe {
// Base address of the biological statistics service.
inline const QString k_cannon_bios_basis =
    QStringLiteral("https://us-central1-canonn-api-236217.cloudfunctions.net/query/biostats/");
// File texts by path.
using texte_nach_pfad = QHash<QString, QString>;
// An item line of a voucher group that could not be read. It is written back with its group,
// after the readable items that stood before it; the group is held weakly, so one that is gone
// by a save is seen.
struct unlesbares_gutschein_item {
    std::weak_ptr<ed_kgb_cb_uc> gruppe;
    qsizetype stelle = 0; // readable items of the group ahead of it
    QString zeile;        // as read
    QString datei;        // name of the file it was read from
    qint64 zeile_nr = 0;  // its line there
    bool geschrieben = false; // written with its group by the save being built
};
// A data file as this run last found it on the disk, told by its closing record: a save by
// another program on the same folder gives the file another save id.
struct abschluss_stand {
    enum class art { fehlt, unlesbar, gelesen };
    art zustand = art::fehlt;
    QString kennung; // the closing record's save id; empty when the file has none
    bool operator==(const abschluss_stand&) const = default;
};
using staende_nach_pfad = QHash<QString, abschluss_stand>;
// A test's stop in the writing of a save: called on the writing thread before each step
// ("sicherung": a backup copy, "temporaer": a new file under its temporary name, "umbenennen": a
// new file put in place) with the file of the step.
using schreib_halt_fn = std::function<void(const QString& schritt, const QString& datei)>;
}

#define KORVANE_DATEI_EIN_UND_AUSGABE_ZUSTAND(X)                                                   \
    X(QString, inf_datei_folder_programm, {})     /* candidate 1: "Data" beside the program */    \
    X(QString, e_user_folder, {})                 /* candidate 2: "Korvane" in Documents */       \
    X(QString, inf_datei_folder_system, {})       /* candidate 3: "Korvane" in the preferences */ \
    X(QString, daten_pfad, {})                    /* "VYK_Daten.txt" */                           \
    X(QString, sternen_systeme_pfad, {})          /* "VYK_Sternensysteme.txt" */                  \
    X(QString, allgemeiner_daten_pfad, {})        /* "VYK_sonstige_Daten.txt" */                  \
    X(QString, e_routen_pfad, {})                 /* "VYK_Routen.txt" */                          \
    X(QString, e_pfad_fdev_texte_user_folder, {}) /* user copy of "VYK_Mat_Texte.txt" */          \
    X(QString, e_pfad_fdev_texte_prg_pfad, {})    /* shipped "VYK_Mat_Texte.txt" */               \
    X(QString, e_gamefolder_pfad, {})             /* the game's journal folder (setting "SOP") */ \
    X(QString, e_html_pfad_cannon_bios, k_cannon_bios_basis)                                       \
    /* length in bytes of the last file read without the journal flag */                          \
    X(qint64, m_letzte_geladene_dateilaenge, 0)                                                    \
    /* finished missions read from the main data file, booked again by the journal watch */       \
    X(QList<std::shared_ptr<ed_mission>>, cl_geladene_beendete_missionen, {})                      \
    /* lines of the main data file whose tag no reader took, in file order; written back as read */ \
    X(QStringList, cl_unbekannte_zeilen, {})                                                       \
    /* item lines of voucher groups that could not be read, kept with their groups              */ \
    X(QList<unlesbares_gutschein_item>, cl_unlesbare_gutschein_items, {})                          \
    /* why the last check or load could not use the data folder's files; empty when it could */   \
    X(QString, e_lesefehler_meldung, {})                                                           \
    /* saving is locked for this run: the files on disk could not be read whole, and saving     */ \
    /* what was read would overwrite them. Only the user's choice to start anew unlocks it      */ \
    X(bool, flag_speichern_gesperrt, false)                                                        \
    /* the routes file was read into the route lists this run (or there was none), so an empty  */ \
    /* list means the user deleted the routes, not that they were never loaded                   */ \
    X(bool, flag_routen_geladen, false)                                                            \
    /* the stored tick entries when no tick list is plugged in: kept as read, so a save keeps   */ \
    /* them                                                                                      */ \
    X(QString, roher_tks_wert, {})                                                                 \
    /* a test's simulated write failure: writes to paths ending so fail; empty none */            \
    X(QString, schreibfehler_test_endung, {})                                                      \
    /* a test's stand-in for a nearly full disk: the free space every disk reports; negative none */ \
    X(qint64, freier_platz_test, -1)                                                               \
    /* a test's stop in the writing of the saves made from now on; empty none */                   \
    X(schreib_halt_fn, schreib_halt_test, {})                                                      \
    /* the data files this run read whole or wrote whole: only these may become the ".bak", so  */ \
    /* no save puts a damaged file in place of the last good copy                                */ \
    X(QStringList, cl_ganze_dateien, {})                                                           \
    /* data files read this run without a closing record (a set from before the record, or from */ \
    /* another program): whether they are whole cannot be known. The first save keeps a copy of  */ \
    /* each and of its ".bak" as found ("<name>.vor-<time>") before writing over them            */ \
    X(QStringList, cl_dateien_ohne_abschluss, {})                                                  \
    /* text of a data file read whole whose writer is not plugged in, by path: written back     */ \
    /* with every save, so all files of one save carry the same save id                         */ \
    X(texte_nach_pfad, m_texte_ohne_schreiber, {})                                                 \
    /* each data file of the set as this run last read or wrote it, by path: a save that finds  */ \
    /* another save id on the disk knows that another Korvane wrote the files in between        */ \
    X(staende_nach_pfad, m_gesehene_staende, {})                                                   \
    /* the backup copies were offered once this run; a second failure does not offer them again */ \
    X(bool, flag_sicherung_angeboten, false)                                                       \
    /* a number of the settings record being read lay outside its range and took its default    */ \
    X(bool, flag_wert_ausser_bereich, false)                                                       \
    /* files of the journal folder passed over as no plain file, told once each in the log: a   */ \
    /* reader that looks again every second would fill it otherwise                              */ \
    X(QSet<QString>, e_uebergangene_dateien, {})                                                 \
    /* journals told on the error line as unreadable, once each until they read well again: the */ \
    /* periodic reading comes back to them every 10 seconds                                       */ \
    X(QSet<QString>, e_ungelesen_gemeldete_dateien, {})                                          \
    /* the threads a read-in of journals uses, the evaluating one included: 1 reads and         */ \
    /* prepares every file on that thread alone; 0 takes as many as the machine has cores       */ \
    X(int, w_einlese_faeden, 0)

namespace Datei_ein_und_ausgabe {

KORVANE_DATEI_EIN_UND_AUSGABE_ZUSTAND(KORVANE_MODULWERT_DEKLARIEREN)

// Every value above back to its start value. The store's registry (store/speicher_register.h) stays as set.
void setze_zustand_zurueck();

// Fetches the user's preferences and Documents folders (start-up set-up).
void checke_system_pfade();

}
