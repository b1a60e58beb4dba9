#pragma once
// What the exploration tab and its side windows show of a star system, as rows of texts: the
// body list, the valuable planets, the planets with biological signals, all biologicals of the
// system, the species of one body, and the systems whose cartographic data are not yet sold.
// Everything here reads the records and the settings and changes nothing, except the removal of
// an unsold system, which changes the commander's data.

#include "core/ed_body.h"
#include "core/ed_systeme.h"
#include "core/pixel_regel.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class ed_cmdr;

namespace erkundungs_anzeige {

// One row: its cells, its tag (the colour code a list paints by) and its tool tip.
struct anzeige_zeile {
    QStringList zellen;
    QString tag;
    QString tooltip;
    friend bool operator==(const anzeige_zeile&, const anzeige_zeile&) = default;
};

// Whole credits with group separators and a minus sign before negative values.
QString betrag(qint64 wert, const QLocale& sprache = {});

// The captions of the exploration tab's groups of valuable planets ("Planetenwert von mind.
// 250.000 cr") and of planets with biological signals ("Planeten mit mind. 3 Bio Signalen") for
// the thresholds of the settings: the same text when the tab opens and after the settings are
// taken over.
QString planetenwert_text(qint64 mindest_wert);
QString bio_signale_text(qint64 mindest_anzahl);

// The key a body is ordered by on the tab: its first letter ("A" for anything that sorts
// before "A", digits and blanks included) and its body id with at least three digits.
QString body_schluessel(const ed_body& body);
// The positions in `system.bodies` of the bodies that have a name, in display order.
QList<qsizetype> anzeige_reihenfolge(const ed_systeme& system);
// Whether the tab shows a row for the body at all: a value and a mass of its own scan.
bool wird_gezeigt(const ed_body* body);

// The body's exploration state: "g" mapped by the commander, "y" mapped before, "b"
// discovered before, "w" none of these.
QString zustands_buchstabe(const ed_body& body);
// The body list's ten cells; the tag is the exploration state.
anzeige_zeile body_zeile(const ed_body& body, const QLocale& sprache = {});

// The count text of the header: bodies counted "/" the discovery scan's count, or "?" while
// that is unknown; "N.N." while the system has no value.
QString anzahl_text(const ed_systeme& system);

// Progress of the analyses of a body's species: "#y" under half, "#b" at least half, "#g" all,
// "#r" / "#w" nothing analysed (predicted from an automatic scan or not).
QString bio_fortschritt(const ed_body& body);
// The value cell of a bio-signal row, in millions of credits ("n.a." while bio data are off).
QString bio_wert_text(const ed_body& body, const QLocale& sprache = {});

// The value-range cell of a bio-signal list shortened to fit `zell_breite` pixels, where the whole
// text is `text_breite` pixels wide; a text that fits comes back as it is. The characters that fit
// are counted by the text's average character width. The main window keeps the front of the
// lower value and as much of the upper one as fits ("1,5000-19,0000" → "1,50-19"); the
// interesting-planets window writes both values anew with one decimal below 10 and none above
// ("2.345-15.678" → "2.3-16"). A text without "-" keeps its first characters in the main window;
// the window writes a value alone anew the same way ("1.6898" → "1.7") and leaves any other text
// as it is.
QString kuerze_wertbereich(const QString& text, int text_breite, int zell_breite);
QString kuerze_wertbereich_fenster(const QString& text, int text_breite, int zell_breite, const QLocale& sprache = {});

// The valuable-planet and bio-signal entries of one system, already in the order the lists show
// them, with the tags of the main window's rows and of the interesting-planets window's rows.
struct seiten_listen {
    QList<anzeige_zeile> hval;
    QList<anzeige_zeile> bio;
    QList<anzeige_zeile> hval_fenster;
    QList<anzeige_zeile> bio_fenster;
    bool hat_eintraege() const { return !hval.isEmpty() || !bio.isEmpty(); }
};
// `ort`: where the system lies in the commanders' unsold data (":c,g,i"); looked up when empty.
seiten_listen baue_seiten_listen(const ed_systeme& system, const QLocale& sprache = {}, QString ort = {});

// The rows of all biologicals of the system (head row per body, then its species), or the three
// notice rows while the prediction is off. With `filter`, only the bodies whose head row holds
// it (letter case ignored).
QList<anzeige_zeile> alle_bios(const ed_systeme& system, const QString& filter = {}, bool hinweis = true);

// The whole picture of the tab for one system, or the empty state for none.
struct system_bild {
    QString name;
    QString anzahl;
    QString wert;
    QString bonus;
    QString gesamt;
    QList<anzeige_zeile> bodies;
    seiten_listen listen;
    QList<anzeige_zeile> bios;
};
system_bild baue_system_bild(const ed_systeme* system, const QLocale& sprache = {});

// What a redraw does with the interesting-planets window.
enum class fenster_aktion { keine, zeigen, schliessen };
fenster_aktion hval_fenster_entscheidung(bool eintraege, bool schalter, bool offen, bool akt_system,
                                         bool tab_aktiv, bool dauerhaft);

// The interesting-planets window's two totals of the commander's unsold data; unset where the
// commander has no group of the kind.
struct hval_summen {
    std::optional<QString> ucc;
    std::optional<QString> bio;
};
hval_summen hval_summen_texte(const ed_cmdr& cmdr, const QLocale& sprache = {});

// The interesting-planets window's fonts and column widths by its width (`oeffnen`: at its
// opening, else while it is resized); the steps are design widths at the window scale `px`, the
// font sizes design points, which grow with the window scale as well.
struct hval_band {
    int schrift_label;
    int schrift_liste;
    QString bio_breiten;
    QString hval_breiten;
};
hval_band hval_band_fuer(int breite, bool oeffnen, pixel_regel px = nullptr);

// The planet bio window's rows (species, samples "n/3", MCr; tag the scan state from 0 up), in
// name order, and its two labels.
struct bio_planet_bild {
    QList<anzeige_zeile> zeilen;
    QString von_bis;
    QString akt_wert;
};
bio_planet_bild baue_bio_planet(const ed_body& body, const QLocale& sprache = {});
// The planet bio window's font size in design points by its width; the steps are design widths
// at the window scale `px`.
int bio_planet_schrift(int breite, pixel_regel px = nullptr);

// One system whose cartographic data a commander has not sold: its name and worth, where it is
// (commander, group, item) and its address, so a row that outlived a change of the data is
// recognised instead of acting on whichever item took its place.
struct offenes_system {
    QString name;
    QString wert;
    qint64 cmdr = -1;
    qint64 gruppe = -1;
    qint64 item = -1;
    qint64 adresse = -1;
};
// The unsold systems of the commander with account id `fid` (empty: of all), in store order;
// systems without a body are left out.
QList<offenes_system> offene_systeme(const QString& fid, const QLocale& sprache = {});
// The item a row stands for, when the data still hold it at the row's place.
std::shared_ptr<ed_systeme> system_von(const offenes_system& zeile);
// Removes the row's item from the commander's data: the group's total is summed anew, and the
// remembered position of the current system is forgotten, so the next event looks it up again.
// False (nothing removed) when the item is no longer at the row's place.
bool entferne(const offenes_system& zeile);

}
