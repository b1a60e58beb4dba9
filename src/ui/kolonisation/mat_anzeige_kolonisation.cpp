/*
 * Shows a small overlay window that mirrors the material list currently visible in the
 * colonisation window. At most one registered instance lives behind `einziges`; `instanz` builds
 * and shows it, and the first show places it and fills it. `lb_aufdatieren` computes no quantities
 * itself: it copies headings, cells and totals from the controls of the open
 * `kolonisations_fenster`, so it does nothing while that window is closed. Closing stores the
 * geometry in the shared `Kolonisation` variables, clears the open flag and unregisters the window
 * before Qt deletes it.
 */
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "colonisation/fc_beladungs_plan.h"
#include "colonisation/kolonisation_daten_zustand.h"
#include "core/fenster_positionen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "journal/seitenfenster.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/kolonisation/kolonisations_listen.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace kol = Kolonisation;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// QPointer turns null by itself when the window is destroyed, so callers never get a dangling
// pointer from here.
QPointer<Mat_anzeige_kolonisation>& einziges()
{
    static QPointer<Mat_anzeige_kolonisation> fenster; // kein Modulzustand: the one window while it lives, no data
    return fenster;
}

constexpr QSize k_entwurf{390, 505};
constexpr char k_kopf[] = "Matrialien f\u00fcr System: xxx  Station: xxxx";

// From top to bottom the headings are zeile1, zeile3, zeile2 (10, 32, 54); the names do not follow
// the position.
constexpr element_zeile k_tabelle[] = {
    {"la_uebrschrift_zeile1", element_art::label, "", 0, 10, 10, 400, 20, "LT", 0, k_kopf, "", ""},
    {"la_uebrschrift_zeile3", element_art::label, "", 0, 10, 32, 400, 20, "LT", 0, k_kopf, "", ""},
    {"la_uebrschrift_zeile2", element_art::label, "", 0, 10, 54, 400, 20, "LT", 0, "Anzeige f\u00fcr FC:", "", ""},
    {"la_anz_1", element_art::label, "", 0, 10, 76, 400, 20, "LT", 0, "", "mehrzeilig", ""},
    {"lb_mat_anzeige_gen", element_art::liste, "", 0, 10, 98, 370, 337, "LTRB", 0, "Material\tben\u00f6tigt\tLdg.\tFlg.",
     "spalten=4;breiten=*,60,45,45;gitter=beide;sortierbar;ohne_sortierpfeil;kein_fokus", ""},
    {"la_gesamtmenge", element_art::label, "", 0, 10, 447, 370, 20, "LRB", 0, "", "rechts", ""},
    {"la_waren_gesamtmenge", element_art::label, "", 0, 10, 472, 370, 20, "LRB", 0, "", "rechts", ""},
};

// What a heading click sorts by: the good's name in column 0, the whole number in the others
// (a text that is none counts as 0).
constexpr int k_sortier_rolle = Qt::UserRole + 1;

// Numbers need their own sort value, since as text "100" would come before "20". The locale is
// tried first because it accepts group separators: under a German locale "25.000" gives 25000. The
// plain conversion is the fallback.
QVariant sortier_wert(int spalte, const QString& text)
{
    if (spalte == 0)
        return text;
    bool ok = false;
    qlonglong zahl = QLocale().toLongLong(text.trimmed(), &ok);
    if (!ok)
        zahl = text.trimmed().toLongLong();
    return zahl;
}

// Columns 1 to 3 are set right, the rest left; with six columns, 4 and 5 are therefore
// left-aligned. Has to run again whenever the columns are rebuilt.
void rechts_ausrichten(listen_feld* liste)
{
    for (int s = 0; s < liste->entwurfs_modell()->columnCount(); ++s)
        liste->setze_spalten_ausrichtung(s, s >= 1 && s <= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

}

Mat_anzeige_kolonisation* Mat_anzeige_kolonisation::instanz()
{
    QPointer<Mat_anzeige_kolonisation>& fenster = einziges();
    if (!fenster) {
        // The pointer is registered before show(), because showing runs `showEvent`, which already
        // fills the list.
        fenster = new Mat_anzeige_kolonisation();
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
    }
    return fenster;
}

Mat_anzeige_kolonisation* Mat_anzeige_kolonisation::wenn_offen() { return einziges(); }

Mat_anzeige_kolonisation* Mat_anzeige_kolonisation::zeige()
{
    // Must be read before `instanz`, which creates a missing window and would make the answer
    // always true. A new window has already been shown there.
    const bool war_offen = !einziges().isNull();
    Mat_anzeige_kolonisation* fenster = instanz();
    if (war_offen) {
        fenster->show();
        fenster->raise();
    }
    return fenster;
}

Mat_anzeige_kolonisation::Mat_anzeige_kolonisation()
    : QWidget(nullptr)
{
    ueber_dem_spiel::einrichten(this, (ueber_dem_spiel::k_fenster_art & ~Qt::WindowCloseButtonHint) | Qt::WindowMaximizeButtonHint);
    setObjectName(QStringLiteral("Mat_anzeige_kolonisation"));
    setWindowTitle(QStringLiteral("Korvane: Materialanzeige Kolonisation"));
    resize(massstab::px(k_entwurf));
    setMinimumSize(massstab::px(QSize(300, 300)));
    setMaximumSize(massstab::px(QSize(600, 1440)));
    m_bauer = std::make_unique<fenster_bauer>(this, k_entwurf, this);
    m_baufehler = m_bauer->baue(k_tabelle);
    // After a build error the controls may be missing, so set-up stops here; `showEvent` and
    // `lb_aufdatieren` test the same text before touching a control.
    if (!m_baufehler.isEmpty())
        return;
    m_bauer->schliesse_ab();

    // Set-up at opening: the scheme's font size and text colour, the list empty.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(zvf::my_text_color.r, zvf::my_text_color.g, zvf::my_text_color.b));
    for (QLabel* l : {la_uebrschrift_zeile1(), la_uebrschrift_zeile3(), la_uebrschrift_zeile2(), la_anz_1(), la_gesamtmenge(),
                      la_waren_gesamtmenge()}) {
        kolonisations_listen::setze_schrift(l);
        l->setPalette(p);
    }
    la_anz_1()->setText(QStringLiteral("? t ") + Textdaten::wtxt_oder(Textdaten::k_wtxt_freie_FC_Kapazität, QStringLiteral("freie FC-Kapazit\u00e4t")));
    listen_feld* liste = lb_mat_anzeige_gen();
    kolonisations_listen::setze_schrift(liste);
    QPalette lp = liste->palette();
    // Both groups get the same colours, so the selection looks the same when the window is not the
    // active one.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        lp.setColor(gruppe, QPalette::Highlight, QColor(0, 0, 255));
        lp.setColor(gruppe, QPalette::HighlightedText, Qt::white);
    }
    liste->setPalette(lp);
    liste->entwurfs_modell()->removeRows(0, liste->entwurfs_modell()->rowCount());
    // Must be the role `lb_aufdatieren` stores its sort values under, or a heading click would
    // find nothing to compare.
    liste->entwurfs_modell()->setSortRole(k_sortier_rolle);
    // No sort column until the user clicks a heading.
    liste->header()->setSortIndicator(-1, Qt::AscendingOrder);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rechts_ausrichten(liste);
}

Mat_anzeige_kolonisation::~Mat_anzeige_kolonisation()
{
    // After a normal close this window is no longer registered and a new one may already be open;
    // its flag must then stay set.
    if (einziges() == this)
        kol::flag_fenster_kolonisation_mat_anz_open = false;
}

#define MAT_ANZEIGE_ZUGRIFF_DEF(typ, name) \
    typ* Mat_anzeige_kolonisation::name() const { return m_bauer->element_als<typ>(QStringLiteral(#name)); }
// Defines one accessor for each entry of the element list. The accessor's name is also the lookup
// key, so it must match the name in `k_tabelle` letter for letter.
MAT_ANZEIGE_KOLONISATION_ELEMENTE(MAT_ANZEIGE_ZUGRIFF_DEF)
#undef MAT_ANZEIGE_ZUGRIFF_DEF

void Mat_anzeige_kolonisation::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // Showing the window again must not move it, so placing and filling happen on the first show
    // only.
    if (m_geoeffnet || !m_baufehler.isEmpty())
        return;
    m_geoeffnet = true;
    kol::flag_fenster_kolonisation_mat_anz_open = true;
    // Beside the place where the colonisation window opened, or where the overlay last was.
    const auto satz = fenster_satz(fenster_nummer::kolonisations_fenster);
    const QRect platz = kol::mat_anzeige_platz(satz ? satz->top : 0, satz ? satz->left : 0, massstab::px);
    // The stored place may lie on a screen that is no longer there, so it is limited to the
    // present ones.
    setGeometry(Grund_funktionen::auf_bildschirme_begrenzt(platz));
    lb_aufdatieren();
}

void Mat_anzeige_kolonisation::closeEvent(QCloseEvent* ereignis)
{
    kol::flag_fenster_kolonisation_mat_anz_open = false;
    // geometry() leaves out the window frame, just as setGeometry() does, so saving and restoring
    // do not shift the window.
    const QRect r = geometry();
    kol::w_mat_anz_kol_top = r.top();
    kol::w_mat_anz_kol_left = r.left();
    kol::w_mat_anz_kol_width = r.width();
    kol::w_mat_anz_kol_height = r.height();
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    QWidget::closeEvent(ereignis);
}

void Mat_anzeige_kolonisation::lb_aufdatieren()
{
    kolonisations_fenster* k = kolonisations_fenster::wenn_offen();
    if (!kol::flag_fenster_kolonisation_open || !k || !m_baufehler.isEmpty())
        return;
    const int projekte = k->ausgewaehlte_projekte();
    const kol::mat_anzeige_kopf kopf = kol::mat_anzeige_kopfzeilen(projekte, k->tf_bau_system()->text(), k->tf_bau_station()->text());
    la_uebrschrift_zeile1()->setText(kopf.zeile1);
    la_uebrschrift_zeile3()->setText(kopf.zeile3);
    QComboBox* cmdr = k->PU_cmdr_akt_baumassnahme();
    la_uebrschrift_zeile2()->setText(QStringLiteral("Commander: ") + (cmdr->currentIndex() >= 0 ? cmdr->currentText() : QString()));

    // The stack counts from 0, the layout tables from 1: index 0 is the materials page, otherwise
    // the carrier list is mirrored.
    const bool materialien = k->tp_mat_baum_fc_bel_pp()->currentIndex() == 0;
    listen_feld* quelle = materialien ? k->lb_mat_anz_fuer_baudaten() : k->lb_mat_anz_FC_beladung();
    const QAbstractItemModel* qm = quelle->model();
    listen_feld* ziel = lb_mat_anzeige_gen();
    QStandardItemModel* zm = ziel->entwurfs_modell();
    const int spalten = qm->columnCount();
    // The two sources differ in width, four columns against six. Columns are rebuilt only when the
    // count changes, so an ordinary refresh leaves the headings alone.
    if (zm->columnCount() != spalten) {
        QStringList koepfe;
        for (int s = 0; s < spalten; ++s)
            koepfe << qm->headerData(s, Qt::Horizontal).toString();
        ziel->setze_spalten(koepfe, spalten, quelle->breiten_angabe());
        rechts_ausrichten(ziel);
    }
    zm->removeRows(0, zm->rowCount());
    for (int r = 0; r < qm->rowCount(); ++r) {
        QList<QStandardItem*> zellen;
        for (int s = 0; s < spalten; ++s) {
            const QModelIndex i = qm->index(r, s);
            auto* z = new QStandardItem(qm->data(i).toString());
            z->setEditable(false);
            z->setData(sortier_wert(s, z->text()), k_sortier_rolle);
            // Of the source's formatting only bold is carried over, applied to this list's own
            // font so that the size stays its own.
            if (qm->data(i, Qt::FontRole).value<QFont>().bold()) {
                QFont f = ziel->font();
                f.setBold(true);
                z->setFont(f);
            }
            zellen.append(z);
        }
        zm->appendRow(zellen);
    }
    la_gesamtmenge()->setText(materialien ? k->la_bau_gesamtmenge()->text() : k->la_bau_gesamtmenge_FC_beladung()->text());
    la_waren_gesamtmenge()->setText(materialien ? k->la_gel_waren_gesamtmenge()->text() : k->la_gel_FC_waren_gesamtmenge()->text());
    // The capacity line belongs to the carrier page; it is emptied here so that no old value
    // remains after a page change.
    if (materialien)
        la_anz_1()->clear();
    else
        la_anz_1()->setText((k->cb_FC_entladung()->isChecked() ? QStringLiteral("FC-Entladung: ") : QStringLiteral("FC-Beladung: "))
                            + k->la_anz_freie_fc_kappa()->text());
}

void mat_anzeige_kolonisation_anbinden()
{
    // The casts make both lambdas return QWidget*. The first one opens the window if necessary,
    // the second only reports it and gives null while none is open.
    seitenfenster_register::registriere(Seitenfenster::fenster::mat_anzeige_kolonisation,
                                        {[] { return static_cast<QWidget*>(Mat_anzeige_kolonisation::zeige()); },
                                         [] { return static_cast<QWidget*>(Mat_anzeige_kolonisation::wenn_offen()); },
                                         std::nullopt});
}
