#include "programm/anbindungen.h"

#include "bgs/gutscheine.h"
#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "bgs/tick_liste.h"
#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/system_suche.h"
#include "core/protokoll.h"
#include "exploration/bio_referenz.h"
#include "factions/inara_fraktions_datei.h"
#include "exploration/bio_vorhersage.h"
#include "exploration/erkundungs_events.h"
#include "exploration/exobiologie_events.h"
#include "journal/event_auswertung.h"
#include "journal/event_register.h"
#include "journal/gemeldete_zeilen.h"
#include "journal/journal_dateien.h"
#include "colonisation/kolonisation_ereignisse.h"
#include "journal/kolonisation_zustand.h"
#include "programm/erster_start.h"
#include "programm/interne_daten.h"
#include "programm/periodische_auswertung_zustand.h"
#include "programm/journal_neuaufbau.h"
#include "programm/ticks_neuberechnung.h"
#include "routes/routen_anbinden.h"
#include "store/cmdr_saetze.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/erkundungs_saetze.h"
#include "store/fdev_texte.h"
#include "store/sternsysteme_datei.h"
#include "trade/handel.h"

namespace Grund_funktionen {

namespace {

// The star-systems file, the biological reference data and the star system of a voucher item
// ("STS:" inside "KUC:"). A stored system takes the address of the known star system of its name.
void erkundungs_saetze_anbinden()
{
    namespace dea = Datei_ein_und_ausgabe;
    dea::sternsysteme_anbinden();
    dea::datei_eintragen(dea::daten_datei::sonstige_daten,
                         {.lesen = &Bio_referenz::import_gespeicherte_zusatzdaten,
                          .schreiben = &Bio_referenz::export_zusatzdaten,
                          .ergaenzen = &Bio_referenz::ergaenze_zusatzdaten});
    dea::gutschein_teil_eintragen(QStringLiteral("STS"), [](ed_item_kgb_cb_uc& item, const QString& satz) {
        const auto bekannte_adresse = [](const QString& name) -> std::optional<qint64> {
            const auto s = Systeme.value(Suchen::Suche_System(name, -1));
            return s ? std::optional<qint64>(s->m_system_id) : std::nullopt;
        };
        try {
            item.cl_system = dea::import_ucc_system(satz, bekannte_adresse);
            // The bio value range is not stored: it follows from the species list.
            for (const auto& body : std::as_const(item.cl_system->bodies)) {
                if (body && !body->e_bio_spzies.isEmpty())
                    Suchen::ermittele_min_max_bio_wert(*body);
            }
        } catch (const std::exception& e) {
            // The item keeps its value and time; only the system's bodies cannot be restored.
            item.cl_system = std::make_shared<ed_systeme>();
            item.cl_system->e_name = dea::feld_lesen(satz.mid(4).section(QLatin1Char(';'), 0, 0));
            melde_fehler(korvane_store(), QStringLiteral("Kartografiedaten von %1 nicht lesbar").arg(item.cl_system->e_name),
                         QString::fromUtf8(e.what()), Protokoll::ort_text(dea::daten_pfad, -1, satz));
        }
    });
}

}

void alle_anbindungen_einrichten()
{
    // The wiring is the whole of the registrations: wired twice, every handler and registry entry
    // is there once and in its order.
    Event_auswertung::alle_handler_entfernen();
    Datei_ein_und_ausgabe::register_leeren();
    aenderungs_meldungen::verdrahtung_loesen();
    // The journal file records and folder checks first: the data-file check reads them.
    Datei_ein_und_ausgabe::journal_anbindungen_einrichten();
    Datei_ein_und_ausgabe::gemeldete_zeilen_anbinden();
    Datei_ein_und_ausgabe::cmdr_speicher_anbinden();
    Datei_ein_und_ausgabe::fdev_texte_anbinden();
    Datei_ein_und_ausgabe::kolonisation_saetze_anbinden(Kolonisation::cl_aktive_kolonisationen);
    tick_liste_anbinden();
    missionen_anbinden();
    gutscheine_anbinden();
    Event_auswertung::ort_anbinden();
    Event_auswertung::erkundung_anbinden();
    Event_auswertung::exobiologie_anbinden();
    erkundungs_saetze_anbinden();
    handel_anbinden();
    kolonisation_anbinden();
    routen_anbinden();
    Interne_daten::anbinden();
    fraktionen_anbinden();
    Journal_neuaufbau::anbinden();
    Erster_start::anbinden();
    Ticks_neuberechnung::anbinden();
    // A recompute asked for from below runs as the program's job (which tests can replace).
    QObject::connect(&aenderungs_meldungen::ticks(), &tick_meldungen::neu_berechnen_angefordert,
                     &aenderungs_meldungen::verdrahtung(),
                     [](bool alle) { Periodische_auswertung::jobs.ticks_neu_berechnen(alle); }, Qt::DirectConnection);
    // Data converted from the old format are followed by the recompute of the last seven days,
    // which reads the journals again into missions and tick results. It begins once the load
    // has returned, so the conversion saves the data as read, not the lists the recompute has
    // just emptied to fill them anew.
    Datei_ein_und_ausgabe::lade_schritt_eintragen(Datei_ein_und_ausgabe::lade_moment::altdaten_uebernommen, [] {
        QMetaObject::invokeMethod(
            &aenderungs_meldungen::verdrahtung(), [] { Periodische_auswertung::jobs.ticks_neu_berechnen(true); },
            Qt::QueuedConnection);
    });
    // The factions window takes `fraktionsroute_system_erreicht` while it is open.
}

}
