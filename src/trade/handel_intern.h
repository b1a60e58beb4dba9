#pragma once
// Helpers the trade module's files share.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <memory>

class ed_cmdr;
struct ereignis;

namespace Handel {

// The commander at `index`, or none for an index outside the list.
std::shared_ptr<ed_cmdr> cmdr_bei(qint64 index);
// `wert`, or 0 for a negative one; then also an error line naming `was`, and in the log the
// journal file and line of `e` (none: of the line the dispatcher evaluates, for a change that
// comes from a companion file or a notice), once per line and figure: not for a line read before.
qint64 nicht_unter_null(qint64 wert, const QString& was, const ereignis* e);
// The same for a figure of the carrier of `c`, said only where the record holds the carrier's
// figures: before its first status line they are not known (a first start whose period begins
// after the last status line meets transfers out of a hold it has not seen), nothing stored
// disagrees with the game, and the figure is 0 without a word.
qint64 carrier_nicht_unter_null(const ed_cmdr& c, qint64 wert, const QString& was, const ereignis* e);
// The name of a "name:count" entry (the whole entry without ":"), trimmed.
QString name_teil(QStringView eintrag);
// The count text of a "name:count" entry, trimmed; empty without ":".
QString zahl_teil(QStringView eintrag);

// The refreshes after a cargo change at event time `zeit`, each only where its window shows it:
// the colonisation window's hold column, its carrier-loading list of commander `cmdr_index`, and
// the carrier-cargo editor. The hold is that of commander `cmdr_index` (-1: the current one).
void kolonisation_laderaum_auffrischen(qint64 zeit, qint64 cmdr_index = -1);
void kolonisation_fc_beladung_auffrischen(qint64 cmdr_index, qint64 zeit);
void fc_ladungs_editor_auffrischen();

}
