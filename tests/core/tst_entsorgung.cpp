// What the evaluation lets go of in bulk: freed at once outside a read-in, handed to the read-in's
// target while one runs on this thread (and only on this thread), the target before it back at
// its end.

#include "core/entsorgung.h"

#include <QtTest>

#include <thread>
#include <vector>

class tst_entsorgung : public QObject {
    Q_OBJECT

private slots:
    void uebergabe()
    {
        auto frei = std::make_shared<int>(1);
        std::weak_ptr<int> frei_beobachtet = frei;
        entsorgung::abgeben(std::move(frei));
        QVERIFY(frei_beobachtet.expired());

        entsorgung::sammlung aussen;
        entsorgung::sammlung innen;
        std::weak_ptr<int> beobachtet;
        {
            const entsorgung::uebergabe a(aussen);
            {
                const entsorgung::uebergabe b(innen);
                auto wert = std::make_shared<int>(2);
                beobachtet = wert;
                entsorgung::abgeben(std::move(wert));
                // Another thread runs no read-in: what it lets go of is freed there at once.
                bool dort_frei = false;
                std::thread([&dort_frei] {
                    auto dort = std::make_shared<int>(3);
                    std::weak_ptr<int> w = dort;
                    entsorgung::abgeben(std::move(dort));
                    dort_frei = w.expired();
                }).join();
                QVERIFY(dort_frei);
            }
            QCOMPARE(innen.size(), size_t(1));
            QVERIFY(!beobachtet.expired());
            entsorgung::abgeben(std::make_shared<int>(4));
            QCOMPARE(aussen.size(), size_t(1));
            entsorgung::abgeben(nullptr);
            QCOMPARE(aussen.size(), size_t(1));
        }
        innen.clear();
        QVERIFY(beobachtet.expired());
        auto spaeter = std::make_shared<int>(5);
        std::weak_ptr<int> spaeter_beobachtet = spaeter;
        entsorgung::abgeben(std::move(spaeter));
        QVERIFY(spaeter_beobachtet.expired());
        QCOMPARE(aussen.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(tst_entsorgung)
#include "tst_entsorgung.moc"
