#pragma once
// The two windows that show web pages inside the program: the help viewer (local help pages) and
// the route planner (the Spansh fleet-carrier planner). Both have an address bar (an address field
// and a load button) above a web view; the help viewer hides the bar.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QUrl;
class QWebEngineDownloadRequest;
class QWebEngineView;

class html_fenster : public QWidget {
    Q_OBJECT
public:
    QPushButton* PushButton1 = nullptr;
    QLineEdit* TextArea1 = nullptr;
    QWebEngineView* HTML_bereich = nullptr;
    // A kind number of the window that nothing sets; kept for the window's shape.
    qint64 w_window_typ = 0;

    // Loads `adresse` into the web view as it stands.
    void lade_adresse(const QString& adresse);

    // The web view is about to load `adresse`; true cancels the load.
    virtual bool HTML_bereich_CancelLoad(const QString& adresse);
    // A key reached the web view with the text `taste`; true consumes it.
    virtual bool HTML_bereich_KeyDown(const QString& taste);

protected:
    // `oben`: the web view's top edge (below the address bar, or 0 when the bar is hidden).
    html_fenster(const QString& titel, bool adressleiste_sichtbar, int oben, QWidget* parent);

    // The web view offers a download.
    virtual void HTML_bereich_Download(QWebEngineDownloadRequest* download);

    void PushButton1_Pressed();
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void beobachte_tasten(QObject* objekt);
    int m_oben = 0;
};

// The help viewer: one window at a time, its width held at 1064 points.
class help_viewer : public html_fenster {
    Q_OBJECT
public:
    // The open window, or a new one (shown at once) when none is open.
    static help_viewer* instanz();
    // The open window, or nullptr; never creates one.
    static help_viewer* wenn_offen();

    // Shows the window in front (out of the task bar when it was minimised), writes `adresse`
    // into the address field and loads it; false (and the window closed) when the address cannot
    // be used. Asked for while a modal window is open, the help window belongs to that window
    // until it closes, so that the page can be read, scrolled and closed beside it. A new window,
    // or one lying over the window that asked (the modal one, else the active one), goes beside
    // that window.
    static bool zeige_seite(const QString& adresse);

    // The modal window the help window belongs to, or nullptr.
    QWidget* besitzer() const { return m_besitzer; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    help_viewer();
    // The window belongs to `besitzer` (a modal window), or to none for nullptr.
    void gehoere_zu(QWidget* besitzer);
    // Moves the window beside `frager`, on its screen, covering as little of it as the screen
    // allows.
    void stelle_neben(const QWidget* frager);
    // The pages take the program's colours, its window scale and the windows' text size.
    void seite_wie_das_programm();

    QPointer<QWidget> m_besitzer;
};

// The embedded route planner: a route CSV that the planner page offers as a Base64 data link is
// imported as a route instead of being loaded; the keys "+" and "-" zoom the page.
class rs_routen_viewer : public html_fenster {
    Q_OBJECT
public:
    static rs_routen_viewer* instanz();
    static rs_routen_viewer* wenn_offen();

    // The address of the planner page that the developer window opens.
    static QString e_planer_adresse;
    // Shows the window in front, writes the planner address into the address field and loads it.
    static rs_routen_viewer* zeige_planer();

    // Where a downloaded route text goes (the route import, kind 0: a Spansh route CSV).
    static std::function<void(const QString&)> route_importieren;

    bool HTML_bereich_CancelLoad(const QString& adresse) override;
    bool HTML_bereich_KeyDown(const QString& taste) override;

protected:
    void HTML_bereich_Download(QWebEngineDownloadRequest* download) override;

private:
    explicit rs_routen_viewer(QWidget* parent = nullptr);
    // Imports the link's file when it is a Base64 data link; true when it was one.
    bool importiere_daten_link(const QString& adresse);
};
