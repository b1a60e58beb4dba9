// The windows' own design pixel values at the window scale: at the factor 1 every size, height
// and column as drawn for the 9-point font; at a larger factor what stands side by side still
// does: the prospector's bottom at its base, the goods window's height for its rows, the planet
// windows below the interesting-planets window, the fixed columns of a width text scaled and
// the columns measured on a list's own font left as they are.

#include "bgs/missions_seitenfenster_daten.h"
#include "colonisation/fc_beladungs_plan.h"
#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_mission.h"
#include "core/event_auswertung_zustand.h"
#include "core/fenster_positionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "journal/journal_test_hilfe.h"
#include "journal/seitenfenster.h"
#include "routes/kompass.h"
#include "routes/kompass_zustand.h"
#include "routes/planet_geometrie.h"
#include "core/aenderungs_meldungen.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/schrift_auf_zeit.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/gezeichneter_text.h"
#include "support/ui/zellen_ansicht.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/spalten_breiten.h"
#include "ui/gemeinsam/zellen_delegat.h"
#include "ui/handel/prospektor_fenster.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"
#include "ui/missionen/missions_seitenfenster.h"
#include "ui/routen/fc_routen_fenster.h"
#include "ui/routen/kompass_fenster.h"
#include "ui/routen/weg_punkt_aufnehmen.h"

#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeZone>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <algorithm>

using namespace korvane_test;
namespace ea = Event_auswertung;
namespace gf = Grund_funktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// A screen of size `schirm` caps the run's font and scale as the start does (no screen: no cap);
// the cap and the run's font go with the returned guard, as with the row.
auto schirm_kappe(int einstellung, QSize schirm)
{
    if (schirm.isValid())
        massstab::wende_an(massstab::schrift_fuer_schirm(QApplication::font(), einstellung, schirm,
                                                         haupt_fenster_layout::k_entwurf));
    return qScopeGuard([] {
        massstab::setze_schrift_kappe(0);
        massstab::lauf_einstellung_loesen();
    });
}

// The factors of the tests: the design font, a desktop font of about 12 points, the setting 16.
void faktoren()
{
    QTest::addColumn<double>("faktor");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.33") << 1.33;
    QTest::newRow("1.78") << 1.78;
}

QList<int> spalten(const QHeaderView* kopf)
{
    QList<int> breiten;
    for (int i = 0; i < kopf->count(); ++i)
        breiten << kopf->sectionSize(i);
    return breiten;
}

// The rows of `l` that do not show whole in its view (with a scroll bar where it shows one),
// named for the failure; empty when every row does.
QString nicht_ganze_zeilen(const QString& wo, const listen_feld* l)
{
    QStringList fehler;
    const int n = l->model()->rowCount();
    for (int zeile = 0; zeile < n; ++zeile) {
        const QRect r = l->visualRect(l->model()->index(zeile, 0));
        if (r.top() < 0 || r.bottom() >= l->viewport()->height())
            fehler << QStringLiteral("Zeile %1 bei %2–%3 px in %4 px").arg(zeile + 1).arg(r.top()).arg(r.bottom()).arg(l->viewport()->height());
    }
    if (l->verticalScrollBar()->isVisible())
        fehler << QStringLiteral("Rollbalken");
    return fehler.isEmpty() ? QString() : QStringLiteral("%1 mit %2 Zeilen: %3").arg(wo).arg(n).arg(fehler.join(QStringLiteral(", ")));
}

// The texts of window `w` a player cannot read whole, one fault a line: a label or button whose
// text is cut at its edge (a label that shortens must end in ".." with the whole text as its tool
// tip), a cell of its lists cut or shortened without its tool tip.
QStringList unlesbare_texte(QWidget* w)
{
    QStringList fehler;
    const QString fenster = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
    for (QWidget* t : w->findChildren<QWidget*>()) {
        if (!t->isVisibleTo(w))
            continue;
        if (auto* p = qobject_cast<punkte_label*>(t); p && !p->text().isEmpty() && !p->wordWrap()) {
            // In the font it draws in (a label may draw smaller to show its text whole).
            const QFontMetrics fm(p->gezeigte_schrift());
            const QString gezeigt = p->gezeigter_text();
            const int tinte = fm.horizontalAdvance(gezeigt) - fm.rightBearing(gezeigt.back());
            const QRect raum = p->contentsRect();
            if (tinte > raum.width() || fm.height() > raum.height() + 2)
                fehler << QStringLiteral("%1: %2 \u201E%3\u201C braucht %4 x %5 px, hat %6 x %7")
                              .arg(fenster, p->objectName(), gezeigt)
                              .arg(tinte)
                              .arg(fm.height())
                              .arg(raum.width())
                              .arg(raum.height());
            if (gezeigt != p->text()) {
                QHelpEvent frage(QEvent::ToolTip, raum.center(), p->mapToGlobal(raum.center()));
                QApplication::sendEvent(p, &frage);
                const QString tipp = p->toolTip().isEmpty() ? QToolTip::text() : p->toolTip();
                QToolTip::hideText();
                if (!gezeigt.endsWith(QStringLiteral("..")) || tipp.isEmpty())
                    fehler << QStringLiteral("%1: %2 \u201E%3\u201C als \u201E%4\u201C, Tool-Tip \u201E%5\u201C")
                                  .arg(fenster, p->objectName(), p->text(), gezeigt, tipp);
            }
        } else if (auto* l = qobject_cast<QLabel*>(t); l && !l->text().isEmpty() && !l->wordWrap()
                                                       && l->textFormat() != Qt::RichText && !l->text().contains(u'<')) {
            const QFontMetrics fm(l->font());
            const QString text = l->text();
            const int tinte = fm.horizontalAdvance(text) - (text.isEmpty() ? 0 : fm.rightBearing(text.back()));
            const QRect raum = l->contentsRect();
            if (tinte > raum.width() || fm.height() > raum.height() + 2)
                fehler << QStringLiteral("%1: %2 \u201E%3\u201C braucht %4 x %5 px, hat %6 x %7")
                              .arg(fenster, l->objectName(), text)
                              .arg(tinte)
                              .arg(fm.height())
                              .arg(raum.width())
                              .arg(raum.height());
        } else if (auto* k = qobject_cast<QPushButton*>(t); k && !k->text().isEmpty()) {
            if (k->fontMetrics().horizontalAdvance(k->text()) > k->width() || k->fontMetrics().height() > k->height())
                fehler << QStringLiteral("%1: %2 \u201E%3\u201C in %4 x %5 px")
                              .arg(fenster, k->objectName(), k->text())
                              .arg(k->width())
                              .arg(k->height());
        } else if (auto* liste = qobject_cast<QAbstractItemView*>(t)) {
            for (const QString& f : unlesbare_zellen(liste))
                fehler << QStringLiteral("%1: %2: %3").arg(fenster, liste->objectName(), f);
        }
    }
    return fehler;
}

// The desktop families players meet at 10 and 11 points on the small screens of laptops and of
// the Steam Deck.
void familien_auf_kleinen_schirmen()
{
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QSize>("schirm");
    for (const QString& familie : desktop_familien())
        for (const int punkte : {10, 11})
            for (const QSize schirm : {QSize(1280, 800), QSize(1366, 768)})
                QTest::addRow("%s %d, %dx%d", qPrintable(familie), punkte, schirm.width(), schirm.height())
                    << familie << punkte << schirm;
}

void satz_setzen(int nr, const QRect& r)
{
    const auto satz = fenster_satz(nr);
    QVERIFY(satz);
    *satz = fenster_positionen();
    satz->left = r.left();
    satz->top = r.top();
    satz->width = r.width();
    satz->height = r.height();
}

}

class tst_seitenfenster_massstab : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        journal_test::sauberer_zustand();
        zvf::k_txt_tab = QStringLiteral("\t");
        zvf::zeit_zone = QTimeZone::utc();
        zvf::default_fenster_daten(-1);
        zvf::setze_default_fensterdaten(-1);
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Uhr::setze_jetzt(QDateTime());
        massstab::setze_faktor(1.0);
    }

    // A width text's pixel numbers are design pixels; shares, weights and what cannot be read
    // stand as they are. At the factor 1 the text itself.
    void breiten_angabe_skaliert_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("1: wie sie steht") << 1.0 << QStringLiteral(" 110 ,22%,,29%") << QStringLiteral(" 110 ,22%,,29%");
        QTest::newRow("1.33: Pixel") << 1.33 << QStringLiteral(",70,120") << QStringLiteral(",93,160");
        QTest::newRow("1.33: Anteile bleiben") << 1.33 << QStringLiteral("110,22%,,29%") << QStringLiteral("146,22%,,29%");
        QTest::newRow("1.78: Gewichte bleiben") << 1.78 << QStringLiteral("82,80*,78") << QStringLiteral("146,80*,139");
        QTest::newRow("1.78: 0 bleibt verborgen") << 1.78 << QStringLiteral("0,*,44") << QStringLiteral("0,*,78");
        QTest::newRow("1.78: Unlesbares bleibt") << 1.78 << QStringLiteral("x,-5,*") << QStringLiteral("x,-5,*");
    }
    void breiten_angabe_skaliert()
    {
        QFETCH(double, faktor);
        QFETCH(QString, angabe);
        QFETCH(QString, erwartet);
        massstab::setze_faktor(faktor);
        QCOMPARE(skalierte_breiten_angabe(angabe), erwartet);
    }

    // A list's fixed columns grow with the scale where the text is the design's; widths measured
    // on the list stand as they are.
    void liste_skaliert_nur_entwurfs_breiten_data() { faktoren(); }
    void liste_skaliert_nur_entwurfs_breiten()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        listen_feld liste;
        QStandardItemModel modell(0, 3);
        liste.setModel(&modell);
        liste.header()->hide();
        liste.resize(massstab::px(400), 100);
        liste.setze_breiten_angabe(QStringLiteral(",70,120"));
        const int breite = liste.viewport()->width();
        QCOMPARE(spalten(liste.header()), (QList<int>{breite - massstab::px(70) - massstab::px(120), massstab::px(70),
                                                      massstab::px(120)}));
        liste.setze_breiten_angabe(QStringLiteral(",70,120"), true);
        QCOMPARE(spalten(liste.header()), (QList<int>{breite - 190, 70, 120}));
        QCOMPARE(liste.breiten_angabe(), QStringLiteral(",70,120"));
    }

    // The prospector window's base: empty it is as high as its base, with rows it grows upward,
    // its bottom where the base's ends.
    void prospektor_waechst_von_der_basis_data() { faktoren(); }
    void prospektor_waechst_von_der_basis()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        zvf::w_max_anz_akt_prospektoren = 4;
        satz_setzen(fenster_nummer::anzeige_prospektor, QRect(300, 400, massstab::px(180), 90));
        zvf::e_prospector_ergebnisse = {
            QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch"),
            QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel")};
        auto* f = handel_fenster::anzeige_prospektor();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->minimumSize(), massstab::px(QSize(180, 90)));
        QCOMPARE(f->maximumSize(), massstab::px(QSize(220, 300)));
        QCOMPARE(f->width(), massstab::px(180));
        const int basis = massstab::px(90);
        const int anker = int(f->w_start_fenster_Position);
        QCOMPARE(anker, 400);
        const int zeile = f->lb_prospektor_inhalt_anz()->rowHeight(0);
        QCOMPARE(f->height(), std::clamp((f->modell().rowCount() + 2) * zeile, basis, massstab::px(300)));
        QVERIFY(f->height() > basis);
        QCOMPARE(f->geometry().top() + f->height(), anker + basis);

        zvf::e_prospector_ergebnisse.clear();
        emit Handel::prospektor().datiere_anzeigen_auf();
        QCOMPARE(f->height(), basis);
        QCOMPARE(f->geometry().top(), anker);
    }

    // The goods window: as high as its rows and the design's room below them, its columns the
    // design's at its opening and the rule's for a width the user gives.
    void waren_fenster_hoehe_und_spalten_data() { faktoren(); }
    void waren_fenster_hoehe_und_spalten()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        satz_setzen(fenster_nummer::missions_waren_im_markt, QRect(300, 100, massstab::px(260), 60));
        fenster_zugang::seitenfenster_verbinden();
        Seitenfenster::zeige(Seitenfenster::fenster::missions_waren);
        auto* f = missions_waren_im_markt::wenn_offen();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->minimumSize(), massstab::px(QSize(200, 60)));
        Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
            {QStringLiteral("Gold\t12\t40//Hafen A\t8\r\nHafen B\t4\r\nHafen C\t1"), QStringLiteral("Wasser\t3\t100K")});
        listen_feld* l = f->lb_alle_vorh_waren;
        const QAbstractItemModel* m = l->model();
        QCOMPARE(f->height(), massstab::px(60));
        l->expand(m->index(0, 0));
        const int zeile = l->sizeHintForRow(0);
        QCOMPARE(f->height(), std::min(massstab::px(600), 5 * zeile + massstab::px(40)));
        QCOMPARE(spalten(l->header()).mid(1), (QList<int>{massstab::px(48), massstab::px(52)}));
        fenster_bild(*f, QStringLiteral("missionswaren_%1.png").arg(faktor));

        // The user's resizing: narrow, then wide again.
        QCoreApplication::processEvents();
        f->windowHandle()->resize(massstab::px(200), f->height());
        QTRY_COMPARE(f->width(), massstab::px(200));
        QCOMPARE(spalten(l->header()).mid(1), (QList<int>{massstab::px(40), massstab::px(44)}));
        f->windowHandle()->resize(massstab::px(260), f->height());
        QTRY_COMPARE(f->width(), massstab::px(260));
        const int fuenftel = int(double(massstab::px(260)) / 10.0 * 2.0);
        QCOMPARE(spalten(l->header()).mid(1),
                 (QList<int>{fuenftel + massstab::px(40), fuenftel + massstab::px(44)}));
        QCOMPARE(spalten(l->header()).at(0), l->viewport()->width() - 2 * fuenftel - massstab::px(40) - massstab::px(44));
    }

    // The missions due: the design's bounds at the scale, and the columns as wide as their
    // texts measure on the list's font, all four within the list.
    void faellige_fenster_data() { faktoren(); }
    void faellige_fenster()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        ea::c_aktive_missionen = {mission(1, zeit_ab_jetzt(3600)), mission(2, zeit_ab_jetzt(-60))};
        satz_setzen(fenster_nummer::startanzeige_faellige_missionen, QRect(50, 50, massstab::px(460), 60));
        auto* f = startanzeige_faellige_missionen::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->minimumSize(), massstab::px(QSize(300, 70)));
        QCOMPARE(f->maximumSize(), massstab::px(QSize(800, 700)));
        QCOMPARE(f->width(), massstab::px(460));
        listen_feld* l = f->lb_missionen;
        // Two rows and the room of two more, each row with its grid line, within the design's bounds.
        QCOMPARE(f->height(), std::clamp((l->sizeHintForRow(0) + 2) * 4, massstab::px(70), massstab::px(700)));
        fenster_bild(*f, QStringLiteral("faellige_%1.png").arg(faktor));
        const QList<int> breiten = spalten(l->header());
        int summe = 0;
        for (const int b : breiten)
            summe += b;
        QCOMPARE(summe, l->viewport()->width());
        QVERIFY(breiten.at(3) > 0);
        // Measured: the date column at least as wide as its text and the cell's margins, whatever
        // the scale (a whole date and time may ask a pixel more than the dates listed).
        QVERIFY(breiten.at(0) >= l->breiten_angabe().section(u',', 0, 0).toInt());
        QVERIFY(breiten.at(0) <= l->breiten_angabe().section(u',', 0, 0).toInt() + massstab::px(4));
    }

    // The missions due at the design font: every heading whole, also over a commander's short
    // name; texts too long for the list leave the commander and the target at most 22 % and
    // 29 % of it and the mission's text the rest.
    void faellige_spalten_bei_9_punkten_data()
    {
        QTest::addColumn<QString>("cmdr");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("station");
        QTest::addColumn<int>("fenster_breite");
        const QString lang = QStringLiteral("Grab the Goods: liefern Sie 20 Einheiten Gold nach Jameson Memorial");
        QTest::newRow("kurzer Cmdr") << QStringLiteral("Bo") << QStringLiteral("Auftrag 1") << QStringLiteral("Hub") << 460;
        QTest::newRow("langer Text, kurze Namen") << QStringLiteral("Bo") << lang << QStringLiteral("Hub") << 460;
        QTest::newRow("lange Texte") << QStringLiteral("Commander Mit Sehr Langem Namen") << lang
                                     << QStringLiteral("Jameson Memorial Orbital Station") << 460;
        // At its least width, as the window stands where the room beside the main window is
        // narrow: the date keeps its whole width, the mission's text its heading at the least.
        QTest::newRow("schmal, lange Texte") << QStringLiteral("Commander Mit Sehr Langem Namen") << lang
                                             << QStringLiteral("Jameson Memorial Orbital Station") << 300;
        QTest::newRow("schmal, langer Text") << QStringLiteral("Jameson") << lang << QStringLiteral("Abraham Lincoln Orbital") << 300;
    }
    void faellige_spalten_bei_9_punkten()
    {
        QFETCH(QString, cmdr);
        QFETCH(QString, text);
        QFETCH(QString, station);
        QFETCH(int, fenster_breite);
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        auto m = mission(1, zeit_ab_jetzt(3600));
        m->e_cmdr = cmdr;
        m->e_missions_name = text;
        m->ziel_station = station;
        ea::c_aktive_missionen = {m};
        satz_setzen(fenster_nummer::startanzeige_faellige_missionen, QRect(50, 50, fenster_breite, 60));
        auto* f = startanzeige_faellige_missionen::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        fenster_bild(*f, QStringLiteral("faellige_9_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',')));
        listen_feld* l = f->lb_missionen;
        const auto* kopf = qobject_cast<const listen_kopf*>(l->header());
        QVERIFY(kopf);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(kopf->sectionSize(k) >= kopf->text_bedarf(k),
                     qPrintable(QStringLiteral("Spalte %1: %2 px statt %3").arg(k).arg(kopf->sectionSize(k)).arg(kopf->text_bedarf(k))));
        // What the heading row really paints, whatever the list reckons a heading needs: each
        // heading whole, none ending in "..".
        const QStringList gezeichnet = gezeichnete_texte(l->header());
        for (int k = 0; k < 4; ++k) {
            const QString ueberschrift = l->model()->headerData(k, Qt::Horizontal).toString();
            QVERIFY2(gezeichnet.contains(ueberschrift),
                     qPrintable(QStringLiteral("Spalte %1: „%2“ gezeichnet als: %3").arg(k).arg(ueberschrift, gezeichnet.join(u'|'))));
        }
        const int breite = l->viewport()->width();
        QCOMPARE(kopf->sectionSize(0) + kopf->sectionSize(1) + kopf->sectionSize(2) + kopf->sectionSize(3), breite);
        QCOMPARE(gezeigter_zellen_text(l, l->model()->index(0, 0)), l->model()->index(0, 0).data().toString());
        const QString text_zelle = gezeigter_zellen_text(l, l->model()->index(0, 2));
        QVERIFY2(text_zelle == text || text_zelle.endsWith(QStringLiteral("..")), qPrintable(text_zelle));
        if (QByteArray(QTest::currentDataTag()) != "kurzer Cmdr") {
            // The commander and the target: what their texts need (a few pixels of margins), at
            // most 22 % and 29 % of the list; the mission's text has the rest.
            const auto bedarf = [&](int spalte) {
                return std::max(kopf->text_bedarf(spalte), l->fontMetrics().horizontalAdvance(l->model()->index(0, spalte).data().toString()) + 10);
            };
            QVERIFY2(kopf->sectionSize(1) <= std::min(bedarf(1), breite * 22 / 100 + 2), qPrintable(QString::number(kopf->sectionSize(1))));
            QVERIFY2(kopf->sectionSize(3) <= std::min(bedarf(3), breite * 29 / 100 + 2), qPrintable(QString::number(kopf->sectionSize(3))));
        }
        f->close();
    }

    // The planet's bio window opens below the interesting-planets window, the design's gap
    // between, at its own scaled size (without rows at its minimum, which is more than the height
    // for up to three rows); the system's bio window at its scaled size.
    void planeten_fenster_unter_dem_bezug_data() { faktoren(); }
    void planeten_fenster_unter_dem_bezug()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        const QRect bezug(50, 20, 200, 100);
        satz_setzen(fenster_nummer::high_val_explorer, bezug);
        auto* planet = Bio_daten_planet::instanz();
        planet->datiere_anzeigen_auf(ed_body());
        planet->show();
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        QCOMPARE(planet->geometry(), QRect(bezug.left(), bezug.top() + bezug.height() + massstab::px(30),
                                           std::clamp(bezug.width(), massstab::px(180), massstab::px(300)),
                                           std::max(massstab::px(118), massstab::px(130))));
        planet->close();

        // The system bio window at its scaled size, as low as three rows at the least (it has
        // no place of its own: it stands beside the row of the interesting-planets window the
        // pointer is on).
        auto* bios = Bios_im_System::instanz();
        bios->show();
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        QCOMPARE(bios->size(), massstab::px(QSize(270, 284)));
        QCOMPARE(bios->minimumSize(), massstab::px(QSize(270, 98)));
        bios->close();

        auto* hval = HighValExplorer::instanz();
        QCOMPARE(hval->minimumSize(), massstab::px(QSize(160, 326)));
        QCOMPARE(hval->maximumSize(), massstab::px(QSize(300, 326)));
        hval->close();
    }

    // The system bio window at the fonts that give its scale: the value column's texts show
    // whole, ending within the list, as at the design font (its shares add up to more than the
    // list's width).
    void bio_werte_im_system_ganz_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("desktop 11") << 11 << 0;
        QTest::newRow("desktop 12") << 12 << 0;
        QTest::newRow("16") << 9 << 16;
    }
    void bio_werte_im_system_ganz()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        const schrift_auf_zeit schrift(desktop, einstellung);
        Bios_im_System* w = Bios_im_System::instanz();
        w->modell()->setze_zeilen({{{QStringLiteral("Planet: Col 285 A 1"), QString(), QStringLiteral("1.68-19.0")},
                                    QStringLiteral("0#w"), {}},
                                   {{QStringLiteral("Bakterium Cerbrus"), QStringLiteral("1000"), QStringLiteral("1.6898")},
                                    QStringLiteral("4"), {}},
                                   {{QStringLiteral("Stratum Tectonicas"), QStringLiteral("100"), QStringLiteral("19.0100")},
                                    QStringLiteral("1"), {}}});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        fenster_bild(*w, QStringLiteral("bios_im_system_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        listen_feld* l = w->lb_alle_bio_werte;
        const QFontMetrics mass(l->font());
        for (int zeile = 0; zeile < 3; ++zeile) {
            const QModelIndex zelle = l->model()->index(zeile, 2);
            QCOMPARE(gezeigter_zellen_text(l, zelle), zelle.data().toString());
            // Right-aligned: the text ends at the cell's right edge less its margin, within the list.
            const int ende = l->visualRect(zelle).right() - zellen_delegat::text_rand(l);
            QVERIFY2(ende < l->viewport()->width(), qPrintable(QStringLiteral("%1 >= %2").arg(ende).arg(l->viewport()->width())));
            QVERIFY(mass.horizontalAdvance(zelle.data().toString()) <= l->visualRect(zelle).width() - 2 * zellen_delegat::text_rand(l));
        }
        w->close();
    }

    // The planet bio window at the fonts that give its scale, at its opening width and at its
    // widest: the values in MCr show whole within the list; a species name too wide ends in "..".
    void bio_werte_auf_planet_ganz_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<bool>("breit");
        for (const bool breit : {false, true}) {
            const char* b = breit ? ", breit" : "";
            QTest::addRow("9%s", b) << 9 << 0 << breit;
            QTest::addRow("desktop 11%s", b) << 11 << 0 << breit;
            QTest::addRow("desktop 12%s", b) << 12 << 0 << breit;
            QTest::addRow("16%s", b) << 9 << 16 << breit;
        }
    }
    void bio_werte_auf_planet_ganz()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(bool, breit);
        const schrift_auf_zeit schrift(desktop, einstellung);
        auto* w = Bio_daten_planet::instanz();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->modell()->setze_zeilen({{{QStringLiteral("Fonticulua Segmentatus"), QStringLiteral("3/3"), QStringLiteral("19.010")},
                                    QStringLiteral("3"), {}},
                                   {{QStringLiteral("Bakterium Cerbrus"), QStringLiteral("0/3"), QStringLiteral("1.689")},
                                    QStringLiteral("0"), {}}});
        if (breit) {
            w->windowHandle()->resize(w->maximumWidth(), w->height());
            QTRY_COMPARE(w->width(), w->maximumWidth());
        }
        QCoreApplication::processEvents();
        fenster_bild(*w, QStringLiteral("bio_planet_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',')));
        listen_feld* l = w->lb_bio_werte;
        const QFontMetrics mass(l->font());
        const int rand = zellen_delegat::text_rand(l);
        for (int zeile = 0; zeile < 2; ++zeile) {
            const QModelIndex zelle = l->model()->index(zeile, 2);
            QCOMPARE(gezeigter_zellen_text(l, zelle), zelle.data().toString());
            QVERIFY2(mass.horizontalAdvance(zelle.data().toString()) <= l->visualRect(zelle).width() - 2 * rand,
                     qPrintable(QStringLiteral("%1 in %2").arg(mass.horizontalAdvance(zelle.data().toString())).arg(l->visualRect(zelle).width())));
            QVERIFY(l->visualRect(zelle).right() - rand < l->viewport()->width());
            const QModelIndex name = l->model()->index(zeile, 0);
            const QString gezeigt = gezeigter_zellen_text(l, name);
            QVERIFY2(gezeigt == name.data().toString() || gezeigt.endsWith(QStringLiteral("..")), qPrintable(gezeigt));
        }
        w->close();
    }

    // The planet bio window and the interesting-planets window in the families of common
    // desktops, at the run's font on a small screen: one to six species show whole on the planet
    // window, which keeps the height of three rows for fewer; both lists of the interesting planets
    // show the six rows they are made for. A height that fits one family's lines only fails.
    void bio_zeilen_ganz_in_jeder_familie_data() { familien_auf_kleinen_schirmen(); }
    void bio_zeilen_ganz_in_jeder_familie()
    {
        QFETCH(QString, familie);
        QFETCH(int, punkte);
        QFETCH(QSize, schirm);
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const schrift_auf_zeit schrift(familie, punkte, 0, schirm);
        QCOMPARE(QFontInfo(QApplication::font()).family().section(QStringLiteral(" ["), 0, 0), familie);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
        QStringList fehler;

        auto* planet = Bio_daten_planet::instanz();
        planet->show();
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        const QStringList arten{QStringLiteral("Bacterium Cerbrus"), QStringLiteral("Fonticulua Segmentatus"),
                                QStringLiteral("Stratum Tectonicas"), QStringLiteral("Tussock Ignis"),
                                QStringLiteral("Osseus Spiralis"), QStringLiteral("Frutexa Flabellum")};
        // The species the game names, and a body with the first `n` of them, filled as the
        // exobiology notices fill the window.
        const auto vorher = zvf::cl_liste_aller_gef_bios;
        const auto zurueck = qScopeGuard([&] { zvf::cl_liste_aller_gef_bios = vorher; });
        zvf::cl_liste_aller_gef_bios.clear();
        for (int i = 0; i < arten.size(); ++i) {
            auto art = std::make_shared<ed_bio_daten>();
            art->id = 200001 + i;
            art->e_generelle_bezeichnug = QStringLiteral("$Codex_Ent_Art_%1_Name;").arg(i);
            art->e_lokale_bezeichnung = arten.at(i);
            art->m_wert = 19010000;
            zvf::cl_liste_aller_gef_bios.append(art);
        }
        QList<int> hoehen;
        for (int n = 1; n <= 6; ++n) {
            ed_body body;
            for (int i = 0; i < n; ++i)
                body.e_bio_spzies << QStringLiteral("%1=%2").arg(200001 + i).arg(i % 4);
            planet->datiere_anzeigen_auf(body);
            QCOMPARE(planet->modell()->rowCount(), n);
            QCoreApplication::processEvents();
            hoehen << planet->height();
            if (n == 3 || n == 6)
                fenster_bild(*planet, QStringLiteral("familie_bio_planet_%1_%2.png").arg(name).arg(n));
            fehler << nicht_ganze_zeilen(QStringLiteral("Bio-Daten auf Planet"), planet->lb_bio_werte);
        }
        // Fewer than three: the height of three already, nothing jumps as species are found.
        QCOMPARE(hoehen.at(0), hoehen.at(2));
        QCOMPARE(hoehen.at(1), hoehen.at(2));
        planet->close();

        auto* hval = HighValExplorer::instanz();
        QList<erkundungs_anzeige::anzeige_zeile> planeten, bios;
        for (int i = 0; i < 6; ++i) {
            planeten.append({{QStringLiteral("A %1").arg(i + 1), QStringLiteral("HMC"), QStringLiteral("1.234"), QStringLiteral("4.503.146")},
                             QStringLiteral("g"), {}});
            bios.append({{QStringLiteral("A %1 a").arg(i + 1), QStringLiteral("HMC"), QStringLiteral("3"), QStringLiteral("1.234"),
                          QStringLiteral("2.3-15.6")},
                         QStringLiteral("0#g"), {}});
        }
        hval->fuelle(planeten, bios);
        hval->show();
        QVERIFY(QTest::qWaitForWindowExposed(hval));
        QCoreApplication::processEvents();
        fenster_bild(*hval, QStringLiteral("familie_interessante_planeten_%1.png").arg(name));
        fehler << nicht_ganze_zeilen(QStringLiteral("Interessante Planeten, Planeten"), hval->lb_hval_planeten)
               << nicht_ganze_zeilen(QStringLiteral("Interessante Planeten, Bios"), hval->lb_bio_signale);
        // At its built-in width a four-digit distance shows whole in the bio list: where a planet
        // is, is what the player flies by.
        QCOMPARE(hval->width(), massstab::px(160));
        for (int r = 0; r < hval->modell_bio()->rowCount(); ++r)
            if (const QString d = gezeigter_zellen_text(hval->lb_bio_signale, hval->modell_bio()->index(r, 3)); d != QStringLiteral("1.234"))
                fehler << QStringLiteral("Interessante Planeten, Bios, Zeile %1: Distanz \u201E1.234\u201C als \u201E%2\u201C (%3 px)")
                              .arg(r)
                              .arg(d)
                              .arg(hval->lb_bio_signale->columnWidth(3));
        // The lists one below the other, the labels between them, nothing over another.
        QVERIFY(hval->lb_hval_planeten->geometry().bottom() < hval->tl_wertv_bio_ges_wert->geometry().top());
        QVERIFY(hval->tl_bio_sign->geometry().bottom() < hval->lb_bio_signale->geometry().top());
        QCOMPARE(hval->lb_bio_signale->geometry().bottom(), hval->height() - 1);
        hval->close();
        fehler.removeAll(QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // The other windows over the game in the families of common desktops, at the run's font on a
    // small screen, each filled as in play: every text whole or ending in ".." with its tool tip,
    // and the lists of the system bio window (at its opening height), the missions due, the
    // mission goods and the colonisation overlay showing one to six rows whole.
    void fenster_ueber_dem_spiel_in_jeder_familie_data() { familien_auf_kleinen_schirmen(); }
    void fenster_ueber_dem_spiel_in_jeder_familie()
    {
        QFETCH(QString, familie);
        QFETCH(int, punkte);
        QFETCH(QSize, schirm);
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const schrift_auf_zeit schrift(familie, punkte, 0, schirm);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
        QStringList fehler;
        const auto ansehen = [&](QWidget* w, const QString& bild) {
            QCoreApplication::processEvents();
            fenster_bild(*w, QStringLiteral("familie_%1_%2.png").arg(bild, name));
            fehler << unlesbare_texte(w);
        };

        // The top row: the compass with its longest live texts, the capture and the jump window.
        auto* k = kompass_Window::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        const Kompass::marken marken = Kompass::steuer_marken(180);
        Kompass::anzeige.lb_zeiger_links.text = marken.links;
        Kompass::anzeige.lb_zeiger_rechts.text = marken.rechts;
        Kompass::anzeige.lb_plg_dist1.text = QStringLiteral("359 - ") + Routenbearbeitung::format_abstand(19990000);
        Kompass::anzeige.lb_plg_dist2.text = QStringLiteral("359 - ") + Routenbearbeitung::format_abstand(999999);
        emit aenderungs_meldungen::routen().kompass_anzeige_geaendert();
        ansehen(k, QStringLiteral("kompass"));
        k->close();
        auto* sprung = fc_RoutenWindow::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(sprung));
        emit aenderungs_meldungen::routen().fc_sprung_anzeige(QStringLiteral("K7Q-B9Z springt in: 14:59 Sprungabbruch möglich"),
                                                              QStringLiteral("ZieL: Col 285 Sector AB-C d12-34"));
        QCOMPARE(sprung->lb_sprungziel->text(), QStringLiteral("ZieL: Col 285 Sector AB-C d12-34"));
        ansehen(sprung, QStringLiteral("sprung"));
        sprung->close();
        auto* aufnehmen = weg_punkt_aufnehmen::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(aufnehmen));
        ansehen(aufnehmen, QStringLiteral("wegpunkt"));
        aufnehmen->close();

        // The system bio window, one to six species below their planet.
        auto* bios = Bios_im_System::instanz();
        bios->show();
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        for (int n = 1; n <= 6; ++n) {
            QList<erkundungs_anzeige::anzeige_zeile> zeilen{
                {{QStringLiteral("Planet: Col 285 A 1"), QString(), QStringLiteral("1.68-19.0")}, QStringLiteral("0#w"), {}}};
            for (int i = 1; i < n; ++i)
                zeilen.append({{QStringLiteral("Bakterium Cerbrus %1").arg(i), QStringLiteral("100"), QStringLiteral("1.6898")},
                               QStringLiteral("1"), {}});
            bios->modell()->setze_zeilen(zeilen);
            QCoreApplication::processEvents();
            fehler << nicht_ganze_zeilen(QStringLiteral("Bio-Daten im System"), bios->lb_alle_bio_werte);
        }
        ansehen(bios, QStringLiteral("bios_im_system"));
        bios->close();

        // The missions due, one to six.
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        for (int n = 1; n <= 6; ++n) {
            ea::c_aktive_missionen.clear();
            for (int i = 0; i < n; ++i)
                ea::c_aktive_missionen.append(mission(i + 1, zeit_ab_jetzt(3600 * (i + 1))));
            auto* f = startanzeige_faellige_missionen::instanz();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QCoreApplication::processEvents();
            fehler << nicht_ganze_zeilen(QStringLiteral("Fällige Missionen"), f->lb_missionen);
            if (n == 6)
                ansehen(f, QStringLiteral("faellige"));
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        // The mission goods on sale, one to six rows with a market opened below the first.
        fenster_zugang::seitenfenster_verbinden();
        Seitenfenster::zeige(Seitenfenster::fenster::missions_waren);
        auto* waren = missions_waren_im_markt::wenn_offen();
        QVERIFY(waren);
        QVERIFY(QTest::qWaitForWindowExposed(waren));
        for (int n = 1; n <= 6; ++n) {
            QStringList zeilen{QStringLiteral("Gold\t12\t40//Hafen A\t8")};
            for (int i = 1; i < n - 1; ++i)
                zeilen.append(QStringLiteral("Ware %1\t3\t100K").arg(i));
            Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(zeilen);
            listen_feld* l = waren->lb_alle_vorh_waren;
            if (n > 1)
                l->expand(l->model()->index(0, 0));
            QCoreApplication::processEvents();
            fehler << nicht_ganze_zeilen(QStringLiteral("Missionswaren im Markt"), l);
            // Its columns share the list's width: no scroll bar across.
            if (l->horizontalScrollBar()->isVisible())
                fehler << QStringLiteral("Missionswaren im Markt mit %1 Zeilen: Rollbalken quer").arg(n);
        }
        ansehen(waren, QStringLiteral("missionswaren"));
        waren->close();

        // The prospector with two prospects.
        zvf::w_max_anz_akt_prospektoren = 4;
        zvf::e_prospector_ergebnisse = {
            QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch"),
            QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel")};
        auto* prospektor = handel_fenster::anzeige_prospektor();
        prospektor->show();
        QVERIFY(QTest::qWaitForWindowExposed(prospektor));
        ansehen(prospektor, QStringLiteral("prospektor"));
        prospektor->close();

        // The colonisation overlay at its design texts and six rows.
        auto* kolonisation = Mat_anzeige_kolonisation::instanz();
        QVERIFY(QTest::qWaitForWindowExposed(kolonisation));
        QList<QStringList> material;
        for (int i = 0; i < 6; ++i)
            material.append({QStringLiteral("Aluminium %1").arg(i), QStringLiteral("1200"), QStringLiteral("800"), QStringLiteral("400")});
        kolonisation->lb_mat_anzeige_gen()->setze_zeilen(material);
        fehler << nicht_ganze_zeilen(QStringLiteral("Kolonisation"), kolonisation->lb_mat_anzeige_gen());
        ansehen(kolonisation, QStringLiteral("kolonisation"));
        kolonisation->close();

        fehler.removeAll(QString());
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral("\n"))));
    }

    // The prospector in the families of common desktops, at 9 points and at the run's font on a
    // small screen: its list in the system font (not the larger one the player's sizing
    // chooses), three results of three materials with their content lines all whole without a
    // scroll bar, the shares and the content levels "Hoch" and "Mittel" whole in their quarter of
    // the width, the names whole or ending in ".." with their tool tips. A family whose lines are taller than the design's needs more than the
    // design's largest height for them.
    void prospektor_in_jeder_familie_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QSize>("schirm");
        for (const QString& familie : desktop_familien()) {
            QTest::addRow("%s 9", qPrintable(familie)) << familie << 9 << QSize(1920, 1080);
            for (const int punkte : {10, 11})
                QTest::addRow("%s %d, 1366x768", qPrintable(familie), punkte) << familie << punkte << QSize(1366, 768);
        }
    }
    void prospektor_in_jeder_familie()
    {
        QFETCH(QString, familie);
        QFETCH(int, punkte);
        QFETCH(QSize, schirm);
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const schrift_auf_zeit schrift(familie, punkte, 0, schirm);
        zvf::w_max_anz_akt_prospektoren = 3;
        satz_setzen(fenster_nummer::anzeige_prospektor, QRect(300, 450, massstab::px(180), massstab::px(90)));
        zvf::e_prospector_ergebnisse = {
            QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch"),
            QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel"),
            QStringLiteral("Osmium\t28.5\r\nSamarium\t12.3\r\nPraseodym\t9.8\r\nMaterialgehalt\t Hoch")};
        auto* f = handel_fenster::anzeige_prospektor();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
        fenster_bild(*f, QStringLiteral("familie_prospektor_%1.png").arg(name));
        QTableView* liste = f->lb_prospektor_inhalt_anz();
        QCOMPARE(liste->font().pointSize(), QApplication::font().pointSize());
        QCOMPARE(f->modell().rowCount(), 15);
        QStringList fehler;
        for (int zeile = 0; zeile < f->modell().rowCount(); ++zeile) {
            const QRect r = liste->visualRect(f->modell().index(zeile, 0));
            if (r.top() < 0 || r.bottom() >= liste->viewport()->height())
                fehler << QStringLiteral("Zeile %1 bei %2–%3 px in %4 px").arg(zeile + 1).arg(r.top()).arg(r.bottom()).arg(liste->viewport()->height());
            const QModelIndex rechts = f->modell().index(zeile, 1);
            if (const QString gezeigt = gezeigter_zellen_text(liste, rechts); gezeigt != rechts.data().toString())
                fehler << QStringLiteral("Zeile %1: „%2“ als „%3“").arg(zeile + 1).arg(rechts.data().toString(), gezeigt);
        }
        if (liste->verticalScrollBar()->isVisible())
            fehler << QStringLiteral("Rollbalken bei %1 px Höhe").arg(f->height());
        fehler << unlesbare_zellen(liste);
        // Its bottom where a window of the base height at the record's top ends.
        QCOMPARE(f->geometry().bottom() + 1, 450 + massstab::px(90));
        f->close();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // At the scale 1.5 each side window's bounds in real pixels, as the design's numbers half as
    // large again: fixed numbers, so that a scale the windows did not take (or took twice) shows.
    void grenzen_bei_anderthalb_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QSize>("kleinste");
        QTest::addColumn<QSize>("groesste");
        // The compass and route strips have a fixed size.
        QTest::newRow("Kompass") << 0 << QSize(615, 72) << QSize(615, 72);
        QTest::newRow("FC-Route") << 1 << QSize(486, 72) << QSize(486, 72);
        QTest::newRow("Wegpunkt") << 2 << QSize(327, 57) << QSize(327, 57);
        QTest::newRow("Prospektor") << 3 << QSize(270, 135) << QSize(330, 450);
        QTest::newRow("Fällige Missionen") << 4 << QSize(450, 105) << QSize(1200, 1050);
        QTest::newRow("Interessante Planeten") << 5 << QSize(240, 489) << QSize(450, 489);
        QTest::newRow("Bio-Daten im System") << 6 << QSize(405, 147) << QSize(405, 1050);
        QTest::newRow("Bio-Daten auf Planet") << 7 << QSize(270, 195) << QSize(450, 450);
        QTest::newRow("Material-Anzeige") << 8 << QSize(450, 450) << QSize();
        QTest::newRow("Missionswaren") << 9 << QSize(300, 90) << QSize();
    }
    void grenzen_bei_anderthalb()
    {
        QFETCH(int, fenster);
        QFETCH(QSize, kleinste);
        QFETCH(QSize, groesste);
        massstab::setze_faktor(1.5);
        Uhr::setze_jetzt(QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC));
        ea::c_aktive_missionen = {mission(1, zeit_ab_jetzt(3600))};
        fenster_zugang::seitenfenster_verbinden();
        QWidget* w = nullptr;
        switch (fenster) {
        case 0: w = kompass_Window::instanz(); break;
        case 1: w = fc_RoutenWindow::instanz(); break;
        case 2: w = weg_punkt_aufnehmen::instanz(); break;
        case 3: w = handel_fenster::anzeige_prospektor(); break;
        case 4: w = startanzeige_faellige_missionen::instanz(); break;
        case 5: w = HighValExplorer::instanz(); break;
        case 6: w = Bios_im_System::instanz(); break;
        case 7: w = Bio_daten_planet::instanz(); break;
        case 8: w = Mat_anzeige_kolonisation::instanz(); break;
        case 9:
            Seitenfenster::zeige(Seitenfenster::fenster::missions_waren);
            w = missions_waren_im_markt::wenn_offen();
            break;
        }
        QVERIFY(w);
        QCOMPARE(w->minimumSize(), kleinste);
        if (groesste.isValid())
            QCOMPARE(w->maximumSize(), groesste);
        w->close();
    }

    // At the scale 1.5, in real pixels: the planet window 45 pixels below the interesting-planets
    // window, at least 270 wide and 195 high; the system bio window at 405 by 426; the empty
    // prospector window as high as its base of 135 pixels.
    void erste_plaetze_bei_anderthalb()
    {
        massstab::setze_faktor(1.5);
        satz_setzen(fenster_nummer::high_val_explorer, QRect(50, 20, 200, 100));
        auto* planet = Bio_daten_planet::instanz();
        planet->datiere_anzeigen_auf(ed_body());
        planet->show();
        QVERIFY(QTest::qWaitForWindowExposed(planet));
        QCOMPARE(planet->geometry(), QRect(50, 165, 270, 195));
        planet->close();

        auto* bios = Bios_im_System::instanz();
        bios->show();
        QVERIFY(QTest::qWaitForWindowExposed(bios));
        QCOMPARE(bios->size(), QSize(405, 426));
        bios->close();

        satz_setzen(fenster_nummer::anzeige_prospektor, QRect(300, 400, 270, 90));
        zvf::e_prospector_ergebnisse.clear();
        auto* p = handel_fenster::anzeige_prospektor();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QCOMPARE(p->size(), QSize(270, 135));
        QCOMPARE(p->geometry().top(), 400);
        p->close();
    }

    // The lists' fonts chosen by the window's width, at the scale 1.5: the design's steps half as
    // wide again, so that a resize still changes the font (the prospector 13, 14 and 15 points
    // from 200 and above 218 design pixels; the planet window 10 to 16 design points from 200,
    // 230, 260 and 290; the interesting-planets window's lists 9, 11, 12 and 15 design points
    // above 190, 220 and 280). The exploration windows' design points grow by the scale as well.
    void schrift_stufen_bei_anderthalb_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("punkte");
        QTest::newRow("Prospektor 270") << 0 << 270 << 13;
        QTest::newRow("Prospektor 299") << 0 << 299 << 13;
        QTest::newRow("Prospektor 300") << 0 << 300 << 14;
        QTest::newRow("Prospektor 327") << 0 << 327 << 14;
        QTest::newRow("Prospektor 328") << 0 << 328 << 15;
        QTest::newRow("Planet 270") << 1 << 270 << 15;
        QTest::newRow("Planet 300") << 1 << 300 << 17;
        QTest::newRow("Planet 345") << 1 << 345 << 18;
        QTest::newRow("Planet 389") << 1 << 389 << 18;
        QTest::newRow("Planet 390") << 1 << 390 << 21;
        QTest::newRow("Planet 435") << 1 << 435 << 24;
        QTest::newRow("Interessante Planeten 285") << 2 << 285 << 14;
        QTest::newRow("Interessante Planeten 286") << 2 << 286 << 17;
        QTest::newRow("Interessante Planeten 331") << 2 << 331 << 18;
        QTest::newRow("Interessante Planeten 420") << 2 << 420 << 18;
        QTest::newRow("Interessante Planeten 421") << 2 << 421 << 23;
    }
    void schrift_stufen_bei_anderthalb()
    {
        QFETCH(int, fenster);
        QFETCH(int, breite);
        QFETCH(int, punkte);
        massstab::setze_faktor(1.5);
        // The judge of the player's sizes, which the prospector's font follows.
        fenster_zugang::seitenfenster_verbinden();
        QWidget* w = nullptr;
        QWidget* liste = nullptr;
        if (fenster == 0) {
            auto* p = handel_fenster::anzeige_prospektor();
            w = p;
            liste = p->lb_prospektor_inhalt_anz();
        } else if (fenster == 1) {
            auto* p = Bio_daten_planet::instanz();
            w = p;
            liste = p->lb_bio_werte;
        } else {
            auto* h = HighValExplorer::instanz();
            w = h;
            liste = h->lb_hval_planeten;
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The user's resizing, as the window system reports it: from another width first, so that
        // also the width the window opens with is one he gives it.
        const int andere = breite + 10 <= w->maximumWidth() ? breite + 10 : breite - 10;
        w->windowHandle()->resize(andere, w->height());
        QTRY_COMPARE(w->width(), andere);
        w->windowHandle()->resize(breite, w->height());
        QTRY_COMPARE(w->width(), breite);
        QCOMPARE(liste->font().pointSize(), punkte);
        w->close();
    }

    // The strips over the game at the fonts that give their scale: each text in the windows'
    // font (the setting's size, or the desktop's at the setting 0), so that it grows with its
    // strip; the compass heading keeps its own size (below). Every text still fits its control.
    void werkzeug_texte_wachsen_mit_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        // A screen that caps the scale and the texts with it, as the start does; none: no cap.
        QTest::addColumn<QSize>("schirm");
        const char* namen[] = {"Kompass", "FC-Route", "Wegpunkt"};
        for (int f = 0; f < 3; ++f) {
            QTest::addRow("%s 9", namen[f]) << f << 9 << 0 << QSize();
            QTest::addRow("%s desktop 12", namen[f]) << f << 12 << 0 << QSize();
            QTest::addRow("%s 16", namen[f]) << f << 9 << 16 << QSize();
            // A laptop's 1600x900 with a panel: the top row above the main window leaves 10 points.
            QTest::addRow("%s 16 auf 1600x900", namen[f]) << f << 9 << 16 << QSize(1600, 870);
        }
    }
    void werkzeug_texte_wachsen_mit()
    {
        QFETCH(int, fenster);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(QSize, schirm);
        const schrift_auf_zeit schrift(desktop, einstellung);
        const auto ohne_kappe = schirm_kappe(einstellung, schirm);
        if (schirm.isValid())
            QVERIFY(massstab::schrift_kappe() > 9 && massstab::schrift_kappe() < einstellung);
        QWidget* w = nullptr;
        switch (fenster) {
        case 0: w = kompass_Window::instanz(); break;
        case 1: w = fc_RoutenWindow::instanz(); break;
        case 2: w = weg_punkt_aufnehmen::instanz(); break;
        }
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        fenster_bild(*w, QStringLiteral("%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        const int punkte = einstellung > 0 ? int(massstab::einstellungs_punkte()) : desktop;
        int texte = 0;
        for (QWidget* t : w->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(t);
            const auto* knopf = qobject_cast<QPushButton*>(t);
            if ((!label && !knopf) || t->objectName() == QStringLiteral("lb_kurs"))
                continue;
            ++texte;
            QVERIFY2(t->font().pointSize() == punkte,
                     qPrintable(QStringLiteral("%1: %2 pt").arg(t->objectName()).arg(t->font().pointSize())));
            const QString text = label ? label->text() : knopf->text();
            QVERIFY2(t->fontMetrics().horizontalAdvance(text) <= t->width() && t->fontMetrics().height() <= t->height(),
                     qPrintable(QStringLiteral("%1: \"%2\" in %3 x %4").arg(t->objectName(), text).arg(t->width()).arg(t->height())));
        }
        QVERIFY(texte > 0);
        w->close();
    }

    // The compass's live texts, at their longest, whole at every font that gives its scale: the
    // steering marks at every deflection (never fewer marks at a larger one) and a bearing with
    // its distance and unit. The control table's texts alone would not show it: its marks are the
    // same, and its distance has no unit.
    void kompass_live_texte_ganz_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("9") << 9 << 0 << QSize();
        QTest::newRow("desktop 10") << 10 << 0 << QSize();
        QTest::newRow("desktop 12") << 12 << 0 << QSize();
        QTest::newRow("desktop 12 auf 1366x768") << 12 << 0 << QSize(1366, 738);
        QTest::newRow("16") << 9 << 16 << QSize();
        QTest::newRow("16 auf 1366x768") << 9 << 16 << QSize(1366, 738);
    }
    void kompass_live_texte_ganz()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(QSize, schirm);
        const schrift_auf_zeit schrift(desktop, einstellung);
        const auto ohne_kappe = schirm_kappe(einstellung, schirm);
        auto* k = kompass_Window::instanz();
        QVERIFY(k);
        QVERIFY(QTest::qWaitForWindowExposed(k));
        const auto zeigen = [](qint64 abweichung, const QString& erste, const QString& zweite) {
            const Kompass::marken m = Kompass::steuer_marken(abweichung);
            Kompass::anzeige.lb_zeiger_links.text = m.links;
            Kompass::anzeige.lb_zeiger_rechts.text = m.rechts;
            Kompass::anzeige.lb_plg_dist1.text = erste;
            Kompass::anzeige.lb_plg_dist2.text = zweite;
            emit aenderungs_meldungen::routen().kompass_anzeige_geaendert();
        };
        const auto ganz = [](QLabel* l) {
            auto* p = qobject_cast<punkte_label*>(l);
            // As the label draws it: whole in the font it takes, to its last letter's ink.
            return p && p->gezeigter_text() == p->text();
        };
        const QStringList abstaende{
            QStringLiteral("245 - ") + Routenbearbeitung::format_abstand(12340),
            QStringLiteral("20 - ") + Routenbearbeitung::format_abstand(950930),
            QStringLiteral("359 - ") + Routenbearbeitung::format_abstand(999999),
            QStringLiteral("359 - ") + Routenbearbeitung::format_abstand(19990000),
        };
        QCOMPARE(abstaende.first(), QStringLiteral("245 - 12.34 km"));
        for (const QString& a : abstaende) {
            zeigen(0, a, a);
            QVERIFY2(ganz(k->lb_plg_dist1), qPrintable(QStringLiteral("lb_plg_dist1: \"%1\" als \"%2\"")
                                                          .arg(a, qobject_cast<punkte_label*>(k->lb_plg_dist1)->gezeigter_text())));
            QVERIFY2(ganz(k->lb_plg_dist2), qPrintable(QStringLiteral("lb_plg_dist2: \"%1\" als \"%2\"")
                                                          .arg(a, qobject_cast<punkte_label*>(k->lb_plg_dist2)->gezeigter_text())));
        }
        for (qint64 seite : {1, -1}) {
            QLabel* l = seite > 0 ? k->lb_zeiger_links : k->lb_zeiger_rechts;
            qsizetype vorher = 0;
            for (qint64 grad = 0; grad <= 180; ++grad) {
                zeigen(seite * grad, abstaende.first(), abstaende.first());
                const QString gezeigt = qobject_cast<punkte_label*>(l)->gezeigter_text();
                QVERIFY2(ganz(l), qPrintable(QStringLiteral("%1 bei %2°: \"%3\" als \"%4\"")
                                                 .arg(l->objectName()).arg(seite * grad).arg(l->text(), gezeigt)));
                const qsizetype marken = gezeigt.count(seite > 0 ? u'<' : u'>');
                QVERIFY2(marken >= vorher, qPrintable(QStringLiteral("%1 bei %2°: %3 Marken nach %4")
                                                          .arg(l->objectName()).arg(seite * grad).arg(marken).arg(vorher)));
                vorher = marken;
            }
            QCOMPARE(vorher, qsizetype(5));
        }
        zeigen(180, abstaende.first(), abstaende.first());
        fenster_bild(*k, QStringLiteral("kompass_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        k->close();
    }

    // The compass heading: 16 design pixels high, at the scale 1.5 24 real pixels.
    void kompass_kurs_waechst_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<int>("pixel");
        QTest::newRow("1") << 1.0 << 16;
        QTest::newRow("1.5") << 1.5 << 24;
        QTest::newRow("1.75") << 1.75 << 28;
    }
    void kompass_kurs_waechst()
    {
        QFETCH(double, faktor);
        QFETCH(int, pixel);
        massstab::setze_faktor(faktor);
        auto* k = kompass_Window::instanz();
        QVERIFY(k->lb_kurs);
        QCOMPARE(k->lb_kurs->font().pixelSize(), pixel);
        k->close();
    }

    // The main window's pages: the tab strips' segments set by code, and the two groups of the
    // exploration side page, which share the window's extra height, one below the other with
    // the design's gap, as the builder places their neighbours.
    void haupt_fenster_seiten_data() { faktoren(); }
    void haupt_fenster_seiten()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        Haupt_fenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const auto im_fenster = [&f](const char* name) {
            auto* w = f.element_als<QWidget>(QString::fromLatin1(name));
            return w ? QRect(w->mapTo(f.inhalt(), QPoint(0, 0)), w->size()) : QRect();
        };
        auto* leiste = f.element_als<segment_knopf>(QStringLiteral("tp_main_tab_sb"));
        auto* seiten = f.element_als<segment_knopf>(QStringLiteral("tp_alle_sys_besond_sb"));
        QVERIFY(leiste && seiten);
        QCOMPARE(leiste->segment_breite(0), massstab::px(160));
        // The side strip's first two segments share their 105 and 85 design pixels by what their
        // captions need: "Besonderheiten" whole (wider than 105 at the design font), "Bios" the
        // rest, "Alle Systeme" as the strip leaves it.
        QCOMPARE(seiten->segment_breite(0) + seiten->segment_breite(1), massstab::px(105) + massstab::px(85));
        QCOMPARE(seiten->segment_breite(0), std::max(massstab::px(105), seiten->ganze_breite(0)));
        QVERIFY(seiten->segment_breite(1) >= seiten->ganze_breite(1));
        for (int i = 0; i < seiten->anzahl(); ++i)
            QCOMPARE(seiten->segment(i)->text(), seiten->segment_text(i));

        const QRect wertvoll = massstab::px(QRect(671, 140, 270, 206));
        const QRect bio = massstab::px(QRect(671, 351, 270, 180));
        QCOMPARE(im_fenster("gb_wertv_planeten"), wertvoll);
        QCOMPARE(im_fenster("gb_bio_sign"), bio);
        QCOMPARE(im_fenster("lb_hval_planeten"), massstab::px(QRect(679, 171, 256, 172)));
        QCOMPARE(im_fenster("lb_bio_signale"), massstab::px(QRect(681, 380, 256, 144)));

        const QSize rand = f.size() - f.inhalt()->size();
        const QSize entwurf = massstab::px(QSize(970, 590));
        f.resize(entwurf + QSize(0, 100) + rand);
        QTRY_COMPARE(f.inhalt()->size(), entwurf + QSize(0, 100));
        QCOMPARE(im_fenster("gb_wertv_planeten").height(), wertvoll.height() + 50);
        QCOMPARE(im_fenster("gb_bio_sign").top(), im_fenster("gb_wertv_planeten").bottom() + 1 + bio.top() - wertvoll.bottom() - 1);
        QCOMPARE(im_fenster("gb_bio_sign").height(), bio.height() + 50);
        QCOMPARE(im_fenster("lb_bio_signale").height(), massstab::px(QRect(681, 380, 256, 144)).height() + 50);
    }

    // The route strips' fixed sizes and the material overlay's first place beside the
    // colonisation window.
    void feste_groessen_und_erste_plaetze_data() { faktoren(); }
    void feste_groessen_und_erste_plaetze()
    {
        QFETCH(double, faktor);
        massstab::setze_faktor(faktor);
        const auto fest = [](QWidget* w, QSize entwurf) {
            QVERIFY(w);
            QCOMPARE(w->minimumSize(), massstab::px(entwurf));
            QCOMPARE(w->maximumSize(), massstab::px(entwurf));
            w->close();
        };
        fest(kompass_Window::instanz(), QSize(410, 48));
        fest(fc_RoutenWindow::instanz(), QSize(324, 48));
        fest(weg_punkt_aufnehmen::instanz(), QSize(218, 38));

        QCOMPARE(Kolonisation::mat_anzeige_platz(70, 100, massstab::px),
                 QRect(100 + massstab::px(555), 70, massstab::px(390), massstab::px(505)));
        auto* overlay = Mat_anzeige_kolonisation::instanz();
        QCOMPARE(overlay->minimumSize(), massstab::px(QSize(300, 300)));
        overlay->close();
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_seitenfenster_massstab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_seitenfenster_massstab.moc"
