/*
 * Builds the menu bar on the first request and sends each chosen item down one of two paths. A
 * program item calls the application object's method that has the item's own name. An editing item
 * goes to bearbeite_fokus(), which finds the control with the keyboard focus and passes the
 * command to the helper for line edits, text areas or web pages. Object names therefore matter:
 * both eintrag() and the program items rely on them.
 */
#include "ui/app/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Becomes null by itself when the bar is destroyed, so instanz() then builds a new bar instead of
// returning a dangling pointer.
QPointer<MainMenuBar> g_instanz;

using bearbeitung = MainMenuBar::bearbeitung;

// QTextEdit and QPlainTextEdit share these slots without sharing a base class.
template <typename T>
void bearbeite_text(T* feld, bearbeitung b)
{
    switch (b) {
    case bearbeitung::rueckgaengig: feld->undo(); break;
    case bearbeitung::ausschneiden: feld->cut(); break;
    case bearbeitung::kopieren: feld->copy(); break;
    case bearbeitung::einfuegen: feld->paste(); break;
    // textCursor() returns a copy. Removing its selection edits the document at once, and
    // setTextCursor() then moves the widget's own cursor to match. Without a selection nothing is
    // removed.
    case bearbeitung::loeschen: {
        QTextCursor c = feld->textCursor();
        c.removeSelectedText();
        feld->setTextCursor(c);
        break;
    }
    case bearbeitung::alles_waehlen: feld->selectAll(); break;
    }
}

void bearbeite_zeile(QLineEdit* feld, bearbeitung b)
{
    switch (b) {
    case bearbeitung::rueckgaengig: feld->undo(); break;
    case bearbeitung::ausschneiden: feld->cut(); break;
    case bearbeitung::kopieren: feld->copy(); break;
    case bearbeitung::einfuegen: feld->paste(); break;
    case bearbeitung::loeschen:
        // Without a selection del() would remove the character right of the cursor; the check
        // limits the command to selected text, as in bearbeite_text().
        if (feld->hasSelectedText())
            feld->del();
        break;
    case bearbeitung::alles_waehlen: feld->selectAll(); break;
    }
}

void bearbeite_seite(QWebEnginePage* seite, bearbeitung b)
{
    switch (b) {
    case bearbeitung::rueckgaengig: seite->triggerAction(QWebEnginePage::Undo); break;
    case bearbeitung::ausschneiden: seite->triggerAction(QWebEnginePage::Cut); break;
    case bearbeitung::kopieren: seite->triggerAction(QWebEnginePage::Copy); break;
    case bearbeitung::einfuegen: seite->triggerAction(QWebEnginePage::Paste); break;
    // The web view offers no delete action of its own; the page's editing command does it.
    case bearbeitung::loeschen: seite->runJavaScript(QStringLiteral("document.execCommand('delete')")); break;
    case bearbeitung::alles_waehlen: seite->triggerAction(QWebEnginePage::SelectAll); break;
    }
}

}

MainMenuBar* MainMenuBar::instanz()
{
    if (!g_instanz)
        g_instanz = new MainMenuBar();
    return g_instanz;
}

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    baue_file_menu();
    baue_edit_menu();
    baue_fenster_menu();
}

QMenu* MainMenuBar::neues_menu(const QString& name, const QString& text)
{
    QMenu* menu = addMenu(text);
    menu->setObjectName(name);
    // eintrag() searches QAction objects only, so the menu's action needs the name too; otherwise
    // looking up "FensterMenu" would give nullptr.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* MainMenuBar::neuer_eintrag(QMenu* menu, const QString& name, const QString& text, const QString& kuerzel)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setVisible(true);
    a->setShortcut(QKeySequence(kuerzel));
    return a;
}

// `name` must match an invokable method of the application object that takes no arguments and
// returns bool. The compiler cannot check this: after a rename on one side only, the item still
// appears but choosing it runs no handler.
void MainMenuBar::eigener_eintrag(QMenu* menu, const QString& name, const QString& text, const QString& kuerzel)
{
    QAction* a = neuer_eintrag(menu, name, text, kuerzel);
    // Captured by value below, so the bytes behind constData() live as long as the connection.
    const QByteArray methode = name.toLatin1();
    // The handler is found by the item's name on the application object, so the menu bar needs
    // no knowledge of the windows it opens.
    connect(a, &QAction::triggered, this, [methode] {
        bool erledigt = false;
        // The call must be direct, because a queued one could not deliver a return value.
        QMetaObject::invokeMethod(QCoreApplication::instance(), methode.constData(), Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, erledigt));
    });
}

void MainMenuBar::edit_eintrag(QMenu* menu, const QString& name, const QString& text, const QString& kuerzel,
                               bearbeitung b)
{
    QAction* a = neuer_eintrag(menu, name, text, kuerzel);
    // The focus is looked up when the item is triggered, so one action serves whichever control is
    // focused then.
    connect(a, &QAction::triggered, this, [b] { bearbeite_fokus(b); });
}

void MainMenuBar::baue_file_menu()
{
    QMenu* m = neues_menu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    eigener_eintrag(m, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"));
    eigener_eintrag(m, QStringLiteral("About"), QStringLiteral("\u00DCberKorvane"), QStringLiteral("Ctrl+I"));
}

void MainMenuBar::baue_edit_menu()
{
    QMenu* m = neues_menu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    edit_eintrag(m, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"), bearbeitung::rueckgaengig);
    m->addSeparator()->setObjectName(QStringLiteral("EditSeparator1"));
    edit_eintrag(m, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), bearbeitung::ausschneiden);
    edit_eintrag(m, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), bearbeitung::kopieren);
    edit_eintrag(m, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), bearbeitung::einfuegen);
    edit_eintrag(m, QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString(), bearbeitung::loeschen);
    m->addSeparator()->setObjectName(QStringLiteral("EditSeparator2"));
    edit_eintrag(m, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"),
                 bearbeitung::alles_waehlen);
    m->addSeparator()->setObjectName(QStringLiteral("EditSeparator3"));
    eigener_eintrag(m, QStringLiteral("editeinstellungen"), QStringLiteral("Einstellungen"), QStringLiteral("Ctrl+E"));
    eigener_eintrag(m, QStringLiteral("editmen_fensterpos_edit"), QStringLiteral("Fensterpositionen editieren"),
                    QStringLiteral("Ctrl+L"));
}

void MainMenuBar::baue_fenster_menu()
{
    QMenu* m = neues_menu(QStringLiteral("FensterMenu"), QStringLiteral("Fenster"));
    eigener_eintrag(m, QStringLiteral("FensterKolonisation"), QStringLiteral("Kolonisationsfenster"),
                    QStringLiteral("Ctrl+K"));
    eigener_eintrag(m, QStringLiteral("FensterFraktionenfenster"), QStringLiteral("Fraktionenfenster"),
                    QStringLiteral("Ctrl+T"));
}

QAction* MainMenuBar::eintrag(const QString& name) const
{
    // The search is recursive, so it also reaches the items owned by the menus. The first match
    // wins, so names must stay unique across the whole bar.
    for (QAction* a : findChildren<QAction*>()) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

// True means that a supported control was found, not that its content changed: copying with
// nothing selected still gives true. With no focused widget every cast yields nullptr and the
// result is false.
bool MainMenuBar::bearbeite_fokus(bearbeitung b)
{
    QWidget* fokus = QApplication::focusWidget();
    // A web view keeps its focus on an inner widget, so look for the view among the ancestors.
    for (QWidget* w = fokus; w; w = w->parentWidget()) {
        if (auto* web = qobject_cast<QWebEngineView*>(w)) {
            bearbeite_seite(web->page(), b);
            return true;
        }
    }
    // An editable combo box is served through its inner line edit; one that is not editable has
    // none and ends at the final false.
    if (auto* combo = qobject_cast<QComboBox*>(fokus); combo && combo->lineEdit())
        fokus = combo->lineEdit();
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
        bearbeite_zeile(zeile, b);
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(fokus)) {
        bearbeite_text(text, b);
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(fokus)) {
        bearbeite_text(text, b);
        return true;
    }
    return false;
}
