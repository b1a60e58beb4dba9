/*
 * Connects the route windows to the side-window table and the jump countdown to its display. Each
 * table entry pairs a function that creates the window with one that only looks for it, and the
 * countdown's show and close notices are passed to Seitenfenster.
 */
#include "ui/routen/routen_seitenfenster.h"

#include "core/aenderungs_meldungen.h"
#include "core/fenster_positionen.h"
#include "journal/seitenfenster.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/routen/fc_routen_fenster.h"
#include "ui/routen/kompass_fenster.h"
#include "ui/routen/weg_punkt_aufnehmen.h"

namespace routen_fenster {

namespace {

// The lambdas capture nothing and call the window class's static methods on each use, so an entry
// never holds a window pointer that could go stale.
template <class F> seitenfenster_register::eintrag eintrag_fuer(int nummer)
{
    return {[] { return static_cast<QWidget*>(F::instanz()); },
            [] { return static_cast<QWidget*>(F::wenn_offen()); }, nummer};
}

}

void seitenfenster_anbinden()
{
    using Seitenfenster::fenster;
    seitenfenster_register::registriere(fenster::kompass, eintrag_fuer<kompass_Window>(fenster_nummer::kompass_window));
    seitenfenster_register::registriere(fenster::fc_routen, eintrag_fuer<fc_RoutenWindow>(fenster_nummer::fc_routen_window));
    seitenfenster_register::registriere(fenster::weg_punkt_aufnehmen,
                                        eintrag_fuer<weg_punkt_aufnehmen>(fenster_nummer::weg_punkt_aufnehmen));
    // The countdown lives below the side-window controller and asks through the routes notices.
    // Wiring again replaces the connections of the wiring before.
    static QObject* empfaenger = nullptr; // kein Modulzustand: the connections' context, no data
    // Deleting the context object drops the connections made with it, so wiring twice does not
    // make one notice act twice. On the first call the pointer is null and the delete does
    // nothing.
    delete empfaenger;
    empfaenger = new QObject();
    auto& routen = aenderungs_meldungen::routen();
    QObject::connect(&routen, &routen_meldungen::fc_sprungfenster_zeigen, empfaenger,
                     [] { Seitenfenster::zeige(fenster::fc_routen); });
    QObject::connect(&routen, &routen_meldungen::fc_sprungfenster_schliessen, empfaenger,
                     [] { Seitenfenster::schliesse_wenn_offen(fenster::fc_routen); });
}

}
