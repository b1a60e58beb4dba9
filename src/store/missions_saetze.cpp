// The mission record "MSN:": sub-fields of a three-letter tag, ":" and the value, joined by TAB.
// An active mission carries its acceptance and expiry times and what it announced; a finished
// one its hand-in time and its effects on the factions besides. Every field with a value is
// written; older records without some of them read those as 0.

#include "store/cmdr_saetze.h"

#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/fraktions_tabelle.h"
#include "store/satz_felder.h"

namespace ea = Event_auswertung;

namespace Datei_ein_und_ausgabe {

namespace {

// Turns a list index into a plain pointer. An index outside the list gives nullptr, and so does an
// empty slot inside it, so callers test the result once. The list keeps ownership: the pointer is
// good only while that commander stays in cl_cmdrs.
const ed_cmdr* cmdr_an(qint64 index)
{
    if (index < 0 || index >= ea::cl_cmdrs.size())
        return nullptr;
    return ea::cl_cmdrs.at(index).get();
}

// The lookup yields a list index, not a commander; cmdr_an checks its range before it is used.
const ed_cmdr* cmdr_aus_id(qint64 id)
{
    return cmdr_an(befehlshaber_nach_nummer(id));
}

// A blank name is not looked up at all, so a record without a commander name finds nobody.
const ed_cmdr* cmdr_aus_name(const QString& name)
{
    return name.trimmed().isEmpty() ? nullptr : cmdr_an(befehlshaber_nach_name(name));
}

}

// Collects the fields in one list and joins them at the end, so the order of the statements is the
// order in the record. What is left out here comes back as the initial value of the ed_mission
// member, which is why a changed default there would change the meaning of stored records.
QString wandele_mission_in_text(const ed_mission& m, bool mit_journal_zeilen, bool mit_praefix)
{
    QStringList f;
    const auto zahl = [&](const char* tag, qint64 wert) {
        f << QLatin1String(tag) + QLatin1Char(':') + QString::number(wert);
    };
    const auto text = [&](const char* tag, const QString& wert) {
        f << QLatin1String(tag) + QLatin1Char(':') + feld_text(wert);
    };
    // The hand-in time alone decides between active and finished. An active mission gets its
    // times, "INF" and "REP" even when they are 0; a finished one only when they differ from 0.
    const bool beendet = m.m_abgabe_zeit > 0;
    // A finished mission keeps its acceptance and expiry times and what it announced: restored
    // at start it must book as the same mission read from the journal.
    if (beendet)
        zahl("MAZ", m.m_abgabe_zeit);
    if (!beendet || m.m_start_time != 0)
        zahl("MSZ", m.m_start_time);
    if (!beendet || m.m_ablauf_datum != 0)
        zahl("MEZ", m.m_ablauf_datum);
    // The number is preferred to the name, because the reader can fetch the name again through the
    // number. The name itself is stored only for a mission without a number.
    if (m.w_interne_cmdr_id >= 0)
        zahl("CID", m.w_interne_cmdr_id);
    else
        text("CDR", m.e_cmdr);
    if (m.m_fid >= 0) {
        zahl("FID", m.m_fid);
    } else {
        // A mission that lacks its m_fid borrows it from its commander, found by number or,
        // without one, by name. If nobody is found, the record simply has no "FID".
        const ed_cmdr* c = m.w_interne_cmdr_id >= 0 ? cmdr_aus_id(m.w_interne_cmdr_id) : cmdr_aus_name(m.e_cmdr);
        if (c)
            zahl("FID", c->m_fid);
    }
    text("MNA", m.e_missions_name);
    text("NMT", m.e_mission_typ);
    zahl("MID", m.id);
    text("QFA", m.quell_fraktion);
    text("QSM", m.quell_system);
    zahl("QSN", m.quell_system_nr);
    text("QST", m.quell_station);
    // Each target field on its own: a target faction without a target system (an on-foot
    // massacre) is still the mission's target.
    const bool mit_ziel_system = !m.ziel_system.isEmpty();
    if (!m.ziel_fraction.isEmpty())
        text("ZFA", m.ziel_fraction);
    if (mit_ziel_system)
        text("ZSM", m.ziel_system);
    // With a target system its number is written even as 0, and "ZST:" goes out even with an empty
    // station. Without a system each of the two appears only if it holds something.
    if (mit_ziel_system || m.ziel_system_nr != 0)
        zahl("ZSN", m.ziel_system_nr);
    if (mit_ziel_system || !m.ziel_station.isEmpty())
        text("ZST", m.ziel_station);
    // A negative amount is a passenger count.
    if (m.w_zu_liefernde_menge != 0)
        zahl("ZLM", m.w_zu_liefernde_menge);
    // 20 to deliver and none delivered yet gives "ZLM:20" and "GLM:0"; when both are 0, neither is
    // written.
    if (m.w_zu_liefernde_menge != 0 || m.w_gelieferte_menge != 0)
        zahl("GLM", m.w_gelieferte_menge);
    if (!m.e_commody.isEmpty())
        text("WTP", m.e_commody);
    zahl("BEZ", m.m_bezahlung);
    if (!beendet || m.w_mission_inf != 0)
        zahl("INF", m.w_mission_inf);
    if (!beendet || m.w_mission_rep != 0)
        zahl("REP", m.w_mission_rep);
    zahl("TYP", m.missions_typ);
    if (m.m_bgs_verkauf_multiplikator != 1)
        f << QStringLiteral("VMP:") + dezimal_text(m.m_bgs_verkauf_multiplikator, 5, false);
    if (m.m_bracket_multiplikator != 1)
        f << QStringLiteral("BMP:") + dezimal_text(m.m_bracket_multiplikator, 5, false);
    if (m.flag_wing_mission)
        f << QStringLiteral("WIF:1");
    if (m.flag_abandoned)
        f << QStringLiteral("ABD:1");
    if (m.flag_spende)
        f << QStringLiteral("FSP:1");
    if (!m.flag_erfolgreich)
        f << QStringLiteral("MEF:0");
    // Of the station types only this one survives storing, as a flag. Any other type is not
    // written and is gone after reading.
    if (m.e_stations_typ.compare(QStringLiteral("FleetCarrier"), Qt::CaseInsensitive) == 0)
        f << QStringLiteral("FCR:1");
    if (m.flag_ziel_ohne_effekt)
        f << QStringLiteral("ZOE:1");
    // The effects belong to a finished mission, whatever its acceptance time.
    if (beendet || m.m_start_time <= m.m_abgabe_zeit) {
        // The effects are compared with 0 rather than tested for being positive, so a loss is kept
        // too: -2 gives "QIF:-2".
        if (m.w_quell_system_inf != 0)
            zahl("QIF", m.w_quell_system_inf);
        if (m.w_quell_system_rep != 0)
            zahl("QRP", m.w_quell_system_rep);
        if (m.w_ziel_system_inf != 0)
            zahl("ZIF", m.w_ziel_system_inf);
        if (m.w_ziel_system_rep != 0)
            zahl("ZRP", m.w_ziel_system_rep);
    }
    QString satz = f.join(QLatin1Char('\t'));
    if (mit_praefix)
        satz.prepend(QStringLiteral("MSN:"));
    // The journal lines are set off by a line break, not a TAB. wandele_text_in_mission splits at
    // TAB alone, so they have to be cut off before the record is read back, or they would end up
    // in the value of its last field.
    if (mit_journal_zeilen && m.missions_typ == missions_typ_code::mission)
        satz += QStringLiteral("\r\n") + m.e_accepted + QStringLiteral("\r\n") + m.e_completed;
    return satz;
}

namespace {

using art = feld_art;
// The sub-fields that only set their member; "CID", "FID", "QFA", "ZFA", "FCR" and "FSR" do more.
constexpr feld_regel<ed_mission> k_missions_felder[] = {
    {"MSZ", &ed_mission::m_start_time},
    {"MEZ", &ed_mission::m_ablauf_datum},
    {"MAZ", &ed_mission::m_abgabe_zeit},
    {"CDR", &ed_mission::e_cmdr},
    {"MNA", &ed_mission::e_missions_name},
    {"NMT", &ed_mission::e_mission_typ},
    {"QSM", &ed_mission::quell_system},
    {"QST", &ed_mission::quell_station},
    {"ZSM", &ed_mission::ziel_system},
    {"ZST", &ed_mission::ziel_station},
    {"WTP", &ed_mission::e_commody},
    {"QFN", &ed_mission::w_interne_quell_frkt_id},
    {"ZFN", &ed_mission::w_interne_ziel_frkt_id},
    {"MID", &ed_mission::id},
    {"QSN", &ed_mission::quell_system_nr},
    {"ZSN", &ed_mission::ziel_system_nr},
    {"ZLM", &ed_mission::w_zu_liefernde_menge},
    {"GLM", &ed_mission::w_gelieferte_menge},
    {"BEZ", &ed_mission::m_bezahlung},
    {"INF", &ed_mission::w_mission_inf},
    {"REP", &ed_mission::w_mission_rep},
    {"TYP", &ed_mission::missions_typ},
    {"QIF", &ed_mission::w_quell_system_inf},
    {"QRP", &ed_mission::w_quell_system_rep},
    {"ZIF", &ed_mission::w_ziel_system_inf},
    {"ZRP", &ed_mission::w_ziel_system_rep},
    {"VMP", &ed_mission::m_bgs_verkauf_multiplikator},
    {"BMP", &ed_mission::m_bracket_multiplikator},
    {"WIF", &ed_mission::flag_wing_mission, art::ja_bei_positiv},
    {"ABD", &ed_mission::flag_abandoned, art::ja_bei_positiv},
    {"FSP", &ed_mission::flag_spende, art::ja_bei_positiv},
    {"MEF", &ed_mission::flag_erfolgreich, art::ja_bei_positiv},
    {"ZOE", &ed_mission::flag_ziel_ohne_effekt, art::ja_bei_positiv},
};

}

// Expects the record without its "MSN:" prefix: with it, the first field would be taken for one
// with the tag "MSN" and its value lost. Unknown tags are skipped. The result is not null, even
// for an empty text.
std::shared_ptr<ed_mission> wandele_text_in_mission(const QString& text)
{
    auto m = std::make_shared<ed_mission>();
    for (const QString& teil : text.split(QLatin1Char('\t'))) {
        if (teil.size() < 3)
            continue;
        const QString tag = teil.left(3).toUpper();
        // Position 3 is the colon and is passed over without a test. A field of just three letters
        // has an empty value.
        const QString wert = teil.mid(4);
        if (tabellen_feld_lesen<ed_mission>(*m, k_missions_felder, tag, wert, u"MSN"))
            continue;
        if (tag == QStringLiteral("CID")) {
            // Name and m_fid are taken from the commander list only where the record has not
            // supplied them so far. A "CDR" or "FID" field later in the line still replaces them,
            // so the record's own data wins over the list.
            m->w_interne_cmdr_id = satz_ganzzahl(wert, QStringLiteral("MSN ") + tag);
            if (m->w_interne_cmdr_id >= 0 && m->e_cmdr.isEmpty()) {
                if (const ed_cmdr* c = cmdr_aus_id(m->w_interne_cmdr_id)) {
                    m->e_cmdr = c->name;
                    if (m->m_fid < 0)
                        m->m_fid = c->m_fid;
                }
            }
        } else if (tag == QStringLiteral("FID")) {
            m->m_fid = satz_ganzzahl(wert, QStringLiteral("MSN ") + tag);
            if (m->m_fid >= 0 && m->e_cmdr.isEmpty()) {
                if (const ed_cmdr* c = cmdr_aus_id(m->m_fid)) {
                    m->e_cmdr = c->name;
                    if (m->w_interne_cmdr_id < 0)
                        m->w_interne_cmdr_id = c->w_interne_id;
                }
            }
        } else if (tag == QStringLiteral("QFA")) {
            // wandele_mission_in_text stores no faction number; it is looked up from the name at
            // each reading. A "QFN" field further on in the line would replace the number found
            // here.
            m->quell_fraktion = wert;
            m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(wert);
        } else if (tag == QStringLiteral("ZFA")) {
            m->ziel_fraction = wert;
            m->w_interne_ziel_frkt_id = Suchen::Fraktions_nr_ermitteln(wert);
        } else if (tag == QStringLiteral("FCR") || tag == QStringLiteral("FSR")) {
            // Only "1" has an effect; another value leaves the station type as it is.
            if (wert == QStringLiteral("1"))
                m->e_stations_typ = QStringLiteral("FleetCarrier");
        }
    }
    // Has to wait for the end of the loop, because "CDR" can stand anywhere in the line. If the
    // name is unknown as well, the number stays negative.
    if (m->w_interne_cmdr_id < 0) {
        if (const ed_cmdr* c = cmdr_aus_name(m->e_cmdr))
            m->w_interne_cmdr_id = c->w_interne_id;
    }
    return m;
}

// Searches from the front, steps over empty slots and returns the first match, or -1. The index
// holds only until c_aktive_missionen changes.
qint64 Index_zu_unerledigter_mission_suchen(qint64 id)
{
    for (qsizetype i = 0; i < ea::c_aktive_missionen.size(); ++i) {
        if (ea::c_aktive_missionen.at(i) && ea::c_aktive_missionen.at(i)->id == id)
            return i;
    }
    return -1;
}

}
