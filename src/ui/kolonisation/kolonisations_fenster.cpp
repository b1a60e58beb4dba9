/*
 * Runs the colonisation window: a catalogue of build types with filter lists, the goods plan of a
 * chosen type, and the followed projects. The constructor builds and connects the controls and
 * gives them neutral contents, the first show loads the data, and closing drops the window. In the
 * catalogue a filter click starts a search, which refills the build list, resets the details and
 * then refills three of the filter lists. Rows carry their key as a tag beside the shown text, so
 * sorting and translation don't disturb the lookup. Signal blockers keep such refills from
 * starting the chain again.
 */
#include "ui/kolonisation/kolonisations_fenster.h"

#include "colonisation/kolonisation.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/kolonisation/kolonisations_fenster_layout.h"
#include "ui/kolonisation/kolonisations_listen.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;
namespace kol = Kolonisation;
using namespace kolonisations_listen;

namespace {

// The QPointer turns null by itself when the window is destroyed. It is handed out by reference so
// that closeEvent can also clear it earlier, before the deferred deletion takes place.
QPointer<kolonisations_fenster>& einziges()
{
    static QPointer<kolonisations_fenster> fenster; // kein Modulzustand: the one window while it lives, no data
    return fenster;
}

// Gives -1 when nothing is selected or the list has no selection model. Of several selected rows
// only the first one reported counts, so the project list asks for it only when exactly one row is
// selected.
int gewaehlte_zeile(listen_feld* l)
{
    const QModelIndexList rows = l->selectionModel() ? l->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A cell without an item gives an empty string instead of being left out, so that entry r still
// belongs to row r when a sort order is worked out from these texts.
QStringList zeilen_texte(listen_feld* l)
{
    QStringList texte;
    QStandardItemModel* m = modell(l);
    for (int r = 0; r < m->rowCount(); ++r)
        texte.append(m->item(r) ? m->item(r)->text() : QString());
    return texte;
}

// A row outside the list, such as -1, clears the selection. Otherwise the whole row is selected,
// because gewaehlte_zeile relies on selectedRows, which reports only rows selected across all
// their columns. Callers that don't want the selection handlers to run have to block the selection
// model themselves.
void waehle(listen_feld* l, int row)
{
    if (row < 0 || row >= modell(l)->rowCount())
        l->selectionModel()->clearSelection();
    else
        l->selectionModel()->select(modell(l)->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}

// Creates the window when there is none and otherwise brings the existing one to the front. Since
// Qt deletes it on closing, a returned pointer must not be kept beyond that; ask again instead.
kolonisations_fenster* kolonisations_fenster::instanz()
{
    QPointer<kolonisations_fenster>& fenster = einziges();
    if (!fenster) {
        fenster = new kolonisations_fenster();
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    fenster->show();
    fenster->raise();
    return fenster;
}

// Never creates a window: the result is null when none is open, so it suits callers that only want
// to update what is already there.
kolonisations_fenster* kolonisations_fenster::wenn_offen() { return einziges(); }

// The order matters: all five tables are built before the builder is closed off, and the accessors
// used after that need their controls. If a table fails, its error stays in m_baufehler and the
// constructor ends early, leaving a window without these connections; showEvent looks at the same
// member and then loads nothing into it.
kolonisations_fenster::kolonisations_fenster()
{
    setObjectName(QStringLiteral("kolonisations_fenster"));
    setWindowTitle(QStringLiteral("Korvane: Kolonisationsdaten und Baumaßnahmen"));
    setWindowFlags(Qt::Window);
    resize(massstab::px(kolonisations_fenster_layout::k_entwurf));
    setMinimumSize(massstab::px(kolonisations_fenster_layout::k_entwurf));
    // The design size set above is also the minimum; the width may grow to 1080 scaled pixels,
    // while the height is practically free.
    setMaximumSize(massstab::px(1080), 32000);

    m_bauer = std::make_unique<fenster_bauer>(this, kolonisations_fenster_layout::k_entwurf, this);
    for (const auto& tabelle : {kolonisations_fenster_layout::CreateControls0(), kolonisations_fenster_layout::CreateControls1(),
                                kolonisations_fenster_layout::CreateControls2(), kolonisations_fenster_layout::CreateControls3(),
                                kolonisations_fenster_layout::CreateControls4()}) {
        m_baufehler = m_bauer->baue(tabelle);
        if (!m_baufehler.isEmpty()) {
            qCWarning(korvane_programm) << "Kolonisationsfenster:" << m_baufehler;
            return;
        }
    }
    m_bauer->schliesse_ab();
    // The anchors put every control back at its design place; the count's caption is fitted
    // to its text afterwards.
    connect(&m_bauer->anker(), &anker_helfer::angewendet, this, &kolonisations_fenster::anzahl_beschriftung_einpassen);
    // Each application of the anchors sets the sizes anew and so undoes an earlier cut, which is
    // why the limit is applied after every one; the direct call below covers the layout as it
    // stands now.
    connect(&m_bauer->anker(), &anker_helfer::angewendet, this, &kolonisations_fenster::katalog_breite_begrenzen);
    katalog_breite_begrenzen();
    timer_allgemeine_dienste()->setSingleShot(true);
    verbinde_listen();
    bau_einrichten();
    fc_seite_einrichten();
    // Naming this window as the receiver lets Qt drop the connection when the window is deleted,
    // so a later message can't reach a closed window.
    connect(&aenderungs_meldungen::kolonisation(), &kolonisations_meldungen::projekt_geaendert, this,
            &kolonisations_fenster::projekt_geaendert);
    connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::liste_geaendert, this, &kolonisations_fenster::cmdr_pop_up_aufdatieren);
    // Selected rows of the plan's goods are drawn like every other row, without a highlight.
    lb_mat_anz_fuer_ausw()->setze_auswahl_sichtbar(false);
    // The plan's goods sort by a heading click: by name, or by amount as a number.
    lb_mat_anz_fuer_ausw()->header()->setSectionsClickable(true);
    connect(lb_mat_anz_fuer_ausw()->header(), &QHeaderView::sectionClicked, this, &kolonisations_fenster::plan_sortieren);
    // All handlers are connected by now, which is why beim_oeffnen blocks signals around several
    // of its refills.
    beim_oeffnen();
}

kolonisations_fenster::~kolonisations_fenster()
{
    // Deletion comes some time after closing, and a new window may have been opened in between.
    // Only the window still registered may reset the flag, or the old one would mark its successor
    // as closed.
    if (einziges() == this)
        kol::flag_fenster_kolonisation_open = false;
}

// Every entry of the element list becomes an accessor that looks its control up at each call by
// the spelling of the entry. A control renamed in the layout tables therefore has to be renamed in
// that list too.
#define KOLONISATIONS_ZUGRIFF_DEF(typ, name) \
    typ* kolonisations_fenster::name() const { return element_als<typ>(QStringLiteral(#name)); }
KOLONISATIONS_FENSTER_ELEMENTE(KOLONISATIONS_ZUGRIFF_DEF)
#undef KOLONISATIONS_ZUGRIFF_DEF

QObject* kolonisations_fenster::element(const QString& name) const { return m_bauer ? m_bauer->element(name) : nullptr; }

QStringList kolonisations_fenster::namen() const { return m_bauer ? m_bauer->namen() : QStringList(); }

void kolonisations_fenster::verbinde_listen()
{
    // These four lists share one handler, since a click in any of them leads to the same search.
    // lb_ort gets its own, because choosing a place also resets three of the other filters.
    for (listen_feld* l : {lb_typ(), lb_grundtyp(), lb_art(), lb_tier()})
        connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, l] { lb_filter_SelectionChanged(l); });
    connect(lb_ort()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &kolonisations_fenster::lb_ort_SelectionChanged);
    connect(lb_aufbau()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &kolonisations_fenster::lb_aufbau_SelectionChanged);
    connect(lb_auswahl_bauvorhaben()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &kolonisations_fenster::lb_auswahl_bauvorhaben_SelectionChanged);
    // A selected row is white on blue in light and dark mode alike.
    for (const QString& n : namen()) {
        // The names cover controls of every type; the cast picks out the lists.
        if (auto* l = element_als<listen_feld>(n)) {
            QPalette p = l->palette();
            p.setColor(QPalette::Highlight, QColor(0, 0, 255));
            p.setColor(QPalette::HighlightedText, Qt::white);
            p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 255));
            p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
            l->setPalette(p);
            // Qt's own sorting stays off because heading clicks are answered by katalog_sortieren
            // and plan_sortieren, whose rules, such as a fixed first row, a plain sort by text
            // would break.
            l->setSortingEnabled(false);
        }
    }
    // The catalogue lists sort by a heading click: the three narrowing lists keep "Alle" on top,
    // the others sort every row by its text.
    for (listen_feld* l : {lb_typ(), lb_grundtyp(), lb_art(), lb_ort(), lb_tier(), lb_aufbau()}) {
        l->header()->setSectionsClickable(true);
        l->header()->setSortIndicatorShown(false);
        connect(l->header(), &QHeaderView::sectionClicked, this, [this, l] { katalog_sortieren(l); });
    }
}

void kolonisations_fenster::anzahl_beschriftung_einpassen()
{
    // The caption is made as wide as its text plus a small margin, and the number is moved up
    // behind it. At a scale of one, a text 200 pixels wide gives a label of 203, and the number
    // starts 205 pixels to the right of the label's left edge.
    const int breite = Label8()->fontMetrics().horizontalAdvance(Label8()->text()) + massstab::px(3);
    Label8()->resize(breite, Label8()->height());
    la_anzahl_akt_kolonisation()->move(Label8()->x() + breite + massstab::px(2), la_anzahl_akt_kolonisation()->y());
}

void kolonisations_fenster::katalog_breite_begrenzen()
{
    // Both group boxes of the catalogue page are anchored on all four sides, so both grow with
    // the window; but the data display keeps its left edge, and the catalogue beside it would
    // run under it. Its right edge grows no further than the display's left edge (at the design
    // size the two frames already share a few pixels, which stay as drawn), and the build list
    // inside it gives up the same width, so it keeps its margin. Measured from the display as it
    // is placed, this holds at every size and scale of the design.
    QGroupBox* katalog = GroupBox1();
    // Both edges are converted to window coordinates, as positions relative to different parents
    // could not be compared.
    const int katalog_rechts = katalog->mapTo(this, QPoint(katalog->width(), 0)).x();
    const QRect entwurf = massstab::px(m_bauer->entwurf(QStringLiteral("GroupBox1")));
    const int anzeige_links = GroupBox2()->mapTo(this, QPoint(0, 0)).x();
    // Say the display starts at 500, the catalogue's design right edge is 504 and its present one
    // 560: the limit is the larger value, 504, and 56 pixels are cut. With a present edge of 504
    // or less nothing happens, so this method only ever narrows the box.
    const int zu_breit = katalog_rechts - std::max(anzeige_links, entwurf.left() + entwurf.width());
    if (zu_breit <= 0)
        return;
    katalog->resize(katalog->width() - zu_breit, katalog->height());
    lb_aufbau()->resize(std::max(lb_aufbau()->width() - zu_breit, 0), lb_aufbau()->height());
}

void kolonisations_fenster::katalog_sortieren(listen_feld* liste)
{
    // The first click finds no entry and sorts ascending, the second finds false and sorts
    // descending, the third finds true and sorts ascending again. The direction is kept for each
    // list separately.
    const auto bisher = m_katalog_absteigend.constFind(liste);
    const bool absteigend = bisher != m_katalog_absteigend.cend() && !*bisher;
    m_katalog_absteigend.insert(liste, absteigend);
    // lb_ort_SelectionChanged selects row 0 of exactly these three lists to mean "Alle", so
    // sorting must leave that row in place.
    const bool alle_oben = liste == lb_typ() || liste == lb_grundtyp() || liste == lb_art();
    const QStringList texte = zeilen_texte(liste);
    ordne_zeilen(liste, kol::katalog_sortier_folge(texte, absteigend, alle_oben, tx(Textdaten::k_wtxt_Alle_gr, u"Alle")));
    liste->header()->setSortIndicatorShown(true);
    liste->header()->setSortIndicator(0, absteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Belongs to every refill of a catalogue list: the new rows no longer follow the earlier sort
// order, so the arrow goes, and the next heading click starts ascending again.
void kolonisations_fenster::katalog_sortierung_vergessen(listen_feld* liste)
{
    m_katalog_absteigend.remove(liste);
    liste->header()->setSortIndicatorShown(false);
}

// Brings the controls into a neutral state from the constructor. Stored window place, commanders
// and the first search are left to event_opening, which runs with the first show.
void kolonisations_fenster::beim_oeffnen()
{
    // The layout's samples never reach the user.
    for (QLabel* l : {la_bau_voraussetzung(), la_bau_lebenstandart(), la_bau_techlevel(), la_bau_sicherheit(),
                      la_bau_belohnung(), la_bau_kosten(), la_bau_stationswirtschaft(), la_bau_entwicklungsstufe(),
                      la_bau_aufbau(), la_bau_reichtum(), la_bau_systemwirtschaft(), la_standort(), la_bau_landepad(),
                      la_voraussetzung(), La_kosten(), la_belohnung(), la_landepad(), la_sicherheit(), la_techlevel(),
                      la_reichtum(), la_lebenstandart(), la_entwicklungsstufe(), la_stationswirtschaft(),
                      la_Systemwirtschaft(), la_typ_init(), la_gesamtmenge(), la_bau_typ(), la_anzahl_akt_kolonisation(),
                      la_gel_waren_gesamtmenge(), la_bau_gesamtmenge(), la_anz_ausgew_mats(),
                      la_bau_gesamtmenge_FC_beladung(), la_gel_FC_waren_gesamtmenge(), la_anz_bel_fc_name(),
                      la_anz_ausgew_fc_mats()})
        l->clear();
    using namespace Textdaten;
    la_anz_freie_fc_kappa()->setText(QStringLiteral("? t ") + tx(Textdaten::k_wtxt_freie_FC_Kapazität, u"freie FC-Kapazit\u00e4t"));
    la_anz_reservierte_fc_kappa()->setText(QStringLiteral("? t ") + tx(Textdaten::k_wtxt_Reservierte_FC_Kapazitaet, u"Reservierte FC Kapazit\u00e4t"));
    cb_ausgew_FC_mats_zeigen_tx()->setText(tx(Textdaten::k_wtxt_nur_die_ausgew_mat_zeigen, u"nur die ausgew\u00e4hlten Materialien zeigen"));
    cb_FC_entladung_tx()->setText(tx(Textdaten::k_wtxt_fc_wird_entladen, u"FC wird entladen"));
    Label1()->setText(tx(Textdaten::k_wtxt_aenderungen, u"\u00c4nderungen") + u':');
    Label2()->setText(tx(Textdaten::k_wtxt_aenderungen, u"\u00c4nderungen") + u':');
    for (QPushButton* k : {pb_aenderung_uebernehmen_akt_baum(), pb_aenderung_uebernehmen_FC_beladung()})
        k->setText(tx(Textdaten::k_wtxt_uebernehmen, u"\u00dcbernehmen"));
    for (QPushButton* k : {pb_aenderung_verwerfen_akt_baum(), pb_aenderung_verwerfen_FC_beladung()})
        k->setText(tx(Textdaten::k_wtxt_verwerfen, u"Verwerfen"));
    Label24()->setText(tx(Textdaten::k_wtxt_baumassnahme_fuer_cmdr, u"Baumassnahme f\u00fcr Cmdr") + u':');
    Label7()->setText(tx(Textdaten::k_wtxt_daten_anzeigen_fuer_Cmdr, u"Daten Anzeigen f\u00fcr Cmdr"));
    Label8()->setText(tx(Textdaten::k_wtxt_anz_akt_stationen_im_bau, u"Anzahl aktiver Stationen im Aufbau"));
    // The text has just changed with the language, and no anchor pass has followed yet, so the
    // caption is measured again here.
    anzahl_beschriftung_einpassen();

    bb_zentraler_tab()->setVisible(zvf::flag_hilfe_ist_da);
    bb_hile_hf_utab_kolonisattion()->setVisible(zvf::flag_hilfe_ist_da);

    // Lists lose their design rows; the catalogue's own lists get theirs.
    for (listen_feld* l : {lb_mat_anz_fuer_baudaten(), lb_auswahl_material(), lb_mat_anz_FC_beladung(),
                           lb_auswahl_bauvorhaben(), lb_mat_anz_fuer_ausw(), lb_typ(), lb_grundtyp(), lb_art()})
        leere(l);
    lb_mat_anz_fuer_ausw()->setze_spalten_ausrichtung(1, Qt::AlignRight | Qt::AlignVCenter);
    for (int s = 1; s <= 3; ++s)
        lb_mat_anz_fuer_baudaten()->setze_spalten_ausrichtung(s, Qt::AlignRight | Qt::AlignVCenter);
    for (int s = 1; s <= 4; ++s)
        lb_mat_anz_FC_beladung()->setze_spalten_ausrichtung(s, Qt::AlignRight | Qt::AlignVCenter);
    {
        // Emptying the list can change the selection, and the handler would then run in the middle
        // of the refill. The placeholder row is added without a tag, and
        // lb_aufbau_SelectionChanged recognises it by that.
        const QSignalBlocker sperre(lb_aufbau()->selectionModel());
        leere(lb_aufbau());
        zeile(lb_aufbau(), {QStringLiteral("keine Anzeige")});
    }
    for (listen_feld* l : {lb_typ(), lb_grundtyp(), lb_art(), lb_ort(), lb_tier(), lb_aufbau()})
        katalog_sortierung_vergessen(l);
    {
        // The "Alle" row gets no tag while the others carry their own text as one, so a filter
        // left on "Alle" passes no value to the search.
        const QSignalBlocker sperre(lb_ort()->selectionModel());
        leere(lb_ort());
        zeile(lb_ort(), {tx(Textdaten::k_wtxt_Alle_gr, u"Alle")});
        for (const QString& o : std::as_const(kol::e_colony_ort))
            zeile(lb_ort(), {o}, o);
    }
    {
        const QSignalBlocker sperre(lb_tier()->selectionModel());
        leere(lb_tier());
        zeile(lb_tier(), {tx(Textdaten::k_wtxt_Alle_gr, u"Alle")});
        for (const char* t : {"1", "2", "3"})
            zeile(lb_tier(), {QLatin1String(t)}, QLatin1String(t));
    }
    {
        // The handler of this box refills the project list, which would be too early here: the
        // commander filter is set only at opening.
        const QSignalBlocker sperre(cb_akt_baum_zeigen());
        cb_akt_baum_zeigen()->setChecked(true);
    }
    tp_koloniesierung_pp()->setCurrentIndex(0);
    tp_mat_baum_fc_bel_pp()->setCurrentIndex(0);
    // Called directly because the text is not changed here, so nothing else would bring the
    // activation button into its proper first state.
    tf_kol_system_TextChanged(tf_kol_system()->text());
}

void kolonisations_fenster::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // A show event also arrives when a hidden window is shown again, but the loading must run once
    // only. The mark is set before event_opening, so a further show event during the loading
    // doesn't start it a second time.
    if (m_geoeffnet || !m_baufehler.isEmpty())
        return;
    m_geoeffnet = true;
    event_opening();
}

void kolonisations_fenster::event_opening()
{
    kol::flag_fenster_kolonisation_open = true;
    // A missing record or a width of zero leaves the design size. The minimum and maximum sizes
    // from the constructor still limit what a stored record can set.
    if (const auto satz = Grund_funktionen::cl_fenster_daten.value(fenster_nummer::kolonisations_fenster); satz && satz->width > 0)
        setGeometry(int(satz->left), int(satz->top), int(satz->width), int(satz->height));
    cmdr_pop_up_aufdatieren();
    // Splitting an empty text would give a list with one empty entry, so the empty case gets an
    // empty list of its own.
    e_basis_alle_mats = kol::e_alle_mats_fuer_kolonísierung.isEmpty() ? QStringList()
                                                                        : kol::e_alle_mats_fuer_kolonísierung.split(u'\t');
    {
        // Both lists go to "Alle" silently, because the search is started explicitly afterwards;
        // unblocked, each selection could start a search of its own.
        const QSignalBlocker a(lb_ort()->selectionModel()), b(lb_tier()->selectionModel());
        waehle(lb_ort(), 0);
        waehle(lb_tier(), 0);
    }
    // The first search, with every filter on "Alle": it lists the whole catalogue and gives the
    // three narrowing lists their "Alle" row and values. With an empty catalogue it finds
    // nothing: "Aufbau" keeps its "keine Anzeige", so the player sees why it offers no build
    // type, and the three lists get their "Alle".
    if (kol::suche_nach_kriterien({}, {}, {}, {}, {}).isEmpty())
        belege_auswahl_lb();
    else
        stelle_neue_auswahl_fuer_init_dar();
    fc_pop_up_aufdatieren();
}

// The place is stored only while the flag is still set, so it has to happen before the flag is
// cleared. The flag is set at the start of event_opening, which a window with a failed build never
// reaches.
void kolonisations_fenster::closeEvent(QCloseEvent* ereignis)
{
    // The place is kept as the window's own area, the same that is given back at opening.
    if (kol::flag_fenster_kolonisation_open)
        fenster_lage_merken(this, fenster_nummer::kolonisations_fenster);
    kol::flag_fenster_kolonisation_open = false;
    e_basis_alle_mats.clear();
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    QWidget::closeEvent(ereignis);
}

// ---- commander pop-ups ----

void kolonisations_fenster::cmdr_pop_up_aufdatieren()
{
    QComboBox* filter = PU_cmdr_auswahl_kolonisation();
    QComboBox* init = PU_cmdr_init_baum();
    QComboBox* besitzer = PU_cmdr_akt_baumassnahme();
    // The choices are remembered by their tag and not by row, since the rows may have moved after
    // the refill. Row 0 of the filter stands for all commanders and is remembered as empty, which
    // leads back to row 0 below.
    const QString filter_tag = filter->currentIndex() > 0 ? filter->currentData().toString() : QString();
    const QString init_tag = init->currentIndex() >= 0 ? init->currentData().toString() : QString();
    {
        const QSignalBlocker a(filter), b(init), c(besitzer);
        filter->clear();
        init->clear();
        besitzer->clear();
    }
    int filter_zeile = 0;
    int init_zeile = -1;
    {
        const QSignalBlocker a(filter), b(init), c(besitzer);
        filter->addItem(QStringLiteral("Alle Cmdrs"), QStringLiteral("Alle Cmdrs"));
        const auto& cmdrs = Event_auswertung::cl_cmdrs;
        for (qsizetype i = 0; i < cmdrs.size(); ++i) {
            const auto& c = cmdrs.at(i);
            // A null entry still gets a row with empty texts. Skipping it would shift the rows
            // against the commander list, and the current commander's index is used as a row
            // further down.
            const QString name = c ? c->name : QString();
            const QString fid = c ? c->e_fid : QString();
            filter->addItem(name, fid);
            init->addItem(name, fid);
            besitzer->addItem(name, fid);
            // The filter has one extra row at the top, so the commander at index 2 is row 3 here
            // but row 2 in the box for the build plan.
            if (!filter_tag.isEmpty() && bzf::gleich(filter_tag, fid))
                filter_zeile = int(i) + 1;
            if (!init_tag.isEmpty() && bzf::gleich(init_tag, fid))
                init_zeile = int(i);
        }
    }
    // The refill was silent and may already have left the wanted row current, in which case
    // setting it again would report no change. Going through -1 makes the second call a real
    // change that refills the project list; the handler ignores the -1 itself.
    filter->setCurrentIndex(-1);
    filter->setCurrentIndex(filter_zeile);
    // Without a remembered commander the current one is chosen if its index fits the box,
    // otherwise the first. An empty box is left without a choice, which the build plan then passes
    // on as no commander chosen.
    if (init->count() > 0) {
        if (init_zeile < 0)
            init_zeile = Event_auswertung::w_aktueller_cmdr_index >= 0 && Event_auswertung::w_aktueller_cmdr_index < init->count()
                             ? int(Event_auswertung::w_aktueller_cmdr_index)
                             : 0;
        init->setCurrentIndex(init_zeile);
    }
    // Row 0 is only a starting value and must not count as the user picking an owner, so it is set
    // with signals blocked and the box is left disabled.
    besitzer->setEnabled(false);
    if (besitzer->count() > 0) {
        const QSignalBlocker sperre(besitzer);
        besitzer->setCurrentIndex(0);
    }
}

// ---- the catalogue ----

void kolonisations_fenster::belege_auswahl_lb()
{
    // The refill selects rows itself; blocking the lists' own signals keeps those selections
    // from starting searches, while every click of the user still counts.
    flag_keine_typ_aufdatierung = true;
    const std::pair<listen_feld*, const QStringList*> listen[] = {
        {lb_art(), &kol::e_colony_art}, {lb_grundtyp(), &kol::e_colony_grundtyp}, {lb_typ(), &kol::e_colony_typ}};
    for (const auto& [liste, werte] : listen) {
        const QSignalBlocker sperre(liste->selectionModel());
        // The earlier choice has to be read before the list is emptied. "zzzz" stands for no
        // selection and is a key that the values are not expected to contain. "Alle" gives an
        // empty tag, which can't match either, because empty values are skipped; both cases end on
        // row 0.
        const int alt = gewaehlte_zeile(liste);
        const QString schluessel = alt < 0 ? QStringLiteral("zzzz") : tag_von(liste, alt);
        leere(liste);
        katalog_sortierung_vergessen(liste);
        zeile(liste, {tx(Textdaten::k_wtxt_Alle_gr, u"Alle")});
        int gemerkt = 0;
        for (const QString& w : *werte) {
            if (w.isEmpty())
                continue;
            zeile(liste, {w}, w);
            // The row just added is the last one: if the third value matches and no empty one came
            // before it, the list has 4 rows including "Alle" and row 3 is remembered. A value
            // that is no longer offered falls back to "Alle".
            if (bzf::gleich(w, schluessel))
                gemerkt = modell(liste)->rowCount() - 1;
        }
        waehle(liste, gemerkt);
        // The blocked selection model doesn't tell the view about the new selection either, so the
        // repaint is requested by hand.
        liste->viewport()->update();
    }
    flag_keine_typ_aufdatierung = false;
}

// Runs one search with the present filter choices and brings the dependent lists up to date. All
// five criteria are read first, since three of the lists are emptied and filled again at the end.
void kolonisations_fenster::stelle_neue_auswahl_fuer_init_dar()
{
    const auto kriterium = [](listen_feld* l) { return tag_von(l, gewaehlte_zeile(l)); };
    const QString typ = kriterium(lb_typ()), art = kriterium(lb_art()), ort = kriterium(lb_ort()),
                  grundtyp = kriterium(lb_grundtyp()), tier = kriterium(lb_tier());
    {
        const QSignalBlocker sperre(lb_aufbau()->selectionModel());
        leere(lb_aufbau());
        katalog_sortierung_vergessen(lb_aufbau());
        // The result is a text of catalogue indexes separated by tabs. Each index becomes the tag
        // of its row, so the record is still found after the list has been sorted; an index
        // outside the catalogue gets no row.
        const QString treffer = kol::suche_nach_kriterien(typ, art, ort, grundtyp, tier);
        if (!treffer.isEmpty()) {
            for (const QString& t : treffer.split(u'\t')) {
                const qint64 i = t.toLongLong();
                if (i < 0 || i >= zvf::cl_kolonie_grund_daten.size())
                    continue;
                zeile(lb_aufbau(), {zvf::cl_kolonie_grund_daten.at(i)->e_aufbau}, t);
            }
        }
    }
    // The list is built anew with no row chosen, so the earlier build type and its goods are no
    // longer shown either.
    lb_aufbau_SelectionChanged();
    // Comes last, because the criteria above were read from the very lists that are rebuilt here.
    belege_auswahl_lb();
}

// Which list was clicked makes no difference, as the search reads all filters anew. During a
// refill by belege_auswahl_lb the flag makes this return at once.
void kolonisations_fenster::lb_filter_SelectionChanged(listen_feld*)
{
    if (flag_keine_typ_aufdatierung)
        return;
    stelle_neue_auswahl_fuer_init_dar();
}

void kolonisations_fenster::lb_ort_SelectionChanged()
{
    const int z = gewaehlte_zeile(lb_ort());
    const QString text = z >= 0 ? modell(lb_ort())->item(z)->text() : QString();
    // A particular place puts the three narrowing filters back on "Alle", so that values chosen
    // for another place don't restrict the result. Going back to "Alle" keeps them. No selection
    // gives an empty text and is treated like a particular place. With the signals blocked, one
    // search follows instead of one for each list changed.
    if (!bzf::gleich(text, tx(Textdaten::k_wtxt_Alle_gr, u"Alle"))) {
        const QSignalBlocker a(lb_typ()->selectionModel()), b(lb_art()->selectionModel()), c(lb_grundtyp()->selectionModel());
        waehle(lb_typ(), 0);
        waehle(lb_art(), 0);
        waehle(lb_grundtyp(), 0);
    }
    stelle_neue_auswahl_fuer_init_dar();
}

void kolonisations_fenster::lb_aufbau_SelectionChanged()
{
    const int z = gewaehlte_zeile(lb_aufbau());
    const qint64 index = z >= 0 ? tag_von(lb_aufbau(), z).toLongLong() : -1;
    leere(lb_mat_anz_fuer_ausw());
    // The empty tag needs its own test: toLongLong turns it into 0, which would pass the range
    // check and show the first catalogue entry for the placeholder row.
    if (z < 0 || tag_von(lb_aufbau(), z).isEmpty() || index < 0 || index >= zvf::cl_kolonie_grund_daten.size()) {
        for (QLabel* l : {La_kosten(), la_stationswirtschaft(), la_Systemwirtschaft(), la_typ_init(), la_belohnung(),
                          la_voraussetzung(), la_landepad(), la_entwicklungsstufe(), la_reichtum(), la_sicherheit(),
                          la_techlevel(), la_lebenstandart(), la_gesamtmenge()})
            l->clear();
        return;
    }
    const auto& k = *zvf::cl_kolonie_grund_daten.at(index);
    const QList<kol::plan_ware> waren = kol::plan_waren(index);
    e_mats_fuer_basis_auswahl.clear();
    qint64 gesamt = 0;
    for (const kol::plan_ware& w : waren) {
        // Key and amount are joined by a colon, so a good with the key "steel" and the amount 120
        // is kept as "steel:120".
        e_mats_fuer_basis_auswahl.append(w.kennung + u':' + w.menge);
        zeile(lb_mat_anz_fuer_ausw(), {Textdaten::fdev_bez_zu_sprache(w.kennung, {}, {}), w.menge}, w.kennung);
        gesamt = bzf::summe_begrenzt(gesamt, bzf::mystringtoint64(w.menge));
    }
    // Twelve goods adding up to 3400 read "12 Waren mit Menge in t: 3.400" under a German locale;
    // the count is the number of goods, not of tonnes.
    la_gesamtmenge()->setText(QString::number(waren.size()) + u' ' + tx(Textdaten::k_wtxt_waren_mit_menge_in_t, u"Waren mit Menge in t")
                              + QStringLiteral(": ") + QLocale().toString(gesamt));
    La_kosten()->setText(mit_strich(k.e_kosten));
    la_belohnung()->setText(mit_strich(k.e_belohnung));
    la_stationswirtschaft()->setText(k.e_stationswirtschaftstyp.isEmpty() ? QStringLiteral("n.n.") : k.e_stationswirtschaftstyp);
    la_Systemwirtschaft()->setText(k.e_Systemwirtschaftstyp.isEmpty() ? QStringLiteral("n.n.") : k.e_Systemwirtschaftstyp);
    la_voraussetzung()->setText(k.e_voraussetzung.isEmpty() ? tx(Textdaten::k_wtxt_ohne, u"ohne") : k.e_voraussetzung);
    la_typ_init()->setText(k.e_typ);
    la_landepad()->setText(k.e_landeplatz);
    la_entwicklungsstufe()->setText(QString::number(k.w_Entwicklungsstufe));
    la_reichtum()->setText(QString::number(k.w_Reichtum));
    la_sicherheit()->setText(QString::number(k.w_Sicherheit));
    la_techlevel()->setText(QString::number(k.w_TechLevel));
    la_lebenstandart()->setText(QString::number(k.w_lebenstandart));
}

// ---- build plan ----

void kolonisations_fenster::plan_sortieren(int spalte)
{
    // A second click on the same column reverses the direction, while another column starts
    // ascending: name, name, amount gives ascending, descending, ascending.
    m_plan_absteigend = spalte == m_plan_spalte ? !m_plan_absteigend : false;
    m_plan_spalte = spalte;
    QStandardItemModel* m = modell(lb_mat_anz_fuer_ausw());
    QList<kol::plan_ware> waren;
    // The goods are read back from the rows, the key from the tag in column 0 and the amount from
    // the text in column 1, so the rows themselves are the source. They have to be collected
    // before the list is emptied below, and the tag has to be written again with each row.
    for (int r = 0; r < m->rowCount(); ++r)
        waren.append({m->item(r, 0)->data(k_tag_rolle).toString(), m->item(r, 1)->text()});
    kol::sortiere_plan_waren(waren, spalte, m_plan_absteigend);
    leere(lb_mat_anz_fuer_ausw());
    for (const kol::plan_ware& w : waren)
        zeile(lb_mat_anz_fuer_ausw(), {Textdaten::fdev_bez_zu_sprache(w.kennung, {}, {}), w.menge}, w.kennung);
    lb_mat_anz_fuer_ausw()->header()->setSortIndicatorShown(true);
    lb_mat_anz_fuer_ausw()->header()->setSortIndicator(spalte, m_plan_absteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void kolonisations_fenster::tf_kol_system_TextChanged(const QString& text)
{
    // The name needs at least three characters: "Sol" enables the button, "So" doesn't.
    pb_bauplan_aktivieren()->setEnabled(text.size() > 2);
}

void kolonisations_fenster::pb_cmdr_pos_uebernehmen_Pressed()
{
    tf_kol_system()->setText(Event_auswertung::e_aktuelles_system);
    // The station as the game shows it; a project named so is matched by that name as well.
    const QString& station = Event_auswertung::e_aktuelle_station_anzeige;
    // "Orbital Construction Site: Alpha Port" becomes "Alpha Port": section 1 is the part after
    // the first "Site:", and the blank in front is trimmed off. Upper and lower case are ignored
    // in the test as well as in the split, so both agree on the same names.
    if (station.contains(u"Construction Site:", Qt::CaseInsensitive))
        tf_kol_station()->setText(station.section(QStringLiteral("Site:"), 1, 1, QString::SectionCaseInsensitiveSeps).trimmed());
    else
        tf_kol_station()->setText(station);
}

void kolonisations_fenster::pb_bauplan_aktivieren_Pressed()
{
    const int z = gewaehlte_zeile(lb_aufbau());
    if (z < 0)
        return;
    kol::bauplan plan;
    // An untagged row is passed on as -1, because converting its empty tag would give 0, a valid
    // catalogue index.
    plan.katalog_index = tag_von(lb_aufbau(), z).isEmpty() ? -1 : tag_von(lb_aufbau(), z).toLongLong();
    plan.system = tf_kol_system()->text();
    plan.station = tf_kol_station()->text();
    plan.cmdr_gewaehlt = PU_cmdr_init_baum()->currentIndex() >= 0;
    plan.cmdr_fid = PU_cmdr_init_baum()->currentData().toString();
    QStandardItemModel* m = modell(lb_mat_anz_fuer_ausw());
    for (int r = 0; r < m->rowCount(); ++r)
        plan.waren.append({m->item(r, 0)->data(k_tag_rolle).toString(), m->item(r, 1)->text()});
    QString grund;
    // When the plan is refused, the reason is shown and all inputs stay as they are, so the user
    // can correct them and try again. They are cleared only after success.
    if (!kol::bauplan_aktivieren(plan, grund)) {
        dienste().meldung(grund);
        return;
    }
    // Clearing the selection empties the goods and the details through lb_aufbau_SelectionChanged,
    // so the plan must have copied its goods before this.
    lb_aufbau()->selectionModel()->clearSelection();
    tf_kol_station()->clear();
    tf_kol_system()->clear();
    belege_auswahl_bauvorhaben();
}

// ---- followed projects ----

void kolonisations_fenster::PU_cmdr_auswahl_kolonisation_SelectionChanged(int zeile)
{
    // Arises when the box is emptied and in the deliberate step through -1 in
    // cmdr_pop_up_aufdatieren; neither is a choice, so the filter in use stays.
    if (zeile < 0)
        return;
    // Row 0 carries the text "Alle Cmdrs" as its tag, so e_gew_cmdr_fid holds either a commander's
    // key or that text.
    e_gew_cmdr_fid = PU_cmdr_auswahl_kolonisation()->itemData(zeile).toString();
    belege_auswahl_bauvorhaben();
}

void kolonisations_fenster::cb_akt_baum_zeigen_ValueChanged(bool) { belege_auswahl_bauvorhaben(); }

int kolonisations_fenster::ausgewaehlte_projekte() const
{
    auto* s = lb_auswahl_bauvorhaben()->selectionModel();
    return s ? int(s->selectedRows().size()) : 0;
}

void kolonisations_fenster::lb_auswahl_bauvorhaben_SelectionChanged()
{
    // Only a single selected row gives a definite project, whose number is read from its tag. No
    // selection takes the other branch just like several do: the single display is first called
    // with -1 in place of a project, then the combined one is filled.
    if (ausgewaehlte_projekte() == 1) {
        belege_ausgew_baumassnahme(tag_von(lb_auswahl_bauvorhaben(), gewaehlte_zeile(lb_auswahl_bauvorhaben())).toLongLong());
    } else {
        belege_ausgew_baumassnahme(-1);
        belege_multiple_baumassnahmen();
    }
}

// ---- frame ----

void kolonisations_fenster::bb_zentraler_tab_Pressed() { Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_kolonisation); }

void kolonisations_fenster::bb_hile_hf_utab_kolonisattion_Pressed()
{
    // The topic follows the inner panel: page 0 opens the one for materials, any other page the
    // one for the carrier.
    Grund_funktionen::zeige_hilfe(tp_mat_baum_fc_bel_pp()->currentIndex() == 0 ? zvf::k_w_hilfe_index_kolonisation_mats
                                                                              : zvf::k_w_hilfe_index_kolonisation_fc);
}

void kolonisations_fenster::timer_allgemeine_dienste_Action()
{
    // Releases the flag with which lb_filter_SelectionChanged ignores clicks, so the filters react
    // again after the timer has run.
    flag_keine_typ_aufdatierung = false;
    timer_allgemeine_dienste()->stop();
}

void kolonisations_fenster_anbinden()
{
    // The register gets functions rather than a pointer, because the window is deleted on closing
    // and built anew later. The first one creates and shows it, the second only looks for an open
    // one; exchanging them would make a mere query open the window.
    seitenfenster_register::registriere(Seitenfenster::fenster::kolonisation,
                                        {[] { return static_cast<QWidget*>(kolonisations_fenster::instanz()); },
                                         [] { return static_cast<QWidget*>(kolonisations_fenster::wenn_offen()); },
                                         fenster_nummer::kolonisations_fenster});
    mat_anzeige_kolonisation_anbinden();
}
