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

// Where the three windows that the built-in records place side by side at the top of the first
// display stand at a factor: the compass keeps its built-in distance from the display's middle,
// and each of the others overlaps its neighbour by no more than at the design font (the
// waypoint window the compass's right 91 pixels, the carrier jump window the waypoint window's
// right 122), so that what the compass shows at the design font stays uncovered. A row wider
// than the display goes left as far as it must.
struct obere_reihe {
    qint64 kompass;
    qint64 weg_punkt;
    qint64 fc_routen;
};
obere_reihe obere_reihe_bei(qint64 w, double faktor)
{
    const auto s = [faktor](qint64 c) { return qRound64(double(c) * faktor); };
    const double mitte = double(w) / 2.0;
    // The design values: the places of the built-in records, the sizes the windows draw.
    const qint64 ueber_kompass = qint64(mitte - 205.0) + k_kompass_breite - qint64(mitte + 114.0);
    const qint64 ueber_weg_punkt = qint64(mitte + 114.0) + k_weg_punkt_breite - qint64(mitte + 210.0);
    obere_reihe r;
    r.kompass = static_cast<qint64>(mitte - double(s(205)));
    r.weg_punkt = r.kompass + s(k_kompass_breite) - ueber_kompass;
    r.fc_routen = r.weg_punkt + s(k_weg_punkt_breite) - ueber_weg_punkt;
    // The right window's frame edge, outside its geometry, stays on the display too.
    constexpr qint64 k_rahmen_rand = 10;
    const qint64 ueberhang = std::min(r.kompass, r.fc_routen + s(k_fc_routen_breite) + k_rahmen_rand - w);
    if (ueberhang > 0) {
        r.kompass -= ueberhang;
        r.weg_punkt -= ueberhang;
        r.fc_routen -= ueberhang;
    }
    return r;
}

// The built-in geometry of window `nummer` on a first display `w` by `h` pixels, its design
// pixel values at `faktor`. Halved widths keep their fraction until the sum is cut toward zero.
// Nothing is held within the display at the design font; a larger window keeps its distance
// from the top left only as far as it still fits, its frame included.
geometrie eingebaute_geometrie(int nummer, qint64 w, qint64 h, double faktor = 1.0)
{
    // The window manager's title bar and lower edge, outside the window's geometry.
    constexpr qint64 k_rahmen_hoehe = 40;
    const auto s = [faktor](qint64 c) { return faktor == 1.0 ? c : qRound64(double(c) * faktor); };
    const auto halb_plus = [w](int c) { return static_cast<qint64>(double(w) / 2.0 + double(c)); };
    const auto oben_links = [&](qint64 links, qint64 oben, qint64 breite, qint64 hoehe) {
        geometrie g{s(links), s(oben), s(breite), s(hoehe)};
        if (faktor != 1.0) {
            g.left = std::max<qint64>(0, std::min(g.left, w - g.width));
            g.top = std::max<qint64>(std::min<qint64>(oben, 40), std::min(g.top, h - g.height - k_rahmen_hoehe));
        }
        return g;
    };
    const obere_reihe oben = faktor == 1.0 ? obere_reihe{halb_plus(-205), halb_plus(114), halb_plus(210)}
                                           : obere_reihe_bei(w, faktor);
    switch (nummer) {
    case fenster_nummer::haupt_fenster: return oben_links(100, 100, 970, 590);
    case fenster_nummer::fc_routen_window: return {oben.fc_routen, 20, s(314), s(48)};
    case fenster_nummer::high_val_explorer: return {w - s(160), h - s(400), s(160), s(326)};
    case fenster_nummer::kompass_window: return {oben.kompass, 20, s(314), s(48)};
    case fenster_nummer::missions_fenster: return oben_links(100, 100, 970, 590);
    case fenster_nummer::missions_waren_im_markt: return {w - s(362), s(100), s(200), s(60)};
    case fenster_nummer::weg_punkt_aufnehmen: return {oben.weg_punkt, 20, s(214), s(38)};
    case fenster_nummer::startanzeige_faellige_missionen: return oben_links(200, 200, 360, 60);
    case fenster_nummer::anzeige_prospektor: return {s(2), h - s(95), s(180), s(90)};
    case fenster_nummer::kolonisations_fenster: return oben_links(100, 150, 970, 590);
    default: return oben_links(90, 120, 970, 590); // fraktionswindow
    }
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
    if (faktor <= 1.0)
        return;
    const plattform_dienste::bildschirm erster = erster_bildschirm();
    for (fenster_liste* liste : {&Grund_funktionen::cl_default_fenster_daten, &Grund_funktionen::cl_fenster_daten}) {
        auf_elf_plaetze(*liste);
        const bool aktuell = liste == &Grund_funktionen::cl_fenster_daten;
        for (int n = 0; n <= fenster_nummer::letzte; ++n) {
            const std::shared_ptr<fenster_positionen>& satz = (*liste)[n];
            if (!satz)
                continue;
            geometrie g = eingebaute_geometrie(n, erster.breite, erster.hoehe, faktor);
            // A current record read from the data file holds its top at least at the reader's
            // lower limit (40); the built-in place at the factor keeps that limit, as the same
            // record keeps it at the design font.
            if (aktuell)
                g.top = std::max(g.top, std::min<qint64>(satz->top, 40));
            eingebautes_einsetzen(*satz, g);
        }
    }
    // The main window's record: its size as the player left it, but at least the design size.
    if (const auto& haupt = Grund_funktionen::cl_fenster_daten[fenster_nummer::haupt_fenster]) {
        const geometrie entwurf = eingebaute_geometrie(fenster_nummer::haupt_fenster, erster.breite, erster.hoehe, faktor);
        haupt->width = std::max(haupt->width, entwurf.width);
        haupt->height = std::max(haupt->height, entwurf.height);
    }
}

fenster_positionen eingebauter_satz(int nummer)
{
    const plattform_dienste::bildschirm erster = erster_bildschirm();
    fenster_positionen f;
    setze_geometrie(f, eingebaute_geometrie(nummer, erster.breite, erster.hoehe));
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
        aus.append(f);
    }
    return aus;
}

}
