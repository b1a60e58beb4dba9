#include "ui/handel/fc_ladungs_editor_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/app/medien.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QLabel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QResizeEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <optional>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The amount cell's editor: digits are typed, Return, Tab, the arrows and their shifted forms
// move the editing to the next or previous row, every other key is swallowed. The cell is
// painted as the list's other cells are. The first typed change is told at once, before the
// cell is committed. The open cell is known, so that a refill can take it out of the way before
// the rows are replaced (an editor left over a replaced row belongs to no row any more) and
// open it again afterwards.
class mengen_delegat : public zellen_delegat {
public:
    // What an open amount cell holds.
    struct offene_zelle {
        QString kennung;
        QString text;
        int cursor = 0;
        int auswahl_start = -1;
        int auswahl_laenge = 0;
        bool getippt = false; // the user changed the text since the cell opened
    };

    mengen_delegat(QTableView* liste, std::function<void(int)> getippt)
        : zellen_delegat(liste)
        , m_liste(liste)
        , m_getippt(std::move(getippt))
    {
    }

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* feld = new QLineEdit(eltern);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld->installEventFilter(const_cast<mengen_delegat*>(this));
        const int spalte = index.column();
        connect(feld, &QLineEdit::textEdited, this, [this, spalte] {
            if (m_getippt)
                m_getippt(spalte);
        });
        m_feld = feld;
        m_index = index;
        return feld;
    }

    // The open amount cell, if one is open.
    std::optional<offene_zelle> offen() const
    {
        QLineEdit* feld = offenes_feld();
        if (!feld)
            return std::nullopt;
        offene_zelle z;
        z.kennung = m_index.sibling(m_index.row(), 0).data(Qt::UserRole).toString();
        z.text = feld->text();
        z.cursor = feld->cursorPosition();
        if (feld->hasSelectedText()) {
            z.auswahl_start = feld->selectionStart();
            z.auswahl_laenge = feld->selectionLength();
        }
        z.getippt = feld->isModified();
        return z;
    }

    // Closes the open cell; with `uebernehmen` its text goes into its row first.
    void schliesse(bool uebernehmen)
    {
        QLineEdit* feld = offenes_feld();
        if (!feld)
            return;
        m_feld = nullptr;
        if (uebernehmen)
            emit commitData(feld);
        emit closeEditor(feld, QAbstractItemDelegate::NoHint);
    }

    // Opens the amount cell of the commodity again, with the text, cursor and marked part as
    // they were when the user had typed; an untouched cell shows its row's amount.
    void oeffne(const offene_zelle& z)
    {
        const QAbstractItemModel* modell = m_liste->model();
        for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
            if (modell->index(zeile, 0).data(Qt::UserRole).toString() != z.kennung)
                continue;
            const QModelIndex index = modell->index(zeile, 1);
            m_liste->setCurrentIndex(index);
            m_liste->edit(index);
            QLineEdit* feld = offenes_feld();
            if (!feld || !z.getippt)
                return;
            feld->setText(z.text);
            feld->setModified(true);
            if (z.auswahl_start >= 0)
                feld->setSelection(z.auswahl_start, z.auswahl_laenge);
            else
                feld->setCursorPosition(z.cursor);
            return;
        }
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return zellen_delegat::eventFilter(objekt, ereignis);
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QModelIndex aktuell = m_liste->currentIndex();
        bool verbraucht = false;
        const qint64 ziel = fc_ladungs_editor::tasten_schritt(taste->key(), taste->modifiers(), aktuell.row(),
                                                              m_liste->model()->rowCount() - 1, verbraucht);
        if (ziel >= 0) {
            auto* feld = static_cast<QWidget*>(objekt);
            emit const_cast<mengen_delegat*>(this)->commitData(feld);
            emit const_cast<mengen_delegat*>(this)->closeEditor(feld, QAbstractItemDelegate::NoHint);
            const QModelIndex naechste = m_liste->model()->index(int(ziel), 1);
            m_liste->setCurrentIndex(naechste);
            m_liste->edit(naechste);
            return true;
        }
        if (verbraucht)
            return true;
        return zellen_delegat::eventFilter(objekt, ereignis);
    }

private:
    // The editor the view holds for the cell last opened; none once the view let it go.
    QLineEdit* offenes_feld() const
    {
        if (!m_feld || !m_index.isValid() || m_liste->indexWidget(m_index) != m_feld)
            return nullptr;
        return m_feld;
    }

    QTableView* m_liste;
    std::function<void(int)> m_getippt;
    mutable QPointer<QLineEdit> m_feld;
    mutable QPersistentModelIndex m_index;
};

// A table whose chosen row the user may replace but not take away, where it is asked for, and
// whose columns follow a width text as the program's other lists do.
class tabellen_liste : public QTableView {
public:
    using QTableView::QTableView;
    bool auswahl_pflicht = false;

    void setze_breiten(const QString& angabe)
    {
        m_breiten = angabe;
        // The rule alone sets the widths: the heading's own minimum would widen a column past
        // the list's edge.
        horizontalHeader()->setMinimumSectionSize(0);
        horizontalHeader()->setStretchLastSection(false);
        // A reset of the rows gives the heading its default widths again.
        if (model())
            connect(model(), &QAbstractItemModel::modelReset, this, [this] { breiten_anwenden(); });
        breiten_anwenden();
    }

protected:
    // Also when the viewport alone changes, as when the vertical scroll bar comes or goes.
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QTableView::resizeEvent(ereignis);
        breiten_anwenden();
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* ereignis) const override
    {
        const QItemSelectionModel::SelectionFlags befehl = QTableView::selectionCommand(index, ereignis);
        return auswahl_pflicht ? listen_feld::behalte_auswahl(selectionModel(), index, befehl) : befehl;
    }

private:
    void breiten_anwenden()
    {
        if (m_breiten.isEmpty() || !model())
            return;
        QHeaderView* kopf = horizontalHeader();
        const int spalten = model()->columnCount();
        QList<int> mindestens(spalten, 0);
        for (int i = 0; i < spalten; ++i)
            mindestens[i] = kopf->sectionSizeHint(i);
        const QList<int> breiten = spalten_breiten(skalierte_breiten_angabe(m_breiten), spalten, viewport()->width(), mindestens);
        for (int i = 0; i < spalten; ++i)
            kopf->resizeSection(i, breiten.value(i));
    }

    QString m_breiten;
};

tabellen_liste* liste(QWidget* eltern, const QString& name, QAbstractItemModel* modell, bool auswahl_pflicht = false)
{
    auto* l = new tabellen_liste(eltern);
    l->auswahl_pflicht = auswahl_pflicht;
    l->setObjectName(name);
    l->setModel(modell);
    l->verticalHeader()->hide();
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per row: a name too wide for its cell is cut to a beginning and "..", which the
    // painter does only for texts it need not wrap (a wrapped one ends in the toolkit's "…").
    l->setWordWrap(false);
    // Tab leaves the list for the next control, as it does everywhere else in the program.
    l->setTabKeyNavigation(false);
    // No grid of the toolkit's: where a list has lines between its columns its painter draws them.
    l->setShowGrid(false);
    // Cells and headings in the colour scheme, a selected row blue with white text in both.
    schema_farben(l);
    l->horizontalHeader()->setStretchLastSection(true);
    return l;
}

int zeile_gewaehlt(const QTableView* l)
{
    const QModelIndexList z = l->selectionModel()->selectedRows();
    if (z.isEmpty())
        return -1;
    int erste = z.at(0).row();
    for (const QModelIndex& i : z)
        erste = qMin(erste, i.row());
    return erste;
}

}

fc_ladungs_editor_seite::fc_ladungs_editor_seite(QWidget* eltern)
    : QWidget(eltern)
{
    auto* ladung = liste(this, QStringLiteral("lb_fc_ladungs_daten"), &m_editor.ladung());
    lb_fc_ladungs_daten = ladung;
    lb_fc_ladungs_daten->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_fc_ladungs_daten->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                         | QAbstractItemView::EditKeyPressed);
    auto* mengen = new mengen_delegat(lb_fc_ladungs_daten, [this](int spalte) { m_editor.zellen_text_geaendert(spalte); });
    lb_fc_ladungs_daten->setItemDelegateForColumn(1, mengen);
    // The cargo list alone has a grid, between its columns and its rows.
    for (zellen_delegat* maler : {qobject_cast<zellen_delegat*>(lb_fc_ladungs_daten->itemDelegate()),
                                  static_cast<zellen_delegat*>(mengen)}) {
        if (!maler)
            continue;
        maler->setze_gitter_linien(true);
        maler->setze_auswahl_blau(true);
    }
    // The cargo stands in its stored order, without a sort mark, until a heading is clicked
    // (the scheme's heading row takes no clicks unless told).
    lb_fc_ladungs_daten->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    lb_fc_ladungs_daten->horizontalHeader()->setSectionsClickable(true);
    lb_fc_ladungs_daten->setSortingEnabled(true);
    // The name takes the rest; amount and category grow towards their headings where the name
    // keeps room for its own.
    ladung->setze_breiten(QStringLiteral(",70,120"));
    lb_auswahl_mat_kat = liste(this, QStringLiteral("lb_auswahl_mat_kat"), &m_editor.kategorien(), true);
    lb_auswahl_material_fuer_fc = liste(this, QStringLiteral("lb_auswahl_material_fuer_fc"), &m_editor.auswahl());

    pb_fc_aenderung_uebernehmen
        = new QPushButton(Textdaten::wtxt_oder(Textdaten::k_wtxt_uebernehmen, QStringLiteral("Übernehmen")), this);
    pb_fc_aenderung_verwerfen
        = new QPushButton(Textdaten::wtxt_oder(Textdaten::k_wtxt_verwerfen, QStringLiteral("Verwerfen")), this);
    pb_ausgew_fc_mat_loeschen = new QPushButton(QStringLiteral("Augewähltes Material löschen"), this);
    pb_fc_mat_uebernehmen = new QPushButton(QStringLiteral("Material übernehmen"), this);
    // The help: a flat button showing the question mark, outside the keyboard order.
    bb_zentraler_tab1 = new QToolButton(this);
    bb_zentraler_tab1->setObjectName(QStringLiteral("bb_zentraler_tab1"));
    bb_zentraler_tab1->setAutoRaise(true);
    bb_zentraler_tab1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bb_zentraler_tab1->setIcon(QIcon(korvane_medien::bild("Fragezeichen24x24.png")));
    bb_zentraler_tab1->setIconSize(massstab::px(QSize(18, 18)));
    bb_zentraler_tab1->setFocusPolicy(Qt::NoFocus);
    bb_zentraler_tab1->setVisible(zvf::flag_hilfe_ist_da);
    for (QPushButton* b : {pb_fc_aenderung_uebernehmen, pb_fc_aenderung_verwerfen, pb_ausgew_fc_mat_loeschen, pb_fc_mat_uebernehmen})
        b->setEnabled(false);

    Label60 = new punkte_label(this);
    Label60->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_aenderungen, QStringLiteral("Änderungen")) + u':');
    pb_fc_aenderung_uebernehmen->setObjectName(QStringLiteral("pb_fc_aenderung_uebernehmen"));
    pb_fc_aenderung_verwerfen->setObjectName(QStringLiteral("pb_fc_aenderung_verwerfen"));
    pb_ausgew_fc_mat_loeschen->setObjectName(QStringLiteral("pb_ausgew_fc_mat_loeschen"));
    pb_fc_mat_uebernehmen->setObjectName(QStringLiteral("pb_fc_mat_uebernehmen"));
    Label60->setObjectName(QStringLiteral("Label60"));
    // Every control follows the font-size setting, the label the scheme's text colour.
    for (QWidget* w : std::initializer_list<QWidget*>{lb_fc_ladungs_daten, lb_auswahl_mat_kat, lb_auswahl_material_fuer_fc,
                                                      pb_fc_aenderung_uebernehmen, pb_fc_aenderung_verwerfen,
                                                      pb_ausgew_fc_mat_loeschen, pb_fc_mat_uebernehmen, bb_zentraler_tab1, Label60})
        schrift_groesse_setzen(w, massstab::einstellungs_punkte());
    text_farbe_setzen(Label60, QColor::fromRgb(zvf::my_text_color.rgb()));

    // The page's design: 920 by 364 points; the lists grow downwards with the page, the buttons
    // keep their distance to its bottom edge, the help button to its right edge.
    auto* anker = new anker_helfer(this);
    const QSize entwurf(920, 364);
    const struct {
        QWidget* element;
        QRect rechteck;
        const char* kanten;
    } plaetze[] = {
        {Label60, {552, 318, 84, 20}, "LB"},
        {pb_fc_aenderung_uebernehmen, {648, 318, 123, 20}, "LB"},
        {pb_ausgew_fc_mat_loeschen, {627, 286, 196, 20}, "LB"},
        {pb_fc_mat_uebernehmen, {237, 333, 172, 20}, "LB"},
        {lb_auswahl_material_fuer_fc, {183, 11, 306, 310}, "LTB"},
        {lb_auswahl_mat_kat, {12, 11, 159, 310}, ""},
        {pb_fc_aenderung_verwerfen, {783, 318, 109, 20}, "LB"},
        {lb_fc_ladungs_daten, {501, 11, 391, 271}, "LTB"},
        {bb_zentraler_tab1, {898, 0, 22, 22}, "TR"},
    };
    // The anchor helper places each control, at the window scale.
    for (const auto& p : plaetze)
        anker->fuege_hinzu(p.element, p.rechteck, entwurf, QString::fromLatin1(p.kanten));
    // The anchors keep the design's rectangles at the window scale; the page's least size with them.
    setMinimumSize(massstab::px(entwurf));
    // The keyboard passes the buttons before the lists, as the design numbers them; disabled
    // buttons are skipped.
    QWidget* folge[] = {pb_fc_aenderung_uebernehmen, pb_ausgew_fc_mat_loeschen, pb_fc_mat_uebernehmen,
                        lb_auswahl_material_fuer_fc, lb_auswahl_mat_kat, pb_fc_aenderung_verwerfen, lb_fc_ladungs_daten};
    for (size_t i = 1; i < std::size(folge); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);

    connect(&m_editor, &fc_ladungs_editor::zustand_geaendert, this, &fc_ladungs_editor_seite::knoepfe_auffrischen);
    connect(lb_fc_ladungs_daten->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &fc_ladungs_editor_seite::knoepfe_auffrischen);
    connect(lb_auswahl_material_fuer_fc->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &fc_ladungs_editor_seite::knoepfe_auffrischen);
    connect(lb_auswahl_mat_kat->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid())
                    m_editor.kategorie_gewaehlt(i.data(Qt::UserRole).toString());
            });
    connect(&m_editor.kategorien(), &QAbstractItemModel::modelReset, this,
            [this] { lb_auswahl_mat_kat->selectRow(0); });
    connect(pb_fc_mat_uebernehmen, &QPushButton::clicked, this, [this] {
        m_editor.material_hinzufuegen(zeile_gewaehlt(lb_auswahl_material_fuer_fc));
        lb_auswahl_material_fuer_fc->clearSelection();
    });
    connect(pb_ausgew_fc_mat_loeschen, &QPushButton::clicked, this, [this] {
        m_editor.material_entfernen(zeile_gewaehlt(lb_fc_ladungs_daten));
        lb_fc_ladungs_daten->clearSelection();
    });
    connect(pb_fc_aenderung_uebernehmen, &QPushButton::clicked, this, [this] { m_editor.uebernehmen(m_cmdr_index); });
    connect(pb_fc_aenderung_verwerfen, &QPushButton::clicked, this, &fc_ladungs_editor_seite::belege_mit_fc_beladung);
    connect(bb_zentraler_tab1, &QToolButton::clicked, this,
            [] { Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_cmdr_daten_fcbeladung); });
    // The journal changed the carrier's cargo: shown anew, the user's changes kept.
    connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::fc_beladung_geaendert, this,
            &fc_ladungs_editor_seite::vom_spiel_auffrischen);
    // Any other refill drops the changes: a cell still open goes without its text.
    connect(&m_editor.ladung(), &QAbstractItemModel::modelAboutToBeReset, this, [mengen] { mengen->schliesse(false); });
}

void fc_ladungs_editor_seite::vom_spiel_auffrischen()
{
    // An amount being typed outlives the game's refill: it goes into the changes first, and its
    // cell is open again afterwards as the user left it.
    auto* mengen = static_cast<mengen_delegat*>(lb_fc_ladungs_daten->itemDelegateForColumn(1));
    const std::optional<mengen_delegat::offene_zelle> offen = mengen->offen();
    if (offen)
        mengen->schliesse(offen->getippt);
    m_editor.belege_mit_fc_beladung(m_cmdr_index, true);
    if (offen)
        mengen->oeffne(*offen);
}

void fc_ladungs_editor_seite::setze_cmdr_index(qint64 cmdr_index)
{
    m_cmdr_index = cmdr_index;
    belege_mit_fc_beladung();
}

void fc_ladungs_editor_seite::belege_mit_fc_beladung() { m_editor.belege_mit_fc_beladung(m_cmdr_index); }

void fc_ladungs_editor_seite::knoepfe_auffrischen()
{
    pb_fc_aenderung_uebernehmen->setEnabled(m_editor.geaendert());
    pb_fc_aenderung_verwerfen->setEnabled(m_editor.geaendert());
    pb_ausgew_fc_mat_loeschen->setEnabled(zeile_gewaehlt(lb_fc_ladungs_daten) >= 0);
    pb_fc_mat_uebernehmen->setEnabled(zeile_gewaehlt(lb_auswahl_material_fuer_fc) >= 0);
}
