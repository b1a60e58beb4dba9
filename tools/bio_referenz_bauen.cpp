// Builds the prepared bio reference file "VYK_bio_Daten.txt" that ships beside the program, from
// a snapshot of the Canonn statistics (one "<Species>.json" per species):
//  1. every species the snapshot's variants name is entered with the program's own rules for a
//     new species (its code from the variants' game names, its name, its value, its id in its
//     genus's block);
//  2. the snapshot is served on 127.0.0.1 and the program's own statistics import fills in the
//     environment of every species from it;
//  3. the reference tables are written as the program writes its reference file.
//
//     bio_referenz_bauen <snapshot folder> <output file>

#include "core/basiczusatzfunktionen.h"
#include "core/datei_ein_und_ausgabe_zustand.h"
#include "core/ed_bio_daten.h"
#include "programm/module_zuruecksetzen.h"
#include "core/textdaten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/bio_arten.h"
#include "exploration/bio_referenz.h"
#include "exploration/bio_suche.h"
#include "exploration/canon_import.h"
#include "support/http_test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QUrl>

#include <cstdio>

namespace zvf = zentrale_variablen_festlegungen;
namespace bz = Basiczusatzfunktionen;

namespace {

// The genera of surface biology: the word of their game code, and the distance in metres that
// samples of one species must lie apart (the colony range the game's codex gives).
struct gattung {
    const char* code;
    qint64 entfernung;
};
constexpr gattung k_gattungen[] = {
    {"Aleoids", 150},    {"Bacterial", 500}, {"Cactoid", 300}, {"Clypeus", 150},  {"Conchas", 150},
    {"Electricae", 1000}, {"Fonticulus", 500}, {"Fumerolas", 100}, {"Fungoids", 300}, {"Osseus", 800},
    {"Recepta", 150},    {"Shrubs", 150},    {"Stratum", 500}, {"Tubus", 800},    {"Tussocks", 200},
};

struct art {
    QString name;
    qint64 wert = 0;
    QString gattung_name; // the genus as the species' name shows it ("Bacterium")
};

void fehler(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        fehler(QStringLiteral("Aufruf: bio_referenz_bauen <Ordner mit den Statistiken> <Ausgabedatei>"));
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const QString ziel = QString::fromLocal8Bit(argv[2]);

    Grund_funktionen::alle_module_zuruecksetzen();
    Textdaten::definiere_texte();
    zvf::vyk_umwelt_daten();

    // The species of the snapshot, keyed by their game code.
    QMap<QString, art> arten;
    korvane_test::HttpTestServer server;
    if (!server.starte()) {
        fehler(QStringLiteral("Der lokale Server startet nicht."));
        return 1;
    }
    const QStringList dateien = ordner.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& datei_name : dateien) {
        QFile datei(ordner.filePath(datei_name));
        if (!datei.open(QIODevice::ReadOnly)) {
            fehler(QStringLiteral("%1: %2").arg(datei_name, datei.errorString()));
            return 1;
        }
        const QByteArray inhalt = datei.readAll();
        const QString spezies = datei_name.chopped(5);
        server.setze(QStringLiteral("/query/biostats/") + QString::fromLatin1(QUrl::toPercentEncoding(spezies)), 200,
                     inhalt);
        const QJsonObject varianten = QJsonDocument::fromJson(inhalt).object();
        for (const auto& v : varianten) {
            const QJsonObject variante = v.toObject();
            // "$Codex_Ent_Bacterial_01_O_Name;" is a variant of "$Codex_Ent_Bacterial_01_Name".
            const QStringList teile = variante.value(QStringLiteral("fdevname")).toString().split(u'_');
            if (teile.size() < 5)
                continue;
            const QString code = teile.mid(0, 4).join(u'_') + QStringLiteral("_Name");
            art& a = arten[code];
            a.name = bz::mynthfield(variante.value(QStringLiteral("name")).toString(), u" - ", 1).trimmed();
            a.wert = std::max(a.wert, qint64(variante.value(QStringLiteral("reward")).toDouble()));
            a.gattung_name = a.name.section(u' ', 0, 0);
            if (a.name != spezies)
                fehler(QStringLiteral("%1: die Variante heißt %2").arg(datei_name, a.name));
        }
    }

    // The genera, numbered from 101 in the order of their codes.
    qint64 nummer = 100;
    for (const gattung& g : k_gattungen) {
        auto genus = std::make_shared<ed_bio_daten>();
        genus->e_generelle_bezeichnug = QLatin1String(g.code);
        genus->m_wert = g.entfernung;
        genus->id = ++nummer;
        for (auto it = arten.cbegin(); it != arten.cend(); ++it) {
            if (it.key().contains(QLatin1String("_Ent_") + QLatin1String(g.code) + u'_'))
                genus->e_lokale_bezeichnung = it->gattung_name;
        }
        zvf::cl_bio_entf.append(genus);
    }
    for (auto it = arten.cbegin(); it != arten.cend(); ++it) {
        if (Suchen::suche_organic_val(it.key(), false) >= 0)
            continue;
        if (Grund_funktionen::erstelle_neues_bio_item(it.key(), it->name, it->wert) < 0) {
            fehler(QStringLiteral("%1: keine Gattung").arg(it.key()));
            return 1;
        }
    }

    Datei_ein_und_ausgabe::e_html_pfad_cannon_bios = server.adresse() + QStringLiteral("/query/biostats/");
    Auswertung_von_files::canon_bio_import import;
    int ergebnis = 0;
    QObject::connect(&import, &Auswertung_von_files::canon_bio_import::beendet, &app, [&](bool abgebrochen) {
        if (abgebrochen || !import.fehlgeschlagen().isEmpty()) {
            fehler(QStringLiteral("Ohne Statistik: ") + import.fehlgeschlagen().join(QStringLiteral(", ")));
            ergebnis = 1;
        } else {
            // The same text the program would write, read back the way the program reads it.
            const QString text = Bio_referenz::export_zusatzdaten();
            QSaveFile aus(ziel);
            if (!aus.open(QIODevice::WriteOnly) || aus.write(text.toUtf8()) < 0 || !aus.commit()) {
                fehler(QStringLiteral("%1: %2").arg(ziel, aus.errorString()));
                ergebnis = 1;
            } else {
                std::printf("%lld Arten in %s\n", static_cast<long long>(import.auswertungen().size()), qPrintable(ziel));
            }
        }
        app.quit();
    });
    import.starte(false);
    app.exec();
    return ergebnis;
}
