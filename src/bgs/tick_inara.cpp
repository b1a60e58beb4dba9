#include "bgs/tick_inara.h"

#include "bgs/tick_liste.h"
#include "bgs/tick_web_lesen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace Auswertung_von_files {

namespace {

namespace zvf = zentrale_variablen_festlegungen;

const QString k_crlf = QStringLiteral("\r\n");
const QChar k_tab = QLatin1Char('\t');

// A change counts only when it lies at least this long after the last known tick.
constexpr qint64 k_zweiundzwanzig_std_ms = 79'200'000;
// The bound of the fallback lies this much earlier (the last tick + 14 hours).
constexpr qint64 k_acht_std_ms = 28'800'000;
// A chart counts only when it rests on more commanders than this.
constexpr qint64 k_min_commander = 11;
// Up to this many commanders the chart's weight is given as 0.
constexpr qint64 k_gewicht_ab_commander = 20;
// A reply of this many characters or fewer is no page.
constexpr qsizetype k_min_seitenlaenge = 10;
// A chart point lying further than this after the newest point read is passed over.
constexpr qint64 k_punkt_spielraum_ms = 1000;
// Of the sorted candidates the latest this many never count for the fallback, and at least
// this many of the others must lie after its bound.
constexpr qsizetype k_fallback_anzahl = 3;

const QString k_einzeltest_vorgabe_system = QStringLiteral("Shinrarta Dezhra");

// Field `n` of `text` split at `trenner` (the rest of the text when the n-th separator is
// missing, empty when there are fewer than n - 1 separators).
QStringView feld(QStringView text, QStringView trenner, qint64 n)
{
    return Basiczusatzfunktionen::feld_ansicht(text, trenner, n);
}

// The stretches of `text` before, between and after the occurrences of `trenner`.
QList<QStringView> teile(QStringView text, QStringView trenner)
{
    QList<QStringView> stuecke;
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype fund = Basiczusatzfunktionen::finde(text, trenner, anfang);
        if (fund < 0) {
            stuecke.append(text.sliced(anfang));
            return stuecke;
        }
        stuecke.append(text.sliced(anfang, fund - anfang));
        anfang = fund + trenner.size();
    }
}

// The decimal number at the start of `text` ("." as decimal sign); 0 when it starts with none.
double zahl_am_anfang(QStringView text)
{
    qsizetype ende = 0;
    if (ende < text.size() && (text[ende] == u'-' || text[ende] == u'+'))
        ++ende;
    const qsizetype ziffern_ab = ende;
    while (ende < text.size() && text[ende].isDigit() && text[ende].unicode() < 128)
        ++ende;
    if (ende < text.size() && text[ende] == u'.') {
        ++ende;
        while (ende < text.size() && text[ende].isDigit() && text[ende].unicode() < 128)
            ++ende;
    }
    if (ende == ziffern_ab || (ende == ziffern_ab + 1 && text[ziffern_ab] == u'.'))
        return 0.0;
    bool ok = false;
    const double wert = text.first(ende).toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : 0.0;
}

qint64 ganzzahl_am_anfang(QStringView text)
{
    const double wert = std::trunc(zahl_am_anfang(text));
    // Far beyond any count or time: no number a page could mean.
    if (std::fabs(wert) >= 9.0e18)
        return 0;
    return qint64(wert);
}

// The value after `marke` in a chart point, up to the next ",", trimmed.
QString punkt_wert(QStringView punkt, QStringView marke)
{
    return feld(feld(punkt, marke, 2), u",", 1).trimmed().toString();
}

// The number of Inara commanders the page's traffic chart rests on.
qint64 commander_anzahl(QStringView seite)
{
    QStringView t = feld(seite, u">Traffic<", 2);
    t = feld(t, u"tooltip \"", 2);
    t = feld(t, u".\">", 2);
    t = t.trimmed();
    t = feld(t, u"Inara commanders</", 1);
    return ganzzahl_am_anfang(t);
}

QString sql_zeit(const QDateTime& zeit) { return zeit.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString utc_text(qint64 ms) { return sql_zeit(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())); }

QString lokaler_text(qint64 ms) { return sql_zeit(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime()); }

// The non-empty lines of a field joined by CR LF.
QStringList zeilen_von(const QString& feld_text)
{
    QStringList zeilen = feld_text.split(k_crlf);
    zeilen.removeAll(QString());
    return zeilen;
}

// The developer's table of the change times: row 0 the systems read, row 1 their changes.
class entwickler_tabelle {
public:
    explicit entwickler_tabelle(bool aktiv) : m_aktiv(aktiv) {}

    void system_gelesen(const QString& system, qsizetype anzahl_aenderungen)
    {
        if (!m_aktiv)
            return;
        while (m_zeilen.size() < anzahl_aenderungen + 1)
            m_zeilen.append(QString());
        QString& kopf = m_zeilen[0];
        if (!kopf.isEmpty())
            kopf += k_tab;
        kopf += system;
    }

    void aenderung(qint64 zeit_ms, const QString& gewicht, const QString& commander)
    {
        m_mit_aenderung = true;
        if (!m_aktiv)
            return;
        while (m_zeilen.size() < 2)
            m_zeilen.append(QString());
        m_zeilen[1] +=
            lokaler_text(zeit_ms) + QStringLiteral(" - ") + gewicht + QStringLiteral(" - ") + commander + k_tab;
    }

    // Shows the table and, when the user asked for it, offers it for saving.
    void ausgeben() const
    {
        if (!m_aktiv)
            return;
        Grund_funktionen::interne_daten_ersetzen(1, m_zeilen.join(k_crlf));
        const QString speichern = zvf::e_interne_daten_zusatzdaten.value(1);
        if (m_mit_aenderung && speichern.startsWith(QLatin1Char('s'), Qt::CaseInsensitive))
            Datei_ein_und_ausgabe::Speichere_Text_daten(m_zeilen, QStringLiteral("Tickdaten.txt"),
                                                        QStringLiteral("Tickdaten von Inaraauswertung speichern"),
                                                        QString());
    }

private:
    bool m_aktiv;
    bool m_mit_aenderung = false;
    QStringList m_zeilen;
};

// The estimate from the sorted candidates: the earliest at or after the last tick + 22 hours;
// failing that, the earliest at or after the last tick + 14 hours, provided at least three of
// the candidates before the three latest lie there. -1 when there is none.
qint64 schaetzung(const QList<qint64>& sortiert, qint64 haupt_grenze)
{
    const auto erster_ab = [&](qint64 grenze) {
        const auto it = std::lower_bound(sortiert.cbegin(), sortiert.cend(), grenze);
        return it == sortiert.cend() ? qint64(-1) : *it;
    };
    const qint64 haupt = erster_ab(haupt_grenze);
    if (haupt >= 0)
        return haupt;
    const qint64 fallback_grenze = haupt_grenze - k_acht_std_ms;
    const qsizetype gepruefte = sortiert.size() - k_fallback_anzahl;
    qsizetype danach = 0;
    for (qsizetype i = 0; i < gepruefte; ++i) {
        if (sortiert.at(i) >= fallback_grenze)
            ++danach;
    }
    return danach >= k_fallback_anzahl ? erster_ab(fallback_grenze) : -1;
}

}

void inara_einzelseite_zeigen(const QString& seite)
{
    const QString auswertung = Inara_sytem_tick_auswertung(seite);
    QStringList zeilen;
    for (const QString& zeit : zeilen_von(feld(auswertung, QString(k_tab), 1).toString()))
        zeilen.append(zeit + QStringLiteral(" - ") + lokaler_text(Basiczusatzfunktionen::mystringtoint64(zeit)));
    Grund_funktionen::interne_daten_ersetzen(1, zeilen.join(k_crlf));
}

ed_tick_ergebnis_ptr Tick_mittels_inara_bestimmen(const QList<inara_seite>& seiten, qint64 letzter_tick_ms,
                                                  bool entwickler)
{
    QList<qint64> kandidaten;
    entwickler_tabelle tabelle(entwickler);
    for (const inara_seite& gelesen : seiten) {
        const QString& seite = gelesen.text;
        if (seite.size() <= k_min_seitenlaenge)
            continue;
        const QString auswertung = Inara_sytem_tick_auswertung(seite);
        const QStringList aenderungen = zeilen_von(feld(auswertung, QString(k_tab), 1).toString());
        const QString gewicht = feld(auswertung, QString(k_tab), 2).toString();
        const QString commander_text = feld(auswertung, QString(k_tab), 3).toString();
        tabelle.system_gelesen(gelesen.system, aenderungen.size());
        if (aenderungen.isEmpty())
            continue;
        const qint64 zeit = Basiczusatzfunktionen::mystringtoint64(aenderungen.constFirst());
        if (ganzzahl_am_anfang(commander_text) > k_min_commander)
            kandidaten.append(zeit);
        tabelle.aenderung(zeit, gewicht, commander_text);
    }
    tabelle.ausgeben();

    const qint64 haupt_grenze = letzter_tick_ms + k_zweiundzwanzig_std_ms;
    if (entwickler) {
        Grund_funktionen::interne_daten_ersetzen(0, QStringLiteral("letzter_tick  ") + utc_text(letzter_tick_ms)
                                           + QStringLiteral(" Z") + k_crlf);
        Grund_funktionen::interne_daten_anhaengen(0, QStringLiteral("tick + 22h ") + utc_text(haupt_grenze) + QStringLiteral(" Z")
                                            + k_crlf);
    }
    if (kandidaten.isEmpty())
        return nullptr;
    std::sort(kandidaten.begin(), kandidaten.end());
    const qint64 geschaetzt = schaetzung(kandidaten, haupt_grenze);
    if (geschaetzt < 0)
        return std::make_shared<ed_tick_ergebnis>();
    if (entwickler)
        Grund_funktionen::interne_daten_anhaengen(0, QStringLiteral("neuertick ") + utc_text(geschaetzt) + QStringLiteral(" Z"));
    return Grund_funktionen::tick_zum_zeitpunkt(QDateTime::fromMSecsSinceEpoch(geschaetzt, QTimeZone::utc()));
}

QString Inara_sytem_tick_auswertung(const QString& seite)
{
    if (seite.isEmpty())
        return {};
    const qint64 commander = commander_anzahl(seite);

    const QStringView diagramm = feld(seite, u"options:", 1);
    QList<QStringView> reihen = teile(diagramm, u"data: [{");
    reihen.removeFirst(); // the text before the first series

    // The previous point's texts carry over from one series to the next.
    QString vorher_x;
    QString vorher_y;
    QString vorher_c;
    QStringList zeiten;
    QStringList gewichte;
    for (const QStringView reihe : std::as_const(reihen)) {
        if (!zeiten.isEmpty())
            break;
        const QList<QStringView> punkte = teile(reihe, u"},");
        qint64 grenze = 0;
        // From the newest point backwards; the first point lost its "{" to the series marker
        // and is never read.
        for (qsizetype i = punkte.size() - 1; i >= 0; --i) {
            const QStringView punkt = punkte.at(i);
            if (Basiczusatzfunktionen::finde(punkt, u"{x:") < 0)
                continue;
            const QString x = punkt_wert(punkt, u"x:");
            const double x_wert = zahl_am_anfang(x);
            if (grenze == 0)
                grenze = ganzzahl_am_anfang(x) + k_punkt_spielraum_ms;
            if (x_wert > double(grenze))
                continue;
            const QString y = punkt_wert(punkt, u"y:");
            const QString c = punkt_wert(punkt, u"c:");
            qint64 unterschiede = 0;
            if (!vorher_y.isEmpty() && vorher_y.compare(y, Qt::CaseInsensitive) != 0)
                ++unterschiede;
            vorher_y = y;
            if (!vorher_c.isEmpty() && vorher_c.compare(c, Qt::CaseInsensitive) != 0)
                ++unterschiede;
            vorher_c = c;
            if (!vorher_x.isEmpty() && unterschiede > 0) {
                if (commander <= k_gewicht_ab_commander)
                    unterschiede = 0;
                zeiten.append(vorher_x);
                gewichte.append(QString::number(unterschiede));
            }
            vorher_x = x;
            if (!zeiten.isEmpty())
                break;
        }
    }
    return zeiten.join(k_crlf) + k_tab + gewichte.join(k_crlf) + k_tab + QString::number(commander);
}

// ---- the fetch ----

inara_tick_abruf::inara_tick_abruf()
{
    QObject::connect(&m_leser, &web_leser::fertig, &m_leser, [this](const web_antwort& antwort) { seite_da(antwort); });
}

bool inara_tick_abruf::starte(fertig_aufruf fertig)
{
    if (laeuft())
        return false;
    m_laeuft = true;
    ++m_lauf;
    m_fertig = std::move(fertig);
    m_entwickler = zvf::flag_interne_daten_zeigen;
    m_letzter_tick_ms = m_letzte_tickzeit_in_ms;
    m_seiten.clear();
    const QString eingabe = zvf::e_interne_daten_zusatzdaten.value(0);
    // Any text in the field, blanks alone included, asks for the test of one system; only an
    // empty field leaves the full run.
    m_einzeltest = m_entwickler && (zvf::e_tick_systeme.size() < 2 || !eingabe.isEmpty());
    if (m_einzeltest) {
        // The name as typed, blanks included; a field of nothing but blanks means the default.
        m_systeme = {eingabe.trimmed().isEmpty() ? k_einzeltest_vorgabe_system : eingabe};
    } else {
        m_systeme = zvf::e_tick_systeme;
    }
    if (m_systeme.isEmpty()) {
        // Nothing to read: the result still comes from the event loop, as after a read.
        QTimer::singleShot(0, &m_leser, [this, lauf = m_lauf] {
            if (laeuft() && lauf == m_lauf)
                beenden(Tick_mittels_inara_bestimmen({}, m_letzter_tick_ms, m_entwickler));
        });
        return true;
    }
    naechste_seite();
    return true;
}

void inara_tick_abruf::abbrechen()
{
    m_laeuft = false;
    ++m_lauf;
    m_leser.abbrechen();
    m_fertig = nullptr;
    m_seiten.clear();
    m_systeme.clear();
}

void inara_tick_abruf::naechste_seite()
{
    const QString& system = m_systeme.at(m_seiten.size());
    m_leser.lese(inara_system_adresse(system), m_einzeltest ? w_zeitlimit_inara_einzeltest_ms : w_zeitlimit_inara_ms);
}

void inara_tick_abruf::seite_da(const web_antwort& antwort)
{
    if (!laeuft())
        return;
    m_seiten.append(inara_seite{m_systeme.at(m_seiten.size()), antwort_text(antwort)});
    if (m_einzeltest) {
        inara_einzelseite_zeigen(m_seiten.constFirst().text);
        beenden(nullptr);
        return;
    }
    if (m_seiten.size() < m_systeme.size()) {
        naechste_seite();
        return;
    }
    beenden(Tick_mittels_inara_bestimmen(m_seiten, m_letzter_tick_ms, m_entwickler));
}

void inara_tick_abruf::beenden(const ed_tick_ergebnis_ptr& tick)
{
    const fertig_aufruf fertig = std::move(m_fertig);
    m_fertig = nullptr;
    m_laeuft = false;
    m_seiten.clear();
    m_systeme.clear();
    if (fertig)
        fertig(tick);
}

}
