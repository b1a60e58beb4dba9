#pragma once
// Comma-separated tables as route planners export them: fields in double quotes may hold commas,
// line breaks and doubled quotes; lines end in CR LF, LF or CR.

#include <QList>
#include <QString>
#include <QStringList>

namespace Routenbearbeitung {

// The rows of `text`, each split into its fields, quotes taken off. An empty line gives no row.
QList<QStringList> csv_zeilen(const QString& text);

}
