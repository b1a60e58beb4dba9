#include "exploration/bio_referenz.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_suche.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/erkundungs_saetze.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;
namespace bz = Basiczusatzfunktionen;

namespace Bio_referenz {

namespace {

const QString k_tab = QStringLiteral("\t");

// Species with an internal id from here on are named by a word of their code, not its structure.
constexpr qint64 k_erste_sonder_id = 900000;
constexpr qint64 k_mindest_wert_aenderung = 1000000;

// The leading number of a text with "." as decimal sign; 0 when it does not begin with one.
double zahl_am_anfang(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?"));
    const auto treffer = zahl.match(text);
    return treffer.hasMatch() ? treffer.captured(0).trimmed().toDouble() : 0.0;
}

qint64 ganz(double wert) { return bz::ganzzahl_aus(wert, 0); }

// Why a file the text reader gave up on cannot be read; empty when it is not there at all.
QString warum_unlesbar(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("An ihrer Stelle steht ein Ordner.");
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return datei.errorString();
    return QStringLiteral("Die Datei lässt sich nicht lesen.");
}

QString genus_wort(const QString& code, qint64 id)
{
    if (id >= k_erste_sonder_id) {
        for (const char* wort : {"Vents", "Sphere", "Cone", "Seed", "Ground_Struct_Ice", "Tube"}) {
            if (code.contains(QLatin1String(wort), Qt::CaseInsensitive))
                return QString::fromLatin1(wort);
        }
        return {};
    }
    return bz::mynthfield(bz::mynthfield(code, u"Ent_", 2), u"_", 1);
}

// A species code as rows are matched by: the game ends codes with ";", a row may or may not.
QString spezies_schluessel(const QString& code)
{
    return QString(code).remove(u';');
}

// The species of a row's code (letter case ignored, ";" left out on both sides, so two rows
// meet in one species whichever of them comes first, and the written file, sorted, reads back
// to the same species); -1 for a new one.
qsizetype spezies_index(const QString& code)
{
    const QString schluessel = spezies_schluessel(code);
    const auto& liste = zvf::cl_liste_aller_gef_bios;
    for (qsizetype i = liste.size() - 1; i >= 0; --i) {
        if (liste.at(i) && bz::gleich(spezies_schluessel(liste.at(i)->e_generelle_bezeichnug), schluessel))
            return i;
    }
    return -1;
}

// How the rows of a text meet what the tables hold.
enum class lese_regel {
    // A row adds a species or genus, or updates a known one by the merge's rules: names never
    // change, a value only from 1000000 on, a number 0 or an empty list leaves the stored one.
    zusammenfuehren,
    // The user's own file, read into empty tables: each row stands as it was written, names,
    // values, ranges of 0 and emptied lists included.
    gespeichert,
    // A file that comes with the program, over the user's: only species and genera not yet in
    // the tables are added; what is there stays as the user has it.
    nur_neue,
};

// The keys of the species and genera in the tables before a text is read.
struct vorher_da {
    QSet<QString> spezies;
    QSet<const ed_bio_daten*> genera;
};

// The row's fields from f3 on. A merge takes a number only when it is not 0 and a list only when
// it is not empty; the user's file takes them as they stand.
void spezies_felder(ed_bio_daten& s, const QStringList& f, bool wie_geschrieben)
{
    for (qsizetype i = 3; i < f.size() && i <= 20; ++i) {
        const QString& feld = f.at(i);
        const double v = bz::myval(feld);
        const bool zahl_nehmen = wie_geschrieben || v != 0;
        const bool text_nehmen = wie_geschrieben || !feld.isEmpty();
        switch (i) {
        case 3: if (zahl_nehmen) s.w_anzahl = ganz(v); break;
        case 4: if (wie_geschrieben || (v != 0 && s.id < 100)) s.id = ganz(v); break;
        case 5: if (zahl_nehmen) s.d_min_temp = v; break;
        case 6: if (zahl_nehmen) s.d_max_temp = v; break;
        case 7: if (zahl_nehmen) s.d_min_g = v; break;
        case 8: if (zahl_nehmen) s.d_max_g = v; break;
        case 9: if (zahl_nehmen) s.d_min_p = v; break;
        case 10: if (zahl_nehmen) s.d_max_p = v; break;
        case 11: if (text_nehmen) s.e_atmo = feld; break;
        case 12: if (text_nehmen) s.e_body_typen = feld; break;
        case 13: if (text_nehmen) s.e_vulkanismus = feld; break;
        case 14: if (text_nehmen) s.e_local_stars = feld; break;
        case 15: if (text_nehmen) s.e_primary_stars = feld; break;
        case 16: if (text_nehmen) s.e_regions = feld; break;
        case 17: if (text_nehmen) s.e_mats = Datei_ein_und_ausgabe::alte_materialcodes_umnummern(feld); break;
        case 18: s.w_flags = bz::mystringtoint64(feld); break;
        case 19: s.d_min_d = v; break;
        case 20: s.d_max_d = v; break;
        default: break;
        }
    }
}

// Returns the species the row added, or nullptr when it added none.
std::shared_ptr<ed_bio_daten> spezies_zeile(const QStringList& f, lese_regel regel, const vorher_da& vorher)
{
    if (f.size() < 3)
        return nullptr;
    if (regel == lese_regel::nur_neue && vorher.spezies.contains(spezies_schluessel(f.at(0)).toLower()))
        return nullptr;
    // The value as it was written, digit by digit: a double would round a value of 19 digits.
    const qint64 wert = bz::betrag_begrenzt(f.at(2));
    const qsizetype index = spezies_index(f.at(0));
    std::shared_ptr<ed_bio_daten> s;
    std::shared_ptr<ed_bio_daten> neu;
    if (index < 0) {
        s = neu = std::make_shared<ed_bio_daten>();
        s->e_generelle_bezeichnug = f.at(0);
        const qint64 id = f.size() > 4 ? ganz(zahl_am_anfang(f.at(4))) : 0;
        s->e_genus = QStringLiteral("$Codex_Ent_") + genus_wort(f.at(0), id) + QStringLiteral("_Genus_Name");
        s->e_lokale_bezeichnung = f.at(1);
        s->m_wert = wert;
        zvf::cl_liste_aller_gef_bios.append(s);
    } else {
        s = zvf::cl_liste_aller_gef_bios.at(index);
        if (regel == lese_regel::gespeichert) {
            // A later row of the user's own file for the same species: it was written last.
            s->e_lokale_bezeichnung = f.at(1);
            s->m_wert = wert;
        } else if (wert >= k_mindest_wert_aenderung && wert != s->m_wert) {
            s->m_wert = wert;
        }
    }
    spezies_felder(*s, f, regel == lese_regel::gespeichert);
    return neu;
}

void genus_zeile(const QStringList& g, lese_regel regel, const vorher_da& vorher)
{
    const qsizetype index = Suchen::suche_bio_entfernung(g.at(0), false);
    if (regel == lese_regel::nur_neue && index >= 0 && vorher.genera.contains(zvf::cl_bio_entf.at(index).get()))
        return;
    std::shared_ptr<ed_bio_daten> genus;
    if (index < 0) {
        genus = std::make_shared<ed_bio_daten>();
        zvf::cl_bio_entf.append(genus);
    } else {
        genus = zvf::cl_bio_entf.at(index);
    }
    const qint64 entfernung = g.size() > 1 ? ganz(zahl_am_anfang(g.at(1))) : 0;
    genus->e_generelle_bezeichnug = g.at(0);
    if (entfernung > 0 && entfernung != genus->m_wert)
        genus->m_wert = entfernung;
    if (g.size() > 2 && (genus->id < 100 || genus->id > 999))
        genus->id = ganz(bz::myval(g.at(2)));
    if (g.size() > 3)
        genus->e_lokale_bezeichnung = g.at(3);
}

// Each genus's distance goes to the species whose code contains its name, once the whole file
// is read (so a genus row ahead of its species counts as much as one after them), from the
// genera as they stand then, in their order: rows that met in one genus (one name containing
// the other) count as that genus, as the written file, one row per genus, has it. Handed on by
// the rows instead, a save would change the distances of such a file.
//
// `nur`, when given, holds the species that take a distance (all of them otherwise): of the
// user's own file those whose row gave none (0, the genus's), so a distance the user entered for
// a species stays; of a file over the user's the species it added.
void entfernungen_verteilen(const QSet<const ed_bio_daten*>* nur = nullptr)
{
    for (const auto& genus : std::as_const(zvf::cl_bio_entf)) {
        if (!genus || genus->m_wert <= 0 || genus->e_generelle_bezeichnug.isEmpty())
            continue;
        for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios)) {
            if (!s || (nur && !nur->contains(s.get())))
                continue;
            if (s->e_generelle_bezeichnug.contains(genus->e_generelle_bezeichnug, Qt::CaseInsensitive))
                s->w_anzahl = genus->m_wert;
        }
    }
}

QString sortier_schluessel(const ed_bio_daten& s)
{
    if (s.id >= k_erste_sonder_id)
        return QStringLiteral("z") + QString::number(s.id) + s.e_generelle_bezeichnug;
    return s.e_generelle_bezeichnug;
}

QString ganz_text(qint64 wert) { return bz::myint64tostring(wert); }

// A number between `min` and `max` decimals with the decimal sign of `sprache`; no group
// separators and the plain minus, so that the take-over reads it back as it reads "." too.
QString zahl_text(double wert, int min, int max, const QLocale& sprache)
{
    QString t = QString::number(wert, 'f', max);
    if (max > 0) {
        const qsizetype punkt = t.indexOf(u'.');
        while (t.size() - punkt - 1 > min && t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t.replace(u'.', sprache.decimalPoint());
}

QString genus_aus_code(const QString& e_genus)
{
    const qsizetype a = e_genus.indexOf(QStringLiteral("Ent_"));
    if (a < 0)
        return {};
    const qsizetype ende = e_genus.indexOf(QStringLiteral("_Genus_"), a + 4);
    return e_genus.mid(a + 4, ende < 0 ? -1 : ende - a - 4);
}

// The codes of a condition list, which holds them between ";" (as the statistics import writes
// them) or separated by ",".
QStringList codes(const QString& liste)
{
    static const QRegularExpression trenner(QStringLiteral("[;,]"));
    QStringList ergebnis;
    for (const QString& c : liste.split(trenner, Qt::SkipEmptyParts)) {
        if (!c.trimmed().isEmpty())
            ergebnis.append(c.trimmed());
    }
    return ergebnis;
}

struct quelle {
    const QStringList* tabelle;
    int tag_feld;          // field (from 1) of a reference row that is its code
    const char* ende;      // the first row whose shown text contains this ends the offer, itself left out
    const char* auslassen; // rows whose shown text is this are left out
    bool nach_text;        // ordered by shown text
};

// The planet classes on which something grows come first in their table, before the Earth-like
// class; the volcanism table's "None" is no condition. Both compared ignoring case.
quelle quelle_von(bedingung art)
{
    switch (art) {
    case bedingung::planetentypen: return {&zvf::e_k_planeten_daten, 2, "Earth", nullptr, false};
    case bedingung::atmosphaeren: return {&zvf::e_k_atmosphaeren_typen, 2, nullptr, nullptr, false};
    case bedingung::lokale_sterne: return {&zvf::e_cannon_sterne, 2, nullptr, nullptr, false};
    case bedingung::vulkanismus: return {&zvf::e_k_vulkanismus_typen, 2, nullptr, "None", true};
    case bedingung::materialien: return {&zvf::e_vyk_mats, 3, nullptr, nullptr, false};
    case bedingung::regionen: return {&zvf::e_galactic_regions, 2, nullptr, nullptr, true};
    }
    return {&zvf::e_k_planeten_daten, 2, nullptr, nullptr, false};
}

void melde(const QString& text) { dienste().meldung(text); }

double zahl(const QString& text) { return bz::myval(text.trimmed()); }

// A whole number of a field: digits are taken as they stand, so a value of more digits than a
// double holds exactly is not changed on its way, and one beyond the Int64 range stays at its
// limit; a fraction is cut off.
qint64 ganze_zahl(const QString& text) { return bz::betrag_begrenzt(text); }

// The species' condition lists and the entry's lists that edit them.
constexpr std::pair<QString ed_bio_daten::*, QString bio_eingabe::*> k_bedingungs_listen[] = {
    {&ed_bio_daten::e_atmo, &bio_eingabe::atmos},          {&ed_bio_daten::e_body_typen, &bio_eingabe::body_typen},
    {&ed_bio_daten::e_local_stars, &bio_eingabe::local_stars}, {&ed_bio_daten::e_mats, &bio_eingabe::mats},
    {&ed_bio_daten::e_regions, &bio_eingabe::regions},     {&ed_bio_daten::e_vulkanismus, &bio_eingabe::vulkanismus},
};

// What both ways of storing an entry take from it as it stands: the local name, the ranges and
// the condition lists (numbers with "," or "." as decimal sign).
void name_bereiche_bedingungen(ed_bio_daten& s, const bio_eingabe& e)
{
    s.e_lokale_bezeichnung = e.lokaler_name;
    s.d_min_temp = zahl(e.min_tem);
    s.d_max_temp = zahl(e.max_tem);
    s.d_min_g = zahl(e.min_g);
    s.d_max_g = zahl(e.max_g);
    s.d_min_p = zahl(e.min_p);
    s.d_max_p = zahl(e.max_p);
    for (const auto& [spezies, eingabe] : k_bedingungs_listen)
        s.*spezies = e.*eingabe;
}

}

namespace {

void lies_zusatzdaten(const QString& text, lese_regel regel)
{
    if (regel == lese_regel::gespeichert) {
        zvf::cl_liste_aller_gef_bios.clear();
        zvf::cl_bio_entf.clear();
        zvf::e_atmosphaeren_typen.clear();
    }
    vorher_da vorher;
    if (regel == lese_regel::nur_neue) {
        for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios))
            if (s)
                vorher.spezies.insert(spezies_schluessel(s->e_generelle_bezeichnug).toLower());
        for (const auto& g : std::as_const(zvf::cl_bio_entf))
            vorher.genera.insert(g.get());
    }
    QSet<const ed_bio_daten*> hinzu;
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    const QStringList zeilen = text.split(zeilenende);
    if (!zeilen.isEmpty() && zeilen.front().contains(QStringLiteral("VRS:"))) {
        const QString version = bz::mynthfield(bz::mynthfield(zeilen.front(), u"VRS:", 2), u"VRS:", 1);
        if (version.size() == 3)
            zvf::w_version_zusatzdaten = ganz(zahl_am_anfang(version));
    }
    for (const QString& zeile : zeilen) {
        if (zeile.trimmed().isEmpty())
            continue;
        const QString art = zeile.left(3).toUpper();
        const QStringList felder = zeile.mid(4).split(k_tab);
        if (art == u"BIO") {
            if (const auto neu = spezies_zeile(felder, regel, vorher))
                hinzu.insert(neu.get());
        } else if (art == u"BIE") {
            genus_zeile(felder, regel, vorher);
        } else if (art == u"ATM" && zvf::e_atmosphaeren_typen.isEmpty()) {
            zvf::e_atmosphaeren_typen = felder;
        }
    }
    if (regel == lese_regel::gespeichert) {
        QSet<const ed_bio_daten*> ohne_entfernung;
        for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios))
            if (s && s->w_anzahl == 0)
                ohne_entfernung.insert(s.get());
        entfernungen_verteilen(&ohne_entfernung);
    } else {
        entfernungen_verteilen(regel == lese_regel::nur_neue ? &hinzu : nullptr);
    }
    auto& spezies = zvf::cl_liste_aller_gef_bios;
    std::stable_sort(spezies.begin(), spezies.end(), [](const auto& a, const auto& b) {
        return sortier_schluessel(*a) < sortier_schluessel(*b);
    });
    if (spezies.isEmpty() || spezies.front()->id < 100)
        zvf::flag_keine_bio_daten_zum_ermitteln = true;
    if (zvf::flag_keine_bio_daten_zum_ermitteln) {
        zvf::flag_bio_daten_ermitteln_erlaubt = false;
        zvf::flag_zeige_bio_dat_auf_planet = false;
        zvf::flag_zeige_bio_dat_im_system = false;
    }
}

// Fields 6 to 21 of a species row are written when the atmosphere list or the internal id asks
// for them, and also when any of them differs from a new entry's: a species whose atmosphere
// list the user emptied keeps its ranges and its other lists.
bool volle_zeile(const ed_bio_daten& s)
{
    if (!s.e_atmo.isEmpty() || s.id > k_erste_sonder_id)
        return true;
    const ed_bio_daten leer;
    return s.d_min_temp != leer.d_min_temp || s.d_max_temp != leer.d_max_temp || s.d_min_g != leer.d_min_g
        || s.d_max_g != leer.d_max_g || s.d_min_p != leer.d_min_p || s.d_max_p != leer.d_max_p
        || !s.e_body_typen.isEmpty() || !s.e_vulkanismus.isEmpty() || !s.e_local_stars.isEmpty()
        || !s.e_primary_stars.isEmpty() || !s.e_regions.isEmpty() || !s.e_mats.isEmpty() || s.w_flags != leer.w_flags
        || s.d_min_d != leer.d_min_d || s.d_max_d != leer.d_max_d;
}

}

void import_zusatzdaten(const QString& text)
{
    lies_zusatzdaten(text, lese_regel::zusammenfuehren);
}

void import_gespeicherte_zusatzdaten(const QString& text)
{
    lies_zusatzdaten(text, lese_regel::gespeichert);
}

void ergaenze_zusatzdaten(const QString& text)
{
    lies_zusatzdaten(text, lese_regel::nur_neue);
}

QString export_zusatzdaten()
{
    QStringList zeilen;
    zeilen << QStringLiteral("Start:\tVRS:") + QStringLiteral("%1").arg(zvf::w_version_zusatzdaten, 3, 10, QLatin1Char('0'));
    zeilen << QStringList{QStringLiteral("TTL:Ind/Frontier ID"), QStringLiteral("lokaler Name"), QStringLiteral("Wert"),
                          Textdaten::wtxt(Textdaten::k_wtxt_Distanz), QStringLiteral("Interne ID"),
                          QStringLiteral("min T"), QStringLiteral("max T"), QStringLiteral("min G"),
                          QStringLiteral("max G"), QStringLiteral("min P"), QStringLiteral("max P"),
                          QStringLiteral("Atmosphere"), QStringLiteral("Planetentyp"), QStringLiteral("Vulkanismus"),
                          QStringLiteral("Lokale Sterne"), QStringLiteral("Hauptsterne"),
                          QStringLiteral("Galaktische Regionen"), QStringLiteral("Besondere Materialien"),
                          QStringLiteral("Flaggen"), QStringLiteral("min D"), QStringLiteral("max D")}
                      .join(k_tab);
    for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios)) {
        QStringList f{s->e_generelle_bezeichnug, s->e_lokale_bezeichnung, ganz_text(s->m_wert), ganz_text(s->w_anzahl),
                      bz::mystr(double(s->id))};
        if (volle_zeile(*s)) {
            f << bz::mystr(s->d_min_temp) << bz::mystr(s->d_max_temp) << bz::mystr(s->d_min_g) << bz::mystr(s->d_max_g)
              << bz::mystr(s->d_min_p) << bz::mystr(s->d_max_p) << s->e_atmo << s->e_body_typen << s->e_vulkanismus
              << s->e_local_stars << s->e_primary_stars << s->e_regions << s->e_mats << ganz_text(s->w_flags)
              << bz::mystr(s->d_min_d) << bz::mystr(s->d_max_d);
        }
        zeilen << QStringLiteral("BIO:") + f.join(k_tab);
    }
    for (const auto& g : std::as_const(zvf::cl_bio_entf)) {
        zeilen << QStringLiteral("BIE:")
                      + QStringList{g->e_generelle_bezeichnug, ganz_text(g->m_wert), QString::number(g->id),
                                    g->e_lokale_bezeichnung}
                            .join(k_tab);
    }
    zeilen << QStringLiteral("END:BIO-Werte") << QStringLiteral("START:Galaxiebezeichner")
           << QStringLiteral("TTL:Typ/Name\tInterne Nummer");
    // The reader takes the atmosphere list from the fields of one "ATM:" line, so it goes back
    // as one line; a line per entry would lose all but the first on the next read.
    if (!zvf::e_atmosphaeren_typen.isEmpty())
        zeilen << QStringLiteral("ATM:") + zvf::e_atmosphaeren_typen.join(k_tab);
    const std::pair<const char*, const QStringList*> listen[] = {
        {"VLK:", &zvf::e_k_vulkanismus_typen},
        {"STR:", &zvf::e_sternen_klassen},    {"GRG:", &zvf::e_galactic_regions},
        {"CST:", &zvf::e_cannon_sterne},      {"MAT:", &zvf::e_vyk_mats},
    };
    for (const auto& [tag, liste] : listen) {
        for (const QString& zeile : *liste)
            zeilen << QLatin1String(tag) + zeile;
    }
    zeilen << QStringLiteral("END:Galaxiebezeichner");
    return zeilen.join(QStringLiteral("\r\n"));
}

vorgefertigte_datei lade_vorgefertigte_bio_datei(bool nur_ergaenzen)
{
    vorgefertigte_datei ergebnis;
    for (const QString& pfad : {zvf::e_sonderdaten_extra_pfad, zvf::e_sonderdaten_bak_pfad}) {
        const QString text = Datei_ein_und_ausgabe::lade_text_file(pfad, false);
        if (!text.contains(QStringLiteral("/NoFile/"))) {
            if (nur_ergaenzen)
                ergaenze_zusatzdaten(text);
            else
                import_zusatzdaten(text);
            return {vorgefertigte_datei::art::gelesen, pfad, {}};
        }
        if (QString grund = warum_unlesbar(pfad); !grund.isEmpty())
            ergebnis = {vorgefertigte_datei::art::unlesbar, pfad, std::move(grund)};
    }
    return ergebnis;
}

bool lade_vorgefertigte_bio_daten()
{
    return lade_vorgefertigte_bio_datei().ergebnis == vorgefertigte_datei::art::gelesen;
}

bio_eingabe eingabe_aus_spezies(const ed_bio_daten& s, const QLocale& sprache)
{
    bio_eingabe e;
    e.lokaler_name = s.e_lokale_bezeichnung;
    e.interne_id = ganz_text(s.id);
    e.fdev_name = s.e_generelle_bezeichnug;
    e.wert = ganz_text(s.m_wert);
    e.min_tem = zahl_text(s.d_min_temp, 0, 0, sprache);
    e.max_tem = zahl_text(s.d_max_temp, 0, 0, sprache);
    e.min_g = zahl_text(s.d_min_g, 1, 5, sprache);
    e.max_g = zahl_text(s.d_max_g, 1, 5, sprache);
    e.min_p = zahl_text(s.d_min_p, 1, 5, sprache);
    e.max_p = zahl_text(s.d_max_p, 1, 5, sprache);
    e.min_dist = ganz_text(s.w_anzahl);
    e.genus = genus_aus_code(s.e_genus);
    for (const auto& [spezies, eingabe] : k_bedingungs_listen)
        e.*eingabe = s.*spezies;
    return e;
}

QString& bedingungs_liste(bio_eingabe& e, bedingung art)
{
    switch (art) {
    case bedingung::planetentypen: return e.body_typen;
    case bedingung::atmosphaeren: return e.atmos;
    case bedingung::lokale_sterne: return e.local_stars;
    case bedingung::vulkanismus: return e.vulkanismus;
    case bedingung::materialien: return e.mats;
    case bedingung::regionen: return e.regions;
    }
    return e.body_typen;
}

QList<auswahl_zeile> auswahl_zeilen(bedingung art, const bio_eingabe& eingabe)
{
    const quelle q = quelle_von(art);
    bio_eingabe kopie = eingabe;
    const QStringList vorhanden = codes(bedingungs_liste(kopie, art));
    QList<auswahl_zeile> zeilen;
    for (const QString& roh : *q.tabelle) {
        const QStringList felder = roh.split(k_tab);
        const QString text = felder.value(0).trimmed();
        if (q.ende && text.contains(QLatin1String(q.ende), Qt::CaseInsensitive))
            break;
        if (q.auslassen && text.compare(QLatin1String(q.auslassen), Qt::CaseInsensitive) == 0)
            continue;
        const QString code = felder.value(q.tag_feld - 1).trimmed();
        const QString tag = art == bedingung::planetentypen ? u';' + code + u';' : code;
        zeilen.append({text, tag, !code.isEmpty() && vorhanden.contains(code)});
    }
    if (q.nach_text)
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) { return a.text < b.text; });
    return zeilen;
}

void auswahl_uebernehmen(bio_eingabe& eingabe, bedingung art, const QList<auswahl_zeile>& zeilen)
{
    QStringList tags;
    for (const auto& z : zeilen) {
        if (z.haken)
            tags.append(z.tag);
    }
    bedingungs_liste(eingabe, art) = tags.join(art == bedingung::planetentypen ? QString() : QStringLiteral(","));
}

QString zaehl_text(qsizetype angehakt, qsizetype zeilen)
{
    return QString::number(angehakt) + QStringLiteral("  von ") + QString::number(zeilen) + QStringLiteral(" ausgewählt");
}

qint64 uebernehme_bio_daten(qint64 gewaehlt, const bio_eingabe& e)
{
    auto& liste = zvf::cl_liste_aller_gef_bios;
    if (gewaehlt >= k_tag_erster_genus) {
        melde(QStringLiteral("Eine Gattung wird hier nicht geändert. Bitte eine Spezies aus der Liste wählen."));
        return -1;
    }
    if (gewaehlt >= liste.size()) {
        melde(QStringLiteral("Die gewählte Spezies gibt es nicht mehr. Daten wurden nicht übernommen"));
        return -1;
    }
    if (e.fdev_name.trimmed().isEmpty()) {
        melde(QStringLiteral("Es fehlen Daten. Daten wurden nicht übernommen"));
        return -1;
    }
    std::shared_ptr<ed_bio_daten> s;
    if (gewaehlt < 0) {
        s = std::make_shared<ed_bio_daten>();
        // The genus field shows the genus word; the species keeps the game's genus code.
        const QString genus = e.genus.trimmed();
        s->e_genus = genus.startsWith(u'$') || genus.isEmpty()
                         ? genus
                         : QStringLiteral("$Codex_Ent_") + genus + QStringLiteral("_Genus_Name");
        liste.append(s);
        gewaehlt = liste.size() - 1;
    } else {
        s = liste.at(gewaehlt);
    }
    // The field shows a limit with at most five decimals: one left as shown keeps the stored
    // value, rounded by nobody.
    const bio_eingabe gezeigt = eingabe_aus_spezies(*s);
    const std::pair<double ed_bio_daten::*, QString bio_eingabe::*> grenzen[] = {
        {&ed_bio_daten::d_min_g, &bio_eingabe::min_g}, {&ed_bio_daten::d_max_g, &bio_eingabe::max_g},
        {&ed_bio_daten::d_min_p, &bio_eingabe::min_p}, {&ed_bio_daten::d_max_p, &bio_eingabe::max_p}};
    QList<std::pair<double ed_bio_daten::*, double>> unveraendert;
    for (const auto& [grenze, feld] : grenzen) {
        if (zahl(e.*feld) == zahl(gezeigt.*feld))
            unveraendert.append({grenze, (*s).*grenze});
    }
    s->id = ganze_zahl(e.interne_id);
    s->e_generelle_bezeichnug = e.fdev_name;
    s->m_wert = ganze_zahl(e.wert);
    s->w_anzahl = ganze_zahl(e.min_dist);
    name_bereiche_bedingungen(*s, e);
    for (const auto& [grenze, wert] : std::as_const(unveraendert))
        (*s).*grenze = wert;
    return gewaehlt;
}

neues_bio_ergebnis neues_bio(const bio_eingabe& e)
{
    auto neu = std::make_shared<ed_bio_daten>();
    neu->id = ganze_zahl(e.interne_id);
    neu->w_anzahl = std::max<qint64>(ganze_zahl(e.min_dist), 100);
    neu->e_generelle_bezeichnug = e.fdev_name;
    const auto nach_id = [](const auto& a, const auto& b) { return a->id < b->id; };
    if (neu->id < 100) {
        melde(QStringLiteral("Es fehlen Daten. Daten wurden nicht übernommen"));
        return neues_bio_ergebnis::abgelehnt;
    }
    if (neu->id <= 1000) {
        zvf::cl_bio_entf.append(neu);
        std::stable_sort(zvf::cl_bio_entf.begin(), zvf::cl_bio_entf.end(), nach_id);
        return neues_bio_ergebnis::genus;
    }
    neu->m_wert = std::max<qint64>(ganze_zahl(e.wert), k_mindest_wert_aenderung);
    name_bereiche_bedingungen(*neu, e);
    zvf::cl_liste_aller_gef_bios.append(neu);
    std::stable_sort(zvf::cl_liste_aller_gef_bios.begin(), zvf::cl_liste_aller_gef_bios.end(), nach_id);
    return neues_bio_ergebnis::spezies;
}

}
