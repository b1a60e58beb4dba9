/*
 * Builds a fixed-size window from a table of controls, fills in the paths and the periods on
 * offer, and hands the chosen data location and period to `Erster_start` once the start button is
 * pressed. The constructor creates the controls and looks them up by name; the first show event
 * then centres the window and checks the journal folder, whose result enables or disables the
 * start button. Choosing another folder takes the same display path and can rebuild the list of
 * periods. `flag_closing` links opening, acceptance and the close event, so that a close after
 * accepted inputs does not end the program.
 */
#include "ui/erster_start/erster_start_fenster.h"

#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/erster_start.h"
#include "store/datei_ein_und_ausgabe.h"
#include "ui/app/fenster_zugang.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <vector>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Design units, before `massstab::px` scales them. The table has to fit inside: its lowest row
// ends at 358 + 28 = 386 of 400.
constexpr QSize k_groesse(600, 400);

// A QPointer turns null by itself when the window is deleted on closing, so the next `instanz()`
// builds a new window instead of returning a dangling one.
QPointer<vyk_erster_start>& einziges()
{
    static QPointer<vyk_erster_start> fenster; // kein Modulzustand: the one window while it lives, no data
    return fenster;
}

using enum element_art;
// The controls in the order they are created.
constexpr element_zeile k_elemente[] = {
    {"pb_aenderungen_uebernehmen", knopf, "", 0, 460, 358, 130, 28, "", 9, "Programm starten", "", "Pressed"},
    {"pb_cancel_fraktionen_uebernahme", knopf, "", 0, 340, 358, 110, 28, "", 8, "Abbruch", "abbrechen", "Pressed"},
    {"BevelButton11", bevel_knopf, "", 0, 568, 4, 22, 22, "", 0, "", "bild=Fragezeichen24x24;transparent", "Pressed"},
    {"gb_daten_speicherort", gruppe, "", 0, 10, 16, 580, 222, "", 1, "Speicherort der Daten", "aus", ""},
    {"rb_programm_pfad", radio, "gb_daten_speicherort", 0, 24, 66, 556, 22, "", 2, "", "", ""},
    {"rb_system_pfad", radio, "gb_daten_speicherort", 0, 24, 42, 556, 22, "", 1, "", "haken", ""},
    {"Label4", label, "gb_daten_speicherort", 0, 24, 90, 556, 38, "", 0,
     "Achtung: Bei Anwahl dieser Option muss bei neuen Versionen der Ordner Data in den neuen Programmordner bewegt "
     "werden.",
     "fett;mehrzeilig", ""},
    {"GroupBox3", gruppe, "gb_daten_speicherort", 0, 20, 136, 560, 94, "", 3, "Ordner für die Spieledateien", "", ""},
    {"Button1", knopf, "GroupBox3", 0, 32, 168, 120, 28, "", 3, "Ordnerauswahl", "", "Pressed"},
    {"tl_pfad_ordner_spielstands_dateien", label, "GroupBox3", 0, 162, 160, 410, 44, "", 0, "", "", ""},
    {"GroupBox1", gruppe, "", 0, 10, 248, 580, 96, "", 4, "Auswahl des Zeitraumes für die initiale Dateneinlesung", "",
     ""},
    {"pu_daten_einlese_zeitraum", popup, "GroupBox1", 0, 232, 274, 240, 26, "", 5, "", "", ""},
    {"Label2", label, "GroupBox1", 0, 24, 276, 204, 22, "", 0, "Datenzeitraum zum Einlesen:", "", ""},
    {"Label3", label, "GroupBox1", 0, 20, 310, 560, 22, "", 0, "Achtung: Alle Zeiträume über 30 Tage benötigen Zeit!!",
     "fett;zentriert;farbe=255,58,0", ""},
};

// The room above the controls for the notice that the last first start was left before its
// end: two lines of bold text at the design font, the window that much taller.
constexpr int k_hinweis_hoehe = 44;
// Ends at 6 + 36 = 42, inside the 44 units kept free. The topmost control, at 4 in the table, then
// starts at 48.
constexpr element_zeile k_hinweis_zeile = {"tl_unvollendeter_start", label, "", 0, 10, 6, 580, 36, "", 0, "",
                                           "fett;mehrzeilig;farbe=255,0,0", ""};

// The window's rows, below the notice when there is one.
std::vector<element_zeile> zeilen_mit_hinweis(bool hinweis)
{
    std::vector<element_zeile> zeilen;
    if (hinweis)
        zeilen.push_back(k_hinweis_zeile);
    // Taken by value because the table is constant and the shift below changes the row.
    for (element_zeile z : k_elemente) {
        // Rows inside a group are shifted too, because their positions count from the window and
        // not from the group: `Button1` at 168 lies in `GroupBox3`, which spans 136 to 230. With
        // the notice these become 212 and 180 to 274.
        if (hinweis)
            z.oben += k_hinweis_hoehe;
        zeilen.push_back(z);
    }
    return zeilen;
}

// The journal folder label: the path can be longer than the label, so its middle gives way (as
// the label is drawn, at whatever font and width it has then) and the whole path stands in the
// tooltip.
void setze_ordner_text(QLabel* label, const QString& text)
{
    label->setToolTip(text);
    // Shortening is a feature of `punkte_label` alone; any other label just gets the full text.
    if (auto* zeile = qobject_cast<punkte_label*>(label))
        zeile->setze_mitte_kuerzen(true);
    label->setText(text);
}

}

vyk_erster_start* vyk_erster_start::instanz()
{
    if (!einziges())
        einziges() = new vyk_erster_start();
    return einziges();
}

vyk_erster_start* vyk_erster_start::wenn_offen() { return einziges(); }

// The order matters: the notice decides both the height and the rows, the rows must be built
// before the controls can be looked up, and the texts and periods need the looked-up controls.
vyk_erster_start::vyk_erster_start()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane: Erster Start"));
    // Asked as the window is built: the player looks here first, before any other window is open.
    const QString hinweis = Erster_start::unvollendeten_melden();
    // 600 by 400 without a notice, 600 by 444 with one. The builder gets this unscaled size, the
    // window itself the scaled one.
    const QSize groesse = k_groesse + QSize(0, hinweis.isEmpty() ? 0 : k_hinweis_hoehe);
    setFixedSize(massstab::px(groesse));
    m_bauer = std::make_unique<fenster_bauer>(this, groesse, this);
    const std::vector<element_zeile> zeilen = zeilen_mit_hinweis(!hinweis.isEmpty());
    const QString fehler = m_bauer->baue(zeilen);
    m_bauer->schliesse_ab();
    if (!fehler.isEmpty())
        Grund_funktionen::melde_fehler(korvane_programm(), QStringLiteral("Fenster Erster Start unvollst\u00E4ndig"),
                                       fehler);
    // The names must match those in the control table exactly; renaming a row there means changing
    // its lookup here.
    pb_aenderungen_uebernehmen = m_bauer->element_als<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen"));
    pb_cancel_fraktionen_uebernahme = m_bauer->element_als<QPushButton>(QStringLiteral("pb_cancel_fraktionen_uebernahme"));
    BevelButton11 = m_bauer->element_als<QToolButton>(QStringLiteral("BevelButton11"));
    gb_daten_speicherort = m_bauer->element_als<QGroupBox>(QStringLiteral("gb_daten_speicherort"));
    rb_programm_pfad = m_bauer->element_als<QRadioButton>(QStringLiteral("rb_programm_pfad"));
    rb_system_pfad = m_bauer->element_als<QRadioButton>(QStringLiteral("rb_system_pfad"));
    tl_pfad_ordner_spielstands_dateien = m_bauer->element_als<QLabel>(QStringLiteral("tl_pfad_ordner_spielstands_dateien"));
    pu_daten_einlese_zeitraum = m_bauer->element_als<QComboBox>(QStringLiteral("pu_daten_einlese_zeitraum"));
    // The table row exists only when there is a notice, hence the null check that the other
    // controls do not have.
    tl_unvollendeter_start = m_bauer->element_als<QLabel>(QStringLiteral("tl_unvollendeter_start"));
    if (tl_unvollendeter_start) {
        tl_unvollendeter_start->setText(hinweis);
        // The whole text also where a larger font would cut it.
        tl_unvollendeter_start->setToolTip(hinweis);
    }

    // The controls' own openings, before the window's.
    pb_cancel_fraktionen_uebernahme->setText(Textdaten::wtxt_oder(Textdaten::k_wtxt_abbruch, QStringLiteral("Abbruch")));
    BevelButton11->setVisible(zvf::flag_hilfe_ist_da);
    rb_programm_pfad->setText(QStringLiteral("Im Ordner des Programmes: ")
                              + QDir::toNativeSeparators(Datei_ein_und_ausgabe::inf_datei_folder_programm));
    rb_system_pfad->setText(QDir::toNativeSeparators(Datei_ein_und_ausgabe::e_user_folder) + QStringLiteral("  (")
                            + QStringLiteral("empfohlen") + QStringLiteral(")"));
    zeitraeume_aufbauen();
}

// Defined here because the header only forward-declares `fenster_bauer`, and the unique_ptr needs
// the complete type to delete it.
vyk_erster_start::~vyk_erster_start() = default;

QObject* vyk_erster_start::element(const QString& name) const { return m_bauer->element(name); }

QStringList vyk_erster_start::offene_ereignisse() const { return m_bauer->offene_ereignisse(); }

void vyk_erster_start::zeitraeume_aufbauen()
{
    // Also called after a new folder was chosen, so the old entries must go first or the periods
    // would pile up. An earlier choice by the player is lost with them.
    pu_daten_einlese_zeitraum->clear();
    // The text is what the player sees; the tag travels as item data and is what the start button
    // later passes on.
    for (const Erster_start::zeitraum_zeile& zeile : Erster_start::zeitraum_zeilen_des_journal_ordners())
        pu_daten_einlese_zeitraum->addItem(zeile.text, zeile.tag);
    pu_daten_einlese_zeitraum->setCurrentIndex(0);
}

void vyk_erster_start::initialisiere_fenster()
{
    gb_daten_speicherort->setEnabled(zvf::flag_erster_start);
    const QList<plattform_dienste::bildschirm> schirme = dienste().bildschirme();
    // `value(0)` yields a default-constructed screen when the list is empty, where indexing would
    // be out of range.
    const plattform_dienste::bildschirm erster = schirme.value(0);
    // Centred by halving the spare room: on a 1920 by 1080 screen a 600 by 400 window goes to 660,
    // 340.
    move((erster.breite - width()) / 2, (erster.hoehe - height()) / 2);
    flag_closing = true;
    pb_aenderungen_uebernehmen->setText(
        Textdaten::wtxt_oder(Textdaten::k_wtxt_programm_starten, QStringLiteral("Programm starten")));
    const Erster_start::ordner_anzeige ordner = Erster_start::journal_ordner_pruefen();
    zeige_ordner(ordner.gueltig, ordner.text);
}

// The one gate for starting: an invalid folder shows its text in red and disables the start button
// until a valid one is chosen. The colour is set in both cases, so red does not linger.
void vyk_erster_start::zeige_ordner(bool gueltig, const QString& text)
{
    pb_aenderungen_uebernehmen->setEnabled(gueltig);
    text_farbe_setzen(tl_pfad_ordner_spielstands_dateien, gueltig ? schwarz_auf_fenstergrund() : QColor(255, 0, 0));
    setze_ordner_text(tl_pfad_ordner_spielstands_dateien, text);
}

void vyk_erster_start::pb_aenderungen_uebernehmen_Pressed()
{
    // The logic receives its window work as callbacks and decides itself when to run them.
    Erster_start::uebernahme_schritte schritte;
    schritte.haupt_fenster_zeigen = [] {
        haupt_fenster_basis* haupt = fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen();
        haupt->repaint();
    };
    schritte.lade_ticks = [](const std::function<void()>& danach) { fenster_zugang::eintraege().lade_ticks(danach); };
    schritte.neuaufbau_starten = [] {
        // The rebuild timer's action re-arms it until every file of the period is read.
        if (haupt_fenster_basis* haupt = fenster_zugang::haupt_fenster_wenn_offen()) {
            if (auto* timer = haupt->findChild<QTimer*>(QStringLiteral("timer_datiere_datenbank_auf")))
                timer->start();
        }
    };
    const Erster_start::eingaben e{rb_system_pfad->isChecked(), pu_daten_einlese_zeitraum->currentData().toString()};
    // On refusal the window stays open and `flag_closing` stays true, so closing it during a first
    // start still ends the program.
    if (!Erster_start::eingaben_uebernehmen(e, schritte))
        return;
    // Must come before `close()`, which runs `closeEvent` at once: with the flag still true, a
    // successful first start would end the program.
    flag_closing = false;
    close();
}

// Ends the program whether or not this is a first start, unlike the close box, which does so only
// during one.
void vyk_erster_start::pb_cancel_fraktionen_uebernahme_Pressed() { dienste().anwendung_beenden(0); }

void vyk_erster_start::BevelButton11_Pressed() { Grund_funktionen::zeige_hilfe(zvf::k_w_hilfe_index_erster_start); }

void vyk_erster_start::Button1_Pressed()
{
    const Erster_start::ordner_anzeige ordner = Erster_start::journal_ordner_waehlen();
    zeige_ordner(ordner.gueltig, ordner.text);
    // The periods offered fit the folder the read-in will use, whether it was found at the start
    // or chosen here; a cancelled or refused choice keeps the folder, and so the list.
    if (ordner.neu_gewaehlt)
        zeitraeume_aufbauen();
}

void vyk_erster_start::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // Show events can come again, for instance after minimising. Without this guard the window
    // would jump back to the centre and check the folder anew.
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    initialisiere_fenster();
}

void vyk_erster_start::closeEvent(QCloseEvent* ereignis)
{
    // Both conditions are needed: outside a first start, or after accepted inputs, only the window
    // closes.
    if (zvf::flag_erster_start && flag_closing)
        dienste().anwendung_beenden(0);
    QWidget::closeEvent(ereignis);
}

void vyk_erster_start::keyPressEvent(QKeyEvent* ereignis)
{
    // Escape presses the cancel button; Return presses nothing.
    if (ereignis->key() == Qt::Key_Escape) {
        // Going through `click()` keeps Escape and the button on one path; a disabled button would
        // ignore both.
        pb_cancel_fraktionen_uebernahme->click();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}
