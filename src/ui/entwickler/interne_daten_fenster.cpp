/*
 * Builds a developer window that shows the program's internal state and starts test actions by
 * button. The constructor creates the controls from k_tabelle; instanz() then shows the window and
 * runs Event_Opening, which raises a shared flag, resets the extra-data list and starts the update
 * timer. Two text areas carry most of the traffic: area 0 takes typed input and dumps, area 1
 * takes results and messages. Traces from the rest of the program arrive as signals, while the
 * timer polls the current system, body and course. Event_Closing undoes the opening, once per
 * window, from closeEvent or else from the destructor.
 */
#include "ui/entwickler/interne_daten_fenster.h"

#include "bgs/tick_inara.h"
#include "core/aenderungs_meldungen.h"
#include "core/ed_cmdr.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/web_leser.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/seitenfenster.h"
#include "programm/cmdr_daten_auswahl.h"
#include "programm/relay_hoerer.h"
#include "store/routen_zustand.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/html_fenster.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/hauptfenster/bgs_seite.h"
#include "ui/hauptfenster/cmdr_daten_seite.h"
#include "ui/hauptfenster/exploration_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>

#include <stdexcept>
#include <vector>

namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The coordinates in k_tabelle are laid out for this size: the widest row ends at 658 + 139 = 797
// and the lowest at 635 + 20 = 655. A control placed beyond 805 by 670 would start outside the
// window.
constexpr QSize k_entwurf{805, 670};

using enum element_art;

// clang-format off
constexpr element_zeile k_tabelle[] = {
    {"ta_darstellung", textbereich, "", 0, 43, 129, 413, 182, "LT", 0, "", "index=0", ""},
    {"ta_darstellung", textbereich, "", 0, 43, 370, 406, 202, "LT", 1, "", "index=1", ""},
    {"ComboBox1", popup, "", 0, 56, 103, 172, 20, "LT", 2, "", "", ""},
    {"ComboBox2", popup, "", 0, 183, 336, 250, 20, "LT", 3, "", "", "SelectionChanged"},
    {"Cb_debug_flag", haken, "", 0, 250, 79, 108, 20, "LT", 4, "Debugflag", "", "Opening,ValueChanged"},
    {"pb_anzeigen_aufdatieren", knopf, "", 0, 43, 9, 141, 22, "LT", 5, "Datiere Anzeigen auf", "", "Opening,Pressed"},
    {"Button1", knopf, "", 0, 196, 11, 176, 22, "LT", 6, "Programmfehler initieren", "", "Pressed"},
    {"Button2", knopf, "", 0, 382, 9, 99, 20, "LT", 7, "Neue Zeit", "", "Pressed"},
    {"Button3", knopf, "", 0, 521, 370, 146, 20, "LT", 8, "Test", "", "Pressed"},
    {"pb_tick_auswerten", knopf, "", 0, 513, 43, 203, 22, "LT", 9, "Systeme mit Planeten listen", "abbrechen", "Pressed"},
    {"lb_test_ausgabe", liste, "", 0, 513, 79, 196, 200, "LT", 10, "", "spalten=1", "SelectionChanged"},
    {"pm_test_alle_cmdr", popup, "", 0, 495, 336, 193, 20, "LT", 11, "", "", "Opening,SelectionChanged"},
    {"sl_transparenz", schieber, "", 0, 493, 524, 100, 30, "LT", 12, "", "von=100;bis=255;wert=255;seite=20;unsichtbar", "ValueChanged,Opening"},
    {"Button4", knopf, "", 0, 43, 336, 116, 20, "LT", 13, "HilfePfade", "", "Pressed"},
    {"Button5", knopf, "", 0, 500, 490, 146, 22, "LT", 14, "FC Sprung ausführen", "", "Pressed"},
    {"Button6", knopf, "", 0, 521, 291, 156, 20, "LT", 15, "Systeme speichern", "", "Pressed"},
    {"Button7", knopf, "", 0, 484, 552, 146, 20, "LT", 16, "Kursfenster öfffnen", "", "Pressed"},
    {"Button8", knopf, "", 0, 503, 11, 144, 20, "LT", 17, "Event ausführen", "", "Pressed"},
    {"CheckBox1", haken, "", 0, 250, 103, 222, 20, "LT", 18, "interne Timerzeiten anzeigen", "", "ValueChanged"},
    {"Label1", label, "", 0, 43, 45, 81, 20, "LT", 19, "akt. System:", "schrift;schema_text", "Opening"},
    {"Label2", label, "", 0, 43, 64, 74, 20, "LT", 20, "akt. Body:", "schrift;schema_text", "Opening"},
    {"lb_akt_system", label, "", 0, 136, 45, 185, 20, "LT", 21, "Untitled", "schrift;schema_text", "Opening"},
    {"Label4", label, "", 0, 333, 64, 100, 20, "LT", 22, "Untitled", "schrift;schema_text", "Opening"},
    {"Label5", label, "", 0, 333, 45, 100, 20, "LT", 23, "akt. Body-Nr:", "schrift;schema_text", "Opening"},
    {"lb_akt_body_name", label, "", 0, 136, 64, 185, 20, "LT", 24, "Untitled", "schrift;schema_text", "Opening"},
    {"lb_akt_body_nr", label, "", 0, 445, 45, 64, 20, "LT", 25, "Untitled", "schrift;schema_text", "Opening"},
    {"timer_interne_daten_update", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=1000", "Action"},
    {"lb_akt_kurs", label, "", 0, 445, 64, 64, 20, "LT", 26, "Untitled", "schrift;schema_text", "Opening"},
    {"tf_zusatzdaten", textfeld, "", 0, 549, 400, 225, 22, "LT", 27, "", "index=0", ""},
    {"tf_zusatzdaten", textfeld, "", 0, 549, 434, 225, 22, "LT", 28, "", "index=1", ""},
    {"lb_anzeige_zusatzdaten", label, "", 0, 461, 400, 84, 56, "LT", 29, "Zusatzdaten für Verarbeitung", "mehrzeilig;zentriert;schwarz", ""},
    {"Button9", knopf, "", 0, 658, 11, 139, 20, "LT", 30, "vorg. Events laden", "", "Pressed"},
    {"Button10", knopf, "", 0, 642, 552, 146, 20, "LT", 31, "Biofenster öfffnen", "", "Pressed"},
    {"cb_flag_on_foot", haken, "", 0, 521, 468, 209, 20, "LT", 32, "Flag on Foot", "", ""},
    {"Button11", knopf, "", 0, 590, 603, 197, 20, "LT", 33, "Positionsfenster öfffnen", "", "Pressed"},
    {"Button12", knopf, "", 0, 432, 603, 146, 20, "LT", 34, "Fensterdaten öfffnen", "", "Pressed"},
    {"Button13", knopf, "", 0, 240, 603, 160, 20, "LT", 35, "Lade Internetdaten", "", "Pressed"},
    {"Button14", knopf, "", 0, 56, 603, 135, 22, "LT", 36, "Spansh int Web", "", "Pressed"},
    {"Button15", knopf, "", 0, 659, 490, 125, 20, "LT", 37, "Eigentick", "", "Pressed"},
    {"Button16", knopf, "", 0, 56, 635, 135, 20, "LT", 38, "Connect EEDN", "", "Pressed"},
    {"Button17", knopf, "", 0, 226, 635, 159, 20, "LT", 39, "Disconnect EDDN", "", "Pressed"},
    {"Button18", knopf, "", 0, 432, 635, 198, 20, "LT", 40, "Lade Kolonisationsdaten", "", "Pressed"},
    // The relay's retries run on the listener's own timer, which backs off.
    {"Timer_listener_pull", timer, "", 0, 0, 0, 0, 0, "", 0, "", "periode=100", ""},
    {"la_max_bearb_zeit", label, "", 0, 43, 571, 327, 20, "LT", 41, "Untitled", "schwarz", ""},
};
// clang-format on

constexpr element_erwartung k_erwartet[] = {TAB_SEITE_ERWARTUNGEN(INTERNE_DATEN_ELEMENTE)};

// QPointer turns null by itself when the widget is destroyed. Since the window deletes itself on
// close, a plain pointer would dangle here and instanz() would hand out a dead window.
QPointer<vyk_Interne_daten>& einziges()
{
    static QPointer<vyk_Interne_daten> fenster; // kein Modulzustand: the one window while it lives, no data
    return fenster;
}

// Null when no main window is open or when the open one is of another type, so callers test the
// result before using it.
Haupt_fenster* haupt() { return qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster_wenn_offen()); }

QStandardItemModel* modell(listen_feld* liste) { return liste->entwurfs_modell(); }

// The text a number label shows, read as a number: its leading numeric part, 0 when none.
double zahl_von(const QString& text)
{
    qsizetype ende = 0;
    if (ende < text.size() && text.at(ende) == u'-')
        ++ende;
    while (ende < text.size() && (text.at(ende).isDigit() || text.at(ende) == u'.'))
        ++ende;
    return text.left(ende).toDouble();
}

}

// Creates the window on the first call and again after it was closed; while it lives, further
// calls return the same window without repeating the opening steps.
vyk_Interne_daten* vyk_Interne_daten::instanz()
{
    if (!einziges()) {
        // The pointer is stored before show() and Event_Opening run, so code reached from either
        // already finds this window through wenn_offen() and does not create a second one.
        einziges() = new vyk_Interne_daten();
        einziges()->show();
        einziges()->Event_Opening();
    }
    return einziges();
}

// Never creates the window: the result is null while it is closed.
vyk_Interne_daten* vyk_Interne_daten::wenn_offen() { return einziges(); }

vyk_Interne_daten::vyk_Interne_daten() : QWidget(nullptr, Qt::Window)
{
    // The window has no parent that would delete it, so it frees itself on close. That also runs
    // the destructor, which ends the signal connections made below.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane: Interne Daten"));
    setMinimumSize(massstab::px(QSize(64, 64)));
    setMaximumSize(32000, 32000);
    resize(massstab::px(k_entwurf));
    m_bauer = std::make_unique<fenster_bauer>(this, k_entwurf, this);
    m_bauer->erwarte(k_erwartet);
    m_bau_fehler = m_bauer->baue_ganz(k_tabelle);
    // A build error is reported but does not stop the constructor; the text stays in m_bau_fehler.
    if (!m_bau_fehler.isEmpty())
        melde_bau_fehler(windowTitle(), m_bau_fehler);
    // Everything below uses the control members, so the table has to be built and this expansion
    // has to stand before the first of those uses.
    TAB_SEITE_ZUWEISUNGEN(INTERNE_DATEN_ELEMENTE)

    // Trace areas and fields keep white ground and black text in both schemes.
    for (QTextEdit* t : std::as_const(ta_darstellung)) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        t->setPalette(p);
        // Tab moves on to the next control instead of putting a tab character into the text.
        t->setTabChangesFocus(true);
        // Long lines stay whole and are reached with the horizontal scroll bar, so a dump keeps
        // its line structure.
        t->setLineWrapMode(QTextEdit::NoWrap);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setAcceptRichText(false);
    }
    for (QLineEdit* f : std::as_const(tf_zusatzdaten)) {
        QPalette p = f->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        f->setPalette(p);
        // The tests that read the fields read the logic's copy, which the field keeps current.
        const int index = f->property("element_index").toInt();
        // The index is captured by value because the lambda outlives this loop pass.
        connect(f, &QLineEdit::textChanged, this, [index](const QString& text) {
            auto& felder = zvf::e_interne_daten_zusatzdaten;
            // The list may be shorter than the index, as Event_Closing empties it. With an empty
            // list and field 1 edited, two empty entries are added first and entry 1 is then
            // written; without the loop the write would be out of range.
            while (felder.size() <= index)
                felder.append(QString());
            felder[index] = text;
        });
    }
    lb_test_ausgabe->header()->hide();
    lb_test_ausgabe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_test_ausgabe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lb_test_ausgabe->setRootIsDecorated(false);
    // The connection hangs on the current selection model. Giving the view another model would
    // replace that selection model and silently end this connection, which is why relisting
    // removes rows from the existing model.
    connect(lb_test_ausgabe->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { stelle_system_daten_dar(0); });
    // "Systeme mit Planeten listen" is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape therefore lists the systems again; it does not close the window.
    connect(escape, &QShortcut::activated, pb_tick_auswerten, &QPushButton::click);

    // The rest of the program's traces: connected while the window lives, so nothing written
    // while it is closed can reach or open it.
    auto& zustand = aenderungs_meldungen::spiel_zustand();
    connect(&zustand, &spiel_zustand_meldungen::interne_daten_ersetzt, this, &vyk_Interne_daten::stelle_daten_dar);
    // An area number without a text area yields null from value() and the text is dropped. No line
    // break is added, so the sender has to include its own.
    connect(&zustand, &spiel_zustand_meldungen::interne_daten_angehaengt, this, [this](int bereich, const QString& text) {
        if (QTextEdit* t = ta_darstellung.value(bereich))
            t->setPlainText(t->toPlainText() + text);
    });
    connect(&zustand, &spiel_zustand_meldungen::interne_daten_test_zeile, this,
            [this](const QString& text) { modell(lb_test_ausgabe)->appendRow(new QStandardItem(text)); });
    connect(&zustand, &spiel_zustand_meldungen::interne_daten_max_zeit, la_max_bearb_zeit, &QLabel::setText);
}

vyk_Interne_daten::~vyk_Interne_daten()
{
    // A window destroyed without being closed still leaves the program with the flag cleared.
    if (!m_geschlossen)
        Event_Closing();
}

QStringList vyk_Interne_daten::offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

// Returns the rows in list order, including lines that arrived through interne_daten_test_zeile.
// Button6_Pressed passes them on for saving, so what is saved is the list as it stands. Each row
// needs an item in column 0, because item(i) is used without a null test.
QStringList vyk_Interne_daten::test_zeilen() const
{
    QStringList zeilen;
    const QStandardItemModel* m = lb_test_ausgabe->entwurfs_modell();
    for (int i = 0; i < m->rowCount(); ++i)
        zeilen.append(m->item(i)->text());
    return zeilen;
}

void vyk_Interne_daten::Event_Opening()
{
    zvf::flag_interne_daten_zeigen = true;
    // Two entries, one for each tf_zusatzdaten field. This runs after the constructor, so the list
    // starts empty whatever the build wrote into it.
    zvf::e_interne_daten_zusatzdaten = {QString(), QString()};
    labels_einrichten();
    {
        // Setting the tick only mirrors the flag; with signals blocked it does not come back
        // through Cb_debug_flag_ValueChanged.
        const QSignalBlocker sperre(Cb_debug_flag);
        Cb_debug_flag->setChecked(zvf::flag_debug_build);
    }
    pm_test_alle_cmdr_Opening();
    // Started last, after the labels have been emptied. They stay blank until the first tick, one
    // period later.
    timer_interne_daten_update->start();
}

// Counterpart of Event_Opening. It can run from the destructor, so it must not need the window to
// be visible.
void vyk_Interne_daten::Event_Closing()
{
    zvf::flag_interne_daten_zeigen = false;
    zvf::e_interne_daten_zusatzdaten.clear();
    timer_interne_daten_update->stop();
}

void vyk_Interne_daten::closeEvent(QCloseEvent* ereignis)
{
    // A close event can come more than once, for instance through a repeated close(). The mark
    // limits the clean-up to one run and tells the destructor that it has been done.
    if (!m_geschlossen) {
        m_geschlossen = true;
        Event_Closing();
    }
    QWidget::closeEvent(ereignis);
}

void vyk_Interne_daten::labels_einrichten()
{
    // These four are the value labels that the timer fills; emptying them removes the "Untitled"
    // from the table.
    for (QLabel* l : {lb_akt_system, lb_akt_body_name, lb_akt_body_nr, lb_akt_kurs})
        l->clear();
    // Label4 is the caption in the same row as lb_akt_kurs (both at y = 64), so it gets a fixed
    // text here and the timer leaves it alone.
    Label4->setText(QStringLiteral("Akt. Kurs"));
}

// Adds rows without clearing first, so it counts on running once per window, as Event_Opening
// does. The signals are blocked because adding the first row to an empty pop-up already changes
// its selection.
void vyk_Interne_daten::pm_test_alle_cmdr_Opening()
{
    const QSignalBlocker sperre(pm_test_alle_cmdr);
    // A null entry still gets an empty row, which keeps the row number equal to the index in
    // cl_cmdrs.
    for (const auto& c : std::as_const(ea::cl_cmdrs))
        pm_test_alle_cmdr->addItem(c ? c->name : QString());
    // With no commander there is no row to choose.
    pm_test_alle_cmdr->setCurrentIndex(pm_test_alle_cmdr->count() > 0 ? 0 : -1);
}

// Replaces the whole text of area 0 or 1. It is both a slot for the program's traces and the way
// the handlers here write their results; an index without an area is ignored.
void vyk_Interne_daten::stelle_daten_dar(qint64 index, const QString& text)
{
    if (QTextEdit* t = ta_darstellung.value(int(index)))
        t->setPlainText(text);
}

void vyk_Interne_daten::fehler_initieren()
{
    std::vector<QString> liste;
    // at() checks the index: position 0 in an empty vector throws std::out_of_range, which is the
    // error this button is meant to raise. With operator[] the access would be undefined behaviour
    // instead of a dependable exception.
    liste.at(0) = QString();
}

// Turns the selected list row back into a system and dumps it into area 0. Values of art other
// than 0 do nothing.
void vyk_Interne_daten::stelle_system_daten_dar(qint64 art)
{
    if (art != 0)
        return;
    const QModelIndexList gewaehlt = lb_test_ausgabe->selectionModel()->selectedRows();
    // With nothing selected the method ends here, so the last dump stays on display.
    if (gewaehlt.isEmpty())
        return;
    // A row of another kind (the scheduler's timing rows) or one whose data are gone shows nothing.
    const auto zeile = Interne_daten::lies_system_zeile(gewaehlt.first().data().toString());
    if (!zeile)
        return;
    // The window keeps the chosen system in a member, so it remains set after this call and until
    // another row is resolved.
    cl_test_system = zeile->system;
    gf::stelle_akt_system_daten_dar(zeile->system);
    stelle_daten_dar(0, {});
    stelle_daten_dar(0, Interne_daten::system_dump(*zeile->system));
}

void vyk_Interne_daten::vorgefertigte_events_laden()
{
    cl_test_planet.reset();
    // Button8_Pressed calls schritt on this same object, so state loaded here carries over to the
    // presses of that button.
    m_wiedergabe.laden();
}

void vyk_Interne_daten::teste_bio_daten_pop_up()
{
    Haupt_fenster* h = haupt();
    // Null when the main window is closed or has no exploration page; the cast below then also
    // leaves m null and the test ends without a row.
    listen_feld* liste = h && h->seite_exploration() ? h->seite_exploration()->lb_bio_signale : nullptr;
    auto* m = liste ? qobject_cast<QStandardItemModel*>(liste->model()) : nullptr;
    if (!m)
        return;
    for (const Interne_daten::bio_test_zeile& z : Interne_daten::bio_test_zeilen(tf_zusatzdaten.value(0)->text())) {
        QList<QStandardItem*> zellen;
        for (const QString& text : z.zellen) {
            auto* zelle = new QStandardItem(text);
            // The tag goes on each cell, so the tool tip appears in whichever column the pointer
            // rests.
            zelle->setToolTip(z.tag);
            zellen.append(zelle);
        }
        // appendRow takes ownership of the cells, so they are not deleted here.
        m->appendRow(zellen);
    }
}

// Shared fallback of the buttons that open a side window, used when the register does not know
// that window.
void vyk_Interne_daten::fenster_fehlt(const QString& name)
{
    gf::zeige_status(QStringLiteral("Das Fenster \u201E%1\u201C gibt es in dieser Version noch nicht.").arg(name));
}

void vyk_Interne_daten::eintrag_oben(const QString& eintrag)
{
    QTextEdit* t = ta_darstellung.value(1);
    const QString alt = t->toPlainText();
    // Newest entry first: with "A" on display, the entry "B" gives "B", a line break and "A". Into
    // an empty area the entry goes alone, so no blank line is left at the end.
    t->setPlainText(alt.isEmpty() ? eintrag : eintrag + QStringLiteral("\r\n") + alt);
}

// ---- handlers ----

void vyk_Interne_daten::ComboBox2_SelectionChanged(int zeile) { gf::zeige_hilfe(zeile + 1); }

void vyk_Interne_daten::Cb_debug_flag_ValueChanged(bool wert) { zvf::flag_debug_build = wert; }

void vyk_Interne_daten::pb_anzeigen_aufdatieren_Pressed()
{
    gf::stelle_akt_missionen_dar();
    gf::stelle_beendete_missionen_dar();
    gf::stelle_tick_ergebnisse_dar_fuer(-1, false);
}

void vyk_Interne_daten::Button1_Pressed() { fehler_initieren(); }

void vyk_Interne_daten::Button2_Pressed()
{
    // Area 0 is the input and area 1 the output. This part works without a main window; the steps
    // below need one.
    stelle_daten_dar(1, Interne_daten::zeit_test(ta_darstellung.value(0)->toPlainText()));
    Haupt_fenster* h = haupt();
    if (!h)
        return;
    h->la_anzeige_status->setText(QStringLiteral("Spielmodus: in Gruppe Korvanegruppe"));
    // The first row of the BGS page's tick list, or an empty text when the page is absent or its
    // list has no rows. Calling itemText(0) without the page would use a null pointer.
    const QString tick = h->seite_bgs() && h->seite_bgs()->co_alle_ticks->count() > 0
                             ? h->seite_bgs()->co_alle_ticks->itemText(0)
                             : QString();
    h->la_neuer_tick->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_Achtung_neuer_Tick_am, QStringLiteral("Achtung neuer Tick am"))
                              + QStringLiteral(": ") + tick);
    h->la_fc_jump_anzeige->setText(QStringLiteral("FC springt in: 10:58"));
    gf::fehler_anzeige(QStringLiteral("Falscher Cmdr_index oder falscher Index auf UCC Item"));
    if (cmdr_daten_seite* s = h->seite_cmdr_daten()) {
        // Clearing and refilling would otherwise count as choices by the user. Each row carries
        // its category code as item data, and index -1 leaves the pop-up without a choice.
        const QSignalBlocker sperre(s->pu_cmdr_daten_ausw);
        s->pu_cmdr_daten_ausw->clear();
        for (const auto& k : cmdr_daten_auswahl::alle_kategorien())
            s->pu_cmdr_daten_ausw->addItem(k.text, k.code);
        s->pu_cmdr_daten_ausw->setCurrentIndex(-1);
    }
}

void vyk_Interne_daten::Button3_Pressed()
{
    // The result goes into area 1, so the input in area 0 stays and can be run again.
    stelle_daten_dar(1, Interne_daten::test_knopf(ta_darstellung.value(0)->toPlainText()));
}

void vyk_Interne_daten::pb_tick_auswerten_Pressed()
{
    QStandardItemModel* m = modell(lb_test_ausgabe);
    // Removes every row, including lines appended by traces, but keeps the model and with it the
    // selection connection made in the constructor.
    m->removeRows(0, m->rowCount());
    for (const QString& zeile : Interne_daten::systeme_mit_planeten())
        m->appendRow(new QStandardItem(zeile));
}

void vyk_Interne_daten::pm_test_alle_cmdr_SelectionChanged() { stelle_system_daten_dar(0); }

void vyk_Interne_daten::sl_transparenz_ValueChanged(int wert)
{
    // The opacity is the slider value divided by 255: 255 gives 1.0 and 100 about 0.39. The lower
    // limit of 10 keeps it at about 0.04, so no value makes the window vanish completely.
    setWindowOpacity(double(std::clamp(wert, 10, 255)) / 255.0);
}

void vyk_Interne_daten::Button4_Pressed()
{
    // Without the block, adding the first row or resetting the index would run
    // ComboBox2_SelectionChanged and call for a help page nobody chose.
    ComboBox2->blockSignals(true);
    ComboBox2->clear();
    // Entry 0 is left out, so row 0 shows entry 1. ComboBox2_SelectionChanged adds the 1 back
    // before it asks for the page; the two places have to change together.
    ComboBox2->addItems(zvf::e_hilfe_pfade.mid(1));
    // With no current row, picking the first one counts as a change and is reported as well.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->blockSignals(false);
}

void vyk_Interne_daten::Button5_Pressed() { Interne_daten::fc_sprung_ausfuehren(); }

void vyk_Interne_daten::Button6_Pressed() { Interne_daten::systeme_speichern(test_zeilen()); }

void vyk_Interne_daten::Button7_Pressed()
{
    // The register is asked first, so a window it does not know leads to a status message instead
    // of a call to show it. Button10_Pressed and Button11_Pressed follow the same pattern.
    if (seitenfenster_register::finde(Seitenfenster::fenster::kompass))
        seitenfenster_register::zeige(Seitenfenster::fenster::kompass);
    else
        fenster_fehlt(QStringLiteral("Kompass"));
}

void vyk_Interne_daten::Button8_Pressed()
{
    // Text and tick box are read at each press, so both can be changed between two steps.
    m_wiedergabe.schritt(ta_darstellung.value(0)->toPlainText(), cb_flag_on_foot->isChecked());
}

void vyk_Interne_daten::CheckBox1_ValueChanged(bool wert)
{
    zvf::flag_debug_timerzeit_anzeigen = wert;
    // Emptied when switching on as well as off, so no old value stands there; new text comes in
    // through the interne_daten_max_zeit signal.
    la_max_bearb_zeit->clear();
}

// Polls the program's shared values once per period and writes a label when its text no longer
// matches.
void vyk_Interne_daten::timer_interne_daten_update_Action()
{
    // Upper and lower case count as equal, so a name that differs only in case is not rewritten.
    if (lb_akt_system->text().compare(ea::e_aktuelles_system, Qt::CaseInsensitive) != 0)
        lb_akt_system->setText(ea::e_aktuelles_system);
    // The emptied label matches an empty body name, so it stays blank at first; "N.N" appears when
    // a name was on display and the body name then becomes empty.
    if (lb_akt_body_name->text().compare(ea::e_akt_body, Qt::CaseInsensitive) != 0)
        lb_akt_body_name->setText(ea::e_akt_body.isEmpty() ? QStringLiteral("N.N") : ea::e_akt_body);
    // Compared as numbers: an emptied label reads as 0, so it stays blank while the body number is
    // 0, and the first other value fills it. The course label below behaves the same way.
    if (zahl_von(lb_akt_body_nr->text()) != double(Routenbearbeitung::w_akt_body_id))
        lb_akt_body_nr->setText(QString::number(Routenbearbeitung::w_akt_body_id));
    if (zahl_von(lb_akt_kurs->text()) != double(Routenbearbeitung::w_akt_kurs))
        lb_akt_kurs->setText(QString::number(Routenbearbeitung::w_akt_kurs));
}

void vyk_Interne_daten::Button9_Pressed() { vorgefertigte_events_laden(); }

void vyk_Interne_daten::Button10_Pressed()
{
    if (seitenfenster_register::finde(Seitenfenster::fenster::bio_daten_planet))
        seitenfenster_register::zeige(Seitenfenster::fenster::bio_daten_planet);
    else
        fenster_fehlt(QStringLiteral("Biodaten Planet"));
}

void vyk_Interne_daten::Button11_Pressed()
{
    if (seitenfenster_register::finde(Seitenfenster::fenster::weg_punkt_aufnehmen))
        seitenfenster_register::zeige(Seitenfenster::fenster::weg_punkt_aufnehmen);
    else
        fenster_fehlt(QStringLiteral("Wegpunkt aufnehmen"));
}

void vyk_Interne_daten::Button12_Pressed() { vyk_fensterdaten::zeige(); }

void vyk_Interne_daten::Button13_Pressed()
{
    // Emptied before the request, so the old result is not taken for the new one while the answer
    // is pending.
    stelle_daten_dar(1, {});
    // Created on the first press and then reused. Connecting inside this branch keeps it to one
    // connection; otherwise each further press would add another one. As a child of the window the
    // reader is deleted with it.
    if (!m_web) {
        m_web = new web_leser(this);
        // An answer with a status but an empty body also takes the second branch and shows the
        // e_no_file text with the reason.
        connect(m_web, &web_leser::fertig, this, [this](const web_antwort& antwort) {
            // An error page is shown as the server sent it; without any answer, the reason.
            if (antwort.status != 0 && !antwort.inhalt.isEmpty())
                stelle_daten_dar(1, antwort.text());
            else
                stelle_daten_dar(1, zvf::e_no_file + QStringLiteral("\r\n") + antwort.grund);
        });
    }
    // Only web addresses: a typed "file:" or other scheme is refused by the reader.
    m_web->lese(tf_zusatzdaten.value(0)->text(), 5000);
}

void vyk_Interne_daten::Button14_Pressed() { rs_routen_viewer::zeige_planer(); }

void vyk_Interne_daten::Button15_Pressed()
{
    stelle_daten_dar(0, {});
    stelle_daten_dar(1, {});
    // The fetch can still be running when this handler has returned, so the object is a member and
    // not a local. It is kept between presses, which lets starte refuse a second run while the
    // first is under way.
    if (!m_inara)
        m_inara = std::make_unique<Auswertung_von_files::inara_tick_abruf>();
    // The result is dropped: the test changes neither the tick list nor the last tick.
    if (!m_inara->starte([](const ed_tick_ergebnis_ptr&) {}))
        gf::zeige_status(QStringLiteral("Die Tick-Bestimmung über Inara läuft schon."));
}

void vyk_Interne_daten::Button16_Pressed()
{
    // Listener and connections are made once; later presses only call verbinden again, also after
    // Button17_Pressed has disconnected.
    if (!m_relay) {
        m_relay = std::make_unique<relay_hoerer>();
        // The window owns the listener, so its events end with the window.
        connect(m_relay.get(), &relay_hoerer::verbunden, this,
                [this](quint16 port) { eintrag_oben(QStringLiteral("Connected  ") + QString::number(port)); });
        // Errors and connection notices pile up in area 1 with the newest on top, while received
        // data replace the text of area 0 each time.
        connect(m_relay.get(), &relay_hoerer::fehler, this,
                [this](const QString& text) { eintrag_oben(QStringLiteral("Error: ") + text); });
        connect(m_relay.get(), &relay_hoerer::daten, this,
                [this](const QByteArray& daten) { stelle_daten_dar(0, Interne_daten::roh_daten_text(daten)); });
    }
    m_relay->verbinden(relay_host, relay_port);
}

void vyk_Interne_daten::Button17_Pressed()
{
    Timer_listener_pull->stop();
    // Before the first connect there is no listener and nothing to disconnect. The object is kept
    // afterwards, so its connections are still there for the next Button16_Pressed.
    if (m_relay)
        m_relay->trennen();
}

void vyk_Interne_daten::Button18_Pressed()
{
    // Without loaded base data the press has no effect and gives no message.
    if (zvf::cl_kolonie_grund_daten.isEmpty())
        return;
    fenster_zugang::eintraege().zeige_kolonisation();
}
