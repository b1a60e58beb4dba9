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
    // The main window's status label.
    void setze_statuszeile(QLabel* label);

    void fehler_anzeige(const QString& text) override;
    void zeige_status(const QString& text) override;

private:
    QPointer<QLabel> m_fehlerzeile;
    QPointer<QLabel> m_statuszeile;
    QTimer* m_loesche_fehleranzeige = nullptr;
};
