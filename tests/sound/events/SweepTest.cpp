// Random songs through the whole generator: whatever a song holds, every message is valid MIDI
// and no note is left hanging.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "SongFixture.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

// Checks one port's merged events; counts the notes still sounding per channel and key.
class Verificateur {
public:
    // Called for each merged event. An ASSERT failing here returns from Voir only, which is why
    // the test checks HasFatalFailure after each merge.
    void Voir(const cBasePile& pile, const cEvtPile& e) {
        ++nb;
        ASSERT_TRUE(std::isfinite(e.Temps));
        // Times may not go backwards within one merge. Since dernier starts at -1e18, the first
        // event always passes.
        ASSERT_GE(e.Temps, dernier) << "one merge out of order";
        dernier = e.Temps;
        // The high nibble is the message kind and the low one the channel. Only note off, note on,
        // control, program change and pitch wheel are allowed.
        const int genre = e.Statut & 0xF0;
        ASSERT_TRUE(genre == 0x80 || genre == 0x90 || genre == 0xB0 || genre == 0xC0 || genre == 0xE0)
            << "status " << int(e.Statut);
        ASSERT_LT(e.Donnee1, 128);
        ASSERT_LT(e.Donnee2, 128);
        ASSERT_EQ(e.Donnee3, 0);
        if (genre == 0xC0) {
            // Program change has one data byte, so the second stays zero.
            ASSERT_EQ(e.Donnee2, 0);
        }
        if (pile.EstMetronome) {
            // The metronome may only play note on or off on channel 10.
            ASSERT_TRUE(e.Statut == 0x99 || e.Statut == 0x89) << int(e.Statut);
        }
        // Counts per channel and key. A note on adds one; a note off removes one but never goes
        // below zero, so a stray note off passes while an unended note on is reported by Fin.
        int& n = sonnent[{e.Statut & 0x0F, e.Donnee1}];
        if (genre == 0x90) ++n;
        if (genre == 0x80 && n > 0) --n;
    }
    void Fin() const {
        // Channels are printed from 1.
        for (const auto& [cle, n] : sonnent) EXPECT_EQ(n, 0) << "channel " << cle.first + 1 << " key " << cle.second;
    }
    long nb = 0;
    double dernier = -1e18;
    std::map<std::pair<int, int>, int> sonnent;
};

// Damage a random song the way old or foreign files may: channels 0 or past 16, capos that push
// keys past 127, twelve-string and banjo flags on any track.
void Abimer(cPartition& song, std::mt19937& h) {
    for (int p = 1; p <= song.NbPistes(); ++p) {
        cPiste& t = *song.Piste(p);
        if (h() % 4 == 0) t.Canal = static_cast<int>(h() % 20);
        if (h() % 4 == 0) t.CanalE = static_cast<int>(h() % 20);
        if (h() % 3 == 0) t.Capo = static_cast<int>(h() % 60);
        t.DouzeStrings = h() % 2 == 0;
        t.Banjo5Cordes = h() % 3 == 0;
    }
    // Values past their ranges in beats and notes.
    const auto hasard = [&h](int de, int a) { return static_cast<std::int8_t>(de + static_cast<int>(h() % (a - de + 1))); };
    for (int m = 1; m <= song.NbMesures(); ++m)
        for (int p = 1; p <= song.NbPistes(); ++p)
            for (cAccord& b : song.EditerCellule(m, p)->Accords) {
                if (h() % 5 == 0) {
                    cTableMixEvent& mix = b.TableMix.emplace();
                    mix.Volume = hasard(-1, 127);
                    mix.DureeVolume = hasard(-5, 40);
                    mix.Instrument = hasard(-1, 127);
                    // Tempo is 0 one time in three, otherwise 0..1999.
                    mix.Tempo = static_cast<int>(h() % 3 == 0 ? 0 : h() % 2000);
                    mix.DureeTempo = hasard(-3, 20);
                    mix.Volume_All = h() % 2 == 0;
                }
                if (h() % 5 == 0) b.EffetsCrees().BrushDown = hasard(-3, 12);
                for (cNote& n : b.Notes) {
                    if (h() % 4 == 0) n.Dynamic = hasard(-2, 20);
                    // Notes without effects are skipped. Of the rest, only one in three (h() % 3
                    // == 0) gets out-of-range values.
                    if (!n.Effets || h() % 3) continue;
                    n.Effets->TrillPeriode = hasard(-2, 9);
                    n.Effets->TremoloP = hasard(0, 9);
                    if (n.Effets->Appogiature) {
                        n.Effets->Appogiature->Duree = hasard(-2, 9);
                        n.Effets->Appogiature->Dynamic = hasard(-2, 20);
                    }
                }
            }
}

TEST(RandomSongs, EveryMessageIsValidMidi) {
    long total = 0;
    // Seeds 1 to 300 each give one fixed case. Odd seeds are also damaged, and the same generator
    // then picks the player's state.
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        SCOPED_TRACE(graine);
        cPartition song;
        RemplirAleatoire(song, graine, 8, 5);
        std::mt19937 h(graine);
        if (graine % 2) Abimer(song, h);
        song.Informations.TripletFeel = h() % 2 == 0;
        EtatLecteur etat;
        etat.EnLecture = h() % 4 != 0;
        // Export is only ever set when not playing.
        etat.Export = !etat.EnLecture && h() % 2 == 0;
        etat.PlayEffects = h() % 5 != 0;
        for (int port = 1; port <= NbPorts; ++port) etat.LimitBend[port] = h() % 2 == 0;
        etat.TempoCourant = song.Tempo;
        etat.MetronomeVolume = static_cast<int>(h() % 17);
        cBasePile tempo;
        cPiste metronome;
        metronome.Canal = 10;
        cGenerateur g(song, etat, tempo);
        for (int numPort = 1; numPort <= NbPorts; ++numPort) {
            cPile port;
            // Each port gets a fresh stack and checker, and only port 1 gets the metronome. The
            // generator and tempo stack are shared by every port.
            port.Preparer(song, numPort, numPort == 1 ? &metronome : nullptr);
            Verificateur v;
            for (int m = 1; m <= song.NbMesures(); ++m) {
                g.GenererMesure(port, numPort, m, 0, song.Mesure(m)->DureeTicks);
                // The checker's order only holds within one merge, so it is reset before each.
                v.dernier = -1e18;  // each merge is in order; the player's queue sorts across them
                port.Fusionner([&](const cBasePile& p, const cEvtPile& e) { v.Voir(p, e); });
                // Catches ASSERT failures inside Voir, which only leave Voir itself.
                if (::testing::Test::HasFatalFailure()) return;
            }
            v.Fin();
            total += v.nb;
        }
        // The tempo events gathered from every port must have status 0 and a positive tempo.
        while (!tempo.EstVide()) {
            const cEvtPile e = tempo.Prendre();
            ASSERT_EQ(e.Statut, 0);
            ASSERT_GT(TempoEvenement(e), 0);
        }
    }
    EXPECT_GT(total, 10000);  // the songs did produce music
}

}  // namespace
}  // namespace tablo::test
