#include "core/ereignis_zeit.h"

#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"

namespace {

// A timestamp as the game writes it, "yyyy-mm-ddThh:mm:ssZ": ASCII digits where the pattern
// has "0", the other characters as they stand.
bool hat_spiel_form(QStringView text)
{
    constexpr QStringView k_muster = u"0000-00-00T00:00:00Z";
    if (text.size() != k_muster.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (k_muster[i] == u'0' ? (c < u'0' || c > u'9') : c != k_muster[i].unicode())
            return false;
    }
    return true;
}

}

QString ereignis_zeitstempel(const ereignis& e)
{
    // The same text the dispatcher keeps for the line it evaluates: the value of the first
    // "timestamp:" up to the next ",", cut short by a second "timestamp:", without line ends,
    // trimmed. A line of the game's own layout has it right behind its opening, in a form that
    // needs no cleaning: it is taken from there without a search through the line.
    constexpr QStringView k_anfang = u"{ timestamp:";
    constexpr qsizetype k_laenge = 20;
    const QStringView zeile = e.zeile;
    if (zeile.size() > k_anfang.size() + k_laenge && zeile.startsWith(k_anfang)
        && zeile[k_anfang.size() + k_laenge] == u',') {
        const QStringView wert = zeile.sliced(k_anfang.size(), k_laenge);
        if (hat_spiel_form(wert))
            return wert.toString();
    }
    return Grund_funktionen::wert_bis_getrimmt(zeile, u"timestamp:", u",");
}

o_datum_ptr ereignis_zeit_objekt(const ereignis& e)
{
    return Grund_funktionen::erstelle_zeit_objekt(ereignis_zeitstempel(e));
}
