/*
 * Checks two static tables of Textdaten: fixed texts read by index, and display texts of game
 * names read by language column. The translation tests fill the second table through a helper,
 * call fdev_bez_zu_sprache, and some also read the category that the call leaves in
 * e_informal_kategorie. With a column heading as its third argument, the same function returns a
 * TAB-joined list of names instead. Table, category and game language are static and outlive a
 * test, so the fixed texts and the language are set up again before each data row.
 */
#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <stdexcept>

using namespace korvane_test;

namespace {

// A display-text table from lines of TAB-separated fields, the header first.
void lege_tabelle_an(const QStringList& zeilen)
{
    // The table is static; without this, a second call within one test would append to the first
    // table and leave the old header on top.
    Textdaten::cl_fdev_bezeichnungen.clear();
    for (const QString& zeile : zeilen) {
        // Empty fields are kept, so a blank cell does not shift the later language columns to the
        // left.
        QStringList felder = zeile.split(QLatin1Char('\t'));
        auto e = std::make_shared<ed_fdev_bez_zu_sprache>();
        // Removes the name before the rest is stored, so column numbers start after it:
        // "gold\tmtl;x\tGold" becomes the name "gold" with "mtl;x" at 0 and "Gold" at 1.
        e->e_fdev_wert = felder.takeFirst();
        e->e_sprachwerte = felder;
        Textdaten::cl_fdev_bezeichnungen.append(e);
    }
}

// Header with kind column, two categories and three goods.
void lege_waren_tabelle_an()
{
    // The kind of steel is in capitals on purpose: the tests expect it to be found exactly like
    // the lower-case "mtl" of gold.
    lege_tabelle_an({
        QStringLiteral("Name\tTyp\tEnglish\tGerman\tFrench"),
        QStringLiteral("chemicals\ttpp\tChemicals\tChemikalien\tChimie"),
        QStringLiteral("metals\ttpp\tMetals\tMetalle\tMétaux"),
        QStringLiteral("hydrogenfuel\tmtl;chemicals\tHydrogen Fuel\tWasserstoff-Treibstoff\tCarburant"),
        QStringLiteral("gold\tmtl;metals\tGold\tGold\tOr"),
        QStringLiteral("steel\tMTL;metals\tSteel\tStahl\tAcier"),
    });
}

QString tab_liste(const QStringList& namen) { return namen.join(QLatin1Char('\t')); }

}

class tst_textdaten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }

    // Qt Test runs this before each test function and each data row. Some tests empty the text
    // table, so it has to be filled again here, and a game language left by an earlier row would
    // change which column is read.
    void init()
    {
        Textdaten::texte_leeren();
        Textdaten::setze_zustand_zurueck();
        Textdaten::definiere_texte();
        Event_auswertung::e_akt_game_lng.clear();
    }

    // ---- the text table ----

    void tabelle_hat_alle_eintraege()
    {
        // A copy by value, so the second set-up below is compared with the earlier contents and
        // not with itself.
        const QStringList erste = Textdaten::e_alle_texte;
        QCOMPARE(erste.size(), Textdaten::k_anzahl_texte);
        // Held twice: in the table and directly; the two must agree.
        QCOMPARE(erste.at(Textdaten::k_wtxt_Bio_Gesamtwert), Textdaten::k_txt_bio_gesamtwert);

        // A second set-up must not shift the indexes.
        Textdaten::definiere_texte();
        QCOMPARE(Textdaten::e_alle_texte, erste);
    }

    void text_oder_vorgabe_data()
    {
        QTest::addColumn<bool>("tabelle");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("eintrag") << true << Textdaten::k_wtxt_speichern << "Speichern";
        // The last valid index; the row for the count itself is the first one past the end.
        QTest::newRow("letzter eintrag") << true << Textdaten::k_anzahl_texte - 1 << "Liste als Route abfliegen";
        // An index inside the table whose entry is blank also gives the default. The cast is
        // needed because Qt Test demands exactly the column's type, and a plain int literal would
        // abort the run.
        QTest::newRow("leerer eintrag") << true << qint64(177) << "Vorgabe";
        QTest::newRow("hinter der tabelle") << true << Textdaten::k_anzahl_texte << "Vorgabe";
        QTest::newRow("negativ") << true << qint64(-1) << "Vorgabe";
        // The same index as in the first row, which now gives the default because the table is
        // emptied before the call.
        QTest::newRow("tabelle noch leer") << false << Textdaten::k_wtxt_speichern << "Vorgabe";
    }
    void text_oder_vorgabe()
    {
        QFETCH(bool, tabelle);
        QFETCH(qint64, index);
        QFETCH(QString, text);
        if (!tabelle)
            Textdaten::texte_leeren();
        QCOMPARE(Textdaten::wtxt_oder(index, QStringLiteral("Vorgabe")), text);
    }

    void lesen_ausserhalb_wirft()
    {
        // Unlike wtxt_oder, which answers a bad index with the default, wtxt throws.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Textdaten::wtxt(271));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Textdaten::wtxt(-1));
        Textdaten::texte_leeren();
        QVERIFY(Textdaten::e_alle_texte.isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Textdaten::wtxt(Textdaten::k_wtxt_speichern));
    }

    // ---- display texts of game names ----

    void uebersetzung_mit_kategorie_data()
    {
        QTest::addColumn<QString>("spiel_sprache");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kategorie");
        // French is column 3 after the name, giving "Carburant". The kind "mtl;chemicals" leads to
        // the chemicals row, whose column 3 gives the category "Chimie".
        QTest::newRow("spielsprache") << "French" << "hydrogenfuel" << "Carburant" << "Chimie";
        QTest::newRow("sprache andere schreibung") << "fRENCH" << "gold" << "Or" << "Métaux";
        QTest::newRow("name mit blanks und gross") << "English" << "  HydrogenFuel " << "Hydrogen Fuel" << "Chemicals";
        QTest::newRow("unbekannte sprache: German") << "Klingon" << "steel" << "Stahl" << "Metalle";
        QTest::newRow("keine sprache: German") << "" << "gold" << "Gold" << "Metalle";
        QTest::newRow("kategorie selbst") << "English" << "metals" << "Metals" << "";
        // A name that is not in the table comes back unchanged.
        QTest::newRow("unbekannter name") << "English" << "unobtainium" << "unobtainium" << "";
    }

    void uebersetzung_mit_kategorie()
    {
        QFETCH(QString, spiel_sprache);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, kategorie);
        lege_waren_tabelle_an();
        Event_auswertung::e_akt_game_lng = spiel_sprache;
        // No row expects this stale value, so a call that left the category untouched would fail.
        Textdaten::e_informal_kategorie = QStringLiteral("von vorher");
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(name, QString(), QString()), text);
        QCOMPARE(Textdaten::e_informal_kategorie, kategorie);
    }

    void ausdrueckliche_sprache_schlaegt_spielsprache()
    {
        lege_waren_tabelle_an();
        Event_auswertung::e_akt_game_lng = QStringLiteral("German");
        // The game language alone would give "Stahl".
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("steel"), QStringLiteral("English"), QString()),
                 QStringLiteral("Steel"));
    }

    void ohne_german_spalte_gilt_spalte_0()
    {
        // With neither the requested language nor German in the header, column 0 is read, which
        // here holds the kind and not a text.
        lege_tabelle_an({QStringLiteral("Name\tTyp\tEnglish"), QStringLiteral("gold\tmtl;x\tGold")});
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QStringLiteral("Klingon"), QString()),
                 QStringLiteral("mtl;x"));
        // A row too short for the chosen column gives the empty text.
        lege_tabelle_an({QStringLiteral("Name\tEnglish\tGerman"), QStringLiteral("gold\tGold")});
        // German is column 1, but the gold row has only column 0.
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QString()), QString());
    }

    void nur_kopfzeile_laesst_alles_stehen()
    {
        // With no data rows the category stays as it was, whereas an unknown name in a filled
        // table overwrites it.
        lege_tabelle_an({QStringLiteral("Name\tTyp\tGerman")});
        Textdaten::e_informal_kategorie = QStringLiteral("bleibt");
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QString()), QStringLiteral("gold"));
        QCOMPARE(Textdaten::e_informal_kategorie, QStringLiteral("bleibt"));
        // Without even a header, a call in list mode returns the name itself and no list.
        Textdaten::cl_fdev_bezeichnungen.clear();
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QStringLiteral("Typ")),
                 QStringLiteral("gold"));
    }

    void listenmodus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("kategorien") << "tpp" << "Typ"
                                    << tab_liste({"chemicals", "metals"});
        // The heading is matched without regard to case, and the names come in table order.
        QTest::newRow("mtl: alle waren") << "mtl" << "typ" << tab_liste({"hydrogenfuel", "gold", "steel"});
        // Matches the part after the semicolon. The metals row is not listed itself, since its
        // kind is "tpp".
        QTest::newRow("waren einer kategorie") << "metals" << "Typ" << tab_liste({"gold", "steel"});
        QTest::newRow("nichts passt") << "xyz" << "Typ" << "";
    }

    void listenmodus()
    {
        QFETCH(QString, name);
        QFETCH(QString, ueberschrift);
        QFETCH(QString, ergebnis);
        lege_waren_tabelle_an();
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(name, QString(), ueberschrift), ergebnis);
    }

    void listenmodus_alte_tabelle_endet_bei_chk()
    {
        lege_tabelle_an({
            QStringLiteral("Name\tEnglish\tGerman"),
            QStringLiteral("gold\tGold\tGold"),
            QStringLiteral("steel\tSteel\tStahl"),
            QStringLiteral("CHK\t-\t-"),
            QStringLiteral("iron\tIron\tEisen"),
        });
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("tpp"), QString(), QStringLiteral("Typ")), QString());
        // Without a kind column, "mtl" lists the names from the top down to the CHK row. That
        // includes the header's "Name", while iron, behind CHK, is left out.
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("mtl"), QString(), QStringLiteral("Typ")),
                 tab_liste({"Name", "gold", "steel"}));
    }

    // A category whose own row is marked as a material (pointing at itself, or two pointing at
    // each other) must still give an answer.
    void kategorie_ohne_endlose_rekursion_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("kategorie");
        QTest::newRow("auf sich selbst")
            << QStringList{"Name\tTyp\tGerman", "kat_a\tmtl;kat_a\tKategorie A", "gold\tmtl;kat_a\tGold"}
            << "Kategorie A";
        // Gold leads to kat_a, whose text is the answer; following kat_a on to kat_b and back
        // would never end.
        QTest::newRow("im kreis") << QStringList{"Name\tTyp\tGerman", "kat_a\tmtl;kat_b\tKategorie A",
                                                 "kat_b\tmtl;kat_a\tKategorie B", "gold\tmtl;kat_a\tGold"}
                                  << "Kategorie A";
    }

    void kategorie_ohne_endlose_rekursion()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, kategorie);
        lege_tabelle_an(zeilen);
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("gold"), QString(), QString()), QStringLiteral("Gold"));
        QCOMPARE(Textdaten::e_informal_kategorie, kategorie);
        // The category row itself: its own category is looked up once, no further.
        QCOMPARE(Textdaten::fdev_bez_zu_sprache(QStringLiteral("kat_a"), QString(), QString()),
                 QStringLiteral("Kategorie A"));
    }

    void ausdruck_in_sprache_bleibt_gleich()
    {
        // The second argument makes no difference here: the expression comes back unchanged for
        // both values.
        QCOMPARE(Suchen::suche_ausdruck_in_sprache(QStringLiteral("Stahl"), -1), QStringLiteral("Stahl"));
        QCOMPARE(Suchen::suche_ausdruck_in_sprache(QStringLiteral("Stahl"), 3), QStringLiteral("Stahl"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_textdaten)
#include "tst_textdaten.moc"
