#include "core/zentrale_variablen_festlegungen.h"

#include "core/fenster_vorgaben.h"
#include "core/plattform_dienste.h"

#include <QtMath>

#include <algorithm>

namespace zentrale_variablen_festlegungen {

namespace {

using fenster_liste = QList<std::shared_ptr<fenster_positionen>>;

// Cuts the collection back to, or fills it up to, the indexes 0 to 10; records at those
// indexes stay, new places hold no record.
void auf_elf_plaetze(fenster_liste& liste)
{
    liste.resize(fenster_nummer::letzte + 1);
}

// Whether window number `nummer` is meant by the argument `window` (-1: every window).
bool ist_gemeint(qint64 window, int nummer)
{
    return window == -1 || window == nummer;
}

struct geometrie {
    qint64 left;
    qint64 top;
    qint64 width;
    qint64 height;
};

// What the window system draws around a window, outside its geometry, which the logic does not
// know: the title bar above it (as high as most window systems draw it at their usual font) and
// the edge at its sides and below.
constexpr qint64 k_titelleiste = 24;
constexpr qint64 k_rahmen_rand = 4;
// Room between two windows of the top row: both their edges and a little air.
constexpr qint64 k_luecke = 2 * k_rahmen_rand + 4;
// The built-in top of the windows of the top row; the main window's design top below it.
constexpr qint64 k_reihe_oben = 20;
// The main window's menu bar at the design font, inside its geometry at its top; with the font it
// grows by the factor, a little more than a menu bar does.
constexpr qint64 k_menueleiste = 24;

bool in_der_oberen_reihe(int nummer)
{
    return nummer == fenster_nummer::kompass_window || nummer == fenster_nummer::weg_punkt_aufnehmen
           || nummer == fenster_nummer::fc_routen_window;
}

// The windows whose built-in place the data file keeps as an older version had it, while the run
// places them elsewhere: the top row, and the missions due, which an older version opened over
// the main window's tab strip.
bool datei_haelt_alten_platz(int nummer)
{
    return in_der_oberen_reihe(nummer) || nummer == fenster_nummer::startanzeige_faellige_missionen;
}

// A design pixel value at `faktor`; at the design font the value itself.
qint64 skaliert(qint64 c, double faktor)
{
    return faktor == 1.0 ? c : qRound64(double(c) * faktor);
}

// The places of the main window and the three windows at the top of the first display at a
// factor: the compass, the waypoint capture window and the carrier jump window side by side, in
// that order, as a row centred on the display, none covering another or the main window's title
// bar or menu bar with their frames. A row wider than the display goes on in a second line below
// the first, each line centred. Where the row reaches the main window's title bar, the main
// window goes down as far as it must while it still fits on the display; where it cannot, the
// row stands below that window's menu bar, over its content, so that its title bar and its menus
// stay free. At the design font the main window keeps its place: the row fits above its title
// bar.
struct obere_reihe {
    qint64 haupt_oben;
    // The row's windows in its order, at the sizes they draw (the records keep the built-in
    // sizes, which these windows of fixed size do not take).
    geometrie fenster[3];
};
obere_reihe obere_reihe_bei(qint64 w, qint64 h, double faktor, const geometrie& haupt)
{
    const auto s = [faktor](qint64 c) { return skaliert(c, faktor); };
    obere_reihe r{haupt.top,
                  {{0, 0, s(k_kompass_breite), s(k_kompass_hoehe)},
                   {0, 0, s(k_weg_punkt_breite), s(k_weg_punkt_hoehe)},
                   {0, 0, s(k_fc_routen_breite), s(k_fc_routen_hoehe)}}};

    // The lines: each window in order on the line before while it fits there with the frames.
    QList<QList<geometrie*>> zeilen{{}};
    qint64 zeilen_breite = 0;
    for (geometrie& g : r.fenster) {
        const qint64 breiter = zeilen.constLast().isEmpty() ? g.width : zeilen_breite + k_luecke + g.width;
        if (!zeilen.constLast().isEmpty() && breiter + 2 * k_rahmen_rand > w) {
            zeilen.append(QList<geometrie*>());
            zeilen_breite = g.width;
        } else {
            zeilen_breite = breiter;
        }
        zeilen.last().append(&g);
    }
    // The lines one below the other from `oben`, each centred; the lower frame edge of the last.
    const auto legen = [&](qint64 oben) {
        qint64 unten = oben;
        for (const QList<geometrie*>& zeile : std::as_const(zeilen)) {
            qint64 breite = -k_luecke, hoehe = 0;
            for (const geometrie* g : zeile) {
                breite += g->width + k_luecke;
                hoehe = std::max(hoehe, g->height);
            }
            qint64 links = static_cast<qint64>(double(w) / 2.0 - double(breite) / 2.0);
            for (geometrie* g : zeile) {
                g->left = links;
                g->top = oben;
                links += g->width + k_luecke;
            }
            unten = oben + hoehe + k_rahmen_rand;
            oben = unten + k_titelleiste + k_rahmen_rand;
        }
        return unten;
    };
    // A window's own title bar goes on the display: the first line's frame begins at its top.
    const qint64 unten = legen(k_reihe_oben);
    const qint64 reihe_unten = std::max(unten, unten - k_reihe_oben + k_titelleiste);
    const qint64 titel_oben = haupt.top - k_titelleiste;
    qint64 reihe_links = w, reihe_rechts = 0;
    for (const geometrie& g : r.fenster) {
        reihe_links = std::min(reihe_links, g.left);
        reihe_rechts = std::max(reihe_rechts, g.left + g.width);
    }
    const bool nebeneinander = reihe_rechts + k_rahmen_rand <= haupt.left - k_rahmen_rand
                               || haupt.left + haupt.width + k_rahmen_rand <= reihe_links - k_rahmen_rand;
    const qint64 haupt_oben = reihe_unten + k_titelleiste;
    if (nebeneinander || reihe_unten <= titel_oben) {
        // Clear of the main window's title bar as they stand.
    } else if (faktor != 1.0 && haupt_oben + haupt.height + k_titelleiste <= h) {
        // Room below it for the lower edge of any frame.
        r.haupt_oben = haupt_oben;
    } else {
        legen(haupt.top + s(k_menueleiste) + k_titelleiste); // the row's frame just below the menu bar
    }
    return r;
}

// The main window's controls end this far (design pixels) from its left edge: to their right
// its "?" buttons and its page frame leave an empty margin up to its right edge.
constexpr qint64 k_haupt_inhalt_breite = 963;
// The missions due at the right edge of a display `w` pixels wide, below the mission goods on sale
// (at the right edge as well, from the top 100 down), beside the main window `haupt` at its
// built-in place: as wide as the room right of the main window's controls leaves it, between its
// least width of 300 and its design width of 360. At the design font that room holds the least
// width on a display of 1366 pixels only with the window's frame edge as thin as common window
// managers draw it (1 pixel at each side); its frame then lies over the main window's empty
// margin, not over a control. A display with less room, or a larger font, leaves the window at
// its least width at the display's right edge.
geometrie faellige_am_rand(qint64 w, double faktor, const geometrie& haupt)
{
    constexpr qint64 k_rand = 1;
    const auto s = [faktor](qint64 c) { return skaliert(c, faktor); };
    const qint64 frei = w - k_rand - (haupt.left + s(k_haupt_inhalt_breite)) - k_rand;
    const qint64 breite = std::clamp(frei, s(300), s(360));
    return {w - k_rand - breite, s(200), breite, s(60)};
}

// The built-in geometry of window `nummer` on a first display `w` by `h` pixels, its design
// pixel values at `faktor`, as the data file keeps it: the windows of the top row and the missions
// due at the places an older version gave them. Halved widths keep their fraction until the sum is
// cut toward zero. Nothing is held within the display at the design font; a larger window keeps its
// distance from the top left only as far as it still fits, its frame included.
geometrie entwurfs_geometrie(int nummer, qint64 w, qint64 h, double faktor)
{
    // The window manager's title bar and lower edge, outside the window's geometry.
    constexpr qint64 k_rahmen_hoehe = 40;
    const auto s = [faktor](qint64 c) { return skaliert(c, faktor); };
    const auto halb_plus = [w](int c) { return static_cast<qint64>(double(w) / 2.0 + double(c)); };
    const auto oben_links = [&](qint64 links, qint64 oben, qint64 breite, qint64 hoehe) {
        geometrie g{s(links), s(oben), s(breite), s(hoehe)};
        if (faktor != 1.0) {
            g.left = std::max<qint64>(0, std::min(g.left, w - g.width));
            g.top = std::max<qint64>(std::min<qint64>(oben, 40), std::min(g.top, h - g.height - k_rahmen_hoehe));
        }
        return g;
    };
    switch (nummer) {
    case fenster_nummer::haupt_fenster: return oben_links(100, 100, 970, 590);
    case fenster_nummer::fc_routen_window: return {halb_plus(210), k_reihe_oben, s(314), s(48)};
    case fenster_nummer::high_val_explorer: return {w - s(160), h - s(400), s(160), s(326)};
    case fenster_nummer::kompass_window: return {halb_plus(-205), k_reihe_oben, s(314), s(48)};
    case fenster_nummer::missions_fenster: return oben_links(100, 100, 970, 590);
    case fenster_nummer::missions_waren_im_markt: return {w - s(362), s(100), s(200), s(60)};
    case fenster_nummer::weg_punkt_aufnehmen: return {halb_plus(114), k_reihe_oben, s(214), s(38)};
    case fenster_nummer::startanzeige_faellige_missionen: return oben_links(200, 200, 360, 60);
    case fenster_nummer::anzeige_prospektor: return {s(2), h - s(95), s(180), s(90)};
    case fenster_nummer::kolonisations_fenster: return oben_links(100, 150, 970, 590);
    default: return oben_links(90, 120, 970, 590); // fraktionswindow
    }
}

// The same with the windows of the top row and, at a factor, the main window placed as that row
// lets them stand (`obere_reihe_bei`), and the missions due beside the main window
// (`faellige_am_rand`).
geometrie eingebaute_geometrie(int nummer, qint64 w, qint64 h, double faktor)
{
    geometrie g = entwurfs_geometrie(nummer, w, h, faktor);
    if (nummer == fenster_nummer::startanzeige_faellige_missionen)
        return faellige_am_rand(w, faktor, entwurfs_geometrie(fenster_nummer::haupt_fenster, w, h, faktor));
    if (nummer != fenster_nummer::haupt_fenster && !in_der_oberen_reihe(nummer))
        return g;
    const obere_reihe r =
        obere_reihe_bei(w, h, faktor, entwurfs_geometrie(fenster_nummer::haupt_fenster, w, h, faktor));
    if (nummer == fenster_nummer::haupt_fenster) {
        g.top = r.haupt_oben;
        return g;
    }
    const geometrie& platz = r.fenster[nummer == fenster_nummer::kompass_window         ? 0
                                       : nummer == fenster_nummer::weg_punkt_aufnehmen ? 1
                                                                                         : 2];
    g.left = platz.left;
    g.top = platz.top;
    return g;
}

void setze_geometrie(fenster_positionen& f, const geometrie& g)
{
    f.left = g.left;
    f.top = g.top;
    f.width = g.width;
    f.height = g.height;
}

// What the player did not give of `f` (its place, its size) set from `g`.
void eingebautes_einsetzen(fenster_positionen& f, const geometrie& g)
{
    if (!(f.vom_spieler & k_platz_vom_spieler)) {
        f.left = g.left;
        f.top = g.top;
    }
    if (!(f.vom_spieler & k_groesse_vom_spieler)) {
        f.width = g.width;
        f.height = g.height;
    }
}

plattform_dienste::bildschirm erster_bildschirm() { return dienste().bildschirme().value(0); }

}

void default_fenster_daten(qint64 window) { default_fenster_daten(window, 1.0); }

void default_fenster_daten(qint64 window, double faktor)
{
    fenster_liste& liste = Grund_funktionen::cl_default_fenster_daten;
    auf_elf_plaetze(liste);
    // The whole size of the first display, read now: the user may have changed displays.
    const QList<plattform_dienste::bildschirm> bildschirme = dienste().bildschirme();
    const plattform_dienste::bildschirm erster = bildschirme.value(0);
    for (int n = 0; n <= fenster_nummer::letzte; ++n) {
        if (!ist_gemeint(window, n))
            continue;
        auto neu = std::make_shared<fenster_positionen>();
        setze_geometrie(*neu, eingebaute_geometrie(n, erster.breite, erster.hoehe, std::max(faktor, 1.0)));
        neu->vom_spieler = 0;
        liste[n] = std::move(neu);
    }
}

void setze_default_fensterdaten(qint64 window)
{
    fenster_liste& liste = Grund_funktionen::cl_fenster_daten;
    auf_elf_plaetze(liste);
    const fenster_liste& vorgaben = Grund_funktionen::cl_default_fenster_daten;
    for (int n = 0; n <= fenster_nummer::letzte; ++n) {
        if (!ist_gemeint(window, n))
            continue;
        const std::shared_ptr<fenster_positionen> vorgabe = vorgaben.value(n);
        // Without a default record (only before the start-up set-up) the current one stays.
        if (!vorgabe)
            continue;
        auto neu = std::make_shared<fenster_positionen>();
        neu->left = vorgabe->left;
        neu->top = vorgabe->top;
        neu->width = vorgabe->width;
        neu->height = vorgabe->height;
        neu->vom_spieler = vorgabe->vom_spieler;
        liste[n] = std::move(neu);
    }
}

void fenster_daten_an_faktor_anpassen(double faktor)
{
    fenster_faktor = std::max(faktor, 1.0);
    faktor = fenster_faktor;
    const plattform_dienste::bildschirm erster = erster_bildschirm();
    for (fenster_liste* liste : {&Grund_funktionen::cl_default_fenster_daten, &Grund_funktionen::cl_fenster_daten}) {
        auf_elf_plaetze(*liste);
        const bool aktuell = liste == &Grund_funktionen::cl_fenster_daten;
        for (int n = 0; n <= fenster_nummer::letzte; ++n) {
            const std::shared_ptr<fenster_positionen>& satz = (*liste)[n];
            // At the design font the records were read at the built-in geometry, but for the top
            // row and the missions due, whose places the data file keeps as an older version has
            // them.
            if (!satz || (faktor == 1.0 && !datei_haelt_alten_platz(n)))
                continue;
            geometrie g = eingebaute_geometrie(n, erster.breite, erster.hoehe, faktor);
            // A current record read from the data file holds its top at least at the reader's
            // lower limit (40); the built-in place at the factor keeps that limit, as the same
            // record keeps it at the design font. The top row stands where it covers nothing.
            if (aktuell && !in_der_oberen_reihe(n))
                g.top = std::max(g.top, std::min<qint64>(satz->top, 40));
            eingebautes_einsetzen(*satz, g);
        }
    }
    // The main window's record: its size as the player left it, but at least the design size.
    if (const auto& haupt = Grund_funktionen::cl_fenster_daten[fenster_nummer::haupt_fenster]; haupt && faktor > 1.0) {
        const geometrie entwurf = entwurfs_geometrie(fenster_nummer::haupt_fenster, erster.breite, erster.hoehe, faktor);
        haupt->width = std::max(haupt->width, entwurf.width);
        haupt->height = std::max(haupt->height, entwurf.height);
    }
}

fenster_positionen eingebauter_satz(int nummer)
{
    const plattform_dienste::bildschirm erster = erster_bildschirm();
    fenster_positionen f;
    setze_geometrie(f, entwurfs_geometrie(nummer, erster.breite, erster.hoehe, 1.0));
    f.vom_spieler = 0;
    return f;
}

qint64 vom_spieler_nach_werten(const fenster_positionen& f, const fenster_positionen& eingebaut)
{
    qint64 teile = 0;
    if (f.left != eingebaut.left || f.top != eingebaut.top)
        teile |= k_platz_vom_spieler;
    if (f.width != eingebaut.width || f.height != eingebaut.height)
        teile |= k_groesse_vom_spieler;
    return teile;
}

void eingebautes_einsetzen(fenster_positionen& satz, const fenster_positionen& eingebaut)
{
    eingebautes_einsetzen(satz, geometrie{eingebaut.left, eingebaut.top, eingebaut.width, eingebaut.height});
}

QList<fenster_positionen> fenster_saetze_fuer_datei(const fenster_liste& liste)
{
    QList<fenster_positionen> aus;
    aus.reserve(liste.size());
    for (qsizetype n = 0; n < liste.size(); ++n) {
        fenster_positionen f = liste.at(n) ? *liste.at(n) : fenster_positionen{};
        // What the player did not give is written as the design values: each run takes the
        // built-in geometry at its own factor from them, as a run of an older version does.
        if (liste.at(n) && n <= fenster_nummer::letzte)
            eingebautes_einsetzen(f, eingebauter_satz(int(n)));
        // A place pulled onto a smaller screen at reading, not moved since, stays the player's.
        if (f.links_eingezogen && f.left == f.links_eingezogen->gezogen)
            f.left = f.links_eingezogen->gelesen;
        aus.append(f);
    }
    return aus;
}

}
