#include "core/ed_cmdr.h"

namespace Grund_funktionen {

qint64 interne_cmdr_id_aus_fid_berechnen(const QString& fid)
{
    QString ziffern;
    ziffern.reserve(fid.size() * 2);
    for (const QChar c : fid) {
        const int wert = int(c.unicode()) - 48;
        if (wert > 9)
            ziffern += QString::number(wert);
        else
            ziffern += c;
    }

    // The leading number, as a text-to-number conversion that stops at the first
    // character it cannot use: blanks before it, an optional sign, digits; a decimal
    // part is cut off.
    qsizetype i = 0;
    while (i < ziffern.size() && ziffern.at(i).isSpace())
        ++i;
    const qsizetype anfang = i;
    if (i < ziffern.size() && (ziffern.at(i) == u'-' || ziffern.at(i) == u'+'))
        ++i;
    while (i < ziffern.size() && ziffern.at(i) >= u'0' && ziffern.at(i) <= u'9')
        ++i;
    bool ok = false;
    const qint64 nummer = QStringView(ziffern).mid(anfang, i - anfang).toLongLong(&ok);
    return ok ? nummer : 0;
}

QString fid_text_aus_nummer(qint64 fid)
{
    if (fid <= 0)
        return {};
    const QString ziffern = QString::number(fid);
    if (ziffern.size() >= 2) {
        const int code = ziffern.left(2).toInt() + 48;
        const bool buchstabe = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        if (buchstabe)
            return QChar(code) + ziffern.mid(2);
    }
    return ziffern;
}

}
