#include "bgs/fraktionen.h"

#include "bgs/suchen_missionen.h"
#include "core/system_suche.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::mynthfield;

namespace {

qsizetype tabellen_laenge()
{
    return qMin(zvf::e_alle_fraktionen.size(), zvf::w_alle_fraktionen_interne_nr.size());
}

QString initialen(const QString& name)
{
    QString ergebnis;
    const QStringList teile = name.split(QLatin1Char(' '));
    for (const QString& t : teile) {
        if (!t.isEmpty())
            ergebnis += t.at(0);
    }
    return ergebnis;
}

} // namespace



namespace Grund_funktionen {

QString merge_alle_fraktionen()
{
    QStringList eintraege;
    const qsizetype n = tabellen_laenge();
    for (qsizetype i = 0; i < n; ++i)
        eintraege << Basiczusatzfunktionen::myint64tostring(zvf::w_alle_fraktionen_interne_nr.at(i)) + QChar(7)
                + zvf::e_alle_fraktionen.at(i);
    return eintraege.join(QLatin1Char('\t'));
}

QString fraktion_abkuerzen(const QString& name)
{
    return initialen(name);
}

QString fraktions_name_abkuerzen(const QString& name)
{
    const QString kurz = initialen(name);
    return kurz.size() < 2 ? name.left(3) : kurz;
}

} // namespace Grund_funktionen

namespace Event_auswertung {

namespace {

// One faction block of the effects list, reduced to what the booking needs.
struct effekt_zeile {
    QString name;      // the block text, then the faction's name
    QString inf_text;  // plus signs of the influence
    QString inf_trend;
    QString rep_text;  // plus signs of the reputation
    QString rep_trend;
    QString adresse;   // SystemAddress as text
    QString system;    // name of the known system of that address
};

QString feld(QStringView text, QStringView trenner, qint64 n)
{
    return mynthfield(text, trenner, n);
}

// Pieces of `text` cut at every `trenner` (letter case ignored).
QStringList teile(QStringView text, QStringView trenner)
{
    QStringList ergebnis;
    qsizetype ab = 0;
    for (;;) {
        const qsizetype p = Basiczusatzfunktionen::finde(text, trenner, ab);
        if (p < 0)
            break;
        ergebnis << text.mid(ab, p - ab).toString();
        ab = p + trenner.size();
    }
    ergebnis << text.mid(ab).toString();
    return ergebnis;
}

void system_nachschlagen(effekt_zeile& z)
{
    const qint64 adresse = Basiczusatzfunktionen::mystringtoint64(z.adresse);
    const qint64 i = Suchen::Suche_System(QString(), adresse);
    if (i >= 0 && i < Grund_funktionen::Systeme.size() && Grund_funktionen::Systeme.at(i))
        z.system = Grund_funktionen::Systeme.at(i)->e_name;
}

// An influence entry of a single block (the text after its "SystemAddress:").
void einfluss_eintrag_lesen(effekt_zeile& z, const QString& a)
{
    z.adresse = feld(a, u",", 1);
    if (!z.adresse.isEmpty())
        system_nachschlagen(z);
    const QString t = feld(a, u"Trend:", 2).trimmed();
    z.inf_trend = feld(t, u",", 1);
    z.inf_text = feld(feld(t, u"Influence:", 2).trimmed(), u" ", 1).trimmed();
}

void reputation_lesen(effekt_zeile& z, const QString& r)
{
    z.rep_trend = feld(r, u",", 1).trimmed();
    z.rep_text = feld(feld(r, u"Reputation:", 2).trimmed(), u" ", 1).trimmed();
}

qint64 zaehlung(const QString& text, const QString& trend, qint64 versprochen)
{
    qint64 n = text.size();
    if (n == 0 && zvf::flag_nutze_def_rep_inf)
        n = versprochen;
    if (trend.contains(QLatin1String("bad"), Qt::CaseInsensitive))
        n = -n;
    return n;
}

using Basiczusatzfunktionen::gleich;

// System name and, while unknown, number of one side from its row.
void system_uebernehmen(const effekt_zeile& z, QString& system, qint64& system_nr)
{
    if (!z.system.isEmpty() && !gleich(z.system, system))
        system = z.system;
    if (!z.adresse.isEmpty() && system_nr == 0)
        system_nr = Basiczusatzfunktionen::mystringtoint64(z.adresse);
}

void leihe_aus(QString& a, QString& b)
{
    if (a.isEmpty())
        a = b;
    else if (b.isEmpty())
        b = a;
}

} // namespace

void Auswertung_fraktionen_effekt(ed_mission& m, const QString& zeile)
{
    const QString liste = feld(zeile, u"FactionEffects:", 2);
    QStringList bloecke;
    if (!liste.isEmpty()) {
        bloecke = teile(liste, u"Faction:");
        if (bloecke.size() > 1)
            bloecke.removeFirst();
    }
    QList<effekt_zeile> tabelle(qMax<qsizetype>(bloecke.size(), 2));
    const bool ein_block = bloecke.size() == 1;
    // A single block with one influence entry has no second one: its row 1 is not in the
    // journal, so it neither borrows the first entry's plus signs nor books an influence of its
    // own (on-foot massacres name the fought faction as target, which the game gives nothing).
    bool ohne_zweiten_eintrag = false;

    if (ein_block) {
        const QString& s = bloecke.at(0);
        const QString erster = feld(s, u"SystemAddress:", 2);
        const QString zweiter = feld(s, u"SystemAddress:", 3);
        ohne_zweiten_eintrag = !erster.isEmpty() && zweiter.isEmpty();
        einfluss_eintrag_lesen(tabelle[0], erster);
        tabelle[0].rep_text = QStringLiteral("0");
        einfluss_eintrag_lesen(tabelle[1], zweiter);
        reputation_lesen(tabelle[1], feld(s, u"ReputationTrend:", 2));
    } else {
        for (qsizetype k = 0; k < bloecke.size(); ++k) {
            effekt_zeile& z = tabelle[k];
            const QString& block = bloecke.at(k);
            QString inf = feld(feld(block, u"Influence:[", 2), u"],", 1).trimmed();
            const QString rep = feld(block, u"ReputationTrend:", 2);
            z.name = feld(block, u",", 1).trimmed();
            if (inf.size() > 5) {
                if (inf.contains(QLatin1String("SystemAddress:"), Qt::CaseInsensitive)) {
                    z.adresse = feld(feld(inf, u"SystemAddress:", 2), u",", 1);
                    system_nachschlagen(z);
                }
                z.inf_trend = feld(feld(feld(inf, u"Influence:", 1).trimmed(), u"Trend:", 2).trimmed(), u",", 1);
                z.inf_text = feld(feld(inf, u"Influence:", 2).trimmed(), u" ", 1).trimmed();
            } else {
                z.inf_text.clear();
            }
            reputation_lesen(z, rep);
        }
    }

    // Rows 0 and 1 lend each other their plus signs (never their trends) where one is empty.
    if (zvf::flag_nutze_def_rep_inf) {
        if (!ohne_zweiten_eintrag)
            leihe_aus(tabelle[1].inf_text, tabelle[0].inf_text);
        leihe_aus(tabelle[1].rep_text, tabelle[0].rep_text);
    }

    auto inf = [&](const effekt_zeile& z) { return zaehlung(z.inf_text, z.inf_trend, m.w_mission_inf); };
    auto rep = [&](const effekt_zeile& z) { return zaehlung(z.rep_text, z.rep_trend, m.w_mission_rep); };

    if (ein_block) {
        // The single block stands for the source faction; a second influence entry is the target.
        m.w_quell_system_inf = inf(tabelle[0]);
        system_uebernehmen(tabelle[0], m.quell_system, m.quell_system_nr);
        if (!ohne_zweiten_eintrag)
            m.w_ziel_system_inf = inf(tabelle[1]);
        m.flag_ziel_ohne_effekt = ohne_zweiten_eintrag;
        m.w_ziel_system_rep = rep(tabelle[1]);
        system_uebernehmen(tabelle[1], m.ziel_system, m.ziel_system_nr);
        if (m.ziel_system_nr > 0 && m.ziel_fraction.isEmpty())
            m.ziel_fraction = m.quell_fraktion;
        return;
    }

    if (bloecke.size() >= 2 && m.ziel_fraction.isEmpty() && !tabelle[1].name.trimmed().isEmpty()
        && !m.ziel_system.isEmpty()) {
        m.ziel_fraction = gleich(tabelle[1].name, m.quell_fraktion) ? tabelle[0].name : tabelle[1].name;
        m.w_interne_ziel_frkt_id = Suchen::Fraktions_nr_ermitteln(m.ziel_fraction);
    }
    for (qsizetype k = 0; k < bloecke.size(); ++k) {
        const effekt_zeile& z = tabelle.at(k);
        if (gleich(z.name, m.quell_fraktion)) {
            m.w_quell_system_inf = inf(z);
            m.w_quell_system_rep = rep(z);
            system_uebernehmen(z, m.quell_system, m.quell_system_nr);
        }
        if (gleich(z.name, m.ziel_fraction)) {
            m.w_ziel_system_inf = inf(z);
            m.w_ziel_system_rep = rep(z);
            system_uebernehmen(z, m.ziel_system, m.ziel_system_nr);
        }
    }
}

} // namespace Event_auswertung
