/*
 * Builds the exploration page from a layout table and keeps it in step with the game data. The
 * constructor creates the widgets, then einrichten gives the lists their models and connects the
 * page to the change messages. A system from a message, a click on an unsold system or the current
 * item goes through stelle_akt_system_daten_dar to zeige_system, which spreads one prepared
 * picture over labels, lists and the separate planets window. The unsold list has its own path,
 * which refills m_offene and its model together because a row number indexes both. Both paths do
 * nothing while the main tab strip is disabled.
 */
#include "ui/hauptfenster/exploration_seite.h"

#include "bgs/gutschein_modell.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "journal/seitenfenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"LB_starsystem", liste, "", 0, 20, 180, 632, 351, "LTRB", 17,
     "Planet\tTyp\tBesonderheit\tE.\tG.\tM.\tSignale\tDistanz\tmax. Wert\takt. Wert", "breiten=58,44,*,25,25,25,*,80,74,74;mehrfach;gitter;schrift=14",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"la_akt_sys_ges_wert", label, "", 0, 543, 150, 90, 20, "LT", 16, "0000.000.000", k_schema, "Opening"},
    {"la_text_Bonus1", label, "", 0, 432, 150, 99, 20, "LT", 15, "Gesamtwert:", k_schema, "Opening"},
    {"cb_hval_window_anzeigen_tx", label, "", 0, 347, 131, 305, 20, "LT", 10, "Fenster mit besonderen Planeten anzeigen", k_schema, "Opening,MouseDown,MouseEnter,MouseExit"},
    {"cb_hval_window_anzeigen", haken, "", 0, 326, 131, 20, 20, "LT", 9, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"Label27", label, "", 0, 380, 99, 127, 20, "LT", 3, "k_txt_bio_gesamtwert", k_schema, "Opening"},
    {"la_akt_system_gesamt_wert", label, "", 0, 87, 150, 90, 20, "LT", 12, "000.000.000", k_schema, "Opening"},
    {"la_text_Wert", label, "", 0, 20, 150, 55, 20, "LT", 11, "Wert:", k_schema, "Opening"},
    {"la_text_akt_anz_hk", label, "", 0, 264, 129, 60, 20, "LT", 8, "1/?", k_schema, "Opening"},
    {"la_text_system", label, "", 0, 20, 129, 55, 20, "LT", 6, "System:", k_schema, "Opening"},
    {"la_akt_system", label, "", 0, 80, 129, 175, 20, "LT", 7, "Untitled", k_schema, "Opening"},
    {"la_akt_honk_bonus", label, "", 0, 301, 150, 105, 20, "LT", 14, "0000.000.000", k_schema, "Opening"},
    {"la_text_Bonus", label, "", 0, 182, 150, 107, 20, "LT", 13, "Honkbonus:", k_schema, "Opening"},
    {"Label25", label, "", 0, 20, 99, 112, 20, "LT", 1, "UCC-Gesamtwert", k_schema_transparent, "Opening"},
    {"La_anzeige_ucc_gesamtwert", label, "", 0, 144, 101, 224, 18, "LT", 2, "0000.000.000 cr / 000.000.000 cr", k_schema, "Opening"},
    {"La_anzeige_bio_gesamtwert", label, "", 0, 508, 99, 152, 20, "LT", 4, "0", k_schema, "Opening"},
    {"tp_alle_sys_besond", tab_rahmen, "", 0, 664, 112, 291, 429, "TRB", 5, "", "rahmen=255,255,255;fuellung=155,155,155;schema_rahmen", "Opening"},
    {"tp_alle_sys_besond_sb", segment_knopf, "tp_alle_sys_besond", 0, 665, 112, 285, 22, "LT", 0, "Besonderheiten\nBio's\nAlle Systeme", "segment=91;anpassen;kein_tab", "Pressed,Opening"},
    {"tp_alle_sys_besond_pp", seiten_feld, "tp_alle_sys_besond", 0, 665, 132, 289, 407, "LTRB", 1, "", "seiten=3;kein_tab;transparent", "PanelChanged,Opening"},
    {"gb_wertv_planeten", rechteck, "tp_alle_sys_besond_pp", 1, 671, 140, 270, 206, "LT", 0, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=8", "Opening"},
    {"gb_wertv_planeten_txt", label, "gb_wertv_planeten", 1, 683, 146, 243, 20, "LT", 0, "Wertvolle Planeten", k_schema, "Opening"},
    {"lb_hval_planeten", liste, "gb_wertv_planeten", 1, 679, 171, 256, 172, "LT", 1, "Planet\tTyp\tDistanz\tmax. Wert", "breiten=54,*,74,78;schrift=14;gitter=beide;rechts=2,3",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderContent"},
    {"gb_bio_sign", rechteck, "tp_alle_sys_besond_pp", 1, 671, 351, 270, 180, "LT", 1, "", "rahmen=0,0,0;fuellung=192,192,192;ecke=8", "Opening"},
    {"gb_bio_sign_tx", label, "gb_bio_sign", 1, 684, 355, 242, 20, "LT", 0, "Planeten mit mind. 3 Bio-Signal(en)", k_schema, "Opening"},
    {"lb_bio_signale", liste, "gb_bio_sign", 1, 681, 380, 256, 144, "LT", 1, "Planet\tTyp\tSignale\tDistanz\tWert", "breiten=54,40,30,,;schrift=14;gitter=beide;rechts=3",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent,MouseMove"},
    {"LB_nicht_abgegebene_systeme", liste, "tp_alle_sys_besond_pp", 3, 672, 175, 280, 346, "TRB", 0, "Nicht abgebenene Systeme\tWert", "breiten=70%,30%;schrift=14;gitter=beide;auswahl=blau",
     "Opening,SelectionChanged,ConstructContextualMenu,ContextualMenuItemSelected,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
    {"Label20", label, "tp_alle_sys_besond_pp", 3, 672, 143, 76, 20, "TR", 1, "Akt. Cmdr:", k_schema, "Opening"},
    {"pu_cmdr_for_eplor_ausw", popup, "tp_alle_sys_besond_pp", 3, 760, 143, 185, 20, "TR", 2, "", "schrift", "SelectionChanged,Opening"},
    {"lb_alle_bios_system", liste, "tp_alle_sys_besond_pp", 2, 667, 141, 283, 389, "LT", 0,
     "Name/Planet\tD. (m)\tWert (MCr)\nFonticulua Segmentatus\t1000\t19.999.999", "breiten=54%,16%,30%;gitter;schrift=14",
     "Opening,RowComparison,PaintCellBackground,PaintCellText,PaintHeaderBackground,PaintHeaderContent"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(EXPLORATION_SEITE_ELEMENTE)};

}

exploration_seite::exploration_seite(fenster_bauer& rahmen, const gutschein_modell* gutscheine, const QWidget* haupt_tab)
    : tab_seite(rahmen, {"tp_main_tab_pp", 3}), m_haupt_tab(haupt_tab)
{
    // Has to come first: the table creates the widgets and the macro line below it fills the
    // member pointers, which the rest of the constructor and einrichten dereference.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(EXPLORATION_SEITE_ELEMENTE)
    // The layout names the text it takes; the caption is the text itself.
    const QString bio_gesamt = Textdaten::k_txt_bio_gesamtwert.isEmpty() ? QStringLiteral("BIO Gesamtwert")
                                                                         : Textdaten::k_txt_bio_gesamtwert;
    Label27->setText(bio_gesamt + u':');
    // No system is known before the first jump is read.
    la_akt_system->clear();
    // Runs before the null check below, so a page without a voucher model still gets its lists,
    // texts and connections.
    einrichten();
    // Without a voucher model the two totals stay at the "0" they start with.
    if (!gutscheine)
        return;
    // The sums are fetched when the signal arrives, not here, so the totals keep their opening
    // text until the first change. The captured pointer stays valid inside the lambda because the
    // connection ends when either the model or the page is destroyed.
    connect(gutscheine, &gutschein_modell::summen_geaendert, this, [this, gutscheine] {
        const auto& summen = gutscheine->summen();
        La_anzeige_ucc_gesamtwert->setText(summen.ucc_text());
        La_anzeige_bio_gesamtwert->setText(summen.bio_text());
        // The interesting-planets window shows the same totals while it is open.
        if (zentrale_variablen_festlegungen::flag_hval_window_open)
            if (HighValExplorer* fenster = HighValExplorer::wenn_offen()) {
                fenster->tl_wertv_bio_ges_wert->setText(summen.bio_fenster_text());
                fenster->tl_wertv_ucc_ges_wert->setText(summen.ucc_fenster_text());
            }
    });
}

namespace {

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using sortier = anzeige_modell::sortier_art;
using farben = anzeige_modell::farb_art;

// Reads the captions from the model the list holds at this moment, so it has to be called before
// setModel replaces the one the layout supplied. A list without a model gives no captions.
QStringList ueberschriften(const listen_feld* liste)
{
    QStringList texte;
    const QAbstractItemModel* m = liste->model();
    for (int i = 0; m && i < m->columnCount(); ++i)
        texte.append(m->headerData(i, Qt::Horizontal).toString());
    return texte;
}

// Used for system names and account ids, where "SOL" and "Sol" count as the same.
bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}

// Runs once, from the constructor, after the widget pointers are set. Models are installed before
// the connections are made, since some of those depend on objects that setModel replaces.
void exploration_seite::einrichten()
{
    // The lists' headings are the layout's; the rows come from the logic's models.
    const auto modell = [this](listen_feld* liste, QList<sortier> sortierung, farben f, int spalte) {
        // The captions are taken while the list still has its layout model. The page is the parent
        // and so owns the new model.
        auto* m = new anzeige_modell(ueberschriften(liste), std::move(sortierung), f, spalte, this);
        // Until the first system is drawn the list shows the rows the layout gives it.
        QList<erkundungs_anzeige::anzeige_zeile> entwurf;
        // Each layout row is copied cell by cell as text. Of the four lists set up this way, the
        // layout gives a sample row to the species list alone; the others have just a heading
        // line.
        if (const QStandardItemModel* e = liste->entwurfs_modell())
            for (int r = 0; r < e->rowCount(); ++r) {
                erkundungs_anzeige::anzeige_zeile z;
                for (int c = 0; c < e->columnCount(); ++c)
                    z.zellen.append(e->index(r, c).data().toString());
                entwurf.append(z);
            }
        m->setze_zeilen(entwurf);
        liste->setModel(m);
        // Enabling sorting makes a Qt tree view sort at once by the header's current indicator, so
        // the indicator is set to -1 after this call and not before it.
        liste->setSortingEnabled(true);
        // The columns are as wide as the layout says; a sort mark would not fit beside the headings.
        liste->header()->setSortIndicatorShown(false);
        // No column is sorted until the user asks: the rows keep the order they were built in.
        liste->header()->setSortIndicator(-1, Qt::AscendingOrder);
        liste->setRootIsDecorated(false);
        return m;
    };
    // One sort kind per column, in the order of the layout's headings: the seven from Planet to
    // Signale compare as text, while distance and the two values compare as numbers, so that 900
    // comes before 1000.
    m_bodies = modell(LB_starsystem, {sortier::text, sortier::text, sortier::text, sortier::text, sortier::text,
                                      sortier::text, sortier::text, sortier::zahl, sortier::zahl, sortier::zahl},
                      farben::zustand, 9);
    m_hval = modell(lb_hval_planeten, {sortier::text, sortier::text, sortier::zahl, sortier::zahl}, farben::zustand, 3);
    m_bio = modell(lb_bio_signale, {sortier::text, sortier::text, sortier::ganzzahl_vorn, sortier::zahl, sortier::zahl},
                   farben::bio_fortschritt, 4);
    m_alle_bios = modell(lb_alle_bios_system, {sortier::text, sortier::text, sortier::ganzzahl_vorn}, farben::scan_zustand, -1);
    // Columns 7 to 9 are the distance, the maximum value and the current value. These indexes,
    // like those below, follow the heading order in k_tabelle and have to move with it.
    for (int s = 7; s < 10; ++s)
        LB_starsystem->setze_spalten_ausrichtung(s, Qt::AlignRight);
    // Columns 3 to 5 are the narrow E., G. and M. columns, 25 design pixels each.
    for (int s = 3; s < 6; ++s)
        LB_starsystem->setze_spalten_ausrichtung(s, Qt::AlignHCenter);
    lb_alle_bios_system->setze_spalten_ausrichtung(1, Qt::AlignRight);
    lb_alle_bios_system->setze_spalten_ausrichtung(2, Qt::AlignRight);
    // The list of unsold systems is left out on purpose of this loop's effect: there the selected
    // row decides what the page displays, so it has to be seen.
    for (listen_feld* l : {LB_starsystem, lb_hval_planeten, lb_bio_signale, lb_alle_bios_system})
        l->setze_auswahl_sichtbar(false);
    // The bodies' values in credits show every digit, the shared columns giving way.
    LB_starsystem->setze_betrags_spalte(8);
    LB_starsystem->setze_betrags_spalte(9);
    lb_hval_planeten->setze_betrags_spalte(3);
    // A value range too wide for its cell keeps the front of both values rather than an ellipsis.
    lb_bio_signale->setze_kuerzung(4, erkundungs_anzeige::kuerze_wertbereich);
    // The species list cuts what does not fit; a value that does not fit shows its beginning.
    lb_alle_bios_system->setTextElideMode(Qt::ElideNone);

    // The list sorts nothing: its rows stand in the order of the commanders' data.
    m_offene_modell = new anzeige_modell(ueberschriften(LB_nicht_abgegebene_systeme), {}, farben::keine, -1, this);
    // Has to precede the connect below: setModel gives the view a new selection model, and a
    // connection made to the earlier one would never fire for these rows.
    LB_nicht_abgegebene_systeme->setModel(m_offene_modell);
    LB_nicht_abgegebene_systeme->setRootIsDecorated(false);
    // One row at a time, which is why the handlers below look at the first selected row and no
    // further.
    LB_nicht_abgegebene_systeme->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_nicht_abgegebene_systeme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the user look at an unsold system in the main display. The view's row number is used
    // directly as an index into m_offene, which works because both are filled in the same order
    // and this list has no sorting.
    connect(LB_nicht_abgegebene_systeme->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList gewaehlt = LB_nicht_abgegebene_systeme->selectionModel()->selectedRows();
        if (gewaehlt.isEmpty()) {
            // Clearing the selection brings up the empty state, not the current system.
            stelle_akt_system_daten_dar(nullptr);
            return;
        }
        // A row that no longer leads to its system leaves the display as it is.
        if (const auto system = erkundungs_anzeige::system_von(m_offene.value(gewaehlt.first().row())))
            stelle_akt_system_daten_dar(system);
    });
    LB_nicht_abgegebene_systeme->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the coordinates of the viewport, not of the whole list, so it is
    // mapped from there. exec returns null when the menu is dismissed, which differs from the
    // delete action, and nothing happens.
    connect(LB_nicht_abgegebene_systeme, &QWidget::customContextMenuRequested, this, [this](const QPoint& ort) {
        QMenu menue(this);
        const QAction* loeschen = menue.addAction(Textdaten::wtxt_oder(Textdaten::k_wtxt_item_loeschen, QStringLiteral("Item löschen")));
        if (menue.exec(LB_nicht_abgegebene_systeme->viewport()->mapToGlobal(ort)) == loeschen)
            nicht_abgegebenes_system_entfernen();
    });

    // The texts the page opens with.
    Label25->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_ucc_gesamtwert, QStringLiteral("UCC Gesamtwert")) + u':');
    la_text_system->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_System, QStringLiteral("System")) + u':');
    la_text_Bonus1->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Gesamtwert, QStringLiteral("Gesamtwert")) + u':');
    // Replaces the layout's placeholder digits such as "0000.000.000". The biological total is
    // missing here because its layout text is already "0".
    for (QLabel* l : {La_anzeige_ucc_gesamtwert, la_akt_system_gesamt_wert, la_akt_honk_bonus, la_akt_sys_ges_wert})
        l->setText(QStringLiteral("0"));
    // The unsold totals keep their amounts whole where the room is short.
    betrag_ganz_halten(La_anzeige_ucc_gesamtwert);
    betrag_ganz_halten(La_anzeige_bio_gesamtwert);
    // Both captions contain a configured threshold, which is read here once, when the page is
    // built.
    gb_wertv_planeten_txt->setText(erkundungs_anzeige::planetenwert_text(zvf::m_planet_min_wert_zur_anz));
    gb_bio_sign_tx->setText(erkundungs_anzeige::bio_signale_text(zvf::m_bio_anz_min_wert_zur_anz));
    // The two groups follow the colour scheme: the lists' fill (white in the light scheme) with a
    // black border in the light one, a white border in the dark one.
    const QColor rand = zvf::flag_dunkle_darstellung ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // Going through rgb() drops any transparency of the scheme colour, so the groups are filled
    // opaquely.
    const QColor fuellung = QColor::fromRgb(zvf::my_fill_color.rgb());
    for (::rechteck* gruppe : {gb_wertv_planeten, gb_bio_sign})
        gruppe->setze_farben(rand, fuellung);
    // The segments stand in the order of the panel's pages, since tp_alle_sys_besond_sb_Pressed
    // uses the segment number as the page index.
    tp_alle_sys_besond_sb->setze_segment_text(0, Textdaten::wtxt_oder(Textdaten::k_wtxt_Besonderheiten, QStringLiteral("Besonderheiten")));
    tp_alle_sys_besond_sb->setze_segment_text(1, Textdaten::wtxt_oder(Textdaten::k_wtxt_Bios, QStringLiteral("Bios")));
    tp_alle_sys_besond_sb->setze_segment_text(2, Textdaten::wtxt_oder(Textdaten::k_wtxt_Alle_Systeme, QStringLiteral("Alle Systeme")));
    // The layout gives each segment 91 design pixels. With 105 and 85 for the first two, 95 of the
    // strip's 285 remain for "Alle Systeme".
    tp_alle_sys_besond_sb->setze_segment_breite(0, massstab::px(105));
    tp_alle_sys_besond_sb->setze_segment_breite(1, massstab::px(85));
    // "Besonderheiten" is wider than its 105 design pixels in a wide family, or where the desktop's
    // font is larger than the factor the screen leaves; "Bios" beside it needs far less than its 85.
    tp_alle_sys_besond_sb->teile_nach_bedarf();
    tp_alle_sys_besond_pp->setCurrentIndex(0);

    // The page is the receiver in all these connections, so they end with it and no message
    // reaches a destroyed page.
    auto& m = aenderungs_meldungen::erkundung();
    connect(&m, &erkundungs_meldungen::akt_system_daten_geaendert, this, &exploration_seite::stelle_akt_system_daten_dar);
    connect(&m, &erkundungs_meldungen::nicht_abgegebene_systeme_geaendert, this,
            &exploration_seite::datiere_nicht_abgegebenes_system_auf);
    // The height split depends on the window's size, so it is worked out again each time the
    // anchors have been applied.
    connect(&bauer().anker(), &anker_helfer::angewendet, this, &exploration_seite::gruppen_anpassen);
    // Once the read-in is over and the tabs are free, the page shows the current system (the
    // read-in drew nothing), with the interesting-planets window when the settings want it.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::haupt_tabs_aktiv, this, [this](bool aktiv) {
        // Nothing is to be done when the strip is being disabled: the page keeps what it shows,
        // and tab_aktiv holds back further drawing.
        if (!aktiv)
            return;
        // Ticking the box runs cb_hval_window_anzeigen_ValueChanged, which itself ends by drawing
        // the current item. The other branch draws it directly, so either way it is drawn once.
        if (zvf::flag_einst_zeige_hval && !cb_hval_window_anzeigen->isChecked())
            cb_hval_window_anzeigen->setChecked(true);
        else
            aktuelles_item_zeigen();
        // The unsold list was held back during the read-in as well. With a single commander chosen
        // in the popup, it is filled here only if that is the current one.
        datiere_nicht_abgegebenes_system_auf(ea::w_aktueller_cmdr_index);
    }, Qt::QueuedConnection); // after the frame has enabled the strip
}

// A page built without a tab strip counts as active at all times.
bool exploration_seite::tab_aktiv() const { return !m_haupt_tab || m_haupt_tab->isEnabled(); }

void exploration_seite::stelle_akt_system_daten_dar(const std::shared_ptr<ed_systeme>& system)
{
    // A call during the read-in is dropped, not stored; the handler of haupt_tabs_aktiv draws the
    // current system afterwards.
    if (!tab_aktiv())
        return;
    // This is called as a slot, and an exception must not travel from there into Qt's event loop,
    // so it ends here as a message to the user.
    try {
        zeige_system(system.get());
    } catch (const std::exception& f) {
        Grund_funktionen::fehler_anzeige(QStringLiteral(" Fehler in der Anzeige des Systems: ") +
                                         QString::fromUtf8(f.what()));
    }
}

// Takes null for the empty state. baue_system_bild is called in both cases, so the texts for "no
// system" come from the same place as the real ones.
void exploration_seite::zeige_system(const ed_systeme* system)
{
    using erkundungs_anzeige::fenster_aktion;
    const erkundungs_anzeige::system_bild bild = erkundungs_anzeige::baue_system_bild(system);
    HighValExplorer* hval = zvf::flag_hval_window_open ? HighValExplorer::wenn_offen() : nullptr;
    if (!system) {
        la_akt_system->setText(bild.name);
        la_akt_sys_ges_wert->setText(bild.gesamt);
        la_akt_system_gesamt_wert->setText(bild.wert);
        la_akt_honk_bonus->setText(bild.bonus);
        la_text_akt_anz_hk->setText(bild.anzahl);
        for (anzeige_modell* m : {m_bodies, m_bio, m_hval, m_alle_bios})
            m->leeren();
        // The separate window is emptied only while its option is on, and it stays open, though
        // empty, when the setting for permanent display is on.
        if (hval && zvf::flag_zusatzfenster_expl_dat_zeigen) {
            hval->leeren();
            if (!zvf::flag_einst_zeige_hval_perm)
                Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::hval_explorer);
        }
        return;
    }
    // The label is left alone when the name is the same apart from case, so "SOL" stays on screen
    // when "Sol" arrives.
    if (!gleich(la_akt_system->text(), bild.name))
        la_akt_system->setText(bild.name);
    la_text_akt_anz_hk->setText(bild.anzahl);
    la_akt_system_gesamt_wert->setText(bild.wert);
    la_akt_honk_bonus->setText(bild.bonus);
    la_akt_sys_ges_wert->setText(bild.gesamt);
    m_bio->leeren();
    m_hval->leeren();
    m_alle_bios->leeren();
    // The system drawn may be an old one picked from the unsold list. The separate window belongs
    // to the current system, so its contents are neither cleared nor filled for another one.
    const bool akt_system = gleich(system->e_name, ea::e_aktuelles_system);
    if (hval && akt_system)
        hval->leeren();
    m_bodies->setze_zeilen(bild.bodies);
    // Decides from whether there are entries, the option, the window's state, whether this is the
    // current system, the tab state and the permanent setting. It has to run before the window is
    // filled, because it may open or close it.
    switch (erkundungs_anzeige::hval_fenster_entscheidung(bild.listen.hat_eintraege(), zvf::flag_zusatzfenster_expl_dat_zeigen,
                                                          zvf::flag_hval_window_open, akt_system, tab_aktiv(),
                                                          zvf::flag_einst_zeige_hval_perm)) {
    case fenster_aktion::zeigen: Seitenfenster::zeige(Seitenfenster::fenster::hval_explorer); break;
    case fenster_aktion::schliessen: Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::hval_explorer); break;
    case fenster_aktion::keine: break;
    }
    m_hval->setze_zeilen(bild.listen.hval);
    m_bio->setze_zeilen(bild.listen.bio);
    // Looked up again because the switch above may have just opened the window, leaving the
    // earlier pointer null, or closed it, leaving a pointer that must not be used.
    hval = zvf::flag_hval_window_open ? HighValExplorer::wenn_offen() : nullptr;
    if (hval && akt_system && zvf::flag_zusatzfenster_expl_dat_zeigen)
        hval->fuelle(bild.listen.hval_fenster, bild.listen.bio_fenster);
    m_alle_bios->setze_zeilen(bild.bios);
}

// Refills the list and tries to keep the user's place in it. The chosen commander is not checked
// here: callers pass the id that matches the popup.
void exploration_seite::cmdr_nicht_abgebene_systeme_darstellen(const QString& fid)
{
    if (!tab_aktiv())
        return;
    QAbstractItemView* liste = LB_nicht_abgegebene_systeme;
    // Top row and row count have to be read before the refill, as they describe the old contents.
    // The point (1, 1) lies just inside the first visible row; in an empty list there is none and
    // 0 is used.
    const QModelIndex oben = liste->indexAt(QPoint(1, 1));
    const int p = oben.isValid() ? oben.row() : 0;
    const int n = m_offene_modell->rowCount();
    // Replaced together with the model's rows below. Selection and removal find their system
    // through m_offene by row number, so neither may be changed without the other.
    m_offene = erkundungs_anzeige::offene_systeme(fid);
    QList<erkundungs_anzeige::anzeige_zeile> zeilen;
    for (const auto& z : std::as_const(m_offene))
        zeilen.append({{z.name, z.wert}, {}, {}});
    {
        // A refill is no choice of the user: the display stays as it is.
        const QSignalBlocker sperre(liste->selectionModel());
        // If the refill drops the selected row, the selection handler would find nothing selected
        // and draw the empty state. The enclosing braces lift the block again before the
        // scrolling.
        m_offene_modell->setze_zeilen(zeilen);
    }
    // The view keeps its distance from the end of the list: the first rows in an empty list
    // show their end, as do rows added below a view at the end. Never beyond the last page.
    const int ziel = int(m_offene.size()) - n + p;
    // With 10 rows, row 4 on top and 12 rows afterwards, the target is 12 - 10 + 4 = 6: the top
    // row is still 6 rows from the end. Shrinking from 10 to 5 with row 3 on top gives -2, so the
    // list goes to its start. Filling an empty list with 12 gives 12, which is past the last row,
    // so it goes to the end.
    if (ziel <= 0)
        liste->scrollToTop();
    else if (ziel >= m_offene_modell->rowCount())
        liste->scrollToBottom();
    else
        liste->scrollTo(m_offene_modell->index(ziel, 0), QAbstractItemView::PositionAtTop);
}

// Row 0 of the popup stands for all commanders, so any commander's change refills the list. With a
// single commander chosen, the change counts only if it is that one's; a popup without a choice
// (-1) shows nothing to refill.
void exploration_seite::datiere_nicht_abgegebenes_system_auf(qint64 cmdr_index)
{
    const int zeile = pu_cmdr_for_eplor_ausw->currentIndex();
    if (zeile < 0)
        return;
    if (zeile == 0) {
        cmdr_nicht_abgebene_systeme_darstellen({});
        return;
    }
    // The index names the commander whose data changed and the popup holds account ids, so the two
    // are compared by id. An index without a commander leaves the list untouched.
    const auto cmdr = ea::cl_cmdrs.value(cmdr_index);
    const QString fid = pu_cmdr_for_eplor_ausw->currentData().toString();
    if (cmdr && gleich(cmdr->e_fid, fid))
        cmdr_nicht_abgebene_systeme_darstellen(fid);
}

void exploration_seite::nicht_abgegebenes_system_entfernen()
{
    const QModelIndexList gewaehlt = LB_nicht_abgegebene_systeme->selectionModel()->selectedRows();
    if (gewaehlt.isEmpty())
        return;
    // The unsold data of a system cannot be brought back once removed: asked first, as every
    // other deletion of the program is.
    const erkundungs_anzeige::offenes_system system = m_offene.value(gewaehlt.first().row());
    if (!dienste().frage_ja_nein(QStringLiteral("Das System \u201E%1\u201C aus den nicht abgegebenen Systemen löschen?")
                                     .arg(system.name),
                                 false))
        return;
    // A failed removal is reported but does not end the method: the list is rebuilt below in
    // either case, so a row without data behind it disappears.
    if (!erkundungs_anzeige::entferne(system)) {
        Grund_funktionen::fehler_anzeige(
            QStringLiteral(" Das System ist nicht mehr in den Daten des Cmdrs; die Liste wird neu aufgebaut."));
    }
    // Rows behind the removed one name other positions now: the list is built anew.
    const int zeile = pu_cmdr_for_eplor_ausw->currentIndex();
    cmdr_nicht_abgebene_systeme_darstellen(zeile > 0 ? pu_cmdr_for_eplor_ausw->currentData().toString() : QString());
}

void exploration_seite::cb_hval_window_anzeigen_ValueChanged(bool an)
{
    // Set before anything else, because zeige_system reads this flag when the redraw below decides
    // about the window.
    zvf::flag_zusatzfenster_expl_dat_zeigen = an;
    if (!an) {
        Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::hval_explorer);
        return;
    }
    // With the permanent setting the window opens at once, even if the current system has nothing
    // to list. Otherwise the decision is left to the redraw that follows.
    if (zvf::flag_einst_zeige_hval_perm)
        Seitenfenster::zeige(Seitenfenster::fenster::hval_explorer);
    aktuelles_item_zeigen();
}

void exploration_seite::aktuelles_item_zeigen()
{
    // A negative index means that no group or item is current yet; the page then stays as it is.
    if (ea::w_akt_ucc_index < 0 || ea::w_akt_ucc_item_index < 0)
        return;
    try {
        // Each step down from commander to group to item yields null if the one before it is
        // missing, so a gap anywhere in the chain ends without drawing. An item that has no system
        // still draws the empty state.
        const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
        const auto gruppe = cmdr ? cmdr->cl_items_kgb_etc.value(ea::w_akt_ucc_index) : nullptr;
        const auto item = gruppe ? gruppe->cl_items.value(ea::w_akt_ucc_item_index) : nullptr;
        if (item)
            stelle_akt_system_daten_dar(item->cl_system);
    } catch (const std::exception& f) {
        Grund_funktionen::fehler_anzeige(QStringLiteral(" Fehler in der Anzeige des Systems: ") +
                                         QString::fromUtf8(f.what()));
    }
}

// The strip and the panel keep each other in step themselves (tab_leiste).
void exploration_seite::tp_alle_sys_besond_sb_Pressed(int segment)
{
    // The comparison ends the round trip between strip and panel: when the panel already shows the
    // page, it is not set again. Page numbers in k_tabelle start at 1, indexes here at 0, so
    // segment 2 shows the elements of page 3.
    if (tp_alle_sys_besond_pp->currentIndex() != segment)
        tp_alle_sys_besond_pp->setCurrentIndex(segment);
}

void exploration_seite::tp_alle_sys_besond_pp_PanelChanged(int seite) { tp_alle_sys_besond_sb->setze_gewaehlt(seite); }

void exploration_seite::pu_cmdr_for_eplor_ausw_SelectionChanged(int zeile)
{
    // Comes before the refill, which measures from the top visible row: the scroll position left
    // in the previous commander's list is not carried over.
    LB_nicht_abgegebene_systeme->scrollToTop();
    cmdr_nicht_abgebene_systeme_darstellen(zeile > 0 ? pu_cmdr_for_eplor_ausw->itemData(zeile).toString() : QString());
}

// Sizes are computed from the design heights each time, not added to the present ones, so rounding
// does not build up over many resizes.
void exploration_seite::gruppen_anpassen()
{
    const QWidget* fenster = window();
    // A window at its minimum height gives 0, which is also the starting value of
    // m_alte_differenz, so the layout's own sizes then stay in force.
    const int d = std::max(0, fenster->height() - fenster->minimumHeight());
    if (d == m_alte_differenz)
        return;
    // Each group gets half of the extra height; with 101 extra pixels both grow by 50 and the odd
    // one stays unused.
    const int halb = d / 2;
    // The design heights at the run's scale, as the builder scales the rows' edges (design top
    // and height in the window).
    const auto hoehe = [](int oben, int h) { return massstab::px(QRect(0, oben, 1, h)).height(); };
    gb_wertv_planeten->resize(gb_wertv_planeten->width(), hoehe(140, 206) + halb);
    // Has to follow the resize above, whose new lower edge it reads. QRect::bottom is the last row
    // inside the group, hence the 1; the 5 is the design gap between 140 + 206 = 346 and the
    // second group's top at 351.
    gb_bio_sign->move(gb_bio_sign->x(), gb_wertv_planeten->geometry().bottom() + 1 + hoehe(346, 5));
    gb_bio_sign->resize(gb_bio_sign->width(), hoehe(351, 180) + halb);
    // The lists lie inside the groups and grow by the same half, so the space above and below them
    // does not change.
    lb_hval_planeten->resize(lb_hval_planeten->width(), hoehe(171, 172) + halb);
    lb_bio_signale->resize(lb_bio_signale->width(), hoehe(380, 144) + halb);
    m_alte_differenz = d;
}
