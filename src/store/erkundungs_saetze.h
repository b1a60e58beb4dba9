#pragma once
// The exploration records of the main data file: a star system of a commander's unsold
// cartographic data with its bodies ("STS:" ... inside a "KUC:" line), and the species of an
// organic-data item ("BIO:").
//
// Texts are written so that they read back whole: a character that separates the record's
// parts (";", "$", ":", "§", "%", TAB, line ends and the character 7) is written as "%" and two
// hexadecimal digits. Records written before this escaping are still read, among them those
// whose star list split the system part at the ";" inside its entries.
//
// The system's honk and first-discovery marks follow its head as a "MRK:" part ("H", "E"),
// present only when one of them is set.
//
// A body with signals carries its scan positions as the waypoint-list lines (TAB written as "&")
// in a "WPT:" piece.

#include "core/ed_kgb_cb_uc.h"

#include <QString>

#include <functional>
#include <optional>

namespace Datei_ein_und_ausgabe {

// The record of one system (begins with "STS:"; no TAB, no line break).
QString export_ucc_system(const ed_systeme& system);
// A new system read from its record. `adresse_von_name` gives the address of the known star
// system of that name (it wins over the record's), or nothing when no known system has the
// name. Throws `std::runtime_error` with a German reason for a malformed record.
ed_systeme_ptr import_ucc_system(const QString& satz, const std::function<std::optional<qint64>(const QString&)>& adresse_von_name);
// One body part ("BDY:" head and its "$" pieces). Throws for a malformed head.
ed_body_ptr import_ucc_body(const QString& teil);

// "BIO:" and the six texts of an organic-data item.
QString export_bio_daten(const ed_item_kgb_cb_uc& item);
// Fills the item's six texts from the record's payload and raises its value to 1,000,000.
ed_item_kgb_cb_uc& import_bio_daten(ed_item_kgb_cb_uc& item, const QString& nutzlast);
// Raises the value of an item read into an organic-data group to that floor. Every item of such a
// group is written with its organic part, so the floor must hold once the item is read, whether
// the part stood in the line, where it stood, or the item came in the older form.
void bio_wert_untergrenze(ed_item_kgb_cb_uc& item);

// A list of material codes with the codes of six rare materials from before their renumbering
// replaced by the new ones. Only whole codes are replaced (no digit beside them): a new code is
// no old one and holds none, so a list read back after a save stays as it was.
QString alte_materialcodes_umnummern(const QString& liste);

// A text as written into the records, and back.
QString feld_schuetzen(const QString& text);
QString feld_lesen(const QString& text);

}
