#pragma once
// The file type of the save dialogs through which text exports and the error report are
// written. The user interface turns it into its dialog filter with `filter()`.

#include <QList>
#include <QString>
#include <QStringList>

struct dateityp {
    QString name;
    // One text, entries separated by ";", each with its leading ".".
    QString erweiterungen;
    // Codes and identifiers for desktops that use them; elsewhere only name and extensions count.
    QString typ_code;
    QString creator_code;
    QString mime_typ;
    bool importiert = false;
    QString konform_zu;
    QString uti;

    // The extensions without their dots ("txt", "csv", ...).
    QStringList erweiterungs_liste() const
    {
        QStringList liste;
        for (const QString& e : erweiterungen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString ohne_punkt = e.trimmed().startsWith(QLatin1Char('.')) ? e.trimmed().mid(1) : e.trimmed();
            if (!ohne_punkt.isEmpty())
                liste.append(ohne_punkt);
        }
        return liste;
    }
    // The dialog filter: the name and a pattern per extension, "Textdatei (*.asc *.ascii ...)".
    QString filter() const
    {
        QStringList muster;
        for (const QString& e : erweiterungs_liste())
            muster.append(QStringLiteral("*.") + e);
        return name + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
};

// The group of the program's file types; it holds the one type `Text`.
namespace FileTypeGroup1 {

// The text-file type, the same object on every call.
inline const dateityp& Text()
{
    static const dateityp typ = [] {
        dateityp t;
        t.name = QStringLiteral("Textdatei");
        t.erweiterungen = QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.http;.txt;.text;.csv");
        t.typ_code = QStringLiteral("TEXT");
        t.creator_code = QString();
        t.mime_typ = QString();
        t.importiert = true;
        t.konform_zu = QStringLiteral("public.data, public.content");
        t.uti = QStringLiteral("public.text");
        return t;
    }();
    return typ;
}

// Every type of the group.
inline QList<const dateityp*> typen()
{
    return {&Text()};
}

}
