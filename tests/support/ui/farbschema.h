#pragma once
// The colour scheme a test runs in, as the desktop gives it: the application's palette, and the
// program's colours fixed from it as at start.
//   dark:  a dark desktop's palette: window (40, 40, 40), texts (230, 230, 230), fields
//          (30, 30, 30); the program's scheme dark.
//   light: the style's own palette; the program's text colour (20, 20, 20), so that a text fixed
//          black stands apart from one in the scheme's text colour.

namespace korvane_test {

void farbschema_setzen(bool dunkel);

}
