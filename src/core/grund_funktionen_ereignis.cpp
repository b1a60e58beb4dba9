#include "core/grund_funktionen_ereignis.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/event_auswertung_zustand.h"

#include <QVarLengthArray>

#include <algorithm>

using Basiczusatzfunktionen::feld_ansicht_gesperrt;

namespace {

bool ist_zeilenende(QChar c) { return c == u'\r' || c == u'\n'; }

// `wert` without CR, LF and the characters of `weg`, then trimmed: one allocation.
QString bereinigt(QStringView wert, QStringView weg = {})
{
    auto faellt_weg = [&](QChar c) { return ist_zeilenende(c) || weg.contains(c); };
    qsizetype anfang = 0;
    qsizetype ende = wert.size();
    while (anfang < ende && (faellt_weg(wert[anfang]) || wert[anfang].isSpace()))
        ++anfang;
    while (ende > anfang && (faellt_weg(wert[ende - 1]) || wert[ende - 1].isSpace()))
        --ende;
    QString ergebnis;
    ergebnis.reserve(ende - anfang);
    for (qsizetype i = anfang; i < ende; ++i) {
        if (!faellt_weg(wert[i]))
            ergebnis.append(wert[i]);
    }
    return ergebnis;
}

// `wert` without CR and LF; a copy of the view when it holds none (a journal line never does).
QString ohne_zeilenenden(QStringView wert)
{
    if (!wert.contains(u'\r') && !wert.contains(u'\n'))
        return wert.toString();
    QString ergebnis;
    ergebnis.reserve(wert.size());
    for (QChar c : wert) {
        if (!ist_zeilenende(c))
            ergebnis.append(c);
    }
    return ergebnis;
}

bool ist_leerraum(QChar c) { return c == u' ' || c == u'\t' || ist_zeilenende(c); }

// True when the text opens with "{" (after blanks) and no blank follows it.
bool ist_kompakt(QStringView zeile)
{
    qsizetype i = 0;
    while (i < zeile.size() && ist_leerraum(zeile[i]))
        ++i;
    return i + 1 < zeile.size() && zeile[i] == u'{' && !ist_leerraum(zeile[i + 1]);
}

// One walk over a compact line, handing each character of its read form to `aus`: quotes
// dropped, a blank added after "{", "[", "," and before "}", "]" where none stands, outside
// string values only.
template <typename Aus>
void kompakt_durchlaufen(QStringView zeile, Aus&& aus)
{
    const qsizetype n = zeile.size();
    bool in_text = false;
    bool maskiert = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = zeile[i];
        if (in_text) {
            if (maskiert)
                maskiert = false;
            else if (c == u'\\')
                maskiert = true;
            else if (c == u'"')
                in_text = false;
            if (c != u'"')
                aus(c);
            continue;
        }
        if (c == u'"') {
            in_text = true;
            continue;
        }
        if ((c == u'}' || c == u']') && i > 0 && !ist_leerraum(zeile[i - 1]))
            aus(QChar(u' '));
        aus(c);
        if ((c == u'{' || c == u'[' || c == u',') && i + 1 < n && !ist_leerraum(zeile[i + 1]))
            aus(QChar(u' '));
    }
}

// The event name without storing it.
QString event_name(QStringView zeile)
{
    // The game separates entries by ", "; some journals were written without the blank
    // ({"timestamp":"...","event":"..."}). Such a compact line, told by the "," right after its
    // time, is cut at "," (its texts may still hold ", ", so the choice is not made on that).
    const qsizetype zeit = Basiczusatzfunktionen::finde(zeile, u"timestamp:");
    const qsizetype komma = zeit < 0 ? -1 : zeile.indexOf(u',', zeit);
    const bool kompakt = komma >= 0 && komma + 1 < zeile.size() && zeile[komma + 1] != u' ';
    const QStringView trenner = kompakt ? QStringView(u",") : QStringView(u", ");
    if (Basiczusatzfunktionen::finde(feld_ansicht_gesperrt(zeile, trenner, 1), u"timestamp") < 0)
        return {};
    return bereinigt(feld_ansicht_gesperrt(feld_ansicht_gesperrt(zeile, trenner, 2), u":", 2), u"\"}");
}

}

namespace Grund_funktionen {

void in_lese_form_anhaengen(QString& ziel, QStringView zeile)
{
    const qsizetype alt = ziel.size();
    if (ist_kompakt(zeile)) {
        // At most one blank comes with each character; the line is built on the stack and
        // copied once, so `ziel` takes only what it holds.
        QVarLengthArray<QChar, 4096> puffer(2 * zeile.size());
        QChar* schreib = puffer.data();
        kompakt_durchlaufen(zeile, [&schreib](QChar c) { *schreib++ = c; });
        ziel.append(puffer.constData(), schreib - puffer.constData());
        return;
    }
    ziel.resize(alt + zeile.size());
    QChar* schreib = ziel.data() + alt;
    // Without a branch: a journal line is about one tenth quotes, too many for prediction.
    for (const QChar c : zeile) {
        *schreib = c;
        schreib += c != u'"';
    }
    ziel.resize(schreib - ziel.constData());
}

QString in_lese_form(QStringView zeile)
{
    QString ergebnis;
    in_lese_form_anhaengen(ergebnis, zeile);
    // Kept lines take only what they hold: dropped quotes leave room behind the text.
    ergebnis.squeeze();
    return ergebnis;
}

bool ist_event_zeile(QStringView zeile)
{
    qsizetype i = 0;
    const qsizetype n = zeile.size();
    while (i < n && zeile[i].isSpace())
        ++i;
    if (i >= n || zeile[i] != u'{')
        return false;
    ++i;
    while (i < n && zeile[i].isSpace())
        ++i;
    if (i < n && zeile[i] == u'"')
        ++i;
    constexpr QStringView k_schluessel = u"timestamp";
    if (!zeile.sliced(i).startsWith(k_schluessel, Qt::CaseInsensitive))
        return false;
    i += k_schluessel.size();
    if (i < n && zeile[i] == u'"')
        ++i;
    while (i < n && zeile[i].isSpace())
        ++i;
    return i < n && zeile[i] == u':';
}

QString Extrahiere_event_type(QStringView zeile)
{
    QString name = event_name(zeile);
    if (Basiczusatzfunktionen::ist_hauptthread())
        zentrale_variablen_festlegungen::e_letztes_bearbeites_event = name;
    return name;
}

qint64 extrahiere_event_zeit(QStringView zeile) { return extrahiere_event_zeit(zeile, event_name(zeile)); }

qint64 extrahiere_event_zeit(QStringView zeile, QStringView name)
{
    if (zeile.isEmpty() || Basiczusatzfunktionen::finde(zeile, u"timestamp:") < 0)
        return 0;
    const QString zeitstempel = wert_bis_getrimmt(zeile, u"timestamp:", u",");
    const qint64 zeit = event_time_in_integer(zeitstempel);

    // The end time is worked out on every thread (same work everywhere), stored on the GUI thread.
    qint64 mission_ende = Event_auswertung::k_kein_ende;
    if (name.compare(u"MissionAccepted", Qt::CaseInsensitive) == 0)
        mission_ende = event_time_in_integer(wert_bis_getrimmt(zeile, u"Expiry:", u","));

    if (Basiczusatzfunktionen::ist_hauptthread()) {
        e_aktuelle_event_zeit = zeitstempel;
        Event_auswertung::m_aktuelle_Mission_end_zeit = mission_ende;
    }
    return zeit;
}

qint64 event_time_in_integer(QStringView zeitstempel)
{
    // Every field is taken free of line ends; a text holding them is cleaned first.
    if (zeitstempel.contains(u'\r') || zeitstempel.contains(u'\n')) {
        QString sauber = zeitstempel.toString();
        sauber.remove(u'\r');
        sauber.remove(u'\n');
        return event_time_in_integer(sauber);
    }
    const QStringView trenner = zeitstempel.contains(u' ') ? QStringView(u" ") : QStringView(u"T");
    const QStringView datum = feld_ansicht_gesperrt(zeitstempel, trenner, 1);
    QStringView zeit = feld_ansicht_gesperrt(feld_ansicht_gesperrt(zeitstempel, trenner, 2), u",", 1);
    // Cut before the first occurrence of the time's last character: the zone letter "Z".
    if (!zeit.isEmpty()) {
        const QChar letztes = zeit.back();
        zeit = feld_ansicht_gesperrt(zeit, QStringView(&letztes, 1), 1);
    }
    QVarLengthArray<QChar, 32> ziffern;
    for (QStringView teil : {datum, zeit}) {
        for (QChar c : teil) {
            if (c != u':' && c != u'-')
                ziffern.append(c);
        }
    }
    return Basiczusatzfunktionen::mystringtoint64(QStringView(ziffern.constData(), ziffern.size()));
}

QString wert_bis(QStringView zeile, QStringView schluessel, QStringView ende)
{
    return ohne_zeilenenden(Basiczusatzfunktionen::wert_ansicht(zeile, schluessel, ende));
}

QString wert_bis_getrimmt(QStringView zeile, QStringView schluessel, QStringView ende)
{
    return bereinigt(Basiczusatzfunktionen::wert_ansicht(zeile, schluessel, ende));
}

QString extrahiere_typ_aus_event(QAnyStringView schluessel, QStringView zeile)
{
    // The key with its ":" (appended unless it ends with one).
    const bool hat_doppelpunkt = schluessel.size() > 0 && schluessel.back() == u':';
    const Basiczusatzfunktionen::suchtext such(schluessel, hat_doppelpunkt ? QStringView() : QStringView(u":"));

    if (zeile.isEmpty()) {
        // The current event line belongs to the GUI thread.
        if (!Basiczusatzfunktionen::ist_hauptthread())
            return {};
        zeile = Event_auswertung::e_aktuelles_event;
    }
    // The value is field 2 of the line split at the key, trimmed, up to its end mark; it is
    // empty when the key does not occur or a second key follows after blanks only. The value is
    // found from the key on, without splitting the whole line.
    const QStringView schluessel_text = such.ansicht();
    if (schluessel_text.isEmpty())
        return {};
    const qsizetype p = Basiczusatzfunktionen::finde(zeile, schluessel_text);
    if (p < 0)
        return {};
    qsizetype anfang = p + schluessel_text.size();
    while (anfang < zeile.size() && zeile[anfang].isSpace())
        ++anfang;
    if (anfang >= zeile.size() || Basiczusatzfunktionen::finde(zeile.first(std::min(zeile.size(), anfang + schluessel_text.size())), schluessel_text, anfang) == anfang)
        return {};
    const QChar vorne = zeile[anfang];
    const QStringView ende = vorne == u'[' ? QStringView(u"]") : vorne == u'{' ? QStringView(u"}") : QStringView(u",");
    const QStringView weg = vorne == u'[' ? QStringView(u"[") : vorne == u'{' ? QStringView(u"{") : QStringView(u"}");
    return bereinigt(Basiczusatzfunktionen::wert_ansicht_ab(zeile, anfang, schluessel_text, ende), weg);
}

}
