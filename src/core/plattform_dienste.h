#pragma once
// What the logic needs of the platform: messages, questions, file and folder dialogs, the
// clipboard, speech, sounds, the screens, text width, the help page, the browser and quitting.
//
// This door carries only what a person sees, hears or answers from the platform, and it stays
// closed at about a dozen methods. Redraws of windows go through change notices, and logic never
// reads a widget: neither belongs here.
//
// Every method has a harmless default (questions give their `vorgabe`, dialogs come back empty,
// sounds stay silent), so logic runs without any window. The program installs its Qt
// implementation at start; tests install a recording fake.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class plattform_dienste {
public:
    virtual ~plattform_dienste() = default;

    // ---- messages and questions ----
    // A modal notice with one OK button.
    virtual void meldung(const QString& text);
    // A yes/no question; `vorgabe` is the answer when nobody can be asked.
    virtual bool frage_ja_nein(const QString& text, bool vorgabe = false);
    // A modal caution dialog without parent (a window of its own, in front of the window the
    // player works in or the modal one open): message, explanation and buttons (the first is the
    // default). Returns the index of the button pressed; `vorgabe` when nobody can be asked.
    // `abbruch` is the index of the cancel button, which Escape and the window's close box
    // press as well; without one (-1) the dialog waits for a button to be pressed. With
    // `k_schliessen_ohne_knopf` no cancel button is shown, yet Escape and the close box close the
    // dialog, which then returns that value.
    static constexpr int k_schliessen_ohne_knopf = -2;
    virtual int warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                            int vorgabe = 0, int abbruch = -1);
    // A modal notice without parent window (in front of the window it belongs to, as the caution
    // dialog) that the user closes with its one button "Weiter":
    // the message, below it the explanation when there is one, with the caution icon or the
    // note icon. Returns when the notice is closed; nothing waits when nobody can be asked.
    enum class hinweis_art { warnung, notiz };
    virtual void hinweis_weiter(const QString& meldung, const QString& erklaerung = {},
                                hinweis_art art = hinweis_art::warnung);

    // ---- file and folder dialogs ----
    // The modal save-file dialog: the chosen path, empty when cancelled. `prompt` is a line of
    // text the dialog shows to say what is saved. `filter` names the file types it lists as
    // extensions separated by ";", each with its leading "." (".txt", ".csv;.txt"); empty lists
    // files of any type.
    virtual QString datei_speichern_dialog(const QString& startordner, const QString& vorschlag,
                                           const QString& titel, const QString& prompt, const QString& filter);
    // The modal open-file dialog; the chosen path, empty when cancelled. `filter` names the
    // file types it lists at first, as for the save dialog. `prompt` is shown as in the save
    // dialog; `knopf` and `abbruch_knopf` are the captions of its accept and cancel buttons
    // (empty: the platform's own).
    virtual QString datei_oeffnen_dialog(const QString& titel, const QString& startordner, const QString& filter,
                                         const QString& prompt, const QString& knopf, const QString& abbruch_knopf);
    // The modal folder dialog; the chosen folder's path, empty when cancelled.
    virtual QString ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                          const QString& startordner);

    // ---- clipboard, speech and sound ----
    virtual void in_zwischenablage(const QString& text);
    // Speaks the text after whatever is still being spoken, without waiting for the engine.
    // False when it is known that no engine can speak it (none installed, or it failed a moment
    // ago): nothing is spoken then. A text taken that the engine does not speak within its time
    // is put on the error line by the platform, as `ansage` does.
    virtual bool sprich(const QString& text);
    // What became of a text handed to speech: spoken or not, and `grund`, a sentence for the
    // player on why not and what helps (for a spoken one, what was amiss all the same; often
    // empty).
    struct sprach_bericht {
        bool gesprochen = false;
        QString grund;
    };
    using sprach_antwort = std::function<void(const sprach_bericht&)>;
    // Speaks as `sprich` does and, where the text is taken, tells `antwort` on the window thread
    // what became of it: once spoken, or once it is known not to be (its time over at the
    // latest). Not called when the text is not taken. Where the platform cannot tell, a text
    // taken counts as spoken.
    virtual bool sprich_und_melde(const QString& text, sprach_antwort antwort);
    // One of the built-in sounds by its name (see `ton_namen`); an unknown name plays nothing.
    virtual void spiele_ton(const QString& name);
    virtual void piep();

    // Speaks the text as `sprich` does; where no engine speaks, the error line says so, with the
    // text, instead of leaving the player in silence. False then. `antwort`, when given, hears
    // what became of the text in every case, at once when it was not taken.
    bool ansage(const QString& text, const sprach_antwort& antwort = {});
    // What the player is told where speech is asked for and no engine speaks.
    static QString keine_sprachausgabe_text(const QString& text);
    static QString keine_sprachausgabe_hinweis();
    // The notice for where speech was asked for and none came: why, as far as the platform
    // knows (no engine set up, or the cause the last failure showed), and what helps.
    virtual QString sprachausgabe_hinweis();

    // Plays the notification of a sound index once: -1 the system beep, 0 to 5 the built-in
    // sounds in the order of the settings pop-up, any other index nothing.
    void spiele_benachrichtigung(qint64 ton_index);
    // The built-in sounds' names, in the order of the settings pop-up (the sound index).
    static const QStringList& ton_namen();

    // ---- screens and text measurement ----
    // Each display's left edge, top edge, width and height, the main display first.
    struct bildschirm {
        int links = 0;
        int oben = 0;
        int breite = 1920;
        int hoehe = 1080;
    };
    // Never empty: without a platform one display of the default size.
    virtual QList<bildschirm> bildschirme();
    // Width in points of `text` in the font `schrift` of `groesse` points; "system" keeps the
    // default size.
    virtual double text_breite(const QString& text, const QString& schrift, double groesse);

    // ---- help, web pages and program end ----
    // Shows a help page file in the help window; false when it could not be shown.
    virtual bool zeige_hilfeseite(const QString& pfad);
    // Opens a web page (http or https only) in the user's browser, without waiting for it;
    // false when it could not be opened.
    virtual bool webseite_oeffnen(const QString& adresse);
    // Asks the application to end with `code`; the call returns and the end comes later.
    virtual void anwendung_beenden(int code);
};

// The installed implementation; a default one with harmless answers until something is installed.
plattform_dienste& dienste();
// Installs `neu` (not owned; nullptr restores the default). Returns the previous one.
plattform_dienste* setze_dienste(plattform_dienste* neu);
