/*
 * Computes what the mission side windows show and where they fit, without touching a window
 * itself. For the due missions it picks and sorts the rows, keeps the longest text of each column
 * for measuring, and derives window height and column widths from measured values passed in. For
 * the goods list it splits stored lines into cells and details and supplies sizes and sort values.
 * Window rectangles are kept on one screen and, where possible, clear of a second rectangle. Fixed
 * sizes pass through entwurf_px, whereas row heights and measured widths are used as given.
 */
#include "bgs/missions_seitenfenster_daten.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_mission.h"
#include "core/plattform_dienste.h"
#include "core/grund_funktionen_zeit.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"

#include <algorithm>
#include <cmath>

namespace zvf = zentrale_variablen_festlegungen;

namespace Grund_funktionen {

namespace {

// The expiry passes through a double on its way to the local time text; a fourteen-digit time is
// far below 2^53 and stays exact. A negative commander id means there is none to look up, so the
// name stored in the mission is used.
QStringList faellige_zellen(const ed_mission& m)
{
    const QString zeit = Integerzeit_zu_text(
        qint64(zeitzone_umrechnen(Basiczusatzfunktionen::myint64tostring(m.m_ablauf_datum), 1).toDouble()), true);
    const QString cmdr =
        m.w_interne_cmdr_id < 0 ? m.e_cmdr : Suchen::cmdr_name_aus_interne_id_ermitteln(m.w_interne_cmdr_id);
    return {zeit, cmdr, m.e_missions_name, m.ziel_system + QStringLiteral(", ") + m.ziel_station};
}

// Compares numbers of characters, not pixels, and keeps the earlier text on a tie. `laengste`
// needs at least as many entries as `zellen`.
void merke_laengste(QStringList& laengste, const QStringList& zellen)
{
    for (int k = 0; k < zellen.size(); ++k)
        if (zellen[k].size() > laengste[k].size())
            laengste[k] = zellen[k];
}

// The screen that holds the top-left corner of `fenster`, else the main screen; none without
// screens.
std::optional<QRect> schirm_von(const QRect& fenster)
{
    const QList<plattform_dienste::bildschirm> schirme = dienste().bildschirme();
    if (schirme.isEmpty())
        return std::nullopt;
    for (const auto& b : schirme)
        if (QRect(b.links, b.oben, b.breite, b.hoehe).contains(fenster.topLeft()))
            return QRect(b.links, b.oben, b.breite, b.hoehe);
    const auto& b = schirme.first();
    return QRect(b.links, b.oben, b.breite, b.hoehe);
}

// The size is cut down first; otherwise the upper bound of std::clamp could fall below the lower
// one, which is undefined. On a screen from 0 with width 1920, a window at 1800 with width 400
// moves to 1520.
QRect begrenzt_auf(const QRect& schirm, const QRect& fenster)
{
    const int breite = std::min(fenster.width(), schirm.width());
    const int hoehe = std::min(fenster.height(), schirm.height());
    const int links = std::clamp(fenster.left(), schirm.left(), schirm.left() + schirm.width() - breite);
    const int oben = std::clamp(fenster.top(), schirm.top(), schirm.top() + schirm.height() - hoehe);
    return {links, oben, breite, hoehe};
}

}

QRect auf_bildschirme_begrenzt(const QRect& fenster)
{
    const std::optional<QRect> schirm = schirm_von(fenster);
    return schirm ? begrenzt_auf(*schirm, fenster) : fenster;
}

QRect auf_bildschirme_neben(const QRect& fenster, const QRect& frei, int abstand)
{
    const std::optional<QRect> schirm = schirm_von(fenster);
    if (!schirm)
        return fenster;
    const QRect r = begrenzt_auf(*schirm, fenster);
    // The distance is added on all four sides, so a window that merely comes too close counts as
    // overlapping.
    const QRect sperre = frei.adjusted(-abstand, -abstand, abstand, abstand);
    if (!r.intersects(sperre))
        return r;
    const QRect links(sperre.left() - r.width(), r.top(), r.width(), r.height());
    // QRect::right() is the last column inside the rectangle, hence the +1 to start just outside
    // it.
    const QRect rechts(sperre.right() + 1, r.top(), r.width(), r.height());
    const bool links_passt = schirm->contains(links);
    const bool rechts_passt = schirm->contains(rechts);
    // When both sides fit, the one with more room next to `frei` wins, the left on a tie. On a
    // screen from 0 to 1919 with `frei` from 1200 to 1499, 1200 stands against 420 and the window
    // goes left.
    if (links_passt && rechts_passt)
        return frei.left() - schirm->left() >= schirm->right() - frei.right() ? links : rechts;
    if (links_passt)
        return links;
    if (rechts_passt)
        return rechts;
    const QRect oben(r.left(), sperre.top() - r.height(), r.width(), r.height());
    // With no room beside or above, the window stays on the screen and overlaps.
    return schirm->contains(oben) ? oben : r;
}

faellige_anzeige faellige_missionen_ermitteln()
{
    faellige_anzeige a;
    a.laengste_texte = QStringList(4, QString());
    const auto& missionen = Event_auswertung::c_aktive_missionen;
    const qint64 tag = zvf::m_sekunden_eines_tages;
    const qint64 jetzt = aktuelle_zulu_zeit(0, 0).toLongLong();
    // The limit lies one and a quarter days ahead. Times are compared as numbers with year first
    // and seconds last, so a smaller number is an earlier time.
    const qint64 grenze = aktuelle_zulu_zeit(tag + tag / 4, 0).toLongLong();
    ed_mission_ptr naechste;
    for (const ed_mission_ptr& m : missionen) {
        if (!m)
            continue;
        // Missions already expired are included and flagged as such. Those beyond the limit only
        // compete for `naechste`, where the earliest expiry wins and the first one met on a tie.
        if (m->m_ablauf_datum <= grenze) {
            faellige_zeile z{m->m_ablauf_datum <= jetzt, m->m_ablauf_datum, faellige_zellen(*m)};
            merke_laengste(a.laengste_texte, z.zellen);
            a.zeilen.append(z);
        } else if (!naechste || m->m_ablauf_datum < naechste->m_ablauf_datum) {
            naechste = m;
        }
    }
    std::stable_sort(a.zeilen.begin(), a.zeilen.end(),
                     [](const faellige_zeile& x, const faellige_zeile& y) { return x.ablauf < y.ablauf; });
    // Nothing due: the mission that falls due next, as the window's title promises.
    if (a.zeilen.isEmpty() && naechste) {
        faellige_zeile z{false, naechste->m_ablauf_datum, faellige_zellen(*naechste)};
        merke_laengste(a.laengste_texte, z.zellen);
        a.zeilen.append(z);
    }
    return a;
}

// Allows for two spare rows and two extra pixels per row: a list starting at 30 with three rows of
// 20 gives 30 + 22 * 5 = 140, before the bounds apply.
int faellige_fenster_hoehe(int listen_oben, int zeilen_hoehe, int zeilen, pixel_regel px)
{
    // The rows' share follows their font; the bounds are the design's.
    const int hoehe = listen_oben + (zeilen_hoehe + 2) * (zeilen + 2);
    return std::min(entwurf_px(px, 700), std::max(entwurf_px(px, 70), hoehe));
}

QList<int> faellige_spalten_breiten(const QList<double>& gemessen, int listen_breite, int zugabe, const QList<int>& kopf)
{
    QList<int> breiten;
    // Adding 1 before cutting off the fraction keeps a text of 80.2 pixels from being clipped at
    // 80. A column without a heading width counts as 0 there.
    for (qsizetype k = 0; k < gemessen.size(); ++k)
        breiten.append(std::max(int(gemessen[k] + 1) + zugabe, kopf.value(k)));
    if (breiten.size() != 4)
        return {};
    // Spare width goes to the last column: 150, 120, 300 and 200 in a list of 1000 become 150,
    // 120, 300 and 430.
    if (faellige_spalten_summe(gemessen, zugabe, kopf) < listen_breite) {
        breiten[3] = listen_breite - breiten[0] - breiten[1] - breiten[2];
        return breiten;
    }
    // A long commander's name or target must not leave the mission's text a few letters.
    breiten[1] = std::min(breiten[1], std::max(kopf.value(1), int(listen_breite * 22 / 100.0)));
    breiten[3] = std::min(breiten[3], std::max(kopf.value(3), int(listen_breite * 29 / 100.0)));
    // The mission text takes what the capped columns leave: in a list of 1000, widths of 150, 300,
    // 700 and 400 become 150, 220, 340 and 290. Heading widths take precedence over the caps, so
    // the sum can exceed the list.
    breiten[2] = std::max(kopf.value(2), listen_breite - breiten[0] - breiten[1] - breiten[3]);
    return breiten;
}

// Must round and pad exactly as faellige_spalten_breiten does, which relies on this sum to choose
// between filling and shrinking.
int faellige_spalten_summe(const QList<double>& gemessen, int zugabe, const QList<int>& kopf)
{
    int summe = 0;
    for (qsizetype k = 0; k < gemessen.size(); ++k)
        summe += std::max(int(gemessen[k] + 1) + zugabe, kopf.value(k));
    return summe;
}

// Each line holds the cells, then optionally "//" and the details, whose own lines are separated
// by CR LF. Text after a second "//" is ignored, and a blank line still yields a row with one
// empty cell.
QList<waren_zeile> missions_waren_zeilen_lesen(const QStringList& zeilen)
{
    QList<waren_zeile> ergebnis;
    for (const QString& zeile : zeilen) {
        const QStringList teile = zeile.split(QStringLiteral("//"));
        waren_zeile w;
        w.zellen = teile.value(0).trimmed().split(zvf::k_txt_tab);
        const QString details = teile.value(1).trimmed();
        if (!details.isEmpty())
            w.details = details.split(QStringLiteral("\r\n"));
        ergebnis.append(w);
    }
    return ergebnis;
}

// Up to two rows share a fixed height; from three on it grows with the rows up to the cap.
int missions_waren_fenster_hoehe(int zeilen, int zeilen_hoehe, pixel_regel px)
{
    return zeilen > 2 ? std::min(entwurf_px(px, 600), zeilen_hoehe * zeilen + entwurf_px(px, 40)) : entwurf_px(px, 60);
}

QPair<int, int> missions_waren_spalten_breiten(int breite, pixel_regel px)
{
    if (breite <= entwurf_px(px, 209))
        return {entwurf_px(px, 40), entwurf_px(px, 44)};
    // A fifth of the real width: it has grown with the window already.
    const int b = int(double(breite) / 10.0 * 2.0);
    // If entwurf_px leaves its values unchanged, a width of 400 gives 80 + 40 = 120 and 80 + 44 =
    // 124.
    return {b + entwurf_px(px, 40), b + entwurf_px(px, 44)};
}

// Only columns 2 and 3 have a numeric value. Column 2 takes one space-separated field and drops
// its decimals, column 3 the whole cell.
std::optional<double> faellige_sortier_wert(int spalte, const QString& zelle)
{
    switch (spalte) {
    case 2: return std::trunc(Basiczusatzfunktionen::myval(Basiczusatzfunktionen::mynthfield(zelle, u" ", 1).trimmed()));
    case 3: return Basiczusatzfunktionen::myval(zelle);
    default: return std::nullopt;
    }
}

// Only the text before the first space counts, so "120 t" is read as "120".
qint64 missions_waren_vorh_wert(const QString& zelle)
{
    return Basiczusatzfunktionen::dezimal_ganzzahl(zelle.section(QLatin1Char(' '), 0, 0));
}

}
