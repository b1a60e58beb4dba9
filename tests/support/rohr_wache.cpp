#include "support/rohr_wache.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane_test {

RohrWache::RohrWache(const QString& pfad)
    : m_pfad(QFile::encodeName(pfad))
{
    m_ok = ::mkfifo(m_pfad.constData(), 0600) == 0;
    if (!m_ok)
        return;
    m_faden = std::thread([this] {
        while (!m_ende.load()) {
            // Opening the writing end without waiting succeeds only while a reader has the pipe
            // open (or waits in its open): the reader's open returns then, and with the writer
            // gone again its read finds the end.
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++m_geoeffnet;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

RohrWache::~RohrWache()
{
    m_ende = true;
    if (m_faden.joinable())
        m_faden.join();
    if (m_ok)
        ::unlink(m_pfad.constData());
}

}
