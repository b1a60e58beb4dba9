// Makes the pictures of the help pages: every window the help describes, drawn by the program
// itself offscreen at 9 points (the windows' design size). The program runs on the test paths, so
// no data of the player is read or written. The windows show what a player's windows show after a
// week of play: the journals of one player that the tests carry (16 to 22 April 2023,
// tests/data/journale) are read in by the program's own rebuild, on that week's last evening, and
// the lists are filled by what the player does in the windows, clicked and typed. His later
// sessions follow, taken live as the program takes them while he plays: the goods of his missions
// at a market, then a session with his fleet carrier read in on top (its cargo and the route it
// flew), an exploration trip and a colonisation with his carrier (its jump there drawn while it
// is pending), drawn last; the prospector results come from a later mining session. The compass
// is drawn on the planet route the player made, with his ship's position written into the
// game's status file beside the journals. The first-start window finds the week where the game
// leaves its journals under Linux, shown below a player's home folder. The main window's version
// line shows a fixed build date, so that a new build changes no picture; the Inara page of the
// factions window comes from the tests' copy, so that no picture depends on the network. The tool
// draws in fonts of its own, so that no picture depends on the fonts of the machine, and runs the
// program's timers of the wall clock only where it moves the program's clock on, so that none
// depends on how busy the machine is.
//
// What the pictures rely on is checked before anything is written: the week read in to its last
// evening, no list shown empty in any picture (but one the picture is to show empty), and the
// texts of the windows shown in use. A failed check writes nothing, so the pictures
// in the folder stay as they were, and the tool ends with exit code 1.
//
//   hilfe_bilder [ordner]                       draws every picture and writes those that changed
//                                               into `ordner` (default Hilfe/bilder)
//   hilfe_bilder --vergleiche ordner [abweichend]
//                                               draws every picture and compares it with the one in
//                                               `ordner`, writing nothing there; exit code 1 where
//                                               one differs, is missing or is not drawn any more.
//                                               The differing pictures as drawn go to `abweichend`.
//
// The test command runs the comparison on Hilfe/bilder; `bash scripts/korvane.sh bilder` draws
// the pictures anew there.

#include "bgs/tick_liste.h"
#include "factions/inara_fraktions_bearbeitung_zustand.h"
#include "journal/journal_dateien.h"
#include "journal/journal_such_arbeiter.h"
#include "journal/zusatzdaten.h"
#include "bgs/tick_quellen.h"
#include "core/aenderungs_meldungen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/uhr.h"
#include "journal/event_auswertung.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_referenz.h"
#include "journal/seitenfenster.h"
#include "programm/anbindungen.h"
#include "programm/erster_start.h"
#include "programm/journal_ablauf.h"
#include "programm/journal_neuaufbau.h"
#include "programm/module_zuruecksetzen.h"
#include "programm/periodische_auswertung.h"
#include "programm/ticks_neuberechnung.h"
#include "colonisation/kolonisation_katalog_datei.h"
#include "store/fdev_texte.h"
#include "support/http_test_server.h"
#include "support/test_umgebung.h"
#include "support/ui/farbschema.h"
#include "ui/app/fenster_zugang.h"
#include "ui/app/korvane_app.h"
#include "ui/app/qt_plattform_dienste.h"
#include "ui/app/seitenfenster_register.h"
#include "ui/app/start_ablauf.h"
#include "ui/einstellungen/einstellungs_fenster.h"
#include "ui/erster_start/erster_start_fenster.h"
#include "ui/fensterdaten/fensterdaten_fenster.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/gemeinsam/segment_knopf.h"
#include "ui/hauptfenster/haupt_fenster.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStyleHints>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace zvf = zentrale_variablen_festlegungen;

namespace {

// The pictures drawn, by name, in the order they were drawn; written only once every check passed.
struct gezeichnetes_bild {
    QString name;
    QImage bild;
};
QList<gezeichnetes_bild> g_bilder;

// The program's own text widths and screens, so that the windows lay out their captions as they do
// in the program; messages and questions are recorded, so that no message box stops the run.
struct bild_dienste : korvane_test::AufzeichnendeDienste {
    qt_plattform_dienste echt;
    QList<bildschirm> bildschirme() override { return echt.bildschirme(); }
    double text_breite(const QString& text, const QString& schrift, double groesse) override
    {
        return echt.text_breite(text, schrift, groesse);
    }
};
bild_dienste* g_dienste = nullptr;
int g_fehler = 0;
// The scheduler's clock in ticks of 1/60 s, on across read-ins.
qint64 g_takt = 0;

// A check of what a picture relies on; a failed one is reported and makes the run fail.
bool pruefe(bool gut, const QString& was)
{
    if (!gut) {
        QTextStream(stderr) << "Prüfung fehlgeschlagen: " << was << "\n";
        ++g_fehler;
    }
    return gut;
}

// The rows of the list `name` of `fenster`, -1 where there is no such list.
int zeilen_in(const QWidget* fenster, const char* name)
{
    const auto* liste = fenster ? fenster->findChild<QAbstractItemView*>(QLatin1String(name)) : nullptr;
    return liste && liste->model() ? liste->model()->rowCount() : -1;
}

// At least `mindestens` rows in the list `name` of `fenster`, for the picture `bild_name`.
bool pruefe_zeilen(const QWidget* fenster, const char* name, int mindestens, const QString& bild_name)
{
    const int n = zeilen_in(fenster, name);
    return pruefe(n >= mindestens, QStringLiteral("%1: %2 Zeilen in %3, erwartet mindestens %4")
                                       .arg(bild_name).arg(n).arg(QLatin1String(name)).arg(mindestens));
}

// The program's timers that run on the wall clock and change what a picture shows: the reader of
// the game's companion files, which tries a file 1.5 s apart until it has read it or tells the
// error line that it could not, and the error line's clearing 30 s after its last text, which
// asks the program's clock. A run of the tool takes as long as the machine is busy: were they to
// fire on their own, a picture would show a text or not, or its texts in another order, as the
// run was fast or slow. So they never fire on their own here: the tool runs them where it moves
// the program's clock on and before each picture, so what they do depends on that clock alone.
bool g_timer_durchlassen = false;

class timer_sperre : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer && !g_timer_durchlassen; }
};

QPointer<QTimer> g_fehlerzeilen_timer;

// One timeout of `t`, where it runs, as its time had come.
void timer_ausloesen(QTimer* t)
{
    if (!t || !t->isActive())
        return;
    g_timer_durchlassen = true;
    QTimerEvent e(t->timerId());
    QCoreApplication::sendEvent(t, &e);
    g_timer_durchlassen = false;
}

// The error line cleared where its last text is 30 s old by the program's clock.
void fehlerzeile_nach_uhr() { timer_ausloesen(g_fehlerzeilen_timer); }

// The held timers run as the time the program's clock has moved on lets them: each pending
// request for a companion file tried until it ends (the game has long written its file), then
// the error line as above. Within a stretch of lines taken at once the game's files are read
// after it, as the requests of one kind take each other's place.
void zeit_vergeht()
{
    QTimer& zusatz = Datei_ein_und_ausgabe::timer_lade_zusatz_daten();
    for (int i = 0; i < 20 && zusatz.isActive(); ++i)
        timer_ausloesen(&zusatz);
    pruefe(!zusatz.isActive(), QStringLiteral("die Zusatzdateien werden ohne Ende gelesen: ") + zvf::e_zusatzdaten);
    fehlerzeile_nach_uhr();
}

void warte()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

// A list the picture `bild_name` shows must show rows: a help picture of an empty list tells the
// player nothing. Every list of `fenster` that would be seen is checked; the lists named in
// `leer` are those the picture is to show empty, as its caption says, and must be so.
void pruefe_listen(const QWidget* fenster, const QString& bild_name, const QStringList& leer = {})
{
    for (const QAbstractItemView* liste : fenster->findChildren<QAbstractItemView*>()) {
        // A list's column headings are a view of their own, with no rows of their own.
        if (qobject_cast<const QHeaderView*>(liste) || !liste->isVisibleTo(fenster) || !liste->model())
            continue;
        // A list without a name of its own is named by the nearest named control around it.
        QString name = liste->objectName();
        for (const QWidget* w = liste->parentWidget(); name.isEmpty() && w; w = w->parentWidget())
            if (!w->objectName().isEmpty() || w == fenster)
                name = QString::fromLatin1(liste->metaObject()->className()) + QStringLiteral(" in ")
                     + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        if (leer.contains(liste->objectName()))
            pruefe(liste->model()->rowCount() == 0, QStringLiteral("%1: die Liste %2 ist nicht leer").arg(bild_name, name));
        else
            pruefe(liste->model()->rowCount() > 0, QStringLiteral("%1: die Liste %2 ist leer").arg(bild_name, name));
    }
    for (const QString& name : leer)
        pruefe(fenster->findChild<const QAbstractItemView*>(name), QStringLiteral("%1: keine Liste %2").arg(bild_name, name));
}

void bild(QWidget* w, const QString& name, const QStringList& leer = {})
{
    if (!w) {
        pruefe(false, QStringLiteral("kein Fenster für ") + name);
        return;
    }
    w->show();
    pruefe(QTest::qWaitForWindowExposed(w), QStringLiteral("Fenster nicht gezeigt: ") + name);
    zeit_vergeht();
    warte();
    pruefe_listen(w, name, leer);
    for (const gezeichnetes_bild& b : std::as_const(g_bilder))
        pruefe(b.name != name, QStringLiteral("das Bild %1 zweimal gezeichnet").arg(name));
    g_bilder.append({name, w->grab().toImage()});
}

bool segment(QWidget* fenster, const char* leiste, int index)
{
    auto* sb = fenster->findChild<segment_knopf*>(QLatin1String(leiste));
    if (!sb || index >= sb->anzahl()) {
        QTextStream(stderr) << "Kein Segment " << index << " in " << leiste << "\n";
        ++g_fehler;
        return false;
    }
    QTest::mouseClick(sb->segment(index), Qt::LeftButton);
    warte();
    return true;
}

// A click on row `zeile` of the list `name` of `fenster`.
bool klicke_zeile(QWidget* fenster, const char* name, int zeile)
{
    auto* liste = fenster->findChild<QAbstractItemView*>(QLatin1String(name));
    if (!liste || !liste->model() || zeile >= liste->model()->rowCount()) {
        QTextStream(stderr) << "Keine Zeile " << zeile << " in " << name << "\n";
        ++g_fehler;
        return false;
    }
    const QModelIndex i = liste->model()->index(zeile, 0);
    liste->scrollTo(i);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
    warte();
    return true;
}

void schliesse_alle()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The week of play the pictures show, and the moment taken as now: a minute after the last line of
// its last journal.
constexpr const char* k_journale[] = {"Journal.2023-04-1[6-9]*.log", "Journal.2023-04-2[0-2]*.log"};
QDateTime woche_ende() { return QDateTime(QDate(2023, 4, 22), QTime(17, 17), QTimeZone::utc()); }

// Copies one journal of the fixture into `ordner`, with the time its name gives: the live reading
// follows the newest file by its time, as the game leaves them.
bool journal_dazulegen(const QString& ordner, const QString& name)
{
    const QString ziel = QDir(ordner).filePath(name);
    QFile datei(ziel);
    if (!QFile::copy(QDir(korvane_test::journal_ordner()).filePath(name), ziel) || !datei.open(QIODevice::ReadWrite)
        || !datei.setFileTime(Erster_start::stempel_zeit(name), QFileDevice::FileModificationTime)) {
        QTextStream(stderr) << "Nicht kopiert: " << name << "\n";
        ++g_fehler;
        return false;
    }
    return true;
}

// Copies the week's journals and the companion files the game writes beside them into `ordner`.
bool journale_bereitlegen(const QString& ordner)
{
    const QStringList journale = QDir(korvane_test::journal_ordner())
                                     .entryList({QLatin1String(k_journale[0]), QLatin1String(k_journale[1])},
                                                QDir::Files, QDir::Name);
    if (journale.isEmpty()) {
        QTextStream(stderr) << "Keine Journale in " << korvane_test::journal_ordner() << "\n";
        return false;
    }
    for (const QString& name : journale)
        if (!journal_dazulegen(ordner, name))
            return false;
    const QDir json(korvane_test::json_ordner());
    for (const char* name : {"Cargo.json", "Market.json", "NavRoute.json"})
        QFile::copy(json.filePath(QLatin1String(name)), QDir(ordner).filePath(QLatin1String(name)));
    return true;
}

// Chooses the row `text` of the pop-up `name` of `fenster`, as the player's choice does.
bool waehle(QWidget* fenster, const char* name, const QString& text)
{
    auto* liste = fenster->findChild<QComboBox*>(QLatin1String(name));
    const int zeile = liste ? liste->findText(text) : -1;
    if (zeile < 0) {
        QTextStream(stderr) << "Keine Zeile " << text << " in " << name;
        if (liste)
            for (int i = 0; i < liste->count(); ++i)
                QTextStream(stderr) << " | " << liste->itemText(i);
        QTextStream(stderr) << "\n";
        ++g_fehler;
        return false;
    }
    liste->setCurrentIndex(zeile);
    warte();
    return true;
}

// The read-in reached the last evening of the stretch it was to read (its last event within the
// hour before `jetzt`) and knows a commander: otherwise the windows would show another stretch,
// or nothing.
void pruefe_eingelesen(const QDateTime& jetzt)
{
    const qint64 letzte = Event_auswertung::m_aktuelle_event_zeit;
    const qint64 von = jetzt.addSecs(-3600).toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong();
    const qint64 bis = jetzt.toString(QStringLiteral("yyyyMMddHHmmss")).toLongLong();
    pruefe(letzte >= von && letzte <= bis,
           QStringLiteral("das Einlesen endet bei %1, nicht in der Stunde vor %2").arg(letzte).arg(bis));
    pruefe(!Event_auswertung::cl_cmdrs.isEmpty() && Event_auswertung::w_aktueller_cmdr_index >= 0,
           QStringLiteral("kein Commander eingelesen"));
}

// Reads the week in as "Datenzeitraum zum Einlesen: 14 Tage" does, through the program's rebuild
// and the seven-day recompute that follows it, with the biological reference the program carries.
void journale_einlesen(QWidget* haupt, const QString& ordner, const QDateTime& jetzt = woche_ende())
{
    Uhr::setze_jetzt(jetzt);
    zeit_vergeht();
    zvf::Datei_datum_festlegen();
    // The times in UTC, whatever the zone of the computer that draws the pictures.
    zvf::zeit_zone = QTimeZone::utc();
    Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner + u'/';
    zvf::e_status_datei_pfad = Datei_ein_und_ausgabe::e_gamefolder_pfad + QStringLiteral("Status.json");
    // The tick times of the week come first, one a day as the tick sources give them (at 14:20
    // UTC): the read-in books into their periods.
    for (int tag = 16; tag <= 22 && Event_auswertung::c_ticks.size() < 7; ++tag)
        Grund_funktionen::sortiere_tick_ein(
            Grund_funktionen::tick_zum_zeitpunkt(QDateTime(QDate(2023, 4, tag), QTime(14, 20), QTimeZone::utc())), false);
    Erster_start::daten_neu_einlesen_starten(QString::number(14 * 86400), jetzt, [] {});
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
    // The biological reference the program carries, merged as a first start merges it after its
    // read-in, before the seven-day recompute that follows.
    zvf::e_sonderdaten_extra_pfad =
        korvane_test::testdaten_ordner() + QStringLiteral("../../data/VYK_bio_Daten.txt");
    if (Bio_referenz::lade_vorgefertigte_bio_datei().ergebnis != Bio_referenz::vorgefertigte_datei::art::gelesen) {
        QTextStream(stderr) << "Bio-Referenzdaten nicht gelesen: " << zvf::e_sonderdaten_extra_pfad << "\n";
        ++g_fehler;
    }
    if (Ticks_neuberechnung::laeuft())
        Ticks_neuberechnung::zu_ende_fuehren();
    // Then the start of the journal watch, as the start-up runs it after a read-in.
    Grund_funktionen::Starte_datei_ueberwachung();
    Grund_funktionen::datiere_kgb_cB_uc_auf();
    Event_auswertung::tick_pop_up_belegen();
    Event_auswertung::waehle_tick_pop_up_zeile(0);
    // The scheduler's first passes write the game clock, the commander and his position. Then the
    // main window's timers stop: their seven-day recompute every ten seconds, taken in steps,
    // would be caught halfway by the pictures, and the tick sources are not to be asked.
    for (int i = 0; i < 3; ++i)
        Periodische_auswertung::lauf(g_takt += Periodische_auswertung::k_takt_uhr);
    for (const char* name : {"timer_periodische_tickauswertung", "timer_tick_ueberwachung"})
        if (auto* t = haupt->findChild<QTimer*>(QLatin1String(name)))
            t->stop();
    if (Ticks_neuberechnung::laeuft())
        Ticks_neuberechnung::zu_ende_fuehren();
    // The journals' own complaints (vouchers without a faction) are on the error line after the
    // read-in, as on the player's. The pictures show the windows as he has them on a good
    // evening, a while after the start: the clock moves on by the time the error line keeps its
    // last text, and its timer clears it as the program's own rule has it.
    zeit_vergeht();
    if (g_fehlerzeilen_timer && g_fehlerzeilen_timer->isActive())
        Uhr::setze_jetzt(Uhr::jetzt_utc().addMSecs(g_fehlerzeilen_timer->interval()));
    zeit_vergeht();
    warte();
    pruefe_eingelesen(jetzt);
    const auto* fehlerzeile = haupt->findChild<QLabel*>(QStringLiteral("la_fehleranzeige"));
    pruefe(fehlerzeile && fehlerzeile->text().isEmpty(),
           QStringLiteral("die Fehlerzeile nach dem Einlesen ist nicht leer: ") + (fehlerzeile ? fehlerzeile->text() : QString()));
}


void seitenfenster(Seitenfenster::fenster f, const QString& name)
{
    const seitenfenster_register::eintrag* e = seitenfenster_register::finde(f);
    bild(e ? e->fenster() : nullptr, name);
}

// The events of the fixture journal `name` from index `von` to index `bis` (1 is its first; -1: to
// its end), taken live through the program's dispatcher, each at its own moment, as the program
// takes them while the player plays.
void journal_live(const QString& name, qsizetype von, qsizetype bis = -1)
{
    QFile datei(QDir(korvane_test::journal_ordner()).filePath(name));
    if (!pruefe(datei.open(QIODevice::ReadOnly), QStringLiteral("Journal nicht gelesen: ") + datei.fileName()))
        return;
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
    const qsizetype ende = bis < 0 ? events.size() - 1 : std::min(bis, events.size() - 1);
    for (qsizetype i = std::max<qsizetype>(von, 1); i <= ende; ++i) {
        const QString& zeile = events.at(i);
        const QDateTime zeit = QDateTime::fromString(
            zeile.section(QStringLiteral("timestamp:"), 1).section(u',', 0, 0).trimmed(), Qt::ISODate);
        if (zeit.isValid())
            Uhr::setze_jetzt(zeit.addSecs(1));
        fehlerzeile_nach_uhr();
        Event_auswertung::event_auswertung(zeile, i, name);
    }
    zeit_vergeht();
    warte();
}

// The index of the first event of `name` from index `von` on (1 is its first) for which `treffer`
// holds; 0 where none does.
qsizetype event_index(const QString& name, const std::function<bool(const QString&)>& treffer, qsizetype von = 1)
{
    QFile datei(QDir(korvane_test::journal_ordner()).filePath(name));
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
    for (qsizetype i = std::max<qsizetype>(von, 1); i < events.size(); ++i)
        if (treffer(events.at(i)))
            return i;
    return 0;
}

QByteArray testdatei(const QString& name)
{
    QFile datei(korvane_test::testdaten_ordner() + name);
    pruefe(datei.open(QIODevice::ReadOnly), QStringLiteral("Testdatei nicht gelesen: ") + datei.fileName());
    return datei.readAll();
}

// Waits, at most `ms` milliseconds, for `bedingung`; fails the check `was` where it never holds.
bool warte_auf(const std::function<bool()>& bedingung, const QString& was, int ms = 10000)
{
    return pruefe(QTest::qWaitFor(bedingung, ms), was);
}

// The factions window with the program's own faction list, its systems as the faction's Inara
// presence page gives them: the page is served from the tests' copy by a local stand-in for the
// site, so no picture depends on the network or on the day it is drawn.
void fraktionen_bilder()
{
    korvane_test::HttpTestServer inara;
    if (!pruefe(inara.starte(), QStringLiteral("kein lokaler Ersatz für Inara")))
        return;
    inara.setze(QStringLiteral("/elite/minorfaction-presence/78085/"), 200, testdatei(QStringLiteral("inara/praesenz.html")));
    const QString server = Inara_fraktions_bearbeitung::e_inara_server;
    Inara_fraktions_bearbeitung::e_inara_server = inara.adresse();
    const auto* e = seitenfenster_register::finde(Seitenfenster::fenster::fraktion);
    if (QWidget* f = e ? e->fenster() : nullptr) {
        f->show();
        segment(f, "tp_fraktion_uebersicht_sb", 0);
        warte_auf([f] { return zeilen_in(f, "lb_system_uebersicht_fraktionen") > 0; },
                  QStringLiteral("fraktionen_uebersicht: keine Systeme von der Inara-Seite"));
        bild(f, QStringLiteral("fraktionen_uebersicht"));
        segment(f, "tp_fraktion_uebersicht_sb", 1);
        klicke_zeile(f, "lb_auswahl_fraktion", 1);
        warte_auf([f] { return zeilen_in(f, "lb_unausgew_inara_systeme") > 0; },
                  QStringLiteral("fraktionen_listen: keine Systeme von der Inara-Seite"));
        // The page's address as the player sees it: the site's, not that of the stand-in, whose
        // port changes from run to run.
        for (auto* text : f->findChildren<QLabel*>())
            if (text->text().contains(inara.adresse()))
                text->setText(text->text().replace(inara.adresse(), server));
        for (auto* feld : f->findChildren<QLineEdit*>())
            if (feld->text().contains(inara.adresse())) {
                const QSignalBlocker still(feld);
                feld->setText(feld->text().replace(inara.adresse(), server));
            }
        bild(f, QStringLiteral("fraktionen_listen"));
    } else {
        pruefe(false, QStringLiteral("kein Fraktionsfenster"));
    }
    schliesse_alle();
    Inara_fraktions_bearbeitung::e_inara_server = server;
}

// An exploration trip of the player's: the window of the interesting planets of the system he is
// in, after his scans of a system with valuable planets and biological signals, up to his jump
// out of it.
void interessante_planeten_bild(QWidget* haupt)
{
    const QString name = QStringLiteral("Journal.2025-02-01T224952.01.log");
    const QString system = QStringLiteral("StarSystem:Bleia Dryiae EW-Q c7-8,");
    const qsizetype sprung = event_index(name, [&](const QString& z) {
        return z.contains(QLatin1String("event:FSDJump,")) && z.contains(system);
    });
    const qsizetype weiter = event_index(name, [](const QString& z) {
        return z.contains(QLatin1String("event:StartJump,")) && z.contains(QLatin1String("JumpType:Hyperspace"));
    }, sprung + 1);
    if (!pruefe(sprung > 0 && weiter > sprung, QStringLiteral("interessante_planeten: kein Besuch von ") + system))
        return;
    // The exploration tab in front, as the player has it while he explores.
    segment(haupt, "tp_main_tab_sb", 2);
    journal_live(name, 1, weiter - 1);
    const auto* e = seitenfenster_register::finde(Seitenfenster::fenster::hval_explorer);
    bild(e ? e->fenster() : nullptr, QStringLiteral("interessante_planeten"));
}

// The row of the list `name` of `fenster` one of whose cells reads `text`; -1 where none does.
int zeile_mit(const QWidget* fenster, const char* name, const QString& text)
{
    const auto* liste = fenster->findChild<QAbstractItemView*>(QLatin1String(name));
    const QAbstractItemModel* m = liste ? liste->model() : nullptr;
    for (int z = 0; m && z < m->rowCount(); ++z)
        for (int sp = 0; sp < m->columnCount(); ++sp)
            if (m->index(z, sp).data().toString() == text)
                return z;
    return -1;
}

bool klicke_knopf(QWidget* fenster, const char* name)
{
    auto* knopf = fenster->findChild<QPushButton*>(QLatin1String(name));
    if (!pruefe(knopf && knopf->isEnabled(), QStringLiteral("kein nutzbarer Knopf ") + QLatin1String(name)))
        return false;
    QTest::mouseClick(knopf, Qt::LeftButton);
    warte();
    return true;
}

// The text of the label or field `name` of `fenster`; empty where there is none.
QString text_von(const QWidget* fenster, const char* name)
{
    if (!fenster)
        return {};
    if (const auto* l = fenster->findChild<QLabel*>(QLatin1String(name)))
        return l->text();
    if (const auto* f = fenster->findChild<QLineEdit*>(QLatin1String(name)))
        return f->text();
    return {};
}

// The check that the control `name` of the picture `bild_name` shows a text `gut` takes.
bool pruefe_text(const QWidget* fenster, const char* name, const std::function<bool(const QString&)>& gut,
                 const QString& bild_name)
{
    const QString t = text_von(fenster, name);
    return pruefe(gut(t), QStringLiteral("%1: %2 zeigt \"%3\"").arg(bild_name, QLatin1String(name), t));
}

// The time of an event as the program's reading gives it ("timestamp:…,"); invalid where none.
QDateTime zeit_der_zeile(const QString& zeile, const QString& feld = QStringLiteral("timestamp:"))
{
    return QDateTime::fromString(zeile.section(feld, 1).section(u',', 0, 0).remove(u'}').trimmed(), Qt::ISODate);
}

// Where the carrier jump display is drawn in the stretch of the journal `name` up to its event
// `bis`, taken live: the jump the player asked for last in it, pending and still to be
// cancelled, at the last event of the stretch before the last ten minutes before the departure.
// 0 where the stretch has no such jump.
qsizetype fc_sprung_moment(const QString& name, qsizetype bis)
{
    QFile datei(QDir(korvane_test::journal_ordner()).filePath(name));
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(datei.readAll());
    qsizetype anfrage = 0;
    for (qsizetype i = 1; i < std::min(bis, events.size()); ++i)
        if (events.at(i).contains(QLatin1String("event:CarrierJumpRequest,")))
            anfrage = i;
    if (anfrage <= 0)
        return 0;
    const QDateTime abflug = zeit_der_zeile(events.at(anfrage), QStringLiteral("DepartureTime:"));
    if (!abflug.isValid())
        return 0;
    qsizetype moment = 0;
    for (qsizetype i = anfrage; i < std::min(bis, events.size()); ++i) {
        const QDateTime zeit = zeit_der_zeile(events.at(i));
        if (zeit.isValid() && zeit.addSecs(1) < abflug.addSecs(-600))
            moment = i;
    }
    return moment;
}

// The carrier jump display as the player sees it while his carrier's jump is pending: opened as
// the request opens it, its lines as the program's scheduler writes them once a second.
void fc_sprung_bild()
{
    const auto* e = seitenfenster_register::finde(Seitenfenster::fenster::fc_routen);
    QWidget* f = e ? e->fenster() : nullptr;
    if (!pruefe(f, QStringLiteral("keine FC-Sprunganzeige")))
        return;
    f->show();
    warte();
    Periodische_auswertung::lauf(g_takt += Periodische_auswertung::k_takt_datei);
    warte();
    const QString name = QStringLiteral("fc_sprunganzeige");
    pruefe_text(f, "lb_sprung_info", [](const QString& t) { return t.contains(QLatin1String(" springt in: ")); }, name);
    pruefe_text(f, "lb_sprungziel", [](const QString& t) { return t.startsWith(QLatin1String("ZieL: ")) && t.size() > 6; }, name);
    bild(f, name);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A colonisation of the player's with his carrier: docked at the colonisation ship, he starts the
// project in the colonisation window ("Baumassnahme Initiieren": the construction of the
// catalogue, his position taken over, "Bauplan aktivieren"); the rest of the session then keeps
// its goods from the depot's reports, and his carrier's cargo from his trades and transfers.
void kolonisation_bilder()
{
    const QString name = QStringLiteral("Journal.2025-04-09T133314.01.log");
    const qsizetype angedockt = event_index(name, [](const QString& z) {
        return z.contains(QLatin1String("event:Docked,")) && z.contains(QLatin1String("ColonisationShip"));
    });
    if (!pruefe(angedockt > 0, QStringLiteral("kolonisation: kein Andocken am Kolonisationsschiff in ") + name))
        return;
    // On his way he has his carrier jump to the system of the colonisation: the jump display
    // is drawn while that jump is pending.
    const qsizetype sprung = fc_sprung_moment(name, angedockt);
    if (pruefe(sprung > 0, QStringLiteral("fc_sprunganzeige: kein anstehender Sprung vor dem Andocken in ") + name)) {
        journal_live(name, 1, sprung);
        fc_sprung_bild();
        journal_live(name, sprung + 1, angedockt);
    } else {
        journal_live(name, 1, angedockt);
    }
    const auto* e = seitenfenster_register::finde(Seitenfenster::fenster::kolonisation);
    QWidget* k = e ? e->fenster() : nullptr;
    if (!pruefe(k, QStringLiteral("kein Kolonisationsfenster")))
        return;
    k->show();
    warte();
    segment(k, "tp_koloniesierung_sb", 1);
    const QString aufbau = QStringLiteral("Dodec");
    klicke_knopf(k, "pb_cmdr_pos_uebernehmen");
    const int zeile = zeile_mit(k, "lb_aufbau", aufbau);
    if (pruefe(zeile >= 0, QStringLiteral("kolonisation: kein Aufbau %1 im Katalog").arg(aufbau)))
        klicke_zeile(k, "lb_aufbau", zeile);
    klicke_knopf(k, "pb_bauplan_aktivieren");
    journal_live(name, angedockt + 1);
    segment(k, "tp_koloniesierung_sb", 1);
    if (zeile >= 0)
        klicke_zeile(k, "lb_aufbau", zeile);
    bild(k, QStringLiteral("kolonisation_initiieren"));
    segment(k, "tp_koloniesierung_sb", 0);
    klicke_zeile(k, "lb_auswahl_bauvorhaben", 0);
    segment(k, "tp_mat_baum_fc_bel_sb", 0);
    bild(k, QStringLiteral("kolonisation_mats"));
    segment(k, "tp_mat_baum_fc_bel_sb", 1);
    // The carrier's loading has its row of totals in any case: goods are more.
    pruefe_zeilen(k, "lb_mat_anz_FC_beladung", 2, QStringLiteral("kolonisation_fc"));
    bild(k, QStringLiteral("kolonisation_fc"));
    schliesse_alle();
}

// The events of the fixture journal `name` as the game wrote them, each a JSON object, for which
// `treffer` holds.
QList<QJsonObject> journal_objekte(const QString& name, const std::function<bool(const QJsonObject&)>& treffer)
{
    QList<QJsonObject> gefunden;
    QFile datei(QDir(korvane_test::journal_ordner()).filePath(name));
    if (!pruefe(datei.open(QIODevice::ReadOnly), QStringLiteral("Journal nicht gelesen: ") + datei.fileName()))
        return gefunden;
    while (!datei.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(datei.readLine()).object();
        if (!o.isEmpty() && treffer(o))
            gefunden.append(o);
    }
    return gefunden;
}

// The member `index` of the button set `name` of `fenster`, clicked.
bool klicke_satz_knopf(QWidget* fenster, const char* name, int index)
{
    for (auto* knopf : fenster->findChildren<QPushButton*>(QLatin1String(name)))
        if (knopf->property("element_index").toInt() == index && knopf->isEnabled()) {
            QTest::mouseClick(knopf, Qt::LeftButton);
            warte();
            return true;
        }
    return pruefe(false, QStringLiteral("kein nutzbarer Knopf %1[%2]").arg(QLatin1String(name)).arg(index));
}

// Types `text` into the field `name` of `fenster`, as the player types it.
bool tippe(QWidget* fenster, const char* name, const QString& text)
{
    auto* feld = fenster->findChild<QLineEdit*>(QLatin1String(name));
    if (!pruefe(feld && feld->isEnabled(), QStringLiteral("kein nutzbares Feld ") + QLatin1String(name)))
        return false;
    QTest::mouseClick(feld, Qt::LeftButton);
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
    warte();
    return true;
}

// The planet of the week the player makes his planet route on, from the places he landed on it,
// and the journal of those landings.
const QString k_routen_journal = QStringLiteral("Journal.2023-04-18T074154.01.log");
const QString k_routen_planet = QStringLiteral("Iah Bulu A 3");

// The routes tab as the player fills it: the game's nav route (NavRoute.json beside the journals)
// taken in through "Importiere Spansh Route", and a route on a planet of the week made by hand from the places he landed on it,
// typed as "Man. Position", with the planet's name and radius from his scan.
void routen_anlegen(QWidget* haupt)
{
    segment(haupt, "tp_main_tab_sb", 4);
    segment(haupt, "tp_routen_sb", 0);
    g_dienste->antworte(QStringLiteral("datei_oeffnen_dialog"),
                        Datei_ein_und_ausgabe::e_gamefolder_pfad + QStringLiteral("NavRoute.json"));
    klicke_satz_knopf(haupt, "pb_lade_spange_csv", 1);

    const QString journal = k_routen_journal;
    const QString planet = k_routen_planet;
    const QList<QJsonObject> landungen = journal_objekte(journal, [&](const QJsonObject& o) {
        return o.value(u"event").toString() == u"Touchdown" && o.value(u"Body").toString() == planet;
    });
    const QList<QJsonObject> scan = journal_objekte(journal, [&](const QJsonObject& o) {
        return o.value(u"event").toString() == u"Scan" && o.value(u"BodyName").toString() == planet;
    });
    if (!pruefe(landungen.size() >= 3, QStringLiteral("hf_routen_pl: keine drei Landungen auf %1 in %2").arg(planet, journal)))
        return;
    segment(haupt, "tp_routen_sb", 2);
    klicke_knopf(haupt, "pb_wp_route_manuell");
    segment(haupt, "tp_planetn_man_pos_sb", 1);
    tippe(haupt, "tf_body_eingabe", planet);
    if (pruefe(!scan.isEmpty(), QStringLiteral("hf_routen_pl: kein Scan von %1 in %2").arg(planet, journal)))
        tippe(haupt, "tf_planeten_radius", QString::number(std::llround(scan.first().value(u"Radius").toDouble() / 1000)));
    klicke_knopf(haupt, "pb_zurueck1");
    segment(haupt, "tp_planetn_man_pos_sb", 0);
    for (qsizetype i = 0; i < std::min<qsizetype>(landungen.size(), 5); ++i) {
        tippe(haupt, "tf_breite", QString::number(landungen.at(i).value(u"Latitude").toDouble(), 'f', 6));
        tippe(haupt, "tf_laenge", QString::number(landungen.at(i).value(u"Longitude").toDouble(), 'f', 6));
        klicke_knopf(haupt, "pb_position_uebernehmen");
    }
}

// The compass as the player has it while he flies the planet route he made on the routes tab:
// "Route wird ausgeführt" ticked there, the compass open as the approach to the planet opens it,
// his ship on the way to the route's second waypoint, a few kilometres short of it and off its
// course. The game writes where the ship is into Status.json beside the journals, about once a
// second; the program's scheduler reads it. The route's first waypoint lies thousands of kilometres away,
// where he landed first: a click on the compass's lower line skips it, as the help tells.
void kompass_bild(QWidget* haupt)
{
    const QString name = QStringLiteral("kompassfenster");
    const QList<QJsonObject> landungen = journal_objekte(k_routen_journal, [](const QJsonObject& o) {
        return o.value(u"event").toString() == u"Touchdown" && o.value(u"Body").toString() == k_routen_planet;
    });
    const QList<QJsonObject> scan = journal_objekte(k_routen_journal, [](const QJsonObject& o) {
        return o.value(u"event").toString() == u"Scan" && o.value(u"BodyName").toString() == k_routen_planet;
    });
    if (!pruefe(landungen.size() >= 3 && !scan.isEmpty(), QStringLiteral("%1: keine Route auf %2").arg(name, k_routen_planet)))
        return;
    haupt->show();
    segment(haupt, "tp_main_tab_sb", 4);
    segment(haupt, "tp_routen_sb", 2);
    auto* ausfuehren = haupt->findChild<QCheckBox*>(QStringLiteral("cb_wp_route_ist_aktiv"));
    if (!pruefe(ausfuehren && ausfuehren->isEnabled() && !ausfuehren->isChecked(),
                name + QStringLiteral(": kein Haken \"Route wird ausgeführt\"")))
        return;
    QTest::mouseClick(ausfuehren, Qt::LeftButton);
    warte();
    pruefe(ausfuehren->isChecked(), name + QStringLiteral(": die Route wird nicht ausgeführt"));
    haupt->hide();

    const QDateTime vorher = Uhr::jetzt_utc();
    const auto* e = seitenfenster_register::finde(Seitenfenster::fenster::kompass);
    QWidget* kompass = e ? e->fenster() : nullptr;
    if (!pruefe(kompass, QStringLiteral("kein Kompassfenster")))
        return;
    kompass->show();
    warte();
    // Statuses a second apart, the ship 1500 m up, south-south-west of the second waypoint
    // and heading a little west of north: the waypoint lies 30 degrees to its right.
    const double radius = scan.first().value(u"Radius").toDouble();
    const double lat = landungen.at(1).value(u"Latitude").toDouble();
    const double lng = landungen.at(1).value(u"Longitude").toDouble();
    const QString pfad = zvf::e_status_datei_pfad;
    const auto status = [&](int sekunde, double meter) {
        const double weg = 200.0 * M_PI / 180.0;
        const double zu_grad = 180.0 / M_PI / radius;
        const double b = lat + meter * std::cos(weg) * zu_grad;
        const double l = lng + meter * std::sin(weg) * zu_grad / std::cos(lat * M_PI / 180.0);
        const QDateTime zeit = woche_ende().addSecs(sekunde);
        Uhr::setze_jetzt(zeit);
        // As the game writes it, in the ship with shields up, mass-locked near the surface.
        const QByteArray text = QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Status\", \"Flags\":18939912, \"Flags2\":0, "
                                               "\"Pips\":[4,8,0], \"FireGroup\":0, \"GuiFocus\":0, \"LegalState\":\"Clean\", "
                                               "\"Latitude\":%2, \"Longitude\":%3, \"Heading\":350, \"Altitude\":1500, "
                                               "\"BodyName\":\"%4\", \"PlanetRadius\":%5 }")
                                    .arg(zeit.toString(Qt::ISODate))
                                    .arg(b, 0, 'f', 6)
                                    .arg(l, 0, 'f', 6)
                                    .arg(k_routen_planet)
                                    .arg(radius, 0, 'f', 3)
                                    .toUtf8();
        QFile datei(pfad);
        // The file's time is the status's: the compass shows the seconds between two statuses.
        if (!pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(text) == text.size() && datei.flush()
                        && datei.setFileTime(zeit, QFileDevice::FileModificationTime),
                    QStringLiteral("nicht geschrieben: ") + pfad))
            return;
        datei.close();
        Periodische_auswertung::lauf(g_takt += Periodische_auswertung::k_takt_uhr);
        warte();
    };
    status(60, 2600);
    pruefe_text(kompass, "lb_wp_txt", [&](const QString& t) { return t.startsWith(QLatin1String("Position WP 1/")); }, name);
    if (auto* zeile = kompass->findChild<QLabel*>(QStringLiteral("lb_plg_dist1")))
        QTest::mouseClick(zeile, Qt::LeftButton);
    warte();
    status(61, 2400);
    status(62, 2200);
    pruefe_text(kompass, "lb_wp_txt", [&](const QString& t) { return t.startsWith(QLatin1String("Position WP 2/")); }, name);
    pruefe_text(kompass, "lb_plg_Abst_txt", [](const QString& t) { return t.startsWith(QLatin1String("GW: ")); }, name);
    pruefe_text(kompass, "lb_zeiger_rechts", [](const QString& t) { return !t.isEmpty(); }, name);
    pruefe_text(kompass, "lb_plg_dist1", [](const QString& t) { return t.endsWith(QLatin1String(" km")); }, name);
    pruefe_text(kompass, "lb_slip_time", [](const QString& t) { return t == QLatin1String("1"); }, name);
    bild(kompass, name);

    // He ends the route; the game has left the planet, and its status file with it.
    kompass->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ausfuehren->isChecked()) {
        haupt->show();
        QTest::mouseClick(ausfuehren, Qt::LeftButton);
        haupt->hide();
    }
    QFile::remove(pfad);
    Uhr::setze_jetzt(vorher);
}

// The journal evaluation as the player runs it: the week's files ("Zeige Files von … bis") and
// the search for their events with an example each, waited for to its end.
void datenauswertung_anlegen(QWidget* haupt)
{
    tippe(haupt, "TextField1", QStringLiteral("160423"));
    tippe(haupt, "TextField2", QStringLiteral("220423"));
    klicke_knopf(haupt, "Lade_tag_files");
    auto* arbeiter = haupt->findChild<journal_such_arbeiter*>();
    if (!pruefe(arbeiter, QStringLiteral("hf_daten_ausw: keine Suche in den Journalen")))
        return;
    QSignalSpy fertig(arbeiter, &journal_such_arbeiter::fertig);
    QSignalSpy fehler(arbeiter, &journal_such_arbeiter::fehlgeschlagen);
    if (klicke_knopf(haupt, "Eventsuche"))
        warte_auf([&] { return !fertig.isEmpty() || !fehler.isEmpty(); },
                  QStringLiteral("hf_daten_ausw: die Suche der Events endet nicht"), 60000);
    pruefe(fehler.isEmpty(), QStringLiteral("hf_daten_ausw: die Suche der Events schlägt fehl"));
    warte();
}

// A database for the viewer: the week's events as a table, one row an event with its time, its
// file, the number of its kind and its name (the fourth and fifth columns "Events darstellen"
// counts), made from the journals the pictures show; opened, its table chosen and all its columns
// shown, as the player does.
void datenbank_anlegen(QWidget* haupt, const QString& ordner)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("journal_woche.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hilfe_bilder"));
        db.setDatabaseName(pfad);
        QSqlQuery q(db);
        const bool offen = db.open()
            && q.exec(QStringLiteral("CREATE TABLE events (nr INTEGER PRIMARY KEY, zeit TEXT, datei TEXT, typ INTEGER, event TEXT)"));
        pruefe(offen, QStringLiteral("hf_daten_ravazi: keine Datenbank angelegt: ") + pfad);
        QHash<QString, int> typen;
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO events (zeit, datei, typ, event) VALUES (?, ?, ?, ?)"));
        const QStringList journale = QDir(korvane_test::journal_ordner())
                                         .entryList({QLatin1String(k_journale[0]), QLatin1String(k_journale[1])},
                                                    QDir::Files, QDir::Name);
        for (const QString& name : journale)
            for (const QJsonObject& o : journal_objekte(name, [](const QJsonObject&) { return true; })) {
                const QString event = o.value(u"event").toString();
                q.addBindValue(o.value(u"timestamp").toString());
                q.addBindValue(name);
                q.addBindValue(typen.contains(event) ? typen.value(event) : typen.insert(event, int(typen.size()) + 1).value());
                q.addBindValue(event);
                q.exec();
            }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hilfe_bilder"));
    g_dienste->antworte(QStringLiteral("datei_oeffnen_dialog"), pfad);
    klicke_knopf(haupt, "pb_opendata_base");
    klicke_zeile(haupt, "LB_Database_tables", 0);
    if (auto* alle = haupt->findChild<QCheckBox*>(QStringLiteral("cb_table_spalten")))
        QTest::mouseClick(alle, Qt::LeftButton);
    warte();
    klicke_knopf(haupt, "cb_gewaehlte_spalten_darstellen");
}

// The carrier routes page with the route the player's carrier flew in his carrier session, as the
// Spansh carrier planner lists such a route (its systems, the distances and the tritium in the
// tank, from the session's jumps and carrier reports), taken in through "Importiere Spansh Route".
void fc_route_bild(QWidget* haupt, const QString& ordner)
{
    struct halt {
        QString system;
        double x = 0, y = 0, z = 0;
        int tank = -1;
    };
    QList<halt> halte;
    int tank = -1;
    for (const QJsonObject& o : journal_objekte(QStringLiteral("Journal.2023-11-29T095556.01.log"), [](const QJsonObject& o) {
             const QString e = o.value(u"event").toString();
             return e == u"Location" || e == u"CarrierJump" || e == u"CarrierStats";
         })) {
        if (o.value(u"event").toString() == u"CarrierStats") {
            tank = o.value(u"FuelLevel").toInt(-1);
            if (!halte.isEmpty())
                halte.last().tank = tank;
            continue;
        }
        const QJsonArray pos = o.value(u"StarPos").toArray();
        if (o.value(u"event").toString() == u"Location" && !halte.isEmpty())
            continue;
        halte.append({o.value(u"StarSystem").toString(), pos.at(0).toDouble(), pos.at(1).toDouble(), pos.at(2).toDouble(), tank});
    }
    if (!pruefe(halte.size() >= 3, QStringLiteral("hf_routen_fc: keine Sprünge des Trägers im Journal")))
        return;
    QList<double> strecke{0.0};
    for (qsizetype i = 1; i < halte.size(); ++i)
        strecke.append(std::hypot(halte[i].x - halte[i - 1].x, halte[i].y - halte[i - 1].y, halte[i].z - halte[i - 1].z));
    double rest = std::accumulate(strecke.cbegin(), strecke.cend(), 0.0);
    QString csv = QStringLiteral("System Name,Distance,Distance Remaining,Tritium in tank,Fuel Used\n");
    for (qsizetype i = 0; i < halte.size(); ++i) {
        rest -= strecke[i];
        const int verbraucht = i > 0 && halte[i - 1].tank >= 0 && halte[i].tank >= 0 ? std::max(0, halte[i - 1].tank - halte[i].tank) : 0;
        csv += QStringLiteral("%1,%2,%3,%4,%5\n")
                   .arg(halte[i].system)
                   .arg(strecke[i], 0, 'f', 2)
                   .arg(std::max(rest, 0.0), 0, 'f', 2)
                   .arg(std::max(halte[i].tank, 0))
                   .arg(verbraucht);
    }
    const QString pfad = QDir(ordner).filePath(QStringLiteral("fc-route.csv"));
    QFile datei(pfad);
    if (!pruefe(datei.open(QIODevice::WriteOnly) && datei.write(csv.toUtf8()) > 0, QStringLiteral("nicht geschrieben: ") + pfad))
        return;
    datei.close();
    segment(haupt, "tp_main_tab_sb", 4);
    segment(haupt, "tp_routen_sb", 1);
    g_dienste->antworte(QStringLiteral("datei_oeffnen_dialog"), pfad);
    klicke_satz_knopf(haupt, "pb_lade_spange_csv", 0);
    bild(haupt, QStringLiteral("hf_routen_fc"));
}

// The goods of the player's missions on sale: his next sessions after the week taken live, up to
// the moment after he took missions to collect goods at a station, before he gives some of them up
// again; there he opens the market. The game writes the market beside the journals (Market.json)
// and tells it in the journal: the market here is a small hand-made one of that station, with
// goods of his missions in stock (the journals the tests carry come without their market files).
void missionswaren_bild(const QString& spiel_ordner)
{
    journal_live(QStringLiteral("Journal.2023-04-23T082834.01.log"), 1);
    const QString name = QStringLiteral("Journal.2023-04-25T083940.01.log");
    const QString station = QStringLiteral("al-Din Prospect");
    const QList<QJsonObject> angedockt = journal_objekte(name, [&](const QJsonObject& o) {
        return o.value(u"event").toString() == u"Docked" && o.value(u"StationName").toString() == station;
    });
    // The last of his missions to collect goods there, and the first he gives up after it.
    const qsizetype angenommen = event_index(name, [](const QString& z) {
        return z.contains(QLatin1String("event:MissionAccepted,")) && z.contains(QLatin1String("Name:Mission_Collect_CivilUnrest,"));
    });
    const qsizetype aufgegeben = event_index(name, [](const QString& z) {
        return z.contains(QLatin1String("event:MissionAbandoned,"));
    }, angenommen + 1);
    const QList<QJsonObject> aufgabe = journal_objekte(name, [&](const QJsonObject& o) {
        return o.value(u"event").toString() == u"MissionAbandoned";
    });
    const QList<QJsonObject> sammeln = journal_objekte(name, [&](const QJsonObject& o) {
        return o.value(u"event").toString() == u"MissionAccepted" && o.value(u"Name").toString() == u"Mission_Collect_CivilUnrest";
    });
    if (!pruefe(!angedockt.isEmpty() && !sammeln.isEmpty() && angenommen > 0 && aufgegeben > angenommen,
                QStringLiteral("missionswaren: keine Missionen zum Sammeln von Waren an ") + station))
        return;
    journal_live(name, 1, aufgegeben - 1);
    const QString seit = sammeln.first().value(u"timestamp").toString();
    QJsonObject dock = angedockt.first();
    for (const QJsonObject& o : angedockt)
        if (o.value(u"timestamp").toString() <= seit)
            dock = o;
    QString zeit;
    for (const QJsonObject& o : aufgabe)
        if (o.value(u"timestamp").toString() > seit) {
            zeit = QDateTime::fromString(o.value(u"timestamp").toString(), Qt::ISODate).addSecs(-5).toString(Qt::ISODate);
            break;
        }
    // As the game writes it: the time first (a JSON object of the toolkit would sort its keys).
    const QByteArray zeile = QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Market\", \"MarketID\":%2, "
                                            "\"StationName\":\"%3\", \"StationType\":\"%4\", \"StarSystem\":\"%5\" }")
                                 .arg(zeit)
                                 .arg(qint64(dock.value(u"MarketID").toDouble()))
                                 .arg(station, dock.value(u"StationType").toString(), dock.value(u"StarSystem").toString())
                                 .toUtf8();
    QJsonObject markt{{QStringLiteral("timestamp"), zeit},
                      {QStringLiteral("event"), QStringLiteral("Market")},
                      {QStringLiteral("MarketID"), dock.value(u"MarketID")},
                      {QStringLiteral("StationName"), station},
                      {QStringLiteral("StationType"), dock.value(u"StationType")},
                      {QStringLiteral("StarSystem"), dock.value(u"StarSystem")}};
    QJsonArray waren;
    const struct {
        const char* name;
        const char* text;
        const char* kategorie;
        int bestand;
    } angebot[] = {
        {"advancedmedicines", "Advanced Medicines", "Medicines", 1874},
        {"basicmedicines", "Basic Medicines", "Medicines", 9316},
        {"battleweapons", "Battle Weapons", "Weapons", 412},
        {"nonlethalweapons", "Non-Lethal Weapons", "Weapons", 2630},
        {"survivalequipment", "Survival Equipment", "Consumer Items", 5122},
        {"steel", "Steel", "Metals", 40210},
    };
    for (const auto& a : angebot)
        waren.append(QJsonObject{{QStringLiteral("Name"), QStringLiteral("$%1_name;").arg(QLatin1String(a.name))},
                                 {QStringLiteral("Name_Localised"), QLatin1String(a.text)},
                                 {QStringLiteral("Category_Localised"), QLatin1String(a.kategorie)},
                                 {QStringLiteral("Stock"), a.bestand},
                                 {QStringLiteral("Demand"), 0}});
    markt.insert(QStringLiteral("Items"), waren);
    QFile datei(QDir(spiel_ordner).filePath(QStringLiteral("Market.json")));
    if (!pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && datei.write(QJsonDocument(markt).toJson(QJsonDocument::Indented)) > 0,
                QStringLiteral("nicht geschrieben: ") + datei.fileName()))
        return;
    datei.close();
    Uhr::setze_jetzt(QDateTime::fromString(zeit, Qt::ISODate).addSecs(1));
    zeit_vergeht();
    const QStringList events = Datei_ein_und_ausgabe::journal_events_aus_text(zeile + '\n');
    if (pruefe(events.size() > 1, QStringLiteral("missionswaren: keine Zeile des Markts")))
        Event_auswertung::event_auswertung(events.at(1), -1, name);
    // The market file read, as the game has written it with the event.
    zeit_vergeht();
    const auto* e = seitenfenster_register::finde(Seitenfenster::fenster::missions_waren);
    warte_auf([e] { return e && e->fenster() && e->fenster()->isVisible()
                           && e->fenster()->findChild<QAbstractItemView*>() 
                           && e->fenster()->findChild<QAbstractItemView*>()->model()
                           && e->fenster()->findChild<QAbstractItemView*>()->model()->rowCount() > 0; },
              QStringLiteral("missionswaren: das Fenster zeigt keine Waren des Markts"));
    bild(e ? e->fenster() : nullptr, QStringLiteral("missionswaren"));
}

// The week holds no mining: the prospector's results come from a later mining session of the
// same player, its first prospector limpets' lines taken live, each at its own moment, as the
// window shows them while the player mines. The clock goes back afterwards.
void prospektor_bild()
{
    const QString name = QStringLiteral("Journal.2025-06-08T171834.01.log");
    QFile datei(QDir(korvane_test::journal_ordner()).filePath(name));
    if (!pruefe(datei.open(QIODevice::ReadOnly), QStringLiteral("Bergbau-Journal nicht gelesen: ") + datei.fileName()))
        return;
    const QDateTime vorher = Uhr::jetzt_utc();
    int ergebnisse = 0;
    while (!datei.atEnd() && ergebnisse < 3) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed().remove(u'"');
        const bool drohne = zeile.contains(QLatin1String("event:LaunchDrone, Type:Prospector"));
        const bool ergebnis = zeile.contains(QLatin1String("event:ProspectedAsteroid"));
        if (!drohne && !ergebnis)
            continue;
        const QDateTime zeit = QDateTime::fromString(
            zeile.section(QStringLiteral("timestamp:"), 1).section(u',', 0, 0).trimmed(), Qt::ISODate);
        Uhr::setze_jetzt(zeit.addSecs(2));
        fehlerzeile_nach_uhr();
        Event_auswertung::event_auswertung(zeile);
        ergebnisse += ergebnis;
    }
    zeit_vergeht();
    warte();
    const seitenfenster_register::eintrag* e = seitenfenster_register::finde(Seitenfenster::fenster::prospektor);
    QWidget* fenster = e ? e->fenster() : nullptr;
    pruefe(ergebnisse == 3 && zeilen_in(fenster, "lb_prospektor_inhalt_anz") > 0,
           QStringLiteral("prospektor: %1 Ergebnisse gelesen, %2 Zeilen im Fenster")
               .arg(ergebnisse).arg(zeilen_in(fenster, "lb_prospektor_inhalt_anz")));
    bild(fenster, QStringLiteral("prospektor"));
    Uhr::setze_jetzt(vorher);
}

// How the pictures are made anew after a window changed; named where a picture is stale.
constexpr const char* k_neu_zeichnen = "bash scripts/korvane.sh bilder";

QString png_pfad(const QString& ordner, const QString& name) { return QDir(ordner).filePath(name + QStringLiteral(".png")); }

// Two pictures with the same points: the file's format (with or without alpha) does not count.
bool gleiche_bildpunkte(const QImage& a, const QImage& b)
{
    return !a.isNull() && !b.isNull() && a.size() == b.size()
        && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

int abweichende_punkte(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile)
        for (int spalte = 0; spalte < x.width(); ++spalte)
            n += x.pixel(spalte, zeile) != y.pixel(spalte, zeile);
    return n;
}

// Written whole or not at all: a run that breaks off leaves the picture before it.
bool schreibe_png(const QImage& bild, const QString& pfad)
{
    QSaveFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && bild.save(&datei, "PNG") && datei.commit();
}

// The pictures in `ordner` that this tool does not draw.
QStringList nicht_gezeichnete(const QString& ordner)
{
    QStringList namen;
    for (const QString& datei : QDir(ordner).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        const QString name = datei.chopped(4);
        if (std::none_of(g_bilder.cbegin(), g_bilder.cend(), [&](const gezeichnetes_bild& b) { return b.name == name; }))
            namen << datei;
    }
    return namen;
}

// Writes the pictures whose points changed; the others keep their files untouched.
int schreibe(const QString& ordner)
{
    if (!QDir().mkpath(ordner)) {
        QTextStream(stderr) << "Ordner nicht angelegt: " << ordner << "\n";
        return 1;
    }
    int geschrieben = 0;
    int fehler = 0;
    for (const gezeichnetes_bild& b : std::as_const(g_bilder)) {
        const QString pfad = png_pfad(ordner, b.name);
        if (gleiche_bildpunkte(b.bild, QImage(pfad)))
            continue;
        if (!schreibe_png(b.bild, pfad)) {
            QTextStream(stderr) << "Nicht geschrieben: " << pfad << "\n";
            ++fehler;
            continue;
        }
        QTextStream(stdout) << pfad << "\n";
        ++geschrieben;
    }
    QTextStream(stdout) << geschrieben << " von " << g_bilder.size() << " Bildern in " << ordner
                        << " neu geschrieben, die übrigen unverändert.\n";
    for (const QString& datei : nicht_gezeichnete(ordner))
        QTextStream(stderr) << "Nicht gezeichnet, liegt aber in " << ordner << ": " << datei << "\n";
    return fehler == 0 ? 0 : 1;
}

// Compares the pictures drawn with those in `ordner`; the differing ones as drawn go to
// `abweichend` (where given), so that they can be looked at beside the old ones.
int vergleiche(const QString& ordner, const QString& abweichend)
{
    QStringList veraltet;
    for (const gezeichnetes_bild& b : std::as_const(g_bilder)) {
        const QImage alt(png_pfad(ordner, b.name));
        if (gleiche_bildpunkte(b.bild, alt))
            continue;
        const QString datei = b.name + QStringLiteral(".png");
        if (alt.isNull())
            veraltet << datei + QStringLiteral(": fehlt");
        else if (alt.size() != b.bild.size())
            veraltet << QStringLiteral("%1: gezeichnet %2×%3, im Ordner %4×%5")
                            .arg(datei).arg(b.bild.width()).arg(b.bild.height()).arg(alt.width()).arg(alt.height());
        else
            veraltet << QStringLiteral("%1: %2 von %3 Bildpunkten anders")
                            .arg(datei).arg(abweichende_punkte(b.bild, alt)).arg(alt.width() * alt.height());
        if (!abweichend.isEmpty() && (!QDir().mkpath(abweichend) || !schreibe_png(b.bild, png_pfad(abweichend, b.name))))
            QTextStream(stderr) << "Nicht geschrieben: " << png_pfad(abweichend, b.name) << "\n";
    }
    for (const QString& datei : nicht_gezeichnete(ordner))
        veraltet << datei + QStringLiteral(": liegt im Ordner, wird aber nicht mehr gezeichnet");
    if (veraltet.isEmpty()) {
        QTextStream(stdout) << "Alle " << g_bilder.size() << " Bilder in " << ordner
                            << " sind, was das Werkzeug zeichnet.\n";
        return 0;
    }
    QTextStream err(stderr);
    err << "Veraltete Hilfebilder in " << ordner << " (nicht, was das Werkzeug zeichnet):\n";
    for (const QString& v : std::as_const(veraltet))
        err << "  " << v << "\n";
    if (!abweichend.isEmpty())
        err << "So zeichnet das Werkzeug sie jetzt: " << abweichend << "\n";
    err << "Neu zeichnen mit: " << k_neu_zeichnen << "\n";
    return 1;
}

// The fonts the pictures are drawn with, whatever the machine has installed or its desktop
// prefers: a system font of another family, or a fixed font of another height, moves every
// caption and every row of a list. The tool takes these files alone, from the Debian package
// named, and a font configuration of its own that knows no other font; the program itself keeps
// the fonts of the desktop it runs on.
constexpr const char* k_schrift_paket = "fonts-dejavu-core";
constexpr const char* k_schrift_ordner = "/usr/share/fonts/truetype/dejavu";
constexpr const char* k_schrift_dateien[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                             "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"};
// The families the generic names stand for; a family the windows ask for that is not here is
// drawn in the first.
constexpr struct {
    const char* allgemein;
    const char* familie;
} k_schrift_familien[] = {{"sans-serif", "DejaVu Sans"}, {"serif", "DejaVu Serif"}, {"monospace", "DejaVu Sans Mono"}};

// Copies the font files into `ordner`/schriften and writes a font configuration there that lists
// only that folder, with the generic families and the rendering fixed (a machine's own settings
// of hinting or sub-pixel colours would change the points as much), and a cache of its own; the
// toolkit takes it from FONTCONFIG_FILE when the application is made. False, with the reason
// told, where a font file is missing.
bool eigene_schriften_einrichten(const QString& ordner)
{
    QStringList fehlend;
    for (const char* datei : k_schrift_dateien)
        if (!QFileInfo(QDir(QLatin1String(k_schrift_ordner)).filePath(QLatin1String(datei))).isReadable())
            fehlend << QDir(QLatin1String(k_schrift_ordner)).filePath(QLatin1String(datei));
    if (!fehlend.isEmpty()) {
        QTextStream(stderr) << "Die Schriften, mit denen die Hilfebilder gezeichnet werden, fehlen: " << fehlend.join(QStringLiteral(", "))
                            << ".\nSie kommen mit dem Debian-Paket " << k_schrift_paket << ": sudo apt-get install "
                            << k_schrift_paket << " (bash scripts/korvane.sh bilder und test installieren es).\n";
        return false;
    }
    const QDir dir(ordner);
    const QString schriften = dir.filePath(QStringLiteral("schriften"));
    const QString zwischenspeicher = dir.filePath(QStringLiteral("schriften-cache"));
    if (!QDir().mkpath(schriften) || !QDir().mkpath(zwischenspeicher)) {
        QTextStream(stderr) << "Kein Ordner für die Schriften der Hilfebilder in " << ordner << "\n";
        return false;
    }
    for (const char* datei : k_schrift_dateien)
        if (!QFile::copy(QDir(QLatin1String(k_schrift_ordner)).filePath(QLatin1String(datei)),
                         QDir(schriften).filePath(QLatin1String(datei)))) {
            QTextStream(stderr) << "Schrift nicht kopiert: " << datei << " nach " << schriften << "\n";
            return false;
        }
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n")
                + QStringLiteral("  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n").arg(schriften.toHtmlEscaped(), zwischenspeicher.toHtmlEscaped());
    // A family asked for by name that is not here falls back to the sans-serif family, as on a
    // desktop; the generic names and their usual spellings each to their one family.
    xml += QStringLiteral("  <match target=\"pattern\">\n");
    for (const auto& f : k_schrift_familien)
        xml += QStringLiteral("    <test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>%1</string></test>\n")
                   .arg(QLatin1String(f.allgemein));
    xml += QStringLiteral("    <edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit>\n  </match>\n");
    const struct {
        const char* name;
        const char* allgemein;
    } schreibweisen[] = {{"sans", "sans-serif"}, {"Sans Serif", "sans-serif"}, {"mono", "monospace"}};
    for (const auto& w : schreibweisen)
        xml += QStringLiteral("  <alias binding=\"same\"><family>%1</family><prefer><family>%2</family></prefer></alias>\n")
                   .arg(QLatin1String(w.name), QLatin1String(w.allgemein));
    for (const auto& f : k_schrift_familien)
        xml += QStringLiteral("  <alias binding=\"same\"><family>%1</family><prefer><family>%2</family></prefer></alias>\n")
                   .arg(QLatin1String(f.allgemein), QLatin1String(f.familie));
    xml += QStringLiteral("  <match target=\"font\">\n"
                          "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
                          "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                          "    <edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>\n"
                          "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
                          "    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
                          "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>\n"
                          "    <edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit>\n"
                          "  </match>\n</fontconfig>\n");
    const QString konfiguration = dir.filePath(QStringLiteral("fonts.conf"));
    QSaveFile datei(konfiguration);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(xml.toUtf8()) < 0 || !datei.commit()) {
        QTextStream(stderr) << "Schriftkonfiguration nicht geschrieben: " << konfiguration << "\n";
        return false;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(konfiguration));
    // Nothing beside it: no other folder of configurations, no root of another system.
    for (const char* name : {"FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "QT_QPA_FONTDIR"})
        qunsetenv(name);
    return true;
}

// The application sees the fonts of the tool's configuration alone, and its system font and
// fixed font are the families chosen: otherwise the configuration did not take.
void pruefe_schriften()
{
    QStringList eigene;
    for (const auto& f : k_schrift_familien)
        eigene << QLatin1String(f.familie);
    // The toolkit lists the generic names beside the families: each must come to one of them.
    for (const QString& familie : QFontDatabase::families())
        pruefe(eigene.contains(QFontInfo(QFont(familie)).family()),
               QStringLiteral("die Schrift %1 (%2) kommt nicht aus der Schriftkonfiguration des Werkzeugs")
                   .arg(familie, QFontInfo(QFont(familie)).family()));
    const struct {
        const char* was;
        QFont schrift;
        const char* familie;
    } schriften[] = {{"Schrift der Fenster", QApplication::font(), k_schrift_familien[0].familie},
                     {"feste Schrift", QFontDatabase::systemFont(QFontDatabase::FixedFont), k_schrift_familien[2].familie}};
    for (const auto& s : schriften)
        pruefe(QFontInfo(s.schrift).family() == QLatin1String(s.familie),
               QStringLiteral("%1: %2 statt %3").arg(QLatin1String(s.was), QFontInfo(s.schrift).family(), QLatin1String(s.familie)));
}

}

int main(int argc, char* argv[])
{
    // The same pictures from every caller: offscreen, with the tests' locale, in UTC (the time
    // zone the windows show and count their days in), at the toolkit's own scale and style, in
    // the tool's own fonts, whatever the desktop of whoever draws them has set (the toolkit takes
    // the desktop's name into its choice of font rendering).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    // A home of its own: the test paths the program runs on lie below the home, where the tests
    // running beside the tool keep their files, and so do the fonts and settings of whoever draws;
    // the tool's fonts and their configuration lie there too.
    QTemporaryDir heim_ordner;
    if (!heim_ordner.isValid()) {
        QTextStream(stderr) << "Kein eigener Ordner für die Bilder\n";
        return 1;
    }
    qputenv("HOME", QFile::encodeName(heim_ordner.path()));
    if (!eigene_schriften_einrichten(heim_ordner.path()))
        return 1;
    const QStringList argumente = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    const bool vergleichen = argumente.value(0) == QLatin1String("--vergleiche");
    const QString ordner = argumente.value(vergleichen ? 1 : 0, QStringLiteral("Hilfe/bilder"));
    const QString abweichend = vergleichen ? argumente.value(2) : QString();
    if ((vergleichen && argumente.size() < 2) || argumente.size() > (vergleichen ? 3 : 1)
        || (!vergleichen && ordner.startsWith(u'-'))) {
        QTextStream(stderr) << "Aufruf: hilfe_bilder [ordner] | hilfe_bilder --vergleiche ordner [abweichend]\n";
        return 2;
    }

    Korvane app(argc, argv);
    korvane_test::init_test_umgebung();
    bild_dienste dienste;
    g_dienste = &dienste;
    QFont schrift = QApplication::font();
    schrift.setPointSize(9);
    QApplication::setFont(schrift);
    massstab::setze_faktor(1.0);
    pruefe_schriften();
    // A text field's cursor drawn steadily: a blinking one would be in a picture or not as the
    // moment of the picture fell.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    timer_sperre sperre;
    Datei_ein_und_ausgabe::timer_lade_zusatz_daten().installEventFilter(&sperre);

    Grund_funktionen::alle_module_zuruecksetzen();
    Grund_funktionen::alle_anbindungen_einrichten();
    // The start-up's set-up of the program's values, on the evening the pictures show.
    Uhr::setze_jetzt(woche_ende());
    zvf::definiere_grundvariablen();
    // The display texts of the goods and the catalogue of the colonisation's constructions, which
    // the program reads from beside itself: small hand-made ones in the files' formats, as the
    // project carries neither file.
    Datei_ein_und_ausgabe::import_fdev_texte(QString::fromUtf8(testdatei(QStringLiteral("hilfe_bilder/VYK_Mat_Texte.txt"))));
    Datei_ein_und_ausgabe::import_externe_basis_kolonisationsdaten(
        QString::fromUtf8(testdatei(QStringLiteral("kolonisation_materialien.txt"))));
    // The light scheme, with the program's colours fixed from it as at start.
    korvane_test::farbschema_setzen(false);
    fenster_zugang::seitenfenster_verbinden();
    // The help buttons show, as they do with the help beside the program.
    zvf::flag_hilfe_ist_da = true;

    QTemporaryDir spiel_ordner;
    if (!spiel_ordner.isValid() || !journale_bereitlegen(spiel_ordner.path()))
        return 1;

    // The version line of the main window with a fixed build date: the pictures stay the same
    // from one build to the next.
    Grund_funktionen::e_version = start_ablauf::version_text().section(QStringLiteral(" vom "), 0, 0)
                                  + QStringLiteral(" vom 22.04.2023");
    auto* haupt = new Haupt_fenster();
    g_fehlerzeilen_timer = haupt->findChild<QTimer*>(QStringLiteral("timer_loesche_fehleranzeige"));
    if (pruefe(g_fehlerzeilen_timer, QStringLiteral("kein Timer der Fehlerzeile im Hauptfenster")))
        g_fehlerzeilen_timer->installEventFilter(&sperre);
    {
        haupt->setAttribute(Qt::WA_DeleteOnClose);
        haupt->show();
        journale_einlesen(haupt, spiel_ordner.path());
        // Per page the list its picture shows filled (none where the page shows no list of the
        // week), and the rows it has at least.
        const struct {
            int tab;
            const char* unterleiste;
            int unterseite;
            const char* name;
            const char* liste;
            int zeilen;
        } seiten[] = {
            {0, nullptr, 0, "hf_bgs_auswertung", "lb_bgs_ergebnisse", 1},
            {1, nullptr, 0, "hf_missionen", "lb_aktive_missionen", 1},
            {2, nullptr, 0, "hf_exploration", "LB_starsystem", 1},
            {3, nullptr, 0, "hf_cmdr_daten", "lb_cmdr_daten", 1},
            {4, "tp_routen_sb", 0, "hf_routen_rs", nullptr, 0},
            {4, "tp_routen_sb", 2, "hf_routen_pl", nullptr, 0},
            {5, "tp_Daten_auswertungs_panel_sb", 0, "hf_daten_ausw", nullptr, 0},
            {5, "tp_Daten_auswertungs_panel_sb", 1, "hf_daten_bear", "lb_anz_bio_daten", 1},
            {5, "tp_Daten_auswertungs_panel_sb", 2, "hf_daten_ravazi", nullptr, 0},
        };
        for (const auto& s : seiten) {
            segment(haupt, "tp_main_tab_sb", s.tab);
            // The exploration tab with a system of the commander's unsold data, as a click in
            // "Alle Systeme" shows it: the first with planets of a high value.
            if (s.tab == 2)
                for (int zeile = 0; zeile < zeilen_in(haupt, "LB_nicht_abgegebene_systeme")
                                    && segment(haupt, "tp_alle_sys_besond_sb", 2)
                                    && klicke_zeile(haupt, "LB_nicht_abgegebene_systeme", zeile)
                                    && segment(haupt, "tp_alle_sys_besond_sb", 0)
                                    && zeilen_in(haupt, "lb_hval_planeten") <= 0;
                     ++zeile) {
                }
            if (s.tab == 4 && s.unterseite == 0)
                routen_anlegen(haupt);
            if (s.unterleiste)
                segment(haupt, s.unterleiste, s.unterseite);
            if (s.tab == 5 && s.unterseite == 0)
                datenauswertung_anlegen(haupt);
            if (s.tab == 5 && s.unterseite == 2)
                datenbank_anlegen(haupt, spiel_ordner.path());
            // The species list of the biological data as "Lade vorgefertigte Bio-Daten" fills it.
            if (s.tab == 5 && s.unterseite == 1)
                for (auto* knopf : haupt->findChildren<QPushButton*>(QStringLiteral("pb_lade_bio_daten")))
                    if (knopf->isVisible() && knopf->isEnabled())
                        QTest::mouseClick(knopf, Qt::LeftButton);
            // The commander's data as the player reads them: the week's commander and his
            // materials chosen in "Wähle Rohdaten", where "Keine Auswahl" shows no data.
            if (s.tab == 3 && waehle(haupt, "pu_cmdr_daten_ausw", QStringLiteral("Materialien")))
                pruefe(zeile_mit(haupt, "lb_cmdr_daten", QStringLiteral("Keine Daten verfügbar")) < 0
                           && zeilen_in(haupt, "lb_cmdr_daten") > 1,
                       QStringLiteral("hf_cmdr_daten: die Liste zeigt keine Materialien"));
            if (s.liste)
                pruefe_zeilen(haupt, s.liste, s.zeilen, QLatin1String(s.name));
            bild(haupt, QLatin1String(s.name));
        }
        segment(haupt, "tp_main_tab_sb", 5);
        segment(haupt, "tp_Daten_auswertungs_panel_sb", 1);
        segment(haupt, "tp_datenbearbeitung_sb", 1);
        bild(haupt, QStringLiteral("hf_daten_bear_allgemein"));

        // The main window stays, out of sight, for the carrier's picture at the end.
        haupt->hide();
    }

    {
        // The download folder as a player's start finds it, not that of whoever draws the pictures.
        zvf::e_download_folder = QStringLiteral("/home/cmdr/Downloads");
        vyk_einstellungen* e = vyk_einstellungen::zeige();
        const char* namen[] = {"einstellungen_pers", "einstellungen_bgs", "einstellungen_expl", "einstellungen_routen"};
        for (int i = 0; i < 4; ++i) {
            segment(e, "tp_einstellungen", i);
            bild(e, QLatin1String(namen[i]));
        }
        schliesse_alle();
    }

    // The first-start window as a player's first start shows it: the game's journal folder found
    // where the game leaves it under Linux, in the Steam prefix below the home folder, holding the
    // week of play, on that week's last evening. The folder is laid out so below a temporary
    // folder; the window shows it below the player's home folder, as the other pictures show the
    // player's folders.
    {
        // The folder goes when the picture is taken: the windows after it keep the folder and the
        // clock of the read-in before.
        const QString woche_ordner = Datei_ein_und_ausgabe::e_gamefolder_pfad;
        const QDateTime vorher = Uhr::jetzt_utc();
        QTemporaryDir heim;
        const QString spiel =
            QStringLiteral("/.steam/steam/steamapps/compatdata/359320/pfx/drive_c/users/steamuser/"
                           "Saved Games/Frontier Developments/Elite Dangerous");
        if (!heim.isValid() || !QDir().mkpath(heim.path() + spiel) || !journale_bereitlegen(heim.path() + spiel)) {
            QTextStream(stderr) << "Kein Journalordner für den ersten Start\n";
            ++g_fehler;
        } else {
            Uhr::setze_jetzt(woche_ende());
            zvf::flag_erster_start = true;
            Datei_ein_und_ausgabe::e_gamefolder_pfad = heim.path() + spiel + u'/';
            // The two data folders it offers, as a player's start finds them (the run itself is on
            // the test paths, which no player sees).
            Datei_ein_und_ausgabe::e_user_folder = QStringLiteral("/home/cmdr/Documents/Korvane");
            Datei_ein_und_ausgabe::inf_datei_folder_programm = QStringLiteral("/opt/korvane/Data");
            vyk_erster_start* erster = vyk_erster_start::instanz();
            erster->show();
            warte();
            auto* ordner = erster->findChild<QLabel*>(QStringLiteral("tl_pfad_ordner_spielstands_dateien"));
            if (!ordner || !ordner->text().startsWith(heim.path())) {
                QTextStream(stderr) << "Journalordner nicht gezeigt: " << (ordner ? ordner->text() : QString()) << "\n";
                ++g_fehler;
            } else {
                const QString gezeigt = QStringLiteral("/home/cmdr") + ordner->text().mid(heim.path().size());
                ordner->setText(gezeigt);
                ordner->setToolTip(gezeigt);
            }
            bild(erster, QStringLiteral("erster_start"));
            zvf::flag_erster_start = false;
        }
        schliesse_alle();
        Datei_ein_und_ausgabe::e_gamefolder_pfad = woche_ordner;
        Uhr::setze_jetzt(vorher);
    }
    {
        // The positions editor with a window chosen, as the player has it to place one: the main
        // window, its stored place and size and its default ones in the fields of both groups.
        const QString name = QStringLiteral("fenstereditor");
        QWidget* editor = vyk_fensterdaten::zeige();
        if (pruefe(editor, QStringLiteral("kein Fenster für ") + name)) {
            editor->show();
            pruefe(QTest::qWaitForWindowExposed(editor), QStringLiteral("Fenster nicht gezeigt: ") + name);
            warte();
            const int zeile = zeile_mit(editor, "lb_fensterauswahl", QStringLiteral("Hauptfenster"));
            if (pruefe(zeile >= 0, name + QStringLiteral(": kein Hauptfenster in der Fensterauswahl")))
                klicke_zeile(editor, "lb_fensterauswahl", zeile);
            for (const char* feld : {"tf_ist_fensterpositionen", "tf_def_fensterpositionen"}) {
                const auto felder = editor->findChildren<QLineEdit*>(QLatin1String(feld));
                pruefe(felder.size() == 4 && std::all_of(felder.cbegin(), felder.cend(), [](const QLineEdit* f) {
                           return !f->text().isEmpty() && f->isEnabled();
                       }),
                       QStringLiteral("%1: die Felder %2 sind nicht gefüllt").arg(name, QLatin1String(feld)));
            }
        }
        bild(editor, name);
    }
    schliesse_alle();

    using Seitenfenster::fenster;
    fraktionen_bilder();
    kompass_bild(haupt);
    prospektor_bild();
    seitenfenster(fenster::weg_punkt_aufnehmen, QStringLiteral("wegpunkt_aufnehmen"));
    schliesse_alle();
    missionswaren_bild(spiel_ordner.path());
    schliesse_alle();

    // The week holds no fleet carrier and no colonisation: the carrier's cargo editor and the route
    // the carrier flew are drawn after a later session of the same journals, one with a carrier,
    // read in on top; then the
    // player's later sessions are taken live, as the program takes them while he plays: an
    // exploration trip for the window of the system's interesting planets, and a colonisation
    // with his carrier, whose project he starts in the colonisation window. They come last: that
    // read-in leaves its own commanders and totals in every window, which the pictures before show
    // as the week's player has them.
    haupt->show();
    if (journal_dazulegen(spiel_ordner.path(), QStringLiteral("Journal.2023-11-29T095556.01.log"))) {
        // The carrier's cargo editor as its help page shows it: without the display texts of the
        // goods, which the program does not carry. The carrier session is read in so, as the
        // program of a player without the file reads it; the sessions after it have the texts
        // again, as the other pictures do.
        Datei_ein_und_ausgabe::import_fdev_texte(QString());
        journale_einlesen(haupt, spiel_ordner.path(), QDateTime(QDate(2023, 11, 29), QTime(22, 7), QTimeZone::utc()));
        segment(haupt, "tp_main_tab_sb", 3);
        if (waehle(haupt, "pu_cmdr_daten_ausw", QStringLiteral("FC-Ladung bearbeiten"))) {
            // Only "Alle Kategorien", no goods to add; the cargo under the game's own names.
            const QString name = QStringLiteral("hf_fc_beladung");
            pruefe(zeilen_in(haupt, "lb_auswahl_mat_kat") == 1
                       && zeile_mit(haupt, "lb_auswahl_mat_kat", QStringLiteral("Alle Kategorien")) == 0,
                   name + QStringLiteral(": andere Kategorien als \"Alle Kategorien\""));
            pruefe_zeilen(haupt, "lb_fc_ladungs_daten", 1, name);
            bild(haupt, name, {QStringLiteral("lb_auswahl_material_fuer_fc")});
        }
        Datei_ein_und_ausgabe::import_fdev_texte(QString::fromUtf8(testdatei(QStringLiteral("hilfe_bilder/VYK_Mat_Texte.txt"))));
        fc_route_bild(haupt, spiel_ordner.path());
        interessante_planeten_bild(haupt);
        haupt->hide();
        kolonisation_bilder();
    }
    haupt->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    schliesse_alle();

    if (g_fehler > 0) {
        QTextStream(stderr) << g_fehler << (g_fehler == 1 ? " Prüfung" : " Prüfungen")
                            << " fehlgeschlagen: kein Bild geschrieben, die Bilder in " << ordner
                            << " bleiben, wie sie waren.\n";
        return 1;
    }
    return vergleichen ? vergleiche(ordner, abweichend) : schreibe(ordner);
}
