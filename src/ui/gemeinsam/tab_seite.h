#pragma once
// A page of a page panel that is a class of its own: it owns its control table, a typed member for
// each control and the slots of the events it handles. It takes the place of its page in the
// panel of the table that holds the panel (the window's frame, or the page around it), and builds
// its table in the window's coordinates, with the window's anchors.
//
// A page declares its controls once, in a member list:
//
//     #define MEINE_SEITE_ELEMENTE(X, S)
//         X(QPushButton, pb_speichern, "Pressed")   // a member, checked against the table
//         X(QLabel, Label3, "")
//         S(QPushButton, pb_lade, "Pressed")        // a control set "pb_lade[n]", by index
//
// The list gives the members (`TAB_SEITE_MITGLIEDER`), what the builder checks the table against
// (`TAB_SEITE_ERWARTUNGEN`) and their assignment after the build (`TAB_SEITE_ZUWEISUNGEN`). A row
// the list does not name, a control of another kind, or a declared event without its slot stops
// a debug build with the name; a release build shows it on the error line.

#include "ui/gemeinsam/fenster_bauer.h"

#include <QMap>
#include <QWidget>

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

// The kinds of control a page's table can hold, for the typed members every page declares.
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class haken_beschriftung;
class listen_feld;
class rechteck;
class segment_knopf;
class tab_leiste;

#define TAB_SEITE_MITGLIED(typ, name, ereignisse) typ* name = nullptr;
#define TAB_SEITE_SATZ_MITGLIED(typ, name, ereignisse) QMap<int, typ*> name;
#define TAB_SEITE_MITGLIEDER(liste) liste(TAB_SEITE_MITGLIED, TAB_SEITE_SATZ_MITGLIED)

#define TAB_SEITE_ERWARTUNG(typ, name, ereignisse) element_erwartung{#name, &typ::staticMetaObject, ereignisse, false},
#define TAB_SEITE_SATZ_ERWARTUNG(typ, name, ereignisse) element_erwartung{#name, &typ::staticMetaObject, ereignisse, true},
#define TAB_SEITE_ERWARTUNGEN(liste) liste(TAB_SEITE_ERWARTUNG, TAB_SEITE_SATZ_ERWARTUNG)

// The members' own types: a table's file may see the element kinds' names as well.
#define TAB_SEITE_ZUWEISUNG(typ, name, ereignisse) \
    name = bauer().element_als<std::remove_pointer_t<decltype(name)>>(QString::fromUtf8(#name));
#define TAB_SEITE_SATZ_ZUWEISUNG(typ, name, ereignisse) \
    name = bauer().satz_als<std::remove_pointer_t<decltype(name)::mapped_type>>(QString::fromUtf8(#name));
#define TAB_SEITE_ZUWEISUNGEN(liste) liste(TAB_SEITE_ZUWEISUNG, TAB_SEITE_SATZ_ZUWEISUNG)

// The page panels that hold page classes, with their page counts. The file of each panel's table
// checks the "seiten=" mark of the panel's row against this count when it is compiled
// (`seiten_marke`), and every page's place is checked against it (`seiten_platz`): a page number
// beyond the count fails the build, in every build.
struct seiten_feld_zahl {
    std::string_view feld;
    int seiten;
};
inline constexpr seiten_feld_zahl k_seiten_felder[] = {
    {"tp_main_tab_pp", 6},
    {"tp_routen_pp", 3},
    {"tp_Daten_auswertungs_panel_pp", 3},
};

// The page count of the panel `feld` in `k_seiten_felder`; -1 for a panel not listed.
consteval int seiten_des_felds(std::string_view feld)
{
    for (const seiten_feld_zahl& f : k_seiten_felder)
        if (f.feld == feld)
            return f.seiten;
    return -1;
}

// The number of the "seiten=" mark of the row `feld` of a table; -1 without row or mark.
consteval int seiten_marke(std::span<const element_zeile> zeilen, std::string_view feld)
{
    for (const element_zeile& z : zeilen) {
        if (std::string_view(z.name) != feld)
            continue;
        const std::string_view marken(z.einstellungen);
        const std::size_t stelle = marken.find("seiten=");
        if (stelle == std::string_view::npos)
            return -1;
        int zahl = 0;
        bool ziffer = false;
        for (std::size_t i = stelle + 7; i < marken.size() && marken[i] >= '0' && marken[i] <= '9'; ++i) {
            zahl = zahl * 10 + (marken[i] - '0');
            ziffer = true;
        }
        return ziffer ? zahl : -1;
    }
    return -1;
}

// The number of captions of the strip row `leiste` of a table (separated by "\n"); -1 without row.
consteval int beschriftungen(std::span<const element_zeile> zeilen, std::string_view leiste)
{
    for (const element_zeile& z : zeilen) {
        if (std::string_view(z.name) != leiste)
            continue;
        int n = 1;
        for (const char* c = z.text; *c; ++c)
            n += *c == '\n';
        return n;
    }
    return -1;
}

// For a static_assert in the file of a panel's table: its row `feld` marks as many pages as
// `k_seiten_felder` gives it, and its strip `leiste` (in `leisten`) has one caption per page.
consteval bool seiten_stimmen(std::span<const element_zeile> felder, std::string_view feld,
                              std::span<const element_zeile> leisten, std::string_view leiste)
{
    const int seiten = seiten_des_felds(feld);
    return seiten > 0 && seiten_marke(felder, feld) == seiten && beschriftungen(leisten, leiste) == seiten;
}

// Declared only, never defined: the compile-time checks below call them on a failure, which stops
// the build with their names.
void seiten_nummer_jenseits_der_seitenzahl_des_felds_in_k_seiten_felder();
void seiten_feld_fehlt_in_k_seiten_felder();

// Where a page goes: page `nummer` (from 1) of the page panel `feld`, checked when compiled.
struct seiten_platz {
    const char* feld;
    int nummer;
    consteval seiten_platz(const char* f, int n)
        : feld(f), nummer(n)
    {
        const int seiten = seiten_des_felds(f);
        if (seiten < 0)
            seiten_feld_fehlt_in_k_seiten_felder();
        if (n < 1 || n > seiten)
            seiten_nummer_jenseits_der_seitenzahl_des_felds_in_k_seiten_felder();
    }
};

class tab_seite : public QWidget {
    Q_OBJECT
public:
    ~tab_seite() override;

    // A control of this page or of a page inside it, by name; a member of a set as "name[index]".
    QObject* element(const QString& name) const;
    template <class T> T* element_als(const QString& name) const { return qobject_cast<T*>(element(name)); }
    // The failures of the build against the member list; empty when the table matched.
    const QString& bau_fehler() const { return m_bau_fehler; }
    // This page's events that reach no slot, and of those the ones a signal reports (see
    // fenster_bauer); pages inside this one answer for themselves.
    const QStringList& offene_ereignisse() const;
    const QStringList& wartende_ereignisse() const;
    // The pages put into this page's panels, in the order they were made.
    QList<tab_seite*> unterseiten() const;

protected:
    // Takes the place of page `platz.nummer` (from 1) of the page panel `platz.feld` that `eltern`
    // built: `tab_seite(rahmen, {"tp_main_tab_pp", 7})`.
    tab_seite(fenster_bauer& eltern, seiten_platz platz);

    // Builds the table against the member list and places the page's controls. Call it from the
    // constructor of the page class (its slots are known from then on), then assign the members.
    void baue(std::span<const element_zeile> zeilen, std::span<const element_erwartung> erwartet);
    fenster_bauer& bauer() const { return *m_bauer; }

private:
    std::unique_ptr<fenster_bauer> m_bauer;
    QString m_bau_fehler;
};

// The debug build stops on a table that does not match its page; a release build shows the
// failure on the error line. `wo` names the window or page.
void melde_bau_fehler(const QString& wo, const QString& fehler);
