#include "ui/gemeinsam/eigene_farben.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::PaletteChange && o->isWidgetType())
            merke(static_cast<QWidget*>(o));
        else if (e->type() == QEvent::ApplicationPaletteChange && o == qApp && !m_geplant) {
            // The theme sets its palette on the widgets after the application's, in the same
            // step: the own colours go back once it has finished.
            m_geplant = true;
            QTimer::singleShot(0, this, [this] { zurueck(); });
        }
        return false;
    }

private:
    bool m_geplant = false;

    static void merke(QWidget* w)
    {
        if (!w->testAttribute(Qt::WA_SetPalette)) {
            if (w->property(k_eigene).isValid())
                w->setProperty(k_eigene, QVariant());
            return;
        }
        const QPalette p = w->palette();
        // The theme's whole palette is not the widget's own: what it had stays noted.
        if (!ganze_palette(p))
            w->setProperty(k_eigene, QVariant::fromValue(p));
    }

    void zurueck()
    {
        m_geplant = false;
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

void halten(QApplication& app)
{
    if (!app.findChild<halter*>(QStringLiteral("eigene_farben"), Qt::FindDirectChildrenOnly))
        new halter(app);
}

}
