#pragma once
// What the developer window "Korvane: Interne Daten" does beside showing: the built-in sample
// journal lines and their replay through the real dispatcher, the simulated carrier jump, the
// list of systems with planets among the unsold cartographic data, the body dump and export of
// such a system, the two account-id conversions and the bio list's test rows.
//
// Nothing here reads a widget: the window hands in what its controls hold and shows what comes
// back; trace text reaches its areas through the trace notices (`interne_daten_ersetzen`), which
// the window follows only while it is open.
//
// Test data change the real records, exactly as the game's own lines would. The first time this
// happens in a run the user is asked whether they may be saved with everything else; without a
// yes nothing is saved in this run (`testdaten_eingespielt`).

#include "core/ed_body.h"
#include "core/ed_systeme.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class ed_cmdr;

namespace Interne_daten {

// The text area 0 shows after the last sample line.
inline constexpr char16_t k_ende_text[] = u"Ende vorgefertigte Events";
// A stored line's own time-stamp prefix ("{ timestamp:2024-01-02T03:04:05Z,").
inline constexpr qsizetype k_praefix_laenge = 33;
// A "Market" line longer than this goes to the carrier-market routine.
inline constexpr qsizetype k_market_min_laenge = 1000;
// The export lists only bodies worth more than this when mapped.
inline constexpr qint64 k_export_mindestwert = 500000;
// The relay's port.
inline constexpr quint16 k_relay_port = 9500;

// Tells the windows when loading a developer commander switches developer mode on.
void anbinden();

// ---- time texts ----
// yyyy-mm-ddThh:mm:ssZ of `zeit` in UTC, whole seconds.
QString zeit_text(const QDateTime& zeit);
// "{ timestamp:" + the time text + ",": 33 characters.
QString zeitstempel_praefix(const QDateTime& zeit);

// "Neue Zeit": the present UTC time (yyyymmddhhmmss) moved by the whole seconds of the number
// that `text` begins with ("." as decimal point, cut toward zero; none: 0).
QString zeit_test(const QString& text);

// ---- sample lines ----
// The 39 built-in sample lines in replay order.
QStringList vorgefertigte_events();
// The two lines of the simulated carrier jump: a CarrierStats and a CarrierJumpRequest at
// `jetzt`, departing at `abflug`.
QString fc_stats_zeile(const QDateTime& jetzt);
QString fc_sprung_zeile(const QDateTime& jetzt, const QDateTime& abflug);
// Hands both lines to the dispatcher: the departure is 30 seconds after the clock read after
// the first line.
void fc_sprung_ausfuehren();

// The replay of the sample lines, one per step (the window's `e_test_daten` and
// `w_event_counter`).
class event_wiedergabe {
public:
    // `vorgefertigte_events_laden`: the lines, the counter at 0, area 0 shows the first line.
    void laden();
    // One press of "Event ausführen". `bereich0` is what area 0 holds at the press; `zu_fuss`
    // the check box "Flag on Foot". Returns the line handed on (empty when none).
    QString schritt(const QString& bereich0, bool zu_fuss);

    const QStringList& e_test_daten() const { return m_test_daten; }
    qint64 w_event_counter() const { return m_zaehler; }

private:
    QStringList m_test_daten;
    qint64 m_zaehler = -1;
};

// A line the window replays or books by hand: with the present time stamp in place of its own
// first 33 characters, to the dispatcher, or a long "Market" line to the carrier market of the
// current commander. A line too short to hold a time stamp, or a market line with no commander,
// is refused on the error line and changes nothing. Returns whether anything was handed on.
bool zeile_einspielen(const QString& zeile);

// "Test": the text as a carrier market of the current commander (refused with a message when
// there is none), then the internal commander id of the text. Returns the id's text for area 1.
QString test_knopf(const QString& text);

// Test data went into the real records: asks once per run whether they may be saved, and
// locks saving for this run unless the answer is yes.
void testdaten_eingespielt();

// ---- systems with planets ----
// One row per cartographic item whose system has a body: name;commander;group;item.
QStringList systeme_mit_planeten();

struct system_zeile {
    std::shared_ptr<ed_cmdr> cmdr;
    ed_systeme_ptr system;
};
// The commander and system of a list row; none for a row of another kind (the scheduler's
// "Wiederholzeit" rows) or one whose positions no longer reach an item with a system.
std::optional<system_zeile> lies_system_zeile(const QString& zeile);

// The bodies of `system` that are listed: named, with a mass, ordered by initial and id.
QList<ed_body_ptr> koerper_reihenfolge(const ed_systeme& system);
// The ten values of a body; `gruppiert`: the two values with the user's group separator.
QStringList koerper_spalten(const ed_body& body, bool gruppiert);
// The dump of a system's listed bodies, one line each, joined by CR LF.
QString system_dump(const ed_systeme& system);
// The export's lines, heading first; only the heading when no body qualifies.
QStringList export_zeilen(const QStringList& listen_zeilen);
// "Systeme speichern": the save dialog with the export, when there is a body to export.
void systeme_speichern(const QStringList& listen_zeilen);

// ---- account-id conversions ----
qint64 mfid_aus_fid_berechnen(const QString& text);
QString efid_aus_mfid_berechnen(qint64 zahl);

// ---- bio list test ----
struct bio_test_zeile {
    QStringList zellen;
    QString tag;
};
// The test rows for the main window's bio list: one with an empty tag when `feld0` holds text,
// else two whose tags name the first five species of the reference list (as many as there are).
QList<bio_test_zeile> bio_test_zeilen(const QString& feld0);

// ---- relay ----
// Received bytes as text: printable ASCII and line feeds as they are, a backslash doubled,
// every other byte as \xHH, so binary frames show without breaking the area.
QString roh_daten_text(const QByteArray& daten);

}
