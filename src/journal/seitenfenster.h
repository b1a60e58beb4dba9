#pragma once
// The side windows that journal events open and close, behind one controller keyed by the
// window enum.
//
// Logic keeps each window's open flag; touching a closed window would create it, so every
// close goes through `schliesse_wenn_offen`, which asks the windows only while the flag is set.
// The window access of the user interface connects to the controller's signals and does the
// opening and closing. The window's own closing handling clears the flag as well; clearing it
// here keeps the logic right when no window exists (tests, start-up read-in).

#include "journal/kolonisation_zustand.h"
#include "store/routen_zustand.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Seitenfenster {

enum class fenster {
    kompass,
    missions_waren,
    bio_daten_planet,
    prospektor,
    kolonisation,
    mat_anzeige_kolonisation,
    missions_fenster,
    faellige_missionen,
    fraktion,
    fc_routen,
    weg_punkt_aufnehmen,
    hval_explorer,
    bios_im_system,
};

// What the windows are asked to do; the user interface connects to it.
class steuerung : public QObject {
    Q_OBJECT
signals:
    // Show the window, creating it when it does not exist; `breite` above 0 places it at
    // `oben`, `links` with that width, else where it was last.
    void oeffnen(Seitenfenster::fenster f, qint64 oben, qint64 links, qint64 breite);
    void schliessen(Seitenfenster::fenster f);
    // The planet bio window's close timer is to run once; the window closes when it fires.
    void bio_schliess_timer_starten();
    // The mission-goods window's lines ("cells//details"); restarts its self-closing timer.
    void missions_waren_zeilen(const QStringList& zeilen);
};

// The one controller.
steuerung& fenster_steuerung();

// The window's name among the window records.
QString name(fenster f);
// The window's open flag.
bool& offen(fenster f);
// Closes the window when its flag is set and clears the flag; a closed window is not touched.
void schliesse_wenn_offen(fenster f);
// The colonisation window marks the goods of the current market anew; nothing while it is closed.
void kolonisation_market_kennzeichnen();
// Shows the window (creating it) and sets its flag, as the window's own opening does;
// `breite` above 0 places it.
void zeige(fenster f, qint64 oben = 0, qint64 links = 0, qint64 breite = 0);
// Starts the planet bio window's close timer.
void starte_bio_fenster_schliess_timer();
// Fills the mission-goods window with its lines.
void missions_waren_im_markt_datiere_anzeigen_auf(const QStringList& zeilen);

}

Q_DECLARE_METATYPE(Seitenfenster::fenster)
