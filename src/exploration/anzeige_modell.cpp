/*
 * Serves rows of cells to a table view, deriving colours from each row's tag and sort values from
 * the cell text. Rows arrive as a whole through a model reset and are afterwards only reordered by
 * `sort`. Display and sorting read the same cell text, so a number column is parsed again for each
 * comparison. The colours depend on the shared scheme values and the colour setting at the moment
 * a view asks.
 */
#include "exploration/anzeige_modell.h"

#include "core/listen_rollen.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <algorithm>
#include <cmath>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr quint32 k_schwarz = 0xff000000u;
constexpr quint32 k_weiss = 0xffffffffu;
constexpr quint32 k_gruen = 0xff00ff00u;
constexpr quint32 k_gelb = 0xffffff00u;
constexpr quint32 k_rot = 0xffff0000u;

// The number at the start of `text` ("." as decimal sign), 0 when it begins with none.
double fuehrende_zahl(QStringView text)
{
    // Scans sign, digits and at most one point, then stops: "-12.5 LS" gives -12.5 and "1.2.3"
    // gives 1.2. A sign or point without a digit gives 0.
    qsizetype n = 0;
    if (n < text.size() && (text[n] == u'-' || text[n] == u'+'))
        ++n;
    bool punkt = false;
    bool ziffer = false;
    for (; n < text.size(); ++n) {
        if (text[n].isDigit())
            ziffer = true;
        else if (text[n] == u'.' && !punkt)
            punkt = true;
        else
            break;
    }
    return ziffer ? text.left(n).toDouble() : 0.0;
}

// The letter after the first "#" of a tag.
QChar nach_raute(const QString& tag)
{
    // The null character returned for a missing "#", or for one at the end, matches no colour case
    // and so ends in the default.
    const qsizetype i = tag.indexOf(u'#');
    return i >= 0 && i + 1 < tag.size() ? tag.at(i + 1).toLower() : QChar();
}

// The state letter: the last character of the tag's first TAB field.
QChar zustand(const QString& tag)
{
    const QString feld = tag.section(u'\t', 0, 0);
    return feld.isEmpty() ? QChar() : feld.back().toLower();
}

}

anzeige_modell::anzeige_modell(const QStringList& ueberschriften, QList<sortier_art> sortierung, farb_art farben,
                               int farb_spalte, QObject* eltern)
    : QAbstractTableModel(eltern)
    , m_ueberschriften(ueberschriften)
    , m_sortierung(std::move(sortierung))
    , m_farben(farben)
    , m_farb_spalte(farb_spalte)
{
}

void anzeige_modell::setze_zeilen(const QList<erkundungs_anzeige::anzeige_zeile>& zeilen)
{
    // The reset invalidates all indexes views hold. The new rows stay in the order given; an
    // earlier sort is not applied to them.
    beginResetModel();
    m_zeilen = zeilen;
    endResetModel();
}

std::optional<quint32> anzeige_modell::textfarbe(const QString& tag, int spalte) const
{
    // Side windows fill their cells black, so text without a colour of its own must be white
    // there. Elsewhere no value is returned and the view picks its default.
    const std::optional<quint32> normal = seitenfenster() ? std::optional<quint32>(k_weiss) : std::nullopt;
    // A negative `m_farb_spalte` lets the tag colour every column.
    if (m_farb_spalte >= 0 && spalte != m_farb_spalte)
        return normal;
    switch (m_farben) {
    case farb_art::keine: return normal;
    case farb_art::zustand:
        if (!zvf::flag_sys_daten_in_farbe)
            return normal;
        switch (zustand(tag).unicode()) {
        case u'g': return zvf::farbe_gruen.rgb();
        case u'y': return zvf::farbe_gelb.rgb();
        case u'b': return zvf::farbe_blau.rgb();
        default: return normal;
        }
    case farb_art::bio_fortschritt:
        if (!zvf::flag_sys_daten_in_farbe)
            return normal;
        // Both progress kinds share the letters below; only the tab's kind depends on the colour
        // setting checked above.
        [[fallthrough]];
    case farb_art::fenster_fortschritt:
        switch (nach_raute(tag).unicode()) {
        case u'g': return k_gruen;
        case u'y': return k_gelb;
        case u'b': return zvf::Hell_blau.rgb();
        case u'r': return k_rot;
        default: return normal;
        }
    case farb_art::scan_zustand:
        if (tag == u"1")
            return zvf::farbe_gelb.rgb();
        if (tag == u"2")
            return zvf::farbe_blau.rgb();
        if (tag == u"3")
            return zvf::farbe_orange.rgb();
        if (tag == u"4")
            return zvf::farbe_gruen.rgb();
        return normal;
    case farb_art::fenster_zustand:
        // The whole tag is the letter here.
        if (tag.compare(u"g", Qt::CaseInsensitive) == 0)
            return k_gruen;
        if (tag.compare(u"y", Qt::CaseInsensitive) == 0)
            return k_gelb;
        if (tag.compare(u"b", Qt::CaseInsensitive) == 0)
            return zvf::Hell_blau.rgb();
        return normal;
    case farb_art::fenster_scan:
        if (tag == u"1")
            return k_gelb;
        if (tag == u"2")
            return zvf::Hell_blau.rgb();
        if (tag == u"3")
            return zvf::farbe_orange.rgb();
        if (tag == u"4")
            return k_gruen;
        return normal;
    }
    return normal;
}

QVariant anzeige_modell::sortierwert(const QString& text, int spalte) const
{
    // A column without an entry in `m_sortierung` sorts as text.
    switch (m_sortierung.value(spalte, sortier_art::text)) {
    case sortier_art::text: return text;
    case sortier_art::zahl: {
        bool ok = false;
        // The locale must accept the entire cell. A cell with a unit such as "850 K" fails here
        // and falls back to its leading number, 850.
        const double d = m_sprache.toDouble(text.trimmed(), &ok);
        return ok ? d : fuehrende_zahl(text.trimmed());
    }
    // Cuts toward zero: "12.7 LS" sorts as 12, "-3.9" as -3.
    case sortier_art::ganzzahl_vorn: return std::trunc(fuehrende_zahl(text.section(u' ', 0, 0).trimmed()));
    }
    return text;
}

int anzeige_modell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : int(m_zeilen.size()); }

int anzeige_modell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : int(m_ueberschriften.size());
}

QVariant anzeige_modell::data(const QModelIndex& index, int rolle) const
{
    // Rejects invalid, foreign and out-of-range indexes, which `at` below relies on. The column
    // may still exceed the cells of a short row; `value` then gives an empty text.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& z = m_zeilen.at(index.row());
    const QString text = z.zellen.value(index.column());
    switch (rolle) {
    case Qt::DisplayRole: return text;
    case Qt::ToolTipRole: return z.tooltip.isEmpty() ? QVariant() : QVariant(z.tooltip);
    case listen_rollen::k_textfarbe: {
        const auto farbe = textfarbe(z.tag, index.column());
        return farbe ? QVariant(*farbe) : QVariant();
    }
    case listen_rollen::k_fuellfarbe: return seitenfenster() ? QVariant(k_schwarz) : QVariant();
    case listen_rollen::k_sortierwert: return sortierwert(text, index.column());
    default: return {};
    }
}

QVariant anzeige_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    return m_ueberschriften.value(abschnitt);
}

void anzeige_modell::sort(int spalte, Qt::SortOrder reihenfolge)
{
    // Views may pass -1 for "no sort column"; the rows then keep their present order.
    if (spalte < 0 || spalte >= columnCount())
        return;
    const sortier_art art = m_sortierung.value(spalte, sortier_art::text);
    const auto wert = [&](const erkundungs_anzeige::anzeige_zeile& z) { return sortierwert(z.zellen.value(spalte), spalte); };
    // A strict order: equal values are never "less" either way, and the stable sort keeps
    // their order.
    const auto kleiner = [&](const auto& a, const auto& b) {
        if (art == sortier_art::text)
            return wert(a).toString().compare(wert(b).toString(), Qt::CaseInsensitive) < 0;
        return wert(a).toDouble() < wert(b).toDouble();
    };
    // Must come before the persistent indexes are read and the rows move, since views save their
    // selection and current cell as persistent indexes in response.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList alt = persistentIndexList();
    QList<qsizetype> reihe(m_zeilen.size());
    for (qsizetype i = 0; i < reihe.size(); ++i)
        reihe[i] = i;
    std::stable_sort(reihe.begin(), reihe.end(), [&](qsizetype a, qsizetype b) {
        // Descending swaps the operands instead of reversing the result, so equal rows keep their
        // order in both directions.
        return reihenfolge == Qt::AscendingOrder ? kleiner(m_zeilen.at(a), m_zeilen.at(b))
                                                  : kleiner(m_zeilen.at(b), m_zeilen.at(a));
    });
    QList<erkundungs_anzeige::anzeige_zeile> neu;
    // The inverse of `reihe`: that maps new place to old row, this maps old row to new place. Rows
    // c, a, b sorted ascending give `reihe` 1, 2, 0 and `neue_stelle` 2, 0, 1.
    QList<int> neue_stelle(m_zeilen.size());
    neu.reserve(m_zeilen.size());
    for (qsizetype i = 0; i < reihe.size(); ++i) {
        neu.append(m_zeilen.at(reihe.at(i)));
        neue_stelle[reihe.at(i)] = int(i);
    }
    m_zeilen = std::move(neu);
    QModelIndexList neue;
    // `neue` must match `alt` entry by entry, as `changePersistentIndexList` pairs them by
    // position.
    for (const QModelIndex& i : alt)
        neue.append(index(neue_stelle.value(i.row()), i.column()));
    changePersistentIndexList(alt, neue);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
