/*
 * Feeds sample and typed journal lines and a simulated carrier jump into the event evaluation, and
 * turns the commanders' cartographic records into list rows, dumps and an export. A replay press
 * runs from `schritt` to `zeile_einspielen`, which swaps the time stamp and picks the dispatcher
 * or the carrier market; what was handed on then leads to `testdaten_eingespielt`, which may lock
 * saving. `laden` has to run first for the sample lines to be replayed. For the systems,
 * `systeme_mit_planeten` writes list positions into a row, `lies_system_zeile` finds the system
 * again from them, and dump and export share one body order and one set of columns.
 */
#include "programm/interne_daten.h"

#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_bio_daten.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "programm/interne_daten_zustand.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/speicher_register.h"
#include "trade/handel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace Interne_daten {

// The state list macro is expanded with the reset macro, so what gets reset is decided by that
// list and not here.
void setze_zustand_zurueck() { KORVANE_INTERNE_DATEN_ZUSTAND(KORVANE_MODULWERT_ZURUECKSETZEN) }

namespace {

const QString k_crlf = QStringLiteral("\r\n");

// The sample carrier of the simulated jump.
constexpr char16_t k_sprung_carrier_id[] = u"3700123456";
constexpr char16_t k_sprung_callsign[] = u"KVN-7TQ";
constexpr char16_t k_sprung_name[] = u"KORVANE PRUEFSTAND";

// An empty name stands for a vacant role: the entry then ends after Activated:false, without the
// Enabled and CrewName fields.
QString crew_eintrag(const QString& rolle, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("{ CrewRole:") + rolle + QStringLiteral(", Activated:false }");
    return QStringLiteral("{ CrewRole:") + rolle + QStringLiteral(", Activated:true, Enabled:true, CrewName:") + name
           + QStringLiteral(" }");
}

std::shared_ptr<ed_cmdr> aktueller_cmdr()
{
    // The index may lie outside the list and a slot may itself hold null; both come back as a null
    // pointer, which callers have to test.
    const qint64 index = ea::w_aktueller_cmdr_index;
    return index >= 0 && index < ea::cl_cmdrs.size() ? ea::cl_cmdrs.at(index) : nullptr;
}

// The fourteen digits yyyymmddhhmmss as one number, about 2 * 10^13 for present years, so it needs
// 64 bits.
qint64 jetzt_als_zahl() { return gf::aktuelle_zulu_zeit(0, 0).toLongLong(); }

// The carrier market of the current commander; false (and a message on the error line) when
// there is none, since the routine books into that commander's carrier.
bool market_einspielen(const QString& text)
{
    if (!aktueller_cmdr()) {
        gf::fehler_anzeige(QStringLiteral("Marktdaten nicht eingespielt: es ist kein Commander aktiv."));
        return false;
    }
    // The routine takes the index and not the pointer, so the check above is what guarantees that
    // this index names a commander.
    Event_auswertung::event_market_fuer_fc(text, ea::w_aktueller_cmdr_index, jetzt_als_zahl());
    return true;
}

}

void anbinden()
{
    // The step is only registered here; the signal is emitted when loading reaches the
    // entwickler_konto moment.
    Datei_ein_und_ausgabe::lade_schritt_eintragen(Datei_ein_und_ausgabe::lade_moment::entwickler_konto,
                                                  [] { emit aenderungs_meldungen::spiel_zustand().entwickler_modus_an(); });
}

QString zeit_text(const QDateTime& zeit)
{
    // The closing Z is a quoted literal and not computed from the time zone, so without toUTC a
    // local time would be labelled as UTC. Fractions of a second are dropped.
    return zeit.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString zeitstempel_praefix(const QDateTime& zeit)
{
    // 12 characters up to the colon, 20 for the time and 1 comma make the 33 of
    // `k_praefix_laenge`. Replay cuts a line at that length, so a change to this text or to
    // `zeit_text` must change the constant too.
    return QStringLiteral("{ timestamp:") + zeit_text(zeit) + u',';
}

QString zeit_test(const QString& text)
{
    // The leading number: a sign, digits and one decimal point.
    qsizetype ende = 0;
    if (ende < text.size() && (text.at(ende) == u'-' || text.at(ende) == u'+'))
        ++ende;
    bool punkt = false;
    // A second point ends the number: "12.5.3" is read as 12.5 and moves the time by 12 seconds,
    // "-90.7 s" moves it back by 90.
    while (ende < text.size() && (text.at(ende).isDigit() || (text.at(ende) == u'.' && !punkt))) {
        punkt = punkt || text.at(ende) == u'.';
        ++ende;
    }
    bool ok = false;
    const double zahl = text.left(ende).toDouble(&ok);
    // Beyond a few thousand years the moved time has no four-digit year: no move then.
    const qint64 sekunden = ok && std::abs(zahl) < 1e11 ? qint64(std::trunc(zahl)) : 0;
    return QString::number(gf::aktuelle_zulu_zeit(sekunden, 0).toLongLong());
}

QString fc_stats_zeile(const QDateTime& jetzt)
{
    // Three of the eleven roles carry a name and so become active; `{}` passes an empty name.
    const QStringList crew = {
        crew_eintrag(QStringLiteral("BlackMarket"), {}),
        crew_eintrag(QStringLiteral("Captain"), QStringLiteral("Ilse Brandt")),
        crew_eintrag(QStringLiteral("Refuel"), {}),
        crew_eintrag(QStringLiteral("Repair"), {}),
        crew_eintrag(QStringLiteral("Rearm"), {}),
        crew_eintrag(QStringLiteral("Commodities"), QStringLiteral("Jonas Weber")),
        crew_eintrag(QStringLiteral("VoucherRedemption"), {}),
        crew_eintrag(QStringLiteral("Exploration"), {}),
        crew_eintrag(QStringLiteral("Shipyard"), {}),
        crew_eintrag(QStringLiteral("Outfitting"), {}),
        crew_eintrag(QStringLiteral("CarrierFuel"), QStringLiteral("Mara Lenz")),
    };
    return QStringLiteral("{ timestamp:") + zeit_text(jetzt) + QStringLiteral(", event:CarrierStats, CarrierID:")
           + QString::fromUtf16(k_sprung_carrier_id) + QStringLiteral(", Callsign:") + QString::fromUtf16(k_sprung_callsign)
           + QStringLiteral(", Name:") + QString::fromUtf16(k_sprung_name)
           + QStringLiteral(", DockingAccess:all, AllowNotorious:false, FuelLevel:500, JumpRangeCurr:500.000000, "
                            "JumpRangeMax:500.000000, PendingDecommission:false, SpaceUsage:{ TotalCapacity:25000, "
                            "Crew:0, Cargo:0, CargoSpaceReserved:0, ShipPacks:0, ModulePacks:0, FreeSpace:25000 }, "
                            "Finance:{ CarrierBalance:0, ReserveBalance:0, AvailableBalance:0, TaxRate:0 }, Crew:[ ")
           + crew.join(QStringLiteral(", ")) + QStringLiteral(" ], ShipPacks:[  ], ModulePacks:[  ] }");
}

// Uses the same carrier id as `fc_stats_zeile`, so that the jump request refers to the carrier the
// first line described.
QString fc_sprung_zeile(const QDateTime& jetzt, const QDateTime& abflug)
{
    return QStringLiteral("{ timestamp:") + zeit_text(jetzt) + QStringLiteral(", event:CarrierJumpRequest, CarrierID:")
           + QString::fromUtf16(k_sprung_carrier_id)
           + QStringLiteral(", SystemName:Col 359 Sector MX-V b18-1, Body:Col 359 Sector MX-V b18-1 A, "
                            "SystemAddress:9467584849353, BodyID:2, DepartureTime:")
           + zeit_text(abflug) + QStringLiteral(" }");
}

void fc_sprung_ausfuehren()
{
    const QDateTime jetzt = gf::akt_gmt_zeit();
    ea::event_auswertung(fc_stats_zeile(jetzt));
    // The departure counts from a second reading: dispatching the first line may take a while.
    const QDateTime abflug = gf::akt_gmt_zeit().addSecs(30);
    // Both lines carry the first clock reading as their stamp. If evaluating the first line takes
    // 5 seconds, the departure lies 35 seconds after that stamp.
    ea::event_auswertung(fc_sprung_zeile(jetzt, abflug));
    testdaten_eingespielt();
}

void event_wiedergabe::laden()
{
    m_test_daten = vorgefertigte_events();
    m_zaehler = 0;
    if (!m_test_daten.isEmpty())
        gf::interne_daten_ersetzen(0, m_test_daten.first());
}

QString event_wiedergabe::schritt(const QString& bereich0, bool zu_fuss)
{
    ea::flag_on_foot = zu_fuss;
    QString gewaehlt;
    if (m_zaehler < 0) {
        gewaehlt = bereich0;
        // Sample lines are stored without quotation marks; a line pasted from a real journal is
        // brought to the same form here.
        gewaehlt.remove(u'"');
    } else if (m_zaehler < m_test_daten.size()) {
        gewaehlt = m_test_daten.at(m_zaehler);
        ++m_zaehler;
    }
    bool einspielen = false;
    if (m_zaehler >= 0 && m_zaehler < m_test_daten.size()) {
        // The preview goes first: trace text the evaluation writes into area 0 replaces it.
        gf::interne_daten_ersetzen(0, m_test_daten.at(m_zaehler));
        einspielen = true;
    } else {
        // Reached with the last sample line or with text from area 0. Comparing with the end text
        // keeps a further press after the end from replaying that text as a line.
        einspielen = bereich0.compare(QStringView(k_ende_text), Qt::CaseInsensitive) != 0;
    }
    QString eingespielt;
    // Success implies a line of at least 33 characters, so `mid` removes just the old prefix.
    if (einspielen && zeile_einspielen(gewaehlt))
        eingespielt = zeitstempel_praefix(gf::akt_gmt_zeit()) + gewaehlt.mid(k_praefix_laenge);
    // Both sides are signed. With no lines loaded this is -1 < -1, so nothing happens and the
    // counter stays in the area 0 mode.
    if (m_test_daten.size() - 1 < m_zaehler) {
        gf::interne_daten_ersetzen(0, QString::fromUtf16(k_ende_text));
        m_zaehler = -1;
    }
    return eingespielt;
}

bool zeile_einspielen(const QString& zeile)
{
    if (zeile.size() < k_praefix_laenge) {
        gf::fehler_anzeige(QStringLiteral("Zeile nicht eingespielt: sie ist kürzer als ihr Zeitstempel (%1 statt "
                                          "mindestens %2 Zeichen).")
                               .arg(zeile.size())
                               .arg(k_praefix_laenge));
        return false;
    }
    // The first 33 characters are dropped whatever they hold, and as many are put in their place,
    // so the length stays the same. A line of exactly 33 characters passes the check above and
    // leaves just the new prefix.
    const QString neu = zeitstempel_praefix(gf::akt_gmt_zeit()) + zeile.mid(k_praefix_laenge);
    const QString name = gf::Extrahiere_event_type(neu);
    if (name.compare(u"Market", Qt::CaseInsensitive) == 0) {
        // The limit is exclusive: a market line of 1000 characters is turned down, one of 1001
        // goes on to the commander check.
        if (neu.size() <= k_market_min_laenge || !market_einspielen(neu))
            return false;
    } else {
        ea::event_auswertung(neu);
    }
    testdaten_eingespielt();
    return true;
}

QString test_knopf(const QString& text)
{
    // The text goes in with its own time stamp, unlike in `zeile_einspielen`. The question about
    // saving comes only if a market was booked and the text has an item list; the id below is
    // computed in either case.
    if (market_einspielen(text) && text.contains(u"Items:"))
        testdaten_eingespielt();
    return QString::number(gf::interne_cmdr_id_aus_fid_berechnen(text));
}

void testdaten_eingespielt()
{
    if (flag_testdaten_gefragt)
        return;
    // Set before the dialog opens, so that a call arriving while it is still open returns at once
    // and does not ask a second time.
    flag_testdaten_gefragt = true;
    const bool behalten = dienste().frage_ja_nein(
        QStringLiteral("Es wurden Testdaten in die Daten der Commander eingespielt (Commander, Carrier, Handel).\n\n"
                       "Sollen sie beim Beenden mit allen Daten gespeichert werden?\nBei \"Nein\" wird in dieser "
                       "Sitzung nichts mehr gespeichert, und die Dateien bleiben, wie sie sind."),
        false);
    // A yes changes neither flag, so a lock that was already set stays in force.
    if (!behalten) {
        Datei_ein_und_ausgabe::flag_speichern_gesperrt = true;
        zvf::flag_alle_daten_speichern = false;
        gf::zeige_status(QStringLiteral("Testdaten eingespielt: Speichern ist für diese Sitzung abgeschaltet."));
    }
}

QStringList systeme_mit_planeten()
{
    QStringList zeilen;
    for (qsizetype c = 0; c < ea::cl_cmdrs.size(); ++c) {
        const auto& cmdr = ea::cl_cmdrs.at(c);
        if (!cmdr)
            continue;
        for (qsizetype g = 0; g < cmdr->cl_items_kgb_etc.size(); ++g) {
            const auto& gruppe = cmdr->cl_items_kgb_etc.at(g);
            if (!gruppe || gruppe->e_typ.compare(ed_kgb_cb_uc::k_kartographie, Qt::CaseInsensitive) != 0)
                continue;
            for (qsizetype k = 0; k < gruppe->cl_items.size(); ++k) {
                const auto& item = gruppe->cl_items.at(k);
                // The positions count null entries and groups of other types too, so they index
                // the lists directly. A system "X" at commander 0, group 2, item 5 gives
                // "X;0;2;5". Rows go stale when these lists change.
                if (item && item->cl_system && !item->cl_system->bodies.isEmpty())
                    zeilen.append(item->cl_system->e_name + u';' + QString::number(c) + u';' + QString::number(g) + u';'
                                  + QString::number(k));
            }
        }
    }
    return zeilen;
}

std::optional<system_zeile> lies_system_zeile(const QString& zeile)
{
    // The name may hold ";" itself: the three positions are the last three fields.
    const QStringList felder = zeile.split(u';');
    // "A;B;0;2;5" splits into five fields: the last three are the positions and the rest belongs
    // to the name, which is not looked at here.
    if (felder.size() < 4)
        return std::nullopt;
    qint64 zahlen[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        zahlen[i] = felder.at(felder.size() - 3 + i).trimmed().toLongLong(&ok);
        // Negative numbers are refused here because the checks below test only the upper bound
        // before calling `at`.
        if (!ok || zahlen[i] < 0)
            return std::nullopt;
    }
    const auto [c, g, k] = zahlen;
    // Commander, group and item are checked from the outside in, each for range and then for null,
    // before the next level is touched.
    if (c >= ea::cl_cmdrs.size() || !ea::cl_cmdrs.at(c))
        return std::nullopt;
    const auto& cmdr = ea::cl_cmdrs.at(c);
    if (g >= cmdr->cl_items_kgb_etc.size() || !cmdr->cl_items_kgb_etc.at(g))
        return std::nullopt;
    const auto& gruppe = cmdr->cl_items_kgb_etc.at(g);
    if (k >= gruppe->cl_items.size() || !gruppe->cl_items.at(k) || !gruppe->cl_items.at(k)->cl_system)
        return std::nullopt;
    return system_zeile{cmdr, gruppe->cl_items.at(k)->cl_system};
}

QList<ed_body_ptr> koerper_reihenfolge(const ed_systeme& system)
{
    struct eintrag {
        QString schluessel;
        ed_body_ptr body;
    };
    QList<eintrag> liste;
    for (const auto& body : system.bodies) {
        if (!body || body->e_name.isEmpty())
            continue;
        // Initials that sort before A, such as digits, are raised to A. A body "3 b" with id 7
        // gets the key A007 and one named "B 1" with id 12 gets B012.
        QString anfang = body->e_name.left(1);
        if (anfang.compare(u"A", Qt::CaseInsensitive) < 0)
            anfang = QStringLiteral("A");
        QString nummer = QString::number(body->w_body_id);
        // Padding makes text order match number order for ids from 0 to 999: 020 follows 007. A
        // negative id is left unpadded, as zeros would end up in front of its minus sign.
        if (body->w_body_id >= 0)
            nummer = nummer.rightJustified(3, u'0');
        liste.append({anfang + nummer, body});
    }
    // Stable, so bodies with equal keys keep the order they have in the system.
    std::stable_sort(liste.begin(), liste.end(), [](const eintrag& a, const eintrag& b) {
        return a.schluessel.compare(b.schluessel, Qt::CaseInsensitive) < 0;
    });
    QList<ed_body_ptr> koerper;
    for (const eintrag& e : std::as_const(liste))
        if (e.body->d_masse != 0)
            koerper.append(e.body);
    return koerper;
}

// The order of these ten values must match the headings from Body to Signale in `export_zeilen`.
// Grouping touches only the two value columns; the other numbers always use a decimal point.
QStringList koerper_spalten(const ed_body& body, bool gruppiert)
{
    const QLocale ort;
    const auto wert = [&](qint64 v) { return gruppiert ? ort.toString(v) : QString::number(v); };
    return {body.e_name,
            body.e_typ_kurz,
            QString::number(body.d_masse),
            QString::number(body.w_k),
            wert(body.w_max_wert),
            wert(body.w_wert),
            QString::number(body.mp_faktor),
            QString::number(body.m_fd_faktor),
            QString::number(body.m_effz_faktor),
            body.e_signale};
}

QString system_dump(const ed_systeme& system)
{
    QStringList zeilen;
    for (const auto& body : koerper_reihenfolge(system))
        zeilen.append(koerper_spalten(*body, true).join(QStringLiteral(", ")));
    return zeilen.join(k_crlf);
}

QStringList export_zeilen(const QStringList& listen_zeilen)
{
    const QString tab = QStringLiteral("\t");
    QStringList zeilen = {QStringList{Textdaten::wtxt_oder(Textdaten::k_wtxt_System, QStringLiteral("System")),
                                      QStringLiteral("Body"), QStringLiteral("Typ"), QStringLiteral("Masse"),
                                      QStringLiteral("Faktor"), QStringLiteral("max. Wert"), QStringLiteral("akt. Wert"),
                                      QStringLiteral("mp Faktor"), QStringLiteral("fd Faktor"),
                                      QStringLiteral("effz. Faktor"), QStringLiteral("Signale"), QStringLiteral("Cmdr")}
                              .join(tab)};
    for (const QString& zeile : listen_zeilen) {
        // Rows of another kind (the scheduler's timing rows) are no systems.
        const std::optional<system_zeile> s = lies_system_zeile(zeile);
        if (!s)
            continue;
        for (const auto& body : koerper_reihenfolge(*s->system)) {
            // A body worth exactly 500000 is left out, one worth 500001 is listed.
            if (body->w_max_wert <= k_export_mindestwert)
                continue;
            zeilen.append(s->system->e_name + tab + koerper_spalten(*body, false).join(tab) + tab + s->cmdr->name);
        }
    }
    return zeilen;
}

void systeme_speichern(const QStringList& listen_zeilen)
{
    const QStringList zeilen = export_zeilen(listen_zeilen);
    // A single line is the bare heading, so no dialog opens for an empty export.
    if (zeilen.size() < 2)
        return;
    Datei_ein_und_ausgabe::Speichere_Text_daten(zeilen, QStringLiteral("Sternensystemdaten.txt"),
                                                QStringLiteral("Sternensystemdaten speichern"),
                                                QStringLiteral("Alle Sternensystemdaten werden als Textfile gespeichert"));
}

qint64 mfid_aus_fid_berechnen(const QString& text)
{
    qint64 summe = 0;
    // Codes above 64 are lowered by 55, so A counts 10, while digits keep their character code.
    // "F12" gives 15 + 49 + 50 = 114. Being a sum, it does not depend on the order of the
    // characters.
    for (const char32_t c : text.toUcs4())
        summe += c > 64 ? qint64(c) - 55 : qint64(c);
    return summe;
}

QString efid_aus_mfid_berechnen(qint64 zahl)
{
    QString text;
    while (zahl > 0) {
        // Base 44, lowest digit first, hence the prepend; digits 0 to 43 become the characters
        // from "/" to "Z". 114 is 2 * 44 + 26 and gives "1I". Zero and negative numbers give an
        // empty text.
        text.prepend(QChar(char16_t(zahl % 44 + 47)));
        zahl /= 44;
    }
    return text;
}

QList<bio_test_zeile> bio_test_zeilen(const QString& feld0)
{
    QStringList zellen = {QStringLiteral("1"), QStringLiteral("HMC"), QStringLiteral("1111"), QStringLiteral("11"),
                          QStringLiteral("1,000")};
    QList<bio_test_zeile> zeilen = {{zellen, {}}};
    if (!feld0.isEmpty())
        return zeilen;
    const auto& arten = zvf::cl_liste_aller_gef_bios;
    const auto art_zeile = [&](qsizetype i) {
        const auto& a = arten.at(i);
        return a ? a->e_lokale_bezeichnung + QStringLiteral(" - ") + QLocale().toString(a->m_wert) : QString();
    };
    QString erster;
    // A null species still adds its line break, so the position within the tag stays tied to the
    // list index.
    for (qsizetype i = 0; i < 4 && i < arten.size(); ++i)
        erster += art_zeile(i) + k_crlf;
    zeilen.first().tag = erster;
    // The first row holds its own copy of the cells, so this changes the second row only.
    zellen.first() = QStringLiteral("22");
    zeilen.append({zellen, arten.size() > 4 ? art_zeile(4) : QString()});
    return zeilen;
}

QString roh_daten_text(const QByteArray& daten)
{
    QString text;
    text.reserve(daten.size());
    for (const char z : daten) {
        // Plain char may be signed; without the cast a byte such as 0xE4 would be negative and its
        // hex text wrong.
        const auto b = static_cast<unsigned char>(z);
        // Doubling keeps a backslash in the data apart from one that starts an escape written
        // below.
        if (b == '\\')
            text += QStringLiteral("\\\\");
        else if (b == '\n' || (b >= 0x20 && b < 0x7f))
            text += QChar(b);
        else
            text += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return text;
}

}
