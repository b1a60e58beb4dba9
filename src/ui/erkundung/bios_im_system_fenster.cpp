#include "ui/erkundung/bios_im_system_fenster.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/erkundungs_anzeige.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"

#include <QHeaderView>
#include <QPointer>

#include <utility>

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
    setMinimumSize(massstab::px(QSize(270, 130)));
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
    const int n = m_modell->rowCount();
    const int zeile = lb_alle_bio_werte->sizeHintForRow(0) > 0 ? lb_alle_bio_werte->sizeHintForRow(0) : 18;
    // Below the rows the room of the design, or what a heading row of wrapped headings needs.
    const int rand = std::max(massstab::px(40), lb_alle_bio_werte->header()->sizeHint().height() + 2 * lb_alle_bio_werte->frameWidth());
    // Up to three rows: the room of three as the list's font draws them, whatever the family.
    const QSize groesse(width(), n > 3 ? std::min(massstab::px(800), zeile * n + rand)
                                       : std::max(massstab::px(98), lb_alle_bio_werte->hoehe_fuer_zeilen(3)));
    // The first fill comes with the opening: the window takes its place at the height it fills
    // to; later ones grow it from where it stands.
    if (m_geoeffnet)
        platz_nehmen(groesse, std::exchange(m_erste_fuellung, false));
    else
        resize(groesse);
}

void Bios_im_System::platz_nehmen(const QSize& groesse, bool oeffnen)
{
    const QRect bezug = HighValExplorer::bezug();
    if (!bezug.isValid()) {
        resize(groesse);
        return;
    }
    // Where the screen has no room below, the window must not lie over the bio list: the
    // pointer moving over that list would fall on this window instead.
    const int abstand = massstab::px(30);
    if (!oeffnen) {
        setGeometry(Grund_funktionen::auf_bildschirme_neben(QRect(geometry().topLeft(), groesse), bezug, abstand));
        return;
    }
    const int links = bezug.left() <= 800 ? bezug.left() : bezug.left() + bezug.width() - groesse.width();
    const QRect darunter(QPoint(links, bezug.top() + bezug.height() + abstand), groesse);
    if (Grund_funktionen::auf_bildschirme_begrenzt(darunter) == darunter) {
        setGeometry(darunter);
        return;
    }
    // Beside that window, level with the row the pointer is on.
    const HighValExplorer* hval = zvf::flag_hval_window_open ? HighValExplorer::wenn_offen() : nullptr;
    const int oben = hval ? hval->zeile_unter_zeiger().top() : darunter.top();
    setGeometry(Grund_funktionen::auf_bildschirme_neben(QRect(QPoint(links, oben), groesse), bezug, abstand));
}

void Bios_im_System::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    m_erste_fuellung = true;
    tm_close_timer.stop();
    platz_nehmen(size(), true);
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
