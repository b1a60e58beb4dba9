#include "core/zentrale_variablen_festlegungen.h"

#include "core/grund_funktionen_hilfe.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "core/event_auswertung_zustand.h"
#include "core/datei_ein_und_ausgabe_zustand.h"

#include <QCoreApplication>
#include <QDir>

namespace zentrale_variablen_festlegungen {

namespace {

const QString k_trenner = QStringLiteral("/");

// The star systems whose traffic data decide the BGS tick, in the order they are read.
const QStringList k_tick_systeme = {
    QStringLiteral("Shinrarta Dezhra"), QStringLiteral("Colonia"),   QStringLiteral("Sol"),
    QStringLiteral("Wyrd"),             QStringLiteral("Chakpa"),    QStringLiteral("Ochosi"),
    QStringLiteral("Deciat"),           QStringLiteral("Sirius"),    QStringLiteral("Arque"),
    QStringLiteral("Wolf 397"),         QStringLiteral("Luchtaine"), QStringLiteral("Leesti"),
    QStringLiteral("Laksak"),           QStringLiteral("Alioth"),    QStringLiteral("LHS 1163")};

QString mit_trenner(const QString& ordner)
{
    return ordner.endsWith(k_trenner) ? ordner : ordner + k_trenner;
}

// Folder, the separator and a file name.
QString pfad_in(const QString& ordner, const QString& name)
{
    return ordner + Grund_funktionen::e_datei_trenner + name;
}

// The local date as yymmdd.
QString tag_schluessel(const QDate& tag)
{
    return tag.toString(QStringLiteral("yyMMdd"));
}

// The game's journal folder below the user's home folder. Under Linux the game runs in the
// Steam compatibility prefix; its folder there is taken when it exists.
QString vorgabe_spielstandsordner(const QString& heim)
{
    const QString heim_ordner = mit_trenner(heim);
    const QString spiel = QStringLiteral("Saved Games/Frontier Developments/Elite Dangerous/");
#ifndef Q_OS_WIN
    const QString proton = heim_ordner
        + QStringLiteral(".steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/") + spiel;
    if (QDir(proton).exists())
        return proton;
#endif
    return heim_ordner + spiel;
}

// Smallest left edge and largest right edge of all displays; the range always holds 0.
void bildschirm_grenzen()
{
    for (const plattform_dienste::bildschirm& b : dienste().bildschirme()) {
        w_min_left = qMin(w_min_left, qint64(b.links));
        w_max_left = qMax(w_max_left, qint64(b.links) + b.breite);
    }
}

// Folders and the paths of every file the program reads or writes. The data-file paths point
// at the first data-folder candidate ("Data" beside the program) until the data-folder search
// re-points them.
void ordner_und_pfade(const QString& programm_ordner)
{
    using namespace Datei_ein_und_ausgabe;
    Grund_funktionen::e_datei_trenner = k_trenner;
    checke_system_pfade();
    const QString programm = mit_trenner(programm_ordner);
    inf_datei_folder_programm = programm;
    e_programm_pfad = programm;
    e_user_folder = mit_trenner(e_user_folder);
    inf_datei_folder_system = mit_trenner(inf_datei_folder_system);
    const QString dokumente = e_user_folder;
    const QString einstellungen = inf_datei_folder_system;

    e_sonderdaten_extra_pfad = programm + QStringLiteral("VYK_bio_Daten.txt");
    e_sonderdaten_bak_pfad = programm + QStringLiteral("VYK_bio_Daten.bak");
    e_pfad_kolonisierungs_grunddaten_prg_pfad = programm + QStringLiteral("kolonisation_materialien.txt");
    e_pfad_fdev_texte_prg_pfad = programm + QStringLiteral("VYK_Mat_Texte.txt");

    inf_datei_folder_programm = programm + QStringLiteral("Data");
    inf_datei_folder_system = einstellungen + QStringLiteral("Korvane");
    e_beta_Baum_pfad = dokumente + QStringLiteral("VYK-Baumassnahmen.txt");
    e_user_folder = dokumente + QStringLiteral("Korvane");

    const QString daten = inf_datei_folder_programm;
    Grund_funktionen::inf_datei_pfad = pfad_in(daten, QStringLiteral("Korvane.inf"));
    sternen_systeme_pfad = pfad_in(daten, QStringLiteral("VYK_Sternensysteme.txt"));
    daten_pfad = pfad_in(daten, QStringLiteral("VYK_Daten.txt"));
    allgemeiner_daten_pfad = pfad_in(daten, QStringLiteral("VYK_sonstige_Daten.txt"));
    e_routen_pfad = pfad_in(daten, QStringLiteral("VYK_Routen.txt"));
    e_pfad_kolonisierungs_grunddaten_user_pfd = pfad_in(daten, QStringLiteral("kolonisation_materialien.txt"));
    e_pfad_fdev_texte_user_folder = pfad_in(e_user_folder, QStringLiteral("VYK_Mat_Texte.txt"));
    e_inara_fraktions_pfad = pfad_in(e_user_folder, QStringLiteral("VYK_inara_fraktionen.txt"));
}

}

void definiere_grundvariablen()
{
    const QString programm_ordner = QCoreApplication::applicationDirPath();
    const QDateTime jetzt = Uhr::jetzt_utc().toLocalTime();

    // The field-splitting lock exists from the program's load on; nothing to create here.
    Textdaten::definiere_texte();
    default_fenster_daten(-1);
    bildschirm_grenzen();

    ein_tag_intervall = datums_intervall::von_tagen(1);
    Grund_funktionen::woche_intervall = datums_intervall::von_tagen(7);
    w_datumzeit_vor_sieben_tagen =
        (jetzt.date().addDays(-7).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000")).toLongLong();

    e_aktuelle_zeitzone = jetzt.timeZoneAbbreviation();
    setze_default_fensterdaten(-1);
    // The computer's own zone rather than one rebuilt from its abbreviation: abbreviations are
    // ambiguous ("CST", "IST") and a fixed offset would be wrong across a change to summer time.
    zeit_zone = QTimeZone::systemTimeZone();

    ordner_und_pfade(programm_ordner);

    k_txt_tab = QString(QChar(9));
    vyk_umwelt_daten();
    k_txt_trenner7 = QString(QChar(7));
    Textdaten::k_txt_trenner8 = QString(QChar(8));
    // Below 1 until the dispatcher puts the time of the run's first event there.
    Event_auswertung::m_last_ticks.append(-1);

    const QString heim = QDir::homePath();
    if (!heim.isEmpty() && QDir(heim).exists())
        Datei_ein_und_ausgabe::e_gamefolder_pfad = vorgabe_spielstandsordner(heim);

    Datei_datum_festlegen();
    hilfe_pfade();

    cg_farbe_blau = farbgruppe{farbe_dunkel_blau, farbe_dunkel_blau};
    cg_farbe_gelb = farbgruppe{farbe_dunkel_gelb, farbe_dunkel_gelb};
    cg_farbe_gruen = farbgruppe{farbe_dunkel_gruen, farbe_dunkel_gruen};

    acht_std_in_ms = 8LL * 3600 * 1000;
    sechzehn_std_in_ms = 16LL * 3600 * 1000;
    zweiundzwanzig_std_in_sek = 22LL * 3600;

    e_tick_systeme.append(k_tick_systeme);

    // Developer mode opens the developer window and its tools; a developer names the account it
    // belongs to when starting the program. A commander of that account switches it on at load.
    e_entwickler_fid = entwickler_fid_aus_umgebung();
}

QString entwickler_fid_aus_umgebung() { return qEnvironmentVariable(k_entwickler_fid_variable).trimmed(); }

void Datei_datum_festlegen()
{
    const QDateTime jetzt = Uhr::jetzt_utc().toLocalTime();
    const QDateTime vor_einer_woche = Grund_funktionen::woche_intervall.vor(jetzt);
    Grund_funktionen::e_aktuelles_datei_datum = tag_schluessel(jetzt.date());
    Grund_funktionen::e_vor_sieben_tagen = tag_schluessel(vor_einer_woche.date());
}

}
