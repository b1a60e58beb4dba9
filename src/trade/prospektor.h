#pragma once
// The prospector results as the prospector window lists them, and the notice that they changed.
//
// The results are `zentrale_variablen_festlegungen::e_prospector_ergebnisse` (newest first; one
// entry per asteroid, lines joined by CR LF, cells by TAB) with the number held,
// `w_max_anz_akt_prospektoren`. The model turns them into rows: one heading per result
// ("Prospektor 2/4"), then its lines; it keeps the window's marking of one material.

#include "trade/zeilen_modell.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Handel {

// Tells the prospector window to build its list anew from the held results.
class prospektor_meldungen : public QObject {
    Q_OBJECT
signals:
    void datiere_anzeigen_auf();
};

// The one notice object; it lives as long as the program.
prospektor_meldungen& prospektor();

}

// Row kinds, as `Qt::UserRole` gives them: a heading, a plain row, a row of the marked material.
enum class prospektor_zeilen_art { ueberschrift = 0, normal = 1, markiert = 2 };

struct prospektor_zeile {
    QString links;
    QString rechts;
    prospektor_zeilen_art art = prospektor_zeilen_art::normal;
};

class prospektor_modell : public zeilen_modell<prospektor_zeile> {
    Q_OBJECT
public:
    explicit prospektor_modell(QObject* eltern = nullptr);

    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    // Rebuilds the rows from the held results (newest first, or oldest first by the setting).
    void datiere_anzeigen_auf();

    // The context menu's entries for row `zeile` (-1: below the rows), the checked one in
    // `gewaehlt` (-1 none).
    QStringList menue_eintraege(qint64 zeile, qint64& gewaehlt) const;
    // The user chose `eintrag` in the menu built for row `zeile`; the rows are rebuilt.
    void menue_wahl(const QString& eintrag, qint64 zeile);

    QString e_name_element_farbe;
    QString e_name_element_alleinige_anzeige;
};
