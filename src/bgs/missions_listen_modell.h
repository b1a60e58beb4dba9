#pragma once
// What one mission list shows, row by row: the active missions (seven columns "Enddatum",
// "Startdatum", "Cmdr", "Bezeichnung", "Start", "Ziel", "Bel. + BGS") or the finished ones
// (eight: "Beendet", "Cmdr", "Bezeichnung", "Start", "Start BGS", "Ziel", "Bel. + Ziel-BGS" and
// a hidden copy of the target). Unlike `aktive_missionen_modell`, which mirrors the collection,
// this model holds the rows in the order the list shows them: a rebuild sorts by expiry
// (active) or hand-in time (finished), a single added row is placed by start time (active) or
// appended (finished), and a header click re-sorts the rows in place. The texts are the fields
// of `Grund_funktionen::Mission_zu_text`, taken when the row is added.
//
// The main window's missions tab and the missions window each own one model per list; the
// commander filter reads the chosen name through `gewaehlter_cmdr` (empty: all commanders) and
// compares the mission's internal commander id with `zentrale_variablen_festlegungen::
// w_akt_gew_cmdr_id`.

#include "core/ed_mission.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

class missions_listen_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class art { aktiv, beendet };
    enum rolle {
        // The mission's id (the row's tag).
        id_rolle = Qt::UserRole + 1,
        // The cell's sort key: the date columns' times as yyyymmddhhmmss, else nothing.
        schluessel_rolle,
    };

    explicit missions_listen_modell(art a, QObject* parent = nullptr);

    // The name chosen in the list's commander pop-up; empty means all commanders.
    void setze_cmdr_quelle(std::function<QString()> quelle) { m_gewaehlter_cmdr = std::move(quelle); }
    bool zeigt_mission(const ed_mission& m) const;

    // Index 0 or above: adds the row of that entry of the active (or finished) missions when it
    // passes the filter; below 0: builds the whole list anew. An index outside the collection
    // adds nothing.
    void stelle_dar(qint64 index);
    // Removes the first row of mission `id`; true when there was one.
    bool entferne_mission(qint64 id);
    // Re-sorts the rows by column `spalte`: by its time key when `nach_schluessel`, else by its
    // text; equal keys keep their order. Returns 1 for ascending, -1 for descending.
    qint64 sortiere(int spalte, bool nach_schluessel, bool absteigend);
    // The row of the last row added since the list was last emptied; -1 none.
    int letzte_angehaengte_zeile() const { return m_letzte_angehaengt; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Columns 2 to 4 can be opened for editing (to select and copy their text). An edit changes
    // only what the row shows: nothing takes it over, and the row's next build shows the
    // mission's own text again.
    static constexpr int k_erste_bearbeitbare_spalte = 2;
    static constexpr int k_letzte_bearbeitbare_spalte = 4;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int role = Qt::EditRole) override;

private:
    struct zeile {
        qint64 id = 0;
        QStringList zellen;
        qint64 schluessel0 = 0; // expiry or hand-in time
        qint64 schluessel1 = 0; // start time (active lists)
    };
    zeile baue_zeile(const ed_mission& m) const;
    void fuege_ein(int pos, zeile z);
    void baue_neu();

    art m_art;
    std::function<QString()> m_gewaehlter_cmdr;
    std::vector<zeile> m_zeilen;
    int m_letzte_angehaengt = -1;
};
