#include "ui/app/seitenfenster_anordnung.h"

#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/handel/prospektor_fenster.h"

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
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <optional>

using fenster_anordnung::art;
using fenster_anordnung::hindernis;
using Seitenfenster::fenster;

namespace seitenfenster_anordnung {

namespace {

// The windows laid out, each with its record's number where it has one (whose mark says whether
// the player placed it). The row at the top first: its places are kept free for it while closed.
struct teilnehmer {
    fenster f;
    std::optional<int> satz;
};
constexpr fenster k_obere_reihe[] = {fenster::kompass, fenster::weg_punkt_aufnehmen, fenster::fc_routen};

bool in_der_oberen_reihe(fenster f)
{
    return std::find(std::begin(k_obere_reihe), std::end(k_obere_reihe), f) != std::end(k_obere_reihe);
}
constexpr fenster k_teilnehmer[] = {fenster::kompass,          fenster::weg_punkt_aufnehmen, fenster::fc_routen,
                                    fenster::faellige_missionen, fenster::missions_waren,     fenster::hval_explorer,
                                    fenster::bio_daten_planet,  fenster::prospektor,          fenster::mat_anzeige_kolonisation};

// Where the program last put the window itself, and where the window's own opening wanted it.
constexpr const char* k_angeordnet = "korvane_angeordnet_bei";
constexpr const char* k_eigener_platz = "korvane_eigener_platz";
// A window without a record that the player moved.
constexpr const char* k_vom_spieler = "korvane_vom_spieler_gelegt";
constexpr const char* k_vorgemerkt = "korvane_anordnung_vorgemerkt";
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

QRect rahmen_um(const QWidget* w, const QRect& geometrie)
{
    const QMargins r = rahmen_fuer(w);
    return geometrie.marginsAdded(QMargins(std::max(r.left(), k_mindest_rahmen.left()), std::max(r.top(), k_mindest_rahmen.top()),
                                           std::max(r.right(), k_mindest_rahmen.right()),
                                           std::max(r.bottom(), k_mindest_rahmen.bottom())));
}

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

class wache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        const QEvent::Type t = ereignis->type();
        if ((t != QEvent::Show && t != QEvent::Resize && t != QEvent::Move) || !ziel->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(ziel);
        if (!w->isWindow() || !teilnehmer_von(w))
            return false;
        if (t == QEvent::Move) {
            // A place the window system brings that the program did not give: the player's.
            const QVariant bei = w->property(k_angeordnet);
            if (ereignis->spontaneous() && w->isVisible() && bei.isValid() && bei.toPoint() != w->geometry().topLeft())
                w->setProperty(k_vom_spieler, true);
            return false;
        }
        if (ereignis->spontaneous())
            return false;
        if (t == QEvent::Show) {
            w->setProperty(k_angeordnet, QVariant());
            w->setProperty(k_eigener_platz, QVariant());
            w->setProperty(k_vom_spieler, QVariant());
        }
        // After the window's own handling of the event: its own opening places it first.
        if (!w->property(k_vorgemerkt).toBool()) {
            w->setProperty(k_vorgemerkt, true);
            QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
                if (!p)
                    return;
                p->setProperty(k_vorgemerkt, false);
                anordnen(p);
            });
        }
        return false;
    }
};

}

QRect rahmen_von(const QWidget* w) { return w ? rahmen_um(w, w->geometry()) : QRect(); }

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
        if (!c->isVisibleTo(haupt) || c->window() != haupt || c->width() <= 0 || c->height() <= 0)
            continue;
        const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
        // The tab strip with its buttons, the "?" buttons and the error line stay free.
        if (qobject_cast<const segment_knopf*>(c) || ist_hilfe_knopf(c) || c->objectName() == QStringLiteral("la_fehleranzeige"))
            liste.append({g, art::frei_halten});
        else if (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QComboBox*>(c)
                 || qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c)
                 || qobject_cast<const QTextEdit*>(c))
            liste.append({g, art::bedienelement});
        else if (qobject_cast<const QAbstractItemView*>(c))
            liste.append({g, art::anzeige});
        else if (const auto* l = qobject_cast<const QLabel*>(c); l && !l->text().isEmpty())
            liste.append({g, art::anzeige});
    }
    return liste;
}

namespace {

// A place for a window: its frame's top left corner and size, the window's offset within the
// frame, and what the frame covers there.
struct ziel {
    QPoint platz;
    QSize groesse;
    QPoint innen;
    fenster_anordnung::bedeckung bedeckt;
};

// Where the window `w` (the participant `f`) would go beside the frames the other windows have,
// or that `anders` gives them; the windows in `leicht` weigh as the main window's controls, there
// and in what the place covers. The wish and the preference are the window's own.

std::optional<ziel> ziel_fuer(const QWidget* w, fenster f, const QHash<const QWidget*, QRect>& anders = {},
                              const QList<const QWidget*>& leicht = {}, QSize groesse = {})
{
    const QPoint eigen = w->property(k_eigener_platz).isValid() ? w->property(k_eigener_platz).toPoint() : w->geometry().topLeft();
    const QRect rahmen = rahmen_um(w, QRect(eigen, groesse.isValid() ? groesse : w->size()));
    const QPoint innen = eigen - rahmen.topLeft();

    const std::optional<QRect> raum_des_schirms = raum_fuer(rahmen);
    if (!raum_des_schirms)
        return std::nullopt;
    const QWidget* haupt = haupt_fenster();
    QList<hindernis> hindernisse = haupt_hindernisse(haupt);
    const auto dazu = [&](const QWidget* o) {
        const QRect r = anders.contains(o) ? anders.value(o) : rahmen_von(o);
        hindernisse.append({r, leicht.contains(o) ? art::bedienelement : art::fenster});
    };
    for (const fenster g : k_teilnehmer) {
        if (g == f)
            continue;
        if (const QWidget* o = offenes_fenster(g); o && o->isVisible())
            dazu(o);
    }
    if (const QWidget* bios = offenes_fenster(fenster::bios_im_system); bios && bios->isVisible())
        hindernisse.append({rahmen_von(bios), art::fenster});
    // The row at the top keeps its places while its windows are closed: they open at any time.
    if (!in_der_oberen_reihe(f))
        for (const fenster g : k_obere_reihe) {
            const QWidget* o = offenes_fenster(g);
            const auto n = satz_von(g);
            const auto& s = n ? Grund_funktionen::cl_fenster_daten.value(*n) : nullptr;
            if ((!o || !o->isVisible()) && s && s->width > 0)
                hindernisse.append({rahmen_um(w, QRect(int(s->left), int(s->top), int(s->width), int(s->height))), art::fenster});
        }
    // The missions due and the goods on sale stack from the top right corner down and leftwards,
    // "Interessante Planeten" too where its own place at the bottom right covers something; the
    // planet's bio window stays as near its place beside that window as it can; the prospector
    // goes as near the main window's lower right corner as it can, beside it where there is room.
    const QRect raum = *raum_des_schirms;
    QPoint wunsch = rahmen.topLeft();
    fenster_anordnung::vorzug wahl = fenster_anordnung::vorzug::naechst;
    const auto b = fenster_anordnung::bedeckt(rahmen, hindernisse);
    const bool eigener_frei = std::all_of(std::begin(b.flaeche), std::end(b.flaeche), [](qint64 a) { return a == 0; });
    if (f == fenster::faellige_missionen || f == fenster::missions_waren || (f == fenster::hval_explorer && !eigener_frei))
        wahl = fenster_anordnung::vorzug::oben_rechts;
    else if (f == fenster::prospektor && haupt)
        wunsch = QPoint(rahmen_von(haupt).right() + 1, raum.bottom() + 1 - rahmen.height());
    else if (haupt && in_der_oberen_reihe(f)
             && rahmen.intersects(rahmen_von(haupt))) {
        // The row laid into the main window below its menu bar, reckoned from the main window's
        // design place: it goes up or down to the menu bar's real lower edge, as one row.
        int reihe_oben = rahmen.top();
        for (const fenster g : k_obere_reihe)
            if (const auto n = satz_von(g); n)
                if (const auto& s = Grund_funktionen::cl_fenster_daten.value(*n); s && s->width > 0)
                    reihe_oben = std::min(reihe_oben, int(s->top) - k_mindest_rahmen.top());
        const auto* mw = qobject_cast<const QMainWindow*>(haupt);
        const QWidget* leiste = mw ? mw->menuWidget() : nullptr;
        if (leiste && leiste->isVisible() && reihe_oben > rahmen_von(haupt).top())
            wunsch.ry() += leiste->mapToGlobal(QPoint(0, leiste->height())).y() - reihe_oben;
    }
    const QPoint platz = fenster_anordnung::platz_fuer(rahmen.size(), wunsch, raum, hindernisse, wahl);
    return ziel{platz, rahmen.size(), innen, fenster_anordnung::bedeckt(QRect(platz, rahmen.size()), hindernisse)};
}

qint64 schwer(const fenster_anordnung::bedeckung& b, art a) { return b.flaeche[int(a)]; }

// Clear of the main window's parts that stay free and of the other windows over the game.
bool frei(const fenster_anordnung::bedeckung& b) { return schwer(b, art::frei_halten) == 0 && schwer(b, art::fenster) == 0; }

// Whether `w` stands where the layout last put it: else it stands where its own opening, its
// growing or the player put it.
bool steht_wie_angeordnet(const QWidget* w)
{
    const QVariant bei = w->property(k_angeordnet);
    return bei.isValid() && bei.toPoint() == w->geometry().topLeft();
}

void setze_platz(QWidget* w, QPoint platz, QSize groesse = {})
{
    w->setProperty(k_angeordnet, platz);
    if (groesse.isValid() && groesse != w->size()) {
        w->setGeometry(QRect(platz, groesse));
        return;
    }
    if (platz == w->geometry().topLeft())
        return;
    if (auto* p = qobject_cast<Anzeige_prospektor*>(w))
        p->angeordnet_bei(platz);
    else
        w->setGeometry(QRect(platz, w->size()));
}

}

void anordnen(QWidget* w)
{
    const std::optional<fenster> f = teilnehmer_von(w);
    if (!f || !w->isVisible())
        return;
    if (vom_spieler_gelegt(w, satz_von(*f)))
        return;
    // The wish: the window's own place, unless it stands where the program last put it.
    if (!steht_wie_angeordnet(w))
        w->setProperty(k_eigener_platz, w->geometry().topLeft());
    // The window's place at the size `g`: where it goes, the others the program placed that make
    // room for it, and whether it then covers nothing of the parts that stay free or of the others.
    struct versuch {
        QPoint platz;
        QList<QPair<QWidget*, QPoint>> auch;
        bool frei;
    };
    const auto versuche = [&](QSize g) -> std::optional<versuch> {
        const std::optional<ziel> z = ziel_fuer(w, *f, {}, {}, g);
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
            if (o_art != *f && o && o->isVisible() && !vom_spieler_gelegt(o, satz_von(o_art)) && !in_der_oberen_reihe(o_art)
                && steht_wie_angeordnet(o))
                beweglich.append({o, o_art});
        }
        QList<const QWidget*> leicht;
        for (const auto& [o, o_art] : std::as_const(beweglich))
            leicht << o;
        const std::optional<ziel> geraeumt = leicht.isEmpty() ? std::nullopt : ziel_fuer(w, *f, {}, leicht, g);
        const bool besser = geraeumt
                            && (schwer(geraeumt->bedeckt, art::frei_halten) < schwer(z->bedeckt, art::frei_halten)
                                || (schwer(geraeumt->bedeckt, art::frei_halten) == schwer(z->bedeckt, art::frei_halten)
                                    && schwer(geraeumt->bedeckt, art::fenster) < schwer(z->bedeckt, art::fenster)));
        if (!besser || schwer(geraeumt->bedeckt, art::fenster) != 0)
            return v;
        QHash<const QWidget*, QRect> anders{{w, QRect(geraeumt->platz, geraeumt->groesse)}};
        QList<QPair<QWidget*, QPoint>> auch;
        for (const auto& [o, o_art] : std::as_const(beweglich)) {
            if (!rahmen_von(o).intersects(anders.value(w)))
                continue;
            const std::optional<ziel> neu = ziel_fuer(o, o_art, anders);
            if (!neu || !frei(neu->bedeckt))
                return v;
            anders.insert(o, QRect(neu->platz, neu->groesse));
            auch.append({o, neu->platz + neu->innen});
        }
        return versuch{geraeumt->platz + geraeumt->innen, auch, frei(geraeumt->bedeckt)};
    };
    std::optional<versuch> v = versuche(w->size());
    if (!v)
        return;
    // The colonisation overlay, which the player may size and whose list scrolls, is as high as
    // the screen leaves it room clear of those parts and windows where its height finds none (on
    // small screens it is higher than the main window's body below the tab strip), down to its
    // least height; where no height clears it, it keeps its height.
    if (!v->frei && *f == fenster::mat_anzeige_kolonisation)
        for (int h = w->height() - k_hoehen_schritt; h >= w->minimumHeight(); h -= k_hoehen_schritt)
            if (const std::optional<versuch> kleiner = versuche(QSize(w->width(), h)); kleiner && kleiner->frei) {
                setze_platz(w, kleiner->platz, QSize(w->width(), h));
                for (const auto& [o, p] : std::as_const(kleiner->auch))
                    setze_platz(o, p);
                return;
            }
    setze_platz(w, v->platz);
    for (const auto& [o, p] : std::as_const(v->auch))
        setze_platz(o, p);
}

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
