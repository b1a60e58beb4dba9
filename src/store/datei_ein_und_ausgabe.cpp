#include "store/datei_ein_und_ausgabe.h"

#include "core/dateityp.h"
#include "core/einfache_datei.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"
#include "store/speicher_intern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace Datei_ein_und_ausgabe {

bool ist_keine_datei(const QString& text)
{
    return text.isEmpty() || text.contains(QStringLiteral("/NoFile/"));
}

// ---- reading ----

std::optional<text_file_bytes> lies_text_file_bytes(const QString& pfad, qint64 startpos)
{
    if (pfad.isEmpty())
        return std::nullopt;
    const QFileInfo info(pfad);
    // A pipe or a device is no text file: opened, it could hold the program for good.
    const QString echt = info.canonicalFilePath().isEmpty() ? pfad : info.canonicalFilePath();
    QFile datei(echt);
    if (einfache_datei_oeffnen(datei, echt) != oeffnen_ergebnis::offen)
        return std::nullopt;
    const qint64 laenge = datei.size();
    if (startpos > 0 && startpos < laenge) {
        if (!datei.seek(startpos))
            return std::nullopt;
    }
    text_file_bytes gelesen;
    gelesen.bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    gelesen.laenge_danach = datei.size();
    return gelesen;
}

QString text_aus_file_bytes(const QByteArray& bytes)
{
    // A byte-order mark some editors put at the start is not part of the text.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString lade_text_file_mit_startpos(const QString& pfad, bool aktive_datei, qint64 startpos)
{
    const std::optional<text_file_bytes> gelesen = lies_text_file_bytes(pfad, startpos);
    if (!gelesen)
        return e_no_file;
    QString text = text_aus_file_bytes(gelesen->bytes);
    if (aktive_datei) {
        Grund_funktionen::e_aktive_datei = QFileInfo(pfad).fileName();
        Grund_funktionen::m_aktive_datei_laenge = gelesen->laenge_danach;
    } else {
        m_letzte_geladene_dateilaenge = gelesen->laenge_danach;
    }
    return text;
}

QString lade_text_file(const QString& pfad, bool aktive_datei)
{
    return lade_text_file_mit_startpos(pfad, aktive_datei, -1);
}

QStringList zeilen_von(const QString& text)
{
    // CR LF, LF and a lone CR each end a line (editors and sync tools leave any of them).
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    zeilen.append(text.mid(anfang));
    return zeilen;
}

// ---- writing ----

void setze_schreibfehler_fuer_test(const QString& pfad_endung)
{
    schreibfehler_test_endung = pfad_endung;
}

void setze_freien_platz_fuer_test(qint64 bytes)
{
    freier_platz_test = bytes;
}

void setze_schreib_halt_fuer_test(schreib_halt_fn halt)
{
    schreib_halt_test = std::move(halt);
}

qint64 freier_platz(const QString& pfad)
{
    if (freier_platz_test >= 0)
        return freier_platz_test;
    // The disk of the nearest part of the path that exists: the file may not be there yet.
    QFileInfo teil(pfad);
    while (!teil.exists() && teil.absoluteFilePath() != teil.absolutePath())
        teil = QFileInfo(teil.absolutePath());
    const QStorageInfo platte(teil.absoluteFilePath());
    if (!platte.isValid() || !platte.isReady())
        return -1;
    return platte.bytesAvailable();
}

QString groesse_text(qint64 bytes)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    if (bytes < 1024)
        return QStringLiteral("%1 Byte").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 kB").arg(deutsch.toString(double(bytes) / 1024.0, 'f', 1));
    if (bytes < qint64(1024) * 1024 * 1024)
        return QStringLiteral("%1 MB").arg(deutsch.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
    return QStringLiteral("%1 GB").arg(deutsch.toString(double(bytes) / (1024.0 * 1024.0 * 1024.0), 'f', 1));
}

QString schreib_fehler::meldungstext() const
{
    if (aufgeschoben)
        return grund;
    if (platte_voll) {
        QString text = QStringLiteral("Der Datenträger ist voll: Die Datei \"%1\" konnte nicht gespeichert werden.").arg(datei);
        if (platz_genannt)
            text += u' ' + grund;
        return text;
    }
    return QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2").arg(datei, grund);
}

schreib_fehler platz_fehler(const QString& pfad, qint64 gebraucht, qint64 frei, const QString& wofuer)
{
    return {pfad,
            QStringLiteral("Gebraucht werden %1 für %2, frei sind nur %3.")
                .arg(groesse_text(gebraucht), wofuer, groesse_text(std::max<qint64>(frei, 0))),
            true, true};
}

namespace {

// Whether `gebraucht` bytes fit on the disk of `pfad`; a disk that cannot tell its free space is
// tried, and the write itself then says what failed.
bool platz_reicht(qint64 gebraucht, const QString& pfad, const QString& wofuer, schreib_fehler* fehler)
{
    const qint64 frei = freier_platz(pfad);
    if (frei < 0 || gebraucht <= frei)
        return true;
    if (fehler)
        *fehler = platz_fehler(pfad, gebraucht, frei, wofuer);
    return false;
}

const QString k_kein_platz = QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");

// `noch_offen`: bytes of the text the system did not take.
bool melde_schreibfehler(schreib_fehler* fehler, const QString& pfad, const QFileDevice& datei, qint64 noch_offen = 0)
{
    if (!fehler)
        return false;
    fehler->datei = pfad;
    // A write cut short is a full disk also when the system named no reason, if the rest has no room.
    const qint64 frei = noch_offen > 0 ? freier_platz(pfad) : -1;
    fehler->platte_voll = datei.error() == QFileDevice::ResourceError || (frei >= 0 && frei < noch_offen);
    if (fehler->platte_voll)
        fehler->grund = k_kein_platz;
    else if (datei.error() == QFileDevice::NoError)
        fehler->grund = QStringLiteral("Die Datei wurde nur zum Teil geschrieben.");
    else
        fehler->grund = datei.errorString();
    return false;
}

// Hands the whole text to the file and empties the write buffer. The system may take only part of
// a write without an error (a disk filling up, a size limit); the next try then gives the reason,
// so a short write is continued until it is whole or refused.
bool schreibe_ganz(QSaveFile& datei, const QByteArray& inhalt, qint64& noch_offen)
{
    qint64 geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const qint64 n = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n <= 0) {
            noch_offen = inhalt.size() - geschrieben;
            return false;
        }
        geschrieben += n;
    }
    // What waits in the buffer goes out now, where a failure can still be seen: committing
    // would drop the error and put a cut-off file in place.
    qint64 vorher = datei.bytesToWrite();
    while (!datei.flush()) {
        const qint64 jetzt = datei.bytesToWrite();
        if (jetzt == 0 || jetzt >= vorher) {
            noch_offen = jetzt;
            return false;
        }
        vorher = jetzt;
    }
    return true;
}

}

QString sicherung_von(const QString& pfad)
{
    return pfad + QStringLiteral(".bak");
}

QString kopie_endung(const QString& anlass)
{
    return u'.' + anlass + u'-' + Uhr::jetzt_utc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

bool kopiere_datei(const QString& von, const QString& nach, schreib_fehler& fehler)
{
    QFile quelle(von);
    if (!quelle.open(QIODevice::ReadOnly)) {
        fehler = {von, QStringLiteral("Die Datei lässt sich nicht lesen: %1").arg(quelle.errorString()), false};
        return false;
    }
    const QByteArray inhalt = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError) {
        fehler = {von, QStringLiteral("Die Datei lässt sich nicht lesen: %1").arg(quelle.errorString()), false};
        return false;
    }
    return schreibe_datei_atomar(inhalt, nach, false, &fehler);
}

bool schreibe_datei_atomar(const QByteArray& inhalt, const QString& pfad, bool mit_sicherung, schreib_fehler* fehler)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // Follow a link so that the file it points to is replaced, not the link.
    const QString ziel = info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : pfad;
    const bool sicherung_anlegen = mit_sicherung && QFileInfo::exists(ziel);
    // The new text and the copy of the old one lie beside the old file until the new one is in place.
    if (!platz_reicht(inhalt.size() + (sicherung_anlegen ? QFileInfo(ziel).size() : 0), pfad,
                      sicherung_anlegen ? QStringLiteral("die Datei und ihre Sicherungskopie") : QStringLiteral("die Datei"),
                      fehler))
        return false;
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly))
        return melde_schreibfehler(fehler, pfad, datei);
    if (!schreibfehler_test_endung.isEmpty() && ziel.contains(schreibfehler_test_endung)) {
        // Stands in for a full disk: part of the text reaches the temporary file, then writing fails.
        datei.write(inhalt.left(inhalt.size() / 2));
        datei.cancelWriting();
        if (fehler)
            *fehler = {pfad, k_kein_platz, true};
        return false;
    }
    qint64 noch_offen = 0;
    if (!schreibe_ganz(datei, inhalt, noch_offen)) {
        melde_schreibfehler(fehler, pfad, datei, noch_offen);
        datei.cancelWriting();
        return false;
    }
    // The previous version stays beside the new one, so one bad save never costs the data. The
    // copy replaces the old copy only once it is whole: a kill in between still leaves a copy.
    if (sicherung_anlegen) {
        const QString sicherung = sicherung_von(ziel);
        schreib_fehler kopie_fehler;
        if (!kopiere_datei(ziel, sicherung, kopie_fehler)) {
            if (fehler)
                *fehler = sicherungs_fehler(sicherung, kopie_fehler);
            datei.cancelWriting();
            return false;
        }
    }
    if (!datei.commit())
        return melde_schreibfehler(fehler, pfad, datei);
    return true;
}

schreib_fehler sicherungs_fehler(const QString& sicherung, const schreib_fehler& kopie)
{
    schreib_fehler f = kopie;
    f.datei = sicherung;
    if (!f.platte_voll)
        f.grund = QStringLiteral("Die Sicherungskopie ließ sich nicht anlegen: %1").arg(kopie.grund);
    return f;
}

bool text_daten_sicher_speichern(const QString& text, const QString& pfad)
{
    return schreibe_datei_atomar(text.toUtf8(), pfad, true);
}

void text_daten_speichern(const QString& text, const QString& pfad)
{
    // The old file is replaced only once the new one is complete: a failed write keeps it.
    schreib_fehler fehler;
    if (!schreibe_datei_atomar(text.toUtf8(), pfad, true, &fehler)) {
        if (fehler.datei.isEmpty())
            fehler.datei = pfad;
        dienste().meldung(fehler.meldungstext());
    }
}

void Speichere_Text_daten(const QStringList& zeilen, const QString& dateiname_vorschlag, const QString& titel,
                          const QString& prompt_text)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString gewaehlt = dienste().datei_speichern_dialog(ordner, dateiname_vorschlag, titel, prompt_text,
                                                              FileTypeGroup1::Text().erweiterungen);
    if (gewaehlt.isEmpty())
        return;
    schreib_fehler fehler;
    if (!schreibe_datei_atomar(zeilen.join(QStringLiteral("\r\n")).toUtf8(), gewaehlt, false, &fehler)) {
        // The user chose the file, so the short message says it; the reason goes to the log.
        fehler.datei = gewaehlt;
        qCWarning(korvane_store) << fehler.meldungstext();
        dienste().meldung(QStringLiteral("File konnte nicht geöffnet werden"));
    }
}

void loesche_datei(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || (!info.exists() && !info.isSymLink()))
        return;
    QFile datei(pfad);
    // A file locked against changes is unlocked first, as the user would do by hand.
    if (!info.isWritable())
        datei.setPermissions(datei.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!datei.remove()) {
        Grund_funktionen::fehler_anzeige(Textdaten::wtxt_oder(Textdaten::k_wtxt_Loeschen_von, QStringLiteral("Löschen von")) +
                            QLatin1Char(' ') + pfad + QLatin1Char(' ') +
                            Textdaten::wtxt_oder(Textdaten::k_wtxt_fehlgeschlagen, QStringLiteral("fehlgeschlagen")));
    }
}

void nenne_datei_um(const QString& alter_pfad, const QString& neuer_pfad)
{
    const QFileInfo alt(alter_pfad);
    if (alter_pfad.isEmpty() || !alt.exists() || alt.isDir() || neuer_pfad.isEmpty())
        return;
    QFile quelle(alter_pfad);
    if (!quelle.open(QIODevice::ReadOnly))
        return;
    const QByteArray inhalt = quelle.readAll();
    quelle.close();
    if (!schreibe_datei_atomar(inhalt, neuer_pfad, false))
        return;
    if (!alt.isWritable())
        quelle.setPermissions(quelle.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    quelle.remove();
}

}
