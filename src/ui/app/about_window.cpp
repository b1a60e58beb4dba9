/*
 * Shows the program's about box, a small fixed-size dialog with two pictures, the name, the
 * version and a short description, which a key press or a mouse click closes. One instance exists
 * at a time: instanz creates it on demand, closing deletes it, and the guarded pointer then
 * becomes null so that the next call builds a new one. The constructor lays out the children in
 * unscaled units converted by massstab, and the first show event places the window over the main
 * window.
 */
#include "ui/app/about_window.h"

#include "core/grund_funktionen_zustand.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/medien.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/punkte_label.h"
#include "ui/gemeinsam/schrift.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {
// A QPointer turns null by itself when the dialog is destroyed; a plain pointer would be left
// dangling after the deletion on close.
QPointer<AboutWindow> g_instanz;

QLabel* neues_label(QWidget* eltern, const char* name, const QRect& geometrie, const QString& text)
{
    auto* label = new punkte_label(eltern);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(massstab::px(geometrie));
    text_farbe_setzen(label, schwarz_auf_fenstergrund());
    return label;
}

QLabel* neue_leinwand(QWidget* eltern, const QRect& geometrie, const QPixmap& bild)
{
    auto* leinwand = new QLabel(eltern);
    leinwand->setGeometry(massstab::px(geometrie));
    // The picture fills its canvas, which grows with the window's font.
    leinwand->setScaledContents(massstab::faktor() > 1.0);
    leinwand->setAttribute(Qt::WA_TranslucentBackground);
    leinwand->setFocusPolicy(Qt::NoFocus);
    // A picture that could not be loaded leaves the canvas blank.
    if (!bild.isNull())
        leinwand->setPixmap(bild);
    return leinwand;
}
}

AboutWindow* AboutWindow::instanz()
{
    if (!g_instanz)
        g_instanz = new AboutWindow();
    return g_instanz;
}

// Does not create the window; the result is null while there is none.
AboutWindow* AboutWindow::wenn_offen() { return g_instanz; }

// The position may be negative: a main window 400 wide at 0 and a dialog 540 wide give -70. Half
// pixels are cut off towards zero.
QPoint AboutWindow::position_ueber(const QRect& haupt, const QSize& eigene)
{
    const double links = haupt.left() + (haupt.width() - eigene.width()) / 2.0;
    const double oben = haupt.top() + (haupt.height() - eigene.height()) / 2.0;
    return {static_cast<int>(links), static_cast<int>(oben)};
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("\u00DCber Korvane"));
    // CustomizeWindowHint switches off the default decorations, so just the title and the close
    // button asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(massstab::px(QSize(540, 170)));

    Canvas3 = neue_leinwand(this, QRect(16, 10, 128, 128), _x_pendrel128x128::pendrel128x128());
    StaticText1 = neues_label(this, "StaticText1", QRect(156, 10, 233, 32), QStringLiteral("Korvane"));
    QFont gross = StaticText1->font();
    gross.setPointSize(20);
    gross.setBold(true);
    StaticText1->setFont(gross);
    StaticText1->setAlignment(Qt::AlignCenter);
    Version = neues_label(this, "Version", QRect(150, 48, 242, 20), QString());
    Version->setAlignment(Qt::AlignCenter);
    StaticText3 = neues_label(
        this, "StaticText3", QRect(150, 73, 241, 62),
        QStringLiteral("Eine App zur Unterst\u00FCtzung der Spieler von Elite Dangerous beim BGS und Exploren."));
    StaticText3->setAlignment(Qt::AlignCenter);
    StaticText3->setWordWrap(true);
    StaticText4 = neues_label(this, "StaticText4", QRect(168, 144, 224, 22), QStringLiteral("CMDR Tarrowby 2021 \u2013 2026"));
    StaticText4->setWordWrap(true);
    Canvas1 = neue_leinwand(this, QRect(400, 10, 128, 128), _x_korvane::korvane());
    // Must come after Version is created, as it writes into that label.
    Version_Opening();
}

void AboutWindow::Version_Opening() { Version->setText(QStringLiteral("Version ") + Grund_funktionen::e_version); }

void AboutWindow::showEvent(QShowEvent* ereignis)
{
    // Placed once, before it is first drawn, centred on the main window (also where that puts
    // it partly off the screen).
    if (!m_platziert) {
        // Set even when there is no main window, so a later show does not move the dialog.
        m_platziert = true;
        if (QWidget* haupt = fenster_zugang::haupt_fenster_wenn_offen())
            setGeometry(QRect(position_ueber(haupt->geometry(), size()), size()));
    }
    // Called after the placing, because QDialog picks a position itself for a dialog that has not
    // been moved yet.
    QDialog::showEvent(ereignis);
}

void AboutWindow::keyPressEvent(QKeyEvent* ereignis)
{
    ereignis->ignore();
    close();
}

void AboutWindow::mousePressEvent(QMouseEvent* ereignis)
{
    // The event is finished with before close, which starts the deletion of this dialog.
    ereignis->ignore();
    close();
}
