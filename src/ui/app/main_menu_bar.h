#pragma once
// The program's one menu bar: a file menu (quit, about), an edit menu (the standard editing
// commands, then the settings window and the window positions editor) and a window menu (the
// colonisation and the factions window).
//
// The six items that belong to the program call the application object's handler of the same
// name. The standard editing items act on whatever has the keyboard focus: a text field or text
// area through its own editing, a web page through the web view's edit actions.

#include <QMenuBar>

class QAction;

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The one menu bar, built on the first request.
    static MainMenuBar* instanz();

    // The item or menu of that name ("FileQuit", "EditCopy", "FensterMenu", ...), or nullptr.
    QAction* eintrag(const QString& name) const;

    // The standard editing commands.
    enum class bearbeitung { rueckgaengig, ausschneiden, kopieren, einfuegen, loeschen, alles_waehlen };
    // Performs `b` on the focused control; true when a control took it.
    static bool bearbeite_fokus(bearbeitung b);

private:
    explicit MainMenuBar(QWidget* parent = nullptr);
    void baue_file_menu();
    void baue_edit_menu();
    void baue_fenster_menu();
    QMenu* neues_menu(const QString& name, const QString& text);
    QAction* neuer_eintrag(QMenu* menu, const QString& name, const QString& text, const QString& kuerzel);
    // An item whose handler is the application object's method of the item's name.
    void eigener_eintrag(QMenu* menu, const QString& name, const QString& text, const QString& kuerzel);
    void edit_eintrag(QMenu* menu, const QString& name, const QString& text, const QString& kuerzel,
                      bearbeitung b);
};
