/*
 * Keeps the one pointer through which the logic reaches the platform, and supplies the answers
 * given while no real implementation is installed. `setze_dienste` swaps the object behind that
 * pointer and `dienste` hands it out. The virtual methods are replaceable defaults that answer at
 * once, while `ansage` and `spiele_benachrichtigung` are fixed sequences built on them, so
 * overriding `sprich` or `spiele_ton` also changes what those two do.
 */
#include "core/plattform_dienste.h"

#include "core/fehlerzeile.h"

namespace {
plattform_dienste g_vorgabe; // kein Modulzustand: the door's silent stand-in, without data
// Never null, as `setze_dienste` turns nullptr into the address of `g_vorgabe`; `dienste`
// therefore dereferences it unchecked. An installed object has to outlive its time here.
plattform_dienste* g_aktuell = &g_vorgabe; // kein Modulzustand: the installed door, set by its owner (program or a test's fake)
}

plattform_dienste& dienste() { return *g_aktuell; }

plattform_dienste* setze_dienste(plattform_dienste* neu)
{
    // The default is reported as nullptr, so the result can be passed back later to restore the
    // earlier state: the first install returns nullptr, and `setze_dienste(nullptr)` brings
    // `g_vorgabe` back.
    plattform_dienste* alt = g_aktuell == &g_vorgabe ? nullptr : g_aktuell;
    g_aktuell = neu ? neu : &g_vorgabe;
    return alt;
}

void plattform_dienste::meldung(const QString& text) { Q_UNUSED(text) }

bool plattform_dienste::frage_ja_nein(const QString& text, bool vorgabe)
{
    Q_UNUSED(text)
    return vorgabe;
}

int plattform_dienste::warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                                   int vorgabe, int abbruch)
{
    Q_UNUSED(meldung) Q_UNUSED(erklaerung) Q_UNUSED(knoepfe) Q_UNUSED(abbruch)
    return vorgabe;
}

void plattform_dienste::hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art)
{
    Q_UNUSED(meldung) Q_UNUSED(erklaerung) Q_UNUSED(art)
}

QString plattform_dienste::datei_speichern_dialog(const QString& startordner, const QString& vorschlag,
                                                  const QString& titel, const QString& prompt, const QString& filter)
{
    Q_UNUSED(startordner) Q_UNUSED(vorschlag) Q_UNUSED(titel) Q_UNUSED(prompt) Q_UNUSED(filter)
    return {};
}

QString plattform_dienste::datei_oeffnen_dialog(const QString& titel, const QString& startordner, const QString& filter,
                                               const QString& prompt, const QString& knopf, const QString& abbruch_knopf)
{
    Q_UNUSED(titel) Q_UNUSED(startordner) Q_UNUSED(filter) Q_UNUSED(prompt) Q_UNUSED(knopf) Q_UNUSED(abbruch_knopf)
    return {};
}

QString plattform_dienste::ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                                 const QString& startordner)
{
    Q_UNUSED(titel) Q_UNUSED(prompt) Q_UNUSED(knopf) Q_UNUSED(startordner)
    return {};
}

void plattform_dienste::in_zwischenablage(const QString& text) { Q_UNUSED(text) }

bool plattform_dienste::sprich(const QString& text)
{
    Q_UNUSED(text)
    return true; // without a platform there is nobody to tell
}

// Goes through the virtual `sprich`, so an implementation that overrides only that one still
// reports. On false `antwort` stays uncalled, which `ansage` relies on to report the failure
// itself exactly once.
bool plattform_dienste::sprich_und_melde(const QString& text, sprach_antwort antwort)
{
    if (!sprich(text))
        return false;
    // Calling an empty `std::function` throws, hence the test here and in `ansage`.
    if (antwort)
        antwort({true, {}});
    return true;
}

bool plattform_dienste::ansage(const QString& text, const sprach_antwort& antwort)
{
    if (sprich_und_melde(text, antwort))
        return true;
    // Reached only when the text was refused. `antwort` was passed on as a copy, so it is still
    // usable below.
    Grund_funktionen::zeige_fehlerzeile(keine_sprachausgabe_text(text));
    if (antwort)
        antwort({false, sprachausgabe_hinweis()});
    return false;
}

QString plattform_dienste::keine_sprachausgabe_text(const QString& text)
{
    return QStringLiteral("Keine Sprachausgabe, nicht gesprochen: \"%1\"").arg(text);
}

QString plattform_dienste::keine_sprachausgabe_hinweis()
{
    // The toolkit found no speech engine: its plug-in for speech-dispatcher is what is missing.
    // Where the service or its German voice is missing too, the next test names that.
    return QStringLiteral("Keine Sprachausgabe eingerichtet. Abhilfe: das Paket qt6-speech-speechd-plugin "
                          "installieren.");
}

// Virtual so that an implementation can name a more exact cause; `ansage` passes the result on as
// `grund`.
QString plattform_dienste::sprachausgabe_hinweis() { return keine_sprachausgabe_hinweis(); }

void plattform_dienste::spiele_ton(const QString& name) { Q_UNUSED(name) }

void plattform_dienste::piep() {}

void plattform_dienste::spiele_benachrichtigung(qint64 ton_index)
{
    // The beep is tested first because -1 is no list position. The upper bound follows the list: 1
    // plays "Ping", 5 "FairydustSound", 6 nothing.
    if (ton_index == -1)
        piep();
    else if (ton_index >= 0 && ton_index < ton_namen().size())
        spiele_ton(ton_namen().at(ton_index));
}

const QStringList& plattform_dienste::ton_namen()
{
    // The position is the sound index, so reordering or inserting names changes what an existing
    // index plays.
    static const QStringList namen{QStringLiteral("SMSTonSchiffshorn"),        QStringLiteral("Ping"),
                                   QStringLiteral("EineNeueNachricht"),        QStringLiteral("Schiffshorngeraeusche"),
                                   QStringLiteral("TimbaSoundEffectAcapella"), QStringLiteral("FairydustSound")};
    return namen;
}

// The inner braces make one element, 1920 by 1080 at 0, 0; a bare `{}` would return an empty list.
QList<plattform_dienste::bildschirm> plattform_dienste::bildschirme() { return {bildschirm{}}; }

// Five characters at size 10 give 30. `size()` counts UTF-16 units, so a character outside the
// basic plane counts twice.
double plattform_dienste::text_breite(const QString& text, const QString& schrift, double groesse)
{
    Q_UNUSED(schrift)
    // A rough guess without a font: about six tenths of the size per character.
    return double(text.size()) * groesse * 0.6;
}

bool plattform_dienste::zeige_hilfeseite(const QString& pfad)
{
    Q_UNUSED(pfad)
    return true;
}

bool plattform_dienste::webseite_oeffnen(const QString& adresse)
{
    Q_UNUSED(adresse)
    return true;
}

void plattform_dienste::anwendung_beenden(int code) { Q_UNUSED(code) }
