#pragma once
// The system overview of the factions window: one row per system of the chosen faction list
// that the faction's Inara presence page shows, with the page's nine cells, the links of the
// cells that carry one, and the visited mark of the faction route.
//
// Column 0 offers its mark as a check box only while the route is flown. Sorting keeps each
// row's mark and links with it; the number columns sort by value, the influence by its number
// before "%" and the age column by its age in minutes.

#include "factions/inara_seite.h"

#include <QAbstractTableModel>
#include <QStringList>

class fraktions_uebersicht_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int k_spalten = 9;
    // The link of a cell (empty without one), for the painter and the press.
    static constexpr int k_rolle_link = Qt::UserRole + 1;

    explicit fraktions_uebersicht_modell(QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle = Qt::EditRole) override;
    void sort(int spalte, Qt::SortOrder reihenfolge = Qt::AscendingOrder) override;

    // Fills the list from a presence page: every row whose system (trimmed, letter case
    // ignored) is one of `Inara_fraktions_bearbeitung::e_fraktion_systeme`, in page order;
    // each match takes its name out of that list. The route is switched off first.
    void inara_fraktionen_auswertung(const ed_inara_webseite& seite);
    // "n von: m Systemen": rows listed, content rows read.
    QString systeme_von_text() const;

    // Column 0 as check boxes (the route flown) or plain cells. The marks stay either way.
    void setze_route_modus(bool an);
    bool route_modus() const { return m_route; }
    // The route's step after a jump to `system`: ticks the first row of that name (letter case
    // ignored), then puts the first row not ticked on the clipboard; with every row ticked the
    // clipboard stays as it is. Gives the text put on the clipboard, empty for none.
    QString naechstes_sprungsystem(const QString& system);
    bool besucht(int zeile) const;
    QString system(int zeile) const;

    // The sort values of the cells (also for tests).
    static qint64 alter_in_minuten(const QString& text);
    static double einfluss_wert(const QString& text);
    static qint64 zahl_wert(const QString& text);

private:
    struct zeile {
        QStringList zellen; // k_spalten texts
        QStringList links;  // k_spalten links, empty where a cell has none
        bool besucht = false;
    };
    QList<zeile> m_zeilen;
    qint64 m_gelesen = 0;
    bool m_route = false;
};
