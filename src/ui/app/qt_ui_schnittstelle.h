#pragma once
// The real UI seam: what the logic asks of the user interface, done with Qt widgets.

#include "core/ui_schnittstelle.h"

#include <QPointer>

class QLabel;
class QTimer;

class qt_ui_schnittstelle : public ui_schnittstelle {
public:
    qt_ui_schnittstelle();
    ~qt_ui_schnittstelle() override;

    // The main window's error label; the error line stays silent while there is none.
    void setze_fehlerzeile(QLabel* label);

    void fehler_anzeige(const QString& text) override;
    void meldung(const QString& text) override;
    bool frage_ja_nein(const QString& text, bool vorgabe) override;
    void in_zwischenablage(const QString& text) override;
    void piep() override;
    QList<bildschirm> bildschirme() override;
    double text_breite(const QString& text, const QString& schrift, double groesse) override;

private:
    QPointer<QLabel> m_fehlerzeile;
    QTimer* m_loesche_fehleranzeige = nullptr;
};
