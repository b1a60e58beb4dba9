/*
 * Binds two list models to their views and turns window events into model calls, scrolling and
 * shared state. Control enters through the public methods; the list updates pass an index to a
 * model, whose row signals then drive the count label. Heading clicks go through one shared sort
 * routine that keeps a separate state per list and leaves the resulting direction in a global.
 * Context menu and save button hand their work to Grund_funktionen. The list and label pointers
 * are tested before use, since a window may lack a control or destroy it earlier.
 */
#include "ui/missionen/missions_listen_steuerung.h"

#include "bgs/missions_listen_aktionen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The newest finished row stands this many rows below the top after a follow.
constexpr int k_zeilen_ueber_neuester = 3;
// Ticks (1/60 s) between two follows of the finished list.
constexpr qint64 k_folge_abstand = 12;

int oberste_zeile(const listen_feld* liste)
{
    // One pixel inside the viewport's corner; an empty list has no index there and counts as row
    // 0.
    const QModelIndex i = liste->indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
}

void scrolle_auf(listen_feld* liste, int zeile)
{
    const int zeilen = liste->model()->rowCount();
    // Without rows the clamp's upper bound would be -1, below its lower bound, which std::clamp
    // does not allow.
    if (zeilen <= 0)
        return;
    liste->scrollTo(liste->model()->index(std::clamp(zeile, 0, zeilen - 1), 0), QAbstractItemView::PositionAtTop);
}

}

missions_listen_steuerung::missions_listen_steuerung(listen_feld* aktive, listen_feld* beendete, QLabel* anzahl,
                                                     QPushButton* speichern, std::function<QString()> gewaehlter_cmdr,
                                                     QObject* parent)
    : QObject(parent), m_aktive(missions_listen_modell::art::aktiv, this),
      m_beendete(missions_listen_modell::art::beendet, this), m_aktive_liste(aktive), m_beendete_liste(beendete),
      m_anzahl(anzahl), m_speichern(speichern)
{
    // The first model gets a copy and only the second takes the function by move; the other way
    // round the first would be left with a moved-from source.
    m_aktive.setze_cmdr_quelle(gewaehlter_cmdr);
    m_beendete.setze_cmdr_quelle(std::move(gewaehlter_cmdr));
    for (listen_feld* l : {aktive, beendete}) {
        if (!l)
            continue;
        l->setModel(l == aktive ? static_cast<QAbstractItemModel*>(&m_aktive) : &m_beendete);
        // Three lines of an active row, four of a finished one; longer texts make all rows taller.
        l->setze_wachsende_zeilen(l == aktive ? 3 : 4);
        // No column is sorted until a heading is clicked (the heading shows no sort mark); the
        // list sorts itself, so its headings take clicks without the view's own sorting.
        l->header()->setSortIndicatorShown(false);
        l->header()->setSectionsClickable(true);
    }
    // The count follows the active list's rows at every change, also where a single row goes (a
    // mission ended or discarded from the context menu) without a rebuild.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_aktive, signal, this, &missions_listen_steuerung::zeige_anzahl);
    // Connected on its own because modelReset has a different signature from the two row signals
    // and cannot share their initializer list.
    connect(&m_aktive, &QAbstractItemModel::modelReset, this, &missions_listen_steuerung::zeige_anzahl);
    if (aktive) {
        aktive->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(aktive, &QWidget::customContextMenuRequested, this, &missions_listen_steuerung::zeige_kontextmenue);
    }
}

void missions_listen_steuerung::stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen)
{
    m_aktive.stelle_dar(index);
    // repaint() draws at once, where update() would wait for the event loop.
    if (sofort_zeichnen && m_aktive_liste)
        m_aktive_liste->viewport()->repaint();
    zeige_anzahl();
}

void missions_listen_steuerung::zeige_anzahl()
{
    if (m_anzahl)
        m_anzahl->setText(QString::number(m_aktive.rowCount()));
}

void missions_listen_steuerung::stelle_beendete_missionen_dar(qint64 index)
{
    listen_feld* liste = m_beendete_liste;
    // Top row and row count must be read before the model changes. With 40 rows and row 10 on top,
    // a rebuild to 45 rows gives 45 - 40 + 10 = 15, again 30 rows from the end.
    const int vorher_oben = liste ? oberste_zeile(liste) : 0;
    const int vorher_zeilen = m_beendete.rowCount();
    m_beendete.stelle_dar(index);
    if (!liste)
        return;
    // A rebuild keeps the top row's distance from the end of the list.
    if (index < 0)
        scrolle_auf(liste, m_beendete.rowCount() - vorher_zeilen + vorher_oben);
    // When due, the follow overrides the position just restored. A follow that ends at tick 1000
    // stores 1012, so the next can happen from tick 1013. Calls in between still update the model,
    // only without scrolling to the newest row.
    if (m_zaehler < Basiczusatzfunktionen::myticks()) {
        scrolle_auf(liste, std::max(0, m_beendete.letzte_angehaengte_zeile() - k_zeilen_ueber_neuester));
        liste->viewport()->repaint();
        // The ticks are read again after the repaint, so the pause counts from the end of drawing.
        m_zaehler = Basiczusatzfunktionen::myticks() + k_folge_abstand;
    }
}

void missions_listen_steuerung::loesche_aktive_mission_aus_darstellung(qint64 id) { m_aktive.entferne_mission(id); }

// A first click on a column sorts ascending, the second descending, the third ascending again;
// changing to another column starts ascending. Without a list the stored state stays untouched and
// the direction returned is 1.
qint64 missions_listen_steuerung::sortiere(listen_feld* liste, missions_listen_modell& modell, sortierung& stand,
                                           int spalte, bool nach_schluessel)
{
    if (!liste)
        return 1;
    // The list keeps its own order: the heading turns its mark round on a click before it
    // reports it, so its mark cannot tell which way the list stood.
    const bool absteigend = stand.spalte == spalte && !stand.absteigend;
    stand = {spalte, absteigend};
    QHeaderView* kopf = liste->header();
    kopf->setSortIndicatorShown(true);
    kopf->setSortIndicator(spalte, absteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
    return modell.sortiere(spalte, nach_schluessel, absteigend);
}

void missions_listen_steuerung::aktive_kopf_gedrueckt(int spalte)
{
    // Columns 0 and 1 sort by key here; in the finished list only column 0 does.
    zvf::w_akt_missionen_liste_richtung = sortiere(m_aktive_liste, m_aktive, m_aktive_sortierung, spalte, spalte < 2);
}

void missions_listen_steuerung::beendete_kopf_gedrueckt(int spalte)
{
    zvf::w_beend_missionen_liste_richtung = sortiere(m_beendete_liste, m_beendete, m_beendete_sortierung, spalte, spalte == 0);
}

bool missions_listen_steuerung::kontextmenue_gewaehlt(const QString& eintrag)
{
    if (!m_aktive_liste)
        return false;
    const QModelIndexList gewaehlt = m_aktive_liste->selectionModel()->selectedRows();
    if (gewaehlt.isEmpty())
        return false;
    // The id comes from column 0 of the first selected row, so the action does not depend on the
    // row's place in the current sorting.
    const qint64 id = gewaehlt.first().data(missions_listen_modell::id_rolle).toLongLong();
    Grund_funktionen::missions_kontextmenue_gewaehlt(id, eintrag);
    // True means the entry was passed on, not that its action succeeded.
    return true;
}

void missions_listen_steuerung::zeige_kontextmenue(const QPoint& ort)
{
    QMenu menue;
    // The entry list must hold at least three texts, as at() does not tolerate an index out of
    // range.
    const QStringList eintraege = Grund_funktionen::missions_kontextmenue_eintraege();
    menue.addAction(eintraege.at(0));
    menue.addAction(eintraege.at(1));
    menue.addSeparator();
    menue.addAction(eintraege.at(2));
    // exec() blocks until the menu closes and returns null when it is dismissed. The position
    // arrives in viewport coordinates, hence the mapping through the viewport.
    if (QAction* a = menue.exec(m_aktive_liste->viewport()->mapToGlobal(ort)))
        kontextmenue_gewaehlt(a->text());
}

void missions_listen_steuerung::speichern_gedrueckt()
{
    if (m_speichern) {
        m_speichern->setEnabled(false);
        // Shows the disabled state before the save call begins, without waiting for the event
        // loop.
        m_speichern->repaint();
    }
    Grund_funktionen::beendete_missionen_speichern();
    if (m_speichern) {
        m_speichern->setEnabled(true);
        m_speichern->repaint();
    }
}

void missions_listen_steuerung::cmdr_pop_up_fuellen(QComboBox* pop_up)
{
    if (!pop_up)
        return;
    // Clearing and filling change the current index; blocked signals keep that from looking like a
    // user's choice.
    const QSignalBlocker sperre(pop_up);
    pop_up->clear();
    const QString alle = QStringLiteral("Alle Cmdrs");
    pop_up->addItem(alle, alle);
    for (const ed_cmdr_ptr& c : Event_auswertung::cl_cmdrs)
        if (c)
            pop_up->addItem(c->name, c->e_fid);
    // Adding the first item to an empty combo box makes it current, so this has to come after the
    // filling.
    pop_up->setCurrentIndex(-1);
}

void missions_listen_steuerung::segment_texte_setzen(segment_knopf* knopf)
{
    if (!knopf)
        return;
    knopf->setze_segment_text(0, Textdaten::wtxt_oder(Textdaten::k_wtxt_aktive_Missionen, QStringLiteral("aktive Missionen")));
    knopf->setze_segment_text(1, Textdaten::wtxt_oder(Textdaten::k_wtxt_beendete_Missionen,
                                                      QStringLiteral("Beendete Missionen")));
}

QString missions_listen_steuerung::cmdr_wahl_uebernehmen(const QComboBox* pop_up, int zeile)
{
    // Row 0 is the entry for all commanders and -1 means no row; both return before the pop-up is
    // touched.
    if (zeile <= 0) {
        zvf::w_akt_gew_cmdr_id = -1;
        return {};
    }
    const QString name = pop_up->itemText(zeile);
    // The row number cannot serve as index into cl_cmdrs, because filling skips null entries: if
    // entry 0 is null, entry 1 stands in row 1 instead of row 2.
    const qint64 i = Suchen::checke_cmdr(pop_up->itemData(zeile).toString(), name);
    const ed_cmdr_ptr c = Event_auswertung::cl_cmdrs.value(i);
    // Without a matching commander the shared id becomes -1, yet the chosen name is still
    // returned.
    zvf::w_akt_gew_cmdr_id = c ? c->w_interne_id : -1;
    return name;
}
