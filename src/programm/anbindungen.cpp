#include "programm/anbindungen.h"

#include "bgs/gutscheine.h"
#include "bgs/missionen.h"
#include "bgs/suchen_missionen.h"
#include "bgs/tick_liste.h"
#include "core/grund_funktionen_zustand.h"
#include "core/protokoll.h"
#include "exploration/bio_referenz.h"
#include "exploration/erkundungs_events.h"
#include "journal/event_auswertung.h"
#include "journal/event_register.h"
#include "journal/journal_dateien.h"
#include "journal/kolonisation_zustand.h"
#include "programm/ticks_neuberechnung.h"
#include "store/cmdr_saetze.h"
#include "routes/routen_haken.h"
#include "routes/routen_suche.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/erkundungs_saetze.h"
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
                         {.lesen = &Bio_referenz::import_zusatzdaten, .schreiben = &Bio_referenz::export_zusatzdaten});
    dea::gutschein_teil_eintragen(QStringLiteral("STS"), [](ed_item_kgb_cb_uc& item, const QString& satz) {
        const auto bekannte_adresse = [](const QString& name) -> std::optional<qint64> {
            const auto s = Systeme.value(Suchen::Suche_System(name, -1));
            return s ? std::optional<qint64>(s->m_system_id) : std::nullopt;
        };
        try {
            item.cl_system = dea::import_ucc_system(satz, bekannte_adresse);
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
    // The journal file records and folder checks first: the data-file check reads them.
    Datei_ein_und_ausgabe::journal_anbindungen_einrichten();
    Datei_ein_und_ausgabe::cmdr_speicher_anbinden();
    Datei_ein_und_ausgabe::kolonisation_saetze_anbinden(Kolonisation::cl_aktive_kolonisationen);
    Event_auswertung::anschluesse_einrichten();
    tick_liste_anbinden();
    missionen_anbinden();
    gutscheine_anbinden();
    Routenbearbeitung::routen_anbinden();
    Routenbearbeitung::routen_haken_anbinden();
    Event_auswertung::erkundung_anbinden();
    erkundungs_saetze_anbinden();
    handel_anbinden();
    anschluesse().ticks_neu_berechnen = &Ticks_neuberechnung::ticks_neu_berechnen;

    // Hooks whose owners are not built yet: they answer "nothing found" and do nothing, here in
    // one place, until their owners set them.
    journal_anschluesse& a = anschluesse();
    a.import_navroute = [](const QString&) -> ed_route_ptr { return nullptr; };
    a.fraktions_naechstes_sprungsystem = [](const QString&) {};
}

}
