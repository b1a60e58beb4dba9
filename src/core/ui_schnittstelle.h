#pragma once
// The one door from the logic to the user interface.
//
// Logic never includes a widget header. Whatever it needs of a window (redraw a list,
// the error line, the clipboard, speech, a sound, a question to the user, whether a side
// window is open, the value of a control) it asks through this class. Every method has a
// harmless default, so logic runs without any window; the program installs its real
// implementation at start and tests install a recording fake.
//
// Every default implementation reports itself through `aufruf` (and questions through
// `antwort`), so a recording fake sees each call without overriding each method.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class ui_schnittstelle {
public:
    virtual ~ui_schnittstelle() = default;

    // ---- generic hooks: a fake records here ----
    virtual void aufruf(const QString& name, const QVariantList& argumente) { Q_UNUSED(name) Q_UNUSED(argumente) }
    virtual QVariant antwort(const QString& name, const QVariantList& argumente, const QVariant& vorgabe)
    {
        Q_UNUSED(name) Q_UNUSED(argumente)
        return vorgabe;
    }

    // ---- error line and messages ----
    // Writes the text into the main window's error line and restarts the timer that clears it.
    // While no main window exists the text is dropped.
    virtual void fehler_anzeige(const QString& text) { aufruf(QStringLiteral("fehler_anzeige"), {text}); }
    // A modal notice with one OK button.
    virtual void meldung(const QString& text) { aufruf(QStringLiteral("meldung"), {text}); }
    // A yes/no question; `vorgabe` is the answer when nobody can be asked.
    virtual bool frage_ja_nein(const QString& text, bool vorgabe = false)
    {
        return antwort(QStringLiteral("frage_ja_nein"), {text}, vorgabe).toBool();
    }

    // ---- clipboard, speech and sound ----
    virtual void in_zwischenablage(const QString& text) { aufruf(QStringLiteral("in_zwischenablage"), {text}); }
    virtual void sprich(const QString& text) { aufruf(QStringLiteral("sprich"), {text}); }
    virtual void spiele_ton(const QString& name) { aufruf(QStringLiteral("spiele_ton"), {name}); }
    virtual void piep() { aufruf(QStringLiteral("piep"), {}); }

    // ---- help ----
    // Shows a help page file in the help window; false when it could not be shown.
    virtual bool zeige_hilfeseite(const QString& pfad)
    {
        return antwort(QStringLiteral("zeige_hilfeseite"), {pfad}, true).toBool();
    }

    // ---- display geometry ----
    // Each display's left edge, width and height, the main display first.
    struct bildschirm {
        int links = 0;
        int oben = 0;
        int breite = 1920;
        int hoehe = 1080;
    };
    virtual QList<bildschirm> bildschirme()
    {
        const QVariant v = antwort(QStringLiteral("bildschirme"), {}, QVariant());
        if (v.canConvert<QVariantList>() && !v.toList().isEmpty()) {
            QList<bildschirm> liste;
            for (const QVariant& e : v.toList()) {
                const QVariantList werte = e.toList();
                bildschirm b;
                if (werte.size() >= 4) {
                    b.links = werte[0].toInt();
                    b.oben = werte[1].toInt();
                    b.breite = werte[2].toInt();
                    b.hoehe = werte[3].toInt();
                }
                liste.append(b);
            }
            return liste;
        }
        return {bildschirm{}};
    }

    // ---- text measurement (needs a font, so it lives on the UI side) ----
    // Width in points of `text` in the font `schrift` of `groesse` points; "system" keeps the default size.
    virtual double text_breite(const QString& text, const QString& schrift, double groesse)
    {
        return antwort(QStringLiteral("text_breite"), {text, schrift, groesse}, double(text.size()) * groesse * 0.6)
            .toDouble();
    }

    // ---- main window redraws (called by the logic after it changed data) ----
    virtual void stelle_akt_missionen_dar() { aufruf(QStringLiteral("stelle_akt_missionen_dar"), {}); }
    virtual void stelle_beendete_missionen_dar() { aufruf(QStringLiteral("stelle_beendete_missionen_dar"), {}); }
    virtual void stelle_tick_ergebnisse_dar() { aufruf(QStringLiteral("stelle_tick_ergebnisse_dar"), {}); }
    virtual void stelle_akt_system_daten_dar() { aufruf(QStringLiteral("stelle_akt_system_daten_dar"), {}); }
};

// The installed implementation; a default one with harmless answers until something is installed.
ui_schnittstelle& ui();
// Installs `neu` (not owned; nullptr restores the default). Returns the previous one.
ui_schnittstelle* setze_ui(ui_schnittstelle* neu);
