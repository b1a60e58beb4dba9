#include "ui/app/fehler_berichte.h"

#include "core/dateityp.h"
#include "core/basiczusatzfunktionen.h"
#include "core/grund_funktionen_hilfe.h"
#include "core/plattform_dienste.h"
#include "core/protokoll.h"
#include "core/textdaten.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// The platform's own line end: the report file is read by people, not by the program.
#ifdef Q_OS_WIN
const QString k_zeilenende = QStringLiteral("\r\n");
#else
const QString k_zeilenende = QStringLiteral("\n");
#endif

QString entschluesselt(const char* name)
{
    if (!name)
        return QStringLiteral("unbekannter Fehler");
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> klar(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && klar ? klar.get() : name);
}

QString sende_bitte()
{
    return Textdaten::wtxt_oder(
        Textdaten::k_wtxt_an_tarrowby_senden,
        QStringLiteral("Bitte die gespeicherte Datei an den Hersteller von Korvane senden. Danke"));
}

}

fehler_info fehler_info::aus(const std::exception_ptr& ausnahme, const QStringList& ort)
{
    fehler_info info;
    try {
        if (ausnahme)
            std::rethrow_exception(ausnahme);
    } catch (const std::exception& e) {
        info.klassen_name = entschluesselt(typeid(e).name());
        const QString meldung = QString::fromUtf8(e.what()).trimmed();
        if (!meldung.isEmpty())
            info.stapel.append(meldung.split(QLatin1Char('\n')));
    } catch (...) {
        const std::type_info* typ = abi::__cxa_current_exception_type();
        info.klassen_name = entschluesselt(typ ? typ->name() : nullptr);
    }
    info.stapel.append(ort);
    return info;
}

unbehandelte_fehler::unbehandelte_fehler() : ticks(&Basiczusatzfunktionen::myticks) {}

QString unbehandelte_fehler::bericht(qint64 nummer, const fehler_info& fehler)
{
    QString b = QStringLiteral("Fehler start ") + k_zeilenende;
    b += QStringLiteral("FehlerNr: ") + QString::number(nummer) + k_zeilenende;
    b += Textdaten::wtxt_oder(Textdaten::k_wtxt_fehler_ist_dp, QStringLiteral("Fehler ist :")) + fehler.klassen_name
        + k_zeilenende;
    // The last stack entry carries no line end of its own: "Fehler ende" follows it directly.
    b += fehler.stapel.join(k_zeilenende);
    b += QStringLiteral("Fehler ende") + k_zeilenende;
    return b;
}

QString unbehandelte_fehler::datei_text() const
{
    return sende_bitte() + k_zeilenende + k_zeilenende + m_alle_fehler.join(k_zeilenende);
}

bool unbehandelte_fehler::Event_UnhandledException(const fehler_info* fehler)
{
    // Code that set a busy cursor and then failed never takes it back.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (!fehler)
        return true;

    const qint64 nummer = ++m_fehler_counter;
    m_alle_fehler.append(bericht(nummer, *fehler));
    qCCritical(korvane_programm).noquote() << m_alle_fehler.back();

    if (m_dialog_offen || ticks() <= m_next_error_time) {
        Grund_funktionen::fehler_anzeige(QStringLiteral("Programmfehler Nr.: ") + QString::number(nummer) +
                                         QStringLiteral(" abgefangen!!  Fehlertyp ist: ") + fehler->klassen_name);
        return true;
    }
    return zeige_dialog(fehler->klassen_name);
}

bool unbehandelte_fehler::zeige_dialog(const QString& klassen_name)
{
    QString meldung = klassen_name;
    if (m_fehler_counter > 1) {
        meldung += k_zeilenende +
                   Textdaten::wtxt_oder(Textdaten::k_wtxt_fehler_aufgetreten,
                                        QStringLiteral("Es ist ein Fehler aufgetreten. Bitte im folgenden Dialog "
                                                       "die Fehlerdatei abspeichern")) +
                   k_zeilenende + QString::number(m_fehler_counter) + QLatin1Char(' ') +
                   Textdaten::wtxt_oder(Textdaten::k_wtxt_Programmfehler_seit_der_letzten_Anzeige,
                                        QStringLiteral("Programmfehler seit der letzten Anzeige."));
    }

    m_dialog_offen = true;
    const int knopf = dienste().warn_dialog(meldung, sende_bitte(),
                                            {QStringLiteral("Fehlerdatei speichern"), QStringLiteral("Abbrechen")}, 1, 1);
    if (knopf == 0) {
        const QString pfad = dienste().datei_speichern_dialog(QString(), QStringLiteral("Korvane_fehler.txt"),
                                                              QStringLiteral("Fehlerdatei speichern"), QString(),
                                                              FileTypeGroup1::Text().erweiterungen);
        if (!pfad.isEmpty() && !speichere(pfad)) {
            // Everything is kept, so the next error offers all reports again.
            m_dialog_offen = false;
            dienste().meldung(QStringLiteral("Die Fehlerdatei konnte nicht gespeichert werden: ") + pfad);
            return false;
        }
    }
    m_dialog_offen = false;
    m_alle_fehler.clear();
    m_fehler_counter = 0;
    m_next_error_time = ticks() + 3600;
    return true;
}

bool unbehandelte_fehler::speichere(const QString& pfad) const
{
    QSaveFile datei(pfad);
    // The reports already carry the platform's line ends.
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray inhalt = datei_text().toUtf8();
    return datei.write(inhalt) == inhalt.size() && datei.commit();
}
