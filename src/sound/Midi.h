#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "EvtPile.h"
#include "FileSortie.h"
#include "GenerateurEtat.h"
#include "MidiClock.h"
#include "MidiOut.h"
#include "MidiOutputs.h"
#include "MidiPacer.h"
#include "Pile.h"
#include "Ports.h"
#include "Preview.h"
#include "TempoTools.h"
#include "model/Array1.h"
#include "model/Partition.h"

namespace tablo {

struct cConfig;

// What the window hears from the player. Every call arrives on the window's thread, through the
// dispatcher given to the player; none of them may block.
class EcouteurLecture {
public:
    virtual ~EcouteurLecture() = default;
    // The beat now heard: the cursor goes there. `nouvelleMesure` when the measure changed (the
    // track overview follows, the view scrolls).
    virtual void PositionLecture(int /*mesure*/, int /*accord*/, bool /*nouvelleMesure*/) {}
    // Playback ended (end of the song, a stop command, a change of the song). `curseur`: where the
    // cursor goes back to after playing the current bar.
    virtual void LectureArretee(std::optional<PositionCurseur> /*curseur*/) {}
    // The tempo to show changed (tempo events, coefficient).
    virtual void TempoAffiche(int /*tempo*/) {}
    // An output could not be opened: the text to show in an error box titled "Dlg-Erreur".
    virtual void ErreurSortie(const std::string& /*message*/) {}
    // The song browser is open and its song has played as far as its jump choice allows (or to
    // its end): the browser goes on to the next song. Comes after LectureArretee.
    virtual void ChansonSuivante() {}
};

// The song browser's jump choices ("No jump", "Jump after 1 bar" ... "Jump after the score"): how
// many measure ends a song plays before the next one, at most.
int FinsMaxNavigateur(int choixSaut);

// The player: plays the song through up to four MIDI outputs while the cursor follows.
//
// It unrolls the repeats into the play order, generates the events one measure ahead into each
// port's queue and hands them to the outputs a little ahead of the clock. Two timers drive it:
// Tick (follows the clock: tempo events, beat and measure changes, reading ahead) and Flush (hands
// queued events over). In the program a thread of its own runs both with the clock's due messages
// (DemarrerPilote); tests and offline rendering call them after moving a manual time source.
//
// The commands come from the window's thread; Tick and Flush from the pacing thread. Every public
// call takes the player's lock; the song is read only between a start and the following stop,
// and the window stops playback before it changes the song.
class cMidi {
public:
    cMidi(const TimeSource& temps, Dispatcher& dispatcher, MidiOutputs& sorties, ConfigurationPorts& ports);
    ~cMidi();
    cMidi(const cMidi&) = delete;
    cMidi& operator=(const cMidi&) = delete;

    // Null: nobody listens. The listener must outlive the player or be replaced first.
    void DefinirEcouteur(EcouteurLecture* ecouteur);
    // Effects, repeats, metronome, count-down, playing while entering.
    void LireReglages(const cConfig& config);

    // --- play commands ------------------------------------------------------------------------
    // Each clears the current-bar, marker and trainer modes, stops and starts again.
    void Lecture_JouerPosEC(const cPartition& song);   // from the cursor
    void Lecture_JouerDebut(cPartition& song);        // the cursor first to measure 1
    // The current bar alone, from its first beat; the cursor comes back where it was at the stop.
    void Lecture_JouerMesureEC(cPartition& song);
    // From marker n (1-based among the song's markers); with the loop, back to it at the next
    // marker or at the end.
    void Lecture_JouerMarker(cPartition& song, int marker);
    // The speed trainer: measures MesDeb..MesFin in a loop until stopped, starting at TempoDeb and
    // moving by the step after each pass, held at TempoFin; the song's own tempo changes are not
    // heard. The cursor goes to MesDeb. The run is kept for the trainer's next opening.
    void Lecture_SpeedTrainer(cPartition& song, const SpeedTrainerRun& run);
    // The last run the trainer accepted, if any.
    std::optional<SpeedTrainerRun> DerniereSeance() const;
    // Starts from the cursor in the modes set.
    void Demarrer(const cPartition& song);
    // Starts from `depart` instead of the song's cursor (offline rendering).
    void Demarrer(const cPartition& song, const PositionCurseur& depart);
    // Stops the clock; every output is silenced and nothing more is handed over.
    void Arreter();

    // --- the timers ----------------------------------------------------------------------------
    void Tick();
    void Flush();
    // Tick, Flush and the clock's due messages: one step of the pacing thread.
    void Avancer();
    // Live pacing from a thread of the clock every `periode`; Flush then hands events over at that
    // period. Stopped by ArreterPilote or the destructor.
    void DemarrerPilote(std::chrono::microseconds periode = std::chrono::microseconds(2000));
    void ArreterPilote();
    // How often Flush is called when something else than the pilot drives it (the window's
    // timer): events are handed over far enough ahead to cover two such periods.
    void DefinirPeriodeRemise(std::chrono::microseconds periode);

    // The beat under the cursor, at once, while entering notes (only with "JouerPendantSaisie").
    void JouerAccord(const cPartition& song);
    // The same whatever the setting: a dialog's "Listen" on the beat it edits.
    void EcouterAccord(const cPartition& song);

    // The song browser opened with that jump choice (its index), or closed (nothing). While it
    // is open, a song stops after the measures its choice allows and the browser hears
    // ChansonSuivante; there is no count-down. Taken into account at the next start.
    void DefinirNavigateur(std::optional<int> choixSaut);

    // --- tempo, modes --------------------------------------------------------------------------
    void DefinirTempo(int tempo);
    // The coefficient commands (x 0.25 .. x 2.00) and the coefficient toggle: both set the song's
    // tempo again.
    void ChoisirCoefficient(double coefficient, int tempoChanson);
    void BasculerCoefficient(int tempoChanson);
    void SetMetronome(bool actif);
    void SetCountDown(bool actif);
    void SetEnBoucle(bool actif);
    // The mixer changed Mute or Solo: taken into account from the next hand-over. While playing,
    // the tracks that fall silent get "all notes off" at once, so no note of theirs hangs on.
    void MettreAJourMuteSolo(const cPartition& song);
    // The mixer changed a track's program or sound value while playing: the channel message goes
    // out at once on the track's main channel, and on its effects channel when that differs.
    // Nothing is sent when the player is stopped or the track's port has no open output.
    void EnvoyerReglageCanal(const cPiste& piste, std::uint8_t statut, std::uint8_t donnee1, std::uint8_t donnee2);
    // The cursor moved to another track while playing: the cursor follows that track's beats.
    void SuivreChangementPiste(int piste);
    // Stops and closes every output (the close-MIDI command, the port setup).
    void FermerSorties();
    // The MIDI setup's "play a sample with this output": every output closed, port 1 opened on
    // device `peripherique`, the open strings of track `piste` from the last string to string 1,
    // one every quarter at 300 a minute, each held a whole note. The setup closes the outputs
    // again when it ends (FermerSorties), whatever was chosen.
    bool EcouterPeripherique(const cPartition& song, int piste, int peripherique);
    // A dialog's preview (the chord being edited, a string's tuning, a curve) at once on the port
    // of track `piste`, at `tempo` quarters a minute; whatever preview was sounding is cut first.
    // Refused (false) while the song plays or when the port has no output.
    bool JouerPreview(const cPartition& song, int piste, int tempo, const std::vector<MessagePreview>& messages);
    // Ends a preview: the pending messages are dropped and the track's channels silenced.
    void ArreterPreview(const cPartition& song, int piste);

    // --- state -----------------------------------------------------------------------------------
    bool EnLecture() const;
    int TempoAffiche() const;
    double Coefficient() const;
    bool CoefActif() const;
    bool Metronome() const;
    bool CountDown() const;
    bool EnBoucle() const;
    int NumMesure() const;
    int NumAccord() const;
    int PosOrdre() const;
    std::vector<int> OrdreLecture() const;
    // Whether the last start cut the play order at its limit (repeat marks no real song has).
    bool OrdreCoupe() const;
    bool PortOuvert(int port) const;
    // Ticks handed over ahead of the clock, at the present tempo and hand-over period.
    double AvanceRemise() const;
    MidiClock& Horloge() { return *horloge_; }

private:
    using Avis = std::function<void(EcouteurLecture&)>;
    struct Relais {
        EcouteurLecture* ecouteur = nullptr;
    };

    bool PortActif(int port) const;
    void DemarrerLocked(const cPartition& song, PositionCurseur depart);
    void ArreterLocked();
    void PreparerLocked(const cPartition& song);
    void OuvrirPorts();
    void TickLocked();
    void MesureSuivante();
    void LireEnAvance();
    bool FinPassageTrainer() const;
    void GenererPorts(int mesure, double a, double b);
    void Fusionner(int port);
    void FlushJusque(double position);
    bool Muet(const cMyEvtMidiOut& e) const;
    void DefinirTempoLocked(int tempo);
    void LireMuteSolo(const cPartition& song);
    bool Silencieuse(int piste) const;
    void CouperNotes(const cPiste& piste);
    void EnvoyerPreviewLocked(MidiOut& sortie, int tempo, const std::vector<MessagePreview>& messages);
    const cMesurePiste* CelluleCourante() const;
    void Publier(Avis avis);
    void Envoyer();

    const TimeSource& temps_;
    Dispatcher& dispatcher_;
    MidiOutputs& peripheriques_;
    ConfigurationPorts& config_;
    std::shared_ptr<Relais> relais_ = std::make_shared<Relais>();

    mutable std::mutex mutex_;
    std::vector<Avis> avis_;  // notices waiting for the lock to be released
    std::unique_ptr<MidiClock> horloge_;
    Array1<std::unique_ptr<MidiOut>, NbPorts> sorties_;
    Array1<cPile, NbPorts> piles_;
    Array1<cMyHMidiOut, NbPorts> files_;
    Array1<std::vector<int>, NbPorts> pistesPort_;  // track number of each stack, 0 for the metronome
    Array1<int, NbPorts> nbPistes_{};
    cBasePile pileTempo_;
    EtatLecteur etat_;
    cPiste pisteMetronome_;
    const cPartition* song_ = nullptr;
    std::vector<char> mute_, solo_;  // per track number, as the mixer set them

    // Settings.
    bool playRepeats_ = true;
    bool jouerPendantSaisie_ = true;

    // Tempo.
    int tempoAffiche_ = 120;
    double coefficient_ = 0.5;
    bool coefActif_ = false;

    // Modes.
    bool metronome_ = false;
    bool countDown_ = false;
    bool enBoucle_ = false;
    bool mesureSeule_ = false;
    bool depuisMarker_ = false;
    int mesureMarker_ = 0;
    std::optional<PositionCurseur> positionSauvee_;
    std::optional<SpeedTrainerRun> trainer_;     // the trainer's run while it plays
    std::optional<SpeedTrainerRun> seance_;      // the last run accepted
    int tempoTrainer_ = 0;                       // the tempo of the pass being played

    // Playback.
    bool enLecture_ = false;
    bool actif_ = false;  // the timers run
    std::vector<int> ordre_;
    bool ordreCoupe_ = false;
    int posOrdre_ = 1;
    int numPiste_ = 1, numMesure_ = 1, numAccord_ = 1;
    double debutAccord_ = 0, finMesure_ = 0;
    bool countDownActif_ = false;
    double dureeCountDown_ = 0;
    bool soloActif_ = false;
    std::chrono::microseconds periodeRemise_{100000};
    std::optional<int> navigateur_;  // the browser's jump choice while it is open
    int nbFins_ = 0, finsMax_ = 0;   // measure ends heard, and the browser's limit

    // Destroyed first: its thread calls back into the player.
    std::unique_ptr<MidiPacer> pilote_;
};

}  // namespace tablo
