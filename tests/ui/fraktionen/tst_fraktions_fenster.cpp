// The factions window against a local Inara stand-in: opening with the built-in list, both pages
// filled from a presence page, a request still running when the window closes, reopening, and
// deleting a list.

#include "factions/inara_fraktions_bearbeitung.h"
#include "core/aenderungs_meldungen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "factions/fraktions_eintraege.h"
#include "factions/fraktions_uebersicht_modell.h"
#include "store/routen_zustand.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"
#include "support/ui/tab_folge.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"

#include <QComboBox>
#include "core/plattform_dienste.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QMimeData>
#include <QStandardItemModel>
#include <memory>
#include <QCheckBox>
#include <QtTest>

namespace ifb = Inara_fraktions_bearbeitung;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_pfad = QStringLiteral("/elite/minorfaction-presence/78085/");

QByteArray fixture(const QString& name)
{
    QFile f(korvane_test::testdaten_ordner() + QStringLiteral("/inara/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList spalte(const QAbstractItemModel* m)
{
    QStringList t;
    for (int r = 0; m && r < m->rowCount(); ++r)
        t << m->index(r, 0).data().toString();
    return t;
}

QString bilder_ordner() { return qEnvironmentVariable("KORVANE_BILDER_ORDNER"); }

void bild(QWidget* w, const QString& name)
{
    if (bilder_ordner().isEmpty())
        return;
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(QDir(bilder_ordner()).filePath(name + QStringLiteral(".png"))));
}

// Where the error label of the overview stands, for a failure's message: its text, whether it,
// its page and its window are shown, and where it lies in the window.
QString fehler_anzeige(const QLabel* fehler)
{
    const QWidget* fenster = fehler->window();
    const QWidget* seite = fehler->parentWidget();
    return QStringLiteral("Fehlerfeld tl_web_fehler_uebersicht \u201E%1\u201C: %2, selbst %3, Seite %4 %5, Fenster %6; "
                          "bei (%7,%8 %9x%10) im Fenster von %11x%12")
        .arg(fehler->text(), fehler->isVisible() ? QStringLiteral("sichtbar") : QStringLiteral("nicht sichtbar"),
             fehler->isHidden() ? QStringLiteral("verborgen") : QStringLiteral("nicht verborgen"),
             seite ? seite->objectName() : QString(),
             seite && seite->isVisible() ? QStringLiteral("sichtbar") : QStringLiteral("nicht sichtbar"),
             fenster && fenster->isVisible() ? QStringLiteral("sichtbar") : QStringLiteral("nicht sichtbar"))
        .arg(fehler->x())
        .arg(fehler->y())
        .arg(fehler->width())
        .arg(fehler->height())
        .arg(fenster ? fenster->width() : 0)
        .arg(fenster ? fenster->height() : 0);
}

// Takes the addresses the program hands to the system browser.
class browser_attrappe : public plattform_dienste {
public:
    browser_attrappe() { m_vorher = setze_dienste(this); }
    ~browser_attrappe() override { setze_dienste(m_vorher); }
    QList<QUrl> geoeffnet;

    bool webseite_oeffnen(const QString& adresse) override
    {
        geoeffnet.append(QUrl(adresse));
        return true;
    }

private:
    plattform_dienste* m_vorher = nullptr;
};

// A press of the left button `x` pixels right of the cell's left edge, at the cell's middle.
void druecke(listen_feld* liste, const QModelIndex& zelle, int x)
{
    const QRect r = liste->visualRect(zelle);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(r.x() + x, r.center().y()));
}

// The second page with the built-in list's entry chosen; waits until the faction's page has
// filled the all-systems list (six systems), which the caller checks.
std::pair<listen_feld*, listen_feld*> zweite_seite_mit_eintrag(Fraktionswindow* f)
{
    auto* seiten = qobject_cast<QStackedWidget*>(f->element(QStringLiteral("tp_fraktion_uebersicht_pp")));
    seiten->setCurrentIndex(1);
    auto* eintraege = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_auswahl_fraktion")));
    eintraege->setCurrentIndex(eintraege->model()->index(1, 0));
    auto* alle = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_unausgew_inara_systeme")));
    auto* gewaehlt = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_ausgew_inara_systeme")));
    if (!QTest::qWaitFor([alle] { return alle->model()->rowCount() == 6; }))
        QTest::qFail(qPrintable(QStringLiteral("lb_unausgew_inara_systeme hat nach 5 s %1 statt 6 Zeilen")
                                    .arg(alle->model()->rowCount())),
                     __FILE__, __LINE__);
    return {alle, gewaehlt};
}

}

class tst_fraktions_fenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvane_test::init_test_umgebung();
        Textdaten::definiere_texte();
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        QVERIFY(m_server.starte());
        QVERIFY(m_abgelehnt.port() > 0);
    }
    void init()
    {
        ifb::setze_zustand_zurueck();
        ifb::e_inara_server = m_server.adresse();
        m_server.leeren();
        m_server.setze(k_pfad, 200, fixture(QStringLiteral("praesenz.html")));
    }
    void cleanup()
    {
        if (Fraktionswindow* f = Fraktionswindow::wenn_offen())
            f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase()
    {
        ifb::setze_zustand_zurueck();
        ifb::e_inara_server = ifb::k_vorgabe_inara_server;
    }

    void beide_seiten_aus_der_seite_gefuellt()
    {
        korvane_test::AufzeichnendeDienste dienste;
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        QVERIFY(zvf::flag_fraktionswindow_offen);
        QCOMPARE(f->minimumSize(), QSize(970, 590));
        // An empty faction list gets the built-in one, chosen at once.
        QCOMPARE(ifb::e_inara_fraktionen.size(), 1);
        auto* auswahl = qobject_cast<QComboBox*>(f->element(QStringLiteral("pu_inara_fraktionsauswahl")));
        QCOMPARE(auswahl->currentText(), QStringLiteral("Kernsysteme der Brannoch"));
        auto* eintraege = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_auswahl_fraktion")));
        QCOMPARE(spalte(eintraege->model()), (QStringList{"Neuer Eintrag", "Kernsysteme der Brannoch"}));

        auto* uebersicht = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_system_uebersicht_fraktionen")));
        QTRY_COMPARE(uebersicht->model()->rowCount(), 5);
        QCOMPARE(qobject_cast<QLabel*>(f->element(QStringLiteral("la_systeme_von")))->text(),
                 QStringLiteral("5 von: 6 Systemen"));
        bild(f, QStringLiteral("fraktionen_seite1"));

        // Page 2: the built-in list's page gives the faction's systems, its own are ticked.
        auto* seiten = qobject_cast<QStackedWidget*>(f->element(QStringLiteral("tp_fraktion_uebersicht_pp")));
        seiten->setCurrentIndex(1);
        eintraege->setCurrentIndex(eintraege->model()->index(1, 0));
        auto* alle = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_unausgew_inara_systeme")));
        auto* gewaehlt = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_ausgew_inara_systeme")));
        QTRY_COMPARE(alle->model()->rowCount(), 6);
        QCOMPARE(gewaehlt->model()->rowCount(), 5);
        QCOMPARE(qobject_cast<QLabel*>(f->element(QStringLiteral("tl_anz_ausgew_systeme")))->text(),
                 QStringLiteral("99 Ausgewählte Systeme"));
        QVERIFY(qobject_cast<QPushButton*>(f->element(QStringLiteral("pb_daten_loeschen")))->isEnabled());
        QVERIFY(qobject_cast<QPushButton*>(f->element(QStringLiteral("pb_lade_daten_fuer_system")))->isEnabled());
        bild(f, QStringLiteral("fraktionen_seite2"));

        // An import that names none of the faction's systems says so.
        korvane_test::TestOrdner ordner;
        dienste.antworte(QStringLiteral("datei_oeffnen_dialog"), ordner.schreibe(QStringLiteral("s.txt"), "Sol\nLave"));
        QMetaObject::invokeMethod(f, "pb_ausgew_systeme_importieren_Pressed");
        QCOMPARE(dienste.aufrufe_von(QStringLiteral("datei_oeffnen_dialog")).last().argumente.mid(2),
                 (QVariantList{QStringLiteral(".txt"), QStringLiteral("Wähle eine Datei mit Systemen aus"),
                               QStringLiteral("Datei"), QStringLiteral("Abbruch")}));
        QCOMPARE(dienste.anzahl(QStringLiteral("meldung")), 1);
        QCOMPARE(gewaehlt->model()->rowCount(), 0);

        // Deleting asks first; "no" keeps the list.
        QMetaObject::invokeMethod(f, "pb_daten_loeschen_Pressed");
        QCOMPARE(dienste.anzahl(QStringLiteral("frage_ja_nein")), 1);
        QCOMPARE(ifb::e_inara_fraktionen.size(), 1);
        dienste.antworte(QStringLiteral("frage_ja_nein"), true);
        QMetaObject::invokeMethod(f, "pb_daten_loeschen_Pressed");
        QVERIFY(ifb::e_inara_fraktionen.isEmpty());
        QCOMPARE(spalte(eintraege->model()), QStringList{"Neuer Eintrag"});
    }

    // The second page's lists as built: the all-systems list keeps a chosen row on a
    // Ctrl+click; the chosen list and the entry list show a chosen row blue with white text.
    void listen_der_zweiten_seite()
    {
        korvane_test::AufzeichnendeDienste dienste;
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        const auto [alle, gewaehlt] = zweite_seite_mit_eintrag(f);
        QCOMPARE(alle->model()->rowCount(), 6);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto* eintraege = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_auswahl_fraktion")));
        QCOMPARE(eintraege->auswahl_farbe(), listen_feld::auswahl_art::blau);
        QCOMPARE(gewaehlt->auswahl_farbe(), listen_feld::auswahl_art::blau);
        const QPoint ort = alle->visualRect(alle->model()->index(2, 0)).center();
        QTest::mouseClick(alle->viewport(), Qt::LeftButton, {}, ort);
        QVERIFY(alle->selectionModel()->isRowSelected(2, {}));
        QTest::mouseClick(alle->viewport(), Qt::LeftButton, Qt::ControlModifier, ort);
        QVERIFY(alle->selectionModel()->isRowSelected(2, {}));
        // The entry list's chosen row by pixel.
        eintraege->clearFocus();
        QCoreApplication::processEvents();
        const QRect r = eintraege->visualRect(eintraege->model()->index(1, 0));
        QCOMPARE(eintraege->viewport()->grab().toImage().pixelColor(r.right() - 2, r.center().y()), QColor(0, 0, 255));
    }

    // The overview's count belongs to a page: none over the empty list when the window opens or
    // after a request that got no answer; the page's count once one arrived, kept after a later
    // failure beside the rows it counts.
    void zahl_erst_mit_einer_seite()
    {
        korvane_test::AufzeichnendeDienste dienste;
        ifb::e_inara_server = m_abgelehnt.adresse();
        QSignalSpy zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto* zahl = qobject_cast<QLabel*>(f->element(QStringLiteral("la_systeme_von")));
        auto* liste = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_system_uebersicht_fraktionen")));
        auto* laden = qobject_cast<QPushButton*>(f->element(QStringLiteral("pb_lade_daten_fuer_anzeige")));
        // The error line lies under this window: the failure stands in it as well.
        auto* fehler = qobject_cast<QLabel*>(f->element(QStringLiteral("tl_web_fehler_uebersicht")));
        QVERIFY(zahl && liste && laden && fehler);
        const QString abgelehnt = QStringLiteral("Webverbindungsfehler: 1 - Verbindung abgelehnt");
        QCOMPARE(zahl->text(), QString());
        QTRY_VERIFY(korvane_test::texte(zeile).contains(abgelehnt));
        QCOMPARE(liste->model()->rowCount(), 0);
        QCOMPARE(zahl->text(), QString());
        QVERIFY2(fehler->isVisible(), qPrintable(QStringLiteral("Die abgelehnte Verbindung steht nicht im Fenster: ") + fehler_anzeige(fehler)));
        QCOMPARE(fehler->text(), abgelehnt);
        bild(f, QStringLiteral("fraktionen_ohne_seite"));

        ifb::e_inara_server = m_server.adresse();
        ifb::e_aktueller_inara_link = m_server.adresse() + k_pfad;
        QTest::mouseClick(laden, Qt::LeftButton);
        QTRY_COMPARE(liste->model()->rowCount(), 5);
        QCOMPARE(zahl->text(), QStringLiteral("5 von: 6 Systemen"));
        QVERIFY2(!fehler->isVisible(), qPrintable(QStringLiteral("Nach der geladenen Seite steht noch ein Fehler im Fenster: ") + fehler_anzeige(fehler)));
        ifb::e_inara_server = m_abgelehnt.adresse();
        ifb::e_aktueller_inara_link = ifb::e_inara_server + k_pfad;
        zeile.clear();
        QTest::mouseClick(laden, Qt::LeftButton);
        QTRY_COMPARE(zeile.size(), 1);
        QCOMPARE(liste->model()->rowCount(), 5);
        QCOMPARE(zahl->text(), QStringLiteral("5 von: 6 Systemen"));
        QTRY_VERIFY2(fehler->isVisible(), qPrintable(QStringLiteral("Die abgelehnte Verbindung nach der Seite steht nicht im Fenster: ")
                                                     + fehler_anzeige(fehler)));
        QCOMPARE(fehler->text(), abgelehnt);
        // Whole beside the other controls of its row, at the window's font.
        QVERIFY(fehler->fontMetrics().horizontalAdvance(abgelehnt) <= fehler->width());
        bild(f, QStringLiteral("fraktionen_offline_nach_laden"));
    }

    // A link whose page cannot give systems: a server's error page is read like any page and,
    // holding no faction table, shows the notice on the editing page; no answer at all goes to
    // the error line with the network error's number. Either way the lists keep what they held.
    void link_ohne_daten_data()
    {
        QTest::addColumn<bool>("ohne_server");
        QTest::addColumn<bool>("hinweis");
        QTest::addColumn<QString>("fehlerzeile");
        QTest::addColumn<QString>("notiz_text");
        QTest::newRow("404 mit Fehlerseite") << false << true << "" << "ungültiger Link: Keine gültigen Daten gefunden";
        // Told on the page as well: the error line lies under this window.
        QTest::newRow("keine Verbindung") << true << true << "Webverbindungsfehler: 1 - Verbindung abgelehnt"
                                          << "Webverbindungsfehler: 1 - Verbindung abgelehnt";
    }
    void link_ohne_daten()
    {
        QFETCH(bool, ohne_server);
        QFETCH(bool, hinweis);
        QFETCH(QString, fehlerzeile);
        QFETCH(QString, notiz_text);
        const QString pfad = QStringLiteral("/elite/minorfaction-presence/404404/");
        m_server.setze(pfad, 404, "<html><head><title>Inara - Seite nicht gefunden</title></head><body>404</body></html>");
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        const auto [alle, gewaehlt] = zweite_seite_mit_eintrag(f);
        QCOMPARE(alle->model()->rowCount(), 6);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto* notiz = qobject_cast<QLabel*>(f->element(QStringLiteral("tl_keine_web_daten")));
        auto* anzahl = qobject_cast<QLabel*>(f->element(QStringLiteral("tl_anz_aller_systeme")));
        auto* link = qobject_cast<QLineEdit*>(f->element(QStringLiteral("tf_inara_weblink")));
        auto* laden = qobject_cast<QPushButton*>(f->element(QStringLiteral("pb_lade_daten_fuer_system")));
        const QString anzahl_vorher = anzahl->text();
        QVERIFY(notiz->isHidden());

        if (ohne_server)
            ifb::e_inara_server = m_abgelehnt.adresse();
        link->selectAll();
        QTest::keyClicks(link, ifb::e_inara_server + pfad);
        QVERIFY(laden->isEnabled());
        QSignalSpy zeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QTest::mouseClick(laden, Qt::LeftButton);
        if (hinweis)
            QTRY_VERIFY(!notiz->isHidden());
        else
            QTRY_COMPARE(zeile.size(), 1);
        QCOMPARE(notiz->text(), notiz_text);
        QCOMPARE(!notiz->isHidden(), hinweis);
        QCOMPARE(korvane_test::texte(zeile), fehlerzeile.isEmpty() ? QStringList() : QStringList{fehlerzeile});
        QCOMPARE(alle->model()->rowCount(), 6);
        QCOMPARE(gewaehlt->model()->rowCount(), 5);
        QCOMPARE(anzahl->text(), anzahl_vorher);
    }

    // The import through the platform's own dialog: titled "Wähle Datei aus", it starts in the
    // Documents folder and lists text files; the file chosen there replaces the selection by
    // the faction's systems it names, in the file's order.
    void import_ueber_den_dialog()
    {
        qt_plattform_dienste plattform;
        plattform_dienste* vorher = setze_dienste(&plattform);
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        const auto [alle, gewaehlt] = zweite_seite_mit_eintrag(f);
        QCOMPARE(alle->model()->rowCount(), 6);
        const QStringList systeme = spalte(alle->model());
        // A home of the test's own, whose Documents folder holds the list and another file.
        korvane_test::TestOrdner heim;
        heim.schreibe(QStringLiteral("Documents/auswahl.txt"), (systeme.at(4) + QStringLiteral("\r\n") + systeme.at(1)).toUtf8());
        heim.schreibe(QStringLiteral("Documents/route.csv"), "System Name\r\nSol");
        const QByteArray altes_heim = qgetenv("HOME");
        qputenv("HOME", heim.pfad().toUtf8());
        const auto zurueck = qScopeGuard([&] {
            setze_dienste(vorher);
            qputenv("HOME", altes_heim);
        });

        QString titel, start;
        QStringList filter;
        QString gewaehlter_filter;
        QStringList gelistet;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (QWidget* anderes = QApplication::activeModalWidget())
                    anderes->close();
                QFAIL("Kein Dateidialog offen");
            }
            titel = dialog->windowTitle();
            start = dialog->directory().absolutePath();
            filter = dialog->nameFilters();
            gewaehlter_filter = dialog->selectedNameFilter();
            // The files the dialog lists, once it has read the folder; the user types the name
            // it shows and presses Return. Should that not close it, it is cancelled, so the
            // test goes on.
            auto* ansicht = dialog->findChild<QListView*>(QStringLiteral("listView"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (ansicht && name) {
                if (!QTest::qWaitFor([&] { return ansicht->model()->rowCount(ansicht->rootIndex()) > 0; }, 5000))
                    QTest::qFail("Der Dateidialog listet nach 5 s keine Datei seines Ordners", __FILE__, __LINE__);
                for (int zeile = 0; zeile < ansicht->model()->rowCount(ansicht->rootIndex()); ++zeile)
                    gelistet << ansicht->model()->index(zeile, 0, ansicht->rootIndex()).data().toString();
                QTest::keyClicks(name, gelistet.value(0));
                QTest::keyClick(name, Qt::Key_Return);
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        auto* knopf = qobject_cast<QPushButton*>(f->element(QStringLiteral("pb_ausgew_systeme_importieren")));
        QVERIFY(knopf->isEnabled());
        knopf->click();
        QCOMPARE(titel, QStringLiteral("Wähle Datei aus"));
        QCOMPARE(start, QDir(heim.pfad() + QStringLiteral("Documents")).absolutePath());
        // Text files at first; all files stay one choice away.
        QCOMPARE(gewaehlter_filter, QStringLiteral("txt-Dateien (*.txt)"));
        QCOMPARE(filter, (QStringList{gewaehlter_filter, QStringLiteral("Alle Dateien (*)")}));
        QCOMPARE(gelistet, QStringList{QStringLiteral("auswahl.txt")});
        QStringList uebernommen = spalte(gewaehlt->model());
        uebernommen.sort();
        QStringList erwartet{systeme.at(4), systeme.at(1)};
        erwartet.sort();
        QCOMPARE(uebernommen, erwartet);
    }

    // The faction route can be switched on only while no ship route is followed.
    void route_nur_ohne_schiffsroute()
    {
        Routenbearbeitung::flag_rs_route_ist_aktiv = true;
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        Routenbearbeitung::flag_rs_route_ist_aktiv = false;
        auto* route = qobject_cast<QCheckBox*>(f->element(QStringLiteral("cb_fraktions_route_ausfuehren")));
        QVERIFY(!route->isEnabled());
        f->schiffsroute_geaendert(false);
        QVERIFY(route->isEnabled());
        route->setChecked(true);
        QVERIFY(zvf::flag_fraktions_route_ausfuehren);
        f->schiffsroute_geaendert(true);
        QVERIFY(!route->isChecked());
        QVERIFY(!route->isEnabled());
        QVERIFY(!zvf::flag_fraktions_route_ausfuehren);
    }

    // A row dragged to another place gives the lists that order; the dragged list stays chosen
    // and "Neuer Eintrag" stays first.
    void listen_durch_ziehen_ordnen()
    {
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            ifb::e_inara_fraktionen.append(ifb::eintrag_bauen(QString::fromLatin1(name), QString::fromLatin1(name), QString(), {}));
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        auto* liste = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_auswahl_fraktion")));
        auto* modell = qobject_cast<QStandardItemModel*>(liste->model());
        QVERIFY(modell);
        QCOMPARE(spalte(modell), (QStringList{"Neuer Eintrag", "Alpha", "Beta", "Gamma"}));
        QCOMPARE(liste->dragDropMode(), QAbstractItemView::InternalMove);
        liste->setCurrentIndex(modell->index(3, 0));

        // What the view does on a drop: the row is inserted at its new place, then the old one goes.
        std::unique_ptr<QMimeData> gezogen(modell->mimeData({modell->index(3, 0)}));
        QVERIFY(modell->dropMimeData(gezogen.get(), Qt::MoveAction, 1, 0, QModelIndex()));
        modell->removeRow(4);

        QTRY_COMPARE(ifb::anzeigename(ifb::e_inara_fraktionen.value(0)), QStringLiteral("Gamma"));
        QCOMPARE(ifb::anzeigename(ifb::e_inara_fraktionen.value(1)), QStringLiteral("Alpha"));
        QCOMPARE(ifb::anzeigename(ifb::e_inara_fraktionen.value(2)), QStringLiteral("Beta"));
        QTRY_COMPARE(spalte(modell), (QStringList{"Neuer Eintrag", "Gamma", "Alpha", "Beta"}));
        QCOMPARE(liste->currentIndex().data().toString(), QStringLiteral("Gamma"));
    }

    // Two lists of the same name (in another letter case): after a drag the last of them is the
    // chosen one, whichever was dragged.
    void ziehen_waehlt_letzte_gleichnamige()
    {
        for (const char* name : {"Alpha", "Beta", "ALPHA"})
            ifb::e_inara_fraktionen.append(ifb::eintrag_bauen(QString::fromLatin1(name), QString::fromLatin1(name), QString(), {}));
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        auto* liste = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_auswahl_fraktion")));
        auto* modell = qobject_cast<QStandardItemModel*>(liste->model());
        QVERIFY(modell);
        liste->setCurrentIndex(modell->index(1, 0));

        // "Alpha" dropped between "Beta" and "ALPHA".
        std::unique_ptr<QMimeData> gezogen(modell->mimeData({modell->index(1, 0)}));
        QVERIFY(modell->dropMimeData(gezogen.get(), Qt::MoveAction, 3, 0, QModelIndex()));
        modell->removeRow(1);

        QTRY_COMPARE(ifb::anzeigename(ifb::e_inara_fraktionen.value(0)), QStringLiteral("Beta"));
        QCOMPARE(ifb::anzeigename(ifb::e_inara_fraktionen.value(1)), QStringLiteral("Alpha"));
        QCOMPARE(spalte(modell), (QStringList{"Neuer Eintrag", "Beta", "Alpha", "ALPHA"}));
        QCOMPARE(liste->currentIndex().row(), 3);
        QCOMPARE(liste->selectionModel()->selectedRows().value(0).row(), 3);
    }

    // Tab passes the controls of each page in the order they are made; the help button and
    // the strip take no focus. Every control enabled, so that none is skipped.
    void tab_reihenfolge_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("folge");
        QTest::newRow("Systemübersicht") << 0
                                         << QStringList{"lb_system_uebersicht_fraktionen", "pb_lade_daten_fuer_anzeige",
                                                        "pu_inara_fraktionsauswahl", "cb_fraktions_route_ausfuehren",
                                                        "lb_system_uebersicht_fraktionen"};
        QTest::newRow("Fraktionslisten") << 1
                                         << QStringList{"lb_ausgew_inara_systeme", "lb_unausgew_inara_systeme", "tf_anzeigename",
                                                        "tf_inara_weblink", "pb_lade_daten_fuer_system", "pb_daten_uebernehmen",
                                                        "lb_auswahl_fraktion", "tf_system_such_text", "pb_daten_loeschen",
                                                        "cb_nur_unausgew_systeme", "pb_ausgew_aus_liste_entf", "pb_exportieren",
                                                        "pb_ausgew_systeme_importieren", "pu_exportauswahl",
                                                        "lb_ausgew_inara_systeme"};
    }
    void tab_reihenfolge()
    {
        QFETCH(int, seite);
        QFETCH(QStringList, folge);
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        auto* seiten = qobject_cast<QStackedWidget*>(f->element(QStringLiteral("tp_fraktion_uebersicht_pp")));
        seiten->setCurrentIndex(seite);
        for (QWidget* w : seiten->widget(seite)->findChildren<QWidget*>())
            w->setEnabled(true);
        auto* start = qobject_cast<QWidget*>(f->element(folge.first()));
        QCOMPARE(korvane_test::tab_folge(start, int(folge.size()) - 1), folge.mid(1));
    }

    // An answer that comes after the window closed neither re-creates it nor changes anything;
    // opening again loads the page again.
    void schliessen_waehrend_abruf_und_wieder_oeffnen()
    {
        m_server.setze(k_pfad, 200, fixture(QStringLiteral("praesenz.html")), 400);
        // A list whose display name is its faction's name.
        ifb::e_inara_fraktionen = {ifb::eintrag_bauen(QStringLiteral("Brannoch"), QStringLiteral("Brannoch"),
                                                      m_server.adresse() + k_pfad,
                                                      {"Achenar", "Beta Hydri", "Col 285 Sector AB-C d12-34", "HIP 10716", "Zaonce"})};
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(!zvf::flag_fraktionswindow_offen);
        QTest::qWait(700);
        QVERIFY(!Fraktionswindow::wenn_offen());

        m_server.setze(k_pfad, 200, fixture(QStringLiteral("praesenz.html")));
        const int vorher = m_server.anzahl_anfragen(k_pfad);
        f = Fraktionswindow::zeige();
        auto* uebersicht = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_system_uebersicht_fraktionen")));
        QTRY_COMPARE(uebersicht->model()->rowCount(), 5);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same faction again after a reopening: its page is fetched again, not skipped.
        f = Fraktionswindow::zeige();
        uebersicht = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_system_uebersicht_fraktionen")));
        QTRY_COMPARE(uebersicht->model()->rowCount(), 5);
        QCOMPARE(m_server.anzahl_anfragen(k_pfad), vorher + 2);
    }

    // On the editing page a press on a system's name, right of its check box, ticks or clears
    // the box as a press on the box does; the box's own strip is left to the list.
    void systemname_klick_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("umgeschaltet");
        QTest::newRow("auf dem Haken") << 8 << true;
        QTest::newRow("neben dem Haken") << 19 << false;
        QTest::newRow("erster Punkt des Namens") << 20 << true;
        QTest::newRow("im Namen") << 120 << true;
    }
    void systemname_klick()
    {
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const auto [alle, gewaehlt] = zweite_seite_mit_eintrag(f);
        QCOMPARE(alle->model()->rowCount(), 6);
        QCOMPARE(gewaehlt->model()->rowCount(), 5);
        // The one system of the page not yet selected.
        int zeile = -1;
        for (int r = 0; r < alle->model()->rowCount(); ++r)
            if (alle->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
                zeile = r;
        QVERIFY(zeile >= 0);
        const QString name = alle->model()->index(zeile, 0).data().toString();
        const qsizetype vorher = f->daten().e_akt_gew_fraktions_systeme.size();
        QFETCH(int, x);
        druecke(alle, alle->model()->index(zeile, 0), x);
        QCoreApplication::processEvents();
        QFETCH(bool, umgeschaltet);
        QCOMPARE(f->daten().e_akt_gew_fraktions_systeme.contains(name), umgeschaltet);
        QCOMPARE(f->daten().e_akt_gew_fraktions_systeme.size(), vorher + (umgeschaltet ? 1 : 0));
        QTRY_COMPARE(gewaehlt->model()->rowCount(), umgeschaltet ? 6 : 5);
        if (!umgeschaltet)
            return;
        // A second press on the name clears it again.
        const int neu = int(spalte(alle->model()).indexOf(name));
        druecke(alle, alle->model()->index(neu, 0), x);
        QCoreApplication::processEvents();
        QVERIFY(!f->daten().e_akt_gew_fraktions_systeme.contains(name));
        QTRY_COMPARE(gewaehlt->model()->rowCount(), 5);
    }

    // The overview's system cell: outside route mode it opens the system's Inara page; in route
    // mode its first 30 points tick or clear the box and the rest of it opens the page. A press
    // the cell handles chooses no row.
    void uebersicht_klick_data()
    {
        QTest::addColumn<bool>("route");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<bool>("seite");
        QTest::newRow("ohne Route") << false << 10 << false << true;
        QTest::newRow("Route, Haken") << true << 8 << true << false;
        QTest::newRow("Route, vor der Grenze") << true << 29 << true << false;
        QTest::newRow("Route, an der Grenze") << true << 30 << false << true;
        QTest::newRow("Route, im Namen") << true << 90 << false << true;
    }
    void uebersicht_klick()
    {
        browser_attrappe browser;
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTRY_COMPARE(f->uebersicht().rowCount(), 5);
        QFETCH(bool, route);
        qobject_cast<QAbstractButton*>(f->element(QStringLiteral("cb_fraktions_route_ausfuehren")))->setChecked(route);
        auto* liste = qobject_cast<listen_feld*>(f->element(QStringLiteral("lb_system_uebersicht_fraktionen")));
        const QModelIndex zelle = liste->model()->index(1, 0);
        const QString link = zelle.data(fraktions_uebersicht_modell::k_rolle_link).toString();
        QVERIFY(!link.trimmed().isEmpty());
        const QVariant vorher = zelle.data(Qt::CheckStateRole);
        QFETCH(int, x);
        druecke(liste, zelle, x);
        QFETCH(bool, haken);
        if (route)
            QCOMPARE(zelle.data(Qt::CheckStateRole).toInt() != vorher.toInt(), haken);
        QFETCH(bool, seite);
        QCOMPARE(browser.geoeffnet, seite ? QList<QUrl>{ifb::inara_link(link)} : QList<QUrl>{});
        if (seite)
            QCOMPARE(browser.geoeffnet.first().toString(), m_server.adresse() + link);
        // Its release neither chooses the row nor ticks the box once more.
        QVERIFY(!liste->selectionModel()->hasSelection());
    }

    void route_nach_sprung()
    {
        korvane_test::AufzeichnendeDienste dienste;
        QPointer<Fraktionswindow> f = Fraktionswindow::zeige();
        QTRY_COMPARE(f->uebersicht().rowCount(), 5);
        auto* route = qobject_cast<QAbstractButton*>(f->element(QStringLiteral("cb_fraktions_route_ausfuehren")));
        route->setChecked(true);
        QVERIFY(zvf::flag_fraktions_route_ausfuehren);
        f->naechstes_sprungsystem(QStringLiteral("Achenar"));
        QCOMPARE(dienste.texte(QStringLiteral("in_zwischenablage")).last(), QStringLiteral("Beta Hydri"));
    }

private:
    korvane_test::HttpTestServer m_server;
    // Where a request meets no server.
    korvane_test::AbgelehnterPort m_abgelehnt;
};

QTEST_MAIN(tst_fraktions_fenster)
#include "tst_fraktions_fenster.moc"
