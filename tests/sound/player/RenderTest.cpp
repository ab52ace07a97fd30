// The song rendered offline through the built-in synthesizer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "config/Config.h"
#include "sound/RenduWav.h"
#include "sound/events/SongFixture.h"
#include "support/SoundFont.h"

namespace tablo::test {
namespace {

class Render : public ::testing::Test, public Banc {
protected:
    cConfig config = AvecLaFonteDesTests();
    WavSound son;

    static cConfig AvecLaFonteDesTests() {
        cConfig c;
        c.SoundFont = kSoundFontDesTests;
        return c;
    }

    void Rendre() {
        std::string erreur;
        SynthOptions options = OptionsSynthetiseur(config);
        options.Effects = false;  // no reverb tail to blur the onsets
        ASSERT_TRUE(RendreChanson(song, config, options, son, erreur)) << erreur;
        ASSERT_EQ(son.Channels, 2);
    }
    double Secondes() const { return static_cast<double>(son.Samples.size() / 2) / son.SampleRate; }

    // The first frame from `depuis` whose left sample exceeds `seuil`, in seconds; -1 if none.
    double Attaque(double depuis, double jusque, int seuil) const {
        const auto debut = static_cast<size_t>(std::max(0.0, depuis) * son.SampleRate);
        const auto fin = std::min(son.Samples.size() / 2, static_cast<size_t>(jusque * son.SampleRate));
        for (size_t i = debut; i < fin; ++i)
            if (std::abs(son.Samples[2 * i]) > seuil) return static_cast<double>(i) / son.SampleRate;
        return -1;
    }
};

// Three measures with the second repeated, then a mix-table change to 60 a minute on the last:
// 2 + 2 + 2 seconds at 120, then 4 seconds at 60.
TEST_F(Render, TheSoundLastsAsTheSongWithRepeatsAndTempoChanges) {
    for (int m = 1; m <= 3; ++m) Note(m, 1, 1, m, -2);
    song.Mesure(2)->RenvDeb = true;
    song.Mesure(2)->RenvFin = 1;
    song.EditerCellule(3, 1)->Accord(1)->TableMix.emplace().Tempo = 60;
    Rendre();
    EXPECT_NEAR(Secondes(), 2 + 2 + 2 + 4, 0.05);
    config.ExportRepeats = false;
    Rendre();
    EXPECT_NEAR(Secondes(), 2 + 2 + 4, 0.05);
}

// Short notes with silences between them: each note starts within 5 ms of its time.
TEST_F(Render, NotesStartAtTheirScheduledTimes) {
    song.Tempo = 90;
    Note(1, 1, 1, 0, 1);                    // an eighth at quarter 0
    Beat(1, 2, 1).Etat = AccordSilence;
    Beat(1, 3, -1).Etat = AccordSilence;
    Note(1, 4, 2, 3, 1);                    // at quarter 3
    Beat(1, 5, 1).Etat = AccordSilence;
    Beat(2, 1, -1).Etat = AccordSilence;
    Beat(2, 2, 1).Etat = AccordSilence;
    Note(2, 3, 3, 2, 1);                    // at quarter 6.5
    Beat(2, 4, 0).Etat = AccordSilence;
    Rendre();
    if (const char* sortie = std::getenv("TABLO_RENDER_WAV")) WriteWavFile(sortie, son);
    const double noire = 60.0 / song.Tempo;
    for (double quarts : {0.0, 3.0, 6.5}) {
        SCOPED_TRACE(quarts);
        const double prevu = quarts * noire;
        // The first sample clearly above what was sounding just before.
        int fond = 0;
        for (double t = std::max(0.0, prevu - 0.03); t < prevu - 0.003; t += 1.0 / son.SampleRate)
            fond = std::max(fond, std::abs(int{son.Samples[2 * static_cast<size_t>(t * son.SampleRate)]}));
        const double attaque = Attaque(prevu - 0.03, prevu + 0.1, 4 * fond + 8);
        EXPECT_NEAR(attaque, prevu, 0.005);
    }
}

TEST_F(Render, AMissingSoundFontIsReported) {
    Note(1, 1, 1, 0);
    config.SoundFont = "/nonexistent/font.sf2";
    std::string erreur;
    EXPECT_FALSE(Fichier_Export_WAV(song, "/tmp/tablo-never-written.wav", config, erreur));
    EXPECT_NE(erreur.find("font"), std::string::npos);
}

}  // namespace
}  // namespace tablo::test
