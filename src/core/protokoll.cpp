#include "core/protokoll.h"

#include "core/aenderungs_meldungen.h"
#include "core/fehlerzeile.h"
#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(korvane_journal, "korvane.journal")
Q_LOGGING_CATEGORY(korvane_store, "korvane.store")
Q_LOGGING_CATEGORY(korvane_bgs, "korvane.bgs")
Q_LOGGING_CATEGORY(korvane_routes, "korvane.routes")
Q_LOGGING_CATEGORY(korvane_programm, "korvane.programm")

namespace Protokoll {

namespace {

// The platform's own line end: the log is read by people, not by the program.
#ifdef Q_OS_WIN
constexpr char k_zeilenende[] = "\r\n";
#else
constexpr char k_zeilenende[] = "\n";
#endif

const char* stufe(QtMsgType typ)
{
    switch (typ) {
    case QtDebugMsg: return "DEBUG";
    case QtInfoMsg: return "INFO";
    case QtWarningMsg: return "WARNUNG";
    case QtCriticalMsg: return "FEHLER";
    case QtFatalMsg: return "ABBRUCH";
    }
    return "?";
}

// The log file behind the message handler. The handler is a plain function that Qt calls on
// whatever thread logs, so the file is one object for the whole process, guarded by its lock.
class protokoll_datei {
public:
    bool oeffnen(const QString& ordner, qint64 max_groesse)
    {
        QMutexLocker sperre(&m_sperre);
        m_max_groesse = std::max<qint64>(1, max_groesse);
        const QString name = QDir(ordner).filePath(QString::fromLatin1(k_datei_name));
        QFile probe(name);
        if (!QDir().mkpath(ordner) || !probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            // The folder cannot be written now (a first start's data folder, say). The log
            // stays where it is, or its lines are held, and the move is tried again once the
            // folder has taken the data files.
            m_ausstehend = ordner;
            if (!m_datei.isOpen())
                m_halten = true;
            return false;
        }
        probe.close();
        m_ausstehend.clear();
        m_datei.close();
        m_datei.setFileName(name);
        if (!m_datei.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        m_halten = false;
        const QList<QByteArray> gehalten = std::exchange(m_gehalten, {});
        for (const QByteArray& zeile : gehalten)
            schreibe_gesperrt(zeile);
        return true;
    }

    void halten()
    {
        QMutexLocker sperre(&m_sperre);
        if (!m_datei.isOpen())
            m_halten = true;
    }

    void schliessen()
    {
        QMutexLocker sperre(&m_sperre);
        m_datei.close();
        m_halten = false;
        m_gehalten.clear();
        m_ausstehend.clear();
    }

    // The folder a move failed to, with the size limit it was to have; nothing when none failed.
    std::optional<std::pair<QString, qint64>> ausstehend()
    {
        QMutexLocker sperre(&m_sperre);
        if (m_ausstehend.isEmpty())
            return std::nullopt;
        return std::pair{m_ausstehend, m_max_groesse};
    }

    QString pfad()
    {
        QMutexLocker sperre(&m_sperre);
        return m_datei.isOpen() ? m_datei.fileName() : QString();
    }

    void schreibe(const QByteArray& zeile)
    {
        QMutexLocker sperre(&m_sperre);
        if (!m_datei.isOpen() && m_halten) {
            if (m_gehalten.size() >= k_max_vorgemerkt)
                m_gehalten.removeFirst();
            m_gehalten.append(zeile);
            return;
        }
        schreibe_gesperrt(zeile);
    }

    QtMessageHandler vorher = nullptr;
    bool eingerichtet = false;

private:
    // Lock held.
    void schreibe_gesperrt(const QByteArray& zeile)
    {
        if (!m_datei.isOpen())
            return;
        if (m_datei.size() > 0 && m_datei.size() + zeile.size() > m_max_groesse)
            rotieren();
        if (!m_datei.isOpen())
            return;
        m_datei.write(zeile);
        // A crash right after an error must not take the error's entry with it.
        m_datei.flush();
    }

    // Lock held. The oldest copy goes, each other moves one number up, the file becomes ".1".
    void rotieren()
    {
        const QString name = m_datei.fileName();
        m_datei.close();
        QFile::remove(name + QLatin1Char('.') + QString::number(k_alte_dateien));
        for (int i = k_alte_dateien - 1; i >= 1; --i)
            QFile::rename(name + QLatin1Char('.') + QString::number(i), name + QLatin1Char('.') + QString::number(i + 1));
        if (!QFile::rename(name, name + QStringLiteral(".1")))
            QFile::remove(name);
        m_datei.setFileName(name);
        if (!m_datei.open(QIODevice::WriteOnly | QIODevice::Append))
            std::fprintf(stderr, "Protokolldatei nicht beschreibbar: %s\n", qPrintable(name));
    }

    QMutex m_sperre;
    QFile m_datei;
    // Lines logged before the log's folder is known, while `m_halten` is set.
    bool m_halten = false;
    QList<QByteArray> m_gehalten;
    qint64 m_max_groesse = k_max_groesse;
    // The folder the log was to move to and could not be opened in.
    QString m_ausstehend;
};

protokoll_datei g_datei; // kein Modulzustand: the process-wide log sink that Qt's plain-function message handler writes to

// Set while a thread writes a message: a message raised by the writing itself is passed on
// only, never written again into the file it came from.
thread_local bool g_schreibt = false; // kein Modulzustand: per-thread re-entry guard of the message handler

void handler(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (!g_schreibt) {
        g_schreibt = true;
        // The wall clock, not the program's settable clock: the log tells when it happened.
        QString zeile = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
            + QLatin1String(stufe(typ)) + QLatin1Char(' ')
            + QLatin1String(kontext.category ? kontext.category : "default") + QStringLiteral(": ") + text;
        zeile.replace(QLatin1Char('\n'), QLatin1String(k_zeilenende) + QStringLiteral("    "));
        g_datei.schreibe(zeile.toUtf8() + k_zeilenende);
        g_schreibt = false;
    }
    if (g_datei.vorher)
        g_datei.vorher(typ, kontext, text);
}

}

namespace {

void handler_installieren()
{
    if (!g_datei.eingerichtet) {
        g_datei.vorher = qInstallMessageHandler(&handler);
        g_datei.eingerichtet = true;
    }
}

}

void vormerken()
{
    g_datei.halten();
    handler_installieren();
}

bool verlegen(const QString& ordner)
{
    if (!g_datei.eingerichtet)
        return false;
    return einrichten(ordner);
}

bool verlegen_nachholen()
{
    if (!g_datei.eingerichtet)
        return false;
    const auto ziel = g_datei.ausstehend();
    return ziel && einrichten(ziel->first, ziel->second);
}

bool einrichten(const QString& ordner, qint64 max_groesse)
{
    const bool offen = g_datei.oeffnen(ordner, max_groesse);
    handler_installieren();
    if (!offen)
        qCWarning(korvane_programm).noquote() << "Die Protokolldatei in" << ordner << "kann nicht geschrieben werden.";
    return offen;
}

void beenden()
{
    if (g_datei.eingerichtet) {
        qInstallMessageHandler(g_datei.vorher);
        g_datei.vorher = nullptr;
        g_datei.eingerichtet = false;
    }
    g_datei.schliessen();
}

QString datei_pfad() { return g_datei.pfad(); }

QString ort_text(const QString& datei, qint64 zeile, const QString& inhalt)
{
    QStringList teile;
    if (!datei.isEmpty())
        teile.append(QStringLiteral("Datei ") + datei);
    if (zeile >= 0)
        teile.append(QStringLiteral("Zeile ") + QString::number(zeile));
    if (!inhalt.isEmpty()) {
        teile.append(inhalt.size() > k_max_zeilen_text ? inhalt.left(k_max_zeilen_text) + QStringLiteral(" …")
                                                       : inhalt);
    }
    return teile.join(QStringLiteral(", "));
}

}

namespace Grund_funktionen {

namespace {

// At most this many line faults are remembered; beyond them every fault is written again.
constexpr qsizetype k_max_gemeldete_zeilen = 20000;

// The key of a fault at a line of a file ("Datei <pfad>, Zeile <n>", see `ort_text`): its text
// and the place with the file's name alone, as one pass names a file by its path and another
// by its name. Empty for a place without a line.
QString zeilen_schluessel(const QString& text, const QString& ort)
{
    static const QString datei = QStringLiteral("Datei ");
    static const QString zeile = QStringLiteral(", Zeile ");
    if (!ort.startsWith(datei))
        return {};
    const qsizetype ende = ort.indexOf(zeile);
    if (ende < 0)
        return {};
    const QString pfad = ort.mid(datei.size(), ende - datei.size());
    return text + u'\x1f' + QFileInfo(pfad).fileName() + ort.mid(ende);
}

// Writes "<was>: <grund> (<ort>)" to the log and shows the same without the place on the error
// line, or `was` alone there. The same fault at the same line of a file is written once.
QString melde(const QLoggingCategory& bereich, const QString& was, const QString& grund, const QString& ort,
              bool grund_in_zeile)
{
    const QString text = grund.isEmpty() ? was : was + QStringLiteral(": ") + grund;
    // The list and the error line are the window thread's: a fault told on another thread is
    // always written.
    const bool hauptthread = Basiczusatzfunktionen::ist_hauptthread();
    bool schon_im_protokoll = false;
    if (hauptthread) {
        if (const QString schluessel = zeilen_schluessel(text, ort); !schluessel.isEmpty()) {
            auto& gemeldet = Grund_funktionen::m_gemeldete_zeilen_fehler;
            schon_im_protokoll = gemeldet.contains(schluessel);
            if (!schon_im_protokoll && gemeldet.size() < k_max_gemeldete_zeilen)
                gemeldet.insert(schluessel);
        }
    }
    if (!schon_im_protokoll) {
        if (ort.isEmpty())
            qCWarning(bereich).noquote() << text;
        else
            qCWarning(bereich).noquote() << text + QStringLiteral(" (") + ort + QLatin1Char(')');
    }
    // Straight to the error line: `fehler_anzeige` would log the text a second time.
    const QString zeile = grund_in_zeile ? text : was;
    if (!hauptthread)
        return {};
    Grund_funktionen::zeige_protokollierte_fehlerzeile(zeile);
    return zeile;
}

}

QString melde_fehler(const QLoggingCategory& bereich, const QString& was, const QString& grund, const QString& ort)
{
    return melde(bereich, was, grund, ort, true);
}

QString melde_fehler_ohne_grund(const QLoggingCategory& bereich, const QString& was, const QString& grund,
                                const QString& ort)
{
    return melde(bereich, was, grund, ort, false);
}

}
