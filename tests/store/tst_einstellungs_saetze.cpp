/*
 * Feeds settings records as text to the program's readers and checks the globals they fill, the
 * text a later export writes, and the notices and quit requests raised on the way. Nearly all
 * state sits in globals of zvf, dea, Routenbearbeitung and Grund_funktionen, so a test resets it
 * with sauberer_start before it sets or reads a value. Some tests send one record through
 * dea::einstellungs_satz_lesen, while the round trips write a whole file and load it as at program
 * start. Since the FLG and MAW readers depend on zvf::w_daten_version, that value has to be in
 * place before they run.
 */
#include "core/aenderungs_meldungen.h"
#include "core/gel_item.h"
#include "core/textdaten.h"
#include "programm/einstellungs_eingaben.h"
#include "speicher_test_hilfe.h"

#include <QtTest>

using namespace korvane_test;
using namespace speicher_test;

namespace {

// The settings records a file of this program carries, as the writer builds them.
QString zeile_mit(const QString& text, const QString& tag)
{
    // The first match wins and comes back without its line end. A record that is absent gives an
    // empty string, so a comparison with the expected record fails visibly.
    for (const QString& z : text.split(QStringLiteral("\r\n"))) {
        if (z.startsWith(tag))
            return z;
    }
    return QString();
}

// Writes `daten` as the main data file beside a star-systems file, starts clean, runs
// the start-up check and the loader, and returns what a save would write now.
QString lesen_und_wieder_schreiben(const TestOrdner& o, const QString& daten)
{
    o.schreibe(QStringLiteral("VYK_Daten.txt"), daten.toUtf8());
    o.schreibe(QStringLiteral("VYK_Sternensysteme.txt"), "SYS:x");
    // The reset has to come before the load: values still in the globals from the writing step
    // could otherwise pass for values that were read back.
    sauberer_start(o);
    // The marker text matches no export, so a start-up check that takes the folder for a first
    // start fails the caller's comparison instead of comparing start values.
    if (dea::checke_dateien())
        return QStringLiteral("<erster Start>");
    dea::lade_alle_daten();
    return dea::export_aller_daten();
}

}

// The settings records at the head of "VYK_Daten.txt": writer, readers and their forced values.
class tst_einstellungs_saetze : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, ahead of the first test function.
    void initTestCase() { init_test_umgebung(); }

    // Works with three generations of the text: the first comes from the values set here, the
    // second may differ from it only in the forced values, and the third must equal the second
    // byte for byte.
    void rundreise_gibt_dieselben_bytes()
    {
        AufzeichnendeDienste fake;
        TestOrdner o;
        sauberer_start(o);
        dea::e_gamefolder_pfad = o.pfad();
        zvf::e_download_folder = QStringLiteral("/home/cmdr/Downloads");
        // Moments are written as the digits of year, month, day, hour, minute and second. A
        // negative entry is a deleted tick, and its sign has to survive the round trip. Both lie
        // after the age limit that sieben_tage_grenze checks, so neither is dropped on reading.
        ticks = {20250305170000, -20250304170000};
        zvf::flag_periodische_tick_auswertung = 0;
        zvf::flag_alle_systeme_speichern = false; // forced back to on when read
        zvf::w_tick_abstand = 48;                 // read back as 32
        zvf::flag_einst_alte_prospektordaten_an_stelle_1 = true;
        zvf::flag_einst_zeige_Prospektor_fenster = false;
        zvf::w_flag_ton_auswahl = 1;
        zvf::w_index_tonauswahl = 3;
        zvf::w_max_wert_bcz_low = 20000;
        // Equal to the low value on purpose: the reader raises a middle value below the low one,
        // and 20000 against 20000 is the smallest pair it leaves alone.
        zvf::w_min_wert_bcz_mid = 20000;
        zvf::w_min_wert_bcz_high = 50000;
        zvf::w_min_anz_rcz_low = 4;
        zvf::m_planet_min_wert_zur_anz = 250000;
        zvf::m_bio_anz_min_wert_zur_anz = 2;
        zvf::flag_einst_zeige_hval_perm = true;
        zvf::flag_einst_sys_daten_in_farbe = false;
        Routenbearbeitung::flag_einst_bio_scans_als_route_speichern = false;
        Routenbearbeitung::w_max_bio_scans_als_route = 20;
        Routenbearbeitung::w_min_sprung_anz_tmp_rte = 7;
        Routenbearbeitung::flag_einst_zeige_kompassfenster = false;
        Routenbearbeitung::flag_next_wp_waehlen = false;
        zvf::w_min_abst_srv_nxt_wp = 150;
        zvf::w_min_abst_rs_nxt_wp = 3000;
        Grund_funktionen::next_cmdr_id = 12;
        zvf::e_fid_cid = {QStringLiteral("F123;1")};
        // Stored as a percentage: 0.75 is written as 75 in MMP and divided back on reading.
        zvf::m_bgs_verkaufsmultiplikator_zu_wenig = 0.75;
        zvf::flag_bgs_verkauf_faktor = true;
        zvf::flag_bgs_kaufpreis_anrechnen = true;
        zvf::w_wdw_fehlende_waren_schliesszeit = 90;
        zvf::flag_einst_zeige_fehlende_waren = false;
        zvf::k_font_size = 11;
        zvf::w_wdw_fael_missionen_schliesszeit = 5;
        zvf::flag_einst_zeige_start_anz_fael_mis = true;
        zvf::w_einst_tab_bei_programmstart = 2;
        zvf::flag_zeige_missions_fenster = true;
        // The tab is part of one single string here, so the reader must not cut the GFN value at
        // tabs.
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Fraktion A\tFraktion B");
        zvf::e_verk_multipl = {QStringLiteral("20250305120000;7;0.5")};
        // In the GLI record part 0 is the date, part 1 the id, part 2 w_typ and part 3 w_flag.
        // This item therefore becomes 0:20250303000000, 1:5, 2:1 and 3:0.
        auto geloescht = std::make_shared<gel_item>();
        geloescht->id = 5;
        geloescht->w_typ = 1;
        geloescht->m_datum = 20250303000000;
        zvf::cl_gel_items = {geloescht};
        // A start flag never set (-1) is read back as 0; the window records' own test covers it.
        for (const auto& f : std::as_const(Grund_funktionen::cl_default_fenster_daten))
            f->window = 0;
        Grund_funktionen::cl_fenster_daten[2]->left = 300;
        // Stored tops below 40 come back as 40 (a lower limit of the window records, tested there).
        for (const auto& f : std::as_const(Grund_funktionen::cl_fenster_daten))
            f->top = std::max<qint64>(f->top, 40);

        const QString erste = dea::export_aller_daten();
        // The version has to stand ahead of the other records, because the readers of FLG and MAW
        // choose their rules by the version that VRS has set.
        QVERIFY(erste.startsWith(QStringLiteral("VRS:157\r\nWDW:")));
        // Field 4 is the flag for keeping all systems, field 11 the tick interval, and the last
        // field joins sound flag 1 and sound index 3 with a semicolon.
        QCOMPARE(zeile_mit(erste, QStringLiteral("FLG:")),
                 QStringLiteral("FLG:0\t1\t1\t0\t1\t1\t1\t0\t1\t0\t48\t10\t1;3"));
        QCOMPARE(zeile_mit(erste, QStringLiteral("MMP:")), QStringLiteral("MMP:75\t1"));
        QCOMPARE(zeile_mit(erste, QStringLiteral("ROI:")), QStringLiteral("ROI:0:7\t1:0\t2:0\t3:150\t4:3000"));
        QCOMPARE(zeile_mit(erste, QStringLiteral("TKS:")), QStringLiteral("TKS:20250305170000\t-20250304170000"));
        QCOMPARE(zeile_mit(erste, QStringLiteral("GLI:")), QStringLiteral("GLI:0:20250303000000\t1:5\t2:1\t3:0"));
        QVERIFY(erste.endsWith(QStringLiteral("\r\n\r\n")));

        const QString zweite = lesen_und_wieder_schreiben(o, erste);
        QCOMPARE(zvf::e_gewaehlte_fraktionen, QStringLiteral("Fraktion A\tFraktion B"));
        QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.75);
        // Neither limit is set above. Both are derived while ROI is read, from its part 4: 3000
        // doubled gives 6000, and half as much again gives 9000.
        QCOMPARE(Routenbearbeitung::w_planet_route_inner_grenze, qint64(6000));
        QCOMPARE(Routenbearbeitung::w_planet_route_aus_grenze, qint64(9000));
        QVERIFY(!Routenbearbeitung::flag_zeige_kurs_window);
        // Only the forced values differ: every system is kept, and only the sign of the interval.
        QString erwartet = erste;
        // The search text starts with the record tag, so the replacement touches one place. It
        // ends at the interval, which means the fields after it, 10 and 1;3, must come back
        // unchanged.
        erwartet.replace(QStringLiteral("FLG:0\t1\t1\t0\t1\t1\t1\t0\t1\t0\t48"),
                         QStringLiteral("FLG:0\t1\t1\t1\t1\t1\t1\t0\t1\t0\t32"));
        // Comparing lists of lines makes a failure name the index and content of the first record
        // that differs, instead of printing two long texts.
        QCOMPARE(zweite.split(QStringLiteral("\r\n")), erwartet.split(QStringLiteral("\r\n")));
        // The whole list is compared, so this also proves that no other notice was raised while
        // loading.
        QCOMPARE(zvf::e_start_msg, QStringList{QStringLiteral("Ab sofort werden immer alle besuchten Systeme gespeichert")});

        // The second text already holds the forced values, so reading it has nothing left to
        // change. A difference here would mean that settings drift with each start.
        const QString dritte = lesen_und_wieder_schreiben(o, zweite);
        QCOMPARE(dritte.toUtf8(), zweite.toUtf8());
        QCOMPARE(fake.anzahl(QStringLiteral("anwendung_beenden")), 0);
    }

    // What the program writes it must read without a word: the start values, and every value
    // the settings window offers, taken over as the window does, pass the range checks of the
    // start-up check and the loader and come back as they were written.
    void vorgaben_und_angebote_bestehen_die_leser_data()
    {
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<qint64>("tag");
        // The start-tab rows are named from the text table.
        Textdaten::definiere_texte();
        // An empty choice skips the settings window entirely, so the plain start values are
        // written and read.
        QTest::newRow("Vorgaben") << QString() << qint64(0);
        // This choice enters the window step but matches none of its branches, so the inputs are
        // taken over exactly as the window opened with them.
        QTest::newRow("Fenster unverändert übernommen") << QStringLiteral("fenster") << qint64(0);
        // The rows come from the lists the window itself offers, so a value added there is tested
        // without a change here.
        for (const Einstellungen::popup_zeile& z : Einstellungen::font_zeilen())
            QTest::addRow("Schrift %s", qPrintable(z.text)) << QStringLiteral("schrift") << z.tag;
        for (const Einstellungen::popup_zeile& z : Einstellungen::ton_zeilen())
            QTest::addRow("Ton %s", qPrintable(z.text)) << QStringLiteral("ton") << z.tag;
        for (const Einstellungen::popup_zeile& z : Einstellungen::start_tab_zeilen())
            QTest::addRow("Starttab %lld", qlonglong(z.tag)) << QStringLiteral("start_tab") << z.tag;
    }
    void vorgaben_und_angebote_bestehen_die_leser()
    {
        QFETCH(QString, auswahl);
        QFETCH(qint64, tag);
        AufzeichnendeDienste fake;
        TestOrdner o;
        sauberer_start(o);
        dea::e_gamefolder_pfad = o.pfad();
        if (!auswahl.isEmpty()) {
            Einstellungen::einstellungs_eingaben e = Einstellungen::eingaben_beim_oeffnen();
            if (auswahl == QStringLiteral("schrift")) {
                e.font_tag = tag;
            } else if (auswahl == QStringLiteral("ton")) {
                e.ton_reaktion = 1;
                e.ton_tag = tag;
            } else if (auswahl == QStringLiteral("start_tab")) {
                e.start_tab = tag;
            }
            // Going through the window's own take-over step, rather than setting the globals,
            // keeps any conversion it does within the test.
            Einstellungen::eingaben_uebernehmen(e);
        }
        const QString geschrieben = dea::export_aller_daten();
        // Kept in a local variable because the reload resets the globals, and the comparison
        // further down needs the size from before.
        const qint64 schrift = zvf::k_font_size;

        // The spy is attached after the export and before the reload, so the error lines it
        // collects come from resetting, checking and loading.
        QSignalSpy fehler(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        const QString wieder = lesen_und_wieder_schreiben(o, geschrieben);
        QStringList meldungen;
        for (const QList<QVariant>& f : std::as_const(fehler))
            meldungen.append(f.at(0).toString());
        // The collected texts become the failure message, so a rejected value shows up with the
        // reader's own words.
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        QCOMPARE(zvf::k_font_size, schrift);
        // Only the values the reader forces differ, without a word: every system kept, the usual
        // tick interval, the window records' lower limits (their own tests cover them).
        const auto ohne_erzwungene = [](const QString& text) {
            // FLG is left out as a whole because its forced flag and interval are fields of one
            // record. The filter is applied to both texts, so the remaining lines still pair up by
            // position.
            QStringList zeilen = text.split(QStringLiteral("\r\n"));
            zeilen.removeIf([](const QString& z) {
                return z.startsWith(QStringLiteral("FLG:")) || z.startsWith(QStringLiteral("WDW:")) || z.startsWith(QStringLiteral("WDD:"));
            });
            return zeilen;
        };
        QCOMPARE(ohne_erzwungene(wieder), ohne_erzwungene(geschrieben));
    }

    void versionsbaender_data()
    {
        QTest::addColumn<QString>("wert");
        // The answer the recording service gives to the warning dialog: with two buttons, 0 ends
        // the program and 1 carries on.
        QTest::addColumn<int>("antwort");
        QTest::addColumn<qint64>("version");
        QTest::addColumn<bool>("ueberschrift");
        QTest::addColumn<int>("knoepfe"); // 0: no dialog
        QTest::addColumn<bool>("beendet");
        // Data of version 141 gets the heading for automatic changes, data of version 144 no
        // longer does.
        QTest::newRow("141") << QStringLiteral("141") << 0 << qint64(141) << true << 0 << false;
        QTest::newRow("144") << QStringLiteral("144") << 0 << qint64(144) << false << 0 << false;
        QTest::newRow("157") << QStringLiteral("157") << 0 << qint64(157) << false << 0 << false;
        // The fraction is cut off before the version is judged: 157.9 counts as 157, the version
        // this program writes, so no dialog appears.
        QTest::newRow("157.9") << QStringLiteral("157.9") << 0 << qint64(157) << false << 0 << false;
        // From 158 on the data is newer than the program, and the user is asked with two buttons.
        QTest::newRow("158 beenden") << QStringLiteral("158") << 0 << qint64(158) << false << 2 << true;
        QTest::newRow("199 trotzdem") << QStringLiteral("199") << 1 << qint64(199) << false << 2 << false;
        // From 200 on there is a single button, and the program ends even though the answer is 1,
        // the value that lets 199 continue.
        QTest::newRow("200") << QStringLiteral("200") << 1 << qint64(200) << false << 1 << true;
        // Text that is no number, like an empty value, reads as version 0 and is therefore treated
        // as old data, with the heading but without a dialog.
        QTest::newRow("Buchstaben") << QStringLiteral("abc") << 0 << qint64(0) << true << 0 << false;
        QTest::newRow("leer") << QString() << 0 << qint64(0) << true << 0 << false;
    }
    void versionsbaender()
    {
        QFETCH(QString, wert);
        QFETCH(int, antwort);
        QFETCH(qint64, version);
        QFETCH(bool, ueberschrift);
        QFETCH(int, knoepfe);
        QFETCH(bool, beendet);
        AufzeichnendeDienste fake;
        TestOrdner o;
        sauberer_start(o);
        // Switched on beforehand so that the check below can see the reader switch it off when the
        // program is to end.
        zvf::flag_alle_daten_speichern = true;
        // The answer must be prepared first, because the dialog is raised while the record is
        // being read. Rows without a dialog leave it unused.
        fake.antworte(QStringLiteral("warn_dialog"), antwort);
        // The lower-case tag is deliberate: the reader accepts it like VRS. It also reports the
        // record as handled when the program is to end.
        QVERIFY(dea::einstellungs_satz_lesen(QStringLiteral("vrs"), wert));
        QCOMPARE(zvf::w_daten_version, version);
        QCOMPARE(zvf::e_start_msg.contains(QStringLiteral("Folgende automatische Änderungen bei den Einstellungen: ")),
                 ueberschrift);
        const auto dialoge = fake.aufrufe_von(QStringLiteral("warn_dialog"));
        QCOMPARE(dialoge.size(), knoepfe == 0 ? 0 : 1);
        // The guard is needed because first() must not be called on an empty list. Argument 2 of
        // the recorded call holds the button texts.
        if (knoepfe > 0)
            QCOMPARE(dialoge.first().argumente.value(2).toStringList().size(), knoepfe);
        QCOMPARE(fake.anzahl(QStringLiteral("anwendung_beenden")), beendet ? 1 : 0);
        QCOMPARE(zvf::flag_alle_daten_speichern, !beendet);
        // Ending at the version question writes nothing, even when asked to save.
        dea::speichere_alle_daten_neu();
        // The folder is new for each row, so the file exists only if the save just requested has
        // written it.
        QCOMPARE(QFileInfo::exists(dea::daten_pfad), !beendet);
    }

    void flg_nach_version_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<QString>("flg");
        QTest::addColumn<bool>("bounty_flag");
        QTest::addColumn<bool>("sprungbereit");
        QTest::addColumn<int>("hinweise");
        // Fields are counted from 1. Field 4 is 1 in each row, so the notice about keeping all
        // systems does not disturb the expected number of notices.
        QTest::newRow("141, Feld 3 = 1") << qint64(141) << QStringLiteral("1\t1\t1\t1\t1\t1\t1\t0\t0") << false << true << 1;
        // With field 3 already 0 there is nothing to switch off in version 141, so no notice is
        // raised. From 142 on a 1 in that field is accepted.
        QTest::newRow("141, Feld 3 = 0") << qint64(141) << QStringLiteral("1\t1\t0\t1\t1\t1\t1\t0\t0") << false << true << 0;
        QTest::newRow("142, Feld 3 = 1") << qint64(142) << QStringLiteral("1\t1\t1\t1\t1\t1\t1\t0\t0") << true << true << 0;
        // Field 7 is 0 and field 9 is 1, so the result shows which one was used: version 143 gives
        // false from field 7, version 144 gives true from field 9.
        QTest::newRow("143 folgt Feld 7") << qint64(143) << QStringLiteral("1\t1\t0\t1\t1\t1\t0\t0\t1") << false << false << 0;
        QTest::newRow("144 eigenes Feld 9") << qint64(144) << QStringLiteral("1\t1\t0\t1\t1\t1\t0\t0\t1") << false << true << 0;
    }
    void flg_nach_version()
    {
        QFETCH(qint64, version);
        QFETCH(QString, flg);
        QFETCH(bool, bounty_flag);
        QFETCH(bool, sprungbereit);
        QFETCH(int, hinweise);
        TestOrdner o;
        sauberer_start(o);
        // Set directly in place of a VRS record. It has to follow the reset and precede the FLG
        // record, which reads it.
        zvf::w_daten_version = version;
        dea::einstellungs_satz_lesen(QStringLiteral("FLG"), flg);
        QCOMPARE(zvf::flag_fehler_bty_nur_mio, bounty_flag);
        QCOMPARE(zvf::flag_einst_fc_ansage_sprungbereit, sprungbereit);
        QCOMPARE(zvf::e_start_msg.size(), hinweise);
    }

    // Fields that are absent fall back to fixed values: the interval to 32, the prospector window
    // to on, the sound index to -1. The all-systems flag is forced on and accounts for the single
    // notice.
    void flg_mit_zwei_feldern()
    {
        TestOrdner o;
        sauberer_start(o);
        zvf::w_daten_version = 157;
        dea::einstellungs_satz_lesen(QStringLiteral("FLG"), QStringLiteral("0\t0"));
        QCOMPARE(zvf::flag_periodische_tick_auswertung, qint64(0));
        // The minus sign marks the periodic evaluation as switched off while the size of the
        // interval is kept. The export writes the number without the sign.
        QCOMPARE(zvf::w_tick_abstand, qint64(-32));
        QVERIFY(zvf::flag_alle_systeme_speichern);
        QCOMPARE(zvf::e_start_msg.size(), 1);
        QVERIFY(zvf::flag_einst_zeige_Prospektor_fenster);
        QCOMPARE(zvf::w_index_tonauswahl, qint64(-1));
    }

    // The address of the bio statistics: kept when the user changed it, an address that is no
    // web address refused; the default is not written.
    void statistik_adresse()
    {
        TestOrdner o;
        sauberer_start(o);
        QVERIFY(!dea::export_inf_daten().contains(QStringLiteral("CNB:")));
        QVERIFY(dea::einstellungs_satz_lesen(QStringLiteral("CNB"), QStringLiteral("http://127.0.0.1:8080/query/biostats/")));
        QCOMPARE(dea::e_html_pfad_cannon_bios, QStringLiteral("http://127.0.0.1:8080/query/biostats/"));
        // The line break in the search text proves that the record begins a line of its own.
        QVERIFY(dea::export_inf_daten().contains(QStringLiteral("\r\nCNB:http://127.0.0.1:8080/query/biostats/")));
        // A refused address leaves the previous one standing. Reading it after a changed address
        // shows that the reader does not fall back to the default.
        dea::einstellungs_satz_lesen(QStringLiteral("CNB"), QStringLiteral("file:///etc/"));
        QCOMPARE(dea::e_html_pfad_cannon_bios, QStringLiteral("http://127.0.0.1:8080/query/biostats/"));
    }

    // Data of version 141 has its minimum number of bios replaced by 1, with a notice; from 142 on
    // the stored number counts. The first half also shows what a record of only two fields leaves
    // on and off.
    void maw_bei_alter_version()
    {
        TestOrdner o;
        sauberer_start(o);
        zvf::w_daten_version = 141;
        dea::einstellungs_satz_lesen(QStringLiteral("MAW"), QStringLiteral("250000\t3"));
        QCOMPARE(zvf::m_planet_min_wert_zur_anz, qint64(250000));
        QCOMPARE(zvf::m_bio_anz_min_wert_zur_anz, qint64(1));
        QVERIFY(!zvf::flag_einst_zeige_hval);
        QVERIFY(!zvf::flag_zusatzfenster_expl_dat_zeigen);
        QVERIFY(zvf::flag_einst_zeige_bio_dat_im_system);
        QCOMPARE(zvf::e_start_msg, QStringList{QStringLiteral("Min. Anzahl von Bios zur Anzeige wurde auf 1 gesetzt")});

        // The second reset clears the notice and the values of the first half; without it the
        // check for an empty notice list would fail.
        sauberer_start(o);
        zvf::w_daten_version = 142;
        dea::einstellungs_satz_lesen(QStringLiteral("MAW"), QStringLiteral("250000\t3\t1\t1\t1\t15\t1\t1\t0\t1"));
        QCOMPARE(zvf::m_bio_anz_min_wert_zur_anz, qint64(3));
        QVERIFY(zvf::flag_einst_zeige_hval_perm);
        // Field 9 of 0 switches the prediction and both bio windows off, whatever 7 and 8 say.
        QVERIFY(!zvf::flag_einst_bio_daten_ermitteln_erlaubt);
        QVERIFY(!zvf::flag_zeige_bio_dat_im_system);
        // The stored wish stays on although the window itself is off, so two flags must be kept
        // apart: the setting and the current display state.
        QVERIFY(zvf::flag_einst_zeige_bio_dat_im_system);
        QVERIFY(zvf::e_start_msg.isEmpty());
    }

    void mbc_und_mrc_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QList<qint64>>("erwartet");
        // The middle value may not be below the low one: 10000 is raised to 20000, while the high
        // value stays as read.
        QTest::newRow("mittel angehoben") << QStringLiteral("MBC") << QStringLiteral("20000\t10000\t50000")
                                          << QList<qint64>{20000, 20000, 50000};
        // Absent fields count as 0. The middle one is then raised to 20000, but the high one stays
        // 0, so the raising applies to the middle value alone.
        QTest::newRow("ein Feld") << QStringLiteral("MBC") << QStringLiteral("20000") << QList<qint64>{20000, 20000, 0};
        // Fractions are cut off, not rounded: 15000.9 becomes 15000. The negative middle value is
        // then raised to that low value.
        QTest::newRow("Brueche") << QStringLiteral("MBC") << QStringLiteral("15000.9\t-1.5\t60000")
                                 << QList<qint64>{15000, 15000, 60000};
        QTest::newRow("MRC leer") << QStringLiteral("MRC") << QString() << QList<qint64>{0, 0, 0};
        // Amounts near the 64-bit limit keep every digit; beyond it the limit.
        QTest::newRow("MBC am Rand") << QStringLiteral("MBC")
                                     << QStringLiteral("9007199254740993\t9223372036854775806\t9223372036854775808")
                                     << QList<qint64>{9007199254740993LL, 9223372036854775806LL, std::numeric_limits<qint64>::max()};
        // The two amounts differ by 1, which a double cannot tell apart at this size. Only a
        // comparison in 64-bit integers sees that the middle value is smaller and raises it.
        QTest::newRow("MBC mittel unter leicht am Rand") << QStringLiteral("MBC")
                                                         << QStringLiteral("9223372036854775807\t9223372036854775806\t0")
                                                         << QList<qint64>{std::numeric_limits<qint64>::max(),
                                                                          std::numeric_limits<qint64>::max(), 0};
    }
    void mbc_und_mrc()
    {
        QFETCH(QString, tag);
        QFETCH(QString, wert);
        QFETCH(QList<qint64>, erwartet);
        TestOrdner o;
        sauberer_start(o);
        dea::einstellungs_satz_lesen(tag, wert);
        const QList<qint64> ist = tag == QStringLiteral("MBC")
                                      ? QList<qint64>{zvf::w_max_wert_bcz_low, zvf::w_min_wert_bcz_mid, zvf::w_min_wert_bcz_high}
                                      : QList<qint64>{zvf::w_min_anz_rcz_low, zvf::w_min_anz_rcz_mid, zvf::w_min_anz_rcz_high};
        QCOMPARE(ist, erwartet);
    }

    void roi_grenzen_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<qint64>("rs");
        QTest::addColumn<qint64>("innen");
        QTest::addColumn<qint64>("aussen");
        // Doubling 1000 would give 2000, but the inner limit comes out as 5000. The outer limit is
        // again one and a half times the inner one, 7500.
        QTest::newRow("1000") << QStringLiteral("4:1000") << qint64(1000) << qint64(5000) << qint64(7500);
        QTest::newRow("3000") << QStringLiteral("4:3000") << qint64(3000) << qint64(6000) << qint64(9000);
        // Key 7 and the part without a colon are skipped without harm to the rest. Without part 4
        // the distance is 2500 and no limits are derived, leaving -1 and 0.
        QTest::newRow("ohne 4") << QStringLiteral("0:5\t3:150.7\t7:9\tx") << qint64(2500) << qint64(-1) << qint64(0);
    }
    void roi_grenzen()
    {
        QFETCH(QString, wert);
        QFETCH(qint64, rs);
        QFETCH(qint64, innen);
        QFETCH(qint64, aussen);
        TestOrdner o;
        sauberer_start(o);
        dea::einstellungs_satz_lesen(QStringLiteral("ROI"), wert);
        QCOMPARE(zvf::w_min_abst_rs_nxt_wp, rs);
        QCOMPARE(Routenbearbeitung::w_planet_route_inner_grenze, innen);
        QCOMPARE(Routenbearbeitung::w_planet_route_aus_grenze, aussen);
    }

    void einstellungen_beim_laden()
    {
        TestOrdner o;
        dea::register_sicherung sicherung;
        sauberer_start(o);
        // A step after reading fills a list that was not stored, as the commander store may.
        dea::lade_schritt_eintragen(dea::lade_moment::hauptdatei_gelesen, [] {
            // The guard works only if an empty CFI value is read as an empty list. A list holding
            // one empty string would keep the step from filling it.
            if (zvf::e_fid_cid.isEmpty())
                zvf::e_fid_cid = QStringList{QStringLiteral("F1;1"), QStringLiteral("F2;2")};
        });
        // Each record carries one irregularity: a fraction in MCI, no second field in MMP, a word
        // instead of a digit in BVP, a stray carriage return after the name in GFN, and no value
        // in CFI.
        dea::import_aller_daten(QStringLiteral("MCI:12.9\r\nMMP:75\r\nBVP:true\r\nGFN:Eins\r\r\nCFI:"));
        QCOMPARE(Grund_funktionen::next_cmdr_id, qint64(12));
        QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.75);
        QVERIFY(!zvf::flag_bgs_verkauf_faktor);
        QVERIFY(!zvf::flag_bgs_kaufpreis_anrechnen);
        QCOMPARE(zvf::e_gewaehlte_fraktionen, QStringLiteral("Eins"));
        // No stored list: it is filled from the loaded commanders.
        QCOMPARE(zvf::e_fid_cid, (QStringList{QStringLiteral("F1;1"), QStringLiteral("F2;2")}));
        const QString text = dea::export_inf_daten();
        // The number read from MCI is written under CNI, so MCI is a tag that is read but not
        // written back.
        QVERIFY(text.contains(QStringLiteral("\r\nCNI:12\r\n")));
        QVERIFY(!text.contains(QStringLiteral("MCI")));
        QVERIFY(!text.contains(QStringLiteral("MPL:")));
    }

    void sieben_tage_grenze_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("behalten");
        // The limit is the fixed moment 20250301000000, so the rows hold only while the test's
        // current time stands seven days after it. A deleted item exactly on the limit is kept, a
        // tick exactly on it is dropped.
        QTest::newRow("GLI genau an der Grenze") << QStringLiteral("GLI") << QStringLiteral("0:20250301000000\t2:0\t3:0") << 1;
        QTest::newRow("GLI eine Sekunde davor") << QStringLiteral("GLI") << QStringLiteral("0:20250228235959\t2:0\t3:0") << 0;
        // Without part 0 the item has no date to measure its age by, and it is dropped.
        QTest::newRow("GLI ohne 0-Teil") << QStringLiteral("GLI") << QStringLiteral("1:5\t2:1") << 0;
        QTest::newRow("TKS genau an der Grenze") << QStringLiteral("TKS") << QStringLiteral("20250301000000") << 0;
        QTest::newRow("TKS eine Sekunde danach") << QStringLiteral("TKS") << QStringLiteral("20250301000001") << 1;
        // The age of a deleted tick is judged without its sign; as a plain negative number it
        // would lie below the limit.
        QTest::newRow("TKS geloescht danach") << QStringLiteral("TKS") << QStringLiteral("-20250301000001") << 1;
        // The repeated tick is stored once, and the empty and the eight-digit entry are skipped,
        // which leaves one.
        QTest::newRow("TKS doppelt und kurz") << QStringLiteral("TKS")
                                              << QStringLiteral("20250302000000\t20250302000000\t\t12345678") << 1;
    }
    void sieben_tage_grenze()
    {
        QFETCH(QString, tag);
        QFETCH(QString, wert);
        QFETCH(int, behalten);
        TestOrdner o;
        sauberer_start(o);
        dea::einstellungs_satz_lesen(tag, wert);
        // The sizes are cast because QCOMPARE needs both sides to have the same type, and the
        // column holds an int.
        QCOMPARE(tag == QStringLiteral("GLI") ? int(zvf::cl_gel_items.size()) : int(ticks.size()), behalten);
    }

    void geloeschte_eintraege()
    {
        TestOrdner o;
        sauberer_start(o);
        // The parts are given in reverse order to show that their keys count and not their
        // position.
        dea::import_geloeschte_items(QStringLiteral("3:2\t2:1\t1:77\t0:20250302000000"));
        // Without part 1 the date serves as the id. The date equals that of the first item, yet
        // both are kept, so a shared date does not make a duplicate.
        dea::import_geloeschte_items(QStringLiteral("0:20250302000000\t2:0\t3:0"));
        QCOMPARE(zvf::cl_gel_items.size(), 2);
        QCOMPARE(zvf::cl_gel_items[0]->id, qint64(77));
        QCOMPARE(zvf::cl_gel_items[0]->w_flag, qint64(2));
        QCOMPARE(zvf::cl_gel_items[1]->id, qint64(20250302000000));
        auto nur_jetzt = std::make_shared<gel_item>();
        nur_jetzt->m_datum = 20250303000000;
        nur_jetzt->flag_do_not_save = true;
        zvf::cl_gel_items.append(nur_jetzt);
        // The item marked flag_do_not_save is left out. The second item is written without part 1
        // again, since its id equals its date.
        QCOMPARE(dea::export_geloeschte_items(),
                 QStringLiteral("GLI:0:20250302000000\t1:77\t2:1\t3:2\r\nGLI:0:20250302000000\t2:0\t3:0"));
        // With no items left the export ends at the WFM record, without an empty GLI line after
        // it.
        zvf::cl_gel_items.clear();
        QVERIFY(dea::export_inf_daten().endsWith(QStringLiteral("WFM:2;0\t0\t0")));
    }

    void tks_schreibt_die_15_neuesten()
    {
        TestOrdner o;
        sauberer_start(o);
        // The ticks are inserted in rising order, while the record starts with the newest. Of the
        // 20, those ending in 20 down to 06 are written.
        for (int i = 1; i <= 20; ++i)
            tick_einfuegen(20250310000000 + i, false);
        const QString tks = zeile_mit(dea::export_inf_daten(), QStringLiteral("TKS:"));
        QCOMPARE(tks.mid(4).split(QLatin1Char('\t')).size(), 15);
        QVERIFY(tks.startsWith(QStringLiteral("TKS:20250310000020\t")));
    }

    void ohne_tickliste_bleiben_die_ticks_erhalten()
    {
        TestOrdner o;
        sauberer_start(o);
        // After the registers are emptied the tick record must still be held and written back
        // unchanged, sign included, or a save in that state would lose the stored ticks.
        dea::register_leeren();
        dea::inf_ticks_auwerten(QStringLiteral("20250305170000\t-20250304170000"));
        QCOMPARE(zeile_mit(dea::export_inf_daten(), QStringLiteral("TKS:")),
                 QStringLiteral("TKS:20250305170000\t-20250304170000"));
    }

    void wrw_wfm_fnt_dop()
    {
        TestOrdner o;
        sauberer_start(o);
        dea::einstellungs_satz_lesen(QStringLiteral("WRW"), QStringLiteral("45"));
        QCOMPARE(zvf::w_wdw_fehlende_waren_schliesszeit, qint64(45));
        QVERIFY(!zvf::flag_einst_zeige_fehlende_waren);
        // Switched on first, so that a 0 in the record could show itself by switching the window
        // off.
        zvf::flag_zeige_missions_fenster = true;
        dea::einstellungs_satz_lesen(QStringLiteral("WFM"), QStringLiteral("3;0"));
        QCOMPARE(zvf::w_wdw_fael_missionen_schliesszeit, qint64(3));
        QVERIFY(zvf::flag_zeige_missions_fenster); // never switched off here
        QCOMPARE(zvf::w_einst_tab_bei_programmstart, qint64(0));
        // An empty value is a valid record and clears the folder, rather than being ignored.
        dea::einstellungs_satz_lesen(QStringLiteral("DOP"), QString());
        QVERIFY(zvf::e_download_folder.isEmpty());
        dea::einstellungs_satz_lesen(QStringLiteral("FNT"), QStringLiteral("14"));
        QCOMPARE(zvf::k_font_size, qint64(14));
    }

    void sop_ohne_ordner_beendet()
    {
        AufzeichnendeDienste plattform;
        TestOrdner o;
        sauberer_start(o);
        dea::einstellungs_satz_lesen(QStringLiteral("SOP"), o.datei(QStringLiteral("gibtsnicht")));
        QVERIFY(!zvf::flag_spielstands_ordner_vorhanden);
        QCOMPARE(plattform.anzahl(QStringLiteral("anwendung_beenden")), 1);

        // Drops the quit request recorded above; otherwise the count of 0 at the end could not be
        // reached.
        plattform.leeren();
        // The path is passed without its last character, the separator, and the reader has to add
        // it again for the comparison with o.pfad() to hold.
        dea::einstellungs_satz_lesen(QStringLiteral("SOP"), o.pfad().chopped(1));
        QVERIFY(zvf::flag_spielstands_ordner_vorhanden);
        QCOMPARE(dea::e_gamefolder_pfad, o.pfad());
        QCOMPARE(plattform.anzahl(QStringLiteral("anwendung_beenden")), 0);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_einstellungs_saetze)
#include "tst_einstellungs_saetze.moc"
