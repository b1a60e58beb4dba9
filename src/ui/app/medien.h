#pragma once
// The program's built-in pictures and notification sounds.
//
// Each picture and each sound has one accessor that loads it from the program's resources on
// first use and keeps it for the rest of the run, so every help button of every window shares one
// picture and every notification replays one loaded sound. A picture that failed to load is asked
// for again at the next call; a sound is asked for at most once per run.

#include <QPixmap>
#include <QtGlobal>

class QSoundEffect;

namespace korvane_medien {
// Makes sure the resources compiled into the widget library are registered (a static library's
// resources are otherwise dropped by the linker).
void registriere_ressourcen();
// The picture of that resource name, cached; a null picture when it cannot be read.
QPixmap bild(const char* name);
}

// The question-mark icon of the general help buttons (24 x 24).
namespace _x_Fragezeichen24x24 {
QPixmap Fragezeichen24x24();
}
// The yellow question-mark icon of the help buttons of single pages and settings groups.
namespace _x_fragezeichen_gelb {
QPixmap fragezeichen_gelb();
}
// The emblem beside the about window's author line (128 x 128).
namespace _x_pendrel128x128 {
QPixmap pendrel128x128();
}
// The program's logo (128 x 128).
namespace _x_korvane {
QPixmap korvane();
}

// The six notification sounds. Each returns the one loaded sound, or nullptr when it could not be
// loaded; the sound belongs to the application and must not be deleted by the caller.
namespace _x_SMSTonSchiffshorn {
QSoundEffect* SMSTonSchiffshorn();
}
namespace _x_Ping {
QSoundEffect* Ping();
}
namespace _x_EineNeueNachricht {
QSoundEffect* EineNeueNachricht();
}
namespace _x_Schiffshorngeraeusche {
QSoundEffect* Schiffshorngeraeusche();
}
namespace _x_TimbaSoundEffectAcapella {
QSoundEffect* TimbaSoundEffectAcapella();
}
namespace _x_FairydustSound {
QSoundEffect* FairydustSound();
}

namespace korvane_medien {
// The sound of a sound index (0 to 5, the order of the settings pop-up); nullptr for any other
// index and for a sound that could not be loaded.
QSoundEffect* ton_zu_index(qint64 ton_index);
// Plays the notification of a sound index once: -1 the system beep, 0 to 5 the built-in sounds,
// anything else nothing. Does not wait for the sound to end.
void spiele_benachrichtigung(qint64 ton_index);
}
