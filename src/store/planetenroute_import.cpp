/*
 * Walks the tagged header lines from top to bottom and fills one new route until the marker line
 * is reached; there a second loop turns the remaining lines into waypoints and the route is
 * returned. The layout is checked only at the marker, so "TYP" has to stand above it. Refusals go
 * through nicht_erkannt, and the half-filled route is dropped with them.
 */
#include "store/planetenroute_import.h"

#include "core/basiczusatzfunktionen.h"
#include "core/plattform_dienste.h"
#include "store/datei_ein_und_ausgabe.h"

namespace Datei_ein_und_ausgabe {

namespace {

namespace bzf = Basiczusatzfunktionen;

ed_wegpunkte_ptr nicht_erkannt()
{
    dienste().meldung(QStringLiteral("Datenformat nicht erkannt. Abbruch"));
    return nullptr;
}

double dezimal(const QString& text)
{
    return bzf::myval(text.trimmed());
}

}

ed_wegpunkte_ptr import_planetenroute(const QString& text)
{
    // One separator serves the whole text: a single TAB anywhere decides for TAB, and only without
    // one do four blanks count.
    QString trenner;
    if (text.contains(QLatin1Char('\t')))
        trenner = QStringLiteral("\t");
    else if (text.contains(QStringLiteral("    ")))
        trenner = QStringLiteral("    ");
    else
        return nicht_erkannt();
    if (!text.contains(QStringLiteral("DTA"), Qt::CaseInsensitive))
        return nicht_erkannt();
    const QStringList zeilen = zeilen_von(text);
    auto liste = std::make_shared<ed_wegpunkte>();
    liste->d_radius = 0;
    QString art;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        // Only the first colon divides tag and value, so a value may contain more of them. A line
        // without a colon is all tag, which is how a bare "DTA" is recognised.
        const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
        const QString tag = (doppelpunkt < 0 ? zeile : zeile.left(doppelpunkt)).toUpper();
        const QString wert = doppelpunkt < 0 ? QString() : zeile.mid(doppelpunkt + 1);
        liste->w_akt_wp_index = 0;
        if (tag == u"NME") {
            liste->e_name = wert;
        } else if (tag == u"TYP") {
            art = wert.toUpper();
        } else if (tag == u"WTP") {
            liste->w_typ = bzf::mystringtoint64(wert);
        } else if (tag == u"SNE") {
            liste->e_system_name = wert;
        } else if (tag == u"SNR") {
            liste->m_system_nr = bzf::mystringtoint64(wert);
        } else if (tag == u"BNE") {
            liste->e_body = wert;
        } else if (tag == u"BID") {
            liste->w_body_id = bzf::mystringtoint64(wert);
        } else if (tag == u"RAD") {
            liste->d_radius = dezimal(wert);
        } else if (tag == u"DTA") {
            // The page's export has named its layout "REZ" in one version and "KVN" in another:
            // both are the same columns.
            const bool rez = art == u"REZ" || art == u"KVN";
            if (!rez && art != u"SNP")
                return nicht_erkannt();
            for (qsizetype k = i + 1; k < zeilen.size(); ++k) {
                const QStringList f = zeilen.at(k).split(trenner);
                auto p = std::make_shared<ed_wegpunkt_position>();
                if (rez) {
                    if (zeilen.at(k).trimmed().isEmpty())
                        continue;
                    // Field 0 is passed over. Columns missing at the end leave their members at
                    // the initial value.
                    if (f.size() > 1)
                        p->m_lat = dezimal(f.at(1));
                    if (f.size() > 2)
                        p->m_lng = dezimal(f.at(2));
                    if (f.size() > 3)
                        p->e_plg_abst = f.at(3);
                    if (f.size() > 4)
                        p->e_kommentar = f.at(4);
                } else {
                    // A line without two fields carries no position.
                    if (f.size() < 2)
                        continue;
                    // Counted from the end, since the text in front may span several fields: "A",
                    // "B", "1.5", "2.5" gives m_lat 1.5, m_lng 2.5 and the comment "A B " with its
                    // closing blank.
                    p->m_lng = dezimal(f.at(f.size() - 1));
                    p->m_lat = dezimal(f.at(f.size() - 2));
                    for (qsizetype n = 0; n + 2 < f.size(); ++n)
                        p->e_kommentar += f.at(n) + u' ';
                }
                liste->way_points.append(p);
            }
            // Replaces a type that a "WTP" line in the header may have set.
            if (!rez)
                liste->w_typ = planet_route_typ::uebernommen;
            return liste;
        }
    }
    // Reached when "DTA" occurs somewhere in the text but not as the tag of a line.
    return nicht_erkannt();
}

}
