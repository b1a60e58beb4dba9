/*
 * Applies signed cargo changes to a commander's stored ship and carrier lists, keeps the totals
 * and space counters in step, and reads a commodity's stock or demand from the current market
 * text. A booking fetches the commander through cmdr_bei, finds the entry by its normalised name,
 * rewrites or drops it, and then passes the new counters through nicht_unter_null, for the carrier
 * by way of carrier_nicht_unter_null. These two stop a negative figure at 0 and share the module
 * state that remembers which figures were already reported for a journal line.
 */
#include "trade/ladung.h"

#include "trade/handel_intern.h"
#include "trade/handel_zustand.h"

#include "core/basiczusatzfunktionen.h"
#include "core/cl_datei.h"
#include "core/ereignis.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/protokoll.h"
#include "journal/cmdr_kontext.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace bzf = Basiczusatzfunktionen;
namespace ea = Event_auswertung;

namespace Handel {

// The list macro that declares the module's values is expanded here with the resetting macro, so a
// value added to that list is reset without a change here.
void setze_zustand_zurueck()
{
    KORVANE_HANDEL_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN)
}

std::shared_ptr<ed_cmdr> cmdr_bei(qint64 index)
{
    // An index of -1 gets no commander here; a caller that takes -1 for the current one must
    // resolve it first, as suche_ware_in_fc does.
    if (index < 0 || index >= ea::cl_cmdrs.size())
        return nullptr;
    return ea::cl_cmdrs.at(index);
}

qint64 nicht_unter_null(qint64 wert, const QString& was, const ereignis* e)
{
    if (wert >= 0)
        return wert;
    // Told when the line is first read: read again (a rebuild, the week's recompute, a start over
    // the stored progress, a later run) it tells nothing new.
    if (e && !e->erstmals)
        return 0;
    // The place as the dispatcher's own reports give it, so the line can be looked up.
    const QString ort = e ? Protokoll::ort_text(e->datei, e->zeilen_index, e->zeile)
                          : Protokoll::ort_text(ea::cl_aktueller_dateifile ? ea::cl_aktueller_dateifile->e_datei_name
                                                                           : QString(),
                                                ea::w_aktuelle_zeile, ea::aktuelles_event());
    // A new place empties the set, so the figures of one line at a time are remembered, and the
    // same figure can be reported again for the next line.
    if (ort != e_unter_null_ort) {
        e_unter_null_ort = ort;
        w_unter_null_gemeldet.clear();
    }
    if (!w_unter_null_gemeldet.contains(was)) {
        w_unter_null_gemeldet.insert(was);
        Grund_funktionen::melde_fehler(
            korvane_journal(), QStringLiteral("Ladungsbuchung"),
            QStringLiteral("%1 wäre unter 0 gefallen (%2) und steht jetzt auf 0; die gespeicherte Ladung "
                           "stimmt nicht mehr mit dem Spiel überein")
                .arg(was)
                .arg(wert),
            ort);
        if (e)
            ea::c_gelesene_zeilen.gemeldet(e->datei, e->zeilen_index);
    }
    return 0;
}

qint64 carrier_nicht_unter_null(const ed_cmdr& c, qint64 wert, const QString& was, const ereignis* e)
{
    // Clamped here and not by nicht_unter_null, so neither the log nor the remembered place and
    // figures are touched.
    if (c.e_fc_status.isEmpty())
        return std::max<qint64>(wert, 0);
    return nicht_unter_null(wert, was, e);
}

QString name_teil(QStringView eintrag)
{
    // The cut is at the first colon: "gold:12" gives "gold", and ":5" gives an empty name.
    const qsizetype p = eintrag.indexOf(u':');
    return (p < 0 ? eintrag : eintrag.left(p)).trimmed().toString();
}

QString zahl_teil(QStringView eintrag)
{
    return bzf::mynthfield(eintrag, u":", 2).trimmed();
}

}

namespace Grund_funktionen {

void datiere_schiffladung_auf(qint64 cmdr_index, const QString& name, qint64 aenderung, const ereignis* e)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    if (!cmdr)
        return;
    const QString ware = normalisierter_warenname(name);
    QStringList liste;
    if (!cmdr->e_ship_cargo.isEmpty())
        liste = cmdr->e_ship_cargo.split(u'\t');
    // The total is carried on from entry 0, not summed up from the commodities; without a snapshot
    // it starts at 0.
    const qint64 gesamt = liste.isEmpty() ? 0 : bzf::journal_ganzzahl(Handel::zahl_teil(liste.at(0)), 0);
    bool gefunden = false;
    // Entry 0 is the total; the commodities follow it.
    for (qsizetype i = liste.size() - 1; i >= 1; --i) {
        if (!bzf::gleich(Handel::name_teil(liste.at(i)), ware))
            continue;
        gefunden = true;
        // A count of 3 changed by -3 or -5 drops the entry. The loop runs from the end so that a
        // removal does not shift the indices still to be visited.
        const qint64 neu = bzf::summe_begrenzt(bzf::mystringtoint64(Handel::zahl_teil(liste.at(i))), aenderung);
        if (neu > 0)
            liste[i] = ware + u':' + bzf::myint64tostring(neu);
        else
            liste.removeAt(i);
    }
    if (!gefunden && aenderung >= 1) {
        liste.append(ware + u':' + bzf::myint64tostring(aenderung));
        // The first commodity has no total ahead of it, so an empty string makes room for entry 0,
        // which is written below. An empty snapshot and a change of 4 give "Gesamt:4", a TAB and
        // the name with ":4".
        if (liste.size() == 1)
            liste.prepend(QString());
    }
    // With no commodity left the snapshot becomes empty instead of keeping a total, and no total
    // below 0 is reported.
    if (liste.size() < 2) {
        cmdr->e_ship_cargo.clear();
        return;
    }
    liste[0] = QStringLiteral("Gesamt:")
        + bzf::myint64tostring(Handel::nicht_unter_null(bzf::summe_begrenzt(gesamt, aenderung), QStringLiteral("Die Gesamtladung des Schiffs"), e));
    cmdr->e_ship_cargo = liste.join(u'\t');
}

void datiere_fc_ladung_auf(qint64 cmdr_index, const QString& name, qint64 aenderung, bool aus_kaufauftrag,
                           const ereignis* e)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    if (!cmdr || !cmdr->cl_fc_daten)
        return;
    ed_carrier& fc = *cmdr->cl_fc_daten;
    const QString ware = normalisierter_warenname(name);
    // The carrier id of -1 makes the search go by cmdr_index, which cmdr_bei has accepted above,
    // so k is an index into the list of this same fc.
    const qint64 k = Suchen::suche_ware_in_fc(ware, cmdr_index, -1);
    if (k < 0) {
        if (aenderung >= 1)
            fc.e_cargo.append(ware + u':' + bzf::myint64tostring(aenderung));
    } else {
        const qint64 neu = bzf::summe_begrenzt(bzf::journal_ganzzahl(Handel::zahl_teil(fc.e_cargo.at(k)), 0), aenderung);
        if (neu > 0)
            fc.e_cargo[k] = ware + u':' + bzf::myint64tostring(neu);
        else
            fc.e_cargo.removeAt(k);
    }
    // A change of 10 takes a cargo space of 100 to 110 and, without aus_kaufauftrag, a free space
    // of 50 to 40.
    fc.w_cargo_space = Handel::carrier_nicht_unter_null(*cmdr, bzf::summe_begrenzt(fc.w_cargo_space, aenderung),
                                                        QStringLiteral("Die Ladung des Carriers"), e);
    // The reserved space shrinks by the size of the change whatever its sign: from 30, both 10 and
    // -10 lead to 20. The free space stays as it is in this case.
    if (aus_kaufauftrag)
        fc.w_reserved_space = Handel::carrier_nicht_unter_null(
            *cmdr, bzf::differenz_begrenzt(fc.w_reserved_space, aenderung < 0 ? bzf::differenz_begrenzt(0, aenderung) : aenderung),
            QStringLiteral("Der reservierte Platz des Carriers"), e);
    else
        fc.w_free_space = Handel::carrier_nicht_unter_null(*cmdr, bzf::differenz_begrenzt(fc.w_free_space, aenderung),
                                                           QStringLiteral("Der freie Platz des Carriers"), e);
}

qint64 extrahiere_ware_aus_market(const QString& schluessel)
{
    if (ea::e_aktueller_market.isEmpty() || schluessel.isEmpty())
        return 0;
    const QString rest = bzf::mynthfield(ea::e_aktueller_market, schluessel, 2);
    if (rest.isEmpty())
        return 0;
    // Read digit by digit: a figure near the 64-bit limit keeps its last digits, one beyond it
    // stays at the limit.
    const auto zahl = [&](QStringView schluessel_zahl) {
        return bzf::dezimal_ganzzahl(bzf::mynthfield(bzf::mynthfield(rest, schluessel_zahl, 2), u",", 1));
    };
    const qint64 bestand = zahl(u"Stock:");
    // The sign tells the two apart: a stock of 0 with a demand of 250 gives -250, while a stock of
    // 80 gives 80 and the demand is not looked at.
    return bestand != 0 ? bestand : bzf::differenz_begrenzt(0, zahl(u"Demand:"));
}

}

namespace Suchen {

qint64 suche_ware_in_fc(const QString& name, qint64 cmdr_index, qint64 carrier_id)
{
    qint64 index = cmdr_index;
    // A carrier id above 0 overrides cmdr_index. If the owner's index is not a valid one, cmdr_bei
    // gives none and the result is -1.
    if (carrier_id > 0)
        index = suche_fc_cmdr_index(QString(), carrier_id);
    else if (cmdr_index == -1)
        index = ea::w_aktueller_cmdr_index;
    const auto cmdr = Handel::cmdr_bei(index);
    if (!cmdr || !cmdr->cl_fc_daten)
        return -1;
    const QString ware = Handel::name_teil(name);
    const QStringList& liste = cmdr->cl_fc_daten->e_cargo;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (bzf::gleich(Handel::name_teil(liste.at(i)), ware))
            return i;
    }
    return -1;
}

}
