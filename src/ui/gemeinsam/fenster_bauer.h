#pragma once
// Windows built from control tables. Each row names a control, its kind, its parent (and the page
// of the parent's page panel), its rectangle in the window's content coordinates, its anchors,
// its place in the tab order, its design text, further settings and the events it reports. The
// builder creates the controls in the order of the rows, gives each its row's name as object
// name, places it in its parent, registers its anchors, and connects each event the window has a
// slot for (named control, "_", event) so that the handlers of a subsystem only need to exist.
//
// The rectangles, the design size and the segment widths are design pixels of the 9-point font;
// the controls are placed at the run's factor (`massstab`), so a window built for a larger font
// is that much larger, each control in proportion. `entwurf` keeps answering the table's values.
//
// A label named like a check box with "_tx" is that box's caption when its row reports MouseDown:
// a press on it toggles the box; it takes the hover colour while the pointer is over itself when
// its row reports MouseEnter, and over the box when the box's row does. Other "_tx" labels are
// plain headings.
//
// Text: labels, buttons, text fields: the text. Lists: the headings joined by tabs, then further
// rows after line feeds. Pop-up menus: the rows joined by line feeds. Segmented buttons: the
// segment captions joined by line feeds.
//
// A page checks its table against its member list (`erwarte`): every row must name a control the
// list expects, of the kind it expects, and every event the list declares handled must reach its
// slot; an event a control reports whose slot the page has not declared is "waiting" for the
// subsystem that will handle it. A mismatch is a failure with the control's name.
//
// Settings ("a;b=1;c=x,y"); which kind takes which mark, and the form of its value, is listed in
// fenster_marken.h, and a mark outside that list is a failure with the control's name:
//   farbe=r,g,b (text colour, in every state but disabled)  fett  zentriert
//   rechts  groesse=pt
//   schrift (the font-size setting `k_font_size`; 0 keeps the size)  schrift=n (the same, at most n)
//   schema_text (text colour `my_text_color` of the colour scheme, in place of `farbe`)
//   schwarz (black text on the window's own ground; in a dark scheme `my_text_color`, in place of
//     `farbe`)
//   grund=r,g,b (background of text fields)
//   schema_rahmen (rectangles: the system's frame colour as border, `my_tab_fillcolor` as fill)
//   hover_auch_aus (captions: the hover colour also while the caption is disabled; =box only when
//     the pointer is over the box)  schaltet_auch_aus (captions: a press toggles the box also while
//     the box is disabled)
//   aus (disabled)  unsichtbar  transparent  kein_fokus  kein_tab
//   rahmen=r,g,b  fuellung=r,g,b  ecke=n (rectangles)  seiten=n (page panels)
//   Lists: spalten=n  breiten=<width text>  mehrfach  aufklappbar
//     gitter (lines between the columns)  gitter=beide (and between the rows)  gitter=keins
//     auswahl=blau (a chosen row blue with white text)  auswahl=keine (drawn like the others)
//     auswahl_pflicht (the user cannot clear a chosen row)
//     sortierbar (a heading click sorts)  ohne_sortierpfeil (the heading shows no sort mark)
//     rechts=n,m  mitte=n (columns, from 0, aligned right or centred; the others left)
//     umbruch (texts wrap at the cell's width instead of ending in "..")
//     rollbar (columns as wide as their texts, with a horizontal scroll bar)
//     mehrzeilig (cells the model lets edit open a multi-line text editor)
//   gewaehlt=n (pop-up row)  segment=n  anpassen (segmented button)  periode=ms (timers)
//   bild=<name>  format=<pattern>  max=n  abbrechen  haken (checked)  index=n (member of a set)
//   maske=<pattern> (text fields: each "#" admits one digit, "." a decimal point or comma)
//   mehrzeilig (labels that wrap)
//   von=n;bis=n;wert=n;seite=n (sliders: range, value, page step)

#include <QHash>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>

#include <span>

class anker_helfer;
class QWidget;

enum class element_art {
    label,
    knopf,        // push button
    bevel_knopf,  // bevel button with an icon
    haken,        // check box
    popup,        // pop-up menu
    textfeld,
    liste,
    rechteck,
    tab_rahmen,   // rectangle that frames a segmented button and a page panel
    segment_knopf,
    seiten_feld,  // page panel
    datum_zeit,
    timer,
    gruppe,       // group box with a caption
    radio,        // radio button; those of one parent form one choice
    textbereich,  // multi-line text area
    schieber,     // horizontal slider
};

struct element_zeile {
    const char* name;
    element_art art;
    const char* eltern; // "" for the window
    int seite;          // page of the parent's page panel, counted from 1; 0 none
    int links, oben, breite, hoehe;
    const char* anker;  // "LTRB" letters; "" left and top
    int tab;
    const char* text;
    const char* einstellungen;
    const char* ereignisse; // comma-separated, as the toolkit reports them
};

// What a page expects of one control of its table: its name, its class (or a base class), the
// events the page handles (comma-separated; each reaches the slot "name_event"), and whether the
// name is a control set whose rows carry "index=n".
struct element_erwartung {
    const char* name;
    const QMetaObject* art;
    const char* ereignisse;
    bool satz = false;
};

// Every failure a builder told in this run (a table's return, the check for completeness, the
// wrong marks told when a window is complete, a page without its place), each as "window:
// failures", in the order told. A release build goes on after one and shows it only on the error
// line, so the tests read them here and fail on one in every build type.
const QStringList& gemeldete_bau_fehler();
// Adds `fehler` (nothing when it is empty) to those, for the window or page `wo`.
void merke_bau_fehler(const QString& wo, const QString& fehler);

class fenster_bauer {
public:
    // `wurzel` is the window's content area of design size `entwurf` (the window sizes it at the
    // run's factor); `handler` receives the events by slot name.
    fenster_bauer(QWidget* wurzel, QSize entwurf, QObject* handler);
    // A page of a page panel: `wurzel` lies at `entwurf` in the window's content coordinates (the
    // tables keep the window's coordinates) and its controls follow the window's anchor helper,
    // so that the whole window is placed in one pass, hidden pages included.
    fenster_bauer(QWidget* wurzel, QRect entwurf, QObject* handler, anker_helfer& anker);
    ~fenster_bauer();

    // Turns the checks on: the tables built from now on must match `erwartet`, a page's member
    // list. `baue` then builds every row and returns all failures, one a line.
    void erwarte(std::span<const element_erwartung> erwartet);
    // After all tables: the expected controls no row built, and declared events no row lists.
    QString pruefe_vollstaendig() const;

    // Adds the controls of `zeilen`. Returns an empty text, or the reason of the first failure;
    // the controls added before it stay. A mark a row's kind does not take is told as well, but
    // its row is built and the build goes on.
    QString baue(std::span<const element_zeile> zeilen);
    // After all tables: links tab frames to their strip and panel and captions to their boxes,
    // and sets the keyboard order: by tab number among one parent's controls, the controls of a
    // container taking the container's place.
    void schliesse_ab();
    // A window of one table: `baue`, `schliesse_ab`, then `pruefe_vollstaendig`; all failures,
    // one a line, or an empty text.
    QString baue_ganz(std::span<const element_zeile> zeilen);

    // A control by name (a member of a control set as "name[index]"); nullptr when unknown.
    QObject* element(const QString& name) const;
    template <class T> T* element_als(const QString& name) const { return qobject_cast<T*>(element(name)); }
    // The design rectangle of a control in the window's content coordinates.
    QRect entwurf(const QString& name) const;
    const QStringList& namen() const { return m_reihenfolge; }
    // Events that reached no slot yet, as "control_event".
    const QStringList& offene_ereignisse() const { return m_offen; }
    // Of those, the events a signal of the control reports: handlers still to be written. The
    // others ("Opening", the paint and mouse events) are called by their owners.
    const QStringList& wartende_ereignisse() const { return m_wartend; }
    // Unchecked tables (no member list): the wrong settings marks met so far, not yet told.
    const QStringList& marken_fehler() const { return m_marken_fehler; }
    // The members of control set `name`, by index.
    template <class T> QMap<int, T*> satz_als(const QString& name) const
    {
        QMap<int, T*> satz;
        for (auto it = m_elemente.cbegin(); it != m_elemente.cend(); ++it) {
            if (it.key().startsWith(name + u'[') && it.key().endsWith(u']'))
                if (T* t = qobject_cast<T*>(it.value()))
                    satz.insert(it.value()->property("element_index").toInt(), t);
        }
        return satz;
    }
    // Puts `seite` in the place of page `nummer` (from 1) of the page panel `feld`; it takes the
    // page's name and anchors. Returns false when there is no such page.
    bool setze_seite(const QString& feld, int nummer, QWidget* seite);
    // The widgets put in with `setze_seite`, in that order.
    const QList<QWidget*>& seiten() const { return m_seiten; }
    anker_helfer& anker() const { return *m_anker; }

private:
    QString baue_tabelle(std::span<const element_zeile> zeilen);
    QString baue_zeile(const element_zeile& z);
    // The window or page the failures are told for: its title, else its class.
    QString fenster_name() const;
    void ordne_tab_folge();
    // The clickable controls over the other elements of their parent.
    void bedienbare_nach_oben();
    // Checks a built row against the member list; returns the failures.
    QStringList pruefe_zeile(const element_zeile& z, const QString& schluessel);
    // Connects the events that have their slot; checked, adds failures to `m_ereignis_fehler`.
    void verbinde_ereignisse(QObject* element, const QString& name, QStringView ereignisse);

    QWidget* m_wurzel;
    QRect m_entwurf;
    QObject* m_handler;
    anker_helfer* m_anker;
    // The member list (empty: no checks), in its order, and per expected name the events its rows
    // list (absent: no row built it).
    QList<element_erwartung> m_erwartet;
    QHash<QString, qsizetype> m_erwartet_index;
    QHash<QString, QStringList> m_gebaute_ereignisse;
    QList<QWidget*> m_seiten;
    QStringList m_wartend;
    QStringList m_ereignis_fehler;
    // Unchecked tables: the wrong settings marks met, told when the window is complete.
    QStringList m_marken_fehler;
    QHash<QString, QObject*> m_elemente;
    QHash<QString, QRect> m_rechtecke;
    QHash<QString, int> m_tab;
    // The events each control's row reports, as written.
    QHash<QString, QString> m_ereignisse;
    QStringList m_reihenfolge;
    QStringList m_offen;
};
