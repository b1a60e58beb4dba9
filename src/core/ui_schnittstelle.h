#pragma once
// The one door from the logic to the user interface.
//
// Logic never includes a widget header. What a person sees, hears or answers (a message, a
// question, a dialog, the clipboard, speech, a sound) it asks through this class; what changed
// it tells through the change notices (core/aenderungs_meldungen.h), and side windows open and
// close through their controller (journal/seitenfenster.h). Every method has a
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

    // ---- messages ----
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

    // ---- data store: files, status and start-up dialogs ----
    // The modal save-file dialog (text file filter); the chosen path, empty when cancelled.
    virtual QString datei_speichern_dialog(const QString& startordner, const QString& vorschlag,
                                           const QString& titel, const QString& prompt)
    {
        return antwort(QStringLiteral("datei_speichern_dialog"), {startordner, vorschlag, titel, prompt}, QString())
            .toString();
    }
    // A modal caution dialog without parent: message, explanation and buttons (the first is the
    // default). Returns the index of the button pressed; `vorgabe` when nobody can be asked;
    // -1 when the user closed the dialog without choosing a button.
    virtual int warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                            int vorgabe = 0)
    {
        return antwort(QStringLiteral("warn_dialog"), {meldung, erklaerung, knoepfe}, vorgabe).toInt();
    }
    // Asks the application to end with `code`; the call returns and the end comes later.
    virtual void anwendung_beenden(int code) { aufruf(QStringLiteral("anwendung_beenden"), {code}); }
    // ---- application shell ----
    // Plays the notification of a sound index once: -1 the system beep, 0 to 5 the built-in
    // sounds in the order of the settings pop-up, any other index nothing.
    virtual void spiele_benachrichtigung(qint64 ton_index)
    {
        aufruf(QStringLiteral("spiele_benachrichtigung"), {ton_index});
    }

    // ---- journal files, start-up read-in and program end ----
    // The modal folder dialog; the chosen folder's path, empty when cancelled.
    virtual QString ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                          const QString& startordner)
    {
        return antwort(QStringLiteral("ordner_auswahl_dialog"), {titel, prompt, knopf, startordner}, QString())
            .toString();
    }
};

// The installed implementation; a default one with harmless answers until something is installed.
ui_schnittstelle& ui();
// Installs `neu` (not owned; nullptr restores the default). Returns the previous one.
ui_schnittstelle* setze_ui(ui_schnittstelle* neu);
