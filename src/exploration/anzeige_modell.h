#pragma once
// The rows of one list of the exploration tab or of its side windows as a table model: the
// cells, a tool tip per row, the text colour the row's tag gives, and sorting by a column, where
// number columns sort by their number. The lists are rebuilt as a whole for each system shown,
// so the model takes its rows as a whole.

#include "exploration/erkundungs_anzeige.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QStringList>

class anzeige_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    // How a column sorts: by its text, by the number the locale reads in it (an empty cell is
    // 0), or by the whole number before its first blank ("." decimal sign; no number is 0).
    enum class sortier_art { text, zahl, ganzzahl_vorn };
    // Which colours the row's tag stands for.
    enum class farb_art {
        keine,
        zustand,            // exploration state "g", "y", "b" (scheme colours, when colours are on)
        bio_fortschritt,    // "#g", "#y", "#b", "#r" (when colours are on)
        scan_zustand,       // samples "1" to "4" (scheme colours)
        fenster_zustand,    // the side windows: state letter, fixed colours on black
        fenster_fortschritt,
        fenster_scan,
    };

    anzeige_modell(const QStringList& ueberschriften, QList<sortier_art> sortierung, farb_art farben,
                   int farb_spalte, QObject* eltern = nullptr);

    void setze_zeilen(const QList<erkundungs_anzeige::anzeige_zeile>& zeilen);
    const QList<erkundungs_anzeige::anzeige_zeile>& zeilen() const { return m_zeilen; }
    void leeren() { setze_zeilen({}); }
    void setze_sprache(const QLocale& sprache) { m_sprache = sprache; }

    // The text colour (as `farbe_rgb::rgb()`) for the tag in column `spalte`; none: the default.
    std::optional<quint32> textfarbe(const QString& tag, int spalte) const;
    // The value column `spalte` of text `text` sorts by.
    QVariant sortierwert(const QString& text, int spalte) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    void sort(int spalte, Qt::SortOrder reihenfolge = Qt::AscendingOrder) override;

private:
    bool seitenfenster() const { return m_farben >= farb_art::fenster_zustand; }

    QStringList m_ueberschriften;
    QList<sortier_art> m_sortierung;
    farb_art m_farben;
    int m_farb_spalte;
    QList<erkundungs_anzeige::anzeige_zeile> m_zeilen;
    QLocale m_sprache;
};
