// The writing of the saves on a thread of their own. A save's texts are made on the window's
// thread, as one snapshot of the data; what follows is only the disk's work (the temporary files,
// their flushes to the disk, the backup copies, the renames), and a disk busy with other work
// can take a second and more for one flush. So the window hands the save over and goes on, and
// the results come back to it to be put into the module's lists and told.

#include "store/datei_ein_und_ausgabe.h"

#include "store/speicher_intern.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

namespace Datei_ein_und_ausgabe {

QString ordner_grund(const QString& ordner)
{
    QFileInfo teil(ordner);
    while (!teil.exists() && teil.absoluteFilePath() != teil.absolutePath())
        teil = QFileInfo(teil.absolutePath());
    if (teil.exists() && !teil.isDir())
        return QStringLiteral("\"%1\" ist eine Datei, kein Ordner.").arg(QDir::toNativeSeparators(teil.absoluteFilePath()));
    if (teil.exists() && !teil.isWritable())
        return QStringLiteral("Keine Schreibrechte für \"%1\".").arg(QDir::toNativeSeparators(teil.absoluteFilePath()));
    return QStringLiteral("Das Betriebssystem hat das Anlegen abgelehnt.");
}

QByteArray bio_fingerabdruck(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

namespace {

// Each file of the set whose closing record on the disk is not the one the save's lists name was
// saved by someone else in between. A file gone since, one that cannot be read now and one this
// run never looked at tell nothing. Empty when nobody else saved; else the newest save id found
// (itself empty when those files have no closing record).
std::optional<QString> fremde_kennung(const speicher_auftrag& a)
{
    std::optional<QString> neueste;
    for (const QString& pfad : a.satz_pfade) {
        const auto gesehen = a.gesehen.constFind(pfad);
        if (pfad.isEmpty() || gesehen == a.gesehen.constEnd())
            continue;
        const abschluss_stand jetzt = lies_abschluss(pfad);
        if (jetzt.zustand != abschluss_stand::art::gelesen || jetzt == *gesehen)
            continue;
        neueste = std::max(neueste.value_or(QString()), jetzt.kennung);
    }
    return neueste;
}

// The other Korvane's files, each kept as "<name><endung>" beside it; from then on they are the
// files this run has seen, so a second try after a failed write does not ask again.
bool andere_behalten(const speicher_auftrag& a, satz_wirkung& wirkung, schreib_fehler& fehler)
{
    for (const QString& pfad : a.satz_pfade) {
        if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
            continue;
        schreib_fehler kopie;
        if (!kopiere_datei(pfad, pfad + a.andere_endung, kopie)) {
            fehler = kopie;
            fehler.datei = pfad + a.andere_endung;
            if (!fehler.platte_voll)
                fehler.grund = QStringLiteral("Die Kopie der Datei des anderen Korvane ließ sich nicht anlegen: %1")
                                   .arg(kopie.grund);
            return false;
        }
    }
    for (const QString& pfad : a.satz_pfade) {
        if (!pfad.isEmpty())
            wirkung.gesehen.insert(pfad, lies_abschluss(pfad));
    }
    return true;
}

// The Inara factions' file beside the set: its folder made first, its ".bak" kept.
void inara_schreiben(const speicher_auftrag& a, speicher_ergebnis& e)
{
    if (!a.mit_inara || a.inara_pfad.isEmpty())
        return;
    if (a.inara_nur_ueber_vorhandene && !QFileInfo::exists(a.inara_pfad))
        return;
    schreib_fehler fehler;
    const QString ordner = QFileInfo(a.inara_pfad).absolutePath();
    if (!QDir().mkpath(ordner)) {
        fehler = {a.inara_pfad, QStringLiteral("Der Ordner \"%1\" lässt sich nicht anlegen: %2")
                                    .arg(QDir::toNativeSeparators(ordner), ordner_grund(ordner))};
    } else if (schreibe_datei_atomar(a.inara_text.toUtf8(), a.inara_pfad, true, &fehler)) {
        e.inara_geschrieben = true;
        return;
    }
    if (fehler.datei.isEmpty())
        fehler.datei = a.inara_pfad;
    e.inara_fehler = fehler;
}

// The mark that the shipped bio reference is in the user's file now; one that cannot be written
// only means it is merged once more at the next start.
void bio_marke_schreiben(const speicher_auftrag& a, speicher_ergebnis& e)
{
    if (!a.mit_bio_marke)
        return;
    const std::optional<text_file_bytes> gelesen = lies_text_file_bytes(a.bio_quelle);
    if (!gelesen)
        return;
    const QString text = text_aus_file_bytes(gelesen->bytes);
    if (text.contains(QStringLiteral("/NoFile/"), Qt::CaseInsensitive))
        return;
    schreib_fehler fehler;
    if (!schreibe_datei_atomar(bio_fingerabdruck(text) + "\r\n", a.bio_marke, false, &fehler))
        e.bio_fehler = fehler;
}

}

speicher_ergebnis auftrag_schreiben(const speicher_auftrag& a)
{
    speicher_ergebnis e;
    e.nummer = a.nummer;
    e.mit_bio_marke = a.mit_bio_marke;
    const auto gescheitert = [&e](const schreib_fehler& f) {
        e.ergebnis = speicher_ergebnis::art::fehler;
        e.fehler = f;
        return e;
    };
    // A folder that cannot be made is told for itself, rather than by the first file's error.
    if (!a.ordner.isEmpty() && !QDir().mkpath(a.ordner)) {
        return gescheitert({a.erste_datei,
                            QStringLiteral("Der Datenordner \"%1\" lässt sich nicht anlegen: %2")
                                .arg(QDir::toNativeSeparators(a.ordner), ordner_grund(a.ordner)),
                            false});
    }
    // Looked at as late as can be, just before the files are replaced.
    if (a.andere_endung.isEmpty()) {
        if (const std::optional<QString> fremd = fremde_kennung(a)) {
            e.ergebnis = speicher_ergebnis::art::fremd;
            e.fremde_kennung = *fremd;
            return e;
        }
    } else {
        schreib_fehler fehler;
        if (!andere_behalten(a, e.wirkung, fehler))
            return gescheitert(fehler);
    }
    schreib_fehler fehler;
    if (!schreibe_dateisatz(a, e.wirkung, fehler))
        return gescheitert(fehler);
    // The Inara factions are kept beside the save set, not as part of it.
    inara_schreiben(a, e);
    bio_marke_schreiben(a, e);
    return e;
}

namespace {

// The thread that writes the saves, one after the other. It is begun with the first save and
// waits for the next until the program ends; it is never destroyed, so nothing it waits on ends
// before it does.
class schreib_faden {
public:
    static schreib_faden& faden()
    {
        static schreib_faden* const f = new schreib_faden; // kein Modulzustand: the thread's own, never destroyed
        return *f;
    }

    quint64 abgeben(speicher_auftrag auftrag)
    {
        std::unique_lock lock(m_sperre);
        auftrag.stand_bis = m_geholt;
        m_letzter_satz = m_vergeben + 1;
        return einreihen(std::move(auftrag), lock);
    }

    quint64 abgeben(kopien_auftrag auftrag)
    {
        std::unique_lock lock(m_sperre);
        return einreihen(std::move(auftrag), lock);
    }

    bool abwarten(quint64 bis, std::chrono::milliseconds grenze)
    {
        std::unique_lock lock(m_sperre);
        return m_fertig_wenn.wait_for(lock, grenze, [this, bis] { return m_geschrieben >= bis; });
    }

    QList<speicher_ergebnis> holen()
    {
        std::lock_guard lock(m_sperre);
        QList<speicher_ergebnis> e(m_ergebnisse.begin(), m_ergebnisse.end());
        m_ergebnisse.clear();
        if (!e.isEmpty())
            m_geholt = e.constLast().nummer;
        return e;
    }

    std::deque<std::pair<std::function<void(const QString&)>, QString>> kopien_holen()
    {
        std::lock_guard lock(m_sperre);
        return std::exchange(m_kopien_fertig, {});
    }

    bool offen()
    {
        std::lock_guard lock(m_sperre);
        return m_geholt < m_letzter_satz;
    }

    quint64 vergeben()
    {
        std::lock_guard lock(m_sperre);
        return m_vergeben;
    }

private:
    using arbeit = std::variant<speicher_auftrag, kopien_auftrag>;

    // Saves and copies share one count: each is written after every one handed over before it.
    quint64 einreihen(arbeit a, std::unique_lock<std::mutex>& lock)
    {
        // The results go back to the window's thread through an object that lives there, made
        // with the first save, which that thread hands over; it is never destroyed either, so
        // a save ending while the application goes still finds it.
        if (!m_empfaenger && QCoreApplication::instance())
            m_empfaenger = new QObject;
        const quint64 nummer = ++m_vergeben;
        if (auto* satz = std::get_if<speicher_auftrag>(&a))
            satz->nummer = nummer;
        m_auftraege.emplace_back(nummer, std::move(a));
        if (!m_laeuft) {
            try {
                std::thread([this] { laufen(); }).detach();
                m_laeuft = true;
            } catch (const std::system_error&) {
                // No thread to be had: the save is written here, as it was before there was one.
                lock.unlock();
                schreib_schritt();
                return nummer;
            }
        }
        m_neu.notify_one();
        return nummer;
    }

    // A save made while earlier ones were still to be written took the lists as they were
    // before those: what those did is put into its lists before it is written, as the window's
    // thread would have put it into the module's.
    void nachtragen(speicher_auftrag& a)
    {
        while (!m_wirkungen.empty() && m_wirkungen.front().first <= a.stand_bis)
            m_wirkungen.pop_front();
        for (const auto& [nummer, w] : m_wirkungen) {
            for (const QString& pfad : w.ganz) {
                if (!a.ganze.contains(pfad))
                    a.ganze << pfad;
            }
            for (const QString& pfad : w.ohne_abschluss_behalten)
                a.ohne_abschluss.removeAll(pfad);
            for (auto it = w.gesehen.cbegin(); it != w.gesehen.cend(); ++it)
                a.gesehen.insert(it.key(), it.value());
        }
    }

    void laufen()
    {
        for (;;) {
            {
                std::unique_lock lock(m_sperre);
                m_neu.wait(lock, [this] { return !m_auftraege.empty(); });
            }
            schreib_schritt();
        }
    }

    // Writes the next save, or makes the next copies, handed over.
    void schreib_schritt()
    {
        std::unique_lock lock(m_sperre);
        if (m_auftraege.empty())
            return;
        auto [nummer, a] = std::move(m_auftraege.front());
        m_auftraege.pop_front();
        if (auto* kopien = std::get_if<kopien_auftrag>(&a)) {
            lock.unlock();
            kopien_schritt(nummer, std::move(*kopien), lock);
            return;
        }
        speicher_auftrag auftrag = std::move(std::get<speicher_auftrag>(a));
        nachtragen(auftrag);
        lock.unlock();
        speicher_ergebnis e;
        try {
            e = auftrag_schreiben(auftrag);
        } catch (const std::exception& f) {
            e = {};
            e.nummer = auftrag.nummer;
            e.ergebnis = speicher_ergebnis::art::fehler;
            e.fehler = {auftrag.erste_datei, QString::fromUtf8(f.what()), false};
        }
        lock.lock();
        m_wirkungen.emplace_back(e.nummer, e.wirkung);
        m_ergebnisse.push_back(std::move(e));
        m_geschrieben = auftrag.nummer;
        m_fertig_wenn.notify_all();
        // Told to the window's thread; a caller that waited for the save may have taken the
        // result already, and the call then finds nothing.
        if (m_empfaenger)
            QMetaObject::invokeMethod(m_empfaenger, [] { speicher_ergebnisse_uebernehmen(); }, Qt::QueuedConnection);
    }

    void kopien_schritt(quint64 nummer, kopien_auftrag auftrag, std::unique_lock<std::mutex>& lock)
    {
        QString grund;
        try {
            kopien_machen(auftrag, grund);
        } catch (const std::exception& f) {
            grund = QString::fromUtf8(f.what());
        }
        lock.lock();
        m_kopien_fertig.emplace_back(std::move(auftrag.danach), grund);
        m_geschrieben = nummer;
        m_fertig_wenn.notify_all();
        if (m_empfaenger)
            QMetaObject::invokeMethod(m_empfaenger, [] { kopien_ergebnisse_uebernehmen(); }, Qt::QueuedConnection);
    }

    std::mutex m_sperre;
    std::condition_variable m_neu;
    std::condition_variable m_fertig_wenn;
    std::deque<std::pair<quint64, arbeit>> m_auftraege;
    std::deque<speicher_ergebnis> m_ergebnisse;
    // The copies made, each with what is to follow them on the window's thread and why a copy
    // failed (empty when none did).
    std::deque<std::pair<std::function<void(const QString&)>, QString>> m_kopien_fertig;
    // The effects of the saves written, by number, as long as a save made before they were taken
    // may still come.
    std::deque<std::pair<quint64, satz_wirkung>> m_wirkungen;
    quint64 m_vergeben = 0;   // the number of the last save handed over
    quint64 m_geschrieben = 0; // the last written
    quint64 m_geholt = 0;     // the last whose result the window's thread took
    quint64 m_letzter_satz = 0; // the number of the last save (not copies) handed over
    bool m_laeuft = false;
    QObject* m_empfaenger = nullptr;
};

}

quint64 speicher_auftrag_abgeben(speicher_auftrag auftrag)
{
    return schreib_faden::faden().abgeben(std::move(auftrag));
}

quint64 kopien_auftrag_abgeben(kopien_auftrag auftrag)
{
    return schreib_faden::faden().abgeben(std::move(auftrag));
}

void kopien_ergebnisse_uebernehmen(bool verwerfen)
{
    for (auto& [danach, grund] : schreib_faden::faden().kopien_holen()) {
        if (danach && !verwerfen)
            danach(grund);
    }
}

bool speicher_auftraege_abwarten(quint64 bis, int grenze_ms)
{
    return schreib_faden::faden().abwarten(bis, std::chrono::milliseconds(grenze_ms));
}

QList<speicher_ergebnis> speicher_ergebnisse_holen()
{
    return schreib_faden::faden().holen();
}

bool speicher_auftrag_offen()
{
    return schreib_faden::faden().offen();
}

quint64 letzter_speicher_auftrag()
{
    return schreib_faden::faden().vergeben();
}

}
