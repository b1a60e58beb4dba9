/*
 * Recolours views by copying their palette, changing a few roles and setting it back, so the other
 * roles stay as they were. `schema_farben` does the most: it also replaces the table's delegate
 * and heading, then hands the selection to `auswahl_blau_weiss` and the heading to
 * `kopf_im_schema`.
 */
#include "ui/gemeinsam/listen_farben.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_kopf.h"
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
    // The view does not own its delegate; `liste` as parent deletes it.
    auto* maler = new zellen_delegat(liste);
    maler->setze_auswahl_blau(true);
    liste->setItemDelegate(maler);
    QPalette farben = liste->palette();
    farben.setColor(QPalette::Base, farbe(zvf::my_fill_color));
    farben.setColor(QPalette::Text, farbe(zvf::my_text_color));
    liste->setPalette(farben);
    auswahl_blau_weiss(liste);
    // The headings painted in the scheme, not the style's (a gradient in some schemes).
    const bool sortiert = liste->isSortingEnabled();
    // Widths and resize modes set on the former heading go with it, so they must be set after this
    // call.
    liste->setHorizontalHeader(new listen_kopf(liste));
    liste->setSortingEnabled(sortiert);
    // Only after the exchange, or the colours would go to the heading being replaced.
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

void schwarze_farben(listen_feld* liste)
{
    QPalette farben = liste->palette();
    farben.setColor(QPalette::Base, Qt::black);
    farben.setColor(QPalette::Window, Qt::black);
    farben.setColor(QPalette::Text, Qt::white);
    liste->setPalette(farben);
    // `listen_feld::paintEvent` fills the room below the rows from this colour, not from the
    // palette.
    liste->setze_fuellung(Qt::black);
    if (auto* kopf = qobject_cast<listen_kopf*>(liste->header()))
        kopf->setze_farben(Qt::black, Qt::white);
}
