// The journal event dispatcher: every journal line of the game passes through here, from the
// start-up replay, the rebuild, the seven-day recompute, the live check and the developer
// window alike. The branches are looked up in a hash of the lower-case event names, which keeps
// the chain's behaviour (one branch per name; the mission and commander-record gates) without
// ninety string comparisons per line.

#include "journal/event_auswertung.h"
#include "journal/event_intern.h"

#include "core/basiczusatzfunktionen.h"
#include "core/cl_datei.h"
#include "core/ed_cmdr.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/journal_zeilen.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/routen_auswahl.h"
#include "journal/event_register.h"
#include "journal/live_stand.h"
#include "journal/materialien.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zvf = zentrale_variablen_festlegungen;

namespace Event_auswertung {

namespace {

enum class zweig {
    ReceiveText, ShipTargeted, Music, LoadGame, ApproachBody, LeaveBody, ColonisationConstructionDepot,
    ColonisationContribution, Commander, NewCommander, Docked, Fileheader, Continued, StartJump, SupercruiseEntry,
    SupercruiseExit, SupercruiseDestinationDrop, Touchdown, Liftoff, LaunchSRV, DockSRV, Disembark, Embark,
    DropshipDeploy, WingJoin, WingLeave, FSDJump, Location, CarrierLocation, Shutdown, Undocked, CodexEntry,
    Scan, FSSDiscoveryScan, FSSBodySignals, SAAScanComplete, ScanOrganic, SAASignalsFound, FactionKillBond,
    Bounty, RedeemVoucher, MultiSellExplorationData, SellExplorationData, SellOrganicData, Died, CarrierBuy,
    CarrierJumpRequest, CarrierJumpCancelled, CarrierStats, CarrierJump, SelfDestruct, CargoTransfer, NavRoute,
    NavRouteClear, LaunchDrone, ProspectedAsteroid, Loadout, Cargo, Market, MarketBuy, MarketSell,
    // behind the seven-day mission gate
    CargoDepot, MissionAbandoned, MissionAccepted, MissionCompleted, MissionFailed, MissionRedirected,
    // behind the commander-record gate
    Backpack, EngineerProgress, Materials, Progress, Rank, Reputation, ShipLocker, Statistics, PowerPlay,
    PowerplayLeave, SquadronStartup, KickedFromSquadron, LeftSquadron, Synthesis, MaterialCollected,
    MaterialTrade, EngineerCraft, BuyMicroResources, SellMicroResources, CollectItems, TransferMicroResources,
    TradeMicroResources, UpgradeSuit,
};

constexpr auto k_erster_missions_zweig = zweig::CargoDepot;
constexpr auto k_erster_cmdr_zweig = zweig::Backpack;

// The event names in the order of the enumeration above (as views: their lengths are asked for
// every line).
constexpr QStringView k_namen[] = {
    u"ReceiveText", u"ShipTargeted", u"Music", u"LoadGame", u"ApproachBody", u"LeaveBody",
    u"ColonisationConstructionDepot", u"ColonisationContribution", u"Commander", u"NewCommander", u"Docked",
    u"Fileheader", u"Continued", u"StartJump", u"SupercruiseEntry", u"SupercruiseExit", u"SupercruiseDestinationDrop",
    u"Touchdown", u"Liftoff", u"LaunchSRV", u"DockSRV", u"Disembark", u"Embark", u"DropshipDeploy", u"WingJoin",
    u"WingLeave", u"FSDJump", u"Location", u"CarrierLocation", u"Shutdown", u"Undocked", u"CodexEntry", u"Scan",
    u"FSSDiscoveryScan", u"FSSBodySignals", u"SAAScanComplete", u"ScanOrganic", u"SAASignalsFound",
    u"FactionKillBond", u"Bounty", u"RedeemVoucher", u"MultiSellExplorationData", u"SellExplorationData",
    u"SellOrganicData", u"Died", u"CarrierBuy", u"CarrierJumpRequest", u"CarrierJumpCancelled", u"CarrierStats",
    u"CarrierJump", u"SelfDestruct", u"CargoTransfer", u"NavRoute", u"NavRouteClear", u"LaunchDrone",
    u"ProspectedAsteroid", u"Loadout", u"Cargo", u"Market", u"MarketBuy", u"MarketSell", u"CargoDepot",
    u"MissionAbandoned", u"MissionAccepted", u"MissionCompleted", u"MissionFailed", u"MissionRedirected",
    u"Backpack", u"EngineerProgress", u"Materials", u"Progress", u"Rank", u"Reputation", u"ShipLocker",
    u"Statistics", u"PowerPlay", u"PowerplayLeave", u"SquadronStartup", u"KickedFromSquadron", u"LeftSquadron",
    u"Synthesis", u"MaterialCollected", u"MaterialTrade", u"EngineerCraft", u"BuyMicroResources",
    u"SellMicroResources", u"CollectItems", u"TransferMicroResources", u"TradeMicroResources", u"UpgradeSuit",
};
static_assert(std::size(k_namen) == std::size_t(zweig::UpgradeSuit) + 1);
constexpr int k_zweig_anzahl = int(std::size(k_namen));

// Frequent events without a branch. Known by name, their lines get the name text without an
// allocation like the others; the first two are not evaluated at all.
constexpr QStringView k_weitere_namen[] = {
    u"FSSSignalDiscovered", u"UnderAttack", u"BackpackChange", u"FSDTarget", u"FuelScoop", u"MiningRefined",
    u"SuitLoadout", u"ReservoirReplenished", u"DockingRequested", u"DockingGranted", u"ShieldState",
    u"CommunityGoal", u"NpcCrewPaidWage", u"ScanBaryCentre", u"FSSAllBodiesFound", u"Friends",
    u"ApproachSettlement", u"RefuelAll", u"PowerplayMerits", u"DropItems", u"Missions", u"ModuleInfo",
};
constexpr int k_nr_FSSSignalDiscovered = k_zweig_anzahl;
constexpr int k_nr_UnderAttack = k_zweig_anzahl + 1;
constexpr int k_namens_anzahl = k_zweig_anzahl + int(std::size(k_weitere_namen));

struct name_hash {
    size_t operator()(QStringView s) const noexcept { return Grund_funktionen::event_namens_hash(s); }
};

// Open-addressing table over the event names: the dispatcher's own branches, the frequent names
// without one, and every name a handler is registered for. A name is found with one hash and one
// comparison; its number also indexes the registered handlers.
class namens_tabelle {
public:
    namens_tabelle()
    {
        std::fill(std::begin(m_platz), std::end(m_platz), -1);
        for (int i = 0; i < k_namens_anzahl; ++i)
            eintragen(i);
        m_handler.resize(k_namens_anzahl);
        m_leser.resize(k_namens_anzahl);
    }
    // The number of `name` (letter case ignored): below `k_zweig_anzahl` its branch; -1 when
    // the table does not hold it.
    int finde(QStringView name) const { return finde(name, name_hash{}(name)); }
    // The same with the name's hash reckoned already.
    int finde(QStringView name, size_t hash) const
    {
        bool genau = false;
        return finde(name, hash, genau);
    }
    // The same; `genau` tells whether the table writes the name found exactly as `name`.
    int finde(QStringView name, size_t hash, bool& genau) const
    {
        genau = false;
        if (name.isEmpty())
            return -1;
        size_t p = hash & (k_groesse - 1);
        while (m_platz[p] >= 0) {
            const QStringView t = text(m_platz[p]);
            // Nearly every line writes its name as the table does.
            if (t.size() == name.size()
                && std::memcmp(t.utf16(), name.utf16(), size_t(t.size()) * sizeof(char16_t)) == 0) {
                genau = true;
                return m_platz[p];
            }
            if (Basiczusatzfunktionen::gleich_ohne_fall(name, t))
                return m_platz[p];
            p = (p + 1) & (k_groesse - 1);
        }
        return -1;
    }
    // The name of number `nr`: a branch's name, a frequent one, then the registered ones.
    QStringView text(int nr) const
    {
        if (nr < k_zweig_anzahl)
            return k_namen[nr];
        if (nr < k_namens_anzahl)
            return k_weitere_namen[nr - k_zweig_anzahl];
        return m_weitere.at(nr - k_namens_anzahl);
    }
    // The number of `name`, taken into the table when it is new.
    int nummer_fuer(QStringView name)
    {
        const int nr = finde(name);
        if (nr >= 0)
            return nr;
        // Half full at most keeps the probes short; the game has a few hundred event names.
        if (k_namens_anzahl + m_weitere.size() + 1 > qsizetype(k_groesse / 2))
            throw std::length_error("Zu viele Ereignisnamen registriert");
        m_weitere.append(name.toString());
        const int neu = k_namens_anzahl + int(m_weitere.size()) - 1;
        eintragen(neu);
        m_handler.resize(neu + 1);
        m_leser.resize(neu + 1);
        return neu;
    }
    std::vector<QVarLengthArray<event_handler, 2>>& handler() { return m_handler; }
    // The reader of the places of number `nr`'s values, found ahead (null: none).
    std::vector<vorab_leser>& leser() { return m_leser; }
    vorab_leser leser_von(int nr) const { return nr >= 0 && size_t(nr) < m_leser.size() ? m_leser[size_t(nr)] : nullptr; }
    size_t handler_anzahl() const { return m_handler.size(); }
    const QVarLengthArray<event_handler, 2>* handler_von(int nr) const
    {
        return nr >= 0 && size_t(nr) < m_handler.size() && !m_handler[nr].isEmpty() ? &m_handler[nr] : nullptr;
    }

private:
    void eintragen(int nr)
    {
        size_t p = name_hash{}(text(nr)) & (k_groesse - 1);
        while (m_platz[p] >= 0)
            p = (p + 1) & (k_groesse - 1);
        m_platz[p] = nr;
    }

    static constexpr size_t k_groesse = 1024;
    int m_platz[k_groesse];
    QStringList m_weitere;
    std::vector<QVarLengthArray<event_handler, 2>> m_handler;
    std::vector<vorab_leser> m_leser;
};

// The table is filled at start by the wiring; a reset of the modules keeps the program's wiring.
namens_tabelle& tabelle()
{
    static namens_tabelle t; // kein Modulzustand: the program's wiring, filled at start
    return t;
}

// The name of number `nr` of the table.
QStringView namen_text(int nr) { return tabelle().text(nr); }

bool ist(zweig z, zweig erster) { return int(z) >= int(erster); }

// The commander-record gate: a commander-wide line the record already holds (line `zeile` of
// the journal `datei`) is never evaluated again.
std::shared_ptr<ed_cmdr> cmdr_tor(const QString& datei, qint64 zeile)
{
    if (zvf::flag_keine_tick_daten_auswerten)
        return nullptr;
    auto cmdr = aktueller_cmdr();
    if (!cmdr || Cmdr_stempel::schon_ausgewertet(*cmdr, m_aktuelle_event_zeit, datei, zeile))
        return nullptr;
    return cmdr;
}

// The material snapshot `liste` with change event `e` applied (`zusatz` empty: the event's line).
QString materialien(const ereignis& e, const QString& zusatz, const QString& liste)
{
    return Grund_funktionen::material_anzahl_veraendern(e, zusatz, liste);
}

// The material list of UpgradeSuit: the "Resources:" array up to its first "]".
QString upgrade_ressourcen(const QString& zeile)
{
    return Grund_funktionen::wert_bis(zeile, u"Resources:", u"]");
}

void cmdr_zweig(zweig z, const ereignis& e, ed_cmdr& c)
{
    const QString& zeile = e.zeile;
    switch (z) {
    case zweig::Backpack:
        c.e_back_pack = zeile.contains(u"Name:", Qt::CaseInsensitive) ? zeile : QString();
        break;
    case zweig::EngineerProgress: c.e_engineer_progress = zeile; break;
    case zweig::Materials: c.e_materials = zeile; break;
    case zweig::Progress: c.e_progress = zeile; break;
    case zweig::Rank: c.e_rank = zeile; break;
    case zweig::Reputation: c.e_reputation = zeile; break;
    case zweig::ShipLocker:
        // A short ShipLocker line only says that the locker file changed; it holds no content.
        if (zeile.size() <= 66)
            return;
        c.e_shiplocker = zeile;
        break;
    case zweig::Statistics: c.e_statistic = zeile; break;
    case zweig::PowerPlay: c.e_powerplay = zeile; break;
    case zweig::PowerplayLeave: c.e_powerplay.clear(); break;
    case zweig::SquadronStartup: c.e_squadron = Grund_funktionen::extrahiere_typ_aus_event("SquadronName", zeile); break;
    case zweig::KickedFromSquadron:
    case zweig::LeftSquadron: c.e_squadron.clear(); break;
    case zweig::Synthesis:
    case zweig::MaterialCollected:
    case zweig::MaterialTrade:
    case zweig::EngineerCraft: c.e_materials = materialien(e, QString(), c.e_materials); break;
    case zweig::BuyMicroResources:
    case zweig::SellMicroResources:
    case zweig::TradeMicroResources:
        c.e_shiplocker = materialien(e, QString(), c.e_shiplocker);
        break;
    case zweig::UpgradeSuit:
        c.e_shiplocker = materialien(e, upgrade_ressourcen(zeile), c.e_shiplocker);
        break;
    case zweig::CollectItems:
    case zweig::TransferMicroResources:
    default: return;
    }
    Cmdr_stempel::setzen(c, e);
}

// The branches of the chain before the two gates. `hole()` gives the event; a branch that
// does not look at it leaves the line unconverted.
template <typename Hole>
void zweig_ausfuehren(zweig z, const Hole& hole)
{
    using namespace zweige;
    switch (z) {
    case zweig::ReceiveText: event_ReceiveText(hole()); break;
    case zweig::ShipTargeted: ship_targeted(hole()); break;
    case zweig::Music: music(hole()); break;
    case zweig::LoadGame: load_game(hole()); break;
    case zweig::ApproachBody: event_approachBody(hole()); break;
    case zweig::LeaveBody: leave_body(hole()); break;
    // The colonisation part registers its handlers for these two.
    case zweig::ColonisationConstructionDepot:
    case zweig::ColonisationContribution: break;
    case zweig::Commander: commander(hole()); break;
    case zweig::NewCommander: new_commander(hole()); break;
    case zweig::Docked:
        e_aktueller_zustand = QStringLiteral(" gedockt");
        event_docked(hole());
        break;
    case zweig::Fileheader: fileheader(hole()); break;
    case zweig::Continued: continued(); break;
    case zweig::StartJump: start_jump(hole()); break;
    case zweig::SupercruiseEntry: supercruise_entry(hole()); break;
    case zweig::SupercruiseExit: schiffs_zustand(hole(), z_supercruise_exit); break;
    case zweig::SupercruiseDestinationDrop: supercruise_destination_drop(hole()); break;
    case zweig::Touchdown: schiffs_zustand(hole(), z_touchdown); break;
    case zweig::Liftoff: schiffs_zustand(hole(), z_liftoff); break;
    case zweig::LaunchSRV: schiffs_zustand(hole(), z_launch_srv); break;
    case zweig::DockSRV: schiffs_zustand(hole(), z_dock_srv); break;
    case zweig::Disembark: schiffs_zustand(hole(), z_disembark); break;
    case zweig::Embark: embark(hole()); break;
    case zweig::DropshipDeploy: flag_on_foot = true; break;
    case zweig::WingJoin: flag_in_wing = true; break;
    case zweig::WingLeave: flag_in_wing = false; break;
    case zweig::FSDJump:
        event_fsdjump(hole());
        e_aktueller_zustand = QStringLiteral(" im Hyperjump");
        break;
    case zweig::Location: event_location(hole()); break;
    // "CarrierLocation" and "CarrierJumpRequest" are the routes' registered handlers.
    case zweig::Shutdown: shutdown(hole()); break;
    case zweig::Undocked: undocked(hole()); break;
    case zweig::CodexEntry: codex_entry(hole()); break;
    case zweig::RedeemVoucher:
        // The goods a mission needs are of no more interest once its reward is collected.
        if (hole().live)
            Seitenfenster::schliesse_wenn_offen(Seitenfenster::fenster::missions_waren);
        break;
    case zweig::Died: tod(hole(), false); break;
    case zweig::CarrierBuy: break;
    case zweig::CarrierJumpCancelled: carrier_jump_cancelled(hole()); break;
    case zweig::CarrierStats: carrier_stats(hole()); break;
    case zweig::CarrierJump: carrier_jump(hole()); break;
    case zweig::SelfDestruct: tod(hole(), true); break;
    case zweig::NavRoute: nav_route(hole()); break;
    case zweig::NavRouteClear:
        if (hole().live)
            event_NavRouteClear();
        break;
    case zweig::Market: market(hole()); break;
    default: break;
    }
}

// The handlers registered for number `nr`, in their order.
template <typename Hole>
void rufe_handler(int nr, const Hole& hole)
{
    if (const auto* liste = tabelle().handler_von(nr)) {
        for (event_handler h : *liste)
            h(hole());
    }
}

// `nr`: the name's number in the table (`tabelle().finde(name)`); `datei` and `zeile`: where
// the line stands. The dispatcher's own branch first, then the registered handlers, each behind
// the gate of its name's range. `hole()` gives the event, made the first time it is asked for: a
// line that passes no gate and has no handler is not converted at all.
template <typename Hole>
void verteile(int nr, const QString& datei, qint64 zeile, const Hole& hole)
{
    const int i = nr < k_zweig_anzahl ? nr : -1;
    if (i < 0) {
        // A name without a branch of its own: only registered handlers look at it.
        rufe_handler(nr, hole);
        return;
    }
    const auto z = zweig(i);
    if (!ist(z, k_erster_missions_zweig)) {
        zweig_ausfuehren(z, hole);
        rufe_handler(nr, hole);
        return;
    }
    if (!ist(z, k_erster_cmdr_zweig)) {
        if (zweige::missions_tor_offen())
            rufe_handler(nr, hole);
        return;
    }
    if (auto cmdr = cmdr_tor(datei, zeile)) {
        cmdr_zweig(z, hole(), *cmdr);
        rufe_handler(nr, hole);
    }
}

// Body or system, then station, then the ship state. Made anew whenever one of them changes,
// which many lines do: the text is put together on the stack and allocated once.
QString positions_text()
{
    QVarLengthArray<QChar, 256> position;
    const auto an = [&position](QStringView teil) { position.append(teil.data(), teil.size()); };
    if (!e_akt_body.isEmpty())
        an(e_akt_body), an(u" ");
    else if (!e_aktuelles_system.isEmpty())
        an(e_aktuelles_system), an(u" ");
    else if (e_aktuelle_station_anzeige.isEmpty())
        an(Textdaten::wtxt_oder(Textdaten::k_wtxt_Unbekannt, QStringLiteral("Unbekannt"))), an(u" ");
    // The station as the player knows it, not the game's key for it.
    if (!e_aktuelle_station_anzeige.isEmpty())
        an(e_aktuelle_station_anzeige);
    const QStringView bisher(position.constData(), position.size());
    if (e_aktueller_zustand.isEmpty())
        return bisher.toString();
    const QStringView getrimmt = bisher.trimmed();
    QString ergebnis;
    ergebnis.reserve(getrimmt.size() + 1 + e_aktueller_zustand.size());
    ergebnis.append(getrimmt).append(u' ').append(e_aktueller_zustand);
    return ergebnis;
}

// Position text and the commander's stored position, for every line that did not fail (line
// `zeile` of the journal `datei`).
void gemeinsamer_schluss(const QString& datei, qint64 zeile)
{
    // Most lines change none of the four parts; then the text stays as it is.
    positions_teile& t = c_letzte_positions_teile;
    using Basiczusatzfunktionen::genau_gleich;
    const bool gleich_wie_vorher = !e_aktuelle_position.isEmpty() && genau_gleich(t.body, e_akt_body)
        && genau_gleich(t.system, e_aktuelles_system) && genau_gleich(t.station, e_aktuelle_station_anzeige)
        && genau_gleich(t.zustand, e_aktueller_zustand);
    if (!gleich_wie_vorher) {
        t = {e_akt_body, e_aktuelles_system, e_aktuelle_station_anzeige, e_aktueller_zustand};
        e_aktuelle_position = positions_text();
    }

    // The current commander as `aktueller_cmdr` gives it, without counting a reference for every line.
    if (w_aktueller_cmdr_index >= cl_cmdrs.size())
        throw std::out_of_range("Kommandantenindex außerhalb der Liste");
    if (ed_cmdr* cmdr = w_aktueller_cmdr_index < 0 ? nullptr : cl_cmdrs.at(w_aktueller_cmdr_index).get()) {
        if (cmdr->m_lst_upd_time <= m_aktuelle_event_zeit && !genau_gleich(cmdr->e_position, e_aktuelle_position)) {
            cmdr->e_position = e_aktuelle_position;
            Cmdr_stempel::setzen(*cmdr, m_aktuelle_event_zeit, datei, zeile);
        }
    }

    if (zvf::flag_material_audatiert) {
        zvf::m_timer_materialien_aufdatieren =
            Basiczusatzfunktionen::myticks() + (flag_akt_event_zeit_ist_jetzt ? 60 : 300);
        zvf::flag_material_audatiert = false;
    }
}

// "Now minus 20 seconds" changes once a second; a replay asks for it hundreds of thousands of
// times, so it is worked out again only when the clock has moved on to another second.
qint64 live_grenze()
{
    const qint64 sekunde = Uhr::jetzt_utc_sekunden();
    if (sekunde != m_live_grenze_sekunde) {
        m_live_grenze_sekunde = sekunde;
        m_live_grenze = Grund_funktionen::aktuelle_zulu_zeit(-20, 0).toLongLong();
    }
    return m_live_grenze;
}

// The text of an event name read from a line. A name of the table written exactly as there
// shares the table's text, so the usual lines allocate nothing for it.
QString namens_text_aus(int nr, QStringView name)
{
    if (nr >= 0) {
        const QStringView bekannt = namen_text(nr);
        if (name == bekannt)
            return QString::fromRawData(reinterpret_cast<const QChar*>(bekannt.utf16()), bekannt.size());
    }
    return name.toString();
}

// The journal file of a line: the one named by the caller, else the file being evaluated.
QString datei_von(const QString& datei)
{
    if (!datei.isEmpty())
        return datei;
    return cl_aktueller_dateifile ? cl_aktueller_dateifile->e_datei_name : QString();
}

// The line being evaluated: a text in read form, or an event line of ASCII bytes of a file
// record, brought into read form the first time it is asked for.
class zeilen_quelle {
public:
    explicit zeilen_quelle(const QString& text) : m_text(&text) {}
    // Element `index` of `zeilen`, held as the bytes `roh`; what was prepared ahead for it is
    // taken from there.
    zeilen_quelle(QLatin1StringView roh, const journal_zeilen& zeilen, qsizetype index)
        : m_roh(roh), m_zeilen(&zeilen), m_index(index), m_vorbereitet(zeilen.lese_form_vorbereitet(index))
    {
    }
    bool ist_roh() const { return m_text == nullptr; }
    QLatin1StringView roh() const { return m_roh; }
    // The bytes `roh` points into.
    const QByteArray& bytes() const { return m_zeilen->bytes(); }
    // The head of a line of bytes: read ahead, or from its first bytes now.
    bool kopf_aus_roh(Grund_funktionen::kopf_puffer& puffer, Grund_funktionen::event_kopf& kopf) const
    {
        switch (m_zeilen->kopf_vorbereitet(m_index, kopf)) {
        case journal_zeilen::kopf_stand::gelesen: return true;
        case journal_zeilen::kopf_stand::nicht_lesbar: return false;
        case journal_zeilen::kopf_stand::offen: break;
        }
        return Grund_funktionen::event_kopf_aus_roh(m_roh, puffer, kopf);
    }
    // The line in read form when it was made ahead; null otherwise.
    const QString* vorbereitet() const { return m_vorbereitet; }
    // The places of the ":" of `text`, when `text` is exactly that line made ahead.
    bool doppelpunkte_fuer(const QString& text, const qint32*& stellen, const uchar*& vorzeichen, qsizetype& anzahl) const
    {
        return m_vorbereitet && text.constData() == m_vorbereitet->constData() && text.size() == m_vorbereitet->size()
            && m_zeilen->doppelpunkte_vorbereitet(m_index, stellen, vorzeichen, anzahl);
    }
    // The places of the values of `text` found ahead, when `text` is exactly that line made ahead.
    bool stellen_fuer(const QString& text, const vorab_stelle*& stellen, qsizetype& anzahl) const
    {
        return m_vorbereitet && text.constData() == m_vorbereitet->constData() && text.size() == m_vorbereitet->size()
            && m_zeilen->stellen_vorbereitet(m_index, stellen, anzahl);
    }
    // The line as the record's `at()` gives it.
    const QString& text() const
    {
        if (m_text)
            return *m_text;
        if (m_vorbereitet)
            return *m_vorbereitet;
        if (!m_umgewandelt) {
            m_umgewandelt_text = Grund_funktionen::in_lese_form(m_roh);
            m_umgewandelt = true;
        }
        return m_umgewandelt_text;
    }

private:
    const QString* m_text = nullptr;
    QLatin1StringView m_roh;
    const journal_zeilen* m_zeilen = nullptr;
    qsizetype m_index = -1;
    const QString* m_vorbereitet = nullptr;
    mutable QString m_umgewandelt_text;
    mutable bool m_umgewandelt = false;
};

// Whether the stored time text is `zeitstempel`, letter for letter (most lines share their
// second with the line before).
bool gleicher_zeitstempel(const QString& gespeichert, QStringView zeitstempel)
{
    return gespeichert.size() == zeitstempel.size()
        && std::memcmp(gespeichert.constData(), zeitstempel.data(), size_t(zeitstempel.size()) * sizeof(QChar)) == 0;
}

// `ziel` becomes the text `neu`. Nearly every second line brings a new second: its text is
// written into the one of the second before last, kept aside for it, when nothing shares that
// any more (the time object of the line before let go of it when it took the text after it);
// otherwise it is made anew and the one it replaces is kept aside instead.
void zeitstempel_uebernehmen(QString& ziel, QStringView neu)
{
    QString& reserve = m_zeitstempel_reserve;
    if (reserve.size() == neu.size() && reserve.isDetached())
        std::copy(neu.begin(), neu.end(), reserve.data());
    else
        reserve = neu.toString();
    ziel.swap(reserve);
}

// The event of a line, made the first time a branch or handler asks for it. Held in place:
// most lines make none, and an empty `std::optional` of it costs clearing its room every line.
class spaetes_ereignis {
public:
    spaetes_ereignis() = default;
    spaetes_ereignis(const spaetes_ereignis&) = delete;
    spaetes_ereignis& operator=(const spaetes_ereignis&) = delete;
    ~spaetes_ereignis()
    {
        if (m_da)
            std::destroy_at(&wert());
    }
    bool da() const { return m_da; }
    template <typename... Teile>
    const ereignis& machen(Teile&&... teile)
    {
        ::new (static_cast<void*>(m_speicher)) ereignis{std::forward<Teile>(teile)...};
        m_da = true;
        return wert();
    }
    const ereignis& wert() const { return *std::launder(reinterpret_cast<const ereignis*>(m_speicher)); }

private:
    alignas(ereignis) unsigned char m_speicher[sizeof(ereignis)];
    bool m_da = false;
};

// Whether a line of time `zeit` read for the first time is young: written less than 20 seconds
// ago. The mark moves on with the clock alone, so a line no later than the mark worked out last
// is not young now either, and the clock is not asked again for it (a replay's lines are old); a
// test clock set anew since is another clock, and the mark is worked out anew for it.
bool ist_jung(qint64 zeit)
{
    if (m_live_grenze_uhr == Uhr::stand() && zeit <= m_live_grenze
        && m_live_grenze_sekunde != std::numeric_limits<qint64>::min())
        return false;
    m_live_grenze_uhr = Uhr::stand();
    return live_grenze() < zeit;
}

// Evaluates the line; false when it is none to evaluate (no event line, or one of the events
// skipped before their time is read).
bool werte_aus(const zeilen_quelle& quelle, qint64 zeilen_index, const QString& datei, QString& name,
               std::optional<bool>& erstmals_gelesen)
{
    // A line of ASCII bytes is known by its first bytes: the splitter made it an event line by
    // the dispatcher's own test, and its head is read without converting the rest. Any other
    // line, or one whose head needs more, is converted whole and read as before.
    Grund_funktionen::event_kopf kopf;
    Grund_funktionen::kopf_puffer puffer;
    QString zeile; // the line trimmed; for a line of bytes made when someone needs it
    bool zeile_da = false;
    bool kopf_gelesen = false;
    if (quelle.ist_roh() && quelle.kopf_aus_roh(puffer, kopf)) {
        kopf_gelesen = true;
    } else {
        const QString& roh = quelle.text();
        // The same test the splitter makes an event by, so every line it splits off is evaluated.
        if (!Grund_funktionen::ist_event_zeile(roh))
            return false;
        // Split lines are in normal form already, so this shares their text instead of copying it.
        zeile = roh.trimmed();
        zeile_da = true;
        // A line in the game's own layout is read by its head in one pass; any other line by the
        // general routines, which give the same for the usual lines.
        kopf_gelesen = Grund_funktionen::event_kopf_lesen(zeile, kopf);
    }
    const auto hole_zeile = [&]() -> const QString& {
        if (!zeile_da) {
            zeile = quelle.text().trimmed();
            zeile_da = true;
        }
        return zeile;
    };
    int nr;
    if (kopf_gelesen) {
        bool genau = false;
        nr = tabelle().finde(kopf.name, kopf.name_hash != 0 ? kopf.name_hash : name_hash{}(kopf.name), genau);
        // The table's text when it writes the name so, as `namens_text_aus` gives it.
        if (genau) {
            const QStringView bekannt = namen_text(nr);
            name = QString::fromRawData(reinterpret_cast<const QChar*>(bekannt.utf16()), bekannt.size());
        } else {
            name = namens_text_aus(nr, kopf.name);
        }
    } else {
        name = Grund_funktionen::Extrahiere_event_type(hole_zeile());
        nr = tabelle().finde(name);
    }
    Basiczusatzfunktionen::zuweisen(zvf::e_letztes_bearbeites_event, name);
    if (nr == k_nr_FSSSignalDiscovered || nr == k_nr_UnderAttack)
        return false;

    zvf::flag_datei_abgeschlossen = false;
    // The current line: a line of bytes is converted when the event is made for a branch or
    // handler, or when someone asks for it later.
    if (zeile_da) {
        e_aktuelles_event = zeile;
        e_aktuelles_event_roh = {};
        m_aktuelles_event_bytes = QByteArray();
    } else {
        e_aktuelles_event_roh = quelle.roh();
        if (!m_aktuelles_event_bytes.isSharedWith(quelle.bytes()))
            m_aktuelles_event_bytes = quelle.bytes();
    }
    // Only a MissionAccepted line needs more than its head for its time (its expiry); the table
    // knows that name by its number, whatever its letter case.
    const auto zeit = !kopf_gelesen ? Grund_funktionen::event_zeit_lesen(hole_zeile(), name)
        : nr == int(zweig::MissionAccepted) ? Grund_funktionen::event_zeit_lesen(hole_zeile(), kopf)
                                            : Grund_funktionen::event_zeit_teile{true, kopf.zeit, kopf.zeitstempel, {}, k_kein_ende};
    m_aktuelle_event_zeit = zeit.zeit;
    // A line without a timestamp leaves the time text and the mission end of the line before.
    if (zeit.gelesen) {
        if (!kopf_gelesen)
            Grund_funktionen::e_aktuelle_event_zeit = zeit.zeitstempel_text;
        else if (!gleicher_zeitstempel(Grund_funktionen::e_aktuelle_event_zeit, zeit.zeitstempel))
            // Most lines share their second with the line before: the stored text then stays.
            zeitstempel_uebernehmen(Grund_funktionen::e_aktuelle_event_zeit, zeit.zeitstempel);
        m_aktuelle_Mission_end_zeit = zeit.mission_ende;
    }
    w_aktuelle_zeile = zeilen_index;
    // The date object is made only if a handler or the last-event text asks for it.
    c_aktuelle_event_zeit.zeitstempel_setzen(Grund_funktionen::e_aktuelle_event_zeit);
    if (!m_last_ticks.isEmpty() && m_last_ticks.first() < 1)
        m_last_ticks.first() = m_aktuelle_event_zeit;

    // A line read again (a replay or recompute after the line was read, within 20 seconds of its
    // writing) has had its live moment: its windows, sounds and speech came then.
    const QString datei_name = datei_von(datei);
    Basiczusatzfunktionen::zuweisen(e_kontext_datei, datei_name);
    const bool erstmals = c_gelesene_zeilen.erstmals(datei_name, zeilen_index);
    erstmals_gelesen = erstmals;
    // A way of reading run during play keeps the game being played aside while it replays lines
    // read before, and brings it back for a line newer than what was held.
    Live_stand::zeile_kommt(erstmals, m_aktuelle_event_zeit);
    flag_akt_event_zeit_ist_jetzt = erstmals && ist_jung(m_aktuelle_event_zeit);

    // The time text is built only for someone who shows it: this runs for every line read.
    if (!zvf::flag_erster_start && !flag_letztes_event_je_datei
        && aenderungs_meldungen::spiel_zustand().letztes_event_verbunden())
        Grund_funktionen::zeige_letztes_event(
            name, c_aktuelle_event_zeit ? c_aktuelle_event_zeit->datum_zeit_zu_text(true) : QString());
    // What the event holds is fixed here, whenever it is made.
    const qint64 zeit_wert = m_aktuelle_event_zeit;
    const bool live = flag_akt_event_zeit_ist_jetzt;
    // While the branches and handlers run, the line is the one whose keys are looked up: its
    // ":" are found once and every key search after the first walks them.
    std::optional<Basiczusatzfunktionen::aktive_zeile> index;
    spaetes_ereignis e;
    const auto hole = [&]() -> const ereignis& {
        if (!e.da()) {
            const QString& z = hole_zeile();
            e_aktuelles_event = z;
            e_aktuelles_event_roh = {};
            m_aktuelles_event_bytes = QByteArray();
            const vorab_stelle* stellen = nullptr;
            qsizetype stellen_anzahl = 0;
            if (!quelle.stellen_fuer(z, stellen, stellen_anzahl)) {
                stellen = nullptr;
                stellen_anzahl = 0;
            }
            const ereignis& gemacht
                = e.machen(z, name, zeit_wert, live, datei_name, zeilen_index, erstmals, stellen, stellen_anzahl);
            const qint32* doppelpunkte = nullptr;
            const uchar* vorzeichen = nullptr;
            qsizetype anzahl = 0;
            if (quelle.doppelpunkte_fuer(gemacht.zeile, doppelpunkte, vorzeichen, anzahl))
                index.emplace(gemacht.zeile, doppelpunkte, vorzeichen, anzahl);
            else
                index.emplace(gemacht.zeile);
        }
        return e.wert();
    };
    verteile(nr, datei_name, zeilen_index, hole);
    return true;
}

void auswerten(const zeilen_quelle& quelle, qint64 zeilen_index, const QString& datei)
{
    QString name;
    std::optional<bool> erstmals;
    // The report is built only when a line failed: the read-in pays nothing for it. A line that
    // failed is told once, as every line tells what it tells once: the week's recompute, a
    // rebuild and a later run read it again and fail again without a word.
    const auto melde = [&](const QString& grund) {
        const QString datei_name = datei_von(datei);
        if (!erstmals)
            erstmals = c_gelesene_zeilen.erstmals(datei_name, zeilen_index);
        if (!*erstmals)
            return;
        c_gelesene_zeilen.gemeldet(datei_name, zeilen_index);
        Grund_funktionen::melde_fehler_ohne_grund(
            korvane_journal(),
            Textdaten::wtxt_oder(Textdaten::k_wtxt_fehleranz_bei_ausvertung_event,
                                 QStringLiteral("Fehler bei Auswertung von Event"))
                + QStringLiteral(": ") + name,
            grund, Protokoll::ort_text(datei_name, zeilen_index, quelle.text()));
    };
    try {
        // A line not evaluated has no time and no place of its own: the common end would write
        // the place and time of the line before to whoever is current now. A file's lines begin
        // with an empty element, and the set-up of the next file has made its commander current.
        if (werte_aus(quelle, zeilen_index, datei, name, erstmals))
            gemeinsamer_schluss(datei_von(datei), zeilen_index);
    } catch (const std::exception& e) {
        melde(QString::fromUtf8(e.what()));
    } catch (...) {
        melde(QStringLiteral("unbekannter Fehler"));
    }
}

}

// The seven-day mission gate: closed during a rebuild; open for lines after the seven-day mark,
// when everything is evaluated, or for a mission that is still running at the mark.
bool zweige::missions_tor_offen()
{
    if (zvf::flag_keine_tick_daten_auswerten)
        return false;
    return zvf::w_datumzeit_vor_sieben_tagen < m_aktuelle_event_zeit || zvf::flag_alle_daten_auswerten
        || zvf::w_datumzeit_vor_sieben_tagen < m_aktuelle_Mission_end_zeit;
}

bool zweige::cmdr_tor_offen() { return cmdr_tor(datei_von(QString()), w_aktuelle_zeile) != nullptr; }

void cmdr_stand_als_gelesen_merken()
{
    for (const auto& c : std::as_const(cl_cmdrs)) {
        if (c)
            Cmdr_stempel::als_gelesen_merken(*c);
    }
}

std::shared_ptr<ed_cmdr> aktueller_cmdr()
{
    if (w_aktueller_cmdr_index < 0)
        return nullptr;
    if (w_aktueller_cmdr_index >= cl_cmdrs.size())
        throw std::out_of_range("Kommandantenindex außerhalb der Liste");
    return cl_cmdrs.at(w_aktueller_cmdr_index);
}

void event_auswertung(const QString& zeile, qint64 zeilen_index, const QString& datei)
{
    auswerten(zeilen_quelle(zeile), zeilen_index, datei);
}

void event_auswertung(const journal_zeilen& zeilen, qsizetype index, const QString& datei)
{
    const QLatin1StringView roh = zeilen.roh(index);
    if (!roh.isNull()) {
        zeilen.vorbereitetes_vorab_holen(index + 1);
        // A line found ahead to be one of those passed over once their name is read: only the
        // name is kept, as `werte_aus` keeps it.
        if (const QString* name = zeilen.uebersprungen_vorbereitet(index)) {
            Basiczusatzfunktionen::zuweisen(zvf::e_letztes_bearbeites_event, *name);
            return;
        }
        auswerten(zeilen_quelle(roh, zeilen, index), index, datei);
        return;
    }
    const QString text = zeilen.at(index);
    auswerten(zeilen_quelle(text), index, datei);
}


std::shared_ptr<const namens_auswahl> ausgewertete_namen()
{
    const auto& t = tabelle();
    QStringList namen;
    for (int nr = 0; nr < k_zweig_anzahl; ++nr)
        namen.append(t.text(nr).toString());
    for (int nr = k_zweig_anzahl; size_t(nr) < t.handler_anzahl(); ++nr) {
        if (nr != k_nr_FSSSignalDiscovered && nr != k_nr_UnderAttack && t.handler_von(nr))
            namen.append(t.text(nr).toString());
    }
    // Passed over once their name is read: the name text as the table's gives it.
    std::vector<QString> uebersprungen;
    for (int nr : {k_nr_FSSSignalDiscovered, k_nr_UnderAttack})
        uebersprungen.push_back(namens_text_aus(nr, t.text(nr)));
    // The readers of the places of values found ahead, of names someone handles: a branch of
    // the dispatcher's own or a registered handler.
    std::vector<std::pair<QString, vorab_leser>> leser;
    for (int nr = 0; size_t(nr) < t.handler_anzahl(); ++nr) {
        if (t.leser_von(nr) && (nr < k_zweig_anzahl || t.handler_von(nr)))
            leser.emplace_back(t.text(nr).toString(), t.leser_von(nr));
    }
    return std::make_shared<const namens_auswahl>(namen, std::move(uebersprungen), std::move(leser));
}

void registriere_vorab_leser(QStringView name, vorab_leser leser)
{
    auto& t = tabelle();
    t.leser()[size_t(t.nummer_fuer(name))] = leser;
}

void registriere_handler(QStringView name, event_handler handler)
{
    if (!handler)
        return;
    auto& t = tabelle();
    auto& liste = t.handler()[t.nummer_fuer(name)];
    if (!liste.contains(handler))
        liste.append(handler);
}

void entferne_handler(QStringView name, event_handler handler)
{
    auto& t = tabelle();
    const int nr = t.finde(name);
    if (nr < 0)
        return;
    auto& liste = t.handler()[nr];
    liste.removeAll(handler);
}

QList<event_handler> handler_von(QStringView name)
{
    const auto* liste = tabelle().handler_von(tabelle().finde(name));
    return liste ? QList<event_handler>(liste->begin(), liste->end()) : QList<event_handler>();
}

void alle_handler_entfernen()
{
    for (auto& liste : tabelle().handler())
        liste.clear();
}

handler_auf_zeit::handler_auf_zeit(QStringView name, event_handler handler)
    : m_name(name.toString()), m_handler(handler), m_war_da(handler_von(name).contains(handler))
{
    registriere_handler(name, handler);
}

handler_auf_zeit::~handler_auf_zeit()
{
    if (!m_war_da)
        entferne_handler(m_name, m_handler);
}

}
