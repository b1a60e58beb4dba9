// The windows over the game that the program opens by itself, filled and grown as in play, in the
// tests' own font: the table of tests/support/ui/anordnungs_tabelle.h, without the colonisation
// overlay (tst_anordnungs_tabelle_kolonisation has the cells with it).

#include "support/ui/anordnungs_tabelle.h"

int main(int argc, char* argv[])
{
    return korvane_test::anordnung::tabellen_programm(argc, argv, QString(), false, true);
}
