/*
 * Checks an entry twice, first by name and, on Unix, again through the opened descriptor, because
 * the entry can change in between. `einfache_datei_oeffnen` turns the first look's finding into
 * its result and opens only what passed as a plain file. Each failure comes back as a result with
 * a reason text, and the reading variant passes a `keine_datei` on to the log.
 */
#include "core/einfache_datei.h"

#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/protokoll.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Datei_ein_und_ausgabe {

namespace {

QString k_keine_datei() { return QStringLiteral("keine gewöhnliche Datei (Rohr, Gerät, Ordner)"); }

// With no application object the answer is true, so such a caller also gets the once-per-path log.
bool im_fenster_faden()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

}

eintrag_art eintrag_pruefen(const QFileInfo& info, QString* grund)
{
    QString warum;
    eintrag_art art = eintrag_art::datei;
    // `exists()` follows links, so a dangling link counts as missing too; asked first, it keeps
    // its own reason.
    if (info.isSymLink() && !info.exists()) {
        art = eintrag_art::fehlt;
        warum = QStringLiteral("Verknüpfung ohne Ziel");
    } else if (!info.exists()) {
        art = eintrag_art::fehlt;
        warum = QStringLiteral("nicht vorhanden");
    } else if (!info.isFile()) {
        art = eintrag_art::keine_datei;
        warum = k_keine_datei();
    }
    // Written for a plain file too: an old reason in the caller's string is replaced by an empty
    // one.
    if (grund)
        *grund = warum;
    return art;
}

oeffnen_ergebnis einfache_datei_oeffnen(QFile& datei, const QString& pfad, QIODevice::OpenMode modus, QString* grund)
{
    const auto ergebnis = [grund](oeffnen_ergebnis e, const QString& warum) {
        if (grund)
            *grund = warum;
        return e;
    };
    QString warum;
    switch (eintrag_pruefen(QFileInfo(pfad), &warum)) {
    case eintrag_art::datei:
        break;
    case eintrag_art::fehlt:
        return ergebnis(oeffnen_ergebnis::fehlt, warum);
    case eintrag_art::keine_datei:
        return ergebnis(oeffnen_ergebnis::keine_datei, warum);
    }
#ifdef Q_OS_UNIX
    // Without waiting: should the entry be a pipe by now, the open returns at once and the look
    // at what was opened finds it.
    const QByteArray name = QFile::encodeName(pfad);
    // Read-only whatever `modus` says, so `modus` must be a reading mode.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since later calls may overwrite `errno`.
        const int fehler = errno;
        // The entry may vanish after the first look; the caller then gets the same result as if it
        // had never been there.
        if (fehler == ENOENT)
            return ergebnis(oeffnen_ergebnis::fehlt, QStringLiteral("nicht vorhanden"));
        return ergebnis(oeffnen_ergebnis::nicht_lesbar,
                        QStringLiteral("nicht lesbar: ") + QString::fromLocal8Bit(std::strerror(fehler)));
    }
    struct stat stand {};
    if (::fstat(fd, &stand) != 0 || !S_ISREG(stand.st_mode)) {
        ::close(fd);
        return ergebnis(oeffnen_ergebnis::keine_datei, k_keine_datei());
    }
    // A plain file never makes a read wait; the flag goes all the same, so the file reads as
    // any other.
    const int flaggen = ::fcntl(fd, F_GETFL);
    // A failed `F_GETFL` gives -1, which must not be written back as flags.
    if (flaggen >= 0)
        ::fcntl(fd, F_SETFL, flaggen & ~O_NONBLOCK);
    // A refused descriptor stays this function's to close.
    if (!datei.open(fd, modus, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ergebnis(oeffnen_ergebnis::nicht_lesbar, QStringLiteral("nicht lesbar: ") + datei.errorString());
    }
#else
    datei.setFileName(pfad);
    if (!datei.open(modus))
        return ergebnis(oeffnen_ergebnis::nicht_lesbar, QStringLiteral("nicht lesbar: ") + datei.errorString());
#endif
    return ergebnis(oeffnen_ergebnis::offen, {});
}

oeffnen_ergebnis einfache_datei_lesend_oeffnen(QFile& datei, const QString& pfad)
{
    QString grund;
    const oeffnen_ergebnis e = einfache_datei_oeffnen(datei, pfad, QIODevice::ReadOnly, &grund);
    if (e == oeffnen_ergebnis::keine_datei)
        uebergangen_melden(pfad, grund);
    return e;
}

void uebergangen_melden(const QString& pfad, const QString& grund)
{
    // Other threads leave the set alone and log every time. The path alone is the key: a second
    // call for it is silent even with another reason.
    if (im_fenster_faden()) {
        if (e_uebergangene_dateien.contains(pfad))
            return;
        e_uebergangene_dateien.insert(pfad);
    }
    // Both texts go into one `arg` call, so a "%2" within the reason is not replaced.
    qCWarning(korvane_journal).noquote() << QStringLiteral("Übergangen, %1: %2").arg(grund, pfad);
}

}
