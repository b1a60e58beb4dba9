#include "store/erkundungs_saetze.h"
#include "store/cmdr_saetze.h"
#include "store/satz_felder.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_route.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Datei_ein_und_ausgabe {

namespace {

using Basiczusatzfunktionen::myval;
using Basiczusatzfunktionen::mystr;

const QChar k_trenner7(7);

// The characters that separate the parts of a record, with their written form. "%" comes
// first so that writing escapes it before any other code is put in.
struct ersatz {
    QChar zeichen;
    QLatin1String code;
};
const ersatz k_ersatz[] = {
    {QLatin1Char('%'), QLatin1String("%25")}, {QLatin1Char(';'), QLatin1String("%3B")},
    {QLatin1Char('$'), QLatin1String("%24")}, {QLatin1Char(':'), QLatin1String("%3A")},
    {QChar(0x00A7), QLatin1String("%A7")},    {QLatin1Char('\t'), QLatin1String("%09")},
    {QLatin1Char('\r'), QLatin1String("%0D")}, {QLatin1Char('\n'), QLatin1String("%0A")},
    {QChar(7), QLatin1String("%07")},
};

// A waypoint line inside the scan-position piece: its TABs become "&". What a text of the line
// holds that would split the piece or the record ("&", ";", "$", character 7) is written as "%"
// and two hexadecimal digits, "%" itself first.
const ersatz k_wegpunkt_ersatz[] = {
    {QLatin1Char('%'), QLatin1String("%25")}, {QLatin1Char('&'), QLatin1String("%26")},
    {QLatin1Char(';'), QLatin1String("%3B")}, {QLatin1Char('$'), QLatin1String("%24")},
    {QChar(7), QLatin1String("%07")},
};

// The atmosphere item of the flag list ("A-" and the text): the reader cuts the text at a second
// "-" and reads an item holding a "." in an older form, so both are written as codes as well.
QString atmosphaere_schuetzen(const QString& text)
{
    QString s = feld_schuetzen(text);
    s.replace(QLatin1Char('-'), QLatin1String("%2D")).replace(QLatin1Char('.'), QLatin1String("%2E"));
    return s;
}

QString atmosphaere_lesen(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    // Every "%" of a written text begins a code, so these two are found only where they stand.
    QString s = text;
    s.replace(QLatin1String("%2D"), QLatin1String("-"), Qt::CaseInsensitive)
        .replace(QLatin1String("%2E"), QLatin1String("."), Qt::CaseInsensitive);
    return feld_lesen(s);
}

QString wegpunkt_eintrag(const QString& zeile)
{
    QStringList felder = zeile.split(QLatin1Char('\t'));
    for (QString& feld : felder) {
        for (const ersatz& e : k_wegpunkt_ersatz)
            feld.replace(e.zeichen, e.code);
    }
    return felder.join(QLatin1Char('&'));
}

// The line of an item with "&" back to TAB and its texts unescaped.
QString wegpunkt_zeile(const QString& eintrag)
{
    QStringList felder = eintrag.split(QLatin1Char('&'));
    for (QString& feld : felder) {
        if (!feld.contains(QLatin1Char('%')))
            continue;
        for (qsizetype i = std::size(k_wegpunkt_ersatz) - 1; i >= 0; --i)
            feld.replace(k_wegpunkt_ersatz[i].code, QString(k_wegpunkt_ersatz[i].zeichen), Qt::CaseInsensitive);
    }
    return felder.join(QLatin1Char('\t'));
}

// A decimal of the record. Eight decimals as everywhere; a value those would write as "0" is
// written in full ("1e-10"), so a body with a tiny mass is not read back massless and dropped at
// the next save. Infinity and NaN are written as "0" (`mystr`).
QString zahl(double wert)
{
    QString text = mystr(wert);
    if (text == QLatin1String("0") && wert != 0 && std::isfinite(wert))
        text = QString::number(wert, 'g', QLocale::FloatingPointShortest);
    return text;
}

QString maske(qint64 wert)
{
    return QString::number(wert);
}

// A whole number of the record: digit runs exactly (beyond 2^53 a double is not), anything else
// as before through `myval`.
qint64 ganz(const QString& text)
{
    bool ok = false;
    const qint64 genau = text.trimmed().toLongLong(&ok);
    return ok ? genau : Basiczusatzfunktionen::ganzzahl_aus(myval(text), 0);
}

// The text between the first and the second ":" (to the end without a second one).
QString nutzlast(const QString& teil)
{
    return teil.section(QLatin1Char(':'), 1, 1);
}

QString body_teil(const ed_body& b)
{
    QStringList teile;
    teile << QStringLiteral("BDY:")
            + QStringList{maske(b.w_body_id), feld_schuetzen(b.e_name), feld_schuetzen(b.e_typ_kurz),
                          maske(b.w_k), zahl(b.d_distanz), zahl(b.d_masse), maske(b.w_max_wert),
                          maske(b.w_wert)}
                  .join(QLatin1Char(';'));
    QStringList flags;
    if (b.flag_terraformierbar)
        flags << QStringLiteral("T");
    if (b.flag_landable)
        flags << QStringLiteral("L");
    if (!b.e_atmosph_typ.isEmpty())
        flags << QStringLiteral("A-") + atmosphaere_schuetzen(b.e_atmosph_typ);
    const std::pair<bool, QLatin1Char> weitere[] = {
        {b.flag_discovered, QLatin1Char('D')}, {b.flag_ist_gemappt, QLatin1Char('M')},
        {b.flag_wurde_gemappt, QLatin1Char('W')}, {b.flag_effz_mapped, QLatin1Char('E')},
        {b.flag_is_sun, QLatin1Char('S')}, {b.flag_is_main_star, QLatin1Char('H')},
        {b.flag_autoscan, QLatin1Char('Y')}, {b.flag_nur_navboje, QLatin1Char('N')}};
    for (const auto& [gesetzt, buchstabe] : weitere) {
        if (gesetzt)
            flags << QString(buchstabe);
    }
    teile << QStringLiteral("FLG:") + flags.join(QLatin1Char(';'));
    if (!b.e_signale.isEmpty()) {
        // The signal text is a ";" list of its own; only what would split the body is escaped.
        QString s = b.e_signale;
        s.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('$'), QLatin1String("%24"));
        s.replace(k_trenner7, QLatin1String("%07")).replace(QLatin1Char('\t'), QLatin1String("%09"));
        teile << QStringLiteral("SIG:") + s;
    }
    if (b.w_anz_bio_signale > 0 || b.w_anz_geo_signale > 0) {
        QStringList w;
        if (b.w_anz_bio_signale > 0) {
            w << QStringLiteral("B&") + maske(b.w_anz_bio_signale);
            if (!b.e_bio_spzies.isEmpty()) {
                QStringList arten;
                for (const QString& a : b.e_bio_spzies)
                    arten << feld_schuetzen(a);
                w << QStringLiteral("0&") + arten.join(QChar(0x00A7));
            }
            const std::pair<QLatin1Char, const QString*> texte[] = {
                {QLatin1Char('1'), &b.e_bio_arten}, {QLatin1Char('2'), &b.e_atmosphere},
                {QLatin1Char('3'), &b.e_volcanism}, {QLatin1Char('4'), &b.e_atmosph_typ},
                {QLatin1Char('5'), &b.e_stern_typen}};
            for (const auto& [schluessel, text] : texte) {
                if (!text->isEmpty())
                    w << QString(schluessel) + QLatin1Char('&') + feld_schuetzen(*text);
            }
            const std::pair<QLatin1Char, double> zahlen[] = {{QLatin1Char('6'), b.d_surface_temp},
                                                            {QLatin1Char('7'), b.d_suface_gravity},
                                                            {QLatin1Char('8'), b.d_suface_pressure}};
            for (const auto& [schluessel, wert] : zahlen) {
                if (wert != 0)
                    w << QString(schluessel) + QLatin1Char('&') + zahl(wert);
            }
            if (!b.e_mats.isEmpty())
                w << QStringLiteral("A&") + feld_schuetzen(b.e_mats);
        }
        if (b.w_anz_geo_signale > 0)
            w << QStringLiteral("G&") + maske(b.w_anz_geo_signale);
        teile << QStringLiteral("UWD:") + w.join(QLatin1Char(';'));
        if (b.cl_scan_positionen) {
            // Points without a position yet are left out; a list without points is its head alone.
            QStringList zeilen{wegpunkt_eintrag(export_wpe(*b.cl_scan_positionen))};
            for (const auto& p : b.cl_scan_positionen->way_points) {
                if (p && wegpunkt_hat_position(*p))
                    zeilen << wegpunkt_eintrag(export_wpi(*p));
            }
            teile << QStringLiteral("WPT:") + zeilen.join(QLatin1Char(';'));
        }
    }
    return teile.join(QLatin1Char('$'));
}

void flags_lesen(ed_body& b, const QString& liste)
{
    for (const QString& eintrag : liste.split(QLatin1Char(';'))) {
        if (eintrag.isEmpty())
            continue;
        switch (eintrag.at(0).toUpper().unicode()) {
        case 'T': b.flag_terraformierbar = true; break;
        case 'L': b.flag_landable = true; break;
        case 'A':
            // An item holding a "." is of an older form, its text after a ":"; this writer puts
            // neither "." nor a second "-" into the item.
            b.e_atmosph_typ = eintrag.contains(QLatin1Char('.'))
                                  ? feld_lesen(eintrag.section(QLatin1Char(':'), 1, 1))
                                  : atmosphaere_lesen(eintrag.section(QLatin1Char('-'), 1, 1));
            break;
        case 'D': b.flag_discovered = true; break;
        case 'M': b.flag_ist_gemappt = true; break;
        case 'W': b.flag_wurde_gemappt = true; break;
        case 'E': b.flag_effz_mapped = true; break;
        case 'S': b.flag_is_sun = true; break;
        case 'H': b.flag_is_main_star = true; break;
        case 'Y': b.flag_autoscan = true; break;
        case 'N': b.flag_nur_navboje = true; break;
        default: break;
        }
    }
}

// A list head replaces any list read before; a point before any head, or one that gives no
// waypoint, is passed over.
void scan_positionen_lesen(ed_body& b, const QString& liste)
{
    for (const QString& eintrag : liste.split(QLatin1Char(';'))) {
        if (eintrag.isEmpty())
            continue;
        const QString zeile = wegpunkt_zeile(eintrag.mid(4));
        if (eintrag.startsWith(QLatin1String("WPE"), Qt::CaseInsensitive)) {
            b.cl_scan_positionen = import_wpe(zeile);
        } else if (b.cl_scan_positionen) {
            if (auto p = import_wpi(zeile))
                b.cl_scan_positionen->way_points.append(p);
        }
    }
}

void umwelt_lesen(ed_body& b, const QString& liste)
{
    for (const QString& eintrag : liste.split(QLatin1Char(';'))) {
        if (eintrag.isEmpty())
            continue;
        const QString wert = eintrag.mid(2);
        switch (eintrag.at(0).toUpper().unicode()) {
        case 'B': b.w_anz_bio_signale = ganz(wert); break;
        case '0':
            b.e_bio_spzies.clear();
            for (const QString& a : wert.split(QChar(0x00A7)))
                b.e_bio_spzies << feld_lesen(a);
            break;
        case '1': b.e_bio_arten = feld_lesen(wert); break;
        case '2': b.e_atmosphere = feld_lesen(wert); break;
        case '3': b.e_volcanism = feld_lesen(wert); break;
        case '4': b.e_atmosph_typ = feld_lesen(wert); break;
        case '5': b.e_stern_typen = feld_lesen(wert); break;
        case '6': b.d_surface_temp = myval(wert); break;
        case '7': b.d_suface_gravity = myval(wert); break;
        case '8': b.d_suface_pressure = myval(wert); break;
        case 'A': b.e_mats = feld_lesen(wert); break;
        case 'G': b.w_anz_geo_signale = ganz(wert); break;
        default: break;
        }
    }
}

}

QString feld_schuetzen(const QString& text)
{
    QString s = text;
    for (const ersatz& e : k_ersatz)
        s.replace(e.zeichen, e.code);
    return s;
}

QString feld_lesen(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString s = text;
    // Backwards, so that "%25" becomes "%" only after every other code is back.
    for (qsizetype i = std::size(k_ersatz) - 1; i >= 0; --i)
        s.replace(k_ersatz[i].code, QString(k_ersatz[i].zeichen), Qt::CaseInsensitive);
    return s;
}

QString export_ucc_system(const ed_systeme& system)
{
    QStringList elemente;
    elemente << QStringLiteral("STS:")
            + QStringList{feld_schuetzen(system.e_name), maske(system.w_total_body_count),
                          maske(system.w_planet_count), maske(system.w_total_planet_count),
                          maske(system.w_system_wert), maske(system.w_honk_bonus), maske(system.m_system_id),
                          feld_schuetzen(system.e_system_sterne), feld_schuetzen(system.e_galactic_region_nr)}
                  .join(QLatin1Char(';'));
    // The marks the honk bonus is summed from, so a scan after a restart sums it as before.
    // Written only when set: a record without them reads as one of an older version.
    QStringList marken;
    if (system.flag_honk)
        marken << QStringLiteral("H");
    if (system.flag_erste_entdkg)
        marken << QStringLiteral("E");
    if (!marken.isEmpty())
        elemente << QStringLiteral("MRK:") + marken.join(QLatin1Char(';'));
    for (const auto& b : system.bodies) {
        if (b && b->d_masse != 0)
            elemente << body_teil(*b);
    }
    return elemente.join(k_trenner7);
}

ed_body_ptr import_ucc_body(const QString& teil)
{
    auto b = std::make_shared<ed_body>();
    const QStringList stuecke = teil.split(QLatin1Char('$'));
    const QStringList kopf = stuecke.first().split(QLatin1Char(';'));
    if (kopf.size() < 8)
        throw std::runtime_error("Himmelskörper-Satz mit weniger als acht Feldern");
    b->w_body_id = ganz(nutzlast(kopf.at(0)));
    b->e_name = feld_lesen(kopf.at(1));
    b->e_typ_kurz = feld_lesen(kopf.at(2));
    b->w_k = ganz(kopf.at(3));
    b->d_distanz = myval(kopf.at(4));
    b->d_masse = myval(kopf.at(5));
    b->w_max_wert = ganz(kopf.at(6));
    b->w_wert = ganz(kopf.at(7));
    for (qsizetype i = 1; i < stuecke.size(); ++i) {
        const QString& stueck = stuecke.at(i);
        const QString tag = stueck.section(QLatin1Char(':'), 0, 0).trimmed().toUpper();
        const qsizetype doppelpunkt = stueck.indexOf(QLatin1Char(':'));
        const QString liste = doppelpunkt < 0 ? QString() : stueck.mid(doppelpunkt + 1);
        if (tag == QLatin1String("FLG")) {
            flags_lesen(*b, liste);
        } else if (tag == QLatin1String("SIG")) {
            for (const QString& eintrag : liste.split(QLatin1Char(';'))) {
                if (eintrag.startsWith(QLatin1Char('B'), Qt::CaseInsensitive))
                    b->w_anz_bio_signale = ganz(eintrag.mid(1));
                else if (eintrag.startsWith(QLatin1Char('G'), Qt::CaseInsensitive))
                    b->w_anz_geo_signale = ganz(eintrag.mid(1));
            }
            b->e_signale = feld_lesen(liste);
        } else if (tag == QLatin1String("UWD")) {
            umwelt_lesen(*b, liste);
        } else if (tag == QLatin1String("WPT")) {
            scan_positionen_lesen(*b, liste);
        }
    }
    for (const QString& art : b->e_bio_spzies) {
        if (art.endsWith(QLatin1Char('4')))
            ++b->w_anz_bio_scans;
    }
    b->e_mats = alte_materialcodes_umnummern(b->e_mats);
    return b;
}

QString alte_materialcodes_umnummern(const QString& liste)
{
    static const std::pair<QLatin1String, QLatin1String> k_neu[] = {
        {QLatin1String("274"), QLatin1String("474")}, {QLatin1String("284"), QLatin1String("484")},
        {QLatin1String("244"), QLatin1String("444")}, {QLatin1String("243"), QLatin1String("443")},
        {QLatin1String("252"), QLatin1String("452")}, {QLatin1String("239"), QLatin1String("439")}};
    QString ergebnis;
    ergebnis.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size();) {
        if (!liste.at(i).isDigit()) {
            ergebnis += liste.at(i++);
            continue;
        }
        qsizetype ende = i;
        while (ende < liste.size() && liste.at(ende).isDigit())
            ++ende;
        const QStringView code = QStringView(liste).mid(i, ende - i);
        const auto neu = std::find_if(std::begin(k_neu), std::end(k_neu),
                                      [code](const auto& paar) { return code == paar.first; });
        if (neu != std::end(k_neu))
            ergebnis += neu->second;
        else
            ergebnis += code;
        i = ende;
    }
    return ergebnis;
}

ed_systeme_ptr import_ucc_system(const QString& satz, const std::function<std::optional<qint64>(const QString&)>& adresse_von_name)
{
    auto s = std::make_shared<ed_systeme>();
    qint64 gespeicherte_adresse = 0;
    for (const QString& teil : satz.split(k_trenner7)) {
        const QString tag = teil.section(QLatin1Char(':'), 0, 0).trimmed().toUpper();
        if (tag == QLatin1String("STS")) {
            QStringList f = nutzlast(teil).split(QLatin1Char(';'));
            if (f.size() < 6)
                throw std::runtime_error("Systemsatz mit weniger als sechs Feldern");
            // Records written before texts were escaped: the star list's entries hold ";" and
            // spread over several fields, with the region in the last one.
            if (f.size() > 9) {
                const QString region = f.last();
                const QString sterne = f.mid(7, f.size() - 8).join(QLatin1Char(';'));
                f = f.mid(0, 7);
                f << sterne << region;
            }
            s->e_name = feld_lesen(f.at(0));
            qint64 ed_systeme::* const zahlen[] = {&ed_systeme::w_total_body_count, &ed_systeme::w_planet_count,
                                                   &ed_systeme::w_total_planet_count, &ed_systeme::w_system_wert,
                                                   &ed_systeme::w_honk_bonus};
            for (qsizetype i = 0; i < qsizetype(std::size(zahlen)); ++i)
                (*s).*zahlen[i] = ganz(f.at(i + 1));
            if (f.size() >= 8) {
                gespeicherte_adresse = Basiczusatzfunktionen::mystringtoint64(f.at(6));
                s->e_system_sterne = feld_lesen(f.at(7));
            }
            if (f.size() >= 9)
                s->e_galactic_region_nr = feld_lesen(f.at(8));
            const std::optional<qint64> bekannt = adresse_von_name ? adresse_von_name(s->e_name) : std::nullopt;
            if (bekannt)
                s->m_system_id = *bekannt;
            else if (gespeicherte_adresse > 0)
                s->m_system_id = gespeicherte_adresse;
            for (qint64 i = 0; i <= s->w_total_body_count && i <= 4095; ++i)
                s->bodies.append(std::make_shared<ed_body>());
        } else if (tag == QLatin1String("MRK")) {
            for (const QString& marke : nutzlast(teil).split(QLatin1Char(';'))) {
                if (marke.trimmed().compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
                    s->flag_honk = true;
                else if (marke.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0)
                    s->flag_erste_entdkg = true;
            }
        } else if (tag == QLatin1String("BDY")) {
            const qint64 nr = ganz(nutzlast(teil.section(QLatin1Char('$'), 0, 0).section(QLatin1Char(';'), 0, 0)));
            if (nr < 0 || nr > 4095)
                throw std::runtime_error(QStringLiteral("Himmelskörper-Nummer %1 außerhalb von 0 bis 4095").arg(nr).toStdString());
            while (s->bodies.size() - 1 < nr)
                s->bodies.append(std::make_shared<ed_body>());
            s->bodies[nr] = import_ucc_body(teil);
        }
    }
    return s;
}

QString export_bio_daten(const ed_item_kgb_cb_uc& item)
{
    QStringList namen;
    for (const QString* n : {&item.e_system, &item.e_planet, &item.e_genus_gen, &item.e_genus_local,
                             &item.e_species_gen, &item.e_species_local})
        namen << feld_text(*n);
    return QStringLiteral("BIO:") + namen.join(QLatin1Char(';'));
}

ed_item_kgb_cb_uc& import_bio_daten(ed_item_kgb_cb_uc& item, const QString& nutzlast_text)
{
    const QStringList f = nutzlast_text.split(QLatin1Char(';'));
    QString* ziele[] = {&item.e_system, &item.e_planet, &item.e_genus_gen, &item.e_genus_local,
                        &item.e_species_gen, &item.e_species_local};
    for (qsizetype i = 0; i < f.size() && i < qsizetype(std::size(ziele)); ++i)
        *ziele[i] = f.at(i);
    bio_wert_untergrenze(item);
    return item;
}

void bio_wert_untergrenze(ed_item_kgb_cb_uc& item)
{
    item.m_wert = std::max<qint64>(item.m_wert, 1000000);
}

}
