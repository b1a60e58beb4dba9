#include "support/ui/schrift_auf_zeit.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/massstab.h"

#include <QApplication>

namespace zvf = zentrale_variablen_festlegungen;

schrift_auf_zeit::schrift_auf_zeit(int desktop_punkte, qint64 einstellung)
    : m_vorher(QApplication::font()), m_einstellung_vorher(zvf::k_font_size), m_faktor_vorher(massstab::faktor())
{
    QFont grund = m_vorher;
    grund.setPointSize(desktop_punkte);
    QApplication::setFont(grund);
    zvf::k_font_size = einstellung;
    massstab::setze_faktor(massstab::faktor_fuer_einstellung(grund, einstellung));
}

schrift_auf_zeit::~schrift_auf_zeit()
{
    zvf::k_font_size = m_einstellung_vorher;
    massstab::setze_faktor(m_faktor_vorher);
    QApplication::setFont(m_vorher);
}
