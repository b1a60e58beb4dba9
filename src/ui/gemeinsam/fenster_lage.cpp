#include "ui/gemeinsam/fenster_lage.h"

#include "core/grund_funktionen_zustand.h"

#include <QWidget>

std::shared_ptr<fenster_positionen> fenster_satz(qsizetype nr)
{
    auto& daten = Grund_funktionen::cl_fenster_daten;
    if (nr < 0 || nr >= daten.size())
        return nullptr;
    if (!daten[nr])
        daten[nr] = std::make_shared<fenster_positionen>();
    return daten[nr];
}

void fenster_lage_merken(const QWidget* w, qsizetype nr)
{
    if (const auto s = fenster_satz(nr)) {
        const QRect g = w->geometry();
        s->left = g.left();
        s->top = g.top();
        s->width = g.width();
        s->height = g.height();
    }
}
