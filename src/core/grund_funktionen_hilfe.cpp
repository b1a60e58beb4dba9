/*
 * Turns a program folder into a table of help page addresses and opens its entries by index.
 * hilfe_pfade_in rebuilds the shared e_hilfe_pfade, which zeige_hilfe later reads, so the set-up
 * has to run before a page is asked for. Failures while showing a page end in a message to the
 * user and do not reach the caller.
 */
#include "core/grund_funktionen_hilfe.h"

#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/aenderungs_meldungen.h"
#include "core/fehlerzeile.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QFileInfo>
#include <QUrl>

namespace zentrale_variablen_festlegungen {

// The order is the contract: the entry at position n gets help index n + 1, because the folder
// itself takes index 0. "hf_tab_missionen.html" at position 2 is thus index 3; inserting a page in
// the middle would shift every later k_w_hilfe_index_ constant.
const QStringList k_hilfe_seiten{
    QStringLiteral("vorwort.html"),
    QStringLiteral("hf_tab_bgs-auswertung.html"),
    QStringLiteral("hf_tab_missionen.html"),
    QStringLiteral("hf_tab_exploration.html"),
    QStringLiteral("hf_tab_cmdr_daten.html"),
    QStringLiteral("hf_tab_daten.html"),
    QStringLiteral("einstellungen.html"),
    QStringLiteral("erster_start.html"),
    QStringLiteral("hf_tab_routen.html"),
    QStringLiteral("einstellungen_bgs.html"),
    QStringLiteral("einstellungen_expl.html"),
    QStringLiteral("einstellungen_routen.html"),
    QStringLiteral("hf_tab_routen_rs.html"),
    QStringLiteral("hf_tab_routen_fc.html"),
    QStringLiteral("hf_tab_routen_pl.html"),
    QStringLiteral("kompassfenster.html"),
    QStringLiteral("hauptfenster.html"),
    QStringLiteral("hf_tab_daten_ausw.html"),
    QStringLiteral("hf_tab_daten_bear.html"),
    QStringLiteral("hf_tab_daten_ravazi.html"),
    QStringLiteral("fenstereditor.html"),
    QStringLiteral("fenster_int_planeten.html"),
    QStringLiteral("missionswaren_im_markt.html"),
    QStringLiteral("fc_sprunganzeige.html"),
    QStringLiteral("erkennung_rkz_bkz.html"),
    QStringLiteral("versionsuebersicht.html"),
    QStringLiteral("Fenster_Prospektor.html"),
    QStringLiteral("kolonisation.html"),
    QStringLiteral("inara_auswertung.html"),
    QStringLiteral("hf_tab_cmdr_daten.html#fcbeladung"),
    QStringLiteral("inara_auswertung.html#fraktionslisten_berabeitung"),
    QStringLiteral("kolonisation_mats.html"),
    QStringLiteral("kolonisation_fc.html"),
};

namespace {

const QString k_startseite = QStringLiteral("vorwort.html");

// The address of the help folder when `programm_pfad` holds "Hilfe/vorwort.html", else empty.
// Qt takes "/" as separator on every platform.
QString grund_hilfe_pfad(const QString& programm_pfad)
{
    if (programm_pfad.isEmpty())
        return {};
    QString ordner = programm_pfad;
    if (!ordner.endsWith(QLatin1Char('/')) && !ordner.endsWith(QLatin1Char('\\')))
        ordner += QLatin1Char('/');
    const QString kandidat = ordner + QStringLiteral("Hilfe/") + k_startseite;
    // Only the start page is looked for; another missing page goes unnoticed here.
    if (!QFileInfo(kandidat).isFile())
        return {};
    // Fully encoded, so a blank becomes "%20" and "#" or "%" in a folder name cannot be taken
    // for an anchor or an escape.
    QString url = QUrl::fromLocalFile(QFileInfo(kandidat).absoluteFilePath()).toString(QUrl::FullyEncoded);
    if (url.endsWith(k_startseite))
        url.chop(k_startseite.size());
    return url;
}

bool ist_ordner(const QString& url)
{
    if (url.isEmpty())
        return false;
    // The address is already encoded, so strict parsing fits; toLocalFile turns "%20" back into a
    // blank before the disk is asked.
    const QUrl adresse(url, QUrl::StrictMode);
    return adresse.isValid() && adresse.isLocalFile() && QFileInfo(adresse.toLocalFile()).isDir();
}

}

void hilfe_pfade_in(const QString& programm_pfad)
{
    e_grund_hilfe_pfad = grund_hilfe_pfad(programm_pfad);
    flag_hilfe_ist_da = ist_ordner(e_grund_hilfe_pfad);

    // Emptied first, so a repeated call replaces the table and the indexes stay aligned.
    e_hilfe_pfade.clear();
    e_hilfe_pfade.append(e_grund_hilfe_pfad);
    // Joined as plain text, which keeps the "#" of "hf_tab_cmdr_daten.html#fcbeladung" an anchor.
    for (const QString& seite : k_hilfe_seiten)
        e_hilfe_pfade.append(e_grund_hilfe_pfad + seite);
}

void hilfe_pfade() { hilfe_pfade_in(e_programm_pfad); }

}

namespace Grund_funktionen {

void fehler_anzeige(const QString& text) { zeige_fehlerzeile(text); }

void zeige_hilfe(qint64 index)
{
    using zentrale_variablen_festlegungen::e_hilfe_pfade;
    // QList::at needs an index in range; with 33 pages and the folder, 0 to 33 pass.
    if (index < 0 || index >= e_hilfe_pfade.size()) {
        dienste().meldung(QStringLiteral("Diese Hilfe ist noch nicht verfügbar"));
        return;
    }
    bool gezeigt = false;
    try {
        gezeigt = dienste().zeige_hilfeseite(e_hilfe_pfade.at(index));
    } catch (const std::exception& e) {
        // Whatever went wrong while showing the page, the program goes on; the user is told below.
        qCWarning(korvane_programm).noquote() << "Hilfeseite" << index << "nicht angezeigt:" << e.what();
        gezeigt = false;
    } catch (...) {
        qCWarning(korvane_programm).noquote() << "Hilfeseite" << index << "nicht angezeigt: unbekannter Fehler";
        gezeigt = false;
    }
    // A plain false and a caught exception meet here, so the user gets one message either way.
    if (!gezeigt)
        dienste().meldung(QStringLiteral("Hilfe ist nicht installiert"));
}

}
