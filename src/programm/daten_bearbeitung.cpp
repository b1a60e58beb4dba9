#include "programm/daten_bearbeitung.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_route.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/live_stand.h"
#include "programm/journal_neuaufbau.h"
#include "programm/periodische_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/routen_zustand.h"

#include <initializer_list>
#include <memory>

namespace zvf = zentrale_variablen_festlegungen;
namespace rb = Routenbearbeitung;

namespace Daten_bearbeitung {

namespace {

// Removes the entries of type `typ`, last to first, and moves each held index: one that pointed
// at a removed entry becomes -1, the others move down by the entries removed before them.
template <class T>
qsizetype typ_entfernen(QList<std::shared_ptr<T>>& liste, qint64 typ, std::initializer_list<qint64*> gehalten)
{
    qsizetype entfernt = 0;
    for (qsizetype i = liste.size() - 1; i >= 0; --i) {
        if (!liste.at(i) || liste.at(i)->w_typ != typ)
            continue;
        liste.removeAt(i);
        ++entfernt;
        for (qint64* index : gehalten) {
            if (*index == i)
                *index = -1;
            else if (*index > i)
                --*index;
        }
    }
    return entfernt;
}

}

QList<zeitraum_zeile> einlese_zeitraeume()
{
    QList<zeitraum_zeile> zeilen;
    const std::pair<const char*, qint64> tage[] = {{"14 Tage", 14},          {"30 Tage", 30},
                                                   {"90 Tage", 90},          {"180 Tage", 180},
                                                   {"365 Tage/1 Jahr", 365}, {"730 Tage/2 Jahre", 730}};
    for (const auto& [text, anzahl] : tage)
        zeilen.append({QString::fromUtf8(text), QString::number(anzahl * zvf::m_sekunden_eines_tages)});
    zeilen.append({QStringLiteral("Ab 15.12.2015 (Start Horizon)"), QString::number(Journal_neuaufbau::k_tag_start_horizon)});
    return zeilen;
}

namespace {

// The data go only once the rebuild that brings them back is sure to start: emptied data
// without a rebuild would be saved over the files at the end.
void alles_leeren()
{
    zvf::e_alle_fraktionen.clear();
    zvf::w_alle_fraktionen_interne_nr.clear();
    zvf::w_next_frn_index = 1;
    Grund_funktionen::Systeme.clear();
    Event_auswertung::cl_cmdrs.clear();
    Event_auswertung::loesche_zusatzdaten(true);
    Grund_funktionen::next_cmdr_id = 0;
    emit aenderungs_meldungen::cmdr().liste_geaendert();
}

// Waits for the copies `neuaufbau_vorbereiten` asked for, and says whether the rebuild was
// prepared.
bool vorbereitet_abwarten(const QString& tag, bool loeschen)
{
    const auto begonnen = std::make_shared<bool>(false);
    if (!neuaufbau_vorbereiten(tag, loeschen, [begonnen](bool b) { *begonnen = b; }))
        return false;
    Datei_ein_und_ausgabe::kopien_abwarten();
    return *begonnen;
}

}

bool neuaufbau_vorbereiten(const QString& tag, bool loeschen, std::function<void(bool begonnen)> danach)
{
    if (loeschen
        && !dienste().frage_ja_nein(QStringLiteral("Alle Cmdr-, Sternsystem- und Fraktionsdaten werden gelöscht und nur "
                                                   "aus den Logdateien des gewählten Zeitraums neu eingelesen. Ältere "
                                                   "Daten gehen dabei verloren.\r\nVon den Datendateien wird vorher eine "
                                                   "Kopie (Endung \".vor-neuaufbau-…\") angelegt.\r\n\r\nFortfahren?"),
                                    false))
        return false;
    const QString beginn = Journal_neuaufbau::start_datum_aus_zeitraum(tag, Uhr::jetzt_utc());
    if (beginn.isEmpty()) {
        dienste().meldung(QStringLiteral("Bitte einen Zeitraum zum Einlesen wählen."));
        return false;
    }
    // The rebuild ends by saving over the data files: each keeps a copy first. The copies are the
    // disk's work, and a busy disk takes a second and more for them: they are made beside the
    // window, and the rebuild is prepared once they are there.
    Datei_ein_und_ausgabe::sichere_datei_kopien_beiseite(
        QStringLiteral("vor-neuaufbau"), Datei_ein_und_ausgabe::kopien_art::nur_neueste,
        [beginn, loeschen, danach = std::move(danach)](const QString& grund) {
            if (!grund.isEmpty()) {
                dienste().meldung(grund + QStringLiteral("\nEs wurde nichts neu eingelesen."));
                danach(false);
                return;
            }
            zvf::e_datei_start_datum_alle_dateien = beginn;
            Periodische_auswertung::Stoppe_periodische_auswertung(Periodische_auswertung::pause_grund::neuaufbau);
            // The journals are read again over the game being played (and over nothing at all,
            // after "Alle Daten löschen"): what the player sees of it waits aside until the end.
            Live_stand::weg_beginnt(Live_stand::weg::neuaufbau);
            Journal_neuaufbau::job_anmelden();
            if (loeschen)
                alles_leeren();
            danach(true);
        });
    return true;
}

bool daten_neu_einlesen_starten(const QString& tag)
{
    return vorbereitet_abwarten(tag, false);
}

bool alle_daten_loeschen(const QString& tag)
{
    return vorbereitet_abwarten(tag, true);
}

qsizetype temporaere_rs_routen_loeschen()
{
    const qsizetype entfernt = typ_entfernen(rb::cl_rs_routen, route_typ::nav_temporaer, {&rb::w_akt_rs_route});
    if (entfernt > 0) {
        rb::w_rs_routen_auswahl_zeile = rb::w_akt_rs_route + 1;
        emit aenderungs_meldungen::routen().auswahl_geaendert(-1, 1);
    }
    return entfernt;
}

qsizetype temporaere_planeten_routen_loeschen()
{
    const qsizetype entfernt = typ_entfernen(rb::cl_planet_routen, planet_route_typ::bio_scan,
                                             {&rb::w_akt_wp_route, &rb::w_akt_wp_scan_index});
    if (entfernt > 0)
        emit aenderungs_meldungen::routen().wp_zeile_gewaehlt(rb::w_akt_wp_route + 1);
    return entfernt;
}

}
