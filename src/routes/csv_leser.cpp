/*
 * Splits the text in one pass, character by character, with a flag for being inside quotes; there
 * commas and line breaks are plain text.
 */
#include "routes/csv_leser.h"

namespace Routenbearbeitung {

QList<QStringList> csv_zeilen(const QString& text)
{
    QList<QStringList> zeilen;
    QStringList zeile;
    QString feld;
    bool in_anfuehrung = false;
    bool feld_begonnen = false;
    const auto zeile_ende = [&] {
        // A quote or a comma marks the field as begun, so a line holding only "" gives a row with
        // one empty field, while an empty line gives none.
        if (feld_begonnen || !zeile.isEmpty() || !feld.isEmpty()) {
            zeile << feld;
            zeilen << zeile;
        }
        zeile.clear();
        feld.clear();
        feld_begonnen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (in_anfuehrung) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    feld += u'"';
                    ++i;
                } else {
                    in_anfuehrung = false;
                }
            } else {
                feld += c;
            }
            continue;
        }
        if (c == u'"') {
            in_anfuehrung = true;
            feld_begonnen = true;
        } else if (c == u',') {
            zeile << feld;
            feld.clear();
            feld_begonnen = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            zeile_ende();
        } else {
            feld += c;
        }
    }
    // A last line without a line break is still in hand here; after a line break this call adds
    // nothing.
    zeile_ende();
    return zeilen;
}

}
