// The windows over the game that the program opens by itself, filled and grown as in play, on a
// desktop whose font is Noto Sans: the table of tests/support/ui/anordnungs_tabelle.h. Its line
// heights and widths differ from the tests' own font, and so do the windows' sizes.

#include "support/ui/anordnungs_tabelle.h"

int main(int argc, char* argv[])
{
    return korvane_test::anordnung::tabellen_programm(argc, argv, QStringLiteral("Noto Sans"), false, false);
}
