// Material and micro-resource counts: one change event applied to a stored Materials or
// ShipLocker snapshot, in the game's own text form.

#include "journal/materialien.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ereignis_zeit.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QList>
#include <QStringList>

namespace bzf = Basiczusatzfunktionen;

namespace {

struct teil {
    QString text;
    qint64 faktor = 0;
};

// Where name `name` has an entry: every "Name:" + name that the name's end follows (a blank, ","
// or "}"), so "iron" does not find "ironore". Positions just behind the name.
QList<qsizetype> eintraege_von(const QString& liste, const QString& name)
{
    QList<qsizetype> orte;
    const QString schluessel = QStringLiteral("Name:") + name;
    for (qsizetype p = bzf::finde(liste, schluessel); p >= 0; p = bzf::finde(liste, schluessel, p + 1)) {
        const qsizetype ende = p + schluessel.size();
        if (ende == liste.size() || liste.at(ende) == u',' || liste.at(ende) == u' ' || liste.at(ende) == u'}')
            orte.append(ende);
    }
    return orte;
}

// The entry behind position `ab` up to its "}".
QStringView eintrag_text(const QString& liste, qsizetype ab)
{
    const qsizetype ende = liste.indexOf(u'}', ab);
    return QStringView(liste).mid(ab, ende < 0 ? -1 : ende - ab);
}

// The count text of the entry behind `ab` as it stands ("50" of "Count:50 }").
QString zaehl_text(const QString& liste, qsizetype ab)
{
    const qsizetype p = bzf::finde(liste, u"Count:", ab);
    if (p < 0)
        return {};
    QString t = bzf::mynthfield(QStringView(liste).mid(p + 6), u",", 1).trimmed();
    t.remove(u'}');
    t.remove(u']');
    return t.trimmed();
}

// Writes `neu` in place of the entry's count behind `ab`, before `bis` (the name's next entry).
void zahl_setzen(QString& liste, qsizetype ab, qsizetype bis, const QString& alt, qint64 neu)
{
    const QString such = QStringLiteral("Count:") + alt;
    const qsizetype p = bzf::finde(liste, such, ab);
    if (p < 0 || (bis >= 0 && p >= bis))
        return;
    liste.replace(p, such.size(), QStringLiteral("Count:") + bzf::myint64tostring(neu));
}

qint64 zahl(const QString& text) { return bzf::ganzzahl_aus(bzf::myval(text), 0); }

void posten_anwenden(QString& liste, const QString& posten, qint64 faktor, const QString& kategorie)
{
    const QString name = bzf::mynthfield(posten, u",", 1).trimmed();
    if (name.isEmpty())
        return;
    qint64 aenderung = 0;
    if (bzf::finde(posten, u"Count:") >= 0) {
        QString t = bzf::mynthfield(bzf::mynthfield(posten, u"Count:", 2), u",", 1).trimmed();
        t.remove(u'}');
        aenderung = bzf::produkt_begrenzt(faktor, zahl(t.trimmed()));
    }
    QList<qsizetype> orte = eintraege_von(liste, name);
    if (orte.isEmpty()) {
        // Only a gain of a known category makes a new entry, in the game's form.
        if (faktor <= 0 || kategorie.isEmpty())
            return;
        const qsizetype k = bzf::finde(liste, kategorie);
        if (k < 0)
            return;
        const qsizetype klammer = liste.indexOf(u']', k);
        if (klammer < 0)
            return;
        const qsizetype zu = posten.indexOf(u'}');
        liste.insert(klammer, QStringLiteral(", { Name:") + posten.left(zu < 0 ? posten.size() : zu) + QStringLiteral(" }"));
        return;
    }
    const auto bis = [&](qsizetype i) { return i + 1 < orte.size() ? orte.at(i + 1) : qsizetype(-1); };
    const auto gebunden = [&](qsizetype i) { return bzf::finde(eintrag_text(liste, orte.at(i)), u"MissionID:") >= 0; };
    qint64 summe = 0;
    for (qsizetype i = 0; i < orte.size(); ++i) {
        if (gebunden(i))
            continue;
        const QString alt = zaehl_text(liste, orte.at(i));
        summe = bzf::summe_begrenzt(zahl(alt), aenderung);
        zahl_setzen(liste, orte.at(i), bis(i), alt, qMax<qint64>(summe, 0));
        orte = eintraege_von(liste, name);
        break;
    }
    // What the free entry could not give comes from the mission-bound ones, the last first.
    if (summe >= 0 || orte.size() < 2)
        return;
    for (qsizetype i = orte.size() - 1; i >= 0; --i) {
        if (!gebunden(i))
            continue;
        const QString alt = zaehl_text(liste, orte.at(i));
        summe = bzf::summe_begrenzt(summe, zahl(alt));
        zahl_setzen(liste, orte.at(i), bis(i), alt, qMax<qint64>(summe, 0));
        orte = eintraege_von(liste, name);
        if (summe > 0)
            break;
    }
}

}

namespace Grund_funktionen {

QString material_anzahl_veraendern(const ereignis& e, const QString& zusatz, const QString& liste)
{
    const QString& zeile = zusatz.isEmpty() ? e.zeile : zusatz;
    const QString& event_name = e.name;
    // The category is the event's own, also where the text to apply is another.
    const auto kategorie_aus = [&e](const char* schluessel) {
        const QString w = extrahiere_typ_aus_event(schluessel, e.zeile);
        return w.isEmpty() ? QString() : w + u':';
    };
    const auto geteilt = [](const QString& text, qint64 f0, qint64 f1) {
        const QStringList s = text.split(QStringLiteral("Received:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
        QList<teil> t{{s.at(0), f0}};
        // A third part has no direction; it counts for nothing.
        if (s.size() > 1)
            t.append({s.at(1), f1});
        return t;
    };
    QList<teil> teile;
    QString kategorie;
    const auto ist = [&](QStringView n) { return bzf::gleich(event_name, n); };
    if (ist(u"Synthesis") || ist(u"SellMicroResources") || ist(u"UpgradeSuit")) {
        teile = {{zeile, -1}};
    } else if (ist(u"MaterialCollected") || ist(u"BuyMicroResources") || ist(u"MissionCompleted")) {
        teile = {{zeile, 1}};
        kategorie = kategorie_aus("Category");
    } else if (ist(u"MaterialTrade")) {
        QString z = zeile;
        z.replace(QStringLiteral("Material:"), QStringLiteral("Name:"), Qt::CaseInsensitive);
        z.replace(QStringLiteral("Material_"), QStringLiteral("Name_"), Qt::CaseInsensitive);
        z.replace(QStringLiteral("Quantity:"), QStringLiteral("Count:"), Qt::CaseInsensitive);
        teile = geteilt(z, -1, 1);
        kategorie = kategorie_aus("TraderType");
    } else if (ist(u"EngineerCraft")) {
        teile = {{bzf::mynthfield(bzf::mynthfield(zeile, u"Ingredients:", 2), u"]", 1), -1}};
    } else if (ist(u"TradeMicroResources")) {
        teile = geteilt(zeile, -1, 1);
        kategorie = kategorie_aus("Category");
    }
    QString ergebnis = liste;
    for (const teil& t : teile) {
        QStringList posten = t.text.split(QStringLiteral("Name:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
        if (posten.size() > 1)
            posten.removeFirst();
        for (const QString& p : posten)
            posten_anwenden(ergebnis, p, t.faktor, kategorie);
    }
    const QString alte_zeit = bzf::mynthfield(bzf::mynthfield(ergebnis, u"timestamp:", 2), u",", 1).trimmed();
    if (!alte_zeit.isEmpty()) {
        const qsizetype p = bzf::finde(ergebnis, alte_zeit);
        if (p >= 0)
            ergebnis.replace(p, alte_zeit.size(), ereignis_zeitstempel(e));
    }
    zentrale_variablen_festlegungen::flag_material_audatiert = true;
    return ergebnis;
}

}
