/*
 * Works on goods entries kept as plain text: lies_waren_eintrag takes them apart, and such_name
 * gives the one form in which filters, summing, cargo lookup and hand edits compare goods, so a
 * change there shifts them together. berechne_bau_fuellung runs the entries through two
 * independent filters and builds the totals lines from what passed. schiffs_ladung makes a table
 * that stapel_von reads under the same name form. The results depend on the arguments alone,
 * except in ladung_zeit_aktuell, which reads and updates the shared times in
 * m_ladung_zeit_je_cmdr.
 */
#include "colonisation/bau_material.h"

#include "colonisation/kolonisation_daten_zustand.h"
#include "core/basiczusatzfunktionen.h"
#include "core/textdaten.h"
#include "core/waren_name.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace bzf = Basiczusatzfunktionen;

namespace Kolonisation {

namespace {

// The name under which a good is looked up: normalised, lower case.
QString such_name(const QString& name) { return Grund_funktionen::normalisierter_warenname(name.trimmed()).toLower(); }

// Whole numbers, rounded up; nothing to carry needs no flight.
qint64 fluege(qint64 menge, qint64 kapazitaet)
{
    const qint64 m = std::max<qint64>(menge, 0);
    // Needs a capacity above 0, which both callers check first. Taking the remainder separately
    // avoids the overflow that adding capacity - 1 could cause: 1500 t at 720 gives 2 + 1 = 3
    // flights, 1440 t gives exactly 2.
    return m / kapazitaet + (m % kapazitaet != 0 ? 1 : 0);
}

// Thousands grouped with the user's separator, as every other amount of the program.
QString tonnen(qint64 t) { return QLocale().toString(t); }

}

waren_eintrag lies_waren_eintrag(const QString& eintrag)
{
    waren_eintrag w;
    w.schluessel = eintrag.section(u':', 0, 0).trimmed();
    // Without a colon this is empty and the amount reads 0; text after a second colon is ignored,
    // so "steel:400:5" gives 400.
    w.menge_text = eintrag.section(u':', 1, 1);
    w.menge = bzf::mystringtoint64(w.menge_text);
    return w;
}

bool gleiche_ware(const QString& a, const QString& b) { return such_name(a) == such_name(b); }

QString fluege_text(qint64 menge, qint64 kapazitaet)
{
    // Also keeps a zero capacity away from the division in fluege.
    if (kapazitaet <= 0)
        return QStringLiteral(" ? ");
    return QString::number(fluege(menge, kapazitaet));
}

bool im_filter(const QString& filter, const QString& schluessel)
{
    if (filter.isEmpty())
        return true;
    // The enclosing semicolons yield empty parts, which are skipped. A filter of just ";" is not
    // empty but names no good, so nothing passes it.
    for (const QString& s : filter.split(u';', Qt::SkipEmptyParts))
        if (gleiche_ware(s, schluessel))
            return true;
    return false;
}

QString gesamt_text(qint64 gezeigt, qint64 anzahl, qint64 t, qint64 kapazitaet)
{
    QString text;
    if (gezeigt > 0)
        text = QString::number(gezeigt) + QStringLiteral(" von ");
    text += QString::number(anzahl) + u' '
        + Textdaten::wtxt_oder(Textdaten::k_wtxt_waren_mit_menge_in_t, QStringLiteral("Waren mit Menge in t"))
        + QStringLiteral(": ") + tonnen(t);
    // Flights for the whole sum, not the sum of the rows' flights: two goods of 100 t at 720 t
    // show 1 flight each, but 1 here.
    if (kapazitaet > 0)
        text += QStringLiteral(" noch ") + QString::number(fluege(t, kapazitaet)) + QStringLiteral(" Fl\u00fcge");
    return text;
}

bau_fuellung berechne_bau_fuellung(const QStringList& eintraege, const QString& filter, const QString& filter_fc,
                                   qint64 kapazitaet)
{
    bau_fuellung f;
    f.anzahl = eintraege.size();
    qint64 fc_summe = 0;
    for (const QString& e : eintraege) {
        const waren_eintrag w = lies_waren_eintrag(e);
        if (w.schluessel.isEmpty())
            continue;
        bau_zeile z{w.schluessel, Textdaten::fdev_bez_zu_sprache(w.schluessel, {}, {}), w.menge_text, w.menge,
                    fluege_text(w.menge, kapazitaet)};
        if (im_filter(filter, w.schluessel)) {
            f.material.append(z);
            f.gesamt = bzf::summe_begrenzt(f.gesamt, w.menge);
            // Stays 0 without a filter, which makes gesamt_text leave out the "von" part.
            if (!filter.isEmpty())
                ++f.gezeigt;
        }
        if (im_filter(filter_fc, w.schluessel)) {
            f.fc.append(z);
            if (!filter_fc.isEmpty()) {
                fc_summe = bzf::summe_begrenzt(fc_summe, w.menge);
                ++f.fc_gezeigt;
            }
        }
    }
    f.gesamt_zeile = gesamt_text(f.gezeigt, f.anzahl, f.gesamt, kapazitaet);
    // When the carrier filter is empty or matches no entry, the carrier total and its line are
    // taken over from the material list.
    if (f.fc_gezeigt > 0) {
        f.fc_gesamt = fc_summe;
        f.fc_gesamt_zeile = gesamt_text(f.fc_gezeigt, f.anzahl, fc_summe, kapazitaet);
    } else {
        f.fc_gesamt = f.gesamt;
        f.fc_gesamt_zeile = f.gesamt_zeile;
    }
    return f;
}

QStringList summierte_waren(const QList<QStringList>& projekt_waren)
{
    QStringList summe;
    // Lookup name to position in summe. The positions hold because the loop only appends; sorting
    // has to wait until it is done.
    QHash<QString, qsizetype> stelle;
    for (const QStringList& waren : projekt_waren) {
        for (const QString& e : waren) {
            const waren_eintrag w = lies_waren_eintrag(e);
            const QString name = such_name(w.schluessel);
            const auto it = stelle.constFind(name);
            if (it == stelle.constEnd()) {
                stelle.insert(name, summe.size());
                // The first entry goes in unchanged and is rewritten only when the good turns up
                // again: "steel:100" and "Steel:50" become "steel:150", while a lone "steel:007"
                // keeps its text.
                summe.append(e);
                continue;
            }
            const waren_eintrag bisher = lies_waren_eintrag(summe.at(*it));
            summe[*it] = summe.at(*it).section(u':', 0, 0) + u':' + bzf::myint64tostring(bisher.menge + w.menge);
        }
    }
    std::sort(summe.begin(), summe.end());
    return summe;
}

QStringList noch_nicht_gelistet(QStringList basis, const QStringList& projekt_eintraege)
{
    QSet<QString> gelistet;
    for (const QString& e : projekt_eintraege)
        gelistet.insert(such_name(lies_waren_eintrag(e).schluessel));
    // basis is a copy, so the caller's list keeps its order.
    std::sort(basis.begin(), basis.end());
    QStringList frei;
    for (const QString& m : std::as_const(basis))
        if (!m.trimmed().isEmpty() && !gelistet.contains(such_name(m)))
            frei.append(m);
    return frei;
}

QHash<QString, ladungs_stapel> schiffs_ladung(const QString& ship_cargo)
{
    QHash<QString, ladungs_stapel> ladung;
    if (ship_cargo.isEmpty())
        return ladung;
    for (const QString& e : ship_cargo.split(u'\t')) {
        const QString name = e.section(u':', 0, 0);
        // The total stands first under "Gesamt"; it is no good.
        if (name.trimmed().isEmpty() || bzf::gleich(name, u"Gesamt"))
            continue;
        // A good met for the first time starts with zero sum and stacks. "steel:400" followed by
        // "steel:20" ends with the text "20", the sum 420 and 2 stacks.
        ladungs_stapel& s = ladung[such_name(name)];
        s.anzahl_text = e.section(u':', 1, 1);
        s.summe = bzf::summe_begrenzt(s.summe, bzf::mystringtoint64(s.anzahl_text));
        ++s.stapel;
    }
    return ladung;
}

const ladungs_stapel* stapel_von(const QHash<QString, ladungs_stapel>& ladung, const QString& schluessel)
{
    const auto it = ladung.constFind(such_name(schluessel));
    // The pointer leads into the caller's hash: it is null for a good not on board and must not be
    // used once the hash is changed or destroyed.
    return it == ladung.constEnd() ? nullptr : &*it;
}

QString frachtraum_text(qint64 gefunden, qint64 t)
{
    if (t < 1)
        return {};
    return QString::number(gefunden) + QStringLiteral(" ben\u00f6tigte Waren im Frachtraum in t: ") + QString::number(t);
}

bool zeit_aktuell(zeiten_je_cmdr& zeiten, const QString& cmdr_fid, qint64 zeit)
{
    // Returns before the map is touched, so an event without a time neither creates an entry nor
    // resets the newest one.
    if (zeit == 0)
        return true;
    qint64& neueste = zeiten[cmdr_fid.toLower()];
    // Equal times pass, so several events of the same second all count: 100, 90, 100 gives true,
    // false, true.
    if (zeit < neueste)
        return false;
    neueste = zeit;
    return true;
}

bool ladung_zeit_aktuell(const QString& cmdr_fid, qint64 zeit) { return zeit_aktuell(m_ladung_zeit_je_cmdr, cmdr_fid, zeit); }

QStringList waren_nach_uebernahme(const QStringList& gespeichert, const QString& filter, const QList<editier_zeile>& zeilen,
                                  const QStringList& entfernt)
{
    QStringList neu;
    // Goods the filter hides were not in the list the user edited: they stay as stored.
    if (!filter.isEmpty()) {
        // Goods the user handled although the filter hides them. Without this set, a hidden good
        // added by hand would be listed twice. With filter ";steel;", stored "steel:400" and
        // "water:50", and rows steel 300 and water 80, the result is "steel:300", "water:80";
        // without the water row, "water:50" stays and comes first.
        QSet<QString> bearbeitet;
        for (const editier_zeile& z : zeilen)
            bearbeitet.insert(such_name(z.schluessel));
        for (const QString& k : entfernt)
            bearbeitet.insert(such_name(k));
        for (const QString& e : gespeichert) {
            const QString k = lies_waren_eintrag(e).schluessel;
            if (!im_filter(filter, k) && !bearbeitet.contains(such_name(k)))
                neu.append(e);
        }
    }
    // With an empty filter the result consists of these rows alone; a removed good is gone simply
    // because it has no row.
    for (const editier_zeile& z : zeilen) {
        if (bzf::mystringtoint64(z.menge_text) > 0 && !z.schluessel.trimmed().isEmpty())
            neu.append(z.schluessel + u':' + z.menge_text);
    }
    return neu;
}

QString baustellen_station(const QString& station)
{
    if (!station.contains(u"Construction Site:", Qt::CaseInsensitive))
        return station;
    // Takes the text between the first and a possible second "Site:"; names without the marker
    // were returned unchanged above.
    return station.section(QStringLiteral("Site:"), 1, 1, QString::SectionCaseInsensitiveSeps).trimmed();
}

}
