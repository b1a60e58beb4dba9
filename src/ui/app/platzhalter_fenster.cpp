/*
 * Builds the window that reports missing Korvane data and offers a button ending the event loop
 * with exit code 0.
 */
#include "ui/app/platzhalter_fenster.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

platzhalter_erster_start::platzhalter_erster_start(QWidget* parent) : QWidget(parent)
{
    // Closing the window deletes it, so it must be created with new, and plain pointers to it are
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvane \u2013 Erster Start"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Es wurden keine Korvane-Daten gefunden.\n"
                       "Die Einrichtung beim ersten Start ist in dieser Version noch nicht enthalten."),
        this));
    auto* beenden = new QPushButton(QStringLiteral("Programm beenden"), this);
    layout->addWidget(beenden);
    // Nothing is armed yet, so ending here writes no file.
    connect(beenden, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
}
