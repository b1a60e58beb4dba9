// The look-up of a system's item in a cartographic-data group: it must give what a walk over
// the group's items from the front gives, while the group grows at its end, loses items, and
// items get their address or another name after they were made.

#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/ucc_index.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

ed_item_kgb_cb_uc_ptr item(const QString& name, qint64 adresse)
{
    auto i = std::make_shared<ed_item_kgb_cb_uc>();
    i->cl_system = std::make_shared<ed_systeme>();
    i->cl_system->e_name = name;
    i->cl_system->m_system_id = adresse;
    return i;
}

// The first item of that name (letter case ignored) or address, as a walk finds it.
qint64 von_vorn_name(const ed_kgb_cb_uc& g, const QString& name)
{
    for (qsizetype i = 0; i < g.cl_items.size(); ++i) {
        if (g.cl_items[i]->cl_system->e_name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
qint64 von_vorn_adresse(const ed_kgb_cb_uc& g, qint64 adresse)
{
    for (qsizetype i = 0; i < g.cl_items.size(); ++i) {
        if (g.cl_items[i]->cl_system->m_system_id == adresse)
            return i;
    }
    return -1;
}

}

class tst_ucc_index : public QObject {
    Q_OBJECT

    ucc_index m_index;
    ed_kgb_cb_uc_ptr m_gruppe;

    void pruefe_alle(const QStringList& namen, const QList<qint64>& adressen)
    {
        for (const QString& n : namen)
            QCOMPARE(m_index.suche_name(m_gruppe, n), von_vorn_name(*m_gruppe, n));
        for (qint64 a : adressen)
            QCOMPARE(m_index.suche_adresse(m_gruppe, a), von_vorn_adresse(*m_gruppe, a));
    }

private slots:
    void init()
    {
        m_index = ucc_index();
        m_gruppe = std::make_shared<ed_kgb_cb_uc>();
        m_gruppe->cl_items = {item(QStringLiteral("Sol"), 10), item(QStringLiteral("Achenar"), 20)};
    }

    void wachsen_am_ende()
    {
        const QStringList namen{QStringLiteral("SOL"), QStringLiteral("achenar"), QStringLiteral("Lave"),
                                QStringLiteral("Diso"), QStringLiteral("Fehlt")};
        const QList<qint64> adressen{10, 20, 30, 40, 99};
        pruefe_alle(namen, adressen);
        // Jumps into new systems: each new item is found after its look-up missed.
        m_gruppe->cl_items.append(item(QStringLiteral("Lave"), 30));
        pruefe_alle(namen, adressen);
        m_gruppe->cl_items.append(item(QStringLiteral("Diso"), 40));
        // A second item of a known name and address: the first stays the one found.
        m_gruppe->cl_items.append(item(QStringLiteral("sol"), 10));
        pruefe_alle(namen, adressen);
    }

    void entfernen_und_aendern()
    {
        m_gruppe->cl_items.append(item(QStringLiteral("Lave"), 30));
        const QStringList namen{QStringLiteral("Sol"), QStringLiteral("Achenar"), QStringLiteral("Lave"),
                                QStringLiteral("Neu")};
        const QList<qint64> adressen{10, 20, 30, 50, -1};
        pruefe_alle(namen, adressen);
        // A sale takes an item from the middle and one is added: same count, other last item.
        m_gruppe->cl_items.removeAt(1);
        m_gruppe->cl_items.append(item(QStringLiteral("Neu"), -1));
        pruefe_alle(namen, adressen);
        // The address comes after the item was made.
        m_gruppe->cl_items.last()->cl_system->m_system_id = 50;
        pruefe_alle(namen, adressen);
        // A name changed in place is no longer found.
        m_gruppe->cl_items.first()->cl_system->e_name = QStringLiteral("Sonne");
        pruefe_alle(namen, adressen);
        // Everything sold.
        m_gruppe->cl_items.clear();
        pruefe_alle(namen, adressen);
    }

    void nach_entfernen_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<bool>("ungesehen_angehaengt");
        QTest::addColumn<QList<int>>("weg");
        QTest::addColumn<QStringList>("dazu");
        QTest::addColumn<int>("umbenannt");
        const QStringList namen{"Sol", "Achenar", "sol", "Lave", "SOL", "Diso", "Lave", "Leesti"};
        QTest::newRow("aus der mitte") << namen << false << QList<int>{1, 3} << QStringList{} << -1;
        QTest::newRow("erster von dreien") << namen << false << QList<int>{0} << QStringList{} << -1;
        QTest::newRow("erster und zweiter von dreien") << namen << false << QList<int>{0, 2} << QStringList{} << -1;
        QTest::newRow("alle eines namens") << namen << false << QList<int>{0, 2, 4} << QStringList{} << -1;
        QTest::newRow("der letzte") << namen << false << QList<int>{7} << QStringList{} << -1;
        QTest::newRow("alle") << namen << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QStringList{} << -1;
        QTest::newRow("bis auf einen") << namen << false << QList<int>{0, 1, 2, 3, 5, 6, 7} << QStringList{} << -1;
        // A new system's item comes after the look-up that missed it: the index has not seen it.
        QTest::newRow("ungesehen angehaengt") << namen << true << QList<int>{0, 3} << QStringList{} << -1;
        QTest::newRow("ungesehen angehaengt, es geht") << namen << true << QList<int>{8, 2} << QStringList{} << -1;
        QTest::newRow("danach angehaengt") << namen << true << QList<int>{1, 4} << QStringList{"Achenar", "sol", "Neu"} << -1;
        // A name changed in place beside the sale: the index is made anew.
        QTest::newRow("umbenannt") << namen << false << QList<int>{1} << QStringList{} << 3;
        QTest::newRow("umbenannter geht") << namen << false << QList<int>{3} << QStringList{} << 3;
        QTest::newRow("ohne namen") << QStringList{"Sol", QString(), "Lave", QString()} << false << QList<int>{0}
                                    << QStringList{} << 1;
    }
    // Items taken from a group the index has seen (a sale, a death), perhaps with items added at
    // its end and names changed in place: every look-up finds what an index made anew finds.
    void nach_entfernen()
    {
        QFETCH(QStringList, namen);
        QFETCH(bool, ungesehen_angehaengt);
        QFETCH(QList<int>, weg);
        QFETCH(QStringList, dazu);
        QFETCH(int, umbenannt);
        m_gruppe->cl_items.clear();
        for (qsizetype i = 0; i < namen.size(); ++i)
            m_gruppe->cl_items.append(item(namen.at(i), 100 + i % 5));
        QStringList gesucht = namen + dazu + QStringList{"SOL", "lave", "Umbenannt", "Fehlt"};
        gesucht.removeAll(QString());
        const QList<qint64> adressen{100, 101, 102, 103, 104, 200, 7};
        for (const QString& n : gesucht)
            m_index.suche_name(m_gruppe, n);
        if (ungesehen_angehaengt)
            m_gruppe->cl_items.append(item(QStringLiteral("Achenar"), 200));
        if (umbenannt >= 0)
            m_gruppe->cl_items.at(umbenannt)->cl_system->e_name = QStringLiteral("Umbenannt");
        std::sort(weg.begin(), weg.end(), std::greater<int>());
        for (int i : weg)
            m_gruppe->cl_items.removeAt(i);
        for (const QString& n : dazu)
            m_gruppe->cl_items.append(item(n, 7));
        for (const QString& n : gesucht) {
            ucc_index neu;
            QCOMPARE(m_index.suche_name(m_gruppe, n), neu.suche_name(m_gruppe, n));
        }
        for (qint64 a : adressen) {
            ucc_index neu;
            QCOMPARE(m_index.suche_adresse(m_gruppe, a), neu.suche_adresse(m_gruppe, a));
        }
        pruefe_alle(gesucht, adressen);
    }
};

QTEST_GUILESS_MAIN(tst_ucc_index)
#include "tst_ucc_index.moc"
