#include "ui/gemeinsam/spalten_breiten.h"

#include "ui/gemeinsam/massstab.h"

#include <QStringList>

#include <algorithm>

namespace {

enum class art { pixel, anteil, geteilt };

// `summe` shared by `gewichte` (columns of weight 0 get nothing), none under its `boden`: a column
// whose share would be smaller keeps its floor and the others share the rest. The last column
// with more than its floor takes what rounding leaves. `summe` is at least the floors' sum.
QList<int> teile_auf(const QList<int>& gewichte, const QList<int>& boden, int summe)
{
    QList<int> breiten(gewichte.size(), 0);
    QList<bool> am_boden(gewichte.size(), false);
    for (;;) {
        qint64 rest = summe;
        qint64 gewicht = 0;
        for (qsizetype i = 0; i < gewichte.size(); ++i) {
            if (gewichte[i] <= 0)
                continue;
            if (am_boden[i])
                rest -= boden[i];
            else
                gewicht += gewichte[i];
        }
        if (gewicht == 0)
            break;
        bool neu_am_boden = false;
        for (qsizetype i = 0; i < gewichte.size(); ++i)
            if (gewichte[i] > 0 && !am_boden[i] && rest * gewichte[i] < qint64(boden[i]) * gewicht) {
                am_boden[i] = true;
                neu_am_boden = true;
            }
        if (neu_am_boden)
            continue;
        qint64 vergeben = 0;
        qsizetype letzte = -1;
        for (qsizetype i = 0; i < gewichte.size(); ++i) {
            if (gewichte[i] <= 0)
                continue;
            breiten[i] = am_boden[i] ? boden[i] : int(std::max<qint64>(rest, 0) * gewichte[i] / gewicht);
            vergeben += breiten[i];
            if (!am_boden[i])
                letzte = i;
        }
        if (letzte >= 0)
            breiten[letzte] += int(summe - vergeben);
        return breiten;
    }
    // Every shared column at its floor.
    for (qsizetype i = 0; i < gewichte.size(); ++i)
        if (gewichte[i] > 0)
            breiten[i] = boden[i];
    return breiten;
}

}

QList<int> spalten_breiten(QStringView angabe, int spalten, int gesamt, const QList<int>& mindestens,
                           const QList<int>& zeilen_bedarf, bool rollt, const QList<int>& vorrang)
{
    QList<int> breiten(std::max(spalten, 0), 0);
    QList<int> gewichte(breiten.size(), 0);
    QList<art> arten(breiten.size(), art::geteilt);
    const auto teile = angabe.split(u',');
    int fest = 0;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        const QStringView teil = i < teile.size() ? teile.at(i).trimmed() : QStringView();
        bool ok = false;
        if (teil.endsWith(u'%')) {
            const double anteil = teil.chopped(1).trimmed().toDouble(&ok);
            if (ok && anteil >= 0) {
                arten[i] = art::anteil;
                breiten[i] = int(gesamt * anteil / 100.0);
                fest += breiten[i];
                continue;
            }
        } else if (teil.endsWith(u'*')) {
            const QStringView zahl = teil.chopped(1).trimmed();
            const int gewicht = zahl.isEmpty() ? 1 : zahl.toInt(&ok);
            gewichte[i] = (zahl.isEmpty() || (ok && gewicht >= 0)) ? gewicht : 1;
            continue;
        } else if (!teil.isEmpty()) {
            const int pixel = teil.toInt(&ok);
            if (ok && pixel >= 0) {
                arten[i] = art::pixel;
                breiten[i] = pixel;
                fest += pixel;
                continue;
            }
        }
        gewichte[i] = 1;
    }
    // Shares that add up to more than the whole list end at its edge: the last of them give what
    // would lie beyond, so that the list's edge cuts no right-aligned text, whatever its width.
    int anteile = 0;
    for (qsizetype i = 0; i < breiten.size(); ++i)
        if (arten[i] == art::anteil)
            anteile += breiten[i];
    for (qsizetype i = breiten.size() - 1; i >= 0 && anteile > gesamt; --i)
        if (arten[i] == art::anteil) {
            const int weg = std::min(anteile - std::max(gesamt, 0), breiten[i]);
            breiten[i] -= weg;
            fest -= weg;
            anteile -= weg;
        }
    // The base: the shared columns share what the others leave; without shared columns that
    // room stays free.
    bool hat_geteilte = false;
    for (const int g : std::as_const(gewichte))
        hat_geteilte = hat_geteilte || g > 0;
    int frei = std::max(gesamt - fest, 0);
    if (hat_geteilte) {
        const QList<int> anteile = teile_auf(gewichte, QList<int>(breiten.size(), 0), frei);
        for (qsizetype i = 0; i < breiten.size(); ++i)
            if (arten[i] == art::geteilt)
                breiten[i] = anteile[i];
        frei = 0;
    }
    // Each shared column's base share, which bounds what it gives.
    const QList<int> basis = breiten;

    // One round of growth: the pixel columns towards `bedarf`, out of the free room and what the
    // shared columns have above `boden`. Where the room is short, `kleinste_zuerst` gives whole
    // wishes, the smallest first (a text is worth most when it shows whole), else each column
    // gets room in proportion to its wish.
    const auto wachsen = [&](const QList<int>& bedarf, const auto& boden_von, bool kleinste_zuerst) {
        QList<int> wunsch(breiten.size(), 0);
        qint64 gewuenscht = 0;
        for (qsizetype i = 0; i < breiten.size(); ++i)
            if (arten[i] == art::pixel && breiten[i] > 0) {
                wunsch[i] = std::max(bedarf.value(i) - breiten[i], 0);
                gewuenscht += wunsch[i];
            }
        if (gewuenscht == 0)
            return;
        QList<int> boden(breiten.size(), 0);
        int geteilt = 0;
        int ueber_boden = 0;
        for (qsizetype i = 0; i < breiten.size(); ++i)
            if (arten[i] == art::geteilt) {
                boden[i] = std::min(breiten[i], boden_von(i));
                geteilt += breiten[i];
                ueber_boden += breiten[i] - boden[i];
            }
        const qint64 verfuegbar = qint64(frei) + ueber_boden;
        const qint64 gewaehrt = rollt ? gewuenscht : std::min(gewuenscht, verfuegbar);
        qint64 genommen = 0;
        if (kleinste_zuerst && gewaehrt < gewuenscht) {
            QList<qsizetype> reihe;
            for (qsizetype i = 0; i < breiten.size(); ++i)
                if (wunsch[i] > 0)
                    reihe.append(i);
            std::stable_sort(reihe.begin(), reihe.end(), [&](qsizetype a, qsizetype b) { return wunsch[a] < wunsch[b]; });
            for (const qsizetype i : std::as_const(reihe)) {
                const int dazu = int(std::min<qint64>(wunsch[i], gewaehrt - genommen));
                breiten[i] += dazu;
                genommen += dazu;
            }
        } else {
            for (qsizetype i = 0; i < breiten.size(); ++i) {
                const int dazu = int(wunsch[i] * gewaehrt / gewuenscht);
                breiten[i] += dazu;
                genommen += dazu;
            }
        }
        // Beyond the edge of a list that scrolls, the room is not taken from anyone.
        genommen = std::min(genommen, verfuegbar);
        const int aus_frei = int(std::min<qint64>(genommen, frei));
        frei -= aus_frei;
        const int von_geteilten = int(genommen - aus_frei);
        if (von_geteilten == 0)
            return;
        const QList<int> anteile = teile_auf(gewichte, boden, geteilt - von_geteilten);
        for (qsizetype i = 0; i < breiten.size(); ++i)
            if (arten[i] == art::geteilt)
                breiten[i] = anteile[i];
    };
    // An amount's digits come first: for them a shared column gives up to half its share, so
    // that its own texts still show a beginning. The other needs find room only above two thirds
    // of the share, as without amounts.
    wachsen(vorrang, [&](qsizetype i) { return std::max(k_kleinste_spalte, basis[i] / 2); }, true);
    // A shared column gives at most a third of its share, to rows that need room first, then to
    // fixed headings: at a large font its own texts keep most of their room, while the small
    // growth a date, an amount or a heading needs at the system size still fits.
    wachsen(zeilen_bedarf, [&](qsizetype i) { return std::max(k_kleinste_spalte, basis[i] - basis[i] / 3); }, true);
    wachsen(mindestens, [&](qsizetype i) { return std::max(mindestens.value(i), basis[i] - basis[i] / 3); }, false);
    return breiten;
}

QList<int> anteils_breiten(QStringView anteile, int spalten, int gesamt, const QList<int>& bedarf, const QList<int>& gebend)
{
    QList<int> breiten(std::max(spalten, 0), 0);
    if (breiten.isEmpty())
        return breiten;
    gesamt = std::max(gesamt, 0);
    const auto teile = anteile.split(u',');
    qsizetype rest = -1;
    int vergeben = 0;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        const QStringView teil = i < teile.size() ? teile.at(i).trimmed() : QStringView();
        bool ok = false;
        const double anteil = teil.endsWith(u'%') ? teil.chopped(1).trimmed().toDouble(&ok) : 0.0;
        if (ok && anteil > 0) {
            breiten[i] = std::min(int(gesamt * anteil / 100.0), gesamt - vergeben);
            vergeben += breiten[i];
        } else if (rest < 0) {
            rest = i;
        }
    }
    breiten[rest >= 0 ? rest : breiten.size() - 1] += gesamt - vergeben;

    for (qsizetype i = 0; i < breiten.size(); ++i) {
        if (gebend.contains(int(i)))
            continue;
        for (const int g : gebend) {
            const int fehlt = bedarf.value(i) - breiten[i];
            if (fehlt <= 0)
                break;
            if (g < 0 || g >= breiten.size() || g == i)
                continue;
            const int nimm = std::min(fehlt, breiten[g] - bedarf.value(g));
            if (nimm > 0) {
                breiten[g] -= nimm;
                breiten[i] += nimm;
            }
        }
    }
    return breiten;
}

QString als_breiten_angabe(const QList<int>& breiten)
{
    QStringList teile;
    for (const int b : breiten)
        teile.append(QString::number(b));
    return teile.join(u',');
}

QString skalierte_breiten_angabe(QStringView angabe)
{
    if (massstab::faktor() == 1.0)
        return angabe.toString();
    QStringList teile;
    for (const QStringView teil : angabe.split(u',')) {
        bool ok = false;
        const int pixel = teil.trimmed().toInt(&ok);
        teile.append(ok && pixel >= 0 ? QString::number(massstab::px(pixel)) : teil.toString());
    }
    return teile.join(u',');
}
