#include "ui/missionen/missions_seitenfenster.h"

#include "bgs/missions_seitenfenster_daten.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/ueber_dem_spiel.h"
#include "ui/gemeinsam/zellen_delegat.h"
#include "ui/missionen/missions_fenster.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The stored place and width (the height follows the rows), kept on the screens present.
void platziere(QWidget* w, int nr)
{
    if (const auto s = fenster_satz(nr))
        auf_schirm_legen(w, QRect(int(s->left), int(s->top), int(s->width), w->height()));
}

void richte_seitenfenster_ein(QWidget* w, listen_feld* liste)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    ueber_dem_spiel::einrichten(w);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    w->setAutoFillBackground(true);
    w->setPalette(p);
    liste->setPalette(p);
    schwarze_farben(liste);
    // Lines between the rows and between the columns.
    liste->setze_gitter(listen_feld::gitter_art::beide);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setSortingEnabled(true);
    liste->header()->setSortIndicatorShown(false);
}

QPointer<startanzeige_faellige_missionen>& faellige() // kein Modulzustand: the open window, no data
{
    static QPointer<startanzeige_faellige_missionen> f;
    return f;
}

QPointer<missions_waren_im_markt>& waren() // kein Modulzustand: the open window, no data
{
    static QPointer<missions_waren_im_markt> f;
    return f;
}

// A "vorh." cell sorts by its leading number ("12K" counts as 12).
class vorh_zelle : public QStandardItem {
public:
    using QStandardItem::QStandardItem;
    bool operator<(const QStandardItem& andere) const override
    {
        return Grund_funktionen::missions_waren_vorh_wert(text())
            < Grund_funktionen::missions_waren_vorh_wert(andere.text());
    }
};

// A cell of the missions due: "Text" and "Ziel" sort by the numbers read from them, the other
// columns by their text.
class faellige_zelle : public QStandardItem {
public:
    using QStandardItem::QStandardItem;
    bool operator<(const QStandardItem& andere) const override
    {
        const auto a = Grund_funktionen::faellige_sortier_wert(column(), text());
        const auto b = Grund_funktionen::faellige_sortier_wert(andere.column(), andere.text());
        if (a && b)
            return *a < *b;
        return QStandardItem::operator<(andere);
    }
};

// What a cell needs beside its text: the style's text margins on both sides and the grid line.
int spalten_zugabe(const QWidget* liste)
{
    return 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1) + 1;
}

enum class zellen_art { waren, waren_vorh, faellig };

QList<QStandardItem*> zellen(const QStringList& texte, const QColor& farbe, zellen_art art)
{
    QList<QStandardItem*> l;
    for (int i = 0; i < texte.size(); ++i) {
        QStandardItem* z = nullptr;
        if (art == zellen_art::faellig)
            z = new faellige_zelle(texte[i]);
        else if (art == zellen_art::waren_vorh && i == 2)
            z = new vorh_zelle(texte[i]);
        else
            z = new QStandardItem(texte[i]);
        z->setEditable(false);
        z->setForeground(farbe);
        z->setBackground(Qt::black);
        l << z;
    }
    return l;
}

}

// ---- missions due ----

namespace {
// The widest time a mission is due at.
const QString k_zeit_muster = QStringLiteral("00.00.0000 00:00");
}

startanzeige_faellige_missionen* startanzeige_faellige_missionen::instanz()
{
    if (!faellige()) {
        auto* f = new startanzeige_faellige_missionen();
        faellige() = f;
        f->setWindowTitle(Textdaten::wtxt_oder(
            Textdaten::k_wtxt_fenster_titel_startanz_flg_missionen,
            QStringLiteral("Fällige Missionen  (binnen 30 h oder nächste danach, rot bedeutet abgelaufen)")));
        zvf::flag_start_anz_fael_mis_open = true;
        platziere(f, fenster_nummer::startanzeige_faellige_missionen);
        f->datiere_anzeigen_auf();
        f->tm_close_timer->start(int(zvf::w_wdw_fael_missionen_schliesszeit * 60000));
        f->show();
    }
    return faellige();
}

startanzeige_faellige_missionen* startanzeige_faellige_missionen::wenn_offen() { return faellige(); }

startanzeige_faellige_missionen::startanzeige_faellige_missionen() : QWidget(nullptr)
{
    lb_missionen = new listen_feld(this);
    richte_seitenfenster_ein(this, lb_missionen);
    lb_missionen->setze_auswahl_sichtbar(false);
    setMinimumSize(massstab::px(QSize(300, 70)));
    setMaximumSize(massstab::px(QSize(800, 700)));
    resize(massstab::px(QSize(460, 60)));
    lb_missionen->setGeometry(massstab::px(QRect(0, 0, 460, 60)));
    m_modell = new QStandardItemModel(0, 4, this);
    m_modell->setHorizontalHeaderLabels(
        {QStringLiteral("Abgabezeit"), QStringLiteral("Cmdr."), QStringLiteral("Text"), QStringLiteral("Ziel")});
    lb_missionen->setze_breiten_angabe(QStringLiteral("110,22%,,29%"));
    lb_missionen->setModel(m_modell);
    tm_close_timer = new QTimer(this);
    tm_close_timer->setSingleShot(true);
    connect(tm_close_timer, &QTimer::timeout, this, &QWidget::close);
}

void startanzeige_faellige_missionen::datiere_anzeigen_auf()
{
    const Grund_funktionen::faellige_anzeige a = Grund_funktionen::faellige_missionen_ermitteln();
    // Measured on the list itself: its screen's resolution decides how wide the text is drawn.
    const QFontMetricsF mass(lb_missionen->font(), lb_missionen);
    QList<double> gemessen;
    for (const QString& t : a.laengste_texte)
        gemessen << mass.horizontalAdvance(t);
    // While a mission is listed its time column takes a whole date and time (below): the columns
    // share the room with that width, not with the dates listed.
    if (!a.zeilen.isEmpty() && !gemessen.isEmpty())
        gemessen[0] = std::max(gemessen[0], mass.horizontalAdvance(k_zeit_muster));
    // The window keeps the width it has (its record's, or the user's): columns too wide for it
    // keep their widths.
    const int zugabe = spalten_zugabe(lb_missionen);
    lb_missionen->resize(width(), lb_missionen->height());
    // The headings whole, also over a short commander's name.
    QList<int> kopf;
    const auto* kopf_zeile = qobject_cast<const listen_kopf*>(lb_missionen->header());
    for (int k = 0; k < m_modell->columnCount(); ++k)
        kopf << (kopf_zeile ? kopf_zeile->text_bedarf(k) : lb_missionen->header()->sectionSizeHint(k));
    // The columns share the list's room inside its frame (the view's own width may not be laid
    // out yet before the window shows).
    const int raum = lb_missionen->width() - 2 * lb_missionen->frameWidth();
    const QList<int> breiten = Grund_funktionen::faellige_spalten_breiten(gemessen, raum, zugabe, kopf);
    if (!breiten.isEmpty()) {
        // Where the texts fit, the target takes the rest; where not, the text does, but never
        // less than its heading needs: then it keeps that and the target gives way.
        const bool passt = Grund_funktionen::faellige_spalten_summe(gemessen, zugabe, kopf) < raum;
        const bool text_rest = !passt && raum - breiten[0] - breiten[1] - breiten[3] >= kopf.value(2);
        lb_missionen->setze_breiten_angabe(text_rest ? QStringLiteral("%1,%2,,%3").arg(breiten[0]).arg(breiten[1]).arg(breiten[3])
                                                     : QStringLiteral("%1,%2,%3,").arg(breiten[0]).arg(breiten[1]).arg(breiten[2]),
                                           true);
    }
    m_modell->removeRows(0, m_modell->rowCount());
    for (const Grund_funktionen::faellige_zeile& z : a.zeilen)
        m_modell->appendRow(zellen(z.zellen, z.abgelaufen ? QColor(255, 0, 0) : QColor(255, 255, 255), zellen_art::faellig));
    // The time a mission is due is what the window is for: while a mission is listed, its column
    // makes room for a whole date and time before the shared columns keep theirs. Without one
    // there is no time to show, and the headings keep their room.
    lb_missionen->setze_zeilen_muster(0, m_modell->rowCount() > 0 ? k_zeit_muster : QString(), 0);
    const int zeilen_hoehe = lb_missionen->sizeHintForRow(0) > 0 ? lb_missionen->sizeHintForRow(0)
                                                                  : lb_missionen->fontMetrics().height() + 4;
    resize(width(), Grund_funktionen::faellige_fenster_hoehe(lb_missionen->y(), zeilen_hoehe, m_modell->rowCount(),
                                                             massstab::px));
    lb_missionen->resize(width(), height());
}

void startanzeige_faellige_missionen::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The list fills the window at every size, also when the user widens it to read the texts.
    lb_missionen->setGeometry(0, 0, width(), height());
}

void startanzeige_faellige_missionen::geometrie_merken() const
{
    fenster_lage_merken(this, fenster_nummer::startanzeige_faellige_missionen);
}

void startanzeige_faellige_missionen::closeEvent(QCloseEvent* ereignis)
{
    if (zvf::flag_start_anz_fael_mis_open)
        geometrie_merken();
    zvf::flag_start_anz_fael_mis_open = false;
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (faellige() == this)
        faellige() = nullptr;
    ereignis->accept();
}

// ---- mission goods on sale ----

missions_waren_im_markt* missions_waren_im_markt::instanz()
{
    if (!waren()) {
        auto* f = new missions_waren_im_markt();
        waren() = f;
        platziere(f, fenster_nummer::missions_waren_im_markt);
        if (const auto s = fenster_satz(fenster_nummer::missions_waren_im_markt))
            f->resize(f->width(), int(s->height));
        zvf::flag_window_waren_vorh_open = true;
        f->Timer_self_close->setInterval(int(zvf::w_wdw_fehlende_waren_schliesszeit * 1000));
        f->Timer_self_close->start();
        f->show();
    }
    return waren();
}

missions_waren_im_markt* missions_waren_im_markt::wenn_offen() { return waren(); }

missions_waren_im_markt::missions_waren_im_markt() : QWidget(nullptr)
{
    setWindowTitle(QStringLiteral("Missionswaren im Markt"));
    lb_alle_vorh_waren = new listen_feld(this);
    richte_seitenfenster_ein(this, lb_alle_vorh_waren);
    lb_alle_vorh_waren->setRootIsDecorated(true);
    lb_alle_vorh_waren->setUniformRowHeights(true);
    lb_alle_vorh_waren->setze_auswahl_sichtbar(false);
    setMinimumSize(massstab::px(QSize(200, 60)));
    setMaximumSize(massstab::px(QSize(300, 600)));
    resize(massstab::px(QSize(260, 48)));
    m_modell = new QStandardItemModel(0, 3, this);
    m_modell->setHorizontalHeaderLabels({QStringLiteral("Warenname"), QStringLiteral("ben."), QStringLiteral("vorh.")});
    lb_alle_vorh_waren->setModel(m_modell);
    // The cells as the other black windows over the game draw theirs.
    if (auto* maler = qobject_cast<zellen_delegat*>(lb_alle_vorh_waren->itemDelegate()))
        maler->setze_seitenfenster_art(true);
    lb_alle_vorh_waren->setze_spalten_ausrichtung(2, Qt::AlignRight);
    // The widths it is made with; the rule by the window's width holds only while the user
    // resizes the window.
    lb_alle_vorh_waren->setze_breiten_angabe(QStringLiteral("*,48,52"));
    connect(lb_alle_vorh_waren, &QTreeView::expanded, this, &missions_waren_im_markt::hoehe_anpassen);
    connect(lb_alle_vorh_waren, &QTreeView::collapsed, this, &missions_waren_im_markt::hoehe_anpassen);
    Timer_self_close = new QTimer(this);
    Timer_self_close->setSingleShot(true);
    connect(Timer_self_close, &QTimer::timeout, this, &QWidget::close);
}

void missions_waren_im_markt::datiere_anzeigen_auf(const QStringList& zeilen)
{
    Timer_self_close->stop();
    Timer_self_close->start();
    m_modell->removeRows(0, m_modell->rowCount());
    for (const Grund_funktionen::waren_zeile& w : Grund_funktionen::missions_waren_zeilen_lesen(zeilen)) {
        const QList<QStandardItem*> zeile = zellen(w.zellen, Qt::white, zellen_art::waren_vorh);
        for (const QString& d : w.details)
            zeile.first()->appendRow(zellen(d.split(zvf::k_txt_tab), Qt::white, zellen_art::waren));
        m_modell->appendRow(zeile);
    }
    hoehe_anpassen();
}

void missions_waren_im_markt::hoehe_anpassen()
{
    int zeilen = 0;
    for (int r = 0; r < m_modell->rowCount(); ++r) {
        ++zeilen;
        if (lb_alle_vorh_waren->isExpanded(m_modell->index(r, 0)))
            zeilen += m_modell->item(r)->rowCount();
    }
    const int zeilen_hoehe = lb_alle_vorh_waren->sizeHintForRow(0) > 0 ? lb_alle_vorh_waren->sizeHintForRow(0)
                                                                         : fontMetrics().height() + 4;
    resize(width(), Grund_funktionen::missions_waren_fenster_hoehe(zeilen, zeilen_hoehe, massstab::px));
}

void missions_waren_im_markt::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    lb_alle_vorh_waren->setGeometry(0, 0, width(), height());
    // A resize the window system reports is the user's; the window's own (its opening at the
    // stored place, the height following the rows) keeps the columns as they are.
    if (!ereignis->spontaneous() || ereignis->size().width() == ereignis->oldSize().width())
        return;
    const auto [ben, vorh] = Grund_funktionen::missions_waren_spalten_breiten(width(), massstab::px);
    lb_alle_vorh_waren->setze_breiten_angabe(QStringLiteral("*,%1,%2").arg(ben).arg(vorh), true);
}

void missions_waren_im_markt::geometrie_merken() const { fenster_lage_merken(this, fenster_nummer::missions_waren_im_markt); }

void missions_waren_im_markt::closeEvent(QCloseEvent* ereignis)
{
    geometrie_merken();
    zvf::flag_window_waren_vorh_open = false;
    Timer_self_close->stop();
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (waren() == this)
        waren() = nullptr;
    ereignis->accept();
}

void missions_seitenfenster_anbinden()
{
    seitenfenster_register::registriere(Seitenfenster::fenster::missions_waren,
                                        {[] { return static_cast<QWidget*>(missions_waren_im_markt::instanz()); },
                                         [] { return static_cast<QWidget*>(missions_waren_im_markt::wenn_offen()); },
                                         fenster_nummer::missions_waren_im_markt});
    seitenfenster_register::registriere(Seitenfenster::fenster::missions_fenster,
                                        {[] { return static_cast<QWidget*>(Missions_fenster::instanz()); },
                                         [] { return static_cast<QWidget*>(Missions_fenster::wenn_offen()); },
                                         fenster_nummer::missions_fenster});
    seitenfenster_register::registriere(Seitenfenster::fenster::faellige_missionen,
                                        {[] { return static_cast<QWidget*>(startanzeige_faellige_missionen::instanz()); },
                                         [] { return static_cast<QWidget*>(startanzeige_faellige_missionen::wenn_offen()); },
                                         fenster_nummer::startanzeige_faellige_missionen});
}
