#include "ui/app/fenster_zugang.h"

#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "journal/programm_ablauf.h"
#include "journal/seitenfenster.h"
#include "ui/app/fenster_lage_melder.h"
#include "ui/app/seitenfenster_anordnung.h"
#include "ui/app/seitenfenster_register.h"
#include "programm/journal_ablauf.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "programm/periodische_auswertung.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "core/ed_body.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/handel/prospektor_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/missionen/missions_seitenfenster.h"
#include "ui/routen/routen_seitenfenster.h"

#include <QPointer>

namespace fenster_zugang {

namespace {

QPointer<haupt_fenster_basis> g_haupt_fenster;

zugaenge platzhalter()
{
    zugaenge z;
    z.erzeuge_haupt_fenster = [] { return new Haupt_fenster(); };
    z.zeige_erster_start = [] {
        vyk_erster_start* fenster = vyk_erster_start::instanz();
        fenster->show();
        fenster->raise();
    };
    z.zeige_einstellungen = [] { vyk_einstellungen::zeige(); };
    z.zeige_fensterdaten_modal = [] { vyk_fensterdaten::zeige_modal(); };
    z.zeige_kolonisation = [] { kolonisations_fenster::instanz(); };
    z.zeige_fraktionen = [] { Fraktionswindow::zeige(); };
    z.beende_programm = &Grund_funktionen::beende_programm;
    z.lade_ticks = [](const std::function<void()>& danach) { Event_auswertung::lade_ticks(danach); };
    z.starte_datei_ueberwachung = &Grund_funktionen::Starte_datei_ueberwachung;
    z.starte_bio_schliess_timer = [] {
        if (Bio_daten_planet* w = Bio_daten_planet::wenn_offen())
            w->tm_close_timer.start();
    };
    z.zeige_missions_waren = [](const QStringList& zeilen) {
        if (auto* w = missions_waren_im_markt::wenn_offen())
            w->datiere_anzeigen_auf(zeilen);
    };
    return z;
}

}

zugaenge& eintraege()
{
    static zugaenge z = platzhalter();
    return z;
}

void setze_platzhalter() { eintraege() = platzhalter(); }

void seitenfenster_verbinden()
{
    // The side windows of each area: every window of the logic's window table.
    handel_fenster::seitenfenster_anbinden();
    missions_seitenfenster_anbinden();
    kolonisations_fenster_anbinden();
    fraktions_fenster_anbinden();
    routen_fenster::seitenfenster_anbinden();
    erkundungs_seitenfenster_anbinden();
    fenster_lage_melder::einrichten();
    seitenfenster_anordnung::einrichten();

    static QObject* empfaenger = nullptr; // kein Modulzustand: the connections' context, no data
    delete empfaenger;
    empfaenger = new QObject();
    using Seitenfenster::steuerung;
    steuerung& s = Seitenfenster::fenster_steuerung();
    // The registered windows take their place from their own window records.
    QObject::connect(&s, &steuerung::oeffnen, empfaenger,
                     [](Seitenfenster::fenster f, qint64, qint64, qint64) { seitenfenster_register::zeige(f); });
    QObject::connect(&s, &steuerung::schliessen, empfaenger, &seitenfenster_register::schliesse);
    QObject::connect(&s, &steuerung::bio_schliess_timer_starten, empfaenger,
                     [] { eintraege().starte_bio_schliess_timer(); });
    auto& erkundung = aenderungs_meldungen::erkundung();
    QObject::connect(&erkundung, &erkundungs_meldungen::bio_daten_planet_zeigen, empfaenger,
                     [](const std::shared_ptr<ed_body>& body, bool oeffnen) {
                         if (oeffnen)
                             Seitenfenster::zeige(Seitenfenster::fenster::bio_daten_planet);
                         Bio_daten_planet* w = Bio_daten_planet::wenn_offen();
                         if (!w || !body)
                             return;
                         w->tm_close_timer.stop();
                         w->datiere_anzeigen_auf(*body);
                     });
    QObject::connect(&erkundung, &erkundungs_meldungen::bio_daten_planet_schliessen_vormerken, empfaenger, [] {
        if (Bio_daten_planet* w = Bio_daten_planet::wenn_offen())
            w->tm_close_timer.start();
    });
    QObject::connect(&s, &steuerung::missions_waren_zeilen, empfaenger,
                     [](const QStringList& zeilen) { eintraege().zeige_missions_waren(zeilen); });
    // A start that turned into a first start: the live evaluation stops before the window shows.
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    QObject::connect(&zustand, &spiel_zustand_meldungen::periodische_auswertung_stoppen, empfaenger, [] {
        Periodische_auswertung::Stoppe_periodische_auswertung(Periodische_auswertung::pause_grund::erster_start);
    });
    QObject::connect(&zustand, &spiel_zustand_meldungen::erster_start_zeigen, empfaenger,
                     [] { eintraege().zeige_erster_start(); });
    // An end chosen in a dialog of the logic goes the way of closing the main window: the
    // windows give their places, a rebuild comes to its end, the data are saved.
    QObject::connect(&zustand, &spiel_zustand_meldungen::programm_ende_angefordert, empfaenger, [] {
        if (haupt_fenster_basis* haupt = haupt_fenster_wenn_offen(); haupt && haupt->isVisible())
            haupt->close();
        else
            eintraege().beende_programm();
    });
}

haupt_fenster_basis* haupt_fenster()
{
    if (!g_haupt_fenster) {
        g_haupt_fenster = eintraege().erzeuge_haupt_fenster();
        // Closing ends the window, so the next request builds a fresh one.
        g_haupt_fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_haupt_fenster;
}

haupt_fenster_basis* haupt_fenster_wenn_offen() { return g_haupt_fenster; }

haupt_fenster_basis* haupt_fenster_an_gespeicherter_stelle_zeigen()
{
    haupt_fenster_basis* haupt = haupt_fenster();
    const auto& daten = Grund_funktionen::cl_fenster_daten;
    if (fenster_nummer::haupt_fenster < daten.size() && daten[fenster_nummer::haupt_fenster]) {
        const fenster_positionen& p = *daten[fenster_nummer::haupt_fenster];
        haupt->setGeometry(int(p.left), int(p.top), int(p.width), int(p.height));
    }
    haupt->show();
    haupt->setze_tab_leiste_aktiv(false);
    return haupt;
}

}
