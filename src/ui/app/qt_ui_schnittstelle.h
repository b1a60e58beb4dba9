#pragma once
// The real UI seam: what the logic asks of the user interface, done with Qt widgets.

#include "core/ui_schnittstelle.h"

#include <QPointer>
#include <QQueue>

#include <optional>

class QTextToSpeech;

class qt_ui_schnittstelle : public ui_schnittstelle {
public:
    qt_ui_schnittstelle();
    ~qt_ui_schnittstelle() override;

    // The exit code asked for through `anwendung_beenden`, when any (the start-up stops there,
    // since quitting before the event loop runs would otherwise be lost).
    std::optional<int> ende_angefordert() const { return m_ende_code; }

    void meldung(const QString& text) override;
    bool frage_ja_nein(const QString& text, bool vorgabe) override;
    void in_zwischenablage(const QString& text) override;
    void sprich(const QString& text) override;
    void spiele_ton(const QString& name) override;
    void piep() override;
    bool zeige_hilfeseite(const QString& pfad) override;
    QList<bildschirm> bildschirme() override;
    double text_breite(const QString& text, const QString& schrift, double groesse) override;
    QString datei_speichern_dialog(const QString& startordner, const QString& vorschlag, const QString& titel,
                                   const QString& prompt) override;
    int warn_dialog(const QString& meldung, const QString& erklaerung, const QStringList& knoepfe,
                    int vorgabe) override;
    void anwendung_beenden(int code) override;
    void spiele_benachrichtigung(qint64 ton_index) override;

private:
    void sprich_naechstes();

    // Qt 6.4's speech has no queue of its own: texts wait here until the engine is ready again.
    QTextToSpeech* m_sprache = nullptr;
    QQueue<QString> m_sprach_warteschlange;
    std::optional<int> m_ende_code;
};
