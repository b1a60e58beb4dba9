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
//
// Across runs the data file keeps the highest index only of the journals the run loaded, and a
// later way of reading reaches back further ("Bestehende Daten ergänzen" over the period of the
// first start). So the lines that told the player something are kept as well, of every journal:
// few, and each one read before. Such a line never comes for the first time again.

#include "core/basiczusatzfunktionen.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <utility>

class gelesene_zeilen {
public:
    // Whether line `zeile` of journal `datei` comes for the first time; from now on it counts
    // as read. A line of no file or without an index cannot be placed and always comes for the
    // first time.
    bool erstmals(const QString& datei, qint64 zeile)
    {
        if (zeile < 0 || datei.isEmpty())
            return true;
        // Most lines come from the file of the line before, named by the same text.
        if (!Basiczusatzfunktionen::genau_gleich(datei, m_letzte_datei))
            wechseln(datei);
        if (zeile <= m_letzte_bis)
            return false;
        m_letzte_bis = zeile;
        if (!m_letzte_hat_gemeldete)
            return true;
        // Looked at where it stands: a copy of the set for every line of such a file costs more.
        const auto gemeldete = m_gemeldet.constFind(m_letzter_name);
        return gemeldete == m_gemeldet.cend() || !gemeldete->contains(zeile);
    }

    // Line `zeile` of journal `datei` has told the player something (a text on the error line,
    // a message): it counts as read in every later run too. A line of no file or without an
    // index cannot be placed and is not kept.
    void gemeldet(const QString& datei, qint64 zeile)
    {
        if (zeile < 0 || datei.isEmpty())
            return;
        const QString name = name_von(datei).toString();
        m_gemeldet[name].insert(zeile);
        if (name == m_letzter_name)
            m_letzte_hat_gemeldete = true;
    }

    // The lines that told something, per journal name, each list in order; the journals in the
    // order of their names.
    QList<std::pair<QString, QList<qint64>>> gemeldete_zeilen() const
    {
        QList<std::pair<QString, QList<qint64>>> liste;
        for (auto it = m_gemeldet.cbegin(); it != m_gemeldet.cend(); ++it) {
            QList<qint64> zeilen(it->cbegin(), it->cend());
            std::sort(zeilen.begin(), zeilen.end());
            liste.append({it.key(), zeilen});
        }
        std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return liste;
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
        m_letzte_hat_gemeldete = m_gemeldet.contains(m_letzter_name);
        m_letzte_datei = datei;
    }

    QHash<QString, qint64> m_bis;
    QHash<QString, QSet<qint64>> m_gemeldet;
    // The file of the last line as it was named, its name, its highest line read (written back
    // into the table when another file comes) and whether any of its lines told something: most
    // files have none, and their lines need no look-up.
    QString m_letzte_datei;
    QString m_letzter_name;
    qint64 m_letzte_bis = -1;
    bool m_letzte_hat_gemeldete = false;
};
