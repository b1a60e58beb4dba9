#pragma once
// The data tab's maintenance page: the read-in periods, rebuilding the data from the journal
// files (adding to them, or after clearing them), and deleting the temporary routes. The page's
// buttons call these; the rebuild itself is the job of `Journal_neuaufbau`.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace Daten_bearbeitung {

// A row of the read-in period pop-up: its text and its tag (seconds counted back, or the date
// of the Horizon start).
struct zeitraum_zeile {
    QString text;
    QString tag;
};
QList<zeitraum_zeile> einlese_zeitraeume();

// `daten_neu_einlesen_starten`: keeps a copy of every data file (".vor-neuaufbau-…"), since the
// rebuild saves over them; then the first day of the period of `tag` becomes the rebuild's start
// date and the live evaluation stops. True when the rebuild timer is to be started; false (with
// a message, nothing changed) for a tag that names no period or when a copy cannot be made.
bool daten_neu_einlesen_starten(const QString& tag);

// "Alle Daten löschen und neu einlesen" up to the rebuild's start: asks first; on "yes" prepares
// the rebuild of period `tag` as `daten_neu_einlesen_starten` does (copies kept) and only then
// empties factions, star systems and commanders. True when the rebuild timer is to be started;
// false when nothing was cleared (the answer was no, the period names none, or a copy could not
// be made).
bool alle_daten_loeschen(const QString& tag);

// Deletes every temporary ship route, or every temporary planet route, keeping the others in
// their order and moving the held indices with them. Returns how many were deleted; only then
// are the route pop-ups told.
qsizetype temporaere_rs_routen_loeschen();
qsizetype temporaere_planeten_routen_loeschen();

}
