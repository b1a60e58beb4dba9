// The data tab's editing page: the biological reference editor (inner page 1) and the
// maintenance page (inner page 2) with the rebuild from the journal files.

#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_referenz.h"
#include "exploration/bio_referenz_modell.h"
#include "programm/daten_bearbeitung.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

namespace zvf = zentrale_variablen_festlegungen;
namespace br = Bio_referenz;

namespace {

// The entry's text fields and the part of the entry each holds.
constexpr std::pair<QLineEdit* Haupt_fenster::*, QString br::bio_eingabe::*> k_felder[] = {
    {&Haupt_fenster::tf_lokaler_name, &br::bio_eingabe::lokaler_name},
    {&Haupt_fenster::tf_interne_id, &br::bio_eingabe::interne_id},
    {&Haupt_fenster::tf_fdev_name, &br::bio_eingabe::fdev_name},
    {&Haupt_fenster::tf_wert, &br::bio_eingabe::wert},
    {&Haupt_fenster::tf_min_tem, &br::bio_eingabe::min_tem},
    {&Haupt_fenster::tf_max_tem, &br::bio_eingabe::max_tem},
    {&Haupt_fenster::tf_min_g, &br::bio_eingabe::min_g},
    {&Haupt_fenster::tf_max_g, &br::bio_eingabe::max_g},
    {&Haupt_fenster::tf_min_p, &br::bio_eingabe::min_p},
    {&Haupt_fenster::tf_max_p, &br::bio_eingabe::max_p},
    {&Haupt_fenster::tf_min_dist, &br::bio_eingabe::min_dist},
    {&Haupt_fenster::tf_genus, &br::bio_eingabe::genus},
};

// The window's condition lists of the entry.
constexpr std::pair<QString Haupt_fenster::*, QString br::bio_eingabe::*> k_bedingungen[] = {
    {&Haupt_fenster::e_bio_ein_body_typen, &br::bio_eingabe::body_typen},
    {&Haupt_fenster::e_bio_ein_atmos, &br::bio_eingabe::atmos},
    {&Haupt_fenster::e_bio_ein_local_stars, &br::bio_eingabe::local_stars},
    {&Haupt_fenster::e_bio_ein_vulkanismus, &br::bio_eingabe::vulkanismus},
    {&Haupt_fenster::e_bio_ein_mats, &br::bio_eingabe::mats},
    {&Haupt_fenster::e_bio_ein_regions, &br::bio_eingabe::regions},
};

// Each check-list item keeps its condition tag under this role, apart from the text shown.
// bio_daten_aus_lb_auslesen reads it back, so writer and reader must use the same role.
constexpr int k_tag_rolle = Qt::UserRole + 1;

// Shows the model's bold cells in a bold font.
class fett_anzeige : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Answers the font role from the source model's bold flag and passes every other role on. The
    // flag is asked through the base class, so the query does not run back into this override.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && QIdentityProxyModel::data(index, bio_referenz_modell::fett_rolle).toBool()) {
            // Only the weight is set, so Qt's standard item delegates still take family and size
            // from the list's own font.
            QFont f;
            f.setBold(true);
            return f;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt records the modifier state with its input events, so this belongs inside a click handler, as
// used here, and not in work that runs later.
bool shift_gehalten() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

// Takes the field texts as they stand, without trimming or converting them.
// belege_biodaten_eingabe walks the same two tables in the other direction, so a new part of the
// entry needs one table row to be both read and shown.
br::bio_eingabe eingabe_aus(const Haupt_fenster& f)
{
    br::bio_eingabe e;
    for (const auto& [feld, teil] : k_felder)
        e.*teil = (f.*feld)->text();
    for (const auto& [liste, teil] : k_bedingungen)
        e.*teil = f.*liste;
    return e;
}

}

// Searches by element name on each call. Callers test the result for null before using it.
QPushButton* Haupt_fenster::knopf_daten_ergaenzen() const
{
    return element_als<QPushButton>(QStringLiteral("pb_besthende_daten_ergänzen"));
}

QPushButton* Haupt_fenster::knopf_bio_daten_ergaenzen() const
{
    return element_als<QPushButton>(QStringLiteral("pb_bio_daten_ergänzen"));
}

// Has to run once, before any other method that touches the reference editor, because both list
// models are created here. A second run would add further models and double the connections.
void Haupt_fenster::datenbearbeitung_anbinden()
{
    if (!lb_anz_bio_daten || !pu_daten_einlese_zeitraum || !lb_auswahl_daten_fuer_bios)
        return;
    // Collects the buttons from index 0 up to the first gap: with [0] and [1] present, the search
    // for [2] ends the loop with two buttons. A button numbered beyond a gap would not be found.
    for (int i = 0;; ++i) {
        auto* k = element_als<QPushButton>(QStringLiteral("pb_lade_bio_daten[%1]").arg(i));
        if (!k)
            break;
        pb_lade_bio_daten.append(k);
    }

    // Maintenance page: the seven read-in periods replace the design rows.
    pu_daten_einlese_zeitraum->clear();
    // The tag travels as item data and is what daten_neu_einlesen_starten passes on, so the
    // wording of a period can change without affecting the rebuild.
    for (const auto& zeile : Daten_bearbeitung::einlese_zeitraeume())
        pu_daten_einlese_zeitraum->addItem(zeile.text, zeile.tag);
    pu_daten_einlese_zeitraum->setCurrentIndex(0);
    for (const char* name : {"Label31", "Label12"}) {
        if (auto* l = element_als<QLabel>(QString::fromLatin1(name)))
            l->setWordWrap(true);
    }
    if (auto* k = knopf_daten_ergaenzen())
        connect(k, &QPushButton::clicked, this, &Haupt_fenster::daten_neu_einlesen_starten);
    if (auto* k = knopf_bio_daten_ergaenzen())
        connect(k, &QPushButton::clicked, this, [this] {
            // The scan of the organic-data sales is not part of this program; Shift brings the
            // load button back.
            if (shift_gehalten())
                pp_bio_daten_2->setCurrentIndex(0);
        });
    // After a successful start nothing in daten_neu_einlesen_starten enables the buttons again;
    // their next state arrives through this signal.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::auswertungs_knoepfe_aktiv, this,
            &Haupt_fenster::setze_neuaufbau_knoepfe_aktiv);

    // Reference editor: the list, the check list and the number fields.
    m_bio_liste = new bio_referenz_modell(this);
    // An identity proxy keeps row numbers unchanged, which lets bio_liste_waehlen use a row from
    // the view directly on m_bio_liste.
    auto* anzeige = new fett_anzeige(this);
    anzeige->setSourceModel(m_bio_liste);
    lb_anz_bio_daten->setModel(anzeige);
    lb_anz_bio_daten->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_anz_bio_daten->setSortingEnabled(false);
    // Fourteen columns are wider than the list: it scrolls sideways.
    lb_anz_bio_daten->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lb_anz_bio_daten->header()->setSectionsClickable(false);
    // setModel gives the view a new selection model, so this connection must follow it; made
    // earlier, it would listen to the replaced one. An empty selection is passed on as row -1.
    connect(lb_anz_bio_daten->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList zeilen = lb_anz_bio_daten->selectionModel()->selectedRows();
        bio_liste_waehlen(zeilen.isEmpty() ? -1 : zeilen.front().row());
    });
    m_bio_auswahl = new QStandardItemModel(this);
    lb_auswahl_daten_fuer_bios->setModel(m_bio_auswahl);
    lb_auswahl_daten_fuer_bios->setHeaderHidden(true);
    connect(m_bio_auswahl, &QStandardItemModel::itemChanged, this, &Haupt_fenster::bio_daten_aus_lb_auslesen);

    // Both patterns accept an empty field. The decimal one takes a comma or a point, so "0,27",
    // "0.27", ",5" and "12." pass while "-3" does not. Validators limit typing only; text set by
    // setText is not checked.
    auto* ganzzahl = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    auto* dezimal = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*([.,]\\d*)?")), this);
    for (QLineEdit* feld : {tf_min_tem, tf_max_tem, tf_min_dist, tf_interne_id, tf_wert})
        feld->setValidator(ganzzahl);
    for (QLineEdit* feld : {tf_min_g, tf_max_g, tf_min_p, tf_max_p})
        feld->setValidator(dezimal);

    // Developer mode, read once: the key fields, "Neues Bio" and the statistics update.
    const bool entwickler = zvf::flag_debug_build;
    // Read-only is separate from enabled: belege_biodaten_eingabe switches enabled with the
    // selection and so cannot open these fields for typing outside developer mode.
    tf_interne_id->setReadOnly(!entwickler);
    tf_fdev_name->setReadOnly(!entwickler);
    pb_neue_bio_daten->setVisible(entwickler);
    cb_cannon_daten_speichern->setEnabled(entwickler);
    cb_cannon_daten_speichern_tx->setEnabled(entwickler);
    pb_bio_daten_aus_internet_aufdatieren->setEnabled(entwickler);

    // Needs both models and the selection model, so it comes after their setup.
    stelle_bio_umweltdaten_dar();
    belege_biodaten_eingabe(-1);
}

void Haupt_fenster::setze_neuaufbau_knoepfe_aktiv(bool aktiv)
{
    for (QPushButton* k : {pb_daten_neu_einlesen, knopf_daten_ergaenzen(), knopf_bio_daten_ergaenzen()}) {
        if (k)
            k->setEnabled(aktiv);
    }
}

// The buttons go off before the start, so a second click cannot begin another rebuild. If the
// start reports false they come back at once and the timer stays off.
void Haupt_fenster::daten_neu_einlesen_starten()
{
    setze_neuaufbau_knoepfe_aktiv(false);
    if (!Daten_bearbeitung::daten_neu_einlesen_starten(pu_daten_einlese_zeitraum->currentData().toString())) {
        setze_neuaufbau_knoepfe_aktiv(true);
        return;
    }
    timer_datiere_datenbank_auf->start();
}

void Haupt_fenster::pb_daten_neu_einlesen_Pressed()
{
    // The read-in begins only if the deletion reports true. The button wired in
    // datenbearbeitung_anbinden goes straight to the read-in without this deletion.
    if (Daten_bearbeitung::alle_daten_loeschen())
        daten_neu_einlesen_starten();
}

void Haupt_fenster::pb_fenster_zuruecksetzen_Pressed()
{
    zvf::setze_default_fensterdaten(-1);
    // Runs the start-up resizing step directly, after the defaults are set. Without such a child
    // object only the defaults change.
    if (auto* ablauf = findChild<haupt_fenster_ablauf*>())
        ablauf->timer_resizing_at_start_Action();
}

void Haupt_fenster::pb_alle_temp_rs_routen_loeschen_Pressed() { Daten_bearbeitung::temporaere_rs_routen_loeschen(); }

void Haupt_fenster::pb_alle_temp_rs_routen_loeschen1_Pressed()
{
    Daten_bearbeitung::temporaere_planeten_routen_loeschen();
}

void Haupt_fenster::pb_lade_bio_daten_Pressed()
{
    const auto* knopf = qobject_cast<QPushButton*>(sender());
    // Several buttons share this handler and are told apart by their element_index property. A
    // call without a sending button counts as 1, which rules out the Shift branch meant for button
    // 0.
    const int mitglied = knopf ? knopf->property("element_index").toInt() : 1;
    if (mitglied == 0 && shift_gehalten()) {
        pp_eingabe_bio_daten->setCurrentIndex(1);
        return;
    }
    if (!br::lade_vorgefertigte_bio_daten())
        Grund_funktionen::fehler_anzeige(QStringLiteral("Keine vorgefertigten Bio-Daten gefunden (VYK_bio_Daten.txt "
                                                        "oder VYK_bio_Daten.bak im Programmordner)"));
    stelle_bio_umweltdaten_dar();
}

void Haupt_fenster::pb_bio_daten_aus_internet_aufdatieren_Pressed()
{
    // The update from the statistics is not part of this program; Shift brings page 1 back.
    if (shift_gehalten())
        pp_eingabe_bio_daten->setCurrentIndex(0);
}

void Haupt_fenster::stelle_bio_umweltdaten_dar()
{
    // The scroll position is saved before the refill and put back after it. If the list has become
    // shorter, the scroll bar limits the value to its new range.
    const int stand = lb_anz_bio_daten->verticalScrollBar()->value();
    // The rows may move; a choice kept across the refill could name another species.
    lb_anz_bio_daten->selectionModel()->clearSelection();
    m_bio_liste->neu_fuellen();
    lb_anz_bio_daten->verticalScrollBar()->setValue(stand);
    // clearSelection emits nothing when no row was selected, so the entry is emptied here in
    // either case.
    bio_liste_waehlen(-1);
}

void Haupt_fenster::bio_liste_waehlen(int zeile)
{
    // Selection is remembered as the model's tag, not as the row. The check for a new entry runs
    // last because it reads both this tag and the fields just filled.
    w_gewaehlte_bio_eingabe = zeile < 0 ? -1 : m_bio_liste->tag(zeile);
    belege_biodaten_eingabe(w_gewaehlte_bio_eingabe);
    neue_bio_daten_pruefen();
}

void Haupt_fenster::belege_biodaten_eingabe(qint64 tag)
{
    // Tags from k_tag_erster_genus upwards are not species: the fields keep their content. Below
    // that, a tag is an index into the species list; with 3 species, 0 to 2 fill the entry, while
    // -1 or 3 empties it.
    if (tag >= br::k_tag_erster_genus)
        return;
    const auto& spezies = zvf::cl_liste_aller_gef_bios;
    const bool gewaehlt = tag >= 0 && tag < spezies.size();
    const br::bio_eingabe e = gewaehlt ? br::eingabe_aus_spezies(*spezies.at(tag)) : br::bio_eingabe{};
    for (const auto& [feld, teil] : k_felder) {
        // Holds back the text-changed signals while the entry is only partly filled;
        // bio_liste_waehlen checks once afterwards.
        const QSignalBlocker sperre(this->*feld);
        (this->*feld)->setText(e.*teil);
    }
    for (const auto& [liste, teil] : k_bedingungen)
        this->*liste = e.*teil;
    // Must follow the copying of the condition lists, since it reads them back through
    // eingabe_aus.
    belege_bio_daten_gem_auswahl();
    for (QLineEdit* feld : {tf_interne_id, tf_fdev_name, tf_genus})
        feld->setEnabled(!gewaehlt);
}

void Haupt_fenster::belege_bio_daten_gem_auswahl()
{
    // An empty combo box reports -1, which becomes 0, and an index past the end becomes the last
    // condition. The box's entries must therefore stand in the order of the enum.
    const auto art = static_cast<br::bedingung>(std::clamp(pu_auswahl_eingabe->currentIndex(), 0, br::k_anzahl_bedingungen - 1));
    const QList<br::auswahl_zeile> zeilen = br::auswahl_zeilen(art, eingabe_aus(*this));
    // Keeps bio_daten_aus_lb_auslesen from reading a half-filled list back into the conditions. It
    // silences all of the model's signals, those for the view included.
    const QSignalBlocker sperre(m_bio_auswahl);
    m_bio_auswahl->clear();
    qsizetype angehakt = 0;
    for (const auto& z : zeilen) {
        auto* item = new QStandardItem(z.text);
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState(z.haken ? Qt::Checked : Qt::Unchecked);
        item->setData(z.tag, k_tag_rolle);
        m_bio_auswahl->appendRow(item);
        angehakt += z.haken ? 1 : 0;
    }
    tl_anz_von_ausgew->setText(br::zaehl_text(angehakt, zeilen.size()));
    // The view heard nothing of the cleared and added rows while signals were blocked, so it is
    // told to read the model afresh.
    lb_auswahl_daten_fuer_bios->reset();
}

// Runs when an item changes, for instance on a tick, and carries the whole check list back into
// the window's condition lists. It changes neither items nor text fields, so it does not trigger
// itself. The stored species is untouched until pb_ubernehme_bio_daten_Pressed.
void Haupt_fenster::bio_daten_aus_lb_auslesen()
{
    const auto art = static_cast<br::bedingung>(std::clamp(pu_auswahl_eingabe->currentIndex(), 0, br::k_anzahl_bedingungen - 1));
    QList<br::auswahl_zeile> zeilen;
    qsizetype angehakt = 0;
    for (int i = 0; i < m_bio_auswahl->rowCount(); ++i) {
        const QStandardItem* item = m_bio_auswahl->item(i);
        const bool haken = item->checkState() == Qt::Checked;
        zeilen.append({item->text(), item->data(k_tag_rolle).toString(), haken});
        angehakt += haken ? 1 : 0;
    }
    br::bio_eingabe e = eingabe_aus(*this);
    br::auswahl_uebernehmen(e, art, zeilen);
    for (const auto& [liste, teil] : k_bedingungen)
        this->*liste = e.*teil;
    tl_anz_von_ausgew->setText(br::zaehl_text(angehakt, zeilen.size()));
}

// Ticks of the previous condition are already in the window's lists, so switching loses none.
void Haupt_fenster::pu_auswahl_eingabe_SelectionChanged() { belege_bio_daten_gem_auswahl(); }

void Haupt_fenster::pb_ubernehme_bio_daten_Pressed()
{
    // A negative result leaves fields and selection as they are, so the input can be corrected.
    if (br::uebernehme_bio_daten(w_gewaehlte_bio_eingabe, eingabe_aus(*this)) < 0)
        return;
    stelle_bio_umweltdaten_dar();
}

// With a row selected, this reaches bio_liste_waehlen(-1) through the selection signal, which
// empties the entry.
void Haupt_fenster::pb_verwerfe_bio_daten_Pressed() { lb_anz_bio_daten->selectionModel()->clearSelection(); }

void Haupt_fenster::pb_neue_bio_daten_Pressed()
{
    // A refused entry stays in the fields to be completed.
    if (br::neues_bio(eingabe_aus(*this)) != br::neues_bio_ergebnis::abgelehnt)
        stelle_bio_umweltdaten_dar();
}

void Haupt_fenster::neue_bio_daten_pruefen()
{
    // A new entry needs no selected row, an id of at least 3 characters and a name of at least 4:
    // "123" with "Abcd" enables the button, "12" or "Abc" does not.
    pb_neue_bio_daten->setEnabled(w_gewaehlte_bio_eingabe == -1 && tf_interne_id->text().size() > 2
                                  && tf_fdev_name->text().size() > 3);
}

void Haupt_fenster::tf_interne_id_TextChanged() { neue_bio_daten_pruefen(); }

void Haupt_fenster::tf_lokaler_name_TextChanged() { neue_bio_daten_pruefen(); }

void Haupt_fenster::tf_fdev_name_TextChanged() { neue_bio_daten_pruefen(); }
