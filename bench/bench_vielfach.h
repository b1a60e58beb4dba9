#pragma once
// A folder of many copies of a journal folder, as years of journals would be: what the
// benchmarks that read large folders (`--fach N`) build first.

#include "journal/journal_dateien.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

// The first line's timestamp of a journal's bytes set to `zeit` (yyyy-mm-ddThh:mm:ss): the
// header's time gives the journals' order, so each copy's header is moved with its name.
inline QByteArray mit_kopf_zeit(QByteArray inhalt, const QByteArray& zeit)
{
    const qsizetype zeilen_ende = inhalt.indexOf('\n');
    const qsizetype schluessel = inhalt.indexOf("\"timestamp\"");
    if (schluessel < 0 || (zeilen_ende >= 0 && schluessel > zeilen_ende))
        return inhalt;
    const qsizetype anfang = inhalt.indexOf('"', inhalt.indexOf(':', schluessel) + 1);
    const qsizetype ende = anfang < 0 ? -1 : inhalt.indexOf('Z', anfang);
    if (anfang < 0 || ende < 0 || (zeilen_ende >= 0 && ende > zeilen_ende))
        return inhalt;
    return inhalt.replace(anfang + 1, ende - anfang - 1, zeit);
}

// The journal files of `quelle` copied `fach` times into `ziel`. The names get new stamps
// "yyyy-mm-ddThhmmss" from one day counter over all copies, so every file of a copy comes after
// every file of the copy before; the time of day and the part number stay those of the source.
// The header takes the name's time, so the files are begun in that order too. The first copy's
// first file is dated `erster_tag`, a day in the future unless told: the ways of reading that
// stop at today are given a day far enough back for the last file to lie before it.
inline bool vielfachen_ordner_bauen(const QString& quelle, const QString& ziel, int fach,
                                    const QDate& erster_tag = QDate(2030, 1, 1))
{
    QStringList namen;
    for (const QFileInfo& info : QDir(quelle).entryInfoList(QDir::Files, QDir::Name)) {
        if (Datei_ein_und_ausgabe::datei_datum_aus_name(info.fileName()) > 0)
            namen.append(info.fileName());
    }
    std::sort(namen.begin(), namen.end(), Datei_ein_und_ausgabe::journal_datei_vor);
    qint64 tag = 0;
    for (int kopie = 0; kopie < fach; ++kopie) {
        for (const QString& name : std::as_const(namen)) {
            const QString schluessel = Datei_ein_und_ausgabe::journal_datums_schluessel(name);
            const QString uhrzeit = schluessel.mid(6, 6);
            const QString teil = name.section(u'.', 2, 2);
            const QString datum = erster_tag.addDays(tag++).toString(QStringLiteral("yyyy-MM-dd"));
            const QString neu = QStringLiteral("Journal.%1T%2.%3.log").arg(datum, uhrzeit, teil);
            QFile von(quelle + u'/' + name);
            QFile nach(ziel + u'/' + neu);
            if (!von.open(QIODevice::ReadOnly) || !nach.open(QIODevice::WriteOnly))
                return false;
            const QString kopf_zeit = datum + u'T' + uhrzeit.left(2) + u':' + uhrzeit.mid(2, 2) + u':' + uhrzeit.mid(4, 2);
            const QByteArray inhalt = mit_kopf_zeit(von.readAll(), kopf_zeit.toLatin1());
            if (nach.write(inhalt) != inhalt.size())
                return false;
        }
    }
    return true;
}
