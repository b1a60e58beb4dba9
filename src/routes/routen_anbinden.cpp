/*
 * Hooks the routes code into the journal events, the routes file and two change signals. It must
 * run only once: a second call would connect both lambdas again, and each signal would then run
 * them twice.
 */
#include "routes/routen_anbinden.h"

#include "core/aenderungs_meldungen.h"
#include "core/ereignis.h"
#include "journal/event_register.h"
#include "routes/fc_sprung.h"
#include "routes/kompass.h"
#include "routes/navroute_import.h"
#include "store/routen_datei.h"
#include "store/routen_zustand.h"

void routen_anbinden()
{
    namespace ea = Event_auswertung;
    ea::registriere_handler(u"CarrierJumpRequest", &ea::event_CarrierJumpRequest);
    ea::registriere_handler(u"CarrierLocation", &ea::event_carrierlocation);
    Datei_ein_und_ausgabe::routen_datei_anbinden();
    // The slot answers through the shared pointer: it overwrites the route object the emitter
    // passed, and the direct connection runs it before the emit returns, so the emitter can read
    // the result right after.
    QObject::connect(&aenderungs_meldungen::journal(), &journal_meldungen::navroute_datei_gelesen,
                     &aenderungs_meldungen::verdrahtung(),
                     [](const QString& text, const std::shared_ptr<ed_route>& route) {
                         // An empty or cleared plot gives no route: the reader's route stays empty.
                         if (const auto neu = Datei_ein_und_ausgabe::import_navroute(text); neu && route)
                             *route = *neu;
                     },
                     Qt::DirectConnection);
    // A live organic scan changed the samples: the open compass shows them anew.
    QObject::connect(&aenderungs_meldungen::routen(), &routen_meldungen::kompass_aufdatieren,
                     &aenderungs_meldungen::verdrahtung(), [] {
                         // With the compass closed the signal does nothing.
                         if (Routenbearbeitung::flag_kompass_window_open)
                             Kompass::update();
                     },
                     Qt::DirectConnection);
}
