#pragma once
// The platform services done with Qt: message boxes, file dialogs, the clipboard, speech,
// sounds, the screens, font metrics, the help window, the browser and quitting.

#include "core/plattform_dienste.h"

#include <functional>
#include <memory>
#include <optional>

class sprach_ausgabe;

class qt_plattform_dienste : public plattform_dienste {
public:
    qt_plattform_dienste();
    // With the speech engine of that name rather than the platform's first (for a test: a name
    // no engine has is a machine without speech).
    // `tonausgabe` tells whether the machine has a sound output (for a test: one without).
    explicit qt_plattform_dienste(const QString& sprach_engine, std::function<bool()> tonausgabe = {});
    ~qt_plattform_dienste() override;
    qt_plattform_dienste(const qt_plattform_dienste&) = delete;
    qt_plattform_dienste& operator=(const qt_plattform_dienste&) = delete;

    // The exit code asked for through `anwendung_beenden`, when any (the start-up stops there,
    // since quitting before the event loop runs would otherwise be lost).
    std::optional<int> ende_angefordert() const { return m_ende_code; }

    void meldung(const QString& text) override;
    bool frage_ja_nein(const QString& text, bool vorgabe) override;
    int warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                    int vorgabe, int abbruch) override;
    void hinweis_weiter(const QString& meldung, const QString& erklaerung, hinweis_art art) override;
    QString datei_speichern_dialog(const QString& startordner, const QString& vorschlag, const QString& titel,
                                   const QString& prompt, const QString& filter) override;
    QString datei_oeffnen_dialog(const QString& titel, const QString& startordner, const QString& filter,
                                 const QString& prompt, const QString& knopf, const QString& abbruch_knopf) override;
    QString ordner_auswahl_dialog(const QString& titel, const QString& prompt, const QString& knopf,
                                  const QString& startordner) override;
    void in_zwischenablage(const QString& text) override;
    bool sprich(const QString& text) override;
    bool sprich_und_melde(const QString& text, sprach_antwort antwort) override;
    QString sprachausgabe_hinweis() override;
    void spiele_ton(const QString& name) override;
    void piep() override;
    QList<bildschirm> bildschirme() override;
    double text_breite(const QString& text, const QString& schrift, double groesse) override;
    bool zeige_hilfeseite(const QString& pfad) override;
    bool webseite_oeffnen(const QString& adresse) override;
    void anwendung_beenden(int code) override;

private:
    sprach_ausgabe& sprache();

    // Made at the first text, so that a run without announcements starts no engine.
    std::unique_ptr<sprach_ausgabe> m_sprache;
    QString m_sprach_engine;
    std::function<bool()> m_tonausgabe;
    std::optional<int> m_ende_code;
};
