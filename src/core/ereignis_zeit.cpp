#include "core/ereignis_zeit.h"

#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"

QString ereignis_zeitstempel(const ereignis& e)
{
    // The same text the dispatcher keeps for the line it evaluates: the value of the first
    // "timestamp:" up to the next ",".
    return Grund_funktionen::wert_bis_getrimmt(e.zeile, u"timestamp:", u",");
}

o_datum_ptr ereignis_zeit_objekt(const ereignis& e)
{
    return Grund_funktionen::erstelle_zeit_objekt(ereignis_zeitstempel(e));
}
