// The data tab's journal evaluation page and database viewer, and the commander data tab's
// value labels and carrier cargo editor.
//
// The journal searches run one at a time on a worker thread: each gets copies of the file list
// and of its search terms when it starts, and its result comes back by signal. Only this window,
// on its own thread, writes the module lists that the save buttons read.

#include "ui/hauptfenster/haupt_fenster.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_ereignis.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zeit.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/auswertung_von_files_zustand.h"
#include "journal/journal_dateien.h"
#include "journal/journal_such_arbeiter.h"
#include "programm/datenbank_betrachter.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/sternsysteme_datei.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/handel/fc_ladungs_editor_seite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zvf = zentrale_variablen_festlegungen;
namespace avf = Auswertung_von_files;

namespace {

using such_art = journal_such_arbeiter::art;

// More than 10,000 lines of one event: the last 10,001 are shown.
constexpr qsizetype k_max_event_zeilen = 10001;

// Drives the journal searches, the database viewer and the commander data page. Each page has a
// binding method that must run before its handlers, since it creates the models, the search
// worker, the viewer and the cargo editor they use. A search takes the loaded file list and the
// terms kept in Grund_funktionen, runs on the worker and returns to one method that stores and
// shows the result by kind of search. The viewer reports errors as text, where an empty text means
// success, and its data view switches between two models. The commander choice is shared through
// row and page code in the central variables.
QString feld(const QString& eintrag, qint64 n) { return Basiczusatzfunktionen::mynthfield(eintrag, u"\t", n); }

}

void Haupt_fenster::daten_seite_anbinden()
{
    if (!Auflistung_ergebnisse || !Text_darstellung || !LB_Database_tables)
        return;
    m_auflistung = new text_zeilen_modell({QStringLiteral("Liste"), QStringLiteral("Text")}, this);
    // The model must be set before the connection below, because setting a model gives the view a
    // new selection model, and a connection to the old one would no longer report anything.
    Auflistung_ergebnisse->setModel(m_auflistung);
    Auflistung_ergebnisse->setze_breiten_angabe(QStringLiteral("90%,10%"));
    connect(Auflistung_ergebnisse->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                // Moving through the rows shows the text without releasing the single-event
                // search. That takes a press on the row, which calls the same method with true.
                if (index.isValid())
                    ergebnis_zeile_zeigen(index.row(), false);
            });
    m_such_arbeiter = new journal_such_arbeiter(this);
    connect(m_such_arbeiter, &journal_such_arbeiter::fortschritt, la_fortschritt_anz, &QLabel::setText);
    connect(m_such_arbeiter, &journal_such_arbeiter::fertig, this,
            [this](journal_such_arbeiter::art was, const QStringList& ergebnis) { such_ergebnis(int(was), ergebnis); });

    // Day, month and a year of four digits from 2000 on: the separators stay in the text, so a
    // complete date is ten characters and the length rules count the digits typed.
    for (QLineEdit* datum : {TextField1, TextField2}) {
        // The backslash makes the 2 a fixed character. An untouched field therefore reads "..2",
        // which is 3 characters and not 0, so the date checks compare lengths and do not ask for
        // an empty text.
        datum->setInputMask(QStringLiteral("99.99.\\2999"));
        datum->clear();
    }
    Lade_tag_files->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Zeige_Files_von_bis, QStringLiteral("Zeige Files von ... bis")));
    Eventsuche->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Suche_Events_plus_1_Beispiel,
                                             QStringLiteral("Suche Events plus 1 Beispiel")));
    pb_suche_unter_typen->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_suche, QStringLiteral("Suche")));
    event_untertypen_speichern->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_speichern, QStringLiteral("Speichern")));
    la_fortschritt_anz->clear();
    tl_event_name->clear();
    {
        // The box shows the stored flag; with the signal blocked, setting it does not write the
        // flag back.
        const QSignalBlocker sperre(CheckBox1);
        CheckBox1->setChecked(avf::flag_nur_planeten_mit_bio_scans);
    }
    Text_darstellung->setAcceptRichText(false);
    if (bb_hile_hf_utab_daten)
        bb_hile_hf_utab_daten->setVisible(zvf::flag_hilfe_ist_da);
    // The data tab opens on its second page.
    tp_Daten_auswertungs_panel_pp->setCurrentIndex(1);

    // The views below receive addresses of models that are reached through this object, so it has
    // to exist as long as the views show them.
    m_datenbank = std::make_unique<datenbank_betrachter>();
    LB_Database_tables->setModel(&m_datenbank->tabellen_liste());
    LB_spalten_namen_gew_table->setModel(&m_datenbank->spalten_wahl());
    // The column list keeps the columns' order: its heading sorts nothing.
    LB_spalten_namen_gew_table->setSortingEnabled(false);
    lb_daten_zeilen->setModel(&m_datenbank->daten());
    la_zeilenzahl->clear();
    pb_opendata_base->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_waehle_datenbank, QStringLiteral("Wähle Datenbank")));
    la_datenbank_anzeige->setText(
        Textdaten::wtxt_oder(Textdaten::k_wtxt_keine_Datenbank_geoeffnet, QStringLiteral("Keine Datenbank geöffnet")));
    Label13->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_zeilenanzahl, QStringLiteral("Zeilenanzahl")) + u':');
    cb_gewaehlte_spalten_darstellen->setText(
        Textdaten::wtxt_oder(Textdaten::k_wtxt_Spalten_anzeigen, QStringLiteral("Spalten anzeigen")));
}

void Haupt_fenster::bb_hile_hf_utab_daten_Pressed()
{
    static constexpr qint64 k_seiten[] = {zvf::k_w_hilfe_index_hf_tab_daten_ausw, zvf::k_w_hilfe_index_hf_tab_daten_bear,
                                          zvf::k_w_hilfe_index_hf_tab_daten_ravazi};
    const int seite = tp_Daten_auswertungs_panel_pp->currentIndex();
    // The page index picks the help entry: page 0 takes the first one, page 2 the third. With no
    // page, or one beyond the table, -1 is passed on and the table is not read.
    Grund_funktionen::zeige_hilfe(seite >= 0 && seite < 3 ? k_seiten[seite] : -1);
}

// ---- journal evaluation page ----

void Haupt_fenster::Load_files_Pressed()
{
    Datei_ein_und_ausgabe::Lade_Files(QString(), QString(), Grund_funktionen::Datei_namen);
    Datei_namen_in_listbox();
}

// Only a complete date such as 05.03.2024, with 10 characters, releases the button.
void Haupt_fenster::TextField1_TextChanged(const QString& text) { Lade_tag_files->setEnabled(text.size() > 9); }

void Haupt_fenster::Lade_tag_files_Pressed()
{
    const QString von = TextField1->text();
    if (von.size() <= 5) {
        dienste().meldung(QStringLiteral("Bitte rechts ein Datum eingeben"));
        return;
    }
    const QString anfang = Grund_funktionen::wandele_datum_in_jjmmtt(von);
    // Without a second date the first one serves as both ends, so that a single day is loaded:
    // 05.03.2024 alone means from that day to that day.
    const QString ende = TextField2->text().size() > 5 ? Grund_funktionen::wandele_datum_in_jjmmtt(TextField2->text()) : anfang;
    Datei_ein_und_ausgabe::Lade_Files(anfang, ende, Grund_funktionen::Datei_namen);
    Datei_namen_in_listbox();
    if (auswertung_events)
        auswertung_events->setEnabled(true);
}

void Haupt_fenster::Datei_namen_in_listbox()
{
    QStringList zeilen;
    for (const QString& pfad : std::as_const(Grund_funktionen::Datei_namen))
        zeilen.append(pfad);
    ergebnisse_in_listbox(zeilen, QStringLiteral("90%,10%"), false);
    // An empty file list locks the searches. The planet search also stays locked while a search
    // runs; its own result releases it again. The single-event search is only ever locked here,
    // since it also needs an event name from a pressed row.
    const bool dateien = !Grund_funktionen::Datei_namen.isEmpty();
    Eventsuche->setEnabled(dateien);
    pb_planeten_mit_bios_suchen->setEnabled(dateien && !m_such_arbeiter->laeuft());
    if (!dateien)
        pb_suche_ein_event->setEnabled(false);
}

// Turns tab-separated lines into two columns. "A\tB\tC" becomes "A" and "B", or "A" and "B - C"
// when the third field is asked for. A line without a tab, such as a file path, goes whole into
// the first column.
void Haupt_fenster::ergebnisse_in_listbox(const QStringList& zeilen, const QString& breiten, bool dritte_anhaengen)
{
    QList<QStringList> liste;
    liste.reserve(zeilen.size());
    for (const QString& z : zeilen) {
        QString zweite = feld(z, 2);
        if (dritte_anhaengen)
            zweite += QStringLiteral(" - ") + feld(z, 3);
        liste.append({z.contains(u'\t') ? feld(z, 1) : z, zweite});
    }
    m_auflistung->setze(liste);
    Auflistung_ergebnisse->setze_breiten_angabe(breiten);
}

void Haupt_fenster::ergebnis_zeile_zeigen(int zeile, bool suche_freigeben)
{
    if (zeile < 0 || zeile >= m_auflistung->rowCount())
        return;
    const QStringList& z = m_auflistung->zeilen().at(zeile);
    const QString erste = z.value(0);
    // A row with a log file holds a path and no event. Only the path is shown, and the event name
    // and the search button stay as they were, so a file name cannot become a search term.
    if (erste.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive)) {
        Text_darstellung->setPlainText(erste);
        return;
    }
    QString zweite = z.value(1);
    // Null characters are taken out before the text goes to the text field.
    zweite.remove(QChar(0));
    Text_darstellung->setPlainText(zweite);
    tl_event_name->setText(erste);
    if (suche_freigeben && !erste.isEmpty())
        pb_suche_ein_event->setEnabled(true);
}

void Haupt_fenster::Auflistung_ergebnisse_CellPressed(const QModelIndex& index)
{
    if (index.isValid())
        ergebnis_zeile_zeigen(index.row(), true);
}

// Starts one of the three event searches with the terms the caller has put into Grund_funktionen
// before. Returns false and tells the user when the worker refuses because a search is still
// running.
bool Haupt_fenster::starte_event_suche(int was)
{
    avf::such_auftrag auftrag;
    auftrag.dateien = Grund_funktionen::Datei_namen;
    auftrag.event_fuer_suche = Grund_funktionen::event_fuer_suche;
    auftrag.event_fuer_untertyp = Grund_funktionen::event_fuer_untertyp;
    auftrag.untertyp_bezeichner = Grund_funktionen::event_untertyp_bezeichner;
    // The order is captured by value, so the worker has its own copy and later changes to the file
    // list or the terms do not reach the running search.
    const bool gestartet = m_such_arbeiter->starte(such_art(was), [auftrag](const avf::fortschritt_meldung& f) {
        return avf::suche_alle_events(auftrag, f);
    });
    if (!gestartet)
        dienste().meldung(QStringLiteral("Eine Suche in den Journaldateien läuft noch. Bitte warte, bis sie fertig ist."));
    return gestartet;
}

void Haupt_fenster::Eventsuche_Pressed()
{
    // Asked first, so that a refused press leaves the terms and fields of the running search
    // alone. The start is still requested, because its refusal is what shows the message.
    if (m_such_arbeiter->laeuft()) {
        starte_event_suche(int(such_art::alle_events));
        return;
    }
    // Both terms are emptied so that the order names no single event. The buttons for the narrower
    // searches are locked until a row is pressed and a subtype is typed again.
    Grund_funktionen::event_fuer_untertyp.clear();
    Grund_funktionen::event_fuer_suche.clear();
    tl_event_name->clear();
    tf_unter_typ->clear();
    pb_suche_ein_event->setEnabled(false);
    pb_suche_unter_typen->setEnabled(false);
    starte_event_suche(int(such_art::alle_events));
}

void Haupt_fenster::pb_speicher_eventbeispiele_Pressed() { Datei_ein_und_ausgabe::Speichere_eventbeispiele(); }

void Haupt_fenster::pb_suche_ein_event_Pressed()
{
    if (m_such_arbeiter->laeuft()) {
        starte_event_suche(int(such_art::ein_event));
        return;
    }
    // The subtype term is cleared, as it may remain from an earlier search and would go into the
    // order along with the event name.
    Grund_funktionen::event_fuer_suche = tl_event_name->text();
    Grund_funktionen::event_fuer_untertyp.clear();
    Grund_funktionen::flag_untertyp = false;
    starte_event_suche(int(such_art::ein_event));
}

void Haupt_fenster::tf_unter_typ_TextChanged(const QString& text) { pb_suche_unter_typen->setEnabled(!text.isEmpty()); }

void Haupt_fenster::pb_suche_unter_typen_Pressed()
{
    if (m_such_arbeiter->laeuft()) {
        starte_event_suche(int(such_art::untertypen));
        return;
    }
    Grund_funktionen::event_fuer_untertyp = tl_event_name->text();
    // The colon is added here, so the user types the bare name: "Type" is searched as "Type:". The
    // event name goes into the subtype term and the plain search term is cleared, the reverse of
    // the single-event search.
    Grund_funktionen::event_untertyp_bezeichner = tf_unter_typ->text() + u':';
    Grund_funktionen::event_fuer_suche.clear();
    Grund_funktionen::flag_untertyp = true;
    starte_event_suche(int(such_art::untertypen));
}

void Haupt_fenster::event_untertypen_speichern_Pressed() { Datei_ein_und_ausgabe::Speichere_event_untertypen(); }

void Haupt_fenster::Speicher_sternensysteme_Pressed()
{
    QStringList zeilen;
    Datei_ein_und_ausgabe::ausgabe_Sternen_systeme_mit_fraktionen(zeilen, true);
    Datei_ein_und_ausgabe::Speichere_Text_daten(zeilen, QStringLiteral("Sternensysteme.txt"),
                                               QStringLiteral("Sternensystemdaten speichern"),
                                               QStringLiteral("Alle Sternensystemdaten werden als Textfile gespeichert"));
}

void Haupt_fenster::pb_planeten_mit_bios_suchen_Pressed()
{
    // Files, flag and the translated word are read here on the window's thread, and the function
    // below works on copies. Switching the check box during a run therefore counts from the next
    // search on.
    const QStringList dateien = Grund_funktionen::Datei_namen;
    const bool nur_mit_scans = avf::flag_nur_planeten_mit_bio_scans;
    const QString unbekannt = Textdaten::wtxt_oder(Textdaten::k_wtxt_Unbekannt, QStringLiteral("Unbekannt"));
    const bool gestartet = m_such_arbeiter->starte(such_art::planeten, [=](const avf::fortschritt_meldung& f) {
        return avf::suche_planeten_mit_bios(dateien, nur_mit_scans, unbekannt, f);
    });
    if (!gestartet) {
        dienste().meldung(QStringLiteral("Eine Suche in den Journaldateien läuft noch. Bitte warte, bis sie fertig ist."));
        return;
    }
    // Locked only after a successful start. The result handler is the place that releases it when
    // the planet search ends.
    pb_planeten_mit_bios_suchen->setEnabled(false);
}

void Haupt_fenster::CheckBox1_ValueChanged(bool an) { avf::flag_nur_planeten_mit_bio_scans = an; }

void Haupt_fenster::such_ergebnis(int was, const QStringList& ergebnis)
{
    switch (such_art(was)) {
    case such_art::alle_events:
        // The event search and the planet search write the same list, so the later of the two
        // replaces what the save button for the examples works with.
        avf::Event_namen = ergebnis;
        ergebnisse_in_listbox(ergebnis, QStringLiteral("20%,80%"), false);
        pb_speicher_eventbeispiele->setEnabled(!ergebnis.isEmpty());
        break;
    case such_art::ein_event: {
        avf::event_texte = ergebnis;
        // Of 12,000 lines the first 1,999 are skipped and the last 10,001 shown. With 500 lines
        // the difference is negative, and the maximum turns it into 0, so all are shown. The
        // stored list keeps every line.
        const QStringList gezeigt = ergebnis.mid(std::max<qsizetype>(0, ergebnis.size() - k_max_event_zeilen));
        // An empty result gives an empty field and not a lone line break.
        Text_darstellung->setPlainText(gezeigt.isEmpty() ? QString() : gezeigt.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        event_untertypen_speichern->setEnabled(!ergebnis.isEmpty());
        break;
    }
    case such_art::untertypen: {
        Grund_funktionen::Event_untertyp_namen = ergebnis;
        QString text;
        // Only the first field of each line is shown; the complete lines stay in the stored list.
        for (const QString& e : ergebnis)
            text += feld(e, 1) + QStringLiteral("\r\n");
        Text_darstellung->setPlainText(text);
        event_untertypen_speichern->setEnabled(!ergebnis.isEmpty());
        break;
    }
    case such_art::planeten:
        avf::Event_namen = ergebnis;
        ergebnisse_in_listbox(ergebnis, QStringLiteral("20%,80%"), true);
        pb_speicher_eventbeispiele->setEnabled(!ergebnis.isEmpty());
        // The file list is looked at again, because it can have been replaced or emptied while the
        // search ran.
        pb_planeten_mit_bios_suchen->setEnabled(!Grund_funktionen::Datei_namen.isEmpty());
        Datei_ein_und_ausgabe::Speichere_Text_daten(ergebnis, QStringLiteral("Planeten mit Bios.txt"),
                                                   QStringLiteral("Planeten mit Biodaten speichern"),
                                                   QStringLiteral("Die gefundenen Bio-Daten werden als Textfile gespeichert"));
        break;
    }
}

// ---- database viewer ----

void Haupt_fenster::pb_opendata_base_Pressed()
{
    // An open database is closed before the file dialog appears, so cancelling the dialog leaves
    // the viewer without one. The data view is put back on the row model, as it may still show the
    // event counts.
    if (m_datenbank->ist_offen()) {
        m_datenbank->schliesse();
        la_datenbank_anzeige->clear();
        la_zeilenzahl->clear();
        lb_daten_zeilen->setModel(&m_datenbank->daten());
    }
    const QString pfad = dienste().datei_oeffnen_dialog(QStringLiteral("Wähle Datenbank"), QString());
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    const QString fehler = m_datenbank->oeffne(pfad);
    if (!fehler.isEmpty()) {
        la_datenbank_anzeige->setText(
            Textdaten::wtxt_oder(Textdaten::k_wtxt_keine_Datenbank_geoeffnet, QStringLiteral("Keine Datenbank geöffnet")));
        dienste().meldung(fehler);
        return;
    }
    la_datenbank_anzeige->setText(m_datenbank->name());
    if (m_datenbank->tabellen_liste().rowCount() == 0)
        dienste().meldung(QStringLiteral("This database has no tables."));
}

void Haupt_fenster::LB_Database_tables_CellPressed(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The table name is read from column 0 of the pressed row, whichever column was hit.
    const QString fehler = m_datenbank->waehle_tabelle(index.sibling(index.row(), 0).data().toString());
    if (!fehler.isEmpty()) {
        dienste().meldung(fehler);
        return;
    }
    // The German locale groups the digits with points: 1234567 appears as 1.234.567.
    la_zeilenzahl->setText(QLocale(QLocale::German).toString(m_datenbank->zeilen_anzahl()));
    // Unticking the box would otherwise run its handler, which sets all columns of the newly
    // chosen table.
    const QSignalBlocker sperre(cb_table_spalten);
    cb_table_spalten->setChecked(false);
}

void Haupt_fenster::cb_table_spalten_ValueChanged(bool an) { m_datenbank->spalten_wahl().alle_setzen(an); }

void Haupt_fenster::cb_gewaehlte_spalten_darstellen_Pressed()
{
    w_gewaehlte_daten_spalten = m_datenbank->spalten_wahl().gewaehlte();
    const QString fehler = m_datenbank->zeige_spalten();
    // Set on each press, because the event counts may have taken over the view. This happens
    // before the error is reported, so the view is back on the row model in that case too.
    lb_daten_zeilen->setModel(&m_datenbank->daten());
    if (!fehler.isEmpty())
        dienste().meldung(fehler);
}

void Haupt_fenster::pb_ravazi_events_darstellen_Pressed()
{
    const QString fehler = m_datenbank->zeige_events();
    if (!fehler.isEmpty()) {
        dienste().meldung(fehler);
        return;
    }
    // The view changes to the event counts only after success; after an error it keeps what it
    // showed.
    lb_daten_zeilen->setModel(&m_datenbank->event_zahlen());
}

// ---- commander data tab ----

void Haupt_fenster::cmdr_daten_seite_anbinden()
{
    if (!pp_umschaltung_fc_beladung || !tl_cmdr_pos)
        return;
    tl_cmdr_pos->clear();
    for (QLabel* l : {tl_fc_pos, tl_power, tl_squadron})
        l->setText(QStringLiteral("n. a."));
    // The carrier cargo editor fills the second page.
    QWidget* seite = pp_umschaltung_fc_beladung->widget(1);
    m_fc_ladungs_editor = new fc_ladungs_editor_seite(seite);
    auto* rahmen = new QVBoxLayout(seite);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(m_fc_ladungs_editor);
    pp_umschaltung_fc_beladung->setCurrentIndex(0);
}

void Haupt_fenster::pu_cmdr_for_data_ausw_SelectionChanged(int zeile)
{
    // Row 0 stands for all commanders and row n for entry n-1 of the list: row 3 is entry 2. No
    // selection (-1) is stored as 0. A row beyond the list, or an empty entry, is treated like row
    // 0 below.
    zvf::w_cmdr_daten_auswahl_zeile = std::max(zeile, 0);
    const auto& cmdrs = Event_auswertung::cl_cmdrs;
    const std::shared_ptr<ed_cmdr> cmdr = zeile > 0 && zeile <= cmdrs.size() ? cmdrs.at(zeile - 1) : nullptr;
    if (!cmdr) {
        // "Alle Cmdrs": the positions go, squadron and power keep the last commander's texts.
        tl_cmdr_pos->clear();
        tl_fc_pos->clear();
        pp_umschaltung_fc_beladung->setCurrentIndex(0);
        m_fc_ladungs_editor->setze_cmdr_index(-1);
        return;
    }
    const auto oder_na = [](const QString& text) { return text.isEmpty() ? QStringLiteral("n. a.") : text; };
    tl_cmdr_pos->setText(cmdr->e_position);
    tl_fc_pos->setText(oder_na(cmdr->e_fc_pos));
    tl_squadron->setText(oder_na(cmdr->e_squadron));
    tl_power->setText(oder_na(Grund_funktionen::extrahiere_typ_aus_event(u"Power:", cmdr->e_powerplay).trimmed()));
    // The cargo editor is offered for a commander whose carrier is recorded.
    const QSignalBlocker sperre(pu_cmdr_daten_ausw);
    // findData gives -1 if the entry is missing, so it is added once at most: a recorded carrier
    // with the entry already there changes nothing, and the entry goes when no carrier is
    // recorded.
    const int fcl = pu_cmdr_daten_ausw->findData(QStringLiteral("FCL"));
    if (cmdr->e_fc_status.isEmpty() && fcl >= 0)
        pu_cmdr_daten_ausw->removeItem(fcl);
    else if (!cmdr->e_fc_status.isEmpty() && fcl < 0)
        pu_cmdr_daten_ausw->addItem(Textdaten::wtxt_oder(Textdaten::k_wtxt_fc_ladung_bearbeiten,
                                                         QStringLiteral("FC-Ladung bearbeiten")),
                                    QStringLiteral("FCL"));
    // Called even when the choice stays the same, because the commander behind it has changed and
    // the cargo editor needs the new index.
    pu_cmdr_daten_ausw_SelectionChanged(pu_cmdr_daten_ausw->currentIndex());
}

void Haupt_fenster::pu_cmdr_daten_ausw_SelectionChanged(int zeile)
{
    const QString kennung = zeile >= 0 ? pu_cmdr_daten_ausw->itemData(zeile).toString() : QString();
    zvf::e_cmdr_daten_auswahl_kennung = kennung;
    // The cargo page needs both its entry and a single commander; with all commanders chosen (row
    // 0) the first page is shown. The editor counts from 0, so row 3 hands it index 2.
    const bool fc_ladung = kennung == u"FCL" && zvf::w_cmdr_daten_auswahl_zeile > 0;
    pp_umschaltung_fc_beladung->setCurrentIndex(fc_ladung ? 1 : 0);
    if (fc_ladung)
        m_fc_ladungs_editor->setze_cmdr_index(zvf::w_cmdr_daten_auswahl_zeile - 1);
}
