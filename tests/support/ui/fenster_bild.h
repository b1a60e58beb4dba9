#pragma once
// A picture of a widget for a look at it: with KORVANE_BILDER_ORDNER naming a folder, the widget
// is drawn (after the pending events) into `name` there; without it nothing happens.

class QString;
class QWidget;

namespace korvane_test {

void fenster_bild(QWidget& w, const QString& name);

}
