/*
 * Answers the logic's requests with modal dialogs, the clipboard, screen and font measurements,
 * sounds and speech. The dialog methods run their own event loop and return once the user has
 * answered. Speech is the one part that carries on after its call: `sprich` fills a queue, and the
 * engine's state changes empty it through `sprich_naechstes`. The engine is made at the first text
 * and lives until this object is destroyed.
 */
#include "ui/app/qt_ui_schnittstelle.h"

#include "core/dateityp.h"
#include "ui/app/html_fenster.h"
#include "ui/app/medien.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPushButton>
#include <QTextToSpeech>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

qt_ui_schnittstelle::qt_ui_schnittstelle() = default;

// The engine has no parent object, so it is deleted here; it is still null when nothing was ever
// spoken. The queue its handler uses outlives this body.
qt_ui_schnittstelle::~qt_ui_schnittstelle() { delete m_sprache; }

void qt_ui_schnittstelle::meldung(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Korvane"), text);
}

bool qt_ui_schnittstelle::frage_ja_nein(const QString& text, bool vorgabe)
{
    // `vorgabe` only picks the button that Enter presses. Escape counts as No, even when Yes is
    // preselected.
    const auto r = QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Korvane"), text,
                                         QMessageBox::Yes | QMessageBox::No,
                                         vorgabe ? QMessageBox::Yes : QMessageBox::No);
    return r == QMessageBox::Yes;
}

void qt_ui_schnittstelle::in_zwischenablage(const QString& text)
{
    if (auto* cb = QGuiApplication::clipboard())
        cb->setText(text);
}

void qt_ui_schnittstelle::piep() { QApplication::beep(); }

QList<ui_schnittstelle::bildschirm> qt_ui_schnittstelle::bildschirme()
{
    QList<bildschirm> liste;
    const auto screens = QGuiApplication::screens();
    QScreen* haupt = QGuiApplication::primaryScreen();
    // The primary screen comes first, whatever Qt's order: with screens A and B and B primary, the
    // list is B, A. The loop below skips it so that it is not listed twice.
    if (haupt) {
        const QRect g = haupt->geometry();
        liste.append({g.left(), g.top(), g.width(), g.height()});
    }
    for (QScreen* s : screens) {
        if (s == haupt)
            continue;
        const QRect g = s->geometry();
        liste.append({g.left(), g.top(), g.width(), g.height()});
    }
    // Callers get at least one entry, a default one when Qt reports no screen.
    if (liste.isEmpty())
        liste.append(bildschirm{});
    return liste;
}

double qt_ui_schnittstelle::text_breite(const QString& text, const QString& schrift, double groesse)
{
    // Nothing is painted: the tiny image only supplies a default font and the resolution the text
    // is measured at.
    QImage flaeche(1, 1, QImage::Format_ARGB32);
    QPainter p(&flaeche);
    QFont f = p.font();
    if (!schrift.isEmpty())
        f.setFamily(schrift);
    // "system" keeps the platform's own default size.
    if (schrift.compare(QLatin1String("system"), Qt::CaseInsensitive) != 0 && groesse > 0)
        f.setPointSizeF(groesse);
    return QFontMetricsF(f, &flaeche).horizontalAdvance(text);
}

void qt_ui_schnittstelle::sprich(const QString& text)
{
    if (!m_sprache) {
        m_sprache = new QTextToSpeech();
        // Each return to Ready starts the next waiting text, so the queue empties without further
        // calls.
        QObject::connect(m_sprache, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State zustand) {
            if (zustand == QTextToSpeech::Ready)
                sprich_naechstes();
            else if (zustand == QTextToSpeech::Error)
                m_sprach_warteschlange.clear(); // no working engine means silence, not an error
        });
    }
    // Checked before queuing: with a failed engine, texts would pile up unspoken.
    if (m_sprache->state() == QTextToSpeech::Error)
        return;
    // Queued even when the engine is idle, so that order holds: of A and B sent together, A is
    // spoken at once and B waits for the next Ready.
    m_sprach_warteschlange.enqueue(text);
    sprich_naechstes();
}

void qt_ui_schnittstelle::sprich_naechstes()
{
    if (m_sprache && m_sprache->state() == QTextToSpeech::Ready && !m_sprach_warteschlange.isEmpty())
        m_sprache->say(m_sprach_warteschlange.dequeue());
}

void qt_ui_schnittstelle::spiele_ton(const QString& name)
{
    // The sounds by name, in the order of their sound index.
    static const QStringList namen{QStringLiteral("SMSTonSchiffshorn"), QStringLiteral("Ping"),
                                   QStringLiteral("EineNeueNachricht"), QStringLiteral("Schiffshorngeraeusche"),
                                   QStringLiteral("TimbaSoundEffectAcapella"), QStringLiteral("FairydustSound")};
    // The position is the index handed on: "Ping" gives 1. An unknown name gives -1 and plays
    // nothing.
    const qsizetype index = namen.indexOf(name);
    if (index >= 0)
        korvane_medien::spiele_benachrichtigung(index);
}

void qt_ui_schnittstelle::spiele_benachrichtigung(qint64 ton_index)
{
    korvane_medien::spiele_benachrichtigung(ton_index);
}

bool qt_ui_schnittstelle::zeige_hilfeseite(const QString& pfad) { return help_viewer::zeige_seite(pfad); }

QString qt_ui_schnittstelle::datei_speichern_dialog(const QString& startordner, const QString& vorschlag,
                                                    const QString& titel, const QString& prompt)
{
    QFileDialog dialog(nullptr, titel.isEmpty() ? prompt : titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(FileTypeGroup1::Text().filter());
    if (!startordner.isEmpty())
        dialog.setDirectory(startordner);
    dialog.selectFile(vorschlag);
    // Here `prompt` captions the accept button; it is also the title when `titel` is empty.
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, prompt);
    // Cancelling gives an empty string, which callers must tell from a path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Returns the pressed button's position in `knoepfe`: the second of three gives 1. With no
// captions, Qt adds its own OK button, which is not in `tasten`, so the result is -1.
int qt_ui_schnittstelle::warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                                     int vorgabe)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvane"), meldung);
    box.setInformativeText(erklaerung);
    QList<QAbstractButton*> tasten;
    for (const QString& beschriftung : knoepfe)
        tasten.append(box.addButton(beschriftung, QMessageBox::ActionRole));
    Q_UNUSED(vorgabe) // someone is there to ask
    if (!tasten.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(tasten.constFirst()));
    box.exec();
    // Closed by the title bar: no button chosen.
    return int(tasten.indexOf(box.clickedButton()));
}

void qt_ui_schnittstelle::anwendung_beenden(int code)
{
    m_ende_code = code;
    // This only asks the event loop to end; the caller's code after it still runs.
    QCoreApplication::exit(code);
}
