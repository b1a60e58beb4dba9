#include "exploration/referenz_abfragen.h"

#include "core/basiczusatzfunktionen.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QVarLengthArray>

namespace Suchen {

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::gleich;

namespace {

// Field `n` (from 1) of a table row, fields split at TAB; empty when the row has fewer.
QStringView feld(QStringView zeile, int n) { return Basiczusatzfunktionen::feld_ansicht(zeile, u"\t", n); }

qint64 zahl(QStringView text)
{
    return Basiczusatzfunktionen::ganzzahl_aus(Basiczusatzfunktionen::myval(text.trimmed()), 0);
}

// The code (field `code_feld`) of the first row whose name equals `name`; 0 when none does.
qint64 code_nach_name(const QStringList& tabelle, QStringView name, int code_feld = 2)
{
    for (const QString& zeile : tabelle) {
        if (gleich(feld(zeile, 1), name))
            return zahl(feld(zeile, code_feld));
    }
    return 0;
}

}

qint64 ermittele_stern_id(QStringView stern_klasse) { return code_nach_name(zvf::e_sternen_klassen, stern_klasse); }

qint64 stern_id_in(const QStringList& tabelle, QStringView stern_klasse) { return code_nach_name(tabelle, stern_klasse); }

qint64 ermittele_canon_stern_id(QStringView name) { return code_nach_name(zvf::e_cannon_sterne, name); }

qint64 suche_galactic_region_id(QStringView name) { return code_nach_name(zvf::e_galactic_regions, name); }

qint64 suche_material_id(QStringView name) { return code_nach_name(zvf::e_vyk_mats, name, 3); }

qsizetype atmosphaeren_zeile(const QStringList& tabelle, QStringView atmosphaere)
{
    if (atmosphaere.isEmpty())
        return k_leerer_text;
    QString gesucht = atmosphaere.toString();
    gesucht.replace(QLatin1Char('-'), QLatin1Char(' '));
    // The exact text first: "carbon dioxide atmosphere" stands inside the earlier row "thin
    // carbon dioxide atmosphere" and must not take its code. Containment only for a text that
    // is no row's own (a shortened one such as "thin argon").
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        if (gleich(feld(tabelle.at(i), 1), gesucht))
            return i;
    }
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        if (Basiczusatzfunktionen::finde(tabelle.at(i), gesucht) >= 0)
            return i;
    }
    return k_keine_zeile;
}

QString ermittle_atmosphaeren_nr(QStringView atmosphaere)
{
    const QStringList& tabelle = zvf::e_k_atmosphaeren_typen;
    const qsizetype i = atmosphaeren_zeile(tabelle, atmosphaere);
    if (i == k_leerer_text)
        return QStringLiteral("100");
    if (i == k_keine_zeile)
        return QStringLiteral("999");
    return feld(tabelle.at(i), 2).toString();
}

qsizetype vulkanismus_zeile(const QStringList& tabelle, QStringView vulkanismus)
{
    if (vulkanismus.isEmpty())
        return k_leerer_text;
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        if (gleich(feld(tabelle.at(i), 1), vulkanismus))
            return i;
    }
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        const QStringView name = feld(tabelle.at(i), 1);
        if (!name.isEmpty() && Basiczusatzfunktionen::finde(vulkanismus, name) >= 0)
            return i;
    }
    return k_keine_zeile;
}

QString ermittle_vulkanismus_nr(QStringView vulkanismus, bool ganze_zeile)
{
    const QStringList& tabelle = zvf::e_k_vulkanismus_typen;
    const qsizetype i = vulkanismus_zeile(tabelle, vulkanismus);
    if (i == k_leerer_text)
        return QStringLiteral("100");
    if (i == k_keine_zeile)
        return ganze_zeile ? QStringLiteral("unknown:999;") : QStringLiteral("999");
    if (!ganze_zeile)
        return feld(tabelle.at(i), 2).toString();
    QString z = tabelle.at(i);
    z.replace(z.indexOf(QLatin1Char('\t')), 1, QLatin1Char(':'));
    return z;
}

namespace {

// The places of a row's TABs, behind which `steht_vor_tab` looks.
using tab_stellen = QVarLengthArray<qsizetype, 8>;
tab_stellen tabs_von(QStringView zeile)
{
    tab_stellen tabs;
    for (qsizetype t = 0; t < zeile.size(); ++t) {
        if (zeile[t] == u'\t')
            tabs.append(t);
    }
    return tabs;
}

// Whether the row holds `name` right before one of its TABs (at `tabs`), letter case ignored: the
// same as a search of the name and its TAB, which matches only right before a TAB.
bool steht_vor_tab(QStringView zeile, const tab_stellen& tabs, QStringView name)
{
    // Where the characters before the TAB and the name's last are both ASCII they must be alike
    // but for the letter case (bit 5 of a letter); only there the whole name is compared.
    const char16_t letztes = name.isEmpty() ? 0 : name.back().unicode();
    for (const qsizetype t : tabs) {
        if (t < name.size())
            continue;
        const char16_t davor = t > 0 ? zeile[t - 1].unicode() : 0;
        if (!name.isEmpty() && davor < 0x80 && letztes < 0x80 && (davor | 0x20) != (letztes | 0x20))
            continue;
        if (gleich(zeile.sliced(t - name.size(), name.size()), name))
            return true;
    }
    return false;
}

}

QString ermittele_vyk_mat_nr(QStringView name)
{
    // Name or symbol followed by its TAB: both fields of a row end in one.
    for (const QString& zeile : std::as_const(zvf::e_vyk_mats)) {
        if (steht_vor_tab(zeile, tabs_von(zeile), name))
            return feld(zeile, 3).toString();
    }
    return {};
}

zeilen_nummern bio_mat_zeilen(const QStringList& tabelle, QStringView materialien)
{
    zeilen_nummern zeilen;
    if (materialien.isEmpty())
        return zeilen;
    // The materials' names in their order, each then given the code of the first row that names
    // it (as `ermittele_vyk_mat_nr` gives it): the rows are looked at once for all of a planet's
    // materials, not once for each.
    static constexpr QStringView k_name = u"Name:";
    QVarLengthArray<QStringView, 24> namen;
    qsizetype p = Basiczusatzfunktionen::finde(materialien, k_name);
    while (p >= 0) {
        const qsizetype anfang = p + k_name.size();
        const qsizetype naechster = Basiczusatzfunktionen::finde(materialien, k_name, anfang);
        const QStringView stueck = materialien.mid(anfang, naechster < 0 ? -1 : naechster - anfang);
        const qsizetype komma = stueck.indexOf(u',');
        namen.append((komma < 0 ? stueck : stueck.left(komma)).trimmed());
        p = naechster;
    }
    QVarLengthArray<qsizetype, 24> gefunden(namen.size(), -1);
    qsizetype offen = namen.size();
    for (qsizetype i = 0; i < tabelle.size() && offen > 0; ++i) {
        const QString& zeile = tabelle.at(i);
        const tab_stellen tabs = tabs_von(zeile);
        for (qsizetype m = 0; m < namen.size(); ++m) {
            if (gefunden[m] < 0 && steht_vor_tab(zeile, tabs, namen[m])) {
                // A row whose code has no characters is found all the same: the name looks no further.
                gefunden[m] = i;
                --offen;
            }
        }
    }
    for (const qsizetype i : gefunden) {
        if (i >= 0 && !feld(tabelle.at(i), 3).isEmpty())
            zeilen.append(i);
    }
    return zeilen;
}

QString ermittele_bio_mats_von_planet(QStringView materialien)
{
    const QStringList& tabelle = zvf::e_vyk_mats;
    QString ergebnis;
    for (const qsizetype i : bio_mat_zeilen(tabelle, materialien)) {
        if (!ergebnis.isEmpty())
            ergebnis += QLatin1Char(',');
        ergebnis += feld(tabelle.at(i), 3);
    }
    return ergebnis;
}

}
