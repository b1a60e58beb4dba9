/*
 * Sends the program's change notices: free functions emit signals on one shared object per
 * subject, so the code that reports a change need not know who shows it. Most notices go out at
 * once. Three kinds, for system data, a commander's list and vouchers, are held back while a
 * `meldungs_lauf` lives and sent once when the outermost one ends. Receivers have to be connected
 * before the first notice, since a signal without a receiver is lost.
 */
#include "core/aenderungs_meldungen.h"

#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QScopeGuard>

#include <memory>
#include <utility>

// Connecting and disconnecting both count upwards, so an unchanged count means unchanged
// connections; a connect followed by a disconnect gives plus 2, not the old value. The counter is
// atomic because Qt calls this in the thread that makes the connection.
void spiel_zustand_meldungen::connectNotify(const QMetaMethod& signal)
{
    Q_UNUSED(signal);
    m_verbindungs_stand.fetch_add(1, std::memory_order_release);
}

void spiel_zustand_meldungen::disconnectNotify(const QMetaMethod& signal)
{
    Q_UNUSED(signal);
    m_verbindungs_stand.fetch_add(1, std::memory_order_release);
}

namespace aenderungs_meldungen {

namespace {

// The object is built on first use, once per type, so senders and receivers that ask for the same
// type meet at the same object.
template <typename T> T& einzig()
{
    static T meldungen; // kein Modulzustand: holds only connections, no data
    return meldungen;
}

}

missions_meldungen& missionen() { return einzig<missions_meldungen>(); }

tick_meldungen& ticks() { return einzig<tick_meldungen>(); }

spiel_zustand_meldungen& spiel_zustand() { return einzig<spiel_zustand_meldungen>(); }

routen_meldungen& routen() { return einzig<routen_meldungen>(); }

erkundungs_meldungen& erkundung() { return einzig<erkundungs_meldungen>(); }

kolonisations_meldungen& kolonisation() { return einzig<kolonisations_meldungen>(); }

cmdr_meldungen& cmdr() { return einzig<cmdr_meldungen>(); }

journal_meldungen& journal() { return einzig<journal_meldungen>(); }

namespace {

std::unique_ptr<QObject>& verdrahtungs_objekt()
{
    static std::unique_ptr<QObject> objekt; // kein Modulzustand: the program's wiring, made at start
    return objekt;
}

}

QObject& verdrahtung()
{
    auto& objekt = verdrahtungs_objekt();
    if (!objekt)
        objekt = std::make_unique<QObject>();
    return *objekt;
}

// Deleting the object makes Qt drop the connections that have it as receiver or context.
// References from `verdrahtung()` are invalid afterwards; the next call there creates a new
// object.
void verdrahtung_loesen() { verdrahtungs_objekt().reset(); }

}

namespace Grund_funktionen {

namespace am = aenderungs_meldungen;

// A debug build stops at the assertion; where assertions are compiled out, the user gets the error
// text instead.
void empfaenger_fehlt(const char* name)
{
    Q_ASSERT_X(false, name, "notice sent before the program's wiring connected its receiver");
    fehler_anzeige(QStringLiteral("Interner Fehler: Die Verbindung \"%1\" ist nicht eingerichtet.")
                       .arg(QString::fromLatin1(name)));
}

namespace {

// A status text sent from inside a receiver of another is told apart from that one.
void status_senden(const QString& text, bool darf_warten)
{
    auto& zustand = am::spiel_zustand();
    const bool vorher = zustand.status_darf_warten();
    zustand.status_darf_warten_setzen(darf_warten);
    // If a receiver of a progress text (flag true) sends a plain status, the flag is false for
    // that inner text and true again afterwards. The guard also restores it when a receiver
    // throws.
    const auto zurueck = qScopeGuard([&zustand, vorher] { zustand.status_darf_warten_setzen(vorher); });
    emit zustand.status(text);
}

}

void zeige_status(const QString& text) { status_senden(text, false); }

void zeige_fortschritts_status(const QString& text, bool sofort) { status_senden(text, !sofort); }

void zeige_letztes_event(const QString& name, const QString& zeit)
{
    emit am::spiel_zustand().letztes_event(name, zeit);
}

void stelle_akt_missionen_dar() { stelle_akt_missionen_dar_ab(-1, true); }

void stelle_akt_missionen_dar_ab(qint64 index, bool sofort) { emit am::missionen().aktive_darstellen(index, sofort); }

void stelle_beendete_missionen_dar() { stelle_beendete_missionen_dar_ab(-1); }

void stelle_beendete_missionen_dar_ab(qint64 index) { emit am::missionen().beendete_darstellen(index); }

void stelle_tick_ergebnisse_dar_fuer(qint64 tick_index, bool alle)
{
    emit am::ticks().ergebnisse_geaendert(tick_index, alle);
}

namespace {

// A depth rather than a flag, so that an inner run ending does not release the notices of the
// outer one.
bool im_lauf() { return w_meldungs_lauf_tiefe > 0; }

void sende_system(const std::shared_ptr<ed_systeme>& system)
{
    emit am::erkundung().akt_system_daten_geaendert(system);
}

void sende_cmdr_liste(qint64 cmdr_index) { emit am::erkundung().nicht_abgegebene_systeme_geaendert(cmdr_index); }

void sende_gutscheine()
{
    emit am::missionen().gutscheine_geaendert();
    emit am::cmdr().daten_geaendert();
}

}

meldungs_lauf::meldungs_lauf() { ++w_meldungs_lauf_tiefe; }

// Only the outermost run sends. Three system notices within it become one signal carrying the
// third system, and the order is system, list, vouchers, whatever order they were raised in.
meldungs_lauf::~meldungs_lauf()
{
    if (w_meldungs_lauf_tiefe > 1) {
        --w_meldungs_lauf_tiefe;
        return;
    }
    // Set before sending, so notices raised by the receivers go out directly instead of being held
    // with no run left to send them.
    w_meldungs_lauf_tiefe = 0;
    // Taken out first: a receiver that starts a run of its own finds nothing held back.
    const bool system_offen = std::exchange(flag_gebuendelt_system_offen, false);
    const auto system = std::exchange(c_gebuendeltes_system, nullptr);
    // -2 means that nothing is held, so a held -1 is still sent.
    const qint64 cmdr_liste = std::exchange(w_gebuendelte_cmdr_liste, -2);
    const bool gutscheine = std::exchange(flag_gebuendelt_gutscheine_offen, false);
    if (system_offen)
        sende_system(system);
    if (cmdr_liste != -2)
        sende_cmdr_liste(cmdr_liste);
    if (gutscheine)
        sende_gutscheine();
}

void stelle_akt_system_daten_dar(const std::shared_ptr<ed_systeme>& system)
{
    if (im_lauf()) {
        // The flag is needed beside the pointer because a null system may be held too and must
        // still be sent.
        flag_gebuendelt_system_offen = true;
        c_gebuendeltes_system = system;
        return;
    }
    sende_system(system);
}

void datiere_nicht_abgegebenes_system_auf(qint64 cmdr_index)
{
    if (im_lauf()) {
        w_gebuendelte_cmdr_liste = cmdr_index;
        return;
    }
    sende_cmdr_liste(cmdr_index);
}

// Carries no data, so a flag is enough: ten calls within a run lead to one pair of signals.
void datiere_kgb_cB_uc_auf()
{
    if (im_lauf()) {
        flag_gebuendelt_gutscheine_offen = true;
        return;
    }
    sende_gutscheine();
}

void leere_text_darstellung()
{
    // Emptied before the signal, so a receiver that reads the text during the call finds it
    // already empty.
    zentrale_variablen_festlegungen::e_text_darstellung.clear();
    emit am::spiel_zustand().text_darstellung_geleert();
}

// Not bundled in a run: each appended text counts, and keeping only the last would lose the
// others.
void interne_daten_anhaengen(int bereich, const QString& text)
{
    emit am::spiel_zustand().interne_daten_angehaengt(bereich, text);
}

void interne_daten_ersetzen(int bereich, const QString& text)
{
    emit am::spiel_zustand().interne_daten_ersetzt(bereich, text);
}

void interne_daten_test_zeile(const QString& text) { emit am::spiel_zustand().interne_daten_test_zeile(text); }

void interne_daten_max_zeit(const QString& text) { emit am::spiel_zustand().interne_daten_max_zeit(text); }

}
