#pragma once
// A list with a heading row whose column widths follow a width text ("*,*,60,…,15%", see
// `spalten_breiten`) whenever the list changes size. It shows any table model; until its owner
// gives it one, it shows its own small model with the design headings and rows. Rows can be
// many thousands: the view draws only what is visible.
//
// It is drawn in the colour scheme as the lists' own painting does: the headings by `listen_kopf`,
// the cells by `zellen_delegat`, the room below the last row in the rows' fill `my_fill_color`.
// Each list chooses its grid lines, how a chosen row shows, whether a chosen row may be taken
// away, the sort mark and each column's alignment (the builder's list settings).

#include <QHash>
#include <QSet>
#include <QElapsedTimer>
#include <QTreeView>

#include <functional>

class QStandardItemModel;
class listen_kopf;

class listen_feld : public QTreeView {
    Q_OBJECT
public:
    explicit listen_feld(QWidget* parent = nullptr);

    // Headings, number of columns (at least the headings' count) and the width text. Its pixel
    // numbers are design pixels and grow with the windows' scale (`massstab`).
    void setze_spalten(const QStringList& ueberschriften, int spalten, const QString& breiten);
    QString breiten_angabe() const { return m_breiten; }
    // `gemessen`: the pixel numbers are widths measured on the list (its font, its real width)
    // and stand as they are.
    void setze_breiten_angabe(const QString& breiten, bool gemessen = false);
    // Widths by shares of the list's width ("27%,17%,27%,*"), whatever the font: each column at
    // least as wide as its heading needs and, for the columns of `ganz`, the texts of its rows,
    // taken from the columns of `gebend` in that order as far as they have room above their own
    // heading's need (`anteils_breiten`); what still does not fit ends in "..". The columns of
    // `bis_auf_punkte` (of `gebend`) give way below their heading's need as well, down to "..".
    // Applied anew whenever the list's room or rows change; another width text ends it.
    void setze_anteils_breiten(const QString& anteile, const QList<int>& ganz, const QList<int>& gebend,
                               const QList<int>& bis_auf_punkte = {});
    // The design model's rows (cells of a row in order).
    void setze_zeilen(const QList<QStringList>& zeilen);
    QStandardItemModel* entwurfs_modell() const { return m_entwurf; }

    Qt::Alignment spalten_ausrichtung(int spalte) const;
    void setze_spalten_ausrichtung(int spalte, Qt::Alignment ausrichtung);
    // Grid lines between the cells: none, between the columns, or between columns and rows.
    enum class gitter_art { keins, senkrecht, beide };
    gitter_art gitter() const { return m_gitter; }
    void setze_gitter(gitter_art art);

    // Rows at least `grund_zeilen` text lines high that grow, all alike, to the height the
    // tallest wrapped cell text drawn so far needs, so that no text is cut; they never shrink
    // while the list exists. 0 (the default): rows as high as the first row's content.
    void setze_wachsende_zeilen(int grund_zeilen);
    bool wachsende_zeilen() const { return m_grund_zeilen > 0; }
    // The rows' height while they grow (0 otherwise).
    int zeilen_hoehe() const;
    // The height the list needs to show `zeilen` rows whole below its heading row, its frame
    // included, in its font as it stands: each row as high as the tallest of its first rows, or
    // as a line of text where it has none yet. A window of fixed height sized so holds its rows
    // in every font family, whose line heights differ by a fifth at one point size.
    int hoehe_fuer_zeilen(int zeilen) const;
    // Each row as high as its own texts need, wrapped at their columns' widths, and at least a
    // line: a short text keeps a row of one line beside another that wraps to three. The
    // heights follow the columns when their widths change. The texts wrap.
    void setze_zeilen_nach_text(bool an);
    bool zeilen_nach_text() const { return m_zeilen_nach_text; }
    // The width a cell has for its content: its column's, less the tree's indent in the tree's
    // column.
    int zellen_breite(const QModelIndex& index) const;
    // Room above and below a cell's lines.
    static constexpr int k_zeilen_rand = 4;
    // The cell painter reports the height a drawn cell's text needs; a greater one lays the
    // rows out anew, once, after the painting.
    void braucht_zeilen_hoehe(int hoehe);
    // How a chosen row shows: in the style's highlight, in pure blue (0,0,255) with white text in
    // either scheme and whether or not the list has the focus (a tree's indent too), or like
    // every other row (no highlight, no focus frame).
    enum class auswahl_art { stil, blau, keine };
    auswahl_art auswahl_farbe() const { return m_auswahl; }
    void setze_auswahl_farbe(auswahl_art art);
    bool auswahl_sichtbar() const { return m_auswahl != auswahl_art::keine; }
    void setze_auswahl_sichtbar(bool an) { setze_auswahl_farbe(an ? auswahl_art::stil : auswahl_art::keine); }
    // True: once a row is chosen the user can choose another but not take the choice away
    // (a Ctrl+click or Ctrl+Space on the only chosen row changes nothing). Code still can.
    bool auswahl_erforderlich() const { return m_auswahl_erforderlich; }
    void setze_auswahl_erforderlich(bool an) { m_auswahl_erforderlich = an; }
    // The selection command of a list whose chosen row the user cannot take away: `befehl`, or
    // none where it would clear the only chosen row. For other views (tables) as well.
    static QItemSelectionModel::SelectionFlags behalte_auswahl(const QItemSelectionModel* auswahl, const QModelIndex& index,
                                                               QItemSelectionModel::SelectionFlags befehl);

    // The fill of the room below the rows where the list has fills of its own (a side window's
    // black); an invalid colour: `my_fill_color`.
    void setze_fuellung(const QColor& farbe);
    // True: headings wider than their columns wrap at their words, the heading row as high as
    // the most lines one needs (see `listen_kopf::setze_umbruch`).
    void setze_kopf_umbruch(bool an);
    // The width column `spalte` needs to show its heading whole (each word whole where the
    // headings wrap) and, with `mit_zeilen`, every text of the top rows whole as the cell
    // painter draws it.
    int ganz_bedarf(int spalte, bool mit_zeilen) const;
    // False: the heading shows no sort mark, whatever the list is sorted by.
    bool sortierpfeil() const;
    void setze_sortierpfeil(bool an);
    // True: columns keep the width their heading and texts need, and a horizontal scroll bar
    // shows when they are wider than the list (the width text is not used).
    bool waagrecht_rollbar() const { return m_rollbar; }
    void setze_waagrecht_rollbar(bool an);

    // True: a cell the model lets edit opens a multi-line text editor (a double click or the
    // edit key), in which its text can be selected and copied.
    bool mehrzeilig_bearbeitbar() const { return m_mehrzeilig; }
    void setze_mehrzeilig_bearbeitbar(bool an) { m_mehrzeilig = an; }

    // A text too wide for its cell (as wide as the cell or wider) ends in "..": the longest
    // beginning, at least two characters shorter than the text, that followed by ".." is
    // narrower than `breite`. Every list that neither wraps its texts nor has a rule of its own
    // shortens so. Just ".." where not even that fits.
    // A cell may hold a whole journal line of 50,000 characters: the beginning is found by
    // halving, measuring a few dozen beginnings at most and none much longer than what fits,
    // whatever the text's length.
    static QString mit_punkten(const QString& text, const QFontMetrics& mass, int breite);
    // The same with the width of a text as `messen` gives it.
    using text_mass = std::function<int(const QString& text)>;
    static QString mit_punkten(const QString& text, const text_mass& messen, int breite);
    // True when `text` is as wide as `breite` or wider. Of a long text only a beginning is
    // measured where that is already as wide.
    static bool mindestens_so_breit(const QString& text, const QFontMetrics& mass, int breite);

    // Rows `tiefe` levels below the top rows show in column `spalte` texts as wide as `muster` (a
    // voucher's date below its group): the column makes room for them, indented as the tree
    // indents those rows, before the shared columns keep room for their headings. With widths by
    // shares, a column that gives way gives no more than leaves it room for `muster`. An empty
    // `muster`: none.
    void setze_zeilen_muster(int spalte, const QString& muster, int tiefe = 1);
    // How far the tree indents the first cell of a row `tiefe` levels below the top rows.
    int einzug(int tiefe) const;
    // Column `spalte` shows amounts of credits: it makes room for every digit of the widest
    // amount among all its rows (those of closed groups too, so that opening one moves nothing)
    // before any other need, the shared columns giving way (see `spalten_breiten`); an amount that
    // still does not fit (a narrow list at a large font) ends in ".." with the whole amount in the
    // cell's tool tip. For lists of a few hundred rows: each change of rows measures them all.
    void setze_betrags_spalte(int spalte, bool an = true);
    bool ist_betrags_spalte(int spalte) const { return m_betrags_spalten.contains(spalte); }

    // A column whose too wide texts the owner shortens by its own rule instead of "..":
    // the rule gets the text, its width and the width the cell has for it, in pixels, and is
    // asked only when the text does not fit.
    using kuerzung = std::function<QString(const QString& text, int text_breite, int zell_breite)>;
    void setze_kuerzung(int spalte, kuerzung regel);
    const kuerzung* kuerzung_fuer(int spalte) const;

    void setModel(QAbstractItemModel* modell) override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool viewportEvent(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void drawBranches(QPainter* maler, const QRect& rect, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* ereignis = nullptr) const override;

private:
    void breiten_anwenden();
    // The room the columns are laid out in: the viewport's width, held where it flips (see there).
    int spalten_raum();
    void raum_vergessen();
    void betraege_geaendert();
    void betrags_daten_geaendert(const QModelIndex& oben_links, const QModelIndex& unten_rechts, const QList<int>& rollen);
    // The widest text of each amount column among all rows, in pixels of the list's font.
    QHash<int, int> breiteste_betraege() const;
    // The column that holds the tree's indent and disclosure marks.
    bool ist_baum_spalte(int spalte) const;

    QStandardItemModel* m_entwurf;
    QString m_breiten;
    bool m_breiten_gemessen = false;
    QList<Qt::Alignment> m_ausrichtungen;
    gitter_art m_gitter = gitter_art::keins;
    bool m_rollbar = false;
    bool m_mehrzeilig = false;
    QColor m_fuellung;
    int m_grund_zeilen = 0;
    int m_zeilen_hoehe = 0; // the tallest need reported so far
    bool m_zeilen_nach_text = false;
    auswahl_art m_auswahl = auswahl_art::stil;
    bool m_auswahl_erforderlich = false;
    QHash<int, kuerzung> m_kuerzungen;
    struct zeilen_muster {
        QString text;
        int tiefe = 1;
    };
    QHash<int, zeilen_muster> m_zeilen_muster;
    QSet<int> m_betrags_spalten;
    struct anteils_regel {
        QString anteile;
        QList<int> ganz;
        QList<int> gebend;
        QList<int> bis_auf_punkte;
    };
    anteils_regel m_anteils;
    // The viewport's widths the columns were last laid out in, and the list's size then.
    struct raum_verlauf {
        QSize bei;
        int zuletzt = -1;
        int vorher = -1;
        int fest = -1;
        QElapsedTimer seit;
    };
    raum_verlauf m_raum;
};
