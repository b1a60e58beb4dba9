#include "ui/app/fenster_lage_melder.h"

#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/fenster_lage.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Watches the application for windows being shown and puts the report filter on the positioned
// ones; every other event passes at the cost of one comparison.
class zeige_wache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Show || !ziel->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(ziel);
        if (!w->isWindow())
            return false;
        const int nummer = fenster_lage_melder::satz_nummer_von(w);
        if (nummer < 0)
            return false;
        fenster_lage_melder::einziger().beobachte(w);
        // A side window stays where the program shows it (its record's place, its built-in one
        // in the row at the top), as the main window stays at its record, however late the
        // window manager frames and places it. Only one of fixed size (the windows over the game):
        // one the player sizes may grow beyond the screen with its font, where the window
        // manager's place that keeps its title bar on the screen stands.
        if (nummer != fenster_nummer::haupt_fenster && !ereignis->spontaneous() && w->minimumSize() == w->maximumSize())
            lage_halten(w);
        return false;
    }
};

// The places and sizes the program gave a window that the window system has not yet answered.
// Under X11 the window manager answers each of the program's moves and resizes with one of its
// own, which arrives as from the window system, and may arrive after the program's next one (a
// window placed as it appears, then grown to its rows). Such an answer brings what the program
// asked for; anything else the window system brings is the player's. The list lives with its
// window.
class verlangte_lagen : public QObject {
public:
    explicit verlangte_lagen(QWidget* fenster) : QObject(fenster) { setObjectName(name()); }
    static QString name() { return QStringLiteral("korvane_verlangte_lagen"); }

    QList<QPoint> plaetze;
    QList<QSize> groessen;
};

verlangte_lagen* lagen_von(QWidget* w)
{
    QObject* k = w->findChild<QObject*>(verlangte_lagen::name(), Qt::FindDirectChildrenOnly);
    auto* l = dynamic_cast<verlangte_lagen*>(k);
    return l ? l : new verlangte_lagen(w);
}

// Answers the window system owes at most; older ones it has long given or never will.
constexpr qsizetype k_hoechstens_offen = 16;

template <typename T> void verlangt(QList<T>& liste, const T& wert)
{
    if (liste.isEmpty() || liste.constLast() != wert)
        liste.append(wert);
    if (liste.size() > k_hoechstens_offen)
        liste.removeFirst();
}

// True when `wert` is one of the answers still owed: it and those asked before it are answered.
template <typename T> bool beantwortet(QList<T>& liste, const T& wert)
{
    const qsizetype i = liste.indexOf(wert);
    if (i < 0)
        return false;
    liste.remove(0, i + 1);
    return true;
}

// The program's own placing of `w`: what it sets while the window is shown or as it appears.
void programm_lage_merken(QWidget* w, QEvent::Type art)
{
    verlangte_lagen* l = lagen_von(w);
    if (art != QEvent::Resize)
        verlangt(l->plaetze, w->geometry().topLeft());
    if (art != QEvent::Move)
        verlangt(l->groessen, w->size());
}

// Whether the window system's move or resize of `w` is the player's: not the answer to one the
// program asked for.
bool vom_spieler(QWidget* w, QEvent::Type art)
{
    verlangte_lagen* l = lagen_von(w);
    const bool antwort = art == QEvent::Move ? beantwortet(l->plaetze, w->geometry().topLeft())
                                             : beantwortet(l->groessen, w->size());
    if (antwort)
        return false;
    // The window system answers in order: what the program asked before the player's move has
    // been answered.
    (art == QEvent::Move ? l->plaetze.clear() : l->groessen.clear());
    return true;
}

}

fenster_lage_melder& fenster_lage_melder::einziger()
{
    static fenster_lage_melder melder; // kein Modulzustand: an event filter, no data
    return melder;
}

void fenster_lage_melder::einrichten()
{
    static zeige_wache* wache = nullptr; // kein Modulzustand: the one watch, no data
    if (wache || !qApp)
        return;
    wache = new zeige_wache(qApp);
    qApp->installEventFilter(wache);
    // Windows already open when the watch begins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && satz_nummer_von(w) >= 0)
            einziger().beobachte(w);
}

int fenster_lage_melder::satz_nummer_von(const QWidget* w)
{
    if (!w)
        return -1;
    if (w == fenster_zugang::haupt_fenster_wenn_offen())
        return fenster_nummer::haupt_fenster;
    for (const auto& [f, e] : seitenfenster_register::alle())
        if (e.satz_nummer && e.fenster_wenn_offen && e.fenster_wenn_offen() == w)
            return *e.satz_nummer;
    return -1;
}

QWidget* fenster_lage_melder::fenster_wenn_offen(int nummer)
{
    if (nummer == fenster_nummer::haupt_fenster)
        return fenster_zugang::haupt_fenster_wenn_offen();
    for (const auto& [f, e] : seitenfenster_register::alle())
        if (e.satz_nummer == nummer && e.fenster_wenn_offen)
            return e.fenster_wenn_offen();
    return nullptr;
}

void fenster_lage_melder::beobachte(QWidget* w)
{
    // Installing again only moves the filter to the front; it never runs twice per event.
    w->installEventFilter(this);
}

bool fenster_lage_melder::eventFilter(QObject* ziel, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (!ziel->isWidgetType() || (art != QEvent::Move && art != QEvent::Resize && art != QEvent::Show))
        return false;
    auto* w = static_cast<QWidget*>(ziel);
    // A size or place the program gives a window itself (its record, its rows, its least size,
    // its place on the screen) leaves its record the built-in one, also when the window system
    // answers it; only a change the window system brings unasked is the player's, not a place
    // the window's hold gives back (the window manager's own, its fresh frame at the corner).
    if (!ereignis->spontaneous()) {
        programm_lage_merken(w, art);
    } else if (art != QEvent::Show && w->isVisible() && !(art == QEvent::Move && platz_wird_zurueckgegeben(w)) && vom_spieler(w, art)) {
        // From now on the window's own place is the one to keep, not what the editor stored.
        satz_vom_editor(w, false);
        // Also where the program showed it moved in on a small screen: the place he gives it there.
        vom_spieler_gelegt(w, art == QEvent::Move);
        const int nummer = satz_nummer_von(w);
        if (const auto& satz = Grund_funktionen::cl_fenster_daten.value(nummer); nummer >= 0 && satz) {
            satz->vom_spieler |= art == QEvent::Move ? k_platz_vom_spieler : k_groesse_vom_spieler;
            if (art == QEvent::Move)
                satz->links_eingezogen.reset();
        }
        emit vom_spieler_geaendert(w, art == QEvent::Move);
    }
    if (art == QEvent::Show)
        return false;
    // The open flag first: a closed editor is neither asked nor created.
    if (!zvf::flag_fenstereditor_offen)
        return false;
    vyk_fensterdaten* editor = vyk_fensterdaten::wenn_offen();
    if (!editor)
        return false;
    const int zeile = editor->gewaehlte_zeile();
    if (zeile >= 0 && fenster_wenn_offen(zeile) == ziel)
        editor->aktuelle_fensterdaten_darstellen(zeile);
    return false;
}
