#pragma once
// A data folder holding one whole save, as the tests of data safety begin with it.

#include "speicher_test_hilfe.h"
#include "store/speicher_intern.h"

#include <QDir>
#include <QtTest>

namespace speicher_test {

inline const QByteArray k_daten = "VRS:157\r\nFNT:9\r\nMMP:60\t1\r\nCDR:1\tCmdr Eins\tF1\r\nCLT:1\t20250305120000\r\n"
                                  "ZZZ:ein neuer Satz\r\nFLS:Journal.2025-03-05T120000.01.log\t123\r\nMSN:4711\tMission";
inline const QString k_daten_datei = QStringLiteral("VYK_Daten.txt");
inline const QString k_sterne_datei = QStringLiteral("VYK_Sternensysteme.txt");
inline const QString k_sonstige_datei = QStringLiteral("VYK_sonstige_Daten.txt");

inline QStringList dateien_in(const QString& ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    namen.sort();
    return namen;
}
inline QStringList dateien_in(const korvane_test::TestOrdner& o)
{
    return dateien_in(o.pfad());
}

// A data folder as one whole save leaves it: main data file and star-systems file with their
// closing records, and a backup copy of each.
inline void guter_satz(const korvane_test::TestOrdner& o, const QByteArray& daten = k_daten)
{
    o.schreibe(k_daten_datei, daten);
    o.schreibe(k_sterne_datei, "SYS:alt");
    o.schreibe(k_sonstige_datei, "BIO:1");
    for (int i = 0; i < 2; ++i) {
        sauberer_start(o);
        QVERIFY(!dea::checke_dateien());
        dea::lade_alle_daten();
        zvf::flag_alle_daten_speichern = true;
        QVERIFY(dea::speichere_alle_daten_neu());
    }
    // The files were written without closing records, so the first save kept them as found; a
    // whole save leaves no such copies.
    for (const QString& kopie : QDir(o.pfad()).entryList({QStringLiteral("*.vor-*")}, QDir::Files))
        QVERIFY(QFile::remove(o.datei(kopie)));
}

// The main data file's text without its closing record; what a start reads of it.
inline QString inhalt(const korvane_test::TestOrdner& o, const QString& name)
{
    return dea::rahmen_abnehmen(QString::fromUtf8(o.lies(name))).text;
}

}
