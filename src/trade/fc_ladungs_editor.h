#pragma once
// The carrier-cargo editor of the commander-data page, as logic: the carrier's cargo rows with
// their editable amounts, the commodity categories and the commodities offered for adding, and
// what the editor's buttons do. The page in the user interface shows the three models and
// calls the operations; the carrier record changes only on `uebernehmen`.
//
// A refill caused by the journal (a trade, a transfer, a carrier report) while the user has
// changes not yet accepted keeps those changes: edited amounts, added and removed commodities
// are laid over the new stored list, so typing is never undone by the game.

#include "trade/fc_ladungs_modell.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class fc_ladungs_editor : public QObject {
    Q_OBJECT
public:
    explicit fc_ladungs_editor(QObject* eltern = nullptr);

    fc_ladungs_modell& ladung() { return m_ladung; }
    kennungs_liste_modell& kategorien() { return m_kategorien; }
    kennungs_liste_modell& auswahl() { return m_auswahl; }

    // Refills the editor from the carrier of commander `cmdr_index`; false (nothing changed)
    // for an unknown commander. `aenderungen_behalten`: a refill from the journal, which keeps
    // the user's changes not yet accepted.
    bool belege_mit_fc_beladung(qint64 cmdr_index, bool aenderungen_behalten = false);
    void belege_waren_kategorien();
    void belege_ausgew_waren_kategorie();
    // The category with identifier `kennung` was chosen.
    void kategorie_gewaehlt(const QString& kennung);
    // Adds the commodity of row `zeile` of the offered ones with amount "0".
    void material_hinzufuegen(int zeile);
    // Removes row `zeile` of the cargo list.
    void material_entfernen(int zeile);
    // The user changed the text of an edited cell of column `spalte`, before committing it: the
    // first typed change of an amount is a change of the editor, so accept and discard are
    // usable while the user still types.
    void zellen_text_geaendert(int spalte);
    // The cargo rows with an amount above 0 become the carrier's cargo list, in the order shown;
    // false for an unknown commander (the edits stay).
    bool uebernehmen(qint64 cmdr_index);

    // True from the first change after a refill until the next refill that drops changes.
    bool geaendert() const { return m_geaendert; }

    QString e_ausgew_waren_kategorie = QStringLiteral("mtl");
    QString e_benutzte_fc_waren;

    // The step of a key pressed while an amount cell is edited: the row to edit next, or -1
    // to stay. `verbraucht` tells whether the key goes no further (neither a digit nor a key
    // that edits inside the cell).
    static qint64 tasten_schritt(int taste, Qt::KeyboardModifiers umschalter, qint64 zeile, qint64 letzte_zeile,
                                 bool& verbraucht);

signals:
    // The button states may have changed (accept and discard follow `geaendert`).
    void zustand_geaendert();

private:
    void aenderung();

    fc_ladungs_modell m_ladung;
    kennungs_liste_modell m_kategorien;
    kennungs_liste_modell m_auswahl;
    bool m_geaendert = false;
    // The user's changes since the last refill that dropped them.
    QHash<QString, QString> m_mengen;
    QStringList m_dazu;
    QSet<QString> m_weg;
};
