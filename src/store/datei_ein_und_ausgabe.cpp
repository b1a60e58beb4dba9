#include "store/datei_ein_und_ausgabe.h"

#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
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
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& z : zeilen) {
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    }
    return zeilen;
}

// ---- writing ----

void setze_schreibfehler_fuer_test(const QString& pfad_endung)
{
    schreibfehler_test_endung = pfad_endung;
}

bool schreibe_datei_atomar(const QByteArray& inhalt, const QString& pfad, bool mit_sicherung)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // Follow a link so that the file it points to is replaced, not the link.
    const QString ziel = info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : pfad;
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (!schreibfehler_test_endung.isEmpty() && ziel.endsWith(schreibfehler_test_endung)) {
        // Stands in for a full disk: part of the text reaches the temporary file, then writing fails.
        datei.write(inhalt.left(inhalt.size() / 2));
        datei.cancelWriting();
        return false;
    }
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        return false;
    }
    // The previous version stays beside the new one, so one bad save never costs the data.
    if (mit_sicherung && QFileInfo::exists(ziel)) {
        const QString sicherung = ziel + QStringLiteral(".bak");
        QFile::remove(sicherung);
        QFile::copy(ziel, sicherung);
    }
    return datei.commit();
}

bool text_daten_sicher_speichern(const QString& text, const QString& pfad)
{
    return schreibe_datei_atomar(text.toUtf8(), pfad, true);
}

void text_daten_speichern(const QString& text, const QString& pfad)
{
    // The old file is replaced only once the new one is complete: a failed write keeps it.
    if (!text_daten_sicher_speichern(text, pfad)) {
        dienste().meldung(QStringLiteral("File konnte nicht geöffnet werden"));
        dienste().meldung(QStringLiteral("sub text_daten_speichern: ") + pfad);
    }
}

void Speichere_Text_daten(const QStringList& zeilen, const QString& dateiname_vorschlag, const QString& titel,
                          const QString& prompt_text)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString gewaehlt = dienste().datei_speichern_dialog(ordner, dateiname_vorschlag, titel, prompt_text);
    if (gewaehlt.isEmpty())
        return;
    if (!schreibe_datei_atomar(zeilen.join(QStringLiteral("\r\n")).toUtf8(), gewaehlt, false))
        dienste().meldung(QStringLiteral("File konnte nicht geöffnet werden"));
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
