/*
 * Turns the rows of a control table into widgets and timers, sets their look, hands them to the
 * anchor helper and connects their events to slots of the handler by name. Rows are read in order,
 * so a parent's row must stand before those of its children. After the rows, `schliesse_ab` links
 * the controls that need each other, sets the tab chain and places everything. With a member list
 * from `erwarte` the build is checked and goes on past failures; without one it stops at the first
 * row that cannot be built.
 */
#include "ui/gemeinsam/fenster_bauer.h"

#include "core/fehlerzeile_zustand.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "ui/app/medien.h"
#include "ui/gemeinsam/anker_helfer.h"
#include "ui/gemeinsam/fenster_marken.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/schrift.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/punkte_pop_up.h"
#include "ui/gemeinsam/rechteck.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/gemeinsam/tab_leiste.h"
#include "ui/gemeinsam/tab_seite.h"

#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// The settings of a row: key to value ("" for a bare flag).
QHash<QString, QString> lies_einstellungen(const char* text)
{
    // A key written twice in a row keeps its later value, because the hash replaces on insert.
    QHash<QString, QString> aus;
    for (const fenster_marken::einstellung& e : fenster_marken::einstellungen_lesen(text))
        aus.insert(e.schluessel, e.wert);
    return aus;
}

// Reads "r,g,b". Any other number of parts, an empty setting included, gives an invalid colour; a
// part that is not a number counts as 0.
QColor farbe(const QString& rgb)
{
    const QStringList t = rgb.split(u',');
    return t.size() == 3 ? QColor(t[0].toInt(), t[1].toInt(), t[2].toInt()) : QColor();
}

QColor farbe(const farbe_rgb& f) { return QColor::fromRgb(f.rgb()); }

// The font-size setting, at most `kappe` points when that is above 0; the setting 0 keeps the
// control's size.
void setze_schrift_einstellung(QWidget* w, int kappe)
{
    // With a cap of 12, the setting 16 gives 12 and the setting 10 stays 10. The setting 0 stays 0
    // under a cap too, so the control's own size is kept. A bare "schrift" in a row arrives here
    // as cap 0, which means no cap.
    const qint64 punkte = massstab::einstellungs_punkte();
    schrift_groesse_setzen(w, kappe > 0 ? std::min<qint64>(punkte, kappe) : punkte);
}

// The signal by which a control of `art` reports `ereignis`; an invalid method where the event is
// not a signal (Opening, paint and mouse events are called by their owners).
QMetaMethod signal_fuer(QObject* element, QStringView ereignis)
{
    const auto m = [](auto zeiger) { return QMetaMethod::fromSignal(zeiger); };
    if (ereignis == u"Pressed") {
        if (qobject_cast<segment_knopf*>(element))
            return m(&segment_knopf::gedrueckt);
        // `clicked` follows a press or a call of `click()`, not `setChecked`. The signals for
        // ValueChanged, SelectionChanged and TextChanged below also fire when the program itself
        // changes the control, so their slots must expect calls the user did not cause.
        if (qobject_cast<QAbstractButton*>(element))
            return m(&QAbstractButton::clicked);
    } else if (ereignis == u"ValueChanged" && (qobject_cast<QCheckBox*>(element) || qobject_cast<QRadioButton*>(element))) {
        return m(&QAbstractButton::toggled);
    } else if (ereignis == u"ValueChanged" && qobject_cast<QAbstractSlider*>(element)) {
        return m(&QAbstractSlider::valueChanged);
    } else if (ereignis == u"SelectionChanged" && qobject_cast<QComboBox*>(element)) {
        return m(&QComboBox::currentIndexChanged);
    } else if (ereignis == u"Action" && qobject_cast<QTimer*>(element)) {
        return m(&QTimer::timeout);
    } else if (ereignis == u"TextChanged" && qobject_cast<QLineEdit*>(element)) {
        return m(&QLineEdit::textChanged);
    } else if (ereignis == u"FocusLost" && qobject_cast<QLineEdit*>(element)) {
        // `editingFinished` comes with the Return key as well as with the loss of focus, so a
        // FocusLost slot can run while the field still has the focus.
        return m(&QLineEdit::editingFinished);
    } else if (ereignis == u"PanelChanged" && qobject_cast<QStackedWidget*>(element)) {
        return m(&QStackedWidget::currentChanged);
    } else if (ereignis == u"CellPressed" && qobject_cast<QAbstractItemView*>(element)) {
        return m(&QAbstractItemView::pressed);
    }
    return {};
}

// Every event word the tables use: those a signal reports (see `signal_fuer`) and those the
// control's owner calls. A word outside this list is a typing error in a table.
constexpr std::u16string_view k_ereignis_woerter[] = {
    u"Pressed", u"ValueChanged", u"SelectionChanged", u"Action", u"TextChanged", u"FocusLost", u"PanelChanged",
    u"CellPressed", u"HeaderPressed", u"Opening", u"MouseEnter", u"MouseExit", u"MouseDown", u"MouseMove", u"KeyDown",
    u"PaintCellBackground", u"PaintCellText", u"PaintHeaderBackground", u"PaintHeaderContent", u"RowComparison",
    u"ConstructContextualMenu", u"ContextualMenuItemSelected", u"RowExpanded", u"CellAction", u"CellTextChanged",
    u"DragReorderRows"};

// The comparison is exact, upper and lower case included: "pressed" is not an event word.
bool ist_ereignis_wort(QStringView wort)
{
    return std::any_of(std::begin(k_ereignis_woerter), std::end(k_ereignis_woerter),
                       [wort](std::u16string_view w) { return wort == QStringView(w.data(), qsizetype(w.size())); });
}

// Compares whole entries after trimming blanks, so "MouseDown" is not found in a list that only
// has "MouseDownX". An empty list contains nothing.
bool liste_enthaelt(QStringView liste, QStringView wort)
{
    for (const QStringView teil : liste.split(u',', Qt::SkipEmptyParts))
        if (teil.trimmed() == wort)
            return true;
    return false;
}

bool liste_enthaelt(const char* liste, QStringView wort) { return liste_enthaelt(QString::fromUtf8(liste), wort); }

// Looks only at slots declared by the handler's own, most derived class: the search starts at
// `methodOffset`, so slots inherited from QWidget or from a base window cannot match by accident,
// and are not found when they are meant either. The name alone decides; of several slots with the
// same name the first declared is taken.
QMetaMethod slot_namens(const QObject* ziel, const QString& name)
{
    const QMetaObject* meta = ziel->metaObject();
    const QByteArray gesucht = name.toUtf8();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod methode = meta->method(i);
        if (methode.methodType() == QMetaMethod::Slot && methode.name() == gesucht)
            return methode;
    }
    return {};
}

// A validator for an input mask of digit positions ("###", "#.#"): each "#" admits one digit or
// nothing, a "." a decimal point or comma.
QValidator* masken_pruefer(const QString& maske, QObject* eltern)
{
    // Example: "###" has no point and gives "\d{0,3}"; "#.#" gives "\d{0,1}([.,]\d{0,1})?", which
    // takes "5", "5,", "5.2" and the empty text. The validator matches the pattern against the
    // whole text, so no anchors are needed in it.
    const qsizetype punkt = maske.indexOf(u'.');
    const qsizetype vorne = (punkt < 0 ? maske : maske.left(punkt)).count(u'#');
    QString muster = QStringLiteral("\\d{0,%1}").arg(vorne);
    if (punkt >= 0)
        muster += QStringLiteral("([.,]\\d{0,%1})?").arg(maske.mid(punkt + 1).count(u'#'));
    return new QRegularExpressionValidator(QRegularExpression(muster), eltern);
}

// The list settings of a row (see the header).
void liste_einrichten(listen_feld* l, const QHash<QString, QString>& e)
{
    l->setze_auswahl_erforderlich(e.contains(QStringLiteral("auswahl_pflicht")));
    // Grid and selection colour are touched only when the row names them, otherwise the list keeps
    // its defaults. A value that is not one of the compared words falls to the last choice:
    // vertical lines here, the style's colour for the selection below.
    if (e.contains(QStringLiteral("gitter"))) {
        const QString art = e.value(QStringLiteral("gitter"));
        l->setze_gitter(art == u"beide"   ? listen_feld::gitter_art::beide
                        : art == u"keins" ? listen_feld::gitter_art::keins
                                          : listen_feld::gitter_art::senkrecht);
    }
    if (e.contains(QStringLiteral("auswahl"))) {
        const QString art = e.value(QStringLiteral("auswahl"));
        l->setze_auswahl_farbe(art == u"blau"    ? listen_feld::auswahl_art::blau
                               : art == u"keine" ? listen_feld::auswahl_art::keine
                                                 : listen_feld::auswahl_art::stil);
    }
    if (e.contains(QStringLiteral("sortierbar")))
        l->setSortingEnabled(true);
    l->setze_sortierpfeil(!e.contains(QStringLiteral("ohne_sortierpfeil")));
    if (e.contains(QStringLiteral("umbruch")))
        l->setWordWrap(true);
    if (e.contains(QStringLiteral("rollbar")))
        l->setze_waagrecht_rollbar(true);
    l->setze_mehrzeilig_bearbeitbar(e.contains(QStringLiteral("mehrzeilig")));
    // The value is a list of column numbers: "rechts=1,3" aligns columns 1 and 3 to the right. A
    // part that is not a number is read as column 0.
    const auto ausrichten = [&](const QString& schluessel, Qt::Alignment ausrichtung) {
        for (const QString& spalte : e.value(schluessel).split(u',', Qt::SkipEmptyParts))
            l->setze_spalten_ausrichtung(spalte.trimmed().toInt(), ausrichtung);
    };
    ausrichten(QStringLiteral("rechts"), Qt::AlignRight);
    ausrichten(QStringLiteral("mitte"), Qt::AlignHCenter);
}

}

// The anchor helper becomes a child of the root widget, which deletes it. The anchors therefore go
// on working for the window's whole life, even when the builder is gone.
fenster_bauer::fenster_bauer(QWidget* wurzel, QSize entwurf, QObject* handler)
    : m_wurzel(wurzel), m_entwurf(QPoint(0, 0), entwurf), m_handler(handler), m_anker(new anker_helfer(wurzel))
{
}

// For building into a part of a window: `entwurf` says where the root widget lies in the window,
// and the table's window coordinates are made relative to that corner. The helper belongs to
// someone else and must live as long as this builder uses it.
fenster_bauer::fenster_bauer(QWidget* wurzel, QRect entwurf, QObject* handler, anker_helfer& anker)
    : m_wurzel(wurzel), m_entwurf(entwurf), m_handler(handler), m_anker(&anker)
{
}

fenster_bauer::~fenster_bauer() = default;

// Has to be called before `baue`: whether the list is empty decides how the rows are built, and
// each event is checked while its row is connected. The index leads from a name to its place in
// the list; for a name given twice the later entry counts.
void fenster_bauer::erwarte(std::span<const element_erwartung> erwartet)
{
    for (const element_erwartung& e : erwartet) {
        m_erwartet_index.insert(QString::fromUtf8(e.name), m_erwartet.size());
        m_erwartet.append(e);
    }
}

const QStringList& gemeldete_bau_fehler() { return Grund_funktionen::e_gemeldete_bau_fehler; }

// An empty message means success and is not recorded, so callers can pass on the result of a build
// unseen.
void merke_bau_fehler(const QString& wo, const QString& fehler)
{
    if (!fehler.isEmpty())
        Grund_funktionen::e_gemeldete_bau_fehler.append(wo + QStringLiteral(": ") + fehler);
}

// The window title comes first, then the handler's class, then the root widget's. A title set only
// after the build does not appear in the messages recorded during it.
QString fenster_bauer::fenster_name() const
{
    if (!m_wurzel->windowTitle().isEmpty())
        return m_wurzel->windowTitle();
    return QString::fromUtf8(m_handler ? m_handler->metaObject()->className() : m_wurzel->metaObject()->className());
}

QString fenster_bauer::baue(std::span<const element_zeile> zeilen)
{
    const QString fehler = baue_tabelle(zeilen);
    merke_bau_fehler(fenster_name(), fehler);
    return fehler;
}

QString fenster_bauer::baue_tabelle(std::span<const element_zeile> zeilen)
{
    // Without a member list the first row that cannot be built ends the run: the rows before it
    // stay built, those after it are not created.
    if (m_erwartet.isEmpty()) {
        // A wrong mark does not stop the build: the row is built, the mark is kept and told when
        // the window is complete (a failure that stops a debug build), so a window that gives up
        // on a failed build still works in a release build.
        for (const element_zeile& z : zeilen) {
            if (const QString f = baue_zeile(z); !f.isEmpty())
                return f;
            m_marken_fehler += fenster_marken::pruefe(z);
        }
        return {};
    }
    // Checked: every row is built, so the window looks as it should as far as it can, and every
    // failure is told.
    QStringList fehler;
    for (const element_zeile& z : zeilen) {
        const QString name = QString::fromUtf8(z.name);
        const QString index = lies_einstellungen(z.einstellungen).value(QStringLiteral("index"));
        // Members of a set share one name and differ by index: the row "box" with index 2 has the
        // key "box[2]", a row without index the key "box".
        const QString schluessel = index.isEmpty() ? name : name + u'[' + index + u']';
        const QString f = baue_zeile(z);
        if (!f.isEmpty())
            fehler.append(f);
        else
            fehler += pruefe_zeile(z, schluessel);
        // Taking the messages out empties the list, so the next row does not report this row's
        // event failures again.
        fehler += std::exchange(m_ereignis_fehler, {});
        fehler += fenster_marken::pruefe(z);
    }
    return fehler.join(u'\n');
}

// Expects that the row has just been built under `schluessel`, since the element is used without a
// test for null. A name that the member list lacks ends the check at once, as there is nothing to
// compare with.
QStringList fenster_bauer::pruefe_zeile(const element_zeile& z, const QString& schluessel)
{
    QStringList fehler;
    const QString name = QString::fromUtf8(z.name);
    const auto index = m_erwartet_index.constFind(name);
    if (index == m_erwartet_index.cend()) {
        fehler.append(QStringLiteral("Das Steuerelement \u201E%1\u201C steht in der Tabelle, aber nicht in der Elementliste.").arg(name));
        return fehler;
    }
    const element_erwartung& e = m_erwartet.at(*index);
    const bool im_satz = schluessel != name;
    if (e.satz != im_satz)
        fehler.append(e.satz ? QStringLiteral("Das Steuerelement \u201E%1\u201C gehört zu einem Satz, seine Zeile hat keinen Index.").arg(name)
                             : QStringLiteral("Das Steuerelement \u201E%1\u201C hat einen Index, die Elementliste erwartet es allein.").arg(name));
    QObject* element = m_elemente.value(schluessel);
    // A derived class is accepted: where a QLabel is expected, the caption and dotted labels made
    // in `baue_zeile` both pass.
    if (!element->metaObject()->inherits(e.art))
        fehler.append(QStringLiteral("Das Steuerelement \u201E%1\u201C ist ein %2, die Elementliste erwartet ein %3.")
                          .arg(name, QString::fromLatin1(element->metaObject()->className()), QString::fromLatin1(e.art->className())));
    // The access creates the entry even for a row without events, and `pruefe_vollstaendig` takes
    // this entry as the sign that the control was built. Events are gathered by name and not by
    // key, so for a set it is enough that one member's row has the event.
    QStringList& ereignisse = m_gebaute_ereignisse[name];
    for (const QString& roh : QString::fromUtf8(z.ereignisse).split(u',', Qt::SkipEmptyParts))
        ereignisse.append(roh.trimmed());
    return fehler;
}

// Only meaningful after the last row: it goes through the member list and looks for what the rows
// did not bring. A row that failed to build left no entry, so its control is reported here as
// missing in addition to its own message. With an empty member list it finds nothing.
QString fenster_bauer::pruefe_vollstaendig() const
{
    QStringList fehler;
    for (const element_erwartung& e : m_erwartet) {
        const QString name = QString::fromUtf8(e.name);
        const auto gebaut = m_gebaute_ereignisse.constFind(name);
        if (gebaut == m_gebaute_ereignisse.cend()) {
            fehler.append(QStringLiteral("Das Steuerelement \u201E%1\u201C fehlt in der Tabelle.").arg(name));
            continue;
        }
        for (const QString& roh : QString::fromUtf8(e.ereignisse).split(u',', Qt::SkipEmptyParts))
            if (!gebaut->contains(roh.trimmed()))
                fehler.append(QStringLiteral("Das Ereignis \u201E%1_%2\u201C ist als behandelt erklärt, steht aber in keiner Zeile.")
                                  .arg(name, roh.trimmed()));
    }
    const QString text = fehler.join(u'\n');
    merke_bau_fehler(fenster_name(), text);
    return text;
}

// Replaces a page by a ready widget. `nummer` counts from 1, so number 0 or one above the page
// count finds no page. On false nothing was changed and `seite` still belongs to the caller; on
// true the page panel owns it.
bool fenster_bauer::setze_seite(const QString& feld, int nummer, QWidget* seite)
{
    auto* seiten = qobject_cast<QStackedWidget*>(m_elemente.value(feld));
    QWidget* alt = seiten ? seiten->widget(nummer - 1) : nullptr;
    if (!alt)
        return false;
    // Inserting and removing pages can change the current index for a moment. Without the block a
    // connected PanelChanged slot would run on these steps, although the user sees the same page
    // number as before.
    const QSignalBlocker sperre(seiten);
    const int gezeigt = seiten->currentIndex();
    seite->setObjectName(alt->objectName());
    // The new page goes in at the old one's place and pushes it one further; removing the old one
    // then restores the numbers of the pages behind. In the other order the panel could switch to
    // a neighbour page, or have none, in between.
    seiten->insertWidget(nummer - 1, seite);
    seiten->removeWidget(alt);
    seiten->setCurrentIndex(gezeigt);
    m_anker->ersetze(alt, seite);
    // Comes after the anchor entry has moved to the new page: the helper finds the entry by
    // comparing with `alt`, and its guarded pointer would already be null after the deletion.
    // Controls that stand on the old page are deleted with it.
    delete alt;
    m_seiten.append(seite);
    return true;
}

// A member of a set is asked for by its key, such as "box[2]". An unknown name gives nullptr.
QObject* fenster_bauer::element(const QString& name) const { return m_elemente.value(name); }

// The rectangle is in window coordinates and unscaled, as the table gives it. Timers and unknown
// names give a null rectangle.
QRect fenster_bauer::entwurf(const QString& name) const { return m_rechtecke.value(name); }

// Builds one row and returns an empty text, or the reason why it could not. The failures are found
// before a widget is created, so a refused row leaves nothing behind. The order inside matters:
// parent, widget, look, anchors, registration, and the connections at the very end.
QString fenster_bauer::baue_zeile(const element_zeile& z)
{
    const QString name = QString::fromUtf8(z.name);
    const QHash<QString, QString> e = lies_einstellungen(z.einstellungen);
    const QString schluessel = e.contains(QStringLiteral("index"))
                                   ? name + u'[' + e.value(QStringLiteral("index")) + u']'
                                   : name;
    if (m_elemente.contains(schluessel))
        return QStringLiteral("Das Steuerelement \u201E%1\u201C gibt es schon.").arg(schluessel);

    if (z.art == element_art::timer) {
        // The timer belongs to the handler, not to the root widget, and is only given its interval
        // here; starting it is left to the handler. It gets no rectangle and no tab number, and
        // the later passes over the elements skip it because it is not a widget.
        auto* timer = new QTimer(m_handler);
        timer->setObjectName(name);
        timer->setInterval(e.value(QStringLiteral("periode")).toInt());
        m_elemente.insert(schluessel, timer);
        m_reihenfolge.append(schluessel);
            verbinde_ereignisse(timer, name, QString::fromUtf8(z.ereignisse));
        return {};
    }

    // The parent widget and where it lies in the window.
    QWidget* eltern = m_wurzel;
    QRect eltern_rechteck = m_entwurf;
    const QString eltern_name = QString::fromUtf8(z.eltern);
    if (!eltern_name.isEmpty()) {
        QObject* o = m_elemente.value(eltern_name);
        eltern = qobject_cast<QWidget*>(o);
        if (!eltern)
            return QStringLiteral("Das Elternelement \u201E%1\u201C von \u201E%2\u201C fehlt.").arg(eltern_name, name);
        eltern_rechteck = m_rechtecke.value(eltern_name);
        // Children of a page panel go on one of its pages, counted from 1. The panel's rectangle
        // still serves as the parent's, because the pages fill the panel and so share its corner
        // and size.
        if (auto* seiten = qobject_cast<QStackedWidget*>(eltern)) {
            eltern = seiten->widget(z.seite - 1);
            if (!eltern)
                return QStringLiteral("Die Seite %1 von \u201E%2\u201C fehlt.").arg(z.seite).arg(eltern_name);
        }
    }

    QWidget* w = nullptr;
    const QString text = QString::fromUtf8(z.text);
    switch (z.art) {
    case element_art::label: {
        // A label named like a check box with "_tx" is that box's caption when a press on it is
        // reported; without, it is a heading that only shares the name's ending.
        const bool beschriftung = name.endsWith(QStringLiteral("_tx")) && liste_enthaelt(z.ereignisse, u"MouseDown");
        QLabel* l = nullptr;
        if (beschriftung) {
            auto* b = new haken_beschriftung(eltern);
            b->setze_eigener_hover(liste_enthaelt(z.ereignisse, u"MouseEnter"));
            if (e.contains(QStringLiteral("hover_auch_aus")))
                b->setze_hover_auch_deaktiviert(e.value(QStringLiteral("hover_auch_aus")) != u"box", true);
            b->setze_schaltet_auch_aus(e.contains(QStringLiteral("schaltet_auch_aus")));
            l = b;
        } else {
            l = new punkte_label(eltern);
        }
        l->setText(text);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setWordWrap(e.contains(QStringLiteral("mehrzeilig")));
        // The order is the precedence: "zentriert" wins over the rest, and a label with several
        // lines stays at the top left even when the row also says "rechts".
        if (e.contains(QStringLiteral("zentriert")))
            l->setAlignment(Qt::AlignCenter);
        else if (l->wordWrap())
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        else if (e.contains(QStringLiteral("rechts")))
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        w = l;
        break;
    }
    case element_art::knopf: {
        auto* k = new QPushButton(text, eltern);
        // In a QDialog, Return pressed in a field would otherwise trigger one of the auto-default
        // buttons.
        k->setAutoDefault(false);
        if (e.contains(QStringLiteral("abbrechen")))
            k->setProperty("abbrechen_knopf", true);
        w = k;
        break;
    }
    case element_art::bevel_knopf: {
        auto* k = new QToolButton(eltern);
        k->setAutoRaise(true);
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const QString bild = e.value(QStringLiteral("bild"));
        if (!bild.isEmpty()) {
            k->setIcon(QIcon(korvane_medien::bild(qPrintable(bild + QStringLiteral(".png")))));
            // The icon leaves a small margin: at factor 1 a button of 32 by 32 gets an icon of 28
            // by 28.
            k->setIconSize(massstab::px(QRect(z.links, z.oben, z.breite, z.hoehe)).size() - massstab::px(QSize(4, 4)));
        }
        // In the tab chain, but a click does not take the focus.
        k->setFocusPolicy(Qt::TabFocus);
        w = k;
        break;
    }
    case element_art::haken: {
        auto* h = new QCheckBox(eltern);
        h->setChecked(e.contains(QStringLiteral("haken")));
        // Boxes whose caption is a label of its own have no text here.
        h->setText(text);
        w = h;
        break;
    }
    case element_art::popup: {
        auto* p = new punkte_pop_up(eltern);
        // Splitting an empty text would still give one part, and the menu would then hold a single
        // blank entry.
        if (!text.isEmpty())
            p->addItems(text.split(u'\n'));
        // Has to follow the entries: a combo box selects its first entry when it is filled, and
        // the default -1 takes that selection back so that nothing is chosen.
        p->setCurrentIndex(e.value(QStringLiteral("gewaehlt"), QStringLiteral("-1")).toInt());
        w = p;
        break;
    }
    case element_art::textfeld: {
        auto* t = new QLineEdit(text, eltern);
        if (e.contains(QStringLiteral("rechts")))
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (e.contains(QStringLiteral("max")))
            t->setMaxLength(e.value(QStringLiteral("max")).toInt());
        if (e.contains(QStringLiteral("format")))
            t->setProperty("anzeige_format", e.value(QStringLiteral("format")));
        if (e.contains(QStringLiteral("maske")))
            t->setValidator(masken_pruefer(e.value(QStringLiteral("maske")), t));
        // Stands after "rechts" on purpose of precedence: a field with both settings ends up
        // centred, as a label does.
        if (e.contains(QStringLiteral("zentriert")))
            t->setAlignment(Qt::AlignCenter);
        w = t;
        break;
    }
    case element_art::liste: {
        auto* l = new listen_feld(eltern);
        QStringList zeilen = text.split(u'\n');
        // The first line holds the headings, each further line one row, with tabs between the
        // cells. Splitting gives at least one part, so there is a line to take even when the text
        // is empty.
        const QStringList ueberschriften = zeilen.takeFirst().split(u'\t');
        l->setze_spalten(ueberschriften, e.value(QStringLiteral("spalten")).toInt(), e.value(QStringLiteral("breiten")));
        QList<QStringList> inhalt;
        for (const QString& zeile : std::as_const(zeilen))
            inhalt.append(zeile.split(u'\t'));
        l->setze_zeilen(inhalt);
        if (e.contains(QStringLiteral("mehrfach")))
            l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setRootIsDecorated(e.contains(QStringLiteral("aufklappbar")));
        liste_einrichten(l, e);
        w = l;
        break;
    }
    case element_art::rechteck:
    case element_art::tab_rahmen: {
        rechteck* r = z.art == element_art::tab_rahmen ? new tab_leiste(eltern) : new rechteck(eltern);
        r->setze_farben(farbe(e.value(QStringLiteral("rahmen"), QStringLiteral("255,255,255"))),
                        farbe(e.value(QStringLiteral("fuellung"), QStringLiteral("155,155,155"))));
        // Replaces both colours set just above, so "rahmen" and "fuellung" have no effect in a row
        // with "schema_rahmen". The frame takes its colour from the parent's palette as it is at
        // build time.
        if (e.contains(QStringLiteral("schema_rahmen")))
            r->setze_farben(eltern->palette().color(QPalette::Mid), farbe(zentrale_variablen_festlegungen::my_tab_fillcolor));
        r->setze_ecke(e.value(QStringLiteral("ecke")).toInt());
        w = r;
        break;
    }
    case element_art::segment_knopf:
        w = new segment_knopf(eltern);
        break;
    case element_art::seiten_feld: {
        auto* s = new QStackedWidget(eltern);
        // A missing or unreadable page count reads as 0 and is raised to one page. The pages must
        // exist now, because later rows look up their parent page by number.
        const int seiten = std::max(e.value(QStringLiteral("seiten")).toInt(), 1);
        for (int i = 0; i < seiten; ++i) {
            auto* seite = new QWidget(s);
            seite->setObjectName(name + QStringLiteral("_seite_") + QString::number(i + 1));
            s->addWidget(seite);
        }
        s->setCurrentIndex(0);
        w = s;
        break;
    }
    case element_art::datum_zeit: {
        auto* d = new QDateTimeEdit(eltern);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        d->setCalendarPopup(false);
        w = d;
        break;
    }
    case element_art::gruppe:
        w = new QGroupBox(text, eltern);
        break;
    case element_art::radio: {
        auto* r = new QRadioButton(text, eltern);
        r->setChecked(e.contains(QStringLiteral("haken")));
        w = r;
        break;
    }
    // Not reached, as timer rows return before the switch. Each other kind must set `w` in its
    // case, since the code below uses it without a test.
    case element_art::timer:
        break;
    case element_art::schieber: {
        auto* s = new QSlider(Qt::Horizontal, eltern);
        // The range goes first because a slider limits its value to the range in force: a value of
        // 150 set before a range up to 200 would be cut to the initial maximum of 99.
        s->setRange(e.value(QStringLiteral("von"), QStringLiteral("0")).toInt(),
                    e.value(QStringLiteral("bis"), QStringLiteral("100")).toInt());
        s->setValue(e.value(QStringLiteral("wert"), QStringLiteral("0")).toInt());
        s->setSingleStep(1);
        s->setPageStep(e.value(QStringLiteral("seite"), QStringLiteral("10")).toInt());
        s->setTracking(true);
        w = s;
        break;
    }
    case element_art::textbereich: {
        auto* t = new QTextEdit(eltern);
        t->setPlainText(text);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w = t;
        break;
    }
    }

    // The object name leaves out the index, so all members of a set carry the same one. A slot
    // shared by the set can tell its sender by the property "element_index".
    w->setObjectName(name);
    if (e.contains(QStringLiteral("index")))
        w->setProperty("element_index", e.value(QStringLiteral("index")).toInt());
    // One text colour at most is applied, in this precedence: the scheme's, black, then the row's
    // own.
    if (e.contains(QStringLiteral("schema_text")))
        text_farbe_setzen(w, farbe(zentrale_variablen_festlegungen::my_text_color));
    else if (e.contains(QStringLiteral("schwarz")))
        text_farbe_setzen(w, schwarz_auf_fenstergrund());
    else if (e.contains(QStringLiteral("farbe")))
        text_farbe_setzen(w, farbe(e.value(QStringLiteral("farbe"))));
    if (e.contains(QStringLiteral("grund"))) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, farbe(e.value(QStringLiteral("grund"))));
        w->setPalette(p);
    }
    // "groesse" without "fett" also switches bold off, while "fett" alone keeps the present size.
    if (e.contains(QStringLiteral("fett")) || e.contains(QStringLiteral("groesse"))) {
        QFont f = w->font();
        f.setBold(e.contains(QStringLiteral("fett")));
        if (e.contains(QStringLiteral("groesse")))
            f.setPointSize(e.value(QStringLiteral("groesse")).toInt());
        w->setFont(f);
    }
    // Runs after "groesse", so with both in a row the user's font setting has the last word, and
    // the row's size stays only when that setting is 0.
    if (e.contains(QStringLiteral("schrift")))
        setze_schrift_einstellung(w, e.value(QStringLiteral("schrift")).toInt());
    else if (qobject_cast<QLineEdit*>(w) && !e.contains(QStringLiteral("groesse")))
        // A field's number or name grows with the run's factor as its field does, beside the
        // texts that follow the setting (the settings' minutes at the setting 16).
        entwurfs_schrift_setzen(w, 9);
    if (e.contains(QStringLiteral("kein_fokus")) || e.contains(QStringLiteral("kein_tab")))
        w->setFocusPolicy(Qt::NoFocus);
    w->setEnabled(!e.contains(QStringLiteral("aus")));

    // Table coordinates count from the window's corner, not the parent's: a control at 120,80 in a
    // group at 100,50 lies at 20,30 within the group.
    const QRect rechteck_fenster(z.links, z.oben, z.breite, z.hoehe);
    // The anchor helper keeps the design values at the run's factor.
    m_anker->fuege_hinzu(w, rechteck_fenster.translated(-eltern_rechteck.topLeft()), eltern_rechteck.size(),
                         QString::fromUtf8(z.anker), eltern_rechteck.topLeft());
    // The pages enter the helper right behind their panel and before any control on them, which
    // keeps parents ahead of children. Anchored on all four edges, they grow with the panel,
    // hidden ones included.
    if (auto* s = qobject_cast<QStackedWidget*>(w)) {
        // The pages fill their panel.
        for (int i = 0; i < s->count(); ++i)
            m_anker->fuege_hinzu(s->widget(i), QRect(QPoint(0, 0), rechteck_fenster.size()), rechteck_fenster.size(),
                                 u"LTRB", rechteck_fenster.topLeft());
    }
    if (auto* k = qobject_cast<segment_knopf*>(w)) {
        // One width serves all segments of the row; each line of the text becomes a segment.
        const int breite = massstab::px(e.value(QStringLiteral("segment")).toInt());
        for (const QString& s : text.split(u'\n'))
            k->fuege_segment_hinzu(s, breite);
        if (e.contains(QStringLiteral("anpassen")))
            k->passe_an();
    }
    // Said for visible controls too: a child added to a parent that is already on screen stays
    // hidden until it is shown explicitly.
    w->setVisible(!e.contains(QStringLiteral("unsichtbar")));

    m_elemente.insert(schluessel, w);
    m_rechtecke.insert(schluessel, rechteck_fenster);
    m_tab.insert(schluessel, z.tab);
    m_ereignisse.insert(schluessel, QString::fromUtf8(z.ereignisse));
    m_reihenfolge.append(schluessel);
    // Last, so that the checked state, the chosen entry and the slider's value set above do not
    // call slots: the handler would get them while its window is only half built and its own
    // pointers to the controls are not yet set.
    verbinde_ereignisse(w, name, QString::fromUtf8(z.ereignisse));
    return {};
}

// The slot's name is the control's name, an underscore and the event word: "Pressed" of "pb_x"
// looks for `pb_x_Pressed`. The name comes without the index, so all members of a set call the
// same slot. The handler must not be null when a row has events, as its slots are looked up here.
void fenster_bauer::verbinde_ereignisse(QObject* element, const QString& name, QStringView ereignisse)
{
    QStringList& fehler = m_ereignis_fehler;
    const auto index = m_erwartet_index.constFind(name);
    const element_erwartung* erwartet = index == m_erwartet_index.cend() ? nullptr : &m_erwartet.at(*index);
    for (const QStringView roh : ereignisse.split(u',', Qt::SkipEmptyParts)) {
        const QStringView ereignis = roh.trimmed();
        const QString slot_name = name + u'_' + ereignis.toString();
        QObject* sender = element;
        QMetaMethod signal = signal_fuer(element, ereignis);
        // A press on a heading is reported by the list's header and not by the list, so the sender
        // changes as well as the signal.
        if (ereignis == u"HeaderPressed") {
            if (auto* l = qobject_cast<QTreeView*>(element)) {
                sender = l->header();
                signal = QMetaMethod::fromSignal(&QHeaderView::sectionClicked);
            }
        }
        const QMetaMethod slot = slot_namens(m_handler, slot_name);
        // A slot whose arguments the signal cannot give is refused by the toolkit, which says so
        // only on the console: the control would do nothing.
        const QString falsch = signal.isValid() && slot.isValid() && !QMetaObject::checkConnectArgs(signal, slot)
                                   ? QStringLiteral("Der Slot \u201E%1\u201C passt nicht zum Ereignis: er erwartet (%2), das Steuerelement meldet (%3).")
                                         .arg(QString::fromLatin1(slot.methodSignature()),
                                              QString::fromLatin1(slot.parameterTypes().join(", ")),
                                              QString::fromLatin1(signal.parameterTypes().join(", ")))
                                   : QString();
        if (!m_erwartet.isEmpty()) {
            // Checked: the member list says which events have their slot; the rest wait.
            const bool behandelt = erwartet && liste_enthaelt(erwartet->ereignisse, ereignis);
            // At most one message per event, the most basic cause first. An event that is
            // connected leaves the loop by `continue`; those with a message, and those not
            // declared as handled, go on to the lists of open events below.
            if (!ist_ereignis_wort(ereignis))
                fehler.append(QStringLiteral("Das Ereignis \u201E%1\u201C ist unbekannt.").arg(slot_name));
            else if (behandelt && !signal.isValid())
                fehler.append(QStringLiteral("Das Ereignis \u201E%1\u201C ist als behandelt erklärt, das Steuerelement meldet es aber nicht.").arg(slot_name));
            else if (behandelt && !slot.isValid())
                fehler.append(QStringLiteral("Das Ereignis \u201E%1\u201C ist als behandelt erklärt, hat aber keinen Slot.").arg(slot_name));
            else if (!behandelt && slot.isValid())
                fehler.append(QStringLiteral("Der Slot \u201E%1\u201C ist nicht als behandelt erklärt.").arg(slot_name));
            else if (behandelt && !falsch.isEmpty())
                fehler.append(falsch);
            else if (behandelt && QObject::connect(sender, signal, m_handler, slot))
                continue;
        } else if (signal.isValid() && slot.isValid() && QObject::connect(sender, signal, m_handler, slot)) {
            continue;
        }
        // The members of a set lead to the same slot name again and again; it is noted once.
        if (!m_offen.contains(slot_name))
            m_offen.append(slot_name);
        // Of the open events, those the control could report already: they lack only a connection
        // to a slot.
        if (signal.isValid() && !m_wartend.contains(slot_name))
            m_wartend.append(slot_name);
    }
}

// Finishes the window even when rows failed, so that what was built is linked and placed, and only
// then checks for completeness. `baue` and `pruefe_vollstaendig` record their own messages, so the
// joined text is for the caller and is not recorded again.
QString fenster_bauer::baue_ganz(std::span<const element_zeile> zeilen)
{
    QStringList fehler;
    if (const QString f = baue(zeilen); !f.isEmpty())
        fehler << f;
    schliesse_ab();
    if (const QString f = pruefe_vollstaendig(); !f.isEmpty())
        fehler << f;
    return fehler.join(u'\n');
}

// To be called once all rows are built, because a caption's row may stand before that of its box
// and a frame's row stands before those of its children.
void fenster_bauer::schliesse_ab()
{
    // Tab frames and captions find their partners among their own children and names.
    for (const QString& schluessel : std::as_const(m_reihenfolge)) {
        QObject* o = m_elemente.value(schluessel);
        if (auto* rahmen = qobject_cast<tab_leiste*>(o)) {
            segment_knopf* knopf = nullptr;
            QStackedWidget* seiten = nullptr;
            // Only direct children count, and the first of each kind. A frame that lacks the
            // segments or the page panel is left unconnected.
            for (QObject* kind : rahmen->children()) {
                if (!knopf)
                    knopf = qobject_cast<segment_knopf*>(kind);
                if (!seiten)
                    seiten = qobject_cast<QStackedWidget*>(kind);
            }
            if (knopf && seiten)
                rahmen->verbinde(knopf, seiten);
        }
        if (auto* beschriftung = qobject_cast<haken_beschriftung*>(o)) {
            // "box_tx" captions "box", and "box_tx[i]" the member "box[i]" of a set.
            const qsizetype klammer = schluessel.endsWith(u']') ? schluessel.lastIndexOf(u'[') : schluessel.size();
            // For "box_tx[2]" the bracket is at 6: the left part "box_tx" loses its last three
            // characters, "[2]" is put back, and the result is "box[2]". Without an index the
            // bracket position is the text's length and nothing is put back.
            const QString box = schluessel.left(klammer).chopped(3) + schluessel.mid(klammer);
            // Hovering the box colours the caption only where the box reports the pointer.
            beschriftung->verbinde(element_als<QAbstractButton>(box), liste_enthaelt(m_ereignisse.value(box), u"MouseEnter"));
        }
    }
    ordne_tab_folge();
    bedienbare_nach_oben();
    // The rows were placed for the design sizes. The root may have another size by now without a
    // resize still to come, so the anchors are applied once by hand.
    m_anker->wende_an();
    // A checked build has already returned its wrong marks row by row. Here they are taken out of
    // the list as they are told, so a second call does not repeat them.
    if (m_erwartet.isEmpty() && !m_marken_fehler.isEmpty()) {
        const QString wo = m_wurzel->windowTitle().isEmpty() ? QString::fromUtf8(m_wurzel->metaObject()->className())
                                                              : m_wurzel->windowTitle();
        const QString fehler = std::exchange(m_marken_fehler, {}).join(u'\n');
        merke_bau_fehler(fenster_name(), fehler);
        melde_bau_fehler(wo, fehler);
    }
}

void fenster_bauer::bedienbare_nach_oben()
{
    // The table's later rows lie over the earlier ones: a group box, a label or a page panel
    // drawn over part of a button or a field beside it would take the clicks there (the first
    // start's "?" answered on its upper half only). The controls a player clicks, types in or
    // chooses from lie over the other elements of their parent, in the table's order among
    // themselves, so each answers on its whole area.
    for (const QString& schluessel : std::as_const(m_reihenfolge)) {
        auto* w = qobject_cast<QWidget*>(m_elemente.value(schluessel));
        if (w && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                  || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<segment_knopf*>(w)))
            w->raise();
    }
}

void fenster_bauer::ordne_tab_folge()
{
    // The keyboard follows the tab numbers among the controls of one parent, and the controls
    // inside a container (a group, a frame, a page of a page panel) take the container's place
    // in its parent's order, even where the container itself takes no focus. So the whole table
    // is one chain, walked depth first.
    struct platz {
        int seite; // page of the container's page panel, 0 for other containers
        int tab;
        QWidget* element;
    };
    // Used as a set; the value 0 has no meaning. Pages of a page panel are not in it, which lets
    // the climb below pass through them to the panel.
    QHash<QWidget*, int> ist_element;
    for (const QString& schluessel : std::as_const(m_reihenfolge))
        if (auto* w = qobject_cast<QWidget*>(m_elemente.value(schluessel)))
            ist_element.insert(w, 0);
    // Containers' children, and the controls outside any container by their own parent.
    std::map<QWidget*, std::vector<platz>> kinder;
    std::map<QWidget*, std::vector<platz>> oben;
    // Keeps the parents in table order. The map sorts by address, which changes from run to run
    // and must not decide the order of the chains.
    std::vector<QWidget*> oben_folge;
    for (const QString& schluessel : std::as_const(m_reihenfolge)) {
        auto* w = qobject_cast<QWidget*>(m_elemente.value(schluessel));
        if (!w || !w->parentWidget())
            continue;
        QWidget* vorher = w;
        QWidget* behaelter = w->parentWidget();
        // Climbs to the nearest ancestor that is itself in the table; `vorher` stays one step
        // behind. For a control on page 2 of a panel it ends as that page, and the panel's
        // `indexOf` gives 1.
        while (behaelter && !ist_element.contains(behaelter)) {
            vorher = behaelter;
            behaelter = behaelter->parentWidget();
        }
        const int tab = m_tab.value(schluessel);
        if (!behaelter) {
            if (!oben.count(w->parentWidget()))
                oben_folge.push_back(w->parentWidget());
            oben[w->parentWidget()].push_back({0, tab, w});
            continue;
        }
        const auto* seiten = qobject_cast<QStackedWidget*>(behaelter);
        kinder[behaelter].push_back({seiten && vorher != w ? seiten->indexOf(vorher) : 0, tab, w});
    }
    const auto nach_platz = [](std::vector<platz>& liste) {
        // The page goes before the tab number: tab 9 on the first page comes before tab 1 on the
        // second. The sort is stable, so equal tab numbers keep the table's order.
        std::stable_sort(liste.begin(), liste.end(), [](const platz& a, const platz& b) {
            return a.seite != b.seite ? a.seite < b.seite : a.tab < b.tab;
        });
    };
    for (auto& [behaelter, liste] : kinder)
        nach_platz(liste);
    // A container that takes the focus comes before its contents; one that does not is left out,
    // but its contents still take its place. It is a named function object because it calls
    // itself.
    const std::function<void(const std::vector<platz>&, QList<QWidget*>&)> ablaufen
        = [&](const std::vector<platz>& liste, QList<QWidget*>& kette) {
              for (const platz& p : liste) {
                  if (p.element->focusPolicy() != Qt::NoFocus)
                      kette.append(p.element);
                  if (const auto innen = kinder.find(p.element); innen != kinder.end())
                      ablaufen(innen->second, kette);
              }
          };
    for (QWidget* eltern : oben_folge) {
        std::vector<platz>& liste = oben[eltern];
        nach_platz(liste);
        QList<QWidget*> kette;
        ablaufen(liste, kette);
        // Qt links only two widgets per call, so the pairs have to be set from front to back:
        // first and second, second and third. A chain of one control or none needs no call.
        for (qsizetype i = 1; i < kette.size(); ++i)
            QWidget::setTabOrder(kette.at(i - 1), kette.at(i));
    }
}
