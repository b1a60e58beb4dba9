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
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

qint64 abflug_sekunden(const QString& text)
{
    const std::optional<qint64> t = abflug_zeit(text);
    if (!t)
        throw std::invalid_argument(QStringLiteral("Abflugzeit \"%1\" ist keine Zeitangabe").arg(text.left(40)).toStdString());
    return *t;
}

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
    if (m_sprung_fc_cmdr_fid <= 0)
        return;
    for (const auto& c : std::as_const(Event_auswertung::cl_cmdrs)) {
        if (c && c->m_fid == m_sprung_fc_cmdr_fid)
            c->e_alte_fc_pos.clear();
    }
}

void fenster_schliessen()
{
    if (!flag_fc_routen_window_open)
        return;
    emit aenderungs_meldungen::routen().fc_sprungfenster_schliessen();
}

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
            m_fc_jump_time = abflug_sekunden(marke);
            flag_fc_jump_cancelled = false;
            if (!flag_fc_routen_window_open && flag_zeige_fc_sprungfenster)
                emit aenderungs_meldungen::routen().fc_sprungfenster_zeigen();
        } else if (marke.size() == 3) {
            // The cooldown counts down and its text goes when it ends, also where no countdown
            // ran before (a jump requested before a restart).
            flag_fc_jump_cancelled = true;
            flag_timer_fc_an = true;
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
        if (l >= 0) {
            e_fc_sprung_ziel_text = QStringLiteral("ZieL: ") + e_fc_jump_ziel;
            h = cs + QStringLiteral(" springt in") + u':' + u' ' + mm_ss(l);
            flag_fc_speak = false;
        }
        if (l < -600) {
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
            const qint64 r = l + 289;
            h = QStringLiteral("Ende Abkühlung in: ") + QString::number(r / 60) + u':'
                + QStringLiteral("%1").arg(r % 60, 2, 10, QLatin1Char('0'));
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
            alte_position_vergessen();
        } else {
            h += QStringLiteral(" Sprungabbruch möglich");
        }
    }
    emit aenderungs_meldungen::routen().fc_sprung_anzeige(h, e_fc_sprung_ziel_text);
    if (l < -720) {
        flag_timer_fc_an = false;
        if (flag_fc_routen_window_open) {
            emit aenderungs_meldungen::routen().fc_sprung_anzeige(h, QString());
            fenster_schliessen();
        }
    }
}

}
