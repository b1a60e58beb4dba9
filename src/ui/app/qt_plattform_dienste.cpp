#include "ui/app/qt_plattform_dienste.h"

#include "core/dateityp.h"
#include "ui/app/html_fenster.h"
#include "ui/app/medien.h"
#include "ui/app/sprach_ausgabe.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace {

// The window a dialog belongs to: the modal window the program waits on, else the window the
// player works in.
QWidget* dialog_fenster()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The windows over the game are kept in front of every other window, the main window and its
// dialogs included: a window the player placed over the main window's middle covered a question
// there, whose answer then could not be clicked while the question held every window of the
// program, that one too. A dialog waits for the player, so it stands in front of them as well,
// until it is answered. Set before the dialog has its native window, so that it shows so at once.
void vor_den_fenstern_ueber_dem_spiel(QDialog& dialog)
{
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// A dialog without a parent widget is a window of its own, which the window manager stacks as it
// likes: below a window kept in front of the others (the positions editor), a modal dialog is out
// of sight while it holds every window of the program, the one in front included, which then
// neither closes nor takes a key. Told the window it belongs to, the window manager keeps it in
// front of that window; the dialog stays a window of its own, centred over it.
void vor_sein_fenster(QDialog& dialog)
{
    vor_den_fenstern_ueber_dem_spiel(dialog);
    QWidget* fenster = dialog_fenster();
    if (!fenster || fenster->window() == &dialog || !fenster->window()->windowHandle())
        return;
    dialog.createWinId();
    if (QWindow* eigenes = dialog.windowHandle())
        eigenes->setTransientParent(fenster->window()->windowHandle());
}

// Runs the dialog with `knopf` on its accept button (the platform's own text when empty); the
// chosen path, empty when cancelled.
QString gewaehlter_pfad(QFileDialog& dialog, const QString& knopf)
{
    if (!knopf.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, knopf);
    vor_sein_fenster(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A file dialog of Qt's own, not the desktop's: only it shows the prompt and the captions the
// program gives its buttons. Called once the accept mode is set, which renews the buttons.
void eigener_dialog(QFileDialog& dialog, const QString& prompt, const QString& abbruch_knopf)
{
    if (!abbruch_knopf.isEmpty())
        dialog.setLabelText(QFileDialog::Reject, abbruch_knopf);
    auto* raster = qobject_cast<QGridLayout*>(dialog.layout());
    if (prompt.isEmpty() || !raster)
        return;
    // The prompt heads the dialog: every row of its grid moves one down to make room.
    struct platz {
        QLayoutItem* element;
        int zeile, spalte, hoehe, breite;
    };
    QList<platz> plaetze;
    while (raster->count() > 0) {
        platz p{};
        raster->getItemPosition(0, &p.zeile, &p.spalte, &p.hoehe, &p.breite);
        p.element = raster->takeAt(0);
        plaetze.append(p);
    }
    for (const platz& p : std::as_const(plaetze))
        raster->addItem(p.element, p.zeile + 1, p.spalte, p.hoehe, p.breite);
    auto* zeile = new QLabel(prompt, &dialog);
    zeile->setObjectName(QStringLiteral("prompt"));
    zeile->setWordWrap(true);
    raster->addWidget(zeile, 0, 0, 1, -1);
}

// The dialog's filter for extensions separated by ";" (".txt", ".csv;.txt"): the text type's
// own name for its extensions, else the extensions named.
QString typ_filter(const QString& erweiterungen)
{
    if (erweiterungen == FileTypeGroup1::Text().erweiterungen)
        return FileTypeGroup1::Text().filter();
    dateityp typ;
    typ.erweiterungen = erweiterungen;
    typ.name = typ.erweiterungs_liste().join(QStringLiteral(", ")) + QStringLiteral("-Dateien");
    return typ.filter();
}

}

qt_plattform_dienste::qt_plattform_dienste() = default;

qt_plattform_dienste::qt_plattform_dienste(const QString& sprach_engine, std::function<bool()> tonausgabe)
    : m_sprach_engine(sprach_engine), m_tonausgabe(std::move(tonausgabe))
{
}

qt_plattform_dienste::~qt_plattform_dienste()
{
    if (!m_sprache)
        return;
    // The engine's goodbye may keep its thread until its limit: the windows go from the screen
    // meanwhile instead of standing there unpainted, and the end does not wait longer.
    if (!m_sprache->ende_abwarten(std::chrono::milliseconds(50))) {
        for (QWidget* fenster : QApplication::topLevelWidgets())
            fenster->hide();
        m_sprache->ende_abwarten(sprach_ausgabe::k_ende_frist);
    }
}

void qt_plattform_dienste::meldung(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Korvane"), text, QMessageBox::Ok, dialog_fenster());
    vor_den_fenstern_ueber_dem_spiel(box);
    box.exec();
}

bool qt_plattform_dienste::frage_ja_nein(const QString& text, bool vorgabe)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Korvane"), text, QMessageBox::Yes | QMessageBox::No,
                    dialog_fenster());
    box.setDefaultButton(vorgabe ? QMessageBox::Yes : QMessageBox::No);
    vor_den_fenstern_ueber_dem_spiel(box);
    return box.exec() == QMessageBox::Yes;
}

int qt_plattform_dienste::warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                                      int vorgabe, int abbruch)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvane"), meldung);
    vor_sein_fenster(box);
    box.setInformativeText(erklaerung);
    QList<QAbstractButton*> tasten;
    for (qsizetype i = 0; i < knoepfe.size(); ++i)
        tasten.append(box.addButton(knoepfe.at(i), i == abbruch ? QMessageBox::RejectRole : QMessageBox::ActionRole));
    Q_UNUSED(vorgabe) // someone is there to ask
    if (!tasten.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(tasten.constFirst()));
    // Escape and the close box press the cancel button; without one they do nothing.
    if (abbruch >= 0 && abbruch < tasten.size())
        box.setEscapeButton(tasten.at(abbruch));
    // Closable without a cancel button: a hidden one takes Escape and the close box.
    QAbstractButton* schliessen = nullptr;
    if (abbruch == k_schliessen_ohne_knopf) {
        schliessen = box.addButton(QMessageBox::Cancel);
        schliessen->hide();
        box.setEscapeButton(schliessen);
    }
    box.exec();
    if (schliessen && box.clickedButton() == schliessen)
        return k_schliessen_ohne_knopf;
    return int(tasten.indexOf(box.clickedButton()));
}

void qt_plattform_dienste::hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art)
{
    QMessageBox box(art == hinweis_art::warnung ? QMessageBox::Warning : QMessageBox::Information,
                    QStringLiteral("Korvane"), meldung);
    vor_sein_fenster(box);
    if (!erklaerung.isEmpty())
        box.setInformativeText(erklaerung);
    // The one button closes it, as do Escape and the title bar: there is nothing to choose.
    QPushButton* weiter = box.addButton(QStringLiteral("Weiter"), QMessageBox::AcceptRole);
    box.setDefaultButton(weiter);
    box.setEscapeButton(weiter);
    box.exec();
}

QString qt_plattform_dienste::datei_speichern_dialog(const QString& startordner, const QString& vorschlag,
                                                     const QString& titel, const QString& prompt, const QString& filter)
{
    QFileDialog dialog(nullptr, titel);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    eigener_dialog(dialog, prompt, QString());
    if (!filter.isEmpty())
        dialog.setNameFilter(typ_filter(filter));
    if (!startordner.isEmpty())
        dialog.setDirectory(startordner);
    dialog.selectFile(vorschlag);
    return gewaehlter_pfad(dialog, QString());
}

QString qt_plattform_dienste::datei_oeffnen_dialog(const QString& titel, const QString& startordner, const QString& filter,
                                                   const QString& prompt, const QString& knopf,
                                                   const QString& abbruch_knopf)
{
    QFileDialog dialog(nullptr, titel);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    eigener_dialog(dialog, prompt, abbruch_knopf);
    if (!startordner.isEmpty())
        dialog.setDirectory(startordner);
    // The given types are listed first; all files stay one choice away in the type box, since
    // one filter serves several imports: the route import's ".csv" also reads the program's own
    // ".txt" tables and the game's NavRoute.json.
    if (!filter.isEmpty())
        dialog.setNameFilters({typ_filter(filter), QStringLiteral("Alle Dateien (*)")});
    return gewaehlter_pfad(dialog, knopf);
}

QString qt_plattform_dienste::ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                                    const QString& startordner)
{
    QFileDialog dialog(nullptr, titel);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    eigener_dialog(dialog, prompt, QString());
    if (!startordner.isEmpty())
        dialog.setDirectory(startordner);
    return gewaehlter_pfad(dialog, knopf);
}

void qt_plattform_dienste::in_zwischenablage(const QString& text)
{
    if (auto* cb = QGuiApplication::clipboard())
        cb->setText(text);
}

sprach_ausgabe& qt_plattform_dienste::sprache()
{
    if (!m_sprache)
        m_sprache = std::make_unique<sprach_ausgabe>(m_sprach_engine, m_tonausgabe);
    return *m_sprache;
}

bool qt_plattform_dienste::sprich(const QString& text) { return sprache().sprich(text); }

bool qt_plattform_dienste::sprich_und_melde(const QString& text, sprach_antwort antwort)
{
    return sprache().sprich(text, std::move(antwort));
}

QString qt_plattform_dienste::sprachausgabe_hinweis() { return sprache().grund(); }

void qt_plattform_dienste::spiele_ton(const QString& name)
{
    const qsizetype index = ton_namen().indexOf(name);
    if (index >= 0)
        korvane_medien::spiele_benachrichtigung(index);
}

void qt_plattform_dienste::piep() { QApplication::beep(); }

QList<plattform_dienste::bildschirm> qt_plattform_dienste::bildschirme()
{
    QList<bildschirm> liste;
    const auto screens = QGuiApplication::screens();
    QScreen* haupt = QGuiApplication::primaryScreen();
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
    if (liste.isEmpty())
        liste.append(bildschirm{});
    return liste;
}

double qt_plattform_dienste::text_breite(const QString& text, const QString& schrift, double groesse)
{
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

bool qt_plattform_dienste::zeige_hilfeseite(const QString& pfad) { return help_viewer::zeige_seite(pfad); }

bool qt_plattform_dienste::webseite_oeffnen(const QString& adresse)
{
    // Web pages only: an address of another scheme could start a program or open a local file.
    const QUrl url(adresse, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

void qt_plattform_dienste::anwendung_beenden(int code)
{
    m_ende_code = code;
    QCoreApplication::exit(code);
}
