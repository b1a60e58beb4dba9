#pragma once
// The screen geometry of one window that keeps its place from one run to the next.
//
// Eleven windows own such a record under a fixed window number; the number is the record's
// index in `Grund_funktionen::cl_fenster_daten` (where the window is now) and in
// `Grund_funktionen::cl_default_fenster_daten` (where it goes when reset).
//
// Values are in the desktop coordinate space that spans all displays, so a window on a
// display left of the main one has a negative `left`.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class fenster_positionen {
public:
    // Never read, changed, stored or shown; kept for the record's shape.
    QString position1 = QStringLiteral("\"\"");
    qint64 top = 0;
    qint64 left = 0;
    qint64 width = 0;
    qint64 height = 0;
    // Start flag, meaningful in a default record only: above 0 means the current record of the
    // same window takes this record's geometry at every start; 0 or -1 means no such reset.
    qint64 window = -1;
    // What of the geometry the player gave the window (by moving or sizing it, or in the window
    // positions editor): `k_platz_vom_spieler` for its place, `k_groesse_vom_spieler` for its
    // size. What he did not give is the window's built-in geometry, which each run takes at its
    // own scale factor, whatever the window's place and size at the last run's font were.
    qint64 vom_spieler = 3;
    // Where the data file's left edge lay beyond the displays present (a place on a larger
    // screen of an earlier run), the reader pulled it in: `gelesen` is the file's value, `gezogen`
    // the one it made. While `left` is still the pulled one, the file is written with the file's
    // value, so a later run on the larger screen shows the player's place again; a move of the
    // window by the player ends it. Never written itself.
    struct eingezogener_rand {
        qint64 gelesen = 0;
        qint64 gezogen = 0;
    };
    std::optional<eingezogener_rand> links_eingezogen;
};

inline constexpr qint64 k_platz_vom_spieler = 1;
inline constexpr qint64 k_groesse_vom_spieler = 2;

// The fixed window numbers.
namespace fenster_nummer {
inline constexpr int haupt_fenster = 0;
inline constexpr int fc_routen_window = 1;
inline constexpr int high_val_explorer = 2;
inline constexpr int kompass_window = 3;
inline constexpr int missions_fenster = 4;
inline constexpr int missions_waren_im_markt = 5;
inline constexpr int weg_punkt_aufnehmen = 6;
inline constexpr int startanzeige_faellige_missionen = 7;
inline constexpr int anzeige_prospektor = 8;
inline constexpr int kolonisations_fenster = 9;
inline constexpr int fraktionswindow = 10;
// The highest window number; both collections hold the indexes 0 to this.
inline constexpr int letzte = 10;
}

// The windows' names as the window-positions editor lists them, in window-number order, so
// that a row number there is the window number.
inline QStringList fenster_positionen_namen()
{
    return {QStringLiteral("Hauptfenster"),          QStringLiteral("FC-Sprunganzeige"),
            QStringLiteral("Interessante Planeten"), QStringLiteral("Kompass"),
            QStringLiteral("Missionsfenster"),       QStringLiteral("Missionswaren im Markt"),
            QStringLiteral("Wegpunkte"),             QStringLiteral("Fällige Missionen"),
            QStringLiteral("Prospektor"),            QStringLiteral("Kolonisation"),
            QStringLiteral("Fraktion")};
}
