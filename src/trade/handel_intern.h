#pragma once
// Helpers the trade module's files share.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <memory>

class ed_cmdr;

namespace Handel {

// The commander at `index`, or none for an index outside the list.
std::shared_ptr<ed_cmdr> cmdr_bei(qint64 index);
// `wert`, or 0 for a negative one; the first time also an error line naming `was`.
qint64 nicht_unter_null(qint64 wert, const QString& was);
// The name of a "name:count" entry (the whole entry without ":"), trimmed.
QString name_teil(QStringView eintrag);
// The count text of a "name:count" entry, trimmed; empty without ":".
QString zahl_teil(QStringView eintrag);

// The refreshes after a cargo change at event time `zeit`, each only where its window shows it:
// the colonisation window's hold column, its carrier-loading list of commander `cmdr_index`, and
// the carrier-cargo editor.
void kolonisation_laderaum_auffrischen(qint64 zeit);
void kolonisation_fc_beladung_auffrischen(qint64 cmdr_index, qint64 zeit);
void fc_ladungs_editor_auffrischen();

}
