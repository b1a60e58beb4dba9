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

// The built-in geometry of window `nummer` on a first display `w` by `h` pixels, its design
// pixel values at `faktor`. Halved widths keep their fraction until the sum is cut toward zero.
// Nothing is held within the display at the design font; a larger window keeps its distance
// from the top left only as far as it still fits, its frame included.
geometrie eingebaute_geometrie(int nummer, qint64 w, qint64 h, double faktor = 1.0)
{
    // The window manager's title bar and lower edge, outside the window's geometry.
    constexpr qint64 k_rahmen_hoehe = 40;
    const auto s = [faktor](qint64 c) { return faktor == 1.0 ? c : qRound64(double(c) * faktor); };
    const auto halb_plus = [w, &s](int c) { return static_cast<qint64>(double(w) / 2.0 + double(s(c))); };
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
    case fenster_nummer::fc_routen_window: return {halb_plus(210), 20, s(314), s(48)};
    case fenster_nummer::high_val_explorer: return {w - s(160), h - s(400), s(160), s(326)};
    case fenster_nummer::kompass_window: return {halb_plus(-205), 20, s(314), s(48)};
    case fenster_nummer::missions_fenster: return oben_links(100, 100, 970, 590);
    case fenster_nummer::missions_waren_im_markt: return {w - s(362), s(100), s(200), s(60)};
    case fenster_nummer::weg_punkt_aufnehmen: return {halb_plus(114), 20, s(214), s(38)};
    case fenster_nummer::startanzeige_faellige_missionen: return oben_links(200, 200, 360, 60);
    case fenster_nummer::anzeige_prospektor: return {s(2), h - s(95), s(180), s(90)};
    case fenster_nummer::kolonisations_fenster: return oben_links(100, 150, 970, 590);
    default: return oben_links(90, 120, 970, 590); // fraktionswindow
    }
}

bool hat_geometrie(const fenster_positionen& f, const geometrie& g)
{
    return f.left == g.left && f.top == g.top && f.width == g.width && f.height == g.height;
}

void setze_geometrie(fenster_positionen& f, const geometrie& g)
{
    f.left = g.left;
    f.top = g.top;
    f.width = g.width;
    f.height = g.height;
}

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
        liste[n] = std::move(neu);
    }
}

void fenster_daten_an_faktor_anpassen(double faktor)
{
    if (faktor <= 1.0)
        return;
    fenster_faktor = faktor;
    const plattform_dienste::bildschirm erster = dienste().bildschirme().value(0);
    for (fenster_liste* liste : {&Grund_funktionen::cl_default_fenster_daten, &Grund_funktionen::cl_fenster_daten}) {
        auf_elf_plaetze(*liste);
        for (int n = 0; n <= fenster_nummer::letzte; ++n) {
            const std::shared_ptr<fenster_positionen>& satz = (*liste)[n];
            if (satz && hat_geometrie(*satz, eingebaute_geometrie(n, erster.breite, erster.hoehe)))
                setze_geometrie(*satz, eingebaute_geometrie(n, erster.breite, erster.hoehe, faktor));
        }
    }
    // The main window's record: its size as the player left it, but at least the design size.
    if (const auto& haupt = Grund_funktionen::cl_fenster_daten[fenster_nummer::haupt_fenster]) {
        const geometrie entwurf = eingebaute_geometrie(fenster_nummer::haupt_fenster, erster.breite, erster.hoehe, faktor);
        haupt->width = std::max(haupt->width, entwurf.width);
        haupt->height = std::max(haupt->height, entwurf.height);
    }
}

QList<fenster_positionen> fenster_saetze_fuer_datei(const fenster_liste& liste)
{
    QList<fenster_positionen> aus;
    aus.reserve(liste.size());
    for (const auto& satz : liste)
        aus.append(satz ? *satz : fenster_positionen{});
    if (fenster_faktor <= 1.0)
        return aus;
    const plattform_dienste::bildschirm erster = dienste().bildschirme().value(0);
    for (int n = 0; n < aus.size() && n <= fenster_nummer::letzte; ++n)
        if (liste.at(n) && hat_geometrie(aus[n], eingebaute_geometrie(n, erster.breite, erster.hoehe, fenster_faktor)))
            setze_geometrie(aus[n], eingebaute_geometrie(n, erster.breite, erster.hoehe));
    // The main window is held at least at its size of this run's font, wherever it stands: a
    // window still of that size was not sized by the player and keeps its place at the design
    // size, so that a run at a smaller font does not open it large.
    if (aus.size() > fenster_nummer::haupt_fenster) {
        fenster_positionen& haupt = aus[fenster_nummer::haupt_fenster];
        const geometrie gross = eingebaute_geometrie(fenster_nummer::haupt_fenster, erster.breite, erster.hoehe, fenster_faktor);
        const geometrie entwurf = eingebaute_geometrie(fenster_nummer::haupt_fenster, erster.breite, erster.hoehe);
        if (haupt.width == gross.width && haupt.height == gross.height) {
            haupt.width = entwurf.width;
            haupt.height = entwurf.height;
        }
    }
    return aus;
}

}
