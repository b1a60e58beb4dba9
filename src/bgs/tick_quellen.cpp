#include "bgs/tick_quellen.h"

#include "bgs/tick_inara.h"
#include "bgs/tick_liste.h"
#include "bgs/tick_web_lesen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_tick_ergebnis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/grund_funktionen_zeit.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <utility>

namespace Event_auswertung {

namespace {
// A tick-list body shorter than one stamp holds no tick.
constexpr qsizetype k_stempel_laenge = 14;
}

// The instant of a tick-list line: a 14-digit stamp yyyymmddhhmmss in UTC. A line that is no
// stamp (an empty last line, the text of an error page) gives none.
std::optional<QDateTime> zeile_als_zeitpunkt(QStringView zeile)
{
    const QStringView stempel = zeile.trimmed();
    if (stempel.size() != k_stempel_laenge)
        return std::nullopt;
    for (const QChar z : stempel) {
        if (z < u'0' || z > u'9')
            return std::nullopt;
    }
    const QDateTime zeit = Grund_funktionen::tick_zeit_als_utc(stempel.toLongLong());
    if (!zeit.isValid())
        return std::nullopt;
    return zeit;
}

// The lines of a tick-list body, each as its instant when it is a stamp. CR LF separates the
// lines; a lone LF is taken as well.
QList<std::optional<QDateTime>> listen_zeitpunkte(const QString& text)
{
    QList<std::optional<QDateTime>> zeiten;
    for (const QStringView zeile : QStringView(text).split(u'\n'))
        zeiten.append(zeile_als_zeitpunkt(zeile));
    return zeiten;
}

bool tick_zeit_plausibel(const QDateTime& zeit)
{
    // The game's first year; nothing before it can be a tick.
    constexpr int k_erstes_jahr = 2014;
    constexpr qint64 k_periode_sek = 86'400;
    if (!zeit.isValid() || zeit.toUTC().date().year() < k_erstes_jahr)
        return false;
    return zeit.toSecsSinceEpoch() <= Uhr::jetzt_utc().toSecsSinceEpoch() + k_periode_sek;
}

namespace {

namespace zvf = zentrale_variablen_festlegungen;

// A source's tick is new only when it lies more than this after the newest known tick.
constexpr qint64 k_neu_abstand_sek = 64'800;
// The newest tick is too old when it lies more than this before now: a tick is generated.
// Fixed, whatever hours the automatic-tick setting holds.
constexpr qint64 k_zu_alt_sek = 115'200;
// Age of the stand-in tick when no source answers, and the watch's horizon after the newest.
constexpr qint64 k_zweiundzwanzig_std_sek = 79'200;
// Step between generated ticks.
constexpr qint64 k_tag_sek = 86'400;
// Days the tick pop-up shows; generated ticks begin no earlier.
constexpr qint64 k_anzeige_tage = 7;
// Lines of the tick list sorted into an empty tick list.
constexpr qsizetype k_max_zeilen_leere_liste = 8;
// The watch asks the Inara estimate once the counter is above this.
constexpr qint64 k_inara_ab_zaehler = 2;

bool enthaelt_tick(const QList<std::optional<QDateTime>>& zeiten)
{
    for (const auto& zeit : zeiten) {
        if (zeit)
            return true;
    }
    return false;
}

// The error line for a source that gave a time no tick can have; said once per source and read.
QString unplausibel_text(const QString& quelle, const QDateTime& zeit)
{
    return QStringLiteral("%1: unmögliche Tickzeit %2 verworfen")
        .arg(quelle, zeit.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// The tick list from the text read (see `Auswertung_von_files::antwort_text`); empty when it
// was unreadable or holds no stamp at all. Stamps outside the plausible window are dropped; the
// first of them is described in `fehler`.
QList<std::optional<QDateTime>> tick_liste_aus(const QString& text, QString& fehler)
{
    if (text == zvf::e_no_file || text.size() < k_stempel_laenge)
        return {};
    QList<std::optional<QDateTime>> zeiten = listen_zeitpunkte(text);
    for (auto& zeit : zeiten) {
        if (zeit && !tick_zeit_plausibel(*zeit)) {
            if (fehler.isEmpty())
                fehler = unplausibel_text(QStringLiteral("Tick-Liste"), *zeit);
            zeit.reset();
        }
    }
    if (!enthaelt_tick(zeiten))
        return {};
    return zeiten;
}

// The galaxy tick from the text read: the value after "lastGalaxyTick:" (double quotes removed) up to its first
// ".", in the form yyyy-mm-ddThh:mm:ss UTC. None when the document is unreadable, lacks the
// key or gives its value in another form, and when the time lies outside the plausible window
// (then described in `fehler`).
std::optional<QDateTime> galaxie_tick_aus(const QString& text, QString& fehler)
{
    if (text == zvf::e_no_file || !text.contains(QLatin1String("lastGalaxyTick"), Qt::CaseInsensitive))
        return std::nullopt;
    QString ohne_anfuehrung = text;
    ohne_anfuehrung.remove(QLatin1Char('"'));
    QStringView wert = Basiczusatzfunktionen::feld_ansicht(ohne_anfuehrung, u"lastGalaxyTick:", 2);
    wert = Basiczusatzfunktionen::feld_ansicht(wert, u".", 1);
    if (wert.size() != 19 || (wert[10] != u'T' && wert[10] != u't' && wert[10] != u' '))
        return std::nullopt;
    const QDate tag = QDate::fromString(wert.first(10).toString(), QStringLiteral("yyyy-MM-dd"));
    const QTime uhrzeit = QTime::fromString(wert.sliced(11).toString(), QStringLiteral("HH:mm:ss"));
    if (!tag.isValid() || !uhrzeit.isValid())
        return std::nullopt;
    const QDateTime zeit(tag, uhrzeit, QTimeZone::utc());
    if (!tick_zeit_plausibel(zeit)) {
        fehler = unplausibel_text(QStringLiteral("Galaxie-Tick"), zeit);
        return std::nullopt;
    }
    return zeit;
}

ed_tick_ergebnis_ptr neuester_tick()
{
    return c_ticks.isEmpty() ? nullptr : c_ticks.constFirst();
}

// Whether `kandidat` lies more than 18 hours after the newest tick. A newest tick without
// seconds (the stand-in tick) is older than any candidate.
bool ist_neu(const ed_tick_ergebnis& kandidat)
{
    const ed_tick_ergebnis_ptr neuester = neuester_tick();
    if (!neuester || neuester->m_tick_datum_in_sek == -1)
        return true;
    return neuester->m_tick_datum_in_sek + k_neu_abstand_sek < kandidat.m_tick_datum_in_sek;
}

bool vom_nutzer_geloescht(const ed_tick_ergebnis& tick)
{
    return Grund_funktionen::geloeschter_tick_index(tick.w_last_tick) >= 0;
}

// Puts a tick at the front of the list, newer than every tick in it. A tick the user deleted
// stays out: the sources would otherwise bring it back after every deletion.
bool setze_vorne(const ed_tick_ergebnis_ptr& tick)
{
    if (vom_nutzer_geloescht(*tick))
        return false;
    if (const ed_tick_ergebnis_ptr alt = neuester_tick())
        alt->w_next_tick = tick->w_last_tick;
    tick->w_next_tick = ed_tick_ergebnis::k_offenes_ende;
    Grund_funktionen::tick_einfuegen(0, tick);
    return true;
}

// The first tick of an empty list; a tick the user deleted stays out.
bool haenge_an_leere_liste_an(const ed_tick_ergebnis_ptr& tick)
{
    if (vom_nutzer_geloescht(*tick))
        return false;
    Grund_funktionen::tick_einfuegen(c_ticks.size(), tick);
    return true;
}

qint64 neuester_in_sek()
{
    const ed_tick_ergebnis_ptr neuester = neuester_tick();
    return neuester ? neuester->m_tick_datum_in_sek : -1;
}

// The generated tick due now: a day after the newest tick when that is more than 32 hours
// old; none otherwise (also when the newest tick names no instant). After a long gap it moves
// on by whole days to the first step inside the seven days shown, so no more ticks are made
// than that period needs.
ed_tick_ergebnis_ptr faelliger_tick(qint64 jetzt_sek)
{
    const ed_tick_ergebnis_ptr neuester = neuester_tick();
    if (!neuester)
        return nullptr;
    const QDateTime zeit = Grund_funktionen::tick_zeit_als_utc(neuester->w_last_tick);
    if (!zeit.isValid() || jetzt_sek - zeit.toSecsSinceEpoch() <= k_zu_alt_sek)
        return nullptr;
    const qint64 anzeige_anfang = jetzt_sek - k_anzeige_tage * k_tag_sek;
    qint64 tage = 1;
    const qint64 erster = zeit.toSecsSinceEpoch() + k_tag_sek;
    if (erster < anzeige_anfang)
        tage += (anzeige_anfang - erster + k_tag_sek - 1) / k_tag_sek;
    ed_tick_ergebnis_ptr tick = Grund_funktionen::tick_zum_zeitpunkt(zeit.addSecs(tage * k_tag_sek));
    tick->flag_tick_not_internet = true;
    return tick;
}

bool automatischer_tick_an() { return zvf::w_tick_abstand > 0; }

// The notice of a new tick: the text of the pop-up's first row; when the pop-up lists no tick
// (it shows seven days only), the newest tick in the display zone.
QString neuer_tick_hinweis()
{
    QString zeile = e_tick_pop_up_zeilen.value(0);
    if (zeile.isEmpty()) {
        if (const ed_tick_ergebnis_ptr neuester = neuester_tick()) {
            const QString anzeige = Grund_funktionen::zeitzone_umrechnen(QString::number(neuester->w_last_tick), 1);
            zeile = Grund_funktionen::Integerzeit_zu_text(anzeige.toLongLong(), true);
        }
    }
    return Textdaten::wtxt(Textdaten::k_wtxt_Achtung_neuer_Tick_am) + QStringLiteral(": ") + zeile;
}

void neuen_tick_ankuendigen()
{
    // The tick chosen before stays chosen, whoever chose it: putting the new tick at the front
    // moved the chosen index one row down with its tick. With none chosen the new tick is.
    const qint64 gewaehlt = Grund_funktionen::w_akt_bgs_tick_index;
    tick_pop_up_belegen();
    const qint64 letzte_zeile = e_tick_pop_up_zeilen.size() - 1;
    waehle_tick_pop_up_zeile(std::min(std::max<qint64>(gewaehlt, 0), letzte_zeile));
    auto& meldungen = aenderungs_meldungen::ticks();
    if (Grund_funktionen::pflicht_empfaenger(meldungen, &tick_meldungen::neu_berechnen_angefordert, "neu_berechnen_angefordert"))
        emit meldungen.neu_berechnen_angefordert(true);
    emit aenderungs_meldungen::ticks().neuer_tick(neuer_tick_hinweis());
}

// Milliseconds from now until 22 hours after the newest tick.
qint64 zeit_bis_tick_horizont()
{
    if (c_ticks.isEmpty())
        return -1;
    const qint64 jetzt_ms = Uhr::jetzt_utc().toMSecsSinceEpoch();
    return (neuester_in_sek() + k_zweiundzwanzig_std_sek) * 1000 - jetzt_ms;
}

}

void setze_tick_verbindungs_hinweis(bool keine_verbindung)
{
    const QString text = keine_verbindung ? Textdaten::wtxt(Textdaten::k_wtxt_fehleranz_keine_verbindung_BGS_app) : QString();
    if (text == e_tick_verbindungs_hinweis)
        return;
    e_tick_verbindungs_hinweis = text;
    emit aenderungs_meldungen::ticks().verbindungs_hinweis(text);
}

QString fehlerzeile_mit_tick_hinweis(const QString& text)
{
    const QString& hinweis = e_tick_verbindungs_hinweis;
    if (hinweis.isEmpty() || text.contains(hinweis))
        return text;
    if (text.isEmpty())
        return hinweis;
    return text + QStringLiteral(" \u2013 ") + hinweis;
}

void tick_pop_up_belegen()
{
    e_tick_pop_up_zeilen.clear();
    m_tick_pop_up_zeiten.clear();
    for (const ed_tick_ergebnis_ptr& tick : std::as_const(c_ticks)) {
        if (!tick || tick->w_last_tick < zentrale_variablen_festlegungen::w_datumzeit_vor_sieben_tagen)
            continue;
        const QString anzeige = Grund_funktionen::zeitzone_umrechnen(QString::number(tick->w_last_tick), 1);
        e_tick_pop_up_zeilen.append(Grund_funktionen::Integerzeit_zu_text(anzeige.toLongLong(), true));
        m_tick_pop_up_zeiten.append(tick->w_last_tick);
    }
    emit aenderungs_meldungen::ticks().pop_up_zeilen_geaendert();
}

void waehle_tick_pop_up_zeile(qint64 zeile)
{
    Grund_funktionen::w_akt_bgs_tick_index = zeile;
    emit aenderungs_meldungen::ticks().pop_up_auswahl_geaendert(zeile);
}

// ---- the fetches ----

tick_abruf::tick_abruf(QObject* eltern) : QObject(eltern)
{
    QObject::connect(&m_leser, &web_leser::fertig, &m_leser, [this](const web_antwort& antwort) { antwort_da(antwort); });
}

void tick_abruf::lese(schritt naechster, const QString& adresse)
{
    m_schritt = naechster;
    m_leser.lese(adresse, Auswertung_von_files::w_zeitlimit_tick_quellen_ms);
}

void tick_abruf::antwort_da(const web_antwort& antwort)
{
    const QString text = Auswertung_von_files::antwort_text(antwort);
    switch (m_schritt) {
    case schritt::laden_liste:
        laden_liste_da(text);
        break;
    case schritt::laden_galaxie:
        laden_galaxie_da(text);
        break;
    case schritt::wache_galaxie:
        wache_galaxie_da(text);
        break;
    case schritt::wache_liste:
        wache_liste_da(text);
        break;
    case schritt::ruht:
    case schritt::wache_inara:
        break;
    }
}

void tick_abruf::abbrechen()
{
    m_leser.abbrechen();
    m_inara.abbrechen();
    m_schritt = schritt::ruht;
    m_nach_laden.clear();
    m_laden_vorgemerkt = false;
    m_nach_pruefen = nullptr;
    m_fehler.clear();
    m_quellen_fehler.clear();
}

void tick_abruf::laden(std::function<void()> danach)
{
    if (danach)
        m_nach_laden.append(std::move(danach));
    if (m_schritt == schritt::laden_liste || m_schritt == schritt::laden_galaxie)
        return;
    if (laeuft()) {
        m_laden_vorgemerkt = true;
        return;
    }
    laden_beginnen();
}

void tick_abruf::laden_beginnen()
{
    m_laden_vorgemerkt = false;
    if (zvf::f_start_flag)
        Grund_funktionen::zeige_status(QStringLiteral("Lade Ticks"));
    m_jetzt = Uhr::jetzt_utc().toSecsSinceEpoch();
    m_status = -1;
    m_quelle_antwortet = false;
    m_fehler.clear();
    m_quellen_fehler.clear();
    lese(schritt::laden_liste, Auswertung_von_files::tick_liste_adresse());
}

void tick_abruf::laden_liste_da(const QString& text)
{
    const qint64 grenze = m_jetzt - k_zu_alt_sek;
    const QList<std::optional<QDateTime>> zeilen = tick_liste_aus(text, m_quellen_fehler);
    if (zeilen.isEmpty()) {
        m_fehler = Textdaten::wtxt(Textdaten::k_wtxt_fehleranz_keine_verbindung_BGS_app);
    } else {
        m_quelle_antwortet = true;
        if (c_ticks.isEmpty()) {
            if (zeilen.constFirst())
                haenge_an_leere_liste_an(Grund_funktionen::tick_zum_zeitpunkt(*zeilen.constFirst()));
            for (qsizetype j = 0; j < qMin(k_max_zeilen_leere_liste, zeilen.size()); ++j) {
                if (zeilen.at(j)) {
                    const ed_tick_ergebnis_ptr tick = Grund_funktionen::tick_zum_zeitpunkt(*zeilen.at(j));
                    m_status = Grund_funktionen::sortiere_tick_ein(tick, false);
                }
            }
        }
        // Oldest first, so each tick beyond the newest known one lands in front of the last.
        for (qsizetype j = zeilen.size() - 1; j >= 0; --j) {
            if (!zeilen.at(j) || c_ticks.isEmpty())
                continue;
            const ed_tick_ergebnis_ptr tick = Grund_funktionen::tick_zum_zeitpunkt(*zeilen.at(j));
            if (ist_neu(*tick) && setze_vorne(tick))
                m_status = 0;
        }
        if (!c_ticks.isEmpty() && neuester_in_sek() < grenze)
            m_status = -1;
    }

    if (c_ticks.isEmpty() || m_status < 0)
        lese(schritt::laden_galaxie, Auswertung_von_files::galaxie_tick_adresse());
    else
        laden_beenden();
}

void tick_abruf::laden_galaxie_da(const QString& text)
{
    const qint64 grenze = m_jetzt - k_zu_alt_sek;
    QString galaxie_fehler;
    const std::optional<QDateTime> galaxie = galaxie_tick_aus(text, galaxie_fehler);
    if (m_quellen_fehler.isEmpty())
        m_quellen_fehler = galaxie_fehler;
    if (galaxie) {
        m_quelle_antwortet = true;
        const ed_tick_ergebnis_ptr tick = Grund_funktionen::tick_zum_zeitpunkt(*galaxie);
        if (c_ticks.isEmpty())
            haenge_an_leere_liste_an(tick);
        else if (ist_neu(*tick) && setze_vorne(tick))
            m_status = 0;
        if (!c_ticks.isEmpty() && neuester_in_sek() < grenze)
            m_status = -1;
        m_fehler.clear();
    } else {
        m_fehler = Textdaten::wtxt(Textdaten::k_wtxt_fehleranz_keine_verbindung_BGS_app);
    }
    laden_beenden();
}

void tick_abruf::laden_beenden()
{
    m_schritt = schritt::ruht;
    if (c_ticks.isEmpty()) {
        // A stand-in 22 hours back, without seconds, so the first source tick counts as new.
        auto ersatz = std::make_shared<ed_tick_ergebnis>();
        ersatz->w_last_tick = Grund_funktionen::aktuelle_zulu_zeit(-k_zweiundzwanzig_std_sek, 0).toLongLong();
        Grund_funktionen::tick_einfuegen(c_ticks.size(), ersatz);
        m_status = 0;
    }

    if (m_status < 0 && automatischer_tick_an()) {
        qint64 erzeugt = 0;
        // Each pass moves the newest tick a day on; a refused tick (the user deleted it) would
        // leave it where it is, so generation stops there.
        while (const ed_tick_ergebnis_ptr tick = faelliger_tick(m_jetzt)) {
            if (Grund_funktionen::sortiere_tick_ein(tick, false) != 0)
                break;
            ++erzeugt;
        }
        if (erzeugt > 0) {
            const QString generiert = Textdaten::wtxt(Textdaten::k_wtxt_Neuer_Tick_wurde_automatisch_generiert);
            m_fehler = m_fehler.isEmpty()
                ? generiert
                : m_fehler + QLatin1Char(' ') + Textdaten::wtxt(Textdaten::k_wtxt_und) + QLatin1Char(' ') + generiert;
        }
    }

    tick_pop_up_belegen();
    waehle_tick_pop_up_zeile(0);
    setze_tick_verbindungs_hinweis(!m_quelle_antwortet);
    QString fehler = m_fehler;
    if (!m_quellen_fehler.isEmpty())
        fehler = fehler.isEmpty() ? m_quellen_fehler : m_quellen_fehler + QStringLiteral("; ") + fehler;
    if (!fehler.isEmpty())
        Grund_funktionen::fehler_anzeige(fehler);
    const QDateTime neuester = Grund_funktionen::tick_zeit_als_utc(c_ticks.constFirst()->w_last_tick);
    if (neuester.isValid())
        Auswertung_von_files::m_letzte_tickzeit_in_ms = neuester.toSecsSinceEpoch() * 1000;

    const QList<std::function<void()>> wartende = std::exchange(m_nach_laden, {});
    for (const std::function<void()>& danach : wartende)
        danach();
}

bool tick_abruf::pruefen(std::function<void(qint64)> danach)
{
    if (laeuft())
        return false;
    m_nach_pruefen = std::move(danach);
    m_jetzt = Uhr::jetzt_utc().toSecsSinceEpoch();
    ++w_counter;
    m_neuer_tick = false;
    m_quelle_antwortet = false;
    m_quellen_fehler.clear();
    lese(schritt::wache_galaxie, Auswertung_von_files::galaxie_tick_adresse());
    return true;
}

// A tick into an empty list is no new tick to announce.
void tick_abruf::uebernehme(const ed_tick_ergebnis_ptr& tick)
{
    if (c_ticks.isEmpty())
        haenge_an_leere_liste_an(tick);
    else if (ist_neu(*tick) && setze_vorne(tick))
        m_neuer_tick = true;
}

void tick_abruf::wache_galaxie_da(const QString& text)
{
    if (const std::optional<QDateTime> galaxie = galaxie_tick_aus(text, m_quellen_fehler)) {
        m_quelle_antwortet = true;
        uebernehme(Grund_funktionen::tick_zum_zeitpunkt(*galaxie));
    }
    if (!m_neuer_tick)
        lese(schritt::wache_liste, Auswertung_von_files::tick_liste_adresse());
    else
        wache_nach_quellen();
}

void tick_abruf::wache_liste_da(const QString& text)
{
    // Only the first line: the newest tick the list knows.
    QString listen_fehler;
    const QList<std::optional<QDateTime>> zeilen = tick_liste_aus(text, listen_fehler);
    if (m_quellen_fehler.isEmpty())
        m_quellen_fehler = listen_fehler;
    if (!zeilen.isEmpty())
        m_quelle_antwortet = true;
    if (!zeilen.isEmpty() && zeilen.constFirst())
        uebernehme(Grund_funktionen::tick_zum_zeitpunkt(*zeilen.constFirst()));
    wache_nach_quellen();
}

void tick_abruf::wache_nach_quellen()
{
    if (w_counter > k_inara_ab_zaehler) {
        if (!m_neuer_tick) {
            m_schritt = schritt::wache_inara;
            m_inara.starte([this](const ed_tick_ergebnis_ptr& geschaetzt) { wache_inara_da(geschaetzt); });
            return;
        }
        w_counter = 0;
    }
    wache_beenden();
}

void tick_abruf::wache_inara_da(const ed_tick_ergebnis_ptr& geschaetzt)
{
    const bool plausibel = geschaetzt && geschaetzt->m_tick_datum_in_sek >= 0
        && tick_zeit_plausibel(QDateTime::fromSecsSinceEpoch(geschaetzt->m_tick_datum_in_sek, QTimeZone::utc()));
    if (geschaetzt && geschaetzt->m_tick_datum_in_sek >= 0 && !plausibel && m_quellen_fehler.isEmpty())
        m_quellen_fehler = unplausibel_text(
            QStringLiteral("Inara"), QDateTime::fromSecsSinceEpoch(geschaetzt->m_tick_datum_in_sek, QTimeZone::utc()));
    if (plausibel) {
        m_quelle_antwortet = true;
        auto tick = std::make_shared<ed_tick_ergebnis>();
        tick->w_last_tick = geschaetzt->w_last_tick;
        tick->m_tick_datum_in_sek = geschaetzt->m_tick_datum_in_sek;
        if (c_ticks.isEmpty())
            m_neuer_tick = haenge_an_leere_liste_an(tick);
        else if (ist_neu(*tick))
            m_neuer_tick = setze_vorne(tick);
    }
    w_counter = 0;
    wache_beenden();
}

void tick_abruf::wache_beenden()
{
    m_schritt = schritt::ruht;
    // The watch only takes the notice away: a watch call that finds no source leaves the ticks
    // the loading had, and the error line tells it.
    if (m_quelle_antwortet)
        setze_tick_verbindungs_hinweis(false);
    // At most one generated tick per call; after a long absence each call adds a day.
    if (!m_neuer_tick && automatischer_tick_an()) {
        if (const ed_tick_ergebnis_ptr tick = faelliger_tick(m_jetzt))
            m_neuer_tick = setze_vorne(tick);
    }

    if (!m_quellen_fehler.isEmpty())
        Grund_funktionen::fehler_anzeige(m_quellen_fehler);
    if (m_neuer_tick)
        neuen_tick_ankuendigen();

    const std::function<void(qint64)> danach = std::exchange(m_nach_pruefen, nullptr);
    // A loading asked for meanwhile starts before anyone is told, so that it cannot be
    // overtaken by a watch call made from `danach`.
    if (m_laden_vorgemerkt)
        laden_beginnen();
    if (danach)
        danach(zeit_bis_tick_horizont());
}

namespace {
QPointer<tick_abruf>& einziger_abruf()
{
    static QPointer<tick_abruf> abruf; // kein Modulzustand: the one flow object, owned by the application object; the reset ends its flow
    return abruf;
}
}

tick_abruf& tick_abrufe()
{
    QPointer<tick_abruf>& abruf = einziger_abruf();
    // Owned by the application object, so that it and its requests end with the program.
    if (!abruf)
        abruf = new tick_abruf(QCoreApplication::instance());
    return *abruf;
}

void tick_abruf_abbrechen()
{
    if (tick_abruf* abruf = einziger_abruf())
        abruf->abbrechen();
}

bool tick_abruf_laeuft()
{
    const tick_abruf* abruf = einziger_abruf();
    return abruf && abruf->laeuft();
}

void lade_ticks(std::function<void()> danach) { tick_abrufe().laden(std::move(danach)); }

bool checke_akt_ticks(std::function<void(qint64)> danach) { return tick_abrufe().pruefen(std::move(danach)); }
}
