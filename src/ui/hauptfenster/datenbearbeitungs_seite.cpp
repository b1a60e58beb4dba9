/*
 * Edits the table of biological species and starts maintenance jobs such as reading the journals
 * again or loading reference data. List, entry fields and check list show one entry, named by
 * `w_gewaehlte_bio_eingabe` and by a weak pointer to the species. Choosing a row fills the fields
 * and remembers their content in `m_belegt`; taking the entry over passes the fields to
 * `Bio_referenz` and refills the list. When the table changes from elsewhere, comparing the fields
 * with `m_belegt` tells typed text from filled text. `anbinden` has to create models and
 * connections before the first fill.
 */
#include "ui/hauptfenster/datenbearbeitungs_seite.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_referenz.h"
#include "exploration/bio_referenz_modell.h"
#include "exploration/canon_import.h"
#include "programm/bio_werte_ergaenzung.h"
#include "programm/daten_bearbeitung.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

namespace zvf = zentrale_variablen_festlegungen;
namespace br = Bio_referenz;

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// Group boxes in the scheme's frame colour and tab fill, as the system draws them: a fixed grey
// would put the scheme's light texts on a light ground in a dark scheme.
constexpr const char* k_gruppe = "rahmen=255,255,255;fuellung=155,155,155;ecke=4;schema_rahmen";
constexpr const char* k_zahl_feld = "KeyDown,Opening";

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tp_datenbearbeitung_grd", tab_rahmen, "", 0, 23, 128, 922, 412, "LTRB", 0, "", "rahmen=255,255,255;fuellung=155,155,155;schema_rahmen", "Opening"},
    {"tp_datenbearbeitung_sb", segment_knopf, "tp_datenbearbeitung_grd", 0, 23, 128, 437, 22, "LTR", 0, "Biologische Daten\nAllgemeine Daten", "segment=214;kein_tab", "Pressed,Opening"},
    {"bb_hile_hf_utab_daten2", bevel_knopf, "tp_datenbearbeitung_grd", 0, 923, 128, 22, 22, "TR", 2, "", "groesse=12;kein_fokus;unsichtbar;bild=fragezeichen_gelb;schrift", "Pressed,Opening"},
    {"tp_datenbearbeitung_pp", seiten_feld, "tp_datenbearbeitung_grd", 0, 28, 152, 910, 375, "LTRB", 4, "", "seiten=2;kein_tab;transparent", "PanelChanged"},
    {"GroupBox1", rechteck, "tp_datenbearbeitung_pp", 2, 220, 185, 570, 241, "", 0, "", k_gruppe, "Opening"},
    {"GroupBox1_txt", label, "GroupBox1", 0, 228, 187, 300, 18, "", 0, "Datenbank neu aufbauen", "schrift;schema_text", "Opening"},
    {"GroupBox6", rechteck, "GroupBox1", 0, 231, 300, 550, 118, "", 1, "", k_gruppe, "Opening"},
    {"GroupBox6_txt", label, "GroupBox6", 0, 239, 302, 300, 18, "", 0, "Gesamt- und Sternsystemdaten", "schrift;schema_text", "Opening"},
    {"Label2", label, "GroupBox6", 0, 275, 323, 222, 20, "", 0, "Datenzeitraum zum Einlesen:", k_schema, "Opening"},
    {"pu_daten_einlese_zeitraum", popup, "GroupBox6", 0, 509, 324, 183, 20, "", 1, "14 Tage\n1 Monat\n3 Monate\n1 Jahr\n3 Jahre\nAlle", "gewaehlt=0;schrift", "Opening"},
    {"Label40", label, "GroupBox6", 0, 251, 352, 486, 20, "", 2, "Achtung: Alle Zeiträume über 30 Tage benötigen Zeit!!", "farbe=255,58,0;fett;zentriert;schrift", "Opening"},
    {"pb_besthende_daten_ergänzen", knopf, "GroupBox6", 0, 547, 384, 222, 20, "", 3, "Bestehende Daten ergänzen", "schrift", "Pressed,Opening"},
    {"pb_daten_neu_einlesen", knopf, "GroupBox6", 0, 251, 384, 284, 20, "", 4, "Alle Daten löschen und neu einlesen", "schrift", "Pressed,Opening"},
    {"GroupBox7", rechteck, "GroupBox1", 0, 231, 207, 550, 80, "", 0, "", k_gruppe, "Opening"},
    {"GroupBox7_txt", label, "GroupBox7", 0, 239, 209, 200, 18, "", 0, "Biodaten", "schrift;schema_text", "Opening"},
    {"pp_bio_daten_2", seiten_feld, "GroupBox1", 0, 239, 228, 544, 50, "", 2, "", "seiten=2;kein_tab;transparent", "Opening"},
    {"pb_bio_daten_ergänzen", knopf, "pp_bio_daten_2", 2, 247, 245, 208, 20, "", 1, "Biodaten einlesen und ergänzen", "schrift", "Pressed,Opening"},
    {"Label31", label, "pp_bio_daten_2", 2, 490, 238, 290, 36, "", 0, "Bioverkaufsdaten werden ab dem 29.11.2022 aus den Logfiles eingelesen und gespeichert.", k_schema, "Opening"},
    {"pb_lade_bio_daten", knopf, "pp_bio_daten_2", 1, 359, 243, 275, 20, "RB", 0, "Lade vorgefertigte Bio-Daten", "index=1;schrift", "Pressed,Opening"},
    {"pb_fenster_zuruecksetzen", knopf, "tp_datenbearbeitung_pp", 2, 309, 438, 399, 20, "", 1, "Alle Fenster auf Standardwerte zurücksetzen", "schrift", "Pressed,Opening"},
    {"lb_anz_bio_daten", liste, "tp_datenbearbeitung_pp", 1, 48, 165, 353, 301, "LTRB", 4,
     "Id\tSpezies\tFDEV-Id\tmin. E.\tWert in cr\tAtmo\tPlanet\tVul.\tmin T\tmax T\tmin G\tmax G\tmin P\tmax P","breiten=53,215,160,44,73,63,63,63,44,44,44,44,44,44;auswahl_pflicht;schrift;gitter=beide;auswahl=blau", "Opening,SelectionChanged"},
    {"GroupBox2", rechteck, "tp_datenbearbeitung_pp", 1, 418, 157, 515, 365, "TRB", 0, "", k_gruppe, "Opening"},
    {"GroupBox2_txt", label, "GroupBox2", 0, 426, 159, 200, 18, "", 0, "Dateneingabe", "schrift;schema_text", "Opening"},
    {"Label41", label, "GroupBox2", 0, 461, 231, 111, 20, "", 0, "Temperatur in K", k_schema, "Opening"},
    {"Label42", label, "GroupBox2", 0, 584, 231, 90, 20, "", 1, "Schwerkraft", k_schema, "Opening"},
    {"Label43", label, "GroupBox2", 0, 699, 231, 84, 20, "", 2, "Luftdruck", k_schema, "Opening"},
    {"Label44", label, "GroupBox2", 0, 806, 231, 119, 20, "", 3, "Entfernung in m", k_schema, "Opening"},
    {"Label26", label, "GroupBox2", 0, 428, 255, 35, 20, "", 4, "Min:", k_schema, "Opening"},
    {"Label45", label, "GroupBox2", 0, 428, 276, 35, 20, "", 5, "Max:", k_schema, "Opening"},
    {"tf_min_tem", textfeld, "GroupBox2", 0, 469, 255, 80, 20, "", 6, "", "max=4;schrift;schema_text", k_zahl_feld},
    {"tf_max_tem", textfeld, "GroupBox2", 0, 469, 276, 80, 20, "", 7, "", "max=4;schrift;schema_text", k_zahl_feld},
    {"tf_min_g", textfeld, "GroupBox2", 0, 584, 253, 80, 20, "", 8, "", "max=10;schrift;schema_text", k_zahl_feld},
    {"tf_max_g", textfeld, "GroupBox2", 0, 584, 276, 80, 20, "", 9, "", "max=10;schrift;schema_text", k_zahl_feld},
    {"tf_min_p", textfeld, "GroupBox2", 0, 699, 255, 80, 20, "", 10, "", "max=10;schrift;schema_text", k_zahl_feld},
    {"tf_max_p", textfeld, "GroupBox2", 0, 699, 276, 80, 20, "", 11, "", "max=10;schrift;schema_text", k_zahl_feld},
    {"tf_min_dist", textfeld, "GroupBox2", 0, 814, 253, 80, 20, "", 12, "", "max=4;schrift;schema_text", k_zahl_feld},
    {"Label46", label, "GroupBox2", 0, 424, 181, 70, 20, "", 13, "Interne ID", k_schema, "Opening"},
    {"Label47", label, "GroupBox2", 0, 499, 181, 140, 20, "", 14, "Lokaler Name", k_schema, "Opening"},
    {"Label48", label, "GroupBox2", 0, 654, 181, 118, 20, "", 15, "FDEV-Id", k_schema, "Opening"},
    {"tf_interne_id", textfeld, "GroupBox2", 0, 424, 202, 64, 20, "", 17, "", "max=6;schrift;schema_text", "KeyDown,Opening,TextChanged,MouseDown"},
    {"tf_lokaler_name", textfeld, "GroupBox2", 0, 499, 202, 150, 20, "", 18, "", k_schema, "KeyDown,TextChanged,Opening"},
    {"tf_fdev_name", textfeld, "GroupBox2", 0, 654, 202, 190, 20, "", 19, "", k_schema, "KeyDown,Opening,TextChanged,MouseDown"},
    {"tf_wert", textfeld, "GroupBox2", 0, 849, 202, 80, 20, "", 20, "", "rechts;max=9;schrift;schema_text", k_zahl_feld},
    {"Label12", label, "GroupBox2", 0, 428, 358, 252, 40, "", 21, "Auswahl für Eingabe der weiteren Daten:", k_schema, "Opening"},
    {"pu_auswahl_eingabe", popup, "GroupBox2", 0, 428, 406, 235, 20, "", 22, "Planetentypen\nAtmosphären\nLokale Sterne\nVulkanismus\nMaterialien\nGalaktische Regionen", "gewaehlt=0;schrift", "SelectionChanged,Opening"},
    {"lb_auswahl_daten_fuer_bios", liste, "GroupBox2", 0, 685, 329, 237, 157, "TRB", 23, "", "schrift;auswahl=blau", "Opening,CellAction"},
    {"tl_anz_von_ausgew", label, "GroupBox2", 0, 500, 438, 175, 20, "", 26, "x von y ausgewählt ", k_schema, "Opening"},
    {"pb_ubernehme_bio_daten", knopf, "GroupBox2", 0, 816, 495, 106, 20, "RB", 27, "Uebernehmen", "schrift", "Opening,Pressed"},
    {"pb_verwerfe_bio_daten", knopf, "GroupBox2", 0, 692, 495, 115, 20, "RB", 28, "Abbruch", "schrift", "Opening,Pressed"},
    {"pb_neue_bio_daten", knopf, "GroupBox2", 0, 550, 495, 114, 20, "LB", 29, "Neues Bio", "aus;unsichtbar;schrift", "Opening,Pressed"},
    {"Label49", label, "GroupBox2", 0, 849, 181, 80, 20, "", 16, "Wert in cr", k_schema, "Opening"},
    {"Label50", label, "GroupBox2", 0, 705, 305, 228, 20, "", 30, "Setze Haken zur Auswahl", k_schema, "Opening"},
    {"tf_genus", textfeld, "GroupBox2", 0, 428, 326, 150, 20, "", 31, "", k_schema, "Opening"},
    {"Label52", label, "GroupBox2", 0, 428, 303, 91, 20, "", 32, "Genus", k_schema, "Opening"},
    {"pb_alle_temp_rs_routen_loeschen", knopf, "tp_datenbearbeitung_pp", 2, 334, 470, 166, 20, "", 2, "Raumschiffrouten", "schrift", "Opening,Pressed"},
    {"pp_eingabe_bio_daten", seiten_feld, "tp_datenbearbeitung_pp", 1, 48, 475, 353, 45, "LB", 5, "", "seiten=2;transparent", "Opening"},
    {"cb_cannon_daten_speichern", haken, "pp_eingabe_bio_daten", 2, 57, 500, 20, 20, "", 0, "", "", "MouseEnter,MouseExit,Opening"},
    {"cb_cannon_daten_speichern_tx", label, "pp_eingabe_bio_daten", 2, 78, 500, 303, 20, "", 1, "Ermittelte Daten in Datei speichern", "transparent;hover_auch_aus;schrift;schema_text", "Opening,MouseEnter,MouseExit,MouseDown"},
    {"pb_bio_daten_aus_internet_aufdatieren", knopf, "pp_eingabe_bio_daten", 2, 57, 480, 323, 20, "", 2, "Biodaten aus Cannon Datenbasis aufdatiern", "schrift", "Opening,Pressed"},
    {"pb_lade_bio_daten", knopf, "pp_eingabe_bio_daten", 1, 68, 480, 297, 20, "RB", 0, "Lade vorgefertigte Bio-Daten", "index=0;schrift", "Pressed,Opening"},
    {"pb_alle_temp_rs_routen_loeschen1", knopf, "tp_datenbearbeitung_pp", 2, 534, 470, 174, 20, "", 3, "Planetenrouten", "schrift", "Opening,Pressed"},
    {"Label53", label, "tp_datenbearbeitung_pp", 2, 139, 470, 183, 20, "", 4, "Löschen aller temporären:", k_schema, "Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(DATENBEARBEITUNGS_SEITE_ELEMENTE)};

// The entry's text fields and the part of the entry each holds.
constexpr std::pair<QLineEdit* datenbearbeitungs_seite::*, QString br::bio_eingabe::*> k_felder[] = {
    {&datenbearbeitungs_seite::tf_lokaler_name, &br::bio_eingabe::lokaler_name},
    {&datenbearbeitungs_seite::tf_interne_id, &br::bio_eingabe::interne_id},
    {&datenbearbeitungs_seite::tf_fdev_name, &br::bio_eingabe::fdev_name},
    {&datenbearbeitungs_seite::tf_wert, &br::bio_eingabe::wert},
    {&datenbearbeitungs_seite::tf_min_tem, &br::bio_eingabe::min_tem},
    {&datenbearbeitungs_seite::tf_max_tem, &br::bio_eingabe::max_tem},
    {&datenbearbeitungs_seite::tf_min_g, &br::bio_eingabe::min_g},
    {&datenbearbeitungs_seite::tf_max_g, &br::bio_eingabe::max_g},
    {&datenbearbeitungs_seite::tf_min_p, &br::bio_eingabe::min_p},
    {&datenbearbeitungs_seite::tf_max_p, &br::bio_eingabe::max_p},
    {&datenbearbeitungs_seite::tf_min_dist, &br::bio_eingabe::min_dist},
    {&datenbearbeitungs_seite::tf_genus, &br::bio_eingabe::genus},
};

// The window's condition lists of the entry.
constexpr std::pair<QString datenbearbeitungs_seite::*, QString br::bio_eingabe::*> k_bedingungen[] = {
    {&datenbearbeitungs_seite::e_bio_ein_body_typen, &br::bio_eingabe::body_typen},
    {&datenbearbeitungs_seite::e_bio_ein_atmos, &br::bio_eingabe::atmos},
    {&datenbearbeitungs_seite::e_bio_ein_local_stars, &br::bio_eingabe::local_stars},
    {&datenbearbeitungs_seite::e_bio_ein_vulkanismus, &br::bio_eingabe::vulkanismus},
    {&datenbearbeitungs_seite::e_bio_ein_mats, &br::bio_eingabe::mats},
    {&datenbearbeitungs_seite::e_bio_ein_regions, &br::bio_eingabe::regions},
};

// Holds the tag of a check list row beside its visible text. `belege_bio_daten_gem_auswahl` writes
// it and `bio_daten_aus_lb_auslesen` reads it back, so both must use the same role.
constexpr int k_tag_rolle = Qt::UserRole + 1;

// The field's limit for typing as the layout sets it, and whether its tool tip shows a text too
// long for it.
constexpr const char* k_entwurfs_laenge = "korvane_entwurfs_laenge";
// Marks a tool tip that `ganz_zeigen` has set itself, so that it removes only its own and leaves a
// field's other tool tip alone.
constexpr const char* k_ganz_im_tipp = "korvane_ganz_im_tipp";

// A field shows the text it is given whole: where the text is longer than the layout's limit for
// typing (a learnt value of ten digits and more in "Wert in cr"), the limit grows with it for as
// long as it is shown, the field shows its beginning and its tool tip the whole text.
// "Übernehmen" then takes the value as it is, never cut off.
void ganz_zeigen(QLineEdit* feld, const QString& text)
{
    // Stored at the first call only. Later `maxLength` may already be the enlarged limit, which
    // must not be taken for the layout's.
    if (!feld->property(k_entwurfs_laenge).isValid())
        feld->setProperty(k_entwurfs_laenge, feld->maxLength());
    const int grenze = feld->property(k_entwurfs_laenge).toInt();
    const bool laenger = text.size() > grenze;
    // The limit is set before the text, as a line edit cuts a text to its limit. In "Wert in cr"
    // with a limit of 9, a value of 10 digits raises it to 10, and the next value of 7 digits
    // brings it back to 9.
    feld->setMaxLength(laenger ? int(text.size()) : grenze);
    feld->setText(text);
    if (laenger)
        feld->setCursorPosition(0);
    if (laenger || feld->property(k_ganz_im_tipp).toBool()) {
        // A text that fits clears the tool tip left by a longer one before it; the mark then goes
        // back to false.
        feld->setToolTip(laenger ? text : QString());
        feld->setProperty(k_ganz_im_tipp, laenger);
    }
}

// Shows the model's bold cells in a bold font.
class fett_anzeige : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Only the font role of cells that the source model marks through `fett_rolle` is answered
    // here; other roles and cells pass through. The proxy keeps rows and columns as they are, so a
    // row of the view is also a row of `m_bio_liste`.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && QIdentityProxyModel::data(index, bio_referenz_modell::fett_rolle).toBool()) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

bool shift_gehalten() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

// Gathers the entry from the page: the text fields by `k_felder`, the condition lists by
// `k_bedingungen`. `belege_biodaten_eingabe` writes through the same two tables, so a field added
// there is both read and filled.
br::bio_eingabe eingabe_aus(const datenbearbeitungs_seite& f)
{
    br::bio_eingabe e;
    for (const auto& [feld, teil] : k_felder)
        e.*teil = (f.*feld)->text();
    for (const auto& [liste, teil] : k_bedingungen)
        e.*teil = f.*liste;
    return e;
}

}

datenbearbeitungs_seite::datenbearbeitungs_seite(fenster_bauer& eltern, QTimer* neuaufbau)
    : tab_seite(eltern, {"tp_Daten_auswertungs_panel_pp", 2}), m_neuaufbau(neuaufbau)
{
    // The widgets are built and tied to their members first; `anbinden` then relies on those
    // pointers.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(DATENBEARBEITUNGS_SEITE_ELEMENTE)
    anbinden();
}

// Does the setup that the element table cannot express: texts, models, validators and connections.
// The order matters in places, since a model must be set before its selection is connected and the
// first fill needs everything above it.
void datenbearbeitungs_seite::anbinden()
{
    // The inner strip marks no segment until its page first changes.
    tp_datenbearbeitung_sb->setze_segment_text(0, Textdaten::wtxt_oder(Textdaten::k_wtxt_Biologische_Daten,
                                                                      QStringLiteral("Biologische Daten")));
    tp_datenbearbeitung_sb->setze_gewaehlt(-1);
    // Maintenance page: the seven read-in periods replace the design rows.
    pu_daten_einlese_zeitraum->clear();
    // The text is for the player; the tag stored with it is what `neuaufbau_starten` later hands
    // to the rebuild.
    for (const auto& zeile : Daten_bearbeitung::einlese_zeitraeume())
        pu_daten_einlese_zeitraum->addItem(zeile.text, zeile.tag);
    pu_daten_einlese_zeitraum->setCurrentIndex(0);
    for (QLabel* l : {Label31, Label12})
        l->setWordWrap(true);
    connect(pb_besthende_daten_ergänzen, &QPushButton::clicked, this, [this] {
        // The press takes the font-size setting as it stands now: the settings window may have
        // changed it since the page was built.
        schrift_groesse_setzen(pb_besthende_daten_ergänzen, massstab::einstellungs_punkte());
        daten_neu_einlesen_starten();
    });
    // Completing the species values from the journals' sales runs on a worker; the tab area
    // stays shut until the tables have taken the sales. Shift brings the load button back.
    m_bio_ergaenzung = new bio_werte_ergaenzung(this);
    // `window()` is asked at the time of the signal, not while the page is being built. If the
    // top-level window is not a `haupt_fenster_basis`, the cast gives null and nothing is locked.
    connect(m_bio_ergaenzung, &bio_werte_ergaenzung::laeuft_geaendert, this, [this](bool laeuft) {
        if (auto* haupt = qobject_cast<haupt_fenster_basis*>(window()))
            haupt->setze_tab_leiste_aktiv(!laeuft);
    });
    connect(pb_bio_daten_ergänzen, &QPushButton::clicked, this, [this] {
        if (shift_gehalten()) {
            // Index 0 is the page with the button that loads prepared data; with Shift held the
            // press only changes the page and starts no work.
            pp_bio_daten_2->setCurrentIndex(0);
            return;
        }
        m_bio_ergaenzung->starte();
    });
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::auswertungs_knoepfe_aktiv, this,
            &datenbearbeitungs_seite::setze_neuaufbau_knoepfe_aktiv);

    // Reference editor: the list, the check list and the number fields.
    m_bio_liste = new bio_referenz_modell(this);
    auto* anzeige = new fett_anzeige(this);
    anzeige->setSourceModel(m_bio_liste);
    // The proxy goes in before the connection to `selectionModel()` below, because `setModel`
    // gives a view a new selection model and a connection to the old one would stay silent.
    lb_anz_bio_daten->setModel(anzeige);
    lb_anz_bio_daten->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_anz_bio_daten->setSortingEnabled(false);
    // Fourteen columns are wider than the list: it scrolls sideways.
    lb_anz_bio_daten->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The headings take no clicks, as the order of species and genus rows comes from the model.
    lb_anz_bio_daten->header()->setSectionsClickable(false);
    // Wider than 1018 design pixels the list shares its room among the atmosphere, planet and
    // volcanism columns; narrower they keep 63 each and the list scrolls sideways.
    connect(&bauer().anker(), &anker_helfer::angewendet, this, [this] {
        // The comparison is strict: at exactly the scaled 1018 pixels the fixed widths still
        // apply. The three empty entries in the first specification are the columns that share the
        // spare room.
        const QString breiten = lb_anz_bio_daten->width() > massstab::px(1018)
                                    ? QStringLiteral("53,215,160,44,73,,,,44,44,44,44,44,44")
                                    : QStringLiteral("53,215,160,44,73,63,63,63,44,44,44,44,44,44");
        // Set only when the specification changes, so resizing the window within the same range
        // does not lay the columns out again.
        if (lb_anz_bio_daten->breiten_angabe() != breiten)
            lb_anz_bio_daten->setze_breiten_angabe(breiten);
    });
    connect(lb_anz_bio_daten->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While `bio_referenz_geaendert` refills the list, its selection changes say nothing about
        // the player's choice and must not overwrite what he is typing.
        if (m_liste_wird_neu_gefuellt)
            return;
        const QModelIndexList zeilen = lb_anz_bio_daten->selectionModel()->selectedRows();
        // An emptied selection is passed on as -1 and so clears the entry. This is how the cancel
        // button works, which only clears the selection.
        bio_liste_waehlen(zeilen.isEmpty() ? -1 : zeilen.front().row());
    });
    m_bio_auswahl = new QStandardItemModel(this);
    lb_auswahl_daten_fuer_bios->setModel(m_bio_auswahl);
    lb_auswahl_daten_fuer_bios->setHeaderHidden(true);
    // Each tick or untick is read back at once into the condition lists; there is no separate step
    // to confirm the check list.
    connect(m_bio_auswahl, &QStandardItemModel::itemChanged, this, &datenbearbeitungs_seite::bio_daten_aus_lb_auslesen);

    // The buttons' captions come from the text table; the layout's "Uebernehmen" is replaced.
    pb_ubernehme_bio_daten->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_uebernehmen, QStringLiteral("Übernehmen")));
    pb_verwerfe_bio_daten->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_abbruch, QStringLiteral("Abbruch")));

    // An empty text passes both patterns, so a value can be left out. The first takes digits only;
    // the second also takes one point or comma, as in "0.27" or "0,27". Neither lets a minus sign
    // in.
    auto* ganzzahl = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    auto* dezimal = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*([.,]\\d*)?")), this);
    for (QLineEdit* feld : {tf_min_tem, tf_max_tem, tf_min_dist, tf_interne_id, tf_wert})
        feld->setValidator(ganzzahl);
    for (QLineEdit* feld : {tf_min_g, tf_max_g, tf_min_p, tf_max_p})
        feld->setValidator(dezimal);

    // Developer mode: the key fields, "Neues Bio" and the statistics update. Read as the page is
    // built, and taken again when the data loaded after it switch developer mode on: the main
    // window is built before the start loads the data.
    const auto entwickler_modus = [this](bool entwickler) {
        // Read-only and disabled are separate locks. Filling the entry or a press with Shift
        // changes only the enabled state, so without developer mode the two key fields still take
        // no typing.
        tf_interne_id->setReadOnly(!entwickler);
        tf_fdev_name->setReadOnly(!entwickler);
        pb_neue_bio_daten->setVisible(entwickler);
        cb_cannon_daten_speichern->setEnabled(entwickler);
        cb_cannon_daten_speichern_tx->setEnabled(entwickler);
        pb_bio_daten_aus_internet_aufdatieren->setEnabled(entwickler);
    };
    entwickler_modus(zvf::flag_debug_build);
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::entwickler_modus_an, this,
            [entwickler_modus] { entwickler_modus(true); });
    // A disabled field gets no press itself; the filter sees it all the same.
    tf_interne_id->installEventFilter(this);
    tf_fdev_name->installEventFilter(this);

    // Species that journal events add, and values that sales teach, show at once.
    connect(&aenderungs_meldungen::erkundung(), &erkundungs_meldungen::bio_referenz_geaendert, this,
            &datenbearbeitungs_seite::bio_referenz_geaendert);
    // The first fill comes last: it uses the list model, the selection model and, through the
    // entry, the check list created above.
    stelle_bio_umweltdaten_dar();
    belege_biodaten_eingabe(-1);
}

// Only looks at the press and does not swallow it: the event goes on to the base class and from
// there to its field.
bool datenbearbeitungs_seite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonPress && (objekt == tf_interne_id || objekt == tf_fdev_name))
        schluessel_feld_MouseDown(static_cast<QLineEdit*>(objekt), static_cast<QMouseEvent*>(ereignis)->modifiers());
    return tab_seite::eventFilter(objekt, ereignis);
}

void datenbearbeitungs_seite::schluessel_feld_MouseDown(QLineEdit* feld, Qt::KeyboardModifiers tasten)
{
    // Opens a key field that `belege_biodaten_eingabe` has disabled for a chosen species. It lasts
    // until the entry is next filled with a species, which disables the field again.
    if (tasten.testFlag(Qt::ShiftModifier))
        feld->setEnabled(true);
}

// Switches the three buttons that read journals together. It is called here around the start of a
// rebuild and also by the game state signal connected in `anbinden`.
void datenbearbeitungs_seite::setze_neuaufbau_knoepfe_aktiv(bool aktiv)
{
    for (QPushButton* k : {pb_daten_neu_einlesen, pb_besthende_daten_ergänzen, pb_bio_daten_ergänzen}) {
        if (k)
            k->setEnabled(aktiv);
    }
}

// Reads the chosen period in addition to the stored data; the other rebuild button passes true and
// has them deleted first.
void datenbearbeitungs_seite::daten_neu_einlesen_starten() { neuaufbau_starten(false); }

// Starts a rebuild in two steps: `neuaufbau_vorbereiten` prepares it and reports back, and only
// then does the frame's timer start. The buttons come back on two paths, when the request is
// refused at once and when the report says it could not begin.
void datenbearbeitungs_seite::neuaufbau_starten(bool loeschen)
{
    // The buttons stay off while the copies are made: the rebuild begins once they are there.
    setze_neuaufbau_knoepfe_aktiv(false);
    // The report can arrive after the page has been destroyed. The guarded pointer is then null
    // and the callback ends, where a captured `this` would dangle.
    const QPointer<datenbearbeitungs_seite> seite(this);
    const bool angenommen = Daten_bearbeitung::neuaufbau_vorbereiten(
        pu_daten_einlese_zeitraum->currentData().toString(), loeschen, [seite](bool begonnen) {
            if (!seite)
                return;
            // On success the buttons stay disabled here; they are freed by the game state signal,
            // not by this method.
            if (!begonnen)
                seite->setze_neuaufbau_knoepfe_aktiv(true);
            else if (seite->m_neuaufbau)
                seite->m_neuaufbau->start();
        });
    // A refusal at once must undo the locking here, or the buttons would stay off.
    if (!angenommen)
        setze_neuaufbau_knoepfe_aktiv(true);
}

void datenbearbeitungs_seite::pb_daten_neu_einlesen_Pressed() { neuaufbau_starten(true); }

void datenbearbeitungs_seite::pb_fenster_zuruecksetzen_Pressed()
{
    // `window()` names the top-level window that holds this page, as the reset concerns windows
    // and not the page itself.
    fenster_lagen::alle_zuruecksetzen(window());
}

void datenbearbeitungs_seite::pb_alle_temp_rs_routen_loeschen_Pressed() { Daten_bearbeitung::temporaere_rs_routen_loeschen(); }

void datenbearbeitungs_seite::pb_alle_temp_rs_routen_loeschen1_Pressed()
{
    Daten_bearbeitung::temporaere_planeten_routen_loeschen();
}

void datenbearbeitungs_seite::pb_lade_bio_daten_Pressed()
{
    // Two buttons share this slot and are told apart by their `element_index`: 0 is the one below
    // the species list, 1 the one on the maintenance page. A call that does not come from a button
    // counts as 1.
    const auto* knopf = qobject_cast<QPushButton*>(sender());
    const int mitglied = knopf ? knopf->property("element_index").toInt() : 1;
    // Shift works only for button 0, where it turns to the page with the statistics update. The
    // update button there turns back in the same way.
    if (mitglied == 0 && shift_gehalten()) {
        pp_eingabe_bio_daten->setCurrentIndex(1);
        return;
    }
    // A failed load shows its message and still goes on to redraw the list, which also empties the
    // selection and the entry.
    if (!br::lade_vorgefertigte_bio_daten())
        Grund_funktionen::fehler_anzeige(QStringLiteral("Keine vorgefertigten Bio-Daten gefunden (VYK_bio_Daten.txt "
                                                        "oder VYK_bio_Daten.bak im Programmordner)"));
    stelle_bio_umweltdaten_dar();
}

void datenbearbeitungs_seite::pb_bio_daten_aus_internet_aufdatieren_Pressed()
{
    // Shift brings page 1 back instead.
    if (shift_gehalten()) {
        pp_eingabe_bio_daten->setCurrentIndex(0);
        return;
    }
    // Created at the first use and kept for later ones, so the two signals are connected once.
    // Connecting at each press would report the progress several times over.
    if (!m_canon_import) {
        m_canon_import = new Auswertung_von_files::canon_bio_import(this);
        connect(m_canon_import, &Auswertung_von_files::canon_bio_import::fortschritt, this,
                [](qint64 fertig, qint64 gesamt, const QString& spezies) {
                    // The count starts at zero, so 0 of 120 is shown as "1/120", the species now
                    // in work.
                    Grund_funktionen::zeige_status(
                        QStringLiteral("Canonn-Statistik %1/%2: %3").arg(fertig + 1).arg(gesamt).arg(spezies));
                });
        // Runs at the end of a completed import and of a cancelled one. Both free the button and
        // refill the list, since species may have been updated before the cancellation.
        connect(m_canon_import, &Auswertung_von_files::canon_bio_import::beendet, this, [this](bool abgebrochen) {
            pb_bio_daten_aus_internet_aufdatieren->setEnabled(true);
            // Counts the species that failed, which the status line reports as those without data.
            const qsizetype fehler = m_canon_import->fehlgeschlagen().size();
            Grund_funktionen::zeige_status(
                abgebrochen ? QStringLiteral("Canonn-Statistik abgebrochen")
                            : QStringLiteral("Canonn-Statistik: %1 Arten aufdatiert, %2 ohne Daten")
                                  .arg(m_canon_import->auswertungen().size())
                                  .arg(fehler));
            stelle_bio_umweltdaten_dar();
        });
    }
    // The button is locked only if the import really started; after a refused start no closing
    // signal would come to free it.
    if (m_canon_import->starte(cb_cannon_daten_speichern->isChecked()))
        pb_bio_daten_aus_internet_aufdatieren->setEnabled(false);
}

// Shows the table anew and leaves no species chosen, so typed text that was not taken over is
// lost. It suits the player's own actions; changes from elsewhere go through
// `bio_referenz_geaendert`, which keeps the entry.
void datenbearbeitungs_seite::stelle_bio_umweltdaten_dar()
{
    // The scroll position is saved because refilling can send the list back to the top. If the
    // list is now shorter, the scroll bar limits the value to its range.
    const int stand = lb_anz_bio_daten->verticalScrollBar()->value();
    // The rows may move; a choice kept across the refill could name another species.
    lb_anz_bio_daten->selectionModel()->clearSelection();
    m_bio_liste->neu_fuellen();
    lb_anz_bio_daten->verticalScrollBar()->setValue(stand);
    // Clearing the selection sends no signal when nothing was selected, so the entry is emptied
    // explicitly here.
    bio_liste_waehlen(-1);
}

// Brings a changed table to the screen without disturbing the player: the chosen species is found
// again by identity, the list is refilled around it, and each field takes the new value only if it
// was not edited.
void datenbearbeitungs_seite::bio_referenz_geaendert()
{
    // The chosen row's tag may name another species by now; the species itself is found again.
    qint64 tag = w_gewaehlte_bio_eingabe >= br::k_tag_erster_genus ? w_gewaehlte_bio_eingabe : -1;
    // The weak pointer follows the species even when its place in the table moves. If it stood at
    // 12 and another one is inserted before it, `indexOf` returns 13 and that becomes the tag to
    // look for.
    const auto art = m_gewaehlte_art.lock();
    const auto& spezies = zvf::cl_liste_aller_gef_bios;
    if (art)
        tag = spezies.indexOf(art);
    const int stand = lb_anz_bio_daten->verticalScrollBar()->value();
    // The lambda limits the lock to the refill: the flag returns to its old value when it ends,
    // and the work on the entry below runs with selection changes heard again.
    const int zeile = [&] {
        // Neither the emptied choice nor the row chosen again fills the entry: the player may be
        // typing in it.
        const QScopedValueRollback sperre(m_liste_wird_neu_gefuellt, true);
        lb_anz_bio_daten->selectionModel()->clearSelection();
        m_bio_liste->neu_fuellen();
        lb_anz_bio_daten->verticalScrollBar()->setValue(stand);
        // The row is looked up after the refill, as rows move together with the tags. A negative
        // row means the list does not show the entry any more.
        const int z = tag < 0 ? -1 : m_bio_liste->zeile_von(tag);
        // Selecting the row again only restores the marking; with the lock on, the selection
        // handler returns at once.
        if (z >= 0)
            lb_anz_bio_daten->selectionModel()->setCurrentIndex(lb_anz_bio_daten->model()->index(z, 0),
                                                                QItemSelectionModel::ClearAndSelect
                                                                    | QItemSelectionModel::Rows);
        return z;
    }();
    // With no row chosen the entry shows no row of the table (it may hold a new species being
    // typed): it stays as it is.
    if (tag < 0 && !art)
        return;
    // The species was chosen but has no row now, so the entry is emptied as for no choice.
    if (zeile < 0) {
        bio_liste_waehlen(-1);
        return;
    }
    // The new tag must be stored, because taking the entry over later addresses the species by it.
    w_gewaehlte_bio_eingabe = m_bio_liste->tag(zeile);
    // A genus row shows no species: its entry stays as it stands.
    if (!art)
        return;
    // Each field takes the table's value unless the player has changed it since the entry was
    // filled: what he typed and has not taken wins in his field, a value learnt reaches the
    // others.
    const br::bio_eingabe neu = br::eingabe_aus_spezies(*art);
    // Three states are compared: what was filled in (`m_belegt`), what the fields hold now and
    // what the table says now.
    const br::bio_eingabe jetzt = eingabe_aus(*this);
    for (const auto& [feld, teil] : k_felder) {
        // If "500" was filled in and still stands there, a new "800" replaces it. If the player
        // has typed "650", it stays. A field that already shows the new value is not written, so
        // its cursor does not move.
        if (jetzt.*teil != m_belegt.*teil || jetzt.*teil == neu.*teil)
            continue;
        // The text is set by the program, not typed. The check that the signal would start is made
        // once at the end for the three fields it concerns.
        const QSignalBlocker sperre(this->*feld);
        ganz_zeigen(this->*feld, neu.*teil);
    }
    for (const auto& [liste, teil] : k_bedingungen) {
        // The same rule for the condition lists: ticks the player has changed but not taken over
        // stay, the others follow the table.
        if (jetzt.*teil == m_belegt.*teil)
            this->*liste = neu.*teil;
    }
    // The new table values become the basis for the next comparison. A field kept at "650" still
    // differs from the stored "800" and so remains protected at the next change.
    m_belegt = neu;
    // The condition lists may just have changed, so the check list is built again from them.
    belege_bio_daten_gem_auswahl();
    neue_bio_daten_pruefen();
}

void datenbearbeitungs_seite::bio_liste_waehlen(int zeile)
{
    // Row and tag are different numbers: the list mixes genus and species rows, while a species
    // tag is its index in the table. Genus rows have tags from `k_tag_erster_genus` on.
    w_gewaehlte_bio_eingabe = zeile < 0 ? -1 : m_bio_liste->tag(zeile);
    const auto& spezies = zvf::cl_liste_aller_gef_bios;
    // Only a species is remembered, by weak pointer, so that it can be found again when the table
    // moves and is not kept alive by this page. No choice or a genus row leaves the pointer empty.
    m_gewaehlte_art = w_gewaehlte_bio_eingabe >= 0 && w_gewaehlte_bio_eingabe < br::k_tag_erster_genus
                          ? spezies.value(w_gewaehlte_bio_eingabe)
                          : nullptr;
    // The entry is filled after the tag is stored and before the check of the new-species button,
    // which reads both the tag and the fields.
    belege_biodaten_eingabe(w_gewaehlte_bio_eingabe);
    neue_bio_daten_pruefen();
}

// Fills the form for a tag: an index from 0 up to the last species shows that species, -1 gives an
// empty form, and a tag above the first genus changes nothing.
void datenbearbeitungs_seite::belege_biodaten_eingabe(qint64 tag)
{
    // A genus row shows no entry: the first one empties the form as no choice does, the others
    // leave it as it stands.
    if (tag > br::k_tag_erster_genus)
        return;
    // Only the form is treated as unchosen; `w_gewaehlte_bio_eingabe` keeps the genus tag, so the
    // button for a new species stays disabled on a genus row.
    if (tag == br::k_tag_erster_genus)
        tag = -1;
    const auto& spezies = zvf::cl_liste_aller_gef_bios;
    // A species tag beyond the end of the table also gives the empty form, not an access outside
    // the list.
    const bool gewaehlt = tag >= 0 && tag < spezies.size();
    const br::bio_eingabe e = gewaehlt ? br::eingabe_aus_spezies(*spezies.at(tag)) : br::bio_eingabe{};
    for (const auto& [feld, teil] : k_felder) {
        const QSignalBlocker sperre(this->*feld);
        ganz_zeigen(this->*feld, e.*teil);
    }
    for (const auto& [liste, teil] : k_bedingungen)
        this->*liste = e.*teil;
    // The filled values are kept as the reference for `bio_referenz_geaendert`; without them,
    // typed text could not be told from text that merely stands in the field.
    m_belegt = e;
    belege_bio_daten_gem_auswahl();
    // The internal id, the FDEV name and the genus identify a species, so they are locked while
    // one is chosen and open for a new entry.
    for (QLineEdit* feld : {tf_interne_id, tf_fdev_name, tf_genus})
        feld->setEnabled(!gewaehlt);
}

// Shows the possible values of one condition with the entry's ticks. The ticks come from the
// page's condition lists, so these have to be up to date before the call.
void datenbearbeitungs_seite::belege_bio_daten_gem_auswahl()
{
    // The pop-up's row is used directly as the condition, so its rows must stand in the order of
    // the `bedingung` values. No current row (-1) is treated as row 0.
    const auto art = static_cast<br::bedingung>(std::clamp(pu_auswahl_eingabe->currentIndex(), 0, br::k_anzahl_bedingungen - 1));
    const QList<br::auswahl_zeile> zeilen = br::auswahl_zeilen(art, eingabe_aus(*this));
    // With the model's signals blocked, the filling cannot reach `bio_daten_aus_lb_auslesen`,
    // which would read an incomplete list as the player's choice.
    const QSignalBlocker sperre(m_bio_auswahl);
    m_bio_auswahl->clear();
    qsizetype angehakt = 0;
    for (const auto& z : zeilen) {
        auto* item = new QStandardItem(z.text);
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState(z.haken ? Qt::Checked : Qt::Unchecked);
        // The tag is stored apart from the text, so the entry does not depend on how a value is
        // worded on screen.
        item->setData(z.tag, k_tag_rolle);
        // The model takes ownership of the item and deletes it at the next `clear`.
        m_bio_auswahl->appendRow(item);
        angehakt += z.haken ? 1 : 0;
    }
    tl_anz_von_ausgew->setText(br::zaehl_text(angehakt, zeilen.size()));
    // The view heard nothing of the change while the signals were blocked; the reset makes it read
    // the model again.
    lb_auswahl_daten_fuer_bios->reset();
}

// Takes the ticks over into the entry after each change. Only the page's condition lists change,
// the species table waits for the take-over button; and as `m_belegt` stays as it was, the tick
// counts as an edit by the player.
void datenbearbeitungs_seite::bio_daten_aus_lb_auslesen()
{
    const auto art = static_cast<br::bedingung>(std::clamp(pu_auswahl_eingabe->currentIndex(), 0, br::k_anzahl_bedingungen - 1));
    QList<br::auswahl_zeile> zeilen;
    qsizetype angehakt = 0;
    // The whole list is read, not only the item changed, because `auswahl_uebernehmen` is given
    // the condition's complete set of rows and the count has to cover them all.
    for (int i = 0; i < m_bio_auswahl->rowCount(); ++i) {
        const QStandardItem* item = m_bio_auswahl->item(i);
        const bool haken = item->checkState() == Qt::Checked;
        zeilen.append({item->text(), item->data(k_tag_rolle).toString(), haken});
        angehakt += haken ? 1 : 0;
    }
    // Starts from the present entry, so the conditions not on show are written back with the
    // values they had.
    br::bio_eingabe e = eingabe_aus(*this);
    br::auswahl_uebernehmen(e, art, zeilen);
    for (const auto& [liste, teil] : k_bedingungen)
        this->*liste = e.*teil;
    tl_anz_von_ausgew->setText(br::zaehl_text(angehakt, zeilen.size()));
}

// Ticks already made are not lost by the change of condition: they were read into the condition
// lists when they were set, and the check list is built from those.
void datenbearbeitungs_seite::pu_auswahl_eingabe_SelectionChanged() { belege_bio_daten_gem_auswahl(); }

void datenbearbeitungs_seite::pb_ubernehme_bio_daten_Pressed()
{
    // A negative result means the entry was not taken: the fields and the selection stay, so it
    // can be corrected. On success the refilled list leaves nothing chosen.
    if (br::uebernehme_bio_daten(w_gewaehlte_bio_eingabe, eingabe_aus(*this)) < 0)
        return;
    stelle_bio_umweltdaten_dar();
}

// If a row was selected, the selection handler then receives an empty selection and empties the
// form through `bio_liste_waehlen(-1)`.
void datenbearbeitungs_seite::pb_verwerfe_bio_daten_Pressed() { lb_anz_bio_daten->selectionModel()->clearSelection(); }

void datenbearbeitungs_seite::pb_neue_bio_daten_Pressed()
{
    // A refused entry stays in the fields to be completed.
    if (br::neues_bio(eingabe_aus(*this)) != br::neues_bio_ergebnis::abgelehnt)
        stelle_bio_umweltdaten_dar();
}

// The button needs three things at once: no row chosen, an internal id of at least 3 characters
// and an FDEV name of at least 4. An id of "123" with a name of "abc" leaves it disabled, "abcd"
// enables it. Whether it is visible depends on developer mode alone.
void datenbearbeitungs_seite::neue_bio_daten_pruefen()
{
    pb_neue_bio_daten->setEnabled(w_gewaehlte_bio_eingabe == -1 && tf_interne_id->text().size() > 2
                                  && tf_fdev_name->text().size() > 3);
}

// Typing runs the check through the three slots from here on, while filling by the program blocks
// the signals and has to be followed by a direct call.
void datenbearbeitungs_seite::tf_interne_id_TextChanged() { neue_bio_daten_pruefen(); }

void datenbearbeitungs_seite::tf_lokaler_name_TextChanged() { neue_bio_daten_pruefen(); }

void datenbearbeitungs_seite::tf_fdev_name_TextChanged() { neue_bio_daten_pruefen(); }
