// The tick list's order and links, the user's deleted ticks, clearing booked results, and the
// hand-over of stored ticks to and from the data store.

#include "bgs/tick_liste.h"
#include "core/gel_item.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"

#include <QtTest>

namespace zvf = zentrale_variablen_festlegungen;
using korvane_test::AufzeichnendeDienste;

namespace {

// The newest tick of the standard list. Insertions are described by where they fall relative to
// this and T2.
constexpr qint64 T1 = 20250310150000;
constexpr qint64 T2 = 20250309150000; // a day before T1
constexpr qint64 offen = ed_tick_ergebnis::k_offenes_ende;

// Sets the start alone. The next-tick time keeps its default, which is the open end, as the
// expected lists rely on.
ed_tick_ergebnis_ptr tick_bei(qint64 zeit)
{
    auto t = std::make_shared<ed_tick_ergebnis>();
    t->w_last_tick = zeit;
    return t;
}

// The list [T1, T2] as the tick sources would leave it.
void zwei_ticks()
{
    Event_auswertung::c_ticks.clear();
    Event_auswertung::c_ticks.append(tick_bei(T1));
    Event_auswertung::c_ticks.append(tick_bei(T2));
    // The older tick ends where the newer one starts. The first entry has no successor and stays
    // open.
    Event_auswertung::c_ticks[1]->w_next_tick = T1;
}

// Records a tick time in the list of things the user deleted, which the insertion consults before
// it takes a tick.
void als_geloescht_merken(qint64 zeit)
{
    auto item = std::make_shared<gel_item>();
    item->w_typ = gel_item::k_tick;
    item->id = zeit;
    zvf::cl_gel_items.append(item);
}

QList<qint64> zeiten()
{
    QList<qint64> z;
    for (const auto& t : std::as_const(Event_auswertung::c_ticks))
        z.append(t->w_last_tick);
    return z;
}

// Runs parallel to zeiten(): entry i is the end of the tick whose start is entry i there, so
// comparing both checks order and links together.
QList<qint64> naechste()
{
    QList<qint64> z;
    for (const auto& t : std::as_const(Event_auswertung::c_ticks))
        z.append(t->w_next_tick);
    return z;
}

}

// The tests work on global state: the list c_ticks and the deletion marks cl_gel_items. init()
// empties both, and a test that needs contents fills them through zwei_ticks() and
// als_geloescht_merken(). After a change, zeiten() and naechste() read back the order and the
// links.
class tst_tick_liste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
    }
    void init()
    {
        Event_auswertung::c_ticks.clear();
        zvf::cl_gel_items.clear();
    }

    void sortiere_tick_ein_data()
    {
        QTest::addColumn<bool>("leer");
        QTest::addColumn<qint64>("neu");
        QTest::addColumn<bool>("geloescht");
        QTest::addColumn<bool>("fragen");
        QTest::addColumn<int>("dialog_antwort"); // -2: no answer queued
        QTest::addColumn<qint64>("ergebnis");
        QTest::addColumn<QList<qint64>>("erwartete_zeiten");
        QTest::addColumn<QList<qint64>>("erwartete_naechste");
        QTest::addColumn<bool>("merker_bleibt");

        // Together with the next two values this covers the three places in the list [T1, T2]:
        // before T1, between the two, and after T2.
        const qint64 tag_nach_t1 = 20250311150000;
        const qint64 mitte = 20250310030000; // twelve hours after T2
        const qint64 tag_vor_t2 = 20250308150000;
        // The return value carries the outcome. An insertion gives the new index, a tick already
        // at index i gives -(i + 1), and the first entry of an empty list gives -1000001.
        QTest::newRow("leere Liste") << true << T1 << false << false << -2 << qint64(-1000001) << QList<qint64>{T1}
                                     << QList<qint64>{offen} << false;
        // T1 was open and must now end at the new tick, while the new tick takes over the open
        // end.
        QTest::newRow("vorne") << false << tag_nach_t1 << false << false << -2 << qint64(0)
                               << QList<qint64>{tag_nach_t1, T1, T2} << QList<qint64>{offen, tag_nach_t1, T1} << false;
        // Two links change: T2 now ends at the new tick, and the new tick ends at T1.
        QTest::newRow("Mitte") << false << mitte << false << false << -2 << qint64(1) << QList<qint64>{T1, mitte, T2}
                               << QList<qint64>{offen, T1, mitte} << false;
        QTest::newRow("Ende") << false << tag_vor_t2 << false << false << -2 << qint64(2)
                              << QList<qint64>{T1, T2, tag_vor_t2} << QList<qint64>{offen, T1, T2} << false;
        // T2 sits at index 1, so the result is -(1 + 1) = -2 and the list stays as it was.
        QTest::newRow("gleich T2") << false << T2 << false << false << -2 << qint64(-2) << QList<qint64>{T1, T2}
                                   << QList<qint64>{offen, T1} << false;
        QTest::newRow("gleich T1") << false << T1 << false << false << -2 << qint64(-1) << QList<qint64>{T1, T2}
                                   << QList<qint64>{offen, T1} << false;
        // A refused deleted tick also returns -1, the same value as a tick equal to the first
        // entry. The kept mark is what tells the two apart here.
        QTest::newRow("geloescht, ohne Frage") << false << mitte << true << false << -2 << qint64(-1)
                                               << QList<qint64>{T1, T2} << QList<qint64>{offen, T1} << true;
        // Button 0 takes the tick and removes its deletion mark, so a later insertion would not
        // ask again.
        QTest::newRow("geloescht, übernehmen") << false << mitte << true << true << 0 << qint64(1)
                                               << QList<qint64>{T1, mitte, T2} << QList<qint64>{offen, T1, mitte}
                                               << false;
        QTest::newRow("geloescht, gelöscht lassen") << false << mitte << true << true << 1 << qint64(-1)
                                                    << QList<qint64>{T1, T2} << QList<qint64>{offen, T1} << true;
        // Closing the dialog answers -1 and counts as keeping the deletion, just like button 1.
        QTest::newRow("geloescht, Dialog geschlossen") << false << mitte << true << true << -1 << qint64(-1)
                                                       << QList<qint64>{T1, T2} << QList<qint64>{offen, T1} << true;
        // Asking is allowed but no answer is queued. That also ends in a refusal, although the
        // attempt to ask is counted as one dialog below.
        QTest::newRow("geloescht, niemand fragbar") << false << mitte << true << true << -2 << qint64(-1)
                                                    << QList<qint64>{T1, T2} << QList<qint64>{offen, T1} << true;
        // The mark goes even though nothing is inserted, because the user's choice is handled
        // before the tick is found to be in the list already.
        QTest::newRow("geloescht und vorhanden, übernehmen") << false << T2 << true << true << 0 << qint64(-2)
                                                             << QList<qint64>{T1, T2} << QList<qint64>{offen, T1}
                                                             << false;
    }
    void sortiere_tick_ein()
    {
        QFETCH(bool, leer);
        QFETCH(qint64, neu);
        QFETCH(bool, geloescht);
        QFETCH(bool, fragen);
        QFETCH(int, dialog_antwort);
        QFETCH(qint64, ergebnis);
        QFETCH(QList<qint64>, erwartete_zeiten);
        QFETCH(QList<qint64>, erwartete_naechste);
        QFETCH(bool, merker_bleibt);

        AufzeichnendeDienste fake;
        if (!leer)
            zwei_ticks();
        // The mark is set for the very time that is inserted next, since marks are matched by that
        // time.
        if (geloescht)
            als_geloescht_merken(neu);
        // -2 is a sentinel of the data table. It must not be queued, as it stands for a dialog
        // nobody can answer.
        if (dialog_antwort != -2)
            fake.antworte(QStringLiteral("warn_dialog"), dialog_antwort);

        QCOMPARE(Grund_funktionen::sortiere_tick_ein(tick_bei(neu), fragen), ergebnis);
        QCOMPARE(zeiten(), erwartete_zeiten);
        QCOMPARE(naechste(), erwartete_naechste);
        // The lookup returns a negative index once the mark is gone.
        QCOMPARE(Grund_funktionen::geloeschter_tick_index(neu) >= 0, merker_bleibt);

        const int dialoge = fake.anzahl(QStringLiteral("warn_dialog"));
        // The user is asked once, and only if the tick was deleted and the caller permits
        // questions.
        QCOMPARE(dialoge, geloescht && fragen ? 1 : 0);
        if (dialoge > 0) {
            const QVariantList args = fake.aufrufe_von(QStringLiteral("warn_dialog")).constFirst().argumente;
            QCOMPARE(args.at(0).toString(), QStringLiteral("Bitte eine Auswahl treffen !"));
            QCOMPARE(args.at(1).toString(), QStringLiteral("Achtung!! Dieser Tick ist schon mal gelöscht worden"));
            const QStringList knoepfe{QStringLiteral("Neuen Tick übernehmen"),
                                      QStringLiteral("Diesen Tick gelöscht lassen")};
            QCOMPARE(args.at(2).toStringList(), knoepfe);
            // "Diesen Tick gelöscht lassen" is the cancel button: Escape and closing keep the deletion.
            QCOMPARE(args.at(3).toInt(), 1);
        }
    }

    // The tick chosen on the BGS tab stays the same tick when another is placed before it.
    void gewaehlter_tick_bleibt_data()
    {
        QTest::addColumn<qint64>("gewaehlt");
        QTest::addColumn<qint64>("neu");
        QTest::addColumn<qint64>("erwartet");
        // Inserting at or before the chosen index moves the choice up by one: index 0 becomes 1,
        // because T1 now stands second.
        QTest::newRow("neuer Tick vorne") << qint64(0) << qint64(20250311150000) << qint64(1);
        QTest::newRow("zwischen, gewählter dahinter") << qint64(1) << qint64(20250309200000) << qint64(2);
        // The new tick goes behind the chosen one, so index 1 still names T2.
        QTest::newRow("am Ende, gewählter davor") << qint64(1) << qint64(20250308150000) << qint64(1);
        QTest::newRow("keiner gewählt") << qint64(-1) << qint64(20250311150000) << qint64(-1);
    }
    void gewaehlter_tick_bleibt()
    {
        QFETCH(qint64, gewaehlt);
        QFETCH(qint64, neu);
        QFETCH(qint64, erwartet);
        zwei_ticks();
        Grund_funktionen::w_akt_bgs_tick_index = gewaehlt;
        // The index may change, so the start time is kept to prove afterwards that the same tick
        // is chosen. Without a choice there is nothing to look up.
        const qint64 vorher = gewaehlt >= 0 ? Event_auswertung::c_ticks.at(gewaehlt)->w_last_tick : 0;
        QVERIFY(Grund_funktionen::sortiere_tick_ein(tick_bei(neu), false) >= 0);
        QCOMPARE(Grund_funktionen::w_akt_bgs_tick_index, erwartet);
        if (gewaehlt >= 0)
            QCOMPARE(Event_auswertung::c_ticks.at(erwartet)->w_last_tick, vorher);
        // init() does not cover this global, so the test returns it to "none chosen" itself.
        Grund_funktionen::w_akt_bgs_tick_index = -1;
    }

    void loesche_tick_ergebnisse()
    {
        // An empty list: nothing to do, no error.
        Grund_funktionen::loesche_tick_ergebnisse(-1);

        zwei_ticks();
        // Fills the three result lists and also sets a flag that describes the tick itself. The
        // clearing must empty the first and leave the second.
        for (const auto& t : std::as_const(Event_auswertung::c_ticks)) {
            t->c_fraktionen.append(std::make_shared<bgs_fraktion>());
            t->e_fraktions_liste.append(QStringLiteral("Fraktion"));
            t->e_system_liste.append(QStringLiteral("Sol"));
            t->flag_tick_not_internet = true;
        }
        const auto leer = [](qsizetype i) {
            const auto& t = Event_auswertung::c_ticks.at(i);
            return t->c_fraktionen.isEmpty() && t->e_fraktions_liste.isEmpty() && t->e_system_liste.isEmpty();
        };

        // Index 2 is one past the end of a two-entry list. The call throws, and the next line
        // checks that no tick lost its results before that.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Grund_funktionen::loesche_tick_ergebnisse(2));
        QVERIFY(!leer(0) && !leer(1));

        Grund_funktionen::loesche_tick_ergebnisse(1);
        QVERIFY(!leer(0) && leer(1));

        // -1 clears the results of all ticks. Starts, links and the flag have to survive, since
        // only bookings are dropped.
        Grund_funktionen::loesche_tick_ergebnisse(-1);
        QVERIFY(leer(0) && leer(1));
        QCOMPARE(zeiten(), (QList<qint64>{T1, T2}));
        QCOMPARE(naechste(), (QList<qint64>{offen, T1}));
        QVERIFY(Event_auswertung::c_ticks.at(0)->flag_tick_not_internet);
    }

    // Stored ticks come back through the ordered insertion, keep their deletion mark, and an
    // entry that names no instant is left out.
    void gespeicherte_ticks()
    {
        using Grund_funktionen::gespeicherten_tick_einfuegen;
        // The older tick is inserted first, so the order [T1, T2] checked below can only come from
        // the ordered insertion.
        gespeicherten_tick_einfuegen(T2, true);
        gespeicherten_tick_einfuegen(T1, false);
        // The repeated T1 meets its own copy in the list and adds nothing.
        gespeicherten_tick_einfuegen(T1, false);
        // Month 13 and day 99 make no date, so this entry is dropped.
        gespeicherten_tick_einfuegen(20251399000000, false);
        // The mark is set before the stored tick arrives. The stored copy must not bring back what
        // the user deleted, and nobody is asked.
        als_geloescht_merken(20250312150000);
        gespeicherten_tick_einfuegen(20250312150000, false);

        QCOMPARE(zeiten(), (QList<qint64>{T1, T2}));
        QCOMPARE(naechste(), (QList<qint64>{offen, T1}));
        const auto& t2 = Event_auswertung::c_ticks.at(1);
        // The `true` passed with T2 comes back as -1 in this field, and stored ticks also carry
        // the flag for not coming from the internet.
        QCOMPARE(t2->flag_tick_not_deleted, qint64(-1));
        QVERIFY(t2->flag_tick_not_internet);
        const QDateTime t2_zeit(QDate(2025, 3, 9), QTime(15, 0), QTimeZone::utc());
        QCOMPARE(t2->m_tick_datum_in_sek, t2_zeit.toSecsSinceEpoch());
        // The sign carries the mark: T2 is written as -T2 and T1 stays positive, so one number per
        // tick is enough to store both facts.
        QCOMPARE(Grund_funktionen::gespeicherte_tick_eintraege(), (QList<qint64>{T1, -T2}));

        // Through the store's "TKS" record, as the tick list registers it.
        Datei_ein_und_ausgabe::register_sicherung sicherung;
        // Emptying the register first means that the record found below can only be the one
        // tick_liste_anbinden() has just entered.
        Datei_ein_und_ausgabe::register_leeren();
        Grund_funktionen::tick_liste_anbinden();
        const auto& tks = Datei_ein_und_ausgabe::registrierung().einstellungen.value(QStringLiteral("TKS"));
        // The stored text joins the signed numbers with a tab in list order, so the minus sign
        // stands directly before T2.
        QCOMPARE(tks.schreiben(), QString::number(T1) + QStringLiteral("\t-") + QString::number(T2));
    }
};

QTEST_GUILESS_MAIN(tst_tick_liste)
#include "tst_tick_liste.moc"
