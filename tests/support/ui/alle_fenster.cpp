/*
 * Pairs a name with an opener for each window and closes again whatever is open. Building the list
 * opens no window: each entry holds a lambda that makes or fetches its window, shows it and
 * returns it when called. Side windows come from the register, so a new entry there joins the list
 * without a change here.
 */
#include "support/ui/alle_fenster.h"

#include "journal/seitenfenster.h"
#include "ui/app/about_window.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/entwickler/interne_daten_fenster.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/hauptfenster/haupt_fenster.h"

#include <QApplication>

namespace korvane_test {

namespace {

QString seitenfenster_name(Seitenfenster::fenster f)
{
    using Seitenfenster::fenster;
    switch (f) {
    case fenster::kompass: return QStringLiteral("kompass");
    case fenster::missions_waren: return QStringLiteral("missions_waren");
    case fenster::bio_daten_planet: return QStringLiteral("bio_daten_planet");
    case fenster::prospektor: return QStringLiteral("prospektor");
    case fenster::kolonisation: return QStringLiteral("kolonisation");
    case fenster::mat_anzeige_kolonisation: return QStringLiteral("mat_anzeige_kolonisation");
    case fenster::missions_fenster: return QStringLiteral("missions_fenster");
    case fenster::faellige_missionen: return QStringLiteral("faellige_missionen");
    case fenster::fraktion: return QStringLiteral("fraktion");
    case fenster::fc_routen: return QStringLiteral("fc_routen");
    case fenster::weg_punkt_aufnehmen: return QStringLiteral("weg_punkt_aufnehmen");
    case fenster::hval_explorer: return QStringLiteral("hval_explorer");
    case fenster::bios_im_system: return QStringLiteral("bios_im_system");
    case fenster::anzahl: break;
    }
    // Reached by `anzahl` and by any value without a case above, so an entry not yet named here
    // still gets a distinct name: value 20 would give "seitenfenster_20".
    return QStringLiteral("seitenfenster_%1").arg(int(f));
}

}

QList<fenster_fall> fenster_liste()
{
    QList<fenster_fall> liste;
    liste.append({QStringLiteral("haupt"), [] {
                      auto* f = new Haupt_fenster();
                      // The window has no parent and nobody else owns it, so closing it is what
                      // frees it.
                      f->setAttribute(Qt::WA_DeleteOnClose);
                      f->show();
                      return f;
                  }});
    for (const auto& [f, e] : seitenfenster_register::alle()) {
        // Copied out of the register entry because the lambda runs long after this loop has ended.
        const auto oeffne = e.fenster;
        liste.append({seitenfenster_name(f), [oeffne]() -> QWidget* {
                          QWidget* w = oeffne();
                          // An opener may yield no window; the null is handed on, so callers have
                          // to check the result.
                          if (w)
                              w->show();
                          return w;
                      }});
    }
    liste.append({QStringLiteral("einstellungen"), []() -> QWidget* { return vyk_einstellungen::zeige(); }});
    liste.append({QStringLiteral("fensterdaten"), []() -> QWidget* { return vyk_fensterdaten::zeige(); }});
    liste.append({QStringLiteral("erster_start"), []() -> QWidget* {
                      vyk_erster_start* f = vyk_erster_start::instanz();
                      f->show();
                      return f;
                  }});
    liste.append({QStringLiteral("entwickler"), []() -> QWidget* {
                      vyk_Interne_daten* f = vyk_Interne_daten::instanz();
                      f->show();
                      return f;
                  }});
    liste.append({QStringLiteral("ueber"), []() -> QWidget* {
                      AboutWindow* f = AboutWindow::instanz();
                      f->show();
                      return f;
                  }});
    return liste;
}

void schliesse_alle()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    // A window with `WA_DeleteOnClose` is only scheduled for deletion by `close()`. Naming the
    // event type delivers those deletions now, without returning to an event loop; pointers to
    // such windows dangle afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
