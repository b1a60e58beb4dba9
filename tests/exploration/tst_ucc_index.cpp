// The look-up of a system's item in a cartographic-data group: it must give what a walk over
// the group's items from the front gives, while the group grows at its end, loses items, and
// items get their address or another name after they were made.

#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/ucc_index.h"

#include <QtTest>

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
};

QTEST_GUILESS_MAIN(tst_ucc_index)
#include "tst_ucc_index.moc"
