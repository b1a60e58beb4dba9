#include "programm/bio_werte_ergaenzung.h"

#include "core/aenderungs_meldungen.h"
#include "core/ed_bio_daten.h"
#include "core/einfache_datei.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/grund_funktionen_zustand.h"
#include "core/textdaten.h"
#include "exploration/bio_arten.h"
#include "journal/journal_dateien.h"
#include "programm/periodische_auswertung.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTimer>

namespace {

// Sales before this day paid other values.
const QString k_erster_tag = QStringLiteral("221129");

// The longest the tables' thread spends on the sales at one go.
constexpr qint64 k_scheibe_ms = 20;

QString fortschritt_text(qsizetype gelesen, qsizetype anzahl)
{
    return QStringLiteral("Biodaten: %1/%2").arg(gelesen).arg(anzahl);
}

// Names each file that could not be read on the error line.
void fehlende_melden(const bio_verkaufs_funde& funde)
{
    for (const QString& pfad : funde.fehlende_dateien)
        Grund_funktionen::fehler_anzeige(Textdaten::e_alle_texte.value(Textdaten::k_wtxt_Datei_nicht_gefunden_dp) + pfad);
}

}

bio_verkaufs_funde bio_verkaeufe_aus_journalen(const QStringList& dateien,
                                               const std::function<void(const QString&)>& fortschritt)
{
    bio_verkaufs_funde funde;
    qsizetype gelesen = 0;
    for (const QString& pfad : dateien) {
        if (QThread::currentThread()->isInterruptionRequested())
            break;
        QFile datei(pfad);
        QByteArray inhalt;
        // A pipe or a device named like a journal holds no sale: it is passed over, with a line in
        // the log.
        const auto geoeffnet = Datei_ein_und_ausgabe::einfache_datei_lesend_oeffnen(datei, pfad);
        if (geoeffnet == Datei_ein_und_ausgabe::oeffnen_ergebnis::offen)
            inhalt = datei.readAll();
        if (geoeffnet != Datei_ein_und_ausgabe::oeffnen_ergebnis::keine_datei
            && (!datei.isOpen() || datei.error() != QFileDevice::NoError)) {
            funde.fehlende_dateien.append(pfad);
        } else if (inhalt.contains("SellOrganicData") || inhalt.contains("sellorganicdata")) {
            // Element 0 is what stands before the first event; it is never a sale.
            const QStringList zeilen = Datei_ein_und_ausgabe::journal_events_aus_text(inhalt);
            for (qsizetype i = 1; i < zeilen.size(); ++i) {
                if (zeilen.at(i).contains(u"SellOrganicData", Qt::CaseInsensitive))
                    funde.verkaeufe.append(zeilen.at(i));
            }
        }
        ++gelesen;
        if (fortschritt)
            fortschritt(fortschritt_text(gelesen, dateien.size()));
    }
    return funde;
}

qsizetype bio_verkaeufe_uebernehmen(const bio_verkaufs_funde& funde)
{
    fehlende_melden(funde);
    for (const QString& zeile : funde.verkaeufe)
        Grund_funktionen::organische_werte_aus_verkauf_ermitteln(zeile);
    return funde.verkaeufe.size();
}

bio_werte_ergaenzung::bio_werte_ergaenzung(QObject* eltern) : QObject(eltern) {}

bio_werte_ergaenzung::~bio_werte_ergaenzung()
{
    if (m_faden) {
        m_faden->requestInterruption();
        m_faden->wait();
        delete m_faden.data();
    }
}

bool bio_werte_ergaenzung::starte()
{
    if (laeuft())
        return false;
    QStringList dateien;
    // Listing the folder is quick; a missing folder is told by the listing itself.
    Datei_ein_und_ausgabe::Lade_Files(k_erster_tag, Grund_funktionen::e_aktuelles_datei_datum, dateien);
    return starte_mit(dateien);
}

QStringList bio_werte_zeilen()
{
    QStringList zeilen;
    const QLocale ort;
    for (const auto& s : std::as_const(zentrale_variablen_festlegungen::cl_liste_aller_gef_bios)) {
        if (s)
            zeilen << s->e_generelle_bezeichnug + QStringLiteral("; ") + s->e_lokale_bezeichnung + QStringLiteral(": ")
                          + ort.toString(s->m_wert);
    }
    return zeilen;
}

bool bio_werte_ergaenzung::starte_mit(const QStringList& dateien)
{
    if (laeuft())
        return false;
    if (dateien.isEmpty())
        return false;
    Periodische_auswertung::Stoppe_periodische_auswertung(Periodische_auswertung::pause_grund::bio_werte);
    emit laeuft_geaendert(true);
    m_beenden_danach = false;
    zeige_fortschritt(fortschritt_text(0, dateien.size()));
    // The destructor waits for the thread, so this object outlives the work; what the worker
    // sends is queued to this object's thread and dropped if it is gone by then.
    m_faden = QThread::create([this, dateien] {
        bio_verkaufs_funde funde = bio_verkaeufe_aus_journalen(dateien, [this](const QString& text) {
            QMetaObject::invokeMethod(this, [this, text] { zeige_fortschritt(text); }, Qt::QueuedConnection);
        });
        if (QThread::currentThread()->isInterruptionRequested())
            return;
        QMetaObject::invokeMethod(this, [this, funde = std::move(funde)] { beenden(funde); }, Qt::QueuedConnection);
    });
    m_faden->start();
    return true;
}

void bio_werte_ergaenzung::beenden(const bio_verkaufs_funde& funde)
{
    if (m_faden) {
        m_faden->wait();
        m_faden->deleteLater();
        m_faden = nullptr;
    }
    fehlende_melden(funde);
    m_verkaeufe = funde.verkaeufe;
    m_naechster = 0;
    uebernehme_teil();
}

void bio_werte_ergaenzung::uebernehme_teil()
{
    // A species the sales add redraws the reference list: the sales are taught in slices, so
    // the window stays responsive however many there are.
    QElapsedTimer uhr;
    uhr.start();
    while (m_naechster < m_verkaeufe.size() && uhr.elapsed() < k_scheibe_ms)
        Grund_funktionen::organische_werte_aus_verkauf_ermitteln(m_verkaeufe.at(m_naechster++));
    if (m_naechster < m_verkaeufe.size()) {
        QTimer::singleShot(0, this, &bio_werte_ergaenzung::uebernehme_teil);
        return;
    }
    const qsizetype anzahl = m_verkaeufe.size();
    m_verkaeufe.clear();
    Grund_funktionen::zeige_status(QStringLiteral("Biodaten: %1 Verkäufe ausgewertet").arg(anzahl));
    Periodische_auswertung::starte_periodische_tickauswertung(Periodische_auswertung::pause_grund::bio_werte);
    emit laeuft_geaendert(false);
    emit fertig(anzahl);
    if (m_beenden_danach) {
        m_beenden_danach = false;
        emit beenden_faellig();
    }
}

bool bio_werte_ergaenzung::beenden_aufschieben()
{
    if (!zentrale_variablen_festlegungen::flag_alle_daten_speichern || !laeuft())
        return false;
    m_beenden_danach = true;
    zeige_fortschritt(m_fortschritt);
    return true;
}

void bio_werte_ergaenzung::zeige_fortschritt(const QString& text)
{
    m_fortschritt = text;
    const QString vorn = m_beenden_danach ? QStringLiteral("Beenden nach Bio-Suche: ") : QString();
    Grund_funktionen::zeige_status(vorn + text);
}
