/*
 * Runs the current test function again in a child process under the account nobody when this
 * process is root, and turns the child's exit and printed text into a result. The account lookup
 * supplies the setpriv command line, a temporary folder is handed to that account, a probe run
 * shows whether the program starts there, and then the real run follows. The temporary folder goes
 * when the function returns, so both children have to be finished or killed before that.
 */
#include "support/anderer_benutzer.h"

#include "support/test_umgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace korvane_test {

namespace {

// Long enough for one test function of a sanitized build on a busy machine; a child that takes
// longer hangs.
constexpr int k_grenze_ms = 120000;

// With merged channels everything arrives on standard output and the second read adds nothing.
// Reading empties the buffers, so a second call returns just what came in since the first.
QString ausgabe_von(QProcess& p)
{
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

}

bool laeuft_als_root()
{
#ifdef Q_OS_UNIX
    // The effective user decides, since the system checks permissions against it and not against
    // the user who started the program.
    return ::geteuid() == 0;
#else
    return false;
#endif
}

anderer_benutzer nobody()
{
    anderer_benutzer b;
    b.name = QStringLiteral("nobody");
#ifdef Q_OS_UNIX
    // The entry lies in storage of the C library that a later lookup may overwrite, so uid and gid
    // are copied and the pointer is not kept.
    const passwd* eintrag = ::getpwnam("nobody");
    if (!eintrag) {
        b.grund = QStringLiteral("es gibt keinen Benutzer nobody");
        return b;
    }
    b.uid = eintrag->pw_uid;
    b.gid = eintrag->pw_gid;
    b.starter = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (b.starter.isEmpty()) {
        b.grund = QStringLiteral("setpriv fehlt (Debian-Paket util-linux)");
        return b;
    }
    // Clearing the groups matters because root's supplementary groups would otherwise stay with
    // the child. The closing "--" ends setpriv's own options, so arguments such as "-functions"
    // reach the test program.
    b.starter_argumente = {QStringLiteral("--reuid=%1").arg(b.uid), QStringLiteral("--regid=%1").arg(b.gid),
                           QStringLiteral("--clear-groups"), QStringLiteral("--")};
#else
    b.grund = QStringLiteral("nur unter Unix");
#endif
    return b;
}

void starte_als(QProcess& prozess, const anderer_benutzer& benutzer, const QString& programm,
                const QStringList& argumente, const QString& ordner)
{
    if (!ordner.isEmpty())
        prozess.setWorkingDirectory(ordner);
    // setpriv replaces itself with the program, so exit code, output and kill() of this QProcess
    // concern the test program itself.
    prozess.start(benutzer.starter, benutzer.starter_argumente + QStringList{programm} + argumente);
}

wiederholung als_anderer_benutzer_wiederholen()
{
    using art = wiederholung::art;
    // This also ends the recursion: in the child the user is nobody, the result is `hier`, and the
    // test body runs there.
    if (!laeuft_als_root())
        return {};
    const QString funktion = QString::fromLatin1(QTest::currentTestFunction());
    // Without a data row the tag is null and becomes an empty string, which the code below takes
    // as "no row".
    const QString zeile = QString::fromLocal8Bit(QTest::currentDataTag());
    const QString wer = QStringLiteral("Als root läuft dieser Test als Benutzer nobody");
    const anderer_benutzer b = nobody();
    if (!b.grund.isEmpty())
        return {art::uebersprungen, wer + QStringLiteral(", aber ") + b.grund};

    // A home and temporary folder of that user's own: the test's folders and the platform's test
    // paths lie there, and go with this object.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return {art::gescheitert, QStringLiteral("Kein Ordner für den Benutzer nobody: ") + ordner.errorString()};
    const QString heim = ordner.filePath(QStringLiteral("heim"));
    QDir().mkpath(heim);
#ifdef Q_OS_UNIX
    // Root has just made both folders, the outer one open to its owner alone; without the change
    // of owner the child could neither enter nor write them.
    for (const QString& pfad : {ordner.path(), heim})
        if (::chown(QFile::encodeName(pfad).constData(), b.uid, b.gid) != 0)
            return {art::gescheitert, QStringLiteral("Der Ordner %1 lässt sich nobody nicht übergeben").arg(pfad)};
#endif
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), heim);
    umgebung.insert(QStringLiteral("TMPDIR"), ordner.path());
    // These variables take precedence over HOME in QStandardPaths; left in place they would lead
    // the child to the folders of root's session.
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        umgebung.remove(QLatin1String(name));
    const QString programm = QCoreApplication::applicationFilePath();

    // Whether that user can start this program at all (a build below a folder only root may
    // enter cannot): a machine that does not allow it is no failure of the test.
    {
        // "-functions" lists the test functions without running them, so the probe is quick. It
        // must end normally with code 0 and name the current function; otherwise the test is
        // skipped and not failed.
        QProcess probe;
        probe.setProcessEnvironment(umgebung);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        starte_als(probe, b, programm, {QStringLiteral("-functions")}, ordner.path());
        const bool fertig = probe.waitForFinished(30000);
        const QString ausgabe = ausgabe_von(probe);
        if (!fertig) {
            probe.kill();
            probe.waitForFinished(5000);
        }
        if (!fertig || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0
            || !ausgabe.contains(funktion + QStringLiteral("()")))
            return {art::uebersprungen, wer + QStringLiteral(", aber der startet dieses Programm nicht (%1): %2")
                                              .arg(probe.error() == QProcess::FailedToStart ? probe.errorString()
                                                                                            : QStringLiteral("Exit-Code %1").arg(probe.exitCode()),
                                                   ausgabe.trimmed().left(500))};
    }

    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    // Qt Test selects a row as "function:row". Function `rundreise` with row "Planetenradius -0"
    // gives the single argument "rundreise:Planetenradius -0"; no shell is involved, so the space
    // needs no quoting.
    starte_als(kind, b, programm, {zeile.isEmpty() ? funktion : funktion + u':' + zeile}, ordner.path());
    if (!kind.waitForFinished(k_grenze_ms)) {
        kind.kill();
        kind.waitForFinished(5000);
        return {art::gescheitert, QStringLiteral("Als nobody nach %1 s nicht zu Ende: %2")
                                      .arg(k_grenze_ms / 1000)
                                      .arg(ausgabe_von(kind).right(1500))};
    }
    const QString ausgabe = ausgabe_von(kind);
    const bool abgestuerzt = kind.exitStatus() != QProcess::NormalExit;
    // Qt Test reports a row as "PASS   : tst_zahlen_rundreise::rundreise(Planetenradius -0)". The
    // colon put before `kopf` in the comparisons is the second one of "::", so a function whose
    // name merely ends in the same letters does not match.
    const QString kopf = (zeile.isEmpty() ? funktion + QStringLiteral("()") : funktion + u'(' + zeile + u')');
    bool bestanden = false;
    for (const QString& z : ausgabe.split(u'\n')) {
        const QString t = z.trimmed();
        if (t.startsWith(QStringLiteral("SKIP   : ")) && t.contains(u':' + kopf))
            return {art::uebersprungen, QStringLiteral("Als nobody übersprungen: ") + t.section(kopf, 1).trimmed()};
        bestanden = bestanden || (t.startsWith(QStringLiteral("PASS   : ")) && t.endsWith(u':' + kopf));
    }
    // Exit code 0 alone is not enough: the PASS line proves that this very function or row ran. A
    // failure in initTestCase makes the code nonzero and so counts as failed too.
    if (!abgestuerzt && kind.exitCode() == 0 && bestanden) {
        qInfo("%s", qPrintable(QStringLiteral("Als Benutzer nobody gelaufen und bestanden: ") + kopf));
        return {art::bestanden, {}};
    }
    return {art::gescheitert, QStringLiteral("Als Benutzer nobody gescheitert: ")
                                  + kind_ende_bericht(abgestuerzt, kind.exitCode(), ausgabe)};
}

}
