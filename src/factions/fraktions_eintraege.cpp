/*
 * Builds and splits the tab-separated text that stands for one faction entry, supplies the
 * built-in entry, and checks links to the faction site. `eintrag_bauen` and `eintrag_felder` are
 * counterparts and must keep the same field order: display name, faction, link, then the systems,
 * closed by `k_fraktionsende`. The link functions take the site's address from `e_inara_server` at
 * each call, so they follow a change of it at once.
 */
#include "factions/fraktions_eintraege.h"

#include "factions/inara_fraktions_bearbeitung.h"

namespace Inara_fraktions_bearbeitung {

namespace {

constexpr char16_t k_tab = u'\t';

// The built-in faction's core systems, in alphabetical order ignoring letter case.
constexpr const char16_t* k_brannoch_systeme[] = {
    u"Achenar", u"Aganippe", u"Alioth", u"Andel", u"Arque", u"Asellus", u"Bactrian", u"BD+03 2338",
    u"BD+47 2112", u"Belanit", u"Beta Hydri", u"Bhritzameno", u"Caelinus", u"Canonnia", u"CD-28 2139",
    u"Cemiess", u"Ceos", u"Chamaro", u"Col 285 Sector AB-C d12-34", u"Col 285 Sector GK-M b21-3",
    u"Col 285 Sector KE-F c11-17", u"Col 285 Sector PZ-A a29-2", u"Col 285 Sector UE-G c11-5", u"Cubeo",
    u"Diaguandri", u"Dulos", u"Eravate", u"Eta Carina", u"Exbeur", u"Ferenthur", u"G 139-50", u"G 203-51",
    u"Gandharvi", u"Giryak", u"Gliese 58", u"Gliese Prime", u"Hepa", u"HIP 10716",
    u"HIP 10716 Sector FL-B b2-1", u"HIP 17862", u"HIP 20485", u"HIP 22460", u"HIP 3181", u"HIP 59533",
    u"HIP 80364", u"HR 1185", u"HR 8444", u"Hyades Sector DL-X b1-2", u"Hyades Sector EB-X d1-51",
    u"Hyades Sector IC-K b9-4", u"Hyperion", u"Ikurrumin", u"Jotun", u"Kamadhenu", u"Kremainn", u"Lave",
    u"Leesti", u"LFT 1361", u"LHS 1163", u"LHS 2936", u"LHS 3447", u"LP 5-88", u"LP 98-132", u"LTT 1349",
    u"LTT 9810", u"Maia", u"Merope", u"Mitterand", u"Nanomam", u"Naraka", u"New Yembo", u"Orrere",
    u"Pleiades Sector HR-W d1-41", u"Pleiades Sector IH-V c2-5", u"Pleione", u"Quince", u"Rhea", u"Riedquat",
    u"Ross 1051", u"Ross 128", u"Ross 780", u"Shinrarta", u"Sirius", u"Stein 2051", u"Synuefe AA-P c22-7",
    u"Synuefe EU-Q c21-10", u"Synuefe XO-P b44-2", u"Tau Ceti", u"Tir", u"Uszaa", u"Van Maanen", u"Varati",
    u"Wolf", u"Wolf 359", u"Wolf 397", u"Wyrd 12", u"Xibalba", u"Yakabugai", u"Zaonce",
};
// Adding or dropping a name stops the build until this number is changed too.
static_assert(std::size(k_brannoch_systeme) == 99);

QString basis() { return e_inara_server; }

}

QString praesenz_praefix()
{
    QString b = basis();
    // Any number of trailing slashes is removed, so the prefix comes out the same however the
    // server address ends; `link_ist_ladbar` searches for exactly this text.
    while (b.endsWith(u'/'))
        b.chop(1);
    return b + k_pfad_fraktions_praesenz;
}

QString brannoch_eintrag()
{
    QStringList systeme;
    for (const char16_t* s : k_brannoch_systeme)
        systeme.append(QString::fromUtf16(s));
    return eintrag_bauen(QStringLiteral("Kernsysteme der Brannoch"), QStringLiteral("Brannoch"),
                         praesenz_praefix() + k_brannoch_inara_id + u'/', systeme);
}

QString eintrag_bauen(const QString& anzeigename, const QString& fraktion, const QString& link,
                      const QStringList& systeme)
{
    // The tab is the only separator and is not escaped, so no field or system name may contain
    // one.
    return anzeigename + k_tab + fraktion + k_tab + link + k_tab + systeme.join(k_tab) + k_tab + k_fraktionsende;
}

QString anzeigename(const QString& eintrag) { return eintrag.section(k_tab, 0, 0); }

QStringList eintrag_felder(const QString& eintrag)
{
    const qsizetype ende = eintrag.indexOf(k_tab + k_fraktionsende);
    QStringList felder = (ende < 0 ? eintrag : eintrag.left(ende)).split(k_tab);
    // Callers read the first three fields by index; "A", tab, "B" therefore gives "A", "B" and an
    // empty link.
    while (felder.size() < 3)
        felder.append(QString());
    return felder;
}

bool brannoch_fraktionen_definieren(const QString& eingebaut)
{
    // Entries already in the list take precedence: the built-in one only fills an empty list, and
    // the current faction and link are then left alone too.
    if (!e_inara_fraktionen.isEmpty())
        return false;
    e_inara_fraktionen.append(eingebaut);
    // This is the raw split, not `eintrag_felder`: faction and link stand at 1 and 2, and the end
    // marker stays in the list.
    e_fraktion_systeme = eingebaut.split(k_tab);
    e_aktueller_inara_link = e_fraktion_systeme.value(2);
    e_aktuelle_inara_fraktion = e_fraktion_systeme.value(1);
    return true;
}

QUrl inara_link(const QString& link)
{
    const QUrl seite(basis());
    if (link.trimmed().isEmpty() || !seite.isValid() || seite.host().isEmpty())
        return {};
    // Resolved, not appended: "@other.host" or "//other.host" appended to the site's address
    // would name another host.
    const QUrl ziel = seite.resolved(QUrl(link.trimmed()));
    const bool web = ziel.scheme() == u"https" || ziel.scheme() == u"http";
    // Ports are compared as written, with -1 for none, so a link that names a port needs a site
    // address naming the same one. A refused link gives an empty QUrl.
    if (!ziel.isValid() || !web || ziel.host().compare(seite.host(), Qt::CaseInsensitive) != 0
        || ziel.port() != seite.port() || !ziel.userInfo().isEmpty())
        return {};
    return ziel;
}

bool link_ist_ladbar(const QString& link)
{
    const QString praefix = praesenz_praefix();
    const qsizetype i = link.indexOf(praefix, 0, Qt::CaseInsensitive);
    if (i < 0)
        return false;
    const qsizetype von = i + praefix.size();
    const qsizetype zweites = link.indexOf(praefix, von, Qt::CaseInsensitive);
    // More than one character must follow the prefix, up to its next occurrence if it was pasted
    // twice: "/" alone gives 1 and fails, "7/" gives 2 and passes.
    return (zweites < 0 ? link.size() : zweites) - von > 1;
}

}
