#pragma once
// The look-up of a star system's item in a commander's cartographic-data group by system name
// or by system address, without walking the group's items for every event.
//
// The index is kept beside the commanders it covers (`Event_auswertung::ucc_systeme`) and is rebuilt from a group whenever it cannot
// vouch for that group: items are only ever appended at the end of a group (the look-up, the
// data file's reader) or removed from it (a sale, a deletion in the commander data), and either
// changes the group's item count or its first or last item, which the index notes when it is
// built. A group that only grew at its end is taken on from where the index stopped. A hit is
// checked against the item it points at before it is returned.
//
// A group that lost items (a sale, a death) is not indexed again from its names: the index notes
// for every position the item, its system and the system's name as it took them. Where the
// group's items are those noted, less some, with the same systems and names (and perhaps new
// ones at its end), it drops the positions gone, moves the others up and takes the new ones on,
// which gives exactly what indexing the group anew gives. A name is taken as unchanged only
// where the system holds the very text noted: the index keeps a copy of it, so the text cannot
// have been changed in place since.

#include "core/ed_kgb_cb_uc.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class ucc_index {
public:
    // Position of the first item of `gruppe` whose system is named `name` (letter case
    // ignored); -1 when there is none or the name is empty.
    qint64 suche_name(const ed_kgb_cb_uc_ptr& gruppe, const QString& name);
    // Position of the first item of `gruppe` whose system has the address `adresse`; -1 none.
    qint64 suche_adresse(const ed_kgb_cb_uc_ptr& gruppe, qint64 adresse);
    // Forgets every group (the data were replaced as a whole).
    void vergessen() { m_gruppen.clear(); }

private:
    // What the index took of one position of its group.
    struct stelle {
        const ed_item_kgb_cb_uc* item = nullptr;
        const ed_systeme* system = nullptr;
        QString name;      // the system's name as taken (a copy: the text cannot change meanwhile)
        QString schluessel; // its folded form; empty for an item without a name
    };
    // The first position of a folded name, and how many positions carry it.
    struct name_stelle {
        qint64 position = -1;
        qsizetype anzahl = 0;
    };
    struct eintrag {
        std::weak_ptr<ed_kgb_cb_uc> gruppe;
        qsizetype anzahl = 0;
        const ed_item_kgb_cb_uc* erstes = nullptr;
        const ed_item_kgb_cb_uc* letztes = nullptr;
        QHash<QString, name_stelle> namen;
        QHash<qint64, qint64> adressen;
        std::vector<stelle> stellen; // one per position of the group
    };
    static QString schluessel(const QString& name) { return name.toCaseFolded(); }
    static bool passt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);
    eintrag& aktuell(const ed_kgb_cb_uc_ptr& gruppe);
    eintrag& neu_aufbauen(const ed_kgb_cb_uc_ptr& gruppe);
    // True when the group only grew at its end since the index was built.
    static bool nur_angehaengt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);
    // Takes the items added at the group's end into the index.
    static void ergaenzen(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);
    // Makes the index of a group that lost items (and perhaps got new ones at its end) what
    // indexing it anew gives; false where it cannot (the caller then indexes it anew).
    static bool verkleinern(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);
    static stelle stelle_von(const ed_item_kgb_cb_uc_ptr& item);
    // The addresses of the group's items, the first position of each.
    static void adressen_aufbauen(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);

    QHash<const ed_kgb_cb_uc*, eintrag> m_gruppen;
};
