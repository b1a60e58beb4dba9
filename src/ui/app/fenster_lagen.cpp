#include "ui/app/fenster_lagen.h"

#include "core/fenster_positionen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"

#include <QWidget>

namespace fenster_lagen {

namespace {

// The window while it is on screen: a closed window may wait for its deletion a moment longer.
QWidget* offen(const seitenfenster_register::eintrag& e)
{
    QWidget* w = e.fenster_wenn_offen ? e.fenster_wenn_offen() : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

}

void offene_merken()
{
    if (QWidget* haupt = fenster_zugang::haupt_fenster_wenn_offen(); haupt && haupt->isVisible())
        fenster_lage_merken(haupt, fenster_nummer::haupt_fenster);
    for (const auto& [f, e] : seitenfenster_register::alle()) {
        if (!e.satz_nummer)
            continue;
        QWidget* w = offen(e);
        if (!w)
            continue;
        if (e.lage_merken)
            e.lage_merken(w);
        else
            fenster_lage_merken(w, *e.satz_nummer);
    }
}

void alle_zuruecksetzen(QWidget* haupt)
{
    zentrale_variablen_festlegungen::setze_default_fensterdaten(-1);
    if (haupt)
        if (auto* ablauf = haupt->findChild<haupt_fenster_ablauf*>())
            ablauf->timer_resizing_at_start_Action();
    for (const auto& [f, e] : seitenfenster_register::alle()) {
        if (!e.satz_nummer || *e.satz_nummer < fenster_nummer::fc_routen_window ||
            *e.satz_nummer > fenster_nummer::startanzeige_faellige_missionen)
            continue;
        QWidget* w = offen(e);
        const auto satz = fenster_satz(*e.satz_nummer);
        if (!w || !satz)
            continue;
        // As the record says: a window of fixed size keeps its size.
        w->setGeometry(int(satz->left), int(satz->top), int(satz->width), int(satz->height));
        // A built-in place grown with the font stays on the screen with the window's frame.
        mit_rahmen_auf_schirm(w);
    }
}

void programm_beenden()
{
    offene_merken();
    fenster_zugang::eintraege().beende_programm();
}

}
