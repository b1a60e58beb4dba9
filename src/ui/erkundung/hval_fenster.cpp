#include "ui/erkundung/hval_fenster.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_anordnung.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/hauptfenster/exploration_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;

namespace {

QPointer<HighValExplorer> g_fenster;

using enum element_art;
constexpr const char* k_weiss = "farbe=255,255,255";
constexpr const char* k_weiss_mitte = "farbe=255,255,255;zentriert";

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tl_wertv_ucc_ges_wert", label, "", 0, 2, 0, 157, 20, "LTR", 0, "0  cr", k_weiss, ""},
    {"tl_wertv_planeten", label, "", 0, 0, 20, 160, 20, "LTR", 0, "Planeten >= 1000.000 cr", k_weiss_mitte, ""},
    {"lb_hval_planeten", liste, "", 0, 2, 41, 160, 120, "LTR", 1, "Bdy\tTyp\tEntf\tm. Wert", "breiten=26%,16%,30%,*;gitter=beide;rechts=2,3", ""},
    {"tl_wertv_bio_ges_wert", label, "", 0, 2, 162, 157, 20, "LTR", 0, "0 cr", k_weiss, ""},
    {"tl_bio_sign", label, "", 0, 0, 185, 160, 20, "LTR", 0, "Planeten mit>= 3 Bio", k_weiss_mitte, ""},
    {"lb_bio_signale", liste, "", 0, 0, 206, 160, 120, "LTRB", 2, "Bdy\tTyp\tSig\tD.\tMcr.", "breiten=30%,17%,13%,21%,19%;gitter=beide;rechts=3,4", ""},
};
// clang-format on

// The side windows' lists: black, white headings, no highlighted selection.
void schwarze_liste(listen_feld* liste)
{
    liste->setRootIsDecorated(false);
    liste->setze_auswahl_sichtbar(false);
    liste->setSortingEnabled(true);
    liste->header()->setSortIndicator(-1, Qt::AscendingOrder);
    liste->header()->setSortIndicatorShown(false);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A text cut at the cell's edge would show a wrong amount ("4,503,1" for 4,503,146): what
    // does not fit ends in "..", and the whole text is the cell's tool tip.
    liste->setTextElideMode(Qt::ElideRight);
    schwarze_farben(liste);
    // A heading wider than its column takes a second line rather than end in "..".
    liste->setze_kopf_umbruch(true);
}

}

HighValExplorer::HighValExplorer(QWidget* eltern)
    : QWidget(eltern, ueber_dem_spiel::k_fenster_art)
{
    setObjectName(QStringLiteral("HighValExplorer"));
    ueber_dem_spiel::einrichten(this);
    setWindowTitle(QStringLiteral("Interessante Planeten"));
    resize(massstab::px(QSize(160, 326)));
    setMinimumSize(massstab::px(QSize(160, 326)));
    setMaximumSize(massstab::px(QSize(300, 326)));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    m_bauer = std::make_unique<fenster_bauer>(this, QSize(160, 326), this);
    if (const QString fehler = m_bauer->baue(k_tabelle); !fehler.isEmpty())
        qWarning("HighValExplorer: %s", qPrintable(fehler));
    m_bauer->schliesse_ab();
    // The anchors lay the controls at the design's height; a taller window's room is shared here.
    connect(&m_bauer->anker(), &anker_helfer::angewendet, this, &HighValExplorer::listen_legen);
    lb_hval_planeten = m_bauer->element_als<listen_feld>(QStringLiteral("lb_hval_planeten"));
    lb_bio_signale = m_bauer->element_als<listen_feld>(QStringLiteral("lb_bio_signale"));
    tl_wertv_ucc_ges_wert = m_bauer->element_als<QLabel>(QStringLiteral("tl_wertv_ucc_ges_wert"));
    tl_wertv_planeten = m_bauer->element_als<QLabel>(QStringLiteral("tl_wertv_planeten"));
    tl_wertv_bio_ges_wert = m_bauer->element_als<QLabel>(QStringLiteral("tl_wertv_bio_ges_wert"));
    tl_bio_sign = m_bauer->element_als<QLabel>(QStringLiteral("tl_bio_sign"));
    // The totals' amounts stay whole in the narrow window; the count's words give way.
    for (QLabel* l : {tl_wertv_ucc_ges_wert, tl_wertv_planeten, tl_wertv_bio_ges_wert})
        betrag_ganz_halten(l);

    using sortier = anzeige_modell::sortier_art;
    using farben = anzeige_modell::farb_art;
    m_hval = new anzeige_modell({QStringLiteral("Bdy"), QStringLiteral("Typ"), QStringLiteral("Entf"), QStringLiteral("m. Wert")},
                                {sortier::text, sortier::text, sortier::zahl, sortier::zahl}, farben::fenster_zustand, -1, this);
    m_bio = new anzeige_modell({QStringLiteral("Bdy"), QStringLiteral("Typ"), QStringLiteral("Sig"), QStringLiteral("D."),
                                QStringLiteral("Mcr.")},
                               {sortier::text, sortier::text, sortier::ganzzahl_vorn, sortier::zahl, sortier::zahl},
                               farben::fenster_fortschritt, -1, this);
    lb_hval_planeten->setModel(m_hval);
    lb_bio_signale->setModel(m_bio);
    schwarze_liste(lb_hval_planeten);
    schwarze_liste(lb_bio_signale);
    // A value range too wide for its cell is written anew with fewer digits.
    lb_bio_signale->setze_kuerzung(4, [](const QString& text, int breite, int platz) {
        return erkundungs_anzeige::kuerze_wertbereich_fenster(text, breite, platz);
    });
    entwurfs_schrift_setzen(lb_hval_planeten, 9);
    entwurfs_schrift_setzen(lb_bio_signale, 9);
    // The distance shows whole up to four digits with their group sign (the planets of a system
    // lie up to some thousand light seconds out): the value gives way first, the distance no
    // further than that.
    QLocale gruppiert;
    gruppiert.setNumberOptions(gruppiert.numberOptions() & ~QLocale::OmitGroupSeparator);
    lb_bio_signale->setze_zeilen_muster(3, gruppiert.toString(8888), 0);
    // The heading row belongs to the list: the pointer passing onto it has not left the list,
    // it is over no body.
    lb_bio_signale->setMouseTracking(true);
    lb_bio_signale->viewport()->setMouseTracking(true);
    // The pointer's moves over the heading row arrive on the heading's viewport.
    lb_bio_signale->header()->viewport()->setMouseTracking(true);
    lb_bio_signale->installEventFilter(this);
    lb_bio_signale->viewport()->installEventFilter(this);
    lb_bio_signale->header()->viewport()->installEventFilter(this);
}

HighValExplorer::~HighValExplorer() = default;

HighValExplorer* HighValExplorer::instanz()
{
    if (!g_fenster) {
        g_fenster = new HighValExplorer();
        g_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_fenster;
}

HighValExplorer* HighValExplorer::wenn_offen() { return g_fenster; }

QRect HighValExplorer::bezug()
{
    if (zvf::flag_hval_window_open && g_fenster)
        return g_fenster->geometry();
    if (const auto s = fenster_satz(fenster_nummer::high_val_explorer))
        return QRect(int(s->left), int(s->top), int(s->width), int(s->height));
    return {};
}

void HighValExplorer::leeren()
{
    m_hval->leeren();
    m_bio->leeren();
}

void HighValExplorer::fuelle(const QList<erkundungs_anzeige::anzeige_zeile>& hval,
                             const QList<erkundungs_anzeige::anzeige_zeile>& bio)
{
    m_hval->setze_zeilen(m_hval->zeilen() + hval);
    m_bio->setze_zeilen(m_bio->zeilen() + bio);
    // The first rows while the pointer rests in the list it came into empty (the window made
    // anew under it, a rebuild, a body scanned meanwhile): no move or entering tells of them, and
    // the pointer is over the list with rows now, as if it had come in over the spot it rests on.
    if (m_leer_betreten && m_bio->rowCount() > 0 && lb_bio_signale->underMouse()) {
        const QPoint ort = lb_bio_signale->mapFromGlobal(m_zeiger_ort);
        if (lb_bio_signale->rect().contains(ort))
            bio_liste_betreten_bei(ort);
    }
}

void HighValExplorer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    tl_wertv_planeten->setText(QStringLiteral("Planeten>= ") + erkundungs_anzeige::betrag(zvf::m_planet_min_wert_zur_anz) +
                               QStringLiteral("cr"));
    tl_bio_sign->setText(QStringLiteral("Planeten >= ") + QString::number(zvf::m_bio_anz_min_wert_zur_anz) +
                         QStringLiteral(" Bios"));
    zvf::flag_hval_window_open = true;
    // At its record's place, whole on its screen at its height as it stands.
    const auto am_satz_legen = [this] {
        if (const auto s = fenster_satz(fenster_nummer::high_val_explorer); s && s->width > 0) {
            const QRect gewuenscht(int(s->left), int(s->top), int(s->width), height());
            const QRect r = Grund_funktionen::auf_bildschirme_begrenzt(gewuenscht);
            auf_schirm_legen(this, gewuenscht, QRect(r.left(), r.top(), r.width(), height()));
        }
    };
    am_satz_legen();
    const int gelegt = height();
    band_anwenden(true);
    // Taller in the run's family than the design: placed again.
    if (height() != gelegt)
        am_satz_legen();
    if (const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index)) {
        const auto summen = erkundungs_anzeige::hval_summen_texte(*cmdr);
        if (summen.ucc)
            tl_wertv_ucc_ges_wert->setText(*summen.ucc);
        if (summen.bio)
            tl_wertv_bio_ges_wert->setText(*summen.bio);
    }
    // The main window's valuable planets as they stand; the bio list waits for the next redraw.
    if (auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen()))
        if (const exploration_seite* seite = haupt->seite_exploration()) {
            QList<erkundungs_anzeige::anzeige_zeile> zeilen;
            for (auto z : seite->modell_hval()->zeilen()) {
                z.tag = z.tag.section(u'\t', 0, 0).right(1);
                z.tooltip.clear();
                zeilen.append(z);
            }
            m_hval->setze_zeilen(zeilen);
        }
}

void HighValExplorer::closeEvent(QCloseEvent* e)
{
    zvf::flag_hval_window_open = false;
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (g_fenster == this)
        g_fenster = nullptr;
    fenster_lage_merken(this, fenster_nummer::high_val_explorer);
    // The system bio window shows what this window's bio list points at, and goes when the
    // pointer leaves the list. A window closed under the pointer gets no leave, so it goes with
    // the window, wherever the pointer is; otherwise it would stay over the game with a system
    // the player has long left.
    e_akt_bio_planet_maus.clear();
    if (zvf::flag_bios_im_system_open)
        if (Bios_im_System* w = Bios_im_System::wenn_offen())
            w->tm_close_timer.start();
    if (!zvf::flag_einst_zeige_hval)
        if (auto* haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen()))
            if (exploration_seite* seite = haupt->seite_exploration(); seite && seite->cb_hval_window_anzeigen)
                seite->cb_hval_window_anzeigen->setChecked(false);
    QWidget::closeEvent(e);
}

void HighValExplorer::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_geoeffnet)
        band_anwenden(false);
}

void HighValExplorer::band_anwenden(bool oeffnen)
{
    const erkundungs_anzeige::hval_band band = erkundungs_anzeige::hval_band_fuer(width(), oeffnen, massstab::px);
    for (QLabel* l : {tl_wertv_ucc_ges_wert, tl_wertv_planeten, tl_wertv_bio_ges_wert, tl_bio_sign})
        entwurfs_schrift_setzen(l, band.schrift_label);
    entwurfs_schrift_setzen(lb_hval_planeten, band.schrift_liste);
    entwurfs_schrift_setzen(lb_bio_signale, band.schrift_liste);
    m_hval_breiten = band.hval_breiten;
    m_bio_breiten = band.bio_breiten;
    breiten_anwenden();
    hoehe_nach_schrift();
}

void HighValExplorer::hoehe_nach_schrift()
{
    // Six rows each, with the heading: a family whose lines are taller than the design's would
    // otherwise show five and a half behind a scroll bar.
    constexpr int k_zeilen = 6;
    const auto mehr = [this](listen_feld* l) {
        return std::max(0, l->hoehe_fuer_zeilen(k_zeilen) - massstab::px(m_bauer->entwurf(l->objectName())).height());
    };
    m_mehr_hval = mehr(lb_hval_planeten);
    m_mehr_bio = mehr(lb_bio_signale);
    const int hoehe = massstab::px(326) + m_mehr_hval + m_mehr_bio;
    if (minimumHeight() != hoehe || maximumHeight() != hoehe) {
        setMinimumHeight(hoehe);
        setMaximumHeight(hoehe);
    }
    listen_legen();
}

void HighValExplorer::listen_legen()
{
    // From the design's places, so that laying them again moves nothing.
    const auto entwurf = [this](QWidget* w) { return massstab::px(m_bauer->entwurf(w->objectName())); };
    QRect r = lb_hval_planeten->geometry();
    r.setTop(entwurf(lb_hval_planeten).top());
    r.setHeight(entwurf(lb_hval_planeten).height() + m_mehr_hval);
    lb_hval_planeten->setGeometry(r);
    for (QWidget* l : {static_cast<QWidget*>(tl_wertv_bio_ges_wert), static_cast<QWidget*>(tl_bio_sign)}) {
        r = l->geometry();
        r.moveTop(entwurf(l).top() + m_mehr_hval);
        l->setGeometry(r);
    }
    r = lb_bio_signale->geometry();
    r.setTop(entwurf(lb_bio_signale).top() + m_mehr_hval);
    r.setBottom(height() - 1 - (massstab::px(326) - entwurf(lb_bio_signale).bottom() - 1));
    lb_bio_signale->setGeometry(r);
}

void HighValExplorer::breiten_anwenden()
{
    // The band's shares of the lists' room, at every font. Which planet to fly to is read from
    // the body, its type and its signals: they show whole, the amounts at the right giving them
    // room; an amount that then does not fit ends in ".." with the whole amount as its tool tip.
    if (m_hval_breiten.isEmpty())
        return;
    lb_hval_planeten->setze_anteils_breiten(m_hval_breiten, {0, 1}, {3, 2});
    // At the window's built-in width the value, which is what its heading names, gives way to a
    // distance of four digits first, and its heading with it: the row's value range does not fit
    // there anyway, and its tool tip holds it.
    lb_bio_signale->setze_anteils_breiten(m_bio_breiten, {0, 1, 2}, {4, 3}, {4});
}

bool HighValExplorer::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == lb_bio_signale) {
        if (e->type() == QEvent::Enter) {
            m_zeiger_ort = static_cast<QEnterEvent*>(e)->globalPosition().toPoint();
            bio_liste_betreten_bei(static_cast<QEnterEvent*>(e)->position().toPoint());
        }
        else if (e->type() == QEvent::Leave)
            bio_liste_verlassen();
    } else if (objekt == lb_bio_signale->viewport() && e->type() == QEvent::MouseMove) {
        m_zeiger_ort = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        bio_liste_bewegt(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (objekt == lb_bio_signale->header()->viewport() && e->type() == QEvent::MouseMove) {
        m_zeiger_ort = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        m_zeiger_zeile = QRect();
        bio_planet_unter_zeiger({});
    }
    return QWidget::eventFilter(objekt, e);
}

void HighValExplorer::bio_liste_betreten_bei(const QPoint& ort)
{
    // The row the pointer comes in over: "Bio-Daten im System" opens beside it.
    const QPoint im_viewport = lb_bio_signale->viewport()->mapFrom(lb_bio_signale, ort);
    const QModelIndex index = lb_bio_signale->indexAt(im_viewport);
    m_zeiger_zeile = index.isValid() ? lb_bio_signale->visualRect(index) : QRect();
    bio_liste_betreten(index.isValid() ? m_bio->index(index.row(), 0).data().toString() : QString());
}

void HighValExplorer::bio_liste_betreten(const QString& name)
{
    // Rows that come while the pointer is in the empty list (a body scanned meanwhile) are met
    // as they come where it rests, or by its next move, not by an entering it has already made.
    m_leer_betreten = m_bio->rowCount() == 0;
    if (m_leer_betreten || !zvf::flag_zeige_bio_dat_im_system)
        return;
    if (zvf::flag_bios_im_system_open) {
        if (Bios_im_System* w = Bios_im_System::wenn_offen())
            w->tm_close_timer.stop();
        return;
    }
    // Filled with the body the pointer came in over, and sized to its rows, before it shows: the
    // window never stands at the size of all bodies' rows while it points at one body, which the
    // layout would place and the window system answer (often late, after the pointer's next move
    // has sized it anew).
    e_akt_bio_planet_maus = name;
    Bios_im_System::instanz()->datiere_anzeigen_auf(name);
    Seitenfenster::zeige(Seitenfenster::fenster::bios_im_system);
}

QRect HighValExplorer::zeile_unter_zeiger() const
{
    if (m_zeiger_zeile.isValid())
        return QRect(lb_bio_signale->viewport()->mapToGlobal(m_zeiger_zeile.topLeft()), m_zeiger_zeile.size());
    const QWidget* kopf = lb_bio_signale->header();
    return QRect(kopf->mapToGlobal(QPoint(0, 0)), kopf->size());
}

void HighValExplorer::bio_liste_bewegt(const QPoint& ort)
{
    // The row under the pointer as the view lays it out; none below the last row.
    const QModelIndex index = lb_bio_signale->indexAt(ort);
    if (index.isValid())
        m_zeiger_zeile = lb_bio_signale->visualRect(index);
    if (m_leer_betreten && index.isValid()) {
        bio_liste_betreten(m_bio->index(index.row(), 0).data().toString());
        return;
    }
    bio_planet_unter_zeiger(index.isValid() ? m_bio->index(index.row(), 0).data().toString() : QString());
}

void HighValExplorer::bio_planet_unter_zeiger(const QString& name)
{
    if (name.compare(e_akt_bio_planet_maus, Qt::CaseInsensitive) == 0)
        return;
    e_akt_bio_planet_maus = name;
    if (zvf::flag_bios_im_system_open)
        if (Bios_im_System* w = Bios_im_System::wenn_offen()) {
            w->datiere_anzeigen_auf(name);
            seitenfenster_anordnung::zur_zeile_des_zeigers();
        }
}

void HighValExplorer::bio_liste_verlassen()
{
    m_leer_betreten = false;
    if (m_bio->rowCount() == 0)
        return;
    if (zvf::flag_bios_im_system_open)
        if (Bios_im_System* w = Bios_im_System::wenn_offen())
            w->tm_close_timer.start();
}
