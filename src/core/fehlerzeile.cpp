#include "core/fehlerzeile.h"

#include "core/aenderungs_meldungen.h"
#include "core/fehlerzeile_zustand.h"
#include "core/protokoll.h"

#include <utility>

namespace Grund_funktionen {

namespace {

// A program that never opens its main window holds no more than the newest few.
constexpr qsizetype k_hoechstens_gehalten = 20;

}

void setze_fehlerzeilen_zustand_zurueck() { KORVANE_FEHLERZEILE_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

void zeige_fehlerzeile(const QString& text)
{
    // The error line clears itself after a while; the log keeps what it said.
    if (!text.trimmed().isEmpty())
        qCWarning(korvane_programm).noquote() << text.trimmed();
    zeige_protokollierte_fehlerzeile(text);
}

void zeige_protokollierte_fehlerzeile(const QString& text)
{
    emit aenderungs_meldungen::spiel_zustand().fehler_zeile(text);
    if (flag_fehlerzeile_uebernommen || text.trimmed().isEmpty())
        return;
    e_gehaltene_fehlerzeilen.append(text);
    if (e_gehaltene_fehlerzeilen.size() > k_hoechstens_gehalten)
        e_gehaltene_fehlerzeilen.remove(0, e_gehaltene_fehlerzeilen.size() - k_hoechstens_gehalten);
}

void nimm_fehlerzeile_zurueck(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    e_gehaltene_fehlerzeilen.removeAll(text);
    emit aenderungs_meldungen::spiel_zustand().fehler_zeile_zurueck(text);
}

QStringList gehaltene_fehlerzeilen_nehmen()
{
    flag_fehlerzeile_uebernommen = true;
    return std::exchange(e_gehaltene_fehlerzeilen, {});
}

}
