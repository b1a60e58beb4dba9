/*
 * Builds the rows of the project list from the shared `cl_aktive_kolonisationen`, removes projects
 * from it and turns key presses in the amount editor into row steps. A row carries its project's
 * position in that shared list, so it still points to the right project after sorting. A removal
 * moves the later projects down by one, so rows fetched before it must be fetched again.
 */
#include "colonisation/bau_projekte.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_kolonisierung.h"
#include "journal/kolonisation_zustand.h"

#include <algorithm>

namespace bzf = Basiczusatzfunktionen;

namespace Kolonisation {

QString projekt_text(const ed_aktive_kolonisierungen& p)
{
    return p.e_system_name + QStringLiteral(", ") + p.e_station_name + QStringLiteral(", ") + p.e_aufbau;
}

QList<projekt_zeile> projekt_zeilen(const QString& cmdr_fid, bool nur_aktive)
{
    QList<projekt_zeile> zeilen;
    const bool alle = bzf::gleich(cmdr_fid, u"Alle Cmdrs");
    for (qsizetype i = 0; i < cl_aktive_kolonisationen.size(); ++i) {
        const auto& p = cl_aktive_kolonisationen.at(i);
        // Empty slots are skipped without renumbering, so `i` stays the index that
        // `projekt_entfernen` expects.
        if (!p || (!alle && !bzf::gleich(p->e_fid, cmdr_fid)))
            continue;
        const bool fertig = p->e_waren.isEmpty();
        if (nur_aktive && fertig)
            continue;
        zeilen.append({qint64(i), projekt_text(*p), fertig});
    }
    if (nur_aktive) {
        // Indexes differ, so their digits as text never compare equal: a strict order.
        std::sort(zeilen.begin(), zeilen.end(),
                  [](const projekt_zeile& a, const projekt_zeile& b) { return QString::number(a.index) < QString::number(b.index); });
    }
    return zeilen;
}

bool projekt_entfernen(qint64 index)
{
    if (index < 0 || index >= cl_aktive_kolonisationen.size())
        return false;
    cl_aktive_kolonisationen.removeAt(index);
    return true;
}

qint64 mengen_tasten_schritt(int taste, Qt::KeyboardModifiers umschalter, qint64 zeile, qint64 letzte_zeile, bool& verbraucht)
{
    const bool umschalt = umschalter.testFlag(Qt::ShiftModifier);
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const bool tab = taste == Qt::Key_Tab || taste == Qt::Key_Backtab;
    qint64 schritt = 0;
    if ((eingabe || (tab && !umschalt && taste != Qt::Key_Backtab) || taste == Qt::Key_Down) && zeile < letzte_zeile)
        schritt = 1;
    // Shift+Return has also met the condition above, so this test must come second: in row 3 of 5
    // the step changes from 1 to -1 and row 2 is returned.
    if ((taste == Qt::Key_Up || (tab && (umschalt || taste == Qt::Key_Backtab)) || (eingabe && umschalt)) && zeile > 0)
        schritt = -1;
    if (schritt != 0) {
        verbraucht = true;
        return zeile + schritt;
    }
    verbraucht = !(taste >= Qt::Key_0 && taste <= Qt::Key_9);
    return -1;
}

}
