#pragma once
// The application's style with the marks Qt draws beside a text grown with the run's factor
// (`massstab`): a check box's and a radio button's indicator and the room between it and its
// caption, which the style otherwise keeps at its size for the 9-point font, so that at a larger
// font a box of 12 pixels stood beside a text of 22. At the factor 1 every value is the style's own.

#include <QProxyStyle>

class massstab_stil : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `grund` (taking it over, as a proxy style does).
    explicit massstab_stil(QStyle* grund);

    int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

    // Makes it the application's style, around the style the application has (the desktop's, or one
    // asked for by -style); a second call does nothing. Before any window is built: a new
    // application style polishes every widget and resets the application's palette and fonts.
    static void einsetzen();
};
