/*
 * Runs the single window in which Inara faction pages are read: page one lists a faction's systems
 * and can follow them as a route, page two edits the faction lists and their chosen systems.
 * Choosing an entry or pressing a load button starts a request on one of two inara_abruf objects;
 * uebersicht_da and systeme_da pass the answers to m_uebersicht and m_daten. The system lists on
 * page two are rebuilt from m_daten after an edit, and m_fuellt keeps handlers from taking that
 * rebuild for user input. oeffnen must follow the constructor, whose controls and models it fills.
 */
#include "ui/fraktionen/fraktions_fenster.h"

#include "factions/inara_fraktions_bearbeitung.h"
#include "bgs/fraktionen.h"
#include "bgs/missions_seitenfenster_daten.h"
#include "core/aenderungs_meldungen.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "store/routen_zustand.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "factions/fraktions_eintraege.h"
#include "factions/fraktions_uebersicht_modell.h"
#include "factions/inara_abruf.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/zellen_delegat.h"
#include "ui/gemeinsam/massstab.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>

namespace ifb = Inara_fraktions_bearbeitung;
namespace zvf = zentrale_variablen_festlegungen;
using Textdaten::wtxt;

namespace {

// Design size in unscaled units. The rows of k_tabelle are laid out against it, and scaled by
// massstab::px it is both the smallest and the first size of the window.
constexpr QSize k_entwurf{970, 590};
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tp_fraktion_uebersicht", tab_rahmen, "", 0, 12, 8, 949, 562, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155;ecke=0;schema_rahmen", "Opening"},
    {"tp_fraktion_uebersicht_sb", segment_knopf, "tp_fraktion_uebersicht", 0, 12, 8, 462, 22, "LT", 0, "Systemübersicht\nFraktionslisten Bearbeiten", "segment=227;anpassen;kein_tab", "Pressed,Opening"},
    {"bb_zentraler_tab", bevel_knopf, "tp_fraktion_uebersicht", 0, 939, 8, 22, 22, "TR", 0, "", "groesse=12;kein_fokus;bild=Fragezeichen24x24;schrift", "Pressed,Opening"},
    {"tp_fraktion_uebersicht_pp", seiten_feld, "tp_fraktion_uebersicht", 0, 12, 28, 935, 534, "LTRB", 1, "", "seiten=2;kein_tab;transparent", "PanelChanged,Opening"},
    // On the pages the keyboard passes the controls in the order they are made: their tab
    // numbers count the rows.
    {"lb_system_uebersicht_fraktionen", liste, "tp_fraktion_uebersicht_pp", 1, 50, 109, 880, 441, "LTRB", 0,
     "Star system\tGovernment\tAllegiance\tPower\tPopulation\tFac\tSta\tInf\tUpdated", "breiten=,15%,12%,12%,11%,4%,4%,7%,13%;schrift;gitter=beide",
     "Opening,PaintHeaderContent,PaintHeaderBackground,PaintCellText,PaintCellBackground,CellPressed,RowComparison"},
    {"la_systeme_von", label, "tp_fraktion_uebersicht_pp", 1, 461, 48, 202, 20, "LT", 1, "100 von 517 Systemen", "schwarz;schrift", "Opening"},
    {"pb_lade_daten_fuer_anzeige", knopf, "tp_fraktion_uebersicht_pp", 1, 688, 48, 168, 20, "LT", 2, "Lade Inara Daten", "schrift", "Pressed,Opening"},
    {"pu_inara_fraktionsauswahl", popup, "tp_fraktion_uebersicht_pp", 1, 133, 48, 297, 20, "LT", 3, "", "schrift", "SelectionChanged,Opening"},
    {"Label1", label, "tp_fraktion_uebersicht_pp", 1, 50, 48, 71, 20, "LT", 4, "Fraktion", "schwarz;schrift", "Opening"},
    {"lb_ausgew_inara_systeme", liste, "tp_fraktion_uebersicht_pp", 2, 706, 98, 221, 418, "LT", 5, "", "mehrfach;schrift;auswahl=blau",
     "SelectionChanged,PaintHeaderContent,PaintHeaderBackground,PaintCellText,PaintCellBackground,Opening"},
    {"lb_unausgew_inara_systeme", liste, "tp_fraktion_uebersicht_pp", 2, 400, 93, 248, 423, "LT", 6, "", "mehrfach;schrift;auswahl_pflicht",
     "SelectionChanged,PaintHeaderContent,PaintHeaderBackground,PaintCellText,PaintCellBackground,Opening,CellPressed"},
    {"Label2", label, "tp_fraktion_uebersicht_pp", 2, 20, 266, 100, 20, "LT", 7, "Anzeigename", "schwarz;schrift", "Opening"},
    {"tf_anzeigename", textfeld, "tp_fraktion_uebersicht_pp", 2, 21, 289, 373, 22, "LT", 8, "", "schrift;farbe=0,0,0;grund=255,255,255", "Opening"},
    {"Label3", label, "tp_fraktion_uebersicht_pp", 2, 21, 346, 370, 40, "LT", 9, "Inara Weblink", "schwarz;mehrzeilig;schrift", "Opening"},
    {"tf_inara_weblink", textfeld, "tp_fraktion_uebersicht_pp", 2, 20, 387, 376, 22, "LT", 10, "", "schrift;farbe=0,0,0;grund=255,255,255", "TextChanged,Opening"},
    {"pb_lade_daten_fuer_system", knopf, "tp_fraktion_uebersicht_pp", 2, 110, 419, 189, 20, "LT", 11, "Lade Inara Daten", "aus;schrift", "Opening,Pressed"},
    {"pb_daten_uebernehmen", knopf, "tp_fraktion_uebersicht_pp", 2, 241, 534, 122, 20, "LT", 12, "Übernehmen", "aus;schrift", "Opening,Pressed"},
    {"Label4", label, "tp_fraktion_uebersicht_pp", 2, 23, 320, 58, 20, "LT", 13, "Fraktion", "schwarz;schrift", "Opening"},
    {"tl_fraktions_name", label, "tp_fraktion_uebersicht_pp", 2, 91, 320, 208, 20, "LT", 14, "Brannoch", "schwarz;schrift", "Opening"},
    {"lb_auswahl_fraktion", liste, "tp_fraktion_uebersicht_pp", 2, 25, 67, 360, 193, "LT", 15, "Anzeigename", "schrift;auswahl=blau",
     "PaintHeaderContent,PaintHeaderBackground,PaintCellText,PaintCellBackground,SelectionChanged,Opening,DragReorderRows"},
    {"tf_system_such_text", textfeld, "tp_fraktion_uebersicht_pp", 2, 542, 42, 288, 22, "LT", 16, "", "schrift;farbe=0,0,0;grund=255,255,255", "Opening,TextChanged"},
    {"Label5", label, "tp_fraktion_uebersicht_pp", 2, 479, 43, 58, 20, "LT", 17, "Suche:", "schwarz;schrift", "Opening"},
    {"pb_daten_loeschen", knopf, "tp_fraktion_uebersicht_pp", 2, 20, 536, 126, 20, "LT", 18, "Eintrag löschen", "aus;schrift", "Opening,Pressed"},
    {"cb_nur_unausgew_systeme", haken, "tp_fraktion_uebersicht_pp", 2, 393, 530, 28, 20, "LT", 19, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    {"cb_nur_unausgew_systeme_tx", label, "tp_fraktion_uebersicht_pp", 2, 414, 530, 255, 20, "LT", 20, "nur unausgewählte Systeme zeigen", "transparent;schrift;schema_text", "Opening,MouseEnter,MouseExit,MouseDown"},
    {"pb_ausgew_aus_liste_entf", knopf, "tp_fraktion_uebersicht_pp", 2, 676, 530, 268, 20, "LT", 21, "Ausgewählte aus Liste entfernen", "aus;schrift", "Opening,Pressed"},
    {"pb_exportieren", knopf, "tp_fraktion_uebersicht_pp", 2, 225, 472, 156, 20, "LT", 22, "exportieren", "aus;schrift", "Pressed,Opening"},
    {"pb_ausgew_systeme_importieren", knopf, "tp_fraktion_uebersicht_pp", 2, 61, 503, 269, 20, "LT", 23, "Ausgewählte Systeme importieren", "aus;schrift", "Opening,Pressed"},
    {"pu_exportauswahl", popup, "tp_fraktion_uebersicht_pp", 2, 25, 474, 180, 20, "LT", 24, "Alle Fraktionssysteme\nausgewählte Systeme", "gewaehlt=0;schrift", "Opening,SelectionChanged"},
    {"tl_anz_aller_systeme", label, "tp_fraktion_uebersicht_pp", 2, 406, 68, 105, 20, "LT", 25, "999 Systeme", "schwarz;schrift", "Opening"},
    {"tl_anz_ausgew_systeme", label, "tp_fraktion_uebersicht_pp", 2, 709, 73, 182, 20, "LT", 26, "999 ausgewählte Systeme", "schwarz;schrift", "Opening"},
    {"tl_keine_web_daten", label, "tp_fraktion_uebersicht_pp", 2, 25, 444, 359, 20, "LT", 27, "ungültiger Link: Keine gültigen Daten gefunden", "farbe=255,58,0;fett;zentriert;unsichtbar;schrift", ""},
    {"cb_fraktions_route_ausfuehren_tx", label, "tp_fraktion_uebersicht_pp", 1, 71, 75, 217, 20, "LT", 28, "Liste als Route abfliegen ", "transparent;schrift;schema_text", "Opening,MouseEnter,MouseExit,MouseDown"},
    {"cb_fraktions_route_ausfuehren", haken, "tp_fraktion_uebersicht_pp", 1, 50, 75, 20, 20, "LT", 29, "", "", "ValueChanged,Opening,MouseEnter,MouseExit"},
    // A page request that got no answer, told where the player waits for the page: the error
    // line lies under this window.
    {"tl_web_fehler_uebersicht", label, "tp_fraktion_uebersicht_pp", 1, 300, 75, 630, 20, "LT", 30, "", "farbe=255,58,0;fett;unsichtbar;schrift", ""},
    {"tm_neuer_cell_click", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=50", "Action"},
    {"tm_neue_fraktionen_position", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=10", "Action"},
};
// clang-format on

QPointer<Fraktionswindow>& einziges()
{
    static QPointer<Fraktionswindow> fenster; // kein Modulzustand: the one window while it lives, no data
    // The QPointer turns null by itself when the window object is destroyed, so callers get either
    // a living window or null, never a stale address.
    return fenster;
}

// Cells with a link are drawn blue and underlined.
class link_delegat : public zellen_delegat {
public:
    using zellen_delegat::zellen_delegat;

protected:
    // Looks only at the link role of the cell, so whether a cell is drawn as a link follows the
    // same test that decides whether a press on it opens a page: a link of nothing but spaces
    // counts as none.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base fills the option from the index first; run afterwards, it could overwrite the
        // colour and the underline set below.
        zellen_delegat::initStyleOption(option, index);
        if (!index.data(fraktions_uebersicht_modell::k_rolle_link).toString().trimmed().isEmpty()) {
            const auto& b = zvf::farbe_blau;
            option->palette.setColor(QPalette::Text, QColor(b.r, b.g, b.b));
            option->font.setUnderline(true);
        }
    }
};

// Returns the tags stored under Qt::UserRole for the selected rows, in the order the selection
// reports them, which need not be the row order. The rows are used on modell directly, so modell
// must be the very model set on liste, with no proxy between them.
QList<qint64> gewaehlte_tags(const listen_feld* liste, const QStandardItemModel* modell)
{
    QList<qint64> tags;
    for (const QModelIndex& i : liste->selectionModel()->selectedRows())
        tags.append(modell->item(i.row())->data(Qt::UserRole).toLongLong());
    return tags;
}

}

// Creates the window on the first call and afterwards only brings the existing one to the front.
// The pointer is stored before oeffnen runs, so wenn_offen already finds the window while it is
// being filled, and the filling is over before it is shown.
Fraktionswindow* Fraktionswindow::zeige()
{
    if (!einziges()) {
        einziges() = new Fraktionswindow();
        einziges()->oeffnen();
    }
    einziges()->show();
    einziges()->raise();
    einziges()->activateWindow();
    return einziges();
}

// Never creates the window: null means that none is open.
Fraktionswindow* Fraktionswindow::wenn_offen() { return einziges(); }

std::span<const element_zeile> Fraktionswindow::tabelle() { return k_tabelle; }

// Works in a fixed order: the builder makes the controls from k_tabelle, the members are looked up
// by name, then requests, models and connections are attached to them. A name given to el must
// match its table row, and the cast yields null if the control is of another type.
Fraktionswindow::Fraktionswindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Fraktionswindow"));
    // An accepted close also deletes the object, which is why closeEvent clears the stored pointer
    // and nobody may keep the window's address beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane: Inara Auswertung für Fraktionen"));
    setMinimumSize(massstab::px(k_entwurf));
    setMaximumSize(32000, 32000);
    resize(massstab::px(k_entwurf));
    // Held by the window for its whole life, because element() looks controls up through it long
    // after the building is done.
    m_bauer = std::make_unique<fenster_bauer>(this, k_entwurf, this);
    const QString fehler = m_bauer->baue(k_tabelle);
    m_bauer->schliesse_ab();
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Fraktionsfenster unvollständig"), fehler);
    const auto el = [this](const char* name) { return m_bauer->element(QString::fromUtf8(name)); };
    pu_inara_fraktionsauswahl = qobject_cast<QComboBox*>(el("pu_inara_fraktionsauswahl"));
    la_systeme_von = qobject_cast<QLabel*>(el("la_systeme_von"));
    // The count is a page's: until one arrived there is none to show, not the layout's sample.
    if (la_systeme_von)
        la_systeme_von->clear();
    cb_fraktions_route_ausfuehren = qobject_cast<QCheckBox*>(el("cb_fraktions_route_ausfuehren"));
    lb_system_uebersicht_fraktionen = qobject_cast<listen_feld*>(el("lb_system_uebersicht_fraktionen"));
    lb_auswahl_fraktion = qobject_cast<listen_feld*>(el("lb_auswahl_fraktion"));
    tf_anzeigename = qobject_cast<QLineEdit*>(el("tf_anzeigename"));
    tl_fraktions_name = qobject_cast<QLabel*>(el("tl_fraktions_name"));
    tf_inara_weblink = qobject_cast<QLineEdit*>(el("tf_inara_weblink"));
    pb_lade_daten_fuer_system = qobject_cast<QPushButton*>(el("pb_lade_daten_fuer_system"));
    tl_keine_web_daten = qobject_cast<QLabel*>(el("tl_keine_web_daten"));
    pu_exportauswahl = qobject_cast<QComboBox*>(el("pu_exportauswahl"));
    pb_exportieren = qobject_cast<QPushButton*>(el("pb_exportieren"));
    pb_ausgew_systeme_importieren = qobject_cast<QPushButton*>(el("pb_ausgew_systeme_importieren"));
    pb_daten_uebernehmen = qobject_cast<QPushButton*>(el("pb_daten_uebernehmen"));
    pb_daten_loeschen = qobject_cast<QPushButton*>(el("pb_daten_loeschen"));
    tf_system_such_text = qobject_cast<QLineEdit*>(el("tf_system_such_text"));
    tl_anz_aller_systeme = qobject_cast<QLabel*>(el("tl_anz_aller_systeme"));
    lb_unausgew_inara_systeme = qobject_cast<listen_feld*>(el("lb_unausgew_inara_systeme"));
    tl_anz_ausgew_systeme = qobject_cast<QLabel*>(el("tl_anz_ausgew_systeme"));
    lb_ausgew_inara_systeme = qobject_cast<listen_feld*>(el("lb_ausgew_inara_systeme"));
    pb_ausgew_aus_liste_entf = qobject_cast<QPushButton*>(el("pb_ausgew_aus_liste_entf"));

    // The page requests end with the window: a late answer never re-creates it.
    m_abruf_uebersicht = new inara_abruf(this);
    // A second request object of its own, so that loading systems for editing on page two neither
    // replaces nor cancels a table request still running for page one.
    m_abruf_system = new inara_abruf(this);
    connect(m_abruf_uebersicht, &inara_abruf::seite_da, this, &Fraktionswindow::uebersicht_da);
    connect(m_abruf_system, &inara_abruf::seite_da, this, &Fraktionswindow::systeme_da);
    tl_web_fehler_uebersicht = qobject_cast<QLabel*>(el("tl_web_fehler_uebersicht"));
    // The label serves two messages: the layout's text for a page without usable data, and the
    // text of a request that got no answer. The latter overwrites the former, so the layout's text
    // is kept here for systeme_da to put back.
    m_keine_web_daten_text = tl_keine_web_daten->text();
    connect(m_abruf_uebersicht, &inara_abruf::ohne_antwort, this, [this](const QString& text) {
        tl_web_fehler_uebersicht->setText(text);
        tl_web_fehler_uebersicht->show();
    });
    connect(m_abruf_system, &inara_abruf::ohne_antwort, this, [this](const QString& text) {
        tl_keine_web_daten->setText(text);
        tl_keine_web_daten->show();
    });

    // A view does not take ownership of its model, so each model here gets the window as its
    // parent and is deleted with it.
    m_uebersicht = new fraktions_uebersicht_modell(this);
    lb_system_uebersicht_fraktionen->setModel(m_uebersicht);
    // The view does not own its delegate either; passing the list as parent ties the delegate's
    // life to the list it draws.
    lb_system_uebersicht_fraktionen->setItemDelegate(new link_delegat(lb_system_uebersicht_fraktionen));
    lb_system_uebersicht_fraktionen->setSortingEnabled(true);
    lb_system_uebersicht_fraktionen->header()->setSortIndicatorShown(true);
    // Section -1 stands for no column: the table starts without a sort mark, and uebersicht_da
    // returns to this state for each new page.
    lb_system_uebersicht_fraktionen->header()->setSortIndicator(-1, Qt::AscendingOrder);
    lb_system_uebersicht_fraktionen->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both lists show no chosen row; their cells react to where a press lands in them.
    lb_system_uebersicht_fraktionen->setze_auswahl_sichtbar(false);
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there to see a press before the list does.
    lb_system_uebersicht_fraktionen->viewport()->installEventFilter(this);

    m_eintraege = new QStandardItemModel(this);
    lb_auswahl_fraktion->setModel(m_eintraege);
    lb_auswahl_fraktion->setSelectionMode(QAbstractItemView::SingleSelection);
    // The lists are put in order by dragging their rows; the new order is taken over once the
    // view has finished the move (the row is inserted first and removed from its old place after).
    lb_auswahl_fraktion->setDragDropMode(QAbstractItemView::InternalMove);
    lb_auswahl_fraktion->setDefaultDropAction(Qt::MoveAction);
    // With overwriting off, a dropped row is inserted between the others instead of replacing the
    // contents of the row it lands on.
    lb_auswahl_fraktion->setDragDropOverwriteMode(false);
    tm_neue_fraktionen_position = qobject_cast<QTimer*>(el("tm_neue_fraktionen_position"));
    // One run for each start: starting it again while it is pending only begins the wait anew, so
    // insertions in quick succession lead to a single reordering.
    tm_neue_fraktionen_position->setSingleShot(true);
    connect(m_eintraege, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int erste) {
        // Refilling inserts rows as well. Without this guard belege_fraktions_auswahl would look
        // like a drag and start the timer, whose action refills again.
        if (m_fuellt)
            return;
        // A drag moves the selected row: the row inserted is the list that stays chosen (its
        // data may follow the insertion, so it is read when the move is over).
        m_gezogen = QPersistentModelIndex(m_eintraege->index(erste, 0));
        // The persistent index follows its row when the old one is removed: dragging row 1 to
        // before row 4 inserts at 4, and once row 1 is gone the index points to row 3. A plain row
        // number would then be off by one.
        tm_neue_fraktionen_position->start();
    });
    m_alle = new QStandardItemModel(this);
    lb_unausgew_inara_systeme->setModel(m_alle);
    lb_unausgew_inara_systeme->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_unausgew_inara_systeme->setze_auswahl_sichtbar(false);
    lb_unausgew_inara_systeme->viewport()->installEventFilter(this);
    m_gewaehlt = new QStandardItemModel(this);
    lb_ausgew_inara_systeme->setModel(m_gewaehlt);
    lb_ausgew_inara_systeme->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Connected only after setModel, because setModel gives the view a new selection model and a
    // connection to the earlier one would hear nothing of later selections.
    connect(lb_auswahl_fraktion->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Fraktionswindow::auswahl_geaendert);
    // Follows the selection itself, so the button also goes off when a selection is cleared
    // without another row being chosen.
    connect(lb_ausgew_inara_systeme->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        pb_ausgew_aus_liste_entf->setEnabled(lb_ausgew_inara_systeme->selectionModel()->hasSelection());
    });
    // Reports changes to the items' data whether the user or the code made them; haken_geaendert
    // tells the two apart by m_fuellt.
    connect(m_alle, &QStandardItemModel::itemChanged, this, &Fraktionswindow::haken_geaendert);
    // The journal object outlives this window. With the window as receiver, Qt drops the
    // connection when the window is destroyed.
    connect(&aenderungs_meldungen::journal(), &journal_meldungen::fraktionsroute_system_erreicht, this,
            &Fraktionswindow::naechstes_sprungsystem);
}

// Defined here, where fenster_bauer is a complete type, as std::unique_ptr needs in order to
// delete it.
Fraktionswindow::~Fraktionswindow() = default;

QObject* Fraktionswindow::element(const QString& name) const { return m_bauer->element(name); }

// Fills the finished window once: texts and headers, the route state, the stored position, then
// the entries. The first entry is chosen near the end, since it can only be picked once the popup
// has rows.
void Fraktionswindow::oeffnen()
{
    using namespace Textdaten;
    if (auto* sb = qobject_cast<::segment_knopf*>(element(QStringLiteral("tp_fraktion_uebersicht_sb"))))
        sb->setze_segment_text(0, wtxt(k_wtxt_Systemuebersicht));
    if (auto* hilfe = qobject_cast<QWidget*>(element(QStringLiteral("bb_zentraler_tab"))))
        hilfe->setVisible(zvf::flag_hilfe_ist_da);
    if (auto* l = qobject_cast<QLabel*>(element(QStringLiteral("Label3"))))
        l->setText(wtxt(k_wtxt_Inara_weblink) + QStringLiteral(" aka:\n") + ifb::praesenz_praefix() + QStringLiteral("xxxxx/"));
    m_eintraege->setHorizontalHeaderLabels({wtxt(k_wtxt_Anzeigename)});
    m_alle->setHorizontalHeaderLabels({wtxt(k_wtxt_Alle_Systeme)});
    m_gewaehlt->setHorizontalHeaderLabels({wtxt(k_wtxt_ausgew_Systeme)});
    tl_fraktions_name->clear();
    // The faction route only while no ship route runs.
    schiffsroute_geaendert(Routenbearbeitung::flag_rs_route_ist_aktiv);
    // Set explicitly although schiffsroute_geaendert has just unticked the box: a box that is
    // already clear emits no change, so a value left in this global flag would stay.
    zvf::flag_fraktions_route_ausfuehren = false;

    // A stored record without a width counts as no position; the window then keeps the design size
    // given in the constructor.
    if (const auto s = fenster_satz(fenster_nummer::fraktionswindow); s && s->width > 0)
        auf_schirm_legen(this, QRect(int(s->left), int(s->top), int(s->width), int(s->height)));
    ifb::brannoch_fraktionen_definieren(m_daten.e_zwi_systeme);
    belege_fraktions_auswahl();
    // On opening there was no earlier choice for the fill to restore, so the popup stands at -1
    // here and choosing row 0 is a real change that gets signalled.
    if (pu_inara_fraktionsauswahl->count() > 0)
        pu_inara_fraktionsauswahl->setCurrentIndex(0);
    // Set last, so that closeEvent stores a position only for a window whose opening was
    // completed.
    zvf::flag_fraktionswindow_offen = true;
}

// Saves the position, stops the requests and resets the global flags. The position comes first
// because its condition reads the flag cleared further down.
void Fraktionswindow::closeEvent(QCloseEvent* ereignis)
{
    if (zvf::flag_fraktionswindow_offen)
        fenster_lage_merken(this, fenster_nummer::fraktionswindow);
    // The deletion after a close is deferred until the event loop runs again, so both requests are
    // cancelled here instead of being left to the destructor.
    m_abruf_uebersicht->abbrechen();
    m_abruf_system->abbrechen();
    zvf::flag_fraktionswindow_offen = false;
    // The flag is global and outlives the window; left set, it would report a faction route with
    // no window to follow it.
    zvf::flag_fraktions_route_ausfuehren = false;
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    ereignis->accept();
}

// Rebuilds the list on page two and the popup on page one from the same entries. Entries with a
// negative tag go into the list only: with tags -1, 0, 1 the list has three rows and the popup
// two, so list row 2 is popup row 1. The popup's row is later used as an index into
// e_inara_fraktionen, so the order must not be changed here.
void Fraktionswindow::belege_fraktions_auswahl()
{
    // The choice is remembered by its text, as its row may differ after entries were added,
    // deleted or moved. Without a choice the text is empty and none is restored.
    const QString gemerkt = pu_inara_fraktionsauswahl->currentIndex() >= 0 ? pu_inara_fraktionsauswahl->currentText() : QString();
    // While this is set, auswahl_geaendert and the rowsInserted handler return at once, so
    // removing and appending rows neither loads a page nor counts as a drag.
    m_fuellt = true;
    pu_inara_fraktionsauswahl->blockSignals(true);
    pu_inara_fraktionsauswahl->clear();
    m_eintraege->removeRows(0, m_eintraege->rowCount());
    int wahl = -1;
    for (const auto& z : fraktions_bearbeitung::eintrags_zeilen()) {
        auto* item = new QStandardItem(z.text);
        // The tag identifies the entry; the row cannot, because a drag changes it before the data
        // have been put in the new order.
        item->setData(z.tag, Qt::UserRole);
        item->setEditable(false);
        // A row is dropped between rows, never onto one.
        item->setDropEnabled(false);
        m_eintraege->appendRow(item);
        if (z.tag < 0)
            continue;
        pu_inara_fraktionsauswahl->addItem(z.text, z.tag);
        // Letter case is ignored, and since the loop goes on after a hit, the last of several
        // equal names is the one chosen.
        if (!gemerkt.isEmpty() && gemerkt.compare(z.text, Qt::CaseInsensitive) == 0)
            wahl = pu_inara_fraktionsauswahl->count() - 1;
    }
    // A combo box picks its first row by itself when items are added to an empty one. Going back
    // to -1 while signals are blocked makes the later choice, even of row 0, a change that is
    // reported.
    pu_inara_fraktionsauswahl->setCurrentIndex(-1);
    pu_inara_fraktionsauswahl->blockSignals(false);
    m_fuellt = false;
    lb_auswahl_fraktion->setCurrentIndex(m_eintraege->index(0, 0));
    // Called directly as well, so that the details are brought up to date even if setting the
    // current row raised no selection change, as with an empty list.
    auswahl_geaendert();
    // Chosen only after the signals are on again, so the handler sees it. If the remembered name
    // is gone, the popup stays without a choice.
    if (wahl >= 0)
        pu_inara_fraktionsauswahl->setCurrentIndex(wahl);
}

// Shows the entry chosen on page two and gets its systems: without a link they come from the data
// at hand, with a link the page is requested and the lists are filled later, in systeme_da.
void Fraktionswindow::auswahl_geaendert()
{
    if (m_fuellt)
        return;
    tl_keine_web_daten->hide();
    const QModelIndexList zeilen = lb_auswahl_fraktion->selectionModel()->selectedRows();
    // The entry's tag is passed on, not its row. No selection gives -1, the same value the row for
    // a new entry carries, so both are treated alike.
    const qint64 index = zeilen.isEmpty() ? -1 : m_eintraege->item(zeilen.first().row())->data(Qt::UserRole).toLongLong();
    ausgew_fraktionsliste_darstellen(index);
    // Without a stored entry there is no link to read and there are no systems to list.
    if (index < 0)
        return;
    if (tf_inara_weblink->text().isEmpty())
        belege_alle_fraktionssysteme_fuer_auswahl();
    else
        systeme_lesen(tf_inara_weblink->text());
}

// Puts one entry's fields into the controls. If the data return nothing, the fields stay as they
// are; the delete button is set in either case.
void Fraktionswindow::ausgew_fraktionsliste_darstellen(qint64 index)
{
    if (const auto f = m_daten.ausgew_fraktionsliste_darstellen(index)) {
        tf_anzeigename->setText(f->anzeigename);
        tl_fraktions_name->setText(f->fraktion);
        tf_inara_weblink->setText(f->link);
        // With no list chosen, the systems of the previous one must not stay on screen, so both
        // lists are emptied and the buttons that act on them are switched off.
        if (m_daten.w_gew_fraktions_liste == -1) {
            m_fuellt = true;
            m_gewaehlt->removeRows(0, m_gewaehlt->rowCount());
            m_alle->removeRows(0, m_alle->rowCount());
            m_fuellt = false;
            pb_daten_uebernehmen->setEnabled(false);
            pb_ausgew_systeme_importieren->setEnabled(false);
            pb_ausgew_aus_liste_entf->setEnabled(false);
            tf_system_such_text->clear();
            tl_anz_aller_systeme->clear();
        }
        tl_anz_ausgew_systeme->setText(
            fraktions_bearbeitung::anzahl_text(m_daten.e_akt_gew_fraktions_systeme.size(), Textdaten::k_wtxt_ausgew_Systeme));
    }
    pb_daten_loeschen->setEnabled(m_daten.loeschen_erlaubt());
}

// Rebuilds both system lists from m_daten and the search text. Search, filter, import, removal,
// ticked boxes and a newly read page all end here, so a change is made in m_daten first and then
// shown by this call. The models are not read back as the source of the data.
void Fraktionswindow::belege_alle_fraktionssysteme_fuer_auswahl()
{
    // The data decide by the link whether the lists may be filled; if not, the rows shown are left
    // alone.
    if (!m_daten.auffuellen_erlaubt(tf_inara_weblink->text()))
        return;
    const auto a = m_daten.systeme_fuer_auswahl(tf_system_such_text->text());
    m_fuellt = true;
    m_alle->removeRows(0, m_alle->rowCount());
    m_gewaehlt->removeRows(0, m_gewaehlt->rowCount());
    for (const auto& z : a.alle) {
        auto* item = new QStandardItem(z.name);
        item->setCheckable(true);
        item->setEditable(false);
        // Set before the item joins the model and while m_fuellt is on, so a box ticked by the
        // fill is not taken for a user's click.
        item->setCheckState(z.gewaehlt ? Qt::Checked : Qt::Unchecked);
        m_alle->appendRow(item);
    }
    for (const auto& z : a.gewaehlt) {
        auto* item = new QStandardItem(z.name);
        // Chosen systems carry a tag because removal goes by tag, through gewaehlte_tags. The
        // items of the full list need none: a ticked box is reported by its system name.
        item->setData(z.tag, Qt::UserRole);
        item->setEditable(false);
        m_gewaehlt->appendRow(item);
    }
    m_fuellt = false;
    pb_daten_uebernehmen->setEnabled(m_gewaehlt->rowCount() > 0);
    // Has to come after the refill, as it counts the rows now in the models.
    export_regel();
    tl_anz_ausgew_systeme->setText(a.anzahl_text);
}

// Passes a box ticked or cleared by the user on to m_daten and refills the lists where the change
// affects them.
void Fraktionswindow::haken_geaendert(QStandardItem* item)
{
    if (m_fuellt || !item)
        return;
    // haken_gesetzt must stay on the left of the ||: it records the change, and with the operands
    // swapped it would be skipped whenever the filter is on. With the filter on, a refill is
    // needed in any case, since a system just ticked no longer belongs among the unchosen ones.
    if (m_daten.haken_gesetzt(item->text(), item->checkState() == Qt::Checked) || m_daten.flag_nur_unausgew_systeme_zeigen) {
        // Refilled after the view has finished with the press that changed the box.
        QMetaObject::invokeMethod(this, &Fraktionswindow::belege_alle_fraktionssysteme_fuer_auswahl, Qt::QueuedConnection);
    }
}

// Index 0 of the popup means all systems, any other index the chosen ones. pb_exportieren_Pressed
// splits the choice the same way, so the two must be changed together.
void Fraktionswindow::export_regel()
{
    const QStandardItemModel* liste = pu_exportauswahl->currentIndex() == 0 ? m_alle : m_gewaehlt;
    pb_exportieren->setEnabled(liste->rowCount() > 0);
}

// Reached systems are reported whether or not the list is being flown; only a ticked route box
// lets them move the mark in the table.
void Fraktionswindow::naechstes_sprungsystem(const QString& system)
{
    if (cb_fraktions_route_ausfuehren->isChecked())
        m_uebersicht->naechstes_sprungsystem(system);
}

void Fraktionswindow::bb_zentraler_tab_Pressed()
{
    // The page in front decides the help topic: page index 0 gets the one for the overview,
    // anything else the one for editing the lists.
    auto* seiten = qobject_cast<QStackedWidget*>(element(QStringLiteral("tp_fraktion_uebersicht_pp")));
    Grund_funktionen::zeige_hilfe(seiten && seiten->currentIndex() == 0 ? zvf::k_w_hilfe_index_inara_auswertung
                                                                        : zvf::k_w_hilfe_index_inara_fraktionl_bearb);
}

// Makes the chosen entry the current one and requests its page. An entry is a line of fields split
// at tabs, of which field 1 is the faction and field 2 the link: "A\tB\tL\tS1\tS2" gives faction
// B, link L and leaves S1 and S2 in e_fraktion_systeme.
void Fraktionswindow::pu_inara_fraktionsauswahl_SelectionChanged(int zeile)
{
    if (zeile < 0 || zeile >= ifb::e_inara_fraktionen.size())
        return;
    const QString eintrag = ifb::e_inara_fraktionen.at(zeile);
    ifb::e_fraktion_systeme = eintrag.split(u'\t');
    // The entry's own link decides whether its page is the one shown: display names and
    // faction names may repeat, links do not.
    const QString link = ifb::e_fraktion_systeme.value(2);
    // Skips the request only if this link's rows are already shown and nothing is loading. During
    // a running request the rows may still be those of an earlier page, so the request is made
    // anew.
    if (link == ifb::e_aktueller_inara_link && m_uebersicht->rowCount() > 0 && !m_abruf_uebersicht->laeuft())
        return;
    ifb::e_aktueller_inara_link = link;
    ifb::e_aktuelle_inara_fraktion = ifb::e_fraktion_systeme.value(1);
    // The bound keeps a short entry valid: with two fields only two are removed, where removing
    // three would run past the end of the list.
    ifb::e_fraktion_systeme.remove(0, qMin<qsizetype>(3, ifb::e_fraktion_systeme.size()));
    uebersicht_lesen(ifb::e_aktueller_inara_link);
}

// Reads the current link again without the comparison made on a selection change, so a page
// already shown can be refreshed. With no row chosen it does nothing.
void Fraktionswindow::pb_lade_daten_fuer_anzeige_Pressed()
{
    const int zeile = pu_inara_fraktionsauswahl->currentIndex();
    if (zeile < 0 || zeile >= ifb::e_inara_fraktionen.size())
        return;
    ifb::e_fraktion_systeme = ifb::e_inara_fraktionen.at(zeile).split(u'\t');
    uebersicht_lesen(ifb::e_aktueller_inara_link);
}

// Takes over a newly read page. The route box is cleared and the sort mark removed first, since
// both belong to the rows about to be replaced; the count text is read last, from the rows just
// evaluated.
void Fraktionswindow::uebersicht_da(const ed_inara_webseite& seite)
{
    cb_fraktions_route_ausfuehren->setChecked(false);
    lb_system_uebersicht_fraktionen->header()->setSortIndicator(-1, Qt::AscendingOrder);
    m_uebersicht->inara_fraktionen_auswertung(seite);
    la_systeme_von->setText(m_uebersicht->systeme_von_text());
}

// Keeps the two kinds of route apart: while a ship route runs (an is true) the faction route is
// switched off and its box and caption are locked. The box is also cleared when the ship route
// ends, so the faction route does not resume by itself.
void Fraktionswindow::schiffsroute_geaendert(bool an)
{
    cb_fraktions_route_ausfuehren->setChecked(false);
    cb_fraktions_route_ausfuehren->setEnabled(!an);
    if (auto* beschriftung = qobject_cast<QWidget*>(element(QStringLiteral("cb_fraktions_route_ausfuehren_tx"))))
        beschriftung->setEnabled(!an);
}

void Fraktionswindow::cb_fraktions_route_ausfuehren_ValueChanged(bool an)
{
    zvf::flag_fraktions_route_ausfuehren = an;
    m_uebersicht->setze_route_modus(an);
    // The next system is marked at once from the current position; otherwise the table would show
    // none until the next system was reached.
    if (an)
        m_uebersicht->naechstes_sprungsystem(Event_auswertung::e_aktuelles_system);
}

// x counts from the left edge of the cell, not of the list. In route mode 0 to 29 in the first
// column belong to the box: a press at 29 ticks it, one at 30 goes to the link.
bool Fraktionswindow::uebersicht_haken_bereich(const QModelIndex& zelle, int x) const
{
    return m_uebersicht->route_modus() && zelle.column() == 0 && x < 30;
}

// Returns whether the cell used the press. eventFilter withholds a used press from the list and
// lets the list handle any other in its usual way.
bool Fraktionswindow::lb_system_uebersicht_fraktionen_CellPressed(const QModelIndex& zelle, int x)
{
    // In route mode the system's cell is a check box; its box and the room beside it tick it,
    // further right the cell opens the system's page.
    if (uebersicht_haken_bereich(zelle, x)) {
        const bool an = zelle.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        m_uebersicht->setData(zelle, an ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }
    const QString link = zelle.data(fraktions_uebersicht_modell::k_rolle_link).toString();
    if (link.trimmed().isEmpty())
        return false;
    // Only pages of the site itself, over http or https, reach the browser.
    if (const QUrl ziel = ifb::inara_link(link); ziel.isValid())
        dienste().webseite_oeffnen(ziel.toString(QUrl::FullyEncoded));
    // A cell with a link counts as handled even if inara_link refused the address: no page opens,
    // and the list does not react to the press either.
    return true;
}

void Fraktionswindow::lb_unausgew_inara_systeme_CellPressed(const QModelIndex& zelle, int x)
{
    // A press on the name ticks or clears the box as a press on the box does; the box itself
    // is the list's own.
    if (x <= 19)
        return;
    // Setting the state raises itemChanged, so a press on the name takes the same way through
    // haken_geaendert as one on the box. From x = 20 on the toggle happens here; at 19 or less the
    // view toggles the box, and doing it here too would cancel that out.
    if (QStandardItem* item = m_alle->itemFromIndex(zelle.siblingAtColumn(0)); item && item->isCheckable())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Sees left-button events of two lists before they do. For the list of all systems it only acts in
// addition and passes the event on, so selecting rows still works; for the overview it withholds
// whatever the cell has handled.
bool Fraktionswindow::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick && art != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(objekt, ereignis);
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    const bool uebersicht = lb_system_uebersicht_fraktionen && objekt == lb_system_uebersicht_fraktionen->viewport();
    const bool alle = lb_unausgew_inara_systeme && objekt == lb_unausgew_inara_systeme->viewport();
    if ((!uebersicht && !alle) || maus->button() != Qt::LeftButton)
        return QWidget::eventFilter(objekt, ereignis);
    listen_feld* liste = uebersicht ? lb_system_uebersicht_fraktionen : lb_unausgew_inara_systeme;
    const QPoint stelle = maus->position().toPoint();
    const QModelIndex zelle = liste->indexAt(stelle);
    // Turns the position in the viewport into one within the cell: a press at 130 in a cell that
    // begins at 120 gives 10. This keeps the box area in place when the table is scrolled
    // sideways.
    const int x = zelle.isValid() ? stelle.x() - liste->visualRect(zelle).x() : 0;
    if (alle) {
        // Only a plain press counts. Qt reports the second click of a double click as its own
        // event type, so it does not toggle through the name again.
        if (art == QEvent::MouseButtonPress && zelle.isValid())
            lb_unausgew_inara_systeme_CellPressed(zelle, x);
        return QWidget::eventFilter(objekt, ereignis);
    }
    // A press the cell handled is the cell's to its release: the list neither chooses the row
    // nor ticks the box a second time.
    if (art == QEvent::MouseButtonRelease) {
        // Read and cleared together, so one handled press withholds exactly one release and the
        // next starts afresh.
        const bool behandelt = m_druck_behandelt;
        m_druck_behandelt = false;
        return behandelt;
    }
    // A press on the empty area belongs to no cell; clearing the flag lets its release through to
    // the list too.
    if (!zelle.isValid()) {
        m_druck_behandelt = false;
        return false;
    }
    // The second click of a double click opens no second page.
    if (art == QEvent::MouseButtonDblClick)
        m_druck_behandelt = uebersicht_haken_bereich(zelle, x)
                            || !zelle.data(fraktions_uebersicht_modell::k_rolle_link).toString().trimmed().isEmpty();
    else
        m_druck_behandelt = lb_system_uebersicht_fraktionen_CellPressed(zelle, x);
    // The value is also remembered for the release that follows. For a double click it is worked
    // out without acting: the box is not ticked twice, yet the list does not get the event.
    return m_druck_behandelt;
}

void Fraktionswindow::tf_inara_weblink_TextChanged(const QString& text)
{
    pb_lade_daten_fuer_system->setEnabled(ifb::link_ist_ladbar(text));
}

void Fraktionswindow::pb_lade_daten_fuer_system_Pressed()
{
    systeme_lesen(tf_inara_weblink->text());
}

void Fraktionswindow::uebersicht_lesen(const QString& link)
{
    // What a new request has to say comes with its answer.
    tl_web_fehler_uebersicht->hide();
    m_abruf_uebersicht->lese(link);
}

// Used for a chosen entry as well as for the load button. An old message is hidden first, or it
// would seem to be about the new request.
void Fraktionswindow::systeme_lesen(const QString& link)
{
    tl_keine_web_daten->hide();
    m_abruf_system->lese(link);
}

// Takes an answered page into m_daten and then into the controls. An answer without usable data
// leaves lists and names untouched and only shows the message.
void Fraktionswindow::systeme_da(const ed_inara_webseite& seite)
{
    if (!m_daten.inara_systeme_ausziehen(seite)) {
        // Put back each time, because a request without an answer may have left its own text in
        // the label.
        tl_keine_web_daten->setText(m_keine_web_daten_text);
        tl_keine_web_daten->show();
        return;
    }
    if (!m_daten.e_alle_fraktionssysteme.isEmpty()) {
        belege_alle_fraktionssysteme_fuer_auswahl();
        pb_ausgew_systeme_importieren->setEnabled(true);
        // A name that differs only in letter case is kept: "brannoch" in the label against
        // "Brannoch" on the page compares as 0, so the label does not change.
        if (tl_fraktions_name->text().compare(seite.e_inara_fraktion, Qt::CaseInsensitive) != 0
            || tl_fraktions_name->text().isEmpty())
            tl_fraktions_name->setText(seite.e_inara_fraktion);
        // Only an empty display name is filled in; one the user has given stays.
        if (tf_anzeigename->text().isEmpty())
            tf_anzeigename->setText(seite.e_inara_fraktion);
    }
    // Counts all systems of the faction in m_daten, not the rows shown, so a search text does not
    // lower the number.
    tl_anz_aller_systeme->setText(
        fraktions_bearbeitung::anzahl_text(m_daten.e_alle_fraktionssysteme.size(), Textdaten::k_wtxt_systeme));
}

void Fraktionswindow::pu_exportauswahl_SelectionChanged(int) { export_regel(); }

// The choice is reduced to 0 or 1, and the same value selects the lines, the file name and the
// dialog's text, so the three cannot contradict each other.
void Fraktionswindow::pb_exportieren_Pressed()
{
    const int wahl = pu_exportauswahl->currentIndex() == 0 ? 0 : 1;
    Datei_ein_und_ausgabe::Speichere_Text_daten(
        m_daten.export_zeilen(wahl), fraktions_bearbeitung::export_dateiname(wahl, Grund_funktionen::fraktions_name_abkuerzen(tl_fraktions_name->text())),
        QStringLiteral("Dateipfad wählen"),
        wahl == 0 ? QStringLiteral("Speichert alle Fraktionssysteme") : QStringLiteral("Speichert ausgewählte Fraktionssysteme"));
}

void Fraktionswindow::pb_ausgew_systeme_importieren_Pressed()
{
    const QString pfad = dienste().datei_oeffnen_dialog(QStringLiteral("Wähle Datei aus"),
                                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                        QStringLiteral(".txt"), QStringLiteral("Wähle eine Datei mit Systemen aus"),
                                                        QStringLiteral("Datei"),
                                                        Textdaten::wtxt_oder(Textdaten::k_wtxt_abbruch, QStringLiteral("Abbruch")));
    // An empty path means that no file was chosen; the present selection is kept.
    if (pfad.isEmpty())
        return;
    // The result has three cases: below 0 nothing is shown anew, 0 means that no line matched and
    // the selection was emptied, and above 0 systems were taken over. The refill at the end also
    // runs for 0, so the lists show the empty selection.
    const qsizetype n = m_daten.importieren(Datei_ein_und_ausgabe::lade_text_file(pfad, false));
    if (n < 0)
        return;
    if (n == 0)
        dienste().meldung(QStringLiteral("Die Datei nennt keines der Systeme dieser Fraktion; die Auswahl ist jetzt leer."));
    belege_alle_fraktionssysteme_fuer_auswahl();
}

void Fraktionswindow::pb_daten_loeschen_Pressed()
{
    // Asked again here and not only through the button's state, so that neither the question nor
    // the deletion can run for an entry that may not be deleted.
    if (!m_daten.loeschen_erlaubt())
        return;
    if (!dienste().frage_ja_nein(QStringLiteral("Den Eintrag \u201E%1\u201C löschen?").arg(tf_anzeigename->text()), false))
        return;
    // The controls are rebuilt only if something was deleted; the rebuild then chooses the first
    // row.
    if (m_daten.eintrag_loeschen())
        belege_fraktions_auswahl();
}

// Runs once a drag is over and hands the new order to m_daten as a list of tags: if the list with
// tag 0 was dragged behind 1 and 2, the tags read 1, 2, 0.
void Fraktionswindow::tm_neue_fraktionen_position_Action()
{
    // The rows' order is the lists' new order; "Neuer Eintrag" (tag -1) may have been dropped
    // anywhere and goes first again when the controls are filled anew.
    QList<qint64> tags;
    for (int zeile = 0; zeile < m_eintraege->rowCount(); ++zeile) {
        if (const QStandardItem* item = m_eintraege->item(zeile); item && item->data(Qt::UserRole).toLongLong() >= 0)
            tags.append(item->data(Qt::UserRole).toLongLong());
    }
    // The dragged row is the chosen one; its text is what is looked for after the refill.
    const QString text = m_gezogen.isValid() ? m_gezogen.data().toString() : lb_auswahl_fraktion->currentIndex().data().toString();
    // The text had to be read before this point: the refill that follows removes every row, and
    // with them the one m_gezogen points to.
    m_daten.neu_ordnen(tags);
    belege_fraktions_auswahl();
    // Of several lists with that name (in any letter case) the last one is chosen.
    for (int zeile = m_eintraege->rowCount() - 1; zeile >= 0 && !text.isEmpty(); --zeile) {
        if (m_eintraege->index(zeile, 0).data().toString().compare(text, Qt::CaseInsensitive) == 0) {
            lb_auswahl_fraktion->setCurrentIndex(m_eintraege->index(zeile, 0));
            break;
        }
    }
}

// Stores the three fields as one entry and then leaves the form ready for a new one.
void Fraktionswindow::pb_daten_uebernehmen_Pressed()
{
    m_daten.daten_uebernehmen({tf_anzeigename->text(), tl_fraktions_name->text(), tf_inara_weblink->text()});
    belege_fraktions_auswahl();
    // Goes back to no chosen list explicitly, whichever row the refill has selected.
    ausgew_fraktionsliste_darstellen(-1);
}

// The text is read from the field by the refill itself, so the argument is not needed.
void Fraktionswindow::tf_system_such_text_TextChanged(const QString&) { belege_alle_fraktionssysteme_fuer_auswahl(); }

void Fraktionswindow::cb_nur_unausgew_systeme_ValueChanged(bool an)
{
    // Kept in m_daten and not only in the box, because haken_geaendert reads it to decide whether
    // a tick needs a refill.
    m_daten.flag_nur_unausgew_systeme_zeigen = an;
    belege_alle_fraktionssysteme_fuer_auswahl();
}

void Fraktionswindow::pb_ausgew_aus_liste_entf_Pressed()
{
    // The tags are collected into a list of their own before anything is removed; the refill below
    // empties m_gewaehlt and the selection with it.
    m_daten.entfernen(gewaehlte_tags(lb_ausgew_inara_systeme, m_gewaehlt));
    belege_alle_fraktionssysteme_fuer_auswahl();
}


// Registers two functions for the window: the first opens it on demand, the second only looks for
// an open one. Neither runs here, so registering creates no window.
void fraktions_fenster_anbinden()
{
    seitenfenster_register::registriere(Seitenfenster::fenster::fraktion,
                                        {[] { return static_cast<QWidget*>(Fraktionswindow::zeige()); },
                                         [] { return static_cast<QWidget*>(Fraktionswindow::wenn_offen()); },
                                         fenster_nummer::fraktionswindow});
}
