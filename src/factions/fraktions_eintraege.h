#pragma once
// The entries of the faction lists (`Inara_fraktions_bearbeitung::e_inara_fraktionen`): one
// text each of TAB-separated fields: display name, faction name, the address of the faction's
// Inara presence page, the chosen systems, and last "fraktionsende:". Building and reading an
// entry, the built-in entry a user without lists starts with, and the address rules of the
// Inara site (whose base address is the setting `e_inara_server`).

#include <QString>
#include <QStringList>
#include <QUrl>

namespace Inara_fraktions_bearbeitung {

inline const QString k_fraktionsende = QStringLiteral("fraktionsende:");
inline const QString k_pfad_fraktions_praesenz = QStringLiteral("/elite/minorfaction-presence/");
// The built-in faction's id on the Inara site.
inline const QString k_brannoch_inara_id = QStringLiteral("78085");

// The site's presence-page prefix: the base address and "/elite/minorfaction-presence/".
QString praesenz_praefix();
// The built-in entry: "Kernsysteme der Brannoch", "Brannoch", its presence page, its 99 core
// systems in alphabetical order (letter case ignored), "fraktionsende:".
QString brannoch_eintrag();

// The entry of the given fields; an empty system list gives one empty field before the end.
QString eintrag_bauen(const QString& anzeigename, const QString& fraktion, const QString& link,
                      const QStringList& systeme);
// The display name: the text before the first TAB.
QString anzeigename(const QString& eintrag);
// The fields before the end marker (the whole entry when it has none), split at TAB; fields the
// entry lacks (a file edited by hand) are given empty, so there are always three and more.
QStringList eintrag_felder(const QString& eintrag);

// When the lists are empty: the built-in entry becomes the only one and the faction in use
// (`e_fraktion_systeme`, `e_aktueller_inara_link`, `e_aktuelle_inara_fraktion`). Otherwise
// nothing changes. True when it was added.
bool brannoch_fraktionen_definieren(const QString& eingebaut);

// A link of a presence page's cell as an address to open: resolved against the site's base
// address and kept only when it stays on the site's host (scheme http or https, same host and
// port). An invalid URL for anything else ("//other.host/", "javascript:", another site).
QUrl inara_link(const QString& link);
// True when the text holds the presence-page prefix followed by at least two characters: the
// load button of the editing page is offered only then.
bool link_ist_ladbar(const QString& link);

}
