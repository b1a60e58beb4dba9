/*
 * Cuts title, head cells and body rows out of an Inara page by searching for tag markers, without
 * building a document tree. `web_tabelle_auswerten` keeps each body row as HTML; the user of the
 * page then passes such a row through `ist_inhalts_zeile` and `zellen_der_zeile` to get its cells.
 * The helpers pass views into the caller's text, which must outlive them, and copy into a QString
 * where a result is kept. Missing closing tags are tolerated: a piece then ends at the next marker
 * given or at the end of the text.
 */
#include "factions/inara_seite.h"

#include <QHash>

namespace Inara_fraktionen {

namespace {

qsizetype finde(QStringView text, QStringView marke, qsizetype ab = 0)
{
    return text.indexOf(marke, ab, Qt::CaseInsensitive);
}

// The next opening tag `<name` (followed by a blank, "/" or ">", so "<a" does not find "<abbr")
// from `ab`; -1 when there is none.
qsizetype finde_tag(QStringView text, QStringView name, qsizetype ab = 0)
{
    const QString marke = u'<' + name.toString();
    for (qsizetype i = finde(text, marke, ab); i >= 0; i = finde(text, marke, i + 1)) {
        const qsizetype nach = i + marke.size();
        // The text ends right behind the name, so no later match can fit either.
        if (nach >= text.size())
            return -1;
        const QChar c = text.at(nach);
        if (c == u'>' || c == u'/' || c.isSpace())
            return i;
    }
    return -1;
}

// The end of the tag that starts at `anfang` (the position after its ">"), or the text's end.
qsizetype tag_ende(QStringView text, qsizetype anfang)
{
    const qsizetype zu = text.indexOf(u'>', anfang);
    return zu < 0 ? text.size() : zu + 1;
}

// The text between the tag at `anfang` and the first of the closing or next opening markers.
QStringView inhalt_bis(QStringView text, qsizetype anfang, std::initializer_list<QStringView> enden)
{
    const qsizetype von = tag_ende(text, anfang);
    qsizetype bis = text.size();
    for (QStringView ende : enden) {
        // Closing markers are found as plain prefixes, opening ones through `finde_tag` without
        // their "<". That way "<th" ends a head cell at the next `<th>` but not at a `<thead>`.
        const qsizetype i = ende.startsWith(u"</") ? finde(text, ende, von) : finde_tag(text, ende.mid(1), von);
        if (i >= 0 && i < bis)
            bis = i;
    }
    return text.mid(von, bis - von);
}

// The text with its tags taken out and its entities decoded.
QString ohne_tags(QStringView html)
{
    QString text;
    text.reserve(html.size());
    bool im_tag = false;
    for (const QChar c : html) {
        if (c == u'<')
            im_tag = true;
        else if (c == u'>' && im_tag)
            im_tag = false;
        else if (!im_tag)
            text.append(c);
    }
    // Decoding comes last: a "&lt;" in the text would otherwise turn into "<" and be taken for the
    // start of a tag.
    return entitaeten_dekodieren(text);
}

// The text of `html` outside every span element (spans nested or not).
QString ausserhalb_von_spans(QStringView html)
{
    // Text is copied only at depth 0. "12<span>a<span>b</span>c</span>34" runs through the depths
    // 1, 2, 1, 0 and gives "1234". A closing tag too many leaves the depth at 0, and after a span
    // that is never closed the remaining text is dropped.
    QString rest;
    qsizetype tiefe = 0;
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype auf = finde_tag(html, u"span", i);
        const qsizetype zu = finde(html, u"</span", i);
        qsizetype naechstes = -1;
        bool oeffnet = false;
        if (auf >= 0 && (zu < 0 || auf < zu)) {
            naechstes = auf;
            oeffnet = true;
        } else {
            naechstes = zu;
        }
        if (naechstes < 0) {
            if (tiefe == 0)
                rest += html.mid(i);
            break;
        }
        if (tiefe == 0)
            rest += html.mid(i, naechstes - i);
        tiefe = oeffnet ? tiefe + 1 : qMax<qsizetype>(0, tiefe - 1);
        i = tag_ende(html, naechstes);
    }
    return ohne_tags(rest);
}

// The value of attribute `name` in the opening tag `tag` (quoted with " or ', or bare).
QString attribut(QStringView tag, QStringView name)
{
    for (qsizetype i = finde(tag, name); i >= 0; i = finde(tag, name, i + 1)) {
        // The name must follow white space, so a search for "href" passes over "data-href".
        if (i > 0 && !tag.at(i - 1).isSpace())
            continue;
        qsizetype j = i + name.size();
        while (j < tag.size() && tag.at(j).isSpace())
            ++j;
        if (j >= tag.size() || tag.at(j) != u'=')
            continue;
        ++j;
        while (j < tag.size() && tag.at(j).isSpace())
            ++j;
        if (j >= tag.size())
            return {};
        const QChar zeichen = tag.at(j);
        if (zeichen == u'"' || zeichen == u'\'') {
            const qsizetype ende = tag.indexOf(zeichen, j + 1);
            return entitaeten_dekodieren(tag.mid(j + 1, (ende < 0 ? tag.size() : ende) - j - 1).toString());
        }
        qsizetype ende = j;
        while (ende < tag.size() && !tag.at(ende).isSpace() && tag.at(ende) != u'>')
            ++ende;
        return entitaeten_dekodieren(tag.mid(j, ende - j).toString());
    }
    return {};
}

// Tries three sources in order: the first link, the text beside the spans, then the whole cell. A
// cell with a link takes its text from the link alone, and anything around it is ignored.
inara_zelle zelle_lesen(QStringView html)
{
    inara_zelle z;
    const qsizetype anker = finde_tag(html, u"a");
    if (anker >= 0) {
        const qsizetype nach_tag = tag_ende(html, anker);
        z.hat_link = true;
        z.link = attribut(html.mid(anker, nach_tag - anker), u"href").trimmed();
        z.link_text = ohne_tags(inhalt_bis(html, anker, {u"</a"}));
        z.link_text.remove(u'"');
        z.text = z.link_text.simplified();
        return z;
    }
    if (finde_tag(html, u"span") >= 0) {
        // A span holds a marker or a note; the value is the text beside it.
        z.text = ausserhalb_von_spans(html).simplified();
        // A cell whose whole text lies inside spans leaves nothing beside them; it falls through
        // and is read with the span text.
        if (!z.text.isEmpty())
            return z;
    }
    z.text = ohne_tags(html).simplified();
    return z;
}

}

QString entitaeten_dekodieren(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    static const QHash<QString, QString> benannt = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ndash"), QString(QChar(0x2013))}, {QStringLiteral("mdash"), QString(QChar(0x2014))},
        {QStringLiteral("auml"), QStringLiteral("ä")},  {QStringLiteral("ouml"), QStringLiteral("ö")},
        {QStringLiteral("uuml"), QStringLiteral("ü")},  {QStringLiteral("Auml"), QStringLiteral("Ä")},
        {QStringLiteral("Ouml"), QStringLiteral("Ö")},  {QStringLiteral("Uuml"), QStringLiteral("Ü")},
        {QStringLiteral("szlig"), QStringLiteral("ß")},
    };
    QString aus;
    aus.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const qsizetype semikolon = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        // The name between "&" and ";" must have 1 to 9 characters, so a lone "&" in running text
        // is not joined to a distant semicolon. Without a semicolon the value is -1 and the test
        // fails.
        if (semikolon > i + 1 && semikolon - i <= 10) {
            const QString name = text.mid(i + 1, semikolon - i - 1);
            QString ersatz;
            if (name.startsWith(u'#')) {
                bool ok = false;
                const uint code = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X')
                                      ? name.mid(2).toUInt(&ok, 16)
                                      : name.mid(1).toUInt(&ok, 10);
                // Zero, surrogate halves and values above the Unicode range are no characters;
                // they leave `ersatz` empty and the entity as written. "&#x27;" is read in base 16
                // as 39 and gives an apostrophe.
                if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                    const char32_t zeichen = code;
                    ersatz = QString::fromUcs4(&zeichen, 1);
                }
            } else {
                ersatz = benannt.value(name);
            }
            if (!ersatz.isEmpty()) {
                aus += ersatz;
                // Continues behind the semicolon, so the replacement is not decoded again:
                // "&amp;lt;" becomes "&lt;" and not "<".
                i = semikolon + 1;
                continue;
            }
        }
        aus += c;
        ++i;
    }
    return aus;
}

// An empty "<tr></tr>" has 9 characters and does not count as content.
bool ist_inhalts_zeile(const QString& zeile) { return zeile.trimmed().size() > 10; }

QList<inara_zelle> zellen_der_zeile(const QString& zeile)
{
    QList<inara_zelle> zellen;
    const QStringView z(zeile);
    for (qsizetype i = finde_tag(z, u"td"); i >= 0;) {
        // The next "<td" and the row's end also close a cell, so a page that leaves out "</td>"
        // still gives separate cells.
        const QStringView inhalt = inhalt_bis(z, i, {u"</td", u"<td", u"</tr"});
        zellen.append(zelle_lesen(inhalt));
        i = finde_tag(z, u"td", i + 1);
    }
    return zellen;
}

ed_inara_webseite web_tabelle_auswerten(const QString& seite)
{
    ed_inara_webseite s;
    const QStringView text(seite);
    if (const qsizetype titel = finde_tag(text, u"title"); titel >= 0)
        s.e_title = entitaeten_dekodieren(inhalt_bis(text, titel, {u"</title"}).toString());
    s.e_inara_fraktion = s.e_title.section(u'-', 0, 0).trimmed();
    s.e_head_zeilen.append(QStringLiteral("Inara Link"));

    const qsizetype tabelle = finde_tag(text, u"table");
    // Without a table the result still has the title, the faction and the one fixed head entry;
    // without a "tbody" further down it also has the head cells, but no rows.
    if (tabelle < 0)
        return s;
    // The first table only: up to its end, or to a second table.
    const QStringView t = inhalt_bis(text, tabelle, {u"</table", u"<table"});
    const qsizetype kopf = finde_tag(t, u"tr");
    if (kopf >= 0) {
        const QStringView reihe = inhalt_bis(t, kopf, {u"</tr"});
        for (qsizetype i = finde_tag(reihe, u"th"); i >= 0; i = finde_tag(reihe, u"th", i + 1))
            s.e_head_zeilen.append(zelle_lesen(inhalt_bis(reihe, i, {u"</th", u"<th"})).text);
    }
    const qsizetype koerper = finde_tag(t, u"tbody");
    if (koerper < 0)
        return s;
    const QStringView b = inhalt_bis(t, koerper, {u"</tbody"});
    for (qsizetype i = finde_tag(b, u"tr"); i >= 0;) {
        const qsizetype naechste = finde_tag(b, u"tr", i + 1);
        qsizetype ende = finde(b, u"</tr", i);
        // A row without its own closing tag ends where the next row starts, or at the body's end.
        // In "<tr>A<tr>B</tr>" the next row starts at 5, before the "</tr" at 10, so the first row
        // is "<tr>A".
        if (ende < 0 || (naechste >= 0 && naechste < ende))
            ende = naechste < 0 ? b.size() : naechste;
        else
            ende = tag_ende(b, ende);
        s.e_tabelle_zeilen.append(b.mid(i, ende - i).toString());
        i = naechste;
    }
    return s;
}

}
