/*
 * Installs Qt's own German catalogues in the application when the system's language asks for them,
 * skipping those that cannot be loaded.
 */
#include "ui/app/uebersetzungen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace uebersetzungen {

namespace {
constexpr const char* k_kataloge[] = {"qtbase", "qtmultimedia", "qtwebengine"};
}

bool deutsch_gewuenscht(const QLocale& system)
{
    return system.language() == QLocale::German || system.language() == QLocale::C;
}

QStringList lade_qt_uebersetzungen(QCoreApplication& app, const QLocale& system, const QString& ordner)
{
    QStringList geladen;
    if (!deutsch_gewuenscht(system))
        return geladen;
    const QString pfad = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const char* name : k_kataloge) {
        const QString katalog = QString::fromLatin1(name);
        // The application owns the translator; it lives as long as the texts it translates.
        auto* t = new QTranslator(&app);
        // The file name is built from catalogue, "_" and locale, and load falls back from
        // "qtbase_de_DE" to "qtbase_de". A translator that fails to load or install is deleted at
        // once instead of staying with the application until its end.
        if (t->load(deutsch, katalog, QStringLiteral("_"), pfad) && QCoreApplication::installTranslator(t))
            geladen.append(katalog);
        else
            delete t;
    }
    return geladen;
}

}
