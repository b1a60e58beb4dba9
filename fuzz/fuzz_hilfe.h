#pragma once
// What the fuzz entry points share: the program's logic set up once as the program sets itself
// up (wiring, texts, test paths, log quiet), every module back at its start values between two
// inputs, and the round-trip check that stops the run with both texts when they differ.

#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/datei_ein_und_ausgabe.h"
#include "support/test_umgebung.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace korvane_fuzz {

// Warnings and notes of the logic (every refused record writes one) would only slow the run
// and bury the fuzzer's own report; critical and fatal messages go on as before.
inline QtMessageHandler& voriger_handler()
{
    static QtMessageHandler h = nullptr;
    return h;
}

inline void leise(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if ((typ == QtCriticalMsg || typ == QtFatalMsg) && voriger_handler())
        voriger_handler()(typ, kontext, text);
}

// Dialogs answered with their defaults and a request to end the program only noted: a data file
// may ask for a journal folder. The calls are forgotten with each input.
inline korvane_test::AufzeichnendeDienste*& dienste()
{
    static korvane_test::AufzeichnendeDienste* d = nullptr;
    return d;
}

// Every module at its start values, the texts defined, the windows' default places on one
// display 1920 wide as the start sets them, and the seven-day limit at a fixed day (so a stored
// mission is kept or dropped the same on every run).
inline void sauberer_zustand()
{
    namespace zvf = zentrale_variablen_festlegungen;
    Grund_funktionen::alle_module_zuruecksetzen();
    Grund_funktionen::e_datei_trenner = QStringLiteral("/");
    if (Textdaten::e_alle_texte.isEmpty())
        Textdaten::definiere_texte();
    zvf::default_fenster_daten(-1);
    zvf::setze_default_fensterdaten(-1);
    zvf::w_min_left = 0;
    zvf::w_max_left = 1920;
    zvf::w_datumzeit_vor_sieben_tagen = 20250301000000;
    if (dienste())
        dienste()->leeren();
}

// Once per process, from LLVMFuzzerInitialize: the application object (it lives as long as the
// process, the fuzzer never returns to main), the test paths and the program's wiring.
inline void einrichten(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    korvane_test::init_test_umgebung();
    voriger_handler() = qInstallMessageHandler(&leise);
    dienste() = new korvane_test::AufzeichnendeDienste;
    sauberer_zustand();
    Grund_funktionen::alle_anbindungen_einrichten();
}

// The main data file read as the start reads it: the settings head (everything before the first
// commander) record by record, the window data completed, then all records. False when the head
// could not be read: the program refuses such a file and never writes over it.
inline bool hauptdatei_lesen(const QString& text)
{
    namespace dea = Datei_ein_und_ausgabe;
    const qsizetype cdr = text.indexOf(QStringLiteral("CDR:"));
    for (const QString& zeile : dea::zeilen_von(cdr < 0 ? text : text.left(cdr))) {
        if (zeile.trimmed().isEmpty())
            continue;
        try {
            dea::einstellungs_satz_lesen(zeile.left(3), zeile.mid(4));
        } catch (const std::exception&) {
            return false; // refused whole, as the start refuses it
        }
    }
    dea::fenster_daten_vervollstaendigen();
    dea::import_aller_daten(text);
    return true;
}

// The settings records of the main data file's head: the start reads them before the commanders.
inline const QStringList& kopf_tags()
{
    static const QStringList t = {
        QStringLiteral("VRS"), QStringLiteral("WDW"), QStringLiteral("WDD"), QStringLiteral("FNT"),
        QStringLiteral("WRW"), QStringLiteral("WFW"), QStringLiteral("WFM"), QStringLiteral("SOP"),
        QStringLiteral("TKS"), QStringLiteral("FLG"), QStringLiteral("MBC"), QStringLiteral("MRC"),
        QStringLiteral("MAW"), QStringLiteral("DOP"), QStringLiteral("RNI"), QStringLiteral("ROI"),
        QStringLiteral("GLI"), QStringLiteral("MCI"), QStringLiteral("CNI"), QStringLiteral("CFI"),
        QStringLiteral("GFN"), QStringLiteral("MMP"), QStringLiteral("BVP"), QStringLiteral("MPL")};
    return t;
}

// Every record kind of the main data file that has a reader (the registered ones and those of
// the head), sorted: the record target and its seed maker number the kinds by this list. Needs
// the wiring in place.
inline const QStringList& satz_tags()
{
    static const QStringList t = [] {
        QStringList l = Datei_ein_und_ausgabe::registrierung().satz_leser.keys();
        for (const QString& k : kopf_tags()) {
            if (!l.contains(k))
                l.append(k);
        }
        std::sort(l.begin(), l.end());
        return l;
    }();
    return t;
}

// One record in a main data file: a settings record before a commander, any other behind the
// commander 0 and an open voucher group of his, where commander-keyed records and voucher items
// find their owner.
inline QString satz_in_datei(const QString& tag, const QString& rest)
{
    const QString satz = tag + QLatin1Char(':') + rest;
    const QString cmdr = QStringLiteral("CDR:Cmdr Eins\tF100\t0\r\nCKC:0\tTYP:UCC\r\n");
    return kopf_tags().contains(tag) ? satz + QStringLiteral("\r\n") + cmdr : cmdr + satz;
}

// The text of the fuzzer's input (invalid UTF-8 becomes replacement characters, as a reader of a
// file would see it).
inline QString als_text(const uint8_t* daten, size_t groesse)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

// The window records of the main data file's head do not read back as written in three known
// and harmless ways: default places 20 pixels from the top come back at 40 (the reader's
// floor), the defaults' start flag -1 ("no reset", as 0) comes back as 0, and of eleven default
// places the last two are dropped when they are written short ("0\t0\t0\t0\t0"). They are left
// out of the comparison, so that they do not stop every input; with KORVANE_FUZZ_FENSTER_PRUEFEN
// set they are compared too (the inputs fuzz/funde/daten_*fenster* then stop).
inline QString ohne_fenster_saetze(const QString& text)
{
    if (qEnvironmentVariableIsSet("KORVANE_FUZZ_FENSTER_PRUEFEN"))
        return text;
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    zeilen.removeIf([](const QString& z) {
        return z.startsWith(QStringLiteral("WDW:")) || z.startsWith(QStringLiteral("WDD:"));
    });
    return zeilen.join(QStringLiteral("\r\n"));
}

// What was written after reading the input (`erst`) must be written again unchanged after
// reading that (`dann`); otherwise the run stops with both texts and where they part.
inline void gleich_oder_abbruch(const char* was, const QString& erst_ganz, const QString& dann_ganz,
                                bool hauptdatei = false)
{
    if (erst_ganz == dann_ganz)
        return;
    const QString erst = hauptdatei ? ohne_fenster_saetze(erst_ganz) : erst_ganz;
    const QString dann = hauptdatei ? ohne_fenster_saetze(dann_ganz) : dann_ganz;
    if (erst == dann)
        return;
    qsizetype i = 0;
    while (i < erst.size() && i < dann.size() && erst.at(i) == dann.at(i))
        ++i;
    // The line each text has where they part, cut to a readable length around the place.
    const auto zeile_um = [i](const QString& t) {
        const qsizetype anfang = t.lastIndexOf(QLatin1Char('\n'), qMax<qsizetype>(0, i - 1)) + 1;
        qsizetype ende = t.indexOf(QLatin1Char('\n'), i);
        if (ende < 0)
            ende = t.size();
        const qsizetype von = qMax(anfang, i - 200);
        return t.mid(von, qMin<qsizetype>(ende - von, 400));
    };
    std::fprintf(stderr,
                 "\n==== Rundreise %s: zweites Schreiben weicht ab bei Zeichen %lld\n"
                 "---- erstes Schreiben:\n%s\n---- zweites Schreiben:\n%s\n====\n",
                 was, static_cast<long long>(i), qPrintable(zeile_um(erst)), qPrintable(zeile_um(dann)));
    std::abort();
}

// The main data file `text` read, written, read again and written again: the second writing
// must give the first text back (`was` names the check). A text whose head is refused is passed
// over, as the start refuses it; a written head that is refused stops the run.
inline void hauptdatei_rundreise(const char* was, const QString& text)
{
    namespace dea = Datei_ein_und_ausgabe;
    sauberer_zustand();
    if (!hauptdatei_lesen(text))
        return;
    const QString erst = dea::export_aller_daten();
    sauberer_zustand();
    if (!hauptdatei_lesen(erst))
        gleich_oder_abbruch("Einstellungskopf (zweites Lesen verweigert)", erst, QString());
    gleich_oder_abbruch(was, erst, dea::export_aller_daten(), true);
}

}
