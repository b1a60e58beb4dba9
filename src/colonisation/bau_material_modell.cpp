/*
 * Holds the rows of the materials table for Qt's views: the good, the amount needed, the ship's
 * cargo and the flights. setze replaces the rows and sorts them by the column last chosen;
 * setze_ladung and markiere then write cargo and market stock into the rows present, so they
 * belong after it. Hand edits come in through setData, and editier_zeilen hands the rows out in
 * the form waren_nach_uebernahme takes. Amounts are kept as text and turned into numbers only for
 * sorting.
 */
#include "colonisation/bau_material_modell.h"

#include "core/basiczusatzfunktionen.h"

#include <QSet>

#include <algorithm>

namespace bzf = Basiczusatzfunktionen;

bau_material_modell::bau_material_modell(QObject* eltern) : QAbstractTableModel(eltern) {}

// A valid parent is a cell, and cells of a table have no children, so both counts must be 0 there.
int bau_material_modell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(m_zeilen.size()); }

int bau_material_modell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : 4; }

QVariant bau_material_modell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const bau_material_zeile& z = m_zeilen.at(index.row());
    if (rolle == Qt::DisplayRole || rolle == Qt::EditRole) {
        switch (index.column()) {
        case 0:
            return z.markt > 0 ? z.text + QStringLiteral(" (") + QString::number(z.markt) + u')' : z.text;
        case 1:
            return z.menge;
        case 2:
            return z.ladung;
        case 3:
            return z.fluege;
        default:
            return {};
        }
    }
    // The key is available from each column, so callers need not take it from the display text,
    // which may carry the stock in brackets.
    if (rolle == Qt::UserRole)
        return z.schluessel;
    if (rolle == fett_rolle)
        return index.column() == 0 && z.markt > 0;
    return {};
}

QVariant bau_material_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    switch (abschnitt) {
    case 0:
        return QStringLiteral("Material");
    case 1:
        return QStringLiteral("ben\u00f6tigt");
    case 2:
        return QStringLiteral("Ldg.");
    case 3:
        return QStringLiteral("Flg.");
    default:
        return {};
    }
}

Qt::ItemFlags bau_material_modell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editierbar && index.column() == 1)
        f |= Qt::ItemIsEditable;
    return f;
}

bool bau_material_modell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    // Repeats the condition from flags, because code can call setData directly without going
    // through an editor.
    if (rolle != Qt::EditRole || !m_editierbar || !index.isValid() || index.column() != 1 || index.row() >= m_zeilen.size())
        return false;
    // Only digits are typed; anything else that reaches the cell (a paste) keeps its digits.
    QString text = wert.toString();
    // "1.250 t" becomes "1250" and "-5" becomes "5". Text without digits leaves an empty amount,
    // which drops the good on apply.
    text.removeIf([](QChar c) { return !c.isDigit(); });
    // Compared after cleaning, so input that changes nothing sends no signals.
    if (text == m_zeilen.at(index.row()).menge)
        return false;
    m_zeilen[index.row()].menge = text;
    emit dataChanged(index, index);
    // Sent after the new amount is stored. The row is not re-sorted here, so the number still
    // fits; nachsortieren does that separately.
    emit menge_bearbeitet(index.row());
    return true;
}

void bau_material_modell::sort(int spalte, Qt::SortOrder reihenfolge)
{
    // Remembered beyond this call, since setze and nachsortieren sort by it again.
    m_spalte = spalte;
    m_reihenfolge = reihenfolge;
    emit layoutAboutToBeChanged();
    sortiere();
    emit layoutChanged();
}

void bau_material_modell::nachsortieren()
{
    if (m_spalte >= 0)
        sort(m_spalte, m_reihenfolge);
}

void bau_material_modell::sortiere()
{
    if (m_spalte < 0 || m_spalte > 3)
        return;
    const int spalte = m_spalte;
    // Compares as numbers, since as text "100" would come before "20". An empty cargo cell or the
    // flights text " ? " counts as 0.
    const auto wert = [spalte](const bau_material_zeile& z) {
        return bzf::mystringtoint64(spalte == 1 ? z.menge : spalte == 2 ? z.ladung : z.fluege);
    };
    // Strict orders: equal names or numbers compare as neither less nor greater.
    const auto kleiner = [&](const bau_material_zeile& a, const bau_material_zeile& b) {
        if (spalte == 0)
            return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
        return wert(a) < wert(b);
    };
    // Descending swaps the arguments instead of negating the result: "not less" would be true for
    // equal rows and break the strict order std::stable_sort requires. Rows with equal values keep
    // their relative order both ways.
    if (m_reihenfolge == Qt::DescendingOrder)
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [&](const auto& a, const auto& b) { return kleiner(b, a); });
    else
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), kleiner);
}

void bau_material_modell::setze(const QList<bau_material_zeile>& zeilen)
{
    beginResetModel();
    m_zeilen = zeilen;
    // Inside the reset the order may change without layout signals of its own.
    sortiere();
    endResetModel();
}

void bau_material_modell::anhaengen(const bau_material_zeile& zeile)
{
    // The new row stays at the end, whatever the sorting, until the next sort.
    beginInsertRows({}, int(m_zeilen.size()), int(m_zeilen.size()));
    m_zeilen.append(zeile);
    endInsertRows();
}

void bau_material_modell::entferne(int zeile)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    beginRemoveRows({}, zeile, zeile);
    m_zeilen.removeAt(zeile);
    endRemoveRows();
}

void bau_material_modell::setze_editierbar(bool an)
{
    if (m_editierbar == an)
        return;
    m_editierbar = an;
    // Qt has no signal for changed flags; reporting the amount column makes views ask again. An
    // empty table has no valid index to report.
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 1), index(int(m_zeilen.size()) - 1, 1));
}

void bau_material_modell::setze_ladung(const QHash<QString, Kolonisation::ladungs_stapel>& ladung, qint64& gefunden,
                                       qint64& tonnen)
{
    // Both results start afresh. Rows steel, steel, copper with 400 t steel and 20 t copper aboard
    // give 2 goods and 420 t; the second steel row stays blank.
    gefunden = 0;
    tonnen = 0;
    QSet<QString> gezaehlt;
    for (bau_material_zeile& z : m_zeilen) {
        const Kolonisation::ladungs_stapel* s = Kolonisation::stapel_von(ladung, z.schluessel);
        // A good listed twice shows its cargo once, in its first row.
        const QString name = z.schluessel.toLower();
        if (!s || gezaehlt.contains(name)) {
            // Clears the count of an earlier call, so a good since unloaded does not keep it.
            z.ladung.clear();
            continue;
        }
        gezaehlt.insert(name);
        z.ladung = QString::number(s->summe);
        ++gefunden;
        tonnen = bzf::summe_begrenzt(tonnen, s->summe);
    }
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 2), index(int(m_zeilen.size()) - 1, 2));
}

void bau_material_modell::markiere(const std::function<qint64(const QString&)>& bestand)
{
    for (bau_material_zeile& z : m_zeilen) {
        // An empty function removes the marks from the rows; calling it would throw.
        const qint64 b = bestand ? bestand(z.schluessel) : 0;
        z.markt = b > 0 ? b : 0;
    }
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_zeilen.size()) - 1, 0));
}

QList<Kolonisation::editier_zeile> bau_material_modell::editier_zeilen() const
{
    QList<Kolonisation::editier_zeile> z;
    // The rows go out in their current sort order, which therefore becomes the order of the goods
    // on apply.
    for (const bau_material_zeile& r : m_zeilen)
        z.append({r.schluessel, r.menge});
    return z;
}
