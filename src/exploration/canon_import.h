#pragma once
// The update of the bio reference table from the Canonn statistics: one document per species of
// `cl_liste_aller_gef_bios`, read one after another without waiting, each read into its
// statistics record and written into the species' entry. A document that did not come (no
// connection, a time-out, an error status, an empty or unreadable answer) changes nothing: its
// species keeps what it had, and the error line names it.
//
// In the program's debug mode the documents come from the folder "Bio-Json von Cannon" in the
// user's Documents folder (one "<species>.json" each) instead of the web.

#include "core/web_leser.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class ed_bio_auswertung;
class ed_bio_daten;

namespace Auswertung_von_files {

// Species with an internal id from here on are not in the statistics.
inline constexpr qint64 k_erste_id_ohne_statistik = 900000;
// How long one document may take.
inline constexpr qint64 k_canon_zeitlimit_ms = 5000;

// The address of a species' document: the base address and the name percent-encoded as a whole.
// Empty for a name that could leave the document folder ("/", "\", "..") or is empty.
QString canon_adresse(const QString& basis, const QString& spezies_name);

class canon_bio_import : public QObject {
    Q_OBJECT
public:
    explicit canon_bio_import(QObject* eltern = nullptr);
    ~canon_bio_import() override;

    // `werte_canon_bio_daten_aus`: starts the run over the species as the table holds them now.
    // With `tabelle_speichern` the species environment table is offered for saving at the end.
    // False, starting nothing, while a run goes on.
    bool starte(bool tabelle_speichern);
    // Ends the run where it stands: the species done so far keep their new values, the others
    // their old ones; no table, no notice. `beendet` comes with `abgebrochen` set.
    void abbrechen();
    bool laeuft() const { return m_laeuft; }

    // Of the last run: the statistics records in table order, and the species whose document
    // did not come or could not be read.
    const QList<std::shared_ptr<ed_bio_auswertung>>& auswertungen() const { return m_auswertungen; }
    const QStringList& fehlgeschlagen() const { return m_fehlgeschlagen; }

    // The time-out of one document (tests shorten it).
    qint64 zeitlimit_ms = k_canon_zeitlimit_ms;

signals:
    // Before each species: how many are done, of how many, and the species now read.
    void fortschritt(qint64 fertig, qint64 gesamt, const QString& spezies);
    // The run is over; the reference entries are written.
    void beendet(bool abgebrochen);

private:
    void naechste_spezies();
    void antwort_da(const web_antwort& antwort);
    // The document of the current species, or its failure (`grund` not empty).
    void dokument_da(const QByteArray& dokument, const QString& grund);
    void lauf_beenden();

    web_leser m_leser;
    bool m_laeuft = false;
    bool m_tabelle_speichern = false;
    QString m_cache_ordner; // empty: from the web
    QList<std::shared_ptr<ed_bio_daten>> m_spezies;
    qsizetype m_index = 0;
    qint64 m_nummer = 0;
    QList<std::shared_ptr<ed_bio_auswertung>> m_auswertungen;
    QStringList m_fehlgeschlagen;
};

}
