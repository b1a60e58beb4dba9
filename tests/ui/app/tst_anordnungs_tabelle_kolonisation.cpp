// The windows over the game that the program opens by itself, filled and grown as in play, in the
// tests' own font, with the colonisation overlay open besides, as a player who builds a colony
// has it: the table of tests/support/ui/anordnungs_tabelle.h.

#include "support/ui/anordnungs_tabelle.h"

int main(int argc, char* argv[])
{
    return korvane_test::anordnung::tabellen_programm(argc, argv, QString(), true, true);
}
