#include "bgs/bgs_filter.h"

#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
using Grund_funktionen::name_in_auswahl;

namespace {

const QChar k_tab(u'\t');

QStringList gewaehlte_namen(const bgs_filter::liste& l)
{
    QStringList namen;
    for (qsizetype i = 0; i < l.namen.size() && i < l.haken.size(); ++i) {
        if (l.haken.at(i))
            namen.append(l.namen.at(i));
    }
    return namen;
}

bool alle_gewaehlt(const bgs_filter::liste& l)
{
    return !l.namen.isEmpty() && std::all_of(l.haken.cbegin(), l.haken.cend(), [](bool h) { return h; });
}

void alle_haken(bgs_filter::liste& l, bool wert) { l.haken = QList<bool>(l.namen.size(), wert); }

qsizetype anzahl_bevorzugte(const QString& bevorzugt) { return bevorzugt.split(k_tab, Qt::SkipEmptyParts).size(); }

// True when the marked names are exactly the preferred ones: as many, and each marked name takes a
// preferred name of its own (letter case aside), so a name listed twice is not matched twice.
bool gleich_den_bevorzugten(const QStringList& gewaehlt, const QString& bevorzugt)
{
    QStringList offen = bevorzugt.split(k_tab, Qt::SkipEmptyParts);
    if (offen.isEmpty() || offen.size() != gewaehlt.size())
        return false;
    for (const QString& name : gewaehlt) {
        const auto treffer = std::find_if(offen.cbegin(), offen.cend(), [n = name.trimmed()](const QString& b) {
            return b.trimmed().compare(n, Qt::CaseInsensitive) == 0;
        });
        if (treffer == offen.cend())
            return false;
        offen.erase(treffer);
    }
    return true;
}

// What one list selects: every row, the names of `auswahl`, or nothing.
struct auswahl {
    bool alle = false;
    QString namen;
};

// The selection of a list for the display: the all box, or the marked rows (all marked: as the
// all box), or the held selection text when the list holds no rows yet.
auswahl auswahl_der_liste(const bgs_filter::liste& l, bool& alle_box, QString& auswahl_text)
{
    if (alle_box)
        return {true, {}};
    if (alle_gewaehlt(l)) {
        alle_box = true;
        auswahl_text.clear();
        return {true, {}};
    }
    const QStringList gewaehlt = gewaehlte_namen(l);
    if (!gewaehlt.isEmpty()) {
        auswahl_text = QStringLiteral("True");
        return {false, gewaehlt.join(k_tab)};
    }
    if (l.namen.isEmpty() && !auswahl_text.isEmpty() && auswahl_text != QLatin1String("True"))
        return {false, auswahl_text};
    // A list never filled (the first display) restricts nothing.
    if (l.namen.isEmpty() && auswahl_text.isEmpty())
        return {true, {}};
    return {false, {}};
}

// Ascending text order; letter case decides only between names that differ in nothing else,
// so the order is strict.
bool text_vor(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// A filter list refilled after a result display: the chosen names first, also those the tick
// no longer holds (they stay chosen and select nothing), then the tick's other names, each part
// in ascending order. Names are shown trimmed; an empty name gives no row.
bgs_filter::liste liste_aus(const QStringList& tick_namen, const auswahl& a)
{
    QStringList gewaehlt;
    QStringList andere;
    const auto aufnehmen = [&](const QString& name, bool haken) {
        const QString n = name.trimmed();
        if (n.isEmpty() || gewaehlt.contains(n, Qt::CaseInsensitive) || andere.contains(n, Qt::CaseInsensitive))
            return;
        (haken ? gewaehlt : andere).append(n);
    };
    if (!a.alle) {
        for (const QString& name : a.namen.split(k_tab, Qt::SkipEmptyParts))
            aufnehmen(name, true);
    }
    for (const QString& name : tick_namen)
        aufnehmen(name, a.alle);
    std::sort(gewaehlt.begin(), gewaehlt.end(), text_vor);
    std::sort(andere.begin(), andere.end(), text_vor);
    bgs_filter::liste l;
    l.namen = gewaehlt + andere;
    l.haken = QList<bool>(gewaehlt.size(), true) + QList<bool>(andere.size(), false);
    return l;
}

}

void bgs_filter::zelle_gedrueckt(qint64 schalter, qint64 zeile)
{
    lb_check_schalter = schalter;
    lb_check_row = zeile;
}

void bgs_filter::check_setzer()
{
    cb_bevorzugte_aktiv = false;
    QStringList namen;
    QString name;
    const auto lesen = [&](liste& l, bool& alle_box, bool& aufdatierung, const QString& auswahl_text, auto box_geaendert) {
        const qint64 zeile = lb_check_row;
        if (zeile < 0 || zeile >= l.haken.size() || l.haken.at(zeile))
            return;
        if (alle_box) {
            aufdatierung = false;
            alle_box = false;
            (this->*box_geaendert)(false);
        } else {
            namen = auswahl_text.split(k_tab, Qt::SkipEmptyParts);
            name = l.namen.at(zeile);
        }
    };
    if (lb_check_schalter == 1)
        lesen(fraktionen, cb_fraktionen, cb_fraktionen_aufdatierungs_flag, zvf::e_akt_gew_fraktionen,
              &bgs_filter::cb_fraktionen_geaendert);
    else if (lb_check_schalter == 2)
        lesen(systeme, cb_sternensysteme, cb_sternensysteme_aufdatierungs_flag, zvf::e_akt_gew_systeme,
              &bgs_filter::cb_sternensysteme_geaendert);
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (namen.at(i).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            namen.removeAt(i);
            cb_bevorzugte_fraktionen_anzeigen = false;
            break;
        }
    }
    (lb_check_schalter == 1 ? zvf::e_akt_gew_fraktionen : zvf::e_akt_gew_systeme) = namen.join(k_tab);
    lb_check_schalter = 0;
    cb_bevorzugte_aktiv = true;
}

bgs_filter::folge bgs_filter::cb_fraktionen_geaendert(bool wert)
{
    cb_fraktionen = wert;
    if (!cb_fraktionen_aktiv)
        return folge::nichts;
    cb_bevorzugte_aktiv = false;
    cb_bevorzugte_fraktionen_anzeigen = false;
    folge f = folge::nichts;
    if (cb_fraktionen_aufdatierungs_flag
        || zvf::e_akt_gew_fraktionen.compare(zvf::e_gewaehlte_fraktionen, Qt::CaseInsensitive) == 0) {
        alle_haken(fraktionen, wert);
        zvf::e_akt_gew_fraktionen.clear();
        f = wert ? folge::check_setzer_starten : folge::ergebnisse_leeren;
    } else {
        cb_fraktionen_aufdatierungs_flag = true;
    }
    cb_bevorzugte_aktiv = true;
    return f;
}

bgs_filter::folge bgs_filter::cb_sternensysteme_geaendert(bool wert)
{
    cb_sternensysteme = wert;
    if (!cb_sternensysteme_aktiv) {
        cb_sternensysteme_aufdatierungs_flag = true;
        return folge::nichts;
    }
    if (!cb_sternensysteme_aufdatierungs_flag) {
        cb_sternensysteme_aufdatierungs_flag = true;
        return folge::nichts;
    }
    alle_haken(systeme, wert);
    if (!wert)
        return folge::ergebnisse_leeren;
    zvf::e_akt_gew_systeme.clear();
    return folge::check_setzer_starten;
}

bgs_filter::folge bgs_filter::cb_bevorzugte_geaendert(bool wert)
{
    cb_bevorzugte_fraktionen_anzeigen = wert;
    if (!cb_bevorzugte_aktiv)
        return folge::nichts;
    const QString& bevorzugt = zvf::e_gewaehlte_fraktionen;
    if (wert) {
        cb_fraktionen_aktiv = false;
        cb_fraktionen = false;
        // The preferred factions first (a leading blank sorts them before every other name),
        // also those the shown tick does not hold; the others after them, unmarked.
        QStringList eintraege;
        for (const QString& name : bevorzugt.split(k_tab, Qt::SkipEmptyParts))
            eintraege.append(u' ' + name.trimmed());
        for (const QString& name : std::as_const(fraktionen.namen)) {
            if (!name_in_auswahl(name, bevorzugt))
                eintraege.append(name);
        }
        std::sort(eintraege.begin(), eintraege.end());
        fraktionen = {};
        for (const QString& e : std::as_const(eintraege)) {
            fraktionen.namen.append(e.trimmed());
            fraktionen.haken.append(e.startsWith(u' '));
        }
        zvf::e_akt_gew_fraktionen = bevorzugt;
        cb_fraktionen_aktiv = true;
    } else {
        for (qsizetype i = 0; i < fraktionen.namen.size(); ++i) {
            if (name_in_auswahl(fraktionen.namen.at(i), bevorzugt))
                fraktionen.haken[i] = false;
        }
        zvf::e_akt_gew_fraktionen.clear();
    }
    return folge::neu_darstellen;
}

QList<Grund_funktionen::bgs_ergebnis_zeile> bgs_filter::darstellen(const ed_tick_ergebnis* tick, bool neu)
{
    cb_fraktionen_aktiv = cb_sternensysteme_aktiv = cb_bevorzugte_aktiv = false;
    QList<Grund_funktionen::bgs_ergebnis_zeile> zeilen;
    auswahl f{true, {}};
    auswahl s{true, {}};
    if (neu || (cb_fraktionen && cb_sternensysteme)) {
        zvf::e_akt_gew_fraktionen.clear();
        zvf::e_akt_gew_systeme.clear();
        cb_fraktionen = cb_sternensysteme = true;
        cb_bevorzugte_fraktionen_anzeigen = false;
    } else {
        const QString& bevorzugt = zvf::e_gewaehlte_fraktionen;
        const bool listen_leer = fraktionen.namen.isEmpty() && systeme.namen.isEmpty();
        if (cb_bevorzugte_fraktionen_anzeigen && !bevorzugt.isEmpty() && (listen_leer || zvf::flag_einstellungen_geaendert)) {
            zvf::e_akt_gew_fraktionen = bevorzugt;
            f = {false, bevorzugt};
        } else if (cb_bevorzugte_fraktionen_anzeigen && !cb_fraktionen && alle_gewaehlt(fraktionen)
                   && anzahl_bevorzugte(bevorzugt) == fraktionen.namen.size()) {
            // The preferred view with every row marked stays the preferred view only while the
            // rows are as many as the preferred factions; a row marked beyond them (or a preferred
            // faction missing) makes it the choice of all factions below.
            zvf::e_akt_gew_fraktionen = QStringLiteral("True");
            f = {false, fraktionen.namen.join(k_tab)};
        } else {
            f = auswahl_der_liste(fraktionen, cb_fraktionen, zvf::e_akt_gew_fraktionen);
            if (f.alle)
                cb_bevorzugte_fraktionen_anzeigen = false;
        }
        s = auswahl_der_liste(systeme, cb_sternensysteme, zvf::e_akt_gew_systeme);
        // Marks that made both choices "all" give the full listing, which holds no restriction.
        if (cb_fraktionen && cb_sternensysteme) {
            zvf::e_akt_gew_fraktionen.clear();
            zvf::e_akt_gew_systeme.clear();
        }
    }
    zvf::flag_einstellungen_geaendert = false;
    if (tick) {
        const bool nichts = (!f.alle && f.namen.isEmpty()) || (!s.alle && s.namen.isEmpty());
        if (!nichts)
            zeilen = Grund_funktionen::bgs_ergebnis_zeilen(*tick, f.alle ? QString() : f.namen, s.alle ? QString() : s.namen);
        // A system's rows stand together: by system, then by faction.
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
            return a.system != b.system ? text_vor(a.system, b.system) : text_vor(a.fraktion, b.fraktion);
        });
        QStringList fraktions_namen;
        QStringList system_namen;
        for (const auto& fraktion : tick->c_fraktionen) {
            if (!fraktion)
                continue;
            fraktions_namen.append(fraktion->name);
            for (const auto& system : fraktion->c_systeme) {
                if (system)
                    system_namen.append(system->system_name);
            }
        }
        fraktionen = liste_aus(fraktions_namen, f);
        systeme = liste_aus(system_namen, s);
        // The preferred box tells that the preferred factions are the restriction in force: with
        // no restriction (all factions, or a full listing) it is off even when the tick's
        // factions happen to be the preferred ones, so a click on it can always clear it.
        cb_bevorzugte_fraktionen_anzeigen = !zvf::e_akt_gew_fraktionen.isEmpty()
            && gleich_den_bevorzugten(gewaehlte_namen(fraktionen), zvf::e_gewaehlte_fraktionen);
    }
    cb_fraktionen_aufdatierungs_flag = cb_sternensysteme_aufdatierungs_flag = true;
    cb_fraktionen_aktiv = cb_sternensysteme_aktiv = cb_bevorzugte_aktiv = true;
    return zeilen;
}

QString bgs_filter::cb_fraktionen_text() const
{
    return cb_fraktionen ? Textdaten::wtxt_oder(Textdaten::k_wtxt_Alle_Fraktionen_deselektieren,
                                                QStringLiteral("Alle Fraktionen deselektieren"))
                         : Textdaten::wtxt_oder(Textdaten::k_wtxt_Alle_Fraktionen_selektieren,
                                                QStringLiteral("Alle Fraktionen selektieren"));
}

QString bgs_filter::cb_sternensysteme_text() const
{
    return cb_sternensysteme ? Textdaten::wtxt_oder(Textdaten::k_wtxt_alle_sternensysteme_deselektieren,
                                                    QStringLiteral("Alle Sternensysteme deselektieren"))
                             : Textdaten::wtxt_oder(Textdaten::k_wtxt_alle_sternensysteme_selektieren,
                                                    QStringLiteral("Alle Sternensysteme selektieren"));
}
