#include "programm/erster_start.h"

#include "core/fehlerzeile.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_dateien.h"
#include "programm/journal_neuaufbau.h"
#include "programm/periodische_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;

namespace Erster_start {

namespace {

struct zeitraum {
    qint64 tage;
    const char* text;
};
constexpr zeitraum k_zeitraeume[] = {{14, "14 Tage"},  {30, "30 Tage"},         {90, "90 Tage"},
                                     {180, "180 Tage"}, {365, "365 Tage/1 Jahr"}, {730, "730 Tage/2 Jahre"}};

QString pfad_in(const QString& ordner, const QString& datei)
{
    return ordner + Grund_funktionen::e_datei_trenner + datei;
}

// The Horizon start, where the span begins when no journal tells otherwise.
QDateTime horizon_beginn() { return QDateTime(QDate(2015, 12, 15), QTime(0, 0, 1), QTimeZone::utc()); }

}

QDateTime stempel_zeit(QStringView datei_name)
{
    // Only the name: a folder holding "." must not move the fields.
    const qsizetype schraeg = std::max(datei_name.lastIndexOf(u'/'), datei_name.lastIndexOf(u'\\'));
    const QStringView name = datei_name.mid(schraeg + 1);
    const qsizetype erster = name.indexOf(u'.');
    const qsizetype zweiter = erster < 0 ? -1 : name.indexOf(u'.', erster + 1);
    if (zweiter < 0)
        return {};
    QString stempel = name.mid(erster + 1, zweiter - erster - 1).toString();
    if (stempel.contains(u'-')) {
        stempel.remove(u'-');
        stempel.remove(u'T');
    } else {
        stempel.prepend(QStringLiteral("20"));
    }
    if (stempel.size() != 14 || !std::all_of(stempel.cbegin(), stempel.cend(), [](QChar c) { return c.isDigit(); }))
        return {};
    return Grund_funktionen::neues_zeit_objekt(stempel, QStringLiteral("GMT"));
}

QList<zeitraum_zeile> zeitraum_zeilen(const QStringList& pfade, const QDateTime& jetzt)
{
    // The days as the read-in compares them: a journal's day is the date in its name, a
    // period's first day the local date it counts back to.
    QDate aeltester;
    QDate neuester;
    for (const QString& pfad : pfade) {
        const QDateTime zeit = stempel_zeit(pfad);
        if (!zeit.isValid())
            continue;
        const QDate tag = zeit.date();
        if (!aeltester.isValid() || tag < aeltester)
            aeltester = tag;
        if (!neuester.isValid() || tag > neuester)
            neuester = tag;
    }
    if (!aeltester.isValid()) {
        aeltester = horizon_beginn().date();
        neuester = jetzt.toLocalTime().date();
    }

    QList<zeitraum_zeile> zeilen;
    for (const zeitraum& z : k_zeitraeume) {
        const QString tag = QString::number(z.tage * zvf::m_sekunden_eines_tages);
        const QDate beginn = QDate::fromString(Journal_neuaufbau::start_datum_aus_zeitraum(tag, jetzt), QStringLiteral("yyyyMMdd"));
        // A period that ends before the newest journal reads nothing; one that reaches back to
        // the oldest reads what the Horizon row reads.
        if (beginn.isValid() && beginn <= neuester && beginn > aeltester)
            zeilen.append({QString::fromUtf8(z.text), tag});
    }
    zeilen.append({QStringLiteral("Ab 15.12.2015 (Start Horizon)"), QString::number(Journal_neuaufbau::k_tag_start_horizon)});
    return zeilen;
}

QList<zeitraum_zeile> zeitraum_zeilen_des_journal_ordners()
{
    // Only the oldest and newest day count: the whole folder is listed without opening a file.
    QStringList pfade;
    Datei_ein_und_ausgabe::Lade_Files_nach_namen(QString(), QString(), pfade);
    return zeitraum_zeilen(pfade, Grund_funktionen::akt_gmt_zeit());
}

namespace {

ordner_anzeige anzeige_fuer_flag()
{
    if (zvf::flag_spielstands_ordner_vorhanden)
        return {true, Datei_ein_und_ausgabe::e_gamefolder_pfad};
    return {false, QString::fromUtf8(k_ordner_hinweis)};
}

}

ordner_anzeige journal_ordner_pruefen()
{
    zvf::flag_spielstands_ordner_vorhanden = Suchen::checke_Spielstandsordner(Datei_ein_und_ausgabe::e_gamefolder_pfad);
    return anzeige_fuer_flag();
}

ordner_anzeige journal_ordner_waehlen()
{
    // The check stores any existing folder before it looks inside; a folder without journals
    // must not replace the one the read-in is to use.
    const QString bisher = Datei_ein_und_ausgabe::e_gamefolder_pfad;
    const bool neu = Grund_funktionen::spielstandsordner_auswaehlen();
    if (!zvf::flag_spielstands_ordner_vorhanden)
        Datei_ein_und_ausgabe::e_gamefolder_pfad = bisher;
    ordner_anzeige anzeige = anzeige_fuer_flag();
    anzeige.neu_gewaehlt = neu;
    return anzeige;
}

void setze_datenpfade(const QString& ordner, const QString& texte_ordner)
{
    using namespace Datei_ein_und_ausgabe;
    Grund_funktionen::inf_datei_pfad = pfad_in(ordner, QStringLiteral("Korvane.inf"));
    sternen_systeme_pfad = pfad_in(ordner, QStringLiteral("VYK_Sternensysteme.txt"));
    daten_pfad = pfad_in(ordner, QStringLiteral("VYK_Daten.txt"));
    allgemeiner_daten_pfad = pfad_in(ordner, QStringLiteral("VYK_sonstige_Daten.txt"));
    e_routen_pfad = pfad_in(ordner, QStringLiteral("VYK_Routen.txt"));
    zvf::e_pfad_kolonisierungs_grunddaten_user_pfd = pfad_in(ordner, QStringLiteral("kolonisation_materialien.txt"));
    e_pfad_fdev_texte_user_folder = pfad_in(texte_ordner, QStringLiteral("VYK_Mat_Texte.txt"));
}

namespace {

// Makes the data folder when it is missing; false when it cannot be made or something else is
// in its place.
bool datenordner_bereit(const QString& ordner)
{
    const QString pfad = QDir::fromNativeSeparators(ordner);
    if (QFileInfo(pfad).isDir())
        return true;
    return QDir().mkpath(pfad) && QFileInfo(pfad).isDir();
}

}

bool eingaben_uebernehmen(const eingaben& e, const uebernahme_schritte& schritte)
{
    using Datei_ein_und_ausgabe::e_user_folder;
    using Datei_ein_und_ausgabe::inf_datei_folder_programm;
    const QString ordner = e.system_pfad ? e_user_folder : inf_datei_folder_programm;
    // Checked first: the read-in ends by saving into this folder, and a folder that cannot be
    // made would lose the whole read-in there.
    if (!datenordner_bereit(ordner)) {
        dienste().meldung(QStringLiteral("Der Ordner f\u00FCr die Daten \u201E%1\u201C kann nicht angelegt werden. "
                                         "Bitte einen anderen Speicherort w\u00E4hlen oder den Ordner frei machen.")
                              .arg(QDir::toNativeSeparators(ordner)));
        return false;
    }
    setze_datenpfade(ordner, e_user_folder);
    // The read-in saves over data files already in the folder (a start anew after a damaged
    // file, say): each keeps a copy first.
    QString grund;
    if (!Datei_ein_und_ausgabe::sichere_datei_kopien(QStringLiteral("vor-neuaufbau"), grund,
                                                     Datei_ein_und_ausgabe::kopien_art::nur_neueste)) {
        dienste().meldung(grund + QStringLiteral("\nEs wurde nichts eingelesen."));
        return false;
    }
    zvf::flag_alle_systeme_speichern = true;
    zvf::e_daten_folder = ordner;
    unvollendet_vermerken(Grund_funktionen::akt_gmt_zeit());
    // From here on the log lives beside the data files.
    Protokoll::verlegen(QDir::fromNativeSeparators(ordner));

    schritte.haupt_fenster_zeigen();
    // The read-in books into the tick periods, so it starts once the tick times are there.
    schritte.lade_ticks([zeitraum = e.zeitraum_tag, neuaufbau = schritte.neuaufbau_starten] {
        daten_neu_einlesen_starten(zeitraum, Grund_funktionen::akt_gmt_zeit(), neuaufbau);
    });
    return true;
}

void daten_neu_einlesen_starten(const QString& zeitraum_tag, const QDateTime& jetzt,
                                const std::function<void()>& neuaufbau_starten)
{
    zvf::e_datei_start_datum_alle_dateien = Journal_neuaufbau::start_datum_aus_zeitraum(zeitraum_tag, jetzt);
    Periodische_auswertung::Stoppe_periodische_auswertung(Periodische_auswertung::pause_grund::neuaufbau);
    Journal_neuaufbau::job_anmelden();
    neuaufbau_starten();
}

namespace {

QString unvollendet_pfad()
{
    const QString ordner = QDir::fromNativeSeparators(Datei_ein_und_ausgabe::inf_datei_folder_system);
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(QString::fromLatin1(k_unvollendet_datei));
}

}

void unvollendet_vermerken(const QDateTime& jetzt)
{
    const QString pfad = unvollendet_pfad();
    if (pfad.isEmpty() || !QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return;
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(jetzt.toUTC().toString(Qt::ISODate).toUtf8() + '\n');
}

namespace {

constexpr QByteArrayView k_eingelesen = "eingelesen";

}

void eingelesen_vermerken()
{
    const QString pfad = unvollendet_pfad();
    QFile datei(pfad);
    if (!pfad.isEmpty() && datei.exists() && datei.open(QIODevice::Append))
        datei.write(QByteArray(k_eingelesen.data(), k_eingelesen.size()) + '\n');
}

void vollendet_vermerken()
{
    if (const QString pfad = unvollendet_pfad(); !pfad.isEmpty())
        QFile::remove(pfad);
}

QString unvollendeten_melden()
{
    const QString pfad = unvollendet_pfad();
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return {};
    const QDateTime begonnen = QDateTime::fromString(QString::fromUtf8(datei.readLine()).trimmed(), Qt::ISODate);
    const bool eingelesen = datei.readLine().trimmed() == k_eingelesen;
    datei.close();
    QFile::remove(pfad);
    const QString wann = begonnen.isValid()
        ? QStringLiteral(" (begonnen ") + begonnen.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) + u')'
        : QString();
    const QString text = (eingelesen ? QStringLiteral("Der letzte erste Start%1 hat die Journale eingelesen, seine Daten "
                                                      "aber nicht gespeichert: die Journale werden neu eingelesen.")
                                     : QStringLiteral("Der letzte erste Start%1 wurde vor dem Ende des Einlesens beendet "
                                                      "und hat nichts gespeichert: die Journale werden neu eingelesen."))
                             .arg(wann);
    Grund_funktionen::zeige_fehlerzeile(text);
    return text;
}

bool beenden_ohne_speichern_melden(const QString& anlass)
{
    // A first start in a running program saves at the quit as any start does: the quit waits for
    // the read-in's end.
    if (!zvf::flag_erster_start || zvf::flag_alle_daten_speichern)
        return false;
    qCWarning(korvane_programm).noquote()
        << QStringLiteral("%1: das Programm wird beendet; der erste Start ist nicht fertig, es wird nichts "
                          "gespeichert, der n\u00e4chste Start ist wieder ein erster Start")
               .arg(anlass);
    return true;
}

void anbinden()
{
    Datei_ein_und_ausgabe::nach_dem_speichern_eintragen(&vollendet_vermerken);
}

}
