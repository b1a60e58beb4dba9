/*
 * Searches journal files read from disk for lists of events, for values of one event, or for
 * planets with biological signals, and returns the result as text rows. Both searches take their
 * files in the order given, turn each into event lines and pick fields out by plain text search
 * instead of a JSON parser. The event search keeps at most one row per name or value, except when
 * it collects the lines of a single event. The planet search first gathers what all files tell of
 * a body, since its facts are spread over several events, and builds its rows only afterwards.
 * Progress goes out through callbacks that may be empty, and between two files a stop request on
 * the running thread ends the reading with what was found so far.
 */
#include "journal/journal_suche.h"

#include "core/basiczusatzfunktionen.h"
#include "core/einfache_datei.h"
#include "core/grund_funktionen_ereignis.h"
#include "journal/journal_dateien.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>

namespace Auswertung_von_files {

namespace {

namespace gf = Grund_funktionen;

// Reads the flag that `requestInterruption` sets on the thread running the search. The loops ask
// once per file, so a stop, and whoever waits for the thread, may still have to wait for the file
// in hand.
bool abbruch_gewuenscht() { return QThread::currentThread()->isInterruptionRequested(); }

// The whole file into `inhalt`; false when it cannot be read.
bool datei_lesen(const QString& pfad, QByteArray& inhalt)
{
    QFile datei(pfad);
    // Any outcome other than `offen` counts as unreadable. `inhalt` is then left untouched and may
    // still hold the bytes of the file before, so a caller must not use it after false.
    if (Datei_ein_und_ausgabe::einfache_datei_lesend_oeffnen(datei, pfad) != Datei_ein_und_ausgabe::oeffnen_ergebnis::offen)
        return false;
    inhalt = datei.readAll();
    // `readAll` has no failure result of its own: after a read error it returns the bytes it got.
    // The error state tells such a partial read from a complete one.
    return datei.error() == QFileDevice::NoError;
}

// The event lines of one file (without double quotes); false when it cannot be read, which
// the planet search passes over without counting it.
bool journal_zeilen(const QString& pfad, QStringList& zeilen)
{
    QByteArray inhalt;
    if (!datei_lesen(pfad, inhalt))
        return false;
    zeilen = Datei_ein_und_ausgabe::journal_events_aus_text(inhalt);
    // Element 0 is what stands before the first event.
    if (!zeilen.isEmpty())
        zeilen.removeFirst();
    return true;
}

// The key under which a name or value is listed once, whatever its letter case.
QString listen_schluessel(const QString& text) { return text.toCaseFolded(); }

// Gives "25/60" for 25 files gone through out of 60.
QString fortschritt_text(qint64 gelesen, qint64 anzahl) { return QString::number(gelesen) + u'/' + QString::number(anzahl); }

// The value after `schluessel` up to the next ", ", without "}", trimmed; empty without the key.
QString wert_bis_komma(const QString& zeile, const QString& schluessel)
{
    // The search ignores letter case and takes the first place where the key text stands. From
    // "event:Scan, ScanType:Detailed, BodyID:7 }" the key "ScanType:" gives "Detailed".
    const qsizetype p = zeile.indexOf(schluessel, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype anfang = p + schluessel.size();
    const qsizetype ende = zeile.indexOf(QStringLiteral(", "), anfang);
    // Without a further ", " the value is the last of the line; the length -1 makes `mid` run to
    // the end, and the closing "}" goes in the next step.
    QString wert = zeile.mid(anfang, ende < 0 ? -1 : ende - anfang);
    wert.remove(u'}');
    return wert.trimmed();
}

// The text of the bracketed list after `schluessel` ("Signals:[ … ]"), brackets included;
// empty when the key or its list is missing. Nested lists stay inside.
QString liste_nach(const QString& zeile, QStringView schluessel)
{
    const qsizetype p = zeile.indexOf(schluessel, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype auf = zeile.indexOf(u'[', p + schluessel.size());
    if (auf < 0)
        return {};
    // Depth of open brackets. The loop starts on the opening bracket, so the depth is 1 after the
    // first step and cannot fall below 0 before the return. In "[ a:[x] ]" it runs 1, 2, 1, 0, and
    // the text ends at the second "]".
    int tiefe = 0;
    for (qsizetype i = auf; i < zeile.size(); ++i) {
        if (zeile[i] == u'[')
            ++tiefe;
        else if (zeile[i] == u']' && --tiefe == 0)
            return zeile.mid(auf, i - auf + 1);
    }
    // The list is never closed: everything from its opening bracket on is returned.
    return zeile.mid(auf);
}

// "Name:a, …}, { Name:b, …" gives "a;b;".
QString namen_liste(const QString& liste)
{
    QString ergebnis;
    // Part 0 is the text before the first "Name:" and is skipped below; each later part begins
    // with a name. An empty list text gives one part and so an empty result.
    const QStringList teile = liste.split(QStringLiteral("Name:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 1; i < teile.size(); ++i)
        ergebnis += teile[i].section(u',', 0, 0).remove(u'}').remove(u']').trimmed() + u';';
    return ergebnis;
}

// Turns the decimal point into a decimal comma: "9.81" becomes "9,81". Only the first point is
// replaced, and a text without one is just trimmed.
QString mit_komma(const QString& wert)
{
    QString w = wert.trimmed();
    const qsizetype p = w.indexOf(u'.');
    if (p >= 0)
        w[p] = u',';
    return w;
}

// Compares the whole name, not its beginning, so "ScanOrganic" is not taken for "Scan".
bool ist(const QString& name, QStringView gesucht) { return name.compare(gesucht, Qt::CaseInsensitive) == 0; }

// What the listed files tell of one body.
struct koerper {
    // Set by any accepted line that is not a scan; a scan alone does not make a body a find.
    bool bio = false;
    // The complete line of the first accepted scan; the planet columns are read from it when the
    // rows are built.
    QString scan;
    // Kept as text, as it goes into the table; empty when no signal line gave a count.
    QString anzahl;
    // Genus names joined by ";", taken from a SAASignalsFound line.
    QString gattungen;
    // "genus;species" per logged species, repeats kept.
    QStringList arten;
};

// Finds the count of biological signals in the "Signals:" list. The list is cut at the common
// prefix of the signal types, so each part starts with the rest of a type name, and the count in
// the same part belongs to that type. Empty when no part starts with "Biol".
QString biologische_anzahl(const QString& zeile)
{
    const QStringList teile = liste_nach(zeile, u"Signals:").split(QStringLiteral("$SAA_SignalType_"));
    for (qsizetype i = 1; i < teile.size(); ++i) {
        if (teile[i].left(4).trimmed().compare(QStringLiteral("Biol"), Qt::CaseInsensitive) != 0)
            continue;
        // The count is the text between "Count:" and the "}" that closes this signal's entry.
        const QString nach = Basiczusatzfunktionen::mynthfield(teile[i], u"Count:", 2);
        return Basiczusatzfunktionen::mynthfield(nach, u"}", 1).trimmed();
    }
    return {};
}

// Joins the localised genus names of the "Genuses:" list: two entries give "Bacterium;Tussock",
// without the trailing ";" that `namen_liste` leaves. Empty without the list or without localised
// names, and the caller then drops the line.
QString gattungen_von(const QString& zeile)
{
    const QString liste = liste_nach(zeile, u"Genuses:");
    QStringList namen;
    const QStringList teile = liste.split(QStringLiteral("Genus_Localised:"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype i = 1; i < teile.size(); ++i)
        namen.append(teile[i].section(u',', 0, 0).remove(u'}').remove(u']').trimmed());
    return namen.join(u';');
}

}

// Runs one of three searches, chosen by which field of `auftrag` is filled: `event_fuer_suche`
// comes first and collects all lines of that event, then `event_fuer_untertyp` lists the different
// values of one key, and with both empty every event name is listed. The last two give rows of
// name or value, a tab and an example line.
QStringList suche_alle_events(const such_auftrag& auftrag, const such_meldungen& meldungen)
{
    const qint64 anzahl = auftrag.dateien.size();
    // Calling an empty `std::function` throws, so each callback is tested before use.
    const auto fortschritt = [&meldungen, anzahl](qint64 bisher) {
        if (meldungen.fortschritt)
            meldungen.fortschritt(fortschritt_text(bisher, anzahl));
    };
    fortschritt(0);
    QStringList ergebnis;
    // Position of each listed name or value in `ergebnis`, by its key.
    QHash<QString, qsizetype> platz;
    QByteArray inhalt;
    qint64 gelesen = 0;
    for (const QString& pfad : auftrag.dateien) {
        if (abbruch_gewuenscht())
            break;
        if (!datei_lesen(pfad, inhalt)) {
            if (meldungen.datei_fehlt)
                meldungen.datei_fehlt(pfad);
        } else {
            if (meldungen.datei_beginnt)
                meldungen.datei_beginnt(pfad);
            // Examples are shown and saved as they stand in the file, double quotes included;
            // names and values are read from the read form.
            Datei_ein_und_ausgabe::journal_event_zeilen_durchgehen(inhalt, [&](QAnyStringView roh, const QString& zeile) {
                const QString name = gf::Extrahiere_event_type(zeile);
                if (name.isEmpty())
                    return;
                if (!auftrag.event_fuer_suche.isEmpty()) {
                    // These lines are taken in read form, without a tab and with repeats, in the
                    // order of the files.
                    if (ist(name, auftrag.event_fuer_suche))
                        ergebnis.append(zeile);
                } else if (!auftrag.event_fuer_untertyp.isEmpty()) {
                    if (!ist(name, auftrag.event_fuer_untertyp))
                        return;
                    const QString wert = wert_bis_komma(zeile, auftrag.untertyp_bezeichner);
                    const QString schluessel = listen_schluessel(wert);
                    if (!platz.contains(schluessel)) {
                        // The position is the size before the append, so the entry must be made
                        // first. The first line found for a value stays its example.
                        platz.insert(schluessel, ergebnis.size());
                        ergebnis.append(wert + u'\t' + roh.toString());
                    }
                } else {
                    const QString schluessel = listen_schluessel(name);
                    // The stored row is name, tab and line, so the length of its line is what
                    // follows the tab: a row of 305 characters starting with "Scan" holds a line
                    // of 305 - 4 - 1 = 300. A line of equal length does not replace it.
                    const auto it = platz.constFind(schluessel);
                    if (it == platz.constEnd()) {
                        platz.insert(schluessel, ergebnis.size());
                        ergebnis.append(name + u'\t' + roh.toString());
                    } else if (ergebnis[*it].size() - ergebnis[*it].indexOf(u'\t') - 1 < roh.size()) {
                        // The longest line shows the most keys of the event.
                        ergebnis[*it] = name + u'\t' + roh.toString();
                    }
                }
            });
        }
        // A file that cannot be read counts all the same: the counter tells the files gone through.
        ++gelesen;
        // With 60 files the counter shows 0, 25 and 50, and the step after the loop adds 60.
        if (gelesen % 25 == 0)
            fortschritt(gelesen);
    }
    // The counter ends at the number of files, not at the last multiple of its step.
    if (gelesen > 0 && gelesen % 25 != 0)
        fortschritt(gelesen);
    // Sorting moves the rows, so the positions in `platz` are no longer valid from here on. The
    // lines of a single event keep the order in which they were read.
    if (auftrag.event_fuer_suche.isEmpty())
        ergebnis.sort();
    return ergebnis;
}

// Builds a table with a header and one row per logged species of each body that has an accepted
// scan and a genus list. The header is returned even when nothing is found. An unreadable file is
// passed over silently, so the counter can end below the number of files.
QStringList suche_planeten_mit_bios(const QStringList& dateien, const std::function<bool()>& nur_mit_scans,
                                    const QString& unbekannt, const fortschritt_meldung& fortschritt,
                                    bool mit_event_spalte)
{
    const qint64 anzahl = dateien.size();
    // A tenth of the files, at most 10: 45 files report at 4, 8 and so on up to 44, and 250 files
    // every 10. Below 10 files the step is 0, the threshold stays 0 and each file read is
    // reported.
    const qint64 schritt = std::min<qint64>(10, anzahl / 10);
    qint64 schwelle = schritt;
    qint64 gelesen = 0;
    qint64 gemeldet = 0;
    QList<koerper> koerper_liste;
    QHash<QString, qsizetype> koerper_platz;
    for (const QString& pfad : dateien) {
        if (abbruch_gewuenscht())
            break;
        QStringList zeilen;
        if (!journal_zeilen(pfad, zeilen))
            continue;
        ++gelesen;
        if (gelesen >= schwelle) {
            if (fortschritt)
                fortschritt(fortschritt_text(gelesen, anzahl));
            gemeldet = gelesen;
            schwelle += schritt;
        }
        for (const QString& zeile : std::as_const(zeilen)) {
            const QString name = gf::Extrahiere_event_type(zeile);
            const bool scan = ist(name, u"Scan");
            const bool signale = ist(name, u"FSSBodySignals");
            const bool gefunden = ist(name, u"SAASignalsFound");
            const bool organisch = ist(name, u"ScanOrganic");
            if (!scan && !signale && !gefunden && !organisch)
                continue;
            // Only landable bodies with an atmosphere count. A scan refused here leaves no trace,
            // so a later scan of the same body can still be taken.
            if (scan
                && (!ist(gf::extrahiere_typ_aus_event(u"Landable:", zeile).trimmed(), u"true")
                    || gf::extrahiere_typ_aus_event(u"Atmosphere:", zeile).trimmed().isEmpty()))
                continue;
            QString koerper_nr = gf::extrahiere_typ_aus_event(u"BodyID:", zeile).trimmed();
            // The events name the body's number differently: without "BodyID:" it is read from
            // "Body:". Both must lead to the same key, or the species would not meet the scan of
            // their body.
            if (!zeile.contains(QStringLiteral("BodyID:"), Qt::CaseInsensitive)) {
                if (!zeile.contains(QStringLiteral("Body:"), Qt::CaseInsensitive))
                    continue;
                koerper_nr = gf::extrahiere_typ_aus_event(u"Body:", zeile).trimmed();
            }
            // Body numbers repeat from system to system, so the system address belongs to the key:
            // system 1234 and body 7 give "1234-7".
            const QString schluessel
                = gf::extrahiere_typ_aus_event(u"SystemAddress:", zeile).trimmed() + u'-' + koerper_nr;

            // The part this line adds, if any.
            QString anzahl_teil, gattungen_teil, art_teil;
            if (signale) {
                if (!zeile.contains(QStringLiteral("$SAA_SignalType_Biological;"), Qt::CaseInsensitive))
                    continue;
                anzahl_teil = biologische_anzahl(zeile);
                if (anzahl_teil.isEmpty())
                    continue;
            } else if (gefunden) {
                gattungen_teil = gattungen_von(zeile);
                if (gattungen_teil.isEmpty())
                    continue;
            } else if (organisch) {
                // Scans of other types than "Log" are passed over, so the later scan steps of a
                // sample add no further species.
                if (!ist(gf::extrahiere_typ_aus_event(u"ScanType:", zeile).trimmed(), u"Log"))
                    continue;
                art_teil = gf::extrahiere_typ_aus_event(u"Genus_Localised:", zeile).trimmed() + u';'
                    + gf::extrahiere_typ_aus_event(u"Species_Localised:", zeile).trimmed();
            }
            auto it = koerper_platz.constFind(schluessel);
            if (it == koerper_platz.constEnd()) {
                it = koerper_platz.insert(schluessel, koerper_liste.size());
                koerper_liste.append(koerper{});
            }
            // The reference holds until the next append to the list, so it is fetched anew for
            // each line.
            koerper& k = koerper_liste[*it];
            // The first scan, count and genus list of a body stay; every logged species counts.
            if (scan && k.scan.isEmpty())
                k.scan = zeile;
            if (!anzahl_teil.isEmpty() && k.anzahl.isEmpty())
                k.anzahl = anzahl_teil;
            if (!gattungen_teil.isEmpty() && k.gattungen.isEmpty())
                k.gattungen = gattungen_teil;
            if (!art_teil.isEmpty())
                k.arten.append(art_teil);
            if (!scan)
                k.bio = true;
        }
    }

    // The counter ends at the files read, not at the last multiple of its step.
    if (fortschritt && gelesen > gemeldet)
        fortschritt(fortschritt_text(gelesen, anzahl));

    QString kopf = QStringLiteral("BodyName:\tPlanetClass:\tAtmosphere:\tAtmosphereType:\tAtmosphereComposition\t"
                                  "SurfaceGravity:\tSurfacePressure:\tSurfaceTemperature:\tMaterials:\tVolcanism:\t"
                                  "Bios\tArten\tSpezies");
    if (mit_event_spalte)
        kopf += QStringLiteral("\tEvent");
    QStringList ergebnis{kopf};
    // Asked once, after all files are read, so the answer at that moment decides for the whole
    // table. An empty function means no restriction.
    const bool nur_mit_arten = nur_mit_scans && nur_mit_scans();
    for (const koerper& k : std::as_const(koerper_liste)) {
        // Checked only now because scan, signals and genus list may come in any order and from
        // different files. A missing signal count does not exclude a body; its column stays empty.
        if (!k.bio || k.scan.isEmpty() || k.gattungen.isEmpty())
            continue;
        const QString& s = k.scan;
        const QString koerper_name = gf::extrahiere_typ_aus_event(u"BodyName:", s).trimmed();
        if (koerper_name.isEmpty())
            continue;
        QStringList arten = k.arten;
        // Descending by genus, then species.
        std::sort(arten.begin(), arten.end(), [](const QString& a, const QString& b) { return b < a; });
        // Takes the species back out of "genus;species"; the genus served only for the order. A
        // species logged twice gives two rows.
        QStringList spezies;
        for (const QString& a : std::as_const(arten))
            spezies.append(a.section(u';', 1, 1).trimmed());
        // No species logged: the body is left out when only bodies with species are wanted,
        // otherwise it gets one row with the text `unbekannt`.
        if (spezies.isEmpty()) {
            if (nur_mit_arten)
                continue;
            spezies.append(unbekannt);
        }
        // These twelve values must stand in the order of the header. The count goes under "Bios",
        // the genus list under "Arten", and the species added below fills the thirteenth column,
        // "Spezies".
        const QStringList spalten{
            koerper_name,
            gf::extrahiere_typ_aus_event(u"PlanetClass:", s).trimmed(),
            gf::extrahiere_typ_aus_event(u"Atmosphere:", s).trimmed(),
            gf::extrahiere_typ_aus_event(u"AtmosphereType:", s).trimmed(),
            namen_liste(liste_nach(s, u"AtmosphereComposition:")),
            mit_komma(gf::extrahiere_typ_aus_event(u"SurfaceGravity:", s)),
            mit_komma(gf::extrahiere_typ_aus_event(u"SurfacePressure:", s)),
            mit_komma(gf::extrahiere_typ_aus_event(u"SurfaceTemperature:", s)),
            namen_liste(liste_nach(s, u"Materials:")),
            gf::extrahiere_typ_aus_event(u"Volcanism:", s).trimmed(),
            k.anzahl,
            k.gattungen,
        };
        const QString vorne = spalten.join(u'\t') + u'\t';
        for (qsizetype i = 0; i < spezies.size(); ++i) {
            // The developer's column: the body's scan line, once per body.
            if (mit_event_spalte && i == 0)
                ergebnis.append(vorne + spezies.at(i) + u'\t' + s);
            else
                ergebnis.append(vorne + spezies.at(i));
        }
    }
    return ergebnis;
}

}
