/*
 * Turns beats into pending MIDI events on a port's per-track stacks. GenererMesure pairs the
 * port's tracks with its stacks in track order and hands each beat starting inside the span to
 * GenererAccord, at a time relative to the port's running time. GenererAccord builds the beat's
 * context and applies its mix table and beat effects. It then walks the notes: normal notes are
 * struck through JouerNote and NoteOnOff, dead notes through JouerNoteMorte, and every non-dead
 * note's effects go through EffetsNote. Each stack's Adoucir, Sauter and DecalagePitch carry state
 * from one beat to the next beat of the same track.
 */
#include "Generateur.h"

#include <algorithm>
#include <cmath>

#include "EffetsSon.h"
#include "GenerateurCanaux.h"
#include "Metronome.h"
#include "model/Partition.h"

namespace tablo {

namespace {

// The eighth-note length, at 480 ticks per quarter, that the swing rules test beats and notes
// against.
constexpr double Croche = 240;
// A slide-in note starts this many ticks early, and the note before it ends this much sooner.
constexpr double AvanceSlideIn = 120;

// Durations are doubles, so the swing tests compare them within a tolerance rather than exactly.
bool Dure(double ticks, double attendu) { return std::abs(ticks - attendu) < 1e-6; }

// The beat's place in its cell: the rounded sum of the beats before it.
long PlaceDansCellule(const cMesurePiste& cell, int accord) {
    // For example, beats of 240 and 240 ticks put beat 3 at 480.
    double s = 0;
    for (int i = 1; i < accord; ++i) s += cell.Accords[static_cast<size_t>(i - 1)].DureeTicks;
    return std::lround(ArrondiPair(s));
}

// The string's next note when it is a played note (the slot where the sounding walk stopped).
const cNote* NoteSuivante(const cPartition& song, const Sonorite& s, const PositionNote& ici) {
    // Null when the walk found no next slot or stopped on this note itself; rests and dead notes
    // also give null.
    if (!s.Suivante || *s.Suivante == ici) return nullptr;
    const cNote* n = NoteA(song, *s.Suivante);
    return n && n->Genre == NoteNormale ? n : nullptr;
}

// What a legato slide adds to its note's length: the note it runs into and, when that one slides
// on legato too, the note after it.
double ProlongementLegato(const cPartition& song, const Sonorite& son, const PositionNote& ici) {
    const cNote* suivante = NoteSuivante(song, son, ici);
    if (!suivante) return 0;
    // For example, a legato slide into a 480-tick note that itself slides legato into a 240-tick
    // note adds 720 ticks.
    const Sonorite s2 = DureeSonore(song, *son.Suivante);
    double plus = s2.Ticks;
    if (suivante->Effets && suivante->Effets->Slide == 2 && NoteSuivante(song, s2, *son.Suivante))
        plus += DureeSonore(song, *s2.Suivante).Ticks;
    return plus;
}

}  // namespace

// ------------------------------------------------------------------------------------------ spans

void cGenerateur::GenererMesure(cPile& port, int numPort, int mesure, double a, double b, bool metronomeSeul) {
    const cMesure* header = song_.Mesure(mesure);
    // An unknown measure adds nothing and leaves the port's running time where it was.
    if (!header) return;
    if (!metronomeSeul) {
        // Stacks and the port's tracks run in step, in track order.
        std::size_t pileIndex = 0;
        for (int p = 1; p <= song_.NbPistes(); ++p) {
            if (song_.Piste(p)->Port != numPort) continue;
            // The walk stops when the stacks run out or reach the metronome's stack, which comes
            // after the track stacks.
            if (pileIndex >= port.Piles.size() || port.Piles[pileIndex].EstMetronome) break;
            cBasePile& pile = port.Piles[pileIndex++];
            const cMesurePiste* cell = song_.Cellule(mesure, p);
            // A track without a cell still uses up its stack, so the pairing stays in step.
            if (!cell) continue;
            double s = 0;
            for (int i = 1; i <= cell->NbAccords(); ++i) {
                const double debut = s;
                s += cell->Accords[static_cast<size_t>(i - 1)].DureeTicks;
                // For example, with a = 480 and b = 960, a beat starting at 480 is placed at the
                // running time itself, and one at 960 is left for the next span.
                if (debut < a) continue;
                if (b <= debut) break;
                GenererAccord(port, numPort, mesure, p, i, pile, debut - a + port.TempsCourant);
            }
        }
    }
    // Clicks are generated on port 1 only, whether or not only the metronome was asked for.
    if (numPort == 1)
        if (cBasePile* metronome = port.PileMetronome())
            GenererMetronome(*header, a, b, port.TempsCourant, etat_, *metronome);
    port.TempsCourant += b - a;
}

// ------------------------------------------------------------------------------------------ swing

double cGenerateur::SwingDebut(const cMesurePiste& cell, int accord) const {
    if (!song_.Informations.TripletFeel || !etat_.LectureOuExport()) return 0;
    const cAccord* beat = cell.Accord(accord);
    const cAccord* avant = cell.Accord(accord - 1);
    if (!beat || !avant || !Dure(beat->DureeTicks, Croche) || !Dure(avant->DureeTicks, Croche)) return 0;
    const long p = PlaceDansCellule(cell, accord);
    // Only the second of two eighths is delayed. For example, eighths at 0 and 240: the beat at
    // 240 (240 % 480 ≠ 0) starts 80 ticks late, while the beat at 480 does not.
    return p % 480 != 0 && p % 240 == 0 ? 80 : 0;
}

double cGenerateur::SwingFin(const cMesurePiste& cell, int accord, double dureeNote) const {
    if (!song_.Informations.TripletFeel || !etat_.LectureOuExport()) return 0;
    const cAccord* beat = cell.Accord(accord);
    const cAccord* apres = cell.Accord(accord + 1);
    if (!beat || !apres || !Dure(beat->DureeTicks, Croche) || !Dure(dureeNote, Croche) ||
        !Dure(apres->DureeTicks, Croche))
        return 0;
    // The first eighth of a pair, at a multiple of 480, is lengthened by 80 ticks so that it
    // reaches the delayed start of the second.
    return PlaceDansCellule(cell, accord) % 480 == 0 ? 80 : 0;
}

// ------------------------------------------------------------------------------------------ beats

void cGenerateur::GenererAccord(cPile& port, int numPort, int mesure, int piste, int accord, cBasePile& pile,
                                double x) {
    const cMesurePiste* cell = song_.Cellule(mesure, piste);
    const cAccord* beat = cell ? cell->Accord(accord) : nullptr;
    const cPiste* t = song_.Piste(piste);
    if (!beat || !t) return;

    // The offset a legato slide left is moved to the port and cleared on the stack, so only this
    // beat starts from it.
    port.DecalagePitch = pile.DecalagePitch;
    pile.DecalagePitch = 0;

    ContexteAccord c;
    c.Song = &song_;
    c.Piste = t;
    c.Accord = beat;
    c.Pile = &pile;
    c.Mesure = mesure;
    c.NumPiste = piste;
    c.NumAccord = accord;
    c.X = x;
    c.W0 = SwingDebut(*cell, accord);
    // The beat's own effects have no note to test: the beat stands for its notes.
    c.W1Accord = SwingFin(*cell, accord, beat->DureeTicks);
    c.Canal = CanalPrincipal(*t);
    c.CanalE = CanalEffets(*t);
    c.Effets = etat_.EffetsActifs();
    c.LimitBend = etat_.LimiteBend(numPort);
    c.Decalage = port.DecalagePitch;

    // Mix changes start at the swung beat start.
    if (beat->TableMix) TableMix(port, pile, *beat->TableMix, x + c.W0);

    double delai = 0;
    bool descendant = false;
    // Beat effects run before the notes because they set the stroke delay and direction and
    // UtiliseCanalE, which NoteOnOff reads.
    if (beat->Effets) EffetsAccord(c, delai, descendant);
    if (beat->Etat != AccordNotes) return;

    const int n = beat->NbNotes();
    double temps = x;
    for (int i = 0; i < n; ++i) {
        // A downward stroke plays the notes from the last string to the first.
        const int k = descendant ? n - i : i + 1;
        ContexteNote note;
        note.Corde = k;
        note.Note = &beat->Notes[static_cast<size_t>(k - 1)];
        note.T = temps;
        note.H = DecalageHarmonique(*note.Note);
        note.W1 = SwingFin(*cell, accord, note.Note->DureeTicks);
        const int genre = note.Note->Genre;
        if (genre == NoteNormale) JouerNote(c, note);
        if (genre == NoteMorte) JouerNoteMorte(c, note);
        else if (note.Note->Effets) EffetsNote(c, note);
        // Only struck notes move the stroke on. For example, stroke speed 3 on six strings spreads
        // 60 ticks, so the notes fall 10 ticks apart.
        if (genre == NoteNormale || genre == NoteMorte) temps += delai;
    }
}

void cGenerateur::EffetsAccord(ContexteAccord& c, double& delai, bool& descendant) {
    const cAccord& beat = *c.Accord;
    const cEffets_Accord& e = *beat.Effets;
    const double base = c.X + c.W0;
    if (c.Effets && e.FadeIn) {
        std::int32_t depuis = 0;
        const std::int32_t volume = c.Pile->Volume;
        // The ramp runs on a local start value from 0 up to the track's volume over three quarters
        // of the beat: for example, 0.75 quarters for a 480-tick beat. The stack's Volume is then
        // set to that volume, where later ramps start from.
        Rampe(*c.Pile, CtrlVolume, depuis, volume, 0.75 * beat.DureeTicks / TicksParNoire, base);
        c.Pile->Volume = volume;
    }
    // Strokes are heard whether effects are on or not.
    if (e.BrushDown > 0 || e.BrushUp > 0) {
        const int vitesse = std::clamp<int>(e.BrushDown >= 1 ? e.BrushDown : e.BrushUp, 1, 6);
        // The stroke's spread doubles with each speed step, from 15 ticks at speed 1 to 480 at
        // speed 6, and never exceeds 80% of the beat.
        const double etendue = std::min(480.0 / (1 << (6 - vitesse)), 0.8 * beat.DureeTicks);
        delai = etendue / std::max(1, c.Piste->NbCordes);
        descendant = e.BrushDown > 0;
    }
    if (c.Effets && e.TremoloBar) {
        bool notePitch = false;
        for (int k = 1; k <= beat.NbNotes(); ++k) {
            const cNote& n = beat.Notes[static_cast<size_t>(k - 1)];
            if (n.Genre == NoteNormale && n.Effets && (n.Effets->Bend || n.Effets->Slide != 0 || n.Effets->Vibrato))
                notePitch = true;
        }
        // The tremolo bar is skipped when any normal note of the beat has its own bend, slide or
        // vibrato.
        if (!notePitch) {
            c.UtiliseCanalE = true;
            // With limited bends, a bar curve above 100 hundredths (one tone) is not rendered at
            // all.
            if (!(c.LimitBend && e.TremoloBar->Valeur > 100)) {
                double longueur = c.PlusLongueSonore();
                // A beat with no sounding normal note uses its written length for the curve.
                if (longueur == 0) longueur = beat.DureeTicks;
                RendreCourbe(c, *e.TremoloBar, longueur + c.W1Accord, c.X, false);
            }
        }
    }
    if (c.Effets && e.WideVibrato) {
        c.UtiliseCanalE = true;
        double longueur = c.PlusLongueSonore();
        if (longueur == 0) longueur = beat.DureeTicks;
        RendreWideVibrato(c, longueur + c.W1Accord);
    }
}

// ------------------------------------------------------------------------------------------ notes

void cGenerateur::JouerNote(ContexteAccord& c, const ContexteNote& n) {
    cBasePile& pile = *c.Pile;
    const int k = n.Corde;
    // Strings outside 1..MaxCordes have no Sauter or Adoucir slot and are skipped.
    if (k < 1 || k > MaxCordes) return;
    if (pile.Sauter[k]) {
        // The note a legato slide runs into is not struck again; it takes the softening with it.
        pile.Sauter[k] = false;
        pile.Adoucir[k] = false;
        return;
    }
    const bool adoucir = pile.Adoucir[k];
    pile.Adoucir[k] = false;
    // A semi harmonic sounds twice: the harmonic at 8/10 of the velocity and the plain fret at
    // 9/10.
    const bool semi = n.Note->Effets && n.Note->Effets->Harmonic == 5;
    NoteOnOff(c, n, n.H, adoucir, semi ? 8 : 0);
    if (semi) NoteOnOff(c, n, 0, adoucir, 9);
}

// `semi`: 0, or the tenths of velocity kept by one note of a semi harmonic.
void cGenerateur::NoteOnOff(const ContexteAccord& c, const ContexteNote& n, int h, bool adoucir, int semi) {
    const cNote& note = *n.Note;
    const PositionNote ici = c.Position(n.Corde);
    const Sonorite& son = c.Son(n.Corde);
    const int slide = note.Effets ? note.Effets->Slide : 0;
    double longueur = son.Ticks;
    const cNote* suivante = NoteSuivante(song_, son, ici);
    // A legato slide holds its note through the note it runs into, because that note is not struck
    // again.
    if (c.Effets && slide == 2) longueur += ProlongementLegato(song_, son, ici);
    const double avance = c.Effets && slide < 0 ? AvanceSlideIn : 0;
    // Notes move to the effects channel when their sounding is tied to effects or the beat's bar
    // or wide vibrato uses that channel.
    const int canal = son.EffetsLies || c.UtiliseCanalE ? c.CanalE : c.Canal;
    const int touche = Touche(*c.Piste, n.Corde, note.Frette, h);
    // A key past the MIDI range (a high fret with a capo, a harmonic) cannot be played.
    if (touche < 0) return;

    int v = Velocite(note.Dynamic);
    // Softening and palm muting each take a tenth off: for example, 100 becomes 90, then 81.
    if (adoucir) v = static_cast<int>(ArrondiPair(v * 9 / 10.0));
    if (note.Effets && note.Effets->PM) v = static_cast<int>(ArrondiPair(v * 9 / 10.0));
    if (semi) v = static_cast<int>(ArrondiPair(v * semi / 10.0));
    // A ghost note keeps the velocity of its dynamic.

    const double on = c.W0 + n.T - avance;
    // The off is counted from the beat's time, not the note's, so the notes of a stroke end
    // together.
    double off = c.X + longueur + n.W1;
    // Staccato and palm-muted notes end at most 120 ticks after their unadvanced start.
    if (note.Effets && (note.Effets->Staccato || note.Effets->PM)) off = std::min(off, c.W0 + n.T + 120);
    // The note ends early by the amount the next slide-in on the string starts early.
    if (c.Effets && suivante && suivante->Effets && suivante->Effets->Slide < 0) off -= AvanceSlideIn;
    if (note.DureeTicks < Croche && c.W0 > 0) off += c.W0;
    NoteJouee(c, canal, n.Corde, touche, v, on, off);
}

void cGenerateur::JouerNoteMorte(const ContexteAccord& c, const ContexteNote& n) {
    // A dead note sounds the string's open key for 20 ticks on the main channel.
    const int touche = Touche(*c.Piste, n.Corde, 0, n.H);
    if (touche < 0) return;
    const double on = c.W0 + n.T;
    NoteJouee(c, c.Canal, n.Corde, touche, Velocite(n.Note->Dynamic), on, on + 20);
}

void cGenerateur::GraceNote(const ContexteAccord& c, const ContexteNote& n) {
    const cEffet_Appogiature& g = *n.Note->Effets->Appogiature;
    // A dead grace note is told by its stored fret, before that fret is played as 0.
    const bool morte = g.Frette == -1;
    const int frette = morte ? 0 : g.Frette;
    static constexpr double longueurs[4] = {0, 30, 60, 120};
    // Durations 1, 2 and 3 place the grace note 30, 60 or 120 ticks before the main note; any
    // other value gives none.
    const double d = g.Duree >= 1 && g.Duree <= 3 ? longueurs[g.Duree] : 0;
    // Without a length the grace note would end before it starts.
    if (d == 0) return;
    const int touche = Touche(*c.Piste, n.Corde, frette, n.H);
    if (touche < 0) return;
    const double on = c.W0 + n.T - d;
    // A dead grace note lasts 20 ticks; any other grace note ends one tick before the main note
    // starts.
    const double off = morte ? on + 20 : c.W0 + n.T - 1;
    NoteJouee(c, c.Canal, n.Corde, touche, Velocite(g.Dynamic), on, off);
}

void cGenerateur::EffetsNote(ContexteAccord& c, const ContexteNote& n) {
    const cEffets_Note& e = *n.Note->Effets;
    const int k = n.Corde;
    if (k < 1 || k > MaxCordes) return;
    if (e.Appogiature) GraceNote(c, n);
    // Grace notes are played even when effects are off; everything below is not.
    if (!c.Effets) return;
    const Sonorite& son = c.Son(k);
    if (e.Bend) {
        // With limited bends, a bend whose highest point exceeds one tone is dropped; the vibrato
        // flag is drawn within the curve.
        if (!(c.LimitBend && e.Bend->ValeurMax() > 100)) RendreCourbe(c, *e.Bend, son.Ticks + n.W1, n.T, e.Vibrato);
    } else if (e.Vibrato) {
        // Vibrato without a bend spans the beat's longest sounding note, not this note's own
        // length.
        RendreVibrato(c, n, c.PlusLongueSonore() + n.W1);
    }
    // The string's next struck note is softened after a hammer-on or pull-off and after slides of
    // kinds 1 and 2.
    if (e.HOPO || e.Slide == 1 || e.Slide == 2) c.Pile->Adoucir[k] = true;
    const cNote* suivante = NoteSuivante(song_, son, c.Position(k));
    // Only a note the legato slide runs into is left unstruck.
    if (e.Slide == 2 && suivante) c.Pile->Sauter[k] = true;
    if (e.Slide > 0) {
        const double longueur = son.Ticks + n.W1;
        // For example, a legato slide of 480 ticks into a 480-tick note gives a length of 480 and
        // an end of 960.
        const double fin = longueur + (e.Slide == 2 ? ProlongementLegato(song_, son, c.Position(k)) : 0);
        RendreSlide(c, n, longueur, fin);
    }
    if (e.Slide < 0) RendreSlideIn(c, n);
    if (e.TrillFrette >= 0) RendreTrill(c, n);
    if (e.TremoloP > 0) RendreTremoloPicking(c, n);
}

}  // namespace tablo
