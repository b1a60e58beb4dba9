#include "core/zentrale_variablen_festlegungen.h"

#include "core/plattform_dienste.h"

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

// The built-in geometry of window `nummer` on a first display `w` by `h` pixels. Halved widths
// keep their fraction until the sum is cut toward zero. Nothing is held within the display.
geometrie eingebaute_geometrie(int nummer, qint64 w, qint64 h)
{
    const auto halb_plus = [w](int c) { return static_cast<qint64>(double(w) / 2.0 + c); };
    switch (nummer) {
    case fenster_nummer::haupt_fenster: return {100, 100, 970, 590};
    case fenster_nummer::fc_routen_window: return {halb_plus(210), 20, 314, 48};
    case fenster_nummer::high_val_explorer: return {w - 160, h - 400, 160, 326};
    case fenster_nummer::kompass_window: return {halb_plus(-205), 20, 314, 48};
    case fenster_nummer::missions_fenster: return {100, 100, 970, 590};
    case fenster_nummer::missions_waren_im_markt: return {w - 362, 100, 200, 60};
    case fenster_nummer::weg_punkt_aufnehmen: return {halb_plus(114), 20, 214, 38};
    case fenster_nummer::startanzeige_faellige_missionen: return {200, 200, 360, 60};
    case fenster_nummer::anzeige_prospektor: return {2, h - 95, 180, 90};
    case fenster_nummer::kolonisations_fenster: return {100, 150, 970, 590};
    default: return {90, 120, 970, 590}; // fraktionswindow
    }
}

}

void default_fenster_daten(qint64 window)
{
    fenster_liste& liste = Grund_funktionen::cl_default_fenster_daten;
    auf_elf_plaetze(liste);
    // The whole size of the first display, read now: the user may have changed displays.
    const QList<plattform_dienste::bildschirm> bildschirme = dienste().bildschirme();
    const plattform_dienste::bildschirm erster = bildschirme.value(0);
    for (int n = 0; n <= fenster_nummer::letzte; ++n) {
        if (!ist_gemeint(window, n))
            continue;
        const geometrie g = eingebaute_geometrie(n, erster.breite, erster.hoehe);
        auto neu = std::make_shared<fenster_positionen>();
        neu->left = g.left;
        neu->top = g.top;
        neu->width = g.width;
        neu->height = g.height;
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

}
