#include "ui/app/qt_ui_schnittstelle.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>

qt_ui_schnittstelle::qt_ui_schnittstelle()
{
    // The error line clears itself 30 seconds after its last text.
    m_loesche_fehleranzeige = new QTimer();
    m_loesche_fehleranzeige->setSingleShot(true);
    m_loesche_fehleranzeige->setInterval(30000);
    QObject::connect(m_loesche_fehleranzeige, &QTimer::timeout, [this] {
        if (m_fehlerzeile)
            m_fehlerzeile->clear();
    });
}

qt_ui_schnittstelle::~qt_ui_schnittstelle() { delete m_loesche_fehleranzeige; }

void qt_ui_schnittstelle::setze_fehlerzeile(QLabel* label) { m_fehlerzeile = label; }

void qt_ui_schnittstelle::fehler_anzeige(const QString& text)
{
    if (!m_fehlerzeile)
        return;
    m_fehlerzeile->setText(text);
    m_loesche_fehleranzeige->start();
}

void qt_ui_schnittstelle::meldung(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Korvane"), text);
}

bool qt_ui_schnittstelle::frage_ja_nein(const QString& text, bool vorgabe)
{
    const auto r = QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Korvane"), text,
                                         QMessageBox::Yes | QMessageBox::No,
                                         vorgabe ? QMessageBox::Yes : QMessageBox::No);
    return r == QMessageBox::Yes;
}

void qt_ui_schnittstelle::in_zwischenablage(const QString& text)
{
    if (auto* cb = QGuiApplication::clipboard())
        cb->setText(text);
}

void qt_ui_schnittstelle::piep() { QApplication::beep(); }

QList<ui_schnittstelle::bildschirm> qt_ui_schnittstelle::bildschirme()
{
    QList<bildschirm> liste;
    const auto screens = QGuiApplication::screens();
    QScreen* haupt = QGuiApplication::primaryScreen();
    if (haupt) {
        const QRect g = haupt->geometry();
        liste.append({g.left(), g.top(), g.width(), g.height()});
    }
    for (QScreen* s : screens) {
        if (s == haupt)
            continue;
        const QRect g = s->geometry();
        liste.append({g.left(), g.top(), g.width(), g.height()});
    }
    if (liste.isEmpty())
        liste.append(bildschirm{});
    return liste;
}

double qt_ui_schnittstelle::text_breite(const QString& text, const QString& schrift, double groesse)
{
    QImage flaeche(1, 1, QImage::Format_ARGB32);
    QPainter p(&flaeche);
    QFont f = p.font();
    if (!schrift.isEmpty())
        f.setFamily(schrift);
    // "system" keeps the platform's own default size.
    if (schrift.compare(QLatin1String("system"), Qt::CaseInsensitive) != 0 && groesse > 0)
        f.setPointSizeF(groesse);
    return QFontMetricsF(f, &flaeche).horizontalAdvance(text);
}
