#include "ui/gemeinsam/massstab.h"

#include "core/protokoll.h"
#include "core/zentrale_variablen_festlegungen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPointer>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace massstab {
namespace {
double g_faktor = 1.0;
int g_kappe = 0;
// The font-size setting the run's windows are drawn at, fixed with the run's factor: a setting
// changed during the run takes effect at the restart. Until the run is fixed, the setting itself.
std::optional<qint64> g_lauf_punkte;
// The application's font the run's windows are laid out in, fixed with the run's factor; none
// until then and after the run is let go.
std::optional<QFont> g_lauf_schrift;
// The desktop's font last told in the log: the theme sets one change more than once.
std::optional<QFont> g_gemeldete_schrift;
// The run's font of the texts Qt draws in windows of their own (context menus, tool tips); none
// until the run's font is fixed.
std::optional<QFont> g_klein_schrift;
// Watches the application's fonts for the run (`schrift_wache`), once made.
QPointer<QObject> g_schrift_wache;

void lauf_schrift_halten(const QFont& neu);

// Gives each context menu and tool tip the run's font as it is polished, before it takes its
// size. Fonts set for their classes would not last: every QApplication::setFont drops them
// without a word, the desktop theme's setting of its font again as well as the program's own
// setting back of the run's font. And hands every change of the application's font to
// `lauf_schrift_halten`: the application is told of it by the event, sent on each
// QApplication::setFont that changes the font.
class schrift_wache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish && g_klein_schrift && o->isWidgetType()
            && (o->inherits("QMenu") || o->inherits("QTipLabel")))
            static_cast<QWidget*>(o)->setFont(*g_klein_schrift);
        else if (e->type() == QEvent::ApplicationFontChange && o == qApp)
            lauf_schrift_halten(QApplication::font());
        return false;
    }
};

// The point size the windows are drawn for.
constexpr double k_entwurf_punkte = 9.0;

// How much of `entwurf` fits into `verfuegbar`: the smaller of the two ratios.
double passt(QSize verfuegbar, QSize entwurf)
{
    return std::min(double(verfuegbar.width()) / entwurf.width(), double(verfuegbar.height()) / entwurf.height());
}

// A font the desktop's theme set while the program runs (qt6ct's changed setting; qt6ct also sets
// its font again at its first event pass): the windows are laid out for the run's font, whose
// captions a larger one would cut, so the run's font stays until the next start.
void lauf_schrift_halten(const QFont& neu)
{
    if (!g_lauf_schrift || neu == *g_lauf_schrift)
        return;
    // Where the start lowered the desktop's font to fit the screen, the theme setting its own font
    // again (at every start) or a larger one gives the run's font once lowered as well: nothing
    // changed for the windows, and the next start would lay them out the same.
    QFont gekappt = neu;
    if (g_kappe > 0 && gekappt.pointSizeF() > g_kappe)
        gekappt.setPointSize(g_kappe);
    if (gekappt != *g_lauf_schrift && g_gemeldete_schrift != neu)
        qCInfo(korvane_programm).noquote()
            << QStringLiteral("Schrift des Desktops während des Laufs geändert (%1, %2 pt): die Fenster behalten %3, %4 pt bis zum nächsten Start")
                   .arg(neu.family())
                   .arg(neu.pointSizeF())
                   .arg(g_lauf_schrift->family())
                   .arg(g_lauf_schrift->pointSizeF());
    g_gemeldete_schrift = neu;
    QApplication::setFont(*g_lauf_schrift);
}

// The room the main window's content has on a screen of free room `schirm`: its menu bar and
// title bar do not grow by the factor, each about a line of its font high, and take theirs first.
QSize raum_fuer_inhalt(QSize schirm, const QFont& schrift)
{
    return schirm - QSize(0, 2 * (QFontMetrics(schrift).height() + 8));
}

// The row of the compass, the capture and the jump window at the top of the screen, above the
// main window's title bar: its tallest window grows by the factor from the design's 48 pixels;
// the row's own title bar and lower frame edge take 28 pixels besides, whatever the font.
constexpr int k_reihe_hoehe = 48;
constexpr int k_reihe_rand = 28;

// Whether the screen of free room `schirm` holds the row above the main window (`entwurf`, its
// content, with its title and menu bars) at the design font of `schrift`'s family. Where it does
// not, the row lies within the main window below its menu bar whatever the font, and only the
// main window's own room counts.
bool reihe_hat_platz(QSize schirm, const QFont& schrift, QSize entwurf)
{
    QFont entwurfs_schrift = schrift;
    if (schrift.pointSizeF() > 0)
        entwurfs_schrift.setPointSizeF(k_entwurf_punkte);
    return entwurf.height() + k_reihe_hoehe + k_reihe_rand <= raum_fuer_inhalt(schirm, entwurfs_schrift).height();
}

// Whether the main window fits a screen of free room `schirm` at the factor `f` and the font
// `schrift`: its title and menu bars first and, where the screen has room for it, the top row
// above them, in whole pixels as the windows take them. Without the row the main window would
// stand below it only at the design font, and the row lie over its labels at every larger one.
bool passt_bei(double f, QSize schirm, const QFont& schrift, QSize entwurf)
{
    const QSize raum = raum_fuer_inhalt(schirm, schrift);
    if (f > passt(raum, entwurf) + 1e-9)
        return false;
    if (!reihe_hat_platz(schirm, schrift, entwurf))
        return true;
    return qRound(entwurf.height() * f) + qRound(k_reihe_hoehe * f) + k_reihe_rand <= raum.height();
}

// The largest factor that lets the main window fit so, near enough for a font without a point
// size to lower.
double groesster_passender_faktor(QSize schirm, const QFont& schrift, QSize entwurf)
{
    const QSize raum = raum_fuer_inhalt(schirm, schrift);
    const double ohne_reihe = passt(raum, entwurf);
    if (!reihe_hat_platz(schirm, schrift, entwurf))
        return ohne_reihe;
    return std::min(ohne_reihe, passt(raum - QSize(0, k_reihe_rand), entwurf + QSize(0, k_reihe_hoehe)));
}
}

double faktor() { return g_faktor; }

void setze_faktor(double f) { g_faktor = std::max(1.0, f); }

int px(int entwurf) { return g_faktor == 1.0 ? entwurf : qRound(entwurf * g_faktor); }

QPoint px(QPoint entwurf) { return {px(entwurf.x()), px(entwurf.y())}; }

QSize px(QSize entwurf) { return {px(entwurf.width()), px(entwurf.height())}; }

QRect px(const QRect& entwurf)
{
    // Edges are scaled, not the size, so that controls that meet at the design font still meet.
    if (g_faktor == 1.0)
        return entwurf;
    const int l = px(entwurf.left()), o = px(entwurf.top());
    return QRect(l, o, px(entwurf.left() + entwurf.width()) - l, px(entwurf.top() + entwurf.height()) - o);
}

int punkte(int entwurf) { return g_faktor == 1.0 ? entwurf : qRound(entwurf * g_faktor); }

QFont fenster_schrift(const QFont& grund, qint64 punkte)
{
    QFont f = grund;
    if (punkte > 0)
        f.setPointSize(int(punkte));
    return f;
}

double faktor_fuer(const QFont& schrift, QSize verfuegbar, QSize entwurf)
{
    QFont basis = schrift;
    basis.setPointSizeF(k_entwurf_punkte);
    const QFontMetricsF gross(schrift);
    const QFontMetricsF klein(basis);
    double f = 1.0;
    if (klein.height() > 0)
        f = std::max(f, gross.height() / klein.height());
    if (klein.averageCharWidth() > 0)
        f = std::max(f, gross.averageCharWidth() / klein.averageCharWidth());
    if (verfuegbar.isValid() && !entwurf.isEmpty())
        f = std::min(f, passt(verfuegbar, entwurf));
    // Nearly 1 is 1: a rounding of the metrics must not move every control by a pixel.
    if (f < 1.0 + 1e-9)
        return 1.0;
    return f;
}

double faktor_fuer_einstellung(const QFont& desktop, qint64 punkte, QSize verfuegbar, QSize entwurf)
{
    return std::max(faktor_fuer(desktop, verfuegbar, entwurf),
                    faktor_fuer(fenster_schrift(desktop, punkte), verfuegbar, entwurf));
}

int schrift_kappe() { return g_kappe; }

void setze_schrift_kappe(int punkte) { g_kappe = std::max(0, punkte); }

void lauf_einstellung_loesen()
{
    g_lauf_punkte.reset();
    g_lauf_schrift.reset();
    g_gemeldete_schrift.reset();
    g_klein_schrift.reset();
}

qint64 einstellungs_punkte()
{
    const qint64 punkte = g_lauf_punkte.value_or(zentrale_variablen_festlegungen::k_font_size);
    return punkte > 0 && g_kappe > 0 ? std::min<qint64>(punkte, g_kappe) : punkte;
}

lauf_schrift schrift_fuer_schirm(const QFont& desktop, qint64 punkte, QSize schirm, QSize entwurf)
{
    // The font the factor comes from: the setting's where it asks for more than the desktop's.
    const QFont einstellung = fenster_schrift(desktop, punkte);
    const bool nach_einstellung = faktor_fuer(einstellung) > faktor_fuer(desktop);
    const QFont gross = nach_einstellung ? einstellung : desktop;
    lauf_schrift aus;
    aus.einstellung = punkte;
    aus.faktor = faktor_fuer(gross);
    aus.gemessen_punkte = aus.gewuenscht_punkte = gross.pointSizeF();
    if (!schirm.isValid() || entwurf.isEmpty() || aus.faktor <= 1.0)
        return aus;
    if (passt_bei(aus.faktor, schirm, gross, entwurf))
        return aus;
    // A font set in pixels has no point size to lower: the factor is capped as the screen asks.
    if (gross.pointSizeF() <= 0) {
        aus.faktor = std::max(1.0, std::min(aus.faktor, groesster_passender_faktor(schirm, gross, entwurf)));
        return aus;
    }
    // The largest whole point size below the wanted one whose factor lets the main window fit;
    // the design's size always does, at the factor 1.
    int kappe = int(std::ceil(gross.pointSizeF())) - 1;
    QFont kleiner = gross;
    for (; kappe > int(k_entwurf_punkte); --kappe) {
        kleiner.setPointSize(kappe);
        const double f = faktor_fuer(kleiner);
        if (passt_bei(f, schirm, kleiner, entwurf))
            break;
    }
    kappe = std::max(kappe, int(k_entwurf_punkte));
    kleiner.setPointSize(kappe);
    aus.faktor = faktor_fuer(kleiner);
    aus.gemessen_punkte = kappe;
    aus.kappe = kappe;
    return aus;
}

void wende_an(const lauf_schrift& s)
{
    setze_faktor(s.faktor);
    setze_schrift_kappe(s.kappe);
    g_lauf_punkte = s.einstellung;
    QFont grund = QApplication::font();
    if (s.kappe > 0 && grund.pointSizeF() > s.kappe) {
        grund.setPointSize(s.kappe);
        QApplication::setFont(grund);
    }
    // A desktop theme may set its font again once the event loop runs (qt6ct does at its first
    // pass, and again whenever its settings change): the windows are laid out for this font, so
    // it is set back as soon as another is set.
    g_lauf_schrift = QApplication::font();
    // The texts Qt draws in windows of their own (the lists' context menus, the tool tips) grow
    // with the run's factor as the windows' texts do, also where the setting is larger than the
    // desktop's font.
    QFont gross = QApplication::font();
    gross.setPointSize(std::max(gross.pointSize(), punkte(int(k_entwurf_punkte))));
    g_klein_schrift = gross;
    if (qApp && !g_schrift_wache) {
        g_schrift_wache = new schrift_wache(qApp);
        qApp->installEventFilter(g_schrift_wache);
    }
}

} // namespace massstab
