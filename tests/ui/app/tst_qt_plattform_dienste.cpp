// The platform services done with Qt, as far as a test sees them without a person: the notice
// with "Weiter" is a modal box without a parent window, with the message, the explanation when
// there is one, the icon of its kind and one button, which closes it.

#include "support/test_umgebung.h"
#include "ui/app/qt_plattform_dienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

struct gesehene_box {
    bool gefunden = false;
    QString text;
    QString erklaerung;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    bool ohne_eltern = false;
    bool modal = false;
    QStringList knoepfe;
};

}

class tst_qt_plattform_dienste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }

    void hinweis_weiter_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("erklaerung");
        QTest::addColumn<int>("symbol");
        QTest::newRow("Warnung mit Erklärung") << int(plattform_dienste::hinweis_art::warnung)
                                               << QStringLiteral("Im Programmordner nachsehen.") << int(QMessageBox::Warning);
        QTest::newRow("Notiz ohne Erklärung") << int(plattform_dienste::hinweis_art::notiz) << QString()
                                              << int(QMessageBox::Information);
    }
    void hinweis_weiter()
    {
        QFETCH(int, art);
        QFETCH(QString, erklaerung);
        QFETCH(int, symbol);
        qt_plattform_dienste plattform;
        gesehene_box gesehen;
        // Looks at the box once it is up and presses its one button; should no box come, the
        // safety closes whatever waits, so that the test cannot hang.
        QTimer::singleShot(0, this, [&gesehen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            gesehen = {true,          box->text(), box->informativeText(), box->icon(), box->parentWidget() == nullptr,
                       box->isModal(), {}};
            for (QAbstractButton* k : box->buttons())
                gesehen.knoepfe.append(k->text());
            if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
                box->grab().save(ordner + QStringLiteral("/hinweis_weiter_%1.png").arg(int(box->icon())));
            if (!box->buttons().isEmpty())
                box->buttons().constFirst()->click();
        });
        QTimer sicherung;
        sicherung.setSingleShot(true);
        connect(&sicherung, &QTimer::timeout, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        sicherung.start(10000);
        const QString meldung = QStringLiteral("Erste Zeile\r\nZweite Zeile");
        plattform.hinweis_weiter(meldung, erklaerung, plattform_dienste::hinweis_art(art));
        QVERIFY(gesehen.gefunden);
        QCOMPARE(gesehen.text, meldung);
        QCOMPARE(gesehen.erklaerung, erklaerung);
        QCOMPARE(int(gesehen.symbol), symbol);
        QVERIFY(gesehen.ohne_eltern);
        QVERIFY(gesehen.modal);
        QCOMPARE(gesehen.knoepfe, QStringList{QStringLiteral("Weiter")});
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(tst_qt_plattform_dienste)
#include "tst_qt_plattform_dienste.moc"
