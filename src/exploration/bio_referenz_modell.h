#pragma once
// The rows of the biological reference list on the data tab: one row per species in table
// order, then a heading row for the genera, then one row per genus. Each row carries its tag
// (`tag_rolle`): the species' index, -1 for the heading, 1000 + k for genus k. The rows are a
// copy taken at each refill, so the view never reads a table that changes under it.

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

class bio_referenz_modell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int tag_rolle = Qt::UserRole + 1;
    // True for the cells shown in bold (the first two of the heading row).
    static constexpr int fett_rolle = Qt::UserRole + 2;
    static constexpr int k_spalten = 14;

    explicit bio_referenz_modell(QObject* parent = nullptr);

    // `stelle_bio_umweltdaten_dar`: the rows anew from the two tables.
    void neu_fuellen();
    // The locale of the amounts (the computer's by default).
    void setze_sprache(const QLocale& sprache) { m_sprache = sprache; }
    qint64 tag(int zeile) const { return zeile >= 0 && zeile < m_tags.size() ? m_tags.at(zeile) : -1; }
    // The row of a tag; -1 when no row carries it.
    int zeile_von(qint64 tag) const { return int(m_tags.indexOf(tag)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<QStringList> m_zeilen;
    QList<qint64> m_tags;
    QLocale m_sprache;
};
