#pragma once
// The factions window's own state and the work of its page for editing faction lists, without
// any widget: the window shows what these methods give and passes in what the user did.
//
// The lists themselves live in `Inara_fraktions_bearbeitung::e_inara_fraktionen` for the whole
// run; this object lives as long as the window and starts from its defaults at every opening.

#include "factions/inara_seite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class fraktions_bearbeitung {
public:
    // ---- the window's properties ----
    QString e_zwi_systeme;                     // the built-in entry
    QStringList e_akt_gew_fraktions_systeme;   // the working selection of the entry edited
    QStringList e_alle_fraktionssysteme;       // the faction's systems from its last page
    qint64 w_gew_fraktions_liste = -10;        // entry edited; -1 a new one; -10 none shown yet
    bool flag_keine_cell_clicks = false;       // presses on the all-systems list are ignored
    qint64 w_gew_zeile = 0;                    // row of the last accepted press
    bool flag_nur_unausgew_systeme_zeigen = false;

    fraktions_bearbeitung();

    // A row of the entry list or the faction choice: the display name and the entry's index
    // (-1 for "Neuer Eintrag").
    struct auswahl_zeile {
        QString text;
        qint64 tag = -1;
    };
    // The rows of the entry list: "Neuer Eintrag", then every entry.
    static QList<auswahl_zeile> eintrags_zeilen();

    // The fields of the edited entry as shown.
    struct felder {
        QString anzeigename;
        QString fraktion;
        QString link;
    };
    // Shows entry `index` (-1 a new, empty entry). Gives the fields to show, or nothing when the
    // entry is shown already and its unsaved changes stay. An index that names no entry is
    // taken as a new entry.
    std::optional<felder> ausgew_fraktionsliste_darstellen(qint64 index);
    bool loeschen_erlaubt() const { return w_gew_fraktions_liste >= 0; }

    // Stores the edited entry: appended for a new one, else in place of the one edited.
    void daten_uebernehmen(const felder& f);
    // Removes the edited entry; false when none is edited.
    bool eintrag_loeschen();
    // Puts the entries into the order of `tags` (each an entry's index; -1 and unknown indexes
    // are skipped, entries not named keep their place after the named ones).
    void neu_ordnen(const QList<qint64>& tags);

    // ---- the two system lists ----
    struct alle_zeile {
        QString name;
        bool gewaehlt = false;
    };
    struct gewaehlt_zeile {
        QString name;
        qint64 tag = -1; // index of the first equal element of the working selection
    };
    struct auffuellung {
        QList<alle_zeile> alle;
        QList<gewaehlt_zeile> gewaehlt;
        QString anzahl_text; // "n Ausgewählte Systeme"
    };
    // Whether the lists may be refilled now: an entry is edited, or a new entry with a link of
    // more than 20 characters.
    bool auffuellen_erlaubt(const QString& link) const;
    // The lists' rows for the search text (a prefix, letter case ignored).
    auffuellung systeme_fuer_auswahl(const QString& such_text) const;
    // A press ticked (`angehakt`) or cleared a system of the all-systems list: the working
    // selection follows. True when it changed.
    bool haken_gesetzt(const QString& name, bool angehakt);
    // Removes the elements at `tags` of the working selection; tags outside it are skipped.
    void entfernen(QList<qint64> tags);

    // ---- a page, import and export ----
    // The systems of a presence page (the link texts of its rows' first cells) into
    // `e_alle_fraktionssysteme`. Nothing when the page is no presence page (no head cell or no
    // faction name): then false and nothing changes.
    bool inara_systeme_ausziehen(const ed_inara_webseite& seite);
    // Replaces the working selection by the lines of `text` that name one of the faction's
    // systems (whole name, letter case ignored; lines end in CR LF, LF or CR). Gives the number
    // of lines taken; an empty or missing text changes nothing and gives -1.
    qsizetype importieren(const QString& text);
    // The export's lines and suggested file name: choice 0 all systems, otherwise the selection;
    // `kurzname` is the faction's short name (`Grund_funktionen::fraktions_name_abkuerzen`).
    QStringList export_zeilen(int wahl) const;
    static QString export_dateiname(int wahl, const QString& kurzname);

    static QString anzahl_text(qsizetype n, qint64 text_index);
};
