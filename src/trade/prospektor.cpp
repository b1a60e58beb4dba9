// Prospector limpets and the limpet controllers: the results of the last few asteroids for the
// prospector window, and the number of results held.

#include "trade/prospektor.h"
#include "trade/handel.h"
#include "trade/handel_intern.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/ereignis.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/kolonisation_zustand.h"
#include "journal/seitenfenster.h"

#include <QLocale>

namespace bzf = Basiczusatzfunktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace Handel {

// The static object is built on the first call, so whoever connects or emits first brings it into
// being and both sides get the same sender.
prospektor_meldungen& prospektor()
{
    static prospektor_meldungen meldungen; // kein Modulzustand: holds only connections, no data
    return meldungen;
}

}

namespace Event_auswertung {

namespace {

// The value after `schluessel` up to the next ",".
QString wert(QStringView text, QStringView schluessel)
{
    // For the key "Proportion:" the text "Proportion:12.5,x" gives "12.5"; a text without the key
    // gives an empty string.
    return bzf::mynthfield(bzf::mynthfield(text, schluessel, 2), u",", 1);
}

// One result from a ProspectedAsteroid line; empty when it names no material.
QString prospektor_ergebnis(const QString& zeile)
{
    // Cut at the first " ]" after "Materials:", so what follows the material list in the line is
    // not taken for a material.
    const QString materialien = bzf::mynthfield(bzf::mynthfield(zeile, u"Materials:", 2), u" ]", 1);
    QStringList zeilen;
    for (const QString& stueck : materialien.split(QStringLiteral("},"))) {
        // A piece this short is a remnant of the brackets and cannot hold a named material.
        if (stueck.size() <= 5)
            continue;
        QString name;
        // The localised name is preferred; the plain one serves where the line has no translation.
        if (bzf::finde(stueck, u"Name_Localised:") >= 0)
            name = wert(stueck, u"Name_Localised:").trimmed();
        else if (bzf::finde(stueck, u"Name:") >= 0)
            name = wert(stueck, u"Name:").trimmed();
        if (name.isEmpty())
            continue;
        // One decimal in the system's notation: 12.34 becomes "12.3" or "12,3". The cell is
        // display text from here on, no longer a number to calculate with.
        const double anteil = bzf::myval(wert(stueck, u"Proportion:").trimmed());
        zeilen.append(name + u'\t' + QLocale::system().toString(anteil, 'f', 1));
    }
    // Checked before the content line is added, so a content text alone does not make a result and
    // the caller leaves the list as it is.
    if (zeilen.isEmpty())
        return {};
    if (bzf::finde(zeile, u"Content_Localised:") >= 0) {
        QString inhalt = wert(zeile, u"Content_Localised:");
        // The first colon becomes the cell separator: "Content: High" ends up with "Content" in
        // the left column and " High" in the right one.
        const qsizetype p = inhalt.indexOf(u':');
        if (p >= 0)
            inhalt[p] = u'\t';
        zeilen.append(inhalt);
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

}

// Serves two events: LaunchDrone makes room in the list, any other name is read as a prospecting
// result. Lines that are not live are passed over, so reading old journals does not fill the list.
void event_ProspectedAsteroid(const ereignis& e)
{
    if (!e.live)
        return;
    QStringList& liste = zvf::e_prospector_ergebnisse;
    bool faellig = false;
    if (bzf::gleich(e.name, u"LaunchDrone")) {
        // A limit below 1 means none is known yet. It has to be set before the comparison below,
        // which an empty list would otherwise meet at a limit of 0.
        if (zvf::w_max_anz_akt_prospektoren < 1)
            zvf::w_max_anz_akt_prospektoren = 2;
        // One place free for the result the limpet is about to bring.
        if (liste.size() >= zvf::w_max_anz_akt_prospektoren) {
            // The list is newest first, so removing from the end drops the oldest. With 4 held at
            // a limit of 4, 3 remain; at a limit of 1 the list is emptied.
            while (liste.size() > qMax<qint64>(zvf::w_max_anz_akt_prospektoren - 1, 0))
                liste.removeLast();
            faellig = true;
        }
    } else {
        const QString ergebnis = prospektor_ergebnis(e.zeile);
        if (!ergebnis.isEmpty()) {
            liste.prepend(ergebnis);
            faellig = true;
        }
    }
    if (zvf::w_max_anz_akt_prospektoren < 1)
        zvf::w_max_anz_akt_prospektoren = 2;
    // Trims after a new result, or when the limit has shrunk since. A list that is exactly full
    // also counts as due, even if this line brought no result.
    if (liste.size() >= zvf::w_max_anz_akt_prospektoren) {
        while (liste.size() > zvf::w_max_anz_akt_prospektoren)
            liste.removeLast();
        faellig = true;
    }
    // With the window switched off by the setting the results are still kept up to date; just the
    // opening and the notice are left out.
    if (!faellig || !zvf::flag_einst_zeige_Prospektor_fenster)
        return;
    // The window is opened before the notice goes out, because a signal reaches only connections
    // that exist when it is emitted.
    if (!zvf::flag_prospector_anzeige_open)
        Seitenfenster::zeige(Seitenfenster::fenster::prospektor);
    emit Handel::prospektor().datiere_anzeigen_auf();
}

// Takes two things from a ship's loadout: the number of results to hold, from live lines only, and
// the commander's ship with its cargo capacity, also from lines read later as long as they are not
// outdated.
void event_loadout(const ereignis& e)
{
    const QString& zeile = e.zeile;
    if (e.live) {
        if (bzf::finde(zeile, u"int_dronecontrol_prospector") >= 0) {
            // The size is the text between "size" and the next underscore. Integer division turns
            // sizes 1, 3, 5 and 7 into limits of 1, 2, 3 and 4. A dedicated prospector controller
            // takes precedence over the multi-purpose ones, and without any of them the limit
            // stays.
            const QString groesse = bzf::mynthfield(bzf::mynthfield(zeile, u"int_dronecontrol_prospector_size", 2), u"_", 1);
            const qint64 n = bzf::ganzzahl_aus(bzf::myval(groesse), 0);
            zvf::w_max_anz_akt_prospektoren = n / 2 + 1;
        } else if (bzf::finde(zeile, u"int_multidronecontrol_universal") >= 0) {
            zvf::w_max_anz_akt_prospektoren = 6;
        } else if (bzf::finde(zeile, u"int_multidronecontrol_mining") >= 0) {
            zvf::w_max_anz_akt_prospektoren = 4;
        }
    }
    const auto cmdr = Handel::cmdr_bei(w_aktueller_cmdr_index);
    // A line older than the commander's last update must not replace a newer ship; one of the same
    // time is accepted.
    if (!cmdr || e.zeit < cmdr->m_lst_upd_time)
        return;
    cmdr->e_ship = zeile;
    w_aktuelle_ladungskpazitaet = bzf::journal_ganzzahl(Grund_funktionen::extrahiere_typ_aus_event("CargoCapacity", zeile), 0);
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().ladungskapazitaet_geaendert(e.zeit, w_aktueller_cmdr_index);
}

}

// ---- the window's rows ----

namespace {

// The built-in texts contain umlauts, hence the UTF-8 conversion. menue_wahl recognises an entry
// by its text, so it must pass the same index and default as menue_eintraege.
QString text_oder(qint64 index, const char* vorgabe)
{
    return Textdaten::wtxt_oder(index, QString::fromUtf8(vorgabe));
}

// The five numbers the menu offers (there is no 5).
constexpr qint64 k_anzahlen[] = {1, 2, 3, 4, 6};

}

prospektor_modell::prospektor_modell(QObject* eltern)
    : zeilen_modell(2, eltern)
{
}

QVariant prospektor_modell::data(const QModelIndex& index, int rolle) const
{
    const prospektor_zeile* z = zeile_bei(index);
    if (!z)
        return {};
    if (rolle == Qt::DisplayRole)
        return index.column() == 0 ? z->links : z->rechts;
    if (rolle == Qt::UserRole)
        return int(z->art);
    // The flags are handed over as an int, the form in which views read the alignment role; the
    // percentages line up on the right.
    if (rolle == Qt::TextAlignmentRole)
        return int((index.column() == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

QVariant prospektor_modell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    return abschnitt == 0 ? QStringLiteral("Material/Prospektor") : QStringLiteral("   %");
}

void prospektor_modell::datiere_anzeigen_auf()
{
    QList<prospektor_zeile> neu;
    const QStringList& liste = zvf::e_prospector_ergebnisse;
    const QString anzahl_text = u'/' + bzf::myint64tostring(zvf::w_max_anz_akt_prospektoren);
    const QString kopf = text_oder(Textdaten::k_wtxt_prospektor, "Prospektor");
    const auto ergebnis_zeigen = [&](const QString& ergebnis, qsizetype nummer) {
        neu.append({kopf + u' ' + QString::number(nummer) + anzahl_text, {}, prospektor_zeilen_art::ueberschrift});
        for (const QString& zeile : ergebnis.split(QStringLiteral("\r\n"))) {
            const QString links = bzf::mynthfield(zeile, u"\t", 1);
            const QString rechts = bzf::mynthfield(zeile, u"\t", 2);
            // Showing one material alone takes precedence over colouring. The match is by
            // substring, so longer names containing the text stay too, and the headings remain
            // even when none of their lines match.
            if (!e_name_element_alleinige_anzeige.isEmpty()) {
                if (links.contains(e_name_element_alleinige_anzeige, Qt::CaseInsensitive))
                    neu.append({links, rechts, prospektor_zeilen_art::normal});
                continue;
            }
            const bool farbe = !e_name_element_farbe.isEmpty() && links.contains(e_name_element_farbe, Qt::CaseInsensitive);
            neu.append({links, rechts, farbe ? prospektor_zeilen_art::markiert : prospektor_zeilen_art::normal});
        }
    };
    // Either way a result carries its age: the oldest is 1.
    if (zvf::flag_einst_alte_prospektordaten_an_stelle_1) {
        // With 3 results this visits indices 2, 1, 0 and numbers them 1, 2, 3.
        for (qsizetype i = liste.size() - 1; i >= 0; --i)
            ergebnis_zeigen(liste.at(i), liste.size() - i);
    } else {
        // With 3 results this visits indices 0, 1, 2 and numbers them 3, 2, 1.
        for (qsizetype i = 0; i < liste.size(); ++i)
            ergebnis_zeigen(liste.at(i), liste.size() - i);
    }
    // The whole model is reset, so row numbers and indexes taken before this call no longer apply.
    setze(neu);
}

QStringList prospektor_modell::menue_eintraege(qint64 zeile, qint64& gewaehlt) const
{
    gewaehlt = -1;
    const QString kopf = text_oder(Textdaten::k_wtxt_prospektor, "Prospektor");
    // A heading is recognised by the word it was built with, not by its row kind. Headings and the
    // area below the rows lead to the menu for the number of results.
    const bool material = zeile >= 0 && zeile < m_zeilen.size() && !m_zeilen.at(zeile).links.contains(kopf, Qt::CaseInsensitive);
    const QString markieren = text_oder(Textdaten::k_wtxt_dieses_element_farbig_Anzeigen, "Dieses Element farbig markieren");
    const QString nur = text_oder(Textdaten::k_wtxt_nur_dieses_element_Anzeigen, "Nur dieses Element anzeigen");
    if (material) {
        if (!e_name_element_alleinige_anzeige.isEmpty())
            return {text_oder(Textdaten::k_wtxt_alle_elemente_Anzeigen, "Alle Elemente Anzeigen"), markieren};
        if (!e_name_element_farbe.isEmpty())
            return {text_oder(Textdaten::k_wtxt_keine_farbige_anzeige_mehr, "Keine farbige Anzeige mehr"), markieren, nur};
        return {markieren, nur};
    }
    QStringList eintraege{text_oder(Textdaten::k_wtxt_waehle_max_anz_prospektoren, "Wähle Max Anzahl Prospektoren")};
    for (const qint64 n : k_anzahlen) {
        // The size before appending is the index this entry will get. The title takes index 0, so
        // a limit of 4 gives 4 and a limit of 6 gives 5; a limit not on offer leaves -1.
        if (n == zvf::w_max_anz_akt_prospektoren)
            gewaehlt = eintraege.size();
        eintraege.append(QStringLiteral("   ") + QString::number(n));
    }
    return eintraege;
}

// The row must still be the one the menu was built for, since its left cell supplies the material
// name; a rebuild in between could put another material there.
void prospektor_modell::menue_wahl(const QString& eintrag, qint64 zeile)
{
    const QString erste_zelle = zeile >= 0 && zeile < m_zeilen.size() ? m_zeilen.at(zeile).links.trimmed() : QString();
    const auto ist = [&](qint64 index, const char* vorgabe) { return bzf::gleich(eintrag, text_oder(index, vorgabe)); };
    if (ist(Textdaten::k_wtxt_alle_elemente_Anzeigen, "Alle Elemente Anzeigen")) {
        e_name_element_alleinige_anzeige.clear();
    } else if (ist(Textdaten::k_wtxt_dieses_element_farbig_Anzeigen, "Dieses Element farbig markieren")) {
        // Colouring and showing alone exclude each other: choosing one clears the other.
        e_name_element_farbe = erste_zelle;
        e_name_element_alleinige_anzeige.clear();
    } else if (ist(Textdaten::k_wtxt_keine_farbige_anzeige_mehr, "Keine farbige Anzeige mehr")) {
        e_name_element_farbe.clear();
    } else if (ist(Textdaten::k_wtxt_nur_dieses_element_Anzeigen, "Nur dieses Element anzeigen")) {
        e_name_element_alleinige_anzeige = erste_zelle;
        e_name_element_farbe.clear();
    } else {
        // The entries are indented by blanks, which are trimmed before reading the number. A text
        // that yields no positive number leaves the limit alone.
        const qint64 w = bzf::ganzzahl_aus(bzf::myval(eintrag.trimmed()), 0);
        if (w > 0) {
            if (w < zvf::w_max_anz_akt_prospektoren) {
                // Lowering the limit drops the oldest results at once; raising it brings none
                // back.
                while (zvf::e_prospector_ergebnisse.size() > w)
                    zvf::e_prospector_ergebnisse.removeLast();
            }
            zvf::w_max_anz_akt_prospektoren = w;
        }
    }
    datiere_anzeigen_auf();
}
