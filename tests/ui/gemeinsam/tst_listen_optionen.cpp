// The lists' options as the builder's table rows give them, through real lists built from a
// table: a too wide text ends in "..", the grid lines, the colour of a chosen row, a chosen row
// the user cannot take away, the headings and the room below the rows in the colour scheme, a
// heading without sort mark, the columns' alignment, rows as high as their own texts and the
// multi-line editor.

#include "core/zentrale_variablen_festlegungen.h"
#include "support/test_umgebung.h"
#include "support/ui/fenster_bild.h"
#include "ui/app/korvane_app.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/listen_kopf.h"
#include "ui/gemeinsam/zellen_delegat.h"

#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Shows what the list's painter would draw in a cell: the text after shortening.
class pruef_delegat : public zellen_delegat {
public:
    using zellen_delegat::zellen_delegat;
    QString gezeigter_text(const listen_feld* liste, const QModelIndex& index) const
    {
        QStyleOptionViewItem opt;
        opt.initFrom(liste);
        opt.rect = liste->visualRect(index);
        opt.font = liste->font();
        opt.fontMetrics = QFontMetrics(opt.font);
        opt.textElideMode = liste->textElideMode();
        if (liste->wordWrap())
            opt.features |= QStyleOptionViewItem::WrapText;
        initStyleOption(&opt, index);
        return opt.text;
    }
    // The width the text has in its cell (what the style draws it in).
    int text_platz(const listen_feld* liste, const QModelIndex& index) const
    {
        QStyleOptionViewItem opt;
        opt.initFrom(liste);
        opt.rect = liste->visualRect(index);
        opt.font = liste->font();
        opt.fontMetrics = QFontMetrics(opt.font);
        QStyledItemDelegate::initStyleOption(&opt, index);
        const int rand = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, liste) + 1;
        return liste->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, liste).width() - 2 * rand;
    }
};

// A window with one list built from a table row of `einstellungen`, rows given by `zeilen`.
struct liste_im_fenster {
    QWidget fenster;
    std::unique_ptr<fenster_bauer> bauer;
    listen_feld* liste = nullptr;
    QByteArray einstellungen;

    liste_im_fenster(const QByteArray& e, const QList<QStringList>& zeilen, QSize groesse = QSize(300, 200),
                     const char* koepfe = "Name\tWert")
        : einstellungen(e)
    {
        const element_zeile tabelle[] = {
            {"lb_probe", element_art::liste, "", 0, 0, 0, groesse.width(), groesse.height(), "LTRB", 0, koepfe,
             einstellungen.constData(), ""},
        };
        fenster.resize(groesse);
        bauer = std::make_unique<fenster_bauer>(&fenster, groesse, &fenster);
        const QString fehler = bauer->baue_ganz(tabelle);
        if (!fehler.isEmpty())
            qWarning("%s", qPrintable(fehler));
        liste = bauer->element_als<listen_feld>(QStringLiteral("lb_probe"));
        liste->setze_zeilen(zeilen);
    }

    void zeige()
    {
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCoreApplication::processEvents();
    }
    QImage bild() const { return liste->viewport()->grab().toImage(); }
    QColor farbe(const QPoint& ort) const { return bild().pixelColor(ort); }
};

QColor schema(const farbe_rgb& f) { return QColor::fromRgb(f.rgb()); }

// The shortening as the lists did it before: one character less each time, measuring the whole
// rest, from the longest beginning down. Its cost grows with the square of the text's length;
// its results are the ones to keep.
QString mit_punkten_zeichenweise(const QString& text, const QFontMetrics& mass, int breite)
{
    const QString punkte = QStringLiteral("..");
    for (qsizetype n = text.size() - 2; n > 0; --n) {
        if (text.at(n - 1).isHighSurrogate())
            continue;
        const QString kandidat = text.left(n) + punkte;
        if (mass.horizontalAdvance(kandidat) < breite)
            return kandidat;
    }
    return punkte;
}

// The longest line of the fixture journals (a StoredModules event of some 26,000 characters).
constexpr char k_lange_journal[] = "Journal.2025-02-01T224952.01.log";
QString lange_journal_zeile()
{
    QFile datei(journal_ordner() + QLatin1String(k_lange_journal));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QString laengste;
    for (const QByteArray& zeile : datei.readAll().split('\n'))
        if (zeile.size() > laengste.size())
            laengste = QString::fromUtf8(zeile).trimmed();
    return laengste;
}

// `zeile` repeated to `laenge` characters.
QString verlaengert(const QString& zeile, qsizetype laenge)
{
    QString text;
    while (text.size() < laenge)
        text += zeile;
    return text.left(laenge);
}

bool hat_farbe_in(const QImage& bild, const QRect& r, const QColor& farbe)
{
    for (int y = std::max(0, r.top()); y <= std::min(bild.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(bild.width() - 1, r.right()); ++x)
            if (bild.pixelColor(x, y) == farbe)
                return true;
    return false;
}

}

class tst_listen_optionen : public QObject {
    Q_OBJECT
private slots:
    void init() { zvf::lege_farbschema_fest(false, farbe_rgb(239, 239, 239), farbe_rgb(0, 0, 0)); }

    // A text as wide as its cell or wider ends in "..": the longest beginning, at least two
    // characters shorter, that with ".." is narrower than the cell. A text narrower than the
    // cell stays whole, one that fits without the blanks around it shows without them; a list
    // that wraps keeps the whole text where it can wrap.
    void kuerzung_mit_punkten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<bool>("gekuerzt");
        QTest::newRow("zu breit") << QStringLiteral("Gewebeprobe von Thargoidenschiffstyp Medusa") << QByteArray("breiten=60,*")
                                  << true;
        QTest::newRow("kurz") << QStringLiteral("Gold") << QByteArray("breiten=60,*") << false;
        QTest::newRow("umbruch") << QStringLiteral("Gewebeprobe von Thargoidenschiffstyp Medusa")
                                 << QByteArray("breiten=60,*;umbruch") << false;
        // Blanks around a text only pad it.
        QTest::newRow("Leerzeichen") << QStringLiteral("    Gold    ") << QByteArray("breiten=40,*") << false;
        // An amount has no place to wrap: the style would draw it on one line, its last digits
        // clipped by the cell's edge. Right-aligned or not, it ends in "..".
        QTest::newRow("Betrag") << QStringLiteral("1.129.921") << QByteArray("breiten=30,*;rechts=0") << true;
        QTest::newRow("Betrag, umbruch") << QStringLiteral("1.129.921") << QByteArray("breiten=30,*;umbruch;rechts=0") << true;
        QTest::newRow("Betrag passt, umbruch") << QStringLiteral("14.600") << QByteArray("breiten=120,*;umbruch;rechts=0")
                                               << false;
    }
    void kuerzung_mit_punkten()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, einstellungen);
        QFETCH(bool, gekuerzt);
        liste_im_fenster f(einstellungen, {{text, QStringLiteral("1")}});
        auto* maler = new pruef_delegat(f.liste);
        f.liste->setItemDelegate(maler);
        f.zeige();
        const QModelIndex zelle = f.liste->model()->index(0, 0);
        const QString gezeigt = maler->gezeigter_text(f.liste, zelle);
        if (!gekuerzt) {
            QCOMPARE(gezeigt, text.trimmed() == text ? text : text.trimmed());
            return;
        }
        const int platz = maler->text_platz(f.liste, zelle);
        QVERIFY(platz > 0);
        QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && !gezeigt.endsWith(QStringLiteral("...")), qPrintable(gezeigt));
        const QString anfang = gezeigt.chopped(2);
        QVERIFY(text.startsWith(anfang));
        QVERIFY(anfang.size() <= text.size() - 2);
        const QFontMetrics mass(f.liste->font());
        QVERIFY(mass.horizontalAdvance(gezeigt) < platz);
        // The longest such beginning: one character more would not fit.
        QVERIFY(mass.horizontalAdvance(text.left(anfang.size() + 1) + QStringLiteral("..")) >= platz);
    }

    // The rule by itself: a text exactly as wide as the cell is cut (at least two characters
    // less), one pixel narrower stays; a cell too narrow even for ".." shows "..".
    void punkte_regel()
    {
        const QFontMetrics mass(QApplication::font());
        const QString text = QStringLiteral("Kampfzonen");
        const int breite = mass.horizontalAdvance(text);
        const QString genau = listen_feld::mit_punkten(text, mass, breite);
        QVERIFY(genau.endsWith(QStringLiteral("..")));
        QVERIFY(genau.size() - 2 <= text.size() - 2);
        QVERIFY(mass.horizontalAdvance(genau) < breite);
        QCOMPARE(listen_feld::mit_punkten(QStringLiteral("ab"), mass, 1), QStringLiteral(".."));
    }

    // The shortening measures few beginnings and finds what the character-by-character search
    // found, on short and long texts, proportional and fixed fonts, narrow and wide cells: texts
    // that fit whole, ones of a few characters, pairs of surrogates (that are never split),
    // combining accents, a joined script, NUL characters and tabs, and journal lines.
    void punkte_wie_zeichenweise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fest");
        QTest::addColumn<int>("breite");
        const auto zeilen_fuer = [](const QList<std::pair<const char*, QString>>& texte) {
            for (const auto& [name, text] : texte)
                for (const bool fest : {false, true})
                    for (const int breite : {-5, 0, 1, 12, 40, 133, 400, 1500})
                        QTest::addRow("%s, %s, %d", name, fest ? "fest" : "proportional", breite) << text << fest << breite;
        };
        zeilen_fuer({
            {"leer", QString()},
            {"ein Zeichen", QStringLiteral("a")},
            {"zwei Zeichen", QStringLiteral("ab")},
            {"drei Zeichen", QStringLiteral("abc")},
            {"Wort", QStringLiteral("Kampfzonen")},
            {"Satz", QStringLiteral("Gewebeprobe von Thargoidenschiffstyp Medusa aus dem Pleiadennebel")},
            {"Surrogate", QStringLiteral("\U0001F680\U0001F680 Flottentr\u00E4ger \U0001F680\U0001F680\U0001F680 Sprung")},
            {"Akzente", QStringLiteral("Cafe\u0301 Ele\u0301ment Se\u0301ance Re\u0301sume\u0301 Ne\u0301e")},
            {"verbundene Schrift", QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 \u0641\u064A "
                                                  "\u0627\u0644\u0645\u062D\u0637\u0629 \u0627\u0644\u0641\u0636\u0627\u0626\u064A\u0629")},
            {"NUL und Tab", QStringLiteral("Name\tWert") + QChar(0) + QStringLiteral("Rest\tmehr") + QChar(0) + QStringLiteral("Ende")},
        });
        // After the rows above, so that a missing journal fails this test and not the program.
        KORVANE_ECHTE_DATEN(journal_ordner(), k_lange_journal);
        const QString zeile = lange_journal_zeile();
        QVERIFY(zeile.size() > 20000);
        zeilen_fuer({{"Journalzeile 300", zeile.left(300)}, {"Journalzeile 2500", zeile.left(2500)}});
    }
    void punkte_wie_zeichenweise()
    {
        QFETCH(QString, text);
        QFETCH(bool, fest);
        QFETCH(int, breite);
        const QFontMetrics mass(fest ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font());
        int messungen = 0;
        const QString gekuerzt = listen_feld::mit_punkten(
            text, [&](const QString& t) { ++messungen; return mass.horizontalAdvance(t); }, breite);
        QCOMPARE(gekuerzt, mit_punkten_zeichenweise(text, mass, breite));
        QCOMPARE(listen_feld::mit_punkten(text, mass, breite), gekuerzt);
        QVERIFY2(messungen <= 40, qPrintable(QString::number(messungen)));
    }

    // A journal line of 50,000 characters into a cell of 400 pixels: a few dozen beginnings
    // measured at most, none much longer than the one that fits. The result is the one the
    // character-by-character search finds; found here on a beginning of 1,000 characters, already
    // many times wider than the cell, as a longer beginning only widens.
    void punkte_lange_zeile()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), k_lange_journal);
        const QString text = verlaengert(lange_journal_zeile(), 50000);
        QCOMPARE(text.size(), 50000);
        for (const bool fest : {false, true}) {
            const QFontMetrics mass(fest ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font());
            QVERIFY(mass.horizontalAdvance(text.left(1000)) > 4 * 400);
            int messungen = 0;
            qsizetype laengste_messung = 0;
            const QString gekuerzt = listen_feld::mit_punkten(
                text,
                [&](const QString& t) {
                    ++messungen;
                    laengste_messung = std::max(laengste_messung, t.size());
                    return mass.horizontalAdvance(t);
                },
                400);
            QCOMPARE(gekuerzt, mit_punkten_zeichenweise(text.left(1000), mass, 400));
            QVERIFY2(messungen <= 30, qPrintable(QString::number(messungen)));
            QVERIFY2(laengste_messung <= 2 * gekuerzt.size() + 8, qPrintable(QString::number(laengste_messung)));
        }
    }

    // The event search's result: rows of whole journal lines, up to 50,000 characters. Each
    // long cell shows the beginning that fits its cell followed by "..", one line high, at the
    // list's first width, widened and narrowed again, and on the rows a wheel turn brings
    // into view.
    void lange_zeilen_in_der_liste()
    {
        KORVANE_ECHTE_DATEN(journal_ordner(), k_lange_journal);
        const QString zeile = lange_journal_zeile();
        QList<QStringList> zeilen;
        for (int i = 0; i < 60; ++i)
            zeilen.append({QStringLiteral("Event%1").arg(i), verlaengert(zeile.mid(i), i % 3 == 0 ? 50000 : 23512)});
        liste_im_fenster f("breiten=20%,80%", zeilen, QSize(700, 300), "Liste\tText");
        auto* maler = new pruef_delegat(f.liste);
        f.liste->setItemDelegate(maler);
        f.zeige();
        const QFontMetrics mass(f.liste->font());
        const auto pruefe_sichtbare = [&](const char* wo) {
            QCoreApplication::processEvents();
            f.bild();
            int geprueft = 0;
            for (int r = 0; r < zeilen.size(); ++r) {
                const QModelIndex zelle = f.liste->model()->index(r, 1);
                const QRect rechteck = f.liste->visualRect(zelle);
                if (!rechteck.intersects(f.liste->viewport()->rect()))
                    continue;
                ++geprueft;
                const int platz = maler->text_platz(f.liste, zelle);
                const QString gezeigt = maler->gezeigter_text(f.liste, zelle);
                QVERIFY2(gezeigt == listen_feld::mit_punkten(zeilen[r][1], mass, platz), wo);
                QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && mass.horizontalAdvance(gezeigt) < platz, wo);
                QVERIFY2(rechteck.height() < 2 * mass.lineSpacing(), wo);
            }
            QVERIFY2(geprueft >= 3, wo);
        };
        pruefe_sichtbare("erste Breite");
        const int schmal = maler->gezeigter_text(f.liste, f.liste->model()->index(0, 1)).size();
        f.fenster.resize(1800, 900);
        QTRY_VERIFY(f.liste->width() > 1700);
        pruefe_sichtbare("breit");
        QVERIFY(maler->gezeigter_text(f.liste, f.liste->model()->index(0, 1)).size() > 2 * schmal);
        f.fenster.resize(700, 300);
        QTRY_VERIFY(f.liste->width() < 800);
        pruefe_sichtbare("wieder schmal");
        const QPoint mitte = f.liste->viewport()->rect().center();
        for (int schritt = 0; schritt < 5; ++schritt) {
            QWheelEvent rad(mitte, f.liste->viewport()->mapToGlobal(mitte), {}, QPoint(0, -120), Qt::NoButton, {},
                            Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(f.liste->viewport(), &rad);
        }
        QVERIFY(f.liste->indexAt(QPoint(1, 1)).row() >= 10);
        pruefe_sichtbare("gerollt");
    }

    // Grid lines by pixel: "gitter=beide" between rows and columns, "gitter" between the columns
    // only, none without the setting.
    void gitter_data()
    {
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<bool>("senkrecht");
        QTest::addColumn<bool>("waagrecht");
        QTest::newRow("beide") << QByteArray("breiten=50%,50%;gitter=beide") << true << true;
        QTest::newRow("senkrecht") << QByteArray("breiten=50%,50%;gitter") << true << false;
        QTest::newRow("keins") << QByteArray("breiten=50%,50%") << false << false;
    }
    void gitter()
    {
        QFETCH(QByteArray, einstellungen);
        QFETCH(bool, senkrecht);
        QFETCH(bool, waagrecht);
        liste_im_fenster f(einstellungen, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
        f.zeige();
        const QColor fuellung = schema(zvf::my_fill_color);
        const QRect zelle = f.liste->visualRect(f.liste->model()->index(0, 1));
        const QImage bild = f.bild();
        // Far from the texts: the cell's right edge in its lower half, its bottom edge left of its middle.
        const QColor rechts = bild.pixelColor(zelle.right(), zelle.bottom() - 2);
        const QColor unten = bild.pixelColor(zelle.center().x(), zelle.bottom());
        QCOMPARE(rechts != fuellung, senkrecht);
        QCOMPARE(unten != fuellung, waagrecht);
    }

    // Below the grid line between the rows a text keeps its last pixel row: an underscore shows
    // as it does without the line ("$Codex_Ent_" read "$Codex  En" at 9 points).
    void gitter_ueber_dem_unterstrich()
    {
        const QString text = QStringLiteral("$Codex_Ent_Bacterial_Name;");
        // The text's dark pixels in its cell, but for the column's grid line at the cell's right.
        const auto dunkle = [&](const QByteArray& einstellungen) {
            liste_im_fenster f(einstellungen, {{text, QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}}, QSize(400, 120));
            f.zeige();
            const QRect zelle = f.liste->visualRect(f.liste->model()->index(0, 0)).adjusted(0, 0, -1, 0);
            const QImage bild = f.bild();
            int n = 0;
            for (int y = zelle.top(); y <= zelle.bottom(); ++y)
                for (int x = zelle.left(); x <= zelle.right(); ++x)
                    n += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
            return n;
        };
        const int ohne_linie = dunkle("breiten=90%,10%;gitter");
        QVERIFY(ohne_linie > 0);
        QCOMPARE(dunkle("breiten=90%,10%;gitter=beide"), ohne_linie);
    }

    // A heading wider than its column ends in ".." and shows its whole text as the tool tip where
    // the pointer rests on it; a heading that fits has none. Where the headings wrap, a heading
    // of several words takes as many lines as it needs, whole, and the heading row grows to them.
    void kopf_gekuerzt_und_umgebrochen()
    {
        liste_im_fenster f("breiten=15%,*", {{QStringLiteral("a"), QStringLiteral("1")}}, QSize(300, 120), "Fra./Sys.\tWert");
        f.zeige();
        auto* kopf = qobject_cast<listen_kopf*>(f.liste->header());
        QVERIFY(kopf);
        const QString gezeigt = kopf->gezeigter_text(0);
        QVERIFY2(gezeigt.endsWith(QStringLiteral("..")) && gezeigt.size() < 9, qPrintable(gezeigt));
        QCOMPARE(kopf->gezeigter_text(1), QStringLiteral("Wert"));
        f.fenster.activateWindow();
        const QPoint auf_typ(kopf->sectionViewportPosition(0) + 10, kopf->height() / 2);
        QTest::mouseMove(kopf->viewport(), auf_typ - QPoint(2, 0));
        QTest::mouseMove(kopf->viewport(), auf_typ);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Fra./Sys."));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent frage(QEvent::ToolTip, QPoint(kopf->sectionViewportPosition(1) + 10, kopf->height() / 2), QPoint());
        QCoreApplication::sendEvent(kopf->viewport(), &frage);
        QVERIFY(!QToolTip::isVisible());

        liste_im_fenster zwei("breiten=*,20%", {{QStringLiteral("a"), QStringLiteral("1")}}, QSize(300, 120), "Name\tWert (MCr)");
        zwei.zeige();
        auto* kopf2 = qobject_cast<listen_kopf*>(zwei.liste->header());
        const int eine_zeile = kopf2->height();
        QVERIFY(kopf2->gezeigter_text(1).endsWith(QStringLiteral("..")));
        zwei.liste->setze_kopf_umbruch(true);
        QCoreApplication::processEvents();
        QCOMPARE(kopf2->gezeigter_text(1), QStringLiteral("Wert (MCr)"));
        QVERIFY2(kopf2->height() >= eine_zeile + kopf2->fontMetrics().height(), qPrintable(QString::number(kopf2->height())));
        // The list's rows begin below the grown heading row.
        QCOMPARE(zwei.liste->viewport()->geometry().top(), kopf2->geometry().bottom() + 1);
        fenster_bild(zwei.fenster, QStringLiteral("kopf_umbruch.png"));
    }

    // The chosen row by pixel, in the light and the dark scheme: pure blue with white text
    // ("auswahl=blau"), like every other row ("auswahl=keine"); the room below the rows in the
    // rows' fill and the headings in the scheme's heading colours, whatever the style's base.
    void farben_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<QColor>("auswahl_fuellung");
        QTest::addColumn<QColor>("auswahl_text");
        const QColor blau(0, 0, 255);
        const QColor weiss(255, 255, 255);
        for (const bool dunkel : {false, true}) {
            const char* schema_name = dunkel ? "dunkel" : "hell";
            QTest::addRow("%s blau", schema_name) << dunkel << QByteArray("breiten=50%,50%;auswahl=blau") << blau << weiss;
            // Invalid: the scheme's own fill and text.
            QTest::addRow("%s keine", schema_name) << dunkel << QByteArray("breiten=50%,50%;auswahl=keine") << QColor() << QColor();
        }
    }
    void farben()
    {
        QFETCH(bool, dunkel);
        QFETCH(QByteArray, einstellungen);
        QFETCH(QColor, auswahl_fuellung);
        QFETCH(QColor, auswahl_text);
        zvf::lege_farbschema_fest(dunkel, dunkel ? farbe_rgb(42, 46, 50) : farbe_rgb(239, 239, 239),
                                  dunkel ? farbe_rgb(230, 230, 230) : farbe_rgb(20, 20, 20));
        const QColor fuellung = schema(zvf::my_fill_color);
        const QColor text = schema(zvf::my_text_color);
        if (!auswahl_fuellung.isValid()) {
            auswahl_fuellung = fuellung;
            auswahl_text = text;
        }
        liste_im_fenster f(einstellungen, {{QStringLiteral("WWWW"), QStringLiteral("1")}, {QStringLiteral("MMMM"), QStringLiteral("2")}});
        // A style whose base differs from the scheme's fill (a dark style's darker base).
        QPalette stil = f.liste->palette();
        stil.setColor(QPalette::Base, QColor(27, 30, 32));
        stil.setColor(QPalette::Button, QColor(90, 10, 10));
        f.liste->setPalette(stil);
        f.liste->header()->setPalette(stil);
        f.zeige();
        QTest::mouseClick(f.liste->viewport(), Qt::LeftButton, {}, f.liste->visualRect(f.liste->model()->index(0, 0)).center());
        QCOMPARE(f.liste->selectionModel()->selectedRows().size(), 1);
        f.liste->clearFocus();
        QCoreApplication::processEvents();
        const QImage bild = f.bild();
        const QRect gewaehlt = f.liste->visualRect(f.liste->model()->index(0, 0));
        const QRect andere = f.liste->visualRect(f.liste->model()->index(1, 0));
        QCOMPARE(bild.pixelColor(gewaehlt.right() - 3, gewaehlt.center().y()), auswahl_fuellung);
        QVERIFY(hat_farbe_in(bild, gewaehlt, auswahl_text));
        QCOMPARE(bild.pixelColor(andere.right() - 3, andere.center().y()), fuellung);
        // Below the last row: the rows' fill, not the style's base.
        QCOMPARE(bild.pixelColor(10, f.liste->viewport()->height() - 3), fuellung);
        // The heading: the scheme's heading fill inside, its text colour in the text.
        QHeaderView* kopf = f.liste->header();
        const QImage kopf_bild = kopf->grab().toImage();
        const QRect abschnitt(kopf->sectionViewportPosition(0), 0, kopf->sectionSize(0), kopf->height());
        QCOMPARE(kopf_bild.pixelColor(abschnitt.right() - 4, abschnitt.center().y()), schema(zvf::my_fill_header_color));
        QVERIFY(hat_farbe_in(kopf_bild, abschnitt.adjusted(2, 2, -2, -2), schema(zvf::my_txt_header_color)));
        fenster_bild(f.fenster, QStringLiteral("listen_farben_%1_%2.png")
                                    .arg(dunkel ? QStringLiteral("dunkel") : QStringLiteral("hell"),
                                         QString::fromLatin1(einstellungen.mid(16))));
    }

    // A chosen row stays chosen with "auswahl_pflicht": a Ctrl+click or Ctrl+Space on it changes
    // nothing, in single and multiple selection; another row can be chosen. Without the setting
    // the Ctrl+click clears it.
    void auswahl_pflicht_data()
    {
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("pflicht") << QByteArray("auswahl_pflicht") << true;
        QTest::newRow("pflicht mehrfach") << QByteArray("mehrfach;auswahl_pflicht") << true;
        QTest::newRow("frei") << QByteArray("") << false;
    }
    void auswahl_pflicht()
    {
        QFETCH(QByteArray, einstellungen);
        QFETCH(bool, bleibt);
        liste_im_fenster f(einstellungen, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
        f.zeige();
        const auto klick = [&](int zeile, Qt::KeyboardModifiers tasten) {
            QTest::mouseClick(f.liste->viewport(), Qt::LeftButton, tasten,
                              f.liste->visualRect(f.liste->model()->index(zeile, 0)).center());
        };
        const auto gewaehlt = [&] { return f.liste->selectionModel()->selectedRows().size(); };
        klick(0, {});
        QCOMPARE(gewaehlt(), 1);
        klick(0, Qt::ControlModifier);
        QCOMPARE(gewaehlt(), bleibt ? 1 : 0);
        if (!bleibt)
            return;
        f.liste->setFocus();
        QTest::keyClick(f.liste, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(gewaehlt(), 1);
        klick(1, {});
        QCOMPARE(f.liste->selectionModel()->selectedRows().value(0).row(), 1);
    }

    // "ohne_sortierpfeil": a sorted list's heading shows no mark, the heading click still sorts
    // ("sortierbar"); without it the mark shows.
    void sortierpfeil_data()
    {
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<bool>("pfeil");
        QTest::newRow("ohne") << QByteArray("breiten=50%,50%;sortierbar;ohne_sortierpfeil") << false;
        QTest::newRow("mit") << QByteArray("breiten=50%,50%;sortierbar") << true;
    }
    void sortierpfeil()
    {
        QFETCH(QByteArray, einstellungen);
        QFETCH(bool, pfeil);
        liste_im_fenster f(einstellungen, {{QStringLiteral("b"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("2")}});
        f.zeige();
        QHeaderView* kopf = f.liste->header();
        kopf->setSortIndicator(-1, Qt::AscendingOrder);
        const QRect abschnitt(kopf->sectionViewportPosition(1), 0, kopf->sectionSize(1), kopf->height());
        const QImage vorher = kopf->grab().toImage().copy(abschnitt);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, abschnitt.center());
        QCOMPARE(f.liste->model()->index(0, 1).data().toString(), QStringLiteral("1"));
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, abschnitt.center());
        QCOMPARE(f.liste->model()->index(0, 1).data().toString(), QStringLiteral("2"));
        const QImage nachher = kopf->grab().toImage().copy(abschnitt);
        QCOMPARE(nachher != vorher, pfeil);
    }

    // "rechts=n": the column's texts end at its right edge; the others start at the left.
    void ausrichtung()
    {
        liste_im_fenster f("breiten=50%,50%;rechts=1", {{QStringLiteral("WW"), QStringLiteral("WW")}});
        f.zeige();
        const QImage bild = f.bild();
        const QRect links = f.liste->visualRect(f.liste->model()->index(0, 0));
        const QRect rechts = f.liste->visualRect(f.liste->model()->index(0, 1));
        // Text is where the pixels are dark (the light scheme's text on its light fill).
        const auto text_in = [&](const QRect& r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (bild.pixelColor(x, y).lightness() < 100)
                        return true;
            return false;
        };
        const int viertel = links.width() / 4;
        QVERIFY(text_in(links.adjusted(0, 0, -3 * viertel, 0)));
        QVERIFY(!text_in(links.adjusted(3 * viertel, 0, 0, 0)));
        QVERIFY(text_in(rechts.adjusted(3 * viertel, 0, 0, 0)));
        QVERIFY(!text_in(rechts.adjusted(0, 0, -3 * viertel, 0)));
    }

    // Rows as high as their own texts: a short text keeps one line beside a long one that wraps
    // whole over several; as the list grows wider the long row needs fewer lines, and narrower
    // again it takes its lines back.
    void zeilen_nach_text()
    {
        const QString lang = QStringLiteral("Gewebeprobe von Thargoidenschiffstyp Medusa aus dem Pleiadennebel");
        liste_im_fenster f("umbruch", {{QStringLiteral("Gold")}, {lang}}, QSize(140, 300), "Name");
        f.liste->setze_zeilen_nach_text(true);
        f.zeige();
        const auto hoehe = [&](int zeile) {
            QCoreApplication::processEvents();
            return f.liste->visualRect(f.liste->model()->index(zeile, 0)).height();
        };
        const QFontMetrics mass(f.liste->font());
        const int linie = mass.lineSpacing();
        const auto ganz = [&] {
            const int breite = f.liste->columnWidth(0) - 8;
            return mass.boundingRect(QRect(0, 0, breite, 10000), Qt::TextWordWrap, lang).height() <= hoehe(1);
        };
        QVERIFY2(hoehe(0) < 2 * linie, qPrintable(QString::number(hoehe(0))));
        const int schmal = hoehe(1);
        QVERIFY2(schmal >= 3 * linie && ganz(), qPrintable(QString::number(schmal)));
        f.fenster.resize(900, 300);
        QTRY_VERIFY(f.liste->width() > 800);
        QVERIFY2(hoehe(1) < 2 * linie, qPrintable(QString::number(hoehe(1))));
        QVERIFY(hoehe(0) < 2 * linie);
        f.fenster.resize(140, 300);
        QTRY_VERIFY(f.liste->width() < 200);
        QCOMPARE(hoehe(1), schmal);
        QVERIFY(ganz());
    }

    // "mehrzeilig": a cell the model lets edit opens a multi-line editor on a double click; its
    // text is there to select and copy.
    void mehrzeilige_bearbeitung()
    {
        QStandardItemModel modell(0, 2);
        liste_im_fenster f("breiten=50%,50%;mehrzeilig", {});
        auto* zelle = new QStandardItem(QStringLiteral("Zeile eins\nZeile zwei"));
        auto* fest = new QStandardItem(QStringLiteral("fest"));
        fest->setEditable(false);
        modell.appendRow({fest, zelle});
        f.liste->setModel(&modell);
        f.zeige();
        const QRect r = f.liste->visualRect(modell.index(0, 1));
        QTest::mouseClick(f.liste->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(f.liste->viewport(), Qt::LeftButton, {}, r.center());
        auto* feld = f.liste->viewport()->findChild<QPlainTextEdit*>();
        QVERIFY(feld);
        QCOMPARE(feld->toPlainText(), QStringLiteral("Zeile eins\nZeile zwei"));
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_listen_optionen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listen_optionen.moc"
