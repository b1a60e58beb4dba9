/*
 * Tests the core text and number helpers with Qt Test: splitting at a separator, searching without
 * regard to letter case, and reading and writing numbers independently of the locale. Most tests
 * are table driven: a slot ending in `_data` fills rows, and Qt Test runs the slot of the same
 * name without that ending once per row. The search tests carry few fixed results and instead take
 * Qt's own case-insensitive `indexOf` as the measure, first on plain text, then with the line
 * registered through an `aktive_zeile` object. Two kinds of process-wide state are touched, the
 * default locales and the start tick count; `cleanup()` resets the locales after every row.
 */
#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_zustand.h"
#include "support/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QtTest>

#include <vector>

#include <clocale>
#include <cmath>
#include <limits>

using namespace Basiczusatzfunktionen;
using namespace korvane_test;

// Field splitting and the locale-free number texts.
class tst_basiczusatzfunktionen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init_test_umgebung(); }
    // Qt Test calls this after every row, also after a failed one. Some tests switch to German
    // halfway through, so without the reset the next row would already begin under German settings
    // and its first comparison would no longer cover the neutral case.
    void cleanup()
    {
        // Qt's default locale and the C library's locale are separate settings; resetting one
        // leaves the other as it was, so both are put back.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }

    // Field numbers count from 1. Zero, negative numbers and numbers behind the last field give an
    // empty text, the same result as a field that exists but is empty.
    void mynthfield_felder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("feld");
        const QString abc = QStringLiteral("a,b,,c");
        // The cast to `qint64` is needed: Qt Test checks the type of a value against its column at
        // run time, and a plain `1` is an `int`.
        QTest::newRow("erstes") << abc << "," << qint64(1) << "a";
        // "a,b,,c" has the fields "a", "b", "" and "c"; two separators in a row enclose an empty
        // field and are not merged into one.
        QTest::newRow("leeres drittes") << abc << "," << qint64(3) << "";
        QTest::newRow("letztes") << abc << "," << qint64(4) << "c";
        QTest::newRow("hinter dem letzten") << abc << "," << qint64(5) << "";
        QTest::newRow("null") << abc << "," << qint64(0) << "";
        QTest::newRow("negativ") << abc << "," << qint64(-3) << "";
        // The separator may be a whole word, which is how a key's value is reached: the text
        // splits into "x " and "77, y", and field 2 runs to the next separator or, as here, to the
        // end of the text.
        QTest::newRow("schluessel als trenner") << "x MissionID:77, y" << "MissionID:" << qint64(2) << "77, y";
        QTest::newRow("gross klein egal") << "xMISSIONID:77" << "missionid:" << qint64(2) << "77";
        QTest::newRow("ohne trenner ganzer text") << "abc" << ";" << qint64(1) << "abc";
        QTest::newRow("ohne trenner kein zweites") << "abc" << ";" << qint64(2) << "";
        // CR and LF are dropped from the field that is returned, so "a\r\nb" comes back as "ab".
        QTest::newRow("cr lf entfernt") << "a\r\nb,c" << "," << qint64(1) << "ab";
        // With CR LF itself as separator the split has to come before line breaks are removed; the
        // other way round no separator would be left and field 2 would be empty.
        QTest::newRow("trenner cr lf") << "a\r\nb" << "\r\n" << qint64(2) << "b";
        // The search goes on behind a separator it has found. "aaaa" holds "aa" at 0 and 2, which
        // gives three empty fields; in the next row the fifth "a" is left over as field 3.
        QTest::newRow("nicht ueberlappend") << "aaaa" << "aa" << qint64(2) << "";
        QTest::newRow("nicht ueberlappend rest") << "aaaaa" << "aa" << qint64(3) << "a";
        QTest::newRow("leerer trenner leerer text") << "" << "" << qint64(1) << "";
        // An empty separator splits nothing, so there is no second field.
        QTest::newRow("leerer trenner") << "abc" << "" << qint64(2) << "";
        QTest::newRow("umlaute") << QStringLiteral("Größe:ÄÖÜ;x") << ";" << qint64(1) << QStringLiteral("Größe:ÄÖÜ");
        // Letter case is ignored beyond ASCII too: the separator "ä" splits at "Ä".
        QTest::newRow("umlaut trenner") << QStringLiteral("aÄb") << QStringLiteral("ä") << qint64(2) << "b";
    }
    // `mynthfield` and `mynthfield1` are held to the same table, so a change to the splitting
    // rules has to reach both.
    void mynthfield_felder()
    {
        QFETCH(QString, text);
        QFETCH(QString, trenner);
        QFETCH(qint64, n);
        QFETCH(QString, feld);
        QCOMPARE(mynthfield(text, trenner, n), feld);
        QCOMPARE(mynthfield1(text, trenner, n), feld);
    }

    // The fast search finds what the general case-insensitive search finds.
    // The value after a key must be exactly what the two splits give, second key included.
    void wert_ansicht_wie_zwei_felder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("wert");
        QTest::newRow("einfach") << "a, Name:Bob, x:1" << "Name:" << "," << "Bob";
        QTest::newRow("bis zum ende") << "a, Name:Bob" << "Name:" << "," << "Bob";
        QTest::newRow("kein schluessel") << "a, b" << "Name:" << "," << "";
        // The second "Name:" ends the value before the comma is reached. Splitting at the key
        // first gives "ab ", which holds no comma and so stays whole.
        QTest::newRow("zweiter schluessel vor dem ende") << "Name:ab Name:cd, x" << "Name:" << "," << "ab ";
        // The second key starts at 5 and the end text ",k" covers 4 and 5. The end text therefore
        // reaches into the key, does not count as found, and its comma stays in the value: "ab,".
        QTest::newRow("ende ragt in zweiten schluessel") << "k:ab,k:c" << "k:" << ",k" << "ab,";
        QTest::newRow("ende ueberlappt schluessel") << "k:abk:x" << "k:" << "bk" << "ab";
        // The key follows itself directly, so the value between the two is empty although more
        // text comes before the comma.
        QTest::newRow("zweiter schluessel gleich dahinter") << "k:k:x," << "k:" << "," << "";
        QTest::newRow("gross klein") << "a, NAME:Bob, x" << "name:" << "," << "Bob";
        // An empty end text cuts nothing off; the value then runs up to the second key. An empty
        // key, in the next row, gives no value.
        QTest::newRow("leeres ende") << "k:ab k:c" << "k:" << "" << "ab ";
        QTest::newRow("leerer schluessel") << "k:ab" << "" << "," << "";
        QTest::newRow("schluessel am zeilenende") << "a, Name:" << "Name:" << "," << "";
    }
    void wert_ansicht_wie_zwei_felder()
    {
        QFETCH(QString, text);
        QFETCH(QString, schluessel);
        QFETCH(QString, ende);
        QFETCH(QString, wert);
        // The nested split is checked against the written result first. A failure here means that
        // the table or `feld_ansicht` is off; a failure in the next line alone points at the
        // one-pass reader `wert_ansicht`.
        QCOMPARE(feld_ansicht(feld_ansicht(text, schluessel, 2), ende, 1).toString(), wert);
        QCOMPARE(wert_ansicht(text, schluessel, ende).toString(), wert);
    }
    void wert_ansicht_wie_zwei_felder_in_echten_journalen()
    {
        const QStringList schluessel{QStringLiteral("timestamp:"), QStringLiteral("StarSystem:"),
                                     QStringLiteral("Faction:"), QStringLiteral("Name:")};
        // The comma ends a value inside a line, the brace the last value of an object.
        const QStringList enden{QStringLiteral(","), QStringLiteral("}")};
        KORVANE_ECHTE_DATEN(journal_ordner(), "*.log");
        qint64 zeilen = 0;
        for (const QFileInfo& info : QDir(journal_ordner()).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile f(info.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Quotation marks are taken out before the split, because the keys are looked for in
            // the form `Name:`, where the raw text has a quotation mark between the name and its
            // colon.
            for (const QString& zeile : QString::fromUtf8(f.readAll()).remove(u'"').split(u'\n')) {
                ++zeilen;
                for (const QString& k : schluessel) {
                    for (const QString& e : enden) {
                        // `!=` compares characters, so a null view and an empty one count as equal
                        // here. The explicit `QFAIL` names the key, the end text and the start of
                        // the line, which a bare comparison inside these loops would not show.
                        if (wert_ansicht(zeile, k, e) != feld_ansicht(feld_ansicht(zeile, k, 2), e, 1))
                            QFAIL(qPrintable(k + QStringLiteral(" / ") + e + QStringLiteral(": ") + zeile.left(200)));
                    }
                }
            }
        }
        // Guards against an empty pass: with no files, or nearly empty ones, the loops above would
        // compare little or nothing and still succeed.
        QVERIFY(zeilen > 50000);
    }

    void finde_wie_allgemeine_suche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gesucht");
        QTest::newRow("ascii") << "{ timestamp:x, Event:Docked }" << "event:";
        QTest::newRow("fehlt") << "{ timestamp:x }" << "StarSystem:";
        QTest::newRow("am ende") << "abcXYZ" << "xyz";
        QTest::newRow("zu lang") << "ab" << "abc";
        // U+212A, the Kelvin sign, folds to "k", so this text does contain "market:". A search
        // that compares just the ASCII letters of both cases would miss it.
        QTest::newRow("kelvinzeichen") << QStringLiteral("Mar\u212Aet:1") << "market:";
        QTest::newRow("umlaut im text") << QStringLiteral("Größe:1, name:2") << "NAME:";
        QTest::newRow("umlaut gesucht") << QStringLiteral("GRÖSSE, größe:1") << QStringLiteral("Größe:");
        // An empty search text is found at the start position itself, as long as that position
        // lies within the text or at its end.
        QTest::newRow("leer gesucht") << "abc" << "";
        // Long enough for the block-wise scan, with the match at every kind of place.
        QTest::newRow("lang kelvinzeichen") << QStringLiteral("{ timestamp:x, event:Docked, Mar\u212Aet:1, market:2 }")
                                            << "MARKET:";
        QTest::newRow("lang umlaute") << QStringLiteral("{ äöü ÄÖÜ ßẞ Größe:1, Station:Ørsted, station:2 }") << "station:";
        // The match starts at index 16, directly behind the first sixteen characters, and ends
        // with the text, so nothing follows it that could fill up another block.
        QTest::newRow("lang am blockende") << "0123456789abcdefXYZ" << "xyz";
        QTest::newRow("lang fehlt") << "{ timestamp:2025-03-14T18:22:05Z, event:Docked }" << "Faction:";
        // The first match ends in the Kelvin sign and the plain "mark" comes after it. A scan that
        // looks for ASCII forms of the last letter alone would skip the first and report the later
        // place.
        QTest::newRow("lang kelvinzeichen am schluss") << QStringLiteral("{ timestamp:x, event:Docked, Mar\u212A, mark:2 }")
                                                      << "MARK";
        QTest::newRow("lang ein zeichen") << "{ timestamp:2025-03-14T18:22:05Z, event:Docked }" << "D";
        // Nearly all places begin like the search text and fail at its third character. The hit
        // starts at the last two "a" of the long run, so the scan may not jump too far after a
        // partial match.
        QTest::newRow("lang ueberlappend") << "aaaaaaaaaaaaaaaaaaaaaaaaab:aab:" << "AAB:";
    }
    void finde_wie_allgemeine_suche()
    {
        QFETCH(QString, text);
        QFETCH(QString, gesucht);
        // The start runs through all positions, the end of the text, and one place beyond it,
        // where the result has to be -1 and no character may be read.
        for (qsizetype ab = 0; ab <= text.size() + 1; ++ab)
            QCOMPARE(finde(text, gesucht, ab), QStringView(text).indexOf(gesucht, ab, Qt::CaseInsensitive));
    }

    // The same searches in a text registered as the line being evaluated, where keys ending in
    // ":" walk the index of its ":"; other texts and other lengths of it are searched as before.
    void finde_in_aktiver_zeile_wie_allgemeine_suche()
    {
        QFETCH(QString, text);
        QFETCH(QString, gesucht);
        // The registration is tied to the life of this object, so it needs a name: a temporary
        // would be gone at the end of the statement. `text` is declared earlier and therefore
        // outlives it.
        const aktive_zeile aktiv(text);
        for (qsizetype ab = 0; ab <= text.size() + 1; ++ab)
            QCOMPARE(finde(text, gesucht, ab), QStringView(text).indexOf(gesucht, ab, Qt::CaseInsensitive));
        // Pieces of the line (the same characters in memory) are searched through the index as
        // well, within their own bounds.
        for (qsizetype von = 0; von <= text.size(); ++von) {
            // The start takes all positions while the end moves in steps of three, which leaves
            // about a third of the pieces to search but still cuts keys at many places.
            for (qsizetype bis = von; bis <= text.size(); bis += 3) {
                const QStringView stueck = QStringView(text).sliced(von, bis - von);
                // Results count from the start of the piece, and a hit has to lie wholly inside
                // it. In "{ StationName:A, Name:B }" the piece from 10 on holds the colon at 13,
                // but "name:" would begin at 9, before the piece; the hit is the one at 17,
                // reported as 7.
                QCOMPARE(finde(stueck, gesucht), stueck.indexOf(gesucht, 0, Qt::CaseInsensitive));
                // Pieces shorter than two characters are included, so the start position also lies
                // behind the end of some of them.
                QCOMPARE(finde(stueck, gesucht, 2), stueck.indexOf(gesucht, 2, Qt::CaseInsensitive));
            }
        }
        // A copy of the line is another text.
        const QString kopie(text.constData(), text.size());
        // Built from pointer and length, the copy has characters of its own. A plain assignment
        // would share the memory of `text`, and the registered line would be searched once more.
        QCOMPARE(finde(kopie, gesucht, 1), QStringView(kopie).indexOf(gesucht, 1, Qt::CaseInsensitive));
        // Within the line's first characters (the rest of a value), through the index as well.
        for (qsizetype ende = 0; ende <= text.size(); ++ende) {
            // A hit counts if it ends within the first `ende` characters. For "abcXYZ" and "xyz"
            // the limit 5 gives -1 although the match begins at 3; the limit 6 gives 3.
            for (qsizetype ab = 0; ab <= ende; ab += 2)
                QCOMPARE(finde_vor(text, gesucht, ab, ende), QStringView(text).first(ende).indexOf(gesucht, ab, Qt::CaseInsensitive));
        }
    }
    // Qt Test finds a table by the name of its test, so this forwarding slot is what gives the
    // prepared index the same rows as the index made while searching.
    void finde_mit_vorbereitetem_index_wie_allgemeine_suche_data() { finde_in_aktiver_zeile_wie_allgemeine_suche_data(); }
    // The same with the index of the line's ":" made ahead, as a thread that prepares lines makes it.
    void finde_mit_vorbereitetem_index_wie_allgemeine_suche()
    {
        QFETCH(QString, text);
        QFETCH(QString, gesucht);
        std::vector<qint32> stellen;
        std::vector<uchar> vorzeichen;
        doppelpunkte_anhaengen(text, stellen, vorzeichen);
        // The object receives raw pointers and one count for both arrays. The vectors are declared
        // before it, so they outlive it, and they must not grow while it exists, since growing
        // could move their contents.
        const aktive_zeile aktiv(text, stellen.data(), vorzeichen.data(), qsizetype(stellen.size()));
        for (qsizetype ab = 0; ab <= text.size() + 1; ++ab)
            QCOMPARE(finde(text, gesucht, ab), QStringView(text).indexOf(gesucht, ab, Qt::CaseInsensitive));
        for (qsizetype ende = 0; ende <= text.size(); ++ende) {
            for (qsizetype ab = 0; ab <= ende; ++ab)
                QCOMPARE(finde_vor(text, gesucht, ab, ende), QStringView(text).first(ende).indexOf(gesucht, ab, Qt::CaseInsensitive));
        }
    }
    void finde_in_aktiver_zeile_wie_allgemeine_suche_data()
    {
        // This call has to stay first: it adds the two columns, and rows can only be filled once
        // the columns exist.
        finde_wie_allgemeine_suche_data();
        // A key is a piece of text and not a whole word: the search finds "name:" at 9 inside
        // "StationName:", reckoned as the colon at 13 minus the four characters before it.
        QTest::newRow("schluessel als ende eines laengeren") << "{ StationName:A, Name:B }" << "name:";
        // The first hit is at 10, where the key's text stands as the value of another key;
        // position in the line decides, not the role of the word.
        QTest::newRow("schluessel im wert") << "{ Message:Name: x, Name:B }" << "Name:";
        // No characters come before the colon in this key, so each colon of the text is a hit by
        // itself.
        QTest::newRow("nur doppelpunkt") << "a:b:c" << ":";
        QTest::newRow("kelvinzeichen vor doppelpunkt") << QStringLiteral("{ Mar\u212Aet:1, Market:2 }") << "market:";
        // The colon stands inside the search text, so characters on both sides of it have to
        // agree. The first "WasDiscovered:" fits up to the colon and fails at "false".
        QTest::newRow("doppelpunkt in der mitte") << "{ WasDiscovered:false, Was:x, WasDiscovered:true }" << "wasdiscovered:TRUE";
        // From start 4 on, the colon at 18 is followed by another colon and fails, and the one at
        // 19 is the hit. A failed colon must not make the search skip its neighbour.
        QTest::newRow("doppelpunkt am anfang") << "{ a:Supercruise, b::supercruise }" << ":SUPERCRUISE";
        // Hits at 2, 7 and 15: the second begins exactly where the first one ends.
        QTest::newRow("schluessel zweimal hintereinander") << "{ Name:Name:x, Name:y }" << "Name:";
        // All nineteen keys end in "Name:", so from almost any start the very next colon with room
        // for the key before it is a hit, and the varying start position has to pick the right
        // one.
        QTest::newRow("lang vorzeichen passt oft")
            << "{ AName:1, BName:2, CName:3, DName:4, EName:5, FName:6, GName:7, HName:8, IName:9, JName:10, "
               "KName:11, LName:12, MName:13, NName:14, OName:15, PName:16, QName:17, Name:18, name:19 }"
            << "Name:";
    }
    // Every key of every line of the shared journals, in read form, found at the same place with
    // the line registered as without.
    void finde_in_aktiver_zeile_alle_journalschluessel_data()
    {
        QTest::addColumn<bool>("vorbereitet");
        QTest::newRow("Index beim ersten Suchen") << false;
        QTest::newRow("Index vorbereitet") << true;
    }
    void finde_in_aktiver_zeile_alle_journalschluessel()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), "*.log");
        const QStringList dateien = QDir(journal_ordner()).entryList({QStringLiteral("*.log")}, QDir::Files);
        qint64 suchen = 0;
        for (const QString& name : dateien) {
            QFile f(journal_ordner() + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QByteArray& roh : f.readAll().split('\n')) {
                // Splitting at LF leaves the CR of a CR LF line end in place; `trimmed()` removes
                // it. From the next statement on the line is not changed again, because views and
                // index positions refer to its characters.
                QString zeile = QString::fromUtf8(roh).trimmed();
                zeile.remove(u'"');
                // Keys as the handlers ask them: every word before a ":", in other letter case too.
                QStringList schluessel;
                // Walks from colon to colon, taking up to 40 keys a line. Colons within values
                // count as well: "timestamp:2025-03-14T18:22:05Z" gives "timestamp:", "14T18:" and
                // "22:".
                for (qsizetype p = zeile.indexOf(u':'); p >= 0 && schluessel.size() < 40; p = zeile.indexOf(u':', p + 1)) {
                    qsizetype a = p;
                    while (a > 0 && zeile[a - 1].isLetterOrNumber())
                        --a;
                    // The `+ 1` keeps the colon in the key. Where no letter or digit stands before
                    // it, the key is the colon alone.
                    schluessel.append(zeile.mid(a, p - a + 1));
                }
                // Adds a fixed spelling in capitals, a word not taken from the line, and a very
                // short key that fits the end of many longer ones.
                schluessel << QStringLiteral("NAME:") << QStringLiteral("Fehlt:") << QStringLiteral("e:");
                // The comparison results have to be collected before `aktiv` is created below.
                // Afterwards the same calls go through the index, and the test would compare the
                // index with itself.
                QList<qsizetype> ohne;
                for (const QString& s : std::as_const(schluessel))
                    ohne.append(finde(zeile, s, 3));
                // The second half of the line as a piece, searched as the value readers search
                // behind a key.
                const QStringView haelfte = QStringView(zeile).sliced(zeile.size() / 2);
                // The piece is a view into `zeile` and not a copy, so once the line is registered
                // its searches go through the index too, with positions counted from the middle of
                // the line.
                QList<qsizetype> ohne_haelfte;
                for (const QString& s : std::as_const(schluessel))
                    ohne_haelfte.append(finde(haelfte, s));
                QFETCH(bool, vorbereitet);
                std::vector<qint32> stellen;
                std::vector<uchar> vorzeichen;
                doppelpunkte_anhaengen(zeile, stellen, vorzeichen);
                // Both branches make a fresh object, so the chosen one is built directly as
                // `aktiv`; no temporary registers the line and withdraws it again. In the row
                // without preparation the vectors are filled but not handed over.
                const aktive_zeile aktiv = vorbereitet
                    ? aktive_zeile(zeile, stellen.data(), vorzeichen.data(), qsizetype(stellen.size()))
                    : aktive_zeile(zeile);
                for (qsizetype i = 0; i < schluessel.size(); ++i) {
                    if (finde(zeile, schluessel.at(i), 3) != ohne.at(i) || finde(haelfte, schluessel.at(i)) != ohne_haelfte.at(i))
                        QFAIL(qPrintable(name + QStringLiteral(": ") + schluessel.at(i) + QStringLiteral(" in ") + zeile));
                    ++suchen;
                }
            }
        }
        // Keeps the test from passing on too little data; a key counts once, although two searches
        // are compared for it.
        QVERIFY(suchen > 100000);
    }

    // A key's value (`wert_ansicht`, the reader of journal values) as the plain searches give it:
    // from behind the key's first place up to `ende`, or up to a second place of the key that
    // begins before `ende` ends; with the line registered, its index made then or ahead, alike.
    void wert_ansicht_wie_allgemeine_suche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("ende");
        QTest::newRow("einfach") << "{ timestamp:x, BodyName:Col 285, BodyID:12 }" << "BodyName:" << ",";
        QTest::newRow("am ende") << "{ a:1, BodyID:12 }" << "bodyid:" << ",";
        // The end text ", " stands at 15, but the second key begins at 9, so the value from 7 on
        // is "a ".
        QTest::newRow("zweiter schluessel im wert") << "{ Name:a Name:b, c:1 }" << "Name:" << ", ";
        // The key occurs at 2 and, overlapping itself, at 4. The value starts at 6, and an
        // occurrence that begins earlier does not end it, so the value is "k:k".
        QTest::newRow("schluessel mit zwei doppelpunkten") << "{ k:k:k:k, z:1 }" << "K:K:" << ",";
        QTest::newRow("schluessel gleich dahinter") << "{ Name:Name:x, Name:y }" << "Name:" << ",";
        // With "]" as end text the commas inside the list belong to the value.
        QTest::newRow("liste") << "{ Parents:[ {Planet:10}, {Null:9} ], x:1 }" << "Parents:" << "]";
        QTest::newRow("fehlt") << "{ a:1 }" << "b:" << ",";
        QTest::newRow("kelvinzeichen") << QStringLiteral("{ Mar\u212Aet:1, Market:2 }") << "market:" << ",";
    }
    void wert_ansicht_wie_allgemeine_suche()
    {
        QFETCH(QString, text);
        QFETCH(QString, schluessel);
        QFETCH(QString, ende);
        const QStringView t(text);
        // Stays a null view if the key is missing, which is what `wert_ansicht` has to return
        // then.
        QStringView soll;
        const qsizetype p = t.indexOf(schluessel, 0, Qt::CaseInsensitive);
        if (p >= 0) {
            const qsizetype ab = p + schluessel.size();
            const qsizetype q = t.indexOf(ende, ab, Qt::CaseInsensitive);
            // The position just behind the end text, or the end of the whole text if there is
            // none. A second key matters if it begins before this position.
            const qsizetype grenze = q < 0 ? t.size() : q + ende.size();
            // The last start that matters is `grenze - 1`, so the searched part must reach one key
            // length further for that key to fit. `first()` may not be given more than the text
            // holds, hence the `std::min`.
            const qsizetype r = t.first(std::min(t.size(), grenze - 1 + schluessel.size())).indexOf(schluessel, ab, Qt::CaseInsensitive);
            soll = r < 0 ? t.sliced(ab, (q < 0 ? t.size() : q) - ab) : t.sliced(ab, (q >= 0 && q + ende.size() <= r ? q : r) - ab);
        }
        // A failed `QCOMPARE` returns from the lambda alone, so the other two states are still
        // tested and a failure is recorded for the row.
        const auto vergleichen = [&] {
            const QStringView ist = wert_ansicht(text, schluessel, ende);
            // Equal characters are not enough: a missing key gives a null view, while
            // "Name:Name:x" has the key with an empty value, a view of length 0 that is not null.
            // `==` treats the two alike.
            QCOMPARE(ist.isNull(), soll.isNull());
            QCOMPARE(ist, soll);
        };
        vergleichen();
        {
            // The braces end this registration before the one with the prepared index is made
            // further down, so the two do not overlap.
            const aktive_zeile aktiv(text);
            vergleichen();
        }
        std::vector<qint32> stellen;
        std::vector<uchar> vorzeichen;
        doppelpunkte_anhaengen(text, stellen, vorzeichen);
        const aktive_zeile aktiv(text, stellen.data(), vorzeichen.data(), qsizetype(stellen.size()));
        vergleichen();
    }

    void gleich_ohne_fall_wie_qt_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("gleich") << "MissionAccepted" << "MissionAccepted";
        QTest::newRow("fall") << "missionaccepted" << "MissionAccepted";
        QTest::newRow("anders") << "Music" << "MissionAccepted";
        QTest::newRow("praefix") << "Mission" << "MissionAccepted";
        // An empty and a null text are equal, as they are for Qt.
        QTest::newRow("leer und null") << "" << QString();
        QTest::newRow("kelvinzeichen") << QStringLiteral("\u212Aey") << "key";
        // U+017F, the long s, folds to "s", so two texts can be equal although one of them is not
        // pure ASCII.
        QTest::newRow("langes s") << QStringLiteral("\u017Fcan") << "SCAN";
        QTest::newRow("umlaute") << QStringLiteral("GRÖSSE") << QStringLiteral("größe");
        // The shorter text is a prefix and the extra character lies outside ASCII; the lengths
        // still have to decide.
        QTest::newRow("umlaut am ende laenger") << QStringLiteral("Gro") << QStringLiteral("Groß");
        // "[" and "{" differ by 0x20, exactly like a capital and its small letter. A comparison
        // that ignores this bit for all characters would wrongly call the texts equal.
        QTest::newRow("sonderzeichen") << "a[b]" << "A{B}";
        // The same for the neighbours of the letter ranges: "@" and "`" as well as "[" and "{" are
        // 0x20 apart but no letters.
        QTest::newRow("zeichen um die buchstaben") << "@[`{" << "`{@[";
    }
    void gleich_ohne_fall_wie_qt()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const bool qt = a.compare(b, Qt::CaseInsensitive) == 0;
        // Both orders are compared, since a text with characters outside ASCII may stand on either
        // side.
        QCOMPARE(gleich_ohne_fall(a, b), qt);
        QCOMPARE(gleich_ohne_fall(b, a), qt);
        QCOMPARE(gleich(a, b), qt);
    }

    void finde_zeichen_die_zu_ascii_falten()
    {
        // Every character outside ASCII whose folded form is ASCII, at a search text's first and
        // last place, in a text long enough for the block-wise scan.
        int gefunden = 0;
        for (char32_t u = 0x80; u <= 0xFFFF; ++u) {
            // Surrogates are halves of a pair and no characters of their own, so they are left
            // out.
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            const QChar fremd{char16_t(u)};
            const char16_t ascii = fremd.toCaseFolded().unicode();
            if (ascii >= 0x80)
                continue;
            ++gefunden;
            const QString a(QChar{ascii});
            // Puts the character at two places: as the first letter of "?ey:" and as the last of
            // "mar?". For the Kelvin sign the text reads like "key:1, mark:2" once folded.
            const QString text = QStringLiteral("{ timestamp:x, event:Docked, ") + fremd + QStringLiteral("ey:1, mar")
                + fremd + QStringLiteral(":2 }");
            // The search texts themselves are ASCII; just the searched text holds the foreign
            // character. The third one repeats the second in capitals.
            for (const QString& gesucht : {a + QStringLiteral("ey:"), QStringLiteral("mar") + a, QStringLiteral("MAR") + a.toUpper()})
                QCOMPARE(finde(text, gesucht), QStringView(text).indexOf(gesucht, 0, Qt::CaseInsensitive));
        }
        // At least U+017F and U+212A must turn up; otherwise the loop has compared nothing that
        // matters.
        QVERIFY(gefunden >= 2);
    }

    // The separator may be a narrow literal, a UTF-16 literal or a `QLatin1String`. The last
    // comparison passes umlauts in a narrow literal and so needs it to be read as UTF-8; "größe"
    // then matches "Größe" and leaves "a;" in front.
    void mynthfield_nimmt_jede_textform()
    {
        const QString zeile = QStringLiteral("a;Größe;c");
        QCOMPARE(mynthfield(zeile, ";", 2), QStringLiteral("Größe"));
        QCOMPARE(mynthfield(zeile, u";", 3), QStringLiteral("c"));
        QCOMPARE(mynthfield(zeile, QLatin1String(";"), 1), QStringLiteral("a"));
        QCOMPARE(mynthfield(zeile, "größe", 1), QStringLiteral("a;"));
    }

    // Both threads split at the same time; each gets its own fields.
    void mynthfield_aus_zwei_threads()
    {
        auto pruefe = [](const QString& praefix) {
            bool ok = true;
            for (int i = 0; i < 20000 && ok; ++i) {
                // For `i` = 7 the worker splits "W7, Wert:21" and expects "21" behind the key and
                // a field beginning with "W". A buffer shared between the threads would show up as
                // a wrong number or as the prefix "H".
                const QString text = praefix + QString::number(i) + QStringLiteral(", Wert:") + QString::number(i * 3);
                ok = mynthfield(text, "Wert:", 2) == QString::number(i * 3) && mynthfield(text, ", ", 1).startsWith(praefix);
            }
            return ok;
        };
        // Written by the worker and read after `wait()` has returned, so the two threads do not
        // use it at the same time.
        bool ok_worker = false;
        QThread* worker = QThread::create([&] { ok_worker = pruefe(QStringLiteral("W")); });
        worker->start();
        const bool ok_haupt = pruefe(QStringLiteral("H"));
        // The order matters: a `QThread` may not be deleted while it runs, and `QVERIFY` leaves
        // the function on failure. Both checks therefore come after the thread is joined and
        // deleted.
        worker->wait();
        delete worker;
        QVERIFY(ok_haupt);
        QVERIFY(ok_worker);
    }

    // Out of range, not finite or no number: the caller's unset value, never a conversion.
    void journal_ganzzahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("ganz") << QStringLiteral(" 42 ") << qint64(42);
        // 2^63 - 1 has no exact `double`; it comes out right only if whole numbers are read
        // without going through one.
        QTest::newRow("exakt groß") << QStringLiteral("9223372036854775807") << qint64(9223372036854775807LL);
        // A fraction is cut off toward zero: -3.9 gives -3 and not -4.
        QTest::newRow("Bruch") << QStringLiteral("-3.9") << qint64(-3);
        QTest::newRow("Exponent") << QStringLiteral("2.5e3") << qint64(2500);
        QTest::newRow("1e20") << QStringLiteral("1e20") << qint64(-1);
        QTest::newRow("-1e308") << QStringLiteral("-1e308") << qint64(-1);
        QTest::newRow("20 Ziffern") << QStringLiteral("99999999999999999999") << qint64(-1);
        // The first value above the range. It is refused and not held at the limit, unlike in
        // `mystringtoint64` and `betrag_begrenzt`.
        QTest::newRow("2^63") << QStringLiteral("9223372036854775808.0") << qint64(-1);
        QTest::newRow("1e400") << QStringLiteral("1e400") << qint64(-1);
        QTest::newRow("nan") << QStringLiteral("nan") << qint64(-1);
        QTest::newRow("inf") << QStringLiteral("-inf") << qint64(-1);
        QTest::newRow("leer") << QString() << qint64(-1);
        QTest::newRow("Text") << QStringLiteral("abc") << qint64(-1);
    }
    void journal_ganzzahl()
    {
        QFETCH(QString, text);
        QFETCH(qint64, erwartet);
        // -1 stands for "unset" here; none of the valid rows has this value, so a refusal cannot
        // be mistaken for a number that was read.
        QCOMPARE(Basiczusatzfunktionen::journal_ganzzahl(text, -1), erwartet);
    }

    void mystringtoint64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        // Points and commas are both dropped, whatever they mean: "1.234" becomes 1234 and "1,5"
        // becomes 15. Decimal texts belong to `dezimal_ganzzahl` or `myval`.
        QTest::newRow("punkt als gruppe") << "1.234" << qint64(1234);
        QTest::newRow("komma entfaellt") << "1,5" << qint64(15);
        QTest::newRow("negativ") << "-12" << qint64(-12);
        QTest::newRow("leer") << "" << qint64(0);
        QTest::newRow("fuehrende null") << "0123456789" << qint64(123456789);
        QTest::newRow("zeitstempel") << "20250314182205" << qint64(20250314182205);
        // Reading stops at the first character that cannot continue the number, so the rest of a
        // journal line may follow it.
        QTest::newRow("systemadresse mit klammer") << "113539811691 }" << qint64(113539811691);
        QTest::newRow("blanks davor") << "  42" << qint64(42);
        QTest::newRow("kein zahl") << "abc" << qint64(0);
        QTest::newRow("groesste") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("kleinste") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
        // Beyond the range the result stays at the limit; it does not wrap around and does not
        // fall back to 0.
        QTest::newRow("zu gross") << "99999999999999999999" << std::numeric_limits<qint64>::max();
    }
    void mystringtoint64()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        QCOMPARE(Basiczusatzfunktionen::mystringtoint64(text), zahl);
    }

    // Sums, differences and products of read amounts stay at the limit they pass.
    void begrenzte_rechnung_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("summe");
        QTest::addColumn<qint64>("differenz");
        QTest::addColumn<qint64>("produkt");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("im Bereich") << qint64(5016) << qint64(-16) << qint64(5000) << qint64(5032) << qint64(-80256);
        QTest::newRow("über den oberen Rand") << qint64(5016) << max << max << qint64(5016 - max) << max;
        // The difference is -5016 + 2^63, that is `max` - 5015, and fits although the sum passes
        // the lower limit. The product of two negative numbers passes the upper one.
        QTest::newRow("unter den unteren Rand") << qint64(-5016) << min << min << qint64(max - 5015) << max;
        QTest::newRow("genau am Rand") << max << qint64(0) << max << max << qint64(0);
        QTest::newRow("Rand minus Rand") << min << max << qint64(-1) << min << min;
        // Sum and difference fit, but the product is about -1.2e19 and stops at the lower limit:
        // the signs of the factors decide which limit applies.
        QTest::newRow("Vorzeichen gemischt") << qint64(-3) << qint64(4000000000000000000) << qint64(3999999999999999997)
                                            << qint64(-4000000000000000003) << min;
        // 0 - `min` would be 2^63, one more than the type can hold, so the difference is `max`.
        // Negating `b` and then adding would overflow here.
        QTest::newRow("kleinste negiert") << qint64(0) << min << min << max << qint64(0);
        // -1 - `min` is exactly 2^63 - 1 and needs no limiting, while the product 2^63 does; both
        // happen to end at `max`.
        QTest::newRow("kleinste mal minus eins") << qint64(-1) << min << min << max << max;
    }
    void begrenzte_rechnung()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, summe);
        QFETCH(qint64, differenz);
        QFETCH(qint64, produkt);
        QCOMPARE(Basiczusatzfunktionen::summe_begrenzt(a, b), summe);
        QCOMPARE(Basiczusatzfunktionen::differenz_begrenzt(a, b), differenz);
        QCOMPARE(Basiczusatzfunktionen::produkt_begrenzt(a, b), produkt);
    }

    // A reckoned amount becomes whole toward zero and stays at the limit it passes; 2^63, the
    // double next to the upper limit, is beyond it.
    void ganzzahl_begrenzt_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<qint64>("zahl");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("zur Null hin") << 1999.9 << qint64(1999);
        QTest::newRow("negativ zur Null hin") << -1999.9 << qint64(-1999);
        QTest::newRow("2^63") << 9223372036854775808.0 << max;
        // The range is not symmetrical: -2^63 is the smallest `qint64` and an exact `double`, so
        // the lower limit itself still belongs to the range.
        QTest::newRow("-2^63 liegt im Bereich") << -9223372036854775808.0 << min;
        QTest::newRow("weit darüber") << 1e300 << max;
        QTest::newRow("weit darunter") << -1e300 << min;
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << max;
        // NaN fails every comparison with a limit, so range checks alone do not decide it;
        // converting it to an integer would be undefined.
        QTest::newRow("keine Zahl") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    }
    void ganzzahl_begrenzt()
    {
        QFETCH(double, wert);
        QFETCH(qint64, zahl);
        QCOMPARE(Basiczusatzfunktionen::ganzzahl_begrenzt(wert), zahl);
    }

    // An amount read as it is written: every digit of a value near the limit, a fraction cut
    // off, beyond the Int64 range the limit it passed, 0 for no number.
    void betrag_begrenzt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("gewöhnlich") << " 250000 }" << qint64(250000);
        // Just below 2^63 neighbouring doubles are 1024 apart. Read through a `double`, this
        // amount would turn into 9223372036854774784.
        QTest::newRow("nahe 2^63, jede Ziffer") << "9223372036854775000" << qint64(9223372036854775000LL);
        QTest::newRow("größte") << "9223372036854775807" << max;
        QTest::newRow("eins darüber") << "9223372036854775808" << max;
        QTest::newRow("20 Ziffern") << "99999999999999999999, Count:1" << max;
        QTest::newRow("kleinste") << "-9223372036854775808" << min;
        QTest::newRow("unter der kleinsten") << "-99999999999999999999" << min;
        QTest::newRow("Bruch abgeschnitten") << "-3.9" << qint64(-3);
        QTest::newRow("nahe 2^63 mit Bruch") << "9223372036854775806.75" << qint64(9223372036854775806LL);
        QTest::newRow("Pluszeichen") << "+17" << qint64(17);
        // The comma ends the number here, because in a journal line it separates the fields; in
        // `dezimal_ganzzahl` it can be the decimal sign.
        QTest::newRow("Komma beendet") << "12,9" << qint64(12);
        QTest::newRow("Exponent") << "2.5e3, Bonus:0" << qint64(2500);
        QTest::newRow("Exponent über den Bereich") << "1e20" << max;
        // An exponent too large even for a `double` still gives the limit on the side of the sign.
        // `myval` answers the same text with 0.
        QTest::newRow("Exponent jenseits eines double") << "-1e999" << min;
        QTest::newRow("Exponent winzig") << "1e-999" << qint64(0);
        // An "e" without digits behind it is not part of the number, so 12 stands.
        QTest::newRow("e ohne Exponent") << "12e" << qint64(12);
        QTest::newRow("nur Bruch") << ".5" << qint64(0);
        QTest::newRow("leer") << "" << qint64(0);
        QTest::newRow("Text") << "abc" << qint64(0);
        QTest::newRow("inf") << "inf" << qint64(0);
    }
    void betrag_begrenzt()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        QCOMPARE(Basiczusatzfunktionen::betrag_begrenzt(text), zahl);
    }

    // A decimal number as `myval` reads it, as a whole number: every digit at and near the
    // limit, beyond it the limit, either sign as decimal sign.
    void dezimal_ganzzahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zahl");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("gewöhnlich") << " 1000 " << qint64(1000);
        // 2^53 + 1 is the first whole number that a `double` cannot hold; read through one it
        // would lose its last digit.
        QTest::newRow("2^53 + 1") << "9007199254740993" << qint64(9007199254740993LL);
        QTest::newRow("knapp unter 2^63") << "9223372036854775806" << qint64(9223372036854775806LL);
        QTest::newRow("2^63 - 1") << "9223372036854775807" << max;
        QTest::newRow("2^63") << "9223372036854775808" << max;
        QTest::newRow("weit darüber") << "123456789012345678901234567890" << max;
        QTest::newRow("-2^63") << "-9223372036854775808" << min;
        QTest::newRow("unter -2^63") << "-9223372036854775809" << min;
        QTest::newRow("negativ mit Bruch") << "-12.9" << qint64(-12);
        QTest::newRow("Komma als Dezimalzeichen") << "12,9" << qint64(12);
        // If both signs occur, the later one is the decimal sign and the other one groups:
        // "1.234,5" and "1,234.5" both give 1234.
        QTest::newRow("deutsch gruppiert") << "1.234,5" << qint64(1234);
        QTest::newRow("englisch gruppiert") << "1,234.5" << qint64(1234);
        QTest::newRow("gruppiert nahe 2^63") << "9.223.372.036.854.775.806,5" << qint64(9223372036854775806LL);
        QTest::newRow("Exponent") << "1.5e3" << qint64(1500);
        QTest::newRow("Exponent jenseits eines double") << "1e999" << max;
        QTest::newRow("Einheit dahinter") << "12 t" << qint64(12);
        QTest::newRow("leer") << "" << qint64(0);
        QTest::newRow("keine Zahl") << "n.a." << qint64(0);
    }
    void dezimal_ganzzahl()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zahl);
        QCOMPARE(Basiczusatzfunktionen::dezimal_ganzzahl(text), zahl);
    }

    // A share of an amount in whole numbers: exact at the limit, where a double is off by one.
    void anteil_gerundet_data()
    {
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<qint64>("zaehler");
        QTest::addColumn<qint64>("nenner");
        QTest::addColumn<qint64>("anteil");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("drei Viertel") << qint64(1000000) << qint64(3) << qint64(4) << qint64(750000);
        QTest::newRow("drei Viertel, halb aufgerundet") << qint64(151) << qint64(3) << qint64(4) << qint64(113);
        // Three quarters of 2^63 - 1 are 6917529027641081855.25, rounded down. Three times the
        // amount does not fit into 64 bits, so the product needs a wider step in between.
        QTest::newRow("drei Viertel von 2^63 - 1") << max << qint64(3) << qint64(4) << qint64(6917529027641081855LL);
        // 6917529027641081854.5 is exactly half and goes away from zero, so this row and the one
        // before have the same result.
        QTest::newRow("drei Viertel von 2^63 - 2") << max - 1 << qint64(3) << qint64(4) << qint64(6917529027641081855LL);
        QTest::newRow("drei Viertel von -2^63") << min << qint64(3) << qint64(4) << qint64(-6917529027641081856LL);
        QTest::newRow("fünf Millionstel von 2^63 - 1") << max << qint64(5) << qint64(1000000) << qint64(46116860184274LL);
        // 100000 * 5 / 1000000 is 0.5 and becomes 1; the next row, 0.499995, becomes 0.
        QTest::newRow("fünf Millionstel, halb") << qint64(100000) << qint64(5) << qint64(1000000) << qint64(1);
        QTest::newRow("fünf Millionstel, knapp unter halb") << qint64(99999) << qint64(5) << qint64(1000000) << qint64(0);
        QTest::newRow("negativ, halb vom Null weg") << qint64(-100000) << qint64(5) << qint64(1000000) << qint64(-1);
        QTest::newRow("mehr als das Ganze, am Rand") << max << qint64(2) << qint64(1) << max;
        // A denominator of 0 gives 0 and must not reach a division.
        QTest::newRow("kein Nenner") << qint64(5) << qint64(1) << qint64(0) << qint64(0);
    }
    void anteil_gerundet()
    {
        QFETCH(qint64, betrag);
        QFETCH(qint64, zaehler);
        QFETCH(qint64, nenner);
        QFETCH(qint64, anteil);
        QCOMPARE(Basiczusatzfunktionen::anteil_gerundet(betrag, zaehler, nenner), anteil);
    }

    // Millions from the whole number: every digit of an amount at the limit, rounded half away
    // from zero at the last decimal, in the locale's format.
    void millionen_text_data()
    {
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<bool>("gruppen");
        QTest::addColumn<QString>("text");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // The amount is 9223372036854.775807 millions, which rounds to ",7758" at four decimals.
        QTest::newRow("2^63 - 1, vier Stellen") << max << 4 << false << "9223372036854,7758";
        QTest::newRow("2^63 - 1, gruppiert") << max << 2 << true << "9.223.372.036.854,78";
        QTest::newRow("2^63 - 2, sechs Stellen") << max - 1 << 6 << false << "9223372036854,775806";
        QTest::newRow("2^53 + 1, sechs Stellen") << qint64(9007199254740993LL) << 6 << false << "9007199254,740993";
        QTest::newRow("-2^63, vier Stellen") << min << 4 << false << "-9223372036854,7758";
        QTest::newRow("gewöhnlich") << qint64(2500000) << 3 << false << "2,500";
        // 1500 are 0.0015 millions, exactly half at the third decimal, and become 0,002; 1499
        // stays at 0,001.
        QTest::newRow("halb vom Null weg") << qint64(1500) << 3 << false << "0,002";
        QTest::newRow("knapp unter halb") << qint64(1499) << 3 << false << "0,001";
        QTest::newRow("negativ, halb vom Null weg") << qint64(-1500) << 3 << false << "-0,002";
        // -499 rounds to zero, and the minus sign has to go with the digits: it can be set only
        // after rounding.
        QTest::newRow("negativ, nie -0") << qint64(-499) << 3 << false << "0,000";
        QTest::newRow("negativ") << qint64(-1500000) << 1 << false << "-1,5";
        QTest::newRow("ohne Stellen") << qint64(1500000) << 0 << true << "2";
        // One unit is 0.000001 million, so decimals beyond the sixth are filled with zeros.
        QTest::newRow("mehr Stellen als Credits") << qint64(1) << 8 << false << "0,00000100";
    }
    void millionen_text()
    {
        QFETCH(qint64, betrag);
        QFETCH(int, stellen);
        QFETCH(bool, gruppen);
        QFETCH(QString, text);
        QLocale de(QLocale::German);
        // The German locale groups digits by itself; the option is added to those already set so
        // that the others stay in force. The locale is passed as an argument, so the default
        // locale plays no part.
        if (!gruppen)
            de.setNumberOptions(de.numberOptions() | QLocale::OmitGroupSeparator);
        QCOMPARE(Basiczusatzfunktionen::millionen_text(betrag, stellen, de), text);
    }

    void myint64tostring_ohne_gruppen()
    {
        // Under German settings a locale-aware conversion would write "987.654", which this test
        // rules out.
        QLocale::setDefault(QLocale::German);
        QCOMPARE(myint64tostring(-5), QStringLiteral("-5"));
        QCOMPARE(myint64tostring(987654), QStringLiteral("987654"));
        // The smallest value has no positive counterpart in `qint64`, so writing the sign and then
        // the negated number would fail here.
        QCOMPARE(myint64tostring(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
    }

    void myval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("zahl");
        QTest::newRow("komma") << "3,5" << 3.5;
        QTest::newRow("deutsch gruppiert") << "1.234,5" << 1234.5;
        QTest::newRow("englisch gruppiert") << "1,234.5" << 1234.5;
        QTest::newRow("zwei punkte und komma") << "1.234.567,89" << 1234567.89;
        // Without a point the first comma is the decimal sign and the second ends the number:
        // 1.234. The row "1.234.567,89" differs because there a comma follows the points, which
        // makes them group signs.
        QTest::newRow("nur erstes komma") << "1,234,567" << 1.234;
        QTest::newRow("einheit dahinter") << "12 t" << 12.0;
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("kein zahl") << "abc" << 0.0;
        QTest::newRow("negativ") << "-0.25" << -0.25;
        QTest::newRow("ohne vorkomma") << ",5" << 0.5;
        QTest::newRow("exponent") << "1.5e3" << 1500.0;
        QTest::newRow("exponent ohne ziffern") << "2e" << 2.0;
        // The second point cannot belong to the number, so reading ends at 1.2.
        QTest::newRow("zwei punkte") << "1.2.3" << 1.2;
        QTest::newRow("journal wert") << "0.112224" << 0.112224;
        // Beyond the range of a double: refused like a text without a number, never infinity.
        QTest::newRow("1e999") << "1e999" << 0.0;
        QTest::newRow("-1e999") << "-1e999" << 0.0;
        QTest::newRow("400 Ziffern") << QString(400, u'9') << 0.0;
        QTest::newRow("1e-400") << "1e-400" << 0.0;
        // The smallest positive `double` is still a valid number, whereas 1e-400 underflows to
        // nothing and counts as out of range.
        QTest::newRow("subnormal") << "4.9e-324" << 4.9e-324;
        QTest::newRow("größte") << "1.7976931348623157e308" << 1.7976931348623157e308;
        QTest::newRow("inf") << "inf" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
    }
    void myval()
    {
        QFETCH(QString, text);
        QFETCH(double, zahl);
        // `QCOMPARE` allows doubles a relative difference of about 1e-12. Where 0.0 is expected
        // there is no such margin, so a tiny remainder would fail.
        QCOMPARE(Basiczusatzfunktionen::myval(text), zahl);
        // The user's locale plays no part.
        QLocale::setDefault(QLocale::German);
        // C functions such as `strtod` follow this locale and would then expect a decimal comma.
        // Where the system does not have it, `setlocale` changes nothing, and the second
        // comparison varies Qt's default alone.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QCOMPARE(Basiczusatzfunktionen::myval(text), zahl);
    }

    // A journal decimal out of range or no number: the caller's unset value.
    void journal_dezimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("Bruch") << QStringLiteral(" 0.112224 ") << 0.112224;
        QTest::newRow("Exponent") << QStringLiteral("-2.5e3") << -2500.0;
        QTest::newRow("größte") << QStringLiteral("1.7976931348623157e308") << 1.7976931348623157e308;
        // Below the normal range but still representable, so it is accepted; 1e-400 is not and
        // gives the unset value, not 0.
        QTest::newRow("subnormal") << QStringLiteral("1e-310") << 1e-310;
        QTest::newRow("1e999") << QStringLiteral("1e999") << -1.0;
        QTest::newRow("-1e999") << QStringLiteral("-1e999") << -1.0;
        QTest::newRow("1e-400") << QStringLiteral("1e-400") << -1.0;
        QTest::newRow("inf") << QStringLiteral("inf") << -1.0;
        QTest::newRow("leer") << QString() << -1.0;
    }
    void journal_dezimal()
    {
        QFETCH(QString, text);
        QFETCH(double, erwartet);
        const double wert = Basiczusatzfunktionen::journal_dezimal(text, -1);
        // Checked first, so that an infinity or NaN fails on its own account, whatever the row
        // expects.
        QVERIFY(std::isfinite(wert));
        QCOMPARE(wert, erwartet);
    }

    void mystr_data()
    {
        QTest::addColumn<double>("zahl");
        QTest::addColumn<QString>("text");
        QTest::newRow("ganz") << 3.0 << "3";
        QTest::newRow("negativ") << -2.5 << "-2.5";
        // At most eight decimals are written; zeros at the end fall away together with the point,
        // which is why 2.000000001 becomes "2".
        QTest::newRow("drittel") << 1.0 / 3.0 << "0.33333333";
        QTest::newRow("gerundet ganz") << 2.000000001 << "2";
        QTest::newRow("ohne gruppe") << 987654.321 << "987654.321";
        QTest::newRow("null") << 0.0 << "0";
        QTest::newRow("minus eins") << -1.0 << "-1";
        // Rounding leaves zero, and zero is written without a sign, as is -0.0 further down.
        QTest::newRow("fast null negativ") << -1e-10 << "0";
        QTest::newRow("gross") << 12345678901234.5 << "12345678901234.5";
        // No reader takes "inf" or "nan" back: they are written as 0.
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << "0";
        QTest::newRow("minus unendlich") << -std::numeric_limits<double>::infinity() << "0";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("minus null") << -0.0 << "0";
        QTest::newRow("subnormal") << 4.9e-324 << "0";
        // Large numbers are written out in full, without an exponent.
        QTest::newRow("groß") << 1e22 << QStringLiteral("1") + QString(22, u'0');
    }
    void mystr()
    {
        QFETCH(double, zahl);
        QFETCH(QString, text);
        QCOMPARE(Basiczusatzfunktionen::mystr(zahl), text);
        QLocale::setDefault(QLocale::German);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QCOMPARE(Basiczusatzfunktionen::mystr(zahl), text);
        // What it writes reads back under any locale.
        QCOMPARE(Basiczusatzfunktionen::myval(Basiczusatzfunktionen::mystr(zahl)), Basiczusatzfunktionen::myval(text));
    }

    void myticks_zaehlt_ab_start_und_faellt_nie()
    {
        // The start count is shared state that `cleanup()` does not restore, so a test added later
        // that relies on `myticks` has to set it first.
        Grund_funktionen::m_start_ticks = plattform_ticks();
        const qint64 erst = myticks();
        QVERIFY(erst >= 0);
        QThread::msleep(60);
        // Asks for just two ticks within 60 ms, which leaves room for a coarse counter; how far
        // the count really rises depends on the system.
        const qint64 spaeter = myticks();
        QVERIFY2(spaeter >= erst + 2, qPrintable(QStringLiteral("%1 -> %2").arg(erst).arg(spaeter)));

        // A start count above the platform count (a counter that went back): no fall, no negative.
        Grund_funktionen::m_start_ticks = plattform_ticks() + 100000;
        // The plain difference would now be about -100000. The result must instead hold at least
        // the last value given out.
        const qint64 nach_ruecksprung = myticks();
        QVERIFY(nach_ruecksprung >= spaeter);
        QThread::msleep(40);
        // Holding the last value is not enough: the count has to go on rising at once, and not
        // wait until the platform count has made up the 100000.
        QVERIFY(myticks() > nach_ruecksprung);
    }

    void measurestring_fragt_die_oberflaeche()
    {
        // Has to exist before `MeasureString` is called, since the requests for a text width are
        // read back from it.
        AufzeichnendeDienste plattform;
        const double breite = Grund_funktionen::MeasureString(QStringLiteral("Hallo"), QStringLiteral("Arial"), 12);
        QVERIFY(breite > 0);
        const auto aufrufe = plattform.aufrufe_von(QStringLiteral("text_breite"));
        QCOMPARE(aufrufe.size(), 1);
        // Fixes the order of the arguments passed on: text, font name, size.
        QCOMPARE(aufrufe[0].argumente, (QVariantList{QStringLiteral("Hallo"), QStringLiteral("Arial"), 12.0}));

        // "system" keeps the default size whatever size is passed: the interface is asked for none.
        plattform.leeren();
        Grund_funktionen::MeasureString(QStringLiteral("Hallo"), QStringLiteral("System"), 8);
        Grund_funktionen::MeasureString(QStringLiteral("Hallo"), QStringLiteral("system"), 30);
        // The records were cleared after the first part, so exactly the two calls above are
        // expected, one for each spelling of the font name. Both must ask for size 0, although 8
        // and 30 were passed.
        const auto system = plattform.aufrufe_von(QStringLiteral("text_breite"));
        QCOMPARE(system.size(), 2);
        QCOMPARE(system[0].argumente.value(2).toDouble(), 0.0);
        QCOMPARE(system[1].argumente.value(2).toDouble(), 0.0);
    }
};

// Starts the tests with a `QCoreApplication`, so no display is needed. The `.moc` file has to be
// included below, because the class with `Q_OBJECT` is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_basiczusatzfunktionen)
#include "tst_basiczusatzfunktionen.moc"
