#pragma once
// A list with a heading row whose column widths follow a width text ("*,*,60,…,15%", see
// `spalten_breiten`) whenever the list changes size. It shows any table model; until its owner
// gives it one, it shows its own small model with the design headings and rows. Rows can be
// many thousands: the view draws only what is visible.

#include <QHash>
#include <QTreeView>

#include <functional>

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

    // Rows at least `grund_zeilen` text lines high that grow, all alike, to the height the
    // tallest wrapped cell text drawn so far needs, so that no text is cut; they never shrink
    // while the list exists. 0 (the default): rows as high as the first row's content.
    void setze_wachsende_zeilen(int grund_zeilen);
    bool wachsende_zeilen() const { return m_grund_zeilen > 0; }
    // The rows' height while they grow (0 otherwise).
    int zeilen_hoehe() const;
    // Room above and below a cell's lines.
    static constexpr int k_zeilen_rand = 4;
    // The cell painter reports the height a drawn cell's text needs; a greater one lays the
    // rows out anew, once, after the painting.
    void braucht_zeilen_hoehe(int hoehe);
    // False: a selected row is drawn like every other row (no highlight, no focus frame).
    bool auswahl_sichtbar() const { return m_auswahl_sichtbar; }
    void setze_auswahl_sichtbar(bool an);
    // True: once a row is chosen the user can choose another but not take the choice away
    // (a Ctrl+click or Ctrl+Space on the only chosen row changes nothing). Code still can.
    bool auswahl_erforderlich() const { return m_auswahl_erforderlich; }
    void setze_auswahl_erforderlich(bool an) { m_auswahl_erforderlich = an; }

    // A column whose too wide texts the owner shortens by its own rule instead of an ellipsis:
    // the rule gets the text, its width and the width the cell has for it, in pixels, and is
    // asked only when the text does not fit.
    using kuerzung = std::function<QString(const QString& text, int text_breite, int zell_breite)>;
    void setze_kuerzung(int spalte, kuerzung regel);
    const kuerzung* kuerzung_fuer(int spalte) const;

    void setModel(QAbstractItemModel* modell) override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis = nullptr) const override;

private:
    void breiten_anwenden();

    QStandardItemModel* m_entwurf;
    QString m_breiten;
    QList<Qt::Alignment> m_ausrichtungen;
    bool m_linien = false;
    int m_grund_zeilen = 0;
    int m_zeilen_hoehe = 0; // the tallest need reported so far
    bool m_auswahl_sichtbar = true;
    bool m_auswahl_erforderlich = false;
    QHash<int, kuerzung> m_kuerzungen;
};
