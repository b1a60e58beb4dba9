#pragma once
// An evening of play on an X server with a window manager of the run's own
// (tests/ui/app/eigene_x_anzeige.sh): the steps a player and the game take, each followed, once
// the window manager has framed and placed every window, by the checks of what the player sees,
// read off the frames as the X server has them (tests/support/ui/abend_pruefung.h). The scripted
// evening (tst_spielabend) and the evenings drawn from a seed (tst_zufallsabende) play through
// it.

#include "journal/seitenfenster.h"
#include "support/test_umgebung.h"
#include "support/ui/abend_pruefung.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class Haupt_fenster;
class HighValExplorer;
class QWidget;

namespace korvane_test {

// The windows over the game an evening opens, in the order the checks name them.
struct abend_fenster {
    const char* name;
    Seitenfenster::fenster f;
};
inline constexpr abend_fenster k_abend_fenster[] = {{"Kompass", Seitenfenster::fenster::kompass},
                                                    {"Wegpunkte", Seitenfenster::fenster::weg_punkt_aufnehmen},
                                                    {"FC-Sprung", Seitenfenster::fenster::fc_routen},
                                                    {"Fällige Missionen", Seitenfenster::fenster::faellige_missionen},
                                                    {"Missionswaren im Markt", Seitenfenster::fenster::missions_waren},
                                                    {"Interessante Planeten", Seitenfenster::fenster::hval_explorer},
                                                    {"Bio-Daten auf Planet", Seitenfenster::fenster::bio_daten_planet},
                                                    {"Prospektor", Seitenfenster::fenster::prospektor},
                                                    {"Bio-Daten im System", Seitenfenster::fenster::bios_im_system}};
inline constexpr int k_abend_fenster_zahl = int(std::size(k_abend_fenster));
// The three of the row at the top come first.
inline constexpr int k_reihen_zahl = 3;
inline constexpr int k_faellig = 3, k_waren = 4, k_hval = 5, k_planet = 6, k_prospektor = 7, k_bios = 8;

bool unter_x11();
// The side window `f` where it is open and shown, else nullptr.
QWidget* offenes(Seitenfenster::fenster f);
// The frame of `w` as the X server has it (empty while it is not on the screen).
QRect x_rahmen_von(const QWidget* w);
// Its title bar: the top of that frame down to the window (empty where it has none).
QRect x_titel_von(const QWidget* w);
// One run of xdotool; false where it failed.
bool xdo(const QStringList& was);

// The real screen: the built-in places follow it.
struct schirm_dienste : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override;
};

class spielabend {
public:
    spielabend(QString zelle, QRect frei);

    QStringList fehler;
    QPointer<Haupt_fenster> haupt;

    QWidget* fenster_von(int i) const { return offenes(k_abend_fenster[i].f); }
    const QString& zelle() const { return m_zelle; }
    const QRect& frei() const { return m_frei; }

    // Where every window stands now, as the X server has it; with what `ergaenze` adds (where
    // each belongs, as an evening that keeps it knows).
    QList<abend::stand> staende() const;
    std::function<void(QList<abend::stand>&)> ergaenze;
    // The room the row at the top keeps for its windows, as an evening that knows it says (none:
    // the windows keep clear of it by themselves).
    std::function<QList<abend::teil>()> reihen_raum;

    // What of the main window must stay free: of its frame (`teile::rahmen`) its title and menu
    // bars, its tab strip, "?" buttons and error line; the tab strips and "?" buttons of its page
    // that shows (`teile::seite`), or of those that do not (`teile::andere_seiten`), free once the
    // player turns to them.
    enum class teile { rahmen, seite, andere_seiten };
    QList<abend::teil> frei_halten(teile welche = teile::rahmen) const;
    QList<abend::teil> alles_frei_zu_haltende() const;

    // The windows of the menu an evening opens (the settings, the colonisation window, the window
    // positions editor), those open.
    static QList<const QWidget*> offene_menue_fenster();
    // Their title bars: the top of each frame, as the X server has it.
    static QList<abend::teil> menue_titel();

    // The controls of the windows of the menu that are open, as they show (or, with
    // `haupt_fenster`, of the main window, on its page that shows and on those that do not; with
    // `alle_seiten`, of the windows of the menu on those that do not show too), read off their
    // widgets: check boxes with their captions (which toggle them too), radio buttons, buttons,
    // fields and choices, each named by its text and its window.
    QList<abend::teil> bedienelemente(bool haupt_fenster = false, bool alle_seiten = false) const;

    // Once the window manager has framed every window and each stands where the program and the
    // X server both have it, unchanged for a while: what the player sees after the step.
    void zur_ruhe(const QString& schritt);
    // Whether each window (the main window, those over the game, those of the menu) is framed and
    // stands where the program and the X server both have it.
    bool stehen_alle() const;

    // What the step's checks get besides the step's name: the windows as they stood before it.
    using pruefung = std::function<void(const QString&, const QList<abend::stand>&)>;
    // One step of the evening: what the player does or play brings, then the checks of what he
    // sees. `pruefe` adds the step's own checks, given the windows as they stood before; so does
    // every check given to `immer_pruefen`, after every step.
    void schritt(const QString& name, const std::function<void()>& tun, const pruefung& pruefe = {});
    void immer_pruefen(pruefung p) { m_immer.append(std::move(p)); }
    // The row's check of the scripted evening (`reihe_pruefen`) after every step, or not.
    void reihe_immer_pruefen(bool ja) { m_reihe_pruefen = ja; }

    void melde(const QString& schritt, const QString& was);

    // The compass, capture and carrier jump windows in their row: at their places, where the row
    // lies within the main window just below its menu bar. The places reckon with a title bar of
    // the least height window managers draw; where the window manager draws a higher one, the
    // row's frames stand at the screen's top edge instead. Where its place on that line would
    // cover what must stay free or another window, a window stands at the nearest place along the
    // line that covers neither.
    void reihe_pruefen(const QString& schritt);

    // The title bar of the window `w` of the menu, as it opened, under no window over the game but
    // those the player placed.
    void titel_frei(const QString& schritt, const QWidget* w);

    // "Bio-Daten im System" beside the row `zeile` of "Interessante Planeten" (its top and bottom
    // on the screen): where a place touching that window's side, level with the row, is clear of
    // the main window and of the others, it stands beside the row; else no further from the row
    // than its own larger side where a place that near spares what must stay free and the others.
    void bios_neben_der_zeile(const QString& schritt, const QRect& zeile);

    // The row `n` of the bio list of "Interessante Planeten" on the screen (its heading for -1),
    // as wide as the list shows it; empty where the window or the row is not there.
    static QRect bio_zeile(const HighValExplorer* hval, int n);

    // The player's drag of `w` by its title bar, by `weg`, through the window manager: where he
    // sees the bar (`titel_punkt`).
    bool an_der_titelleiste_ziehen(QWidget* w, QPoint weg);
    // A point of the title bar of `w` that no other window covers, as a player takes hold of a
    // window where he sees its bar: its middle where that is clear, else the clear point of its
    // label nearest to it; its middle where none is.
    static QPoint titel_punkt(const QWidget* w);
    // Whether a player sees a part of the title bar of `w` to take hold of: no other window
    // covers all of its label. Where one does, a press there takes the window on top.
    static bool titel_zu_fassen(const QWidget* w);
    bool ziehen(QPoint von, QPoint weg);

    // The pointer at `p` on the screen.
    void zeiger(QPoint p);
    // A click at `p`.
    void klick(QPoint p);
    // A key on the window that has the keyboard.
    void taste(const QString& k);
    // A key of the menu on the main window, as the player gives it: a click on its title bar where
    // he sees it (not with `klicken` false: he clicked it just before), then the key; waits until
    // `offen` names a window shown.
    void menue_taste(const QString& k, const std::function<QWidget*()>& offen, bool klicken = true);
    // The click of `menue_taste` alone: the main window the active one, by a click on its title
    // bar where he sees it.
    void hauptfenster_anklicken();

    void vom_spieler(int i, bool ja = true) { m_vom_spieler[i] = ja; }
    bool ist_vom_spieler(int i) const { return m_vom_spieler.value(i); }
    // The next step brings the pointer onto another row of "Interessante Planeten": the window
    // that goes with the pointer may follow it there.
    void zeiger_auf_neue_zeile() { m_zeiger_auf_neuer_zeile = true; }

    // With KORVANE_BILDER_ORDNER naming a folder, the screen as the X server shows it.
    void bild(const QString& schritt);

private:
    QString m_zelle;
    QRect m_frei;
    QList<const QWidget*> ruhende_fenster() const;
    int m_ruhe_ms = 200;
    QHash<int, bool> m_vom_spieler;
    bool m_zeiger_auf_neuer_zeile = false;
    int m_bilder = 0;
    bool m_reihe_pruefen = true;
    QList<pruefung> m_immer;
};

}
