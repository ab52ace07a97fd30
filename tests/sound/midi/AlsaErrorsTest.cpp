// The ALSA library's errors are kept for the warning about missing sound, never printed.
#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <string>

#include "sound/AlsaErrors.h"

namespace tablo {
namespace {

// Opening a sound output that does not exist makes the library complain, as it does at start on
// a machine without a sound card.
int OuvrirSortieInconnue(const char* nom) {
    snd_pcm_t* pcm = nullptr;
    const int r = snd_pcm_open(&pcm, nom, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (r >= 0 && pcm) snd_pcm_close(pcm);
    return r;
}

TEST(ErreursAlsa, TheFirstErrorIsKeptAndNothingIsPrinted) {
    InstallerErreursAlsaSilencieuses();
    InstallerErreursAlsaSilencieuses();  // a second call changes nothing
    testing::internal::CaptureStderr();
    EXPECT_LT(OuvrirSortieInconnue("tablomatic_no_such_output"), 0);
    EXPECT_LT(OuvrirSortieInconnue("tablomatic_another_output"), 0);
    const std::string imprime = testing::internal::GetCapturedStderr();
    EXPECT_EQ(imprime, "");
    const std::string premiere = PremiereErreurAlsa();
    EXPECT_NE(premiere.find("tablomatic_no_such_output"), std::string::npos) << premiere;
    EXPECT_EQ(premiere.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace tablo
