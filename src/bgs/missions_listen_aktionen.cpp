#include "bgs/missions_listen_aktionen.h"

#include "bgs/missionen.h"
#include "core/ed_mission.h"
#include "core/gel_item.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"

namespace zvf = zentrale_variablen_festlegungen;

namespace Grund_funktionen {

QStringList missions_kontextmenue_eintraege()
{
    return {QStringLiteral("Mission erfolgreich beenden"), QStringLiteral("Mission fehlgeschlagen"),
            QStringLiteral("Mission verwerfen/löschen")};
}

void missions_kontextmenue_gewaehlt(qint64 mission_id, const QString& eintrag)
{
    const QStringList eintraege = missions_kontextmenue_eintraege();
    if (eintrag == eintraege[0] || eintrag == eintraege[1]) {
        Event_auswertung::event_manuell_mission_beenden(mission_id, eintrag == eintraege[0]);
        return;
    }
    if (eintrag != eintraege[2])
        return;
    const qint64 t = Suchen::Index_zu_aktiver_mission_suchen(mission_id);
    if (const ed_mission_ptr m = Event_auswertung::c_aktive_missionen.value(t)) {
        auto item = std::make_shared<gel_item>();
        item->id = m->id;
        item->w_typ = gel_item::k_mission;
        item->w_flag = gel_item::k_verworfen;
        item->m_datum = m->m_ablauf_datum;
        zvf::cl_gel_items.append(item);
    }
    aktive_mission_loeschen(mission_id);
}

QString mission_als_satz(const ed_mission& m, bool mit_journal_zeilen)
{
    QStringList f;
    const auto zahl = [](qint64 n) { return QString::number(n); };
    const auto feld = [&f](const char* tag, const QString& wert) { f << QLatin1String(tag) + QLatin1Char(':') + wert; };
    const bool beendet = m.m_abgabe_zeit > 0;
    if (beendet)
        feld("MAZ", zahl(m.m_abgabe_zeit));
    else {
        feld("MSZ", zahl(m.m_start_time));
        feld("MEZ", zahl(m.m_ablauf_datum));
    }
    if (m.w_interne_cmdr_id >= 0)
        feld("CID", zahl(m.w_interne_cmdr_id));
    else
        feld("CDR", m.e_cmdr);
    if (m.m_fid >= 0)
        feld("FID", zahl(m.m_fid));
    feld("MNA", m.e_missions_name);
    feld("NMT", m.e_mission_typ);
    feld("MID", zahl(m.id));
    feld("QFA", m.quell_fraktion);
    feld("QSM", m.quell_system);
    feld("QSN", zahl(m.quell_system_nr));
    feld("QST", m.quell_station);
    if (!m.ziel_system.isEmpty()) {
        if (!m.ziel_fraction.isEmpty())
            feld("ZFA", m.ziel_fraction);
        feld("ZSM", m.ziel_system);
        feld("ZSN", zahl(m.ziel_system_nr));
        feld("ZST", m.ziel_station);
    }
    if (m.w_zu_liefernde_menge > 0) {
        feld("ZLM", zahl(m.w_zu_liefernde_menge));
        feld("GLM", zahl(m.w_gelieferte_menge));
    }
    if (!m.e_commody.isEmpty())
        feld("WTP", m.e_commody);
    feld("BEZ", zahl(m.m_bezahlung));
    if (!beendet) {
        feld("INF", zahl(m.w_mission_inf));
        feld("REP", zahl(m.w_mission_rep));
    }
    feld("TYP", zahl(m.missions_typ));
    if (m.m_bgs_verkauf_multiplikator != 1)
        feld("VMP", QString::number(m.m_bgs_verkauf_multiplikator));
    if (m.m_bracket_multiplikator != 1)
        feld("BMP", QString::number(m.m_bracket_multiplikator));
    if (m.flag_wing_mission)
        feld("WIF", QStringLiteral("1"));
    if (m.flag_abandoned)
        feld("ABD", QStringLiteral("1"));
    if (m.flag_spende)
        feld("FSP", QStringLiteral("1"));
    if (!m.flag_erfolgreich)
        feld("MEF", QStringLiteral("0"));
    if (m.e_stations_typ.compare(QLatin1String("FleetCarrier"), Qt::CaseInsensitive) == 0)
        feld("FCR", QStringLiteral("1"));
    if (m.m_start_time <= m.m_abgabe_zeit) {
        const std::pair<const char*, qint64> wirkungen[] = {{"QIF", m.w_quell_system_inf},
                                                            {"QRP", m.w_quell_system_rep},
                                                            {"ZIF", m.w_ziel_system_inf},
                                                            {"ZRP", m.w_ziel_system_rep}};
        for (const auto& [tag, wert] : wirkungen)
            if (wert != 0)
                feld(tag, zahl(wert));
    }
    QString satz = QStringLiteral("MSN:") + f.join(zvf::k_txt_tab);
    if (mit_journal_zeilen && m.missions_typ == missions_typ_code::mission)
        satz += QStringLiteral("\r\n") + m.e_accepted + QStringLiteral("\r\n") + m.e_completed;
    return satz;
}

QStringList beendete_missionen_export_zeilen()
{
    QStringList zeilen;
    for (const ed_mission_ptr& m : Event_auswertung::c_beendete_missionen)
        if (m)
            zeilen << mission_als_satz(*m, zvf::flag_debug_build);
    return zeilen;
}

void beendete_missionen_speichern()
{
    Datei_ein_und_ausgabe::Speichere_Text_daten(beendete_missionen_export_zeilen(),
                                                QStringLiteral("Beendete_Missionen.txt"),
                                                QStringLiteral("Bendete Missionen speichern"),
                                                QStringLiteral("Alle beendete Missionen werden als Textfile gespeichert"));
}

}
