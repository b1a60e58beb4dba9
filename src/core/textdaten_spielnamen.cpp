// Display texts of the game's internal names: the look-up on the table read from the
// display-text file.

#include "core/textdaten.h"
#include "core/basiczusatzfunktionen.h"

#include "core/event_auswertung_zustand.h"

namespace Textdaten {

namespace {

const QString k_kind_spalte = QStringLiteral("Typ");
const QString k_kind_kategorie = QStringLiteral("tpp");
const QString k_kind_ware = QStringLiteral("mtl");
const QString k_ende_alte_tabelle = QStringLiteral("chk");
const QString k_vorgabe_sprache = QStringLiteral("German");

using Basiczusatzfunktionen::gleich;

// The cell of a row in a column; a row too short for the column (or a missing row) yields the
// empty text.
QString zelle(const ed_fdev_bez_zu_sprache* zeile, qsizetype spalte)
{
    if (!zeile || spalte < 0 || spalte >= zeile->e_sprachwerte.size())
        return {};
    return zeile->e_sprachwerte.at(spalte);
}

// The lowest header column whose caption equals `text` (letter case ignored), or -1.
qsizetype spalte_mit_titel(const QStringList& kopf, const QString& text)
{
    for (qsizetype i = 0; i < kopf.size(); ++i)
        if (gleich(kopf.at(i), text))
            return i;
    return -1;
}

// The column of a language: the one named exactly like it, else the German one, else column 0.
qsizetype sprach_spalte(const QStringList& kopf, const QString& sprache)
{
    if (!sprache.isEmpty()) {
        const qsizetype genau = spalte_mit_titel(kopf, sprache);
        if (genau >= 0)
            return genau;
    }
    for (qsizetype i = 0; i < kopf.size(); ++i)
        if (kopf.at(i).contains(k_vorgabe_sprache, Qt::CaseInsensitive))
            return i;
    return 0;
}

// List mode: the internal names of the rows whose cell under `ueberschrift` contains `name`
// (so the kind "mtl" selects every goods row, whatever its category), joined by TAB.
QString namen_liste(const QString& name, const QString& ueberschrift, const QStringList& kopf)
{
    QStringList namen;
    const qsizetype spalte = spalte_mit_titel(kopf, ueberschrift);
    if (spalte >= 0) {
        for (const auto& zeile : cl_fdev_bezeichnungen)
            if (zeile && zelle(zeile.get(), spalte).contains(name, Qt::CaseInsensitive))
                namen.append(zeile->e_fdev_wert);
        return namen.join(QLatin1Char('\t'));
    }
    // A table without the kind column knows no categories; its goods rows end at "chk".
    if (gleich(name, k_kind_kategorie))
        return {};
    for (const auto& zeile : cl_fdev_bezeichnungen) {
        if (!zeile)
            continue;
        if (gleich(zeile->e_fdev_wert.trimmed(), k_ende_alte_tabelle))
            break;
        namen.append(zeile->e_fdev_wert);
    }
    return namen.join(QLatin1Char('\t'));
}

// `mit_kategorie` false: the category of the row found is not looked up. The category of a
// material is translated with it switched off, so a table whose category row is itself marked as
// a material cannot make the look-up call itself without end.
QString nachschlagen(const QString& name, const QString& sprache_arg, const QString& ueberschrift,
                     bool mit_kategorie)
{
    const QString sprache = sprache_arg.isEmpty() ? Event_auswertung::e_akt_game_lng : sprache_arg;
    if (cl_fdev_bezeichnungen.size() < 2)
        return name;
    e_informal_kategorie.clear();

    const auto& kopf_zeile = cl_fdev_bezeichnungen.first();
    const QStringList kopf = kopf_zeile ? kopf_zeile->e_sprachwerte : QStringList();
    const qsizetype spalte = sprach_spalte(kopf, sprache);

    if (!ueberschrift.isEmpty())
        return namen_liste(name, ueberschrift, kopf);

    const bool hat_kind_spalte = !kopf.isEmpty() && gleich(kopf.first(), k_kind_spalte);
    const QString gesucht = name.trimmed();
    for (const auto& zeile : cl_fdev_bezeichnungen) {
        if (!zeile || !gleich(zeile->e_fdev_wert.trimmed(), gesucht))
            continue;
        if (mit_kategorie && hat_kind_spalte) {
            const QString kind = zelle(zeile.get(), 0);
            if (kind.contains(k_kind_ware, Qt::CaseInsensitive)) {
                const QString kategorie = kind.section(QLatin1Char(';'), 1, 1);
                const QString text = nachschlagen(kategorie, QString(), QString(), false);
                e_informal_kategorie = text;
            }
        }
        return zelle(zeile.get(), spalte);
    }
    return name;
}

}

QString fdev_bez_zu_sprache(const QString& name, const QString& sprache, const QString& ueberschrift)
{
    return nachschlagen(name, sprache, ueberschrift, true);
}

}

namespace Suchen {

QString suche_ausdruck_in_sprache(const QString& begriff, qint64 sprache_index)
{
    Q_UNUSED(sprache_index)
    return begriff;
}

}
