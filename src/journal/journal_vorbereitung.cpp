#include "journal/journal_vorbereitung.h"

#include "core/basiczusatzfunktionen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Datei_ein_und_ausgabe {

namespace {

// Files prepared ahead of the caller: at most this many, holding at most this much memory,
// reckoned as three times the bytes read (the bytes, the lines in read form, the heads). A
// thread takes about three times as long to prepare a file (the heads, the read forms and the
// values found ahead) as the caller takes to evaluate it, so the caller keeps busy only while
// the files ahead of it are many: a large file that follows a run of small ones must have been
// begun long before it is reached. The memory bound is what holds them in, the number only
// keeps a folder of tiny files from being prepared far ahead. Files only counted hold nothing:
// as many as there are threads may be ahead, several each.
constexpr qsizetype k_max_voraus = 64;
constexpr qsizetype k_max_voraus_gezaehlt = 4 * 32;
constexpr qint64 k_max_vorrat_bytes = 24LL * 1024 * 1024;
// More threads than this do not help: the caller evaluates far slower than they prepare.
constexpr int k_max_faeden = 32;
// Unless set otherwise, no more than this many: the caller's evaluation sets the pace from about
// here on, and every further thread only adds its own heap of allocations (files read, lines cut),
// which the allocator keeps from one file to the next: on 15 cores, 8 threads read years of
// journals as fast as 15 with 80 MB less.
constexpr int k_vorgabe_faeden = 8;

// How long the kept threads are without a job before they give the memory of their heaps back.
constexpr std::chrono::milliseconds k_ruhe_vor_rueckgabe{1000};

// Threads kept for the read-in's work from one read-in to the next. A read-in over a few files (a
// day of the week's recompute, a run of the rebuild) began and ended threads of its own each
// time, which cost it more than the work they took off it. A job goes to a thread that waits
// for one, or to a new thread where none waits; a thread whose job has returned waits for the
// next. Waiting costs nothing, so the threads are never ended, and the list is never destroyed:
// a thread waits on it until the program ends, and no thread outlives what it waits on.
//
// What they wait with is not nothing, though: each thread allocates from a heap of its own, and
// the allocator keeps what a read-in freed there for the next (32 to 46 MB a thread after years
// of journals), all evening long. Two things hold it. The free space at a heap's end is given
// back only once it exceeds a bound that the allocator raises to twice the largest block it ever
// handed out on its own (a file's bytes, megabytes), and the free space inside a heap, between
// the blocks still in use, is given back only when asked for. So the bounds are fixed when the
// threads are first begun: blocks up to the size the allocator would raise them to come from the
// heaps as they do now (reused from one file to the next, as fast), and free space beyond a
// little at a heap's end goes back as it is freed. And once no job has run for a while, one of
// the waiting threads hands the free space inside every heap back as well; a read-in that comes
// after takes it anew, as the first one did.
class faden_vorrat {
public:
    static faden_vorrat& liste()
    {
        static faden_vorrat* const vorrat = new faden_vorrat; // never destroyed, see above
        return *vorrat;
    }
    // Runs `auftrag` on a thread of the list. False when no thread could be begun for it: the
    // job is not run then.
    bool starten(std::function<void()> auftrag)
    {
        std::unique_lock lock(m_sperre);
        m_auftraege.push_back(std::move(auftrag));
        // Each job waiting has a thread of its own waiting for it (woken, maybe not yet awake).
        if (qsizetype(m_auftraege.size()) <= m_wartende) {
            lock.unlock();
            m_neu.notify_one();
            return true;
        }
        try {
            std::thread([this] { laufen(); }).detach();
        } catch (...) {
            m_auftraege.pop_back();
            return false;
        }
        return true;
    }
    qsizetype rueckgaben()
    {
        std::lock_guard lock(m_sperre);
        return m_rueckgaben;
    }

private:
    faden_vorrat()
    {
#ifdef __GLIBC__
        // Process-wide: set once, before the first of these threads takes its heap.
        mallopt(M_MMAP_THRESHOLD, k_eigene_bloecke_bis);
        mallopt(M_TRIM_THRESHOLD, k_frei_am_ende);
#endif
    }
    // Blocks below this come from the heaps (the largest the allocator would take them up to by
    // itself); free space at a heap's end beyond this goes back at once.
    static constexpr int k_eigene_bloecke_bis = 32 * 1024 * 1024;
    static constexpr int k_frei_am_ende = 2 * 1024 * 1024;
    void laufen()
    {
        std::unique_lock lock(m_sperre);
        for (;;) {
            while (m_auftraege.empty()) {
                ++m_wartende;
                if (m_rueckgabe_offen && !m_wache) {
                    // One waiting thread watches for the quiet while after the last job.
                    m_wache = true;
                    m_neu.wait_until(lock, m_letztes_ende + k_ruhe_vor_rueckgabe);
                    m_wache = false;
                    --m_wartende;
                    const bool ruhig = m_auftraege.empty() && m_laufende == 0
                        && std::chrono::steady_clock::now() >= m_letztes_ende + k_ruhe_vor_rueckgabe;
                    if (ruhig && m_rueckgabe_offen) {
                        m_rueckgabe_offen = false;
                        lock.unlock();
                        speicher_zurueckgeben();
                        lock.lock();
                        ++m_rueckgaben;
                    }
                    continue;
                }
                m_neu.wait(lock);
                --m_wartende;
            }
            std::function<void()> auftrag = std::move(m_auftraege.front());
            m_auftraege.pop_front();
            ++m_laufende;
            lock.unlock();
            // The jobs catch what they throw; one that does not must not end the thread.
            try {
                auftrag();
            } catch (...) {
            }
            auftrag = nullptr;
            lock.lock();
            --m_laufende;
            m_letztes_ende = std::chrono::steady_clock::now();
            m_rueckgabe_offen = true;
        }
    }

    // The free memory of every heap of the allocator back to the system (what lies in the
    // middle of a heap, between blocks still in use, too).
    static void speicher_zurueckgeben()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    std::mutex m_sperre;
    std::condition_variable m_neu;
    std::deque<std::function<void()>> m_auftraege;
    qsizetype m_wartende = 0;
    qsizetype m_laufende = 0;                         // jobs that have not returned
    std::chrono::steady_clock::time_point m_letztes_ende; // when the last of them returned
    bool m_rueckgabe_offen = false;                   // a job has run since memory was given back
    bool m_wache = false;                             // a thread waits for the quiet while
    qsizetype m_rueckgaben = 0;
};

// Begins `arbeit` on up to `anzahl` kept threads, each counted in `laufende` (under `sperre`)
// until it has returned; `zurueck` is told when none runs any more. Returns how many were begun:
// fewer where no thread could be begun.
int gezaehlt_starten(qsizetype anzahl, std::mutex& sperre, int& laufende, std::condition_variable& zurueck,
                     const std::function<void()>& arbeit)
{
    int begonnen = 0;
    for (; begonnen < anzahl; ++begonnen) {
        {
            std::lock_guard lock(sperre);
            ++laufende;
        }
        const bool gestartet = faden_vorrat::liste().starten([&sperre, &laufende, &zurueck, arbeit] {
            arbeit();
            // Told under the lock: once it is free, the one waiting may go, and what it owns.
            std::lock_guard lock(sperre);
            if (--laufende == 0)
                zurueck.notify_all();
        });
        if (!gestartet) {
            std::lock_guard lock(sperre);
            --laufende;
            break;
        }
    }
    return begonnen;
}

// Waits until every job counted in `laufende` by `gezaehlt_starten` has returned.
void warten_bis_zurueck(std::mutex& sperre, const int& laufende, std::condition_variable& zurueck)
{
    std::unique_lock lock(sperre);
    zurueck.wait(lock, [&laufende] { return laufende == 0; });
}

// True when every byte is ASCII: the text reader's decoding and encoding give the same bytes.
bool nur_ascii(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const char* const ende = p + bytes.size();
#ifdef __SSE2__
    __m128i oder = _mm_setzero_si128();
    for (; ende - p >= 16; p += 16)
        oder = _mm_or_si128(oder, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (_mm_movemask_epi8(oder) != 0)
        return false;
#endif
    for (; p < ende; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    }
    return true;
}

// The file read as the rebuild reads it: through the text reader, its text then cut into lines
// from its UTF-8.
void als_text_vorbereiten(vorbereitete_datei& d, const namens_auswahl& namen, bool fuer_andere,
                          const std::atomic<bool>* abbrechen)
{
    d.eintrag = eintrag_pruefen(QFileInfo(d.pfad), &d.eintrag_grund);
    if (d.eintrag == eintrag_art::keine_datei)
        return;
    std::optional<text_file_bytes> gelesen = lies_text_file_bytes(d.pfad);
    if (!gelesen)
        return;
    QByteArray bytes = std::move(gelesen->bytes);
    // Plain ASCII (nearly every journal) comes out of decoding and encoding as it went in.
    if (!nur_ascii(bytes))
        bytes = text_aus_file_bytes(bytes).toUtf8();
    d.text_gelesen = true;
    d.laenge_danach = gelesen->laenge_danach;
    // The text reader's answer for a file it cannot read, should a file hold exactly that.
    d.text_ist_fehlanzeige = bytes == e_no_file.toUtf8();
    if (d.text_ist_fehlanzeige)
        return;
    d.laenge = bytes.size();
    d.zeilen = journal_zeilen_aus_bytes(bytes);
    if (fuer_andere)
        d.zeilen.vorbereiten(namen, abbrechen);
}

// The memory a prepared file holds, reckoned: a count holds nothing of its bytes.
qint64 gehaltene_bytes(const vorbereitete_datei& d)
{
    return d.art == vorbereitungs_art::zaehlen ? 0 : 3 * d.laenge;
}

}

void parallel_fuer(qsizetype anzahl, int faeden, const std::function<void(qsizetype)>& f)
{
    std::atomic<qsizetype> naechster{0};
    std::exception_ptr fehler;
    std::mutex sperre;
    std::condition_variable zu_ende;
    int laufende = 0; // jobs given to the kept threads that have not returned
    const auto arbeiten = [&] {
        for (qsizetype i = naechster++; i < anzahl; i = naechster++) {
            try {
                f(i);
            } catch (...) {
                std::lock_guard lock(sperre);
                if (!fehler)
                    fehler = std::current_exception();
            }
        }
    };
    const qsizetype weitere = std::min<qsizetype>(std::max(faeden, 1) - 1, anzahl - 1);
    gezaehlt_starten(weitere, sperre, laufende, zu_ende, arbeiten);
    arbeiten();
    warten_bis_zurueck(sperre, laufende, zu_ende);
    if (fehler)
        std::rethrow_exception(fehler);
}

qsizetype speicher_rueckgaben() { return faden_vorrat::liste().rueckgaben(); }

int einlese_faeden()
{
    const int gewaehlt = w_einlese_faeden > 0 ? w_einlese_faeden : std::min(QThread::idealThreadCount(), k_vorgabe_faeden);
    return std::clamp(gewaehlt, 1, k_max_faeden);
}

lese_befund journal_datei_roh_lesen(const QString& pfad, QByteArray& inhalt)
{
    lese_befund befund;
    QFile f(pfad);
    befund.geoeffnet = einfache_datei_oeffnen(f, pfad, QIODevice::ReadOnly, &befund.grund);
    if (befund.geoeffnet != oeffnen_ergebnis::offen)
        return befund;
    const qint64 groesse = f.size();
    if (inhalt.capacity() < groesse)
        inhalt.reserve(groesse);
    inhalt.resize(groesse);
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = f.read(inhalt.data() + gelesen, groesse - gelesen);
        if (n <= 0)
            break;
        gelesen += n;
    }
    inhalt.resize(gelesen);
    // The game may have written on since the size was taken: what came is read as well.
    if (gelesen == groesse)
        inhalt.append(f.readAll());
    befund.gelesen = f.error() == QFileDevice::NoError;
    return befund;
}

bool lese_befund_melden(const QString& pfad, const lese_befund& befund, bool* uebergangen)
{
    if (uebergangen)
        *uebergangen = befund.geoeffnet == oeffnen_ergebnis::keine_datei;
    if (befund.geoeffnet != oeffnen_ergebnis::offen)
        uebergangen_melden(pfad, befund.grund);
    if (befund.geoeffnet == oeffnen_ergebnis::keine_datei)
        return false;
    const bool ok = befund.gelesen;
    // Told once while it stays unreadable (a link to nothing stays in the folder's listing).
    const bool fenster_faden = Basiczusatzfunktionen::ist_hauptthread();
    if (ok) {
        if (fenster_faden)
            e_ungelesen_gemeldete_dateien.remove(pfad);
    } else if (!fenster_faden || !e_ungelesen_gemeldete_dateien.contains(pfad)) {
        if (fenster_faden)
            e_ungelesen_gemeldete_dateien.insert(pfad);
        Grund_funktionen::fehler_anzeige(Textdaten::wtxt(Textdaten::k_wtxt_Datei_nicht_gefunden_dp) + pfad);
    }
    return ok;
}

std::unique_ptr<vorbereitete_datei> datei_vorbereiten(const QString& pfad, vorbereitungs_art art,
                                                      const namens_auswahl& namen, bool fuer_andere,
                                                      const std::atomic<bool>* abbrechen)
{
    auto d = std::make_unique<vorbereitete_datei>();
    d->pfad = pfad;
    d->art = art;
    if (art == vorbereitungs_art::text) {
        als_text_vorbereiten(*d, namen, fuer_andere, abbrechen);
        return d;
    }
    QByteArray inhalt;
    d->befund = journal_datei_roh_lesen(pfad, inhalt);
    if (!d->befund.gelesen)
        return d;
    d->laenge = inhalt.size();
    if (art == vorbereitungs_art::zaehlen) {
        d->zusammenfassung = journal_events_zaehlen(inhalt);
        return d;
    }
    // A record may hold these lines for long (the newest file): the bytes at their exact size.
    inhalt.squeeze();
    d->zeilen = journal_zeilen_aus_bytes(inhalt);
    if (fuer_andere)
        d->zeilen.vorbereiten(namen, abbrechen);
    return d;
}

journal_vorbereitung::journal_vorbereitung(QList<auftrag> auftraege, int faeden)
    : m_auftraege(std::move(auftraege)), m_namen(Event_auswertung::ausgewertete_namen()),
      m_plaetze(size_t(m_auftraege.size()))
{
    const bool nur_gezaehlt = std::all_of(m_auftraege.cbegin(), m_auftraege.cend(),
                                          [](const auftrag& a) { return a.art == vorbereitungs_art::zaehlen; });
    m_max_voraus = nur_gezaehlt ? k_max_voraus_gezaehlt : k_max_voraus;
    // No more threads than files may be prepared ahead; one file alone the caller reads itself.
    const qsizetype arbeiter
        = std::min({qsizetype(std::max(faeden, 1) - 1), m_max_voraus, m_auftraege.size() - 1});
    // The first file the caller reads itself, at once: a thread prepares a file in about three
    // times the time the caller takes to evaluate it, so waiting for a thread's first file cost
    // a read-in over a few files (a day of the week's recompute) more than the threads saved.
    // The threads begin with the second.
    if (arbeiter > 0)
        m_naechster_auftrag = 1;
    // Fewer threads where no more could be begun: the caller prepares what none of them begins.
    m_arbeiter = gezaehlt_starten(arbeiter, m_sperre, m_laufende, m_alle_zurueck, [this] { arbeiten(); });
}

journal_vorbereitung::~journal_vorbereitung()
{
    {
        std::lock_guard lock(m_sperre);
        m_ende = true;
        // A file begun is left where its thread is: nobody takes it now.
        for (platz& p : m_plaetze) {
            if (p.zustand == stand::in_arbeit)
                p.abbrechen = true;
        }
    }
    m_weiter.notify_all();
    warten_bis_zurueck(m_sperre, m_laufende, m_alle_zurueck);
}

qsizetype journal_vorbereitung::naechster_auftrag()
{
    while (m_naechster_auftrag < m_auftraege.size() && m_plaetze[size_t(m_naechster_auftrag)].zustand != stand::offen)
        ++m_naechster_auftrag;
    const qsizetype i = m_naechster_auftrag;
    if (i >= m_auftraege.size())
        return -1;
    // The file the caller takes next is always begun; the others while there is room ahead.
    const bool als_naechstes = i == m_naechster_abruf;
    const bool raum = i - m_naechster_abruf < m_max_voraus && m_vorrat_bytes < k_max_vorrat_bytes;
    if (!als_naechstes && !raum)
        return -1;
    m_plaetze[size_t(i)].zustand = stand::in_arbeit;
    ++m_naechster_auftrag;
    return i;
}

void journal_vorbereitung::arbeiten()
{
    std::unique_lock lock(m_sperre);
    while (!m_ende) {
        if (!m_zu_freien.empty()) {
            std::vector<std::shared_ptr<const void>> weg;
            weg.swap(m_zu_freien);
            lock.unlock();
            weg.clear();
            lock.lock();
            continue;
        }
        const qsizetype i = naechster_auftrag();
        if (i < 0) {
            // Every order begun, taken or let go: the thread stays for what the caller hands it
            // to free, until the end.
            ++m_wartende;
            m_weiter.wait(lock);
            --m_wartende;
            continue;
        }
        const auftrag a = m_auftraege.at(i);
        const std::atomic<bool>* const abbrechen = &m_plaetze[size_t(i)].abbrechen;
        lock.unlock();
        std::unique_ptr<vorbereitete_datei> d;
        // The file's preparation reads and computes only; should memory run out, the caller
        // prepares it once more itself and meets the error there.
        try {
            d = datei_vorbereiten(a.pfad, a.art, *m_namen, true, abbrechen);
        } catch (...) {
            d = nullptr;
        }
        lock.lock();
        platz& p = m_plaetze[size_t(i)];
        if (p.verworfen || !d) {
            p.zustand = d ? stand::genommen : stand::offen;
            if (!d)
                p.verworfen = false;
        } else {
            p.bytes = gehaltene_bytes(*d);
            m_vorrat_bytes += p.bytes;
            p.datei = std::move(d);
            p.zustand = stand::fertig;
            ++m_vorbereitet;
        }
    }
}

void journal_vorbereitung::entsorgen(std::shared_ptr<const void> was)
{
    if (!was || arbeiter() == 0)
        return;
    std::unique_lock lock(m_sperre);
    m_zu_freien.push_back(std::move(was));
    const bool wecken = m_wartende > 0;
    lock.unlock();
    if (wecken)
        m_weiter.notify_one();
}

qsizetype journal_vorbereitung::von_faeden_vorbereitet()
{
    std::lock_guard lock(m_sperre);
    return m_vorbereitet;
}

std::unique_ptr<vorbereitete_datei> journal_vorbereitung::nimm(qsizetype index)
{
    std::unique_lock lock(m_sperre);
    if (index < m_naechster_abruf || index >= m_auftraege.size())
        return nullptr;
    // Orders passed over are let go.
    for (qsizetype j = m_naechster_abruf; j < index; ++j) {
        platz& p = m_plaetze[size_t(j)];
        if (p.zustand == stand::fertig) {
            m_vorrat_bytes -= p.bytes;
            p.datei.reset();
        } else if (p.zustand == stand::in_arbeit) {
            p.verworfen = true;
            p.abbrechen = true;
            continue;
        }
        p.zustand = stand::genommen;
    }
    m_naechster_abruf = index + 1;
    platz& p = m_plaetze[size_t(index)];
    std::unique_ptr<vorbereitete_datei> d;
    if (p.zustand == stand::in_arbeit) {
        // Not waited for: a thread takes about three times as long over a file as the caller
        // takes to read it and evaluate it itself, so the caller that has caught up with the
        // threads goes on alone; what the thread makes of it is let go.
        p.verworfen = true;
        p.abbrechen = true;
    } else {
        if (p.zustand == stand::fertig) {
            m_vorrat_bytes -= p.bytes;
            d = std::move(p.datei);
        }
        // Otherwise no thread has begun it (or one failed at it): the caller reads it itself.
        p.zustand = stand::genommen;
    }
    // Room for one more file ahead.
    const bool wecken = m_wartende > 0;
    lock.unlock();
    if (wecken)
        m_weiter.notify_one();
    return d;
}

namespace {

QList<journal_vorbereitung::auftrag> zeilen_auftraege(const QStringList& pfade)
{
    QList<journal_vorbereitung::auftrag> auftraege;
    auftraege.reserve(pfade.size());
    for (const QString& pfad : pfade)
        auftraege.append({pfad, vorbereitungs_art::zeilen});
    return auftraege;
}

QHash<QString, qsizetype> index_von(const QStringList& pfade)
{
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < pfade.size(); ++i)
        index.insert(pfade.at(i), i); // a path named twice: its last place
    return index;
}

}

vorrat_nach_pfad::vorrat_nach_pfad(const QStringList& pfade, int faeden)
    : m_index(index_von(pfade)), m_vorbereitung(zeilen_auftraege(pfade), faeden)
{
}

std::unique_ptr<vorbereitete_datei> vorrat_nach_pfad::nimm(const QString& pfad)
{
    const auto stelle = m_index.constFind(pfad);
    if (stelle == m_index.cend())
        return nullptr;
    std::unique_ptr<vorbereitete_datei> d = m_vorbereitung.nimm(stelle.value());
    // What reading it then told (a file unreadable) is told by the caller's own reading now.
    if (!d || d->pfad != pfad)
        return nullptr;
    return noch_wie_gelesen(*d) ? std::move(d) : nullptr;
}

bool noch_wie_gelesen(const vorbereitete_datei& d)
{
    const bool gelesen = d.art == vorbereitungs_art::text ? d.text_gelesen : d.befund.gelesen;
    if (!gelesen)
        return false;
    const QFileInfo jetzt(d.pfad);
    return jetzt.exists() && jetzt.size() == (d.art == vorbereitungs_art::text ? d.laenge_danach : d.laenge);
}

}
