/*
 * Turns the reported lines held in the shared Event_auswertung::c_gelesene_zeilen into
 * tab-separated text records and feeds such records back into it, with both directions registered
 * under one block.
 */
#include "journal/gemeldete_zeilen.h"

#include "core/event_auswertung_zustand.h"
#include "store/satz_felder.h"
#include "store/speicher_register.h"

#include <QStringList>

#include <utility>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");

}

QString gemeldete_zeilen_ausgeben()
{
    QStringList saetze;
    for (const auto& [name, zeilen] : Event_auswertung::c_gelesene_zeilen.gemeldete_zeilen()) {
        QString satz = QStringLiteral("FLM:") + feld_text(name);
        for (const qint64 zeile : zeilen)
            satz += k_tab + QString::number(zeile);
        saetze.append(satz);
    }
    return saetze.join(QStringLiteral("\r\n"));
}

void gemeldete_zeilen_laden(const QString& rest)
{
    const QStringList felder = rest.split(k_tab);
    // Splitting yields at least one field even for empty text, so taking the first is valid.
    const QString name = felder.constFirst().trimmed();
    // Read whole before any line is kept: a record with a damaged index keeps none of its lines.
    QList<qint64> zeilen;
    // Field 0 is the name, so a record without indexes reports nothing.
    for (qsizetype i = 1; i < felder.size(); ++i)
        zeilen.append(satz_ganzzahl(felder.at(i), QStringLiteral("FLM Zeile")));
    for (const qint64 zeile : std::as_const(zeilen))
        Event_auswertung::c_gelesene_zeilen.gemeldet(name, zeile);
}

void gemeldete_zeilen_anbinden()
{
    satz_leser_eintragen(QStringLiteral("FLM"), daten_block::gemeldete_zeilen,
                         [](const QString&, const QString& rest, const QString&, lese_zustand&) { gemeldete_zeilen_laden(rest); });
    block_schreiber_eintragen(daten_block::gemeldete_zeilen, &gemeldete_zeilen_ausgeben);
}

}
