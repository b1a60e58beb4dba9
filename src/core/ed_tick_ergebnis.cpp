/*
 * Turns a signed combat-zone level into a tally's letter and won/lost sign, and tallies into
 * display text.
 */
#include "core/ed_tick_ergebnis.h"

#include <QStringList>

QString ed_cz::typ_buchstabe(qint64 level)
{
    switch (level < 0 ? -level : level) {
    case 0:
        return QStringLiteral("?");
    case 1:
        return QStringLiteral("L");
    case 2:
        return QStringLiteral("M");
    case 3:
        return QStringLiteral("H");
    default:
        return {};
    }
}

void ed_cz::setze_typ(qint64 level)
{
    // Level -3 gives "H" and -1, so two ground zones read "-2 HBCZ". Level 0 counts as won.
    w_typ = level;
    e_typ = typ_buchstabe(level);
    w_won_lost = level < 0 ? -1 : 1;
}

QString ed_cz::text() const
{
    QString t = QString::number(w_anz * w_won_lost) + QLatin1Char(' ') + e_typ
        + (flag_bcz ? QStringLiteral("BCZ") : QStringLiteral("RCZ"));
    // Only the value 1 adds the uncertain mark; higher values show plain " SpecOps".
    if (w_flag_spec_ops > 0) {
        t += QStringLiteral(" SpecOps");
        if (w_flag_spec_ops == 1)
            t += QStringLiteral("(?)");
    }
    return t;
}

QString ed_cz::texte(const QList<ed_cz_ptr>& tallies)
{
    // Null tallies are left out before joining, so they leave no stray separators.
    QStringList teile;
    for (const ed_cz_ptr& cz : tallies) {
        if (cz)
            teile << cz->text();
    }
    return teile.join(QStringLiteral(", "));
}
