// Material and micro-resource counts: one change event applied to a stored Materials or
// ShipLocker snapshot, in the game's own text form.

#include "journal/materialien.h"
#include "journal/materialien_zustand.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ereignis_zeit.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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

bool ist_namensende(QChar c) { return c == u',' || c == u' ' || c == u'}'; }
char16_t klein(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// The "Name:" of a snapshot, found once, so that each item of an event looks at the entries
// instead of searching the whole text (a Materials snapshot holds a hundred entries and more, and every
// item searched it once to find its entries and once more after setting its count). It finds
// what `eintraege_von` finds: every place where `finde` finds "Name:" (a match of "Name:" + name
// begins with one), with the name behind it up to its first blank, "," or "}" (or the text's
// end). A name of ASCII without those characters matches there exactly when that name has its
// length and its letters, folded; a name in the text with other characters is compared by
// `finde` itself, and a name searched for with them takes `eintraege_von`.
class namens_index {
public:
    QList<qsizetype> eintraege(const QString& liste, const QString& name)
    {
        bool einfach = true;
        for (QChar c : name)
            einfach = einfach && c.unicode() < 0x80 && !ist_namensende(c);
        if (!einfach || name.isEmpty())
            return eintraege_von(liste, name);
        if (!m_gueltig)
            bauen(liste);
        const qsizetype laenge = name.size();
        const char16_t erstes = klein(name.at(0).unicode());
        const char16_t* text = reinterpret_cast<const char16_t*>(liste.constData());
        const char16_t* such = reinterpret_cast<const char16_t*>(name.constData());
        QList<qsizetype> orte;
        QString schluessel;
        for (const eintrag& e : m_eintraege) {
            if (e.ascii) {
                if (e.name_ende - e.name_ab != laenge || e.erstes != erstes)
                    continue;
                qsizetype k = 1;
                while (k < laenge && klein(text[e.name_ab + k]) == klein(such[k]))
                    ++k;
                if (k == laenge)
                    orte.append(e.name_ende);
                continue;
            }
            // Only a few letters outside ASCII fold into ASCII ones (the Kelvin sign): `finde`
            // decides, at this one place.
            if (schluessel.isEmpty())
                schluessel = QStringLiteral("Name:") + name;
            const qsizetype p = e.name_ab - 5;
            const qsizetype ende = p + schluessel.size();
            if (bzf::finde_vor(liste, schluessel, p, ende) == p
                && (ende == liste.size() || ist_namensende(liste.at(ende))))
                orte.append(ende);
        }
        return orte;
    }

    // `liste` has had the `alt` characters at `ab` replaced by `neu` ones. Entries before the
    // change and behind it stay (those behind moved); one whose "Name:" or name the change
    // touches, or a "Name:" the change made, has the index made anew at its next use.
    void ersetzt(const QString& liste, qsizetype ab, qsizetype alt, qsizetype neu)
    {
        if (!m_gueltig)
            return;
        const qsizetype verschiebung = neu - alt;
        for (eintrag& e : m_eintraege) {
            // The name's end counts: a blank, "," or "}" written over lengthens the name.
            if (e.name_ende < ab)
                continue;
            if (e.name_ab - 5 < ab + alt) {
                m_gueltig = false;
                return;
            }
            e.name_ab += verschiebung;
            e.name_ende += verschiebung;
        }
        // A "Name:" holding a character of the new text.
        if (bzf::finde_vor(liste, u"Name:", std::max<qsizetype>(ab - 4, 0), ab + neu + 4) >= 0)
            m_gueltig = false;
    }

private:
    struct eintrag {
        qsizetype name_ab = 0;   // just behind "Name:"
        qsizetype name_ende = 0; // the name's first blank, "," or "}", or the text's end
        char16_t erstes = 0;     // the name's first character, folded (ASCII names)
        bool ascii = true;
    };

    void bauen(const QString& liste)
    {
        m_eintraege.clear();
        for (qsizetype p = bzf::finde(liste, u"Name:"); p >= 0; p = bzf::finde(liste, u"Name:", p + 1)) {
            eintrag e;
            e.name_ab = p + 5;
            qsizetype i = e.name_ab;
            for (; i < liste.size() && !ist_namensende(liste.at(i)); ++i)
                e.ascii = e.ascii && liste.at(i).unicode() < 0x80;
            e.name_ende = i;
            e.erstes = i > e.name_ab ? klein(liste.at(e.name_ab).unicode()) : 0;
            m_eintraege.push_back(e);
        }
        m_gueltig = true;
    }

    std::vector<eintrag> m_eintraege;
    bool m_gueltig = false;
};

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
void zahl_setzen(QString& liste, namens_index& index, qsizetype ab, qsizetype bis, const QString& alt, qint64 neu)
{
    const QString such = QStringLiteral("Count:") + alt;
    const qsizetype p = bzf::finde(liste, such, ab);
    if (p < 0 || (bis >= 0 && p >= bis))
        return;
    const QString zahl = QStringLiteral("Count:") + bzf::myint64tostring(neu);
    liste.replace(p, such.size(), zahl);
    index.ersetzt(liste, p, such.size(), zahl.size());
}

// A count of the snapshot or the line: read digit by digit, so one near the 64-bit limit keeps
// its last digits and one beyond it stays at the limit, as the sums with it do.
qint64 zahl(const QString& text) { return bzf::dezimal_ganzzahl(text); }

void posten_anwenden(QString& liste, namens_index& index, const QString& posten, qint64 faktor,
                     const QString& kategorie)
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
    QList<qsizetype> orte = index.eintraege(liste, name);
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
        const QString neu
            = QStringLiteral(", { Name:") + posten.left(zu < 0 ? posten.size() : zu) + QStringLiteral(" }");
        liste.insert(klammer, neu);
        index.ersetzt(liste, klammer, 0, neu.size());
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
        zahl_setzen(liste, index, orte.at(i), bis(i), alt, qMax<qint64>(summe, 0));
        orte = index.eintraege(liste, name);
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
        zahl_setzen(liste, index, orte.at(i), bis(i), alt, qMax<qint64>(summe, 0));
        orte = index.eintraege(liste, name);
        if (summe > 0)
            break;
    }
}

// A snapshot's index beside the text it was made for. A commander's snapshot is the result of
// the change before, kept as it was returned: the same text (`selber_text`), which cannot have
// changed since, as the copy kept here shares it and any change to a shared text makes a text of
// its own.
struct gemerkter_index {
    QString text;
    namens_index index;
};

// Only a text in memory of its own is kept by the copy: one over memory it does not own
// (`QString::fromRawData`) could be another text at the same place later.
bool eigener_speicher(const QString& text)
{
    return const_cast<QString::DataPointer&>(text.data_ptr()).d_ptr() != nullptr;
}

}

namespace Grund_funktionen {

struct material_merker {
    std::array<gemerkter_index, 4> plaetze;
    size_t naechster_platz = 0; // which place goes next
};

void materialien_zustand_zuruecksetzen() { KORVANE_MATERIALIEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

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
    if (!c_material_merker)
        c_material_merker = std::make_shared<material_merker>();
    auto& gemerkt = c_material_merker->plaetze;
    size_t platz = gemerkt.size();
    for (size_t i = 0; i < gemerkt.size() && platz == gemerkt.size(); ++i) {
        if (eigener_speicher(liste) && bzf::selber_text(gemerkt[i].text, liste))
            platz = i;
    }
    namens_index index;
    if (platz < gemerkt.size())
        index = std::exchange(gemerkt[platz].index, namens_index());
    else
        platz = c_material_merker->naechster_platz++ % gemerkt.size();
    for (const teil& t : teile) {
        QStringList posten = t.text.split(QStringLiteral("Name:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
        if (posten.size() > 1)
            posten.removeFirst();
        for (const QString& p : posten)
            posten_anwenden(ergebnis, index, p, t.faktor, kategorie);
    }
    // Field 1 at "," of field 2 at "timestamp:", without splitting the rest of the snapshot.
    QString alte_zeit = bzf::wert_ansicht(ergebnis, u"timestamp:", u",").toString();
    alte_zeit.remove(u'\r');
    alte_zeit.remove(u'\n');
    alte_zeit = alte_zeit.trimmed();
    if (!alte_zeit.isEmpty()) {
        const qsizetype p = bzf::finde(ergebnis, alte_zeit);
        if (p >= 0) {
            const QString zeit = ereignis_zeitstempel(e);
            ergebnis.replace(p, alte_zeit.size(), zeit);
            index.ersetzt(ergebnis, p, alte_zeit.size(), zeit.size());
        }
    }
    if (eigener_speicher(ergebnis))
        gemerkt[platz] = {ergebnis, std::move(index)};
    zentrale_variablen_festlegungen::flag_material_audatiert = true;
    return ergebnis;
}

}
