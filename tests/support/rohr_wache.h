#pragma once
// A pipe (FIFO) named like a file of a folder under test, and a watch on it: it counts every
// time something opens the pipe for reading, and lets that reader go at once by opening and
// closing the other end. A reader that would wait for a writer for good thus reads an empty
// pipe and goes on, and the test ends by itself and sees that the pipe was opened.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

namespace korvane_test {

class RohrWache {
public:
    explicit RohrWache(const QString& pfad);
    ~RohrWache();
    RohrWache(const RohrWache&) = delete;
    RohrWache& operator=(const RohrWache&) = delete;

    // False when the pipe could not be made.
    bool ok() const { return m_ok; }
    // How often a reader had the pipe open.
    int geoeffnet() const { return m_geoeffnet.load(); }

private:
    QByteArray m_pfad;
    bool m_ok = false;
    std::atomic<bool> m_ende{false};
    std::atomic<int> m_geoeffnet{0};
    std::thread m_faden;
};

}
