/*
 * Brings the species entries up to date, one document at a time. A run takes its own list of
 * entries and then repeats one cycle: pick the species at the index, get its document from the
 * folder or through the web reader, and hand the text or the error to one common end point, which
 * reads it, writes the entry and moves the index on. The running flag decides whether a late call
 * still counts, and a run number marks folder deliveries queued before an abort. At the end the
 * changed reference is announced before the end of the run is reported.
 */
#include "exploration/canon_import.h"

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_bio_daten.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/canon_statistik.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QStandardPaths>

namespace Auswertung_von_files {

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// A name that is no plain file or path segment: it must not reach a path or an address.
bool name_zulaessig(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String(".."));
}

}

QString canon_adresse(const QString& basis, const QString& spezies_name)
{
    if (!name_zulaessig(spezies_name))
        return {};
    return web_leser::mit_wert(basis, spezies_name);
}

canon_bio_import::canon_bio_import(QObject* eltern) : QObject(eltern)
{
    connect(&m_leser, &web_leser::fertig, this, &canon_bio_import::antwort_da);
}

canon_bio_import::~canon_bio_import() = default;

bool canon_bio_import::starte(bool tabelle_speichern)
{
    if (m_laeuft)
        return false;
    // Set before the first step is queued, so a second call in the same turn of the event loop is
    // already refused.
    m_laeuft = true;
    m_tabelle_speichern = tabelle_speichern;
    m_auswertungen.clear();
    m_fehlgeschlagen.clear();
    m_index = 0;
    m_cache_ordner.clear();
    if (zvf::flag_debug_build) {
        m_cache_ordner = QDir::toNativeSeparators(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Bio-Json von Cannon/"));
    }
    // The entries themselves, not their positions: a species the journal adds meanwhile moves them.
    m_spezies.clear();
    // The shared pointers keep the entries alive for the whole run. Null entries and ids from
    // 900000 on are left out; 899999 would still be read.
    for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios)) {
        if (s && s->id < k_erste_id_ohne_statistik)
            m_spezies.append(s);
    }
    // Never inside the call: the caller connects and redraws as after any other run.
    QMetaObject::invokeMethod(this, &canon_bio_import::naechste_spezies, Qt::QueuedConnection);
    return true;
}

void canon_bio_import::abbrechen()
{
    if (!m_laeuft)
        return;
    m_leser.abbrechen();
    m_laeuft = false;
    // A folder delivery may already be queued. It carries the old number and is dropped when it
    // arrives, even if a new run has started by then.
    ++m_nummer;
    emit beendet(true);
}

void canon_bio_import::naechste_spezies()
{
    if (!m_laeuft)
        return;
    // An empty species list ends here too, so `beendet` comes even when there was nothing to read.
    if (m_index >= m_spezies.size()) {
        lauf_beenden();
        return;
    }
    const QString name = m_spezies.at(m_index)->e_lokale_bezeichnung;
    emit fortschritt(m_index, m_spezies.size(), name);
    // A slot on `fortschritt` may have called `abbrechen`; going on would start a read for a run
    // that is already over.
    if (!m_laeuft)
        return;
    // A refused name takes the path of a failed document: the species is listed as failed, keeps
    // its values, and the run goes on with the next one.
    if (!name_zulaessig(name)) {
        dokument_da({}, QStringLiteral("Der Name ist kein gültiger Dokumentname"));
        return;
    }
    if (!m_cache_ordner.isEmpty()) {
        QFile datei(m_cache_ordner + name + QStringLiteral(".json"));
        QByteArray inhalt;
        QString grund;
        if (!datei.open(QIODevice::ReadOnly))
            grund = datei.errorString();
        else
            inhalt = datei.readAll();
        const qint64 nummer = m_nummer;
        // One species per turn of the event loop, as from the web.
        QMetaObject::invokeMethod(
            this, [this, nummer, inhalt, grund] {
                if (nummer == m_nummer)
                    dokument_da(inhalt, grund);
            },
            Qt::QueuedConnection);
        return;
    }
    const QString adresse = canon_adresse(Datei_ein_und_ausgabe::e_html_pfad_cannon_bios, name);
    m_leser.lese(adresse, zeitlimit_ms);
}

void canon_bio_import::antwort_da(const web_antwort& antwort)
{
    if (!m_laeuft)
        return;
    dokument_da(antwort.ok ? antwort.inhalt : QByteArray(), antwort.ok ? QString() : antwort.grund);
}

void canon_bio_import::dokument_da(const QByteArray& dokument, const QString& fehler)
{
    const std::shared_ptr<ed_bio_daten> spezies = m_spezies.at(m_index);
    const QString name = spezies->e_lokale_bezeichnung;
    auto auswertung = std::make_shared<ed_bio_auswertung>();
    // Position 0 is the table's own name. The reader appends the document's variant names behind
    // it, so the first of them stands at position 1.
    auswertung->e_namen.append(name);
    QString grund = fehler;
    if (grund.isEmpty() && dokument.trimmed().isEmpty())
        grund = QStringLiteral("Die Antwort ist leer");
    // A failed read says so through `grund`, which the next test looks at, so the result itself is
    // not needed.
    if (grund.isEmpty())
        lies_canon_dokument(dokument, *auswertung, &grund);
    if (grund.isEmpty()) {
        // This step fills the code lists at position 0 of the record. Transferring first would
        // find them empty and leave the species' old lists in place.
        dokument_abschliessen(*auswertung);
        uebertrage_in_referenz(*spezies, *auswertung);
        m_auswertungen.append(auswertung);
    } else {
        // The species keeps its values: an outage must not empty the reference.
        m_fehlgeschlagen.append(name);
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Keine Verbindung Cannon Server mit ") + name,
                                       grund);
    }
    ++m_index;
    naechste_spezies();
}

void canon_bio_import::lauf_beenden()
{
    m_laeuft = false;
    emit aenderungs_meldungen::erkundung().bio_referenz_geaendert();
    if (m_tabelle_speichern) {
        Datei_ein_und_ausgabe::Speichere_Text_daten(umweltdaten_tabelle(m_auswertungen), QStringLiteral("Umweldaten_bios.txt"),
                                                    QStringLiteral("Umweltdaten der Biodaten speichern"),
                                                    QStringLiteral("Die gefundenen Bio-Umweltdaten werden als Textfile gespeichert"));
    }
    if (zvf::flag_keine_bio_daten_zum_ermitteln) {
        dienste().piep();
        dienste().hinweis_weiter(QStringLiteral("Bio-Daten ermitteln muss in den Einstellungen\r\naktiviert werden, "
                                                "damit eine Vorhersage stattfindet"),
                                 QStringLiteral("Die Ermittlung von Bio-Daten wurde automatisch ausgesetzt, damit wurden "
                                                "alle Einstellungen entsprechend gesetzt."));
    }
    zvf::flag_keine_bio_daten_zum_ermitteln = false;
    emit beendet(false);
}

}
