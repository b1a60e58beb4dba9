#include "ui/erkundung/bios_im_system_fenster.h"

#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/erkundungs_anzeige.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"

#include <QHeaderView>
#include <QPointer>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;

namespace {

QPointer<Bios_im_System> g_fenster;

using enum element_art;
// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"lb_alle_bio_werte", liste, "", 0, 0, 0, 270, 284, "LTRB", 0, "Name/Planet\tD. (m)\tWert (MCr)", "breiten=58%,18%,26%;gitter=beide;rechts=2", ""},
};
// clang-format on

}

Bios_im_System::Bios_im_System(QWidget* eltern)
    : QWidget(eltern, ueber_dem_spiel::k_fenster_art)
{
    setObjectName(QStringLiteral("Bios_im_System"));
    ueber_dem_spiel::einrichten(this);
    setWindowTitle(QStringLiteral("Bio-Daten im System"));
    resize(massstab::px(QSize(270, 284)));
    setMinimumSize(massstab::px(QSize(270, 98)));
    setMaximumSize(massstab::px(QSize(270, 700)));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    m_bauer = std::make_unique<fenster_bauer>(this, QSize(270, 284), this);
    if (const QString fehler = m_bauer->baue(k_tabelle); !fehler.isEmpty())
        qWarning("Bios_im_System: %s", qPrintable(fehler));
    m_bauer->schliesse_ab();
    lb_alle_bio_werte = m_bauer->element_als<listen_feld>(QStringLiteral("lb_alle_bio_werte"));
    using sortier = anzeige_modell::sortier_art;
    m_modell = new anzeige_modell({QStringLiteral("Name/Planet"), QStringLiteral("D. (m)"), QStringLiteral("Wert (MCr)")},
                                  {sortier::text, sortier::text, sortier::ganzzahl_vorn},
                                  anzeige_modell::farb_art::fenster_scan, -1, this);
    lb_alle_bio_werte->setModel(m_modell);
    lb_alle_bio_werte->setRootIsDecorated(false);
    lb_alle_bio_werte->setze_auswahl_sichtbar(false);
    lb_alle_bio_werte->setSortingEnabled(true);
    lb_alle_bio_werte->header()->setSortIndicator(-1, Qt::AscendingOrder);
    lb_alle_bio_werte->header()->setSortIndicatorShown(false);
    lb_alle_bio_werte->header()->setSectionResizeMode(QHeaderView::Fixed);
    lb_alle_bio_werte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_alle_bio_werte->setTextElideMode(Qt::ElideRight);
    // The list's texts grow with the window: at least the design's 9 points at the run's factor
    // (the font-size setting makes the window larger, not the desktop's font).
    if (massstab::punkte(9) > lb_alle_bio_werte->font().pointSize())
        entwurfs_schrift_setzen(lb_alle_bio_werte, 9);
    schwarze_farben(lb_alle_bio_werte);
    // A heading wider than its column takes a second line rather than end in "..".
    lb_alle_bio_werte->setze_kopf_umbruch(true);
    tm_close_timer.setInterval(1000);
    tm_close_timer.setSingleShot(true);
    connect(&tm_close_timer, &QTimer::timeout, this, &QWidget::close);
}

Bios_im_System::~Bios_im_System() = default;

Bios_im_System* Bios_im_System::instanz()
{
    if (!g_fenster) {
        g_fenster = new Bios_im_System();
        g_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_fenster;
}

Bios_im_System* Bios_im_System::wenn_offen() { return g_fenster; }

void Bios_im_System::datiere_anzeigen_auf(const QString& filter)
{
    m_modell->leeren();
    const auto cmdr = ea::cl_cmdrs.value(ea::w_aktueller_cmdr_index);
    const auto gruppe = cmdr ? cmdr->cl_items_kgb_etc.value(ea::w_akt_ucc_index) : nullptr;
    const auto item = gruppe ? gruppe->cl_items.value(ea::w_akt_ucc_item_index) : nullptr;
    if (!item || !item->cl_system)
        return;
    m_modell->setze_zeilen(erkundungs_anzeige::alle_bios(*item->cl_system, filter, false));
    // As high as its rows as the list's font draws them, with the room of three at the least so
    // that it does not jump as the pointer passes from one body to the next; never higher than the
    // screen. Where it stands is the layout's of the windows over the game: it places the window
    // as it opens and as it grows or shrinks.
    const int drei = lb_alle_bio_werte->hoehe_fuer_zeilen(3);
    if (minimumHeight() != std::min(drei, maximumHeight()))
        setMinimumHeight(std::min(drei, maximumHeight()));
    const int hoehe = std::clamp(lb_alle_bio_werte->hoehe_fuer_zeilen(std::max(3, m_modell->rowCount())), minimumHeight(), maximumHeight());
    resize(im_schirm_begrenzt(this, QSize(width(), hoehe)));
}

void Bios_im_System::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    tm_close_timer.stop();
    zvf::flag_bios_im_system_open = true;
}

void Bios_im_System::closeEvent(QCloseEvent* e)
{
    zvf::flag_bios_im_system_open = false;
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (g_fenster == this)
        g_fenster = nullptr;
    QWidget::closeEvent(e);
}

void Bios_im_System::enterEvent(QEnterEvent* e)
{
    tm_close_timer.stop();
    QWidget::enterEvent(e);
}

void Bios_im_System::leaveEvent(QEvent* e)
{
    tm_close_timer.start();
    QWidget::leaveEvent(e);
}
