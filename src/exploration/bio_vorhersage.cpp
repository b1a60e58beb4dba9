#include "exploration/bio_vorhersage.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_suche.h"

#include <algorithm>
#include <iterator>

namespace Suchen {

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::feld_ansicht;
using Basiczusatzfunktionen::gleich;

namespace {

constexpr int k_start_punkte = 140;
constexpr int k_grenze_kandidat = 100;
constexpr int k_grenze_erzwungen = 58;
constexpr qint64 k_erste_spezies_id = 100000;

// Containment in a code list; an empty list contains nothing, and neither is an empty code
// contained in one (an unknown value earns no points, for every species alike).
bool enthaelt(QStringView liste, QStringView code)
{
    return !liste.isEmpty() && !code.isEmpty() && Basiczusatzfunktionen::finde(liste, code) >= 0;
}

// What the scoring reads of the body beyond its plain fields.
struct umwelt {
    QString klasse;       // the planet class as the species lists hold it: ";<class>;"
    QString stern;        // the local star's class code
    QString leuchtkraft;  // its luminosity class
    QStringList materialien;
};

umwelt umwelt_von(const ed_body& body)
{
    umwelt u;
    u.klasse = QLatin1Char(';') + body.e_typ_kurz + QLatin1Char(';');
    // The body's star list ends with its local star: "<prefix>-<code>;<luminosity>".
    const QStringView sterne = body.e_stern_typen;
    const qsizetype komma = sterne.lastIndexOf(u',');
    const QStringView letzter = komma < 0 ? sterne : sterne.mid(komma + 1);
    const QStringView teil = feld_ansicht(letzter, u"-", 2).trimmed();
    if (teil.contains(u';')) {
        u.stern = feld_ansicht(teil, u";", 1).trimmed().toString();
        u.leuchtkraft = feld_ansicht(teil, u";", 2).trimmed().toString();
    } else {
        u.stern = teil.toString();
    }
    if (!body.e_mats.isEmpty())
        u.materialien = body.e_mats.split(u',');
    return u;
}

int punkte(const ed_bio_daten& s, const ed_body& b, const umwelt& u, QStringView region)
{
    int p = k_start_punkte;
    if (s.e_body_typen.isEmpty() || enthaelt(s.e_body_typen, u.klasse))
        p -= 20;
    if (enthaelt(s.e_atmo, b.e_atmosph_typ))
        p -= 20;
    // Electricae of the first kind grow by A stars of any but the main-sequence subclasses.
    bool stern_passt = false;
    if (u.stern == u"102" && enthaelt(s.e_generelle_bezeichnug, u"_Electricae_01_"))
        stern_passt = (!u.leuchtkraft.isEmpty() && !u.leuchtkraft.startsWith(u'V', Qt::CaseInsensitive))
                      || u.leuchtkraft.compare(u"V", Qt::CaseInsensitive) == 0;
    else
        stern_passt = enthaelt(s.e_local_stars, u.stern);
    if (stern_passt)
        p -= 10;
    if (s.e_mats.isEmpty())
        p -= 5;
    if (b.d_surface_temp > s.d_min_temp)
        p -= 5;
    if (b.d_surface_temp < s.d_max_temp)
        p -= 5;
    if (enthaelt(s.e_vulkanismus, b.e_volcanism))
        p -= 5;
    if (b.d_suface_gravity >= s.d_min_g)
        p -= 3;
    if (b.d_suface_gravity <= s.d_max_g)
        p -= 5;
    if (enthaelt(s.e_regions, region))
        p -= 3;
    if (b.d_suface_pressure >= s.d_min_p)
        p -= 3;
    if (b.d_suface_pressure <= s.d_max_p)
        p -= 3;
    if (!s.e_mats.isEmpty()
        && std::any_of(u.materialien.cbegin(), u.materialien.cend(),
                       [&](const QString& m) { return enthaelt(s.e_mats, m); }))
        p -= enthaelt(s.e_generelle_bezeichnug, u"_Electricae_") ? 4 : 5;
    return p;
}

QStringView schluessel(QStringView eintrag) { return feld_ansicht(eintrag, u"=", 1); }
QStringView gattung(QStringView schluessel) { return schluessel.left(3); }

// ",<genus>" is added to `liste` when it is not in it; true when it was added.
bool gattung_aufnehmen(QString& liste, QStringView genus)
{
    if (enthaelt(liste, genus))
        return false;
    liste += u',';
    liste += genus;
    return true;
}

}

int bio_punkte(const ed_bio_daten& spezies, const ed_body& body, QStringView region)
{
    return punkte(spezies, body, umwelt_von(body), region);
}

void ermittele_mgl_bios_aus_scan1(ed_body& body, const QString& gattungen, const QString& region, bool erzwungen)
{
    const QString& filter = gattungen.isEmpty() ? body.e_bio_arten : gattungen;

    // The previous prediction goes; of several entries of one species the last one stays.
    QString behalten;
    QString gedeckt;
    qint64 gedeckte_gattungen = 0;
    auto& liste = body.e_bio_spzies;
    for (qsizetype i = liste.size() - 1; i >= 0; --i) {
        if (feld_ansicht(liste.at(i), u"=", 2) == u"-1") {
            liste.removeAt(i);
            continue;
        }
        const QString key = schluessel(liste.at(i)).toString();
        if (gattung_aufnehmen(gedeckt, gattung(key)))
            ++gedeckte_gattungen;
        if (enthaelt(behalten, key)) {
            liste.removeAt(i);
        } else {
            behalten += u',';
            behalten += key;
        }
    }
    if (gedeckte_gattungen >= body.w_anz_bio_signale && !erzwungen)
        return;

    const umwelt u = umwelt_von(body);
    QStringList kandidaten;
    // The candidate "<score>-<key>": a score of two digits, as nearly all are, written by hand;
    // this runs for every species at every scan of a body with signals.
    const auto kandidat = [](int p, QStringView key) {
        QString k;
        if (p >= 0 && p <= 99) {
            k.reserve(3 + key.size());
            k += QChar(u'0' + p / 10);
            k += QChar(u'0' + p % 10);
            k += u'-';
        } else {
            k = QStringLiteral("%1-").arg(p, 2, 10, QLatin1Char('0'));
        }
        k += key;
        return k;
    };
    char16_t ziffern[24];
    for (const auto& s : std::as_const(zvf::cl_liste_aller_gef_bios)) {
        if (!s || s->e_atmo.isEmpty() || s->id < k_erste_spezies_id)
            continue;
        // The species number as `QString::number` writes it (it is positive here), without a
        // text of its own for the many species that are no candidates.
        qsizetype stellen = 0;
        for (qint64 rest = s->id; rest > 0; rest /= 10)
            ziffern[std::size(ziffern) - 1 - stellen++] = char16_t(u'0' + rest % 10);
        const QStringView key(ziffern + std::size(ziffern) - stellen, stellen);
        if (enthaelt(behalten, key)) {
            kandidaten.append(kandidat(0, key));
            continue;
        }
        const QStringView genus = gattung(key);
        if (enthaelt(gedeckt, genus) || (!filter.isEmpty() && !enthaelt(filter, genus)))
            continue;
        const int p = punkte(*s, body, u, region);
        if (p < k_grenze_kandidat)
            kandidaten.append(kandidat(p, key));
    }
    std::sort(kandidaten.begin(), kandidaten.end());

    if (!erzwungen) {
        // Group by group from the best score: every species of a group whose genus no better
        // group covered; the signal count is tested only between groups.
        qsizetype i = 0;
        while (gedeckte_gattungen < body.w_anz_bio_signale && i < kandidaten.size()) {
            const QStringView gruppe = QStringView(kandidaten.at(i)).left(2);
            if (gruppe == u"00") {
                ++i;
                continue;
            }
            QString neue;
            for (; i < kandidaten.size() && QStringView(kandidaten.at(i)).left(2) == gruppe; ++i) {
                const QStringView key = feld_ansicht(kandidaten.at(i), u"-", 2);
                const QStringView genus = gattung(key);
                if (enthaelt(gedeckt, genus))
                    continue;
                if (gattung_aufnehmen(neue, genus))
                    ++gedeckte_gattungen;
                liste.append(key.toString() + QStringLiteral("=-1"));
            }
            gedeckt += neue;
        }
    } else {
        QString gefunden;
        qint64 anzahl = 0;
        for (const QString& k : std::as_const(kandidaten)) {
            if (QStringView(k).left(2).toInt() > k_grenze_erzwungen)
                break;
            const QStringView key = feld_ansicht(k, u"-", 2);
            if (gattung_aufnehmen(gefunden, gattung(key)))
                ++anzahl;
            liste.append(key.toString() + QStringLiteral("=-1"));
        }
        if (anzahl > 0) {
            body.e_bio_arten = gefunden;
            body.w_anz_bio_signale = anzahl;
        }
    }
    ermittele_min_max_bio_wert(body);
    body.flag_autoscan = erzwungen;
}

void ermittele_min_max_bio_wert(ed_body& body)
{
    body.w_bio_min_wert = 0;
    body.w_bio_max_wert = 0;
    if (body.e_bio_spzies.isEmpty())
        return;
    struct gattungs_wert {
        QStringView genus;
        qint64 min, max;
    };
    QList<gattungs_wert> werte;
    const auto& spezies = zvf::cl_liste_aller_gef_bios;
    for (const QString& eintrag : std::as_const(body.e_bio_spzies)) {
        const qint64 position = ermittele_bio_id(QStringView(eintrag).left(6), false);
        if (position < 0 || position >= spezies.size() || !spezies.at(position))
            continue;
        const qint64 wert = spezies.at(position)->m_wert;
        const QStringView genus = QStringView(eintrag).left(3);
        const auto gw = std::find_if(werte.begin(), werte.end(), [&](const auto& w) { return gleich(w.genus, genus); });
        if (gw == werte.end()) {
            werte.append({genus, wert, wert});
        } else {
            gw->min = std::min(gw->min, wert);
            gw->max = std::max(gw->max, wert);
        }
    }
    QList<qint64> mins, maxs;
    for (const auto& w : std::as_const(werte)) {
        mins.append(w.min);
        maxs.append(w.max);
    }
    std::sort(mins.begin(), mins.end());
    std::sort(maxs.begin(), maxs.end());
    const qsizetype n = std::min<qint64>(std::max<qint64>(body.w_anz_bio_signale, 0), werte.size());
    for (qsizetype i = 0; i < n; ++i) {
        body.w_bio_min_wert = Basiczusatzfunktionen::summe_begrenzt(body.w_bio_min_wert, mins.at(i));
        body.w_bio_max_wert = Basiczusatzfunktionen::summe_begrenzt(body.w_bio_max_wert, maxs.at(maxs.size() - 1 - i));
    }
}

qint64 ermittele_ueberflüssige_spezie(const QString& spezies, ed_body& body)
{
    auto& liste = body.e_bio_spzies;
    if (liste.isEmpty())
        return 0;
    const QString key = spezies.startsWith(u'$') ? QString::number(ermittele_bio_id(spezies, false)) : spezies;
    const QStringView genus = QStringView(key).left(3);
    bool gefunden = false;
    for (qsizetype i = liste.size() - 1; i >= 0; --i) {
        const QString& eintrag = liste.at(i);
        if (!gleich(QStringView(eintrag).left(3), genus))
            continue;
        if (!gleich(QStringView(eintrag).left(6), key) || gefunden) {
            liste.removeAt(i);
            continue;
        }
        gefunden = true;
        if (Basiczusatzfunktionen::myval(feld_ansicht(eintrag, u"=", 2)) < 0)
            liste[i] = key + QStringLiteral("=0");
    }
    if (!gefunden)
        liste.append(key + QStringLiteral("=0"));
    // The confirmed species stand before the predicted ones, as a prediction leaves them: a
    // prediction made again over a confirmed species (a replay of the same journals) then gives
    // the same list as the confirmation among the predicted ones did.
    std::stable_partition(liste.begin(), liste.end(),
                          [](const QString& eintrag) { return feld_ansicht(eintrag, u"=", 2) != u"-1"; });
    ermittele_min_max_bio_wert(body);
    return Basiczusatzfunktionen::ganzzahl_aus(Basiczusatzfunktionen::myval(QStringView(key).left(6)), 0);
}

}
