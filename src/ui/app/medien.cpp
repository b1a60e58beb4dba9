/*
 * Loads pictures and sounds from the compiled-in resources and plays the notification sounds. Two
 * macros generate one accessor per file, each with its own static cache, and both kinds register
 * the resources before reading. A notification runs from its index through ton_zu_index() to the
 * accessor, which loads the sound on first use, and then to play(). The sound objects are children
 * of the application object, so it must exist before the first sound is requested.
 */
#include "ui/app/medien.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

// Outside any namespace: the macro declares the resource's registration function globally.
static void korvane_ressourcen_registrieren() { Q_INIT_RESOURCE(korvane); }

namespace korvane_medien {

namespace {
// The leading colon serves two forms: QFile and QPixmap take ":/korvane/Ping.wav", while ton()
// puts "qrc" in front to get the URL "qrc:/korvane/Ping.wav".
const QString k_praefix = QStringLiteral(":/korvane/");

// The state of one sound accessor: the loaded sound and whether a load was attempted.
struct ton_speicher {
    // Turns null when the application's clean-up deletes the sound. As `loaded` stays true, later
    // calls then return nullptr and load nothing.
    QPointer<QSoundEffect> permaSound;
    bool loaded = false;
};

QSoundEffect* ton(ton_speicher& speicher, const char* name)
{
    if (speicher.loaded)
        return speicher.permaSound;
    // Marked first, so a failed load is never retried in this run.
    speicher.loaded = true;
    registriere_ressourcen();
    const QString pfad = k_praefix + QLatin1String(name);
    // `loaded` is already set here, so a call made before the application object exists gives up
    // this sound for the whole run.
    if (!QFile::exists(pfad) || !QCoreApplication::instance())
        return nullptr;
    auto* effekt = new QSoundEffect();
    // Released while the application still exists: a sound effect taken down after it waits
    // for an event loop that is gone.
    static const bool aufraeumen_angemeldet = [] {
        // Registered once for all sounds, so it finds them by name among the application's direct
        // children. The object name and the parent set below must agree with this search, or a
        // sound would be missed.
        qAddPostRoutine([] { qDeleteAll(QCoreApplication::instance()->findChildren<QSoundEffect*>(
            QStringLiteral("korvane_ton"), Qt::FindDirectChildrenOnly)); });
        return true;
    }();
    Q_UNUSED(aufraeumen_angemeldet)
    effekt->setObjectName(QStringLiteral("korvane_ton"));
    effekt->setParent(QCoreApplication::instance());
    effekt->setSource(QUrl(QStringLiteral("qrc") + pfad));
    speicher.permaSound = effekt;
    return effekt;
}

}

void registriere_ressourcen()
{
    // A function-local static runs its initialiser once, so every loader can call this function
    // without registering again.
    static const bool registriert = [] {
        korvane_ressourcen_registrieren();
        return true;
    }();
    Q_UNUSED(registriert)
}

// Keeps no copy itself; the accessors generated below hold the cached picture.
QPixmap bild(const char* name)
{
    registriere_ressourcen();
    return QPixmap(k_praefix + QLatin1String(name));
}

}

// One cached picture per accessor; a null result is not kept, so a later call tries again.
#define KORVANE_BILD_ZUGANG(modul, funktion, datei)                                                \
    namespace modul {                                                                              \
    QPixmap funktion()                                                                             \
    {                                                                                              \
        static QPixmap gespeichert;                                                                \
        if (gespeichert.isNull())                                                                  \
            gespeichert = korvane_medien::bild(datei);                                             \
        return gespeichert;                                                                        \
    }                                                                                              \
    }

// With _x_Ping, Ping and "Ping.wav" this defines _x_Ping::Ping(). The static `speicher` belongs to
// that one function, so each sound has its own load state.
#define KORVANE_TON_ZUGANG(modul, funktion, datei)                                                 \
    namespace modul {                                                                              \
    QSoundEffect* funktion()                                                                       \
    {                                                                                              \
        static korvane_medien::ton_speicher speicher;                                              \
        return korvane_medien::ton(speicher, datei);                                               \
    }                                                                                              \
    }

KORVANE_BILD_ZUGANG(_x_Fragezeichen24x24, Fragezeichen24x24, "Fragezeichen24x24.png")
KORVANE_BILD_ZUGANG(_x_fragezeichen_gelb, fragezeichen_gelb, "fragezeichen_gelb.png")
KORVANE_BILD_ZUGANG(_x_pendrel128x128, pendrel128x128, "pendrel128x128.png")
KORVANE_BILD_ZUGANG(_x_korvane, korvane, "korvane.png")

// Qt's sound effect plays WAV only, so the sounds are WAV files of the same names.
KORVANE_TON_ZUGANG(_x_SMSTonSchiffshorn, SMSTonSchiffshorn, "SMS-Ton-Schiffshorn.wav")
KORVANE_TON_ZUGANG(_x_Ping, Ping, "Ping.wav")
KORVANE_TON_ZUGANG(_x_EineNeueNachricht, EineNeueNachricht, "Eine-Neue-Nachricht.wav")
KORVANE_TON_ZUGANG(_x_Schiffshorngeraeusche, Schiffshorngeraeusche, "Schiffshorngeraeusche.wav")
KORVANE_TON_ZUGANG(_x_TimbaSoundEffectAcapella, TimbaSoundEffectAcapella, "Timba-Sound-Effect-Acapella.wav")
KORVANE_TON_ZUGANG(_x_FairydustSound, FairydustSound, "Fairydust-Sound.wav")

#undef KORVANE_BILD_ZUGANG
#undef KORVANE_TON_ZUGANG

namespace korvane_medien {

// Only the requested sound is loaded. The numbers follow the order of the settings pop-up, so
// changing either order alone would play the wrong sound.
QSoundEffect* ton_zu_index(qint64 ton_index)
{
    switch (ton_index) {
    case 0: return _x_SMSTonSchiffshorn::SMSTonSchiffshorn();
    case 1: return _x_Ping::Ping();
    case 2: return _x_EineNeueNachricht::EineNeueNachricht();
    case 3: return _x_Schiffshorngeraeusche::Schiffshorngeraeusche();
    case 4: return _x_TimbaSoundEffectAcapella::TimbaSoundEffectAcapella();
    case 5: return _x_FairydustSound::FairydustSound();
    default: return nullptr;
    }
}

void spiele_benachrichtigung(qint64 ton_index)
{
    // Handled before the lookup, where -1 would fall into the default case and stay silent, as 6
    // does.
    if (ton_index == -1) {
        QApplication::beep();
        return;
    }
    if (QSoundEffect* effekt = ton_zu_index(ton_index)) {
        // The effect object is shared and keeps its loop count between calls, so the count is set
        // before each play.
        effekt->setLoopCount(1);
        effekt->play();
    }
}

}
