#include "ui/app/seitenfenster_anordnung.h"

#include "core/fenster_positionen.h"
#include "core/fenster_vorgaben.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "journal/seitenfenster.h"
#include "programm/einstellungs_eingaben.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/einstellungen/einstellungs_fenster_layout.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/handel/prospektor_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/kolonisation/kolonisations_fenster_layout.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTime>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <source_location>
#include <span>
#include <utility>

using fenster_anordnung::art;
using fenster_anordnung::hindernis;
using Seitenfenster::fenster;

namespace seitenfenster_anordnung {

namespace {

namespace zvf = zentrale_variablen_festlegungen;

// The row at the top: its windows and the sizes they draw at the design font (their records keep
// other sizes). Its room is kept free for it while its windows are closed: they open at any time.
struct reihen_fenster {
    fenster f;
    qint64 breite, hoehe;
};
constexpr reihen_fenster k_obere_reihe[] = {{fenster::kompass, zvf::k_kompass_breite, zvf::k_kompass_hoehe},
                                            {fenster::weg_punkt_aufnehmen, zvf::k_weg_punkt_breite, zvf::k_weg_punkt_hoehe},
                                            {fenster::fc_routen, zvf::k_fc_routen_breite, zvf::k_fc_routen_hoehe}};

bool in_der_oberen_reihe(fenster f)
{
    return std::any_of(std::begin(k_obere_reihe), std::end(k_obere_reihe), [f](const reihen_fenster& r) { return r.f == f; });
}
// In the order they are laid out again when the main window moves: the row first.
constexpr fenster k_teilnehmer[] = {fenster::kompass,          fenster::weg_punkt_aufnehmen, fenster::fc_routen,
                                    fenster::faellige_missionen, fenster::missions_waren,     fenster::hval_explorer,
                                    fenster::bio_daten_planet,  fenster::prospektor,          fenster::mat_anzeige_kolonisation,
                                    fenster::bios_im_system};

// Each window over the game (its row in `Seitenfenster::k_fenster`) takes part once and no
// ordinary window does; the row at the top holds the windows of the row. Checked for each window
// on its own, so that the compiler's message names it (`teilnahme<Seitenfenster::fenster::…>`).
constexpr int wie_oft(std::span<const fenster> liste, fenster f) { return int(std::count(liste.begin(), liste.end(), f)); }
constexpr int wie_oft_in_der_reihe(fenster f)
{
    return int(std::count_if(std::begin(k_obere_reihe), std::end(k_obere_reihe), [f](const reihen_fenster& r) { return r.f == f; }));
}
template <fenster F>
constexpr bool teilnahme()
{
    using Seitenfenster::lage;
    constexpr lage wie = Seitenfenster::daten(F).wie;
    constexpr int n = wie_oft(k_teilnehmer, F);
    static_assert(wie == lage::gewoehnlich || n == 1, "this window over the game is not in k_teilnehmer once, at its place in the layout's order");
    static_assert(wie != lage::gewoehnlich || n == 0, "this ordinary window is in k_teilnehmer: its row in Seitenfenster::k_fenster says lage::gewoehnlich");
    static_assert((wie == lage::obere_reihe) == (wie_oft_in_der_reihe(F) == 1),
                  "k_obere_reihe holds this window other than its row in Seitenfenster::k_fenster says (lage::obere_reihe, once)");
    return true;
}
template <std::size_t... I>
constexpr bool jede_teilnahme(std::index_sequence<I...>)
{
    return (teilnahme<fenster(I)>() && ...);
}
static_assert(jede_teilnahme(std::make_index_sequence<std::size_t(fenster::anzahl)>{}));
static_assert(std::size(k_teilnehmer) == std::size_t(std::count_if(std::begin(Seitenfenster::k_fenster), std::end(Seitenfenster::k_fenster),
                                                                    [](const Seitenfenster::fenster_daten& z) {
                                                                        return z.wie != Seitenfenster::lage::gewoehnlich;
                                                                    })),
              "k_teilnehmer holds other than the windows over the game of Seitenfenster::k_fenster, once each");

// Where the program last put the window itself (its geometry then), and where the window's own
// opening wanted it.
constexpr const char* k_angeordnet = "korvane_angeordnet_bei";
constexpr const char* k_eigener_platz = "korvane_eigener_platz";
// A window without a record that the player moved.
constexpr const char* k_vom_spieler = "korvane_vom_spieler_gelegt";
// The main window's frame when the windows were last laid out beside it.
constexpr const char* k_haupt_lage = "korvane_anordnung_haupt_lage";
// The name of the watch on the application.
constexpr const char* k_wache = "korvane_seitenfenster_anordnung";

std::optional<fenster> teilnehmer_von(const QWidget* w)
{
    if (!w)
        return std::nullopt;
    for (const fenster f : k_teilnehmer)
        if (const auto* e = seitenfenster_register::finde(f); e && e->fenster_wenn_offen && e->fenster_wenn_offen() == w)
            return f;
    return std::nullopt;
}

QWidget* offenes_fenster(fenster f)
{
    const auto* e = seitenfenster_register::finde(f);
    return e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
}

const QWidget* haupt_fenster()
{
    if (const QWidget* h = fenster_zugang::haupt_fenster_wenn_offen(); h && h->isVisible())
        return h;
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && qobject_cast<const haupt_fenster_basis*>(t))
            return t;
    return nullptr;
}

// The frame of a window not yet framed, at the least: a title bar and edges as common window
// managers draw them at their usual font.
constexpr QMargins k_mindest_rahmen(1, 20, 1, 5);
// The steps in which a window that may be sized is made lower to find a free place.
constexpr int k_hoehen_schritt = 8;

QByteArray reihen_rand_name(fenster f);

// The frame the window of the row `f` had about it as it last closed, where it had one.
std::optional<QMargins> reihen_rand(fenster f)
{
    const QVariantList rand = qApp ? qApp->property(reihen_rand_name(f)).toList() : QVariantList();
    if (rand.size() != 4)
        return std::nullopt;
    return QMargins(rand.at(0).toInt(), rand.at(1).toInt(), rand.at(2).toInt(), rand.at(3).toInt());
}

// The frame the window manager draws around `w` where it has framed it (under X11; it draws less
// below a window of fixed size than below one the player sizes), or the frame it drew around a
// shown window of the same kind; before that, and where no window manager draws (the offscreen
// platform's frames are its own), at least what common window managers draw, so that a window
// framed later covers nothing it was placed clear of. Not more than a window of its kind has:
// the others would make room for edges it never gets, and stay moved.
QRect rahmen_um(const QWidget* w, const QRect& geometrie)
{
    // A window of the row not framed yet, that had a frame as it last closed: that one (the window
    // manager frames it alike again), not the largest of the others of its kind, whose edges it
    // may never get; the windows placed clear of the guess would make room again once it is framed.
    if (w && !ist_gerahmt(w))
        if (const std::optional<fenster> f = teilnehmer_von(w); f && in_der_oberen_reihe(*f))
            if (const std::optional<QMargins> rand = reihen_rand(*f))
                return geometrie.marginsAdded(*rand);
    const QMargins r = rahmen_fuer(w);
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && rahmen_bekannt(w))
        return geometrie.marginsAdded(r);
    return geometrie.marginsAdded(QMargins(std::max(r.left(), k_mindest_rahmen.left()), std::max(r.top(), k_mindest_rahmen.top()),
                                           std::max(r.right(), k_mindest_rahmen.right()),
                                           std::max(r.bottom(), k_mindest_rahmen.bottom())));
}

// The sizes the program gave a window over the game, the last one last. Under X11 the window
// manager answers each of the program's resizes, often late and after the program's next one: an
// answer that brings back an earlier size the widget takes for a moment, until the answer to the
// last one comes. The layout reckons with the size it gave last, so that no place it finds for
// the old size is given with that size, which would then be the window's for good.
constexpr const char* k_groessen = "korvane_anordnung_groessen";
constexpr qsizetype k_hoechstens_groessen = 16;

// The program has given `w` the size it has now.
void groesse_gegeben(QWidget* w)
{
    QVariantList l = w->property(k_groessen).toList();
    if (l.isEmpty() || l.constLast().toSize() != w->size())
        l.append(w->size());
    while (l.size() > k_hoechstens_groessen)
        l.removeFirst();
    w->setProperty(k_groessen, l);
}

// The window system brought `w` the size it has now: one the program never gave is the
// player's (or the window manager's own), and from now on the window's.
void groesse_gemeldet(QWidget* w)
{
    const QVariantList l = w->property(k_groessen).toList();
    if (std::none_of(l.begin(), l.end(), [&](const QVariant& v) { return v.toSize() == w->size(); }))
        w->setProperty(k_groessen, QVariantList{w->size()});
}

// The size `w` is laid out at: the one the program gave it last, where the window system's
// answer has brought back an earlier one; else the one it has.
QSize groesse_von(const QWidget* w)
{
    const QVariantList l = w->property(k_groessen).toList();
    if (!l.isEmpty() && std::any_of(l.begin(), l.end(), [&](const QVariant& v) { return v.toSize() == w->size(); }))
        return l.constLast().toSize();
    return w->size();
}

QRect geometrie_von(const QWidget* w) { return QRect(w->geometry().topLeft(), groesse_von(w)); }

bool ist_hilfe_knopf(const QWidget* c)
{
    const QString n = c->objectName();
    return n.startsWith(QStringLiteral("bb_zentraler_tab")) || n.startsWith(QStringLiteral("BevelButton"));
}

bool vom_spieler_gelegt(const QWidget* w, const std::optional<int>& satz)
{
    if (satz) {
        const auto& s = Grund_funktionen::cl_fenster_daten.value(*satz);
        return s && (s->vom_spieler & k_platz_vom_spieler);
    }
    return w->property(k_vom_spieler).toBool();
}

std::optional<int> satz_von(fenster f)
{
    if (f == fenster::mat_anzeige_kolonisation)
        // It stands beside the colonisation window's record: the player's place of that window is his.
        return fenster_nummer::kolonisations_fenster;
    const auto* e = seitenfenster_register::finde(f);
    return e ? e->satz_nummer : std::nullopt;
}

// The free room of the display the frame `r` stands on most (of the displays the platform
// services name), without the panels where the toolkit knows that display.
std::optional<QRect> raum_fuer(const QRect& r)
{
    std::optional<QRect> bester;
    qint64 meist = -1;
    for (const plattform_dienste::bildschirm& b : dienste().bildschirme()) {
        const QRect g(b.links, b.oben, b.breite, b.hoehe);
        const QRect s = g.intersected(r);
        const qint64 flaeche = s.isEmpty() ? 0 : qint64(s.width()) * s.height();
        if (flaeche > meist) {
            meist = flaeche;
            bester = g;
        }
    }
    if (!bester)
        return std::nullopt;
    return freier_raum(*bester);
}

// What a part of a window is to the windows over the game.
enum class teil { frei_halten, bedienelement, anzeige, keins };

teil teil_von(const QWidget* c)
{
    // The tab strips with their buttons, the "?" buttons and the error line stay free.
    if (qobject_cast<const segment_knopf*>(c) || ist_hilfe_knopf(c) || c->objectName() == QStringLiteral("la_fehleranzeige"))
        return teil::frei_halten;
    // A check box's caption toggles its box: it is a control like the box.
    if (const auto* b = qobject_cast<const haken_beschriftung*>(c); b && b->box())
        return teil::bedienelement;
    if (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QComboBox*>(c) || qobject_cast<const QLineEdit*>(c)
        || qobject_cast<const QAbstractSpinBox*>(c) || qobject_cast<const QTextEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c)
        || qobject_cast<const QSlider*>(c))
        return teil::bedienelement;
    if (qobject_cast<const QAbstractItemView*>(c))
        return teil::anzeige;
    if (const auto* l = qobject_cast<const QLabel*>(c); l && !l->text().isEmpty())
        return teil::anzeige;
    return teil::keins;
}

// Whether the control `c` of the window `fenster` shows, shows on a page of a page panel that
// is not the one showing, or is hidden for good; and the parts of lists, fields and choices are
// theirs, not parts of their own.
enum class zu_sehen { ja, andere_seite, nein };

// Whether `c` lies on a page of one of the page panels of the window `fenster`.
bool auf_einer_seite(const QWidget* c, const QWidget* fenster)
{
    for (const QWidget* p = c; p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return true;
    return false;
}

zu_sehen sichtbarkeit(const QWidget* c, const QWidget* fenster)
{
    if (c->window() != fenster || c->width() <= 0 || c->height() <= 0)
        return zu_sehen::nein;
    bool seite = false;
    for (const QWidget* p = c; p && p != fenster; p = p->parentWidget()) {
        if (p != c && (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
                       || qobject_cast<const QAbstractSpinBox*>(p)))
            return zu_sehen::nein;
        // A widget hidden on purpose; a page not showing is one of a page panel.
        if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            if (p != c && qobject_cast<const QStackedWidget*>(p->parentWidget()))
                seite = true;
            else
                return zu_sehen::nein;
        }
    }
    return seite ? zu_sehen::andere_seite : zu_sehen::ja;
}

// The controls of the window `f` on every page, as the windows over the game weigh those they
// should rather not cover: that window is not the main window's page that shows.
void bedienelemente_sonst(const QWidget* f, QList<hindernis>& liste, bool nur_die_zu_sehen = false)
{
    for (const QWidget* c : f->findChildren<QWidget*>()) {
        if (const zu_sehen z = sichtbarkeit(c, f); z == zu_sehen::nein || (nur_die_zu_sehen && z != zu_sehen::ja))
            continue;
        if (const teil t = teil_von(c); t == teil::frei_halten || t == teil::bedienelement)
            liste.append({QRect(c->mapToGlobal(QPoint(0, 0)), c->size()), art::bedienelement_sonst});
    }
}

// The controls of a window of the main window's menu that is closed, where it opens: from its
// control table at `ursprung` (its content's top left corner), at the run's factor.
void bedienelemente_der_tabelle(std::span<const element_zeile> zeilen, QPoint ursprung, QList<hindernis>& liste)
{
    for (const element_zeile& z : zeilen) {
        if (QByteArray(z.einstellungen).contains("unsichtbar") || z.breite <= 0 || z.hoehe <= 0)
            continue;
        bool bedient = false;
        switch (z.art) {
        case element_art::knopf:
        case element_art::bevel_knopf:
        case element_art::haken:
        case element_art::popup:
        case element_art::textfeld:
        case element_art::segment_knopf:
        case element_art::datum_zeit:
        case element_art::radio:
        case element_art::textbereich:
        case element_art::schieber:
            bedient = true;
            break;
        case element_art::label:
            // A check box's caption that toggles it.
            bedient = QByteArray(z.name).endsWith("_tx") && QByteArray(z.ereignisse).contains("MouseDown");
            break;
        default:
            break;
        }
        if (bedient)
            liste.append({massstab::px(QRect(z.links, z.oben, z.breite, z.hoehe)).translated(ursprung), art::bedienelement_sonst});
    }
}

// The frames of the windows of the row at the top as `w` reckons frames: of those open that the
// program placed as they stand, of those closed at their places in the row at the sizes they draw;
// with whether each is open. One the player placed stands where he put it as any window of his,
// not as one of the row: two he dragged onto one line elsewhere would else make a room of the row
// there, gap and all, out of which the others would go. Closed, it opens again where he put it:
// its place in the row stays empty, and no room is kept there for it.
struct reihen_rahmen {
    fenster f;
    QRect rahmen;
    bool offen;
};
// The place of the window of the row `f` in the row (the window's top left corner): the one this
// run gives it (built in for the screen and factor, or the one the player made its default). A
// window of the row that closes keeps where it stood in its record, which is not its place in the
// row where it stood aside.
std::optional<QPoint> reihen_platz(fenster f)
{
    const auto n = satz_von(f);
    if (!n)
        return std::nullopt;
    for (const auto* liste : {&Grund_funktionen::cl_default_fenster_daten, &Grund_funktionen::cl_fenster_daten})
        if (const auto& s = liste->value(*n); s && s->width > 0)
            return QPoint(int(s->left), int(s->top));
    return std::nullopt;
}

// The frame a window of the row had as it last closed, about the window: its room is kept with it.
QByteArray reihen_rand_name(fenster f) { return QByteArrayLiteral("korvane_anordnung_reihen_rand_") + QByteArray::number(int(f)); }

QList<reihen_rahmen> reihe_von(const QWidget* w)
{
    QList<reihen_rahmen> liste;
    for (const reihen_fenster& r : k_obere_reihe) {
        if (const QWidget* o = offenes_fenster(r.f); o && o->isVisible()) {
            if (!vom_spieler_gelegt(o, satz_von(r.f)))
                liste.append({r.f, rahmen_um(o, geometrie_von(o)), true});
            continue;
        }
        if (const std::optional<int> satz = satz_von(r.f); satz && vom_spieler_gelegt(nullptr, satz))
            continue;
        const std::optional<QPoint> p = reihen_platz(r.f);
        if (!p)
            continue;
        const QRect g(*p, QSize(massstab::px(int(r.breite)), massstab::px(int(r.hoehe))));
        const std::optional<QMargins> rand = reihen_rand(r.f);
        liste.append({r.f, rand ? g.marginsAdded(*rand) : rahmen_um(w, g), false});
    }
    return liste;
}

// The row's room: one rectangle per line of it, from its first frame to its last. A window of
// the row the program placed that stands off the row's line (its line held no place for it) keeps
// its place in the row besides, as it keeps it once closed: a window let in there meanwhile would
// be moved out as it closes, having changed in nothing.
QList<QRect> reihen_raeume(const QWidget* w)
{
    QList<reihen_rahmen> reihe = reihe_von(w);
    for (const reihen_fenster& r : k_obere_reihe)
        if (const QWidget* o = offenes_fenster(r.f); o && o->isVisible() && !vom_spieler_gelegt(o, satz_von(r.f)))
            if (const std::optional<QPoint> p = reihen_platz(r.f))
                if (const QRect platz = rahmen_um(o, QRect(*p, groesse_von(o))); platz.top() != rahmen_von(o).top())
                    reihe.append({r.f, platz, false});
    QList<QRect> zeilen;
    for (const reihen_rahmen& r : std::as_const(reihe)) {
        const auto gleiche = std::find_if(zeilen.begin(), zeilen.end(), [&](const QRect& z) { return z.top() == r.rahmen.top(); });
        if (gleiche == zeilen.end())
            zeilen.append(r.rahmen);
        else
            *gleiche |= r.rahmen;
    }
    return zeilen;
}

// The frame `aussen` about the geometry `innen`, as its margins.
QMargins rand_um(const QRect& innen, const QRect& aussen)
{
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
}

// `r` moved into `raum`, at its top left edge on a side where it is larger.
QRect im_raum(QRect r, const QRect& raum)
{
    r.moveLeft(std::max(raum.left(), std::min(r.left(), raum.right() + 1 - r.width())));
    r.moveTop(std::max(raum.top(), std::min(r.top(), raum.bottom() + 1 - r.height())));
    return r;
}

// The geometry `g` of a window of the menu (its frame `rahmen` about it) moved down so that its
// title bar is below the room of the row at the top, where the row's windows stand in front of it
// (or will, as they open), as far as the screen holds it: one the player may size (`fest` false)
// made lower down to `kleinste`, else as low as the screen holds it. Unchanged where its title bar
// is clear of that room. The frames of the row's closed windows are reckoned as `bezug`'s.
QRect unter_der_reihe(const QWidget* bezug, QRect g, const QMargins& rahmen, bool fest, int kleinste)
{
    const QRect r = g.marginsAdded(rahmen);
    const QRect titel(r.left(), r.top(), r.width(), std::max(1, rahmen.top()));
    std::optional<int> unter;
    for (const QRect& zeile : reihen_raeume(bezug))
        if (zeile.intersects(titel))
            unter = std::max(unter.value_or(zeile.bottom() + 1), zeile.bottom() + 1);
    const std::optional<QRect> raum = raum_fuer(r);
    if (!unter || !raum)
        return g;
    g.moveTop(*unter + rahmen.top());
    // The lowest the window's own lower edge may reach with its frame.
    const int boden = raum->bottom() - rahmen.bottom();
    if (g.bottom() > boden && !fest)
        g.setBottom(std::max(boden, g.top() + kleinste - 1));
    if (g.bottom() > boden)
        g.moveBottom(boden);
    return g;
}

// The top left corner of the content of the window of record `satz`, where it opens (at its
// record's place and size, least `kleinste` (where invalid, its record's), its title bar below the
// row at the top); none where the record has no place. Its frame is reckoned as the main window's
// `haupt`.
std::optional<QPoint> am_satz(const QWidget* haupt, int satz, QSize kleinste)
{
    const auto& s = Grund_funktionen::cl_fenster_daten.value(satz);
    if (!s || s->width <= 0)
        return std::nullopt;
    QRect g(int(s->left), int(s->top), std::max(int(s->width), kleinste.width()), std::max(int(s->height), kleinste.height()));
    const QRect r = rahmen_um(haupt, g);
    const QMargins rahmen = rand_um(g, r);
    // On its screen with its frame, as every window opens.
    if (const std::optional<QRect> raum = raum_fuer(r))
        g.moveTopLeft(im_raum(r, *raum).topLeft() + QPoint(rahmen.left(), rahmen.top()));
    return unter_der_reihe(haupt, g, rahmen, false, kleinste.isValid() ? kleinste.height() : g.height()).topLeft();
}

class wache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
};

}

QRect rahmen_von(const QWidget* w) { return w ? rahmen_um(w, geometrie_von(w)) : QRect(); }

namespace {

// The windows of the main window's menu that are open.
QList<const QWidget*> offene_menue_fenster()
{
    QList<const QWidget*> l;
    for (const QWidget* m : {static_cast<const QWidget*>(kolonisations_fenster::wenn_offen()), static_cast<const QWidget*>(Fraktionswindow::wenn_offen()),
                             static_cast<const QWidget*>(vyk_einstellungen::wenn_offen()), static_cast<const QWidget*>(vyk_fensterdaten::wenn_offen()),
                             static_cast<const QWidget*>(AboutWindow::wenn_offen())})
        if (m && m->isVisible())
            l << m;
    return l;
}

// The title bar of the window `m` on the screen: the top of its frame, by which the player drags it.
QRect titel_leiste(const QWidget* m)
{
    const QRect r = rahmen_von(m);
    return QRect(r.left(), r.top(), r.width(), std::max(1, m->geometry().top() - r.top()));
}

}

// The windows of the main window's menu, open or where they open, with all their pages: the
// colonisation and factions windows at their records' places, the settings centred over the main
// window (each with its title bar below the row at the top); the window positions editor and the
// about window while they are open (they close before the player goes back to the game).
QList<hindernis> menue_hindernisse(const QWidget* haupt)
{
    QList<hindernis> liste;
    if (const QWidget* k = kolonisations_fenster::wenn_offen(); k && k->isVisible()) {
        bedienelemente_sonst(k, liste);
    } else if (const auto ursprung = am_satz(haupt, fenster_nummer::kolonisations_fenster, massstab::px(kolonisations_fenster_layout::k_entwurf))) {
        for (const auto& tabelle : {kolonisations_fenster_layout::CreateControls0(), kolonisations_fenster_layout::CreateControls1(),
                                    kolonisations_fenster_layout::CreateControls2(), kolonisations_fenster_layout::CreateControls3(),
                                    kolonisations_fenster_layout::CreateControls4()})
            bedienelemente_der_tabelle(tabelle, *ursprung, liste);
    }
    if (const QWidget* f = Fraktionswindow::wenn_offen(); f && f->isVisible())
        bedienelemente_sonst(f, liste);
    else if (const auto ursprung = am_satz(haupt, fenster_nummer::fraktionswindow, QSize()))
        bedienelemente_der_tabelle(Fraktionswindow::tabelle(), *ursprung, liste);
    if (const QWidget* e = vyk_einstellungen::wenn_offen(); e && e->isVisible()) {
        bedienelemente_sonst(e, liste);
    } else if (haupt) {
        // Its frame's corner where the window puts itself (`move`), as the main window's frame.
        const QSize groesse = massstab::px(einstellungs_fenster_layout::k_entwurf);
        const QMargins m = rahmen_fuer(haupt);
        const QRect g(Einstellungen::mittig_ueber(haupt->geometry(), groesse) + QPoint(m.left(), m.top()), groesse);
        const QRect r = rahmen_um(haupt, g);
        const QPoint ursprung =
            unter_der_reihe(haupt, g, rand_um(g, r), true,
                            groesse.height())
                .topLeft();
        for (const auto& tabelle : {einstellungs_fenster_layout::CreateControls0(), einstellungs_fenster_layout::CreateControls1(),
                                    einstellungs_fenster_layout::CreateControls2(), einstellungs_fenster_layout::CreateControls3()})
            bedienelemente_der_tabelle(tabelle, ursprung, liste);
    }
    for (const QWidget* m : {static_cast<const QWidget*>(vyk_fensterdaten::wenn_offen()), static_cast<const QWidget*>(AboutWindow::wenn_offen())})
        if (m && m->isVisible())
            bedienelemente_sonst(m, liste);
    // The title bars of those open, by which the player moves them, weigh as the controls of the
    // main window's page that shows.
    for (const QWidget* m : offene_menue_fenster())
        liste.append({titel_leiste(m), art::bedienelement});
    return liste;
}

QList<hindernis> haupt_hindernisse(const QWidget* haupt)
{
    QList<hindernis> liste;
    if (!haupt)
        return liste;
    const QRect r = rahmen_von(haupt);
    liste.append({r, art::flaeche});
    int leisten_unten = haupt->mapToGlobal(QPoint(0, 0)).y();
    if (const auto* mw = qobject_cast<const QMainWindow*>(haupt); mw && mw->menuWidget() && mw->menuWidget()->isVisible())
        leisten_unten = mw->menuWidget()->mapToGlobal(QPoint(0, mw->menuWidget()->height())).y();
    liste.append({QRect(r.left(), r.top(), r.width(), leisten_unten - r.top()), art::frei_halten});
    for (const QWidget* c : haupt->findChildren<QWidget*>()) {
        const zu_sehen s = sichtbarkeit(c, haupt);
        if (s == zu_sehen::nein)
            continue;
        const teil t = teil_von(c);
        if (t == teil::keins)
            continue;
        const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
        // On the other pages the windows over the game stand as long as on the one showing: a
        // tab change moves none of them, so they keep clear of those pages' controls where they
        // can. A page's tab strips and "?" buttons weigh the same whichever page shows: else a
        // page shown would find a window over them that the next layout moves.
        if (s == zu_sehen::andere_seite) {
            if (t == teil::frei_halten)
                liste.append({g, art::reiter});
            else if (t != teil::anzeige)
                liste.append({g, art::bedienelement_sonst});
            continue;
        }
        if (t == teil::frei_halten)
            liste.append({g, auf_einer_seite(c, haupt) ? art::reiter : art::frei_halten});
        else
            liste.append({g, t == teil::bedienelement ? art::bedienelement : art::anzeige});
    }
    return liste;
}

namespace {

qint64 schwer(const fenster_anordnung::bedeckung& b, art a) { return b.flaeche[int(a)]; }

// Whether `w` stands where the layout last put it: else it stands where its own opening, its
// growing or the player put it.
bool steht_wie_angeordnet(const QWidget* w)
{
    const QVariant bei = w->property(k_angeordnet);
    return bei.isValid() && bei.toRect().topLeft() == w->geometry().topLeft();
}

// Whether `w` has been laid out since it opened: one that has not waits for its own layout, which
// looks where it stood before it closed, and no other's layout moves it before that.
bool gelegt(const QWidget* w) { return w->property(k_angeordnet).isValid(); }

// Clear of the main window's parts that stay free, its pages' tab strips and "?" buttons and the
// other windows over the game.
bool frei(const fenster_anordnung::bedeckung& b)
{
    return schwer(b, art::frei_halten) == 0 && schwer(b, art::fenster) == 0 && schwer(b, art::reiter) == 0;
}

// A place for a window: its frame's top left corner and size, the window's offset within the
// frame, and what the frame covers there.
struct ziel {
    QPoint platz;
    QSize groesse;
    QPoint innen;
    fenster_anordnung::bedeckung bedeckt;
};

// What the window `w` (the participant `f`) must weigh: the main window's parts and the windows
// of its menu, the frames the other windows have or that `anders` gives them (not those in
// `ohne`); the windows in `leicht` weigh as the main window's controls.
// With `ohne_reihe`, the windows of the row the program places and the row's room are left out:
// the row lays those out together.
QList<hindernis> hindernisse_fuer(const QWidget* w, fenster f, const QHash<const QWidget*, QRect>& anders,
                                  const QList<const QWidget*>& leicht, const QSet<const QWidget*>& ohne, bool ohne_reihe = false)
{
    const QWidget* haupt = haupt_fenster();
    QList<hindernis> hindernisse = haupt_hindernisse(haupt);
    if (haupt)
        hindernisse += menue_hindernisse(haupt);
    for (const fenster g : k_teilnehmer) {
        const QWidget* o = offenes_fenster(g);
        if (g == f || !o || !o->isVisible() || ohne.contains(o))
            continue;
        if (ohne_reihe && in_der_oberen_reihe(g) && !vom_spieler_gelegt(o, satz_von(g)))
            continue;
        const QRect r = anders.contains(o) ? anders.value(o) : rahmen_von(o);
        hindernisse.append({r, leicht.contains(o) ? art::bedienelement : art::fenster});
    }
    if (ohne_reihe)
        return hindernisse;
    // The row's room, gaps included, is its own: the others keep out of it also where its windows
    // are closed; a window of the row keeps clear of the places of the others of it.
    if (!in_der_oberen_reihe(f)) {
        for (const QRect& zeile : reihen_raeume(w))
            hindernisse.append({zeile, art::fenster});
    } else {
        for (const reihen_rahmen& r : reihe_von(w))
            if (!r.offen && r.f != f)
                hindernisse.append({r.rahmen, art::fenster});
    }
    return hindernisse;
}

// "Bio-Daten im System" beside the row of "Interessante Planeten" the pointer is on (its bio list's
// heading where it is on no row), on the side of that window with more room on its screen (or, with
// `andere_seite`, on the other): the top left corner of the frame of `groesse` (the window within
// it at `innen`) whose window's top is the row's. None where that window is not open.
std::optional<QPoint> neben_der_zeile(QSize groesse, QPoint innen, bool andere_seite = false)
{
    const HighValExplorer* hval = HighValExplorer::wenn_offen();
    if (!hval || !hval->isVisible())
        return std::nullopt;
    const QRect h = rahmen_von(hval);
    const std::optional<QRect> raum = raum_fuer(h);
    if (!raum)
        return std::nullopt;
    const bool links = (h.left() - raum->left() >= raum->right() - h.right()) != andere_seite;
    return QPoint(links ? h.left() - groesse.width() : h.right() + 1, hval->zeile_unter_zeiger().top() - innen.y());
}

// How far the frame `r` lies from the rectangle `z`, across or down.
int abstand_zu(const QRect& r, const QRect& z)
{
    return std::max({0, z.left() - r.right() - 1, r.left() - z.right() - 1, z.top() - r.bottom() - 1, r.top() - z.bottom() - 1});
}

// The gap between the frame `r` and the rectangle `z`, straight across (a place off a corner of
// `z` lies as far as the eye sees it, not as far as its larger gap).
double luecke_zu(const QRect& r, const QRect& z)
{
    const int dx = std::max({0, z.left() - r.right() - 1, r.left() - z.right() - 1});
    const int dy = std::max({0, z.top() - r.bottom() - 1, r.top() - z.bottom() - 1});
    return std::hypot(double(dx), double(dy));
}

// Where the frame `rahmen` of the window of the row `f` (the window within it at `innen`) wants to
// stand at its own place: there, or, where it meets the main window there (the row laid into the
// main window on a small screen, a title bar higher than the places reckon with, the main window
// dragged up), just below its menu bar. The row laid into the main window below its menu bar is reckoned from the main
// window's design place: it goes up or down to the menu bar's real lower edge, as one row, each
// line as far below the first as the places put it. Reckoned from the places alone, not from where
// the window stands now (under a window manager that answers late that may be a place it reported
// for an earlier request, or where the row already stands below the menu bar), and with this
// window's title bar as the window manager draws it (the row's windows are framed alike; desktops
// draw 20 to 40 pixels), not with the least height.
QPoint reihen_wunsch(fenster f, const QRect& rahmen, QPoint innen)
{
    QPoint wunsch = rahmen.topLeft();
    const QWidget* haupt = haupt_fenster();
    if (!haupt || !rahmen.intersects(rahmen_von(haupt)))
        return wunsch;
    std::optional<int> reihe_oben, eigene_oben;
    // From the row's places, not from the records: a window of the row that closed aside (below
    // the menu bar) keeps that place in its record, and would then be wished a line lower.
    for (const reihen_fenster& r : k_obere_reihe)
        if (const std::optional<QPoint> p = reihen_platz(r.f)) {
            const int oben = p->y() - innen.y();
            reihe_oben = std::min(reihe_oben.value_or(oben), oben);
            if (r.f == f)
                eigene_oben = oben;
        }
    const auto* mw = qobject_cast<const QMainWindow*>(haupt);
    const QWidget* leiste = mw ? mw->menuWidget() : nullptr;
    if (leiste && leiste->isVisible() && reihe_oben && eigene_oben)
        wunsch.setY(leiste->mapToGlobal(QPoint(0, leiste->height())).y() + *eigene_oben - *reihe_oben);
    return wunsch;
}

QList<QRect> offene_menue_bedienelemente(bool nur_die_zu_sehen = false);

// The frame the open window `o` of the row `f` (one the program places) wants in the row: its
// place in the row (else its own place), on the screen's room `raum` as `reihen_wunsch` puts it.
QRect reihen_wunsch_von(const QWidget* o, fenster f, const QRect& raum)
{
    const QVariant e = o->property(k_eigener_platz);
    const QPoint eigen = reihen_platz(f).value_or(e.isValid() ? e.toPoint() : o->geometry().topLeft());
    const QRect ro = rahmen_um(o, QRect(eigen, groesse_von(o)));
    return QRect(reihen_wunsch(f, im_raum(ro, raum), eigen - ro.topLeft()), ro.size());
}

// The frame's top left corner of the window of the row `f` (the one `w`, its frame wanted at
// `gewuenscht`), with the row laid out together: each of its open windows the program places at
// its place in its line where that is clear of the parts that stay free, the tab strips and "?"
// buttons of the pages and the other windows (those the player placed among them); each of the
// others at the nearest place along its line clear of those and of the others of the row. The
// room of those closed moves none. The same windows, sizes and
// places of the others always give the same places, however the row stood before: a window of the
// row that made room goes back once its place is clear. None where its line does not hold it.
std::optional<QPoint> in_der_reihe(const QWidget* w, fenster f, const QRect& gewuenscht, const QHash<const QWidget*, QRect>& anders,
                                   const QList<const QWidget*>& leicht, const QSet<const QWidget*>& ohne, const QRect& raum)
{
    // Each with its wanted frame and the frame it stands at where the layout put it there.
    struct platz {
        fenster f;
        QRect wunsch, jetzt;
    };
    const auto steht = [](const QWidget* o) { return steht_wie_angeordnet(o) ? rahmen_von(o) : QRect(); };
    QList<platz> reihe;
    for (const reihen_fenster& r : k_obere_reihe) {
        if (r.f == f) {
            reihe.append({f, gewuenscht, steht(w)});
            continue;
        }
        if (const QWidget* o = offenes_fenster(r.f); o && o->isVisible()) {
            if (vom_spieler_gelegt(o, satz_von(r.f)))
                continue;
            reihe.append({r.f, reihen_wunsch_von(o, r.f, raum), steht(o)});
        }
    }
    QList<QRect> sperren;
    for (const hindernis& h : hindernisse_fuer(w, f, anders, leicht, ohne, true))
        if (int(h.was) <= int(art::reiter))
            sperren << h.rahmen;
    // Where the main window meets only part of the row, the windows it meets are wanted below its
    // menu bar, the others at the top: the row has lines that may overlap. The lines above are
    // laid out first, and this one keeps clear of where their windows go (where theirs hold them
    // none, of where they stand).
    for (const platz& e : std::as_const(reihe))
        if (e.wunsch.top() < gewuenscht.top()) {
            const QWidget* o = offenes_fenster(e.f);
            const std::optional<QPoint> p = in_der_reihe(o, e.f, e.wunsch, anders, leicht, ohne, raum);
            sperren << (p ? QRect(*p, e.wunsch.size()) : rahmen_von(o));
        }
    // The line of `f`: the row's windows wanted at its top, in their order along it.
    QList<platz> zeile;
    for (const platz& e : std::as_const(reihe))
        if (e.wunsch.top() == gewuenscht.top())
            zeile.append(e);
    std::stable_sort(zeile.begin(), zeile.end(), [](const platz& a, const platz& b) { return a.wunsch.left() < b.wunsch.left(); });
    QList<QRect> rahmen, jetzt;
    for (const platz& e : std::as_const(zeile)) {
        rahmen << e.wunsch;
        jetzt << e.jetzt;
    }
    const QList<std::optional<QPoint>> plaetze = fenster_anordnung::in_der_zeile(rahmen, jetzt, raum, sperren, offene_menue_bedienelemente());
    for (qsizetype i = 0; i < zeile.size(); ++i)
        if (zeile.at(i).f == f)
            return plaetze.at(i);
    return std::nullopt;
}

// The frames the row laid out together gives its other open windows the program places, where
// their line holds them: `f`'s own place aside.
QList<QRect> reihen_plaetze_der_anderen(fenster f, const QHash<const QWidget*, QRect>& anders, const QList<const QWidget*>& leicht,
                                        const QSet<const QWidget*>& ohne, const QRect& raum)
{
    QList<QRect> l;
    for (const reihen_fenster& r : k_obere_reihe) {
        const QWidget* o = offenes_fenster(r.f);
        if (r.f == f || !o || !o->isVisible() || ohne.contains(o) || vom_spieler_gelegt(o, satz_von(r.f)))
            continue;
        const QRect wunsch = reihen_wunsch_von(o, r.f, raum);
        if (const std::optional<QPoint> p = in_der_reihe(o, r.f, wunsch, anders, leicht, ohne, raum))
            l << QRect(*p, wunsch.size());
    }
    return l;
}

// Where the window `w` (the participant `f`) would go beside the frames the other windows have,
// or that `anders` gives them, at the size `groesse` (its own where invalid). The wish and the
// preference are the window's own; `von` (the window's top left corner) is wished for instead of
// its own place where given.
std::optional<ziel> ziel_fuer(const QWidget* w, fenster f, const QHash<const QWidget*, QRect>& anders = {},
                              const QList<const QWidget*>& leicht = {}, QSize groesse = {},
                              const QSet<const QWidget*>& ohne = {}, std::optional<QPoint> von = std::nullopt)
{
    // A window of the row wants its place in the row always: the row is laid out from its places.
    const std::optional<QPoint> in_reihe = in_der_oberen_reihe(f) ? reihen_platz(f) : std::nullopt;
    const QPoint eigen = in_reihe                                           ? *in_reihe
                         : von                                              ? *von
                         : w->property(k_eigener_platz).isValid() ? w->property(k_eigener_platz).toPoint()
                                                                       : w->geometry().topLeft();
    const QRect rahmen = rahmen_um(w, QRect(eigen, groesse.isValid() ? groesse : groesse_von(w)));
    const QPoint innen = eigen - rahmen.topLeft();

    const std::optional<QRect> raum_des_schirms = raum_fuer(rahmen);
    if (!raum_des_schirms)
        return std::nullopt;
    const QWidget* haupt = haupt_fenster();
    QList<hindernis> hindernisse = hindernisse_fuer(w, f, anders, leicht, ohne);
    // The controls of the windows of the menu that are open weigh as those of the main window's
    // page that shows: the player works in them now (those of one that is closed are only where
    // it would open).
    for (const QRect& m : offene_menue_bedienelemente())
        hindernisse.append({m, art::bedienelement});
    // The system's bio window shows what the row the pointer is on holds, while the pointer is
    // there: it stands beside that row wherever that spares what must stay free, the others and
    // the pages' tab strips and "?" buttons, over the main window's controls and lists if need be
    // (the player reads it while he points, not the main window).
    if (f == fenster::bios_im_system && !von)
        hindernisse.removeIf([](const hindernis& h) { return int(h.was) > int(art::reiter); });
    // The missions due and the goods on sale stack from the top right corner down the right edge,
    // "Interessante Planeten" too where its own place at the bottom right covers something; the
    // planet's bio window stays as near its place beside that window as it can; the system's bio
    // window as near the row of that window the pointer is on; the prospector goes as near the
    // main window's lower right corner as it can, beside it where there is room.
    const QRect raum = *raum_des_schirms;
    QPoint wunsch = rahmen.topLeft();
    if (f == fenster::bios_im_system && !von)
        wunsch = neben_der_zeile(rahmen.size(), innen).value_or(wunsch);
    fenster_anordnung::vorzug wahl = fenster_anordnung::vorzug::naechst;
    const auto b = fenster_anordnung::bedeckt(rahmen, hindernisse);
    const bool eigener_frei = std::all_of(std::begin(b.flaeche), std::end(b.flaeche), [](qint64 a) { return a == 0; });
    if (f == fenster::faellige_missionen || f == fenster::missions_waren || (f == fenster::hval_explorer && !eigener_frei))
        wahl = fenster_anordnung::vorzug::oben_rechts;
    else if (f == fenster::prospektor && haupt)
        wunsch = QPoint(rahmen_von(haupt).right() + 1, raum.bottom() + 1 - rahmen.height());
    else if (in_der_oberen_reihe(f))
        // On the screen with its frame, as the window opens there.
        wunsch = reihen_wunsch(f, im_raum(rahmen, raum), innen);
    std::optional<QPoint> platz;
    // The row has its room, laid into the main window below its menu bar where the screen has no
    // room above it: its windows stand at their places while those are clear of the parts that
    // stay free and of the others, else in their line beside what stands there, all of it laid
    // out together.
    if (in_der_oberen_reihe(f)) {
        platz = in_der_reihe(w, f, QRect(wunsch, rahmen.size()), anders, leicht, ohne, raum);
        // Out of its line, it keeps clear of the places the line gives the others of the row: one
        // of them that stands aside now goes back there as the row is laid out again, and would
        // come to stand under it.
        if (!platz)
            for (const QRect& r : reihen_plaetze_der_anderen(f, anders, leicht, ohne, raum))
                hindernisse.append({r, art::fenster});
        // Where its line has no place for it, one that stands clear elsewhere stays there.
        if (const QRect r = rahmen_von(w); !platz && steht_wie_angeordnet(w) && r.size() == rahmen.size() && raum.contains(r)
                                                && frei(fenster_anordnung::bedeckt(r, hindernisse)))
            platz = r.topLeft();
    }
    // The system's bio window from either side of "Interessante Planeten": the clearer place, of
    // two as clear the one nearer the row.
    if (!platz && f == fenster::bios_im_system && !von)
        if (const std::optional<QPoint> drueben = neben_der_zeile(rahmen.size(), innen, true)) {
            // The row across that window.
            const HighValExplorer* hval = HighValExplorer::wenn_offen();
            const QRect h = rahmen_von(hval), z = hval->zeile_unter_zeiger();
            const QRect zeile(h.left(), z.top(), h.width(), z.height());
            const QPoint hier = fenster_anordnung::platz_fuer(rahmen.size(), wunsch, raum, hindernisse);
            const QPoint dort = fenster_anordnung::platz_fuer(rahmen.size(), *drueben, raum, hindernisse);
            const auto b_hier = fenster_anordnung::bedeckt(QRect(hier, rahmen.size()), hindernisse);
            const auto b_dort = fenster_anordnung::bedeckt(QRect(dort, rahmen.size()), hindernisse);
            // Of two as clear, one beside the row (level with it, its middle within the window's
            // height, and close to that window's side) before one just above or below it: the
            // player reads it beside the row. Else the nearer.
            constexpr int k_daneben = 40;
            const auto daneben = [&](QPoint p) {
                return p.y() <= zeile.center().y() && p.y() + rahmen.height() > zeile.center().y()
                       && abstand_zu(QRect(p, rahmen.size()), zeile) <= k_daneben;
            };
            const auto naeher = [&] {
                if (daneben(dort) != daneben(hier))
                    return daneben(dort);
                return abstand_zu(QRect(dort, rahmen.size()), zeile) < abstand_zu(QRect(hier, rahmen.size()), zeile);
            };
            platz = b_dort < b_hier || (!(b_hier < b_dort) && naeher()) ? dort : hier;
        }
    if (!platz)
        platz = fenster_anordnung::platz_fuer(rahmen.size(), wunsch, raum, hindernisse, wahl);
    return ziel{*platz, rahmen.size(), innen, fenster_anordnung::bedeckt(QRect(*platz, rahmen.size()), hindernisse)};
}



// The middle of the row of "Interessante Planeten" the pointer was on as the system's bio window
// was last placed: the row it was placed for.
constexpr const char* k_fuer_die_zeile = "korvane_anordnung_fuer_die_zeile";

// The trail of the places a window was given or reported (`verlauf`), a few of the last.
constexpr const char* k_verlauf = "korvane_anordnung_verlauf";
constexpr qsizetype k_hoechstens_im_verlauf = 8;

void im_verlauf(QWidget* w, QString was)
{
    QStringList l = w->property(k_verlauf).toStringList();
    l << QStringLiteral("%1 %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), was);
    while (l.size() > k_hoechstens_im_verlauf)
        l.removeFirst();
    w->setProperty(k_verlauf, l);
}

QString lage_text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()); }

// The function of the layout that gave a place, without its signature's noise.
QString schritt_name(const std::source_location& wo)
{
    QString n = QString::fromLatin1(wo.function_name());
    n = n.left(n.indexOf(u'('));
    return n.mid(n.lastIndexOf(u':') + 1).section(u' ', -1);
}

std::optional<QPoint> zuletzt_verlangt(const QWidget* w);

// `w` at `platz` with the size `groesse`, else with the size the layout reckoned with: never with
// one an answer of the window system has brought back for a moment.
void setze_platz(QWidget* w, QPoint platz, QSize groesse = {}, const std::source_location wo = std::source_location::current())
{
    const QSize soll = groesse.isValid() ? groesse : groesse_von(w);
    // The place the widget has may be one the window manager has only just answered while a later
    // place the program gave is still owed, or one the window's hold is about to give back: given
    // again, it would be sent nowhere, and the window would end at that other place. Held anew at
    // it, any later report of another place is given back.
    if (platz == w->geometry().topLeft() && (zuletzt_verlangt(w).value_or(platz) != platz || platz_wird_zurueckgegeben(w)))
        lage_halten(w);
    if (soll != w->size() || platz != w->geometry().topLeft())
        im_verlauf(w, QStringLiteral("%1: %2 -> %3").arg(schritt_name(wo), lage_text(w->geometry()), lage_text(QRect(platz, soll))));
    if (teilnehmer_von(w) == fenster::bios_im_system)
        if (const HighValExplorer* hval = HighValExplorer::wenn_offen(); hval && hval->isVisible())
            w->setProperty(k_fuer_die_zeile, hval->zeile_unter_zeiger().center().y());
    w->setProperty(k_angeordnet, QRect(platz, soll));
    if (auto* p = qobject_cast<Anzeige_prospektor*>(w)) {
        if (soll != w->size())
            w->resize(soll);
        if (platz != w->geometry().topLeft())
            p->angeordnet_bei(platz);
        return;
    }
    if (soll != w->size() || platz != w->geometry().topLeft())
        w->setGeometry(QRect(platz, soll));
}

// A window that shrank over a page's tab strip or "?" button and kept a corner there: its geometry
// then. It stands there while it does not change.
constexpr const char* k_ueber_reiter_behalten = "korvane_anordnung_ueber_reiter_behalten";

// The controls and title bars of the windows of the main window's menu that are open, as they stand.
QList<QRect> offene_menue_bedienelemente(bool nur_die_zu_sehen)
{
    QList<hindernis> liste;
    QList<QRect> r;
    for (const QWidget* m : offene_menue_fenster()) {
        bedienelemente_sonst(m, liste, nur_die_zu_sehen);
        r << titel_leiste(m);
    }
    for (const hindernis& h : std::as_const(liste))
        r << h.rahmen;
    return r;
}

// Where a window over the game belongs: where its own layout last put it (as it opened, grew or
// shrank, opened again, or the main window moved) where that place was clear of what must stay
// free, of the pages' tab strips and "?" buttons and of the others. A window moved from there to
// make room for another goes back once that place is clear again.
constexpr const char* k_heim = "korvane_anordnung_heim";

// The place `o` (the participant `f`) belongs at, where it is a window the program placed below the
// row (not the system's bio window, which goes by its row) that stands where the program put it,
// away from that place and at the size it had there; none else.
std::optional<QRect> weg_von_daheim(const QWidget* o, fenster f)
{
    if (!o || !o->isVisible() || in_der_oberen_reihe(f) || f == fenster::bios_im_system || vom_spieler_gelegt(o, satz_von(f))
        || !steht_wie_angeordnet(o))
        return std::nullopt;
    const QRect heim = o->property(k_heim).toRect();
    if (heim.isEmpty() || heim.size() != groesse_von(o) || heim.topLeft() == o->geometry().topLeft())
        return std::nullopt;
    return heim;
}

// The window `w` (the participant `f`), laid out at `vorher`, has grown or shrunk with its rows:
// it stays where it stands, grown from one of its corners, or steps aside within its own size's
// reach, as `fenster_anordnung::beim_wachsen` finds, sparing the controls of an open window of the
// menu where it can as it spares them without one. Where only the system's bio window keeps it
// from a place within that reach, the bio window makes room; where a window moved aside keeps it
// from one, that window goes back to its own place where that is clear. The system's bio window
// goes beside the row the pointer is on now, or as near it as a clear place is. The others stay
// where they are.
// False where no place is clear of the parts that stay free and of the others: then it is laid
// out anew, where the others may make room. Without `stand_dort` it opens again where it stood at
// `vorher` as it closed.
bool wachsen(QWidget* w, fenster f, const QRect& vorher, bool stand_dort = true)
{
    const QRect alt = rahmen_um(w, vorher);
    const QRect neu = rahmen_um(w, geometrie_von(w));
    const QPoint innen = w->geometry().topLeft() - neu.topLeft();
    const std::optional<QRect> raum = raum_fuer(alt);
    if (!raum)
        return false;
    const QList<hindernis> hindernisse = hindernisse_fuer(w, f, {}, {}, {});
    // The system's bio window changes its size as the pointer goes to another row: it goes beside
    // that row, or as near it as a place is clear (it shows what the pointer points at: where it
    // stood matters less than where the pointer is).
    if (f == fenster::bios_im_system)
        if (const std::optional<ziel> z = ziel_fuer(w, f); z && frei(z->bedeckt)) {
            setze_platz(w, z->platz + z->innen);
            return true;
        }
    // The controls of the windows of the menu the player works in now are spared within its reach
    // where they can be.
    const QList<QRect> menue = offene_menue_bedienelemente(), menue_zu_sehen = offene_menue_bedienelemente(true);
    std::optional<fenster_anordnung::wachs_platz> p = fenster_anordnung::beim_wachsen(alt, neu, *raum, hindernisse, menue, menue_zu_sehen, stand_dort);
    // Sent beyond its reach, or over something heavier (a page's tab strip), where the system's
    // bio window is what keeps it from a clearer place (within its reach where there is one):
    // that window, which has no place of its own and stays a moment after the pointer has left
    // the list, makes room (beside its row, or as near it as a place is clear), rather than this
    // one leaping across the screen or lying over a tab strip for a window about to go.
    // The heaviest the grown frame covers at `platz` of `h`.
    const auto schwerste_bei = [&](QPoint platz, const QList<hindernis>& h) {
        return int(fenster_anordnung::schwerste(fenster_anordnung::bedeckt(QRect(platz, neu.size()), h)));
    };
    QWidget* bios = offenes_fenster(fenster::bios_im_system);
    std::optional<ziel> bios_ziel;
    bool bios_weicht = false;
    if (p && f != fenster::bios_im_system && bios && bios->isVisible() && gelegt(bios)
        && !vom_spieler_gelegt(bios, satz_von(fenster::bios_im_system))) {
        const QList<hindernis> ohne_bios = hindernisse_fuer(w, f, {}, {}, {bios});
        if (const std::optional<fenster_anordnung::wachs_platz> q =
                fenster_anordnung::beim_wachsen(alt, neu, *raum, ohne_bios, menue, menue_zu_sehen, stand_dort)) {
            const bool q_nah = fenster_anordnung::in_reichweite(alt, neu.size(), q->platz);
            const bool p_nah = fenster_anordnung::in_reichweite(alt, neu.size(), p->platz);
            const bool leichter = schwerste_bei(q->platz, ohne_bios) > schwerste_bei(p->platz, ohne_bios);
            // Also where both lie beyond the reach: sent over a tab strip there only because that
            // window stands over the lighter place.
            if ((q_nah && (!p_nah || leichter)) || (!q_nah && !p_nah && leichter))
                if (bios_ziel = ziel_fuer(bios, fenster::bios_im_system, {{w, QRect(q->platz, neu.size())}}); bios_ziel && frei(bios_ziel->bedeckt)) {
                    p = q;
                    bios_weicht = true;
                }
        }
    }
    // Sent beyond its reach, or within it over something heavier, where a window the program moved
    // aside keeps it from a clearer place within that reach and its own place is clear with this
    // one there: that one goes back to its place as this one takes the room it leaves (else this
    // one would grow away across the screen, and that one then go back to where this one stood).
    QWidget* heim_geht = nullptr;
    QPoint heim_platz;
    if (p && !bios_weicht)
        for (const fenster g : k_teilnehmer) {
            QWidget* o = offenes_fenster(g);
            const std::optional<QRect> daheim_bei = o == w ? std::nullopt : weg_von_daheim(o, g);
            if (!daheim_bei)
                continue;
            const QRect heim = *daheim_bei;
            const QRect heim_rahmen = rahmen_um(o, heim);
            const QList<hindernis> daheim = hindernisse_fuer(w, f, {{o, heim_rahmen}}, {}, {});
            const std::optional<fenster_anordnung::wachs_platz> q =
                fenster_anordnung::beim_wachsen(alt, neu, *raum, daheim, menue, menue_zu_sehen, stand_dort);
            if (!q || !fenster_anordnung::in_reichweite(alt, neu.size(), q->platz))
                continue;
            if (fenster_anordnung::in_reichweite(alt, neu.size(), p->platz) && schwerste_bei(q->platz, daheim) <= schwerste_bei(p->platz, hindernisse))
                continue;
            const std::optional<QRect> raum_daheim = raum_fuer(heim_rahmen);
            if (!raum_daheim || !raum_daheim->contains(heim_rahmen)
                || !frei(fenster_anordnung::bedeckt(heim_rahmen, hindernisse_fuer(o, g, {{w, QRect(q->platz, neu.size())}}, {}, {}))))
                continue;
            p = q;
            heim_geht = o;
            heim_platz = heim.topLeft();
            break;
        }
    if (!p)
        return false;
    setze_platz(w, p->platz + innen);
    if (p->behalten)
        w->setProperty(k_ueber_reiter_behalten, QRect(p->platz + innen, groesse_von(w)));
    if (bios_weicht)
        setze_platz(bios, bios_ziel->platz + bios_ziel->innen);
    if (heim_geht)
        setze_platz(heim_geht, heim_platz);
    return true;
}

// Not laid out since it opened: where `w` stands is its own place. Else a window first laid out by
// another's layout (the main window's move that comes in as it opens, the row's as another of it
// opens) would take the place that layout gave it for its own, and never go back from there.
void eigenen_platz_merken(QWidget* w)
{
    if (!w->property(k_angeordnet).isValid() && !w->property(k_eigener_platz).isValid())
        w->setProperty(k_eigener_platz, w->geometry().topLeft());
}

// The layout of a window is due once the events that come in now have been handled (it opened,
// grew or shrank, or the main window moved).
constexpr const char* k_anordnen_vorgemerkt = "korvane_anordnung_vorgemerkt";

// The windows the program places whose own layout is still to come (with `mit_der_reihe`, those of
// the row too, else not: the row lays its own out together). One that has just opened stands where
// its own opening put it until its own layout, which comes after and finds it its own place: none
// is moved off it there. So does one that has just grown or shrunk where it stood: its own layout
// keeps it within its reach; moved from here first, it would go to the nearest place as clear as
// the screen allows, however far. One whose layout is due only for the size a layout just gave it
// stands where that put it, and its own layout will find nothing to do: it weighs as it stands
// (the system's bio window, made lower to fit beside its row, else had another moved onto it).
QSet<const QWidget*> ungelegte(bool mit_der_reihe)
{
    QSet<const QWidget*> l;
    for (const fenster f : k_teilnehmer)
        if (const QWidget* o = offenes_fenster(f);
            o && o->isVisible() && (mit_der_reihe || !in_der_oberen_reihe(f))
            && (!gelegt(o) || (o->property(k_anordnen_vorgemerkt).toBool() && o->property(k_angeordnet).toRect() != geometrie_von(o)))
            && !vom_spieler_gelegt(o, satz_von(f)))
            l.insert(o);
    return l;
}

// The windows of the row the program placed, each where the row laid out together puts it now:
// beside what the player moved into it, and back at its place once that is clear. The others
// whose own layout is still to come weigh not: one that has just opened where it stood before it
// closed would else push a window of the row out of where it stands, just before its own layout
// finds it a place of its own.
void reihe_neu()
{
    const QSet<const QWidget*> ohne = ungelegte(false);
    for (const reihen_fenster& r : k_obere_reihe) {
        QWidget* o = offenes_fenster(r.f);
        if (!o || !o->isVisible() || vom_spieler_gelegt(o, satz_von(r.f)))
            continue;
        eigenen_platz_merken(o);
        if (const std::optional<ziel> z = ziel_fuer(o, r.f, {}, {}, {}, ohne))
            setze_platz(o, z->platz + z->innen);
    }
}

// Lays `w` out from its own place, as it opens (from `von`, its top left corner, where given); the
// windows in `ohne` are not weighed (they are laid out after it).
void anordnen_ab_eigenem_platz(QWidget* w, fenster f, const QSet<const QWidget*>& ohne, std::optional<QPoint> von = std::nullopt)
{
    eigenen_platz_merken(w);
    // The window's place at the size `g`: where it goes, the others the program placed that make
    // room for it, and whether it then covers nothing of the parts that stay free or of the others.
    struct versuch {
        QPoint platz;
        QList<QPair<QWidget*, QPoint>> auch;
        bool frei;
    };
    const auto versuche = [&](QSize g) -> std::optional<versuch> {
        const std::optional<ziel> z = ziel_fuer(w, f, {}, {}, g, ohne, von);
        if (!z)
            return std::nullopt;
        versuch v{z->platz + z->innen, {}, frei(z->bedeckt)};
        // Where the window finds no place clear of the parts that stay free and of the other
        // windows, the others the program placed below the row at the top make room where they
        // can: the window goes where it would stand with them weighing as the main window's
        // controls, and each of them that it then covers goes to its own next place beside all.
        // Only where that clears the window better than before and moves none of them onto
        // anything of that weight.
        if (v.frei)
            return v;
        QList<QPair<QWidget*, fenster>> beweglich;
        for (const fenster o_art : k_teilnehmer) {
            QWidget* o = offenes_fenster(o_art);
            if (o_art != f && o && o->isVisible() && !ohne.contains(o) && !vom_spieler_gelegt(o, satz_von(o_art))
                && !in_der_oberen_reihe(o_art) && steht_wie_angeordnet(o))
                beweglich.append({o, o_art});
        }
        QList<const QWidget*> leicht;
        for (const auto& [o, o_art] : std::as_const(beweglich))
            leicht << o;
        if (leicht.isEmpty())
            return v;
        // The place where it would stand with them weighing as controls, else its best place as
        // it is: where it covers none but those, they make room.
        const std::optional<ziel> geraeumt = ziel_fuer(w, f, {}, leicht, g, ohne, von);
        const QList<hindernis> mit_leichten = hindernisse_fuer(w, f, {}, leicht, ohne);
        QList<QPoint> plaetze;
        if (geraeumt)
            plaetze << geraeumt->platz;
        plaetze << z->platz;
        for (const QPoint& platz : std::as_const(plaetze)) {
            const QRect r(platz, z->groesse);
            if (!frei(fenster_anordnung::bedeckt(r, mit_leichten)))
                continue;
            QHash<const QWidget*, QRect> anders{{w, r}};
            QList<QPair<QWidget*, QPoint>> auch;
            bool geht = true;
            for (const auto& [o, o_art] : std::as_const(beweglich)) {
                if (!rahmen_von(o).intersects(r))
                    continue;
                const std::optional<ziel> neu = ziel_fuer(o, o_art, anders, {}, {}, ohne);
                if (!neu || !frei(neu->bedeckt)) {
                    geht = false;
                    break;
                }
                anders.insert(o, QRect(neu->platz, neu->groesse));
                auch.append({o, neu->platz + neu->innen});
            }
            if (!geht)
                continue;
            // With the others where they make room, the window's best place there (as clear as the
            // one they made room at, or clearer).
            anders.remove(w);
            if (const std::optional<ziel> dort = ziel_fuer(w, f, anders, {}, g, ohne, von); dort && frei(dort->bedeckt))
                return versuch{dort->platz + dort->innen, auch, true};
            return versuch{platz + z->innen, auch, true};
        }
        return v;
    };
    const QSize groesse = groesse_von(w);
    std::optional<versuch> v = versuche(groesse);
    if (!v)
        return;
    // The colonisation overlay and the system's bio window, which the player may size and whose
    // lists scroll, are as high as the screen leaves them room clear of those parts and windows
    // where their height finds none (on small screens the overlay is higher than the main
    // window's body below the tab strip, the bio window of a rich system higher than what the
    // others leave), down to their least height; where no height clears them, they keep theirs.
    if (!v->frei && (f == fenster::mat_anzeige_kolonisation || f == fenster::bios_im_system)) {
        // A lower window stands free wherever a higher one does: the highest of the steps that
        // clears it, found by halving.
        const int stufen = (groesse.height() - w->minimumHeight()) / k_hoehen_schritt;
        const auto hoehe = [&](int n) { return groesse.height() - n * k_hoehen_schritt; };
        std::optional<versuch> bester;
        int bei = 0;
        for (int von = 1, bis = stufen; von <= bis;) {
            const int mitte = (von + bis) / 2;
            if (std::optional<versuch> kleiner = versuche(QSize(groesse.width(), hoehe(mitte))); kleiner && kleiner->frei) {
                bester = kleiner;
                bei = mitte;
                bis = mitte - 1;
            } else {
                von = mitte + 1;
            }
        }
        if (bester) {
            setze_platz(w, bester->platz, QSize(groesse.width(), hoehe(bei)));
            for (const auto& [o, p] : std::as_const(bester->auch)) {
                im_verlauf(o, QStringLiteral("macht Platz für %1").arg(w->windowTitle()));
                setze_platz(o, p);
            }
            return;
        }
    }
    setze_platz(w, v->platz);
    for (const auto& [o, p] : std::as_const(v->auch)) {
        im_verlauf(o, QStringLiteral("macht Platz für %1").arg(w->windowTitle()));
        setze_platz(o, p);
    }
}

void heim_merken(QWidget* w, fenster f)
{
    if (in_der_oberen_reihe(f) || f == fenster::bios_im_system || !w->isVisible() || vom_spieler_gelegt(w, satz_von(f)))
        return;
    const QRect r = rahmen_von(w);
    const std::optional<QRect> raum = raum_fuer(r);
    if (raum && raum->contains(r) && frei(fenster_anordnung::bedeckt(r, hindernisse_fuer(w, f, {}, {}, {}))))
        w->setProperty(k_heim, geometrie_von(w));
    // One that grew or shrank to where it is not clear made no room for another: the place it had
    // at its earlier size is not one to go back to, should it come back to that size (a window
    // that shrinks keeps a corner where it stands).
    else if (w->property(k_heim).toRect().size() != groesse_von(w))
        w->setProperty(k_heim, QVariant());
}


// The windows the program moved to make room for another, each back where it belongs where that
// is clear again: of what must stay free, of the pages' tab strips and "?" buttons, of the others
// and of the controls of the windows of the menu that are open (or over fewer of those than where
// it stands). At the size it had there. Two or more that each stand on the other's place (both
// moved aside for one window the player has since dragged away) go back together, where their
// places are clear of each other and of the rest: one at a time, none would ever go. Whether one
// went back.
bool einmal_heimkehren()
{
    const QList<QRect> menue = offene_menue_bedienelemente();
    const QList<const QWidget*> offene = offene_menue_fenster();
    const auto menue_unter = [&](const QRect& bei) {
        qint64 flaeche = 0;
        for (const QRect& m : menue)
            if (const QRect s = m.intersected(bei); !s.isEmpty())
                flaeche += qint64(s.width()) * s.height();
        return flaeche;
    };
    // Whether `o` may go back to `heim` as far as the main window and the windows of the menu
    // are concerned: within its screen's room, and of the controls of the windows of the menu
    // over none, or over less than where it stands (moved aside over such a window, it would
    // else stay over more of it); never over their title bars, by which the player drags them.
    const auto darf_heim = [&](const QWidget* o, const QRect& r) {
        const std::optional<QRect> raum = raum_fuer(r);
        if (!raum || !raum->contains(r))
            return false;
        if (std::any_of(offene.begin(), offene.end(), [&](const QWidget* m) { return titel_leiste(m).intersects(r); }))
            return false;
        const qint64 dort = menue_unter(r);
        return dort == 0 || dort < menue_unter(rahmen_von(o));
    };
    bool zurueck = false;
    // Those whose places are clear but for another window, with their places.
    struct beiseite_stehend {
        QWidget* o;
        fenster f;
        QRect heim;
    };
    QList<beiseite_stehend> weg;
    for (const fenster f : k_teilnehmer) {
        QWidget* o = offenes_fenster(f);
        const std::optional<QRect> daheim_bei = weg_von_daheim(o, f);
        if (!daheim_bei)
            continue;
        const QRect r = rahmen_um(o, *daheim_bei);
        if (!darf_heim(o, r))
            continue;
        if (!frei(fenster_anordnung::bedeckt(r, hindernisse_fuer(o, f, {}, {}, {})))) {
            weg.append({o, f, *daheim_bei});
            continue;
        }
        setze_platz(o, daheim_bei->topLeft());
        zurueck = true;
    }
    if (zurueck || weg.size() < 2)
        return zurueck;
    QSet<const QWidget*> die_weg;
    for (const beiseite_stehend& b : std::as_const(weg))
        die_weg.insert(b.o);
    QList<fenster_anordnung::beiseite> beiseite;
    for (const beiseite_stehend& b : std::as_const(weg))
        beiseite.append({rahmen_um(b.o, b.heim), rahmen_von(b.o), hindernisse_fuer(b.o, b.f, {}, {}, die_weg)});
    const QList<qsizetype> gehen = fenster_anordnung::zusammen_heim(beiseite);
    for (const qsizetype i : gehen)
        setze_platz(weg.at(i).o, weg.at(i).heim.topLeft());
    return !gehen.isEmpty();
}

void neben_dem_fenster_merken(QWidget* b);

// The system's bio window the program placed away from the row it was placed for (another window
// stood beside that row as it opened or grew), beside the row the pointer is on once a place there
// is clear, as it would open now; one placed farther from that row than its own size, where it
// would open now once that is nearer. One beside "Interessante Planeten" level with the row it was
// placed for stays where it stands: the pointer passing to another row moves it not. With
// `zur_zeile_des_zeigers` (the pointer went onto another row and the window shows that row's body)
// it is the row the pointer is on that it stays beside, or goes beside. Whether it went.
bool bios_zur_zeile(bool zur_zeile_des_zeigers = false)
{
    QWidget* b = offenes_fenster(fenster::bios_im_system);
    const HighValExplorer* hval = HighValExplorer::wenn_offen();
    if (!b || !b->isVisible() || !gelegt(b) || !steht_wie_angeordnet(b) || vom_spieler_gelegt(b, satz_von(fenster::bios_im_system))
        || !hval || !hval->isVisible())
        return false;
    const QVariant fuer = b->property(k_fuer_die_zeile);
    if (!fuer.isValid())
        return false;
    const QRect h = rahmen_von(hval), jetzt = rahmen_von(b);
    const auto daneben = [&](const QRect& r, int mitte) {
        return (r.right() + 1 == h.left() || r.left() == h.right() + 1) && r.top() <= mitte && r.bottom() >= mitte;
    };
    if (daneben(jetzt, zur_zeile_des_zeigers ? hval->zeile_unter_zeiger().center().y() : fuer.toInt()))
        return false;
    const std::optional<ziel> z = ziel_fuer(b, fenster::bios_im_system);
    if (!z || !frei(z->bedeckt))
        return false;
    const QRect neu(z->platz, z->groesse), zeiger_zeile = hval->zeile_unter_zeiger();
    const QRect zeile(h.left(), zeiger_zeile.top(), h.width(), zeiger_zeile.height());
    // Placed farther from the row than its own size, for want of room then (another window stood
    // between), it comes as near as the room lets it once that room has grown: else it stays out
    // there, over the main window, while a place close by is clear.
    const double weg = luecke_zu(jetzt, zeile);
    const bool naeher = weg > std::max(jetzt.width(), jetzt.height()) && luecke_zu(neu, zeile) < weg;
    if (!naeher && !daneben(neu, zeiger_zeile.center().y()))
        return false;
    setze_platz(b, z->platz + z->innen);
    neben_dem_fenster_merken(b);
    return true;
}

// One that goes back may leave clear the place of another, held off it only by the first (both
// moved aside for a window the player has since closed, the first looked at after the second):
// again until none goes back, the system's bio window once the others stand. Each goes back at
// most once (it then stands at its place), so there are never more rounds than windows.
void heimkehren()
{
    for (std::size_t runde = 0; runde <= std::size(k_teilnehmer); ++runde)
        if (!einmal_heimkehren() && !bios_zur_zeile())
            break;
}

// A window the program placed that was left over another, over the parts that stay free or over a
// page's tab strip or "?" button, for want of room, goes to the nearest place as clear as the
// screen now lets it be, once one is clearer (another has shrunk or gone).
void eingeklemmte_befreien()
{
    reihe_neu();
    // None is freed onto or off one whose own layout is still to come.
    const QSet<const QWidget*> ungelegt = ungelegte(true);
    for (const fenster f : k_teilnehmer) {
        QWidget* o = offenes_fenster(f);
        if (!o || !o->isVisible() || vom_spieler_gelegt(o, satz_von(f)) || in_der_oberen_reihe(f) || ungelegt.contains(o))
            continue;
        const QRect r = rahmen_von(o);
        const QList<hindernis> hindernisse = hindernisse_fuer(o, f, {}, {}, ungelegt);
        const auto bedeckt = fenster_anordnung::bedeckt(r, hindernisse);
        if (frei(bedeckt))
            continue;
        // One that shrank over a page's tab strip or "?" button and kept its corner there.
        if (schwer(bedeckt, art::frei_halten) == 0 && schwer(bedeckt, art::fenster) == 0
            && o->property(k_ueber_reiter_behalten).toRect() == geometrie_von(o))
            continue;
        const std::optional<QRect> raum = raum_fuer(r);
        if (!raum)
            continue;
        const QPoint bester = fenster_anordnung::platz_fuer(r.size(), r.topLeft(), *raum, hindernisse);
        const art erreichbar = fenster_anordnung::schwerste(fenster_anordnung::bedeckt(QRect(bester, r.size()), hindernisse));
        if (int(erreichbar) <= int(fenster_anordnung::schwerste(fenster_anordnung::bedeckt(r, hindernisse))))
            continue;
        const std::optional<QPoint> naechst = fenster_anordnung::naechster_platz(r.size(), r.topLeft(), *raum, hindernisse, erreichbar);
        setze_platz(o, (naechst ? *naechst : bester) + (o->geometry().topLeft() - r.topLeft()));
    }
    heimkehren();
}

// Another window has gone or shrunk: the room it leaves may be where one that shrank over a page's
// tab strip, and kept its corner there for want of room, now finds a place clear of it. The corner
// kept holds while the room around it stays as it was, not for good.
void behalten_aufheben(const QWidget* ausser)
{
    for (const fenster f : k_teilnehmer)
        if (QWidget* o = offenes_fenster(f); o && o != ausser)
            o->setProperty(k_ueber_reiter_behalten, QVariant());
}

// The windows the program placed, laid out anew beside the main window where it stands now, in
// the order they were laid out; the player's stay.
void neben_dem_hauptfenster_neu()
{
    QList<QPair<QWidget*, fenster>> neu;
    QSet<const QWidget*> ohne;
    for (const fenster f : k_teilnehmer) {
        QWidget* o = offenes_fenster(f);
        if (!o || !o->isVisible() || vom_spieler_gelegt(o, satz_von(f)) || !gelegt(o))
            continue;
        neu.append({o, f});
        ohne.insert(o);
    }
    for (const auto& [o, f] : std::as_const(neu)) {
        ohne.remove(o);
        anordnen_ab_eigenem_platz(o, f, ohne);
    }
    // The row laid out together once all stand anew: each of its windows was laid out above
    // before the windows laid out after it were weighed, so two of them could take one place.
    reihe_neu();
    for (const auto& [o, f] : std::as_const(neu))
        heim_merken(o, f);
}

// Where a window over the game stood as it last closed, with the main window's frame then: one
// that closes and opens again ("Bio-Daten auf Planet" at each jump, "Interessante Planeten" with a
// rebuild) opens where it stood if that is clear, whatever place its record or its own opening
// would give it. The row's windows have the row's places; the system's bio window goes with the
// pointer.
constexpr const char* k_zuletzt = "korvane_anordnung_zuletzt_";

QByteArray zuletzt_name(fenster f) { return QByteArray(k_zuletzt) + QByteArray::number(int(f)); }

bool merkt_sich_den_platz(fenster f)
{
    return seitenfenster_register::finde(f) && !in_der_oberen_reihe(f) && f != fenster::bios_im_system
           && f != fenster::mat_anzeige_kolonisation;
}

void zuletzt_merken(QWidget* w, fenster f)
{
    auto* h = const_cast<QWidget*>(haupt_fenster());
    if (!h || !merkt_sich_den_platz(f) || vom_spieler_gelegt(w, satz_von(f)) || !steht_wie_angeordnet(w))
        return;
    // With the frame it had: the window opened again is not framed yet when it is laid out.
    const QMargins m = rand_um(geometrie_von(w), rahmen_von(w));
    h->setProperty(zuletzt_name(f), QVariantList{geometrie_von(w), rahmen_von(h), QVariantList{m.left(), m.top(), m.right(), m.bottom()}});
}

// Where the window of `f` stood as it last closed (its geometry, the main window's frame and its
// own frame's margins then), where the main window stands as it stood then; empty where not.
QVariantList zuletzt_hier(fenster f)
{
    const QWidget* h = haupt_fenster();
    if (!h || !merkt_sich_den_platz(f))
        return {};
    const QVariantList z = h->property(zuletzt_name(f)).toList();
    return z.size() == 3 && z.at(1).toRect() == rahmen_von(h) ? z : QVariantList();
}

// As `w` opens: where it stood as it last closed beside the main window as that stands now, where
// it covers nothing there of what must stay free, of the pages' tab strips and "?" buttons, of
// the others or of the controls of the windows of the menu that are open.
bool wieder_wo_es_stand(QWidget* w, fenster f)
{
    const QVariantList z = zuletzt_hier(f);
    if (z.isEmpty())
        return false;
    const QRect stand = z.at(0).toRect();
    const QPoint dort = stand.topLeft();
    const QVariantList m = z.at(2).toList();
    const QRect r = ist_gerahmt(w) || m.size() != 4
                        ? rahmen_um(w, QRect(dort, groesse_von(w)))
                        : QRect(dort, groesse_von(w)).marginsAdded(QMargins(m.at(0).toInt(), m.at(1).toInt(), m.at(2).toInt(), m.at(3).toInt()));
    const std::optional<QRect> raum = raum_fuer(r);
    if (!raum)
        return false;
    if (!steht_wie_angeordnet(w))
        w->setProperty(k_eigener_platz, w->geometry().topLeft());
    const QList<QRect> menue = offene_menue_bedienelemente();
    if (raum->contains(r) && frei(fenster_anordnung::bedeckt(r, hindernisse_fuer(w, f, {}, {}, {})))
        && std::none_of(menue.begin(), menue.end(), [&](const QRect& m) { return m.intersects(r); })) {
        setze_platz(w, dort);
        return true;
    }
    // Opened at another size than it closed with (the next body's rows): as if it had grown or
    // shrunk where it stood, but for what came there since it closed (a window of the menu), which
    // it did not stand over.
    return stand.size() != groesse_von(w) && wachsen(w, f, stand, false);
}

// `w` opened again at the size it closed with, where only others stood over the place it stood
// as it closed (one the pointer brought there for a moment, the system's bio window): it belongs
// there, as one that made room for them, and goes back once that place is clear again.
void an_dem_alten_platz_daheim(QWidget* w, fenster f)
{
    const QVariantList z = zuletzt_hier(f);
    if (z.isEmpty() || z.at(0).toRect().size() != groesse_von(w) || z.at(0).toRect().topLeft() == w->geometry().topLeft())
        return;
    const QRect r = rahmen_um(w, z.at(0).toRect());
    const std::optional<QRect> raum = raum_fuer(r);
    const auto b = fenster_anordnung::bedeckt(r, hindernisse_fuer(w, f, {}, {}, {}));
    if (raum && raum->contains(r) && schwer(b, art::frei_halten) == 0 && schwer(b, art::reiter) == 0)
        w->setProperty(k_heim, z.at(0).toRect());
}

// `tun` once for `w` after the events that come in now have been handled (its own handling of
// them, the moves and sizes that follow): however many of them come, it runs once. `merker` names
// the kind of work, each kind once.
template <typename F>
void einmal_danach(QWidget* w, const char* merker, F tun)
{
    if (w->property(merker).toBool())
        return;
    w->setProperty(merker, true);
    QTimer::singleShot(0, w, [p = QPointer<QWidget>(w), merker, tun] {
        if (!p)
            return;
        p->setProperty(merker, false);
        tun(p.data());
    });
}

// The places the program last gave the window `w`. Under X11 the window manager answers each of
// the program's moves and resizes with a report of its own, which arrives as from the window
// system, often late and after the program's next move, and a resize's answer brings the place the
// window had when it was asked for: such an answer brings a place the program gave; only another
// place is the player's.
constexpr const char* k_verlangt = "korvane_anordnung_verlangt";
constexpr qsizetype k_hoechstens_verlangt = 16;

void verlangt(QWidget* w)
{
    QVariantList l = w->property(k_verlangt).toList();
    const QPoint p = w->geometry().topLeft();
    if (l.isEmpty() || l.constLast().toPoint() != p)
        l.append(p);
    while (l.size() > k_hoechstens_verlangt)
        l.removeFirst();
    w->setProperty(k_verlangt, l);
}

// The place the program gave `w` last, while the window system may still owe its answer.
std::optional<QPoint> zuletzt_verlangt(const QWidget* w)
{
    const QVariantList l = w->property(k_verlangt).toList();
    return l.isEmpty() ? std::nullopt : std::optional<QPoint>(l.constLast().toPoint());
}

// The window system has brought `p` for `w`: the answers come in order, so the places the
// program gave before the one it brings are answered and none of them comes again. The one it
// brings stays: a resize's answer brings that place once more.
void bis_dahin_beantwortet(QWidget* w, QPoint p)
{
    QVariantList l = w->property(k_verlangt).toList();
    const auto i = std::find_if(l.begin(), l.end(), [&](const QVariant& v) { return v.toPoint() == p; });
    if (i == l.end() || i == l.begin())
        return;
    l.erase(l.begin(), i);
    w->setProperty(k_verlangt, l);
}

// Whether the window system's move of `w` brings one of the places the program gave it and the
// window system still owes (those it answered before are gone: its native window heard the move
// first).
bool beantwortet(QWidget* w)
{
    const QVariantList l = w->property(k_verlangt).toList();
    const QPoint p = w->geometry().topLeft();
    if (std::any_of(l.begin(), l.end(), [&](const QVariant& v) { return v.toPoint() == p; }))
        return true;
    // The player's: what the program gave before it is over.
    w->setProperty(k_verlangt, QVariantList());
    return false;
}

constexpr const char* k_platz_machen_vorgemerkt = "korvane_anordnung_platz_machen_vorgemerkt";
// The frame of "Interessante Planeten" when the system's bio window last went beside its row.
constexpr const char* k_neben_dem_fenster = "korvane_anordnung_neben_dem_fenster";

void neben_dem_fenster_merken(QWidget* b)
{
    const HighValExplorer* hval = HighValExplorer::wenn_offen();
    b->setProperty(k_neben_dem_fenster, hval && hval->isVisible() ? QVariant(rahmen_von(hval)) : QVariant());
}

constexpr const char* k_titel_vorgemerkt = "korvane_anordnung_titel_vorgemerkt";
constexpr const char* k_zur_zeile_vorgemerkt = "korvane_anordnung_zur_zeile_vorgemerkt";
constexpr const char* k_zur_zeile_des_zeigers_vorgemerkt = "korvane_anordnung_zur_zeile_des_zeigers_vorgemerkt";

// The window `w` the player has just put where it stands: the windows the program placed that it
// now covers, or that cover it, go to their nearest places clear of it (the row's in their line).
// Where the screen has no place for one clear of his and of the others, it is laid out as it is
// as it opens: the others the program placed make room where they can (the colonisation overlay
// and the system's bio window are made lower where that clears them).
void platz_machen_fuer(QWidget* w)
{
    if (!w->isVisible())
        return;
    // The row first: a window of it that goes back into its line now (the player's window left
    // its place there, or took another's) leaves the room it stood in below for those that make
    // room next, which would else find it still there and go farther.
    reihe_neu();
    const QRect r = rahmen_von(w);
    for (const fenster f : k_teilnehmer) {
        QWidget* o = offenes_fenster(f);
        if (!o || o == w || !o->isVisible() || vom_spieler_gelegt(o, satz_von(f)) || !gelegt(o) || !rahmen_von(o).intersects(r))
            continue;
        im_verlauf(o, QStringLiteral("macht Platz für %1").arg(w->windowTitle()));
        // "Interessante Planeten" weighs not the system's bio window the program placed: that one
        // goes beside its row wherever it goes (or is freed below), and would else keep it from
        // the clearest place, where it stands only until it follows.
        QWidget* b = offenes_fenster(fenster::bios_im_system);
        const bool folgt = f == fenster::hval_explorer && b && b->isVisible() && gelegt(b) && !vom_spieler_gelegt(b, satz_von(fenster::bios_im_system));
        anordnen_ab_eigenem_platz(o, f, folgt ? QSet<const QWidget*>{b} : QSet<const QWidget*>{}, o->geometry().topLeft());
        // Where it now stands over that one, that one goes beside its row (as it opens), before
        // any is freed: else this one would be freed off it again.
        if (folgt && rahmen_von(b).intersects(rahmen_von(o)))
            anordnen_ab_eigenem_platz(b, fenster::bios_im_system, {});
    }
    eingeklemmte_befreien();
}

// The system's bio window `b`, open while "Interessante Planeten" has moved: beside the row of that
// window the pointer is on, where it stood there, as it goes there when that row changes its size;
// where no place there is clear, it stays.
void zur_zeile(QWidget* b)
{
    if (!b->isVisible() || !gelegt(b) || vom_spieler_gelegt(b, satz_von(fenster::bios_im_system)))
        return;
    // Where that window stands as it stood when this one went beside it, nothing moved: so after
    // the window's moves that come back to where it was (its framing, its hold), and as it opens
    // again where it stood after the player closed it. The row under the pointer of a list just
    // filled anew is not the one this window shows.
    if (const HighValExplorer* hval = HighValExplorer::wenn_offen();
        hval && b->property(k_neben_dem_fenster).toRect() == rahmen_von(hval))
        return;
    const std::optional<ziel> z = ziel_fuer(b, fenster::bios_im_system);
    if (!z || !frei(z->bedeckt) || z->platz + z->innen == b->geometry().topLeft())
        return;
    setze_platz(b, z->platz + z->innen);
    neben_dem_fenster_merken(b);
    eingeklemmte_befreien();
}

// The windows of the main window's menu: the player works in them beside the main window.
bool ist_menue_fenster(const QWidget* w)
{
    return qobject_cast<const vyk_einstellungen*>(w) || qobject_cast<const kolonisations_fenster*>(w)
           || qobject_cast<const Fraktionswindow*>(w) || qobject_cast<const vyk_fensterdaten*>(w) || qobject_cast<const AboutWindow*>(w);
}

// Runs `tun` on `w` once the window system has framed it (under X11, asked every few
// milliseconds), where it is still shown then; one watch of the name `name` per window at a time,
// a later call while it waits is that watch's.
constexpr int k_rahmen_frage_ms = 40;
// A window manager on a busy machine frames a window late; one that never frames it leaves it.
constexpr int k_rahmen_warte_ms = 20000;

void wenn_gerahmt(QWidget* w, const char* name, const std::function<void(QWidget*)>& tun)
{
    if (w->findChild<QTimer*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        return;
    auto* t = new QTimer(w);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(k_rahmen_frage_ms);
    // Done once it has asked: nameless at once, so that a call before it is gone sets up another.
    const auto fertig = [t] {
        t->stop();
        t->setObjectName(QString());
        t->deleteLater();
    };
    QObject::connect(t, &QTimer::timeout, w, [w, tun, fertig, gefragt = 0]() mutable {
        if (!w->isVisible() || ++gefragt * k_rahmen_frage_ms > k_rahmen_warte_ms) {
            fertig();
            return;
        }
        if (!ist_gerahmt(w))
            return;
        fertig();
        tun(w);
    });
    t->start();
}

// The frames of the windows over the game that are open: they stand in front of every other window.
// With `ohne_die_des_spielers`, those the player placed are left out.
QList<QRect> offene_rahmen(bool ohne_die_des_spielers = false)
{
    QList<QRect> l;
    for (const fenster f : k_teilnehmer)
        if (const QWidget* o = offenes_fenster(f); o && o->isVisible() && !(ohne_die_des_spielers && vom_spieler_gelegt(o, satz_von(f))))
            l << rahmen_von(o);
    return l;
}

// Where the program last put a window of the menu to keep its title bar clear, and the corner of
// the frame it reckoned about it there (before the window is framed, a guess).
constexpr const char* k_titel_gelegt = "korvane_anordnung_titel_gelegt";
constexpr const char* k_titel_gelegt_rahmen = "korvane_anordnung_titel_gelegt_rahmen";
constexpr const char* k_titel_wache = "korvane_anordnung_titel_wache";

// A window of the menu as it opens, its title bar under the windows over the game, which stay in
// front of it: the player could neither read nor drag it. With its title bar in the row's room at
// the top (where the row's windows stand, or will as they open) it goes down until its title bar
// is below that room, as far as the screen holds it (one the player may size is made lower, down
// to its least height). Where its title bar is still under one of those windows there (the screen
// does not hold it below the row, another window stands below the row), or its frame is not whole
// on its screen (the settings centred over a main window dragged to the screen's top), it goes to
// the nearest place where its title bar is clear of them and of the row's room, else of them
// alone, else of those the program places, the window whole on its screen. Once framed, where it
// stands as it was put (or its frame stands there), it is looked at again with its real title bar
// (desktops draw 20 to 40 pixels).
void titel_frei_legen(QWidget* w)
{
    if (!w->isVisible())
        return;
    const QRect g = w->geometry(), r = rahmen_um(w, g);
    const QMargins rand = rand_um(g, r);
    QRect neu = unter_der_reihe(w, g, rand, w->minimumHeight() == w->maximumHeight(), w->minimumHeight());
    const QList<QRect> davor = offene_rahmen();
    const QRect nr = neu.marginsAdded(rand);
    const QRect titel(nr.left(), nr.top(), nr.width(), std::max(1, rand.top()));
    const std::optional<QRect> raum = raum_fuer(nr);
    if (raum && (!raum->contains(nr) || std::any_of(davor.begin(), davor.end(), [&](const QRect& d) { return d.intersects(titel); }))) {
        const QList<QRect> mit_reihe = davor + reihen_raeume(w);
        // Where the windows the player put at the top leave its title bar no clear place, clear
        // of those the program places: his lie where he wants them, and he can move them.
        const QList<QRect> ohne_die_des_spielers = offene_rahmen(true);
        for (const QList<QRect>* vorn : {&mit_reihe, &davor, &ohne_die_des_spielers})
            if (const std::optional<QPoint> p = fenster_anordnung::titel_frei(nr, rand.top(), *raum, *vorn)) {
                neu.moveTopLeft(*p + QPoint(rand.left(), rand.top()));
                break;
            }
    }
    if (neu != g) {
        w->setGeometry(neu);
        // Held there against a window manager's late placing, as the program's other places are.
        lage_halten(w);
    }
    w->setProperty(k_titel_gelegt, w->geometry());
    w->setProperty(k_titel_gelegt_rahmen, rahmen_von(w).topLeft());
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && !ist_gerahmt(w))
        wenn_gerahmt(w, k_titel_wache, [](QWidget* m) {
            // A window placed by its frame's corner (the settings and the editor put themselves
            // with `move`) gets its frame about there: its frame's corner lies between the one
            // reckoned with the frame guessed before it was framed and where the window was
            // reckoned to stand (a pixel off the latter with some window managers). Its title bar
            // may then lie up to a title bar's height lower than reckoned, over what it was kept
            // clear of.
            const QRect gelegt = m->property(k_titel_gelegt).toRect();
            const QRect um_den_platz = QRect(m->property(k_titel_gelegt_rahmen).toPoint(), gelegt.topLeft()).normalized();
            if (gelegt == m->geometry() || (gelegt.size() == m->size() && um_den_platz.contains(rahmen_von(m).topLeft())))
                titel_frei_legen(m);
        });
}

bool wache::eventFilter(QObject* ziel, QEvent* ereignis)
{
    const QEvent::Type t = ereignis->type();
    // The window manager's answer to a place the program gave, seen on the native window: it
    // comes there whether or not the widget already stands at that place, where the widget hears
    // nothing. Only so are the places given before it known to be answered, and a drop of the
    // player's onto one of them later is his, not a late answer.
    if (t == QEvent::Move && ereignis->spontaneous() && ziel->isWindowType()) {
        if (QWidget* w = QWidget::find(static_cast<QWindow*>(ziel)->winId()); w && w->isWindow() && w->isVisible() && teilnehmer_von(w))
            bis_dahin_beantwortet(w, static_cast<QMoveEvent*>(ereignis)->pos());
        return false;
    }
    if ((t != QEvent::Show && t != QEvent::Close && t != QEvent::Resize && t != QEvent::Move) || !ziel->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(ziel);
    if (!w->isWindow())
        return false;
    // The main window moved or sized, by the player or the program: the windows the program laid
    // out beside it follow, once the moves have come in.
    if (t != QEvent::Show && t != QEvent::Close && w == haupt_fenster()) {
        einmal_danach(w, k_anordnen_vorgemerkt, [](QWidget* h) {
            const QRect jetzt = rahmen_von(h);
            const QVariant vorher = h->property(k_haupt_lage);
            h->setProperty(k_haupt_lage, jetzt);
            if (vorher.isValid() && vorher.toRect() != jetzt && h->isVisible())
                neben_dem_hauptfenster_neu();
        });
        return false;
    }
    if (t == QEvent::Show && !ereignis->spontaneous() && ist_menue_fenster(w)) {
        // After the window's own opening has placed it.
        einmal_danach(w, k_titel_vorgemerkt, [](QWidget* m) { titel_frei_legen(m); });
        return false;
    }
    // A window of the menu closes: the windows moved aside to spare its controls go back where
    // they belong, once it has gone.
    if (t == QEvent::Close && ist_menue_fenster(w)) {
        QTimer::singleShot(0, this, [] { eingeklemmte_befreien(); });
        return false;
    }
    const std::optional<fenster> f = teilnehmer_von(w);
    if (!f)
        return false;
    // "Interessante Planeten" moved, by the player or the program: the system's bio window, which
    // stands beside its row the pointer is on, goes along once the moves have come in (else the
    // pointer, back on that row, would find it where the window stood before).
    if (t == QEvent::Move && *f == fenster::hval_explorer)
        if (QWidget* b = offenes_fenster(fenster::bios_im_system); b && b->isVisible())
            einmal_danach(b, k_zur_zeile_vorgemerkt, [](QWidget* o) { zur_zeile(o); });
    // Before the window's own closing, which forgets it. The room it leaves may free one left
    // over another or over what must stay free, once it has gone.
    if (t == QEvent::Close) {
        zuletzt_merken(w, *f);
        behalten_aufheben(w);
        if (in_der_oberen_reihe(*f) && ist_gerahmt(w) && qApp) {
            const QMargins m = rand_um(w->geometry(), rahmen_von(w));
            qApp->setProperty(reihen_rand_name(*f), QVariantList{m.left(), m.top(), m.right(), m.bottom()});
        }
        QTimer::singleShot(0, this, [] { eingeklemmte_befreien(); });
        return false;
    }
    if (t == QEvent::Move) {
        if (!ereignis->spontaneous()) {
            verlangt(w);
            // The program moved the player's window (back onto the screen where it grew over the
            // screen's edge): the windows the program placed make room for where it stands now.
            if (w->isVisible() && vom_spieler_gelegt(w, satz_von(*f)))
                einmal_danach(w, k_platz_machen_vorgemerkt, [](QWidget* s) { platz_machen_fuer(s); });
            return false;
        }
        im_verlauf(w, QStringLiteral("Fenstersystem: %1").arg(lage_text(w->geometry())));
        // A place the window system brings that the program never gave: the player's. The
        // windows the program placed make room for it. Not one the window's hold gives back: a
        // window manager that answers late reports the window's fresh frame at the screen's
        // corner while it frames it, in pieces, before its own answer brings the program's place;
        // taken for the player's, the others of the row would make room for a place the window
        // never keeps, and stay over it once it is back.
        if (w->isVisible() && !platz_wird_zurueckgegeben(w) && !beantwortet(w)) {
            w->setProperty(k_vom_spieler, true);
            einmal_danach(w, k_platz_machen_vorgemerkt, [](QWidget* s) { platz_machen_fuer(s); });
        }
        return false;
    }
    if (t == QEvent::Resize) {
        if (ereignis->spontaneous()) {
            groesse_gemeldet(w);
            return false;
        }
        groesse_gegeben(w);
    }
    if (ereignis->spontaneous())
        return false;
    if (t == QEvent::Show) {
        w->setProperty(k_angeordnet, QVariant());
        w->setProperty(k_eigener_platz, QVariant());
        w->setProperty(k_vom_spieler, QVariant());
        w->setProperty(k_verlangt, QVariant());
        w->setProperty(k_ueber_reiter_behalten, QVariant());
        w->setProperty(k_groessen, QVariantList{w->size()});
        w->setProperty(k_heim, QVariant());
        // The system's bio window has no place of its own: it appears beside the row the pointer
        // is on, where the layout then finds it its place.
        if (*f == fenster::bios_im_system) {
            const QRect r = rahmen_um(w, w->geometry());
            if (const std::optional<QPoint> p = neben_der_zeile(r.size(), w->geometry().topLeft() - r.topLeft()))
                w->move(*p + (w->geometry().topLeft() - r.topLeft()));
            neben_dem_fenster_merken(w);
        }
        verlangt(w);
        // Held at the places the program gives it, also one the player may size (the side
        // windows' watch holds only those of fixed size): it appears at the toolkit's corner and
        // is placed after it has been mapped, and a window manager that frames it late puts it at
        // a place of its own, reporting that late or not at all, where nothing would move it.
        lage_halten(w);
    }
    // After the window's own handling of the event: its own opening places it first.
    einmal_danach(w, k_anordnen_vorgemerkt, [](QWidget* o) { anordnen(o); });
    return false;
}

// A window of the row laid out before the window manager framed it was reckoned with a frame of
// the least height common window managers draw, or with the frames of the program's other windows
// (a window the player sizes gets a higher lower edge than one he cannot): its title bar may come
// higher (desktops draw 20 to 40 pixels) or its lower edge thinner, so the row it was kept out of,
// or the place it was given, was not the one its real frame needs. Once it is framed with another
// frame than the one reckoned, it is laid out again from its own place, where it still stands
// where the layout put it and the player has not placed it.
constexpr const char* k_gerechneter_rahmen = "korvane_anordnung_gerechneter_rahmen";
constexpr const char* k_rahmen_wache = "korvane_anordnung_rahmen_wache";

QVariantList als_liste(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }

void nach_dem_rahmen_neu(QWidget* w, fenster f)
{
    if (!in_der_oberen_reihe(f) || QGuiApplication::platformName() != QStringLiteral("xcb") || ist_gerahmt(w))
        return;
    const QRect g = geometrie_von(w), r = rahmen_um(w, g);
    w->setProperty(k_gerechneter_rahmen, als_liste(rand_um(g, r)));
    wenn_gerahmt(w, k_rahmen_wache, [f](QWidget* o) {
        const QVariant gerechnet = o->property(k_gerechneter_rahmen);
        o->setProperty(k_gerechneter_rahmen, QVariant());
        if (gerechnet.toList() == als_liste(rahmen_fuer(o)) || vom_spieler_gelegt(o, satz_von(f)) || !steht_wie_angeordnet(o))
            return;
        anordnen_ab_eigenem_platz(o, f, {});
        eingeklemmte_befreien();
    });
}

}

void anordnen(QWidget* w)
{
    const std::optional<fenster> f = teilnehmer_von(w);
    if (!f || !w->isVisible())
        return;
    // The player's window stays where he put it, as it opens and as it grows or shrinks with its
    // rows: the windows the program placed make room for it where it now covers them.
    if (vom_spieler_gelegt(w, satz_von(*f))) {
        platz_machen_fuer(w);
        return;
    }
    // Laid out before it is framed: once more when its real frame is known, after this layout.
    const auto auch_nach_dem_rahmen = qScopeGuard([w, f] { nach_dem_rahmen_neu(w, *f); });
    if (const QWidget* h = haupt_fenster(); h && !h->property(k_haupt_lage).isValid())
        const_cast<QWidget*>(h)->setProperty(k_haupt_lage, rahmen_von(h));
    const QVariant bei = w->property(k_angeordnet);
    std::optional<QRect> gewachsen_von;
    if (bei.isValid()) {
        const QRect vorher = bei.toRect();
        // Where the layout put it, as it was: nothing to do.
        if (vorher == geometrie_von(w))
            return;
        if (vorher.size() != groesse_von(w)) {
            if (const QSize jetzt = groesse_von(w); jetzt.width() <= vorher.width() && jetzt.height() <= vorher.height())
                behalten_aufheben(w);
            if (wachsen(w, *f, vorher)) {
                heim_merken(w, *f);
                eingeklemmte_befreien();
                return;
            }
            gewachsen_von = vorher;
        }
    } else if (wieder_wo_es_stand(w, *f)) {
        heim_merken(w, *f);
        eingeklemmte_befreien();
        return;
    }
    // The wish: the window's own place, unless it stands where the program last put it.
    if (!steht_wie_angeordnet(w))
        w->setProperty(k_eigener_platz, w->geometry().topLeft());
    anordnen_ab_eigenem_platz(w, *f, {});
    // A grown window that found no clear place until the others made room or it was made lower
    // still stays as near where it stood as that room lets it, not where its own place is nearest.
    if (gewachsen_von && w->property(k_angeordnet).toRect() == geometrie_von(w))
        wachsen(w, *f, *gewachsen_von);
    heim_merken(w, *f);
    // Just opened and not where it stood as it closed: another stands there, which may go soon.
    if (!bei.isValid())
        an_dem_alten_platz_daheim(w, *f);
    eingeklemmte_befreien();
}

void zur_zeile_des_zeigers()
{
    // Once the window has taken its size for that row: grown or shrunk, its own layout has put it
    // by the row already.
    if (QWidget* b = offenes_fenster(fenster::bios_im_system); b && b->isVisible())
        einmal_danach(b, k_zur_zeile_des_zeigers_vorgemerkt, [](QWidget*) {
            if (bios_zur_zeile(true))
                eingeklemmte_befreien();
        });
}

QStringList verlauf(const QWidget* w) { return w ? w->property(k_verlauf).toStringList() : QStringList(); }

void einrichten()
{
    // The watch is the application's child of that name: set up once per application object.
    if (!qApp || qApp->findChild<QObject*>(QString::fromLatin1(k_wache), Qt::FindDirectChildrenOnly))
        return;
    auto* w = new wache(qApp);
    w->setObjectName(QString::fromLatin1(k_wache));
    qApp->installEventFilter(w);
}

}
