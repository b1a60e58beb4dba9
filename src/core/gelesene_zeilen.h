#pragma once
// Which journal lines the dispatcher has been handed already. Every way of reading (the first
// start and the start-up after it, a rebuild, "Bestehende Daten ergänzen", the week's recompute,
// the live reader) hands it lines again that it has had before; what a line tells the player (a
// message on the error line, a window, a sound, a spoken text) must come once per line, and
// only a line read for the first time may be live.
//
// A journal is known by its name (a rebuild names it by its path), a line by its index in it:
// the line indexes of one file stay the same for every reader. Lines of one file are read in
// order, so the highest index read of each file says it all.

#include <QHash>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>

class gelesene_zeilen {
public:
    // Whether line `zeile` of journal `datei` comes for the first time; from now on it counts
    // as read. A line of no file or without an index cannot be placed and always comes for the
    // first time.
    bool erstmals(const QString& datei, qint64 zeile)
    {
        if (zeile < 0 || datei.isEmpty())
            return true;
        // Most lines come from the file of the line before.
        if (datei != m_letzte_datei)
            wechseln(datei);
        if (zeile <= m_letzte_bis)
            return false;
        m_letzte_bis = zeile;
        return true;
    }

    // Journal `datei` was read up to line `zeile` before (by the run that saved the data files).
    void gelesen_bis(const QString& datei, qint64 zeile)
    {
        if (datei.isEmpty() || zeile < 0)
            return;
        wechseln(datei);
        m_letzte_bis = std::max(m_letzte_bis, zeile);
    }

private:
    static QStringView name_von(QStringView datei)
    {
        const qsizetype schraeg = std::max(datei.lastIndexOf(u'/'), datei.lastIndexOf(u'\\'));
        return datei.mid(schraeg + 1);
    }
    void wechseln(const QString& datei)
    {
        if (datei == m_letzte_datei)
            return;
        if (!m_letzter_name.isEmpty())
            m_bis.insert(m_letzter_name, m_letzte_bis);
        m_letzter_name = name_von(datei).toString();
        m_letzte_bis = m_bis.value(m_letzter_name, -1);
        m_letzte_datei = datei;
    }

    QHash<QString, qint64> m_bis;
    // The file of the last line as it was named, its name and its highest line read; written
    // back into the table when another file comes.
    QString m_letzte_datei;
    QString m_letzter_name;
    qint64 m_letzte_bis = -1;
};
