// The rules the record readers of the main data file follow once a record's object is built:
// which commander a "CDR" line is, where a loaded mission goes, and where a colonisation
// project stands. The readers that build the objects are registered in the store's registry.

#include "store/datei_ein_und_ausgabe.h"

#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/gel_item.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/event_auswertung_zustand.h"
#include "store/erkundungs_saetze.h"
#include "store/fc_sprung_countdown.h"
#include "store/satz_felder.h"
#include "store/speicher_intern.h"

#include <stdexcept>

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

bool ist_entwickler_konto(const QString& fid)
{
    // An empty setting means "never": no commander, not even one without an account id.
    return !zvf::e_entwickler_fid.isEmpty() && zvf::e_entwickler_fid.compare(fid, Qt::CaseInsensitive) == 0;
}

qsizetype cdr_einordnen(QList<std::shared_ptr<ed_cmdr>>& cmdrs, const std::shared_ptr<ed_cmdr>& neu,
                        lese_zustand& zustand)
{
    if (!neu)
        return -1;
    neu->cl_fc_daten = std::make_shared<ed_carrier>();
    if (ist_entwickler_konto(neu->e_fid)) {
        zvf::flag_debug_build = true;
        zvf::flag_eigener_cmdr = true;
        lade_moment_melden(lade_moment::entwickler_konto);
    }
    qsizetype index = -1;
    for (qsizetype i = 0; i < cmdrs.size(); ++i) {
        const auto& c = cmdrs.at(i);
        if (!c)
            continue;
        if (c->e_fid.compare(neu->e_fid, Qt::CaseInsensitive) == 0 ||
            c->name.compare(neu->name, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        cmdrs.append(neu);
        index = cmdrs.size() - 1;
    }
    zustand.cmdr_index = index;
    zustand.cmdr_id = neu->w_interne_id;
    zustand.gutschein_gruppe = -1;
    return index;
}

bool mission_im_sieben_tage_fenster(const ed_mission& mission)
{
    const qint64 grenze = zvf::w_datumzeit_vor_sieben_tagen;
    return mission.m_ablauf_datum >= grenze || mission.m_abgabe_zeit >= grenze;
}

bool mission_einordnen(const std::shared_ptr<ed_mission>& mission, QList<std::shared_ptr<ed_mission>>& aktive)
{
    if (!mission || !mission_im_sieben_tage_fenster(*mission))
        return false;
    // A mission the user deleted is loaded all the same; its deleted-items entry refers to it.
    for (const auto& item : std::as_const(zvf::cl_gel_items)) {
        if (item && item->w_typ == gel_item::k_mission && item->id == mission->id) {
            item->mission = mission;
            break;
        }
    }
    if (mission->m_abgabe_zeit < 1)
        aktive.append(mission);
    else
        cl_geladene_beendete_missionen.append(mission);
    return true;
}

namespace {

const QString k_tab = QStringLiteral("\t");

ed_cmdr& aktueller_cmdr(const lese_zustand& z)
{
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    if (z.cmdr_index < 0 || z.cmdr_index >= cmdrs.size() || !cmdrs.at(z.cmdr_index))
        throw std::out_of_range("kein Befehlshaber zum Satz");
    return *cmdrs.at(z.cmdr_index);
}

// Field n (0-based) of a commander record's rest; a record without it cannot be read.
QString pflichtfeld(const QString& rest, int n)
{
    const QStringList felder = rest.split(k_tab);
    if (n >= felder.size())
        throw std::out_of_range(QStringLiteral("Feld %1 fehlt").arg(n).toStdString());
    QString f = felder.at(n);
    f.remove(QLatin1Char('\r'));
    f.remove(QLatin1Char('\n'));
    return f;
}

using text_eigenschaft = QString ed_cmdr::*;

// The fields of a voucher item that only set their member.
constexpr feld_regel<ed_item_kgb_cb_uc> k_item_felder[] = {
    {"TME", &ed_item_kgb_cb_uc::m_time},
    {"VAL", &ed_item_kgb_cb_uc::m_wert},
    {"FLG", &ed_item_kgb_cb_uc::flag_bkz_gescannt, feld_art::ja_bei_eins},
};

void lese_kuc(const QString& rest, const lese_zustand& z)
{
    ed_cmdr& c = aktueller_cmdr(z);
    if (z.gutschein_gruppe < 0 || z.gutschein_gruppe >= c.cl_items_kgb_etc.size() ||
        !c.cl_items_kgb_etc.at(z.gutschein_gruppe))
        return;
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    const auto& teil_leser = registrierung().gutschein_teile;
    bool bio = false;
    for (const QString& teil : rest.split(k_tab)) {
        const QString schluessel = feld(teil, QStringLiteral(":"), 1).toUpper();
        const QString wert = feld(teil, QStringLiteral(":"), 2);
        if (tabellen_feld_lesen<ed_item_kgb_cb_uc>(*item, k_item_felder, schluessel, wert, u"KUC"))
            continue;
        if (schluessel == QStringLiteral("BUN")) {
            item->e_body = teil.mid(4); // a body name may hold ":"
        } else if (schluessel == QStringLiteral("BIO")) {
            import_bio_daten(*item, wert);
            bio = true;
        } else if (schluessel == QStringLiteral("STS")) {
            // Kept as read too: a system that earns nothing (or that nobody reads) is written back
            // unchanged.
            item->e_sts_satz = teil;
            if (const auto leser = teil_leser.constFind(schluessel); leser != teil_leser.constEnd())
                (*leser)(*item, teil);
        }
    }
    // Applied after all parts: a "VAL:" after "BIO:" would otherwise lower the value, and the next
    // read (value first, as written) raise it again.
    ed_kgb_cb_uc& gruppe = *c.cl_items_kgb_etc.at(z.gutschein_gruppe);
    if (bio || gruppe.e_typ.compare(ed_kgb_cb_uc::k_bio, Qt::CaseInsensitive) == 0)
        bio_wert_untergrenze(*item);
    gruppe.cl_items.append(item);
}

}

void cmdr_saetze_anbinden()
{
    const auto leser = [](const QString& tag, satz_leser_fn fn) {
        satz_leser_eintragen(tag, daten_block::befehlshaber, std::move(fn));
    };
    const QList<std::pair<QString, text_eigenschaft>> texte = {
        {QStringLiteral("CST"), &ed_cmdr::e_statistic},      {QStringLiteral("CEP"), &ed_cmdr::e_engineer_progress},
        {QStringLiteral("CMA"), &ed_cmdr::e_materials},      {QStringLiteral("CPG"), &ed_cmdr::e_progress},
        {QStringLiteral("CRA"), &ed_cmdr::e_rank},           {QStringLiteral("CRP"), &ed_cmdr::e_reputation},
        {QStringLiteral("CSL"), &ed_cmdr::e_shiplocker},     {QStringLiteral("CBP"), &ed_cmdr::e_back_pack},
        {QStringLiteral("CPP"), &ed_cmdr::e_powerplay},      {QStringLiteral("CSN"), &ed_cmdr::e_squadron},
        {QStringLiteral("CAR"), &ed_cmdr::e_ship}};
    for (const auto& eintrag : texte) {
        // Captured as a plain variable: clang 14 cannot capture a structured binding.
        const auto eigenschaft = eintrag.second;
        leser(eintrag.first, [eigenschaft](const QString&, const QString& rest, const QString&, lese_zustand& z) {
            aktueller_cmdr(z).*eigenschaft = pflichtfeld(rest, 1);
        });
    }
    leser(QStringLiteral("CLT"), [](const QString&, const QString& rest, const QString&, lese_zustand& z) {
        aktueller_cmdr(z).m_lst_upd_time = satz_ganzzahl(pflichtfeld(rest, 1), QStringLiteral("CLT Zeit"));
    });
    // The cargo tally is itself a TAB-separated list: everything after the id.
    leser(QStringLiteral("CFT"), [](const QString&, const QString& rest, const QString&, lese_zustand& z) {
        pflichtfeld(rest, 1);
        aktueller_cmdr(z).e_ship_cargo = rest.mid(rest.indexOf(k_tab) + 1);
    });
    leser(QStringLiteral("CPS"), [](const QString&, const QString& rest, const QString&, lese_zustand& z) {
        ed_cmdr& c = aktueller_cmdr(z);
        c.e_position = pflichtfeld(rest, 1);
        c.e_fc_pos = pflichtfeld(rest, 2);
        // The carrier's position before a pending jump request; files written before it was kept
        // hold an empty field, or none. After the FID tail the departure of that jump, from ten
        // minutes before which the position is of no more use; without it (an older file) that
        // moment is unknown and the position is kept.
        const QStringList felder = rest.split(k_tab);
        c.e_alte_fc_pos = felder.size() > 4 ? pflichtfeld(rest, 3) : QString();
        const std::optional<qint64> abflug =
            felder.size() > 5 ? Routenbearbeitung::abflug_zeit(felder.at(5)) : std::optional<qint64>();
        c.m_alte_fc_pos_frist =
            abflug && !c.e_alte_fc_pos.isEmpty() ? *abflug - Routenbearbeitung::k_letzter_abbruch_vor_abflug : 0;
    });
    leser(QStringLiteral("KUC"), [](const QString&, const QString& rest, const QString&, lese_zustand& z) {
        lese_kuc(rest, z);
    });
}

}
