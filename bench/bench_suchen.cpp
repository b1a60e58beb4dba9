// The look-ups a read-in of years of journals makes: star systems by address and by name while
// new ones are registered at the front and the back of the register, and finished missions by
// id while new ones are appended. Each look-up first misses (a new system, a new mission) and is
// then repeated for every known entry. Then a commander's unsold cartographic data: every jump
// into a new system looks its item up by name (a miss), adds it at the group's end and gives it
// its address; a scan there looks it up by address. Prints the time of each part.
//
//   bench_suchen [anzahl]
//   anzahl: systems and missions each; default 40000

#include "bench_daten.h"
#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "core/system_suche.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "journal/ucc_suche.h"
#include "journal/event_auswertung.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString system_name(qint64 i) { return QStringLiteral("Bench Sector XY-%1 a%2").arg(i).arg(i % 97); }
qint64 system_adresse(qint64 i) { return 1000003LL * (i + 1); }

}

int main(int argc, char** argv)
{
    const qint64 anzahl = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40000;
    bench_kopf("Nachschlagen von Systemen, beendeten Missionen und Kartografiedaten, während neue eingetragen "
               "werden, mit je 40.000 Einträgen ohne Angabe; weniger ms ist besser",
               "348 ms gesamt (Systeme 111 + 82 ms, Missionen 8 + 1 ms, Kartografie 146 ms)");
    Grund_funktionen::alle_module_zuruecksetzen();
    Grund_funktionen::alle_anbindungen_einrichten();
    qint64 pruefsumme = 0;
    QElapsedTimer uhr;

    // The records are made before the clock runs: a mission record alone costs more to build
    // than every look-up of it.
    QList<std::shared_ptr<ed_systeme>> systeme;
    QList<std::shared_ptr<ed_mission>> missionen;
    for (qint64 i = 0; i < anzahl; ++i) {
        auto s = std::make_shared<ed_systeme>();
        s->m_system_id = system_adresse(i);
        s->e_name = system_name(i);
        systeme.append(s);
        auto m = std::make_shared<ed_mission>();
        m->id = 900000000 + i;
        missionen.append(m);
    }

    // Registering: a look-up that misses, then the insert (systems with a faction at the front).
    uhr.start();
    for (qint64 i = 0; i < anzahl; ++i) {
        pruefsumme += Suchen::Suche_System(system_name(i), system_adresse(i));
        Event_auswertung::system_einfuegen(i % 2 ? 0 : Grund_funktionen::Systeme.size(), systeme.at(i));
    }
    const qint64 systeme_eintragen_ns = uhr.nsecsElapsed();

    uhr.start();
    for (qint64 i = 0; i < anzahl; ++i) {
        pruefsumme += Suchen::Suche_System(QString(), system_adresse(i));
        pruefsumme += Suchen::Suche_System(system_name(i).toUpper(), -1);
    }
    const qint64 systeme_suchen_ns = uhr.nsecsElapsed();

    uhr.start();
    for (qint64 i = 0; i < anzahl; ++i) {
        pruefsumme += Suchen::Index_zu_erledigter_mission_suchen(900000000 + i);
        Event_auswertung::c_beendete_missionen.append(missionen.at(i));
    }
    const qint64 missionen_eintragen_ns = uhr.nsecsElapsed();

    uhr.start();
    for (qint64 i = 0; i < anzahl; ++i)
        pruefsumme += Suchen::Index_zu_erledigter_mission_suchen(900000000 + i);
    const qint64 missionen_suchen_ns = uhr.nsecsElapsed();

    Event_auswertung::cl_cmdrs.append(std::make_shared<ed_cmdr>());
    Event_auswertung::w_aktueller_cmdr_index = 0;
    qint64 gruppen_index = -1;
    uhr.start();
    for (qint64 i = 0; i < anzahl; ++i) {
        const qint64 k = Suchen::suche_sternsystem_in_ucc_daten(system_name(i), 0, -1, gruppen_index, true, 0);
        const auto gruppe = Event_auswertung::cl_cmdrs.at(0)->cl_items_kgb_etc.at(gruppen_index);
        gruppe->cl_items.at(k)->cl_system->m_system_id = system_adresse(i);
        pruefsumme += k + Event_auswertung::ucc_systeme.suche_adresse(gruppe, system_adresse(i));
    }
    const qint64 kartografie_ns = uhr.nsecsElapsed();

    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    std::printf("Systeme:   %lld eingetragen in %.1f ms, je zweimal gesucht in %.1f ms\n",
                static_cast<long long>(anzahl), ms(systeme_eintragen_ns), ms(systeme_suchen_ns));
    std::printf("Missionen: %lld beendet in %.1f ms, je gesucht in %.1f ms\n", static_cast<long long>(anzahl),
                ms(missionen_eintragen_ns), ms(missionen_suchen_ns));
    std::printf("Kartografie: %lld neue Systeme angelegt und je gesucht in %.1f ms\n",
                static_cast<long long>(anzahl), ms(kartografie_ns));
    std::printf("Gesamt:    %.1f ms\n", ms(systeme_eintragen_ns + systeme_suchen_ns + missionen_eintragen_ns
                                            + missionen_suchen_ns + kartografie_ns));
    std::printf("Prüfsumme: %lld\n", static_cast<long long>(pruefsumme));
    return 0;
}
