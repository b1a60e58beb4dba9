#include "journal/ordner_beobachter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

// A change this young may be followed by another that a coarse clock gives the same time.
constexpr qint64 k_frisch_ms = 3000;

}

ordner_beobachter::ordner_beobachter() = default;
ordner_beobachter::~ordner_beobachter() = default;

bool ordner_beobachter::hat_meldungen() const { return m_beobachtet; }

void ordner_beobachter::beobachten()
{
    m_versucht = true;
    // The notices come through the event loop of the thread that watches.
    if (!QCoreApplication::instance())
        return;
    if (!m_waechter) {
        m_waechter = std::make_unique<QFileSystemWatcher>();
        QObject::connect(m_waechter.get(), &QFileSystemWatcher::directoryChanged, m_waechter.get(),
                         [this](const QString&) { m_gemeldet = true; });
    }
    m_beobachtet = m_waechter->addPath(m_pfad);
}

void ordner_beobachter::loslassen()
{
    if (m_waechter && m_beobachtet)
        m_waechter->removePath(m_pfad);
    m_beobachtet = false;
    m_versucht = false;
    m_gemeldet = true;
}

ordner_beobachter::stand ordner_beobachter::nachsehen(const QString& pfad)
{
    if (pfad != m_pfad) {
        loslassen();
        m_pfad = pfad;
        m_zeit = {};
    }
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isDir()) {
        // Gone (a drive that dropped, a folder renamed away): what comes back at this path may be
        // another folder, watched and listed anew.
        loslassen();
        return stand::fehlt;
    }
    if (!m_versucht)
        beobachten();
    const QDateTime zeit = info.fileTime(QFileDevice::FileModificationTime).toUTC();
    if (!m_gemeldet && !m_zeit_frisch && zeit == m_zeit)
        return stand::unveraendert;
    m_gemeldet = false;
    m_zeit = zeit;
    // File times come from the real clock, whatever clock the program is given.
    m_zeit_frisch = !zeit.isValid() || qAbs(zeit.msecsTo(QDateTime::currentDateTimeUtc())) < k_frisch_ms;
    return stand::geaendert;
}
