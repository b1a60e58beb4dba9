// The waypoint-list lines: a "WPE:" line for the list, a "WPI:" line per point. Each field is a
// one-character key, ":" and the value; fields are separated by TAB.

#include "store/cmdr_saetze.h"

#include "core/ed_cmdr.h"
#include "core/ed_route.h"
#include "store/satz_felder.h"

#include "core/event_auswertung_zustand.h"

#include <stdexcept>

#include <cmath>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");

// Key and value of a field: the text before its first ":" and everything after it.
bool schluessel_und_wert(const QString& feld, QString& schluessel, QString& wert)
{
    const qsizetype doppelpunkt = feld.indexOf(QLatin1Char(':'));
    if (doppelpunkt < 0)
        return false;
    schluessel = feld.left(doppelpunkt);
    schluessel.remove(QLatin1Char('\r'));
    schluessel.remove(QLatin1Char('\n'));
    wert = feld.mid(doppelpunkt + 1);
    return true;
}

}

bool wegpunkt_hat_position(const ed_wegpunkt_position& p)
{
    return std::abs(p.m_lat) < 361 && std::abs(p.m_lng) < 361;
}

QString export_wpe(const ed_wegpunkte& l)
{
    QString text = QStringLiteral("WPE:0:") + feld_text(l.e_name);
    text += k_tab + QStringLiteral("1:") + feld_text(l.e_system_name);
    text += k_tab + QStringLiteral("2:") + feld_text(l.e_body);
    text += k_tab + QStringLiteral("3:") + QString::number(l.m_system_nr);
    text += k_tab + QStringLiteral("4:") + QString::number(l.w_body_id);
    text += k_tab + QStringLiteral("5:") + QString::number(l.w_typ);
    text += k_tab + QStringLiteral("7:") + QString::number(l.m_cmdr_id);
    // A radius never taken from the game is -1: written with its sign.
    text += k_tab + QStringLiteral("8:") + dezimal_text(l.d_radius, 6, true);
    text += k_tab + QStringLiteral("9:") + QString::number(l.m_erstellungs_datum);
    if (l.m_wert != 0)
        text += k_tab + QStringLiteral("6:") + QString::number(l.m_wert);
    return text;
}

QString export_wpi(const ed_wegpunkt_position& p)
{
    return QStringLiteral("WPI:0:") + dezimal_text(p.m_lat, 6, true) + k_tab + QStringLiteral("1:") +
           dezimal_text(p.m_lng, 6, true) + k_tab + QStringLiteral("3:") + feld_text(p.e_kommentar) + k_tab +
           QStringLiteral("4:") + (p.flag_erreicht ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {

constexpr feld_regel<ed_wegpunkte> k_listen_felder[] = {
    {"0", &ed_wegpunkte::e_name},
    {"1", &ed_wegpunkte::e_system_name},
    {"2", &ed_wegpunkte::e_body},
    {"3", &ed_wegpunkte::m_system_nr},
    {"4", &ed_wegpunkte::w_body_id},
    {"5", &ed_wegpunkte::w_typ},
    {"6", &ed_wegpunkte::m_wert},
    {"7", &ed_wegpunkte::m_cmdr_id},
    {"8", &ed_wegpunkte::d_radius},
    {"9", &ed_wegpunkte::m_erstellungs_datum},
};

constexpr feld_regel<ed_wegpunkt_position> k_punkt_felder[] = {
    {"0", &ed_wegpunkt_position::m_lat},
    {"1", &ed_wegpunkt_position::m_lng},
    {"3", &ed_wegpunkt_position::e_kommentar, feld_art::text_getrimmt},
    {"4", &ed_wegpunkt_position::flag_erreicht, feld_art::ja_gefuellt_positiv},
};

}

std::shared_ptr<ed_wegpunkte> import_wpe(const QString& text)
{
    auto l = std::make_shared<ed_wegpunkte>();
    for (const QString& feld : text.split(k_tab)) {
        QString s;
        QString w;
        if (schluessel_und_wert(feld, s, w))
            tabellen_feld_lesen<ed_wegpunkte>(*l, k_listen_felder, s, w, u"WPE");
    }
    return l;
}

std::shared_ptr<ed_wegpunkt_position> import_wpi(const QString& text)
{
    const QStringList felder = text.split(k_tab);
    if (felder.size() < 3)
        return nullptr;
    auto p = std::make_shared<ed_wegpunkt_position>();
    for (const QString& feld : felder) {
        QString s;
        QString w;
        if (schluessel_und_wert(feld, s, w))
            tabellen_feld_lesen<ed_wegpunkt_position>(*p, k_punkt_felder, s, w, u"WPI");
    }
    return p;
}

QString export_scan_positionen(const ed_cmdr& cmdr)
{
    const auto& liste = cmdr.cl_bio_scan_positionen;
    if (!liste || liste->way_points.isEmpty())
        return {};
    QString text = QStringLiteral("CSC:") + QString::number(cmdr.w_interne_id) + k_tab + export_wpe(*liste);
    for (const auto& p : liste->way_points) {
        if (p && wegpunkt_hat_position(*p))
            text += QStringLiteral("CRLF") + export_wpi(*p);
    }
    return text;
}

namespace {

// The "CSC" record. Lines of the old form carry no commander id (they begin with the list line
// itself) and could never be given back to their commander: they are passed over, so they
// cannot blank another commander's list.
void lese_csc(const QString& rest)
{
    if (rest.startsWith(QStringLiteral("WPE:"), Qt::CaseInsensitive))
        return;
    const qsizetype tab = rest.indexOf(k_tab);
    if (tab < 0)
        throw std::invalid_argument("Feld 1 fehlt");
    const qint64 id = satz_ganzzahl(QStringView(rest).left(tab), QStringLiteral("Befehlshaber"));
    const qint64 index = befehlshaber_nach_nummer(id);
    if (index < 0 || index >= Event_auswertung::cl_cmdrs.size() || !Event_auswertung::cl_cmdrs.at(index))
        return;
    // The points follow the list line, each after the literal text "CRLF"; only a "CRLF" that
    // opens a point line separates, so a remark holding those letters stays whole.
    const QString inhalt = rest.mid(tab + 1);
    QStringList teile;
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype trenner = inhalt.indexOf(QStringLiteral("CRLFWPI:"), anfang, Qt::CaseInsensitive);
        if (trenner < 0)
            break;
        teile << inhalt.mid(anfang, trenner - anfang);
        anfang = trenner + 4;
    }
    teile << inhalt.mid(anfang);
    if (!teile.first().startsWith(QStringLiteral("WPE:"), Qt::CaseInsensitive))
        throw std::invalid_argument("keine Wegpunktliste");
    auto liste = import_wpe(teile.first().mid(4));
    for (qsizetype i = 1; i < teile.size(); ++i) {
        if (auto p = import_wpi(teile.at(i).mid(4)))
            liste->way_points.append(p);
    }
    Event_auswertung::cl_cmdrs.at(index)->cl_bio_scan_positionen = liste;
}

}

void scan_positionen_anbinden()
{
    satz_leser_eintragen(QStringLiteral("CSC"), daten_block::befehlshaber,
                         [](const QString&, const QString& rest, const QString&, lese_zustand&) { lese_csc(rest); });
}

}
