/*
 * Changes the application font, the font setting and the scale factor for a test and restores them
 * when the object goes out of scope. The setting and the font have to be in place along with the
 * factor, since the factor is computed from both. The functions below load the font families the
 * longer constructor may be given, and one resets everything to fixed values instead of to what
 * was there before.
 */
#include "support/ui/schrift_auf_zeit.h"

#include "core/zentrale_variablen_festlegungen.h"
#include "ui/gemeinsam/massstab.h"
#include "ui/hauptfenster/haupt_fenster_layout.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace zvf = zentrale_variablen_festlegungen;

// The initialisers take the three old values before the body changes any of them.
schrift_auf_zeit::schrift_auf_zeit(int desktop_punkte, qint64 einstellung)
    : m_vorher(QApplication::font()), m_einstellung_vorher(zvf::k_font_size), m_faktor_vorher(massstab::faktor())
{
    // A copy of the present font, so that only the size differs and family and weight stay.
    QFont grund = m_vorher;
    grund.setPointSize(desktop_punkte);
    QApplication::setFont(grund);
    zvf::k_font_size = einstellung;
    massstab::setze_faktor(massstab::faktor_fuer_einstellung(grund, einstellung));
}

schrift_auf_zeit::schrift_auf_zeit(const QString& familie, int desktop_punkte, qint64 einstellung, QSize schirm)
    : m_vorher(QApplication::font()), m_einstellung_vorher(zvf::k_font_size), m_faktor_vorher(massstab::faktor())
{
    QFont grund = m_vorher;
    // Replaces the whole list of families, so that no earlier fallback family steps in before the
    // wanted one.
    grund.setFamilies({familie});
    grund.setPointSize(desktop_punkte);
    QApplication::setFont(grund);
    zvf::k_font_size = einstellung;
    // The default QSize is invalid and leads to the plain factor, just as in the other
    // constructor.
    if (schirm.isValid()) {
        massstab::wende_an(massstab::schrift_fuer_schirm(grund, einstellung, schirm, haupt_fenster_layout::k_entwurf));
        // Remembered because this path also sets state for the run which the three saved values do
        // not cover.
        m_lauf = true;
    } else {
        massstab::setze_faktor(massstab::faktor_fuer_einstellung(grund, einstellung));
    }
}

schrift_auf_zeit::~schrift_auf_zeit()
{
    // Undone only by an object that took the path with a screen; another one leaves the run's font
    // and the cap alone.
    if (m_lauf) {
        massstab::lauf_einstellung_loesen();
        massstab::setze_schrift_kappe(0);
    }
    // Put back from the saved values and not from defaults, so that scopes nested in one another
    // unwind step by step.
    zvf::k_font_size = m_einstellung_vorher;
    massstab::setze_faktor(m_faktor_vorher);
    QApplication::setFont(m_vorher);
}

namespace korvane_test {

namespace {

// A Debian package, named in the messages, and the font files to load from it.
struct familie {
    const char* paket;
    QStringList dateien;
};

// Built at the first call and kept for the program's life, so iterators and references into it
// stay valid. DejaVu Sans has no files listed: nothing is loaded for it, and only the check of the
// drawn family applies.
const QHash<QString, familie>& familien()
{
    static const QHash<QString, familie> alle{
        {QStringLiteral("DejaVu Sans"), {"fonts-dejavu-core", {}}},
        {QStringLiteral("Noto Sans"),
         {"fonts-noto-core",
          {QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"),
           QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf")}}},
        {QStringLiteral("Cantarell"),
         {"fonts-cantarell",
          {QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"),
           QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf")}}},
        {QStringLiteral("Nimbus Sans"),
         {"fonts-urw-base35",
          {QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"),
           QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf")}}},
    };
    return alle;
}

}

QStringList desktop_familien()
{
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Cantarell"),
            QStringLiteral("Nimbus Sans")};
}

QString familie_laden(const QString& name)
{
    // Kept across calls, so that a family's files are added to the font database once and not for
    // each test.
    static QHash<QString, bool> geladen;
    const auto it = familien().constFind(name);
    if (it == familien().constEnd())
        return QStringLiteral("Unbekannte Schriftfamilie %1").arg(name);
    if (!geladen.value(name)) {
        // Application fonts of this test program alone: the other tests and the help pictures
        // keep drawing with DejaVu only.
        for (const QString& datei : it->dateien) {
            // Checked apart from loading, so that the message can tell a file that is not
            // installed from one that cannot be read.
            if (!QFile::exists(datei))
                return QStringLiteral("Die Schrift der Tests fehlt: %1 (Debian-Paket %2: sudo apt-get install %2)")
                    .arg(datei, QString::fromLatin1(it->paket));
            if (QFontDatabase::addApplicationFont(datei) < 0)
                return QStringLiteral("Die Schrift %1 lässt sich nicht laden (Debian-Paket %2)")
                    .arg(datei, QString::fromLatin1(it->paket));
        }
        // Noted only after all files went in, so a call after a failure tries again and reports it
        // again.
        geladen.insert(name, true);
    }
    // Qt quietly substitutes another font for an unknown family. QFontInfo tells which one is
    // really used, so the substitution fails here and not later as odd measurements. "Nimbus Sans
    // [urw]" is cut to "Nimbus Sans" before the comparison.
    QFont probe(name);
    probe.setPointSize(10);
    // A family installed by more than one foundry is named with its foundry ("Nimbus Sans [urw]").
    if (QFontInfo(probe).family().section(QStringLiteral(" ["), 0, 0) != name)
        return QStringLiteral("Die Schriftfamilie %1 wird als %2 gezeichnet (Debian-Paket %3)")
            .arg(name, QFontInfo(probe).family(), QString::fromLatin1(it->paket));
    return {};
}

// Needs no earlier object: it sets fixed values, so it also clears up after a test that changed
// the globals directly.
void schrift_und_massstab_zurueck(const QFont& grund)
{
    zvf::k_font_size = 0;
    massstab::setze_faktor(1.0);
    massstab::setze_schrift_kappe(0);
    massstab::lauf_einstellung_loesen();
    QApplication::setFont(grund);
}

}
