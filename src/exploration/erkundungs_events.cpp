#include "exploration/erkundungs_events.h"
#include "journal/event_register.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_mission.h"
#include "core/entsorgung.h"
#include "core/ereignis_zeit.h"
#include "core/fraktions_tabelle.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/plattform_dienste.h"
#include "core/pseudo_mission_id.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/kartografie_item.h"
#include "exploration/koerper_wert.h"
#include "exploration/bio_vorhersage.h"
#include "exploration/referenz_abfragen.h"
#include "journal/ucc_suche.h"
#include "journal/event_auswertung.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Event_auswertung {

namespace {

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::finde;
using Basiczusatzfunktionen::gleich;
using Basiczusatzfunktionen::mystringtoint64;
using Grund_funktionen::extrahiere_typ_aus_event;
using Grund_funktionen::wert_bis_getrimmt;

// A decimal of the line through the journal's checked conversion: a number beyond the range of
// a double counts as the field's unset value 0, never as infinity that a record could not hold.
double dezimal(QStringView text)
{
    return Basiczusatzfunktionen::journal_dezimal(text, 0.0);
}

bool enthaelt(QStringView zeile, QStringView schluessel)
{
    return finde(zeile, schluessel) >= 0;
}

// The plain value of a key: up to the next ",", trimmed.
QString wert(QStringView zeile, QStringView schluessel)
{
    return wert_bis_getrimmt(zeile, schluessel, u",");
}

// A whole number of the line (a count, a body id), read digit by digit: one beyond the Int64
// range stays at the limit, as the sums with it do.
qint64 ganzzahl(const QString& text)
{
    return Basiczusatzfunktionen::dezimal_ganzzahl(text);
}

// What a Scan line's handler reads of it, key by key: each found ahead as a place (see
// core/vorab_stellen.h), in this order, or looked up when the handler runs. The line is long
// and the handler reads some twenty values from it; looked up, they took it a quarter of the
// whole evaluation's time.
enum scan_nr : int {
    s_adresse_da, s_adresse, s_stern_system, s_body_id, s_body_name_typ, s_scan_typ, s_body_name,
    s_stellar_mass_da, s_distanz, s_entdeckt, s_gemappt_da, s_gemappt, s_masse_em_da,
    s_stellar_mass, s_star_type, s_luminosity, s_subclass,
    s_masse_em, s_terraform, s_planet_class, s_landable, s_atmosphere, s_gravity, s_temperatur, s_druck,
    s_volcanism, s_materials,
    k_scan_stellen
};
// How a value is read: up to the next "," and trimmed (`wert`), as its own type of value
// (`extrahiere_typ_aus_event`), whether the key occurs at all, whether the field after it begins
// with "true".
enum class scan_art { wert, typ, da, wahr };
struct scan_schluessel {
    QStringView text;
    scan_art art;
};
constexpr scan_schluessel k_scan_schluessel[] = {
    {u"SystemAddress:", scan_art::da}, {u"SystemAddress:", scan_art::wert}, {u"StarSystem:", scan_art::wert},
    {u"BodyID:", scan_art::wert}, {u"BodyName:", scan_art::typ}, {u"ScanType:", scan_art::typ},
    {u"BodyName:", scan_art::wert}, {u"StellarMass:", scan_art::da}, {u"DistanceFromArrivalLS:", scan_art::wert},
    {u"WasDiscovered:true", scan_art::da}, {u"WasMapped", scan_art::da}, {u"WasMapped:", scan_art::wahr},
    {u"MassEM:", scan_art::da}, {u"StellarMass:", scan_art::wert}, {u"StarType:", scan_art::wert},
    {u"Luminosity:", scan_art::typ}, {u"Subclass:", scan_art::wert}, {u"MassEM:", scan_art::wert},
    {u"TerraformState:", scan_art::wert}, {u"PlanetClass:", scan_art::wert}, {u"Landable:", scan_art::wert},
    {u"Atmosphere:", scan_art::typ}, {u"SurfaceGravity:", scan_art::typ}, {u"SurfaceTemperature:", scan_art::typ},
    {u"SurfacePressure:", scan_art::typ}, {u"Volcanism:", scan_art::typ}, {u"Materials:", scan_art::typ},
};
static_assert(std::size(k_scan_schluessel) == k_scan_stellen);

bool feld_beginnt_wahr(QStringView z, QStringView schluessel)
{
    return Basiczusatzfunktionen::mynthfield(z, schluessel, 2).startsWith(QLatin1String("true"), Qt::CaseInsensitive);
}

// The reference tables a Scan's codes come from, as the evaluation last found them. The threads
// that prepare the lines look the codes up in these and keep the rows; the handler makes a
// code from a row only while the program's tables are still these. The lists share their data
// with the program's: a change of a program table gives it data of its own first, so a change
// shows in the data's place alone, and the check costs the handler four comparisons.
struct scan_tabellen {
    quint32 nummer = 0;
    QStringList atmosphaeren, vulkanismus, sterne, materialien;
    std::vector<QString> atmosphaeren_codes, vulkanismus_codes, material_codes;

    static bool gleich_geblieben(const QStringList& meine, const QStringList& jetzt)
    {
        return meine.size() == jetzt.size() && (meine.isEmpty() || meine.constData() == jetzt.constData());
    }
    bool gilt() const
    {
        return gleich_geblieben(atmosphaeren, zvf::e_k_atmosphaeren_typen) && gleich_geblieben(vulkanismus, zvf::e_k_vulkanismus_typen)
            && gleich_geblieben(sterne, zvf::e_sternen_klassen) && gleich_geblieben(materialien, zvf::e_vyk_mats);
    }
};

std::atomic<std::shared_ptr<const scan_tabellen>> g_scan_tabellen; // kein Modulzustand: a copy of constant tables, checked at each use

std::vector<QString> codes_der_zeilen(const QStringList& tabelle, int feld)
{
    std::vector<QString> codes;
    codes.reserve(size_t(tabelle.size()));
    for (const QString& zeile : tabelle)
        codes.push_back(Basiczusatzfunktionen::feld_ansicht(zeile, u"\t", feld).toString());
    return codes;
}

// The tables as they are now, on the evaluating thread: the ones the preparing threads use while
// they still hold, else the program's tables taken anew for them. The thread keeps the last it
// checked, which spares it the shared copy's lock for each line.
thread_local std::shared_ptr<const scan_tabellen> t_letzte_tabellen; // kein Modulzustand: the last checked copy of constant tables

const scan_tabellen* geltende_tabellen()
{
    const std::shared_ptr<const scan_tabellen>& letzte = t_letzte_tabellen;
    if (letzte && letzte->gilt())
        return letzte.get();
    std::shared_ptr<const scan_tabellen> t = g_scan_tabellen.load(std::memory_order_acquire);
    if (t && t->gilt()) {
        t_letzte_tabellen = std::move(t);
        return t_letzte_tabellen.get();
    }
    auto neu = std::make_shared<scan_tabellen>();
    // Never 0, which stands for "no tables" in a line's values.
    neu->nummer = t && t->nummer < std::numeric_limits<quint32>::max() ? t->nummer + 1 : 1;
    neu->atmosphaeren = zvf::e_k_atmosphaeren_typen;
    neu->vulkanismus = zvf::e_k_vulkanismus_typen;
    neu->sterne = zvf::e_sternen_klassen;
    neu->materialien = zvf::e_vyk_mats;
    neu->atmosphaeren_codes = codes_der_zeilen(neu->atmosphaeren, 2);
    neu->vulkanismus_codes = codes_der_zeilen(neu->vulkanismus, 2);
    neu->material_codes = codes_der_zeilen(neu->materialien, 3);
    g_scan_tabellen.store(neu, std::memory_order_release);
    t_letzte_tabellen = std::move(neu);
    return t_letzte_tabellen.get();
}

// A cleaned value of the line found ahead as a part of the line as it stands, [ab, ab + laenge);
// `laenge` 0 where the cleaned value is empty or no such part (the handler then makes it).
struct text_stelle {
    qint32 ab = 0;
    qint32 laenge = 0;
};

// A star's class abbreviation found ahead: one of the fixed ones or a single character; `offen`
// where it is neither (the handler then works it out).
enum class stern_kurz : quint8 { offen, ns, dw, bh, zeichen };

// The rows of a planet's rare materials, four bits each (row + 1; the first in the lowest), as
// far as the tables have no more than 15 rows and the line names no more than 16.
constexpr int k_material_bits = 4;
constexpr qsizetype k_material_zeilen_max = (1 << k_material_bits) - 1;
constexpr qsizetype k_materialien_max = 64 / k_material_bits;

// What the handler makes of a Scan line's values that depends on the line alone (and on the
// reference tables of number `tabellen`), worked out ahead on a thread that prepares the lines
// and kept behind the places in the line's list. Each is what the handler's own look-up gives.
struct scan_abgeleitet {
    qint64 adresse = -1;
    qint64 body_id = 0;
    qint64 stern_klasse = 0;
    qint64 stern_k = 0;
    quint64 materialien = 0;
    double distanz = 0, stern_masse = 0, masse_em = 0, schwerkraft = 0, temperatur = 0, druck = 0;
    text_stelle stern_typ, unterklasse, leuchtkraft, planeten_klasse;
    // The system's name in the line, the body's short name after it and the part of the body's
    // name after it that names the records of a growing body list.
    text_stelle system_name, kurzname, name_nach_system;
    qint32 planeten_klasse_nr = -1;
    quint32 tabellen = 0; // 0: no table values
    qint32 atmosphaere = 0, vulkanismus = 0;
    char16_t stern_kurz_zeichen = 0;
    stern_kurz stern_kurz_art = stern_kurz::offen;
    bool body_id_gut = false; // else the handler reads the id and refuses the line as before
    bool auto_scan = false, navboje = false, terraformierbar = false, landebar = false;
    bool materialien_gut = false;
};
static_assert(std::is_trivially_copyable_v<scan_abgeleitet> && std::is_trivially_copyable_v<vorab_stelle>);
constexpr int k_abgeleitet_stellen = int((sizeof(scan_abgeleitet) + sizeof(vorab_stelle) - 1) / sizeof(vorab_stelle));
constexpr int k_alle_stellen = k_scan_stellen + k_abgeleitet_stellen;

const QString& ein_zeichen(char16_t c)
{
    static const std::array<QString, 128> k_zeichen = [] {
        std::array<QString, 128> z;
        for (char16_t i = 0; i < 128; ++i)
            z[i] = QString(QChar(i));
        return z;
    }();
    Q_ASSERT(c < 128);
    return k_zeichen[c];
}

// The values of a Scan line: made from what was found ahead, or looked up in the line as it is.
class scan_werte {
public:
    explicit scan_werte(const ereignis& e) : m_z(e.zeile)
    {
        if (e.vorab_anzahl != k_alle_stellen || !e.vorab)
            return;
        m_s = e.vorab;
        std::memcpy(static_cast<void*>(&m_a), e.vorab + k_scan_stellen, sizeof m_a);
        m_abgeleitet = true;
        // Taken anew here when they changed, for the lines prepared from now on.
        m_t = geltende_tabellen();
        if (m_t->nummer != m_a.tabellen)
            m_t = nullptr;
    }
    // On a preparing thread: over the places just found, nothing made yet.
    scan_werte(QStringView z, const vorab_stelle* s) : m_z(z), m_s(s) {}

    QString wert(scan_nr nr) const
    {
        Q_ASSERT(k_scan_schluessel[nr].art == scan_art::wert);
        return m_s ? Grund_funktionen::getrimmter_wert(vorab_ansicht(m_z, m_s[nr]))
                   : wert_bis_getrimmt(m_z, k_scan_schluessel[nr].text, u",");
    }
    QString typ(scan_nr nr) const
    {
        Q_ASSERT(k_scan_schluessel[nr].art == scan_art::typ);
        if (!m_s)
            return extrahiere_typ_aus_event(k_scan_schluessel[nr].text, m_z);
        return Grund_funktionen::typ_aus_wert({vorab_ansicht(m_z, m_s[nr]), QChar(m_s[nr].vorne), m_s[nr].da});
    }
    // `wert` or `typ` of `nr`, by its kind of value.
    QString text(scan_nr nr) const { return k_scan_schluessel[nr].art == scan_art::wert ? wert(nr) : typ(nr); }
    bool da(scan_nr nr) const
    {
        Q_ASSERT(k_scan_schluessel[nr].art == scan_art::da || k_scan_schluessel[nr].art == scan_art::wahr);
        if (m_s)
            return m_s[nr].da;
        return k_scan_schluessel[nr].art == scan_art::wahr ? feld_beginnt_wahr(m_z, k_scan_schluessel[nr].text)
                                                            : finde(m_z, k_scan_schluessel[nr].text) >= 0;
    }

    // The text of `nr` (`wert` or `typ`): the part of the line found ahead, or made in `puffer`.
    QStringView text(scan_nr nr, text_stelle scan_abgeleitet::*stelle, QString& puffer) const
    {
        if (m_abgeleitet && (m_a.*stelle).laenge > 0)
            return ansicht(m_a.*stelle);
        puffer = text(nr);
        return puffer;
    }
    // The same as a text of its own.
    QString text_fuer_sich(scan_nr nr, text_stelle scan_abgeleitet::*stelle) const
    {
        if (m_abgeleitet && (m_a.*stelle).laenge > 0)
            return ansicht(m_a.*stelle).toString();
        return text(nr);
    }

    qint64 adresse() const
    {
        if (m_abgeleitet)
            return m_a.adresse;
        return m_s ? adresse_aus_wert(m_s[s_adresse_da].da, vorab_ansicht(m_z, m_s[s_adresse])) : zeilen_adresse(m_z);
    }
    qint64 body_id() const
    {
        if (m_abgeleitet && m_a.body_id_gut)
            return m_a.body_id;
        return m_s ? body_id_aus_wert(vorab_ansicht(m_z, m_s[s_body_id])) : body_id_der_zeile(m_z);
    }
    // The body's name after the system's.
    QString kurzname(const QString& system_name) const
    {
        if (m_abgeleitet && m_a.kurzname.laenge > 0 && ansicht(m_a.system_name) == system_name)
            return ansicht(m_a.kurzname).toString();
        return Basiczusatzfunktionen::mynthfield(wert(s_body_name), system_name, 2).trimmed();
    }
    // The body's name after that of system `system_name` (`name_nach_system`).
    QString name_nach_system(const QString& system_name) const
    {
        if (m_abgeleitet && m_a.name_nach_system.laenge > 0 && ansicht(m_a.system_name) == system_name)
            return ansicht(m_a.name_nach_system).toString();
        return Event_auswertung::name_nach_system(typ(s_body_name_typ), system_name);
    }
    // Abbreviation and k of planet class `typ` (the line's), terraformable or not.
    Grund_funktionen::koerper_klasse planeten_klasse_k(const QString& typ, bool terraformierbar) const
    {
        if (m_abgeleitet)
            return Grund_funktionen::planeten_klasse(m_a.planeten_klasse_nr, terraformierbar);
        return Grund_funktionen::faktor_k(typ, terraformierbar, false);
    }
    bool auto_scan() const { return m_abgeleitet ? m_a.auto_scan : gleich(typ(s_scan_typ), u"AutoScan"); }
    bool navboje() const { return m_abgeleitet ? m_a.navboje : gleich(typ(s_scan_typ), u"NavBeaconDetail"); }
    double distanz() const { return m_abgeleitet ? m_a.distanz : dezimal(wert(s_distanz)); }
    double stern_masse() const { return m_abgeleitet ? m_a.stern_masse : dezimal(wert(s_stellar_mass)); }
    double masse_em() const { return m_abgeleitet ? m_a.masse_em : dezimal(wert(s_masse_em)); }
    bool terraformierbar() const { return m_abgeleitet ? m_a.terraformierbar : gleich(wert(s_terraform), u"Terraformable"); }
    bool landebar() const { return m_abgeleitet ? m_a.landebar : gleich(wert(s_landable), u"true"); }
    double schwerkraft() const { return m_abgeleitet ? m_a.schwerkraft : dezimal(typ(s_gravity).trimmed()); }
    double temperatur() const { return m_abgeleitet ? m_a.temperatur : dezimal(typ(s_temperatur).trimmed()); }
    double druck() const { return m_abgeleitet ? m_a.druck : dezimal(typ(s_druck).trimmed()); }

    // The texts the reference tables are asked for.
    QString atmosphaere_text() const { return typ(s_atmosphere).trimmed(); }
    QString vulkanismus_text() const { return typ(s_volcanism).trimmed(); }
    QString materialien_text() const { return typ(s_materials); }

    qint64 stern_klasse(QStringView typ) const { return m_t ? m_a.stern_klasse : Suchen::ermittele_stern_id(typ); }
    QString atmosphaere() const
    {
        if (m_t)
            return code(m_t->atmosphaeren_codes, m_a.atmosphaere, QStringLiteral("999"));
        return Suchen::ermittle_atmosphaeren_nr(atmosphaere_text());
    }
    QString vulkanismus() const
    {
        if (m_t)
            return code(m_t->vulkanismus_codes, m_a.vulkanismus, QStringLiteral("999"));
        return Suchen::ermittle_vulkanismus_nr(vulkanismus_text(), false);
    }
    QString materialien() const
    {
        if (!m_t || !m_a.materialien_gut)
            return Suchen::ermittele_bio_mats_von_planet(materialien_text());
        QString ergebnis;
        qsizetype laenge = 0;
        for (quint64 rest = m_a.materialien; rest != 0; rest >>= k_material_bits)
            laenge += m_t->material_codes[size_t(rest & k_material_zeilen_max) - 1].size() + 1;
        if (laenge > 0)
            ergebnis.reserve(laenge);
        for (quint64 rest = m_a.materialien; rest != 0; rest >>= k_material_bits) {
            if (!ergebnis.isEmpty())
                ergebnis += QLatin1Char(',');
            ergebnis += m_t->material_codes[size_t(rest & k_material_zeilen_max) - 1];
        }
        return ergebnis;
    }
    // Abbreviation and k of star type `typ_lang` (the star's type and subclass).
    Grund_funktionen::koerper_klasse stern_klasse_k(const QString& typ_lang) const
    {
        if (!m_abgeleitet || m_a.stern_kurz_art == stern_kurz::offen) {
            auto k = Grund_funktionen::faktor_k(typ_lang, false, true);
            k.kurz = k.kurz.trimmed();
            return k;
        }
        switch (m_a.stern_kurz_art) {
        case stern_kurz::ns: return {QStringLiteral("NS"), m_a.stern_k};
        case stern_kurz::dw: return {QStringLiteral("DW"), m_a.stern_k};
        case stern_kurz::bh: return {QStringLiteral("BH"), m_a.stern_k};
        default: return {ein_zeichen(m_a.stern_kurz_zeichen), m_a.stern_k};
        }
    }

private:
    QStringView ansicht(text_stelle s) const { return s.laenge > 0 ? m_z.sliced(s.ab, s.laenge) : QStringView(); }
    static QString code(const std::vector<QString>& codes, qint32 zeile, const QString& keine)
    {
        if (zeile == Suchen::k_leerer_text)
            return QStringLiteral("100");
        if (zeile == Suchen::k_keine_zeile)
            return keine;
        return codes[size_t(zeile)];
    }

    QStringView m_z;
    const vorab_stelle* m_s = nullptr;
    bool m_abgeleitet = false;
    scan_abgeleitet m_a;
    // The tables the rows of `m_a` are of, while they are still the program's; else null.
    const scan_tabellen* m_t = nullptr;
};

// `text` as a part of line `z` (a part of it already or not), where it is not empty.
text_stelle stelle_im_text(QStringView z, QStringView roh, const QString& text)
{
    if (text.isEmpty() || roh.isNull())
        return {};
    // The cleaned value is the raw one without what stands around it; a value with something
    // dropped inside is no part of the line.
    const qsizetype p = roh.indexOf(text);
    if (p < 0)
        return {};
    vorab_stelle s;
    if (!vorab_stelle_von(z, roh.sliced(p, text.size()), s))
        return {};
    return {s.ab, s.laenge};
}

// Ahead, on a preparing thread: what `scan_werte` makes of the line without a thing of the
// evaluation, the same way it makes it there.
scan_abgeleitet ableiten(QStringView z, const vorab_stelle* stellen, const scan_tabellen* t)
{
    const scan_werte w(z, stellen);
    scan_abgeleitet a;
    a.adresse = w.adresse();
    try {
        a.body_id = w.body_id();
        a.body_id_gut = true;
    } catch (const std::exception&) {
        // Read again by the handler, which refuses the line where it did before.
    }
    a.auto_scan = w.auto_scan();
    a.navboje = w.navboje();
    a.distanz = w.distanz();
    a.stern_masse = w.stern_masse();
    a.masse_em = w.masse_em();
    a.terraformierbar = w.terraformierbar();
    a.landebar = w.landebar();
    a.schwerkraft = w.schwerkraft();
    a.temperatur = w.temperatur();
    a.druck = w.druck();
    const auto stelle = [&](scan_nr nr, const QString& text) { return stelle_im_text(z, vorab_ansicht(z, stellen[nr]), text); };
    QString typ = w.wert(s_star_type);
    a.stern_typ = stelle(s_star_type, typ);
    const QString unterklasse = w.wert(s_subclass);
    a.unterklasse = stelle(s_subclass, unterklasse);
    a.leuchtkraft = stelle(s_luminosity, w.typ(s_luminosity));
    const QString planeten_klasse = w.wert(s_planet_class);
    a.planeten_klasse = stelle(s_planet_class, planeten_klasse);
    a.planeten_klasse_nr = Grund_funktionen::planeten_klasse_nr(planeten_klasse);
    const QString system_name = w.wert(s_stern_system);
    a.system_name = stelle(s_stern_system, system_name);
    if (a.system_name.laenge > 0) {
        a.kurzname = stelle(s_body_name, w.kurzname(system_name));
        a.name_nach_system = stelle(s_body_name_typ, w.name_nach_system(system_name));
    }
    typ += unterklasse;
    const auto k = Grund_funktionen::faktor_k(typ, false, true);
    const QString kurz = k.kurz.trimmed();
    a.stern_k = k.k;
    if (kurz == u"NS")
        a.stern_kurz_art = stern_kurz::ns;
    else if (kurz == u"DW")
        a.stern_kurz_art = stern_kurz::dw;
    else if (kurz == u"BH")
        a.stern_kurz_art = stern_kurz::bh;
    else if (kurz.size() == 1 && kurz.front().unicode() < 128) {
        a.stern_kurz_art = stern_kurz::zeichen;
        a.stern_kurz_zeichen = kurz.front().unicode();
    }
    if (!t)
        return a;
    a.tabellen = t->nummer;
    a.stern_klasse = Suchen::stern_id_in(t->sterne, w.wert(s_star_type));
    a.atmosphaere = qint32(Suchen::atmosphaeren_zeile(t->atmosphaeren, w.atmosphaere_text()));
    a.vulkanismus = qint32(Suchen::vulkanismus_zeile(t->vulkanismus, w.vulkanismus_text()));
    if (t->materialien.size() <= k_material_zeilen_max) {
        const Suchen::zeilen_nummern zeilen = Suchen::bio_mat_zeilen(t->materialien, w.materialien_text());
        if (zeilen.size() <= k_materialien_max) {
            for (qsizetype i = zeilen.size(); i-- > 0;)
                a.materialien = (a.materialien << k_material_bits) | quint64(zeilen[i] + 1);
            a.materialien_gut = true;
        }
    }
    return a;
}

// The places of a Scan line's values, and what is made of them alone, on a thread that
// prepares the journal files.
bool scan_stellen_lesen(QStringView z, std::vector<vorab_stelle>& aus)
{
    const size_t anfang = aus.size();
    aus.resize(anfang + k_alle_stellen);
    vorab_stelle* stellen = aus.data() + anfang;
    for (int nr = 0; nr < k_scan_stellen; ++nr) {
        const scan_schluessel& k = k_scan_schluessel[nr];
        vorab_stelle& s = stellen[nr];
        switch (k.art) {
        case scan_art::wert:
            if (!vorab_stelle_von(z, Basiczusatzfunktionen::wert_ansicht(z, k.text, u","), s))
                return false;
            break;
        case scan_art::typ: {
            const auto w = Basiczusatzfunktionen::schluessel_wert_ansicht(z, k.text);
            if (!vorab_stelle_von(z, w.wert, s))
                return false;
            s.vorne = w.vorne.unicode();
            s.da = w.da;
            break;
        }
        case scan_art::da: s.da = finde(z, k.text) >= 0; break;
        case scan_art::wahr: s.da = feld_beginnt_wahr(z, k.text); break;
        }
    }
    const std::shared_ptr<const scan_tabellen> tabellen = g_scan_tabellen.load(std::memory_order_acquire);
    const scan_abgeleitet a = ableiten(z, stellen, tabellen.get());
    std::memcpy(static_cast<void*>(stellen + k_scan_stellen), &a, sizeof a);
    return true;
}

// The entry "<class>;<luminosity>" of a star in its system's star list.
QString stern_eintrag(qint64 klasse, QStringView leuchtkraft)
{
    char ziffern[24];
    const auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, klasse);
    Q_UNUSED(fehler)
    QString eintrag;
    eintrag.reserve(qsizetype(ende - ziffern) + 1 + leuchtkraft.size());
    eintrag.append(QLatin1StringView(ziffern, qsizetype(ende - ziffern)));
    eintrag.append(QLatin1Char(';'));
    eintrag.append(leuchtkraft);
    return eintrag;
}

void stern_daten(const scan_werte& z, ed_systeme& system, ed_body& body)
{
    body.flag_is_sun = true;
    body.d_masse = z.stern_masse();
    QString typ_puffer, leuchtkraft_puffer, unterklasse_puffer;
    const QStringView typ = z.text(s_star_type, &scan_abgeleitet::stern_typ, typ_puffer);
    const qint64 klasse = z.stern_klasse(typ);
    const QStringView leuchtkraft = z.text(s_luminosity, &scan_abgeleitet::leuchtkraft, leuchtkraft_puffer);
    body.e_stern_typen = stern_eintrag(klasse, leuchtkraft);
    QString& sterne = system.e_system_sterne;
    if (gleich(body.e_name, u"A") && sterne.isEmpty()) {
        sterne = QStringLiteral("A-") + body.e_stern_typen;
    } else {
        sterne += QLatin1Char(',');
        sterne += body.e_name;
        sterne += QLatin1Char('-');
        sterne += body.e_stern_typen;
    }
    const QStringView unterklasse = z.text(s_subclass, &scan_abgeleitet::unterklasse, unterklasse_puffer);
    if (!typ.isEmpty()) {
        QString lang;
        lang.reserve(typ.size() + unterklasse.size());
        lang.append(typ);
        lang.append(unterklasse);
        body.e_typ_lang = std::move(lang);
    } else {
        // An empty type: made as a text of its own, empty or null as the line gives it.
        QString lang = typ_puffer;
        lang += z.wert(s_subclass);
        body.e_typ_lang = std::move(lang);
    }
    const auto klasse_k = z.stern_klasse_k(body.e_typ_lang);
    body.w_k = klasse_k.k;
    body.e_typ_kurz = klasse_k.kurz;
}

// The two star entries of a planet: the main star's and its parent star's.
QString stern_typen_des_planeten(const ed_systeme& system, const ed_body& body)
{
    const QStringView sterne = system.e_system_sterne;
    const qsizetype erstes_komma = sterne.indexOf(QLatin1Char(','));
    const QStringView typen = erstes_komma < 0 ? sterne : sterne.left(erstes_komma);
    const qsizetype blank = body.e_name.indexOf(QLatin1Char(' '));
    const QStringView name = blank < 0 ? QStringView(body.e_name) : QStringView(body.e_name).left(blank);
    QVarLengthArray<QChar, 64> praefix(name.begin(), name.end());
    praefix.append(QLatin1Char('-'));
    const QStringView gesucht(praefix.constData(), praefix.size());
    // Letter case ignored as Qt ignores it, the usual ASCII compared in place.
    const qsizetype p = finde(sterne, gesucht);
    QStringView zweiter = typen;
    QStringView vor_zweitem;
    if (p >= 0) {
        const qsizetype ab = p + gesucht.size();
        const qsizetype ende = sterne.indexOf(QLatin1Char(','), ab);
        vor_zweitem = gesucht;
        zweiter = sterne.sliced(ab, (ende < 0 ? sterne.size() : ende) - ab);
    }
    QString typen_text;
    typen_text.reserve(typen.size() + 1 + vor_zweitem.size() + zweiter.size());
    typen_text.append(typen);
    typen_text.append(QLatin1Char(','));
    typen_text.append(vor_zweitem);
    typen_text.append(zweiter);
    return typen_text;
}

void planet_daten(const scan_werte& z, ed_systeme& system, qint64 body_id, bool auto_scan, bool hatte_masse)
{
    ed_body& body = *system.bodies.at(body_id);
    body.d_masse = z.masse_em();
    body.flag_is_sun = false;
    if (z.terraformierbar())
        body.flag_terraformierbar = true;
    body.e_typ_lang = z.text_fuer_sich(s_planet_class, &scan_abgeleitet::planeten_klasse);
    body.flag_landable = z.landebar();
    body.e_atmosph_typ = z.atmosphaere();
    body.d_suface_gravity = ed_body::schwerkraft_aus_journal(z.schwerkraft());
    body.d_surface_temp = z.temperatur();
    body.d_suface_pressure = ed_body::druck_aus_journal(z.druck());
    body.e_volcanism = z.vulkanismus();
    body.e_mats = z.materialien();
    const auto klasse_k = z.planeten_klasse_k(body.e_typ_lang, body.flag_terraformierbar);
    body.e_typ_kurz = klasse_k.kurz.trimmed();
    body.w_k = klasse_k.k;
    body.e_stern_typen = stern_typen_des_planeten(system, body);

    const auto vorhersagen = [&] {
        Suchen::ermittele_mgl_bios_aus_scan1(*system.bodies.at(body_id), QString(), region_der_vorhersage(), auto_scan);
    };
    // A body known before its first scan (from its signals, a mapping or an analysis) is
    // predicted anew: the prediction replaces the predicted species and keeps the confirmed
    // ones, which the journals recorded whatever came before.
    if (zvf::flag_bio_daten_ermitteln_erlaubt
        && ((body.w_anz_bio_signale >= 1 && body.e_bio_spzies.isEmpty()) || (hatte_masse && !auto_scan)))
        vorhersagen();
    ed_body& b = *system.bodies.at(body_id);
    if (auto_scan) {
        if (b.flag_landable && !gleich(b.e_atmosph_typ, u"100") && !gleich(b.e_atmosph_typ, u"999"))
            vorhersagen();
    } else if (b.flag_autoscan) {
        b.flag_autoscan = false;
    }
}

void anzeigen(const ed_systeme_ptr& system)
{
    Grund_funktionen::stelle_akt_system_daten_dar(system);
    Grund_funktionen::datiere_nicht_abgegebenes_system_auf(w_aktueller_cmdr_index);
}

// The names of the systems a sale names: every "SystemName:" of the new event, every entry of
// the old event's "Systems:" list.
QStringList verkaufte_systeme(const QString& z)
{
    QStringList namen;
    if (enthaelt(z, u"event:SellExplorationData")) {
        QString liste = Grund_funktionen::wert_bis(z, u"Systems:", u"]");
        liste.remove(QLatin1Char('['));
        for (const QString& teil : liste.split(QLatin1Char(','))) {
            const QString name = teil.trimmed();
            if (!name.isEmpty())
                namen << name;
        }
        return namen;
    }
    qsizetype p = finde(z, u"SystemName:");
    while (p >= 0) {
        const qsizetype ab = p + qsizetype(std::char_traits<char16_t>::length(u"SystemName:"));
        const qsizetype weiter = finde(z, u"SystemName:", ab);
        const QStringView stueck = QStringView(z).mid(ab, weiter < 0 ? -1 : weiter - ab);
        namen << stueck.left(stueck.indexOf(QLatin1Char(','))).trimmed().toString();
        p = weiter;
    }
    return namen;
}

// A sold name in ASCII: the key of the items whose name may be equal to it, letter case
// ignored. Equal names are of equal length, and their first characters fold alike: an ASCII
// character to its lower case, as the name's own first character.
constexpr qsizetype k_laengen = 64;
qsizetype verkaufs_schluessel(qsizetype laenge, char16_t erstes)
{
    const char16_t klein = (erstes >= u'A' && erstes <= u'Z') ? char16_t(erstes + 32) : erstes;
    return std::min(laenge, k_laengen - 1) * 128 + klein;
}

bool nur_ascii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Takes the items of the sold systems out of the group, as a walk for each sold name from the
// group's front takes the first item of that name still there (letter case ignored), and gives
// them back. Names in ASCII (nearly every sale) are taken in one walk: an item's name equal to
// an ASCII name is equal to all of its spellings alike and to no other, so each name's items go
// in their order whichever name came first; an item's name of another length or first letter is
// passed over without a comparison.
std::shared_ptr<std::vector<ed_item_kgb_cb_uc_ptr>> verkaufte_entfernen(ed_kgb_cb_uc& gruppe, const QStringList& namen)
{
    auto weg = std::make_shared<std::vector<ed_item_kgb_cb_uc_ptr>>();
    auto& items = gruppe.cl_items;
    if (namen.isEmpty() || items.isEmpty())
        return weg;
    if (!std::all_of(namen.cbegin(), namen.cend(), [](const QString& n) { return nur_ascii(n); })) {
        for (const QString& name : namen) {
            for (qsizetype i = 0; i < items.size(); ++i) {
                const auto& item = items.at(i);
                if (item && item->cl_system && gleich(item->cl_system->e_name, name)) {
                    weg->push_back(items.takeAt(i));
                    break;
                }
            }
        }
        return weg;
    }
    // One entry per name of different spelling, with how many items of it are still to go.
    struct verkauft {
        QString name;
        qsizetype offen = 0;
    };
    std::vector<verkauft> verkaufte;
    std::bitset<k_laengen * 128> schluessel;
    std::unordered_multimap<qsizetype, size_t> nach_schluessel;
    const auto erstes_von = [](const QString& name) { return name.isEmpty() ? u'\0' : name.front().unicode(); };
    for (const QString& name : namen) {
        const qsizetype k = verkaufs_schluessel(name.size(), erstes_von(name));
        const auto [von, bis] = nach_schluessel.equal_range(k);
        const auto gleicher = std::find_if(von, bis, [&](const auto& p) { return gleich(verkaufte[p.second].name, name); });
        if (gleicher != bis) {
            ++verkaufte[gleicher->second].offen;
            continue;
        }
        nach_schluessel.emplace(k, verkaufte.size());
        verkaufte.push_back({name, 1});
        schluessel.set(size_t(k));
    }
    qsizetype offen = namen.size();
    std::vector<bool> geht(size_t(items.size()), false);
    for (qsizetype i = 0; i < items.size() && offen > 0; ++i) {
        const auto& item = items.at(i);
        if (!item || !item->cl_system)
            continue;
        const QString& name = item->cl_system->e_name;
        const char16_t erstes = erstes_von(name);
        const auto nimm = [&](verkauft& v) {
            if (v.offen <= 0 || !gleich(name, v.name))
                return false;
            --v.offen;
            --offen;
            geht[size_t(i)] = true;
            return true;
        };
        // A first character outside ASCII may fold to an ASCII one: compared with every name.
        if (erstes >= 0x80) {
            std::find_if(verkaufte.begin(), verkaufte.end(), nimm);
            continue;
        }
        const qsizetype k = verkaufs_schluessel(name.size(), erstes);
        if (!schluessel.test(size_t(k)))
            continue;
        const auto [von, bis] = nach_schluessel.equal_range(k);
        std::find_if(von, bis, [&](const auto& p) { return nimm(verkaufte[p.second]); });
    }
    if (offen == namen.size())
        return weg;
    qsizetype bleibt = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (geht[size_t(i)])
            weg->push_back(std::move(items[i]));
        else
            items[bleibt++] = std::move(items[i]);
    }
    items.resize(bleibt);
    return weg;
}

}

void event_Scan(const ereignis& e)
{
    const QString& z = e.zeile;
    const scan_werte w(e);
    // A scan names its system: one that reaches us after the jump to another system belongs to
    // the system left behind and must not land in the new one.
    const qint64 adresse = w.adresse();
    if (adresse >= 0 && m_aktuelles_system_nr > 0 && adresse != m_aktuelles_system_nr)
        return;

    // Before the file's first arrival (a journal begun mid-session) the scan's own system
    // stands for the current one.
    const QString system_name = e_aktuelles_system.isEmpty() ? w.wert(s_stern_system) : e_aktuelles_system;
    ed_item_kgb_cb_uc_ptr item = gemerktes_item(adresse);
    if (!item)
        item = item_neu_suchen(system_name, m_aktuelles_system_nr > 0 ? m_aktuelles_system_nr : adresse, e.zeit);
    const ed_systeme_ptr system_ptr = item->cl_system;
    ed_systeme& system = *system_ptr;
    if (!e_akt_gal_reg_nr.isEmpty())
        system.e_galactic_region_nr = e_akt_gal_reg_nr;

    const qint64 body_id = w.body_id();
    // The name is made only for a list that grows: it names the new records alone.
    if (system.bodies.size() - 1 < body_id)
        body_liste_verlaengern(system, body_id, w.name_nach_system(system.e_name), true);

    const bool auto_scan = w.auto_scan();
    ed_body& body = *system.bodies.at(body_id);
    const bool erster_scan = body.w_body_id < 0 || body.d_masse == k_platzhalter_masse;
    bool hatte_masse = false;
    bool stern = false;
    if (erster_scan) {
        const QString kurzname = w.kurzname(system_name);
        hatte_masse = body.d_masse > 0;
        stern = w.da(s_stellar_mass_da);
        body.w_body_id = body_id;
        if (stern && gleich(kurzname, u"A")) {
            body.flag_is_main_star = true;
            body.e_name = QStringLiteral("A");
        } else if (body_id == 0 && stern) {
            body.e_name = QStringLiteral("A");
            body.flag_is_main_star = true;
        } else {
            body.d_distanz = w.distanz();
            if (body.d_distanz < 0.0000001) {
                body.flag_is_main_star = true;
                system.w_main_star_id = body_id;
                body.e_name = QStringLiteral("A");
            } else {
                body.e_name = kurzname;
            }
        }
    }

    // The game does not pay for data taken from a nav beacon: such a body stays in the list
    // without a value until a scan of the commander's own.
    if (!w.navboje())
        body.flag_nur_navboje = false;
    else if (erster_scan)
        body.flag_nur_navboje = true;
    body.e_scan = z;
    if (w.da(s_entdeckt)) {
        body.flag_discovered = true;
    } else if (body.flag_is_main_star) {
        system.flag_erste_entdkg = true;
        if (zvf::flag_ansage_unentdecktes_system && e.live)
            dienste().ansage(QStringLiteral("System ist unentdeckt"));
    }
    if (w.da(s_gemappt_da) && w.da(s_gemappt))
        body.flag_ist_gemappt = true;

    if (stern)
        stern_daten(w, system, body);
    else if (w.da(s_masse_em_da))
        planet_daten(w, system, body_id, auto_scan, hatte_masse);
    else if (!w.da(s_stellar_mass_da))
        body.d_masse = 0;
    // A star scanned again keeps what its first scan gave it: its entry in the star list is
    // made once, and its mass, class and value stay.

    const ed_body& b = *system.bodies.at(body_id);
    if (erster_scan && b.d_masse != 0.0)
        ++system.w_planet_count;
    if (b.d_masse > 0.0)
        Grund_funktionen::Berechne_ucc_body_wert(w_aktueller_cmdr_index, w_akt_ucc_index, w_akt_ucc_item_index, body_id);
    item->m_time = e.zeit;
    anzeigen(system_ptr);
}

void event_FSSDiscoveryScan(const ereignis& e)
{
    const QString& z = e.zeile;
    const QString name = Grund_funktionen::wert_bis_getrimmt(z, u"SystemName:", u", ");
    const qint64 adresse = zeilen_adresse(z);
    // The discovery scan names its system: the totals go to that system's item even when the
    // cached item is still that of the system before.
    ed_item_kgb_cb_uc_ptr item = gemerktes_item(adresse);
    if (!item)
        item = item_neu_suchen(name, adresse, e.zeit);
    ed_systeme& system = *item->cl_system;
    const qint64 koerper = ganzzahl(Grund_funktionen::wert_bis_getrimmt(z, u"BodyCount:", u", "));
    const qint64 andere = ganzzahl(Grund_funktionen::wert_bis_getrimmt(z, u"NonBodyCount:", u", "));
    system.w_total_planet_count = koerper;
    // The count grows with every body id beyond it (the Scan and mapping handlers), and a body
    // record read back from the data file keeps its slot: a replay of the same journals over
    // stored data then finds the body list long enough and never raises it again, so a honk
    // read again must not set the count below what the first reading gave.
    system.w_total_body_count = std::max(system.w_total_body_count, Basiczusatzfunktionen::summe_begrenzt(koerper, andere));
    system.flag_honk = true;
    // Empty slots of the body list get records; the list is not lengthened to the total.
    for (auto& b : system.bodies) {
        if (!b)
            b = std::make_shared<ed_body>();
    }
    // The honk share belongs to bodies scanned before the honk as well.
    Grund_funktionen::ucc_system_wert_neu(w_aktueller_cmdr_index, w_akt_ucc_index, w_akt_ucc_item_index);
    item->m_time = e.zeit;
    anzeigen(item->cl_system);
}

void event_SAAScanComplete(const ereignis& e)
{
    const QString& z = e.zeile;
    const qint64 adresse = zeilen_adresse(z);
    ed_item_kgb_cb_uc_ptr item = gemerktes_item(-1);
    if (!item)
        item = item_neu_suchen(e_aktuelles_system, adresse, e.zeit);
    // A mapping of another system than the current item's changes nothing.
    if (item->cl_system->m_system_id != adresse)
        return;
    ed_systeme& system = *item->cl_system;
    if (ganzzahl(wert(z, u"BodyID:")) < 0)
        return;
    const qint64 body_id = body_id_der_zeile(z);
    if (system.bodies.size() - 1 < body_id) {
        const QString name = name_nach_system(extrahiere_typ_aus_event(u"BodyName:", z), system.e_name);
        body_liste_verlaengern(system, body_id, name, false);
    }
    const auto body = system.body(body_id);
    if (!body)
        throw std::out_of_range("Himmelskörper der Kartierung fehlt");
    const double sonden = dezimal(wert(z, u"ProbesUsed:"));
    const double ziel = dezimal(Basiczusatzfunktionen::mynthfield(Basiczusatzfunktionen::mynthfield(z, u"EfficiencyTarget:", 2), u" ", 1).trimmed());
    body->flag_effz_mapped = sonden <= ziel;
    if (body->flag_autoscan && !body->e_bio_spzies.isEmpty()) {
        body->e_bio_spzies.clear();
        body->w_anz_bio_signale = 0;
        body->flag_autoscan = false;
    }
    body->flag_wurde_gemappt = true;
    Grund_funktionen::Berechne_ucc_body_wert(w_aktueller_cmdr_index, w_akt_ucc_index, w_akt_ucc_item_index, body_id);
    item->m_time = e.zeit;
    anzeigen(item->cl_system);
}

void event_multi_sell_expl_data(const ereignis& e)
{
    const QString& z = e.zeile;
    if (!zvf::flag_keine_tick_daten_auswerten && zvf::w_datumzeit_vor_sieben_tagen < e.zeit) {
        // The amounts are read as whole numbers: a sale near the Int64 limit is booked at the
        // limit, never as 0 or rounded by a double.
        namespace bzf = Basiczusatzfunktionen;
        qint64 erloes = bzf::betrag_begrenzt(Grund_funktionen::wert_bis_getrimmt(z, u"TotalEarnings:", u"}"));
        if (erloes == 0)
            erloes = bzf::summe_begrenzt(bzf::betrag_begrenzt(wert(z, u"BaseValue:")), bzf::betrag_begrenzt(wert(z, u"Bonus:")));
        auto m = Grund_funktionen::pseudo_mission_hier();
        m->m_abgabe_zeit = e.zeit;
        m->c_abgabe_zeit = ereignis_zeit_objekt(e);
        m->id = pseudo_mission_id(e.zeit, e.zeilen_index);
        m->m_bezahlung = erloes;
        m->quell_fraktion = e_aktuelle_stations_fraktion;
        m->w_interne_quell_frkt_id = Suchen::Fraktions_nr_ermitteln(m->quell_fraktion);
        m->quell_station = e_aktuelle_station;
        m->e_missions_name = QStringLiteral("Verkauf von Explorationsdaten");
        m->missions_typ = 4;
        m->e_mission_typ = QStringLiteral("Mission_intern_sell_uc");
        // The station type tells a sale at a fleet carrier from one at a station, as for the
        // other sales and hand-ins.
        m->e_stations_typ = e_akt_stations_typ;
        auto& meldungen = aenderungs_meldungen::missionen();
        if (Grund_funktionen::pflicht_empfaenger(meldungen, &missions_meldungen::mission_zu_buchen, "mission_zu_buchen"))
            emit meldungen.mission_zu_buchen(m);
    }

    const auto cmdr = cmdr_pflicht();
    const qint64 g = Suchen::ucc_gruppen_index(w_aktueller_cmdr_index);
    if (g >= 0) {
        ed_kgb_cb_uc& gruppe = *cmdr->cl_items_kgb_etc.at(g);
        // The items sold are freed on the read-in's threads while one runs.
        entsorgung::abgeben(verkaufte_entfernen(gruppe, verkaufte_systeme(z)));
        if (gruppe.cl_items.isEmpty())
            gruppe.m_ges_summe = 0;
        else
            Grund_funktionen::ucc_wert_eines_cmdrs_neu_berechnen(w_aktueller_cmdr_index, -1);
        gruppe.m_letztes_abgabe_datum = e.zeit;
    }
    w_akt_ucc_item_index =
        Suchen::suche_sternsystem_in_ucc_daten(e_aktuelles_system, w_aktueller_cmdr_index, -1, w_akt_ucc_index, false,
                                               e.zeit, m_aktuelles_system_nr);
    if (w_akt_ucc_index < 0 || w_akt_ucc_item_index < 0)
        Grund_funktionen::stelle_akt_system_daten_dar();
    Grund_funktionen::datiere_nicht_abgegebenes_system_auf(w_aktueller_cmdr_index);
    Grund_funktionen::datiere_kgb_cB_uc_auf();
}

void erkundung_anbinden()
{
    registriere_handler(u"Scan", &event_Scan);
    registriere_vorab_leser(u"Scan", &scan_stellen_lesen);
    // The tables for the lines prepared before the first Scan is evaluated.
    geltende_tabellen();
    registriere_handler(u"FSSDiscoveryScan", &event_FSSDiscoveryScan);
    registriere_handler(u"SAAScanComplete", &event_SAAScanComplete);
    registriere_handler(u"MultiSellExplorationData", &event_multi_sell_expl_data);
    registriere_handler(u"SellExplorationData", &event_multi_sell_expl_data);
}

}
