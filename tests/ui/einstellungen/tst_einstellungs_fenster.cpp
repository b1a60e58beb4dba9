// The settings window offscreen: how it is left, what a take-over stores, the favourite list and
// its rows' heights, the governed options, a stored value no control carries, and pictures of
// its pages.

#include "core/aenderungs_meldungen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/bei_dialog.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/zellen_ansicht.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/exploration_seite.h"
#include "ui/hauptfenster/haupt_fenster.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QValidator>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

vyk_einstellungen* oeffnen(bool erster_start = false)
{
    vyk_einstellungen* f = erster_start ? vyk_einstellungen::zeige_im_ersten_start() : vyk_einstellungen::zeige();
    return f && QTest::qWaitForWindowExposed(f) ? f : nullptr;
}

void schliessen()
{
    if (auto* f = vyk_einstellungen::wenn_offen()) {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}

class tst_einstellungs_fenster : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
        Textdaten::definiere_texte();
        zvf::k_txt_tab = QStringLiteral("\t");
        zvf::lege_farbschema_fest(false, farbe_rgb(255, 255, 255), farbe_rgb(0, 0, 0));
        zvf::e_alle_fraktionen = {QStringLiteral("Alpha Union"), QStringLiteral("Beta Corp"),
                                  QStringLiteral("Gamma Front")};
    }
    void cleanup()
    {
        schliessen();
        massstab::lauf_einstellung_loesen();
    }

    // Escape, the cancel button and the close box all leave the settings as they were; during a
    // first start each of them ends the program.
    void verlassen_ohne_uebernahme_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("erster_start");
        for (const char* weg : {"escape", "abbruch", "schliessfeld"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 normal").arg(QLatin1String(weg)))) << weg << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 erster start").arg(QLatin1String(weg)))) << weg << true;
        }
    }
    void verlassen_ohne_uebernahme()
    {
        QFETCH(QString, weg);
        QFETCH(bool, erster_start);
        AufzeichnendeDienste d;
        zvf::flag_keine_bio_daten_zum_ermitteln = true;
        vyk_einstellungen* f = oeffnen(erster_start);
        QVERIFY(f);
        f->tf_rkz_min_wert(2)->setText(QStringLiteral("99"));
        f->steuerelement<QCheckBox>(QStringLiteral("cb_automatischer_tick"))->setChecked(false);
        if (weg == u"escape")
            QTest::keyClick(f, Qt::Key_Escape);
        else if (weg == u"abbruch")
            f->steuerelement<QPushButton>(QStringLiteral("pb_cancel_fraktionen_uebernahme"))->click();
        else
            QVERIFY(f->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vyk_einstellungen::wenn_offen());
        QCOMPARE(zvf::w_min_anz_rcz_high, 13);
        QCOMPARE(zvf::w_tick_abstand, 32);
        QCOMPARE(zvf::flag_einst_zeige_bio_dat_im_system, true);
        QCOMPARE(d.anzahl(QStringLiteral("anwendung_beenden")), erster_start ? 1 : 0);
    }

    // The accept button takes every page over, also pages never shown, and closes the window;
    // the next opening shows the stored values.
    void uebernahme()
    {
        AufzeichnendeDienste d;
        vyk_einstellungen* f = oeffnen(true);
        QCOMPARE(f->steuerelement<QLineEdit>(QStringLiteral("tf_faktor_ueber_demand"))->text(),
                 QLocale().toString(0.5, 'f', 1));
        f->steuerelement<QLineEdit>(QStringLiteral("tf_faktor_ueber_demand"))->setText(QStringLiteral("0,7"));
        f->tf_bkz_min_wert(0)->setText(QStringLiteral("20000"));
        f->steuerelement<QLineEdit>(QStringLiteral("tf_zeit_fael_mis_zeigen"))->clear();
        f->rb_ton_bei_spieler_nachricht(3)->setChecked(true);
        f->steuerelement<QComboBox>(QStringLiteral("pu_fontgroesse"))->setCurrentIndex(3);
        f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vyk_einstellungen::wenn_offen());
        QCOMPARE(d.anzahl(QStringLiteral("anwendung_beenden")), 0);
        QCOMPARE(zvf::m_bgs_verkaufsmultiplikator_zu_wenig, 0.7);
        QCOMPARE(zvf::w_max_wert_bcz_low, 20000);
        QCOMPARE(zvf::w_min_wert_bcz_mid, 20000);
        QCOMPARE(zvf::w_wdw_fael_missionen_schliesszeit, 1);
        QCOMPARE(zvf::w_flag_ton_auswahl, 3);
        QCOMPARE(zvf::k_font_size, 12);
        f = oeffnen();
        QCOMPARE(f->tf_bkz_min_wert(0)->text(), QStringLiteral("20000"));
        QVERIFY(f->rb_ton_bei_spieler_nachricht(3)->isChecked());
    }

    // The font-size setting changed to 16 during a run whose windows are drawn at the design font:
    // the window opened again keeps the run's font in the run's layout until the restart, so its
    // buttons' captions stay whole; the setting itself is stored for the next start.
    void schrift_des_laufs_bis_zum_neustart()
    {
        AufzeichnendeDienste d;
        zvf::k_font_size = 0;
        Korvane::lege_massstab_fest(QSize(1920, 1200));
        QCOMPARE(massstab::faktor(), 1.0);
        const qreal lauf_punkte = QApplication::font().pointSizeF();
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        auto* font = f->steuerelement<QComboBox>(QStringLiteral("pu_fontgroesse"));
        font->setFocus();
        QTest::keyClick(font, Qt::Key_End);
        QCOMPARE(font->currentText(), QStringLiteral("16"));
        QTest::mouseClick(f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vyk_einstellungen::wenn_offen());
        QCOMPARE(zvf::k_font_size, 16);

        f = oeffnen();
        QVERIFY(f);
        QCOMPARE(f->steuerelement<QComboBox>(QStringLiteral("pu_fontgroesse"))->currentText(), QStringLiteral("16"));
        for (const char* name : {"pb_aenderungen_uebernehmen", "pb_cancel_fraktionen_uebernahme"}) {
            auto* knopf = f->steuerelement<QPushButton>(QString::fromLatin1(name));
            QVERIFY(knopf);
            QCOMPARE(knopf->font().pointSizeF(), lauf_punkte);
            // The caption within the room the style leaves for it.
            QStyleOptionButton option;
            option.initFrom(knopf);
            const QRect inhalt = knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
            QVERIFY2(knopf->fontMetrics().horizontalAdvance(knopf->text()) <= inhalt.width(),
                     qPrintable(QStringLiteral("%1: %2 px für %3 px").arg(knopf->text()).arg(knopf->fontMetrics().horizontalAdvance(knopf->text())).arg(inhalt.width())));
        }
        massstab::lauf_einstellung_loesen();
    }

    // The new thresholds reach an open interesting-planets window at once; a closed one is not
    // opened for them.
    void schwellen_im_offenen_fenster_interessante_planeten_data()
    {
        QTest::addColumn<bool>("offen");
        QTest::newRow("offen") << true;
        QTest::newRow("geschlossen") << false;
    }
    void schwellen_im_offenen_fenster_interessante_planeten()
    {
        QFETCH(bool, offen);
        AufzeichnendeDienste d;
        zvf::flag_einst_zeige_hval = false;
        QPointer<HighValExplorer> hval = offen ? HighValExplorer::instanz() : nullptr;
        if (offen) {
            hval->show();
            QVERIFY(zvf::flag_hval_window_open);
        }
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        f->steuerelement<QLineEdit>(QStringLiteral("tf_min_wert_fuer_planeten_extra_anz"))->setText(QStringLiteral("250000"));
        f->steuerelement<QLineEdit>(QStringLiteral("tf_min_wert_fuer_biosign_extra_anz"))->setText(QStringLiteral("4"));
        f->steuerelement<QCheckBox>(QStringLiteral("cb_zusatzfenster_expl_dat_zeigen"))->setChecked(false);
        f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen"))->click();
        QCOMPARE(HighValExplorer::wenn_offen() != nullptr, offen);
        if (!offen)
            return;
        QCOMPARE(hval->tl_wertv_planeten->text(), QStringLiteral("Planeten >= ") + QLocale().toString(250000) + QStringLiteral("cr"));
        QCOMPARE(hval->tl_bio_sign->text(), QStringLiteral("Planeten >= 4 Bios"));
        hval->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The exploration tab's two captions read alike at every moment: as the main window opens,
    // after the settings are taken over as they stand (the first start's "Änderungen
    // übernehmen"), and after new thresholds, as a window opened with them reads.
    void erkundungs_beschriftungen_bleiben_gleich()
    {
        AufzeichnendeDienste d;
        QPointer<Haupt_fenster> haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
        QVERIFY(haupt);
        const auto weg = qScopeGuard([&haupt] {
            if (haupt)
                haupt->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        const auto texte = [](Haupt_fenster* f) {
            return QStringList{f->seite_exploration()->gb_wertv_planeten_txt->text(), f->seite_exploration()->gb_bio_sign_tx->text()};
        };
        const QStringList beim_oeffnen = texte(haupt);
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        QTest::mouseClick(f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen")), Qt::LeftButton);
        QCOMPARE(texte(haupt), beim_oeffnen);

        QTRY_VERIFY(!vyk_einstellungen::wenn_offen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = oeffnen();
        QVERIFY(f);
        f->steuerelement<QLineEdit>(QStringLiteral("tf_min_wert_fuer_planeten_extra_anz"))->setText(QStringLiteral("1250000"));
        f->steuerelement<QLineEdit>(QStringLiteral("tf_min_wert_fuer_biosign_extra_anz"))->setText(QStringLiteral("5"));
        QTest::mouseClick(f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen")), Qt::LeftButton);
        const QStringList uebernommen = texte(haupt);
        QVERIFY2(uebernommen != beim_oeffnen, qPrintable(uebernommen.join(u'|')));
        Haupt_fenster neu;
        QCOMPARE(uebernommen, texte(&neu));
    }

    // Favourites on top, ticked; the search narrows the others by their beginning; a tick moves
    // its row up a moment later and survives a new search.
    void favoriten()
    {
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Gamma Front");
        vyk_einstellungen* f = oeffnen();
        using zeile = Einstellungen::fraktions_zeile;
        QCOMPARE(f->fraktions_zeilen(), (QList<zeile>{{"Gamma Front", true}, {"Alpha Union", false}, {"Beta Corp", false}}));
        f->steuerelement<QLineEdit>(QStringLiteral("tf_suche_fuer_fraktionen"))->setText(QStringLiteral("be"));
        QCOMPARE(f->fraktions_zeilen(), (QList<zeile>{{"Gamma Front", true}, {"Beta Corp", false}}));
        f->steuerelement<QLineEdit>(QStringLiteral("tf_suche_fuer_fraktionen"))->clear();
        auto* liste = f->steuerelement<QAbstractItemView>(QStringLiteral("lb_bevorzugte_fraktionen"));
        auto* modell = qobject_cast<QStandardItemModel*>(liste->model());
        QVERIFY(modell);
        modell->item(2, 0)->setCheckState(Qt::Checked);
        QTRY_COMPARE(f->fraktions_zeilen(),
                     (QList<zeile>{{"Beta Corp", true}, {"Gamma Front", true}, {"Alpha Union", false}}));
        f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen"))->click();
        QCOMPARE(zvf::e_gewaehlte_fraktionen, QStringLiteral("Beta Corp\tGamma Front"));
    }

    // A click on a caption acts like a click on its box, with the box's governing effect.
    void freigabe_ueber_beschriftung()
    {
        zvf::flag_einst_zeige_hval_perm = true;
        vyk_einstellungen* f = oeffnen();
        auto* dauerhaft = f->steuerelement<QCheckBox>(QStringLiteral("cb_zusatzfenster_expl_dat_perm_zeigen"));
        QVERIFY(dauerhaft->isChecked());
        f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"))->setCurrentIndex(2);
        QTest::mouseClick(f->steuerelement<QLabel>(QStringLiteral("cb_zusatzfenster_expl_dat_zeigen_tx")), Qt::LeftButton);
        QVERIFY(!f->steuerelement<QCheckBox>(QStringLiteral("cb_zusatzfenster_expl_dat_zeigen"))->isChecked());
        QVERIFY(!dauerhaft->isChecked());
        QVERIFY(!dauerhaft->isEnabled());
        QVERIFY(!f->steuerelement<QLabel>(QStringLiteral("cb_zusatzfenster_expl_dat_perm_zeigen_tx"))->isEnabled());
        f->steuerelement<QCheckBox>(QStringLiteral("cb_bio_daten_ermitteln_erlauben"))->setChecked(false);
        auto* bio = f->steuerelement<QCheckBox>(QStringLiteral("cb_zusatzfenster_bio_dat_im_syst_zeigen"));
        QVERIFY(!bio->isEnabled());
        QVERIFY(bio->isChecked());
    }

    // On a machine without a speech engine the test of a spoken reaction is not silent: the
    // player is told so in a message, and the error line names the text that was not spoken. The
    // program's own platform services, asked for an engine no machine has.
    void test_ohne_sprachausgabe_data()
    {
        QTest::addColumn<int>("reaktion");
        QTest::newRow("Ansage") << 2;
        QTest::newRow("Spielernachricht vorlesen") << 3;
    }
    void test_ohne_sprachausgabe()
    {
        QFETCH(int, reaktion);
        qt_plattform_dienste plattform(QStringLiteral("keine-sprachausgabe"));
        plattform_dienste* vorher = setze_dienste(&plattform);
        const auto zurueck = qScopeGuard([vorher] { setze_dienste(vorher); });
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"))->setCurrentIndex(1);
        QTest::mouseClick(f->rb_ton_bei_spieler_nachricht_tx(reaktion), Qt::LeftButton);
        QVERIFY(f->rb_ton_bei_spieler_nachricht(reaktion)->isChecked());
        auto* test = f->steuerelement<QPushButton>(QStringLiteral("pb_test_ton"));
        QVERIFY(test->isEnabled());

        QSignalSpy fehlerzeile(&aenderungs_meldungen::spiel_zustand(), &spiel_zustand_meldungen::fehler_zeile);
        QStringList meldungen;
        bei_dialog antwort([&meldungen](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                meldungen << box->text();
                box->accept();
            }
        });
        QTest::mouseClick(test, Qt::LeftButton);
        // Told beside the button at once, with what helps; no box covers the window.
        auto* ergebnis = f->steuerelement<QLabel>(QStringLiteral("la_test_ton_ergebnis"));
        QVERIFY(ergebnis);
        QVERIFY2(ergebnis->text().startsWith(QStringLiteral("Nicht gesprochen. Keine Sprachausgabe eingerichtet")),
                 qPrintable(ergebnis->text()));
        QVERIFY(ergebnis->text().contains(QStringLiteral("qt6-speech-speechd-plugin")));
        QTest::qWait(50);
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'|')));
        QCOMPARE(texte(fehlerzeile),
                 QStringList{QStringLiteral("Keine Sprachausgabe, nicht gesprochen: \"Nachricht von Spieler x y z\"")});
    }

    // A stored reaction that no radio button carries opens none and is kept; a set index outside
    // its range finds no control.
    void index_ausserhalb()
    {
        zvf::w_flag_ton_auswahl = 7;
        zvf::w_index_tonauswahl = 42;
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        QCOMPARE(f->rb_ton_bei_spieler_nachricht(7), nullptr);
        QCOMPARE(f->rb_ton_bei_spieler_nachricht(-1), nullptr);
        QCOMPARE(f->tf_bkz_min_wert(2), nullptr);
        QCOMPARE(f->tf_rkz_min_wert(3), nullptr);
        for (qint64 i = 0; i < 4; ++i)
            QVERIFY(!f->rb_ton_bei_spieler_nachricht(i)->isChecked());
        f->steuerelement<QPushButton>(QStringLiteral("pb_aenderungen_uebernehmen"))->click();
        QCOMPARE(zvf::w_flag_ton_auswahl, 7);
    }

    // The masks' "#" is one digit; the factor takes a decimal point or comma.
    void eingabe_masken_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("faktor komma") << "tf_faktor_ueber_demand" << "0,5" << true;
        QTest::newRow("faktor punkt") << "tf_faktor_ueber_demand" << "0.5" << true;
        QTest::newRow("faktor zwei stellen") << "tf_faktor_ueber_demand" << "12" << false;
        QTest::newRow("faktor buchstabe") << "tf_faktor_ueber_demand" << "a" << false;
        QTest::newRow("minuten drei ziffern") << "tf_zeit_fael_mis_zeigen" << "007" << true;
        QTest::newRow("minuten vier ziffern") << "tf_zeit_fael_mis_zeigen" << "1000" << false;
        QTest::newRow("planetenwert acht ziffern") << "tf_min_wert_fuer_planeten_extra_anz" << "12345678" << true;
        QTest::newRow("bio zeichen") << "tf_min_wert_fuer_biosign_extra_anz" << "-1" << false;
    }
    void eingabe_masken()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(bool, erlaubt);
        vyk_einstellungen* f = oeffnen();
        const QValidator* pruefer = f->steuerelement<QLineEdit>(feld)->validator();
        QVERIFY(pruefer);
        QString t = text;
        int pos = 0;
        QCOMPARE(pruefer->validate(t, pos) == QValidator::Acceptable, erlaubt);
    }

    // Nothing the window offers is cut: the font-size pop-up shows "0=Systemfont" whole, and a
    // long faction name wraps in its row instead of ending at the list's edge.
    void nichts_abgeschnitten()
    {
        zvf::e_alle_fraktionen = {QStringLiteral("Alliance Rapid-reaction Corps of LHS 1234"), QStringLiteral("Beta Corp")};
        qt_plattform_dienste plattform;
        plattform_dienste* vorher = setze_dienste(&plattform);
        vyk_einstellungen* f = oeffnen();
        setze_dienste(vorher);
        QVERIFY(f);
        auto* seiten = f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"));
        for (int seite = 0; seite < 4; ++seite) {
            seiten->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            for (QComboBox* auswahl : f->findChildren<QComboBox*>())
                if (auswahl->isVisible())
                    QVERIFY2(auswahl->width() >= auswahl->sizeHint().width(), qPrintable(auswahl->objectName()));
        }
        auto* font = f->steuerelement<QComboBox>(QStringLiteral("pu_fontgroesse"));
        QCOMPARE(font->itemText(0), QStringLiteral("0=Systemfont"));

        seiten->setCurrentIndex(0);
        auto* liste = f->steuerelement<QAbstractItemView>(QStringLiteral("lb_bevorzugte_fraktionen"));
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Painting lets the rows grow to the text they hold.
        liste->viewport()->repaint();
        QCoreApplication::processEvents();
        liste->viewport()->repaint();
        const QModelIndex lang = liste->model()->index(0, 0);
        QCOMPARE(lang.data().toString(), QStringLiteral("Alliance Rapid-reaction Corps of LHS 1234"));
        const QRect zelle = liste->visualRect(lang);
        const int text_breite = zelle.width() - liste->style()->pixelMetric(QStyle::PM_IndicatorWidth) - 12;
        const QRect noetig = liste->fontMetrics().boundingRect(QRect(0, 0, text_breite, 1000), Qt::TextWordWrap, lang.data().toString());
        QVERIFY2(noetig.width() <= text_breite && noetig.height() <= zelle.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(noetig.width()).arg(noetig.height()).arg(text_breite).arg(zelle.height())));
    }

    // The favourite-factions list gives each row the height of its own name: short names one
    // line, a long one wrapped whole over several, so more factions show than if every row took
    // the long one's height; at the system size and at the font setting 16, light and dark.
    void fraktionen_zeilen_nach_text_data()
    {
        QTest::addColumn<qint64>("schrift");
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("Systemschrift") << qint64(0) << false;
        QTest::newRow("16 hell") << qint64(16) << false;
        QTest::newRow("16 dunkel") << qint64(16) << true;
    }
    void fraktionen_zeilen_nach_text()
    {
        QFETCH(qint64, schrift);
        QFETCH(bool, dunkel);
        zvf::k_font_size = schrift;
        if (dunkel)
            zvf::lege_farbschema_fest(true, farbe_rgb(42, 46, 50), farbe_rgb(230, 230, 230));
        const QString lang = QStringLiteral("Alliance Rapid-reaction Corps of LHS 1234");
        zvf::e_alle_fraktionen = {lang};
        for (int i = 0; i < 20; ++i)
            zvf::e_alle_fraktionen.append(QStringLiteral("Partei %1").arg(i, 2, 10, QLatin1Char('0')));
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        auto* liste = f->steuerelement<QAbstractItemView>(QStringLiteral("lb_bevorzugte_fraktionen"));
        QCoreApplication::processEvents();
        fenster_bild(*f, QStringLiteral("einstellungen_fraktionen_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        const QFontMetrics mass(liste->font());
        const int linie = mass.lineSpacing();
        int hoechste = 0;
        int sichtbar = 0;
        bool lang_gesehen = false;
        for (int z = 0; z < liste->model()->rowCount(); ++z) {
            const QModelIndex i = liste->model()->index(z, 0);
            const QRect r = liste->visualRect(i);
            if (!r.isValid() || r.top() >= liste->viewport()->height())
                break;
            hoechste = std::max(hoechste, r.height());
            if (r.bottom() < liste->viewport()->height())
                ++sichtbar;
            if (i.data().toString() == lang) {
                lang_gesehen = true;
                const int text_breite = r.width() - (haken_rechteck(liste, i).right() - r.left() + 1) - 6;
                const QRect noetig = mass.boundingRect(QRect(0, 0, text_breite, 1000), Qt::TextWordWrap, lang);
                QVERIFY2(r.height() >= 2 * linie && noetig.height() <= r.height(),
                         qPrintable(QStringLiteral("%1 in %2").arg(noetig.height()).arg(r.height())));
            } else {
                QVERIFY2(r.height() < 2 * linie, qPrintable(i.data().toString()));
            }
        }
        QVERIFY(lang_gesehen);
        const int alle_gleich = liste->viewport()->height() / hoechste;
        QVERIFY2(sichtbar > alle_gleich, qPrintable(QStringLiteral("%1 <= %2").arg(sichtbar).arg(alle_gleich)));
    }

    // The routes page's first row reads as one sentence: the jumps field stands 2 pixels after
    // the words "Aktuelle Elite Route ab", not after blanks behind them, and the rest follows
    // 2 pixels after the field.
    void sprung_feld_folgt_dem_text_data()
    {
        QTest::addColumn<qint64>("schrift");
        QTest::newRow("Systemschrift") << qint64(0);
        QTest::newRow("16") << qint64(16);
    }
    void sprung_feld_folgt_dem_text()
    {
        QFETCH(qint64, schrift);
        zvf::k_font_size = schrift;
        qt_plattform_dienste plattform;
        plattform_dienste* vorher = setze_dienste(&plattform);
        vyk_einstellungen* f = oeffnen();
        setze_dienste(vorher);
        QVERIFY(f);
        auto* text = f->steuerelement<QLabel>(QStringLiteral("Label16"));
        auto* feld = f->steuerelement<QLineEdit>(QStringLiteral("tf_min_wert_fuer_sprunganz"));
        auto* danach = f->steuerelement<QLabel>(QStringLiteral("Label17"));
        QVERIFY(text && feld && danach);
        QCOMPARE(text->text(), QStringLiteral("Aktuelle Elite Route ab"));
        const int text_ende = text->mapTo(f, QPoint(0, 0)).x() + text->width();
        QVERIFY2(text->width() <= text->fontMetrics().horizontalAdvance(text->text()) + 1,
                 qPrintable(QStringLiteral("%1 für %2").arg(text->width()).arg(text->fontMetrics().horizontalAdvance(text->text()))));
        QCOMPARE(feld->mapTo(f, QPoint(0, 0)).x(), text_ende + 2);
        QCOMPARE(danach->mapTo(f, QPoint(0, 0)).x(), feld->mapTo(f, QPoint(0, 0)).x() + feld->width() + 2);
    }

    // "Ordnerauswahl" on the routes page opens the real folder dialog under its title, with the
    // prompt above the folders, at the folder the label shows; a folder chosen with "Auswahl"
    // shows in the label in the platform's notation, a cancelled dialog leaves the label as it
    // was. The setting itself waits for the take-over.
    void download_ordner_data()
    {
        QTest::addColumn<bool>("waehlen");
        QTest::newRow("gewählt") << true;
        QTest::newRow("abgebrochen") << false;
    }
    void download_ordner()
    {
        QFETCH(bool, waehlen);
        TestOrdner start;
        TestOrdner ziel;
        ziel.schreibe(QStringLiteral("route.csv"), "System\r\n");
        zvf::e_download_folder = QDir::toNativeSeparators(QDir::cleanPath(start.pfad()));
        qt_plattform_dienste plattform;
        plattform_dienste* vorher = setze_dienste(&plattform);
        vyk_einstellungen* f = oeffnen();
        QVERIFY(f);
        f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"))->setCurrentIndex(3);
        auto* knopf = f->steuerelement<QPushButton>(QStringLiteral("Button1"));
        auto* label = f->steuerelement<QLabel>(QStringLiteral("tl_pfad_download_ordner"));
        QVERIFY(knopf && label && knopf->isVisible());
        QString titel, prompt, im_ordner;
        bei_dialog d([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            titel = dialog->windowTitle();
            if (auto* zeile = dialog->findChild<QLabel*>(QStringLiteral("prompt")))
                prompt = zeile->text();
            im_ordner = QDir::cleanPath(dialog->directory().absolutePath());
            auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(knoepfe);
            if (waehlen) {
                dialog->setDirectory(ziel.pfad());
                QTest::mouseClick(knoepfe->button(QDialogButtonBox::Open), Qt::LeftButton);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(knopf, Qt::LeftButton);
        setze_dienste(vorher);
        QCOMPARE(titel, QStringLiteral("Downloadordnerauswahl"));
        QCOMPARE(prompt, QStringLiteral("W\u00e4hle den Ordner f\u00fcr die Downloaddaten von Spansh aus"));
        QCOMPARE(im_ordner, QDir::cleanPath(start.pfad()));
        QCOMPARE(label->text(), waehlen ? QDir::toNativeSeparators(QDir::cleanPath(ziel.pfad())) : zvf::e_download_folder);
        QCOMPARE(zvf::e_download_folder, QDir::toNativeSeparators(QDir::cleanPath(start.pfad())));
    }

    // Pictures of the four pages (with KORVANE_BILDER_ORDNER set).
    void bilder_aller_seiten()
    {
        const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
        if (ordner.isEmpty())
            QSKIP("KORVANE_BILDER_ORDNER nicht gesetzt");
        zvf::e_gewaehlte_fraktionen = QStringLiteral("Gamma Front");
        zvf::e_alle_fraktionen.append(QStringLiteral("Alliance Rapid-reaction Corps of LHS 1234"));
        // The real text widths fit the rows to their captions.
        qt_plattform_dienste plattform;
        plattform_dienste* vorher = setze_dienste(&plattform);
        vyk_einstellungen* f = oeffnen();
        setze_dienste(vorher);
        auto* seiten = f->steuerelement<QStackedWidget>(QStringLiteral("tp_einstellungen_pp"));
        for (int seite = 0; seite < 4; ++seite) {
            seiten->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            QVERIFY(f->grab().save(QDir(ordner).filePath(QStringLiteral("einstellungen_seite%1.png").arg(seite + 1))));
        }
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_einstellungs_fenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_einstellungs_fenster.moc"
