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

#include "core/ed_kgb_cb_uc.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>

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
    struct eintrag {
        std::weak_ptr<ed_kgb_cb_uc> gruppe;
        qsizetype anzahl = 0;
        const ed_item_kgb_cb_uc* erstes = nullptr;
        const ed_item_kgb_cb_uc* letztes = nullptr;
        QHash<QString, qint64> namen;
        QHash<qint64, qint64> adressen;
    };
    static QString schluessel(const QString& name) { return name.toCaseFolded(); }
    static bool passt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);
    eintrag& aktuell(const ed_kgb_cb_uc_ptr& gruppe);
    eintrag& neu_aufbauen(const ed_kgb_cb_uc_ptr& gruppe);
    // True when the group only grew at its end since the index was built.
    static bool nur_angehaengt(const eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);
    // Takes the items added at the group's end into the index.
    static void ergaenzen(eintrag& e, const ed_kgb_cb_uc_ptr& gruppe);

    QHash<const ed_kgb_cb_uc*, eintrag> m_gruppen;
};
