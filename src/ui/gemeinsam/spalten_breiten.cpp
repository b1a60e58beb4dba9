#include "ui/gemeinsam/spalten_breiten.h"

#include <algorithm>

QList<int> spalten_breiten(QStringView angabe, int spalten, int gesamt, const QList<int>& mindestens)
{
    QList<int> breiten(std::max(spalten, 0), 0);
    QList<int> gewichte(breiten.size(), 0);
    // How far each pixel column grew beyond its own width to fit its heading.
    QList<int> zuwachs(breiten.size(), 0);
    // Shared columns marked "!" that keep room for their own headings.
    QList<bool> haelt_platz(breiten.size(), false);
    const auto teile = angabe.split(u',');
    int fest = 0;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        QStringView teil = i < teile.size() ? teile.at(i).trimmed() : QStringView();
        if (teil.endsWith(u'!')) {
            haelt_platz[i] = true;
            teil.chop(1);
        }
        bool ok = false;
        if (teil.endsWith(u'%')) {
            const double anteil = teil.chopped(1).trimmed().toDouble(&ok);
            if (ok && anteil >= 0) {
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
                // A column of 0 pixels is hidden on purpose and stays so.
                breiten[i] = pixel > 0 ? std::max(pixel, mindestens.value(i)) : 0;
                zuwachs[i] = pixel > 0 ? breiten[i] - pixel : 0;
                fest += breiten[i];
                continue;
            }
        }
        gewichte[i] = 1;
    }
    // Marked shared columns keep room for their own headings: the fixed ones give back what they
    // grew by, in proportion, until the marked ones have it (with a large font the fixed headings
    // would otherwise take all the room).
    int zuwachs_summe = 0;
    int geteilt_braucht = 0;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        zuwachs_summe += zuwachs[i];
        if (gewichte[i] > 0 && haelt_platz[i])
            geteilt_braucht += mindestens.value(i);
    }
    // Without a marked column nothing is given back, however narrow the list: each fixed
    // heading then keeps its whole room.
    if (zuwachs_summe > 0 && geteilt_braucht > 0 && gesamt - fest < geteilt_braucht) {
        const int erlaubt = std::clamp(gesamt - (fest - zuwachs_summe) - geteilt_braucht, 0, zuwachs_summe);
        for (qsizetype i = 0; i < breiten.size(); ++i) {
            const int zurueck = zuwachs[i] - int(qint64(zuwachs[i]) * erlaubt / zuwachs_summe);
            breiten[i] -= zurueck;
            fest -= zurueck;
        }
    }
    // The rest goes to the weighted columns; the last of them takes what rounding leaves.
    const int rest = std::max(gesamt - fest, 0);
    int summe_gewichte = 0;
    for (const int g : std::as_const(gewichte))
        summe_gewichte += g;
    if (summe_gewichte == 0)
        return breiten;
    int vergeben = 0;
    qsizetype letzte = -1;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        if (gewichte[i] == 0)
            continue;
        breiten[i] = int(qint64(rest) * gewichte[i] / summe_gewichte);
        vergeben += breiten[i];
        letzte = i;
    }
    breiten[letzte] += rest - vergeben;
    return breiten;
}
