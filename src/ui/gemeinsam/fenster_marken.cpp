/*
 * Splits a control's semicolon-separated settings text into keys and values and checks each
 * against the marks its kind admits. `pruefe` ties the steps together: `marken_von` joins the
 * kind's own table, chosen by `zu`, with the common one, `einstellungen_lesen` cuts up the text,
 * and `wert_passt` judges each value by the form of its mark. Each part that fails yields one
 * German message, so an empty list means that nothing was objected to. The tables are constant and
 * nothing is kept between calls.
 */
#include "ui/gemeinsam/fenster_marken.h"

#include <algorithm>

namespace fenster_marken {

namespace {

using enum wert_form;

// Every control but a timer: colours, font, focus, state and its index in a control set.
constexpr marke k_alle[] = {
    {"index", zahl},      {"schema_text", ohne}, {"schwarz", ohne},    {"farbe", farbe},
    {"grund", farbe},     {"fett", ohne},        {"groesse", zahl},    {"schrift", ohne_oder_zahl},
    {"kein_fokus", ohne}, {"kein_tab", ohne},    {"aus", ohne},        {"unsichtbar", ohne},
    {"transparent", ohne},
};

// The leading bar in "|box" makes an empty first entry: `hover_auch_aus` may stand bare or as
// `hover_auch_aus=box`.
constexpr marke k_label[] = {
    {"mehrzeilig", ohne}, {"zentriert", ohne}, {"rechts", ohne}, {"hover_auch_aus", wahl, "|box"},
    {"schaltet_auch_aus", ohne},
};
constexpr marke k_knopf[] = {{"abbrechen", ohne}};
constexpr marke k_bevel_knopf[] = {{"bild", text}};
constexpr marke k_haken[] = {{"haken", ohne}};
constexpr marke k_radio[] = {{"haken", ohne}};
constexpr marke k_popup[] = {{"gewaehlt", zahl}};
// `format` and `maske` take any text that is not empty, but it cannot hold a semicolon, since the
// settings are split there first.
constexpr marke k_textfeld[] = {
    {"rechts", ohne}, {"zentriert", ohne}, {"max", zahl}, {"format", text}, {"maske", text},
};
// "blau|keine" has no empty entry, so a bare `auswahl` is refused, while `gitter` may stand bare.
// `rechts` needs numbers here but takes no value at a label: a mark's form belongs to the kind,
// not to its name.
constexpr marke k_liste[] = {
    {"spalten", zahl},      {"breiten", text},           {"mehrfach", ohne},
    {"aufklappbar", ohne},  {"gitter", wahl, "|beide|keins"}, {"auswahl", wahl, "blau|keine"},
    {"auswahl_pflicht", ohne}, {"sortierbar", ohne},     {"ohne_sortierpfeil", ohne},
    {"rechts", zahlen},     {"mitte", zahlen},           {"umbruch", ohne},
    {"rollbar", ohne},      {"mehrzeilig", ohne},
};
// Rectangles and the frames of segmented buttons.
constexpr marke k_rechteck[] = {{"rahmen", farbe}, {"fuellung", farbe}, {"schema_rahmen", ohne}, {"ecke", zahl}};
constexpr marke k_segment_knopf[] = {{"segment", zahl}, {"anpassen", ohne}};
constexpr marke k_seiten_feld[] = {{"seiten", zahl}};
constexpr marke k_schieber[] = {{"von", zahl}, {"bis", zahl}, {"wert", zahl}, {"seite", zahl}};
// A timer is no widget: only its period, and its index in a set.
constexpr marke k_timer[] = {{"periode", zahl}, {"index", zahl}};

// The marks of a kind's own, and the kind's name in the messages.
struct art_marken {
    // Only a view: it stays valid after `zu` returns because the tables live as long as the
    // program.
    std::span<const marke> eigene;
    const char16_t* name;
    bool alle = true; // also the marks of every control
};

// The switch has no default, so a compiler can warn when a new kind is not handled. A value
// outside the cases still gets a general name and the common marks.
art_marken zu(element_art art)
{
    switch (art) {
    case element_art::label: return {k_label, u"Beschriftung"};
    case element_art::knopf: return {k_knopf, u"Knopf"};
    case element_art::bevel_knopf: return {k_bevel_knopf, u"Bildknopf"};
    case element_art::haken: return {k_haken, u"Haken"};
    case element_art::popup: return {k_popup, u"Aufklappmen\u00FC"};
    case element_art::textfeld: return {k_textfeld, u"Textfeld"};
    case element_art::liste: return {k_liste, u"Liste"};
    case element_art::rechteck: return {k_rechteck, u"Rechteck"};
    case element_art::tab_rahmen: return {k_rechteck, u"Tab-Rahmen"};
    case element_art::segment_knopf: return {k_segment_knopf, u"Segmentknopf"};
    case element_art::seiten_feld: return {k_seiten_feld, u"Seitenfeld"};
    case element_art::datum_zeit: return {{}, u"Datumsfeld"};
    case element_art::timer: return {k_timer, u"Timer", false};
    case element_art::gruppe: return {{}, u"Gruppe"};
    case element_art::radio: return {k_radio, u"Optionsfeld"};
    case element_art::textbereich: return {{}, u"Textbereich"};
    case element_art::schieber: return {k_schieber, u"Schieberegler"};
    }
    return {{}, u"Steuerelement"};
}

// Decimal and within the range of int: "-5" passes; "", "1.5" and "2147483648" do not.
bool ist_zahl(const QString& wert)
{
    bool ok = false;
    wert.toInt(&ok);
    return ok;
}

bool ist_zahlen(const QString& wert)
{
    // Empty pieces are kept by the split, so "1, 3" passes but "1,,3" and an empty value fail.
    const QStringList teile = wert.split(u',');
    return std::all_of(teile.cbegin(), teile.cend(), [](const QString& t) { return ist_zahl(t.trimmed()); });
}

bool ist_farbe(const QString& wert)
{
    const QStringList teile = wert.split(u',');
    return teile.size() == 3 && std::all_of(teile.cbegin(), teile.cend(), [](const QString& t) {
               bool ok = false;
               const int n = t.trimmed().toInt(&ok);
               return ok && n >= 0 && n <= 255;
           });
}

// `hat_wert` tells "fett" from "fett=": both have an empty value, but only the first fits a mark
// without one.
bool wert_passt(const marke& m, bool hat_wert, const QString& wert)
{
    switch (m.form) {
    case ohne: return !hat_wert;
    case zahl: return hat_wert && ist_zahl(wert);
    case ohne_oder_zahl: return !hat_wert || ist_zahl(wert);
    case zahlen: return hat_wert && ist_zahlen(wert);
    case farbe: return hat_wert && ist_farbe(wert);
    case text: return hat_wert && !wert.isEmpty();
    case wahl: {
        // The empty entry stands for the bare mark, never for "mark=" with nothing after it.
        const QStringList woerter = QString::fromUtf8(m.wahl).split(u'|');
        return hat_wert ? !wert.isEmpty() && woerter.contains(wert) : woerter.contains(QString());
    }
    }
    return false;
}

QString in_zeichen(const QString& t) { return u'\u201E' + t + u'\u201C'; }

// What the mark admits, for the message.
QString erlaubt(const marke& m)
{
    const QString n = QString::fromUtf8(m.name);
    // These cases mirror those of `wert_passt`; a form changed there must change here too, or the
    // message names values that are refused.
    switch (m.form) {
    case ohne: return in_zeichen(n) + QStringLiteral(" ohne Wert");
    case zahl: return in_zeichen(n + u'=') + QStringLiteral(" und eine ganze Zahl");
    case ohne_oder_zahl: return in_zeichen(n) + QStringLiteral(" oder ") + in_zeichen(n + u'=') + QStringLiteral(" und eine ganze Zahl");
    case zahlen: return in_zeichen(n + u'=') + QStringLiteral(" und ganze Zahlen, durch Kommas getrennt");
    case farbe: return in_zeichen(n + u'=') + QStringLiteral(" und drei Zahlen von 0 bis 255 (r,g,b)");
    case text: return in_zeichen(n + u'=') + QStringLiteral(" und ein Text");
    case wahl: {
        QStringList formen;
        // For `gitter` this lists the bare name, then `gitter=beide` and `gitter=keins`, each in
        // quotation marks.
        for (const QString& w : QString::fromUtf8(m.wahl).split(u'|'))
            formen.append(in_zeichen(w.isEmpty() ? n : n + u'=' + w));
        return formen.join(QStringLiteral(", "));
    }
    }
    return {};
}

} // namespace

QList<einstellung> einstellungen_lesen(const char* text)
{
    QList<einstellung> teile;
    // Doubled or trailing semicolons leave no part behind; pieces of mere blanks are dropped after
    // trimming.
    for (const QString& roh : QString::fromUtf8(text).split(u';', Qt::SkipEmptyParts)) {
        const QString teil = roh.trimmed();
        if (teil.isEmpty())
            continue;
        // Only the first equals sign separates: "format=a=b" gives the key "format" and the value
        // "a=b".
        const qsizetype gleich = teil.indexOf(u'=');
        if (gleich < 0)
            teile.append({teil, false, QString(), teil});
        else
            teile.append({teil.left(gleich).trimmed(), true, teil.mid(gleich + 1).trimmed(), teil});
    }
    return teile;
}

QList<marke> marken_von(element_art art)
{
    const art_marken a = zu(art);
    QList<marke> marken(a.eigene.begin(), a.eigene.end());
    // A common mark is added only where the kind has none of that name, so a kind's own form takes
    // precedence.
    if (a.alle)
        for (const marke& m : k_alle)
            if (std::none_of(marken.cbegin(), marken.cend(), [&](const marke& e) { return qstrcmp(e.name, m.name) == 0; }))
                marken.append(m);
    return marken;
}

QStringList pruefe(const element_zeile& z)
{
    QStringList fehler;
    const QList<marke> marken = marken_von(z.art);
    const QString name = QString::fromUtf8(z.name);
    for (const einstellung& e : einstellungen_lesen(z.einstellungen)) {
        // The key must match exactly, upper and lower case included.
        const auto m = std::find_if(marken.cbegin(), marken.cend(),
                                    [&](const marke& k) { return e.schluessel == QLatin1String(k.name); });
        if (m == marken.cend()) {
            // All texts go into one `arg` call: a "%1" or "%2" inside a setting is then shown as
            // written, where chained calls would replace it.
            fehler.append(QStringLiteral("Das Steuerelement %1 (%2) kennt die Einstellung %3 nicht.")
                              .arg(in_zeichen(name), QString::fromUtf16(zu(z.art).name), in_zeichen(e.teil)));
        } else if (!wert_passt(*m, e.hat_wert, e.wert)) {
            fehler.append(QStringLiteral("Die Einstellung %1 von %2 hat keinen g\u00FCltigen Wert; erlaubt: %3.")
                              .arg(in_zeichen(e.teil), in_zeichen(name), erlaubt(*m)));
        }
    }
    return fehler;
}

} // namespace fenster_marken
