#pragma once
// The toolkit's own texts in German: the standard buttons of its message boxes, its file and
// folder dialogs and the edit menus of its text fields come from the translations Qt ships
// (Debian: qt6-translations-l10n). They are loaded when the user's language is German or none
// is set; a missing translation leaves those texts in English and is no error.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace uebersetzungen {

// Whether the toolkit's German texts are wanted for a system of locale `system`: German, or no
// language set (the C locale).
bool deutsch_gewuenscht(const QLocale& system);

// Loads every toolkit catalogue the program uses (base, multimedia, web engine) found in `ordner` (by default the toolkit's translations
// folder) into `app` when `deutsch_gewuenscht(system)`. Returns the catalogues loaded.
QStringList lade_qt_uebersetzungen(QCoreApplication& app, const QLocale& system = QLocale::system(),
                                   const QString& ordner = {});

}
