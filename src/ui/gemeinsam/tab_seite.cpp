/*
 * Builds one tab page from element tables. The constructor puts the page in its place in the
 * parent's builder and makes a builder of its own; `baue` then creates the elements and gathers
 * the errors of both steps. Lookups by name go through the page first, then down through its
 * sub-pages.
 */
#include "ui/gemeinsam/tab_seite.h"

#include "core/protokoll.h"

#include <QStackedWidget>

tab_seite::tab_seite(fenster_bauer& eltern, seiten_platz platz)
{
    const int nummer = platz.nummer;
    const QString feld_name = QString::fromUtf8(platz.feld);
    if (!eltern.setze_seite(feld_name, nummer, this)) {
        m_bau_fehler = QStringLiteral("Die Seite %1 von \u201E%2\u201C fehlt.").arg(nummer).arg(feld_name);
        merke_bau_fehler(feld_name, m_bau_fehler);
        melde_bau_fehler(feld_name, m_bau_fehler);
    }
    // Made even when the place was missing, since the other methods use the builder without
    // checking it.
    m_bauer = std::make_unique<fenster_bauer>(this, eltern.entwurf(feld_name), this, eltern.anker());
}

tab_seite::~tab_seite() = default;

void tab_seite::baue(std::span<const element_zeile> zeilen, std::span<const element_erwartung> erwartet)
{
    m_bauer->erwarte(erwartet);
    QStringList fehler;
    // The constructor's error is carried along, because the joined text replaces `m_bau_fehler`
    // below.
    if (!m_bau_fehler.isEmpty())
        fehler.append(m_bau_fehler);
    // A braced list is evaluated from left to right, so the elements are built before completeness
    // is checked.
    for (const QString& f : {m_bauer->baue(zeilen), m_bauer->pruefe_vollstaendig()})
        if (!f.isEmpty())
            fehler.append(f);
    m_bauer->schliesse_ab();
    m_bau_fehler = fehler.join(u'\n');
    if (!m_bau_fehler.isEmpty())
        melde_bau_fehler(QString::fromLatin1(metaObject()->className()), m_bau_fehler);
}

QObject* tab_seite::element(const QString& name) const
{
    if (QObject* o = m_bauer->element(name))
        return o;
    for (tab_seite* seite : unterseiten())
        if (QObject* o = seite->element(name))
            return o;
    return nullptr;
}

const QStringList& tab_seite::offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

const QStringList& tab_seite::wartende_ereignisse() const { return m_bauer->wartende_ereignisse(); }

QList<tab_seite*> tab_seite::unterseiten() const
{
    QList<tab_seite*> seiten;
    for (QWidget* w : m_bauer->seiten())
        if (auto* s = qobject_cast<tab_seite*>(w))
            seiten.append(s);
    return seiten;
}

void melde_bau_fehler(const QString& wo, const QString& fehler)
{
#ifndef QT_NO_DEBUG
    // `qFatal` ends the program; with QT_NO_DEBUG the error is reported instead.
    qFatal("%s: Tabelle passt nicht zur Elementliste:\n%s", qPrintable(wo), qPrintable(fehler));
#else
    Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("%1 unvollständig").arg(wo), fehler);
#endif
}
