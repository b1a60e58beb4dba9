#include "ui/erkundung/bio_planet_fenster.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_body.h"
#include "core/fenster_positionen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/erkundungs_anzeige.h"
#include "journal/live_stand.h"
#include "journal/seitenfenster.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

QPointer<Bio_daten_planet> g_fenster;

using enum element_art;
// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tl_wert_von_bis", label, "", 0, 3, 0, 177, 20, "LTR", 0, "Wert von-bis:", "farbe=255,255,255", ""},
    {"tl_akt_wert", label, "", 0, 0, 20, 171, 20, "LTR", 0, "Akt. Wert:", "farbe=255,255,255", ""},
    {"lb_bio_werte", liste, "", 0, 0, 52, 180, 208, "LTRB", 0, "Spezie\tScans\tMcr", "breiten=65%,16%,19%;gitter=beide;rechts=2", ""},
};
// clang-format on

}

Bio_daten_planet::Bio_daten_planet(QWidget* eltern)
    : QWidget(eltern, ueber_dem_spiel::k_fenster_art)
{
    setObjectName(QStringLiteral("Bio_daten_planet"));
    ueber_dem_spiel::einrichten(this);
    setWindowTitle(QStringLiteral("Bio-Daten auf Planet"));
    resize(massstab::px(QSize(180, 260)));
    setMinimumSize(massstab::px(QSize(180, 130)));
    setMaximumSize(massstab::px(QSize(300, 300)));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    m_bauer = std::make_unique<fenster_bauer>(this, QSize(180, 260), this);
    if (const QString fehler = m_bauer->baue(k_tabelle); !fehler.isEmpty())
        qWarning("Bio_daten_planet: %s", qPrintable(fehler));
    m_bauer->schliesse_ab();
    tl_wert_von_bis = m_bauer->element_als<QLabel>(QStringLiteral("tl_wert_von_bis"));
    tl_akt_wert = m_bauer->element_als<QLabel>(QStringLiteral("tl_akt_wert"));
    lb_bio_werte = m_bauer->element_als<listen_feld>(QStringLiteral("lb_bio_werte"));
    // The values stay whole; their captions give way.
    betrag_ganz_halten(tl_wert_von_bis);
    betrag_ganz_halten(tl_akt_wert);
    using sortier = anzeige_modell::sortier_art;
    m_modell = new anzeige_modell({QStringLiteral("Spezie"), QStringLiteral("Scans"), QStringLiteral("Mcr")},
                                  {sortier::text, sortier::text, sortier::ganzzahl_vorn},
                                  anzeige_modell::farb_art::fenster_scan, -1, this);
    lb_bio_werte->setModel(m_modell);
    // Each fill sizes the window for its rows, whoever fills it.
    connect(m_modell, &QAbstractItemModel::modelReset, this, &Bio_daten_planet::hoehe_nach_zeilen);
    connect(m_modell, &QAbstractItemModel::rowsInserted, this, &Bio_daten_planet::hoehe_nach_zeilen);
    connect(m_modell, &QAbstractItemModel::rowsRemoved, this, &Bio_daten_planet::hoehe_nach_zeilen);
    lb_bio_werte->setRootIsDecorated(false);
    lb_bio_werte->setze_auswahl_sichtbar(false);
    lb_bio_werte->setSortingEnabled(true);
    lb_bio_werte->header()->setSortIndicator(-1, Qt::AscendingOrder);
    lb_bio_werte->header()->setSortIndicatorShown(false);
    lb_bio_werte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_bio_werte->setTextElideMode(Qt::ElideRight);
    schwarze_farben(lb_bio_werte);
    // A heading wider than its column takes a second line rather than end in "..".
    lb_bio_werte->setze_kopf_umbruch(true);
    tm_close_timer.setInterval(20000);
    tm_close_timer.setSingleShot(true);
    connect(&tm_close_timer, &QTimer::timeout, this, &QWidget::close);
}

Bio_daten_planet::~Bio_daten_planet() = default;

Bio_daten_planet* Bio_daten_planet::instanz()
{
    if (!g_fenster) {
        g_fenster = new Bio_daten_planet();
        g_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_fenster;
}

Bio_daten_planet* Bio_daten_planet::wenn_offen() { return g_fenster; }

void Bio_daten_planet::datiere_anzeigen_auf(const ed_body& body)
{
    const erkundungs_anzeige::bio_planet_bild bild = erkundungs_anzeige::baue_bio_planet(body);
    m_modell->setze_zeilen(bild.zeilen);
    tl_wert_von_bis->setText(bild.von_bis);
    tl_akt_wert->setText(bild.akt_wert);
}

void Bio_daten_planet::hoehe_nach_zeilen()
{
    // The list's top, then its heading and rows as high as its font draws them: a family's line
    // height is not the design's. Up to three rows the window keeps the height of three, so that
    // it does not jump as the species are found; most bodies have no more.
    resize(width(), massstab::px(52) + lb_bio_werte->hoehe_fuer_zeilen(std::max(3, m_modell->rowCount())));
}

void Bio_daten_planet::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    entwurfs_schrift_setzen(lb_bio_werte, 9);
    tm_close_timer.stop();
    entwurfs_schrift_setzen(tl_wert_von_bis, 10);
    entwurfs_schrift_setzen(tl_akt_wert, 10);
    tl_akt_wert->setText(QStringLiteral("Planeten >= ") + QString::number(zvf::m_bio_anz_min_wert_zur_anz) +
                         QStringLiteral(" Bios"));
    zvf::flag_bio_daten_planet_open = true;
    Live_stand::fenster_offen(Seitenfenster::fenster::bio_daten_planet, true);
    const QRect bezug = HighValExplorer::bezug();
    if (bezug.isValid() && bezug.width() > 0) {
        // Where the screen has no room below the interesting-planets window, this window goes
        // beside it rather than over its bio list, whose hover opens "Bio-Daten im System".
        const QRect r = Grund_funktionen::auf_bildschirme_neben(
            QRect(bezug.left(), bezug.top() + bezug.height() + massstab::px(30),
                  std::clamp(bezug.width(), massstab::px(180), massstab::px(300)), height()),
            bezug, massstab::px(30));
        setGeometry(r.left(), r.top(), r.width(), height());
    }
    if (zvf::flag_debug_build)
        m_modell->setze_zeilen({{{QStringLiteral("Fonticulua Segmentatus"), QStringLiteral("3/3"), QStringLiteral("19,010")}, {}, {}}});
    resizeEvent(nullptr);
}

void Bio_daten_planet::setVisible(bool sichtbar)
{
    // Its height is that of its rows (or of three) from its first frame: the built-in one is
    // taller, and a window that shrinks once shown has been laid out at the taller size. Sized
    // before it shows, its children are laid out for that height with the show's own resize.
    if (sichtbar && !isVisible())
        hoehe_nach_zeilen();
    QWidget::setVisible(sichtbar);
}

void Bio_daten_planet::closeEvent(QCloseEvent* e)
{
    zvf::flag_bio_daten_planet_open = false;
    Live_stand::fenster_offen(Seitenfenster::fenster::bio_daten_planet, false);
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (g_fenster == this)
        g_fenster = nullptr;
    QWidget::closeEvent(e);
}

void Bio_daten_planet::resizeEvent(QResizeEvent* e)
{
    if (e)
        QWidget::resizeEvent(e);
    const int groesse = erkundungs_anzeige::bio_planet_schrift(width(), massstab::px);
    const bool neue_schrift = lb_bio_werte->font().pointSize() != massstab::punkte(groesse);
    for (QWidget* w : {static_cast<QWidget*>(tl_wert_von_bis), static_cast<QWidget*>(tl_akt_wert),
                       static_cast<QWidget*>(lb_bio_werte)})
        entwurfs_schrift_setzen(w, groesse);
    // The sample count is what the player watches while sampling: it shows whole, and so do the
    // values in MCr, at every font; the species names give them room and end in ".." where
    // they are cut.
    lb_bio_werte->setze_anteils_breiten(QStringLiteral("65%,16%,19%"), {1, 2}, {0});
    // A wider window draws its rows in a larger font: they stay whole. A height the player gave
    // at the same font stays his.
    if (neue_schrift && m_modell->rowCount() > 0)
        hoehe_nach_zeilen();
}

void erkundungs_seitenfenster_anbinden()
{
    using Seitenfenster::fenster;
    seitenfenster_register::registriere(fenster::hval_explorer,
                                        {[] { return static_cast<QWidget*>(HighValExplorer::instanz()); },
                                         [] { return static_cast<QWidget*>(HighValExplorer::wenn_offen()); },
                                         fenster_nummer::high_val_explorer});
    seitenfenster_register::registriere(fenster::bios_im_system,
                                        {[] { return static_cast<QWidget*>(Bios_im_System::instanz()); },
                                         [] { return static_cast<QWidget*>(Bios_im_System::wenn_offen()); },
                                         std::nullopt});
    seitenfenster_register::registriere(fenster::bio_daten_planet,
                                        {[] { return static_cast<QWidget*>(Bio_daten_planet::instanz()); },
                                         [] { return static_cast<QWidget*>(Bio_daten_planet::wenn_offen()); },
                                         std::nullopt});
}
