/*
 * Finds ticks, system entries and voucher groups by walking their lists from the front and answers
 * with a position, -1 meaning none. Only Suche_system_in_tick also writes: it adds a missing
 * system to the faction and to the tick's list of names. For the market window, one function turns
 * active missions and market text into finished lines, and a second opens the window if necessary
 * and hands it those lines. The market text and the current commander in Event_auswertung must be
 * set before that.
 */
#include "bgs/suchen_missionen.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_mission.h"
#include "core/ed_systeme.h"
#include "core/system_suche.h"
#include "core/ed_tick_ergebnis.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/cmdr_kontext.h"
#include "journal/event_auswertung.h"
#include "journal/seitenfenster.h"

#include <QStringView>

#include <algorithm>
#include <numeric>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using Basiczusatzfunktionen::mynthfield;

namespace {

using Basiczusatzfunktionen::gleich;

} // namespace

namespace Suchen {

qint64 suche_tick(qint64 zeit)
{
    for (qsizetype i = 0; i < ea::c_ticks.size(); ++i) {
        const auto& t = ea::c_ticks.at(i);
        // The start belongs to the period and the end does not: with periods 100 to 200 and 200 to
        // 300, a `zeit` of 200 matches only the second.
        if (t && t->w_last_tick <= zeit && zeit < t->w_next_tick)
            return i;
    }
    return -1;
}

qint64 Suche_system_in_tick(qint64 system_nr, const QString& system_name, qint64 tick_index, qint64 fraktions_index)
{
    const ed_tick_ergebnis_ptr tick = (tick_index >= 0 && tick_index < ea::c_ticks.size()) ? ea::c_ticks.at(tick_index)
                                                                                           : nullptr;
    // Both indexes are checked before `at`, which needs a valid one, so the -1 of `suche_tick` may
    // be passed in directly. A bad tick also leaves `fraktion` null, and the one test below covers
    // both.
    const bgs_fraktion_ptr fraktion = (tick && fraktions_index >= 0 && fraktions_index < tick->c_fraktionen.size())
        ? tick->c_fraktionen.at(fraktions_index)
        : nullptr;
    if (!fraktion) {
        QString was = system_name;
        if (was.isEmpty() && system_nr > 0)
            was = QStringLiteral("ED id: ") + Basiczusatzfunktionen::myint64tostring(system_nr);
        Grund_funktionen::fehler_anzeige(Textdaten::wtxt(Textdaten::k_wtxt_Sternensystem_nicht_gefunden_dp) + was);
        return -1;
    }
    QList<bgs_star_system_ptr>& liste = fraktion->c_systeme;
    const QString getrimmt = system_name.trimmed();
    // The name is tried over the whole list before the number, so a match by name wins over an
    // earlier entry with the same number. The entry found keeps its stored number even if
    // `system_nr` differs.
    if (!getrimmt.isEmpty()) {
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (liste.at(i) && gleich(liste.at(i)->system_name, getrimmt))
                return i;
        }
    }
    // Without this test, entries created with number 0 would all pass for the same system.
    if (system_nr > 0) {
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (liste.at(i) && liste.at(i)->system_nr == system_nr)
                return i;
        }
    }
    auto neu = std::make_shared<bgs_star_system>();
    neu->system_nr = system_nr;
    if (!system_name.isEmpty()) {
        neu->system_name = system_name;
    } else {
        // Without a name the register is asked by number; failing that, the number itself goes
        // into the name, so the entry still has a text to list.
        const qint64 p = Suche_System(QString(), system_nr);
        if (p >= 0 && Grund_funktionen::Systeme.at(p))
            neu->system_name = Grund_funktionen::Systeme.at(p)->e_name;
        else
            neu->system_name = QStringLiteral("SystemNr.: ") + Basiczusatzfunktionen::myint64tostring(system_nr);
    }
    liste.append(neu);
    const QString neu_getrimmt = neu->system_name.trimmed();
    // Several factions of a tick can hold the same system, so the name is looked for before it is
    // added to the tick's list.
    const bool gelistet = std::any_of(tick->e_system_liste.cbegin(), tick->e_system_liste.cend(),
                                      [&](const QString& s) { return gleich(s, neu_getrimmt); });
    if (!gelistet)
        tick->e_system_liste.append(neu->system_name);
    return liste.size() - 1;
}

qint64 suche_kgb_item_index_in_cmdr(qint64 cmdr_index, qint64 interne_cmdr_id, const QString& typ)
{
    // The position found for the internal id replaces the index passed in and goes through the
    // same range check.
    if (interne_cmdr_id >= 0)
        cmdr_index = cmdr_index_aus_interne_id_ermitteln(interne_cmdr_id);
    if (cmdr_index < 0 || cmdr_index >= ea::cl_cmdrs.size() || !ea::cl_cmdrs.at(cmdr_index))
        return -1;
    const auto& gruppen = ea::cl_cmdrs.at(cmdr_index)->cl_items_kgb_etc;
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        if (gruppen.at(i) && gleich(gruppen.at(i)->e_typ, typ))
            return i;
    }
    return -1;
}

QStringList benoetigte_waren_im_markt()
{
    struct ware {
        QString name;
        qint64 benoetigt = 0;
        qint64 bestand = 0;
        QString details;
    };
    QList<ware> waren;
    const QString& markt = ea::e_aktueller_market;
    for (const auto& m : ea::c_aktive_missionen) {
        if (!m || m->w_interne_cmdr_id != ea::w_aktuelle_interne_cmdr_id || m->e_commody.isEmpty())
            continue;
        // Stock and name are read only from the piece of market text behind the goods' key; an
        // empty piece means the mission is passed over.
        const QString abschnitt = mynthfield(markt, m->e_commody, 2);
        if (abschnitt.isEmpty())
            continue;
        const qint64 bestand = Basiczusatzfunktionen::dezimal_ganzzahl(Grund_funktionen::wert_bis(abschnitt, u"Stock:", u","));
        if (bestand <= 0)
            continue;
        const QString name = Grund_funktionen::wert_bis(abschnitt, u"Name_Localised:", u",");
        const qint64 menge = Basiczusatzfunktionen::differenz_begrenzt(m->w_zu_liefernde_menge, m->w_gelieferte_menge);
        const QString zeile = m->quell_station + QLatin1Char('\t') + Basiczusatzfunktionen::myint64tostring(menge);
        auto it = std::find_if(waren.begin(), waren.end(), [&](const ware& w) { return gleich(w.name, name); });
        if (it == waren.end()) {
            waren.append(ware{name, menge, bestand, zeile});
        } else {
            // Only the need adds up, as each mission reads the same market stock. Two missions
            // with 60 and 50 still open and a stock of 500 give one row with 110 and 500, and two
            // detail lines.
            it->benoetigt = Basiczusatzfunktionen::summe_begrenzt(it->benoetigt, menge);
            it->details += QStringLiteral("\r\n") + zeile;
        }
    }
    // Stable, so goods whose names differ only in case keep the order they were met in.
    std::stable_sort(waren.begin(), waren.end(), [](const ware& a, const ware& b) { return a.name < b.name; });
    // With the limit used below, 99999 is written in full and 100000 becomes "100K".
    auto zahl = [](qint64 n, bool tausende) {
        if (tausende)
            return Basiczusatzfunktionen::myint64tostring(Basiczusatzfunktionen::anteil_gerundet(n, 1, 1000)) + QLatin1Char('K');
        return Basiczusatzfunktionen::myint64tostring(n);
    };
    QStringList ergebnis;
    for (const ware& w : waren) {
        // Each amount by its own size: a stock of 77 beside a need of 250K stays 77, as "0K"
        // would tell the player the market has none.
        ergebnis << w.name + QLatin1Char('\t') + zahl(w.benoetigt, w.benoetigt > 99999) + QLatin1Char('\t')
                + zahl(w.bestand, w.bestand > 99999) + QStringLiteral("//") + w.details;
    }
    return ergebnis;
}

void ermittele_ob_benoetigte_commodies_vorhanden()
{
    const QStringList zeilen = benoetigte_waren_im_markt();
    if (zeilen.isEmpty())
        return;
    // The window is opened before the rows are handed over; if it is already open, it keeps its
    // place and only gets new rows.
    if (!zvf::flag_window_waren_vorh_open) {
        const auto& daten = Grund_funktionen::cl_fenster_daten;
        const auto f = daten.value(fenster_nummer::missions_waren_im_markt);
        if (f)
            Seitenfenster::zeige(Seitenfenster::fenster::missions_waren, f->top, f->left, f->width);
        else
            Seitenfenster::zeige(Seitenfenster::fenster::missions_waren);
    }
    Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(zeilen);
}

} // namespace Suchen

namespace Grund_funktionen {

QString Bounty_etc_zu_three_ltr(const QString& typ)
{
    static const std::pair<const char*, const char*> regeln[] = {
        {"BOUNTY", "KGB"},  {"FACTIONKILLBOND", "CBD"}, {"CAPSHIPBOND", "CBD"},
        {"CODEXENTRY", "CDX"}, {"CODEX", "CDX"},         {"COMBATBOND", "CBD"},
        {"SETTLEMENT", "STT"}, {"SCANNABLE", "SCA"},     {"SCANORGANIC", "BIO"},
    };
    // Whole words are compared, ignoring case, so "CODEX" cannot catch "CODEXENTRY" and the order
    // of the rules does not matter.
    for (const auto& [art, code] : regeln) {
        if (typ.compare(QLatin1String(art), Qt::CaseInsensitive) == 0)
            return QLatin1String(code);
    }
    // An unlisted kind keeps its own first three letters in their given case: "Trade" gives "Tra".
    return typ.left(3);
}

qint64 list_box_sort(QList<listen_zeile>& zeilen, bool absteigend)
{
    // Keys compare as text by character code: "10" comes before "9", and "Z" before "a".
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const listen_zeile& a, const listen_zeile& b) { return a.schluessel < b.schluessel; });
    if (absteigend) {
        std::reverse(zeilen.begin(), zeilen.end());
        return -1;
    }
    return 1;
}

} // namespace Grund_funktionen
