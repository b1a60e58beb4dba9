#include "ui/app/html_fenster.h"

#include "core/platz_neben.h"
#include "core/plattform_dienste.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "routes/spansh_route_import.h"
#include "ui/app/daten_link.h"
#include "ui/gemeinsam/fenster_lage.h"
#include "ui/gemeinsam/massstab.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

namespace {

// The page asks its window before every load of the main frame.
class html_seite : public QWebEnginePage {
public:
    html_seite(std::function<bool(const QString&)> vor_laden, QObject* parent)
        : QWebEnginePage(parent), m_vor_laden(std::move(vor_laden))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType typ, bool hauptrahmen) override
    {
        if (hauptrahmen && m_vor_laden(url.toString(QUrl::FullyEncoded)))
            return false;
        return QWebEnginePage::acceptNavigationRequest(url, typ, hauptrahmen);
    }

private:
    std::function<bool(const QString&)> m_vor_laden;
};

constexpr double k_zoom_schritt = 0.1;
constexpr double k_zoom_min = 0.25;
constexpr double k_zoom_max = 5.0;

QPointer<help_viewer> g_hilfe;
QPointer<rs_routen_viewer> g_planer;

// The one window of a class: the open one, or a new one shown at once.
template <typename T>
T* oeffne(QPointer<T>& zeiger, std::function<T*()> neu)
{
    if (!zeiger) {
        zeiger = neu();
        zeiger->show();
    }
    return zeiger;
}

// The help pages' style sheet means them to follow the reader's scheme, but this web engine
// cannot be told the program's scheme: every page gets, before its own sheets are read, a sheet
// on top of them with the scheme and the program's colours of text on a field.
QString schema_skript(bool dunkel, const QPalette& palette)
{
    const QString stil = QStringLiteral(":root{color-scheme:%1}body{background-color:%2;color:%3}")
                             .arg(dunkel ? QStringLiteral("dark") : QStringLiteral("light"),
                                  palette.color(QPalette::Active, QPalette::Base).name(),
                                  palette.color(QPalette::Active, QPalette::Text).name());
    // Added to the document's adopted sheets, which count after its own: the page's sheet still
    // gives everything else.
    return QStringLiteral("(function(){var s=new CSSStyleSheet();s.replaceSync('%1');"
                          "document.adoptedStyleSheets=document.adoptedStyleSheets.concat([s]);})();")
        .arg(stil);
}

// The help window's frame: title, close and minimise buttons; kept on top where the modal window
// it belongs to is, so that it stays in front of it.
Qt::WindowFlags fenster_art(const QWidget* besitzer)
{
    Qt::WindowFlags art = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint;
    if (besitzer && besitzer->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        art |= Qt::WindowStaysOnTopHint;
    return art;
}

bool ist_web_adresse(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

}

// ---------------------------------------------------------------- shared build

html_fenster::html_fenster(const QString& titel, bool adressleiste_sichtbar, int oben, QWidget* parent)
    : QWidget(parent), m_oben(massstab::px(oben))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);
    // The pages must go before the web engine's profile, which ends with the application: a
    // window still open when the program ends goes as the event loop ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });

    PushButton1 = new QPushButton(QStringLiteral("Button"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(massstab::px(QRect(786, 14, 80, 22)));
    PushButton1->setVisible(adressleiste_sichtbar);

    TextArea1 = new QLineEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(massstab::px(QRect(9, 14, 736, 23)));
    QPalette p = TextArea1->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    TextArea1->setPalette(p);
    TextArea1->setVisible(adressleiste_sichtbar);

    HTML_bereich = new QWebEngineView(this);
    HTML_bereich->setObjectName(QStringLiteral("HTML_bereich"));
    auto* seite = new html_seite([this](const QString& adresse) { return HTML_bereich_CancelLoad(adresse); },
                                 HTML_bereich);
    HTML_bereich->setPage(seite);
    connect(seite->profile(), &QWebEngineProfile::downloadRequested, this,
            [this, seite](QWebEngineDownloadRequest* download) {
                if (download->page() == seite)
                    HTML_bereich_Download(download);
            });

    // Neither window keeps a page as a file or opens a further window: the page menu's entries
    // for these would do nothing, so they are left out.
    for (const auto aktion : {QWebEnginePage::SavePage, QWebEnginePage::ViewSource, QWebEnginePage::OpenLinkInNewWindow,
                              QWebEnginePage::OpenLinkInNewTab, QWebEnginePage::OpenLinkInNewBackgroundTab})
        HTML_bereich->pageAction(aktion)->setVisible(false);

    setTabOrder(HTML_bereich, TextArea1);
    setTabOrder(TextArea1, PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &html_fenster::PushButton1_Pressed);

    // The web view takes keys on inner widgets that it creates as it goes.
    beobachte_tasten(HTML_bereich);
}

void html_fenster::beobachte_tasten(QObject* objekt)
{
    objekt->installEventFilter(this);
    for (QObject* kind : objekt->children()) {
        if (kind->isWidgetType())
            kind->installEventFilter(this);
    }
}

bool html_fenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == HTML_bereich && ereignis->type() == QEvent::ChildAdded) {
        QObject* kind = static_cast<QChildEvent*>(ereignis)->child();
        if (kind->isWidgetType())
            kind->installEventFilter(this);
    } else if (ereignis->type() == QEvent::KeyPress && objekt != HTML_bereich) {
        if (HTML_bereich_KeyDown(static_cast<QKeyEvent*>(ereignis)->text()))
            return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void html_fenster::resizeEvent(QResizeEvent* ereignis)
{
    // The web view keeps its distance to all four edges; the address bar stays at the top left.
    HTML_bereich->setGeometry(0, m_oben, width(), qMax(0, height() - m_oben));
    QWidget::resizeEvent(ereignis);
}

void html_fenster::lade_adresse(const QString& adresse) { HTML_bereich->load(QUrl(adresse)); }

void html_fenster::PushButton1_Pressed()
{
    // A typed address is loaded only as a web address, so the field cannot open local files or
    // scripts inside the program.
    const QUrl url(TextArea1->text());
    if (!ist_web_adresse(url)) {
        dienste().meldung(QStringLiteral("Es k\u00F6nnen nur Adressen mit http:// oder https:// geladen werden."));
        return;
    }
    HTML_bereich->load(url);
}

bool html_fenster::HTML_bereich_CancelLoad(const QString& adresse)
{
    Q_UNUSED(adresse)
    return false;
}

bool html_fenster::HTML_bereich_KeyDown(const QString& taste)
{
    Q_UNUSED(taste)
    return false;
}

void html_fenster::HTML_bereich_Download(QWebEngineDownloadRequest* download)
{
    // Not accepted, so the web view drops it.
    Q_UNUSED(download)
}

// ---------------------------------------------------------------- help viewer

help_viewer::help_viewer() : html_fenster(QStringLiteral("Korvane Hilfe"), false, 0, nullptr)
{
    setObjectName(QStringLiteral("help_viewer"));
    setWindowFlags(fenster_art(nullptr));
    setMinimumSize(massstab::px(QSize(1064, 200)));
    setMaximumSize(massstab::px(1064), 32000);
    // At a large font the window may be as high as the screen, not higher.
    resize(im_schirm_begrenzt(this, massstab::px(QSize(1064, 800))));
    seite_wie_das_programm();
}

void help_viewer::seite_wie_das_programm()
{
    // The page's texts grow with the window scale, as every window's texts do, and start from the
    // windows' own text size (their design's 9 points), not the web engine's larger one.
    HTML_bereich->setZoomFactor(massstab::faktor());
    QFont entwurf = QApplication::font();
    entwurf.setPointSizeF(9);
    const int text_px = QFontInfo(entwurf).pixelSize();
    QWebEngineSettings* einstellungen = HTML_bereich->settings();
    const double verhaeltnis = double(text_px) / einstellungen->fontSize(QWebEngineSettings::DefaultFontSize);
    einstellungen->setFontSize(QWebEngineSettings::DefaultFixedFontSize,
                               qRound(einstellungen->fontSize(QWebEngineSettings::DefaultFixedFontSize) * verhaeltnis));
    einstellungen->setFontSize(QWebEngineSettings::DefaultFontSize, text_px);
    const QPalette p = palette();
    HTML_bereich->page()->setBackgroundColor(p.color(QPalette::Active, QPalette::Base));
    QWebEngineScript schema;
    schema.setName(QStringLiteral("korvane_farbschema"));
    schema.setInjectionPoint(QWebEngineScript::DocumentCreation);
    schema.setWorldId(QWebEngineScript::MainWorld);
    schema.setRunsOnSubFrames(true);
    // The scheme the program decided on at its start, the colours of the window's palette.
    schema.setSourceCode(schema_skript(zentrale_variablen_festlegungen::flag_dunkle_darstellung, p));
    HTML_bereich->page()->scripts().insert(schema);
    // The help takes no downloads: the menu's entries that would save a link's file do nothing
    // here, so they are left out.
    for (const auto aktion : {QWebEnginePage::DownloadLinkToDisk, QWebEnginePage::DownloadImageToDisk,
                              QWebEnginePage::DownloadMediaToDisk})
        HTML_bereich->pageAction(aktion)->setVisible(false);
}

void help_viewer::gehoere_zu(QWidget* besitzer)
{
    if (m_besitzer == besitzer)
        return;
    if (m_besitzer)
        m_besitzer->removeEventFilter(this);
    m_besitzer = besitzer;
    // Kept on top where the modal window is; a change of the frame's kind hides the window, which
    // then comes back at its place and in its state.
    const Qt::WindowFlags art = fenster_art(besitzer);
    const bool sichtbar = isVisible();
    if (art != windowFlags()) {
        const QRect lage = geometry();
        const Qt::WindowStates zustand = windowState();
        setWindowFlags(art);
        setGeometry(lage);
        setWindowState(zustand);
    }
    // The help stays a window of its own: made part of the modal window, that window would no
    // longer be drawn again where the help had lain over it. A window standing for the modal one
    // (its transient window) is not blocked by it, and the window system keeps it in front.
    createWinId();
    if (QWindow* fenster = windowHandle())
        fenster->setTransientParent(besitzer ? besitzer->window()->windowHandle() : nullptr);
    if (besitzer)
        besitzer->installEventFilter(this);
    if (sichtbar && !isVisible())
        show();
}

void help_viewer::stelle_neben(const QWidget* frager)
{
    // A frame at least as common window managers draw it around a window the player sizes.
    constexpr int k_titel_mindestens = 20;
    constexpr int k_unten_mindestens = 5;
    if (!frager || frager == this || !frager->isVisible() || !frager->screen())
        return;
    // Before its first showing the window has no frame yet: it gets one as the program's other
    // windows have.
    QMargins rahmen = rahmen_fuer(this);
    // The windows over the game stay in front of the help: where they stand at the screen's top
    // (the compass, capture and jump windows), the help goes below them, so that its title bar and
    // its buttons show, as long as its least size fits there.
    QRect frei = frager->screen()->availableGeometry();
    int oben = frei.top();
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        if (t == this || !t->isVisible() || !(t->windowFlags() & Qt::WindowStaysOnTopHint) || !hat_fensterrahmen(t))
            continue;
        // Their title bars at least as high as common window managers draw them.
        const QMargins r_t = rahmen_fuer(t);
        const QRect r = t->geometry().marginsAdded(QMargins(r_t.left(), std::max(r_t.top(), k_titel_mindestens), r_t.right(), r_t.bottom()));
        if (r.intersects(frei) && r.top() <= frei.top() + std::max(rahmen.top(), k_titel_mindestens))
            oben = std::max(oben, r.bottom() + 1);
    }
    QSize groesse = size();
    if (oben > frei.top()) {
        rahmen.setTop(std::max(rahmen.top(), k_titel_mindestens));
        rahmen.setBottom(std::max(rahmen.bottom(), k_unten_mindestens));
        if (frei.bottom() + 1 - oben >= minimumHeight() + rahmen.top() + rahmen.bottom()) {
            frei.setTop(oben);
            groesse.setHeight(std::min(groesse.height(), frei.height() - rahmen.top() - rahmen.bottom()));
        }
    }
    const QPoint ecke = platz_neben(frager->frameGeometry(), groesse.grownBy(rahmen), frei);
    const QRect lage(ecke + QPoint(rahmen.left(), rahmen.top()), groesse);
    if (lage != geometry())
        setGeometry(lage);
}

bool help_viewer::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The modal window closes: the help window stays open on its own. A hide by the window system
    // (minimised) is no closing.
    if (objekt == m_besitzer && ereignis->type() == QEvent::Hide && !ereignis->spontaneous()) {
        gehoere_zu(nullptr);
        return false;
    }
    return html_fenster::eventFilter(objekt, ereignis);
}

bool help_viewer::event(QEvent* ereignis)
{
    // The web view's first page makes the toolkit build the window's native window anew, without
    // the modal window it stands for, which would then block it and keep it behind, and the
    // window system places the new one where it likes: the new one is given that window again,
    // and then the place the window had.
    if (ereignis->type() == QEvent::WinIdChange && internalWinId()) {
        if (m_besitzer && windowHandle())
            windowHandle()->setTransientParent(m_besitzer->window()->windowHandle());
        if (isVisible())
            QTimer::singleShot(0, this, [this, lage = geometry()] {
                if (isVisible() && !isMinimized() && geometry() != lage)
                    setGeometry(lage);
            });
    }
    return html_fenster::event(ereignis);
}

help_viewer* help_viewer::instanz()
{
    return oeffne<help_viewer>(g_hilfe, [] { return new help_viewer(); });
}

help_viewer* help_viewer::wenn_offen() { return g_hilfe; }

bool help_viewer::zeige_seite(const QString& adresse)
{
    // The window that asked: a modal one blocks every other, else the one the player works in.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* frager = modal ? modal : QApplication::activeWindow();
    const bool neu = !g_hilfe;
    if (neu)
        g_hilfe = new help_viewer();
    help_viewer* fenster = g_hilfe;
    if (frager == fenster)
        frager = nullptr;
    fenster->gehoere_zu(modal);
    // Out of the task bar, keeping its other state.
    if (fenster->isMinimized())
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    // A help the player placed where it leaves the asking window free stays there.
    if (frager && (neu || fenster->frameGeometry().intersects(frager->frameGeometry())))
        fenster->stelle_neben(frager);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    fenster->TextArea1->setText(adresse);
    const QUrl url(adresse);
    if (!url.isValid() || url.isEmpty()) {
        fenster->close();
        return false;
    }
    fenster->HTML_bereich->load(url);
    return true;
}

// ---------------------------------------------------------------- route planner

QString rs_routen_viewer::e_planer_adresse = Routenbearbeitung::spansh_adresse(QStringLiteral("/fleet-carrier"));

std::function<void(const QString&)> rs_routen_viewer::route_importieren = [](const QString& text) {
    Routenbearbeitung::spansh_route_bearbeiten(text, 0);
};

rs_routen_viewer::rs_routen_viewer(QWidget* parent)
    : html_fenster(QStringLiteral("Korvane Spansh Routen Ploter (RS)"), true, 48, parent)
{
    setObjectName(QStringLiteral("rs_routen_viewer"));
    setMinimumSize(massstab::px(QSize(1024, 200)));
    setMaximumSize(32000, 32000);
    resize(im_schirm_begrenzt(this, massstab::px(QSize(1024, 800))));
}

rs_routen_viewer* rs_routen_viewer::instanz()
{
    return oeffne<rs_routen_viewer>(g_planer, [] { return new rs_routen_viewer(); });
}

rs_routen_viewer* rs_routen_viewer::wenn_offen() { return g_planer; }

rs_routen_viewer* rs_routen_viewer::zeige_planer()
{
    rs_routen_viewer* fenster = instanz();
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    fenster->TextArea1->setText(e_planer_adresse);
    fenster->lade_adresse(e_planer_adresse);
    return fenster;
}

bool rs_routen_viewer::importiere_daten_link(const QString& adresse)
{
    const std::optional<QString> text = daten_link::inhalt(adresse);
    if (!text)
        return false;
    route_importieren(*text);
    return true;
}

bool rs_routen_viewer::HTML_bereich_CancelLoad(const QString& adresse)
{
    // Only a download handed over as a Base64 data link is taken; the page stays where it is.
    return importiere_daten_link(adresse);
}

void rs_routen_viewer::HTML_bereich_Download(QWebEngineDownloadRequest* download)
{
    // The planner's download arrives here when the page offers it as a file rather than
    // navigating to it. Left unaccepted, the web view drops it afterwards.
    importiere_daten_link(download->url().toString(QUrl::FullyEncoded));
}

bool rs_routen_viewer::HTML_bereich_KeyDown(const QString& taste)
{
    if (taste == QLatin1String("+"))
        HTML_bereich->setZoomFactor(qMin(k_zoom_max, HTML_bereich->zoomFactor() + k_zoom_schritt));
    else if (taste == QLatin1String("-"))
        HTML_bereich->setZoomFactor(qMax(k_zoom_min, HTML_bereich->zoomFactor() - k_zoom_schritt));
    // Never consumed: the key also reaches the page (a "+" typed into a field is typed too).
    return false;
}
