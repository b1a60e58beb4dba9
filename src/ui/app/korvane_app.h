#pragma once
// The application object: starts the program, serves the menu bar's own items and catches every
// error that leaves an event handler, so that one failing handler never ends the program.

#include "ui/app/fehler_berichte.h"
#include "ui/app/sitzungs_ende.h"
#include "ui/app/start_ablauf.h"

#include <QApplication>
#include <QSemaphore>

#include <exception>
#include <memory>

class Korvane : public QApplication {
    Q_OBJECT
public:
    Korvane(int& argc, char** argv);
    ~Korvane() override;

    // The running application object, or nullptr when the application is of another class.
    static Korvane* instanz();

    // The start-up, run once before the event loop serves the user. The order of its steps is
    // fixed here; `schritte` supplies the parts that belong to the rest of the program.
    start_ablauf::start_weg Event_Opening(const start_ablauf::start_schritte& schritte);
    // The steps of the real program.
    static start_ablauf::start_schritte programm_schritte();
    // The normal way: the main window placed from window record 0 and shown, its tab strip
    // disabled, the about window as splash, the tick times loaded, the start-up timer armed.
    static void normaler_start();
    // The first-start way: the shipped reference files imported, the first-start window shown.
    static void erster_start();

    // Taken around each organic-value calculation of the bio-data completion; created by the
    // start-up with a count of 1.
    QSemaphore* Biodaten_berechnung() const { return m_biodaten_berechnung.get(); }

    // The error reports; the handler of errors that no code caught.
    unbehandelte_fehler& fehler_berichte() { return m_fehler; }
    // Reports an error caught elsewhere (a worker thread's top level); any thread may call it.
    void melde_ausnahme(const std::exception_ptr& ausnahme, const QStringList& ort = {});

    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // From here on a signal that ends a session (SIGTERM, SIGHUP, SIGINT) and the session
    // manager's end of the desktop session end the program as File → Quit does, saving first.
    void sitzungs_ende_abfangen();

    // The menu bar's own items, found by their names; true when the item was handled.
    Q_INVOKABLE bool FileQuit();
    Q_INVOKABLE bool About();
    Q_INVOKABLE bool editeinstellungen();
    Q_INVOKABLE bool editmen_fensterpos_edit();
    Q_INVOKABLE bool FensterKolonisation();
    Q_INVOKABLE bool FensterFraktionenfenster();

    // The same for a screen whose free room is `schirm`: where the main window does not fit it
    // at the font, the texts are lowered (`massstab::schrift_fuer_schirm`); the log names the
    // font the factor was measured on and a lowering.
    static void lege_massstab_fest(QSize schirm);

private:
    void lege_farbschema_fest();
    // The quit of the menu and of the session's end: saving first, after a running rebuild.
    void beenden();
    // The run's scale factor of the windows' design pixel values, from the font the windows'
    // texts take, on the primary screen; once the settings are read and before any window is built.
    static void lege_massstab_fest();

    std::unique_ptr<QSemaphore> m_biodaten_berechnung;
    unbehandelte_fehler m_fehler;
    std::unique_ptr<sitzungs_ende> m_sitzungs_ende;
};
