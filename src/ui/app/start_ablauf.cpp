/*
 * Builds the version text and looks for the program's data folder at start-up. The search changes
 * shared state as it goes: it points the global data paths at one candidate after another and
 * stores each check's result in flag_erster_start. protokoll_ordner reads that flag and those
 * paths, so its answer depends on how far the search has come.
 */
#include "ui/app/start_ablauf.h"

#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

namespace start_ablauf {

namespace {

// The compiler's build date ("Mmm dd yyyy"), as day.month.year.
QString bau_datum()
{
    // The compiler pads a day below ten with a second blank; simplified() folds it, so that the
    // pattern with single blanks matches.
    const QString roh = QString::fromLatin1(__DATE__).simplified();
    const QDate datum = QLocale::c().toDate(roh, QStringLiteral("MMM d yyyy"));
    return datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : roh;
}

}

QString version_text()
{
    // Missing parts count as 0: "3.4.17" gives "3.4 b17", while "3" gives "3.0 b0".
    const QStringList teile = QStringLiteral(KORVANE_VERSION).split(QLatin1Char('.'));
    const QString nummer = teile.value(0, QStringLiteral("0")) + QLatin1Char('.') + teile.value(1, QStringLiteral("0"));
    const QString bau = teile.value(2, QStringLiteral("0"));
    return nummer + QStringLiteral(" b") + bau + QStringLiteral(" vom ") + bau_datum();
}

QString protokoll_ordner()
{
    namespace zvf = zentrale_variablen_festlegungen;
    using Datei_ein_und_ausgabe::daten_pfad;
    if (!zvf::flag_erster_start && !daten_pfad.isEmpty() && QFileInfo::exists(daten_pfad))
        return QFileInfo(daten_pfad).absolutePath();
    return Datei_ein_und_ausgabe::inf_datei_folder_system;
}

bool suche_datenordner(const start_schritte& schritte)
{
    namespace zvf = zentrale_variablen_festlegungen;
    using Datei_ein_und_ausgabe::e_user_folder;
    using Datei_ein_und_ausgabe::inf_datei_folder_system;

    // Candidate 1 keeps the paths of the base set-up; the other two are pointed at first. The
    // display texts' copy stays in Documents for both.
    const std::function<void()> kandidaten[] = {
        [] {},
        [] { setze_datenpfade(e_user_folder, e_user_folder); },
        [] { setze_datenpfade(inf_datei_folder_system, e_user_folder); },
    };
    // When no candidate holds data, the paths stay on the last one and the result is still true;
    // flag_erster_start tells the caller.
    for (const auto& richte_ein : kandidaten) {
        richte_ein();
        zvf::flag_erster_start = schritte.checke_dateien();
        if (schritte.ende_angefordert())
            return false;
        if (!zvf::flag_erster_start)
            break;
    }
    return true;
}

}
