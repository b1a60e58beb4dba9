#pragma once
// Windows built from control tables. Each row names a control, its kind, its parent (and the page
// of the parent's page panel), its rectangle in the window's content coordinates, its anchors,
// its place in the tab order, its design text, further settings and the events it reports. The
// builder creates the controls in the order of the rows, gives each its row's name as object
// name, places it in its parent, registers its anchors, and connects each event the window has a
// slot for (named control, "_", event) so that the handlers of a subsystem only need to exist.
//
// Text: labels, buttons, text fields: the text. Lists: the headings joined by tabs, then further
// rows after line feeds. Pop-up menus: the rows joined by line feeds. Segmented buttons: the
// segment captions joined by line feeds.
//
// Settings ("a;b=1;c=x,y"): farbe=r,g,b (text colour)  fett  zentriert  rechts  groesse=pt
//   aus (disabled)  unsichtbar  transparent  kein_fokus  kein_tab
//   rahmen=r,g,b  fuellung=r,g,b  ecke=n (rectangles)  seiten=n (page panels)
//   spalten=n  breiten=<width text>  mehrfach  gitter  aufklappbar (lists)
//   gewaehlt=n (pop-up row)  segment=n  anpassen (segmented button)  periode=ms (timers)
//   bild=<name>  format=<pattern>  max=n  abbrechen  haken (checked, also a radio button)
//   umbruch (a label wraps its words)  index=n (member of a set)

#include <QHash>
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
    gruppe,       // group box with its caption
    radio,        // radio button; those of one parent exclude each other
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

class fenster_bauer {
public:
    // `wurzel` is the window's content area of design size `entwurf`; `handler` receives the
    // events by slot name.
    fenster_bauer(QWidget* wurzel, QSize entwurf, QObject* handler);
    ~fenster_bauer();

    // Adds the controls of `zeilen`. Returns an empty text, or the reason of the first failure;
    // the controls added before it stay.
    QString baue(std::span<const element_zeile> zeilen);
    // After all tables: links tab frames to their strip and panel and captions to their boxes,
    // and sets the tab order of every parent.
    void schliesse_ab();

    // A control by name (a member of a control set as "name[index]"); nullptr when unknown.
    QObject* element(const QString& name) const;
    template <class T> T* element_als(const QString& name) const { return qobject_cast<T*>(element(name)); }
    // The design rectangle of a control in the window's content coordinates.
    QRect entwurf(const QString& name) const;
    const QStringList& namen() const { return m_reihenfolge; }
    // Events that reached no slot yet, as "control_event".
    const QStringList& offene_ereignisse() const { return m_offen; }
    anker_helfer& anker() const { return *m_anker; }

private:
    QString baue_zeile(const element_zeile& z);
    void verbinde_ereignisse(QObject* element, const QString& name, QStringView ereignisse);

    QWidget* m_wurzel;
    QSize m_entwurf;
    QObject* m_handler;
    anker_helfer* m_anker;
    QHash<QString, QObject*> m_elemente;
    QHash<QString, QRect> m_rechtecke;
    QHash<QString, int> m_tab;
    QStringList m_reihenfolge;
    QStringList m_offen;
};
