#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Partition.h"

namespace tablo {

class cMidi;

// The fields of a mixer row, in the order the row shows them.
enum class TMixList {
    mMixLine,
    mNumPiste,
    mView,
    mSolo,
    mMute,
    mSoloMute,
    mNomPiste,
    mPort,
    mChannel,
    mChannelE,
    mInstrument,
    mVolume,
    mPan,
    mChorus,
    mReverb,
    mPhaser,
    mTremolo,
};

// What the user did on a field of a row.
enum class TMixActionQuoi { maSelectionPiste, maNouvelleValeur, maClicGauche, maClicDroit, maDblClic };

// The columns a gauge can show wide (a bar) or compact (the number alone).
enum class TJaugeList { jInstrument, jVolume, jPan, jChorus, jReverb, jPhaser, jTremolo };
inline constexpr int NbJauges = 7;

// The gauges show the song's 0..16 sound values three times larger, so a drag moves in finer
// steps than the value stored.
inline constexpr int EchelleJauge = 3;
inline constexpr int PositionMaxJauge = 16 * EchelleJauge;

// The values of one mixer row. Sound values are gauge positions (0..48).
struct TTX_MixTable_Values_UnePiste {
    std::int32_t NumPiste = 1;
    bool View = true;
    bool Solo = false;
    bool Mute = false;
    bool Batterie = false;
    std::string NomPiste;  // code-page bytes, as the track holds them
    std::int32_t Port = 1;
    std::int32_t Channel = 1;
    std::int32_t ChannelE = 1;
    std::int32_t Instrument = 24;
    std::int32_t Volume = 39;
    std::int32_t Pan = 24;
    std::int32_t Chorus = 39;
    std::int32_t Reverb = 39;
    std::int32_t Phaser = 39;
    std::int32_t Tremolo = 39;

    // The gauge position of a sound field (mVolume .. mTremolo).
    std::int32_t Jauge(TMixList champ) const;
};

// Whether a field is one of the six sound gauges.
bool EstJaugeSon(TMixList champ);
// The song value a gauge position stands for, rounded to the nearest (halves to even): the
// number the gauge shows and the value stored.
int ValeurJauge(int position);
// The next instrument of a right-click step (+1 or -1), never leaving the programs 0..127.
int PasInstrument(int instrument, int sens);

// The row of track `piste`.
TTX_MixTable_Values_UnePiste LigneMixage(const cPartition& song, int piste);
// The rows of every track, in track order.
std::vector<TTX_MixTable_Values_UnePiste> TableMixage(const cPartition& song);

// The changes a row's action makes to the song. `lecteur` hears them at once when it plays (it
// may be null); each returns true when the song changed, and then marks it changed.
//
// A sound gauge moved to `position`: the value of both the track's channel entries (main and
// effects) when it differs from the main entry's.
bool ChangerJauge(cPartition& song, int piste, TMixList champ, int position, cMidi* lecteur);
// Program `instrument` (0..127) for both the track's channel entries.
bool ChangerInstrument(cPartition& song, int piste, int instrument, cMidi* lecteur);
// Solo on silences every track without solo; setting one clears the other. The player
// recomputes who is heard.
void ChangerSolo(cPartition& song, int piste, bool solo, cMidi* lecteur);
void ChangerMute(cPartition& song, int piste, bool mute, cMidi* lecteur);

}  // namespace tablo
