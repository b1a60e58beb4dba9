#include "core/verzoegertes_zeit_objekt.h"

#include "core/basiczusatzfunktionen.h"

#include "core/grund_funktionen_zeit.h"

#include <cstring>

void verzoegertes_zeit_objekt::objekt_setzen(o_datum_ptr objekt)
{
    m_objekt = std::move(objekt);
    m_zeitstempel.clear();
    m_hat_zeitstempel = false;
    m_zu_bauen = false;
}

void verzoegertes_zeit_objekt::zeitstempel_setzen(const QString& zeitstempel)
{
    // Set for every line read, with a new text for nearly every second line: the texts are
    // compared as the twenty characters they are, without Qt's general comparison.
    if (m_hat_zeitstempel
        && (Basiczusatzfunktionen::selber_text(zeitstempel, m_zeitstempel)
            || (zeitstempel.size() == m_zeitstempel.size()
                && std::memcmp(zeitstempel.constData(), m_zeitstempel.constData(),
                               size_t(zeitstempel.size()) * sizeof(QChar)) == 0)))
        return;
    m_zeitstempel = zeitstempel;
    m_hat_zeitstempel = true;
    m_zu_bauen = true;
    m_objekt.reset();
}

const o_datum_ptr& verzoegertes_zeit_objekt::objekt() const
{
    if (m_zu_bauen) {
        m_objekt = Grund_funktionen::erstelle_zeit_objekt(m_zeitstempel);
        m_zu_bauen = false;
    }
    return m_objekt;
}
