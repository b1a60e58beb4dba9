/*
 * Connects the controls of the database viewer to a `datenbank_betrachter`, which holds the open
 * file and supplies the models for tables, columns, rows and event counts. The path runs from
 * opening a file through choosing a table and its columns to showing the rows, while the event
 * counts can be asked for on their own. The lists show models that belong to the viewer object, so
 * the row list is detached from its model before a database is closed. Errors come back as texts,
 * where an empty text means success.
 */
#include "ui/hauptfenster/datenbank_seite.h"

#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "programm/datenbank_betrachter.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"la_zeilenzahl", label, "", 0, 140, 333, 85, 20, "LB", 6, " 1", k_schema, "Opening"},
    {"pb_opendata_base", knopf, "", 0, 33, 128, 176, 20, "", 1, "Wähle Datenbank", "schrift", "Pressed,Opening"},
    {"LB_Database_tables", liste, "", 0, 33, 160, 192, 161, "", 3, "Table", "schrift;auswahl_pflicht;auswahl=blau;umbruch", "CellPressed,Opening"},
    {"la_datenbank_anzeige", label, "", 0, 227, 128, 358, 20, "", 2, "Keine Datenbank geöffnet", k_schema, "Opening"},
    {"lb_daten_zeilen", liste, "", 0, 237, 160, 691, 336, "LTRB", 4, "Table Inhalt", "mehrfach;schrift;auswahl_pflicht;auswahl=blau;umbruch;rollbar", "Opening"},
    {"Label13", label, "", 0, 33, 333, 102, 20, "", 5, "Zeilenanzahl:", k_schema, "Opening"},
    {"LB_spalten_namen_gew_table", liste, "", 0, 33, 360, 192, 121, "LTB", 7, "Spaltennamen der gew. Table", "schrift=14;auswahl=keine;umbruch", "Opening,HeaderPressed"},
    {"cb_table_spalten", haken, "", 0, 33, 487, 28, 20, "LB", 8, "", "", "ValueChanged"},
    {"cb_gewaehlte_spalten_darstellen", knopf, "", 0, 66, 487, 149, 20, "LB", 9, "Spalten anzeigen", "schrift", "Pressed,Opening"},
    {"pb_ravazi_events_darstellen", knopf, "", 0, 66, 512, 149, 20, "LB", 10, "Events darstellen", "schrift", "Pressed,Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(DATENBANK_SEITE_ELEMENTE)};

}

datenbank_seite::datenbank_seite(fenster_bauer& eltern)
    : tab_seite(eltern, {"tp_Daten_auswertungs_panel_pp", 3})
{
    // The viewer object is created right after the widgets, as the table list and the column list
    // take their models from it.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(DATENBANK_SEITE_ELEMENTE)
    m_datenbank = std::make_unique<datenbank_betrachter>();
    LB_Database_tables->setModel(&m_datenbank->tabellen_liste());
    LB_spalten_namen_gew_table->setModel(&m_datenbank->spalten_wahl());
    // The column list keeps the columns' order: its heading sorts nothing.
    LB_spalten_namen_gew_table->setSortingEnabled(false);
    // The row list shows its design heading "Table Inhalt" until rows are shown.
    la_zeilenzahl->clear();
    // The layout's German captions serve as fallbacks for texts missing from the text table.
    pb_opendata_base->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_waehle_datenbank, QStringLiteral("Wähle Datenbank")));
    la_datenbank_anzeige->setText(
        Textdaten::wtxt_oder(Textdaten::k_wtxt_keine_Datenbank_geoeffnet, QStringLiteral("Keine Datenbank geöffnet")));
    Label13->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_zeilenanzahl, QStringLiteral("Zeilenanzahl")) + u':');
    cb_gewaehlte_spalten_darstellen->setText(
        Textdaten::wtxt_oder(Textdaten::k_wtxt_Spalten_anzeigen, QStringLiteral("Spalten anzeigen")));
}

// Defined here and not in the header, where `datenbank_betrachter` is only declared:
// `std::unique_ptr` needs the complete type to delete it.
datenbank_seite::~datenbank_seite() = default;

void datenbank_seite::pb_opendata_base_Pressed()
{
    if (m_datenbank->ist_offen()) {
        // The row list loses its rows but keeps its columns and headings, and the row count its
        // number, until a file chosen is refused.
        behalte_spalten_ohne_zeilen();
        // The old database is closed before the dialog opens, and only after the row list has let
        // go of its model. Cancelling the dialog therefore leaves no database open and the name
        // label empty.
        m_datenbank->schliesse();
        la_datenbank_anzeige->clear();
    }
    const QString pfad = dienste().datei_oeffnen_dialog(QStringLiteral("Wähle Datenbank"), QString(), QString(), QString(),
                                                        QString(), QString());
    // An empty path means the dialog was cancelled; a path typed by hand may name a file that does
    // not exist. Both end here without a message.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    const QString fehler = m_datenbank->oeffne(pfad);
    if (!fehler.isEmpty()) {
        // No database is open now: a count would name the rows of no table.
        la_zeilenzahl->clear();
        la_datenbank_anzeige->setText(
            Textdaten::wtxt_oder(Textdaten::k_wtxt_keine_Datenbank_geoeffnet, QStringLiteral("Keine Datenbank geöffnet")));
        dienste().meldung(fehler);
        return;
    }
    la_datenbank_anzeige->setText(m_datenbank->name());
    // A file without tables still counts as opened and its name stays on show; the message
    // explains the empty table list.
    if (m_datenbank->tabellen_liste().rowCount() == 0)
        dienste().meldung(QStringLiteral("This database has no tables."));
}

void datenbank_seite::LB_Database_tables_CellPressed(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The table's name stands in column 0, so it is read from there whichever cell of the row was
    // pressed.
    const QString fehler = m_datenbank->waehle_tabelle(index.sibling(index.row(), 0).data().toString());
    if (!fehler.isEmpty()) {
        // The count shown belonged to the table chosen before.
        la_zeilenzahl->clear();
        dienste().meldung(fehler);
        return;
    }
    // A plain number, without group separators.
    la_zeilenzahl->setText(QString::number(m_datenbank->zeilen_anzahl()));
    // Unchecking the box would otherwise call `cb_table_spalten_ValueChanged(false)` and change
    // the marks in the column list of the table just chosen.
    const QSignalBlocker sperre(cb_table_spalten);
    cb_table_spalten->setChecked(false);
}

// The box acts on the whole column list at once; single columns can be marked or unmarked
// afterwards.
void datenbank_seite::cb_table_spalten_ValueChanged(bool an) { m_datenbank->spalten_wahl().alle_setzen(an); }

void datenbank_seite::cb_gewaehlte_spalten_darstellen_Pressed()
{
    // Remembered even when no table is chosen and the display below does not take place.
    w_gewaehlte_daten_spalten = m_datenbank->spalten_wahl().gewaehlte();
    // Before a table is chosen the row list stays as it is.
    if (!m_datenbank->ist_offen() || m_datenbank->gewaehlte_tabelle().isEmpty())
        return;
    const QString fehler = m_datenbank->zeige_spalten();
    // The model is set on failure as well, so the list then shows whatever the viewer's row model
    // holds, together with the message.
    lb_daten_zeilen->setModel(&m_datenbank->daten());
    if (!fehler.isEmpty())
        dienste().meldung(fehler);
}

void datenbank_seite::pb_ravazi_events_darstellen_Pressed()
{
    // On an error the row list keeps the model it had; it changes over to the event counts only on
    // success.
    const QString fehler = m_datenbank->zeige_events();
    if (!fehler.isEmpty()) {
        dienste().meldung(fehler);
        return;
    }
    lb_daten_zeilen->setModel(&m_datenbank->event_zahlen());
}

void datenbank_seite::behalte_spalten_ohne_zeilen()
{
    const QAbstractItemModel* gezeigt = lb_daten_zeilen->model();
    // With no model, or with the design model, there is nothing that depends on the database:
    // emptying the rows is enough and the headings stay.
    if (!gezeigt || gezeigt == lb_daten_zeilen->entwurfs_modell()) {
        lb_daten_zeilen->setze_zeilen({});
        return;
    }
    // Headings and widths are copied while the shown model is still attached. Once the list
    // changes to the design model they can no longer be read from it.
    QStringList koepfe;
    for (int s = 0; s < gezeigt->columnCount(); ++s)
        koepfe.append(gezeigt->headerData(s, Qt::Horizontal).toString());
    QList<int> breiten;
    for (int s = 0; s < gezeigt->columnCount(); ++s)
        breiten.append(lb_daten_zeilen->columnWidth(s));
    // The design model takes the shown columns' headings, without rows, and the list shows it.
    lb_daten_zeilen->setze_spalten(koepfe, int(koepfe.size()), lb_daten_zeilen->breiten_angabe());
    // The design model must be without rows before the list returns to it, or rows from an earlier
    // use would appear.
    lb_daten_zeilen->setze_zeilen({});
    lb_daten_zeilen->setModel(nullptr);
    // Set last, because changing columns and model can resize the sections. A column the user
    // dragged to 240 pixels is 240 pixels wide again.
    for (int s = 0; s < breiten.size(); ++s)
        lb_daten_zeilen->setColumnWidth(s, breiten.at(s));
}
