#pragma once
// The routes part's place in the program: its journal handlers, its reading of the game's plotted
// route and its data file.

void routen_anbinden();
