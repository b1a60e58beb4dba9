#pragma once
// Whether a folder's entries may have changed, at a cost that does not grow with the folder: the
// live reader lists the journal folder only then, not at every check of a folder that holds
// years of journals.
//
// Two signs are used together. The system's file-system notices (a watcher on the folder) tell
// of every file made, removed or renamed, whatever the clock of the drive; they need the event
// loop and are not there on every system or drive. The folder's own time of last change is one
// query and needs neither; a drive that keeps times to the second or coarser can hide a change in
// the same second as the last look, so a change younger than a few seconds is looked at again.
// Writing into a file that is already there changes neither: a growing journal is not a changed
// folder.

#include <QDateTime>
#include <QString>

#include <memory>

class QFileSystemWatcher;

class ordner_beobachter {
public:
    ordner_beobachter();
    ~ordner_beobachter();
    ordner_beobachter(const ordner_beobachter&) = delete;
    ordner_beobachter& operator=(const ordner_beobachter&) = delete;

    enum class stand {
        fehlt,        // the path is empty, not there or no folder
        unveraendert, // nothing says an entry was made, removed or renamed since the last "geaendert"
        geaendert,    // the entries may have changed: list them
    };

    // One look at the folder `pfad`. The first look at a folder, and the first after it was
    // missing, says "geaendert".
    stand nachsehen(const QString& pfad);

    // True while the system's notices watch the folder (for the tests and the benchmark).
    bool hat_meldungen() const;

private:
    void beobachten();
    // Stops watching `m_pfad`; the next look at a folder there says "geaendert".
    void loslassen();

    QString m_pfad;
    std::unique_ptr<QFileSystemWatcher> m_waechter;
    bool m_beobachtet = false;  // the watcher holds the folder
    bool m_versucht = false;    // watching was tried since the folder (re)appeared
    bool m_gemeldet = true;     // a notice came, or nothing is known of the folder yet
    QDateTime m_zeit;           // the folder's last change at the last "geaendert"
    bool m_zeit_frisch = false; // that change was only seconds old then
};
