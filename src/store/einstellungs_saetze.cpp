// The settings records at the head of "VYK_Daten.txt": their writer and the readers the start-up
// check runs for them, the window records and the deleted-items records included.

#include "store/datei_ein_und_ausgabe.h"

#include "core/gel_item.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/fenster_vorgaben.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/web_leser.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/cmdr_saetze.h"
#include "store/routen_zustand.h"
#include "store/satz_felder.h"
#include "store/speicher_intern.h"
#include "store/start_meldungen.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

// The two separators nest differently from record to record: WDW and WDD hold ";" entries of TAB
// fields, while FLG and WFM hold TAB fields that may have ";" parts. A reader must split in the
// order its writer joined.
const QString k_tab = QStringLiteral("\t");
const QString k_semikolon = QStringLiteral(";");
// Window coordinates and sizes beyond this are no screen's: such a value takes its default.
constexpr qint64 k_max_pixel = 1000000;
// More window records than the program has windows come from a damaged file.
constexpr qsizetype k_max_fenster = 64;
// Stored times are yyyymmddhhmmss.
constexpr qint64 k_max_zeitstempel = 99991231235959;
// Where the newest version of the program can be downloaded.
const QString k_download_seite = QStringLiteral("https://korvane.de/download");


// Left, top, width and height in this order, which the WDW and WDD readers take as fields 1 to 4.
// What follows the geometry differs: WDW goes on with the player's value, WDD puts `window` before
// it.
QString fenster_eintrag(const fenster_positionen& f)
{
    return zahl_text(f.left) + k_tab + zahl_text(f.top) + k_tab + zahl_text(f.width) + k_tab + zahl_text(f.height);
}

// What the player gave of a window (its place, its size) stands behind the geometry as one more
// value, which a reader of an older version passes over.
QString vom_spieler_text(const fenster_positionen& f) { return k_tab + zahl_text(f.vom_spieler); }

// Which parts of a window record the player gave: the entry's value `text` where it holds one;
// in a file that holds none (one of an older version), the parts that differ from the built-in
// geometry. The parts he did not give take the built-in geometry.
void vom_spieler_lesen(fenster_positionen& f, QStringView text, qsizetype nummer)
{
    // Windows past the last known number have no built-in geometry to compare with, so such a
    // record keeps the values read and its `vom_spieler` as it was.
    if (nummer > fenster_nummer::letzte)
        return;
    const fenster_positionen eingebaut = zvf::eingebauter_satz(int(nummer));
    // The default -1 lies outside the valid range, so an unusable value can be told from 0, which
    // says that the player gave neither place nor size.
    const qint64 wert = zahl_im_bereich(text, 0, k_platz_vom_spieler | k_groesse_vom_spieler, -1);
    // This must come before the built-in geometry is put in: without a usable value the parts are
    // found by comparing the geometry just read with the built-in one, and the next step
    // overwrites the parts not given.
    f.vom_spieler = text.trimmed().isEmpty() || wert < 0 ? zvf::vom_spieler_nach_werten(f, eingebaut) : wert;
    zvf::eingebautes_einsetzen(f, eingebaut);
}

// The record at `index` of a window list, made (and the list lengthened) when missing.
fenster_positionen& fenster_an(QList<std::shared_ptr<fenster_positionen>>& liste, qsizetype index)
{
    // Gaps are filled with fresh records, so an index stays the window's number. The reference
    // returned is to the shared record and not to the list's slot, so it outlives a later
    // lengthening of the list.
    while (liste.size() <= index)
        liste.append(std::make_shared<fenster_positionen>());
    if (!liste[index])
        liste[index] = std::make_shared<fenster_positionen>();
    return *liste[index];
}

fenster_positionen fenster_oder_leer(const QList<std::shared_ptr<fenster_positionen>>& liste, qsizetype index)
{
    // An index past the end and an empty slot both give a default-made record. The result is a
    // copy, so changing it leaves the list alone; `index` must not be negative.
    if (index < liste.size() && liste.at(index))
        return *liste.at(index);
    return fenster_positionen{};
}

// A window's left edge pulled back into the displays' horizontal span; tested once.
void links_in_bildschirme(fenster_positionen& f)
{
    // The width must already be set, as the right-hand case subtracts it so that the window's
    // right edge lands on the limit: with a limit of 1920, a left edge of 2500 and a width of 970
    // become a left edge of 950.
    const qint64 gelesen = f.left;
    if (f.left < zvf::w_min_left)
        f.left = zvf::w_min_left;
    else if (f.left > zvf::w_max_left)
        f.left = zvf::w_max_left - f.width;
    // Cleared first, so that a note from an earlier reading does not stay on a window that now
    // needs no pulling. When the edge did move, both the value read and the new one are kept.
    f.links_eingezogen.reset();
    if (f.left != gelesen)
        f.links_eingezogen = fenster_positionen::eingezogener_rand{gelesen, f.left};
}

// A window coordinate or size in [minimum, k_max_pixel]; otherwise `vorgabe`.
qint64 pixel(QStringView text, qint64 minimum, qint64 vorgabe)
{
    return zahl_im_bereich(text, minimum, k_max_pixel, vorgabe);
}

// The lower bound is applied before the fraction is cut off, so "-3" with a minimum of 0 gives 0.
// Unlike `pixel`, this raises a value that is too small instead of replacing it by a default.
qint64 mindestens(QStringView text, double minimum)
{
    return abschneiden(std::max(zahl_wert(text), minimum));
}

// Entry 0 stands alone, 1 to 3 follow a ";", and from 4 on each follows a TAB and "#". The reader
// turns "#" into ";", so that TAB only leaves an empty sixth field behind the entry before it, and
// field 5 is still the player's value.
QString wdw_zeile()
{
    const auto& liste = Grund_funktionen::cl_fenster_daten;
    // The entries come from a separate list made for the file, not from the live records.
    // `value(i)` gives a default-made record where that list is shorter, so the loop may run to
    // the live list's length.
    const QList<fenster_positionen> saetze = zvf::fenster_saetze_fuer_datei(liste);
    const auto eintrag = [&saetze](qsizetype i) { return fenster_eintrag(saetze.value(i)) + vom_spieler_text(saetze.value(i)); };
    // Entry 0 is written even for an empty list. With no further entry the value holds neither ";"
    // nor "#", and that is how `lese_fenster_daten` recognises the form with the main window
    // alone.
    QString zeile = QStringLiteral("WDW:") + eintrag(0);
    for (qsizetype i = 1; i < liste.size(); ++i)
        zeile += (i <= 3 ? k_semikolon : k_tab + QStringLiteral("#")) + eintrag(i);
    return zeile;
}

QString wdd_zeile()
{
    const QList<fenster_positionen> saetze = zvf::fenster_saetze_fuer_datei(Grund_funktionen::cl_default_fenster_daten);
    QString zeile = QStringLiteral("WDD:");
    // At least one entry is written, even from an empty list, because `lese_default_fenster_daten`
    // reports an empty value as an error.
    for (qsizetype i = 0; i < std::max<qsizetype>(saetze.size(), 1); ++i) {
        const fenster_positionen f = saetze.value(i);
        if (i > 0)
            zeile += k_semikolon;
        // `window` comes between the geometry and the player's value, so the latter is field 6
        // here, while it is field 5 in a WDW entry.
        zeile += fenster_eintrag(f) + k_tab + zahl_text(f.window) + vom_spieler_text(f);
    }
    return zeile;
}

// A settings record's line: the registered writer's value, or `eigener_wert` when nobody
// registered the tag.
QString einstellungs_zeile(const QString& tag, const QString& eigener_wert)
{
    // A registered writer takes precedence over `eigener_wert`. The line is made even when the
    // value is empty, for example a bare "TKS:"; callers that don't want such a line have to test
    // the value themselves.
    const auto eintrag = registrierung().einstellungen.constFind(tag);
    const QString wert = eintrag != registrierung().einstellungen.constEnd() ? eintrag->schreiben() : eigener_wert;
    return tag + QLatin1Char(':') + wert;
}

// The registered reader of a settings record; false when nobody registered the tag.
bool eingetragen_lesen(const QString& tag, const QString& wert)
{
    // True says only that a reader was called, not that it could use the value. Callers take false
    // as the sign to fall back on their own handling.
    const auto eintrag = registrierung().einstellungen.constFind(tag);
    if (eintrag == registrierung().einstellungen.constEnd())
        return false;
    eintrag->lesen(wert);
    return true;
}

// The thirteen TAB fields have no keys; `lese_flg` finds them by position, so a new value can only
// go at the end. Field 12 is two flag digits without a separator ("01"), and field 13 is two
// numbers with ";" between them.
QString flg_zeile()
{
    QStringList f;
    f << zahl_text(zvf::flag_periodische_tick_auswertung) << zahl_text(zvf::flag_fraktion_abkuerzen)
      << flag_text(zvf::flag_fehler_bty_nur_mio) << flag_text(zvf::flag_alle_systeme_speichern)
      << flag_text(Routenbearbeitung::flag_zeige_fc_sprungfenster)
      << flag_text(Routenbearbeitung::flag_tmp_routen_darstellen)
      << flag_text(zvf::flag_einst_fc_ansage_sprung_eingeleitet) << flag_text(zvf::flag_ansage_unentdecktes_system)
      << flag_text(zvf::flag_einst_fc_ansage_sprungbereit) << flag_text(zvf::flag_einst_zeige_wp_peilung_statt_kurs)
      << zahl_text(zvf::w_tick_abstand)
      << flag_text(zvf::flag_einst_alte_prospektordaten_an_stelle_1) + flag_text(zvf::flag_einst_zeige_Prospektor_fenster)
      << zahl_text(zvf::w_flag_ton_auswahl) + k_semikolon + zahl_text(zvf::w_index_tonauswahl);
    return QStringLiteral("FLG:") + f.join(k_tab);
}

// Ten fields by position, in the order `lese_maw` expects. The stored settings are written, not
// the live display flags beside them, so a display that is off only for the current session is not
// saved as switched off.
QString maw_zeile()
{
    QStringList f;
    f << zahl_text(zvf::m_planet_min_wert_zur_anz) << zahl_text(zvf::m_bio_anz_min_wert_zur_anz)
      << flag_text(zvf::flag_einst_zeige_hval) << flag_text(zvf::flag_einst_zeige_hval_perm)
      << flag_text(Routenbearbeitung::flag_einst_bio_scans_als_route_speichern)
      << zahl_text(Routenbearbeitung::w_max_bio_scans_als_route) << flag_text(zvf::flag_einst_zeige_bio_dat_im_system)
      << flag_text(zvf::flag_einst_zeige_bio_dat_auf_planet) << flag_text(zvf::flag_einst_bio_daten_ermitteln_erlaubt)
      << flag_text(zvf::flag_einst_sys_daten_in_farbe);
    return QStringLiteral("MAW:") + f.join(k_tab);
}

// Each value carries its key, so `lese_roi` finds it wherever it stands, and a key missing from
// the file leaves the current value in place.
QString roi_zeile()
{
    QStringList f;
    f << QStringLiteral("0:") + zahl_text(Routenbearbeitung::w_min_sprung_anz_tmp_rte)
      << QStringLiteral("1:") + flag_text(Routenbearbeitung::flag_einst_zeige_kompassfenster)
      << QStringLiteral("2:") + flag_text(Routenbearbeitung::flag_next_wp_waehlen)
      << QStringLiteral("3:") + zahl_text(zvf::w_min_abst_srv_nxt_wp)
      << QStringLiteral("4:") + zahl_text(zvf::w_min_abst_rs_nxt_wp);
    return QStringLiteral("ROI:") + f.join(k_tab);
}

// 100 times the multiplier, "." as decimal point, no needless zeros (50, 33.3).
// Never "inf" or "nan", which no reader takes back: they are written as 0.
QString mmp_zahl(double multiplikator)
{
    return dezimal_text(multiplikator * 100.0, 6, false);
}

// ---- readers of the start-up check ----

void lese_vrs(const QString& wert)
{
    // The version is stored before anything else because `lese_flg` and `lese_maw` choose their
    // conversions by it. VRS must therefore be read before those two records.
    const qint64 v = ganzzahl(wert);
    zvf::w_daten_version = v;
    // Only the heading is added here, ahead of what later readers may append. By itself it does
    // not count as a message in `start_msg_zu_zeigen`.
    if (v <= 141)
        zvf::e_start_msg.append(QString::fromUtf16(k_start_msg_kopf));
    const QString beenden = Textdaten::wtxt_oder(Textdaten::k_wtxt_Programm_beenden, QStringLiteral("Programm beenden"));
    // Three cases: from 200 on the program can only be ended, 158 to 199 asks the player, and
    // anything up to 157, the version `export_inf_daten` writes, passes without a dialog. A file
    // with 160 thus gets the question.
    if (v >= 200) {
        dienste().warn_dialog(
            QStringLiteral("Achtung!! Die Datenversion der eingelesenen Daten ist mit dieser Programmversion "
                           "inkompatibel. Lade die neueste Version von der Seite ") +
                k_download_seite + QStringLiteral(" herunter"),
            QStringLiteral("Die Datenstruktur hat sich so verändert, dass das alte Programm diese nicht mehr "
                           "Interpretiieren kann"),
            {beenden});
        // Both flags are set before the program is told to end, so that saving is already locked
        // when the shutdown begins and the newer file is not replaced.
        zvf::flag_alle_daten_speichern = false;
        flag_speichern_gesperrt = true;
        dienste().anwendung_beenden(0);
    } else if (v >= 158) {
        const QString trotzdem = Textdaten::wtxt_oder(Textdaten::k_wtxt_Trotzdem_Starten, QStringLiteral("Trotzdem Starten"));
        const int knopf = dienste().warn_dialog(
            QStringLiteral("Achtung!! Die Datenversion der eingelesenen Daten ist neuer. Es könnten Daten verloren "
                           "gehen oder Programmfehler auftreten"),
            QStringLiteral("Startest Du das Programm trotzdem, gehen beim Beenden die neueren Daten verloren"),
            {beenden, trotzdem});
        // Only 1, the place of `trotzdem` in the button list, goes on. Any other result locks
        // saving and ends the program just as the first button does.
        if (knopf != 1) {
            zvf::flag_alle_daten_speichern = false;
            flag_speichern_gesperrt = true;
            dienste().anwendung_beenden(0);
        }
    }
}

// Without the journal module: an existing folder is taken as it stands.
bool ordner_vorhanden(const QString& pfad)
{
    // The empty path needs its own test: Qt takes an empty QDir path as the current directory,
    // which would pass as existing.
    const QDir ordner(pfad);
    if (pfad.isEmpty() || !ordner.exists())
        return false;
    // Besides answering, this check stores the folder, with exactly one "/" added when the path
    // has none at its end. A path that fails leaves the stored folder unchanged.
    e_gamefolder_pfad = pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
    return true;
}

void lese_sop(const QString& wert)
{
    // The fallback passes no way to choose a folder, so a missing folder leads
    // `spielstandsordner_lesen` straight to ending the program.
    if (!eingetragen_lesen(QStringLiteral("SOP"), wert))
        spielstandsordner_lesen(wert, &ordner_vorhanden, {});
}

// 0 is the platform's own size, the default; a size beyond 200 points is no one's choice.
void lese_fnt(const QString& wert) { zvf::k_font_size = zahl_im_bereich(wert, 0, 200, zvf::k_font_size); }

// The record has two parts, such as "10;0": a closing time of 10 and the display off. A 1 in the
// second part leaves the flag as it stands, since this reader only ever switches it off.
void lese_wrw(const QString& wert)
{
    zvf::w_wdw_fehlende_waren_schliesszeit = ganzzahl(feld(wert, k_semikolon, 1));
    if (zahl_wert(feld(wert, k_semikolon, 2)) == 0.0)
        zvf::flag_einst_zeige_fehlende_waren = false;
}

// The first TAB field holds two ";" parts of its own. "10;1", "2" and "1" as the three fields give
// a closing time of 10, the start display on, tab 2 and the mission window on. The two flags are
// only ever switched on here.
void lese_wfm(const QString& wert)
{
    const QString f1 = feld(wert, k_tab, 1);
    zvf::w_wdw_fael_missionen_schliesszeit = ganzzahl(feld(f1, k_semikolon, 1));
    if (zahl_wert(feld(f1, k_semikolon, 2)) == 1.0)
        zvf::flag_einst_zeige_start_anz_fael_mis = true;
    zvf::w_einst_tab_bei_programmstart = ganzzahl(feld(wert, k_tab, 2));
    if (zahl_wert(feld(wert, k_tab, 3)) > 0.0)
        zvf::flag_zeige_missions_fenster = true;
}

void lese_flg(const QString& wert)
{
    const auto f = [&](int n) { return feld(wert, k_tab, n); };
    const auto nicht_null = [](const QString& t) { return zahl_wert(t) != 0.0; };
    const qint64 version = zvf::w_daten_version;

    zvf::flag_periodische_tick_auswertung = ganzzahl(f(1));
    zvf::flag_fraktion_abkuerzen = ganzzahl(f(2));
    // An empty field leaves the current setting alone. Up to version 141 the stored value is not
    // taken over: the flag goes to false, and the player is told only if the file had it at 1.
    if (!f(3).isEmpty()) {
        if (version <= 141) {
            zvf::flag_fehler_bty_nur_mio = false;
            if (zahl_wert(f(3)) == 1.0)
                zvf::e_start_msg.append(
                    QStringLiteral("Fehler Kopfgelder auf 1 Mio abrunden ist behoben. Das Flag wurde auf false gesetzt"));
        } else {
            zvf::flag_fehler_bty_nur_mio = nicht_null(f(3));
        }
    }
    // The setting is on whatever the file says; field 4 only decides whether the player is told,
    // which happens when the file had it switched off.
    zvf::flag_alle_systeme_speichern = true;
    if (zahl_wert(f(4)) == 0.0)
        zvf::e_start_msg.append(QStringLiteral("Ab sofort werden immer alle besuchten Systeme gespeichert"));
    if (!f(5).isEmpty()) {
        // The stored setting and the live flag both start from the file's value, so the jump
        // window opens in the state it was saved in.
        Routenbearbeitung::flag_einst_zeige_fc_sprungfenster = nicht_null(f(5));
        Routenbearbeitung::flag_zeige_fc_sprungfenster = Routenbearbeitung::flag_einst_zeige_fc_sprungfenster;
    }
    if (!f(6).isEmpty())
        Routenbearbeitung::flag_tmp_routen_darstellen = nicht_null(f(6));
    if (!f(7).isEmpty()) {
        zvf::flag_einst_fc_ansage_sprung_eingeleitet = nicht_null(f(7));
        // Before version 144 one value governs both announcements, so field 7 sets the second one
        // too and field 9 is passed over. From 144 on field 9 decides for itself: version 143 with
        // "1" in field 7 switches both on.
        if (version < 144)
            zvf::flag_einst_fc_ansage_sprungbereit = zvf::flag_einst_fc_ansage_sprung_eingeleitet;
    }
    if (zahl_wert(f(8)) == 1.0)
        zvf::flag_ansage_unentdecktes_system = true;
    if (!f(9).isEmpty() && version >= 144)
        zvf::flag_einst_fc_ansage_sprungbereit = nicht_null(f(9));
    if (zahl_wert(f(10)) == 1.0)
        zvf::flag_einst_zeige_wp_peilung_statt_kurs = true;
    // Only the sign counts: 5 becomes 32, while 0 and -7 become -32. The value therefore leaves
    // this reader as one of these two, whatever size the file gave.
    zvf::w_tick_abstand = zahl_wert(f(11)) > 0.0 ? 32 : -32;
    const QString f12 = f(12);
    // The two digits are read from opposite ends: "10" turns the prospector window off and puts
    // old data in first place, while "01" changes neither flag. A shorter text is ignored.
    if (f12.size() >= 2) {
        if (f12.endsWith(QLatin1Char('0')))
            zvf::flag_einst_zeige_Prospektor_fenster = false;
        if (f12.startsWith(QLatin1Char('1')))
            zvf::flag_einst_alte_prospektordaten_an_stelle_1 = true;
    }
    const QString f13 = f(13);
    // Shorter than two characters cannot be a pair such as "1;3", so an absent field does not
    // replace the sound choice.
    if (f13.size() >= 2) {
        zvf::w_flag_ton_auswahl = ganzzahl(feld(f13, k_semikolon, 1));
        zvf::w_index_tonauswahl = ganzzahl(feld(f13, k_semikolon, 2));
    }
}

void lese_mbc(const QString& wert)
{
    zvf::w_max_wert_bcz_low = ganzzahl(feld(wert, k_tab, 1));
    // The middle limit is raised to the lower one, which must be set first: 500 and 300 in the
    // file give 500 for both. The top limit is taken as read.
    zvf::w_min_wert_bcz_mid = std::max(ganzzahl(feld(wert, k_tab, 2)), zvf::w_max_wert_bcz_low);
    zvf::w_min_wert_bcz_high = ganzzahl(feld(wert, k_tab, 3));
}

void lese_mrc(const QString& wert)
{
    zvf::w_min_anz_rcz_low = ganzzahl(feld(wert, k_tab, 1));
    zvf::w_min_anz_rcz_mid = ganzzahl(feld(wert, k_tab, 2));
    zvf::w_min_anz_rcz_high = ganzzahl(feld(wert, k_tab, 3));
}

void lese_maw(const QString& wert)
{
    const auto f = [&](int n) { return feld(wert, k_tab, n); };
    // Fields 5 to 10 only ever switch a flag off, and only when they hold something.
    const auto schaltet_aus = [](const QString& t) { return !t.isEmpty() && zahl_wert(t) == 0.0; };

    zvf::m_planet_min_wert_zur_anz = ganzzahl(f(1));
    zvf::m_bio_anz_min_wert_zur_anz = ganzzahl(f(2));
    // A file up to version 141 with exactly 3 is moved to 1 and the player is told. Any other
    // number, or a 3 from a later version, is kept.
    if (zvf::w_daten_version <= 141 && zvf::m_bio_anz_min_wert_zur_anz == 3) {
        zvf::e_start_msg.append(QStringLiteral("Min. Anzahl von Bios zur Anzeige wurde auf 1 gesetzt"));
        zvf::m_bio_anz_min_wert_zur_anz = 1;
    }
    if (zahl_wert(f(3)) == 0.0)
        zvf::flag_einst_zeige_hval = false;
    // The live flag follows the setting only after field 3 has had its effect; copied earlier, it
    // would show the state before this record.
    zvf::flag_zusatzfenster_expl_dat_zeigen = zvf::flag_einst_zeige_hval;
    if (zahl_wert(f(4)) == 1.0)
        zvf::flag_einst_zeige_hval_perm = true;
    if (schaltet_aus(f(5)))
        Routenbearbeitung::flag_einst_bio_scans_als_route_speichern = false;
    if (!f(6).isEmpty())
        Routenbearbeitung::w_max_bio_scans_als_route = ganzzahl(f(6));
    if (schaltet_aus(f(7)))
        zvf::flag_einst_zeige_bio_dat_im_system = false;
    zvf::flag_zeige_bio_dat_im_system = zvf::flag_einst_zeige_bio_dat_im_system;
    if (schaltet_aus(f(8)))
        zvf::flag_einst_zeige_bio_dat_auf_planet = false;
    zvf::flag_zeige_bio_dat_auf_planet = zvf::flag_einst_zeige_bio_dat_auf_planet;
    // This has to come after fields 7 and 8, because it overrides the live flags they have just
    // set. With field 9 at 0 the setting itself goes off too; where there is merely no bio data to
    // work with, only the live flags are cleared, and the next save still writes the player's
    // choice.
    if (schaltet_aus(f(9))) {
        zvf::flag_einst_bio_daten_ermitteln_erlaubt = false;
        zvf::flag_bio_daten_ermitteln_erlaubt = false;
        zvf::flag_zeige_bio_dat_auf_planet = false;
        zvf::flag_zeige_bio_dat_im_system = false;
    } else if (zvf::flag_keine_bio_daten_zum_ermitteln) {
        zvf::flag_bio_daten_ermitteln_erlaubt = false;
        zvf::flag_zeige_bio_dat_auf_planet = false;
        zvf::flag_zeige_bio_dat_im_system = false;
    }
    if (schaltet_aus(f(10))) {
        zvf::flag_einst_sys_daten_in_farbe = false;
        zvf::flag_sys_daten_in_farbe = false;
    }
}

void lese_roi(const QString& wert)
{
    // Distances far beyond any planet's; the route limits are multiples of them.
    constexpr qint64 k_max_abstand = 1000000000000;
    // Each part is a key and its value, such as "3:50". A part with an unknown key is passed over.
    for (const QString& teil : wert.split(k_tab)) {
        const QString schluessel = feld(teil, QStringLiteral(":"), 1);
        const QString w = feld(teil, QStringLiteral(":"), 2);
        if (schluessel == QStringLiteral("0")) {
            Routenbearbeitung::w_min_sprung_anz_tmp_rte =
                zahl_im_bereich(w, 0, k_max_pixel, Routenbearbeitung::w_min_sprung_anz_tmp_rte);
        } else if (schluessel == QStringLiteral("1")) {
            // Only the exact text "0" switches the compass window off. The live flag is copied
            // from the setting in either case.
            if (w == QStringLiteral("0"))
                Routenbearbeitung::flag_einst_zeige_kompassfenster = false;
            Routenbearbeitung::flag_zeige_kurs_window = Routenbearbeitung::flag_einst_zeige_kompassfenster;
        } else if (schluessel == QStringLiteral("2")) {
            if (w == QStringLiteral("0"))
                Routenbearbeitung::flag_next_wp_waehlen = false;
        } else if (schluessel == QStringLiteral("3")) {
            zvf::w_min_abst_srv_nxt_wp = zahl_im_bereich(w, 0, k_max_abstand, zvf::w_min_abst_srv_nxt_wp);
        } else if (schluessel == QStringLiteral("4")) {
            zvf::w_min_abst_rs_nxt_wp = zahl_im_bereich(w, 0, k_max_abstand, zvf::w_min_abst_rs_nxt_wp);
            // The limits are twice and three times the distance, with floors that hold up to 2500:
            // a distance of 2000 gives 5000 and 7500, one of 3000 gives 6000 and 9000. The inner
            // limit thus stays below the outer, and the bound on the distance keeps the products
            // well within 64 bits.
            Routenbearbeitung::w_planet_route_inner_grenze = std::max<qint64>(5000, 2 * zvf::w_min_abst_rs_nxt_wp);
            Routenbearbeitung::w_planet_route_aus_grenze = std::max<qint64>(7500, 3 * zvf::w_min_abst_rs_nxt_wp);
        }
    }
}

// The settings records of the start-up check, in the order the file has them.
struct einstellungs_leser {
    // Must be in capitals, because `einstellungs_satz_lesen` raises the incoming tag to capitals
    // and then compares exactly.
    QLatin1String tag;
    void (*lesen)(const QString& wert);
};
// Records are found by tag, so the order here does not set the order of reading; that lies with
// the caller. The lambdas must stay without captures, or they would not convert to the plain
// function pointer.
constexpr einstellungs_leser k_start_einstellungen[] = {
    {QLatin1String("VRS"), &lese_vrs},
    {QLatin1String("WDW"), &lese_fenster_daten},
    {QLatin1String("WDD"), &lese_default_fenster_daten},
    {QLatin1String("SOP"), &lese_sop},
    {QLatin1String("DOP"), [](const QString& wert) { zvf::e_download_folder = wert; }},
    {QLatin1String("TKS"), &inf_ticks_auwerten},
    {QLatin1String("FNT"), &lese_fnt},
    {QLatin1String("WRW"), &lese_wrw},
    {QLatin1String("WFM"), &lese_wfm},
    {QLatin1String("FLG"), &lese_flg},
    {QLatin1String("MBC"), &lese_mbc},
    {QLatin1String("MRC"), &lese_mrc},
    {QLatin1String("MAW"), &lese_maw},
    {QLatin1String("GLI"), &import_geloeschte_items},
    {QLatin1String("ROI"), &lese_roi},
    // The address of the bio statistics service; only an http or https address is taken.
    {QLatin1String("CNB"),
     [](const QString& wert) {
         if (web_leser::web_url(wert.trimmed()).isValid())
             e_html_pfad_cannon_bios = wert.trimmed();
     }},
};

}

// ---- the start messages ----

bool start_msg_zu_zeigen()
{
    // The heading alone is nothing to show: a version 141 file that needed no conversion leaves
    // just that line in the list, and the answer is false.
    const QString kopf = QString::fromUtf16(k_start_msg_kopf);
    return std::any_of(zvf::e_start_msg.cbegin(), zvf::e_start_msg.cend(), [&kopf](const QString& z) { return z != kopf; });
}

// ---- the journal folder ----

void spielstandsordner_lesen(const QString& wert, const std::function<bool(const QString&)>& pruefen,
                             const std::function<bool()>& auswaehlen)
{
    // The stored folder is tried first and the chooser is asked only if it fails. `auswaehlen` may
    // be empty and is tested for that, since calling an empty std::function throws. If both fail,
    // the program is told to end.
    zvf::flag_spielstands_ordner_vorhanden = pruefen(wert);
    if (!zvf::flag_spielstands_ordner_vorhanden && auswaehlen)
        zvf::flag_spielstands_ordner_vorhanden = auswaehlen();
    if (!zvf::flag_spielstands_ordner_vorhanden)
        dienste().anwendung_beenden(0);
}

// ---- window records ----

void lese_fenster_daten(const QString& wert)
{
    auto& liste = Grund_funktionen::cl_fenster_daten;
    // Without ";" or "#" the value describes the main window alone, and the method returns after
    // that one record. Otherwise it is a list whose position gives the window number.
    if (!wert.contains(QLatin1Char(';')) && !wert.contains(QLatin1Char('#'))) {
        fenster_positionen& f = fenster_an(liste, 0);
        f.left = pixel(feld(wert, k_tab, 1), -k_max_pixel, 0);
        f.top = pixel(feld(wert, k_tab, 2), -k_max_pixel, 20);
        f.width = pixel(feld(wert, k_tab, 3), 0, 970);
        f.height = pixel(feld(wert, k_tab, 4), 0, 590);
        // The player's parts are settled before the minimums are applied, so the comparison with
        // the built-in geometry sees the values as read, and the minimums also cover any built-in
        // part put in.
        vom_spieler_lesen(f, feld(wert, k_tab, 5), 0);
        f.top = std::max<qint64>(f.top, 20);
        f.width = std::max<qint64>(f.width, 970);
        f.height = std::max<qint64>(f.height, 590);
        links_in_bildschirme(f);
        return;
    }
    QString neu = wert;
    neu.replace(QLatin1Char('#'), QLatin1Char(';'));
    QStringList eintraege = neu.split(k_semikolon);
    // The surplus entries are cut off and the flag is raised, so that `einstellungs_satz_lesen`
    // can report the record once it has been read.
    if (eintraege.size() > k_max_fenster) {
        eintraege.resize(k_max_fenster);
        flag_wert_ausser_bereich = true;
    }
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const QString& e = eintraege.at(i);
        // The defaults are those in the list at this moment. `export_inf_daten` writes WDW before
        // WDD, so a file read from top to bottom does not yet use its own WDD entries here.
        const fenster_positionen vorgabe = fenster_oder_leer(Grund_funktionen::cl_default_fenster_daten, i);
        fenster_positionen& f = fenster_an(liste, i);
        f.left = pixel(feld(e, k_tab, 1), -k_max_pixel, vorgabe.left);
        f.top = pixel(feld(e, k_tab, 2), -k_max_pixel, vorgabe.top);
        f.width = pixel(feld(e, k_tab, 3), 0, vorgabe.width);
        f.height = pixel(feld(e, k_tab, 4), 0, vorgabe.height);
        const QString gegeben = feld(e, k_tab, 5);
        // `vom_spieler` must be known before the floor for the top edge is decided below, because
        // a place given by the player is exempt from it.
        vom_spieler_lesen(f, gegeben, i);
        // The floor keeps a title bar on the screen that the record cannot know. A place the file
        // says the player gave was one where the window system showed his title bar, and a window
        // that opens is kept with its real frame on the screen: raised, it came back lower at every
        // start. A file without that value (an older version's) keeps the floor.
        if (gegeben.trimmed().isEmpty() || !(f.vom_spieler & k_platz_vom_spieler))
            f.top = std::max<qint64>(f.top, 40);
        links_in_bildschirme(f);
    }
    // The minimum size concerns the main window only. Together with the fixed height of 60 for
    // window 5, whatever the file gave it, these calls make the list at least six records long.
    fenster_positionen& haupt = fenster_an(liste, 0);
    haupt.width = std::max<qint64>(haupt.width, 970);
    haupt.height = std::max<qint64>(haupt.height, 590);
    fenster_an(liste, 5).height = 60;
}

void lese_default_fenster_daten(const QString& wert)
{
    if (wert.isEmpty()) {
        Grund_funktionen::fehler_anzeige(QStringLiteral("Default Fensterdaten konnten nicht gelesen werden"));
        return;
    }
    auto& liste = Grund_funktionen::cl_default_fenster_daten;
    const QStringList eintraege = wert.split(k_semikolon);
    // At most sixteen entries, 0 to 15, are taken; what follows is ignored.
    for (qsizetype i = 0; i < eintraege.size() && i <= 15; ++i) {
        const QString& e = eintraege.at(i);
        // From entry 9 on, a text of nine characters or fewer ends the reading, for example five
        // single digits with their four TABs. Records from there on keep what they had.
        if (i >= 9 && e.size() <= 9)
            break;
        fenster_positionen& f = fenster_an(liste, i);
        // An unusable field falls back on the record's own present value, so one damaged number
        // does not disturb the rest of the geometry.
        f.left = pixel(feld(e, k_tab, 1), -k_max_pixel, f.left);
        f.top = pixel(feld(e, k_tab, 2), -k_max_pixel, f.top);
        f.width = pixel(feld(e, k_tab, 3), 0, f.width);
        f.height = pixel(feld(e, k_tab, 4), 0, f.height);
        f.window = mindestens(feld(e, k_tab, 5), 0);
        vom_spieler_lesen(f, feld(e, k_tab, 6), i);
    }
}

void fenster_daten_vervollstaendigen()
{
    auto& aktuell = Grund_funktionen::cl_fenster_daten;
    const auto& vorgabe = Grund_funktionen::cl_default_fenster_daten;
    // Only windows that both lists know are handled, so the current list never grows here; an
    // empty slot within it does get a record.
    const qsizetype n = std::min(aktuell.size(), vorgabe.size());
    for (qsizetype i = 0; i < n; ++i) {
        // A `window` above 0 marks a default that replaces the current geometry. The player's
        // marks are copied along with it so that they fit the new values, while `window` itself
        // stays as it was in the current record.
        if (!vorgabe.at(i) || vorgabe.at(i)->window <= 0)
            continue;
        fenster_positionen& f = fenster_an(aktuell, i);
        f.top = vorgabe.at(i)->top;
        f.left = vorgabe.at(i)->left;
        f.width = vorgabe.at(i)->width;
        f.height = vorgabe.at(i)->height;
        f.vom_spieler = vorgabe.at(i)->vom_spieler;
    }
}

// ---- ticks ----

void inf_ticks_auwerten(const QString& wert)
{
    // No tick list to take them: the entries are kept so that the next save writes them again.
    if (!eingetragen_lesen(QStringLiteral("TKS"), wert))
        roher_tks_wert = wert;
}

void tick_eintraege_lesen(const QString& wert, const std::function<void(qint64, bool)>& einfuegen)
{
    for (const QString& teil : wert.split(k_tab)) {
        // A full time stamp has fourteen digits, so a piece this short cannot be one and is
        // dropped before it is converted.
        if (teil.size() <= 8)
            continue;
        // A negative entry is a tick marked deleted; beyond a time stamp's range there is none.
        const qint64 n = zahl_im_bereich(teil, -k_max_zeitstempel, k_max_zeitstempel, 0);
        // The sign is the deletion mark and is split off here: -20240105120000 is passed on as
        // 20240105120000 with true. Only times later than the seven-day limit reach `einfuegen`.
        const qint64 zeit = n < 0 ? -n : n;
        if (zeit > zvf::w_datumzeit_vor_sieben_tagen)
            einfuegen(zeit, n < 0);
    }
}

QString tick_eintraege_text(const QList<qint64>& ticks)
{
    // Only the first fifteen entries are written, so the order of the list given decides which
    // ones survive a save. Negative entries keep their sign and are read back as deleted.
    QStringList eintraege;
    for (qsizetype i = 0; i < ticks.size() && i < 15; ++i)
        eintraege.append(zahl_text(ticks.at(i)));
    return eintraege.join(k_tab);
}

// ---- deleted items ----

QString export_geloeschte_items()
{
    QStringList zeilen;
    for (const auto& item : std::as_const(zvf::cl_gel_items)) {
        if (!item || item->flag_do_not_save)
            continue;
        QString zeile = QStringLiteral("GLI:0:") + zahl_text(item->m_datum);
        // The id is left out when it is 0 or equals the date, because `import_geloeschte_items`
        // puts the date in for a missing id.
        if (item->id != 0 && item->id != item->m_datum)
            zeile += k_tab + QStringLiteral("1:") + zahl_text(item->id);
        zeile += k_tab + QStringLiteral("2:") + zahl_text(item->w_typ);
        zeile += k_tab + QStringLiteral("3:") + zahl_text(item->w_flag);
        if (item->w_typ == gel_item::k_mission && item->m_abgabe_zeit > 0)
            zeile += k_tab + QStringLiteral("7:") + zahl_text(item->m_abgabe_zeit);
        // Row, faction and type text are written for vouchers only, just as key 7 above is written
        // only for missions with a delivery time. The reader goes by key, so the gaps and the
        // order do no harm.
        if (item->w_typ == gel_item::k_gutschein) {
            zeile += k_tab + QStringLiteral("4:") + zahl_text(item->w_zeile);
            zeile += k_tab + QStringLiteral("5:") + zahl_text(item->w_fraktion_id);
            zeile += k_tab + QStringLiteral("6:") + item->e_typ;
        }
        zeilen.append(zeile);
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

namespace {

// A value that is no number reads as 0 here: the records come from any version of the program.
constexpr feld_regel<gel_item> k_gel_item_felder[] = {
    {"0", &gel_item::m_datum, feld_art::zeitstempel},
    {"1", &gel_item::id, feld_art::ganzzahl_locker},
    {"2", &gel_item::w_typ, feld_art::ganzzahl_locker},
    {"3", &gel_item::w_flag, feld_art::ganzzahl_locker},
    {"4", &gel_item::w_zeile, feld_art::ganzzahl_locker},
    {"5", &gel_item::w_fraktion_id, feld_art::ganzzahl_locker},
    {"6", &gel_item::e_typ},
    {"7", &gel_item::m_abgabe_zeit, feld_art::ganzzahl_locker},
};

}

void import_geloeschte_items(const QString& wert)
{
    auto item = std::make_shared<gel_item>();
    for (const QString& teil : wert.split(k_tab)) {
        // The cut is made at the first ":" only, so a value may contain further ones: "6:a:b"
        // gives key 6 with "a:b". A piece without ":" counts as a key with an empty value.
        const qsizetype doppelpunkt = teil.indexOf(QLatin1Char(':'));
        const QString schluessel = doppelpunkt < 0 ? teil : teil.left(doppelpunkt);
        const QString w = doppelpunkt < 0 ? QString() : teil.mid(doppelpunkt + 1);
        tabellen_feld_lesen<gel_item>(*item, k_gel_item_felder, schluessel, w, u"GLI");
    }
    // An item dated before the seven-day limit is dropped, one exactly on it is kept. The test
    // needs the whole record, since the date may stand in any piece.
    if (item->m_datum < zvf::w_datumzeit_vor_sieben_tagen)
        return;
    if (item->id == 0)
        item->id = item->m_datum;
    zvf::cl_gel_items.append(item);
}

// ---- the settings block ----

QString export_inf_daten()
{
    // Written as the next load would make it: a first start's file then holds the list that
    // every later save writes.
    fid_liste_auffuellen();
    QStringList zeilen;
    // VRS goes first because later readers depend on the version. 157 is the highest that
    // `lese_vrs` accepts without a dialog, so raising it means moving the limit of 158 there as
    // well, or the program would question its own files.
    zeilen << QStringLiteral("VRS:157") << wdw_zeile() << wdd_zeile() << einstellungs_zeile(QStringLiteral("SOP"), e_gamefolder_pfad)
           << QStringLiteral("DOP:") + zvf::e_download_folder
           << einstellungs_zeile(QStringLiteral("TKS"), roher_tks_wert) << flg_zeile()
           << QStringLiteral("MBC:") + zahl_text(zvf::w_max_wert_bcz_low) + k_tab + zahl_text(zvf::w_min_wert_bcz_mid) +
                  k_tab + zahl_text(zvf::w_min_wert_bcz_high)
           << QStringLiteral("MRC:") + zahl_text(zvf::w_min_anz_rcz_low) + k_tab + zahl_text(zvf::w_min_anz_rcz_mid) +
                  k_tab + zahl_text(zvf::w_min_anz_rcz_high)
           << maw_zeile() << QStringLiteral("CNI:") + zahl_text(Grund_funktionen::next_cmdr_id)
           << QStringLiteral("CFI:") + zvf::e_fid_cid.join(k_tab)
           << QStringLiteral("RNI:") + zahl_text(Routenbearbeitung::w_next_routen_id) << roi_zeile()
           << QStringLiteral("MMP:") + mmp_zahl(zvf::m_bgs_verkaufsmultiplikator_zu_wenig) + k_tab +
                  flag_text(zvf::flag_bgs_verkauf_faktor)
           << QStringLiteral("BVP:") + flag_text(zvf::flag_bgs_kaufpreis_anrechnen)
           << QStringLiteral("WRW:") + zahl_text(zvf::w_wdw_fehlende_waren_schliesszeit) + k_semikolon +
                  flag_text(zvf::flag_einst_zeige_fehlende_waren)
           << QStringLiteral("FNT:") + zahl_text(zvf::k_font_size)
           << QStringLiteral("WFM:") + zahl_text(zvf::w_wdw_fael_missionen_schliesszeit) + k_semikolon +
                  flag_text(zvf::flag_einst_zeige_start_anz_fael_mis) + k_tab +
                  zahl_text(zvf::w_einst_tab_bei_programmstart) + k_tab + flag_text(zvf::flag_zeige_missions_fenster);
    if (!zvf::e_gewaehlte_fraktionen.isEmpty())
        zeilen << QStringLiteral("GFN:") + zvf::e_gewaehlte_fraktionen;
    // The line is built through the registration so that a registered writer is used, then
    // `mid(4)` takes off "MPL:" again to see whether there is any value. A blank one writes no
    // record.
    const QString multiplikatoren = einstellungs_zeile(QStringLiteral("MPL"), zvf::e_verk_multipl.join(k_tab)).mid(4);
    if (!multiplikatoren.trimmed().isEmpty())
        zeilen << QStringLiteral("MPL:") + multiplikatoren;
    // Written only when the user changed it, so the default can move with a new version.
    if (e_html_pfad_cannon_bios != k_cannon_bios_basis)
        zeilen << QStringLiteral("CNB:") + e_html_pfad_cannon_bios;
    // This may already be several lines joined with line breaks. An empty result is left out, as
    // it would otherwise add a blank line at the end of the block.
    const QString geloescht = export_geloeschte_items();
    if (!geloescht.isEmpty())
        zeilen << geloescht;
    return zeilen.join(QStringLiteral("\r\n"));
}

// False means the tag is not in the table, which is also the case for records written above such
// as CNI, CFI, RNI, MMP and MPL; the caller has to deal with those.
bool einstellungs_satz_lesen(const QString& tag, const QString& wert)
{
    const QString t = tag.toUpper();
    // Cleared before each record, so that a value out of range in an earlier one is not reported
    // under this tag. The guard below then reports on either way out.
    flag_wert_ausser_bereich = false;
    // Whatever the record held, a value out of range is named once when it is read.
    const auto melden = qScopeGuard([&t] { melde_werte_ausser_bereich(t); });
    for (const einstellungs_leser& l : k_start_einstellungen) {
        if (t == l.tag) {
            l.lesen(wert);
            return true;
        }
    }
    return false;
}

}
