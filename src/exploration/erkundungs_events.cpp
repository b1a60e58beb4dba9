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

#include <algorithm>
#include <bitset>
#include <iterator>
#include <stdexcept>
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

qint64 ganzzahl(const QString& text)
{
    return Basiczusatzfunktionen::ganzzahl_aus(dezimal(text), 0);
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

// The places of a Scan line's values, on a thread that prepares the journal files.
bool scan_stellen_lesen(QStringView z, std::vector<vorab_stelle>& aus)
{
    const size_t anfang = aus.size();
    aus.resize(anfang + k_scan_stellen);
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
    return true;
}

// The values of a Scan line: from the places found ahead, or looked up in the line as it is.
class scan_werte {
public:
    explicit scan_werte(const ereignis& e)
        : m_z(e.zeile), m_s(e.vorab_anzahl == k_scan_stellen ? e.vorab : nullptr)
    {
    }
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
    bool da(scan_nr nr) const
    {
        Q_ASSERT(k_scan_schluessel[nr].art == scan_art::da || k_scan_schluessel[nr].art == scan_art::wahr);
        if (m_s)
            return m_s[nr].da;
        return k_scan_schluessel[nr].art == scan_art::wahr ? feld_beginnt_wahr(m_z, k_scan_schluessel[nr].text)
                                                            : finde(m_z, k_scan_schluessel[nr].text) >= 0;
    }
    qint64 adresse() const
    {
        return m_s ? adresse_aus_wert(m_s[s_adresse_da].da, vorab_ansicht(m_z, m_s[s_adresse])) : zeilen_adresse(m_z);
    }
    qint64 body_id() const { return m_s ? body_id_aus_wert(vorab_ansicht(m_z, m_s[s_body_id])) : body_id_der_zeile(m_z); }

private:
    QStringView m_z;
    const vorab_stelle* m_s;
};

void stern_daten(const scan_werte& z, ed_systeme& system, ed_body& body)
{
    body.flag_is_sun = true;
    body.d_masse = dezimal(z.wert(s_stellar_mass));
    QString typ = z.wert(s_star_type);
    const qint64 klasse = Suchen::ermittele_stern_id(typ);
    const QString leuchtkraft = z.typ(s_luminosity);
    body.e_stern_typen = QString::number(klasse) + QLatin1Char(';') + leuchtkraft;
    if (gleich(body.e_name, u"A") && system.e_system_sterne.isEmpty())
        system.e_system_sterne = QStringLiteral("A-") + body.e_stern_typen;
    else
        system.e_system_sterne += QLatin1Char(',') + body.e_name + QLatin1Char('-') + body.e_stern_typen;
    typ += z.wert(s_subclass);
    body.e_typ_lang = typ;
    const auto klasse_k = Grund_funktionen::faktor_k(body.e_typ_lang, false, true);
    body.w_k = klasse_k.k;
    body.e_typ_kurz = klasse_k.kurz.trimmed();
}

// The two star entries of a planet: the main star's and its parent star's.
QString stern_typen_des_planeten(const ed_systeme& system, const ed_body& body)
{
    const QString& sterne = system.e_system_sterne;
    QString typen = sterne.section(QLatin1Char(','), 0, 0);
    const qsizetype blank = body.e_name.indexOf(QLatin1Char(' '));
    const QString praefix = (blank < 0 ? body.e_name : body.e_name.left(blank)) + QLatin1Char('-');
    const qsizetype p = sterne.indexOf(praefix, 0, Qt::CaseInsensitive);
    if (p >= 0) {
        const qsizetype ab = p + praefix.size();
        const qsizetype ende = sterne.indexOf(QLatin1Char(','), ab);
        return typen + QLatin1Char(',') + praefix + sterne.mid(ab, ende < 0 ? -1 : ende - ab);
    }
    return typen + QLatin1Char(',') + typen;
}

void planet_daten(const scan_werte& z, ed_systeme& system, qint64 body_id, bool auto_scan, bool hatte_masse)
{
    ed_body& body = *system.bodies.at(body_id);
    body.d_masse = dezimal(z.wert(s_masse_em));
    body.flag_is_sun = false;
    if (gleich(z.wert(s_terraform), u"Terraformable"))
        body.flag_terraformierbar = true;
    body.e_typ_lang = z.wert(s_planet_class);
    body.flag_landable = gleich(z.wert(s_landable), u"true");
    body.e_atmosph_typ = Suchen::ermittle_atmosphaeren_nr(z.typ(s_atmosphere).trimmed());
    body.d_suface_gravity = ed_body::schwerkraft_aus_journal(dezimal(z.typ(s_gravity).trimmed()));
    body.d_surface_temp = dezimal(z.typ(s_temperatur).trimmed());
    body.d_suface_pressure = ed_body::druck_aus_journal(dezimal(z.typ(s_druck).trimmed()));
    body.e_volcanism = Suchen::ermittle_vulkanismus_nr(z.typ(s_volcanism).trimmed(), false);
    body.e_mats = Suchen::ermittele_bio_mats_von_planet(z.typ(s_materials));
    const auto klasse_k = Grund_funktionen::faktor_k(body.e_typ_lang, body.flag_terraformierbar, body.flag_is_sun);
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
    body_liste_verlaengern(system, body_id, name_nach_system(w.typ(s_body_name_typ), system.e_name), true);

    const QString scan_typ = w.typ(s_scan_typ);
    const bool auto_scan = gleich(scan_typ, u"AutoScan");
    const QString voller_name = w.wert(s_body_name);
    const QString kurzname = Basiczusatzfunktionen::mynthfield(voller_name, system_name, 2).trimmed();

    ed_body& body = *system.bodies.at(body_id);
    const bool erster_scan = body.w_body_id < 0 || body.d_masse == k_platzhalter_masse;
    bool hatte_masse = false;
    bool stern = false;
    if (erster_scan) {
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
            body.d_distanz = dezimal(w.wert(s_distanz));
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
    if (!gleich(scan_typ, u"NavBeaconDetail"))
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
    registriere_handler(u"FSSDiscoveryScan", &event_FSSDiscoveryScan);
    registriere_handler(u"SAAScanComplete", &event_SAAScanComplete);
    registriere_handler(u"MultiSellExplorationData", &event_multi_sell_expl_data);
    registriere_handler(u"SellExplorationData", &event_multi_sell_expl_data);
}

}
