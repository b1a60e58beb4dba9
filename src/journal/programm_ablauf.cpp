#include "journal/programm_ablauf.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_anschluesse.h"
#include "journal/journal_dateien.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace Grund_funktionen {

QString start_fenster_beginn()
{
    const qint64 d = m_datum_letzte_datei;
    if (d > 0 && Datei_ein_und_ausgabe::fuehrende_zahl(e_vor_sieben_tagen) > d)
        return QString::number(d);
    return e_vor_sieben_tagen;
}

void Starte_datei_ueberwachung()
{
    if (zvf::flag_erster_start) {
        emit aenderungs_meldungen::spiel_zustand().periodische_auswertung_stoppen();
        emit aenderungs_meldungen::spiel_zustand().erster_start_zeigen();
        return;
    }
    const journal_anschluesse& a = anschluesse();

    zvf::bgs_aufdatieren_flag = true;
    auto& beendete = Datei_ein_und_ausgabe::cl_geladene_beendete_missionen;
    if (!beendete.isEmpty()) {
        const auto missionen = beendete;
        for (const auto& m : missionen) {
            rufe_anschluss(a.beende_mission, "beende_mission", m);
        }
        beendete.clear();
    }

    Datei_ein_und_ausgabe::Lade_Files1(start_fenster_beginn(), e_aktuelles_datei_datum);
    rufe_anschluss(a.event_auswertung_von_files1, "event_auswertung_von_files1");
    rufe_anschluss(a.abgelaufene_missionen_bereinigen, "abgelaufene_missionen_bereinigen");

    emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
    if (w_akt_bgs_tick_index >= 0) {
        if (!zvf::e_gewaehlte_fraktionen.isEmpty()) {
            zvf::e_akt_gew_fraktionen = zvf::e_gewaehlte_fraktionen;
            stelle_tick_ergebnisse_dar_fuer(w_akt_bgs_tick_index, false);
        } else {
            stelle_tick_ergebnisse_dar_fuer(w_akt_bgs_tick_index, true);
        }
    }
    stelle_akt_missionen_dar();
    stelle_beendete_missionen_dar();
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    emit zustand.auswertungs_knoepfe_aktiv(true);
    emit zustand.vorauswahl_geaendert();
    emit aenderungs_meldungen::ticks().ueberwachung_starten();
    emit zustand.waren_kategorien_geaendert();
}

void loesche_event_daten()
{
    auto& missionen = aenderungs_meldungen::missionen();
    emit missionen.aktive_zuruecksetzen_beginnt();
    ea::c_aktive_missionen.clear();
    emit missionen.aktive_zurueckgesetzt();
    emit missionen.beendete_zuruecksetzen_beginnt();
    ea::c_beendete_missionen.clear();
    emit missionen.beendete_zurueckgesetzt();
    geladene_dateien.clear();
    aus_inf_datei_geladene_dateien.clear();
    rufe_anschluss(anschluesse().loesche_tick_ergebnisse, "loesche_tick_ergebnisse", qint64(-1));
}

bool laeuft_anderer_prozess(const QString& programm_name, int wartezeit_ms)
{
    if (programm_name.isEmpty())
        return false;
    // The process list keeps at most 15 characters of a program's name, and the query compares
    // whole names, so the pattern is cut alike. The name goes to pgrep as one argument: no
    // shell ever sees it.
    const QString muster = programm_name.left(15);
    QProcess abfrage;
    abfrage.start(QStringLiteral("pgrep"), {QStringLiteral("--exact"), muster});
    if (!abfrage.waitForStarted(wartezeit_ms))
        return false;
    if (!abfrage.waitForFinished(wartezeit_ms)) {
        abfrage.kill();
        abfrage.waitForFinished(1000);
        return false;
    }
    const qint64 eigene = QCoreApplication::applicationPid();
    const QList<QByteArray> zeilen = abfrage.readAllStandardOutput().split('\n');
    for (const QByteArray& zeile : zeilen) {
        bool ok = false;
        const qint64 pid = zeile.trimmed().toLongLong(&ok);
        if (ok && pid != eigene)
            return true;
    }
    return false;
}

bool isApplicationRunningWAD()
{
    if (!QCoreApplication::instance())
        return false;
    return laeuft_anderer_prozess(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void beende_programm()
{
    // A save that failed (a full disk) ends the program only when the user says so: staying
    // open keeps everything of the run, and the user can make room and quit again.
    if (!Datei_ein_und_ausgabe::speichere_alle_daten_neu() &&
        !dienste().frage_ja_nein(QStringLiteral("Die Daten wurden nicht gespeichert. Soll das Programm trotzdem "
                                                "beendet werden? Was sich seit dem letzten Speichern geändert hat, "
                                                "geht dann verloren."),
                                 false))
        return;
    dienste().anwendung_beenden(0);
}

}
