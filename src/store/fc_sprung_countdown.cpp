/*
 * Turns the seconds left until a carrier's departure into a status line and sends it out as a
 * notice. The countdown shown lives in shared variables, while those of other carriers wait as
 * snapshots in `c_fc_wartende_spruenge`. `fc_sprung_beiseite_legen` has to run before a new
 * request overwrites the shown values, because the snapshot is taken from them.
 * `fc_jump_bearbeiten` then sets the departure time from its mark and, on later calls with an
 * empty mark, only recomputes the phase. Snapshots hold an absolute time, so a waiting countdown
 * needs no steps of its own and is right again once shown.
 */
#include "store/fc_sprung_countdown.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/plattform_dienste.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"

#include <QDateTime>
#include <QTimeZone>

#include <stdexcept>

namespace Routenbearbeitung {

namespace {

// MM:SS of a non-negative number of seconds, both at least two digits.
QString mm_ss(qint64 s)
{
    // 910 seconds give "15:10"; hours are not split off, so 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Wraps `abflug_zeit` for callers that need a value: an unreadable text becomes an exception that
// quotes at most its first 40 characters.
qint64 abflug_sekunden(const QString& text)
{
    const std::optional<qint64> t = abflug_zeit(text);
    if (!t)
        throw std::invalid_argument(QStringLiteral("Abflugzeit \"%1\" ist keine Zeitangabe").arg(text.left(40)).toStdString());
    return *t;
}

// Called at every step after the cooldown, so `flag_fc_speak` limits it to one announcement per
// countdown. The flag is set even when the announcement is switched off; switching it on later in
// the same phase therefore stays silent.
void sprungbereit_ansagen()
{
    if (flag_fc_speak)
        return;
    flag_fc_speak = true;
    if (zentrale_variablen_festlegungen::flag_einst_fc_ansage_sprungbereit)
        dienste().ansage(QStringLiteral("fc ist wieder Sprungbereit"));
}

// The jump can no longer be cancelled: there is no position to put back, in the run nor in the
// record of the commander whose carrier jumps (the player may have switched commanders since).
void alte_position_vergessen()
{
    e_alte_fc_position.clear();
    // Without a positive commander id no record can be matched, and only the run's own position is
    // cleared.
    if (m_sprung_fc_cmdr_fid <= 0)
        return;
    for (const auto& c : std::as_const(Event_auswertung::cl_cmdrs)) {
        if (c && c->m_fid == m_sprung_fc_cmdr_fid)
            c->e_alte_fc_pos.clear();
    }
}

// Only asks for the window to close; `flag_fc_routen_window_open` is read here but not changed.
void fenster_schliessen()
{
    if (!flag_fc_routen_window_open)
        return;
    emit aenderungs_meldungen::routen().fc_sprungfenster_schliessen();
}

bool carrier_unbekannt(const QString& callsign)
{
    const QString cs = callsign.trimmed();
    return cs.isEmpty() || cs.compare(u"FC", Qt::CaseInsensitive) == 0;
}

// An unknown carrier equals every other, so the relation is not transitive: "FC" matches two
// callsigns that do not match each other.
bool gleicher_carrier(const QString& a, const QString& b)
{
    return carrier_unbekannt(a) || carrier_unbekannt(b) || a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The values go in by position, so their order must follow the members of `fc_sprung_stand`. A
// value added here also has to be restored in `sprung_zeigen`.
fc_sprung_stand gezeigter_sprung()
{
    return {e_akt_sprung_fc_cs, m_fc_jump_time, flag_fc_jump_cancelled, e_fc_jump_ziel,
            e_fc_sprung_ziel_text, m_sprung_fc_cmdr_fid, flag_fc_angekommen, flag_fc_speak};
}

void sprung_zeigen(const fc_sprung_stand& s)
{
    e_akt_sprung_fc_cs = s.callsign;
    m_fc_jump_time = s.sprung_zeit;
    flag_fc_jump_cancelled = s.abgebrochen;
    e_fc_jump_ziel = s.ziel;
    e_fc_sprung_ziel_text = s.ziel_text;
    m_sprung_fc_cmdr_fid = s.cmdr_fid;
    flag_fc_angekommen = s.angekommen;
    flag_fc_speak = s.gesprochen;
}

// Compares the callsigns directly instead of through `gleicher_carrier`, where an unknown name
// would match and remove every waiting countdown.
void wartende_entfernen(const QString& callsign)
{
    c_fc_wartende_spruenge.removeIf([&callsign](const fc_sprung_stand& s) {
        return s.callsign.trimmed().compare(callsign.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

// The countdown shown has ended (or was cancelled): the last kept one that still runs is shown
// instead; true when there is one.
bool naechsten_sprung_zeigen(qint64 jetzt)
{
    while (!c_fc_wartende_spruenge.isEmpty()) {
        const fc_sprung_stand s = c_fc_wartende_spruenge.takeLast();
        const qint64 rest = s.sprung_zeit - jetzt;
        // Entries past their limit are dropped for good, as `takeLast` has already removed them. A
        // jump at -650 still passes here, but the following step finds it below -600 and moves on
        // to the next one.
        if (s.abgebrochen ? rest >= -120 : rest >= -720) {
            sprung_zeigen(s);
            flag_timer_fc_an = true;
            return true;
        }
    }
    return false;
}

}

// For an unknown callsign nothing happens: no entry is removed, and the shown countdown counts as
// the same carrier.
void fc_sprung_beiseite_legen(const QString& callsign)
{
    if (!carrier_unbekannt(callsign))
        wartende_entfernen(callsign);
    if (flag_timer_fc_an && !gleicher_carrier(e_akt_sprung_fc_cs, callsign))
        c_fc_wartende_spruenge.append(gezeigter_sprung());
}

bool fc_abbruch_des_gezeigten(const QString& callsign)
{
    if (!flag_timer_fc_an || gleicher_carrier(e_akt_sprung_fc_cs, callsign)) {
        // The jump shown is cancelled; another carrier's that still runs is shown in its place.
        if (!flag_timer_fc_an || !naechsten_sprung_zeigen(Uhr::jetzt_utc_sekunden()))
            return true;
        fc_jump_bearbeiten(QString());
        return false;
    }
    wartende_entfernen(callsign);
    return false;
}

std::optional<qint64> abflug_zeit(const QString& text)
{
    QDateTime t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    // A time without zone is the journal's UTC.
    if (t.timeSpec() == Qt::LocalTime)
        t.setTimeZone(QTimeZone::utc());
    return t.toSecsSinceEpoch();
}

QString abflug_text(qint64 sekunden)
{
    return QDateTime::fromSecsSinceEpoch(sekunden, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

void fc_jump_bearbeiten(const QString& marke)
{
    const qint64 jetzt = Uhr::jetzt_utc_sekunden();
    if (!marke.isEmpty()) {
        flag_fc_angekommen = false;
        if (marke.size() > 3) {
            // An unreadable text throws before the assignment, so the previous departure time and
            // cancel state stay in force.
            m_fc_jump_time = abflug_sekunden(marke);
            flag_fc_jump_cancelled = false;
            if (!flag_fc_routen_window_open && flag_zeige_fc_sprungfenster)
                emit aenderungs_meldungen::routen().fc_sprungfenster_zeigen();
        } else if (marke.size() == 3) {
            // The cooldown counts down and its text goes when it ends, also where no countdown
            // ran before (a jump requested before a restart).
            flag_fc_jump_cancelled = true;
            flag_timer_fc_an = true;
            // The text counts from 01:00 to zero, then reports the end of the cooldown for two
            // more minutes.
            m_fc_jump_time = jetzt + 60;
            e_fc_sprung_ziel_text = QStringLiteral("Sprung abgebrochen");
        } else {
            m_fc_jump_time = jetzt + k_abflug_ohne_zeit;
            flag_fc_jump_cancelled = false;
        }
    }
    const qint64 l = m_fc_jump_time - jetzt;
    // A countdown no request of this run started (a cancel after a restart) still names a carrier.
    const QString cs = e_akt_sprung_fc_cs.isEmpty() ? QStringLiteral("FC") : e_akt_sprung_fc_cs;
    QString h;
    if (flag_fc_jump_cancelled) {
        // Two minutes after the cooldown's end the text goes and the scheduler stops.
        if (l < -120) {
            if (naechsten_sprung_zeigen(jetzt)) {
                fc_jump_bearbeiten(QString());
                // `l` and `cs` still belong to the ended countdown, so the nested call does the
                // whole step for the new one. The nesting ends because each round takes at least
                // one entry from the list.
                return;
            }
            fenster_schliessen();
            flag_timer_fc_an = false;
        } else if (l < 0) {
            h = cs + QStringLiteral(" Abkühlungsphase beendet");
            sprungbereit_ansagen();
        } else {
            h = QStringLiteral("Ende Abkühlung in: ") + mm_ss(l);
            flag_fc_speak = false;
        }
    } else {
        flag_timer_fc_an = true;
        // Sets the common start of the line; the phases before departure below append to it, while
        // those after departure replace it.
        if (l >= 0) {
            e_fc_sprung_ziel_text = QStringLiteral("ZieL: ") + e_fc_jump_ziel;
            h = cs + QStringLiteral(" springt in") + u':' + u' ' + mm_ss(l);
            flag_fc_speak = false;
        }
        if (l < -600) {
            if (naechsten_sprung_zeigen(jetzt)) {
                fc_jump_bearbeiten(QString());
                return;
            }
            h.clear();
            fenster_schliessen();
            flag_timer_fc_an = false;
        } else if (l < -517) {
            h = QStringLiteral("Kein Sprung detektiert");
        } else if (l < -289) {
            h = cs + QStringLiteral(" Abkühlungsphase beendet");
            if (flag_fc_routen_window_open)
                e_fc_sprung_ziel_text = cs + QStringLiteral(" ist in") + u' ' + e_fc_jump_ziel;
            sprungbereit_ansagen();
        } else if (l < -20) {
            // The cooldown ends 289 seconds after departure: at `l` = -21 the rest is 268, shown
            // as "4:28", and at -289 it is "0:00".
            const qint64 r = l + 289;
            h = QStringLiteral("Ende Abkühlung in: ") + QString::number(r / 60) + u':'
                + QStringLiteral("%1").arg(r % 60, 2, 10, QLatin1Char('0'));
            // The arrival text is set once per jump. The flag travels with the snapshot, so a
            // countdown shown again keeps its state.
            if (!flag_fc_angekommen) {
                flag_fc_angekommen = true;
                e_fc_sprung_ziel_text = cs + QStringLiteral(" ist in") + QStringLiteral(": ") + e_fc_jump_ziel;
            }
        } else if (l < 0) {
            h = cs + QStringLiteral(" ist im Hyperraum");
        } else if (l < 60) {
            h += QStringLiteral(" Sprungeinleitung");
        } else if (l < 200) {
            h += QStringLiteral(" Lockdown");
        } else if (l < k_letzter_abbruch_vor_abflug) {
            h += QStringLiteral(" kein Sprungabbruch mehr");
            // Runs at every step between 200 and 599 seconds before departure; repeating it
            // changes nothing.
            alte_position_vergessen();
        } else {
            h += QStringLiteral(" Sprungabbruch möglich");
        }
    }
    emit aenderungs_meldungen::routen().fc_sprung_anzeige(h, e_fc_sprung_ziel_text);
    // Reached when a step comes very late, for example after a long pause between steps; the
    // target text is then blanked too if the window still counts as open.
    if (l < -720) {
        flag_timer_fc_an = false;
        if (flag_fc_routen_window_open) {
            emit aenderungs_meldungen::routen().fc_sprung_anzeige(h, QString());
            fenster_schliessen();
        }
    }
}

}
