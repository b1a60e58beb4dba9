#pragma once
// Another user for the tests that root cannot run: root reads and writes every folder whatever
// its permissions, and its processes are not those of an ordinary player. Where the test program
// runs as root (as CI runs it), such a test runs again as the user "nobody" in a child of this
// program, in a folder of its own that user may use; as any other user it runs where it is.

#include "support/test_umgebung.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace korvane_test {

// The user a root test hands its work to, and how to start a program as that user.
struct anderer_benutzer {
    // Why no program can be started as another user here; empty when one can.
    QString grund;
    QString name;
    unsigned uid = 0;
    unsigned gid = 0;
    // The program that starts another one as that user, and its arguments before the program.
    QString starter;
    QStringList starter_argumente;
};

// True when this process runs as root.
bool laeuft_als_root();

// The user "nobody" with "setpriv" (util-linux) to start programs as that user, without groups.
anderer_benutzer nobody();

// Starts `programm` with `argumente` in `prozess` as `benutzer`, in the working folder `ordner`.
void starte_als(QProcess& prozess, const anderer_benutzer& benutzer, const QString& programm,
                const QStringList& argumente, const QString& ordner = QString());

// The outcome of a test function's run as another user.
struct wiederholung {
    enum class art {
        hier,          // not root: the test runs in this process
        bestanden,     // it ran as the other user and passed
        uebersprungen, // it cannot run as another user on this machine (`bericht` says why)
        gescheitert,   // it ran as the other user and failed (`bericht` holds what the child said)
    };
    art ergebnis = art::hier;
    QString bericht;
};

// Run as root: runs the current test function (with its current data row) again in a child of
// this program as "nobody", with a home and temporary folder of its own that user owns, and tells
// how it went. Otherwise `art::hier`. Use it through KORVANE_NICHT_ALS_ROOT.
wiederholung als_anderer_benutzer_wiederholen();

}

// At the head of a test that root cannot run: as root, the test runs again as "nobody" and its
// result there is this test's result (a skip where the machine has no such user or cannot switch
// to it, naming why); as any other user the test goes on here.
#define KORVANE_NICHT_ALS_ROOT()                                                                  \
    do {                                                                                          \
        const korvane_test::wiederholung korvane_w_ = korvane_test::als_anderer_benutzer_wiederholen(); \
        using korvane_art_ = korvane_test::wiederholung::art;                                     \
        if (korvane_w_.ergebnis == korvane_art_::hier)                                            \
            break;                                                                                \
        if (korvane_w_.ergebnis == korvane_art_::uebersprungen)                                   \
            QSKIP(qPrintable(korvane_w_.bericht));                                                \
        KORVANE_VERIFY_GANZ(korvane_w_.ergebnis == korvane_art_::bestanden, korvane_w_.bericht); \
        return;                                                                                   \
    } while (false)
