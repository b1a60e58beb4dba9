#pragma once
// Helpers shared by the readers and writers of the data files; not for use outside the store.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <stdexcept>

namespace Datei_ein_und_ausgabe {

// A data file that could not be read: which file, which line (1-based; 0 when none) and why.
// Readers throw it; the loaders catch it and tell the user in German.
class daten_lesefehler : public std::runtime_error {
public:
    daten_lesefehler(const QString& grund, qint64 zeile = 0, const QString& datei = QString())
        : std::runtime_error(grund.toStdString()), m_grund(grund), m_zeile(zeile), m_datei(datei)
    {
    }
    QString grund() const { return m_grund; }
    qint64 zeile() const { return m_zeile; }
    QString datei() const { return m_datei; }
    // "Die Datei <datei> konnte in Zeile <n> nicht gelesen werden: <grund>"
    QString meldungstext() const;

private:
    QString m_grund;
    qint64 m_zeile;
    QString m_datei;
};

// The number at the start of a text (sign and decimal point, "." or ","); 0 when the text does
// not begin with a number.
double zahl_wert(QStringView text);
// That number cut toward zero and held inside the range of a 64-bit integer.
qint64 ganzzahl(QStringView text);
// Cuts a double toward zero into the 64-bit range.
qint64 abschneiden(double wert);
// Digits of the text with "." and "," ignored, read as a whole number (stored time stamps).
qint64 int64_ohne_trenner(QStringView text);
// Field n (1-based) of `text` split at `trenner`; empty when missing; CR and LF removed.
QString feld(const QString& text, QStringView trenner, int n);
// "1" or "0".
inline QString flag_text(bool wert) { return wert ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString zahl_text(qint64 wert) { return QString::number(wert); }

// Writes `inhalt` through a temporary file that replaces `pfad` only once complete; with
// `mit_sicherung` the previous version is kept as "<pfad>.bak". False when nothing was replaced.
bool schreibe_datei_atomar(const QByteArray& inhalt, const QString& pfad, bool mit_sicherung);
// Test aid: every write to a path ending in `pfad_endung` fails half-way (empty: none).
void setze_schreibfehler_fuer_test(const QString& pfad_endung);

// The journal-folder check of the "SOP:" record (the journal module's when plugged in).
bool checke_spielstandsordner(const QString& pfad);

// The settings records read with the rest of the main data file ("MCI", "CNI", "CFI", "GFN",
// "MMP", "BVP", "MPL"; tag in upper case); false for any other tag.
bool einstellung_beim_laden(const QString& tag, const QString& wert);

}
