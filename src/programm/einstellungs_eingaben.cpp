/*
 * Carries the settings between the program's global variables and a plain set of inputs that a
 * window can edit. Opening turns the globals into texts and flags, the edits in between work on
 * those inputs or on lists handed in, and applying parses the texts back into the globals.
 * Applying also returns what the main window has to show. Several settings exist twice, as a
 * stored choice and as a working flag, and both must be written together. The rest supplies pop-up
 * rows, a test of the message reaction, and window placement.
 */
#include "programm/einstellungs_eingaben.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/erkundungs_anzeige.h"
#include "store/routen_zustand.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zvf = zentrale_variablen_festlegungen;
namespace rb = Routenbearbeitung;

namespace Einstellungen {

namespace {

// Plain digits without group separators, because `ganzzahl_aus_text` has to read the text back: a
// grouped "1.000.000" would end for it after "1.000".
QString zahl(qint64 wert) { return QString::number(wert); }

// Folds case just as `sortiere` does, but trims nothing: a name with a blank behind it counts as
// another name.
bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Ascending, letter case ignored; equal names keep their order (a strict comparison).
void sortiere(QStringList& namen)
{
    // Compares by character code, not by the rules of a language, so a name beginning with "Ä"
    // comes after one with "Z".
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

}

namespace {

// The number a text begins with, as `zahl_aus_text` takes it: its place in `text` (`anfang`,
// after the blanks) and its length; 0 when the text begins with none.
qsizetype fuehrende_zahl(QStringView text, qsizetype& anfang)
{
    // "  -12.5cr" gives `anfang` 2 and length 5, ".5" gives length 2, and "-" or "." alone gives
    // 0. The sign belongs to the number; whatever follows the number is ignored.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    anfang = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype ziffern_anfang = i;
    // `isDigit` also accepts the digits of other scripts; the bound of 128 leaves only 0 to 9.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    bool ziffern = i > ziffern_anfang;
    if (i < text.size() && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // The point belongs to the number when a digit stands on at least one side of it.
        if (j > i + 1 || ziffern) {
            ziffern = ziffern || j > i + 1;
            i = j;
        }
    }
    // `i` may have moved past a lone sign, so the length counts only if a digit was found.
    return ziffern ? i - anfang : 0;
}

}

// Never fails: a text without a number at its front gives 0. A comma ends the number, so "1,5"
// gives 1; a caller that wants decimal commas replaces them first.
double zahl_aus_text(QStringView text)
{
    qsizetype anfang = 0;
    const qsizetype laenge = fuehrende_zahl(text, anfang);
    if (laenge == 0)
        return 0.0;
    bool ok = false;
    const double wert = text.sliced(anfang, laenge).toString().toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : 0.0;
}

qint64 ganzzahl_aus_text(QStringView text)
{
    // Read digit by digit, not through a double: an amount typed near the limit keeps its last
    // digits, and one beyond the range of a whole number stays at the limit it passed.
    qsizetype anfang = 0;
    // An empty field, or one that begins with a word, gives 0.
    const qsizetype laenge = fuehrende_zahl(text, anfang);
    return laenge == 0 ? 0 : Basiczusatzfunktionen::betrag_begrenzt(text.sliced(anfang, laenge));
}

// Uses the locale's decimal mark and one decimal: 1.26 shows as "1,3" in a German locale. Applying
// turns that comma back into a point.
QString faktor_text(double faktor) { return QLocale().toString(faktor, 'f', 1); }

// A snapshot: it reads the globals and changes none, so dropping the result is all a cancel needs.
// The `frei` flags keep the defaults of the struct, except the two cleared when there is no bio
// data.
einstellungs_eingaben eingaben_beim_oeffnen()
{
    einstellungs_eingaben e;
    // An empty separator would split the text between its characters, hence the tab in its place.
    // Skipping empty parts makes an empty list give no rows instead of one blank one.
    const QStringList gewaehlt = zvf::e_gewaehlte_fraktionen.split(zvf::k_txt_tab.isEmpty() ? QStringLiteral("\t")
                                                                                              : zvf::k_txt_tab,
                                                                   Qt::SkipEmptyParts);
    // Only the chosen factions are listed at first, all ticked; `belege_fraktionen_auswahl` adds
    // the others.
    for (const QString& name : gewaehlt)
        e.fraktionen.append({name, true});
    e.zeige_fael_mis_fens = zvf::flag_einst_zeige_start_anz_fael_mis;
    e.zeit_fael_mis_zeigen = zahl(zvf::w_wdw_fael_missionen_schliesszeit);
    e.start_tab = zvf::w_einst_tab_bei_programmstart;
    e.zeige_prospector_fens = zvf::flag_einst_zeige_Prospektor_fenster;
    e.alte_prospektordaten_an_stelle_1 = zvf::flag_einst_alte_prospektordaten_an_stelle_1;
    e.ton_reaktion = zvf::w_flag_ton_auswahl;
    e.ton_tag = zvf::w_index_tonauswahl;
    e.font_tag = zvf::k_font_size;

    e.kaufpreise_mit_berechnen = zvf::flag_bgs_kaufpreis_anrechnen;
    e.markt_ueber_demand_mlpl = zvf::flag_bgs_verkauf_faktor;
    e.faktor_ueber_demand = faktor_text(zvf::m_bgs_verkaufsmultiplikator_zu_wenig);
    // The sign holds the switch and the size holds the hours: 32 means on, -32 means off.
    e.automatischer_tick = zvf::w_tick_abstand > 0;
    // The hours cannot be edited: the field always offers the usual interval.
    e.tick_stunden = QStringLiteral("32");
    e.zusatzfenster_fehlenden_waren_zeigen = zvf::flag_einst_zeige_fehlende_waren;
    e.waren_wdw_schliess_zeit = zahl(zvf::w_wdw_fehlende_waren_schliesszeit);
    // The upper bound of the low range stands for the lower bound of the middle one too; applying
    // sets both from this one input.
    e.bkz_min_wert[0] = zahl(zvf::w_max_wert_bcz_low);
    e.bkz_min_wert[1] = zahl(zvf::w_min_wert_bcz_high);
    e.rkz_min_wert[0] = zahl(zvf::w_min_anz_rcz_low);
    e.rkz_min_wert[1] = zahl(zvf::w_min_anz_rcz_mid);
    e.rkz_min_wert[2] = zahl(zvf::w_min_anz_rcz_high);

    e.min_wert_fuer_planeten_extra_anz = zahl(zvf::m_planet_min_wert_zur_anz);
    e.min_wert_fuer_biosign_extra_anz = zahl(zvf::m_bio_anz_min_wert_zur_anz);
    e.zusatzfenster_expl_dat_zeigen = zvf::flag_einst_zeige_hval;
    e.zusatzfenster_expl_dat_perm_zeigen = zvf::flag_einst_zeige_hval_perm;
    e.sprachansage_unentdeckt = zvf::flag_ansage_unentdecktes_system;
    e.entdeckungszust_in_farbe_darstellen = zvf::flag_einst_sys_daten_in_farbe;
    e.bio_daten_ermitteln_erlauben = zvf::flag_einst_bio_daten_ermitteln_erlaubt;
    e.zusatzfenster_bio_dat_im_syst_zeigen = zvf::flag_einst_zeige_bio_dat_im_system;
    e.zusatzfenster_bio_dat_auf_planet_zeigen = zvf::flag_einst_zeige_bio_dat_auf_planet;
    if (zvf::flag_keine_bio_daten_zum_ermitteln) {
        // Without reference data nothing can be predicted: the bio windows are offered off. Only
        // the inputs change here; a cancelled window leaves the stored choices as they were.
        e.zusatzfenster_bio_dat_im_syst_zeigen = false;
        e.zusatzfenster_bio_dat_auf_planet_zeigen = false;
        e.bio_fenster_frei = false;
        e.bio_daten_ermitteln_erlauben_frei = false;
    }

    e.min_wert_fuer_sprunganz = zahl(rb::w_min_sprung_anz_tmp_rte);
    // The compass box shows the working flag, which follows the main window's compass box.
    e.kursfenster_anzeigen = rb::flag_zeige_kurs_window;
    e.nxt_wp_waehlen = rb::flag_next_wp_waehlen;
    e.min_abst_fuer_srv = zahl(zvf::w_min_abst_srv_nxt_wp);
    e.min_abst_fuer_raumschiff = zahl(zvf::w_min_abst_rs_nxt_wp);
    e.bio_scans_als_route_speichern = rb::flag_einst_bio_scans_als_route_speichern;
    e.max_anz_bio_scan_routen = zahl(rb::w_max_bio_scans_als_route);
    e.fc_srungfenster_autom_zeigen = rb::flag_einst_zeige_fc_sprungfenster;
    e.fc_ansage_spung_eingeleitet = zvf::flag_einst_fc_ansage_sprung_eingeleitet;
    e.fc_ansage_spungbereit = zvf::flag_einst_fc_ansage_sprungbereit;
    e.pfad_download_ordner = zvf::e_download_folder;
    return e;
}

// Refuses no input: a number text that can't be read becomes 0, or the minimum where one is set.
// The globals change step by step, so values derived from others have to stay below the lines that
// set them.
haupt_fenster_folgen eingaben_uebernehmen(const einstellungs_eingaben& e)
{
    haupt_fenster_folgen f;
    // Set on every apply, whatever the inputs hold.
    zvf::flag_alle_systeme_speichern = true;

    QStringList gewaehlt;
    for (const fraktions_zeile& z : e.fraktionen)
        if (z.gewaehlt)
            gewaehlt.append(z.name);
    // Must use the same separator, with the same fallback, as the split on opening, or the list
    // would not come apart into the same names.
    zvf::e_gewaehlte_fraktionen = gewaehlt.join(zvf::k_txt_tab.isEmpty() ? QStringLiteral("\t") : zvf::k_txt_tab);
    zvf::flag_einstellungen_geaendert = true;
    // The BGS results follow the favourites before any other setting changes.
    Grund_funktionen::stelle_tick_ergebnisse_dar_fuer(-1, false);

    zvf::flag_bgs_kaufpreis_anrechnen = e.kaufpreise_mit_berechnen;
    zvf::flag_bgs_verkauf_faktor = e.markt_ueber_demand_mlpl;
    // The one field where a decimal comma is read as a point.
    QString faktor = e.faktor_ueber_demand;
    // Without this "1,5" would be read as 1, since the number ends at the comma.
    faktor.replace(u',', u'.');
    zvf::m_bgs_verkaufsmultiplikator_zu_wenig = zahl_aus_text(faktor);

    zvf::m_bio_anz_min_wert_zur_anz = ganzzahl_aus_text(e.min_wert_fuer_biosign_extra_anz);
    // The main window's captions in the words it opens with.
    f.bio_sign_text = erkundungs_anzeige::bio_signale_text(zvf::m_bio_anz_min_wert_zur_anz);
    // The captions are built from the parsed number, not from the typed text: "500abc" shows as
    // 500.
    zvf::m_planet_min_wert_zur_anz = ganzzahl_aus_text(e.min_wert_fuer_planeten_extra_anz);
    f.wertv_planeten_text = erkundungs_anzeige::planetenwert_text(zvf::m_planet_min_wert_zur_anz);
    f.hval_planeten_text = QStringLiteral("Planeten >= %1cr").arg(QLocale().toString(zvf::m_planet_min_wert_zur_anz));
    f.hval_bio_text = QStringLiteral("Planeten >= %1 Bios").arg(zvf::m_bio_anz_min_wert_zur_anz);

    zvf::w_max_wert_bcz_low = ganzzahl_aus_text(e.bkz_min_wert[0]);
    // The middle range begins where the low one ends, so the two can't drift apart.
    zvf::w_min_wert_bcz_mid = zvf::w_max_wert_bcz_low;
    zvf::w_min_wert_bcz_high = ganzzahl_aus_text(e.bkz_min_wert[1]);
    zvf::w_min_anz_rcz_low = ganzzahl_aus_text(e.rkz_min_wert[0]);
    zvf::w_min_anz_rcz_mid = ganzzahl_aus_text(e.rkz_min_wert[1]);
    zvf::w_min_anz_rcz_high = ganzzahl_aus_text(e.rkz_min_wert[2]);

    zvf::w_min_abst_rs_nxt_wp = ganzzahl_aus_text(e.min_abst_fuer_raumschiff);
    zvf::w_min_abst_srv_nxt_wp = ganzzahl_aus_text(e.min_abst_fuer_srv);
    rb::w_min_sprung_anz_tmp_rte = ganzzahl_aus_text(e.min_wert_fuer_sprunganz);
    // The stored choice, the working flag and the main window's box take the same value. The next
    // opening reads the working flag, so leaving it out would show the old state.
    rb::flag_einst_zeige_kompassfenster = e.kursfenster_anzeigen;
    rb::flag_zeige_kurs_window = rb::flag_einst_zeige_kompassfenster;
    f.kompass = rb::flag_einst_zeige_kompassfenster;
    rb::flag_next_wp_waehlen = e.nxt_wp_waehlen;

    zvf::flag_einst_zeige_hval = e.zusatzfenster_expl_dat_zeigen;
    zvf::flag_einst_zeige_hval_perm = e.zusatzfenster_expl_dat_perm_zeigen;
    // The main window's box is ticked if either of the two displays is wanted, while the working
    // flag below follows the first alone.
    f.hval_haken = zvf::flag_einst_zeige_hval || zvf::flag_einst_zeige_hval_perm;
    zvf::flag_zusatzfenster_expl_dat_zeigen = zvf::flag_einst_zeige_hval;

    zvf::flag_einst_fc_ansage_sprung_eingeleitet = e.fc_ansage_spung_eingeleitet;
    zvf::flag_einst_fc_ansage_sprungbereit = e.fc_ansage_spungbereit;
    zvf::flag_ansage_unentdecktes_system = e.sprachansage_unentdeckt;

    rb::flag_einst_bio_scans_als_route_speichern = e.bio_scans_als_route_speichern;
    rb::w_max_bio_scans_als_route = ganzzahl_aus_text(e.max_anz_bio_scan_routen);

    zvf::flag_einst_zeige_bio_dat_im_system = e.zusatzfenster_bio_dat_im_syst_zeigen;
    zvf::flag_einst_zeige_bio_dat_auf_planet = e.zusatzfenster_bio_dat_auf_planet_zeigen;
    zvf::flag_einst_bio_daten_ermitteln_erlaubt = e.bio_daten_ermitteln_erlauben;
    zvf::flag_bio_daten_ermitteln_erlaubt = e.bio_daten_ermitteln_erlauben;
    // The stored choices above stay as entered; only the working flags also need the permission.
    // Taking the permission away thus hides both windows without forgetting which were chosen.
    zvf::flag_zeige_bio_dat_im_system = e.bio_daten_ermitteln_erlauben && zvf::flag_einst_zeige_bio_dat_im_system;
    zvf::flag_zeige_bio_dat_auf_planet = e.bio_daten_ermitteln_erlauben && zvf::flag_einst_zeige_bio_dat_auf_planet;

    zvf::flag_einst_sys_daten_in_farbe = e.entdeckungszust_in_farbe_darstellen;
    zvf::flag_sys_daten_in_farbe = e.entdeckungszust_in_farbe_darstellen;
    zvf::e_download_folder = e.pfad_download_ordner;

    zvf::w_wdw_fehlende_waren_schliesszeit = ganzzahl_aus_text(e.waren_wdw_schliess_zeit);
    zvf::flag_einst_zeige_fehlende_waren = e.zusatzfenster_fehlenden_waren_zeigen;
    zvf::flag_einst_zeige_start_anz_fael_mis = e.zeige_fael_mis_fens;
    // At least 1, also for an empty field or "0"; a fraction is cut off, so "2.9" gives 2.
    zvf::w_wdw_fael_missionen_schliesszeit = qint64(std::max(zahl_aus_text(e.zeit_fael_mis_zeigen), 1.0));
    zvf::w_einst_tab_bei_programmstart = e.start_tab;

    // At least 24, so "12" gives 24. Since the hours are never 0, the sign set below always tells
    // whether the tick is automatic.
    const qint64 stunden = qint64(std::max(zahl_aus_text(e.tick_stunden), 24.0));
    zvf::w_tick_abstand = e.automatischer_tick ? stunden : -stunden;

    zvf::flag_einst_alte_prospektordaten_an_stelle_1 = e.alte_prospektordaten_an_stelle_1;
    zvf::flag_einst_zeige_Prospektor_fenster = e.zeige_prospector_fens;

    // The four reactions that `ton_reaktion_text` has words for; any other value leaves the
    // earlier choice in place.
    if (e.ton_reaktion >= 0 && e.ton_reaktion <= 3)
        zvf::w_flag_ton_auswahl = e.ton_reaktion;
    // Asks the stored reaction, not the input. With reaction 0 the chosen tone is left alone and
    // is there again when a reaction is switched on later.
    if (zvf::w_flag_ton_auswahl > 0)
        zvf::w_index_tonauswahl = e.ton_tag;

    rb::flag_einst_zeige_fc_sprungfenster = e.fc_srungfenster_autom_zeigen;
    rb::flag_zeige_fc_sprungfenster = rb::flag_einst_zeige_fc_sprungfenster;
    f.fc_sprungfenster = rb::flag_einst_zeige_fc_sprungfenster;
    zvf::k_font_size = e.font_tag;
    return f;
}

// The permanent display depends on the first one: unticking the first clears it as well. Ticking
// the first again only frees the second box and doesn't bring its tick back.
void expl_dat_zeigen_geaendert(einstellungs_eingaben& e)
{
    if (!e.zusatzfenster_expl_dat_zeigen)
        e.zusatzfenster_expl_dat_perm_zeigen = false;
    e.zusatzfenster_expl_dat_perm_zeigen_frei = e.zusatzfenster_expl_dat_zeigen;
}

// The ticks of the two bio windows stay as they are, since `eingaben_uebernehmen` combines them
// with the permission anyway.
void bio_erlaubt_geaendert(einstellungs_eingaben& e) { e.bio_fenster_frei = e.bio_daten_ermitteln_erlauben; }

// Rebuilds the list for a search text: first the ticked factions, whether or not they match the
// search, then the matching others. With "A" ticked and "B" not, `alle` = "a", "Beta", "BETA",
// "Gamma" and the search "b", the result is "A" ticked and "Beta" unticked, and `vorgewaehlt`
// becomes "A".
QList<fraktions_zeile> belege_fraktionen_auswahl(const QList<fraktions_zeile>& zeilen, QString& vorgewaehlt,
                                                 const QStringList& alle, const QString& such_text)
{
    const QString tab = zvf::k_txt_tab.isEmpty() ? QStringLiteral("\t") : zvf::k_txt_tab;
    QStringList gewaehlt;
    // Without rows there are no ticks to read, so the choice comes from `vorgewaehlt`. Once rows
    // exist, their ticks count and overwrite it.
    if (zeilen.isEmpty()) {
        gewaehlt = vorgewaehlt.split(tab, Qt::SkipEmptyParts);
    } else {
        for (const fraktions_zeile& z : zeilen)
            if (z.gewaehlt)
                gewaehlt.append(z.name);
        // Nothing ticked is a choice too: the working list empties with it.
        vorgewaehlt = gewaehlt.join(tab);
    }
    // Sorted only after the join, so `vorgewaehlt` keeps the order of the rows.
    sortiere(gewaehlt);

    QStringList uebrige;
    for (const QString& name : alle) {
        if (name.trimmed().isEmpty())
            continue;
        const bool ist_gewaehlt =
            std::any_of(gewaehlt.cbegin(), gewaehlt.cend(), [&](const QString& g) { return gleich(g, name); });
        // Of names that differ only in case, the first spelling in `alle` is kept.
        const bool schon_da =
            std::any_of(uebrige.cbegin(), uebrige.cend(), [&](const QString& u) { return gleich(u, name); });
        if (!ist_gewaehlt && !schon_da && name.startsWith(such_text, Qt::CaseInsensitive))
            uebrige.append(name);
    }
    sortiere(uebrige);

    QList<fraktions_zeile> aus;
    for (const QString& name : std::as_const(gewaehlt))
        aus.append({name, true});
    for (const QString& name : std::as_const(uebrige))
        aus.append({name, false});
    return aus;
}

// Only reorders: no row is added or dropped, and the ticks stay.
QList<fraktions_zeile> gewaehlte_nach_oben(const QList<fraktions_zeile>& zeilen)
{
    QList<fraktions_zeile> aus = zeilen;
    // The tick decides first, and the name only between rows with the same tick.
    std::stable_sort(aus.begin(), aus.end(), [](const fraktions_zeile& a, const fraktions_zeile& b) {
        if (a.gewaehlt != b.gewaehlt)
            return a.gewaehlt;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    // Trims the copy; the rows of the caller keep their blanks.
    for (fraktions_zeile& z : aus)
        z.name = z.name.trimmed();
    return aus;
}

// The tag is not the row: the third row has tag 11 and the fourth has 2. A stored tag therefore
// has to be looked up with `zeile_mit_tag`.
QList<popup_zeile> start_tab_zeilen()
{
    using namespace Textdaten;
    return {{wtxt(k_wtxt_BGS_Auswertung), 0},       {wtxt(k_wtxt_missionen_mit_akt_cmdr), 1},
            {wtxt(k_wtxt_missionen_mit_allen_cmdr), 11}, {wtxt(k_wtxt_Exploration), 2},
            {wtxt(k_wtxt_cmdr_daten), 3},            {wtxt(k_wtxt_routen), 4},
            {wtxt(k_wtxt_Daten), 5}};
}

// The tags begin at -1, one below the row, so -1 is a real tone here and not a mark for "none".
QList<popup_zeile> ton_zeilen()
{
    return {{QStringLiteral("Systemton"), -1}, {QStringLiteral("Schiffshorn"), 0},
            {QStringLiteral("Ping"), 1},       {QStringLiteral("Eine neue Nachricht"), 2},
            {QStringLiteral("Nebelhorn"), 3},  {QStringLiteral("Timba"), 4},
            {QStringLiteral("Fairydust"), 5}};
}

// Tag 0 is the system font, then 10 to 16 follow in rows 1 to 7: size 12 is in row 3.
QList<popup_zeile> font_zeilen()
{
    QList<popup_zeile> zeilen{{QStringLiteral("0=Systemfont"), 0}};
    for (int groesse = 10; groesse <= 16; ++groesse)
        zeilen.append({QString::number(groesse), groesse});
    return zeilen;
}

// Returns the first row with the tag. `ersatz` comes back unchecked when none has it, as for font
// size 9, so the caller must pass a row it can use.
int zeile_mit_tag(const QList<popup_zeile>& zeilen, qint64 tag, int ersatz)
{
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].tag == tag)
            return int(i);
    return ersatz;
}

// Any index outside 0 to 3 gives an empty text.
QString ton_reaktion_text(qint64 index)
{
    using namespace Textdaten;
    switch (index) {
    case 0:
        return wtxt(k_wtxt_keine_reaktion_bei_spielernachricht);
    case 1:
        return wtxt(k_wtxt_ton_dir_spieler_nachr);
    case 2:
        return wtxt(k_wtxt_ansage) + QStringLiteral(" \"") + wtxt(k_wtxt_nachricht_von_spieler_xyz) + u'"';
    case 3:
        return wtxt(k_wtxt_Spielernachricht_vorlesen);
    default:
        return {};
    }
}

// The reason is added whenever there is one, also after a successful announcement.
QString test_bericht_text(const plattform_dienste::sprach_bericht& b)
{
    const QString anfang = b.gesprochen ? QStringLiteral("Gesprochen.") : QStringLiteral("Nicht gesprochen.");
    return b.grund.isEmpty() ? anfang : anfang + u' ' + b.grund;
}

// Reaction 1 plays the tone, 2 announces, 3 announces and then reads a message aloud; any other
// value does nothing. `bericht` may be empty, which is why each use checks it.
void teste_reaktion(qint64 reaktion, qint64 ton_tag, const std::function<void(const QString&)>& bericht)
{
    if (reaktion == 1) {
        dienste().spiele_benachrichtigung(ton_tag);
    } else if (reaktion == 2 || reaktion == 3) {
        // A test that stays silent would leave the player guessing: the settings tell at once
        // that it is tried, and then whether it was spoken or why not.
        if (bericht)
            bericht(QString::fromUtf16(k_test_laeuft));
        // Holds its own copy of `bericht`, because the answer may come after this function has
        // returned and a reference would then dangle.
        const auto melde = [bericht](const plattform_dienste::sprach_bericht& b) {
            if (bericht)
                bericht(test_bericht_text(b));
        };
        // Reading aloud speaks the test message after the announcement: the announcement's
        // answer is told only where it failed, since the message follows it.
        const auto melde_fehler = [melde](const plattform_dienste::sprach_bericht& b) {
            if (!b.gesprochen)
                melde(b);
        };
        // The two lambdas have different types, so both are turned into `sprach_antwort` for the
        // choice to compile. If the announcement is not accepted, the test ends here and the
        // message of reaction 3 is not tried.
        if (!dienste().ansage(Textdaten::wtxt(Textdaten::k_wtxt_nachricht_von_spieler_xyz),
                              reaktion == 2 ? plattform_dienste::sprach_antwort(melde)
                                            : plattform_dienste::sprach_antwort(melde_fehler)))
            return;
        if (reaktion == 3)
            dienste().ansage(QStringLiteral("Dieses ist eine Testnachricht"), melde);
    }
}

// Halves as a double and cuts towards zero at the end: left 100, width 801 and a window 400 wide
// give 300.5, thus 300. A window larger than `haupt` sticks out evenly on both sides; nothing
// keeps it on the screen.
QPoint mittig_ueber(const QRect& haupt, const QSize& groesse)
{
    const double links = haupt.left() + (haupt.width() - groesse.width()) / 2.0;
    const double oben = haupt.top() + (haupt.height() - groesse.height()) / 2.0;
    return {int(std::trunc(links)), int(std::trunc(oben))};
}

// 412.7 with a cap of 600 gives 412, and 750 gives 600. There is no lower bound.
int angepasste_breite(double gemessen, int kappe) { return int(std::trunc(std::min(gemessen, double(kappe)))); }

// On the first start the page doesn't matter. Later, pages 1 to 3 have a help entry of their own
// and any other page gets the general one.
qint64 hilfe_index_gesamt(int seite, bool erster_start)
{
    if (erster_start)
        return zvf::k_w_hilfe_index_erster_start;
    switch (seite) {
    case 1:
        return zvf::k_w_hilfe_index_einstellungen_bgs;
    case 2:
        return zvf::k_w_hilfe_index_einstellungen_expl;
    case 3:
        return zvf::k_w_hilfe_index_einstellungen_routen;
    default:
        return zvf::k_w_hilfe_index_einstellungen;
    }
}

// Cancelling ends the program only on the first start, with exit code 0. True tells the caller
// that the end was asked for; false means it simply goes on.
bool abgebrochen(bool erster_start)
{
    if (!erster_start)
        return false;
    dienste().anwendung_beenden(0);
    return true;
}

}
