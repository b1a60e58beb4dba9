#pragma once
// The estimate of the newest BGS tick from the traffic charts of the Inara star-system pages of
// the tick systems, for when the tick sources have nothing newer.

#include "core/ed_tick_ergebnis.h"
#include "core/web_leser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace Auswertung_von_files {

// One tick system's page as read: its text, the empty text for an empty page, the missing-file
// marker when it could not be read.
struct inara_seite {
    QString system;
    QString text;
};

// Derives one tick from the newest change of each page's traffic chart (`seiten` in the order of
// the tick systems), measured from the last known tick `letzter_tick_ms`. Returns the tick found
// (`w_last_tick` and `m_tick_datum_in_sek` set, all else default); a tick with all defaults when
// pages gave candidates but none was accepted; none when no page gave a candidate.
// With `entwickler` (the developer window is open) it writes its trace there and offers the
// table of change times for saving as "Tickdaten.txt" when extra-data field 1 begins with "s".
ed_tick_ergebnis_ptr Tick_mittels_inara_bestimmen(const QList<inara_seite>& seiten, qint64 letzter_tick_ms,
                                                  bool entwickler);

// The developer's test of one page: shows its change times, each with its local time.
void inara_einzelseite_zeigen(const QString& seite);

// The traffic chart of one Inara star-system page as three TAB-separated fields: the time of
// the chart's newest change (milliseconds since 1970, at most one), its weight (how many of the
// two values changed; "0" when the chart rests on 20 commanders or fewer) and the number of
// commanders the chart rests on. The empty text for an empty page.
QString Inara_sytem_tick_auswertung(const QString& seite);

// The estimate's fetch: reads the page of every tick system
// (`zentrale_variablen_festlegungen::e_tick_systeme`) one after the other and hands the tick of
// `Tick_mittels_inara_bestimmen` to the caller. While the developer window is open and
// extra-data field 0 holds a system name (or fewer than two tick systems are known), it only
// reads that one page, shows its change times and hands over none.
class inara_tick_abruf {
public:
    using fertig_aufruf = std::function<void(const ed_tick_ergebnis_ptr&)>;

    inara_tick_abruf();
    inara_tick_abruf(const inara_tick_abruf&) = delete;
    inara_tick_abruf& operator=(const inara_tick_abruf&) = delete;

    // Starts the fetch; `fertig` is called from the event loop when it has ended. False (and
    // nothing started) while a fetch runs.
    bool starte(fertig_aufruf fertig);
    bool laeuft() const { return m_laeuft; }
    // Ends a running fetch without calling its `fertig`.
    void abbrechen();

private:
    void naechste_seite();
    void seite_da(const web_antwort& antwort);
    void beenden(const ed_tick_ergebnis_ptr& tick);

    web_leser m_leser;
    fertig_aufruf m_fertig;
    bool m_laeuft = false;
    // Counts the starts and aborts, so that a result due from an earlier start is dropped.
    qint64 m_lauf = 0;
    bool m_einzeltest = false;
    bool m_entwickler = false;
    qint64 m_letzter_tick_ms = 0;
    QStringList m_systeme;
    QList<inara_seite> m_seiten;
};

}
