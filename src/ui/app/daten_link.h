#pragma once
// The route planner page hands its CSV download over as a data link
// ("data:text/csv;base64,<payload>"). This turns such a link into the file's text.

#include <QString>

#include <optional>

namespace daten_link {

// The text carried by a Base64 data link: everything after the first comma, percent-escapes
// resolved, line breaks removed, decoded from Base64 and read as UTF-8. No value for any other
// address (another scheme, or a data link without ";base64" in its header), so ordinary
// navigation is never mistaken for a download.
std::optional<QString> inhalt(const QString& adresse);

}
