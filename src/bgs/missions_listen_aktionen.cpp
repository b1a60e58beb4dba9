/*
 * Turns a choice from the active lists' context menu into a change of the mission data and hands
 * the finished missions to the file code as text. The menu texts double as command codes: the
 * chosen text is compared with the same list that supplies the entries. Finishing goes through the
 * event code, discarding leaves a deletion record and then drops the mission.
 */
#include "bgs/missions_listen_aktionen.h"
#include "store/cmdr_saetze.h"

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
    // The position carries the meaning: 0 is success, 1 failure, 2 discard, so reordering the
    // entries also reorders the commands.
    const QStringList eintraege = missions_kontextmenue_eintraege();
    if (eintrag == eintraege[0] || eintrag == eintraege[1]) {
        Event_auswertung::event_manuell_mission_beenden(mission_id, eintrag == eintraege[0]);
        return;
    }
    if (eintrag != eintraege[2])
        return;
    const qint64 t = Suchen::Index_zu_aktiver_mission_suchen(mission_id);
    // An unknown id gives -1, for which value() returns a null pointer, and no record is written.
    if (const ed_mission_ptr m = Event_auswertung::c_aktive_missionen.value(t)) {
        auto item = std::make_shared<gel_item>();
        item->id = m->id;
        item->w_typ = gel_item::k_mission;
        item->w_flag = gel_item::k_verworfen;
        item->m_datum = m->m_ablauf_datum;
        zvf::cl_gel_items.append(item);
    }
    // Comes last because the look-up above needs the mission still in the list.
    aktive_mission_loeschen(mission_id);
}

QStringList beendete_missionen_export_zeilen()
{
    QStringList zeilen;
    for (const ed_mission_ptr& m : Event_auswertung::c_beendete_missionen)
        if (m)
            zeilen << Datei_ein_und_ausgabe::wandele_mission_in_text(*m, zvf::flag_debug_build, true);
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
