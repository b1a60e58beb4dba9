/*
 * Turns a star system and its bodies into finished texts, table rows and sort keys for display.
 * baue_system_bild gathers the whole picture: anzeige_reihenfolge fixes the order of the bodies,
 * wird_gezeigt drops those without figures, and body_zeile and baue_seiten_listen format what is
 * left. Numbers are written in the locale the caller passes, while the sort keys are zero-padded
 * text so that plain string comparison orders them. A second path works on the commanders' stored
 * groups: offene_systeme lists systems by position, system_von checks that such a position still
 * fits, and entferne relies on that check before it changes the group.
 */
#include "exploration/erkundungs_anzeige.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/event_auswertung_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_suche.h"
#include "exploration/bio_system_liste.h"
#include "journal/ucc_suche.h"

#include <algorithm>
#include <cmath>

namespace erkundungs_anzeige {

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
namespace bz = Basiczusatzfunktionen;

namespace {

const QChar k_tab = u'\t';

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A number with `stellen` decimals in the locale, without group separators.
QString dezimal(double wert, int stellen, const QLocale& sprache)
{
    QLocale ort = sprache;
    // Group separators must stay out: distanz_schluessel counts characters from the end and pads
    // to a fixed width, which extra signs would upset.
    ort.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    return ort.toString(wert, 'f', stellen);
}

// Millions of credits, from the whole number: every digit of a value at the limit.
QString mcr(qint64 credits, int stellen, const QLocale& sprache)
{
    QLocale ort = sprache;
    ort.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    return bz::millionen_text(credits, stellen, ort);
}

// A whole number zero-padded to `stellen` digits (a sort key part).
QString gepolstert(qint64 wert, int stellen) { return QStringLiteral("%1").arg(wert, stellen, 10, QLatin1Char('0')); }

// The distance as a key part: nine whole digits, one decimal.
QString distanz_schluessel(double distanz, const QLocale& sprache)
{
    const QString text = dezimal(distanz, 1, sprache);
    // With one decimal the text always ends in the decimal sign and one digit, so cutting two
    // characters off leaves the whole part. 1234.5 becomes "1234" and ".5", then "000001234.5";
    // the padding makes text order equal numeric order.
    const qsizetype punkt = text.size() - 2;
    return text.left(punkt).rightJustified(9, QLatin1Char('0')) + text.mid(punkt);
}

// The body's species entries whose species the reference table holds: (entry, reference).
struct art_eintrag {
    // Points into the global reference list without owning the entry, so it may be used only while
    // that list keeps it.
    const ed_bio_daten* art;
    qint64 zustand;
};
QList<art_eintrag> bekannte_arten(const ed_body& body)
{
    QList<art_eintrag> arten;
    // An entry has the form "id=state"; its first six characters are enough for the look-up, and
    // the full id is compared further down.
    for (const QString& eintrag : body.e_bio_spzies) {
        const QString id_text = eintrag.left(6);
        const qint64 index = Suchen::ermittele_bio_id(id_text, false);
        // The look-up can miss, and the list may hold empty places; both cases skip the entry
        // instead of dereferencing nothing.
        if (index < 0 || index >= zvf::cl_liste_aller_gef_bios.size() || !zvf::cl_liste_aller_gef_bios.at(index))
            continue;
        const ed_bio_daten* art = zvf::cl_liste_aller_gef_bios.at(index).get();
        // The look-up also answers genus ids and names; only this species' id makes a row.
        bool zahl = false;
        // The conversion runs before `zahl` is tested. An unreadable id converts to 0, so without
        // the second test it would match a reference entry whose id is 0.
        if (art->id != bz::mynthfield(eintrag, u"=", 1).trimmed().toLongLong(&zahl) || !zahl)
            continue;
        const double zustand = bz::myval(bz::mynthfield(eintrag, u"=", 2).trimmed());
        // The fraction is cut towards zero, so 2.9 counts as state 2.
        arten.append({art, qint64(std::trunc(zustand))});
    }
    return arten;
}

}

// Clears the omit flag, so thousands are grouped even if the caller's locale had grouping switched
// off: 1234567 reads "1,234,567" in an English locale.
QString betrag(qint64 wert, const QLocale& sprache)
{
    QLocale ort = sprache;
    ort.setNumberOptions(ort.numberOptions() & ~QLocale::OmitGroupSeparator);
    return ort.toString(wert);
}

QString planetenwert_text(qint64 mindest_wert)
{
    return QStringLiteral("Planetenwert von mind. ") + betrag(mindest_wert) + QStringLiteral(" cr");
}

QString bio_signale_text(qint64 mindest_anzahl)
{
    return QStringLiteral("Planeten mit mind. ") + QString::number(mindest_anzahl) + QStringLiteral(" Bio Signalen");
}

// Sort key of a body: the first character of its name, then the body id in three digits. A missing
// first character, or one that sorts before "A" such as a digit, counts as "A": a body "3 a" with
// id 7 gives "A007", and "B 2" with id 12 gives "B012".
QString body_schluessel(const ed_body& body)
{
    QString erster = body.e_name.left(1);
    if (erster.isEmpty() || erster.compare(QStringLiteral("A"), Qt::CaseInsensitive) < 0)
        erster = QStringLiteral("A");
    return erster + gepolstert(body.w_body_id, 3);
}

// Returns indices into system.bodies, not copies, so callers can still name a body by its place
// there. Empty pointers and nameless bodies are left out, which is why the callers may index and
// dereference without checking again. The sort is stable: bodies with equal keys stay in stored
// order.
QList<qsizetype> anzeige_reihenfolge(const ed_systeme& system)
{
    QList<std::pair<QString, qsizetype>> paare;
    for (qsizetype i = 0; i < system.bodies.size(); ++i) {
        const auto& b = system.bodies.at(i);
        if (b && !b->e_name.isEmpty())
            paare.append({body_schluessel(*b), i});
    }
    std::stable_sort(paare.begin(), paare.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<qsizetype> reihe;
    reihe.reserve(paare.size());
    for (const auto& p : std::as_const(paare))
        reihe.append(p.second);
    return reihe;
}

// A body whose value or mass is still zero is kept out of the tables; a null pointer is simply not
// shown.
bool wird_gezeigt(const ed_body* body) { return body && body->w_wert != 0 && body->d_masse != 0.0; }

// The first flag that holds decides, so a body with both mapping flags gets "g" and not "y". The
// result must stay one character long, because baue_seiten_listen reads it back as the last
// character of a sort key.
QString zustands_buchstabe(const ed_body& body)
{
    if (body.flag_wurde_gemappt)
        return QStringLiteral("g");
    if (body.flag_ist_gemappt)
        return QStringLiteral("y");
    if (body.flag_discovered)
        return QStringLiteral("b");
    return QStringLiteral("w");
}

anzeige_zeile body_zeile(const ed_body& b, const QLocale& sprache)
{
    // The parts are joined with commas as they apply, up to "Terraf., Landb., Atmo."; an
    // atmosphere is mentioned only for a landable body.
    QString besonders;
    if (b.flag_terraformierbar)
        besonders = QStringLiteral("Terraf.");
    if (b.flag_landable) {
        besonders += besonders.isEmpty() ? QStringLiteral("Landb.") : QStringLiteral(", Landb.");
        // The scan stores "100" for a body without an atmosphere; "999" is an atmosphere the
        // table does not know, an atmosphere all the same.
        if (!b.e_atmosph_typ.isEmpty() && !Basiczusatzfunktionen::gleich(b.e_atmosph_typ, u"100"))
            besonders += QStringLiteral(", Atmo.");
    }
    QLocale ort = sprache;
    ort.setNumberOptions(ort.numberOptions() & ~QLocale::OmitGroupSeparator);
    anzeige_zeile z;
    z.zellen = {b.e_name,
                b.e_typ_kurz,
                besonders,
                b.flag_discovered ? QStringLiteral(" D ") : QString(),
                b.flag_ist_gemappt ? QStringLiteral(" M ") : QString(),
                b.flag_wurde_gemappt ? QStringLiteral(" X ") : QString(),
                b.e_signale,
                ort.toString(b.d_distanz, 'f', 1),
                b.w_max_wert > 0 ? betrag(b.w_max_wert, sprache) : QString(),
                betrag(b.w_wert, sprache)};
    z.tag = zustands_buchstabe(b);
    return z;
}

QString anzahl_text(const ed_systeme& system)
{
    // A system without a value shows "N.N." whatever its counts say. Otherwise it is counted
    // against the total, as in "5/12", or "5/?" while the total is unknown.
    if (system.w_system_wert == 0)
        return QStringLiteral("N.N.");
    return QString::number(system.w_planet_count) + u'/' +
           (system.w_total_planet_count > 0 ? QString::number(system.w_total_planet_count) : QStringLiteral("?"));
}

QString bio_fortschritt(const ed_body& b)
{
    // Must come first: it keeps a zero count out of the division below.
    if (b.w_anz_bio_scans <= 0)
        return b.flag_autoscan ? QStringLiteral("#r") : QStringLiteral("#w");
    // The ratio of signals to scans picks the mark: 5 signals to 2 scans is 2.5 and gives "#y", 3
    // to 2 is 1.5 and gives "#b", 3 to 3 gives "#g". Exactly 2.0 is still "#b", and the small
    // margin above 1 absorbs rounding.
    const double anteil = double(b.w_anz_bio_signale) / double(b.w_anz_bio_scans);
    if (anteil > 2.0)
        return QStringLiteral("#y");
    if (anteil > 1.0001)
        return QStringLiteral("#b");
    return QStringLiteral("#g");
}

QString bio_wert_text(const ed_body& b, const QLocale& sprache)
{
    if (!zvf::flag_bio_daten_ermitteln_erlaubt)
        return QStringLiteral("n.a.");
    // A range is written only when the maximum reaches a million and lies above the minimum. Below
    // that the minimum stands alone, even if the two differ.
    if (b.w_bio_max_wert > 999999 && b.w_bio_min_wert < b.w_bio_max_wert)
        return mcr(b.w_bio_min_wert, 4, sprache) + u'-' + mcr(b.w_bio_max_wert, 4, sprache);
    // Alone, the minimum is written without a leading zero (".5000").
    QString text = mcr(b.w_bio_min_wert, 4, sprache);
    // Testing for a non-digit in second place covers both comma and point as decimal sign, and the
    // length test leaves a bare "0" alone.
    if (text.startsWith(u'0') && text.size() > 1 && !text.at(1).isDigit())
        text.remove(0, 1);
    return text;
}

namespace {

// How many characters of `text` fit into `zell_breite` by the text's average character width;
// nothing when the characters are narrower than a pixel on average.
qsizetype passende_zeichen(const QString& text, int text_breite, int zell_breite)
{
    const qsizetype zeichen_breite = text.isEmpty() ? 0 : text_breite / text.size();
    return zeichen_breite > 0 ? std::max<qsizetype>(0, zell_breite / zeichen_breite) : 0;
}

}

// Shortens a range to the characters that fit, sharing them between both values. "1.6898-2.1234"
// is 13 characters; at 91 pixels each takes 7, so a 60-pixel cell holds n = 8. One goes to the
// hyphen, leaving m = 7: h = 3 for the lower value and 4 for the upper, which gives "1.6-2.12".
QString kuerze_wertbereich(const QString& text, int text_breite, int zell_breite)
{
    if (text_breite <= zell_breite)
        return text;
    const qsizetype n = passende_zeichen(text, text_breite, zell_breite);
    // Text without a hyphen is cut to the first n characters; when nothing fits, n is 0 and the
    // result is empty.
    if (n == 0 || !text.contains(u'-'))
        return text.left(n);
    const qsizetype m = n - 1;
    qsizetype h = m / 2;
    QString oben = text.section(u'-', 1, 1).left(m - h);
    // A decimal sign at the end would stand alone: it goes, and the lower value gets its place.
    if (oben.endsWith(u',') || oben.endsWith(u'.')) {
        if (const qsizetype i = oben.indexOf(u','); i >= 0)
            oben.remove(i, 1);
        if (const qsizetype i = oben.indexOf(u'.'); i >= 0)
            oben.remove(i, 1);
        // Keeps the total length at n. With n = 5 the upper value "2." loses its point, h grows
        // from 2 to 3 and the result is "1.6-2".
        ++h;
    }
    return text.section(u'-', 0, 0).left(h) + u'-' + oben;
}

// Rounds the values instead of cutting their digits off: "1.6898-12.3456" becomes "1.7-12". The
// result is not measured again, so it can still be wider than the cell.
QString kuerze_wertbereich_fenster(const QString& text, int text_breite, int zell_breite, const QLocale& sprache)
{
    if (text_breite <= zell_breite)
        return text;
    const auto kurz = [&](const QString& feld) {
        // Three characters or fewer are already as short as the rounded form would be.
        if (feld.size() <= 3)
            return feld;
        const double wert = bz::myval(feld);
        return wert < 10 ? dezimal(wert, 1, sprache) : dezimal(std::round(wert), 0, sprache);
    };
    if (!text.contains(u'-')) {
        // A value alone is written anew as a range's values are: its first characters ("1.6" of
        // 1.6898) would read as a whole, unrounded value. What is no plain number stays as it is
        // (and ends in ".." where it does not fit).
        bool zahl = false;
        QString(text).replace(u',', u'.').toDouble(&zahl);
        return zahl ? kurz(text) : text;
    }
    return kurz(bz::mynthfield(text, u"-", 1)) + u'-' + kurz(bz::mynthfield(text, u"-", 2));
}

// Builds four lists from one walk over the shown bodies: the high-value and the bio rows, each for
// the page and for the window. `ort` is the system's position text; if the caller leaves it empty,
// it is looked up here. A caller that passes one must start it with a colon, because the bio
// window's tag is cut at that sign.
seiten_listen baue_seiten_listen(const ed_systeme& system, const QLocale& sprache, QString ort)
{
    QLocale gruppiert = sprache;
    gruppiert.setNumberOptions(gruppiert.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Each entry: its sort key and its cells.
    QList<std::pair<QString, QStringList>> hval;
    QList<std::pair<QString, QStringList>> bio;
    for (const qsizetype i : anzeige_reihenfolge(system)) {
        const ed_body* b = system.bodies.at(i).get();
        if (!wird_gezeigt(b))
            continue;
        const QString distanz = gruppiert.toString(qRound64(b->d_distanz));
        // Both limits are inclusive, and a body may meet both and so appear in both lists.
        if (b->w_max_wert >= zvf::m_planet_min_wert_zur_anz) {
            const QString schluessel = gepolstert(b->w_max_wert, 10) + u';' + distanz_schluessel(b->d_distanz, sprache) +
                                       u';' + gepolstert(i, 3) + u';' + zustands_buchstabe(*b);
            hval.append({schluessel, {b->e_name, b->e_typ_kurz, distanz, betrag(b->w_max_wert, sprache)}});
        }
        if (b->w_anz_bio_signale >= zvf::m_bio_anz_min_wert_zur_anz) {
            // `ort` is the function's own copy and is filled by the first body that needs it, so
            // the search through all stored data runs at most once per call and not at all for a
            // system without bio rows.
            if (ort.isEmpty()) {
                qint64 c = -1;
                qint64 g = -1;
                const qint64 k = Suchen::suche_sternsystem_in_allen_ucc_daten(system.e_name, c, g);
                ort = k >= 0 ? QStringLiteral(":%1,%2,%3").arg(c).arg(g).arg(k) : QStringLiteral(":-1,-1,-1");
            }
            // Counting down from 99 puts the body with the most signals first in ascending order:
            // 3 signals give "96", 2 give "97". After that come the system's position, the body's
            // index and its progress mark, which the window's tag carries on.
            const QString schluessel = gepolstert(99 - b->w_anz_bio_signale, 2) + ort + u',' + QString::number(i) + u',' +
                                       bio_fortschritt(*b) + u';' + distanz_schluessel(b->d_distanz, sprache) + u';' +
                                       gepolstert(i, 3);
            bio.append({schluessel,
                        {b->e_name, b->e_typ_kurz, QString::number(b->w_anz_bio_signale), distanz, bio_wert_text(*b, sprache)}});
        }
    }
    const auto nach_schluessel = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(hval.begin(), hval.end(), nach_schluessel);
    std::stable_sort(bio.begin(), bio.end(), nach_schluessel);

    seiten_listen l;
    // The highest value first: the ascending keys taken from the last.
    for (auto it = hval.crbegin(); it != hval.crend(); ++it) {
        const QString eintrag = it->first + k_tab + it->second.join(k_tab);
        l.hval.append({it->second, eintrag, {}});
        // The last character of the key is the state letter; the window needs no more of it.
        l.hval_fenster.append({it->second, it->first.right(1), {}});
    }
    for (const auto& [schluessel, zellen] : std::as_const(bio)) {
        const QString eintrag = schluessel + k_tab + zellen.join(k_tab);
        l.bio.append({zellen, eintrag, eintrag});
        // Drops the signal count and the colon, leaving for example "0,1,4,2,#b;" followed by
        // distance and index: commander, group, item, body, mark.
        l.bio_fenster.append({zellen, schluessel.mid(schluessel.indexOf(u':') + 1), {}});
    }
    return l;
}

// Rows come as text blocks, one tab-separated line each, whose first field is the row's tag. With
// `hinweis` set and the bio data switched off, three lines of notice replace the list.
QList<anzeige_zeile> alle_bios(const ed_systeme& system, const QString& filter, bool hinweis)
{
    QList<anzeige_zeile> zeilen;
    if (hinweis && !zvf::flag_bio_daten_ermitteln_erlaubt) {
        for (const char* text : {"Bio-Daten ermitteln", "ausgestellt oder", "keine Daten vorhanden"})
            zeilen.append({{QString::fromUtf8(text), {}, {}}, {}, {}});
        return zeilen;
    }
    QStringList bloecke;
    Grund_funktionen::erstelle_liste_bio_eines_system(system, bloecke);
    for (const QString& block : std::as_const(bloecke)) {
        for (const QString& zeile : block.split(QStringLiteral("\r\n"))) {
            QStringList felder = zeile.split(k_tab);
            // A split yields at least one field, even for an empty line, so there is always a tag
            // to take. The rest is padded to three cells, because the filter below reads the first
            // of them.
            const QString tag = felder.takeFirst();
            while (felder.size() < 3)
                felder.append(QString());
            // Only a planet line that misses the filter ends its block. Other lines that miss it
            // are still added, so a matching planet keeps all its species although their names do
            // not contain the filter text.
            if (!filter.isEmpty() && !felder.at(0).contains(filter, Qt::CaseInsensitive)) {
                // A body that does not match takes its species with it.
                if (felder.at(0).contains(QStringLiteral("Planet")))
                    break;
            }
            zeilen.append({felder, tag, {}});
        }
    }
    return zeilen;
}

system_bild baue_system_bild(const ed_systeme* system, const QLocale& sprache)
{
    system_bild bild;
    // Without a system the texts are placeholders and the tables stay empty, so the caller gets a
    // complete picture either way.
    if (!system) {
        bild.name = QStringLiteral("keine UCC-Daten ausgewählt/vorhanden");
        bild.anzahl = QStringLiteral("N.N.");
        bild.wert = bild.bonus = bild.gesamt = QStringLiteral("0");
        return bild;
    }
    bild.name = system->e_name;
    bild.anzahl = anzahl_text(*system);
    bild.wert = betrag(system->w_system_wert, sprache);
    bild.bonus = betrag(system->w_honk_bonus, sprache);
    bild.gesamt = betrag(Basiczusatzfunktionen::summe_begrenzt(system->w_system_wert, system->w_honk_bonus), sprache);
    for (const qsizetype i : anzeige_reihenfolge(*system)) {
        const ed_body* b = system->bodies.at(i).get();
        if (wird_gezeigt(b))
            bild.bodies.append(body_zeile(*b, sprache));
    }
    bild.listen = baue_seiten_listen(*system, sprache);
    bild.bios = alle_bios(*system);
    return bild;
}

// Decides from the flags alone and changes nothing itself. While there are entries, the window
// opens only if the switch is on, the system is the current one and the tab is active; once open,
// only turning the switch off closes it. `dauerhaft` counts solely when there are no entries: it
// then keeps an open window open.
fenster_aktion hval_fenster_entscheidung(bool eintraege, bool schalter, bool offen, bool akt_system, bool tab_aktiv,
                                         bool dauerhaft)
{
    if (eintraege) {
        if (schalter && !offen && akt_system && tab_aktiv)
            return fenster_aktion::zeigen;
        if (!schalter && offen)
            return fenster_aktion::schliessen;
        return fenster_aktion::keine;
    }
    return offen && !dauerhaft ? fenster_aktion::schliessen : fenster_aktion::keine;
}

// Fills one text per kind of group. A kind the commander has no group for keeps its default text,
// and if a kind occurs twice, the later group's text replaces the earlier one. The second figure
// in brackets is added only to a positive sum.
hval_summen hval_summen_texte(const ed_cmdr& cmdr, const QLocale& sprache)
{
    hval_summen s;
    for (const auto& g : cmdr.cl_items_kgb_etc) {
        if (!g)
            continue;
        const qsizetype n = g->cl_items.size();
        if (gleich(g->e_typ, ed_kgb_cb_uc::k_kartographie)) {
            if (n == 0) {
                s.ucc = QStringLiteral("Keine UCC-Daten vorhanden");
                continue;
            }
            QString text = QString::number(n) + QStringLiteral(" Syst. ca.: ") + betrag(g->m_ges_summe, sprache) +
                           QStringLiteral(" cr");
            if (g->m_ges_summe > 0)
                text += QStringLiteral(" (") + betrag(bz::anteil_gerundet(g->m_ges_summe, 3, 4), sprache) +
                        QStringLiteral(" cr)");
            s.ucc = text;
        } else if (gleich(g->e_typ, ed_kgb_cb_uc::k_bio)) {
            if (n == 0) {
                s.bio = QStringLiteral("Keine Bio-Daten vorhanden");
                continue;
            }
            QString text = QString::number(n) + QStringLiteral(" Bios ca.: ") + betrag(g->m_ges_summe, sprache) +
                           QStringLiteral(" cr");
            if (g->m_ges_summe > 0)
                text += QStringLiteral(" (") + QString::number(bz::anteil_gerundet(g->m_ges_summe, 5, 1000000)) +
                        QStringLiteral(" Mcr)");
            s.bio = text;
        }
    }
    return s;
}

// Picks font sizes and column widths from the widest band down, so the order of the tests matters.
// The limits are design pixels converted by `px` and are exclusive: a width equal to the converted
// 280 still gets the 220 band. `oeffnen` changes only the high-value columns of the two narrowest
// bands.
hval_band hval_band_fuer(int breite, bool oeffnen, pixel_regel px)
{
    const auto ab = [px](int entwurf) { return entwurf_px(px, entwurf); };
    const QString bio_breit = QStringLiteral("28%,16%,13%,22%,*");
    const QString hval_breit = QStringLiteral("28%,17%,27%,*");
    if (breite > ab(280))
        return {16, 15, bio_breit, hval_breit};
    if (breite > ab(220))
        return {13, 12, bio_breit, hval_breit};
    if (breite > ab(190))
        return {12, 11, bio_breit, oeffnen ? QStringLiteral("26%,17%,27%,*") : QStringLiteral("27%,17%,27%,*")};
    return {10, 9, QStringLiteral("28%,17%,13%,22%,*"),
            oeffnen ? QStringLiteral("27%,17%,27%,*") : QStringLiteral("26%,17%,27%,*")};
}

// Lists the body's known species with their state and value, and sums the value of the finished
// ones.
bio_planet_bild baue_bio_planet(const ed_body& body, const QLocale& sprache)
{
    QList<std::pair<QString, anzeige_zeile>> zeilen;
    qint64 summe = 0;
    for (const art_eintrag& a : bekannte_arten(body)) {
        // A negative state counts as 0. The cell stops at three while the tag keeps the real
        // number: state 5 shows "3/3" with tag "5".
        const qint64 tag = std::max<qint64>(0, a.zustand);
        anzeige_zeile z{{a.art->e_lokale_bezeichnung, QString::number(std::min<qint64>(tag, 3)) + QStringLiteral("/3"),
                         mcr(a.art->m_wert, 3, sprache)},
                        QString::number(tag),
                        {}};
        zeilen.append({z.zellen.join(k_tab), z});
        // State 3 already shows "3/3" but does not count towards the sum; only a state of 4 or
        // more does.
        if (a.zustand > 3)
            summe = Basiczusatzfunktionen::summe_begrenzt(summe, a.art->m_wert);
    }
    // The key is the row's joined cells, so rows sort by local name first, then by state and value
    // text.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bio_planet_bild bild;
    for (const auto& p : std::as_const(zeilen))
        bild.zeilen.append(p.second);
    QString spanne = mcr(body.w_bio_min_wert, 3, sprache);
    if (body.w_bio_min_wert < body.w_bio_max_wert)
        spanne += u'-' + mcr(body.w_bio_max_wert, 3, sprache);
    bild.von_bis = QStringLiteral("Wert von (bis): ") + spanne + QStringLiteral(" Mcr");
    bild.akt_wert = QStringLiteral("Wert gesc. Bios: ") + betrag(summe, sprache) + QStringLiteral(" cr");
    return bild;
}

// Unlike in hval_band_fuer the limits are inclusive here, again tested from the widest down.
int bio_planet_schrift(int breite, pixel_regel px)
{
    if (breite >= entwurf_px(px, 290))
        return 16;
    if (breite >= entwurf_px(px, 260))
        return 14;
    if (breite >= entwurf_px(px, 230))
        return 12;
    if (breite >= entwurf_px(px, 200))
        return 11;
    return 10;
}

// Lists the stored systems that have at least one body, for one commander or, with an empty `fid`,
// for all. Each row notes where it was found (commander, group, item) together with the system's
// address and name, so that system_von can later tell whether the place still holds the same
// system.
QList<offenes_system> offene_systeme(const QString& fid, const QLocale& sprache)
{
    QList<offenes_system> zeilen;
    for (qsizetype c = 0; c < ea::cl_cmdrs.size(); ++c) {
        const auto& cmdr = ea::cl_cmdrs.at(c);
        if (!cmdr || (!fid.isEmpty() && !gleich(fid, cmdr->e_fid)))
            continue;
        for (qsizetype g = 0; g < cmdr->cl_items_kgb_etc.size(); ++g) {
            const auto& gruppe = cmdr->cl_items_kgb_etc.at(g);
            if (!gruppe || !gleich(gruppe->e_typ, ed_kgb_cb_uc::k_kartographie))
                continue;
            for (qsizetype k = 0; k < gruppe->cl_items.size(); ++k) {
                const auto& item = gruppe->cl_items.at(k);
                if (!item || !item->cl_system)
                    continue;
                const auto& bodies = item->cl_system->bodies;
                if (std::none_of(bodies.cbegin(), bodies.cend(), [](const ed_body_ptr& b) { return bool(b); }))
                    continue;
                zeilen.append({item->cl_system->e_name, betrag(Basiczusatzfunktionen::summe_begrenzt(item->m_wert, item->w_honk_bonus), sprache), c, g, k,
                               item->cl_system->m_system_id});
            }
        }
    }
    return zeilen;
}

// QList::value answers an index outside the list with an empty pointer, so a row that has gone
// stale ends in nullptr. Address and name must both match, because after a removal the same
// position may hold another system.
std::shared_ptr<ed_systeme> system_von(const offenes_system& z)
{
    const auto cmdr = ea::cl_cmdrs.value(z.cmdr);
    if (!cmdr)
        return nullptr;
    const auto gruppe = cmdr->cl_items_kgb_etc.value(z.gruppe);
    if (!gruppe)
        return nullptr;
    const auto item = gruppe->cl_items.value(z.item);
    if (!item || !item->cl_system || item->cl_system->m_system_id != z.adresse || !gleich(item->cl_system->e_name, z.name))
        return nullptr;
    return item->cl_system;
}

// Removes the row's system from its group and returns false, with nothing changed, when the row no
// longer fits. Rows listed earlier for later items of the same group are then one place off, so
// the list has to be built anew.
bool entferne(const offenes_system& z)
{
    if (!system_von(z))
        return false;
    // The check above has just proved these three positions valid, so they can be used without
    // further tests.
    ed_kgb_cb_uc& gruppe = *ea::cl_cmdrs.at(z.cmdr)->cl_items_kgb_etc.at(z.gruppe);
    gruppe.cl_items.removeAt(z.item);
    // The sum is built again from the items that remain rather than reduced by the removed value,
    // since a capped sum cannot be undone by subtraction.
    gruppe.m_ges_summe = 0;
    for (const auto& item : std::as_const(gruppe.cl_items))
        if (item)
            gruppe.m_ges_summe = Basiczusatzfunktionen::summe_begrenzt(gruppe.m_ges_summe, item->m_wert);
    // The remembered position may now point at the item that moved up, or past the group's end.
    ea::w_akt_ucc_index = -1;
    ea::w_akt_ucc_item_index = -1;
    Grund_funktionen::datiere_kgb_cB_uc_auf();
    return true;
}

}
