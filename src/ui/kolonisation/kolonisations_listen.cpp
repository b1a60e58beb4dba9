/*
 * Fills, reads and reorders the rows of a `listen_feld` through its own item model, and supplies
 * small text and font helpers. A row's tag sits in its first cell under `k_tag_rolle`: `zeile`
 * writes it and `tag_von` reads it back, so a tag moves along when `ordne_zeilen` moves the items.
 */
#include "ui/kolonisation/kolonisations_listen.h"

#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/schrift.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QWidget>

namespace kolonisations_listen {

QString tx(qint64 index, const char16_t* vorgabe) { return Textdaten::wtxt_oder(index, QString::fromUtf16(vorgabe)); }

QStandardItemModel* modell(listen_feld* l) { return l ? l->entwurfs_modell() : nullptr; }

void leere(listen_feld* l)
{
    if (auto* m = modell(l))
        m->removeRows(0, m->rowCount());
}

QStandardItem* zeile(listen_feld* l, const QStringList& zellen, const QVariant& tag)
{
    QList<QStandardItem*> items;
    for (const QString& z : zellen) {
        auto* i = new QStandardItem(z);
        i->setEditable(false);
        items.append(i);
    }
    if (!items.isEmpty() && tag.isValid())
        items.first()->setData(tag, k_tag_rolle);
    // The model takes ownership of the cells. There is no null check here, so `l` must be a list
    // that has a model.
    modell(l)->appendRow(items);
    return items.isEmpty() ? nullptr : items.first();
}

QString tag_von(listen_feld* l, int row)
{
    QStandardItemModel* m = modell(l);
    if (row < 0 || row >= m->rowCount() || !m->item(row))
        return {};
    return m->item(row)->data(k_tag_rolle).toString();
}

// `folge` must name each old row exactly once; only its length is checked. With {2, 0, 1}, old row
// 2 comes first, then 0, then 1.
void ordne_zeilen(listen_feld* l, const QList<int>& folge)
{
    QStandardItemModel* m = modell(l);
    if (!m || folge.size() != m->rowCount())
        return;
    QItemSelectionModel* auswahl = l->selectionModel();
    // Selection and current row are noted as old row numbers first, because taking the rows out
    // invalidates their indexes.
    QSet<int> gewaehlt;
    for (const QModelIndex& i : auswahl->selectedRows())
        gewaehlt.insert(i.row());
    const int aktuell = l->currentIndex().row();
    const QSignalBlocker sperre(auswahl);
    QList<QList<QStandardItem*>> alt;
    while (m->rowCount() > 0)
        alt.append(m->takeRow(0));
    QItemSelection neu;
    int neu_aktuell = -1;
    for (int platz = 0; platz < folge.size(); ++platz) {
        const int r = folge.at(platz);
        m->appendRow(alt.at(r));
        if (gewaehlt.contains(r))
            neu.select(m->index(platz, 0), m->index(platz, m->columnCount() - 1));
        if (r == aktuell)
            neu_aktuell = platz;
    }
    if (neu_aktuell >= 0)
        auswahl->setCurrentIndex(m->index(neu_aktuell, 0), QItemSelectionModel::NoUpdate);
    auswahl->select(neu, QItemSelectionModel::ClearAndSelect);
    // The blocked signals would also have told the view to repaint, so that is requested here.
    l->viewport()->update();
}

void setze_schrift(QWidget* w) { schrift_groesse_setzen(w, massstab::einstellungs_punkte()); }

QString mit_strich(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("n.a.");
    QString t = text;
    if (const qsizetype strich = t.indexOf(u'_'); strich >= 0)
        t[strich] = u'-';
    return t;
}

}
