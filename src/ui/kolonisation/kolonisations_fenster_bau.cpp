// The construction side of the colonisation window: the followed projects, the details of the
// one shown, its materials with the ship's hold, flights and the current market's stock, the
// summed materials of several projects, the material filter and the hand edits of a project.

#include "ui/kolonisation/kolonisations_fenster.h"

#include "colonisation/bau_material.h"
#include "colonisation/bau_material_modell.h"
#include "colonisation/bau_projekte.h"
#include "colonisation/fc_beladungs_plan.h"
#include "colonisation/kolonisation.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "trade/ladung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/zellen_delegat.h"
#include "ui/kolonisation/kolonisations_listen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>

#include <functional>

namespace zvf = zentrale_variablen_festlegungen;
namespace bzf = Basiczusatzfunktionen;
namespace kol = Kolonisation;
using namespace kolonisations_listen;

namespace {

// Tag of the total row in the carrier list. `market_inhalt_kennzeichen()` skips the row with this
// tag, because it stands for a sum and not for a good with a market stock.
const QString k_summen_tag = QString::fromUtf16(Kolonisation::k_tag_gesamtmenge);

// Returns the topmost selected row, whatever order the selection model lists them in: with rows 5,
// 2 and 7 selected the result is 2. Without a selection, or before the list has a selection model,
// it is -1, which callers must rule out before using it as a row.
int gewaehlte_zeile(listen_feld* l)
{
    const QModelIndexList rows = l->selectionModel() ? l->selectionModel()->selectedRows() : QModelIndexList();
    int kleinste = -1;
    for (const QModelIndex& r : rows)
        if (kleinste < 0 || r.row() < kleinste)
            kleinste = r.row();
    return kleinste;
}

// The shared pointer keeps the commander alive while the caller works with it. An index outside
// the list, such as a negative one while no commander is known, gives nullptr, so callers test the
// result first.
std::shared_ptr<ed_cmdr> aktueller_cmdr()
{
    const qint64 i = Event_auswertung::w_aktueller_cmdr_index;
    if (i < 0 || i >= Event_auswertung::cl_cmdrs.size())
        return nullptr;
    return Event_auswertung::cl_cmdrs.at(i);
}

// Turns a position in `cl_aktive_kolonisationen` into the project. Row tags and
// `index_ausgew_baumassnahme` hold such positions, with -1 for none, so every handler goes through
// this range check and treats nullptr as "nothing to do".
std::shared_ptr<ed_aktive_kolonisierungen> projekt_bei(qint64 index)
{
    if (index < 0 || index >= kol::cl_aktive_kolonisationen.size())
        return nullptr;
    return kol::cl_aktive_kolonisationen.at(index);
}

// Puts the owner choice on the row of commander `fid` without telling its handler.
void besitzer_zeigen(QComboBox* besitzer, const QString& fid)
{
    const QSignalBlocker sperre(besitzer);
    for (int r = 0; r < besitzer->count(); ++r) {
        if (bzf::gleich(besitzer->itemData(r).toString(), fid)) {
            besitzer->setCurrentIndex(r);
            besitzer->setEnabled(true);
        }
    }
}

// Shows the model's bold cells (goods the market sells) in a bold font.
class fett_anzeige : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int rolle) const override
    {
        // Only the font role is answered here; every other role passes through unchanged. Being an
        // identity proxy it also keeps rows and columns equal to those of the source, which is why
        // row numbers from the view can be used directly on `m_material`.
        if (rolle == Qt::FontRole && QIdentityProxyModel::data(index, bau_material_modell::fett_rolle).toBool()) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QIdentityProxyModel::data(index, rolle);
    }
};

// The amount cells take digits only; the row-moving keys carry the editor to the next or the
// previous row's amount.
class mengen_delegat : public zellen_delegat {
public:
    // `getippt` runs at every change the user makes to an amount's text, before it is committed.
    mengen_delegat(listen_feld* liste, std::function<void()> getippt)
        : zellen_delegat(liste), m_liste(liste), m_getippt(std::move(getippt))
    {
    }

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = zellen_delegat::createEditor(eltern, option, index);
        // `textEdited` fires for the user's typing but not when the editor is filled by `setText`,
        // so merely opening an amount does not make a change pending. The connection has the
        // editor as its context and ends with it.
        if (auto* feld = qobject_cast<QLineEdit*>(editor); feld && index.column() == 1 && m_getippt)
            QObject::connect(feld, &QLineEdit::textEdited, feld, [getippt = m_getippt] { getippt(); });
        return editor;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* editor = qobject_cast<QWidget*>(objekt);
        if (!editor || ereignis->type() != QEvent::KeyPress)
            return zellen_delegat::eventFilter(objekt, ereignis);
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QModelIndex jetzt = m_liste->currentIndex();
        if (!jetzt.isValid() || jetzt.column() != 1)
            return zellen_delegat::eventFilter(objekt, ereignis);
        bool verbraucht = false;
        // The last argument before the flag is the index of the last row, not the row count: with
        // 8 rows it is 7. A result of 0 or more is the row to move to; a negative one means that
        // no move takes place.
        const qint64 ziel = kol::mengen_tasten_schritt(taste->key(), taste->modifiers(), jetzt.row(),
                                                       m_liste->model()->rowCount() - 1, verbraucht);
        if (ziel >= 0) {
            // The typed text is committed before the editor closes, otherwise it would be lost
            // with the move. `NoHint` keeps the view from opening a neighbouring editor of its own
            // choice beside the one opened below.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            const QModelIndex naechste = m_liste->model()->index(int(ziel), 1);
            // The next editor opens only once control is back in the event loop, when the key
            // press and the closing of the old editor have been dealt with. With the list as
            // context object the call is dropped if the list is gone by then.
            QTimer::singleShot(0, m_liste, [liste = m_liste, naechste] {
                liste->setCurrentIndex(naechste);
                liste->edit(naechste);
            });
            return true;
        }
        return verbraucht;
    }

private:
    listen_feld* m_liste;
    std::function<void()> m_getippt;
};

}

// Wires the material list once: model, bold-font proxy, amount editor, sorting and the
// application's colonisation messages. The model must be set before the selection signals are
// connected, because `setModel` gives the view a new selection model and connections to an earlier
// one would stay silent.
void kolonisations_fenster::bau_einrichten()
{
    listen_feld* liste = lb_mat_anz_fuer_baudaten();
    m_material = new bau_material_modell(this);
    auto* anzeige = new fett_anzeige(this);
    anzeige->setSourceModel(m_material);
    liste->setModel(anzeige);
    // Any typing in an amount makes the change pending, also when the text ends as it was.
    liste->setItemDelegate(new mengen_delegat(liste, [this] { aenderung_anzeigen(); }));
    liste->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::SelectedClicked);
    // A click on a heading sorts; no column is sorted at first.
    liste->header()->setSortIndicator(-1, Qt::AscendingOrder);
    liste->header()->setSectionsClickable(true);
    // The direction is the model's own: the heading turns its mark round by itself on a click.
    connect(liste->header(), &QHeaderView::sectionClicked, this, [this, liste](int spalte) {
        // A first click on a column sorts ascending, a second on the same column descending, a
        // third ascending again. Clicking another column always starts ascending, since the
        // model's sort column then differs from `spalte`.
        const Qt::SortOrder r = m_material->sortier_spalte() == spalte && m_material->sortier_reihenfolge() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        liste->header()->setSortIndicatorShown(true);
        liste->header()->setSortIndicator(spalte, r);
        m_material->sort(spalte, r);
    });
    connect(m_material, &bau_material_modell::menge_bearbeitet, this, [this](int z) {
        // The amount is remembered by the good's key in lower case, not by row, because rows move
        // when the list is sorted or refilled. `material_auffrischen()` looks it up with the same
        // lower-case key.
        if (z >= 0 && z < m_material->rowCount())
            m_bau_mengen.insert(m_material->zeilen().at(z).schluessel.toLower(), m_material->zeilen().at(z).menge);
        aenderung_anzeigen();
    });
    connect(liste->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &kolonisations_fenster::lb_mat_anz_fuer_baudaten_SelectionChanged);
    connect(lb_auswahl_material()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { pb_bau_mat_uebernehmen()->setEnabled(lb_auswahl_material()->selectionModel()->hasSelection()); });
    lb_auswahl_material()->setSelectionMode(QAbstractItemView::SingleSelection);

    auto& meldungen = aenderungs_meldungen::kolonisation();
    connect(&meldungen, &kolonisations_meldungen::market_kennzeichnen, this, &kolonisations_fenster::market_inhalt_kennzeichen);
    connect(&meldungen, &kolonisations_meldungen::beladung_auffrischen, this, [this](qint64 zeit, qint64) {
        // With no project selected there are no materials to compare with the hold, so the message
        // is ignored.
        if (ausgewaehlte_projekte() > 0)
            belege_mit_aktueller_beladung(zeit);
    });
    // Flights follow the ship's capacity.
    connect(&meldungen, &kolonisations_meldungen::ladungskapazitaet_geaendert, this, [this] { material_auffrischen(); });
}

// A removed good can be added again: it joins the list of all materials unless it is there.
void kolonisations_fenster::auswahl_material_anbieten(const QString& k)
{
    // Comparing by `gleiche_ware` on the tags, not by the displayed text, keeps a good from being
    // offered twice when it is removed, added and removed again.
    for (int r = 0; r < modell(lb_auswahl_material())->rowCount(); ++r)
        if (kol::gleiche_ware(tag_von(lb_auswahl_material(), r), k))
            return;
    zeile(lb_auswahl_material(), {Textdaten::fdev_bez_zu_sprache(k, {}, {})}, k);
}

// ---- the project list ----

void kolonisations_fenster::belege_auswahl_bauvorhaben()
{
    // The selection signals are blocked while the list is emptied and refilled, so the handler
    // does not run on a half-filled list. The block ends with the inner scope, and the handler is
    // then called once by hand to bring the rest of the page in line with the new rows.
    listen_feld* liste = lb_auswahl_bauvorhaben();
    {
        const QSignalBlocker sperre(liste->selectionModel());
        leere(liste);
        const QList<kol::projekt_zeile> zeilen = kol::projekt_zeilen(e_gew_cmdr_fid, cb_akt_baum_zeigen()->isChecked());
        for (const kol::projekt_zeile& z : zeilen) {
            // The tag is the project's index in the stored list, not its row here. The two can
            // differ, as the rows depend on the commander and on the box that selects which
            // projects are shown.
            QStandardItem* item = zeile(liste, {z.text}, z.index);
            if (z.fertig) {
                QFont f = liste->font();
                f.setItalic(true);
                item->setFont(f);
            }
        }
        liste->setEnabled(!zeilen.isEmpty());
        if (zeilen.isEmpty())
            zeile(liste, {tx(Textdaten::k_wtxt_keine_bauvorhaben_vorhanden, u"Keine Bauvorhaben vorhanden")});
        // The count comes from the projects found and not from the rows, so the placeholder row is
        // not counted and the label reads 0.
        la_anzahl_akt_kolonisation()->setText(QString::number(zeilen.size()));
    }
    lb_auswahl_bauvorhaben_SelectionChanged();
}

void kolonisations_fenster::pb_gew_baum_loeschen_Pressed()
{
    const int z = gewaehlte_zeile(lb_auswahl_bauvorhaben());
    const QString tag = tag_von(lb_auswahl_bauvorhaben(), z);
    // A row without a tag, such as the placeholder of an empty list, becomes -1, for which
    // `projekt_bei()` finds no project. The handler then ends before asking anything.
    const qint64 i = tag.isEmpty() ? -1 : tag.toLongLong();
    const auto p = projekt_bei(i);
    if (!p)
        return;
    if (!dienste().frage_ja_nein(QStringLiteral("Die Bauma\u00dfnahme \u201e") + kol::projekt_text(*p)
                                 + QStringLiteral("\u201c wirklich l\u00f6schen?")))
        return;
    kol::projekt_entfernen(i);
    // Project indices are positions in the stored list, so after a removal the old number may
    // stand for a different project. If it were kept, `belege_ausgew_baumassnahme()` could take
    // that project for the one already shown and return without filling the page.
    index_ausgew_baumassnahme = -1;
    belege_auswahl_bauvorhaben();
}

void kolonisations_fenster::PU_cmdr_akt_baumassnahme_SelectionChanged(int zeile)
{
    QComboBox* besitzer = PU_cmdr_akt_baumassnahme();
    const auto p = projekt_bei(index_ausgew_baumassnahme);
    if (!besitzer->isEnabled() || zeile < 0 || !p)
        return;
    const QString tag = besitzer->itemData(zeile).toString();
    if (bzf::gleich(tag, p->e_fid))
        return;
    // The new owner is only noted here. The project's `e_fid` changes when
    // `uebernehme_geaenderte_mat_fuer_akt_baum()` applies the pending changes, and
    // `bau_aenderungen_vergessen()` drops the note.
    e_neue_cmdr_id = tag;
    aenderung_anzeigen();
}

// ---- the shown project ----

void kolonisations_fenster::belege_ausgew_baumassnahme(qint64 index)
{
    const auto katalog_leeren = [this] {
        for (QLabel* l : {la_bau_kosten(), la_bau_stationswirtschaft(), la_bau_systemwirtschaft(), la_bau_belohnung(),
                          la_bau_voraussetzung(), la_bau_landepad(), la_bau_entwicklungsstufe(), la_bau_reichtum(),
                          la_bau_sicherheit(), la_bau_techlevel(), la_bau_lebenstandart(), la_bau_typ(), la_standort()})
            l->clear();
    };
    const auto p = projekt_bei(index);
    if (!p) {
        m_material->setze({});
        leere(lb_auswahl_material());
        katalog_leeren();
        la_bau_gesamtmenge()->clear();
        la_bau_aufbau()->clear();
        index_ausgew_baumassnahme = -1;
        pb_gew_baum_loeschen()->setEnabled(false);
        pb_cmdr_pos_uebernehmen_fuer_baum()->setEnabled(false);
        {
            // The fields' text handlers compare with the project at `index_ausgew_baumassnahme`
            // and may make a change pending. Filling the fields by program is no edit, so their
            // signals are held back here and wherever else stored values are written into them.
            const QSignalBlocker a(tf_bau_station()), b(tf_bau_system());
            tf_bau_station()->clear();
            tf_bau_system()->clear();
        }
        PU_cmdr_akt_baumassnahme()->setEnabled(false);
        // A proposal belongs to the project it was made for.
        bau_aenderungen_vergessen();
        return;
    }
    if (index == index_ausgew_baumassnahme)
        return;
    // Dropped before the new values are loaded: typed amounts and removed goods are kept by key
    // only, without naming a project, so they would otherwise be laid over the goods of the next
    // one.
    bau_aenderungen_vergessen();
    {
        const QSignalBlocker a(tf_bau_station()), b(tf_bau_system());
        tf_bau_station()->setText(p->e_station_name);
        tf_bau_system()->setText(p->e_system_name);
    }
    la_bau_aufbau()->setText(p->e_aufbau);
    besitzer_zeigen(PU_cmdr_akt_baumassnahme(), p->e_fid);
    // A build type missing from the catalogue shows no values rather than another project's.
    const qint64 k = kol::suche_index_für_aufbau(p->e_aufbau);
    if (k < 0) {
        katalog_leeren();
    } else {
        const auto& g = *zvf::cl_kolonie_grund_daten.at(k);
        la_bau_typ()->setText(g.e_typ);
        la_standort()->setText(g.e_ort);
        la_bau_kosten()->setText(mit_strich(g.e_kosten));
        la_bau_belohnung()->setText(mit_strich(g.e_belohnung));
        la_bau_stationswirtschaft()->setText(g.e_stationswirtschaftstyp.isEmpty() ? QStringLiteral("n.n.") : g.e_stationswirtschaftstyp);
        la_bau_systemwirtschaft()->setText(g.e_Systemwirtschaftstyp.isEmpty() ? QStringLiteral("n.n.") : g.e_Systemwirtschaftstyp);
        la_bau_voraussetzung()->setText(g.e_voraussetzung.isEmpty() ? tx(Textdaten::k_wtxt_ohne, u"ohne") : g.e_voraussetzung);
        la_bau_landepad()->setText(g.e_landeplatz);
        la_bau_entwicklungsstufe()->setText(bzf::myint64tostring(g.w_Entwicklungsstufe));
        la_bau_reichtum()->setText(bzf::myint64tostring(g.w_Reichtum));
        la_bau_sicherheit()->setText(bzf::myint64tostring(g.w_Sicherheit));
        la_bau_techlevel()->setText(bzf::myint64tostring(g.w_TechLevel));
        la_bau_lebenstandart()->setText(bzf::myint64tostring(g.w_lebenstandart));
    }
    pb_gew_baum_loeschen()->setEnabled(true);
    tf_bau_station()->setEnabled(true);
    // A project without goods gets empty material lists: -1 makes the call below clear both of
    // them and stop. The index is still recorded, so the project counts as the one shown and its
    // station name can be edited.
    if (p->e_waren.isEmpty()) {
        belege_baumaterial_fuer_ausgew_baum(-1);
        index_ausgew_baumassnahme = index;
        return;
    }
    pb_cmdr_pos_uebernehmen_fuer_baum()->setEnabled(true);
    tf_bau_system()->setEnabled(true);
    // The index is set before the materials are filled, so that whatever runs during the filling
    // and asks for the shown project already finds the new one.
    index_ausgew_baumassnahme = index;
    belege_baumaterial_fuer_ausgew_baum(index);
}

// Ends the pending state as a whole: the noted owner, the noted market id, typed amounts, removed
// goods and both buttons. These belong together, since an enabled apply button is also the sign by
// which `material_auffrischen()` knows that edits must be kept.
void kolonisations_fenster::bau_aenderungen_vergessen()
{
    e_neue_cmdr_id.clear();
    e_market_id_zwi.clear();
    m_bau_mengen.clear();
    m_bau_weg.clear();
    pb_aenderung_uebernehmen_akt_baum()->setEnabled(false);
    pb_aenderung_verwerfen_akt_baum()->setEnabled(false);
}

// ---- the materials ----

void kolonisations_fenster::belege_baumaterial_fuer_ausgew_baum(qint64 index)
{
    // Both lists are emptied before any check, so an index of -1 serves as a plain "clear the
    // materials".
    m_material->setze({});
    leere(lb_mat_anz_FC_beladung());
    if (index < 0)
        return;
    const auto p = projekt_bei(index);
    if (!p)
        return;
    if (p->e_waren.isEmpty()) {
        belege_auswahl_bauvorhaben();
        return;
    }
    // This sorts the project's own list of goods in place, so the stored order changes too and not
    // just the display.
    std::sort(p->e_waren.begin(), p->e_waren.end());
    material_fuellen(p->e_waren, true);
}

// Shows the summed goods of the selected projects. The result belongs to no single project,
// therefore station and system are cleared and locked and the material list is filled as not
// editable. With no row selected the sum is built from an empty list.
void kolonisations_fenster::belege_multiple_baumassnahmen()
{
    QList<QStringList> waren;
    listen_feld* projekte = lb_auswahl_bauvorhaben();
    auto* auswahl = projekte->selectionModel();
    for (int r = 0; r < modell(projekte)->rowCount(); ++r) {
        if (!auswahl->isRowSelected(r, {}))
            continue;
        const QString tag = tag_von(projekte, r);
        if (const auto p = projekt_bei(tag.isEmpty() ? -1 : tag.toLongLong()))
            waren.append(p->e_waren);
    }
    {
        const QSignalBlocker a(tf_bau_station()), b(tf_bau_system());
        tf_bau_station()->clear();
        tf_bau_system()->clear();
    }
    tf_bau_station()->setEnabled(false);
    tf_bau_system()->setEnabled(false);
    pb_cmdr_pos_uebernehmen_fuer_baum()->setEnabled(false);
    material_fuellen(kol::summierte_waren(waren), false);
}

// The common refill for one project (`einzeln`) and for a sum of several. The order matters: the
// rows are created first, then hold and carrier figures are written into them, then the user's
// sort is repeated, because it may depend on those figures. Market marks come last, since new rows
// carry none.
void kolonisations_fenster::material_fuellen(const QStringList& eintraege, bool einzeln)
{
    const qint64 kapazitaet = Event_auswertung::w_aktuelle_ladungskpazitaet;
    const kol::bau_fuellung f = kol::berechne_bau_fuellung(eintraege, e_ausgew_mats, e_ausgew_mats_fuer_fc, kapazitaet);
    QList<bau_material_zeile> zeilen;
    for (const kol::bau_zeile& z : f.material)
        zeilen.append({z.schluessel, z.text, z.menge_text, {}, z.fluege});
    m_material->setze(zeilen);
    m_material->setze_editierbar(einzeln);
    w_gesamt_menge_bau_mats = f.gesamt;
    w_menge_ben_fc_mats = f.fc_gesamt;

    fc_liste_belegen(f.fc, f.fc_gesamt, einzeln);
    la_bau_gesamtmenge()->setText(f.gesamt_zeile);
    la_bau_gesamtmenge_FC_beladung()->setText(f.fc_gesamt_zeile);

    if (einzeln) {
        leere(lb_auswahl_material());
        std::sort(e_basis_alle_mats.begin(), e_basis_alle_mats.end());
        // Offers only goods the project does not list yet. For a sum of several projects the
        // choice stays locked, as there is no single project to add a good to.
        for (const QString& m : kol::noch_nicht_gelistet(e_basis_alle_mats, eintraege))
            zeile(lb_auswahl_material(), {Textdaten::fdev_bez_zu_sprache(m, {}, {})}, m);
        lb_auswahl_material()->setEnabled(true);
    } else {
        lb_auswahl_material()->selectionModel()->clearSelection();
        lb_auswahl_material()->setEnabled(false);
    }

    belege_mit_aktueller_beladung(0);
    belege_mit_fc_beladung(0, -1);
    // A sort the user chose survives the refill, also one by the figures filled in just now.
    m_material->nachsortieren();
    fc_liste_nachsortieren();
    // Without a filter several rows can be selected, which is how the goods for a new filter are
    // picked. Once a filter is active, one row at a time is enough.
    lb_mat_anz_fuer_baudaten()->setSelectionMode(e_ausgew_mats.isEmpty() ? QAbstractItemView::ExtendedSelection
                                                                         : QAbstractItemView::SingleSelection);
    // A refill shows stored amounts, so nothing counts as pending afterwards. Code that wants to
    // keep edits across a refill has to read the button state beforehand and call
    // `aenderung_anzeigen()` again, as `material_auffrischen()` does.
    pb_aenderung_uebernehmen_akt_baum()->setEnabled(false);
    pb_aenderung_verwerfen_akt_baum()->setEnabled(false);
    if (!Event_auswertung::e_aktueller_market.isEmpty())
        market_inhalt_kennzeichen();
}

void kolonisations_fenster::material_auffrischen()
{
    if (ausgewaehlte_projekte() != 1) {
        belege_multiple_baumassnahmen();
        return;
    }
    const qint64 index = index_ausgew_baumassnahme;
    if (!projekt_bei(index))
        return;
    // The game may refill the list while the user edits it: the edits are laid over the new
    // goods, so nothing typed is undone.
    const bool offen = pb_aenderung_uebernehmen_akt_baum()->isEnabled();
    // Copies are taken because the refill can lead to `bau_aenderungen_vergessen()`, for instance
    // by way of the project list when the project has no goods left. The check after the refill
    // covers the same path: if another project is shown by then, the edits are not laid over it.
    const QHash<QString, QString> mengen = m_bau_mengen;
    const QStringList weg = m_bau_weg;
    belege_baumaterial_fuer_ausgew_baum(index);
    if (!offen || index_ausgew_baumassnahme != index)
        return;
    m_bau_mengen = mengen;
    m_bau_weg = weg;
    // Runs from the last row up, so that removing a row does not shift the ones still to be
    // visited. If rows 4 and 2 are to go, removing 4 first leaves row 2 where it was.
    for (int r = m_material->rowCount() - 1; r >= 0; --r) {
        const QString k = m_material->zeilen().at(r).schluessel;
        if (weg.contains(k, Qt::CaseInsensitive)) {
            m_material->entferne(r);
            continue;
        }
        if (const auto it = mengen.constFind(k.toLower()); it != mengen.constEnd())
            m_material->setData(m_material->index(r, 1), *it);
    }
    // The refill has built the choice list from the stored goods, in which the removed ones are
    // still present. They are offered again here so that the user can take a removal back.
    for (const QString& k : weg)
        auswahl_material_anbieten(k);
    aenderung_anzeigen();
}

void kolonisations_fenster::projekt_geaendert(qint64 index)
{
    // With several projects selected any changed project leads to new sums, as the index is not
    // compared with the selection. With exactly one selected only a change to that project
    // matters, and with none nothing is refilled.
    if (ausgewaehlte_projekte() > 1 || (ausgewaehlte_projekte() == 1 && index == index_ausgew_baumassnahme))
        material_auffrischen();
}

// ---- hold and market ----

void kolonisations_fenster::belege_mit_aktueller_beladung(qint64 zeit)
{
    QStandardItemModel* fc = modell(lb_mat_anz_FC_beladung());
    const int fc_spalte = 4;
    // Gives the hold cell of a carrier row and creates it, not editable, when the row has none
    // yet. If the list has fewer than five columns there is no such column and the result is
    // nullptr, so every use is checked.
    const auto fc_zelle = [fc](int r) -> QStandardItem* {
        if (fc_spalte >= fc->columnCount())
            return nullptr;
        QStandardItem* i = fc->item(r, fc_spalte);
        if (!i) {
            i = new QStandardItem();
            i->setEditable(false);
            fc->setItem(r, fc_spalte, i);
        }
        return i;
    };
    const auto cmdr = aktueller_cmdr();
    if (!cmdr) {
        qint64 g = 0, t = 0;
        m_material->setze_ladung({}, g, t);
        for (int r = 0; r < fc->rowCount(); ++r)
            if (QStandardItem* i = fc_zelle(r))
                i->setText({});
        return;
    }
    const auto ladung = kol::schiffs_ladung(cmdr->e_ship_cargo);
    // An event older than the one the column shows for this commander leaves it alone.
    if (kol::ladung_zeit_aktuell(cmdr->e_fid, zeit)) {
        qint64 gefunden = 0, tonnen = 0;
        m_material->setze_ladung(ladung, gefunden, tonnen);
        la_gel_waren_gesamtmenge()->setText(kol::frachtraum_text(gefunden, tonnen));
    }
    qint64 summe = 0;
    // The last row is taken as the total, so the goods are the rows before it: with 5 rows, 0 to 3
    // are goods and 4 gets the sum. Holds of 120 and 30 give 150 there; a sum of 0 leaves the cell
    // blank. An empty list gives -1, and neither the loop nor the total is run.
    const int letzte = fc->rowCount() - 1;
    for (int r = 0; r < letzte; ++r) {
        QStandardItem* i = fc_zelle(r);
        if (!i)
            break;
        const kol::ladungs_stapel* s = kol::stapel_von(ladung, tag_von(lb_mat_anz_FC_beladung(), r));
        i->setText(s ? QString::number(s->summe) : QString());
        if (s)
            summe = bzf::summe_begrenzt(summe, s->summe);
    }
    if (letzte >= 0)
        if (QStandardItem* i = fc_zelle(letzte))
            i->setText(summe > 0 ? QString::number(summe) : QString());
}

void kolonisations_fenster::market_inhalt_kennzeichen()
{
    QStandardItemModel* fc = modell(lb_mat_anz_FC_beladung());
    // The market is searched by the key in the game's symbol form, so a key `steel` is looked up
    // as `$steel_`.
    const auto bestand = [](const QString& k) { return Grund_funktionen::extrahiere_ware_aus_market(u'$' + k + u'_'); };
    const auto fc_marken = [fc, this](const std::function<qint64(const QString&)>& wie) {
        for (int r = 0; r < fc->rowCount(); ++r) {
            const QString k = tag_von(lb_mat_anz_FC_beladung(), r);
            if (k == k_summen_tag)
                continue;
            QStandardItem* i = fc->item(r, 0);
            const qint64 b = wie ? wie(k) : 0;
            QFont font = i->font();
            if (b > 0) {
                // The text is rebuilt from the key each time and never extended, so repeated
                // marking does not pile up numbers: a stock of 250 gives "Steel (250)", a later 90
                // gives "Steel (90)". The bold font doubles as the memory that a row is marked;
                // only bold rows get their plain name back.
                i->setText(Textdaten::fdev_bez_zu_sprache(k, {}, {}) + QStringLiteral(" (") + QString::number(b) + u')');
                font.setBold(true);
            } else if (font.bold()) {
                i->setText(Textdaten::fdev_bez_zu_sprache(k, {}, {}));
                font.setBold(false);
            }
            i->setFont(font);
        }
    };
    if (Event_auswertung::e_aktueller_market.isEmpty()) {
        // No market is known, so an empty function is passed: every stock then counts as 0 and the
        // marks in the carrier list are taken off.
        fc_marken(nullptr);
        m_material->markiere(nullptr);
        return;
    }
    // The carrier's own market is no source for loading that carrier.
    const qint64 c = w_cmdr_index_angez_fc_beladung;
    const auto cmdr = c >= 0 && c < Event_auswertung::cl_cmdrs.size() ? Event_auswertung::cl_cmdrs.at(c) : nullptr;
    if (cmdr && cmdr->cl_fc_daten && bzf::mystringtoint64(Event_auswertung::e_aktuelle_markt_id) != cmdr->cl_fc_daten->id)
        fc_marken(bestand);
    m_material->markiere(bestand);
}

// ---- the material filter ----

void kolonisations_fenster::ausgew_mats_festlegen()
{
    // Every row is handed over together with its selected state, and
    // `kol_ausgew_FC_mats_festlegen` makes both the filter and the count text from them. This must
    // happen before a refill, which replaces the rows that the selection refers to.
    QList<kol::auswahl_zeile> zeilen;
    auto* auswahl = lb_mat_anz_fuer_baudaten()->selectionModel();
    for (int r = 0; r < m_material->rowCount(); ++r)
        zeilen.append({m_material->zeilen().at(r).schluessel, auswahl->isRowSelected(r, {})});
    QString anzahl;
    e_ausgew_mats = kol::kol_ausgew_FC_mats_festlegen(zeilen, anzahl);
    la_anz_ausgew_mats()->setText(anzahl);
}

void kolonisations_fenster::cb_ausgew_mats_zeigen_ValueChanged(bool an)
{
    QCheckBox* box = cb_ausgew_mats_zeigen();
    // A disabled box means there is nothing to filter by. The tick and the filter are taken back
    // without a refill, so this path is cheap and can be run again without effect.
    if (!box->isEnabled()) {
        if (an)
            box->setChecked(false);
        e_ausgew_mats.clear();
        la_anz_ausgew_mats()->clear();
        return;
    }
    if (an) {
        ausgew_mats_festlegen();
    } else {
        e_ausgew_mats.clear();
        la_anz_ausgew_mats()->clear();
        box->setEnabled(false);
        cb_ausgew_mats_zeigen_tx()->setEnabled(false);
    }
    if (ausgewaehlte_projekte() == 1)
        belege_baumaterial_fuer_ausgew_baum(index_ausgew_baumassnahme);
    else
        belege_multiple_baumassnahmen();
}

void kolonisations_fenster::lb_mat_anz_fuer_baudaten_SelectionChanged()
{
    const bool gewaehlt = lb_mat_anz_fuer_baudaten()->selectionModel()->hasSelection();
    pb_ausgew_mat_loeschen()->setEnabled(gewaehlt && ausgewaehlte_projekte() == 1);
    // The box stays usable while a filter is active even if no row is selected; otherwise a refill
    // that loses the selection would leave the user unable to switch the filter off.
    const bool filter = gewaehlt || !e_ausgew_mats.isEmpty();
    cb_ausgew_mats_zeigen()->setEnabled(filter);
    cb_ausgew_mats_zeigen_tx()->setEnabled(filter);
    // The box has already been disabled above, so if unticking it calls
    // `cb_ausgew_mats_zeigen_ValueChanged()`, that takes its short path and does not refill the
    // list in the middle of a selection change.
    if (!filter)
        cb_ausgew_mats_zeigen()->setChecked(false);
}

// ---- hand edits ----

void kolonisations_fenster::aenderung_anzeigen()
{
    pb_aenderung_verwerfen_akt_baum()->setEnabled(true);
    pb_aenderung_uebernehmen_akt_baum()->setEnabled(true);
}

void kolonisations_fenster::pb_bau_mat_uebernehmen_Pressed()
{
    const auto p = projekt_bei(index_ausgew_baumassnahme);
    const int z = gewaehlte_zeile(lb_auswahl_material());
    if (!p || z < 0)
        return;
    const QString k = tag_von(lb_auswahl_material(), z);
    const QString text = modell(lb_auswahl_material())->item(z)->text();
    p->e_waren.append(k + QStringLiteral(":0"));
    // A good that was removed and is now added again must leave the list of removals, or the next
    // `material_auffrischen()` would take its row out once more.
    m_bau_weg.removeAll(k);
    m_material->anhaengen({k, text, QStringLiteral("0"), {}, {}});
    modell(lb_auswahl_material())->removeRow(z);
    lb_auswahl_material()->selectionModel()->clearSelection();
    aenderung_anzeigen();
}

void kolonisations_fenster::pb_ausgew_mat_loeschen_Pressed()
{
    const int z = gewaehlte_zeile(lb_mat_anz_fuer_baudaten());
    if (z < 0 || z >= m_material->rowCount())
        return;
    // The key is copied before the row goes, as it is still needed for the choice list and the
    // list of removals. An amount typed for the good is dropped along with it.
    const QString k = m_material->zeilen().at(z).schluessel;
    auswahl_material_anbieten(k);
    m_bau_weg.append(k);
    m_bau_mengen.remove(k.toLower());
    m_material->entferne(z);
    lb_mat_anz_fuer_baudaten()->selectionModel()->clearSelection();
    aenderung_anzeigen();
}

void kolonisations_fenster::tf_bau_system_TextChanged(const QString& text)
{
    // An empty field is no proposal, and a name that `bzf::gleich` finds equal to the stored one
    // is no change. Without a shown project there is nothing to compare with.
    const auto p = projekt_bei(index_ausgew_baumassnahme);
    if (!text.isEmpty() && p && !bzf::gleich(text, p->e_system_name))
        aenderung_anzeigen();
}

void kolonisations_fenster::tf_bau_station_TextChanged(const QString& text)
{
    const auto p = projekt_bei(index_ausgew_baumassnahme);
    if (!text.isEmpty() && p && !bzf::gleich(text, p->e_station_name))
        aenderung_anzeigen();
}

void kolonisations_fenster::pb_cmdr_pos_uebernehmen_fuer_baum_Pressed()
{
    // Both names are needed: with only one known, the fields would combine the commander's
    // position with details of the old project.
    if (Event_auswertung::e_aktuelles_system.isEmpty() || Event_auswertung::e_aktuelle_station.isEmpty())
        return;
    tf_bau_system()->setText(Event_auswertung::e_aktuelles_system);
    // The station as the game shows it; a project named so is matched by that name as well.
    tf_bau_station()->setText(kol::baustellen_station(Event_auswertung::e_aktuelle_station_anzeige));
    // The market id is kept aside until the change is applied, so discarding leaves the project's
    // stored id untouched.
    e_market_id_zwi = Event_auswertung::e_aktuelle_markt_id;
    aenderung_anzeigen();
}

// Writes the pending edits into the shown project. The goods are computed while `m_bau_weg` still
// holds the removals, and only afterwards are the notes cleared. The buttons are not touched here;
// `pb_aenderung_uebernehmen_akt_baum_Pressed()` follows with a refill that disables them.
void kolonisations_fenster::uebernehme_geaenderte_mat_fuer_akt_baum()
{
    const auto p = projekt_bei(index_ausgew_baumassnahme);
    if (!p)
        return;
    // Goods the filter hides are not in the list; they keep their stored amounts.
    p->e_waren = kol::waren_nach_uebernahme(p->e_waren, e_ausgew_mats, m_material->editier_zeilen(), m_bau_weg);
    p->e_system_name = tf_bau_system()->text();
    // An emptied station field is stored as `ColonisationShip`, so the project never ends up with
    // an empty station name here.
    p->e_station_name = tf_bau_station()->text().isEmpty() ? QStringLiteral("ColonisationShip") : tf_bau_station()->text();
    // Market id and owner are replaced only when a new value was noted; an empty note means
    // "unchanged" and not "clear it".
    if (!e_market_id_zwi.isEmpty())
        p->e_market_id = e_market_id_zwi;
    if (!e_neue_cmdr_id.isEmpty())
        p->e_fid = e_neue_cmdr_id;
    e_neue_cmdr_id.clear();
    e_market_id_zwi.clear();
    m_bau_mengen.clear();
    m_bau_weg.clear();
    const int z = gewaehlte_zeile(lb_auswahl_bauvorhaben());
    if (z >= 0) {
        const QString tag = tag_von(lb_auswahl_bauvorhaben(), z);
        // Only the row's text is renewed. Rebuilding the whole list would lose the selection, and
        // the project being edited with it.
        if (const auto q = projekt_bei(tag.isEmpty() ? -1 : tag.toLongLong()))
            modell(lb_auswahl_bauvorhaben())->item(z)->setText(kol::projekt_text(*q));
    }
}

void kolonisations_fenster::pb_aenderung_uebernehmen_akt_baum_Pressed()
{
    uebernehme_geaenderte_mat_fuer_akt_baum();
    belege_baumaterial_fuer_ausgew_baum(index_ausgew_baumassnahme);
}

void kolonisations_fenster::pb_aenderung_verwerfen_akt_baum_Pressed()
{
    const auto p = projekt_bei(index_ausgew_baumassnahme);
    e_neue_cmdr_id.clear();
    if (p)
        besitzer_zeigen(PU_cmdr_akt_baumassnahme(), p->e_fid);
    // Typed amounts and removals are dropped before the refill, so the list is built from the
    // stored goods alone. The name fields are then restored with their signals blocked, and the
    // closing `bau_aenderungen_vergessen()` also clears the noted market id and leaves both
    // buttons disabled.
    m_bau_mengen.clear();
    m_bau_weg.clear();
    belege_baumaterial_fuer_ausgew_baum(index_ausgew_baumassnahme);
    if (p) {
        const QSignalBlocker a(tf_bau_station()), b(tf_bau_system());
        tf_bau_station()->setText(p->e_station_name);
        tf_bau_system()->setText(p->e_system_name);
    }
    bau_aenderungen_vergessen();
}
