// The commander part of the main data file: per commander a "CDR:" head line, the records of its
// stored journal snapshots and texts (each with the commander's internal id in field 0), its
// voucher groups and its scan positions; and the carrier text inside "CFC:".

#include "store/cmdr_saetze.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/fc_sprung_countdown.h"
#include "store/satz_felder.h"

#include <QFileInfo>

#include <stdexcept>

namespace ea = Event_auswertung;

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");
const QString k_crlf = QStringLiteral("\r\n");
const QChar k_trenner8(8);

QString fid_schwanz(const ed_cmdr& c)
{
    return QStringLiteral("FID:") + QString::number(c.m_fid);
}

}

void fid_liste_auffuellen()
{
    auto& liste = zentrale_variablen_festlegungen::e_fid_cid;
    if (!liste.isEmpty())
        return;
    for (const auto& c : std::as_const(ea::cl_cmdrs)) {
        if (c)
            liste.append(c->e_fid + u';' + QString::number(c->w_interne_id));
    }
}

std::shared_ptr<ed_cmdr> import_cmdr(const QString& text)
{
    auto c = std::make_shared<ed_cmdr>();
    const QStringList f = text.split(k_tab);
    c->name = f.value(0);
    if (f.size() > 1) {
        c->e_fid = f.at(1);
        c->m_fid = Grund_funktionen::interne_cmdr_id_aus_fid_berechnen(c->e_fid);
    }
    if (f.size() > 2)
        c->w_interne_id = satz_ganzzahl(f.at(2), QStringLiteral("CDR Befehlshaber-Nummer"));
    QString* const spaeter[] = {&c->e_back_pack, &c->e_engineer_progress, &c->e_materials, &c->e_progress,
                                &c->e_rank,      &c->e_reputation,        &c->e_shiplocker, &c->e_statistic};
    for (int i = 0; i < 8 && 3 + i < f.size(); ++i)
        *spaeter[i] = f.at(3 + i);
    if (f.size() > 11 && !f.at(11).trimmed().isEmpty())
        c->m_lst_upd_time = satz_ganzzahl(f.at(11), QStringLiteral("CDR Zeit"));
    if (c->w_interne_id >= Grund_funktionen::next_cmdr_id)
        Grund_funktionen::next_cmdr_id = c->w_interne_id + 1;
    return c;
}

QString fc_status_mit_laderaum(const ed_cmdr& c)
{
    QString status = c.e_fc_status;
    if (!c.cl_fc_daten)
        return status;
    const ed_carrier& fc = *c.cl_fc_daten;
    // Only free space and cargo space change between CarrierStats events (cargo moved to and
    // from the carrier); the line's other values stand as the game reported them.
    const auto aktualisiere = [&](const QString& schluessel, qint64 wert) {
        const QString alt = Grund_funktionen::extrahiere_typ_aus_event(schluessel, status);
        if (Basiczusatzfunktionen::journal_ganzzahl(alt.trimmed(), 0) == wert)
            return;
        const QString vorher = schluessel + QLatin1Char(':') + alt;
        const qsizetype stelle = status.indexOf(vorher);
        if (stelle >= 0)
            status.replace(stelle, vorher.size(), schluessel + QLatin1Char(':') + QString::number(wert));
    };
    aktualisiere(QStringLiteral("FreeSpace"), fc.w_free_space);
    aktualisiere(QStringLiteral("Cargo"), fc.w_cargo_space);
    return status;
}

QString exportiere_fc_daten(ed_cmdr& c)
{
    ed_carrier& fc = c.cl_fc_daten ? *c.cl_fc_daten : *(c.cl_fc_daten = std::make_shared<ed_carrier>());
    // The spaces are written back into the stored line, whose other values are read again at
    // the next start.
    c.e_fc_status = fc_status_mit_laderaum(c);
    QStringList teile{c.e_fc_status};
    if (!fc.e_akt_position.isEmpty())
        teile << QStringLiteral("1:") + fc.e_akt_position;
    if (!fc.e_cargo.isEmpty())
        teile << QStringLiteral("2:") + fc.e_cargo.join(QLatin1Char(';'));
    return teile.join(k_trenner8);
}

void importiere_fc_daten(const QString& text, qint64 cmdr_index)
{
    if (cmdr_index < 0 || cmdr_index >= ea::cl_cmdrs.size() || !ea::cl_cmdrs.at(cmdr_index))
        throw std::out_of_range("kein Befehlshaber zum Carrier");
    ed_cmdr& c = *ea::cl_cmdrs.at(cmdr_index);
    if (!c.cl_fc_daten)
        c.cl_fc_daten = std::make_shared<ed_carrier>();
    ed_carrier& fc = *c.cl_fc_daten;
    const QStringList teile = text.split(k_trenner8);
    const QString& zeile = teile.first();
    c.e_fc_status = zeile;
    const auto wert = [&](const char* schluessel) {
        return Grund_funktionen::extrahiere_typ_aus_event(QLatin1String(schluessel), zeile);
    };
    // A value missing from the line, or no whole number, leaves 0.
    const auto zahl = [&](const char* schluessel) {
        return Basiczusatzfunktionen::journal_ganzzahl(wert(schluessel).trimmed(), 0);
    };
    fc.id = Basiczusatzfunktionen::mystringtoint64(wert("CarrierID"));
    fc.e_callsign = wert("Callsign");
    fc.e_name = wert("Name");
    fc.w_fuel_level = zahl("FuelLevel");
    fc.w_total_capacity = zahl("TotalCapacity");
    fc.w_free_space = zahl("FreeSpace");
    fc.w_cargo_space = zahl("Cargo");
    fc.w_reserved_space = zahl("CargoSpaceReserved");
    fc.w_crew = zahl("Crew");
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString& teil = teile.at(i);
        const qsizetype doppelpunkt = teil.indexOf(QLatin1Char(':'));
        if (doppelpunkt < 0)
            continue;
        const QStringView schluessel = QStringView(teil).left(doppelpunkt);
        const QString w = teil.mid(doppelpunkt + 1);
        if (schluessel == QLatin1String("1"))
            fc.e_akt_position = w;
        else if (schluessel == QLatin1String("2"))
            fc.e_cargo = w.split(QLatin1Char(';'));
    }
}

QString export_cmdrs()
{
    QStringList bloecke;
    for (const auto& cp : std::as_const(ea::cl_cmdrs)) {
        if (!cp || cp->name.trimmed().isEmpty() || cp->e_fid.trimmed().isEmpty())
            continue;
        ed_cmdr& c = *cp;
        const QString id = QString::number(c.w_interne_id);
        QStringList z;
        z << QStringLiteral("CDR:") + feld_text(c.name) + k_tab + feld_text(c.e_fid) + k_tab + id;
        z << QStringLiteral("CLT:") + id + k_tab + QString::number(c.m_lst_upd_time);
        const auto schnappschuss = [&](const char* tag, const QString& wert, bool mit_fid) {
            if (wert.isEmpty())
                return;
            QString zeile = QLatin1String(tag) + QLatin1Char(':') + id + k_tab + feld_text(wert);
            if (mit_fid)
                zeile += k_tab + fid_schwanz(c);
            z << zeile;
        };
        schnappschuss("CST", c.e_statistic, true);
        schnappschuss("CEP", c.e_engineer_progress, true);
        schnappschuss("CMA", c.e_materials, true);
        schnappschuss("CPG", c.e_progress, true);
        schnappschuss("CRA", c.e_rank, true);
        schnappschuss("CRP", c.e_reputation, true);
        schnappschuss("CSL", c.e_shiplocker, true);
        if (!c.e_fc_status.isEmpty())
            z << QStringLiteral("CFC:") + id + k_tab + feld_text(exportiere_fc_daten(c));
        if (!c.e_back_pack.isEmpty()) {
            // The backpack may come from the companion file with its line breaks: they go for good.
            c.e_back_pack.remove(QLatin1Char('\r'));
            c.e_back_pack.remove(QLatin1Char('\n'));
            z << QStringLiteral("CBP:") + id + k_tab + feld_text(c.e_back_pack) + k_tab + fid_schwanz(c);
        }
        schnappschuss("CPP", c.e_powerplay, false);
        schnappschuss("CSN", c.e_squadron, false);
        // The field after the carrier's position holds its position before a pending jump
        // request, for a cancel after a restart; a reader of two fields passes over it. Once
        // that jump can no longer be cancelled it is empty, as one live read holds it: there its
        // countdown forgot the position, for a request read again or a restart no countdown
        // runs. So the departure of that jump follows the FID tail (a reader of older files
        // stops before it), and a restart knows when the position is of no more use.
        const bool abbruch_moeglich = c.m_alte_fc_pos_frist <= 0 || Uhr::jetzt_utc_sekunden() < c.m_alte_fc_pos_frist;
        const QString alte_fc_pos = abbruch_moeglich ? c.e_alte_fc_pos : QString();
        if (!c.e_position.isEmpty()) {
            QString satz = QStringLiteral("CPS:") + id + k_tab + feld_text(c.e_position) + k_tab + feld_text(c.e_fc_pos) +
                           k_tab + feld_text(alte_fc_pos) + k_tab + fid_schwanz(c);
            if (!alte_fc_pos.isEmpty() && c.m_alte_fc_pos_frist > 0)
                satz += k_tab + Routenbearbeitung::abflug_text(c.m_alte_fc_pos_frist + Routenbearbeitung::k_letzter_abbruch_vor_abflug);
            z << satz;
        }
        if (!c.e_ship_cargo.isEmpty()) {
            // The tally is itself a TAB-separated list: only line breaks must go.
            QString tally = c.e_ship_cargo;
            tally.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            tally.replace(QLatin1Char('\r'), QLatin1Char(' '));
            tally.replace(QLatin1Char('\n'), QLatin1Char(' '));
            z << QStringLiteral("CFT:") + id + k_tab + tally;
        }
        schnappschuss("CAR", c.e_ship, false);
        bloecke << z.join(k_crlf);
        if (!c.cl_items_kgb_etc.isEmpty()) {
            const QString gutscheine = export_kgb_etc(c);
            if (gutscheine.size() > 3)
                bloecke << gutscheine;
        }
        const QString scans = export_scan_positionen(c);
        if (!scans.isEmpty())
            bloecke << scans;
    }
    return bloecke.join(k_crlf);
}

void satz_unlesbar(const QString& zeile, qint64 zeile_nr, const QString& grund, lese_zustand& z)
{
    const QString tag = zeile.left(3).toUpper();
    const QString datei = QFileInfo(daten_pfad).fileName();
    Grund_funktionen::melde_fehler(
        korvane_store(), QStringLiteral("Datensatz \"%1\" in %2, Zeile %3 übersprungen").arg(tag, datei).arg(zeile_nr), grund,
        Protokoll::ort_text(daten_pfad, zeile_nr, zeile));
    // An item line belongs to its group: among the unknown records, written after the last
    // commander, it would have no group at the next load.
    if (tag == QStringLiteral("KUC") && z.cmdr_index >= 0 && z.cmdr_index < ea::cl_cmdrs.size() &&
        ea::cl_cmdrs.at(z.cmdr_index)) {
        const auto gruppe = ea::cl_cmdrs.at(z.cmdr_index)->cl_items_kgb_etc.value(z.gutschein_gruppe);
        if (gruppe) {
            gutschein_item_unlesbar(gruppe, gruppe->cl_items.size(), zeile, datei, zeile_nr);
            return;
        }
    }
    cl_unbekannte_zeilen.append(zeile);
    if (tag == QStringLiteral("CKC")) {
        // The group's items stay with their group line, unread as well.
        z.gutschein_gruppe = -1;
        z.gruppe_unlesbar = true;
    }
}

void cmdr_speicher_anbinden()
{
    cmdr_saetze_anbinden();
    scan_positionen_anbinden();
    const auto leser = [](const QString& tag, daten_block block, satz_leser_fn fn) {
        satz_leser_eintragen(tag, block, std::move(fn));
    };
    leser(QStringLiteral("CDR"), daten_block::befehlshaber, [](const QString&, const QString& rest, const QString&, lese_zustand& z) {
        cdr_einordnen(ea::cl_cmdrs, import_cmdr(rest), z);
    });
    leser(QStringLiteral("CFC"), daten_block::befehlshaber, [](const QString&, const QString& rest, const QString&, lese_zustand& z) {
        const qsizetype tab = rest.indexOf(k_tab);
        if (tab < 0)
            throw std::invalid_argument("Feld 1 fehlt");
        importiere_fc_daten(rest.mid(tab + 1), z.cmdr_index);
    });
    leser(QStringLiteral("CKC"), daten_block::befehlshaber, [](const QString&, const QString&, const QString& zeile, lese_zustand& z) {
        if (z.cmdr_index < 0 || z.cmdr_index >= ea::cl_cmdrs.size() || !ea::cl_cmdrs.at(z.cmdr_index))
            return;
        auto& gruppen = ea::cl_cmdrs.at(z.cmdr_index)->cl_items_kgb_etc;
        gruppen.append(import_kgb_etc(zeile));
        z.gutschein_gruppe = gruppen.size() - 1;
    });
    leser(QStringLiteral("MSN"), daten_block::aktive_missionen, [](const QString&, const QString& rest, const QString&, lese_zustand&) {
        mission_einordnen(wandele_text_in_mission(rest), ea::c_aktive_missionen);
    });
    block_schreiber_eintragen(daten_block::befehlshaber, &export_cmdrs);
    lade_schritt_eintragen(lade_moment::hauptdatei_gelesen, &fid_liste_auffuellen);
    block_schreiber_eintragen(daten_block::aktive_missionen, [] {
        QStringList zeilen;
        for (const auto& m : std::as_const(ea::c_aktive_missionen)) {
            if (m)
                zeilen << wandele_mission_in_text(*m, false, true);
        }
        return zeilen.join(k_crlf);
    });
    // Finished missions read at start but not yet booked again are kept as well: a save in
    // between must not lose them. A finished mission stays as long as the reader takes it back,
    // inside the seven-day window: a first start holds the older ones of its read-in too, and
    // its own save must be the one its next start reads and saves again.
    block_schreiber_eintragen(daten_block::beendete_missionen, [] {
        QStringList zeilen;
        using mission_liste = QList<std::shared_ptr<ed_mission>>;
        const mission_liste& beendete = ea::c_beendete_missionen;
        const mission_liste& geladene = cl_geladene_beendete_missionen;
        for (const mission_liste* liste : {&beendete, &geladene}) {
            for (const auto& m : *liste) {
                if (m && mission_im_sieben_tage_fenster(*m))
                    zeilen << wandele_mission_in_text(*m, false, true);
            }
        }
        return zeilen.join(k_crlf);
    });
}

}
