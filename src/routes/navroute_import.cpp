/*
 * Turns the text of a plotted route into a route object. The text is cut into one slice per
 * system, each slice is searched for its name, position and star class, and passes over the
 * finished list then fill in the running totals. The summing passes need the leg distances of the
 * first loop, so they have to come after it.
 */
#include "routes/navroute_import.h"

#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/textdaten.h"
#include "routes/planet_geometrie.h"
#include "store/routen_zustand.h"

namespace Datei_ein_und_ausgabe {

namespace {

// The value after `schluessel` in `eintrag` up to the first of `ende`, blanks and line breaks
// around it taken off; empty when the key is missing.
QString wert_nach(QStringView eintrag, QStringView schluessel, QStringView ende)
{
    // The key is passed with its colon, so it matches only where name and colon stand together.
    // From "StarClass:K}" the value is "K".
    const qsizetype pos = eintrag.indexOf(schluessel, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return {};
    QStringView rest = eintrag.mid(pos + schluessel.size());
    qsizetype schluss = rest.size();
    for (QChar c : ende) {
        const qsizetype k = rest.indexOf(c);
        if (k >= 0 && k < schluss)
            schluss = k;
    }
    return rest.left(schluss).trimmed().toString();
}

}

ed_route_ptr import_navroute(const QString& roh)
{
    // With the quotes gone, "StarSystem":"Sol" reads StarSystem:Sol, which is the form the keys
    // are searched in.
    QString text = roh;
    text.remove(u'"');
    // `t` and the slices cut from it point into `text`, so `text` must not be changed from here
    // on.
    const QStringView t(text);
    static constexpr QStringView k_system = u"StarSystem:";
    QList<qsizetype> anfaenge;
    for (qsizetype pos = t.indexOf(k_system, 0, Qt::CaseInsensitive); pos >= 0;
         pos = t.indexOf(k_system, pos + 1, Qt::CaseInsensitive))
        anfaenge << pos;
    if (anfaenge.isEmpty())
        return nullptr;

    auto route = std::make_shared<ed_route>();
    route->m_time = Grund_funktionen::extrahiere_event_zeit(t);
    auto& ziele = route->cl_sprung_ziele;
    double summe = 0;
    for (qsizetype i = 0; i < anfaenge.size(); ++i) {
        // A slice reaches up to the next system name, the last one to the end of the text. The
        // other fields are therefore found only if they follow the name of their system.
        const qsizetype ende = i + 1 < anfaenge.size() ? anfaenge.at(i + 1) : t.size();
        const QStringView eintrag = t.mid(anfaenge.at(i), ende - anfaenge.at(i));
        auto p = std::make_shared<ed_routen_item>();
        p->e_name = wert_nach(eintrag, k_system, u",\r\n}");
        QString position = wert_nach(eintrag, u"StarPos:", u"]");
        position.remove(u'[');
        QString kompakt;
        for (QChar c : std::as_const(position))
            if (!c.isSpace())
                kompakt += c;
        p->e_position = kompakt;
        p->e_sonnen_klasse = wert_nach(eintrag, u"StarClass:", u",\r\n}");
        if (!ziele.isEmpty()) {
            // The distance on a stop is that of the leg leading to it from the stop before. An
            // unreadable position makes the leg 0.
            p->d_distanz_n_ziel = Routenbearbeitung::e_distanz_berechnen(ziele.last()->e_position, p->e_position);
            summe += p->d_distanz_n_ziel;
        }
        p->w_anzahL_spruenge_nxt_ziel = 1;
        ziele.append(p);
    }
    ziele.last()->w_anzahL_spruenge_nxt_ziel = 0;
    route->d_gesamt_strecke = summe;
    for (qsizetype i = 1; i < ziele.size(); ++i)
        ziele.at(i)->d_gesamt_teil_strecke = ziele.at(i)->d_distanz_n_ziel + ziele.at(i - 1)->d_gesamt_teil_strecke;
    // Runs backwards because each stop builds on its successor. With legs of 10 and 5, the middle
    // stop has 5 remaining and the first 15. A single system skips the loop.
    for (qsizetype i = ziele.size() - 2; i >= 0; --i) {
        ziele.at(i)->d_rest_strecke = ziele.at(i + 1)->d_distanz_n_ziel + ziele.at(i + 1)->d_rest_strecke;
        ziele.at(i)->w_anzahl_ges_spruenge = ziele.at(i + 1)->w_anzahl_ges_spruenge + ziele.at(i)->w_anzahL_spruenge_nxt_ziel;
    }
    route->e_start = ziele.first()->e_name;
    route->e_ziel = ziele.last()->e_name;
    route->e_name = Textdaten::wtxt_oder(Textdaten::k_wtxt_route, QStringLiteral("Route")) + u' ' + route->e_start
                    + QStringLiteral(" -") + u' ' + route->e_ziel;
    route->w_typ = route_typ::nav;
    route->id = ++Routenbearbeitung::w_next_routen_id;
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    const qint64 index = Event_auswertung::w_aktueller_cmdr_index;
    if (index >= 0 && index < cmdrs.size() && cmdrs.at(index))
        route->w_cmdr_id = cmdrs.at(index)->m_fid;
    return route;
}

}
