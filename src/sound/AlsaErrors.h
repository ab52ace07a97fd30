#pragma once

// The ALSA library writes its errors to standard error unless told otherwise. On a machine
// without a sound card that is eight lines in the terminal at every start, from the MIDI ports and
// from the synthesizer's audio driver, though having no sound is a normal state here. The quiet
// handler keeps the first error instead, so that the warning about missing sound can say why.

#include <string>

namespace tablo {

// Installs the quiet handler, once for the process; later calls do nothing.
void InstallerErreursAlsaSilencieuses();
// The first error the ALSA library reported since the handler was installed, as one line
// ("pcm.c:2666 snd_pcm_open_noupdate: Unknown PCM default"), or empty.
std::string PremiereErreurAlsa();

}  // namespace tablo
