/*
 * Turns one commander's stored record into the headings, rows and keys of the raw-data list.
 * darstellen finds the commander, lets the category's builder fill a fresh uebergabe and hands
 * that to schluss, which picks the layout and cuts the lines into cells. Builder and tail share
 * nothing but this hand-over value, so the order of its lines is their contract.
 */
#include "programm/cmdr_rohdaten.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "journal/cmdr_kontext.h"

#include <iterator>

namespace cmdr_rohdaten {

namespace bzf = Basiczusatzfunktionen;

namespace {

const QString k_tab = QStringLiteral("\t");

// clang-format off
// Category code -> builder. "KAW" and "FCL" collect no line; every other code is a voucher kind.
constexpr baustein_eintrag k_bausteine[] = {
    {u"MAT", &baue_materialien},
    {u"RSK", &baue_rucksack},
    {u"SLG", &baue_schifflager},
    {u"STA", &baue_statistik},
    {u"ING", &baue_ingenieure},
    {u"RNG", &baue_schluessel_werte},
    {u"REP", &baue_schluessel_werte},
    {u"FOR", &baue_schluessel_werte},
    {u"CPP", &baue_schluessel_werte},
    {u"FCD", &baue_fc_daten},
    {u"KAW", nullptr},
    {u"FCL", nullptr},
};
// clang-format on

QString keine_daten_text()
{
    return Textdaten::wtxt_oder(Textdaten::k_wtxt_Keine_Daten_verfuegbar, QStringLiteral("Keine Daten verfügbar"));
}

// A row line as the list shows it: the brackets the snapshots carry are dropped (", {" with its
// comma and blank, so two words it stood between join).
QString gereinigt(QString zeile)
{
    // The longer patterns go before the single brackets: with the bracket already gone they would
    // not match and their commas would stay. "a, {b" becomes "ab".
    zeile.remove(QStringLiteral(", {"), Qt::CaseInsensitive);
    zeile.remove(u'{');
    zeile.remove(QStringLiteral("],"));
    zeile.remove(u']');
    return zeile;
}

}

baustein baustein_fuer(const QString& code)
{
    for (const baustein_eintrag& e : k_bausteine) {
        if (bzf::gleich(code, QStringView(e.code)))
            return e.bauen;
    }
    // KAW and FCL have already returned a null builder from the loop, so a caller must test the
    // result before calling it.
    return &baue_gutscheine;
}

void kopf_anhaengen(uebergabe& u, const QString& snapshot, QStringView zeit_schluessel, const QStringList& spalten)
{
    u.stand_zeit = Grund_funktionen::extrahiere_event_zeit(bzf::mynthfield(snapshot, zeit_schluessel, 1));
    u.zeilen.append(Textdaten::wtxt_oder(Textdaten::k_wtxt_Stand_vom_dp, QStringLiteral("Stand vom:"))
                    + QLatin1Char(' ') + Grund_funktionen::Integerzeit_zu_text(u.stand_zeit, true));
    // If no row follows these two lines, schluss still gives the column layout with its titles,
    // just without rows.
    u.zeilen.append(spalten.join(k_tab));
}

anzeige schluss(uebergabe u)
{
    anzeige a;
    // A list of fewer than two lines has no column title line: one column only.
    if (u.zeilen.size() < 2)
        u.breiten = QStringLiteral("100%");
    if (u.zeilen.isEmpty()) {
        a.zeilen.append({keine_daten_text()});
        a.schluessel.append(QString());
        return a;
    }
    a.listen_breite = u.listen_breite;
    QStringList zeilen = u.zeilen;
    // The width text doubles as the layout switch: a builder that sets 100% gets one column
    // however many lines it collected.
    if (u.breiten != u"100%") {
        a.layout = anzeige::art::spalten;
        QString titel;
        if (bzf::finde(zeilen.first(), u"Gesamtsumme:") >= 0) {
            // Line 1 is a caption that is never shown; the titles follow it.
            u.mit_schluessel = true;
            titel = zeilen.value(2);
            zeilen.remove(0, std::min<qsizetype>(3, zeilen.size()));
            a.ueberschrift = u.zeilen.first();
        } else {
            titel = zeilen.at(1);
            a.ueberschrift = zeilen.first();
            zeilen.remove(0, 2);
        }
        a.ueberschrift_setzen = true;
        a.spalten_titel = titel.split(u'\t');
        a.breiten = u.breiten;
    } else {
        a.layout = anzeige::art::eine_spalte;
        u.auswahl_modus = 0;
        // Rows come from arbeits_text here: "a},b" gives "a" and "b". A text without "}," leaves
        // the collected lines as the rows.
        if (u.arbeits_text.isEmpty())
            zeilen = {keine_daten_text()};
        else if (bzf::finde(u.arbeits_text, u"},") >= 0)
            zeilen = u.arbeits_text.split(QStringLiteral("},"));
    }
    for (const QString& zeile : std::as_const(zeilen)) {
        // Keyed lists hold short lines that are no rows (a key and little else).
        if (u.mit_schluessel && zeile.trimmed().size() <= 10)
            continue;
        QStringList zellen = gereinigt(zeile).split(u'\t');
        QString schluessel;
        if (u.mit_schluessel) {
            // Only the first colon separates: "0;2:Alpha Centauri" gives the key "0;2" and the
            // cell "Alpha Centauri". Without a colon the whole first cell is the key, and an empty
            // cell keeps the other columns in place.
            const qsizetype dp = zellen.first().indexOf(u':');
            schluessel = dp < 0 ? zellen.first() : zellen.first().left(dp);
            zellen.first() = dp < 0 ? QString() : zellen.first().mid(dp + 1);
        }
        a.zeilen.append(zellen);
        a.schluessel.append(schluessel);
    }
    a.auswahl_modus = u.auswahl_modus;
    return a;
}

anzeige darstellen(const QString& fid, const QString& code, const QString& kategorie_text, const QLocale& sprache)
{
    uebergabe u;
    u.code = code;
    u.kategorie_text = kategorie_text;
    u.sprache = sprache;
    if (fid.isEmpty())
        return schluss(u);
    const qint64 index = Suchen::checke_cmdr(fid, QString());
    const auto cmdr = index < 0 ? nullptr : Event_auswertung::cl_cmdrs.value(index);
    if (!cmdr)
        return schluss(u);
    const bool fc_ladung = bzf::gleich(code, u"FCL");
    if (const baustein bauen = baustein_fuer(code))
        bauen(*cmdr, u);
    anzeige a = schluss(std::move(u));
    // Set after schluss, which knows no commander, so these hold even when there is no data to
    // show. The early returns above leave the page panel alone.
    a.seite_setzen = true;
    a.fc_ladung = fc_ladung;
    a.cmdr_index = index;
    return a;
}

}
