/*
 * Reads and writes a song's per-track mixer settings. Rows are built from each track's channel
 * entry, with sound values multiplied by EchelleJauge into gauge positions; the Changer functions
 * go the other way, storing a value in both the main and effects entries, sending it to a playing
 * cMidi when one is given, and marking the song changed.
 */
#include "MixTable.h"

#include <algorithm>
#include <cmath>

#include "GenerateurCanaux.h"
#include "Midi.h"

namespace tablo {

namespace {

// Where a gauge keeps its value in a channel entry, and the controller that carries it.
struct Son {
    std::uint8_t CanalMidi::*valeur;
    std::uint8_t controleur;
};

// Any field not matched, mVolume included, maps to volume; ChangerJauge checks EstJaugeSon before
// calling this.
Son SonDe(TMixList champ) {
    switch (champ) {
    case TMixList::mPan: return {&CanalMidi::Balance, CtrlBalance};
    case TMixList::mChorus: return {&CanalMidi::Chorus, CtrlChorus};
    case TMixList::mReverb: return {&CanalMidi::Reverb, CtrlReverb};
    case TMixList::mPhaser: return {&CanalMidi::Phaser, CtrlPhaser};
    case TMixList::mTremolo: return {&CanalMidi::Tremolo, CtrlTremolo};
    default: return {&CanalMidi::Volume, CtrlVolume};
    }
}

// The track's main and effects channel entries (the same entry when both channels are one).
CanalMidi& EntreePrincipale(cPartition& song, const cPiste& t) {
    return song.Canaux[PortValide(t.Port)][CanalPrincipal(t)];
}
CanalMidi& EntreeEffets(cPartition& song, const cPiste& t) { return song.Canaux[PortValide(t.Port)][CanalEffets(t)]; }

}  // namespace

std::int32_t TTX_MixTable_Values_UnePiste::Jauge(TMixList champ) const {
    switch (champ) {
    case TMixList::mVolume: return Volume;
    case TMixList::mPan: return Pan;
    case TMixList::mChorus: return Chorus;
    case TMixList::mReverb: return Reverb;
    case TMixList::mPhaser: return Phaser;
    case TMixList::mTremolo: return Tremolo;
    // Fields that are not sound gauges have no position.
    default: return 0;
    }
}

// Relies on the six sound fields being declared one after another from mVolume to mTremolo.
bool EstJaugeSon(TMixList champ) { return champ >= TMixList::mVolume && champ <= TMixList::mTremolo; }

int ValeurJauge(int position) {
    // Example: position 31 gives 31 / 3 = 10.33, stored as 10; position 32 gives 11.
    return static_cast<int>(std::nearbyint(static_cast<double>(position) / EchelleJauge));
}

int PasInstrument(int instrument, int sens) { return std::clamp(instrument + sens, 0, 127); }

TTX_MixTable_Values_UnePiste LigneMixage(const cPartition& song, int piste) {
    TTX_MixTable_Values_UnePiste l;
    l.NumPiste = piste;
    const cPiste* t = song.Piste(piste);
    // A track number with no track returns the defaults with only NumPiste set.
    if (!t) return l;
    l.View = t->Visible;
    l.Solo = t->Solo;
    l.Mute = t->Mute;
    l.Batterie = t->Batterie;
    l.NomPiste = t->Nom;
    l.Port = t->Port;
    l.Channel = t->Canal;
    l.ChannelE = t->CanalE;
    const CanalMidi& e = EntreeCanal(song, *t);
    l.Instrument = e.Instrument;
    // Example: a stored volume of 13 shows as gauge position 39.
    l.Volume = EchelleJauge * e.Volume;
    l.Pan = EchelleJauge * e.Balance;
    l.Chorus = EchelleJauge * e.Chorus;
    l.Reverb = EchelleJauge * e.Reverb;
    l.Phaser = EchelleJauge * e.Phaser;
    l.Tremolo = EchelleJauge * e.Tremolo;
    return l;
}

std::vector<TTX_MixTable_Values_UnePiste> TableMixage(const cPartition& song) {
    std::vector<TTX_MixTable_Values_UnePiste> lignes;
    lignes.reserve(static_cast<size_t>(song.NbPistes()));
    // Tracks are numbered from 1.
    for (int t = 1; t <= song.NbPistes(); ++t) lignes.push_back(LigneMixage(song, t));
    return lignes;
}

bool ChangerJauge(cPartition& song, int piste, TMixList champ, int position, cMidi* lecteur) {
    const cPiste* t = song.Piste(piste);
    if (!t || !EstJaugeSon(champ)) return false;
    // Example: a position of 50 is clamped to 48 and stored as 16.
    const auto v = static_cast<std::uint8_t>(ValeurJauge(std::clamp(position, 0, PositionMaxJauge)));
    const Son son = SonDe(champ);
    // Only the main entry is compared: when it already holds the value, the effects entry is left
    // as it is and nothing is sent.
    if (EntreePrincipale(song, *t).*son.valeur == v) return false;
    EntreePrincipale(song, *t).*son.valeur = v;
    EntreeEffets(song, *t).*son.valeur = v;
    if (lecteur) lecteur->EnvoyerReglageCanal(*t, ControlChange, son.controleur, ValeurSon(v));
    song.Modifier();
    return true;
}

bool ChangerInstrument(cPartition& song, int piste, int instrument, cMidi* lecteur) {
    const cPiste* t = song.Piste(piste);
    // Unlike ChangerJauge, an unchanged program still counts as a change and is sent again.
    if (!t || instrument < 0 || instrument > 127) return false;
    EntreePrincipale(song, *t).Instrument = instrument;
    EntreeEffets(song, *t).Instrument = instrument;
    // A program change takes one data byte, so the second is 0.
    if (lecteur) lecteur->EnvoyerReglageCanal(*t, ProgramChange, static_cast<std::uint8_t>(instrument), 0);
    song.Modifier();
    return true;
}

void ChangerSolo(cPartition& song, int piste, bool solo, cMidi* lecteur) {
    cPiste* t = song.Piste(piste);
    if (!t) return;
    // Solo and mute do not mark the song changed.
    t->Solo = solo;
    if (solo) t->Mute = false;
    if (lecteur) lecteur->MettreAJourMuteSolo(song);
}

void ChangerMute(cPartition& song, int piste, bool mute, cMidi* lecteur) {
    cPiste* t = song.Piste(piste);
    if (!t) return;
    t->Mute = mute;
    if (mute) t->Solo = false;
    if (lecteur) lecteur->MettreAJourMuteSolo(song);
}

}  // namespace tablo
