#pragma once
// Completing the species values from the organic-data sales of every journal since the values
// of today were paid (29 November 2022). The files are read on a worker thread with the
// read-in's own line walk; the reference tables are changed on the thread that owns them, once
// the sale lines are in, in slices short enough to keep the window responsive. Progress goes to
// the status strip.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>

// What the worker found in the files it was given.
struct bio_verkaufs_funde {
    QStringList verkaeufe;        // the "SellOrganicData" lines in file order (read form)
    QStringList fehlende_dateien; // paths that could not be read
};

// Reads the files in order and keeps their sale lines; `fortschritt` gets "read/listed" after
// every file. Touches no shared state, so it may run on any thread; stops early when the thread
// is asked to.
bio_verkaufs_funde bio_verkaeufe_aus_journalen(const QStringList& dateien,
                                               const std::function<void(const QString&)>& fortschritt = {});
// Teaches the species tables the sales (on the tables' thread); a file that could not be read is
// named on the error line. Returns the number of sale lines evaluated.
qsizetype bio_verkaeufe_uebernehmen(const bio_verkaufs_funde& funde);

// The species table with its values, one line per species in table order: code, "; ", local
// name, ": " and the value with the locale's digit grouping (the organic-value search's text).
QStringList bio_werte_zeilen();

class bio_werte_ergaenzung : public QObject {
    Q_OBJECT
public:
    explicit bio_werte_ergaenzung(QObject* eltern = nullptr);
    // Asks a running read to stop and waits for its thread.
    ~bio_werte_ergaenzung() override;

    // Stops the periodic evaluation, lists the journals from 29 November 2022 to today and starts
    // reading them. False, with nothing stopped, when a run is going on already or no file is
    // listed (a missing journal folder is told by the listing).
    bool starte();
    // As above with the files given (the listing is the caller's).
    bool starte_mit(const QStringList& dateien);
    // From the start until the tables have taken every sale.
    bool laeuft() const { return m_faden != nullptr || !m_verkaeufe.isEmpty(); }
    // A quit asked for while saving is armed and a run goes on: it is put off until the run has
    // taught the tables every sale (`beenden_faellig`), as a quit during a rebuild waits for it,
    // so the save writes the species values of the whole search; the status line says so. False
    // when no run goes on or nothing is to be saved; the caller quits at once then.
    bool beenden_aufschieben();

signals:
    // A run begins (true) or has ended (false): the window keeps its tabs shut meanwhile.
    void laeuft_geaendert(bool laeuft);
    // The run has taught the tables `verkaeufe` sale lines.
    void fertig(qsizetype verkaeufe);
    // The run that a quit waited for has ended: the program is to end now.
    void beenden_faellig();

private:
    void beenden(const bio_verkaufs_funde& funde);
    void uebernehme_teil();
    // The progress on the status line; with a quit waiting, says so in front.
    void zeige_fortschritt(const QString& text);
    QPointer<QThread> m_faden;
    QStringList m_verkaeufe; // the sales still to teach the tables
    qsizetype m_naechster = 0;
    QString m_fortschritt;         // the progress last shown
    bool m_beenden_danach = false; // a quit waits for this run's end
};
