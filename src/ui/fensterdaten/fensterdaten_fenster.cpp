#include "ui/fensterdaten/fensterdaten_fenster.h"

#include "core/fenster_positionen.h"
#include "core/fenster_vorgaben.h"
#include "core/fensterdaten_regeln.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_lage_melder.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_farben.h"
#include "ui/gemeinsam/massstab.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QToolButton>

namespace zvf = zentrale_variablen_festlegungen;
namespace regeln = fensterdaten_regeln;

namespace {

constexpr QSize k_entwurf{626, 278};
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"lb_fensterauswahl", liste, "", 0, 20, 20, 215, 208, "LT", 0, "Fensterauswahl", "", "SelectionChanged"},
    {"gb_gespeicherte_positionen", gruppe, "", 0, 246, 18, 174, 210, "LT", 1, "Aktuelle Positionen", "", ""},
    {"Label1", label, "gb_gespeicherte_positionen", 0, 254, 49, 70, 20, "LT", 0, "X-Postion", "schwarz", "Opening"},
    {"Label2", label, "gb_gespeicherte_positionen", 0, 254, 71, 70, 20, "LT", 1, "Y-Position", "schwarz", "Opening"},
    {"Label3", label, "gb_gespeicherte_positionen", 0, 254, 93, 70, 20, "LT", 2, "Breite", "schwarz", "Opening"},
    {"Label4", label, "gb_gespeicherte_positionen", 0, 254, 115, 70, 20, "LT", 3, "Höhe", "schwarz", "Opening"},
    {"tf_ist_fensterpositionen", textfeld, "gb_gespeicherte_positionen", 0, 336, 49, 60, 22, "LT", 4, "", "index=0", "TextChanged,Opening"},
    {"tf_ist_fensterpositionen", textfeld, "gb_gespeicherte_positionen", 0, 336, 71, 60, 22, "LT", 5, "", "index=1", "TextChanged,Opening"},
    {"tf_ist_fensterpositionen", textfeld, "gb_gespeicherte_positionen", 0, 336, 115, 60, 22, "LT", 6, "", "index=3", "TextChanged,Opening"},
    {"tf_ist_fensterpositionen", textfeld, "gb_gespeicherte_positionen", 0, 336, 93, 60, 22, "LT", 7, "", "index=2", "TextChanged,Opening"},
    {"pb_akt_fensterposition_uebernehmen", knopf, "gb_gespeicherte_positionen", 0, 254, 144, 157, 20, "LT", 8, "Übernehmen", "aus", "Pressed,Opening"},
    {"pb_akt_fensterposition_als_def_wert", knopf, "gb_gespeicherte_positionen", 0, 254, 174, 157, 20, "LT", 9, "Als Default übernehmen", "", "Pressed,Opening"},
    {"GB_default_positionen", gruppe, "", 0, 432, 18, 174, 210, "LT", 2, "Default-Positionen", "", ""},
    {"Label5", label, "GB_default_positionen", 0, 440, 49, 70, 20, "LT", 0, "X-Postion", "schwarz", "Opening"},
    {"Label6", label, "GB_default_positionen", 0, 440, 71, 70, 20, "LT", 1, "Y-Position", "schwarz", "Opening"},
    {"Label7", label, "GB_default_positionen", 0, 440, 93, 70, 20, "LT", 2, "Breite", "schwarz", "Opening"},
    {"Label8", label, "GB_default_positionen", 0, 440, 115, 70, 20, "LT", 3, "Höhe", "schwarz", "Opening"},
    {"tf_def_fensterpositionen", textfeld, "GB_default_positionen", 0, 522, 49, 60, 22, "LT", 4, "", "index=0", "TextChanged,Opening"},
    {"tf_def_fensterpositionen", textfeld, "GB_default_positionen", 0, 522, 71, 60, 22, "LT", 5, "", "index=1", "TextChanged,Opening"},
    {"tf_def_fensterpositionen", textfeld, "GB_default_positionen", 0, 522, 115, 60, 22, "LT", 6, "", "index=3", "TextChanged,Opening"},
    {"tf_def_fensterpositionen", textfeld, "GB_default_positionen", 0, 522, 93, 60, 22, "LT", 7, "", "index=2", "TextChanged,Opening"},
    {"pb_def_fensterposition_uebernehmen", knopf, "GB_default_positionen", 0, 440, 144, 157, 20, "LT", 8, "Übernehmen", "aus", "Pressed,Opening"},
    {"pb_akt_fensterposition_anwenden", knopf, "GB_default_positionen", 0, 440, 196, 157, 20, "LT", 9, "Auf Fenster anwenden", "", "Pressed,Opening"},
    {"pb_progr_def_werte", knopf, "GB_default_positionen", 0, 440, 170, 157, 20, "LT", 10, "Programm def. Werte", "", "Opening,Pressed"},
    {"cb_def_fensterpos_bei_start_setzen_tx", label, "", 0, 269, 227, 223, 40, "LT", 3, "Bei Programmstart für dieses Fenster immer Defaultwerte setzen", "schwarz;mehrzeilig", "MouseDown,MouseEnter,MouseExit,Opening"},
    {"cb_def_fensterpos_bei_start_setzen", haken, "", 0, 248, 237, 20, 20, "LT", 4, "", "", "ValueChanged,MouseEnter,MouseExit"},
    {"BevelButton3", bevel_knopf, "", 0, 602, 2, 22, 22, "TR", 5, "", "groesse=12;kein_fokus;bild=Fragezeichen24x24", "Pressed,Opening"},
    {"pb_ausgew_fenster_oeffnen", knopf, "", 0, 20, 240, 215, 20, "LT", 6, "Ausgewähltes Fenster öffnen", "", "Pressed,Opening"},
    {"tl_plattform_hinweis", label, "", 0, 246, 0, 352, 18, "LT", 7, "", "farbe=255,58,0;unsichtbar", ""},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(FENSTERDATEN_ELEMENTE)};

QPointer<vyk_fensterdaten>& einziges()
{
    static QPointer<vyk_fensterdaten> fenster; // kein Modulzustand: the one window while it lives, no data
    return fenster;
}

// The font size of the editor's controls: the setting, at most 14; 0 keeps the system size.
void schrift_setzen(QWidget* w)
{
    const qint64 groesse = std::min<qint64>(massstab::einstellungs_punkte(), 14);
    if (!w || groesse <= 0)
        return;
    QFont f = w->font();
    f.setPointSize(int(groesse));
    w->setFont(f);
}

QColor farbe(const farbe_rgb& f) { return QColor::fromRgb(f.rgb()); }

// The default record of window `nr`, made empty when there is none yet; nullptr beyond the
// records.
std::shared_ptr<fenster_positionen> default_satz(qint64 nr)
{
    auto& daten = Grund_funktionen::cl_default_fenster_daten;
    if (nr < 0 || nr >= daten.size())
        return nullptr;
    if (!daten[nr])
        daten[nr] = std::make_shared<fenster_positionen>();
    return daten[nr];
}

// Values entered here are the player's and stay at every font: the place, and the size where it
// differs from the record's. A size left as it stood (the only one a window of fixed size has)
// stays what it was, the built-in one at the run's font unless the player gave it before.
void lage_eintragen(fenster_positionen& satz, const QRect& lage)
{
    if (lage.width() != satz.width || lage.height() != satz.height)
        satz.vom_spieler |= k_groesse_vom_spieler;
    satz.vom_spieler |= k_platz_vom_spieler;
    satz.links_eingezogen.reset();
    satz.top = lage.top();
    satz.left = lage.left();
    satz.width = lage.width();
    satz.height = lage.height();
}

// The side window of record number `nr` in the side-window table, if it has an entry.
std::optional<Seitenfenster::fenster> seitenfenster_mit_nummer(qint64 nr)
{
    for (const auto& [f, e] : seitenfenster_register::alle())
        if (e.satz_nummer == nr)
            return f;
    return std::nullopt;
}

}

vyk_fensterdaten* vyk_fensterdaten::oeffnen()
{
    if (einziges()) {
        einziges()->show();
        einziges()->raise();
        einziges()->activateWindow();
        return einziges();
    }
    auto* f = new vyk_fensterdaten();
    einziges() = f;
    // Centred on the first display, its whole area, each half-pixel dropped.
    const QList<plattform_dienste::bildschirm> schirme = dienste().bildschirme();
    const plattform_dienste::bildschirm erster = schirme.value(0);
    f->move(regeln::zentriert(QSize(erster.breite, erster.hoehe), f->size()));
    zvf::flag_fenstereditor_offen = true;
    return f;
}

vyk_fensterdaten* vyk_fensterdaten::zeige()
{
    vyk_fensterdaten* f = oeffnen();
    f->show();
    return f;
}

vyk_fensterdaten* vyk_fensterdaten::zeige_modal()
{
    const bool neu = !einziges();
    vyk_fensterdaten* f = oeffnen();
    // Modal without waiting in a loop of its own: the rest of the program stays behind it
    // until it is closed.
    if (neu)
        f->setWindowModality(Qt::ApplicationModal);
    f->show();
    return f;
}

vyk_fensterdaten* vyk_fensterdaten::wenn_offen() { return einziges(); }

vyk_fensterdaten::vyk_fensterdaten()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                           | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane: Fenstereditor"));
    setFixedSize(massstab::px(k_entwurf));
    m_bauer = std::make_unique<fenster_bauer>(this, k_entwurf, this);
    m_bauer->erwarte(k_erwartet);
    m_bau_fehler = m_bauer->baue_ganz(k_tabelle);
    if (!m_bau_fehler.isEmpty())
        melde_bau_fehler(windowTitle(), m_bau_fehler);
    TAB_SEITE_ZUWEISUNGEN(FENSTERDATEN_ELEMENTE)

    // The fields keep black text on white in both schemes (a locked one greyed) and take whole
    // numbers only; a place left of or above the first display is negative.
    for (auto* satz : {&tf_ist_fensterpositionen, &tf_def_fensterpositionen}) {
        for (auto it = satz->cbegin(); it != satz->cend(); ++it) {
            QLineEdit* feld = it.value();
            QPalette p = feld->palette();
            for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(gruppe, QPalette::Base, Qt::white);
                p.setColor(gruppe, QPalette::Text, Qt::black);
            }
            feld->setPalette(p);
            const QString muster = it.key() < 2 ? QStringLiteral("-?\\d{0,6}") : QStringLiteral("\\d{0,5}");
            feld->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), feld));
        }
    }

    // The list: the eleven windows in record-number order, never sorted, one row at a time, the
    // chosen row blue with white text whether or not the list has the focus.
    auto* modell = lb_fensterauswahl->entwurfs_modell();
    for (const QString& name : fenster_positionen_namen()) {
        auto* zeile = new QStandardItem(name);
        zeile->setEditable(false);
        modell->appendRow(zeile);
    }
    lb_fensterauswahl->setSortingEnabled(false);
    lb_fensterauswahl->header()->setSectionsClickable(false);
    lb_fensterauswahl->setRootIsDecorated(false);
    lb_fensterauswahl->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_fensterauswahl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lb_fensterauswahl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette p = lb_fensterauswahl->palette();
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(gruppe, QPalette::Base, farbe(zvf::my_fill_color));
            p.setColor(gruppe, QPalette::Text, farbe(zvf::my_text_color));
        }
        lb_fensterauswahl->setPalette(p);
        auswahl_blau_weiss(lb_fensterauswahl);
        kopf_im_schema(lb_fensterauswahl->header());
    }
    connect(lb_fensterauswahl->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { lb_fensterauswahl_SelectionChanged(); });

    beschriften();
    connect(&m_bauer->anker(), &anker_helfer::angewendet, this, &vyk_fensterdaten::unten_legen);
    hoehe_nach_zeilen();
    // The platform's note is a status line, a little smaller than the rest.
    QFont klein = tl_plattform_hinweis->font();
    klein.setPointSizeF(std::max(6.0, klein.pointSizeF() - 1));
    tl_plattform_hinweis->setFont(klein);
    zeige_plattform_hinweis(QGuiApplication::platformName());

    // No window chosen at first: the groups stay closed until the user picks one, so that no
    // button can write the fields into a record nobody chose.
    lb_fensterauswahl->clearSelection();
    lb_fensterauswahl_SelectionChanged();
}

vyk_fensterdaten::~vyk_fensterdaten() = default;

QStringList vyk_fensterdaten::offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

void vyk_fensterdaten::beschriften()
{
    using namespace Textdaten;
    const std::array<QLabel*, 8> labels{Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8};
    const std::array<qint64, 4> schluessel{k_wtxt_oben, k_wtxt_links, k_wtxt_Breite, k_wtxt_hoehe};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        schrift_setzen(labels[i]);
        labels[i]->setText(wtxt(schluessel[i % 4]));
    }
    for (auto* satz : {&tf_ist_fensterpositionen, &tf_def_fensterpositionen})
        for (QLineEdit* feld : std::as_const(*satz))
            schrift_setzen(feld);
    const std::pair<QPushButton*, qint64> knoepfe[] = {
        {pb_akt_fensterposition_uebernehmen, k_wtxt_uebernehmen},
        {pb_akt_fensterposition_als_def_wert, k_wtxt_als_Default_uebernehmen},
        {pb_def_fensterposition_uebernehmen, k_wtxt_uebernehmen},
        {pb_akt_fensterposition_anwenden, k_wtxt_Auf_Fenster_anwenden},
        {pb_ausgew_fenster_oeffnen, k_wtxt_Ausgewaehltes_Fenster_oeffnen}};
    for (const auto& [knopf, schl] : knoepfe) {
        schrift_setzen(knopf);
        knopf->setText(wtxt(schl));
    }
    schrift_setzen(pb_progr_def_werte);
    schrift_setzen(lb_fensterauswahl);
    schrift_setzen(cb_def_fensterpos_bei_start_setzen_tx);
    QPalette p = cb_def_fensterpos_bei_start_setzen_tx->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, farbe(zvf::my_text_color));
    p.setColor(QPalette::Inactive, QPalette::WindowText, farbe(zvf::my_text_color));
    // Greyed while no window is chosen, like the box it captions.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    cb_def_fensterpos_bei_start_setzen_tx->setPalette(p);
    cb_def_fensterpos_bei_start_setzen_tx->setText(wtxt(k_wtxt_bei_prgst_immer_fenster_def_setzen));
    BevelButton3->setVisible(zvf::flag_hilfe_ist_da);
}

void vyk_fensterdaten::hoehe_nach_zeilen()
{
    // The eleven windows with the heading, in the font the list draws them: a family whose lines
    // are taller than the design's would otherwise hide the last one behind a scroll bar.
    const int entwurf = massstab::px(m_bauer->entwurf(lb_fensterauswahl->objectName())).height();
    m_mehr = std::max(0, lb_fensterauswahl->hoehe_fuer_zeilen(lb_fensterauswahl->model()->rowCount()) - entwurf);
    setFixedSize(massstab::px(k_entwurf) + QSize(0, m_mehr));
    unten_legen();
}

void vyk_fensterdaten::unten_legen()
{
    // From the design's places, so that laying them again moves nothing.
    const auto entwurf = [this](const QWidget* w) { return massstab::px(m_bauer->entwurf(w->objectName())); };
    QRect r = lb_fensterauswahl->geometry();
    r.setHeight(entwurf(lb_fensterauswahl).height() + m_mehr);
    lb_fensterauswahl->setGeometry(r);
    // The row below the list and the groups stays together: the button and the box with its caption.
    for (QWidget* w : {static_cast<QWidget*>(pb_ausgew_fenster_oeffnen), static_cast<QWidget*>(cb_def_fensterpos_bei_start_setzen),
                       static_cast<QWidget*>(cb_def_fensterpos_bei_start_setzen_tx)})
        w->move(w->x(), entwurf(w).top() + m_mehr);
}

void vyk_fensterdaten::zeige_plattform_hinweis(const QString& plattform_name)
{
    const QString hinweis = regeln::plattform_hinweis(plattform_name);
    tl_plattform_hinweis->setText(hinweis);
    tl_plattform_hinweis->setVisible(!hinweis.isEmpty());
}

int vyk_fensterdaten::gewaehlte_zeile() const
{
    const QModelIndexList zeilen = lb_fensterauswahl->selectionModel()->selectedRows();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

void vyk_fensterdaten::waehle_zeile(int zeile)
{
    auto* modell = lb_fensterauswahl->model();
    if (zeile < 0 || zeile >= modell->rowCount()) {
        lb_fensterauswahl->clearSelection();
        return;
    }
    lb_fensterauswahl->selectionModel()->setCurrentIndex(modell->index(zeile, 0),
                                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void vyk_fensterdaten::lb_fensterauswahl_SelectionChanged()
{
    const int s = gewaehlte_zeile();
    if (s == w_gewaehlter_fenster_index)
        return;
    for (auto* satz : {&tf_ist_fensterpositionen, &tf_def_fensterpositionen}) {
        satz->value(2)->setEnabled(true);
        satz->value(3)->setEnabled(true);
    }
    w_max_height = regeln::k_max_groesse;
    w_max_width = regeln::k_max_groesse;
    w_gewaehlter_fenster_index = s;
    if (s < 0) {
        GB_default_positionen->setEnabled(false);
        gb_gespeicherte_positionen->setEnabled(false);
        for (int i = 0; i < 4; ++i) {
            tf_ist_fensterpositionen.value(i)->clear();
            tf_def_fensterpositionen.value(i)->clear();
        }
        cb_def_fensterpos_bei_start_setzen->setEnabled(false);
        cb_def_fensterpos_bei_start_setzen->setChecked(false);
        cb_def_fensterpos_bei_start_setzen_tx->setEnabled(false);
        return;
    }
    // An open window's record follows the window first, so the fields show where it is now.
    if (QWidget* w = fenster_lage_melder::fenster_wenn_offen(s))
        fenster_lage_merken(w, s);
    const regeln::fenster_grenzen g = regeln::grenzen(s);
    for (auto* satz : {&tf_ist_fensterpositionen, &tf_def_fensterpositionen}) {
        if (g.breite_gesperrt)
            satz->value(2)->setEnabled(false);
        if (g.hoehe_gesperrt)
            satz->value(3)->setEnabled(false);
    }
    w_max_height = g.max_hoehe;
    w_max_width = g.max_breite;
    cb_def_fensterpos_bei_start_setzen->setEnabled(true);
    cb_def_fensterpos_bei_start_setzen_tx->setEnabled(true);
    fensterwerte_darstellen();
    GB_default_positionen->setEnabled(true);
    gb_gespeicherte_positionen->setEnabled(true);
}

void vyk_fensterdaten::setze_feld(QLineEdit* feld, const QString& text)
{
    if (feld->text() == text)
        feld_geaendert(feld, tf_ist_fensterpositionen.value(feld->property("element_index").toInt()) == feld);
    else
        feld->setText(text);
}

void vyk_fensterdaten::fensterwerte_darstellen()
{
    const qint64 n = w_gewaehlter_fenster_index;
    const auto aktuell = fenster_satz(n);
    const auto vorgabe = default_satz(n);
    if (!aktuell || !vorgabe)
        return;
    if (w_flag_ist_werte_geaendert == 0) {
        const std::array<qint64, 4> werte{aktuell->top, aktuell->left, aktuell->width, aktuell->height};
        for (int i = 0; i < 4; ++i)
            setze_feld(tf_ist_fensterpositionen.value(i), QString::number(werte[i]));
    }
    const std::array<qint64, 4> werte{vorgabe->top, vorgabe->left, vorgabe->width, vorgabe->height};
    for (int i = 0; i < 4; ++i)
        setze_feld(tf_def_fensterpositionen.value(i), QString::number(werte[i]));
    cb_def_fensterpos_bei_start_setzen->setChecked(vorgabe->window > 0);
}

void vyk_fensterdaten::aktuelle_fensterdaten_darstellen(qint64 nummer)
{
    if (nummer < 0 || nummer > fenster_nummer::letzte)
        return;
    QWidget* w = fenster_lage_melder::fenster_wenn_offen(int(nummer));
    if (!w)
        return;
    const QRect g = w->geometry();
    const std::array<int, 4> werte{g.top(), g.left(), g.width(), g.height()};
    for (int i = 0; i < 4; ++i)
        setze_feld(tf_ist_fensterpositionen.value(i), QString::number(werte[i]));
}

void vyk_fensterdaten::fenster_positionen_auf_fenster_anwenden()
{
    const qint64 n = w_gewaehlter_fenster_index;
    if (n < 0 || n > fenster_nummer::letzte)
        return;
    QWidget* w = fenster_lage_melder::fenster_wenn_offen(int(n));
    const auto satz = fenster_satz(n);
    if (!w || !satz)
        return;
    const QRect gespeichert(int(satz->left), int(satz->top), int(satz->width), int(satz->height));
    w->setGeometry(regeln::sichtbar_begrenzt(gespeichert, w->minimumSize(), dienste().bildschirme()));
    // The window takes the record as far as it can; the record stays as stored when it closes.
    satz_vom_editor(w, true);
}

void vyk_fensterdaten::feld_geaendert(QLineEdit* feld, bool ist)
{
    if (w_gewaehlter_fenster_index < 0)
        return;
    const auto satz = ist ? fenster_satz(w_gewaehlter_fenster_index) : default_satz(w_gewaehlter_fenster_index);
    if (!satz)
        return;
    qint64& maske = ist ? w_flag_ist_werte_geaendert : w_flag_def_werte_geaendert;
    maske = regeln::maske_nach_aenderung(int(maske), feld->property("element_index").toInt(), feld->text(), *satz);
    (ist ? pb_akt_fensterposition_uebernehmen : pb_def_fensterposition_uebernehmen)->setEnabled(maske > 0);
}

void vyk_fensterdaten::tf_ist_fensterpositionen_TextChanged(const QString&)
{
    if (auto* feld = qobject_cast<QLineEdit*>(sender()))
        feld_geaendert(feld, true);
}

void vyk_fensterdaten::tf_def_fensterpositionen_TextChanged(const QString&)
{
    if (auto* feld = qobject_cast<QLineEdit*>(sender()))
        feld_geaendert(feld, false);
}

QRect vyk_fensterdaten::lage_aus(const QMap<int, QLineEdit*>& satz) const
{
    std::array<QString, 4> texte;
    for (int i = 0; i < 4; ++i)
        texte[i] = satz.value(i)->text();
    // Stored as entered, with no lower bound: the window keeps its least size and a place on a
    // display itself when it takes the record (here or when it opens).
    return regeln::uebernommene_lage(texte, w_max_width, w_max_height);
}

void vyk_fensterdaten::pb_akt_fensterposition_uebernehmen_Pressed()
{
    const auto satz = fenster_satz(w_gewaehlter_fenster_index);
    if (!satz)
        return;
    lage_eintragen(*satz, lage_aus(tf_ist_fensterpositionen));
    w_flag_ist_werte_geaendert = 0;
    fenster_positionen_auf_fenster_anwenden();
    fensterwerte_darstellen();
}

void vyk_fensterdaten::pb_akt_fensterposition_als_def_wert_Pressed()
{
    const auto vorgabe = default_satz(w_gewaehlter_fenster_index);
    if (!vorgabe)
        return;
    lage_eintragen(*vorgabe, lage_aus(tf_ist_fensterpositionen));
    vorgabe->window = cb_def_fensterpos_bei_start_setzen->isChecked() ? 1 : 0;
    fensterwerte_darstellen();
}

void vyk_fensterdaten::pb_def_fensterposition_uebernehmen_Pressed()
{
    const auto vorgabe = default_satz(w_gewaehlter_fenster_index);
    if (!vorgabe)
        return;
    lage_eintragen(*vorgabe, lage_aus(tf_def_fensterpositionen));
    w_flag_def_werte_geaendert = 0;
    vorgabe->window = cb_def_fensterpos_bei_start_setzen->isChecked() ? 1 : 0;
    fensterwerte_darstellen();
}

void vyk_fensterdaten::pb_akt_fensterposition_anwenden_Pressed()
{
    const auto vorgabe = default_satz(w_gewaehlter_fenster_index);
    const auto satz = fenster_satz(w_gewaehlter_fenster_index);
    if (!vorgabe || !satz)
        return;
    const QRect lage = lage_aus(tf_def_fensterpositionen);
    lage_eintragen(*vorgabe, lage);
    lage_eintragen(*satz, lage);
    fenster_positionen_auf_fenster_anwenden();
    fensterwerte_darstellen();
}

void vyk_fensterdaten::pb_progr_def_werte_Pressed()
{
    if (w_gewaehlter_fenster_index < 0 || w_gewaehlter_fenster_index > fenster_nummer::letzte)
        return;
    // The built-in place and size at the run's font, as the windows are drawn at it.
    zvf::default_fenster_daten(w_gewaehlter_fenster_index, massstab::faktor());
    fensterwerte_darstellen();
}

void vyk_fensterdaten::cb_def_fensterpos_bei_start_setzen_ValueChanged(bool an)
{
    if (!cb_def_fensterpos_bei_start_setzen->isEnabled() || w_gewaehlter_fenster_index < 0)
        return;
    if (const auto vorgabe = default_satz(w_gewaehlter_fenster_index))
        vorgabe->window = an ? 1 : 0;
}

void vyk_fensterdaten::BevelButton3_Pressed() { Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_fenstereditor); }

void vyk_fensterdaten::pb_ausgew_fenster_oeffnen_Pressed()
{
    const qint64 n = w_gewaehlter_fenster_index;
    // The main window is always open; an open window stays where it is.
    if (n <= fenster_nummer::haupt_fenster || n > fenster_nummer::letzte || fenster_lage_melder::fenster_wenn_offen(int(n)))
        return;
    if (const auto f = seitenfenster_mit_nummer(n))
        Seitenfenster::zeige(*f);
}

void vyk_fensterdaten::closeEvent(QCloseEvent* ereignis)
{
    zvf::flag_fenstereditor_offen = false;
    ereignis->accept();
}

void vyk_fensterdaten::keyPressEvent(QKeyEvent* ereignis)
{
    // A field or the list that has the focus leaves Escape to the window. Escape closes it with
    // whatever modifier keys are down: the player who opened it by Ctrl+L often still holds Ctrl,
    // and a Ctrl the X server keeps down (a key whose release got lost) also keeps the window
    // manager's close button and Alt+F4 from acting, so that Escape is the one way left out.
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}
