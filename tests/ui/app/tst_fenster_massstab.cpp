// Windows at larger fonts: the run's factor from the font the windows' texts take, the builder and
// the anchor helper at that factor, and a check over every window the program builds at the
// design font, at desktop fonts of 10 and 12 points and at the settings 12 and 16: no caption
// wider or taller than its control, every label and pop-up of one line able to end a longer text
// in "..", no two controls' texts on top of each other, no list column narrower than its
// heading's first letters; at the design font every control where it is today.
#include "core/aenderungs_meldungen.h"
#include "core/fehlerzeile.h"
#include "core/fenster_positionen.h"
#include "core/fenster_vorgaben.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/module_zuruecksetzen.h"
#include "support/test_umgebung.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/farbschema.h"
#include "support/ui/fenster_bild.h"
#include "support/ui/schrift_auf_zeit.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/app/sprach_ausgabe.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/eigene_farben.h"
#include "ui/gemeinsam/fenster_bauer.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/punkte_pop_up.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QSet>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace korvane_test;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

// Texts measured in their font, as the program measures them; everything else recorded.
struct messende_dienste : AufzeichnendeDienste {
    qt_plattform_dienste echt;
    double text_breite(const QString& text, const QString& schrift, double groesse) override
    {
        return echt.text_breite(text, schrift, groesse);
    }
};

// The font the rows set: the desktop's size (application font) and the setting `k_font_size`,
// on a screen of that free room (none: one large enough for every factor).
struct schrift_fall {
    const char* name;
    int desktop;
    int einstellung;
    QSize schirm;
};
const schrift_fall k_schriften[] = {
    {"entwurf", 9, 0, {}},
    {"desktop_10", 10, 0, {}},
    {"desktop_12", 12, 0, {}},
    {"einstellung_12", 9, 12, {}},
    {"einstellung_16", 9, 16, {}},
    {"desktop_12_einstellung_10", 12, 10, {}},
    {"einstellung_16_1366x768", 9, 16, {1366, 768}},
    {"desktop_11_1366x768", 11, 0, {1366, 768}},
    {"desktop_12_einstellung_16_1366x768", 12, 16, {1366, 768}},
};

QFont desktop_schrift(int punkte)
{
    QFont f = QApplication::font();
    f.setPointSize(punkte);
    return f;
}

// Shown as far as the window's own code goes: the control and its containers are not hidden,
// except the pages a page panel keeps hidden (every page of a panel is checked).
bool gezeigt(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w; p && p != fenster; p = p->parentWidget()) {
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    }
    return true;
}

// The pages a control lies on; two controls on different pages of one panel never meet.
QHash<const QWidget*, const QWidget*> seiten_von(const QWidget* w, const QWidget* fenster)
{
    QHash<const QWidget*, const QWidget*> seiten;
    for (const QWidget* p = w; p && p != fenster; p = p->parentWidget())
        if (auto* s = qobject_cast<const QStackedWidget*>(p->parentWidget()))
            seiten.insert(s, p);
    return seiten;
}

bool auf_einer_seite(const QHash<const QWidget*, const QWidget*>& a, const QHash<const QWidget*, const QWidget*>& b)
{
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (const auto gegen = b.constFind(it.key()); gegen != b.cend() && gegen.value() != it.value())
            return false;
    return true;
}

QString name_von(const QWidget* w, const QWidget* fenster)
{
    QStringList teile;
    for (const QWidget* p = w; p && p != fenster; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"))
            teile.prepend(p->objectName());
    return teile.join(u'/');
}

// The widest line of a caption as drawn, without the mnemonic's "&": up to the last pixel of its
// last character (blanks at the end show nothing).
int text_breite(const QFontMetrics& fm, QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    int breite = 0;
    for (QString zeile : text.split(u'\n')) {
        while (!zeile.isEmpty() && zeile.back().isSpace())
            zeile.chop(1);
        if (!zeile.isEmpty())
            breite = std::max(breite, fm.horizontalAdvance(zeile) - fm.rightBearing(zeile.back()));
    }
    return breite;
}

struct text_feld {
    const QWidget* element;
    QRect im_fenster; // where the text is drawn, in the window's coordinates
    QHash<const QWidget*, const QWidget*> seiten;
};

// A caption's room and where its text is drawn; false for a control without a caption to check.
bool beschriftung(const QWidget* w, QRect& platz, QSize& text)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
            return false;
        const int m = l->margin();
        platz = l->contentsRect().adjusted(m, m, -m, -m);
        text = QSize(text_breite(fm, l->text()), fm.height() * int(l->text().count(u'\n') + 1));
        platz = QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, platz).intersected(platz);
        return true;
    }
    auto* k = qobject_cast<const QAbstractButton*>(w);
    if (!k || k->text().isEmpty())
        return false;
    QStyleOptionButton opt;
    opt.initFrom(k);
    opt.text = k->text();
    QStyle::SubElement bereich = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(k))
        bereich = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(k))
        bereich = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(k))
        return false;
    const QRect inhalt = k->style()->subElementRect(bereich, &opt, k);
    text = QSize(text_breite(fm, k->text()), fm.height());
    const Qt::Alignment ausrichtung = bereich == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    platz = QStyle::alignedRect(k->layoutDirection(), ausrichtung, text, inhalt);
    // The room is the contents; a text beyond it is cut.
    if (text.width() > inhalt.width() || text.height() > inhalt.height())
        platz = inhalt;
    return true;
}

// Every fault of the window's captions, texts and list columns, one a line.
QStringList pruefe_fenster(const QWidget* fenster)
{
    QStringList fehler;
    QList<text_feld> texte;
    QList<const QWidget*> andere;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!gezeigt(w, fenster) || w->window() != fenster || w->size().isEmpty())
            continue;
        const QString name = name_von(w, fenster);
        // A label or pop-up of one line may get a text longer than it from the data: it must
        // end it in "..", not cut it through a letter.
        if (auto* l = qobject_cast<const QLabel*>(w); l && !qobject_cast<const punkte_label*>(l) && !l->wordWrap()
                                                       && l->pixmap().isNull() && !l->text().contains(u'\n'))
            fehler << QStringLiteral("%1: Beschriftung einer Zeile kürzt nicht mit \u201E..\u201C").arg(name);
        if (auto* p = qobject_cast<const QComboBox*>(w); p && !p->isEditable() && !qobject_cast<const punkte_pop_up*>(p))
            fehler << QStringLiteral("%1: Auswahl kürzt nicht mit \u201E..\u201C").arg(name);
        QRect platz;
        QSize text;
        if (beschriftung(w, platz, text)) {
            const QRect raum = qobject_cast<const QLabel*>(w) ? w->contentsRect() : platz;
            if (text.width() > raum.width() || text.height() > raum.height())
                fehler << QStringLiteral("%1: \u201E%2\u201C braucht %3\u00D7%4 px, hat %5\u00D7%6")
                              .arg(name, qobject_cast<const QLabel*>(w) ? static_cast<const QLabel*>(w)->text()
                                                                        : static_cast<const QAbstractButton*>(w)->text())
                              .arg(text.width())
                              .arg(text.height())
                              .arg(raum.width())
                              .arg(raum.height());
            texte.append({w, QRect(w->mapTo(fenster, platz.topLeft()), platz.size()), seiten_von(w, fenster)});
        } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
                   || (qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QHeaderView*>(w))) {
            andere.append(w);
        }
        if (auto* l = qobject_cast<const QTreeView*>(w); l && l->model()) {
            // The columns are laid out for the list's width once it is on screen: its pages first.
            for (const QWidget* p = l; p && p != fenster; p = p->parentWidget())
                if (auto* seiten = qobject_cast<QStackedWidget*>(p->parentWidget()))
                    seiten->setCurrentWidget(const_cast<QWidget*>(p));
            QCoreApplication::processEvents();
            const QHeaderView* kopf = l->header();
            const QFontMetrics fm = kopf->fontMetrics();
            for (int s = 0; s < l->model()->columnCount(); ++s) {
                // A column of no width is one the list does not show.
                if (kopf->isSectionHidden(s) || kopf->isHidden() || kopf->sectionSize(s) == 0)
                    continue;
                const QString ueberschrift = l->model()->headerData(s, Qt::Horizontal).toString();
                const int noetig = std::max(20, fm.horizontalAdvance(ueberschrift.left(2)));
                if (kopf->sectionSize(s) < noetig)
                    fehler << QStringLiteral("%1: Spalte %2 \u201E%3\u201C ist %4 px breit, braucht %5")
                                  .arg(name)
                                  .arg(s)
                                  .arg(ueberschrift)
                                  .arg(kopf->sectionSize(s))
                                  .arg(noetig);
            }
        }
    }
    const auto verwandt = [](const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const text_feld& a = texte.at(i);
        for (qsizetype j = i + 1; j < texte.size(); ++j) {
            const text_feld& b = texte.at(j);
            if (!verwandt(a.element, b.element) && auf_einer_seite(a.seiten, b.seiten)
                && a.im_fenster.intersects(b.im_fenster))
                fehler << QStringLiteral("%1 und %2: Texte übereinander").arg(name_von(a.element, fenster),
                                                                               name_von(b.element, fenster));
        }
        for (const QWidget* o : std::as_const(andere)) {
            const QRect r(o->mapTo(fenster, QPoint(0, 0)), o->size());
            if (!verwandt(a.element, o) && auf_einer_seite(a.seiten, seiten_von(o, fenster)) && a.im_fenster.intersects(r))
                fehler << QStringLiteral("%1: Text unter %2").arg(name_von(a.element, fenster), name_von(o, fenster));
        }
    }
    return fehler;
}

// The controls of `fenster` that another control covers at their centre or a corner (2 px inside
// their edge), where a click there goes to the other one, one a line; every page of its page
// panels in turn.
QStringList verdeckte_elemente(QWidget* fenster)
{
    const auto ist_element = [fenster](const QWidget* w) {
        // The controls a player clicks, types in or scrolls.
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !(qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
                 || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w)
                 || qobject_cast<const QAbstractScrollArea*>(w)))
            return false;
        // The parts a list, a field or a pop-up is made of belong to it.
        for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
                return false;
        return true;
    };
    QSet<QString> fehler;
    const auto pruefe = [&] {
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (!ist_element(w) || !w->isVisibleTo(fenster) || w->width() < 6 || w->height() < 6)
                continue;
            const QRect r = w->rect().adjusted(2, 2, -2, -2);
            for (const QPoint& ort : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                // A point its containers cut off is not drawn.
                bool gezeichnet = true;
                for (const QWidget* p = w; p && gezeichnet; p = p == fenster ? nullptr : p->parentWidget())
                    gezeichnet = p->rect().contains(w->mapTo(p, ort));
                if (!gezeichnet)
                    continue;
                const QWidget* treffer = fenster->childAt(w->mapTo(fenster, ort));
                // A box's caption answers for it.
                const bool beschriftung = qobject_cast<const haken_beschriftung*>(treffer)
                                          && treffer->objectName() == w->objectName() + QStringLiteral("_tx");
                if (treffer && treffer != w && !w->isAncestorOf(treffer) && !beschriftung)
                    fehler << QStringLiteral("%1 bei (%2,%3) unter %4 (%5)")
                                  .arg(name_von(w, fenster))
                                  .arg(ort.x())
                                  .arg(ort.y())
                                  .arg(name_von(treffer, fenster), QString::fromLatin1(treffer->metaObject()->className()));
            }
        }
    };
    pruefe();
    for (QStackedWidget* seiten : fenster->findChildren<QStackedWidget*>()) {
        const int vorher = seiten->currentIndex();
        for (int i = 0; i < seiten->count(); ++i) {
            // The panel itself shown, on the page of each panel it lies on.
            for (QWidget* p = seiten; p && p != fenster; p = p->parentWidget())
                if (auto* aussen = qobject_cast<QStackedWidget*>(p->parentWidget()))
                    aussen->setCurrentWidget(p);
            seiten->setCurrentIndex(i);
            pruefe();
        }
        seiten->setCurrentIndex(vorher);
    }
    QStringList aus(fehler.cbegin(), fehler.cend());
    aus.sort();
    return aus;
}

// Every named control's place in the window, one a line: "name x,y w×h".
QStringList rechtecke(const QWidget* fenster)
{
    QStringList zeilen{QStringLiteral("(fenster) %1x%2").arg(fenster->width()).arg(fenster->height())};
    QHash<QString, int> gesehen;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        QString name = name_von(w, fenster);
        if (const int n = gesehen[name]++; n > 0)
            name += QStringLiteral("#%1").arg(n);
        const QPoint p = w->mapTo(fenster, QPoint(0, 0));
        zeilen << QStringLiteral("%1 %2,%3 %4x%5").arg(name).arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
    }
    zeilen.sort();
    return zeilen;
}

QString rechtecke_datei() { return testdaten_ordner() + QStringLiteral("fenster_rechtecke_9pt.txt"); }

// The recorded rectangles of every window at the design font, by window name.
QHash<QString, QStringList> gespeicherte_rechtecke()
{
    QHash<QString, QStringList> aus;
    QFile datei(rechtecke_datei());
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return aus;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = zeile.indexOf(u'\t');
        aus[zeile.left(tab)].append(zeile.mid(tab + 1));
    }
    return aus;
}

// What a right click opens: the context menu's entries and its font, read while it is shown.
struct kontext_menue {
    QStringList eintraege;
    QFont schrift;
};

// A right click at `ort` on `ziel` as the window system brings it (the press on the window, from
// which the window makes the context menu's event); the menu it opens is read and closed without
// a choice. No entries where no menu opened. With `bild`, a picture of the menu (`fenster_bild`).
kontext_menue rechtsklick(QWidget* ziel, QPoint ort, const QString& bild = {})
{
    kontext_menue aus;
    QElapsedTimer seit;
    seit.start();
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* offen = QApplication::activePopupWidget();
        if (auto* m = qobject_cast<QMenu*>(offen); m && m->isVisible()) {
            for (const QAction* a : m->actions())
                aus.eintraege.append(a->text());
            aus.schrift = m->font();
            if (!bild.isEmpty())
                fenster_bild(*m, bild);
            m->close();
        } else if (offen && seit.elapsed() > 10000) {
            offen->close();
        }
    });
    wache.start();
    QWidget* fenster = ziel->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::RightButton, {}, ziel->mapTo(fenster, ort));
    wache.stop();
    return aus;
}

// Where the window's picture shows the mark of `box` (a check box's or radio button's indicator),
// in window pixels: the first run of columns from the left, within the box and a few pixels
// around it, whose pixels differ from the fill around the box (its caption, where the box has
// one, stands apart by the room between them).
QRect gezeichnete_marke(const QImage& bild, const QWidget* box)
{
    const QWidget* fenster = box->window();
    const QRect um = QRect(box->mapTo(fenster, QPoint(0, 0)), box->size()).adjusted(-1, -1, 1, 1) & bild.rect();
    // The fill: the colour most of the region's edge has.
    QHash<QRgb, int> rand;
    for (int x = um.left(); x <= um.right(); ++x) {
        ++rand[bild.pixel(x, um.top())];
        ++rand[bild.pixel(x, um.bottom())];
    }
    QRgb grund = 0;
    for (auto it = rand.cbegin(); it != rand.cend(); ++it)
        if (it.value() > rand.value(grund, -1))
            grund = it.key();
    const auto anders = [&](int x, int y) {
        const QRgb p = bild.pixel(x, y);
        return std::abs(qRed(p) - qRed(grund)) + std::abs(qGreen(p) - qGreen(grund)) + std::abs(qBlue(p) - qBlue(grund)) > 12;
    };
    QRect marke;
    for (int x = um.left(); x <= um.right(); ++x) {
        QRect spalte;
        for (int y = um.top(); y <= um.bottom(); ++y)
            if (anders(x, y))
                spalte |= QRect(x, y, 1, 1);
        if (spalte.isNull() && !marke.isNull())
            break;
        marke |= spalte;
    }
    return marke;
}

// A run's start on a desktop font of `desktop` points at the font-size setting `einstellung`, on a
// screen large enough for every window.
void lauf_auf_grossem_schirm(int desktop, int einstellung)
{
    QApplication::setFont(desktop_schrift(desktop));
    zvf::k_font_size = einstellung;
    massstab::wende_an(massstab::schrift_fuer_schirm(QApplication::font(), einstellung, QSize(2560, 1440),
                                                     haupt_fenster_layout::k_entwurf));
}

// The colours of the window `fenster` and its controls that the program gives them: for each
// widget the roles it or a widget it lies in sets, each as "name group/role: colour"; a colour
// taken from the scheme's selection (the chosen segment's) by that name, as it follows the scheme.
// The colours of enabled controls only (a disabled one is greyed as the scheme greys), and none
// of a control that a style sheet colours (the sheet is applied anew over the scheme).
QStringList farben_der_elemente(const QWidget* fenster)
{
    const QPalette schema = QApplication::palette();
    const auto farbe = [&schema](QPalette::ColorGroup gruppe, const QColor& c) {
        if (c == schema.color(gruppe, QPalette::Highlight))
            return QStringLiteral("Auswahl");
        if (c == schema.color(gruppe, QPalette::HighlightedText))
            return QStringLiteral("Auswahltext");
        return c.name();
    };
    QStringList aus;
    QList<const QWidget*> alle{fenster};
    for (const QWidget* w : fenster->findChildren<QWidget*>())
        alle.append(w);
    const auto mit_stil = [fenster](const QWidget* w) {
        for (const QWidget* p = w; p; p = p == fenster ? nullptr : p->parentWidget())
            if (!p->styleSheet().isEmpty())
                return true;
        return false;
    };
    for (const QWidget* w : std::as_const(alle)) {
        if (mit_stil(w))
            continue;
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive})
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto rolle = QPalette::ColorRole(r);
                bool eigen = false;
                for (const QWidget* p = w; p && !eigen; p = p == fenster ? nullptr : p->parentWidget())
                    eigen = p->testAttribute(Qt::WA_SetPalette) && p->palette().isBrushSet(gruppe, rolle);
                if (eigen)
                    aus << QStringLiteral("%1 (%2) %3/%4: %5")
                               .arg(name_von(w, fenster), QString::fromLatin1(w->metaObject()->className()))
                               .arg(int(gruppe))
                               .arg(r)
                               .arg(farbe(gruppe, w->palette().color(gruppe, rolle)));
            }
    }
    aus.sort();
    return aus;
}

}

class tst_fenster_massstab : public QObject {
    Q_OBJECT

    QFont m_grund;
    QPalette m_farben;
    QHash<QString, QStringList> m_geschrieben;

private slots:
    void initTestCase()
    {
        m_grund = QApplication::font();
        m_farben = QApplication::palette();
        Textdaten::definiere_texte();
        fenster_zugang::seitenfenster_verbinden();
    }
    void init() { Grund_funktionen::alle_module_zuruecksetzen(); }
    void cleanup()
    {
        schliesse_alle();
        schrift_und_massstab_zurueck(m_grund);
    }
    void cleanupTestCase()
    {
        // KORVANE_RECHTECKE_SCHREIBEN=1 records the design font's rectangles anew.
        if (m_geschrieben.isEmpty())
            return;
        QFile datei(rechtecke_datei());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Text));
        QStringList namen = m_geschrieben.keys();
        namen.sort();
        for (const QString& n : std::as_const(namen))
            for (const QString& z : m_geschrieben.value(n))
                datei.write((n + u'\t' + z + u'\n').toUtf8());
    }

    // The factor from the font: 1 at the design size and below, growing with the size, at most
    // what lets the main window fit its screen, never below 1 on a screen too small for it.
    void faktor_aus_der_schrift_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QSize>("verfuegbar");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("9") << 9 << QSize() << 1.0 << 1.0;
        QTest::newRow("8") << 8 << QSize() << 1.0 << 1.0;
        QTest::newRow("10") << 10 << QSize() << 1.05 << 1.25;
        QTest::newRow("12") << 12 << QSize() << 1.2 << 1.5;
        QTest::newRow("16") << 16 << QSize() << 1.6 << 2.0;
        QTest::newRow("16 auf 1920x1200") << 16 << QSize(1920, 1200) << 1.6 << 2.0;
        QTest::newRow("16 auf 1366x768") << 16 << QSize(1366, 700) << 700.0 / 590 << 700.0 / 590;
        QTest::newRow("16 auf 800x600") << 16 << QSize(800, 560) << 1.0 << 1.0;
    }
    void faktor_aus_der_schrift()
    {
        QFETCH(int, punkte);
        QFETCH(QSize, verfuegbar);
        QFETCH(double, min);
        QFETCH(double, max);
        const QFont schrift = massstab::fenster_schrift(desktop_schrift(9), punkte);
        QCOMPARE(schrift.pointSize(), punkte);
        const double f = massstab::faktor_fuer(schrift, verfuegbar, haupt_fenster_layout::k_entwurf);
        QVERIFY2(f >= min - 1e-9 && f <= max + 1e-9, qPrintable(QString::number(f)));
        if (verfuegbar.isValid() && f > 1.0) {
            // The main window at the factor fits the area.
            massstab::setze_faktor(f);
            const QSize gross = massstab::px(haupt_fenster_layout::k_entwurf);
            QVERIFY(gross.width() <= verfuegbar.width() && gross.height() <= verfuegbar.height());
        }
        // The setting 0 keeps the desktop's font as it is.
        QCOMPARE(massstab::fenster_schrift(desktop_schrift(punkte), 0).pointSize(), punkte);
    }

    // A screen too small for the main window at the font: the factor and the texts are capped
    // together, to the largest whole point size whose factor lets the main window and its two
    // bars fit, never below the design's 9 points; the application's font (the desktop's size)
    // and the setting as the windows take it are lowered to it, the stored setting stays. On a
    // screen large enough nothing is lowered. Where the screen holds the row of the compass,
    // capture and jump windows above the main window at the design font, the main window must fit
    // below it at the font (else the row is laid over the main window's labels): in every family,
    // whose metrics give different factors at one point size (Nimbus Sans 10 the factor 1.167).
    void schrift_auf_kleinem_schirm_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<bool>("gesenkt");
        const QString dejavu = QStringLiteral("DejaVu Sans");
        QTest::newRow("16 auf 2560x1440") << dejavu << 9 << 16 << QSize(2560, 1440) << false;
        QTest::newRow("16 auf 1920x1200") << dejavu << 9 << 16 << QSize(1920, 1200) << true;
        QTest::newRow("desktop 10 auf 1366x768") << dejavu << 10 << 0 << QSize(1366, 768) << false;
        QTest::newRow("16 auf 1366x768") << dejavu << 9 << 16 << QSize(1366, 768) << true;
        QTest::newRow("desktop 11 auf 1366x768") << dejavu << 11 << 0 << QSize(1366, 768) << true;
        QTest::newRow("desktop 12, 10 auf 1280x720") << dejavu << 12 << 10 << QSize(1280, 720) << true;
        QTest::newRow("desktop 10 auf 1280x720") << dejavu << 10 << 0 << QSize(1280, 720) << true;
        QTest::newRow("desktop 10 auf 1280x800") << dejavu << 10 << 0 << QSize(1280, 800) << false;
        QTest::newRow("16 auf 800x600") << dejavu << 9 << 16 << QSize(800, 600) << true;
        QTest::newRow("9 auf 800x600") << dejavu << 9 << 0 << QSize(800, 600) << false;
        QTest::newRow("Nimbus Sans 10 auf 1366x768") << QStringLiteral("Nimbus Sans") << 10 << 0 << QSize(1366, 768) << true;
        QTest::newRow("Nimbus Sans 10 auf 1280x800") << QStringLiteral("Nimbus Sans") << 10 << 0 << QSize(1280, 800) << false;
        QTest::newRow("Nimbus Sans 10 auf 1600x900") << QStringLiteral("Nimbus Sans") << 10 << 0 << QSize(1600, 900) << false;
        QTest::newRow("Noto Sans 10 auf 1366x768") << QStringLiteral("Noto Sans") << 10 << 0 << QSize(1366, 768) << true;
        QTest::newRow("Noto Sans 10 auf 1280x800") << QStringLiteral("Noto Sans") << 10 << 0 << QSize(1280, 800) << false;
        QTest::newRow("Noto Sans 11 auf 1280x800") << QStringLiteral("Noto Sans") << 11 << 0 << QSize(1280, 800) << true;
        QTest::newRow("Cantarell 10 auf 1366x768") << QStringLiteral("Cantarell") << 10 << 0 << QSize(1366, 768) << false;
    }
    void schrift_auf_kleinem_schirm()
    {
        QFETCH(QString, familie);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(QSize, schirm);
        QFETCH(bool, gesenkt);
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const int gewuenscht = std::max(desktop, einstellung);
        const auto schrift = [&](int punkte) {
            QFont f = desktop_schrift(punkte);
            f.setFamilies({familie});
            return f;
        };
        // The row of the compass, capture and jump windows: their tallest at the factor, their
        // title bar and lower edge; reckoned where the screen holds it above the main window at
        // the design font.
        const auto reihe = [](int hoehe) { return 28 + hoehe; };
        const bool mit_reihe = reihe(48) + haupt_fenster_layout::k_entwurf.height() + 2 * (QFontMetrics(schrift(9)).height() + 8)
                               <= schirm.height();
        // What the main window with its menu and title bar needs at a font, at that font's factor.
        const auto braucht = [&](int punkte) {
            massstab::setze_faktor(massstab::faktor_fuer(schrift(punkte)));
            return massstab::px(haupt_fenster_layout::k_entwurf) + QSize(0, 2 * (QFontMetrics(schrift(punkte)).height() + 8))
                   + QSize(0, mit_reihe ? reihe(qRound(48 * massstab::faktor())) : 0);
        };
        const auto passt = [&](int punkte) {
            const QSize b = braucht(punkte);
            return b.width() <= schirm.width() && b.height() <= schirm.height();
        };
        // At the design size there is nothing to lower, whatever the screen.
        if (gewuenscht > 9)
            QCOMPARE(passt(gewuenscht), !gesenkt);

        const massstab::lauf_schrift lauf = massstab::schrift_fuer_schirm(schrift(desktop), einstellung, schirm,
                                                                          haupt_fenster_layout::k_entwurf);
        QCOMPARE(lauf.gesenkt(), gesenkt);
        QCOMPARE(lauf.gewuenscht_punkte, double(gewuenscht));
        if (!gesenkt) {
            QCOMPARE(lauf.faktor, massstab::faktor_fuer(schrift(gewuenscht)));
            QCOMPARE(lauf.gemessen_punkte, double(gewuenscht));
            return;
        }
        QVERIFY2(lauf.kappe >= 9 && lauf.kappe < gewuenscht, qPrintable(QString::number(lauf.kappe)));
        QCOMPARE(lauf.gemessen_punkte, double(lauf.kappe));
        QCOMPARE(lauf.faktor, massstab::faktor_fuer(schrift(lauf.kappe)));
        // The largest size that fits; at 9 points the window is as large as it is.
        QVERIFY(lauf.kappe == 9 || passt(lauf.kappe));
        for (int p = lauf.kappe + 1; p <= gewuenscht; ++p)
            QVERIFY2(!passt(p), qPrintable(QString::number(p)));
        if (schirm == QSize(1366, 768) && familie == QStringLiteral("DejaVu Sans"))
            QVERIFY2(lauf.kappe >= 10, qPrintable(QString::number(lauf.kappe)));

        QApplication::setFont(schrift(desktop));
        zvf::k_font_size = einstellung;
        massstab::wende_an(lauf);
        QCOMPARE(massstab::faktor(), lauf.faktor);
        QCOMPARE(QApplication::font().pointSize(), std::min(desktop, lauf.kappe));
        QCOMPARE(massstab::einstellungs_punkte(), einstellung > 0 ? qint64(std::min(einstellung, lauf.kappe)) : 0);
        QCOMPARE(zvf::k_font_size, qint64(einstellung));
        // A control that follows the setting takes the lowered size.
        if (einstellung > 0) {
            Haupt_fenster f;
            auto* l = f.findChild<QLabel*>(QStringLiteral("Label5"));
            QVERIFY(l);
            QCOMPARE(l->font().pointSize(), lauf.kappe);
        }
    }

    // A desktop font set in pixels has no point size to lower: the factor is held where the main
    // window fits with its title and menu bars and, where the screen holds it above the main
    // window at the design size, the row of the compass, capture and jump windows (48 design
    // pixels high, with 28 of title bar and edge).
    void pixel_schrift_mit_reihe_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<int>("pixel");
        QTest::newRow("1920x1080, 30 px") << QSize(1920, 1080) << 30;
        QTest::newRow("1366x768, 20 px") << QSize(1366, 768) << 20;
        QTest::newRow("2560x1440, 40 px") << QSize(2560, 1440) << 40;
    }
    void pixel_schrift_mit_reihe()
    {
        QFETCH(QSize, schirm);
        QFETCH(int, pixel);
        QFont f = desktop_schrift(9);
        f.setPixelSize(pixel);
        const massstab::lauf_schrift lauf = massstab::schrift_fuer_schirm(f, 0, schirm, haupt_fenster_layout::k_entwurf);
        QVERIFY2(lauf.faktor > 1.0, qPrintable(QString::number(lauf.faktor)));
        const QSize entwurf = haupt_fenster_layout::k_entwurf;
        const int leisten = 2 * (QFontMetrics(f).height() + 8);
        QVERIFY2(entwurf.height() + 48 + 28 + leisten <= schirm.height(), "der Bildschirm hält die Reihe nicht: der Fall wird nicht geprüft");
        const int hoch = qRound(entwurf.height() * lauf.faktor) + qRound(48 * lauf.faktor) + 28 + leisten;
        QVERIFY2(hoch <= schirm.height() && qRound(entwurf.width() * lauf.faktor) <= schirm.width(),
                 qPrintable(QStringLiteral("Faktor %1: Hauptfenster mit Reihe %2 px hoch auf %3 px")
                                .arg(lauf.faktor)
                                .arg(hoch)
                                .arg(schirm.height())));
    }

    // The start's log names the font the factor was measured on (the desktop's where it is the
    // larger) and a lowering with both sizes.
    void massstab_im_protokoll_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<QString>("massstab");
        QTest::addColumn<QString>("gesenkt");
        QTest::newRow("desktop 12 ueber 10") << 12 << 10 << QSize(1920, 1200) << QStringLiteral("12") << QString();
        QTest::newRow("16 ueber desktop 10") << 10 << 16 << QSize(2560, 1440) << QStringLiteral("16") << QString();
        QTest::newRow("16 auf 800x600") << 9 << 16 << QSize(800, 600) << QStringLiteral("9")
                                        << QStringLiteral("von 16 pt auf 9 pt gesenkt");
    }
    void massstab_im_protokoll()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(QSize, schirm);
        QFETCH(QString, massstab);
        QFETCH(QString, gesenkt);
        const QFont schrift = desktop_schrift(desktop);
        QApplication::setFont(schrift);
        zvf::k_font_size = einstellung;
        // The whole line, to the desktop font's family at its end.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Fenstermaßstab [0-9]+\\.[0-9]{3} für %1 pt \\(%2\\)$")
                                                               .arg(massstab, QRegularExpression::escape(schrift.family()))));
        if (!gesenkt.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QRegularExpression::escape(gesenkt)));
        Korvane::lege_massstab_fest(schirm);
        if (gesenkt.isEmpty())
            QCOMPARE(massstab::schrift_kappe(), 0);
    }

    // A window shows texts that follow the setting and texts that keep the desktop's size: the
    // factor is that of the larger font.
    void faktor_aus_einstellung_und_desktop_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<int>("wie");
        QTest::newRow("9, Systemfont") << 9 << 0 << 9;
        QTest::newRow("9, 16") << 9 << 16 << 16;
        QTest::newRow("12, Systemfont") << 12 << 0 << 12;
        QTest::newRow("12, 10") << 12 << 10 << 12;
        QTest::newRow("10, 12") << 10 << 12 << 12;
    }
    void faktor_aus_einstellung_und_desktop()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(int, wie);
        QCOMPARE(massstab::faktor_fuer_einstellung(desktop_schrift(desktop), einstellung),
                 massstab::faktor_fuer(desktop_schrift(wie)));
        // Limited to the screen as the single font is.
        QCOMPARE(massstab::faktor_fuer_einstellung(desktop_schrift(desktop), einstellung, QSize(1366, 700),
                                                   haupt_fenster_layout::k_entwurf),
                 massstab::faktor_fuer(desktop_schrift(wie), QSize(1366, 700), haupt_fenster_layout::k_entwurf));
    }

    // The builder and the anchor helper at a factor: every rectangle of the table scaled at its
    // edges, so that controls that meet at the design font still meet, inside a group and on a
    // page of a page panel; anchored controls keep their scaled distance to the edges they follow.
    void bauer_beim_faktor()
    {
        massstab::setze_faktor(1.5);
        // clang-format off
        constexpr element_zeile k_tabelle[] = {
            {"links", element_art::label, "", 0, 10, 10, 101, 21, "", 0, "A", "", ""},
            {"rechts", element_art::label, "", 0, 111, 10, 99, 21, "", 0, "B", "", ""},
            {"gruppe", element_art::gruppe, "", 0, 7, 41, 203, 67, "LTR", 0, "G", "", ""},
            {"innen", element_art::label, "gruppe", 0, 7, 61, 101, 21, "", 0, "I", "", ""},
            {"daneben", element_art::label, "gruppe", 0, 108, 61, 102, 21, "LTR", 0, "D", "", ""},
            {"feld", element_art::seiten_feld, "", 0, 7, 115, 203, 57, "LTRB", 0, "", "seiten=2", ""},
            {"auf_seite", element_art::knopf, "feld", 2, 13, 121, 97, 23, "RB", 0, "K", "", ""},
        };
        // clang-format on
        QWidget fenster;
        fenster.resize(massstab::px(QSize(217, 179)));
        fenster_bauer bauer(&fenster, QSize(217, 179), nullptr);
        QVERIFY2(bauer.baue_ganz(k_tabelle).isEmpty(), "gebaut");
        const auto im_fenster = [&](const char* name) {
            auto* w = bauer.element_als<QWidget>(QString::fromLatin1(name));
            return QRect(w->mapTo(&fenster, QPoint(0, 0)), w->size());
        };
        QCOMPARE(im_fenster("links"), QRect(15, 15, 152, 32));
        QCOMPARE(im_fenster("links").right() + 1, im_fenster("rechts").left());
        QCOMPARE(im_fenster("rechts").right(), massstab::px(210) - 1);
        QCOMPARE(im_fenster("innen").right() + 1, im_fenster("daneben").left());
        QCOMPARE(im_fenster("daneben").right(), im_fenster("gruppe").right());
        QCOMPARE(im_fenster("auf_seite"), massstab::px(QRect(13, 121, 97, 23)));
        // The design rectangle stays the table's.
        QCOMPARE(bauer.entwurf(QStringLiteral("links")), QRect(10, 10, 101, 21));

        // Wider and taller: the anchored edges follow; the distances stay the scaled ones.
        fenster.resize(fenster.width() + 40, fenster.height() + 30);
        bauer.anker().wende_an();
        QCOMPARE(im_fenster("daneben").right(), im_fenster("gruppe").right());
        QCOMPARE(fenster.width() - 1 - im_fenster("gruppe").right(), massstab::px(217) - massstab::px(210));
        QCOMPARE(im_fenster("auf_seite").topLeft(), massstab::px(QPoint(13, 121)) + QPoint(40, 30));
        QCOMPARE(im_fenster("links"), QRect(15, 15, 152, 32));
    }

    // A place and size the player stored are kept at a larger font, but the size never below the
    // window's design size at the factor: the main, colonisation and factions windows.
    void gespeicherte_lage_beim_faktor_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("haupt") << fenster_nummer::haupt_fenster << QStringLiteral("haupt");
        QTest::newRow("kolonisation") << fenster_nummer::kolonisations_fenster << QStringLiteral("kolonisation");
        QTest::newRow("fraktion") << fenster_nummer::fraktionswindow << QStringLiteral("fraktion");
    }
    void gespeicherte_lage_beim_faktor()
    {
        QFETCH(int, nummer);
        QFETCH(QString, fenster);
        massstab::setze_faktor(1.5);
        zvf::setze_default_fensterdaten(-1);
        auto satz = std::make_shared<fenster_positionen>();
        satz->left = 60;
        satz->top = 70;
        satz->width = 1000; // wider than the design's 970, narrower than the scaled 1455
        satz->height = 1000;
        Grund_funktionen::cl_fenster_daten[nummer] = satz;
        zvf::fenster_daten_an_faktor_anpassen(massstab::faktor());

        QWidget* w = nullptr;
        if (fenster == u"haupt") {
            w = fenster_zugang::haupt_fenster_an_gespeicherter_stelle_zeigen();
        } else {
            for (const fenster_fall& f : fenster_liste())
                if (f.name == fenster)
                    w = f.oeffne();
        }
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->geometry().topLeft(), QPoint(60, 70));
        QVERIFY2(w->width() >= 1455 && w->height() >= 885 && w->height() <= 1100,
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    }

    // Every window at every font: captions fit their controls, texts do not cover one another or
    // other controls, list columns keep their heading's first letters; at the design font every
    // named control lies where it is recorded.
    void alle_fenster_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QSize>("schirm");
        const QList<fenster_fall> liste = fenster_liste();
        for (qsizetype i = 0; i < liste.size(); ++i)
            for (const schrift_fall& s : k_schriften)
                QTest::addRow("%s %s", qPrintable(liste.at(i).name), s.name) << int(i) << s.desktop << s.einstellung << s.schirm;
    }
    void alle_fenster()
    {
        QFETCH(int, fenster);
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(QSize, schirm);
        QApplication::setFont(desktop_schrift(desktop));
        zvf::k_font_size = einstellung;
        // As the start fixes them: on a small screen the factor and the texts capped together.
        massstab::wende_an(massstab::schrift_fuer_schirm(QApplication::font(), einstellung, schirm,
                                                         haupt_fenster_layout::k_entwurf));
        if (desktop == 9 && einstellung == 0)
            QCOMPARE(massstab::faktor(), 1.0);
        else
            QVERIFY(massstab::faktor() > 1.0);

        messende_dienste dienste;
        const fenster_fall fall = fenster_liste().at(fenster);
        QPointer<QWidget> w = fall.oeffne();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        if (const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER"); !ordner.isEmpty())
            w->grab().save(QDir(ordner).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + ".png"));

        const QStringList fehler = pruefe_fenster(w);
        if (massstab::faktor() == 1.0) {
            const QStringList jetzt = rechtecke(w);
            if (qEnvironmentVariableIsSet("KORVANE_RECHTECKE_SCHREIBEN")) {
                m_geschrieben.insert(fall.name, jetzt);
            } else {
                const QStringList gespeichert = gespeicherte_rechtecke().value(fall.name);
                QVERIFY2(!gespeichert.isEmpty(), qPrintable(fall.name + QStringLiteral(" nicht aufgezeichnet")));
                QStringList abweichend;
                for (const QString& z : jetzt)
                    if (!gespeichert.contains(z))
                        abweichend << z;
                for (const QString& z : gespeichert)
                    if (!jetzt.contains(z))
                        abweichend << QStringLiteral("vorher ") + z;
                for (const QString& z : abweichend)
                    qWarning().noquote() << z;
                QVERIFY2(abweichend.isEmpty(), "Rechtecke bei 9 pt anders als aufgezeichnet");
            }
        }
        for (const QString& f : fehler)
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fehler").arg(fehler.size())));
    }

    // The windows whose captions are laid out by what they measure, in the families of common
    // desktops at 9, 10 and 11 points and at a desktop of 12 points that a 1366x768 screen lowers
    // to 10: every caption shows whole (a fraction of a pixel short makes it end in ".."), the
    // segments of the exploration page's side strip included, and the positions editor's list
    // shows all its windows without a scroll bar.
    void beschriftungen_ganz_in_jeder_familie_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<QSize>("schirm");
        for (const char* fenster : {"einstellungen", "fensterdaten", "haupt"})
            for (const QString& familie : desktop_familien()) {
                for (const int punkte : {9, 10, 11})
                    QTest::addRow("%s %s %d", fenster, qPrintable(familie), punkte)
                        << QString::fromLatin1(fenster) << familie << punkte << QSize(1920, 1080);
                QTest::addRow("%s %s 12 auf 1366x768", fenster, qPrintable(familie))
                    << QString::fromLatin1(fenster) << familie << 12 << QSize(1366, 768);
            }
    }
    void beschriftungen_ganz_in_jeder_familie()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, familie);
        QFETCH(int, desktop);
        QFETCH(QSize, schirm);
        const QString fehlt = familie_laden(familie);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const schrift_auf_zeit schrift(familie, desktop, 0, schirm);
        // In the light scheme, so that the pictures show the lists' texts.
        farbschema_setzen(false);
        const auto farben_zurueck = qScopeGuard([this] { QApplication::setPalette(m_farben); });
        messende_dienste dienste;
        QPointer<QWidget> w;
        for (const fenster_fall& f : fenster_liste())
            if (f.name == fenster)
                w = f.oeffne();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (auto* reiter = w->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"))) {
            // The exploration tab, as the player opens it once the read-in is over.
            emit aenderungs_meldungen::spiel_zustand().haupt_tabs_aktiv(true);
            QPushButton* exploration = nullptr;
            for (int i = 0; i < reiter->anzahl(); ++i)
                if (reiter->segment_text(i) == u"Exploration")
                    exploration = reiter->segment(i);
            QVERIFY(exploration);
            QTest::mouseClick(exploration, Qt::LeftButton);
            QVERIFY(w->findChild<segment_knopf*>(QStringLiteral("tp_alle_sys_besond_sb"))->isVisible());
        }
        QCoreApplication::processEvents();
        fenster_bild(*w, QStringLiteral("familie_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        // Of the main window the texts shortened to ".." and the segments alone: its labels keep
        // the design's heights, lower than a line of Noto Sans or Nimbus Sans though their letters
        // show whole (the version line at the bottom).
        QStringList fehler = fenster == u"haupt" ? QStringList() : pruefe_fenster(w);
        for (const punkte_label* l : w->findChildren<punkte_label*>())
            if (gezeigt(l, w) && l->gekuerzt())
                fehler << QStringLiteral("%1: \u201E%2\u201C als \u201E%3\u201C in %4 px")
                              .arg(name_von(l, w), l->text(), l->gezeigter_text())
                              .arg(l->width());
        for (const segment_knopf* s : w->findChildren<segment_knopf*>())
            for (int i = 0; i < s->anzahl(); ++i)
                if (s->segment(i)->text() != s->segment_text(i))
                    fehler << QStringLiteral("%1: Segment \u201E%2\u201C als \u201E%3\u201C in %4 px")
                                  .arg(name_von(s, w), s->segment_text(i), s->segment(i)->text())
                                  .arg(s->segment_breite(i));
        for (const QAbstractItemView* l : w->findChildren<QAbstractItemView*>(QStringLiteral("lb_fensterauswahl"))) {
            const int n = l->model()->rowCount();
            const QRect letzte = l->visualRect(l->model()->index(n - 1, 0));
            if (l->verticalScrollBar()->isVisible() || letzte.bottom() >= l->viewport()->height())
                fehler << QStringLiteral("%1: %2 Zeilen, die letzte bei %3–%4 px in %5 px%6")
                              .arg(name_von(l, w))
                              .arg(n)
                              .arg(letzte.top())
                              .arg(letzte.bottom())
                              .arg(l->viewport()->height())
                              .arg(l->verticalScrollBar()->isVisible() ? QStringLiteral(", mit Rollbalken") : QString());
        }
        // The sound test's answer beside its button: every cause with its remedy, as the test
        // tells it, within the label's lines.
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("la_test_ton_ergebnis"))) {
            using u = sprach_ausgabe::ursache;
            QStringList texte{plattform_dienste::keine_sprachausgabe_hinweis()};
            for (const u grund : {u::keine_tonausgabe, u::keine_antwort, u::kein_dienst, u::keine_deutsche_stimme, u::spricht_nicht})
                texte << sprach_ausgabe::ursachen_text(grund);
            const QString vorher = l->text();
            for (const QString& grund : texte) {
                l->setText(QStringLiteral("Nicht gesprochen. ") + grund);
                const int braucht = l->heightForWidth(l->contentsRect().width());
                if (braucht > l->contentsRect().height())
                    fehler << QStringLiteral("%1: \u201E%2\u201C braucht %3 px, hat %4 px")
                                  .arg(name_von(l, w), l->text())
                                  .arg(braucht)
                                  .arg(l->contentsRect().height());
            }
            l->setText(vorher);
        }
        for (const QString& f : fehler)
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fehler").arg(fehler.size())));
    }

    // A desktop theme that sets its font again once the event loop runs, after the start lowered
    // it (qt6ct puts its 11 pt back at its first pass and whenever its settings change): the
    // application's font stays at the cap the layout is made for, in the theme's family, and the
    // windows whose captions the lowering was for keep them whole.
    void desktop_setzt_seine_schrift_wieder_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("haupt") << QStringLiteral("haupt");
        QTest::newRow("fensterdaten") << QStringLiteral("fensterdaten");
    }
    void desktop_setzt_seine_schrift_wieder()
    {
        QFETCH(QString, fenster);
        QApplication::setFont(desktop_schrift(11));
        zvf::k_font_size = 0;
        massstab::wende_an(massstab::schrift_fuer_schirm(QApplication::font(), 0, QSize(1366, 768),
                                                         haupt_fenster_layout::k_entwurf));
        QCOMPARE(massstab::schrift_kappe(), 10);
        QCOMPARE(QApplication::font().pointSize(), 10);

        // The theme's font as qt6ct gives it, its family by the generic name.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 11));
        QCOMPARE(QApplication::font().pointSize(), 10);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Sans Serif"));

        messende_dienste dienste;
        QPointer<QWidget> w;
        for (const fenster_fall& f : fenster_liste())
            if (f.name == fenster)
                w = f.oeffne();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Set again while the window is shown.
        QApplication::setFont(desktop_schrift(11));
        QCoreApplication::processEvents();
        QCOMPARE(w->font().pointSize(), 10);
        const QStringList fehler = pruefe_fenster(w);
        for (const QString& f : fehler)
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fehler").arg(fehler.size())));
    }

    // The log tells a desktop font changed during the run only where the run's windows would get
    // another font from it: not when the theme sets the font again that the start lowered to fit
    // the screen (qt6ct does at every start), nor a larger one that the same lowering gives; a
    // font of another family, or one set where nothing was lowered, is told once.
    void schrift_des_desktops_im_protokoll_data()
    {
        QTest::addColumn<QSize>("schirm");
        QTest::addColumn<QString>("familie"); // empty: the desktop's own
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("gemeldet");
        QTest::newRow("gesenkt, dieselbe Schrift wieder") << QSize(1366, 768) << QString() << 11 << 0;
        QTest::newRow("gesenkt, eine größere") << QSize(1366, 768) << QString() << 14 << 0;
        QTest::newRow("gesenkt, eine andere Familie") << QSize(1366, 768) << QStringLiteral("Serif") << 11 << 1;
        QTest::newRow("nicht gesenkt, eine größere") << QSize(1920, 1200) << QString() << 13 << 1;
    }
    void schrift_des_desktops_im_protokoll()
    {
        QFETCH(QSize, schirm);
        QFETCH(QString, familie);
        QFETCH(int, punkte);
        QFETCH(int, gemeldet);
        static QStringList protokoll; // the handler is a plain function
        protokoll.clear();
        const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.startsWith(QStringLiteral("Schrift des Desktops")))
                protokoll.append(text);
        });
        const auto danach = qScopeGuard([vorher] { qInstallMessageHandler(vorher); });
        QApplication::setFont(desktop_schrift(11));
        zvf::k_font_size = 0;
        massstab::wende_an(massstab::schrift_fuer_schirm(QApplication::font(), 0, schirm, haupt_fenster_layout::k_entwurf));
        const QFont lauf = QApplication::font();
        QCOMPARE(lauf.pointSize(), schirm.width() < 1920 ? 10 : 11);

        // Set twice, as the theme does.
        QFont neu = desktop_schrift(punkte);
        if (!familie.isEmpty())
            neu.setFamily(familie);
        for (int i = 0; i < 2; ++i) {
            QApplication::setFont(neu);
            QCoreApplication::processEvents();
        }
        QCOMPARE(QApplication::font(), lauf);
        QVERIFY2(protokoll.size() == gemeldet, qPrintable(protokoll.join(u'\n')));
    }

    // A desktop whose theme sets its colours and font again while the program runs (qt6ct with
    // its scheme or font changed, a desktop switching to its dark scheme in the evening): the theme
    // sets its palette on the application and then on every widget, and its larger font on the
    // application. Every window keeps the colours the program gave it and its controls (a black
    // side window, white labels, the error line's colours, the chosen segment), and the run's
    // font, so its captions stay whole until the next start.
    void desktop_aendert_farben_und_schrift_data()
    {
        QTest::addColumn<int>("fenster");
        const QList<fenster_fall> liste = fenster_liste();
        for (qsizetype i = 0; i < liste.size(); ++i)
            QTest::newRow(qPrintable(liste.at(i).name)) << int(i);
    }
    void desktop_aendert_farben_und_schrift()
    {
        QFETCH(int, fenster);
        lauf_auf_grossem_schirm(10, 0);
        const QFont lauf = QApplication::font();
        // The scheme the start found, as the start fixes it.
        eigene_farben::schema_festhalten(*qApp);
        const QPalette schema = QApplication::palette();
        messende_dienste dienste;
        QPointer<QWidget> w = fenster_liste().at(fenster).oeffne();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QStringList vorher = farben_der_elemente(w);
        // A window none of whose controls takes colours of the program (the run's scheme, a
        // colour of its table's marks) has nothing this test could see the theme take.
        QVERIFY2(!vorher.isEmpty(), qPrintable(fenster_liste().at(fenster).name
                                               + QStringLiteral(": kein Element mit Farben des Programms (Marke schema_text "
                                                                "oder farbe= in der Tabelle)")));

        // A dark scheme as qt6ct sets it.
        QPalette dunkel(QColor(60, 60, 60), QColor(30, 30, 30));
        dunkel.setColor(QPalette::Base, QColor(20, 20, 20));
        dunkel.setColor(QPalette::Text, QColor(230, 230, 230));
        dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dunkel.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dunkel.setColor(QPalette::Highlight, QColor(200, 120, 0));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Schrift des Desktops während des Laufs geändert")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Farben des Desktops während des Laufs geändert")));
        QApplication::setPalette(dunkel);
        for (QWidget* x : QApplication::allWidgets())
            x->setPalette(QApplication::palette());
        QApplication::setFont(desktop_schrift(13));

        QStringList jetzt;
        const bool gleich = QTest::qWaitFor(
            [&] {
                jetzt = farben_der_elemente(w);
                return jetzt == vorher;
            },
            5000);
        QStringList abweichend;
        for (const QString& z : std::as_const(vorher))
            if (!jetzt.contains(z))
                abweichend << QStringLiteral("vorher ") + z;
        for (const QString& z : std::as_const(jetzt))
            if (!vorher.contains(z))
                abweichend << QStringLiteral("jetzt ") + z;
        for (const QString& z : abweichend.mid(0, 20))
            qWarning().noquote() << z;
        const bool schema_behalten = QApplication::palette() == schema;
        eigene_farben::schema_loesen(*qApp);
        QApplication::setPalette(m_farben);
        QVERIFY2(gleich, qPrintable(QStringLiteral("%1 Farben anders").arg(abweichend.size())));
        // The texts the start coloured for its scheme stay readable on their windows.
        QVERIFY(schema_behalten);

        QCOMPARE(QApplication::font(), lauf);
        QCOMPARE(w->font().pointSize(), lauf.pointSize());
        const QStringList fehler = pruefe_fenster(w);
        for (const QString& f : fehler)
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 Fehler").arg(fehler.size())));
    }

    // Every control answers on the whole area it is drawn on: no other control lies over its
    // centre or its corners (the first start's "?" under the group box beside it took clicks on
    // its lower half only), at the design font and at a desktop of 12 pt.
    void jedes_element_ganz_erreichbar_data()
    {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<int>("desktop");
        const QList<fenster_fall> liste = fenster_liste();
        for (qsizetype i = 0; i < liste.size(); ++i)
            for (const int desktop : {9, 12})
                QTest::addRow("%s %d pt", qPrintable(liste.at(i).name), desktop) << int(i) << desktop;
    }
    void jedes_element_ganz_erreichbar()
    {
        QFETCH(int, fenster);
        QFETCH(int, desktop);
        lauf_auf_grossem_schirm(desktop, 0);
        // The help buttons shown, as where the help is installed.
        zvf::flag_hilfe_ist_da = true;
        messende_dienste dienste;
        QPointer<QWidget> w = fenster_liste().at(fenster).oeffne();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QStringList verdeckt = verdeckte_elemente(w);
        for (const QString& f : verdeckt)
            qWarning().noquote() << f;
        QVERIFY2(verdeckt.isEmpty(), qPrintable(QStringLiteral("%1 verdeckt").arg(verdeckt.size())));
    }


    // The marks of check boxes and radio buttons grow with the run's factor as their captions do:
    // at the setting 16 on a desktop of 9 points no box of 9-point size beside a caption of 16
    // points, whole and square within its control, in either scheme; at the design font the
    // style's own size.
    void haken_wachsen_mit_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<bool>("dunkel");
        for (const bool dunkel : {false, true}) {
            const char* schema = dunkel ? "dunkel" : "hell";
            QTest::addRow("9 pt %s", schema) << 9 << 0 << dunkel;
            QTest::addRow("Einstellung 16 auf 9 pt %s", schema) << 9 << 16 << dunkel;
            QTest::addRow("Desktop 12 %s", schema) << 12 << 0 << dunkel;
        }
    }
    void haken_wachsen_mit()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(bool, dunkel);
        farbschema_setzen(dunkel);
        // The marks at the design font, drawn by the program's style on a window of their own.
        QSize haken_9, knopf_9;
        {
            QApplication::setFont(desktop_schrift(9));
            QWidget probe;
            probe.resize(120, 60);
            auto* h = new QCheckBox(&probe);
            auto* r = new QRadioButton(&probe);
            h->setGeometry(10, 10, 40, 40);
            r->setGeometry(60, 10, 40, 40);
            probe.show();
            QVERIFY(QTest::qWaitForWindowExposed(&probe));
            const QImage bild = probe.grab().toImage();
            haken_9 = gezeichnete_marke(bild, h).size();
            knopf_9 = gezeichnete_marke(bild, r).size();
            QVERIFY2(haken_9.height() >= 8 && knopf_9.height() >= 8,
                     qPrintable(QStringLiteral("Marken bei 9 pt: %1, %2").arg(haken_9.height()).arg(knopf_9.height())));
        }
        lauf_auf_grossem_schirm(desktop, einstellung);
        const double f = massstab::faktor();
        QCOMPARE(f > 1.0, desktop > 9 || einstellung > 9);
        messende_dienste dienste;
        QPointer<QWidget> w;
        for (const fenster_fall& fall : fenster_liste())
            if (fall.name == QStringLiteral("einstellungen"))
                w = fall.oeffne();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        fenster_bild(*w, QStringLiteral("haken_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        const QImage bild = w->grab().toImage();
        QStringList fehler;
        int geprueft = 0;
        for (QAbstractButton* box : w->findChildren<QAbstractButton*>()) {
            const bool haken = qobject_cast<QCheckBox*>(box);
            if (!box->isVisible() || (!haken && !qobject_cast<QRadioButton*>(box)))
                continue;
            ++geprueft;
            const QSize bei_9 = haken ? haken_9 : knopf_9;
            const QRect marke = gezeichnete_marke(bild, box);
            const QRect feld(box->mapTo(w, QPoint(0, 0)), box->size());
            const int soll = qRound(bei_9.height() * f);
            // Whole: square, inside its control, and as large as the factor makes it.
            if (std::abs(marke.width() - marke.height()) > 1 || !feld.adjusted(-1, -1, 1, 1).contains(marke)
                || std::abs(marke.height() - soll) > 2)
                fehler << QStringLiteral("%1: Marke %2x%3 bei %4,%5 in %6x%7 bei %8,%9, erwartet %10 (9 pt: %11)")
                              .arg(box->objectName())
                              .arg(marke.width())
                              .arg(marke.height())
                              .arg(marke.x())
                              .arg(marke.y())
                              .arg(feld.width())
                              .arg(feld.height())
                              .arg(feld.x())
                              .arg(feld.y())
                              .arg(soll)
                              .arg(bei_9.height());
        }
        QApplication::setPalette(m_farben);
        QVERIFY2(geprueft >= 3, qPrintable(QString::number(geprueft)));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    // The texts Qt draws in windows of their own and the fields' numbers grow with the run's
    // factor as the windows' other texts do: the context menu a right click on the prospector's
    // list opens, the error line's tool tip under the pointer, the settings' minutes, at the
    // setting 16 on a desktop of 9 points; also once the desktop's theme has set its font again
    // (qt6ct does at its first event pass), which drops every font the run set for a class of
    // widgets.
    void menues_tipps_und_felder_wachsen_mit_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("desktop_danach"); // 0: the theme sets nothing again
        QTest::newRow("9 pt") << 9 << 0 << 9 << 0;
        QTest::newRow("Einstellung 16 auf 9 pt") << 9 << 16 << 16 << 0;
        QTest::newRow("Desktop 12") << 12 << 0 << 12 << 0;
        QTest::newRow("Einstellung 16, Desktop setzt 9 pt wieder") << 9 << 16 << 16 << 9;
        QTest::newRow("Einstellung 16, Desktop setzt 11 pt") << 9 << 16 << 16 << 11;
    }
    void menues_tipps_und_felder_wachsen_mit()
    {
        QFETCH(int, desktop);
        QFETCH(int, einstellung);
        QFETCH(int, punkte);
        QFETCH(int, desktop_danach);
        lauf_auf_grossem_schirm(desktop, einstellung);
        if (desktop_danach > 0) {
            if (desktop_danach != desktop)
                QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Schrift des Desktops während des Laufs geändert")));
            QApplication::setFont(desktop_schrift(desktop_danach));
            QCoreApplication::processEvents();
        }
        messende_dienste dienste;
        const auto oeffne = [](const QString& name) {
            QPointer<QWidget> w;
            for (const fenster_fall& f : fenster_liste())
                if (f.name == name)
                    w = f.oeffne();
            return w;
        };
        QPointer<QWidget> einstellungen = oeffne(QStringLiteral("einstellungen"));
        QVERIFY(einstellungen);
        QVERIFY(QTest::qWaitForWindowExposed(einstellungen));
        auto* minuten = einstellungen->findChild<QLineEdit*>(QStringLiteral("tf_waren_wdw_schliess_zeit"));
        QVERIFY(minuten);
        QCOMPARE(minuten->font().pointSize(), punkte);

        // The prospector's menu, made over its window, as the player opens it.
        QPointer<QWidget> prospektor = oeffne(QStringLiteral("prospektor"));
        QVERIFY(prospektor);
        QVERIFY(QTest::qWaitForWindowExposed(prospektor));
        auto* liste = prospektor->findChild<QAbstractItemView*>();
        QVERIFY(liste && liste->isVisible());
        const kontext_menue menue = rechtsklick(liste->viewport(), QPoint(10, liste->viewport()->height() / 2),
                                                QStringLiteral("kontextmenue_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        QVERIFY2(!menue.eintraege.isEmpty(), "Kein Kontextmenü nach dem Rechtsklick");
        QVERIFY2(menue.eintraege.contains(QStringLiteral("Wähle Max Anzahl Prospektoren")), qPrintable(menue.eintraege.join(u'|')));
        QCOMPARE(menue.schrift.pointSize(), punkte);

        // The error line's tool tip, the pointer resting on the line.
        QPointer<QWidget> haupt = oeffne(QStringLiteral("haupt"));
        QVERIFY(haupt);
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        auto* zeile = haupt->findChild<QLabel*>(QStringLiteral("la_fehleranzeige"));
        QVERIFY(zeile && zeile->isVisible());
        const QString fehler = QStringLiteral("Datei nicht gefunden: Journal.2026-12-30T051700.01.log");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(fehler));
        Grund_funktionen::zeige_fehlerzeile(fehler);
        QToolTip::hideText();
        const QPoint mitte = zeile->mapTo(haupt, QPoint(std::min(zeile->width() / 2, 60), zeile->height() / 2));
        QTest::mouseMove(haupt->windowHandle(), mitte - QPoint(2, 0));
        QTest::mouseMove(haupt->windowHandle(), mitte);
        QTRY_VERIFY2(QToolTip::isVisible(), "Kein Tooltip über der Fehlerzeile");
        QVERIFY2(QToolTip::text().contains(fehler), qPrintable(QToolTip::text()));
        QLabel* tipp = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->inherits("QTipLabel") && t->isVisible())
                tipp = qobject_cast<QLabel*>(t);
        QVERIFY(tipp);
        QCOMPARE(tipp->font().pointSize(), punkte);
        QToolTip::hideText();
    }
};

int main(int argc, char* argv[])
{
    Korvane app(argc, argv);
    init_test_umgebung();
    tst_fenster_massstab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fenster_massstab.moc"
