/*
 * Works out from one commander's stored data which categories the pop-up offers and what the
 * labels show. One constant table fixes order, code, caption and condition; belegen walks it once
 * for the commander found by account id, alle_kategorien walks it without looking at the
 * conditions. No state is kept between calls, and the result is returned by value for the caller
 * to apply.
 */
#include "programm/cmdr_daten_auswahl.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/textdaten.h"
#include "journal/cmdr_kontext.h"

#include <array>

namespace cmdr_daten_auswahl {

namespace bzf = Basiczusatzfunktionen;

namespace {

// The categories in the pop-up's order; all but those offered `immer` only when the commander
// holds such data.
enum class bedingung { immer, gutschein, fc, powerplay };

// One row of the table. vorgabe is needed even where text_index names a text, because it is passed
// along to wtxt_oder.
struct platz {
    const char16_t* code;
    qint64 text_index; // -1: the fixed text below
    const char16_t* vorgabe;
    bedingung wann;
};

// clang-format off
constexpr platz k_plaetze[] = {
    {u"KAW", Textdaten::k_wtxt_Keine_Auswahl, u"Keine Auswahl", bedingung::immer},
    {u"KGB", Textdaten::k_wtxt_Kopfgeldbescheinigungen, u"Kopfgeldbescheinigungen", bedingung::gutschein},
    {u"CBD", Textdaten::k_wtxt_Kampfbelohnungen, u"Kampfbelohnungen", bedingung::gutschein},
    {u"UCC", Textdaten::k_wtxt_Sternsystem_Daten, u"Sternsystem Daten", bedingung::gutschein},
    {u"BIO", Textdaten::k_wtxt_Biologische_Daten, u"Biologische Daten", bedingung::gutschein},
    {u"CDX", Textdaten::k_wtxt_Codex_Daten, u"Codex Daten", bedingung::gutschein},
    {u"MAT", Textdaten::k_wtxt_Materialien, u"Materialien", bedingung::immer},
    {u"STA", Textdaten::k_wtxt_Statistik, u"Statistik", bedingung::immer},
    {u"FCD", Textdaten::k_wtxt_flottentraegerdaten, u"Flottenträgerdaten", bedingung::fc},
    {u"FCL", Textdaten::k_wtxt_fc_ladung_bearbeiten, u"FC-Ladung bearbeiten", bedingung::fc},
    {u"ING", Textdaten::k_wtxt_Ingenieursfortschritt, u"Ingenieursfortschritt", bedingung::immer},
    {u"RNG", Textdaten::k_wtxt_Raenge, u"Ränge", bedingung::immer},
    {u"REP", Textdaten::k_wtxt_Reputation, u"Reputation", bedingung::immer},
    {u"FOR", Textdaten::k_wtxt_Fortschritt, u"Fortschritt", bedingung::immer},
    {u"SLG", Textdaten::k_wtxt_Schifflager, u"Schifflager", bedingung::immer},
    {u"RSK", Textdaten::k_wtxt_Rucksack, u"Rucksack", bedingung::immer},
    {u"CPP", -1, u"Powerplay", bedingung::powerplay},
};
// clang-format on

bool hat_gutscheine(const ed_cmdr& cmdr, QStringView typ)
{
    // A group with a total of zero does not count, so a category is no longer offered once all its
    // groups are down to zero. Null entries are skipped.
    for (const auto& g : cmdr.cl_items_kgb_etc) {
        if (g && g->m_ges_summe != 0 && bzf::gleich(g->e_typ, typ))
            return true;
    }
    return false;
}

QString oder_na(const QString& text) { return text.isEmpty() ? QStringLiteral("n. a.") : text; }

}

QList<kategorie> alle_kategorien()
{
    QList<kategorie> liste;
    for (const platz& p : k_plaetze)
        liste.append({QString::fromUtf16(p.code), p.text_index < 0 ? QString::fromUtf16(p.vorgabe)
                                                                    : Textdaten::wtxt_oder(p.text_index, QString::fromUtf16(p.vorgabe))});
    return liste;
}

ergebnis belegen(const QString& fid, const QString& vorher)
{
    ergebnis e;
    std::shared_ptr<ed_cmdr> cmdr;
    if (!fid.isEmpty()) {
        // A negative index means the id is unknown and must not reach the list; from here on a
        // null cmdr stands for not found.
        const qint64 index = Suchen::checke_cmdr(fid, QString());
        cmdr = index < 0 ? nullptr : Event_auswertung::cl_cmdrs.value(index);
        if (!cmdr) {
            // None of the previous commander's texts may stay beside another commander's data.
            e.labels = ergebnis::beschriftung::leeren;
        } else {
            e.labels = ergebnis::beschriftung::setzen;
            e.cmdr_pos = cmdr->e_position;
            e.fc_pos = oder_na(cmdr->e_fc_pos);
            e.squadron = oder_na(cmdr->e_squadron);
            // e_powerplay holds event text, not just the name, so the Power field is extracted
            // from it.
            e.power = cmdr->e_powerplay.isEmpty()
                          ? QStringLiteral("n. a.")
                          : Grund_funktionen::extrahiere_typ_aus_event(u"Power", cmdr->e_powerplay);
        }
    }
    for (const platz& p : k_plaetze) {
        // Without a commander only this test decides, which leaves the nine rows marked immer.
        bool da = p.wann == bedingung::immer;
        if (cmdr) {
            if (p.wann == bedingung::gutschein)
                da = hat_gutscheine(*cmdr, p.code);
            else if (p.wann == bedingung::fc)
                da = !cmdr->e_fc_status.isEmpty();
            else if (p.wann == bedingung::powerplay)
                da = !cmdr->e_powerplay.isEmpty();
        }
        if (!da)
            continue;
        const QString vorgabe = QString::fromUtf16(p.vorgabe);
        const QString text = p.text_index < 0 ? vorgabe : Textdaten::wtxt_oder(p.text_index, vorgabe);
        // The size is read before the append, so it is the index of the row about to be added.
        // With vorher MAT and only KGB vouchers held, KAW is row 0, KGB 1 and MAT 2, so gewaehlt
        // becomes 2. A code no longer offered leaves 0, the KAW row.
        if (!vorher.isEmpty() && bzf::gleich(vorher, p.code))
            e.gewaehlt = int(e.kategorien.size());
        e.kategorien.append({QString::fromUtf16(p.code), text});
    }
    return e;
}

}
