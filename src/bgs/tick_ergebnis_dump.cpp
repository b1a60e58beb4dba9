/*
 * Writes the booked results of the tick list as text lines and fills that list from a file of tick
 * times. The output walks from tick to faction to system and changes nothing, passing over null
 * entries at each level.
 */
#include "bgs/tick_ergebnis_dump.h"

#include "bgs/tick_liste.h"
#include "bgs/tick_quellen.h"
#include "core/ed_tick_ergebnis.h"
#include "journal/event_auswertung.h"

#include <QFile>

namespace Event_auswertung {

namespace {

// An entry created for a faction but never given a figure would only add noise to a comparison.
bool hat_buchung(const bgs_star_system& s)
{
    // A combat zone entry counts by itself, even when all figures are 0.
    if (!s.cl_cz.isEmpty())
        return true;
    // Figures are tested one by one, since 5 and -5 would cancel out in a sum.
    for (const qint64 w : s.w_ergebnisse) {
        if (w != 0)
            return true;
    }
    return false;
}

}

QStringList tick_ergebnisse_als_zeilen()
{
    QStringList zeilen;
    for (const auto& tick : std::as_const(c_ticks)) {
        if (!tick)
            continue;
        for (const auto& fraktion : std::as_const(tick->c_fraktionen)) {
            if (!fraktion)
                continue;
            for (const auto& system : std::as_const(fraktion->c_systeme)) {
                if (!system || !hat_buchung(*system))
                    continue;
                QStringList felder{QString::number(tick->w_last_tick), QString::number(tick->w_next_tick),
                                   system->system_name, fraktion->name};
                // Zeros are written too, so each figure keeps its column.
                for (const qint64 w : system->w_ergebnisse)
                    felder.append(QString::number(w));
                QStringList kampfzonen;
                for (const auto& cz : std::as_const(system->cl_cz)) {
                    if (cz)
                        kampfzonen.append(cz->text());
                }
                // Without combat zones this adds an empty last field, which keeps the number of
                // columns the same.
                felder.append(kampfzonen.join(QLatin1Char(',')));
                zeilen.append(felder.join(QLatin1Char('\t')));
            }
        }
    }
    return zeilen;
}

bool ticks_aus_datei_laden(const QString& pfad)
{
    QFile datei(pfad);
    // An unreadable file ends here, before the tick list is touched; a readable one without a
    // single valid stamp still gives true.
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    for (const auto& zeit : listen_zeitpunkte(QString::fromUtf8(datei.readAll()))) {
        if (zeit)
            Grund_funktionen::sortiere_tick_ein(Grund_funktionen::tick_zum_zeitpunkt(*zeit), false);
    }
    return true;
}

}
