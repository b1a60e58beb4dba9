#include "core/ed_cmdr.h"

#include <algorithm>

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

namespace Cmdr_stempel {

namespace {

// The name of a journal without its folder: a rebuild names the file by its path, the start-up
// and the live reader by its name.
QStringView name_von(QStringView datei)
{
    // From the end: the name is short, the path before it long.
    qsizetype ab = datei.size();
    while (ab > 0 && datei[ab - 1] != u'/' && datei[ab - 1] != u'\\')
        --ab;
    return datei.sliced(ab);
}

// Whether the stamp's line places line `zeile` of the journal `name` of second `zeit`. A line
// of no file (`name` empty) is placed by its index like the lines of a file; what is no line at
// all (`zeile` below 0) by its time alone.
bool zeile_bekannt(const ed_cmdr& c, qint64 zeit, QStringView name, qint64 zeile)
{
    return zeile >= 0 && c.m_stempel_zeile_zeit == zeit && c.e_stempel_datei == name;
}

// Whether second `zeit` was complete in the record when a replay began (a line without a time
// has none).
bool ganz_gelesen(const ed_cmdr& c, qint64 zeit) { return c.m_gelesen_bis > 0 && c.m_gelesen_bis == zeit; }

}

bool schon_ausgewertet(const ed_cmdr& c, qint64 zeit, QStringView datei, qint64 zeile)
{
    if (zeit != c.m_lst_upd_time)
        return zeit < c.m_lst_upd_time;
    const QStringView name = name_von(datei);
    if (zeile_bekannt(c, zeit, name, zeile))
        return zeile <= c.m_stempel_zeile;
    return ganz_gelesen(c, zeit);
}

void setzen(ed_cmdr& c, qint64 zeit, QStringView datei, qint64 zeile)
{
    if (zeit < c.m_lst_upd_time)
        return;
    const QStringView name = name_von(datei);
    if (zeit == c.m_lst_upd_time) {
        if (zeile < 0)
            return;
        if (zeile_bekannt(c, zeit, name, zeile)) {
            c.m_stempel_zeile = std::max(c.m_stempel_zeile, zeile);
            return;
        }
        // The second held in full: a line placed now would make the rest of it look new.
        if (ganz_gelesen(c, zeit))
            return;
    }
    c.m_lst_upd_time = zeit;
    if (zeile < 0) {
        c.m_stempel_zeile_zeit = 0;
        return;
    }
    if (c.e_stempel_datei != name)
        c.e_stempel_datei = name.toString();
    c.m_stempel_zeile = zeile;
    c.m_stempel_zeile_zeit = zeit;
}

}
