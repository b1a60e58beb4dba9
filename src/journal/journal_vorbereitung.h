#pragma once
// Journal files prepared for a read-in on several threads. Reading a file, cutting it into its
// lines, reading each line's head and bringing the lines the dispatcher takes whole into read
// form depend on the file's bytes alone, file by file. A read-in names its files in the order it
// evaluates them; other threads prepare the next files while the caller evaluates one, and
// the caller takes them in that order. Only that preparation runs there: it changes nothing but
// the file's own record of it and tells nothing. What a file's reading tells the user (the log,
// the error line) and every line's evaluation stay with the caller, in journal order, so a
// read-in with many threads gives what it gives with one.
//
// How many files are prepared ahead is bounded (in number and in bytes), so a read-in over years
// of journals holds a few files at a time. The caller never waits: a file no thread has
// prepared yet it reads itself. At its end (or when the caller goes, an error, a cancel) the
// threads leave it after the file each is preparing. The threads are kept from one read-in to
// the next and only given to it.

#include "core/einfache_datei.h"
#include "core/journal_zeilen.h"
#include "journal/journal_dateien.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Datei_ein_und_ausgabe {

// The threads a read-in uses, its caller's included: `w_einlese_faeden`, or, where that is 0, as
// many as the machine has cores, at most 8. At least 1.
int einlese_faeden();

// How often the kept threads have given the free memory of the allocator's heaps back to the
// system: once after each read-in (or run of read-ins) that used them, when no job of theirs has
// run for a second.
qsizetype speicher_rueckgaben();

// Runs `f(i)` for every `i` below `anzahl` on up to `faeden` threads, the calling one among them,
// and returns when all have run. Each `f(i)` may touch only what belongs to its `i` and what
// nobody changes meanwhile.
void parallel_fuer(qsizetype anzahl, int faeden, const std::function<void(qsizetype)>& f);

// What reading a journal file whole gave.
struct lese_befund {
    oeffnen_ergebnis geoeffnet = oeffnen_ergebnis::fehlt;
    QString grund;        // why it was not opened
    bool gelesen = false; // opened and read whole without an error
};
// Reads the journal file at `pfad` whole into `inhalt` (what the game wrote while it was read
// comes too) and tells nothing: any thread may call it.
lese_befund journal_datei_roh_lesen(const QString& pfad, QByteArray& inhalt);
// Tells what the journal reader tells of such a reading: a file passed over in the log, an
// unreadable one on the error line (on the window thread once while it stays unreadable). False
// when the file was not read; `uebergangen` tells an entry that is no plain file.
bool lese_befund_melden(const QString& pfad, const lese_befund& befund, bool* uebergangen = nullptr);

// What is made of a file.
enum class vorbereitungs_art {
    zaehlen, // the number and the last of its elements, for a record that does not hold its lines
    zeilen,  // its lines, prepared for the dispatcher
    text,    // its lines as the rebuild reads a file: as a text, then cut into lines
};

// A file as it was prepared.
struct vorbereitete_datei {
    QString pfad;
    vorbereitungs_art art = vorbereitungs_art::zeilen;
    // zaehlen, zeilen: what reading it gave, and how many bytes were read
    lese_befund befund;
    qint64 laenge = 0;
    // zeilen, text: its lines (the dispatcher's preparation made)
    journal_zeilen zeilen;
    // zaehlen: what a record that does not hold the lines keeps of them
    journal_zusammenfassung zusammenfassung;
    // text: what the entry is, why it is no plain file, whether it was read as a text, the
    // file's length after the read, and whether the text is the reader's answer for a file it
    // cannot read (the text reader's callers take it for one)
    eintrag_art eintrag = eintrag_art::datei;
    QString eintrag_grund;
    bool text_gelesen = false;
    qint64 laenge_danach = 0;
    bool text_ist_fehlanzeige = false;
};

// Prepares one file on the calling thread: reads it and makes what `art` asks for. Only a thread
// of the read-in's own (`fuer_andere`) also reads the lines' heads and makes the read forms the
// dispatcher will take (`journal_zeilen::vorbereiten`): the thread that evaluates the lines makes
// them as it needs them, while they are fresh in its cache, and only those it needs.
// Once `abbrechen` is set it stops where it is: what it gives then is only to be let go.
std::unique_ptr<vorbereitete_datei> datei_vorbereiten(const QString& pfad, vorbereitungs_art art,
                                                      const namens_auswahl& namen, bool fuer_andere,
                                                      const std::atomic<bool>* abbrechen = nullptr);

class journal_vorbereitung {
public:
    struct auftrag {
        QString pfad;
        vorbereitungs_art art = vorbereitungs_art::zeilen;
    };
    // Begins to prepare `auftraege` in their order on `faeden - 1` of the kept threads (none for
    // one thread or one file; never more than there are files after the first).
    explicit journal_vorbereitung(QList<auftrag> auftraege, int faeden = einlese_faeden());
    // Waits for its threads: each leaves after the file it is preparing; what was prepared and
    // not taken is let go.
    ~journal_vorbereitung();
    journal_vorbereitung(const journal_vorbereitung&) = delete;
    journal_vorbereitung& operator=(const journal_vorbereitung&) = delete;

    qsizetype anzahl() const { return m_auftraege.size(); }
    // The threads it was given.
    int arbeiter() const { return m_arbeiter; }
    // How many files its threads have prepared so far.
    qsizetype von_faeden_vorbereitet();
    // The file of order `index`, prepared by a thread. Nullptr when no thread has prepared it:
    // the caller reads it itself, as it would without threads (with one thread that is every
    // file). One a thread is preparing at that moment is not waited for but let go. The orders are taken in rising order: the
    // orders before it not taken yet are let go (not prepared, where no thread has begun them).
    // Nullptr as well for an order taken or let go before, and for an index beyond the orders.
    std::unique_ptr<vorbereitete_datei> nimm(qsizetype index);
    // Hands what a file's evaluation is done with (`journal_zeilen::vorbereitung_abgeben`) to the
    // threads, which free it between the files they prepare; without threads given to it, it is
    // freed at once. Nothing of it may be touched afterwards. What is left at the end is freed
    // by the destructor.
    void entsorgen(std::shared_ptr<const void> was);

private:
    enum class stand { offen, in_arbeit, fertig, genommen };
    struct platz {
        stand zustand = stand::offen;
        bool verworfen = false; // let go while a thread prepared it
        std::atomic<bool> abbrechen{false}; // the thread preparing it may stop (let go, or the end)
        std::unique_ptr<vorbereitete_datei> datei;
        qint64 bytes = 0;
    };
    void arbeiten();
    // The next order a thread may begin, taken; -1 while none may be begun now. Under the lock.
    qsizetype naechster_auftrag();

    QList<auftrag> m_auftraege;
    std::shared_ptr<const namens_auswahl> m_namen;
    std::mutex m_sperre;
    std::condition_variable m_weiter; // the caller took a file, or the end came
    std::vector<platz> m_plaetze;
    qsizetype m_naechster_auftrag = 0; // orders before it are begun, taken or let go
    qsizetype m_naechster_abruf = 0;   // orders before it are taken or let go
    qsizetype m_max_voraus = 0;        // files that may be prepared ahead
    qint64 m_vorrat_bytes = 0;         // bytes of the prepared files not taken yet
    qsizetype m_vorbereitet = 0;       // files prepared by the threads
    bool m_ende = false;
    int m_wartende = 0;          // threads waiting for room ahead (or for something to free)
    std::vector<std::shared_ptr<const void>> m_zu_freien; // handed over by `entsorgen`
    // The threads it was given; those whose job has not returned yet (under the lock), and the
    // destructor's wait for them.
    int m_arbeiter = 0;
    int m_laufende = 0;
    std::condition_variable m_alle_zurueck;
};

// Whether the file `d` was read from is still as long as it was when it was read, and was read
// then: a file prepared a while ago (by a job that reads in steps) is read again otherwise.
bool noch_wie_gelesen(const vorbereitete_datei& d);

// Files prepared ahead for a job that reads them in steps (the week's recompute, a day a step),
// found by their path: the threads prepare the later steps' files while the first steps run, and
// a step takes from here, in their order, the files it reads.
class vorrat_nach_pfad {
public:
    explicit vorrat_nach_pfad(const QStringList& pfade, int faeden = einlese_faeden());
    bool hat(const QString& pfad) const { return m_index.contains(pfad); }
    // The file at `pfad` as a thread prepared it (read whole, as `vorbereitungs_art::zeilen`
    // reads it), where it is still as long as it was then. Nullptr otherwise (not prepared, not
    // readable then, grown or gone since, or an earlier file of the list taken after it): the
    // caller reads it itself.
    std::unique_ptr<vorbereitete_datei> nimm(const QString& pfad);
    // How many files its threads have prepared so far.
    qsizetype von_faeden_vorbereitet() { return m_vorbereitung.von_faeden_vorbereitet(); }
    // As `journal_vorbereitung::entsorgen`: freed on its threads.
    void entsorgen(std::shared_ptr<const void> was) { m_vorbereitung.entsorgen(std::move(was)); }

private:
    QHash<QString, qsizetype> m_index;
    journal_vorbereitung m_vorbereitung;
};

}
