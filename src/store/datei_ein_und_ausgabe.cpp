#include "store/datei_ein_und_ausgabe.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_zustand.h"
#include "store/speicher_intern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Datei_ein_und_ausgabe {

bool ist_keine_datei(const QString& text)
{
    return text.isEmpty() || text.contains(QStringLiteral("/NoFile/"));
}

// ---- reading ----

QString lade_text_file_mit_startpos(const QString& pfad, bool aktive_datei, qint64 startpos)
{
    if (pfad.isEmpty())
        return e_no_file;
    const QFileInfo info(pfad);
    if (!info.exists() || info.isDir())
        return e_no_file;
    QFile datei(info.canonicalFilePath().isEmpty() ? pfad : info.canonicalFilePath());
    if (!datei.open(QIODevice::ReadOnly))
        return e_no_file;
    const qint64 laenge = datei.size();
    if (startpos > 0 && startpos < laenge) {
        if (!datei.seek(startpos))
            return e_no_file;
    }
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return e_no_file;
    const qint64 laenge_danach = datei.size();
    datei.close();
    // A byte-order mark some editors put at the start is not part of the text.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (aktive_datei) {
        Grund_funktionen::e_aktive_datei = info.fileName();
        Grund_funktionen::m_aktive_datei_laenge = laenge_danach;
    } else {
        m_letzte_geladene_dateilaenge = laenge_danach;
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

QString schreib_fehler::meldungstext() const
{
    if (platte_voll)
        return QStringLiteral("Der Datenträger ist voll: Die Datei \"%1\" konnte nicht gespeichert werden.").arg(datei);
    return QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2").arg(datei, grund);
}

namespace {

bool melde_schreibfehler(schreib_fehler* fehler, const QString& pfad, const QFileDevice& datei)
{
    if (fehler) {
        fehler->datei = pfad;
        fehler->platte_voll = datei.error() == QFileDevice::ResourceError;
        fehler->grund = fehler->platte_voll ? QStringLiteral("Auf dem Datenträger ist kein Platz mehr.")
                                            : datei.errorString();
    }
    return false;
}

}

bool schreibe_datei_atomar(const QByteArray& inhalt, const QString& pfad, bool mit_sicherung, schreib_fehler* fehler)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // Follow a link so that the file it points to is replaced, not the link.
    const QString ziel = info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : pfad;
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly))
        return melde_schreibfehler(fehler, pfad, datei);
    if (!schreibfehler_test_endung.isEmpty() && ziel.contains(schreibfehler_test_endung)) {
        // Stands in for a full disk: part of the text reaches the temporary file, then writing fails.
        datei.write(inhalt.left(inhalt.size() / 2));
        datei.cancelWriting();
        if (fehler)
            *fehler = {pfad, QStringLiteral("Auf dem Datenträger ist kein Platz mehr."), true};
        return false;
    }
    if (datei.write(inhalt) != inhalt.size()) {
        melde_schreibfehler(fehler, pfad, datei);
        datei.cancelWriting();
        return false;
    }
    // The previous version stays beside the new one, so one bad save never costs the data. The
    // copy is made under a temporary name and renamed over the old copy: a kill in between
    // still leaves a copy.
    if (mit_sicherung && QFileInfo::exists(ziel)) {
        const QString sicherung = ziel + QStringLiteral(".bak");
        const QString temp = sicherung + QStringLiteral(".tmp-") + neue_speicher_kennung();
        QString grund;
        if (!QFile::copy(ziel, temp) || !ersetze_datei(temp, sicherung, grund)) {
            QFile::remove(temp);
            if (fehler)
                *fehler = {sicherung, QStringLiteral("Die Sicherungskopie ließ sich nicht anlegen."), false};
            datei.cancelWriting();
            return false;
        }
    }
    if (!datei.commit())
        return melde_schreibfehler(fehler, pfad, datei);
    return true;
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
    const QString gewaehlt = dienste().datei_speichern_dialog(ordner, dateiname_vorschlag, titel, prompt_text);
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
