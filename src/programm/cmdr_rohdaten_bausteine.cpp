// The builders of the journal snapshot views. A snapshot is the commander's last line of one
// event with its double quotes removed; the builders take it apart by plain text search, as the
// program reads every journal line, and change nothing.

#include "programm/cmdr_rohdaten.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "store/cmdr_saetze.h"

#include <algorithm>

namespace cmdr_rohdaten {

namespace bzf = Basiczusatzfunktionen;

namespace {

const QString k_tab = QStringLiteral("\t");

QString feld(QStringView text, QAnyStringView trenner, qint64 n) { return bzf::mynthfield(text, trenner, n); }

// The text after the first `k` (up to a second `k`), and the text before it.
QString nach(QStringView text, QAnyStringView k) { return feld(text, k, 2); }
QString vor(QStringView text, QAnyStringView k) { return feld(text, k, 1); }

// Cut at every occurrence of `s`, letter case ignored.
QStringList teile(const QString& text, const QString& s) { return text.split(s, Qt::KeepEmptyParts, Qt::CaseInsensitive); }

bool enthaelt(QStringView text, QStringView k) { return bzf::finde(text, k) >= 0; }

// Whether the number a count text begins with is above 0.
bool anzahl_positiv(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    bool ok = false;
    return i > 0 && text.left(i).toLongLong(&ok) > 0 && ok;
}

QString ohne(QString text, const QStringList& zeichen)
{
    for (const QString& z : zeichen)
        text.remove(z, Qt::CaseInsensitive);
    return text;
}

// An item's display name: its localised name when it has one, else the game's identifier.
QString item_name(const QString& teil)
{
    if (enthaelt(teil, u"Name_Loca"))
        return vor(nach(teil, u"Name_Localised:"), u",").trimmed();
    return vor(nach(teil, u"Name:").trimmed(), u",").trimmed();
}

// The lists of a materials or ship-locker snapshot body, cut at `listen_ende`: per list its name
// and, sorted, its items of a count above 0 as `eintrag` makes them; an empty line after each.
template <typename F> void listen_anhaengen(uebergabe& u, const QString& body, const QString& listen_ende, F eintrag)
{
    for (const QString& stueck : teile(body, listen_ende)) {
        const QStringList teile_ = teile(stueck, QStringLiteral("{"));
        if (!enthaelt(teile_.first(), u"["))
            continue;
        const QString gruppe = ohne(vor(teile_.first(), u"["), {QStringLiteral(","), QStringLiteral(":")}).trimmed();
        QStringList eintraege;
        for (qsizetype i = 1; i < teile_.size(); ++i) {
            const QString& teil = teile_.at(i);
            if (!enthaelt(teil, u"Name"))
                continue;
            const QString anzahl = ohne(nach(teil, u"Count:"), {QStringLiteral("}"), QStringLiteral(",")}).trimmed();
            if (anzahl_positiv(anzahl))
                eintraege.append(eintrag(teil, anzahl));
        }
        eintraege.sort();
        for (const QString& e : std::as_const(eintraege))
            u.zeilen.append(gruppe + k_tab + e);
        u.zeilen.append(QString());
    }
}

}

void baue_materialien(const ed_cmdr& cmdr, uebergabe& u)
{
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("120,,60");
    u.listen_breite = 500;
    const QString& snapshot = cmdr.e_materials;
    kopf_anhaengen(u, snapshot, u"Raw:", {QStringLiteral("Typ"), QStringLiteral("Name"), QStringLiteral("Anzahl")});
    listen_anhaengen(u, nach(snapshot, u"event:Materials"), QStringLiteral("]"),
                     [](const QString& teil, const QString& anzahl) { return item_name(teil) + k_tab + anzahl; });
}

void baue_schifflager(const ed_cmdr& cmdr, uebergabe& u)
{
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("120,,25%,60");
    u.listen_breite = 600;
    const QString& snapshot = cmdr.e_shiplocker;
    kopf_anhaengen(u, snapshot, u"Items:",
                   {QStringLiteral("Typ"), QStringLiteral("Name"), QStringLiteral("OwnerID/MissID"), QStringLiteral("Anzahl")});
    listen_anhaengen(u, nach(snapshot, u"event:ShipLocker,"), QStringLiteral("],"),
                     [](const QString& teil, const QString& anzahl) {
                         QString besitzer = vor(nach(teil, u"OwnerId:"), u",").trimmed();
                         if (enthaelt(teil, u"MissionId:"))
                             besitzer = vor(besitzer + QLatin1Char('/') + nach(teil, u"MissionId:"), u",").trimmed();
                         besitzer = ohne(besitzer, {QStringLiteral("}"), QStringLiteral(",")}).trimmed();
                         return item_name(teil) + k_tab + besitzer + k_tab + anzahl;
                     });
}

void baue_rucksack(const ed_cmdr& cmdr, uebergabe& u)
{
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("100%");
    u.listen_breite = 500;
    const QString& snapshot = cmdr.e_back_pack;
    const QString body = nach(snapshot, u"Backpack,").trimmed();
    for (const QString& stueck : teile(body, QStringLiteral("]"))) {
        // Every list after the first that gave lines stands apart by an empty line.
        if (!u.zeilen.isEmpty())
            u.zeilen.append(QString());
        QString abschnitt = vor(stueck, u":");
        if (abschnitt.contains(u','))
            abschnitt = ohne(abschnitt, {QStringLiteral(",")}).trimmed();
        const QString items = nach(nach(body, QString(abschnitt + QLatin1Char(':'))).trimmed(), u"[");
        if (!enthaelt(items, u"Name:"))
            continue;
        QStringList teile_ = teile(items, QStringLiteral("Name:"));
        teile_.removeFirst();
        for (const QString& teil : std::as_const(teile_)) {
            const QString name = enthaelt(teil, u"Name_Localised:") ? vor(nach(teil, u"Name_Localised:"), u",")
                                                                     : vor(teil, u",");
            const QString besitzer = vor(nach(teil, u"OwnerID:"), u",");
            const QString anzahl = vor(nach(teil, u"Count:"), u"}").trimmed();
            if (anzahl_positiv(anzahl))
                u.zeilen.append(abschnitt + k_tab + name + k_tab + besitzer + k_tab + anzahl);
        }
    }
    if (u.zeilen.isEmpty())
        return;
    // Heading and titles go in front once the backpack is known to hold something.
    const QStringList daten = u.zeilen;
    u.zeilen.clear();
    kopf_anhaengen(u, snapshot, u"", {QStringLiteral("Art"), QStringLiteral("Typ"), QStringLiteral("OwnerID"), QStringLiteral("Anzahl")});
    u.zeilen.append(daten);
    u.breiten = QStringLiteral("30%,30%,20%,20%");
}

QString statistik_wert(QStringView wert)
{
    // The last value of the event carries the event's closing braces.
    wert = wert.trimmed();
    while (wert.endsWith(u'}'))
        wert = wert.chopped(1).trimmed();
    bool ok = false;
    const qint64 zahl = wert.toLongLong(&ok);
    if (!ok)
        return wert.toString();
    // "###,###,###,###,##0": grouped in threes with ",", whatever the user's locale.
    static const QLocale englisch(QLocale::English, QLocale::UnitedStates);
    return englisch.toString(zahl);
}

void baue_statistik(const ed_cmdr& cmdr, uebergabe& u)
{
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("120,,120");
    u.listen_breite = 600;
    const QString& snapshot = cmdr.e_statistic;
    kopf_anhaengen(u, snapshot, u"Bank_Account:", {QStringLiteral("Art"), QStringLiteral("Item"), QStringLiteral("Wert")});
    for (const QString& stueck : teile(nach(snapshot, u"event:Statistics"), QStringLiteral("},"))) {
        const QString name = ohne(vor(stueck, u":{"), {QStringLiteral(","), QStringLiteral(":")}).trimmed();
        const QString inhalt = nach(stueck, u":{");
        const QStringList items = inhalt.split(QStringLiteral(", "));
        if (inhalt.isEmpty() || !items.first().contains(u':'))
            continue;
        for (const QString& item : items) {
            if (item.size() <= 5)
                continue;
            u.zeilen.append(name + k_tab + vor(item, u":").trimmed() + k_tab + statistik_wert(nach(item, u":")) + k_tab);
        }
        u.zeilen.append(QString());
    }
}

void baue_ingenieure(const ed_cmdr& cmdr, uebergabe& u)
{
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("30%,20%,20%,10%,20%");
    const QString& snapshot = cmdr.e_engineer_progress;
    kopf_anhaengen(u, snapshot, u"Engineers:",
                   {QStringLiteral("Ingenieur"), QStringLiteral("ID"), QStringLiteral("Fortschritt"), QStringLiteral("Rang"),
                    QStringLiteral("Rangfortschritt")});
    for (const QString& stueck : teile(nach(snapshot, u"Engineers:"), QStringLiteral("},"))) {
        if (!enthaelt(stueck, u"Engineer:"))
            continue;
        QStringList werte;
        for (const char16_t* k : {u"Engineer:", u"EngineerID:", u"Progress:", u"Rank:", u"RankProgress:"})
            werte.append(vor(nach(stueck, QStringView(k)), u",").trimmed());
        u.zeilen.append(ohne(werte.join(k_tab), {QStringLiteral("}"), QStringLiteral(",")}));
    }
}

namespace {

struct schluessel_wert_art {
    const char16_t* code;
    QString ed_cmdr::*feld;
    const char16_t* zeit_schluessel;
    const char16_t* listen_schluessel;
    const char16_t* titel1;
    const char16_t* titel2; // none: the text table's "Reputation"
};

constexpr schluessel_wert_art k_schluessel_werte[] = {
    {u"RNG", &ed_cmdr::e_rank, u"Combat:", u":Rank,", u"Tätigkeit", u"Rang"},
    {u"REP", &ed_cmdr::e_reputation, u"Empire:", u":Reputation,", u"Supermacht", nullptr},
    {u"FOR", &ed_cmdr::e_progress, u"Combat:", u":Progress,", u"Tätigkeit", u"Fortschritt"},
    {u"CPP", &ed_cmdr::e_powerplay, u"Powerplay:", u"Powerplay,", u"Art", u"Wert"},
};

}

void baue_schluessel_werte(const ed_cmdr& cmdr, uebergabe& u)
{
    const auto art = std::find_if(std::begin(k_schluessel_werte), std::end(k_schluessel_werte),
                                  [&u](const schluessel_wert_art& a) { return bzf::gleich(u.code, QStringView(a.code)); });
    if (art == std::end(k_schluessel_werte))
        return;
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("50%,50%");
    const QString& snapshot = cmdr.*(art->feld);
    const QString titel2 = art->titel2 ? QString::fromUtf16(art->titel2)
                                       : Textdaten::wtxt_oder(Textdaten::k_wtxt_Reputation, QStringLiteral("Reputation"));
    kopf_anhaengen(u, snapshot, QStringView(art->zeit_schluessel), {QString::fromUtf16(art->titel1), titel2});
    const QString body = vor(nach(snapshot, QStringView(art->listen_schluessel)).trimmed(), u"}").trimmed();
    // An empty snapshot (or one without the event's members) gives no row.
    if (body.isEmpty())
        return;
    for (const QString& item : body.split(u','))
        u.zeilen.append(vor(item, u":").trimmed() + k_tab + nach(item, u":").trimmed());
}

void baue_fc_daten(const ed_cmdr& cmdr, uebergabe& u)
{
    u.auswahl_modus = 2;
    u.breiten = QStringLiteral("15%,25%,23%,13%,24%");
    u.listen_breite = 600;
    // Cargo moved to or from the carrier since its last CarrierStats shows at once, as it will
    // after the next start.
    const QString status = Datei_ein_und_ausgabe::fc_status_mit_laderaum(cmdr);
    kopf_anhaengen(u, status, u"SpaceUsage:",
                   {QStringLiteral("Typ"), QStringLiteral("Art/Funktion"), QStringLiteral("Wert/Aktiv"),
                    QStringLiteral("in Betrieb"), QStringLiteral("Name")});

    // The carrier's plain values.
    const QString allgemein = Textdaten::wtxt_oder(Textdaten::k_wtxt_Allgemein, QStringLiteral("Allgemein"));
    for (const QString& f : nach(vor(status, u"SpaceUsage:"), u"CarrierStats,").split(u',')) {
        if (f.contains(u':'))
            u.zeilen.append(allgemein + k_tab + vor(f, u":").trimmed() + k_tab + nach(f, u":").trimmed());
    }

    // Space usage and finance, as written (keys keep their leading blank).
    u.zeilen.append(QString());
    for (const QString& stueck : vor(nach(status, u"SpaceUsage:"), u"Crew:[").split(u'}')) {
        QString name = vor(stueck, u":").trimmed();
        if (enthaelt(name, u"Total")) {
            name = QStringLiteral("Capacity");
        } else {
            u.zeilen.append(QString());
            name = ohne(name, {QStringLiteral(",")}).trimmed();
        }
        // The remainder behind the last object has nothing after a "{": it gives no line.
        for (const QString& f : nach(stueck, u"{").split(u',')) {
            if (!f.isEmpty())
                u.zeilen.append(name + k_tab + vor(f, u":") + k_tab + nach(f, u":"));
        }
    }

    // The crew, one line per service, its values in the order the journal gives them.
    u.zeilen.append(QString());
    u.zeilen.append(QStringList{QString(), QStringLiteral("CrewRole"), QStringLiteral("Activated"),
                                QStringLiteral("Enabled"), QStringLiteral("CrewName")}
                        .join(k_tab));
    for (const QString& stueck : vor(nach(status, u"Crew:["), u"]").split(u'}')) {
        QString gesammelt;
        for (const QString& f : nach(stueck, u"{").split(u',')) {
            if (f.size() > 10)
                gesammelt += k_tab + nach(f, u":").trimmed();
            else
                gesammelt.clear();
        }
        if (!gesammelt.isEmpty())
            u.zeilen.append(QStringLiteral("Crew") + gesammelt);
    }

    // Installed packs; a list with nothing in it shows nothing, not even its title.
    const auto packs = [&u, &status](QStringView schluessel, const QString& name, qsizetype kuerzer_leert) {
        const QString liste = vor(nach(status, schluessel), u"]").trimmed();
        if (liste.size() <= 10)
            return;
        u.zeilen.append(QString());
        u.zeilen.append(QStringList{QString(), QStringLiteral("PackTheme"), QStringLiteral("PackTier"),
                                    QStringLiteral("n. a."), QStringLiteral("n. a.")}
                            .join(k_tab));
        for (const QString& stueck : liste.split(u'}')) {
            QString gesammelt;
            for (const QString& f : nach(stueck, u"{").split(u',')) {
                if (kuerzer_leert > 0) {
                    if (f.size() <= kuerzer_leert)
                        gesammelt.clear();
                    else
                        gesammelt += k_tab + nach(f, u":").trimmed();
                } else if (f.contains(u':')) {
                    gesammelt += k_tab + nach(f, u":").trimmed();
                }
            }
            if (!gesammelt.isEmpty())
                u.zeilen.append(name + gesammelt);
        }
    };
    packs(u"ShipPacks:[", QStringLiteral("ShipPacks"), 0);
    packs(u"ModulePacks:[", QStringLiteral("ModulePacks"), 3);
}

}
