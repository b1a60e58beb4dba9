#include "ui/app/fenster_lage_melder.h"

#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"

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
        if (w->isWindow() && fenster_lage_melder::satz_nummer_von(w) >= 0)
            fenster_lage_melder::einziger().beobachte(w);
        return false;
    }
};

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
    if (art != QEvent::Move && art != QEvent::Resize)
        return false;
    // A change that the window system reports (spontaneous) and not the program's own placing:
    // the player moved or sized the window. A size or place the program gives a window itself
    // (its record, its rows, its least size) leaves its record the built-in one.
    if (ereignis->spontaneous() && ziel->isWidgetType() && static_cast<QWidget*>(ziel)->isVisible()) {
        const int nummer = satz_nummer_von(static_cast<QWidget*>(ziel));
        if (const auto& satz = Grund_funktionen::cl_fenster_daten.value(nummer); nummer >= 0 && satz)
            satz->vom_spieler |= art == QEvent::Move ? k_platz_vom_spieler : k_groesse_vom_spieler;
    }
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
