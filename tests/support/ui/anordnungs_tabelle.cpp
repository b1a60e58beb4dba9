#include "support/ui/anordnungs_tabelle.h"

#include "core/ed_bio_daten.h"
#include "core/ed_body.h"
#include "core/ed_cmdr.h"
#include "core/ed_kgb_cb_uc.h"
#include "core/ed_systeme.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/anzeige_modell.h"
#include "exploration/erkundungs_anzeige.h"
#include "journal/seitenfenster.h"
#include "programm/module_zuruecksetzen.h"
#include "support/missions_test_hilfe.h"
#include "support/test_umgebung.h"
#include "support/ui/abend_pruefung.h"
#include "support/ui/alle_fenster.h"
#include "support/ui/offscreen_schirm.h"
#include "support/ui/rahmen_platz.h"
#include "support/ui/schrift_auf_zeit.h"
#include "trade/prospektor.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erkundung/bio_planet_fenster.h"
#include "ui/erkundung/bios_im_system_fenster.h"
#include "ui/erkundung/hval_fenster.h"
#include "ui/fraktionen/fraktions_fenster.h"
#include "ui/gemeinsam/haken_beschriftung.h"
#include "ui/gemeinsam/listen_feld.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"
#include "ui/kolonisation/kolonisations_fenster.h"
#include "ui/kolonisation/mat_anzeige_kolonisation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

namespace zvf = zentrale_variablen_festlegungen;
namespace ea = Event_auswertung;
using Seitenfenster::fenster;

namespace korvane_test::anordnung {

namespace {

constexpr QSize k_schirme[] = {{1280, 720}, {1280, 800}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};
constexpr QSize k_eigener{1920, 1080};

struct schrift_fall {
    const char* name;
    int desktop;
    int einstellung;
};
constexpr schrift_fall k_schriften[] = {
    {"9 pt", 9, 0}, {"Desktop 10", 10, 0}, {"Desktop 11", 11, 0}, {"Desktop 12", 12, 0}, {"Einstellung 16", 9, 16}};

// The cells with the colonisation overlay open besides: a player who builds a colony has it open
// beside the others, most players never.
constexpr const char* k_mit_kolonisation = " mit Kolonisation";

QString text(const QRect& a) { return QStringLiteral("%1,%2 %3x%4").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height()); }

// The real screen: the built-in places follow it.
struct schirm_dienste : AufzeichnendeDienste {
    QList<bildschirm> bildschirme() override
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        return {bildschirm{g.left(), g.top(), g.width(), g.height()}};
    }
};

// The rows of the table, by screen.
QMap<QString, QStringList>& zeilen_des_schirms()
{
    static QMap<QString, QStringList> z;
    return z;
}

QString schirm_name(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The row `tag` of `funktion` on its screen `schirm`, from the run of this program on that screen
// with all that screen's rows of the table.
bool auf_anderem_schirm(QSize schirm, const char* klasse, const char* funktion, const QString& tag)
{
    return anordnung::auf_anderem_schirm(schirm, QString::fromLatin1(klasse), QString::fromLatin1(funktion), tag,
                                         zeilen_des_schirms().value(schirm_name(schirm)));
}

QWidget* offenes(fenster f)
{
    const auto* e = seitenfenster_register::finde(f);
    return e && e->fenster_wenn_offen ? e->fenster_wenn_offen() : nullptr;
}


// The frame a window over the game is laid out with: what a window manager draws at the least
// (a title bar of 20 pixels, edges of 1, below 5), or the platform's own where that is larger.
QRect rahmen_der_anordnung(const QWidget* w) { return fenster_rahmen(w) | w->geometry().adjusted(-1, -20, 1, 5); }

// How much a place may cover, heaviest first: what must stay free, another window, a tab strip or
// "?" button on a page of the main window (whichever page shows), a control of the page that
// shows, a control of another page or of a window of the main window's menu, a list or label,
// nothing but the main window's empty parts (or nothing).
enum class stufe { frei_halten, fenster, reiter, bedienelement, andere_seite, anzeige, klar };
const char* const k_stufen[] = {"was frei bleibt", "ein anderes Fenster", "ein Reiter oder „?“ einer Seite", "ein Bedienelement",
                                "ein Bedienelement einer anderen Seite", "eine Liste oder Beschriftung", "nichts"};

struct teil {
    QString name;
    QRect rahmen;
    stufe s;
};

// What the parts of a window are to the windows over the game, as a player sees them: where the
// tabs and "?" buttons are, what he clicks or types into, what he reads.
std::optional<stufe> stufe_von(const QWidget* c)
{
    const QString n = c->objectName();
    if (qobject_cast<const segment_knopf*>(c) || n.startsWith(QStringLiteral("bb_zentraler_tab")) || n.startsWith(QStringLiteral("BevelButton"))
        || n == QStringLiteral("la_fehleranzeige"))
        return stufe::frei_halten;
    if (const auto* h = qobject_cast<const haken_beschriftung*>(c); h && h->box())
        return stufe::bedienelement;
    if (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QComboBox*>(c) || qobject_cast<const QLineEdit*>(c)
        || qobject_cast<const QAbstractSpinBox*>(c) || qobject_cast<const QTextEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c)
        || qobject_cast<const QSlider*>(c))
        return stufe::bedienelement;
    if (qobject_cast<const QAbstractItemView*>(c) || (qobject_cast<const QLabel*>(c) && !static_cast<const QLabel*>(c)->text().isEmpty()))
        return stufe::anzeige;
    return std::nullopt;
}

// The parts of window `w`: those that show, and those on a page of a page panel that does not
// show (`andere`); without the parts of lists, fields and choices, and those hidden for good.
void teile_von(const QWidget* w, QList<teil>& zeigt, QList<teil>& andere)
{
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || c->width() <= 0 || c->height() <= 0)
            continue;
        bool innen = false, verborgen = false, seite = false;
        for (const QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            innen = innen || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
                    || qobject_cast<const QAbstractSpinBox*>(p);
        for (const QWidget* p = c; p && p != w; p = p->parentWidget())
            if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                if (p != c && qobject_cast<const QStackedWidget*>(p->parentWidget()))
                    seite = true;
                else
                    verborgen = true;
            }
        std::optional<stufe> s = stufe_von(c);
        if (innen || verborgen || !s)
            continue;
        const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        const QRect g(c->mapToGlobal(QPoint(0, 0)), c->size());
        // The tab strips and "?" buttons of a page, whether it shows or not: that page shown, a
        // window over them would be over them.
        bool auf_seite = false;
        for (const QWidget* p = c; p && p != w; p = p->parentWidget())
            auf_seite = auf_seite || qobject_cast<const QStackedWidget*>(p->parentWidget());
        if (*s == stufe::frei_halten && auf_seite)
            s = stufe::reiter;
        if (!seite || *s == stufe::reiter)
            zeigt.append({name, g, *s});
        else if (*s != stufe::anzeige)
            andere.append({name, g, stufe::andere_seite});
    }
}

// The controls of the windows of the main window's menu where they open, on every page: each
// opened once, read and closed again, before the windows over the game open (the settings, which
// open centred over the main window, once it is shown).
QList<teil> menue_fenster_teile(bool einstellungen)
{
    QList<teil> teile;
    QList<QWidget*> fenster_liste;
    if (einstellungen)
        fenster_liste << vyk_einstellungen::zeige();
    else
        fenster_liste << kolonisations_fenster::instanz() << Fraktionswindow::zeige();
    for (QWidget* f : fenster_liste) {
        QList<teil> zeigt, andere;
        teile_von(f, zeigt, andere);
        for (const teil& t : std::as_const(zeigt) + andere)
            if (t.s != stufe::anzeige)
                teile.append({f->objectName() + QStringLiteral(": ") + t.name, t.rahmen, stufe::andere_seite});
        f->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return teile;
}

// The heaviest part `r` covers of `teile`, and which.
std::pair<stufe, QString> bedeckt(const QRect& r, const QList<teil>& teile)
{
    stufe s = stufe::klar;
    QString was;
    for (const teil& t : teile)
        if (int(t.s) < int(s) && r.intersects(t.rahmen)) {
            s = t.s;
            was = QStringLiteral("%1 (%2)").arg(t.name, text(t.rahmen));
        }
    return {s, was};
}

// Of the places of a frame of `g` on `raum`, the least that any covers of `teile` and the place
// nearest `von` that covers no more: every place that may be least is looked at, with one of its
// edges where one of a part's or of the room's lies (or at `von`).
struct bester_platz {
    stufe s;
    QPoint naechster;
};
bester_platz suche(QSize g, QPoint von, const QRect& raum, const QList<teil>& teile)
{
    struct stueck {
        int l, o, r, u, s;
    };
    const auto rein = [](int v, int a, int b) { return std::max(a, std::min(v, b)); };
    const int x_max = raum.right() + 1 - g.width(), y_max = raum.bottom() + 1 - g.height();
    // Heaviest first: the first a place meets is the heaviest it covers.
    std::vector<stueck> stuecke;
    for (const teil& t : teile)
        stuecke.push_back({t.rahmen.left(), t.rahmen.top(), t.rahmen.right() + 1, t.rahmen.bottom() + 1, int(t.s)});
    std::stable_sort(stuecke.begin(), stuecke.end(), [](const stueck& a, const stueck& b) { return a.s < b.s; });
    const QPoint start(rein(von.x(), raum.left(), x_max), rein(von.y(), raum.top(), y_max));
    std::vector<int> ys{raum.top(), y_max, start.y()};
    for (const stueck& t : stuecke)
        for (const int y : {t.o - g.height(), t.u, t.o, t.u - g.height()})
            ys.push_back(rein(y, raum.top(), y_max));
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // The lines nearest first: once a place clear of everything is found, a line further away has
    // none nearer.
    std::stable_sort(ys.begin(), ys.end(), [&](int a, int b) { return std::abs(a - von.y()) < std::abs(b - von.y()); });
    bester_platz b{stufe::frei_halten, start};
    double naechst = 1e18;
    bool gefunden = false;
    std::vector<stueck> zeile;
    std::vector<int> xs;
    for (const int y : ys) {
        if (gefunden && b.s == stufe::klar && std::abs(y - von.y()) >= naechst)
            break;
        // In a line of places only the parts it meets count, and where they begin and end.
        zeile.clear();
        xs.assign({raum.left(), x_max, start.x()});
        for (const stueck& t : stuecke)
            if (t.o < y + g.height() && t.u > y) {
                zeile.push_back(t);
                for (const int x : {t.l - g.width(), t.r, t.l, t.r - g.width()})
                    xs.push_back(rein(x, raum.left(), x_max));
            }
        for (const int x : xs) {
            const double d = std::hypot(double(x - von.x()), double(y - von.y()));
            // What a place must stay clear of to be better: of the best's kind too where it is no nearer.
            const int noetig = !gefunden ? 0 : d < naechst ? int(b.s) : int(b.s) + 1;
            if (noetig > int(stufe::klar))
                continue;
            int st = int(stufe::klar);
            for (const stueck& t : zeile)
                if (t.l < x + g.width() && t.r > x) {
                    st = t.s;
                    break;
                }
            if (st < noetig)
                continue;
            b = {stufe(st), QPoint(x, y)};
            naechst = d;
            gefunden = true;
        }
    }
    return b;
}



// What is wrong in a cell: filled in by the checks, told at its end.
struct befund {
    QString zelle;
    QStringList fehler;
    void operator()(const QString& t) { fehler << QStringLiteral("%1: %2").arg(zelle, t); }
};

// The checks of the places as the windows stand.
struct pruefung {
    QString zelle;
    QRect frei;
    QPointer<Haupt_fenster> haupt;
    QList<teil> haupt_teile;   // of the main window's page that shows, and what stays free
    QList<teil> andere_teile;  // of its other pages and of the windows of its menu
    QList<QPair<QString, QPointer<QWidget>>> fenster_liste;

    QList<teil> teile_ohne(const QWidget* ohne, qsizetype bis = -1) const
    {
        QList<teil> t = haupt_teile + andere_teile;
        for (qsizetype i = 0; i < fenster_liste.size() && (bis < 0 || i < bis); ++i)
            if (const auto& [name, w] = fenster_liste.at(i); w && w != ohne)
                t.append({name, rahmen_der_anordnung(w), stufe::fenster});
        return t;
    }

    // Where every window stands: on its screen, over no other, over nothing that stays free, and,
    // where `guete`, each but those in `gewachsen` (which grew with their rows after they opened:
    // how far they went is told with their growing) over nothing heavier than a place the screen
    // leaves it with the others where they stand.
    void alle(befund& fehler, const QString& wann, bool guete, const QSet<qsizetype>& gewachsen = {}, bool voll = false) const
    {
        for (int i = 0; i < fenster_liste.size(); ++i) {
            const auto& [name, w] = fenster_liste.at(i);
            if (!w) {
                fehler(QStringLiteral("%1 %2 geschlossen").arg(wann, name));
                continue;
            }
            const QRect a = rahmen_mindestens(w);
            if (!frei.contains(a) || !frei.contains(rahmen_der_anordnung(w)))
                fehler(QStringLiteral("%1 %2 (%3) nicht ganz auf dem Bildschirm").arg(wann, name, text(rahmen_der_anordnung(w))));
            for (int j = i + 1; j < fenster_liste.size(); ++j)
                if (const auto& [anderer, v] = fenster_liste.at(j); v && a.intersects(rahmen_mindestens(v))) {
                    const QString ueber = QStringLiteral("%1 %2 (%3) über %4 (%5)").arg(wann, name, text(a), anderer, text(rahmen_mindestens(v)));
                    // Where the screen is full (the colonisation overlay open on a small screen,
                    // with a rich system's bio window and the prospector grown), neither may find
                    // a place clear of the others: then it is told, and a failure only where one
                    // of them had such a place.
                    if (!voll || hat_freien_platz(i) || hat_freien_platz(j))
                        fehler(ueber);
                    else
                        qInfo().noquote() << QStringLiteral("%1: %2; keiner der beiden findet einen Platz frei von den anderen").arg(zelle, ueber);
                }
            for (const teil& t : haupt_teile)
                if (t.s == stufe::frei_halten && a.intersects(t.rahmen))
                    fehler(QStringLiteral("%1 %2 (%3) über %4 des Hauptfensters (%5)").arg(wann, name, text(a), t.name, text(t.rahmen)));
            if (!guete || gewachsen.contains(i))
                continue;
            const QList<teil> teile = teile_ohne(w);
            const QRect r = rahmen_der_anordnung(w);
            const auto [steht, was] = bedeckt(r, teile);
            if (steht == stufe::frei_halten || steht == stufe::fenster)
                continue; // told above
            const bester_platz b = suche(r.size(), r.topLeft(), frei, teile);
            if (int(b.s) > int(steht))
                fehler(QStringLiteral("%1 %2 (%3) über %4 %5, wo ein Platz bei %6,%7 %8 bedeckt")
                           .arg(wann, name, text(r), QString::fromUtf8(k_stufen[int(steht)]), was)
                           .arg(b.naechster.x())
                           .arg(b.naechster.y())
                           .arg(QString::fromUtf8(k_stufen[int(b.s)])));
        }
    }

    // The main window's parts and the other windows at `rahmen` (the frames of the windows of
    // `fenster_liste` as they stood), without window `i`.
    QList<teil> teile_bei(qsizetype i, const QList<QRect>& rahmen) const
    {
        QList<teil> t = haupt_teile + andere_teile;
        for (qsizetype j = 0; j < fenster_liste.size(); ++j)
            if (j != i && fenster_liste.at(j).second)
                t.append({fenster_liste.at(j).first, rahmen.at(j), stufe::fenster});
        return t;
    }

    // Whether window `i` at its size now finds a place clear of the parts that stay free and of
    // the others standing at `rahmen` (where they stand now, where it is empty).
    bool hat_freien_platz(qsizetype i, QList<QRect> rahmen = {}) const
    {
        if (rahmen.isEmpty())
            for (const auto& [name, w] : fenster_liste)
                rahmen << (w ? rahmen_der_anordnung(w) : QRect());
        const QRect r = rahmen.at(i);
        return int(suche(r.size(), r.topLeft(), frei, teile_bei(i, rahmen)).s) > int(stufe::fenster);
    }

    // The windows as they stand, for the checks of how they went where they stand.
    QList<abend::stand> staende() const
    {
        QList<abend::stand> l;
        for (const auto& [name, w] : fenster_liste)
            l.append({name, w ? rahmen_der_anordnung(w) : QRect(), false, qobject_cast<const Bios_im_System*>(w.data()) != nullptr});
        return l;
    }
    QList<abend::teil> frei_zu_halten() const
    {
        QList<abend::teil> l;
        for (const teil& t : haupt_teile)
            if (t.s == stufe::frei_halten || t.s == stufe::reiter)
                l.append({t.name, t.rahmen});
        return l;
    }
};

}

namespace {

std::shared_ptr<ed_systeme>& aktuelles_system()
{
    static std::shared_ptr<ed_systeme> s;
    return s;
}

QList<QPair<QString, QStringList>> k_arten_eines_planeten(int n)
{
    QList<QPair<QString, QStringList>> zeilen;
    const QStringList namen{QStringLiteral("Fonticulua Segmentatus"), QStringLiteral("Bakterium Cerbrus"), QStringLiteral("Stratum Tectonicas"),
                            QStringLiteral("Osseus Spiralis"),        QStringLiteral("Tussock Ignis"),     QStringLiteral("Frutexa Flabellum")};
    for (int i = 0; i < n; ++i)
        zeilen.append({QString::number(i % 4), {namen.at(i % namen.size()), QStringLiteral("%1/3").arg(i % 4), QStringLiteral("19.010")}});
    return zeilen;
}

}

erkundungs_anzeige::anzeige_zeile planeten_zeile(const QString& body)
{
    return {{body, QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("5,2")}, QStringLiteral("w"), {}};
}

QRect zelle_einrichten(const QString& familie, int desktop, int einstellung)
{
    QFont f = QApplication::font();
    if (!familie.isEmpty())
        f.setFamilies({familie});
    f.setPointSize(desktop);
    QApplication::setFont(f);
    zvf::k_font_size = einstellung;
    // The records as the start makes them: built in for this screen, at the run's factor.
    zvf::definiere_grundvariablen();
    fenster_zugang::seitenfenster_verbinden();
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    Korvane::lege_massstab_fest(frei.size());
    return frei;
}

void spielstand_des_abends()
{
    Uhr::setze_jetzt(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC));
    auto m = mission(1, 20261215084400);
    m->e_cmdr = QStringLiteral("Jameson");
    m->ziel_station = QStringLiteral("Abraham Lincoln Orbital");
    ea::c_aktive_missionen = {m, mission(2, 20261214222800), mission(3, 20261215120000)};
    zvf::flag_hilfe_ist_da = true;
    zvf::flag_zeige_bio_dat_im_system = true;
    zvf::w_max_anz_akt_prospektoren = 4;
    system_mit_bios(3);
}

// A species of the tests, known to the reference list, and a system of `anzahl` bodies with
// biological signals, two or three species each, as the current system of the commander.
void system_mit_bios(int anzahl)
{
    if (zvf::cl_liste_aller_gef_bios.isEmpty())
        for (int i = 0; i < 3; ++i) {
            auto art = std::make_shared<ed_bio_daten>();
            art->id = 101001 + i * 1000;
            art->e_lokale_bezeichnung = QStringList{QStringLiteral("Fonticulua Segmentatus"), QStringLiteral("Bakterium Cerbrus"),
                                                    QStringLiteral("Stratum Tectonicas")}
                                            .at(i);
            art->w_anzahl = 100 + 50 * i;
            art->m_wert = 1689000 + 8660000 * i;
            zvf::cl_liste_aller_gef_bios.append(art);
        }
    auto system = std::make_shared<ed_systeme>();
    system->e_name = QStringLiteral("Col 285 Sector %1").arg(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        auto body = std::make_shared<ed_body>();
        body->e_name = QStringLiteral("%1 %2").arg(system->e_name).arg(i + 1);
        body->e_bio_spzies = {QStringLiteral("101001=1"), QStringLiteral("102001=0")};
        if (i % 2 == 0)
            body->e_bio_spzies << QStringLiteral("103001=-1");
        body->w_bio_min_wert = 1689000;
        body->w_bio_max_wert = 19010000;
        system->bodies.append(body);
    }
    auto item = std::make_shared<ed_item_kgb_cb_uc>();
    item->cl_system = system;
    aktuelles_system() = system;
    auto gruppe = std::make_shared<ed_kgb_cb_uc>();
    gruppe->e_typ = ed_kgb_cb_uc::k_kartographie;
    gruppe->cl_items = {item};
    auto cmdr = std::make_shared<ed_cmdr>();
    cmdr->e_fid = QStringLiteral("F1");
    cmdr->cl_items_kgb_etc = {gruppe};
    ea::cl_cmdrs = {cmdr};
    ea::w_aktueller_cmdr_index = 0;
    ea::w_akt_ucc_index = 0;
    ea::w_akt_ucc_item_index = 0;
}

// The current system's bodies with biological signals, as "Interessante Planeten" lists them.
QList<erkundungs_anzeige::anzeige_zeile> bio_planeten()
{
    QList<erkundungs_anzeige::anzeige_zeile> zeilen;
    for (const auto& b : aktuelles_system()->bodies)
        zeilen.append(planeten_zeile(b->e_name));
    return zeilen;
}

void arten_zeigen(Bio_daten_planet* planet, int n)
{
    QList<erkundungs_anzeige::anzeige_zeile> zeilen;
    for (const auto& [tag, zellen] : k_arten_eines_planeten(n))
        zeilen.append({zellen, tag, {}});
    planet->modell()->setze_zeilen(zeilen);
}

// The output of the runs on the other screens, by screen and test function.
QMap<QString, QString>& laeufe_der_schirme()
{
    static QMap<QString, QString> l;
    return l;
}

bool auf_anderem_schirm(QSize schirm, const QString& klasse, const QString& funktion, const QString& tag,
                        const QStringList& tags)
{
    const QString s = QStringLiteral("%1x%2").arg(schirm.width()).arg(schirm.height());
    QMap<QString, QString>& laeufe = laeufe_der_schirme();
    if (!laeufe.contains(s + funktion)) {
        QStringList zeilen;
        for (const QString& t : tags)
            zeilen << QStringLiteral("%1:%2").arg(funktion, t);
        QProcess lauf;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("KORVANE_TEST_SCHIRM"), s);
        lauf.setProcessEnvironment(umgebung);
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        lauf.start(QCoreApplication::applicationFilePath(), zeilen);
        if (!lauf.waitForStarted(60000) || !lauf.waitForFinished(240000)) {
            lauf.kill();
            lauf.waitForFinished(10000);
            // The row it reached: the last that told its beginning.
            QString zuletzt;
            for (const QString& z : QString::fromUtf8(lauf.readAll()).split(u'\n'))
                if (z.contains(QStringLiteral(" beginnt")))
                    zuletzt = z.trimmed();
            laeufe[s + funktion] = QStringLiteral("Der Lauf auf %1 endet nicht in 240 s%2")
                                       .arg(s, zuletzt.isEmpty() ? QString() : QStringLiteral(" (zuletzt: %1)").arg(zuletzt));
        } else {
            laeufe[s + funktion] = QString::fromUtf8(lauf.readAll());
        }
    }
    const QString ausgabe = laeufe.value(s + funktion);
    if (ausgabe.contains(QStringLiteral("PASS   : %1::%2(%3)").arg(klasse, funktion, tag)))
        return true;
    // The findings of this row, or the whole output where it has none.
    QStringList befunde;
    for (const QString& z : ausgabe.split(u'\n'))
        if (z.contains(tag))
            befunde << z;
    for (const QString& z : befunde.isEmpty() ? ausgabe.split(u'\n') : befunde)
        qWarning().noquote() << z;
    return false;
}

QPointer<Haupt_fenster> haupt_fenster_zeigen(bool tabs_aktiv)
{
    // The program's main window, which the windows of its menu open beside.
    QPointer<Haupt_fenster> haupt = qobject_cast<Haupt_fenster*>(fenster_zugang::haupt_fenster());
    if (!haupt)
        return haupt;
    const fenster_positionen& h = *Grund_funktionen::cl_fenster_daten.at(fenster_nummer::haupt_fenster);
    haupt->setGeometry(int(h.left), int(h.top), int(h.width), int(h.height));
    if (tabs_aktiv)
        haupt->setze_tab_leiste_aktiv(true);
    haupt->show();
    return haupt;
}

void bild_der_zelle(QSize schirm, const QWidget* haupt, const QList<QPair<QString, QPointer<QWidget>>>& fenster_liste,
                    const QString& name)
{
    const QString ordner = qEnvironmentVariable("KORVANE_BILDER_ORDNER");
    if (ordner.isEmpty())
        return;
    QImage bild(schirm, QImage::Format_RGB32);
    bild.fill(QColor(40, 60, 80));
    QPainter maler(&bild);
    const auto zeichne = [&](QWidget* w) {
        const QRect r = rahmen_mindestens(w);
        maler.fillRect(r, QColor(200, 200, 200));
        maler.setPen(Qt::black);
        maler.drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, w->windowTitle());
        maler.drawPixmap(w->geometry().topLeft(), w->grab());
        maler.setPen(Qt::yellow);
        maler.drawRect(r.adjusted(0, 0, -1, -1));
    };
    zeichne(const_cast<QWidget*>(haupt));
    for (const auto& [n, w] : fenster_liste)
        if (w)
            zeichne(w);
    maler.end();
    QDir().mkpath(ordner);
    bild.save(QDir(ordner).filePath(name));
}

QSize schirm_des_laufs() { return ::schirm_des_laufs(k_eigener); }

void zellen_zeilen(bool mit_kolonisation, bool eigene_schrift)
{
    // One program holds the cells of one kind: each runs the layout many times over.

    QTest::addColumn<QSize>("schirm");
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("einstellung");
    QTest::addColumn<bool>("mit_kolonisation");
    QTest::addColumn<bool>("raum_daneben");
    zeilen_des_schirms().clear();
    // A run for one screen (KORVANE_TEST_SCHIRM, as the test command runs each screen's cells on
    // their own) has that screen's cells alone.
    const bool ein_schirm = qEnvironmentVariableIsSet("KORVANE_TEST_SCHIRM");
    for (const QSize s : k_schirme)
        if (ein_schirm && s != schirm_des_laufs())
            continue;
        else
        for (const schrift_fall& f : k_schriften)
            for (const bool mit : {false, true})
                if (mit == mit_kolonisation) {
                    const QString tag =
                        QStringLiteral("%1 %2%3").arg(schirm_name(s), QString::fromLatin1(f.name), QString::fromLatin1(mit ? k_mit_kolonisation : ""));
                    zeilen_des_schirms()[schirm_name(s)] << tag;
                    // The cells where the room beside the main window holds the windows that open
                    // first, in the tests' own font; in the other families the windows are wider
                    // and higher, and there what each covers is weighed alone.
                    QTest::newRow(qPrintable(tag)) << s << f.desktop << f.einstellung << mit
                                                   << (eigene_schrift
                                                       && (s.width() >= 1920 || (s.width() == 1600 && f.desktop <= 10 && f.einstellung == 0)));
                }
}

void nach_der_zelle(const QFont& grund)
{
    schliesse_alle();
    schrift_und_massstab_zurueck(grund);
    zvf::e_prospector_ergebnisse.clear();
    aktuelles_system().reset();
    Grund_funktionen::alle_module_zuruecksetzen();
}

void zelle_pruefen(const char* klasse, const char* funktion, const QString& familie)
{
    QFETCH(QSize, schirm);
    QFETCH(int, desktop);
    QFETCH(int, einstellung);
    QFETCH(bool, mit_kolonisation);
    QFETCH(bool, raum_daneben);
    const QString zelle = QString::fromUtf8(QTest::currentDataTag());
    if (schirm != schirm_des_laufs()) {
        QVERIFY2(auf_anderem_schirm(schirm, klasse, funktion, zelle), qPrintable(zelle));
        return;
    }
    // Where the run ends at its limit, its output names the cell it was in.
    qInfo().noquote() << QStringLiteral("Zelle %1 beginnt").arg(zelle);
    schirm_dienste dienste;
    const QRect frei = zelle_einrichten(familie, desktop, einstellung);

    // What the windows show in play: two missions due, six goods of the colonisation projects,
    // goods on sale, six bio planets, a planet with three species, two prospects, the current
    // system's bodies with their species.
    spielstand_des_abends();

    pruefung p;
    p.zelle = zelle;
    p.frei = frei;
    // The windows of the main window's menu where they open, as a player may open them at any time.
    p.andere_teile = menue_fenster_teile(false);
    p.haupt = haupt_fenster_zeigen(true);
    QVERIFY(QTest::qWaitForWindowExposed(p.haupt));
    p.andere_teile += menue_fenster_teile(true);
    QList<teil> andere_seiten;
    teile_von(p.haupt, p.haupt_teile, andere_seiten);
    p.andere_teile += andere_seiten;
    const QRect r = rahmen_mindestens(p.haupt);
    const int menue_unten = p.haupt->menuBar()->mapToGlobal(QPoint(0, p.haupt->menuBar()->height())).y();
    p.haupt_teile.append({QStringLiteral("Titel- und Menüleiste"), QRect(r.left(), r.top(), r.width(), menue_unten - r.top()),
                          stufe::frei_halten});
    const QRect haupt_rahmen = rahmen_der_anordnung(p.haupt);

    befund fehler{zelle, {}};
    // Where each window's own opening put it, before the layout's turn.
    QHash<QString, QRect> eigener_platz;
    const auto zeige = [&](const QString& name, fenster art) {
        Seitenfenster::zeige(art);
        QWidget* w = offenes(art);
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        eigener_platz.insert(name, rahmen_der_anordnung(w));
        p.fenster_liste.append({name, w});
        QCoreApplication::processEvents();
    };
    // In the order play opens them: the row at the top, the missions due at the start, the
    // colonisation overlay as the player goes back to the game from the colonisation window
    // where he chose his projects, then the goods on sale at a station, the planets of a system
    // and one of them, the prospector, and the system's bio window as the pointer goes over the
    // planets' bio list.
    zeige(QStringLiteral("Kompass"), fenster::kompass);
    zeige(QStringLiteral("Wegpunkte"), fenster::weg_punkt_aufnehmen);
    zeige(QStringLiteral("FC-Sprung"), fenster::fc_routen);
    zeige(QStringLiteral("Fällige Missionen"), fenster::faellige_missionen);
    Mat_anzeige_kolonisation* kolonisation = nullptr;
    if (mit_kolonisation) {
        zeige(QStringLiteral("Materialanzeige Kolonisation"), fenster::mat_anzeige_kolonisation);
        kolonisation = Mat_anzeige_kolonisation::wenn_offen();
        QVERIFY(kolonisation);
        QList<QStringList> material;
        for (int i = 0; i < 6; ++i)
            material.append({QStringLiteral("Aluminium %1").arg(i), QStringLiteral("1200"), QStringLiteral("800"), QStringLiteral("400")});
        kolonisation->lb_mat_anzeige_gen()->setze_zeilen(material);
        QCoreApplication::processEvents();
    }
    zeige(QStringLiteral("Missionswaren im Markt"), fenster::missions_waren);
    Seitenfenster::missions_waren_im_markt_datiere_anzeigen_auf(
        {QStringLiteral("Gold\t12\t40//Hafen A\t8\r\nHafen B\t4"), QStringLiteral("Wasser\t3\t100K"), QStringLiteral("Silber\t7\t12")});
    QCoreApplication::processEvents();
    zeige(QStringLiteral("Interessante Planeten"), fenster::hval_explorer);
    auto* hval = qobject_cast<HighValExplorer*>(offenes(fenster::hval_explorer));
    QVERIFY(hval);
    hval->fuelle({planeten_zeile(QStringLiteral("Col 285 A 1")), planeten_zeile(QStringLiteral("Col 285 A 2"))}, bio_planeten());
    QCoreApplication::processEvents();
    zeige(QStringLiteral("Bio-Daten auf Planet"), fenster::bio_daten_planet);
    auto* planet = Bio_daten_planet::wenn_offen();
    QVERIFY(planet);
    planet->datiere_anzeigen_auf(ed_body());
    arten_zeigen(planet, 3);
    QCoreApplication::processEvents();
    // The first prospect opens the window; the second makes it grow.
    zvf::e_prospector_ergebnisse = {QStringLiteral("Painit\t31.2\r\nPlatin\t7.3\r\nGold\t0.4\r\nMaterialgehalt\t Hoch")};
    zeige(QStringLiteral("Prospektor"), fenster::prospektor);
    zvf::e_prospector_ergebnisse.append(QStringLiteral("Bromellit\t12.0\r\nLowtemperaturdiamant\t4.5\r\nSilber\t1.0\r\nMaterialgehalt\t Mittel"));
    emit Handel::prospektor().datiere_anzeigen_auf();
    QCoreApplication::processEvents();
    // The layout's turns.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const auto index_von = [&](const QString& name) {
        for (qsizetype i = 0; i < p.fenster_liste.size(); ++i)
            if (p.fenster_liste.at(i).first == name)
                return i;
        return qsizetype(-1);
    };
    const auto fenster_von = [&](const QString& name) { return p.fenster_liste.value(index_von(name)).second; };

    // The windows that grew with their rows after their own opening placed them (the goods on
    // sale, the planet's species, the second prospect): windows that changed, which stay by where
    // they stood rather than go where the screen is clearest.
    const auto beim_oeffnen_gewachsen = [&] {
        QSet<qsizetype> gewachsen;
        for (qsizetype i = 0; i < p.fenster_liste.size(); ++i)
            if (const auto& [name, w] = p.fenster_liste.at(i); w && eigener_platz.contains(name)
                                                               && rahmen_der_anordnung(w).size() != eigener_platz.value(name).size())
                gewachsen.insert(i);
        return gewachsen;
    };
    p.alle(fehler, QStringLiteral("geöffnet:"), true, beim_oeffnen_gewachsen());

    // The row at the top at its places, where the row lies within the main window just below its
    // menu bar (the built-in places reckon with a menu bar as high as the design's).
    for (const auto& [name, nummer] : {qMakePair(QStringLiteral("Kompass"), fenster_nummer::kompass_window),
                                       qMakePair(QStringLiteral("Wegpunkte"), fenster_nummer::weg_punkt_aufnehmen),
                                       qMakePair(QStringLiteral("FC-Sprung"), fenster_nummer::fc_routen_window)}) {
        const QWidget* w = fenster_von(name);
        const auto& s = Grund_funktionen::cl_fenster_daten.at(nummer);
        if (!w || !s)
            continue;
        const QRect a = rahmen_der_anordnung(w);
        const bool im_hauptfenster = a.intersects(haupt_rahmen);
        if (w->geometry().left() != int(s->left) || (im_hauptfenster ? a.top() != menue_unten : w->geometry().top() != int(s->top)))
            fehler(QStringLiteral("%1 (%2) nicht in der Reihe oben: ihr Platz %3,%4%5")
                       .arg(name, text(w->geometry()))
                       .arg(s->left)
                       .arg(s->top)
                       .arg(im_hauptfenster ? QStringLiteral(", der Rahmen unter der Menüleiste bei %1").arg(menue_unten) : QString()));
    }
    // The missions due at the top right corner, the goods on sale below them at the right edge,
    // where such a place is as clear as any (reckoned with the windows opened before each).
    const auto im_stapel = [&](const QString& name) {
        const qsizetype i = index_von(name);
        const QWidget* w = fenster_von(name);
        if (!w)
            return;
        const QRect a = rahmen_der_anordnung(w);
        const QList<teil> vorher = p.teile_ohne(w, i);
        const stufe beste = suche(a.size(), a.topLeft(), frei, vorher).s;
        if (name == QStringLiteral("Fällige Missionen")) {
            const QRect ecke(frei.right() + 1 - a.width(), frei.top(), a.width(), a.height());
            if (int(bedeckt(ecke, vorher).first) >= int(beste) && a != ecke)
                fehler(QStringLiteral("%1 (%2) nicht oben rechts (%3)").arg(name, text(a), text(ecke)));
            return;
        }
        const QRect rand(frei.right() + 1 - a.width(), frei.top(), a.width(), frei.height());
        if (a.right() != frei.right() && int(suche(a.size(), rand.topLeft(), rand, vorher).s) >= int(beste))
            fehler(QStringLiteral("%1 (%2) nicht am rechten Rand unter den anderen, wo Platz ist").arg(name, text(a)));
    };
    im_stapel(QStringLiteral("Fällige Missionen"));
    im_stapel(QStringLiteral("Missionswaren im Markt"));
    // "Interessante Planeten" at its own place where that was clear as it opened, else in the
    // stack at the right edge.
    {
        const QString name = QStringLiteral("Interessante Planeten");
        const QWidget* w = fenster_von(name);
        const QRect eigen = eigener_platz.value(name);
        const QList<teil> vorher = p.teile_ohne(w, index_von(name));
        const bool eigener_frei = frei.contains(eigen) && bedeckt(eigen, vorher).first == stufe::klar && !eigen.intersects(haupt_rahmen);
        const QRect a = w ? rahmen_der_anordnung(w) : QRect();
        if (w && eigener_frei && a != eigen)
            fehler(QStringLiteral("%1 (%2) nicht an ihrem freien Platz (%3)").arg(name, text(a), text(eigen)));
        if (w && !eigener_frei) {
            const QRect rand(frei.right() + 1 - a.width(), frei.top(), a.width(), frei.height());
            if (a.right() != frei.right() && int(suche(a.size(), rand.topLeft(), rand, vorher).s) >= int(suche(a.size(), a.topLeft(), frei, vorher).s))
                fehler(QStringLiteral("%1 (%2) nicht am rechten Rand, wo ihr eigener Platz (%3) belegt ist").arg(name, text(a), text(eigen)));
        }
    }
    // The prospector beside the main window's lower right corner where that place is clear.
    if (const QWidget* w = fenster_von(QStringLiteral("Prospektor"))) {
        const QRect a = rahmen_der_anordnung(w);
        const QRect ecke(haupt_rahmen.right() + 1, frei.bottom() + 1 - a.height(), a.width(), a.height());
        if (frei.contains(ecke) && bedeckt(ecke, p.teile_ohne(w, index_von(QStringLiteral("Prospektor")))).first == stufe::klar
            && !ecke.intersects(haupt_rahmen) && a != ecke)
            fehler(QStringLiteral("Prospektor (%1) nicht neben der unteren rechten Ecke des Hauptfensters (%2)").arg(text(a), text(ecke)));
    }

    // Where the main window at this font leaves the room beside it narrower than these windows
    // (1920 by 1080 at the setting 16: 401 px beside it for windows up to 429 px wide, and below it
    // 78 px of the screen), they have to go over it there too: over its lists and labels, not over
    // the parts that stay free. (Moving the main window to the screen's left edge would leave
    // 541 px: one column, which these windows, about 1,370 px high together, do not fit into.) The
    // colonisation overlay is reckoned below.
    int breitester = 0;
    for (qsizetype i = 3; i < p.fenster_liste.size(); ++i) // below the row at the top
        if (const QWidget* w = p.fenster_liste.at(i).second; w && w != kolonisation)
            breitester = std::max(breitester, rahmen_mindestens(w).width());
    if (raum_daneben && frei.right() - r.right() < breitester) {
        qInfo().noquote() << QStringLiteral("%1: neben dem Hauptfenster (%2) nur %3 px frei, das breiteste Fenster braucht %4")
                                 .arg(zelle, text(r))
                                 .arg(frei.right() - r.right())
                                 .arg(breitester);
        raum_daneben = false;
    }
    // The colonisation overlay, the largest of them, in the room right of the main window: the
    // windows too wide to stand beside it there stand above or below it, but for those that fit
    // below the main window. Where that column is taller than the screen (1600 by 900 at 9 and
    // 10 pt, 1920 by 1080 at 11 pt: the room right of 528, 438 and 579 px leaves beside the overlay
    // of 394, 427 and 492 px no room for "Interessante Planeten" (164, 178, 204 px) and the
    // prospector (184, 199, 229 px), which are higher than the room below the main window; with the
    // overlay's 530, 573 and 657 px the column is 1198, 1441 and 1408 px high), the room beside does
    // not hold them all.
    if (raum_daneben && kolonisation) {
        const QRect ov = rahmen_mindestens(kolonisation);
        const int rechts = frei.right() - r.right(), unten = frei.bottom() - r.bottom();
        int hoehe = ov.height();
        QStringList darueber;
        for (qsizetype i = 3; i < p.fenster_liste.size(); ++i)
            if (const QWidget* w = p.fenster_liste.at(i).second; w && w != kolonisation) {
                const QRect a = rahmen_mindestens(w);
                if (ov.width() + a.width() > rechts && a.height() > unten) {
                    hoehe += a.height();
                    darueber << QStringLiteral("%1 %2").arg(p.fenster_liste.at(i).first, text(a));
                }
            }
        if (hoehe > frei.height()) {
            qInfo().noquote() << QStringLiteral("%1: rechts neben dem Hauptfenster (%2) %3 px frei, neben der Materialanzeige (%4) "
                                                "zu schmal für %5, zusammen %6 px hoch auf %7 px")
                                     .arg(zelle, text(r))
                                     .arg(rechts)
                                     .arg(text(ov), darueber.join(QStringLiteral(", ")))
                                     .arg(hoehe)
                                     .arg(frei.height());
            raum_daneben = false;
        }
    }
    // There none over any control, list or label of the main window's page that shows (but those
    // that grew after they opened, which stay by where they stood).
    const auto ueber_dem_hauptfenster = [&](const QString& wann) {
        if (!raum_daneben)
            return;
        const QSet<qsizetype> gewachsen = beim_oeffnen_gewachsen();
        for (qsizetype i = 0; i < p.fenster_liste.size(); ++i) {
            const auto& [name, w] = p.fenster_liste.at(i);
            for (const teil& t : std::as_const(p.haupt_teile))
                if (w && !gewachsen.contains(i) && t.s != stufe::frei_halten && rahmen_mindestens(w).intersects(t.rahmen))
                    fehler(QStringLiteral("%1 %2 (%3) über %4 des Hauptfensters (%5)").arg(wann, name, text(rahmen_mindestens(w)), t.name, text(t.rahmen)));
        }
    };
    ueber_dem_hauptfenster(QStringLiteral("geöffnet:"));

    // The pointer onto the planets' bio list over its heading: the system's bio window opens with
    // every body of the system.
    {
        QWindow* hw = hval->windowHandle();
        QVERIFY(hw);
        QTest::mouseMove(hw, hval->tl_wertv_ucc_ges_wert->mapTo(hval, QPoint(5, 5)));
        const QHeaderView* kopf = hval->lb_bio_signale->header();
        QTest::mouseMove(hw, kopf->viewport()->mapTo(hval, QPoint(5, kopf->height() / 2)));
        QWidget* bios = Bios_im_System::wenn_offen();
        QVERIFY2(bios && bios->isVisible(), "Bio-Daten im System");
        p.fenster_liste.append({QStringLiteral("Bio-Daten im System"), bios});
    }

    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // "Bio-Daten im System" stands by the row the pointer is on, over the main window's controls
    // where need be: how clear it stands is not weighed against the rest of the screen.
    p.alle(fehler, QStringLiteral("Bio-Daten im System geöffnet:"), true, beim_oeffnen_gewachsen() << index_von(QStringLiteral("Bio-Daten im System")),
           mit_kolonisation);

    // In play: a third prospect, then the next system with more bio bodies and a planet with six
    // species, the pointer on one of the bio rows. Each window that grows is checked as it grows.
    const auto wachsen_lassen = [&](const QString& was, const std::function<void()>& tun) {
        const QList<abend::stand> vorher = p.staende();
        tun();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // How they went: a window that did not change stays where it stood unless it made room
        // or got out from over another; one that changed stays by where it stood.
        for (const QString& f : abend::wege_befunde({zelle, was, frei, vorher, p.staende(), p.frei_zu_halten(), false}))
            fehler.fehler << f;
        p.alle(fehler, was, false, {}, mit_kolonisation);
    };
    wachsen_lassen(QStringLiteral("dritter Prospektor:"), [&] {
        zvf::e_prospector_ergebnisse.append(QStringLiteral("Gold\t22.0\r\nSilber\t11.5\r\nPalladium\t3.0\r\nMaterialgehalt\t Niedrig"));
        emit Handel::prospektor().datiere_anzeigen_auf();
    });
    wachsen_lassen(QStringLiteral("nächstes System, Planet mit sechs Arten:"), [&] {
        system_mit_bios(5);
        hval->leeren();
        hval->fuelle({planeten_zeile(QStringLiteral("Col 285 B 1"))}, bio_planeten());
        arten_zeigen(planet, 6);
    });
    wachsen_lassen(QStringLiteral("nächstes System in Bio-Daten im System:"), [&] {
        const QHeaderView* kopf = hval->lb_bio_signale->header();
        QTest::mouseMove(hval->windowHandle(), kopf->viewport()->mapTo(hval, QPoint(8, kopf->height() / 2)));
        if (Bios_im_System* bios = Bios_im_System::wenn_offen())
            bios->datiere_anzeigen_auf({});
    });
    wachsen_lassen(QStringLiteral("Zeiger auf einer Bio-Zeile:"), [&] {
        const listen_feld* liste = hval->lb_bio_signale;
        const QRect zeile = liste->visualRect(hval->modell_bio()->index(1, 0));
        QTest::mouseMove(hval->windowHandle(), liste->viewport()->mapTo(hval, zeile.center()));
    });

    bild_der_zelle(schirm, p.haupt, p.fenster_liste,
                   QStringLiteral("anordnung_%1%2.png").arg(familie.isEmpty() ? QString() : familie + QLatin1Char('_'), zelle).replace(u' ', u'_'));

    // The player turns the main window's pages: no window moves, wherever it stands (on small
    // screens over the main window, where what it covers there differs from page to page).
    if (auto* leiste = p.haupt->findChild<segment_knopf*>(QStringLiteral("tp_main_tab_sb"))) {
        QList<QRect> vorher;
        for (const auto& [name, w] : std::as_const(p.fenster_liste))
            vorher << (w ? w->geometry() : QRect());
        for (int t = 1; t <= leiste->anzahl(); ++t) {
            QPushButton* tab = leiste->segment(t % leiste->anzahl());
            QTest::mouseClick(tab, Qt::LeftButton);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            for (qsizetype i = 0; i < p.fenster_liste.size(); ++i)
                if (const auto& [name, w] = p.fenster_liste.at(i); w && w->geometry() != vorher.at(i))
                    fehler(QStringLiteral("Tab „%1“: %2 von %3 nach %4 verschoben").arg(tab->text(), name, text(vorher.at(i)), text(w->geometry())));
        }
    } else {
        fehler(QStringLiteral("keine Tab-Leiste tp_main_tab_sb im Hauptfenster"));
    }
    for (const QString& t : std::as_const(fehler.fehler))
        qWarning().noquote() << t;
    QVERIFY2(fehler.fehler.isEmpty(), qPrintable(QStringLiteral("%1: %2 Befunde").arg(zelle).arg(fehler.fehler.size())));
}

}
