#pragma once
// The data tab's maintenance page: the read-in periods, rebuilding the data from the journal
// files (adding to them, or after clearing them), and deleting the temporary routes. The page's
// buttons call these; the rebuild itself is the job of `Journal_neuaufbau`.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace Daten_bearbeitung {

// A row of the read-in period pop-up: its text and its tag (seconds counted back, or the date
// of the Horizon start).
struct zeitraum_zeile {
    QString text;
    QString tag;
};
QList<zeitraum_zeile> einlese_zeitraeume();

// What the rebuild buttons do up to the rebuild's start. `loeschen`: "Alle Daten löschen und neu
// einlesen", which asks first. False at once, nothing changed, when the answer was no or `tag`
// names no period (with a message). Otherwise true, and a copy of every data file is made beside
// the window (".vor-neuaufbau-…"), since the rebuild saves over them. Once they are there, the
// first day of the period of `tag` becomes the rebuild's start date, the live evaluation stops,
// with `loeschen` factions, star systems and commanders are emptied, and `danach(true)` is called
// (on the window's thread) for the rebuild timer to be started; when a copy could not be made,
// the message, nothing changed, and `danach(false)`.
bool neuaufbau_vorbereiten(const QString& tag, bool loeschen, std::function<void(bool begonnen)> danach);

// The same for a caller that waits for the copies, "Bestehende Daten ergänzen"
// (`daten_neu_einlesen_starten`) and "Alle Daten löschen und neu einlesen"
// (`alle_daten_loeschen`): true when the rebuild timer is to be started; false when nothing
// was changed.
bool daten_neu_einlesen_starten(const QString& tag);
bool alle_daten_loeschen(const QString& tag);

// Deletes every temporary ship route, or every temporary planet route, keeping the others in
// their order and moving the held indices with them. Returns how many were deleted; only then
// are the route pop-ups told.
qsizetype temporaere_rs_routen_loeschen();
qsizetype temporaere_planeten_routen_loeschen();

}
