// Evenings of play drawn from a seed, on an X server with a window manager of the run's own
// (tests/ui/app/eigene_x_anzeige.sh starts one for the run's screen): the program started over a
// journal folder as a player's first start reads it, then a random sequence of what the game and
// the player do. The game writes live journal lines (an approach to a body, new bodies, the jump
// to another system, missions taken and handed in, prospects, a market with goods a mission
// needs, a carrier jump and its cancel) and its status file; the player points at any row of
// "Interessante Planeten", drags any window over the game or the main window anywhere (edges,
// corners and the row at the top included), sizes the main window, turns the tabs, opens and
// closes the settings, the colonisation window and the window positions editor, closes windows,
// and asks for a recompute of the ticks, a rebuild of all data and a restart of the program.
//
// After every step, once the window manager has framed and placed every window, the frames as
// the X server has them are checked as the scripted evening checks them (tst_spielabend,
// tests/support/ui/abend_pruefung.h), and besides:
// - no window over the game is taller than its rows need;
// - the compass, capture and carrier jump windows stand at their places in the row at the top
//   where those are clear, else in the row wherever it holds them;
// - a window moved to make room, or closed and opened again, is back at its own place once that
//   is clear;
// - no window has its title bar off the screen.
// Whether a clear place existed is found by a search of the test's own over the screen's free
// room (abend_pruefung), never by asking the layout.
//
// A failure names the cell, the seed, the step and the window, and how to play that evening
// again. The cells are those of the scripted evening (six screens at five font settings, Noto
// Sans and Cantarell at 10 and 11 points on 1280x800 and 1366x768) and five under openbox title
// bars of 24, 26 and 30 pixels (tests/CMakeLists.txt registers each as a test of its own). What
// runs:
// - KORVANE_ABEND_SAAT=n: the evening of seed n alone (with KORVANE_ABENDE=k, the seeds n to
//   n+k-1): how a failure is played again;
// - KORVANE_ABEND_LAUF=r: KORVANE_ABENDE (default 1) evenings whose seeds are drawn from r and
//   the cell, each cell its own (the long run, tests/ui/app/zufallsabende.sh);
// - else: the fixed evenings of the cell (each seed that ever failed, `k_feste_abende`) and
//   KORVANE_ABENDE evenings of seeds drawn from the time (where it is not set,
//   KORVANE_ABENDE_VORGABE, which the test command's cells set, else 1).
// KORVANE_ABEND_SCHRITTE sets the steps of an evening (default 24); KORVANE_ABEND_BILANZ names a
// file each evening appends its figures to (one line: cell, seed, steps, seconds, findings by
// kind, windows over the game open after a step on the average). With KORVANE_BILDER_ORDNER
// naming a folder, the screen is drawn there after every step.

#include "bgs/bgs_auswertung.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_vorgaben.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "journal/live_leser.h"
#include "journal/seitenfenster.h"
#include "programm/journal_ablauf.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/neuberechnung_test_hilfe.h"
#include "programm/periodische_auswertung.h"
#include "routes/status_datei.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"
#include "support/ui/abend_pruefung.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/anordnungs_tabelle.h"
#include "support/ui/fenster_warten.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/spielabend.h"
#include "support/ui/x_werkzeug.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <array>
#include <functional>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using Seitenfenster::fenster;
using abend::stand;
using abend::teil;
using abend::text;

namespace {

// ---- the cells ----

struct zelle_art {
    const char* schirm;
    const char* name; // the font setting, as the scripted evening names it
    const char* familie;
    int desktop;
    int einstellung;
    int titel_punkte; // openbox's title font (0: its own)
};
// clang-format off
constexpr zelle_art k_zellen[] = {
    {"1280x720", "9 pt", "", 9, 0, 0}, {"1280x720", "Desktop 10", "", 10, 0, 0}, {"1280x720", "Desktop 11", "", 11, 0, 0},
    {"1280x720", "Desktop 12", "", 12, 0, 0}, {"1280x720", "Einstellung 16", "", 9, 16, 0},
    {"1280x800", "9 pt", "", 9, 0, 0}, {"1280x800", "Desktop 10", "", 10, 0, 0}, {"1280x800", "Desktop 11", "", 11, 0, 0},
    {"1280x800", "Desktop 12", "", 12, 0, 0}, {"1280x800", "Einstellung 16", "", 9, 16, 0},
    {"1366x768", "9 pt", "", 9, 0, 0}, {"1366x768", "Desktop 10", "", 10, 0, 0}, {"1366x768", "Desktop 11", "", 11, 0, 0},
    {"1366x768", "Desktop 12", "", 12, 0, 0}, {"1366x768", "Einstellung 16", "", 9, 16, 0},
    {"1600x900", "9 pt", "", 9, 0, 0}, {"1600x900", "Desktop 10", "", 10, 0, 0}, {"1600x900", "Desktop 11", "", 11, 0, 0},
    {"1600x900", "Desktop 12", "", 12, 0, 0}, {"1600x900", "Einstellung 16", "", 9, 16, 0},
    {"1920x1080", "9 pt", "", 9, 0, 0}, {"1920x1080", "Desktop 10", "", 10, 0, 0}, {"1920x1080", "Desktop 11", "", 11, 0, 0},
    {"1920x1080", "Desktop 12", "", 12, 0, 0}, {"1920x1080", "Einstellung 16", "", 9, 16, 0},
    {"2560x1440", "9 pt", "", 9, 0, 0}, {"2560x1440", "Desktop 10", "", 10, 0, 0}, {"2560x1440", "Desktop 11", "", 11, 0, 0},
    {"2560x1440", "Desktop 12", "", 12, 0, 0}, {"2560x1440", "Einstellung 16", "", 9, 16, 0},
    {"1280x800", "Noto Sans 10 pt", "Noto Sans", 10, 0, 0}, {"1280x800", "Noto Sans 11 pt", "Noto Sans", 11, 0, 0},
    {"1280x800", "Cantarell 10 pt", "Cantarell", 10, 0, 0}, {"1280x800", "Cantarell 11 pt", "Cantarell", 11, 0, 0},
    {"1366x768", "Noto Sans 10 pt", "Noto Sans", 10, 0, 0}, {"1366x768", "Noto Sans 11 pt", "Noto Sans", 11, 0, 0},
    {"1366x768", "Cantarell 10 pt", "Cantarell", 10, 0, 0}, {"1366x768", "Cantarell 11 pt", "Cantarell", 11, 0, 0},
    // Title bars higher than openbox's usual 20 pixels: its title font at 10 points draws 24
    // pixels, at 12 points 26, at 14 points 30.
    {"1366x768", "Desktop 10", "", 10, 0, 10}, {"1280x720", "9 pt", "", 9, 0, 10},
    {"1600x900", "Desktop 10", "", 10, 0, 12}, {"1920x1080", "Desktop 11", "", 11, 0, 12},
    {"1920x1080", "Desktop 11", "", 11, 0, 14},
};
// clang-format on

QString zellen_name(const zelle_art& z)
{
    QString n = QStringLiteral("%1 %2").arg(QLatin1String(z.schirm), QString::fromUtf8(z.name));
    if (z.titel_punkte > 0)
        n += QStringLiteral(" Titelschrift %1 pt").arg(z.titel_punkte);
    return n;
}

// The evenings that once failed, and a few that fail where a mend of the layout is undone (the
// growth's reach, the row's places, a window going back once its place is clear or opening again
// where it stood): each is played again in every run of its cell, up to the step it failed at. A
// seed plays the same steps only while the generator draws as it does now (three numbers a step,
// the start's kind from the seed besides, `k_wechselnd`, `k_voll`, `k_auftakt`): a change there
// gives every seed other steps, and the list is then found anew by the long run.
struct fester_abend {
    const char* zelle;
    quint32 saat;
    int schritte;
};
// clang-format off
constexpr fester_abend k_feste_abende[] = {
    {"1280x720 9 pt", 2976353721u, 20},
    {"1280x720 9 pt", 3381784102u, 10},
    {"1280x720 9 pt", 3475310583u, 7},
    {"1280x720 9 pt", 4167873811u, 24},
    {"1280x720 9 pt Titelschrift 10 pt", 453364103u, 14},
    {"1280x720 9 pt Titelschrift 10 pt", 2103590003u, 15},
    {"1280x720 9 pt Titelschrift 10 pt", 2222605698u, 22},
    {"1280x720 9 pt Titelschrift 10 pt", 3542044136u, 12},
    {"1280x720 9 pt Titelschrift 10 pt", 3619570630u, 20},
    {"1280x720 Desktop 10", 1104603613u, 19},
    {"1280x720 Desktop 10", 1116450119u, 24},
    {"1280x720 Desktop 10", 1825110847u, 24},
    {"1280x720 Desktop 10", 3410687599u, 24},
    {"1280x720 Desktop 10", 3424839178u, 23},
    {"1280x720 Desktop 11", 700607475u, 16},
    {"1280x720 Desktop 11", 1795027517u, 22},
    {"1280x720 Desktop 11", 4060967424u, 24},
    {"1280x720 Desktop 12", 1306257698u, 21},
    {"1280x720 Desktop 12", 1374144512u, 21},
    {"1280x720 Desktop 12", 1791028466u, 6},
    {"1280x720 Desktop 12", 2525457012u, 10},
    {"1280x720 Desktop 12", 3922772580u, 23},
    // Failed only after the evening before it in the same program.
    {"1280x720 Desktop 12", 774063194u, 24},
    {"1280x720 Desktop 12", 2579134622u, 16},
    {"1280x720 Einstellung 16", 46527266u, 19},
    {"1280x720 Einstellung 16", 600295266u, 13},
    {"1280x720 Einstellung 16", 844723057u, 24},
    {"1280x720 Einstellung 16", 1044394755u, 23},
    {"1280x720 Einstellung 16", 1328450102u, 12},
    {"1280x720 Einstellung 16", 1930734915u, 15},
    {"1280x720 Einstellung 16", 3154133611u, 17},
    {"1280x720 Einstellung 16", 3674761993u, 8},
    {"1280x800 9 pt", 584137528u, 2},
    {"1280x800 9 pt", 853769048u, 17},
    {"1280x800 9 pt", 957045496u, 23},
    {"1280x800 9 pt", 4293265238u, 14},
    // Failed only after the evening before it in the same program.
    {"1280x800 9 pt", 2812781469u, 24},
    {"1280x800 9 pt", 4159410858u, 23},
    {"1280x800 Cantarell 10 pt", 1034984457u, 12},
    {"1280x800 Cantarell 10 pt", 1666956371u, 23},
    {"1280x800 Cantarell 10 pt", 2597999693u, 20},
    {"1280x800 Cantarell 10 pt", 2776887700u, 14},
    {"1280x800 Cantarell 10 pt", 3063095303u, 23},
    {"1280x800 Cantarell 10 pt", 3625950727u, 22},
    {"1280x800 Cantarell 10 pt", 3950080779u, 21},
    {"1280x800 Cantarell 10 pt", 4028723194u, 24},
    // Failed only after the evening before it in the same program.
    {"1280x800 Cantarell 10 pt", 4182981628u, 24},
    {"1280x800 Cantarell 10 pt", 420982979u, 15},
    {"1280x800 Cantarell 11 pt", 1155955860u, 23},
    {"1280x800 Cantarell 11 pt", 1671934474u, 18},
    {"1280x800 Cantarell 11 pt", 3413535097u, 16},
    {"1280x800 Desktop 10", 161675057u, 12},
    {"1280x800 Desktop 10", 687618649u, 24},
    {"1280x800 Desktop 10", 2183633589u, 18},
    {"1280x800 Desktop 10", 2707269511u, 17},
    {"1280x800 Desktop 10", 2753819232u, 16},
    {"1280x800 Desktop 10", 2821370327u, 13},
    {"1280x800 Desktop 10", 3461958524u, 21},
    {"1280x800 Desktop 11", 205861000u, 17},
    {"1280x800 Desktop 11", 1828136582u, 20},
    {"1280x800 Desktop 11", 1831225962u, 17},
    {"1280x800 Desktop 11", 2127360892u, 15},
    {"1280x800 Desktop 11", 4035618032u, 20},
    {"1280x800 Desktop 11", 4238210992u, 24},
    {"1280x800 Desktop 11", 4243634121u, 22},
    // Failed only after the two evenings before it in the same program, with a shrinking window
    // keeping the corner over more of the tab strips undone.
    {"1280x800 Desktop 11", 637092527u, 24},
    {"1280x800 Desktop 11", 1452586112u, 24},
    {"1280x800 Desktop 11", 3813120681u, 22},
    {"1280x800 Desktop 12", 525526325u, 24},
    {"1280x800 Desktop 12", 816727467u, 20},
    {"1280x800 Desktop 12", 1178621383u, 2},
    {"1280x800 Desktop 12", 1707840326u, 20},
    {"1280x800 Desktop 12", 1726658841u, 24},
    {"1280x800 Desktop 12", 1948823310u, 4},
    {"1280x800 Desktop 12", 2914081608u, 22},
    {"1280x800 Desktop 12", 3662779621u, 24},
    {"1280x800 Einstellung 16", 127416511u, 18},
    {"1280x800 Einstellung 16", 1646062488u, 8},
    {"1280x800 Einstellung 16", 2545301137u, 22},
    {"1280x800 Noto Sans 10 pt", 275438045u, 20},
    {"1280x800 Noto Sans 10 pt", 308724530u, 16},
    {"1280x800 Noto Sans 10 pt", 419153885u, 10},
    {"1280x800 Noto Sans 10 pt", 1257664029u, 15},
    {"1280x800 Noto Sans 10 pt", 1813901095u, 9},
    {"1280x800 Noto Sans 10 pt", 2672933617u, 24},
    {"1280x800 Noto Sans 10 pt", 3516989012u, 7},
    {"1280x800 Noto Sans 11 pt", 39902851u, 9},
    {"1280x800 Noto Sans 11 pt", 1170763991u, 22},
    {"1280x800 Noto Sans 11 pt", 1172367289u, 24},
    {"1280x800 Noto Sans 11 pt", 1574607288u, 11},
    {"1280x800 Noto Sans 11 pt", 2150439103u, 24},
    {"1280x800 Noto Sans 11 pt", 2167938726u, 19},
    {"1280x800 Noto Sans 11 pt", 3424174735u, 24},
    {"1366x768 9 pt", 581195339u, 19},
    {"1366x768 9 pt", 2398234763u, 24},
    {"1366x768 9 pt", 3373168009u, 13},
    {"1366x768 9 pt", 4190132151u, 9},
    {"1366x768 Cantarell 10 pt", 3046651317u, 22},
    {"1366x768 Cantarell 10 pt", 4256389853u, 21},
    {"1366x768 Cantarell 11 pt", 1485729166u, 22},
    {"1366x768 Cantarell 11 pt", 2300894803u, 22},
    {"1366x768 Cantarell 11 pt", 2380049439u, 17},
    {"1366x768 Cantarell 11 pt", 2944582289u, 17},
    {"1366x768 Cantarell 11 pt", 3544519208u, 23},
    {"1366x768 Cantarell 11 pt", 3897524178u, 13},
    {"1366x768 Desktop 10", 63487639u, 18},
    {"1366x768 Desktop 10", 292060416u, 24},
    {"1366x768 Desktop 10", 1121441081u, 4},
    {"1366x768 Desktop 10", 2169331699u, 24},
    {"1366x768 Desktop 10", 4223525779u, 23},
    // Failed only after the evenings before it in the same program.
    {"1366x768 Desktop 10", 1285859101u, 24},
    {"1366x768 Desktop 10", 552058852u, 24},
    {"1366x768 Desktop 10", 2131434916u, 20},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 259451250u, 23},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 1098894989u, 22},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 2130862784u, 23},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 3506522868u, 11},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 3710995048u, 21},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 4176951555u, 24},
    {"1366x768 Desktop 10 Titelschrift 10 pt", 4234159666u, 24},
    {"1366x768 Desktop 11", 968589317u, 24},
    {"1366x768 Desktop 11", 2341104366u, 18},
    {"1366x768 Desktop 11", 3504325533u, 24},
    {"1366x768 Desktop 12", 2161694804u, 21},
    {"1366x768 Desktop 12", 2848793884u, 16},
    {"1366x768 Desktop 12", 3281343811u, 22},
    {"1366x768 Einstellung 16", 1871020711u, 19},
    {"1366x768 Einstellung 16", 2712507183u, 17},
    {"1366x768 Einstellung 16", 3213111644u, 24},
    {"1366x768 Einstellung 16", 3693721730u, 24},
    // Failed only after the evening before it in the same program.
    {"1366x768 Einstellung 16", 4212947290u, 24},
    {"1366x768 Einstellung 16", 399892563u, 23},
    {"1366x768 Noto Sans 10 pt", 383070987u, 13},
    {"1366x768 Noto Sans 10 pt", 1112206164u, 16},
    {"1366x768 Noto Sans 10 pt", 2203142003u, 14},
    {"1366x768 Noto Sans 10 pt", 2822125554u, 17},
    {"1366x768 Noto Sans 10 pt", 4290848333u, 22},
    // Failed only after the evening before it in the same program.
    {"1366x768 Noto Sans 10 pt", 778171267u, 24},
    {"1366x768 Noto Sans 10 pt", 2880060416u, 24},
    {"1366x768 Noto Sans 11 pt", 851746932u, 12},
    {"1366x768 Noto Sans 11 pt", 1342407200u, 24},
    {"1366x768 Noto Sans 11 pt", 2268480584u, 22},
    {"1366x768 Noto Sans 11 pt", 2967626697u, 13},
    {"1600x900 9 pt", 899605758u, 21},
    {"1600x900 9 pt", 1702212905u, 20},
    {"1600x900 9 pt", 4004928154u, 12},
    {"1600x900 9 pt", 4128476916u, 23},
    {"1600x900 Desktop 10", 874482658u, 19},
    {"1600x900 Desktop 10", 2213542262u, 14},
    {"1600x900 Desktop 10", 2460108492u, 16},
    {"1600x900 Desktop 10", 4234816456u, 23},
    {"1600x900 Desktop 10 Titelschrift 12 pt", 2760348544u, 22},
    {"1600x900 Desktop 11", 327670962u, 14},
    {"1600x900 Desktop 11", 793196160u, 20},
    {"1600x900 Desktop 11", 2226352595u, 12},
    {"1600x900 Desktop 11", 2838321800u, 14},
    {"1600x900 Desktop 11", 2991514481u, 16},
    {"1600x900 Desktop 11", 3405189474u, 18},
    {"1600x900 Desktop 11", 3541514395u, 22},
    {"1600x900 Desktop 12", 1629671082u, 23},
    {"1600x900 Desktop 12", 3024482311u, 16},
    {"1600x900 Desktop 12", 3419597864u, 16},
    {"1600x900 Desktop 12", 3574857601u, 17},
    {"1600x900 Desktop 12", 3966473980u, 20},
    {"1600x900 Einstellung 16", 570454632u, 23},
    {"1600x900 Einstellung 16", 2203179083u, 1},
    {"1600x900 Einstellung 16", 2837390956u, 22},
    {"1920x1080 9 pt", 1018747795u, 17},
    {"1920x1080 9 pt", 1396698696u, 24},
    {"1920x1080 9 pt", 3769370868u, 13},
    {"1920x1080 9 pt", 3981071499u, 20},
    {"1920x1080 9 pt", 4025955633u, 15},
    {"1920x1080 9 pt", 4040159975u, 19},
    {"1920x1080 Desktop 10", 177672496u, 17},
    {"1920x1080 Desktop 10", 589130717u, 17},
    {"1920x1080 Desktop 10", 2820382690u, 19},
    {"1920x1080 Desktop 11", 501247333u, 20},
    {"1920x1080 Desktop 11", 1774497115u, 19},
    {"1920x1080 Desktop 11", 2385949687u, 19},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 502297430u, 17},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 1333937459u, 24},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 1627852032u, 11},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 1845897995u, 18},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 2046602329u, 11},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 3856322959u, 6},
    {"1920x1080 Desktop 11 Titelschrift 12 pt", 4057450703u, 19},
    {"1920x1080 Desktop 11 Titelschrift 14 pt", 348964576u, 15},
    {"1920x1080 Desktop 11 Titelschrift 14 pt", 439626746u, 17},
    {"1920x1080 Desktop 11 Titelschrift 14 pt", 1777673025u, 24},
    {"1920x1080 Desktop 11 Titelschrift 14 pt", 1802789105u, 11},
    {"1920x1080 Desktop 11 Titelschrift 14 pt", 2218011401u, 12},
    {"1920x1080 Desktop 12", 1158740278u, 22},
    {"1920x1080 Desktop 12", 1907516522u, 23},
    {"1920x1080 Desktop 12", 3333029373u, 24},
    {"1920x1080 Einstellung 16", 15157496u, 23},
    {"1920x1080 Einstellung 16", 194980578u, 23},
    {"1920x1080 Einstellung 16", 526205204u, 20},
    {"1920x1080 Einstellung 16", 2828200718u, 23},
    {"1920x1080 Einstellung 16", 4189068671u, 12},
    // Failed only after the evening before it in the same program.
    {"1920x1080 Einstellung 16", 3553645036u, 24},
    {"1920x1080 Einstellung 16", 1181826204u, 17},
    {"2560x1440 9 pt", 306023432u, 13},
    {"2560x1440 9 pt", 2178978266u, 16},
    {"2560x1440 9 pt", 3241900571u, 9},
    {"2560x1440 9 pt", 3676480933u, 14},
    {"2560x1440 Desktop 10", 639942261u, 17},
    {"2560x1440 Desktop 10", 1219948251u, 3},
    {"2560x1440 Desktop 10", 3722436343u, 23},
    {"2560x1440 Desktop 12", 675360659u, 19},
    {"2560x1440 Desktop 12", 3036356050u, 1},
    {"2560x1440 Desktop 12", 3482005833u, 21},
    {"2560x1440 Einstellung 16", 495039724u, 4},
    {"2560x1440 Einstellung 16", 2408517863u, 23},
    {"2560x1440 Einstellung 16", 3877510925u, 23},
};
// clang-format on

// ---- the game ----

// A system the evening flies to, from a journal of the repository's data: its jump line, its
// stars' scans, and its planets, each with its scan and its signals.
struct koerper {
    QString name;
    qint64 id = -1;
    QList<QByteArray> zeilen;
    bool bio = false;
};
struct stern_system {
    QString name;
    qint64 adresse = 0;
    QByteArray sprung;
    QList<QByteArray> sterne;
    QList<koerper> planeten;
};

const QString k_quelle = QStringLiteral("Journal.2025-02-01T224952.01.log");

// The systems of the journal `text` with biological signals on one of their planets at least.
QList<stern_system> systeme_aus(const QByteArray& text)
{
    QList<stern_system> alle;
    for (const QByteArray& roh : text.split('\n')) {
        const QByteArray zeile = roh.trimmed();
        const QJsonObject o = QJsonDocument::fromJson(zeile).object();
        const QString ereignis = o.value(QStringLiteral("event")).toString();
        if (ereignis == QStringLiteral("FSDJump")) {
            alle.append({o.value(QStringLiteral("StarSystem")).toString(), qint64(o.value(QStringLiteral("SystemAddress")).toDouble()), zeile, {}, {}});
            continue;
        }
        if (alle.isEmpty())
            continue;
        stern_system& s = alle.last();
        const qint64 id = o.value(QStringLiteral("BodyID")).toInt(-1);
        const auto planet = [&]() -> koerper& {
            for (koerper& k : s.planeten)
                if (k.id == id)
                    return k;
            s.planeten.append({o.value(QStringLiteral("BodyName")).toString(), id, {}, false});
            return s.planeten.last();
        };
        if (ereignis == QStringLiteral("Scan") && o.contains(QStringLiteral("StarType"))) {
            s.sterne << zeile;
        } else if (ereignis == QStringLiteral("Scan") && o.contains(QStringLiteral("PlanetClass"))) {
            planet().zeilen << zeile;
        } else if (ereignis == QStringLiteral("FSSBodySignals") || ereignis == QStringLiteral("SAASignalsFound")) {
            koerper& k = planet();
            k.zeilen << zeile;
            k.bio = k.bio || zeile.contains("$SAA_SignalType_Biological;");
        }
    }
    alle.removeIf([](const stern_system& s) {
        return std::none_of(s.planeten.begin(), s.planeten.end(), [](const koerper& k) { return k.bio && !k.zeilen.isEmpty(); });
    });
    for (stern_system& s : alle) {
        s.planeten.removeIf([](const koerper& k) { return k.zeilen.isEmpty(); });
        // The scanner finds them in any order: those with signals and those without by turns.
        QList<koerper> bio, andere;
        for (const koerper& k : std::as_const(s.planeten))
            (k.bio ? bio : andere) << k;
        s.planeten.clear();
        for (qsizetype i = 0; i < std::max(bio.size(), andere.size()); ++i) {
            if (i < bio.size())
                s.planeten << bio.at(i);
            if (i < andere.size())
                s.planeten << andere.at(i);
        }
    }
    return alle;
}

// The program over a journal folder as a player runs it: started, fed with live lines, rebuilt,
// restarted.
class spiel {
public:
    static constexpr qint64 k_fid = 7701;

    explicit spiel(QList<stern_system> systeme) : m_systeme(std::move(systeme)) {}

    const stern_system& system() const { return m_systeme.at(m_system); }
    int gezeigte_planeten() const { return m_gezeigt; }
    const QList<qint64>& missionen() const { return m_missionen; }
    bool angedockt() const { return m_angedockt; }
    bool fc_springt() const { return m_fc_springt; }
    bool im_anflug() const { return !m_anflug.isEmpty(); }

    // The first start over the folder, the main window shown as the start shows it, the settings
    // that keep "Interessante Planeten" open. The commander arrives in the first system, or, with
    // `angedockt`, is docked there with two missions taken before the start, one of which asks
    // for goods the station's market sells.
    void starten(const QString& familie, int desktop, int einstellung, bool angedockt)
    {
        m_familie = familie;
        m_desktop = desktop;
        m_einstellung = einstellung;
        m_uhr = QDateTime(k_tag, QTime(12, 0), QTimeZone::utc());
        QByteArray vorher;
        const auto zeile_um = [&](const QString& zeit, const QString& rest) {
            vorher += QStringLiteral(R"({ "timestamp":"%1T%2Z", %3 })").arg(k_tag.toString(Qt::ISODate), zeit, rest).toUtf8() + "\r\n";
        };
        zeile_um(QStringLiteral("11:00:00"), QStringLiteral(R"("event":"Fileheader", "part":1, "language":"English/UK", "Odyssey":true, "gameversion":"4.0.0.1904", "build":"r308767/r0 ")"));
        zeile_um(QStringLiteral("11:00:05"), QStringLiteral(R"("event":"Commander", "FID":"F%1", "Name":"Abendgast")").arg(k_fid));
        zeile_um(QStringLiteral("11:00:06"), QStringLiteral(R"("event":"LoadGame", "FID":"F%1", "Commander":"Abendgast", "Horizons":true, "Odyssey":true, "Ship":"Mandalay", "ShipID":35, "GameMode":"Solo", "Credits":1000000, "Loan":0)").arg(k_fid));
        m_system = 0;
        m_gezeigt = 0;
        m_angedockt = angedockt;
        if (angedockt) {
            m_uhr = QDateTime(k_tag, QTime(11, 10), QTimeZone::utc());
            for (const QByteArray& z : QList<QByteArray>{system().sprung} + system().sterne)
                vorher += umgestempelt(z) + "\r\n";
            m_uhr = QDateTime(k_tag, QTime(11, 20), QTimeZone::utc());
            vorher += QStringLiteral(R"({ "timestamp":"%1", %2 })").arg(zeit_text(), andock_rest()).toUtf8() + "\r\n";
            vorher += QStringLiteral(R"({ "timestamp":"%1", %2 })").arg(zeit_text(), missions_rest(5, true)).toUtf8() + "\r\n";
            vorher += QStringLiteral(R"({ "timestamp":"%1", %2 })").arg(zeit_text(), missions_rest(20, false)).toUtf8() + "\r\n";
            m_uhr = QDateTime(k_tag, QTime(11, 30), QTimeZone::utc());
            markt_datei();
            vorher += QStringLiteral(R"({ "timestamp":"%1", %2 })").arg(zeit_text(), markt_rest()).toUtf8() + "\r\n";
            m_uhr = QDateTime(k_tag, QTime(12, 0), QTimeZone::utc());
        }
        m_datei = m_ordner.schreibe(k_journal, vorher);
        // The game writes its status file from its start on.
        m_ordner.schreibe(QStringLiteral("Status.json"),
                          QStringLiteral(R"({ "timestamp":"%1", "event":"Status", "Flags":%2, "Fuel":{ "FuelMain":16.0, "FuelReservoir":0.5 } })")
                              .arg(zeit_text())
                              .arg(angedockt ? 16842765 : 16777240)
                              .toUtf8());
        grundeinstellung();
        neuberechnung_test::erster_start_vorbereiten(k_tag, m_ordner, m_daten, horizon());
        neuberechnung_test::alle_daten_pfade(m_daten);
        neuberechnung_test::ticks_setzen(neuberechnung_test::ticks_bis(k_tag.addDays(-1)));
        zvf::e_status_datei_pfad = m_ordner.datei(QStringLiteral("Status.json"));
        einstellungen();
        Uhr::setze_jetzt(m_uhr);
        haupt_zeigen(false);
        // The read-in, then the start as the main window runs it once the read-in has ended.
        Erster_start::daten_neu_einlesen_starten(horizon(), Uhr::jetzt_utc(), [] {});
        while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
        }
        gestartet();
        // In the first system, as the commander arrives.
        if (!angedockt)
            springen(0);
    }

    // The program's end: the windows' places kept as the quit keeps them, the data saved, every
    // window closed.
    void beenden()
    {
        fenster_lagen::offene_merken();
        zvf::flag_alle_daten_speichern = true;
        Datei_ein_und_ausgabe::speichere_alle_daten_neu(true);
        schliesse_alle();
        static_cast<void>(QTest::qWaitFor([] {
            const QWidget* h = fenster_zugang::haupt_fenster_wenn_offen();
            return std::none_of(std::begin(k_abend_fenster), std::end(k_abend_fenster), [](const abend_fenster& t) { return offenes(t.f); })
                   && !(h && h->isVisible());
        }, 5000));
    }
    // A start over the saved data: the data loaded, the main window at its record, the start's
    // read-on.
    void neu_starten()
    {
        Uhr::setze_jetzt(m_uhr);
        grundeinstellung();
        neuberechnung_test::gestartet_am(k_tag, m_ordner.pfad());
        Uhr::setze_jetzt(m_uhr);
        neuberechnung_test::alle_daten_pfade(m_daten);
        neuberechnung_test::daten_pfade(m_daten);
        zvf::e_status_datei_pfad = m_ordner.datei(QStringLiteral("Status.json"));
        Datei_ein_und_ausgabe::checke_dateien();
        schrift();
        neuberechnung_test::ticks_setzen(neuberechnung_test::ticks_bis(k_tag));
        haupt_zeigen(true);
        // The tick times are there: the start's timer runs the start.
        emit Periodische_auswertung::meldungen().start_ablauf_anstossen();
        gestartet();
        m_fc_springt = false;
    }

    // A journal line of the game, now: written to the journal and read as the program reads live
    // lines. The game's clock goes on a few seconds with each.
    void zeile(const QString& rest)
    {
        schreibe(QStringLiteral(R"({ "timestamp":"%1", %2 })").arg(zeit_text(), rest).toUtf8());
    }
    // One of the source journal's lines, as written now.
    void zeile(const QByteArray& quelle) { schreibe(umgestempelt(quelle)); }
    void lesen()
    {
        Live_leser::letzte_datei_auf_veraenderung_pruefen();
        QCoreApplication::processEvents();
    }
    void weiter(int sekunden)
    {
        m_uhr = m_uhr.addSecs(sekunden);
        Uhr::setze_jetzt(m_uhr);
    }

    // The jump to the system `n` (of those of the source journal, round): the jump's line and its
    // stars' scans, and the first planet's.
    void springen(int n)
    {
        if (m_angedockt)
            abdocken();
        m_anflug.clear();
        m_system = n % int(m_systeme.size());
        m_gezeigt = 0;
        zeile(system().sprung);
        for (const QByteArray& s : system().sterne)
            zeile(s);
        status_im_raum();
        naechster_planet();
    }
    // The next planet of the system the commander's scanner finds, with its signals; false where
    // every planet is known.
    bool naechster_planet()
    {
        if (m_gezeigt >= system().planeten.size())
            return false;
        for (const QByteArray& z : system().planeten.at(m_gezeigt).zeilen)
            zeile(z);
        ++m_gezeigt;
        lesen();
        return true;
    }
    // The planets known so far with biological signals.
    QList<koerper> bio_planeten() const
    {
        QList<koerper> l;
        for (int i = 0; i < m_gezeigt; ++i)
            if (system().planeten.at(i).bio)
                l << system().planeten.at(i);
        return l;
    }
    // The approach to the planet `k`, and the status of the ship over it (the compass opens).
    void anfliegen(const koerper& k)
    {
        if (!m_anflug.isEmpty())
            verlassen();
        m_anflug = k.name;
        zeile(QStringLiteral(R"("event":"ApproachBody", "StarSystem":"%1", "SystemAddress":%2, "Body":"%3", "BodyID":%4)")
                  .arg(system().name)
                  .arg(system().adresse)
                  .arg(k.name)
                  .arg(k.id));
        status(QStringLiteral(R"("Flags":2097160, "Latitude":12.25, "Longitude":-40.5, "Heading":90, "Altitude":48000, "BodyName":"%1", "PlanetRadius":1500000.0)")
                   .arg(k.name));
        lesen();
    }
    void verlassen()
    {
        if (m_anflug.isEmpty())
            return;
        zeile(QStringLiteral(R"("event":"LeaveBody", "StarSystem":"%1", "SystemAddress":%2, "Body":"%3", "BodyID":1)")
                  .arg(system().name)
                  .arg(system().adresse)
                  .arg(m_anflug));
        m_anflug.clear();
        status_im_raum();
        lesen();
    }
    // Missions taken, the first due in `stunden` hours and each further one three hours later; with
    // `ware`, the first asks for 12 t of gold. The game writes their lines within a second: the
    // program reads them at once.
    void missionen_annehmen(int anzahl, int stunden, bool ware)
    {
        for (int i = 0; i < anzahl; ++i)
            zeile(missions_rest(stunden + 3 * i, ware && i == 0));
        lesen();
    }
    // Missions handed in, `anzahl` of those held, from the `n`th on.
    void missionen_abgeben(int anzahl, int n)
    {
        for (int i = 0; i < anzahl && !m_missionen.isEmpty(); ++i) {
            const qint64 id = m_missionen.takeAt((n + i) % m_missionen.size());
            zeile(QStringLiteral(R"("event":"MissionCompleted", "Faction":"Bleia Dryiae Partei", "Name":"Mission_Courier_name", "MissionID":%1, "Reward":80000, "FactionEffects":[])")
                      .arg(id));
        }
        lesen();
    }
    // A prospector limpet's result: `n` picks one of a few.
    void prospekt(int n)
    {
        static const char* const k_funde[] = {
            R"("Materials":[ { "Name":"Platinum", "Proportion":29.8 }, { "Name":"indite", "Proportion":13.1 }, { "Name":"Praseodymium", "Proportion":9.1 } ], "Content":"$AsteroidMaterialContent_Low;", "Content_Localised":"Material Content: Low")",
            R"("Materials":[ { "Name":"Painite", "Proportion":31.2 }, { "Name":"Platinum", "Proportion":7.3 } ], "Content":"$AsteroidMaterialContent_High;", "Content_Localised":"Material Content: High")",
            R"("Materials":[ { "Name":"Gold", "Proportion":22.0 }, { "Name":"Silver", "Proportion":11.5 }, { "Name":"Palladium", "Proportion":3.0 }, { "Name":"Osmium", "Proportion":1.5 } ], "Content":"$AsteroidMaterialContent_Medium;", "Content_Localised":"Material Content: Medium")"};
        zeile(QStringLiteral(R"("event":"ProspectedAsteroid", %1, "Remaining":100.000000)").arg(QLatin1String(k_funde[n % std::size(k_funde)])));
        lesen();
    }
    // Docked at a station whose market sells gold (its Market.json written as the game writes it,
    // then the line): a mission that asks for gold shows it on sale.
    void andocken()
    {
        m_angedockt = true;
        zeile(andock_rest());
        markt_datei();
        zeile(markt_rest());
        lesen();
    }
    void abdocken()
    {
        m_angedockt = false;
        zeile(QStringLiteral(R"("event":"Undocked", "StationName":"Abendstern", "StationType":"Coriolis", "MarketID":3226858240)"));
        lesen();
    }
    void fc_sprung()
    {
        m_fc_springt = true;
        const QString abflug = m_uhr.addSecs(15 * 60).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss'Z'"));
        zeile(QStringLiteral(R"("event":"CarrierJumpRequest", "CarrierID":3702454272, "SystemName":"Wregoe ZE-B c28-2", "SystemAddress":633877140210, "BodyID":27, "DepartureTime":"%1")")
                  .arg(abflug));
        lesen();
    }
    void fc_abbruch()
    {
        m_fc_springt = false;
        zeile(QStringLiteral(R"("event":"CarrierJumpCancelled", "CarrierID":3702454272)"));
        lesen();
    }

private:
    inline static const QDate k_tag{2025, 2, 3};
    inline static const QString k_journal = QStringLiteral("Journal.2025-02-03T110000.01.log");

    static QString horizon() { return QString::number(Journal_neuaufbau::k_tag_start_horizon); }
    QString zeit_text() const { return m_uhr.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss'Z'")); }
    QByteArray umgestempelt(const QByteArray& quelle) const
    {
        static const QRegularExpression stempel(QStringLiteral("\"timestamp\":\"[^\"]*\""));
        QString z = QString::fromUtf8(quelle);
        z.replace(stempel, QStringLiteral("\"timestamp\":\"%1\"").arg(zeit_text()));
        return z.toUtf8();
    }
    // The lines of a mission taken now, due in `stunden` hours (with `ware`, one that asks for
    // 12 t of gold), of docking at the station "Abendstern", of its market; the market's file as
    // the game writes it just before that line.
    QString missions_rest(int stunden, bool ware)
    {
        const qint64 id = 900000000 + (++m_missions_nummer);
        m_missionen << id;
        const QString ablauf = m_uhr.addSecs(stunden * 3600).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss'Z'"));
        if (ware)
            return QStringLiteral(R"("event":"MissionAccepted", "Faction":"Bleia Dryiae Partei", "Name":"Mission_Collect_name", "LocalisedName":"Beschaffe 12 Einheiten Gold", "Commodity":"$Gold_Name;", "Commodity_Localised":"Gold", "Count":12, "Expiry":"%1", "Wing":false, "Influence":"++", "Reputation":"+", "Reward":250000, "MissionID":%2)")
                .arg(ablauf)
                .arg(id);
        return QStringLiteral(R"("event":"MissionAccepted", "Faction":"Bleia Dryiae Partei", "Name":"Mission_Courier_name", "LocalisedName":"Bring die Daten nach %3", "DestinationSystem":"%3", "DestinationStation":"Abendstern", "Expiry":"%1", "Wing":false, "Influence":"+", "Reputation":"+", "Reward":80000, "MissionID":%2)")
            .arg(ablauf)
            .arg(id)
            .arg(system().name);
    }
    QString andock_rest() const
    {
        return QStringLiteral(R"("event":"Docked", "StationName":"Abendstern", "StationType":"Coriolis", "StarSystem":"%1", "SystemAddress":%2, "MarketID":3226858240, "StationFaction":{ "Name":"Bleia Dryiae Partei" })")
            .arg(system().name)
            .arg(system().adresse);
    }
    QString markt_rest() const
    {
        return QStringLiteral(R"("event":"Market", "MarketID":3226858240, "StationName":"Abendstern", "StationType":"Coriolis", "StarSystem":"%1")").arg(system().name);
    }
    void markt_datei()
    {
        const QString markt = QStringLiteral(R"({ "timestamp":"%1", "event":"Market", "MarketID":3226858240, "StationName":"Abendstern", "StationType":"Coriolis", "StarSystem":"%2", "Items":[ { "id":128049202, "Name":"$gold_name;", "Name_Localised":"Gold", "Category":"$MARKET_category_metals;", "Category_Localised":"Metals", "BuyPrice":48000, "SellPrice":47000, "MeanPrice":47600, "StockBracket":2, "DemandBracket":0, "Stock":340, "Demand":0, "Consumer":false, "Producer":true, "Rare":false } ] })")
                                  .arg(zeit_text(), system().name);
        m_ordner.schreibe(QStringLiteral("Market.json"), markt.toUtf8());
    }

    void schreibe(const QByteArray& z)
    {
        QFile f(m_datei);
        if (f.open(QIODevice::Append))
            f.write(z + "\r\n");
        weiter(2);
    }
    void status(const QString& rest)
    {
        const QString pfad = m_ordner.schreibe(QStringLiteral("Status.json"),
                                               QStringLiteral(R"({ "timestamp":"%1", "event":"Status", %2 })").arg(zeit_text(), rest).toUtf8());
        // Written at the time it names: the reader tells a new file by its time.
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadWrite))
            datei.setFileTime(Uhr::jetzt_utc(), QFileDevice::FileModificationTime);
        datei.close();
        Routenbearbeitung::lade_statusdaten();
    }
    void status_im_raum() { status(QStringLiteral(R"("Flags":16777240, "Fuel":{ "FuelMain":16.0, "FuelReservoir":0.5 })")); }

    // The state a start begins from: the program's modules reset and wired, the cell's font.
    void grundeinstellung()
    {
        journal_test::sauberer_zustand();
        if (m_frei.isEmpty()) {
            m_frei = anordnung::zelle_einrichten(m_familie, m_desktop, m_einstellung);
            m_desktop_schrift = QApplication::font();
        } else {
            zvf::definiere_grundvariablen();
            fenster_zugang::seitenfenster_verbinden();
        }
    }
    // The run's font and factor, as the start fixes them from the desktop's font and the setting
    // it read.
    void schrift()
    {
        massstab::lauf_einstellung_loesen();
        QApplication::setFont(m_desktop_schrift);
        zvf::k_font_size = m_einstellung;
        Korvane::lege_massstab_fest(m_frei.size());
    }
    // The player's settings: every window over the game shown, "Interessante Planeten" for good.
    static void einstellungen()
    {
        zvf::flag_einst_zeige_hval = true;
        zvf::flag_einst_zeige_hval_perm = true;
        zvf::flag_zusatzfenster_expl_dat_zeigen = true;
        zvf::flag_zeige_bio_dat_auf_planet = true;
        zvf::flag_zeige_bio_dat_im_system = true;
        zvf::flag_einst_zeige_Prospektor_fenster = true;
        zvf::w_max_anz_akt_prospektoren = 4;
        zvf::flag_hilfe_ist_da = true;
        zvf::flag_einst_zeige_start_anz_fael_mis = true;
        Routenbearbeitung::flag_zeige_kurs_window = true;
        Routenbearbeitung::flag_zeige_fc_sprungfenster = true;
    }
    // Once the main window's start timer has run the start (its scheduler runs from then on) and
    // the start's recompute of the week has ended.
    void gestartet()
    {
        const auto laeuft = [this] {
            const auto* t = m_haupt ? m_haupt->findChild<QTimer*>(QStringLiteral("timer_periodische_tickauswertung")) : nullptr;
            return t && t->isActive();
        };
        static_cast<void>(QTest::qWaitFor(laeuft, 30000));
        static_cast<void>(QTest::qWaitFor([] { return !Ticks_neuberechnung::laeuft() && !Journal_neuaufbau::laeuft(); }, 60000));
        einstellungen();
    }
    void haupt_zeigen(bool tabs_aktiv)
    {
        auto* h = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        if (!h)
            return;
        const auto& satz = Grund_funktionen::cl_fenster_daten.at(fenster_nummer::haupt_fenster);
        if (satz)
            h->setGeometry(int(satz->left), int(satz->top), int(satz->width), int(satz->height));
        h->setze_tab_leiste_aktiv(tabs_aktiv);
        h->show();
        m_haupt = h;
    }

public:
    QPointer<Haupt_fenster> m_haupt;
    QRect m_frei;

private:
    QList<stern_system> m_systeme;
    TestOrdner m_ordner;
    TestOrdner m_daten;
    QString m_datei;
    QDateTime m_uhr;
    QString m_familie;
    int m_desktop = 9;
    int m_einstellung = 0;
    QFont m_desktop_schrift;
    int m_system = 0;
    int m_gezeigt = 0;
    QString m_anflug;
    QList<qint64> m_missionen;
    qint64 m_missions_nummer = 0;
    bool m_angedockt = false;
    bool m_fc_springt = false;
};


// ---- the evening ----

// What the game and the player may do in a step, and how often, out of 100: in an evening of
// comings and goings, and in a full one, where the player closes nothing himself and leaves
// every window open that play opens (the screen fills, and the windows stand over more of the
// main window).
enum class tat {
    planet, anflug, abflug, sprung, mission, abgabe, prospekt, andocken, fc_sprung, fc_abbruch, faellige, wegpunkte, schliessen,
    zeiger, zeiger_weg, ziehen, haupt_ziehen, haupt_groesse, tab, menue, menue_zu, neu_berechnen, neu_einlesen, neustart, anzahl
};
using gewichte = std::array<int, std::size_t(tat::anzahl)>;
// clang-format off
constexpr gewichte k_wechselnd = {
//  planet anflug abflug sprung mission abgabe prospekt andocken fc_sprung fc_abbruch faellige wegpunkte schliessen
    8,     10,    3,     3,     8,      6,     5,       4,       2,        1,         2,       2,        2,
//  zeiger zeiger_weg ziehen haupt_ziehen haupt_groesse tab menue menue_zu neu_berechnen neu_einlesen neustart
    12,    4,         9,     2,           2,            4,  5,    2,       1,            2,           1};
constexpr gewichte k_voll = {
    10,    14,    1,     2,     14,     4,     6,       4,       3,        0,         3,       2,        0,
    12,    3,         6,     1,           1,            4,  5,    1,       1,            2,           1};
// clang-format on
// A full evening begins with everything play opens: a planet with signals and the approach to
// it (the planet's bio window, the compass), a carrier jump, the capture of waypoints, missions
// (the first asking for goods) and those due, a market with the goods, prospects.
constexpr tat k_auftakt[] = {tat::planet,    tat::anflug,  tat::fc_sprung, tat::wegpunkte, tat::mission,
                             tat::mission,   tat::faellige, tat::andocken, tat::prospekt,  tat::prospekt};
constexpr bool hundert(const gewichte& g)
{
    int n = 0;
    for (const int x : g)
        n += x;
    return n == 100;
}
static_assert(hundert(k_wechselnd) && hundert(k_voll), "the weights of an evening make 100");

// The windows of the menu an evening opens, with their keys.
struct menue_art {
    const char* name;
    const char* taste;
    QWidget* (*offen)();
};
constexpr menue_art k_menue[] = {
    {"Einstellungen", "ctrl+e", [] { return static_cast<QWidget*>(vyk_einstellungen::wenn_offen()); }},
    {"Kolonisationsfenster", "ctrl+k", [] { return static_cast<QWidget*>(kolonisations_fenster::wenn_offen()); }},
    {"Fensterpositionen", "ctrl+l", [] { return static_cast<QWidget*>(vyk_fensterdaten::wenn_offen()); }},
};

// Where the player drags a window of the frame size `g` on the free room `frei`, the kind `art`
// (0 to 9) and `weit` choosing: a corner, the middle of an edge, the row at the top, anywhere.
QPoint ziel_fuer(QSize g, const QRect& frei, quint32 art, quint32 weit, QString& wohin)
{
    const int rechts = frei.right() + 1 - g.width(), unten = frei.bottom() + 1 - g.height();
    const int mitte_x = frei.left() + (frei.width() - g.width()) / 2, mitte_y = frei.top() + (frei.height() - g.height()) / 2;
    const int x = frei.left() + int(weit % quint32(std::max(1, rechts - frei.left() + 1)));
    const int y = frei.top() + int((weit / 7) % quint32(std::max(1, unten - frei.top() + 1)));
    switch (art % 10) {
    case 0: wohin = QStringLiteral("in die Ecke oben links"); return {frei.left(), frei.top()};
    case 1: wohin = QStringLiteral("in die Ecke oben rechts"); return {rechts, frei.top()};
    case 2: wohin = QStringLiteral("in die Ecke unten links"); return {frei.left(), unten};
    case 3: wohin = QStringLiteral("in die Ecke unten rechts"); return {rechts, unten};
    case 4: wohin = QStringLiteral("an den linken Rand"); return {frei.left(), mitte_y};
    case 5: wohin = QStringLiteral("an den rechten Rand"); return {rechts, mitte_y};
    case 6: wohin = QStringLiteral("an den unteren Rand"); return {mitte_x, unten};
    case 7: wohin = QStringLiteral("an den oberen Rand"); return {mitte_x, frei.top()};
    case 8: wohin = QStringLiteral("in die Reihe oben"); return {x, frei.top()};
    default: wohin = QStringLiteral("irgendwohin"); return {x, y};
    }
}

// The kind of a finding, for the long run's figures.
QString art_des_befunds(const QString& b)
{
    struct muster {
        const char* text;
        const char* art;
    };
    static const muster k_muster[] = {
        {"nicht zur Ruhe", "keine Ruhe"},
        {"höher als seine Zeilen", "höher als der Inhalt"},
        {"in der Reihe", "nicht in der Reihe"},
        {"nicht an seinem Platz (", "nicht zurück an seinem Platz"},
        {"über der Titelleiste von", "über der Titelleiste eines Menüfensters"},
        {"Titelleiste von", "Titelleiste nicht auf dem Bildschirm"},
        {"nicht ganz auf dem Bildschirm", "nicht auf dem Bildschirm"},
        {"des Hauptfensters", "über dem frei zu Haltenden"},
        {"gewachsen:", "zu weit gewachsen"},
        {"wo in", "über einem Menüfenster, wo Platz ist"},
        {"ohne sich zu ändern", "ohne Grund verschoben"},
        {"ohne eine Ecke", "Ecke beim Schrumpfen nicht behalten"},
        {"nicht neben der Zeile", "Bio-Daten im System fern der Zeile"},
        {"von der Zeile", "Bio-Daten im System fern der Zeile"},
        {"nicht offen", "Bio-Daten im System nicht offen"},
        {"nicht, wo es stand", "Bio-Daten auf Planet nicht, wo es stand"},
        {" über ", "übereinander"},
    };
    for (const muster& m : k_muster)
        if (b.contains(QString::fromUtf8(m.text)))
            return QString::fromUtf8(m.art);
    return QStringLiteral("sonst");
}

// One evening: the generator of its steps from the seed, the checks beyond the scripted
// evening's, and what it keeps from step to step for them.
class zufallsabend {
public:
    zufallsabend(spiel& s, spielabend& a, quint32 saat, bool voll)
        : m_spiel(s), m_a(a), m_zufall(saat), m_gewichte(voll ? &k_voll : &k_wechselnd)
    {
        m_a.reihe_immer_pruefen(false);
        m_a.ergaenze = [this](QList<stand>& l) { ergaenzen(l); };
        m_a.reihen_raum = [this] { return reihen_raum(); };
        m_a.immer_pruefen([this](const QString& schritt, const QList<stand>& vorher) { nach_dem_schritt(schritt, vorher); });
        m_haupt_zuletzt = x_rahmen_von(m_a.haupt);
        reihe_merken();
    }

    // The step `n`: what it does drawn from the seed (each step draws three numbers, whatever it
    // does, so that the same seed gives the same steps).
    void schritt(int n)
    {
        const int w = int(m_zufall.bounded(100));
        const quint32 a = m_zufall.generate();
        quint32 b = m_zufall.generate();
        tat t = tat::planet;
        if (m_gewichte == &k_voll && n <= int(std::size(k_auftakt))) {
            t = k_auftakt[n - 1];
            // Its first mission asks for goods.
            if (t == tat::mission && std::find(k_auftakt, k_auftakt + n - 1, tat::mission) == k_auftakt + n - 1)
                b = 0;
        } else
            for (int summe = 0, i = 0; i < int(tat::anzahl); ++i) {
                summe += (*m_gewichte)[std::size_t(i)];
                if (w < summe) {
                    t = tat(i);
                    break;
                }
            }
        t = moeglich(t);
        // The window positions editor keeps the rest of the program from the player's hand while
        // it is open: he closes it first to do anything else there.
        if (vyk_fensterdaten* editor = vyk_fensterdaten::wenn_offen(); editor && editor->isVisible() && t >= tat::zeiger && t != tat::menue_zu)
            m_a.schritt(QStringLiteral("%1 Fensterpositionen geschlossen").arg(n), [editor] { editor->close(); });
        else
            tun(t, a, b, n);
        m_spiel.weiter(5);
    }

private:
    // What the step does where what was drawn cannot be done now.
    tat moeglich(tat t) const
    {
        auto* hval = qobject_cast<HighValExplorer*>(offenes(fenster::hval_explorer));
        switch (t) {
        case tat::anflug: return m_spiel.bio_planeten().isEmpty() ? tat::planet : t;
        case tat::abflug: return m_spiel.im_anflug() ? t : moeglich(tat::anflug);
        case tat::planet: return m_spiel.gezeigte_planeten() >= m_spiel.system().planeten.size() ? tat::sprung : t;
        case tat::abgabe: return m_spiel.missionen().isEmpty() ? tat::mission : t;
        case tat::mission: return m_spiel.missionen().size() >= 20 ? tat::abgabe : t;
        case tat::fc_abbruch: return m_spiel.fc_springt() ? t : tat::fc_sprung;
        case tat::zeiger: return hval ? t : tat::zeiger_weg;
        case tat::ziehen:
        case tat::schliessen: return ziehbare().isEmpty() ? tat::wegpunkte : t;
        case tat::menue_zu: return spielabend::offene_menue_fenster().isEmpty() ? tat::menue : t;
        default: return t;
        }
    }

    // The windows over the game the player may drag or close (not the one that goes with the
    // pointer).
    QList<int> ziehbare() const
    {
        QList<int> l;
        for (int i = 0; i < k_abend_fenster_zahl; ++i)
            if (i != k_bios && m_a.fenster_von(i))
                l << i;
        return l;
    }

    void tun(tat t, quint32 a, quint32 b, int n)
    {
        const QString nr = QStringLiteral("%1 ").arg(n);
        spielabend& e = m_a;
        spiel& s = m_spiel;
        switch (t) {
        case tat::planet:
            e.schritt(nr + QStringLiteral("ein neuer Körper im System"), [&] { s.naechster_planet(); });
            return;
        case tat::anflug: {
            const QList<koerper> bio = s.bio_planeten();
            const koerper k = bio.at(int(a % quint32(bio.size())));
            e.schritt(nr + QStringLiteral("Anflug auf %1").arg(k.name), [&] { s.anfliegen(k); });
            return;
        }
        case tat::abflug:
            e.schritt(nr + QStringLiteral("Körper verlassen"), [&] { s.verlassen(); });
            return;
        case tat::sprung:
            e.schritt(nr + QStringLiteral("Sprung ins nächste System"), [&] { s.springen(m_naechstes_system++ + 1); });
            return;
        case tat::mission: {
            // One mission, or several from the board at once (a player flying for his faction
            // takes a dozen in an evening).
            // The game holds at most 20 at once.
            const int anzahl = std::min(a % 4 == 0 ? 2 + int((a / 4) % 5) : 1, 20 - int(s.missionen().size()));
            const int stunden = 1 + int((a / 32) % 28);
            const bool ware = b % 3 == 0;
            e.schritt(nr + (anzahl == 1 ? QStringLiteral("Mission angenommen, fällig in %1 h%2").arg(stunden).arg(ware ? QStringLiteral(", mit Ware") : QString())
                                        : QStringLiteral("%1 Missionen angenommen, die erste fällig in %2 h").arg(anzahl).arg(stunden)),
                      [&] { s.missionen_annehmen(anzahl, stunden, ware); });
            return;
        }
        case tat::abgabe: {
            const int anzahl = std::min(int(s.missionen().size()), 1 + int(b % 3));
            e.schritt(nr + (anzahl == 1 ? QStringLiteral("Mission abgegeben") : QStringLiteral("%1 Missionen abgegeben").arg(anzahl)),
                      [&] { s.missionen_abgeben(anzahl, int(a % 1000)); });
            return;
        }
        case tat::prospekt:
            e.schritt(nr + QStringLiteral("Prospekt"), [&] { s.prospekt(int(a % 1000)); });
            return;
        case tat::andocken:
            if (s.angedockt())
                e.schritt(nr + QStringLiteral("abgedockt"), [&] { s.abdocken(); });
            else
                e.schritt(nr + QStringLiteral("angedockt, der Markt hat Gold"), [&] {
                    s.andocken();
                    // The market file is read by a timer of its own.
                    static_cast<void>(QTest::qWaitFor([] { return offenes(fenster::missions_waren) != nullptr; }, 4000));
                });
            return;
        case tat::fc_sprung:
            e.schritt(nr + QStringLiteral("Carrier-Sprung angefordert"), [&] { s.fc_sprung(); });
            return;
        case tat::fc_abbruch:
            e.schritt(nr + QStringLiteral("Carrier-Sprung abgebrochen"), [&] { s.fc_abbruch(); });
            return;
        case tat::faellige:
            e.schritt(nr + QStringLiteral("Fällige Missionen gezeigt"), [] { emit Periodische_auswertung::meldungen().faellige_missionen_zeigen(); });
            return;
        case tat::wegpunkte:
            if (offenes(fenster::weg_punkt_aufnehmen))
                e.schritt(nr + QStringLiteral("Wegpunkte aufnehmen beendet"), [] { Seitenfenster::schliesse_wenn_offen(fenster::weg_punkt_aufnehmen); });
            else
                e.schritt(nr + QStringLiteral("Wegpunkte aufnehmen begonnen"), [] { Seitenfenster::zeige(fenster::weg_punkt_aufnehmen); });
            return;
        case tat::schliessen: {
            const QList<int> l = ziehbare();
            const int i = l.at(int(a % quint32(l.size())));
            e.schritt(nr + QStringLiteral("%1 vom Spieler geschlossen").arg(QString::fromUtf8(k_abend_fenster[i].name)), [&] {
                if (QWidget* w = e.fenster_von(i))
                    w->close();
            });
            return;
        }
        case tat::zeiger: {
            const QPointer<HighValExplorer> hval = qobject_cast<HighValExplorer*>(offenes(fenster::hval_explorer));
            const int zeilen = hval->modell_bio()->rowCount();
            const int zeile = int(a % quint32(zeilen + 1)) - 1;
            const QRect r = spielabend::bio_zeile(hval.data(), zeile);
            if (r.isEmpty()) {
                e.schritt(nr + QStringLiteral("Zeiger weg von den Fenstern"), [&] { zeiger_weg(); });
                return;
            }
            // From off the windows (the bio window comes as it opens), or straight from where the
            // pointer is (it changes its rows); onto the spot it is on, a move shows nothing new.
            // What the row shows is read before: the pointer's leaving may close nothing it needs.
            const bool von_abseits = b % 2 == 0 || r.center() == m_zeiger;
            const QString name = zeile < 0 ? QStringLiteral("Zeiger auf der Kopfzeile der Bio-Liste") : QStringLiteral("Zeiger auf der Bio-Zeile %1").arg(zeile + 1);
            // The bio window opens where the pointer rests on a row of a list with rows that no
            // other window covers.
            const bool zu_sehen = zeilen > 0 && !bedeckt(r.center(), hval.data()) && !vyk_fensterdaten::wenn_offen();
            // Off the windows first, a step of its own: the bio window goes with it.
            if (von_abseits)
                e.schritt(nr + QStringLiteral("Zeiger weg von den Fenstern"), [&] { zeiger_weg(); });
            if (!von_abseits)
                e.zeiger_auf_neue_zeile();
            e.schritt(nr + name,
                      [&] {
                          zeiger(r.center());
                          // "Bio-Daten im System" comes with the pointer's rest.
                          if (zu_sehen)
                              static_cast<void>(QTest::qWaitFor([] { return offenes(fenster::bios_im_system) != nullptr; }, 3000));
                      },
                      [&](const QString& schritt, const QList<stand>&) {
                          // Where the list moved while the pointer went there (a window that
                          // moved so is told by the checks of how the windows went), the pointer
                          // rests off the row.
                          if (zu_sehen && spielabend::bio_zeile(hval.data(), zeile) == r) {
                              e.bios_neben_der_zeile(schritt, r);
                              m_gezeigte_zeile = r;
                              m_liste_bei = e.staende().value(k_hval).rahmen;
                          }
                      });
            return;
        }
        case tat::zeiger_weg:
            e.schritt(nr + QStringLiteral("Zeiger weg von den Fenstern"), [&] { zeiger_weg(); });
            return;
        case tat::ziehen: {
            const QList<int> l = ziehbare();
            const int i = l.at(int(a % quint32(l.size())));
            QWidget* w = e.fenster_von(i);
            const QRect r = x_rahmen_von(w);
            QString wohin;
            const QPoint ziel = ziel_fuer(r.size(), e.frei(), b, b / 10, wohin);
            // A window whose title bar another covers wholly the player cannot take hold of: a
            // press there would drag the one on top, which he did not mean to move.
            if (!spielabend::titel_zu_fassen(w)) {
                e.schritt(nr + QStringLiteral("%1 nicht zu fassen, die Titelleiste verdeckt").arg(QString::fromUtf8(k_abend_fenster[i].name)), [] {});
                return;
            }
            e.schritt(nr + QStringLiteral("%1 %2 gezogen").arg(QString::fromUtf8(k_abend_fenster[i].name), wohin), [&] {
                e.vom_spieler(i);
                if (!e.an_der_titelleiste_ziehen(w, ziel - r.topLeft()))
                    e.melde(nr, QStringLiteral("xdotool zieht nicht"));
            });
            return;
        }
        case tat::haupt_ziehen: {
            const QRect r = x_rahmen_von(e.haupt);
            QString wohin;
            const QPoint ziel = ziel_fuer(r.size(), e.frei(), a, b, wohin);
            if (!spielabend::titel_zu_fassen(e.haupt)) {
                e.schritt(nr + QStringLiteral("Hauptfenster nicht zu fassen, die Titelleiste verdeckt"), [] {});
                return;
            }
            e.schritt(nr + QStringLiteral("Hauptfenster %1 gezogen").arg(wohin), [&] {
                if (e.haupt && !e.an_der_titelleiste_ziehen(e.haupt, ziel - r.topLeft()))
                    e.melde(nr, QStringLiteral("xdotool zieht nicht"));
            });
            return;
        }
        case tat::haupt_groesse: {
            const int dx = int(a % 241) - 120, dy = int(b % 161) - 80;
            e.schritt(nr + QStringLiteral("Hauptfenster um %1,%2 in der Größe gezogen").arg(dx).arg(dy), [&] {
                if (!e.haupt)
                    return;
                // As far as the player drags the frame's corner: the pointer stays on the screen,
                // so the frame's right and lower edges do too (its edges beyond the window's own).
                const QRect g = e.haupt->geometry(), rahmen = x_rahmen_von(e.haupt);
                const int rechts = std::max(0, rahmen.right() - g.right()), unten = std::max(0, rahmen.bottom() - g.bottom());
                const QSize jetzt = QSize(std::clamp(g.width() + dx, e.haupt->minimumWidth(), e.frei().right() + 1 - rechts - g.left()),
                                          std::clamp(g.height() + dy, e.haupt->minimumHeight(), e.frei().bottom() + 1 - unten - g.top()))
                                        .expandedTo(e.haupt->minimumSize());
                xdo({QStringLiteral("windowsize"), QString::number(e.haupt->winId()), QString::number(jetzt.width()), QString::number(jetzt.height())});
            });
            return;
        }
        case tat::tab: {
            auto* leiste = e.haupt ? e.haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb")) : nullptr;
            if (!leiste)
                return;
            QPushButton* knopf = leiste->segment(int(a % quint32(leiste->anzahl())));
            e.schritt(nr + QStringLiteral("Tab „%1“").arg(knopf->text()), [&] { klicke(knopf); });
            return;
        }
        case tat::menue: {
            const menue_art& m = k_menue[a % std::size(k_menue)];
            const QString name = QString::fromUtf8(m.name);
            if (m.offen() && m.offen()->isVisible()) {
                e.schritt(nr + QStringLiteral("%1 geschlossen").arg(name), [&] { m.offen()->close(); });
                return;
            }
            // Where another window covers the main window's title bar wholly, the click would land
            // on that one and the key go there: the player opens the menu's window another time.
            if (!spielabend::titel_zu_fassen(e.haupt)) {
                e.schritt(nr + QStringLiteral("Hauptfenster nicht zu fassen, die Titelleiste verdeckt"), [] {});
                return;
            }
            // The click on the main window's title bar first, a step of its own, as the player
            // clicks before he presses the key: the pointer leaves what it rested on, and what
            // goes with it ("Bio-Daten im System", on its timer) goes before the menu's window
            // opens; one step of both would count the room that leaves, taken before the window
            // opened, as taken over it.
            e.schritt(nr + QStringLiteral("Hauptfenster angeklickt"), [&] {
                const bool bios_offen = offenes(fenster::bios_im_system) != nullptr;
                e.hauptfenster_anklicken();
                if (bios_offen)
                    static_cast<void>(QTest::qWaitFor([] { return offenes(fenster::bios_im_system) == nullptr; }, 3000));
            });
            // The key without a second click: two on the title bar would be a double click, which
            // maximises the main window.
            e.schritt(nr + QStringLiteral("%1 geöffnet").arg(name), [&] { e.menue_taste(QString::fromUtf8(m.taste), m.offen, false); },
                      [&](const QString& schritt, const QList<stand>&) {
                          if (QWidget* w = m.offen())
                              e.titel_frei(schritt, w);
                      });
            return;
        }
        case tat::menue_zu: {
            const QList<const QWidget*> offen = spielabend::offene_menue_fenster();
            const QWidget* w = offen.at(int(a % quint32(offen.size())));
            e.schritt(nr + QStringLiteral("%1 geschlossen").arg(w->windowTitle()), [&] { const_cast<QWidget*>(w)->close(); });
            return;
        }
        case tat::neu_berechnen:
            e.schritt(nr + QStringLiteral("Alle Ticks neu berechnen"), [&] {
                if (auto* k = e.haupt ? e.haupt->findChild<QPushButton*>(QStringLiteral("pb_tick_auswerten")) : nullptr)
                    klicke(k);
                // It may begin on a timer: begun, or not within a second.
                static_cast<void>(QTest::qWaitFor([] { return Ticks_neuberechnung::laeuft(); }, 1000));
                if (!QTest::qWaitFor([] { return !Ticks_neuberechnung::laeuft(); }, 60000))
                    e.melde(nr, QStringLiteral("die Neuberechnung endet nicht in 60 s"));
            });
            return;
        case tat::neu_einlesen:
            e.schritt(nr + QStringLiteral("Alle Daten löschen und neu einlesen"), [&] {
                auto* k = e.haupt ? e.haupt->findChild<QPushButton*>(QStringLiteral("pb_daten_neu_einlesen")) : nullptr;
                if (!k)
                    return;
                m_dienste->antworte(QStringLiteral("frage_ja_nein"), true);
                klicke(k);
                // The rebuild runs on the main window's timer, its buttons greyed out until its end;
                // the recompute of the week follows it.
                if (!QTest::qWaitFor([&] { return k->isEnabled() && !Journal_neuaufbau::laeuft() && !Ticks_neuberechnung::laeuft(); }, 120000))
                    e.melde(nr, QStringLiteral("das Neueinlesen endet nicht in 120 s"));
            });
            return;
        case tat::neustart:
            // Two steps: every window goes, then those of the start come. The windows the
            // player did not place take their built-in places at a start: where each stood
            // before is its own place no more.
            e.schritt(nr + QStringLiteral("Programm beendet"), [&] { s.beenden(); });
            m_heim.clear();
            e.schritt(nr + QStringLiteral("Programm neu gestartet"), [&] {
                s.neu_starten();
                e.haupt = s.m_haupt;
                reihe_merken();
            });
            return;
        case tat::anzahl: return;
        }
    }

public:
    AufzeichnendeDienste* m_dienste = nullptr;
    // The windows over the game open after a step, on the average.
    double fenster_je_schritt() const { return m_schritte ? double(m_offen) / m_schritte : 0; }

private:
    void zeiger(QPoint p)
    {
        m_a.zeiger(p);
        m_zeiger = p;
    }
    // The pointer onto a spot of the screen off every window over the game and of the menu (a
    // corner, else the middle of an edge), and "Bio-Daten im System" gone with it.
    void zeiger_weg()
    {
        const QRect f = m_a.frei();
        QPoint ziel(f.right() - 1, f.bottom() - 1);
        for (const QPoint p : {QPoint(f.right() - 1, f.bottom() - 1), QPoint(f.left() + 1, f.bottom() - 1), QPoint(f.right() - 1, f.top() + 1),
                               QPoint(f.left() + 1, f.top() + 1), QPoint(f.center().x(), f.bottom() - 1), QPoint(f.left() + 1, f.center().y())})
            if (!bedeckt(p, nullptr)) {
                ziel = p;
                break;
            }
        zeiger(ziel);
        static_cast<void>(QTest::qWaitFor([] { return !offenes(fenster::bios_im_system); }, 3000));
    }
    // Whether a window over the game or of the menu other than `ausser` lies over the spot `p`.
    bool bedeckt(QPoint p, const QWidget* ausser) const
    {
        for (int i = 0; i < k_abend_fenster_zahl; ++i)
            if (const QWidget* w = m_a.fenster_von(i); w && w != ausser && x_rahmen_von(w).contains(p))
                return true;
        for (const QWidget* m : spielabend::offene_menue_fenster())
            if (x_rahmen_von(m).contains(p))
                return true;
        return false;
    }

    // A click on the control `c` as the player gives it: its page turned to first (each page
    // panel's tab clicked), then the control, through the X server where no window over the game
    // lies over it, else through the toolkit.
    void klicke(QWidget* c)
    {
        QList<QPair<segment_knopf*, int>> tabs;
        for (QWidget* p = c; p && p->parentWidget(); p = p->parentWidget())
            if (auto* panel = qobject_cast<QStackedWidget*>(p->parentWidget())) {
                QString name = panel->objectName();
                name.replace(QStringLiteral("_pp"), QStringLiteral("_sb"));
                if (auto* leiste = m_a.haupt ? m_a.haupt->findChild<segment_knopf*>(name) : nullptr)
                    tabs.prepend({leiste, panel->indexOf(p)});
            }
        const auto druecke = [&](QWidget* k) {
            const QPoint p = k->mapToGlobal(k->rect().center());
            if (bedeckt(p, nullptr))
                QTest::mouseClick(k, Qt::LeftButton);
            else
                m_a.klick(p);
            QTest::qWait(50);
        };
        for (const auto& [leiste, seite] : std::as_const(tabs))
            if (seite >= 0 && seite < leiste->anzahl())
                druecke(leiste->segment(seite));
        druecke(c);
    }

    // Where each window belongs: its own place, for those of the row their place in the row.
    void ergaenzen(QList<stand>& l) const
    {
        for (int i = 0; i < l.size(); ++i) {
            if (i < k_reihen_zahl) {
                if (const std::optional<QRect> p = reihen_platz(i)) {
                    l[i].heim = *p;
                    l[i].reihen_oben = p->top();
                }
            } else if (i != k_bios) {
                l[i].heim = m_heim.value(i);
            } else if (const QRect b = l[i].rahmen; !b.isEmpty() && !m_gezeigte_zeile.isEmpty() && l.value(k_hval).rahmen == m_liste_bei) {
                // Level with the row last pointed at, beside "Interessante Planeten" where it stood
                // then, the system's bio window is where it belongs: a move there is its way back
                // once another window has left that place.
                constexpr int k_naehe = 40;
                const QRect& h = m_liste_bei;
                const int mitte = m_gezeigte_zeile.center().y();
                const bool links = b.right() < h.left() && h.left() - b.right() <= k_naehe;
                const bool rechts = b.left() > h.right() && b.left() - h.right() <= k_naehe;
                if ((links || rechts) && b.top() <= mitte && b.bottom() >= mitte)
                    l[i].heim = b;
            }
        }
    }

    // The places of the row as the run sets them at its start: a window of the row closed stores
    // where it stood in its record, which is not its place in the row.
    void reihe_merken()
    {
        static constexpr int k_nummern[] = {fenster_nummer::kompass_window, fenster_nummer::weg_punkt_aufnehmen, fenster_nummer::fc_routen_window};
        for (int i = 0; i < k_reihen_zahl; ++i)
            if (const auto& satz = Grund_funktionen::cl_fenster_daten.value(k_nummern[i]))
                m_reihe[i] = QPoint(int(satz->left), int(satz->top));
    }

    // The frame of the window `i` of the row at its place in the row: at the place the run set,
    // or just below the main window's menu bar where the row lies within the main window, as the
    // scripted evening's row check has it.
    std::optional<QRect> reihen_platz(int i) const
    {
        const QWidget* w = m_a.fenster_von(i);
        const QRect r = x_rahmen_von(w);
        if (!w || !m_reihe.contains(i) || r.isEmpty())
            return std::nullopt;
        const QMargins rand(w->geometry().left() - r.left(), w->geometry().top() - r.top(), r.right() - w->geometry().right(),
                            r.bottom() - w->geometry().bottom());
        const QPoint satz = m_reihe.value(i);
        const int oben = std::max(satz.y(), m_a.frei().top() + rand.top());
        QRect platz = QRect(satz.x(), oben, w->width(), w->height()).marginsAdded(rand);
        if (m_a.haupt && platz.intersects(x_rahmen_von(m_a.haupt)))
            platz.moveTop(m_a.haupt->menuBar()->mapToGlobal(QPoint(0, m_a.haupt->menuBar()->height())).y());
        return platz;
    }

    // The room the row keeps at the top, also while its windows are closed: from the first's left
    // to the last's right, gaps included, each window at its place in the row at the size it
    // draws (where it is closed, its design size at the run's factor) with a frame of the main
    // window's title bar.
    QList<teil> reihen_raum() const
    {
        static const QSize k_groessen[] = {{int(zvf::k_kompass_breite), int(zvf::k_kompass_hoehe)},
                                               {int(zvf::k_weg_punkt_breite), int(zvf::k_weg_punkt_hoehe)},
                                               {int(zvf::k_fc_routen_breite), int(zvf::k_fc_routen_hoehe)}};
        if (!m_a.haupt)
            return {};
        const int titel = std::max(20, m_a.haupt->geometry().top() - x_rahmen_von(m_a.haupt).top());
        QRect raum;
        for (int i = 0; i < k_reihen_zahl; ++i) {
            // One the player placed stands where he put it, open or closed (it opens there again,
            // also after a restart, whose records then hold his place): no room of the row.
            if (!m_reihe.contains(i) || m_a.ist_vom_spieler(i))
                continue;
            if (const std::optional<QRect> p = reihen_platz(i)) {
                raum |= *p;
                continue;
            }
            const QSize g = massstab::px(k_groessen[i]);
            const QPoint satz = m_reihe.value(i);
            QRect platz(satz.x() - 1, std::max(satz.y(), m_a.frei().top() + titel) - titel, g.width() + 2, g.height() + titel + 5);
            if (platz.intersects(x_rahmen_von(m_a.haupt)))
                platz.moveTop(m_a.haupt->menuBar()->mapToGlobal(QPoint(0, m_a.haupt->menuBar()->height())).y());
            raum |= platz;
        }
        return {{QStringLiteral("Platz der Reihe oben"), raum}};
    }

    // The title bars of every window shown: the main window, the windows of its menu, the windows
    // over the game.
    QList<teil> titel() const
    {
        QList<QPair<QString, const QWidget*>> alle{{QStringLiteral("Hauptfenster"), m_a.haupt.data()}};
        for (const QWidget* m : spielabend::offene_menue_fenster())
            alle.append({m->windowTitle(), m});
        for (int i = 0; i < k_abend_fenster_zahl; ++i)
            alle.append({QString::fromUtf8(k_abend_fenster[i].name), m_a.fenster_von(i)});
        QList<teil> l;
        for (const auto& [name, w] : std::as_const(alle)) {
            if (const QRect t = x_titel_von(w); !t.isEmpty())
                l.append({name, t});
        }
        return l;
    }

    // No window over the game that takes the height of its rows taller than they need: below
    // the last row of each of its lists no more room than three rows, unless it stands at its
    // least height ("Interessante Planeten" and the row's windows keep a height of their own).
    void hoehen_pruefen(const QString& schritt)
    {
        for (const int i : {k_faellig, k_waren, k_planet, k_prospektor, k_bios}) {
            const QWidget* w = m_a.fenster_von(i);
            if (!w || w->height() <= w->minimumHeight())
                continue;
            for (const QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
                if (!v->isVisible() || !v->model())
                    continue;
                const QWidget* feld = v->viewport();
                const int zeile = std::max(v->sizeHintForRow(0), v->fontMetrics().height() + 4);
                // The lowest row drawn: found from the list's foot upward.
                int unten = 0;
                int zeilen = 0;
                for (int y = feld->height() - 1; y >= 0; y -= std::max(1, zeile / 2)) {
                    const QModelIndex x = v->indexAt(QPoint(2, y));
                    if (x.isValid()) {
                        unten = v->visualRect(x).bottom() + 1;
                        break;
                    }
                }
                for (QModelIndex x = v->indexAt(QPoint(2, 1)); x.isValid() && zeilen < 1000; ++zeilen)
                    x = v->indexAt(QPoint(2, v->visualRect(x).bottom() + 2));
                const int leer = feld->height() - unten;
                if (leer > 3 * zeile + 2)
                    m_a.melde(schritt, QStringLiteral("%1 (%2) höher als seine Zeilen: %3 Zeilen, darunter %4 px leer")
                                           .arg(QString::fromUtf8(k_abend_fenster[i].name), text(x_rahmen_von(w)))
                                           .arg(zeilen)
                                           .arg(leer));
            }
        }
    }

    void nach_dem_schritt(const QString& schritt, const QList<stand>& vorher)
    {
        // The main window moved or changed its size: the windows are laid out anew beside it, and
        // where they stand now is their own place.
        const QRect haupt = x_rahmen_von(m_a.haupt);
        const bool haupt_geaendert = haupt != m_haupt_zuletzt;
        m_haupt_zuletzt = haupt;
        if (haupt_geaendert)
            m_heim.clear();
        QList<stand> jetzt = m_a.staende();
        const QList<teil> frei_halten = m_a.alles_frei_zu_haltende();
        // Moved into the place the player's window left as he dragged it away, not pushed by where
        // he dropped it: a window that made room for it where no step saw it stand before (both
        // opened at a start) is back at its own place.
        for (int i = k_reihen_zahl; i < jetzt.size() && !haupt_geaendert; ++i) {
            const QRect v = i < vorher.size() ? vorher.at(i).rahmen : QRect(), n = jetzt.at(i).rahmen;
            if (i == k_bios || jetzt.at(i).vom_spieler || v.isEmpty() || n.isEmpty() || v.size() != n.size() || v == n)
                continue;
            for (int j = 0; j < jetzt.size(); ++j) {
                const QRect jv = j < vorher.size() ? vorher.at(j).rahmen : QRect(), jn = jetzt.at(j).rahmen;
                if (j != i && jetzt.at(j).vom_spieler && !jv.isEmpty() && !jn.isEmpty() && jv != jn && n.intersects(jv) && !n.intersects(jn)
                    && !v.intersects(jn)) {
                    m_heim[i] = jetzt[i].heim = n;
                    break;
                }
            }
        }
        // The controls of the windows of the menu on every page: turning a page there moves no
        // window, so a window that would cover one on a page not showing has no clear place to
        // go back to while that window is open.
        const QList<teil> menue = m_a.bedienelemente(false, true);
        const abend::abend_blick b{m_a.zelle(), schritt, m_a.frei(), jetzt, frei_halten, menue, titel(), reihen_raum()};
        m_a.fehler += abend::heim_befunde(b) + abend::reihen_befunde(b) + abend::titel_befunde(b);
        hoehen_pruefen(schritt);
        // How full the screen was: the windows open after the step.
        m_offen += int(std::count_if(jetzt.begin(), jetzt.end(), [](const stand& s) { return !s.rahmen.isEmpty(); }));
        ++m_schritte;
        // What each keeps as its own place for the next steps.
        const auto frei_dort = [&](int i, const QRect& r) {
            if (!m_a.frei().contains(r))
                return false;
            for (int j = 0; j < jetzt.size(); ++j)
                if (j != i && jetzt.at(j).rahmen.intersects(r))
                    return false;
            return std::none_of(frei_halten.begin(), frei_halten.end(), [&](const teil& t) { return t.rahmen.intersects(r); });
        };
        for (int i = k_reihen_zahl; i < jetzt.size(); ++i) {
            if (i == k_bios)
                continue;
            const QRect v = i < vorher.size() ? vorher.at(i).rahmen : QRect(), n = jetzt.at(i).rahmen;
            if (jetzt.at(i).vom_spieler) {
                m_heim.remove(i);
                continue;
            }
            if (n.isEmpty()) {
                // Closed: it opens again where it stood (a window without a record only beside the
                // main window as it stood then); one the player placed is his no more.
                if (!v.isEmpty() && frei_dort(i, v) && !haupt_geaendert)
                    m_heim[i] = v;
                if (!seitenfenster_register::finde(k_abend_fenster[i].f) || !seitenfenster_register::finde(k_abend_fenster[i].f)->satz_nummer)
                    m_a.vom_spieler(i, false);
                continue;
            }
            const bool neu = v.isEmpty() || v.size() != n.size() || haupt_geaendert || !m_heim.contains(i);
            // Opened again at its size elsewhere than where it stood as it closed, another there:
            // that place is still its own, to go back to once it is clear, as for one that made
            // room.
            const bool gehalten = v.isEmpty() && !haupt_geaendert && m_heim.contains(i) && m_heim.value(i).size() == n.size();
            if (neu && !gehalten && frei_dort(i, n))
                m_heim[i] = n;
            // One that grew or shrank where it is not clear made no room: its place at its earlier
            // size is no place to go back to (shrunk back to that size, it keeps a corner).
            else if (!v.isEmpty() && v.size() != n.size())
                m_heim.remove(i);
        }
    }

    spiel& m_spiel;
    spielabend& m_a;
    QRandomGenerator m_zufall;
    const gewichte* m_gewichte;
    QHash<int, QRect> m_heim;
    QHash<int, QPoint> m_reihe;
    QRect m_haupt_zuletzt;
    QPoint m_zeiger;
    // The bio row the pointer last rested on with the bio window open, and the frame of
    // "Interessante Planeten" then.
    QRect m_gezeigte_zeile, m_liste_bei;
    int m_naechstes_system = 0;
    int m_offen = 0;
    int m_schritte = 0;
};

}

class tst_zufallsabende : public QObject {
    Q_OBJECT

    QFont m_grund;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        QVERIFY2(unter_x11(), "tst_zufallsabende läuft auf einem X-Server mit Fenstermanager: bash tests/ui/app/eigene_x_anzeige.sh 1366x768 "
                              "build/asan/tests/tst_zufallsabende (ctest startet ihn so)");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), schirm_des_laufs(QSize()));
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup()
    {
        schliesse_alle();
        static_cast<void>(QTest::qWaitFor([] {
            return std::none_of(std::begin(k_abend_fenster), std::end(k_abend_fenster), [](const abend_fenster& t) { return offenes(t.f); });
        }, 5000));
        schrift_und_massstab_zurueck(m_grund);
        Uhr::echte_zeit();
        Grund_funktionen::alle_module_zuruecksetzen();
    }

    void abende_data()
    {
        QTest::addColumn<int>("zelle");
        const QSize s = schirm_des_laufs(QSize());
        const int titel = qEnvironmentVariableIntValue("KORVANE_OPENBOX_TITELSCHRIFT");
        for (int i = 0; i < int(std::size(k_zellen)); ++i)
            if (QLatin1String(k_zellen[i].schirm) == QStringLiteral("%1x%2").arg(s.width()).arg(s.height()) && k_zellen[i].titel_punkte == titel)
                QTest::addRow("%s", qPrintable(zellen_name(k_zellen[i]))) << i;
    }
    void abende();
};

namespace {

// The evenings this run plays in the cell `zelle`: each seed with its steps.
QList<QPair<quint32, int>> abende_fuer(const QString& zelle)
{
    const int anzahl = std::max(1, qEnvironmentVariableIsSet("KORVANE_ABENDE") ? qEnvironmentVariableIntValue("KORVANE_ABENDE") : 1);
    const int schritte = qEnvironmentVariableIsSet("KORVANE_ABEND_SCHRITTE") ? qEnvironmentVariableIntValue("KORVANE_ABEND_SCHRITTE") : 24;
    QList<QPair<quint32, int>> l;
    bool ok = false;
    // Several evenings in one program, each as seed:steps (the steps may be left out), as a failed
    // evening names the ones played before it; none where one of them cannot be read.
    if (const QString liste = qEnvironmentVariable("KORVANE_ABEND_SAAT"); liste.contains(u',') || liste.contains(u':')) {
        for (const QString& teil : liste.split(u',')) {
            bool saat_ok = false, schritte_ok = true;
            const quint32 saat = teil.section(u':', 0, 0).trimmed().toUInt(&saat_ok);
            const int n = teil.contains(u':') ? teil.section(u':', 1, 1).trimmed().toInt(&schritte_ok) : schritte;
            if (!saat_ok || !schritte_ok || n < 1)
                return {};
            l.append({saat, n});
        }
        return l;
    }
    if (const quint32 saat = qEnvironmentVariable("KORVANE_ABEND_SAAT").toUInt(&ok); ok) {
        for (int i = 0; i < anzahl; ++i)
            l.append({saat + quint32(i), schritte});
        return l;
    }
    if (const quint32 lauf = qEnvironmentVariable("KORVANE_ABEND_LAUF").toUInt(&ok); ok) {
        QRandomGenerator z(lauf ^ quint32(qHash(zelle)));
        for (int i = 0; i < anzahl; ++i)
            l.append({z.generate(), schritte});
        return l;
    }
    for (const fester_abend& f : k_feste_abende)
        if (QString::fromUtf8(f.zelle) == zelle)
            l.append({f.saat, f.schritte});
    // Beside the fixed ones, the cell's own number of drawn evenings where none is asked for.
    const int gezogen = qEnvironmentVariableIsSet("KORVANE_ABENDE") ? anzahl : std::max(1, qEnvironmentVariableIntValue("KORVANE_ABENDE_VORGABE"));
    QRandomGenerator z(quint32(QDateTime::currentMSecsSinceEpoch()) ^ quint32(QCoreApplication::applicationPid()) ^ quint32(qHash(zelle)));
    for (int i = 0; i < gezogen; ++i)
        l.append({z.generate(), schritte});
    return l;
}

// How to play the evening of `saat` in `zelle` again; with `davor`, after the evenings the same
// program played before it (seed and steps each), as this run did: what a window of the row kept
// of its frame as it closed outlives the evening, so an evening may fail only after another.
QString nochmals(const QString& zelle, quint32 saat, const QList<QPair<quint32, int>>& davor = {}, int schritte = 0)
{
    const QString bau = QDir(QStringLiteral(KORVANE_QUELLEN)).relativeFilePath(QFileInfo(QCoreApplication::applicationDirPath()).path());
    QString test = QStringLiteral("tst_zufallsabende_") + zelle;
    test.replace(u' ', u'_');
    QString saaten = QString::number(saat);
    if (!davor.isEmpty()) {
        QStringList l;
        for (const auto& [s, n] : davor)
            l << QStringLiteral("%1:%2").arg(s).arg(n);
        l << QStringLiteral("%1:%2").arg(saat).arg(schritte);
        saaten = l.join(u',');
    }
    return QStringLiteral("KORVANE_ABEND_SAAT=%1 ctest --test-dir %2 -R '^%3$' --output-on-failure").arg(saaten, bau, test);
}

}

void tst_zufallsabende::abende()
{
    QFETCH(int, zelle);
    const zelle_art& z = k_zellen[zelle];
    const QString name = zellen_name(z);
    const QString familie = QString::fromUtf8(z.familie);
    if (!familie.isEmpty()) {
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    }
    KORVANE_ECHTE_DATEN(journal_ordner(), k_quelle);
    QFile quelle(journal_ordner() + k_quelle);
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    const QList<stern_system> systeme = systeme_aus(quelle.readAll());
    QVERIFY2(systeme.size() >= 3, qPrintable(QStringLiteral("%1 nennt %2 Systeme mit biologischen Signalen, nicht drei").arg(k_quelle).arg(systeme.size())));
    QStringList alle_fehler;
    QList<QPair<quint32, int>> gespielt;
    const QList<QPair<quint32, int>> abende = abende_fuer(name);
    QVERIFY2(!abende.isEmpty(), qPrintable(QStringLiteral("KORVANE_ABEND_SAAT=%1: keine Saat lesbar (eine Zahl, oder Saat:Schritte, durch Kommas getrennt)")
                                               .arg(qEnvironmentVariable("KORVANE_ABEND_SAAT"))));
    for (const auto& [saat, schritte] : abende) {
        QElapsedTimer uhr;
        uhr.start();
        qInfo().noquote() << QStringLiteral("Abend %1 in %2 beginnt: %3").arg(saat).arg(name, nochmals(name, saat));
        QStringList fehler;
        double fenster = 0;
        {
            schirm_dienste dienste;
            spiel s(systeme);
            // Drawn from the seed besides the steps: docked with missions at the start, or
            // arriving; a full evening, or one of comings and goings.
            QRandomGenerator art(saat ^ 0x9e3779b9u);
            const bool angedockt = art.bounded(3) == 0;
            const bool voll = art.bounded(2) == 0;
            s.starten(familie, z.desktop, z.einstellung, angedockt);
            spielabend a(QStringLiteral("%1, Saat %2").arg(name).arg(saat), s.m_frei);
            a.haupt = s.m_haupt;
            zufallsabend abend(s, a, saat, voll);
            abend.m_dienste = &dienste;
            a.schritt(QStringLiteral("0 Programm gestartet%1%2")
                          .arg(angedockt ? QStringLiteral(", angedockt mit Missionen") : QString(), voll ? QStringLiteral(", ein voller Abend") : QString()),
                      [] {
                static_cast<void>(QTest::qWaitFor([] { return offenes(fenster::hval_explorer) != nullptr; }, 10000));
            });
            for (int n = 1; n <= schritte; ++n)
                abend.schritt(n);
            fenster = abend.fenster_je_schritt();
            // Each finding once: one that stays over several steps is told at its first.
            QSet<QString> schon;
            for (const QString& f : std::as_const(a.fehler)) {
                const QString was = f.section(QStringLiteral("“: "), 1);
                if (!schon.contains(was.isEmpty() ? f : was)) {
                    schon.insert(was.isEmpty() ? f : was);
                    fehler << f;
                }
            }
            schliesse_alle();
            static_cast<void>(QTest::qWaitFor([] {
                return std::none_of(std::begin(k_abend_fenster), std::end(k_abend_fenster), [](const abend_fenster& t) { return offenes(t.f); });
            }, 5000));
        }
        schrift_und_massstab_zurueck(m_grund);
        Uhr::echte_zeit();
        Grund_funktionen::alle_module_zuruecksetzen();
        QMap<QString, int> arten;
        for (const QString& f : std::as_const(fehler))
            ++arten[art_des_befunds(f)];
        QStringList bilanz;
        for (auto it = arten.cbegin(); it != arten.cend(); ++it)
            bilanz << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        const QString zeile = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                                  .arg(name)
                                  .arg(saat)
                                  .arg(schritte)
                                  .arg(uhr.elapsed() / 1000.0, 0, 'f', 1)
                                  .arg(bilanz.join(u';'))
                                  .arg(fenster, 0, 'f', 1);
        qInfo().noquote() << QStringLiteral("Abend %1 in %2: %3 Schritte, %4 s, %5 Befunde").arg(saat).arg(name).arg(schritte).arg(uhr.elapsed() / 1000.0, 0, 'f', 1).arg(fehler.size());
        if (const QString datei = qEnvironmentVariable("KORVANE_ABEND_BILANZ"); !datei.isEmpty()) {
            QFile f(datei);
            if (f.open(QIODevice::Append))
                f.write(zeile.toUtf8() + "\n");
        }
        if (!fehler.isEmpty()) {
            for (const QString& f : std::as_const(fehler))
                qWarning().noquote() << f;
            qWarning().noquote() << QStringLiteral("Nochmals spielen: %1").arg(nochmals(name, saat));
            if (!gespielt.isEmpty())
                qWarning().noquote() << QStringLiteral("Nochmals spielen nach den Abenden davor: %1").arg(nochmals(name, saat, gespielt, schritte));
            alle_fehler << QStringLiteral("Saat %1: %2 Befunde (%3)").arg(saat).arg(fehler.size()).arg(nochmals(name, saat));
        }
        gespielt.append({saat, schritte});
    }
    QVERIFY2(alle_fehler.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, alle_fehler.join(QStringLiteral("; ")))));
}

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    Textdaten::definiere_texte();
    tst_zufallsabende test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zufallsabende.moc"
