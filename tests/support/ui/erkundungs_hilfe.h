#pragma once
// The exploration tab and its side windows in tests.

class exploration_seite;

namespace korvane_test {

// The row of the unsold-systems list whose system has the most planets with biological signals,
// and then the most bodies with a row; -1 for an empty list.
int reichste_zeile(const exploration_seite& s);
// Closes the exploration side windows a test opened and lets them go.
void erkundungs_seitenfenster_schliessen();

}
