#pragma once
// The side windows that the logic opens and closes by window enum, in one table: for each
// window the accessor that creates it when none is open, the one that returns it only while it
// is open, and the number of its window record. The side-window controller's requests go
// through this table, and the window positions editor lists the same entries.
//
// Each area registers its windows in its own `…_seitenfenster_anbinden()`, called from
// `fenster_zugang::seitenfenster_verbinden`; every window of the logic's window table
// (`Seitenfenster::k_fenster`) has its entry then. A window without one (a test took it out):
// a request to show or close it does nothing.

#include "journal/seitenfenster.h"

#include <functional>
#include <map>
#include <optional>

class QWidget;

namespace seitenfenster_register {

struct eintrag {
    // The one window, created when none is open (its own opening may show it).
    std::function<QWidget*()> fenster;
    // The window while it is open, else nullptr; never creates it.
    std::function<QWidget*()> fenster_wenn_offen;
    // The index of its window record in `Grund_funktionen::cl_fenster_daten` (`fenster_nummer`);
    // empty for a window without a record.
    std::optional<int> satz_nummer;
    // How the open window stores its place in its record when the program ends, as its own
    // closing does; empty for a window whose closing keeps its place and size as they are.
    std::function<void(QWidget*)> lage_merken = {};
};

// Enters the window, replacing an entry it had.
void registriere(Seitenfenster::fenster f, eintrag e);
// Takes the window out of the table; its open window stays as it is.
void entferne(Seitenfenster::fenster f);
// The window's entry, nullptr when it has none.
const eintrag* finde(Seitenfenster::fenster f);
// Every registered window, in the order of the window enum.
const std::map<Seitenfenster::fenster, eintrag>& alle();

// Shows the window, creating it when none is open.
void zeige(Seitenfenster::fenster f);
// Closes the window when it is open; a closed window is not created to be closed.
void schliesse(Seitenfenster::fenster f);
// The window while it is open, else nullptr; never creates it.
QWidget* wenn_offen(Seitenfenster::fenster f);

// Gives a window another entry (or none, with an empty `e`) while it lives and puts the one
// before back afterwards, so that a test's change of the table ends with the test.
class vorlaeufiger_eintrag {
public:
    vorlaeufiger_eintrag(Seitenfenster::fenster f, std::optional<eintrag> e);
    ~vorlaeufiger_eintrag();
    vorlaeufiger_eintrag(const vorlaeufiger_eintrag&) = delete;
    vorlaeufiger_eintrag& operator=(const vorlaeufiger_eintrag&) = delete;

private:
    Seitenfenster::fenster m_fenster;
    std::optional<eintrag> m_vorher;
};

}
