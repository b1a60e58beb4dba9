#include "journal/journal_dateien.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/aenderungs_meldungen.h"
#include "core/einfache_datei.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_vorbereitung.h"
#include "journal/programm_ablauf.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QDateTime>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

// Older stamps (yymmddhhmmss) from this key on are not loaded: the game has written the newer
// form since then, so such a name is no game journal.
constexpr qint64 k_letzter_alter_schluessel = 221129095900LL;

// More unreadable files in a row than this mean the journal folder is not usable.
constexpr int k_max_lesefehler = 5;

bool ist_leerraum(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// True when the bytes hold exactly one whole JSON object (blanks around it allowed): the game
// has finished writing a line even when it wrote no line end behind it.
bool ist_ganzes_objekt(const char* p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && ist_leerraum(p[i]))
        ++i;
    if (i >= n || p[i] != '{')
        return false;
    int tiefe = 0;
    bool in_text = false;
    bool maskiert = false;
    for (; i < n; ++i) {
        const char c = p[i];
        if (in_text) {
            if (maskiert)
                maskiert = false;
            else if (c == '\\')
                maskiert = true;
            else if (c == '"')
                in_text = false;
            continue;
        }
        if (c == '"') {
            in_text = true;
        } else if (c == '{' || c == '[') {
            ++tiefe;
        } else if (c == '}' || c == ']') {
            if (--tiefe == 0) {
                for (++i; i < n; ++i) {
                    if (!ist_leerraum(p[i]))
                        return false;
                }
                return true;
            }
        }
    }
    return false;
}

// How many leading bytes form complete lines.
qsizetype vollstaendige_laenge(QByteArrayView inhalt)
{
    const qsizetype letztes_lf = inhalt.lastIndexOf('\n');
    const qsizetype rest_ab = letztes_lf + 1;
    const char* rest = inhalt.data() + rest_ab;
    const qsizetype rest_laenge = inhalt.size() - rest_ab;
    bool nur_leerraum = true;
    for (qsizetype i = 0; i < rest_laenge && nur_leerraum; ++i)
        nur_leerraum = ist_leerraum(rest[i]);
    if (nur_leerraum || ist_ganzes_objekt(rest, rest_laenge))
        return inhalt.size();
    return rest_ab;
}

QString ordner_pfad_mit_trenner(const QString& pfad)
{
    const QString& trenner = Grund_funktionen::e_datei_trenner;
    if (pfad.isEmpty() || trenner.isEmpty() || pfad.endsWith(trenner))
        return pfad;
    return pfad + trenner;
}

struct kandidat {
    QString schluessel;
    QString name;
    QString pfad;
    qint64 beginn = 0;     // when the game began it, once `nach_beginn_ordnen` has read it
    bool aus_kopf = false; // `beginn` is the time of the file's first event
    QString keine_datei;   // why the entry is no plain file; empty for one
};

// Where a journal file name stands among the others: its date key, then its name.
using namens_rang = std::pair<QString, QString>;
namens_rang rang_von(const QString& name) { return {journal_datums_schluessel(name), name}; }

// Where a journal file stands in the order the game wrote them.
using schreib_rang = std::tuple<qint64, QString, QString>;
schreib_rang schreib_rang_von(qint64 beginn, const QString& name)
{
    return {beginn, journal_datums_schluessel(name), name};
}

// Puts `liste` into the order `rang_von_element` gives. Each rank is worked out once, not once
// per comparison; equal ranks keep their order.
template <typename T, typename Rang>
void sortiere_nach_rang(QList<T>& liste, Rang rang_von_element)
{
    using rang = decltype(rang_von_element(liste.front()));
    QList<std::pair<rang, T>> sortiert;
    sortiert.reserve(liste.size());
    for (auto& element : liste)
        sortiert.append({rang_von_element(element), std::move(element)});
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < sortiert.size(); ++i)
        liste[i] = std::move(sortiert[i].second);
}

// Candidates in the order of their names.
void nach_namen_ordnen(QList<kandidat>& liste)
{
    sortiere_nach_rang(liste, [](const kandidat& k) { return rang_von(k.name); });
}

// Candidates in the order the game wrote them. Each file's first line is read here, once: the
// listing of a whole folder reads no file, so only what is loaded pays for it. A candidate
// ordered before (a list put together from ordered ones) keeps what was read then.
void nach_beginn_ordnen(QList<kandidat>& liste)
{
    // Each file's first line, read on the read-in's threads: a folder of years holds thousands.
    kandidat* const k = liste.data();
    const int faeden = liste.size() > 16 ? einlese_faeden() : 1;
    parallel_fuer(liste.size(), faeden, [k](qsizetype i) {
        if (k[i].beginn <= 0)
            k[i].beginn = journal_beginn(k[i].pfad, &k[i].aus_kopf);
    });
    sortiere_nach_rang(liste, [](const kandidat& k) { return schreib_rang_von(k.beginn, k.name); });
}

// The day before the day a text begins with (yymmdd), as yymmdd; -1 when it begins with no valid day.
qint64 vortag_von(QStringView tag)
{
    const QDate d = QDate::fromString(QStringLiteral("20").append(tag.left(6)), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? fuehrende_zahl(d.addDays(-1).toString(QStringLiteral("yyMMdd"))) : -1;
}

struct zeitraum {
    qint64 unten = 0;
    qint64 oben = 0;
    bool enthaelt(qint64 datum) const { return datum >= unten && datum <= oben; }
};

zeitraum zeitraum_aus(const QString& von, const QString& bis)
{
    const qint64 a = fuehrende_zahl(von);
    const qint64 b = fuehrende_zahl(bis);
    return {std::min(a, b), std::max(a, b)};
}

// What the listings of a step took from the folder while an `ordner_blick` lives: the folder's
// entries, and each listing's candidates by its period and kind.
struct blick_stand {
    QString ordner = e_gamefolder_pfad;
    std::optional<QFileInfoList> eintraege;
    QHash<QString, QList<kandidat>> listen;
};
std::optional<blick_stand> g_blick; // kein Modulzustand: only while an `ordner_blick` of a step lives
int g_blick_tiefe = 0;              // kein Modulzustand: how many `ordner_blick` live now

// The stand of the living `ordner_blick` for the folder now set, emptied where the folder
// changed; none without one or on another thread than the window's.
blick_stand* blick_fuer_ordner()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!g_blick || (app && QThread::currentThread() != app->thread()))
        return nullptr;
    if (g_blick->ordner != e_gamefolder_pfad)
        g_blick.emplace();
    return &*g_blick;
}

// What the living `ordner_blick` took from the folder is let go: the next listing looks anew.
void blick_vergessen()
{
    if (g_blick)
        g_blick.emplace();
}

// The folder's entries, folders too (so that one named like a journal is told in the log as
// passed over).
QFileInfoList ordner_eintraege()
{
    blick_stand* blick = blick_fuer_ordner();
    if (blick && blick->eintraege)
        return *blick->eintraege;
    // Unsorted: the listing puts its candidates into their own order, and sorting a folder of
    // years by name costs a good part of its listing.
    QFileInfoList eintraege = QDir(e_gamefolder_pfad)
                                  .entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                                                 QDir::Unsorted);
    if (blick)
        blick->eintraege = eintraege;
    return eintraege;
}

// The folder's entries that the listing takes. `zum_laden` adds the loader's own conditions:
// a key that starts with a digit, and an older stamp only before the newer form came.
QList<kandidat> kandidaten(const QString& von, const QString& bis, bool zum_laden)
{
    blick_stand* blick = blick_fuer_ordner();
    const QString schluessel_der_liste = von + u'|' + bis + (zum_laden ? u'L' : u'-');
    if (blick)
        if (const auto schon = blick->listen.constFind(schluessel_der_liste); schon != blick->listen.cend())
            return *schon;
    const zeitraum z = zeitraum_aus(von, bis);
    QList<kandidat> liste;
    const QFileInfoList eintraege = ordner_eintraege();
    // Folders named like journals, told in the order of their names, letter case aside.
    QList<std::pair<QString, QString>> ordner;
    for (const QFileInfo& info : eintraege) {
        const QString name = info.fileName();
        const QString schluessel = journal_datums_schluessel(name);
        if (zum_laden) {
            if (schluessel.isEmpty() || schluessel.front() < u'0' || schluessel.front() > u'9')
                continue;
            const bool neue_form = Basiczusatzfunktionen::feld_ansicht(name, u".", 2).contains(u'-');
            if (!neue_form && fuehrende_zahl(schluessel) >= k_letzter_alter_schluessel)
                continue;
        }
        if (!von.isEmpty()) {
            if (!z.enthaelt(datum_aus_schluessel(schluessel)))
                continue;
        } else {
            // The name alone decides: a folder path holding "Alpha" or ".log" says nothing
            // about the files in it.
            if (!name.contains(QStringLiteral(".log"), Qt::CaseInsensitive)
                || name.contains(QStringLiteral("Alpha"), Qt::CaseInsensitive))
                continue;
        }
        if (info.isDir()) {
            ordner.append({name, QDir::toNativeSeparators(info.absoluteFilePath())});
            continue;
        }
        // A link to nothing stays: the loader tells it as a file it cannot read.
        QString grund;
        if (eintrag_pruefen(info, &grund) != eintrag_art::keine_datei)
            grund.clear();
        liste.append({schluessel, name, QDir::toNativeSeparators(info.absoluteFilePath()), 0, false, grund});
    }
    if (!ordner.isEmpty()) {
        sortiere_nach_rang(ordner, [](const std::pair<QString, QString>& o) { return std::pair(o.first.toLower(), o.first); });
        for (const auto& [name, pfad] : std::as_const(ordner))
            uebergangen_melden(pfad, QStringLiteral("ein Ordner"));
    }
    nach_namen_ordnen(liste);
    // A listing taken again in the same step finds what this one found; what it told of folders
    // and pipes named like journals is told once per path all the same.
    if (blick)
        blick->listen.insert(schluessel_der_liste, liste);
    return liste;
}

// The journals the loader takes (".log" files) of the period; every one when `von` is empty. In
// the order of their names: the caller puts what it loads into the order they were written.
QList<kandidat> journal_kandidaten(const QString& von, const QString& bis)
{
    QList<kandidat> liste = kandidaten(von, bis, true);
    liste.removeIf([](const kandidat& k) {
        if (!k.pfad.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive))
            return true;
        // A pipe or a device named like a journal is none: it is neither read nor followed.
        if (!k.keine_datei.isEmpty()) {
            uebergangen_melden(k.pfad, k.keine_datei);
            return true;
        }
        return false;
    });
    return liste;
}

// True when one of its buttons was pressed, false when it was closed otherwise, which changes
// nothing: a drive that dropped for a moment must not force a first start or an end.
bool journal_dialog()
{
    // The dialog's own event loop runs other work, and the user may put a drive back meanwhile:
    // the listings during it and after it look at the folder anew.
    blick_vergessen();
    const auto danach = qScopeGuard([] { blick_vergessen(); });
    const int knopf = dienste().warn_dialog(
        QStringLiteral("Möchtest Du das Programm weiter benutzen, muss ein 1. Start durchgeführt werden"),
        QStringLiteral("Der Pfad zu den Logdateien ist nicht gültig. Ohne Zugriff auf Logdateien funktioniert das "
                       "Programm nicht."),
        {QStringLiteral("1. Start initialisieren"), Textdaten::wtxt(Textdaten::k_wtxt_Programm_beenden)}, 0,
        plattform_dienste::k_schliessen_ohne_knopf);
    if (knopf == 0) {
        zvf::flag_erster_start = true;
        return true;
    }
    if (knopf == 1) {
        // The end a quit from the main window makes, with the data saved.
        Grund_funktionen::programm_ende_anfordern();
        return true;
    }
    return false;
}

bool status_zeigen() { return zvf::f_start_flag && !zvf::f_erster_start_flag; }

// The status strip from the last line loaded of the journal written last: the record whose last
// line is the newest (of equal ones the later in the list). With two game accounts that may be a
// journal before the last one in the list, whose name sorts before the other account's.
void status_aus_neuester_datei()
{
    const cl_datei* neueste = nullptr;
    QString zeile;
    qint64 zeit = 0;
    for (const auto& d : std::as_const(Grund_funktionen::geladene_dateien)) {
        if (!d || d->event_anzahl() == 0)
            continue;
        const QString& letzte = d->events.isEmpty() ? d->e_letztes_event : d->events.back();
        const qint64 z = Grund_funktionen::extrahiere_event_zeit(letzte);
        if (!neueste || z >= zeit) {
            neueste = d.get();
            zeile = letzte;
            zeit = z;
        }
    }
    // The loading texts give way to the game mode even when nothing was loaded.
    if (neueste)
        letztes_event_der_zeile_zeigen(zeile);
    Grund_funktionen::zeige_status(Grund_funktionen::e_game_mode);
}

}

void letztes_event_der_zeile_zeigen(const QString& zeile)
{
    QString zeit_text;
    if (Basiczusatzfunktionen::finde(zeile, u"timestamp:") >= 0) {
        const QString stempel = Grund_funktionen::wert_bis_getrimmt(zeile, u"timestamp:", u", ");
        const o_datum_ptr datum = Grund_funktionen::erstelle_zeit_objekt(stempel);
        if (datum && datum->isValid())
            zeit_text = datum->datum_zeit_zu_text(true);
    }
    Grund_funktionen::zeige_letztes_event(Grund_funktionen::Extrahiere_event_type(zeile), zeit_text);
}

// ---- names and dates ----

qint64 fuehrende_zahl(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negativ = text[i] == u'-';
        ++i;
    }
    qint64 wert = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int ziffer = text[i].unicode() - u'0';
        if (wert > (std::numeric_limits<qint64>::max() - ziffer) / 10)
            return negativ ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        wert = wert * 10 + ziffer;
    }
    return negativ ? -wert : wert;
}

QString journal_datums_schluessel(QStringView name)
{
    QString feld = Basiczusatzfunktionen::mynthfield1(name, u".", 2);
    if (feld.contains(u'-')) {
        feld.remove(u'-');
        feld.remove(QChar(u'T'), Qt::CaseInsensitive);
        feld = feld.mid(std::min<qsizetype>(2, feld.size()));
    }
    return feld;
}

qint64 datum_aus_schluessel(QStringView schluessel) { return fuehrende_zahl(schluessel.left(6)); }

bool journal_datei_vor(const QString& name_a, const QString& name_b) { return rang_von(name_a) < rang_von(name_b); }

bool journal_datei_frueher(qint64 beginn_a, const QString& name_a, qint64 beginn_b, const QString& name_b)
{
    return schreib_rang_von(beginn_a, name_a) < schreib_rang_von(beginn_b, name_b);
}

namespace {

// The game's header line is a few hundred bytes long: this much is read first.
constexpr qint64 k_kopf_bytes = 1024;
// A first line longer than this is no header the game wrote.
constexpr qint64 k_max_kopf_bytes = 64 * 1024;

// The stamp of a journal's name (the local time it was begun) as yyyymmddhhmmss UTC; 0 without a
// valid one.
qint64 beginn_aus_name(QStringView name)
{
    const QString schluessel = journal_datums_schluessel(name);
    if (schluessel.size() != 12 || !std::all_of(schluessel.cbegin(), schluessel.cend(), [](QChar c) { return c.isDigit(); }))
        return 0;
    const QDateTime ortszeit = QDateTime::fromString(QStringLiteral("20") + schluessel, QStringLiteral("yyyyMMddHHmmss"));
    if (!ortszeit.isValid())
        return 0;
    return ortszeit.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong();
}

}

qint64 journal_beginn(const QString& pfad, bool* aus_kopf)
{
    if (aus_kopf)
        *aus_kopf = false;
    // Only a plain file is opened: opening a pipe or a device in the folder would wait for a
    // writer and hold the whole listing.
    QFile f(pfad);
    if (einfache_datei_oeffnen(f, pfad, QIODevice::ReadOnly | QIODevice::Unbuffered) == oeffnen_ergebnis::offen) {
        QByteArray kopf = f.read(k_kopf_bytes);
        // A first line longer than the first read (a header with many fields) is read on.
        while (kopf.indexOf('\n') < 0 && kopf.size() < k_max_kopf_bytes && !f.atEnd()) {
            const QByteArray mehr = f.read(std::min<qint64>(k_kopf_bytes * 8, k_max_kopf_bytes - kopf.size()));
            if (mehr.isEmpty())
                break;
            kopf += mehr;
        }
        // Blank lines before it are passed over; the first line with text is the header, or the
        // file has none.
        qsizetype ab = 0;
        while (ab < kopf.size()) {
            const qsizetype lf = kopf.indexOf('\n', ab);
            const qsizetype ende = lf < 0 ? kopf.size() : lf + 1;
            const QByteArrayView zeile(kopf.constData() + ab, ende - ab);
            if (!zeile.trimmed().isEmpty()) {
                const QStringList teile = journal_events_aus_text(zeile);
                const qint64 zeit = teile.size() < 2 ? 0
                                                     : Grund_funktionen::event_time_in_integer(Grund_funktionen::wert_bis_getrimmt(
                                                           teile.at(1), u"timestamp:", u", "));
                if (zeit > 0) {
                    if (aus_kopf)
                        *aus_kopf = true;
                    return zeit;
                }
                break;
            }
            ab = ende;
        }
    }
    const qsizetype schraeg = std::max(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
    return beginn_aus_name(QStringView(pfad).mid(schraeg + 1));
}

qint64 datei_datum_aus_name(QStringView name)
{
    const QString stempel = Basiczusatzfunktionen::mynthfield1(name, u".", 2);
    if (stempel.isEmpty() || stempel.front() < u'0' || stempel.front() > u'9')
        return 0;
    if (!stempel.contains(u'-'))
        return fuehrende_zahl(QStringView(stempel).left(6));
    QString datum = Basiczusatzfunktionen::mynthfield1(stempel, u"T", 1);
    datum.remove(u'-');
    return fuehrende_zahl(QStringView(datum).right(6));
}

// ---- splitting ----

qsizetype journal_vollstaendige_laenge(const QByteArray& inhalt) { return vollstaendige_laenge(inhalt); }

namespace {

// The set bits of a 16-bit block mask (a plain popcount becomes a library call without the
// POPCNT instruction, which the build does not assume).
int bits_gesetzt(unsigned maske)
{
    maske = maske - ((maske >> 1) & 0x5555u);
    maske = (maske & 0x3333u) + ((maske >> 2) & 0x3333u);
    maske = (maske + (maske >> 4)) & 0x0F0Fu;
    return int((maske + (maske >> 8)) & 0x1Fu);
}

// Line ends in the raw bytes (UTF-8 keeps "\n" a byte of its own), sixteen bytes at a time.
qsizetype zeilen_anzahl(QByteArrayView bytes)
{
    qsizetype anzahl = 0;
    const char* p = bytes.data();
    const char* const ende = p + bytes.size();
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    for (; ende - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        anzahl += bits_gesetzt(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf))));
    }
#endif
    for (; p < ende; ++p)
        anzahl += *p == '\n';
    return anzahl;
}

// One line of raw bytes as the splitter needs to know it.
struct zeilen_befund {
    const char* lf; // its "\n", or the end of the bytes
    bool nur_ascii; // no byte outside ASCII before it
};

// The line that begins at `p`, found in one walk over its bytes, sixteen at a time.
zeilen_befund zeile_finden(const char* p, const char* const ende)
{
    unsigned oder = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    for (; ende - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned m_lf = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)));
        const unsigned m_hoch = unsigned(_mm_movemask_epi8(block)); // the top bit of each byte
        if (m_lf != 0) {
            const int stelle = std::countr_zero(m_lf);
            const unsigned davor = (1u << stelle) - 1;
            return {p + stelle, (oder | (m_hoch & davor)) == 0};
        }
        oder |= m_hoch;
    }
#endif
    for (; p < ende; ++p) {
        if (*p == '\n')
            break;
        oder |= static_cast<unsigned char>(*p) & 0x80u;
    }
    return {p, oder == 0};
}

}

namespace {

bool ist_ascii_leerraum(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The event test of `Grund_funktionen::ist_event_zeile` for a line of ASCII bytes already
// trimmed: "{", blanks, the key "timestamp" (quoted or not, any letter case), blanks, ":".
bool ist_event_zeile_ascii(const char* p, qsizetype n)
{
    qsizetype i = 0;
    if (n == 0 || p[i] != '{')
        return false;
    ++i;
    while (i < n && ist_ascii_leerraum(p[i]))
        ++i;
    if (i < n && p[i] == '"')
        ++i;
    static constexpr char k_schluessel[] = "timestamp";
    constexpr qsizetype k_laenge = sizeof(k_schluessel) - 1;
    if (n - i < k_laenge)
        return false;
    for (qsizetype k = 0; k < k_laenge; ++k) {
        if ((p[i + k] | 0x20) != k_schluessel[k])
            return false;
    }
    i += k_laenge;
    if (i < n && p[i] == '"')
        ++i;
    while (i < n && ist_ascii_leerraum(p[i]))
        ++i;
    return i < n && p[i] == ':';
}

// What a line of a journal file is to the split.
enum class zeilen_art { leer, ereignis_ascii, ereignis_text, text };

// One line found by `zeilen_durchgehen`.
struct journal_zeile {
    zeilen_art art;
    const char* anfang;  // the line's first byte
    const char* ende;    // behind its last byte, its line end not included
    QLatin1StringView ascii; // an ASCII event line, trimmed
    QString text;        // the decoded line of the other two kinds
};

// A line (CR already dropped) the slow way: decoded on its own and tested by the routines that
// work on text. Lines with other than ASCII bytes, compact lines and text outside events come
// here; they are few.
void als_text_einordnen(journal_zeile& zeile, QByteArrayView bytes, bool am_anfang)
{
    zeile.text = QString::fromUtf8(bytes);
    if (am_anfang && zeile.text.startsWith(QChar(0xFEFF)))
        zeile.text.remove(0, 1);
    const QStringView ansicht(zeile.text);
    zeile.art = ansicht.trimmed().isEmpty()                 ? zeilen_art::leer
        : Grund_funktionen::ist_event_zeile(ansicht) ? zeilen_art::ereignis_text
                                                     : zeilen_art::text;
}

// Hands every line of the complete lines of `inhalt` to `f` in order, each found, its ASCII
// event lines told and trimmed in one walk over the bytes. The split and the count of a file
// both go through here, so they cannot take a line differently.
template <typename F>
void zeilen_durchgehen(QByteArrayView inhalt, F&& f)
{
    const char* const anfang = inhalt.data();
    const char* const ende = anfang + inhalt.size();
    journal_zeile zeile;
    for (const char* p = anfang; p < ende;) {
        const zeilen_befund befund = zeile_finden(p, ende);
        const char* zeilen_ende = befund.lf;
        const char* naechste = befund.lf < ende ? befund.lf + 1 : ende;
        if (zeilen_ende > p && zeilen_ende[-1] == '\r')
            --zeilen_ende;
        zeile.anfang = p;
        zeile.ende = zeilen_ende;
        bool eingeordnet = false;
        if (befund.nur_ascii) {
            const char* a = p;
            const char* b = zeilen_ende;
            while (a < b && ist_ascii_leerraum(*a))
                ++a;
            while (b > a && ist_ascii_leerraum(b[-1]))
                --b;
            if (a == b) {
                zeile.art = zeilen_art::leer;
                eingeordnet = true;
            } else if (ist_event_zeile_ascii(a, b - a)) {
                zeile.art = zeilen_art::ereignis_ascii;
                zeile.ascii = QLatin1StringView(a, b - a);
                eingeordnet = true;
            }
        }
        if (!eingeordnet)
            als_text_einordnen(zeile, QByteArrayView(p, zeilen_ende - p), p == anfang);
        f(zeile);
        p = naechste;
    }
}

}

QStringList journal_events_aus_text(QByteArrayView inhalt)
{
    // One pass over the bytes: in the common case of an event line of ASCII, each line is
    // written straight from its bytes into its read form at its exact size (one allocation per
    // line, no text of the whole file).
    const QByteArrayView ganz = inhalt.first(vollstaendige_laenge(inhalt));
    QStringList events;
    events.reserve(zeilen_anzahl(ganz) + 2);
    events.append(QString());
    zeilen_durchgehen(ganz, [&events](const journal_zeile& zeile) {
        switch (zeile.art) {
        case zeilen_art::leer:
            break;
        case zeilen_art::ereignis_ascii:
            // A compact line is brought into the game's layout on the way.
            events.append(Grund_funktionen::in_lese_form(zeile.ascii));
            break;
        case zeilen_art::ereignis_text:
            events.append(Grund_funktionen::in_lese_form(Grund_funktionen::event_zeile_normalform(zeile.text)));
            break;
        case zeilen_art::text:
            // Text outside an event line stays with what precedes it (element 0 before the
            // first event), so nothing is lost and event positions do not move.
            Grund_funktionen::in_lese_form_anhaengen(events.back(), zeile.text);
            events.back().squeeze();
            break;
        }
    });
    return events;
}

void journal_event_zeilen_durchgehen(QByteArrayView inhalt,
                                      const std::function<void(QAnyStringView roh, const QString& lese_form)>& f)
{
    zeilen_durchgehen(inhalt.first(vollstaendige_laenge(inhalt)), [&f](const journal_zeile& zeile) {
        if (zeile.art == zeilen_art::ereignis_ascii)
            f(QLatin1StringView(zeile.anfang, zeile.ende - zeile.anfang), Grund_funktionen::in_lese_form(zeile.ascii));
        else if (zeile.art == zeilen_art::ereignis_text)
            f(zeile.text, Grund_funktionen::in_lese_form(Grund_funktionen::event_zeile_normalform(zeile.text)));
    });
}

journal_zeilen journal_zeilen_aus_bytes(const QByteArray& inhalt)
{
    // The same split as above, but an event line of ASCII (almost every line) stays a view into
    // the bytes; it is brought into read form when it is asked for.
    const QByteArrayView ganz = QByteArrayView(inhalt).first(vollstaendige_laenge(inhalt));
    journal_zeilen zeilen;
    zeilen.bytes_setzen(inhalt);
    const char* const basis = zeilen.bytes().constData();
    zeilen.append(QString());
    zeilen_durchgehen(ganz, [&zeilen, basis](const journal_zeile& zeile) {
        switch (zeile.art) {
        case zeilen_art::leer:
            break;
        case zeilen_art::ereignis_ascii:
            zeilen.roh_anhaengen(zeile.ascii.data() - basis, zeile.ascii.size());
            break;
        case zeilen_art::ereignis_text:
            zeilen.append(Grund_funktionen::in_lese_form(Grund_funktionen::event_zeile_normalform(zeile.text)));
            break;
        case zeilen_art::text:
            zeilen.an_letztes_anhaengen(Grund_funktionen::in_lese_form(zeile.text));
            break;
        }
    });
    return zeilen;
}

journal_zusammenfassung journal_events_zaehlen(QByteArrayView inhalt)
{
    // The lines are only counted: the split's element 0 plus one element per event line. Only
    // the last event line is then split, with what follows it, into the last element.
    const QByteArrayView ganz = inhalt.first(vollstaendige_laenge(inhalt));
    qsizetype anzahl = 1;
    const char* letzte_event_zeile = nullptr;
    zeilen_durchgehen(ganz, [&](const journal_zeile& zeile) {
        if (zeile.art == zeilen_art::ereignis_ascii || zeile.art == zeilen_art::ereignis_text) {
            ++anzahl;
            letzte_event_zeile = zeile.anfang;
        }
    });
    // No event at all: element 0 is all there is, and the split builds it alone anyway.
    const char* const ab = letzte_event_zeile ? letzte_event_zeile : ganz.data();
    const QStringList rest = journal_events_aus_text(QByteArrayView(ab, ganz.data() + ganz.size() - ab));
    return {anzahl, rest.back()};
}

// ---- listing and loading ----

namespace {

void pfade_auflisten(const QString& von, const QString& bis, QStringList& pfade, bool nach_beginn)
{
    if (!journal_ordner_vorhanden()) {
        dienste().meldung(QStringLiteral("keinen Spielstandordner gefunden"));
        return;
    }
    pfade.clear();
    QList<kandidat> liste = kandidaten(von, bis, false);
    if (nach_beginn)
        nach_beginn_ordnen(liste);
    for (const kandidat& k : std::as_const(liste))
        pfade.append(k.pfad);
}

}

void Lade_Files(const QString& von, const QString& bis, QStringList& pfade)
{
    pfade_auflisten(von, bis, pfade, true);
}

void Lade_Files_nach_namen(const QString& von, const QString& bis, QStringList& pfade)
{
    pfade_auflisten(von, bis, pfade, false);
}

namespace {

// The whole file into `inhalt`; false when it cannot be read. An entry that is no plain file is
// passed over with a line in the log (`*uebergangen`); a file that cannot be read is told in the
// log and on the error line. The caller's buffer is reused from file to file, so reading a folder takes memory
// from the system once, not for every file.
bool journal_datei_lesen(const QString& pfad, QByteArray& inhalt, bool* uebergangen = nullptr)
{
    return lese_befund_melden(pfad, journal_datei_roh_lesen(pfad, inhalt), uebergangen);
}

// Where the record's file lies in the journal folder.
QString pfad_des_satzes(const cl_datei& datei) { return journal_pfad(datei.e_datei_name); }

}

bool zeilen_laden(cl_datei& datei)
{
    QByteArray puffer;
    return zeilen_laden(datei, puffer);
}

bool zeilen_laden(cl_datei& datei, QByteArray& inhalt)
{
    const QString pfad = pfad_des_satzes(datei);
    if (!journal_datei_lesen(pfad, inhalt))
        return false;
    // The record shares the caller's buffer: it lets go of it once the file is evaluated, so
    // the buffer serves the next file without being copied.
    datei.zeilen_setzen(journal_zeilen_aus_bytes(inhalt));
    datei.m_letzte_datei_laenge = inhalt.size();
    return true;
}

QString zeilen_pfad(const cl_datei& datei) { return pfad_des_satzes(datei); }

QString journal_pfad(const QString& name) { return QDir::toNativeSeparators(QDir(e_gamefolder_pfad).filePath(name)); }

bool zeilen_uebernehmen(cl_datei& datei, vorbereitete_datei& vorbereitet)
{
    if (!lese_befund_melden(vorbereitet.pfad, vorbereitet.befund))
        return false;
    datei.zeilen_setzen(std::move(vorbereitet.zeilen));
    datei.m_letzte_datei_laenge = vorbereitet.laenge;
    return true;
}

qint64 suche_geladenen_datei_index(const QString& name)
{
    const auto& dateien = Grund_funktionen::geladene_dateien;
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        if (dateien[i] && dateien[i]->e_datei_name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool journal_ordner_dialog() { return journal_dialog(); }

bool journal_ordner_erfragen()
{
    const bool beantwortet = journal_dialog();
    if (zvf::flag_erster_start) {
        emit aenderungs_meldungen::spiel_zustand().periodische_auswertung_stoppen();
        emit aenderungs_meldungen::spiel_zustand().erster_start_zeigen();
    }
    return beantwortet;
}

ordner_blick::ordner_blick()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        return;
    aktiv = true;
    if (g_blick_tiefe++ == 0)
        g_blick.emplace();
}

ordner_blick::~ordner_blick()
{
    if (aktiv && --g_blick_tiefe == 0)
        g_blick.reset();
}

bool journal_ordner_vorhanden()
{
    const QFileInfo info(e_gamefolder_pfad);
    return !e_gamefolder_pfad.isEmpty() && info.exists() && info.isDir();
}

bool journal_ordner_lesbar()
{
    // An unreadable folder lists as empty: tell it from one that holds nothing.
    return journal_ordner_vorhanden() && QFileInfo(e_gamefolder_pfad).isReadable()
        && QDir(e_gamefolder_pfad).isReadable();
}

QString neueste_journal_datei()
{
    if (!journal_ordner_vorhanden())
        return {};
    QList<kandidat> liste = journal_kandidaten(QString(), QString());
    if (liste.isEmpty())
        return {};
    // Begun after the clock went back, the newest journal carries the name of an earlier hour,
    // at most a day earlier: only the journals named on the newest name's day and the day
    // before are opened, not the whole folder.
    const qint64 ab = vortag_von(liste.constLast().schluessel);
    if (ab >= 0) {
        liste.removeIf([ab](const kandidat& k) { return datum_aus_schluessel(k.schluessel) < ab; });
    } else {
        liste = {liste.constLast()};
    }
    nach_beginn_ordnen(liste);
    return liste.constLast().name;
}

namespace {

// The time (yyyymmddhhmmss, UTC) of the last complete event of the file at `pfad`; 0 when it
// holds none or cannot be read. Only the file's end is read, unless no whole event stands in it.
qint64 letzte_event_zeit(const QString& pfad, QByteArray& puffer)
{
    constexpr qint64 k_ende_bytes = 16 * 1024;
    QFile f(pfad);
    QString grund;
    if (einfache_datei_oeffnen(f, pfad, QIODevice::ReadOnly, &grund) != oeffnen_ergebnis::offen) {
        if (!grund.isEmpty())
            uebergangen_melden(pfad, grund);
        return 0;
    }
    const qint64 groesse = f.size();
    const bool nur_ende = groesse > k_ende_bytes && f.seek(groesse - k_ende_bytes);
    puffer = f.read(nur_ende ? k_ende_bytes : groesse);
    QByteArrayView inhalt(puffer);
    if (nur_ende) {
        // The cut fell inside a line: what stands before its end is no event.
        const qsizetype zeilen_ende = inhalt.indexOf('\n');
        inhalt = zeilen_ende < 0 ? QByteArrayView() : inhalt.sliced(zeilen_ende + 1);
    }
    journal_zusammenfassung z = journal_events_zaehlen(inhalt);
    if (z.anzahl < 2 && nur_ende) {
        // A last line longer than the end read: the whole file then.
        if (!f.seek(0))
            return 0;
        puffer = f.readAll();
        z = journal_events_zaehlen(puffer);
    }
    if (z.anzahl < 2)
        return 0;
    return Grund_funktionen::event_time_in_integer(Grund_funktionen::wert_bis_getrimmt(z.letztes, u"timestamp:", u", "));
}

// Where a loaded record stands in the order the game wrote the files. A record whose file held no
// event when it was made (one the live reader took up at once) looks at its first line again.
schreib_rang rang_des_satzes(const std::shared_ptr<cl_datei>& d)
{
    if (!d)
        return {};
    if (d->m_beginn > 0)
        return schreib_rang_von(d->m_beginn, d->e_datei_name);
    bool aus_kopf = false;
    const qint64 beginn = journal_beginn(QDir(e_gamefolder_pfad).filePath(d->e_datei_name), &aus_kopf);
    if (aus_kopf)
        d->m_beginn = beginn;
    return schreib_rang_von(beginn, d->e_datei_name);
}

// `suche_geladenen_datei_index` for the many names of one load: the records' names of ASCII (all
// the game writes) by their lower case in a hash, the few others looked through as that does.
// An ASCII name equals another name, letter case ignored, only when both lower case alike or the
// other holds a character outside ASCII (the Kelvin sign folds to "k"): those are always looked at.
class satz_namen {
public:
    explicit satz_namen(const QList<std::shared_ptr<cl_datei>>& dateien) : m_dateien(dateien)
    {
        for (qsizetype i = 0; i < dateien.size(); ++i)
            aufnehmen(i);
    }
    // A record appended to the list: its place is the list's last.
    void angehaengt() { aufnehmen(m_dateien.size() - 1); }
    qint64 index(const QString& name) const
    {
        const auto& dateien = m_dateien;
        qint64 gefunden = -1;
        if (ist_ascii(name)) {
            gefunden = m_ascii.value(name.toLower(), -1);
        } else {
            for (qsizetype i = 0; i < dateien.size() && gefunden < 0; ++i) {
                if (dateien[i] && dateien[i]->e_datei_name.compare(name, Qt::CaseInsensitive) == 0)
                    gefunden = i;
            }
            return gefunden;
        }
        for (const qsizetype i : m_andere) {
            if (gefunden >= 0 && i > gefunden)
                break;
            if (dateien[i]->e_datei_name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return gefunden;
    }

private:
    static bool ist_ascii(const QString& text)
    {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    }
    void aufnehmen(qsizetype i)
    {
        const auto& d = m_dateien[i];
        if (!d)
            return;
        if (ist_ascii(d->e_datei_name)) {
            const QString schluessel = d->e_datei_name.toLower();
            if (!m_ascii.contains(schluessel))
                m_ascii.insert(schluessel, i);
        } else {
            m_andere.append(i); // in rising order
        }
    }
    const QList<std::shared_ptr<cl_datei>>& m_dateien;
    QHash<QString, qsizetype> m_ascii;
    QList<qsizetype> m_andere;
};

// Whether the file of candidate `k` needs no reading: its record (`index`) has its length.
bool unveraendert(const kandidat& k, qint64 index)
{
    return index >= 0 && QFileInfo(k.pfad).size() == Grund_funktionen::geladene_dateien[index]->m_letzte_datei_laenge;
}

// Loads the files of `liste` (in the order of `nach_beginn_ordnen`) as `Lade_Files1` describes.
void kandidaten_laden(const QList<kandidat>& liste, vorrat_nach_pfad* vorrat = nullptr)
{
    int lesefehler = 0;
    bool hinzugefuegt = false;
    auto& dateien = Grund_funktionen::geladene_dateien;

    // Only the newest file, the one the game may still be writing, keeps its lines from here.
    // The others are only counted now and read again when the evaluation comes to them: reading
    // a file from the system's cache costs less than memory for its bytes, and a read-in over
    // years of journals holds a few files at a time. The files to read are read and counted on
    // the read-in's threads, ahead of the loop below, which takes them in their order. A file a
    // job prepared ahead (`vorrat`), whose lines it evaluates right after, keeps them as well.
    satz_namen namen(dateien);
    // The progress stored of each journal, taken over by a record made during the start.
    std::optional<satz_namen> gespeichert;
    if (zvf::f_start_flag)
        gespeichert.emplace(Grund_funktionen::aus_inf_datei_geladene_dateien);
    QList<journal_vorbereitung::auftrag> auftraege;
    QList<qsizetype> auftrag_von(liste.size(), -1);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const kandidat& k = liste.at(i);
        if (unveraendert(k, namen.index(k.name)))
            continue;
        if (vorrat && vorrat->hat(journal_pfad(k.name)))
            continue; // prepared there
        auftrag_von[i] = auftraege.size();
        auftraege.append({k.pfad, i == liste.size() - 1 ? vorbereitungs_art::zeilen : vorbereitungs_art::zaehlen});
    }
    journal_vorbereitung vorbereitung(std::move(auftraege));

    QByteArray inhalt; // for a file not read ahead
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const kandidat& k = liste.at(i);
        const bool neueste = i == liste.size() - 1;
        const qint64 index = namen.index(k.name);
        if (unveraendert(k, index))
            continue;

        std::unique_ptr<vorbereitete_datei> gelesen_vorab;
        bool zeilen_halten = neueste;
        if (auftrag_von.at(i) < 0 && vorrat) {
            gelesen_vorab = vorrat->nimm(journal_pfad(k.name));
            zeilen_halten = neueste || gelesen_vorab;
        } else {
            gelesen_vorab = vorbereitung.nimm(auftrag_von.at(i));
        }
        if (!gelesen_vorab) {
            gelesen_vorab = std::make_unique<vorbereitete_datei>();
            gelesen_vorab->pfad = k.pfad;
            gelesen_vorab->befund = journal_datei_roh_lesen(k.pfad, inhalt);
            gelesen_vorab->laenge = inhalt.size();
            if (neueste)
                gelesen_vorab->zeilen = journal_zeilen_aus_bytes(QByteArray(inhalt.constData(), inhalt.size()));
            else
                gelesen_vorab->zusammenfassung = journal_events_zaehlen(inhalt);
        }
        vorbereitete_datei& v = *gelesen_vorab;
        bool uebergangen = false;
        if (!lese_befund_melden(k.pfad, v.befund, &uebergangen)) {
            // A pipe or a device says nothing about whether the folder can be read.
            if (!uebergangen)
                ++lesefehler;
            continue;
        }
        lesefehler = 0;

        journal_zeilen events;
        journal_zusammenfassung zusammenfassung;
        if (zeilen_halten) {
            events = std::move(v.zeilen);
            zusammenfassung = {events.size(), events.back()};
        } else {
            zusammenfassung = std::move(v.zusammenfassung);
        }
        if (zusammenfassung.anzahl == 1 && zusammenfassung.letztes.trimmed().isEmpty())
            continue; // nothing complete in it yet: no record, so the next load tries again

        if (status_zeigen())
            Grund_funktionen::zeige_status(Textdaten::wtxt(Textdaten::k_wtxt_Lade_Datei) + QStringLiteral(": ") + k.name);

        // The length of what was read, not of the file now: should the game have written on
        // since, the difference brings the next read.
        const qint64 gelesen = v.laenge;
        if (index < 0) {
            auto neu = std::make_shared<cl_datei>();
            neu->e_datei_name = k.name;
            neu->m_letzte_datei_laenge = gelesen;
            neu->m_datei_datum = datei_datum_aus_name(k.name);
            if (k.aus_kopf)
                neu->m_beginn = k.beginn;
            if (zeilen_halten)
                neu->zeilen_setzen(std::move(events));
            else
                neu->zusammenfassung_setzen(zusammenfassung.anzahl, zusammenfassung.letztes);
            if (gespeichert) {
                const qint64 stelle = gespeichert->index(k.name);
                if (stelle >= 0)
                    fortschritt_uebernehmen(*neu, *Grund_funktionen::aus_inf_datei_geladene_dateien.at(stelle));
            }
            dateien.append(neu);
            namen.angehaengt();
            hinzugefuegt = true;
        } else {
            cl_datei& alt = *dateien[index];
            if (k.aus_kopf && alt.m_beginn <= 0) {
                alt.m_beginn = k.beginn;
                hinzugefuegt = true; // its place may change with it
            }
            if (zeilen_halten)
                alt.zeilen_setzen(std::move(events));
            else
                alt.zusammenfassung_setzen(zusammenfassung.anzahl, zusammenfassung.letztes);
            alt.m_letzte_datei_laenge = gelesen;
        }
    }

    if (hinzugefuegt)
        sortiere_nach_rang(dateien, rang_des_satzes);

    if (status_zeigen())
        status_aus_neuester_datei();
    if (lesefehler > k_max_lesefehler)
        journal_dialog();
}

}

void Lade_Files1(const QString& von, const QString& bis)
{
    if (!journal_ordner_vorhanden()) {
        journal_dialog();
        return;
    }
    QList<kandidat> liste = journal_kandidaten(von, bis);
    nach_beginn_ordnen(liste);
    kandidaten_laden(liste);
}

QStringList journal_namen_zum_laden(const QString& von, const QString& bis)
{
    QStringList namen;
    if (!journal_ordner_vorhanden())
        return namen;
    QList<kandidat> liste = journal_kandidaten(von, bis);
    nach_beginn_ordnen(liste);
    for (const kandidat& k : std::as_const(liste))
        namen.append(k.name);
    return namen;
}

void Lade_Files_namen(const QStringList& namen, vorrat_nach_pfad* vorrat)
{
    if (!journal_ordner_vorhanden()) {
        journal_dialog();
        return;
    }
    QList<kandidat> liste;
    for (const QString& name : namen)
        liste.append({journal_datums_schluessel(name), name,
                      QDir::toNativeSeparators(QDir(e_gamefolder_pfad).absoluteFilePath(name)), 0, false, {}});
    nach_beginn_ordnen(liste);
    kandidaten_laden(liste, vorrat);
}

namespace {

// The journals named before the day `vor` whose last event is not earlier than `grenze`.
QList<kandidat> kandidaten_ueber_grenze(const QString& vor, qint64 grenze)
{
    QList<kandidat> liste;
    if (!journal_ordner_vorhanden())
        return liste;
    const qint64 erster_tag = fuehrende_zahl(vor);
    // Only the evening before: a journal named earlier was begun before the period every other
    // way of reading takes (the shortest first start reads two weeks), and its events before
    // the week would come into the data by the recompute alone.
    const qint64 vortag = vortag_von(vor);
    if (vortag < 0)
        return liste;
    // The game writes a journal while its events happen: a file last changed more than a day
    // before the mark (a margin for clocks and time zones) holds no event past it, so the many
    // older files are passed over by their listing alone.
    QDateTime zeit_der_grenze = QDateTime::fromString(QString::number(grenze), QStringLiteral("yyyyMMddHHmmss"));
    zeit_der_grenze.setTimeZone(QTimeZone::utc());
    // No mark set: no file reaches past it.
    if (!zeit_der_grenze.isValid())
        return liste;
    const QDateTime frueheste_aenderung = zeit_der_grenze.addDays(-1);
    QByteArray puffer;
    for (const kandidat& k : journal_kandidaten(QString(), QString())) {
        const qint64 datum = datum_aus_schluessel(k.schluessel);
        if (datum >= erster_tag || datum < vortag)
            continue;
        if (QFileInfo(k.pfad).lastModified() < frueheste_aenderung)
            continue;
        if (letzte_event_zeit(k.pfad, puffer) >= grenze)
            liste.append(k);
    }
    nach_beginn_ordnen(liste);
    return liste;
}

}

QStringList journal_dateien_ueber_grenze(const QString& vor, qint64 grenze)
{
    QStringList namen;
    for (const kandidat& k : kandidaten_ueber_grenze(vor, grenze))
        namen.append(k.name);
    return namen;
}

void Lade_Files_ueber_grenze(const QString& vor, qint64 grenze, const QString& auch_tag)
{
    QList<kandidat> liste = kandidaten_ueber_grenze(vor, grenze);
    if (!auch_tag.isEmpty() && journal_ordner_vorhanden()) {
        // A file of that day may reach past the mark as well: it is listed once. Loaded in two
        // passes, the older files of the day would be evaluated after the newest one and the
        // program would end in an older session's commander and place.
        QSet<QString> schon;
        for (const kandidat& k : std::as_const(liste))
            schon.insert(k.name);
        for (const kandidat& k : journal_kandidaten(auch_tag, auch_tag)) {
            if (!schon.contains(k.name))
                liste.append(k);
        }
        nach_beginn_ordnen(liste);
    }
    if (!liste.isEmpty())
        kandidaten_laden(liste);
}

}

// ---- the journal folder ----

namespace Suchen {

bool checke_Spielstandsordner(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists() || !info.isDir())
        return false;
    Datei_ein_und_ausgabe::e_gamefolder_pfad = Datei_ein_und_ausgabe::ordner_pfad_mit_trenner(pfad);
    QStringList dateien;
    Datei_ein_und_ausgabe::Lade_Files(QString(), QString(), dateien);
    if (!dateien.isEmpty())
        return true;
    dienste().meldung(QStringLiteral("Es gibt keine Logfiles im Ordner: ") + Datei_ein_und_ausgabe::e_gamefolder_pfad);
    return false;
}

}

namespace Grund_funktionen {

bool spielstandsordner_auswaehlen()
{
    const QString gewaehlt = dienste().ordner_auswahl_dialog(
        QStringLiteral("Ordnerauswahl"),
        QStringLiteral("Wähle den Spieldateiordner (normalerweise unter gespeicherte Spiele)"),
        QStringLiteral("Auswahl"), QDir::homePath());
    if (gewaehlt.isEmpty()) {
        dienste().meldung(Textdaten::wtxt(Textdaten::k_wtxt_keine_spiel_dateien));
        return false;
    }
    zvf::flag_spielstands_ordner_vorhanden = Suchen::checke_Spielstandsordner(QDir::toNativeSeparators(gewaehlt));
    return zvf::flag_spielstands_ordner_vorhanden;
}

}
