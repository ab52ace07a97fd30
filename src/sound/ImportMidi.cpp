// The import of a standard MIDI file: the track list, the title and time-signature step, and the
// conversion of note-on/note-off pairs into beats. Notes are placed by pitch, so no fret is ever
// computed from a string that cannot play the note.
#include "sound/ImportMidi.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "config/Language.h"
#include "model/Duree.h"
#include "model/SongContext.h"
#include "model/Text.h"
#include "model/edit/DurationTools.h"
#include "model/edit/Placement.h"
#include "sound/TempoTools.h"

namespace tablo {

namespace {

// Channel 10, counted from 1, is the General MIDI percussion channel; in a status byte its low
// nibble is 9.
constexpr int CanalBatterie = 10;
constexpr int FrettesBatterieImport = 87;
constexpr std::int32_t CouleurBatterieImport = 0xFF0000;

// Rounds halves to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Rond(double x) { return std::nearbyint(x); }

// round((v + 1) / 16), kept inside the model's dynamics 1..8: below 8 the formula gives 0.
std::int8_t DynamiqueVelocite(int v) {
    // Velocity 100 gives 101 / 16 = 6.31, so 6; velocity 127 gives 8; velocity 0 gives 0, raised
    // to 1.
    return static_cast<std::int8_t>(std::clamp(static_cast<int>(Rond((v + 1) / 16.0)), 1, 8));
}

// Brings a 0..127 controller value back to the 0..16 scale: 100 gives 12.5, rounded to even as 12;
// 127 gives 15.875, so 16.
std::int8_t ValeurSon(int v) { return static_cast<std::int8_t>(std::clamp(static_cast<int>(Rond(v / 8.0)), 0, 16)); }

std::string Majuscules(std::string s) {
    // Each byte goes through unsigned char so that bytes above 127 never reach toupper as negative
    // values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// ------------------------------------------------------------------ the raw beats of step 3

struct NoteBrute {
    int Hauteur = 0;          // the key as the file gives it
    std::int8_t Dynamique = DynamiqueDefaut;
    // Start in the model's ticks, as EnTicks gives them.
    double Debut = 0;
    double Duree = -1;        // -1 until its note-off is read
};

// A raw beat: the notes that start at one instant, with the mix-table change that falls on it.
struct AccordBrut {
    double Debut = 0;
    double Fin = 0;           // raw end: the next beat's start
    double Duree = 0;         // quantised length
    // True for a rest, such as the time before the first note.
    bool Silence = false;
    std::vector<NoteBrute> Notes;
    // A field of the change below 0 means that value is left unchanged; FusionnerMix relies on
    // this.
    std::optional<cTableMixEvent> Mix;
};

// The controller kinds that set the channel and later become mix-table changes.
enum GenreControle { CtlInstrument, CtlVolume, CtlPan, CtlChorus, CtlReverb, CtlPhaser, CtlTremolo, NbControles };

// Program changes and the six controllers the generator sends (7, 10, 93, 91, 92, 95) are kept;
// any other message gives -1 and Lire drops it.
int GenreDe(const SmfFile::Channel& m) {
    if ((m.Status & 0xF0) == 0xC0) return CtlInstrument;
    if ((m.Status & 0xF0) != 0xB0) return -1;
    switch (m.Data1) {
    case 7: return CtlVolume;
    case 10: return CtlPan;
    case 93: return CtlChorus;
    case 91: return CtlReverb;
    case 92: return CtlPhaser;
    case 95: return CtlTremolo;
    default: return -1;
    }
}

void PorterMix(cTableMixEvent& mix, int genre, int valeur) {
    switch (genre) {
    case CtlInstrument: mix.Instrument = static_cast<std::int8_t>(valeur); break;
    case CtlVolume: mix.Volume = ValeurSon(valeur); break;
    case CtlPan: mix.Pan = ValeurSon(valeur); break;
    case CtlChorus: mix.Chorus = ValeurSon(valeur); break;
    case CtlReverb: mix.Reverb = ValeurSon(valeur); break;
    case CtlPhaser: mix.Phaser = ValeurSon(valeur); break;
    case CtlTremolo: mix.Tremolo = ValeurSon(valeur); break;
    default: break;
    }
}

// Same mapping as PorterMix, but into the song's channel entry; used only for the first value of
// each kind.
void PorterCanal(CanalMidi& c, int genre, int valeur) {
    switch (genre) {
    case CtlInstrument: c.Instrument = valeur; break;
    case CtlVolume: c.Volume = static_cast<std::uint8_t>(ValeurSon(valeur)); break;
    case CtlPan: c.Balance = static_cast<std::uint8_t>(ValeurSon(valeur)); break;
    case CtlChorus: c.Chorus = static_cast<std::uint8_t>(ValeurSon(valeur)); break;
    case CtlReverb: c.Reverb = static_cast<std::uint8_t>(ValeurSon(valeur)); break;
    case CtlPhaser: c.Phaser = static_cast<std::uint8_t>(ValeurSon(valeur)); break;
    case CtlTremolo: c.Tremolo = static_cast<std::uint8_t>(ValeurSon(valeur)); break;
    default: break;
    }
}

// Step 3.4: the messages become raw beats, one per instant that starts notes.
class Collecte {
public:
    Collecte(cPartition& song, cPiste& t, int nbCordes, BilanImport& bilan)
        : song_(song), t_(t), nbCordes_(nbCordes), bilan_(bilan) {
        // The opening rest starts at 0; when the first note is also at 0, NoteOn finds position_
        // equal and turns this beat into that note's beat instead of opening another.
        accords_.push_back({});  // a rest until the first note
        accords_.back().Silence = true;
    }

    void Lire(const SmfFile::Channel& m, double temps) {
        const int genre = m.Status & 0xF0;
        // A note-on with velocity 0 counts as a note-off, as MIDI allows; a program change carries
        // its value in Data1, a controller in Data2.
        if (genre == 0x90 && m.Data2 > 0) NoteOn(m.Data1, m.Data2, temps);
        else if (genre == 0x80 || genre == 0x90) NoteOff(m.Data1, temps);
        else if (const int c = GenreDe(m); c >= 0) Controle(c, genre == 0xC0 ? m.Data1 : m.Data2, temps);
    }

    std::vector<AccordBrut> Fin() {
        // The last beat lasts as long as its longest known note.
        AccordBrut& dernier = accords_.back();
        // Starting from the beat's own start, a last beat whose notes never got a note-off ends
        // where it begins.
        double fin = dernier.Debut;
        for (const NoteBrute& n : dernier.Notes)
            if (n.Duree > 0) fin = std::max(fin, n.Debut + n.Duree);
        dernier.Fin = fin;
        // Changes read after the last note-on go onto the last beat rather than being lost.
        if (pendant_ && !accords_.empty()) FusionnerMix(accords_.back(), *pendant_);
        // Moves the beats out, so the collector holds none afterwards.
        return std::move(accords_);
    }

private:
    // The first change is copied whole; later ones overwrite only their set fields. Example: a
    // beat holding volume 10 merged with a change of pan 4 ends with volume 10 and pan 4.
    static void FusionnerMix(AccordBrut& b, const cTableMixEvent& m) {
        if (!b.Mix) {
            b.Mix = m;
            return;
        }
        cTableMixEvent& d = *b.Mix;
        auto prendre = [](std::int8_t& a, std::int8_t v) { if (v >= 0) a = v; };
        prendre(d.Instrument, m.Instrument);
        prendre(d.Volume, m.Volume);
        prendre(d.Pan, m.Pan);
        prendre(d.Chorus, m.Chorus);
        prendre(d.Reverb, m.Reverb);
        prendre(d.Phaser, m.Phaser);
        prendre(d.Tremolo, m.Tremolo);
    }

    void NoteOn(int cle, int velocite, double temps) {
        ++bilan_.NotesLues;
        AccordBrut* b = &accords_.back();
        // A note at a new instant ends the current beat there and opens the next; changes held in
        // pendant_ go onto the new beat.
        if (temps != position_) {
            b->Fin = temps;
            accords_.push_back({});
            b = &accords_.back();
            b->Debut = temps;
            if (pendant_) {
                FusionnerMix(*b, *pendant_);
                pendant_.reset();
            }
        }
        position_ = temps;
        b->Silence = false;
        // A beat holds at most as many notes as the track has strings; an extra note is counted as
        // set aside and gets no entry in ouvertes_.
        if (static_cast<int>(b->Notes.size()) >= nbCordes_) {
            ++bilan_.NotesEcartees;
            return;
        }
        b->Notes.push_back({cle, DynamiqueVelocite(velocite), temps, -1});
        // Indexes rather than a pointer, because later push_back calls on accords_ may move the
        // beats.
        ouvertes_[cle].push_back({accords_.size() - 1, b->Notes.size() - 1});
    }

    // The latest open note of the key that started before this note-off takes its length; a
    // note-off that matches none is ignored.
    void NoteOff(int cle, double temps) {
        auto it = ouvertes_.find(cle);
        if (it == ouvertes_.end()) return;
        auto& pile = it->second;
        // Searches from the newest open note of the key.
        for (size_t i = pile.size(); i-- > 0;) {
            NoteBrute& n = accords_[pile[i].first].Notes[pile[i].second];
            // Skipping notes that start at or after the note-off keeps an off and an on at the
            // same tick from closing the note that has just begun; the earlier note is closed
            // instead.
            if (n.Debut >= temps) continue;
            n.Duree = temps - n.Debut;
            // Removed so that one note-off closes one note only.
            pile.erase(pile.begin() + static_cast<long>(i));
            return;
        }
    }

    void Controle(int genre, int valeur, double temps) {
        // The first value of each kind sets the song's channel entry on both the track's channels,
        // where port and channel are in range, and makes no mix change.
        if (!vus_[static_cast<size_t>(genre)]) {
            vus_[static_cast<size_t>(genre)] = true;
            premiers_[static_cast<size_t>(genre)] = temps;
            if (t_.Port >= 1 && t_.Port <= NbPorts) {
                for (int canal : {t_.Canal, t_.CanalE})
                    if (canal >= 1 && canal <= NbCanaux) PorterCanal(song_.Canaux[t_.Port][canal], genre, valeur);
            }
            return;
        }
        // Values at or before the first one's time also only describe the starting set-up.
        if (temps <= premiers_[static_cast<size_t>(genre)]) return;
        cTableMixEvent m;
        PorterMix(m, genre, valeur);
        // A change at the instant of the current sounding beat goes onto that beat; one during a
        // rest or between notes waits in pendant_ for the next note-on.
        if (temps == position_ && !accords_.back().Silence) {
            FusionnerMix(accords_.back(), m);
        } else {
            // Changes before the next note are folded into one change on its beat.
            AccordBrut porteur;
            if (pendant_) porteur.Mix = *pendant_;
            FusionnerMix(porteur, m);
            pendant_ = porteur.Mix;
        }
    }

    cPartition& song_;
    cPiste& t_;
    int nbCordes_;
    BilanImport& bilan_;
    std::vector<AccordBrut> accords_;
    // Instant of the current beat; a note-on at another time opens a new beat.
    double position_ = 0;
    // Per key, the notes still waiting for their note-off, as (beat index, note index) pairs,
    // newest last.
    std::map<int, std::vector<std::pair<size_t, size_t>>> ouvertes_;
    // Per controller kind, whether its first value has been read and at what time.
    std::array<bool, NbControles> vus_{};
    std::array<double, NbControles> premiers_{};
    // Changes read since the last beat began, waiting for the next note.
    std::optional<cTableMixEvent> pendant_;
};

// Step 3.5: beat starts and note lengths to the grids. A beat that rounds to nothing gives its
// notes to the next one.
std::vector<AccordBrut> Quantifier(std::vector<AccordBrut> bruts, int G, int D, int nbCordes, BilanImport& bilan) {
    std::vector<AccordBrut> sortie;
    double debut = 0;
    for (size_t i = 0; i < bruts.size(); ++i) {
        AccordBrut b = std::move(bruts[i]);
        // Lengths run from the quantised start, so rounding errors do not add up. Example with G =
        // 120: Fin 170 gives round(1.42) = 1, so 120; the next Fin 250 gives round(1.08) = 1, so
        // that beat starts at 120 and the one after at 240, near the raw 250.
        double duree = Rond((b.Fin - debut) / G) * G;
        // A beat that rounds to nothing takes in the next beat: its notes while strings are left,
        // its end, and its change, which replaces this beat's change whole.
        while (duree <= 0 && i + 1 < bruts.size()) {
            AccordBrut& suivant = bruts[++i];
            for (NoteBrute& n : suivant.Notes) {
                if (static_cast<int>(b.Notes.size()) < nbCordes) b.Notes.push_back(n);
                else ++bilan.NotesEcartees;
            }
            if (!b.Notes.empty()) b.Silence = false;
            if (suivant.Mix) b.Mix = suivant.Mix;
            b.Fin = suivant.Fin;
            duree = Rond((b.Fin - debut) / G) * G;
        }
        // A last beat that still rounds to nothing keeps one grid step.
        if (duree <= 0) duree = G;
        b.Duree = duree;
        b.Debut = debut;
        for (NoteBrute& n : b.Notes)
            if (n.Duree > 0) n.Duree = std::max<double>(D, Rond(n.Duree / D) * D);
        debut += duree;
        sortie.push_back(std::move(b));
    }
    return sortie;
}

// Step 3.6: a beat whose notes end before it does is shortened, and a rest fills the gap.
std::vector<AccordBrut> SilencesApres(std::vector<AccordBrut> accords, int G) {
    std::vector<AccordBrut> sortie;
    for (size_t i = 0; i < accords.size(); ++i) {
        AccordBrut b = std::move(accords[i]);
        // Rests and beats without notes pass unchanged.
        if (b.Silence || b.Notes.empty()) {
            sortie.push_back(std::move(b));
            continue;
        }
        double L = 0;
        // L is the longest note; a note with no known length counts as lasting the whole beat.
        for (const NoteBrute& n : b.Notes) L = std::max(L, n.Duree > 0 ? n.Duree : b.Duree);
        // The last beat has no next start to end at, so it takes its longest note's length on the
        // G grid, at least one step.
        if (i + 1 == accords.size()) b.Duree = std::max<double>(G, Rond(L / G) * G);
        double silence = 0;
        // The gap is cut to whole grid steps so that the shortened beat still covers L. Example:
        // length 480, L 200, G 120: 280 / 120 = 2.33, so a rest of 240 and a beat of 240.
        if (L < b.Duree) silence = std::trunc((b.Duree - L) / G) * G;
        b.Duree -= silence;
        sortie.push_back(std::move(b));
        if (silence > 0) {
            AccordBrut r;
            r.Silence = true;
            r.Duree = silence;
            sortie.push_back(std::move(r));
        }
    }
    return sortie;
}

// The pitch range a track can play: its lowest open string to its highest fret.
struct Tessiture {
    // Both bounds start beyond any MIDI key, so a track with no usable string gets Basse above
    // Haute and Ecrire then sets every note aside.
    int Basse = 128, Haute = -1;
};

Tessiture TessitureDe(const cPiste& t) {
    Tessiture r;
    const int frettes = std::clamp(t.NbFrets, 0, MaxFrettePlacement);
    for (int s = 1; s <= t.NbCordes; ++s) {
        // A negative tuning marks a string that is not used.
        if (t.Accordage[s] < 0) continue;
        r.Basse = std::min(r.Basse, HauteurPlacement(t, s, 0));
        r.Haute = std::max(r.Haute, HauteurPlacement(t, s, frettes));
    }
    return r;
}

bool SurCorde(const cPiste& t, int corde, int hauteur) {
    if (t.Accordage[corde] < 0) return false;
    const int f = FretteEcrite(t, corde, hauteur);
    // The written fret must lie between 0 and the track's fret count, clamped as in TessitureDe,
    // and Jouable must accept the note.
    return f >= 0 && f <= std::clamp(t.NbFrets, 0, MaxFrettePlacement) && Jouable(t, corde, hauteur);
}

// A string for every pitch where possible (the pitches highest first, so that the first try is
// the natural order of the strings); the placement tool chooses the fingering afterwards.
std::vector<int> Apparier(const cPiste& t, const std::vector<int>& hauteurs) {
    const int n = static_cast<int>(hauteurs.size());
    std::vector<int> cordeDe(static_cast<size_t>(n), 0);
    std::array<int, MaxCordes + 1> noteSur{};
    noteSur.fill(-1);
    std::array<bool, MaxCordes + 1> vue{};
    // Augmenting-path matching: pitch k tries each string in turn, and a taken string is given up
    // only if its pitch can move to a string not yet visited in this search. Example: pitch A fits
    // strings 1 and 2, pitch B only string 1; A takes 1 first, then B takes 1 and A moves to 2.
    std::function<bool(int)> essayer = [&](int k) {
        for (int s = 1; s <= t.NbCordes; ++s) {
            if (vue[static_cast<size_t>(s)] || !SurCorde(t, s, hauteurs[static_cast<size_t>(k)])) continue;
            // Marking the string before recursing means each level uses up a string, so the depth
            // stays within the string count.
            vue[static_cast<size_t>(s)] = true;
            if (noteSur[static_cast<size_t>(s)] < 0 || essayer(noteSur[static_cast<size_t>(s)])) {
                noteSur[static_cast<size_t>(s)] = k;
                cordeDe[static_cast<size_t>(k)] = s;
                return true;
            }
        }
        return false;
    };
    for (int k = 0; k < n; ++k) {
        // Each pitch starts its search with every string unvisited; a pitch that finds none keeps
        // string 0.
        vue.fill(false);
        essayer(k);
    }
    return cordeDe;
}

// A beat with one empty note per string; DureeTicks is written again last so that it holds the
// quantised length when the beat is returned.
cAccord AccordVideDe(int nbCordes, double duree) {
    cAccord b;
    b.Notes.assign(static_cast<size_t>(nbCordes), cNote{});
    b.RenumeroterNotes();
    b.DureeTicks = duree;
    b.DecomposerDuree();
    b.ReinitialiserNotes();
    b.DureeTicks = duree;
    return b;
}

// Raw beats to model beats, each note on a string that can play it.
std::vector<cAccord> Ecrire(const std::vector<AccordBrut>& bruts, const cPiste& t, int transposition,
                            BilanImport& bilan) {
    const Tessiture tess = TessitureDe(t);
    std::vector<cAccord> sortie;
    sortie.reserve(bruts.size());
    for (const AccordBrut& brut : bruts) {
        cAccord b = AccordVideDe(t.NbCordes, brut.Duree);
        // Starts as a rest and becomes a beat of notes only once a note is placed.
        b.Etat = AccordSilence;
        if (brut.Mix) b.TableMix = *brut.Mix;
        std::vector<int> hauteurs;
        std::vector<const NoteBrute*> notes;
        for (const NoteBrute& n : brut.Notes) {
            int h = n.Hauteur;
            if (!t.Batterie) {
                // The file gives sounding keys; capo and transposition are taken off, then the
                // pitch is moved by octaves into the range. Example: key 64, capo 2 and octave
                // transposition give 50.
                h -= t.Capo + transposition;
                bool deplacee = false;
                while (h < tess.Basse) h += 12, deplacee = true;
                while (h > tess.Haute) h -= 12, deplacee = true;
                if (h < tess.Basse) {  // a range narrower than an octave that misses the note
                    ++bilan.NotesEcartees;
                    continue;
                }
                // Counts notes that had to change octave.
                if (deplacee) ++bilan.NotesOctave;
            }
            hauteurs.push_back(h);
            notes.push_back(&n);
        }
        // Highest first, as the strings are numbered.
        std::vector<size_t> ordre(hauteurs.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        // Stable, so equal pitches keep the file's order.
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t c) { return hauteurs[a] > hauteurs[c]; });
        std::vector<int> triees;
        for (size_t i : ordre) triees.push_back(hauteurs[i]);
        std::vector<int> cordes(triees.size(), 0);
        if (t.Batterie) {
            // Drum notes go to strings 1, 2, 3 in order, and their key is written as the fret.
            for (size_t k = 0; k < cordes.size(); ++k) cordes[k] = static_cast<int>(k) + 1;
        } else {
            cordes = Apparier(t, triees);
        }
        for (size_t k = 0; k < triees.size(); ++k) {
            const NoteBrute& src = *notes[ordre[k]];
            // Pitches left with string 0 by Apparier are set aside.
            if (cordes[k] < 1 || cordes[k] > t.NbCordes) {
                ++bilan.NotesEcartees;
                continue;
            }
            cNote& n = *b.Note(cordes[k]);
            n.Genre = NoteNormale;
            n.Frette = static_cast<std::int8_t>(t.Batterie ? triees[k] : FretteEcrite(t, cordes[k], triees[k]));
            n.Dynamic = src.Dynamique;
            // A note whose note-off never came lasts as long as its beat.
            n.DureeTicks = src.Duree > 0 ? src.Duree : brut.Duree;
            b.Etat = AccordNotes;
        }
        sortie.push_back(std::move(b));
    }
    return sortie;
}

// Counts the sounding notes of every measure of a track, to see how many survived the re-splitting
// and placement.
int CompterNotes(const cPartition& song, int piste) {
    int total = 0;
    for (int m = 1; m <= song.NbMesures(); ++m)
        for (const cAccord& b : song.Cellule(m, piste)->Accords)
            for (const cNote& n : b.Notes) total += n.Genre == NoteNormale;
    return total;
}

}  // namespace

BilanImport& BilanImport::operator+=(const BilanImport& o) {
    NotesLues += o.NotesLues;
    NotesPlacees += o.NotesPlacees;
    NotesEcartees += o.NotesEcartees;
    NotesOctave += o.NotesOctave;
    NotesHorsLimites += o.NotesHorsLimites;
    PistesVides += o.PistesVides;
    return *this;
}

// ------------------------------------------------------------------ the file and its track list

bool ImportMidi::Refuser(const std::string& cle, const std::string& valeur) {
    // Keeps the translation key and its value for the caller, empties the list, and returns false
    // so an opener can return the result directly.
    cleErreur_ = cle;
    valeurErreur_ = valeur;
    ListePistes.clear();
    return false;
}

bool ImportMidi::Ouvrir(const std::string& chemin) {
    chemin_ = chemin;
    // Cleared first so a failure from an earlier file does not stay behind.
    cleErreur_.clear();
    valeurErreur_.clear();
    tempos_.clear();
    if (!smf_.OpenSMF(chemin, 'r')) {
        // Checked in order: file too large, then an unknown format with its number, then the
        // reader's own error text.
        if (smf_.TropGrand()) return Refuser("MidiImp-FichierTropGrand");
        if (smf_.Format() > 2) return Refuser("MidiImp-FormatMIDINonReconnu", std::to_string(smf_.Format()));
        return Refuser("Fichier-MIDINonReconnu", smf_.Error());
    }
    return LireListe();
}

bool ImportMidi::OuvrirOctets(const std::vector<std::uint8_t>& octets, const std::string& nom) {
    chemin_ = nom;
    cleErreur_.clear();
    valeurErreur_.clear();
    tempos_.clear();
    if (!smf_.OpenBytes(octets)) {
        if (smf_.TropGrand()) return Refuser("MidiImp-FichierTropGrand");
        if (smf_.Format() > 2) return Refuser("MidiImp-FormatMIDINonReconnu", std::to_string(smf_.Format()));
        return Refuser("Fichier-MIDINonReconnu", smf_.Error());
    }
    return LireListe();
}

bool ImportMidi::LireListe() {
    ListePistes.clear();
    // Only formats 0 and 1 are listed; format 2 is refused with its number.
    if (smf_.Format() != 0 && smf_.Format() != 1)
        return Refuser("MidiImp-FormatMIDINonReconnu", std::to_string(smf_.Format()));
    if (smf_.Format() == 1) {
        // Track 0 is skipped: in format 1 it holds the tempo map by convention.
        for (int p = 1; p < smf_.TrackCount(); ++p) {
            std::vector<std::uint8_t> nom;
            // Rewound before each track so the meta search starts at the track's beginning.
            smf_.RewindSMF();
            const bool nomme = smf_.ReadMetaEvent(p, 0x03, nom) >= 0;
            std::string texte(nom.begin(), nom.end());
            // A missing or empty name becomes the track word and the file track's number.
            if (!nomme || texte.empty()) texte = songContext().trackWord() + " " + std::to_string(p);
            // Channel 0 stands for every channel of that file track.
            ListePistes.push_back({TronquerTexte(texte, CapaciteNomPiste), p, 0, true});
            // Files name their drum tracks in every way; channel 10 says it for all of them.
            bool notes = false, batterie = true;
            TimedMidiMessage m;
            while (smf_.ReadSMF(p, m)) {
                if ((m.Status & 0xF0) != 0x90) continue;
                notes = true;
                // A track counts as percussion only if it has note-ons and every one is on channel
                // 10, whatever its name says.
                batterie = batterie && (m.Status & 0x0F) == CanalBatterie - 1;
            }
            ListePistes.back().Percussions = notes && batterie;
        }
    } else {
        // Format 0 has one track, so one entry per channel, in the order of each channel's first
        // note-on.
        std::array<bool, NbCanaux + 1> vu{};
        smf_.RewindSMF();
        TimedMidiMessage m;
        while (smf_.ReadSMF(0, m)) {
            if ((m.Status & 0xF0) != 0x90) continue;
            const int canal = (m.Status & 0x0F) + 1;
            if (vu[static_cast<size_t>(canal)]) continue;
            vu[static_cast<size_t>(canal)] = true;
            ListePistes.push_back({songContext().trackWord() + " " + std::to_string(canal), 0, canal, true, canal == CanalBatterie});
        }
    }
    // Left at the start so later reads begin at the top of the file.
    smf_.RewindSMF();
    return true;
}

bool ImportMidi::UneCochee() const {
    return std::any_of(ListePistes.begin(), ListePistes.end(), [](const EntreeMidi& e) { return e.Cochee; });
}

void ImportMidi::CocherTout(bool cochee) {
    for (EntreeMidi& e : ListePistes) e.Cochee = cochee;
}

double ImportMidi::EnTicks(std::int64_t tempsFichier) const {
    // One file quarter note (the resolution in file ticks) becomes TicksParNoire; the product is
    // taken in 64 bits before the division.
    return static_cast<double>(tempsFichier * TicksParNoire) / smf_.GetSMFResolution();
}

std::vector<SmfFile::Channel> ImportMidi::Messages(const std::vector<int>& entrees) const {
    // Read through a copy so that the caller's reading positions are left alone.
    SmfFile& lecteur = smf_;
    lecteur.RewindSMF();
    std::vector<SmfFile::Channel> tous;
    for (int i : entrees) {
        if (i < 0 || i >= static_cast<int>(ListePistes.size())) continue;
        const EntreeMidi& e = ListePistes[static_cast<size_t>(i)];
        TimedMidiMessage m;
        std::int64_t temps = 0;
        while (lecteur.ReadSMF(e.PisteFichier, m)) {
            // Deltas are summed into absolute file time per file track; the channel filter applies
            // only to entries with a channel.
            temps += m.Delta;
            if (e.Canal > 0 && (m.Status & 0x0F) + 1 != e.Canal) continue;
            tous.push_back({temps, m.Status, m.Data1, m.Data2});
        }
        lecteur.RewindSMF();
    }
    // Stable, so messages at one time keep the entry order and then the file order; NoteOff
    // depends on on/off order at equal times.
    std::stable_sort(tous.begin(), tous.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
    return tous;
}

// Every meta event of one type in file track 0, with its time; ReadMetaEvent returns a negative
// value once none is left.
std::vector<SmfFile::Meta> ImportMidi::Metas(std::uint8_t type) const {
    SmfFile& lecteur = smf_;
    lecteur.RewindSMF();
    std::vector<SmfFile::Meta> r;
    std::vector<std::uint8_t> data;
    for (std::int64_t t; (t = lecteur.ReadMetaEvent(0, type, data)) >= 0;) r.push_back({t, type, data});
    return r;
}

int ImportMidi::PremierTempo() const {
    const auto tempos = Metas(0x51);
    // 500000 microseconds per quarter note, 120 beats per minute, is the MIDI default when a file
    // gives no tempo.
    if (tempos.empty()) return 500000;
    const auto& d = tempos.front().Data;
    const int us = d[0] << 16 | d[1] << 8 | d[2];
    return us > 0 ? us : 500000;
}

// ------------------------------------------------------------------ step 1

void ImportMidi::ImporterSignatures(cPartition& song) {
    // Cleared so that a second import does not add to the first one's tempos.
    tempos_.clear();
    const auto titres = Metas(0x03);
    if (!titres.empty() && !titres.front().Data.empty()) {
        song.Informations.Title =
            TronquerTexte(std::string(titres.front().Data.begin(), titres.front().Data.end()), CapaciteInfo);
    } else if (song.Informations.Title.empty()) {
        // Without a track name in the file, a song with no title takes the file name's stem with
        // its first letter in upper case.
        std::string nom = std::filesystem::path(chemin_).stem().string();
        if (!nom.empty()) nom[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nom[0])));
        song.Informations.Title = TronquerTexte(nom, CapaciteInfo);
    }
    bool premier = true;
    for (const SmfFile::Meta& m : Metas(0x51)) {
        const std::int64_t us = m.Data[0] << 16 | m.Data[1] << 8 | m.Data[2];
        if (us <= 0) continue;
        if (premier) {
            // The first tempo sets the song's: 60,000,000 / 500,000 = 120. The later ones are kept
            // with their tick times for AppliquerTempos.
            song.Tempo = std::clamp(static_cast<int>(60'000'000 / us), TempoMin, TempoMax);
            premier = false;
        } else {
            tempos_.push_back({EnTicks(m.Time), us});
        }
    }
    for (const SmfFile::Meta& m : Metas(0x58)) {
        const int num = m.Data[0];
        // The file stores the denominator as a power of two: bytes 6 and 3 give 6/8.
        const int den = m.Data[1] < 6 ? 1 << m.Data[1] : 0;
        if (!SignatureValide(num, den)) continue;
        const double temps = EnTicks(m.Time);
        // The first header that starts at or after the event, measures added as needed.
        int mesure = 1;
        double cumul = 0;
        // Rounded sums avoid missing an exact measure start by a fraction of a tick; an event
        // inside a measure lands on the next measure's header.
        while (Rond(cumul) < Rond(temps)) {
            cumul += song.Mesure(mesure)->DureeTicks;
            if (++mesure > song.NbMesures()) {
                cMesure* nouvelle = song.InsererMesureApres(song.DerniereMesure());
                // If no measure can be added, the walk stops and the last measure takes the
                // signature.
                if (!nouvelle) break;
                song.ReinitialiserMesure(nouvelle);
            }
        }
        cMesure* h = song.Mesure(std::min(mesure, song.NbMesures()));
        h->SignNum = static_cast<std::int8_t>(num);
        h->SignDen = static_cast<std::int8_t>(den);
        h->CalculerDureeTicks();
        // Every track's total for that measure is worked out again after its length changes.
        for (int p = 1; p <= song.NbPistes(); ++p) song.CalculerDureeTotale(h->Numero, p);
    }
}

// ------------------------------------------------------------------ step 3

BilanImport ImportMidi::ConvertirPiste(cPartition& song, int piste, const std::vector<int>& entrees,
                                       const OptionsImportMidi& options) {
    BilanImport bilan;
    cPiste* t = song.Piste(piste);
    if (!t) return bilan;
    // The duration grid is never coarser than the position grid: a position grid of 120 with a
    // duration grid of 240 gives D = 120.
    const int G = std::max(1, options.GrillePosition);
    const int D = std::max(1, std::min(options.GrilleDuree, G));
    const int nbCordes = std::clamp(static_cast<int>(t->NbCordes), 1, MaxCordes);

    Collecte collecte(song, *t, nbCordes, bilan);
    for (const SmfFile::Channel& m : Messages(entrees)) collecte.Lire(m, EnTicks(m.Time));
    // Collect, quantise, then add rests; the order matters, since the rests use the quantised
    // lengths.
    std::vector<AccordBrut> bruts = SilencesApres(Quantifier(collecte.Fin(), G, D, nbCordes, bilan), G);
    std::vector<cAccord> accords = Ecrire(bruts, *t, options.TransposerOctave ? 12 : 0, bilan);

    // Notes written before re-splitting, compared later with those that remain.
    int attendues = 0;
    for (const cAccord& b : accords)
        for (const cNote& n : b.Notes) attendues += n.Genre == NoteNormale;

    Redecoupage decoupage(song, piste);
    decoupage.PreparerAccords(std::move(accords));
    decoupage.Appliquer(song);
    // Drum tracks keep their frets as written, so only other tracks have their fingering
    // optimised.
    if (!t->Batterie) OptimiserPlacement(song, piste, 1, song.NbMesures());
    bilan.NotesPlacees = CompterNotes(song, piste);
    // Notes lost in re-splitting or placement, never below 0.
    bilan.NotesHorsLimites = std::max(0, attendues - bilan.NotesPlacees);
    // Tempos are written again after each conversion onto track 1.
    AppliquerTempos(song);
    song.Curseur = {1, piste, 1, 1};
    return bilan;
}

// Step 3.13: the file's later tempos as mix-table changes on the first track.
void ImportMidi::AppliquerTempos(cPartition& song) const {
    size_t i = 0;
    double debut = 0;
    for (int m = 1; m <= song.NbMesures() && i < tempos_.size(); ++m) {
        cMesurePiste& c = *song.EditerCellule(m, 1);
        for (cAccord& b : c.Accords) {
            // Every stored tempo at or before a beat's start goes on that beat; when several do,
            // the last one stays. Tempos after the end of track 1 are not written. Example:
            // 400,000 microseconds gives 150.
            while (i < tempos_.size() && Rond(debut) >= Rond(tempos_[i].Temps)) {
                if (!b.TableMix) b.TableMix = cTableMixEvent{};
                b.TableMix->Tempo =
                    std::clamp(static_cast<int>(Rond(60'000'000.0 / static_cast<double>(tempos_[i].Microsecondes))),
                               TempoMin, TempoMax);
                ++i;
            }
            debut += b.DureeTicks;
        }
    }
}

BilanImport ImportMidi::ImporterCochees(cPartition& song, const OptionsImportMidi& options) {
    // All checked entries merge into the track under the cursor, and are read together as one
    // stream.
    std::vector<int> entrees;
    std::string numeros;
    for (size_t i = 0; i < ListePistes.size(); ++i) {
        if (!ListePistes[i].Cochee) continue;
        entrees.push_back(static_cast<int>(i));
        // Entry numbers counted from 1, joined by dashes, become the track's name when several
        // entries are checked.
        numeros += (numeros.empty() ? "" : "-") + std::to_string(i + 1);
    }
    // Nothing checked leaves the song as it is and reports zero counts.
    if (entrees.empty()) return {};
    const int piste = std::clamp(song.Curseur.Piste, 1, song.NbPistes());
    cPiste& t = *song.Piste(piste);
    t.Nom = entrees.size() == 1 ? ListePistes[static_cast<size_t>(entrees[0])].Nom
                                : TronquerTexte(songContext().trackWord() + " " + numeros, CapaciteNomPiste);
    BilanImport bilan = ConvertirPiste(song, piste, entrees, options);
    // Unchecked afterwards, so a second import needs a new choice.
    CocherTout(false);
    return bilan;
}

void ReglerInstrument(cPartition& song, cPiste& t, const EntreeMidi& entree, bool deuxCanaux) {
    // Names are matched in upper case; a name with both "BASS" and "BANJO" becomes a bass.
    const std::string n = Majuscules(entree.Nom);
    t.Nom = TronquerTexte(entree.Nom, CapaciteNomPiste);
    t.Port = 1;
    // A percussion entry or a name containing DRUM, PERCU or BATT makes a drum track on channel 10
    // for both channels.
    if (entree.Percussions || n.find("DRUM") != std::string::npos || n.find("PERCU") != std::string::npos ||
        n.find("BATT") != std::string::npos) {
        t.Batterie = true;
        t.Canal = t.CanalE = CanalBatterie;
        t.NbCordes = 6;
        t.Accordage.fill(0);
        t.NbFrets = FrettesBatterieImport;
        t.Couleur = CouleurBatterieImport;
        return;
    }
    t.Batterie = false;
    if (n.find("BASS") != std::string::npos) {
        t.NbCordes = 4;
        t.Accordage.v = {43, 38, 33, 28, -1, -1, -1};
        t.NbFrets = 24;
        t.Couleur = 0xFFFF;
    } else if (n.find("BANJO") != std::string::npos) {
        t.NbCordes = 5;
        t.Accordage.v = {62, 59, 55, 50, 67, -1, -1};
        t.NbFrets = 24;
        t.Couleur = 255;
    }
    // The track's own channels must not count as taken while its free one is looked for.
    t.Canal = t.CanalE = 0;
    const int canal = song.CanalLibre(1);
    if (canal > 0) {
        t.Canal = canal;
        // With two channels asked for, the effects channel is a second free one, or the main
        // channel when none is left.
        const int effets = deuxCanaux ? song.CanalLibreEffets(canal, 1) : canal;
        t.CanalE = effets > 0 ? effets : canal;
        return;
    }
    // With no free channel, the nearest earlier melodic track's channels are shared, else channel
    // 1.
    for (int p = t.Numero - 1; p >= 1; --p) {
        const cPiste& avant = *song.Piste(p);
        if (!avant.Batterie && avant.Canal != CanalBatterie) {
            t.Canal = avant.Canal;
            t.CanalE = avant.CanalE;
            return;
        }
    }
    t.Canal = t.CanalE = 1;
}

BilanImport ImportMidi::ImportRapide(cPartition& song, const OptionsImportMidi& options) {
    BilanImport bilan;
    // A quick import starts a new song; the first checked entry fills track 1 and every other one
    // gets a new track after the cursor's.
    song.NouvellePartition();
    ImporterSignatures(song);
    bool premiere = true;
    for (size_t i = 0; i < ListePistes.size(); ++i) {
        const EntreeMidi& e = ListePistes[i];
        if (!e.Cochee) continue;
        cPiste* t = premiere ? song.Piste(1) : song.InsererPisteApres(song.Piste(song.Curseur.Piste));
        if (!t) {
            // A track that cannot be added is counted as empty and its entry skipped.
            ++bilan.PistesVides;
            continue;
        }
        if (!premiere) song.ReinitialiserPiste(t, false);
        ReglerInstrument(song, *t, e, options.DeuxCanaux);
        song.Curseur.Piste = t->Numero;
        const BilanImport b = ConvertirPiste(song, t->Numero, {static_cast<int>(i)}, options);
        bilan += b;
        // A track left without notes is removed, except the first, so the song always keeps track
        // 1; the cursor moves back before the deletion.
        if (b.NotesPlacees == 0 && !premiere) {
            song.Curseur.Piste = t->Numero - 1;
            song.SupprimerPiste(t);
            ++bilan.PistesVides;
            continue;
        }
        premiere = false;
    }
    // Tracks that end before the longest one get rests to its end.
    for (int p = 1; p <= song.NbPistes(); ++p)
        for (int m = song.NbMesures(); m >= 1 && song.Cellule(m, p)->Accord(1)->Etat == AccordVide; --m)
            CompleterReduire(song, m, p);
    song.Curseur = {1, 1, 1, 1};
    // Marks the song as changed after the cursor goes back to the start.
    song.Modifier();
    return bilan;
}

std::vector<MessageApercu> ImportMidi::MessagesApercu() const {
    std::vector<int> entrees;
    for (size_t i = 0; i < ListePistes.size(); ++i)
        if (ListePistes[i].Cochee) entrees.push_back(static_cast<int>(i));
    std::vector<MessageApercu> r;
    // The checked entries' messages with their times in model ticks.
    for (const SmfFile::Channel& m : Messages(entrees)) r.push_back({EnTicks(m.Time), m.Status, m.Data1, m.Data2});
    return r;
}

std::string TexteBilan(const BilanImport& bilan) {
    std::string texte;
    auto ajouter = [&](const char* cle, int n) {
        // Counts of zero add no line.
        if (n <= 0) return;
        if (!texte.empty()) texte += "\n";
        std::string t = Translate(cle);
        // Without a translation, the key and a marker still show the number.
        if (t == kTraductionIntrouvable) t = std::string(cle) + " #1";
        texte += Remplacer(t, std::to_string(n));
    };
    ajouter("MidiImp-NotesEcartees", bilan.NotesEcartees);
    ajouter("MidiImp-NotesOctave", bilan.NotesOctave);
    ajouter("MidiImp-NotesHorsLimites", bilan.NotesHorsLimites);
    // The total line appears only when some other line was written: placed notes over notes read.
    if (!texte.empty()) {
        std::string total = Translate("MidiImp-NotesImportees");
        if (total == kTraductionIntrouvable) total = "#1 / #2";
        texte += "\n" + Remplacer(Remplacer(total, "#1", std::to_string(bilan.NotesPlacees)), "#2",
                                  std::to_string(bilan.NotesLues));
    }
    return texte;
}

}  // namespace tablo
