#include "ui/app/korvane_app.h"

#include "core/basiczusatzfunktionen.h"
#include "programm/erster_start.h"
#include "programm/anbindungen.h"
#include "journal/programm_ablauf.h"
#include "core/fenster_positionen.h"
#include "core/fenster_vorgaben.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/about_window.h"
#include "ui/app/fenster_lagen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/main_menu_bar.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/app/sitzungs_ende.h"
#include "ui/app/uebersetzungen.h"
#include "ui/gemeinsam/eigene_farben.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/massstab_stil.h"
#include "ui/hauptfenster/haupt_fenster_ablauf.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

farbe_rgb als_farbe(const QColor& c) { return farbe_rgb(c.red(), c.green(), c.blue()); }

// Where the error came from, as far as the event loop knows it.
QStringList ort_von(const QMetaObject* empfaenger, QEvent::Type typ)
{
    QStringList ort;
    if (empfaenger)
        ort.append(QStringLiteral("Empf\u00E4nger: ") + QString::fromLatin1(empfaenger->className()));
    ort.append(QStringLiteral("Ereignis: ") + QString::number(int(typ)));
    return ort;
}

}

Korvane::Korvane(int& argc, char** argv) : QApplication(argc, argv)
{
    // Also where no main() of the program ran before (a test's application object): no peer
    // that goes away may end the process.
    schreibfehler_statt_sigpipe();
    setApplicationName(QStringLiteral("Korvane"));
    setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    uebersetzungen::lade_qt_uebersetzungen(*this);
    // Before any window: the check marks grow with the run's factor once it is fixed.
    massstab_stil::einsetzen();
    eigene_farben::halten(*this);
}

Korvane::~Korvane()
{
    if (Grund_funktionen::Biodaten_berechnung == m_biodaten_berechnung.get())
        Grund_funktionen::Biodaten_berechnung = nullptr;
}

Korvane* Korvane::instanz() { return qobject_cast<Korvane*>(QCoreApplication::instance()); }

// ---------------------------------------------------------------- start-up

void Korvane::lege_farbschema_fest()
{
    // Qt 6.4 has no colour-scheme query: a window colour darker than its text means dark mode.
    const QPalette palette = QGuiApplication::palette();
    const QColor fuellung = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const bool dunkel = fuellung.lightnessF() < text.lightnessF();
    zvf::lege_farbschema_fest(dunkel, als_farbe(fuellung), als_farbe(text));
    // The texts take their colours from this scheme for the whole run.
    eigene_farben::schema_festhalten(*this);
}

void Korvane::lege_massstab_fest()
{
    QSize schirm;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        schirm = s->availableGeometry().size();
    lege_massstab_fest(schirm);
}

void Korvane::lege_massstab_fest(QSize schirm)
{
    const QFont desktop = QApplication::font();
    const massstab::lauf_schrift lauf
        = massstab::schrift_fuer_schirm(desktop, zvf::k_font_size, schirm, haupt_fenster_layout::k_entwurf);
    massstab::wende_an(lauf);
    zvf::fenster_daten_an_faktor_anpassen(massstab::faktor());
    qCInfo(korvane_programm).noquote() << QStringLiteral("Fenstermaßstab %1 für %2 pt (%3)")
                                              .arg(massstab::faktor(), 0, 'f', 3)
                                              .arg(lauf.gemessen_punkte)
                                              .arg(desktop.family());
    if (lauf.gesenkt())
        qCInfo(korvane_programm).noquote()
            << QStringLiteral("Schrift der Fenster von %1 pt auf %2 pt gesenkt: bei %1 pt passt das Hauptfenster nicht auf den Bildschirm (%3×%4)")
                   .arg(lauf.gewuenscht_punkte)
                   .arg(lauf.kappe)
                   .arg(schirm.width())
                   .arg(schirm.height());
}

start_ablauf::start_weg Korvane::Event_Opening(const start_ablauf::start_schritte& schritte)
{
    using start_ablauf::start_weg;

    // Until the data folder is known the log's lines are held; they go to the folder named below.
    Protokoll::vormerken();
    Grund_funktionen::e_version = start_ablauf::version_text();
    Grund_funktionen::m_start_ticks = Basiczusatzfunktionen::plattform_ticks();
    lege_farbschema_fest();
    m_biodaten_berechnung = std::make_unique<QSemaphore>(1);
    Grund_funktionen::Biodaten_berechnung = m_biodaten_berechnung.get();
    schritte.definiere_grundvariablen();

    if (schritte.laeuft_schon()) {
        // Both would save their own state at their end over the same files: the user is told
        // before choosing.
        const QString erklaerung =
            Textdaten::wtxt_oder(Textdaten::k_wtxt_programm_laeuft_2_mal, {})
            + QStringLiteral(".\n\nLaufen zwei Korvane mit demselben Datenordner, k\u00F6nnen beim Speichern die "
                             "Daten des einen von denen des anderen \u00FCberschrieben werden. Findet ein Korvane "
                             "beim Speichern Daten des anderen vor, fragt es vorher nach.");
        const int knopf = dienste().warn_dialog(Textdaten::wtxt_oder(Textdaten::k_wtxt_programm_laeuft_schon, {}),
                                                erklaerung,
                                                {Textdaten::wtxt_oder(Textdaten::k_wtxt_Programm_beenden, {}),
                                                 Textdaten::wtxt_oder(Textdaten::k_wtxt_Trotzdem_Starten, {})},
                                                0, 1);
        // Only the quit button ends the start: "Trotzdem Starten" is the cancel button, so Escape
        // and the close box go on with the start as it does.
        if (knopf == 0) {
            zvf::flag_alle_daten_speichern = false;
            Protokoll::einrichten(start_ablauf::protokoll_ordner());
            return start_weg::beendet;
        }
    }

    const bool weiter = start_ablauf::suche_datenordner(schritte);
    // Only now is the data folder known; the log is kept beside the data files, during a first
    // start in the configuration folder until the user has chosen where the data are to live.
    Protokoll::einrichten(start_ablauf::protokoll_ordner());
    if (!weiter)
        return start_weg::beendet;

    // The settings are read, no window is built yet.
    lege_massstab_fest();
    if (zvf::flag_erster_start) {
        schritte.erster_start();
        return start_weg::erster_start;
    }
    schritte.normaler_start();
    return start_weg::normaler_start;
}

void Korvane::erster_start()
{
    namespace dea = Datei_ein_und_ausgabe;
    // A shipped file that is missing or empty is skipped without a message.
    dea::datei_lesen(dea::daten_datei::kolonisations_grunddaten, zvf::e_pfad_kolonisierungs_grunddaten_prg_pfad);
    dea::datei_lesen(dea::daten_datei::fdev_texte, dea::e_pfad_fdev_texte_prg_pfad);
    zvf::flag_erster_start = true;
    // Where the last start was a first start left before its end, the window says so.
    fenster_zugang::eintraege().zeige_erster_start();
}

void Korvane::normaler_start()
{
    haupt_fenster_basis* haupt = fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen();
    // The splash is shown without waiting; the start-up timer closes it.
    AboutWindow::instanz()->show();
    // The start-up reads the journals into the tick periods, so it waits for the tick times; the
    // window stays usable while their sources answer.
    fenster_zugang::eintraege().lade_ticks([fenster = QPointer<haupt_fenster_basis>(haupt)] {
        if (fenster)
            fenster->starte_start_timer();
    });
}

start_ablauf::start_schritte Korvane::programm_schritte()
{
    start_ablauf::start_schritte s;
    s.definiere_grundvariablen = [] {
        zvf::definiere_grundvariablen();
        // Before the data-folder check: it reads records through these connections.
        Grund_funktionen::alle_anbindungen_einrichten();
        fenster_zugang::seitenfenster_verbinden();
    };
    s.laeuft_schon = &Grund_funktionen::isApplicationRunningWAD;
    s.checke_dateien = &Datei_ein_und_ausgabe::checke_dateien;
    s.ende_angefordert = [] {
        auto* plattform = dynamic_cast<qt_plattform_dienste*>(&dienste());
        return plattform && plattform->ende_angefordert().has_value();
    };
    s.erster_start = &Korvane::erster_start;
    s.normaler_start = &Korvane::normaler_start;
    return s;
}

// ---------------------------------------------------------------- errors

namespace {
// Set on a window placed as it appeared before the window system had framed it.
constexpr const char* k_ohne_rahmen_gelegt = "korvane_ohne_rahmen_gelegt";
}

// Every object of every library passes here, also those of the web view's scene whose class the
// undefined-behaviour checker cannot see (a focus event to its root item): the checker's test of
// the object's class is left out for this one function, the calls are the ordinary ones.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((no_sanitize("vptr")))
#endif
bool Korvane::notify(QObject* empfaenger, QEvent* ereignis)
{
    // Noted before the event is delivered: a handler may delete its receiver before it throws.
    const QMetaObject* klasse = empfaenger ? empfaenger->metaObject() : nullptr;
    const QEvent::Type typ = ereignis ? ereignis->type() : QEvent::None;
    // A window or dialog about to appear, after its own opening has placed it: it is moved onto
    // its screen with its frame before it is put on screen, whatever placed it (its record, its
    // centring over another window, its own size grown with the font). One that appeared before
    // any window of the program had a frame to go by (the first of a run) was placed without
    // one: when it is first drawn or moved after the window system has framed it, it is moved
    // once more with its own frame. So is a shown window the program makes larger (the main
    // window's layout growing to its menu bar at the font, a list growing to its rows) or moves
    // (a window placing itself anew against the screen alone, which knows no frame, as the
    // exploration windows do when their rows come in), so that no lower edge is left below the
    // screen. A move the player makes comes from the window system and is left as it is: he may
    // push a window partly off the screen.
    QPointer<QWidget> erscheint, gerahmt;
    if (empfaenger->isWidgetType()) {
        auto* w = static_cast<QWidget*>(empfaenger);
        if (w->isWindow() && hat_fensterrahmen(w)) {
            if (typ == QEvent::Show && !ereignis->spontaneous())
                erscheint = w;
            else if ((typ == QEvent::Paint || typ == QEvent::Move || typ == QEvent::Resize)
                     && w->property(k_ohne_rahmen_gelegt).toBool() && ist_gerahmt(w))
                gerahmt = w;
            else if (typ == QEvent::Resize && !ereignis->spontaneous() && w->isVisible() && ist_gerahmt(w)) {
                if (const auto* r = static_cast<QResizeEvent*>(ereignis);
                    r->size().width() > r->oldSize().width() || r->size().height() > r->oldSize().height())
                    gerahmt = w;
            } else if (typ == QEvent::Move && !ereignis->spontaneous() && w->isVisible() && ist_gerahmt(w)) {
                gerahmt = w;
            }
        }
    }
    try {
        const bool erledigt = QApplication::notify(empfaenger, ereignis);
        if (erscheint) {
            mit_rahmen_auf_schirm(erscheint);
            if (erscheint)
                erscheint->setProperty(k_ohne_rahmen_gelegt, !ist_gerahmt(erscheint));
        }
        if (gerahmt) {
            gerahmt->setProperty(k_ohne_rahmen_gelegt, false);
            // Not from inside its own drawing.
            QTimer::singleShot(0, gerahmt, [w = gerahmt] { mit_rahmen_auf_schirm(w); });
        }
        return erledigt;
    } catch (...) {
        melde_ausnahme(std::current_exception(), ort_von(klasse, typ));
        // The event counts as handled, so the program goes on.
        return true;
    }
}

void Korvane::melde_ausnahme(const std::exception_ptr& ausnahme, const QStringList& ort)
{
    const fehler_info info = fehler_info::aus(ausnahme, ort);
    if (QThread::currentThread() != thread()) {
        // Dialogs and the error line live on the GUI thread.
        QMetaObject::invokeMethod(
            this, [this, info] { m_fehler.Event_UnhandledException(&info); }, Qt::QueuedConnection);
        return;
    }
    try {
        m_fehler.Event_UnhandledException(&info);
    } catch (const std::exception& e) {
        // A failure inside the handler itself is not shown again, only logged.
        qCCritical(korvane_programm).noquote() << "Fehler in der Fehlerbehandlung:" << e.what();
    } catch (...) {
        qCCritical(korvane_programm).noquote() << "Fehler in der Fehlerbehandlung: unbekannter Fehler";
    }
}

void Korvane::sitzungs_ende_abfangen()
{
    if (!m_sitzungs_ende)
        m_sitzungs_ende = std::make_unique<sitzungs_ende>([this] { beenden(); });
}

// ---------------------------------------------------------------- menu items

bool Korvane::FileQuit()
{
    // The session's end quits through `beenden` and tells its own way in the log.
    Erster_start::beenden_ohne_speichern_melden(QStringLiteral("Quit im Men\u00FC"));
    beenden();
    return true;
}

void Korvane::beenden()
{
    // As closing the main window: a running rebuild from the journals is ended first.
    const haupt_fenster_basis* haupt = fenster_zugang::haupt_fenster_wenn_offen();
    auto* ablauf = haupt ? haupt->findChild<haupt_fenster_ablauf*>() : nullptr;
    if (!ablauf || !ablauf->beenden_aufschieben())
        fenster_lagen::programm_beenden();
}

bool Korvane::About()
{
    AboutWindow* fenster = AboutWindow::instanz();
    fenster->setParent(fenster_zugang::haupt_fenster(), fenster->windowFlags());
    fenster->exec();
    return true;
}

bool Korvane::editeinstellungen()
{
    fenster_zugang::eintraege().zeige_einstellungen();
    return true;
}

bool Korvane::editmen_fensterpos_edit()
{
    fenster_zugang::eintraege().zeige_fensterdaten_modal();
    return true;
}

bool Korvane::FensterKolonisation()
{
    fenster_zugang::eintraege().zeige_kolonisation();
    return true;
}

bool Korvane::FensterFraktionenfenster()
{
    fenster_zugang::eintraege().zeige_fraktionen();
    return true;
}
