/*
 * Drives MIDI playback of a song. Play commands take the mutex, set the mode flags (single
 * measure, marker loop, speed trainer) and start playback. Starting builds the play order, opens
 * the ports, generates the first measure and the one after it, then starts the clock. Tick follows
 * the clock through beats and measures and generates each coming measure one measure ahead. Flush
 * hands the queued events of each port to its output a little ahead of the clock. Notices for the
 * listener are queued under the lock by Publier and posted by Envoyer only after the lock is
 * released; methods named ...Locked expect mutex_ to be held already.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>

#include "Generateur.h"
#include "GenerateurCanaux.h"
#include "OrdreLecture.h"
#include "config/Config.h"
#include "config/Language.h"

namespace tablo {

namespace {

constexpr double AvanceMinimale = TicksParNoire;  // a quarter note ahead of the clock
// MIDI controller 123, All Notes Off.
constexpr std::uint8_t CtrlToutesNotesOff = 123;

// A text from the language patch, or its key when no patch is loaded.
std::string Texte(const std::string& cle) {
    const std::string t = Translate(cle);
    return t == kTraductionIntrouvable ? cle : t;
}

std::string MessageSortieFermee(const std::string& nom) {
    // The first part's %s becomes the device name, and the two parts are joined by two carriage
    // returns.
    std::string debut = Texte("Gene-FermerAutreLogMIDI1");
    if (const auto p = debut.find("%s"); p != std::string::npos) debut.replace(p, 2, nom);
    else debut += " " + nom;  // no language patch: the key, still naming the device
    return debut + "\r\r" + Texte("Gene-FermerAutreLogMIDI2");
}

// Where the beat `accord` starts in its cell.
double PositionDansCellule(const cMesurePiste* cell, int accord) {
    // Sums the lengths of the beats before `accord`; for beats of 480, 240 and 240 ticks, beat 3
    // starts at 720. A number past the last beat counts every beat, and a null cell gives 0.
    double s = 0;
    if (!cell) return 0;
    for (int i = 1; i < accord && i <= cell->NbAccords(); ++i) s += cell->Accords[static_cast<size_t>(i - 1)].DureeTicks;
    return s;
}

}  // namespace

// The clock's RanOut notice stops the clock once a preview or a single beat has played out; during
// playback the end is found by Tick instead.
cMidi::cMidi(const TimeSource& temps, Dispatcher& dispatcher, MidiOutputs& sorties, ConfigurationPorts& ports)
    : temps_(temps), dispatcher_(dispatcher), peripheriques_(sorties), config_(ports) {
    // When a sounded beat has been played out, the clock stops.
    horloge_ = std::make_unique<MidiClock>(temps_, dispatcher_, [this](MidiNotice notice, int) {
        if (notice == MidiNotice::RanOut && !EnLecture()) Arreter();
    });
    // The metronome is a track of its own, on port 1 and drum channel 10, muted whenever the
    // metronome setting is off.
    pisteMetronome_.Nom = "Metronome";
    pisteMetronome_.Canal = pisteMetronome_.CanalE = 10;
    pisteMetronome_.Port = 1;
    pisteMetronome_.Batterie = true;
    pisteMetronome_.Mute = !metronome_;
}

cMidi::~cMidi() {
    // The pacer goes first so that no Tick or Flush runs during teardown. The relay loses its
    // listener, so notices already posted do nothing once they run.
    pilote_.reset();
    relais_->ecouteur = nullptr;
    std::lock_guard lock(mutex_);
    horloge_->StopSync();
}

void cMidi::DefinirEcouteur(EcouteurLecture* ecouteur) { relais_->ecouteur = ecouteur; }

void cMidi::LireReglages(const cConfig& config) {
    std::lock_guard lock(mutex_);
    etat_.LireReglages(config);
    playRepeats_ = config.PlayRepeats;
    jouerPendantSaisie_ = config.JouerPendantSaisie;
    metronome_ = config.Metronome;
    pisteMetronome_.Mute = !metronome_;
    countDown_ = config.CountDown;
}

// ------------------------------------------------------------------------------------ notices

void cMidi::Publier(Avis avis) { avis_.push_back(std::move(avis)); }

void cMidi::Envoyer() {
    std::vector<Avis> avis;
    {
        std::lock_guard lock(mutex_);
        // Notices are swapped out under the lock and posted without it, so a listener may call
        // back into cMidi.
        avis.swap(avis_);
    }
    // The weak pointer lets a notice that runs after this object is gone find no relay and do
    // nothing.
    std::weak_ptr<Relais> faible = relais_;
    for (Avis& a : avis) {
        dispatcher_.Post([faible, a = std::move(a)] {
            if (auto r = faible.lock(); r && r->ecouteur) a(*r->ecouteur);
        });
    }
}

// ------------------------------------------------------------------------------- play commands

void cMidi::Lecture_JouerPosEC(const cPartition& song) {
    {
        std::lock_guard lock(mutex_);
        // Any play command other than the speed trainer ends a trainer session and the
        // single-measure and marker modes.
        trainer_.reset();
        mesureSeule_ = depuisMarker_ = false;
        ArreterLocked();
        DemarrerLocked(song, song.Curseur);
    }
    Envoyer();
}

void cMidi::Lecture_JouerDebut(cPartition& song) {
    {
        std::lock_guard lock(mutex_);
        trainer_.reset();
        mesureSeule_ = depuisMarker_ = false;
        ArreterLocked();
        song.Curseur.Mesure = 1;
        song.Curseur.Accord = 1;
        song.BornerCurseur();
        DemarrerLocked(song, song.Curseur);
    }
    Envoyer();
}

void cMidi::Lecture_JouerMesureEC(cPartition& song) {
    {
        std::lock_guard lock(mutex_);
        trainer_.reset();
        depuisMarker_ = false;
        ArreterLocked();
        // The position is saved so that LectureArretee can hand the cursor back to where it was
        // when the measure stops.
        positionSauvee_ = song.Curseur;
        mesureSeule_ = true;
        song.Curseur.Accord = 1;
        song.BornerCurseur();
        DemarrerLocked(song, song.Curseur);
    }
    Envoyer();
}

void cMidi::Lecture_JouerMarker(cPartition& song, int marker) {
    {
        std::lock_guard lock(mutex_);
        trainer_.reset();
        mesureSeule_ = false;
        ArreterLocked();
        // An out-of-range marker number plays from the current cursor with no marker loop.
        if (marker >= 1 && marker <= song.NbMarkers()) {
            const int mesure = song.Markers()[static_cast<size_t>(marker - 1)]->Numero;
            song.Curseur.Mesure = mesure;
            song.Curseur.Accord = 1;
            song.BornerCurseur();
            depuisMarker_ = true;
            mesureMarker_ = mesure;
        }
        DemarrerLocked(song, song.Curseur);
    }
    Envoyer();
}

void cMidi::Lecture_SpeedTrainer(cPartition& song, const SpeedTrainerRun& run) {
    {
        std::lock_guard lock(mutex_);
        mesureSeule_ = depuisMarker_ = false;
        ArreterLocked();
        seance_ = run;
        trainer_ = run;
        tempoTrainer_ = run.TempoDeb;
        song.Curseur.Mesure = run.MesDeb;
        song.Curseur.Accord = 1;
        song.BornerCurseur();
        DemarrerLocked(song, song.Curseur);
        // The trainer's tempo is set after DemarrerLocked, which otherwise leaves the song's own
        // tempo.
        DefinirTempoLocked(tempoTrainer_);
    }
    Envoyer();
}

std::optional<SpeedTrainerRun> cMidi::DerniereSeance() const {
    std::lock_guard lock(mutex_);
    return seance_;
}

void cMidi::Demarrer(const cPartition& song) { Demarrer(song, song.Curseur); }

void cMidi::Demarrer(const cPartition& song, const PositionCurseur& depart) {
    {
        std::lock_guard lock(mutex_);
        DemarrerLocked(song, depart);
    }
    Envoyer();
}

void cMidi::Arreter() {
    {
        std::lock_guard lock(mutex_);
        ArreterLocked();
    }
    Envoyer();
}

// ---------------------------------------------------------------------------------- preparing

bool cMidi::PortActif(int port) const { return sorties_[port] && nbPistes_[port] > 0; }

void cMidi::OuvrirPorts() {
    // Ports whose tracks have all moved elsewhere are closed first.
    for (int p = 1; p <= NbPorts; ++p)
        if (sorties_[p] && nbPistes_[p] == 0) sorties_[p].reset();
    for (int p = 1; p <= NbPorts; ++p) {
        const cPortSortieConfig& c = config_.Ports[p];
        // Only a port with a device configured, some tracks and no open output is opened.
        if (c.Peripherique < 0 || sorties_[p] || nbPistes_[p] == 0) continue;
        sorties_[p] = peripheriques_.OpenMidiOut(c.Peripherique, p, *horloge_);
        if (!sorties_[p]) {
            const std::string message = MessageSortieFermee(c.NomPeripherique);
            Publier([message](EcouteurLecture& e) { e.ErreurSortie(message); });
            break;  // the later ports are not tried: playback goes on with those open
        }
    }
}

void cMidi::PreparerLocked(const cPartition& song) {
    ArreterLocked();
    song_ = &song;
    for (int p = 1; p <= NbPorts; ++p) {
        // A port with no device keeps a count of 0, so PortActif stays false for it even when
        // tracks point at it.
        nbPistes_[p] = 0;
        if (config_.Ports[p].Peripherique < 0) continue;
        for (int t = 1; t <= song.NbPistes(); ++t) nbPistes_[p] += song.Piste(t)->Port == p;
    }
    OuvrirPorts();
    // The per-port bend limits are copied before the bend ranges are sent to each track.
    for (int p = 1; p <= NbPorts; ++p) etat_.LimitBend[p] = config_.LimitBend[p];
    const auto sortie = [this](const cPiste& t) -> MidiOut* {
        return t.Port >= 1 && t.Port <= NbPorts ? sorties_[t.Port].get() : nullptr;
    };
    for (int t = 1; t <= song.NbPistes(); ++t)
        if (MidiOut* out = sortie(*song.Piste(t))) SendBendRange(*song.Piste(t), etat_.LimiteBend(song.Piste(t)->Port), *out);
    DefinirTempoLocked(song.Tempo);
    // Tempo changes of a previous run are dropped; the generator fills this stack anew.
    pileTempo_.Vider();
    for (int t = 1; t <= song.NbPistes(); ++t)
        if (MidiOut* out = sortie(*song.Piste(t))) SendChannelSounds(song, *song.Piste(t), *out);
}

void cMidi::LireMuteSolo(const cPartition& song) {
    // Both vectors are indexed by track number, and slot 0 stays unused. soloActif_ is true when
    // any track is soloed.
    mute_.assign(static_cast<size_t>(song.NbPistes()) + 1, 0);
    solo_.assign(static_cast<size_t>(song.NbPistes()) + 1, 0);
    soloActif_ = false;
    for (int t = 1; t <= song.NbPistes(); ++t) {
        mute_[static_cast<size_t>(t)] = song.Piste(t)->Mute;
        solo_[static_cast<size_t>(t)] = song.Piste(t)->Solo;
        soloActif_ = soloActif_ || song.Piste(t)->Solo;
    }
}

// ------------------------------------------------------------------------------------- start

void cMidi::DemarrerLocked(const cPartition& song, PositionCurseur depart) {
    // ordreCoupe_ receives the order builder's flag, which OrdreCoupe reports.
    ordre_ = ConstruireOrdreLecture(song, playRepeats_, &ordreCoupe_);
    PreparerLocked(song);
    for (int p = 1; p <= NbPorts; ++p) {
        files_[p].Vider();
        piles_[p].Piles.clear();
        pistesPort_[p].clear();
        // An inactive port keeps its queue and piles empty, so GenererPorts and FlushJusque skip
        // it.
        if (!PortActif(p)) continue;
        piles_[p].Preparer(song, p, p == 1 ? &pisteMetronome_ : nullptr);
        for (int t = 1; t <= song.NbPistes(); ++t)
            if (song.Piste(t)->Port == p) pistesPort_[p].push_back(t);
        // Fusionner pairs pile i with pistesPort_[i], so this list follows the port's tracks in
        // order, and the 0 added last on port 1 stands for the metronome pile.
        if (p == 1) pistesPort_[p].push_back(0);
    }
    DefinirTempoLocked(song.Tempo);
    etat_.TempoCourant = song.Tempo;
    etat_.Export = false;

    // A start position out of range is clamped: track, measure and beat all fall back to 1 at the
    // least.
    numPiste_ = std::clamp(depart.Piste, 1, std::max(1, song.NbPistes()));
    numMesure_ = std::clamp(depart.Mesure, 1, std::max(1, song.NbMesures()));
    const cMesurePiste* cell = song.Cellule(numMesure_, numPiste_);
    numAccord_ = cell ? std::clamp(depart.Accord, 1, std::max(1, cell->NbAccords())) : 1;
    const cMesure* header = song.Mesure(numMesure_);
    if (!header) return;
    const double debut = PositionDansCellule(cell, numAccord_);
    // Playing time counts from the start point, so the first measure ends after its remaining
    // length: starting at 960 in a 1920-tick measure, it ends at 960.
    finMesure_ = header->DureeTicks - debut;
    // posOrdre_ is the 1-based place of the current measure in ordre_.
    posOrdre_ = IndexDansOrdre(ordre_, numMesure_);
    debutAccord_ = 0;
    enLecture_ = etat_.EnLecture = true;

    piles_[1].TempsCourant = 0;
    dureeCountDown_ = 0;
    // Songs heard one after another from the browser start at once.
    const bool countDown = countDown_ && !navigateur_;
    if (PortActif(1) && countDown) {
        // The count-down is generated on port 1 as a whole measure of the starting measure, before
        // the music. Its length is subtracted from the clock in TickLocked so that playing time
        // starts at 0 after it.
        cGenerateur(song, etat_, pileTempo_).GenererMesure(piles_[1], 1, numMesure_, 0, header->DureeTicks, true);
        Fusionner(1);
        dureeCountDown_ = header->DureeTicks;
    }
    countDownActif_ = countDown;
    nbFins_ = 0;
    finsMax_ = FinsMaxNavigateur(navigateur_.value_or(0));
    // Whatever time port 1 reached after the count-down becomes the start of every port, so all
    // ports begin together.
    const double origine = piles_[1].TempsCourant;
    for (int p = 1; p <= NbPorts; ++p) piles_[p].TempsCourant = origine;
    GenererPorts(numMesure_, debut, header->DureeTicks);

    LireMuteSolo(song);
    // Notes a muted track left sounding on its channels are silenced at once.
    for (int t = 1; t <= song.NbPistes(); ++t) {
        const cPiste& piste = *song.Piste(t);
        // Only silenced tracks on a valid port are handled. Their main and effects channels both
        // get All Notes Off.
        if (!(piste.Mute || (soloActif_ && !piste.Solo)) || piste.Port < 1 || piste.Port > NbPorts) continue;
        if (MidiOut* out = sorties_[piste.Port].get()) {
            out->PutMidiOut({0, Statut(ControlChange, CanalPrincipal(piste)), CtrlToutesNotesOff, 0, 0});
            if (CanalEffets(piste) != CanalPrincipal(piste))
                out->PutMidiOut({0, Statut(ControlChange, CanalEffets(piste)), CtrlToutesNotesOff, 0, 0});
        }
    }
    Publier([m = numMesure_, a = numAccord_](EcouteurLecture& e) { e.PositionLecture(m, a, true); });
    // The measure after the first one is generated before the clock runs, and FlushJusque(0) hands
    // over the first lead of events.
    LireEnAvance();
    actif_ = true;
    FlushJusque(0);
    horloge_->StartSync();
}

void cMidi::GenererPorts(int mesure, double a, double b) {
    cGenerateur gen(*song_, etat_, pileTempo_);
    for (int p = 1; p <= NbPorts; ++p) {
        if (!PortActif(p)) continue;
        gen.GenererMesure(piles_[p], p, mesure, a, b);
        Fusionner(p);
    }
}

void cMidi::Fusionner(int port) {
    cPile& pile = piles_[port];
    const std::vector<int>& pistes = pistesPort_[port];
    cMyHMidiOut& file = files_[port];
    pile.Fusionner([&](const cBasePile& b, const cEvtPile& e) {
        // The pile's index within the port gives the track number; an index past pistesPort_ gives
        // 0, the metronome.
        const auto i = static_cast<size_t>(&b - pile.Piles.data());
        const int piste = i < pistes.size() ? pistes[i] : 0;
        file.Inserer(
            {piste == 0 ? &pisteMetronome_ : b.Piste, piste, e.Temps, e.Statut, e.Donnee1, e.Donnee2, e.Donnee3});
    });
}

// -------------------------------------------------------------------------------------- stop

void cMidi::ArreterLocked() {
    horloge_->StopSync();
    actif_ = false;
    // The clock always stops, but a stop notice goes out only when playback was running. It
    // carries the saved position only in single-measure mode.
    if (!enLecture_) return;
    enLecture_ = etat_.EnLecture = false;
    std::optional<PositionCurseur> retour;
    if (mesureSeule_) retour = positionSauvee_;
    Publier([retour](EcouteurLecture& e) { e.LectureArretee(retour); });
}

void cMidi::FermerSorties() {
    {
        std::lock_guard lock(mutex_);
        ArreterLocked();
        for (int p = 1; p <= NbPorts; ++p) sorties_[p].reset();
    }
    Envoyer();
}

bool cMidi::EcouterPeripherique(const cPartition& song, int piste, int peripherique) {
    bool ouvert = false;
    {
        std::lock_guard lock(mutex_);
        ArreterLocked();
        // Every output is closed before the chosen device is opened alone on port 1, so an earlier
        // playback's ports are gone afterwards.
        for (int p = 1; p <= NbPorts; ++p) sorties_[p].reset();
        const cPiste* t = song.Piste(piste);
        sorties_[1] = peripheriques_.OpenMidiOut(peripherique, 1, *horloge_);
        ouvert = sorties_[1] != nullptr;
        if (!ouvert) {
            const std::string message = MessageSortieFermee(peripheriques_.GetMidiOutDescription(peripherique));
            Publier([message](EcouteurLecture& e) { e.ErreurSortie(message); });
        } else if (t) {
            // The track's open strings are played one after another at 300 bpm.
            EnvoyerPreviewLocked(*sorties_[1], 300, NotesSuccessives(*t, CordesAVide(*t), 480, 1920));
        }
    }
    Envoyer();
    return ouvert;
}

void cMidi::EnvoyerPreviewLocked(MidiOut& sortie, int tempo, const std::vector<MessagePreview>& messages) {
    // Bpm becomes microseconds per quarter: 300 bpm gives 200000.
    horloge_->SetTempo(60000000 / std::max(1, tempo));
    std::int64_t dernier = 0;
    for (const MessagePreview& m : messages) {
        // Message ticks are absolute and are sent as deltas; a tick earlier than one already sent
        // goes with delta 0.
        sortie.PutMidiOut({static_cast<std::int32_t>(std::max<std::int64_t>(0, m.Tick - dernier)), m.Statut, m.Donnee1,
                           m.Donnee2, 0});
        dernier = std::max(dernier, m.Tick);
    }
    horloge_->StartSync();
}

bool cMidi::JouerPreview(const cPartition& song, int piste, int tempo, const std::vector<MessagePreview>& messages) {
    {
        std::lock_guard lock(mutex_);
        const cPiste* t = song.Piste(piste);
        // No preview while playback runs, and none for a track number that does not exist.
        if (enLecture_ || !t) return false;
        // PreparerLocked stops any earlier preview and opens the ports the song's tracks need.
        PreparerLocked(song);
        const int p = t->Port;
        if (p < 1 || p > NbPorts || !sorties_[p]) return false;
        CouperNotes(*t);
        EnvoyerPreviewLocked(*sorties_[p], tempo, messages);
    }
    Envoyer();
    return true;
}

void cMidi::ArreterPreview(const cPartition& song, int piste) {
    {
        std::lock_guard lock(mutex_);
        const cPiste* t = song.Piste(piste);
        if (enLecture_ || !t) return;
        ArreterLocked();
        CouperNotes(*t);
    }
    Envoyer();
}

// -------------------------------------------------------------------------------------- tick

int FinsMaxNavigateur(int choixSaut) {
    // Index 0 and any value outside 0..6 give 5000 measure ends before the browser moves to the
    // next song.
    constexpr int Limites[] = {5000, 1, 2, 5, 10, 25, 5000};
    return choixSaut >= 0 && choixSaut < 7 ? Limites[choixSaut] : 5000;
}

void cMidi::DefinirNavigateur(std::optional<int> choixSaut) {
    std::lock_guard lock(mutex_);
    navigateur_ = choixSaut;
}

void cMidi::Tick() {
    {
        std::lock_guard lock(mutex_);
        if (actif_ && enLecture_) TickLocked();
    }
    Envoyer();
}

void cMidi::TickLocked() {
    // Positions are clock ticks from the start of the run. e is playing time, which excludes the
    // count-down.
    const std::int64_t position = horloge_->GetPosition();
    const double e = static_cast<double>(position) - std::nearbyint(dureeCountDown_);
    // At most one tempo change due by now is taken per tick. While the trainer runs it is
    // discarded, since the trainer sets the tempo itself.
    if (const cEvtPile* t = pileTempo_.Premier(); t && t->Temps <= static_cast<double>(position)) {
        if (!trainer_) DefinirTempoLocked(TempoEvenement(*t));
        pileTempo_.Prendre();
    }
    const bool dansMesure = e < finMesure_;
    // Something is left to play while the order has measures past the current one, except in
    // single-measure mode; a trainer session never runs out.
    const bool reste = (static_cast<size_t>(posOrdre_) < ordre_.size() && !mesureSeule_) || trainer_;
    // Each measure end while browsing counts toward finsMax_; the count only grows when the
    // measure has ended and the browser is on.
    const bool limiteNavigateur = !dansMesure && navigateur_ && ++nbFins_ >= finsMax_;
    if (limiteNavigateur || (!dansMesure && !enBoucle_ && !reste)) {
        ArreterLocked();
        if (navigateur_) Publier([](EcouteurLecture& ec) { ec.ChansonSuivante(); });
        return;
    }
    if (dansMesure) {
        const cMesurePiste* cell = CelluleCourante();
        const cAccord* beat = cell ? cell->Accord(numAccord_) : nullptr;
        // At most one beat is passed per tick, and the last beat of the cell is never passed here;
        // that waits for the measure change.
        if (beat && e >= debutAccord_ + beat->DureeTicks && numAccord_ < cell->NbAccords()) {
            debutAccord_ += beat->DureeTicks;
            ++numAccord_;
            Publier([m = numMesure_, a = numAccord_](EcouteurLecture& ec) { ec.PositionLecture(m, a, false); });
        }
        return;
    }
    MesureSuivante();
}

void cMidi::MesureSuivante() {
    const int entendue = numMesure_;
    const int nbOrdre = static_cast<int>(ordre_.size());
    // A trainer pass that reached its last measure restarts at its first one, with the tempo of
    // the next pass.
    if (FinPassageTrainer()) {
        posOrdre_ = IndexDansOrdre(ordre_, trainer_->MesDeb);
        tempoTrainer_ = TempoPassageSuivant(*trainer_, tempoTrainer_);
        DefinirTempoLocked(tempoTrainer_);
    } else if (mesureSeule_ && enBoucle_) {
        // the same bar again
    } else if (depuisMarker_ && enBoucle_ &&
               (posOrdre_ >= nbOrdre || song_->Mesure(ordre_[static_cast<size_t>(posOrdre_)])->Marker)) {
        posOrdre_ = IndexDansOrdre(ordre_, mesureMarker_);
    } else if (posOrdre_ < nbOrdre) {
        ++posOrdre_;
    } else {
        // Wrapping to the song's start also brings back its tempo; without the loop TickLocked has
        // already stopped before this.
        posOrdre_ = 1;
        DefinirTempoLocked(song_->Tempo);
    }
    // In single-measure looping numMesure_ stays put, and an empty order leaves it unchanged.
    if (!(mesureSeule_ && enBoucle_) && !ordre_.empty()) numMesure_ = ordre_[static_cast<size_t>(posOrdre_ - 1)];
    const cMesure* header = song_->Mesure(numMesure_);
    // Measure ends add up in playing time: after a first measure ending at 960, a 1920-tick
    // measure ends at 2880.
    debutAccord_ = finMesure_;
    finMesure_ += header ? header->DureeTicks : 0;
    numAccord_ = 1;
    // The notice's flag tells whether the measure heard is a different one from the last.
    Publier([m = numMesure_, nouvelle = numMesure_ != entendue](EcouteurLecture& e) {
        e.PositionLecture(m, 1, nouvelle);
    });
    LireEnAvance();
}

void cMidi::LireEnAvance() {
    // The measure queued here must be the one MesureSuivante will choose next, so the two keep the
    // same cases in the same order. 0 queues nothing.
    int mesure = 0;
    const int nbOrdre = static_cast<int>(ordre_.size());
    if (FinPassageTrainer()) {
        mesure = trainer_->MesDeb;
    } else if (mesureSeule_) {
        // Without the loop the bar is not heard again: nothing is queued past its end.
        if (enBoucle_) mesure = numMesure_;
    } else if (posOrdre_ < nbOrdre) {
        const int suivante = ordre_[static_cast<size_t>(posOrdre_)];
        // Here posOrdre_, being 1-based, indexes the measure after the current one.
        mesure = depuisMarker_ && enBoucle_ && song_->Mesure(suivante)->Marker ? mesureMarker_ : suivante;
    } else if (enBoucle_) {
        mesure = depuisMarker_ ? mesureMarker_ : 1;
    }
    if (mesure < 1 || mesure > song_->NbMesures()) return;
    GenererPorts(mesure, 0, song_->Mesure(mesure)->DureeTicks);
}

// The trainer's pass ends with any measure from its last one on (a repeat may jump past it).
bool cMidi::FinPassageTrainer() const { return trainer_ && numMesure_ >= trainer_->MesFin; }

const cMesurePiste* cMidi::CelluleCourante() const { return song_ ? song_->Cellule(numMesure_, numPiste_) : nullptr; }

// ------------------------------------------------------------------------------------- flush

void cMidi::Flush() {
    {
        std::lock_guard lock(mutex_);
        if (actif_) FlushJusque(static_cast<double>(horloge_->GetPosition()));
    }
    Envoyer();
}

double cMidi::AvanceRemise() const {
    // Two hand-over periods at the present pace, and never less than a quarter note.
    const double ticksParUs = TicksParNoire / static_cast<double>(horloge_->Tempo());
    // Two hand-over periods at the clock's present tempo, in ticks. At 500000 µs per quarter and a
    // 10000 µs period, that is 0.04 quarter, so a quarter is used.
    return std::max(AvanceMinimale, std::ceil(2.0 * static_cast<double>(periodeRemise_.count()) * ticksParUs));
}

bool cMidi::Muet(const cMyEvtMidiOut& e) const {
    if (e.Piste == &pisteMetronome_) {
        // The count-down is heard even with the metronome off.
        return pisteMetronome_.Mute && !(countDownActif_ && e.Temps < dureeCountDown_);
    }
    return Silencieuse(e.NumPiste);
}

void cMidi::FlushJusque(double position) {
    // Events up to one lead past the clock are handed over, so the output has them before they are
    // due.
    const double limite = position + AvanceRemise();
    for (int p = 1; p <= NbPorts; ++p) {
        if (!PortActif(p)) continue;
        cMyHMidiOut& file = files_[p];
        while (!file.EstVide() && file.Premier().Temps <= limite) {
            const cMyEvtMidiOut e = file.Premier();
            file.RetirerPremier();
            const int genre = e.Statut & 0xF0;
            // A silent track's note off still goes when its note on went before the silence.
            const bool noteOff = genre == NoteOff || (genre == NoteOn && e.Donnee2 == 0);
            // Notes and pitch wheel of a silent track are dropped. A note off still goes when
            // Tenue says its note is still held, so no note is left hanging.
            if (Muet(e) && (genre == NoteOn || genre == NoteOff || genre == PitchWheel) &&
                !(noteOff && file.Tenue(e.Statut, e.Donnee1)))
                continue;
            // NoterEnvoi keeps the held-note record that Tenue reads.
            file.NoterEnvoi(e.Statut, e.Donnee1, e.Donnee2);
            const auto tick = static_cast<std::int64_t>(std::nearbyint(e.Temps));
            // An event before the last one handed over (a grace note before the start) goes at
            // once, and the later ones keep their places.
            const std::int64_t delta = std::max<std::int64_t>(0, tick - file.DernierEnvoi);
            sorties_[p]->PutMidiOut({static_cast<std::int32_t>(delta), e.Statut, e.Donnee1, e.Donnee2, e.Donnee3});
            file.DernierEnvoi = std::max(file.DernierEnvoi, tick);
        }
    }
}

void cMidi::Avancer() {
    // One step by hand with no pacer: the position is read, the events are handed over and the
    // clock is serviced.
    Tick();
    Flush();
    horloge_->Service();
}

void cMidi::DemarrerPilote(std::chrono::microseconds periode) {
    // The old pacer is destroyed before the period changes, so its callbacks never run with the
    // new period.
    pilote_.reset();
    {
        std::lock_guard lock(mutex_);
        periodeRemise_ = periode;
    }
    // Each period of the pacer follows the clock and then hands over events; the period also sets
    // the lead in AvanceRemise.
    pilote_ = std::make_unique<MidiPacer>(*horloge_, periode, [this] {
        Tick();
        Flush();
    });
}

void cMidi::ArreterPilote() { pilote_.reset(); }

void cMidi::DefinirPeriodeRemise(std::chrono::microseconds periode) {
    std::lock_guard lock(mutex_);
    periodeRemise_ = periode;
}

// ------------------------------------------------------------------------------ beat playing

void cMidi::JouerAccord(const cPartition& song) {
    {
        std::lock_guard lock(mutex_);
        // The lock is released before EcouterAccord, which takes it again.
        if (!jouerPendantSaisie_) return;
    }
    EcouterAccord(song);
}

void cMidi::EcouterAccord(const cPartition& song) {
    {
        std::lock_guard lock(mutex_);
        if (enLecture_) return;
        const int piste = song.Curseur.Piste, mesure = song.Curseur.Mesure, accord = song.Curseur.Accord;
        const cPiste* t = song.Piste(piste);
        const cMesurePiste* cell = song.Cellule(mesure, piste);
        const cAccord* beat = cell ? cell->Accord(accord) : nullptr;
        if (!t || !beat) return;
        double avance = 0;
        for (const cNote& n : beat->Notes)
            if (n.Effets && (n.Effets->Appogiature || n.Effets->Slide < 0)) avance = 120;
        PreparerLocked(song);
        const int p = t->Port;
        if (p < 1 || p > NbPorts || !sorties_[p]) return;
        cMyHMidiOut& file = files_[p];
        file.Vider();
        cPile& port = piles_[p];
        port.Piles.clear();
        // The port's piles hold only this track, so the beat is heard alone.
        port.Piles.emplace_back(t, &EntreeCanal(song, *t));
        pistesPort_[p] = {piste};
        etat_.EnLecture = etat_.Export = false;
        cGenerateur(song, etat_, pileTempo_).GenererAccord(port, p, mesure, piste, accord, port.Piles.front(), avance);
        Fusionner(p);
        horloge_->StartSync();
        // The whole beat is handed over at once; the output spaces it by the deltas.
        while (!file.EstVide()) {
            const cMyEvtMidiOut e = file.Premier();
            file.RetirerPremier();
            const auto tick = static_cast<std::int64_t>(std::nearbyint(e.Temps));
            sorties_[p]->PutMidiOut({static_cast<std::int32_t>(std::max<std::int64_t>(0, tick - file.DernierEnvoi)),
                                     e.Statut, e.Donnee1, e.Donnee2, e.Donnee3});
            file.DernierEnvoi = std::max(file.DernierEnvoi, tick);
        }
        // Tempo events pushed while generating the beat are dropped so they do not reach a later
        // run.
        pileTempo_.Vider();
    }
    Envoyer();
}

// ------------------------------------------------------------------------------------- tempo

void cMidi::DefinirTempoLocked(int tempo) {
    // A tempo of zero or less leaves the clock as it is.
    if (tempo <= 0) return;
    const double k = coefActif_ ? coefficient_ : 1.0;
    // The coefficient speeds the clock and the displayed tempo alike: 120 bpm with a coefficient
    // of 0.5 gives 1000000 µs per quarter and a display of 60.
    horloge_->SetTempo(static_cast<int>(std::nearbyint(60000000.0 / tempo / k)));
    tempoAffiche_ = static_cast<int>(std::nearbyint(tempo * k));
    Publier([t = tempoAffiche_](EcouteurLecture& e) { e.TempoAffiche(t); });
}

void cMidi::DefinirTempo(int tempo) {
    {
        std::lock_guard lock(mutex_);
        DefinirTempoLocked(tempo);
    }
    Envoyer();
}

void cMidi::ChoisirCoefficient(double coefficient, int tempoChanson) {
    {
        std::lock_guard lock(mutex_);
        // A non-positive coefficient keeps the previous one, but the coefficient still becomes
        // active.
        if (coefficient > 0) coefficient_ = coefficient;
        coefActif_ = true;
        DefinirTempoLocked(tempoChanson);
    }
    Envoyer();
}

void cMidi::BasculerCoefficient(int tempoChanson) {
    {
        std::lock_guard lock(mutex_);
        coefActif_ = !coefActif_;
        DefinirTempoLocked(tempoChanson);
    }
    Envoyer();
}

// ------------------------------------------------------------------------------------- modes

void cMidi::SetMetronome(bool actif) {
    std::lock_guard lock(mutex_);
    metronome_ = actif;
    pisteMetronome_.Mute = !actif;
}

void cMidi::SetCountDown(bool actif) {
    std::lock_guard lock(mutex_);
    countDown_ = actif;
}

void cMidi::SetEnBoucle(bool actif) {
    std::lock_guard lock(mutex_);
    enBoucle_ = actif;
}

bool cMidi::Silencieuse(int piste) const {
    const auto t = static_cast<size_t>(piste);
    // Track numbers outside the mute table, such as 0 for the metronome, are never silent here;
    // the metronome goes through Muet.
    if (piste < 1 || t >= mute_.size()) return false;
    return mute_[t] || (soloActif_ && !solo_[t]);
}

void cMidi::CouperNotes(const cPiste& piste) {
    if (piste.Port < 1 || piste.Port > NbPorts) return;
    MidiOut* out = sorties_[piste.Port].get();
    if (!out) return;
    // The read-ahead already handed over note ons that would start after the silence, and the
    // matching note offs, still waiting here, would then be held back: take those note ons back.
    const auto canal = [](int c) { return static_cast<std::uint16_t>(1u << ((c - 1) & 0x0F)); };
    cMyHMidiOut& file = files_[piste.Port];
    for (const auto& [statut, cle] : out->DropQueuedNoteOns(canal(CanalPrincipal(piste)) | canal(CanalEffets(piste))))
        file.NoterEnvoi(static_cast<std::uint8_t>(0x80 | (statut & 0x0F)), cle, 0);
    out->SendNow({0, Statut(ControlChange, CanalPrincipal(piste)), CtrlToutesNotesOff, 0, 0});
    if (CanalEffets(piste) != CanalPrincipal(piste))
        out->SendNow({0, Statut(ControlChange, CanalEffets(piste)), CtrlToutesNotesOff, 0, 0});
}

void cMidi::MettreAJourMuteSolo(const cPartition& song) {
    std::lock_guard lock(mutex_);
    std::vector<char> avant(static_cast<size_t>(song.NbPistes()) + 1, 0);
    // The silence of every track is noted before the update, so only newly silenced tracks are
    // cut. Tracks heard again resume with their next note ons.
    for (int t = 1; t <= song.NbPistes(); ++t) avant[static_cast<size_t>(t)] = Silencieuse(t);
    LireMuteSolo(song);
    if (!enLecture_) return;
    for (int t = 1; t <= song.NbPistes(); ++t)
        if (Silencieuse(t) && !avant[static_cast<size_t>(t)]) CouperNotes(*song.Piste(t));
}

void cMidi::EnvoyerReglageCanal(const cPiste& piste, std::uint8_t statut, std::uint8_t donnee1, std::uint8_t donnee2) {
    std::lock_guard lock(mutex_);
    // Channel settings change live only during playback; otherwise the next start sends them with
    // the channel sounds.
    if (!enLecture_ || piste.Port < 1 || piste.Port > NbPorts) return;
    MidiOut* out = sorties_[piste.Port].get();
    if (!out) return;
    const int c = CanalPrincipal(piste), e = CanalEffets(piste);
    out->SendNow({0, Statut(statut, c), donnee1, donnee2, 0});
    if (e != c) out->SendNow({0, Statut(statut, e), donnee1, donnee2, 0});
}

void cMidi::SuivreChangementPiste(int piste) {
    {
        std::lock_guard lock(mutex_);
        if (!enLecture_ || !song_ || !song_->Piste(piste)) return;
        // x is where the current beat starts in its cell. The new track's beat covering x becomes
        // current, and the last beat is taken when x lies past the others.
        const double x = PositionDansCellule(CelluleCourante(), numAccord_);
        numPiste_ = piste;
        const cMesurePiste* cell = CelluleCourante();
        if (!cell || cell->NbAccords() == 0) return;
        double cumul = 0;
        int a = 1;
        while (a < cell->NbAccords() && cumul + cell->Accords[static_cast<size_t>(a - 1)].DureeTicks <= x) {
            cumul += cell->Accords[static_cast<size_t>(a - 1)].DureeTicks;
            ++a;
        }
        numAccord_ = a;
        // debutAccord_ moves back by the offset of x into the new beat. For an old x of 720 and
        // new beats of 480 and 480, beat 2 starts at 480, so debutAccord_ goes back by 240.
        debutAccord_ += cumul - x;
        Publier([m = numMesure_, a](EcouteurLecture& e) { e.PositionLecture(m, a, false); });
    }
    Envoyer();
}

// ------------------------------------------------------------------------------------- state

bool cMidi::EnLecture() const {
    // Each getter takes the lock, as the methods that write these fields do.
    std::lock_guard lock(mutex_);
    return enLecture_;
}
int cMidi::TempoAffiche() const {
    std::lock_guard lock(mutex_);
    return tempoAffiche_;
}
double cMidi::Coefficient() const {
    std::lock_guard lock(mutex_);
    return coefficient_;
}
bool cMidi::CoefActif() const {
    std::lock_guard lock(mutex_);
    return coefActif_;
}
bool cMidi::Metronome() const {
    std::lock_guard lock(mutex_);
    return metronome_;
}
bool cMidi::CountDown() const {
    std::lock_guard lock(mutex_);
    return countDown_;
}
bool cMidi::EnBoucle() const {
    std::lock_guard lock(mutex_);
    return enBoucle_;
}
int cMidi::NumMesure() const {
    std::lock_guard lock(mutex_);
    return numMesure_;
}
int cMidi::NumAccord() const {
    std::lock_guard lock(mutex_);
    return numAccord_;
}
int cMidi::PosOrdre() const {
    std::lock_guard lock(mutex_);
    return posOrdre_;
}
std::vector<int> cMidi::OrdreLecture() const {
    std::lock_guard lock(mutex_);
    return ordre_;
}
bool cMidi::OrdreCoupe() const {
    std::lock_guard lock(mutex_);
    return ordreCoupe_;
}
bool cMidi::PortOuvert(int port) const {
    std::lock_guard lock(mutex_);
    return port >= 1 && port <= NbPorts && sorties_[port] != nullptr;
}

}  // namespace tablo
