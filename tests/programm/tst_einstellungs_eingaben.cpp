/*
 * Checks the logic of the settings window by working on its input struct directly, without
 * creating a window. The take-over tests follow one route: eingaben_beim_oeffnen fills an
 * einstellungs_eingaben from the global settings, the test edits its fields, eingaben_uebernehmen
 * writes them back, and the globals and the returned haupt_fenster_folgen are compared. Those
 * globals are shared by the tests, so init() resets them before each test function and again
 * before each of its data rows. Tests with effects on the platform first create an
 * AufzeichnendeDienste and then compare the calls it recorded. List order, row lookup and window
 * placement are checked as plain functions of their arguments.
 */
#include "programm/einstellungs_eingaben.h"

#include "core/aenderungs_meldungen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/routen_zustand.h"
#include "support/test_umgebung.h"

#include <QLocale>
#include <QtTest>

#include <functional>

using namespace korvane_test;
namespace ein = Einstellungen;
namespace zvf = zentrale_variablen_festlegungen;
namespace rb = Routenbearbeitung;

namespace {

// "+Name" a ticked row, "-Name" an unticked one.
QList<ein::fraktions_zeile> zeilen(const QStringList& kurz)
{
    // The first character is always cut off as the sign, and any sign other than '+' gives an
    // unticked row. A name written without a sign would therefore lose its first letter: "Alpha"
    // becomes an unticked "lpha".
    QList<ein::fraktions_zeile> aus;
    for (const QString& z : kurz)
        aus.append({z.mid(1), z.startsWith(u'+')});
    return aus;
}

// Inverse of zeilen(), so that results are compared as string lists and a failure prints readable
// names. Order is kept, which lets one comparison check ticks, names and sorting together.
QStringList kurz(const QList<ein::fraktions_zeile>& zeilen)
{
    QStringList aus;
    for (const auto& z : zeilen)
        aus.append((z.gewaehlt ? u'+' : u'-') + z.name);
    return aus;
}

// An input of the window and the setting it feeds, by a short name of the test rows.
struct feld_und_einstellung {
    // Has to match the "feld" column of uebernahme_data letter for letter. It is compared as
    // Latin-1, so keep it to plain ASCII.
    const char* name;
    std::function<void(ein::einstellungs_eingaben&, const QString&)> setzen;
    // Returns double whatever the type of the setting, so that one "erwartet" column serves
    // fractions, counts and the signed tick. Amounts beyond 2^53 do not fit through it, so
    // betraege_am_64_bit_rand compares qint64 directly.
    std::function<double()> einstellung;
};

const QList<feld_und_einstellung>& felder()
{
    // Built once, on the first call, and shared by the rows after that; the lambdas capture
    // nothing and read the globals at the moment they are called. bkz_leicht and bkz_mittel write
    // the same input but read two settings, because the upper limit of the low zone is also the
    // lower limit of the middle one. For "tick" the text "an" switches on and any other text
    // switches off.
    static const QList<feld_und_einstellung> liste{
        {"faktor", [](auto& e, const QString& t) { e.faktor_ueber_demand = t; },
         [] { return zvf::m_bgs_verkaufsmultiplikator_zu_wenig; }},
        {"minuten", [](auto& e, const QString& t) { e.zeit_fael_mis_zeigen = t; },
         [] { return double(zvf::w_wdw_fael_missionen_schliesszeit); }},
        {"tick", [](auto& e, const QString& t) { e.automatischer_tick = t == u"an"; },
         [] { return double(zvf::w_tick_abstand); }},
        {"rkz_hoch", [](auto& e, const QString& t) { e.rkz_min_wert[2] = t; },
         [] { return double(zvf::w_min_anz_rcz_high); }},
        {"bkz_leicht", [](auto& e, const QString& t) { e.bkz_min_wert[0] = t; },
         [] { return double(zvf::w_max_wert_bcz_low); }},
        {"bkz_mittel", [](auto& e, const QString& t) { e.bkz_min_wert[0] = t; },
         [] { return double(zvf::w_min_wert_bcz_mid); }},
        {"bio_signale", [](auto& e, const QString& t) { e.min_wert_fuer_biosign_extra_anz = t; },
         [] { return double(zvf::m_bio_anz_min_wert_zur_anz); }},
        {"raumschiff", [](auto& e, const QString& t) { e.min_abst_fuer_raumschiff = t; },
         [] { return double(zvf::w_min_abst_rs_nxt_wp); }},
        {"sprunganzahl", [](auto& e, const QString& t) { e.min_wert_fuer_sprunganz = t; },
         [] { return double(rb::w_min_sprung_anz_tmp_rte); }},
    };
    return liste;
}

}

// The settings window's logic without a window: opening values, take-over, favourites and the
// options that govern others.
class tst_einstellungs_eingaben : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init_test_umgebung();
        // The captions compared later are built from these texts, so they have to be defined
        // before the first test runs.
        Textdaten::definiere_texte();
        // Fixes number formatting whatever the machine's own locale is: the captions expect a dot
        // between groups, as in 250.000, and the factor opens with a comma, as 0,5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void init()
    {
        // QtTest calls init() before each data row too, so no row sees settings that an earlier
        // one took over. A test that needs another starting value has to set it after this point,
        // in its own body.
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        // Separator of the stored favourites; favoriten_uebernahme writes and expects
        // "Alpha\tBeta" in exactly this form.
        zvf::k_txt_tab = QStringLiteral("\t");
    }

    // Every field is read as the number it begins with; only the factor reads a decimal comma,
    // and two settings have a lower limit.
    void uebernahme_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("faktor mit komma") << "faktor" << "0,5" << 0.5;
        QTest::newRow("faktor mit punkt") << "faktor" << "1.5" << 1.5;
        QTest::newRow("faktor leer") << "faktor" << "" << 0.0;
        // An empty field reads as 0, and the lower limit then lifts it to 1; a typed "0" ends the
        // same way. The factor and the bio signals have no such limit at zero, so their empty
        // fields stay 0.
        QTest::newRow("minuten leer") << "minuten" << "" << 1.0;
        QTest::newRow("minuten null") << "minuten" << "0" << 1.0;
        QTest::newRow("minuten mit nullen") << "minuten" << "007" << 7.0;
        // The switch is stored in the sign of the tick distance: 32 when on, -32 when off. The
        // test body stores 48 beforehand, so a 32 can only come from the take-over.
        QTest::newRow("tick an") << "tick" << "an" << 32.0;
        QTest::newRow("tick aus") << "tick" << "aus" << -32.0;
        QTest::newRow("zahl vor buchstaben") << "rkz_hoch" << "12abc" << 12.0;
        QTest::newRow("nur buchstaben") << "rkz_hoch" << "abc" << 0.0;
        // The dot is a decimal point here even though the captions group thousands with it:
        // "15.000" gives 15, not fifteen thousand. A comma is no part of such a number, so
        // "60000,5" in the next row stops at 60000.
        QTest::newRow("punkt ist dezimalpunkt") << "bkz_leicht" << "15.000" << 15.0;
        QTest::newRow("komma beendet die zahl") << "bkz_leicht" << "60000,5" << 60000.0;
        QTest::newRow("mittlere zone folgt der leichten") << "bkz_mittel" << "20000" << 20000.0;
        QTest::newRow("bio feld leer") << "bio_signale" << "" << 0.0;
        // Whole-number settings cut the fraction instead of rounding: 2.9 becomes 2, where
        // rounding would give 3.
        QTest::newRow("bruch abgeschnitten") << "raumschiff" << "2.9" << 2.0;
        QTest::newRow("negativ wie getippt") << "sprunganzahl" << "-3" << -3.0;
    }
    void uebernahme()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(double, erwartet);
        zvf::w_tick_abstand = 48;
        ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        const auto f = std::find_if(felder().cbegin(), felder().cend(),
                                     [&](const feld_und_einstellung& x) { return feld == QLatin1String(x.name); });
        // QVERIFY leaves the function on failure, so a misspelt field name is reported here and
        // the end iterator is not dereferenced below.
        QVERIFY(f != felder().cend());
        f->setzen(e, text);
        ein::eingaben_uebernehmen(e);
        // QCOMPARE allows a tiny relative error between doubles, but an expected 0.0 is met only
        // by an exact zero.
        QCOMPARE(f->einstellung(), erwartet);
    }

    // An amount typed into a field of credits is read digit by digit: every digit near the
    // 64-bit limit, the limit beyond it, the lower one for a negative amount; the main window's
    // captions show it so.
    void betraege_am_64_bit_rand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("betrag");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // The first whole number a double cannot hold: a detour through double would return
        // 9007199254740992. The amounts just below 2^63 would likewise be rounded up to 2^63, so
        // these rows prove that the text is read in whole-number arithmetic.
        QTest::newRow("2^53 + 1") << "9007199254740993" << qint64(9007199254740993LL);
        QTest::newRow("knapp unter 2^63") << "9223372036854775806" << max - 1;
        QTest::newRow("2^63 - 1") << "9223372036854775807" << max;
        QTest::newRow("2^63") << "9223372036854775808" << max;
        QTest::newRow("weit darüber, mit Bruch") << "123456789012345678901234567890.5" << max;
        QTest::newRow("-2^63") << "-9223372036854775808" << min;
        QTest::newRow("unter -2^63") << "-9223372036854775809" << min;
        // Reading stops at the first character that is not part of the number, so "1e5" is 1 and
        // not 100000.
        QTest::newRow("Exponent zählt nicht") << "1e5" << qint64(1);
    }
    void betraege_am_64_bit_rand()
    {
        QFETCH(QString, text);
        QFETCH(qint64, betrag);
        ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        e.min_wert_fuer_planeten_extra_anz = text;
        // Entries 0 and 1 are given the same text, so that the three zone limits checked below
        // must all equal the one expected amount.
        e.bkz_min_wert[0] = text;
        e.bkz_min_wert[1] = text;
        const ein::haupt_fenster_folgen f = ein::eingaben_uebernehmen(e);
        QCOMPARE(zvf::m_planet_min_wert_zur_anz, betrag);
        QCOMPARE(zvf::w_max_wert_bcz_low, betrag);
        QCOMPARE(zvf::w_min_wert_bcz_mid, betrag);
        QCOMPARE(zvf::w_min_wert_bcz_high, betrag);
        // QLocale() takes the German default set in initTestCase, so the expected text is grouped
        // with dots just as the captions are.
        const QString gruppiert = QLocale().toString(betrag);
        QCOMPARE(f.wertv_planeten_text, QStringLiteral("Planetenwert von mind. %1 cr").arg(gruppiert));
        QCOMPARE(f.hval_planeten_text, QStringLiteral("Planeten >= %1cr").arg(gruppiert));
        // The window opens again with what was taken.
        const ein::einstellungs_eingaben wieder = ein::eingaben_beim_oeffnen();
        // The reopened field holds bare digits without grouping. With dots it would not survive
        // the next take-over, since "15.000" is read as 15.
        QCOMPARE(wieder.min_wert_fuer_planeten_extra_anz, QString::number(betrag));
        QCOMPARE(wieder.bkz_min_wert[0], QString::number(betrag));
    }

    // The working flags and the main window's boxes follow the stored settings as taken over.
    void uebernahme_folgen()
    {
        ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        // Set directly, without calling expl_dat_zeigen_geaendert, so the permanent window stays
        // ticked while the option above it is off. The take-over has to cope with this
        // combination: hval_haken is true although the flag for the data window becomes false.
        e.zusatzfenster_expl_dat_zeigen = false;
        e.zusatzfenster_expl_dat_perm_zeigen = true;
        e.bio_daten_ermitteln_erlauben = false;
        e.zusatzfenster_bio_dat_im_syst_zeigen = true;
        e.zusatzfenster_bio_dat_auf_planet_zeigen = true;
        e.kursfenster_anzeigen = false;
        e.min_wert_fuer_planeten_extra_anz = QStringLiteral("250000");
        e.min_wert_fuer_biosign_extra_anz = QStringLiteral("3");
        e.ton_reaktion = 0;
        e.ton_tag = 4;
        // Differs from the offered tag 4, so the checks below can tell a kept sound (2) from a
        // newly stored one (4).
        zvf::w_index_tonauswahl = 2;
        const ein::haupt_fenster_folgen f = ein::eingaben_uebernehmen(e);

        QVERIFY(f.hval_haken);
        QCOMPARE(zvf::flag_zusatzfenster_expl_dat_zeigen, false);
        // The wish and its effect are kept apart: flag_einst_... stores the tick as true, while
        // the working flag is false because predicting bio data is not permitted. Permitting it
        // later can therefore bring back the old choice.
        QCOMPARE(zvf::flag_einst_zeige_bio_dat_im_system, true);
        QCOMPARE(zvf::flag_zeige_bio_dat_im_system, false);
        QCOMPARE(zvf::flag_zeige_bio_dat_auf_planet, false);
        QCOMPARE(f.kompass, false);
        QCOMPARE(rb::flag_zeige_kurs_window, false);
        QCOMPARE(f.bio_sign_text, QStringLiteral("Planeten mit mind. 3 Bio Signalen"));
        QCOMPARE(f.wertv_planeten_text, QStringLiteral("Planetenwert von mind. 250.000 cr"));
        // The interesting-planets window's own wording: no blank before "cr".
        QCOMPARE(f.hval_planeten_text, QStringLiteral("Planeten >= 250.000cr"));
        QCOMPARE(f.hval_bio_text, QStringLiteral("Planeten >= 3 Bios"));
        // Reaction 0 keeps the sound chosen before; another reaction stores the sound row's tag.
        QCOMPARE(zvf::w_index_tonauswahl, 2);
        e.ton_reaktion = 3;
        ein::eingaben_uebernehmen(e);
        QCOMPARE(zvf::w_flag_ton_auswahl, 3);
        QCOMPARE(zvf::w_index_tonauswahl, 4);
        // A reaction outside the four choices (a damaged data file) changes nothing.
        e.ton_reaktion = -1;
        ein::eingaben_uebernehmen(e);
        QCOMPARE(zvf::w_flag_ton_auswahl, 3);
    }

    // Missing bio reference data offer the bio windows off and locked, but the stored choices
    // change only with a take-over: a cancelled window leaves them as they were.
    void bio_daten_fehlen()
    {
        // Has to be set before the inputs are opened, because opening decides which boxes are
        // offered off and locked.
        zvf::flag_keine_bio_daten_zum_ermitteln = true;
        const ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        QCOMPARE(e.zusatzfenster_bio_dat_im_syst_zeigen, false);
        QCOMPARE(e.zusatzfenster_bio_dat_auf_planet_zeigen, false);
        QCOMPARE(e.bio_fenster_frei, false);
        QCOMPARE(e.bio_daten_ermitteln_erlauben_frei, false);
        // The permission box is locked but keeps its tick; only the two bio windows are offered
        // unticked.
        QCOMPARE(e.bio_daten_ermitteln_erlauben, true);
        QCOMPARE(zvf::flag_einst_zeige_bio_dat_im_system, true);
        QCOMPARE(zvf::flag_einst_zeige_bio_dat_auf_planet, true);
        ein::eingaben_uebernehmen(e);
        QCOMPARE(zvf::flag_einst_zeige_bio_dat_im_system, false);
        QCOMPARE(zvf::flag_einst_zeige_bio_dat_auf_planet, false);
    }

    // Two options govern others: the permanent exploration window needs the one for data, the
    // bio windows need the permission to predict.
    void freigabe_kette_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("an");
        QTest::addColumn<bool>("dauerhaft");
        QTest::addColumn<bool>("dauerhaft_frei");
        QTest::addColumn<bool>("bio_fenster_frei");
        // For the expl rows bio_fenster_frei is simply the value from opening, as those rows do
        // not touch the bio permission. In the same way the bio rows expect the permanent window
        // still ticked and free.
        QTest::newRow("daten aus nimmt dauerhaft mit") << "expl" << false << false << false << true;
        // Switching the data window off also unticks the permanent one, and switching it on again
        // only unlocks the box. The lost tick does not return, hence false for the tick and true
        // for the lock.
        QTest::newRow("daten wieder an laesst dauerhaft aus") << "expl_zweimal" << true << false << true << true;
        QTest::newRow("bio verboten graut aus") << "bio" << false << true << true << false;
        QTest::newRow("bio erlaubt gibt frei") << "bio" << true << true << true << true;
    }
    void freigabe_kette()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, an);
        QFETCH(bool, dauerhaft);
        QFETCH(bool, dauerhaft_frei);
        QFETCH(bool, bio_fenster_frei);
        ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        e.zusatzfenster_expl_dat_zeigen = true;
        e.zusatzfenster_expl_dat_perm_zeigen = true;
        e.zusatzfenster_bio_dat_im_syst_zeigen = true;
        if (aenderung.startsWith(u"expl")) {
            if (aenderung == u"expl_zweimal") {
                e.zusatzfenster_expl_dat_zeigen = false;
                // The handler works on the struct it is given, so the field has to be changed
                // first and the handler called afterwards, as a click on the box would do.
                ein::expl_dat_zeigen_geaendert(e);
            }
            e.zusatzfenster_expl_dat_zeigen = an;
            ein::expl_dat_zeigen_geaendert(e);
        } else {
            e.bio_daten_ermitteln_erlauben = an;
            ein::bio_erlaubt_geaendert(e);
        }
        QCOMPARE(e.zusatzfenster_expl_dat_perm_zeigen, dauerhaft);
        QCOMPARE(e.zusatzfenster_expl_dat_perm_zeigen_frei, dauerhaft_frei);
        QCOMPARE(e.bio_fenster_frei, bio_fenster_frei);
        // Greying out never unticks a bio window.
        QCOMPARE(e.zusatzfenster_bio_dat_im_syst_zeigen, true);
    }

    void fraktionen_data()
    {
        QTest::addColumn<QStringList>("alle");
        QTest::addColumn<QString>("vorgewaehlt");
        QTest::addColumn<QStringList>("bisher");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("vorgewaehlt_danach");
        // With no earlier rows the tick comes from vorgewaehlt. Ticked rows come first, then the
        // others by name, so Gamma stands above Alpha Union.
        QTest::newRow("erste fuellung")
            << QStringList{"Gamma", "beta", "Alpha Union"} << "Gamma" << QStringList{} << ""
            << QStringList{"+Gamma", "-Alpha Union", "-beta"} << "Gamma";
        QTest::newRow("anfang nicht teilstring")
            << QStringList{"Alpha Union", "ALDER Guild", "Free Alpha"} << "" << QStringList{} << "al"
            << QStringList{"-ALDER Guild", "-Alpha Union"} << "";
        // The search narrows only the unticked rows: Zeta does not begin with "al" but stays,
        // since dropping it would lose a favourite at the next take-over.
        QTest::newRow("gewaehlte bleiben bei suche")
            << QStringList{"Alpha", "Zeta"} << "" << QStringList{"+Zeta", "-Alpha"} << "al"
            << QStringList{"+Zeta", "-Alpha"} << "Zeta";
        QTest::newRow("unbekannter favorit bleibt")
            << QStringList{"Alpha"} << "Ghost" << QStringList{} << "" << QStringList{"+Ghost", "-Alpha"} << "Ghost";
        // Once earlier rows exist, their ticks count and vorgewaehlt does not: Alpha is
        // preselected but unticked in the list, so nothing is ticked and the preselection is
        // emptied.
        QTest::newRow("alles abgewaehlt leert die auswahl")
            << QStringList{"Alpha", "Beta"} << "Alpha" << QStringList{"-Alpha", "-Beta"} << ""
            << QStringList{"-Alpha", "-Beta"} << "";
        // Favourites are matched by whole name; the ticked "Alpha Union" must not tick "Alpha" as
        // well.
        QTest::newRow("ganzer name")
            << QStringList{"Alpha", "Alpha Union"} << "" << QStringList{"+Alpha Union", "-Alpha"} << ""
            << QStringList{"+Alpha Union", "-Alpha"} << "Alpha Union";
        QTest::newRow("leerzeichen am ende zaehlt")
            << QStringList{"Alpha", "Alpha Union"} << "" << QStringList{} << "Alpha " << QStringList{"-Alpha Union"}
            << "";
        // Names that differ only in case are one faction: a single row results, in the spelling of
        // the favourite rather than that of the list.
        QTest::newRow("gross und klein gleich")
            << QStringList{"alpha union"} << "Alpha Union" << QStringList{} << "" << QStringList{"+Alpha Union"}
            << "Alpha Union";
        QTest::newRow("nichts bekannt") << QStringList{} << "" << QStringList{} << "" << QStringList{} << "";
    }
    void fraktionen()
    {
        QFETCH(QStringList, alle);
        QFETCH(QString, vorgewaehlt);
        QFETCH(QStringList, bisher);
        QFETCH(QString, suche);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, vorgewaehlt_danach);
        // The call also rewrites vorgewaehlt from the ticked rows, which the next line checks.
        // QFETCH made a local copy, so the table row itself is not changed.
        QCOMPARE(kurz(ein::belege_fraktionen_auswahl(zeilen(bisher), vorgewaehlt, alle, suche)), erwartet);
        QCOMPARE(vorgewaehlt, vorgewaehlt_danach);
    }

    // After a press the ticked rows come first; the rows themselves stay.
    void gewaehlte_nach_oben()
    {
        // Both groups are sorted without regard to case: "+gamma" precedes "+Zeta", whereas plain
        // character codes would put the capital Z first.
        QCOMPARE(kurz(ein::gewaehlte_nach_oben(zeilen({"-beta", "+Zeta", "-Alpha", "+gamma"}))),
                 (QStringList{"+gamma", "+Zeta", "-Alpha", "-beta"}));
        QVERIFY(ein::gewaehlte_nach_oben({}).isEmpty());
    }

    // The stored favourites are what is ticked when the window is taken over, nothing ticked
    // stores none.
    void favoriten_uebernahme()
    {
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Alpha\tBeta");
        ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        QCOMPARE(kurz(e.fraktionen), (QStringList{"+Alpha", "+Beta"}));
        // Replaces the rows opened from the store: Alpha is dropped because it is unticked, Gamma
        // is added, and the stored text follows the order of the rows.
        e.fraktionen = zeilen({"+Beta", "-Alpha", "+Gamma"});
        ein::eingaben_uebernehmen(e);
        QCOMPARE(zvf::e_gewaehlte_fraktionen, QStringLiteral("Beta\tGamma"));
        QVERIFY(zvf::flag_einstellungen_geaendert);
        e.fraktionen = zeilen({"-Beta"});
        ein::eingaben_uebernehmen(e);
        QCOMPARE(zvf::e_gewaehlte_fraktionen, QString());
    }

    void oeffnungs_werte()
    {
        // A negative distance opens as switched off. The hours offered are 32 nevertheless, not
        // the 48 held in the store.
        zvf::w_tick_abstand = -48;
        rb::flag_zeige_kurs_window = false;
        const ein::einstellungs_eingaben e = ein::eingaben_beim_oeffnen();
        QCOMPARE(e.faktor_ueber_demand, QStringLiteral("0,5"));
        QCOMPARE(e.automatischer_tick, false);
        QCOMPARE(e.tick_stunden, QStringLiteral("32"));
        QCOMPARE(e.rkz_min_wert[2], QStringLiteral("13"));
        // The compass box shows the main window's working flag, not the stored setting.
        QCOMPARE(e.kursfenster_anzeigen, false);
        QVERIFY(rb::flag_einst_zeige_kompassfenster);
    }

    void popup_zeilen_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<int>("zeile");
        // A tag is the value a row stands for and not its position: tag 11 sits in row 2, tag 5 in
        // row 6.
        QTest::newRow("start tab alle cmdr dritte zeile") << "start" << qint64(11) << 2;
        QTest::newRow("start tab daten letzte zeile") << "start" << qint64(5) << 6;
        QTest::newRow("font 12") << "font" << qint64(12) << 3;
        QTest::newRow("font 20 erste zeile") << "font" << qint64(20) << 0;
        // Here -1 is a real tag, that of the system sound in row 0. In the next row -1 is the
        // result, the fallback passed to zeile_mit_tag for a tag that no row carries.
        QTest::newRow("systemton") << "ton" << qint64(-1) << 0;
        QTest::newRow("ton unbekannt keine zeile") << "ton" << qint64(9) << -1;
    }
    void popup_zeilen()
    {
        QFETCH(QString, popup);
        QFETCH(qint64, tag);
        QFETCH(int, zeile);
        if (popup == u"start")
            QCOMPARE(ein::zeile_mit_tag(ein::start_tab_zeilen(), tag, -1), zeile);
        else if (popup == u"font")
            QCOMPARE(ein::zeile_mit_tag(ein::font_zeilen(), tag, 0), zeile);
        else
            QCOMPARE(ein::zeile_mit_tag(ein::ton_zeilen(), tag, -1), zeile);
    }

    void mittig_ueber_data()
    {
        QTest::addColumn<QRect>("haupt");
        QTest::addColumn<QPoint>("erwartet");
        // The window is 640 x 580, so x = 100 + (1200 - 640) / 2 = 380 and y = 50 + (800 - 580) /
        // 2 = 160.
        QTest::newRow("gerade") << QRect(100, 50, 1200, 800) << QPoint(380, 160);
        QTest::newRow("halbe punkte abgeschnitten") << QRect(100, 50, 1201, 800) << QPoint(380, 160);
        // A main window narrower than the settings window gives a negative offset: (401 - 640) / 2
        // = -119.5, cut towards zero to -119. Rounding down would give -120.
        QTest::newRow("links vom hauptfenster gegen null") << QRect(0, 0, 401, 580) << QPoint(-119, 0);
    }
    void mittig_ueber()
    {
        QFETCH(QRect, haupt);
        QFETCH(QPoint, erwartet);
        QCOMPARE(ein::mittig_ueber(haupt, QSize(640, 580)), erwartet);
    }

    // The test button tries the chosen reaction through the platform: a sound, or speech. For
    // speech the caller hears that it is tried and then what became of it: where no engine
    // speaks, why not and what helps (and the error line tells too); no message box.
    void test_knopf_data()
    {
        QTest::addColumn<qint64>("reaktion");
        QTest::addColumn<qint64>("ton");
        QTest::addColumn<bool>("spricht");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QStringList>("fehlerzeile");
        const QString ansage = QStringLiteral("Nachricht von Spieler x y z");
        const QStringList stumm{QStringLiteral("Keine Sprachausgabe, nicht gesprochen: \"%1\"").arg(ansage)};
        // Columns have to be added before the first newRow, and each row streams its values in
        // column order, so the reports come last.
        QTest::addColumn<QStringList>("berichte");
        const QString laeuft = QString::fromUtf16(ein::k_test_laeuft);
        const QString nicht = QStringLiteral("Nicht gesprochen. ") + plattform_dienste::keine_sprachausgabe_hinweis();
        QTest::newRow("keine reaktion") << qint64(0) << qint64(3) << true << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("nebelhorn") << qint64(1) << qint64(3) << true << QStringList{"spiele_ton:Schiffshorngeraeusche"}
                                   << QStringList{} << QStringList{};
        // Tag -1 asks the platform for its own beep instead of a sound file; the call carries no
        // argument, so nothing follows the colon.
        QTest::newRow("systemton") << qint64(1) << qint64(-1) << true << QStringList{"piep:"} << QStringList{} << QStringList{};
        QTest::newRow("ansage") << qint64(2) << qint64(3) << true << QStringList{"sprich:" + ansage} << QStringList{}
                                << QStringList{laeuft, QStringLiteral("Gesprochen.")};
        QTest::newRow("vorlesen") << qint64(3) << qint64(3) << true
                                  << QStringList{"sprich:" + ansage, "sprich:Dieses ist eine Testnachricht"}
                                  << QStringList{} << QStringList{laeuft, QStringLiteral("Gesprochen.")};
        QTest::newRow("ansage ohne sprachausgabe")
            << qint64(2) << qint64(3) << false << QStringList{"sprich:" + ansage} << stumm << QStringList{laeuft, nicht};
        // Reading aloud normally speaks two texts. When the first one fails the second is not
        // tried, so one call, one error line and one final report remain.
        QTest::newRow("vorlesen ohne sprachausgabe")
            << qint64(3) << qint64(3) << false << QStringList{"sprich:" + ansage} << stumm << QStringList{laeuft, nicht};
        QTest::newRow("ton ohne sprachausgabe") << qint64(1) << qint64(0) << false
                                                << QStringList{"spiele_ton:SMSTonSchiffshorn"} << QStringList{}
                                                << QStringList{};
    }
    void test_knopf()
    {
        QFETCH(qint64, reaktion);
        QFETCH(qint64, ton);
        QFETCH(bool, spricht);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, fehlerzeile);
        QFETCH(QStringList, berichte);
        // Must exist before teste_reaktion runs, as it records the platform calls made from then
        // on. Unless told otherwise it lets speech succeed.
        AufzeichnendeDienste d;
        if (!spricht)
            d.antworte(QStringLiteral("sprich"), false);
        // A spy sees only signals sent after its creation, so it has to be set up before the
        // reaction is tried.
        QSignalSpy zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QStringList gehoert;
        // The callback writes into a local list by reference. That list is compared right after
        // the call, so the reports have to arrive before teste_reaktion returns.
        ein::teste_reaktion(reaktion, ton, [&gehoert](const QString& text) { gehoert << text; });
        QStringList aufrufe;
        for (const auto& a : d.aufrufe)
            aufrufe.append(a.name + u':' + (a.argumente.isEmpty() ? QString() : a.argumente.first().toString()));
        QCOMPARE(aufrufe, erwartet);
        QCOMPARE(texte(zeile), fehlerzeile);
        QCOMPARE(gehoert, berichte);
    }

    // Leaving the window without a take-over ends the program only during a first start.
    void abbruch_beim_ersten_start()
    {
        AufzeichnendeDienste d;
        QVERIFY(!ein::abgebrochen(false));
        QCOMPARE(d.anzahl(QStringLiteral("anwendung_beenden")), 0);
        QVERIFY(ein::abgebrochen(true));
        // The recorder counts across both calls: still 0 after the ordinary cancel, 1 after the
        // cancel during a first start.
        QCOMPARE(d.anzahl(QStringLiteral("anwendung_beenden")), 1);
        // The first start overrides the tab: index 2 leads to the first-start help, and to the
        // exploration help otherwise.
        QCOMPARE(ein::hilfe_index_gesamt(2, true), zvf::k_w_hilfe_index_erster_start);
        QCOMPARE(ein::hilfe_index_gesamt(2, false), zvf::k_w_hilfe_index_einstellungen_expl);
    }
};

// Runs with a QCoreApplication only, so the tested logic must not create widgets. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_einstellungs_eingaben)
#include "tst_einstellungs_eingaben.moc"
