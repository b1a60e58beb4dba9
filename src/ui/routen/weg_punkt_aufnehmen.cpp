/*
 * Turns resting the pointer on a button into storing the current position, so that no click is
 * needed. The event filter starts a countdown on entering and stops it on leaving; each timer
 * expiry counts w_counter down, and at zero the position is handed to Routenbearbeitung. The
 * result, stored or a reason why not, is shown on the button and stays until the pointer leaves.
 * The shared flags in zentrale_variablen_festlegungen select immediate mode and tell whether the
 * window is open.
 */
#include "ui/routen/weg_punkt_aufnehmen.h"

#include "core/fenster_vorgaben.h"
#include "core/fenster_positionen.h"
#include "core/fehlerzeile.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "routes/planet_routen.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/routen/werkzeug_fenster.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

constexpr QSize k_groesse{int(zentrale_variablen_festlegungen::k_weg_punkt_breite), int(zentrale_variablen_festlegungen::k_weg_punkt_hoehe)};

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"bb_position_uebernehmen", element_art::knopf, "", 0, 20, 8, 178, 22, "", 0, "aktuelle Position speichern", "kein_fokus;schrift", "Opening,MouseEnter,MouseExit"},
    {"timer_ausloesung", element_art::timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
};
// clang-format on

QPointer<weg_punkt_aufnehmen>& einziges() // kein Modulzustand: the one window while it lives, no data
{
    static QPointer<weg_punkt_aufnehmen> fenster;
    return fenster;
}

// The colour groups are optional: without a value the fallback is used, for example 0, 77, 153 for
// blue. The groups are read at each call, so a group set later counts from the next colouring on.
farbe_rgb gruppen_farbe(const std::optional<farbgruppe>& gruppe, farbe_rgb vorgabe)
{
    return gruppe ? gruppe->hell : vorgabe;
}

farbe_rgb blau() { return gruppen_farbe(zvf::cg_farbe_blau, {0, 77, 153}); }
farbe_rgb gelb() { return gruppen_farbe(zvf::cg_farbe_gelb, {172, 172, 83}); }
farbe_rgb gruen() { return gruppen_farbe(zvf::cg_farbe_gruen, {46, 184, 46}); }

QString speichern_text()
{
    return Textdaten::wtxt_oder(Textdaten::k_wtxt_aktuelle_Position_speichern, QStringLiteral("Aktuelle Position speichern"));
}

QString zaehler_text(qint64 n) { return QStringLiteral("Positionsübernahme in %1 sek.").arg(n); }

// Only the Window role changes. It shows because werkzeug_fenster::einrichten has switched on
// automatic background filling.
void setze_hintergrund(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

}

weg_punkt_aufnehmen* weg_punkt_aufnehmen::instanz()
{
    if (!einziges()) {
        einziges() = new weg_punkt_aufnehmen();
        einziges()->oeffnen();
    }
    return einziges();
}

weg_punkt_aufnehmen* weg_punkt_aufnehmen::wenn_offen() { return einziges(); }

weg_punkt_aufnehmen::weg_punkt_aufnehmen()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("weg_punkt_aufnehmen"));
    werkzeug_fenster::einrichten(this, k_groesse, QStringLiteral("Korvane: Wegpunkte"));
    m_bauer = std::make_unique<fenster_bauer>(this, k_groesse, this);
    const QString fehler = m_bauer->baue(k_tabelle);
    m_bauer->schliesse_ab();
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Wegpunktfenster unvollständig"), fehler);
    bb_position_uebernehmen = m_bauer->element_als<QPushButton>(QStringLiteral("bb_position_uebernehmen"));
    timer_ausloesung = m_bauer->element_als<QTimer>(QStringLiteral("timer_ausloesung"));
    // Single shot, so each further second has to be started by timer_ausloesung_Action. After
    // storing or failing nothing runs until the pointer enters again.
    timer_ausloesung->setSingleShot(true);
    // Opening of the button: its own colour and the caption of the text table.
    knopf_farbe(blau().r, blau().g, blau().b);
    bb_position_uebernehmen->setText(speichern_text());
    bb_position_uebernehmen->installEventFilter(this);
}

weg_punkt_aufnehmen::~weg_punkt_aufnehmen() = default;

void weg_punkt_aufnehmen::oeffnen()
{
    // With false the stored record is not corrected against the first display's usable area,
    // unlike in the other two route windows.
    werkzeug_fenster::lage_einnehmen(this, fenster_nummer::weg_punkt_aufnehmen, false);
    zvf::flag_pos_wdw_uebern_open = true;
    show();
}

// Replaces the button's whole style sheet, so the border and the white text have to be repeated
// here with each colour.
void weg_punkt_aufnehmen::knopf_farbe(int r, int g, int b)
{
    bb_position_uebernehmen->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); color: white; border: 1px solid rgb(40, 40, 40); }")
            .arg(r)
            .arg(g)
            .arg(b));
}

// Yellow marks a capture in progress. In immediate mode the timer is cut to 1 ms and the counter
// set to 0, so the first expiry stores; otherwise the counter starts at 2 and the button shows the
// seconds left. Storing still goes through the timer in both modes, so there is a single path for
// it.
void weg_punkt_aufnehmen::bb_position_uebernehmen_MouseEnter()
{
    knopf_farbe(gelb().r, gelb().g, gelb().b);
    if (zvf::flag_pos_uebernehme_ohne_verzug) {
        timer_ausloesung->setInterval(1);
        w_counter = 0;
    } else {
        w_counter = 2;
        bb_position_uebernehmen->setText(zaehler_text(w_counter));
    }
    timer_ausloesung->start();
}

// Cancels a countdown still running and also clears the green or failed result of a finished one,
// since both end with the pointer leaving the button.
void weg_punkt_aufnehmen::bb_position_uebernehmen_MouseExit()
{
    timer_ausloesung->stop();
    bb_position_uebernehmen->setText(speichern_text());
    knopf_farbe(blau().r, blau().g, blau().b);
}

void weg_punkt_aufnehmen::timer_ausloesung_Action()
{
    // Starting from 2, the first expiry leaves 1, shows it and waits another second; the second
    // leaves 0 and stores. In immediate mode 0 becomes -1, which is not above zero either, so it
    // stores at once.
    --w_counter;
    if (w_counter > 0) {
        bb_position_uebernehmen->setText(zaehler_text(w_counter));
        timer_ausloesung->start();
        return;
    }
    timer_ausloesung->stop();
    // Puts back the one-second period that immediate mode shortened to 1 ms.
    timer_ausloesung->setInterval(1000);
    // Told as stored only once it is: a position the game has not given is not taken.
    const QString grund = Routenbearbeitung::Aktuelle_position_in_planetenroute_uebernehmen();
    // An empty string means success; any other text is the reason for the failure. The countdown
    // is over in both cases, so another attempt needs the pointer to leave and return.
    if (grund.isEmpty()) {
        knopf_farbe(gruen().r, gruen().g, gruen().b);
        bb_position_uebernehmen->setText(
            Textdaten::wtxt_oder(Textdaten::k_wtxt_Position_gespeichert, QStringLiteral("Position gespeichert")));
    } else {
        knopf_farbe(blau().r, blau().g, blau().b);
        // The window stands over the game, which keeps the keyboard: a message box would take it
        // and block every window of the program until answered. The reason is told here and on
        // the error line; the button shows what fits, its tool tip the whole reason.
        Grund_funktionen::zeige_fehlerzeile(grund);
        const QFontMetrics fm(bb_position_uebernehmen->font());
        // The 8 design pixels are kept free from the button's width, so the shortened text does
        // not run up to the border.
        bb_position_uebernehmen->setText(mit_punkten_wo_zu_breit(grund, fm, bb_position_uebernehmen->width() - massstab::px(8)));
        bb_position_uebernehmen->setToolTip(grund);
    }
}

void weg_punkt_aufnehmen::closeEvent(QCloseEvent* e)
{
    // The flag also guards the stored place: once a close has cleared it, a further close event
    // does not store the place again.
    if (zvf::flag_pos_wdw_uebern_open)
        fenster_lage_merken(this, fenster_nummer::weg_punkt_aufnehmen);
    zvf::flag_pos_wdw_uebern_open = false;
    // The window goes with its closing; a request to show it before it is gone builds a new one.
    if (einziges() == this)
        einziges() = nullptr;
    e->accept();
}

// Grey while the pointer is over the window, black again when it leaves. Moving onto the button is
// not leaving, because the button is a child of this window.
void weg_punkt_aufnehmen::enterEvent(QEnterEvent* e)
{
    setze_hintergrund(this, QColor(85, 85, 85));
    QWidget::enterEvent(e);
}

void weg_punkt_aufnehmen::leaveEvent(QEvent* e)
{
    setze_hintergrund(this, Qt::black);
    QWidget::leaveEvent(e);
}

// Both events are passed on after the reaction, so the button's own hover handling is unaffected.
bool weg_punkt_aufnehmen::eventFilter(QObject* o, QEvent* e)
{
    if (o == bb_position_uebernehmen) {
        if (e->type() == QEvent::Enter)
            bb_position_uebernehmen_MouseEnter();
        else if (e->type() == QEvent::Leave)
            bb_position_uebernehmen_MouseExit();
    }
    return QWidget::eventFilter(o, e);
}
