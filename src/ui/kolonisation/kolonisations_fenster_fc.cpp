// The colonisation window's carrier page: the loading plan over the carrier list, the hand
// corrections of the carrier's stock, the carrier choice, the three options of the page, and
// the material overlay that the window opens while it is in the background.

#include "ui/kolonisation/kolonisations_fenster.h"

#include "colonisation/fc_beladungs_plan.h"
#include "colonisation/kolonisation.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "trade/fc_ladungs_editor.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/zellen_delegat.h"
#include "ui/kolonisation/kolonisations_listen.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

namespace kol = Kolonisation;
namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;
using namespace kolonisations_listen;

namespace {

constexpr int k_spalte_fc = 2;

QStandardItem* zelle(QStandardItemModel* m, int zeile, int spalte)
{
    QStandardItem* i = m->item(zeile, spalte);
    if (!i) {
        i = new QStandardItem();
        i->setEditable(false);
        m->setItem(zeile, spalte, i);
    }
    return i;
}

// The carrier column's editor: digits are typed, Return, keypad Enter, Tab and Down move it to
// the next row, Up, Shift+Tab and Shift+Return to the one before; the keys that edit inside the
// cell keep working, every other key is swallowed. The same rule as the carrier-cargo editor's.
class fc_mengen_delegat : public zellen_delegat {
public:
    fc_mengen_delegat(listen_feld* liste, std::function<void()> begonnen)
        : zellen_delegat(liste), m_liste(liste), m_begonnen(std::move(begonnen))
    {
    }

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = zellen_delegat::createEditor(eltern, option, index);
        editor->setProperty("fc_zeile", index.row());
        if (auto* feld = qobject_cast<QLineEdit*>(editor))
            connect(feld, &QLineEdit::textEdited, this, [this] { m_begonnen(); });
        return editor;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* editor = qobject_cast<QWidget*>(objekt);
        if (!editor || ereignis->type() != QEvent::KeyPress)
            return zellen_delegat::eventFilter(objekt, ereignis);
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Escape)
            return zellen_delegat::eventFilter(objekt, ereignis);
        const qint64 zeile = editor->property("fc_zeile").toLongLong();
        const qint64 letzte = m_liste->model()->rowCount() - 1;
        bool verbraucht = false;
        const qint64 naechste = fc_ladungs_editor::tasten_schritt(taste->key(), taste->modifiers(), zeile, letzte, verbraucht);
        if (naechste >= 0) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            QPointer<listen_feld> liste = m_liste;
            QTimer::singleShot(0, m_liste, [liste, naechste] {
                if (!liste)
                    return;
                const QModelIndex ziel = liste->model()->index(int(naechste), k_spalte_fc);
                liste->setCurrentIndex(ziel);
                liste->edit(ziel);
            });
            return true;
        }
        return verbraucht;
    }

private:
    listen_feld* m_liste;
    std::function<void()> m_begonnen;
};

}

// ---- set-up ----

void kolonisations_fenster::fc_seite_einrichten()
{
    listen_feld* liste = lb_mat_anz_FC_beladung();
    if (!liste)
        return;
    liste->setItemDelegateForColumn(k_spalte_fc, new fc_mengen_delegat(liste, [this] { fc_korrektur_begonnen(); }));
    liste->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                           | QAbstractItemView::EditKeyPressed);
    connect(liste->entwurfs_modell(), &QStandardItemModel::itemChanged, this, [this, liste](QStandardItem* i) {
        if (i->column() != k_spalte_fc)
            return;
        if (!m_fc_schreibt)
            m_fc_getippte_waren.insert(tag_von(liste, i->row()).toLower());
        fc_korrektur_begonnen();
    });
    connect(liste->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &kolonisations_fenster::lb_mat_anz_FC_beladung_SelectionChanged);
    liste->header()->setSectionsClickable(true);
    connect(liste->header(), &QHeaderView::sectionClicked, this, &kolonisations_fenster::fc_liste_sortieren);

    auto& meldungen = aenderungs_meldungen::kolonisation();
    connect(&meldungen, &kolonisations_meldungen::beladung_auffrischen, this, &kolonisations_fenster::belege_mit_fc_beladung);
    connect(&meldungen, &kolonisations_meldungen::fc_beladung_geaendert, this, &kolonisations_fenster::belege_mit_fc_beladung);
    connect(&meldungen, &kolonisations_meldungen::fc_ladung_bearbeitet, this, &kolonisations_fenster::fc_ladung_bearbeitet);
    connect(&meldungen, &kolonisations_meldungen::ladungskapazitaet_geaendert, this,
            &kolonisations_fenster::ladungskapazitaet_geaendert);
    connect(&aenderungs_meldungen::cmdr(), &cmdr_meldungen::liste_geaendert, this, &kolonisations_fenster::fc_pop_up_aufdatieren);
    // The carriers come with their commanders: at the start from the stored ones as well.
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::vorauswahl_geaendert, this, [this] {
        if (!ea::cl_cmdrs.isEmpty())
            fc_pop_up_aufdatieren();
    });

    tm_checke_front()->setSingleShot(false);
    tm_checke_front()->stop();
    // Closing the window closes the overlay with it.
    connect(this, &QObject::destroyed, [] {
        if (Mat_anzeige_kolonisation* anzeige = Mat_anzeige_kolonisation::wenn_offen())
            anzeige->close();
    });
}

// ---- the carrier list ----

void kolonisations_fenster::fc_liste_belegen(const QList<kol::bau_zeile>& waren, qint64 gesamt, bool einzeln)
{
    // One row per good that passes the selected-goods filter, and the totals row; the plan fills
    // the carrier columns, the hold column comes from the ship's cargo.
    listen_feld* liste = lb_mat_anz_FC_beladung();
    QStandardItemModel* ziel = liste->entwurfs_modell();
    // Corrections not yet applied go over to the new rows of their goods.
    QHash<QString, QString> getippt;
    if (pb_aenderung_uebernehmen_FC_beladung()->isEnabled())
        for (int r = 0; r < ziel->rowCount(); ++r)
            if (ziel->item(r, 0) && ziel->item(r, k_spalte_fc)) {
                const QString tag = ziel->item(r, 0)->data(k_tag_rolle).toString().toLower();
                if (m_fc_getippte_waren.contains(tag))
                    getippt.insert(tag, ziel->item(r, k_spalte_fc)->text());
            }
    m_fc_schreibt = true;
    ziel->removeRows(0, ziel->rowCount());
    const auto neue_zeile = [ziel](const QString& tag, const QString& name, const QString& menge) {
        QList<QStandardItem*> zellen;
        for (int s = 0; s < 6; ++s) {
            auto* i = new QStandardItem();
            i->setEditable(s == k_spalte_fc);
            zellen.append(i);
        }
        zellen[0]->setText(name);
        zellen[0]->setData(tag, k_tag_rolle);
        zellen[1]->setText(menge);
        ziel->appendRow(zellen);
        return zellen;
    };
    for (const kol::bau_zeile& z : waren)
        neue_zeile(z.schluessel, z.text, z.menge_text)[k_spalte_fc]->setText(getippt.value(z.schluessel.toLower()));
    const QList<QStandardItem*> summe = neue_zeile(QString::fromUtf16(kol::k_tag_gesamtmenge), QStringLiteral("Gesamtmengen"),
                                                   QString::number(gesamt));
    if (!einzeln)
        for (int s = 0; s < 4; ++s) {
            QFont font = summe[s]->font();
            font.setBold(true);
            summe[s]->setFont(font);
        }
    liste->setSelectionMode(e_ausgew_mats_fuer_fc.isEmpty() ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
    m_fc_schreibt = false;
}

void kolonisations_fenster::belege_mit_fc_beladung(qint64 zeit, qint64 cmdr_index)
{
    const qint64 index = kol::fc_plan_cmdr(w_akt_fc_auswahl_kolonisation, cmdr_index, ea::w_aktueller_cmdr_index);
    const auto& cmdrs = ea::cl_cmdrs;
    const bool bekannt = index >= 0 && index < cmdrs.size() && cmdrs.at(index);
    // An event older than the newest one shown for this commander changes nothing on the page.
    if (bekannt && !kol::fc_plan_zeit_pruefen(cmdrs.at(index)->e_fid, zeit))
        return;
    const bool selber_cmdr = index == w_cmdr_index_angez_fc_beladung;
    w_cmdr_index_angez_fc_beladung = index;

    listen_feld* liste = lb_mat_anz_FC_beladung();
    QStandardItemModel* m = liste->entwurfs_modell();
    QList<kol::fc_plan_zeile> zeilen;
    for (int r = 0; r < m->rowCount(); ++r) {
        const auto text = [&](int s) { return m->item(r, s) ? m->item(r, s)->text() : QString(); };
        zeilen.append({.tag = tag_von(liste, r),
                       .benoetigt = text(1), .fc = text(2), .menge = text(3), .fluege = text(5)});
    }
    // Corrections typed for this carrier survive a refill caused by the game or by the other
    // cargo view; the buttons end them. Every row the player did not type in shows the stored
    // cargo.
    QHash<QString, QString> getippt;
    const bool offen_gebliebene = pb_aenderung_uebernehmen_FC_beladung()->isEnabled() && !m_fc_korrektur_ende && selber_cmdr;
    if (offen_gebliebene) {
        for (const auto& z : std::as_const(zeilen))
            if (m_fc_getippte_waren.contains(z.tag.toLower()))
                getippt.insert(z.tag.toLower(), z.fc);
    } else {
        m_fc_getippte_waren.clear();
    }

    const kol::fc_plan_optionen optionen{.entladung = cb_FC_entladung()->isChecked(),
                                         .alle_zeigen = cb_FC_alle_mats_zeigen()->isChecked(),
                                         .nur_ausgewaehlte = cb_ausgew_FC_mats_zeigen()->isChecked()};
    const ed_carrier* carrier = bekannt ? cmdrs.at(index)->cl_fc_daten.get() : nullptr;
    const kol::fc_plan_ergebnis e = kol::fc_beladung_planen(zeilen, carrier, bekannt, ea::w_aktuelle_ladungskpazitaet, optionen);

    m_fc_schreibt = true;
    for (int r = int(zeilen.size()) - 1; r >= 0; --r) {
        const kol::fc_plan_zeile& z = zeilen.at(r);
        if (z.entfernt) {
            m->removeRow(r);
            continue;
        }
        zelle(m, r, 1)->setText(z.benoetigt);
        QStandardItem* fc = zelle(m, r, k_spalte_fc);
        fc->setText(offen_gebliebene ? getippt.value(z.tag.toLower(), z.fc) : z.fc);
        fc->setEditable(true);
        zelle(m, r, 3)->setText(z.menge);
        zelle(m, r, 5)->setText(z.fluege);
    }
    if (e.summe_geschrieben && m->rowCount() > 0) {
        const int r = m->rowCount() - 1;
        for (int s : {0, 1, 2, 3, 5}) {
            QStandardItem* i = zelle(m, r, s);
            QFont f = liste->font();
            f.setBold(true);
            i->setFont(f);
        }
    }
    m_fc_schreibt = false;
    if (e.gerechnet && !offen_gebliebene) {
        pb_aenderung_verwerfen_FC_beladung()->setEnabled(false);
        pb_aenderung_uebernehmen_FC_beladung()->setEnabled(false);
    }
    if (e.fc_name)
        la_anz_bel_fc_name()->setText(*e.fc_name);
    if (e.freie_kapazitaet)
        la_anz_freie_fc_kappa()->setText(*e.freie_kapazitaet);
    if (e.reservierte_kapazitaet)
        la_anz_reservierte_fc_kappa()->setText(*e.reservierte_kapazitaet);
    if (e.waren_zeile)
        la_gel_FC_waren_gesamtmenge()->setText(*e.waren_zeile);
    liste->viewport()->update();
}

void kolonisations_fenster::fc_korrektur_begonnen()
{
    if (m_fc_schreibt || pb_aenderung_uebernehmen_FC_beladung()->isEnabled())
        return;
    pb_aenderung_uebernehmen_FC_beladung()->setEnabled(true);
    pb_aenderung_verwerfen_FC_beladung()->setEnabled(true);
}

void kolonisations_fenster::uebernehme_geaenderte_mat_fuer_fc()
{
    const qint64 index = w_cmdr_index_angez_fc_beladung;
    if (index < 0 || index >= ea::cl_cmdrs.size() || !ea::cl_cmdrs.at(index) || !ea::cl_cmdrs.at(index)->cl_fc_daten)
        return;
    listen_feld* liste = lb_mat_anz_FC_beladung();
    QStandardItemModel* m = liste->entwurfs_modell();
    // Only the goods typed in: a row the player left alone may be older than the stored cargo.
    QList<kol::fc_korrektur> korrekturen;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m_fc_getippte_waren.contains(tag_von(liste, r).toLower()))
            korrekturen.append({tag_von(liste, r),
                                m->item(r, k_spalte_fc) ? m->item(r, k_spalte_fc)->text() : QString()});
    kol::fc_korrekturen_uebernehmen(*ea::cl_cmdrs.at(index)->cl_fc_daten, korrekturen);
    // The carrier-cargo editor of the commander data shows the same cargo.
    emit aenderungs_meldungen::cmdr().fc_beladung_geaendert();
}

void kolonisations_fenster::fc_ladung_bearbeitet(qint64 cmdr_index)
{
    if (cmdr_index == w_cmdr_index_angez_fc_beladung)
        belege_mit_fc_beladung(0, w_akt_fc_auswahl_kolonisation);
}

void kolonisations_fenster::pb_aenderung_uebernehmen_FC_beladung_Pressed()
{
    listen_feld* liste = lb_mat_anz_FC_beladung();
    liste->setFocus();
    liste->selectionModel()->clearSelection();
    uebernehme_geaenderte_mat_fuer_fc();
    m_fc_korrektur_ende = true;
    belege_mit_fc_beladung(0, w_akt_fc_auswahl_kolonisation);
    m_fc_korrektur_ende = false;
}

void kolonisations_fenster::pb_aenderung_verwerfen_FC_beladung_Pressed()
{
    listen_feld* liste = lb_mat_anz_FC_beladung();
    liste->setFocus();
    liste->selectionModel()->clearSelection();
    m_fc_korrektur_ende = true;
    belege_mit_fc_beladung(0, w_akt_fc_auswahl_kolonisation);
    m_fc_korrektur_ende = false;
}

void kolonisations_fenster::fc_liste_sortieren(int spalte)
{
    m_fc_absteigend = spalte == m_fc_spalte ? !m_fc_absteigend : false;
    m_fc_spalte = spalte;
    fc_liste_nachsortieren();
}

void kolonisations_fenster::fc_liste_nachsortieren()
{
    if (m_fc_spalte < 0)
        return;
    listen_feld* liste = lb_mat_anz_FC_beladung();
    QStandardItemModel* m = liste->entwurfs_modell();
    QList<kol::fc_sortier_zeile> zeilen;
    for (int r = 0; r < m->rowCount(); ++r) {
        kol::fc_sortier_zeile z{.tag = tag_von(liste, r), .zellen = {}};
        for (int s = 0; s < m->columnCount(); ++s)
            z.zellen.append(m->item(r, s) ? m->item(r, s)->text() : QString());
        zeilen.append(z);
    }
    m_fc_schreibt = true;
    ordne_zeilen(liste, kol::fc_sortier_folge(zeilen, m_fc_spalte, m_fc_absteigend));
    m_fc_schreibt = false;
    liste->header()->setSortIndicatorShown(true);
    liste->header()->setSortIndicator(m_fc_spalte, m_fc_absteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void kolonisations_fenster::lb_mat_anz_FC_beladung_SelectionChanged()
{
    const bool gewaehlt = lb_mat_anz_FC_beladung()->selectionModel()->hasSelection();
    if (!gewaehlt && e_ausgew_mats_fuer_fc.isEmpty()) {
        cb_ausgew_FC_mats_zeigen()->setEnabled(false);
        cb_ausgew_FC_mats_zeigen_tx()->setEnabled(false);
        cb_ausgew_FC_mats_zeigen()->setChecked(false);
    } else {
        cb_ausgew_FC_mats_zeigen()->setEnabled(true);
        cb_ausgew_FC_mats_zeigen_tx()->setEnabled(true);
    }
}

// ---- carrier choice ----

void kolonisations_fenster::fc_pop_up_aufdatieren()
{
    QComboBox* p = PU_fc_auswahl_kolonisation();
    const QString gemerkt = p->currentIndex() >= 0 ? p->currentText() : QString();
    const QList<kol::fc_auswahl_zeile> zeilen = kol::fc_auswahl_zeilen();
    {
        const QSignalBlocker sperre(p);
        p->clear();
        for (const kol::fc_auswahl_zeile& z : zeilen)
            p->addItem(z.text, z.tag);
        p->setCurrentIndex(-1);
    }
    // Selecting raises the change handling, which runs the plan only for another carrier.
    p->setCurrentIndex(kol::fc_auswahl_wieder_finden(zeilen, gemerkt));
}

void kolonisations_fenster::PU_fc_auswahl_kolonisation_SelectionChanged(int zeile)
{
    if (zeile < 0)
        return;
    const qint64 tag = PU_fc_auswahl_kolonisation()->itemData(zeile).toLongLong();
    if (tag == w_akt_fc_auswahl_kolonisation)
        return;
    w_akt_fc_auswahl_kolonisation = tag;
    belege_mit_fc_beladung(0, tag);
}

void kolonisations_fenster::ladungskapazitaet_geaendert(qint64 zeit, qint64 cmdr_index)
{
    // On the first row the choice follows the commander now current; a chosen carrier stays.
    if (PU_fc_auswahl_kolonisation()->currentIndex() == 0)
        w_akt_fc_auswahl_kolonisation = cmdr_index;
    belege_mit_fc_beladung(zeit, w_akt_fc_auswahl_kolonisation);
}

// ---- options ----

void kolonisations_fenster::fc_materialien_neu_belegen()
{
    if (ausgewaehlte_projekte() == 1)
        belege_baumaterial_fuer_ausgew_baum(index_ausgew_baumassnahme);
    else
        belege_multiple_baumassnahmen();
}

namespace {

void aus(QCheckBox* box)
{
    const QSignalBlocker sperre(box);
    box->setChecked(false);
}

}

void kolonisations_fenster::cb_ausgew_FC_mats_zeigen_ValueChanged(bool an)
{
    if (flag_keine_typ_aufdatierung)
        return;
    QCheckBox* box = cb_ausgew_FC_mats_zeigen();
    if (!box->isEnabled()) {
        aus(box);
        e_ausgew_mats_fuer_fc.clear();
        la_anz_ausgew_fc_mats()->clear();
        return;
    }
    if (an) {
        QList<kol::auswahl_zeile> zeilen;
        listen_feld* liste = lb_mat_anz_FC_beladung();
        QStandardItemModel* m = liste->entwurfs_modell();
        const QItemSelectionModel* auswahl = liste->selectionModel();
        for (int r = 0; r < m->rowCount(); ++r)
            zeilen.append({tag_von(liste, r),
                           auswahl->isRowSelected(r, QModelIndex())});
        QString anzahl;
        e_ausgew_mats_fuer_fc = kol::kol_ausgew_FC_mats_festlegen(zeilen, anzahl);
        la_anz_ausgew_fc_mats()->setText(anzahl);
        aus(cb_FC_alle_mats_zeigen());
        if (cb_FC_entladung()->isChecked()) {
            aus(cb_FC_entladung());
            lb_mat_anz_FC_beladung()->model()->setHeaderData(3, Qt::Horizontal, tx(Textdaten::k_wtxt_zu_laden, u"zu laden"));
        }
    } else {
        e_ausgew_mats_fuer_fc.clear();
        la_anz_ausgew_fc_mats()->clear();
        box->setEnabled(false);
        cb_ausgew_FC_mats_zeigen_tx()->setEnabled(false);
    }
    fc_materialien_neu_belegen();
}

void kolonisations_fenster::cb_FC_entladung_ValueChanged(bool an)
{
    if (flag_keine_typ_aufdatierung)
        return;
    if (an) {
        aus(cb_FC_alle_mats_zeigen());
        if (cb_ausgew_FC_mats_zeigen()->isChecked()) {
            aus(cb_ausgew_FC_mats_zeigen());
            e_ausgew_mats_fuer_fc.clear();
            la_anz_ausgew_fc_mats()->clear();
        }
    }
    lb_mat_anz_FC_beladung()->model()->setHeaderData(
        3, Qt::Horizontal, an ? tx(Textdaten::k_wtxt_entladen, u"entladen") : tx(Textdaten::k_wtxt_zu_laden, u"zu laden"));
    fc_materialien_neu_belegen();
}

void kolonisations_fenster::cb_FC_alle_mats_zeigen_ValueChanged(bool an)
{
    if (flag_keine_typ_aufdatierung)
        return;
    if (an) {
        if (cb_FC_entladung()->isChecked()) {
            aus(cb_FC_entladung());
            lb_mat_anz_FC_beladung()->model()->setHeaderData(3, Qt::Horizontal, tx(Textdaten::k_wtxt_zu_laden, u"zu laden"));
        }
        if (cb_ausgew_FC_mats_zeigen()->isChecked()) {
            aus(cb_ausgew_FC_mats_zeigen());
            e_ausgew_mats_fuer_fc.clear();
            la_anz_ausgew_fc_mats()->clear();
        }
    }
    fc_materialien_neu_belegen();
}

// ---- the material overlay ----

void kolonisations_fenster::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    if (ereignis->type() != QEvent::ActivationChange || !m_geoeffnet)
        return;
    if (isActiveWindow()) {
        // In front the window shows the list itself.
        if (Mat_anzeige_kolonisation* anzeige = Mat_anzeige_kolonisation::wenn_offen())
            anzeige->close();
        tm_checke_front()->stop();
    } else {
        overlay_zeigen_wenn_gewuenscht();
    }
}

void kolonisations_fenster::overlay_zeigen_wenn_gewuenscht()
{
    if (ausgewaehlte_projekte() < 1 || !cb_extra_mat_anzeige()->isChecked())
        return;
    Mat_anzeige_kolonisation::zeige();
    tm_checke_front()->start();
}

void kolonisations_fenster::haupt_fenster_aktiviert()
{
    // The open flag first: a closed window is not touched.
    if (!kol::flag_fenster_kolonisation_open)
        return;
    kolonisations_fenster* k = wenn_offen();
    if (!k || !k->m_geoeffnet || kol::flag_fenster_kolonisation_mat_anz_open)
        return;
    k->overlay_zeigen_wenn_gewuenscht();
}

void kolonisations_fenster::tm_checke_front_Action()
{
    if (cb_extra_mat_anzeige()->isChecked())
        Mat_anzeige_kolonisation::instanz()->lb_aufdatieren();
}
