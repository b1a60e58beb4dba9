#pragma once
// One Inara page as the factions window reads it: its title, the faction named by the title,
// the head cells and the body rows of its first table, and the cells of such a row.
//
// The reader looks for the table's markers without regard to letter case, accepts tags with
// attributes and decodes character entities, so a page that a browser shows right is read
// right; the pages the site sends give the same results as a plain cut at the markers would.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A read page. Kept only while its answer is handled.
struct ed_inara_webseite {
    // The body rows of the first table, each the HTML of one row, in page order.
    QStringList e_tabelle_zeilen;
    // "Inara Link", then the texts of the head row's cells.
    QStringList e_head_zeilen;
    // The faction's name: the title up to its first "-", trimmed.
    QString e_inara_fraktion;
    // The page title.
    QString e_title;
};

Q_DECLARE_METATYPE(ed_inara_webseite)

// One cell of a table row: its shown text (entities decoded, white space trimmed) and, when it
// holds a link, the link's address as written in the page (entities decoded).
struct inara_zelle {
    QString text;
    QString link;
    // The link's own text, not trimmed (the system name of a presence page's first cell).
    QString link_text;
    bool hat_link = false;
};

namespace Inara_fraktionen {

// Reads the page's text.
ed_inara_webseite web_tabelle_auswerten(const QString& seite);
// The cells of one row of `e_tabelle_zeilen`, in order.
QList<inara_zelle> zellen_der_zeile(const QString& zeile);
// True for a row that holds content: more than 10 characters once trimmed.
bool ist_inhalts_zeile(const QString& zeile);
// `text` with its character entities decoded ("&amp;", "&#39;", "&#x27;", "&nbsp;", ...); an
// unknown entity stays as written.
QString entitaeten_dekodieren(const QString& text);

}
