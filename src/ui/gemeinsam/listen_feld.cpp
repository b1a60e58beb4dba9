#include "ui/gemeinsam/listen_feld.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPaintEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>

listen_feld::listen_feld(QWidget* parent) : QTreeView(parent), m_entwurf(new QStandardItemModel(this))
{
    setHeader(new listen_kopf(this));
    setItemDelegate(new zellen_delegat(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    // The widths come from the width text and its rule alone: the heading's own minimum (its
    // font's widest character and margins) would widen narrow columns past the list's edge.
    header()->setMinimumSectionSize(0);
    QTreeView::setModel(m_entwurf);
    // Rows as high as their own texts are laid out anew at the columns' new widths.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (m_zeilen_nach_text)
            scheduleDelayedItemsLayout();
    });
}

void listen_feld::setze_spalten(const QStringList& ueberschriften, int spalten, const QString& breiten)
{
    m_entwurf->setColumnCount(std::max(spalten, int(ueberschriften.size())));
    m_entwurf->setHorizontalHeaderLabels(ueberschriften);
    m_breiten = breiten;
    m_breiten_gemessen = false;
    m_anteils = {};
    breiten_anwenden();
}

void listen_feld::setze_breiten_angabe(const QString& breiten, bool gemessen)
{
    m_breiten = breiten;
    m_breiten_gemessen = gemessen;
    m_anteils = {};
    breiten_anwenden();
}

void listen_feld::setze_anteils_breiten(const QString& anteile, const QList<int>& ganz, const QList<int>& gebend,
                                        const QList<int>& bis_auf_punkte)
{
    m_anteils = {anteile, ganz, gebend, bis_auf_punkte};
    breiten_anwenden();
}

void listen_feld::setze_zeilen(const QList<QStringList>& zeilen)
{
    m_entwurf->setRowCount(0);
    for (const QStringList& zeile : zeilen) {
        QList<QStandardItem*> zellen;
        for (const QString& text : zeile)
            zellen.append(new QStandardItem(text));
        m_entwurf->appendRow(zellen);
    }
}

Qt::Alignment listen_feld::spalten_ausrichtung(int spalte) const
{
    return m_ausrichtungen.value(spalte, Qt::AlignLeft);
}

void listen_feld::setze_spalten_ausrichtung(int spalte, Qt::Alignment ausrichtung)
{
    if (spalte < 0)
        return;
    while (m_ausrichtungen.size() <= spalte)
        m_ausrichtungen.append(Qt::AlignLeft);
    m_ausrichtungen[spalte] = ausrichtung;
    viewport()->update();
}

void listen_feld::setze_gitter(gitter_art art)
{
    m_gitter = art;
    viewport()->update();
}

bool listen_feld::sortierpfeil() const
{
    const auto* kopf = qobject_cast<const listen_kopf*>(header());
    return kopf && kopf->sortierpfeil();
}

void listen_feld::setze_sortierpfeil(bool an)
{
    if (auto* kopf = qobject_cast<listen_kopf*>(header()))
        kopf->setze_sortierpfeil(an);
}

void listen_feld::setze_kopf_umbruch(bool an)
{
    if (auto* kopf = qobject_cast<listen_kopf*>(header()))
        kopf->setze_umbruch(an);
    updateGeometries();
}

int listen_feld::ganz_bedarf(int spalte, bool mit_zeilen) const
{
    int bedarf = 0;
    if (!header()->isHidden()) {
        const auto* kopf = qobject_cast<const listen_kopf*>(header());
        bedarf = kopf ? kopf->text_bedarf(spalte) : header()->sectionSizeHint(spalte);
    }
    if (!mit_zeilen || !model())
        return bedarf;
    // The painter keeps the text clear of both edges and shortens a text as wide as that room;
    // the grid line takes one more pixel.
    const QFontMetrics mass = fontMetrics();
    const int rand = 2 * zellen_delegat::text_rand(this) + 2;
    for (int z = 0; z < model()->rowCount(); ++z)
        bedarf = std::max(bedarf, mass.horizontalAdvance(model()->index(z, spalte).data().toString()) + rand);
    return bedarf;
}

void listen_feld::setze_fuellung(const QColor& farbe)
{
    m_fuellung = farbe;
    viewport()->update();
}

void listen_feld::setze_waagrecht_rollbar(bool an)
{
    m_rollbar = an;
    setHorizontalScrollBarPolicy(an ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    breiten_anwenden();
}

QString listen_feld::mit_punkten(const QString& text, const QFontMetrics& mass, int breite)
{
    return mit_punkten(text, [&mass](const QString& t) { return mass.horizontalAdvance(t); }, breite);
}

QString listen_feld::mit_punkten(const QString& text, const text_mass& messen, int breite)
{
    const QString punkte = QStringLiteral("..");
    // The beginnings that may be kept: at least two characters shorter than the text.
    const qsizetype laengste = text.size() - 2;
    if (laengste <= 0)
        return punkte;
    // The longest beginning of at most `n` characters that does not end in the first half of a
    // surrogate pair.
    const auto ganz = [&text](qsizetype n) {
        while (n > 0 && text.at(n - 1).isHighSurrogate())
            --n;
        return n;
    };
    // No beginning at all is ".." alone, which is taken where nothing else fits.
    const auto passt = [&](qsizetype n) { return n == 0 || messen(text.left(n) + punkte) < breite; };

    // A beginning that fits and a longer one that does not, found from short beginnings up, so
    // that no beginning measured is much longer than the one that fits; then halved between them.
    // A beginning wider than a shorter one is taken for granted: the characters added never
    // take room away.
    qsizetype passend = 0;
    qsizetype zu_breit = 0;
    for (qsizetype n = std::min<qsizetype>(8, laengste);; n = std::min(2 * n, laengste)) {
        if (!passt(ganz(n))) {
            zu_breit = n;
            break;
        }
        passend = n;
        if (n == laengste)
            return text.left(ganz(n)) + punkte;
    }
    while (zu_breit - passend > 1) {
        const qsizetype mitte = passend + (zu_breit - passend) / 2;
        (passt(ganz(mitte)) ? passend : zu_breit) = mitte;
    }
    // Yet a letter of a joined script can be narrower inside a word than at its end: a few
    // beginnings above the limit may fit after all, and the longest that fits is the one.
    constexpr qsizetype k_nachschau = 4;
    for (qsizetype n = std::min(laengste, zu_breit + k_nachschau); n > zu_breit; --n)
        if (ganz(n) == n && passt(n))
            return text.left(n) + punkte;
    return text.left(ganz(passend)) + punkte;
}

bool listen_feld::mindestens_so_breit(const QString& text, const QFontMetrics& mass, int breite)
{
    // Beginnings four times longer each: a wide beginning settles it, the whole text is measured
    // only where all were narrower.
    for (qsizetype n = 256; n < text.size(); n *= 4) {
        qsizetype ende = n;
        if (text.at(ende - 1).isHighSurrogate())
            --ende;
        if (mass.horizontalAdvance(text.left(ende)) >= breite)
            return true;
    }
    return mass.horizontalAdvance(text) >= breite;
}

void listen_feld::paintEvent(QPaintEvent* ereignis)
{
    // The room below the last row (and right of the last column) has the rows' fill, not the
    // style's base colour.
    {
        QPainter maler(viewport());
        maler.fillRect(ereignis->rect(), m_fuellung.isValid() ? m_fuellung
                                                              : QColor::fromRgb(zentrale_variablen_festlegungen::my_fill_color.rgb()));
    }
    QTreeView::paintEvent(ereignis);
}

void listen_feld::drawBranches(QPainter* maler, const QRect& rect, const QModelIndex& index) const
{
    // A chosen row is blue from the list's left edge: the room of its tree indent as well, which
    // the style would fill in its own highlight.
    if (m_auswahl == auswahl_art::blau && selectionModel() && selectionModel()->isSelected(index))
        maler->fillRect(rect, QColor(0, 0, 255));
    QTreeView::drawBranches(maler, rect, index);
}

void listen_feld::setze_wachsende_zeilen(int grund_zeilen)
{
    m_grund_zeilen = std::max(0, grund_zeilen);
    scheduleDelayedItemsLayout();
}

void listen_feld::setze_zeilen_nach_text(bool an)
{
    m_zeilen_nach_text = an;
    setUniformRowHeights(!an);
    if (an)
        setWordWrap(true);
    scheduleDelayedItemsLayout();
}

int listen_feld::zellen_breite(const QModelIndex& index) const
{
    int breite = header()->sectionSize(index.column());
    if (ist_baum_spalte(index.column())) {
        int tiefe = 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ++tiefe;
        breite -= einzug(tiefe);
    }
    return std::max(0, breite);
}

bool listen_feld::ist_baum_spalte(int spalte) const { return spalte == header()->logicalIndex(treePosition()); }

int listen_feld::zeilen_hoehe() const
{
    if (!wachsende_zeilen())
        return 0;
    return std::max(m_grund_zeilen * fontMetrics().lineSpacing() + k_zeilen_rand, m_zeilen_hoehe);
}

int listen_feld::hoehe_fuer_zeilen(int zeilen) const
{
    int zeile = 0;
    if (model())
        for (int i = 0; i < std::min(model()->rowCount(), zeilen); ++i)
            zeile = std::max(zeile, sizeHintForRow(i));
    if (zeile <= 0) {
        // A row of one line of text as the cell painter sizes it.
        QStyleOptionViewItem opt;
        initViewItemOption(&opt);
        opt.features |= QStyleOptionViewItem::HasDisplay;
        opt.text = QStringLiteral("Mg");
        zeile = style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), this).height();
        if (m_gitter == gitter_art::beide)
            zeile += 1; // the line between the rows, where the painter gives it room of its own
    }
    const int kopf = header()->isHidden() ? 0 : header()->sizeHint().height();
    return kopf + zeile * std::max(0, zeilen) + 2 * frameWidth();
}

void listen_feld::braucht_zeilen_hoehe(int hoehe)
{
    if (!wachsende_zeilen() || hoehe <= zeilen_hoehe())
        return;
    m_zeilen_hoehe = hoehe;
    // Not inside the painting: the view lays out its rows on its next turn and paints again.
    scheduleDelayedItemsLayout();
}

void listen_feld::setze_auswahl_farbe(auswahl_art art)
{
    m_auswahl = art;
    viewport()->update();
}

QItemSelectionModel::SelectionFlags listen_feld::selectionCommand(const QModelIndex& index, const QEvent* ereignis) const
{
    const QItemSelectionModel::SelectionFlags befehl = QTreeView::selectionCommand(index, ereignis);
    return m_auswahl_erforderlich ? behalte_auswahl(selectionModel(), index, befehl) : befehl;
}

QItemSelectionModel::SelectionFlags listen_feld::behalte_auswahl(const QItemSelectionModel* auswahl, const QModelIndex& index,
                                                                 QItemSelectionModel::SelectionFlags befehl)
{
    if (!auswahl || !index.isValid() || !auswahl->isSelected(index))
        return befehl;
    // Deselecting (or toggling) the chosen row would leave none when it is the only one.
    const bool nimmt_weg = befehl.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle);
    if (nimmt_weg && auswahl->selectedRows().size() <= 1)
        return QItemSelectionModel::NoUpdate;
    return befehl;
}

void listen_feld::setze_kuerzung(int spalte, kuerzung regel)
{
    if (regel)
        m_kuerzungen.insert(spalte, std::move(regel));
    else
        m_kuerzungen.remove(spalte);
    viewport()->update();
}

const listen_feld::kuerzung* listen_feld::kuerzung_fuer(int spalte) const
{
    const auto it = m_kuerzungen.constFind(spalte);
    return it == m_kuerzungen.cend() ? nullptr : &it.value();
}

void listen_feld::setModel(QAbstractItemModel* modell)
{
    if (model() && model() != m_entwurf)
        disconnect(model(), &QAbstractItemModel::modelReset, this, &listen_feld::breiten_anwenden);
    if (model()) {
        disconnect(model(), &QAbstractItemModel::modelReset, this, &listen_feld::raum_vergessen);
        disconnect(model(), &QAbstractItemModel::rowsInserted, this, &listen_feld::raum_vergessen);
        disconnect(model(), &QAbstractItemModel::rowsRemoved, this, &listen_feld::raum_vergessen);
        disconnect(model(), &QAbstractItemModel::rowsInserted, this, &listen_feld::betraege_geaendert);
        disconnect(model(), &QAbstractItemModel::rowsRemoved, this, &listen_feld::betraege_geaendert);
        disconnect(model(), &QAbstractItemModel::dataChanged, this, &listen_feld::betrags_daten_geaendert);
    }
    QTreeView::setModel(modell ? modell : m_entwurf);
    // Rows that come or go bring or take the scroll bar for a reason: the room's history starts
    // anew, before the widths are laid out for them.
    raum_vergessen();
    connect(model(), &QAbstractItemModel::modelReset, this, &listen_feld::raum_vergessen, Qt::UniqueConnection);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &listen_feld::raum_vergessen, Qt::UniqueConnection);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &listen_feld::raum_vergessen, Qt::UniqueConnection);
    // A reset may bring other columns (a database table's): they take their widths again.
    if (model() != m_entwurf)
        connect(model(), &QAbstractItemModel::modelReset, this, &listen_feld::breiten_anwenden, Qt::UniqueConnection);
    // New or changed amounts may need more room.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &listen_feld::betraege_geaendert, Qt::UniqueConnection);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &listen_feld::betraege_geaendert, Qt::UniqueConnection);
    connect(model(), &QAbstractItemModel::dataChanged, this, &listen_feld::betrags_daten_geaendert, Qt::UniqueConnection);
    breiten_anwenden();
}

void listen_feld::resizeEvent(QResizeEvent* ereignis)
{
    QTreeView::resizeEvent(ereignis);
    breiten_anwenden();
}

bool listen_feld::viewportEvent(QEvent* ereignis)
{
    // The shares are of the room for the columns, which a vertical scroll bar coming or going
    // changes without the list changing size.
    if (ereignis->type() == QEvent::Resize && !m_anteils.anteile.isEmpty())
        breiten_anwenden();
    return QTreeView::viewportEvent(ereignis);
}

void listen_feld::setze_zeilen_muster(int spalte, const QString& muster, int tiefe)
{
    if (muster.isEmpty())
        m_zeilen_muster.remove(spalte);
    else
        m_zeilen_muster.insert(spalte, {muster, std::max(tiefe, 0)});
    breiten_anwenden();
}

void listen_feld::setze_betrags_spalte(int spalte, bool an)
{
    if (an)
        m_betrags_spalten.insert(spalte);
    else
        m_betrags_spalten.remove(spalte);
    breiten_anwenden();
}

void listen_feld::betraege_geaendert()
{
    if (!m_betrags_spalten.isEmpty() || !m_anteils.anteile.isEmpty())
        breiten_anwenden();
}

void listen_feld::betrags_daten_geaendert(const QModelIndex& oben_links, const QModelIndex& unten_rechts,
                                          const QList<int>& rollen)
{
    // Only a shown text of an amount column can change what its column needs.
    if (!rollen.isEmpty() && !rollen.contains(Qt::DisplayRole))
        return;
    if (!m_anteils.anteile.isEmpty()) {
        breiten_anwenden();
        return;
    }
    for (const int spalte : m_betrags_spalten)
        if (spalte >= oben_links.column() && spalte <= unten_rechts.column()) {
            breiten_anwenden();
            return;
        }
}

QHash<int, int> listen_feld::breiteste_betraege() const
{
    QHash<int, int> breiteste;
    if (m_betrags_spalten.isEmpty() || !model())
        return breiteste;
    const QAbstractItemModel* m = model();
    const QFontMetrics mass = fontMetrics();
    const std::function<void(const QModelIndex&)> messen = [&](const QModelIndex& eltern) {
        for (int z = 0; z < m->rowCount(eltern); ++z) {
            for (const int spalte : m_betrags_spalten) {
                const int breite = mass.horizontalAdvance(m->index(z, spalte, eltern).data().toString());
                breiteste[spalte] = std::max(breiteste.value(spalte), breite);
            }
            const QModelIndex erste = m->index(z, 0, eltern);
            if (m->hasChildren(erste))
                messen(erste);
        }
    };
    messen({});
    return breiteste;
}

int listen_feld::einzug(int tiefe) const
{
    // The tree steps each level in by its indentation, the top rows too where they have a
    // disclosure mark.
    return (tiefe + (rootIsDecorated() ? 1 : 0)) * indentation();
}

void listen_feld::raum_vergessen() { m_raum = {}; }

// Where the headings wrap, the columns' widths set the header's height, which sets whether the
// vertical scroll bar shows, which sets the viewport's width and so the widths again: a room whose
// widths brought the scroll bar and a room whose widths took it away again flipped for ever, the
// window thread doing nothing else. A room back at the one before it within a moment while the
// list kept its size and its rows is such a flip: the columns then keep the narrower room's
// widths, with which the scroll bar stays as it is, until the list's size or rows change or a
// while has passed.
int listen_feld::spalten_raum()
{
    // A flip comes back within the same round of events; a scroll bar that comes and goes with
    // rows starts the history anew (`raum_vergessen`). A held room is let go a while after,
    // where the viewport has another width: should it flip again, it is held again at once.
    constexpr qint64 k_flip_ms = 250;
    constexpr qint64 k_halten_ms = 1000;
    const int jetzt = viewport()->width();
    raum_verlauf& r = m_raum;
    const bool neu = size() != r.bei || !r.seit.isValid()
                     || r.seit.elapsed() > (r.fest > 0 ? k_halten_ms : k_flip_ms);
    if (r.fest > 0 && !neu)
        return std::min(jetzt, r.fest);
    if (neu && (r.fest < 0 || jetzt != r.fest)) {
        r.bei = size();
        r.vorher = -1;
        r.zuletzt = jetzt;
        r.fest = -1;
        r.seit.start();
        return jetzt;
    }
    if (r.fest > 0)
        return std::min(jetzt, r.fest);
    if (jetzt != r.zuletzt) {
        if (jetzt == r.vorher) {
            r.fest = std::min(jetzt, r.zuletzt);
            r.seit.start();
            return r.fest;
        }
        r.vorher = r.zuletzt;
        r.zuletzt = jetzt;
        r.seit.start();
    }
    return jetzt;
}

void listen_feld::breiten_anwenden()
{
    if (!model())
        return;
    const int spalten = model()->columnCount();
    if (!m_anteils.anteile.isEmpty()) {
        QList<int> bedarf;
        const int rand = 2 * zellen_delegat::text_rand(this) + 2;
        QHash<int, int> muster_bedarf;
        for (int i = 0; i < spalten; ++i) {
            int b = m_anteils.bis_auf_punkte.contains(i) ? fontMetrics().horizontalAdvance(QStringLiteral("..")) + rand
                                                         : ganz_bedarf(i, m_anteils.ganz.contains(i));
            // A column that gives way keeps room for the texts its pattern stands for.
            if (const auto muster = m_zeilen_muster.constFind(i); muster != m_zeilen_muster.cend()) {
                b = std::max(b, fontMetrics().horizontalAdvance(muster->text) + rand);
                muster_bedarf.insert(i, b);
            }
            bedarf.append(b);
        }
        QList<int> breiten = anteils_breiten(m_anteils.anteile, spalten, spalten_raum(), bedarf, m_anteils.gebend);
        // Where a column's share leaves it less than its need (a column that gives way, what its
        // pattern stands for; one that gives way down to "..", its heading), it takes that room
        // from what the others have above their own need: first from those that do not give way,
        // then from those that do, in their order.
        QList<int> geber;
        for (int i = 0; i < spalten; ++i)
            if (!m_anteils.gebend.contains(i))
                geber.append(i);
        geber += m_anteils.gebend;
        const auto auffuellen = [&](int spalte, int ziel) {
            for (const int g : std::as_const(geber)) {
                const int fehlt = ziel - breiten.value(spalte);
                if (fehlt <= 0)
                    return;
                if (g == spalte || g < 0 || g >= spalten)
                    continue;
                if (const int nimm = std::min(fehlt, breiten[g] - bedarf.value(g)); nimm > 0) {
                    breiten[g] -= nimm;
                    breiten[spalte] += nimm;
                }
            }
        };
        for (auto it = muster_bedarf.cbegin(); it != muster_bedarf.cend(); ++it)
            auffuellen(it.key(), it.value());
        for (const int i : std::as_const(m_anteils.bis_auf_punkte))
            if (i >= 0 && i < spalten) {
                const int kopf = ganz_bedarf(i, false);
                const int vorher = bedarf.value(i);
                bedarf[i] = breiten.value(i);
                auffuellen(i, kopf);
                bedarf[i] = vorher;
            }
        m_breiten = als_breiten_angabe(breiten);
        m_breiten_gemessen = true;
        for (int i = 0; i < spalten; ++i)
            header()->resizeSection(i, breiten.value(i));
        if (const auto* kopf = qobject_cast<const listen_kopf*>(header()); kopf && kopf->umbruch())
            updateGeometries();
        return;
    }
    // What each heading needs, so that a fixed column is never narrower than its heading.
    QList<int> mindestens(spalten, 0);
    for (int i = 0; i < spalten; ++i)
        if (!header()->isHidden() && !model()->headerData(i, Qt::Horizontal).toString().isEmpty())
            mindestens[i] = header()->sectionSizeHint(i);
    if (m_rollbar) {
        // Each column as wide as its heading and the texts of the rows in view need; the
        // scroll bar reaches the rest.
        for (int i = 0; i < spalten; ++i)
            header()->resizeSection(i, std::max(mindestens[i], sizeHintForColumn(i)) + 2 * k_zeilen_rand);
        return;
    }
    QList<int> zeilen_bedarf(spalten, 0);
    // The cell painter keeps its text clear of the edges and shortens a text as wide as that
    // room; a grid line takes one more pixel.
    const int rand = zellen_delegat::text_rand(this);
    for (auto it = m_zeilen_muster.cbegin(); it != m_zeilen_muster.cend(); ++it) {
        if (it.key() < 0 || it.key() >= spalten)
            continue;
        const int eingerueckt = ist_baum_spalte(it.key()) ? einzug(it->tiefe) : 0;
        zeilen_bedarf[it.key()] = eingerueckt + fontMetrics().horizontalAdvance(it->text) + 2 * rand + 2;
    }
    QList<int> vorrang(spalten, 0);
    const QHash<int, int> betraege = breiteste_betraege();
    for (auto it = betraege.cbegin(); it != betraege.cend(); ++it)
        if (it.key() >= 0 && it.key() < spalten && it.value() > 0)
            vorrang[it.key()] = it.value() + 2 * rand + 2;
    const bool rollt = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const QString angabe = m_breiten_gemessen ? m_breiten : skalierte_breiten_angabe(m_breiten);
    const QList<int> breiten = spalten_breiten(angabe, spalten, spalten_raum(), mindestens, zeilen_bedarf, rollt, vorrang);
    for (int i = 0; i < spalten; ++i)
        header()->resizeSection(i, breiten.value(i));
    // Wrapped headings need as many lines as their new widths give them.
    if (const auto* kopf = qobject_cast<const listen_kopf*>(header()); kopf && kopf->umbruch())
        updateGeometries();
}
