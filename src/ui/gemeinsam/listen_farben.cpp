#include "ui/gemeinsam/listen_farben.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QHeaderView>
#include <QTableView>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

QColor farbe(const farbe_rgb& f) { return QColor::fromRgb(f.rgb()); }

}

void auswahl_blau_weiss(QAbstractItemView* liste)
{
    QPalette farben = liste->palette();
    farben.setColor(QPalette::Highlight, QColor(0, 0, 255));
    farben.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    liste->setPalette(farben);
}

void schema_farben(QTableView* liste)
{
    liste->setItemDelegate(new zellen_delegat(liste));
    QPalette farben = liste->palette();
    farben.setColor(QPalette::Base, farbe(zvf::my_fill_color));
    farben.setColor(QPalette::Text, farbe(zvf::my_text_color));
    liste->setPalette(farben);
    auswahl_blau_weiss(liste);
    kopf_im_schema(liste->horizontalHeader());
}

void kopf_im_schema(QHeaderView* kopf)
{
    QPalette kopf_farben = kopf->palette();
    kopf_farben.setColor(QPalette::Button, farbe(zvf::my_fill_header_color));
    kopf_farben.setColor(QPalette::Window, farbe(zvf::my_fill_header_color));
    kopf_farben.setColor(QPalette::ButtonText, farbe(zvf::my_txt_header_color));
    kopf->setPalette(kopf_farben);
}
