/*
 * Compares what a label or pop-up shows with what its room allows, and gathers the faults in one
 * string. The text's ink is measured first; the result decides whether the text has to appear
 * whole or shortened, and only a shortened one goes on to the checks of its tool tip and its right
 * edge. The edge is checked on a grabbed picture, as the reported text says nothing about a
 * clipped letter.
 */
#include "support/ui/punkte_pruefung.h"

#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/punkte_pop_up.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace korvane_test {

namespace {

// The room the text is drawn in, in the control's coordinates.
QRect text_raum(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const int m = l->margin();
        return l->contentsRect().adjusted(m, m, -m, -m);
    }
    // Not null here: punkte_fehler has turned away whatever is neither of its two control types
    // before it asks for the room.
    auto* p = qobject_cast<QComboBox*>(w);
    QStyleOptionComboBox opt;
    opt.initFrom(p);
    opt.editable = p->isEditable();
    opt.currentText = p->currentText();
    // The style alone knows where a combo box puts its text, so it is asked with the control's
    // present state.
    return p->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p).adjusted(1, 0, -1, 0);
}

}

QString punkte_fehler(QWidget* element, const QString& ganz, bool muss_kuerzen)
{
    QStringList fehler;
    auto* label = qobject_cast<punkte_label*>(element);
    auto* pop_up = qobject_cast<punkte_pop_up*>(element);
    if (!label && !pop_up)
        return QStringLiteral("%1 kürzt seinen Text nicht (%2)")
            .arg(element->objectName(), QString::fromLatin1(element->metaObject()->className()));
    const QString text = label ? label->text() : pop_up->currentText();
    const QString gezeigt = label ? label->gezeigter_text() : pop_up->gezeigter_text();
    if (text != ganz)
        fehler << QStringLiteral("Text \u201E%1\u201C statt \u201E%2\u201C").arg(text, ganz);
    const QFontMetrics fm = element->fontMetrics();
    const QRect raum = text_raum(element);
    // The last letter's right bearing is empty space after its ink: an advance of 100 with a
    // bearing of 2 needs 98 pixels. back() requires `ganz` not to be empty.
    const int tinte = fm.horizontalAdvance(ganz) - fm.rightBearing(ganz.back());
    const bool passt = tinte <= raum.width();
    if (muss_kuerzen && passt)
        fehler << QStringLiteral("\u201E%1\u201C passt in %2 px: kein Fall zum Kürzen").arg(ganz).arg(raum.width());
    if (passt && gezeigt != ganz)
        fehler << QStringLiteral("gekürzt zu \u201E%1\u201C, obwohl er passt").arg(gezeigt);
    if (!passt) {
        // "Abcdef" may be shown as "Abc..": without its two dots it is a beginning of the whole.
        // Four characters at least mean two letters before the dots.
        if (!gezeigt.endsWith(QStringLiteral("..")) || !ganz.startsWith(gezeigt.chopped(2)) || gezeigt.size() < 4)
            fehler << QStringLiteral("gezeigt \u201E%1\u201C ist kein Anfang mit \u201E..\u201C").arg(gezeigt);
        if (fm.horizontalAdvance(gezeigt) > raum.width())
            fehler << QStringLiteral("\u201E%1\u201C braucht %2 px, hat %3").arg(gezeigt).arg(fm.horizontalAdvance(gezeigt)).arg(raum.width());
        // Sent directly, so that the tool tip comes without a resting mouse and the usual delay.
        QHelpEvent frage(QEvent::ToolTip, raum.center(), element->mapToGlobal(raum.center()));
        QApplication::sendEvent(element, &frage);
        // A control with a tool tip of its own may show that one instead.
        if (element->toolTip().isEmpty() && QToolTip::text() != ganz)
            fehler << QStringLiteral("Tool-Tip \u201E%1\u201C statt des ganzen Textes").arg(QToolTip::text());
        // Hidden again, so that its text is not taken for the next control's.
        QToolTip::hideText();
        // Nothing in the room's last two columns: each row there as just beyond the room (a
        // pop-up's fill runs from top to bottom in shades).
        const QImage bild = element->grab().toImage();
        // Leaves one column to the right for comparison: in a picture 100 wide the last column is
        // 99, so this is 98 at most.
        const int rechts = std::min(raum.right(), bild.width() - 2);
        for (int y = raum.top() + 1; y < raum.bottom() - 1; ++y) {
            const QColor grund = bild.pixelColor(rechts + 1, y);
            if (bild.pixelColor(rechts - 1, y) != grund || bild.pixelColor(rechts, y) != grund) {
                fehler << QStringLiteral("Schrift am rechten Rand (Zeile %1)").arg(y);
                // One row is enough; a cut letter would otherwise be reported for many rows.
                break;
            }
        }
    }
    return fehler.isEmpty() ? QString() : element->objectName() + QStringLiteral(": ") + fehler.join(QStringLiteral("; "));
}

}
