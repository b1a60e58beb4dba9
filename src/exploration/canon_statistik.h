#pragma once
// One species' statistics document of the Canonn service, read into its statistics record
// (`ed_bio_auswertung`): the variants with their counts, the category lists (atmospheres, body
// types, stars, volcanism), the value ranges, regions and rare materials; then the frequent
// values of each category, what the species' reference entry takes from the record, and the
// table of all records that the user may save.
//
// The document is JSON. It is walked in its keys' order (a JSON object's keys come sorted, as
// the service writes them), so that a document written on one line reads as the same document
// pretty-printed. A key is acted on wherever it stands; the values of a list a reader takes are
// not looked at again.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class ed_bio_auswertung;
class ed_bio_daten;

namespace Auswertung_von_files {

// The bucket threshold of a variant with `anzahl` records: a histogram bucket counts when it
// holds more records than this. 2 below 2000 records, then the thousands plus 1.
qint64 mindest_anzahl(qint64 anzahl);

// A value as the species environment table writes it: all integer digits, the user's decimal
// sign, at least one and at most seven decimals ("300.0", "0.0501", "12.1234568").
QString wert_maske(double wert);

// Reads the document `json` into `auswertung`, which must be new (its species name already at
// `e_namen[0]`). False, with a German reason in `grund`, when the text is no JSON document or
// names no variant: such a record holds nothing the reference may take.
bool lies_canon_dokument(const QByteArray& json, ed_bio_auswertung& auswertung, QString* grund = nullptr);

// The category lists whose frequent values become the species' conditions, in the order their
// passes run.
enum class canon_kategorie { atmosphaeren, vulkanismus, primaere_sterne, lokale_sterne, body_typen };

// One pass over a category list of a read record: the codes of the values found often enough are
// joined into element 0, and every value row becomes a table row (label, total, one cell per
// variant). A cell of a variant the record does not know is left out.
void ermittle_haeufige_werte(ed_bio_auswertung& auswertung, canon_kategorie kategorie);

// Everything that follows the reading of a document: the rare-materials rule and the five
// passes, in their order.
void dokument_abschliessen(ed_bio_auswertung& auswertung);

// Writes the statistics into the species' reference entry (temperatures widened to whole
// kelvins) and applies the fixed corrections of some genera to both. A range end or a list the
// statistics never set keeps the entry's old value, so a document that said nothing about it
// cannot empty the reference.
void uebertrage_in_referenz(ed_bio_daten& spezies, ed_bio_auswertung& auswertung);

// The species environment table: a header, a block of rows per record, the region list.
QStringList umweltdaten_tabelle(const QList<std::shared_ptr<ed_bio_auswertung>>& auswertungen);

}
