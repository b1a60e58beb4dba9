#pragma once
// The main window with all its page classes, for code that reaches into the pages (tests).

#include "ui/hauptfenster/bgs_seite.h"
#include "ui/hauptfenster/cmdr_daten_seite.h"
#include "ui/hauptfenster/daten_seite.h"
#include "ui/hauptfenster/datenbank_seite.h"
#include "ui/hauptfenster/datenbearbeitungs_seite.h"
#include "ui/hauptfenster/exploration_seite.h"
#include "ui/hauptfenster/fc_routen_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/journal_auswertungs_seite.h"
#include "ui/hauptfenster/planeten_routen_seite.h"
#include "ui/hauptfenster/raumschiff_routen_seite.h"
#include "ui/hauptfenster/routen_seite.h"
#include "ui/missionen/missionen_seite.h"
