#include "core/verkaufs_multiplikatoren.h"

#include "core/basiczusatzfunktionen.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QStringList>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::mynthfield;

namespace {

// The time field of a stored multiplier entry (its leading number).
qint64 mtpl_zeit(const QString& eintrag)
{
    return Basiczusatzfunktionen::ganzzahl_aus(Basiczusatzfunktionen::myval(mynthfield(eintrag, u";", 1)), 0);
}

}

namespace Suchen {

double suche_vergangene_verk_multipl(qint64 zeit, qint64 id)
{
    for (const QString& e : zvf::e_verk_multipl) {
        const qint64 t = mtpl_zeit(e);
        if (t == zeit) {
            // Ids are whole numbers of up to 19 digits, beyond what a double holds exactly.
            if (Basiczusatzfunktionen::mystringtoint64(mynthfield(e, u";", 2).trimmed()) == id)
                return Basiczusatzfunktionen::myval(mynthfield(e, u";", 3));
        } else if (t > zeit) {
            return 1;
        }
    }
    return 1;
}

}

namespace Grund_funktionen {

void verkauf_mtpl_indexe_erstellen(const QString& nutzlast)
{
    QStringList eintraege = nutzlast.split(QLatin1Char('\t'));
    std::sort(eintraege.begin(), eintraege.end());
    qsizetype alt = 0;
    while (alt < eintraege.size() && mtpl_zeit(eintraege.at(alt)) < zvf::w_datumzeit_vor_sieben_tagen)
        ++alt;
    eintraege.remove(0, alt);
    zvf::e_verk_multipl = eintraege;
}

void verkauf_mtpl_eintragen(qint64 zeit, qint64 id, double multiplikator)
{
    const QString eintrag = Basiczusatzfunktionen::myint64tostring(zeit) + QLatin1Char(';')
        + Basiczusatzfunktionen::myint64tostring(id) + QLatin1Char(';') + Basiczusatzfunktionen::mystr(multiplikator);
    // After every entry of the same or an earlier time, so an earlier entry for the same sale
    // still wins, as it did when entries were only appended.
    auto& liste = zvf::e_verk_multipl;
    const auto stelle = std::find_if(liste.begin(), liste.end(), [&](const QString& e) { return mtpl_zeit(e) > zeit; });
    liste.insert(stelle, eintrag);
}

}
