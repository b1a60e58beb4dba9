/*
 * Holds one process-wide table of callbacks and runs them when data files are read or saved.
 * Modules fill it through the registering functions; the store then looks entries up by tag, block
 * or file, or runs the steps of a moment in the order they were added. Keyed entries replace an
 * earlier one, while steps pile up, so the table has to be emptied before it is wired again.
 * Half-filled entries that the store depends on are reported and not stored.
 */
#include "store/speicher_register.h"

#include "core/aenderungs_meldungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_intern.h"

namespace Datei_ein_und_ausgabe {

namespace {

speicher_register& tabelle()
{
    static speicher_register r; // kein Modulzustand: the wiring's table, filled once at start
    return r;
}

// Tags are compared in upper case, as the reader of the main data file gives them.
QString schluessel(const QString& tag)
{
    return tag.toUpper();
}

}

const speicher_register& registrierung()
{
    // The same object for the whole run: a reference kept by a caller also sees later
    // registrations.
    return tabelle();
}

void satz_leser_eintragen(const QString& tag, daten_block block, satz_leser_fn leser)
{
    if (!leser)
        return anschluss_fehlt_melden(QStringLiteral("Leser des Satzes \"%1\"").arg(tag));
    // A second reader for a tag replaces the first, and "msn" and "MSN" are one key. The block is
    // stored with the reader to tell whose writer must give these records back.
    tabelle().satz_leser.insert(schluessel(tag), {block, std::move(leser)});
}

void block_schreiber_eintragen(daten_block block, std::function<QString()> schreiber)
{
    tabelle().block_schreiber.at(static_cast<std::size_t>(block)) = std::move(schreiber);
}

void datei_eintragen(daten_datei datei, datei_block block)
{
    tabelle().dateien.at(static_cast<std::size_t>(datei)) = std::move(block);
}

void einstellung_eintragen(const QString& tag, einstellungs_satz satz)
{
    // A value read without being written back would be lost at the next save, and one written
    // without being read would be written from nothing.
    if (!satz.lesen || !satz.schreiben)
        return anschluss_fehlt_melden(QStringLiteral("Leser und Schreiber der Einstellung \"%1\"").arg(tag));
    tabelle().einstellungen.insert(schluessel(tag), std::move(satz));
}

void gutschein_teil_eintragen(const QString& tag, gutschein_teil_leser_fn leser)
{
    tabelle().gutschein_teile.insert(schluessel(tag), std::move(leser));
}

void befehlshaber_suche_eintragen(befehlshaber_suche suche)
{
    // Both look-ups come together or not at all; a half pair leaves the one registered before in
    // place.
    if (!suche.nach_nummer || !suche.nach_name)
        return anschluss_fehlt_melden(QStringLiteral("Befehlshaber-Suche"));
    tabelle().suche = std::move(suche);
}

void lade_schritt_eintragen(lade_moment moment, std::function<void()> schritt)
{
    // Appended without a check for duplicates: a step registered twice runs twice.
    tabelle().lade_schritte.at(static_cast<std::size_t>(moment)).append(std::move(schritt));
}

void vor_dem_speichern_eintragen(std::function<bool()> schritt)
{
    tabelle().vor_dem_speichern.append(std::move(schritt));
}

void nach_dem_speichern_eintragen(std::function<void()> schritt)
{
    tabelle().nach_dem_speichern.append(std::move(schritt));
}

void register_leeren()
{
    // Assigns a fresh table to the same object, so references from registrierung() stay valid but
    // find it empty.
    tabelle() = {};
}

// Copies the table and leaves it filled, so the scope starts with the current entries and adds to
// or replaces them.
register_sicherung::register_sicherung() : m_vorher(tabelle()) {}

register_sicherung::~register_sicherung()
{
    // Whatever was registered or cleared in between is dropped. Nested guards must end in reverse
    // order, as scopes do, or an inner state would come back last.
    tabelle() = std::move(m_vorher);
}

qint64 befehlshaber_nach_nummer(qint64 nummer)
{
    const auto& suche = registrierung().suche.nach_nummer;
    if (!suche) {
        anschluss_fehlt_melden(QStringLiteral("Befehlshaber-Suche"));
        // The same value as for a commander not found, so callers need no second case; only the
        // report tells the two apart.
        return -1;
    }
    return suche(nummer);
}

qint64 befehlshaber_nach_name(const QString& name)
{
    const auto& suche = registrierung().suche.nach_name;
    if (!suche) {
        anschluss_fehlt_melden(QStringLiteral("Befehlshaber-Suche"));
        return -1;
    }
    return suche(name);
}

void lade_moment_melden(lade_moment moment)
{
    // A copy: a step may register or clear entries.
    const QList<std::function<void()>> schritte = tabelle().lade_schritte.at(static_cast<std::size_t>(moment));
    // Steps added or cleared by a running step count from the next call on; this round finishes
    // the list it began with.
    for (const auto& schritt : schritte)
        schritt();
}

bool vor_dem_speichern_melden()
{
    const QList<std::function<bool()>> schritte = tabelle().vor_dem_speichern;
    for (const auto& schritt : schritte) {
        // Steps that already ran are not undone when a later one refuses. With no steps registered
        // the save may go ahead.
        if (!schritt())
            return false;
    }
    return true;
}

void nach_dem_speichern_melden()
{
    const QList<std::function<void()>> schritte = tabelle().nach_dem_speichern;
    for (const auto& schritt : schritte)
        schritt();
}

bool datei_lesen(daten_datei datei, const QString& pfad)
{
    const auto& lesen = registrierung().dateien.at(static_cast<std::size_t>(datei)).lesen;
    if (!lesen)
        return false;
    const QString text = lade_text_file(pfad, false);
    // lade_text_file can also answer with the marker e_no_file, which must not reach the reader as
    // if it were content.
    if (text.isEmpty() || text == e_no_file)
        return false;
    // Readers may rely on CR LF, whichever line ends the file had on disk. An exception from the
    // reader passes on to the caller.
    lesen(zeilenenden_vereinheitlichen(text));
    return true;
}

QString block_name(daten_block block)
{
    // Indexed by the enum's value, so the order must match daten_block: aktive_missionen is 3 and
    // gives "offene Missionen". A new block needs its name here too, since a missing one would be
    // a null pointer.
    static const char* const namen[k_anzahl_daten_bloecke] = {"Befehlshaber", "Journaldateien", "gemeldete Journalzeilen",
                                                              "offene Missionen", "beendete Missionen",
                                                              "Kolonisationsprojekte"};
    return QString::fromLatin1(namen[static_cast<int>(block)]);
}

QString datei_name(daten_datei datei)
{
    static const char* const namen[k_anzahl_daten_dateien] = {
        "Sternensysteme", "Sternensysteme (altes Format)", "sonstige Daten", "Routen", "Inara-Fraktionen",
        "Kolonisations-Grunddaten", "Materialtexte", "Bauprojekte"};
    // Read as Latin-1, which is enough while the names are plain ASCII; an umlaut in a UTF-8
    // source would come out as two characters.
    return QString::fromLatin1(namen[static_cast<int>(datei)]);
}

void anschluss_fehlt_melden(const QString& was)
{
    // The UTF-8 bytes live only until this statement ends, so the pointer must not be kept in a
    // variable.
    Grund_funktionen::empfaenger_fehlt(was.toUtf8().constData());
}

}
