/*
 * Runs the journal evaluation page: it loads a list of journal files, searches them for events,
 * sub-types, organic values or planets with organic finds, and shows and saves the results. The
 * file buttons fill Grund_funktionen::Datei_namen, which the searches take as input. Event and
 * planet searches share one journal_such_arbeiter, so only one of them runs at a time, and its
 * answers come back through such_ergebnis or such_fehler; the organic values have a worker of
 * their own. Results are kept in shared lists of Auswertung_von_files and Grund_funktionen, where
 * the save functions are meant to find them. The text view is mirrored into
 * zvf::e_text_darstellung in the same way.
 */
#include "ui/hauptfenster/journal_auswertungs_seite.h"

#include "core/aenderungs_meldungen.h"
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
#include "core/protokoll.h"
#include "programm/bio_werte_ergaenzung.h"
#include "programm/datenbank_betrachter.h"
#include "store/datei_ein_und_ausgabe.h"
#include "store/sternsysteme_datei.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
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

namespace zvf = zentrale_variablen_festlegungen;
namespace avf = Auswertung_von_files;

namespace {

// A date field: day, month and the year's last two digits after the fixed century "20", so
// 161024 typed is 16.10.2024. Once the user types into it, its mask keeps the separators and the
// century in the text, so a complete date is ten characters and the length rules count the
// digits typed. Empty and without the focus it has no mask and shows what to type: with the mask
// its separators and the century would stand there alone (".  .20").
class datums_feld : public QObject {
public:
    // Call this once for a field, since each call installs one more filter. The field is the
    // filter's parent and deletes it.
    static void einrichten(QLineEdit* feld)
    {
        feld->setInputMask({});
        feld->clear();
        feld->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
        feld->installEventFilter(new datums_feld(feld));
    }

protected:
    // Watches the field for the moments when the mask has to come or go. Only the click that
    // starts a date is swallowed; the other events still reach the field.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        if (!feld)
            return false;
        // A click into a field without a date starts typing at the day, wherever it hits: the
        // digits would otherwise land in the year.
        if (ereignis->type() == QEvent::MouseButtonPress && nichts_getippt(feld->text())) {
            feld->setFocus(Qt::MouseFocusReason);
            tippen_beginnt(feld);
            // If the field handled the click as well, it would put the cursor under the pointer
            // again.
            return true;
        }
        // A key press counts as well as the focus, so typing finds the mask even if the field
        // already had the focus without one.
        if ((ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::KeyPress) && feld->inputMask().isEmpty())
            tippen_beginnt(feld);
        else if (ereignis->type() == QEvent::FocusOut && !feld->inputMask().isEmpty() && nichts_getippt(feld->text())) {
            // The mask goes first: while it is set, clear() would leave the separators and the
            // century standing. A date typed in part keeps both mask and digits.
            feld->setInputMask({});
            feld->clear();
        }
        return false;
    }

private:
    explicit datums_feld(QObject* eltern) : QObject(eltern) {}

    // The mask in place (once), the cursor at the day.
    static void tippen_beginnt(QLineEdit* feld)
    {
        if (feld->inputMask().isEmpty()) {
            const QString bisher = feld->text();
            // "9" takes a digit or stays blank, and the backslashes make the 2 and the 0 fixed
            // characters. Typing 161024 gives 16.10.2024.
            feld->setInputMask(QStringLiteral("99.99.\\2\\099"));
            // Setting a mask alters the text, so the earlier text is put in again to be fitted to
            // it.
            feld->setText(bisher);
        }
        feld->setCursorPosition(0);
    }

    // The masked text holds only the separators and the fixed century.
    static bool nichts_getippt(QString text)
    {
        // An untouched mask reads "..20", which leaves "20". With 20 typed as the day it reads
        // "20..20", which leaves "2020" and so counts as typed.
        text.remove(u'.');
        return text.isEmpty() || text == QStringLiteral("20");
    }
};

using such_art = journal_such_arbeiter::art;

// More than 10,000 lines of one event: the last 10,001 are shown.
constexpr qsizetype k_max_event_zeilen = 10001;

// One field of a tab-separated result line, counted from 1.
QString feld(const QString& eintrag, qint64 n) { return Basiczusatzfunktionen::mynthfield(eintrag, u"\t", n); }

}

namespace {

using namespace haupt_fenster_layout;
using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"tl_event_name", label, "", 0, 165, 259, 144, 20, "LB", 9, "", k_schema, "Opening"},
    {"pb_speicher_eventbeispiele", knopf, "", 0, 767, 136, 176, 22, "", 6, "Speicher Eventbeispiele", "aus;abbrechen;schrift", "Pressed,Opening"},
    {"Eventsuche", knopf, "", 0, 551, 135, 207, 22, "", 5, "Suche Events plus 1 Beispiel", "aus;abbrechen;schrift=14", "Pressed,Opening"},
    {"TextField2", textfeld, "", 0, 469, 136, 80, 22, "", 4, "", k_schema, "Opening"},
    {"Lade_tag_files", knopf, "", 0, 200, 136, 158, 22, "", 2, "ZeigeFiles von bis", "aus;abbrechen", "Pressed,Opening"},
    {"TextField1", textfeld, "", 0, 370, 136, 80, 22, "", 3, "", k_schema, "Opening,TextChanged"},
    {"Load_files", knopf, "", 0, 28, 136, 145, 22, "", 1, "Zeige alle Files", "abbrechen", "Pressed"},
    {"Auflistung_ergebnisse", liste, "", 0, 30, 176, 895, 71, "LTRB", 7, "Liste\tTest", "breiten=90%,10%;schrift", "CellPressed,SelectionChanged,Opening"},
    {"Text_darstellung", textbereich, "", 0, 32, 301, 895, 200, "LRB", 15, "", k_schema, "Opening"},
    {"Label1", label, "", 0, 29, 259, 129, 20, "LB", 8, "ausgewähltes Event:", "schrift=14;schema_text", "Opening"},
    {"pb_suche_ein_event", knopf, "", 0, 312, 260, 80, 22, "LB", 10, "Suche", "aus;abbrechen;schrift", "Pressed,Opening"},
    {"Label3", label, "", 0, 397, 261, 223, 20, "LB", 11, "Suche Untertypen nach Keyword:", "schrift=14;schema_text", "Opening"},
    {"tf_unter_typ", textfeld, "", 0, 624, 259, 131, 27, "LB", 12, "", k_schema, "TextChanged,Opening"},
    {"pb_suche_unter_typen", knopf, "", 0, 767, 260, 80, 21, "LB", 13, "Suche", "aus;abbrechen;schrift", "Pressed,Opening"},
    {"event_untertypen_speichern", knopf, "", 0, 851, 260, 92, 22, "LB", 14, "Speichern", "aus;abbrechen;schrift", "Pressed,Opening"},
    {"pb_suche_bio_werte", knopf, "", 0, 570, 513, 164, 20, "RB", 17, "Suche Bio Werte", "aus;schrift", "Pressed,Opening"},
    {"Speicher_sternensysteme", knopf, "", 0, 750, 513, 186, 20, "RB", 18, "Speicher Systeme", "abbrechen;schrift", "Pressed,Opening"},
    {"la_fortschritt_anz", label, "", 0, 463, 513, 82, 20, "RB", 19, "0/0", "schwarz;zentriert", "Opening"},
    {"pb_planeten_mit_bios_suchen", knopf, "", 0, 28, 513, 192, 20, "RB", 20, "Suche Planeten mit Bios", "aus;schrift", "Opening,Pressed"},
    {"CheckBox1", haken, "", 0, 240, 513, 211, 20, "RB", 21, "nur Planeten mit BioScans", "schrift", "ValueChanged,Opening"},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(JOURNAL_AUSWERTUNGS_SEITE_ELEMENTE)};

}

// Builds the page from k_tabelle, then sets up the list, the two workers and the stored settings.
// The objects created here have the page or one of its controls as parent and go with it.
// auswertung_events belongs to another part of the window and may be null.
journal_auswertungs_seite::journal_auswertungs_seite(fenster_bauer& eltern, QPushButton* auswertung_events)
    : tab_seite(eltern, {"tp_Daten_auswertungs_panel_pp", 1}), m_auswertung_events(auswertung_events)
{
    // The list of expected controls and the assignment of the members come from the same macro, so
    // a control added to the table belongs in that macro too. The members are used from the
    // assignment on, not before.
    baue(k_tabelle, k_erwartet);
    TAB_SEITE_ZUWEISUNGEN(JOURNAL_AUSWERTUNGS_SEITE_ELEMENTE)
    m_auflistung = new text_zeilen_modell({QStringLiteral("Liste"), QStringLiteral("Text")}, this);
    // The model has to be set before the connection below, because setting it replaces the list's
    // selection model.
    Auflistung_ergebnisse->setModel(m_auflistung);
    Auflistung_ergebnisse->setze_breiten_angabe(QStringLiteral("90%,10%"));
    // Moving through the rows only shows them; pressing a row also frees the search for its event,
    // see Auflistung_ergebnisse_CellPressed.
    connect(Auflistung_ergebnisse->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    ergebnis_zeile_zeigen(index.row(), false);
            });
    // Names and example lines line up in columns of one character width.
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The setting 0 keeps the fixed font's own size, but not above the run's cap on a small screen.
    if (massstab::einstellungs_punkte() > 0)
        fest.setPointSize(int(massstab::einstellungs_punkte()));
    else if (massstab::schrift_kappe() > 0 && fest.pointSizeF() > massstab::schrift_kappe())
        fest.setPointSize(massstab::schrift_kappe());
    // With the setting at 0, a cap of 11 and a system font of 13 points the list gets 11. With the
    // setting at 14 it gets 14, whatever the cap is.
    Auflistung_ergebnisse->setFont(fest);
    m_such_arbeiter = new journal_such_arbeiter(this);
    connect(m_such_arbeiter, &journal_such_arbeiter::fortschritt, la_fortschritt_anz, &QLabel::setText);
    connect(m_such_arbeiter, &journal_such_arbeiter::datei_fehlt, this, [](const QString& pfad) {
        Grund_funktionen::fehler_anzeige(
            Textdaten::wtxt_oder(Textdaten::k_wtxt_Datei_nicht_gefunden_dp, QStringLiteral("Datei nicht gefunden: ")) + pfad);
    });
    // The developer window, while it is open, shows the file the search reads.
    connect(m_such_arbeiter, &journal_such_arbeiter::datei_beginnt, this,
            [](const QString& pfad) { Grund_funktionen::interne_daten_ersetzen(1, pfad + QStringLiteral("\r\n")); });
    // The kind of search travels as an int through the page's own methods and is turned back into
    // the enum there.
    connect(m_such_arbeiter, &journal_such_arbeiter::fertig, this,
            [this](journal_such_arbeiter::art was, const QStringList& ergebnis) { such_ergebnis(int(was), ergebnis); });
    connect(m_such_arbeiter, &journal_such_arbeiter::fehlgeschlagen, this,
            [this](journal_such_arbeiter::art was, const QString& grund) { such_fehler(int(was), grund); });
    // The organic-value search reads the sales on a worker and teaches the tables in slices.
    m_bio_werte = new bio_werte_ergaenzung(this);
    connect(m_bio_werte, &bio_werte_ergaenzung::fertig, this, [this] {
        Text_darstellung->setPlainText(bio_werte_zeilen().join(QStringLiteral("\r\n")));
        // Asks for the file list as it is now, since it may have been reloaded while the search
        // ran.
        pb_suche_bio_werte->setEnabled(!Grund_funktionen::Datei_namen.isEmpty());
    });

    // Both fields get the mask handling before the user can reach them.
    for (QLineEdit* datum : {TextField1, TextField2})
        datums_feld::einrichten(datum);
    Lade_tag_files->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Zeige_Files_von_bis, QStringLiteral("Zeige Files von ... bis")));
    Eventsuche->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Suche_Events_plus_1_Beispiel,
                                             QStringLiteral("Suche Events plus 1 Beispiel")));
    pb_suche_unter_typen->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_suche, QStringLiteral("Suche")));
    event_untertypen_speichern->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_speichern, QStringLiteral("Speichern")));
    la_fortschritt_anz->clear();
    tl_event_name->clear();
    {
        // Showing the stored setting is not a change by the user, so the handler stays out of it.
        const QSignalBlocker sperre(CheckBox1);
        CheckBox1->setChecked(avf::flag_nur_planeten_mit_bio_scans);
    }
    Text_darstellung->setAcceptRichText(false);
    // The journal evaluation reads what the text view shows (a market shown there belongs to the
    // station just left) and may empty it.
    zvf::e_text_darstellung.clear();
    // From here on, whatever is put into the text view is copied to the shared text. Clearing in
    // the other direction goes through the view as well, so the copy follows by itself.
    connect(Text_darstellung, &QTextEdit::textChanged, this,
            [this] { zvf::e_text_darstellung = Text_darstellung->toPlainText(); });
    connect(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::text_darstellung_geleert, Text_darstellung,
            &QTextEdit::clear);
}

void journal_auswertungs_seite::Load_files_Pressed()
{
    // The two file buttons take the font-size setting when pressed, not when they open.
    schrift_groesse_setzen(Load_files, massstab::einstellungs_punkte());
    // Both bounds are empty, where Lade_tag_files_Pressed passes a first and a last day.
    Datei_ein_und_ausgabe::Lade_Files(QString(), QString(), Grund_funktionen::Datei_namen);
    Datei_namen_in_listbox();
}

// A complete date such as 16.10.2024 has ten characters; with one digit of the year lacking the
// masked text has nine and the button stays off.
void journal_auswertungs_seite::TextField1_TextChanged(const QString& text) { Lade_tag_files->setEnabled(text.size() > 9); }

void journal_auswertungs_seite::Lade_tag_files_Pressed()
{
    schrift_groesse_setzen(Lade_tag_files, massstab::einstellungs_punkte());
    const QString von = TextField1->text();
    // An untouched mask gives "..20", four characters, so this also catches a field that has the
    // focus but no date.
    if (von.size() <= 5) {
        dienste().meldung(QStringLiteral("Bitte rechts ein Datum eingeben"));
        return;
    }
    const QString anfang = Grund_funktionen::wandele_datum_in_jjmmtt(von);
    // Without a second date the end equals the start, so that a single day is loaded.
    const QString ende = TextField2->text().size() > 5 ? Grund_funktionen::wandele_datum_in_jjmmtt(TextField2->text()) : anfang;
    Datei_ein_und_ausgabe::Lade_Files(anfang, ende, Grund_funktionen::Datei_namen);
    Datei_namen_in_listbox();
    // The button is passed in from outside and may be null.
    if (m_auswertung_events)
        m_auswertung_events->setEnabled(true);
}

// Shows the loaded paths in the list and frees the searches that need files. Both file buttons end
// here, so the rules for enabling stand in one place.
void journal_auswertungs_seite::Datei_namen_in_listbox()
{
    QStringList zeilen;
    for (const QString& pfad : std::as_const(Grund_funktionen::Datei_namen))
        zeilen.append(pfad);
    // Has to come before the elide mode below, because it sets that mode to the right end for its
    // own rows.
    ergebnisse_in_listbox(zeilen, QStringLiteral("90%,10%"), false);
    // The paths of one folder differ only at their end: a path too long for its row loses its
    // middle, so the file names stay apart.
    Auflistung_ergebnisse->setTextElideMode(Qt::ElideMiddle);
    const bool dateien = !Grund_funktionen::Datei_namen.isEmpty();
    Eventsuche->setEnabled(dateien);
    // A search already running keeps its button off even though files are there; the end of that
    // search switches it on again.
    pb_suche_bio_werte->setEnabled(dateien && !m_bio_werte->laeuft());
    pb_planeten_mit_bios_suchen->setEnabled(dateien && !m_such_arbeiter->laeuft());
    // Only switched off here. Switching it on needs an event, which comes from a pressed row in
    // ergebnis_zeile_zeigen.
    if (!dateien)
        pb_suche_ein_event->setEnabled(false);
}

// Splits result lines into the two columns of the list. A line without a tab, such as a file path,
// goes whole into the first column. With dritte_anhaengen the third field joins the second:
// "A\tB\tC" becomes "A" and "B - C".
void journal_auswertungs_seite::ergebnisse_in_listbox(const QStringList& zeilen, const QString& breiten, bool dritte_anhaengen)
{
    Auflistung_ergebnisse->setTextElideMode(Qt::ElideRight);
    QList<QStringList> liste;
    liste.reserve(zeilen.size());
    for (const QString& z : zeilen) {
        QString zweite = feld(z, 2);
        if (dritte_anhaengen)
            zweite += QStringLiteral(" - ") + feld(z, 3);
        liste.append({z.contains(u'\t') ? feld(z, 1) : z, zweite});
    }
    m_auflistung->setze(liste);
    // The widths differ by content: paths need nearly the whole row, while event names leave most
    // of it to the example.
    Auflistung_ergebnisse->setze_breiten_angabe(breiten);
}

// Shows one row of the list in the text view and, for an event, its name in the label.
// suche_freigeben says whether the row may also switch on the search for that event.
void journal_auswertungs_seite::ergebnis_zeile_zeigen(int zeile, bool suche_freigeben)
{
    // The row number comes from a signal, so it is checked against what the model holds now.
    if (zeile < 0 || zeile >= m_auflistung->rowCount())
        return;
    const QStringList& z = m_auflistung->zeilen().at(zeile);
    const QString erste = z.value(0);
    // A row ending in .log is a journal file and not an event: its path is shown, while the event
    // name and the search button stay as they were.
    if (erste.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive)) {
        Text_darstellung->setPlainText(erste);
        return;
    }
    QString zweite = z.value(1);
    // Null characters are taken out of the example before it is shown.
    zweite.remove(QChar(0));
    Text_darstellung->setPlainText(zweite);
    tl_event_name->setText(erste);
    if (suche_freigeben && !erste.isEmpty())
        pb_suche_ein_event->setEnabled(true);
}

void journal_auswertungs_seite::Auflistung_ergebnisse_CellPressed(const QModelIndex& index)
{
    if (index.isValid())
        ergebnis_zeile_zeigen(index.row(), true);
}

// Starts one of the three event searches, which all run the same function and differ only in the
// terms set beforehand. Returns false, after telling the user, if the worker is still busy.
bool journal_auswertungs_seite::starte_event_suche(int was)
{
    avf::such_auftrag auftrag;
    auftrag.dateien = Grund_funktionen::Datei_namen;
    auftrag.event_fuer_suche = Grund_funktionen::event_fuer_suche;
    auftrag.event_fuer_untertyp = Grund_funktionen::event_fuer_untertyp;
    auftrag.untertyp_bezeichner = Grund_funktionen::event_untertyp_bezeichner;
    // The request is filled here and captured by value, so the search keeps its files and terms
    // even if the shared variables change while it runs.
    const bool gestartet = m_such_arbeiter->starte(such_art(was), [auftrag](const avf::such_meldungen& m) {
        return avf::suche_alle_events(auftrag, m);
    });
    if (!gestartet)
        dienste().meldung(QStringLiteral("Eine Suche in den Journaldateien läuft noch. Bitte warte, bis sie fertig ist."));
    else
        Grund_funktionen::interne_daten_ersetzen(1, QString());
    return gestartet;
}

void journal_auswertungs_seite::Eventsuche_Pressed()
{
    // While a search runs, this call serves only to show the notice. Leaving before the terms are
    // touched matters, because such_ergebnis reads event_fuer_untertyp when the running search
    // ends; cleared too early, sub-types would be taken for a list of event names.
    if (m_such_arbeiter->laeuft()) {
        starte_event_suche(int(such_art::alle_events));
        return;
    }
    // With neither an event nor a sub-type set, the search collects the names of the events, each
    // with an example.
    Grund_funktionen::event_fuer_untertyp.clear();
    Grund_funktionen::event_fuer_suche.clear();
    tl_event_name->clear();
    tf_unter_typ->clear();
    // The event name and the sub-type were just emptied, so the searches built on them are locked
    // until a row is pressed or a keyword typed.
    pb_suche_ein_event->setEnabled(false);
    pb_suche_unter_typen->setEnabled(false);
    starte_event_suche(int(such_art::alle_events));
}

void journal_auswertungs_seite::pb_speicher_eventbeispiele_Pressed() { Datei_ein_und_ausgabe::Speichere_eventbeispiele(); }

void journal_auswertungs_seite::pb_suche_ein_event_Pressed()
{
    if (m_such_arbeiter->laeuft()) {
        starte_event_suche(int(such_art::ein_event));
        return;
    }
    // Set one term and clear the other: the two decide which kind of search the shared function
    // carries out.
    Grund_funktionen::event_fuer_suche = tl_event_name->text();
    Grund_funktionen::event_fuer_untertyp.clear();
    Grund_funktionen::flag_untertyp = false;
    starte_event_suche(int(such_art::ein_event));
}

void journal_auswertungs_seite::tf_unter_typ_TextChanged(const QString& text) { pb_suche_unter_typen->setEnabled(!text.isEmpty()); }

void journal_auswertungs_seite::pb_suche_unter_typen_Pressed()
{
    if (m_such_arbeiter->laeuft()) {
        starte_event_suche(int(such_art::untertypen));
        return;
    }
    Grund_funktionen::event_fuer_untertyp = tl_event_name->text();
    // The colon makes the keyword end where a name in the journal ends: "Wert" is passed on as
    // "Wert:".
    Grund_funktionen::event_untertyp_bezeichner = tf_unter_typ->text() + u':';
    Grund_funktionen::event_fuer_suche.clear();
    Grund_funktionen::flag_untertyp = true;
    starte_event_suche(int(such_art::untertypen));
}

void journal_auswertungs_seite::event_untertypen_speichern_Pressed() { Datei_ein_und_ausgabe::Speichere_event_untertypen(); }

void journal_auswertungs_seite::pb_suche_bio_werte_Pressed()
{
    avf::Event_namen.clear();
    // A refused start is explained to the user only if the reason is a search still running.
    if (!m_bio_werte->starte_mit(Grund_funktionen::Datei_namen)) {
        if (m_bio_werte->laeuft())
            dienste().meldung(QStringLiteral("Die Bio-Werte werden noch gesucht. Bitte warte, bis die Suche fertig ist."));
        return;
    }
    // Like the event searches, this one starts the developer window's file trace afresh; it
    // writes nothing there itself.
    Grund_funktionen::interne_daten_ersetzen(1, QString());
    // Stays off until the worker reports fertig; the handler in the constructor switches it on
    // again.
    pb_suche_bio_werte->setEnabled(false);
}

void journal_auswertungs_seite::Speicher_sternensysteme_Pressed()
{
    QStringList zeilen;
    // The lines are gathered first and then handed over whole, together with the proposed file
    // name and the texts for saving.
    Datei_ein_und_ausgabe::ausgabe_Sternen_systeme_mit_fraktionen(zeilen, true);
    Datei_ein_und_ausgabe::Speichere_Text_daten(zeilen, QStringLiteral("Sternensysteme.txt"),
                                               QStringLiteral("Sternensystemdaten speichern"),
                                               QStringLiteral("Alle Sternensystemdaten werden als Textfile gespeichert"));
}

void journal_auswertungs_seite::pb_planeten_mit_bios_suchen_Pressed()
{
    // The task below captures by value, so the file list, the word for unknown and the debug flag
    // are all read here, before it starts, and the task does not reach into the page.
    const QStringList dateien = Grund_funktionen::Datei_namen;
    // The search asks for "nur Planeten mit BioScans" only when it builds its rows, so a tick
    // set while it reads the files still counts; it reads the box's copy on its own thread.
    m_nur_mit_scans->store(avf::flag_nur_planeten_mit_bio_scans);
    // The function holds its own copy of the pointer to the switch and reads it anew at each call.
    const std::function<bool()> nur_mit_scans = [schalter = m_nur_mit_scans] { return schalter->load(); };
    const QString unbekannt = Textdaten::wtxt_oder(Textdaten::k_wtxt_Unbekannt, QStringLiteral("Unbekannt"));
    const bool mit_event_spalte = zvf::flag_debug_build;
    const bool gestartet = m_such_arbeiter->starte(such_art::planeten, [=](const avf::such_meldungen& m) {
        return avf::suche_planeten_mit_bios(dateien, nur_mit_scans, unbekannt, m.fortschritt, mit_event_spalte);
    });
    if (!gestartet) {
        dienste().meldung(QStringLiteral("Eine Suche in den Journaldateien läuft noch. Bitte warte, bis sie fertig ist."));
        return;
    }
    // Switched on again by such_ergebnis or such_fehler, whichever ends the search.
    pb_planeten_mit_bios_suchen->setEnabled(false);
}

void journal_auswertungs_seite::CheckBox1_ValueChanged(bool an)
{
    // Two places for one setting: the flag is what the next search starts from, the switch is what
    // a running search asks.
    avf::flag_nur_planeten_mit_bio_scans = an;
    m_nur_mit_scans->store(an);
}

// Reports why a search ended without a result. Only the planet search switches its button off at
// the start, so only that one needs it back here; otherwise it would stay locked after a failure.
void journal_auswertungs_seite::such_fehler(int was, const QString& grund)
{
    Grund_funktionen::melde_fehler(korvane_journal(), QStringLiteral("Die Suche in den Journaldateien ist gescheitert"), grund);
    if (such_art(was) == such_art::planeten)
        pb_planeten_mit_bios_suchen->setEnabled(!Grund_funktionen::Datei_namen.isEmpty());
}

// Takes the result of a finished search, stores it in the shared list that belongs to its kind and
// shows it. The save buttons follow whether there is anything to save.
void journal_auswertungs_seite::such_ergebnis(int was, const QStringList& ergebnis)
{
    switch (such_art(was)) {
    case such_art::alle_events:
        avf::Event_namen = ergebnis;
        ergebnisse_in_listbox(ergebnis, QStringLiteral("20%,80%"), false);
        pb_speicher_eventbeispiele->setEnabled(!ergebnis.isEmpty());
        break;
    case such_art::ein_event: {
        avf::event_texte = ergebnis;
        // Of 12,000 lines the view starts at index 12,000 - 10,001 = 1,999; with fewer than 10,001
        // lines max() gives 0 and all are shown. The full result stays in event_texte.
        const QStringList gezeigt = ergebnis.mid(std::max<qsizetype>(0, ergebnis.size() - k_max_event_zeilen));
        Text_darstellung->setPlainText(gezeigt.isEmpty() ? QString() : gezeigt.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        event_untertypen_speichern->setEnabled(!ergebnis.isEmpty());
        break;
    }
    case such_art::untertypen: {
        // Without a chosen event the search had no event to take values of and listed every
        // event's name instead: those are the event examples now (the list keeps its rows), and
        // there are no sub-types to show or save.
        if (Grund_funktionen::event_fuer_untertyp.isEmpty()) {
            avf::Event_namen = ergebnis;
            Grund_funktionen::Event_untertyp_namen.clear();
            Text_darstellung->clear();
            event_untertypen_speichern->setEnabled(false);
            break;
        }
        Grund_funktionen::Event_untertyp_namen = ergebnis;
        QString text;
        // Only the first field of each line is shown; the complete lines stay in
        // Event_untertyp_namen.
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
        // Files may have been reloaded during the search, so the button follows the present list
        // and is not simply switched on.
        pb_planeten_mit_bios_suchen->setEnabled(!Grund_funktionen::Datei_namen.isEmpty());
        Datei_ein_und_ausgabe::Speichere_Text_daten(ergebnis, QStringLiteral("Planeten mit Bios.txt"),
                                                   QStringLiteral("Planeten mit Biodaten speichern"),
                                                   QStringLiteral("Die gefundenen Bio-Daten werden als Textfile gespeichert"));
        break;
    }
}
