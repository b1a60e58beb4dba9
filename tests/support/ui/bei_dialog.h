#pragma once
// Answers a modal dialog the way a person would: `tun` runs on the dialog once it is up. Should
// none come, or should it stay open, the safety closes whatever waits after ten seconds, so that
// the test cannot hang.

#include <QTimer>

#include <functional>

class QAbstractButton;
class QMessageBox;
class QString;
class QWidget;

namespace korvane_test {

class bei_dialog {
public:
    explicit bei_dialog(std::function<void(QWidget*)> tun);

private:
    QTimer m_suche;
    QTimer m_sicherung;
};

// The button of `box` with the caption `text`: a message box lays its buttons out by their roles,
// so they are found by what they say. nullptr when none says it.
QAbstractButton* knopf_mit_text(const QMessageBox* box, const QString& text);

}
