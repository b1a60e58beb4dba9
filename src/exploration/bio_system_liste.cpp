#include "exploration/bio_system_liste.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_suche.h"

#include <QLocale>

#include <algorithm>

namespace Grund_funktionen {

namespace zvf = zentrale_variablen_festlegungen;
namespace bz = Basiczusatzfunktionen;

namespace {

const QString k_tab = QStringLiteral("\t");

// Millions of credits with `nachkommastellen` decimals in the user's locale, no group separator,
// from the whole number: every digit of a value at the limit.
QString mcr(qint64 credits, int nachkommastellen)
{
    QLocale ort;
    ort.setNumberOptions(ort.numberOptions() | QLocale::OmitGroupSeparator);
    return bz::millionen_text(credits, nachkommastellen, ort);
}

// The head row's value: the minimum, or a range cut to four characters per end.
QString wert_text(const ed_body& b)
{
    const QString minimum = mcr(b.w_bio_min_wert, 4);
    if (b.w_bio_max_wert != 0 && b.w_bio_max_wert != b.w_bio_min_wert)
        return minimum.left(4) + QLatin1Char('-') + mcr(b.w_bio_max_wert, 3).left(4);
    return minimum;
}

// How many of the body's signals are analysed: none, under half, at least half, all.
QString fortschritt(const ed_body& b)
{
    if (b.w_anz_bio_scans <= 0)
        return QStringLiteral("#w");
    const double anteil = double(b.w_anz_bio_signale) / double(b.w_anz_bio_scans);
    if (anteil > 2.0)
        return QStringLiteral("#y");
    if (anteil > 1.0001)
        return QStringLiteral("#b");
    return QStringLiteral("#g");
}

QString block(const ed_body& b)
{
    QStringList arten;
    for (const QString& eintrag : b.e_bio_spzies) {
        const QString id_text = bz::mynthfield(eintrag, u"=", 1);
        const QString zustand = bz::mynthfield(eintrag, u"=", 2);
        const qint64 index = Suchen::ermittele_bio_id(id_text, false);
        if (index < 0 || index >= zvf::cl_liste_aller_gef_bios.size() || !zvf::cl_liste_aller_gef_bios.at(index))
            continue;
        const ed_bio_daten& art = *zvf::cl_liste_aller_gef_bios.at(index);
        // The look-up answers a genus id or a name with a position in another table; only a
        // species of exactly this id makes a row.
        bool zahl = false;
        if (art.id != id_text.trimmed().toLongLong(&zahl) || !zahl)
            continue;
        arten.append(zustand + k_tab + art.e_lokale_bezeichnung + k_tab + QString::number(art.w_anzahl) + k_tab +
                     mcr(art.m_wert, 4));
    }
    // Every row begins with its state, so the text order is the order of the states.
    arten.sort();
    const QString kopf = QStringLiteral("0") + fortschritt(b) + k_tab + Textdaten::e_alle_texte.value(Textdaten::k_wtxt_planet) +
                         QStringLiteral(": ") + b.e_name + k_tab + k_tab + wert_text(b);
    arten.prepend(kopf);
    return arten.join(QStringLiteral("\r\n"));
}

}

void erstelle_liste_bio_eines_system(const ed_systeme& system, QStringList& zeilen)
{
    struct eintrag {
        qint64 sortwert;
        const ed_body* body;
    };
    QList<eintrag> mit_arten;
    for (const auto& b : system.bodies) {
        if (b && !b->e_bio_spzies.isEmpty())
            mit_arten.append({std::max(b->w_bio_max_wert, b->w_bio_min_wert), b.get()});
    }
    std::stable_sort(mit_arten.begin(), mit_arten.end(),
                     [](const eintrag& a, const eintrag& b) { return a.sortwert > b.sortwert; });
    for (const eintrag& e : std::as_const(mit_arten))
        zeilen.append(block(*e.body));
}

}
