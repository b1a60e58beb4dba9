/*
 * Lets the player edit the cargo of a commander's fleet carrier as a table and writes it back on
 * request. Each fill builds the rows from the commander's saved cargo and lays the pending edits
 * over it: typed amounts, added and removed commodities. A second list offers the chosen
 * category's commodities that are not in the table yet, for which a string of the used identifiers
 * is kept in step with the rows. The saved cargo stays untouched until the edits are taken over,
 * after which the table is filled anew from it.
 */
#include "trade/fc_ladungs_editor.h"

#include "trade/handel_intern.h"

#include "core/aenderungs_meldungen.h"
#include "core/basiczusatzfunktionen.h"
#include "core/ed_cmdr.h"
#include "core/textdaten.h"
#include "core/textdaten_zustand.h"

#include <algorithm>
#include <utility>

namespace bzf = Basiczusatzfunktionen;

// ---- the editor ----

namespace {

// A commodity's row: display text and category from the text table.
fc_ladungs_zeile ladungs_zeile(const QString& kennung, const QString& menge)
{
    // Without a text table the look-up leaves the category of the name before untouched.
    Textdaten::e_informal_kategorie.clear();
    // The look-up also sets the category as a side effect, so it has to run before the category is
    // read for the row.
    const QString text = Textdaten::fdev_bez_zu_sprache(kennung, {}, {});
    return {kennung, text, menge, Textdaten::e_informal_kategorie};
}

QStringList kennungen_der_art(const QString& art)
{
    // Without a text table the look-up gives the kind itself back, which names no commodity.
    if (Textdaten::cl_fdev_bezeichnungen.size() < 2)
        return {};
    // Asked for "Typ", the text table answers a kind with its commodity identifiers, separated by
    // TAB.
    const QString liste = Textdaten::fdev_bez_zu_sprache(art, {}, QStringLiteral("Typ"));
    return liste.isEmpty() ? QStringList() : liste.split(u'\t', Qt::SkipEmptyParts);
}

}

fc_ladungs_editor::fc_ladungs_editor(QObject* eltern)
    : QObject(eltern)
{
    m_kategorien.m_ueberschrift = QStringLiteral("Materialkategorie");
    m_auswahl.m_ueberschrift = QStringLiteral("Auswahl Material");
    // Amounts are kept by identifier, not by row number, so they still fit when a refill moves the
    // rows.
    connect(&m_ladung, &fc_ladungs_modell::menge_bearbeitet, this, [this](int, const QString& kennung, const QString& menge) {
        m_mengen.insert(kennung, menge);
        aenderung();
    });
}

void fc_ladungs_editor::aenderung()
{
    m_geaendert = true;
    emit zustand_geaendert();
}

// Returns false without a commander or carrier data and then leaves rows and pending edits as they
// were. Pending edits outlive a refill only if the caller asks for it and something was changed.
bool fc_ladungs_editor::belege_mit_fc_beladung(qint64 cmdr_index, bool aenderungen_behalten)
{
    if (m_kategorien.rowCount() == 0)
        belege_waren_kategorien();
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    if (!cmdr || !cmdr->cl_fc_daten)
        return false;
    const bool behalten = aenderungen_behalten && m_geaendert;
    if (!behalten) {
        m_mengen.clear();
        m_dazu.clear();
        m_weg.clear();
        m_geaendert = false;
    }
    // Every identifier stands between two semicolons, as in ";gold;silver;", hence the leading
    // one.
    e_benutzte_fc_waren = QStringLiteral(";");
    QList<fc_ladungs_zeile> zeilen;
    QSet<QString> gespeichert;
    for (const QString& eintrag : cmdr->cl_fc_daten->e_cargo) {
        const QString kennung = Handel::name_teil(eintrag);
        // Removed commodities are noted here too, before they are skipped.
        gespeichert.insert(kennung);
        if (m_weg.contains(kennung))
            continue;
        e_benutzte_fc_waren += kennung + u';';
        // A typed amount goes before the saved one: with "gold:12" saved and 20 typed, the row
        // shows 20.
        zeilen.append(ladungs_zeile(kennung, m_mengen.value(kennung, bzf::mynthfield(eintrag, u":", 2))));
    }
    for (const QString& kennung : std::as_const(m_dazu)) {
        // The loop above has already dealt with a commodity that is in the saved cargo; a second
        // row would double it.
        if (gespeichert.contains(kennung))
            continue;
        e_benutzte_fc_waren += kennung + u';';
        zeilen.append(ladungs_zeile(kennung, m_mengen.value(kennung, QStringLiteral("0"))));
    }
    m_ladung.setze(zeilen);
    // Needs the finished string of used identifiers, so it comes after both loops.
    belege_ausgew_waren_kategorie();
    emit zustand_geaendert();
    return true;
}

void fc_ladungs_editor::belege_waren_kategorien()
{
    // The first row carries the kind "mtl", which is looked up like any other category.
    QList<kennungs_zeile> zeilen{{QStringLiteral("Alle Kategorien"), QStringLiteral("mtl")}};
    for (const QString& k : kennungen_der_art(QStringLiteral("tpp")))
        zeilen.append({Textdaten::fdev_bez_zu_sprache(k, {}, {}), k});
    m_kategorien.setze(zeilen);
    // Row 0 is chosen again.
    kategorie_gewaehlt(QStringLiteral("mtl"));
}

void fc_ladungs_editor::belege_ausgew_waren_kategorie()
{
    QList<kennungs_zeile> zeilen;
    for (const QString& k : kennungen_der_art(e_ausgew_waren_kategorie)) {
        // The semicolons around the identifier make it match whole: "tea" is not found in
        // ";teapot;".
        if (!e_benutzte_fc_waren.isEmpty() && e_benutzte_fc_waren.contains(u';' + k + u';', Qt::CaseInsensitive))
            continue;
        zeilen.append({Textdaten::fdev_bez_zu_sprache(k, {}, {}), k});
    }
    m_auswahl.setze(zeilen);
}

void fc_ladungs_editor::kategorie_gewaehlt(const QString& kennung)
{
    if (bzf::gleich(kennung, e_ausgew_waren_kategorie))
        return;
    e_ausgew_waren_kategorie = kennung;
    belege_ausgew_waren_kategorie();
}

void fc_ladungs_editor::material_hinzufuegen(int zeile)
{
    if (zeile < 0 || zeile >= m_auswahl.rowCount())
        return;
    const QString kennung = m_auswahl.zeilen().at(zeile).kennung;
    m_ladung.anhaengen(ladungs_zeile(kennung, QStringLiteral("0")));
    e_benutzte_fc_waren += kennung + u';';
    // Otherwise the next refill would skip a saved commodity that was removed and then added
    // again.
    m_weg.remove(kennung);
    if (!m_dazu.contains(kennung))
        m_dazu.append(kennung);
    // The row goes last, as the identifier is read from it above.
    m_auswahl.entferne(zeile);
    aenderung();
}

void fc_ladungs_editor::material_entfernen(int zeile)
{
    if (zeile < 0 || zeile >= m_ladung.rowCount())
        return;
    const QString kennung = m_ladung.zeilen().at(zeile).kennung;
    const QString such = u';' + kennung + u';';
    const qsizetype p = e_benutzte_fc_waren.indexOf(such, 0, Qt::CaseInsensitive);
    // One semicolon stays behind for the neighbours: ";gold;silver;" without gold becomes
    // ";silver;".
    if (p >= 0)
        e_benutzte_fc_waren.replace(p, such.size(), QStringLiteral(";"));
    m_ladung.entferne(zeile);
    m_weg.insert(kennung);
    m_dazu.removeAll(kennung);
    m_mengen.remove(kennung);
    aenderung();
    belege_ausgew_waren_kategorie();
}

// Marks the table as changed at the first edit in column 1; the amount itself arrives through
// `menge_bearbeitet`.
void fc_ladungs_editor::zellen_text_geaendert(int spalte)
{
    if (spalte == 1 && !m_geaendert)
        aenderung();
}

// Replaces the saved cargo with the rows, then refills the table from it, so the assignment must
// come first.
bool fc_ladungs_editor::uebernehmen(qint64 cmdr_index)
{
    const auto cmdr = Handel::cmdr_bei(cmdr_index);
    if (!cmdr || !cmdr->cl_fc_daten)
        return false;
    // A copy of the rows: a journal event that refills the list while the rows are taken
    // must not change them under the loop.
    const QList<fc_ladungs_zeile> zeilen = m_ladung.zeilen();
    QStringList neu;
    for (const auto& z : zeilen) {
        // A row whose amount is not above 0 is dropped, such as an added commodity still at "0".
        if (bzf::mystringtoint64(z.menge) > 0)
            neu.append(z.kennung + u':' + z.menge);
    }
    cmdr->cl_fc_daten->e_cargo = neu;
    belege_mit_fc_beladung(cmdr_index);
    // The colonisation window's carrier page shows the same cargo; left as it was, its next
    // write would put its old amounts back.
    emit aenderungs_meldungen::kolonisation().fc_ladung_bearbeitet(cmdr_index);
    return true;
}

// Returns the row to go to, or -1 to stay; `verbraucht` tells whether the key is kept from the
// cell. From row 2 of 0 to 5, Tab gives 3 and Shift+Tab gives 1. Tab in the last row gives -1 and
// is still consumed, as are letters.
qint64 fc_ladungs_editor::tasten_schritt(int taste, Qt::KeyboardModifiers umschalter, qint64 zeile, qint64 letzte_zeile,
                                         bool& verbraucht)
{
    const bool umschalt = umschalter.testFlag(Qt::ShiftModifier);
    const bool eingabe = taste == Qt::Key_Return || (taste == Qt::Key_Enter && umschalter.testFlag(Qt::KeypadModifier));
    const bool vor = eingabe || (taste == Qt::Key_Tab && !umschalt) || taste == Qt::Key_Down;
    const bool zurueck = taste == Qt::Key_Up || taste == Qt::Key_Backtab || (taste == Qt::Key_Tab && umschalt)
        || (eingabe && umschalt);
    qint64 schritt = 0;
    if (vor && zeile < letzte_zeile)
        schritt = 1;
    // Shift with Return sets both directions; this test runs second, so from row 2 it leads back
    // to row 1.
    if (zurueck && zeile > 0)
        schritt = -1;
    if (schritt != 0) {
        verbraucht = true;
        return zeile + schritt;
    }
    // Digits are typed; the keys that edit inside the cell keep working, so a typo can be mended.
    const bool ziffer = taste >= Qt::Key_0 && taste <= Qt::Key_9;
    const bool im_feld = taste == Qt::Key_Backspace || taste == Qt::Key_Delete || taste == Qt::Key_Left
        || taste == Qt::Key_Right || taste == Qt::Key_Home || taste == Qt::Key_End || taste == Qt::Key_Escape;
    verbraucht = !(ziffer || im_feld);
    return -1;
}
