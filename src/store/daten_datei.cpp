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

namespace zvf = zentrale_variablen_festlegungen;

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_tab = QStringLiteral("\t");
const QString k_crlf = QStringLiteral("\r\n");

anbindungen& anbindungen_objekt()
{
    static anbindungen a; // kein Modulzustand: hook table, set once at start
    return a;
}

// Settings records the start-up check reads (or nobody reads): this reader passes them over,
// and the settings writer writes them anew, so they are not kept either.
const QSet<QString>& start_einstellungen()
{
    static const QSet<QString> tags = {
        QStringLiteral("VRS"), QStringLiteral("WDW"), QStringLiteral("WDD"), QStringLiteral("FNT"),
        QStringLiteral("WRW"), QStringLiteral("WFW"), QStringLiteral("WFM"), QStringLiteral("SOP"),
        QStringLiteral("TKS"), QStringLiteral("FLG"), QStringLiteral("MBC"), QStringLiteral("MRC"),
        QStringLiteral("MAW"), QStringLiteral("DOP"), QStringLiteral("RNI"), QStringLiteral("ROI"),
        QStringLiteral("GLI"),
        // A closing record inside the file (one added by hand after it) is the frame's, not data.
        k_abschluss_tag};
    return tags;
}

// Records that stand on their own (not keyed by a commander id).
const QSet<QString>& eigene_saetze()
{
    static const QSet<QString> tags = {QStringLiteral("CDR"), QStringLiteral("FLS"), QStringLiteral("MSN"),
                                       QStringLiteral("AKD"), QStringLiteral("KUC"), QStringLiteral("CSC")};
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
    if (anbindung().verkauf_mtpl_indexe_erstellen)
        anbindung().verkauf_mtpl_indexe_erstellen(eintraege.join(k_tab));
    else
        zvf::e_verk_multipl = eintraege;
}

// The commander-keyed step: field 0 of the rest names the commander the record belongs to.
void cmdr_aus_feld_null(const QString& rest, lese_zustand& z)
{
    if (rest.isEmpty() || !anbindung().cmdr_index_aus_interne_id)
        return;
    const qint64 id = ganzzahl(feld(rest, k_tab, 1));
    if (id == z.cmdr_id)
        return;
    const qint64 index = anbindung().cmdr_index_aus_interne_id(id);
    z.cmdr_index = index;
    z.cmdr_id = index >= 0 ? id : -1;
    z.gutschein_gruppe = -1;
}

void lese_zeile(const QString& zeile, lese_zustand& z)
{
    const QString tag = zeile.left(3).toUpper();
    const QString rest = zeile.size() > 4 ? zeile.mid(4) : QString();
    const auto& leser = anbindung().satz_leser;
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
        it.value()(tag, rest, zeile, z);
        return;
    }
    cmdr_aus_feld_null(rest, z);
    if (it == leser.constEnd()) {
        cl_unbekannte_zeilen.append(zeile);
        return;
    }
    if (rest.isEmpty() || z.cmdr_index < 0)
        return;
    it.value()(tag, rest, zeile, z);
}

}

anbindungen& anbindung()
{
    return anbindungen_objekt();
}

bool einstellung_beim_laden(const QString& tag, const QString& wert)
{
    flag_wert_ausser_bereich = false;
    const auto melden = qScopeGuard([&tag] { melde_werte_ausser_bereich(tag); });
    if (tag == QStringLiteral("MCI") || tag == QStringLiteral("CNI")) {
        Grund_funktionen::next_cmdr_id = ganzzahl(wert);
    } else if (tag == QStringLiteral("CFI")) {
        zvf::e_fid_cid = wert.isEmpty() ? QStringList() : wert.split(k_tab);
    } else if (tag == QStringLiteral("GFN")) {
        zvf::e_gewaehlte_fraktionen = QString(wert).remove(QLatin1Char('\r'));
    } else if (tag == QStringLiteral("MMP")) {
        lese_mmp(wert);
    } else if (tag == QStringLiteral("BVP")) {
        zvf::flag_bgs_kaufpreis_anrechnen = wert == QStringLiteral("1");
    } else if (tag == QStringLiteral("MPL")) {
        lese_mpl(wert);
    } else {
        return false;
    }
    return true;
}

QString export_aller_daten()
{
    Grund_funktionen::zeige_status(QStringLiteral("Speichere alle Inf- und Missionsdaten"));
    const anbindungen& a = anbindung();
    QStringList bloecke;
    bloecke << export_inf_daten();

    // Records no part of this program reads stand with the commanders, in their old order,
    // ahead of the journal-file states and missions that may refer to them.
    QStringList cmdrs;
    if (a.export_cmdrs) {
        const QString text = a.export_cmdrs();
        if (!text.isEmpty())
            cmdrs << text;
    }
    cmdrs << cl_unbekannte_zeilen;
    bloecke << cmdrs.join(k_crlf);
    bloecke << (a.aktuelle_dateidaten_ausgeben ? a.aktuelle_dateidaten_ausgeben() : QString());
    if (a.aktive_missionen_zeilen)
        bloecke << a.aktive_missionen_zeilen();
    if (a.beendete_missionen_zeilen)
        bloecke << a.beendete_missionen_zeilen();
    if (a.export_kolonisationsdaten) {
        const QString projekte = a.export_kolonisationsdaten();
        if (!projekte.isEmpty())
            bloecke << projekte;
    }
    return bloecke.join(k_crlf);
}

void import_aller_daten(const QString& text)
{
    // Lines may end in CR LF or LF alone (a file edited by hand on another system).
    const QStringList zeilen = zeilen_von(text);
    cl_geladene_beendete_missionen.clear();
    cl_unbekannte_zeilen.clear();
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
    if (zvf::e_fid_cid.isEmpty() && anbindung().cmdr_fid_cid)
        zvf::e_fid_cid = anbindung().cmdr_fid_cid();

    // Developer mode keeps the construction projects in a file of their own, which wins when it
    // holds any text.
    if (zvf::flag_debug_build && anbindung().kolonisationsdatei_uebernehmen) {
        const QString bau = lade_text_file(zvf::e_beta_Baum_pfad, false);
        if (!bau.isEmpty() && bau != e_no_file)
            anbindung().kolonisationsdatei_uebernehmen(bau);
    }
}

}
