#include "store/sternsysteme_datei.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_systeme.h"
#include "core/fraktions_tabelle.h"
#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace Datei_ein_und_ausgabe {

namespace {

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::myint64tostring;
using Basiczusatzfunktionen::mystr;
using Basiczusatzfunktionen::mystringtoint64;
using Basiczusatzfunktionen::myval;

const QChar k_tab(9);
const QChar k_sieben(7);
const QLatin1String k_crlf("\r\n");

// The faction table as the file's faction line holds it: number, character 7, name; TAB between.
QString fraktions_tabelle_text()
{
    QStringList eintraege;
    const qsizetype n = qMin(zvf::e_alle_fraktionen.size(), zvf::w_alle_fraktionen_interne_nr.size());
    for (qsizetype i = 0; i < n; ++i)
        eintraege << myint64tostring(zvf::w_alle_fraktionen_interne_nr.at(i)) + k_sieben + zvf::e_alle_fraktionen.at(i);
    return eintraege.join(k_tab);
}

// The numbers of a system's factions present, each numbered by its name when it has none.
QList<qint64> fraktions_nummern(const ed_systeme& s)
{
    QList<qint64> nummern;
    for (const auto& f : s.c_fraktionen) {
        if (!f)
            continue;
        if (f->interne_id > 0)
            nummern << f->interne_id;
        else if (!f->e_name.isEmpty())
            nummern << Suchen::Fraktions_nr_ermitteln(f->e_name);
    }
    return nummern;
}

// Name and address, the beginning of a system's line in both layouts.
QString system_kopf(const ed_systeme& s)
{
    return QStringLiteral("STS:") + s.e_name + k_tab + QStringLiteral("SID:") + myint64tostring(s.m_system_id);
}

bool hat_kontrolle(const ed_systeme& s)
{
    return !s.e_system_fraktion.trimmed().isEmpty();
}

// Leading whole number of a text, 0 without one; read digit by digit, so a system address above
// 2^53 keeps its last digits.
qint64 fuehrende_zahl(const QString& text)
{
    return Basiczusatzfunktionen::dezimal_ganzzahl(text);
}

void zeile_melden(const QString& grund, qint64 zeile, const QString& inhalt)
{
    Grund_funktionen::melde_fehler(korvane_store(),
                                   QStringLiteral("Sternensystem-Datei: Zeile %1 übersprungen").arg(zeile), grund,
                                   Protokoll::ort_text(sternen_systeme_pfad, zeile, inhalt));
}

// The faction tables of one file as they are read into the faction table. The program writes
// one table, in the first line, and it is read as it stands. A damaged or joined file may hold
// more, each followed by the systems that use its numbers: a later table adds to the table read
// so far. A name already there keeps its number, a number already given to another name gets a
// free one, and the systems after that table are read through this renumbering. So each system
// keeps the factions its own table named, and the table written back holds every number the
// systems use.
class fraktions_tabellen_leser {
public:
    // One "AFN" line's entries; the first of the file replaces the faction table.
    void tabelle_lesen(const QString& eintraege)
    {
        const bool erste = !m_gelesen;
        if (erste) {
            zvf::e_alle_fraktionen.clear();
            zvf::w_alle_fraktionen_interne_nr.clear();
            m_gelesen = true;
        }
        m_umnummerung.clear();
        for (const QString& eintrag : eintraege.split(k_tab)) {
            if (eintrag.isEmpty())
                continue;
            const qint64 nr = fuehrende_zahl(eintrag.section(k_sieben, 0, 0));
            const QString name = eintrag.section(k_sieben, 1, 1);
            if (erste) {
                anhaengen(nr, name);
                continue;
            }
            const qint64 neu = hinzufuegen(nr, name);
            // A number given twice in one table means what its first entry says, as a look-up
            // by number finds it.
            if (!m_umnummerung.contains(nr))
                m_umnummerung.insert(nr, neu);
        }
    }

    // The faction table's number for a number of the file's lines.
    qint64 nummer(qint64 in_datei) const { return m_umnummerung.value(in_datei, in_datei); }

private:
    void anhaengen(qint64 nr, const QString& name)
    {
        m_vergeben.insert(nr);
        zvf::w_alle_fraktionen_interne_nr << nr;
        zvf::e_alle_fraktionen << name;
        zvf::w_next_frn_index = std::max(zvf::w_next_frn_index, nr);
    }

    // An entry of a later table: its number in the faction table.
    qint64 hinzufuegen(qint64 nr, const QString& name)
    {
        if (!name.isEmpty()) {
            const qsizetype n = qMin(zvf::e_alle_fraktionen.size(), zvf::w_alle_fraktionen_interne_nr.size());
            const qsizetype da = zvf::e_alle_fraktionen.suche(name, n);
            if (da >= 0)
                return zvf::w_alle_fraktionen_interne_nr.at(da);
        }
        // Every number given so far is at most the next free index's predecessor.
        if (m_vergeben.contains(nr))
            nr = zvf::w_next_frn_index + 1;
        anhaengen(nr, name);
        return nr;
    }

    bool m_gelesen = false;
    QSet<qint64> m_vergeben;
    QHash<qint64, qint64> m_umnummerung; // of the latest table: the file's number -> the table's
};

// One "STS" line of the current layout; throws a German reason for a field it cannot read.
ed_systeme_ptr system_lesen(const QString& rest, const fraktions_tabellen_leser& tabellen)
{
    const QStringList teile = rest.split(k_tab);
    auto s = std::make_shared<ed_systeme>();
    s->e_name = teile.first();
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString& teil = teile.at(i);
        const QString tag = teil.section(QLatin1Char(':'), 0, 0).trimmed().toUpper();
        const QString wert = teil.mid(4);
        if (tag == QLatin1String("SID")) {
            s->m_system_id = mystringtoint64(wert);
        } else if (tag == QLatin1String("SIN")) {
            s->w_interne_id = mystringtoint64(wert);
        } else if (tag == QLatin1String("SFR")) {
            s->w_system_fraktion_interne_nr = tabellen.nummer(fuehrende_zahl(wert));
            s->e_system_fraktion = Suchen::fraktion_aus_nr_ermitteln(s->w_system_fraktion_interne_nr);
        } else if (tag == QLatin1String("FRN")) {
            auto f = std::make_shared<ed_system_fraktion>();
            f->interne_id = tabellen.nummer(fuehrende_zahl(wert.section(QLatin1Char(';'), 0, 0)));
            f->e_name = Suchen::fraktion_aus_nr_ermitteln(f->interne_id);
            if (!f->e_name.isEmpty())
                s->c_fraktionen.append(f);
        } else if (tag == QLatin1String("POS")) {
            // Whole coordinates are written without a decimal sign ("0;0;0"); they are read too.
            const QStringList k = wert.split(QLatin1Char(';'));
            if (k.size() != 3)
                throw std::runtime_error("Position ohne drei Koordinaten: " + wert.toStdString());
            // A coordinate that is no number or beyond the range of a double leaves the
            // position unknown rather than putting the system at 0.
            const auto x = Basiczusatzfunktionen::dezimal_geprueft(k.at(0));
            const auto y = Basiczusatzfunktionen::dezimal_geprueft(k.at(1));
            const auto z = Basiczusatzfunktionen::dezimal_geprueft(k.at(2));
            if (x && y && z) {
                s->d_x_pos = *x;
                s->d_y_pos = *y;
                s->d_z_pos = *z;
            }
        } else if (tag == QLatin1String("FLP")) {
            s->m_file_position = mystringtoint64(wert);
        }
    }
    return s;
}

}

QString export_fraktionen_sternensysteme(bool alle_systeme)
{
    Grund_funktionen::zeige_status(QStringLiteral("Speichere  Fraktionen und Sternensysteme"));
    QStringList mit_kontrolle;
    QStringList ohne_kontrolle;
    for (const auto& s : Grund_funktionen::Systeme) {
        if (!s)
            continue;
        QString zeile = system_kopf(*s);
        // A position that is not finite is no position: it is left out, never written as "0".
        if (s->hat_position() && std::isfinite(s->d_x_pos) && std::isfinite(s->d_y_pos) && std::isfinite(s->d_z_pos))
            zeile += k_tab + QStringLiteral("POS:") + mystr(s->d_x_pos) + QLatin1Char(';') + mystr(s->d_y_pos)
                + QLatin1Char(';') + mystr(s->d_z_pos);
        if (s->m_file_position > -1)
            zeile += k_tab + QStringLiteral("FLP:") + QString::number(s->m_file_position);
        if (hat_kontrolle(*s)) {
            zeile += k_tab + QStringLiteral("SFR:") + QString::number(Suchen::Fraktions_nr_ermitteln(s->e_system_fraktion));
            for (const qint64 nr : fraktions_nummern(*s))
                zeile += k_tab + QStringLiteral("FRN:") + QString::number(nr);
            mit_kontrolle << zeile;
        } else if (alle_systeme) {
            ohne_kontrolle << zeile;
        }
    }
    // Composed after the systems: a faction numbered while they were written is in it.
    mit_kontrolle.prepend(QStringLiteral("AFN:") + fraktions_tabelle_text());
    QString text = mit_kontrolle.join(k_crlf);
    if (alle_systeme)
        text += k_crlf + ohne_kontrolle.join(k_crlf);
    return text;
}

void importiert_fraktionen_sternensysteme(const QString& text)
{
    const QStringList zeilen = zeilen_von(text);
    fraktions_tabellen_leser tabellen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        const QString tag = Basiczusatzfunktionen::mynthfield(zeile, u":", 1).toUpper();
        const QString rest = zeile.mid(4);
        if (tag == QLatin1String("AFN")) {
            tabellen.tabelle_lesen(rest);
        } else if (tag == QLatin1String("STS")) {
            try {
                Grund_funktionen::Systeme.append(system_lesen(rest, tabellen));
            } catch (const std::exception& e) {
                zeile_melden(QString::fromUtf8(e.what()), i + 1, zeile);
            }
        }
    }
    ++zvf::w_next_frn_index;
}

void ausgabe_Sternen_systeme_mit_fraktionen(QStringList& zeilen, bool alle_systeme)
{
    QString ohne_kontrolle;
    QStringList neue;
    for (const auto& s : Grund_funktionen::Systeme) {
        // The old layout has no separator before "SFR:", and each faction entry ends in TAB.
        if (s && hat_kontrolle(*s)) {
            QString zeile = system_kopf(*s) + QStringLiteral("SFR:0")
                + QString::number(Suchen::Fraktions_nr_ermitteln(s->e_system_fraktion)) + QStringLiteral("FRN:");
            for (const qint64 nr : fraktions_nummern(*s))
                zeile += QLatin1Char('0') + QString::number(nr) + k_tab;
            neue << zeile;
        } else if (s && alle_systeme) {
            ohne_kontrolle += system_kopf(*s);
        }
    }
    QString kopf = QStringLiteral("FNI:") + QStringLiteral("%1").arg(zvf::w_next_frn_index, 6, 10, QLatin1Char('0'))
        + QStringLiteral("AFN:") + fraktions_tabelle_text();
    kopf.remove(QLatin1Char('\n'));
    kopf.remove(QLatin1Char('\r'));
    neue.prepend(kopf);
    if (alle_systeme)
        neue << ohne_kontrolle;
    zeilen = neue + zeilen;
}

void sternensysteme_erstellen(const QString& text)
{
    QStringList stuecke = text.split(QStringLiteral("STS:"));
    const QString kopf = stuecke.takeFirst();
    if (kopf.contains(QLatin1String("FNI:"))) {
        zvf::w_next_frn_index = fuehrende_zahl(kopf.section(QLatin1String("FNI:"), 1, 1).section(QLatin1String("AFN:"), 0, 0));
        QString tabelle = kopf.section(QLatin1String("AFN:"), 1, 1);
        tabelle.remove(QLatin1Char('\r'));
        tabelle.remove(QLatin1Char('\n'));
        zvf::e_alle_fraktionen.clear();
        QList<qsizetype> ohne_nummer;
        for (QString eintrag : tabelle.split(k_tab)) {
            if (eintrag.isEmpty())
                continue;
            if (eintrag.contains(k_sieben)) {
                zvf::w_alle_fraktionen_interne_nr << fuehrende_zahl(eintrag.section(k_sieben, 0, 0));
                zvf::e_alle_fraktionen << eintrag.section(k_sieben, 1, 1);
            } else if (eintrag.endsWith(QLatin1Char(';'))) {
                eintrag.chop(1);
                zvf::w_alle_fraktionen_interne_nr << fuehrende_zahl(eintrag.section(QLatin1Char(':'), 0, 0));
                zvf::e_alle_fraktionen << eintrag.section(QLatin1Char(':'), 1, 1);
            } else {
                // A name without a number: it gets the next free one below, so names and
                // numbers keep in step.
                ohne_nummer << zvf::e_alle_fraktionen.size();
                zvf::w_alle_fraktionen_interne_nr << 0;
                zvf::e_alle_fraktionen << eintrag;
            }
        }
        for (const qsizetype i : ohne_nummer) {
            qint64 hoechste = zvf::w_next_frn_index - 1;
            for (const qint64 nr : zvf::w_alle_fraktionen_interne_nr)
                hoechste = std::max(hoechste, nr);
            zvf::w_alle_fraktionen_interne_nr[i] = hoechste + 1;
            zvf::w_next_frn_index = hoechste + 2;
        }
    }
    for (const QString& roh : stuecke) {
        QString stueck = roh;
        stueck.remove(QLatin1Char('\r'));
        stueck.remove(QLatin1Char('\n'));
        auto s = std::make_shared<ed_systeme>();
        const QString vor_sfr = stueck.section(QLatin1String("SFR:"), 0, 0);
        if (!vor_sfr.contains(k_tab)) {
            s->e_name = vor_sfr.section(QLatin1String("SID:"), 0, 0).trimmed();
            s->m_system_id = mystringtoint64(vor_sfr.section(QLatin1String("SID:"), 1, 1).trimmed());
        } else {
            const QStringList teile = vor_sfr.split(k_tab);
            s->e_name = teile.first();
            for (qsizetype i = 1; i < teile.size(); ++i) {
                if (teile.at(i).section(QLatin1Char(':'), 0, 0).compare(QLatin1String("SID"), Qt::CaseInsensitive) == 0)
                    s->m_system_id = fuehrende_zahl(teile.at(i).section(QLatin1Char(':'), 1, 1));
            }
        }
        if (stueck.contains(QLatin1String("SFR:"))) {
            const QString kontrolle = stueck.section(QLatin1String("SFR:"), 1, 1).section(QLatin1String("FRN:"), 0, 0).trimmed();
            if (kontrolle.startsWith(QLatin1Char('0'))) {
                s->w_system_fraktion_interne_nr = fuehrende_zahl(kontrolle);
                s->e_system_fraktion = Suchen::fraktion_aus_nr_ermitteln(s->w_system_fraktion_interne_nr);
            } else {
                s->e_system_fraktion = kontrolle;
                s->w_system_fraktion_interne_nr = Suchen::Fraktions_nr_ermitteln(kontrolle);
            }
            for (const QString& roh_eintrag : stueck.section(QLatin1String("FRN:"), 1, 1).split(k_tab)) {
                const QString eintrag = roh_eintrag.trimmed();
                if (eintrag.isEmpty())
                    continue;
                auto f = std::make_shared<ed_system_fraktion>();
                if (eintrag.startsWith(QLatin1Char('0'))) {
                    f->interne_id = fuehrende_zahl(eintrag);
                    f->e_name = f->name();
                } else {
                    f->e_name = eintrag;
                    f->interne_id = Suchen::Fraktions_nr_ermitteln(eintrag);
                }
                s->c_fraktionen.append(f);
            }
        }
        Grund_funktionen::Systeme.append(s);
    }
}

void sternsysteme_anbinden()
{
    datei_eintragen(daten_datei::sternensysteme,
                    {.lesen = &importiert_fraktionen_sternensysteme,
                     .schreiben = [] { return export_fraktionen_sternensysteme(zvf::flag_alle_systeme_speichern); }});
    datei_eintragen(daten_datei::sternensysteme_alt, {.lesen = &sternensysteme_erstellen});
}

}
