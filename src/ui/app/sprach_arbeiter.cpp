#include "ui/app/sprach_arbeiter.h"

#include <QTextToSpeech>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// The start of speech-dispatcher's client library's address record (libspeechd.h), as far as
// it is read here; the library makes and frees it.
struct spd_adresse {
    int methode; // 0: a Unix socket
    char* unix_socket_name;
};
constexpr int k_spd_unix_socket = 0;

// The path of the Unix socket the engine connects to, as its client library names it (from
// SPEECHD_ADDRESS or its default): the library the engine's plug-in has loaded is asked, and
// nothing is loaded here. Empty where the library is not loaded or the address is no Unix socket.
QByteArray dienst_pfad()
{
    void* bibliothek = dlopen("libspeechd.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!bibliothek)
        return {};
    using adresse_fn = spd_adresse* (*)(char**);
    using freigabe_fn = void (*)(spd_adresse*);
    const auto adresse = reinterpret_cast<adresse_fn>(dlsym(bibliothek, "spd_get_default_address"));
    const auto freigabe = reinterpret_cast<freigabe_fn>(dlsym(bibliothek, "SPDConnectionAddress__free"));
    QByteArray pfad;
    if (adresse && freigabe) {
        char* fehler = nullptr;
        if (spd_adresse* a = adresse(&fehler)) {
            if (a->methode == k_spd_unix_socket && a->unix_socket_name)
                pfad = a->unix_socket_name;
            freigabe(a);
        }
        std::free(fehler);
    }
    dlclose(bibliothek);
    return pfad;
}
#endif

// Marks the worker as in a call to the engine while it lives; a call within one leaves the mark.
class im_aufruf_markiert {
public:
    explicit im_aufruf_markiert(std::atomic_bool& marke) : m_marke(marke), m_vorher(marke.exchange(true)) {}
    ~im_aufruf_markiert() { m_marke = m_vorher; }
    im_aufruf_markiert(const im_aufruf_markiert&) = delete;
    im_aufruf_markiert& operator=(const im_aufruf_markiert&) = delete;

private:
    std::atomic_bool& m_marke;
    bool m_vorher;
};

}

sprach_arbeiter::sprach_arbeiter(const QString& engine_name) : m_engine_name(engine_name) {}

sprach_arbeiter::~sprach_arbeiter() { delete m_sprache; }

std::optional<QLocale> sprach_arbeiter::deutsche_stimme(const QList<QLocale>& angeboten, const QLocale& aktuell)
{
    if (aktuell.language() == QLocale::German)
        return std::nullopt;
    const QLocale deutschland(QLocale::German, QLocale::Germany);
    if (angeboten.contains(deutschland))
        return deutschland;
    const auto it = std::find_if(angeboten.cbegin(), angeboten.cend(),
                                 [](const QLocale& l) { return l.language() == QLocale::German; });
    if (it != angeboten.cend())
        return *it;
    return std::nullopt;
}

void sprach_arbeiter::sprich(quint64 nr, const QString& text, QDeadlineTimer frist, bool neu_verbinden)
{
    if (frist.hasExpired())
        return;
    const im_aufruf_markiert markiert(m_im_aufruf);
    if (neu_verbinden) {
        // The connection the last text failed on may be gone for good: a service that ended or
        // was restarted while it spoke never answers on it again, and the engine keeps its list
        // of voices, so it looks reached. The next engine connects anew, to whichever service
        // serves now. What the old one still held is not reported: the window has told it.
        engine_loslassen();
    }
    // Only a connection made before this text can have closed while nothing was said.
    m_neuer_versuch_erlaubt = m_sprache != nullptr;
    versuche(nr, text, frist);
}

void sprach_arbeiter::engine_loslassen()
{
    delete m_sprache;
    m_sprache = nullptr;
    m_laufend.reset();
}

void sprach_arbeiter::versuche(quint64 nr, const QString& text, QDeadlineTimer frist)
{
    if (frist.hasExpired())
        return;
    if (!m_sprache) {
        // Making the engine connects to its server, which may keep this thread for good.
        m_sprache = new QTextToSpeech(m_engine_name);
        m_erreicht_gemeldet = false;
        // The engine reports from its server's own thread: the report is taken here, in order.
        connect(m_sprache, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State zustand) { zustand_geaendert(int(zustand)); });
        // The texts are German: a German voice where the engine has one, whatever the
        // computer's own language. An engine that found no voice for that language (one left
        // at "C") reports an error, yet it has reached its server and speaks with the voice set.
        if (const auto stimme = deutsche_stimme(m_sprache->availableLocales(), m_sprache->locale()))
            m_sprache->setLocale(*stimme);
    }
    if (m_sprache->state() == QTextToSpeech::Error && m_sprache->availableLocales().isEmpty()) {
        // No server to speak to: the engine goes, so that a later text tries to reach one anew.
        delete m_sprache;
        m_sprache = nullptr;
        if (!m_aufgegeben)
            emit nicht_erreicht(nr);
        melde(nr, false);
        return;
    }
    if (!m_erreicht_gemeldet) {
        m_erreicht_gemeldet = true;
        if (!m_aufgegeben)
            emit erreicht(m_sprache->locale().language() == QLocale::German);
    }
    if (frist.hasExpired())
        return;
    m_laufend = nr;
    m_begonnen = false;
    m_text = text;
    m_frist = frist;
    m_sprache->say(text);
}

void sprach_arbeiter::zustand_geaendert(int zustand)
{
    if (!m_laufend)
        return;
    if (zustand == QTextToSpeech::Speaking) {
        if (!m_begonnen && !m_aufgegeben)
            emit begonnen(*m_laufend);
        m_begonnen = true;
    } else if (zustand == QTextToSpeech::Ready && m_begonnen) {
        const quint64 nr = *m_laufend;
        m_laufend.reset();
        melde(nr, true);
    } else if (zustand == QTextToSpeech::Error) {
        const quint64 nr = *m_laufend;
        m_laufend.reset();
        if (!m_begonnen && std::exchange(m_neuer_versuch_erlaubt, false)) {
            // Refused before anything was spoken, on a connection made before the text: the
            // service may have been restarted while nothing was said. Once more, at once, on a
            // new connection; only a failure there counts. Not from inside the engine's own
            // report: the engine goes first.
            QMetaObject::invokeMethod(
                this,
                [this, nr, text = m_text, frist = m_frist] {
                    if (m_aufgegeben)
                        return;
                    const im_aufruf_markiert markiert(m_im_aufruf);
                    engine_loslassen();
                    versuche(nr, text, frist);
                },
                Qt::QueuedConnection);
            return;
        }
        melde(nr, false);
    }
}

void sprach_arbeiter::melde(quint64 nr, bool gesprochen)
{
    if (!m_aufgegeben)
        emit beantwortet(nr, gesprochen);
}

int sprach_arbeiter::verbindungen_schliessen()
{
#ifdef Q_OS_LINUX
    const QByteArray pfad = dienst_pfad();
    if (pfad.isEmpty())
        return 0;
    int geschlossen = 0;
    DIR* offene = opendir("/proc/self/fd");
    if (!offene)
        return 0;
    const int eigener = dirfd(offene);
    while (const dirent* eintrag = readdir(offene)) {
        char* ende = nullptr;
        const long fd = std::strtol(eintrag->d_name, &ende, 10);
        if (ende == eintrag->d_name || *ende != '\0' || fd == eigener)
            continue;
        // Only sockets are asked for their peer: no other kind of file is touched.
        char ziel[64] = {};
        const QByteArray link = QByteArray("/proc/self/fd/") + eintrag->d_name;
        if (readlink(link.constData(), ziel, sizeof(ziel) - 1) <= 0 || std::strncmp(ziel, "socket:", 7) != 0)
            continue;
        sockaddr_un gegenueber{};
        socklen_t laenge = sizeof(gegenueber);
        if (getpeername(int(fd), reinterpret_cast<sockaddr*>(&gegenueber), &laenge) != 0 || gegenueber.sun_family != AF_UNIX
            || laenge <= offsetof(sockaddr_un, sun_path))
            continue;
        const std::size_t platz = std::min(std::size_t(laenge) - offsetof(sockaddr_un, sun_path), sizeof(gegenueber.sun_path));
        const QByteArray gegenueber_pfad(gegenueber.sun_path, qsizetype(strnlen(gegenueber.sun_path, platz)));
        // A connection of this process to the service is one of the engine's: nothing else of the
        // program speaks to it. Shut down, not closed: the descriptor stays the engine's, which
        // closes it when it goes, and its waiting call reads the end of the connection. The
        // engine's thread, held in that call, closes none of them meanwhile, so a descriptor
        // found is still the one asked.
        if (gegenueber_pfad == pfad && shutdown(int(fd), SHUT_RDWR) == 0)
            ++geschlossen;
    }
    closedir(offene);
    return geschlossen;
#else
    return 0;
#endif
}

void sprach_arbeiter::ende()
{
    // Closing the engine says goodbye to its server, which may not answer either.
    const im_aufruf_markiert markiert(m_im_aufruf);
    engine_loslassen();
    thread()->quit();
}
