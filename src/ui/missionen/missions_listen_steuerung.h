#pragma once
// The two mission lists of one window (the main window's missions tab or the missions window),
// built once and used by both: the views on their list models, the count of active missions,
// the header sorting, the active list's context menu, the save button and the following of the
// newest finished rows. The window owns it and forwards its controls' events to it.

#include "bgs/missions_listen_modell.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class listen_feld;
class segment_knopf;

class missions_listen_steuerung : public QObject {
    Q_OBJECT
public:
    // `gewaehlter_cmdr`: the name chosen in the window's commander pop-up (empty: all).
    missions_listen_steuerung(listen_feld* aktive, listen_feld* beendete, QLabel* anzahl, QPushButton* speichern,
                              std::function<QString()> gewaehlter_cmdr, QObject* parent);

    // Index 0 or above adds that mission's row, below 0 rebuilds the list; then the count label.
    void stelle_akt_missionen_dar(qint64 index, bool sofort_zeichnen);
    // As above for the finished list, which then follows its newest rows (at most every 0.2 s).
    void stelle_beendete_missionen_dar(qint64 index);
    // Takes the row of mission `id` off the active list; the count label follows.
    void loesche_aktive_mission_aus_darstellung(qint64 id);

    // Header clicks: re-sort by the column (the date columns by their times), each click on the
    // same column turning the order round.
    void aktive_kopf_gedrueckt(int spalte);
    void beendete_kopf_gedrueckt(int spalte);
    // The active list's context menu entry `eintrag` for the selected row; false without one.
    bool kontextmenue_gewaehlt(const QString& eintrag);
    void speichern_gedrueckt();

    // Refills a commander pop-up: "Alle Cmdrs", then one row per commander with its account id
    // as the row's tag; no row is chosen afterwards.
    static void cmdr_pop_up_fuellen(QComboBox* pop_up);
    // Row `zeile` of a commander pop-up chosen: sets the shared commander id (-1 for all) and
    // returns the chosen name (empty for all).
    static QString cmdr_wahl_uebernehmen(const QComboBox* pop_up, int zeile);
    // The captions of the strip over the two lists, from the text table.
    static void segment_texte_setzen(segment_knopf* knopf);

    missions_listen_modell& aktive_modell() { return m_aktive; }
    missions_listen_modell& beendete_modell() { return m_beendete; }

private:
    // How a list was last sorted by a heading click (no column: not yet).
    struct sortierung {
        int spalte = -1;
        bool absteigend = false;
    };
    qint64 sortiere(listen_feld* liste, missions_listen_modell& modell, sortierung& stand, int spalte,
                    bool nach_schluessel);
    void zeige_kontextmenue(const QPoint& ort);
    // The count label: the rows the active list holds now.
    void zeige_anzahl();

    missions_listen_modell m_aktive;
    missions_listen_modell m_beendete;
    sortierung m_aktive_sortierung;
    sortierung m_beendete_sortierung;
    QPointer<listen_feld> m_aktive_liste;
    QPointer<listen_feld> m_beendete_liste;
    QPointer<QLabel> m_anzahl;
    QPointer<QPushButton> m_speichern;
    // The tick count before which the finished list does not follow its newest rows again.
    qint64 m_zaehler = 0;
};
