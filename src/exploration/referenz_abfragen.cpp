#include "exploration/referenz_abfragen.h"

#include "core/basiczusatzfunktionen.h"
#include "core/zentrale_variablen_festlegungen.h"

namespace Suchen {

namespace zvf = zentrale_variablen_festlegungen;
using Basiczusatzfunktionen::gleich;
using Basiczusatzfunktionen::mynthfield;

qint64 ermittele_stern_id(const QString& stern_klasse)
{
    for (const QString& zeile : zvf::e_sternen_klassen) {
        if (gleich(mynthfield(zeile, u"\t", 1), stern_klasse))
            return Basiczusatzfunktionen::ganzzahl_aus(Basiczusatzfunktionen::myval(mynthfield(zeile, u"\t", 2).trimmed()), 0);
    }
    return 0;
}

QString ermittle_atmosphaeren_nr(const QString& atmosphaere)
{
    if (atmosphaere.isEmpty())
        return QStringLiteral("100");
    QString gesucht = atmosphaere;
    gesucht.replace(QLatin1Char('-'), QLatin1Char(' '));
    gesucht = gesucht.toLower();
    for (const QString& zeile : zvf::e_k_atmosphaeren_typen) {
        if (zeile.contains(gesucht, Qt::CaseInsensitive))
            return mynthfield(zeile, u"\t", 2);
    }
    return QStringLiteral("999");
}

QString ermittle_vulkanismus_nr(const QString& vulkanismus, bool ganze_zeile)
{
    if (vulkanismus.isEmpty())
        return QStringLiteral("100");
    for (const QString& zeile : zvf::e_k_vulkanismus_typen) {
        const QString name = mynthfield(zeile, u"\t", 1);
        if (!name.isEmpty() && vulkanismus.contains(name, Qt::CaseInsensitive)) {
            if (!ganze_zeile)
                return mynthfield(zeile, u"\t", 2);
            QString z = zeile;
            z.replace(z.indexOf(QLatin1Char('\t')), 1, QLatin1Char(':'));
            return z;
        }
    }
    return ganze_zeile ? QStringLiteral("unknown:999;") : QStringLiteral("999");
}

QString ermittele_bio_mats_von_planet(const QString&)
{
    return {};
}

void ermittele_mgl_bios_aus_scan1(ed_body_ptr& body, const QString&, const QString&, bool auto_scan)
{
    if (body)
        body->flag_autoscan = auto_scan;
}

}
