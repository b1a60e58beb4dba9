#include "core/journal_zeilen.h"

#include "core/grund_funktionen_ereignis.h"

#include <limits>
#include <stdexcept>

journal_zeilen::journal_zeilen(const QStringList& texte)
{
    m_elemente.reserve(texte.size());
    for (const QString& t : texte)
        append(t);
}

journal_zeilen::journal_zeilen(std::initializer_list<QString> texte)
{
    m_elemente.reserve(qsizetype(texte.size()));
    for (const QString& t : texte)
        append(t);
}

QString journal_zeilen::at(qsizetype i) const
{
    const element& e = m_elemente.at(i);
    if (e.text >= 0)
        return m_texte.at(e.text);
    if (e.laenge == 0)
        return QString();
    return Grund_funktionen::in_lese_form(QLatin1StringView(m_bytes.constData() + e.ab, e.laenge));
}

QLatin1StringView journal_zeilen::roh(qsizetype i) const
{
    const element& e = m_elemente.at(i);
    if (e.text >= 0 || e.laenge == 0)
        return {};
    return QLatin1StringView(m_bytes.constData() + e.ab, e.laenge);
}

QStringList journal_zeilen::liste() const
{
    QStringList l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        l.append(at(i));
    return l;
}

void journal_zeilen::append(const QString& text)
{
    if (m_texte.size() >= std::numeric_limits<qint32>::max())
        throw std::length_error("Zu viele Journalzeilen");
    m_elemente.append({0, 0, qint32(m_texte.size())});
    m_texte.append(text);
}

void journal_zeilen::an_letztes_anhaengen(const QString& text)
{
    if (m_elemente.isEmpty()) {
        append(text);
        return;
    }
    letztes_ersetzen(back() + text);
}

void journal_zeilen::letztes_ersetzen(QString text)
{
    element& e = m_elemente.last();
    if (e.text >= 0) {
        m_texte[e.text] = std::move(text);
        return;
    }
    e = {0, 0, qint32(m_texte.size())};
    m_texte.append(std::move(text));
}

void journal_zeilen::roh_anhaengen(qsizetype ab, qsizetype laenge)
{
    // A journal line is far shorter; a longer one is kept as a text rather than cut.
    if (laenge > std::numeric_limits<qint32>::max()) {
        append(Grund_funktionen::in_lese_form(QLatin1StringView(m_bytes.constData() + ab, laenge)));
        return;
    }
    m_elemente.append({ab, qint32(laenge), -1});
}
