/*
 * Shows the program's settings in one form, built from layout tables whose controls are then
 * looked up by name. The constructor builds the controls, fills them from the settings module and
 * then sets position, start tab, sound choice and faction list. What the user changes stays in the
 * controls until the take-over button is pressed: lies_eingaben then gathers it, the settings
 * module takes it over, and the result is passed on to the windows that are open. Closing in
 * another way goes through closeEvent, which reports a cancellation.
 */
#include "ui/einstellungen/einstellungs_fenster.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/app/fenster_zugang.h"
#include "ui/einstellungen/einstellungs_fenster_layout.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/schrift.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace zvf = zentrale_variablen_festlegungen;
namespace ein = Einstellungen;
using Textdaten::wtxt;

namespace {

// The window deletes itself on closing, and the QPointer then turns null by itself. So wenn_offen
// gives null and the next oeffne makes a new window, without anyone having to reset the pointer.
QPointer<vyk_einstellungen>& einziges()
{
    static QPointer<vyk_einstellungen> fenster; // kein Modulzustand: the one window while it lives, no data
    return fenster;
}

QColor text_farbe() { return QColor(zvf::my_text_color.r, zvf::my_text_color.g, zvf::my_text_color.b); }

// The check boxes and the text fields that show one setting each, by control name and the
// input they hold.
struct haken_eingabe {
    const char* name;
    // A pointer to the member, so that one table serves both directions: zeige_eingaben writes the
    // value into the box and lies_eingaben reads it back. A name without a matching check box is
    // skipped in both, and the value read at opening is then passed on unchanged.
    bool ein::einstellungs_eingaben::*wert;
};
constexpr haken_eingabe k_haken[] = {
    {"cb_zeige_fael_mis_fens", &ein::einstellungs_eingaben::zeige_fael_mis_fens},
    {"cb_zeige_prospector_fens", &ein::einstellungs_eingaben::zeige_prospector_fens},
    {"cb_alte_prospektordaten_an_stelle_1", &ein::einstellungs_eingaben::alte_prospektordaten_an_stelle_1},
    {"cb_kaufpreise_mit_berechnen", &ein::einstellungs_eingaben::kaufpreise_mit_berechnen},
    {"cb_markt_ueber_demand_mlpl", &ein::einstellungs_eingaben::markt_ueber_demand_mlpl},
    {"cb_automatischer_tick", &ein::einstellungs_eingaben::automatischer_tick},
    {"cb_zusatzfenster_fehlenden_waren_zeigen", &ein::einstellungs_eingaben::zusatzfenster_fehlenden_waren_zeigen},
    {"cb_zusatzfenster_expl_dat_zeigen", &ein::einstellungs_eingaben::zusatzfenster_expl_dat_zeigen},
    {"cb_zusatzfenster_expl_dat_perm_zeigen", &ein::einstellungs_eingaben::zusatzfenster_expl_dat_perm_zeigen},
    {"cb_sprachansage_unentdeckt", &ein::einstellungs_eingaben::sprachansage_unentdeckt},
    {"cb_entdeckungszust_in_farbe_darstellen", &ein::einstellungs_eingaben::entdeckungszust_in_farbe_darstellen},
    {"cb_bio_daten_ermitteln_erlauben", &ein::einstellungs_eingaben::bio_daten_ermitteln_erlauben},
    {"cb_zusatzfenster_bio_dat_im_syst_zeigen", &ein::einstellungs_eingaben::zusatzfenster_bio_dat_im_syst_zeigen},
    {"cb_zusatzfenster_bio_dat_auf_planet_zeigen", &ein::einstellungs_eingaben::zusatzfenster_bio_dat_auf_planet_zeigen},
    {"cb_kursfenster_anzeigen", &ein::einstellungs_eingaben::kursfenster_anzeigen},
    {"cb_nxt_wp_waehlen", &ein::einstellungs_eingaben::nxt_wp_waehlen},
    {"cb_bio_scans_als_route_speichern", &ein::einstellungs_eingaben::bio_scans_als_route_speichern},
    {"cb_fc_srungfenster_autom_zeigen", &ein::einstellungs_eingaben::fc_srungfenster_autom_zeigen},
    {"cb_fc_ansage_spung_eingeleitet", &ein::einstellungs_eingaben::fc_ansage_spung_eingeleitet},
    {"cb_fc_ansage_spungbereit", &ein::einstellungs_eingaben::fc_ansage_spungbereit},
};

// The texts travel exactly as typed. Nothing in this window checks or converts them to numbers, so
// whatever takes the inputs over has to expect empty or non-numeric text.
struct text_eingabe {
    const char* name;
    QString ein::einstellungs_eingaben::*wert;
};
constexpr text_eingabe k_texte[] = {
    {"tf_zeit_fael_mis_zeigen", &ein::einstellungs_eingaben::zeit_fael_mis_zeigen},
    {"tf_faktor_ueber_demand", &ein::einstellungs_eingaben::faktor_ueber_demand},
    {"tf_tick_stunden", &ein::einstellungs_eingaben::tick_stunden},
    {"tf_waren_wdw_schliess_zeit", &ein::einstellungs_eingaben::waren_wdw_schliess_zeit},
    {"tf_min_wert_fuer_planeten_extra_anz", &ein::einstellungs_eingaben::min_wert_fuer_planeten_extra_anz},
    {"tf_min_wert_fuer_biosign_extra_anz", &ein::einstellungs_eingaben::min_wert_fuer_biosign_extra_anz},
    {"tf_min_wert_fuer_sprunganz", &ein::einstellungs_eingaben::min_wert_fuer_sprunganz},
    {"tf_min_abst_fuer_srv", &ein::einstellungs_eingaben::min_abst_fuer_srv},
    {"tf_min_abst_fuer_raumschiff", &ein::einstellungs_eingaben::min_abst_fuer_raumschiff},
    {"tf_max_anz_bio_scan_routen", &ein::einstellungs_eingaben::max_anz_bio_scan_routen},
};

// Texts the controls take when the window opens (the layout's are placeholders or older wording).
struct oeffnungs_text {
    const char* name;
    qint64 text;
};
// Applied after the fonts are set and before the rows are fitted, because passe_zeile_an measures
// the captions as they finally read. Captions put together from several texts are set one by one
// in beim_oeffnen.
constexpr oeffnungs_text k_oeffnungs_texte[] = {
    {"Label1", Textdaten::k_wtxt_suche},
    {"GroupBox8", Textdaten::k_wtxt_allgemeine_BGS_daten},
    {"GroupBox9", Textdaten::k_wtxt_erkennung_von_rkz},
    {"GroupBox10", Textdaten::k_wtxt_erk_v_bkz},
    {"Label5", Textdaten::k_wtxt_einst_mindest_anz_bek_zur_erk_schwkt},
    {"Label6", Textdaten::k_wtxt_niedrig},
    {"Label7", Textdaten::k_wtxt_hoch},
    {"Label8", Textdaten::k_wtxt_mittel},
    {"Label11", Textdaten::k_wtxt_leichte_BKZ_wenn},
    {"Label15", Textdaten::k_wtxt_mittlerBKZ_dazwischen},
    {"cb_markt_ueber_demand_mlpl_tx", Textdaten::k_wtxt_faktor_ueber_nachfrage},
    {"cb_kaufpreise_mit_berechnen_tx", Textdaten::k_wtxt_bgs_kaufpreis_anrechnen},
    {"cb_automatischer_tick_tx", Textdaten::k_wtxt_Automatische_tickerzeugung_bei_Programmstart},
    {"cb_zusatzfenster_fehlenden_waren_zeigen_tx", Textdaten::k_wtxt_fehlende_waren_fenster_auto_zeigen},
    {"Label25", Textdaten::k_wtxt_sek_pkt},
    {"cb_automatischer_tick_erg", Textdaten::k_wtxt_Stunden_ohne_Tick},
    {"GroupBox5", Textdaten::k_wtxt_systeme_Explo_und_Anz_einst_generell_und_fuer_Systeme},
    {"cb_zusatzfenster_expl_dat_zeigen_tx",
     Textdaten::k_wtxt_Zusatzfenster_Explorationsdaten_anzeigen_wenn_Daten_vorhanden_sind},
    {"cb_fc_srungfenster_autom_zeigen_tx", Textdaten::k_wtxt_FC_Sprungfenster_zeigen},
    {"GroupBox14", Textdaten::k_wtxt_anzeige_optionen},
    {"cb_zeige_fael_mis_fens_tx", Textdaten::k_wtxt_zeige_faellige_missionen_nach_start},
    {"Label26", Textdaten::k_wtxt_min_pkt},
    {"cb_zeige_prospector_fens_tx", Textdaten::k_wtxt_zeige_Prospektor_Fenster},
    {"cb_alte_prospektordaten_an_stelle_1_tx", Textdaten::k_wtxt_alte_prospektordaten_an_stelle_1},
    {"GroupBox16", Textdaten::k_wtxt_Darstellungsoptionen},
    {"Label29", Textdaten::k_w_txt_aenderung_nach_Programmneustart},
    {"GroupBox15", Textdaten::k_wtxt_Einstellungen_zu_Spielernachrichten},
    {"pb_aenderungen_uebernehmen", Textdaten::k_wtxt_Aenderungen_uebernehmen},
    {"pb_cancel_fraktionen_uebernahme", Textdaten::k_wtxt_abbruch},
};

// The three types have no common setter for their caption, hence the casts; QAbstractButton covers
// push buttons, check boxes and radio buttons alike. A null object, as a name that is not found
// may give, fails all the casts and is left alone.
void setze_text(QObject* o, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* k = qobject_cast<QAbstractButton*>(o))
        k->setText(text);
}

// The help buttons of single groups and the page each shows; the window's general help button
// chooses its page by the shown page.
struct hilfe_knopf {
    const char* name;
    qint64 seite;
};
// Walked twice: the constructor connects the clicks, and beim_oeffnen shows or hides the buttons
// by flag_hilfe_ist_da. A new button needs no more than its row here.
constexpr hilfe_knopf k_hilfe_knoepfe[] = {
    {"bb_hilfe_einst_interressante_planeten", zvf::k_w_hilfe_index_fenster_int_planeten},
    {"bb_hilfe_einst_erkennung_bkz_rkz1", zvf::k_w_hilfe_index_fenster_int_planeten},
    {"bb_hilfe_einst_interressante_planeten1", zvf::k_w_hilfe_index_kompassfenster},
    {"bb_hilfe_einst_prospektorfenster", zvf::k_w_hilfe_index_fenster_prospektor},
    {"bb_hilfe_einst_missionswaren", zvf::k_w_hilfe_index_missionswaren_im_markt},
    {"bb_hilfe_einst_erkennung_bkz_rkz", zvf::k_w_hilfe_index_erkennung_rkz_bkz},
};

// The tag is kept as the row's data, and lies_eingaben reads that data instead of the row number,
// so rows can be reordered without changing what a choice means. Adding the first row to an empty
// pop-up selects it; callers that want another row, or none, must set the index after filling.
void fuelle(QComboBox* p, const QList<ein::popup_zeile>& zeilen)
{
    if (!p)
        return;
    p->clear();
    for (const ein::popup_zeile& z : zeilen)
        p->addItem(z.text, z.tag);
}

}

vyk_einstellungen* vyk_einstellungen::oeffne(bool erster_start)
{
    QPointer<vyk_einstellungen>& fenster = einziges();
    if (!fenster) {
        // Made without a parent, so its life hangs on WA_DeleteOnClose alone.
        fenster = new vyk_einstellungen(erster_start);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    } else if (erster_start) {
        // The flag can be raised on an open window but is not lowered again: a later zeige() just
        // brings the window to the front, and cancelling it still counts as cancelling the first
        // start.
        fenster->m_erster_start = true;
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

vyk_einstellungen* vyk_einstellungen::zeige() { return oeffne(false); }

vyk_einstellungen* vyk_einstellungen::zeige_im_ersten_start() { return oeffne(true); }

vyk_einstellungen* vyk_einstellungen::wenn_offen() { return einziges(); }

vyk_einstellungen::vyk_einstellungen(bool erster_start) : m_erster_start(erster_start)
{
    setObjectName(QStringLiteral("vyk_einstellungen"));
    setWindowTitle(QStringLiteral("Korvane: Einstelllungen"));
    // CustomizeWindowHint switches off the default title bar buttons, so the title and the close
    // button are the ones asked for. Together with the fixed size this keeps the form at its
    // scaled design size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(massstab::px(einstellungs_fenster_layout::k_entwurf));

    m_bauer = std::make_unique<fenster_bauer>(this, einstellungs_fenster_layout::k_entwurf, this);
    for (const auto& tabelle : {einstellungs_fenster_layout::CreateControls0(), einstellungs_fenster_layout::CreateControls1(),
                                einstellungs_fenster_layout::CreateControls2(), einstellungs_fenster_layout::CreateControls3()}) {
        // The first table that fails ends the building, so controls of later tables may be
        // missing. That is why the code below tests what it finds by name before using it.
        m_baufehler = m_bauer->baue(tabelle);
        if (!m_baufehler.isEmpty()) {
            qCWarning(korvane_programm) << "Einstellungsfenster:" << m_baufehler;
            break;
        }
    }
    m_bauer->schliesse_ab();
    // The anchors place every control at its design place; the fitted rows follow afterwards.
    connect(&m_bauer->anker(), &anker_helfer::angewendet, this, &vyk_einstellungen::passe_zeilen_an);

    if (auto* liste = steuerelement<listen_feld>(QStringLiteral("lb_bevorzugte_fraktionen"))) {
        // Faction names are often longer than the list is wide: they wrap instead of being cut,
        // each row as high as its own name.
        liste->setze_zeilen_nach_text(true);
        // Stays null when the list was not built; fraktions_zeilen then gives an empty list and
        // setze_fraktions_zeilen does nothing.
        m_fraktionen = liste->entwurfs_modell();
        // A tick set by a press that is released only later re-sorts the list as well.
        connect(m_fraktionen, &QStandardItemModel::itemChanged, this, [this] {
            // Starting a running timer begins its interval anew, so several ticks in quick
            // succession lead to one sorting after the last of them. The sorting itself does not
            // start it again, because setze_fraktions_zeilen blocks the model's signals.
            if (auto* t = steuerelement<QTimer>(QStringLiteral("cell_klick")))
                t->start();
        });
    }
    if (auto* t = steuerelement<QTimer>(QStringLiteral("cell_klick")))
        t->setSingleShot(true);
    for (const hilfe_knopf& h : k_hilfe_knoepfe)
        if (auto* k = steuerelement<QAbstractButton>(QLatin1String(h.name)))
            connect(k, &QAbstractButton::clicked, this, [seite = h.seite] { Grund_funktionen::zeige_hilfe(seite); });
    // Filling expects the complete form. After a build error the window keeps the layout's own
    // texts, and m_baufehler holds the reason.
    if (m_baufehler.isEmpty()) {
        // The order counts: beim_oeffnen fills the pop-up of tones, in which initialisiere_fenster
        // then selects a row.
        beim_oeffnen();
        initialisiere_fenster();
    }
}

vyk_einstellungen::~vyk_einstellungen() = default;

QObject* vyk_einstellungen::element(const QString& name) const { return m_bauer->element(name); }

QStringList vyk_einstellungen::namen() const { return m_bauer->namen(); }

// Members of a control group carry their index in the name: index 1 looks up "tf_bkz_min_wert[1]".
// An index outside 0 and 1 gives null like a missing control, so callers need one test for both.
QLineEdit* vyk_einstellungen::tf_bkz_min_wert(qint64 index) const
{
    return index >= 0 && index < 2 ? steuerelement<QLineEdit>(QStringLiteral("tf_bkz_min_wert[%1]").arg(index)) : nullptr;
}

QLineEdit* vyk_einstellungen::tf_rkz_min_wert(qint64 index) const
{
    return index >= 0 && index < 3 ? steuerelement<QLineEdit>(QStringLiteral("tf_rkz_min_wert[%1]").arg(index)) : nullptr;
}

// The index may come straight from a stored setting. Values outside 0 to 3, such as the -1 that
// lies_eingaben uses for no choice, give null instead of a search for a name that cannot exist.
QRadioButton* vyk_einstellungen::rb_ton_bei_spieler_nachricht(qint64 index) const
{
    return index >= 0 && index < 4
               ? steuerelement<QRadioButton>(QStringLiteral("rb_ton_bei_spieler_nachricht[%1]").arg(index))
               : nullptr;
}

QLabel* vyk_einstellungen::rb_ton_bei_spieler_nachricht_tx(qint64 index) const
{
    return index >= 0 && index < 4
               ? steuerelement<QLabel>(QStringLiteral("rb_ton_bei_spieler_nachricht_tx[%1]").arg(index))
               : nullptr;
}

// Either sign is enough: the window was opened from the first start, or the data-folder search
// found no data. The answer decides what a cancellation does and is passed along when the general
// help page is chosen.
bool vyk_einstellungen::erster_start() const { return m_erster_start || zvf::flag_erster_start; }

// The steps build on each other: fonts first, then the captions, then the rows of the pop-ups,
// then the values that select among those rows, and last the fitting, which needs the final font
// and wording of each caption.
void vyk_einstellungen::beim_oeffnen()
{
    const qint64 groesse = massstab::einstellungs_punkte();
    const QColor farbe = text_farbe();
    for (const QString& name : m_bauer->namen()) {
        QObject* o = element(name);
        if (auto* l = qobject_cast<QLabel*>(o)) {
            text_farbe_setzen(l, farbe);
            schrift_groesse_setzen(l, groesse);
        } else if (name != u"pb_test_ton"
                   && (qobject_cast<QGroupBox*>(o) || qobject_cast<QPushButton*>(o) || qobject_cast<QComboBox*>(o)
                       || qobject_cast<listen_feld*>(o))) {
            schrift_groesse_setzen(static_cast<QWidget*>(o), groesse);
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            // Check boxes, text fields, radio buttons and the sound test (until its first press)
            // keep the system's size, also inside a group box that takes the setting; a field's
            // number grows with the run's factor as the field does (the minutes beside 16-pt
            // texts at the setting 16 on a 9-pt desktop).
            QFont f = QApplication::font(w);
            // A font defined in pixels reports a point size of -1; the larger of the two values is
            // then the scaled 9 points, so the field gets a usable size in that case too.
            if (qobject_cast<QLineEdit*>(w))
                f.setPointSize(std::max(f.pointSize(), massstab::punkte(9)));
            w->setFont(f);
        }
    }
    // The sound test's answer has three lines beside the button: a size smaller than the other
    // captions lets its cause and remedy fit there.
    if (auto* l = steuerelement<QLabel>(QStringLiteral("la_test_ton_ergebnis"))) {
        // Has to follow the loop, which gives all labels the common size. Of 15 points 13.5 are
        // left, hence the setter that takes fractions.
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        l->setFont(f);
    }
    for (const oeffnungs_text& t : k_oeffnungs_texte)
        setze_text(element(QLatin1String(t.name)), wtxt(t.text));

    using namespace Textdaten;
    setze_text(element(QStringLiteral("Label9")),
               wtxt(k_wtxt_rkz_erklaerung_hoehe_1) + QStringLiteral("\r\n") + wtxt(k_wtxt_rkz_erklaerung_hoehe_2));
    const QString ansage = wtxt(k_wtxt_sprachansage) + u' ';
    setze_text(element(QStringLiteral("cb_sprachansage_unentdeckt_tx")),
               ansage + wtxt(k_wtxt_System_ist_unentdeckt_bei_unentdeckten_Systemen));
    setze_text(element(QStringLiteral("cb_fc_ansage_spung_eingeleitet_tx")),
               ansage + u'"' + wtxt(k_wtxt_FC_Sprung_wurde_eingeleitet) + QStringLiteral("\" ") + wtxt(k_wtxt_erlauben));
    setze_text(element(QStringLiteral("cb_fc_ansage_spungbereit_tx")),
               ansage + u'"' + wtxt(k_wtxt_FC_ist_wieder_Sprungbereit) + QStringLiteral("\" ") + wtxt(k_wtxt_erlauben));
    setze_text(element(QStringLiteral("cb_entdeckungszust_in_farbe_darstellen_tx")),
               QStringLiteral("Darstellung des Wertes eines Planeten im Tab Exploration in Farbe mit:\r\n"
                              "schwarz/wei\u00df=unentdeckt, blau=entdeckt, gelb=gemappt, gr\u00fcn=selbst gemappt"));
    // Without the layout's trailing blanks: the jumps field follows the words themselves.
    setze_text(element(QStringLiteral("Label16")), QStringLiteral("Aktuelle Elite Route ab"));
    setze_text(element(QStringLiteral("Label27")), QStringLiteral("Starttab ausw\u00e4hlen:"));
    setze_text(element(QStringLiteral("Label28")), wtxt(k_w_txt_Waehle_Fontgroesse) + u':');
    setze_text(element(QStringLiteral("dl_auswahl_ton")), QStringLiteral("W\u00e4hle Ton aus:"));
    // These four captions stop growing at 15 points: a setting of 12 gives 12, a setting of 18
    // gives 15. This replaces the size the loop above gave them.
    for (qint64 i = 0; i < 4; ++i) {
        if (QLabel* l = rb_ton_bei_spieler_nachricht_tx(i)) {
            l->setText(ein::ton_reaktion_text(i));
            schrift_groesse_setzen(l, std::min<qint64>(groesse, 15));
        }
    }
    if (auto* liste = steuerelement<listen_feld>(QStringLiteral("lb_bevorzugte_fraktionen")))
        liste->setze_spalten({wtxt(k_wtxt_waehle_bevz_frakt_aus)}, 1, QString());

    // The tab background and the tab bar.
    if (auto* hintergrund = steuerelement<rechteck>(QStringLiteral("tp_einstellungen_bck_grd")))
        hintergrund->setze_farben(palette().color(QPalette::Mid),
                                  QColor(zvf::my_tab_fillcolor.r, zvf::my_tab_fillcolor.g, zvf::my_tab_fillcolor.b));
    if (auto* leiste = steuerelement<segment_knopf>(QStringLiteral("tp_einstellungen"))) {
        leiste->setze_segment_breite(0, massstab::px(150));
        leiste->setze_segment_text(0, QStringLiteral("Pers. Einstellungen"));
        leiste->setze_segment_text(1, QStringLiteral("BGS"));
        leiste->setze_segment_text(2, wtxt(k_wtxt_Exploration));
        leiste->setze_segment_text(3, wtxt(k_wtxt_routen));
    }
    if (auto* seiten = steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp")))
        seiten->setCurrentIndex(0);

    for (const hilfe_knopf& h : k_hilfe_knoepfe)
        if (auto* k = steuerelement<QWidget>(QLatin1String(h.name)))
            k->setVisible(zvf::flag_hilfe_ist_da);
    if (auto* k = steuerelement<QWidget>(QStringLiteral("bb_hilfe_einst_gesamt")))
        k->setVisible(zvf::flag_hilfe_ist_da);

    // Both pop-ups need their rows before a value is shown: zeige_eingaben selects the font row
    // just below, and initialisiere_fenster selects the tone later. Setting an index in an empty
    // pop-up would select nothing.
    fuelle(steuerelement<QComboBox>(QStringLiteral("pu_ton_auswahl_fue_spielernachricht")), ein::ton_zeilen());
    fuelle(steuerelement<QComboBox>(QStringLiteral("pu_fontgroesse")), ein::font_zeilen());

    // Kept for the window's whole life as the base of lies_eingaben: whatever has no control, or
    // whose control is missing, goes back with the value it had at opening.
    m_beim_oeffnen = ein::eingaben_beim_oeffnen();
    zeige_eingaben(m_beim_oeffnen);

    // Called directly because the captions have just changed; from then on the anchors' signal
    // repeats it whenever they have put the controls back to their design places.
    passe_zeilen_an();
}

// Each row names its caption, the caption's greatest width in design pixels, the field that
// follows it and, where there is one, the text behind the field. The pop-ups come last, since
// fitting the row of Label27 moves one of them and the room to its right is measured from where it
// ends up.
void vyk_einstellungen::passe_zeilen_an()
{
    passe_zeile_an("cb_markt_ueber_demand_mlpl_tx", 335, "tf_faktor_ueber_demand", nullptr);
    passe_zeile_an("cb_automatischer_tick_tx", 376, "tf_tick_stunden", "cb_automatischer_tick_erg");
    passe_zeile_an("cb_zusatzfenster_fehlenden_waren_zeigen_tx", 456, "tf_waren_wdw_schliess_zeit", "Label25");
    passe_zeile_an("Label16", 166, "tf_min_wert_fuer_sprunganz", "Label17");
    passe_zeile_an("dl_planeten_min_wert", 338, "tf_min_wert_fuer_planeten_extra_anz", nullptr);
    passe_zeile_an("dl_bio_sign_min_wert", 451, "tf_min_wert_fuer_biosign_extra_anz", nullptr);
    passe_zeile_an("cb_zeige_fael_mis_fens_tx", 340, "tf_zeit_fael_mis_zeigen", "Label26");
    passe_zeile_an("Label27", 156, "pu_start_tab_auswaehlen", nullptr);
    // A pop-up as wide as its longest row ("0=Systemfont"), as far as its group leaves room.
    for (QComboBox* auswahl : findChildren<QComboBox*>()) {
        // At scale 1, a pop-up at x 150 in a group 400 wide has 400 - 150 - 6 = 244 pixels of
        // room. If it is 120 wide and its rows ask for 260, it becomes 244 wide. With less room
        // than its present width it keeps that width, so running this again does not shrink it.
        const int platz = auswahl->parentWidget()->width() - auswahl->x() - massstab::px(6);
        const int breite = std::min(std::max(auswahl->width(), auswahl->sizeHint().width()), platz);
        if (breite > auswahl->width())
            auswahl->resize(breite, auswahl->height());
    }
}

void vyk_einstellungen::initialisiere_fenster()
{
    // Without an open main window, as may be the case during the first start, the placing is left
    // to the window system.
    if (auto* haupt = fenster_zugang::haupt_fenster_wenn_offen())
        move(ein::mittig_ueber(haupt->geometry(), size()));

    if (auto* start_tab = steuerelement<QComboBox>(QStringLiteral("pu_start_tab_auswaehlen"))) {
        const auto zeilen = ein::start_tab_zeilen();
        fuelle(start_tab, zeilen);
        start_tab->setCurrentIndex(ein::zeile_mit_tag(zeilen, zvf::w_einst_tab_bei_programmstart, -1));
    }
    // The factions chosen before this window opened. They go along with each filling of the list,
    // also after a search text has changed.
    e_vorgew_fraktionen = zvf::e_gewaehlte_fraktionen;
    // A stored reaction outside the four choices switches none of them on.
    if (QRadioButton* rb = rb_ton_bei_spieler_nachricht(zvf::w_flag_ton_auswahl))
        rb->setChecked(true);
    // Called here as well, because checking a button that is already checked, or finding none to
    // check, sends no signal that would bring the pop-up and the test button into the right state.
    ton_freigaben();
    if (auto* ton = steuerelement<QComboBox>(QStringLiteral("pu_ton_auswahl_fue_spielernachricht")))
        ton->setCurrentIndex(ein::zeile_mit_tag(ein::ton_zeilen(), zvf::w_index_tonauswahl, -1));
    // belege_fraktionen_auswahl passes on the rows it finds in the list. Emptying it first keeps
    // rows that came with the layout from being taken for factions.
    setze_fraktions_zeilen({});
    belege_fraktionen_auswahl(QString());
}

void vyk_einstellungen::zeige_eingaben(const ein::einstellungs_eingaben& e)
{
    for (const haken_eingabe& h : k_haken)
        if (auto* box = steuerelement<QCheckBox>(QLatin1String(h.name))) {
            // Without the blocker each box would report a change while the rows below it in the
            // table still show old values, and the handlers in this file read the whole form
            // through lies_eingaben.
            const QSignalBlocker still(box);
            box->setChecked(e.*h.wert);
        }
    for (const text_eingabe& t : k_texte)
        if (auto* feld = steuerelement<QLineEdit>(QLatin1String(t.name)))
            feld->setText(e.*t.wert);
    for (qint64 i = 0; i < 2; ++i)
        if (QLineEdit* f = tf_bkz_min_wert(i))
            f->setText(e.bkz_min_wert[i]);
    for (qint64 i = 0; i < 3; ++i)
        if (QLineEdit* f = tf_rkz_min_wert(i))
            f->setText(e.rkz_min_wert[i]);
    if (auto* l = steuerelement<QLabel>(QStringLiteral("tl_pfad_download_ordner")))
        l->setText(e.pfad_download_ordner);
    if (auto* font = steuerelement<QComboBox>(QStringLiteral("pu_fontgroesse")))
        font->setCurrentIndex(ein::zeile_mit_tag(ein::font_zeilen(), e.font_tag, 0));

    // Box and caption are two controls that share a name up to the ending "_tx", so both have to
    // be switched for the pair to look disabled.
    const auto frei = [this](const char* box, bool an) {
        for (const QString& name : {QString::fromLatin1(box), QString::fromLatin1(box) + QStringLiteral("_tx")})
            if (auto* w = steuerelement<QWidget>(name))
                w->setEnabled(an);
    };
    frei("cb_zusatzfenster_expl_dat_perm_zeigen", e.zusatzfenster_expl_dat_perm_zeigen_frei);
    frei("cb_bio_daten_ermitteln_erlauben", e.bio_daten_ermitteln_erlauben_frei);
    frei("cb_zusatzfenster_bio_dat_auf_planet_zeigen", e.bio_fenster_frei);
    frei("cb_zusatzfenster_bio_dat_im_syst_zeigen", e.bio_fenster_frei);
}

// Reads the form as it stands and changes nothing, so the handlers can call it at any moment, not
// just the take-over.
ein::einstellungs_eingaben vyk_einstellungen::lies_eingaben() const
{
    ein::einstellungs_eingaben e = m_beim_oeffnen;
    e.fraktionen = fraktions_zeilen();
    for (const haken_eingabe& h : k_haken)
        if (auto* box = steuerelement<QCheckBox>(QLatin1String(h.name))) {
            e.*h.wert = box->isChecked();
            // Whether a box can be used is part of the inputs, because the rules for dependent
            // boxes work on it. The names are compared by content, as equal literals need not
            // share an address. For bio_fenster_frei one of the two boxes is enough: this file
            // always switches both together.
            if (qstrcmp(h.name, "cb_zusatzfenster_expl_dat_perm_zeigen") == 0)
                e.zusatzfenster_expl_dat_perm_zeigen_frei = box->isEnabled();
            else if (qstrcmp(h.name, "cb_bio_daten_ermitteln_erlauben") == 0)
                e.bio_daten_ermitteln_erlauben_frei = box->isEnabled();
            else if (qstrcmp(h.name, "cb_zusatzfenster_bio_dat_im_syst_zeigen") == 0)
                e.bio_fenster_frei = box->isEnabled();
        }
    for (const text_eingabe& t : k_texte)
        if (auto* feld = steuerelement<QLineEdit>(QLatin1String(t.name)))
            e.*t.wert = feld->text();
    for (qint64 i = 0; i < 2; ++i)
        if (QLineEdit* f = tf_bkz_min_wert(i))
            e.bkz_min_wert[i] = f->text();
    for (qint64 i = 0; i < 3; ++i)
        if (QLineEdit* f = tf_rkz_min_wert(i))
            e.rkz_min_wert[i] = f->text();
    if (auto* l = steuerelement<QLabel>(QStringLiteral("tl_pfad_download_ordner")))
        e.pfad_download_ordner = l->text();
    // A pop-up without a selected row leaves the target alone, so a stored value that matched no
    // row is handed back as it was instead of being replaced by 0.
    const auto tag = [this](const char* name, qint64& ziel) {
        if (auto* p = steuerelement<QComboBox>(QLatin1String(name)); p && p->currentIndex() >= 0)
            ziel = p->currentData().toLongLong();
    };
    tag("pu_start_tab_auswaehlen", e.start_tab);
    tag("pu_ton_auswahl_fue_spielernachricht", e.ton_tag);
    tag("pu_fontgroesse", e.font_tag);
    // Cleared first because the copy still carries the reaction from opening; -1 remains when no
    // button is checked. The order of the buttons is the stored number, so the third button gives
    // 2.
    e.ton_reaktion = -1;
    for (qint64 i = 0; i < 4; ++i)
        if (QRadioButton* rb = rb_ton_bei_spieler_nachricht(i); rb && rb->isChecked()) {
            e.ton_reaktion = i;
            break;
        }
    return e;
}

// Gives the rows in the order shown, with ticks that have not been taken over yet. Searching,
// sorting and the take-over all start from this list, so the model is the one place where ticks
// are kept while the window is open.
QList<ein::fraktions_zeile> vyk_einstellungen::fraktions_zeilen() const
{
    QList<ein::fraktions_zeile> zeilen;
    if (!m_fraktionen)
        return zeilen;
    for (int r = 0; r < m_fraktionen->rowCount(); ++r)
        if (const QStandardItem* i = m_fraktionen->item(r, 0))
            zeilen.append({i->text(), i->checkState() == Qt::Checked});
    return zeilen;
}

void vyk_einstellungen::setze_fraktions_zeilen(const QList<ein::fraktions_zeile>& zeilen)
{
    if (!m_fraktionen)
        return;
    // Lasts to the end of the method, so neither the timer nor the view hears of the rebuilding.
    const QSignalBlocker still(m_fraktionen);
    // The model owns its items and deletes them here. No pointer to an item may be kept across
    // this call; the new rows are fresh objects even for the same faction.
    m_fraktionen->setRowCount(0);
    for (const ein::fraktions_zeile& z : zeilen) {
        auto* i = new QStandardItem(z.name);
        // The name is fixed, the tick is not: the two flags are independent of each other.
        i->setEditable(false);
        i->setCheckable(true);
        i->setCheckState(z.gewaehlt ? Qt::Checked : Qt::Unchecked);
        m_fraktionen->appendRow(i);
    }
    if (auto* liste = steuerelement<listen_feld>(QStringLiteral("lb_bevorzugte_fraktionen"))) {
        liste->clearSelection();
        // The view was told nothing of the removed and added rows, since the model's signals are
        // blocked. The reset makes it read the model afresh; without it the view would go on
        // working with the old number of rows.
        liste->reset();
    }
}

// The present rows go in along with the search text, so that ticks set since opening are known
// when the new list is made. They are read before the list is replaced, as the argument is
// evaluated first.
void vyk_einstellungen::belege_fraktionen_auswahl(const QString& such_text)
{
    setze_fraktions_zeilen(
        ein::belege_fraktionen_auswahl(fraktions_zeilen(), e_vorgew_fraktionen, zvf::e_alle_fraktionen, such_text));
}

// Choice 0 switches both controls off, choice 1 switches both on, and choices 2 and 3 leave just
// the sound test usable. With no choice checked the pop-up is off and the test stays on. The state
// is read from the buttons each time, so it does not matter which of them reported a change.
void vyk_einstellungen::ton_freigaben()
{
    QRadioButton* ton = rb_ton_bei_spieler_nachricht(1);
    QRadioButton* keine = rb_ton_bei_spieler_nachricht(0);
    if (auto* p = steuerelement<QWidget>(QStringLiteral("pu_ton_auswahl_fue_spielernachricht")))
        p->setEnabled(ton && ton->isChecked());
    if (auto* k = steuerelement<QWidget>(QStringLiteral("pb_test_ton")))
        k->setEnabled(!keine || !keine->isChecked());
}

void vyk_einstellungen::passe_zeile_an(const char* beschriftung, int kappe, const char* feld, const char* danach)
{
    auto* l = steuerelement<QLabel>(QLatin1String(beschriftung));
    auto* f = steuerelement<QWidget>(QLatin1String(feld));
    if (!l || !f)
        return;
    // The caption's measured width, up to its design cap; the field and what follows it 2 design
    // pixels to the right of it. At a larger font a part of a pixel counts whole, so that the
    // caption's last letter is not cut; at the design font the rows stay as they are drawn where
    // the measured width holds the caption. A family whose letters end a part of a pixel further
    // than the measure (Noto Sans, Nimbus Sans, Cantarell at 9 points) gets the pixel its last
    // letter needs, which the label would otherwise give to "..".
    double gemessen = Grund_funktionen::MeasureString(l->text(), QString(), double(massstab::einstellungs_punkte()));
    // At any other scale a measured 180.3 becomes 181 before the cap is applied; at scale 1 the
    // fraction is passed on as it is.
    if (massstab::faktor() != 1.0)
        gemessen = std::ceil(gemessen);
    int breite = ein::angepasste_breite(gemessen, massstab::px(kappe));
    // This step can widen the caption but not narrow it, and it respects the cap: at scale 1 with
    // a cap of 335 and a width of 300, a whole width of 304 gives 304, and one of 400 gives 335.
    if (auto* p = qobject_cast<punkte_label*>(l))
        breite = std::max(breite, std::min(p->ganze_breite(), massstab::px(kappe)));
    const int abstand = massstab::px(2);
    // Caption, field and following text may sit in different parents, so positions are worked out
    // in window coordinates and then turned back into the parent's own.
    const QPoint l_pos = l->mapTo(this, QPoint(0, 0));
    l->resize(breite, l->height());
    const QPoint f_pos = f->parentWidget()->mapTo(this, QPoint(0, 0));
    // With the caption at window x 40 and 200 wide, a gap of 2 and the field's parent at window x
    // 30, the field moves to 40 + 200 + 2 - 30 = 212 within its parent.
    f->move(l_pos.x() + breite + abstand - f_pos.x(), f->y());
    if (danach) {
        if (auto* d = steuerelement<QWidget>(QLatin1String(danach))) {
            // Uses the field's new place, so the field has to be moved first. Continuing the
            // numbers above, a field 50 wide ends at window x 292, and the text behind it starts
            // at 294.
            const QPoint d_pos = d->parentWidget()->mapTo(this, QPoint(0, 0));
            d->move(f_pos.x() + f->x() + f->width() + abstand - d_pos.x(), d->y());
        }
    }
}

// Runs after the settings have been taken over, so the reactions it sets off in other windows meet
// the new values.
void vyk_einstellungen::wende_haupt_fenster_folgen_an(const ein::haupt_fenster_folgen& f)
{
    // An open interesting-planets window shows the new thresholds at once.
    if (HighValExplorer* hval = HighValExplorer::wenn_offen(); hval && zvf::flag_hval_window_open) {
        hval->tl_wertv_planeten->setText(f.hval_planeten_text);
        hval->tl_bio_sign->setText(f.hval_bio_text);
    }
    QWidget* haupt = fenster_zugang::haupt_fenster_wenn_offen();
    // Reached without a main window too, for instance in a first start; the other window above has
    // been served by then.
    if (!haupt)
        return;
    // Setting a box to a new value runs the main window's own reaction to it.
    const auto haken = [haupt](const char* name, bool an) {
        // A box that already has the value sends no signal, so settings that did not change cause
        // no reaction in the main window.
        if (auto* box = haupt->findChild<QCheckBox*>(QLatin1String(name)))
            box->setChecked(an);
    };
    haken("cb_zeige_kompassfenster", f.kompass);
    // This box is only ever ticked from here: a false value leaves it as the user has it, unlike
    // the two boxes around it, which follow their value both ways.
    if (f.hval_haken)
        haken("cb_hval_window_anzeigen", true);
    haken("cb_fc_sprungfenster_darstellen", f.fc_sprungfenster);
    if (auto* l = haupt->findChild<QLabel*>(QStringLiteral("gb_bio_sign_tx")))
        l->setText(f.bio_sign_text);
    if (auto* l = haupt->findChild<QLabel*>(QStringLiteral("gb_wertv_planeten_txt")))
        l->setText(f.wertv_planeten_text);
}

// Works on the ticks the model holds now, not on those at the time of the press. Stopping the
// timer first drops a sorting that is still pending, as this call does its work.
void vyk_einstellungen::cell_klick_Action()
{
    if (auto* t = steuerelement<QTimer>(QStringLiteral("cell_klick")))
        t->stop();
    setze_fraktions_zeilen(ein::gewaehlte_nach_oben(fraktions_zeilen()));
}

// The list is not sorted right here: the view sets a tick when the mouse button is released, and
// sorting replaces all items, so it would take the pressed row away before its tick is set. The
// timer puts the sorting off.
void vyk_einstellungen::lb_bevorzugte_fraktionen_CellPressed(const QModelIndex& zelle)
{
    gew_zeile = zelle.row();
    if (auto* t = steuerelement<QTimer>(QStringLiteral("cell_klick")))
        t->start();
}

void vyk_einstellungen::tf_suche_fuer_fraktionen_TextChanged(const QString& text) { belege_fraktionen_auswahl(text); }

void vyk_einstellungen::pb_aenderungen_uebernehmen_Pressed()
{
    // Everything is read and taken over before close(), which also sets off the deletion of the
    // window and its controls.
    const ein::haupt_fenster_folgen folgen = ein::eingaben_uebernehmen(lies_eingaben());
    wende_haupt_fenster_folgen_an(folgen);
    // Must be set before close(): closeEvent runs inside that call and would otherwise report a
    // cancellation, which ends the program during a first start.
    m_uebernommen = true;
    close();
}

void vyk_einstellungen::pb_cancel_fraktionen_uebernahme_Pressed() { close(); }

// The Escape key ends a dialog through reject, and the base class would do that without closeEvent
// being run. Going through close() gives it the same cancellation as the close button.
void vyk_einstellungen::reject() { close(); }

void vyk_einstellungen::closeEvent(QCloseEvent* ereignis)
{
    // Whichever way the window is left without a take-over, the same happens: nothing is taken
    // over, and during a first start the program ends.
    if (!m_uebernommen)
        ein::abgebrochen(erster_start());
    // Accepted in either case; the window does not ask back and cannot refuse to close.
    ereignis->accept();
}

// The new state is read from the form, so the parameter is not needed. The settings module applies
// its rule to a copy of all inputs, and just the dependent box and its caption are written back;
// other edits in the form stay untouched.
void vyk_einstellungen::cb_zusatzfenster_expl_dat_zeigen_ValueChanged(bool)
{
    ein::einstellungs_eingaben e = lies_eingaben();
    ein::expl_dat_zeigen_geaendert(e);
    if (auto* box = steuerelement<QCheckBox>(QStringLiteral("cb_zusatzfenster_expl_dat_perm_zeigen")))
        box->setChecked(e.zusatzfenster_expl_dat_perm_zeigen);
    for (const QString& name : {QStringLiteral("cb_zusatzfenster_expl_dat_perm_zeigen"),
                                QStringLiteral("cb_zusatzfenster_expl_dat_perm_zeigen_tx")})
        if (auto* w = steuerelement<QWidget>(name))
            w->setEnabled(e.zusatzfenster_expl_dat_perm_zeigen_frei);
}

// Works like the handler above, but writes back only whether the two dependent boxes and their
// captions can be used. Their ticks stay as they are, so a box that is switched off keeps its
// choice for when it is switched on again.
void vyk_einstellungen::cb_bio_daten_ermitteln_erlauben_ValueChanged(bool)
{
    ein::einstellungs_eingaben e = lies_eingaben();
    ein::bio_erlaubt_geaendert(e);
    for (const QString& name : {QStringLiteral("cb_zusatzfenster_bio_dat_auf_planet_zeigen"),
                                QStringLiteral("cb_zusatzfenster_bio_dat_auf_planet_zeigen_tx"),
                                QStringLiteral("cb_zusatzfenster_bio_dat_im_syst_zeigen"),
                                QStringLiteral("cb_zusatzfenster_bio_dat_im_syst_zeigen_tx")})
        if (auto* w = steuerelement<QWidget>(name))
            w->setEnabled(e.bio_fenster_frei);
}

void vyk_einstellungen::rb_ton_bei_spieler_nachricht_ValueChanged(bool) { ton_freigaben(); }

void vyk_einstellungen::pb_test_ton_Pressed()
{
    // beim_oeffnen leaves this button at the system's size; the first press brings it to the size
    // of the other captions, and later presses set the same size again.
    schrift_groesse_setzen(steuerelement<QWidget>(QStringLiteral("pb_test_ton")), massstab::einstellungs_punkte());
    // The test uses the reaction and tone now chosen in the form, so they can be tried before they
    // are taken over.
    const ein::einstellungs_eingaben e = lies_eingaben();
    // Beside the button the window tells that the text is being tried and then what became of
    // it, where the player looks; the answer may come after the window has closed.
    QPointer<QLabel> ergebnis = steuerelement<QLabel>(QStringLiteral("la_test_ton_ergebnis"));
    // Clears the answer of an earlier test, so that it is not taken for the result of this one.
    if (ergebnis) {
        ergebnis->clear();
        ergebnis->setToolTip(QString());
    }
    ein::teste_reaktion(e.ton_reaktion, e.ton_tag, [ergebnis](const QString& text) {
        // The callback holds its own QPointer, which is null once the window and its label are
        // gone. The answer is then dropped, including its line in the log.
        if (!ergebnis)
            return;
        ergebnis->setText(text);
        // The whole text also where a large font cuts it.
        ergebnis->setToolTip(text);
        // The callback can run more than once for one test: the notice that the test is running is
        // shown in the label but kept out of the log, which gets the results.
        if (text != QString::fromUtf16(ein::k_test_laeuft))
            qCInfo(korvane_programm).noquote() << QStringLiteral("Test der Sprachausgabe: ") + text;
    });
}

// Changes nothing but the label. The label is the field of this setting: lies_eingaben takes the
// folder from its text, so cancelling the window also discards the choice.
void vyk_einstellungen::Button1_Pressed()
{
    auto* l = steuerelement<QLabel>(QStringLiteral("tl_pfad_download_ordner"));
    if (!l)
        return;
    const QString ordner = dienste().ordner_auswahl_dialog(
        QStringLiteral("Downloadordnerauswahl"), QStringLiteral("W\u00e4hle den Ordner f\u00fcr die Downloaddaten von Spansh aus"),
        QStringLiteral("Auswahl"), l->text());
    // An empty answer means there is no new folder, and the one shown stays. The separators are
    // turned into the platform's own, so on Windows "C:/Daten" is shown and later taken over as
    // "C:\Daten".
    if (!ordner.isEmpty())
        l->setText(QDir::toNativeSeparators(ordner));
}

void vyk_einstellungen::bb_hilfe_einst_gesamt_Pressed()
{
    const auto* seiten = steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"));
    // Without the stack of pages the first page's index is used, so the button still leads to a
    // help page.
    Grund_funktionen::zeige_hilfe(ein::hilfe_index_gesamt(seiten ? seiten->currentIndex() : 0, erster_start()));
}
