/*
 * Swaps whole sets of module values between commanders: the live set is copied into a struct and
 * parked in a hash under its owner's name, then the other commander's set is moved into the module
 * values. The field lists in the header generate the copying code, so a value added there is
 * captured and restored here too. `e_inhaber` names the owner of the live set.
 */
#include "journal/zwischenstand.h"

#include "core/ed_cmdr.h"
#include "journal/seitenfenster.h"
#include "journal/zwischenstand_zustand.h"
#include "store/routen_zustand.h"

#include <utility>

namespace Zwischenstand {

void setze_zustand_zurueck() { KORVANE_ZWISCHENSTAND_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

}

namespace {

namespace zs = Zwischenstand;

zwischenstand festhalten()
{
    zwischenstand s;
#define KORVANE_ZWISCHENSTAND_LESEN(typ, modul, name, vorgabe) s.name = modul::name;
    KORVANE_ZWISCHENSTAND_WERTE(KORVANE_ZWISCHENSTAND_LESEN)
#undef KORVANE_ZWISCHENSTAND_LESEN
    return s;
}

void einsetzen(zwischenstand s)
{
#define KORVANE_ZWISCHENSTAND_SETZEN(typ, modul, name, vorgabe) modul::name = std::move(s.name);
    KORVANE_ZWISCHENSTAND_WERTE(KORVANE_ZWISCHENSTAND_SETZEN)
#undef KORVANE_ZWISCHENSTAND_SETZEN
}

void kampfzone_leeren(zwischenstand& s)
{
    // A default-built struct carries the start values through its member initialisers.
    const zwischenstand leer;
#define KORVANE_ZWISCHENSTAND_LEEREN(typ, modul, name, vorgabe) s.name = leer.name;
    KORVANE_ZWISCHENSTAND_KAMPFZONE(KORVANE_ZWISCHENSTAND_LEEREN)
#undef KORVANE_ZWISCHENSTAND_LEEREN
}

}

namespace Event_auswertung {

namespace {

// The key of commander `index`; empty for nobody.
QString schluessel(qint64 index)
{
    const auto cmdr = cl_cmdrs.value(index);
    return cmdr ? cmdr->name.trimmed().toCaseFolded() : QString();
}

}

void zwischenstand_fuer_cmdr(qint64 index)
{
    const QString neu = schluessel(index);
    if (neu.isEmpty() || neu == zs::e_inhaber)
        return;
    const QString markt_vorher = e_aktueller_market;
    if (!zs::e_inhaber.isEmpty()) {
        // Parking comes first, because `einsetzen` overwrites the module values.
        zs::c_beiseite.insert(zs::e_inhaber, festhalten());
        // A commander met for the first time begins with the start values.
        einsetzen(zs::c_beiseite.take(neu));
    } else if (zs::c_beiseite.contains(neu)) {
        einsetzen(zs::c_beiseite.take(neu));
    }
    zs::e_inhaber = neu;
    // The colonisation window marks the goods of the market of the commander now read.
    if (e_aktueller_market != markt_vorher)
        Seitenfenster::kolonisation_market_kennzeichnen();
}

zwischenstand* beiseite_gelegter_zwischenstand(qint64 index)
{
    const QString fuer = schluessel(index);
    if (fuer.isEmpty() || fuer == zs::e_inhaber)
        return nullptr;
    const auto it = zs::c_beiseite.find(fuer);
    // Points into the hash itself: use it before the next commander switch, which inserts and
    // removes entries.
    return it == zs::c_beiseite.end() ? nullptr : &*it;
}

void kampfzonen_zuruecksetzen()
{
    // Clearing works on struct members, so the live values make a round trip; those outside the
    // combat zone return unchanged.
    zwischenstand jetzt = festhalten();
    kampfzone_leeren(jetzt);
    einsetzen(std::move(jetzt));
    for (auto& s : zs::c_beiseite)
        kampfzone_leeren(s);
}

}
