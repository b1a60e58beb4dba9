#include "colonisation/kolonisation_ereignisse.h"

#include "colonisation/kolonisation.h"
#include "colonisation/kolonisation_katalog_datei.h"
#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "journal/event_register.h"
#include "journal/kolonisation_zustand.h"
#include "store/speicher_register.h"

namespace bzf = Basiczusatzfunktionen;

namespace Event_auswertung {

namespace {

// The entries of the list after `schluessel` ("ResourcesRequired:", "Contributions:") up to its
// "]", one piece per "{…}"; empty pieces dropped. `gefunden` tells whether the key occurs.
QList<QStringView> eintraege(QStringView zeile, QStringView schluessel, bool& gefunden)
{
    const qsizetype anfang = zeile.indexOf(schluessel);
    gefunden = anfang >= 0;
    if (!gefunden)
        return {};
    QStringView liste = zeile.mid(anfang + schluessel.size());
    const qsizetype ende = liste.indexOf(u']');
    if (ende >= 0)
        liste = liste.left(ende);
    QList<QStringView> stuecke;
    for (QStringView s : liste.split(u'}'))
        if (!s.trimmed().isEmpty())
            stuecke.append(s);
    return stuecke;
}

// The text after `schluessel` in one entry up to its next ",", trimmed.
QStringView wert_in(QStringView stueck, QStringView schluessel)
{
    const qsizetype anfang = stueck.indexOf(schluessel);
    if (anfang < 0)
        return {};
    QStringView rest = stueck.mid(anfang + schluessel.size());
    const qsizetype komma = rest.indexOf(u',');
    return (komma < 0 ? rest : rest.left(komma)).trimmed();
}

QString waren_schluessel_in(QStringView stueck)
{
    return Kolonisation::waren_schluessel(wert_in(stueck, u"Name:"));
}

// The open window shows the project anew (or the sum of the selected projects).
void melde_geaendert(qint64 index)
{
    if (Kolonisation::flag_fenster_kolonisation_open)
        emit aenderungs_meldungen::kolonisation().projekt_geaendert(index);
}

// Whether the contribution at (zeit, zeile) comes after the newest one booked.
bool nach_letztem_beitrag(const ed_aktive_kolonisierungen& p, qint64 zeit, qint64 zeile)
{
    return zeit > p.m_lst_beitrag || (zeit == p.m_lst_beitrag && zeile > p.w_lst_beitrag_zeile);
}

}

void event_ColonisationConstructionDepot(const ereignis& e)
{
    const bool fertig = bzf::gleich(Grund_funktionen::extrahiere_typ_aus_event(u"ConstructionComplete", e.zeile), u"true");
    const qint64 index = Kolonisation::checke_auf_baum(Grund_funktionen::extrahiere_typ_aus_event(u"MarketID", e.zeile));
    if (index < 0)
        return;
    ed_aktive_kolonisierungen& p = *Kolonisation::cl_aktive_kolonisationen.at(index);
    if (p.m_lst_update <= e.zeit) {
        bool hat_liste = false;
        const QList<QStringView> stuecke = eintraege(e.zeile, u"ResourcesRequired:", hat_liste);
        // A line without the list says nothing about the goods; taking it as "nothing needed"
        // would show an unfinished project as finished.
        if (fertig || hat_liste) {
            QStringList waren;
            if (!fertig) {
                for (QStringView s : stuecke) {
                    const qint64 rest = bzf::differenz_begrenzt(bzf::mystringtoint64(wert_in(s, u"RequiredAmount:")),
                                                                bzf::mystringtoint64(wert_in(s, u"ProvidedAmount:")));
                    if (rest > 0)
                        waren.append(waren_schluessel_in(s) + u':' + bzf::myint64tostring(rest));
                }
            }
            p.e_waren = waren;
            p.m_lst_update = e.zeit;
            // The game's figures include every contribution up to now; later ones count again.
            p.m_lst_beitrag = e.zeit;
            p.w_lst_beitrag_zeile = e.zeilen_index;
        }
    }
    melde_geaendert(index);
}

void event_ColonisationContribution(const ereignis& e)
{
    const qint64 index = Kolonisation::checke_auf_baum(Grund_funktionen::extrahiere_typ_aus_event(u"MarketID", e.zeile));
    bool hat_liste = false;
    const QList<QStringView> stuecke = eintraege(e.zeile, u"Contributions:", hat_liste);

    const qint64 cmdr_index = w_aktueller_cmdr_index;
    const auto cmdr = cmdr_index >= 0 && cmdr_index < cl_cmdrs.size() ? cl_cmdrs.at(cmdr_index) : nullptr;
    const bool ladung = cmdr && !Cmdr_stempel::schon_ausgewertet(*cmdr, e);

    // The contributed goods, a good listed twice summed into one entry.
    QList<std::pair<QString, qint64>> beitraege;
    for (QStringView s : stuecke) {
        const QString schluessel = waren_schluessel_in(s);
        const QStringView menge_text = wert_in(s, u"Amount:");
        if (schluessel.isEmpty() || menge_text.isEmpty())
            continue;
        const qint64 menge = bzf::mystringtoint64(menge_text);
        auto it = std::find_if(beitraege.begin(), beitraege.end(),
                               [&](const auto& b) { return bzf::gleich(b.first, schluessel); });
        if (it == beitraege.end())
            beitraege.append({schluessel, menge});
        else
            it->second = bzf::summe_begrenzt(it->second, menge);
        if (ladung) {
            emit aenderungs_meldungen::kolonisation().ware_abgegeben(cmdr_index, schluessel, menge);
            Cmdr_stempel::setzen(*cmdr, e);
        }
    }

    if (index < 0)
        return;
    ed_aktive_kolonisierungen& p = *Kolonisation::cl_aktive_kolonisationen.at(index);
    if (p.m_lst_update > e.zeit || p.e_waren.isEmpty())
        return;
    // Passed again (start-up read-in, recompute, rebuild), a contribution already booked must
    // not lower the goods a second time.
    if (!nach_letztem_beitrag(p, e.zeit, e.zeilen_index))
        return;
    p.m_lst_beitrag = e.zeit;
    p.w_lst_beitrag_zeile = e.zeilen_index;
    for (qsizetype i = p.e_waren.size() - 1; i >= 0; --i) {
        const QString schluessel = p.e_waren.at(i).section(u':', 0, 0);
        auto it = std::find_if(beitraege.begin(), beitraege.end(),
                               [&](const auto& b) { return bzf::gleich(b.first, schluessel); });
        if (it == beitraege.end())
            continue;
        const qint64 rest = bzf::differenz_begrenzt(bzf::mystringtoint64(p.e_waren.at(i).section(u':', 1, 1)), it->second);
        if (rest > 0)
            p.e_waren[i] = schluessel + u':' + bzf::myint64tostring(rest);
        else
            p.e_waren.removeAt(i);
        beitraege.erase(it);
    }
    melde_geaendert(index);
}

}

void kolonisation_anbinden()
{
    namespace ea = Event_auswertung;
    namespace dea = Datei_ein_und_ausgabe;
    ea::registriere_handler(u"ColonisationConstructionDepot", &ea::event_ColonisationConstructionDepot);
    ea::registriere_handler(u"ColonisationContribution", &ea::event_ColonisationContribution);
    dea::datei_eintragen(dea::daten_datei::kolonisations_grunddaten, {.lesen = &dea::import_externe_basis_kolonisationsdaten, .schreiben = {}, .hat_daten = {}});
}
