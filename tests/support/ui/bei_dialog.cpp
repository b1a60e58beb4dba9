/*
 * One timer polls for an active modal widget and hands the first one it finds to the callback,
 * while a second, single-shot timer clears away what is still modal when it fires. Both need a
 * running event loop, which a dialog's exec() provides while its caller is blocked.
 */
#include "support/ui/bei_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace korvane_test {

// The timers are members, so both end with this object: it has to live until the dialog is closed.
bei_dialog::bei_dialog(std::function<void(QWidget*)> tun)
{
    m_suche.setInterval(10);
    QObject::connect(&m_suche, &QTimer::timeout, [this, tun = std::move(tun)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Stopped before the callback runs: the callback may turn the event loop itself, and
        // another tick would then call it again.
        m_suche.stop();
        tun(dialog);
    });
    m_suche.start();
    m_sicherung.setSingleShot(true);
    QObject::connect(&m_sicherung, &QTimer::timeout, [] {
        // Modal widgets may be stacked, so they are closed one at a time, with the event loop
        // turned in between so that the next one becomes the active one.
        while (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
            else
                w->close();
            QCoreApplication::processEvents();
        }
    });
    m_sicherung.start(10000);
}

QAbstractButton* knopf_mit_text(const QMessageBox* box, const QString& text)
{
    for (QAbstractButton* k : box->buttons())
        if (k->text() == text)
            return k;
    return nullptr;
}

}
