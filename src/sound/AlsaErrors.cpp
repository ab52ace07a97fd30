/*
 * Sends the ALSA library's error reports to a handler that formats only the first one into a
 * string kept for the whole process. A mutex guards that string, because reports can come from any
 * thread. A function-local static installs the handler once, and reading the kept error takes the
 * same lock.
 */
#include "sound/AlsaErrors.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tablo {

namespace {

std::mutex& Verrou() {
    static std::mutex m;
    return m;
}

std::string& Premiere() {
    static std::string s;
    return s;
}

// Called by the library from whichever thread met the error (the synthesizer's audio thread among
// them), hence the lock.
void Gestionnaire(const char* fichier, int ligne, const char* fonction, int, const char* format, ...) {
    std::lock_guard lock(Verrou());
    // Once one error is kept, later reports are dropped, so the text never changes afterwards.
    if (!Premiere().empty()) return;
    char message[512] = {};
    va_list args;
    va_start(args, format);
    // A null format counts as empty, and a longer message is cut to 511 characters.
    std::vsnprintf(message, sizeof message, format ? format : "", args);
    va_end(args);
    std::string texte;
    if (fichier) texte += std::string(fichier) + ":" + std::to_string(ligne) + " ";
    if (fonction) texte += std::string(fonction) + ": ";
    Premiere() = texte + message;
}

}  // namespace

void InstallerErreursAlsaSilencieuses() {
    static const bool installe = [] {
        snd_lib_error_set_handler(&Gestionnaire);
        return true;
    }();
    (void)installe;
}

std::string PremiereErreurAlsa() {
    std::lock_guard lock(Verrou());
    return Premiere();
}

}  // namespace tablo
