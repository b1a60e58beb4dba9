// Text files of the data tab's journal searches, for studying the game's events.

#include "journal/journal_dateien.h"

#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_zustand.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"
#include "journal/event_auswertung.h"
#include "store/datei_ein_und_ausgabe.h"

#include <QSaveFile>
#include <QStandardPaths>

namespace Datei_ein_und_ausgabe {

namespace {

const QString k_gleich = QString(91, u'=');
const QString k_sterne = QString(90, u'*');

QString tab_feld(const QString& eintrag, qint64 n) { return Basiczusatzfunktionen::mynthfield(eintrag, u"\t", n); }

}

QString eventbeispiele_text()
{
    QStringList namen{QStringLiteral("Liste aller Events"), k_gleich, QString()};
    QStringList beispiele{QString(), k_sterne, QStringLiteral("Beipiel pro Event"), k_sterne, QString()};
    // The search may refill the list meanwhile: its length is read again before each entry.
    const QStringList& liste = Auswertung_von_files::Event_namen;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString name = tab_feld(liste[i], 1);
        namen.append(name);
        beispiele << QString() << name << tab_feld(liste[i], 2);
    }
    // The two sections are joined directly: the example section's first, empty line makes
    // the break between them.
    return namen.join(QStringLiteral("\r\n")) + beispiele.join(QStringLiteral("\r\n"));
}

QStringList event_untertypen_zeilen()
{
    QStringList zeilen;
    if (Grund_funktionen::flag_untertyp) {
        zeilen << QStringLiteral("Liste aller Eventuntertypen von : ") + Grund_funktionen::event_fuer_untertyp << k_gleich
               << QString() << k_sterne << QStringLiteral("Beipiel pro Eventuntertyp") << k_sterne << QString();
        const QStringList& liste = Grund_funktionen::Event_untertyp_namen;
        for (qsizetype i = 0; i < liste.size(); ++i) {
            const QString wert = tab_feld(liste[i], 1);
            zeilen << wert << wert << tab_feld(liste[i], 2);
        }
    } else {
        zeilen << QStringLiteral("Beispiele für Event : ") + Grund_funktionen::event_fuer_suche << k_gleich << QString();
        const QStringList& liste = Auswertung_von_files::event_texte;
        for (qsizetype i = 0; i < liste.size(); ++i)
            zeilen << liste[i];
    }
    return zeilen;
}

void Speichere_eventbeispiele()
{
    const QString pfad = dienste().datei_speichern_dialog(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QStringLiteral("Elite dangerous Events.txt"),
        QStringLiteral("Speichern von Daten"), QStringLiteral("Speichern der Eventbeispiele"), QString());
    if (pfad.isEmpty())
        return;
    // The file is replaced only when the new text was written whole; a failure ends the export
    // and is told with its reason. The text is flushed before the commit: Qt 6.4's commit puts
    // the file in place even when writing out its buffer failed (a full disk), and a save file
    // not committed is dropped without touching the old file.
    QSaveFile datei(pfad);
    const QByteArray text = eventbeispiele_text().toUtf8();
    if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size() || !datei.flush() || !datei.commit())
        Grund_funktionen::melde_fehler(
            korvane_journal(), QStringLiteral("Die Eventbeispiele konnten nicht in \"%1\" gespeichert werden").arg(pfad),
            datei.errorString());
}

void Speichere_event_untertypen()
{
    const QStringList zeilen = event_untertypen_zeilen();
    const QString name = Grund_funktionen::flag_untertyp
        ? QStringLiteral("Elite dangerous Eventuntetypen von ") + Grund_funktionen::event_fuer_untertyp + QStringLiteral(".txt")
        : QStringLiteral("Elite dangerous Eventbsp von ") + Grund_funktionen::event_fuer_suche + QStringLiteral(".txt");
    Speichere_Text_daten(zeilen, name, zeilen.value(0),
                         Textdaten::wtxt(Textdaten::k_wtxt_Ermittelte_Daten_in_Datei_speichern));
}

}
