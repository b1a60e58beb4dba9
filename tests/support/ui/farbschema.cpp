/*
 * Builds a palette from the style's standard one, sets it on the application and then passes the
 * matching window and text colours to the program's own scheme. Palette and scheme are set
 * together in both branches, so that widgets drawn by the style and colours chosen by the program
 * agree.
 */
#include "support/ui/farbschema.h"

#include "core/zentrale_variablen_festlegungen.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace korvane_test {

void farbschema_setzen(bool dunkel)
{
    namespace zvf = zentrale_variablen_festlegungen;
    // Starts from the style's palette and not from the application's current one, so that a dark
    // scheme set earlier leaves nothing behind in a light one.
    QPalette p = QApplication::style()->standardPalette();
    if (!dunkel) {
        QApplication::setPalette(p);
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(20, 20, 20));
        return;
    }
    const QColor fenster(40, 40, 40);
    const QColor text(230, 230, 230);
    const QColor aus(127, 127, 127);
    // Both groups get the same colours, so a window looks alike whether or not it has the focus,
    // which a test cannot count on.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::Window, fenster);
        p.setColor(gruppe, QPalette::WindowText, text);
        p.setColor(gruppe, QPalette::Base, QColor(30, 30, 30));
        p.setColor(gruppe, QPalette::AlternateBase, QColor(45, 45, 45));
        p.setColor(gruppe, QPalette::Text, text);
        p.setColor(gruppe, QPalette::Button, QColor(55, 55, 55));
        p.setColor(gruppe, QPalette::ButtonText, text);
        p.setColor(gruppe, QPalette::ToolTipBase, fenster);
        p.setColor(gruppe, QPalette::ToolTipText, text);
        p.setColor(gruppe, QPalette::PlaceholderText, aus);
    }
    // Disabled is a colour group of its own which the loop above does not touch; without these
    // lines it would keep the standard palette's colours.
    p.setColor(QPalette::Disabled, QPalette::Window, fenster);
    p.setColor(QPalette::Disabled, QPalette::Base, fenster);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(55, 55, 55));
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, aus);
    // The shades from which styles draw bevels and frames, the same in all three groups.
    p.setColor(QPalette::All, QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::All, QPalette::Midlight, QColor(65, 65, 65));
    p.setColor(QPalette::All, QPalette::Mid, QColor(70, 70, 70));
    p.setColor(QPalette::All, QPalette::Dark, QColor(20, 20, 20));
    p.setColor(QPalette::All, QPalette::Shadow, QColor(0, 0, 0));
    QApplication::setPalette(p);
    zvf::lege_farbschema_fest(true, farbe_rgb(fenster.red(), fenster.green(), fenster.blue()),
                              farbe_rgb(text.red(), text.green(), text.blue()));
}

}
