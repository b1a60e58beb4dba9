#include "ui/handel/prospektor_fenster.h"

#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_lage_melder.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

QPointer<Anzeige_prospektor> g_fenster;

// The height of the window at its anchor, in design pixels: a taller window grows upwards
// from there, so that its bottom stays where this one's ends.
constexpr int k_basis_hoehe = 90;
// The design's largest height: a heading and the rows of three results of three materials with
// their content lines, at the design font.
constexpr int k_hoechste_hoehe = 300;
constexpr int k_ganze_zeilen = 3 * (1 + 3 + 1);

// The side windows' black cells, the marked material in light blue; the share ends 3 pixels
// before the cell's right edge.
class prospektor_delegat : public zellen_delegat {
public:
    explicit prospektor_delegat(QObject* eltern) : zellen_delegat(eltern) { setze_seitenfenster_art(true); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        zellen_delegat::initStyleOption(option, index);
        if (index.data(Qt::UserRole).toInt() == int(prospektor_zeilen_art::markiert)) {
            const auto& blau = zvf::Hell_blau;
            option->palette.setColor(QPalette::Text, QColor(blau.r, blau.g, blau.b));
        }
    }
};

}

Anzeige_prospektor::Anzeige_prospektor(QWidget* eltern)
    : QWidget(eltern)
{
    ueber_dem_spiel::einrichten(this);
    setWindowTitle(QStringLiteral("Anzeige Prospektoergebnisse"));
    setMinimumSize(massstab::px(QSize(180, k_basis_hoehe)));
    setMaximumSize(massstab::px(QSize(220, k_hoechste_hoehe)));
    resize(massstab::px(QSize(180, 144)));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    m_liste = new QTableView(this);
    m_liste->setObjectName(QStringLiteral("lb_prospektor_inhalt_anz"));
    m_liste->setModel(&m_modell);
    m_liste->setItemDelegate(new prospektor_delegat(m_liste));
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar comes and goes with the rows and narrows the list's view when it comes.
    m_liste->viewport()->installEventFilter(this);
    m_liste->verticalHeader()->hide();
    // Rows as high as the list's font needs, not the style's fixed row height.
    m_liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_liste->verticalHeader()->setMinimumSectionSize(1);
    m_liste->installEventFilter(this);
    // The headings white on black from x 4, as the other side windows' lists draw them.
    auto* kopf = new listen_kopf(m_liste);
    kopf->setze_farben(Qt::black, Qt::white);
    kopf->setze_sortierpfeil(false);
    m_liste->setHorizontalHeader(kopf);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    // The columns are shares of the list's width: the least width a heading takes by the style
    // (that of its font, 52 px in Noto Sans at 13 points) would push the "%" column past the
    // list's right edge, where its numbers are cut without "..".
    kopf->setMinimumSectionSize(0);
    kopf->setSectionsClickable(false);
    m_liste->setShowGrid(true);
    m_liste->setStyleSheet(QStringLiteral("QTableView { background: black; gridline-color: #505050; }"));
    schrift_folgen();
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_liste, &QWidget::customContextMenuRequested, this, &Anzeige_prospektor::kontext_menue);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_liste);

    m_timer_reset_flag.setSingleShot(true);
    m_timer_reset_flag.setInterval(500);
    connect(&m_timer_reset_flag, &QTimer::timeout, this, [this] { flag_auto_bewegt = false; });
    connect(&Handel::prospektor(), &Handel::prospektor_meldungen::datiere_anzeigen_auf, this,
            &Anzeige_prospektor::datiere_anzeigen_auf);
    // The list keeps the system font until the player sizes the window; the window's own growth
    // with its rows, its place from the layout and the positions editor's values change nothing.
    connect(&fenster_lage_melder::einziger(), &fenster_lage_melder::vom_spieler_geaendert, this, [this](QWidget* w, bool platz) {
        if (w == this && !platz)
            schrift_nach_breite();
    });
}

// The window's place is its inner area's, as for every window of the program: its record, the
// anchor and the moves below all count without the frame the window manager adds, so a frame
// neither shifts the window at each refresh nor its stored place at each reopening.
int Anzeige_prospektor::oben() const { return geometry().top(); }

void Anzeige_prospektor::datiere_anzeigen_auf()
{
    if (w_start_fenster_Position < 0)
        w_start_fenster_Position = oben();
    m_modell.datiere_anzeigen_auf();
    const int zeilen_hoehe = m_liste->verticalHeader()->defaultSectionSize();
    const int basis = massstab::px(k_basis_hoehe);
    const qint64 h = qBound(qint64(basis), (m_modell.rowCount() + 2) * qint64(zeilen_hoehe),
                            qint64(std::max(massstab::px(360), hoechste_hoehe())));
    resize(width(), int(h));
    const int hoehe = height();
    int ziel = int(w_start_fenster_Position);
    if (hoehe > basis) {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        const int erste_zeile = schirm ? schirm->availableGeometry().top() : 0;
        ziel = qMax<int>(erste_zeile + massstab::px(25), int(w_start_fenster_Position - (hoehe - basis)));
    }
    // The window's bottom stays where a window of the base height at the anchor would end.
    if (oben() != ziel) {
        flag_auto_bewegt = true;
        setGeometry(geometry().left(), ziel, width(), hoehe);
    }
    spalten_breiten();
}

void Anzeige_prospektor::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The opening runs once per window: a later show of the open window changes nothing.
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    setWindowTitle(Textdaten::wtxt_oder(Textdaten::k_wtxt_fenster_titel_anzeige_prospektoren_ergebnisse,
                                        QStringLiteral("Prospektorenergebnisse")));
    zvf::flag_prospector_anzeige_open = true;
    flag_auto_bewegt = false;
    w_start_fenster_Position = -1;
    const auto satz = Grund_funktionen::cl_fenster_daten.value(fenster_nummer::anzeige_prospektor);
    // At the base height: the record's top is the anchor, the top of a window of that height.
    if (satz && satz->width > 0)
        setGeometry(int(satz->left), int(satz->top), int(satz->width), massstab::px(k_basis_hoehe));
    datiere_anzeigen_auf();
}

void Anzeige_prospektor::geometrie_merken() const
{
    if (const auto satz = Grund_funktionen::cl_fenster_daten.value(fenster_nummer::anzeige_prospektor)) {
        satz->left = geometry().left();
        satz->top = w_start_fenster_Position;
        satz->width = width();
        satz->height = qMin(massstab::px(k_basis_hoehe), height());
    }
}

void Anzeige_prospektor::angeordnet_bei(QPoint platz)
{
    flag_auto_bewegt = true;
    setGeometry(QRect(platz, size()));
    w_start_fenster_Position = platz.y() + qMax(0, height() - massstab::px(k_basis_hoehe));
}

void Anzeige_prospektor::closeEvent(QCloseEvent* e)
{
    if (zvf::flag_prospector_anzeige_open)
        geometrie_merken();
    zvf::flag_prospector_anzeige_open = false;
    zvf::e_prospector_ergebnisse.clear();
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (g_fenster == this)
        g_fenster = nullptr;
    QWidget::closeEvent(e);
}

void Anzeige_prospektor::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (flag_auto_bewegt)
        m_timer_reset_flag.start();
    else
        // The anchor is the top of a window of the base height whose bottom is this one's: a
        // taller window the player moved stays where he put it at the next prospect and the next
        // opening, instead of leaping up by what it has grown.
        w_start_fenster_Position = oben() + qMax(0, height() - massstab::px(k_basis_hoehe));
}

void Anzeige_prospektor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    spalten_breiten();
}

void Anzeige_prospektor::schrift_nach_breite()
{
    const int b = width();
    QFont f = m_liste->font();
    // In points, as every font size of the program; the steps are design widths at the scale.
    f.setPointSize(b > massstab::px(218) ? 15 : b >= massstab::px(200) ? 14 : 13);
    m_liste->setFont(f);
}

int Anzeige_prospektor::hoechste_hoehe() const
{
    const int zeilen = m_liste->horizontalHeader()->sizeHint().height()
                       + k_ganze_zeilen * m_liste->verticalHeader()->defaultSectionSize() + 2 * m_liste->frameWidth();
    return std::max(massstab::px(k_hoechste_hoehe), zeilen);
}

bool Anzeige_prospektor::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == m_liste->viewport() && e->type() == QEvent::Resize)
        spalten_breiten();
    else if (objekt == m_liste && e->type() == QEvent::FontChange)
        schrift_folgen();
    return QWidget::eventFilter(objekt, e);
}

void Anzeige_prospektor::schrift_folgen()
{
    // The headings in the list's font also where the platform gives headings a font of their own:
    // every property set, also those the list only takes from the system font, so that none falls
    // back to the headings' own.
    QFont kopf = m_liste->font();
    kopf.setResolveMask(QFont::AllPropertiesResolved);
    m_liste->horizontalHeader()->setFont(kopf);
    // The text's height and room for the baseline 4 pixels above the cell's bottom.
    m_liste->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_liste->font()).height() + 4);
    // A family whose lines are taller than the design's: three results still show whole.
    setMaximumHeight(hoechste_hoehe());
}

void Anzeige_prospektor::spalten_breiten()
{
    // 75 % and 25 % of what the list shows beside its scroll bar, which comes and goes with the rows.
    const int nutzbar = m_liste->viewport()->width();
    m_liste->setColumnWidth(0, nutzbar * 75 / 100);
    m_liste->setColumnWidth(1, nutzbar - nutzbar * 75 / 100);
}

void Anzeige_prospektor::kontext_menue(const QPoint& ort)
{
    const QModelIndex index = m_liste->indexAt(ort);
    w_contextual_menue_zeile = index.isValid() ? index.row() : -1;
    qint64 gewaehlt = -1;
    const QStringList eintraege = m_modell.menue_eintraege(w_contextual_menue_zeile, gewaehlt);
    QMenu menue(this);
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        QAction* a = menue.addAction(eintraege.at(i));
        if (i == gewaehlt) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
    const QAction* wahl = menue.exec(m_liste->viewport()->mapToGlobal(ort));
    if (!wahl)
        return;
    m_modell.menue_wahl(wahl->text(), w_contextual_menue_zeile);
    datiere_anzeigen_auf();
}

namespace handel_fenster {

Anzeige_prospektor* anzeige_prospektor()
{
    if (!g_fenster) {
        g_fenster = new Anzeige_prospektor();
        g_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_fenster;
}

Anzeige_prospektor* anzeige_prospektor_wenn_offen() { return g_fenster; }

void seitenfenster_anbinden()
{
    seitenfenster_register::registriere(Seitenfenster::fenster::prospektor,
                                        {[] { return static_cast<QWidget*>(anzeige_prospektor()); },
                                         [] { return static_cast<QWidget*>(anzeige_prospektor_wenn_offen()); },
                                         fenster_nummer::anzeige_prospektor,
                                         [](QWidget* w) {
                                             if (auto* f = qobject_cast<Anzeige_prospektor*>(w); f && zvf::flag_prospector_anzeige_open)
                                                 f->geometrie_merken();
                                         }});
}

}
