/*
 * Turns a planet route into lines of text for the save dialog, and the text of a chosen file back
 * into routes at the end of `cl_planet_routen`. On export `form` decides the way: the table is
 * built here from the route's header fields and the rows handed in, while the internal form is
 * filled in by the store. On import the file's text goes to `wp_routen_aus_text`, which tests for
 * the internal form first and takes everything else as a table.
 */
#include "routes/planet_routen_datei.h"

#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/planetenroute_import.h"
#include "store/routen_datei.h"
#include "store/routen_zustand.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace Routenbearbeitung {

namespace {

namespace dea = Datei_ein_und_ausgabe;

const QString k_tab = QStringLiteral("\t");

QString text_oder(qint64 id, const char* vorgabe) { return Textdaten::wtxt_oder(id, QString::fromUtf8(vorgabe)); }

}

QStringList wp_route_tab_zeilen(const ed_wegpunkte& route, const QList<QStringList>& listen_zeilen,
                                const QLocale& sprache)
{
    // A header field without a value, an empty text or -1, gets no line at all; the type is
    // written whatever it holds.
    QStringList z;
    z << QStringLiteral("TYP:KVN");
    z << QStringLiteral("WTP:") + QString::number(route.w_typ);
    if (!route.e_name.isEmpty())
        z << QStringLiteral("NME:") + route.e_name;
    if (!route.e_system_name.isEmpty())
        z << QStringLiteral("SNE:") + route.e_system_name;
    if (route.m_system_nr > -1)
        z << QStringLiteral("SNR:") + QString::number(route.m_system_nr);
    if (!route.e_body.isEmpty())
        z << QStringLiteral("BNE:") + route.e_body;
    if (route.w_body_id > -1)
        z << QStringLiteral("BID:") + QString::number(route.w_body_id);
    // A radius of 0 is still written, as 0.0000 with the decimal sign of `sprache`.
    if (route.d_radius > -1.0)
        // Like the coordinates below: the system's decimal sign, no grouping, the plain minus.
        // The reader takes "," and "." alike, so files written either way read back.
        z << QStringLiteral("RAD:") + QString::number(route.d_radius, 'f', 4).replace(u'.', sprache.decimalPoint());
    z << QStringLiteral("DTA:WP") + k_tab + text_oder(Textdaten::k_wtxt_Lat, "Lat.") + k_tab
             + text_oder(Textdaten::k_wtxt_Lng, "Lng.") + k_tab + text_oder(Textdaten::k_wtxt_Plg_Abst, "Plg. - Abst.")
             + k_tab + text_oder(Textdaten::k_wtxt_Bemerkung, "Bemerkung");
    // As many digits as the last row index has, so the numbers line up in a text editor.
    const int stellen = std::min<int>(9, int(QString::number(std::max<qsizetype>(0, listen_zeilen.size() - 1)).size()));
    for (qsizetype r = 0; r < listen_zeilen.size(); ++r) {
        // The width is a minimum: with ten rows the last index 9 gives one digit, and row ten
        // still comes out whole as 10.
        QString zeile = QStringLiteral("%1").arg(r + 1, stellen, 10, QLatin1Char('0'));
        const QStringList& zellen = listen_zeilen.at(r);
        // Cell 0 is the number the list shows; it is left out because the padded one takes its
        // place.
        for (qsizetype c = 1; c < zellen.size(); ++c)
            zeile += k_tab + zellen.at(c);
        z << zeile;
    }
    return z;
}

void wp_route_exportieren(qint64 index, wp_datei_form form, const QList<QStringList>& listen_zeilen)
{
    // Checked before the dialog comes up, since `at` needs an index in range and the table form
    // dereferences the entry.
    if (index < 0 || index >= cl_planet_routen.size() || !cl_planet_routen.at(index))
        return;
    QStringList zeilen;
    QString prompt;
    if (form == wp_datei_form::tab_getrennt) {
        zeilen = wp_route_tab_zeilen(*cl_planet_routen.at(index), listen_zeilen);
        prompt = text_oder(Textdaten::k_wtxt_Wegpunktroute_als_tab_format_exportieren,
                           "Exportiert die aktuelle Planetenroute als tab getrennten Text");
    } else {
        // This form reads the route by its index and leaves `listen_zeilen` unused.
        dea::export_wegpunkt_route(zeilen, index);
        prompt = text_oder(Textdaten::k_wtxt_Wegpunktroute_im_internen_format_exportieren,
                           "Exportiert die aktuelle Planetenroute im internen Format als Textdatei");
    }
    dea::Speichere_Text_daten(zeilen, QStringLiteral("planetenwegpunktroute.txt"),
                              text_oder(Textdaten::k_wtxt_Wegpunktroute_speichern, "Wegpunktroute speichern"), prompt);
}

bool ist_internes_wp_format(const QString& text)
{
    const QStringList zeilen = dea::zeilen_von(text);
    for (const QString& z : zeilen)
        if (z.startsWith(QStringLiteral("WPE:"), Qt::CaseInsensitive))
            return true;
    return false;
}

qint64 wp_routen_aus_text(const QString& text)
{
    // The test settles the form for good: internal text that yields no route is not tried as a
    // table afterwards.
    if (ist_internes_wp_format(text)) {
        const dea::wegpunkt_routen_ergebnis e = dea::import_wegpunkt_routen(text);
        if (!e.fehler.isEmpty()) {
            // Each error goes to the log, but the message lists five at most: with seven errors it
            // counts 7, shows five and ends with the ellipsis.
            for (const QString& f : e.fehler)
                qCWarning(korvane_routes).noquote() << "Planetenroute importieren:" << f;
            // The routes that could be read are kept; the user learns which lines were not.
            QStringList gezeigt = e.fehler.mid(0, 5);
            if (e.fehler.size() > gezeigt.size())
                gezeigt << QStringLiteral("…");
            dienste().meldung(QStringLiteral("%1 Zeile(n) der Datei konnten nicht gelesen werden:\n").arg(e.fehler.size())
                              + gezeigt.join(QLatin1Char('\n')));
        }
        return e.neu;
    }
    // A null result leaves both the list and the id counter as they were.
    const ed_wegpunkte_ptr route = dea::import_planetenroute(text);
    if (!route)
        return 0;
    // A new id, as every other route gets one: the route choice finds its routes by id.
    route->id = w_next_routen_id++;
    cl_planet_routen.append(route);
    return 1;
}

qint64 wp_route_importieren()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pfad = dienste().datei_oeffnen_dialog(QStringLiteral("Select Files"), ordner, QString(),
                                                        QStringLiteral("Select one file"), QStringLiteral("Select Files"),
                                                        QStringLiteral("Cancel"));
    // `isFile` turns away a folder as well as a path that is gone.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return 0;
    return wp_routen_aus_text(dea::lade_text_file(pfad, false));
}

}
