// The frame of the data files: the closing record that shows a file was written whole, the
// writing of all files of one save as a set, the backup copies, and the clean-up after a save
// that was killed half-way.

#include "store/datei_ein_und_ausgabe.h"

#include "core/uhr.h"
#include "store/speicher_intern.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_crlf = QStringLiteral("\r\n");
const QString k_temp_endung = QStringLiteral(".tmp-");

std::filesystem::path fs_pfad(const QString& pfad)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(pfad.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(pfad).toStdString());
#endif
}

// The file a path stands for: a link is followed, so that the file it points to is replaced.
QString ziel_von(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : pfad;
}

void entferne_alle(const QStringList& pfade)
{
    for (const QString& p : pfade)
        QFile::remove(p);
}

}

bool ersetze_datei(const QString& von, const QString& nach, QString& grund)
{
    std::error_code fehler;
    std::filesystem::rename(fs_pfad(von), fs_pfad(nach), fehler);
    if (!fehler)
        return true;
    grund = QString::fromLocal8Bit(fehler.message().c_str());
    return false;
}

QString neue_speicher_kennung()
{
    return Uhr::jetzt_utc().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->bounded(0x10000), 16);
}

QString zeilenenden_vereinheitlichen(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString neu;
    neu.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            neu += k_crlf;
        } else if (c == QLatin1Char('\n')) {
            neu += k_crlf;
        } else {
            neu += c;
        }
    }
    return neu;
}

gerahmter_text rahmen_abnehmen(const QString& text)
{
    gerahmter_text g;
    qsizetype ende = text.size();
    // Blank lines after the closing record (an editor adds one) do not matter.
    while (ende > 0 && text.at(ende - 1).isSpace())
        --ende;
    if (ende == 0) {
        g.text = text;
        return g;
    }
    const qsizetype zeilen_ende = text.lastIndexOf(k_crlf, ende - 1);
    const qsizetype anfang = zeilen_ende < 0 ? 0 : zeilen_ende + 2;
    const QStringView letzte = QStringView(text).mid(anfang, ende - anfang);
    if (letzte.size() < 4 || !letzte.left(3).startsWith(k_abschluss_tag, Qt::CaseInsensitive) ||
        letzte.at(3) != QLatin1Char(':')) {
        g.text = text;
        return g;
    }
    g.kennung = letzte.mid(4).trimmed().toString();
    g.text = text.left(zeilen_ende < 0 ? 0 : zeilen_ende);
    return g;
}

namespace {

// Blocks a file of `bytes` takes on the disk (a file takes whole blocks; the exact size of a
// block does not matter for a check with room to spare).
qint64 auf_der_platte(qint64 bytes)
{
    constexpr qint64 block = 4096;
    return (bytes + block - 1) / block * block;
}

// The files of `ohne_abschluss` and their backups, each as "<name><endung>". A file copied is
// taken off the list (`wirkung`): its copy stays valid while the file is unchanged.
bool behalte_dateien_ohne_abschluss(const QStringList& ohne_abschluss, const QString& endung, satz_wirkung& wirkung,
                                    schreib_fehler& fehler)
{
    for (const QString& pfad : ohne_abschluss) {
        const QString ziel = ziel_von(pfad);
        for (const QString& datei : {ziel, sicherung_von(ziel)}) {
            if (!QFileInfo(datei).isFile())
                continue;
            schreib_fehler kopie;
            if (!kopiere_datei(datei, datei + endung, kopie)) {
                fehler = sicherungs_fehler(datei + endung, kopie);
                return false;
            }
        }
        wirkung.ohne_abschluss_behalten << pfad;
    }
    return true;
}

}

bool schreibe_dateisatz(const speicher_auftrag& auftrag, satz_wirkung& wirkung, schreib_fehler& fehler)
{
    const auto halt = [&auftrag](const char* schritt, const QString& datei) {
        if (auftrag.halt)
            auftrag.halt(QString::fromLatin1(schritt), datei);
    };
    const QString& kennung = auftrag.kennung;
    const QString abschluss = k_abschluss_tag + QLatin1Char(':') + kennung;
    const QString endung = k_temp_endung + kennung;
    // Whether a file that depends on the disk is written is decided now, as the disk is.
    QList<satz_datei> dateien;
    for (const satz_datei& d : auftrag.dateien) {
        const bool da = QFileInfo::exists(d.pfad);
        if (d.bedingung == satz_bedingung::immer || (d.bedingung == satz_bedingung::wenn_vorhanden && da)
            || (d.bedingung == satz_bedingung::wenn_fehlt && !da))
            dateien.append(d);
    }
    QList<QByteArray> inhalte;
    inhalte.reserve(dateien.size());
    for (const satz_datei& d : std::as_const(dateien))
        inhalte << (d.text.isEmpty() ? abschluss : d.text + k_crlf + abschluss).toUtf8();
    // The backup copy is made only from a file this run read or wrote whole.
    QList<bool> mit_sicherung;
    for (const satz_datei& d : std::as_const(dateien))
        mit_sicherung << (auftrag.ganze.contains(d.pfad) && QFileInfo(ziel_von(d.pfad)).isFile());

    // The steps below in their order, each with what it puts on the disk and what it frees when
    // done: the copies of files kept as found, then each backup copy written beside the old copy
    // it replaces, then all new files beside the old ones they replace at the end. The save
    // stops before it begins when some step would find no room; the file named is the first
    // whose step finds none, and the figure is the most the save needs at any one time.
    struct schritt {
        QString datei;
        qint64 dazu = 0;
        qint64 danach_frei = 0;
    };
    const auto belegt = [](const QString& datei) {
        const QFileInfo info(datei);
        return info.isFile() ? auf_der_platte(info.size()) : qint64(0);
    };
    QList<schritt> schritte;
    for (const QString& pfad : auftrag.ohne_abschluss) {
        for (const QString& datei : {ziel_von(pfad), sicherung_von(ziel_von(pfad))})
            schritte.append({datei, belegt(datei), 0});
    }
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        if (!mit_sicherung.at(i))
            continue;
        const QString ziel = ziel_von(dateien.at(i).pfad);
        schritte.append({sicherung_von(ziel), belegt(ziel), belegt(sicherung_von(ziel))});
    }
    for (qsizetype i = 0; i < dateien.size(); ++i)
        schritte.append({dateien.at(i).pfad, auf_der_platte(inhalte.at(i).size()), 0});
    if (!dateien.isEmpty()) {
        const qint64 frei = freier_platz(dateien.constFirst().pfad);
        qint64 jetzt = 0;
        qint64 hoechstens = 0;
        QString erste_ohne_platz;
        for (const schritt& s : std::as_const(schritte)) {
            jetzt += s.dazu;
            hoechstens = std::max(hoechstens, jetzt);
            if (frei >= 0 && jetzt > frei && erste_ohne_platz.isEmpty())
                erste_ohne_platz = s.datei;
            jetzt -= s.danach_frei;
        }
        if (!erste_ohne_platz.isEmpty()) {
            fehler = platz_fehler(erste_ohne_platz, hoechstens, frei, QStringLiteral("die Dateien und ihre Sicherungskopien"));
            return false;
        }
    }
    if (!behalte_dateien_ohne_abschluss(auftrag.ohne_abschluss, auftrag.vor_endung, wirkung, fehler))
        return false;

    // Each backup copy is written under a temporary name and renamed over the old copy before
    // the next is written, so the old copy's room is free again for the next: a kill in between
    // leaves the old copy or the new one, which is the file in place. The files in place are not
    // touched.
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        if (!mit_sicherung.at(i))
            continue;
        const QString ziel = ziel_von(dateien.at(i).pfad);
        const QString bak = sicherung_von(ziel);
        const QString temp = bak + endung;
        halt("sicherung", bak);
        QFile::remove(temp);
        schreib_fehler kopie;
        if (!kopiere_datei(ziel, temp, kopie)) {
            fehler = sicherungs_fehler(bak, kopie);
            QFile::remove(temp);
            return false;
        }
        QString grund;
        if (!ersetze_datei(temp, bak, grund)) {
            fehler = {bak, grund, false};
            QFile::remove(temp);
            return false;
        }
    }
    // Temporary files next, paired with the name each replaces; nothing in place is touched
    // before all of them are written.
    QList<std::pair<QString, QString>> umbenennen;
    QStringList temporaere;
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const QString ziel = ziel_von(dateien.at(i).pfad);
        const QString temp = ziel + endung;
        halt("temporaer", dateien.at(i).pfad);
        if (!schreibe_datei_atomar(inhalte.at(i), temp, false, &fehler)) {
            fehler.datei = dateien.at(i).pfad;
            entferne_alle(temporaere);
            return false;
        }
        temporaere << temp;
        umbenennen.append({temp, ziel});
    }
    for (qsizetype i = 0; i < umbenennen.size(); ++i) {
        halt("umbenennen", dateien.at(i).pfad);
        QString grund;
        if (!ersetze_datei(umbenennen.at(i).first, umbenennen.at(i).second, grund)) {
            // Files already renamed are of the new save, the rest of the old one: the next start
            // sees the mixed set by the save ids.
            fehler = {dateien.at(i).pfad, grund, false};
            entferne_alle(temporaere);
            return false;
        }
        wirkung.ganz << dateien.at(i).pfad;
        wirkung.gesehen.insert(dateien.at(i).pfad, {abschluss_stand::art::gelesen, kennung});
    }
    return true;
}

abschluss_stand lies_abschluss(const QString& pfad)
{
    abschluss_stand stand;
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return stand;
    stand.zustand = abschluss_stand::art::unlesbar;
    QFile datei(pfad);
    if (info.isDir() || !datei.open(QIODevice::ReadOnly))
        return stand;
    // A closing record is one short line: the end of the file holds it whole.
    constexpr qint64 k_ende = 4096;
    const qint64 ab = std::max<qint64>(0, datei.size() - k_ende);
    if (!datei.seek(ab))
        return stand;
    QByteArray ende = datei.read(k_ende);
    if (datei.error() != QFileDevice::NoError)
        return stand;
    stand.zustand = abschluss_stand::art::gelesen;
    if (ab > 0) {
        // The piece may begin inside a line (and inside a character): only what follows its
        // first line break are whole lines.
        qsizetype umbruch = ende.indexOf('\n');
        if (umbruch < 0)
            umbruch = ende.indexOf('\r');
        if (umbruch < 0)
            return stand;
        ende.remove(0, umbruch + 1);
    }
    stand.kennung = rahmen_abnehmen(zeilenenden_vereinheitlichen(QString::fromUtf8(ende))).kennung;
    return stand;
}

void entferne_speicher_reste(const QStringList& pfade)
{
    for (const QString& pfad : pfade) {
        if (pfad.isEmpty())
            continue;
        const QFileInfo info(ziel_von(pfad));
        QDir ordner = info.absoluteDir();
        const QString name = info.fileName();
        const QStringList muster = {name + k_temp_endung + QLatin1Char('*'),
                                    sicherung_von(name) + k_temp_endung + QLatin1Char('*')};
        for (const QString& rest : ordner.entryList(muster, QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(ordner.filePath(rest));
    }
}

}
