#pragma once
// The program as the tests of the week's recompute start it: on a given day over a journal folder,
// as a first start, started again from its data files, with "Alle Daten löschen und neu
// einlesen"; the tick lists of the week, journal files of one commander, the saved records.

#include "bgs/tick_liste.h"
#include "core/event_auswertung_zustand.h"
#include "core/grund_funktionen_zustand.h"
#include "core/uhr.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "journal/journal_test_hilfe.h"
#include "programm/daten_bearbeitung.h"
#include "programm/erster_start.h"
#include "programm/journal_neuaufbau.h"
#include "programm/programm_start.h"
#include "programm/ticks_neuberechnung.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace neuberechnung_test {

// The program as started on `start_tag` (the computer in UTC), reading `ordner`.
inline void gestartet_am(const QDate& start_tag, const QString& ordner)
{
    Uhr::setze_jetzt(QDateTime(start_tag, QTime(12, 0), QTimeZone::utc()));
    const QDate vorher = start_tag.addDays(-7);
    Grund_funktionen::e_aktuelles_datei_datum = start_tag.toString(QStringLiteral("yyMMdd"));
    Grund_funktionen::e_vor_sieben_tagen = vorher.toString(QStringLiteral("yyMMdd"));
    zentrale_variablen_festlegungen::w_datumzeit_vor_sieben_tagen = (vorher.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000")).toLongLong();
    zentrale_variablen_festlegungen::flag_erster_start = false;
    zentrale_variablen_festlegungen::bgs_aufdatieren_flag = true;
    Event_auswertung::m_last_ticks = {-1};
    Datei_ein_und_ausgabe::e_gamefolder_pfad = ordner;
}

inline void ticks_setzen(const QList<qint64>& zeiten)
{
    Event_auswertung::c_ticks.clear();
    for (qint64 zeit : zeiten) {
        auto t = std::make_shared<ed_tick_ergebnis>();
        t->w_last_tick = zeit;
        Grund_funktionen::sortiere_tick_ein(t, false);
    }
    Event_auswertung::tick_pop_up_belegen();
}

// One tick a day at 14:00 UTC from 16 to 23 April 2023.
inline QList<qint64> wochen_ticks()
{
    QList<qint64> zeiten;
    for (int tag = 16; tag <= 23; ++tag)
        zeiten.append(20230400140000 + tag * 1000000LL);
    return zeiten;
}

// One tick a day at 14:00 UTC in the eight days up to `ende`.
inline QList<qint64> ticks_bis(const QDate& ende)
{
    QList<qint64> zeiten;
    for (int tag = 7; tag >= 0; --tag)
        zeiten.append(ende.addDays(-tag).toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000000 + 140000);
    return zeiten;
}

// The index of the tick that began at `zeit`.
inline qint64 tick_index(qint64 zeit)
{
    for (qsizetype i = 0; i < Event_auswertung::c_ticks.size(); ++i) {
        if (Event_auswertung::c_ticks.at(i)->w_last_tick == zeit)
            return i;
    }
    return -1;
}

// A journal file of one commander with the given events.
inline QByteArray journal(const QString& kopf_zeit, const QList<const char*>& zeilen)
{
    QByteArray text = QStringLiteral("{ \"timestamp\":\"%1\", \"event\":\"Commander\", \"FID\":\"F1\", \"Name\":\"Tester\" }\r\n")
                          .arg(kopf_zeit)
                          .toUtf8();
    for (const char* z : zeilen)
        text += QByteArray(z) + "\r\n";
    return text;
}

// The data files in `daten`, saved as the program ends, or loaded and read on as it starts on
// 23 April.
inline void daten_pfade(const korvane_test::TestOrdner& daten)
{
    namespace dea = Datei_ein_und_ausgabe;
    dea::daten_pfad = daten.datei(QStringLiteral("VYK_Daten.txt"));
    dea::sternen_systeme_pfad = daten.datei(QStringLiteral("VYK_Sternensysteme.txt"));
    dea::e_routen_pfad = daten.datei(QStringLiteral("VYK_Routen.txt"));
}
inline void speichern(const korvane_test::TestOrdner& daten)
{
    daten_pfade(daten);
    zentrale_variablen_festlegungen::flag_alle_daten_speichern = true;
    Datei_ein_und_ausgabe::speichere_alle_daten_neu();
}

// The records of the main data file in `daten` whose tag is one of `tags` ("KUC:", …), in file order.
inline QStringList gespeicherte_saetze(const korvane_test::TestOrdner& daten, const QStringList& tags)
{
    QStringList zeilen;
    for (const QString& z : QString::fromUtf8(daten.lies(QStringLiteral("VYK_Daten.txt"))).split(QStringLiteral("\r\n")))
        if (std::any_of(tags.begin(), tags.end(), [&z](const QString& tag) { return z.startsWith(tag); }))
            zeilen.append(z);
    return zeilen;
}

// The three data files the read-in writes, in the order `gespeicherte_dateien` gives them.
inline const QString k_gespeicherte_dateien[] = {QStringLiteral("VYK_Daten.txt"), QStringLiteral("VYK_Sternensysteme.txt"),
                                                 QStringLiteral("VYK_sonstige_Daten.txt")};

// The lines of those files in `daten`, the closing records and the window records aside (a
// program without windows has only zeros there).
inline QList<QStringList> gespeicherte_dateien(const korvane_test::TestOrdner& daten)
{
    QList<QStringList> alle;
    for (const QString& datei : k_gespeicherte_dateien) {
        QStringList zeilen;
        for (const QString& z : QString::fromUtf8(daten.lies(datei)).split(QStringLiteral("\r\n")))
            if (!z.startsWith(QStringLiteral("ABS:")) && !z.startsWith(QStringLiteral("WDD:")) && !z.startsWith(QStringLiteral("WDW:")))
                zeilen.append(z);
        alle.append(zeilen);
    }
    return alle;
}

// Every data file in `daten`, the other-data file with the biological reference among them, as
// the first start sets them up, and the shipped reference beside the program.
inline void alle_daten_pfade(const korvane_test::TestOrdner& daten)
{
    Erster_start::setze_datenpfade(daten.pfad().chopped(1), daten.pfad().chopped(1));
    zentrale_variablen_festlegungen::e_sonderdaten_extra_pfad = QStringLiteral(KORVANE_QUELLEN "/data/VYK_bio_Daten.txt");
    zentrale_variablen_festlegungen::e_sonderdaten_bak_pfad = daten.datei(QStringLiteral("kein_VYK_bio_Daten.bak"));
}

// A first start on `tag` over the journals of `ordner` into the data folder `daten`, reading from
// `ab` (yyyymmdd), made ready for its read-in.
inline void erster_start_vorbereiten(const QDate& tag, const korvane_test::TestOrdner& ordner, const korvane_test::TestOrdner& daten, const QString& ab)
{
    gestartet_am(tag, ordner.pfad());
    ticks_setzen(wochen_ticks());
    daten_pfade(daten);
    zentrale_variablen_festlegungen::e_daten_folder = daten.pfad();
    zentrale_variablen_festlegungen::flag_erster_start = true;
    zentrale_variablen_festlegungen::e_datei_start_datum_alle_dateien = ab;
}

// A first start as the program makes it on `tag`, the week's ticks known: every data file in
// `daten` looked for (none there, the shipped reference merged), every system to be saved, the
// read-in from `ab` begun. Called after `gestartet_am`.
inline void erster_start_wie_im_programm(const QDate& tag, const korvane_test::TestOrdner& daten, const QString& ab)
{
    ticks_setzen(ticks_bis(tag));
    alle_daten_pfade(daten);
    QVERIFY(Datei_ein_und_ausgabe::checke_dateien());
    zentrale_variablen_festlegungen::flag_erster_start = true;
    zentrale_variablen_festlegungen::flag_alle_systeme_speichern = true;
    zentrale_variablen_festlegungen::e_daten_folder = daten.pfad();
    Erster_start::daten_neu_einlesen_starten(ab, Uhr::jetzt_utc(), [] {});
}

// A first start's read-in to its end, then the start and its recompute of the week.
inline void erster_start_zu_ende()
{
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
    Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
    QVERIFY(Datei_ein_und_ausgabe::speichern_abwarten());
    Ticks_neuberechnung::zu_ende_fuehren();
}

// Started again on `tag` with the data files of `daten` as the program starts: the files loaded,
// the journals read on from where they end. `alle_dateien`: with the other-data file and the
// shipped biological reference.
inline void echt_gestartet(const QDate& tag, const korvane_test::TestOrdner& ordner, const korvane_test::TestOrdner& daten, bool alle_dateien = false)
{
    journal_test::sauberer_zustand();
    gestartet_am(tag, ordner.pfad());
    if (alle_dateien)
        alle_daten_pfade(daten);
    daten_pfade(daten);
    QVERIFY(!Datei_ein_und_ausgabe::checke_dateien());
    ticks_setzen(alle_dateien ? ticks_bis(tag) : wochen_ticks());
    const auto anzeige = Programm_start::timer_Starte_programm_Action([] { Grund_funktionen::Starte_datei_ueberwachung(); });
    QCOMPARE(int(anzeige.laden.ergebnis), int(Datei_ein_und_ausgabe::lade_ergebnis::art::ok));
}

// "Alle Daten löschen und neu einlesen" from `ab`, the question answered yes, to its end and the
// end of the recompute it starts.
inline void alles_neu_eingelesen(korvane_test::AufzeichnendeDienste& dienste, const QString& ab)
{
    dienste.antworte(QStringLiteral("frage_ja_nein"), true);
    QVERIFY(Daten_bearbeitung::alle_daten_loeschen(ab));
    while (Journal_neuaufbau::timer_datiere_datenbank_auf_Action()) {
    }
    Ticks_neuberechnung::zu_ende_fuehren();
}

}
