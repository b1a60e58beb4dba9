/*
 * Turns a mission into one row of text, in one layout for active missions and another for finished
 * ones. Mission_zu_text picks the row builder, which collects its cells from small helpers that
 * read the mission and change nothing in it. Cells are parted by a TAB and the lines inside a cell
 * by a line feed, so an empty cell must still be put out or the later ones move up. Influence and
 * reputation fields mean different things for zones and ordinary missions; the type code decides
 * how they are read.
 */
#include "bgs/mission_zu_text.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_mission.h"
#include "core/grund_funktionen_zeit.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace Grund_funktionen {

namespace {

const QString k_zeilenende = QStringLiteral("\n");

QString zahl(qint64 n) { return QString::number(n); }

QString zeit_zelle(qint64 zeit)
{
    // The converted time comes back as text and is read through a double, which gives 0 when the
    // text is no number.
    const QString umgerechnet = zeitzone_umrechnen(Basiczusatzfunktionen::myint64tostring(zeit), 1);
    return Integerzeit_zu_text(qint64(umgerechnet.toDouble()), true);
}

// Whole credits grouped as the user's locale does; an amount of 0 shows no digit at all.
QString belohnung(qint64 betrag)
{
    if (betrag == 0)
        return {};
    return QLocale().toString(betrag);
}

// A trade's effect: its profit times the sale multiplier, rounded to whole credits. At the
// factor 1 the amount itself, as it is held (a double holds amounts beyond 2^53 inexactly); a
// product beyond the Int64 range stays at the limit it passed.
qint64 handels_wirkung(const ed_mission& m)
{
    if (m.m_bgs_verkauf_multiplikator == 1)
        return m.m_bezahlung;
    // Halves round away from zero: 1001 at the factor 0.5 is 500.5 and becomes 501, a loss of
    // -1001 becomes -501.
    return Basiczusatzfunktionen::ganzzahl_begrenzt(std::round(m.m_bgs_verkauf_multiplikator * double(m.m_bezahlung)));
}

QString cmdr_zelle(const ed_mission& m)
{
    // The name held in the mission serves only while no internal commander id, which is 0 or more,
    // is known.
    if (m.w_interne_cmdr_id >= 0)
        return Suchen::cmdr_name_aus_interne_id_ermitteln(m.w_interne_cmdr_id);
    return m.e_cmdr;
}

QString name_zelle(const ed_mission& m)
{
    // The sign of the amount tells the kinds apart: 120 with 50 delivered shows "Noch zu liefern:
    // 70", -6 shows "Passagieranzahl: 6", and 0 leaves the bare name.
    if (m.w_zu_liefernde_menge > 0)
        return m.e_missions_name + k_zeilenende + QStringLiteral("Noch zu liefern: ")
            + zahl(Basiczusatzfunktionen::differenz_begrenzt(m.w_zu_liefernde_menge, m.w_gelieferte_menge));
    if (m.w_zu_liefernde_menge < 0)
        return m.e_missions_name + k_zeilenende + QStringLiteral("Passagieranzahl: ")
            + zahl(std::llabs(m.w_zu_liefernde_menge));
    return m.e_missions_name;
}

QString drei_zeilen(const QString& a, const QString& b, const QString& c)
{
    // Empty parts keep their line feed, so the third part stays on the third line whatever is
    // missing above it.
    return a + k_zeilenende + b + k_zeilenende + c;
}

QString quell_zelle(const ed_mission& m) { return drei_zeilen(m.quell_system, m.quell_station, m.quell_fraktion); }

QString ziel_zelle(const ed_mission& m)
{
    if (!m.ziel_system.isEmpty())
        return drei_zeilen(m.ziel_system, m.ziel_station, m.ziel_fraction);
    // A space combat zone was fought in the source system against the target faction.
    if (m.missions_typ == missions_typ_code::raumkampfzone)
        return drei_zeilen(m.quell_system, m.quell_station, m.ziel_fraction);
    return {};
}

// "n+ Inf" / "n+ Rep", or nothing for 0.
QString wirkung(qint64 wert, const QString& art) { return wert == 0 ? QString() : zahl(wert) + art; }

const QString k_inf = QStringLiteral("+ Inf");
const QString k_rep = QStringLiteral("+ Rep");

QString kampfzonen_zelle(const ed_mission& m, const QString& art, bool gewonnen)
{
    const char* const stufen[] = {"?", "L", "M", "H"};
    // The field holds the level in its magnitude and the side that won in its sign. Level 3 with
    // marker 2 gives "HRCZ" for the art "RCZ"; a magnitude above 3 must not reach the array and
    // shows "?".
    const qint64 stufe = std::llabs(m.w_quell_system_inf);
    const QString buchstabe = stufe < 4 ? QLatin1String(stufen[stufe]) : QStringLiteral("?");
    QString spec_ops;
    if (m.w_quell_system_rep == 2)
        spec_ops = QStringLiteral("mit SpecOps");
    else if (m.w_quell_system_rep == 1)
        spec_ops = QStringLiteral("(mit SpecOps)?");
    return drei_zeilen(buchstabe + art, (gewonnen ? QStringLiteral("gew") : QStringLiteral("verl")) + QStringLiteral("(?)"),
                       spec_ops);
}

QString aktive_zeile(const ed_mission& m)
{
    // The id stands here twice: first as the row's tag, then as visible text below the start time.
    const QStringList felder{
        zahl(m.id),
        zeit_zelle(m.m_ablauf_datum),
        zeit_zelle(m.m_start_time) + k_zeilenende + QStringLiteral("Id: ") + zahl(m.id),
        cmdr_zelle(m),
        name_zelle(m),
        quell_zelle(m),
        ziel_zelle(m),
        drei_zeilen(belohnung(m.m_bezahlung), zahl(m.w_mission_inf) + k_inf, zahl(m.w_mission_rep) + k_rep),
    };
    return felder.join(zentrale_variablen_festlegungen::k_txt_tab);
}

QString beendete_zeile(const ed_mission& m)
{
    const qint64 typ = m.missions_typ;
    QString quell_wirkung;
    if (typ == missions_typ_code::handel)
        quell_wirkung = belohnung(handels_wirkung(m));
    else if (typ == missions_typ_code::raumkampfzone)
        quell_wirkung = kampfzonen_zelle(m, QStringLiteral("RCZ"), m.w_quell_system_inf > 0);
    else
        quell_wirkung =
            drei_zeilen(QString(), wirkung(m.w_quell_system_inf, k_inf), wirkung(m.w_quell_system_rep, k_rep));

    QString ziel_wirkung;
    QString letztes_feld = ziel_zelle(m);
    // The order of the type codes matters here: below 8 the cell shows money and the target's
    // effect, from 8 to 98 a combat zone, from 99 on a payment without BGS effect. A new code
    // lands in one of these ranges by its number alone.
    if (typ < 8) {
        ziel_wirkung = belohnung(m.m_bezahlung);
        if (!m.ziel_system.isEmpty())
            ziel_wirkung += k_zeilenende + wirkung(m.w_ziel_system_inf, k_inf) + k_zeilenende
                + wirkung(m.w_ziel_system_rep, k_rep);
    } else if (typ < 99) {
        const QString art = typ == missions_typ_code::raumkampfzone ? QStringLiteral("RCZ") : QStringLiteral("BCZ");
        // The target side mirrors the source side: a space zone of level 3 reads "gew" in the
        // source cell and "verl" here, one of level -3 the other way round.
        ziel_wirkung = kampfzonen_zelle(m, art, m.w_quell_system_inf < 0);
        letztes_feld = ziel_wirkung;
    } else {
        ziel_wirkung = drei_zeilen(belohnung(m.m_bezahlung), QStringLiteral("nicht BGS"), QStringLiteral("relevant"));
    }

    const QStringList felder{
        zahl(m.id),      zeit_zelle(m.m_abgabe_zeit), cmdr_zelle(m),  name_zelle(m), quell_zelle(m),
        quell_wirkung,   ziel_zelle(m),               ziel_wirkung,   letztes_feld,
    };
    return felder.join(zentrale_variablen_festlegungen::k_txt_tab);
}

}

QString Mission_zu_text(const ed_mission& mission, qint64 art)
{
    // Any value other than 1 gives the finished row.
    return art == 1 ? aktive_zeile(mission) : beendete_zeile(mission);
}

}
