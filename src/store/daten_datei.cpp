// The main data file "VYK_Daten.txt": the writer of the whole file, the reading frame with its
// record dispatcher, and the settings records that are read with the rest of the data.

#include "store/datei_ein_und_ausgabe.h"

#include "core/grund_funktionen_zustand.h"
#include "core/aenderungs_meldungen.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "store/cmdr_saetze.h"
#include "store/speicher_intern.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");
const QString k_crlf = QStringLiteral("\r\n");

// Settings records the start-up check reads (or nobody reads): this reader passes them over,
// and the settings writer writes them anew, so they are not kept either.
const QSet<QString>& start_einstellungen()
{
    static const QSet<QString> tags = {
        QStringLiteral("VRS"), QStringLiteral("WDW"), QStringLiteral("WDD"), QStringLiteral("FNT"),
        QStringLiteral("WRW"), QStringLiteral("WFW"), QStringLiteral("WFM"), QStringLiteral("SOP"),
        QStringLiteral("TKS"), QStringLiteral("FLG"), QStringLiteral("MBC"), QStringLiteral("MRC"),
        QStringLiteral("MAW"), QStringLiteral("DOP"), QStringLiteral("RNI"), QStringLiteral("ROI"),
        QStringLiteral("GLI"), QStringLiteral("CNB"),
        // A closing record inside the file (one added by hand after it) is the frame's, not data.
        k_abschluss_tag};
    return tags;
}

// Records that stand on their own (not keyed by a commander id).
const QSet<QString>& eigene_saetze()
{
    static const QSet<QString> tags = {QStringLiteral("CDR"), QStringLiteral("FLS"), QStringLiteral("FLM"), QStringLiteral("MSN"),
                                       QStringLiteral("AKD"), QStringLiteral("KUC"), QStringLiteral("CSC"),
                                       // an unreadable item line whose group is gone: kept, never read
                                       k_item_ohne_gruppe_tag};
    return tags;
}

void lese_mmp(const QString& wert)
{
    zvf::m_bgs_verkaufsmultiplikator_zu_wenig = zahl_wert(feld(wert, k_tab, 1)) / 100.0;
    zvf::flag_bgs_verkauf_faktor = zahl_wert(feld(wert, k_tab, 2)) > 0.0;
}

void lese_mpl(const QString& wert)
{
    // Each entry begins with its time (yyyymmddhhmmss); an entry whose time is out of range is
    // dropped rather than handed on.
    QStringList eintraege = wert.split(k_tab);
    eintraege.removeIf([](const QString& e) {
        return zahl_im_bereich(feld(e, u";", 1), 0, 99991231235959, -1) < 0;
    });
    const auto eintrag = registrierung().einstellungen.constFind(QStringLiteral("MPL"));
    if (eintrag != registrierung().einstellungen.constEnd())
        eintrag->lesen(eintraege.join(k_tab));
    else
        zvf::e_verk_multipl = eintraege;
}

// The next commander id never falls below what the commander records read so far raised it to:
// a record standing after them (a file edited by hand or written by another tool) would
// otherwise hand out the id of a commander already loaded.
void lese_cni(const QString& wert)
{
    Grund_funktionen::next_cmdr_id = std::max(Grund_funktionen::next_cmdr_id, ganzzahl(wert));
}

// The settings records read with the rest of the data.
struct einstellungs_leser {
    QLatin1String tag;
    void (*lesen)(const QString& wert);
};
constexpr einstellungs_leser k_einstellungen_beim_laden[] = {
    {QLatin1String("MCI"), &lese_cni},
    {QLatin1String("CNI"), &lese_cni},
    {QLatin1String("CFI"), [](const QString& wert) { zvf::e_fid_cid = wert.isEmpty() ? QStringList() : wert.split(k_tab); }},
    {QLatin1String("GFN"), [](const QString& wert) { zvf::e_gewaehlte_fraktionen = QString(wert).remove(QLatin1Char('\r')); }},
    {QLatin1String("MMP"), &lese_mmp},
    {QLatin1String("BVP"), [](const QString& wert) { zvf::flag_bgs_kaufpreis_anrechnen = wert == QStringLiteral("1"); }},
    {QLatin1String("MPL"), &lese_mpl},
};

// The commander-keyed step: field 0 of the rest names the commander the record belongs to.
// `gelesen`: the record has a reader, which needs the commander look-up.
void cmdr_aus_feld_null(const QString& rest, lese_zustand& z, bool gelesen)
{
    if (rest.isEmpty())
        return;
    const auto& suche = registrierung().suche.nach_nummer;
    if (!suche) {
        // Records nobody reads are kept without their commander; one that is read needs it.
        if (gelesen)
            anschluss_fehlt_melden(QStringLiteral("Befehlshaber-Suche"));
        return;
    }
    const qint64 id = ganzzahl(feld(rest, k_tab, 1));
    if (id == z.cmdr_id)
        return;
    const qint64 index = suche(id);
    z.cmdr_index = index;
    z.cmdr_id = index >= 0 ? id : -1;
    z.gutschein_gruppe = -1;
}

void lese_zeile(const QString& zeile, lese_zustand& z)
{
    const QString tag = zeile.left(3).toUpper();
    const QString rest = zeile.size() > 4 ? zeile.mid(4) : QString();
    const auto& leser = registrierung().satz_leser;
    if (tag != QStringLiteral("KUC"))
        z.gruppe_unlesbar = false;

    if (einstellung_beim_laden(tag, rest))
        return;
    if (start_einstellungen().contains(tag))
        return;
    const auto it = leser.constFind(tag);
    if (eigene_saetze().contains(tag)) {
        if (it == leser.constEnd()) {
            cl_unbekannte_zeilen.append(zeile);
            return;
        }
        // Items of a voucher group belong to the group read last for this commander; those of a
        // group that could not be read stay unread with it.
        if (tag == QStringLiteral("KUC") && z.gutschein_gruppe < 0) {
            if (z.gruppe_unlesbar)
                cl_unbekannte_zeilen.append(zeile);
            return;
        }
        it->leser(tag, rest, zeile, z);
        return;
    }
    cmdr_aus_feld_null(rest, z, it != leser.constEnd());
    if (it == leser.constEnd()) {
        cl_unbekannte_zeilen.append(zeile);
        return;
    }
    if (rest.isEmpty() || z.cmdr_index < 0)
        return;
    it->leser(tag, rest, zeile, z);
}

// The writer of `block`; a block whose records are read but that has no writer is a fault of
// the wiring (they would be lost at this save).
const std::function<QString()>& schreiber_von(daten_block block)
{
    const speicher_register& r = registrierung();
    const auto& schreiber = r.block_schreiber.at(static_cast<std::size_t>(block));
    if (!schreiber) {
        for (const auto& eintrag : r.satz_leser) {
            if (eintrag.block == block) {
                anschluss_fehlt_melden(QStringLiteral("Schreiber des Blocks \"%1\"").arg(block_name(block)));
                break;
            }
        }
    }
    return schreiber;
}

// The text of `block`; empty when it has no writer.
QString block_text(daten_block block)
{
    const auto& schreiber = schreiber_von(block);
    return schreiber ? schreiber() : QString();
}

}

bool einstellung_beim_laden(const QString& tag, const QString& wert)
{
    flag_wert_ausser_bereich = false;
    const auto melden = qScopeGuard([&tag] { melde_werte_ausser_bereich(tag); });
    for (const einstellungs_leser& l : k_einstellungen_beim_laden) {
        if (tag == l.tag) {
            l.lesen(wert);
            return true;
        }
    }
    return false;
}

QString export_aller_daten()
{
    Grund_funktionen::zeige_status(QStringLiteral("Speichere alle Inf- und Missionsdaten"));
    QStringList bloecke;
    bloecke << export_inf_daten();

    // Records no part of this program reads stand with the commanders, in their old order,
    // ahead of the journal-file states and missions that may refer to them.
    QStringList cmdrs;
    unlesbare_gutschein_items_beginnen();
    const QString befehlshaber = block_text(daten_block::befehlshaber);
    if (!befehlshaber.isEmpty())
        cmdrs << befehlshaber;
    unlesbare_gutschein_items_ohne_gruppe_aufbewahren();
    cmdrs << cl_unbekannte_zeilen;
    bloecke << cmdrs.join(k_crlf);
    // The journal-file states always take a line, empty or not; the blocks after them only
    // when they hold something.
    bloecke << block_text(daten_block::dateizustaende);
    for (const daten_block block : {daten_block::gemeldete_zeilen, daten_block::aktive_missionen,
                                    daten_block::beendete_missionen, daten_block::kolonisation}) {
        const QString text = block_text(block);
        if (!text.isEmpty())
            bloecke << text;
    }
    return bloecke.join(k_crlf);
}

void import_aller_daten(const QString& text)
{
    // Lines may end in CR LF or LF alone (a file edited by hand on another system).
    const QStringList zeilen = zeilen_von(text);
    cl_geladene_beendete_missionen.clear();
    cl_unbekannte_zeilen.clear();
    cl_unlesbare_gutschein_items.clear();
    lese_zustand z;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        if (zeile.trimmed().isEmpty())
            continue;
        // One record that cannot be read costs that record only: it is named on the error line
        // and kept as it stands, and the rest of the file loads.
        try {
            lese_zeile(zeile, z);
        } catch (const daten_lesefehler& f) {
            satz_unlesbar(zeile, i + 1, f.grund(), z);
        } catch (const std::exception& e) {
            satz_unlesbar(zeile, i + 1, QString::fromUtf8(e.what()), z);
        }
    }
    lade_moment_melden(lade_moment::hauptdatei_gelesen);

    // Developer mode keeps the construction projects in a file of their own, which wins when it
    // holds any text.
    if (zvf::flag_debug_build)
        datei_lesen(daten_datei::bauprojekte, zvf::e_beta_Baum_pfad);
}

}
