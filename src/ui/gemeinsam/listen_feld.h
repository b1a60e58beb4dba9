#pragma once
// A list with a heading row whose column widths follow a width text ("*,*,60,…,15%", see
// `spalten_breiten`) whenever the list changes size. It shows any table model; until its owner
// gives it one, it shows its own small model with the design headings and rows. Rows can be
// many thousands: the view draws only what is visible.

#include <QTreeView>

class QStandardItemModel;

class listen_feld : public QTreeView {
    Q_OBJECT
public:
    explicit listen_feld(QWidget* parent = nullptr);

    // Headings, number of columns (at least the headings' count) and the width text.
    void setze_spalten(const QStringList& ueberschriften, int spalten, const QString& breiten);
    QString breiten_angabe() const { return m_breiten; }
    void setze_breiten_angabe(const QString& breiten);
    // The design model's rows (cells of a row in order).
    void setze_zeilen(const QList<QStringList>& zeilen);
    QStandardItemModel* entwurfs_modell() const { return m_entwurf; }

    Qt::Alignment spalten_ausrichtung(int spalte) const;
    void setze_spalten_ausrichtung(int spalte, Qt::Alignment ausrichtung);
    bool senkrechte_linien() const { return m_linien; }
    void setze_senkrechte_linien(bool an);

    void setModel(QAbstractItemModel* modell) override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void breiten_anwenden();

    QStandardItemModel* m_entwurf;
    QString m_breiten;
    QList<Qt::Alignment> m_ausrichtungen;
    bool m_linien = false;
};
