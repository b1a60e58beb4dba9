#include "journal/programm_ablauf.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "journal/journal_dateien.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace ea = Event_auswertung;
namespace zvf = zentrale_variablen_festlegungen;

namespace Grund_funktionen {

QString mit_neuestem_journal(const QString& beginn)
{
    const qint64 neueste = Datei_ein_und_ausgabe::datei_datum_aus_name(Datei_ein_und_ausgabe::neueste_journal_datei());
    if (neueste > 0 && Datei_ein_und_ausgabe::fuehrende_zahl(beginn) > neueste)
        return QString::number(neueste);
    return beginn;
}

QString start_fenster_beginn()
{
    const qint64 d = m_datum_letzte_datei;
    const bool gespeichert_frueher = d > 0 && Datei_ein_und_ausgabe::fuehrende_zahl(e_vor_sieben_tagen) > d;
    return mit_neuestem_journal(gespeichert_frueher ? QString::number(d) : e_vor_sieben_tagen);
}

bool laeuft_anderer_prozess(const QString& programm_name, int wartezeit_ms)
{
    if (programm_name.isEmpty())
        return false;
    // The process list keeps at most 15 characters of a program's name, and the query compares
    // whole names, so the pattern is cut alike. The name goes to pgrep as one argument: no
    // shell ever sees it.
    const QString muster = programm_name.left(15);
    QStringList argumente{QStringLiteral("--exact")};
#ifdef Q_OS_UNIX
    // Only this user's processes: another user's Korvane on the same machine has data folders
    // and settings of its own and is no second instance of this one.
    argumente << QStringLiteral("--euid") << QString::number(::geteuid());
#endif
    argumente << muster;
    QProcess abfrage;
    abfrage.start(QStringLiteral("pgrep"), argumente);
    if (!abfrage.waitForStarted(wartezeit_ms))
        return false;
    if (!abfrage.waitForFinished(wartezeit_ms)) {
        abfrage.kill();
        abfrage.waitForFinished(1000);
        return false;
    }
    const qint64 eigene = QCoreApplication::applicationPid();
    const QList<QByteArray> zeilen = abfrage.readAllStandardOutput().split('\n');
    for (const QByteArray& zeile : zeilen) {
        bool ok = false;
        const qint64 pid = zeile.trimmed().toLongLong(&ok);
        if (ok && pid != eigene)
            return true;
    }
    return false;
}

bool isApplicationRunningWAD()
{
    if (!QCoreApplication::instance())
        return false;
    return laeuft_anderer_prozess(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void beende_programm()
{
    // A save that failed (a full disk) ends the program only when the user says so: staying
    // open keeps everything of the run, and the user can make room and quit again.
    if (!Datei_ein_und_ausgabe::speichere_alle_daten_neu()) {
        // What is lost: where no save has written the data files yet (a first start), there is
        // no last save to fall back on, and the next start reads the journals again.
        const QString verlust = QFileInfo::exists(Datei_ein_und_ausgabe::daten_pfad)
            ? QStringLiteral("Was sich seit dem letzten Speichern geändert hat, geht dann verloren.")
            : QStringLiteral("Es wurde noch nichts gespeichert: Was eingelesen und eingegeben wurde, geht dann "
                             "verloren, und beim nächsten Start werden die Journale erneut eingelesen.");
        if (!dienste().frage_ja_nein(
                QStringLiteral("Die Daten wurden nicht gespeichert. Soll das Programm trotzdem beendet werden? ") + verlust,
                false))
            return;
    }
    dienste().anwendung_beenden(0);
}

void programm_ende_anfordern()
{
    const auto beenden = [] {
        auto& zustand = aenderungs_meldungen::spiel_zustand();
        if (zustand.programm_ende_verbunden())
            emit zustand.programm_ende_angefordert();
        else
            beende_programm();
    };
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), beenden, Qt::QueuedConnection);
    else
        beenden();
}

}
