// The followed colonisation projects: one "AKD:" line per project at the end of the main data
// file, and in a beta build or developer mode the same lines in the construction file. Projects
// come back in the order they were written.

#include "store/cmdr_saetze.h"

#include "core/ed_kolonisierung.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/satz_felder.h"

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");

// The amount of a goods entry "key:amount".
qint64 menge(const QString& eintrag)
{
    return satz_ganzzahl(eintrag.section(QLatin1Char(':'), 1, 1), QStringLiteral("Warenmenge"));
}

// Keys of goods as older game versions named them.
void waren_schluessel_berichtigen(QString& waren)
{
    static const std::pair<const char*, const char*> k_alt_neu[] = {
        {"Planetstabilisers", "surfacestabilisers"},
        {"non-lethalweapons", "nonlethalweapons"},
        {"hesuits", "hazardousenvironmentsuits"},
        {"muonimager", "mutomimager"},
        {"agri-medicines", "agriculturalmedicines"},
        {"landenrichmentsystems", "terrainenrichmentsystems"}};
    for (const auto& [alt, neu] : k_alt_neu) {
        const QString a = QLatin1String(alt);
        const qsizetype stelle = waren.indexOf(a, 0, Qt::CaseInsensitive);
        if (stelle >= 0)
            waren.replace(stelle, a.size(), QLatin1String(neu));
    }
}

// The fields of a project that only set their member; "6" (the goods) does more.
constexpr feld_regel<ed_aktive_kolonisierungen> k_projekt_felder[] = {
    {"1", &ed_aktive_kolonisierungen::e_system_name},
    {"2", &ed_aktive_kolonisierungen::m_system_nr},
    {"3", &ed_aktive_kolonisierungen::e_station_name},
    {"4", &ed_aktive_kolonisierungen::e_market_id},
    {"5", &ed_aktive_kolonisierungen::e_aufbau},
    {"7", &ed_aktive_kolonisierungen::m_lst_update},
    {"8", &ed_aktive_kolonisierungen::m_lst_beitrag},
    {"9", &ed_aktive_kolonisierungen::w_lst_beitrag_zeile},
};

}

QString export_kolonisationsdaten(QList<std::shared_ptr<ed_aktive_kolonisierungen>>& projekte)
{
    QStringList zeilen;
    for (const auto& p : std::as_const(projekte)) {
        if (!p)
            continue;
        QString zeile = QStringLiteral("AKD:") + feld_text(p->e_fid);
        zeile += k_tab + QStringLiteral("1:") + feld_text(p->e_system_name);
        zeile += k_tab + QStringLiteral("2:") + QString::number(p->m_system_nr);
        zeile += k_tab + QStringLiteral("3:") + feld_text(p->e_station_name);
        zeile += k_tab + QStringLiteral("4:") + feld_text(p->e_market_id);
        zeile += k_tab + QStringLiteral("5:") + feld_text(p->e_aufbau);
        zeile += k_tab + QStringLiteral("7:") + QString::number(p->m_lst_update);
        if (p->m_lst_beitrag != 0) {
            zeile += k_tab + QStringLiteral("8:") + QString::number(p->m_lst_beitrag);
            zeile += k_tab + QStringLiteral("9:") + QString::number(p->w_lst_beitrag_zeile);
        }
        if (!p->e_waren.isEmpty()) {
            p->e_waren.removeIf([](const QString& e) { return menge(e) == 0; });
            QStringList waren;
            for (const QString& e : std::as_const(p->e_waren))
                waren << feld_text(e);
            zeile += k_tab + QStringLiteral("6:") + waren.join(QLatin1Char(';'));
        }
        zeilen << zeile;
    }
    const QString text = zeilen.join(QStringLiteral("\r\n"));
    // Written also when empty: projects deleted down to none must not come back from the file.
    if (zvf::flag_beta_version || zvf::flag_debug_build)
        text_daten_speichern(text, zvf::e_beta_Baum_pfad);
    return text;
}

std::shared_ptr<ed_aktive_kolonisierungen> import_kolonisationsdaten(const QString& text)
{
    auto p = std::make_shared<ed_aktive_kolonisierungen>();
    const QStringList felder = text.split(k_tab);
    p->e_fid = felder.first();
    for (qsizetype i = 1; i < felder.size(); ++i) {
        const QString& f = felder.at(i);
        if (f.isEmpty())
            continue;
        // The key is the field's first character, the value begins after the one behind it.
        const QStringView schluessel = QStringView(f).left(1);
        const QString wert = f.mid(2);
        if (tabellen_feld_lesen<ed_aktive_kolonisierungen>(*p, k_projekt_felder, schluessel, wert, u"AKD"))
            continue;
        if (schluessel == QLatin1String("6")) {
            QString waren = wert;
            waren_schluessel_berichtigen(waren);
            p->e_waren = waren.isEmpty() ? QStringList() : waren.split(QLatin1Char(';'));
            // Every entry needs its amount: the writer drops the goods delivered in full by it,
            // and a record it cannot read is better refused here (and kept as it stands) than
            // stopping the save.
            for (const QString& e : std::as_const(p->e_waren))
                menge(e);
        }
    }
    return p;
}

void kolonisationsdatei_lesen(const QString& text, QList<std::shared_ptr<ed_aktive_kolonisierungen>>& projekte)
{
    if (text.isEmpty() || text == e_no_file)
        return;
    if (zvf::flag_debug_build)
        projekte.clear();
    for (const QString& zeile : zeilen_von(text)) {
        if (zeile.trimmed().isEmpty())
            continue;
        if (zeile.left(3).compare(QStringLiteral("AKD"), Qt::CaseInsensitive) == 0)
            projekte.append(import_kolonisationsdaten(zeile.mid(4)));
    }
}

void kolonisation_saetze_anbinden(QList<std::shared_ptr<ed_aktive_kolonisierungen>>& projekte)
{
    auto* liste = &projekte;
    satz_leser_eintragen(QStringLiteral("AKD"), daten_block::kolonisation,
                         [liste](const QString&, const QString& rest, const QString&, lese_zustand&) {
                             liste->append(import_kolonisationsdaten(rest));
                         });
    block_schreiber_eintragen(daten_block::kolonisation, [liste] { return export_kolonisationsdaten(*liste); });
    // The construction file is written with the block (see `export_kolonisationsdaten`).
    datei_eintragen(daten_datei::bauprojekte,
                    {.lesen = [liste](const QString& text) { kolonisationsdatei_lesen(text, *liste); }});
}

}
