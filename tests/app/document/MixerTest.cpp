// The mixer's row actions applied to the open song.
#include "DocumentFixture.h"
#include "app/document/Mixer.h"

namespace tablo::test {
namespace {

using Q = TMixActionQuoi;
using L = TMixList;

class MixerActions : public DocumentTest {
protected:
    MixerActions() {
        for (int t = 2; t <= 3; ++t) {
            cPiste* p = song().InsererPisteApres(song().DernierePiste());
            p->Canal = p->CanalE = t + 1;
        }
        song().Piste(1)->Canal = 1;
        song().Piste(1)->CanalE = 2;
    }
    MixerSuite Agir(int piste, L qui, Q quoi, int valeur = 0) {
        return TableMixageMixActionIntercepted(doc, nullptr, piste, qui, quoi, valeur);
    }
};

// Clicking another row's number, name or line makes its track current; clicking the current
// track's row asks for its properties.
TEST_F(MixerActions, SelectingARowMovesToItsTrackOrOpensItsProperties) {
    for (L qui : {L::mNumPiste, L::mNomPiste, L::mMixLine}) {
        song().AllerPiste(1);
        EXPECT_EQ(Agir(3, qui, Q::maSelectionPiste), MixerSuite::Rien);
        EXPECT_EQ(song().Curseur.Piste, 3);
        EXPECT_EQ(Agir(3, qui, Q::maSelectionPiste), MixerSuite::ProprietesPiste);
    }
    // In the multitrack view a hidden track cannot become current.
    doc.display().VueMultipiste = true;
    song().Piste(2)->Visible = false;
    Agir(2, L::mNumPiste, Q::maSelectionPiste);
    EXPECT_EQ(song().Curseur.Piste, 3);
}

TEST_F(MixerActions, TheCurrentTrackStaysShownInTheMultitrackView) {
    song().AllerPiste(2);
    doc.display().VueMultipiste = true;
    Agir(2, L::mView, Q::maNouvelleValeur, 0);
    EXPECT_TRUE(song().Piste(2)->Visible);
    Agir(3, L::mView, Q::maNouvelleValeur, 0);
    EXPECT_FALSE(song().Piste(3)->Visible);
    doc.display().VueMultipiste = false;
    Agir(2, L::mView, Q::maNouvelleValeur, 0);
    EXPECT_FALSE(song().Piste(2)->Visible);
}

// The port and channel cells open their menus, except while playing.
TEST_F(MixerActions, PortAndChannelMenusOnlyWhenStopped) {
    const std::vector<std::pair<L, MixerSuite>> cas = {
        {L::mPort, MixerSuite::MenuPort}, {L::mChannel, MixerSuite::MenuCanal}, {L::mChannelE, MixerSuite::MenuCanalEffets}};
    for (const auto& [qui, suite] : cas) {
        EXPECT_EQ(Agir(1, qui, Q::maClicGauche), suite);
        EXPECT_EQ(Agir(1, qui, Q::maClicDroit), suite);
    }
    doc.setPlaying(true);
    for (const auto& [qui, suite] : cas) EXPECT_EQ(Agir(1, qui, Q::maClicGauche), MixerSuite::Rien);
    doc.setPlaying(false);
}

TEST_F(MixerActions, InstrumentAndGaugesReachBothChannelEntries) {
    EXPECT_EQ(Agir(1, L::mInstrument, Q::maClicGauche), MixerSuite::Instruments);
    Agir(1, L::mInstrument, Q::maNouvelleValeur, 33);
    Agir(1, L::mInstrument, Q::maNouvelleValeur, 128);  // a step past the end is refused
    Agir(1, L::mVolume, Q::maNouvelleValeur, 48);
    Agir(1, L::mPan, Q::maNouvelleValeur, 0);
    for (int canal : {1, 2}) {
        EXPECT_EQ(song().Canaux[1][canal].Instrument, 33) << canal;
        EXPECT_EQ(song().Canaux[1][canal].Volume, 16) << canal;
        EXPECT_EQ(song().Canaux[1][canal].Balance, 0) << canal;
    }
    EXPECT_EQ(song().Canaux[1][3].Volume, CanalMidi{}.Volume);
    EXPECT_TRUE(song().Modifiee);
}

TEST_F(MixerActions, SoloAndMuteExcludeEachOther) {
    Agir(2, L::mMute, Q::maNouvelleValeur, 1);
    Agir(2, L::mSolo, Q::maNouvelleValeur, 1);
    EXPECT_TRUE(song().Piste(2)->Solo);
    EXPECT_FALSE(song().Piste(2)->Mute);
    Agir(2, L::mMute, Q::maNouvelleValeur, 1);
    EXPECT_FALSE(song().Piste(2)->Solo);
    EXPECT_TRUE(song().Piste(2)->Mute);
    // A row past the last track is ignored.
    EXPECT_EQ(Agir(9, L::mMute, Q::maNouvelleValeur, 1), MixerSuite::Rien);
}

}  // namespace
}  // namespace tablo::test
