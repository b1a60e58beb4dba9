/*
 * Builds the commander page from an element table and fills it from two pop-ups, one for the
 * commander and one for the data category. A new commander refills the category pop-up and the
 * labels; a category other than row 0 leads to one display step, which asks
 * `cmdr_rohdaten::darstellen` for the content and applies it to the model, the list and the
 * stacked pages. Change notices and deletions end in the same step. It reads the pop-ups as they
 * stand, so their rows must be set before it runs.
 */
#include "ui/hauptfenster/cmdr_daten_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "programm/cmdr_daten_auswahl.h"
#include "programm/cmdr_rohdaten.h"
#include "programm/cmdr_rohdaten_modell.h"
#include "programm/periodische_auswertung.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/handel/fc_ladungs_editor_seite.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"Label10", label, "", 0, 22, 96, 77, 20, "LT", 1, "Akt. Cmdr:", k_schema, "Opening"},
    {"pu_cmdr_for_data_ausw", popup, "", 0, 142, 96, 201, 20, "LT", 2, "", "schrift", "SelectionChanged,Opening"},
    {"Label11", label, "", 0, 22, 121, 121, 20, "LT", 3, "Wähle Rohdaten", k_schema, "Opening"},
    {"pu_cmdr_daten_ausw", popup, "", 0, 142, 121, 201, 20, "LT", 4,
     "Keine Auswahl\nMaterialien\nStatistik\nIngenieursfortschritt\nRaenge\nReputation\nFortschritt\nSchifflager\nRucksack", "gewaehlt=0;schrift",
     "SelectionChanged,Opening"},
    // Two lines: the voucher kinds put their total behind a long heading.
    {"tl_ueberschrift", label, "", 0, 22, 146, 321, 32, "LT", 5, "Untitled", "schrift;schema_text;mehrzeilig", "Opening"},
    {"tl_cmdr_pos", label, "", 0, 457, 96, 483, 20, "", 6, "Untitled", k_schema, "Opening"},
    {"tl_cmdr_pos1", label, "", 0, 356, 96, 100, 18, "", 7, "Cmdr Position:", k_schema, "Opening"},
    {"tl_fc_pos", label, "", 0, 457, 121, 490, 20, "", 8, "Untitled", k_schema, "Opening"},
    {"tl_fc_pos1", label, "", 0, 356, 121, 100, 20, "", 9, "FC Position:", k_schema, "Opening"},
    {"tl_power", label, "", 0, 725, 146, 222, 20, "", 10, "n.a", k_schema, "Opening"},
    {"tl_squadron3", label, "", 0, 650, 146, 70, 20, "", 11, "Macht:", k_schema, "Opening"},
    {"tl_squadron_txt", label, "", 0, 350, 146, 84, 20, "", 12, "Staffel:", k_schema, "Opening"},
    {"tl_squadron", label, "", 0, 407, 146, 200, 20, "", 13, "n.a", k_schema, "Opening"},
    {"pp_umschaltung_fc_beladung", seiten_feld, "", 0, 20, 178, 920, 364, "LTRB", 16, "", "seiten=2;kein_tab;transparent", ""},
    {"lb_cmdr_daten", liste, "pp_umschaltung_fc_beladung", 1, 31, 194, 400, 328, "LTB", 0, " ", "breiten=100%;mehrfach;schrift;auswahl=blau", "Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(CMDR_DATEN_SEITE_ELEMENTE)};

}

cmdr_daten_seite::cmdr_daten_seite(fenster_bauer& rahmen)
    : tab_seite(rahmen, {"tp_main_tab_pp", 4})
{
    // The widgets exist only after `baue`, and the macro on the next line ties them to the member
    // pointers. Nothing may use a member such as `tl_ueberschrift` before both have run.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(CMDR_DATEN_SEITE_ELEMENTE)

    tl_ueberschrift->clear();
    tl_cmdr_pos->clear();
    for (QLabel* l : {tl_fc_pos, tl_power, tl_squadron})
        l->setText(QStringLiteral("n. a."));
    // The carrier cargo editor fills the second page.
    QWidget* seite = pp_umschaltung_fc_beladung->widget(1);
    m_fc_ladungs_editor = new fc_ladungs_editor_seite(seite);
    auto* anordnung = new QVBoxLayout(seite);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(m_fc_ladungs_editor);
    pp_umschaltung_fc_beladung->setCurrentIndex(0);

    m_modell = new cmdr_rohdaten_modell(this);
    lb_cmdr_daten->setModel(m_modell);
    lb_cmdr_daten->setze_breiten_angabe(QStringLiteral("100%"));
    lb_cmdr_daten->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lb_cmdr_daten, &QWidget::customContextMenuRequested, this, &cmdr_daten_seite::kontext_menue);
    m_listen_breite = lb_cmdr_daten->width();
    // Each pass of the anchors can give the list its design width again, so the width set by the
    // last display is put back afterwards. The height stays as the anchors made it.
    connect(&bauer().anker(), &anker_helfer::angewendet, this,
            [this] { lb_cmdr_daten->resize(m_listen_breite, lb_cmdr_daten->height()); });

    // Voucher events each tell of a change; a replay tells thousands in one go. The notices of
    // one turn of the event loop give one redraw.
    connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::daten_geaendert, this, [this] {
        if (m_neu_zeichnen_geplant)
            return;
        // Set at the first notice of a turn and tested by the following ones: a thousand notices
        // in a row start one timer and give one redraw.
        m_neu_zeichnen_geplant = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the redraw, so that a notice arriving while the list is being built
            // plans another redraw and is not lost.
            m_neu_zeichnen_geplant = false;
            cmdr_raw_data_darstellen();
        });
    });
    connect(&Periodische_auswertung::meldungen(), &haupt_fenster_meldungen::materialien_auffrischen, this,
            &cmdr_daten_seite::materialien_auffrischen);

    // Comes last because filling the pop-up runs the category handler, which already uses the
    // model and the list set up above.
    belege_cmdr_daten_auswahl();
}

// Row 0 of the commander pop-up stands for no commander, and Qt reports -1 for no row; both give
// an empty FID.
QString cmdr_daten_seite::gewaehlte_fid() const
{
    return pu_cmdr_for_data_ausw->currentIndex() > 0 ? pu_cmdr_for_data_ausw->currentData().toString() : QString();
}

void cmdr_daten_seite::liste_leeren()
{
    // The empty state is no rows, one column over the full width and no compulsory selection, as
    // there is no row left that could be selected.
    m_modell->leeren();
    lb_cmdr_daten->setze_breiten_angabe(QStringLiteral("100%"));
    lb_cmdr_daten->setze_auswahl_erforderlich(false);
}

void cmdr_daten_seite::pu_cmdr_for_data_ausw_SelectionChanged(int zeile)
{
    // Qt reports -1 when the pop-up has no current row; it is stored as row 0, no commander.
    zvf::w_cmdr_daten_auswahl_zeile = std::max(zeile, 0);
    // The commander already on show is not loaded again. With `w_index` at 2, row 2 does nothing,
    // while row 3 refills the page and is then remembered as the new `w_index`.
    if (zeile != w_index && zeile > 0) {
        pu_cmdr_daten_ausw->setEnabled(true);
        belege_cmdr_daten_auswahl();
        // For category 0 the handler run inside `belege_cmdr_daten_auswahl` only empties the list;
        // this call takes the display step in that case too.
        cmdr_raw_data_darstellen();
        w_index = pu_cmdr_for_data_ausw->currentIndex();
    }
    if (pu_cmdr_for_data_ausw->currentIndex() == 0) {
        // No commander: the page is reset, and any commander chosen next fills it again.
        liste_leeren();
        tl_ueberschrift->clear();
        tl_cmdr_pos->clear();
        tl_fc_pos->clear();
        pu_cmdr_daten_ausw->setCurrentIndex(0);
        pu_cmdr_daten_ausw->setEnabled(false);
        m_fc_ladungs_editor->setze_cmdr_index(-1);
        w_index = -1;
    }
}

void cmdr_daten_seite::pu_cmdr_daten_ausw_SelectionChanged(int zeile)
{
    // The code of the category is kept, not its row, because the rows are filled anew for each
    // commander. No row gives an empty code.
    zvf::e_cmdr_daten_auswahl_kennung = zeile >= 0 ? pu_cmdr_daten_ausw->itemData(zeile).toString() : QString();
    // Row 0 means no category and empties the list. A row of -1 goes on to the display step, which
    // then works with an empty code and text.
    if (zeile != 0) {
        cmdr_raw_data_darstellen();
        return;
    }
    liste_leeren();
    tl_ueberschrift->clear();
    pp_umschaltung_fc_beladung->setCurrentIndex(0);
}

void cmdr_daten_seite::belege_cmdr_daten_auswahl()
{
    // The code of the category on show is handed to `belegen`, which answers with the row to
    // choose in the new list. Row 0 or no row counts as no earlier choice.
    const QString vorher = pu_cmdr_daten_ausw->currentIndex() > 0 ? pu_cmdr_daten_ausw->currentData().toString() : QString();
    const cmdr_daten_auswahl::ergebnis e = cmdr_daten_auswahl::belegen(gewaehlte_fid(), vorher);
    {
        // Clearing and refilling a combo box moves its current row more than once. Unblocked, each
        // move would run the category handler on a half-filled pop-up; it is called once by hand
        // at the end instead.
        const QSignalBlocker sperre(pu_cmdr_daten_ausw);
        pu_cmdr_daten_ausw->clear();
        for (const auto& k : e.kategorien)
            pu_cmdr_daten_ausw->addItem(k.text, k.code);
        pu_cmdr_daten_ausw->setCurrentIndex(e.gewaehlt);
    }
    using b = cmdr_daten_auswahl::ergebnis::beschriftung;
    // With `bleiben` the four labels keep their texts; any other value writes the four together,
    // so they do not mix two commanders.
    if (e.labels != b::bleiben) {
        tl_cmdr_pos->setText(e.cmdr_pos);
        tl_fc_pos->setText(e.fc_pos);
        tl_squadron->setText(e.squadron);
        tl_power->setText(e.power);
    }
    // The choice made anew shows its category, as a choice by the user does.
    pu_cmdr_daten_ausw_SelectionChanged(pu_cmdr_daten_ausw->currentIndex());
}

// Fetches the whole display first and applies it afterwards. An exception returns before the page,
// the width, the model or the heading has been touched, so the old display stays complete.
void cmdr_daten_seite::cmdr_raw_data_darstellen()
{
    const int kategorie = pu_cmdr_daten_ausw->currentIndex();
    const QString code = kategorie >= 0 ? pu_cmdr_daten_ausw->itemData(kategorie).toString() : QString();
    const QString text = kategorie >= 0 ? pu_cmdr_daten_ausw->itemText(kategorie) : QString();
    cmdr_rohdaten::anzeige a;
    try {
        a = cmdr_rohdaten::darstellen(gewaehlte_fid(), code, text, QLocale());
    } catch (const std::exception& f) {
        // The list keeps what it showed.
        Grund_funktionen::fehler_anzeige(QStringLiteral(" Fehler in der Anzeige der Cmdr-Daten: ")
                                         + QString::fromUtf8(f.what()));
        return;
    }
    // Without `seite_setzen` the page on show stays. Index 1 is the cargo editor and index 0 the
    // list; the editor is given a commander only when it is brought to the front.
    if (a.seite_setzen) {
        pp_umschaltung_fc_beladung->setCurrentIndex(a.fc_ladung ? 1 : 0);
        if (a.fc_ladung)
            m_fc_ladungs_editor->setze_cmdr_index(a.cmdr_index);
    }
    if (a.listen_breite > 0) {
        // The width comes in design pixels and is kept already scaled, because the handler of the
        // anchors applies `m_listen_breite` as it is. Zero or less leaves the width unchanged.
        m_listen_breite = massstab::px(int(a.listen_breite));
        lb_cmdr_daten->resize(m_listen_breite, lb_cmdr_daten->height());
    }
    m_modell->setze(a);
    lb_cmdr_daten->setze_breiten_angabe(a.breiten);
    if (a.ueberschrift_setzen)
        tl_ueberschrift->setText(a.ueberschrift);
    // One row at a time in the voucher views (their rows can be deleted), several in the
    // snapshot views, and there a chosen row stays chosen; a display of neither keeps the kind
    // the list had and lets the user clear its choice.
    if (a.auswahl_modus == 1)
        lb_cmdr_daten->setSelectionMode(QAbstractItemView::SingleSelection);
    else if (a.auswahl_modus == 2)
        lb_cmdr_daten->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_cmdr_daten->setze_auswahl_erforderlich(a.auswahl_modus == 1 || a.auswahl_modus == 2);
    // The rows now stand for other content, so a selection from before must not carry over to
    // them, least of all in the views where a selected row can be deleted.
    lb_cmdr_daten->clearSelection();
}

void cmdr_daten_seite::materialien_auffrischen()
{
    // Only the materials and ship-locker views of the commander whose journal is read follow
    // each material change.
    if (pu_cmdr_for_data_ausw->currentIndex() <= 0 || pu_cmdr_daten_ausw->currentIndex() <= 0)
        return;
    const QString code = pu_cmdr_daten_ausw->currentData().toString();
    if (!Basiczusatzfunktionen::gleich(code, u"MAT") && !Basiczusatzfunktionen::gleich(code, u"SLG"))
        return;
    // The FID is turned into a commander index and compared with the one being evaluated; a
    // material change of another commander causes no redraw.
    if (Suchen::checke_cmdr(gewaehlte_fid(), QString()) == Event_auswertung::w_aktueller_cmdr_index)
        cmdr_raw_data_darstellen();
}

void cmdr_daten_seite::kontext_menue(const QPoint& punkt)
{
    // Only the voucher views, which select one row at a time, offer the deletion.
    if (lb_cmdr_daten->selectionMode() != QAbstractItemView::SingleSelection)
        return;
    QMenu menue(this);
    QAction* loeschen =
        menue.addAction(Textdaten::wtxt_oder(Textdaten::k_wtxt_item_loeschen, QStringLiteral("Item löschen")));
    // `exec` blocks until the menu closes and returns null when it is dismissed, which equals no
    // action. The point arrives in viewport coordinates, hence the mapping through the viewport.
    if (menue.exec(lb_cmdr_daten->viewport()->mapToGlobal(punkt)) == loeschen)
        item_loeschen();
}

bool cmdr_daten_seite::item_loeschen()
{
    const QModelIndexList gewaehlt = lb_cmdr_daten->selectionModel()->selectedRows();
    if (gewaehlt.isEmpty())
        return false;
    QList<int> zeilen;
    for (const QModelIndex& i : gewaehlt)
        zeilen.append(i.row());
    // Selected rows come in no fixed order; rows 5 and 2 are handed on as the keys of rows 2 and
    // 5. The keys are read before the deletion, while row numbers still match the model.
    std::sort(zeilen.begin(), zeilen.end());
    QStringList schluessel;
    for (int z : std::as_const(zeilen))
        schluessel.append(m_modell->schluessel(z));
    QString fehler;
    const bool ok = cmdr_rohdaten::items_loeschen(gewaehlte_fid(), pu_cmdr_daten_ausw->currentData().toString(),
                                                  schluessel, &fehler);
    // A failure without a text returns false without showing a message.
    if (!ok && !fehler.isEmpty())
        Grund_funktionen::fehler_anzeige(fehler);
    // The row keys are renumbered at once, before the next deletion can use them.
    if (ok)
        cmdr_raw_data_darstellen();
    return ok;
}
