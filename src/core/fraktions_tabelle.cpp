/*
 * Translates between faction names and internal numbers over two parallel lists, where the same
 * index means the same faction. The look-up by name also registers unknown names, so it changes
 * the shared table; the look-up by number only reads.
 */
#include "core/fraktions_tabelle.h"

#include "core/zentrale_variablen_festlegungen.h"

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The two lists are read only as far as both go.
qsizetype tabellen_laenge()
{
    return qMin(zvf::e_alle_fraktionen.size(), zvf::w_alle_fraktionen_interne_nr.size());
}

}

namespace Suchen {

QString fraktions_name_einheitlich(const QString& fraktion)
{
    struct eigene_fraktion {
        QStringView schluessel;
        QStringView name;
    };
    static constexpr eigene_fraktion k_eigene[] = {{u"PilotsFederation", u"Pilots' Federation"}};
    QStringView kern = QStringView(fraktion).trimmed();
    // 9 is the length of "$faction_", and 10 adds the semicolon: of the 26 characters in
    // "$faction_PilotsFederation;" the middle 16 remain.
    if (kern.startsWith(u"$faction_", Qt::CaseInsensitive) && kern.endsWith(u';'))
        kern = kern.mid(9, kern.size() - 10);
    for (const eigene_fraktion& f : k_eigene) {
        if (kern.compare(f.schluessel, Qt::CaseInsensitive) == 0)
            return f.name.toString();
    }
    return fraktion;
}

qint64 Fraktions_nr_ermitteln(const QString& gelesen)
{
    const QString fraktion = fraktions_name_einheitlich(gelesen);
    if (fraktion.trimmed().isEmpty())
        return -1;
    const qsizetype treffer = zvf::e_alle_fraktionen.suche(fraktion, tabellen_laenge());
    if (treffer >= 0)
        return zvf::w_alle_fraktionen_interne_nr.at(treffer);
    // Both lists grow together and the counter moves on, so the next look-up of this name finds
    // this number.
    const qint64 nr = zvf::w_next_frn_index;
    zvf::w_alle_fraktionen_interne_nr.append(nr);
    zvf::e_alle_fraktionen.append(fraktion);
    zvf::w_next_frn_index = nr + 1;
    return nr;
}

QString fraktion_aus_nr_ermitteln(qint64 nr)
{
    const qsizetype n = tabellen_laenge();
    // Numbers handed out in sequence from 1 sit at index `nr - 1`, so 5 is tried at index 4 first.
    // This is only a guess: the stored number must match, otherwise the scan below decides and
    // returns the first entry with `nr`.
    const qint64 p = qMax<qint64>(nr - 1, 0);
    if (p < n && zvf::w_alle_fraktionen_interne_nr.at(p) == nr && !zvf::e_alle_fraktionen.at(p).isEmpty())
        return zvf::e_alle_fraktionen.at(p);
    for (qsizetype i = 0; i < n; ++i) {
        if (zvf::w_alle_fraktionen_interne_nr.at(i) == nr)
            return zvf::e_alle_fraktionen.at(i);
    }
    return {};
}

}
