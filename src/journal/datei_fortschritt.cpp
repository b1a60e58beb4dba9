// Per-file progress across runs: one "FLS:" line per loaded journal file in the main data file,
// read back at the next start and copied into the file's record when it is loaded again, so that
// evaluation continues behind the last event handed to the dispatcher.

#include "journal/cmdr_kontext.h"
#include "journal/journal_dateien.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"

#include <memory>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");

// The commander of a record found by its name alone: internal id and account number, or
// nothing when nobody has that name (an empty account id never creates a commander).
void cmdr_nach_name(cl_datei& d, bool mit_fid)
{
    if (d.e_cmdr.isEmpty())
        return;
    const qint64 index = Suchen::checke_cmdr(QString(), d.e_cmdr);
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    if (index < 0 || index >= cmdrs.size() || !cmdrs[index])
        return;
    d.w_interne_cmdr_id = cmdrs[index]->w_interne_id;
    if (mit_fid)
        d.m_fid = cmdrs[index]->m_fid;
}

QString feld(const QStringList& felder, qsizetype n)
{
    if (n < 1 || n > felder.size())
        return {};
    QString f = felder[n - 1];
    f.remove(u'\r');
    f.remove(u'\n');
    return f;
}

qint64 zahl(const QStringList& felder, qsizetype n) { return fuehrende_zahl(feld(felder, n).trimmed()); }

// Fields 1 to 8 of both forms.
std::shared_ptr<cl_datei> zustand_aus_feldern(const QStringList& felder)
{
    auto d = std::make_shared<cl_datei>();
    d->e_datei_name = feld(felder, 1);
    d->m_letzte_datei_laenge = zahl(felder, 2);
    d->m_letzte_zeile = zahl(felder, 3);
    d->e_cmdr = feld(felder, 4);
    d->e_akt_system = feld(felder, 5);
    d->e_akt_station = feld(felder, 6);
    d->e_akt_system_fraktion = feld(felder, 7);
    d->e_akt_station_fraktion = feld(felder, 8);
    return d;
}

}

QString aktuelle_dateidaten_ausgeben()
{
    using Basiczusatzfunktionen::myint64tostring;
    QStringList zeilen;
    for (const auto& d : Grund_funktionen::geladene_dateien) {
        if (!d)
            continue;
        if (d->m_letzte_zeile == 0)
            d->m_letzte_zeile = d->event_anzahl() - 1;
        if (d->w_interne_cmdr_id < 0)
            cmdr_nach_name(*d, true);
        QString zeile = QStringLiteral("FLS:") + d->e_datei_name + k_tab + myint64tostring(d->m_letzte_datei_laenge)
            + k_tab + myint64tostring(d->m_letzte_zeile) + k_tab + d->e_cmdr + k_tab + d->e_akt_system + k_tab
            + d->e_akt_station + k_tab + d->e_akt_system_fraktion + k_tab + d->e_akt_station_fraktion + k_tab
            + myint64tostring(d->w_interne_cmdr_id) + k_tab + myint64tostring(d->m_fid);
        // The station's name as the player was shown it, where the game knows the station by a
        // key ("$EXT_PANEL_ColonisationShip:#index=1;"): a restart shows the same name. A record
        // without it reads as before, and a reader of ten fields passes over it.
        if (!d->e_akt_station_anzeige.isEmpty() && d->e_akt_station_anzeige != d->e_akt_station)
            zeile += k_tab + d->e_akt_station_anzeige;
        zeilen.append(zeile);
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

void letzte_benutzte_dateien_laden(const QString& payload)
{
    auto& gespeichert = Grund_funktionen::aus_inf_datei_geladene_dateien;
    const QChar trenner8(8);

    if (payload.contains(trenner8)) {
        // Older form: all files in one line, without dates and account numbers.
        gespeichert.clear();
        for (const QString& teil : payload.split(trenner8)) {
            const QStringList felder = teil.split(k_tab);
            if (felder.size() < 8)
                continue; // as a short line of the current form: nothing usable in it
            auto d = zustand_aus_feldern(felder);
            if (felder.size() > 8)
                d->w_interne_cmdr_id = zahl(felder, 9);
            else
                cmdr_nach_name(*d, false);
            gespeichert.append(d);
            Event_auswertung::c_gelesene_zeilen.gelesen_bis(d->e_datei_name, d->m_letzte_zeile);
        }
        return;
    }

    const QStringList felder = payload.split(k_tab);
    if (felder.size() < 8)
        return;
    auto d = zustand_aus_feldern(felder);
    const qint64 datum = datei_datum_aus_name(d->e_datei_name);
    // A stamp that does not begin with a digit gives 0 and so changes neither value.
    d->m_datei_datum = datum;
    if (datum > Grund_funktionen::m_datum_letzte_datei)
        Grund_funktionen::m_datum_letzte_datei = datum;
    if (felder.size() >= 9)
        d->w_interne_cmdr_id = zahl(felder, 9);
    if (felder.size() >= 10)
        d->m_fid = zahl(felder, 10);
    if (felder.size() >= 11)
        d->e_akt_station_anzeige = feld(felder, 11);
    if (d->w_interne_cmdr_id < 0)
        cmdr_nach_name(*d, true);
    // What the run before read of the journal was read: its lines are not live when they come again.
    Event_auswertung::c_gelesene_zeilen.gelesen_bis(d->e_datei_name, d->m_letzte_zeile);
    gespeichert.append(d);
}

void fortschritt_uebernehmen(cl_datei& datei, const cl_datei& s)
{
    if (datei.m_letzte_datei_laenge < s.m_letzte_datei_laenge)
        datei.m_letzte_datei_laenge = s.m_letzte_datei_laenge;
    datei.m_letzte_zeile = s.m_letzte_zeile;
    // The commander with his number and account: the file's lines are his, whoever is
    // current when they are read (two game accounts may write journals side by side).
    datei.e_cmdr = s.e_cmdr;
    datei.w_interne_cmdr_id = s.w_interne_cmdr_id;
    datei.m_fid = s.m_fid;
    datei.e_akt_system = s.e_akt_system;
    datei.e_akt_station = s.e_akt_station;
    datei.e_akt_station_anzeige = s.e_akt_station_anzeige;
    datei.e_akt_system_fraktion = s.e_akt_system_fraktion;
    datei.e_akt_station_fraktion = s.e_akt_station_fraktion;
}

void checke_datei_bei_start(cl_datei& datei)
{
    for (const auto& s : Grund_funktionen::aus_inf_datei_geladene_dateien) {
        if (!s || s->e_datei_name.compare(datei.e_datei_name, Qt::CaseInsensitive) != 0)
            continue;
        fortschritt_uebernehmen(datei, *s);
        return;
    }
}

void journal_anbindungen_einrichten()
{
    satz_leser_eintragen(QStringLiteral("FLS"), daten_block::dateizustaende,
                         [](const QString&, const QString& rest, const QString&, lese_zustand&) {
                             letzte_benutzte_dateien_laden(rest);
                         });
    block_schreiber_eintragen(daten_block::dateizustaende, &aktuelle_dateidaten_ausgeben);
    // The journal folder: checked as this module checks it, and chosen anew when it is gone.
    einstellung_eintragen(QStringLiteral("SOP"), {.lesen =
                                                      [](const QString& wert) {
                                                          spielstandsordner_lesen(wert, &Suchen::checke_Spielstandsordner, [] {
                                                              Grund_funktionen::spielstandsordner_auswaehlen();
                                                              return zentrale_variablen_festlegungen::flag_spielstands_ordner_vorhanden;
                                                          });
                                                      },
                                                  .schreiben = [] { return e_gamefolder_pfad; }});
    befehlshaber_suche_eintragen({.nach_nummer = &Suchen::cmdr_index_aus_interne_id_ermitteln,
                                  .nach_name = &Suchen::cmdr_index_aus_name_ermitteln});
}

}
