/*
 * Scores the listed systems to pick one row, and closes three side windows through their own
 * accessors for an open window, so neither function keeps state.
 */
#include "support/ui/erkundungs_hilfe.h"

#include "exploration/erkundungs_anzeige.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/hauptfenster/exploration_seite.h"

#include <QCoreApplication>
#include <QEvent>

namespace korvane_test {

int reichste_zeile(const exploration_seite& s)
{
    int beste = -1;
    // Below the lowest score of 0, so that even a system without bodies is preferred to no row.
    qsizetype meiste = -1;
    for (int i = 0; i < s.offene_systeme().size(); ++i) {
        const auto system = erkundungs_anzeige::system_von(s.offene_systeme().at(i));
        if (!system)
            continue;
        const auto bild = erkundungs_anzeige::baue_system_bild(system.get());
        // The count of biological entries outweighs up to 999 bodies: 2 entries with 10 bodies
        // give 2010, 1 entry with 60 bodies gives 1060.
        const qsizetype n = bild.listen.bio.size() * 1000 + bild.bodies.size();
        // Strictly greater, so the first of several equal rows stays chosen.
        if (n > meiste) {
            meiste = n;
            beste = i;
        }
    }
    return beste;
}

void erkundungs_seitenfenster_schliessen()
{
    if (auto* w = HighValExplorer::wenn_offen())
        w->close();
    if (auto* w = Bios_im_System::wenn_offen())
        w->close();
    if (auto* w = Bio_daten_planet::wenn_offen())
        w->close();
    // Deferred deletions wait for an event loop; sent here, they do not reach into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
