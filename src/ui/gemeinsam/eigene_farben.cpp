#include "ui/gemeinsam/eigene_farben.h"

#include "core/protokoll.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace eigene_farben {

namespace {

// The widget's own colours as the program last set them, with the roles it set.
constexpr char k_eigene[] = "korvane_eigene_farben";

// Whether `p` sets the colours of a whole scheme, most roles in every group: the palette a theme
// puts on each widget. The program sets a few roles only.
bool ganze_palette(const QPalette& p)
{
    int gesetzt = 0;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            gesetzt += p.isBrushSet(gruppe, QPalette::ColorRole(r)) ? 1 : 0;
    return 2 * gesetzt > 3 * QPalette::NColorRoles;
}

// Notes each widget's own colours as they are set, and gives them back after the theme changed
// the application's palette.
class halter : public QObject {
public:
    explicit halter(QApplication& app) : QObject(&app)
    {
        setObjectName(QStringLiteral("eigene_farben"));
        app.installEventFilter(this);
    }

    // The run's scheme, once the start has fixed it.
    std::optional<QPalette> schema;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::PaletteChange && o->isWidgetType())
            merke(static_cast<QWidget*>(o));
        else if (e->type() == QEvent::ApplicationPaletteChange && o == qApp)
            plane();
        return false;
    }

private:
    bool m_geplant = false;

    // The theme sets its palette on the application and on the widgets in one step, or the
    // widgets' a little later: the own colours go back once it has finished.
    void plane()
    {
        if (m_geplant)
            return;
        m_geplant = true;
        QTimer::singleShot(0, this, [this] { zurueck(); });
    }

    void merke(QWidget* w)
    {
        if (!w->testAttribute(Qt::WA_SetPalette)) {
            if (w->property(k_eigene).isValid())
                w->setProperty(k_eigene, QVariant());
            return;
        }
        const QPalette p = w->palette();
        // The theme's whole palette is not the widget's own: what it had stays noted, and goes
        // back once the theme has finished.
        if (ganze_palette(p))
            plane();
        else
            w->setProperty(k_eigene, QVariant::fromValue(p));
    }

    void zurueck()
    {
        m_geplant = false;
        if (schema && QApplication::palette() != *schema) {
            qCInfo(korvane_programm).noquote()
                << QStringLiteral("Farben des Desktops während des Laufs geändert: die Fenster behalten das Farbschema des Starts bis zum nächsten Start");
            QApplication::setPalette(*schema);
        }
        for (QWidget* w : QApplication::allWidgets()) {
            const QVariant eigen = w->property(k_eigene);
            if (eigen.isValid()) {
                const QPalette p = eigen.value<QPalette>();
                if (w->palette().resolveMask() != p.resolveMask() || w->palette() != p.resolve(w->palette()))
                    w->setPalette(p);
            } else if (w->testAttribute(Qt::WA_SetPalette) && ganze_palette(w->palette())) {
                // The theme's palette on a widget without colours of its own: it takes its
                // window's again (a label on a black side window).
                w->setPalette(QPalette());
            }
        }
    }
};

}

namespace {
halter& halter_von(QApplication& app)
{
    auto* h = app.findChild<halter*>(QStringLiteral("eigene_farben"), Qt::FindDirectChildrenOnly);
    return h ? *h : *new halter(app);
}
}

void halten(QApplication& app) { halter_von(app); }

void schema_festhalten(QApplication& app)
{
    // Every colour set, so that setting it again does not take the theme's in their place.
    const QPalette jetzt = QApplication::palette();
    QPalette ganz = jetzt;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            ganz.setBrush(QPalette::ColorGroup(g), QPalette::ColorRole(r), jetzt.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r)));
    halter_von(app).schema = ganz;
}

void schema_loesen(QApplication& app) { halter_von(app).schema.reset(); }

}
